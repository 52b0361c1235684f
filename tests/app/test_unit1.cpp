// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "app/Unit1.h"
#include "platform/components/Dialogs.h"
#include "tests/support/SliderEditProbe.h"

namespace {

// Points of the form's 201 x 36 horizontal control: the inner rectangle is (3, 3, 198, 33), the
// spin buttons (168, 23, 198, 33) with the increasing half up to X = 183, the reset button
// (3, 3, 18, 15).
constexpr TPoint IncreaseHalf{175, 28};
constexpr TPoint DecreaseHalf{190, 28};
constexpr TPoint ResetButton{10, 9};
constexpr TPoint Track{100, 20};

const String DoubleClickText = "Двойной щелсок";
const String PressText = "Нажатие мыши";
const String ReleaseText = "Отпускание мыши";

// The main form, with message boxes recorded instead of shown.
class Unit1Test : public ::testing::Test {
protected:
    void SetUp() override {
        FPreviousHook = SetShowMessageHook([this](const String& Msg) { Messages.push_back(Msg); });
        Form = std::make_unique<TForm1>(nullptr);
        Slider = Form->SliderEdit1;
    }
    void TearDown() override {
        Form.reset();
        SetShowMessageHook(FPreviousHook);
        ResetKeyStates();
    }

    void Send(UINT Msg, WPARAM Keys, TPoint P) { Slider->Perform(Msg, Keys, MakeLParam(P.X, P.Y)); }
    void Click(UINT Down, UINT Up, WPARAM Button, TPoint P) {
        Send(Down, Button, P);
        Send(Up, 0, P);
    }
    // Press, release, second press reported as a double click, release.
    void DoubleClick(UINT Down, UINT Up, UINT Double, WPARAM Button, TPoint P) {
        Click(Down, Up, Button, P);
        Click(Double, Up, Button, P);
    }
    void Key(WORD VirtKey) {
        Slider->Perform(WM_KEYDOWN, VirtKey, 1);
        Slider->Perform(WM_KEYUP, VirtKey, 1 | (LPARAM{3} << 30));
    }

    std::unique_ptr<TForm1> Form;
    TSliderEdit* Slider = nullptr;
    std::vector<String> Messages;

private:
    TShowMessageHook FPreviousHook;
};

} // namespace

TEST_F(Unit1Test, Label1ShowsEveryChangeOfTheValue) {
    EXPECT_EQ(Form->Label1->Caption(), "Label1");
    // Requests for the value already held notify nothing: the reset button and the 0 key.
    Click(WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, ResetButton);
    Key(VK_0);
    EXPECT_EQ(Form->Label1->Caption(), "Label1");

    Click(WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, IncreaseHalf);
    EXPECT_EQ(Form->Label1->Caption(), "1");
    Click(WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, DecreaseHalf);
    Click(WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, DecreaseHalf);
    EXPECT_EQ(Form->Label1->Caption(), "-1");
    Key(VK_HOME);
    EXPECT_EQ(Form->Label1->Caption(), "-128");
    Key(VK_END);
    EXPECT_EQ(Form->Label1->Caption(), "127");
    // A step past the top still notifies and writes the bound again.
    Form->Label1->SetCaption("");
    Click(WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, IncreaseHalf);
    EXPECT_EQ(Form->Label1->Caption(), "127");
}

TEST_F(Unit1Test, CheckBox1GatesOneMessagePerLeftDoubleClick) {
    DoubleClick(WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, MK_LBUTTON, Track);
    EXPECT_TRUE(Messages.empty());

    Form->CheckBox1->SetChecked(true);
    DoubleClick(WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, MK_LBUTTON, Track);
    EXPECT_EQ(Messages, std::vector<String>{DoubleClickText});
    DoubleClick(WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, MK_LBUTTON, Track);
    EXPECT_EQ(Messages.size(), 2u);

    // Right and middle double clicks are presses with the double-click flag: no message.
    Messages.clear();
    DoubleClick(WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, MK_RBUTTON, Track);
    DoubleClick(WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK, MK_MBUTTON, Track);
    EXPECT_TRUE(Messages.empty());
}

struct TButtonCase {
    const char* Name;
    UINT Down;
    UINT Up;
    WPARAM Key;
    bool CheckBox2;
    bool Writes;
};

