// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/private/Internal.h"

#include "platform/components/Controls.h"

// What the sources of the Controls unit share beyond its public header.

// How a parent places its aligned and anchored children (TWinControl::PlaceChildren, in
// ControlsAlign.cpp), which AlignControls runs. Null until a control is first given an alignment
// or anchors: no child has either before, and a binary that never gives any links none of it.
extern void (TWinControl::*GPlaceChildren)(TRect& Rect);

// Sets a flag for the life of a scope.
struct TFlagScope {
    explicit TFlagScope(bool& AFlag) : Flag(AFlag) { Flag = true; }
    ~TFlagScope() { Flag = false; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;
    bool& Flag;
};
