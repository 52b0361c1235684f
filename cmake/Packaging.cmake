# SPDX-License-Identifier: MIT
# The Debian packages, one per install component, made by CPack's DEB generator (see
# scripts/package.sh):
#
#   project1            the program (app/), of the program's version (PROJECT_VERSION)
#   libslideredit2      the widget's shared library, named after its SONAME (widget/)
#   libslideredit-dev   what a program needs to build against it, the Designer plugin included
#   qml6-module-slideredit  the QML module SliderEdit (quick/), in Qt 6's QML folder
#   python3-slideredit  the PyQt6 module slideredit (python/), in Debian's Python folder
#   libslideredit-doc   the library's API reference (docs/), registered with doc-base
#
# The two library packages carry the library's own version (SLIDEREDIT_VERSION), and the
# run-time package's name follows its major version (SLIDEREDIT_RUNTIME_PACKAGE); see the top
# CMakeLists.txt. Included last, once every install component is known.

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL project1 ${SLIDEREDIT_RUNTIME_PACKAGE} libslideredit-dev)
set(SLIDEREDIT_LIBRARY_PACKAGES ${SLIDEREDIT_RUNTIME_PACKAGE} libslideredit-dev)
if(TARGET slideredit_quick)
    list(APPEND CPACK_COMPONENTS_ALL qml6-module-slideredit)
    list(APPEND SLIDEREDIT_LIBRARY_PACKAGES qml6-module-slideredit)
endif()
if(TARGET slideredit_python)
    list(APPEND CPACK_COMPONENTS_ALL python3-slideredit)
    list(APPEND SLIDEREDIT_LIBRARY_PACKAGES python3-slideredit)
endif()
get_property(SLIDEREDIT_REFERENCE_INSTALLED GLOBAL PROPERTY SLIDEREDIT_REFERENCE_INSTALLED)
if(SLIDEREDIT_REFERENCE_INSTALLED)
    list(APPEND CPACK_COMPONENTS_ALL libslideredit-doc)
    list(APPEND SLIDEREDIT_LIBRARY_PACKAGES libslideredit-doc)
endif()
set(CPACK_PACKAGE_NAME slideredit)
# The program's version, which CPack 3.25 gives every package it makes; the library packages
# take theirs below.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Slider-edit maintainers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${PROJECT1_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Dependencies come from the shared libraries each package's files link (dpkg-shlibdeps, which
# finds the library built here in its build folder), and each package adds what it loads at run
# time or needs to build.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
get_target_property(SLIDEREDIT_BINARY_DIR slideredit BINARY_DIR)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${SLIDEREDIT_BINARY_DIR})

# project1: a summary line, then the text of app/debian/description.
set(PROJECT1_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/app/debian/description)
file(READ ${PROJECT1_DESCRIPTION_FILE} PROJECT1_DESCRIPTION)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT1_DESCRIPTION_FILE})
set(CPACK_DEBIAN_PROJECT1_PACKAGE_NAME project1)
set(CPACK_DEBIAN_PROJECT1_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PROJECT1_DESCRIPTION
    "integer editor with a slider, spin buttons and a reset button\n${PROJECT1_DESCRIPTION}")
# The toolkit's platform plugins, which the program loads at run time rather than links.
set(CPACK_DEBIAN_PROJECT1_PACKAGE_DEPENDS qt6-qpa-plugins)

