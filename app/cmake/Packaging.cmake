# SPDX-License-Identifier: MIT
# How Project1 is installed on a Linux desktop and packed as a Debian package: the program, its
# desktop entry, icons, AppStream metadata, manual page and the package's own documents, all in
# the install component project1. `cmake --install` and CPack's DEB generator (see
# scripts/package.sh and the package's fields in cmake/Packaging.cmake) install the same files.

include(GNUInstallDirs)

# The name the desktop knows the program by: desktop entry, metadata and the windows' app id.
set(PROJECT1_ID org.slideredit.project1)
set(PROJECT1_PACKAGE project1)
set(PROJECT1_MAINTAINER "Slider-edit maintainers <maintainers@slideredit.org>"
    CACHE STRING "The Maintainer field of the Debian package")

# The manual page and the changelog are installed compressed with gzip -9n, as Debian wants
# them: no name or time inside, so that every build gives the same bytes.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(PROJECT1_GZIPPED)
foreach(pair "Project1.1;Project1.1.gz" "debian/changelog;changelog.gz")
    list(GET pair 0 input)
    list(GET pair 1 output)
    add_custom_command(
        OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${output}
        COMMAND sh -c "exec \"$0\" -9nc \"$1\" > \"$2\"" ${GZIP_PROGRAM}
                ${CMAKE_CURRENT_SOURCE_DIR}/${input} ${CMAKE_CURRENT_BINARY_DIR}/${output}
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${input}
        COMMENT "Compressing ${input}"
        VERBATIM)
    list(APPEND PROJECT1_GZIPPED ${CMAKE_CURRENT_BINARY_DIR}/${output})
endforeach()
add_custom_target(project1_documents ALL DEPENDS ${PROJECT1_GZIPPED})

set(PROJECT1_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT1_PACKAGE})
install(TARGETS Project1 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT project1)
slider_install_drop_comment(${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:Project1> project1)
install(FILES ${PROJECT1_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT project1)
install(FILES ${PROJECT1_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        COMPONENT project1)
install(DIRECTORY icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT project1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/Project1.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT project1)
install(FILES debian/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
        DESTINATION ${PROJECT1_DOCDIR} COMPONENT project1)
