cmake_minimum_required(VERSION 3.25)
# Makes the Windows zip of the build with cpack and checks it: exactly the files a
# Windows user gets, the licences of what is linked in, and, unpacked, zalmenu.exe
# and zalmenu.dll work (under EMULATOR when given; the C host HOST loads the DLL); C
# programs built against the unpacked zip with CMake and with pkg-config, the DLL's
# and the library linked in whole, run.
#
# BUILD_DIR: the build; WORK_DIR: a scratch directory; VERSION: the project's;
# CONFIG: the build type in lower case; TOOLCHAIN: the MinGW-w64 toolchain file;
# C_COMPILER; GENERATOR; SOURCE_DIR: the consumer project.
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
    ${top}/README.txt
    ${top}/THIRD-PARTY-NOTICES.txt
    ${top}/bin/zalmenu.dll
    ${top}/bin/zalmenu.exe
    ${top}/include/zalmenu/zalmenu.h
    ${top}/lib/cmake/zalmenu/zalmenuConfig.cmake
    ${top}/lib/cmake/zalmenu/zalmenuConfigVersion.cmake
    ${top}/lib/cmake/zalmenu/zalmenuTargets-${CONFIG}.cmake
    ${top}/lib/cmake/zalmenu/zalmenuTargets.cmake
    ${top}/lib/libzalmenu_static.a
    ${top}/lib/pkgconfig/zalmenu-static.pc
    ${top}/lib/pkgconfig/zalmenu.pc
    ${top}/lib/zalmenu.lib)
expect_equal("the zip holds" "${files}" "${expected}")

run(${CMAKE_COMMAND} -E chdir ${WORK_DIR}/unpacked ${CMAKE_COMMAND} -E tar xf ${zip})
set(root ${WORK_DIR}/unpacked/${top})
set(bin ${root}/bin)

# Every library that zalmenu.exe and zalmenu.dll link in is named with its licence.
file(READ ${root}/THIRD-PARTY-NOTICES.txt notices)
foreach(library zxing-cpp fonts-dejavu-core zint libpng1.6 libjpeg-turbo giflib pixman freetype cairo zlib mingw-w64)
    string(REGEX MATCH "\n${library} [^,\n]*, linked into [^\n]*, comes with this copyright and licence" heading
        "${notices}")
    if(NOT heading)
        message(FATAL_ERROR "THIRD-PARTY-NOTICES.txt does not give the licence of ${library}")
    endif()
endforeach()

output_of(version ${EMULATOR} ${bin}/zalmenu.exe --version)
expect_equal("zalmenu.exe --version" "${version}" "zalmenu ${VERSION}")
run(${CMAKE_COMMAND} -E chdir ${WORK_DIR} ${EMULATOR} ${HOST} ${bin}/zalmenu.dll)

# C programs of a user's: from CMake's package (the DLL's, the library linked in, and
# pkg-config's), then by hand with pkg-config.
set(build ${WORK_DIR}/consumer)
set(ENV{PKG_CONFIG_LIBDIR} ${root}/lib/pkgconfig)
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} -G ${GENERATOR} -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}
    -DCMAKE_BUILD_TYPE=Release -Dzalmenu_DIR=${root}/lib/cmake/zalmenu -DCMAKE_FIND_ROOT_PATH=${root})
run(${CMAKE_COMMAND} --build ${build})
find_program(PKG_CONFIG pkg-config REQUIRED)
output_of(static_flags ${PKG_CONFIG} --cflags --libs zalmenu-static)
output_of(dll_flags ${PKG_CONFIG} --cflags --libs zalmenu)
separate_arguments(static_flags UNIX_COMMAND "${static_flags}")
separate_arguments(dll_flags UNIX_COMMAND "${dll_flags}")
run(${C_COMPILER} ${SOURCE_DIR}/main.c ${static_flags} -o ${build}/by_hand_static.exe)
run(${C_COMPILER} ${SOURCE_DIR}/main.c ${dll_flags} -o ${build}/by_hand_dll.exe)
# The programs linked in whole need no DLL but Windows' own; the others find
# zalmenu.dll beside them.
file(COPY ${bin}/zalmenu.dll DESTINATION ${build})
foreach(program consumer_static by_hand_static)
    output_of(imports ${CMAKE_OBJDUMP} -p ${build}/${program}.exe)
    string(REGEX MATCHALL "DLL Name: [^\n]*" dlls "${imports}")
    expect_equal("the DLLs ${program} needs" "${dlls}" "DLL Name: KERNEL32.dll;DLL Name: msvcrt.dll")
endforeach()
foreach(program consumer consumer_static consumer_pkgconfig by_hand_static by_hand_dll)
    run(${CMAKE_COMMAND} -E chdir ${build} ${EMULATOR} ${build}/${program}.exe)
endforeach()
