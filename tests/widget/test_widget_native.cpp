// SPDX-License-Identifier: MIT
// Both widgets in the native appearance, against the stock widgets the style draws: the drawn
// handle, spin buttons and readout are a QSlider's and a QSpinBox's of the same state and size,
// under Fusion and Windows, light and dark; the widget lines up with a QSpinBox in a row; a press
// on a drawn part acts where it was drawn, as the stock widget's part acts; a style sheet, a new
// style and a new palette reach the parts.

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <SliderEdit/DoubleSliderEditWidget.h>
#include <SliderEdit/SliderEditWidget.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "../style/NativeTestSupport.h"
#include "WidgetTestSupport.h"
#include "style/NativeLook.h"

namespace {

template <class T> constexpr bool kReal = std::is_same_v<T, DoubleSliderEditWidget>;

QPalette DarkPalette() {
    QPalette Dark(QColor(0x35, 0x35, 0x35));
    Dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    Dark.setColor(QPalette::Text, Qt::white);
    Dark.setColor(QPalette::WindowText, Qt::white);
    Dark.setColor(QPalette::ButtonText, Qt::white);
    Dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    return Dark;
}

void SendMouse(QWidget& Widget, QEvent::Type Type, QPoint At,
               Qt::MouseButton Button = Qt::LeftButton) {
    QMouseEvent Event(Type, At, Widget.mapToGlobal(At), Button,
                      Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Button),
                      Qt::NoModifier);
    QApplication::sendEvent(&Widget, &Event);
}

// The pointer over a stock widget at At, as Qt tells a widget under it.
void Hover(QWidget& Widget, QPoint At) {
    Widget.setAttribute(Qt::WA_UnderMouse);
    QHoverEvent Event(QEvent::HoverMove, At, Widget.mapToGlobal(At), At);
    QApplication::sendEvent(&Widget, &Event);
}

