// SPDX-License-Identifier: MIT
// Keyboard, mouse and focus of the slider-edit control, all sent as messages through the
// component library's dispatch.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/SliderEditProbe.h"

namespace {

using Probe = TSliderEditProbe;

// Logs the platform's events and each gain of the focus beside the changes, in one order, and
// keeps what OnKeyDown and OnKeyUp received.
class TInputSliderEdit : public TCountingSliderEdit {
public:
    TInputSliderEdit() {
        OnMouseDown = [this](TObject*, TMouseButton, TShiftState Shift, int, int) {
            Log.push_back(Shift.Contains(ssDouble) ? "MouseDown double" : "MouseDown");
        };
        OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) {
            Log.push_back("MouseUp pressed=" + std::to_string(Probe::Pressed(*this)));
        };
        OnMouseMove = [this](TObject*, TShiftState, int, int) {
            Log.push_back("MouseMove");
        };
        OnDblClick = [this](TObject*) {
            Log.push_back("DblClick");
        };
        OnKeyDown = [this](TObject*, WORD& Key, TShiftState Shift) {
            KeyDowns.emplace_back(Key, Shift.Bits());
        };
        OnKeyUp = [this](TObject*, WORD& Key, TShiftState Shift) {
            KeyUps.emplace_back(Key, Shift.Bits());
        };
    }

    std::vector<std::pair<int, uint32_t>> KeyDowns;
    std::vector<std::pair<int, uint32_t>> KeyUps;

protected:
    void WMSetFocus(TMessage& Message) override {
        Log.push_back("SetFocus");
        TCountingSliderEdit::WMSetFocus(Message);
    }
};

// The control as the form holds it: 201 x 36, horizontal, range -128..127, TrackLength 131.
void MakeFormControl(TInputSliderEdit& Control) {
    Control.SetRulerDirection(rdHorizontal);
    Control.SetBounds(0, 0, 201, 36);
    ASSERT_EQ(Control.TrackLength(), 131);
}

// The upright default, 36 x 140, with a readout line of 15 pixels: TrackLength 77.
void MakeVerticalControl(TInputSliderEdit& Control) {
    Probe::NumHeight(Control) = 15;
    ASSERT_EQ(Control.TrackLength(), 77);
}

void Send(TControl& Control, UINT Msg, WPARAM Keys, int X, int Y) {
    Control.Perform(Msg, Keys, MakeLParam(X, Y));
}

void LeftPress(TControl& Control, int X, int Y) {
    Send(Control, WM_LBUTTONDOWN, MK_LBUTTON, X, Y);
}

void SetModifiers(bool Shift, bool Ctrl, bool Alt) {
    SetKeyState(VK_SHIFT, Shift);
    SetKeyState(VK_CONTROL, Ctrl);
    SetKeyState(VK_MENU, Alt);
}

class SliderInput : public ::testing::Test {
protected:
    void SetUp() override { ResetKeyStates(); }
    void TearDown() override { ResetKeyStates(); }
};

constexpr uint32_t kShiftBit = 1;

} // namespace

// ---------------------------------------------------------------------------------------------
// Keys

