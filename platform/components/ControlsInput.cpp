// SPDX-License-Identifier: MIT
// Controls: mouse, wheel and context messages turned into the overridable notifications
// (MouseDown, MouseMove, MouseUp, Click, DblClick, the wheel's and the context request's), with
// the mouse captured while the left button is held.

#include "platform/components/Controls.h"

namespace {

// The control that holds the mouse, or nullptr.
TControl* GCaptureControl = nullptr;

// The shift-state member of a mouse button.
TShiftStateItem ButtonShift(TMouseButton Button) {
    switch (Button) {
    case mbRight:
        return ssRight;
    case mbMiddle:
        return ssMiddle;
    default:
        return ssLeft;
    }
}

} // namespace

TShiftState KeysToShiftState(WPARAM Keys) {
    TShiftState Shift;
    if (Keys & MK_SHIFT)
        Shift << ssShift;
    if (Keys & MK_CONTROL)
        Shift << ssCtrl;
    if (Keys & MK_LBUTTON)
        Shift << ssLeft;
    if (Keys & MK_RBUTTON)
        Shift << ssRight;
    if (Keys & MK_MBUTTON)
        Shift << ssMiddle;
    if (GetKeyState(VK_MENU) < 0)
        Shift << ssAlt;
    return Shift;
}

// ---------------------------------------------------------------------------------------------
// TControl: notifications

void TControl::Click() {
    if (OnClick)
        OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick)
        OnDblClick(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseDown)
        OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
    if (OnMouseMove)
        OnMouseMove(this, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseUp)
        OnMouseUp(this, Button, Shift, X, Y);
}

// ---------------------------------------------------------------------------------------------
// TControl: mouse messages

bool TControl::MouseCapture() const {
    return GCaptureControl == this;
}

void TControl::SetMouseCapture(bool Value) {
    if (Value)
        GCaptureControl = this;
    else if (GCaptureControl == this)
        GCaptureControl = nullptr;
}

// The held buttons come from WParam, but the button of the message itself is always set right:
// a press carries it and a release does not, whatever the sender put into WParam.
void TControl::DoMouseDown(TMessage& Message, TMouseButton Button, TShiftState Shift) {
    TShiftState State = KeysToShiftState(Message.WParam) + Shift;
    State << ButtonShift(Button);
    MouseDown(Button, State, LParamX(Message.LParam), LParamY(Message.LParam));
}

void TControl::DoMouseUp(TMessage& Message, TMouseButton Button) {
    TShiftState State = KeysToShiftState(Message.WParam);
    State >> ButtonShift(Button);
    MouseUp(Button, State, LParamX(Message.LParam), LParamY(Message.LParam));
}

// The left button captures the mouse while it is held, so moves and the release keep arriving
// even outside the control.
void TControl::WMLButtonDown(TMessage& Message) {
    if (FControlStyle.Contains(csCaptureMouse))
        SetMouseCapture(true);
    if (FControlStyle.Contains(csClickEvents))
        FClicked = true;
    DoMouseDown(Message, mbLeft, {});
}

void TControl::WMLButtonUp(TMessage& Message) {
    if (FControlStyle.Contains(csCaptureMouse))
        SetMouseCapture(false);
    if (FClicked) {
        FClicked = false;
        const int X = LParamX(Message.LParam);
        const int Y = LParamY(Message.LParam);
        const TRect R = ClientRect();
        if (X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom)
            Click();
    }
    DoMouseUp(Message, mbLeft);
}

// The second press of a double click: OnDblClick first, then the press itself with ssDouble.
void TControl::WMLButtonDblClk(TMessage& Message) {
    if (FControlStyle.Contains(csCaptureMouse))
        SetMouseCapture(true);
    if (FControlStyle.Contains(csClickEvents))
        DblClick();
    DoMouseDown(Message, mbLeft, {ssDouble});
}

