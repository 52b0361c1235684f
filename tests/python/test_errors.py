# SPDX-License-Identifier: MIT
"""An exception in Python code the widget calls, a slot or an override, goes to sys.excepthook,
as PyQt6 does with any; with a hook installed the widget goes on."""

from PyQt6.QtCore import Qt
from PyQt6.QtTest import QTest

from slideredit import SliderEditWidget


def test_an_exception_in_a_slot_reaches_the_hook_and_the_widget_goes_on(window, excepthook):
    widget = SliderEditWidget(window)
    later = []

    def failing(value):
        raise ValueError('no %d' % value)

    widget.valueChanged.connect(failing)
    widget.valueChanged.connect(later.append)
    widget.setFocus()
    QTest.keyClick(widget, Qt.Key.Key_Up)
    widget.setValue(7)
    assert [str(e) for e in excepthook] == ['no 1', 'no 7']
    assert all(isinstance(e, ValueError) for e in excepthook)
    # The other slots had the changes, and the widget takes more.
    assert later == [1, 7]
    QTest.keyClick(widget, Qt.Key.Key_Up)
    assert widget.value() == 8


class Failing(SliderEditWidget):
    def textFromValue(self, value):
        if value == 13:
            raise RuntimeError('no text for 13')
        return super().textFromValue(value)


def test_an_exception_in_an_override_reaches_the_hook_and_the_widget_goes_on(window, excepthook):
    widget = Failing(window)
    widget.setValue(13)
    assert widget.text() == ''
    widget.repaint()
    assert excepthook and all(str(e) == 'no text for 13' for e in excepthook)
    widget.setValue(14)
    assert widget.text() == '14'
    widget.repaint()
