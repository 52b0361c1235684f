// SPDX-License-Identifier: MIT
// Windows as the toolkit's accessibility sees them, headless and without a bus: the objects an
// assistive tool reads (role, name, value and range, states, actions, the tree), the requests it
// makes, and the events the host hands to the toolkit for its bridge.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>

#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "controls/KTValEdt.h"
#include "platform/components/Forms.h"
#include "platform/host/private/HostAccessibility.h"
#include "platform/host/private/HostWindows.h"

namespace {

// ---------------------------------------------------------------------------------------------
// What the host posts

struct TPosted {
    // The parts of an event are copied out, because the event belongs to whoever posts it and need
    // not exist any more when a test looks at the record.
    QAccessible::Event Type;
    // Not owned, and meant for comparison only: the widget may be gone by the time the record is
    // read.
    QObject* Object;
    QVariant Value; // value changes only
};
// Global so that the plain function RecordEvent can reach it. The fixture empties it before each
// test, and a test empties it again when it wants the events of a single action.
std::vector<TPosted> GPosted;
// Called for every event while the host posts it, where the bridge would ask its questions.
void (*GWhilePosting)() = nullptr;

// The type is checked before the cast because only a ValueChanged event is a
// QAccessibleValueChangeEvent; for other types Value stays an invalid QVariant. The event is
// stored before the hook runs, so a hook already finds it in GPosted.
void RecordEvent(QAccessibleEvent* Event) {
    TPosted Posted{Event->type(), Event->object(), {}};
    if (Event->type() == QAccessible::ValueChanged)
        Posted.Value = static_cast<QAccessibleValueChangeEvent*>(Event)->value();
    GPosted.push_back(Posted);
    if (GWhilePosting != nullptr)
        GWhilePosting();
}

// The events of one kind, in order.
std::vector<TPosted> Posted(QAccessible::Event Type) {
    std::vector<TPosted> Result;
    for (const TPosted& P : GPosted)
        if (P.Type == Type)
            Result.push_back(P);
    return Result;
}

// Null until the control has a host window, so a test has to bring about HandleNeeded before it
// asks.
QWidget* WidgetOf(TWinControl& Control) {
    return Control.Host() != nullptr ? Control.Host()->Widget() : nullptr;
}

// Qt gives a null interface for a null widget, which is why tests check the result first. The
// interface is cached and owned by Qt and must not be deleted.
QAccessibleInterface* AccessibleOf(TWinControl& Control) {
    return QAccessible::queryAccessibleInterface(WidgetOf(Control));
}

// A windowed control with a value, described as a control of the layers above describes
// itself; it records the values tools ask for and counts how often it is asked about itself.
class TGauge : public TCustomControl {
public:
    explicit TGauge(TComponent* AOwner) : TCustomControl(AOwner) { SetBounds(10, 10, 80, 20); }

    // The inherited description is taken first and then partly overwritten, so what is not set
    // here, such as the name derived from the hint, stays as the base class gave it.
    void GetAccessibleInfo(TAccessibleInfo& Info) override {
        TCustomControl::GetAccessibleInfo(Info);
        ++Descriptions;
        Info.Role = arSlider;
        Info.HasValue = true;
        Info.Value = Value;
        Info.MinValue = -10;
        Info.MaxValue = 10;
        Info.MinIncrement = Step;
        Info.Focusable = CanFocus();
    }
    // Only records the request and leaves Value alone. A test thus sees exactly what was asked
    // for, and one request does not shift the starting point of the next.
    void SetAccessibleValue(int Requested) override { Requests.push_back(Requested); }
    // Makes the announcement callable from a test. Assigning Value alone announces nothing.
    void Announce() { AccessibleValueChanged(); }

