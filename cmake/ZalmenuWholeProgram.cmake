# Optimising the library as one whole (link-time optimisation) in optimised builds: a
# format request runs through the C function, the request, the formatter and its
# loop, which live in different files, and inlined across them it is about a fifth
# faster. GCC for ELF targets only: MinGW's linker takes inline functions defined both
# in link-time objects and in plain ones (the tool's) for two definitions.
# Objects keep their machine code beside the compiler's own form, so the static
# library links into any program, with or without link-time optimisation.
option(ZALMENU_WHOLE_PROGRAM "Optimise the library across its files in optimised builds" ON)

set(ZALMENU_WHOLE_PROGRAM_ACTIVE OFF)
if(ZALMENU_WHOLE_PROGRAM AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT WIN32)
    include(CheckIPOSupported)
    check_ipo_supported(RESULT zalmenu_ipo_supported OUTPUT zalmenu_ipo_output LANGUAGES CXX)
    if(zalmenu_ipo_supported)
        set(ZALMENU_WHOLE_PROGRAM_ACTIVE ON)
    else()
        message(STATUS "Link-time optimisation unavailable: ${zalmenu_ipo_output}")
    endif()
endif()

# Optimises `target` as one whole with what it links, in the optimised configurations.
function(zalmenu_optimise_whole target)
    if(NOT ZALMENU_WHOLE_PROGRAM_ACTIVE)
        return()
    endif()
    foreach(config RELEASE RELWITHDEBINFO MINSIZEREL)
        set_property(TARGET ${target} PROPERTY INTERPROCEDURAL_OPTIMIZATION_${config} ON)
    endforeach()
    target_compile_options(${target} PRIVATE "$<$<NOT:$<CONFIG:Debug>>:-ffat-lto-objects>")
endfunction()
