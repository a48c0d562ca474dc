cmake_minimum_required(VERSION 3.25)
# ACTION=create makes a fresh Wine prefix at PREFIX, ACTION=remove deletes it; both
# first stop the prefix's server. WINE is the wine program, WINESERVER its server.
set(ENV{WINEPREFIX} ${PREFIX})
set(ENV{WINEDEBUG} -all)
# Without Mono and Gecko: the tests need neither, and their installer waits for a click.
set(ENV{WINEDLLOVERRIDES} "mscoree,mshtml=")

execute_process(COMMAND ${WINESERVER} --kill ERROR_QUIET)
file(REMOVE_RECURSE ${PREFIX})
if(ACTION STREQUAL "create")
    execute_process(COMMAND ${WINE} wineboot --init RESULT_VARIABLE failed)
    if(NOT failed)
        execute_process(COMMAND ${WINESERVER} --wait RESULT_VARIABLE failed)
    endif()
    if(failed)
        message(FATAL_ERROR "could not create the Wine prefix ${PREFIX}")
    endif()
endif()
