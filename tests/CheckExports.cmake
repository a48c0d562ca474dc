cmake_minimum_required(VERSION 3.25)
# The shared library's dynamic symbol table defines exactly the EXPECTED names
# (comma-separated) and nothing else. With OBJDUMP the library is a DLL: its export
# table must hold exactly the EXPECTED names, and each DLL it imports must be one of
# IMPORTS (comma-separated).
string(REPLACE "," ";" expected "${EXPECTED}")

function(read_output out)
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE text RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "failed: ${ARGN}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Fails unless every name of `found` is in `allowed` and, with ALL, every name of
# `allowed` is in `found`.
function(compare what found allowed)
    cmake_parse_arguments(PARSE_ARGV 3 arg "ALL" "" "")
    foreach(name IN LISTS found)
        if(NOT name IN_LIST allowed)
            message(FATAL_ERROR "unexpected ${what}: ${name}")
        endif()
    endforeach()
    foreach(name IN LISTS allowed)
        if(arg_ALL AND NOT name IN_LIST found)
            message(FATAL_ERROR "missing ${what}: ${name}")
        endif()
    endforeach()
endfunction()

if(OBJDUMP)
    read_output(dump ${OBJDUMP} -p ${LIBRARY})
    # The export names are the "\t[   0] Name" lines under this heading.
    string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n(\t\\[ *[0-9]+\\] [^\n]+\n)*" table "${dump}")
    string(REGEX MATCHALL "\t\\[ *[0-9]+\\] [^\n]+" exported "${table}")
    list(TRANSFORM exported REPLACE "^\t\\[ *[0-9]+\\] " "")
    string(REGEX MATCHALL "DLL Name: [^\n]+" imported "${dump}")
    list(TRANSFORM imported REPLACE "^DLL Name: " "")
    string(REPLACE "," ";" allowed_imports "${IMPORTS}")
    compare("import" "${imported}" "${allowed_imports}")
else()
    read_output(table nm -D --defined-only --format=posix ${LIBRARY})
    string(REGEX MATCHALL "[^\n]+" lines "${table}")
    set(exported "")
    foreach(line IN LISTS lines)
        string(REGEX MATCH "^[^ ]+" name "${line}")
        list(APPEND exported ${name})
    endforeach()
endif()
compare("export" "${exported}" "${expected}" ALL)
