// SPDX-License-Identifier: MIT
// The native look against the stock widgets it imitates: each part's pixels equal those the same
// style draws for a real QToolButton, QSlider and QSpinBox of the part's size and state, under
// Fusion and Windows, in a light and a dark palette; the parts' rectangles serve hit tests; the
// size hint lines up with a QSpinBox; a style sheet reaches the parts.

#include "NativeTestSupport.h"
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

// The tests build a TNativeState, let LayoutNative turn it into part rectangles, and then paint,
// hit-test or measure with that pair. Before each test the fixture sets the application's style
// and picks the palette for one TLook; its SpinBox and Slider helpers build real widgets from the
// same state and rectangles, so both sides start from equal inputs. Where pixels under a touch are
// compared, the real widget gets synthetic events, while the native look is told the same through
// Hovered, Pressed and Text, and is laid out again before it is painted.
QPalette DarkPalette() {
    QPalette Dark(QColor(0x35, 0x35, 0x35));
    // Setting a role without a colour group sets it for all groups, so disabled text is white here
    // too.
    Dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    Dark.setColor(QPalette::Text, Qt::white);
    Dark.setColor(QPalette::WindowText, Qt::white);
    Dark.setColor(QPalette::ButtonText, Qt::white);
    Dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    return Dark;
}

// One style and palette to run the tests under. Style is both the key given to
// QStyleFactory::create and the start of the test's name.
struct TLook {
    const char* Style;
    bool Dark;
};

// GoogleTest accepts only letters, digits and underscores here and needs the names to be unique:
// "Fusion" with Dark set gives "FusionDark".
std::string LookName(const testing::TestParamInfo<TLook>& Info) {
    return std::string(Info.param.Style) + (Info.param.Dark ? "Dark" : "Light");
}

