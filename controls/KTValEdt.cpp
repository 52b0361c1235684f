#include "controls/KTValEdt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "graphics/KTUtils.h"
#include "graphics/mqColors.h"
#include "platform/components/FormReader.h"
#include "platform/drawing/Text.h"

// =============================================================================================
// TColors

TColors::TColors(TObject* AOwner) : FOwner(dynamic_cast<TCustomControl*>(AOwner)) {
    UpdateShades(FSliderBorder, FHighlight, FShadow, 5, 4);
}

// Levels count tenths away from the colour: level 5 moves halfway to white, level 4 keeps six
// tenths of the luminance.
void TColors::UpdateShades(TColor Color, TColor& Light, TColor& Dark, int LightLevel,
                           int DarkLevel) {
    const auto LightFactor = static_cast<float>((10 - LightLevel) / 10.0);
    const auto DarkFactor = static_cast<float>((10 - DarkLevel) / 10.0);
    ColorShades(Color, Light, Dark, LightFactor, DarkFactor);
}

void TColors::SetColor(TColor& Field, TColor Value) {
    if (Field == Value)
        return;
    Field = Value;
    if (FOwner != nullptr)
        FOwner->Invalidate();
}

void TColors::SetBackground(TColor Value) {
    SetColor(FBackground, Value);
}
void TColors::SetNumBackground(TColor Value) {
    SetColor(FNumBackground, Value);
}
void TColors::SetNumFrame(TColor Value) {
    SetColor(FNumFrame, Value);
}
void TColors::SetRuler(TColor Value) {
    SetColor(FRuler, Value);
}
void TColors::SetSliderTop(TColor Value) {
    SetColor(FSliderTop, Value);
}
void TColors::SetSliderMark(TColor Value) {
    SetColor(FSliderMark, Value);
}
void TColors::SetTickMarks(TColor Value) {
    SetColor(FTickMarks, Value);
}

// The shades follow SliderBorder at the moment of the write; a system colour is resolved then.
void TColors::SetSliderBorder(TColor Value) {
    if (FSliderBorder == Value)
        return;
    FSliderBorder = Value;
    UpdateShades(Value, FHighlight, FShadow, 5, 4);
    if (FOwner != nullptr)
        FOwner->Invalidate();
}

void TColors::Assign(TPersistent* Source) {
    auto* Src = dynamic_cast<TColors*>(Source);
    if (Src == nullptr)
        return TPersistent::Assign(Source);
    SetBackground(Src->FBackground);
    SetNumBackground(Src->FNumBackground);
    SetNumFrame(Src->FNumFrame);
    SetRuler(Src->FRuler);
    SetSliderBorder(Src->FSliderBorder);
    SetSliderTop(Src->FSliderTop);
    SetSliderMark(Src->FSliderMark);
    SetTickMarks(Src->FTickMarks);
}

// Rounds half to even (the default rounding mode), saturating outside the 32-bit range. The
// rounding here and below is std::rintl's, which the compiler makes inline: llrintl and
// nearbyintl round the same way but are calls into the math library, whose code would then be
// paged in for a handful of roundings.
static int RoundToInt(long double X) {
    if (X >= 2147483647.0L)
        return INT32_MAX;
    if (X <= -2147483648.0L)
        return INT32_MIN;
    return static_cast<int>(std::rintl(X));
}

// =============================================================================================
// TSliderEdit: construction, properties, value model and geometry

TSliderEdit::TSliderEdit(TComponent* AOwner) : TCustomControl(AOwner) {
    FColors = std::make_unique<TColors>(this);
    FBitmap = std::make_unique<TBitmap>();
    // Upright, to match the vertical default layout.
    SetWidth(36);
    SetHeight(140);
    Font()->SetColor(clLime);
    Font()->SetStyle({fsBold});
    UpdateNumHeight();
}

TSliderEdit::~TSliderEdit() {
    FColors.reset();
    FBitmap.reset();
}

