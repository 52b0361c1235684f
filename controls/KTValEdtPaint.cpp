// SPDX-License-Identifier: MIT
// TSliderEdit's painting: the picture composed in the off-screen bitmap, part by part, then
// copied to the window in one go. The rest of the control is in KTValEdt.cpp.

#include "controls/KTValEdt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "graphics/KTUtils.h"
#include "platform/drawing/Text.h"

namespace {

constexpr UINT kCentredLine = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
constexpr uint8_t kArrowUp = 0;
constexpr uint8_t kArrowDown = 2;

// Coordinates come from unchecked property values: they are formed in 64 bits and saturated.
TRect SatRect(int64_t Left, int64_t Top, int64_t Right, int64_t Bottom) {
    return TRect{ClampToInt(Left), ClampToInt(Top), ClampToInt(Right), ClampToInt(Bottom)};
}

TRect Inset(const TRect& R, int64_t By) {
    return SatRect(R.Left + By, R.Top + By, R.Right - By, R.Bottom - By);
}

int64_t Wide(int V) {
    return V;
}

} // namespace

// Only the raised and lowered styles draw rings, one pixel each.
int TSliderEdit::PaintedBevelRings() const {
    if ((FBevelStyle != bvRaised && FBevelStyle != bvLowered) || FBevelWidth <= 0)
        return 0;
    return FBevelWidth;
}

// Inside the bevel rings; bvNone and bvSpace leave the whole client area to the background.
TRect TSliderEdit::PaintedBackgroundRect() const {
    return Inset(ClientRect(), PaintedBevelRings());
}

// In the vertical layout the display's bottom and the ruler's top are measured from the top of
// the control, not from Inner.
TRect TSliderEdit::PaintedDisplayZone(const TRect& Inner) const {
    if (FRulerDirection == rdHorizontal)
        return SatRect(Wide(Inner.Right) - FDisplayWidth, Inner.Top, Inner.Right, Inner.Bottom);
    return SatRect(Inner.Left, Inner.Top, Inner.Right, Wide(NumHeight()) + FSpinBtnHeight + 4);
}

TRect TSliderEdit::PaintedZeroZone(const TRect& Inner) const {
    if (FRulerDirection == rdHorizontal)
        return SatRect(Inner.Left, Inner.Top, Wide(Inner.Left) + 15, Inner.Bottom);
    return SatRect(Inner.Left, Wide(Inner.Bottom) - 12, Inner.Right, Inner.Bottom);
}

TRect TSliderEdit::PaintedRulerZone(const TRect& Inner) const {
    if (FRulerDirection == rdHorizontal)
        return SatRect(Wide(Inner.Left) + 17, Inner.Top, Wide(Inner.Right) - FDisplayWidth - 2,
                       Inner.Bottom);
    return SatRect(Inner.Left, Wide(NumHeight()) + FSpinBtnHeight + 6, Inner.Right,
                   Wide(Inner.Bottom) - 13);
}

// Horizontal: the top 12 rows of the zone; vertical: its left half.
TRect TSliderEdit::PaintedZeroButton(const TRect& ZeroZone) const {
    TRect Button = ZeroZone;
    if (FRulerDirection == rdHorizontal)
        Button.Bottom = ClampToInt(Wide(ZeroZone.Top) + 12);
    else
        Button.Right = ClampToInt(ZeroZone.Left + (Wide(ZeroZone.Right) - ZeroZone.Left) / 2);
    return Button;
}

// A band 3 pixels thick along the zone's middle, SliderWidth div 2 short of each end.
TRect TSliderEdit::PaintedGroove(const TRect& RulerZone) const {
    const TRect& Z = RulerZone;
    const int64_t Inset = FSliderWidth / 2;
    if (FRulerDirection == rdHorizontal) {
        const int64_t Top = Z.Top + (Wide(Z.Bottom) - Z.Top - 2) / 2;
        return SatRect(Z.Left + Inset, Top, Z.Right - Inset, Top + 3);
    }
    const int64_t Left = Z.Left + (Wide(Z.Right) - Z.Left - 2) / 2;
    return SatRect(Left, Z.Top + Inset, Left + 3, Z.Bottom - Inset);
}

