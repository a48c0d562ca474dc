# Calls into the C library (a request copies and searches with memcpy and memchr)
# made through the global offset table rather than a stub in the procedure linkage
# table: one jump fewer per call, about a tenth off a request of one AI. For ELF
# targets, where shared code has such stubs; the link takes the option too, as
# link-time optimisation generates the code there.
function(zalmenu_call_c_library_directly target)
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        target_compile_options(${target} PRIVATE -fno-plt)
        target_link_options(${target} PRIVATE -fno-plt)
    endif()
endfunction()
