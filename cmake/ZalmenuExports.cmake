# The C functions the library exports, each with the bytes its arguments take on
# 32-bit Windows, where it is exported as _Name@bytes. Add a line when a function is
# defined: the symbol checks, the DLL's and the import library's module-definition
# files and the C host's function table all follow this list.
set(ZALMENU_EXPORTS
    ZalMenuExecuteCommand@4
    ZalMenuLoadFromFile@4
    ZalMenuWriteToFile@8
    ZalMenuItemCount@0
    ZalMenuAffixCharCountMax@0
    ZalMenuAiAffixCharCountMax@0
    ZalMenuFncUserDefinedCharCountMax@0
    ZalMenuGs1Format@16
    ZalMenuSetAimId@8
)

# The names as a shared object exports them, and as the DLL does.
list(TRANSFORM ZALMENU_EXPORTS REPLACE "@[0-9]+$" "" OUTPUT_VARIABLE ZALMENU_EXPORT_NAMES)
list(TRANSFORM ZALMENU_EXPORTS PREPEND "_" OUTPUT_VARIABLE ZALMENU_EXPORT_DECORATED_NAMES)

# zalmenu_write_def_file(<path>): the DLL's module-definition file. GNU ld drops the
# leading underscore of a dllexport name; "Name@4 == _Name@4" exports "_Name@4" and
# still gives the import library the symbol a C caller refers to.
function(zalmenu_write_def_file path)
    set(text "EXPORTS\n")
    foreach(entry IN LISTS ZALMENU_EXPORTS)
        string(APPEND text "    ${entry} == _${entry}\n")
    endforeach()
    file(GENERATE OUTPUT ${path} CONTENT "${text}")
endfunction()

# zalmenu_write_import_def_file(<path> <dll>): the module-definition file that the
# import library is made from, in the form Microsoft's tools read: each function under
# the decorated name the DLL exports, which a C caller refers to as well.
function(zalmenu_write_import_def_file path dll)
    set(text "LIBRARY ${dll}\nEXPORTS\n")
    foreach(entry IN LISTS ZALMENU_EXPORTS)
        string(APPEND text "    _${entry}\n")
    endforeach()
    file(GENERATE OUTPUT ${path} CONTENT "${text}")
endfunction()

# zalmenu_write_export_header(<path>): one ZALMENU_EXPORT(Name, bytes) line per
# function, for C programs that look the functions up by name.
function(zalmenu_write_export_header path)
    set(text "/* Generated from ZALMENU_EXPORTS in cmake/ZalmenuExports.cmake. */\n")
    foreach(entry IN LISTS ZALMENU_EXPORTS)
        string(REPLACE "@" ", " entry ${entry})
        string(APPEND text "ZALMENU_EXPORT(${entry})\n")
    endforeach()
    file(GENERATE OUTPUT ${path} CONTENT "${text}")
endfunction()