// Each key under each modifier combination, from Value 5 in -1000..1000 with steps 1, 10 and 100
// and the reset button shown pressed beforehand (keys that do not step leave it so).
TEST_F(SliderInput, KeysUnderEachModifierCombination) {
    struct Modifiers {
        const char* Name;
        bool Shift, Ctrl, Alt;
        uint32_t Bits;
    };
    const Modifiers Columns[] = {{"none", false, false, false, 0},
                                 {"Shift", true, false, false, 1},
                                 {"Ctrl", false, true, false, 4},
                                 {"Shift+Ctrl", true, true, false, 5},
                                 {"Alt", false, false, true, 2}};
    struct Row {
        const char* Name;
        WORD Key;
        int Pressed;
        std::array<int, 5> Values; // per column above
        bool ImpliesShift;
    };
    const Row Rows[] = {
        {"Left", VK_LEFT, 1, {4, -5, -95, -5, 4}, false},
        {"Down", VK_DOWN, 1, {4, -5, -95, -5, 4}, false},
        {"Right", VK_RIGHT, 0, {6, 15, 105, 15, 6}, false},
        {"Up", VK_UP, 0, {6, 15, 105, 15, 6}, false},
        {"Page Up", VK_PRIOR, 0, {15, 15, 15, 15, 15}, true},
        {"Page Down", VK_NEXT, 1, {-5, -5, -5, -5, -5}, true},
        {"Home", VK_HOME, 2, {-1000, -1000, -1000, -1000, -1000}, false},
        {"End", VK_END, 2, {1000, 1000, 1000, 1000, 1000}, false},
        {"0", VK_0, 2, {0, 0, 0, 0, 0}, false},
        {"keypad 0", VK_NUMPAD0, 2, {5, 5, 5, 5, 5}, false},
        {"A", 'A', 2, {5, 5, 5, 5, 5}, false},
    };
    for (const Row& R : Rows) {
        for (size_t Col = 0; Col < std::size(Columns); ++Col) {
            const Modifiers& M = Columns[Col];
            SCOPED_TRACE(std::string(R.Name) + " with " + M.Name);
            TInputSliderEdit Control;
            Control.SetMinValue(-1000);
            Control.SetMaxValue(1000);
            Control.SetValue(5);
            Control.SetSmallChange(1);
            Control.SetMediumChange(10);
            Control.SetLargeChange(100);
            Probe::Pressed(Control) = 2;
            Control.ResetCounts();
            SetModifiers(M.Shift, M.Ctrl, M.Alt);

            Control.Perform(M.Alt ? WM_SYSKEYDOWN : WM_KEYDOWN, R.Key, 0);

            EXPECT_EQ(Control.Value(), R.Values[Col]);
            EXPECT_EQ(Probe::Pressed(Control), R.Pressed);
            EXPECT_EQ(Control.Changes, R.Values[Col] != 5 ? 1 : 0);
            // The key code goes on unchanged; Page Up and Page Down add the Shift they imply.
            const uint32_t Shift = M.Bits | (R.ImpliesShift ? kShiftBit : 0);
            EXPECT_EQ(Control.KeyDowns, (std::vector<std::pair<int, uint32_t>>{{R.Key, Shift}}));
        }
    }
}

// A host that reports the user's input as actions of its own hears each request, after the
// inversions and the mirroring; the control then sets nothing itself.
class TRequestSliderEdit : public TInputSliderEdit {
public:
    std::vector<std::string> Requests;

protected:
    void UserRequest(TUserRequest Request, bool Decrease, int Value) override {
        Requests.push_back(std::to_string(Request) + (Decrease ? " down " : " up ") +
                           std::to_string(Value));
    }
};

TEST_F(SliderInput, EveryUserChangeIsARequestToTheHost) {
    struct Case {
        const char* What;
        bool InvertedKeys, Mirrored;
        std::function<void(TRequestSliderEdit&)> Input;
        std::vector<std::string> Requests;
        int Pressed;
    };
    const auto Key = [](WORD K) {
        return [K](TRequestSliderEdit& C) {
            C.Perform(WM_KEYDOWN, K, 0);
        };
    };
    const std::string Small = std::to_string(urSmallStep);
    const std::string Medium = std::to_string(urMediumStep);
    const Case Cases[] = {
        {"Right", false, false, Key(VK_RIGHT), {Small + " up 6"}, 0},
        {"Right, keys inverted", true, false, Key(VK_RIGHT), {Small + " down 4"}, 1},
        {"Right, mirrored", false, true, Key(VK_RIGHT), {Small + " down 4"}, 1},
        {"Right, both", true, true, Key(VK_RIGHT), {Small + " up 6"}, 0},
        {"Up, mirrored", false, true, Key(VK_UP), {Small + " up 6"}, 0},
        {"Page Down, inverted", true, false, Key(VK_NEXT), {Medium + " up 15"}, 0},
        {"Page Up, inverted", true, false, Key(VK_PRIOR), {Medium + " down -5"}, 1},
        {"Home, inverted",
         true,
         false,
         Key(VK_HOME),
         {std::to_string(urMinimum) + " down -1000"},
         -1},
        {"0", false, false, Key(VK_0), {std::to_string(urZero) + " up 0"}, -1},
        {"a notch, inverted",
         true,
         false,
         [](TRequestSliderEdit& C) { Send(C, WM_MOUSEWHEEL, MakeWParam(0, 120), 100, 18); },
         {Small + " down 4"},
         -1},
        // The spin halves of the mirrored layout: the increasing one is at the right. The press
        // lies beyond the track's maximum end, which a host may take for a drag past it.
        {"the right spin half, mirrored",
         false,
         true,
         [](TRequestSliderEdit& C) {
             LeftPress(C, 24, 28);
             Send(C, WM_LBUTTONUP, 0, 24, 28);
         },
         {Small + " up 6", std::to_string(urDragPastEnd) + " up 1000",
          std::to_string(urRelease) + " up 5"},
         -1},
        // The minimum end of the ruler is at the right when mirrored.
        {"a drag from the right end, mirrored",
         false,
         true,
         [](TRequestSliderEdit& C) {
             LeftPress(C, 172, 18);
             Send(C, WM_LBUTTONUP, 0, 172, 18);
         },
         {std::to_string(urDrag) + " up -1000", std::to_string(urRelease) + " up 5"},
         -1},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        TRequestSliderEdit Control;
        MakeFormControl(Control);
        Control.SetMinValue(-1000);
        Control.SetMaxValue(1000);
        Control.SetValue(5);
        Control.SetInvertedKeys(C.InvertedKeys);
        Control.SetMirrored(C.Mirrored);
        Probe::Pressed(Control) = -1;
        Control.ResetCounts();
        C.Input(Control);
        EXPECT_EQ(Control.Requests, C.Requests);
        EXPECT_EQ(Control.Value(), 5);
        EXPECT_EQ(Control.Changes, 0);
        if (C.Pressed >= 0) {
            EXPECT_EQ(Probe::Pressed(Control), C.Pressed);
        }
    }
}

