// SPDX-License-Identifier: MIT
// Drawing on bitmaps with a scale: raster operations cover whole device blocks, text is drawn at
// device resolution, copies between scales, and the rounding of the environment's scale factors.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/drawing/Canvas.h"
#include "platform/drawing/Text.h"
#include "platform/host/private/HostApplication.h"
#include "tests/support/PixelArt.h"

namespace {

using Rows = std::vector<std::string>;

// A white bitmap of the given logical size and scale.
void WhiteBitmap(TBitmap& Bitmap, int Width, int Height, int Scale) {
    Bitmap.SetScale(Scale);
    FillBitmap(Bitmap, Width, Height, clWhite);
}

// Every device pixel of Bitmap as a row of hexadecimal colours, for failure messages that show
// where two pictures part.
Rows DeviceRows(const TBitmap& Bitmap) {
    Rows Out;
    for (int Y = 0; Y < Bitmap.DeviceHeight(); ++Y) {
        std::string Row;
        for (int X = 0; X < Bitmap.DeviceWidth(); ++X) {
            const TColor C = Bitmap.DevicePixelColor(X, Y);
            Row += C == ColorToRGB(clWhite) ? '.' : C == ColorToRGB(clBlack) ? '#' : 'o';
        }
        Out.push_back(Row);
    }
    return Out;
}

// The picture of Scaled is that of Plain with every pixel an N x N block.
bool IsEnlarged(const TBitmap& Scaled, const TBitmap& Plain) {
    const int N = Scaled.Scale();
    if (Scaled.Width() != Plain.Width() || Scaled.Height() != Plain.Height())
        return false;
    for (int Y = 0; Y < Scaled.DeviceHeight(); ++Y)
        for (int X = 0; X < Scaled.DeviceWidth(); ++X)
            if (Scaled.DevicePixelColor(X, Y) != Plain.PixelColor(X / N, Y / N))
                return false;
    return true;
}

// Whether some N x N block of device pixels inside the logical rectangle R holds two colours.
bool HasMixedBlock(const TBitmap& Bitmap, const TRect& R) {
    const int N = Bitmap.Scale();
    for (int Y = R.Top; Y < R.Bottom; ++Y)
        for (int X = R.Left; X < R.Right; ++X)
            for (int I = 0; I < N * N; ++I)
                if (Bitmap.DevicePixelColor(X * N + I % N, Y * N + I / N) !=
                    Bitmap.PixelColor(X, Y))
                    return true;
    return false;
}

struct TDrawCase {
    const char* Name;
    std::function<void(TCanvas*)> Draw;
};

void Line(TCanvas* C, int Width, TPoint From, TPoint To) {
    C->Pen()->SetWidth(Width);
    C->MoveTo(From.X, From.Y);
    C->LineTo(To.X, To.Y);
}

// Each operation drawn at scales 2 and 3 gives the scale-1 picture enlarged: shapes that leave
// the bitmap on any side are clipped at whole blocks, and nothing but whole blocks is touched.
TEST(ScaledCanvas, RasterOperationsCoverWholeBlocks) {
    const std::vector<TPoint> Triangle = {{-3, 1}, {9, -2}, {4, 12}};
    const std::vector<TDrawCase> Cases = {
        {"horizontal line",
         [](TCanvas* C) {
             Line(C, 1, {-2, 3}, {20, 3});
         }},
        {"vertical two-pixel line",
         [](TCanvas* C) {
             Line(C, 2, {10, -4}, {10, 7});
         }},
        {"shallow line",
         [](TCanvas* C) {
             Line(C, 1, {-1, 0}, {11, 8});
         }},
        {"steep three-pixel line",
         [](TCanvas* C) {
             Line(C, 3, {2, 9}, {5, -1});
         }},
        {"fill off the corner",
         [](TCanvas* C) {
             C->FillRect(TRect{8, 5, 15, 12});
         }},
        {"rectangle",
         [](TCanvas* C) {
             C->Rectangle(1, 1, 7, 6);
         }},
        {"two-pixel rectangle",
         [](TCanvas* C) {
             C->Pen()->SetWidth(2);
             C->Rectangle(-1, 2, 11, 9);
         }},
        {"polygon off three sides",
         [&](TCanvas* C) {
             C->Polygon(Triangle);
         }},
        {"pixels at the edges",
         [](TCanvas* C) {
             for (const TPoint P : {TPoint{0, 0}, TPoint{11, 8}, TPoint{12, 3}, TPoint{-1, 3}})
                 C->SetPixels(P.X, P.Y, clBlack);
         }},
        {"extreme line",
         [](TCanvas* C) {
             Line(C, 2, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX});
         }},
    };
    for (const int Scale : {2, 3})
        for (const TDrawCase& Case : Cases) {
            SCOPED_TRACE(std::string(Case.Name) + " at scale " + std::to_string(Scale));
            TBitmap Plain, Scaled;
            for (TBitmap* B : {&Plain, &Scaled}) {
                WhiteBitmap(*B, 12, 9, B == &Plain ? 1 : Scale);
                B->Canvas()->Pen()->SetColor(clBlack);
                B->Canvas()->Brush()->SetColor(clRed);
                Case.Draw(B->Canvas());
            }
            EXPECT_TRUE(IsEnlarged(Scaled, Plain)) << ::testing::PrintToString(DeviceRows(Scaled));
        }
}

