// The canvas's raster rules, pixel by pixel: lines, pens, rectangles, polygon fill and text.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/private/Raster.h"
#include "tests/support/PixelArt.h"

namespace {

using Rows = std::vector<std::string>;

const TLegend kInk = {{clWhite, '.'}, {clBlack, '#'}, {clRed, 'r'}};

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(8, 5); }
    void Reset(int W, int H) {
        FillBitmap(Bitmap, W, H, clWhite);
        Canvas()->Pen()->SetColor(clBlack);
        Canvas()->Pen()->SetWidth(1);
        Canvas()->Brush()->SetStyle(bsSolid);
    }
    TCanvas* Canvas() { return Bitmap.Canvas(); }
    Rows Picture() { return PixelRows(Bitmap, TRect{0, 0, Bitmap.Width(), Bitmap.Height()}, kInk); }
    void Line(int X1, int Y1, int X2, int Y2) {
        Canvas()->MoveTo(X1, Y1);
        Canvas()->LineTo(X2, Y2);
    }

    TBitmap Bitmap;
};

struct TLineCase {
    const char* Name;
    TPoint From;
    TPoint To;
    Rows Expected;
};

// The end point is left out; the minor coordinate is the nearest pixel, ties staying on the
// start point's side (so a line and its reverse differ only where a tie falls).
TEST_F(CanvasTest, OnePixelLinesSetTheMidpointPixelsAndLeaveOutTheEndPoint) {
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
        EXPECT_EQ(Canvas()->PenPos(), Case.To);
    }
}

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
    Canvas()->Brush()->SetStyle(bsClear);
    Canvas()->Rectangle(1, 1, 6, 4);
    EXPECT_EQ(Picture(), (Rows{"........", ".#####..", ".#...#..", ".#####..", "........"}));

    Reset(8, 5);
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
    const TPixelSurface S{Bitmap.ScanLine(0), 7, 7, 7};
    const uint32_t Red = ColorToPixel(clRed);
    const std::vector<TPoint> Square = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
    RasterFillPolygon(S, Square, Red);
    EXPECT_EQ(Picture(),
              (Rows{"rrrr...", "rrrr...", "rrrr...", ".......", ".......", ".......", "......."}));

    Reset(7, 7);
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
            const int Covered = (UpperRows[Y][X] == 'r') + (LowerRows[Y][X] == 'r');
            EXPECT_EQ(Covered, InSquare ? 1 : 0) << X << "," << Y;
        }
}

TEST_F(CanvasTest, PolygonFillsWithTheBrushAndOutlinesWithThePen) {
    Canvas()->Brush()->SetColor(clRed);
    const std::vector<TPoint> Triangle = {{0, 0}, {6, 0}, {0, 4}};
    Canvas()->Polygon(Triangle);
    EXPECT_EQ(Picture(), (Rows{"#######.", "#rrr##..", "#rr#....", "###.....", "#......."}));
}

// Coordinates at the ends of the 32-bit range are clipped, not overflowed, and only the part on
// the bitmap is walked.
TEST_F(CanvasTest, ExtremeCoordinatesAreClippedToTheBitmap) {
    Reset(6, 6);
    Line(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    Line(INT_MAX, 4, INT_MIN, 4);
    EXPECT_EQ(Picture(), (Rows{"#.....", ".#....", "..#...", "...#..", "######", ".....#"}));

    Reset(6, 6);
    Canvas()->Brush()->SetColor(clRed);
    Canvas()->Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_EQ(CountPixels(Bitmap, TRect{0, 0, 6, 6}, clRed), 36);

    Reset(6, 6);
    Canvas()->Brush()->SetColor(clRed);
    const std::vector<TPoint> Huge = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {0, INT_MAX}};
    Canvas()->Polygon(Huge);
    EXPECT_EQ(CountPixels(Bitmap, TRect{0, 0, 6, 6}, clRed), 36);
}

// ---------------------------------------------------------------------------------------------
// Text

