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
