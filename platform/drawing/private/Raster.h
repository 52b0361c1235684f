// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/private/Internal.h"

// Pixel-level drawing on a 32-bit surface (0xFFRRGGBB), free of any toolkit. The canvas builds
// on these; each routine clips to the surface.
//
// Coordinates are logical pixels. A surface of scale N holds N x N device pixels for each logical
// one, and every routine here covers whole N x N blocks, so its picture is the scale-1 picture
// with each pixel enlarged. At scale 1 the routines take their plain paths.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/core/Types.h"

struct TPixelSurface {
    uint32_t* Bits = nullptr;
    int Width = 0;        // logical pixels
    int Height = 0;       // logical pixels
    ptrdiff_t Stride = 0; // device pixels from one device row to the next
    int Scale = 1; // device pixels per logical pixel along each axis; Width * Scale fits an int

    bool Contains(int X, int Y) const { return X >= 0 && Y >= 0 && X < Width && Y < Height; }
    // The top-left device pixel of logical pixel (X, Y).
    uint32_t& At(int X, int Y) const { return Bits[(Y * Stride + X) * Scale]; }
};

// Fills R, right column and bottom row excluded; an empty or inverted R fills nothing.
void RasterFillRect(const TPixelSurface& S, TRect R, uint32_t Pixel);

void RasterSetPixel(const TPixelSurface& S, int X, int Y, uint32_t Pixel);

// A line from (X1, Y1) towards (X2, Y2) with the end point left out. PenWidth 1 sets exactly the
// pixels of the classic midpoint line; wider pens are described where they are implemented.
void RasterLine(const TPixelSurface& S, int X1, int Y1, int X2, int Y2, int PenWidth,
                uint32_t Pixel);

// The interior of a closed polygon, filled with the classic alternate rule: pixels whose
// integer coordinates lie inside, the left and top edges included, the right and bottom excluded.
void RasterFillPolygon(const TPixelSurface& S, std::span<const TPoint> Points, uint32_t Pixel);

// Copies Src into Dst with Src's top-left at logical (X, Y). Between surfaces of different
// scales each device pixel of Dst takes the device pixel of Src under its top-left corner.
void RasterCopy(const TPixelSurface& Dst, const TPixelSurface& Src, int X, int Y);
