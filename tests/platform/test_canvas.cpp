// SPDX-License-Identifier: MIT
// The canvas's raster rules, pixel by pixel: lines, pens, rectangles and polygon fill.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "platform/drawing/Canvas.h"
#include "platform/drawing/private/Raster.h"
#include "tests/support/PixelArt.h"

namespace {

using Rows = std::vector<std::string>;

// Every expected picture below is written with these characters: '.' for the white that Reset
// fills with, '#' for the black pen and 'r' for the red brush.
const TLegend kInk = {{clWhite, '.'}, {clBlack, '#'}, {clRed, 'r'}};

// The test framework builds a new fixture for each test, so drawings never carry over between
// tests. Within one test the bitmap is shared, and a second picture needs a Reset first.
class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(8, 5); }
    // Puts back what the tests change: the pixels, the pen's colour and width, and the brush's
    // style. It sets no brush colour itself, so a test that needs red sets it again after each
    // call.
    void Reset(int W, int H) {
        FillBitmap(Bitmap, W, H, clWhite);
        Canvas()->Pen()->SetColor(clBlack);
        Canvas()->Pen()->SetWidth(1);
        Canvas()->Brush()->SetStyle(bsSolid);
    }
    TCanvas* Canvas() { return Bitmap.Canvas(); }
    // Gives one string per bitmap row, top row first, so a pixel is read as [Y][X].
    Rows Picture() { return PixelRows(Bitmap, TRect{0, 0, Bitmap.Width(), Bitmap.Height()}, kInk); }
    void Line(int X1, int Y1, int X2, int Y2) {
        Canvas()->MoveTo(X1, Y1);
        Canvas()->LineTo(X2, Y2);
    }

    TBitmap Bitmap;
};

// One line to draw on an 8 by 5 bitmap and the whole picture it must leave. Name only labels a
// failure.
struct TLineCase {
    const char* Name;
    TPoint From;
    TPoint To;
    Rows Expected;
};

// The end point is left out; the minor coordinate is the nearest pixel, ties staying on the
// start point's side (so a line and its reverse differ only where a tie falls).
TEST_F(CanvasTest, OnePixelLinesSetTheMidpointPixelsAndLeaveOutTheEndPoint) {
    // In "tie", the line passes x=1 at y=0.5 and x=3 at y=1.5, and keeps rows 0 and 1. "tie back"
    // meets the same halves coming from row 2, so x=3 stays on row 2 and x=1 on row 1.
    const std::vector<TLineCase> Cases = {
        {"right", {1, 1}, {6, 1}, {"........", ".#####..", "........", "........", "........"}},
        {"left", {6, 1}, {1, 1}, {"........", "..#####.", "........", "........", "........"}},
        {"down", {2, 0}, {2, 4}, {"..#.....", "..#.....", "..#.....", "..#.....", "........"}},
        {"diagonal", {0, 0}, {4, 4}, {"#.......", ".#......", "..#.....", "...#....", "........"}},
        {"shallow", {0, 0}, {6, 2}, {"##......", "..###...", ".....#..", "........", "........"}},
        {"tie", {0, 0}, {4, 2}, {"##......", "..##....", "........", "........", "........"}},
        {"tie back", {4, 2}, {0, 0}, {"........", ".##.....", "...##...", "........", "........"}},
        {"steep", {1, 0}, {2, 4}, {".#......", ".#......", ".#......", "..#.....", "........"}},
        {"empty", {3, 3}, {3, 3}, {"........", "........", "........", "........", "........"}},
    };
    for (const TLineCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Reset(8, 5);
        Line(Case.From.X, Case.From.Y, Case.To.X, Case.To.Y);
        EXPECT_EQ(Picture(), Case.Expected);
        // The pen moves to the end point although that pixel is left unpainted, which lets a
        // following LineTo start there.
        EXPECT_EQ(Canvas()->PenPos(), Case.To);
    }
}

