#pragma once

#include "platform/private/Internal.h"

// The inside of a device context, for the canvas, which selects its font, colours and background
// into one, and the text measures the canvas reports through it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/SysUtils.h"
#include "platform/Text.h"
#include "platform/private/Raster.h"

// A font as a device context holds it: what finds its glyphs again.
struct TFontKey {
    String Name;
    int Height = 0;
    TFontStyles Style;
    bool operator==(const TFontKey&) const = default;
};

// One row span [X0, X1) of text pixels at row Y, relative to the top-left of the text's extent.
struct TTextSpan {
    int Y;
    int X0;
    int X1;
};

// A text rendered once in one font and kept as the spans of its pixels, so that drawing the
// same text again (every paint of a control) touches no toolkit object and allocates nothing.
struct TGlyphRun {
    bool Valid = false;
    TFontKey Font;
    std::string Text;
    int Width = 0;  // advance of the text
    int Height = 0; // line height of the font
    std::vector<TTextSpan> Spans;
};

struct TDeviceContext {
    // The pixels drawn into, asked for at each draw because a bitmap may be resized while its
    // context is held; empty for the screen, which only measures.
    std::function<TPixelSurface()> Target;
    TFontKey Font;
    uint32_t TextPixel = 0xFF000000u;
    uint32_t BackPixel = 0xFFFFFFFFu;
    bool Opaque = true;

    // Recently drawn texts, replaced round-robin.
    std::array<TGlyphRun, 8> Runs;
    size_t NextRun = 0;
};

void SelectFont(TDeviceContext& DC, const TFont& Font);

// The line height of the selected font, and the advance of UTF-8 Text in it.
int TextLineHeight(TDeviceContext& DC);
int TextAdvance(TDeviceContext& DC, const String& Text);
