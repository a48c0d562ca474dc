# Builds for WebAssembly with the emscripten whose emcc is found on PATH: Debian's
# package (which links emcc to its wrapper beside the CMake files) or an SDK.
find_program(ZALMENU_EMCC emcc REQUIRED)
get_filename_component(zalmenu_emcc_file "${ZALMENU_EMCC}" REALPATH)
get_filename_component(zalmenu_emscripten_root "${zalmenu_emcc_file}" DIRECTORY)
include("${zalmenu_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")