// Releasing any key, a modifier too, clears the pressed part, repaints and reaches OnKeyUp with
// its code unchanged.
TEST_F(SliderInput, ReleasingAnyKeyClearsThePressedPartAndRepaints) {
    const WORD Keys[] = {VK_LEFT, VK_SHIFT, VK_CONTROL, VK_MENU, 'A', VK_NUMPAD0};
    for (WORD Key : Keys) {
        SCOPED_TRACE(Key);
        TInputSliderEdit Control;
        MakeFormControl(Control);
        LeftPress(Control, 175, 28); // the increasing spin half, held down
        ASSERT_EQ(Probe::Pressed(Control), 0);
        Control.ResetCounts();

        Control.Perform(WM_KEYUP, Key, 0);

        EXPECT_EQ(Probe::Pressed(Control), -1);
        EXPECT_EQ(Control.Invalidates, 1);
        EXPECT_EQ(Control.Changes, 0);
        EXPECT_EQ(Control.KeyUps, (std::vector<std::pair<int, uint32_t>>{{Key, 0}}));
    }
}

// Auto-repeat sends key-downs without key-ups: each one steps and the half stays pressed.
TEST_F(SliderInput, AutoRepeatStepsAgainUntilTheRelease) {
    TInputSliderEdit Control;
    for (int I = 0; I < 3; ++I) {
        Control.Perform(WM_KEYDOWN, VK_UP, 0);
        EXPECT_EQ(Probe::Pressed(Control), 0);
    }
    EXPECT_EQ(Control.Value(), 3);
    EXPECT_EQ(Control.Changes, 3);
    Control.Perform(WM_KEYUP, VK_UP, 0);
    EXPECT_EQ(Probe::Pressed(Control), -1);
}

// ---------------------------------------------------------------------------------------------
// Zones

struct ZoneCase {
    int X, Y;
    int Value;   // after the press, from 50
    int Pressed; // from -1
};

static void CheckZones(void (*Make)(TInputSliderEdit&), const std::vector<ZoneCase>& Cases) {
    for (const ZoneCase& Z : Cases) {
        SCOPED_TRACE("press at " + std::to_string(Z.X) + ", " + std::to_string(Z.Y));
        TInputSliderEdit Control;
        Make(Control);
        Control.SetValue(50);
        Control.ResetCounts();
        LeftPress(Control, Z.X, Z.Y);
        EXPECT_EQ(Control.Value(), Z.Value);
        EXPECT_EQ(Probe::Pressed(Control), Z.Pressed);
        EXPECT_EQ(Control.Changes, Z.Value != 50 ? 1 : 0);
    }
}

// Spin zone (168, 23, 198, 33) split after X 183; reset zone (3, 3, 18, 15); all tests strict.
// Every point here lies off the track, so the drag of the left press changes nothing.
TEST_F(SliderInput, ZonesOfTheFormsControl) {
    CheckZones(MakeFormControl, {
                                    {169, 28, 51, 0},
                                    {183, 28, 51, 0},
                                    {184, 28, 49, 1},
                                    {197, 28, 49, 1},
                                    {175, 24, 51, 0},
                                    {175, 32, 51, 0},
                                    {168, 28, 50, -1},
                                    {198, 28, 50, -1},
                                    {175, 23, 50, -1},
                                    {175, 33, 50, -1},
                                    {4, 4, 0, 2},
                                    {17, 14, 0, 2},
                                    {3, 10, 50, -1},
                                    {18, 10, 50, -1},
                                    {10, 3, 50, -1},
                                    {10, 15, 50, -1},
                                });
    // The reset zone is DisplayWidth div 2 wide, not the 15 pixels of the painted button.
    CheckZones(
        [](TInputSliderEdit& Control) {
            MakeFormControl(Control);
            Control.SetDisplayWidth(40);
        },
        {{20, 10, 0, 2}, {22, 10, 0, 2}, {23, 10, 50, -1}});
    CheckZones(
        [](TInputSliderEdit& Control) {
            MakeFormControl(Control);
            Control.SetDisplayWidth(20);
        },
        {{12, 10, 0, 2}, {13, 10, 50, -1}, {15, 10, 50, -1}});
}

