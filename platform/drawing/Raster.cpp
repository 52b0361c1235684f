// SPDX-License-Identifier: MIT
#include "platform/drawing/private/Raster.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cwchar>
#include <vector>

namespace {

using Wide = __int128; // products of two 33-bit distances

// Floor and ceiling of N / D for D > 0.
Wide FloorDiv(Wide N, Wide D) {
    return N >= 0 ? N / D : -((-N + D - 1) / D);
}
Wide CeilDiv(Wide N, Wide D) {
    return -FloorDiv(-N, D);
}

int64_t Clamp64(int64_t V, int64_t Lo, int64_t Hi) {
    return std::min(std::max(V, Lo), Hi);
}

// Sets N pixels. Long runs go to the C library's wmemset (a wchar_t is a 32-bit unit here),
// which picks the widest stores the machine has; short ones are cheaper inline, four pixels per
// store through the compiler's vector extension.
void FillPixels(uint32_t* P, size_t N, uint32_t Pixel) {
    static_assert(sizeof(wchar_t) == sizeof(uint32_t));
    if (N >= 64) {
        std::wmemset(reinterpret_cast<wchar_t*>(P), static_cast<wchar_t>(Pixel), N);
        return;
    }
    using TQuad = uint32_t __attribute__((vector_size(16)));
    const TQuad Quad = {Pixel, Pixel, Pixel, Pixel};
    size_t I = 0;
    for (; I + 4 <= N; I += 4)
        std::memcpy(P + I, &Quad, sizeof Quad);
    for (; I < N; ++I)
        P[I] = Pixel;
}

// Fills the clipped block [X0, X1) x [Y0, Y1) of a scale-1 surface.
void FillPlainBlock(const TPixelSurface& S, int64_t X0, int64_t Y0, int64_t X1, int64_t Y1,
                    uint32_t Pixel) {
    X0 = std::max<int64_t>(X0, 0);
    Y0 = std::max<int64_t>(Y0, 0);
    X1 = std::min<int64_t>(X1, S.Width);
    Y1 = std::min<int64_t>(Y1, S.Height);
    if (X0 >= X1 || Y0 >= Y1)
        return;
    const auto N = static_cast<size_t>(X1 - X0);
    uint32_t* Row = S.Bits + Y0 * S.Stride + X0;
    if (N == 1) {
        for (int64_t Y = Y0; Y < Y1; ++Y, Row += S.Stride)
            *Row = Pixel;
        return;
    }
    for (int64_t Y = Y0; Y < Y1; ++Y, Row += S.Stride)
        FillPixels(Row, N, Pixel);
}

// The clipped block [X0, X1) x [Y0, Y1) of logical pixels on a surface whose scale is not 1,
// filled in device pixels. Kept out of line, so the scale-1 fills stay as they are.
[[gnu::noinline]] void FillScaledBlock(const TPixelSurface& S, int64_t X0, int64_t Y0, int64_t X1,
                                       int64_t Y1, uint32_t Pixel) {
    // The device surface clips the block as the logical one would.
    const int64_t N = S.Scale;
    const TPixelSurface Device{S.Bits, S.Width * S.Scale, S.Height * S.Scale, S.Stride, 1};
    FillPlainBlock(Device, X0 * N, Y0 * N, X1 * N, Y1 * N, Pixel);
}

// Fills the clipped block [X0, X1) x [Y0, Y1) of logical pixels. Scaled says whether S has a
// scale other than 1: each routine asks once and draws with the fills of its case, so scale-1
// drawing pays nothing for scales.
template <bool Scaled>
void FillBlock(const TPixelSurface& S, int64_t X0, int64_t Y0, int64_t X1, int64_t Y1,
               uint32_t Pixel) {
    if constexpr (Scaled)
        FillScaledBlock(S, X0, Y0, X1, Y1, Pixel);
    else
        FillPlainBlock(S, X0, Y0, X1, Y1, Pixel);
}

// Sets the pixels [X0, X1) of one row of a scale-1 surface, clipped to the surface.
void FillSpan(const TPixelSurface& S, int64_t Y, int64_t X0, int64_t X1, uint32_t Pixel) {
    if (Y < 0 || Y >= S.Height)
        return;
    X0 = std::max<int64_t>(X0, 0);
    X1 = std::min<int64_t>(X1, S.Width);
    if (X0 >= X1)
        return;
    FillPixels(S.Bits + Y * S.Stride + X0, static_cast<size_t>(X1 - X0), Pixel);
}

} // namespace

