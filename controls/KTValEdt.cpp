#include "controls/KTValEdt.h"

#include <cmath>
#include <cstdint>

#include "graphics/KTUtils.h"
#include "graphics/mqColors.h"
#include "platform/FormReader.h"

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

// Rounds half to even, saturating outside the 32-bit range.
static int RoundToInt(long double X) {
    const long double R = std::nearbyintl(X);
    if (R >= 2147483647.0L)
        return INT32_MAX;
    if (R <= -2147483648.0L)
        return INT32_MIN;
    return static_cast<int>(R);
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

void TSliderEdit::SetBevelStyle(TBevelCut Value) {
    if (Value != FBevelStyle) {
        FBevelStyle = Value;
        Invalidate();
    }
}

void TSliderEdit::SetBevelWidth(int Value) {
    if (Value != FBevelWidth) {
        FBevelWidth = Value;
        Invalidate();
    }
}

void TSliderEdit::SetBorderWidth(int Value) {
    if (Value != FBorderWidth) {
        FBorderWidth = Value;
        Invalidate();
    }
}

void TSliderEdit::SetColors(TColors* Value) {
    FColors->Assign(Value);
    Invalidate();
}

// The vertical layout has no use for the display width, so it does not repaint for it.
void TSliderEdit::SetDisplayWidth(int Value) {
    if (Value != FDisplayWidth) {
        FDisplayWidth = Value;
        if (FRulerDirection == rdHorizontal)
            Invalidate();
    }
}

// The focus frame shows only while the control has the focus.
void TSliderEdit::SetFocusRect(bool Value) {
    if (Value != FFocusRect) {
        FFocusRect = Value;
        if (Focused())
            Invalidate();
    }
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
    if (Value != FSliderWidth) {
        FSliderWidth = Value;
        Invalidate();
    }
}

void TSliderEdit::SetSpinBtnHeight(int Value) {
    if (Value != FSpinBtnHeight) {
        FSpinBtnHeight = Value;
        Invalidate();
    }
}

void TSliderEdit::SetTickStyle(TTickStyle Value) {
    if (Value != FTickStyle) {
        FTickStyle = Value;
        Invalidate();
    }
}

// Measures on the screen's device context, so it works before the control has a window. Fonts
// assigned while a form is loaded are measured at the next change after loading.
void TSliderEdit::UpdateNumHeight() {
    if (ComponentState().Contains(csLoading) || ComponentState().Contains(csReading))
        return;
    HDC DC = GetDC(nullptr);
    Canvas()->SetHandle(DC);
    Canvas()->Font()->Assign(Font());
    FNumHeight = Canvas()->TextHeight("0") + 2;
    Canvas()->SetHandle(nullptr);
    ReleaseDC(nullptr, DC);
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
        L = static_cast<int64_t>(R.Bottom) - R.Top - FNumHeight - 2 * int64_t{FSpinBtnHeight} - 7;
    return ClampToInt(L - FSliderWidth - 1);
}

// The quotient is formed first, in extended precision, then multiplied and rounded half to even;
// the order decides the rounding of near-ties.
int TSliderEdit::ValueToPos(int V) const {
    if (FMaxValue == FMinValue)
        return 0;
    const long double Q = static_cast<long double>(TrackLength()) /
                          static_cast<long double>(static_cast<int64_t>(FMaxValue) - FMinValue);
    const long double P = Q * static_cast<long double>(static_cast<int64_t>(V) - FMinValue);
    return RoundToInt(P);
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

void TSliderEdit::WMSize(TMessage& Message) {
    TCustomControl::WMSize(Message);
    FBitmap->SetSize(Width(), Height());
    Message.Result = 0;
}

// =============================================================================================
// TSliderEdit: painting

void TSliderEdit::Paint() {}
void TSliderEdit::PaintDisplay(TCanvas*, TRect) {}
void TSliderEdit::PaintZeroButton(TCanvas*, TRect) {}
void TSliderEdit::PaintRuler(TCanvas*, TRect, bool) {}
void TSliderEdit::DrawFocusDots(TCanvas*) {}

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
    int Step = FSmallChange;
    if (Shift.Contains(ssShift))
        Step = FMediumChange;
    else if (Shift.Contains(ssCtrl))
        Step = FLargeChange;
    FPressed = Decrease ? 1 : 0;
    const int64_t Target = Decrease ? int64_t{FValue} - Step : int64_t{FValue} + Step;
    SetValue(ClampToInt(Target));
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
    FPressed = -1;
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
    const int Top = WrapAdd(WrapAdd(R.Top, FNumHeight), 2);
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
        FPressed = 2;
        SetValue(0);
    }
    if (Shift.Contains(ssLeft))
        MouseMove(Shift, X, Y);
}

