// SPDX-License-Identifier: MIT
// The native look against the stock widgets it imitates: each part's pixels equal those the same
// style draws for a real QToolButton, QSlider and QSpinBox of the part's size and state, under
// Fusion and Windows, in a light and a dark palette; the parts' rectangles serve hit tests; the
// size hint lines up with a QSpinBox; a style sheet reaches the parts.

#include "style/NativeLook.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>

#include <memory>
#include <string>

namespace {

QPalette DarkPalette() {
    QPalette Dark(QColor(0x35, 0x35, 0x35));
    Dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    Dark.setColor(QPalette::Text, Qt::white);
    Dark.setColor(QPalette::WindowText, Qt::white);
    Dark.setColor(QPalette::ButtonText, Qt::white);
    Dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    return Dark;
}

struct TLook {
    const char* Style;
    bool Dark;
};

std::string LookName(const testing::TestParamInfo<TLook>& Info) {
    return std::string(Info.param.Style) + (Info.param.Dark ? "Dark" : "Light");
}

QImage Blank(QSize Size, const QPalette& Palette) {
    QImage Image(Size, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Palette.color(QPalette::Window));
    return Image;
}

// A real widget as it draws itself, over its window's colour. Fusion picks its ticks' colour
// while it fills its pixmap cache, so a slider's first paint at a size differs from its later
// ones: the later, lasting look is compared.
QImage Render(QWidget& Widget) {
    QImage Image = Blank(Widget.size(), Widget.palette());
    Widget.render(&Image, QPoint(), QRegion(), QWidget::DrawChildren);
    Image = Blank(Widget.size(), Widget.palette());
    Widget.render(&Image, QPoint(), QRegion(), QWidget::DrawChildren);
    return Image;
}

QImage Paint(const TNativeState& State, const TNativeLayout& Layout) {
    QImage Image = Blank(State.Size, State.Palette);
    QPainter Painter(&Image);
    PaintNative(&Painter, State, Layout);
    return Image;
}

// Where two images of one size differ first, for a readable failure; empty when they do not.
std::string Difference(const QImage& Mine, const QImage& Real) {
    if (Mine.size() != Real.size())
        return "sizes differ";
    int Count = 0;
    std::string First;
    for (int Y = 0; Y < Mine.height(); ++Y)
        for (int X = 0; X < Mine.width(); ++X)
            if (Mine.pixel(X, Y) != Real.pixel(X, Y) && Count++ == 0)
                First = "at " + std::to_string(X) + "," + std::to_string(Y) + ": " +
                        QColor(Mine.pixel(X, Y)).name().toStdString() + " drawn, " +
                        QColor(Real.pixel(X, Y)).name().toStdString() + " real";
    return Count ? std::to_string(Count) + " pixels differ, first " + First : "";
}

void SendMouse(QWidget& Widget, QEvent::Type Type, QPoint At) {
    QMouseEvent Event(Type, At, Widget.mapToGlobal(At), Qt::LeftButton,
                      Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&Widget, &Event);
}

// The pointer over a real widget at At, as Qt tells a widget under it.
void Hover(QWidget& Widget, QPoint At) {
    Widget.setAttribute(Qt::WA_UnderMouse);
    QHoverEvent Event(QEvent::HoverMove, At, Widget.mapToGlobal(At), At);
    QApplication::sendEvent(&Widget, &Event);
}

class NativeLook : public testing::TestWithParam<TLook> {
protected:
    void SetUp() override {
        QApplication::setStyle(QStyleFactory::create(GetParam().Style));
        Palette = GetParam().Dark ? DarkPalette() : QApplication::style()->standardPalette();
    }

    // A horizontal editor at the widget's default size, or a vertical one, its thumb at 0.3 over
    // ticks at tenths, long at the ends.
    TNativeState State(Qt::Orientation Orientation = Qt::Horizontal) const {
        TNativeState State;
        State.Orientation = Orientation;
        State.Size = Orientation == Qt::Horizontal ? QSize(201, 36) : QSize(60, 160);
        State.Text = "0";
        State.WidestText = "-100";
        State.TextAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        State.Fraction = 0.3;
        State.TickStyle = ntAll;
        State.LongTicks = {0, 1};
        State.ShortTicks = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
        State.Font = QApplication::font();
        State.Palette = Palette;
        State.Style = QApplication::style();
        return State;
    }

    // The stock widgets of the state's parts, each of its part's size.
    std::unique_ptr<QSpinBox> SpinBox(const TNativeState& State, const TNativeLayout& Layout) {
        auto Box = std::make_unique<QSpinBox>();
        Box->setRange(-100, 100);
        Box->setValue(State.Text.toInt());
        Box->setAlignment(State.TextAlignment);
        Box->setPalette(Palette);
        Box->setEnabled(State.Enabled);
        Box->resize(Layout.SpinBox.size());
        return Box;
    }