// Each segment skips its end point, but the next one paints it as its start. The last returns to
// (1, 1), which the first segment already painted.
TEST_F(CanvasTest, ClosedPathOfLinesCoversEveryCorner) {
    Canvas()->MoveTo(1, 1);
    Canvas()->LineTo(5, 1);
    Canvas()->LineTo(5, 3);
    Canvas()->LineTo(1, 3);
    Canvas()->LineTo(1, 1);
    EXPECT_EQ(Picture(), (Rows{"........", ".#####..", ".#...#..", ".#####..", "........"}));
}

// A two-pixel pen adds the neighbour below a mostly horizontal line and the neighbour to the
// right of a mostly vertical one; three pixels add one on each side.
TEST_F(CanvasTest, WidePensExtendAcrossTheLine) {
    // An exact diagonal counts as mostly horizontal: with two pixels its extra ones are (0, 1),
    // (1, 2) and (2, 3), each below the line. The INT_MAX width must cover the bitmap without
    // overflowing when it is spread around row 2.
    const std::vector<std::pair<int, TLineCase>> Cases = {
        {2,
         {"horizontal",
          {1, 1},
          {5, 1},
          {"........", ".####...", ".####...", "........", "........"}}},
        {2,
         {"vertical",
          {1, 1},
          {1, 4},
          {"........", ".##.....", ".##.....", ".##.....", "........"}}},
        {2,
         {"diagonal",
          {0, 0},
          {3, 3},
          {"#.......", "##......", ".##.....", "..#.....", "........"}}},
        {3,
         {"three", {1, 2}, {4, 2}, {"........", ".###....", ".###....", ".###....", "........"}}},
        {INT_MAX,
         {"huge", {0, 2}, {8, 2}, {"########", "########", "########", "########", "########"}}},
    };
    for (const auto& [Width, Case] : Cases) {
        SCOPED_TRACE(Case.Name);
        Reset(8, 5);
        // The width is set after Reset, which would put it back to 1.
        Canvas()->Pen()->SetWidth(Width);
        Line(Case.From.X, Case.From.Y, Case.To.X, Case.To.Y);
        EXPECT_EQ(Picture(), Case.Expected);
    }
}

TEST_F(CanvasTest, RectangleOutlinesTheOuterRingAndFillsInsideWithoutRightAndBottom) {
    Canvas()->Brush()->SetColor(clRed);
    const Rows Expected = {"........", ".#####..", ".#rrr#..", ".#####..", "........"};
    Canvas()->Rectangle(1, 1, 6, 4);
    EXPECT_EQ(Picture(), Expected);

    Reset(8, 5);
    Canvas()->Brush()->SetColor(clRed);
    Canvas()->Rectangle(6, 4, 1, 1); // corners in either order
    EXPECT_EQ(Picture(), Expected);

    Reset(8, 5);
    // With a clear brush the inside keeps the white background while the pen still draws the ring.
    Canvas()->Brush()->SetStyle(bsClear);
    Canvas()->Rectangle(1, 1, 6, 4);
    EXPECT_EQ(Picture(), (Rows{"........", ".#####..", ".#...#..", ".#####..", "........"}));

    Reset(8, 5);
    // A rectangle one pixel wide has no inside, so only the pen shows: a single dot here, then a
    // column of three pixels.
    Canvas()->Rectangle(2, 2, 3, 3);
    Canvas()->Rectangle(4, 1, 5, 4);
    Canvas()->Rectangle(6, 2, 6, 4); // empty
    EXPECT_EQ(Picture(), (Rows{"........", "....#...", "..#.#...", "....#...", "........"}));
}

TEST_F(CanvasTest, FillRectLeavesOutRightColumnAndBottomRow) {
    Canvas()->Brush()->SetColor(clRed);
    Canvas()->FillRect(TRect{1, 1, 4, 3});
    Canvas()->FillRect(TRect{6, 3, 5, 4}); // inverted: nothing
    EXPECT_EQ(Picture(), (Rows{"........", ".rrr....", ".rrr....", "........", "........"}));
}

