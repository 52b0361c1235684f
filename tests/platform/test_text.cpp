// SPDX-License-Identifier: MIT
// Text through a device context: extents, centring, clipping, background, the code page, and the
// glyphs it is composed of.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "platform/core/SysUtils.h"
#include "platform/drawing/Canvas.h"
#include "platform/drawing/Text.h"
#include "platform/drawing/private/QtFont.h"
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

// Glyphs are kept per font and character: drawing others in between, or changing the font and
// changing it back, gives the same pixels again.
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

// The canvas's handle asks its bitmap for pixels at each draw, so a handle taken before the
// bitmap was resized draws into the bitmap as it is now.
TEST_F(TextTest, HandleTakenBeforeAResizeDrawsIntoTheResizedBitmap) {
    Prepare(4, 4);
    const HDC DC = Canvas()->Handle();
    FillBitmap(Bitmap, 200, 40, clWhite);
    TRect R{150, 10, 190, 30};
    DrawText(DC, "Ab", 2, &R, kCentred);
    EXPECT_GT(CountPixels(Bitmap, R, clBlack), 0);
    EXPECT_GT(CountPixels(Bitmap, R, clRed), 0);
}

// The cache keeps a bounded number of fonts and of glyphs per font and starts over when full:
// a text drawn after many other fonts, or after more characters than a font keeps, is the same.
TEST_F(TextTest, TextsStayTheSameAfterTheGlyphCacheStartsOver) {
    const TRect A{0, 0, 30, 15};
    Draw("-128", A);
    const Rows First = PixelRows(Bitmap, A, kInk);
    const int Width = Canvas()->TextWidth("-128");

    for (int Height = -5; Height >= -44; --Height) {
        Canvas()->Font()->SetHeight(Height);
        Draw("-128", TRect{30, 15, 60, 30});
    }
    Prepare(60, 30);
    Draw("-128", A);
    EXPECT_EQ(PixelRows(Bitmap, A, kInk), First) << "after other fonts";

    // Latin, Greek and Cyrillic letters, more than a font keeps; measured at once and one by one.
    String Many;
    int SumOfWidths = 0;
    for (char32_t C = 0x100; C < 0x600; ++C) {
        String One;
        AppendUtf8(One, C);
        SumOfWidths += Canvas()->TextWidth(One);
        Many += One;
    }
    EXPECT_EQ(Canvas()->TextWidth(Many), SumOfWidths);
    EXPECT_EQ(Canvas()->TextWidth("-128"), Width);
    Prepare(60, 30);
    Draw("-128", A);
    EXPECT_EQ(PixelRows(Bitmap, A, kInk), First) << "after many characters";
}

// Glyphs are measured first and rendered when drawn; a text drawn after more ink than a font
// keeps (every character of the code page at a large size) is the same, and so is its extent.
TEST_F(TextTest, TextsStayTheSameAfterTheirInkFillsTheGlyphCache) {
    const TRect A{0, 0, 500, 400};
    Prepare(500, 400);
    Canvas()->Font()->SetHeight(-320);
    Draw("-128", A);
    const Rows First = PixelRows(Bitmap, A, kInk);
    const int Width = Canvas()->TextWidth("-128");

    std::string All;
    for (int Byte = 0x21; Byte <= 0xFF; ++Byte)
        All += static_cast<char>(Byte);
    EXPECT_GT(Canvas()->TextWidth(All), Width);
    Draw(All.c_str(), A);

    Prepare(500, 400);
    Canvas()->Font()->SetHeight(-320);
    Draw("-128", A);
    EXPECT_EQ(PixelRows(Bitmap, A, kInk), First);
    EXPECT_EQ(Canvas()->TextWidth("-128"), Width);
}

// ---------------------------------------------------------------------------------------------
// Glyph composition against the toolkit's rendering of whole texts

struct TFontCase {
    const char* Name;
    int Height;
    TFontStyles Style;
};