// Pixels, the clip rectangle and the size stay logical whatever the scale.
TEST(ScaledCanvas, PixelsAndClipAreLogical) {
    TBitmap Bitmap;
    WhiteBitmap(Bitmap, 5, 4, 3);
    EXPECT_EQ(Bitmap.Width(), 5);
    EXPECT_EQ(Bitmap.DeviceWidth(), 15);
    EXPECT_EQ(Bitmap.DeviceHeight(), 12);
    EXPECT_EQ(Bitmap.Canvas()->ClipRect(), (TRect{0, 0, 5, 4}));
    Bitmap.Canvas()->SetPixels(4, 3, clRed);
    EXPECT_EQ(Bitmap.Canvas()->Pixels(4, 3), ColorToRGB(clRed));
    EXPECT_EQ(Bitmap.Canvas()->Pixels(5, 3), -1);
    EXPECT_EQ(Bitmap.DevicePixelColor(14, 11), ColorToRGB(clRed));
    EXPECT_EQ(Bitmap.DevicePixelColor(11, 8), ColorToRGB(clWhite));
    EXPECT_EQ(Bitmap.DevicePixelColor(15, 0), -1);
}

// A new scale keeps the logical size and the picture, enlarged or reduced; scales outside
// 1..kMaxBitmapScale take the nearest of them.
TEST(ScaledBitmap, NewScaleKeepsSizeAndPicture) {
    TBitmap Plain;
    WhiteBitmap(Plain, 6, 5, 1);
    Plain.Canvas()->Brush()->SetColor(clBlack);
    Plain.Canvas()->FillRect(TRect{1, 2, 4, 5});
    const Rows Original = DeviceRows(Plain);

    TBitmap Bitmap;
    WhiteBitmap(Bitmap, 6, 5, 1);
    Bitmap.Canvas()->Draw(0, 0, &Plain);
    Bitmap.SetScale(2);
    EXPECT_TRUE(IsEnlarged(Bitmap, Plain));
    Bitmap.SetSize(7, 5); // a new column, white, at the same scale
    EXPECT_EQ(Bitmap.Scale(), 2);
    EXPECT_EQ(Bitmap.PixelColor(6, 4), ColorToRGB(clWhite));
    Bitmap.SetSize(6, 5);
    Bitmap.SetScale(1);
    EXPECT_EQ(DeviceRows(Bitmap), Original);

    Bitmap.SetScale(0);
    EXPECT_EQ(Bitmap.Scale(), 1);
    Bitmap.SetScale(INT_MAX);
    EXPECT_EQ(Bitmap.Scale(), kMaxBitmapScale);
    EXPECT_EQ(Bitmap.Width(), 6);
}

