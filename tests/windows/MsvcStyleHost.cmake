cmake_minimum_required(VERSION 3.25)
# Builds MsvcStyleHost.c with clang for Microsoft's 32-bit target, links it with
# lld-link under /SAFESEH against the import library IMPORT_LIBRARY, and runs it under
# EMULATOR in WORK_DIR. The DLL is found through WINEPATH.
#
# CLANG, LLD_LINK, SOURCE, INCLUDE_DIR, IMPORT_LIBRARY, EMULATOR, WORK_DIR.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/../package/Commands.cmake)

# Freestanding: the host uses no header of a C library, which this target has none of.
run(${CLANG} --target=i686-pc-windows-msvc -ffreestanding -O2 -Wall -Werror -I${INCLUDE_DIR}
    -c ${SOURCE} -o ${WORK_DIR}/host.obj)
run(${LLD_LINK} -safeseh -entry:hostEntry -nodefaultlib -subsystem:console -machine:x86
    -out:${WORK_DIR}/host.exe ${WORK_DIR}/host.obj ${IMPORT_LIBRARY})
execute_process(COMMAND ${EMULATOR} ${WORK_DIR}/host.exe RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "the host linked under /SAFESEH failed: ${failed}")
endif()