// Repairs an empty range once loading is over; an inverted range is left alone.
void TSliderEdit::Loaded() {
    TCustomControl::Loaded();
    if (FMaxValue != FMinValue)
        return;
    if (FMaxValue == 0) {
        SetMaxValue(127);
        SetMinValue(-128);
    } else if (FMinValue < INT32_MAX) {
        SetMaxValue(FMinValue + 1);
    } else {
        // Nothing lies above the top of the range: widen it downwards instead.
        SetMinValue(INT32_MAX - 1);
    }
}

void TSliderEdit::Change() {
    Invalidate();
    AccessibleValueChanged();
    if (OnChange)
        OnChange(this);
}

void TSliderEdit::SetValue(int Value) {
    if (Value == FValue)
        return;
    if (Value < FMinValue)
        Value = FMinValue;
    if (Value > FMaxValue)
        Value = FMaxValue;
    FValue = Value;
    Change();
}

void TSliderEdit::GetAccessibleInfo(TAccessibleInfo& Info) {
    TCustomControl::GetAccessibleInfo(Info);
    Info.Role = arSlider;
    Info.HasValue = true;
    Info.Value = FValue;
    Info.MinValue = FMinValue;
    Info.MaxValue = FMaxValue;
    Info.MinIncrement = FSmallChange;
    // A press takes the focus, tab stop or not.
    Info.Focusable = CanFocus();
}

void TSliderEdit::SetAccessibleValue(int Value) {
    SetValue(Value);
}

void TSliderEdit::SetMaxValue(int Value) {
    if (Value == FMaxValue)
        return;
    FMaxValue = Value;
    if (Value < FValue)
        SetValue(Value);
    else if (FValue < FMinValue && FMinValue <= Value)
        SetValue(FMinValue); // a range that was inverted is whole again: bring the value inside
}

void TSliderEdit::SetMinValue(int Value) {
    if (Value == FMinValue)
        return;
    FMinValue = Value;
    if (Value > FValue)
        SetValue(Value);
}

template <typename V> void TSliderEdit::StoreAndRepaint(V& Field, V Value, bool Repaint) {
    if (Value == Field)
        return;
    Field = Value;
    if (Repaint)
        Invalidate();
}

void TSliderEdit::SetBevelStyle(TBevelCut Value) {
    StoreAndRepaint(FBevelStyle, Value);
}

void TSliderEdit::SetBevelWidth(int Value) {
    StoreAndRepaint(FBevelWidth, Value);
}

void TSliderEdit::SetBorderWidth(int Value) {
    StoreAndRepaint(FBorderWidth, Value);
}

void TSliderEdit::SetColors(TColors* Value) {
    FColors->Assign(Value);
    Invalidate();
}

// The vertical layout has no use for the display width, so it does not repaint for it.
void TSliderEdit::SetDisplayWidth(int Value) {
    StoreAndRepaint(FDisplayWidth, Value, FRulerDirection == rdHorizontal);
}

// The focus frame shows only while the control has the focus.
void TSliderEdit::SetFocusRect(bool Value) {
    StoreAndRepaint(FFocusRect, Value, Focused());
}

// At run time the control turns on its side; while a form is read, the stored Width and Height
// already describe the final shape.
void TSliderEdit::SetRulerDirection(TRulerDirection Value) {
    if (Value == FRulerDirection)
        return;
    FRulerDirection = Value;
    if (!ComponentState().Contains(csReading)) {
        const int OldWidth = Width();
        SetWidth(Height());
        SetHeight(OldWidth);
        Invalidate();
    }
}

void TSliderEdit::SetSliderWidth(int Value) {
    StoreAndRepaint(FSliderWidth, Value);
}

void TSliderEdit::SetSpinBtnHeight(int Value) {
    StoreAndRepaint(FSpinBtnHeight, Value);
}

void TSliderEdit::SetTickStyle(TTickStyle Value) {
    StoreAndRepaint(FTickStyle, Value);
}

// Fonts assigned while a form is loaded are taken at the next change after loading.
void TSliderEdit::UpdateNumHeight() {
    if (ComponentState().Contains(csLoading) || ComponentState().Contains(csReading))
        return;
    FNumFont.Assign(Font());
    FNumHeightMeasured = false;
}

