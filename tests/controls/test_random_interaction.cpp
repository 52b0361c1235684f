// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/KTValEdt.h"
#include "tests/support/SliderEditProbe.h"

// A seeded storm of input messages, property writes, colours, resizes, scales and paints against
// one control. After every step the value model's invariants must hold, and every paint must
// leave the picture that composing it part by part gives, whatever the control kept from earlier
// paints. A failing run names its seed and step; SLIDER_RANDOM_SEED=<seed> replays just that
// seed, SLIDER_RANDOM_STEPS sets the length.

namespace {

using Probe = TSliderEditProbe;

// The control under test with counters attached: Changes counts calls to the virtual Change(),
// Notifications counts firings of OnChange. TStorm::Run compares how far each moved during a step,
// so a change that notifies twice or not at all shows up.
class TWatchedSliderEdit : public TSliderEdit {
public:
    // The handler captures this and writes to this object's counters, so it is tied to the
    // object's address. TStorm holds the control as a direct member and never copies it.
    TWatchedSliderEdit() : TSliderEdit(nullptr) {
        OnChange = [this](TObject*) {
            ++Notifications;
            // Inside the notification the new value is already stored and clamped.
            if (MinValue() <= MaxValue())
                InRangeAtNotify &= MinValue() <= Value() && Value() <= MaxValue();
            else
                InRangeAtNotify &= Value() == MaxValue();
        };
    }
    int Changes = 0;
    int Notifications = 0;
    // Only ever narrowed with &=, so one bad notification keeps it false for the rest of the run,
    // even if later notifications in the same step are in range.
    bool InRangeAtNotify = true;

protected:
    // Counts before handing on to the base class, so the call is recorded whatever the base then
    // does about notifying.
    void Change() override {
        ++Changes;
        TSliderEdit::Change();
    }
};

// Drives one control from one random generator. OneStep picks an action and, where the outcome can
// be worked out beforehand, records it in FExpectedChanges and FExpectedValue; Run then compares
// the control with those and with the general invariants.
class TStorm {
public:
    explicit TStorm(uint64_t Seed) : FRandom(Seed) {
        FControl.SetRulerDirection(rdHorizontal);
        FControl.SetBounds(0, 0, 201, 36);
        FOther.SetBounds(0, 0, 10, 10);
    }

    // Runs Steps steps; returns an empty string or a description of the first broken invariant.
    std::string Run(int Steps) {
        for (FStep = 0; FStep < Steps; ++FStep) {
            // The counters run on for the whole storm, so each check uses the difference across a
            // single step.
            const int ChangesBefore = FControl.Changes;
            const int NotificationsBefore = FControl.Notifications;
            // An exception becomes an ordinary failure text, which keeps the step and action in
            // the report. MouseRelease also relies on this to report its own check.
            try {
                OneStep();
            } catch (const std::exception& E) {
                return Fail(std::string("exception: ") + E.what());
            }
            // Compares the two counts rather than asking for one, since a step may cause no change
            // or several.
            if (FControl.Changes - ChangesBefore != FControl.Notifications - NotificationsBefore)
                return Fail("a change did not notify exactly once");
            if (!FControl.InRangeAtNotify)
                return Fail("notified with a value outside the range");
            // -1 stands for no pressed part; 0 to 2 are the parts that can be pressed.
            const int Pressed = Probe::Pressed(FControl);
            if (Pressed < -1 || Pressed > 2)
                return Fail("pressed part " + std::to_string(Pressed));
            // Skipped when the minimum exceeds the maximum, because no value could then satisfy
            // both ends.
            if (FControl.MinValue() <= FControl.MaxValue() &&
                (FControl.Value() < FControl.MinValue() || FControl.Value() > FControl.MaxValue()))
                return Fail("value " + std::to_string(FControl.Value()) + " outside " +
                            std::to_string(FControl.MinValue()) + ".." +
                            std::to_string(FControl.MaxValue()));
            // A negative expectation means the step made no prediction, and only the general
            // invariants apply to it.
            if (FExpectedChanges >= 0 && FControl.Changes - ChangesBefore != FExpectedChanges)
                return Fail("expected " + std::to_string(FExpectedChanges) +
                            " notifications, got " +
                            std::to_string(FControl.Changes - ChangesBefore));
            if (FExpectedValue && FControl.Value() != *FExpectedValue)
                return Fail("expected value " + std::to_string(*FExpectedValue) + ", got " +
                            std::to_string(FControl.Value()));
            // The picture is compared only after a paint step, since between paints it may lag
            // behind the properties that were set.
            if (FPainted)
                if (const std::string Difference = PictureDifference(); !Difference.empty())
                    return Fail(Difference);
        }
        return {};
    }

private:
    // Both ends are inclusive, so array indexes are drawn up to size - 1. A fresh distribution for
    // each call keeps no state outside FRandom. The standard leaves the distribution's algorithm
    // open, so a seed may give another sequence with another standard library.
    int Pick(int Lo, int Hi) { return std::uniform_int_distribution<int>(Lo, Hi)(FRandom); }
    // Pick(0, 99) has 100 outcomes, so Chance(30) is true for 0 to 29; Chance(0) would never be
    // true and Chance(100) always.
    bool Chance(int Percent) { return Pick(0, 99) < Percent; }

