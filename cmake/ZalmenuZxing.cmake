# zxing-cpp 2.3, which the tool reads symbols with and the tests and benchmarks read
# back with. Debian 12 ships 1.4, which aborts on common images, so .ci/build-deps
# builds 2.3 from Debian's source package into build/deps/<platform>, and the presets
# put that folder on CMAKE_PREFIX_PATH.
function(zalmenu_find_zxing)
    if(TARGET ZXing::ZXing)
        return()
    endif()
    # Its static library links with Threads::Threads, which its package file does not
    # look for itself.
    find_package(Threads REQUIRED)
    find_package(ZXing 2.3 CONFIG QUIET)
    if(NOT ZXing_FOUND AND ARGV0 STREQUAL "REQUIRED")
        message(FATAL_ERROR "zxing-cpp 2.3 was not found: bash .ci/install-deps builds it from Debian's "
            "source package into build/deps, which the presets search (CMAKE_PREFIX_PATH)")
    endif()
    set(ZXing_FOUND ${ZXing_FOUND} PARENT_SCOPE)
    # Where .ci/build-deps installed it, with its copyright file.
    get_filename_component(prefix ${ZXing_DIR}/../../.. ABSOLUTE)
    set(ZALMENU_ZXING_PREFIX ${prefix} PARENT_SCOPE)
endfunction()
