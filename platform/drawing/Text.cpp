// SPDX-License-Identifier: MIT
#include "platform/drawing/private/Text.h"

#include <QChar>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/drawing/private/QtFont.h"

// ---------------------------------------------------------------------------------------------
// Glyphs

namespace {

// One row span [X0, X1) of a glyph's ink at row Y: X from the glyph's pen position, Y from the
// top of the line.
struct TGlyphSpan {
    int Y;
    int X0;
    int X1;
};

struct TGlyph {
    int Advance = 0; // hinted, whole pixels
    uint32_t FirstSpan = 0;
    uint32_t SpanCount = 0;
    bool Inked = false; // the spans are rendered; a glyph only measured has none yet
};

// The cache's bounds: fonts kept at once (the least recently used one makes room), and glyphs and
// spans one font keeps before it starts over.
constexpr size_t kFontSlots = 16;
constexpr size_t kMaxGlyphs = 1024;
constexpr size_t kMaxSpans = size_t{1} << 16;

// The font glyphs are rendered in at a scale: Scale times the pixel size, as large as the largest
// font at most. Underline and strike-out belong to a text, not to its glyphs, so glyphs are
// rendered without them and the lines are drawn across the whole text.
//
// Each character is rendered alone, so a printable one needs no shaping: the toolkit maps it to
// its glyph directly and loads none of the font's layout tables. The rest (controls, unassigned
// code points) are shaped, as the toolkit then draws them as the font's box; unshaped they would
// draw nothing. The font's metrics are those of the printable font.
QFont GlyphFont(const TFontKey& Key, int Scale, char32_t C = U' ') {
    const TFontStyles Style = Key.Style - TFontStyles{fsUnderline, fsStrikeOut};
    QFont Font = MakeQFont(Key.Name, Key.Height, Style, TFontRendering::Crisp);
    if (Scale != 1)
        Font.setPixelSize(std::min(FontPixelSize(Key.Height) * Scale, kMaxFontPixelSize));
    if (QChar::isPrint(C))
        Font.setStyleStrategy(
            static_cast<QFont::StyleStrategy>(Font.styleStrategy() | QFont::PreferNoShaping));
    return Font;
}

// Draws Text alone with the toolkit at a pen position Ascent below the top of the line and
// appends its ink to Out, relative to the pen position at the top of the line. The font is not
// antialiased, so every pixel is ink or not.
//
// The picture is the text's cell (Advance x LineHeight) and its bounding box, with a few pixels
// to spare, but no more than a line height outside the cell on any side: ink may reach outside
// the cell (overhangs, accents), decorations cover the cell.
void AppendInk(const QFont& Font, const QString& Text, int Advance, int LineHeight, int Ascent,
               std::vector<TGlyphSpan>& Out) {
    const QRect Box = QFontMetrics(Font).boundingRect(Text).translated(0, Ascent);
    constexpr int kSpare = 4;
    const int Left = std::max(-LineHeight, std::min(0, Box.left()) - kSpare);
    const int Top = std::max(-LineHeight, std::min(0, Box.top()) - kSpare);
    const int Right = std::min(Advance + LineHeight, std::max(Advance, Box.right() + 1) + kSpare);
    const int Bottom = std::min(2 * LineHeight, std::max(LineHeight, Box.bottom() + 1) + kSpare);
    QImage Image(Right - Left, Bottom - Top, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    {
        QPainter Painter(&Image);
        Painter.setFont(Font);
        Painter.setPen(QColor(Qt::black));
        Painter.drawText(-Left, Ascent - Top, Text);
    }
    for (int Y = 0; Y < Image.height(); ++Y) {
        const auto* Row = reinterpret_cast<const QRgb*>(Image.constScanLine(Y));
        int X = 0;
        while (X < Image.width()) {
            if (qAlpha(Row[X]) < 128) {
                ++X;
                continue;
            }
            const int Start = X;
            while (X < Image.width() && qAlpha(Row[X]) >= 128)
                ++X;
            Out.push_back(TGlyphSpan{Y + Top, Start + Left, X + Left});
        }
    }
}

// The glyphs of one font at one scale, each measured by the toolkit on first use and rendered on
// the first draw, kept as spans of ink in device pixels. The cache holds no toolkit object, so it
// may outlive the toolkit.
class TFontGlyphs {
public:
    // Takes the slot for Key's font at Scale; the storage is kept for reuse.
    void Reset(const TFontKey& Key, int Scale) {
        FKey = Key;
        FScale = Scale;
        Forget();
        const QFont Font = GlyphFont(Key, Scale);
        const QFontMetrics Metrics(Font);
        FHeight = Metrics.height();
        FAscent = Metrics.ascent();

        // The rows of underline and strike-out: what the toolkit inks under a lone space.
        FDecorationRows.clear();
        if (Key.Style.Contains(fsUnderline) || Key.Style.Contains(fsStrikeOut)) {
            QFont Decorated = Font;
            Decorated.setUnderline(Key.Style.Contains(fsUnderline));
            Decorated.setStrikeOut(Key.Style.Contains(fsStrikeOut));
            const QString Space(QChar(u' '));
            std::vector<TGlyphSpan> Ink;
            AppendInk(Decorated, Space, Metrics.horizontalAdvance(Space), FHeight, FAscent, Ink);
            for (const TGlyphSpan& Span : Ink)
                if (FDecorationRows.empty() || FDecorationRows.back() != Span.Y)
                    FDecorationRows.push_back(Span.Y);
        }
    }

    bool Holds(const TFontKey& Key, int Scale) const { return FScale == Scale && FKey == Key; }
    int Height() const { return FHeight; }
    // Rows, from the top of the line, that underline and strike-out cover across a text.
    std::span<const int> DecorationRows() const { return FDecorationRows; }

    // The glyph of C, measured; its ink may not be rendered yet. Measuring a text renders no
    // glyph that is not drawn.
    TGlyph Glyph(char32_t C) { return FGlyphs[IndexOf(C)]; }

    // The glyph of C with its ink; its spans stay valid until the next call.
    TGlyph InkedGlyph(char32_t C) {
        uint32_t Index = IndexOf(C);
        if (!FGlyphs[Index].Inked) {
            if (FSpans.size() >= kMaxSpans) {
                Forget();
                Index = IndexOf(C);
            }
            TGlyph& G = FGlyphs[Index];
            G.FirstSpan = static_cast<uint32_t>(FSpans.size());
            AppendInk(GlyphFont(FKey, FScale, C), QString::fromUcs4(&C, 1), G.Advance, FHeight,
                      FAscent, FSpans);
            G.SpanCount = static_cast<uint32_t>(FSpans.size() - G.FirstSpan);
            G.Inked = true;
        }
        return FGlyphs[Index];
    }

    std::span<const TGlyphSpan> Spans(const TGlyph& G) const {
        return {FSpans.data() + G.FirstSpan, G.SpanCount};
    }

    uint64_t LastUse = 0; // 0: the slot is free

private:
    void Forget() {
        FSpans.clear();
        FGlyphs.clear();
        FAscii.fill(0);
        FOthers.clear();
    }

    // The index of C's glyph, measured and appended if it has none yet.
    uint32_t IndexOf(char32_t C) {
        if (C < FAscii.size() && FAscii[C] != 0)
            return FAscii[C] - 1;
        if (C >= FAscii.size())
            if (const auto It = FOthers.find(C); It != FOthers.end())
                return It->second;
        if (FGlyphs.size() >= kMaxGlyphs)
            Forget();
        TGlyph G;
        G.Advance =
            QFontMetrics(GlyphFont(FKey, FScale, C)).horizontalAdvance(QString::fromUcs4(&C, 1));
        const auto Index = static_cast<uint32_t>(FGlyphs.size());
        FGlyphs.push_back(G);
        if (C < FAscii.size())
            FAscii[C] = Index + 1;
        else
            FOthers.emplace(C, Index);
        return Index;
    }

    TFontKey FKey;
    int FScale = 1;
    int FHeight = 0;
    int FAscent = 0;
    std::vector<int> FDecorationRows;
    std::vector<TGlyphSpan> FSpans;
    std::vector<TGlyph> FGlyphs;
    std::array<uint32_t, 128> FAscii{}; // glyph index + 1 of each ASCII character; 0: none yet
    std::unordered_map<char32_t, uint32_t> FOthers; // glyph index of every other character
};

std::array<TFontGlyphs, kFontSlots> GFonts;
uint64_t GFontClock = 0;

TFontGlyphs& GlyphsOf(const TFontKey& Key, int Scale = 1) {
    TFontGlyphs* Oldest = &GFonts[0];
    for (TFontGlyphs& Font : GFonts) {
        if (Font.LastUse != 0 && Font.Holds(Key, Scale)) {
            Font.LastUse = ++GFontClock;
            return Font;
        }
        if (Font.LastUse < Oldest->LastUse)
            Oldest = &Font;
    }
    Oldest->Reset(Key, Scale);
    Oldest->LastUse = ++GFontClock;
    return *Oldest;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Device contexts

void SelectFont(TDeviceContext& DC, const TFont& Font) {
    if (DC.Font.Name != Font.Name())
        DC.Font.Name = Font.Name();
    DC.Font.Height = Font.Height();
    DC.Font.Style = Font.Style();
}

HDC GetDC(HWND /*Wnd*/) {
    auto* DC = new TDeviceContext;
    SelectFont(*DC, TFont());
    return DC;
}

int ReleaseDC(HWND /*Wnd*/, HDC DC) {
    delete DC;
    return 1;
}

int TextLineHeight(const TDeviceContext& DC) {
    return GlyphsOf(DC.Font).Height();
}

namespace {

// A text's characters as code points, read in order: Windows-1251 bytes, one character each, or
// UTF-8. Everything past the decoding is one code for both, so a text whose characters are all
// in the code page is measured and drawn the same in either form.
class TCodePoints {
public:
    TCodePoints(std::string_view Bytes, bool Utf8) : FBytes(Bytes), FUtf8(Utf8) {}

    bool Ended(size_t Pos) const { return Pos >= FBytes.size(); }
    // The character at Pos; moves Pos past it. An ASCII byte is its own character in both forms.
    char32_t Next(size_t& Pos) const {
        const auto Byte = static_cast<unsigned char>(FBytes[Pos]);
        if (Byte < 0x80) {
            ++Pos;
            return Byte;
        }
        if (FUtf8)
            return NextUtf8(FBytes, Pos);
        ++Pos;
        return Cp1251ToUnicode(Byte);
    }

private:
    std::string_view FBytes;
    bool FUtf8;
};

int64_t AdvanceOf(TFontGlyphs& Glyphs, const TCodePoints& Text) {
    int64_t Sum = 0;
    for (size_t Pos = 0; !Text.Ended(Pos);)
        Sum += Glyphs.Glyph(Text.Next(Pos)).Advance;
    return Sum;
}

struct TClip {
    int64_t Left, Top, Right, Bottom;
};

// Positions follow the classic rules: DT_CENTER and DT_VCENTER split the spare room with the
// division truncating toward zero, so a text wider than its rectangle overhangs both sides
// alike and is cut by the clip. The background of the text's extent is filled only in opaque
// mode (a solid brush when the handle was taken). On a scaled target all of this happens in
// device pixels, with the glyphs of that scale; extents reported stay logical.
int DrawCodePoints(HDC DC, const TCodePoints& Text, TRect* Rect, UINT Format) {
    if (DC == nullptr || Rect == nullptr)
        return 0;
    TFontGlyphs& Logical = GlyphsOf(DC->Font);
    const int LineHeight = Logical.Height();
    if (Format & DT_CALCRECT) {
        const int64_t Width = AdvanceOf(Logical, Text);
        Rect->Right = ClampToInt(int64_t{Rect->Left} + Width);
        Rect->Bottom = ClampToInt(int64_t{Rect->Top} + LineHeight);
        return LineHeight;
    }
    const TPixelSurface Surface = DC->Target ? DC->Target() : TPixelSurface{};
    if (Surface.Bits == nullptr)
        return LineHeight;

    // From here on, device pixels.
    const int64_t Scale = Surface.Scale;
    TFontGlyphs& Font = Scale == 1 ? Logical : GlyphsOf(DC->Font, Surface.Scale);
    const int64_t Width = AdvanceOf(Font, Text);
    const int Height = Font.Height();
    const TClip Box{Rect->Left * Scale, Rect->Top * Scale, Rect->Right * Scale,
                    Rect->Bottom * Scale};

    int64_t X = Box.Left;
    if (Format & DT_CENTER)
        X = Box.Left + (Box.Right - Box.Left - Width) / 2;
    else if (Format & DT_RIGHT)
        X = Box.Right - Width;
    int64_t Y = Box.Top;
    if ((Format & DT_SINGLELINE) && (Format & DT_VCENTER))
        Y = Box.Top + (Box.Bottom - Box.Top - Height) / 2;
    else if ((Format & DT_SINGLELINE) && (Format & DT_BOTTOM))
        Y = Box.Bottom - Height;

    TClip Clip{0, 0, Surface.Width * Scale, Surface.Height * Scale};
    if (!(Format & DT_NOCLIP)) {
        Clip.Left = std::max(Clip.Left, Box.Left);
        Clip.Top = std::max(Clip.Top, Box.Top);
        Clip.Right = std::min(Clip.Right, Box.Right);
        Clip.Bottom = std::min(Clip.Bottom, Box.Bottom);
    }
    if (Clip.Left >= Clip.Right || Clip.Top >= Clip.Bottom)
        return LineHeight;

    auto Fill = [&](int64_t Row, int64_t X0, int64_t X1, uint32_t Pixel) {
        if (Row < Clip.Top || Row >= Clip.Bottom)
            return;
        X0 = std::max(X0, Clip.Left);
        X1 = std::min(X1, Clip.Right);
        if (X0 < X1) {
            uint32_t* Line = Surface.Bits + Row * Surface.Stride;
            std::fill(Line + X0, Line + X1, Pixel);
        }
    };
    // Background, then each glyph's ink at its pen position, then the lines across the text.
    if (DC->Opaque)
        for (int64_t Row = Y; Row < Y + Height; ++Row)
            Fill(Row, X, X + Width, DC->BackPixel);
    int64_t Pen = X;
    for (size_t Pos = 0; !Text.Ended(Pos);) {
        const TGlyph G = Font.InkedGlyph(Text.Next(Pos));
        for (const TGlyphSpan& Span : Font.Spans(G))
            Fill(Y + Span.Y, Pen + Span.X0, Pen + Span.X1, DC->TextPixel);
        Pen += G.Advance;
    }
    if (Width > 0)
        for (const int Row : Font.DecorationRows())
            Fill(Y + Row, X, X + Width, DC->TextPixel);
    return LineHeight;
}

} // namespace

int TextAdvance(const TDeviceContext& DC, const String& Text) {
    return ClampToInt(AdvanceOf(GlyphsOf(DC.Font), TCodePoints(Text, true)));
}

int DrawText(HDC DC, const char* Text, int Count, TRect* Rect, UINT Format) {
    if (Text == nullptr)
        Count = 0;
    else if (Count < 0)
        Count = static_cast<int>(std::strlen(Text));
    return DrawCodePoints(DC, TCodePoints({Text, static_cast<size_t>(Count)}, false), Rect, Format);
}

int DrawTextUtf8(HDC DC, const String& Text, TRect* Rect, UINT Format) {
    return DrawCodePoints(DC, TCodePoints(Text, true), Rect, Format);
}