    // Ordinary values most of the time, the ends of the int range now and then.
    int AnyInt() {
        // Four outcomes in ten give an extreme, a full-range number or zero; the other six give
        // -300 to 300, small enough to interact with an ordinary range.
        switch (Pick(0, 9)) {
        case 0:
            return INT_MIN;
        case 1:
            return INT_MAX;
        case 2:
            return Pick(INT_MIN, INT_MAX);
        case 3:
            return 0;
        default:
            return Pick(-300, 300);
        }
    }

    // Where the picture the last paint left differs from the picture composed part by part.
    std::string PictureDifference() {
        TBitmap& Composed = FComposed;
        Probe::Compose(FControl, Composed);
        const TBitmap& Shown = FControl.WindowImage();
        // Sizes must match before any pixel is read, because the loops below use Shown's width and
        // height for both bitmaps.
        if (Shown.DeviceWidth() != Composed.DeviceWidth() ||
            Shown.DeviceHeight() != Composed.DeviceHeight())
            return "the picture is " + std::to_string(Shown.DeviceWidth()) + " x " +
                   std::to_string(Shown.DeviceHeight()) + ", composed " +
                   std::to_string(Composed.DeviceWidth()) + " x " +
                   std::to_string(Composed.DeviceHeight());
        // Counts the pixels of one row at four bytes each: a row 201 device pixels wide compares
        // 804 bytes.
        const auto RowBytes = static_cast<size_t>(Shown.DeviceWidth()) * sizeof(uint32_t);
        for (int Y = 0; Y < Shown.DeviceHeight(); ++Y) {
            const uint32_t* A = Shown.ScanLine(Y);
            const uint32_t* B = Composed.ScanLine(Y);
            // Whole rows are compared first, so the pixel search runs only in the first row that
            // differs and the usual matching paint stays cheap.
            if (std::memcmp(A, B, RowBytes) == 0)
                continue;
            for (int X = 0; X < Shown.DeviceWidth(); ++X)
                if (A[X] != B[X]) {
                    std::ostringstream Out;
                    // std::hex comes after the coordinates, so X and Y print in decimal and both
                    // pixel values in hexadecimal.
                    Out << "device pixel (" << X << ", " << Y << ") is " << std::hex << A[X]
                        << ", composed part by part " << B[X];
                    return Out.str();
                }
        }
        return {};
    }

    TColor AnyColor() {
        static const TColor Named[] = {clBtnFace, clBtnText, clWindowFrame, clBlack,
                                       clWhite,   clRed,     clBlue};
        // Half the draws are named colours, half a plain 24-bit number. The named ones let system
        // colours reach the control's properties, which the system colour action in Colour() then
        // changes underneath them.
        return Chance(50) ? Named[Pick(0, std::size(Named) - 1)] : Pick(0, 0xFFFFFF);
    }

    // Outcomes 0 to 7 each set one colour property; 8 and 9 fall to the default, making a system
    // colour change twice as likely as any single property.
    void Colour() {
        FLastAction = "colour";
        TColors* C = FControl.Colors();
        switch (Pick(0, 9)) {
        case 0:
            return C->SetBackground(AnyColor());
        case 1:
            return C->SetNumBackground(AnyColor());
        case 2:
            return C->SetRuler(AnyColor());
        case 3:
            return C->SetTickMarks(AnyColor());
        case 4:
            return C->SetSliderTop(AnyColor());
        case 5:
            return C->SetSliderMark(AnyColor());
        case 6:
            return C->SetSliderBorder(AnyColor());
        case 7:
            return FControl.Font()->SetColor(AnyColor());
        default: {
            // The desktop's colours change under the control, as a new theme changes them.
            static const int Indexes[] = {COLOR_BTNFACE, COLOR_BTNTEXT, COLOR_BTNHIGHLIGHT,
                                          COLOR_BTNSHADOW, COLOR_WINDOWFRAME};
            FLastAction = "system colour";
            SetSysColor(Indexes[Pick(0, std::size(Indexes) - 1)],
                        static_cast<uint32_t>(Pick(0, 0xFFFFFF)));
            // The colour is changed first and the message sent afterwards, so the control already
            // sees the new value when it handles the message.
            FControl.Perform(WM_SYSCOLORCHANGE, 0, 0);
            return;
        }
        }
    }

