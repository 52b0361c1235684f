// SPDX-License-Identifier: MIT
// A dialog with two slider-edits, a spin box and a label that always show the same value, a
// gain in decibels with one decimal whose label changes only once a drag of its thumb ends
// (tracking off), and a frequency in hertz on a logarithmic ruler. The editors sit on a page
// that scrolls: their wheel steps them only once they have the focus, and otherwise scrolls the
// page, as on a settings page. A check box has the application's style draw them (their native
// appearance), as it draws the spin box among them; --native starts the program so.
//
// With --check the program moves the first editor, drags the gain and sets the frequency, checks
// that the others followed as they should, turns the native look on and exits with 0 when all
// went as it should (the project's tests run it so).

#include <SliderEdit/DoubleSliderEditWidget.h>
#include <SliderEdit/SliderEditWidget.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// A mouse event at the point of the widget, as the window system hands it over.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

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

    // A gain in tenths of a decibel, a QDoubleSpinBox: the readout shows the unit; the value is
    // handed on when the user lets go of the thumb, or commits a typed value, not at every move.
    auto* gain = new DoubleSliderEditWidget(Qt::Horizontal);
    gain->setRange(-60, 12);
    gain->setDecimals(1);
    gain->setSuffix(QStringLiteral(" dB"));
    gain->setTracking(false);
    gain->setAccessibleName(QStringLiteral("Gain"));
    const auto gainText = [](double value) {
        return QStringLiteral("Gain: %1 dB").arg(value, 0, 'f', 1);
    };
    auto* gainLabel = new QLabel(gainText(gain->value()));
    QObject::connect(gain, &QDoubleSpinBox::valueChanged, gainLabel,
                     [gainLabel, gainText](double value) { gainLabel->setText(gainText(value)); });

    // A frequency across the range of hearing: on a logarithmic ruler each octave takes the
    // same length, from 20 Hz to 20 kHz.
    auto* frequency = new DoubleSliderEditWidget(Qt::Horizontal);
    frequency->setRange(20, 20000);
    frequency->setDecimals(0);
    frequency->setScale(DoubleSliderEditWidget::LogarithmicScale);
    frequency->setValue(1000);
    frequency->setSuffix(QStringLiteral(" Hz"));
    frequency->setAccessibleName(QStringLiteral("Frequency"));
    auto* frequencyLabel = new QLabel(QStringLiteral("Frequency: %1 Hz").arg(frequency->value()));
    QObject::connect(frequency, &QDoubleSpinBox::valueChanged, frequencyLabel,
                     [frequencyLabel](double value) {
                         frequencyLabel->setText(QStringLiteral("Frequency: %1 Hz").arg(value));
                     });

    // The editors in their own classic look, or drawn by the application's style, as the spin box
    // beside them is: at the style's sizes, lined up with it.
    auto* native = new QCheckBox(QStringLiteral("Drawn by the style"));
    QObject::connect(native, &QCheckBox::toggled, [=](bool on) {
        for (SliderEditWidget* editor : {horizontal, vertical})
            editor->setAppearance(on ? SliderEditWidget::NativeAppearance
                                     : SliderEditWidget::ClassicAppearance);
        for (DoubleSliderEditWidget* editor : {gain, frequency})
            editor->setAppearance(on ? DoubleSliderEditWidget::NativeAppearance
                                     : DoubleSliderEditWidget::ClassicAppearance);
    });
    native->setChecked(app.arguments().contains(QStringLiteral("--native")));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* column = new QVBoxLayout;
    column->addWidget(horizontal);
    column->addWidget(spinBox);
    column->addWidget(label);
    column->addWidget(gain);
    column->addWidget(gainLabel);
    column->addWidget(frequency);
    column->addWidget(frequencyLabel);
    column->addWidget(native);
    column->addStretch();
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    row->addLayout(column);
    row->addWidget(vertical);
    for (SliderEditWidget* editor : {horizontal, vertical})
        editor->setWheelPolicy(SliderEditWidget::WheelWhenFocused);
    for (DoubleSliderEditWidget* editor : {gain, frequency})
        editor->setWheelPolicy(DoubleSliderEditWidget::WheelWhenFocused);
    auto* scrollArea = new QScrollArea;
    scrollArea->setWidget(page);
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(scrollArea);
    layout->addWidget(buttons);

    if (check) {
        QTimer::singleShot(0, &dialog, [&] {
            horizontal->setValue(42);
            spinBox->setValue(-7);
            // A drag along the gain's ruler, from a third of the widget: the label waits for the
            // release.
            const QPoint from(gain->width() / 3, gain->height() / 2);
            const QPoint to(from.x() + 10, from.y());
            sendMouse(gain, QEvent::MouseButtonPress, from, Qt::LeftButton);
            sendMouse(gain, QEvent::MouseMove, to, Qt::LeftButton);
            const bool waited = gain->isSliderDown() && gain->value() == 0 &&
                                gainLabel->text() == QStringLiteral("Gain: 0.0 dB");
            sendMouse(gain, QEvent::MouseButtonRelease, to, Qt::NoButton);
            const bool released = !gain->isSliderDown() && gain->value() < 0 &&
                                  gainLabel->text() == gainText(gain->value());
            // The frequency is kept in whole hertz, as its readout shows it.
            frequency->setValue(632.4);
            const bool rounded = frequency->value() == 632 &&
                                 frequency->text() == QStringLiteral("632 Hz") &&
                                 frequencyLabel->text() == QStringLiteral("Frequency: 632 Hz");
            // The style draws them all, and the value stays.
            native->setChecked(true);
            const bool drawn =
                horizontal->appearance() == SliderEditWidget::NativeAppearance &&
                vertical->appearance() == SliderEditWidget::NativeAppearance &&
                gain->appearance() == DoubleSliderEditWidget::NativeAppearance &&
                frequency->appearance() == DoubleSliderEditWidget::NativeAppearance &&
                horizontal->value() == -7;
            const bool followed = vertical->value() == -7 && horizontal->value() == -7 &&
                                  label->text() == QStringLiteral("Level: -7") && waited &&
                                  released && rounded && drawn;
            std::printf("%s\n", followed ? "the widgets follow each other"
                                         : "the widgets do not follow each other");
            dialog.done(followed ? 0 : 1);
        });
    }
    dialog.show();
    return dialog.exec();
}
