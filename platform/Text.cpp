/*
 * Draws and measures text by the classic device context calls, using Qt's fonts. DrawText looks
 * for the text in the context's small cache of glyph runs and renders it on a miss, then paints
 * the run's pixel spans into the target surface. A run holds neither colour nor position, so one
 * rendering serves wherever and in whatever colour the text appears. Drawing and measuring share
 * one font setup, so their widths agree.
 */
#include "platform/private/Text.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cstring>

#include "platform/private/QtFont.h"

void SelectFont(TDeviceContext& DC, const TFont& Font) {
    // Runs cached for the earlier font need no clearing: each carries its own font key and matches
    // again when that font is selected.
    if (DC.Font.Name != Font.Name())
        DC.Font.Name = Font.Name();
    DC.Font.Height = Font.Height();
    DC.Font.Style = Font.Style();
}

HDC GetDC(HWND /*Wnd*/) {
    // The caller owns the context until it passes it to ReleaseDC, which deletes it along with its
    // cached runs.
    auto* DC = new TDeviceContext;
    SelectFont(*DC, TFont());
    return DC;
}

int ReleaseDC(HWND /*Wnd*/, HDC DC) {
    delete DC;
    return 1;
}

namespace {

QFont CrispFont(const TFontKey& Key) {
    return MakeQFont(Key.Name, Key.Height, Key.Style, TFontRendering::Crisp);
}

QString DecodeAnsi(const char* Text, int Count) {
    // Count is in bytes, so the decoded string may have a different length.
    return QString::fromStdString(AnsiString::FromBytes(std::string(Text, Count)).ToUtf8());
}

// Renders Text in the device context's font into Run. Glyphs may reach outside the text's
// extent (overhangs, accents), so they are rendered with a margin and kept as they fall.
void RenderGlyphRun(TDeviceContext& DC, const char* Text, int Count, TGlyphRun& Run) {
    const QFont Font = CrispFont(DC.Font);
    const QString S = DecodeAnsi(Text, Count);
    const QFontMetrics Metrics(Font);
    // Run is a reused cache slot, so each field is overwritten. The text is kept as raw bytes,
    // which lets a lookup compare without decoding.
    Run.Valid = true;
    Run.Font = DC.Font;
    Run.Text.assign(Text, static_cast<size_t>(Count));
    Run.Width = Metrics.horizontalAdvance(S);
    Run.Height = Metrics.height();
    Run.Spans.clear();
    // An empty text still has the line height, with width 0 and no spans.
    if (S.isEmpty())
        return;

    // One line height on each side: a text 40 wide and 16 high gets an image of 72 by 48.
    const int Margin = Run.Height;
    QImage Image(Run.Width + 2 * Margin, Run.Height + 2 * Margin,
                 QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    {
        QPainter Painter(&Image);
        Painter.setFont(Font);
        Painter.setPen(QColor(Qt::black));
        Painter.drawText(Margin, Margin + Metrics.ascent(), S);
    }
    // The font is not antialiased, so every pixel is either covered or not.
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
            // Taking the margin off makes the span relative to the text's top left corner, with X1
            // exclusive. With a margin of 16, pixels 14 to 17 of image row 20 become row 4, from
            // -2 to 2; negative values are overhang.
            Run.Spans.push_back(TTextSpan{Y - Margin, Start - Margin, X - Margin});
        }
    }
}

const TGlyphRun& FindGlyphRun(TDeviceContext& DC, const char* Text, int Count) {
    for (const TGlyphRun& Run : DC.Runs)
        if (Run.Valid && Run.Text.size() == static_cast<size_t>(Count) && Run.Font == DC.Font &&
            std::memcmp(Run.Text.data(), Text, static_cast<size_t>(Count)) == 0)
            return Run;
    // On a miss the slots are refilled in turn, so the run rendered longest ago is lost. The
    // returned reference holds its text just until its slot is refilled.
    TGlyphRun& Run = DC.Runs[DC.NextRun];
    DC.NextRun = (DC.NextRun + 1) % DC.Runs.size();
    RenderGlyphRun(DC, Text, Count, Run);
    return Run;
}

