// SPDX-License-Identifier: MIT
#include "graphics/mqColors.h"

#include <cmath>
#include <cstdint>

namespace {

// The corner of each sextant of the colour wheel in cube coordinates (-1..+1 per channel).
constexpr int kHueCorners[6][3] = {
    {+1, -1, -1}, // red
    {+1, +1, -1}, // yellow
    {-1, +1, -1}, // green
    {-1, +1, +1}, // cyan
    {-1, -1, +1}, // blue
    {+1, -1, +1}, // magenta
};

const char* const kHLSNames[3] = {"Hue", "Luminance", "Saturation"};
const char* const kRGBNames[3] = {"Red", "Green", "Blue"};

// Tests the components in index order before anything is written; NaN fails, -0.0 passes.
void Validate(const TColorVector& V, const char* Format, const char* const Names[3]) {
    for (int I = 0; I < 3; ++I)
        if (!(V[I] >= 0.0 && V[I] <= 1.0))
            throw EColorConv(Format, {String(Names[I])});
}

double Clamp01(double V) {
    if (!(V >= 0.0)) // NaN included
        return 0.0;
    return V > 1.0 ? 1.0 : V;
}

} // namespace

void HLS2RGB(const TColorVector& HLS, TColorVector& RGB) {
    Validate(HLS, "HLS2RGB: 0 <= %s value <= 1 required", kHLSNames);
    const double H = HLS[0];
    const double L = HLS[1];
    const double S = HLS[2];

    // Walk the cube's edge from the sextant's corner towards the next one.
    const double H6 = H * 6.0;
    const int T = static_cast<int>(H6);
    const int B = T % 6;
    const int N = (B + 1) % 6;
    const double F = H6 - T;
    TColorVector Out;
    for (int I = 0; I < 3; ++I) {
        double V = kHueCorners[B][I] + F * (kHueCorners[N][I] - kHueCorners[B][I]);
        V *= S;
        const double C = L > 0.5 ? L + (1.0 - L) * V : (V + 1.0) * L;
        Out[I] = C < 0.0 ? 0.0 : (C > 1.0 ? 1.0 : C);
    }
    RGB = Out;
}

// Inverts HLS2RGB: normalise the colour onto the cube's surface, stretch it so that its extremes
// are +1 and -1 (the pure hue), then recover S and L from any two channels that differ.
void RGB2HLS(const TColorVector& RGB, TColorVector& HLS) {
    Validate(RGB, "RGB2HLS: 0 <= %s value <= 1 required", kRGBNames);

    double X[3];
    double M = 0.0;
    int K = 0;
    for (int I = 0; I < 3; ++I) {
        X[I] = 2.0 * RGB[I] - 1.0;
        if (std::fabs(X[I]) > M) {
            M = std::fabs(X[I]);
            K = I;
        }
    }
    if (M < 1e-8) { // mid-grey
        HLS = {0.0, 0.5, 0.0};
        return;
    }

    const double W = 1.0 / M;
    double Y[3];
    for (int I = 0; I < 3; ++I)
        Y[I] = X[I] * W;

    const bool Light = X[K] > 0.0;
    double D = 0.0;
    for (int I = 0; I < 3; ++I) {
        const double Spread = Light ? 1.0 - Y[I] : Y[I] + 1.0;
        if (Spread > D)
            D = Spread;
    }
    if (D < 1e-8) { // a grey off the middle
        HLS = {0.0, RGB[0], 0.0};
        return;
    }
    for (int I = 0; I < 3; ++I)
        Y[I] = Light ? (Y[I] - 1.0) * (2.0 / D) + 1.0 : (Y[I] + 1.0) * (2.0 / D) - 1.0;

    static constexpr int kPairs[3][2] = {{0, 1}, {1, 2}, {0, 2}};
    double S = 0.0;
    for (const auto& Pair : kPairs) {
        const int P = Pair[0];
        const int Q = Pair[1];
        if (std::fabs(X[Q] - X[P]) > 1e-8) {
            S = Light ? (X[Q] - X[P]) / ((X[Q] - 1.0) * Y[P] - (X[P] - 1.0) * Y[Q])
                      : (X[Q] - X[P]) / ((X[P] + 1.0) * Y[Q] - (X[Q] + 1.0) * Y[P]);
            break;
        }
    }
    double LPrime = Light ? X[0] - 1.0 : X[0] + 1.0;
    for (const auto& Pair : kPairs) {
        const int P = Pair[0];
        const int Q = Pair[1];
        if (std::fabs(Y[Q] - Y[P]) > 1e-8) {
            LPrime = Light ? ((X[P] - 1.0) * Y[Q] - (X[Q] - 1.0) * Y[P]) / (Y[Q] - Y[P])
                           : ((X[P] + 1.0) * Y[Q] - (X[Q] + 1.0) * Y[P]) / (Y[Q] - Y[P]);
            break;
        }
    }
    const double L = Light ? LPrime * 0.5 + 1.0 : LPrime * 0.5;

    // The lowest channel picks the half of the wheel, the other two the place within it.
    int Lowest = K;
    if (Light) {
        double Min = 1.0;
        Lowest = 0;
        for (int I = 0; I < 3; ++I) {
            if (Y[I] < Min) {
                Min = Y[I];
                Lowest = I;
            }
        }
    }
    const double R = Y[0];
    const double G = Y[1];
    const double B = Y[2];
    double Hue;
    switch (Lowest) {
    case 0:
        Hue = G > B ? 2.0 + (B + 1.0) / 2.0 : 4.0 - (G + 1.0) / 2.0;
        break;
    case 1:
        Hue = B > R ? 4.0 + (R + 1.0) / 2.0 : 6.0 - (B + 1.0) / 2.0;
        break;
    default:
        Hue = R > G ? (G + 1.0) / 2.0 : 2.0 - (R + 1.0) / 2.0;
        break;
    }
    HLS = {Clamp01(Hue / 6.0), Clamp01(L), Clamp01(S)};
}