// Value grows to the right, or upward in the vertical layout.
TRect TSliderEdit::PaintedThumb(const TRect& RulerZone) const {
    const TRect& Z = RulerZone;
    const int64_t P = ValueToPos(FValue);
    if (FRulerDirection == rdHorizontal)
        return SatRect(Wide(Z.Left) + 1 + P, Wide(Z.Top) + 1, Wide(Z.Left) + 1 + P + FSliderWidth,
                       Wide(Z.Bottom) - 1);
    return SatRect(Wide(Z.Left) + 1, Wide(Z.Bottom) - 1 - P - FSliderWidth, Wide(Z.Right) - 1,
                   Wide(Z.Bottom) - 1 - P);
}

// Inset by BevelWidth + BorderWidth whatever the bevel style, unlike the painted Inner.
TRect TSliderEdit::FocusFrameRect() const {
    const TRect R = InnerRect();
    TRect F;
    if (FRulerDirection == rdHorizontal)
        F = SatRect(Wide(R.Left) + FDisplayWidth / 2 + 2, R.Top, Wide(R.Right) - FDisplayWidth - 2,
                    R.Bottom);
    else
        F = SatRect(R.Left, Wide(R.Top) + NumHeight() + FSpinBtnHeight + 4, R.Right,
                    Wide(R.Bottom) - FSpinBtnHeight - 3);
    return Inset(F, 2);
}

// The picture is composed in FBitmap and reaches the window in one copy. Every pixel of the
// client area is painted, so nothing is erased first.
void TSliderEdit::Paint() {
    TCanvas* C = FBitmap->Canvas();
    C->Pen()->SetWidth(1);

    // Bevel rings. A ring at a depth beyond the client's larger side lies wholly off the bitmap,
    // so only the rings that can show are walked.
    TRect R = ClientRect();
    const int Rings = std::min(PaintedBevelRings(), std::max(R.Width(), R.Height()));
    for (int I = 0; I < Rings; ++I) {
        DrawBevel(C, R, FBevelStyle == bvRaised, false);
        InflateRect(R, -1, -1);
    }

    // Background, including the margin of BorderWidth around the zones.
    const TRect Background = PaintedBackgroundRect();
    C->Brush()->SetColor(FColors->Background());
    C->FillRect(Background);

    const TRect Inner = Inset(Background, FBorderWidth);
    const TRect Display = PaintedDisplayZone(Inner);
    const TRect ZeroZone = PaintedZeroZone(Inner);
    PaintDisplay(C, Display);
    PaintZeroButton(C, ZeroZone);
    PaintRuler(C, PaintedRulerZone(Inner), !FMouseHeld);

    // Mirrored, the picture is turned and then the texts are drawn into it, so they still read
    // left to right.
    if (FMirrored) {
        MirrorPicture();
        PaintReadoutText(C, MirroredRect(ReadoutZone(Display)));
        PaintZeroCaption(C, MirroredRect(PaintedZeroButton(ZeroZone)));
    }

    Canvas()->Draw(0, 0, FBitmap.get());
}

TRect TSliderEdit::ReadoutZone(const TRect& Display) const {
    return SatRect(Display.Left, Display.Top, Display.Right, Wide(Display.Top) + NumHeight());
}

TRect TSliderEdit::ReadoutRect() const {
    const TRect Readout =
        ReadoutZone(PaintedDisplayZone(Inset(PaintedBackgroundRect(), FBorderWidth)));
    return FMirrored ? MirroredRect(Readout) : Readout;
}

TRect TSliderEdit::MirroredRect(const TRect& R) const {
    const int64_t W = Width();
    return SatRect(W - R.Right, R.Top, W - R.Left, R.Bottom);
}

// Row by row in device pixels; the bitmap is the control's size.
void TSliderEdit::MirrorPicture() {
    const int Width = FBitmap->DeviceWidth();
    for (int Row = 0; Row < FBitmap->DeviceHeight(); ++Row) {
        uint32_t* Line = FBitmap->ScanLine(Row);
        std::reverse(Line, Line + Width);
    }
}

void TSliderEdit::PaintReadoutText(TCanvas* Canvas, TRect Readout) {
    Canvas->Brush()->SetColor(FColors->NumBackground());
    Canvas->Font()->Assign(Font());
    DrawTextRect(Canvas, ReadoutText(), Readout, kCentredLine);
}

