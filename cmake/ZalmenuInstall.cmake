# Install rules: the header, both libraries, a CMake package and a pkg-config file.
# ZalmenuPackaging.cmake makes packages of them.
include(CMakePackageConfigHelpers)

set(ZALMENU_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/zalmenu)

# Components, one package each: the shared library (and the DLL) for programs that
# use it, what building against it needs, and the tool (tools/zalmenu).
install(TARGETS zalmenu zalmenu_static
    EXPORT zalmenuTargets
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT library
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library NAMELINK_COMPONENT development
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${PROJECT_SOURCE_DIR}/include/zalmenu/zalmenu.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zalmenu COMPONENT development)

install(EXPORT zalmenuTargets
    NAMESPACE zalmenu::
    DESTINATION ${ZALMENU_CMAKE_DIR}
    COMPONENT development)

configure_package_config_file(
    ${PROJECT_SOURCE_DIR}/cmake/zalmenuConfig.cmake.in
    ${PROJECT_BINARY_DIR}/zalmenuConfig.cmake
    INSTALL_DESTINATION ${ZALMENU_CMAKE_DIR})
write_basic_package_version_file(
    ${PROJECT_BINARY_DIR}/zalmenuConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES
    ${PROJECT_BINARY_DIR}/zalmenuConfig.cmake
    ${PROJECT_BINARY_DIR}/zalmenuConfigVersion.cmake
    DESTINATION ${ZALMENU_CMAKE_DIR}
    COMPONENT development)

# The pkg-config file finds the prefix relative to itself, so the tree can be moved.
# The directories may be given as absolute paths (such as /usr/lib64), so each is
# taken relative to the prefix from its full form.
file(RELATIVE_PATH ZALMENU_PC_TO_PREFIX ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
file(RELATIVE_PATH ZALMENU_PC_LIBDIR ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_LIBDIR})
file(RELATIVE_PATH ZALMENU_PC_INCLUDEDIR ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
string(REGEX REPLACE "/$" "" ZALMENU_PC_TO_PREFIX "${ZALMENU_PC_TO_PREFIX}")
# What `pkg-config --static` adds for the static library: the C++ run-time libraries.
list(TRANSFORM ZALMENU_CXX_RUNTIME_LIBRARIES PREPEND "-l" OUTPUT_VARIABLE ZALMENU_PC_LIBS_PRIVATE)
list(TRANSFORM ZALMENU_PC_LIBS_PRIVATE REPLACE "^-l-" "-")
list(JOIN ZALMENU_PC_LIBS_PRIVATE " " ZALMENU_PC_LIBS_PRIVATE)
set(pc_files zalmenu)
if(WIN32)
    # -lzalmenu finds the import library, whatever --static says: the library linked
    # in whole has a file of its own, and the DLL's needs nothing more.
    set(ZALMENU_PC_STATIC_LIBS "${ZALMENU_PC_LIBS_PRIVATE}")
    set(ZALMENU_PC_LIBS_PRIVATE "")
    configure_file(${PROJECT_SOURCE_DIR}/cmake/zalmenu-static.pc.in ${PROJECT_BINARY_DIR}/zalmenu-static.pc @ONLY)
    list(APPEND pc_files zalmenu-static)
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/zalmenu.pc.in ${PROJECT_BINARY_DIR}/zalmenu.pc @ONLY)
foreach(pc IN LISTS pc_files)
    install(FILES ${PROJECT_BINARY_DIR}/${pc}.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT development)
endforeach()
