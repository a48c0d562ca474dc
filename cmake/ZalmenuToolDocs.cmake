# zalmenu_tool_docs(): builds the manual page zalmenu(1) and the bash completion with
# zalmenu_docs, which walks the tool's own command tree, so that they cannot drift from
# it, and installs them with the tool. The build must be able to run what it builds.
function(zalmenu_tool_docs)
    set(dir ${CMAKE_CURRENT_BINARY_DIR})
    add_custom_command(
        OUTPUT ${dir}/zalmenu.1 ${dir}/zalmenu.1.gz ${dir}/zalmenu.bash
        COMMAND zalmenu_docs ${PROJECT_VERSION} ${ZALMENU_RELEASE_DATE} ${dir}/zalmenu.1 ${dir}/zalmenu.bash
        # Without a name or a time in the gzip header, so that the same page gives the
        # same package.
        COMMAND gzip -9n -f -k ${dir}/zalmenu.1
        DEPENDS zalmenu_docs
        COMMENT "Writing the manual page and the bash completion from the command tree of zalmenu"
        VERBATIM)
    add_custom_target(zalmenu_tool_docs ALL DEPENDS ${dir}/zalmenu.1.gz ${dir}/zalmenu.bash)
    if(ZALMENU_INSTALL)
        install(FILES ${dir}/zalmenu.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT tool)
        install(FILES ${dir}/zalmenu.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
            RENAME zalmenu COMPONENT tool)
    endif()
endfunction()
