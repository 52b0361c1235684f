// SPDX-License-Identifier: MIT
#include "platform/drawing/private/QtFont.h"

#include <QFont>
#include <QString>

#include <algorithm>
#include <cstdint>

// Turns a font's name, signed height and style set into a QFont sized in pixels, so its size does
// not follow the screen's DPI.
int FontPixelSize(int Height) {
    // Widened before the negation, which would overflow an int for the lowest height: -2147483648
    // becomes 2147483648 here and 2048 after the clamp.
    const int64_t Em = Height < 0 ? -int64_t{Height} : int64_t{Height};
    // The lower bound turns height 0 into 1, as QFont does not accept a pixel size of zero.
    return static_cast<int>(std::clamp<int64_t>(Em, 1, kMaxFontPixelSize));
}

QFont MakeQFont(const String& Name, int Height, TFontStyles Style, TFontRendering Rendering) {
    QFont Font;
    Font.setFamily(QString::fromStdString(Name));
    Font.setPixelSize(FontPixelSize(Height));
    Font.setBold(Style.Contains(fsBold));
    Font.setItalic(Style.Contains(fsItalic));
    Font.setUnderline(Style.Contains(fsUnderline));
    Font.setStrikeOut(Style.Contains(fsStrikeOut));
    // Smooth leaves QFont's default strategy and hinting in place.
    if (Rendering == TFontRendering::Crisp) {
        // Crisp glyphs in the font colour only, as the classic raster fonts drew them.
        Font.setStyleStrategy(QFont::NoAntialias);
        Font.setHintingPreference(QFont::PreferFullHinting);
    }
    return Font;
}
