// SPDX-License-Identifier: MIT
#include "controls/KTValEdt.h"

// TSliderEdit and its colour set: the colours, construction, properties, the value model and the
// track geometry, keyboard, mouse and focus. The painting is in KTValEdtPaint.cpp, the
// registration for the form reader in KTValEdtStream.cpp.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "graphics/mqColors.h"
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
    UserRequest(urAccessible, false, Value);
}

void TSliderEdit::AccessibleReset() {
    UserRequest(urZero, false, 0);
}

String TSliderEdit::ReadoutText() const {
    return IntToStr(FValue);
}

void TSliderEdit::ReadoutChanged() {
    Invalidate();
}

namespace {

// FNV-1a over bytes: the kept backdrops tell a host's ticks and caption by it.
uint64_t Digest(const void* Bytes, size_t Size, uint64_t Hash = 14695981039346656037ull) {
    const auto* B = static_cast<const unsigned char*>(Bytes);
    for (size_t I = 0; I < Size; ++I)
        Hash = (Hash ^ B[I]) * 1099511628211ull;
    return Hash;
}

} // namespace

void TSliderEdit::SetRulerTicks(std::optional<TRulerTicks> Ticks) {
    if (FRulerTicks == Ticks)
        return;
    FRulerTicks = std::move(Ticks);
    FRulerTicksDigest = 0;
    if (FRulerTicks) {
        const TRulerTicks& T = *FRulerTicks;
        uint64_t Hash = Digest(T.Long.data(), T.Long.size() * sizeof(double));
        Hash = Digest(T.Short.data(), T.Short.size() * sizeof(double), Hash);
        const size_t Counts[] = {T.Long.size(), T.Short.size(), T.ClassicShort ? 1u : 0u};
        FRulerTicksDigest = Digest(Counts, sizeof Counts, Hash) | 1;
    }
    Invalidate();
}

void TSliderEdit::SetReadoutAlignment(UINT Format) {
    StoreAndRepaint(FReadoutAlignment, Format & (DT_LEFT | DT_CENTER | DT_RIGHT));
}

void TSliderEdit::SetResetCaption(const String& Caption) {
    if (FResetCaption == Caption)
        return;
    FResetCaption = Caption;
    FResetCaptionDigest = Caption == "0" ? 0 : Digest(Caption.data(), Caption.size()) | 1;
    Invalidate();
}

void TSliderEdit::UserRequest(TUserRequest Request, bool /*Decrease*/, int Value) {
    if (Request != urRelease && Request != urDragPastEnd)
        SetValue(Value);
}

TColor TSliderEdit::RoleColor(TColorRole Role) const {
    const TColors& C = *FColors;
    switch (Role) {
    case crBackground:
        return C.Background();
    case crDisplayBackground:
        return C.NumBackground();
    case crDisplayFrame:
        return C.NumFrame();
    case crDisplayText:
        return Font()->Color();
    case crRuler:
        return C.Ruler();
    case crSliderBorder:
        return C.SliderBorder();
    case crSliderTop:
        return C.SliderTop();
    case crSliderMark:
        return C.SliderMark();
    default:
        return C.TickMarks();
    }
}

void TSliderEdit::SetRoleColor(TColorRole Role, TColor Value) {
    TColors& C = *FColors;
    switch (Role) {
    case crBackground:
        return C.SetBackground(Value);
    case crDisplayBackground:
        return C.SetNumBackground(Value);
    case crDisplayFrame:
        return C.SetNumFrame(Value);
    case crDisplayText:
        return Font()->SetColor(Value);
    case crRuler:
        return C.SetRuler(Value);
    case crSliderBorder:
        return C.SetSliderBorder(Value);
    case crSliderTop:
        return C.SetSliderTop(Value);
    case crSliderMark:
        return C.SetSliderMark(Value);
    default:
        return C.SetTickMarks(Value);
    }
}

void TSliderEdit::SetInvertedRuler(bool Value) {
    StoreAndRepaint(FInvertedRuler, Value);
}

void TSliderEdit::SetMirrored(bool Value) {
    StoreAndRepaint(FMirrored, Value);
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
    int Pos = 0;
    if (Track.MaxValue != Track.MinValue) {
        const long double Q =
            static_cast<long double>(Track.Length) /
            static_cast<long double>(static_cast<int64_t>(Track.MaxValue) - Track.MinValue);
        Pos = RoundToInt(Q * static_cast<long double>(static_cast<int64_t>(V) - Track.MinValue));
    }
    return Track.Inverted ? ClampToInt(int64_t{Track.Length} - Pos) : Pos;
}

