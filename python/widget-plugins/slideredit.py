# SPDX-License-Identifier: MIT
#
# PyQt6.uic's widget plugin for the slideredit module, installed among PyQt6.uic's own
# (PyQt6/uic/widget-plugins/). A form saved in Qt Designer names each widget's C++ header,
# SliderEdit/SliderEditWidget.h or SliderEdit/DoubleSliderEditWidget.h, which uic would take for
# a Python module SliderEdit.SliderEditWidget: this plugin makes it the module slideredit, for
# PyQt6.uic.loadUi() and for the code pyuic6 writes. PyQt6's enums are scoped, so the
# enumerators Designer writes (SliderEditWidget::MinMaxTicks) are mapped to the Python enums'
# members (SliderEditWidget.TickStyle.MinMaxTicks).
#
# What it maps is read from the module itself: every widget class it holds, with the PyQt6 class
# it derives from and its enumerations, so a class the module gains needs nothing here. Where
# the module cannot be imported, the ImportError tells uic to leave the plugin out.
#
# uic runs this file with MODULE, CW_FILTER, MATCH and NO_MATCH defined.

import enum

import slideredit
from PyQt6.QtWidgets import QWidget
from PyQt6.uic.enum_map import EnumMap

pluginType = CW_FILTER  # noqa: F821 (given by uic)

for _class in vars(slideredit).values():
    if isinstance(_class, type) and issubclass(_class, QWidget):
        for _enum in vars(_class).values():
            if isinstance(_enum, type) and issubclass(_enum, enum.Enum):
                for _member in _enum:
                    EnumMap.setdefault('%s::%s' % (_class.__name__, _member.name),
                                       '%s::%s::%s' % (_class.__name__, _enum.__name__,
                                                       _member.name))


def getFilter():
    # uic runs this file with locals of their own, which functions do not see: what they need
    # is theirs.
    import slideredit
    from PyQt6.QtWidgets import QWidget

    # Each widget class by the modules uic makes of its header's path, with and without the
    # library's folder, and the PyQt6 class it derives from.
    widgets = {}
    for cls in vars(slideredit).values():
        if isinstance(cls, type) and issubclass(cls, QWidget):
            base = next(b for b in cls.__mro__ if b.__module__.startswith('PyQt6.'))
            for module in ('SliderEdit.' + cls.__name__, cls.__name__):
                widgets[cls.__name__, module] = base.__name__

    def _filter(widget_class, base_class, module):
        base = widgets.get((widget_class, module))
        if base is not None:
            return MATCH, (widget_class, base, 'slideredit')  # noqa: F821
        return NO_MATCH, None  # noqa: F821

    return _filter
