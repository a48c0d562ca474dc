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
    # A server that stays up for the whole run, with the prefix's services started
    # here: a server that ends a few seconds after its last program races the next
    # program's start ("wine client error ... Connection reset by peer"), and services
    # that a test's program started would hold that test's output open. ACTION=remove
    # stops them.
    execute_process(COMMAND ${WINESERVER} --persistent RESULT_VARIABLE failed
        INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null)
    if(NOT failed)
        execute_process(COMMAND ${WINE} cmd /c exit RESULT_VARIABLE failed
            INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null)
    endif()
    if(failed)
        message(FATAL_ERROR "could not start the Wine server of ${PREFIX}")
    endif()
endif()
