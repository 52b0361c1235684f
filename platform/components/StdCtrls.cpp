// SPDX-License-Identifier: MIT
#include "platform/components/StdCtrls.h"

#include "platform/components/FormReader.h"
#include "platform/host/private/HostWindows.h"

// ---------------------------------------------------------------------------------------------
// TLabel

TLabel::TLabel(TComponent* AOwner) : TWinControl(AOwner) {
    // Sets a starting size only; while AutoSize is on, the first fit in AdjustBounds replaces the
    // 65 by 17.
    SetBounds(0, 0, 65, 17);
}

void TLabel::SetCaption(const String& Value) {
    if (FCaption == Value)
        return;
    FCaption = Value;
    // With no native window yet, storing the text is enough, because CreateParams hands FCaption
    // over when the window is made.
    if (Host() != nullptr)
        HostSetText(Host(), FCaption);
    AdjustBounds();
}

void TLabel::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.Kind = wkLabel;
    Params.Caption = FCaption;
}

void TLabel::SetAutoSize(bool Value) {
    if (FAutoSize == Value)
        return;
    FAutoSize = Value;
    // Turning AutoSize on refits at once; turning it off keeps the current size, since
    // AdjustBounds then returns early.
    AdjustBounds();
}

void TLabel::Loaded() {
    // The inherited call has to come first: TComponent::Loaded clears csLoading, and AdjustBounds
    // does nothing while that flag is set.
    TWinControl::Loaded();
    AdjustBounds();
}

void TLabel::CMFontChanged(TMessage& Message) {
    TWinControl::CMFontChanged(Message);
    // The same caption measures differently in another font, so the old extent no longer holds.
    AdjustBounds();
}

void TLabel::AdjustBounds() {
    // While properties are still arriving, the caption may be set before the font, and a fit made
    // then would use the wrong measurements. Loaded makes the fit that was skipped here.
    if (!FAutoSize || ComponentState().Contains(csLoading) || ComponentState().Contains(csReading))
        return;
    // The top left corner stays put and the label grows right and down: at (10, 20), a text
    // measuring 40 by 13 gives the bounds 10, 20, 40, 13.
    const TPoint Extent = HostTextExtent(*Font(), FCaption);
    SetBounds(Left(), Top(), Extent.X, Extent.Y);
}

// ---------------------------------------------------------------------------------------------
// TCheckBox

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner) {
    // The native box clicks itself (by the mouse or by Space), which SetChecked reports; a
    // release over it is no click of its own.
    SetControlStyle({csSetCaption, csDoubleClicks});
    SetBounds(0, 0, 97, 17);
    SetTabStop(true);
}

void TCheckBox::SetCaption(const String& Value) {
    if (FCaption == Value)
        return;
    FCaption = Value;
    // Unlike a label, the box keeps its size when the text changes.
    if (Host() != nullptr)
        HostSetText(Host(), FCaption);
}

void TCheckBox::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.Kind = wkCheckBox;
    Params.Caption = FCaption;
    // A tick set before the window exists reaches the native box this way, as SetChecked then has
    // no host to tell.
    Params.Checked = FChecked;
}

void TCheckBox::Dispatch(TMessage& Message) {
    if (Message.Msg == HM_CHECKED) {
        // The user's tick takes the same path as an assignment from the program, so both store the
        // state and fire Click. Any nonzero WParam means ticked.
        SetChecked(Message.WParam != 0);
        Message.Result = 0;
        return;
    }
    TWinControl::Dispatch(Message);
}

void TCheckBox::SetChecked(bool Value) {
    if (FChecked == Value)
        return;
    // The state is stored before the host and Click are called, so a click handler reads the new
    // value, and a report of that same value from the native box would stop at the test above.
    FChecked = Value;
    if (Host() != nullptr)
        HostSetChecked(Host(), FChecked);
    Click();
}

// ---------------------------------------------------------------------------------------------
// Streaming

// The properties of TLabel and TCheckBox, each in the order a description stores them.
void RegisterStdCtrls() {
    // The initialiser of a function-local static runs on the first call, and C++ makes concurrent
    // callers wait until it has finished.
    static const bool Registered = [] {
        // AutoSize and Caption are bound to the public setters, so these must work before a native
        // window exists and while the label is loading.
        RegisterClass<TLabel>("TLabel")
            .TagAndBounds()
            .CursorProperty()
            .HintProperty()
            .HelpProperty()
            .AlignProperty()
            .AnchorsProperty()
            .Boolean("AutoSize", &TLabel::SetAutoSize)
            .Text("Caption", &TLabel::SetCaption)
            .ColorProperty()
            .ConstraintsProperty()
            .DragCursorProperty()
            .DragKindProperty()
            .DragModeProperty()
            .EnabledProperty()
            .FontProperty()
            .ParentFontProperty()
            .ParentShowHintProperty()
            .PopupMenuProperty()
            .ShowHintProperty()
            .VisibleProperty()
            .OnClickProperty()
            .OnContextPopupProperty()
            .OnDblClickProperty()
            .OnDragDropProperty()
            .OnDragOverProperty()
            .OnEndDragProperty()
            .MouseEvents()
            .OnStartDragProperty();
        // Align, AutoSize and OnDblClick are left out here, while the 3D look, tab order, focus
        // and key events are added.
        RegisterClass<TCheckBox>("TCheckBox")
            .TagAndBounds()
            .CursorProperty()
            .HintProperty()
            .HelpProperty()
            .AnchorsProperty()
            .Text("Caption", &TCheckBox::SetCaption)
            .Boolean("Checked", &TCheckBox::SetChecked)
            .ColorProperty()
            .ConstraintsProperty()
            .Ctl3DProperty()
            .DragCursorProperty()
            .DragKindProperty()
            .DragModeProperty()
            .EnabledProperty()
            .FontProperty()
            .ParentCtl3DProperty()
            .ParentFontProperty()
            .ParentShowHintProperty()
            .PopupMenuProperty()
            .ShowHintProperty()
            .TabOrderProperty()
            .TabStopProperty()
            .VisibleProperty()
            .OnClickProperty()
            .OnContextPopupProperty()
            .OnDragDropProperty()
            .OnDragOverProperty()
            .OnEndDragProperty()
            .FocusEvents()
            .KeyEvents()
            .MouseEvents()
            .OnStartDragProperty();
        return true;
    }();
    (void)Registered;
}
