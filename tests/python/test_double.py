# SPDX-License-Identifier: MIT
"""DoubleSliderEditWidget as a Python programmer meets it: a QDoubleSpinBox, whose value,
rounding and range behave as a QDoubleSpinBox's beside it, whose virtual functions a Python
subclass overrides as QDoubleSpinBox's, and with the slider's side of the slider-edit."""

import pytest
from PyQt6.QtCore import QPoint, QSize, Qt
from PyQt6.QtGui import QValidator
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QAbstractSlider, QAbstractSpinBox, QApplication, QDoubleSpinBox

from slideredit import DoubleSliderEditWidget

Mod = Qt.KeyboardModifier


def test_the_example_of_the_documentation(app):
    gain = DoubleSliderEditWidget(Qt.Orientation.Horizontal, minimum=-60, maximum=12, decimals=1,
                                  suffix=' dB')
    frequency = DoubleSliderEditWidget(Qt.Orientation.Horizontal, minimum=20, maximum=20000,
                                       decimals=0, suffix=' Hz',
                                       scale=DoubleSliderEditWidget.Scale.LogarithmicScale)
    for widget in (gain, frequency):
        assert isinstance(widget, QDoubleSpinBox) and isinstance(widget, QAbstractSpinBox)
        assert not isinstance(widget, QAbstractSlider)
        assert widget.orientation() == Qt.Orientation.Horizontal
    gain.setValue(-6.54)
    frequency.setValue(632.4)
    assert (gain.value(), gain.text()) == (-6.5, '-6.5 dB')
    assert (frequency.value(), frequency.text()) == (632.0, '632 Hz')
    assert frequency.scale() is DoubleSliderEditWidget.Scale.LogarithmicScale


# Each a call on a fresh editor, made on a QDoubleSpinBox too: the value is rounded to the
# decimals and kept in the range as Qt's own.
@pytest.mark.parametrize('act', [
    lambda w: w.setValue(12.345),
    lambda w: (w.setDecimals(1), w.setValue(-6.54)),
    lambda w: (w.setDecimals(0), w.setValue(632.5001)),
    lambda w: (w.setValue(3.14159), w.setDecimals(3)),
    lambda w: (w.setDecimals(4), w.setValue(1.23456)),
    lambda w: (w.setValue(5), w.setDecimals(0), w.setRange(0.4, 7.6)),
    lambda w: (w.setRange(20, 20000), w.setValue(19)),
    lambda w: (w.setRange(-60, 12), w.setValue(99)),
    lambda w: (w.setRange(12, -60), w.setValue(0)),
    lambda w: (w.setMinimum(50), w.setMaximum(10)),
    lambda w: (w.setSingleStep(0.25), w.stepBy(3)),
    lambda w: (w.setRange(-1, 1), w.stepBy(-4)),
    lambda w: (w.setWrapping(True), w.setRange(0, 10), w.stepBy(-1)),
    lambda w: (w.setStepType(QAbstractSpinBox.StepType.AdaptiveDecimalStepType),
               w.setValue(10), w.stepBy(1)),
    lambda w: (w.setPrefix('~'), w.setSuffix(' dB'), w.setValue(1.5)),
    lambda w: (w.setSpecialValueText('Off'), w.setValue(0)),
])
def test_the_value_is_rounded_and_ranged_as_a_qdoublespinbox_does_it(app, act):
    ours, qts = DoubleSliderEditWidget(), QDoubleSpinBox()
    seen = {id(ours): [], id(qts): []}
    for widget in (ours, qts):
        widget.valueChanged.connect(lambda v, w=widget: seen[id(w)].append(v))
        act(widget)
    assert (ours.value(), ours.minimum(), ours.maximum(), ours.text()) == \
        (qts.value(), qts.minimum(), qts.maximum(), qts.text())
    assert seen[id(ours)] == seen[id(qts)]


class KiloHertz(DoubleSliderEditWidget):
    """Frequencies in kilohertz: 2500 shows as 2.5k, and typing 4.5k is 4500."""

    def textFromValue(self, value):
        return '%gk' % (value / 1000)

    def valueFromText(self, text):
        return float(text.rstrip('k')) * 1000

    def validate(self, text, pos):
        try:
            self.valueFromText(text)
        except ValueError:
            return QValidator.State.Intermediate, text, pos
        return QValidator.State.Acceptable, text, pos


class Coarse(DoubleSliderEditWidget):
    """Every step is ten."""

    def stepBy(self, steps):
        super().stepBy(10 * steps)


def test_a_python_subclass_shows_and_reads_its_notation(window):
    widget = KiloHertz(window, decimals=0, maximum=20000)
    widget.show()
    widget.setValue(2500)
    assert widget.text() == '2.5k'
    widget.setFocus()
    QTest.keyClick(widget, Qt.Key.Key_F2)
    QTest.keyClicks(QApplication.focusWidget(), '4.5k')
    QTest.keyClick(QApplication.focusWidget(), Qt.Key.Key_Return)
    assert (widget.value(), widget.text()) == (4500.0, '4.5k')


def test_the_keys_step_through_a_python_subclass_stepby(window):
    widget = Coarse(window)
    widget.show()
    widget.setFocus()
    QTest.keyClick(widget, Qt.Key.Key_Up)
    assert widget.value() == 10.0
    QTest.keyClick(widget, Qt.Key.Key_Down)
    assert widget.value() == 0.0


def test_a_drag_of_the_thumb_reports_real_positions(window):
    widget = DoubleSliderEditWidget(Qt.Orientation.Horizontal, window)
    widget.resize(QSize(201, 36))
    widget.show()
    seen = []
    widget.sliderPressed.connect(lambda: seen.append('pressed'))
    widget.sliderMoved.connect(seen.append)
    widget.sliderReleased.connect(lambda: seen.append('released'))
    QTest.mousePress(widget, Qt.MouseButton.LeftButton, Mod.NoModifier, QPoint(100, 18))
    QTest.mouseMove(widget, QPoint(140, 18))
    QTest.mouseRelease(widget, Qt.MouseButton.LeftButton, Mod.NoModifier, QPoint(140, 18))
    assert seen[0] == 'pressed' and seen[-1] == 'released'
    moved = seen[1:-1]
    assert len(moved) == 2 and all(isinstance(v, float) for v in moved)
    assert moved[0] < moved[1] == widget.value()
