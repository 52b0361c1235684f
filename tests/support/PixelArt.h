// SPDX-License-Identifier: MIT
#pragma once

// Pixel pictures for tests: a part of a bitmap as rows of characters, one per pixel, so an
// expected picture reads like the drawing it describes.

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/drawing/Canvas.h"
#include "platform/drawing/Graphics.h"

// Rectangles print as (left, top, right, bottom) in test failures.
inline void PrintTo(const TRect& R, std::ostream* Out) {
    *Out << "(" << R.Left << ", " << R.Top << ", " << R.Right << ", " << R.Bottom << ")";
}

using TLegend = std::initializer_list<std::pair<TColor, char>>;

// Each pixel of R becomes the character of its colour in Legend (system colours resolved), or
// '?' for a colour the legend lacks.
inline std::vector<std::string> PixelRows(const TBitmap& Bitmap, const TRect& R, TLegend Legend) {
    std::vector<std::string> Rows;
    for (int Y = R.Top; Y < R.Bottom; ++Y) {
        std::string Row;
        for (int X = R.Left; X < R.Right; ++X) {
            const TColor Pixel = Bitmap.PixelColor(X, Y);
            char Ch = '?';
            for (const auto& [Color, Mark] : Legend)
                if (ColorToRGB(Color) == Pixel) {
                    Ch = Mark;
                    break;
                }
            Row += Ch;
        }
        Rows.push_back(Row);
    }
    return Rows;
}

// A bitmap of the given size filled with one colour.
inline void FillBitmap(TBitmap& Bitmap, int Width, int Height, TColor Color) {
    Bitmap.SetSize(Width, Height);
    Bitmap.Canvas()->Brush()->SetColor(Color);
    Bitmap.Canvas()->FillRect(TRect{0, 0, Width, Height});
}

// Counts the pixels of R in Color.
inline int CountPixels(const TBitmap& Bitmap, const TRect& R, TColor Color) {
    int Count = 0;
    for (int Y = R.Top; Y < R.Bottom; ++Y)
        for (int X = R.Left; X < R.Right; ++X)
            Count += Bitmap.PixelColor(X, Y) == ColorToRGB(Color) ? 1 : 0;
    return Count;
}