// A text's ink ('#') on a picture with a line height of room on every side of its extent,
// with the extent's size.
struct TInk {
    int Width = 0;
    int Height = 0;
    Rows Picture;
};

// The toolkit draws Text in one go, as text was drawn before it was composed of glyphs: onto a
// transparent picture, the extent a line height from the top-left corner; ink is every pixel at
// least half covered.
TInk WholeUtf8TextInk(const QFont& Font, const String& Utf8) {
    const QString Text = QString::fromStdString(Utf8);
    const QFontMetrics Metrics(Font);
    TInk Ink{Metrics.horizontalAdvance(Text), Metrics.height(), {}};
    const int Margin = Ink.Height;
    QImage Image(Ink.Width + 2 * Margin, Ink.Height + 2 * Margin,
                 QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    {
        QPainter Painter(&Image);
        Painter.setFont(Font);
        Painter.setPen(QColor(Qt::black));
        Painter.drawText(Margin, Margin + Metrics.ascent(), Text);
    }
    for (int Y = 0; Y < Image.height(); ++Y) {
        std::string Row;
        for (int X = 0; X < Image.width(); ++X)
            Row += qAlpha(Image.pixel(X, Y)) >= 128 ? '#' : '.';
        Ink.Picture.push_back(Row);
    }
    return Ink;
}

TInk WholeTextInk(const QFont& Font, const std::string& Cp1251) {
    return WholeUtf8TextInk(Font, AnsiString::FromBytes(Cp1251).ToUtf8());
}

// DrawText's ink on the same picture: the extent from DT_CALCRECT, drawn unclipped on a clear
// brush; TextWidth must give the same width. Text is Windows-1251, or UTF-8 drawn by
// DrawTextUtf8.
TInk DrawnInk(const TFontCase& Font, const std::string& Text, bool Utf8 = false) {
    TBitmap Bitmap;
    TCanvas* Canvas = Bitmap.Canvas();
    Canvas->Font()->SetName(Font.Name);
    Canvas->Font()->SetHeight(Font.Height);
    Canvas->Font()->SetStyle(Font.Style);
    Canvas->Font()->SetColor(clBlack);
    Canvas->Brush()->SetStyle(bsClear);
    const auto Draw = [&](TRect& R, UINT Format) {
        if (Utf8)
            DrawTextUtf8(Canvas->Handle(), Text, &R, Format);
        else
            DrawText(Canvas->Handle(), Text.data(), static_cast<int>(Text.size()), &R, Format);
    };
    TRect Extent{0, 0, 0, 0};
    Draw(Extent, DT_CALCRECT);
    TInk Ink{Extent.Right, Extent.Bottom, {}};
    EXPECT_EQ(Canvas->TextWidth(Utf8 ? Text : AnsiString::FromBytes(Text).ToUtf8()), Ink.Width)
        << Text;
    const int Margin = Ink.Height;
    FillBitmap(Bitmap, Ink.Width + 2 * Margin, Ink.Height + 2 * Margin, clWhite);
    TRect At{Margin, Margin, Margin + Ink.Width, Margin + Ink.Height};
    Draw(At, DT_LEFT | DT_TOP | DT_NOCLIP);
    Ink.Picture = PixelRows(Bitmap, TRect{0, 0, Bitmap.Width(), Bitmap.Height()}, {{clBlack, '#'}});
    for (std::string& Row : Ink.Picture)
        std::replace(Row.begin(), Row.end(), '?', '.');
    return Ink;
}

// Pictures are compared whole; a failure names the first pixel that differs and shows short
// pictures.
void ExpectSameInk(const TInk& Drawn, const TInk& Whole, const std::string& Text) {
    EXPECT_EQ(Drawn.Width, Whole.Width) << Text;
    EXPECT_EQ(Drawn.Height, Whole.Height) << Text;
    if (Drawn.Picture == Whole.Picture)
        return;
    std::string Where = "size";
    for (size_t Y = 0; Y < std::min(Drawn.Picture.size(), Whole.Picture.size()); ++Y)
        if (Drawn.Picture[Y] != Whole.Picture[Y]) {
            const auto [D, W] = std::mismatch(Drawn.Picture[Y].begin(), Drawn.Picture[Y].end(),
                                              Whole.Picture[Y].begin(), Whole.Picture[Y].end());
            // Appended rather than prefixed: GCC 12 at -O3 warns falsely (-Wrestrict) about a
            // one-character literal put before a temporary string.
            Where = std::string("(")
                        .append(std::to_string(D - Drawn.Picture[Y].begin()))
                        .append(", ")
                        .append(std::to_string(Y))
                        .append(")");
            break;
        }
    ADD_FAILURE() << "differs at " << Where << ": \"" << Text << "\""
                  << (Text.size() <= 8 ? "\ndrawn: " + ::testing::PrintToString(Drawn.Picture) +
                                             "\nwhole: " + ::testing::PrintToString(Whole.Picture)
                                       : std::string());
}

QFont CrispFont(const TFontCase& Font) {
    return MakeQFont(Font.Name, Font.Height, Font.Style, TFontRendering::Crisp);
}

// The readout's texts, in the control's font, the caption's font and fonts the tests give the
// control, look exactly as the toolkit draws them whole, kerning and all.
TEST(GlyphText, ReadoutTextsMatchTheToolkitsRenderingOfTheWholeText) {
    std::vector<std::string> Texts;
    for (int Value = -128; Value <= 127; ++Value)
        Texts.push_back(std::to_string(Value));
    for (int Value : {INT_MIN, INT_MAX, -1999999999, -2000000000, 1000000, -32768, 65535})
        Texts.push_back(std::to_string(Value));
    const TFontCase Fonts[] = {
        {"Tahoma", -11, {fsBold}}, {"Tahoma", -11, {}},       {"Small Fonts", -8, {}},
        {"Tahoma", -5, {fsBold}},  {"Tahoma", -30, {fsBold}}, {"Tahoma", -17, {}},
    };
    for (const TFontCase& Font : Fonts) {
        SCOPED_TRACE(std::string(Font.Name) + " " + std::to_string(Font.Height) + " style " +
                     std::to_string(Font.Style.Bits()));
        for (const std::string& Text : Texts)
            ExpectSameInk(DrawnInk(Font, Text), WholeTextInk(CrispFont(Font), Text), Text);
    }
}

// Any text is its characters' glyphs side by side at their hinted whole-pixel advances: what the
// toolkit draws for the whole text when it is told not to kern and not to form ligatures ("AV",
// "To" and "fi" are pairs a font may kern or join).
TEST(GlyphText, TextsAreTheirGlyphsAtTheirAdvancesWithoutKerningOrLigatures) {
    // Every printable byte of the code page (the unassigned one draws the replacement character).
    // DEL is left out: a control character, which the toolkit draws as a box when it shapes a
    // text and as nothing when it does not.
    std::string Cp1251;
    for (int Byte = 0x20; Byte <= 0xFF; ++Byte)
        if (Byte != 0x7F)
            Cp1251 += static_cast<char>(Byte);
    const std::vector<std::string> Texts = {
        "AV",  "To", "Yo", "LT", "r.", "W.A.V", "fi", "ff", "Ab", "WWWWWWWW", "\xC4\xE0 \xD2\xF3",
        Cp1251};
    const TFontCase Fonts[] = {
        {"Tahoma", -11, {}},
        {"Tahoma", -11, {fsBold}},
        {"Small Fonts", -8, {}},
        {"Tahoma", -13, {fsItalic}},
        {"Tahoma", -11, {fsUnderline, fsStrikeOut}},
    };
    for (const TFontCase& Font : Fonts) {
        SCOPED_TRACE(std::string(Font.Name) + " " + std::to_string(Font.Height) + " style " +
                     std::to_string(Font.Style.Bits()));
        QFont Unkerned = CrispFont(Font);
        Unkerned.setKerning(false);
        Unkerned.setStyleStrategy(
            static_cast<QFont::StyleStrategy>(QFont::NoAntialias | QFont::PreferNoShaping));
        for (const std::string& Text : Texts)
            ExpectSameInk(DrawnInk(Font, Text), WholeTextInk(Unkerned, Text), Text);
    }
}

// Every byte of the code page, controls and the unassigned one included, alone: the glyph and
// advance the toolkit draws for it in the crisp font, shaped as the toolkit shapes any text
// (controls then show as the font's box).
TEST(GlyphText, EveryCharacterAloneIsWhatTheToolkitDrawsForIt) {
    const TFontCase Fonts[] = {
        {"Tahoma", -11, {fsBold}},
        {"Tahoma", -11, {}},
        {"Small Fonts", -8, {}},
    };
    for (const TFontCase& Font : Fonts) {
        SCOPED_TRACE(std::string(Font.Name) + " " + std::to_string(Font.Height) + " style " +
                     std::to_string(Font.Style.Bits()));
        for (int Byte = 0x01; Byte <= 0xFF; ++Byte) {
            const std::string Text(1, static_cast<char>(Byte));
            ExpectSameInk(DrawnInk(Font, Text), WholeTextInk(CrispFont(Font), Text),
                          "byte " + std::to_string(Byte));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// UTF-8 text

// The fonts the readout and the caption are drawn in.
const TFontCase kUtf8Fonts[] = {
    {"Tahoma", -11, {fsBold}},
    {"Tahoma", -11, {}},
    {"Small Fonts", -8, {}},
};

// Characters of the code page in UTF-8 draw exactly as their bytes do, each alone and all
// together.
TEST(Utf8Text, CodePageTextDrawsAsItsBytesDo) {
    std::vector<std::string> Texts = {"-128", "\xC4\xE0 \xD2\xF3"};
    std::string All;
    for (int Byte = 0x01; Byte <= 0xFF; ++Byte) {
        Texts.emplace_back(1, static_cast<char>(Byte));
        All += static_cast<char>(Byte);
    }
    Texts.push_back(All);
    std::vector<TFontCase> Fonts(std::begin(kUtf8Fonts), std::end(kUtf8Fonts));
    Fonts.push_back({"Tahoma", -11, {fsUnderline, fsStrikeOut}});
    for (const TFontCase& Font : Fonts) {
        SCOPED_TRACE(std::string(Font.Name) + " " + std::to_string(Font.Height) + " style " +
                     std::to_string(Font.Style.Bits()));
        for (const std::string& Bytes : Texts)
            ExpectSameInk(DrawnInk(Font, AnsiString::FromBytes(Bytes).ToUtf8(), true),
                          DrawnInk(Font, Bytes), Bytes);
    }
}

// Each character beyond ASCII becomes '?'.
std::string WithQuestionMarks(const String& Utf8) {
    std::string Out;
    for (size_t Pos = 0; Pos < Utf8.size();)
        Out += NextUtf8(Utf8, Pos) < 0x80 ? Utf8[Pos - 1] : '?';
    return Out;
}

// The ink's bounding box on a picture of DrawnInk, in the picture's rows and columns.
TRect InkBox(const TInk& Ink) {
    TRect R{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int Y = 0; Y < static_cast<int>(Ink.Picture.size()); ++Y)
        for (int X = 0; X < static_cast<int>(Ink.Picture[Y].size()); ++X)
            if (Ink.Picture[Y][X] == '#')
                R = TRect{std::min(R.Left, X), std::min(R.Top, Y), std::max(R.Right, X + 1),
                          std::max(R.Bottom, Y + 1)};
    return R;
}

// Units, symbols, Cyrillic, CJK (from the fallback font), a character beyond the BMP, a
// combining mark (its glyph alone, at no advance, over the letter before it) and a character no
// installed font has (the font's box): each is drawn as the toolkit draws the whole text
// unkerned, inside the extent DT_CALCRECT gives, and none as '?'.
TEST(Utf8Text, CharactersOutsideTheCodePageDrawAsTheToolkitDrawsThem) {
    const std::vector<String> Texts = {
        "12 µs", "4.7 kΩ", "0 → 1", "±5", "25 °C", "90 度", "Тест", "𝔸", "e\u0301", "\U00010348",
    };
    for (const TFontCase& Font : kUtf8Fonts) {
        SCOPED_TRACE(std::string(Font.Name) + " " + std::to_string(Font.Height) + " style " +
                     std::to_string(Font.Style.Bits()));
        QFont Unkerned = CrispFont(Font);
        Unkerned.setKerning(false);
        Unkerned.setStyleStrategy(
            static_cast<QFont::StyleStrategy>(QFont::NoAntialias | QFont::PreferNoShaping));
        for (const String& Text : Texts) {
            const TInk Drawn = DrawnInk(Font, Text, true);
            ExpectSameInk(Drawn, WholeUtf8TextInk(Unkerned, Text), Text);
            const TRect Extent{Drawn.Height, Drawn.Height, Drawn.Height + Drawn.Width,
                               2 * Drawn.Height};
            const TRect Box = InkBox(Drawn);
            EXPECT_TRUE(Box.Left >= Extent.Left && Box.Top >= Extent.Top &&
                        Box.Right <= Extent.Right && Box.Bottom <= Extent.Bottom)
                << Text << ": ink " << ::testing::PrintToString(Box) << " extent "
                << ::testing::PrintToString(Extent);
            EXPECT_NE(Drawn.Picture, DrawnInk(Font, WithQuestionMarks(Text)).Picture) << Text;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Font heights at the ends of the 32-bit range

// Every height converts to points and back and becomes a toolkit font without overflow (the
// sanitizer build checks), and text in it is drawn and measured alike.
TEST(FontHeights, EveryHeightConvertsAndDrawsWithoutOverflow) {
    struct TCase {
        int Height;
        int PixelSize;
        int Size;
    };
    const TCase Cases[] = {
        {INT_MIN, kMaxFontPixelSize, 1610612736},
        {INT_MAX, kMaxFontPixelSize, -1610612735},
        {0, 1, 0},
        {-11, 11, 8},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Height);
        TFont Font;
        Font.SetHeight(Case.Height);
        EXPECT_EQ(Font.Size(), Case.Size);
        for (TFontRendering Rendering : {TFontRendering::Crisp, TFontRendering::Smooth})
            EXPECT_EQ(MakeQFont("Tahoma", Case.Height, {fsBold}, Rendering).pixelSize(),
                      Case.PixelSize);

        TBitmap Bitmap;
        FillBitmap(Bitmap, 40, 20, clWhite);
        TCanvas* Canvas = Bitmap.Canvas();
        Canvas->Font()->SetHeight(Case.Height);
        Canvas->Font()->SetColor(clBlack);
        TRect R{0, 0, 40, 20};
        EXPECT_EQ(DrawText(Canvas->Handle(), "-0", 2, &R, kCentred), Canvas->TextHeight("-0"));
        TRect Extent{INT_MAX - 1, INT_MAX - 1, INT_MAX - 1, INT_MAX - 1};
        DrawText(Canvas->Handle(), "-0", 2, &Extent, DT_CALCRECT);
        EXPECT_EQ(Extent.Right, INT_MAX) << "saturates";
        EXPECT_GT(Canvas->TextHeight("-0"), 0);
        EXPECT_GT(CountPixels(Bitmap, R, clBlack), 0);
    }

    // Sizes whose heights leave the 32-bit range saturate.
    TFont Font;
    Font.SetSize(INT_MIN);
    EXPECT_EQ(Font.Height(), INT_MAX);
    Font.SetSize(INT_MAX);
    EXPECT_EQ(Font.Height(), INT_MIN);
    Font.SetSize(6);
    EXPECT_EQ(Font.Height(), -8);
}

} // namespace
