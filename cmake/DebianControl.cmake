# SPDX-License-Identifier: MIT
# Run by CPack once it has made the Debian packages (CPACK_POST_BUILD_SCRIPTS in
# cmake/Packaging.cmake). Gives the library packages the control fields and files Debian's own
# tools would, where CPack 3.25 cannot:
#
# - the version CPACK_SLIDER_LIBRARY_VERSION for the packages named in
#   CPACK_SLIDER_LIBRARY_PACKAGES: the library's own, where CPack gives every package the
#   program's (their files are already named after the library's, by cmake/Packaging.cmake);
# - "Multi-Arch: same" for the packages named in CPACK_SLIDER_MULTI_ARCH_SAME: their files sit in
#   the architecture's own folders, or are the same on every architecture;
# - no postinst or postrm in the packages named in CPACK_SLIDER_LDCONFIG_TRIGGERED: CPack writes
#   them to run ldconfig, which dpkg's ldconfig trigger (their triggers file) does instead;
# - libc6 of 2.36 or later for a package with a binary whose relative relocations are packed
#   (DT_RELR, see the top CMakeLists.txt), which the C library's loader reads from 2.36 on. The
#   linker asks for it by a version, GLIBC_ABI_DT_RELR, that no symbol carries, and
#   dpkg-shlibdeps reads the versions of symbols only.
#
# A package is taken apart and built again by dpkg-deb; its files stay as they were.

find_program(DPKG_DEB dpkg-deb REQUIRED)
set(relr_libc 2.36)

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    if(NOT deb MATCHES "\\.deb$")
        continue()
    endif()
    execute_process(COMMAND ${DPKG_DEB} --field ${deb} Package
        OUTPUT_VARIABLE package OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(library OFF)
    set(multi_arch OFF)
    set(triggered OFF)
    if(package IN_LIST CPACK_SLIDER_LIBRARY_PACKAGES)
        set(library ON)
    endif()
    if(package IN_LIST CPACK_SLIDER_MULTI_ARCH_SAME)
        set(multi_arch ON)
    endif()
    if(package IN_LIST CPACK_SLIDER_LDCONFIG_TRIGGERED)
        set(triggered ON)
    endif()

    set(tree ${CPACK_TOPLEVEL_DIRECTORY}/control-${package})
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND ${DPKG_DEB} --raw-extract ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)

    # Whether any of its binaries packs its relative relocations (readelf fails on other files).
    set(packed OFF)
    file(GLOB_RECURSE files LIST_DIRECTORIES false ${tree}/usr/*)
    foreach(file IN LISTS files)
        if(NOT IS_SYMLINK ${file})
            execute_process(COMMAND ${CPACK_SLIDER_READELF} --dynamic ${file}
                RESULT_VARIABLE failed OUTPUT_VARIABLE dynamic ERROR_QUIET)
            if(NOT failed AND dynamic MATCHES "\\(RELR\\)")
                set(packed ON)
                break()
            endif()
        endif()
    endforeach()

    if(NOT library AND NOT multi_arch AND NOT triggered AND NOT packed)
        file(REMOVE_RECURSE ${tree})
        continue()
    endif()

    if(library)
        get_filename_component(name ${deb} NAME)
        if(NOT name MATCHES "^${package}_${CPACK_SLIDER_LIBRARY_VERSION}_[^_]+\\.deb$")
            message(FATAL_ERROR "${package}: ${name} is not named after the library's version,"
                                " ${CPACK_SLIDER_LIBRARY_VERSION}")
        endif()
        file(READ ${tree}/DEBIAN/control control)
        string(REGEX REPLACE "(^|\n)Version: [^\n]*\n"
                             "\\1Version: ${CPACK_SLIDER_LIBRARY_VERSION}\n" control "${control}")
        if(NOT control MATCHES "(^|\n)Version: ${CPACK_SLIDER_LIBRARY_VERSION}\n")
            message(FATAL_ERROR "${package}: no Version field to set")
        endif()
        file(WRITE ${tree}/DEBIAN/control "${control}")
    endif()

    if(multi_arch)
        file(READ ${tree}/DEBIAN/control control)
        if(NOT control MATCHES "(^|\n)Multi-Arch:")
            string(REGEX REPLACE "(^|\n)(Architecture: [^\n]*\n)" "\\1\\2Multi-Arch: same\n"
                                 control "${control}")
            if(NOT control MATCHES "\nMulti-Arch: same\n")
                message(FATAL_ERROR "${package}: no Architecture field to put Multi-Arch after")
            endif()
            file(WRITE ${tree}/DEBIAN/control "${control}")
        endif()
    endif()

    if(packed)
        file(READ ${tree}/DEBIAN/control control)
        if(NOT control MATCHES "\nDepends: ([^\n]*, )?libc6 \\(>= ([^)]+)\\)")
            message(FATAL_ERROR "${package}: its binaries pack their relocations, and it names"
                                " no libc6 of a version to raise")
        endif()
        if(CMAKE_MATCH_2 VERSION_LESS relr_libc)
            string(REGEX REPLACE "(\nDepends: ([^\n]*, )?)libc6 \\(>= [^)]+\\)"
                                 "\\1libc6 (>= ${relr_libc})" control "${control}")
            file(WRITE ${tree}/DEBIAN/control "${control}")
        endif()
    endif()

    if(triggered)
        if(NOT EXISTS ${tree}/DEBIAN/triggers)
            message(FATAL_ERROR "${package}: no triggers file, so its libraries need ldconfig")
        endif()
        # Only scripts that do nothing but run ldconfig go: a shell line, set -e, an if on the
        # script's argument, ldconfig.
        string(CONCAT ldconfig_only "^(#!/bin/sh|set -e|"
                                    "if \\[ \"\\$1\" = \"[a-z]+\" \\]; then|[ \t]*ldconfig|fi|)$")
        foreach(script postinst postrm)
            if(EXISTS ${tree}/DEBIAN/${script})
                file(STRINGS ${tree}/DEBIAN/${script} lines)
                list(FILTER lines EXCLUDE REGEX "${ldconfig_only}")
                if(lines)
                    message(FATAL_ERROR "${package}: its ${script} does more than ldconfig:"
                                        " ${lines}")
                endif()
                file(REMOVE ${tree}/DEBIAN/${script})
            endif()
        endforeach()
    endif()

    execute_process(COMMAND ${DPKG_DEB} --root-owner-group -Z${CPACK_DEBIAN_COMPRESSION_TYPE}
                            --build ${tree} ${deb}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
    message(STATUS "${package}: Debian control area completed")
endforeach()
