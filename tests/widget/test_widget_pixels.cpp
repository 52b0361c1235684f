// SPDX-License-Identifier: MIT
// The widget shows the pixels the control paints with the same properties: one implementation,
// seen through the shared library and through the project's own canvas.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <SliderEdit/SliderEditWidget.h>

#include <functional>
#include <string>

#include "WidgetTestSupport.h"
#include "controls/KTValEdt.h"
#include "platform/components/Forms.h"

namespace {

// The readout's font as the widget takes it from its own: family, pixel size, bold.
void TakeWidgetFont(TSliderEdit& Control, const QWidget& Widget) {
    TFont Font;
    Font.Assign(Control.Font());
    Font.SetName(Widget.font().family().toStdString());
    Font.SetHeight(-QFontInfo(Widget.font()).pixelSize());
    Font.SetStyle({fsBold});
    Control.SetFont(&Font);
}

// What the control's window shows after a paint, every device pixel.
QImage Painted(TSliderEdit& Control) {
    Control.Perform(WM_PAINT, 0, 0);
    const TBitmap& Image = Control.WindowImage();
    return QImage(reinterpret_cast<const uchar*>(Image.ScanLine(0)), Image.DeviceWidth(),
                  Image.DeviceHeight(), static_cast<qsizetype>(Image.DeviceWidth()) * 4,
                  QImage::Format_RGB32)
        .copy();
}

// A picture drawn at Scale, as a screen of the given size and ratio shows it; at the same scale
// every pixel as it is.
QImage AtScale(QImage Picture, int Scale, QSize Size, qreal Ratio) {
    if (Ratio == Scale)
        return Picture;
    Picture.setDevicePixelRatio(Scale);
    QImage Shown(Size, QImage::Format_RGB32);
    Shown.setDevicePixelRatio(Ratio);
    QPainter Painter(&Shown);
    Painter.drawImage(0, 0, Picture);
    Painter.end();
    Shown.setDevicePixelRatio(1);
    return Shown;
}

// The first differing pixel, or an empty text.
std::string FirstDifference(const QImage& Got, const QImage& Want) {
    if (Got.size() != Want.size())
        return "sizes differ";
    for (int Y = 0; Y < Got.height(); ++Y)
        for (int X = 0; X < Got.width(); ++X)
            if (Got.pixel(X, Y) != Want.pixel(X, Y))
                return "(" + std::to_string(X) + ", " + std::to_string(Y) + ") is " +
                       QColor(Got.pixel(X, Y)).name().toStdString() + ", the control has " +
                       QColor(Want.pixel(X, Y)).name().toStdString();
    return {};
}

TEST(WidgetPixels, TheSamePropertiesGiveTheControlsPixels) {
    // This program's own copy of the platform, beside the library's, joins the application too.
    Application->InitializeHosted();
    struct Case {
        const char* What;
        QSize Size;
        std::function<void(SliderEditWidget&)> Widget;
        std::function<void(TSliderEdit&)> Control;
    };
    const Case Cases[] = {
        {"the defaults",
         {36, 140},
         [](SliderEditWidget&) {},
         [](TSliderEdit&) {
         }},
        {"horizontal, a value, no ticks",
         {140, 36},
         [](SliderEditWidget& W) {
             W.setOrientation(Qt::Horizontal);
             W.setValue(-77);
             W.setTickStyle(SliderEditWidget::NoTicks);
         },
         [](TSliderEdit& C) {
             C.SetRulerDirection(rdHorizontal);
             C.SetValue(-77);
             C.SetTickStyle(tsNone);
         }},
        {"a wide frame, ends only, a lowered bevel",
         {60, 200},
         [](SliderEditWidget& W) {
             W.setRange(0, 1000);
             W.setValue(1000);
             W.setTickStyle(SliderEditWidget::MinMaxTicks);
             W.setBevelStyle(SliderEditWidget::LoweredBevel);
             W.setBevelWidth(3);
             W.setBorderWidth(4);
             W.setSpinButtonHeight(14);
             W.setSliderWidth(20);
         },
         [](TSliderEdit& C) {
             C.SetMaxValue(1000);
             C.SetMinValue(0);
             C.SetValue(1000);
             C.SetTickStyle(tsMinMax);
             C.SetBevelStyle(bvLowered);
             C.SetBevelWidth(3);
             C.SetBorderWidth(4);
             C.SetSpinBtnHeight(14);
             C.SetSliderWidth(20);
         }},
        {"colours of the program's",
         {150, 40},
         [](SliderEditWidget& W) {
             W.setOrientation(Qt::Horizontal);
             W.setDisplayWidth(44);
             W.setBackgroundColor(QColor(0x10, 0x20, 0x30));
             W.setDisplayBackgroundColor(QColor(0xFF, 0xFF, 0xE0));
             W.setDisplayFrameColor(Qt::red);
             W.setDisplayTextColor(QColor(0x80, 0, 0x80));
             W.setRulerColor(QColor(0x40, 0x80, 0x40));
             W.setSliderBorderColor(QColor(0x90, 0x60, 0x30));
             W.setSliderTopColor(Qt::yellow);
             W.setSliderMarkColor(Qt::white);
             W.setTickColor(Qt::cyan);
             W.setValue(33);
         },
         [](TSliderEdit& C) {
             C.SetRulerDirection(rdHorizontal);
             C.SetDisplayWidth(44);
             TColors& K = *C.Colors();
             K.SetBackground(0x302010);
             K.SetNumBackground(0xE0FFFF);
             K.SetNumFrame(clRed);
             K.SetRuler(0x408040);
             K.SetSliderBorder(0x306090);
             K.SetSliderTop(clYellow);
             K.SetSliderMark(clWhite);
             K.SetTickMarks(clAqua);
             C.Font()->SetColor(0x800080);
             C.SetValue(33);
         }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        SliderEditWidget Widget;
        C.Widget(Widget);
        Widget.resize(C.Size);
        const QImage Shown = Widget.grab().toImage().convertToFormat(QImage::Format_RGB32);

        // At the screen's scale, which the suite also runs at 2 and at 1.5: a fractional scale
        // is rounded to the nearest whole one, and the picture drawn at it is then shown at the
        // screen's own.
        TSliderEdit Control(nullptr);
        Control.Perform(CM_SCALECHANGED, static_cast<WPARAM>(qRound(Widget.devicePixelRatioF())),
                        0);
        TakeWidgetFont(Control, Widget);
        // The widget's readout is as wide as its widest text, which its font decides.
        Control.SetDisplayWidth(Widget.displayWidth());
        C.Control(Control);
        Control.SetBounds(0, 0, C.Size.width(), C.Size.height());
        EXPECT_EQ(FirstDifference(Shown, AtScale(Painted(Control), Control.WindowImage().Scale(),
                                                 Shown.size(), Widget.devicePixelRatioF())),
                  "");
        // The widget's control let go of its pictures once they were shown; the next paint
        // makes them afresh.
        EXPECT_EQ(
            FirstDifference(Widget.grab().toImage().convertToFormat(QImage::Format_RGB32), Shown),
            "");
    }
    EXPECT_EQ(WarningsSeen(), std::vector<std::string>{});
}

} // namespace