// Measures on the screen's device context, so it works before the control has a window.
int TSliderEdit::NumHeight() const {
    if (!FNumHeightMeasured) {
        HDC DC = GetDC(nullptr);
        TCanvas Measure;
        Measure.SetHandle(DC);
        Measure.Font()->SetName(FNumFont.Name());
        Measure.Font()->SetHeight(FNumFont.Height());
        Measure.Font()->SetStyle(FNumFont.Style());
        FNumHeight = Measure.TextHeight("0") + 2;
        FNumHeightMeasured = true;
        Measure.SetHandle(nullptr);
        ReleaseDC(nullptr, DC);
    }
    return FNumHeight;
}

// The sides move in by BevelWidth + BorderWidth; unchecked widths are summed in 64 bits and the
// sides saturate instead of overflowing.
TRect TSliderEdit::InnerRect() const {
    const TRect C = ClientRect();
    const int64_t Inset = int64_t{FBevelWidth} + FBorderWidth;
    return TRect{ClampToInt(C.Left + Inset), ClampToInt(C.Top + Inset), ClampToInt(C.Right - Inset),
                 ClampToInt(C.Bottom - Inset)};
}

// Property values are unchecked, so the sums are formed in 64 bits and saturated.
int TSliderEdit::TrackLength() const {
    const TRect R = InnerRect();
    int64_t L;
    if (FRulerDirection == rdHorizontal)
        L = static_cast<int64_t>(R.Right) - R.Left - FDisplayWidth - FDisplayWidth / 2 - 4;
    else
        L = static_cast<int64_t>(R.Bottom) - R.Top - NumHeight() - 2 * int64_t{FSpinBtnHeight} - 7;
    return ClampToInt(L - FSliderWidth - 1);
}

int TSliderEdit::ValueToPos(int V) const {
    return ValueToPos(V, Track());
}

// The quotient is formed first, in extended precision, then multiplied and rounded half to even;
// the order decides the rounding of near-ties. Differences are 64-bit, so an inverted range
// divides by its negative width instead of overflowing.
int TSliderEdit::ValueToPos(int V, const TTrack& Track) {
    if (Track.MaxValue == Track.MinValue)
        return 0;
    const long double Q =
        static_cast<long double>(Track.Length) /
        static_cast<long double>(static_cast<int64_t>(Track.MaxValue) - Track.MinValue);
    const long double P = Q * static_cast<long double>(static_cast<int64_t>(V) - Track.MinValue);
    return RoundToInt(P);
}

// The inverse of ValueToPos with the same order: Pos / Length first, then times the range.
// Positions beyond either end are no value, not the nearest end. A track of length 0 has a
// single position where every value would sit, so it tells nothing either.
std::optional<int> TSliderEdit::PosToValue(int64_t Pos, const TTrack& Track) {
    if (Track.Length <= 0 || Pos < 0 || Pos > Track.Length || Track.MaxValue == Track.MinValue)
        return std::nullopt;
    const int64_t Range = int64_t{Track.MaxValue} - Track.MinValue;
    const long double Ratio =
        static_cast<long double>(Pos) / static_cast<long double>(Track.Length);
    const auto Steps = static_cast<int64_t>(std::rintl(Ratio * static_cast<long double>(Range)));
    return ClampToInt(Track.MinValue + Steps);
}

void TSliderEdit::CMFontChanged(TMessage& Message) {
    TCustomControl::CMFontChanged(Message);
    UpdateNumHeight();
}

// Painting covers every pixel, so the background is never erased.
void TSliderEdit::WMEraseBkgnd(TMessage& Message) {
    Message.Result = 1;
}

// Claims the arrow keys, which would otherwise move the focus to the next control.
void TSliderEdit::WMGetDlgCode(TMessage& Message) {
    TCustomControl::WMGetDlgCode(Message);
    Message.Result |= DLGC_WANTARROWS;
}

