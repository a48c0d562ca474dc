# CLI11, which the command-line tool parses its arguments with, is header-only: a
# cross build can take the build machine's copy. ZALMENU_CLI11_INCLUDE_DIR is where
# its CLI/ directory is found then.
if(CMAKE_CROSSCOMPILING)
    find_path(ZALMENU_CLI11_INCLUDE_DIR CLI/CLI.hpp
        PATHS /usr/local/include /usr/include
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
        DOC "The build machine's CLI11 headers, for a cross-built tool")
endif()

# zalmenu_add_cli11(): the target CLI11::CLI11, found as a package, or in a cross
# build made from the headers above. Only CLI/ is copied into the build tree, so that
# the cross compiler never sees the build machine's system headers beside it.
function(zalmenu_add_cli11)
    if(NOT CMAKE_CROSSCOMPILING)
        find_package(CLI11 CONFIG REQUIRED)
        return()
    endif()
    if(NOT ZALMENU_CLI11_INCLUDE_DIR)
        message(FATAL_ERROR "CLI11's headers were not found on the build machine (libcli11-dev)")
    endif()
    set(dir ${PROJECT_BINARY_DIR}/cli11-include)
    file(COPY ${ZALMENU_CLI11_INCLUDE_DIR}/CLI DESTINATION ${dir})
    add_library(CLI11::CLI11 INTERFACE IMPORTED)
    target_include_directories(CLI11::CLI11 INTERFACE ${dir})
endfunction()