void TSliderEdit::PaintDisplay(TCanvas* Canvas, TRect Rect) {
    const TRect& D = Rect;

    // Readout: the value on NumBackground in a sunken frame.
    const TRect Readout = ReadoutZone(D);
    Canvas->Brush()->SetColor(FColors->NumBackground());
    Canvas->FillRect(Readout);
    if (!FMirrored)
        PaintReadoutText(Canvas, Readout);
    DrawBevel(Canvas, Readout, false, false);

    // Spin buttons side by side at the bottom: up (increase) left, down (decrease) right. They
    // are drawn last, so a short zone shows them over the readout.
    const int64_t ButtonWidth = (Wide(D.Right) - D.Left) / 2;
    const int64_t ButtonTop = Wide(D.Bottom) - FSpinBtnHeight;
    auto SpinButton = [&](const TRect& Button, bool Raised, uint8_t Direction) {
        Canvas->Brush()->SetColor(clBtnFace);
        Canvas->FillRect(Button);
        DrawBevel(Canvas, Button, Raised, true);
        DrawArrow(Canvas, Button.Left, Button.Top, ClampToInt(Wide(Button.Right) - Button.Left),
                  ClampToInt(Wide(Button.Bottom) - Button.Top), clBtnText, Direction);
    };
    SpinButton(SatRect(D.Left, ButtonTop, D.Left + ButtonWidth, D.Bottom), FPressed != ppIncrease,
               kArrowUp);
    SpinButton(SatRect(D.Right - ButtonWidth, ButtonTop, D.Right, D.Bottom), FPressed != ppDecrease,
               kArrowDown);
}

void TSliderEdit::PaintZeroButton(TCanvas* Canvas, TRect Rect) {
    TRect Button = PaintedZeroButton(Rect);

    // Button face and bevel.
    Canvas->Brush()->SetColor(clBtnFace);
    Canvas->FillRect(Button);
    DrawBevel(Canvas, Button, FPressed != ppReset, true);

    if (!FMirrored)
        PaintZeroCaption(Canvas, Button);
}

// Caption "0" on a transparent background; the brush goes back to solid for the fills.
void TSliderEdit::PaintZeroCaption(TCanvas* Canvas, TRect Button) {
    TFont* F = Canvas->Font();
    F->SetName("Small Fonts");
    F->SetSize(6);
    F->SetStyle({});
    F->SetColor(clBtnText);
    Canvas->Brush()->SetStyle(bsClear);
    DrawText(Canvas->Handle(), "0", 1, &Button, kCentredLine);
    Canvas->Brush()->SetStyle(bsSolid);
}

// Long ticks at both ends and at zero, short ones at tenths of the groove. The zero tick asks
// only whether a bound is zero, so a range such as 10..100 puts it before the groove's start.
// The short ticks' step is held in single precision and each multiple rounded half to even (the
// default rounding mode; |Pos| stays below 2^34, well inside the 64-bit range).
TTickLayout TSliderEdit::LayoutTicks(TRulerDirection Direction, TTickStyle Style, const TRect& Zone,
                                     const TRect& Groove, const TTrack& Track) {
    TTickLayout Ticks;
    if (Style == tsNone)
        return Ticks;
    const bool Horizontal = Direction == rdHorizontal;
    const int64_t Half =
        Horizontal ? (Wide(Zone.Bottom) - Zone.Top) / 2 : (Wide(Zone.Right) - Zone.Left) / 2;
    Ticks.Middle = (Horizontal ? Zone.Top : Zone.Left) + Half;
    Ticks.LongLength = Half - 8;

    // Horizontally the minimum end comes first, vertically the maximum end at the top.
    const int64_t Start = Horizontal ? Groove.Left : Groove.Top;
    const int64_t End = Horizontal ? Groove.Right : Groove.Bottom;
    const int64_t ZeroPos = ValueToPos(0, Track);
    Ticks.Long[Ticks.LongCount++] = Start + 1;
    if (Track.MinValue != 0 && Track.MaxValue != 0)
        Ticks.Long[Ticks.LongCount++] = Horizontal ? Start + 1 + ZeroPos : End - 1 - ZeroPos;
    Ticks.Long[Ticks.LongCount++] = End - 1;

    if (Style == tsAll) {
        const auto Step = static_cast<float>(static_cast<long double>(End - Start) / 10.0L);
        for (int I = 1; I <= 9; ++I)
            Ticks.Short[Ticks.ShortCount++] =
                Start + static_cast<int64_t>(std::rintl(static_cast<long double>(I) * Step));
    }
    return Ticks;
}