void RasterFillRect(const TPixelSurface& S, TRect R, uint32_t Pixel) {
    if (S.Scale != 1)
        return FillScaledBlock(S, R.Left, R.Top, R.Right, R.Bottom, Pixel);
    FillPlainBlock(S, R.Left, R.Top, R.Right, R.Bottom, Pixel);
}

void RasterSetPixel(const TPixelSurface& S, int X, int Y, uint32_t Pixel) {
    if (S.Scale != 1)
        FillScaledBlock(S, X, Y, int64_t{X} + 1, int64_t{Y} + 1, Pixel);
    else if (S.Contains(X, Y))
        S.At(X, Y) = Pixel;
}

// The one-pixel line steps once per pixel along its major axis (x when |dx| >= |dy|) and puts
// the minor coordinate at the nearest pixel, a tie staying on the start point's side:
// minor offset at step i = floor((2 * |dminor| * i + |dmajor| - 1) / (2 * |dmajor|)).
// The end point is left out, so a path of LineTo calls sets each joint exactly once.
//
// A wider pen repeats that line across the major axis: for width W it covers the offsets
// -(W - 1) / 2 .. W / 2, so a two-pixel pen adds the neighbour below each pixel of a mostly
// horizontal line and the neighbour to the right of each pixel of a mostly vertical one. The end
// point is left out for every width.

namespace {

// The general case of RasterLine: neither horizontal nor vertical. Kept out of line so the
// common axis-aligned lines pay for none of its set-up.
template <bool Scaled>
[[gnu::noinline]] void SlantedLine(const TPixelSurface& S, int X1, int Y1, int64_t Dx, int64_t Dy,
                                   int64_t Lo, int64_t Hi, uint32_t Pixel) {
    const int64_t Adx = Dx < 0 ? -Dx : Dx;
    const int64_t Ady = Dy < 0 ? -Dy : Dy;
    const bool XMajor = Adx >= Ady;
    const int64_t N = XMajor ? Adx : Ady; // pixels along the major axis
    const int64_t AMinor = XMajor ? Ady : Adx;
    const int64_t Major0 = XMajor ? X1 : Y1;
    const int64_t Minor0 = XMajor ? Y1 : X1;
    const int64_t MajorStep = (XMajor ? Dx : Dy) < 0 ? -1 : 1;
    const int64_t MinorStep = (XMajor ? Dy : Dx) < 0 ? -1 : 1;
    const int64_t MajorSize = XMajor ? S.Width : S.Height;
    const int64_t MinorSize = XMajor ? S.Height : S.Width;

    // Only the steps whose major coordinate lies on the surface.
    int64_t First, Last; // step range [First, Last)
    if (MajorStep > 0) {
        First = -Major0;
        Last = MajorSize - Major0;
    } else {
        First = Major0 - MajorSize + 1;
        Last = Major0 + 1;
    }
    First = std::max<int64_t>(First, 0);
    Last = std::min(Last, N);
    if (First >= Last)
        return;

    // Minor offset as quotient and remainder of the formula above, advanced step by step.
    const int64_t Den = 2 * N;
    int64_t Q, R;
    if (AMinor < (int64_t{1} << 30) && First < (int64_t{1} << 31)) {
        const int64_t Num = 2 * AMinor * First + N - 1;
        Q = Num / Den;
        R = Num % Den;
    } else {
        const Wide Num = Wide{2} * AMinor * First + N - 1;
        Q = static_cast<int64_t>(Num / Den);
        R = static_cast<int64_t>(Num % Den);
    }

    for (int64_t I = First; I < Last; ++I) {
        const int64_t Major = Major0 + MajorStep * I;
        const int64_t Minor = Minor0 + MinorStep * Q;
        const int64_t From = Clamp64(Minor + Lo, 0, MinorSize);
        const int64_t To = Clamp64(Minor + Hi + 1, 0, MinorSize);
        if constexpr (Scaled) {
            if (XMajor)
                FillBlock<true>(S, Major, From, Major + 1, To, Pixel);
            else
                FillBlock<true>(S, From, Major, To, Major + 1, Pixel);
        } else if (XMajor) {
            for (int64_t M = From; M < To; ++M)
                S.Bits[M * S.Stride + Major] = Pixel;
        } else {
            uint32_t* Row = S.Bits + Major * S.Stride;
            std::fill(Row + From, Row + To, Pixel);
        }
        R += 2 * AMinor;
        if (R >= Den) {
            R -= Den;
            ++Q;
        }
    }
}

template <bool Scaled>
void Line(const TPixelSurface& S, int X1, int Y1, int X2, int Y2, int PenWidth, uint32_t Pixel) {
    const int64_t Dx = int64_t{X2} - X1;
    const int64_t Dy = int64_t{Y2} - Y1;
    const int Width = std::max(PenWidth, 1);
    const int64_t Lo = -((Width - 1) / 2);
    const int64_t Hi = Width / 2;

    // Horizontal and vertical lines are blocks: [start, end) along, Lo..Hi across.
    if (Dy == 0) {
        if (Dx != 0) {
            const int64_t From = Dx > 0 ? X1 : int64_t{X2} + 1;
            FillBlock<Scaled>(S, From, Y1 + Lo, From + (Dx > 0 ? Dx : -Dx), Y1 + Hi + 1, Pixel);
        }
        return;
    }
    if (Dx == 0) {
        const int64_t From = Dy > 0 ? Y1 : int64_t{Y2} + 1;
        FillBlock<Scaled>(S, X1 + Lo, From, X1 + Hi + 1, From + (Dy > 0 ? Dy : -Dy), Pixel);
        return;
    }
    SlantedLine<Scaled>(S, X1, Y1, Dx, Dy, Lo, Hi, Pixel);
}

// Lines on a scaled surface are kept out of line, so the scale-1 ones stay as they are.
[[gnu::noinline]] void ScaledLine(const TPixelSurface& S, int X1, int Y1, int X2, int Y2,
                                  int PenWidth, uint32_t Pixel) {
    Line<true>(S, X1, Y1, X2, Y2, PenWidth, Pixel);
}

} // namespace