constexpr UINT kCentred = DT_SINGLELINE | DT_VCENTER | DT_CENTER;

// The bounding box of the pixels that differ from white.
TRect InkBounds(const TBitmap& B) {
    TRect R{B.Width(), B.Height(), 0, 0};
    for (int Y = 0; Y < B.Height(); ++Y)
        for (int X = 0; X < B.Width(); ++X)
            if (B.PixelColor(X, Y) != clWhite) {
                R.Left = std::min(R.Left, X);
                R.Top = std::min(R.Top, Y);
                R.Right = std::max(R.Right, X + 1);
                R.Bottom = std::max(R.Bottom, Y + 1);
            }
    return R;
}

class TextTest : public CanvasTest {
protected:
    void SetUp() override { Prepare(60, 30); }
    // A white bitmap; black Tahoma -11 on a solid red brush.
    void Prepare(int W, int H) {
        Reset(W, H);
        Canvas()->Font()->SetName("Tahoma");
        Canvas()->Font()->SetHeight(-11);
        Canvas()->Font()->SetStyle({});
        Canvas()->Font()->SetColor(clBlack);
        Canvas()->Brush()->SetColor(clRed);
    }
    int Draw(const char* Text, TRect R, UINT Format = kCentred) {
        return DrawText(Canvas()->Handle(), Text, -1, &R, Format);
    }
};

// Opaque text fills exactly its extent (advance x line height), centred both ways with the
// spare room split by truncating division; the glyphs are the font colour only.
TEST_F(TextTest, SolidBrushFillsTheCentredTextExtent) {
    const int W = Canvas()->TextWidth("Ab");
    const int H = Canvas()->TextHeight("Ab");
    ASSERT_GT(W, 0);
    EXPECT_EQ(Draw("Ab", TRect{0, 0, 51, 29}), H);
    const TRect Expected{(51 - W) / 2, (29 - H) / 2, (51 - W) / 2 + W, (29 - H) / 2 + H};
    EXPECT_EQ(InkBounds(Bitmap), Expected);
    const int Red = CountPixels(Bitmap, Expected, clRed);
    const int Black = CountPixels(Bitmap, Expected, clBlack);
    EXPECT_GT(Black, 0);
    EXPECT_EQ(Red + Black, W * H) << "glyph pixels are the font colour or the background";
}

TEST_F(TextTest, ClearBrushLeavesTheBackground) {
    Canvas()->Brush()->SetStyle(bsClear);
    Draw("Ab", TRect{0, 0, 60, 30});
    EXPECT_EQ(CountPixels(Bitmap, TRect{0, 0, 60, 30}, clRed), 0);
    EXPECT_GT(CountPixels(Bitmap, TRect{0, 0, 60, 30}, clBlack), 0);
}

TEST_F(TextTest, TextIsClippedToItsRectangleUnlessNoClip) {
    const TRect R{20, 10, 30, 18};
    Draw("WWWWWWWW", R);
    EXPECT_EQ(InkBounds(Bitmap), R);

    Prepare(60, 30);
    Draw("WWWWWWWW", R, kCentred | DT_NOCLIP);
    const TRect Wide = InkBounds(Bitmap);
    EXPECT_LT(Wide.Left, R.Left);
    EXPECT_GT(Wide.Right, R.Right);
}

TEST_F(TextTest, EmptyTextDrawsNothing) {
    TRect R{0, 0, 60, 30};
    EXPECT_EQ(DrawText(Canvas()->Handle(), "", 0, &R, kCentred), Canvas()->TextHeight(""));
    EXPECT_EQ(CountPixels(Bitmap, R, clWhite), 60 * 30);
}

TEST_F(TextTest, CalcRectReportsTheExtentWithoutDrawing) {
    TRect R{5, 6, 5, 6};
    Draw("Ab", R); // R is a copy: an empty rectangle draws nothing
    TRect Calc{5, 6, 5, 6};
    DrawText(Canvas()->Handle(), "Ab", 2, &Calc, DT_CALCRECT);
    EXPECT_EQ(Calc, (TRect{5, 6, 5 + Canvas()->TextWidth("Ab"), 6 + Canvas()->TextHeight("Ab")}));
    EXPECT_EQ(CountPixels(Bitmap, TRect{0, 0, 60, 30}, clWhite), 60 * 30);
}

