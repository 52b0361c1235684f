// SPDX-License-Identifier: MIT
// The widget as code that holds a QAbstractSlider meets it: Qt's slider contract, with the same
// signals in the same order as QSlider, driven by real Qt events.

#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QMouseEvent>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>

#include <SliderEdit/SliderEditWidget.h>

#include <memory>
#include <string>
#include <vector>

#include "WidgetTestSupport.h"

namespace {

using Log = std::vector<std::string>;

// Every signal of the slider, written down in the order it comes.
void Record(QAbstractSlider* Slider, Log& Out) {
    // The connections below copy this lambda, but it holds Out by reference, so the log must
    // outlive the slider or its connections.
    auto Note = [&Out](std::string What) {
        Out.push_back(std::move(What));
    };
    QObject::connect(Slider, &QAbstractSlider::valueChanged,
                     [=](int V) { Note("value " + std::to_string(V)); });
    QObject::connect(Slider, &QAbstractSlider::sliderPressed, [=] { Note("pressed"); });
    QObject::connect(Slider, &QAbstractSlider::sliderMoved,
                     [=](int V) { Note("moved " + std::to_string(V)); });
    QObject::connect(Slider, &QAbstractSlider::sliderReleased, [=] { Note("released"); });
    QObject::connect(Slider, &QAbstractSlider::rangeChanged, [=](int Min, int Max) {
        Note("range " + std::to_string(Min) + " " + std::to_string(Max));
    });
    QObject::connect(Slider, &QAbstractSlider::actionTriggered,
                     [=](int A) { Note("action " + std::to_string(A)); });
}

// Writes an action just as Record logs it, so expected and recorded entries compare as plain text.
// The enum converts to its number: SliderSingleStepAdd gives "action 1" and SliderMove "action 7".
std::string Action(QAbstractSlider::SliderAction A) {
    return "action " + std::to_string(A);
}

// Gives each test a parent window and one signal log. Add puts a recorded slider in the window,
// and Mouse, Drag and Wheel send it events synchronously, so the log can be read right after a
// call. Sliders added in the same test share the log, so a test that compares one slider's signals
// clears it first or deletes the earlier slider.
class Slider : public ::testing::Test {
protected:
    // Clears the warnings left by earlier tests, so that TearDown judges this test's own.
    void SetUp() override {
        WarningsSeen().clear();
        Window = std::make_unique<QWidget>();
        Window->resize(400, 300);
    }
    // The window goes first, taking its remaining child sliders with it, so a warning raised while
    // they are destroyed still counts. It also ends the connections that write to Signals before
    // that member is destroyed.
    void TearDown() override {
        Window.reset();
        EXPECT_EQ(WarningsSeen(), std::vector<std::string>{});
    }

    // A shown, focused slider-edit, held as a QAbstractSlider only.
    QAbstractSlider* Add(Qt::Orientation Orientation, QSize Size = {}) {
        // The window owns the slider. A test that adds one per case deletes it itself, which also
        // removes it from the window's children.
        auto* S = new SliderEditWidget(Orientation, Window.get());
        // The classic readout's width, which the positions of the cases are measured for.
        S->setDisplayWidth(30);
        // A default QSize is invalid, so leaving out the size means the widget's own size hint.
        S->resize(Size.isValid() ? Size : S->sizeHint());
        Window->show();
        S->show();
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns a pointer.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        S->setFocus();
        // Recording starts last, so signals raised while the slider is set up and shown stay out
        // of the log.
        Record(S, Signals);
        return S;
    }

