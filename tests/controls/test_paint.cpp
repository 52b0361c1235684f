// SPDX-License-Identifier: MIT
// TSliderEdit's painting, checked at exact pixels. The readout height is pinned to 15 pixels so
// the zones do not depend on the installed fonts; the system colours are the fixed test table.

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "controls/KTValEdt.h"
#include "tests/support/PixelArt.h"
#include "tests/support/SliderEditProbe.h"

namespace {

using Probe = TSliderEditProbe;

// One expected pixel. Color may be a system colour such as clBtnFace, since it is resolved only
// when compared, and Part ends up in the failure message so that a wrong pixel can be traced to
// its element.
struct TPixelCheck {
    int X;
    int Y;
    TColor Color;
    const char* Part;
};

// Each test gets a fresh Control, changes its properties, calls Paint and then reads the control's
// bitmap. The pixel helpers do not paint by themselves, so a property changed after the last Paint
// must be followed by another one before its effect is checked.
class PaintTest : public ::testing::Test {
protected:
    // The form's control: 201 x 36, horizontal, otherwise the construction defaults.
    void MakeHorizontal() {
        // Without these three calls the control stays vertical at 36 x 140, which is the layout
        // NewControlPaintsItsKnownPixels relies on.
        Control.SetRulerDirection(rdHorizontal);
        Control.SetWidth(201);
        Control.SetHeight(36);
    }
    const TBitmap& Paint() {
        // Pinned again on every call, before painting, because the zone positions expected
        // throughout are worked out from a readout 15 rows high.
        Probe::NumHeight(Control) = 15;
        Probe::Paint(Control);
        return Probe::Bitmap(Control);
    }
    const TBitmap& Bitmap() { return Probe::Bitmap(Control); }
    // Uses EXPECT, not ASSERT, so one run reports every wrong pixel of a list. Both sides are
    // plain RGB at the comparison: the bitmap holds resolved colours, and the expected one goes
    // through ColorToRGB.
    void ExpectPixels(const std::vector<TPixelCheck>& Checks) {
        for (const TPixelCheck& C : Checks)
            EXPECT_EQ(Bitmap().PixelColor(C.X, C.Y), ColorToRGB(C.Color))
                << C.Part << " at (" << C.X << ", " << C.Y << ")";
    }
    bool IsColor(int X, int Y, TColor Color) {
        return Bitmap().PixelColor(X, Y) == ColorToRGB(Color);
    }
    // Columns of one row in the given colour.
    std::vector<int> ColumnsIn(int Y, TColor Color) {
        // Columns come out in ascending order, one entry per pixel, so a tick two pixels wide
        // yields two neighbouring numbers, such as 44 and 45.
        std::vector<int> Columns;
        for (int X = 0; X < Bitmap().Width(); ++X)
            if (IsColor(X, Y, Color))
                Columns.push_back(X);
        return Columns;
    }
    // The thumb's bevels are compared with the control's own colour set, whereas the rings and
    // buttons are compared with the system colours L and D below.
    TColor Light() const { return Control.Colors()->FHighlight; }
    TColor Dark() const { return Control.Colors()->FShadow; }