// Positions beyond either end of the track are ignored, not clamped. A track of length 0 has a
// single position where every value would sit, so it tells nothing and leaves Value alone.
void TSliderEdit::MouseMove(TShiftState Shift, int X, int Y) {
    if (Shift.Contains(ssLeft)) {
        const int Length = TrackLength();
        const int64_t Pos = DragPos(X, Y);
        if (Length > 0 && Pos >= 0 && Pos <= Length && FMaxValue != FMinValue) {
            // Quotient first, then product, in extended precision; halves go to the even side.
            const int64_t Range = int64_t{FMaxValue} - FMinValue;
            const long double Ratio =
                static_cast<long double>(Pos) / static_cast<long double>(Length);
            const auto Steps =
                static_cast<int64_t>(std::nearbyintl(Ratio * static_cast<long double>(Range)));
            SetValue(ClampToInt(FMinValue + Steps));
        }
    }
    TCustomControl::MouseMove(Shift, X, Y);
}

void TSliderEdit::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    FMouseHeld = false;
    FPressed = -1;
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

// The control's properties in the order a form description stores them. The colours go
// straight to the control's own colour set, one by one.
namespace {

[[maybe_unused]] const bool SliderEditRegistered = [] {
    RegisterClass<TSliderEdit>("TSliderEdit")
        .Integer("Tag", &TControl::SetTag)
        .Integer("Left", &TControl::SetLeft)
        .Integer("Top", &TControl::SetTop)
        .Integer("Width", &TControl::SetWidth)
        .Integer("Height", &TControl::SetHeight)
        .Enum<TBevelCut>("BevelStyle",
                         {{"bvNone", bvNone},
                          {"bvLowered", bvLowered},
                          {"bvRaised", bvRaised},
                          {"bvSpace", bvSpace}},
                         &TSliderEdit::SetBevelStyle)
        .Integer("BevelWidth", &TSliderEdit::SetBevelWidth)
        .Integer("BorderWidth", &TSliderEdit::SetBorderWidth)
        .Color("Colors.Background", [](TSliderEdit& C, TColor V) { C.Colors()->SetBackground(V); })
        .Color("Colors.NumBackground",
               [](TSliderEdit& C, TColor V) { C.Colors()->SetNumBackground(V); })
        .Color("Colors.NumFrame", [](TSliderEdit& C, TColor V) { C.Colors()->SetNumFrame(V); })
        .Color("Colors.Ruler", [](TSliderEdit& C, TColor V) { C.Colors()->SetRuler(V); })
        .Color("Colors.SliderBorder",
               [](TSliderEdit& C, TColor V) { C.Colors()->SetSliderBorder(V); })
        .Color("Colors.SliderTop", [](TSliderEdit& C, TColor V) { C.Colors()->SetSliderTop(V); })
        .Color("Colors.SliderMark", [](TSliderEdit& C, TColor V) { C.Colors()->SetSliderMark(V); })
        .Color("Colors.TickMarks", [](TSliderEdit& C, TColor V) { C.Colors()->SetTickMarks(V); })
        .Integer("DisplayWidth", &TSliderEdit::SetDisplayWidth)
        .Boolean("Enabled", &TControl::SetEnabled)
        .Boolean("FocusRect", &TSliderEdit::SetFocusRect)
        .FontProperties()
        .Integer("LargeChange", &TSliderEdit::SetLargeChange)
        .Integer("MaxValue", &TSliderEdit::SetMaxValue)
        .Integer("MediumChange", &TSliderEdit::SetMediumChange)
        .Integer("MinValue", &TSliderEdit::SetMinValue)
        .Integer("SmallChange", &TSliderEdit::SetSmallChange)
        .Enum<TRulerDirection>("RulerDirection",
                               {{"rdHorizontal", rdHorizontal}, {"rdVertical", rdVertical}},
                               &TSliderEdit::SetRulerDirection)
        .Integer("SliderWidth", &TSliderEdit::SetSliderWidth)
        .Integer("SpinBtnHeight", &TSliderEdit::SetSpinBtnHeight)
        .Integer("TabOrder", &TWinControl::SetTabOrder)
        .Boolean("TabStop", &TWinControl::SetTabStop)
        .Enum<TTickStyle>("TickStyle",
                          {{"tsNone", tsNone}, {"tsMinMax", tsMinMax}, {"tsAll", tsAll}},
                          &TSliderEdit::SetTickStyle)
        .Integer("Value", &TSliderEdit::SetValue)
        .Boolean("Visible", &TControl::SetVisible)
        .Event("OnChange", &TSliderEdit::OnChange)
        .Event("OnDblClick", &TControl::OnDblClick)
        .Event("OnEnter", &TWinControl::OnEnter)
        .Event("OnExit", &TWinControl::OnExit)
        .Event("OnKeyDown", &TWinControl::OnKeyDown)
        .Event("OnKeyUp", &TWinControl::OnKeyUp)
        .Event("OnMouseDown", &TControl::OnMouseDown)
        .Event("OnMouseMove", &TControl::OnMouseMove)
        .Event("OnMouseUp", &TControl::OnMouseUp);
    return true;
}();

} // namespace
