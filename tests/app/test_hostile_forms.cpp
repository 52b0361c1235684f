// SPDX-License-Identifier: MIT
// Descriptions made to hurt: deep nesting, sizes and fonts at the ends of the integer range.
// The reader reads them or raises EReadError naming the line; whatever it read paints, and the
// pictures cost no more than a screen can show.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "controls/KTValEdt.h"
#include "platform/components/FormReader.h"
#include "platform/components/Forms.h"
#include "platform/components/StdCtrls.h"
#include "tests/support/SliderEditProbe.h"

namespace {

std::string Nested(int Depth) {
    std::string Text = "object F: TForm\n";
    for (int I = 1; I < Depth; ++I)
        Text += "object B" + std::to_string(I) + ": TCheckBox\n";
    for (int I = 0; I < Depth; ++I)
        Text += "end\n";
    return Text;
}

std::string OneSlider(const std::string& Properties) {
    return "object F: TForm\n"
           "  object S: TSliderEdit\n" +
           Properties +
           "  end\n"
           "  object L: TLabel\n" +
           Properties +
           "    Caption = 'x'\n"
           "  end\n"
           "end\n";
}

struct THostile {
    const char* Name;
    std::string Text;
    int Line;            // 0: the text reads
    const char* Message; // when it does not
};

TEST(HostileForms, ReadOrFailWithTheirLineAndPaintWithinTheScreen) {
    const THostile Cases[] = {
        {"nesting at the limit", Nested(kMaxObjectDepth), 0, ""},
        {"nesting one deeper", Nested(kMaxObjectDepth + 1), kMaxObjectDepth + 1,
         "objects nested more than 256 deep"},
        {"nesting 30000 deep", Nested(30000), kMaxObjectDepth + 1,
         "objects nested more than 256 deep"},
        {"the widest control", OneSlider("    Width = 2147483647\n"), 0, ""},
        {"the tallest control", OneSlider("    Height = 2147483647\n"), 0, ""},
        {"30000 x 30000", OneSlider("    Width = 30000\n    Height = 30000\n"), 0, ""},
        {"negative sizes", OneSlider("    Width = -2147483648\n    Height = -1\n"), 0, ""},
        {"far away", OneSlider("    Left = -2147483648\n    Top = 2147483647\n"), 0, ""},
        {"the smallest font height", OneSlider("    Font.Height = -2147483648\n"), 0, ""},
        {"the largest font height", OneSlider("    Font.Height = 2147483647\n"), 0, ""},
        {"a font height of 0", OneSlider("    Font.Height = 0\n"), 0, ""},
        {"a value beyond 32 bits", OneSlider("    Width = 2147483648\n"), 3,
         "bad value for Width: 2147483648 is out of the 32-bit range"},
    };
    for (const THostile& C : Cases) {
        SCOPED_TRACE(C.Name);
        TForm Form(nullptr);
        try {
            ReadComponent(C.Text, &Form);
            EXPECT_EQ(C.Line, 0) << "read, but should fail at line " << C.Line;
        } catch (const EReadError& E) {
            EXPECT_EQ(E.Line(), C.Line) << E.Message();
            EXPECT_EQ(E.Message(), "Line " + std::to_string(C.Line) + ": " + C.Message);
        }
        // Everything that was made paints, in windows of its own.
        Form.HandleNeeded();
        for (int I = 0; I < Form.ComponentCount(); ++I)
            if (auto* Custom = dynamic_cast<TCustomControl*>(Form.Components(I))) {
                Custom->Perform(WM_PAINT, 0, 0);
                EXPECT_LE(Custom->WindowImage().Width(), Custom->ImageSize().X);
                EXPECT_LE(Custom->ImageSize().X, TBitmap::kMaxSide);
                EXPECT_LE(Custom->ImageSize().Y, TBitmap::kMaxSide);
            }
    }
}

// The control keeps the size it was given; only its pictures stop at what a screen can show.
TEST(HostileForms, AHugeControlKeepsItsSizeButPaintsOnlyWhatCanBeSeen) {
    TForm Form(nullptr);
    ReadComponent(OneSlider("    Width = 2147483647\n    Height = 30000\n"), &Form);
    auto* Slider = dynamic_cast<TSliderEdit*>(Form.FindComponent("S"));
    ASSERT_NE(Slider, nullptr);
    EXPECT_EQ(Slider->Width(), INT_MAX);
    EXPECT_EQ(Slider->Height(), 30000);
    Slider->Perform(WM_PAINT, 0, 0);
    // Both pictures, the control's own and its window's, stop at the desktop's extent.
    const TPoint Size = Slider->ImageSize();
    EXPECT_GT(Size.X, 0);
    EXPECT_LT(Size.X, 30000);
    EXPECT_LT(Size.Y, 30000);
    const TBitmap& Image = Slider->WindowImage();
    EXPECT_EQ(Image.Width(), Size.X);
    EXPECT_EQ(Image.Height(), Size.Y);
    EXPECT_EQ(TSliderEditProbe::Bitmap(*Slider).Width(), Size.X);
    EXPECT_EQ(TSliderEditProbe::Bitmap(*Slider).Height(), Size.Y);
    // The picture starts as any other does: the raised bevel's light corner at the top left.
    EXPECT_EQ(Image.PixelColor(0, 0), ColorToRGB(clBtnHighlight));
}

} // namespace