class Unit1Buttons : public Unit1Test, public ::testing::WithParamInterface<TButtonCase> {};

// Only the right button counts, and only while CheckBox2 is ticked; the control itself reacts
// to every press all the same.
TEST_P(Unit1Buttons, Label2ReportsRightPressAndRelease) {
    const TButtonCase& C = GetParam();
    Form->CheckBox2->SetChecked(C.CheckBox2);
    Send(C.Down, C.Key, DecreaseHalf);
    EXPECT_EQ(Form->Label2->Caption(), C.Writes ? PressText : "Label2");
    EXPECT_EQ(Slider->Value(), -1);
    Send(C.Up, 0, DecreaseHalf);
    EXPECT_EQ(Form->Label2->Caption(), C.Writes ? ReleaseText : "Label2");
}

INSTANTIATE_TEST_SUITE_P(
    Table, Unit1Buttons,
    ::testing::Values(
        TButtonCase{"RightTicked", WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON, true, true},
        TButtonCase{"RightUnticked", WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON, false, false},
        TButtonCase{"LeftTicked", WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, true, false},
        TButtonCase{"MiddleTicked", WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON, true, false}),
    [](const ::testing::TestParamInfo<TButtonCase>& Info) { return String(Info.param.Name); });

TEST_F(Unit1Test, Label2KeepsItsLastTextAndFreezesWhenCheckBox2IsUnticked) {
    Form->CheckBox2->SetChecked(true);
    Click(WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON, Track);
    EXPECT_EQ(Form->Label2->Caption(), ReleaseText);
    Click(WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, Track);
    EXPECT_EQ(Form->Label2->Caption(), ReleaseText);

    // The second press of a right double click writes the press again.
    Send(WM_RBUTTONDBLCLK, MK_RBUTTON, Track);
    EXPECT_EQ(Form->Label2->Caption(), PressText);
    Form->CheckBox2->SetChecked(false);
    Send(WM_RBUTTONUP, 0, Track);
    EXPECT_EQ(Form->Label2->Caption(), PressText);
}

// The form hears of the press before the control steps, so Label2 is written before the change
// rewrites Label1.
TEST_F(Unit1Test, RightPressOnASpinHalfWritesLabel2BeforeTheStep) {
    Form->CheckBox2->SetChecked(true);
    std::vector<String> Seen;
    const TNotifyEvent FormChange = Slider->OnChange;
    Slider->OnChange = [&](TObject* Sender) {
        Seen.push_back("Change with Label2 = " + Form->Label2->Caption() +
                       ", Label1 = " + Form->Label1->Caption());
        FormChange(Sender);
    };
    Send(WM_RBUTTONDOWN, MK_RBUTTON, IncreaseHalf);
    EXPECT_EQ(Seen, std::vector<String>{"Change with Label2 = " + PressText + ", Label1 = Label1"});
    EXPECT_EQ(Form->Label1->Caption(), "1");
    EXPECT_EQ(TSliderEditProbe::Pressed(*Slider), 0);
    Send(WM_RBUTTONUP, 0, IncreaseHalf);
    EXPECT_EQ(Form->Label2->Caption(), ReleaseText);
}

// ---------------------------------------------------------------------------------------------
// Focus and dialog keys

// Its controls have no alignment and the default anchors: a change of the form's size, which
// its fixed frame leaves to the program alone, moves none of them.
TEST_F(Unit1Test, AChangeOfTheFormsSizeMovesNoneOfItsControls) {
    Form->Show();
    std::vector<TRect> Before;
    for (int I = 0; I < Form->ControlCount(); ++I)
        Before.push_back(Form->Controls(I)->BoundsRect());
    Form->SetBounds(Form->Left(), Form->Top(), 400, 300);
    Form->SetBounds(Form->Left(), Form->Top(), 100, 80);
    for (int I = 0; I < Form->ControlCount(); ++I)
        EXPECT_EQ(Form->Controls(I)->BoundsRect(), Before[static_cast<size_t>(I)]) << I;
    EXPECT_EQ(Before[2], Bounds(24, 48, 201, 36));
}

TEST_F(Unit1Test, ShowingTheFormFocusesTheFirstTabStop) {
    Form->Show();
    EXPECT_TRUE(Form->CheckBox1->Focused());
    EXPECT_EQ(Form->ActiveControl(), Form->CheckBox1);
}

