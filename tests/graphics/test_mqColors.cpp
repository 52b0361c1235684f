// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graphics/mqColors.h"

namespace {

// Pins down the exact numbers of the conversion between RGB and HLS and of the light and dark
// shades built from a colour. Both conversions work on three doubles from 0 to 1, with HLS in the
// order hue, luminance, saturation, and RGB2HLS output must be valid input for HLS2RGB.
// ColorShades takes a packed colour instead: it writes the light shade first, channel by channel,
// then gets the dark one by scaling the luminance and converting back. The tests share no
// variables, but one changes the system colour table and has to restore it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A Tolerance of 0 demands the exact double. It is loosened only where the expected hue is a
// rounded fraction: green at 1/255 beside full red gives (1/255)/6, about 0.000654, and the same
// trace of blue gives 1 minus that.
struct ConversionCase {
    const char* Name;
    TColorVector In;
    TColorVector Out;
    double Tolerance;
};

class RGBToHLS : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(RGBToHLS, GivesExpectedHLS) {
    const ConversionCase& C = GetParam();
    // Starts outside the valid range, so a component that RGB2HLS fails to write shows up as -1.
    TColorVector HLS{-1, -1, -1};
    RGB2HLS(C.In, HLS);
    for (int I = 0; I < 3; ++I)
        EXPECT_NEAR(HLS[I], C.Out[I], C.Tolerance) << C.Name << " component " << I;
}

// Greys must give hue and saturation of exactly 0. The near mid-grey row has channels 8e-9 apart
// and still has to count as grey.
INSTANTIATE_TEST_SUITE_P(
    Cases, RGBToHLS,
    ::testing::Values(
        ConversionCase{"pure red wraps to hue 1", {1, 0, 0}, {1, 0.5, 1}, 0},
        ConversionCase{"blue", {0, 0, 1}, {2.0 / 3, 0.5, 1}, 1e-15},
        ConversionCase{"red with a trace of green", {1, 1.0 / 255, 0}, {0.000654, 0.5, 1}, 1e-6},
        ConversionCase{"red with a trace of blue", {1, 0, 1.0 / 255}, {0.999346, 0.5, 1}, 1e-6},
        ConversionCase{"black", {0, 0, 0}, {0, 0, 0}, 0},
        ConversionCase{"white", {1, 1, 1}, {0, 1, 0}, 0},
        ConversionCase{"grey 128", {128.0 / 255, 128.0 / 255, 128.0 / 255}, {0, 128.0 / 255, 0}, 0},
        ConversionCase{"silver", {192.0 / 255, 192.0 / 255, 192.0 / 255}, {0, 192.0 / 255, 0}, 0},
        ConversionCase{"mid-grey", {0.5, 0.5, 0.5}, {0, 0.5, 0}, 0},
        ConversionCase{"near mid-grey", {0.5 + 4e-9, 0.5 - 4e-9, 0.5}, {0, 0.5, 0}, 0}),
    [](const auto& Info) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs them
        // distinct, so two cases may not differ in punctuation alone: "near mid-grey" becomes
        // near_mid_grey.
        std::string Name = Info.param.Name;
        for (char& Ch : Name)
            if (!std::isalnum(static_cast<unsigned char>(Ch)))
                Ch = '_';
        return Name;
    });

TEST(HLSToRGB, HueOneIsTheRedCornerLikeHueZero) {
    TColorVector A, B;
    HLS2RGB({1, 0.5, 1}, A);
    HLS2RGB({0, 0.5, 1}, B);
    EXPECT_EQ(A, B);
    EXPECT_EQ(A, (TColorVector{1, 0, 0}));
}

TEST(HLSToRGB, HalfHueIsCyan) {
    TColorVector RGB;
    HLS2RGB({0.5, 0.5, 1}, RGB);
    EXPECT_EQ(RGB, (TColorVector{0, 1, 1}));
}

