# SPDX-License-Identifier: MIT
"""How sip-build builds the slideredit module: PyQt6's .sip files are taken from the PyQt6
the interpreter imports, and the widget library's header and shared library may be looked for
in folders of one's own (a build tree) before the system's, and the .sip files may be taken
from another folder (the build's copies, which carry the headers' documentation as docstrings):

    sip-build --qmake /usr/bin/qmake6 --slideredit-include-dir DIR --slideredit-library-dir DIR \
        --slideredit-sip-dir DIR
"""

import os

from pyqtbuild import PyQtProject
from sipbuild import Option, UserException


class SliderEditProject(PyQtProject):
    """The slideredit module's project."""

    def get_options(self):
        options = super().get_options()
        options.append(
            Option('slideredit_include_dirs', option_type=list,
                   help="look for SliderEdit/SliderEditWidget.h in DIR", metavar="DIR"))
        options.append(
            Option('slideredit_library_dirs', option_type=list,
                   help="look for libslideredit.so in DIR", metavar="DIR"))
        options.append(
            Option('slideredit_sip_dir',
                   help="take the .sip files from DIR rather than sip/", metavar="DIR"))
        return options

    def apply_user_defaults(self, tool):
        # PyQt6's .sip files (QtWidgets/QtWidgetsmod.sip ...) sit in its bindings folder.
        try:
            import PyQt6
        except ImportError as e:
            raise UserException("PyQt6 is needed to build the slideredit module", detail=str(e))
        pyqt_bindings = os.path.join(os.path.dirname(PyQt6.__file__), 'bindings')
        if not os.path.isfile(os.path.join(pyqt_bindings, 'QtWidgets', 'QtWidgetsmod.sip')):
            raise UserException("PyQt6's .sip files are not in " + pyqt_bindings +
                                " (Debian's pyqt6-dev has them)")
        self.sip_include_dirs.append(pyqt_bindings)
        if self.slideredit_sip_dir:
            self.sip_files_dir = os.path.abspath(self.slideredit_sip_dir)
        super().apply_user_defaults(tool)

    def update(self, tool):
        super().update(tool)
        bindings = self.bindings['slideredit']
        bindings.include_dirs[:0] = [os.path.abspath(d) for d in self.slideredit_include_dirs]
        bindings.library_dirs[:0] = [os.path.abspath(d) for d in self.slideredit_library_dirs]
