#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A dialog with two slider-edits, a spin box and a label that always show the same value, a
gain in decibels with one decimal whose label changes only once a drag of its thumb ends
(tracking off), and a frequency in hertz on a logarithmic ruler, on a page that scrolls, where
the wheel steps an editor only once it has the focus; a check box has the application's style
draw the editors (their native appearance), and --native starts the program so: the C++ example
(examples/main.cpp) in Python, with the PyQt6 module slideredit.

With --check the program moves the first editor, drags the gain and sets the frequency, checks
that the others followed as they should, turns the native look on and exits with 0 when all went
as it should (the project's tests run it so).
"""

import sys

from PyQt6.QtCore import QEvent, QPoint, QPointF, Qt, QTimer
from PyQt6.QtGui import QMouseEvent
from PyQt6.QtWidgets import (QApplication, QCheckBox, QDialog, QDialogButtonBox, QFrame,
                             QHBoxLayout, QLabel, QScrollArea, QSpinBox, QVBoxLayout, QWidget)

from slideredit import DoubleSliderEditWidget, SliderEditWidget


def send_mouse(widget: QWidget, kind: QEvent.Type, at: QPoint,
               buttons: Qt.MouseButton) -> None:
    """A mouse event at the point of the widget, as the window system hands it over."""
    event = QMouseEvent(kind, QPointF(at), QPointF(widget.mapToGlobal(at)),
                        Qt.MouseButton.LeftButton, buttons, Qt.KeyboardModifier.NoModifier)
    QApplication.sendEvent(widget, event)


def main():
    app = QApplication(sys.argv)
    check = '--check' in app.arguments()

    dialog = QDialog()
    dialog.setWindowTitle('Slider-edit example')

    horizontal = SliderEditWidget(Qt.Orientation.Horizontal, minimum=-100, maximum=100,
                                  accessibleName='Level')
    vertical = SliderEditWidget(Qt.Orientation.Vertical, minimum=-100, maximum=100,
                                tickStyle=SliderEditWidget.TickStyle.MinMaxTicks,
                                accessibleName='Level, upright')
    # PyQt6 takes QSpinBox's properties as keyword arguments too, but its stubs do not say so.
    spin_box = QSpinBox()
    spin_box.setRange(-100, 100)
    label = QLabel(f'Level: {horizontal.value()}')

    # Each widget hands its changes on; setting an unchanged value emits nothing, so the round
    # ends where it began.
    horizontal.valueChanged.connect(vertical.setValue)
    vertical.valueChanged.connect(horizontal.setValue)
    horizontal.valueChanged.connect(spin_box.setValue)
    spin_box.valueChanged.connect(horizontal.setValue)
    horizontal.valueChanged.connect(lambda value: label.setText(f'Level: {value}'))

    # A gain in tenths of a decibel, a QDoubleSpinBox: the readout shows the unit; the value is
    # handed on when the user lets go of the thumb, or commits a typed value, not at every move.
    gain = DoubleSliderEditWidget(Qt.Orientation.Horizontal, minimum=-60, maximum=12, decimals=1,
                                  suffix=' dB', tracking=False, accessibleName='Gain')
    gain_label = QLabel(f'Gain: {gain.value():.1f} dB')
    gain.valueChanged.connect(lambda value: gain_label.setText(f'Gain: {value:.1f} dB'))

    # A frequency across the range of hearing: on a logarithmic ruler each octave takes the same
    # length, from 20 Hz to 20 kHz.
    frequency = DoubleSliderEditWidget(Qt.Orientation.Horizontal, minimum=20, maximum=20000,
                                       decimals=0, value=1000, suffix=' Hz',
                                       scale=DoubleSliderEditWidget.Scale.LogarithmicScale,
                                       accessibleName='Frequency')
    frequency_label = QLabel(f'Frequency: {frequency.value():.0f} Hz')
    frequency.valueChanged.connect(
        lambda value: frequency_label.setText(f'Frequency: {value:.0f} Hz'))

    # The editors in their own classic look, or drawn by the application's style, as the spin box
    # beside them is: at the style's sizes, lined up with it.
    native = QCheckBox('Drawn by the style')

    def draw_natively(on: bool) -> None:
        for editor in (horizontal, vertical):
            editor.setAppearance(SliderEditWidget.Appearance.NativeAppearance if on
                                 else SliderEditWidget.Appearance.ClassicAppearance)
        for real_editor in (gain, frequency):
            real_editor.setAppearance(DoubleSliderEditWidget.Appearance.NativeAppearance if on
                                      else DoubleSliderEditWidget.Appearance.ClassicAppearance)

    native.toggled.connect(draw_natively)
    native.setChecked('--native' in app.arguments())

    buttons = QDialogButtonBox(QDialogButtonBox.StandardButton.Close)
    buttons.rejected.connect(dialog.reject)

    # The layouts take the widgets, a page that scrolls the layouts, and the dialog the page.
    column = QVBoxLayout()
    for widget in (horizontal, spin_box, label, gain, gain_label, frequency, frequency_label,
                   native):
        column.addWidget(widget)
    column.addStretch()
    page = QWidget()
    row = QHBoxLayout(page)
    row.addLayout(column)
    row.addWidget(vertical)
    for editor in (horizontal, vertical):
        editor.setWheelPolicy(SliderEditWidget.WheelPolicy.WheelWhenFocused)
    for real_editor in (gain, frequency):
        real_editor.setWheelPolicy(DoubleSliderEditWidget.WheelPolicy.WheelWhenFocused)
    scroll_area = QScrollArea()
    scroll_area.setWidget(page)
    scroll_area.setWidgetResizable(True)
    scroll_area.setFrameShape(QFrame.Shape.NoFrame)
    layout = QVBoxLayout(dialog)
    layout.addWidget(scroll_area)
    layout.addWidget(buttons)

    if check:
        def run_check():
            horizontal.setValue(42)
            spin_box.setValue(-7)
            # A drag along the gain's ruler, from a third of the widget: the label waits for the
            # release.
            start = QPoint(gain.width() // 3, gain.height() // 2)
            end = QPoint(start.x() + 10, start.y())
            send_mouse(gain, QEvent.Type.MouseButtonPress, start, Qt.MouseButton.LeftButton)
            send_mouse(gain, QEvent.Type.MouseMove, end, Qt.MouseButton.LeftButton)
            waited = (gain.isSliderDown() and gain.value() == 0 and
                      gain_label.text() == 'Gain: 0.0 dB')
            send_mouse(gain, QEvent.Type.MouseButtonRelease, end, Qt.MouseButton.NoButton)
            released = (not gain.isSliderDown() and gain.value() < 0 and
                        gain_label.text() == f'Gain: {gain.value():.1f} dB')
            # The frequency is kept in whole hertz, as its readout shows it.
            frequency.setValue(632.4)
            rounded = (frequency.value() == 632 and frequency.text() == '632 Hz' and
                       frequency_label.text() == 'Frequency: 632 Hz')
            # The style draws them all, and the value stays.
            native.setChecked(True)
            drawn = (all(editor.appearance() == SliderEditWidget.Appearance.NativeAppearance
                         for editor in (horizontal, vertical)) and
                     all(editor.appearance() == DoubleSliderEditWidget.Appearance.NativeAppearance
                         for editor in (gain, frequency)) and
                     horizontal.value() == -7)
            followed = (vertical.value() == -7 and horizontal.value() == -7 and
                        label.text() == 'Level: -7' and waited and released and rounded and drawn)
            print('the widgets follow each other' if followed
                  else 'the widgets do not follow each other')
            dialog.done(0 if followed else 1)

        QTimer.singleShot(0, run_check)
    dialog.show()
    return dialog.exec()


if __name__ == '__main__':
    sys.exit(main())
