# Cross-builds the 32-bit Windows DLL with MinGW-w64 (Debian's g++-mingw-w64-i686).
# The win32 thread flavour, not posix: the library starts no threads, and the posix
# flavour's run-time library would make the DLL import libwinpthread-1.dll even when
# linked in statically.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(triple i686-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-win32)
set(CMAKE_CXX_COMPILER ${triple}-g++-win32)

# The libraries .ci/build-deps cross-builds from Debian's source packages, beside
# Debian's own MinGW-w64 packages.
set(ZALMENU_MINGW_DEPS ${CMAKE_CURRENT_LIST_DIR}/../build/deps/${triple} CACHE PATH
    "Where .ci/build-deps installs the libraries it cross-builds for Windows")
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${triple} ${ZALMENU_MINGW_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The tests run the Windows programs under Wine when it is installed.
find_program(ZALMENU_WINE wine)
if(ZALMENU_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ZALMENU_WINE})
endif()

# Programs take the GCC and C++ run-time libraries in, as the DLL does, so that they
# run with the system's DLLs alone.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
