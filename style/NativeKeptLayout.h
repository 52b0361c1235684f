// SPDX-License-Identifier: MIT
#pragma once

// One editor's native layout, kept between paints: laid out again only when what places the
// parts changes, and only its handle moved when the value alone does, which is all most paints
// (a drag, a step) change.

#include "style/NativeLook.h"

class TNativeKeptLayout {
public:
    // The layout for State.
    const TNativeLayout& For(const TNativeState& State);
    // Lays out afresh next time: the style, a style sheet or the font changed in a way the
    // state does not show.
    void Forget() { FValid = false; }

private:
    bool FValid = false;
    TNativeState FPlaced; // what the layout was made for
    TNativeLayout FLayout;
};