    // Held is the button state after the event: it contains the left button at the press and
    // during moves, and nothing at the release.
    static void Mouse(QWidget* W, QEvent::Type Type, QPoint At, Qt::MouseButtons Held) {
        QMouseEvent E(Type, At, W->mapToGlobal(At), Qt::LeftButton, Held, Qt::NoModifier);
        QApplication::sendEvent(W, &E);
    }
    // A press at From, moves to each of To with the button held, and the release at the last.
    static void Drag(QWidget* W, QPoint From, const std::vector<QPoint>& To) {
        Mouse(W, QEvent::MouseButtonPress, From, Qt::LeftButton);
        for (QPoint P : To)
            Mouse(W, QEvent::MouseMove, P, Qt::LeftButton);
        // With no moves the release falls where the press was, which keeps To.back() from being
        // called on an empty vector.
        Mouse(W, QEvent::MouseButtonRelease, To.empty() ? From : To.back(), Qt::NoButton);
    }
    // Delta is the vertical angle in eighths of a degree, so 120 is one notch of 15 degrees. The
    // event is placed at the widget's middle.
    static void Wheel(QWidget* W, int Delta, Qt::KeyboardModifiers Modifiers = {}) {
        const QPointF Pos(W->width() / 2.0, W->height() / 2.0);
        QWheelEvent E(Pos, W->mapToGlobal(Pos), QPoint(), QPoint(0, Delta), Qt::NoButton, Modifiers,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(W, &E);
    }

    std::unique_ptr<QWidget> Window;
    // What the recorded sliders have emitted, oldest first. Tests compare the whole log, so an
    // extra, missing or misplaced signal fails them.
    Log Signals;
};

TEST_F(Slider, RangeValueAndStepsKeepQAbstractSlidersContract) {
    QAbstractSlider* S = Add(Qt::Vertical);
    EXPECT_EQ(S->minimum(), -128);
    EXPECT_EQ(S->maximum(), 127);
    EXPECT_EQ(S->singleStep(), 1);
    EXPECT_EQ(S->pageStep(), 10);
    EXPECT_EQ(S->value(), 0);
    EXPECT_EQ(S->orientation(), Qt::Vertical);
    EXPECT_TRUE(S->hasTracking());

    // Setting the range and then the minimum to what they already are must emit nothing, not even
    // a rangeChanged.
    S->setRange(-128, 127);
    S->setMinimum(-128);
    EXPECT_EQ(Signals, Log{}) << "an unchanged range is no change";

    // 100 lies outside the next range, so setRange(-10, 10) must pull the value to 10, reporting
    // the range before the value.
    S->setValue(100);
    S->setRange(-10, 10);
    // The range was -10 to 10, so this makes it -20 to -20 and the value 10 becomes -20. The
    // setSliderPosition call that follows finds the position already there and adds nothing to the
    // log.
    S->setMaximum(-20); // a maximum below the minimum moves the minimum with it
    S->setSliderPosition(-20);
    EXPECT_EQ(Signals,
              (Log{"value 100", "range -10 10", "value 10", "range -20 -20", "value -20"}));
    EXPECT_EQ(S->minimum(), -20);
    EXPECT_EQ(S->property("text").toString(), "-20");

    // The control's steps are the slider's.
    S->setRange(0, 1000);
    // The range change has moved the value from -20 to 0, so one Up gives 0 + 7 = 7 and one PageUp
    // 7 + 70 = 77. The log is cleared after the setup, leaving just the keys' signals.
    S->setSingleStep(7);
    S->setPageStep(70);
    Signals.clear();
    QTest::keyClick(S, Qt::Key_Up);
    QTest::keyClick(S, Qt::Key_PageUp);
    EXPECT_EQ(Signals, (Log{Action(QAbstractSlider::SliderSingleStepAdd), "value 7",
                            Action(QAbstractSlider::SliderPageStepAdd), "value 77"}));
}

TEST_F(Slider, TriggerActionReportsTheActionBeforeTheValue) {
    QAbstractSlider* S = Add(Qt::Horizontal);
    using A = QAbstractSlider;
    const struct {
        A::SliderAction What;
        int Value;
    } Cases[] = {
        {A::SliderSingleStepAdd, 1}, {A::SliderSingleStepSub, -1}, {A::SliderPageStepAdd, 10},
        {A::SliderPageStepSub, -10}, {A::SliderToMinimum, -128},   {A::SliderToMaximum, 127},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.What);
        // Starting from 0 guarantees a value change, since no case expects 0. A trigger that left
        // the value alone would log the action without a value.
        S->setValue(0);
        Signals.clear();
        S->triggerAction(C.What);
        EXPECT_EQ(Signals, (Log{Action(C.What), "value " + std::to_string(C.Value)}));
        EXPECT_EQ(S->property("text").toString().toInt(), C.Value) << "the readout follows";
    }
}

// Each key gives the action QSlider gives for it, with the same flags; a QSlider beside it is
// the yardstick.
TEST_F(Slider, KeysActAsOnAQSliderPlainInvertedAndRightToLeft) {
    // Eight keys are tried in each of the eight combinations of orientation, inverted controls and
    // layout direction.
    const Qt::Key Keys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    for (Qt::Orientation Orientation : {Qt::Horizontal, Qt::Vertical}) {
        for (bool Inverted : {false, true}) {
            for (Qt::LayoutDirection Direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                QAbstractSlider* S = Add(Orientation);
                auto* Yardstick = new QSlider(Orientation, Window.get());
                // A QSlider starts with the range 0 to 99. Without the widget's range, the keys
                // that go below zero, and Home and End, would give different values.
                Yardstick->setRange(-128, 127);
                Yardstick->show();
                for (QAbstractSlider* Each : {S, static_cast<QAbstractSlider*>(Yardstick)}) {
                    Each->setInvertedControls(Inverted);
                    Each->setLayoutDirection(Direction);
                }
                // Must outlive the yardstick's connections, so the yardstick is deleted below
                // before this log leaves its scope.
                Log Expected;
                Record(Yardstick, Expected);
                for (Qt::Key Key : Keys) {
                    SCOPED_TRACE(testing::Message()
                                 << QKeySequence(Key).toString().toStdString() << " orientation "
                                 << Orientation << " inverted " << Inverted << " direction "
                                 << Direction);
                    // Both sliders start each key from 0, and the logs are cleared afterwards
                    // because this reset may itself emit a value.
                    S->setValue(0);
                    Yardstick->setValue(0);
                    Signals.clear();
                    Expected.clear();
                    QTest::keyClick(S, Key);
                    QTest::keyClick(Yardstick, Key);
                    // Compares action numbers, values and their order, so reaching the right value
                    // through another action still fails.
                    EXPECT_EQ(Signals, Expected);
                }
                delete S;
                delete Yardstick;
                // The fixture's log outlives the deleted slider and is emptied for the next
                // combination.
                Signals.clear();
            }
        }
    }
}

TEST_F(Slider, ModifiersTakeThePageAndTheLargeStepAndZeroIsAMove) {
    QAbstractSlider* S = Add(Qt::Horizontal);
    // With inverted controls Up and Right lower the value and Down raises it, so the cases expect
    // -10, 100 and -100 from a start at 0.
    S->setInvertedControls(true);
    using A = QAbstractSlider;
    // Control moves by 100, which is neither the single step nor the page step, so it is reported
    // as SliderMove. Shift uses the page step of 10 and keeps a page action.
    const struct {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        Log Expected;
    } Cases[] = {
        {Qt::Key_Up, Qt::ShiftModifier, {Action(A::SliderPageStepSub), "value -10"}},
        {Qt::Key_Down, Qt::ControlModifier, {Action(A::SliderMove), "value 100"}},
        {Qt::Key_Right, Qt::ControlModifier, {Action(A::SliderMove), "value -100"}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(QKeySequence(C.Key | C.Modifiers).toString().toStdString());
        S->setValue(0);
        Signals.clear();
        QTest::keyClick(S, C.Key, C.Modifiers);
        EXPECT_EQ(Signals, C.Expected);
    }
    // The "0" key goes to zero, or to the nearest end of a range without it.
    S->setRange(10, 20);
    // Both 15 and 0 matter here: 0 lies below the range 10 to 20, so the key must land on 10, and
    // starting at 15 makes that a change that is reported.
    S->setValue(15);
    Signals.clear();
    QTest::keyClick(S, Qt::Key_0);
    EXPECT_EQ(Signals, (Log{Action(A::SliderMove), "value 10"}));
}

TEST_F(Slider, TheWheelStepsOneSingleStepANotchReversedByInvertedControls) {
    QAbstractSlider* S = Add(Qt::Vertical);
    using A = QAbstractSlider;
    // The value runs 0 + 1 = 1, then with Shift 1 + 10 = 11, and after the controls are inverted
    // 11 - 1 = 10.
    Wheel(S, 120);
    Wheel(S, 120, Qt::ShiftModifier);
    S->setInvertedControls(true);
    Wheel(S, 120);
    EXPECT_EQ(Signals, (Log{Action(A::SliderSingleStepAdd), "value 1", Action(A::SliderPageStepAdd),
                            "value 11", Action(A::SliderSingleStepSub), "value 10"}));
}

TEST_F(Slider, TheButtonsAreActions) {
    QAbstractSlider* S = Add(Qt::Vertical); // 36 x 140
    using A = QAbstractSlider;
    // Starting at 5 lets each click change the value: 5 to 6, back to 5, then to 0. From 0 the
    // last click would have no value change to report.
    S->setValue(5);
    Signals.clear();
    QTest::mouseClick(S, Qt::LeftButton, {}, QPoint(8, 22));  // the upper spin button
    QTest::mouseClick(S, Qt::LeftButton, {}, QPoint(26, 22)); // the lower one
    QTest::mouseClick(S, Qt::LeftButton, {}, QPoint(8, 131)); // "0"
    EXPECT_EQ(Signals,
              (Log{Action(A::SliderSingleStepAdd), "value 6", Action(A::SliderSingleStepSub),
                   "value 5", Action(A::SliderMove), "value 0"}));
}

// A horizontal 201 x 36 widget: the pointer at x 28 sets the minimum and at x 159 the maximum.
TEST_F(Slider, ADragReportsAsQSlidersDoesWithTrackingOnAndOff) {
    QAbstractSlider* S = Add(Qt::Horizontal, QSize(201, 36));
    const std::vector<QPoint> Moves = {QPoint(120, 18), QPoint(140, 18)};

    // The press at x 100 already moves the thumb there, so one press and two moves give three
    // "moved" entries.
    Drag(S, QPoint(100, 18), Moves);
    ASSERT_GE(Signals.size(), 4u);
    const int First = S->value();
    Log Moved;
    for (const std::string& Note : Signals)
        if (Note.rfind("moved ", 0) == 0)
            Moved.push_back(Note);
    ASSERT_EQ(Moved.size(), 3u) << "a move at the press and one for each move";
    Log Expected = {"pressed"};
    // Builds the expected log from the recorded positions, so the test fixes the order of signals
    // and not the exact values. Dropping the six characters of "moved " leaves the number, which
    // must come back as the value.
    for (const std::string& M : Moved) {
        const std::string V = M.substr(6);
        Expected.insert(Expected.end(), {M, Action(QAbstractSlider::SliderMove), "value " + V});
    }
    Expected.push_back("released");
    EXPECT_EQ(Signals, Expected);
    EXPECT_EQ(Moved.back(), "moved " + std::to_string(First));
    EXPECT_FALSE(S->isSliderDown());

    // Tracking off: the thumb and the readout follow the pointer, the value waits.
    S->setTracking(false);
    // setValue changes the value at once even with tracking off; only changes of the slider
    // position wait.
    S->setValue(0);
    Signals.clear();
    Mouse(S, QEvent::MouseButtonPress, QPoint(60, 18), Qt::LeftButton);
    Mouse(S, QEvent::MouseMove, QPoint(80, 18), Qt::LeftButton);
    EXPECT_TRUE(S->isSliderDown());
    EXPECT_EQ(S->value(), 0);
    // x 80 is left of 93.5, the middle between the track ends at 28 and 159, so the position must
    // be below 0 while the value is still 0.
    const int Position = S->sliderPosition();
    EXPECT_LT(Position, 0);
    EXPECT_EQ(S->property("text").toString(), QString::number(Position));
    Mouse(S, QEvent::MouseButtonRelease, QPoint(80, 18), Qt::NoButton);
    ASSERT_GE(Signals.size(), 4u);
    EXPECT_EQ(Signals.front(), "pressed");
    // The release is reported first, and then the waiting position is committed through a
    // SliderMove action, so the value comes last.
    EXPECT_EQ(Log(Signals.end() - 3, Signals.end()),
              (Log{"released", Action(QAbstractSlider::SliderMove),
                   "value " + std::to_string(Position)}));
    // Between "pressed" and the last three entries there may be nothing but moves; an action or a
    // value there would mean the drag had changed the value early.
    for (auto It = Signals.begin() + 1; It != Signals.end() - 3; ++It)
        EXPECT_EQ(It->rfind("moved ", 0), 0u) << *It;
}

TEST_F(Slider, SetSliderPositionFollowsTrackingAndDown) {
    for (bool Tracking : {true, false}) {
        for (bool Down : {false, true}) {
            SCOPED_TRACE(testing::Message() << "tracking " << Tracking << " down " << Down);
            QAbstractSlider* S = Add(Qt::Vertical);
            S->setTracking(Tracking);
            S->setSliderDown(Down);
            Signals.clear();
            S->setSliderPosition(20);
            // Being held down adds the "moved" signal, and tracking decides whether the value
            // follows at once. With tracking off and the slider up, the log stays empty although
            // the position is already 20.
            Log Expected;
            if (Down)
                Expected.push_back("moved 20");
            if (Tracking)
                Expected.insert(Expected.end(), {Action(QAbstractSlider::SliderMove), "value 20"});
            EXPECT_EQ(Signals, Expected);
            EXPECT_EQ(S->value(), Tracking ? 20 : 0);
            EXPECT_EQ(S->property("text").toString(), "20") << "the readout shows the position";
            Signals.clear();
            // Letting go commits a position that differs from the value, even if the slider was
            // never down. With tracking off this gives the action and the value here, after
            // "released" if it was down; with tracking on nothing is left to commit.
            S->setSliderDown(false);
            Expected.clear();
            if (Down)
                Expected.push_back("released");
            if (!Tracking)
                Expected.insert(Expected.end(), {Action(QAbstractSlider::SliderMove), "value 20"});
            EXPECT_EQ(Signals, Expected);
            EXPECT_EQ(S->value(), 20);
            delete S;
        }
    }
}

// What the widget shows and what a screen reader reads never disagree with the slider, whoever
// changed the value, and each change is reported once.
TEST_F(Slider, OneValueWhoeverChangesIt) {
    QAbstractSlider* S = Add(Qt::Vertical);
    QAccessible::setActive(true);
    // Qt's accessibility cache owns the interface, so the test does not delete it.
    QAccessibleInterface* Iface = QAccessible::queryAccessibleInterface(S);
    ASSERT_NE(Iface, nullptr);
    QAccessibleValueInterface* Value = Iface->valueInterface();
    ASSERT_NE(Value, nullptr);
    // The cases run in order on one slider, each starting from the last result: 42 is clamped to
    // 10 by the new range, Down makes it 9, then come -3 and 4. Reordering them changes the
    // expected values.
    const struct {
        const char* What;
        std::function<void()> Change;
        int Expected;
    } Cases[] = {
        {"setValue", [&] { S->setValue(42); }, 42},
        {"setRange", [&] { S->setRange(-10, 10); }, 10},
        {"a key", [&] { QTest::keyClick(S, Qt::Key_Down); }, 9},
        {"a screen reader", [&] { Value->setCurrentValue(-3); }, -3},
        {"the property", [&] { S->setProperty("value", 4); }, 4},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.What);
        Signals.clear();
        C.Change();
        // Range and action entries are left out, because here the point is that each change gives
        // exactly one value signal.
        Log Values;
        for (const std::string& Note : Signals)
            if (Note.rfind("value ", 0) == 0)
                Values.push_back(Note);
        EXPECT_EQ(Values, Log{"value " + std::to_string(C.Expected)});
        EXPECT_EQ(S->value(), C.Expected);
        EXPECT_EQ(Value->currentValue().toInt(), C.Expected);
        EXPECT_EQ(S->property("text").toString(), QString::number(C.Expected));
    }
    // This switch is global to the program, so it is turned off again for the tests that follow.
    QAccessible::setActive(false);
}

// Inverted appearance puts the maximum at the ruler's left end; right to left does the same to
// a horizontal ruler, and both together cancel, as on QSlider. The vertical ruler's maximum is
// at its top unless inverted.
TEST_F(Slider, APressOnTheRulerFollowsInvertedAppearanceAndDirection) {
    // In a widget 201 wide, mirroring takes column x to 200 - x, so the right-to-left cases press
    // at 172, the mirror of 28. The last case shows that direction leaves a vertical ruler alone.
    const struct {
        Qt::Orientation Orientation;
        bool Inverted;
        Qt::LayoutDirection Direction;
        QPoint At;
        int Expected;
    } Cases[] = {
        {Qt::Horizontal, false, Qt::LeftToRight, QPoint(28, 18), -128},
        {Qt::Horizontal, true, Qt::LeftToRight, QPoint(28, 18), 127},
        {Qt::Horizontal, false, Qt::RightToLeft, QPoint(172, 18), -128},
        {Qt::Horizontal, true, Qt::RightToLeft, QPoint(172, 18), 127},
        {Qt::Vertical, false, Qt::LeftToRight, QPoint(18, 116), -128},
        {Qt::Vertical, true, Qt::LeftToRight, QPoint(18, 116), 127},
        {Qt::Vertical, false, Qt::RightToLeft, QPoint(18, 116), -128},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << "orientation " << C.Orientation << " inverted "
                                        << C.Inverted << " direction " << C.Direction);
        // The horizontal positions are measured for a width of 201; the vertical ones use the size
        // hint, where y 116 is the lower end of the ruler.
        QAbstractSlider* S =
            Add(C.Orientation, C.Orientation == Qt::Horizontal ? QSize(201, 36) : QSize());
        S->setInvertedAppearance(C.Inverted);
        S->setLayoutDirection(C.Direction);
        QTest::mouseClick(S, Qt::LeftButton, {}, C.At);
        EXPECT_EQ(S->value(), C.Expected);
        delete S;
    }
}

