cmake_minimum_required(VERSION 3.25)
# Makes the Windows zip of the build with cpack and checks it: exactly the files a
# Windows user gets, and, unpacked, zalmenu.exe and zalmenu.dll work (under
# EMULATOR when given; the C host HOST loads the DLL).
#
# BUILD_DIR: the build; WORK_DIR: a scratch directory; VERSION: the project's;
# CONFIG: the build type in lower case.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/unpacked)
include(${CMAKE_CURRENT_LIST_DIR}/Commands.cmake)

run(cpack -G ZIP --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR})
set(zip ${WORK_DIR}/zalmenu-${VERSION}-win32.zip)
output_of(listing ${CMAKE_COMMAND} -E tar tf ${zip})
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
expect_equal("the zip holds" "${files}" "${expected}")

run(${CMAKE_COMMAND} -E chdir ${WORK_DIR}/unpacked ${CMAKE_COMMAND} -E tar xf ${zip})
set(bin ${WORK_DIR}/unpacked/${top}/bin)
output_of(version ${EMULATOR} ${bin}/zalmenu.exe --version)
expect_equal("zalmenu.exe --version" "${version}" "zalmenu ${VERSION}")
run(${CMAKE_COMMAND} -E chdir ${WORK_DIR} ${EMULATOR} ${HOST} ${bin}/zalmenu.dll)
