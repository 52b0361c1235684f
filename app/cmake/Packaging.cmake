# How Project1 is installed on a Linux desktop and packed as a Debian package: the program, its
# desktop entry, icons, AppStream metadata, manual page and the package's own documents.
# `cmake --install` and CPack's DEB generator (see scripts/package.sh) install the same files.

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
install(TARGETS Project1 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (cpack, cmake --install --strip) also drops the compilers' notes, as
# Debian's own packages do.
install(CODE "
if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:Project1>\"
        COMMAND_ERROR_IS_FATAL ANY)
endif()")
install(FILES ${PROJECT1_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT1_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/Project1.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES debian/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
        DESTINATION ${PROJECT1_DOCDIR})

# The Debian package, named project1_<version>_<architecture>.deb. Its dependencies come from
# the shared libraries the stripped program links (dpkg-shlibdeps), plus the toolkit's platform
# plugins, which the program loads at run time rather than links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT1_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Slider-edit maintainers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "integer editor with a slider, spin buttons and a reset button")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_SOURCE_DIR}/debian/description)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${PROJECT1_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
