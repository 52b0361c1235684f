// SPDX-License-Identifier: MIT
// Typing and pointing on both widgets alike, through real key, mouse and wheel events: texts
// in the user's locale and simple arithmetic, a fine drag, a drag taken back, the wheel's
// policy inside a scroll area, touchpads, and the reset value.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <SliderEdit/DoubleSliderEditWidget.h>
#include <SliderEdit/SliderEditWidget.h>

#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "WidgetTestSupport.h"

// Qt hands on only the window system's wheel events to a parent; QCoreApplication lets this
// function, which it names its friend, send one as if the window system had.
bool qt_sendSpontaneousEvent(QObject* Receiver, QEvent* Event) {
    return QCoreApplication::sendSpontaneousEvent(Receiver, Event);
}

namespace {

template <class T> constexpr bool kReal = std::is_same_v<T, DoubleSliderEditWidget>;

// The field the user types into: the int widget's own line edit, the spin box's for the other.
template <class T> QLineEdit* FieldOf(T& Edit) {
    if constexpr (kReal<T>)
        return Edit.template findChild<QLineEdit*>();
    else
        return Edit.template findChild<QLineEdit*>(QStringLiteral("qt_slideredit_lineedit"));
}

// The field shows over the readout while the user types.
template <class T> bool TypingIn(T& Edit) {
    return FieldOf(Edit) != nullptr && FieldOf(Edit)->isVisible();
}

void Keys(const QString& Text) {
    for (const QChar C : Text) {
        QWidget* Target = QApplication::focusWidget();
        ASSERT_NE(Target, nullptr);
        QTest::keyClick(Target, C.toLatin1());
    }
}

void Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers = {}) {
    QWidget* Target = QApplication::focusWidget();
    ASSERT_NE(Target, nullptr);
    QTest::keyClick(Target, Key, Modifiers);
}

// A move of the pointer with the left button held (the button QTest last pressed) and the
// modifiers given, as the window system reports it.
void MoveHeld(QWidget* Target, QPoint Pos, Qt::KeyboardModifiers Modifiers = {}) {
    QMouseEvent Move(QEvent::MouseMove, Pos, Target->mapToGlobal(Pos), Qt::NoButton, Qt::LeftButton,
                     Modifiers);
    QApplication::sendEvent(Target, &Move);
}

