# SPDX-License-Identifier: MIT
"""A Python subclass's notation: textFromValue(), valueFromText() and validate() overridden in
Python, as the readout and the typing editor use them, through real keys."""

import pytest
from PyQt6.QtCore import Qt
from PyQt6.QtGui import QValidator
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QApplication

from slideredit import SliderEditWidget


class HexEdit(SliderEditWidget):
    """The value in hexadecimal."""

    def textFromValue(self, value):
        return format(value, 'x')

    def valueFromText(self, text):
        try:
            return int(text, 16)
        except ValueError:
            return 0  # as the widget's own: 0 for a text that is no number


class EvenEdit(SliderEditWidget):
    """Only even numbers are values; an odd one may still become one."""

    def validate(self, text, pos):
        state, text, pos = super().validate(text, pos)
        if state == QValidator.State.Acceptable and int(text) % 2:
            state = QValidator.State.Intermediate
        return state, text, pos


def focused(widget):
    widget.show()
    widget.setFocus()
    assert widget.hasFocus()
    return widget


def type_keys(*keys):
    """Keys to whichever widget has the focus, one at a time; a str is typed as text."""
    for key in keys:
        target = QApplication.focusWidget()
        if isinstance(key, str):
            QTest.keyClicks(target, key)
        else:
            QTest.keyClick(target, key)


@pytest.mark.parametrize('prefix,suffix,special', [('', '', ''), ('0x', ' h', ''),
                                                    ('', '', 'Auto')])
def test_the_readout_shows_the_subclass_notation(app, prefix, suffix, special):
    widget = HexEdit(minimum=-1, maximum=300, prefix=prefix, suffix=suffix,
                     specialValueText=special)
    widget.setValue(255)
    assert widget.text() == prefix + 'ff' + suffix
    widget.setValue(-1)
    assert widget.text() == (special or prefix + '-1' + suffix)
    # Its own notation, and a decimal number, are values.
    for typed, state in [(prefix + 'a0' + suffix, QValidator.State.Acceptable),
                         ('160', QValidator.State.Acceptable),
                         ('', QValidator.State.Intermediate),
                         ('xyz', QValidator.State.Invalid)]:
        assert widget.validate(typed, 0)[0] == state, typed


@pytest.mark.parametrize('tracking', [True, False])
def test_typing_the_subclass_notation_after_f2(window, tracking):
    widget = focused(HexEdit(window, maximum=300, keyboardTracking=tracking))
    changes, finished = [], []
    widget.valueChanged.connect(changes.append)
    widget.editingFinished.connect(lambda: finished.append(widget.value()))
    type_keys(Qt.Key.Key_F2, 'ff')
    assert widget.text() == 'ff'
    assert widget.value() == (255 if tracking else 0)
    type_keys('z')  # no hexadecimal digit: refused
    assert widget.text() == 'ff'
    type_keys(Qt.Key.Key_Return)
    assert (widget.value(), widget.text(), finished) == (255, 'ff', [255])
    assert changes[-1] == 255


def test_an_overridden_validate_decides_what_commits(window):
    widget = focused(EvenEdit(window))
    type_keys(Qt.Key.Key_F2, '7', Qt.Key.Key_Return)
    assert widget.value() == 0
    type_keys(Qt.Key.Key_Escape, Qt.Key.Key_F2, '8', Qt.Key.Key_Return)
    assert widget.value() == 8

