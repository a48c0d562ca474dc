# The licences of what a program links in beside zalmenu's own: each bundled library
# is recorded with its name and version and its Debian copyright file (which
# .ci/build-deps installs beside the library), and the notices are zalmenu's licence
# followed by each of them under a heading that names it.
function(zalmenu_bundle name version copyright)
    if(NOT EXISTS "${copyright}")
        message(FATAL_ERROR "The copyright file of ${name}, which the tool links in, was not found: ${copyright}")
    endif()
    set_property(GLOBAL APPEND PROPERTY ZALMENU_BUNDLED "${name} ${version}|${copyright}")
endfunction()

# Writes the notices to `output`; whether any library is bundled.
function(zalmenu_write_notices output)
    get_property(bundled GLOBAL PROPERTY ZALMENU_BUNDLED)
    file(READ ${PROJECT_SOURCE_DIR}/LICENSE text)
    foreach(entry IN LISTS bundled)
        string(REPLACE "|" ";" parts "${entry}")
        list(GET parts 0 library)
        list(GET parts 1 copyright)
        file(READ ${copyright} notice)
        string(APPEND text "\n\n${library}, linked into the zalmenu tool, comes with this copyright and "
            "licence:\n\n${notice}")
    endforeach()
    file(WRITE ${output} "${text}")
endfunction()