// Bytes are Windows-1251: 0xC4 is a Cyrillic letter, drawn as such and not as a replacement.
TEST_F(TextTest, DecodesWindows1251) {
    Canvas()->Brush()->SetStyle(bsClear);
    Draw("\xC4", TRect{0, 0, 30, 30});
    const Rows Cyrillic = PixelRows(Bitmap, TRect{0, 0, 30, 30}, kInk);
    Prepare(60, 30);
    Canvas()->Brush()->SetStyle(bsClear);
    Draw("?", TRect{0, 0, 30, 30});
    EXPECT_GT(CountPixels(Bitmap, TRect{0, 0, 30, 30}, clBlack), 0);
    EXPECT_NE(PixelRows(Bitmap, TRect{0, 0, 30, 30}, kInk), Cyrillic);
}

// Rendered texts are kept per font and text: drawing others in between, or changing the font
// and changing it back, gives the same pixels again.
TEST_F(TextTest, RepeatedTextDrawsTheSamePixels) {
    const TRect A{0, 0, 30, 15};
    Draw("-128", A);
    const Rows First = PixelRows(Bitmap, A, kInk);
    for (int I = 0; I < 20; ++I)
        Draw(std::to_string(I).c_str(), TRect{30, 15, 60, 30});
    Canvas()->Font()->SetStyle({fsBold});
    Draw("-128", TRect{30, 0, 60, 15});
    const Rows Bold = PixelRows(Bitmap, TRect{30, 0, 60, 15}, kInk);
    Prepare(60, 30);
    Draw("-128", A);
    EXPECT_EQ(PixelRows(Bitmap, A, kInk), First);
    EXPECT_NE(Bold, First);
}

// "Small Fonts" at 6 points resolves to an installed face; its "0" must still read as a zero:
// a closed ring of ink around a counter of background.
TEST_F(TextTest, SmallFontZeroIsAClosedRing) {
    Prepare(16, 14);
    Canvas()->Font()->SetName("Small Fonts");
    Canvas()->Font()->SetSize(6);
    Canvas()->Font()->SetColor(clBlack);
    Canvas()->Brush()->SetStyle(bsClear);
    Draw("0", TRect{0, 0, 16, 14});
    const Rows P = Picture();
    ASSERT_GT(CountPixels(Bitmap, TRect{0, 0, 16, 14}, clBlack), 6);
    // Flood the background from the border; a white pixel it cannot reach lies inside the ring.
    std::vector<std::string> Seen = P;
    std::vector<TPoint> Stack;
    for (int X = 0; X < 16; ++X)
        Stack.insert(Stack.end(), {TPoint{X, 0}, TPoint{X, 13}});
    for (int Y = 0; Y < 14; ++Y)
        Stack.insert(Stack.end(), {TPoint{0, Y}, TPoint{15, Y}});
    while (!Stack.empty()) {
        const TPoint Q = Stack.back();
        Stack.pop_back();
        if (Q.X < 0 || Q.Y < 0 || Q.X >= 16 || Q.Y >= 14 || Seen[Q.Y][Q.X] != '.')
            continue;
        Seen[Q.Y][Q.X] = 'o';
        Stack.insert(Stack.end(), {TPoint{Q.X + 1, Q.Y}, TPoint{Q.X - 1, Q.Y}, TPoint{Q.X, Q.Y + 1},
                                   TPoint{Q.X, Q.Y - 1}});
    }
    int Enclosed = 0;
    for (const std::string& Row : Seen)
        Enclosed += static_cast<int>(std::count(Row.begin(), Row.end(), '.'));
    EXPECT_GT(Enclosed, 0) << ::testing::PrintToString(P);
}

} // namespace