    void Picture() {
        switch (Pick(0, 2)) {
        case 0:
            FLastAction = "scale";
            // Scale is 1 or 2. PictureDifference therefore works in device pixels rather than in
            // the control's own width and height.
            FControl.Perform(CM_SCALECHANGED, static_cast<WPARAM>(Pick(1, 2)), 0);
            return;
        case 1:
            FLastAction = "mirrored";
            FControl.SetMirrored(Chance(30));
            return;
        default:
            FLastAction = "picture shown";
            FControl.Perform(CM_PICTURESHOWN, 0, 0);
            return;
        }
    }

    // Reads the control when the failure is reported, so the bracketed range and value are those
    // after the step, not before it.
    std::string Fail(const std::string& What) const {
        std::ostringstream Out;
        Out << "step " << FStep << " (" << FLastAction << "): " << What << " [min "
            << FControl.MinValue() << ", max " << FControl.MaxValue() << ", value "
            << FControl.Value() << "]";
        return Out.str();
    }

    // What a value request leads to: nothing when it equals the value, else one clamped store.
    void ExpectRequest(int64_t Request) {
        const int R = ClampToInt(Request);
        // The comparison comes before clamping to the range. With range 0..100 and value 100, a
        // request for 100 expects no change, while a request for 150 expects one change that
        // stores 100 again.
        if (R == FControl.Value()) {
            FExpectedChanges = 0;
            FExpectedValue = FControl.Value();
            return;
        }
        // The minimum is applied first and the maximum second, so the maximum wins in a crossed
        // range: with min 50, max 10 and request 30, V becomes 50 and then 10.
        int V = R < FControl.MinValue() ? FControl.MinValue() : R;
        V = V > FControl.MaxValue() ? FControl.MaxValue() : V;
        FExpectedChanges = 1;
        FExpectedValue = V;
    }

    // Builds the wParam of a mouse message from the storm's own button flags and the current
    // modifier states. GetKeyState returns a negative number while a key is down.
    WPARAM HeldKeys() const {
        WPARAM Keys = 0;
        if (FLeft)
            Keys |= MK_LBUTTON;
        if (FRight)
            Keys |= MK_RBUTTON;
        if (FMiddle)
            Keys |= MK_MBUTTON;
        if (GetKeyState(VK_SHIFT) < 0)
            Keys |= MK_SHIFT;
        if (GetKeyState(VK_CONTROL) < 0)
            Keys |= MK_CONTROL;
        return Keys;
    }

    // One point in ten spans the full signed 16-bit range of each coordinate; the rest lie within
    // 20 pixels of the control, so for a width of 201, x runs from -20 to 221.
    LPARAM RandomPoint() {
        if (Chance(10))
            return MakeLParam(Pick(-32768, 32767), Pick(-32768, 32767));
        return MakeLParam(Pick(-20, FControl.Width() + 20), Pick(-20, FControl.Height() + 20));
    }

