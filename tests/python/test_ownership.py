# SPDX-License-Identifier: MIT
"""Ownership as PyQt6 has it: a widget given a parent belongs to the parent, which deletes it; a
widget without one belongs to Python; neither crashes when the garbage collector runs."""

import gc

import pytest
from PyQt6 import sip
from PyQt6.QtCore import Qt
from PyQt6.QtWidgets import QApplication, QVBoxLayout, QWidget

from slideredit import SliderEditWidget


class Notated(SliderEditWidget):
    """A subclass with state of its own, and a cycle through a connection to itself."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.notes = []
        self.valueChanged.connect(self.note)

    def note(self, value):
        self.notes.append(value)

    def textFromValue(self, value):
        return '#%d' % value


def live_widgets():
    gc.collect()
    return len(QApplication.allWidgets())


@pytest.mark.parametrize('adopt', [
    lambda parent: Notated(parent),
    lambda parent: Notated(parent=parent),
    lambda parent: Notated(Qt.Orientation.Horizontal, parent),
    lambda parent: adopted_by_layout(parent),
])
def test_a_parent_keeps_its_widget_and_deletes_it(app, adopt):
    parent = QWidget()
    widget = adopt(parent)
    assert not sip.ispyowned(widget)
    destroyed = []
    widget.destroyed.connect(lambda: destroyed.append(True))
    del widget
    gc.collect()
    # Every Python reference dropped, the parent still holds the widget, Python part and all.
    (kept,) = parent.findChildren(SliderEditWidget)
    assert isinstance(kept, Notated)
    kept.setValue(3)
    assert (kept.notes, kept.text()) == ([3], '#3')
    sip.delete(parent)
    assert destroyed == [True]
    assert sip.isdeleted(kept)
    del kept


def adopted_by_layout(parent):
    widget = Notated()
    assert sip.ispyowned(widget)
    QVBoxLayout(parent).addWidget(widget)
    return widget


def test_a_widget_without_a_parent_belongs_to_python(app):
    before = live_widgets()
    widget = Notated()
    assert sip.ispyowned(widget)
    assert live_widgets() == before + 1
    del widget
    assert live_widgets() == before


@pytest.mark.parametrize('parent_first', [True, False])
def test_a_thousand_widgets_made_and_dropped(app, parent_first):
    before = live_widgets()
    for i in range(1000):
        parent = QWidget()
        widget = Notated(parent) if i % 2 else SliderEditWidget(parent, value=i % 100)
        widget.setValue(1)
        if parent_first:
            # The parent goes while Python still holds the widget.
            sip.delete(parent)
            assert sip.isdeleted(widget)
            del parent, widget
        else:
            del widget
            del parent
        if i % 100 == 0:
            gc.collect()
    assert live_widgets() == before
    assert [o for o in gc.get_objects() if isinstance(o, SliderEditWidget)] == []
