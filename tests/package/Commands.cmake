# Commands that the package test scripts share.

# run(<command>...): runs the command; its output is shown only when it fails, which
# ends the script.
function(run)
    execute_process(COMMAND ${ARGV} RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(failed)
        string(REPLACE ";" " " command "${ARGV}")
        message(FATAL_ERROR "failed: ${command}\n${output}")
    endif()
endfunction()

# output_of(<variable> <command>...): the command's standard output, trailing line
# feed removed; a failure ends the script.
function(output_of out)
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE text OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(expect_equal what actual expected)
    if(NOT actual STREQUAL expected)
        message(FATAL_ERROR "${what}:\n  ${actual}\nexpected:\n  ${expected}")
    endif()
endfunction()