// Inner rectangle (3, 3, 33, 137): spin zone (3, 20, 33, 30) split after X 18; reset strip
// (3, 125, 33, 137), of which only X 4..17 resets.
TEST_F(SliderInput, ZonesOfTheVerticalControl) {
    CheckZones(MakeVerticalControl, {
                                        {4, 21, 51, 0},
                                        {18, 25, 51, 0},
                                        {19, 25, 49, 1},
                                        {32, 29, 49, 1},
                                        {3, 25, 50, -1},
                                        {33, 25, 50, -1},
                                        {10, 20, 50, -1},
                                        {10, 30, 50, -1},
                                        {4, 126, 0, 2},
                                        {17, 136, 0, 2},
                                        {18, 130, 50, -1},
                                        {32, 130, 50, -1},
                                        {10, 125, 50, -1},
                                        {10, 137, 50, -1},
                                    });
}

// The reset button and the 0 key go through the setter, which clamps 0 into the range.
TEST_F(SliderInput, ResetAndZeroKeyClampIntoTheRange) {
    TInputSliderEdit Control;
    MakeFormControl(Control);
    Control.SetMinValue(5);
    Control.SetValue(50);
    LeftPress(Control, 10, 10);
    EXPECT_EQ(Control.Value(), 5);
    EXPECT_EQ(Probe::Pressed(Control), 2);

    Control.SetValue(50);
    Control.Perform(WM_KEYDOWN, VK_0, 0);
    EXPECT_EQ(Control.Value(), 5);
}

// A reset at 0 asks for the value it already has: the button is pressed but nothing notifies.
TEST_F(SliderInput, ResetAtZeroPressesTheButtonWithoutNotifying) {
    TInputSliderEdit Control;
    MakeFormControl(Control);
    LeftPress(Control, 10, 10);
    EXPECT_EQ(Probe::Pressed(Control), 2);
    EXPECT_EQ(Control.Changes, 0);
}

// Shift chooses the medium step over Ctrl's large one; Alt chooses nothing.
TEST_F(SliderInput, ModifiedClicksOnASpinHalf) {
    struct Case {
        const char* Name;
        WPARAM Keys;
        bool Alt;
        int Value;
    };
    const Case Cases[] = {{"none", 0, false, 1},
                          {"Shift", MK_SHIFT, false, 10},
                          {"Ctrl", MK_CONTROL, false, 100},
                          {"Shift+Ctrl", MK_SHIFT | MK_CONTROL, false, 10},
                          {"Alt", 0, true, 1}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TInputSliderEdit Control;
        MakeFormControl(Control);
        Control.SetMaxValue(1000);
        SetKeyState(VK_MENU, C.Alt);
        Send(Control, WM_LBUTTONDOWN, MK_LBUTTON | C.Keys, 175, 28);
        EXPECT_EQ(Control.Value(), C.Value);
    }
}

// The button is never looked at: right and middle presses take the focus, step and reset like
// the left one, but only the left one drags (and fires OnMouseMove for the press).
TEST_F(SliderInput, RightAndMiddlePressesStepAndResetButNeverDrag) {
    struct Case {
        const char* Name;
        UINT Msg;
        WPARAM Keys;
        int X, Y;
        int Value;
        int Pressed;
    };
    const Case Cases[] = {
        {"right on the track", WM_RBUTTONDOWN, MK_RBUTTON, 94, 18, 50, -1},
        {"middle on the track", WM_MBUTTONDOWN, MK_MBUTTON, 94, 18, 50, -1},
        {"right on the increasing half", WM_RBUTTONDOWN, MK_RBUTTON, 175, 28, 51, 0},
        {"middle on the decreasing half", WM_MBUTTONDOWN, MK_MBUTTON, 190, 28, 49, 1},
        {"right on the reset button", WM_RBUTTONDOWN, MK_RBUTTON, 10, 10, 0, 2},
        {"right double click on a half", WM_RBUTTONDBLCLK, MK_RBUTTON, 175, 28, 51, 0},
        {"left on the track", WM_LBUTTONDOWN, MK_LBUTTON, 94, 18, 0, -1},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TInputSliderEdit Control;
        MakeFormControl(Control);
        Control.SetValue(50);
        Control.ResetCounts();
        Send(Control, C.Msg, C.Keys, C.X, C.Y);
        EXPECT_EQ(Control.Value(), C.Value);
        EXPECT_EQ(Probe::Pressed(Control), C.Pressed);
        EXPECT_TRUE(Control.Focused());
        EXPECT_TRUE(Probe::MouseHeld(Control));
        const bool Moved =
            std::find(Control.Log.begin(), Control.Log.end(), "MouseMove") != Control.Log.end();
        EXPECT_EQ(Moved, C.Msg == WM_LBUTTONDOWN);
    }
}