void TControl::WMRButtonDown(TMessage& Message) {
    DoMouseDown(Message, mbRight, {});
}
// The release ends the click; the context request follows it.
void TControl::WMRButtonUp(TMessage& Message) {
    DoMouseUp(Message, mbRight);
    Perform(WM_CONTEXTMENU, 0, Message.LParam);
}
void TControl::WMRButtonDblClk(TMessage& Message) {
    DoMouseDown(Message, mbRight, {ssDouble});
}
void TControl::WMMButtonDown(TMessage& Message) {
    DoMouseDown(Message, mbMiddle, {});
}
void TControl::WMMButtonUp(TMessage& Message) {
    DoMouseUp(Message, mbMiddle);
}
void TControl::WMMButtonDblClk(TMessage& Message) {
    DoMouseDown(Message, mbMiddle, {ssDouble});
}

void TControl::WMMouseMove(TMessage& Message) {
    MouseMove(KeysToShiftState(Message.WParam), LParamX(Message.LParam), LParamY(Message.LParam));
}

// ---------------------------------------------------------------------------------------------
// TControl: the wheel

void TControl::WMMouseWheel(TMessage& Message) {
    const TShiftState Shift = KeysToShiftState(Message.WParam & 0xFFFF);
    const TPoint Pos{LParamX(Message.LParam), LParamY(Message.LParam)};
    Message.Result = DoMouseWheel(Shift, WheelDeltaOf(Message.WParam), Pos) ? 1 : 0;
}

bool TControl::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
    bool Handled = false;
    if (OnMouseWheel)
        OnMouseWheel(this, Shift, WheelDelta, MousePos, Handled);
    if (Handled)
        return true;
    // A turn back the other way starts counting afresh.
    if ((FWheelAccumulator < 0) != (WheelDelta < 0))
        FWheelAccumulator = 0;
    FWheelAccumulator += WheelDelta;
    while (FWheelAccumulator >= WHEEL_DELTA || FWheelAccumulator <= -WHEEL_DELTA) {
        const bool Up = FWheelAccumulator > 0;
        FWheelAccumulator += Up ? -WHEEL_DELTA : WHEEL_DELTA;
        if (Up ? DoMouseWheelUp(Shift, MousePos) : DoMouseWheelDown(Shift, MousePos))
            Handled = true;
    }
    return Handled;
}

bool TControl::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
    bool Handled = false;
    if (OnMouseWheelDown)
        OnMouseWheelDown(this, Shift, MousePos, Handled);
    return Handled;
}

bool TControl::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
    bool Handled = false;
    if (OnMouseWheelUp)
        OnMouseWheelUp(this, Shift, MousePos, Handled);
    return Handled;
}

// ---------------------------------------------------------------------------------------------
// TControl: context requests

void TControl::DoContextPopup(TPoint MousePos, bool& Handled) {
    if (OnContextPopup)
        OnContextPopup(this, MousePos, Handled);
}

// An unhandled request goes on to the parent in its coordinates; one from the keyboard keeps
// its (-1, -1).
void TControl::WMContextMenu(TMessage& Message) {
    const TPoint Pos{LParamX(Message.LParam), LParamY(Message.LParam)};
    bool Handled = false;
    DoContextPopup(Pos, Handled);
    Message.Result = Handled ? 1 : 0;
    if (Handled || FParent == nullptr)
        return;
    const bool FromKeyboard = Pos.X == -1 && Pos.Y == -1;
    const TPoint ParentPos =
        FromKeyboard ? Pos : TPoint{WrapAdd(Pos.X, FLeft), WrapAdd(Pos.Y, FTop)};
    Message.Result =
        FParent->Perform(WM_CONTEXTMENU, Message.WParam, MakeLParam(ParentPos.X, ParentPos.Y));
}

void TControl::SetPopupMenu(TComponent* Value) {
    if (FPopupMenu == Value)
        return;
    if (FPopupMenu != nullptr)
        RemoveFreeNotification(FPopupMenu);
    FPopupMenu = Value;
    if (FPopupMenu != nullptr)
        FreeNotification(FPopupMenu);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FPopupMenu)
        FPopupMenu = nullptr;
}
