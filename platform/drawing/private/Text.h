// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/private/Internal.h"

// The inside of a device context, for the canvas, which selects its font, colours and background
// into one, and the text measures the canvas reports through it.

#include <cstdint>
#include <functional>

#include "platform/core/SysUtils.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Text.h"
#include "platform/drawing/private/Raster.h"

// A font as a device context holds it. Its glyphs are kept under this key and the scale they are
// drawn at: glyphs rendered N times larger are another font's.
struct TFontKey {
    String Name;
    int Height = 0;
    TFontStyles Style;
    bool operator==(const TFontKey&) const = default;
};

struct TDeviceContext {
    // The pixels drawn into, asked for at each draw because a bitmap may be resized while its
    // context is held; empty for the screen, which only measures.
    std::function<TPixelSurface()> Target;
    TFontKey Font;
    uint32_t TextPixel = 0xFF000000u;
    uint32_t BackPixel = 0xFFFFFFFFu;
    bool Opaque = true;
};

void SelectFont(TDeviceContext& DC, const TFont& Font);

// The line height of the selected font, and the advance of UTF-8 Text in it: the extent DrawText
// gives the same characters. Both are logical pixels, whatever the scale of the target.
int TextLineHeight(const TDeviceContext& DC);
int TextAdvance(const TDeviceContext& DC, const String& Text);