// Pixels are sampled at their integer coordinates: left and top edges in, right and bottom
// edges out, so polygons sharing an edge tile without overlap.
TEST_F(CanvasTest, PolygonFillIncludesLeftAndTopEdgesOnly) {
    Reset(7, 7);
    // S points into the bitmap's own pixels, so it is made after Reset has set the size, and the
    // later Resets keep to 7 by 7. Filling through it draws no pen outline that would hide the
    // polygon's edge pixels.
    const TPixelSurface S{Bitmap.ScanLine(0), 7, 7, 7};
    const uint32_t Red = ColorToPixel(clRed);
    const std::vector<TPoint> Square = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
    RasterFillPolygon(S, Square, Red);
    EXPECT_EQ(Picture(),
              (Rows{"rrrr...", "rrrr...", "rrrr...", ".......", ".......", ".......", "......."}));

    Reset(7, 7);
    // The slanted edge is x + y = 6 and lies on the right, so its pixels are left out: row Y gets
    // 6 - Y pixels, from six in row 0 to none in row 6.
    const std::vector<TPoint> Upper = {{0, 0}, {6, 0}, {0, 6}};
    RasterFillPolygon(S, Upper, Red);
    const Rows UpperRows = Picture();
    EXPECT_EQ(UpperRows,
              (Rows{"rrrrrr.", "rrrrr..", "rrrr...", "rrr....", "rr.....", "r......", "......."}));
    Reset(7, 7);
    const std::vector<TPoint> Lower = {{6, 0}, {6, 6}, {0, 6}};
    RasterFillPolygon(S, Lower, Red);
    const Rows LowerRows = Picture();
    for (int Y = 0; Y < 7; ++Y)
        for (int X = 0; X < 7; ++X) {
            const bool InSquare = X < 6 && Y < 6;
            // A count of 2 would be an overlap and 0 a gap. Pixel (3, 3) lies on the shared edge
            // and belongs to the lower triangle alone, for which that edge is the left one.
            const int Covered = (UpperRows[Y][X] == 'r') + (LowerRows[Y][X] == 'r');
            EXPECT_EQ(Covered, InSquare ? 1 : 0) << X << "," << Y;
        }
}

TEST_F(CanvasTest, PolygonFillsWithTheBrushAndOutlinesWithThePen) {
    Canvas()->Brush()->SetColor(clRed);
    // The first point is not repeated, as Polygon closes the outline itself. The outline covers
    // the fill along the edges, which is why column 0 is black rather than red.
    const std::vector<TPoint> Triangle = {{0, 0}, {6, 0}, {0, 4}};
    Canvas()->Polygon(Triangle);
    EXPECT_EQ(Picture(), (Rows{"#######.", "#rrr##..", "#rr#....", "###.....", "#......."}));
}

// Coordinates at the ends of the 32-bit range are clipped, not overflowed, and only the part on
// the bitmap is walked.
TEST_F(CanvasTest, ExtremeCoordinatesAreClippedToTheBitmap) {
    Reset(6, 6);
    // The distance between the two ends does not fit in 32 bits, yet the line must still pass
    // exactly through the pixels where x equals y.
    Line(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    Line(INT_MAX, 4, INT_MIN, 4);
    EXPECT_EQ(Picture(), (Rows{"#.....", ".#....", "..#...", "...#..", "######", ".....#"}));

    Reset(6, 6);
    Canvas()->Brush()->SetColor(clRed);
    // The black ring falls far outside the bitmap, so all 6 x 6 = 36 pixels show the brush.
    Canvas()->Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_EQ(CountPixels(Bitmap, TRect{0, 0, 6, 6}, clRed), 36);

    Reset(6, 6);
    Canvas()->Brush()->SetColor(clRed);
    // Near y=0, halfway down, this triangle still reaches about 2^30 pixels to either side, so the
    // bitmap lies wholly inside it and no outline crosses it.
    const std::vector<TPoint> Huge = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {0, INT_MAX}};
    Canvas()->Polygon(Huge);
    EXPECT_EQ(CountPixels(Bitmap, TRect{0, 0, 6, 6}, clRed), 36);
}

} // namespace