// Every 8-bit colour survives the trip through HLS and back, channel for channel.
TEST(ColorModel, EveryEightBitColourRoundTrips) {
    long Failures = 0;
    TColorVector HLS, RGB;
    for (int R = 0; R < 256; ++R)
        for (int G = 0; G < 256; ++G)
            for (int B = 0; B < 256; ++B) {
                RGB2HLS({R / 255.0, G / 255.0, B / 255.0}, HLS);
                HLS2RGB(HLS, RGB);
                // Rounding to the nearest integer forgives floating-point error below half an
                // 8-bit step.
                if (std::nearbyint(RGB[0] * 255) != R || std::nearbyint(RGB[1] * 255) != G ||
                    std::nearbyint(RGB[2] * 255) != B) {
                    // Prints the first five mismatches only, but counts them all, since the loops
                    // cover some 16.7 million colours.
                    if (Failures++ < 5)
                        ADD_FAILURE()
                            << "(" << R << ", " << G << ", " << B << ") came back as ("
                            << RGB[0] * 255 << ", " << RGB[1] * 255 << ", " << RGB[2] * 255 << ")";
                }
            }
    EXPECT_EQ(Failures, 0);
}

// One input feeds both converters. The messages differ because position 0 is red for one and hue
// for the other, and so on.
struct BadInputCase {
    TColorVector In;
    const char* RGBMessage;
    const char* HLSMessage;
};

// The first bad component is named and the output keeps its previous contents.
TEST(ColorModel, BadComponentsRaiseAndLeaveTheOutputUntouched) {
    const BadInputCase Cases[] = {
        {{kNaN, 0, 0},
         "RGB2HLS: 0 <= Red value <= 1 required",
         "HLS2RGB: 0 <= Hue value <= 1 required"},
        {{0, 1.0000001, 0},
         "RGB2HLS: 0 <= Green value <= 1 required",
         "HLS2RGB: 0 <= Luminance value <= 1 required"},
        {{0, 0, -0.0001},
         "RGB2HLS: 0 <= Blue value <= 1 required",
         "HLS2RGB: 0 <= Saturation value <= 1 required"},
        {{1.5, -1, 2},
         "RGB2HLS: 0 <= Red value <= 1 required",
         "HLS2RGB: 0 <= Hue value <= 1 required"},
        {{0.5, kNaN, -3},
         "RGB2HLS: 0 <= Green value <= 1 required",
         "HLS2RGB: 0 <= Luminance value <= 1 required"},
    };
    for (const BadInputCase& C : Cases) {
        // Three different values, so that a partial write or a swap would be noticed.
        TColorVector Out{0.25, 0.5, 0.75};
        try {
            RGB2HLS(C.In, Out);
            ADD_FAILURE() << "RGB2HLS accepted " << C.RGBMessage;
        } catch (const EColorConv& E) {
            EXPECT_EQ(E.Message(), C.RGBMessage);
        }
        // Also guarantees that the second converter starts from the same contents, as Out is not
        // refilled in between.
        EXPECT_EQ(Out, (TColorVector{0.25, 0.5, 0.75}));
        try {
            HLS2RGB(C.In, Out);
            ADD_FAILURE() << "HLS2RGB accepted " << C.HLSMessage;
        } catch (const EColorConv& E) {
            EXPECT_EQ(E.Message(), C.HLSMessage);
        }
        EXPECT_EQ(Out, (TColorVector{0.25, 0.5, 0.75}));
    }
}

// Negative zero compares equal to 0, so it satisfies the lower bound.
TEST(ColorModel, BoundsAndNegativeZeroPass) {
    TColorVector Out;
    EXPECT_NO_THROW(RGB2HLS({-0.0, 0, 1}, Out));
    EXPECT_NO_THROW(HLS2RGB({1, -0.0, 0}, Out));
    EXPECT_NO_THROW(HLS2RGB({0, 1, 1}, Out));
}

TEST(ColorModel, ExceptionIsAPlatformException) {
    TColorVector Out;
    EXPECT_THROW(RGB2HLS({2, 0, 0}, Out), Exception);
}

// Colours are packed with red in the low byte. For silver, a channel of 192 gives light 255 - (256
// - 192) * 0.5 = 223 (0xDF) and dark 192 * 0.6 = 115.2, rounded to 115 (0x73).
TEST(ColorShades, DerivesLightAndDarkShades) {
    struct {
        TColor Color;
        TColor Light;
        TColor Dark;
    } const Cases[] = {
        {clSilver, 0xDFDFDF, 0x737373}, {clBlue, 0xFF7F7F, 0x990000}, {clBlack, 0x7F7F7F, 0x000000},
        {clWhite, 0xFFFFFF, 0x999999},  {clRed, 0x7F7FFF, 0x000099},  {clLime, 0x7FFF7F, 0x009900},
    };
    for (const auto& C : Cases) {
        TColor Light = -1, Dark = -1;
        ColorShades(C.Color, Light, Dark, 0.5f, 0.6f);
        EXPECT_EQ(Light, C.Light) << std::hex << C.Color;
        EXPECT_EQ(Dark, C.Dark) << std::hex << C.Color;
    }
}

