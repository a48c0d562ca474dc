cmake_minimum_required(VERSION 3.25)
# Makes the Debian packages of the build with cpack and checks them as a user of
# each would: their names, files and dependencies (dpkg-deb), then, unpacked into a
# scratch root, the tool runs and the C consumer project builds against them.
#
# BUILD_DIR: the build; WORK_DIR: a scratch directory; VERSION, SOVERSION: the
# project's; CONFIG: the build type in lower case; TOOL: whether the tool is built;
# and what ConsumerBuild.cmake needs.
file(REMOVE_RECURSE ${WORK_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/Commands.cmake)

function(expect_match what text regex)
    if(NOT text MATCHES "${regex}")
        message(FATAL_ERROR "${what}: '${text}' does not match '${regex}'")
    endif()
endfunction()

# The files and links of a package, directories left out, sorted.
function(package_files out deb)
    output_of(listing dpkg-deb --contents ${deb})
    string(REPLACE "\n" ";" lines "${listing}")
    set(files "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^[^d][^ ]* +[^ ]+ +[0-9]+ +[^ ]+ +[^ ]+ +\\./([^ ]+)")
            list(APPEND files ${CMAKE_MATCH_1})
        endif()
    endforeach()
    list(SORT files)
    set(${out} "${files}" PARENT_SCOPE)
endfunction()

run(cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}/debs)
output_of(architecture dpkg --print-architecture)

set(library libzalmenu${SOVERSION})
set(packages ${library} libzalmenu-dev)
set(${library}_files
    usr/lib/libzalmenu.so.${SOVERSION}
    usr/lib/libzalmenu.so.${VERSION}
    usr/share/doc/${library}/changelog.gz
    usr/share/doc/${library}/copyright)
set(libzalmenu-dev_files
    usr/include/zalmenu/zalmenu.h
    usr/lib/cmake/zalmenu/zalmenuConfig.cmake
    usr/lib/cmake/zalmenu/zalmenuConfigVersion.cmake
    usr/lib/cmake/zalmenu/zalmenuTargets-${CONFIG}.cmake
    usr/lib/cmake/zalmenu/zalmenuTargets.cmake
    usr/lib/libzalmenu.a
    usr/lib/libzalmenu.so
    usr/lib/pkgconfig/zalmenu.pc
    usr/share/doc/libzalmenu-dev/changelog.gz
    usr/share/doc/libzalmenu-dev/copyright)
if(TOOL)
    list(APPEND packages zalmenu)
    set(zalmenu_files
        usr/bin/zalmenu
        usr/share/bash-completion/completions/zalmenu
        usr/share/doc/zalmenu/changelog.gz
        usr/share/doc/zalmenu/copyright
        usr/share/man/man1/zalmenu.1.gz)
endif()

file(GLOB made RELATIVE ${WORK_DIR}/debs ${WORK_DIR}/debs/*.deb)
list(SORT made)
set(expected "")
foreach(package IN LISTS packages)
    list(APPEND expected ${package}_${VERSION}_${architecture}.deb)
endforeach()
list(SORT expected)
expect_equal("the packages made" "${made}" "${expected}")

foreach(package IN LISTS packages)
    set(deb ${WORK_DIR}/debs/${package}_${VERSION}_${architecture}.deb)
    output_of(name dpkg-deb --field ${deb} Package)
    expect_equal("the package name in ${deb}" "${name}" "${package}")
    package_files(files ${deb})
    expect_equal("the files of ${package}" "${files}" "${${package}_files}")
    run(dpkg-deb -x ${deb} ${WORK_DIR}/root)
endforeach()

# The library and the tool depend on what dpkg-shlibdeps found them to need, the tool
# not on the library, which it links in; the development files on the library of
# their own version and the C++ run-time library that the static library needs.
foreach(package ${library} zalmenu)
    if(package IN_LIST packages)
        output_of(depends dpkg-deb --field ${WORK_DIR}/debs/${package}_${VERSION}_${architecture}.deb Depends)
        expect_match("${package} depends on" "${depends}" "(^|, )libc6 \\(>= [0-9.]+\\)")
        expect_match("${package} depends on" "${depends}" "(^|, )libstdc\\+\\+6 \\(>= [0-9.]+\\)")
        if(depends MATCHES "zalmenu")
            message(FATAL_ERROR "${package} depends on '${depends}'")
        endif()
    endif()
endforeach()
output_of(depends dpkg-deb --field ${WORK_DIR}/debs/libzalmenu-dev_${VERSION}_${architecture}.deb Depends)
expect_equal("libzalmenu-dev depends on" "${depends}" "${library} (= ${VERSION}), ${CXX_RUNTIME_PACKAGE}")
# Each package passes lintian without an error.
find_program(LINTIAN lintian)
if(LINTIAN)
    foreach(package IN LISTS packages)
        run(${LINTIAN} --fail-on error ${WORK_DIR}/debs/${package}_${VERSION}_${architecture}.deb)
    endforeach()
else()
    message(WARNING "lintian was not found: the packages are not checked with it")
endif()
# What links the library comes to depend on its package.
output_of(shlibs dpkg-deb --info ${WORK_DIR}/debs/${library}_${VERSION}_${architecture}.deb shlibs)
expect_equal("the shlibs file" "${shlibs}" "libzalmenu ${SOVERSION} ${library} (>= ${VERSION})")

# Unpacked: the tool works, and a C program builds against the development files.
set(root ${WORK_DIR}/root)
if(TOOL)
    # The tool links zxing-cpp in, and carries its copyright and licences,
    file(READ ${root}/usr/share/doc/zalmenu/copyright copyright)
    expect_match("the tool's copyright file" "${copyright}" "\nFiles: zxing-cpp/\\*\nCopyright:\n 2007-2017 ZXing authors")
    expect_match("the tool's copyright file" "${copyright}" "\nLicense: BSD-3-Clause\n")
    # and carries DejaVu Sans, in which it draws sheets.
    expect_match("the tool's copyright file" "${copyright}"
        "\nFiles: fonts-dejavu-core/\\*\nCopyright: Copyright \\(c\\) 2003 by Bitstream")
    expect_match("the tool's copyright file" "${copyright}" "\nLicense: bitstream-vera\n")
    output_of(version ${root}/usr/bin/zalmenu --version)
    expect_equal("zalmenu --version" "${version}" "zalmenu ${VERSION}")
    output_of(formatted ${root}/usr/bin/zalmenu format 010491234567890410AB)
    expect_equal("zalmenu format" "${formatted}" "(01)04912345678904(10)AB")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/ConsumerBuild.cmake)
zalmenu_build_consumers(${root}/usr ${WORK_DIR}/consumer)
