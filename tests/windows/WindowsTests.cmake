# Included by tests/CMakeLists.txt for the 32-bit Windows build: the DLL exports
# exactly the decorated names and needs only system DLLs, and the C programs run
# under Wine in a prefix made fresh for each test run.
string(REPLACE ";" "," exports "${ZALMENU_EXPORT_DECORATED_NAMES}")
add_test(NAME dll_tables
    COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:zalmenu> -DOBJDUMP=${CMAKE_OBJDUMP}
        -DEXPECTED=${exports} -DIMPORTS=KERNEL32.dll,msvcrt.dll
        -P ${CMAKE_CURRENT_SOURCE_DIR}/CheckExports.cmake)

set(programs c_interface dll_host dll_host_link static_constructor_host trace_order_host)
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    message(WARNING "Wine was not found: the Windows test programs are built, not run.")
    set_tests_properties(${programs} PROPERTIES DISABLED TRUE)
    return()
endif()
if(NOT CMAKE_CROSSCOMPILING)
    return()
endif()

set(prefix ${CMAKE_CURRENT_BINARY_DIR}/wineprefix)
get_filename_component(wine_dir ${CMAKE_CROSSCOMPILING_EMULATOR} DIRECTORY)
find_program(ZALMENU_WINESERVER wineserver HINTS ${wine_dir} REQUIRED)
foreach(action create remove)
    add_test(NAME wine_prefix_${action}
        COMMAND ${CMAKE_COMMAND} -DACTION=${action} -DPREFIX=${prefix}
            -DWINE=${CMAKE_CROSSCOMPILING_EMULATOR} -DWINESERVER=${ZALMENU_WINESERVER}
            -P ${CMAKE_CURRENT_LIST_DIR}/WinePrefix.cmake)
endforeach()
# The first start of a fresh prefix takes a while.
set_tests_properties(wine_prefix_create PROPERTIES FIXTURES_SETUP wine TIMEOUT 600)
set_tests_properties(wine_prefix_remove PROPERTIES FIXTURES_CLEANUP wine)
# WINEPATH lets a program that links the import library find the DLL.
set_tests_properties(${programs} PROPERTIES
    FIXTURES_REQUIRED wine
    ENVIRONMENT "WINEPREFIX=${prefix};WINEDEBUG=-all;WINEPATH=$<TARGET_FILE_DIR:zalmenu>")
