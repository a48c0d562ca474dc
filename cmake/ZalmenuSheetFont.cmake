# The typeface the tool writes sheets in: DejaVu Sans from Debian's fonts-dejavu-core,
# built into the tool, so that a sheet looks the same whatever fonts the user's machine
# has, and zalmenu.exe draws the same pixels as the Linux tool.
function(zalmenu_add_sheet_font target)
    find_file(ZALMENU_SHEET_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT ZALMENU_SHEET_FONT)
        message(FATAL_ERROR "The zalmenu tool writes its sheets in DejaVu Sans (fonts-dejavu-core): "
            "bash .ci/install-deps installs it")
    endif()
    set(source ${CMAKE_CURRENT_BINARY_DIR}/SheetFontBytes.cpp)
    add_custom_command(OUTPUT ${source}
        COMMAND ${CMAKE_COMMAND} -DINPUT=${ZALMENU_SHEET_FONT} -DOUTPUT=${source} -DNAME=kSheetFont
            -P ${PROJECT_SOURCE_DIR}/cmake/ZalmenuEmbedBytes.cmake
        DEPENDS ${ZALMENU_SHEET_FONT} ${PROJECT_SOURCE_DIR}/cmake/ZalmenuEmbedBytes.cmake
        COMMENT "Building DejaVu Sans into the tool"
        VERBATIM)
    target_sources(${target} PRIVATE ${source})
endfunction()