// Draw between bitmaps: at one scale every device pixel is copied; a scale-1 picture onto a
// scale-2 canvas becomes blocks; a scale-2 picture onto a scale-1 canvas keeps the top-left
// device pixel of each block. The source hangs over the left edge by one logical pixel.
TEST(ScaledBitmap, DrawCopiesBetweenScales) {
    // Two black pixels on a diagonal; at scale 2 the white block at (1, 0) holds three black
    // device pixels, all but its top-left one: detail that only a scale-2 canvas can show.
    const auto Source = [](int Scale) {
        auto B = std::make_unique<TBitmap>();
        WhiteBitmap(*B, 2, 2, Scale);
        B->Canvas()->SetPixels(0, 0, clBlack);
        B->Canvas()->SetPixels(1, 1, clBlack);
        if (Scale == 2)
            B->ScanLine(0)[3] = B->ScanLine(1)[2] = B->ScanLine(1)[3] = 0xFF000000u;
        return B;
    };
    struct TCopyCase {
        int From;
        int To;
        Rows Expected; // device pixels of the 3 x 3 logical destination
    };
    const std::vector<TCopyCase> Cases = {
        {2, 2, {"......", "......", ".#....", "##....", "##....", "##...."}},
        {1, 2, {"......", "......", "......", "......", "##....", "##...."}},
        {2, 1, {"...", "...", "#.."}},
    };
    for (const TCopyCase& Case : Cases) {
        SCOPED_TRACE(std::to_string(Case.From) + " onto " + std::to_string(Case.To));
        const auto From = Source(Case.From);
        TBitmap To;
        WhiteBitmap(To, 3, 3, Case.To);
        To.Canvas()->Draw(-1, 1, From.get());
        EXPECT_EQ(DeviceRows(To), Case.Expected);
    }
}

class ScaledTextTest : public ::testing::Test {
protected:
    // Draws into a white bitmap of Width x Height at Scale with Tahoma of the given height; Text
    // is Windows-1251, or UTF-8 drawn by DrawTextUtf8.
    int Draw(TBitmap& Bitmap, int Scale, int Width, int Height, int FontHeight, TFontStyles Style,
             bool Opaque, const char* Text, TRect R, UINT Format, bool Utf8 = false) {
        WhiteBitmap(Bitmap, Width, Height, Scale);
        TCanvas* C = Bitmap.Canvas();
        C->Font()->SetName("Tahoma");
        C->Font()->SetHeight(FontHeight);
        C->Font()->SetStyle(Style);
        C->Font()->SetColor(clBlack);
        C->Brush()->SetColor(clRed);
        C->Brush()->SetStyle(Opaque ? bsSolid : bsClear);
        return Utf8 ? DrawTextUtf8(C->Handle(), Text, &R, Format)
                    : DrawText(C->Handle(), Text, -1, &R, Format);
    }
};

struct TTextCase {
    const char* Name;
    const char* Text;
    TRect Rect;
    UINT Format;
    bool Opaque;
    TFontStyles Style;
};