// A whole-bitmap Draw shares the pixels: it copies nothing, yet each bitmap keeps its own
// picture once either is drawn on; pixels let go of and taken up again by another bitmap come
// back white, and a Draw that does not cover the whole target copies as always.
TEST(BitmapSharing, ADrawOfAWholeBitmapIsACopyThatCostsNothingUntilEitherIsDrawnOn) {
    TBitmap Source;
    FillBitmap(Source, 4, 3, clRed);
    TBitmap Target;
    Target.SetSize(4, 3);
    Target.Canvas()->Draw(0, 0, &Source);
    EXPECT_TRUE(Target.SharesPixelsWith(Source));
    EXPECT_EQ(Target.PixelColor(3, 2), clRed);

    const uint64_t Before = Source.Changes();
    Target.Canvas()->SetPixels(1, 1, clBlack);
    EXPECT_FALSE(Target.SharesPixelsWith(Source));
    EXPECT_EQ(Target.PixelColor(1, 1), clBlack);
    EXPECT_EQ(Source.PixelColor(1, 1), clRed);
    EXPECT_EQ(Source.Changes(), Before) << "the source's picture did not change";

    // Drawn on first, the source goes its own way too.
    TBitmap Second;
    Second.SetSize(4, 3);
    Second.Canvas()->Draw(0, 0, &Source);
    Source.Canvas()->SetPixels(0, 0, clBlue);
    EXPECT_EQ(Second.PixelColor(0, 0), clRed);
    EXPECT_EQ(Source.PixelColor(0, 0), clBlue);

    // Let go, the pixels wait for the next bitmap of their size, which finds them white.
    Second.ReleasePixels();
    Target.ReleasePixels();
    EXPECT_EQ(Target.PixelColor(1, 1), clWhite);
    TBitmap Next;
    Next.SetSize(4, 3);
    Next.Canvas()->SetPixels(3, 2, clBlack);
    EXPECT_EQ(Next.PixelColor(1, 1), clWhite);
    EXPECT_EQ(Next.PixelColor(0, 0), clWhite);

    // Another size, another scale or another place: a copy, never shared.
    TBitmap Larger;
    FillBitmap(Larger, 5, 3, clWhite);
    Larger.Canvas()->Draw(0, 0, &Source);
    EXPECT_FALSE(Larger.SharesPixelsWith(Source));
    EXPECT_EQ(Larger.PixelColor(0, 0), clBlue);
    EXPECT_EQ(Larger.PixelColor(4, 0), clWhite);
    TBitmap Scaled;
    Scaled.SetScale(2);
    Scaled.SetSize(4, 3);
    Scaled.Canvas()->Draw(0, 0, &Source);
    EXPECT_FALSE(Scaled.SharesPixelsWith(Source));
    EXPECT_EQ(Scaled.DevicePixelColor(1, 1), clBlue);
}

// Resizing a bitmap that shares its pixels leaves the other bitmap's picture alone.
TEST(BitmapSharing, ResizingOneOfTwoSharingBitmapsKeepsTheOther) {
    TBitmap Source;
    FillBitmap(Source, 3, 3, clRed);
    TBitmap Target;
    Target.SetSize(3, 3);
    Target.Canvas()->Draw(0, 0, &Source);
    Target.SetSize(5, 5);
    EXPECT_EQ(Target.PixelColor(2, 2), clRed);
    EXPECT_EQ(Target.PixelColor(4, 4), clWhite);
    EXPECT_EQ(Source.PixelColor(2, 2), clRed);
    Source.SetScale(2);
    EXPECT_EQ(Target.PixelColor(0, 0), clRed);
    EXPECT_EQ(Source.DevicePixelColor(5, 5), clRed);
}
