// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/private/Internal.h"

// The one place a font's name, height and style become a toolkit font, for the platform's own text
// drawing and for the native widgets alike. Callers include <QFont> themselves.

#include "platform/core/SysUtils.h"
#include "platform/drawing/Graphics.h"

class QFont;

// The largest em height, in pixels, text is drawn with; any larger height draws at this size.
constexpr int kMaxFontPixelSize = 2048;

// The em height in pixels of a font Height: a negative height is the em height, a positive one the
// cell height (taken as the em height too), 0 the smallest. Every 32-bit height has one, within
// 1..kMaxFontPixelSize.
int FontPixelSize(int Height);

enum class TFontRendering {
    // As the platform draws its glyphs: no antialiasing (every pixel is ink or not), full
    // hinting.
    Crisp,
    // As the toolkit's own widgets draw their text.
    Smooth,
};

QFont MakeQFont(const String& Name, int Height, TFontStyles Style, TFontRendering Rendering);
