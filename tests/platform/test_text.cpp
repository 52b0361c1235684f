// Text through a device context: extents, centring, clipping, background, the code page, and the
// glyphs it is composed of.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Text.h"
#include "tests/support/PixelArt.h"

namespace {

using Rows = std::vector<std::string>;

const TLegend kInk = {{clWhite, '.'}, {clBlack, '#'}, {clRed, 'r'}};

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

class TextTest : public ::testing::Test {
protected:
    void SetUp() override { Prepare(60, 30); }
    // A white bitmap; black Tahoma -11 on a solid red brush.
    void Prepare(int W, int H) {
        FillBitmap(Bitmap, W, H, clWhite);
        Canvas()->Brush()->SetStyle(bsSolid);
        Canvas()->Font()->SetName("Tahoma");
        Canvas()->Font()->SetHeight(-11);
        Canvas()->Font()->SetStyle({});
        Canvas()->Font()->SetColor(clBlack);
        Canvas()->Brush()->SetColor(clRed);
    }
    TCanvas* Canvas() { return Bitmap.Canvas(); }
    Rows Picture() { return PixelRows(Bitmap, TRect{0, 0, Bitmap.Width(), Bitmap.Height()}, kInk); }
    int Draw(const char* Text, TRect R, UINT Format = kCentred) {
        return DrawText(Canvas()->Handle(), Text, -1, &R, Format);
    }

    TBitmap Bitmap;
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
