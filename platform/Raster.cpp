/*
 * Fills and copies 32-bit pixels in memory surfaces. Rectangles, single pixels and copies are cut
 * to the surface, so their coordinates may lie partly or wholly outside it.
 */
#include "platform/Raster.h"

#include <algorithm>
#include <cstring>

void RasterFillRect(const TPixelSurface& S, TRect R, uint32_t Pixel) {
    // Right and bottom are exclusive: on a surface 10 wide, a rectangle from -3 to 4 fills columns
    // 0 to 3.
    const int Left = std::max(R.Left, 0);
    const int Top = std::max(R.Top, 0);
    const int Right = std::min(R.Right, S.Width);
    const int Bottom = std::min(R.Bottom, S.Height);
    if (Left >= Right || Top >= Bottom)
        return;
    for (int Y = Top; Y < Bottom; ++Y) {
        // Stride counts pixels, not bytes, because Bits points to 32-bit values.
        uint32_t* Row = S.Bits + Y * S.Stride;
        std::fill(Row + Left, Row + Right, Pixel);
    }
}

void RasterSetPixel(const TPixelSurface& S, int X, int Y, uint32_t Pixel) {
    if (S.Contains(X, Y))
        S.At(X, Y) = Pixel;
}

void RasterLine(const TPixelSurface&, int, int, int, int, int, uint32_t) {
    // FIXME: lines arrive with the drawing work.
}

void RasterFillPolygon(const TPixelSurface&, std::span<const TPoint>, uint32_t) {
    // FIXME: polygons arrive with the drawing work.
}

void RasterCopy(const TPixelSurface& Dst, const TPixelSurface& Src, int X, int Y) {
    const int Left = std::max(X, 0);
    const int Top = std::max(Y, 0);
    const int Right = std::min(X + Src.Width, Dst.Width);
    const int Bottom = std::min(Y + Src.Height, Dst.Height);
    if (Left >= Right || Top >= Bottom)
        return;
    // The source offset makes up for what was cut: with X = -2, Left is 0 and each row starts at
    // source column 2. The two surfaces must not share memory, as memcpy forbids overlap.
    for (int Row = Top; Row < Bottom; ++Row)
        std::memcpy(Dst.Bits + Row * Dst.Stride + Left,
                    Src.Bits + (Row - Y) * Src.Stride + (Left - X),
                    static_cast<size_t>(Right - Left) * sizeof(uint32_t));
}