    int Value = 5;
    int Step = 2;
    std::vector<int> Requests;
    int Descriptions = 0;
};

class AccessibleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The record is emptied and the watch installed before the form gets its window, so events
        // from creating windows may be recorded too. Tests therefore pick out the type they care
        // about.
        GPosted.clear();
        // The call returns the watch that was in place, which TearDown puts back.
        FPreviousWatch = HostWatchAccessibleEvents(RecordEvent);
        Form.SetCaption("Main");
        Form.SetBorderStyle(bsDialog);
        Gauge->SetName("Gauge1");
        Gauge->SetParent(&Form);
        // The gauge already has its parent here and gets its window along with the form, so tests
        // need not call HandleNeeded for it.
        Form.HandleNeeded();
    }
    // The hook is cleared because it refers to objects of this fixture. The form is destroyed only
    // after TearDown, so events from taking it down no longer reach RecordEvent.
    void TearDown() override {
        GWhilePosting = nullptr;
        HostWatchAccessibleEvents(FPreviousWatch);
    }

    // Declared before the gauge, whose initializer takes the form as owner. The owner also deletes
    // it, so the fixture does not.
    TForm Form{nullptr};
    TGauge* Gauge = new TGauge(&Form);

private:
    THostAccessibleWatch FPreviousWatch = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Descriptions

TEST_F(AccessibleTest, AControlIsNamedByItsHintElseByItsName) {
    // One interface serves the whole test: it has to follow each change of the hint, and an
    // emptied hint gives the name back.
    QAccessibleInterface* Gauge1 = AccessibleOf(*Gauge);
    ASSERT_NE(Gauge1, nullptr);
    EXPECT_EQ(Gauge1->text(QAccessible::Name), "Gauge1");
    Gauge->SetHint("Volume");
    EXPECT_EQ(Gauge1->text(QAccessible::Name), "Volume");
    Gauge->SetHint("");
    EXPECT_EQ(Gauge1->text(QAccessible::Name), "Gauge1");
}

// A plain windowed control is a client area without a value; it is focusable as a tab stop
// that can take the focus, and an assistive tool sees it disabled with the control.
TEST_F(AccessibleTest, APlainControlReportsItsStatesAndNoValue) {
    // Owned by the form through the constructor argument, so the reference needs no delete.
    auto& Panel = *new TWinControl(&Form);
    Panel.SetName("Panel1");
    Panel.SetParent(&Form);
    Panel.HandleNeeded();
    QAccessibleInterface* Panel1 = AccessibleOf(Panel);
    ASSERT_NE(Panel1, nullptr);
    EXPECT_EQ(Panel1->role(), QAccessible::Client);
    EXPECT_EQ(Panel1->valueInterface(), nullptr);
    EXPECT_EQ(Panel1->text(QAccessible::Value), "");
    EXPECT_FALSE(Panel1->state().focusable);
    Panel.SetTabStop(true);
    EXPECT_TRUE(Panel1->state().focusable);
    // Without a value there is nothing to increase or decrease, so focus is the only action
    // offered.
    EXPECT_EQ(Panel1->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::setFocusAction()});
    // TabStop stays true here; disabling alone takes away both the focusable state and the focus
    // action.
    Panel.SetEnabled(false);
    EXPECT_TRUE(Panel1->state().disabled);
    EXPECT_FALSE(Panel1->state().focusable);
    EXPECT_TRUE(Panel1->actionInterface()->actionNames().isEmpty());
}

// Does not use the fixture, because each border style gets a fresh form whose style is set before
// its window exists. Name and caption differ so that the test shows which of them is reported.
TEST(AccessibleForm, IsADialogWithTheDialogFrameOnlyAndIsNamedByItsCaption) {
    struct Case {
        TFormBorderStyle Style;
        QAccessible::Role Role;
    };
    const Case Cases[] = {{bsDialog, QAccessible::Dialog},
                          {bsSingle, QAccessible::Window},
                          {bsSizeable, QAccessible::Window},
                          {bsToolWindow, QAccessible::Window}};
    for (const Case& C : Cases) {
        TForm Form(nullptr);
        Form.SetName("Form1");
        Form.SetCaption("Settings");
        Form.SetBorderStyle(C.Style);
        Form.HandleNeeded();
        QAccessibleInterface* Window = AccessibleOf(Form);
        ASSERT_NE(Window, nullptr);
        EXPECT_EQ(Window->role(), C.Role) << C.Style;
        EXPECT_EQ(Window->text(QAccessible::Name), "Settings") << C.Style;
        EXPECT_EQ(Window->parent()->role(), QAccessible::Application);
    }
}

