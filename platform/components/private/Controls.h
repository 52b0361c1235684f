// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/private/Internal.h"

// What the sources of the Controls unit share beyond its public header.

// Sets a flag for the life of a scope.
struct TFlagScope {
    explicit TFlagScope(bool& AFlag) : Flag(AFlag) { Flag = true; }
    ~TFlagScope() { Flag = false; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;
    bool& Flag;
};
