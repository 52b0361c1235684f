// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "controls/KTValEdt.h"
#include "platform/components/FormReader.h"
#include "platform/components/Forms.h"
#include "tests/support/SliderEditProbe.h"
#include "tests/support/StreamOrder.h"

namespace {

using Probe = TSliderEditProbe;

// The control as the form holds it: 201 x 36, horizontal, range -128..127.
void MakeFormControl(TSliderEdit& C) {
    // The direction comes first because changing it at run time swaps width and height. If the
    // bounds were set before it, 201 x 36 would be turned into 36 x 201.
    C.SetRulerDirection(rdHorizontal);
    C.SetBounds(24, 48, 201, 36);
}

// ---------------------------------------------------------------------------------------------
// Colour set

TEST(ColorSet, StartsWithTheDefaultColoursAndShades) {
    TColors Colors(nullptr);
    EXPECT_EQ(Colors.Background(), clBtnFace);
    EXPECT_EQ(Colors.NumBackground(), clBlack);
    EXPECT_EQ(Colors.NumFrame(), clWindowFrame);
    EXPECT_EQ(Colors.Ruler(), clBtnFace);
    EXPECT_EQ(Colors.SliderBorder(), clSilver);
    EXPECT_EQ(Colors.SliderTop(), clBtnFace);
    EXPECT_EQ(Colors.SliderMark(), clBlue);
    EXPECT_EQ(Colors.TickMarks(), clBtnText);
    // The shades derive from SliderBorder, channel by channel. clSilver holds 192 in each channel:
    // halfway to 255 is 223.5, cut to 223 (0xDF), and three fifths of 192 is 115.2, cut to 115
    // (0x73).
    EXPECT_EQ(Colors.FHighlight, 0xDFDFDF);
    EXPECT_EQ(Colors.FShadow, 0x737373);
}

TEST(ColorSet, EachChangedColourRepaintsTheOwnerOnceAndEqualWritesNothing) {
    TCountingSliderEdit C;
    TColors* Colors = C.Colors();
    using Setter = void (TColors::*)(TColor);
    const Setter Setters[] = {&TColors::SetBackground,   &TColors::SetNumBackground,
                              &TColors::SetNumFrame,     &TColors::SetRuler,
                              &TColors::SetSliderBorder, &TColors::SetSliderTop,
                              &TColors::SetSliderMark,   &TColors::SetTickMarks};
    // One control serves the whole loop, so the counts are cleared before each setter. 0x123456
    // differs from the starting colours, which makes the first write a change; the second finds it
    // already stored and must leave the count at 1.
    for (Setter Set : Setters) {
        C.ResetCounts();
        (Colors->*Set)(0x123456);
        EXPECT_EQ(C.Invalidates, 1);
        (Colors->*Set)(0x123456);
        EXPECT_EQ(C.Invalidates, 1);
    }
}

TEST(ColorSet, SliderBorderDerivesTheShades) {
    TCountingSliderEdit C;
    C.ResetCounts();
    C.Colors()->SetSliderBorder(clSilver); // unchanged: nothing at all
    EXPECT_EQ(C.Invalidates, 0);
    C.Colors()->SetSliderBorder(clBlue);
    // Colours are laid out as 0xBBGGRR, so clBlue is 0xFF0000. Halfway to 255 takes the two zero
    // channels to 127 (0x7F) and leaves the full one; three fifths of 255 gives the shadow 153
    // (0x99).
    EXPECT_EQ(C.Colors()->FHighlight, 0xFF7F7F);
    EXPECT_EQ(C.Colors()->FShadow, 0x990000);
    EXPECT_EQ(C.Invalidates, 1);
}

// A system colour is resolved when it is written; the shades do not follow later theme changes.
TEST(ColorSet, SystemColourShadesAreTakenAtTheWrite) {
    TColors Colors(nullptr);
    SetSysColor(COLOR_BTNFACE, 0x0000FF);
    Colors.SetSliderBorder(clBtnFace);
    EXPECT_EQ(Colors.FHighlight, 0x7F7FFF);
    SetSysColor(COLOR_BTNFACE, 0xC0C0C0);
    // The stored colour is still the symbolic clBtnFace, so this write counts as equal and the
    // shades are not derived again, although the system colour behind it has changed.
    Colors.SetSliderBorder(clBtnFace);
    EXPECT_EQ(Colors.FHighlight, 0x7F7FFF);
    // The replaced system colour is shared state that would outlast this test, so it is put back
    // for the tests that follow.
    ResetSysColors();
}

TEST(ColorSet, AssignRepaintsOncePerDifferingColour) {
    TCountingSliderEdit C;
    TColors Same(nullptr);
    C.ResetCounts();
    // Assign compares colour by colour. Two sets with the same defaults have nothing to copy,
    // hence no repaint at all.
    C.Colors()->Assign(&Same);
    EXPECT_EQ(C.Invalidates, 0);

    TColors OnlyRuler(nullptr);
    OnlyRuler.SetRuler(clRed);
    C.Colors()->Assign(&OnlyRuler);
    EXPECT_EQ(C.Invalidates, 1);
    EXPECT_EQ(C.Colors()->Ruler(), clRed);
    // SliderBorder was equal in both sets, so the shades keep their default values.
    EXPECT_EQ(C.Colors()->FHighlight, 0xDFDFDF);

    TColors Three(nullptr);
    Three.SetRuler(clRed);
    Three.SetBackground(clWhite);
    Three.SetSliderBorder(clBlue);
    Three.SetTickMarks(clRed);
    C.ResetCounts();
    C.Colors()->Assign(&Three);
    // Four colours were set on the source, but Ruler is already clRed from the previous Assign.
    // Only Background, SliderBorder and TickMarks differ, which gives three repaints.
    EXPECT_EQ(C.Invalidates, 3);
    EXPECT_EQ(C.Colors()->FShadow, 0x990000);
}

TEST(ColorSet, OwnerThatIsNoControlIsNeverRepainted) {
    TComponent NotAControl(nullptr);
    // Both a null owner and a component that is not a control must be accepted. The setter still
    // stores the colour and derives the shades; just the repaint is left out.
    for (TObject* Owner : {static_cast<TObject*>(nullptr), static_cast<TObject*>(&NotAControl)}) {
        TColors Colors(Owner);
        Colors.SetSliderBorder(clBlue); // must not reach any owner
        EXPECT_EQ(Colors.SliderBorder(), clBlue);
        EXPECT_EQ(Colors.FHighlight, 0xFF7F7F);
    }
}

TEST(ColorSet, WritingTheControlsColorsCopiesAndAlwaysEndsWithOneRepaint) {
    TCountingSliderEdit C;
    TColors* Own = C.Colors();
    C.ResetCounts();
    C.SetColors(Own);
    // Copying the set onto itself changes no colour, so this single repaint is the closing one
    // that SetColors adds.
    EXPECT_EQ(C.Invalidates, 1);

    auto Given = std::make_unique<TColors>(nullptr);
    Given->SetNumBackground(clNavy);
    Given->SetSliderMark(clRed);
    C.ResetCounts();
    C.SetColors(Given.get());
    // Two colours differ and repaint once each, and the closing repaint makes three.
    EXPECT_EQ(C.Invalidates, 3);
    // The control keeps its own set and takes over the values alone. Given stays owned by the
    // test's unique_ptr, so the control must not hold on to that pointer.
    EXPECT_EQ(C.Colors(), Own);
    EXPECT_EQ(Own->NumBackground(), clNavy);
    EXPECT_EQ(Own->SliderMark(), clRed);
}

// ---------------------------------------------------------------------------------------------
// Construction and messages

TEST(SliderEdit, ConstructsUprightWithItsDefaults) {
    TSliderEdit C(nullptr);
    EXPECT_EQ(C.Width(), 36);
    EXPECT_EQ(C.Height(), 140);
    EXPECT_EQ(C.RulerDirection(), rdVertical);
    EXPECT_EQ(C.BevelStyle(), bvRaised);
    EXPECT_EQ(C.BevelWidth(), 1);
    EXPECT_EQ(C.BorderWidth(), 2);
    EXPECT_EQ(C.DisplayWidth(), 30);
    EXPECT_FALSE(C.FocusRect());
    EXPECT_EQ(C.LargeChange(), 100);
    EXPECT_EQ(C.MediumChange(), 10);
    EXPECT_EQ(C.SmallChange(), 1);
    EXPECT_EQ(C.MaxValue(), 127);
    EXPECT_EQ(C.MinValue(), -128);
    EXPECT_EQ(C.SliderWidth(), 14);
    EXPECT_EQ(C.SpinBtnHeight(), 10);
    EXPECT_EQ(C.TickStyle(), tsAll);
    EXPECT_EQ(C.Value(), 0);
    EXPECT_FALSE(C.TabStop());
    EXPECT_EQ(C.Font()->Color(), clLime);
    EXPECT_EQ(C.Font()->Style(), TFontStyles{fsBold});
    // The pressed part is a number: -1 for none, 0 for the increasing spin half, 1 for the
    // decreasing half and 2 for the reset button.
    EXPECT_EQ(Probe::Pressed(C), -1);
    EXPECT_FALSE(Probe::MouseHeld(C));
    // The readout height is measured from the font, so a lower bound is checked instead of an
    // exact number of pixels.
    EXPECT_GT(Probe::NumHeight(C), 2);
    EXPECT_EQ(Probe::Bitmap(C).Width(), 36);
    EXPECT_EQ(Probe::Bitmap(C).Height(), 140);
}

TEST(SliderEdit, OwnerFreesTheControl) {
    auto Owner = std::make_unique<TComponent>(nullptr);
    // The owner passed here is responsible for destroying the control, which is why the test has
    // no delete for it.
    auto* C = new TSliderEdit(Owner.get());
    EXPECT_EQ(Owner->ComponentCount(), 1);
    EXPECT_EQ(Owner->Components(0), C);
    Owner.reset(); // frees the control, its colour set and its bitmap
}

TEST(SliderEdit, AnswersItsWindowMessages) {
    TSliderEdit C(nullptr);
    // A result of 1 tells Windows that the background has been dealt with, so it does not erase it
    // before painting.
    EXPECT_EQ(C.Perform(WM_ERASEBKGND, 0, 0), 1);
    // DLGC_WANTARROWS keeps dialog navigation from taking the arrow keys, which step the value
    // here. The mask lets the control ask for other keys as well.
    EXPECT_EQ(C.Perform(WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS, DLGC_WANTARROWS);
    C.SetBounds(0, 0, 77, 33);
    // The bitmap follows the client size, so a resize must give it the new width and height.
    EXPECT_EQ(Probe::Bitmap(C).Width(), 77);
    EXPECT_EQ(Probe::Bitmap(C).Height(), 33);
}

TEST(SliderEdit, FontChangesRemeasureTheReadout) {
    TSliderEdit C(nullptr);
    const int Small = Probe::NumHeight(C);
    // A negative font height is a character height in pixels. Changing the font that the control
    // owns is enough to have the readout measured again, with no call on the control itself.
    C.Font()->SetHeight(-30);
    EXPECT_GT(Probe::NumHeight(C), Small + 10);
}

// ---------------------------------------------------------------------------------------------
// Value model

TEST(ValueModel, AssignmentsClampAndNotify) {
    // A request is first compared with the current value and then clamped, so 200 at a value of
    // 127 notifies although 127 remains. Clamping raises to the minimum before it cuts to the
    // maximum: in 20..10 a request of 15 becomes 20, then 10.
    struct Case {
        const char* Name;
        int Min, Max, Start, Request;
        int Expected;
        int Changes;
    } const Cases[] = {
        {"inside the range", -128, 127, 0, 5, 5, 1},
        {"equal request does nothing", -128, 127, 127, 127, 127, 0},
        {"above the maximum clamps and still notifies", -128, 127, 127, 200, 127, 1},
        {"below the minimum clamps", -128, 127, 0, -500, -128, 1},
        {"inverted range ends at the maximum", 20, 10, 10, 15, 10, 1},
        {"inverted range, low request", 20, 10, 10, 5, 10, 1},
        {"extreme request", INT_MIN, INT_MAX, 0, INT_MIN, INT_MIN, 1},
    };
    for (const Case& K : Cases) {
        TCountingSliderEdit C;
        // The widest range comes first so that the start value is accepted unclamped. Setting the
        // case's own limits may then move the value, so the start is written again before counting
        // begins.
        C.SetMaxValue(INT_MAX);
        C.SetMinValue(INT_MIN);
        C.SetValue(K.Start);
        C.SetMinValue(K.Min);
        C.SetMaxValue(K.Max);
        C.SetValue(K.Start);
        C.ResetCounts();
        C.SetValue(K.Request);
        EXPECT_EQ(C.Value(), K.Expected) << K.Name;
        EXPECT_EQ(C.Changes, K.Changes) << K.Name;
        EXPECT_EQ(C.Invalidates, K.Changes) << K.Name;
    }
}

// The handler runs after the value is stored and the repaint requested.
TEST(ValueModel, ChangeRepaintsThenFiresWithTheNewValue) {
    TCountingSliderEdit C;
    // This replaces the handler already set on the control. Inside it the value must already be 42
    // and the repaint already counted, so a handler can read the control's new state.
    C.OnChange = [&](TObject*) {
        EXPECT_EQ(C.Value(), 42);
        EXPECT_EQ(C.Invalidates, 1);
        C.Log.push_back("Change");
    };
    C.ResetCounts();
    C.SetValue(42);
    // The checks inside the handler run only if it is called; this entry proves that it was called
    // exactly once.
    EXPECT_EQ(C.Log.size(), 1u);
}

TEST(ValueModel, NarrowingTheRangePullsTheValueIn) {
    TCountingSliderEdit C;
    C.SetValue(100);
    C.ResetCounts();
    C.SetMaxValue(50);
    EXPECT_EQ(C.Value(), 50);
    EXPECT_EQ(C.Changes, 1);

    C.SetValue(20);
    C.ResetCounts();
    C.SetMaxValue(40); // value already inside: no repaint, no notification
    EXPECT_EQ(C.Invalidates, 0);
    EXPECT_EQ(C.Changes, 0);

    C.SetMaxValue(10);
    C.SetValue(5);
    C.ResetCounts();
    // The value 5 is raised to the new minimum 20 and then cut to the maximum 10, so it changes
    // once although the range is inverted.
    C.SetMinValue(20); // inverted: the value ends at the maximum
    EXPECT_EQ(C.MinValue(), 20);
    EXPECT_EQ(C.Value(), 10);
    EXPECT_EQ(C.Changes, 1);

    C.ResetCounts();
    // Writing the limits already held has no effect, even while the range is inverted.
    C.SetMinValue(20);
    C.SetMaxValue(10);
    EXPECT_EQ(C.Invalidates + C.Changes, 0);

    // Widening an inverted range past its minimum leaves the value below it unless pulled in.
    C.SetMaxValue(30);
    // The range is now 20..30 and the value was 10, so the setter raises it to 20 and notifies
    // once.
    EXPECT_EQ(C.Value(), 20);
    EXPECT_EQ(C.Changes, 1);
}

TEST(ValueModel, StepsAreStoredAsGiven) {
    TCountingSliderEdit C;
    C.ResetCounts();
    // Steps are neither checked nor painted: zero, negative and extreme numbers are kept as they
    // are, without a repaint. Code that adds a step to the value therefore has to cope with all of
    // them.
    C.SetLargeChange(0);
    C.SetMediumChange(-7);
    C.SetSmallChange(INT_MIN);
    EXPECT_EQ(C.LargeChange(), 0);
    EXPECT_EQ(C.MediumChange(), -7);
    EXPECT_EQ(C.SmallChange(), INT_MIN);
    EXPECT_EQ(C.Invalidates, 0);
}

// Equal limits are repaired once loading ends. Two zeros stand for limits that were not set and
// bring back -128..127; for other numbers the maximum moves up by one, so 5..5 becomes 5..6.
TEST(ValueModel, LoadedRepairsAnEmptyRange) {
    struct Case {
        int Both;
        int Min, Max;
    } const Cases[] = {
        {0, -128, 127},
        {5, 5, 6},
        {-3, -3, -2},
        {INT_MIN, INT_MIN, INT_MIN + 1},
        // Nothing lies above INT_MAX: the range grows downwards instead of overflowing.
        {INT_MAX, INT_MAX - 1, INT_MAX},
    };
    for (const Case& K : Cases) {
        TSliderEdit C(nullptr);
        // Raising the maximum first keeps the range from being inverted while the minimum moves to
        // the case's number.
        C.SetMaxValue(INT_MAX);
        C.SetMinValue(K.Both);
        C.SetMaxValue(K.Both);
        Probe::Loaded(C);
        EXPECT_EQ(C.MinValue(), K.Min) << K.Both;
        EXPECT_EQ(C.MaxValue(), K.Max) << K.Both;
        EXPECT_GE(C.Value(), C.MinValue());
        EXPECT_LE(C.Value(), C.MaxValue());
    }
    // The repair applies to equal limits. An inverted range, here 200..127, passes through loading
    // unchanged.
    TSliderEdit Inverted(nullptr);
    Inverted.SetMinValue(200);
    Probe::Loaded(Inverted);
    EXPECT_EQ(Inverted.MinValue(), 200);
    EXPECT_EQ(Inverted.MaxValue(), 127);
}

// The stored properties arrive in their stored order while the control is marked as loading.
TEST(ValueModel, LoadingInStoredOrder) {
    TCountingSliderEdit C;
    C.OnChange = nullptr;
    // Reading the height here makes the control measure it before loading starts, which gives the
    // later comparison a fixed number.
    const int MeasuredHeight = Probe::NumHeight(C);
    C.SetLoading(true);
    C.SetReading(true);
    C.SetBounds(24, 48, 201, 36);
    C.SetBevelStyle(bvRaised);
    C.SetDisplayWidth(30);
    C.Font()->SetHeight(-40); // not measured while loading
    C.Font()->SetName("Tahoma");
    C.SetLargeChange(100);
    C.SetMaxValue(50);
    C.SetMinValue(-50);
    C.SetRulerDirection(rdHorizontal); // after Width and Height: no swap
    C.SetValue(0);
    bool Fired = false;
    // The handler is attached after the stored values are written, so what it watches is the end
    // of loading: Loaded must not report a change.
    C.OnChange = [&](TObject*) {
        Fired = true;
    };
    C.SetReading(false);
    Probe::Loaded(C);
    EXPECT_FALSE(C.ComponentState().Contains(csLoading));
    EXPECT_EQ(C.Width(), 201);
    EXPECT_EQ(C.Height(), 36);
    EXPECT_EQ(C.RulerDirection(), rdHorizontal);
    EXPECT_EQ(Probe::NumHeight(C), MeasuredHeight);
    EXPECT_FALSE(Fired);
    // The next font change after loading measures again.
    C.Font()->SetHeight(-41);
    EXPECT_GT(Probe::NumHeight(C), MeasuredHeight);
}

// The readout is measured at its first use, long after loading, in the font taken before it:
// the font the description set while loading does not count until it changes again.
TEST(ValueModel, ReadoutMeasuredAfterLoadingKeepsTheFontTakenBeforeIt) {
    TSliderEdit Plain(nullptr);
    TSliderEdit C(nullptr);
    C.SetLoading(true);
    C.SetReading(true);
    C.Font()->SetHeight(-40);
    C.Font()->SetStyle({});
    C.SetReading(false);
    Probe::Loaded(C);
    // This is the first time the readout height of C is asked for, and asking earlier would defeat
    // the test. It must match an untouched control, not the -40 font set during loading.
    EXPECT_EQ(Probe::NumHeight(C), Probe::NumHeight(Plain));
    // Even a change of colour counts as a font change. It makes the control take the current font,
    // and with it the height of -40 from loading.
    C.Font()->SetColor(clRed);
    EXPECT_GT(Probe::NumHeight(C), Probe::NumHeight(Plain) + 10);
}

// ---------------------------------------------------------------------------------------------
// Geometry

TEST(Geometry, FormControlTrackAndPositions) {
    TSliderEdit C(nullptr);
    MakeFormControl(C);
    EXPECT_EQ(C.TrackLength(), 131);
    // A position is the value's share of the range times the track, rounded. For 0 that is 128/255
    // x 131 = 65.76, so 66; for 1 it is 66.27, also 66. With 256 values on 132 positions,
    // neighbours can share a pixel.
    const std::pair<int, int> Cases[] = {{-128, 0}, {-1, 65}, {0, 66},
                                         {1, 66},   {64, 99}, {127, 131}};
    for (const auto& [V, Pos] : Cases)
        EXPECT_EQ(C.ValueToPos(V), Pos) << V;
}

TEST(Geometry, VerticalTrackAndRunTimeSwap) {
    TCountingSliderEdit C;
    // The readout height takes up part of the upright track. Fixing it at 15 keeps the expected
    // length independent of the fonts installed.
    Probe::NumHeight(C) = 15;
    EXPECT_EQ(C.TrackLength(), 77);
    C.ResetCounts();
    C.SetRulerDirection(rdHorizontal);
    EXPECT_EQ(C.Width(), 140);
    EXPECT_EQ(C.Height(), 36);
    EXPECT_EQ(C.TrackLength(), 70);
    // The swap may repaint for the new size as well as for the direction, so at least one repaint
    // is asked for and no exact number.
    EXPECT_GE(C.Invalidates, 1);
    C.ResetCounts();
    C.SetRulerDirection(rdHorizontal);
    EXPECT_EQ(C.Invalidates, 0);

    TSliderEdit Wide(nullptr);
    MakeFormControl(Wide);
    Wide.SetRulerDirection(rdVertical);
    EXPECT_EQ(Wide.Width(), 36);
    EXPECT_EQ(Wide.Height(), 201);

    // Read from a form while upright: no swap, so the track comes out negative.
    TSliderEdit Read(nullptr);
    // While a form is being read, the stored width and height already fit the stored direction, so
    // the swap is left out. The width stays 36 and the track becomes 36 - 70 = -34, which is not
    // raised to 0.
    Read.SetReading(true);
    Read.SetRulerDirection(rdHorizontal);
    EXPECT_EQ(Read.TrackLength(), -34);
}

// Widths chosen so that TrackLength = Width - 70 in the horizontal layout.
TEST(Geometry, ExtendedPrecisionQuotientFirstAndTiesToEven) {
    struct Case {
        int Track, Max, V, Pos;
    } const Cases[] = {
        {10, 28, 21, 7},  // 10/28 held in extended precision: just short of 7.5
        {29, 22, 11, 15}, // just above 14.5
        {101, 2, 1, 50},  // 50.5 to even
        {103, 2, 1, 52},  // 51.5 to even
        {101, 2, 2, 101}, // the maximum lands on the track's end
    };
    // Dividing before multiplying decides the first two cases. Multiplying first, 10 x 21 / 28 is
    // exactly 7.5 and would round to the even 8 instead of 7; likewise 29 x 11 / 22 is 14.5 and
    // would give 14 instead of 15.
    for (const Case& K : Cases) {
        TSliderEdit C(nullptr);
        C.SetRulerDirection(rdHorizontal);
        C.SetBounds(0, 0, K.Track + 70, 36);
        C.SetMinValue(0);
        C.SetMaxValue(K.Max);
        ASSERT_EQ(C.TrackLength(), K.Track);
        EXPECT_EQ(C.ValueToPos(K.V), K.Pos) << K.Track << " over 0.." << K.Max;
        EXPECT_EQ(C.ValueToPos(0), 0);
    }
}

TEST(Geometry, EmptyInvertedAndExtremeRanges) {
    TSliderEdit C(nullptr);
    MakeFormControl(C);
    C.SetMinValue(5);
    C.SetMaxValue(5);
    // An empty range has no span to divide by, so every value sits at position 0, even 100, which
    // lies outside it.
    EXPECT_EQ(C.ValueToPos(5), 0);
    EXPECT_EQ(C.ValueToPos(100), 0);

    C.SetMinValue(INT_MIN);
    C.SetMaxValue(INT_MAX);
    EXPECT_EQ(C.ValueToPos(INT_MIN), 0);
    EXPECT_EQ(C.ValueToPos(INT_MAX), 131);
    // The span of 2^32 - 1 does not fit in 32 bits and must be formed in a wider type. Zero lies
    // about halfway, near 65.5, and rounds to 66.
    EXPECT_EQ(C.ValueToPos(0), 66);

    C.SetMinValue(INT_MAX);
    C.SetMaxValue(INT_MIN); // inverted: the difference is negative, not overflowed
    EXPECT_EQ(C.ValueToPos(INT_MAX), 0);
    EXPECT_EQ(C.ValueToPos(INT_MIN), 131);
}

TEST(Geometry, ExtremeSizesDoNotOverflow) {
    for (int Width : {INT_MIN, -1, INT_MAX}) {
        TSliderEdit C(nullptr);
        C.SetBevelWidth(Width);
        C.SetBorderWidth(Width);
        // Halving before negating keeps the result in range: INT_MIN / 2 is -2^30, which can be
        // negated, while INT_MIN itself has no positive counterpart in an int.
        C.SetSliderWidth(-(Width / 2));
        C.SetSpinBtnHeight(Width);
        C.SetDisplayWidth(Width);
        (void)C.TrackLength();
        C.SetRulerDirection(rdHorizontal);
        (void)C.TrackLength();
        // A span of 1 with the value INT_MAX puts the value far outside the range, which makes the
        // product with the track as large as possible.
        C.SetMinValue(0);
        C.SetMaxValue(1);
        (void)C.ValueToPos(INT_MAX);
    }
}

// ---------------------------------------------------------------------------------------------
// Repaint rules of the setters

TEST(Setters, RepaintOnlyWhenChangedAndWhenVisible) {
    TCountingSliderEdit C;
    struct Case {
        const char* Name;
        std::function<void()> Write;
        int Invalidates;
    };
    // The rows share one control and run in order: the second relies on the bevel style that the
    // first one stored. Properties that are not visible at the moment, such as the display width
    // in the upright layout, must not repaint.
    const Case Cases[] = {
        {"bevel style", [&] { C.SetBevelStyle(bvLowered); }, 1},
        {"bevel style again", [&] { C.SetBevelStyle(bvLowered); }, 0},
        {"bevel width", [&] { C.SetBevelWidth(3); }, 1},
        {"border width", [&] { C.SetBorderWidth(4); }, 1},
        {"slider width", [&] { C.SetSliderWidth(9); }, 1},
        {"spin button height", [&] { C.SetSpinBtnHeight(12); }, 1},
        {"tick style", [&] { C.SetTickStyle(tsMinMax); }, 1},
        {"display width, vertical layout", [&] { C.SetDisplayWidth(40); }, 0},
        {"focus rect without focus", [&] { C.SetFocusRect(true); }, 0},
        {"min value, value inside", [&] { C.SetMinValue(-5); }, 0},
    };
    for (const Case& K : Cases) {
        C.ResetCounts();
        K.Write();
        EXPECT_EQ(C.Invalidates, K.Invalidates) << K.Name;
    }
    // The writes that caused no repaint must still have been stored.
    EXPECT_EQ(C.DisplayWidth(), 40);
    EXPECT_TRUE(C.FocusRect());

    C.SetRulerDirection(rdHorizontal);
    C.ResetCounts();
    C.SetDisplayWidth(30);
    EXPECT_EQ(C.Invalidates, 1);

    C.SetFocus();
    // Taking the focus may repaint by itself, so the counts are cleared before the write that is
    // being measured.
    C.ResetCounts();
    C.SetFocusRect(false);
    EXPECT_EQ(C.Invalidates, 1);
}

// ---------------------------------------------------------------------------------------------
// Streaming

// The stored order: the platform's shared properties among the control's own, the colour set
// one colour at a time.
TEST(Streaming, TheControlListsItsPropertiesInStoredOrder) {
    const TClassInfo* Info = FindClass("TSliderEdit");
    ASSERT_NE(Info, nullptr);
    std::vector<String> Names;
    for (const TClassInfo::TProperty& Property : Info->Properties)
        Names.push_back(Property.Name);
    // Colors, Constraints and Font are stored one member at a time.
    const std::vector<String> Stored = Expand(kSliderEditStoredOrder);
    // Comparing the vectors checks the order as well as the names, so moving a property in the
    // registration fails here too.
    EXPECT_EQ(Names, Stored);

    // Registering again, as every reader of forms may, keeps the one list.
    RegisterKTValEdt();
    EXPECT_EQ(Info->Properties.size(), Stored.size());
}

// Each of the control's own properties reaches its own setter; the colours reach the control's
// own colour set.
TEST(Streaming, EachStoredValueReachesItsSetter) {
    TForm Root(nullptr);
    // The stored values differ from the defaults, and the eight colours differ from one another,
    // so a property that is skipped or sent to the wrong setter shows up. Value follows its
    // limits: 300 lies outside the default -128..127.
    ReadComponent("object F: TForm\n"
                  "  object S: TSliderEdit\n"
                  "    BevelStyle = bvLowered\n    BevelWidth = 3\n    BorderWidth = 4\n"
                  "    Colors.Background = $000001\n    Colors.NumBackground = $000002\n"
                  "    Colors.NumFrame = $000003\n    Colors.Ruler = $000004\n"
                  "    Colors.SliderBorder = $000005\n    Colors.SliderTop = $000006\n"
                  "    Colors.SliderMark = $000007\n    Colors.TickMarks = $000008\n"
                  "    DisplayWidth = 31\n    FocusRect = True\n    LargeChange = 101\n"
                  "    MaxValue = 500\n    MediumChange = 11\n    MinValue = -500\n"
                  "    SmallChange = 2\n    RulerDirection = rdHorizontal\n"
                  "    SliderWidth = 15\n    SpinBtnHeight = 9\n    TickStyle = tsMinMax\n"
                  "    Value = 300\n"
                  "  end\n"
                  "end\n",
                  &Root);
    // Root owns the component it has read and frees it. The cast gives null both for a missing
    // name and for another class, so the check below covers both.
    auto* S = dynamic_cast<TSliderEdit*>(Root.FindComponent("S"));
    ASSERT_NE(S, nullptr);
    EXPECT_EQ(S->BevelStyle(), bvLowered);
    EXPECT_EQ(S->BevelWidth(), 3);
    EXPECT_EQ(S->BorderWidth(), 4);
    const TColors& C = *S->Colors();
    // The extra parentheses keep the commas inside the braces from being taken as separators
    // between macro arguments.
    EXPECT_EQ((std::vector<TColor>{C.Background(), C.NumBackground(), C.NumFrame(), C.Ruler(),
                                   C.SliderBorder(), C.SliderTop(), C.SliderMark(), C.TickMarks()}),
              (std::vector<TColor>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(S->DisplayWidth(), 31);
    EXPECT_TRUE(S->FocusRect());
    EXPECT_EQ(S->LargeChange(), 101);
    EXPECT_EQ(S->MaxValue(), 500);
    EXPECT_EQ(S->MediumChange(), 11);
    EXPECT_EQ(S->MinValue(), -500);
    EXPECT_EQ(S->SmallChange(), 2);
    EXPECT_EQ(S->RulerDirection(), rdHorizontal);
    EXPECT_EQ(S->SliderWidth(), 15);
    EXPECT_EQ(S->SpinBtnHeight(), 9);
    EXPECT_EQ(S->TickStyle(), tsMinMax);
    EXPECT_EQ(S->Value(), 300);
}

} // namespace