// At a limit the step still asks for a different value, so the setter notifies with the clamped
// one; a step of 0 asks for the current value and notifies nothing, though the half is pressed.
TEST_F(SliderInput, StepsAtTheLimitsAndStepsOfZero) {
    struct Case {
        const char* Name;
        int Start;
        int Step;
        bool ByKey;
        bool Decrease;
        int Pressed;
        int Changes;
    };
    const Case Cases[] = {
        {"click up at MaxValue", 127, 1, false, false, 0, 1},
        {"Right at MaxValue", 127, 1, true, false, 0, 1},
        {"click down at MinValue", -128, 1, false, true, 1, 1},
        {"Left at MinValue", -128, 1, true, true, 1, 1},
        {"click up by 0", 7, 0, false, false, 0, 0},
        {"Left by 0", 7, 0, true, true, 1, 0},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TInputSliderEdit Control;
        MakeFormControl(Control);
        Control.SetValue(C.Start);
        Control.SetSmallChange(C.Step);
        Control.ResetCounts();
        if (C.ByKey)
            Control.Perform(WM_KEYDOWN, C.Decrease ? VK_LEFT : VK_RIGHT, 0);
        else
            LeftPress(Control, C.Decrease ? 190 : 175, 28);
        EXPECT_EQ(Control.Value(), C.Start);
        EXPECT_EQ(Probe::Pressed(Control), C.Pressed);
        EXPECT_EQ(Control.Changes, C.Changes);
    }
}

// ---------------------------------------------------------------------------------------------
// Drag

// Moves with the left button held, from a start value, on horizontal controls of several widths.
// The other coordinate never matters.
TEST_F(SliderInput, DragMapsThePointerOntoTheRange) {
    struct Case {
        const char* Name;
        int Width; // client width; height 36
        int Track; // the TrackLength this width gives
        int Min, Max, Start;
        int X, Y;
        int Value;
        int Changes;
        int Border = 2; // BevelWidth stays 1
    };
    const Case Cases[] = {
        // The form's control: pos = X - 28, accepted for X 28..159.
        {"before the start", 201, 131, -128, 127, 50, 27, 18, 50, 0},
        {"start", 201, 131, -128, 127, 50, 28, 18, -128, 1},
        {"one pixel in", 201, 131, -128, 127, 50, 29, -300, -126, 1},
        {"66/131 of 255 rounds down", 201, 131, -128, 127, 50, 94, 500, 0, 1},
        {"67/131 of 255 rounds up", 201, 131, -128, 127, 50, 95, 18, 2, 1},
        {"end", 201, 131, -128, 127, 50, 159, 18, 127, 1},
        {"beyond the end", 201, 131, -128, 127, 50, 160, 18, 50, 0},
        // Halves go to the even neighbour.
        {"1/4 of 2 is 0.5", 74, 4, 0, 2, 1, 29, 18, 0, 1},
        {"2/4 of 2 is 1", 74, 4, 0, 2, 0, 30, 18, 1, 1},
        {"3/4 of 2 is 1.5", 74, 4, 0, 2, 1, 31, 18, 2, 1},
        // The quotient is kept in extended precision before the product: 3/10 x 95 is exactly
        // 28.5 but lands just above it, 5/14 x 21 is exactly 7.5 but lands just below it.
        {"3/10 of 95", 80, 10, 0, 95, 0, 31, 18, 29, 1},
        {"5/14 of 21", 84, 14, 0, 21, 0, 33, 18, 7, 1},
        // A track of length 0 has one position, where every value sits: it leaves Value alone.
        {"track of length 0", 70, 0, 0, 10, 5, 28, 18, 5, 0},
        {"negative track", 60, -10, 0, 10, 5, 28, 18, 5, 0},
        {"empty range", 201, 131, 7, 7, 7, 94, 18, 7, 0},
        // The widest range spans more than 32 bits.
        {"widest range, start", 201, 131, INT_MIN, INT_MAX, 0, 28, 18, INT_MIN, 1},
        {"widest range, middle", 201, 131, INT_MIN, INT_MAX, 0, 94, 18, 16393004, 1},
        {"widest range, end", 201, 131, INT_MIN, INT_MAX, 0, 159, 18, INT_MAX, 1},
        // Inverted, the setter ends every request at MaxValue, and still notifies.
        {"widest inverted range", 201, 131, INT_MAX, INT_MIN, INT_MIN, 94, 18, INT_MIN, 1},
        // The position ignores the bevel and border: with BorderWidth 4 the track is shorter
        // (127) but still starts at X = 28.
        {"border 4, start", 201, 127, -128, 127, 50, 28, 18, -128, 1, 4},
        {"border 4, end", 201, 127, -128, 127, 50, 155, 18, 127, 1, 4},
        {"border 4, beyond the end", 201, 127, -128, 127, 50, 156, 18, 50, 0, 4},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TInputSliderEdit Control;
        Control.SetRulerDirection(rdHorizontal);
        Control.SetBounds(0, 0, C.Width, 36);
        Control.SetBorderWidth(C.Border);
        ASSERT_EQ(Control.TrackLength(), C.Track);
        Control.SetMinValue(C.Min);
        Control.SetMaxValue(C.Max);
        Control.SetValue(C.Start);
        ASSERT_EQ(Control.Value(), C.Start);
        Control.ResetCounts();
        Send(Control, WM_MOUSEMOVE, MK_LBUTTON, C.X, C.Y);
        EXPECT_EQ(Control.Value(), C.Value);
        EXPECT_EQ(Control.Changes, C.Changes);
        EXPECT_EQ(Control.Log.back(), "MouseMove");
    }
}