QImage Grab(QWidget& Widget) {
    return Widget.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The stock spin box of the widget's kind, with its range, value and alignment.
template <class T> std::unique_ptr<QAbstractSpinBox> StockSpinBox(const T& Edit) {
    std::unique_ptr<QAbstractSpinBox> Box;
    if constexpr (kReal<T>) {
        auto Real = std::make_unique<QDoubleSpinBox>();
        Real->setDecimals(Edit.decimals());
        Real->setRange(Edit.minimum(), Edit.maximum());
        Real->setValue(Edit.value());
        Box = std::move(Real);
    } else {
        auto Whole = std::make_unique<QSpinBox>();
        Whole->setRange(Edit.minimum(), Edit.maximum());
        Whole->setValue(Edit.value());
        Box = std::move(Whole);
    }
    Box->setAlignment(Edit.alignment() | Qt::AlignVCenter);
    Box->setPalette(Edit.palette());
    Box->setEnabled(Edit.isEnabled());
    return Box;
}

// The native look's state of a widget at its defaults but for its range, value, orientation and
// enabled state, as a program's widget shows: its rectangles are the widget's parts'.
template <class T> TNativeState LookOf(const T& Edit) {
    TNativeState Look;
    Look.Size = Edit.size();
    Look.Orientation = Edit.orientation();
    Look.Enabled = Edit.isEnabled();
    Look.Text = Edit.text();
    const QString Ends[] = {QString::number(qRound(double(Edit.minimum()))),
                            QString::number(qRound(double(Edit.maximum())))};
    const QFontMetrics Metrics(Edit.font());
    Look.WidestText = Metrics.horizontalAdvance(Ends[0]) >= Metrics.horizontalAdvance(Ends[1])
                          ? Ends[0]
                          : Ends[1];
    Look.TextAlignment = Edit.alignment() | Qt::AlignVCenter;
    Look.Fraction = (Edit.value() - Edit.minimum()) / double(Edit.maximum() - Edit.minimum());
    Look.ResetCaption = QString::number(qRound(double(Edit.resetValue())));
    Look.Font = Edit.font();
    Look.Palette = Edit.palette();
    Look.Style = Edit.style();
    Look.Widget = &Edit;
    return Look;
}

// A horizontal widget of 201 x 36 (or a vertical one of 60 x 160) of range 0..100 at 42, drawn
// by the style.
template <class T> std::unique_ptr<T> NativeEditor(Qt::Orientation Orientation) {
    auto Edit = std::make_unique<T>(Orientation);
    if constexpr (kReal<T>)
        Edit->setDecimals(0);
    Edit->setRange(0, 100);
    Edit->setValue(42);
    Edit->setAppearance(T::NativeAppearance);
    Edit->resize(Orientation == Qt::Horizontal ? QSize(201, 36) : QSize(60, 160));
    return Edit;
}

struct TLook {
    const char* Style;
    bool Dark;
};

class NativeWidget : public testing::TestWithParam<TLook> {
protected:
    void SetUp() override {
        WarningsSeen().clear();
        SavedStyle = QApplication::style()->name();
        SavedPalette = QApplication::palette();
        QApplication::setStyle(QStyleFactory::create(GetParam().Style));
        QApplication::setPalette(GetParam().Dark ? DarkPalette()
                                                 : QApplication::style()->standardPalette());
    }
    void TearDown() override {
        QApplication::setStyle(QStyleFactory::create(SavedStyle));
        QApplication::setPalette(SavedPalette);
        EXPECT_EQ(WarningsSeen(), std::vector<std::string>{});
    }

    template <class T> void PartsAreTheStockWidgets();
    template <class T> void NoClassicColourAppears();

    QString SavedStyle;
    QPalette SavedPalette;
};

template <class T> void NativeWidget::PartsAreTheStockWidgets() {
    enum TTouch { Untouched, AtMaximum, HoldIncrease, HoldHandle, Disabled };
    struct Case {
        const char* Name;
        Qt::Orientation Orientation;
        TTouch Touch;
    };
    const Case Cases[] = {
        {"horizontal", Qt::Horizontal, Untouched},
        {"vertical", Qt::Vertical, Untouched},
        {"at the maximum, its up button disabled", Qt::Horizontal, AtMaximum},
        {"the up button held", Qt::Horizontal, HoldIncrease},
        {"the handle held", Qt::Vertical, HoldHandle},
        {"disabled", Qt::Horizontal, Disabled},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        auto Edit = NativeEditor<T>(C.Orientation);
        Edit->setEnabled(C.Touch != Disabled);
        if (C.Touch == AtMaximum)
            Edit->setValue(100);
        const TNativeLayout Layout = LayoutNative(LookOf(*Edit));
        auto Box = StockSpinBox(*Edit);
        Box->resize(Layout.SpinBox.size());
        QSlider Ruler(C.Orientation);
        Ruler.setRange(0, kNativeRange);
        Ruler.setTickPosition(QSlider::TicksBothSides);
        Ruler.setPalette(Edit->palette());
        Ruler.setEnabled(Edit->isEnabled());
        Ruler.resize(Layout.Slider.size());

        const QPoint Up = Layout.Increase.center();
        const QPoint Handle = Layout.Handle.center();
        if (C.Touch == HoldIncrease) {
            QTest::mousePress(Edit.get(), Qt::LeftButton, {}, Up);
            Hover(*Box, Up - Layout.SpinBox.topLeft());
            SendMouse(*Box, QEvent::MouseButtonPress, Up - Layout.SpinBox.topLeft());
            // A spin box may select its text on a step; the widget shows no selection.
            Box->template findChild<QLineEdit*>()->deselect();
            ASSERT_EQ(Edit->value(), 43);
        } else if (C.Touch == HoldHandle) {
            QTest::mousePress(Edit.get(), Qt::LeftButton, {}, Handle);
            Hover(Ruler, Handle - Layout.Slider.topLeft());
            SendMouse(Ruler, QEvent::MouseButtonPress, Handle - Layout.Slider.topLeft());
            ASSERT_TRUE(Edit->isSliderDown());
        }
        Ruler.setSliderPosition(
            static_cast<int>(std::lround(Edit->value() / 100.0 * kNativeRange)));
        const QImage Mine = Grab(*Edit);
        const QImage Spin = Render(*Box);
        const QImage Slider = Render(Ruler);
        const auto In = [](const QRect& Part, const QRect& Whole) {
            return Part.translated(-Whole.topLeft());
        };
        EXPECT_EQ(
            Difference(Mine.copy(Layout.Handle), Slider.copy(In(Layout.Handle, Layout.Slider))), "")
            << "handle";
        for (const QRect& Part : {Layout.Increase, Layout.Decrease, Layout.Readout})
            EXPECT_EQ(Difference(Mine.copy(Part), Spin.copy(In(Part, Layout.SpinBox))), "")
                << "spin box part at " << Part.x() << "," << Part.y();
        if (C.Touch == HoldIncrease) {
            QTest::mouseRelease(Edit.get(), Qt::LeftButton, {}, Up);
            SendMouse(*Box, QEvent::MouseButtonRelease, Up - Layout.SpinBox.topLeft());
        } else if (C.Touch == HoldHandle) {
            QTest::mouseRelease(Edit.get(), Qt::LeftButton, {}, Handle);
            SendMouse(Ruler, QEvent::MouseButtonRelease, Handle - Layout.Slider.topLeft());
        }
    }
}

TEST_P(NativeWidget, TheDrawnHandleSpinButtonsAndReadoutAreTheStockWidgets) {
    PartsAreTheStockWidgets<SliderEditWidget>();
    PartsAreTheStockWidgets<DoubleSliderEditWidget>();
}

template <class T> void NativeWidget::NoClassicColourAppears() {
    for (const Qt::Orientation Orientation : {Qt::Horizontal, Qt::Vertical}) {
        auto Edit = NativeEditor<T>(Orientation);
        const QImage Mine = Grab(*Edit);
        for (int Y = 0; Y < Mine.height(); ++Y)
            for (int X = 0; X < Mine.width(); ++X) {
                const QColor Pixel = Mine.pixelColor(X, Y);
                ASSERT_NE(Pixel, Edit->displayTextColor()) << "the readout's digits at " << X;
                ASSERT_NE(Pixel, Edit->sliderMarkColor()) << "the thumb's mark at " << X;
            }
        // The readout's field is the palette's Base, not the classic black.
        const TNativeLayout Layout = LayoutNative(LookOf(*Edit));
        EXPECT_NE(Edit->displayBackgroundColor(), Edit->palette().color(QPalette::Base));
        EXPECT_EQ(Mine.pixelColor(Layout.Readout.topLeft() + QPoint(1, 1)),
                  Edit->palette().color(QPalette::Base));
    }
}

TEST_P(NativeWidget, NoColourOfTheClassicLookAppears) {
    NoClassicColourAppears<SliderEditWidget>();
    NoClassicColourAppears<DoubleSliderEditWidget>();
}

// The widget's hint is the style's: in a row its spin box stands where a QSpinBox does.
TEST_P(NativeWidget, InARowTheWidgetLinesUpWithAQSpinBox) {
    QWidget Row;
    auto* Lay = new QHBoxLayout(&Row);
    auto* Box = new QSpinBox;
    Box->setRange(0, 100);
    auto* Edit = new SliderEditWidget(Qt::Horizontal);
    Edit->setRange(0, 100);
    Edit->setAppearance(SliderEditWidget::NativeAppearance);
    Lay->addWidget(Box);
    Lay->addWidget(Edit);
    Row.resize(Row.sizeHint());
    Lay->activate();
    EXPECT_EQ(Edit->height(), Edit->sizeHint().height());
    EXPECT_GE(Edit->sizeHint().height(), Box->sizeHint().height());
    const QRect SpinBox = LayoutNative(LookOf(*Edit)).SpinBox.translated(Edit->pos());
    EXPECT_EQ(SpinBox.top(), Box->geometry().top());
    EXPECT_EQ(SpinBox.height(), Box->height());
    // A wider text widens the hint, as it widens a QSpinBox's.
    for (const auto& Widen : std::vector<std::function<void()>>{
             [&] { Edit->setSuffix(QStringLiteral(" dB")); }, [&] { Edit->setRange(-100000, 100); },
             [&] {
                 Edit->setFont(QFont(Edit->font().family(), 20));
             }}) {
        const int Before = Edit->sizeHint().width();
        Widen();
        EXPECT_GT(Edit->sizeHint().width(), Before);
    }
    // The classic look keeps its own hint.
    Edit->setFont(QFont());
    Edit->setSuffix(QString());
    Edit->setRange(0, 100);
    Edit->setAppearance(SliderEditWidget::ClassicAppearance);
    EXPECT_EQ(Edit->sizeHint(), QSize(140, 36));
}

INSTANTIATE_TEST_SUITE_P(Styles, NativeWidget,
                         testing::Values(TLook{"Fusion", false}, TLook{"Fusion", true},
                                         TLook{"Windows", false}, TLook{"Windows", true}),
                         [](const testing::TestParamInfo<TLook>& Info) {
                             return std::string(Info.param.Style) +
                                    (Info.param.Dark ? "Dark" : "Light");
                         });

// --- What a press does ----------------------------------------------------------------------

// A move with the left button held, as the window system reports it.
void MoveHeld(QWidget& Target, QPoint Pos) {
    QMouseEvent Move(QEvent::MouseMove, Pos, Target.mapToGlobal(Pos), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&Target, &Move);
}

// The widgets in a shown window under Fusion, as the user meets them.
template <class T> class NativeInput : public testing::Test {
protected:
    void SetUp() override {
        WarningsSeen().clear();
        SavedStyle = QApplication::style()->name();
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        Window.resize(260, 200);
        Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    }
    void TearDown() override {
        QApplication::setStyle(QStyleFactory::create(SavedStyle));
        EXPECT_EQ(WarningsSeen(), std::vector<std::string>{});
    }

    // A native widget of range 0..1000 at 300 in the window.
    T* Editor(Qt::Orientation Orientation) {
        auto* Edit = new T(Orientation, &Window);
        if constexpr (kReal<T>)
            Edit->setDecimals(0);
        Edit->setRange(0, 1000);
        Edit->setValue(300);
        Edit->setPageStep(100);
        Edit->setAppearance(T::NativeAppearance);
        Edit->setGeometry(Orientation == Qt::Horizontal ? QRect(0, 0, 240, 36)
                                                        : QRect(0, 0, 60, 190));
        Edit->show();
        return Edit;
    }

    // A stock slider of the widget's range, value and ruler's size.
    std::unique_ptr<QSlider> Stock(T& Edit, const TNativeLayout& Layout) {
        auto Slider = std::make_unique<QSlider>(Edit.orientation(), &Window);
        Slider->setRange(0, 1000);
        Slider->setValue(qRound(double(Edit.value())));
        Slider->setPageStep(100);
        Slider->setTickPosition(QSlider::TicksBothSides);
        Slider->setGeometry(QRect(QPoint(0, 100), Layout.Slider.size()));
        Slider->show();
        return Slider;
    }

    QWidget Window;
    QString SavedStyle;
};

using Editors = testing::Types<SliderEditWidget, DoubleSliderEditWidget>;
TYPED_TEST_SUITE(NativeInput, Editors);

// A press on the drawn handle grabs it where it is; a drag moves the value as a QSlider's, from
// values whose handles fall between two pixels.
TYPED_TEST(NativeInput, TheDrawnHandleDragsAsAQSliderOfItsSizeDoes) {
    for (const Qt::Orientation Orientation : {Qt::Horizontal, Qt::Vertical})
        for (const int Start : {300, 333, 517, 871}) {
            SCOPED_TRACE(std::string(Orientation == Qt::Horizontal ? "horizontal " : "vertical ") +
                         std::to_string(Start));
            TypeParam* Edit = this->Editor(Orientation);
            Edit->setValue(Start);
            const TNativeLayout Layout = LayoutNative(LookOf(*Edit));
            auto Slider = this->Stock(*Edit, Layout);
            std::vector<std::string> Signals;
            QObject::connect(Edit, &TypeParam::sliderPressed,
                             [&] { Signals.push_back("pressed"); });
            QObject::connect(Edit, &TypeParam::sliderMoved, [&] { Signals.push_back("moved"); });
            QObject::connect(Edit, &TypeParam::valueChanged, [&] { Signals.push_back("changed"); });
            QObject::connect(Edit, &TypeParam::sliderReleased,
                             [&] { Signals.push_back("released"); });

            const QPoint Mine = Layout.Handle.center();
            const QPoint Theirs = Mine - Layout.Slider.topLeft();
            const QPoint Along = Orientation == Qt::Horizontal ? QPoint(-30, 0) : QPoint(0, 30);
            QTest::mousePress(Edit, Qt::LeftButton, {}, Mine);
            QTest::mousePress(Slider.get(), Qt::LeftButton, {}, Theirs);
            EXPECT_TRUE(Edit->isSliderDown());
            EXPECT_EQ(Edit->value(), Start) << "the press moved the value";
            MoveHeld(*Edit, Mine + Along);
            MoveHeld(*Slider, Theirs + Along);
            EXPECT_EQ(Edit->value(), Slider->value());
            EXPECT_LT(Edit->value(), Start);
            QTest::mouseRelease(Edit, Qt::LeftButton, {}, Mine + Along);
            QTest::mouseRelease(Slider.get(), Qt::LeftButton, {}, Theirs + Along);
            EXPECT_FALSE(Edit->isSliderDown());
            ASSERT_GE(Signals.size(), 4u);
            EXPECT_EQ(Signals.front(), "pressed");
            EXPECT_EQ(Signals[1], "moved");
            EXPECT_EQ(Signals.back(), "released");
            delete Edit;
        }
}

// The editor's own drag holds on the drawn handle: Shift moves it at a tenth of the pointer's
// speed with no jump, Ctrl snaps it to the page step, and Escape takes it back and lets it go.
TYPED_TEST(NativeInput, ShiftCtrlAndEscapeActOnTheDrawnHandleAsOnTheClassicRuler) {
    TypeParam* Edit = this->Editor(Qt::Horizontal);
    Edit->setFocus(Qt::OtherFocusReason);
    const QPoint Handle = LayoutNative(LookOf(*Edit)).Handle.center();
    const auto Move = [&](int X, Qt::KeyboardModifiers Modifiers) {
        QMouseEvent Event(QEvent::MouseMove, Handle + QPoint(X, 0),
                          Edit->mapToGlobal(Handle + QPoint(X, 0)), Qt::NoButton, Qt::LeftButton,
                          Modifiers);
        QApplication::sendEvent(Edit, &Event);
    };
    QTest::mousePress(Edit, Qt::LeftButton, {}, Handle);
    Move(-10, {});
    const double Coarse = 300 - Edit->value();
    ASSERT_GT(Coarse, 30);
    Move(-10, Qt::ShiftModifier);
    EXPECT_EQ(Edit->value(), 300 - Coarse) << "Shift pressed moved the thumb";
    Move(-30, Qt::ShiftModifier);
    EXPECT_NEAR(Edit->value(), 300 - Coarse - 2 * Coarse / 10, 2);
    Move(-25, Qt::ControlModifier);
    EXPECT_EQ(static_cast<int>(Edit->value()) % 100, 0) << Edit->value();
    QTest::keyClick(Edit, Qt::Key_Escape);
    EXPECT_FALSE(Edit->isSliderDown());
    EXPECT_EQ(Edit->value(), 300);
    // The rest of the press moves nothing.
    Move(-120, {});
    QTest::mouseRelease(Edit, Qt::LeftButton, {}, Handle + QPoint(-120, 0));
    EXPECT_EQ(Edit->value(), 300);
}

// Beside the handle a press pages toward the pointer, as QSlider does under the style.
TYPED_TEST(NativeInput, APressOnTheGroovePagesAsAQSliderDoes) {
    TypeParam* Edit = this->Editor(Qt::Horizontal);
    const TNativeLayout Layout = LayoutNative(LookOf(*Edit));
    auto Slider = this->Stock(*Edit, Layout);
    for (const int Beyond : {-10, 10}) {
        const QPoint Mine =
            QPoint(Beyond < 0 ? Layout.Handle.left() + Beyond : Layout.Handle.right() + Beyond,
                   Layout.Handle.center().y());
        const QPoint Theirs = Mine - Layout.Slider.topLeft();
        QTest::mouseClick(Edit, Qt::LeftButton, {}, Mine);
        QTest::mouseClick(Slider.get(), Qt::LeftButton, {}, Theirs);
        EXPECT_EQ(Edit->value(), Slider->value()) << Beyond;
        EXPECT_NE(Edit->value(), 300);
        Edit->setValue(300);
        Slider->setValue(300);
    }
}

// Each drawn button acts where it is drawn: up and down a step, the reset button to its value.
TYPED_TEST(NativeInput, TheDrawnSpinButtonsAndResetButtonAct) {
    for (const Qt::Orientation Orientation : {Qt::Horizontal, Qt::Vertical}) {
        TypeParam* Edit = this->Editor(Orientation);
        Edit->setResetValue(500);
        const TNativeLayout Layout = LayoutNative(LookOf(*Edit));
        QTest::mouseClick(Edit, Qt::LeftButton, {}, Layout.Increase.center());
        EXPECT_EQ(Edit->value(), 301);
        QTest::mouseClick(Edit, Qt::LeftButton, {}, Layout.Decrease.center());
        QTest::mouseClick(Edit, Qt::LeftButton, {}, Layout.Decrease.center());
        EXPECT_EQ(Edit->value(), 299);
        QTest::mouseClick(Edit, Qt::LeftButton, {}, Layout.Reset.center());
        EXPECT_EQ(Edit->value(), 500);
        // A press that leaves the reset button before it ends does nothing, as a tool button's.
        Edit->setValue(7);
        QTest::mousePress(Edit, Qt::LeftButton, {}, Layout.Reset.center());
        MoveHeld(*Edit, Layout.Readout.center());
        QTest::mouseRelease(Edit, Qt::LeftButton, {}, Layout.Readout.center());
        EXPECT_EQ(Edit->value(), 7);
        delete Edit;
    }
}

// A double click on the drawn readout types into a field over it.
TYPED_TEST(NativeInput, ADoubleClickOnTheDrawnReadoutTypesInItsField) {
    TypeParam* Edit = this->Editor(Qt::Horizontal);
    const TNativeLayout Layout = LayoutNative(LookOf(*Edit));
    QTest::mouseDClick(Edit, Qt::LeftButton, {}, Layout.Readout.center());
    QLineEdit* Field = nullptr;
    for (QLineEdit* Each : Edit->template findChildren<QLineEdit*>())
        if (Each->isVisible())
            Field = Each;
    ASSERT_NE(Field, nullptr);
    EXPECT_EQ(Field->geometry(), Layout.Readout);
    EXPECT_EQ(Field->font(), Edit->font());
    QTest::keyClick(Field, Qt::Key_Escape);
    EXPECT_FALSE(Field->isVisible());
    EXPECT_EQ(Edit->value(), 300);
}

// Rules on QAbstractSlider's parts reach the drawn handle, whichever Qt class the widget is.
TYPED_TEST(NativeInput, AStyleSheetColoursTheDrawnHandle) {
    this->Window.setStyleSheet(QStringLiteral("QAbstractSlider::handle { background: red; }"));
    TypeParam* Edit = this->Editor(Qt::Horizontal);
    const TNativeLayout Layout = LayoutNative(LookOf(*Edit));
    EXPECT_EQ(Grab(*Edit).pixelColor(Layout.Handle.center()), QColor(Qt::red));
    this->Window.setStyleSheet(QString());
    EXPECT_NE(Grab(*Edit).pixelColor(Layout.Handle.center()), QColor(Qt::red));
}

// A new style and a new palette while the widget shows: its hint and its pixels are theirs.
TYPED_TEST(NativeInput, ANewStyleOrPaletteRepaintsAndResizes) {
    TypeParam* Edit = this->Editor(Qt::Horizontal);
    for (const char* Style : {"Windows", "Fusion"}) {
        SCOPED_TRACE(Style);
        QApplication::setStyle(QStyleFactory::create(Style));
        TNativeState Look = LookOf(*Edit);
        EXPECT_EQ(Edit->sizeHint(), SizeHintNative(Look));
        const TNativeLayout Layout = LayoutNative(Look);
        auto Box = StockSpinBox(*Edit);
        Box->resize(Layout.SpinBox.size());
        EXPECT_EQ(
            Difference(Grab(*Edit).copy(Layout.Increase),
                       Render(*Box).copy(Layout.Increase.translated(-Layout.SpinBox.topLeft()))),
            "");
    }
    const QPalette Saved = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    // Qt tells the widgets of it in a posted event.
    QCoreApplication::processEvents();
    const TNativeLayout Layout = LayoutNative(LookOf(*Edit));
    EXPECT_EQ(Grab(*Edit).pixelColor(Layout.Readout.topLeft() + QPoint(1, 1)),
              DarkPalette().color(QPalette::Base));
    QApplication::setPalette(Saved);
}

} // namespace