void RasterLine(const TPixelSurface& S, int X1, int Y1, int X2, int Y2, int PenWidth,
                uint32_t Pixel) {
    if (S.Bits == nullptr)
        return;
    if (S.Scale != 1)
        return ScaledLine(S, X1, Y1, X2, Y2, PenWidth, Pixel);
    Line<false>(S, X1, Y1, X2, Y2, PenWidth, Pixel);
}

namespace {

// Pixel (x, y) is sampled at its integer coordinate. On each row the edges crossing it (an edge
// counts from its upper end inclusive to its lower end exclusive, so a shared vertex counts once
// and horizontal edges not at all) are paired left to right (alternate rule); a pixel lies inside
// a pair when left crossing <= x < right crossing.
template <bool Scaled>
void FillPolygon(const TPixelSurface& S, std::span<const TPoint> Points, uint32_t Pixel) {
    int64_t MinY = Points[0].Y, MaxY = Points[0].Y;
    for (const TPoint& P : Points) {
        MinY = std::min<int64_t>(MinY, P.Y);
        MaxY = std::max<int64_t>(MaxY, P.Y);
    }
    const int64_t FirstRow = std::max<int64_t>(MinY, 0);
    const int64_t LastRow = std::min<int64_t>(MaxY, S.Height);

    // Crossings of one row; small polygons stay on the stack.
    constexpr size_t kInline = 32;
    std::array<int64_t, kInline> InlineBuf;
    std::vector<int64_t> HeapBuf;
    int64_t* Cross = InlineBuf.data();
    if (Points.size() > kInline) {
        HeapBuf.resize(Points.size());
        Cross = HeapBuf.data();
    }

    for (int64_t Y = FirstRow; Y < LastRow; ++Y) {
        size_t Count = 0;
        for (size_t I = 0; I < Points.size(); ++I) {
            TPoint A = Points[I];
            TPoint B = Points[(I + 1) % Points.size()];
            if (A.Y == B.Y)
                continue;
            if (A.Y > B.Y)
                std::swap(A, B);
            if (Y < A.Y || Y >= B.Y)
                continue;
            const Wide Num = Wide{Y - A.Y} * (int64_t{B.X} - A.X);
            Cross[Count++] = A.X + static_cast<int64_t>(CeilDiv(Num, int64_t{B.Y} - A.Y));
        }
        std::sort(Cross, Cross + Count);
        for (size_t I = 0; I + 1 < Count; I += 2) {
            if constexpr (Scaled)
                FillBlock<true>(S, Cross[I], Y, Cross[I + 1], Y + 1, Pixel);
            else
                FillSpan(S, Y, Cross[I], Cross[I + 1], Pixel);
        }
    }
}

} // namespace

