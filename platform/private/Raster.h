#pragma once

#include "platform/private/Internal.h"

// Pixel-level drawing on a 32-bit surface (0xFFRRGGBB), free of any toolkit. The canvas builds
// on these; each routine clips to the surface.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/Types.h"

struct TPixelSurface {
    uint32_t* Bits = nullptr;
    int Width = 0;
    int Height = 0;
    ptrdiff_t Stride = 0; // pixels from one row to the next

    bool Contains(int X, int Y) const { return X >= 0 && Y >= 0 && X < Width && Y < Height; }
    uint32_t& At(int X, int Y) const { return Bits[Y * Stride + X]; }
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

// Copies Src into Dst with Src's top-left at (X, Y).
void RasterCopy(const TPixelSurface& Dst, const TPixelSurface& Src, int X, int Y);