// At scale 2 the text is exactly the font at twice its pixel size, laid out and clipped in the
// rectangle's device pixels: the same device pixels a scale-1 bitmap twice as large shows with
// the doubled font in the doubled rectangle. Extents stay logical; scale-1 text drawn after it
// is unchanged, so the glyphs of the two scales are kept apart.
TEST_F(ScaledTextTest, TextIsTheFontAtTwiceItsSizeInDevicePixels) {
    constexpr UINT kCentred = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
    const std::vector<TTextCase> Cases = {
        {"centred, odd spare room", "-128", {3, 2, 30, 17}, kCentred, true, {fsBold}},
        {"clipped to a narrow box", "-128", {5, 4, 14, 12}, kCentred, true, {fsBold}},
        {"off the bitmap", "Ab", {-4, -3, 9, 8}, DT_SINGLELINE, false, {}},
        {"right, bottom, underlined",
         "0",
         {0, 0, 33, 19},
         DT_SINGLELINE | DT_RIGHT | DT_BOTTOM,
         true,
         {fsUnderline}},
        {"no clip", "WW", {30, 18, 31, 19}, kCentred | DT_NOCLIP, false, {}},
    };
    for (const TTextCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TBitmap Before, Scaled, Large, After;
        const int Height = Draw(Before, 1, 34, 20, -11, Case.Style, Case.Opaque, Case.Text,
                                Case.Rect, Case.Format);
        EXPECT_EQ(Draw(Scaled, 2, 34, 20, -11, Case.Style, Case.Opaque, Case.Text, Case.Rect,
                       Case.Format),
                  Height)
            << "the height drawn is logical";
        const TRect& R = Case.Rect;
        Draw(Large, 1, 68, 40, -22, Case.Style, Case.Opaque, Case.Text,
             TRect{R.Left * 2, R.Top * 2, R.Right * 2, R.Bottom * 2}, Case.Format);
        Draw(After, 1, 34, 20, -11, Case.Style, Case.Opaque, Case.Text, Case.Rect, Case.Format);
        EXPECT_EQ(DeviceRows(Scaled), DeviceRows(Large));
        EXPECT_EQ(DeviceRows(After), DeviceRows(Before));
    }

    // So is UTF-8 text with a fallback font's glyph and one beyond the BMP.
    {
        TBitmap Scaled, Large;
        Draw(Scaled, 2, 34, 20, -11, {}, true, "µ度𝔸", TRect{1, 2, 33, 17}, kCentred, true);
        Draw(Large, 1, 68, 40, -22, {}, true, "µ度𝔸", TRect{2, 4, 66, 34}, kCentred, true);
        EXPECT_EQ(DeviceRows(Scaled), DeviceRows(Large));
        EXPECT_GT(CountPixels(Large, TRect{0, 0, 68, 40}, clBlack), 0);
    }

    // Glyph edges fall inside blocks; measuring is logical.
    TBitmap Scaled;
    Draw(Scaled, 2, 34, 20, -11, {fsBold}, true, "-128", TRect{0, 0, 34, 20}, kCentred);
    EXPECT_TRUE(HasMixedBlock(Scaled, TRect{0, 0, 34, 20}));
    TRect Extent{0, 0, 0, 0};
    DrawText(Scaled.Canvas()->Handle(), "-128", -1, &Extent, DT_CALCRECT);
    TBitmap Plain;
    Draw(Plain, 1, 34, 20, -11, {fsBold}, true, "", TRect{}, 0);
    EXPECT_EQ(Extent.Right, Plain.Canvas()->TextWidth("-128"));
    EXPECT_EQ(Extent.Bottom, Plain.Canvas()->TextHeight("-128"));
}

// Every factor of a setting rounds to the nearest whole number, halves up, at least 1; what the
// toolkit would not read as a factor stays.
TEST(ScaleFactorSettings, FactorsRoundToWholeNumbers) {
    const std::vector<std::pair<String, String>> Cases = {
        {"2", "2"},
        {"1.5", "2"},
        {"1.49", "1"},
        {"2.5", "3"},
        {"0.3", "1"},
        {"1.25;2.6", "1;3"},
        {"DP-1=1.25;HDMI-1=1.75", "DP-1=1;HDMI-1=2"},
        {"auto", "auto"},
        {"-2", "-2"},
        {"", ""},
    };
    for (const auto& [Setting, Rounded] : Cases)
        EXPECT_EQ(HostRoundedScaleFactors(Setting), Rounded) << Setting;
}

} // namespace