namespace {

// The low 8 bits of a rounded value, as 8-bit arithmetic keeps them; non-finite values give 0.
// From 2^62 on every double is a multiple of 1024, so its low bits are 0.
uint8_t LowByte(double Rounded) {
    if (!std::isfinite(Rounded) || std::fabs(Rounded) >= 0x1p62)
        return 0;
    return static_cast<uint8_t>(static_cast<int64_t>(Rounded) & 0xFF);
}

} // namespace

void ColorShades(TColor Color, TColor& Light, TColor& Dark, float LightFactor, float DarkFactor) {
    const auto Rgb = static_cast<uint32_t>(ColorToRGB(Color));
    const int Channels[3] = {static_cast<int>(Rgb & 0xFF), static_cast<int>((Rgb >> 8) & 0xFF),
                             static_cast<int>((Rgb >> 16) & 0xFF)};

    // Light: each channel moved towards white. The distance is measured from 256, not 255, in
    // 8-bit arithmetic that wraps. Rounding is std::rint's, half to even in the default mode as
    // nearbyint's; the compiler makes it inline, so no part of the math library is paged in.
    uint32_t LightRgb = 0;
    for (int I = 0; I < 3; ++I) {
        const double Moved = std::rint((256 - Channels[I]) * static_cast<double>(LightFactor));
        const auto Shade = static_cast<uint8_t>(255 - LowByte(Moved));
        LightRgb |= static_cast<uint32_t>(Shade) << (8 * I);
    }
    Light = static_cast<TColor>(LightRgb);

    // Dark: the same hue and saturation at a scaled luminance.
    TColorVector RGB = {Channels[0] / 255.0, Channels[1] / 255.0, Channels[2] / 255.0};
    TColorVector HLS;
    RGB2HLS(RGB, HLS);
    HLS[1] *= static_cast<double>(DarkFactor);
    HLS2RGB(HLS, RGB);
    uint32_t DarkRgb = 0;
    for (int I = 0; I < 3; ++I)
        DarkRgb |= static_cast<uint32_t>(std::rint(RGB[I] * 255.0)) << (8 * I);
    Dark = static_cast<TColor>(DarkRgb);
}
