# SPDX-License-Identifier: MIT
"""Forms saved in Qt Designer with the widgets, which name their C++ headers: loaded by
PyQt6.uic.loadUi() and turned into Python code by PyQt6.uic's compiler (pyuic6's), through the
module's uic widget plugin."""

import io
import os

import pytest
from PyQt6 import uic
from PyQt6.QtCore import Qt
from PyQt6.QtGui import QColor
from PyQt6.QtWidgets import QDialog

from slideredit import DoubleSliderEditWidget, SliderEditWidget

FORM = os.path.join(os.path.dirname(__file__), 'level_form.ui')


def loaded():
    """The dialog, which holds its widgets as attributes."""
    dialog = uic.loadUi(FORM)
    return dialog, dialog


def compiled():
    """The dialog and the Ui_ object of the code written for the form, which holds them."""
    code = io.StringIO()
    uic.compileUi(FORM, code)
    assert 'from slideredit import DoubleSliderEditWidget, SliderEditWidget' in code.getvalue()
    scope = {}
    exec(compile(code.getvalue(), 'level_form.py', 'exec'), scope)
    dialog, ui = QDialog(), scope['Ui_LevelDialog']()
    ui.setupUi(dialog)
    return dialog, ui


@pytest.mark.parametrize('make', [loaded, compiled])
def test_a_designer_form_makes_working_widgets(app, make):
    dialog, form = make()
    level, upright = form.level, form.upright
    assert type(level) is SliderEditWidget and type(upright) is SliderEditWidget
    assert level.parent() is dialog and upright.parent() is dialog
    assert (level.minimum(), level.maximum(), level.value()) == (-60, 12, -6)
    assert level.orientation() == Qt.Orientation.Horizontal
    assert level.tickStyle() == SliderEditWidget.TickStyle.MinMaxTicks
    assert level.bevelStyle() == SliderEditWidget.BevelStyle.LoweredBevel
    assert level.rulerColor() == QColor(255, 128, 0)
    assert level.text() == '-6 dB'
    assert upright.orientation() == Qt.Orientation.Vertical
    assert upright.text() == 'Auto'
    gain = form.gain
    assert type(gain) is DoubleSliderEditWidget and gain.parent() is dialog
    assert (gain.decimals(), gain.minimum(), gain.maximum(), gain.value()) == (1, -60, 12, -6.5)
    assert (gain.orientation(), gain.softMinimum(), gain.text()) == \
        (Qt.Orientation.Horizontal, -40, '-6.5 dB')
    assert gain.tickStyle() is DoubleSliderEditWidget.TickStyle.MinMaxTicks
    # The form's connection.
    level.setValue(-20)
    assert form.spinBox.value() == -20


FORM_OF_ONE = '''<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Form</class>
 <widget class="QWidget" name="Form">
  <widget class="%(class)s" name="edit">
   <property name="%(property)s">
    <enum>%(value)s</enum>
   </property>
  </widget>
 </widget>
 <customwidgets>
  <customwidget>
   <class>%(class)s</class>
   <extends>QWidget</extends>
   <header>SliderEdit/%(class)s.h</header>
  </customwidget>
 </customwidgets>
</ui>
'''


def enumerators(cls):
    """Each member of each enumeration of the class, with the property that takes it."""
    for kind, prop in (('TickStyle', 'tickStyle'), ('BevelStyle', 'bevelStyle'),
                       ('Scale', 'scale'), ('WheelPolicy', 'wheelPolicy'),
                       ('Appearance', 'appearance')):
        for member in getattr(cls, kind):
            yield cls, prop, member


# Every enumerator of either class, as Designer writes it, and in Qt 6's scoped form.
@pytest.mark.parametrize('cls,prop,member', [
    *enumerators(SliderEditWidget), *enumerators(DoubleSliderEditWidget)])
@pytest.mark.parametrize('scoped', [False, True])
def test_every_enumerator_a_form_names(app, cls, prop, member, scoped):
    kind = type(member).__name__
    name = cls.__name__ + '::' + (kind + '::' if scoped else '') + member.name
    xml = FORM_OF_ONE % {'class': cls.__name__, 'property': prop, 'value': name}
    form = uic.loadUi(io.BytesIO(xml.encode()))
    assert type(form.edit) is cls
    assert getattr(form.edit, prop)() is member
