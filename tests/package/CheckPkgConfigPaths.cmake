cmake_minimum_required(VERSION 3.25)
# Configures the library with installation directories given relative to the prefix
# and as absolute paths, puts each zalmenu.pc where it is installed, and checks that
# pkg-config finds the library and the header directories there.
#
# PROJECT_DIR: the library's source tree; WORK_DIR: a scratch directory; GENERATOR.
file(REMOVE_RECURSE ${WORK_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/Commands.cmake)
find_program(PKG_CONFIG pkg-config REQUIRED)

set(prefix ${WORK_DIR}/prefix)
# Each case: the library directory, the header directory, and where both end up.
set(cases
    "lib|include|${prefix}/lib|${prefix}/include"
    "${prefix}/lib64|include|${prefix}/lib64|${prefix}/include"
    "lib|${prefix}/headers|${prefix}/lib|${prefix}/headers")
set(index 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 libdir)
    list(GET case 1 includedir)
    list(GET case 2 expected_libdir)
    list(GET case 3 expected_includedir)
    set(build ${WORK_DIR}/build${index})
    run(${CMAKE_COMMAND} -S ${PROJECT_DIR} -B ${build} -G ${GENERATOR}
        -DCMAKE_INSTALL_PREFIX=${prefix} -DCMAKE_INSTALL_LIBDIR=${libdir}
        -DCMAKE_INSTALL_INCLUDEDIR=${includedir} -DZALMENU_INSTALL=ON -DZALMENU_BUILD_TESTS=OFF
        -DZALMENU_BUILD_TOOLS=OFF -DZALMENU_BUILD_EXAMPLES=OFF -DZALMENU_BUILD_WEB=OFF)
    file(REMOVE_RECURSE ${expected_libdir}/pkgconfig)
    file(COPY ${build}/zalmenu.pc DESTINATION ${expected_libdir}/pkgconfig)
    set(ENV{PKG_CONFIG_PATH} ${expected_libdir}/pkgconfig)
    foreach(variable libdir includedir)
        output_of(found ${PKG_CONFIG} --variable=${variable} zalmenu)
        file(REAL_PATH "${found}" found)
        expect_equal("${libdir}, ${includedir}: ${variable}" "${found}" "${expected_${variable}}")
    endforeach()
    math(EXPR index "${index} + 1")
endforeach()
