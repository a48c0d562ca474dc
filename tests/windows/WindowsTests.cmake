# Included by tests/CMakeLists.txt for the 32-bit Windows build: the DLL exports
# exactly the decorated names and needs only system DLLs, and the C programs run
# under Wine in a prefix made fresh for each test run.
string(REPLACE ";" "," exports "${ZALMENU_EXPORT_DECORATED_NAMES}")
add_test(NAME dll_tables
    COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:zalmenu> -DOBJDUMP=${CMAKE_OBJDUMP}
        -DEXPECTED=${exports} -DIMPORTS=KERNEL32.dll,msvcrt.dll
        -P ${CMAKE_CURRENT_SOURCE_DIR}/CheckExports.cmake)

# zalmenu.exe, like the DLL, needs no DLL beyond the system's.
if(TARGET zalmenu_tool)
    add_test(NAME tool_tables
        COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:zalmenu_tool> -DOBJDUMP=${CMAKE_OBJDUMP}
            -DEXPECTED= -DIMPORTS=KERNEL32.dll,msvcrt.dll
            -P ${CMAKE_CURRENT_SOURCE_DIR}/CheckExports.cmake)
endif()

# A host made with Microsoft's object format and linked under /SAFESEH, as Visual
# Studio makes a 32-bit program, links zalmenu.lib and runs.
find_program(ZALMENU_CLANG clang REQUIRED)
add_test(NAME msvc_style_host
    COMMAND ${CMAKE_COMMAND} -DCLANG=${ZALMENU_CLANG} -DLLD_LINK=${ZALMENU_LLD_LINK}
        -DSOURCE=${CMAKE_CURRENT_SOURCE_DIR}/windows/MsvcStyleHost.c -DINCLUDE_DIR=${PROJECT_SOURCE_DIR}/include
        -DIMPORT_LIBRARY=$<TARGET_LINKER_FILE:zalmenu> "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
        -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/msvc_style_host
        -P ${CMAKE_CURRENT_SOURCE_DIR}/windows/MsvcStyleHost.cmake)

set(programs c_interface dll_host dll_host_link static_constructor_host trace_order_host msvc_style_host)

# The zip for Windows users: what it holds, and that what it holds works.
if(ZALMENU_INSTALL AND TARGET zalmenu_tool)
    string(TOLOWER "${CMAKE_BUILD_TYPE}" config)
    add_test(NAME windows_zip
        COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/zip
            -DVERSION=${PROJECT_VERSION} -DCONFIG=${config} "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
            -DHOST=$<TARGET_FILE:zalmenu_dll_host> -DTOOLCHAIN=${CMAKE_TOOLCHAIN_FILE}
            -DC_COMPILER=${CMAKE_C_COMPILER} -DGENERATOR=${CMAKE_GENERATOR} -DCMAKE_OBJDUMP=${CMAKE_OBJDUMP}
            -DSOURCE_DIR=${PROJECT_SOURCE_DIR}/tests/package
            -P ${CMAKE_CURRENT_SOURCE_DIR}/package/CheckWindowsZip.cmake)
    list(APPEND programs windows_zip)
endif()

# The tool's end-to-end tests, run on zalmenu.exe. They are programs of the build
# machine, so a native build of their own makes them, with the native tool's pieces
# they read its sheets and barcodes with.
if(TARGET zalmenu_tool AND CMAKE_CROSSCOMPILING)
    include(ExternalProject)
    ExternalProject_Add(zalmenu_native_tool_tests
        SOURCE_DIR ${PROJECT_SOURCE_DIR}
        BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/native
        CMAKE_ARGS
            -G ${CMAKE_GENERATOR}
            -DCMAKE_BUILD_TYPE=Release
            -DCMAKE_PREFIX_PATH=${PROJECT_SOURCE_DIR}/build/deps/native
            -DZALMENU_WERROR=${ZALMENU_WERROR}
            -DZALMENU_BUILD_TOOLS=ON
            -DZALMENU_BUILD_EXAMPLES=OFF
            -DZALMENU_INSTALL=OFF
            -DZALMENU_TOOL_UNDER_TEST=$<TARGET_FILE:zalmenu_tool>
            -DZALMENU_TOOL_EMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}
        BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target zalmenu_tool_tests
        INSTALL_COMMAND ""
        BUILD_ALWAYS ON
        DEPENDS zalmenu_tool)
    # Left out, each for a reason of the system, not of the tool:
    # - the system's own words for a missing file or folder, or for standard input
    #   that cannot be read, are Windows' under Wine ("File not found"), not the ones
    #   these tests expect;
    # - pipes, devices and /dev/zero as settings files or images, saves interrupted
    #   by signals, and a file of another user's, whom the test becomes, are POSIX's;
    # - a symbolic link to a file that does not exist yet is one that Wine cannot
    #   follow (a link to a file that does is followed: the DLL's own test);
    # - a Windows path is the system's own under Wine, and a terminal the test makes
    #   is a POSIX pseudo-terminal, which Wine's console does not read as one.
    set(left_out
        ToolTest.ExecSaveMakesAFileThatDoesNotExistAndSaysWhyASaveFailed
        ToolTest.FormatFailsOnInputItCannotRead
        ToolTest.WrongUsageSaysWhatIsWrongAndWhatWasMeant
        ScanToolTest.SaysWhyAnImageGaveNothingAndGoesOn
        SheetTest.BadInputLeavesNoFile
        ToolTest.ExecReadsSettingsFromPipesAndRefusesWhatIsNoSettingsFile
        ToolTest.ASaveThatASignalInterruptsLeavesNoTemporaryFile
        HostileImagesTest.RefusesWhatAFileCannotHold
        SheetTest.AFileTheUserMayNotWriteStays
        SheetTest.ALinkStaysALinkToTheNewFile
        ToolTest.AWindowsPathOnAnotherSystemIsNamedAsSuch
        ToolTest.ATerminalIsToldThatTheToolWaitsForLines)
    list(JOIN left_out ":" filter)
    add_test(NAME tool_end_to_end COMMAND ${CMAKE_CURRENT_BINARY_DIR}/native/tests/zalmenu_tool_tests
        --gtest_filter=-${filter})
    list(APPEND programs tool_end_to_end)
endif()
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
    ENVIRONMENT "WINEPREFIX=${prefix};WINEDEBUG=-all;WINEPATH=$<TARGET_FILE_DIR:zalmenu>;LC_ALL=C.UTF-8")
