# The licences of what a program links in beside zalmenu's own: each bundled library
# is recorded with its name, its version, what links it in and its copyright file
# (Debian's, which .ci/build-deps installs beside the libraries it builds), and the
# notices are each of them under a heading that names it.
function(zalmenu_bundle name version into copyright)
    if(NOT EXISTS "${copyright}")
        message(FATAL_ERROR "The copyright file of ${name}, which ${into} links in, was not found: ${copyright}")
    endif()
    set_property(GLOBAL APPEND PROPERTY ZALMENU_BUNDLED "${name} ${version}|${into}|${copyright}")
endfunction()

# A library that .ci/build-deps built into `prefix`, with the version it wrote there.
function(zalmenu_bundle_built name into prefix)
    set(doc ${prefix}/share/doc/${name})
    if(EXISTS ${doc}/version)
        file(STRINGS ${doc}/version version LIMIT_COUNT 1)
    else()
        set(version "")
    endif()
    zalmenu_bundle(${name} "${version}" "${into}" ${doc}/copyright)
endfunction()

# A library of a Debian package installed on the build machine.
function(zalmenu_bundle_package name package into)
    execute_process(COMMAND dpkg-query -W -f=\${Version} ${package}
        OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    zalmenu_bundle(${name} "${version}" "${into}" /usr/share/doc/${package}/copyright)
endfunction()

# Writes to `output` the text `before`, then each bundled library's notice.
function(zalmenu_write_notices output before)
    get_property(bundled GLOBAL PROPERTY ZALMENU_BUNDLED)
    set(text "${before}")
    foreach(entry IN LISTS bundled)
        string(REPLACE "|" ";" parts "${entry}")
        list(GET parts 0 library)
        list(GET parts 1 into)
        list(GET parts 2 copyright)
        file(READ ${copyright} notice)
        string(APPEND text "\n\n${library}, linked into ${into}, comes with this copyright and licence:\n\n${notice}")
    endforeach()
    file(WRITE ${output} "${text}")
endfunction()

# Debian's copyright file for a package, in its machine-readable form: zalmenu's own
# paragraphs, the Apache licence's text left to /usr/share/common-licenses, and with
# `bundled` the paragraphs of each bundled library's copyright file (which are
# machine-readable too), its file patterns under the library's name, its own
# paragraph for the Apache licence left out as the same.
function(zalmenu_write_debian_copyright output bundled)
    set(text "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: zalmenu
Upstream-Contact: ${ZALMENU_PACKAGE_CONTACT}

Files: *
Copyright: 2026-2027 The zalmenu authors
License: Apache-2.0
")
    if(bundled)
        get_property(libraries GLOBAL PROPERTY ZALMENU_BUNDLED)
        foreach(entry IN LISTS libraries)
            string(REPLACE "|" ";" parts "${entry}")
            list(GET parts 0 library)
            list(GET parts 2 copyright)
            string(REGEX REPLACE " .*" "" name "${library}")
            file(READ ${copyright} notice)
            # Paragraphs part at blank lines; a semicolon in the text must not split it.
            string(ASCII 30 separator)
            string(REGEX REPLACE "\n\n+" "${separator}" notice "${notice}")
            string(REPLACE ";" "\\;" notice "${notice}")
            string(REPLACE "${separator}" ";" paragraphs "${notice}")
            list(REMOVE_AT paragraphs 0)
            foreach(paragraph IN LISTS paragraphs)
                if(paragraph MATCHES "^License: Apache-2.0\n")
                    continue()
                endif()
                if(paragraph MATCHES "^Files:")
                    # Each pattern, on the field's line or on its own, under the library.
                    string(REGEX REPLACE "^Files: ([^\n])" "Files: ${name}/\\1" paragraph "${paragraph}")
                    string(REGEX MATCH "^Files:[^\n]*(\n [^\n]+)*" patterns "${paragraph}")
                    string(REGEX REPLACE "\n ([^\n]+)" "\n ${name}/\\1" renamed "${patterns}")
                    string(REPLACE "${patterns}" "${renamed}" paragraph "${paragraph}")
                endif()
                string(APPEND text "\n${paragraph}\n")
            endforeach()
        endforeach()
    endif()
    string(APPEND text "
License: Apache-2.0
 On Debian systems, the complete text of the Apache License, Version 2.0, can be
 found in /usr/share/common-licenses/Apache-2.0.
")
    file(WRITE ${output} "${text}")
endfunction()