// Every answer is asked of the control afresh, so none goes stale.
TEST_F(AccessibleTest, AValueControlIsReadThroughTheValueInterface) {
    QAccessibleInterface* Gauge1 = AccessibleOf(*Gauge);
    ASSERT_NE(Gauge1, nullptr);
    EXPECT_EQ(Gauge1->role(), QAccessible::Slider);
    QAccessibleValueInterface* Value = Gauge1->valueInterface();
    ASSERT_NE(Value, nullptr);
    EXPECT_EQ(Value->currentValue(), 5);
    EXPECT_EQ(Value->minimumValue(), -10);
    EXPECT_EQ(Value->maximumValue(), 10);
    EXPECT_EQ(Value->minimumStepSize(), 2);
    // The field is written directly and nothing is announced, so the interface can give -3 only by
    // asking the control again.
    Gauge->Value = -3;
    EXPECT_EQ(Value->currentValue(), -3);
    EXPECT_EQ(Gauge1->text(QAccessible::Value), "-3");

    EXPECT_TRUE(Gauge1->state().focusable);
    EXPECT_FALSE(Gauge1->state().focused);
    Gauge->SetFocus();
    EXPECT_TRUE(Gauge1->state().focused);
}

TEST_F(AccessibleTest, TheTreeFollowsTheWindows) {
    QAccessibleInterface* Main = AccessibleOf(Form);
    QAccessibleInterface* Gauge1 = AccessibleOf(*Gauge);
    ASSERT_NE(Main, nullptr);
    ASSERT_EQ(Main->childCount(), 1);
    // Comparing pointers works because Qt keeps one interface per object.
    EXPECT_EQ(Main->child(0), Gauge1);
    EXPECT_EQ(Gauge1->parent(), Main);
}

// ---------------------------------------------------------------------------------------------
// Requests from tools

TEST_F(AccessibleTest, RequestedValuesAreRoundedHalfToEvenAndKeptWithinInt) {
    // Reaches lists the values that arrive at the control; an empty list means the request is
    // dropped. Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. 1e12 lies beyond
    // INT_MAX and is cut to it. A string counts if it reads as a number: "12" arrives as 12 and
    // "x" not at all.
    struct Case {
        const char* Name;
        QVariant Requested;
        std::vector<int> Reaches;
    };
    const Case Cases[] = {
        {"int", QVariant(7), {7}},
        {"2.5", QVariant(2.5), {2}},
        {"3.5", QVariant(3.5), {4}},
        {"-2.5", QVariant(-2.5), {-2}},
        {"above int", QVariant(1e12), {INT_MAX}},
        {"below int", QVariant(-1e12), {INT_MIN}},
        {"infinity", QVariant(INFINITY), {INT_MAX}},
        {"text of a number", QVariant(QString("12")), {12}},
        {"NaN", QVariant(NAN), {}},
        {"text", QVariant(QString("x")), {}},
    };
    QAccessibleValueInterface* Value = AccessibleOf(*Gauge)->valueInterface();
    ASSERT_NE(Value, nullptr);
    for (const Case& C : Cases) {
        Gauge->Requests.clear();
        Value->setCurrentValue(C.Requested);
        EXPECT_EQ(Gauge->Requests, C.Reaches) << C.Name;
    }
}

// The target is the current value plus or minus the step, 5 + 2 = 7 or 5 - 2 = 3, and a step of 0
// counts as 1. From INT_MAX a step of 2 up would overflow, so the request stays at INT_MAX;
// INT_MIN behaves alike downwards.
TEST_F(AccessibleTest, StepActionsAskForOneSmallestStepWithinInt) {
    struct Case {
        int Value;
        int Step;
        bool Increase;
        int Reaches;
    };
    const Case Cases[] = {
        {5, 2, true, 7},
        {5, 2, false, 3},
        {5, 0, true, 6}, // a step of at least 1
        {INT_MAX, 2, true, INT_MAX},
        {INT_MIN, 2, false, INT_MIN},
    };
    QAccessibleActionInterface* Actions = AccessibleOf(*Gauge)->actionInterface();
    ASSERT_NE(Actions, nullptr);
    // The lists are compared in order, so the position of each action counts as well.
    EXPECT_EQ(Actions->actionNames(), (QStringList{QAccessibleActionInterface::setFocusAction(),
                                                   QAccessibleActionInterface::increaseAction(),
                                                   QAccessibleActionInterface::decreaseAction()}));
    for (const Case& C : Cases) {
        Gauge->Value = C.Value;
        Gauge->Step = C.Step;
        Gauge->Requests.clear();
        Actions->doAction(C.Increase ? QAccessibleActionInterface::increaseAction()
                                     : QAccessibleActionInterface::decreaseAction());
        // One action must make exactly one request; a second one would fail the comparison even if
        // it had the same value.
        EXPECT_EQ(Gauge->Requests, std::vector<int>{C.Reaches}) << C.Value << " step " << C.Step;
    }
}