// A turn of the wheel over the middle of Target, as from the window system: a turn Target
// leaves goes on to its parents.
bool Wheel(QWidget* Target, QPoint Angle, QPoint Pixels = {}) {
    const QPointF Pos(Target->width() / 2.0, Target->height() / 2.0);
    QWheelEvent Event(Pos, Target->mapToGlobal(Pos), Pixels, Angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    qt_sendSpontaneousEvent(Target, &Event);
    return Event.isAccepted();
}

QJsonArray TypedCases() {
    QFile File(QStringLiteral(SLIDEREDIT_TEST_DATA "/typed_cases.json"));
    EXPECT_TRUE(File.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(File.readAll())
        .object()
        .value(QStringLiteral("cases"))
        .toArray();
}

// A horizontal editor of 401 pixels in a shown window beside a line edit that may take the
// focus; no warning may be printed while a test runs.
template <class T> class Input : public ::testing::Test {
protected:
    void SetUp() override {
        WarningsSeen().clear();
        Window.resize(401, 80);
        Edit->setGeometry(0, 0, 401, 36);
        Elsewhere->move(0, 40);
        Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
        Window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    }
    void TearDown() override { EXPECT_EQ(WarningsSeen(), std::vector<std::string>{}); }

    // F2 opens the field with the value's text selected; the keys replace it.
    void TypeOver(const QString& Text) {
        Edit->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_F2);
        ASSERT_TRUE(TypingIn(*Edit));
        Keys(Text);
    }

    QPoint RulerAt(int X) const { return QPoint(X, 20); }

    QWidget Window;
    T* const Edit = new T(Qt::Horizontal, &Window);
    QLineEdit* const Elsewhere = new QLineEdit(&Window);
};

using Editors = ::testing::Types<SliderEditWidget, DoubleSliderEditWidget>;
TYPED_TEST_SUITE(Input, Editors);

TYPED_TEST(Input, TypedTextsCommitTheValuesOfTheSharedTable) {
    auto* Edit = this->Edit;
    Edit->setRange(-10000, 10000);
    if constexpr (kReal<TypeParam>)
        Edit->setDecimals(2);
    for (const QJsonValue& Item : TypedCases()) {
        const QJsonObject Case = Item.toObject();
        const QString Keys = Case.value("keys").toString().repeated(Case.value("repeat").toInt(1)) +
                             Case.value("tail").toString();
        SCOPED_TRACE(Case.value("locale").toString().toStdString() + " " + Keys.toStdString());
        Edit->setLocale(QLocale(Case.value("locale").toString()));
        Edit->setValue(7);
        this->TypeOver(Keys);
        QLineEdit* Field = FieldOf(*Edit);
        ASSERT_NE(Field, nullptr);
        const QString Typed = Field->text();
        if (Case.contains("field")) {
            EXPECT_EQ(Typed.toStdString(), Case.value("field").toString().toStdString());
        }
        if (Case.contains("fieldLength")) {
            EXPECT_EQ(Typed.size(), Case.value("fieldLength").toInt());
        }
        Press(Qt::Key_Return);
        if (Case.value("kept").toBool()) {
            // Kept for correcting, in the warning colour, until Escape brings back the value.
            EXPECT_TRUE(TypingIn(*Edit));
            EXPECT_EQ(Field->text(), Typed);
            EXPECT_NE(Field->palette().color(QPalette::Text), Edit->displayTextColor());
            Press(Qt::Key_Escape);
            EXPECT_FALSE(TypingIn(*Edit));
            EXPECT_EQ(Edit->value(), 7);
            continue;
        }
        EXPECT_FALSE(TypingIn(*Edit));
        const double Expected = !kReal<TypeParam> && Case.contains("whole")
                                    ? Case.value("whole").toDouble()
                                    : Case.value("value").toDouble();
        EXPECT_EQ(Edit->value(), Expected);
    }
}

TYPED_TEST(Input, ThePrefixAndTheSuffixMayBeTypedAlongOrLeftOut) {
    auto* Edit = this->Edit;
    Edit->setRange(0, 100);
    Edit->setPrefix(QStringLiteral("~"));
    Edit->setSuffix(QStringLiteral(" dB"));
    for (const char* Typed : {"12 dB", "~12", "~12 dB", "12", "6*2 dB"}) {
        SCOPED_TRACE(Typed);
        Edit->setValue(50);
        this->TypeOver(QString::fromLatin1(Typed));
        Press(Qt::Key_Return);
        EXPECT_FALSE(TypingIn(*Edit));
        EXPECT_EQ(Edit->value(), 12);
        EXPECT_EQ(Edit->text(),
                  kReal<TypeParam> ? QStringLiteral("~12.00 dB") : QStringLiteral("~12 dB"));
    }
}

// Leaving a text that is no value brings back the value from before, as Escape does; a text
// that becomes a value again loses its mark.
TYPED_TEST(Input, LeavingAMarkedTextBringsBackTheValueFromBefore) {
    auto* Edit = this->Edit;
    Edit->setValue(5);
    this->TypeOver(QStringLiteral("3*("));
    QLineEdit* Field = FieldOf(*Edit);
    const QColor Marked = Field->palette().color(QPalette::Text);
    EXPECT_NE(Marked, Edit->displayTextColor());
    Keys(QStringLiteral("2)"));
    EXPECT_EQ(Field->palette().color(QPalette::Text), Edit->displayTextColor());
    Keys(QStringLiteral("/"));
    EXPECT_EQ(Field->palette().color(QPalette::Text), Marked);
    this->Elsewhere->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(TypingIn(*Edit));
    EXPECT_EQ(Edit->value(), 5);
}

// Shift moves the thumb at a tenth of the pointer's speed from where it stands, with no jump
// as Shift comes and goes; Ctrl snaps the value to the page step.
TYPED_TEST(Input, ShiftDragsFinelyAndCtrlSnapsToThePageStep) {
    auto* Edit = this->Edit;
    Edit->setRange(0, 1000);
    Edit->setValue(500);
    QTest::mousePress(Edit, Qt::LeftButton, {}, this->RulerAt(100));
    const double Start = Edit->value();
    MoveHeld(Edit, this->RulerAt(200));
    const double Coarse = Edit->value() - Start;
    ASSERT_GT(Coarse, 200);
    MoveHeld(Edit, this->RulerAt(200), Qt::ShiftModifier);
    EXPECT_EQ(Edit->value(), Start + Coarse) << "Shift pressed moved the thumb";
    MoveHeld(Edit, this->RulerAt(300), Qt::ShiftModifier);
    const double Fine = Edit->value() - (Start + Coarse);
    EXPECT_NEAR(Fine, Coarse / 10, 3);
    const double BeforeRelease = Edit->value();
    MoveHeld(Edit, this->RulerAt(300));
    EXPECT_EQ(Edit->value(), BeforeRelease) << "Shift released moved the thumb";
    MoveHeld(Edit, this->RulerAt(250));
    EXPECT_NEAR(Edit->value(), BeforeRelease - Coarse / 2, 3);
    for (const int X : {251, 263, 277, 290}) {
        MoveHeld(Edit, this->RulerAt(X), Qt::ControlModifier);
        EXPECT_EQ(std::fmod(Edit->value(), 10), 0) << Edit->value();
    }
    QTest::mouseRelease(Edit, Qt::LeftButton, {}, this->RulerAt(290));
    EXPECT_FALSE(Edit->isSliderDown());
}

// Escape and a press of the right button take a drag back: the value from before, the drag
// released, and with tracking off no change of the value at all; the rest of the press moves
// nothing.
TYPED_TEST(Input, EscapeAndTheRightButtonTakeADragBack) {
    auto* Edit = this->Edit;
    Edit->setRange(0, 1000);
    // Escape during a drag is the drag's, not a shortcut's of the window.
    QShortcut Close(QKeySequence(Qt::Key_Escape), &this->Window);
    int Closed = 0;
    QObject::connect(&Close, &QShortcut::activated, [&] { ++Closed; });
    for (const bool Tracking : {true, false})
        for (const bool ByEscape : {true, false}) {
            SCOPED_TRACE(std::string(Tracking ? "tracking" : "not tracking") +
                         (ByEscape ? ", Escape" : ", right button"));
            Edit->setTracking(Tracking);
            Edit->setValue(123);
            QSignalSpy Changed(Edit, &TypeParam::valueChanged);
            QSignalSpy Released(Edit, &TypeParam::sliderReleased);
            QTest::mousePress(Edit, Qt::LeftButton, {}, this->RulerAt(100));
            MoveHeld(Edit, this->RulerAt(250));
            ASSERT_TRUE(Edit->isSliderDown());
            EXPECT_NE(Edit->sliderPosition(), 123);
            if (ByEscape)
                Press(Qt::Key_Escape);
            else
                QTest::mousePress(Edit, Qt::RightButton, {}, this->RulerAt(250));
            EXPECT_FALSE(Edit->isSliderDown());
            EXPECT_EQ(Edit->value(), 123);
            EXPECT_EQ(Edit->sliderPosition(), 123);
            EXPECT_EQ(Released.count(), 1);
            MoveHeld(Edit, this->RulerAt(300));
            if (!ByEscape)
                QTest::mouseRelease(Edit, Qt::RightButton, {}, this->RulerAt(300));
            QTest::mouseRelease(Edit, Qt::LeftButton, {}, this->RulerAt(300));
            EXPECT_EQ(Edit->value(), 123);
            EXPECT_EQ(Released.count(), 1);
            EXPECT_EQ(Closed, 0);
            if (Tracking) {
                ASSERT_GE(Changed.count(), 2); // there and back
                EXPECT_EQ(Changed.last().at(0).toDouble(), 123);
            } else {
                EXPECT_EQ(Changed.count(), 0);
            }
        }
}

// A page of editors in a real scroll area: the wheel over an editor steps it or scrolls the
// page as the policy says, never both.
TYPED_TEST(Input, TheWheelPolicyLeavesTheScrollAreaItsTurns) {
    QScrollArea Area;
    auto* Page = new QWidget;
    auto* Layout = new QVBoxLayout(Page);
    auto* Edit = new TypeParam(Qt::Horizontal);
    Edit->setRange(-100, 100);
    auto* Other = new QLineEdit;
    Layout->addWidget(Other);
    Layout->addWidget(Edit);
    Layout->addSpacing(2000);
    Area.setWidget(Page);
    Area.resize(300, 300);
    Area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Area));
    QScrollBar* Bar = Area.verticalScrollBar();
    struct TCase {
        typename TypeParam::WheelPolicy Policy;
        bool Focused;
        bool Steps;
    };
    const TCase Cases[] = {
        {TypeParam::WheelAlways, false, true},       {TypeParam::WheelAlways, true, true},
        {TypeParam::WheelWhenFocused, false, false}, {TypeParam::WheelWhenFocused, true, true},
        {TypeParam::WheelNever, false, false},       {TypeParam::WheelNever, true, false},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(std::to_string(C.Policy) + (C.Focused ? " focused" : " unfocused"));
        Edit->setWheelPolicy(C.Policy);
        Edit->setValue(0);
        Bar->setValue(0);
        (C.Focused ? static_cast<QWidget*>(Edit) : Other)->setFocus(Qt::TabFocusReason);
        Wheel(Edit, QPoint(0, -120));
        EXPECT_EQ(Edit->value(), C.Steps ? -1 : 0);
        EXPECT_EQ(Bar->value() > 0, !C.Steps);
        EXPECT_EQ(Edit->hasFocus(), C.Focused) << "the wheel moved the focus";
    }
}