    TSliderEdit Control{nullptr};
};

constexpr TColor L = clBtnHighlight;
constexpr TColor D = clBtnShadow;
constexpr TColor Face = clBtnFace;
constexpr TColor Black = clBlack;

// Walks through the horizontal layout from the outer ring inwards: reset button on the left, ruler
// in the middle, readout above the two spin buttons on the right. The value is left at its default
// 0, so the thumb stands at the zero position.
TEST_F(PaintTest, FormControlPaintsItsKnownPixels) {
    MakeHorizontal();
    Paint();
    // Rectangles named here exclude their right and bottom edges: (168, 3, 198, 18) covers columns
    // 168 to 197 and rows 3 to 17. In a bevel the top-right corner pixel belongs to the top edge
    // and the bottom-left one to the bottom edge, so (200, 0) is light while (200, 1) is dark.
    ExpectPixels({
        {0, 0, L, "bevel ring top"},
        {200, 0, L, "bevel ring top-right corner"},
        {0, 34, L, "bevel ring left"},
        {0, 35, D, "bevel ring bottom-left corner"},
        {200, 35, D, "bevel ring bottom"},
        {200, 1, D, "bevel ring right"},
        {1, 1, Face, "background"},
        {199, 34, Face, "background"},
        {2, 20, Face, "margin"},
        {198, 20, Face, "margin"},
        {18, 20, Face, "gap left of ruler"},
        {19, 20, Face, "gap left of ruler"},
        {166, 20, Face, "gap right of ruler"},
        {167, 20, Face, "gap right of ruler"},
        // Readout (168, 3, 198, 18), sunken over the black fill.
        {168, 3, D, "readout frame"},
        {197, 3, D, "readout frame top-right"},
        {168, 16, D, "readout frame left"},
        {168, 17, L, "readout frame bottom-left"},
        {197, 17, L, "readout frame bottom"},
        {197, 4, L, "readout frame right"},
        {169, 4, Black, "readout fill"},
        {175, 18, Face, "below readout"},
        {175, 22, Face, "above spin buttons"},
        // IncButton (168, 23, 183, 33): frame, raised bevel, face, up arrow.
        {182, 32, clWindowFrame, "inc frame"},
        {168, 32, clWindowFrame, "inc frame corner"},
        {169, 24, L, "inc bevel"},
        {181, 24, L, "inc bevel top-right"},
        {169, 31, D, "inc bevel bottom"},
        {181, 25, D, "inc bevel right"},
        {170, 25, Face, "inc face"},
        {172, 29, clBtnText, "up arrow"},
        {175, 26, clBtnText, "up arrow tip"},
        {178, 29, clBtnText, "up arrow"},
        {171, 29, Face, "beside up arrow"},
        {175, 25, Face, "above up arrow"},
        // DecButton (183, 23, 198, 33) with the down arrow.
        {197, 32, clWindowFrame, "dec frame"},
        {184, 24, L, "dec bevel"},
        {196, 31, D, "dec bevel"},
        {187, 26, clBtnText, "down arrow"},
        {190, 29, clBtnText, "down arrow tip"},
        {193, 26, clBtnText, "down arrow"},
        {190, 30, Face, "below down arrow"},
        // ZeroButton (3, 3, 18, 15); the zone's rows below it keep the background.
        {17, 14, clWindowFrame, "zero frame"},
        {3, 14, clWindowFrame, "zero frame corner"},
        {4, 4, L, "zero bevel"},
        {16, 13, D, "zero bevel"},
        {10, 15, Face, "below zero button"},
        {10, 32, Face, "below zero button"},
        // RulerZone (20, 3, 166, 33), sunken.
        {20, 3, D, "ruler frame"},
        {165, 3, D, "ruler frame top-right"},
        {20, 31, D, "ruler frame left"},
        {20, 32, L, "ruler frame bottom-left"},
        {165, 32, L, "ruler frame bottom"},
        {165, 4, L, "ruler frame right"},
        {21, 4, Face, "ruler fill"},
        // Groove (27, 17, 159, 20), sunken, black line (28, 18, 158, 19).
        {27, 17, D, "groove top"},
        {158, 17, D, "groove top-right"},
        {27, 18, D, "groove left"},
        {27, 19, L, "groove bottom-left"},
        {158, 18, L, "groove right"},
        {158, 19, L, "groove bottom"},
        {28, 18, Black, "groove line"},
        {157, 18, Black, "groove line"},
        {60, 17, D, "groove top"},
        {60, 18, Black, "groove line"},
        {60, 19, L, "groove bottom"},
    });
    // Long ticks, two pixels wide: strokes from y 7 to 14 and from y 23 to 30 (ends left out).
    for (int X : {28, 158}) {
        SCOPED_TRACE(X);
        // The end ticks sit one pixel inside the groove's bounds, at 27 + 1 and 159 - 1. Checking
        // X, X + 1 and X + 2 fixes the width at two, so the right-hand tick also fills column 159,
        // just past the groove.
        ExpectPixels({{X, 7, Black, "long tick"},
                      {X + 1, 7, Black, "long tick"},
                      {X, 13, Black, "long tick"},
                      {X + 1, 13, Black, "long tick"},
                      {X, 23, Black, "long tick"},
                      {X + 1, 29, Black, "long tick"},
                      {X, 6, Face, "above long tick"},
                      {X, 14, Face, "gap to groove"},
                      {X, 22, Face, "gap to groove"},
                      {X, 30, Face, "below long tick"},
                      {X + 2, 10, Face, "beside long tick"}});
    }
    // Short ticks, one pixel wide, length 3; the one at 93 lies under the thumb.
    for (int X : {40, 53, 67, 80, 106, 119, 133, 146}) {
        SCOPED_TRACE(X);
        // Positions are the groove's left edge plus rounded multiples of a tenth of its length.
        // The groove is 132 long, so the step is 13.2: the third tick is at 27 + 40 = 67 (39.6
        // rounded) and the ninth at 27 + 119 = 146 (118.8 rounded).
        ExpectPixels({{X, 11, Black, "short tick"},
                      {X, 13, Black, "short tick"},
                      {X, 23, Black, "short tick"},
                      {X, 25, Black, "short tick"},
                      {X, 10, Face, "above short tick"},
                      {X, 14, Face, "gap to groove"},
                      {X, 26, Face, "below short tick"},
                      {X + 1, 12, Face, "beside short tick"}});
    }
    // Thumb (87, 4, 101, 32): outline, two raised bevels, face and the mark line at 94.
    ExpectPixels({
        {87, 4, Black, "thumb outline"},       {100, 4, Black, "thumb outline"},
        {87, 31, Black, "thumb outline"},      {100, 31, Black, "thumb outline"},
        {93, 4, Black, "thumb outline"},       {87, 17, Black, "thumb outline"},
        {88, 5, Light(), "outer bevel"},       {99, 5, Light(), "outer bevel top-right"},
        {88, 29, Light(), "outer bevel left"}, {88, 30, Dark(), "outer bevel bottom-left"},
        {99, 30, Dark(), "outer bevel"},       {99, 6, Dark(), "outer bevel right"},
        {89, 6, Light(), "inner bevel"},       {98, 6, Light(), "inner bevel top-right"},
        {89, 29, Dark(), "inner bevel"},       {98, 7, Dark(), "inner bevel right"},
        {90, 7, Face, "thumb face"},           {97, 28, Face, "thumb face"},
        {94, 7, clBlue, "mark line"},          {95, 7, clBlue, "mark line"},
        {94, 28, clBlue, "mark line"},         {95, 28, clBlue, "mark line"},
        {94, 29, Dark(), "below mark line"},   {94, 6, Light(), "above mark line"},
        {93, 7, Face, "left of mark line"},    {96, 7, Face, "right of mark line"},
    });
    // The readout shows "0" in the control's font colour; the caption "0" of the reset button.
    EXPECT_GT(CountPixels(Bitmap(), TRect{169, 4, 197, 17}, clLime), 0);
    // Glyph shapes depend on the installed fonts, so the texts are only required to leave some
    // pixels. The searched rectangles stay inside the frames and bevels, where nothing else has
    // the text's colour.
    EXPECT_GT(CountPixels(Bitmap(), TRect{5, 5, 16, 13}, clBtnText), 0);
    // The picture reaches the window in one copy.
    const TBitmap& Window = Control.WindowImage();
    // The size must be asserted before the rows are compared, because the memcmp below reads 201
    // pixels of four bytes from each of 36 rows and would run past a smaller image.
    ASSERT_EQ(Window.Width(), 201);
    ASSERT_EQ(Window.Height(), 36);
    for (int Y = 0; Y < 36; ++Y)
        ASSERT_EQ(std::memcmp(Window.ScanLine(Y), Bitmap().ScanLine(Y), 201 * 4), 0) << Y;
}

// The vertical layout stacks the same parts from top to bottom: readout, spin buttons, ruler,
// reset button. No property is set, so this also pins the construction defaults, among them the 36
// x 140 size and the raised one-pixel ring.
TEST_F(PaintTest, NewControlPaintsItsKnownPixels) {
    Paint();
    ExpectPixels({
        {0, 0, L, "bevel ring"},
        {35, 0, L, "bevel ring top-right"},
        {0, 139, D, "bevel ring bottom-left"},
        {35, 139, D, "bevel ring"},
        // Readout (3, 3, 33, 18), IncButton (3, 19, 18, 29), DecButton (18, 19, 33, 29).
        {3, 3, D, "readout frame"},
        {32, 3, D, "readout frame"},
        {3, 17, L, "readout frame"},
        {32, 17, L, "readout frame"},
        {4, 4, Black, "readout fill"},
        {10, 18, Face, "between readout and buttons"},
        {17, 28, clWindowFrame, "inc frame"},
        {4, 20, L, "inc bevel"},
        {16, 27, D, "inc bevel"},
        {10, 22, clBtnText, "up arrow tip"},
        {7, 25, clBtnText, "up arrow"},
        {13, 25, clBtnText, "up arrow"},
        {32, 28, clWindowFrame, "dec frame"},
        {19, 20, L, "dec bevel"},
        {31, 27, D, "dec bevel"},
        {22, 22, clBtnText, "down arrow"},
        {25, 25, clBtnText, "down arrow tip"},
        {28, 22, clBtnText, "down arrow"},
        {10, 29, Face, "gap above ruler"},
        {10, 30, Face, "gap above ruler"},
        // ZeroZone (3, 125, 33, 137): the button is its left half (3, 125, 18, 137).
        {10, 124, Face, "gap below ruler"},
        {17, 136, clWindowFrame, "zero frame"},
        {4, 126, L, "zero bevel"},
        {16, 135, D, "zero bevel"},
        {25, 130, Face, "right half of the zero zone"},
        // RulerZone (3, 31, 33, 124) and Groove (17, 38, 20, 117).
        {3, 31, D, "ruler frame"},
        {32, 31, D, "ruler frame"},
        {3, 123, L, "ruler frame"},
        {32, 123, L, "ruler frame"},
        {4, 32, Face, "ruler fill"},
        {17, 38, D, "groove"},
        {19, 38, D, "groove top-right"},
        {17, 116, L, "groove bottom-left"},
        {19, 116, L, "groove"},
        {17, 60, D, "groove left"},
        {18, 60, Black, "groove line"},
        {19, 60, L, "groove right"},
        {18, 39, Black, "groove line"},
        {18, 115, Black, "groove line"},
    });
    // Long ticks at y 39 (maximum) and 116 (minimum); the zero tick at 77 lies under the thumb.
    for (int Y : {39, 116}) {
        SCOPED_TRACE(Y);
        // The horizontal tick pattern with the axes swapped: strokes run over columns 7 to 13 and
        // 23 to 29 and are two rows thick. Larger values are higher up, so the maximum has the
        // smaller Y.
        ExpectPixels({{7, Y, Black, "long tick"},
                      {13, Y + 1, Black, "long tick"},
                      {23, Y, Black, "long tick"},
                      {29, Y + 1, Black, "long tick"},
                      {6, Y, Face, "left of tick"},
                      {14, Y, Face, "gap to groove"},
                      {22, Y, Face, "gap to groove"},
                      {30, Y, Face, "right of tick"},
                      {10, Y + 2, Face, "below long tick"}});
    }
    for (int Y : {46, 54, 62, 85, 93, 101, 109}) {
        SCOPED_TRACE(Y);
        // The groove is 79 long here, giving a step of 7.9: the first tick is at 38 + 8 = 46 and
        // the last at 38 + 71 = 109. Only seven of the nine can be checked, because the fourth and
        // fifth fall within the thumb's rows 70 to 83.
        ExpectPixels({{11, Y, Black, "short tick"},
                      {13, Y, Black, "short tick"},
                      {23, Y, Black, "short tick"},
                      {25, Y, Black, "short tick"},
                      {10, Y, Face, "left of tick"},
                      {14, Y, Face, "gap to groove"},
                      {26, Y, Face, "right of tick"},
                      {12, Y + 1, Face, "below short tick"}});
    }
    // Thumb (4, 70, 32, 84) and the mark line from (7, 77) to (29, 77).
    ExpectPixels({
        {4, 70, Black, "thumb outline"},
        {31, 70, Black, "thumb outline"},
        {4, 83, Black, "thumb outline"},
        {31, 83, Black, "thumb outline"},
        {5, 71, Light(), "outer bevel"},
        {30, 71, Light(), "outer bevel"},
        {5, 82, Dark(), "outer bevel"},
        {30, 82, Dark(), "outer bevel"},
        {6, 72, Light(), "inner bevel"},
        {29, 81, Dark(), "inner bevel"},
        {7, 77, clBlue, "mark line"},
        {28, 78, clBlue, "mark line"},
        {29, 77, Dark(), "right of mark"},
        {6, 77, Light(), "left of mark"},
        {7, 79, Face, "below mark"},
        {7, 76, Face, "above mark"},
    });
}

// The frame of dots lies 2 pixels inside the ruler zone (3 at the top of the vertical layout);
// dots on odd coordinates, corners clear, the thumb over it.
TEST_F(PaintTest, FocusFrameDotsOnOddCoordinatesInsideTheRuler) {
    MakeHorizontal();
    Control.SetFocusRect(true);
    Control.SetFocus();
    // Dots appear only on a focused control, so losing this precondition stops the test here and
    // does not show up as a list of missing dots.
    ASSERT_TRUE(Control.Focused());
    Paint();
    // The ruler zone (20, 3, 166, 33) inset by 2 gives a frame over columns 22 to 163 and rows 5
    // to 30. Along the top and bottom the column must be odd, along the sides the row. The corner
    // (163, 5) is clear although both of its coordinates are odd.
    ExpectPixels({
        {23, 5, Black, "top dot"},
        {24, 5, Face, "top gap"},
        {161, 5, Black, "top dot"},
        {22, 5, Face, "corner"},
        {163, 5, Face, "corner"},
        {22, 30, Face, "corner"},
        {163, 30, Face, "corner"},
        {163, 7, Black, "right dot"},
        {163, 6, Face, "right gap"},
        {163, 29, Black, "right dot"},
        {22, 7, Black, "left dot"},
        {22, 8, Face, "left gap"},
        {22, 29, Black, "left dot"},
        {23, 30, Black, "bottom dot"},
        {161, 30, Black, "bottom dot"},
        {24, 30, Face, "bottom gap"},
        {89, 5, Light(), "thumb over the frame"},
    });

    // The fixture's helpers act on Control only, so this second control gets its readout height
    // and its painting directly through the probe.
    TSliderEdit Vertical(nullptr);
    Vertical.SetFocusRect(true);
    Vertical.SetFocus();
    Probe::NumHeight(Vertical) = 15;
    Probe::Paint(Vertical);
    const TBitmap& B = Probe::Bitmap(Vertical);
    // The rows are read as text, one character per pixel, starting at column 4 and row 33. In the
    // second string the dots at offsets 3 and 5 are columns 7 and 9 of the frame's top row 34. The
    // dots at offset 1 below are column 5 in rows 35 and 37, and the corner (5, 34) stays clear.
    const TLegend Legend = {{Face, '.'}, {Black, '#'}};
    // Frame (5, 34, 31, 122): the top-left corner.
    EXPECT_EQ(PixelRows(B, TRect{4, 33, 10, 38}, Legend),
              (std::vector<std::string>{"......", "...#.#", ".#....", "......", ".#...."}));
    // The frame's last column is 30 and its last row 121. The side has its dots on odd rows and
    // the bottom on odd columns, ending at 29.
    EXPECT_EQ(B.PixelColor(30, 35), ColorToRGB(Black));
    EXPECT_EQ(B.PixelColor(29, 121), ColorToRGB(Black));
    EXPECT_EQ(B.PixelColor(30, 121), ColorToRGB(Face)) << "corner";
}

TEST_F(PaintTest, FocusFrameOnlyWhileFocusedWithFocusRectAndNoMouseHeld) {
    MakeHorizontal();
    struct TCase {
        bool FocusRect, Focus, MouseHeld, Shown;
    };
    // The first case meets all three conditions and shows the frame; each of the others breaks
    // exactly one of them, so a failure points at the condition that was ignored.
    for (const TCase& Case : {TCase{true, true, false, true}, TCase{true, true, true, false},
                              TCase{false, true, false, false}, TCase{true, false, false, false}}) {
        SCOPED_TRACE(::testing::Message() << Case.FocusRect << Case.Focus << Case.MouseHeld);
        // Control lives on through all cases and would keep the focus from an earlier one. Giving
        // it to a second control is what makes the unfocused case real.
        TSliderEdit Other(nullptr);
        Control.SetFocusRect(Case.FocusRect);
        if (Case.Focus)
            Control.SetFocus();
        else
            Other.SetFocus();
        Probe::MouseHeld(Control) = Case.MouseHeld;
        Paint();
        // One dot from the top edge and one from the left edge. Both pixels have the face colour
        // when there is no frame, and the thumb at value 0 does not reach them.
        EXPECT_EQ(IsColor(23, 5, Black), Case.Shown);
        EXPECT_EQ(IsColor(22, 7, Black), Case.Shown);
    }
}

// A part is drawn sunken exactly while FPressed names it; its arrow does not move.
TEST_F(PaintTest, PressedPartIsSunken) {
    MakeHorizontal();
    struct TCase {
        int Pressed;
        bool IncSunken, DecSunken, ZeroSunken;
    };
    // 0, 1 and 2 name the increment, decrement and reset buttons; -1 and 7 name no part. As the
    // same control is repainted, the last case also shows that the reset button, sunken just
    // before, is raised again.
    for (const TCase& Case : {TCase{-1, false, false, false}, TCase{0, true, false, false},
                              TCase{1, false, true, false}, TCase{2, false, false, true},
                              TCase{7, false, false, false}}) {
        SCOPED_TRACE(Case.Pressed);
        Probe::Pressed(Control) = Case.Pressed;
        Paint();
        // Sunken means the two bevel colours trade places: dark at the top left, light at the
        // bottom right. The outer frame and the arrow tips are expected at the same pixels in
        // every case.
        ExpectPixels({
            {169, 24, Case.IncSunken ? D : L, "inc bevel top-left"},
            {181, 31, Case.IncSunken ? L : D, "inc bevel bottom-right"},
            {184, 24, Case.DecSunken ? D : L, "dec bevel top-left"},
            {196, 31, Case.DecSunken ? L : D, "dec bevel bottom-right"},
            {4, 4, Case.ZeroSunken ? D : L, "zero bevel top-left"},
            {16, 13, Case.ZeroSunken ? L : D, "zero bevel bottom-right"},
            {182, 32, clWindowFrame, "inc frame"},
            {175, 26, clBtnText, "up arrow tip"},
            {190, 29, clBtnText, "down arrow tip"},
        });
    }
}

TEST_F(PaintTest, NoBevelStylesDrawNoRingsAndInsetByBorderAlone) {
    for (TBevelCut Style : {bvNone, bvSpace}) {
        SCOPED_TRACE(Style);
        Control.SetBevelStyle(Style);
        // A width other than zero shows that these styles ignore it for the layout: the readout
        // starts at 2, the border width alone. The focus frame does count it, so its left edge is
        // 3 + 2 + 2 = 7 and its right edge 36 - 7 = 29.
        Control.SetBevelWidth(3);
        Control.SetFocusRect(true);
        Control.SetFocus();
        Paint();
        ExpectPixels({
            {0, 0, Face, "no ring"},
            {35, 139, Face, "no ring"},
            {1, 1, Face, "margin"},
            {2, 2, D, "readout at Inner (2, 2)"},
            {33, 2, D, "readout top-right"},
            {2, 16, L, "readout bottom-left"},
            {3, 3, Black, "readout fill"},
            // The focus frame is still inset by BevelWidth + BorderWidth: (7, 36, 29, 120).
            {9, 36, Black, "focus dot"},
            {8, 36, Face, "focus gap"},
            {7, 37, Black, "focus dot"},
            {7, 36, Face, "focus corner"},
        });
    }
}

// A bevel width of 2 draws two nested one-pixel rings, each with dark at the top left and light at
// the bottom right, the reverse of the default. The contents then start at 2 + 2 = 4, bevel plus
// border.
TEST_F(PaintTest, LoweredBevelWithTwoRings) {
    Control.SetBevelStyle(bvLowered);
    Control.SetBevelWidth(2);
    Paint();
    ExpectPixels({
        {0, 0, D, "outer ring"},
        {35, 0, D, "outer ring top-right"},
        {0, 139, L, "outer ring"},
        {35, 139, L, "outer ring"},
        {1, 1, D, "inner ring"},
        {34, 1, D, "inner ring top-right"},
        {1, 138, L, "inner ring"},
        {34, 138, L, "inner ring"},
        {2, 2, Face, "margin"},
        {3, 3, Face, "margin"},
        {4, 4, D, "readout at Inner (4, 4)"},
    });
}

// Every device pixel of a picture, row by row.
std::vector<TColor> DevicePixels(const TBitmap& B) {
    std::vector<TColor> Pixels;
    for (int Y = 0; Y < B.DeviceHeight(); ++Y)
        for (int X = 0; X < B.DeviceWidth(); ++X)
            Pixels.push_back(B.DevicePixelColor(X, Y));
    return Pixels;
}

// Tick marks in red so they can be told from the other black lines.
class TickTest : public PaintTest {
protected:
    void SetUp() override {
        MakeHorizontal();
        // Thumb outline, groove line and readout fill are black as well; with red, a match can
        // only come from a tick.
        Control.Colors()->SetTickMarks(clRed);
    }
};

TEST_F(TickTest, TickStylesChooseWhichTicksAreDrawn) {
    // At the default value 0 the thumb would hide the zero tick at 94, which this test has to see.
    Control.SetValue(-128); // thumb at the minimum end, over the first long tick
    struct TCase {
        TTickStyle Style;
        bool Long, Short;
    };
    for (const TCase& Case :
         {TCase{tsNone, false, false}, TCase{tsMinMax, true, false}, TCase{tsAll, true, true}}) {
        SCOPED_TRACE(Case.Style);
        Control.SetTickStyle(Case.Style);
        Paint();
        // Row 7 is reached by long ticks only, as short ones cover rows 11 to 13 and 23 to 25. The
        // zero tick counts as a long one and therefore already appears with tsMinMax.
        EXPECT_EQ(IsColor(94, 7, clRed), Case.Long) << "zero tick";
        EXPECT_EQ(IsColor(158, 7, clRed), Case.Long) << "maximum tick";
        // One tick is probed above the groove and another below it, so both halves of the short
        // strokes are covered.
        EXPECT_EQ(IsColor(40, 12, clRed), Case.Short);
        EXPECT_EQ(IsColor(146, 24, clRed), Case.Short);
        if (Case.Style == tsNone) {
            EXPECT_EQ(CountPixels(Bitmap(), TRect{0, 0, 201, 36}, clRed), 0);
        }
    }
}

// The zero tick asks only whether either bound is zero, not whether zero is in range.
TEST_F(TickTest, ZeroTickNeedsBothBoundsNonZero) {
    struct TCase {
        int Min, Max, Value;
        int X;
        bool Red;
        const char* What;
    };
    // A tick's column is 28 plus the rounded share of 131. For 10..100 zero lies at -10/90 of the
    // track, which gives -14.6, rounded to -15, and so columns 13 and 14. For -100..0 a zero tick
    // would fill 159 and 160; 159 belongs to the maximum tick too, so only 160 can tell them
    // apart. Each Value puts the thumb away from the probed columns.
    const std::vector<TCase> Cases = {
        {-10, 10, 10, 94, true, "middle of the track (65.5 rounds to 66)"},
        {-100, 0, -100, 160, false, "MaxValue 0: no tick beside the maximum one"},
        {-100, 0, -100, 158, true, "maximum tick"},
        {10, 100, 100, 13, true, "10..100: at -15, over the reset button"},
        {10, 100, 100, 14, true, "10..100: second column"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        // The maximum goes first so that the bounds never cross between cases: coming from
        // -100..0, setting the minimum to 10 first would pass through the range 10..0. The value
        // follows once the range contains it.
        Control.SetMaxValue(Case.Max);
        Control.SetMinValue(Case.Min);
        Control.SetValue(Case.Value);
        Paint();
        // Rows 7 and 13 are the two ends of the upper long stroke, so a short tick in the same
        // column could not pass for the zero tick.
        EXPECT_EQ(IsColor(Case.X, 7, clRed), Case.Red);
        EXPECT_EQ(IsColor(Case.X, 13, clRed), Case.Red);
    }
}

// The short-tick step is Span / 10 in single precision, each multiple rounded half to even.
// With SliderWidth 0 the groove starts at 20 and Span is Width - 55; the thumb at the minimum
// covers columns up to 23, so the tick at distance 2 is hidden and row 12 shows the rest.
TEST_F(TickTest, ShortTicksRoundTheSinglePrecisionStepHalfToEven) {
    Control.SetSliderWidth(0);
    Control.SetMinValue(0); // no zero tick
    Control.SetValue(0);

    Control.SetWidth(80); // Span 25: distances 2 5 8 10 12 15 18 20 22, end ticks at 21 and 44
    Paint();
    // Each column is 20 plus a distance. The step is 2.5, so every other multiple is a tie and
    // goes to the even neighbour: 7.5 gives 8 and column 28, 12.5 gives 12 and column 32. The
    // final 44 and 45 are the two columns of the maximum tick.
    EXPECT_EQ(ColumnsIn(12, clRed), (std::vector<int>{25, 28, 30, 32, 35, 38, 40, 42, 44, 45}));

    Control.SetWidth(72); // Span 17: 5 x 1.7f lies above 8.5, so the fifth tick is at 9
    Paint();
    // The fifth tick tells the precisions apart: in double precision 5 x 1.7 would round to 8 and
    // give column 28, while single precision gives 9 and column 29. The maximum tick fills 36 and
    // 37.
    EXPECT_EQ(ColumnsIn(12, clRed), (std::vector<int>{25, 27, 29, 30, 32, 34, 35, 36, 37}));
}

// Ticks a host places stand where the thumb stands for the same fraction of the track: at the
// ends, and at the middle where the classic ruler puts zero; with the classic tenths beside them
// the picture is the classic one, also inverted. Short ticks of the host's go where it says.
TEST_F(TickTest, TicksAHostPlacesStandWhereTheirFractionsSay) {
    for (const bool Inverted : {false, true}) {
        SCOPED_TRACE(Inverted ? "inverted" : "plain");
        Control.SetMinValue(-100);
        Control.SetMaxValue(100);
        Control.SetValue(37);
        Control.SetInvertedRuler(Inverted);
        Control.SetRulerTicks(std::nullopt);
        Paint();
        const std::vector<TColor> Classic = DevicePixels(Bitmap());
        Control.SetRulerTicks(TRulerTicks{{0, 0.5, 1}, {}, true});
        Paint();
        EXPECT_EQ(DevicePixels(Bitmap()), Classic);
    }
    // Long ticks at a third and at the ends, a short one at a quarter: the track of the form's
    // control is 131 long from column 28, so a third lies 44 in (43.7), a quarter 33 in (32.75).
    Control.SetInvertedRuler(false);
    Control.SetValue(-100);
    Control.SetRulerTicks(TRulerTicks{{0, 1.0 / 3, 1}, {0.25}, false});
    Paint();
    EXPECT_TRUE(IsColor(28 + 44, 7, clRed));
    EXPECT_FALSE(IsColor(94, 7, clRed)) << "no zero tick of the classic ruler's";
    EXPECT_TRUE(IsColor(28 + 33, 12, clRed));
    EXPECT_FALSE(IsColor(40, 12, clRed)) << "no classic tenth";
}

// With BorderWidth 4 the readout spans rows 5 to 19 while the spin buttons, drawn later, still
// start at row 19 (the display's bottom is measured from the top of the control).
TEST_F(PaintTest, VerticalSpinButtonsOverlapTheReadoutWithBorderFour) {
    Control.SetBorderWidth(4);
    Paint();
    // With the default border the readout ends at row 17 and row 18 separates it from the buttons.
    // Here its light bottom edge would be row 19, so the face colour at (10, 19) shows that the
    // buttons are painted after it.
    ExpectPixels({
        {5, 5, D, "readout frame at Inner (5, 5)"},
        {5, 18, D, "readout frame left"},
        {10, 18, Black, "readout fill"},
        {10, 19, Face, "spin button frame over the readout's bottom row"},
        {6, 20, L, "inc bevel"},
        {19, 20, L, "dec bevel"},
    });
}

// The bounding box of the text pixels in the readout.
TRect LimeBounds(const TBitmap& B) {
    // Starts inverted so that the first text pixel sets all four sides. If there is no such pixel
    // the inverted rectangle is returned as it is, so callers need a painted text before using its
    // Width.
    TRect R{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int Y = 0; Y < B.Height(); ++Y)
        for (int X = 0; X < B.Width(); ++X)
            if (B.PixelColor(X, Y) == clLime) {
                R.Left = std::min(R.Left, X);
                R.Top = std::min(R.Top, Y);
                // The right and bottom sides are exclusive, like the other rectangles here: a last
                // text pixel in column 180 gives Right 181.
                R.Right = std::max(R.Right, X + 1);
                R.Bottom = std::max(R.Bottom, Y + 1);
            }
    return R;
}

TEST_F(PaintTest, ReadoutShowsTheSignAndClipsToItsRectangle) {
    MakeHorizontal();
    Control.SetValue(5);
    Paint();
    const TRect Positive = LimeBounds(Bitmap());
    Control.SetValue(-5);
    Paint();
    const TRect Negative = LimeBounds(Bitmap());
    // Only the relation between the two boxes is checked, since the exact glyph widths vary with
    // the font.
    EXPECT_LT(Negative.Left, Positive.Left) << "the minus sign";
    EXPECT_GT(Negative.Width(), Positive.Width());

    const TRect Inside{169, 4, 197, 17}; // the readout within its sunken frame
    // The minimum is lowered first so that the long value is in range. Its eleven characters are
    // far wider than the 28 columns inside the frame.
    Control.SetMinValue(-2000000000);
    Control.SetValue(-1999999999);
    Paint();
    // Counted over the whole bitmap: if the count inside the readout is equal, no text pixel lies
    // elsewhere.
    const int Lime = CountPixels(Bitmap(), TRect{0, 0, 201, 36}, clLime);
    EXPECT_EQ(CountPixels(Bitmap(), Inside, clLime), Lime) << "nothing outside the readout";
    // Text in the three outermost columns on both sides shows that it fills the width and is cut
    // at each end, not shortened or moved to fit.
    EXPECT_GT(CountPixels(Bitmap(), TRect{169, 4, 172, 17}, clLime), 0) << "cut at the left";
    EXPECT_GT(CountPixels(Bitmap(), TRect{194, 4, 197, 17}, clLime), 0) << "cut at the right";
    // The inside measures 197 - 169 = 28 by 17 - 4 = 13 pixels. As text and fill together account
    // for all of them, there are no blended shades at the glyph edges.
    EXPECT_EQ(CountPixels(Bitmap(), Inside, clLime) + CountPixels(Bitmap(), Inside, Black), 28 * 13)
        << "only text and its background";
}

// A control whose readout shows the text it is given.
class TTextReadout : public TSliderEdit {
public:
    using TSliderEdit::TSliderEdit;
    String Text;

protected:
    String ReadoutText() const override { return Text; }
};

// Each character beyond ASCII becomes '?'.
String WithQuestionMarks(const String& Utf8) {
    String Out;
    for (size_t Pos = 0; Pos < Utf8.size();)
        Out += NextUtf8(Utf8, Pos) < 0x80 ? Utf8[Pos - 1] : '?';
    return Out;
}

// Units, symbols, Cyrillic, CJK (from the fallback font) and a character beyond the BMP show as
// their glyphs, not as '?', centred in the readout on the extent DT_CALCRECT gives them; the
// paint over the kept backdrop leaves what the picture composed part by part shows.
TEST(ReadoutTextTest, TextBeyondTheCodePageDrawsItsGlyphsInItsExtent) {
    TTextReadout C(nullptr);
    C.SetRulerDirection(rdHorizontal);
    C.SetWidth(241);
    C.SetHeight(36);
    C.SetDisplayWidth(70);
    Probe::NumHeight(C) = 15;
    const TRect Readout = C.ReadoutRect();
    const TLegend Legend = {{C.Font()->Color(), '#'}, {C.Colors()->NumBackground(), '.'}};
    const auto Picture = [&](const String& Text) {
        C.Text = Text;
        Probe::Paint(C);
        return PixelRows(Probe::Bitmap(C), Readout, Legend);
    };
    TBitmap Measure;
    Measure.Canvas()->Font()->Assign(C.Font());

    for (const String Text : {"12 µs", "4.7 kΩ", "0 → 1", "±5", "25 °C", "90 度", "Тест", "𝔸"}) {
        SCOPED_TRACE(Text);
        const std::vector<std::string> Drawn = Picture(Text);
        EXPECT_NE(Drawn, Picture(WithQuestionMarks(Text)));

        C.Text = Text;
        Probe::Paint(C);
        TBitmap Composed;
        Probe::Compose(C, Composed);
        EXPECT_EQ(DevicePixels(Probe::Bitmap(C)), DevicePixels(Composed));

        TRect Extent{0, 0, 0, 0};
        DrawTextUtf8(Measure.Canvas()->Handle(), Text, &Extent, DT_CALCRECT);
        ASSERT_LE(Extent.Right, Readout.Width() - 2) << "fits inside the readout's frame";
        const int Left = (Readout.Width() - Extent.Right) / 2;
        const int Top = (Readout.Height() - Extent.Bottom) / 2;
        TRect Ink{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        for (int Y = 0; Y < static_cast<int>(Drawn.size()); ++Y)
            for (int X = 0; X < static_cast<int>(Drawn[Y].size()); ++X)
                if (Drawn[Y][X] == '#')
                    Ink = TRect{std::min(Ink.Left, X), std::min(Ink.Top, Y),
                                std::max(Ink.Right, X + 1), std::max(Ink.Bottom, Y + 1)};
        ASSERT_LT(Ink.Left, Ink.Right);
        EXPECT_GE(Ink.Left, Left);
        EXPECT_GE(Ink.Top, Top);
        EXPECT_LE(Ink.Right, Left + Extent.Right);
        EXPECT_LE(Ink.Bottom, Top + Extent.Bottom);
    }
}

// Unchecked extreme property values: sums are formed in 64 bits and saturated, so painting is
// defined (the sanitizer build checks) and stays within the bitmap.
TEST_F(PaintTest, ExtremePropertyValuesPaintSafely) {
    using TSetter = std::function<void(TSliderEdit&, int)>;
    // Each entry pairs a name for the failure trace with a setter of one common shape, so a
    // further property needs only a new entry here.
    const std::vector<std::pair<const char*, TSetter>> Properties = {
        {"BevelWidth",
         [](TSliderEdit& C, int V) {
             C.SetBevelWidth(V);
         }},
        {"BorderWidth",
         [](TSliderEdit& C, int V) {
             C.SetBorderWidth(V);
         }},
        {"DisplayWidth",
         [](TSliderEdit& C, int V) {
             C.SetDisplayWidth(V);
         }},
        {"SpinBtnHeight",
         [](TSliderEdit& C, int V) {
             C.SetSpinBtnHeight(V);
         }},
        {"SliderWidth",
         [](TSliderEdit& C, int V) {
             C.SetSliderWidth(V);
         }},
        {"NumHeight",
         [](TSliderEdit& C, int V) {
             Probe::NumHeight(C) = V;
         }},
        {"Range",
         [](TSliderEdit& C, int V) {
             // The widest possible range: its span, INT_MAX - INT_MIN = 4294967295, does not fit
             // in 32 bits. The tested number then becomes the position within it, at either end or
             // near the middle.
             C.SetMinValue(INT_MIN);
             C.SetMaxValue(INT_MAX);
             C.SetValue(V);
         }},
    };
    for (TRulerDirection Direction : {rdHorizontal, rdVertical})
        for (const auto& [Name, Set] : Properties)
            for (int V : {INT_MAX, INT_MIN, -1}) {
                SCOPED_TRACE(::testing::Message() << Name << " " << V << " " << Direction);
                // A new control for each of the 42 combinations keeps one extreme value from
                // carrying over into the next.
                TSliderEdit C(nullptr);
                C.SetRulerDirection(Direction);
                // Focus is set up as well so that the focus frame's own inset arithmetic also runs
                // with the extreme values.
                C.SetFocusRect(true);
                C.SetFocus();
                // Must come before Set, or the pinned 15 would overwrite the extreme value in the
                // NumHeight case.
                Probe::NumHeight(C) = 15;
                Set(C, V);
                Probe::Paint(C);
                // Getting here means the painting has finished; the comparison adds that the
                // bitmap still has the control's width and was not resized by the extreme value.
                EXPECT_EQ(Probe::Bitmap(C).Width(), C.Width());
            }
}

} // namespace
