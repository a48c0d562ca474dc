cmake_minimum_required(VERSION 3.25)
# Runs PROGRAM (under EMULATOR when given) with its standard output in OUTPUT and
# checks the bytes: the host's text and the library's trace line in the order they
# were made. With WINDOWS the host's line feeds are CR LF, as its C runtime writes
# them in text mode; the trace line ends in CR LF everywhere.
execute_process(COMMAND ${EMULATOR} ${PROGRAM} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${PROGRAM} failed: ${failed}")
endif()
if(WINDOWS)
    set(lf "\r\n")
else()
    set(lf "\n")
endif()
set(expected "host before${lf}host: Failed in mMenuCommand.Search() for XYZ\r\nafter${lf}")
file(READ ${OUTPUT} hex HEX)
string(HEX "${expected}" expected_hex)
if(NOT hex STREQUAL expected_hex)
    file(READ ${OUTPUT} text)
    message(FATAL_ERROR "standard output was:\n${text}\n(hex ${hex})\nexpected:\n${expected}")
endif()