TEST_F(AccessibleTest, TheFocusActionMovesTheFocus) {
    AccessibleOf(*Gauge)->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_TRUE(Gauge->Focused());
}

// The interfaces are still handed out for a disabled control. It is the calls made through them
// that must have no effect.
TEST_F(AccessibleTest, ADisabledControlTakesNoRequests) {
    Gauge->SetEnabled(false);
    QAccessibleInterface* Gauge1 = AccessibleOf(*Gauge);
    Gauge1->valueInterface()->setCurrentValue(3);
    Gauge1->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    Gauge1->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_TRUE(Gauge->Requests.empty());
    EXPECT_FALSE(Gauge->Focused());
    EXPECT_TRUE(Gauge1->state().disabled);
}

// ---------------------------------------------------------------------------------------------
// Announcements

TGauge* GAnnouncing = nullptr;
// The hook is a plain function pointer and its lambda cannot capture, so the gauge and this sum
// are globals. The sum is not reset anywhere, which is enough while a single test uses it.
int GAskedWhilePosting = 0;

// The bridge's questions during an announcement are answered from the description the control
// handed over, without calling back into the control.
TEST_F(AccessibleTest, AnAnnouncementCarriesTheValueAndAsksTheControlNothing) {
    GAnnouncing = Gauge;
    GWhilePosting = [] {
        // The difference around the questions counts only descriptions they cause. Descriptions
        // made by Announce outside the hook do not enter it.
        const int Before = GAnnouncing->Descriptions;
        QAccessibleInterface* Gauge1 = AccessibleOf(*GAnnouncing);
        EXPECT_NE(Gauge1->valueInterface(), nullptr);
        EXPECT_EQ(Gauge1->valueInterface()->currentValue(), GAnnouncing->Value);
        GAskedWhilePosting += GAnnouncing->Descriptions - Before;
    };
    Gauge->Value = 8;
    Gauge->Announce();
    const std::vector<TPosted> Changes = Posted(QAccessible::ValueChanged);
    ASSERT_EQ(Changes.size(), 1u);
    EXPECT_EQ(Changes[0].Object, WidgetOf(*Gauge));
    EXPECT_EQ(Changes[0].Value, 8);
    EXPECT_EQ(GAskedWhilePosting, 0);
}

TEST_F(AccessibleTest, OnlyAControlWithAValueAndAWindowAnnounces) {
    // The using declaration makes the announcing function public for the test. This control has a
    // window but no value.
    struct TPlain : TWinControl {
        using TWinControl::AccessibleValueChanged;
        using TWinControl::TWinControl;
    };
    auto& Plain = *new TPlain(&Form);
    Plain.SetParent(&Form);
    Plain.HandleNeeded();
    Plain.AccessibleValueChanged();
    // The opposite case: a value, but no parent and no window, so there is no object an event
    // could name.
    TGauge Unshown(nullptr);
    Unshown.Announce();
    EXPECT_TRUE(Posted(QAccessible::ValueChanged).empty());
}

// The slider-edit in a form the size of the program's: every change of Value is announced once,
// whatever made it, and nothing is announced when Value stays.
class SliderEditAnnouncements : public AccessibleTest {
protected:
    // The base class runs first because it prepares the form and the watch. The record is emptied
    // at the end, so that tests see only what they do to the slider themselves.
    void SetUp() override {
        AccessibleTest::SetUp();
        Slider->SetParent(&Form);
        // The direction swaps the sides: first the direction, then the size.
        Slider->SetRulerDirection(rdHorizontal);
        Slider->SetBounds(24, 48, 201, 36);
        Slider->HandleNeeded();
        GPosted.clear();
    }
    void TearDown() override {
        // The arrow key case sends a key down without a key up, so the recorded key states are
        // reset lest the next test find the key held.
        ResetKeyStates();
        AccessibleTest::TearDown();
    }