// Halves round to the even neighbour, and the distance is measured from 256.
TEST(ColorShades, LightChannelRounding) {
    // Channel 1 gives 127.5, which rounds to 128 and leaves 127; channel 3 gives 126.5, which
    // rounds to 126 and leaves 129.
    const std::pair<int, int> Cases[] = {{0, 127},   {1, 127},   {2, 128},   {3, 129},
                                         {4, 129},   {5, 129},   {64, 159},  {127, 191},
                                         {128, 191}, {192, 223}, {200, 227}, {251, 253},
                                         {252, 253}, {253, 253}, {254, 254}, {255, 255}};
    for (const auto& [Channel, Expected] : Cases) {
        TColor Light, Dark;
        // The value under test sits in the green byte, with red and blue at 0.
        ColorShades(static_cast<TColor>(Channel << 8), Light, Dark, 0.5f, 0.6f);
        EXPECT_EQ((Light >> 8) & 0xFF, Expected) << "channel " << Channel;
    }
}

TEST(ColorShades, ResolvesSystemColoursAtTheTimeOfTheCall) {
    // Gives the button face the value of silver, so the shades must match those of clSilver.
    SetSysColor(COLOR_BTNFACE, 0xC0C0C0);
    TColor Light, Dark;
    ColorShades(clBtnFace, Light, Dark, 0.5f, 0.6f);
    EXPECT_EQ(Light, 0xDFDFDF);
    EXPECT_EQ(Dark, 0x737373);
    // The table outlives the test, so it is put back for those that follow; a failed EXPECT does
    // not return early and skip this.
    ResetSysColors();
}

// A dark factor that pushes the luminance out of range fails in the back conversion after the
// light shade was written; the light formula wraps in 8 bits instead of failing.
TEST(ColorShades, FactorsOutsideTheUsualRange) {
    TColor Light = -1, Dark = -1;
    // White has luminance 1, and the factor 2 makes it 2, above the limit of HLS2RGB.
    EXPECT_THROW(ColorShades(clWhite, Light, Dark, 0.5f, 2.0f), EColorConv);
    EXPECT_EQ(Light, 0xFFFFFF);
    EXPECT_EQ(Dark, -1);

    ColorShades(clBlack, Light, Dark, 1.0f, 0.6f);
    EXPECT_EQ(Light, 0xFFFFFF); // 256 wraps to 0
}

// The light shade keeps the low 8 bits of the rounded distance, as 8-bit arithmetic would, for
// any factor: negative distances wrap from the top, huge ones are multiples of 256, and
// distances that are no number count as 0.
TEST(ColorShades, LightShadeWrapsInEightBitsForAnyFactor) {
    // Expected is 255 minus the wrapped distance. Channel 0 with factor 1.5 gives 384, which keeps
    // 128 and yields 127; channel 255 with -3 gives -3, which wraps to 253 and yields 2.
    struct {
        int Channel;
        float Factor;
        int Expected;
    } const Cases[] = {
        {0, 0.75f, 63},
        {0, 1.5f, 127},
        {0, 2.0f, 255},
        {0, -0.5f, 127},
        {0, -1.0f, 255},
        {255, -3.0f, 2},
        {255, -2.5f, 1}, // -2.5 rounds to -2
        {0, 1e20f, 255},
        {1, -1e20f, 255},
        {0, std::numeric_limits<float>::infinity(), 255},
        {0, std::numeric_limits<float>::quiet_NaN(), 255},
    };
    for (const auto& C : Cases) {
        TColor Light, Dark;
        // The dark factor stays at 0.6 so that the back conversion succeeds and only the light
        // factor is on trial.
        ColorShades(static_cast<TColor>(C.Channel), Light, Dark, C.Factor, 0.6f);
        EXPECT_EQ(Light & 0xFF, C.Expected) << C.Channel << " " << C.Factor;
    }
}

} // namespace
