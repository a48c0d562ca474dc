cmake_minimum_required(VERSION 3.25)
# Writes the manual page zalmenu(1) (MAN_PAGE, and gzipped beside it) and the bash
# completion (COMPLETION) from what the built tool TOOL prints for --version and for
# --help, its own and each subcommand's: the texts are written once, in the tool, and
# these follow them.
#
# The help is CLI11's: a description, a "Usage:" line, the sections "Positionals:",
# "Options:" and "Subcommands:" of entries that start two blanks in, with their
# description from the 31st column (on the next line when the name is longer), then
# paragraphs of free text.

# Stand-ins for ";", "[" and "]" while texts travel in lists, and a field separator.
string(ASCII 30 SEMICOLON)
string(ASCII 28 OPEN)
string(ASCII 29 CLOSE)
string(ASCII 31 SEP)

# Runs the tool with the arguments; its standard output, one list item per line.
# Characters that lists treat specially are swapped for ones the help never holds.
function(tool_lines out)
    execute_process(COMMAND ${TOOL} ${ARGN} OUTPUT_VARIABLE text RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${TOOL} ${ARGN} failed: ${failed}")
    endif()
    string(REPLACE ";" "${SEMICOLON}" text "${text}")
    string(REPLACE "[" "${OPEN}" text "${text}")
    string(REPLACE "]" "${CLOSE}" text "${text}")
    string(REGEX REPLACE "\n$" "" text "${text}")
    string(REPLACE "\n" ";" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(restore_characters var)
    set(text "${${var}}")
    string(REPLACE "${SEMICOLON}" ";" text "${text}")
    string(REPLACE "${OPEN}" "[" text "${text}")
    string(REPLACE "${CLOSE}" "]" text "${text}")
    set(${var} "${text}" PARENT_SCOPE)
endfunction()

# roff text: backslashes and minus signs escaped, no line taken as a request.
function(roff out text)
    restore_characters(text)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
    string(REPLACE "\n." "\n\\&." text "${text}")
    string(REPLACE "\n'" "\n\\&'" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Reads one help text into <prefix>_DESCRIPTION, <prefix>_USAGE, <prefix>_ENTRIES
# (items "section${SEP}name${SEP}description") and <prefix>_FOOTER (items of paragraphs,
# lines joined by "${SEP}").
function(parse_help prefix)
    tool_lines(lines ${ARGN} --help)
    set(description "")
    set(usage "")
    set(entries "")
    set(footer "")
    set(section "")
    set(paragraph "")
    set(state description)
    foreach(line IN LISTS lines)
        if(state STREQUAL "description")
            if(line MATCHES "^Usage: (.*)$")
                set(usage "${CMAKE_MATCH_1}")
                set(state sections)
            else()
                string(APPEND description " ${line}")
            endif()
        elseif(state STREQUAL "sections" AND line MATCHES "^(Positionals|Options|Subcommands):$")
            set(section "${CMAKE_MATCH_1}")
        elseif(state STREQUAL "sections" AND NOT section STREQUAL "" AND line MATCHES "^  ([^ ].*)$")
            # The name, then at least two blanks and the description, when it fits.
            set(entry "${CMAKE_MATCH_1}")
            if(entry MATCHES "^(.*[^ ])  +([^ ].*)$")
                list(APPEND entries "${section}${SEP}${CMAKE_MATCH_1}${SEP}${CMAKE_MATCH_2}")
            else()
                list(APPEND entries "${section}${SEP}${entry}${SEP}")
            endif()
        elseif(state STREQUAL "sections" AND NOT section STREQUAL "" AND line MATCHES "^   +([^ ].*)$")
            # A description that goes on, or that starts on the line after its name.
            list(POP_BACK entries last)
            if(last MATCHES "${SEP}$")
                list(APPEND entries "${last}${CMAKE_MATCH_1}")
            else()
                list(APPEND entries "${last} ${CMAKE_MATCH_1}")
            endif()
        elseif(line STREQUAL "")
            if(NOT paragraph STREQUAL "")
                list(APPEND footer "${paragraph}")
                set(paragraph "")
            endif()
            if(state STREQUAL "sections")
                set(section "")
            endif()
        else()
            # Free text after the sections.
            set(state footer)
            if(paragraph STREQUAL "")
                set(paragraph "${line}")
            else()
                string(APPEND paragraph "${SEP}${line}")
            endif()
        endif()
    endforeach()
    if(NOT paragraph STREQUAL "")
        list(APPEND footer "${paragraph}")
    endif()
    string(STRIP "${description}" description)
    set(${prefix}_DESCRIPTION "${description}" PARENT_SCOPE)
    set(${prefix}_USAGE "${usage}" PARENT_SCOPE)
    set(${prefix}_ENTRIES "${entries}" PARENT_SCOPE)
    set(${prefix}_FOOTER "${footer}" PARENT_SCOPE)
endfunction()

# The entries of one section as .TP paragraphs: the names in bold, what they take
# in italics, then the description.
function(roff_entries out entries wanted)
    set(text "")
    foreach(entry IN LISTS entries)
        string(REPLACE "${SEP}" ";" fields "${entry}")
        list(GET fields 0 section)
        list(GET fields 1 name)
        list(GET fields 2 meaning)
        if(NOT section STREQUAL wanted)
            continue()
        endif()
        string(REGEX MATCH "^[^ ]+" names "${name}")
        string(LENGTH "${names}" length)
        string(SUBSTRING "${name}" ${length} -1 rest)
        string(REPLACE "," ", " names "${names}")
        roff(names "${names}")
        roff(rest "${rest}")
        roff(meaning "${meaning}")
        string(APPEND text ".TP\n\\fB${names}\\fR${rest}\n${meaning}\n")
    endforeach()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A footer paragraph: "Heading:" and indented lines become a heading over an example
# block; "Heading: text" becomes a heading over the text. HEADING is the request for
# the heading (.SH or .SS); none writes the heading in bold.
function(roff_paragraph out paragraph heading_request)
    string(REPLACE "${SEP}" ";" lines "${paragraph}")
    list(POP_FRONT lines first)
    if(first MATCHES "^([A-Z][A-Za-z ]*):$")
        set(heading "${CMAKE_MATCH_1}")
        set(body ".RS\n.nf\n")
        foreach(line IN LISTS lines)
            string(STRIP "${line}" line)
            roff(line "${line}")
            string(APPEND body "${line}\n")
        endforeach()
        string(APPEND body ".fi\n.RE\n")
    elseif(first MATCHES "^([A-Z][A-Za-z ]*): (.*)$")
        set(heading "${CMAKE_MATCH_1}")
        set(words "${CMAKE_MATCH_2}")
        foreach(line IN LISTS lines)
            string(APPEND words " ${line}")
        endforeach()
        roff(words "${words}")
        set(body "${words}\n")
    else()
        set(heading "")
        set(words "${first}")
        foreach(line IN LISTS lines)
            string(APPEND words " ${line}")
        endforeach()
        roff(words "${words}")
        set(body "${words}\n")
    endif()
    if(heading STREQUAL "")
        set(text ".PP\n${body}")
    elseif(heading_request STREQUAL "")
        set(text ".PP\n\\fB${heading}:\\fR\n${body}")
    else()
        string(TOUPPER "${heading}" heading)
        set(text "${heading_request} ${heading}\n${body}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The bash lists of one command: every option name, those that take a file, those
# that take some other value; and whether its arguments are files (a positional FILE).
function(completion_words prefix entries)
    set(words "")
    set(files "")
    set(values "")
    set(arguments "")
    foreach(entry IN LISTS entries)
        string(REPLACE "${SEP}" ";" fields "${entry}")
        list(GET fields 0 section)
        list(GET fields 1 name)
        if(section STREQUAL "Positionals" AND name MATCHES "^FILE( |$)")
            set(arguments files)
        endif()
        if(NOT section STREQUAL "Options")
            continue()
        endif()
        string(REGEX MATCH "^[^ ]+" names "${name}")
        string(REPLACE "," ";" names "${names}")
        list(APPEND words ${names})
        # A type name such as FILE or CHAR=^ after the names: the option takes a value.
        if(name MATCHES "^[^ ]+ FILE( |$)")
            list(APPEND files ${names})
        elseif(name MATCHES "^[^ ]+ [A-Z][A-Z0-9_]*(=[^ ]*)?( |$)")
            list(APPEND values ${names})
        endif()
    endforeach()
    list(JOIN words " " words)
    list(JOIN files " " files)
    list(JOIN values " " values)
    set(${prefix}_WORDS "${words}" PARENT_SCOPE)
    set(${prefix}_FILES "${files}" PARENT_SCOPE)
    set(${prefix}_VALUES "${values}" PARENT_SCOPE)
    set(${prefix}_ARGUMENTS "${arguments}" PARENT_SCOPE)
endfunction()

tool_lines(version --version)
restore_characters(version)
parse_help(top)
set(commands "")
foreach(entry IN LISTS top_ENTRIES)
    if(entry MATCHES "^Subcommands${SEP}([^${SEP}]+)${SEP}")
        list(APPEND commands "${CMAKE_MATCH_1}")
    endif()
endforeach()
if(commands STREQUAL "")
    message(FATAL_ERROR "${TOOL} --help lists no subcommands")
endif()

# The manual page.
string(REGEX REPLACE "\\.$" "" summary "${top_DESCRIPTION}")
string(SUBSTRING "${summary}" 0 1 first)
string(TOLOWER "${first}" first)
string(SUBSTRING "${summary}" 1 -1 summary)
roff(summary "${first}${summary}")
roff(title "${version}")
set(synopsis "zalmenu ${top_USAGE}")
string(REGEX REPLACE "^zalmenu zalmenu " "zalmenu " synopsis "${synopsis}")
roff(synopsis "${synopsis}")
roff(description "${top_DESCRIPTION}")
set(page ".\\\" Generated from the help of ${version} when it was built.\n")
string(APPEND page ".TH ZALMENU 1 \"\" \"${title}\" \"User Commands\"\n")
string(APPEND page ".SH NAME\nzalmenu \\- ${summary}\n")
string(APPEND page ".SH SYNOPSIS\n.nf\n${synopsis}\n")
foreach(command IN LISTS commands)
    parse_help(${command} ${command})
    roff(usage "${${command}_USAGE}")
    string(APPEND page "${usage}\n")
endforeach()
string(APPEND page ".fi\n.SH DESCRIPTION\n${description}\n")
roff_entries(options "${top_ENTRIES}" Options)
string(APPEND page ".SH OPTIONS\n${options}")
string(APPEND page ".SH COMMANDS\n")
foreach(command IN LISTS commands)
    roff(usage "${${command}_USAGE}")
    roff(meaning "${${command}_DESCRIPTION}")
    string(APPEND page ".SS \"${usage}\"\n${meaning}\n")
    foreach(section Positionals Options)
        roff_entries(entries "${${command}_ENTRIES}" ${section})
        if(NOT entries STREQUAL "")
            string(APPEND page ".PP\n${section}:\n.RS\n${entries}.RE\n")
        endif()
    endforeach()
    foreach(paragraph IN LISTS ${command}_FOOTER)
        roff_paragraph(text "${paragraph}" "")
        string(APPEND page "${text}")
    endforeach()
endforeach()
foreach(paragraph IN LISTS top_FOOTER)
    roff_paragraph(text "${paragraph}" ".SH")
    string(APPEND page "${text}")
endforeach()
file(WRITE ${MAN_PAGE} "${page}")
# Compressed too, as Debian installs its manual pages.
# Without a name or a time in the gzip header, so that the same page gives the same
# bytes.
execute_process(COMMAND gzip -9n -c ${MAN_PAGE} OUTPUT_FILE ${MAN_PAGE}.gz COMMAND_ERROR_IS_FATAL ANY)

# The completion: subcommands first, then each one's options, and file names after
# an option that takes a FILE.
completion_words(top "${top_ENTRIES}")
list(JOIN commands " " command_words)
list(JOIN commands " | " command_patterns)
set(cases "    '') words='${top_WORDS} ${command_words}' files='${top_FILES}' values='${top_VALUES}' ;;\n")
foreach(command IN LISTS commands)
    completion_words(${command} "${${command}_ENTRIES}")
    string(APPEND cases "    ${command}) words='${${command}_WORDS}' files='${${command}_FILES}' "
        "values='${${command}_VALUES}' arguments='${${command}_ARGUMENTS}' ;;\n")
endforeach()
file(WRITE ${COMPLETION} "# bash completion for zalmenu; generated from the help of ${version} when it was built.
_zalmenu()
{
    local cur=\${COMP_WORDS[COMP_CWORD]} prev=\${COMP_WORDS[COMP_CWORD - 1]}
    local command='' word words files values arguments=''
    for word in \"\${COMP_WORDS[@]:1:COMP_CWORD-1}\"; do
        case \$word in
        ${command_patterns})
            command=\$word
            break
            ;;
        esac
    done
    case \$command in
${cases}    esac
    COMPREPLY=()
    if [[ \" \$files \" == *\" \$prev \"* || ( -n \$arguments && \$cur != -* && \" \$values \" != *\" \$prev \"* ) ]]; then
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- \"\$cur\")
    elif [[ \" \$values \" == *\" \$prev \"* ]]; then
        return
    elif [[ -z \$command || \$cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W \"\$words\" -- \"\$cur\")
    fi
}
complete -F _zalmenu zalmenu
")