// Vertically pos = 140 - Y - 10 - 7 - 7 = 116 - Y, accepted for Y 39..116; Value grows upward.
// Neither bevel nor border moves the start: with an inset of 5 the track is 73 long, Y 43..116.
TEST_F(SliderInput, VerticalDrag) {
    struct Case {
        int Y;
        int Value;
        int Bevel = 1;
        int Border = 2;
    };
    const Case Cases[] = {{117, 50},      {116, -128},       {77, 1},           {40, 124},
                          {39, 127},      {38, 50},          {116, -128, 3, 2}, {43, 127, 3, 2},
                          {42, 50, 3, 2}, {116, -128, 1, 4}, {43, 127, 1, 4},   {42, 50, 1, 4}};
    for (const Case& C : Cases) {
        SCOPED_TRACE("Y " + std::to_string(C.Y) + ", bevel " + std::to_string(C.Bevel) +
                     ", border " + std::to_string(C.Border));
        TInputSliderEdit Control;
        MakeVerticalControl(Control);
        Control.SetBevelWidth(C.Bevel);
        Control.SetBorderWidth(C.Border);
        Control.SetValue(50);
        Send(Control, WM_MOUSEMOVE, MK_LBUTTON, -500, C.Y);
        EXPECT_EQ(Control.Value(), C.Value);
    }
}

// Past either end the value stays where the last accepted position put it; moves without the
// left button only fire OnMouseMove.
TEST_F(SliderInput, DragStopsAtTheLastAcceptedPosition) {
    TInputSliderEdit Control;
    MakeFormControl(Control);
    LeftPress(Control, 150, 18);
    EXPECT_EQ(Control.Value(), 109); // -128 + 122/131 x 255 (237.48, rounded to 237)
    Send(Control, WM_MOUSEMOVE, MK_LBUTTON, 170, 18);
    Send(Control, WM_MOUSEMOVE, MK_LBUTTON, 900, -900);
    EXPECT_EQ(Control.Value(), 109);
    Send(Control, WM_MOUSEMOVE, MK_RBUTTON, 94, 18);
    Send(Control, WM_MOUSEMOVE, 0, 94, 18);
    EXPECT_EQ(Control.Value(), 109);
    Send(Control, WM_LBUTTONUP, 0, 94, 18);
    Send(Control, WM_MOUSEMOVE, 0, 40, 18);
    EXPECT_EQ(Control.Value(), 109);
}

// ---------------------------------------------------------------------------------------------
// Order of events, double clicks and held buttons

