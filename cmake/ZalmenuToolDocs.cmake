# zalmenu_tool_docs(<tool target>): builds the manual page zalmenu(1) and the bash
# completion from the built tool's own help (GenerateToolDocs.cmake), so that they
# cannot drift from it, and installs them with the tool. The build must be able to
# run the tool.
function(zalmenu_tool_docs tool)
    set(dir ${CMAKE_CURRENT_BINARY_DIR})
    set(generator ${PROJECT_SOURCE_DIR}/cmake/GenerateToolDocs.cmake)
    add_custom_command(
        OUTPUT ${dir}/zalmenu.1 ${dir}/zalmenu.1.gz ${dir}/zalmenu.bash
        COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:${tool}> -DMAN_PAGE=${dir}/zalmenu.1
            -DCOMPLETION=${dir}/zalmenu.bash -P ${generator}
        DEPENDS ${tool} ${generator}
        COMMENT "Writing the manual page and the bash completion from the help of zalmenu"
        VERBATIM)
    add_custom_target(${tool}_docs ALL DEPENDS ${dir}/zalmenu.1.gz ${dir}/zalmenu.bash)
    if(ZALMENU_INSTALL)
        install(FILES ${dir}/zalmenu.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT tool)
        install(FILES ${dir}/zalmenu.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
            RENAME zalmenu COMPONENT tool)
    endif()
endfunction()
