// SPDX-License-Identifier: MIT
// Controls: pointers, hints, fonts and colours, and how they follow the parent (ParentFont,
// ParentShowHint) and reach the native windows.

#include "platform/components/Controls.h"

#include "platform/host/private/HostWindows.h"

namespace {

// Stores a control's cursor, hint, font and colour and carries each change to the native window
// and the children. The setters for cursor, hint and colour skip equal values, then call a hook
// such as HintChanged or send a CM_ message through Perform. TWinControl overrides these to update
// FHost when it exists and to pass hint and font changes to children whose parent flags are set.
// An explicit ShowHint or a direct font change clears the flag, so that control stops following.
struct TCursorName {
    const char* Name;
    TCursor Cursor;
};

constexpr TCursorName kCursorNames[] = {
    {"crDefault", crDefault},     {"crNone", crNone},           {"crArrow", crArrow},
    {"crCross", crCross},         {"crIBeam", crIBeam},         {"crSizeNESW", crSizeNESW},
    {"crSizeNS", crSizeNS},       {"crSizeNWSE", crSizeNWSE},   {"crSizeWE", crSizeWE},
    {"crUpArrow", crUpArrow},     {"crHourGlass", crHourGlass}, {"crDrag", crDrag},
    {"crNoDrop", crNoDrop},       {"crHSplit", crHSplit},       {"crVSplit", crVSplit},
    {"crMultiDrag", crMultiDrag}, {"crSQLWait", crSQLWait},     {"crNo", crNo},
    {"crAppStart", crAppStart},   {"crHelp", crHelp},           {"crHandPoint", crHandPoint},
    {"crSizeAll", crSizeAll},
};

} // namespace

// Returns false and leaves Cursor untouched when no table entry matches.
bool IdentToCursor(const String& Ident, TCursor& Cursor) {
    for (const TCursorName& Entry : kCursorNames)
        if (Ident == Entry.Name) {
            Cursor = Entry.Cursor;
            return true;
        }
    return false;
}

String GetShortHint(const String& Hint) {
    // Without a bar, find gives npos and substr returns the whole text; "Open|Opens a file" gives
    // "Open".
    return Hint.substr(0, Hint.find('|'));
}

String GetLongHint(const String& Hint) {
    const size_t Bar = Hint.find('|');
    // Only the first bar splits, so "a|b|c" gives "b|c".
    return Bar == String::npos ? Hint : Hint.substr(Bar + 1);
}

// ---------------------------------------------------------------------------------------------
// TControl

void TControl::SetCursor(TCursor Value) {
    if (FCursor == Value)
        return;
    FCursor = Value;
    CursorChanged();
}

void TControl::SetHint(const String& Value) {
    if (FHint == Value)
        return;
    FHint = Value;
    HintChanged();
}

void TControl::SetShowHint(bool Value) {
    // Cleared even if the value stays the same, so later changes in the parent no longer reach
    // this control.
    FParentShowHint = false;
    AdoptShowHint(Value);
}

void TControl::SetParentShowHint(bool Value) {
    if (FParentShowHint == Value)
        return;
    FParentShowHint = Value;
    if (Value && FParent != nullptr)
        AdoptShowHint(FParent->ShowHint());
}

// Leaves FParentShowHint alone, which lets a parent pass its value down without ending the link.
void TControl::AdoptShowHint(bool Value) {
    if (FShowHint == Value)
        return;
    FShowHint = Value;
    HintChanged();
}

void TControl::SetParentFont(bool Value) {
    // There is no test for an equal value: CMFontChanged passes true again to copy the parent's
    // new font.
    FParentFont = Value;
    if (Value && FParent != nullptr) {
        // While this is set, a FontChanged raised by Assign does not clear the FParentFont just
        // stored.
        FAdoptingParentFont = true;
        FFont->Assign(FParent->Font());
        FAdoptingParentFont = false;
    }
}

void TControl::SetColor(TColor Value) {
    if (FColor != Value) {
        FColor = Value;
        Perform(CM_COLORCHANGED, 0, 0);
    }
}

void TControl::FontChanged(TObject* /*Sender*/) {
    if (!FAdoptingParentFont)
        FParentFont = false;
    Perform(CM_FONTCHANGED, 0, 0);
}

void TControl::WMSysColorChange(TMessage& Message) {
    Invalidate();
    Message.Result = 0;
}

void TControl::CMFontChanged(TMessage& /*Message*/) {
    Invalidate();
}

void TControl::CMColorChanged(TMessage& /*Message*/) {
    Invalidate();
}

// ---------------------------------------------------------------------------------------------
// TWinControl

void TWinControl::HintChanged() {
    UpdateHostHint();
    // A windowed child whose value changes runs its own HintChanged, so the setting travels down
    // level by level; a child that already has the value stops it.
    for (TControl* Child : FControls)
        if (Child->FParentShowHint)
            Child->AdoptShowHint(ShowHint());
}

void TWinControl::UpdateHostHint() {
    if (FHost != nullptr)
        HostSetToolTip(FHost, ShowHint() ? GetShortHint(Hint()) : String());
}

void TWinControl::CursorChanged() {
    if (FHost != nullptr)
        HostSetCursor(FHost, Cursor());
}

// The native window takes its colours anew, and every child hears of the change.
void TWinControl::WMSysColorChange(TMessage& Message) {
    if (FHost != nullptr) {
        HostSetColor(FHost, Color());
        HostSetFont(FHost, *Font());
    }
    for (TControl* Child : FControls)
        Child->Perform(WM_SYSCOLORCHANGE, 0, 0);
    TControl::WMSysColorChange(Message);
}

void TWinControl::CMColorChanged(TMessage& Message) {
    if (FHost != nullptr)
        HostSetColor(FHost, Color());
    TControl::CMColorChanged(Message);
}

// A font change reaches the children that take their parent's font.
void TWinControl::CMFontChanged(TMessage& Message) {
    TControl::CMFontChanged(Message);
    if (FHost != nullptr)
        HostSetFont(FHost, *Font());
    for (TControl* Child : FControls)
        if (Child->ParentFont())
            Child->SetParentFont(true);
}