// OnMouseDown sees the state before the press; then the focus, the jump of the thumb and its
// OnMouseMove. OnMouseUp still sees nothing pressed here, since the track has no button.
TEST_F(SliderInput, LeftPressOnTheTrackOfAnUnfocusedControl) {
    TInputSliderEdit Other;
    Other.SetFocus();
    TInputSliderEdit Control;
    MakeFormControl(Control);
    Control.SetValue(50);
    Control.ResetCounts();
    bool FocusedInHandler = true;
    int ValueInHandler = 0;
    Control.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
        FocusedInHandler = Control.Focused();
        ValueInHandler = Control.Value();
        Control.Log.push_back("MouseDown");
    };

    LeftPress(Control, 94, 18);
    Send(Control, WM_LBUTTONUP, 0, 94, 18);

    EXPECT_FALSE(FocusedInHandler);
    EXPECT_EQ(ValueInHandler, 50);
    EXPECT_EQ(Control.Log, (std::vector<std::string>{"MouseDown", "SetFocus", "Change 0",
                                                     "MouseMove", "MouseUp pressed=-1"}));
    EXPECT_TRUE(Control.Focused());
    EXPECT_FALSE(Other.Focused());
}

// Each press steps; OnDblClick comes between the first release and the second press, which
// carries ssDouble. OnMouseUp runs while the half is still pressed.
TEST_F(SliderInput, DoubleClickOnASpinHalfStepsTwice) {
    TInputSliderEdit Control;
    MakeFormControl(Control);
    Control.SetFocus();
    Control.ResetCounts();

    LeftPress(Control, 175, 28);
    Send(Control, WM_LBUTTONUP, 0, 175, 28);
    Send(Control, WM_LBUTTONDBLCLK, MK_LBUTTON, 175, 28);
    Send(Control, WM_LBUTTONUP, 0, 175, 28);

    EXPECT_EQ(Control.Log,
              (std::vector<std::string>{"MouseDown", "Change 1", "MouseMove", "MouseUp pressed=0",
                                        "DblClick", "MouseDown double", "Change 2", "MouseMove",
                                        "MouseUp pressed=0"}));
    EXPECT_EQ(Probe::Pressed(Control), -1);
}

// FMouseHeld follows the last press or release of any button.
TEST_F(SliderInput, MouseHeldWithTwoButtons) {
    TInputSliderEdit Control;
    MakeFormControl(Control);
    LeftPress(Control, 175, 28);
    Send(Control, WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, 175, 28);
    EXPECT_TRUE(Probe::MouseHeld(Control));
    Control.ResetCounts();
    Send(Control, WM_RBUTTONUP, MK_LBUTTON, 175, 28);
    EXPECT_FALSE(Probe::MouseHeld(Control));
    EXPECT_EQ(Probe::Pressed(Control), -1);
    EXPECT_EQ(Control.Invalidates, 1);
    Send(Control, WM_LBUTTONUP, 0, 175, 28);
    EXPECT_FALSE(Probe::MouseHeld(Control));
}

// ---------------------------------------------------------------------------------------------
// Extreme property values

// Value +- step is formed in 64 bits and saturated before the setter clamps it: no wrap-around
// to the far end of the range.
TEST_F(SliderInput, ExtremeStepsSaturateBeforeClamping) {
    struct Case {
        int Min, Max, Start, Step;
        WORD Key;
        int Value;
    };
    const Case Cases[] = {
        {INT_MIN, INT_MAX, INT_MAX, INT_MAX, VK_RIGHT, INT_MAX},
        {INT_MIN, INT_MAX, INT_MIN, INT_MAX, VK_LEFT, INT_MIN},
        {INT_MIN, INT_MAX, 0, INT_MIN, VK_LEFT, INT_MAX},
        {INT_MIN, INT_MAX, -1, INT_MIN, VK_LEFT, INT_MAX},
        {INT_MIN, INT_MAX, 0, INT_MIN, VK_RIGHT, INT_MIN},
        {INT_MIN, INT_MAX, 1, INT_MAX, VK_LEFT, -INT_MAX + 1},
        {0, 10, 5, INT_MAX, VK_RIGHT, 10},
        {0, 10, 5, INT_MIN, VK_RIGHT, 0},
        {0, 10, 5, INT_MIN, VK_LEFT, 10},
        {INT_MAX, INT_MIN, INT_MIN, 1, VK_RIGHT, INT_MIN},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(std::to_string(C.Start) + " step " + std::to_string(C.Step) + " key " +
                     std::to_string(C.Key));
        TInputSliderEdit Control;
        Control.SetMinValue(C.Min);
        Control.SetMaxValue(C.Max);
        Control.SetValue(C.Start);
        ASSERT_EQ(Control.Value(), C.Start);
        Control.SetSmallChange(C.Step);
        Control.Perform(WM_KEYDOWN, C.Key, 0);
        EXPECT_EQ(Control.Value(), C.Value);
    }
}