struct TDialogKeyCase {
    const char* Name;
    const char* From; // the focused control's name
    WORD Key;
    bool Shift;
    const char* To; // the control focused afterwards
    bool Used;      // whether the form took the key
};

class Unit1DialogKeys : public Unit1Test, public ::testing::WithParamInterface<TDialogKeyCase> {};

TEST_P(Unit1DialogKeys, MoveTheFocusThroughTheTabStops) {
    const TDialogKeyCase& C = GetParam();
    auto* From = dynamic_cast<TWinControl*>(Form->FindComponent(C.From));
    ASSERT_NE(From, nullptr);
    From->SetFocus();
    SetKeyState(VK_SHIFT, C.Shift);
    const LRESULT Used = Form->Perform(CM_DIALOGKEY, C.Key, reinterpret_cast<LPARAM>(From));
    EXPECT_EQ(Used != 0, C.Used);
    EXPECT_TRUE(dynamic_cast<TWinControl*>(Form->FindComponent(C.To))->Focused());
}

INSTANTIATE_TEST_SUITE_P(
    Table, Unit1DialogKeys,
    ::testing::Values(
        TDialogKeyCase{"TabToNext", "CheckBox1", VK_TAB, false, "CheckBox2", true},
        // The control is no tab stop: Tab goes round past it.
        TDialogKeyCase{"TabWrapsRound", "CheckBox2", VK_TAB, false, "CheckBox1", true},
        TDialogKeyCase{"ShiftTabToPrevious", "CheckBox2", VK_TAB, true, "CheckBox1", true},
        TDialogKeyCase{"ShiftTabWrapsRound", "CheckBox1", VK_TAB, true, "CheckBox2", true},
        TDialogKeyCase{"TabLeavesTheControl", "SliderEdit1", VK_TAB, false, "CheckBox1", true},
        TDialogKeyCase{"DownToNext", "CheckBox1", VK_DOWN, false, "CheckBox2", true},
        TDialogKeyCase{"RightToNext", "CheckBox1", VK_RIGHT, false, "CheckBox2", true},
        TDialogKeyCase{"UpToPrevious", "CheckBox2", VK_UP, false, "CheckBox1", true},
        TDialogKeyCase{"LeftWrapsRound", "CheckBox1", VK_LEFT, false, "CheckBox2", true},
        // The control claims the arrows with DLGC_WANTARROWS.
        TDialogKeyCase{"ControlKeepsArrows", "SliderEdit1", VK_LEFT, false, "SliderEdit1", false},
        TDialogKeyCase{"OtherKeysPass", "CheckBox1", VK_SPACE, false, "CheckBox1", false}),
    [](const ::testing::TestParamInfo<TDialogKeyCase>& Info) { return String(Info.param.Name); });

// ---------------------------------------------------------------------------------------------
// The application's default exception handling

TEST(Application, DefaultHandlerReportsTheMessageAndCarriesOn) {
    std::vector<String> Reported;
    Application->OnException = [&](TObject*, const Exception& E) {
        Reported.push_back(E.Message());
    };
    for (int I = 0; I < 3; ++I) {
        try {
            if (I == 0)
                throw EConvertError("bad input");
            if (I == 1)
                throw std::runtime_error("from the library");
            throw 42;
        } catch (...) {
            Application->HandleException(nullptr);
        }
    }
    Application->OnException = nullptr;
    EXPECT_EQ(Reported,
              (std::vector<String>{"bad input", "from the library", "Unknown exception"}));
}

TEST(Application, CreateFormMakesTheFirstFormTheMainForm) {
    TForm1* First = nullptr;
    TForm1* Second = nullptr;
    Application->CreateForm(First);
    Application->CreateForm(Second);
    ASSERT_NE(First, nullptr);
    EXPECT_EQ(Application->MainForm(), First);
    EXPECT_EQ(First->Owner(), Application);
    // The application owns them; freeing them earlier takes them out of its list.
    std::unique_ptr<TForm1>{Second};
    std::unique_ptr<TForm1>{First};
    EXPECT_EQ(Application->ComponentCount(), 0);
    EXPECT_EQ(Application->MainForm(), nullptr);
}
