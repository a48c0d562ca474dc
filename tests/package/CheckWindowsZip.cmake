cmake_minimum_required(VERSION 3.25)
# Makes the Windows zip of the build with cpack and checks it: exactly the files a
# Windows user gets, and, unpacked, zalmenu.exe and zalmenu.dll work (under
# EMULATOR when given; the C host HOST loads the DLL).
#
# BUILD_DIR: the build; WORK_DIR: a scratch directory; VERSION: the project's;
# CONFIG: the build type in lower case.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/unpacked)

function(run)
    execute_process(COMMAND ${ARGV} RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(failed)
        string(REPLACE ";" " " command "${ARGV}")
        message(FATAL_ERROR "failed: ${command}\n${output}")
    endif()
endfunction()

run(cpack -G ZIP --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR})
set(zip ${WORK_DIR}/zalmenu-${VERSION}-win32.zip)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${zip} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]*[^/\n](\n|$)" files "${listing}")
list(TRANSFORM files STRIP)
list(SORT files)
set(top zalmenu-${VERSION}-win32)
set(expected
    ${top}/LICENSE
    ${top}/bin/zalmenu.dll
    ${top}/bin/zalmenu.exe
    ${top}/include/zalmenu/zalmenu.h
    ${top}/lib/cmake/zalmenu/zalmenuConfig.cmake
    ${top}/lib/cmake/zalmenu/zalmenuConfigVersion.cmake
    ${top}/lib/cmake/zalmenu/zalmenuTargets-${CONFIG}.cmake
    ${top}/lib/cmake/zalmenu/zalmenuTargets.cmake
    ${top}/lib/libzalmenu_static.a
    ${top}/lib/pkgconfig/zalmenu.pc
    ${top}/lib/zalmenu.lib)
if(NOT files STREQUAL expected)
    message(FATAL_ERROR "the zip holds:\n  ${files}\nexpected:\n  ${expected}")
endif()

run(${CMAKE_COMMAND} -E chdir ${WORK_DIR}/unpacked ${CMAKE_COMMAND} -E tar xf ${zip})
set(bin ${WORK_DIR}/unpacked/${top}/bin)
execute_process(COMMAND ${EMULATOR} ${bin}/zalmenu.exe --version
    OUTPUT_VARIABLE version COMMAND_ERROR_IS_FATAL ANY)
if(NOT version STREQUAL "zalmenu ${VERSION}\n")
    message(FATAL_ERROR "zalmenu.exe --version printed '${version}'")
endif()
run(${CMAKE_COMMAND} -E chdir ${WORK_DIR} ${EMULATOR} ${HOST} ${bin}/zalmenu.dll)