// The strokes keep 3 pixels clear of the groove: they end 4 before the middle row or column
// and start 5 after it.
void TSliderEdit::DrawTick(TCanvas* Canvas, int64_t Along, int64_t Middle, int64_t Length) const {
    const int A = ClampToInt(Along);
    if (FRulerDirection == rdHorizontal) {
        DrawLine(Canvas, A, ClampToInt(Middle - 4 - Length), A, ClampToInt(Middle - 4));
        DrawLine(Canvas, A, ClampToInt(Middle + 5), A, ClampToInt(Middle + 5 + Length));
    } else {
        DrawLine(Canvas, ClampToInt(Middle - 4 - Length), A, ClampToInt(Middle - 4), A);
        DrawLine(Canvas, ClampToInt(Middle + 5), A, ClampToInt(Middle + 5 + Length), A);
    }
}

void TSliderEdit::PaintRuler(TCanvas* Canvas, TRect Rect, bool ShowFocusDots) {
    const TRect& Z = Rect;
    const TRect Groove = PaintedGroove(Z);
    const TTickLayout Ticks = LayoutTicks(FRulerDirection, FTickStyle, Z, Groove, Track());
    const TRect Thumb = PaintedThumb(Z);

    // Zone, sunken
    Canvas->Brush()->SetColor(FColors->Ruler());
    Canvas->FillRect(Z);
    DrawBevel(Canvas, Z, false, false);

    // Groove, sunken
    DrawBevel(Canvas, Groove, false, false);

    // Groove's middle line: a black rectangle one pixel across, filled with the ruler colour
    Canvas->Pen()->SetColor(clBlack);
    Canvas->Rectangle(Inset(Groove, 1));

    // Long ticks, two pixels wide
    Canvas->Pen()->SetColor(FColors->TickMarks());
    Canvas->Pen()->SetWidth(2);
    for (int I = 0; I < Ticks.LongCount; ++I)
        DrawTick(Canvas, Ticks.Long[I], Ticks.Middle, Ticks.LongLength);

    // Short ticks, one pixel wide and 3 long
    Canvas->Pen()->SetWidth(1);
    for (int I = 0; I < Ticks.ShortCount; ++I)
        DrawTick(Canvas, Ticks.Short[I], Ticks.Middle, 3);

    // Focus frame, under the thumb
    if (FFocusRect && Focused() && ShowFocusDots)
        DrawFocusDots(Canvas);

    // Thumb outline, black, filled with SliderTop
    Canvas->Brush()->SetColor(FColors->SliderTop());
    Canvas->Pen()->SetColor(clBlack);
    Canvas->Rectangle(Thumb);

    // Thumb bevel, raised, two rings in the shades derived from SliderBorder
    TRect Ring = Thumb;
    for (int I = 0; I < 2; ++I) {
        InflateRect(Ring, -1, -1);
        DrawBevelColors(Canvas, Ring, true, false, FColors->FHighlight, FColors->FShadow);
    }

    // Mark line across the thumb's middle; the pen stays two pixels wide until the next paint
    Canvas->Pen()->SetWidth(2);
    Canvas->Pen()->SetColor(FColors->SliderMark());
    if (FRulerDirection == rdHorizontal) {
        const int M = ClampToInt(Wide(Thumb.Left) + FSliderWidth / 2);
        DrawLine(Canvas, M, ClampToInt(Wide(Thumb.Top) + 3), M, ClampToInt(Wide(Thumb.Bottom) - 3));
    } else {
        const int M = ClampToInt(Wide(Thumb.Top) + FSliderWidth / 2);
        DrawLine(Canvas, ClampToInt(Wide(Thumb.Left) + 3), M, ClampToInt(Wide(Thumb.Right) - 3), M);
    }
}

// Dots on odd canvas coordinates along the four edges; the corner pixels stay clear.
void TSliderEdit::DrawFocusDots(TCanvas* Canvas) {
    const TRect F = FocusFrameRect();
    Canvas->Brush()->SetColor(clBlack);
    Canvas->Pen()->SetColor(clBlack);
    const int W = ClampToInt(Wide(F.Right) - F.Left - 2);
    const int H = ClampToInt(Wide(F.Bottom) - F.Top - 2);
    const int Left1 = ClampToInt(Wide(F.Left) + 1);
    const int Top1 = ClampToInt(Wide(F.Top) + 1);
    DrawDottedLine(Canvas, Left1, F.Top, W, true);
    DrawDottedLine(Canvas, ClampToInt(Wide(F.Right) - 1), Top1, H, false);
    DrawDottedLine(Canvas, Left1, ClampToInt(Wide(F.Bottom) - 1), W, true);
    DrawDottedLine(Canvas, F.Left, Top1, H, false);
}