    void OneStep() {
        // Clears the previous step's predictions, so an action that makes none is not judged by
        // old ones.
        FExpectedChanges = -1;
        FExpectedValue.reset();
        FPainted = false;
        // Twenty equally likely outcomes; repeated labels give weight, such as three in twenty for
        // key presses. Every number but 16 has a label, so the default branch is the font action.
        switch (Pick(0, 19)) {
        case 0:
        case 1:
        case 2:
            return KeyDown();
        case 3:
            FLastAction = "key up";
            FControl.Perform(WM_KEYUP, static_cast<WPARAM>(Pick(0, 255)), 0);
            return;
        case 4:
            FLastAction = "modifiers";
            // Modifier states are set apart from key messages and carry over into later steps,
            // where KeyDown and HeldKeys read them.
            SetKeyState(VK_SHIFT, Chance(40));
            SetKeyState(VK_CONTROL, Chance(40));
            SetKeyState(VK_MENU, Chance(15));
            return;
        case 5:
        case 6:
            return MousePress();
        case 7:
        case 8:
            FLastAction = "mouse move";
            FControl.Perform(WM_MOUSEMOVE, HeldKeys(), RandomPoint());
            return;
        case 9:
            return MouseRelease();
        case 10: {
            const int V = AnyInt();
            FLastAction = "Value := " + std::to_string(V);
            ExpectRequest(V);
            FControl.SetValue(V);
            return;
        }
        case 11: {
            const int V = AnyInt();
            // The two ends are set independently, so the minimum can end up above the maximum. No
            // outcome is predicted here.
            FLastAction = "range end := " + std::to_string(V);
            if (Chance(50))
                FControl.SetMinValue(V);
            else
                FControl.SetMaxValue(V);
            return;
        }
        case 12: {
            const int V = AnyInt();
            // Steps may be negative or at the ends of the int range. KeyDown reads them back
            // through the getters, so its prediction uses whatever the control stored.
            FLastAction = "step := " + std::to_string(V);
            switch (Pick(0, 2)) {
            case 0:
                return FControl.SetSmallChange(V);
            case 1:
                return FControl.SetMediumChange(V);
            default:
                return FControl.SetLargeChange(V);
            }
        }
        case 13:
            return Layout();
        case 14:
        case 17:
            FLastAction = "paint";
            FControl.Perform(WM_PAINT, 0, 0);
            FPainted = true;
            return;
        case 18:
            return Colour();
        case 19:
            return Picture();
        case 15:
            FLastAction = "focus";
            // FOther exists to take the focus away from the control.
            if (Chance(50))
                FOther.SetFocus();
            else
                FControl.SetFocus();
            return;
        default:
            FLastAction = "font";
            if (Chance(50))
                FControl.Font()->SetHeight(-Pick(5, 30));
            else
                FControl.Font()->SetStyle(Chance(50) ? TFontStyles{fsBold} : TFontStyles{});
            return;
        }
    }

    // Works out the outcome from the state before the key is sent. Keys with no case of their own,
    // such as VK_SHIFT, VK_NUMPAD0 and 'A', must leave the value alone.
    void KeyDown() {
        static const WORD Keys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN,  VK_PRIOR,   VK_NEXT,
                                    VK_HOME, VK_END,   VK_0,  VK_SHIFT, VK_NUMPAD0, 'A'};
        const WORD Key = Keys[Pick(0, std::size(Keys) - 1)];
        FLastAction = "key down " + std::to_string(Key);
        const bool Shift = GetKeyState(VK_SHIFT) < 0;
        const bool Ctrl = GetKeyState(VK_CONTROL) < 0;
        // Shift takes precedence over Ctrl when both are down. The 64-bit type keeps the additions
        // and subtractions below from overflowing.
        const int64_t Step = Shift ? FControl.MediumChange()
                                   : (Ctrl ? FControl.LargeChange() : FControl.SmallChange());
        const int64_t Value = FControl.Value();
        // The mirrored layout swaps Left and Right.
        const bool Mirrored = FControl.Mirrored();
        switch (Key) {
        case VK_LEFT:
        case VK_RIGHT:
            // The inequality acts as an exclusive or: Left unmirrored gives true and subtracts,
            // Left mirrored gives false and adds, and Right mirrored gives true and subtracts.
            ExpectRequest((Key == VK_LEFT) != Mirrored ? Value - Step : Value + Step);
            break;
        case VK_DOWN:
            ExpectRequest(Value - Step);
            break;
        case VK_UP:
            ExpectRequest(Value + Step);
            break;
        case VK_PRIOR:
            // The page keys use the medium step whatever modifiers are held, unlike the arrows.
            ExpectRequest(Value + FControl.MediumChange());
            break;
        case VK_NEXT:
            ExpectRequest(Value - FControl.MediumChange());
            break;
        case VK_HOME:
            // Goes through the same clamp as any request, so in a crossed range with min 50 and
            // max 10, Home is expected to store 10.
            ExpectRequest(FControl.MinValue());
            break;
        case VK_END:
            ExpectRequest(FControl.MaxValue());
            break;
        case VK_0:
            ExpectRequest(0);
            break;
        default:
            FExpectedChanges = 0;
            FExpectedValue = FControl.Value();
            break;
        }
        // With Alt down the key arrives as a system key message, and the same outcome is expected.
        FControl.Perform(GetKeyState(VK_MENU) < 0 ? WM_SYSKEYDOWN : WM_KEYDOWN, Key, 0);
    }