// A high-resolution wheel or a touchpad steps once per 120 units, however they come: many
// small angles, or pixels alone (60 of them to a notch); a turn too small to step yet is the
// editor's still, and scrolls nothing around it.
TYPED_TEST(Input, TouchpadsStepOncePerNotchAndKeepTheirTurns) {
    auto* Edit = this->Edit;
    Edit->setRange(-100, 100);
    struct TCase {
        const char* What;
        QPoint Angle;
        QPoint Pixels;
        int Events;
        double Value;
    };
    const TCase Cases[] = {
        {"notches", {0, 120}, {}, 3, 3},
        {"eighths of a notch", {0, 15}, {}, 24, 3},
        {"a third less than a notch", {0, 80}, {}, 1, 0},
        {"pixels alone", {}, {0, 6}, 30, 3},
        {"pixels with their angle", {0, 12}, {0, 50}, 10, 1},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.What);
        Edit->setValue(0);
        // A turn the other way first starts the count afresh.
        Wheel(Edit, QPoint(0, -1), QPoint(0, -1));
        Edit->setValue(0);
        for (int I = 0; I < C.Events; ++I)
            EXPECT_TRUE(Wheel(Edit, C.Angle, C.Pixels));
        EXPECT_EQ(Edit->value(), C.Value);
    }
}