// At is in the widget's own coordinates. The buttons argument is what is still held after the
// event, so a release reports none.
void SendMouse(QWidget& Widget, QEvent::Type Type, QPoint At) {
    QMouseEvent Event(Type, At, Widget.mapToGlobal(At), Qt::LeftButton,
                      Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers at once, so the widget has already changed its state when this returns
    // and can be rendered straight away.
    QApplication::sendEvent(&Widget, &Event);
}

// The pointer over a real widget at At, as Qt tells a widget under it.
void Hover(QWidget& Widget, QPoint At) {
    // The real pointer is not there, and a style option takes its mouse-over state from this
    // attribute.
    Widget.setAttribute(Qt::WA_UnderMouse);
    // The attribute says only that the widget is under the pointer; the move event lets the widget
    // work out which of its parts is.
    QHoverEvent Event(QEvent::HoverMove, At, Widget.mapToGlobal(At), At);
    QApplication::sendEvent(&Widget, &Event);
}

// Helpers shared by the tests, which run once for each TLook. They rely on SetUp having chosen
// Palette and the style.
class NativeLook : public testing::TestWithParam<TLook> {
protected:
    void SetUp() override {
        // The application takes ownership of the created style, so it is not deleted here.
        QApplication::setStyle(QStyleFactory::create(GetParam().Style));
        // Must follow setStyle, since the light palette is the one the new style calls standard.
        Palette = GetParam().Dark ? DarkPalette() : QApplication::style()->standardPalette();
    }

    // A horizontal editor at the widget's default size, or a vertical one, its thumb at 0.3 over
    // ticks at tenths, long at the ends.
    TNativeState State(Qt::Orientation Orientation = Qt::Horizontal) const {
        TNativeState State;
        State.Orientation = Orientation;
        State.Size = Orientation == Qt::Horizontal ? QSize(201, 36) : QSize(60, 160);
        State.Text = "0";
        // The widest text in the range -100 to 100, which the real spin boxes are given, so both
        // sides reserve room for the same digits.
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
        // The range comes before the value: a new QSpinBox allows 0 to 99 and would clamp a
        // negative value.
        Box->setRange(-100, 100);
        Box->setValue(State.Text.toInt());
        Box->setAlignment(State.TextAlignment);
        Box->setPalette(Palette);
        Box->setEnabled(State.Enabled);
        // The widget takes the part's size, so that its rendering and the part's cut from the
        // painted look can be compared pixel by pixel.
        Box->resize(Layout.SpinBox.size());
        return Box;
    }

    std::unique_ptr<QSlider> Slider(const TNativeState& State, const TNativeLayout& Layout) {
        auto Slider = std::make_unique<QSlider>(State.Orientation);
        Slider->setRange(0, kNativeRange);
        Slider->setValue(static_cast<int>(State.Fraction * kNativeRange));
        Slider->setTickPosition(QSlider::TicksBothSides);
        // A tenth of the range puts the real ticks where the state from State() has its long and
        // short ones: 0, 0.1 and so on up to 1.
        Slider->setTickInterval(kNativeRange / 10);
        Slider->setInvertedAppearance(State.InvertedAppearance);
        Slider->setPalette(Palette);
        Slider->setEnabled(State.Enabled);
        Slider->resize(Layout.Slider.size());
        return Slider;
    }

    // Chosen in SetUp, then copied into the states and given to the real widgets, so both sides
    // draw with the same colours.
    QPalette Palette;
};

// A case touches one part at most, yet all three are compared, which also shows that a touch on
// one part leaves the others as untouched widgets draw them.
TEST_P(NativeLook, EachPartDrawsAsTheStockWidgetOfItsSizeAndState) {
    // What is done to the real widget. Untouched and Disabled send no event and fall to the
    // switch's default; Disabled acts through Enabled instead.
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
        // Enabled and the alignment are set before this point because the helpers below copy them
        // into the widgets. This first layout gives the widgets their sizes and the points to
        // touch.
        TNativeLayout Layout = LayoutNative(Look);
        auto Box = SpinBox(Look, Layout);
        auto Ruler = Slider(Look, Layout);
        QToolButton Reset;
        Reset.setText(Look.ResetCaption);
        Reset.setPalette(Palette);
        Reset.setEnabled(Look.Enabled);
        Reset.resize(Layout.Reset.size());

        // Layout rectangles are in the editor's coordinates, events in the widget's. With a spin
        // box at (150, 4), a button centred at (190, 10) is touched at (40, 6).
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
            // A pointer that presses a button is also over it, so the real box is hovered first
            // and the look gets both flags.
            Hover(*Box, C.Touch == PressIncrease ? Up : Down);
            SendMouse(*Box, QEvent::MouseButtonPress, C.Touch == PressIncrease ? Up : Down);
            Look.Hovered = Look.Pressed =
                C.Touch == PressIncrease ? TNativePart::Increase : TNativePart::Decrease;
            // The press steps the real box at once, from 0 to 1 or -1, so its text is read back
            // for the look to draw the same digits.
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
            // setDown shows the button held without any mouse event. The real button is therefore
            // not hovered, and Hovered stays unset.
            Reset.setDown(true);
            Look.Pressed = TNativePart::Reset;
            break;
        default:
            break;
        }
        // Laid out again because the touch may have changed the text and the flags. The real
        // widgets keep their sizes from the first layout, so a part whose size changed here would
        // be reported as a difference.
        Layout = LayoutNative(Look);
        const QImage Mine = Paint(Look, Layout);
        // The look is painted once as a whole and then cut, so anything one part draws over
        // another's rectangle shows up as well.
        EXPECT_EQ(Difference(Mine.copy(Layout.SpinBox), Render(*Box)), "") << "spin box";
        EXPECT_EQ(Difference(Mine.copy(Layout.Slider), Render(*Ruler)), "") << "ruler";
        EXPECT_EQ(Difference(Mine.copy(Layout.Reset), Render(Reset)), "") << "reset button";
        // The release waits until after the comparison, because the held state is what must be
        // rendered.
        if (C.Touch == PressIncrease || C.Touch == PressDecrease)
            SendMouse(*Box, QEvent::MouseButtonRelease, C.Touch == PressIncrease ? Up : Down);
        if (C.Touch == PressHandle)
            SendMouse(*Ruler, QEvent::MouseButtonRelease, Handle);
    }
}

