// SPDX-License-Identifier: MIT
#pragma once

// Geometry: points and rectangles in pixels. A rectangle's right column and bottom row lie
// outside it.

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};

inline TPoint Point(int X, int Y) {
    return TPoint{X, Y};
}
inline TRect Rect(int Left, int Top, int Right, int Bottom) {
    return TRect{Left, Top, Right, Bottom};
}

// 32-bit pixel arithmetic that wraps around like the machine's registers instead of overflowing,
// for coordinates built from unchecked property values.
inline int WrapAdd(int A, int B) {
    return static_cast<int>(static_cast<unsigned>(A) + static_cast<unsigned>(B));
}
inline int WrapSub(int A, int B) {
    return static_cast<int>(static_cast<unsigned>(A) - static_cast<unsigned>(B));
}

// Saturates a 64-bit result into the 32-bit range.
inline int ClampToInt(long long V) {
    if (V > 2147483647LL)
        return 2147483647;
    if (V < -2147483647LL - 1)
        return -2147483647 - 1;
    return static_cast<int>(V);
}

// The rectangle at (Left, Top) of the given size; a right or bottom edge beyond the 32-bit range
// stops at its end.
inline TRect Bounds(int Left, int Top, int Width, int Height) {
    return TRect{Left, Top, ClampToInt(static_cast<long long>(Left) + Width),
                 ClampToInt(static_cast<long long>(Top) + Height)};
}

// Moves every side outward by Dx and Dy (inward for negative amounts).
inline bool InflateRect(TRect& R, int Dx, int Dy) {
    R.Left = WrapSub(R.Left, Dx);
    R.Right = WrapAdd(R.Right, Dx);
    R.Top = WrapSub(R.Top, Dy);
    R.Bottom = WrapAdd(R.Bottom, Dy);
    return true;
}
