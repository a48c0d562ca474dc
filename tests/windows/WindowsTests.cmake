# Included by tests/CMakeLists.txt for the 32-bit Windows build: the DLL exports
# exactly the decorated names and needs only system DLLs.
string(REPLACE ";" "," exports "${ZALMENU_EXPORT_DECORATED_NAMES}")
add_test(NAME dll_tables
    COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:zalmenu> -DOBJDUMP=${CMAKE_OBJDUMP}
        -DEXPECTED=${exports} -DIMPORTS=KERNEL32.dll,msvcrt.dll
        -P ${CMAKE_CURRENT_SOURCE_DIR}/CheckExports.cmake)

