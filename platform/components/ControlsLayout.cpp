// SPDX-License-Identifier: MIT
// Controls: size limits, and where the anchors keep to. Every size change asks OnCanResize and
// the limits first; a parent has its aligned and anchored children placed (ControlsAlign.cpp)
// whenever its client area changes.

#include "platform/components/Controls.h"

#include "platform/components/private/Controls.h"

namespace {

// The rectangle of a control's bounds, its far sides saturated: unchecked sizes may reach past
// the 32-bit range.
TRect SaturatedBounds(int Left, int Top, int Width, int Height) {
    return TRect{Left, Top, ClampToInt(int64_t{Left} + Width), ClampToInt(int64_t{Top} + Height)};
}

} // namespace

// The parent's placing of its children, from the first alignment or anchors given on.
void (TWinControl::*GPlaceChildren)(TRect& Rect) = nullptr;

// ---------------------------------------------------------------------------------------------
// TSizeConstraints

void TSizeConstraints::Assign(TPersistent* Source) {
    auto* Src = dynamic_cast<TSizeConstraints*>(Source);
    if (Src == nullptr)
        return TPersistent::Assign(Source);
    FMaxHeight = Src->FMaxHeight;
    FMaxWidth = Src->FMaxWidth;
    FMinHeight = Src->FMinHeight;
    FMinWidth = Src->FMinWidth;
    Change();
}

void TSizeConstraints::SetMaxHeight(int Value) {
    if (Value == FMaxHeight)
        return;
    FMaxHeight = Value;
    if (Value > 0 && Value < FMinHeight)
        FMinHeight = Value;
    Change();
}

void TSizeConstraints::SetMaxWidth(int Value) {
    if (Value == FMaxWidth)
        return;
    FMaxWidth = Value;
    if (Value > 0 && Value < FMinWidth)
        FMinWidth = Value;
    Change();
}

void TSizeConstraints::SetMinHeight(int Value) {
    if (Value == FMinHeight)
        return;
    FMinHeight = Value;
    if (FMaxHeight > 0 && Value > FMaxHeight)
        FMaxHeight = Value;
    Change();
}

void TSizeConstraints::SetMinWidth(int Value) {
    if (Value == FMinWidth)
        return;
    FMinWidth = Value;
    if (FMaxWidth > 0 && Value > FMaxWidth)
        FMaxWidth = Value;
    Change();
}

void TSizeConstraints::Change() {
    if (OnChange)
        OnChange(this);
}

// ---------------------------------------------------------------------------------------------
// TControl: bounds and their limits

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    if ((AWidth != FWidth || AHeight != FHeight) && !CheckNewSize(AWidth, AHeight))
        return;
    UpdateBounds(ALeft, ATop, AWidth, AHeight);
}

bool TControl::CheckNewSize(int& NewWidth, int& NewHeight) {
    int W = NewWidth;
    int H = NewHeight;
    if (!CanResize(W, H))
        return false;
    int MinWidth = FConstraints->MinWidth();
    int MinHeight = FConstraints->MinHeight();
    int MaxWidth = FConstraints->MaxWidth();
    int MaxHeight = FConstraints->MaxHeight();
    ConstrainedResize(MinWidth, MinHeight, MaxWidth, MaxHeight);
    // The maximum wins over a minimum above it.
    if (MaxWidth > 0 && W > MaxWidth)
        W = MaxWidth;
    else if (MinWidth > 0 && W < MinWidth)
        W = MinWidth;
    if (MaxHeight > 0 && H > MaxHeight)
        H = MaxHeight;
    else if (MinHeight > 0 && H < MinHeight)
        H = MinHeight;
    NewWidth = W;
    NewHeight = H;
    return true;
}

void TControl::UpdateBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
        return;
    const bool SizeChanged = AWidth != FWidth || AHeight != FHeight;
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    BoundsChanged(SizeChanged);
    if (!FAnchorMove) {
        UpdateAnchorRules();
        // An aligned control that changes by itself moves those aligned after it.
        if (FAlign != alNone && FParent != nullptr && !Loading())
            FParent->Realign();
    }
    if (SizeChanged && !Loading())
        Resize();
}

// Limits read from a description bind from the first size change after loading: the stored
// size stays as stored.
void TControl::ConstraintsChanged(TObject* /*Sender*/) {
    if (Loading())
        return;
    int W = FWidth;
    int H = FHeight;
    const TSizeConstraints& C = *FConstraints;
    if (C.MaxWidth() > 0 && W > C.MaxWidth())
        W = C.MaxWidth();
    else if (C.MinWidth() > 0 && W < C.MinWidth())
        W = C.MinWidth();
    if (C.MaxHeight() > 0 && H > C.MaxHeight())
        H = C.MaxHeight();
    else if (C.MinHeight() > 0 && H < C.MinHeight())
        H = C.MinHeight();
    SetBounds(FLeft, FTop, W, H);
}

bool TControl::CanResize(int& NewWidth, int& NewHeight) {
    bool Resize = true;
    if (OnCanResize)
        OnCanResize(this, NewWidth, NewHeight, Resize);
    return Resize;
}

void TControl::ConstrainedResize(int& MinWidth, int& MinHeight, int& MaxWidth, int& MaxHeight) {
    if (OnConstrainedResize)
        OnConstrainedResize(this, MinWidth, MinHeight, MaxWidth, MaxHeight);
}

void TControl::Resize() {
    if (OnResize)
        OnResize(this);
}

// ---------------------------------------------------------------------------------------------
// TControl: what the anchors keep to

void TControl::UpdateAnchorRules() {
    FAnchorRulesValid = FParent != nullptr && !Loading();
    if (!FAnchorRulesValid)
        return;
    FAnchorOrigin = SaturatedBounds(FLeft, FTop, FWidth, FHeight);
    FAnchorParentSize = TPoint{FParent->ClientWidth(), FParent->ClientHeight()};
}

void TControl::Loaded() {
    TComponent::Loaded();
    UpdateAnchorRules();
    if (FAlign != alNone && FParent != nullptr)
        FParent->Realign();
}

// ---------------------------------------------------------------------------------------------
// TWinControl: placing the children

void TWinControl::Realign() {
    if (FAligning || Loading() || ComponentState().Contains(csDestroying))
        return;
    const TFlagScope Aligning(FAligning);
    TRect Rect = ClientRect();
    AlignControls(Rect);
}

void TWinControl::AlignControls(TRect& Rect) {
    if (GPlaceChildren != nullptr)
        (this->*GPlaceChildren)(Rect);
}
