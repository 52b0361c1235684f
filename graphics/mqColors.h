// SPDX-License-Identifier: MIT
#pragma once

// The RGB/HLS colour model and the light and dark shades of a colour for 3D bevels.

#include <array>

#include "platform/core/SysUtils.h"
#include "platform/drawing/Graphics.h"

// Three doubles in 0..1: red, green, blue or hue, luminance, saturation.
using TColorVector = std::array<double, 3>;

// Raised for a component outside 0..1 (or NaN); the output is left untouched.
class EColorConv : public Exception {
public:
    using Exception::Exception;
};

// The output must be a different array from the input.
void RGB2HLS(const TColorVector& RGB, TColorVector& HLS);
void HLS2RGB(const TColorVector& HLS, TColorVector& RGB);

// Light: each channel moved towards white by LightFactor; Dark: the HLS luminance multiplied by
// DarkFactor. Light is written before Dark is computed.
void ColorShades(TColor Color, TColor& Light, TColor& Dark, float LightFactor, float DarkFactor);
