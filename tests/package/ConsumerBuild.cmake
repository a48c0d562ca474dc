# zalmenu_build_consumers(<prefix> <build>): builds the consumer project against the
# zalmenu installed under <prefix> and runs each program; then links main.c by hand
# with the compiler and `pkg-config --static`, fully static where FULLY_STATIC is
# set, else with the static library in a dynamic program. Needs run() and the variables SOURCE_DIR, GENERATOR, C_COMPILER, C_FLAGS,
# LINKER_FLAGS and FULLY_STATIC of the including script.
function(zalmenu_build_consumers prefix build)
    file(GLOB_RECURSE pc_files ${prefix}/zalmenu.pc)
    list(LENGTH pc_files count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "expected one zalmenu.pc under ${prefix}, found: ${pc_files}")
    endif()
    get_filename_component(pc_dir ${pc_files} DIRECTORY)
    set(ENV{PKG_CONFIG_PATH} ${pc_dir})

    run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} -G ${GENERATOR}
        -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_C_COMPILER=${C_COMPILER}
        "-DCMAKE_C_FLAGS=${C_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}")
    run(${CMAKE_COMMAND} --build ${build})
    foreach(program consumer consumer_static consumer_pkgconfig)
        run(${build}/${program})
    endforeach()

    find_program(PKG_CONFIG pkg-config REQUIRED)
    execute_process(COMMAND ${PKG_CONFIG} --static --cflags --libs zalmenu
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    separate_arguments(c_flags UNIX_COMMAND "${C_FLAGS} ${LINKER_FLAGS}")
    if(FULLY_STATIC)
        set(static_flag -static)
    else()
        # The program stays dynamic, the library is still the static one.
        set(static_flag "")
        list(TRANSFORM flags REPLACE "^-lzalmenu$" "-Wl,-Bstatic;-lzalmenu;-Wl,-Bdynamic")
    endif()
    set(program ${build}/consumer_pkgconfig_static)
    run(${C_COMPILER} ${c_flags} ${static_flag} ${SOURCE_DIR}/main.c ${flags} -o ${program})
    run(${program})
endfunction()
