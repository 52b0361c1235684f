// SPDX-License-Identifier: MIT
// A dialog with two slider-edits, a spin box and a label that always show the same value, and a
// gain in decibels whose label changes only once a drag of its thumb ends (tracking off).
//
// With --check the program moves the first editor and drags the gain, checks that the others
// followed as they should and exits with 0 when they did (the project's tests run it so).

#include <SliderEdit/SliderEditWidget.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool check = app.arguments().contains(QStringLiteral("--check"));

    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Slider-edit example"));

    auto* horizontal = new SliderEditWidget(Qt::Horizontal);
    horizontal->setRange(-100, 100);
    horizontal->setAccessibleName(QStringLiteral("Level"));
    auto* vertical = new SliderEditWidget(Qt::Vertical);
    vertical->setRange(-100, 100);
    vertical->setTickStyle(SliderEditWidget::MinMaxTicks);
    vertical->setAccessibleName(QStringLiteral("Level, upright"));
    auto* spinBox = new QSpinBox;
    spinBox->setRange(-100, 100);
    auto* label = new QLabel;

    // Each widget hands its changes on; setting an unchanged value emits nothing, so the round
    // ends where it began.
    QObject::connect(horizontal, &SliderEditWidget::valueChanged, vertical,
                     &SliderEditWidget::setValue);
    QObject::connect(vertical, &SliderEditWidget::valueChanged, horizontal,
                     &SliderEditWidget::setValue);
    QObject::connect(horizontal, &SliderEditWidget::valueChanged, spinBox, &QSpinBox::setValue);
    QObject::connect(spinBox, &QSpinBox::valueChanged, horizontal, &SliderEditWidget::setValue);
    QObject::connect(horizontal, &SliderEditWidget::valueChanged, label, [label](int value) {
        label->setText(QStringLiteral("Level: %1").arg(value));
    });
    label->setText(QStringLiteral("Level: %1").arg(horizontal->value()));

    // The readout shows the unit; the value is handed on when the user lets go of the thumb, or
    // commits a typed value, not at every move.
    auto* gain = new SliderEditWidget(Qt::Horizontal);
    gain->setRange(-60, 12);
    gain->setSuffix(QStringLiteral(" dB"));
    gain->setDisplayWidth(54);
    gain->setTracking(false);
    gain->setAccessibleName(QStringLiteral("Gain"));
    auto* gainLabel = new QLabel(QStringLiteral("Gain: %1 dB").arg(gain->value()));
    QObject::connect(gain, &SliderEditWidget::valueChanged, gainLabel, [gainLabel](int value) {
        gainLabel->setText(QStringLiteral("Gain: %1 dB").arg(value));
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* column = new QVBoxLayout;
    column->addWidget(horizontal);
    column->addWidget(spinBox);
    column->addWidget(label);
    column->addWidget(gain);
    column->addWidget(gainLabel);
    column->addStretch();
    auto* row = new QHBoxLayout;
    row->addLayout(column);
    row->addWidget(vertical);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(row);
    layout->addWidget(buttons);

    if (check) {
        QTimer::singleShot(0, &dialog, [&] {
            horizontal->setValue(42);
            spinBox->setValue(-7);
            // A drag of the gain's thumb: the label waits for the release.
            gain->setSliderDown(true);
            gain->setSliderPosition(-30);
            const bool waited = gainLabel->text() == QStringLiteral("Gain: 0 dB");
            gain->setSliderDown(false);
            const bool followed = vertical->value() == -7 && horizontal->value() == -7 &&
                                  label->text() == QStringLiteral("Level: -7") && waited &&
                                  gainLabel->text() == QStringLiteral("Gain: -30 dB");
            std::printf("%s\n", followed ? "the widgets follow each other"
                                         : "the widgets do not follow each other");
            dialog.done(followed ? 0 : 1);
        });
    }
    dialog.show();
    return dialog.exec();
}
