// SPDX-License-Identifier: MIT
// Controls: size limits, alignment and anchors. Every size change asks OnCanResize and the
// limits first; a parent places its aligned and anchored children whenever its client area
// changes.

#include "platform/components/Controls.h"

#include <algorithm>

#include "platform/components/private/Controls.h"

namespace {

// The edges each alignment holds the control to.
TAnchors AnchorsOfAlign(TAlign Align) {
    switch (Align) {
    case alTop:
        return {akLeft, akTop, akRight};
    case alBottom:
        return {akLeft, akRight, akBottom};
    case alLeft:
        return {akLeft, akTop, akBottom};
    case alRight:
        return {akRight, akTop, akBottom};
    case alClient:
        return {akLeft, akTop, akRight, akBottom};
    default:
        return {akLeft, akTop};
    }
}

// A * B / C rounded half away from zero, for C > 0.
int64_t MulDivRound(int64_t A, int64_t B, int64_t C) {
    const int64_t N = A * B;
    return N >= 0 ? (N + C / 2) / C : -((-N + C / 2) / C);
}

// One axis of AnchoredBounds: the control's Start and End along it, and whether the near (left,
// top) and far (right, bottom) edges are anchored. The new sides saturate.
void AnchorAxis(int Start, int End, int OldParent, int NewParent, bool Near, bool Far,
                int& NewStart, int& NewEnd) {
    const int64_t Delta = int64_t{NewParent} - OldParent;
    int64_t S = Start;
    int64_t Size = int64_t{End} - Start;
    if (Near && Far)
        Size += Delta;
    else if (Far)
        S += Delta;
    else if (!Near && OldParent > 0)
        S = MulDivRound(S + Size / 2, NewParent, OldParent) - Size / 2;
    NewStart = ClampToInt(S);
    NewEnd = ClampToInt(S + std::max<int64_t>(Size, 0));
}

// The rectangle of a control's bounds, its far sides saturated: unchecked sizes may reach past
// the 32-bit range.
TRect SaturatedBounds(int Left, int Top, int Width, int Height) {
    return TRect{Left, Top, ClampToInt(int64_t{Left} + Width), ClampToInt(int64_t{Top} + Height)};
}

// A rectangle's width and height, never below 0, whatever its sides.
int WidthOf(const TRect& R) {
    return ClampToInt(std::max<int64_t>(int64_t{R.Right} - R.Left, 0));
}

int HeightOf(const TRect& R) {
    return ClampToInt(std::max<int64_t>(int64_t{R.Bottom} - R.Top, 0));
}

} // namespace

TRect AnchoredBounds(const TRect& Original, TPoint OriginalParentSize, TPoint ParentSize,
                     TAnchors Anchors) {
    TRect R;
    AnchorAxis(Original.Left, Original.Right, OriginalParentSize.X, ParentSize.X,
               Anchors.Contains(akLeft), Anchors.Contains(akRight), R.Left, R.Right);
    AnchorAxis(Original.Top, Original.Bottom, OriginalParentSize.Y, ParentSize.Y,
               Anchors.Contains(akTop), Anchors.Contains(akBottom), R.Top, R.Bottom);
    return R;
}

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
// TControl: alignment and anchors

void TControl::UpdateAnchorRules() {
    FAnchorRulesValid = FParent != nullptr && !Loading();
    if (!FAnchorRulesValid)
        return;
    FAnchorOrigin = SaturatedBounds(FLeft, FTop, FWidth, FHeight);
    FAnchorParentSize = TPoint{FParent->ClientWidth(), FParent->ClientHeight()};
}

void TControl::SetAlign(TAlign Value) {
    if (FAlign == Value)
        return;
    FAlign = Value;
    SetAnchors(AnchorsOfAlign(Value));
    if (FParent != nullptr && !Loading())
        FParent->Realign();
}

void TControl::SetAnchors(TAnchors Value) {
    FAnchors = Value;
    UpdateAnchorRules();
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

// Aligned children go edge by edge (top, bottom, left, right, then the rest), each group in the
// order of its position from that edge, creation order between equals. Children still being
// loaded keep their stored bounds.
void TWinControl::AlignControls(TRect& Rect) {
    const std::vector<TControl*> Children = FControls;
    const auto ByParent = [](TControl& C, int64_t L, int64_t T, int W, int H) {
        const TFlagScope Moving(C.FAnchorMove);
        C.SetBounds(ClampToInt(L), ClampToInt(T), std::max(W, 0), std::max(H, 0));
    };
    for (TAlign Kind : {alTop, alBottom, alLeft, alRight, alClient}) {
        std::vector<TControl*> Aligned;
        for (TControl* C : Children)
            if (C->FAlign == Kind && C->Visible() && !C->Loading())
                Aligned.push_back(C);
        std::stable_sort(Aligned.begin(), Aligned.end(), [Kind](TControl* A, TControl* B) {
            switch (Kind) {
            case alTop:
                return A->Top() < B->Top();
            case alBottom:
                return int64_t{A->Top()} + A->Height() > int64_t{B->Top()} + B->Height();
            case alLeft:
                return A->Left() < B->Left();
            case alRight:
                return int64_t{A->Left()} + A->Width() > int64_t{B->Left()} + B->Width();
            default:
                return false;
            }
        });
        for (TControl* C : Aligned) {
            const int W = WidthOf(Rect);
            const int H = HeightOf(Rect);
            switch (Kind) {
            case alTop:
                ByParent(*C, Rect.Left, Rect.Top, W, C->Height());
                Rect.Top = ClampToInt(int64_t{Rect.Top} + C->Height());
                break;
            case alBottom:
                ByParent(*C, Rect.Left, int64_t{Rect.Bottom} - C->Height(), W, C->Height());
                // Limits may have changed the height: the bottom edge stays where it belongs.
                ByParent(*C, Rect.Left, int64_t{Rect.Bottom} - C->Height(), C->Width(),
                         C->Height());
                Rect.Bottom = ClampToInt(int64_t{Rect.Bottom} - C->Height());
                break;
            case alLeft:
                ByParent(*C, Rect.Left, Rect.Top, C->Width(), H);
                Rect.Left = ClampToInt(int64_t{Rect.Left} + C->Width());
                break;
            case alRight:
                ByParent(*C, int64_t{Rect.Right} - C->Width(), Rect.Top, C->Width(), H);
                ByParent(*C, int64_t{Rect.Right} - C->Width(), Rect.Top, C->Width(), C->Height());
                Rect.Right = ClampToInt(int64_t{Rect.Right} - C->Width());
                break;
            default:
                ByParent(*C, Rect.Left, Rect.Top, W, H);
                break;
            }
        }
    }
    const TPoint ParentSize{ClientWidth(), ClientHeight()};
    for (TControl* C : Children) {
        if (C->FAlign != alNone || C->Loading() || !C->FAnchorRulesValid ||
            C->FAnchors == TAnchors{akLeft, akTop})
            continue;
        const TRect R =
            AnchoredBounds(C->FAnchorOrigin, C->FAnchorParentSize, ParentSize, C->FAnchors);
        ByParent(*C, R.Left, R.Top, WidthOf(R), HeightOf(R));
    }
}