// The bitmap follows the control's size, cut to what a screen can show (a control sized far
// beyond the desktop paints only the part that can be seen), and the window's scale; WM_SIZE
// comes again when the scale changes.
void TSliderEdit::CMPictureShown(TMessage& Message) {
    FBitmap->ReleasePixels();
    TCustomControl::CMPictureShown(Message);
}

void TSliderEdit::WMSize(TMessage& Message) {
    TCustomControl::WMSize(Message);
    const TPoint Size = ImageSize();
    FBitmap->SetSize(Size.X, Size.Y);
    FBitmap->SetScale(ScaleFactor());
    Message.Result = 0;
}

// =============================================================================================
// TSliderEdit: painting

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
    PaintDisplay(C, PaintedDisplayZone(Inner));
    PaintZeroButton(C, PaintedZeroZone(Inner));
    PaintRuler(C, PaintedRulerZone(Inner), !FMouseHeld);

    Canvas()->Draw(0, 0, FBitmap.get());
}

void TSliderEdit::PaintDisplay(TCanvas* Canvas, TRect Rect) {
    const TRect& D = Rect;

    // Readout: the value on NumBackground in a sunken frame.
    TRect Readout = SatRect(D.Left, D.Top, D.Right, Wide(D.Top) + NumHeight());
    Canvas->Brush()->SetColor(FColors->NumBackground());
    Canvas->FillRect(Readout);
    Canvas->Font()->Assign(Font());
    DrawTextRect(Canvas, AnsiString::FromBytes(IntToStr(FValue)), Readout, kCentredLine);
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

    // Caption "0" on a transparent background; the brush goes back to solid for the fills.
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

// =============================================================================================
// TSliderEdit: keyboard, mouse and focus

namespace {

bool StrictlyInside(const TRect& R, int X, int Y) {
    return R.Left < X && X < R.Right && R.Top < Y && Y < R.Bottom;
}

} // namespace

// Steps are unchecked, so the sum is formed in 64 bits and saturated: the setter always gets a
// value it can clamp, and a step past the end of the int range stops there instead of wrapping
// round to the other end.
void TSliderEdit::StepValue(bool Decrease, TShiftState Shift) {
    const int Step = StepFor(Shift);
    FPressed = Decrease ? ppDecrease : ppIncrease;
    SetValue(Stepped(Decrease, Step));
}

int TSliderEdit::StepFor(TShiftState Shift) const {
    if (Shift.Contains(ssShift))
        return FMediumChange;
    if (Shift.Contains(ssCtrl))
        return FLargeChange;
    return FSmallChange;
}

int TSliderEdit::Stepped(bool Decrease, int Step) const {
    return ClampToInt(Decrease ? int64_t{FValue} - Step : int64_t{FValue} + Step);
}

// Each notch steps as an arrow key does, away from the user increasing, but leaves the focus
// and the pressed look alone. While a mouse button is held on the control the wheel does
// nothing (and goes nowhere else). An event handler that takes the notch has the last word.
bool TSliderEdit::WheelStep(bool Decrease, TShiftState Shift) {
    if (!FMouseHeld)
        SetValue(Stepped(Decrease, StepFor(Shift)));
    return true;
}

bool TSliderEdit::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
    return TCustomControl::DoMouseWheelDown(Shift, MousePos) || WheelStep(true, Shift);
}

bool TSliderEdit::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
    return TCustomControl::DoMouseWheelUp(Shift, MousePos) || WheelStep(false, Shift);
}

// The key code is handed on unchanged; Page Up and Page Down hand on the Shift they imply.
void TSliderEdit::KeyDown(WORD& Key, TShiftState Shift) {
    switch (Key) {
    case VK_LEFT:
    case VK_DOWN:
        StepValue(true, Shift);
        break;
    case VK_RIGHT:
    case VK_UP:
        StepValue(false, Shift);
        break;
    case VK_PRIOR:
        Shift << ssShift;
        StepValue(false, Shift);
        break;
    case VK_NEXT:
        Shift << ssShift;
        StepValue(true, Shift);
        break;
    case VK_HOME:
        SetValue(FMinValue);
        break;
    case VK_END:
        SetValue(FMaxValue);
        break;
    case VK_0:
        SetValue(0);
        break;
    default:
        break;
    }
    TCustomControl::KeyDown(Key, Shift);
}