// A widget that asks a layout for the native look's size hint, as the editor's widget will.
class THinted : public QWidget {
public:
    explicit THinted(QSize Hint) : FHint(Hint) {
        // The fixed height keeps the item at its hint, which the height check in the test relies
        // on; the width may grow with the row.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return FHint; }

private:
    QSize FHint;
};

TEST_P(NativeLook, AtItsSizeHintTheEditorsPartsAreTheStockWidgetsAndLineUpWithThemInARow) {
    // Ticks change the height a slider asks for, so the alignment is checked with and without
    // them.
    for (const int Ticks : {int(ntAll), int(ntNone)}) {
        SCOPED_TRACE(Ticks);
        TNativeState Look = State();
        Look.TickStyle = Ticks;
        QWidget Row;
        // The layout makes Row the parent of the widgets added to it, so they are deleted with Row
        // at the end of each pass.
        auto* Lay = new QHBoxLayout(&Row);
        auto* Box = new QSpinBox;
        Box->setRange(-100, 100);
        auto* Editor = new THinted(SizeHintNative(Look));
        auto* Ruler = new QSlider(Qt::Horizontal);
        Ruler->setTickPosition(Ticks == ntNone ? QSlider::NoTicks : QSlider::TicksBothSides);
        Lay->addWidget(Box);
        Lay->addWidget(Editor);
        Lay->addWidget(Ruler);
        Row.resize(Row.sizeHint());
        // Row is never shown, so the layout is made to place its items now; the sizes and
        // positions read below depend on it.
        Lay->activate();

        // The hint came from a state of another size; from here on the look uses the size the row
        // granted.
        Look.Size = Editor->size();
        ASSERT_EQ(Look.Size.height(), SizeHintNative(Look).height());
        const TNativeLayout Layout = LayoutNative(Look);
        EXPECT_EQ(Layout.SpinBox.size(), Box->sizeHint());
        // The expected size is what a real button with this caption asks for under the current
        // style.
        EXPECT_EQ(Layout.Reset.size(), [] {
            QToolButton Reset;
            Reset.setText("0");
            return Reset.sizeHint();
        }());
        EXPECT_EQ(Layout.Slider.height(), Ruler->sizeHint().height());
        // The readout's spin box sits where the QSpinBox beside it does, and so does the ruler's
        // groove where the QSlider's is.
        const QRect SpinBoxInRow = Layout.SpinBox.translated(Editor->pos());
        EXPECT_EQ(SpinBoxInRow.top(), Box->geometry().top());
        EXPECT_EQ(SpinBoxInRow.height(), Box->height());
        EXPECT_EQ(Layout.Slider.translated(Editor->pos()).top(), Ruler->geometry().top());
        EXPECT_LE(MinimumSizeHintNative(Look).width(), SizeHintNative(Look).width());
    }
}

TEST_P(NativeLook, PartsLieInTheClassicArrangementAndHitTestsUseTheStylesRectangles) {
    struct Case {
        Qt::Orientation Orientation;
        bool Mirrored, Inverted;
    };
    // Horizontally, mirroring and inversion each swap the minimum's side and cancel out together,
    // so all four pairs are listed. Vertically, mirroring moves the reset button sideways and
    // leaves the minimum's end alone.
    const Case Cases[] = {
        {Qt::Horizontal, false, false}, {Qt::Horizontal, true, false},
        {Qt::Horizontal, false, true},  {Qt::Horizontal, true, true},
        {Qt::Vertical, false, false},   {Qt::Vertical, true, false},
        {Qt::Vertical, false, true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(std::to_string(C.Orientation) + (C.Mirrored ? " mirrored" : "") +
                     (C.Inverted ? " inverted" : ""));
        TNativeState Look = State(C.Orientation);
        Look.Mirrored = C.Mirrored;
        Look.InvertedAppearance = C.Inverted;
        const TNativeLayout Layout = LayoutNative(Look);
        const bool Horizontal = C.Orientation == Qt::Horizontal;

        // Horizontally: reset, ruler, readout from the left (from the right when mirrored);
        // vertically: readout, ruler, reset from the top, the reset button at the left (right).
        if (Horizontal) {
            const bool LeftToRight = !C.Mirrored;
            // One check serves both directions: the comparison must hold unmirrored and must fail
            // when mirrored.
            EXPECT_EQ(Layout.Reset.right() < Layout.Slider.left(), LeftToRight);
            EXPECT_EQ(Layout.Slider.right() < Layout.SpinBox.left(), LeftToRight);
        } else {
            EXPECT_LT(Layout.SpinBox.bottom(), Layout.Slider.top());
            EXPECT_LT(Layout.Slider.bottom(), Layout.Reset.top());
            EXPECT_EQ(Layout.Reset.left() == 0, !C.Mirrored);
        }

        EXPECT_EQ(HitTestNative(Look, Layout, Layout.Handle.center()), TNativePart::Handle);
        EXPECT_EQ(HitTestNative(Look, Layout, Layout.Increase.center()), TNativePart::Increase);
        EXPECT_EQ(HitTestNative(Look, Layout, Layout.Decrease.center()), TNativePart::Decrease);
        EXPECT_EQ(HitTestNative(Look, Layout, Layout.Readout.center()), TNativePart::Readout);
        EXPECT_EQ(HitTestNative(Look, Layout, Layout.Reset.center()), TNativePart::Reset);
        EXPECT_EQ(HitTestNative(Look, Layout, QPoint(-1, -1)), TNativePart::None);

        // The groove beside the handle pages toward the end on its side: the minimum's end is
        // at the left (right when mirrored or inverted, left again when both) or at the bottom
        // (top when inverted).
        const QPoint Centre = Layout.Handle.center();
        // Three pixels past the handle's edge. With the thumb at 0.3 there is groove left on both
        // sides of it.
        const QPoint Before = Horizontal ? QPoint(Layout.Handle.left() - 3, Centre.y())
                                         : QPoint(Centre.x(), Layout.Handle.top() - 3);
        const QPoint After = Horizontal ? QPoint(Layout.Handle.right() + 3, Centre.y())
                                        : QPoint(Centre.x(), Layout.Handle.bottom() + 3);
        // Whether the minimum is at the left or top. Horizontally, neither flag gives true, one
        // flag gives false and both give true again; vertically only inversion puts it at the top.
        const bool MinimumFirst = Horizontal ? C.Mirrored == C.Inverted : C.Inverted;
        EXPECT_EQ(HitTestNative(Look, Layout, Before),
                  MinimumFirst ? TNativePart::PageTowardsMinimum : TNativePart::PageTowardsMaximum);
        EXPECT_EQ(HitTestNative(Look, Layout, After),
                  MinimumFirst ? TNativePart::PageTowardsMaximum : TNativePart::PageTowardsMinimum);

        // The fraction under the handle's centre is the handle's, to a pixel.
        const int Travel =
            (Horizontal ? Layout.Groove.width() : Layout.Groove.height()) - Layout.HandleLength;
        // The handle travels the groove's length less its own, so one pixel is worth 1 / Travel. A
        // groove of 100 with a handle of 10 leaves 90, a tolerance of about 0.011.
        EXPECT_NEAR(FractionAtNative(Look, Layout, Centre), Look.Fraction, 1.0 / Travel);
        const QPoint MinimumEnd =
            MinimumFirst ? Layout.Groove.topLeft() : Layout.Groove.bottomRight();
        // The groove's very end lies half a handle beyond the handle's first centre, so the result
        // has to be held at exactly 0 and not fall below it.
        EXPECT_EQ(FractionAtNative(Look, Layout, MinimumEnd), 0.0);

        // A new value moves the handle alone, where a new layout would put it.
        TNativeState Moved = Look;
        Moved.Fraction = 0.8;
        TNativeLayout Kept = Layout;
        PlaceHandleNative(Moved, Kept);
        EXPECT_EQ(Kept.Handle, LayoutNative(Moved).Handle);
        // Without this, the check above would also pass if neither function took any notice of the
        // fraction.
        EXPECT_NE(Kept.Handle, Layout.Handle);
    }
}

TEST_P(NativeLook, NoColourOfTheClassicLookAppears) {
    for (const Qt::Orientation Orientation : {Qt::Horizontal, Qt::Vertical}) {
        TNativeState Look = State(Orientation);
        // Focus and a held button bring in drawing that the plain state leaves out, so more of the
        // look is searched for the classic colours.
        Look.Focused = Look.FocusByKeyboard = true;
        Look.Pressed = Look.Hovered = TNativePart::Decrease;
        // Right alignment keeps the digit away from the readout's left edge, where the field's
        // colour is sampled below.
        Look.TextAlignment = Qt::AlignRight | Qt::AlignVCenter;
        const TNativeLayout Layout = LayoutNative(Look);
        const QImage Mine = Paint(Look, Layout);
        for (int Y = 0; Y < Mine.height(); ++Y)
            for (int X = 0; X < Mine.width(); ++X) {
                // The mask drops the alpha byte, so the pixel can be compared with a plain RGB
                // value.
                const QRgb Pixel = Mine.pixel(X, Y) & 0xffffff;
                ASSERT_NE(Pixel, 0x00ff00u) << "lime digits at " << X << "," << Y;
                ASSERT_NE(Pixel, 0x0000ffu) << "the thumb's blue mark at " << X << "," << Y;
            }
        // The readout's field is the palette's Base, not the classic black.
        const QPoint Field = Layout.Readout.topLeft() + QPoint(1, Layout.Readout.height() / 2);
        EXPECT_EQ(QColor(Mine.pixel(Field)), Palette.color(QPalette::Base));
    }
}

// A real slider spaces its ticks evenly, so whole images cannot be compared here. Single pixel
// columns are compared instead, each with a real tick of the same kind at another place.
TEST_P(NativeLook, TicksAtAnyFractionsAreTheStylesLongAndShortTicks) {
    TNativeState Look = State();
    // The handle rests at the minimum's end, away from the sampled columns, the first of which is
    // at 0.37.
    Look.Fraction = 0;
    Look.LongTicks = {0, 0.37};
    Look.ShortTicks = {0.5, 0.81};
    const TNativeLayout Layout = LayoutNative(Look);
    const QImage Mine = Paint(Look, Layout).copy(Layout.Slider);
    const QImage Real = [&] {
        auto Ruler = Slider(Look, Layout);
        // Replaces the helper's interval of a tenth: the real slider now has ticks at 0, 0.5 and
        // 1, two at the ends and one between.
        Ruler->setTickInterval(kNativeRange / 2);
        return Render(*Ruler);
    }();
    // A tick's column: across the ruler, off the handle's breadth.
    const int Span = Layout.Slider.width() - Layout.HandleLength;
    // Reads one column from top to bottom as a string of colours, so a tick of another length or
    // shade gives another string.
    const auto Column = [&](const QImage& Image, double Fraction) {
        // A tick marks the handle's centre, hence the half length added. With a ruler 100 wide and
        // a handle of 10, Span is 90 and fraction 1 falls at 90 + 5 = 95.
        const int X =
            QStyle::sliderPositionFromValue(0, kNativeRange, int(Fraction * kNativeRange), Span) +
            Layout.HandleLength / 2;
        std::string Pixels;
        // The images hold the ruler alone, so the handle's rectangle is moved into the ruler's
        // coordinates before its rows are skipped.
        const QRect Handle = Layout.Handle.translated(-Layout.Slider.topLeft());
        for (int Y = 0; Y < Image.height(); ++Y)
            if (Y < Handle.top() || Y > Handle.bottom())
                Pixels += QColor(Image.pixel(X, Y)).name().toStdString();
        return Pixels;
    };
    // The long ticks as the style's tick at its end, the short ones as its tick between.
    EXPECT_EQ(Column(Mine, 0.37), Column(Real, 1.0));
    EXPECT_EQ(Column(Mine, 0.81), Column(Real, 0.5));
    EXPECT_EQ(Column(Mine, 0.5), Column(Real, 0.5));
    // There is no tick at 0.6, so this shows that the comparison can tell a tick from bare ruler.
    EXPECT_NE(Column(Mine, 0.6), Column(Real, 0.5));
}

// Two styles in two palettes make four runs of each test. Both styles are built into Qt Widgets.
INSTANTIATE_TEST_SUITE_P(Styles, NativeLook,
                         testing::Values(TLook{"Fusion", false}, TLook{"Fusion", true},
                                         TLook{"Windows", false}, TLook{"Windows", true}),
                         LookName);

} // namespace
