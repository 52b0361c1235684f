// SPDX-License-Identifier: MIT
#include "style/NativeKeptLayout.h"

namespace {

// Whether two states place the parts alike: everything LayoutNative reads but the fraction, which
// moves the handle alone.
bool PlacedAlike(const TNativeState& A, const TNativeState& B) {
    // Text counts only while WidestText is empty, because SpinBoxHint then measures Text for the
    // width; otherwise a new readout text leaves the layout standing.
    return A.Size == B.Size && A.Orientation == B.Orientation && A.Mirrored == B.Mirrored &&
           A.InvertedAppearance == B.InvertedAppearance && A.TickStyle == B.TickStyle &&
           A.WidestText == B.WidestText && (!A.WidestText.isEmpty() || A.Text == B.Text) &&
           A.ResetCaption == B.ResetCaption && A.Font == B.Font && A.Style == B.Style &&
           A.Widget == B.Widget && A.SliderWidget == B.SliderWidget &&
           A.SpinBoxWidget == B.SpinBoxWidget && A.ResetWidget == B.ResetWidget;
}

} // namespace

// The reference is to the kept layout itself, so a later call with another state may change what
// an earlier caller still holds.
const TNativeLayout& TNativeKeptLayout::For(const TNativeState& State) {
    if (FValid && PlacedAlike(FPlaced, State)) {
        if (FPlaced.Fraction != State.Fraction) {
            FPlaced.Fraction = State.Fraction;
            // Takes the slider's rectangle from FLayout, so a full layout must come first, which
            // FValid ensures.
            PlaceHandleNative(State, FLayout);
        }
        return FLayout;
    }
    FLayout = LayoutNative(State);
    FPlaced = State;
    FValid = true;
    return FLayout;
}
