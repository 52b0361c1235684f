# SPDX-License-Identifier: MIT
#
# PyQt6.uic's widget plugin for the slideredit module, installed among PyQt6.uic's own
# (PyQt6/uic/widget-plugins/). A form saved in Qt Designer names the widget's C++ header,
# SliderEdit/SliderEditWidget.h, which uic would take for a Python module SliderEdit.SliderEditWidget:
# this plugin makes it the module slideredit, for PyQt6.uic.loadUi() and for the code pyuic6
# writes. PyQt6's enums are scoped, so the enumerators Designer writes
# (SliderEditWidget::MinMaxTicks) are mapped to the Python enums' members
# (SliderEditWidget.TickStyle.MinMaxTicks).
#
# uic runs this file with MODULE, CW_FILTER, MATCH and NO_MATCH defined.

from PyQt6.uic.enum_map import EnumMap

pluginType = CW_FILTER  # noqa: F821 (given by uic)

# The widget's enumerations and their enumerators, as SliderEditWidget.h declares them.
_ENUMS = {
    'TickStyle': ('NoTicks', 'MinMaxTicks', 'AllTicks'),
    'BevelStyle': ('NoBevel', 'LoweredBevel', 'RaisedBevel', 'SpaceBevel'),
}

for _enum, _members in _ENUMS.items():
    for _member in _members:
        EnumMap.setdefault('SliderEditWidget::' + _member,
                           'SliderEditWidget::%s::%s' % (_enum, _member))


def getFilter():
    # uic runs this file with locals of their own, which functions do not see: what they need
    # is theirs.

    # The modules uic makes of the header's path, with and without the library's folder.
    header_modules = ('SliderEdit.SliderEditWidget', 'SliderEditWidget')

    def _filter(widget_class, base_class, module):
        if widget_class == 'SliderEditWidget' and module in header_modules:
            return MATCH, (widget_class, 'QAbstractSlider', 'slideredit')  # noqa: F821
        return NO_MATCH, None  # noqa: F821

    return _filter
