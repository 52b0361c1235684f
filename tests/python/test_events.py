# SPDX-License-Identifier: MIT
"""Real key and mouse events, sent by PyQt6.QtTest.QTest to a shown widget, reach the widget
through the binding and its signals reach Python."""

import pytest
from PyQt6.QtCore import QPoint, QSize, Qt
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QApplication

from slideredit import DoubleSliderEditWidget, SliderEditWidget

Key = Qt.Key
Mod = Qt.KeyboardModifier


def shown(window, orientation=Qt.Orientation.Vertical, size=None):
    widget = SliderEditWidget(orientation, window)
    widget.resize(size or widget.sizeHint())
    widget.show()
    widget.setFocus()
    assert widget.hasFocus()
    return widget


def recorded(widget):
    seen = []
    widget.valueChanged.connect(lambda v: seen.append(('value', v)))
    widget.sliderPressed.connect(lambda: seen.append(('pressed',)))
    widget.sliderReleased.connect(lambda: seen.append(('released',)))
    widget.editingFinished.connect(lambda: seen.append(('finished',)))
    return seen


# From 5 in -128..127, steps of 1, 10 (page) and 100 (large).
@pytest.mark.parametrize('key,modifiers,expected', [
    (Key.Key_Up, Mod.NoModifier, 6),
    (Key.Key_Down, Mod.NoModifier, 4),
    (Key.Key_PageUp, Mod.NoModifier, 15),
    (Key.Key_PageDown, Mod.NoModifier, -5),
    (Key.Key_Up, Mod.ShiftModifier, 15),
    (Key.Key_Down, Mod.ControlModifier, -95),
    (Key.Key_Home, Mod.NoModifier, -128),
    (Key.Key_End, Mod.NoModifier, 127),
    (Key.Key_0, Mod.NoModifier, 0),
])
def test_a_key_changes_the_value(window, key, modifiers, expected):
    widget = shown(window)
    widget.setValue(5)
    seen = recorded(widget)
    QTest.keyClick(widget, key, modifiers)
    assert (widget.value(), seen) == (expected, [('value', expected)])


# A vertical widget of its default size, 36 x 140.
@pytest.mark.parametrize('at,expected', [
    (QPoint(8, 22), [('value', 6)]),                                # the upper spin button
    (QPoint(26, 22), [('value', 4)]),                               # the lower one
    (QPoint(8, 131), [('value', 0)]),                               # "0"
    (QPoint(18, 116), [('pressed',), ('value', -128), ('released',)]),  # the ruler's low end
])
def test_a_click_changes_the_value(window, at, expected):
    widget = shown(window)
    widget.setValue(5)
    seen = recorded(widget)
    QTest.mouseClick(widget, Qt.MouseButton.LeftButton, Mod.NoModifier, at)
    assert seen == expected


def test_a_drag_along_the_ruler_moves_the_thumb(window):
    widget = shown(window, Qt.Orientation.Horizontal, size=QSize(201, 36))
    moved = []
    widget.sliderMoved.connect(moved.append)
    seen = recorded(widget)
    QTest.mousePress(widget, Qt.MouseButton.LeftButton, Mod.NoModifier, QPoint(100, 18))
    QTest.mouseMove(widget, QPoint(140, 18))
    QTest.mouseRelease(widget, Qt.MouseButton.LeftButton, Mod.NoModifier, QPoint(140, 18))
    assert len(moved) == 2 and moved[0] < moved[1] == widget.value()
    assert seen[0] == ('pressed',) and seen[-1] == ('released',)


@pytest.mark.parametrize('start,keys,expected,finished', [
    # A digit starts typing; Enter commits.
    (lambda w: QTest.keyClicks(w, '4'), ['2', Key.Key_Return], 42, 1),
    # A double click on the readout selects the whole text, which typing replaces.
    (lambda w: QTest.mouseDClick(w, Qt.MouseButton.LeftButton, Mod.NoModifier, QPoint(18, 9)),
     ['-', '3', Key.Key_Enter], -3, 1),
    # Escape brings back the value from before, and finishes nothing.
    (lambda w: QTest.keyClicks(w, '9'), ['9', Key.Key_Escape], 5, 0),
])
def test_typing_into_the_readout(window, start, keys, expected, finished):
    widget = shown(window)
    widget.setValue(5)
    widget.setKeyboardTracking(False)
    seen = recorded(widget)
    start(widget)
    editor = QApplication.focusWidget()
    assert editor is not widget and editor.parentWidget() is widget
    for key in keys:
        if isinstance(key, str):
            QTest.keyClicks(QApplication.focusWidget(), key)
        else:
            QTest.keyClick(QApplication.focusWidget(), key)
    assert widget.value() == expected
    assert seen.count(('finished',)) == finished
    assert [s for s in seen if s[0] == 'value'] == ([('value', expected)] if expected != 5 else [])


@pytest.mark.parametrize('make', [
    lambda window: shown(window),
    lambda window: shown_real(window),
])
def test_key_clicks_to_the_widget_type_into_it(window, make):
    """A test of a program's own types into the widget as a user does: once typing starts, the
    keys sent to the widget reach its field."""
    widget = make(window)
    QTest.keyClicks(widget, '25')
    QTest.keyClick(widget, Key.Key_Return)
    assert widget.value() == 25
    QTest.keyClicks(widget, '-3*4')
    QTest.keyClick(widget, Key.Key_Enter)
    assert widget.value() == -12


def shown_real(window):
    widget = DoubleSliderEditWidget(Qt.Orientation.Horizontal, window, minimum=-100, maximum=100)
    widget.resize(widget.sizeHint())
    widget.show()
    widget.setFocus()
    assert widget.hasFocus()
    return widget
