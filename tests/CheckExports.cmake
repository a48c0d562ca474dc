cmake_minimum_required(VERSION 3.25)
# The shared library's dynamic symbol table defines exactly the EXPECTED names
# (comma-separated) and nothing else.
string(REPLACE "," ";" expected "${EXPECTED}")

execute_process(COMMAND nm -D --defined-only --format=posix ${LIBRARY}
    OUTPUT_VARIABLE table RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()

string(REGEX MATCHALL "[^\n]+" lines "${table}")
set(exported "")
foreach(line IN LISTS lines)
    string(REGEX MATCH "^[^ ]+" name "${line}")
    list(APPEND exported ${name})
endforeach()

foreach(name IN LISTS exported)
    if(NOT name IN_LIST expected)
        message(FATAL_ERROR "unexpected export: ${name}")
    endif()
endforeach()
foreach(name IN LISTS expected)
    if(NOT name IN_LIST exported)
        message(FATAL_ERROR "missing export: ${name}")
    endif()
endforeach()
