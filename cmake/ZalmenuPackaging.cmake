# Packages with CPack: on Linux three Debian packages, one per install component
# (`cpack -G DEB`), and for Windows one zip with the DLL, its import library, the
# header and zalmenu.exe (`cpack -G ZIP`). CMakePresets.json names both.
set(ZALMENU_PACKAGE_CONTACT "zalmenu maintainers <maintainers@zalvoria.invalid>"
    CACHE STRING "The packages' maintainer, as Debian writes one: Name <address>")

set(CPACK_PACKAGE_NAME zalmenu)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${ZALMENU_PACKAGE_CONTACT}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/ZalmenuCPackProject.cmake)

set(CPACK_DEBIAN_LIBRARY_DESCRIPTION
    "settings engine for barcode-reader configuration tools
zalmenu keeps a model of a barcode reader's menu settings, executes the reader's
configuration command lines against it, saves and loads settings files, and shows
what the reader would transmit for GS1 data. Its interface is nine C functions.")
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
    "settings engine for barcode-reader configuration tools - development files
The header, the static library, the CMake package and the pkg-config file for
programs that use zalmenu, the settings engine of barcode-reader configuration
tools.")
set(CPACK_DEBIAN_TOOL_DESCRIPTION
    "command-line tool for barcode-reader settings
zalmenu executes barcode-reader command lines and prints what they change, shows
what the reader would transmit for GS1 data, and shows and writes settings files.")

if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
    set(CPACK_PACKAGE_FILE_NAME zalmenu-${PROJECT_VERSION}-win32)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . COMPONENT library)
    # A short guide for Windows, and the licences of what zalmenu.exe and zalmenu.dll
    # link in.
    install(FILES ${PROJECT_SOURCE_DIR}/docs/windows/README.txt DESTINATION . COMPONENT library)
    include(ZalmenuNotices)
    zalmenu_write_notices(${PROJECT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt
        "zalmenu.exe and zalmenu.dll link in the libraries below, each under its own licence. libstdc++ and\nlibgcc, GCC's run-time libraries, are linked in under the GCC Runtime Library Exception.")
    install(FILES ${PROJECT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt DESTINATION . COMPONENT library)
else()
    set(CPACK_GENERATOR DEB)
    set(CPACK_DEB_COMPONENT_INSTALL ON)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    # The run-time dependencies of the shared library and the tool, as
    # dpkg-shlibdeps finds them.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

    set(CPACK_DEBIAN_LIBRARY_PACKAGE_NAME libzalmenu${ZALMENU_SOVERSION})
    set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libs)
    # A shlibs file, so that what links the library comes to depend on this package.
    set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
    set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")

    set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libzalmenu-dev)
    set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
    # The static library needs the C++ run-time library to link (zalmenu.pc's
    # Libs.private).
    set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
        "${CPACK_DEBIAN_LIBRARY_PACKAGE_NAME} (= ${PROJECT_VERSION}), libstdc++-dev")

    # The tool links the static library: it needs no libzalmenu package.
    set(CPACK_DEBIAN_TOOL_PACKAGE_NAME zalmenu)
    set(CPACK_DEBIAN_TOOL_PACKAGE_SECTION utils)

    # Debian keeps each package's licence as its copyright file; the tool's adds the
    # licences of the libraries it links in.
    foreach(component IN ITEMS LIBRARY DEVELOPMENT)
        string(TOLOWER ${component} name)
        install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_DEBIAN_${component}_PACKAGE_NAME}
            RENAME copyright COMPONENT ${name})
    endforeach()
    if(TARGET zalmenu_tool)
        include(ZalmenuNotices)
        file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
        zalmenu_write_notices(${PROJECT_BINARY_DIR}/tool-copyright "${licence}")
        install(FILES ${PROJECT_BINARY_DIR}/tool-copyright
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_DEBIAN_TOOL_PACKAGE_NAME}
            RENAME copyright COMPONENT tool)
    endif()
endif()

include(CPack)