// Any key released ends the pressed look, a modifier included.
void TSliderEdit::KeyUp(WORD& Key, TShiftState Shift) {
    FPressed = ppNone;
    Invalidate();
    TCustomControl::KeyUp(Key, Shift);
}

// Pixel arithmetic wraps like 32-bit registers, since the sizes are unchecked property values.
TRect TSliderEdit::SpinHitZone() const {
    const TRect R = InnerRect();
    if (FRulerDirection == rdHorizontal) {
        const int Left = WrapSub(R.Right, FDisplayWidth);
        const int Top = WrapSub(R.Bottom, FSpinBtnHeight);
        return TRect{Left, Top, WrapAdd(Left, FDisplayWidth), WrapAdd(Top, FSpinBtnHeight)};
    }
    const int Top = WrapAdd(WrapAdd(R.Top, NumHeight()), 2);
    return TRect{R.Left, Top, R.Right, WrapAdd(Top, FSpinBtnHeight)};
}

// Vertically only the left half of the strip under the ruler resets.
TRect TSliderEdit::ResetHitZone() const {
    const TRect R = InnerRect();
    if (FRulerDirection == rdHorizontal)
        return TRect{R.Left, R.Top, WrapAdd(R.Left, FDisplayWidth / 2), WrapAdd(R.Top, 12)};
    const int HalfRight = WrapAdd(R.Left, WrapSub(R.Right, R.Left) / 2);
    return TRect{R.Left, WrapSub(R.Bottom, 12), HalfRight < R.Right ? HalfRight : R.Right,
                 R.Bottom};
}

// The fixed 6 and 7 put the pointer on the middle of the painted thumb with the default bevel and
// border; the inner rectangle does not enter.
int64_t TSliderEdit::DragPos(int X, int Y) const {
    if (FRulerDirection == rdHorizontal)
        return int64_t{X} - FDisplayWidth / 2 - FSliderWidth / 2 - 6;
    return int64_t{Height()} - Y - FSpinBtnHeight - FSliderWidth / 2 - 7;
}

// The base fires OnMouseDown first, so its handler sees the state before the press. The zones
// do not look at the button; only the left one drags.
void TSliderEdit::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    FMouseHeld = true;
    SetFocus();
    const TRect Spin = SpinHitZone();
    if (StrictlyInside(Spin, X, Y)) {
        const int Split = WrapAdd(Spin.Left, WrapSub(Spin.Right, Spin.Left) / 2);
        StepValue(X > Split, Shift);
    }
    if (StrictlyInside(ResetHitZone(), X, Y)) {
        FPressed = ppReset;
        SetValue(0);
    }
    if (Shift.Contains(ssLeft))
        MouseMove(Shift, X, Y);
}

// With the left button held the thumb follows the pointer; a position that tells no value (off
// the track) leaves Value where it is.
void TSliderEdit::MouseMove(TShiftState Shift, int X, int Y) {
    if (Shift.Contains(ssLeft)) {
        if (const std::optional<int> Dragged = PosToValue(DragPos(X, Y), Track()))
            SetValue(*Dragged);
    }
    TCustomControl::MouseMove(Shift, X, Y);
}

void TSliderEdit::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    FMouseHeld = false;
    FPressed = ppNone;
    Invalidate();
}

void TSliderEdit::WMSetFocus(TMessage& Message) {
    TCustomControl::WMSetFocus(Message);
    Invalidate();
}

void TSliderEdit::WMKillFocus(TMessage& Message) {
    TCustomControl::WMKillFocus(Message);
    Invalidate();
}

// =============================================================================================
// TSliderEdit: streaming