    // Presses and releases are not paired: a button may be pressed while already held, and a
    // double click may come without a first press.
    void MousePress() {
        const int Button = Pick(0, 2);
        const bool Double = Chance(20);
        FLastAction = std::string(Double ? "double " : "") + "press " + std::to_string(Button);
        static const UINT Down[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
        static const UINT DoubleDown[] = {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK};
        (Button == 0 ? FLeft : Button == 1 ? FRight : FMiddle) = true;
        // The button's flag is set before HeldKeys runs, so the message includes the button just
        // pressed; MouseRelease clears it first, so its message leaves the button out.
        FControl.Perform(Double ? DoubleDown[Button] : Down[Button], HeldKeys(), RandomPoint());
    }

    void MouseRelease() {
        const int Button = Pick(0, 2);
        FLastAction = "release " + std::to_string(Button);
        static const UINT Up[] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
        (Button == 0 ? FLeft : Button == 1 ? FRight : FMiddle) = false;
        FControl.Perform(Up[Button], HeldKeys(), RandomPoint());
        // Applies to a release of any button, even one that was not down or while others are still
        // held.
        if (Probe::MouseHeld(FControl) || Probe::Pressed(FControl) != -1)
            throw std::runtime_error("a release left the control pressed");
    }

    // Sizes include zero and several widths include negative numbers, to exercise degenerate
    // layouts. No prediction is made, so the general invariants and the next paint judge the
    // result.
    void Layout() {
        FLastAction = "layout";
        switch (Pick(0, 7)) {
        case 0:
            return FControl.SetRulerDirection(
                FControl.RulerDirection() == rdHorizontal ? rdVertical : rdHorizontal);
        case 1:
            return FControl.SetBounds(0, 0, Pick(0, 400), Pick(0, 400));
        case 2:
            return FControl.SetBevelWidth(Pick(-5, 20));
        case 3:
            return FControl.SetBorderWidth(Pick(-5, 20));
        case 4:
            return FControl.SetDisplayWidth(Pick(-10, 120));
        case 5:
            return FControl.SetSliderWidth(Pick(-10, 60));
        case 6:
            return FControl.SetSpinBtnHeight(Pick(-10, 40));
        default:
            FControl.SetTickStyle(static_cast<TTickStyle>(Pick(0, 2)));
            FControl.SetBevelStyle(static_cast<TBevelCut>(Pick(0, 3)));
            FControl.SetFocusRect(Chance(50));
            return;
        }
    }

    std::mt19937_64 FRandom;
    TWatchedSliderEdit FControl;
    TCustomControl FOther{nullptr};
    int FStep = 0;
    std::string FLastAction;
    int FExpectedChanges = -1;
    std::optional<int> FExpectedValue;
    bool FPainted = false;
    // Kept from check to check; composing paints every one of its pixels.
    TBitmap FComposed;
    // The buttons as the storm last sent them, kept apart from the control's own press state,
    // which is read through Probe.
    bool FLeft = false;
    bool FRight = false;
    bool FMiddle = false;
};

// An unset variable gives Default; atoi reads leading digits only, so "500x" gives 500.
int EnvInt(const char* Name, int Default) {
    const char* Text = std::getenv(Name);
    return Text != nullptr ? std::atoi(Text) : Default;
}

TEST(RandomInteraction, InvariantsHoldUnderASeededStorm) {
    std::vector<uint64_t> Seeds = {1, 2, 3};
    // Replaces all three default seeds with the one given, read as a decimal number.
    if (const char* Replay = std::getenv("SLIDER_RANDOM_SEED"))
        Seeds = {std::strtoull(Replay, nullptr, 10)};
    const int Steps = EnvInt("SLIDER_RANDOM_STEPS", 200000);
    for (const uint64_t Seed : Seeds) {
        // Key states live outside TStorm, so they are reset to keep one seed's modifiers from
        // leaking into the next.
        ResetKeyStates();
        TStorm Storm(Seed);
        const std::string Failure = Storm.Run(Steps);
        // EXPECT lets the remaining seeds run after a failure and lets the resets below take
        // place.
        EXPECT_EQ(Failure, "") << "replay with SLIDER_RANDOM_SEED=" << Seed;
    }
    ResetKeyStates();
    // Undoes the changes made by Colour(), which would otherwise outlive this test.
    ResetSysColors();
}

} // namespace