// The reset button and the 0 key go to the reset value, clamped into the range; the button
// shows it and says what it does in its tooltip and to assistive tools.
TYPED_TEST(Input, TheResetValueIsWhereTheButtonAndTheZeroKeyGo) {
    auto* Edit = this->Edit;
    Edit->setRange(-50, 50);
    Edit->setSuffix(QStringLiteral(" dB"));
    Edit->setResetValue(20);
    Edit->setValue(-7);
    Edit->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_0);
    EXPECT_EQ(Edit->value(), 20);
    Edit->setValue(-7);
    QTest::mouseClick(Edit, Qt::LeftButton, {}, QPoint(8, 7));
    EXPECT_EQ(Edit->value(), 20);
    Edit->setResetValue(80);
    Edit->setValue(-7);
    QTest::mouseClick(Edit, Qt::LeftButton, {}, QPoint(8, 7));
    EXPECT_EQ(Edit->value(), 50);

    const QString Says =
        kReal<TypeParam> ? QStringLiteral("Reset to 50.00 dB") : QStringLiteral("Reset to 50 dB");
    QHelpEvent Help(QEvent::ToolTip, QPoint(8, 7), Edit->mapToGlobal(QPoint(8, 7)));
    QApplication::sendEvent(Edit, &Help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), Says);
    QHelpEvent Elsewhere(QEvent::ToolTip, QPoint(200, 20), Edit->mapToGlobal(QPoint(200, 20)));
    QApplication::sendEvent(Edit, &Elsewhere);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    // A tooltip of the program's own wins.
    Edit->setToolTip(QStringLiteral("Gain"));
    QApplication::sendEvent(Edit, &Help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Gain"));
    QToolTip::hideText();
    // The offscreen platform cannot raise the tooltip's window, and says so.
    std::erase(WarningsSeen(), std::string("This plugin does not support raise()"));

    if constexpr (!kReal<TypeParam>) {
        QAccessibleInterface* Face = QAccessible::queryAccessibleInterface(Edit);
        ASSERT_NE(Face, nullptr);
        QAccessibleActionInterface* Actions = Face->actionInterface();
        ASSERT_NE(Actions, nullptr);
        ASSERT_TRUE(Actions->actionNames().contains(QStringLiteral("Reset")));
        EXPECT_EQ(Actions->localizedActionDescription(QStringLiteral("Reset")), Says);
        Edit->setValue(-7);
        Actions->doAction(QStringLiteral("Reset"));
        EXPECT_EQ(Edit->value(), 50);
    }
}

} // namespace

