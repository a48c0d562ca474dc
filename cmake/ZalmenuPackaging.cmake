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

# Debian's descriptions: a summary, then lines that fit 80 columns once indented.
set(CPACK_DEBIAN_LIBRARY_DESCRIPTION
    "settings engine for barcode-reader configuration tools
zalmenu keeps a model of a barcode reader's menu settings, executes the
reader's configuration command lines against it, saves and loads settings
files, and shows what the reader would transmit for GS1 data. Its interface
is nine C functions.")
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
    "settings engine for barcode-reader configuration tools - development files
The header, the static library, the CMake package and the pkg-config file for
programs that use zalmenu, the settings engine of barcode-reader
configuration tools.")
set(CPACK_DEBIAN_TOOL_DESCRIPTION
    "sets up barcode readers: command lines, menu sheets and scans
zalmenu executes barcode-reader command lines and prints what they change,
shows what the reader would transmit for GS1 data, and shows, checks and
writes settings files. It prints the menu sheets whose barcodes give a reader
its settings (PDF, HTML, SVG, PNG), and scans images of barcodes as the
reader would: menu codes change the settings, and labels show what the
reader sends.")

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
    # The shared library's cache is made again by a trigger, and by no maintainer
    # script: CPack writes ones that call ldconfig unless the package brings its own.
    set(CPACK_DEBIAN_LIBRARY_PACKAGE_CONTROL_EXTRA
        ${PROJECT_SOURCE_DIR}/cmake/debian/triggers
        ${PROJECT_SOURCE_DIR}/cmake/debian/postinst
        ${PROJECT_SOURCE_DIR}/cmake/debian/postrm)
    set(CPACK_DEBIAN_LIBRARY_PACKAGE_CONTROL_STRICT_PERMISSION ON)

    set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libzalmenu-dev)
    set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
    # The static library needs the C++ run-time library to link (zalmenu.pc's
    # Libs.private): that of the compiler it was built with, not whichever package
    # provides the virtual libstdc++-dev.
    set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
        "${CPACK_DEBIAN_LIBRARY_PACKAGE_NAME} (= ${PROJECT_VERSION}), ${ZALMENU_CXX_RUNTIME_PACKAGE}")

    # The tool links the static library: it needs no libzalmenu package.
    set(CPACK_DEBIAN_TOOL_PACKAGE_NAME zalmenu)
    set(CPACK_DEBIAN_TOOL_PACKAGE_SECTION utils)

    # Debian keeps each package's licence as its copyright file, machine-readable, and
    # its change log; the tool's copyright file adds the libraries it links in.
    include(ZalmenuNotices)
    zalmenu_write_debian_copyright(${PROJECT_BINARY_DIR}/debian/copyright OFF)
    if(TARGET zalmenu_tool)
        zalmenu_write_debian_copyright(${PROJECT_BINARY_DIR}/debian/tool-copyright ON)
    endif()
    configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)
    set(changelog ${PROJECT_BINARY_DIR}/debian/changelog.gz)
    add_custom_command(OUTPUT ${changelog}
        COMMAND gzip -9n -c ${PROJECT_BINARY_DIR}/debian/changelog > ${changelog}
        DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog
        VERBATIM)
    add_custom_target(zalmenu_debian_changelog ALL DEPENDS ${changelog})
    foreach(component IN ITEMS LIBRARY DEVELOPMENT TOOL)
        string(TOLOWER ${component} name)
        if(name STREQUAL "tool" AND NOT TARGET zalmenu_tool)
            continue()
        endif()
        set(doc ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_DEBIAN_${component}_PACKAGE_NAME})
        set(copyright ${PROJECT_BINARY_DIR}/debian/copyright)
        if(name STREQUAL "tool")
            set(copyright ${PROJECT_BINARY_DIR}/debian/tool-copyright)
        endif()
        install(FILES ${copyright} DESTINATION ${doc} RENAME copyright COMPONENT ${name})
        install(FILES ${changelog} DESTINATION ${doc} COMPONENT ${name})
    endforeach()
endif()

include(CPack)
