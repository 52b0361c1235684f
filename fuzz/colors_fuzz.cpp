// SPDX-License-Identifier: MIT
// Any doubles into the colour conversions: the output lies in 0..1, or EColorConv is raised and
// the output keeps its previous contents.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "graphics/mqColors.h"

namespace {

void Check(bool Condition, const char* What) {
    if (!Condition) {
        std::fprintf(stderr, "colour model fault: %s\n", What);
        std::abort();
    }
}

bool InUnitRange(const TColorVector& V) {
    for (double C : V)
        if (!(C >= 0.0 && C <= 1.0))
            return false;
    return true;
}

template <typename Conversion> void Exercise(Conversion Convert, const TColorVector& In) {
    const TColorVector Sentinel{0.125, 0.25, 0.375};
    TColorVector Out = Sentinel;
    try {
        Convert(In, Out);
        Check(InUnitRange(In), "accepted an input outside 0..1");
        Check(InUnitRange(Out), "output outside 0..1");
    } catch (const EColorConv&) {
        Check(!InUnitRange(In), "rejected a valid input");
        Check(std::memcmp(&Out, &Sentinel, sizeof Out) == 0, "output written before raising");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    double D[6] = {};
    std::memcpy(D, Data, Size < sizeof D ? Size : sizeof D);
    // Half of the runs fold the raw doubles into 0..1 so that the arithmetic paths get exercised
    // as much as the validation.
    if (Size > sizeof D && (Data[sizeof D] & 1))
        for (double& V : D)
            V = std::isfinite(V) ? std::fabs(std::fmod(V, 1.0)) : 0.5;
    Exercise(RGB2HLS, TColorVector{D[0], D[1], D[2]});
    Exercise(HLS2RGB, TColorVector{D[3], D[4], D[5]});

    if (Size >= sizeof D + 13) {
        TColor Color;
        float LightFactor, DarkFactor;
        std::memcpy(&Color, Data + sizeof D + 1, 4);
        std::memcpy(&LightFactor, Data + sizeof D + 5, 4);
        std::memcpy(&DarkFactor, Data + sizeof D + 9, 4);
        TColor Light = -1, Dark = -1;
        try {
            ColorShades(Color & 0x00FFFFFF, Light, Dark, LightFactor, DarkFactor);
            Check((Light & 0xFF000000) == 0 && (Dark & 0xFF000000) == 0, "shade out of range");
        } catch (const EColorConv&) {
            Check(Dark == -1, "dark shade written before raising");
        }
    }
    return 0;
}