struct TClip {
    // Held in 64 bits so that adding a run's size to a position near the int limits cannot
    // overflow.
    int64_t Left, Top, Right, Bottom;
};

} // namespace

// Positions follow the classic rules: DT_CENTER and DT_VCENTER split the spare room with the
// division truncating toward zero, so a text wider than its rectangle overhangs both sides
// alike and is cut by the clip. The background of the text's extent is filled only in opaque
// mode (a solid brush when the handle was taken).
int DrawText(HDC DC, const char* Text, int Count, TRect* Rect, UINT Format) {
    if (DC == nullptr || Rect == nullptr)
        return 0;
    // A null text counts as empty, and a negative count means the text ends at its zero byte.
    if (Text == nullptr)
        Count = 0;
    else if (Count < 0)
        Count = static_cast<int>(std::strlen(Text));
    const TGlyphRun& Run = FindGlyphRun(*DC, Text, Count);
    // Measures without drawing: the left and top stay, and the right and bottom move to fit the
    // text.
    if (Format & DT_CALCRECT) {
        Rect->Right = ClampToInt(int64_t{Rect->Left} + Run.Width);
        Rect->Bottom = ClampToInt(int64_t{Rect->Top} + Run.Height);
        return Run.Height;
    }
    // Without a surface nothing is drawn, but the caller still gets the height.
    const TPixelSurface Surface = DC->Target ? DC->Target() : TPixelSurface{};
    if (Surface.Bits == nullptr)
        return Run.Height;

    // For centring, a rectangle from 0 to 10 and a run 15 wide give (10 - 15) / 2 = -2, so the
    // text covers -2 to 13 and loses 2 pixels on the left and 3 on the right.
    const int64_t RectW = int64_t{Rect->Right} - Rect->Left;
    const int64_t RectH = int64_t{Rect->Bottom} - Rect->Top;
    int64_t X = Rect->Left;
    if (Format & DT_CENTER)
        X = Rect->Left + (RectW - Run.Width) / 2;
    else if (Format & DT_RIGHT)
        X = int64_t{Rect->Right} - Run.Width;
    int64_t Y = Rect->Top;
    // Vertical placement needs DT_SINGLELINE; without it the text starts at the top.
    if ((Format & DT_SINGLELINE) && (Format & DT_VCENTER))
        Y = Rect->Top + (RectH - Run.Height) / 2;
    else if ((Format & DT_SINGLELINE) && (Format & DT_BOTTOM))
        Y = int64_t{Rect->Bottom} - Run.Height;

    // The surface's own limits apply even with DT_NOCLIP, which lifts just the rectangle's, so no
    // write leaves the pixel memory.
    TClip Clip{0, 0, Surface.Width, Surface.Height};
    if (!(Format & DT_NOCLIP)) {
        Clip.Left = std::max<int64_t>(Clip.Left, Rect->Left);
        Clip.Top = std::max<int64_t>(Clip.Top, Rect->Top);
        Clip.Right = std::min<int64_t>(Clip.Right, Rect->Right);
        Clip.Bottom = std::min<int64_t>(Clip.Bottom, Rect->Bottom);
    }
    if (Clip.Left >= Clip.Right || Clip.Top >= Clip.Bottom)
        return Run.Height;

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
    // The background goes first, or it would cover the glyphs.
    if (DC->Opaque)
        for (int64_t Row = Y; Row < Y + Run.Height; ++Row)
            Fill(Row, X, X + Run.Width, DC->BackPixel);
    for (const TTextSpan& Span : Run.Spans)
        Fill(Y + Span.Y, X + Span.X0, X + Span.X1, DC->TextPixel);
    return Run.Height;
}

int TextLineHeight(TDeviceContext& DC) {
    return QFontMetrics(CrispFont(DC.Font)).height();
}

int TextAdvance(TDeviceContext& DC, const String& Text) {
    // Text is read as UTF-8 here, unlike the bytes DrawText takes.
    return QFontMetrics(CrispFont(DC.Font)).horizontalAdvance(QString::fromStdString(Text));
}