    // Returns the announced values in order and checks on the way that each came from the slider's
    // widget and not from the gauge in the same form.
    std::vector<QVariant> AnnouncedValues() const {
        std::vector<QVariant> Values;
        for (const TPosted& P : Posted(QAccessible::ValueChanged)) {
            EXPECT_EQ(P.Object, WidgetOf(*Slider));
            Values.push_back(P.Value);
        }
        return Values;
    }

    TSliderEdit* Slider = new TSliderEdit(&Form);
};

TEST_F(SliderEditAnnouncements, EveryChangeIsAnnouncedWhateverMadeIt) {
    // A wheel handler of the program's steps the value.
    Slider->OnMouseWheelUp = [this](TObject*, TShiftState, TPoint, bool& Handled) {
        // Handled keeps the control from adding a wheel step of its own, so the wheel case moves
        // the value from 2 to 3 and no further.
        Slider->SetValue(Slider->Value() + 1);
        Handled = true;
    };
    struct Case {
        const char* Name;
        std::function<void()> Act;
        int Value;
    };
    // The cases run in sequence on one slider, each starting where the last ended: 0, 1, 2, 3,
    // -40, -41, 100, 50. Moving or removing a row changes what later rows must expect. In the last
    // one the maximum drops to 50 while the value is 100, and the resulting clamp has to be
    // announced too.
    const Case Cases[] = {
        {"arrow key", [&] { Slider->Perform(WM_KEYDOWN, VK_RIGHT, 1); }, 1},
        {"press on the increasing half",
         [&] {
             // The release at the same point ends the press, so no button is left down for the
             // next case.
             Slider->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(175, 28));
             Slider->Perform(WM_LBUTTONUP, 0, MakeLParam(175, 28));
         },
         2},
        {"wheel", [&] { Slider->Perform(WM_MOUSEWHEEL, MakeWParam(0, WHEEL_DELTA), 0); }, 3},
        {"tool", [&] { AccessibleOf(*Slider)->valueInterface()->setCurrentValue(-40); }, -40},
        {"tool's step",
         [&] {
             AccessibleOf(*Slider)->actionInterface()->doAction(
                 QAccessibleActionInterface::decreaseAction());
         },
         -41},
        {"code", [&] { Slider->SetValue(100); }, 100},
        {"range moved below it", [&] { Slider->SetMaxValue(50); }, 50},
    };
    for (const Case& C : Cases) {
        // Emptied for each case, so the comparison below demands exactly one announcement from
        // this action.
        GPosted.clear();
        C.Act();
        EXPECT_EQ(Slider->Value(), C.Value) << C.Name;
        EXPECT_EQ(AnnouncedValues(), std::vector<QVariant>{C.Value}) << C.Name;
    }
}

TEST_F(SliderEditAnnouncements, AValueThatStaysIsNotAnnounced) {
    // The slider starts at 0, so the setter, the reset button and the tool all ask for the value
    // it already has.
    Slider->SetValue(0);
    Slider->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(10, 9)); // the "0" button
    Slider->Perform(WM_LBUTTONUP, 0, MakeLParam(10, 9));
    AccessibleOf(*Slider)->valueInterface()->setCurrentValue(0);
    EXPECT_TRUE(AnnouncedValues().empty());
}

// A value set by a tool reaches the program's OnChange handler with the value already clamped.
TEST_F(SliderEditAnnouncements, AToolsValueGoesThroughTheSetter) {
    // The handler reads Value while it is being called, so it would catch an unclamped value. The
    // range is -128 to 127, which turns 1000 into 127 and -1000 into -128.
    std::vector<int> Seen;
    Slider->OnChange = [&](TObject*) {
        Seen.push_back(Slider->Value());
    };
    AccessibleOf(*Slider)->valueInterface()->setCurrentValue(1000);
    AccessibleOf(*Slider)->valueInterface()->setCurrentValue(-1000);
    EXPECT_EQ(Seen, (std::vector<int>{127, -128}));
    EXPECT_EQ(AnnouncedValues(), (std::vector<QVariant>{127, -128}));
}

} // namespace