namespace {

// The pixels of one colour in a picture.
int Count(const QImage& Picture, QRgb Color) {
    int N = 0;
    for (int Y = 0; Y < Picture.height(); ++Y)
        for (int X = 0; X < Picture.width(); ++X)
            N += Picture.pixel(X, Y) == Color;
    return N;
}

// By default the readout is as wide as the widest text it shows, and the size hints follow; a
// width the program sets wins. No glyph is cut: the text's ink is all there, as in a readout far
// wider than it.
TYPED_TEST(Input, TheReadoutFitsItsWidestText) {
    struct TCase {
        const char* What;
        double Min, Max;
        const char *Prefix, *Suffix, *Special;
        double Value;
    };
    const TCase Cases[] = {
        {"a suffix", -60, 12, "", " dB", "", -6},
        {"a prefix", 0, 1000, "$ ", "", "", 632},
        {"a special text", 0, 9, "", "", "Automatic", 0},
        // The special text stands for the minimum, whose number is wider still.
        {"a short special text", -1000000, 5, "", "", "Off", -999999},
        {"a wide range", -1000000, 1000000, "", "", "", -999999},
    };
    const QRgb Ink = qRgb(0xFF, 0x00, 0xFF);
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.What);
        for (const Qt::Orientation Orientation : {Qt::Horizontal, Qt::Vertical}) {
            auto Make = [&] {
                auto* Edit = new TypeParam(Orientation, &this->Window);
                Edit->setRange(C.Min, C.Max);
                Edit->setPrefix(QString::fromLatin1(C.Prefix));
                Edit->setSuffix(QString::fromLatin1(C.Suffix));
                Edit->setSpecialValueText(QString::fromLatin1(C.Special));
                Edit->setValue(C.Value);
                Edit->setDisplayTextColor(QColor(Ink));
                return std::unique_ptr<TypeParam>(Edit);
            };
            const auto Fitted = Make();
            const QSize Hint = Fitted->sizeHint();
            Fitted->resize(Hint);
            const int Width = Fitted->displayWidth();
            EXPECT_GT(Width, 30);
            if (Orientation == Qt::Horizontal) {
                EXPECT_EQ(Hint, QSize(110 + Width, 36));
                EXPECT_EQ(Fitted->minimumSizeHint().height(), 36);
            } else {
                EXPECT_EQ(Hint, QSize(Width + 6, 140));
            }
            const auto Roomy = Make();
            Roomy->setDisplayWidth(300);
            Roomy->resize(Roomy->sizeHint());
            const int Shown = Count(Fitted->grab().toImage(), Ink);
            EXPECT_GT(Shown, 20);
            EXPECT_EQ(Shown, Count(Roomy->grab().toImage(), Ink));
        }
    }
    // A layout hears of a readout that widens: a vertical editor takes its hint's width.
    QWidget Row;
    auto* Layout = new QHBoxLayout(&Row);
    auto* Upright = new TypeParam(Qt::Vertical);
    Layout->addWidget(Upright);
    Row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Row));
    const int Before = Upright->width();
    Upright->setSuffix(QStringLiteral(" decibels"));
    QApplication::processEvents();
    EXPECT_GT(Upright->width(), Before);
    EXPECT_EQ(Upright->width(), Upright->sizeHint().width());

    // A width the program sets wins, and stays through later changes.
    auto* Edit = this->Edit;
    Edit->setDisplayWidth(30);
    Edit->setSuffix(QStringLiteral(" dB"));
    Edit->setRange(-60, 12);
    EXPECT_EQ(Edit->displayWidth(), 30);
    EXPECT_EQ(Edit->sizeHint(), QSize(140, 36));
}

// Typed text longer than the readout scrolls inside the field, which stays over the readout.
TYPED_TEST(Input, LongTypedTextScrollsInsideTheReadout) {
    auto* Edit = this->Edit;
    Edit->setRange(-1000, 1000);
    this->TypeOver(QStringLiteral("1"));
    QLineEdit* Field = FieldOf(*Edit);
    const QRect Placed = Field->geometry();
    EXPECT_LE(Placed.right(), Edit->width() - 1);
    EXPECT_GE(Placed.left(), Edit->width() - 3 - Edit->displayWidth());
    Keys(QStringLiteral("+2+3+4+5+6+7+8+9+10+11+12+13"));
    EXPECT_EQ(Field->geometry(), Placed);
    EXPECT_GT(Field->fontMetrics().horizontalAdvance(Field->text()), Placed.width());
    Press(Qt::Key_Return);
    EXPECT_EQ(Edit->value(), 91);
}

// A program's own test types into the widget as a user does: once typing starts, the keys sent
// to the widget reach its field.
TYPED_TEST(Input, KeyClicksToTheWidgetType) {
    auto* Edit = this->Edit;
    Edit->setRange(-100, 100);
    Edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(Edit, QStringLiteral("25"));
    QTest::keyClick(Edit, Qt::Key_Return);
    EXPECT_EQ(Edit->value(), 25);
    QTest::keyClicks(Edit, QStringLiteral("-3*4"));
    QTest::keyClick(Edit, Qt::Key_Enter);
    EXPECT_EQ(Edit->value(), -12);
}

} // namespace