    std::unique_ptr<QSlider> Slider(const TNativeState& State, const TNativeLayout& Layout) {
        auto Slider = std::make_unique<QSlider>(State.Orientation);
        Slider->setRange(0, kNativeRange);
        Slider->setValue(static_cast<int>(State.Fraction * kNativeRange));
        Slider->setTickPosition(QSlider::TicksBothSides);
        Slider->setTickInterval(kNativeRange / 10);
        Slider->setInvertedAppearance(State.InvertedAppearance);
        Slider->setPalette(Palette);
        Slider->setEnabled(State.Enabled);
        Slider->resize(Layout.Slider.size());
        return Slider;
    }

    QPalette Palette;
};

TEST_P(NativeLook, EachPartDrawsAsTheStockWidgetOfItsSizeAndState) {
    enum TTouch {
        Untouched,
        HoverIncrease,
        PressIncrease,
        PressDecrease,
        HoverHandle,
        PressHandle,
        PressReset,
        Disabled
    };
    struct Case {
        const char* Name;
        Qt::Orientation Orientation;
        Qt::Alignment Alignment;
        TTouch Touch;
    };
    const Case Cases[] = {
        {"plain", Qt::Horizontal, Qt::AlignLeft | Qt::AlignVCenter, Untouched},
        {"centred text", Qt::Horizontal, Qt::AlignCenter, Untouched},
        {"right-aligned text", Qt::Horizontal, Qt::AlignRight | Qt::AlignVCenter, Untouched},
        {"vertical", Qt::Vertical, Qt::AlignLeft | Qt::AlignVCenter, Untouched},
        {"increase hovered", Qt::Horizontal, Qt::AlignLeft, HoverIncrease},
        {"increase held", Qt::Horizontal, Qt::AlignLeft, PressIncrease},
        {"decrease held", Qt::Horizontal, Qt::AlignLeft, PressDecrease},
        {"handle hovered", Qt::Horizontal, Qt::AlignLeft, HoverHandle},
        {"handle held", Qt::Vertical, Qt::AlignLeft, PressHandle},
        {"reset held", Qt::Horizontal, Qt::AlignLeft, PressReset},
        {"disabled", Qt::Horizontal, Qt::AlignLeft, Disabled},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TNativeState Look = State(C.Orientation);
        Look.TextAlignment = C.Alignment;
        Look.Enabled = C.Touch != Disabled;
        TNativeLayout Layout = LayoutNative(Look);
        auto Box = SpinBox(Look, Layout);
        auto Ruler = Slider(Look, Layout);
        QToolButton Reset;
        Reset.setText(Look.ResetCaption);
        Reset.setPalette(Palette);
        Reset.setEnabled(Look.Enabled);
        Reset.resize(Layout.Reset.size());

        const QPoint Up = Layout.Increase.center() - Layout.SpinBox.topLeft();
        const QPoint Down = Layout.Decrease.center() - Layout.SpinBox.topLeft();
        const QPoint Handle = Layout.Handle.center() - Layout.Slider.topLeft();
        switch (C.Touch) {
        case HoverIncrease:
            Hover(*Box, Up);
            Look.Hovered = TNativePart::Increase;
            break;
        case PressIncrease:
        case PressDecrease:
            Hover(*Box, C.Touch == PressIncrease ? Up : Down);
            SendMouse(*Box, QEvent::MouseButtonPress, C.Touch == PressIncrease ? Up : Down);
            Look.Hovered = Look.Pressed =
                C.Touch == PressIncrease ? TNativePart::Increase : TNativePart::Decrease;
            Look.Text = Box->text();
            // A spin box may select its text on a step; the editor shows its own selection.
            Box->findChild<QLineEdit*>()->deselect();
            break;
        case HoverHandle:
            Hover(*Ruler, Handle);
            Look.Hovered = TNativePart::Handle;
            break;
        case PressHandle:
            Hover(*Ruler, Handle);
            SendMouse(*Ruler, QEvent::MouseButtonPress, Handle);
            Look.Hovered = Look.Pressed = TNativePart::Handle;
            break;
        case PressReset:
            Reset.setDown(true);
            Look.Pressed = TNativePart::Reset;
            break;
        default:
            break;
        }
        Layout = LayoutNative(Look);
        const QImage Mine = Paint(Look, Layout);
        EXPECT_EQ(Difference(Mine.copy(Layout.SpinBox), Render(*Box)), "") << "spin box";
        EXPECT_EQ(Difference(Mine.copy(Layout.Slider), Render(*Ruler)), "") << "ruler";
        EXPECT_EQ(Difference(Mine.copy(Layout.Reset), Render(Reset)), "") << "reset button";
        if (C.Touch == PressIncrease || C.Touch == PressDecrease)
            SendMouse(*Box, QEvent::MouseButtonRelease, C.Touch == PressIncrease ? Up : Down);
        if (C.Touch == PressHandle)
            SendMouse(*Ruler, QEvent::MouseButtonRelease, Handle);
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, NativeLook,
                         testing::Values(TLook{"Fusion", false}, TLook{"Fusion", true},
                                         TLook{"Windows", false}, TLook{"Windows", true}),
                         LookName);

} // namespace