// Zones and drag positions built from extreme sizes wrap like 32-bit pixel arithmetic instead of
// overflowing; whatever they hit, Value stays inside the range.
TEST_F(SliderInput, ExtremeSizesKeepValueInRange) {
    const int Extremes[] = {INT_MIN, -1, INT_MAX};
    const TPoint Points[] = {{0, 0}, {-32768, 32767}, {32767, -32768}, {20, 20}, {100, 10}};
    for (TRulerDirection Direction : {rdHorizontal, rdVertical}) {
        for (int Size : Extremes) {
            TInputSliderEdit Control;
            if (Direction == rdHorizontal)
                Control.SetRulerDirection(rdHorizontal);
            Control.SetDisplayWidth(Size);
            Control.SetSpinBtnHeight(Size);
            Control.SetSliderWidth(Size);
            Probe::NumHeight(Control) = Size;
            Control.SetLargeChange(Size);
            for (TPoint P : Points) {
                Send(Control, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, P.X, P.Y);
                Send(Control, WM_MOUSEMOVE, MK_LBUTTON, P.Y, P.X);
                Send(Control, WM_RBUTTONDOWN, MK_RBUTTON, P.X, P.Y);
                Send(Control, WM_LBUTTONUP, 0, P.X, P.Y);
                EXPECT_GE(Control.Value(), -128);
                EXPECT_LE(Control.Value(), 127);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Wheel

// Each notch steps like an arrow key, away from the user increasing, in both layouts; fine
// wheels add up to notches. The wheel never takes the focus or shows a spin half pressed, and
// does nothing while a mouse button is held on the control.
TEST_F(SliderInput, WheelStepsByNotchesUnderEachModifier) {
    struct Case {
        const char* Name;
        std::vector<int> Deltas;
        WPARAM Keys;
        int Start;
        int Value;
        int Changes;
        bool Held = false;
    };
    const Case Cases[] = {
        {"a notch away", {120}, 0, 5, 6, 1},
        {"a notch back", {-120}, 0, 5, 4, 1},
        {"three notches at once", {360}, 0, 5, 8, 3},
        {"Shift: medium", {120}, MK_SHIFT, 5, 15, 1},
        {"Ctrl: large", {-120}, MK_CONTROL, 5, -95, 1},
        {"Shift+Ctrl: medium", {120}, MK_SHIFT | MK_CONTROL, 5, 15, 1},
        {"a fine wheel adds up", {30, 30, 30, 30, 30}, 0, 5, 6, 1},
        {"less than a notch", {60}, 0, 5, 5, 0},
        {"at the top, still notifies", {120}, 0, 1000, 1000, 1},
        {"at the bottom, Ctrl", {-240}, MK_CONTROL, -1000, -1000, 2},
        {"a button held on the control", {120, -240}, MK_LBUTTON, 5, 5, 0, true},
    };
    for (TRulerDirection Layout : {rdHorizontal, rdVertical})
        for (const Case& C : Cases) {
            SCOPED_TRACE(std::string(C.Name) + (Layout == rdHorizontal ? ", horizontal" : ""));
            TInputSliderEdit Control;
            if (Layout == rdHorizontal)
                MakeFormControl(Control);
            Control.SetMinValue(-1000);
            Control.SetMaxValue(1000);
            Control.SetValue(C.Start);
            Control.SetMediumChange(10);
            Control.SetLargeChange(100);
            if (C.Held) {
                // A right press off every zone: held, focused, value unchanged.
                Send(Control, WM_RBUTTONDOWN, MK_RBUTTON, 100, 100);
                ASSERT_EQ(Control.Value(), C.Start);
            }
            const bool Focused = Control.Focused();
            Control.ResetCounts();
            for (int Delta : C.Deltas)
                Control.Perform(WM_MOUSEWHEEL, MakeWParam(static_cast<int>(C.Keys), Delta),
                                MakeLParam(10, 10));
            EXPECT_EQ(Control.Value(), C.Value);
            EXPECT_EQ(Control.Changes, C.Changes);
            EXPECT_EQ(Control.Focused(), Focused) << "the wheel moved the focus";
            EXPECT_EQ(Probe::Pressed(Control), -1);
        }
}

// A handler of the wheel's events decides first; what it takes does not step the value.
TEST_F(SliderInput, WheelHandlersComeFirst) {
    TInputSliderEdit Control;
    Control.SetValue(5);
    int Ups = 0;
    Control.OnMouseWheelUp = [&](TObject*, TShiftState, TPoint, bool& Handled) {
        ++Ups;
        Handled = Ups == 1;
    };
    EXPECT_EQ(Control.Perform(WM_MOUSEWHEEL, MakeWParam(0, 120), 0), 1);
    EXPECT_EQ(Control.Value(), 5);
    EXPECT_EQ(Control.Perform(WM_MOUSEWHEEL, MakeWParam(0, 120), 0), 1);
    EXPECT_EQ(Control.Value(), 6);
}
