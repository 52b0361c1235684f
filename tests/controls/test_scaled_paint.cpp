// SPDX-License-Identifier: MIT
// TSliderEdit at a desktop scale: the window reports it, the control's pictures follow, and every
// pixel is the scale-1 picture's in blocks except where text is drawn at device resolution.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "controls/KTValEdt.h"
#include "tests/support/PixelArt.h"
#include "tests/support/SliderEditProbe.h"

namespace {

using Probe = TSliderEditProbe;

class ScaledPaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        Control.SetRulerDirection(rdHorizontal);
        Control.SetWidth(201);
        Control.SetHeight(36);
        Control.SetValue(-128);
    }
    const TBitmap& Paint() {
        Probe::NumHeight(Control) = 15;
        Control.Perform(WM_PAINT, 0, 0);
        return Control.WindowImage();
    }
    // The logical pixels of a picture, row by row.
    static std::vector<TColor> LogicalPixels(const TBitmap& B) {
        std::vector<TColor> Pixels;
        for (int Y = 0; Y < B.Height(); ++Y)
            for (int X = 0; X < B.Width(); ++X)
                Pixels.push_back(B.PixelColor(X, Y));
        return Pixels;
    }
    static std::vector<TColor> DevicePixels(const TBitmap& B) {
        std::vector<TColor> Pixels;
        for (int Y = 0; Y < B.DeviceHeight(); ++Y)
            for (int X = 0; X < B.DeviceWidth(); ++X)
                Pixels.push_back(B.DevicePixelColor(X, Y));
        return Pixels;
    }

    TSliderEdit Control{nullptr};
};

bool Inside(const TRect& R, int X, int Y) {
    return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom;
}

// The form's control at scale 2: its window image and off-screen picture take the scale at the
// same logical size. Outside the readout and the reset button every logical pixel is a uniform
// 2 x 2 block in the scale-1 colour; inside them the glyphs' edges split blocks. Back at scale 1
// the picture is the one painted before.
TEST_F(ScaledPaintTest, PictureIsTheScaleOnePictureInBlocksExceptItsTexts) {
    const std::vector<TColor> Plain = LogicalPixels(Paint());
    const std::vector<TColor> PlainDevice = DevicePixels(Control.WindowImage());

    Control.Perform(CM_SCALECHANGED, 2, 0);
    EXPECT_EQ(Control.ScaleFactor(), 2);
    for (const TBitmap* B :
         {&Control.WindowImage(), static_cast<const TBitmap*>(&Probe::Bitmap(Control))}) {
        EXPECT_EQ(B->Scale(), 2);
        EXPECT_EQ(B->Width(), 201);
        EXPECT_EQ(B->Height(), 36);
    }
    const TBitmap& Scaled = Paint();

    const TRect Readout{168, 3, 198, 18};
    const TRect ZeroButton{3, 3, 18, 15};
    std::vector<TPoint> Wrong; // blocks outside the texts that are split or off colour
    bool ReadoutMixed = false;
    bool ZeroMixed = false;
    for (int Y = 0; Y < 36; ++Y)
        for (int X = 0; X < 201; ++X) {
            bool Uniform = true;
            for (int I = 0; I < 4; ++I)
                Uniform = Uniform && Scaled.DevicePixelColor(2 * X + I % 2, 2 * Y + I / 2) ==
                                         Scaled.PixelColor(X, Y);
            ReadoutMixed = ReadoutMixed || (!Uniform && Inside(Readout, X, Y));
            ZeroMixed = ZeroMixed || (!Uniform && Inside(ZeroButton, X, Y));
            if (Inside(Readout, X, Y) || Inside(ZeroButton, X, Y))
                continue;
            if (!Uniform || Scaled.PixelColor(X, Y) != Plain[static_cast<size_t>(Y * 201 + X)])
                Wrong.push_back(TPoint{X, Y});
        }
    ASSERT_TRUE(Wrong.empty()) << Wrong.size() << " blocks differ, the first at ("
                               << Wrong.front().X << ", " << Wrong.front().Y << ")";
    EXPECT_TRUE(ReadoutMixed) << "the readout's digits are enlarged glyphs";
    EXPECT_TRUE(ZeroMixed) << "the reset button's 0 is an enlarged glyph";

    Control.Perform(CM_SCALECHANGED, 1, 0);
    EXPECT_EQ(Probe::Bitmap(Control).Scale(), 1);
    EXPECT_EQ(DevicePixels(Paint()), PlainDevice);
}

// The window's report is taken as a whole number from 1 to kMaxBitmapScale.
TEST_F(ScaledPaintTest, ReportedScalesOutsideTheRangeTakeTheNearestEnd) {
    const std::vector<std::pair<WPARAM, int>> Cases = {
        {3, 3}, {0, 1}, {1000, kMaxBitmapScale}, {2, 2}};
    for (const auto& [Reported, Taken] : Cases) {
        Control.Perform(CM_SCALECHANGED, Reported, 0);
        EXPECT_EQ(Control.ScaleFactor(), Taken) << Reported;
        EXPECT_EQ(Probe::Bitmap(Control).Scale(), Taken) << Reported;
        EXPECT_EQ(Control.WindowImage().Scale(), Taken) << Reported;
    }
}

} // namespace