namespace {

// Colors.Background … Colors.TickMarks: the colours go straight to the control's own colour
// set, one by one, instead of through SetColors.
void ColorSetProperties(TClassBuilder<TSliderEdit>& B) {
    B.Color("Colors.Background", [](TSliderEdit& C, TColor V) { C.Colors()->SetBackground(V); })
        .Color("Colors.NumBackground",
               [](TSliderEdit& C, TColor V) { C.Colors()->SetNumBackground(V); })
        .Color("Colors.NumFrame", [](TSliderEdit& C, TColor V) { C.Colors()->SetNumFrame(V); })
        .Color("Colors.Ruler", [](TSliderEdit& C, TColor V) { C.Colors()->SetRuler(V); })
        .Color("Colors.SliderBorder",
               [](TSliderEdit& C, TColor V) { C.Colors()->SetSliderBorder(V); })
        .Color("Colors.SliderTop", [](TSliderEdit& C, TColor V) { C.Colors()->SetSliderTop(V); })
        .Color("Colors.SliderMark", [](TSliderEdit& C, TColor V) { C.Colors()->SetSliderMark(V); })
        .Color("Colors.TickMarks", [](TSliderEdit& C, TColor V) { C.Colors()->SetTickMarks(V); });
}

} // namespace

// The control's properties in the order a form description stores them: every control's head
// (tag, bounds, pointer, hint and help) first, then the platform's shared properties among the
// control's own, mostly in the order of their names, then the events.
void RegisterKTValEdt() {
    static const bool Registered = [] {
        RegisterClass<TSliderEdit>("TSliderEdit")
            .TagAndBounds()
            .CursorProperty()
            .HintProperty()
            .HelpProperty()
            .AlignProperty()
            .AnchorsProperty()
            .Enum<TBevelCut>("BevelStyle",
                             {{"bvNone", bvNone},
                              {"bvLowered", bvLowered},
                              {"bvRaised", bvRaised},
                              {"bvSpace", bvSpace}},
                             &TSliderEdit::SetBevelStyle)
            .Integer("BevelWidth", &TSliderEdit::SetBevelWidth)
            .Integer("BorderWidth", &TSliderEdit::SetBorderWidth)
            .With(ColorSetProperties)
            .ConstraintsProperty()
            .Ctl3DProperty()
            .Integer("DisplayWidth", &TSliderEdit::SetDisplayWidth)
            .DragCursorProperty()
            .DragKindProperty()
            .DragModeProperty()
            .EnabledProperty()
            .Boolean("FocusRect", &TSliderEdit::SetFocusRect)
            .FontProperty()
            .Integer("LargeChange", &TSliderEdit::SetLargeChange)
            .Integer("MaxValue", &TSliderEdit::SetMaxValue)
            .Integer("MediumChange", &TSliderEdit::SetMediumChange)
            .Integer("MinValue", &TSliderEdit::SetMinValue)
            .ParentCtl3DProperty()
            .ParentShowHintProperty()
            .PopupMenuProperty()
            .ShowHintProperty()
            .Integer("SmallChange", &TSliderEdit::SetSmallChange)
            .Enum<TRulerDirection>("RulerDirection",
                                   {{"rdHorizontal", rdHorizontal}, {"rdVertical", rdVertical}},
                                   &TSliderEdit::SetRulerDirection)
            .Integer("SliderWidth", &TSliderEdit::SetSliderWidth)
            .Integer("SpinBtnHeight", &TSliderEdit::SetSpinBtnHeight)
            .TabOrderProperty()
            .TabStopProperty()
            .Enum<TTickStyle>("TickStyle",
                              {{"tsNone", tsNone}, {"tsMinMax", tsMinMax}, {"tsAll", tsAll}},
                              &TSliderEdit::SetTickStyle)
            .Integer("Value", &TSliderEdit::SetValue)
            .VisibleProperty()
            .OnCanResizeProperty()
            .Event("OnChange", &TSliderEdit::OnChange)
            .OnConstrainedResizeProperty()
            .OnContextPopupProperty()
            .OnDblClickProperty()
            .OnDragDropProperty()
            .OnDragOverProperty()
            .OnEndDragProperty()
            .FocusEvents()
            .KeyEvents()
            .MouseEvents()
            .OnResizeProperty()
            .OnStartDragProperty();
        return true;
    }();
    (void)Registered;
}
