// SPDX-License-Identifier: MIT
#include "graphics/KTUtils.h"

#include <algorithm>
#include <array>

#include "platform/drawing/Text.h"

// Edges are formed with wrapping arithmetic: rectangles arrive unchecked from the caller, and
// one outside the 32-bit range is simply off the canvas.

void DrawBevel(TCanvas* Canvas, TRect Rect, bool Raised, bool Framed) {
    DrawBevelColors(Canvas, Rect, Raised, Framed, clBtnHighlight, clBtnShadow);
}

// Each frame is one path: top edge right to left, left edge downwards in the first colour, then
// bottom edge and right edge in the second. LineTo leaves out its end point, so the path covers
// exactly the outer ring of the rectangle and the top-right corner takes the first colour.
void DrawBevelColors(TCanvas* Canvas, TRect Rect, bool Raised, bool Framed, TColor HighlightColor,
                     TColor ShadowColor) {
    auto Frame = [Canvas](const TRect& R, TColor First, TColor Second) {
        const int Right = WrapSub(R.Right, 1);
        const int Bottom = WrapSub(R.Bottom, 1);
        Canvas->Pen()->SetColor(First);
        Canvas->MoveTo(Right, R.Top);
        Canvas->LineTo(R.Left, R.Top);
        Canvas->LineTo(R.Left, Bottom);
        Canvas->Pen()->SetColor(Second);
        Canvas->LineTo(Right, Bottom);
        Canvas->LineTo(Right, R.Top);
    };
    if (Framed) {
        Frame(Rect, clBtnFace, clWindowFrame);
        InflateRect(Rect, -1, -1);
    }
    if (Raised)
        Frame(Rect, HighlightColor, ShadowColor);
    else
        Frame(Rect, ShadowColor, HighlightColor);
}

// Oddness is that of the canvas coordinate, so overlapping dotted lines agree on their dots.
// Only the part of the line on the canvas is walked.
void DrawDottedLine(TCanvas* Canvas, int X, int Y, int Count, bool Horizontal) {
    if (Count <= 0)
        return;
    const TRect Clip = Canvas->ClipRect();
    const int64_t Start = Horizontal ? X : Y;
    const int64_t Across = Horizontal ? Y : X;
    const int64_t ClipFrom = Horizontal ? Clip.Left : Clip.Top;
    const int64_t ClipTo = Horizontal ? Clip.Right : Clip.Bottom;
    if (Across < (Horizontal ? Clip.Top : Clip.Left) ||
        Across >= (Horizontal ? Clip.Bottom : Clip.Right))
        return;
    int64_t From = std::max(Start, ClipFrom);
    const int64_t To = std::min(Start + Count, ClipTo);
    From += (From & 1) == 0 ? 1 : 0;
    const TColor Color = Canvas->Brush()->Color();
    for (int64_t I = From; I < To; I += 2) {
        if (Horizontal)
            Canvas->SetPixels(static_cast<int>(I), Y, Color);
        else
            Canvas->SetPixels(X, static_cast<int>(I), Color);
    }
}

void DrawLine(TCanvas* Canvas, int X1, int Y1, int X2, int Y2) {
    Canvas->MoveTo(X1, Y1);
    Canvas->LineTo(X2, Y2);
}

// Taking the handle selects the canvas's font, text colour and brush into the device context.
void DrawTextRect(TCanvas* Canvas, const AnsiString& Text, TRect& Rect, uint16_t Format) {
    DrawText(Canvas->Handle(), Text.c_str(), Text.Length(), &Rect, Format);
}

void DrawTextRect(TCanvas* Canvas, const String& Text, TRect& Rect, uint16_t Format) {
    DrawTextUtf8(Canvas->Handle(), Text, &Rect, Format);
}

// The triangle's box is 2e wide and e high, e = Height - 7 capped at 6 (negative e flips the
// triangle; nothing clamps it), centred horizontally on the box and starting q + 1 rows above
// its middle.
void DrawArrow(TCanvas* Canvas, int X, int Y, int Width, int Height, TColor Color,
               uint8_t Direction) {
    Canvas->Brush()->SetColor(Color);
    Canvas->Pen()->SetColor(Color);
    const int64_t E = std::min<int64_t>(int64_t{Height} - 7, 6);
    const int64_t Q = E / 2;
    const int64_t X0 = int64_t{X} + Width / 2 - E;
    const int64_t Y0 = int64_t{Y} + Height / 2 - Q - 1;
    auto P = [](int64_t Px, int64_t Py) {
        return TPoint{ClampToInt(Px), ClampToInt(Py)};
    };
    std::array<TPoint, 3> Points;
    switch (Direction) {
    case 0: // up
        Points = {P(X0, Y0 + E), P(X0 + E, Y0), P(X0 + 2 * E, Y0 + E)};
        break;
    case 1: // right
        Points = {P(X0, Y0), P(X0 + 2 * E, Y0 + Q), P(X0, Y0 + E)};
        break;
    case 2: // down
        Points = {P(X0, Y0), P(X0 + E, Y0 + E), P(X0 + 2 * E, Y0)};
        break;
    case 3: // left
        Points = {P(X0 + 2 * E, Y0 + E), P(X0, Y0 + Q), P(X0 + 2 * E, Y0)};
        break;
    default:
        return;
    }
    Canvas->Polygon(Points);
}
