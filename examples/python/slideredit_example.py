#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A dialog with two slider-edits, a spin box and a label that always show the same value, and a
gain in decibels whose label changes only once a drag of its thumb ends (tracking off): the C++
example (examples/main.cpp) in Python, with the PyQt6 module slideredit.

With --check the program moves the first editor and drags the gain, checks that the others
followed as they should and exits with 0 when they did (the project's tests run it so).
"""

import sys

from PyQt6.QtCore import Qt, QTimer
from PyQt6.QtWidgets import (QApplication, QDialog, QDialogButtonBox, QHBoxLayout, QLabel,
                             QSpinBox, QVBoxLayout)

from slideredit import SliderEditWidget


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

    # The readout shows the unit; the value is handed on when the user lets go of the thumb, or
    # commits a typed value, not at every move.
    gain = SliderEditWidget(Qt.Orientation.Horizontal, minimum=-60, maximum=12, suffix=' dB',
                            displayWidth=54, tracking=False, accessibleName='Gain')
    gain_label = QLabel(f'Gain: {gain.value()} dB')
    gain.valueChanged.connect(lambda value: gain_label.setText(f'Gain: {value} dB'))

    buttons = QDialogButtonBox(QDialogButtonBox.StandardButton.Close)
    buttons.rejected.connect(dialog.reject)

    # The layouts take the widgets, and the dialog the layouts.
    column = QVBoxLayout()
    for widget in (horizontal, spin_box, label, gain, gain_label):
        column.addWidget(widget)
    column.addStretch()
    row = QHBoxLayout()
    row.addLayout(column)
    row.addWidget(vertical)
    layout = QVBoxLayout(dialog)
    layout.addLayout(row)
    layout.addWidget(buttons)

    if check:
        def run_check():
            horizontal.setValue(42)
            spin_box.setValue(-7)
            # A drag of the gain's thumb: the label waits for the release.
            gain.setSliderDown(True)
            gain.setSliderPosition(-30)
            waited = gain_label.text() == 'Gain: 0 dB'
            gain.setSliderDown(False)
            followed = (vertical.value() == -7 and horizontal.value() == -7 and
                        label.text() == 'Level: -7' and waited and
                        gain_label.text() == 'Gain: -30 dB')
            print('the widgets follow each other' if followed
                  else 'the widgets do not follow each other')
            dialog.done(0 if followed else 1)

        QTimer.singleShot(0, run_check)
    dialog.show()
    return dialog.exec()


if __name__ == '__main__':
    sys.exit(main())