# The library packages, of the library's version: CPack would name their files after the
# program's, so they are named here, and its post-build step below writes their Version field.
find_program(DPKG_PROGRAM dpkg)
if(DPKG_PROGRAM)
    execute_process(COMMAND ${DPKG_PROGRAM} --print-architecture
        OUTPUT_VARIABLE SLIDEREDIT_DEB_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    foreach(package ${SLIDEREDIT_LIBRARY_PACKAGES})
        string(TOUPPER ${package} component)
        set(architecture ${SLIDEREDIT_DEB_ARCHITECTURE})
        if(package STREQUAL libslideredit-doc)
            set(architecture all)
        endif()
        set(CPACK_DEBIAN_${component}_FILE_NAME
            ${package}_${SLIDEREDIT_VERSION}_${architecture}.deb)
    endforeach()
endif()
string(TOUPPER ${SLIDEREDIT_RUNTIME_PACKAGE} SLIDEREDIT_RUNTIME_COMPONENT)

# libslideredit2: a shlibs file, so that what links the library depends on this package (of
# this version or later, while the SONAME stays), and dpkg's ldconfig trigger.
# What each of the widget packages' descriptions says of the widgets, before what it holds.
set(SLIDEREDIT_WIDGETS_ABOUT "The slider-edit widgets, SliderEditWidget for integers and
DoubleSliderEditWidget for real values, are editors for Qt 6 Widgets
programs: a numeric readout, two spin buttons, a reset button marked 0,
and a ruler with ticks under a raised thumb that can be dragged, on a
linear or logarithmic scale. The value follows the mouse, the wheel and
the keyboard.")
set(CPACK_DEBIAN_${SLIDEREDIT_RUNTIME_COMPONENT}_PACKAGE_NAME ${SLIDEREDIT_RUNTIME_PACKAGE})
set(CPACK_DEBIAN_${SLIDEREDIT_RUNTIME_COMPONENT}_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_${SLIDEREDIT_RUNTIME_COMPONENT}_DESCRIPTION
    "integer and real-valued editor widgets for Qt 6 programs
${SLIDEREDIT_WIDGETS_ABOUT}
.
This package holds the shared library.")
# The shlibs file is written here rather than by CPack, which would also look for a SONAME in
# the Designer plugin of the -dev package, which has none, as a plugin should not.
set(SLIDEREDIT_SHLIBS ${CMAKE_BINARY_DIR}/debian/${SLIDEREDIT_RUNTIME_PACKAGE}/shlibs)
file(CONFIGURE OUTPUT ${SLIDEREDIT_SHLIBS}
     CONTENT "libslideredit ${SLIDEREDIT_VERSION_MAJOR} ${SLIDEREDIT_RUNTIME_PACKAGE}\
 (>= ${SLIDEREDIT_VERSION})\n")
# The symbols file lists every symbol the library exports with the version that brought it, so
# that a program depends on the oldest library that has what it uses; the package check holds
# it to the library (dpkg-gensymbols). Its name in the package must be "symbols".
set(SLIDEREDIT_SYMBOLS ${CMAKE_BINARY_DIR}/debian/${SLIDEREDIT_RUNTIME_PACKAGE}/symbols)
configure_file(${PROJECT_SOURCE_DIR}/widget/debian/symbols ${SLIDEREDIT_SYMBOLS} COPYONLY)
set(CPACK_DEBIAN_${SLIDEREDIT_RUNTIME_COMPONENT}_PACKAGE_CONTROL_EXTRA
    ${SLIDEREDIT_SHLIBS} ${SLIDEREDIT_SYMBOLS} ${PROJECT_SOURCE_DIR}/widget/debian/triggers)

# libslideredit-dev: the headers, the CMake package, the pkg-config file, the link to the
# library and the Qt Designer plugin; the library of the same version, and Qt's own
# development files, which a program building against the widget needs. (CPack's own
# dependencies between components would name the program's version, so it is written here.)
set(CPACK_DEBIAN_LIBSLIDEREDIT-DEV_PACKAGE_NAME libslideredit-dev)
set(CPACK_DEBIAN_LIBSLIDEREDIT-DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_LIBSLIDEREDIT-DEV_PACKAGE_DEPENDS
    "${SLIDEREDIT_RUNTIME_PACKAGE} (= ${SLIDEREDIT_VERSION}), qt6-base-dev")
set(CPACK_DEBIAN_LIBSLIDEREDIT-DEV_DESCRIPTION
    "integer and real-valued editor widgets for Qt 6 - development files
${SLIDEREDIT_WIDGETS_ABOUT}
.
This package holds what a program needs to build with the widget: the
headers, the CMake package SliderEdit, the pkg-config file slideredit, and
a Qt Designer plugin that puts the widgets in Designer's widget box.")

# qml6-module-slideredit: the module's folder in Qt 6's QML folder (qmldir, plugin, qmltypes).
# The plugin is a surface over the editor of the widget library, which exports it under a
# private version for the module built with it: the library of this very version. Besides, the
# module imports QtQuick, whose own module needs the WorkerScript one, which Debian's QtQuick
# package does not bring. The plugin links Qt Widgets, whose style draws the native appearance
# under a QApplication (the library links it too); dpkg-shlibdeps names its package.
set(CPACK_DEBIAN_QML6-MODULE-SLIDEREDIT_PACKAGE_NAME qml6-module-slideredit)
set(CPACK_DEBIAN_QML6-MODULE-SLIDEREDIT_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_QML6-MODULE-SLIDEREDIT_PACKAGE_DEPENDS
    "${SLIDEREDIT_RUNTIME_PACKAGE} (= ${SLIDEREDIT_VERSION}), qml6-module-qtquick, \
qml6-module-qtqml-workerscript")
set(CPACK_DEBIAN_QML6-MODULE-SLIDEREDIT_DESCRIPTION
    "integer editor for Qt Quick - QML module
The slider-edit, SliderEdit in the QML module of the same name, is an
integer editor for Qt Quick programs: a numeric readout one can type into,
two spin buttons, a reset button marked 0, and a ruler with ticks under a
raised thumb that can be dragged. Its value follows the mouse, touch, the
wheel and the keyboard, and screen readers see it as a slider.
.
This package holds the QML module SliderEdit (import SliderEdit).")

# python3-slideredit: the module, its type stubs and PyQt6.uic's widget plugin for it. It is
# built for Python's limited API (3.7 on) and the sip ABI of the PyQt6 it was built with (the
# same major version, that minor version or later). It links the library, which dpkg-shlibdeps
# finds in the build folder rather than in a package, so the library's package is named here.
if(TARGET slideredit_python)
    string(REGEX MATCH "^[0-9]+\\.[0-9]+" pyqt_version ${SLIDEREDIT_PYQT_VERSION})
    string(REGEX MATCH "^[0-9]+" sip_abi_major ${SLIDEREDIT_SIP_ABI})
    math(EXPR sip_abi_next "${sip_abi_major} + 1")
    set(CPACK_DEBIAN_PYTHON3-SLIDEREDIT_PACKAGE_NAME python3-slideredit)
    set(CPACK_DEBIAN_PYTHON3-SLIDEREDIT_PACKAGE_SECTION python)
    set(CPACK_DEBIAN_PYTHON3-SLIDEREDIT_PACKAGE_DEPENDS
        "${SLIDEREDIT_RUNTIME_PACKAGE} (>= ${SLIDEREDIT_VERSION}), python3-pyqt6 (>= ${pyqt_version}), \
python3-pyqt6.sip (>= ${SLIDEREDIT_SIP_ABI}), python3-pyqt6.sip (<< ${sip_abi_next}), python3 (>= 3.7~)")
    set(CPACK_DEBIAN_PYTHON3-SLIDEREDIT_DESCRIPTION
        "integer and real-valued editor widgets for PyQt6 programs
${SLIDEREDIT_WIDGETS_ABOUT}
.
This package holds the PyQt6 module slideredit (from slideredit import
SliderEditWidget, DoubleSliderEditWidget), its type stubs, and a widget
plugin for PyQt6.uic with which forms saved in Qt Designer load and
compile with the widgets.")
endif()

# libslideredit-doc: the reference's pages and pictures in /usr/share/doc/slideredit/html, the
# same on every architecture, and their registration with doc-base, whose own dpkg trigger
# registers and removes it. Doxygen's jquery.js (jQuery with the parts of jQuery UI and the menu
# plugin its pages use, which Debian's libjs-jquery does not hold) stays: lintian knows it
# beside Doxygen's doxygen.css.
set(CPACK_DEBIAN_LIBSLIDEREDIT-DOC_PACKAGE_NAME libslideredit-doc)
set(CPACK_DEBIAN_LIBSLIDEREDIT-DOC_PACKAGE_SECTION doc)
set(CPACK_DEBIAN_LIBSLIDEREDIT-DOC_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_LIBSLIDEREDIT-DOC_DESCRIPTION
    "integer and real-valued editor widgets for Qt 6 - API reference
${SLIDEREDIT_WIDGETS_ABOUT}
.
This package holds the API reference of the widgets and of their QML
type SliderEdit in HTML, with pictures of the widgets in their states.")

# What CPack cannot write, its post-build step does: the library packages' version, the
# Multi-Arch field, no maintainer scripts where the ldconfig trigger does their work, and the C
# library that packed relocations need.
set(CPACK_SLIDER_LIBRARY_PACKAGES ${SLIDEREDIT_LIBRARY_PACKAGES})
set(CPACK_SLIDER_LIBRARY_VERSION ${SLIDEREDIT_VERSION})
set(CPACK_SLIDER_MULTI_ARCH_SAME ${SLIDEREDIT_LIBRARY_PACKAGES})
# The Python module has the same name on every architecture; the reference is for all of them.
list(REMOVE_ITEM CPACK_SLIDER_MULTI_ARCH_SAME python3-slideredit libslideredit-doc)
set(CPACK_SLIDER_LDCONFIG_TRIGGERED ${SLIDEREDIT_RUNTIME_PACKAGE})
# It looks for binaries with packed relocations, which need a later libc6 than their symbols say.
set(CPACK_SLIDER_READELF ${CMAKE_READELF})
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianControl.cmake)

include(CPack)