// The inverse of ValueToPos with the same order: Pos / Length first, then times the range.
// Positions beyond either end are no value, not the nearest end. A track of length 0 has a
// single position where every value would sit, so it tells nothing either.
std::optional<int> TSliderEdit::PosToValue(int64_t Pos, const TTrack& Track) {
    if (Track.Inverted)
        Pos = Track.Length - Pos;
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

// The window keeps what shows, so the off-screen picture goes too, unless the user is working
// with the control (it has the focus, or a button is held on it): its next paints then put back
// only what changed, and of a window full of controls one keeps a picture.
void TSliderEdit::CMPictureShown(TMessage& Message) {
    if (!Focused() && !FMouseHeld)
        FBitmap->ReleasePixels();
    TCustomControl::CMPictureShown(Message);
}

// The bitmap follows the control's size, cut to what a screen can show (a control sized far
// beyond the desktop paints only the part that can be seen), and the window's scale; WM_SIZE
// comes again when the scale changes.
void TSliderEdit::WMSize(TMessage& Message) {
    TCustomControl::WMSize(Message);
    const TPoint Size = ImageSize();
    FBitmap->SetSize(Size.X, Size.Y);
    FBitmap->SetScale(ScaleFactor());
    Message.Result = 0;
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
    UserRequest(StepRequest(Shift), Decrease, Stepped(Decrease, Step));
}

int TSliderEdit::StepFor(TShiftState Shift) const {
    if (Shift.Contains(ssShift))
        return FMediumChange;
    if (Shift.Contains(ssCtrl))
        return FLargeChange;
    return FSmallChange;
}

TUserRequest TSliderEdit::StepRequest(TShiftState Shift) const {
    if (Shift.Contains(ssShift))
        return urMediumStep;
    if (Shift.Contains(ssCtrl))
        return urLargeStep;
    return urSmallStep;
}

int TSliderEdit::Stepped(bool Decrease, int Step) const {
    return ClampToInt(Decrease ? int64_t{FValue} - Step : int64_t{FValue} + Step);
}

// Each notch steps as an arrow key does, away from the user increasing, but leaves the focus
// and the pressed look alone. While a mouse button is held on the control the wheel does
// nothing (and goes nowhere else). An event handler that takes the notch has the last word.
bool TSliderEdit::WheelStep(bool Decrease, TShiftState Shift) {
    if (!FMouseHeld) {
        Decrease = Decrease != FInvertedKeys;
        UserRequest(StepRequest(Shift), Decrease, Stepped(Decrease, StepFor(Shift)));
    }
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
    case VK_RIGHT:
        KeyStep((Key == VK_LEFT) != FMirrored, Shift);
        break;
    case VK_DOWN:
        KeyStep(true, Shift);
        break;
    case VK_UP:
        KeyStep(false, Shift);
        break;
    case VK_PRIOR:
        Shift << ssShift;
        KeyStep(false, Shift);
        break;
    case VK_NEXT:
        Shift << ssShift;
        KeyStep(true, Shift);
        break;
    case VK_HOME:
        UserRequest(urMinimum, true, FMinValue);
        break;
    case VK_END:
        UserRequest(urMaximum, false, FMaxValue);
        break;
    case VK_0:
        UserRequest(urZero, false, 0);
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
// The hit zones are those of the unmirrored layout: a pointer is tested at its LayoutX.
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
    const int LX = LayoutX(X);
    const TRect Spin = SpinHitZone();
    if (StrictlyInside(Spin, LX, Y)) {
        const int Split = WrapAdd(Spin.Left, WrapSub(Spin.Right, Spin.Left) / 2);
        StepValue(LX > Split, Shift);
    }
    if (StrictlyInside(ResetHitZone(), LX, Y)) {
        FPressed = ppReset;
        UserRequest(urZero, false, 0);
    }
    if (Shift.Contains(ssLeft))
        MouseMove(Shift, X, Y);
}

// With the left button held the thumb follows the pointer; a position that tells no value (off
// the track) leaves Value where it is, and tells a host the end it went past.
void TSliderEdit::MouseMove(TShiftState Shift, int X, int Y) {
    if (Shift.Contains(ssLeft)) {
        const int64_t Pos = DragPos(LayoutX(X), Y);
        const TTrack T = Track();
        if (const std::optional<int> Dragged = PosToValue(Pos, T))
            UserRequest(urDrag, false, *Dragged);
        else if (T.Length > 0)
            if (const std::optional<int> End = PosToValue(std::clamp<int64_t>(Pos, 0, T.Length), T))
                UserRequest(urDragPastEnd, false, *End);
    }
    TCustomControl::MouseMove(Shift, X, Y);
}

bool TSliderEdit::InResetZone(int X, int Y) const {
    return StrictlyInside(ResetHitZone(), LayoutX(X), Y);
}

void TSliderEdit::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    FMouseHeld = false;
    FPressed = ppNone;
    Invalidate();
    UserRequest(urRelease, false, FValue);
}

void TSliderEdit::WMSetFocus(TMessage& Message) {
    TCustomControl::WMSetFocus(Message);
    Invalidate();
}

void TSliderEdit::WMKillFocus(TMessage& Message) {
    TCustomControl::WMKillFocus(Message);
    Invalidate();
}
