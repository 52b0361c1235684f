// SPDX-License-Identifier: MIT
// The drawing routines of KTUtils, checked pixel by pixel on small bitmaps.

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "graphics/KTUtils.h"
#include "tests/support/PixelArt.h"

namespace {

using Rows = std::vector<std::string>;

// Red is the untouched background; the bevel colours of the fixed system table are distinct.
const TLegend kBevel = {{clRed, '.'},     {clBtnHighlight, 'L'}, {clBtnShadow, 'D'},
                        {clBtnFace, 'f'}, {clWindowFrame, '#'},  {clLime, 'h'},
                        {clBlue, 's'}};

class KTUtilsTest : public ::testing::Test {
protected:
    void Prepare(int W, int H) {
        FillBitmap(Bitmap, W, H, clRed);
        Canvas()->Pen()->SetWidth(1);
        Canvas()->Pen()->SetColor(clRed);
    }
    TCanvas* Canvas() { return Bitmap.Canvas(); }
    Rows Picture(TLegend Legend = kBevel) {
        return PixelRows(Bitmap, TRect{0, 0, Bitmap.Width(), Bitmap.Height()}, Legend);
    }

    TBitmap Bitmap;
};

TEST_F(KTUtilsTest, BevelCoversTheOuterRingLightTopLeftWhenRaised) {
    Prepare(5, 4);
    DrawBevel(Canvas(), TRect{0, 0, 4, 3}, true, false);
    EXPECT_EQ(Picture(), (Rows{"LLLL.", "L..D.", "DDDD.", "....."}));
    EXPECT_EQ(Canvas()->Pen()->Color(), clBtnShadow) << "pen left in the second colour";

    Prepare(5, 4);
    DrawBevel(Canvas(), TRect{0, 0, 4, 3}, false, false);
    EXPECT_EQ(Picture(), (Rows{"DDDD.", "D..L.", "LLLL.", "....."}));
}

TEST_F(KTUtilsTest, FramedBevelDrawsTheFrameRingOutsideTheBevelRing) {
    Prepare(10, 10);
    const TRect R{0, 0, 10, 10};
    DrawBevel(Canvas(), R, true, true);
    EXPECT_EQ(R, (TRect{0, 0, 10, 10}));
    EXPECT_EQ(Picture(),
              (Rows{"ffffffffff", "fLLLLLLLL#", "fL......D#", "fL......D#", "fL......D#",
                    "fL......D#", "fL......D#", "fL......D#", "fDDDDDDDD#", "##########"}));
}

// The given colours replace the system highlight and shadow; the outer frame does not change.
TEST_F(KTUtilsTest, BevelColorsUsesTheGivenColoursInsideTheSystemFrame) {
    Prepare(6, 5);
    DrawBevelColors(Canvas(), TRect{0, 0, 6, 5}, true, true, clLime, clBlue);
    EXPECT_EQ(Picture(), (Rows{"ffffff", "fhhhh#", "fh..s#", "fssss#", "######"}));

    Prepare(6, 5);
    DrawBevelColors(Canvas(), TRect{0, 0, 6, 5}, false, false, clLime, clBlue);
    EXPECT_EQ(Picture(), (Rows{"ssssss", "s....h", "s....h", "s....h", "hhhhhh"}));
}

struct TDotCase {
    int X, Y, Count;
    bool Horizontal;
    std::set<std::pair<int, int>> Dots;
};

// Dots fall on odd canvas coordinates (two's complement, so -3 and -1 are odd), in the brush
// colour; the pen plays no part.
TEST_F(KTUtilsTest, DottedLineSetsOddCoordinatesInTheBrushColour) {
    const std::vector<TDotCase> Cases = {
        {4, 1, 5, true, {{5, 1}, {7, 1}}},
        {5, 1, 5, true, {{5, 1}, {7, 1}, {9, 1}}},
        {-3, 2, 8, true, {{1, 2}, {3, 2}}},
        {2, -2, 6, false, {{2, 1}, {2, 3}}},
        {3, 0, 4, false, {{3, 1}, {3, 3}}},
        {0, 1, 0, true, {}},
        {0, 1, -5, true, {}},
        {INT_MIN, 1, INT_MAX, true, {}},
        {-5, 4, INT_MAX, true, {{1, 4}, {3, 4}, {5, 4}, {7, 4}, {9, 4}, {11, 4}}},
        {INT_MAX, 1, INT_MAX, true, {}},
    };
    for (const TDotCase& Case : Cases) {
        SCOPED_TRACE(::testing::Message() << Case.X << "," << Case.Y << " count " << Case.Count);
        Prepare(12, 6);
        Canvas()->Brush()->SetColor(clBlack);
        Canvas()->Pen()->SetColor(clBlue);
        DrawDottedLine(Canvas(), Case.X, Case.Y, Case.Count, Case.Horizontal);
        std::set<std::pair<int, int>> Dots;
        for (int Y = 0; Y < 6; ++Y)
            for (int X = 0; X < 12; ++X)
                if (Bitmap.PixelColor(X, Y) != clRed) {
                    EXPECT_EQ(Bitmap.PixelColor(X, Y), clBlack);
                    Dots.insert({X, Y});
                }
        EXPECT_EQ(Dots, Case.Dots);
    }
}

TEST_F(KTUtilsTest, DrawLineUsesThePenAndLeavesItAtTheEnd) {
    Prepare(6, 4);
    Canvas()->Pen()->SetColor(clBlue);
    Canvas()->Pen()->SetWidth(2);
    DrawLine(Canvas(), 1, 1, 5, 1);
    EXPECT_EQ(Picture(), (Rows{"......", ".ssss.", ".ssss.", "......"}));
    EXPECT_EQ(Canvas()->PenPos(), (TPoint{5, 1}));
}

const TLegend kArrow = {{clRed, '.'}, {clBtnText, '#'}};

// A box 15 x 10 at (0, 0): e = 3, q = 1, X0 = 4, Y0 = 3. The triangle is filled with the brush
// and outlined with the pen, both in the arrow's colour.
TEST_F(KTUtilsTest, UpAndDownArrowsFillTheirTriangles) {
    Prepare(15, 10);
    DrawArrow(Canvas(), 0, 0, 15, 10, clBtnText, 0);
    EXPECT_EQ(PixelRows(Bitmap, TRect{3, 2, 12, 8}, kArrow),
              (Rows{".........", // points (4, 6), (7, 3), (10, 6)
                    "....#....", "...###...", "..#####..", ".#######.", "........."}));
    EXPECT_EQ(CountPixels(Bitmap, TRect{0, 0, 15, 10}, clBtnText), 16);

    Prepare(15, 10);
    DrawArrow(Canvas(), 0, 0, 15, 10, clBtnText, 2);
    EXPECT_EQ(PixelRows(Bitmap, TRect{3, 2, 12, 8}, kArrow),
              (Rows{".........", // points (4, 3), (7, 6), (10, 3)
                    ".#######.", "..#####..", "...###...", "....#....", "........."}));
    EXPECT_EQ(CountPixels(Bitmap, TRect{0, 0, 15, 10}, clBtnText), 16);
}

TRect InkBounds(const TBitmap& B, TColor Background) {
    TRect R{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int Y = 0; Y < B.Height(); ++Y)
        for (int X = 0; X < B.Width(); ++X)
            if (B.PixelColor(X, Y) != ColorToRGB(Background)) {
                R.Left = std::min(R.Left, X);
                R.Top = std::min(R.Top, Y);
                R.Right = std::max(R.Right, X + 1);
                R.Bottom = std::max(R.Bottom, Y + 1);
            }
    return R;
}

// Left and right arrows: a base of e standing vertically and a tip 2e away on row Y0 + q.
TEST_F(KTUtilsTest, SideArrowsReachTheirTipOnTheMiddleRow) {
    Prepare(15, 10);
    DrawArrow(Canvas(), 0, 0, 15, 10, clBtnText, 1);
    EXPECT_EQ(InkBounds(Bitmap, clRed), (TRect{4, 3, 11, 7}));
    EXPECT_EQ(Bitmap.PixelColor(10, 4), ColorToRGB(clBtnText)) << "tip";
    EXPECT_EQ(Bitmap.PixelColor(4, 6), ColorToRGB(clBtnText)) << "base";

    Prepare(15, 10);
    DrawArrow(Canvas(), 0, 0, 15, 10, clBtnText, 3);
    EXPECT_EQ(InkBounds(Bitmap, clRed), (TRect{4, 3, 11, 7}));
    EXPECT_EQ(Bitmap.PixelColor(4, 4), ColorToRGB(clBtnText)) << "tip";
    EXPECT_EQ(Bitmap.PixelColor(10, 6), ColorToRGB(clBtnText)) << "base";
}

// e = Height - 7 is capped at 6 and has no lower bound: at 7 the triangle collapses to the
// point (X + Width div 2, Y + 2), which draws nothing; below 7 it flips. The halves q = e div 2
// and Width div 2 truncate toward zero, which differs from flooring only for negative odd
// values: a height of 6 or 4, or a negative odd width.
TEST_F(KTUtilsTest, ArrowSizeFollowsTheBoxHeight) {
    struct Case {
        const char* Name;
        int X, Y, Width, Height;
        TRect Ink; // bounds of the drawn pixels in a 30 x 20 bitmap
    };
    const Case Cases[] = {
        {"e = 6 (capped): (1, 12) (7, 6) (13, 12)", 0, 0, 15, 20, {1, 6, 14, 13}},
        {"e = -1, q = 0, Y0 = Y + 2: (8, 1) (7, 2) (6, 1)", 0, 0, 15, 6, {6, 1, 9, 3}},
        {"e = -3, q = -1, Y0 = Y + 2: (10, 4) (7, 7) (4, 4)", 0, 5, 15, 4, {4, 4, 11, 8}},
        {"Width -15 halves to -7: X0 = 10, (10, 6) (13, 3) (16, 6)",
         20,
         0,
         -15,
         10,
         {10, 3, 17, 7}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Prepare(30, 20);
        DrawArrow(Canvas(), C.X, C.Y, C.Width, C.Height, clBtnText, 0);
        EXPECT_EQ(InkBounds(Bitmap, clRed), C.Ink);
    }

    Prepare(15, 10);
    DrawArrow(Canvas(), 0, 0, 15, 7, clBtnText, 0);
    EXPECT_EQ(CountPixels(Bitmap, TRect{0, 0, 15, 10}, clRed), 150);

    Prepare(15, 10);
    DrawArrow(Canvas(), 0, 2, 15, 5, clBtnText, 0); // e = -2, q = -1: (9, 2) (7, 4) (5, 2)
    EXPECT_EQ(PixelRows(Bitmap, TRect{4, 1, 11, 6}, kArrow),
              (Rows{".......", ".#####.", "..###..", "...#...", "......."}));
}

TEST_F(KTUtilsTest, UnknownDirectionSetsColoursAndDrawsNothing) {
    Prepare(15, 10);
    DrawArrow(Canvas(), 0, 0, 15, 10, clBlue, 4);
    EXPECT_EQ(CountPixels(Bitmap, TRect{0, 0, 15, 10}, clRed), 150);
    EXPECT_EQ(Canvas()->Brush()->Color(), clBlue);
    EXPECT_EQ(Canvas()->Pen()->Color(), clBlue);
}

// The canvas's font, text colour and brush reach the text; the rectangle is left as it was.
TEST_F(KTUtilsTest, TextRectDrawsWithTheCanvasAttributes) {
    Prepare(30, 16);
    Canvas()->Font()->SetColor(clBlue);
    Canvas()->Brush()->SetColor(clLime);
    TRect R{0, 0, 30, 16};
    DrawTextRect(Canvas(), AnsiString::FromBytes("12"), R, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    EXPECT_EQ(R, (TRect{0, 0, 30, 16}));
    EXPECT_GT(CountPixels(Bitmap, R, clBlue), 0);
    EXPECT_GT(CountPixels(Bitmap, R, clLime), 0);

    Prepare(30, 16);
    Canvas()->Brush()->SetColor(clLime);
    DrawTextRect(Canvas(), AnsiString(), R, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    EXPECT_EQ(CountPixels(Bitmap, R, clRed), 30 * 16) << "an empty text draws nothing";
}

} // namespace
