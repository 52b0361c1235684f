// SPDX-License-Identifier: MIT
// Controls: alignment and anchors, and a parent's placing of its aligned and anchored children.
// Giving a control either installs the placing, which TWinControl::AlignControls runs; until then
// no child has either, so a binary that never gives one (a library that only hosts controls)
// links none of it.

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
// TControl: alignment and anchors

void TControl::SetAlign(TAlign Value) {
    if (FAlign == Value)
        return;
    FAlign = Value;
    SetAnchors(AnchorsOfAlign(Value));
    if (FParent != nullptr && !Loading())
        FParent->Realign();
}

void TControl::SetAnchors(TAnchors Value) {
    // SetAlign comes here too: from now on parents place their children.
    GPlaceChildren = &TWinControl::PlaceChildren;
    FAnchors = Value;
    UpdateAnchorRules();
}

// ---------------------------------------------------------------------------------------------
// TWinControl: placing the children

// Aligned children go edge by edge (top, bottom, left, right, then the rest), each group in the
// order of its position from that edge, creation order between equals. Children still being
// loaded keep their stored bounds.
void TWinControl::PlaceChildren(TRect& Rect) {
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