void RasterFillPolygon(const TPixelSurface& S, std::span<const TPoint> Points, uint32_t Pixel) {
    if (S.Bits == nullptr || Points.size() < 3)
        return;
    if (S.Scale != 1)
        return FillPolygon<true>(S, Points, Pixel);
    FillPolygon<false>(S, Points, Pixel);
}

namespace {

// RasterCopy where either surface has a scale other than 1: device row by device row, each
// device pixel of Dst from the Src device pixel under its top-left corner.
[[gnu::noinline]] void ScaledCopy(const TPixelSurface& Dst, const TPixelSurface& Src, int X,
                                  int Y) {
    const int64_t DstScale = Dst.Scale;
    const int64_t SrcScale = Src.Scale;
    // Src's place on Dst, in Dst's device pixels.
    const int64_t OriginX = X * DstScale;
    const int64_t OriginY = Y * DstScale;
    const int64_t Left = std::max<int64_t>(OriginX, 0);
    const int64_t Top = std::max<int64_t>(OriginY, 0);
    const int64_t Right = std::min(OriginX + Src.Width * DstScale, Dst.Width * DstScale);
    const int64_t Bottom = std::min(OriginY + Src.Height * DstScale, Dst.Height * DstScale);
    if (Left >= Right || Top >= Bottom)
        return;
    for (int64_t Row = Top; Row < Bottom; ++Row) {
        const uint32_t* From = Src.Bits + (Row - OriginY) * SrcScale / DstScale * Src.Stride;
        uint32_t* To = Dst.Bits + Row * Dst.Stride;
        if (SrcScale == DstScale) {
            std::memcpy(To + Left, From + (Left - OriginX),
                        static_cast<size_t>(Right - Left) * sizeof(uint32_t));
            continue;
        }
        for (int64_t Col = Left; Col < Right; ++Col)
            To[Col] = From[(Col - OriginX) * SrcScale / DstScale];
    }
}

} // namespace

void RasterCopy(const TPixelSurface& Dst, const TPixelSurface& Src, int X, int Y) {
    if (Dst.Scale != 1 || Src.Scale != 1)
        return ScaledCopy(Dst, Src, X, Y);
    const int Left = std::max(X, 0);
    const int Top = std::max(Y, 0);
    const int Right = static_cast<int>(std::min<int64_t>(int64_t{X} + Src.Width, Dst.Width));
    const int Bottom = static_cast<int>(std::min<int64_t>(int64_t{Y} + Src.Height, Dst.Height));
    if (Left >= Right || Top >= Bottom)
        return;
    const auto RowBytes = static_cast<size_t>(Right - Left) * sizeof(uint32_t);
    const uint32_t* From = Src.Bits + (Top - Y) * Src.Stride + (Left - X);
    uint32_t* To = Dst.Bits + Top * Dst.Stride + Left;
    // Whole rows of equal layout are one block.
    if (Right - Left == Dst.Stride && Dst.Stride == Src.Stride) {
        std::memcpy(To, From, RowBytes * static_cast<size_t>(Bottom - Top));
        return;
    }
    for (int Row = Top; Row < Bottom; ++Row, From += Src.Stride, To += Dst.Stride)
        std::memcpy(To, From, RowBytes);
}
