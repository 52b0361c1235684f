/*
 * Implements the label and the check box and registers both with the form reader. A setter stores
 * its value and passes it to the native window if there is one; CreateParams hands the same fields
 * to a window created later, so properties may be set before or after the window exists. A user's
 * click on the check box comes back as a message and goes through the same setter as a change made
 * by the program.
 */
#include "platform/StdCtrls.h"

#include "platform/FormReader.h"
#include "platform/private/HostWindows.h"

// ---------------------------------------------------------------------------------------------
// TLabel

TLabel::TLabel(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 65, 17);
}

void TLabel::SetCaption(const String& Value) {
    if (FCaption == Value)
        return;
    FCaption = Value;
    if (Host() != nullptr)
        HostSetText(Host(), FCaption);
    // Measured from the font and the text, not from the window, so a label without a window gets
    // its size too.
    AdjustBounds();
}

void TLabel::CreateParams(TCreateParams& Params) {
    // The base class fills in its part first, so the kind and caption set here are the ones that
    // stand.
    TWinControl::CreateParams(Params);
    Params.Kind = wkLabel;
    Params.Caption = FCaption;
}

void TLabel::SetAutoSize(bool Value) {
    if (FAutoSize == Value)
        return;
    FAutoSize = Value;
    // Turning the property off keeps the present size, since AdjustBounds then returns at once.
    AdjustBounds();
}

void TLabel::Loaded() {
    TWinControl::Loaded();
    // Makes up for the adjustments skipped while the properties were being read. It follows the
    // base call because AdjustBounds still does nothing while csLoading or csReading is set.
    AdjustBounds();
}

void TLabel::CMFontChanged(TMessage& Message) {
    TWinControl::CMFontChanged(Message);
    // A new font changes the text's extent even when the caption stays the same.
    AdjustBounds();
}

void TLabel::AdjustBounds() {
    // During loading the caption and font arrive one by one, so a size measured then could rest on
    // half of them.
    if (!FAutoSize || ComponentState().Contains(csLoading) || ComponentState().Contains(csReading))
        return;
    const TPoint Extent = HostTextExtent(*Font(), FCaption);
    SetBounds(Left(), Top(), Extent.X, Extent.Y);
}

// ---------------------------------------------------------------------------------------------
// TCheckBox

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 97, 17);
    SetTabStop(true);
}

void TCheckBox::SetCaption(const String& Value) {
    if (FCaption == Value)
        return;
    FCaption = Value;
    if (Host() != nullptr)
        HostSetText(Host(), FCaption);
}

void TCheckBox::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.Kind = wkCheckBox;
    Params.Caption = FCaption;
    Params.Checked = FChecked;
}

void TCheckBox::Dispatch(TMessage& Message) {
    // The window reports its new state here, with a nonzero WParam for checked.
    if (Message.Msg == HM_CHECKED) {
        SetChecked(Message.WParam != 0);
        Message.Result = 0;
        return;
    }
    TWinControl::Dispatch(Message);
}

void TCheckBox::SetChecked(bool Value) {
    if (FChecked == Value)
        return;
    // Stored before the window is told, so a report of the same value coming back stops at the
    // comparison above and Click runs once for the change.
    FChecked = Value;
    if (Host() != nullptr)
        HostSetChecked(Host(), FChecked);
    // Runs for each change of state, whoever made it: the user, the program or the form reader
    // setting Checked.
    Click();
}

// ---------------------------------------------------------------------------------------------
// Streaming

namespace {

// The initialiser runs with the program's static objects, so both classes are registered without a
// call from elsewhere. The constant exists for that effect; its value is not used.
[[maybe_unused]] const bool Registered = [] {
    // Each entry ties a property name to its setter, so values read from a form pass the same
    // checks as values set in code.
    RegisterClass<TLabel>("TLabel")
        .Integer("Tag", &TControl::SetTag)
        .Integer("Left", &TControl::SetLeft)
        .Integer("Top", &TControl::SetTop)
        .Integer("Width", &TControl::SetWidth)
        .Integer("Height", &TControl::SetHeight)
        .Boolean("AutoSize", &TLabel::SetAutoSize)
        .Text("Caption", &TLabel::SetCaption)
        .Color("Color", &TControl::SetColor)
        .Boolean("Enabled", &TControl::SetEnabled)
        .FontProperties()
        .Boolean("ParentFont", &TControl::SetParentFont)
        .Boolean("Visible", &TControl::SetVisible)
        .Event("OnClick", &TControl::OnClick)
        .Event("OnDblClick", &TControl::OnDblClick)
        .Event("OnMouseDown", &TControl::OnMouseDown)
        .Event("OnMouseMove", &TControl::OnMouseMove)
        .Event("OnMouseUp", &TControl::OnMouseUp);
    RegisterClass<TCheckBox>("TCheckBox")
        .Integer("Tag", &TControl::SetTag)
        .Integer("Left", &TControl::SetLeft)
        .Integer("Top", &TControl::SetTop)
        .Integer("Width", &TControl::SetWidth)
        .Integer("Height", &TControl::SetHeight)
        .Text("Caption", &TCheckBox::SetCaption)
        .Boolean("Checked", &TCheckBox::SetChecked)
        .Color("Color", &TControl::SetColor)
        .Boolean("Enabled", &TControl::SetEnabled)
        .FontProperties()
        .Boolean("ParentFont", &TControl::SetParentFont)
        .Integer("TabOrder", &TWinControl::SetTabOrder)
        .Boolean("TabStop", &TWinControl::SetTabStop)
        .Boolean("Visible", &TControl::SetVisible)
        .Event("OnClick", &TControl::OnClick)
        .Event("OnEnter", &TWinControl::OnEnter)
        .Event("OnExit", &TWinControl::OnExit)
        .Event("OnKeyDown", &TWinControl::OnKeyDown)
        .Event("OnKeyUp", &TWinControl::OnKeyUp);
    return true;
}();

} // namespace