// Right to left, the picture is the left-to-right one mirrored, but for the texts, which read as
// before in their mirrored places.
TEST_F(Slider, RightToLeftMirrorsThePictureButNotTheTexts) {
    auto* Ltr = static_cast<SliderEditWidget*>(Add(Qt::Horizontal, QSize(201, 36)));
    auto* Rtl = static_cast<SliderEditWidget*>(Add(Qt::Horizontal, QSize(201, 36)));
    // A value away from the middle puts the thumb off centre, so a ruler that was not mirrored
    // would show as a difference.
    Ltr->setValue(-77);
    Rtl->setLayoutDirection(Qt::RightToLeft);
    Rtl->setValue(-77);
    const QImage A = Ltr->grab().toImage();
    const QImage B = Rtl->grab().toImage();
    ASSERT_EQ(A.size(), B.size());
    const QImage Mirrored = B.mirrored(true, false);
    // Saves both pictures for looking at when the variable is set; the checks are the same either
    // way.
    if (qEnvironmentVariableIsSet("SLIDER_SAVE")) {
        A.save("/tmp/ltr.png");
        B.save("/tmp/rtl.png");
    }
    // The ruler and the frame: everything between the "0" button (x < 18) and the display
    // (x >= 168).
    int Differ = 0;
    // Counts differing pixels instead of stopping at the first, so a failure tells how much of the
    // picture is wrong.
    for (int Y = 0; Y < A.height(); ++Y)
        for (int X = 18; X < 168; ++X)
            Differ += A.pixel(X, Y) != Mirrored.pixel(X, Y);
    EXPECT_EQ(Differ, 0);
    // The readout's inside, moved to the left but not turned.
    const QRect Readout(169, 4, 28, 10);
    // QRect::right() is the last column inside, here 169 + 28 - 1 = 196. In a picture 201 wide the
    // mirrored place starts at 201 - 196 - 1 = 4 and covers columns 4 to 31.
    const QRect Moved(A.width() - Readout.right() - 1, Readout.top(), Readout.width(),
                      Readout.height());
    EXPECT_EQ(A.copy(Readout), B.copy(Moved));
    // Guards the comparison above: a blank or symmetrical readout would match whether or not the
    // text had been turned.
    EXPECT_NE(A.copy(Readout), A.copy(Readout).mirrored(true, false)) << "the text shows";
}

} // namespace
