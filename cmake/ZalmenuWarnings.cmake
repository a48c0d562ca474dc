# zalmenu_set_warnings(<target>): the project's warnings, private to the target.
function(zalmenu_set_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${ZALMENU_WERROR}>:/WX>)
    else()
        target_compile_options(${target} PRIVATE
            -Wall -Wextra -Wpedantic -Wconversion -Wshadow
            $<$<BOOL:${ZALMENU_WERROR}>:-Werror>)
    endif()
endfunction()
