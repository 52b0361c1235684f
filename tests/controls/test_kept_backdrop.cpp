// SPDX-License-Identifier: MIT
// The picture a paint leaves, whatever the painting keeps from earlier paints (the backdrops of
// alike controls, the parts the last paint drew), is the picture composed part by part: after a
// change of anything the picture shows, and with alike controls painted in turns.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "controls/KTValEdt.h"
#include "tests/support/SliderEditProbe.h"

namespace {

using Probe = TSliderEditProbe;

// Where a control's last picture differs from its picture composed afresh; empty when alike.
std::string Difference(TSliderEdit& C) {
    TBitmap Composed;
    Probe::Compose(C, Composed);
    const TBitmap& Shown = C.WindowImage();
    if (Shown.DeviceWidth() != Composed.DeviceWidth() ||
        Shown.DeviceHeight() != Composed.DeviceHeight())
        return "the picture has another size";
    for (int Y = 0; Y < Shown.DeviceHeight(); ++Y)
        for (int X = 0; X < Shown.DeviceWidth(); ++X)
            if (Shown.DevicePixelColor(X, Y) != Composed.DevicePixelColor(X, Y)) {
                std::ostringstream Out;
                Out << "device pixel (" << X << ", " << Y << ") is " << std::hex
                    << Shown.DevicePixelColor(X, Y) << ", composed "
                    << Composed.DevicePixelColor(X, Y);
                return Out.str();
            }
    return {};
}

std::unique_ptr<TSliderEdit> FormControl(TCustomControl& Parent) {
    auto C = std::make_unique<TSliderEdit>(nullptr);
    C->SetParent(&Parent);
    C->SetRulerDirection(rdHorizontal);
    C->SetBounds(0, 0, 201, 36);
    C->SetFocusRect(true);
    return C;
}

class KeptBackdropTest : public ::testing::Test {
protected:
    void TearDown() override { ResetSysColors(); }

    TCustomControl Form{nullptr};
};

struct TChange {
    const char* Name;
    std::function<void(TSliderEdit&)> Apply;
};

// Each change lands between two paints of the same control: the second picture shows it.
TEST_F(KeptBackdropTest, EveryChangeBetweenPaintsShows) {
    std::vector<TChange> Changes = {
        {"value",
         [](TSliderEdit& C) {
             C.SetValue(77);
         }},
        {"value to the minimum",
         [](TSliderEdit& C) {
             C.SetValue(C.MinValue());
         }},
        {"focus",
         [](TSliderEdit& C) {
             C.SetFocus();
         }},
        {"mouse held",
         [](TSliderEdit& C) {
             Probe::MouseHeld(C) = true;
         }},
        {"increase pressed",
         [](TSliderEdit& C) {
             Probe::Pressed(C) = 0;
         }},
        {"decrease pressed",
         [](TSliderEdit& C) {
             Probe::Pressed(C) = 1;
         }},
        {"reset pressed",
         [](TSliderEdit& C) {
             Probe::Pressed(C) = 2;
         }},
        {"background",
         [](TSliderEdit& C) {
             C.Colors()->SetBackground(clRed);
         }},
        {"readout background",
         [](TSliderEdit& C) {
             C.Colors()->SetNumBackground(clNavy);
         }},
        {"ruler",
         [](TSliderEdit& C) {
             C.Colors()->SetRuler(clTeal);
         }},
        {"ticks",
         [](TSliderEdit& C) {
             C.Colors()->SetTickMarks(clYellow);
         }},
        {"thumb top",
         [](TSliderEdit& C) {
             C.Colors()->SetSliderTop(clAqua);
         }},
        {"thumb mark",
         [](TSliderEdit& C) {
             C.Colors()->SetSliderMark(clFuchsia);
         }},
        {"thumb border",
         [](TSliderEdit& C) {
             C.Colors()->SetSliderBorder(clMaroon);
         }},
        {"digits",
         [](TSliderEdit& C) {
             C.Font()->SetColor(clWhite);
         }},
        {"font",
         [](TSliderEdit& C) {
             C.Font()->SetHeight(-16);
         }},
        {"scale",
         [](TSliderEdit& C) {
             C.Perform(CM_SCALECHANGED, 2, 0);
         }},
        {"size",
         [](TSliderEdit& C) {
             C.SetBounds(0, 0, 240, 40);
         }},
        {"bevel",
         [](TSliderEdit& C) {
             C.SetBevelStyle(bvLowered);
         }},
        {"border",
         [](TSliderEdit& C) {
             C.SetBorderWidth(4);
         }},
        {"display width",
         [](TSliderEdit& C) {
             C.SetDisplayWidth(40);
         }},
        {"thumb width",
         [](TSliderEdit& C) {
             C.SetSliderWidth(20);
         }},
        {"spin buttons",
         [](TSliderEdit& C) {
             C.SetSpinBtnHeight(8);
         }},
        {"tick style",
         [](TSliderEdit& C) {
             C.SetTickStyle(tsMinMax);
         }},
        {"range, moving the zero tick",
         [](TSliderEdit& C) {
             C.SetMinValue(-20);
         }},
        {"inverted ruler",
         [](TSliderEdit& C) {
             C.SetInvertedRuler(true);
         }},
        {"mirrored",
         [](TSliderEdit& C) {
             C.SetMirrored(true);
         }},
        {"direction",
         [](TSliderEdit& C) {
             C.SetRulerDirection(rdVertical);
         }},
        {"picture shown",
         [](TSliderEdit& C) {
             C.Perform(CM_PICTURESHOWN, 0, 0);
         }},
        {"picture shown with the focus",
         [](TSliderEdit& C) {
             C.SetFocus();
             C.Perform(CM_PICTURESHOWN, 0, 0);
             C.SetValue(C.Value() + 9);
         }},
        {"picture shown while the mouse is held",
         [](TSliderEdit& C) {
             Probe::MouseHeld(C) = true;
             C.Perform(CM_PICTURESHOWN, 0, 0);
             C.SetValue(C.Value() - 9);
         }},
        // The readout squeezed against the buttons: composed in full.
        {"overlapping parts",
         [](TSliderEdit& C) {
             C.SetBounds(0, 0, 201, 14);
         }},
    };
    // Each desktop colour, whichever part of the picture shows it, with the control's own
    // colours fixed, so that the desktop's are the only ones to change (the arrows and the "0"
    // show the button text, as the ticks do until set).
    std::vector<std::string> ColourNames;
    for (int Index = 0; Index < COLOR_COUNT; ++Index)
        ColourNames.push_back("desktop colour " + std::to_string(Index));
    for (int Index = 0; Index < COLOR_COUNT; ++Index)
        Changes.push_back(
            {ColourNames[static_cast<size_t>(Index)].c_str(), [Index](TSliderEdit& C) {
                 for (int Role = 0; Role < kColorRoleCount; ++Role)
                     C.SetRoleColor(static_cast<TColorRole>(Role),
                                    ColorToRGB(C.RoleColor(static_cast<TColorRole>(Role))));
                 C.Perform(WM_PAINT, 0, 0);
                 SetSysColor(Index, 0x102030 + static_cast<uint32_t>(Index));
                 C.Perform(WM_SYSCOLORCHANGE, 0, 0);
             }});
    for (const TChange& Change : Changes) {
        ResetSysColors();
        const std::unique_ptr<TSliderEdit> C = FormControl(Form);
        C->Perform(WM_PAINT, 0, 0);
        C->Perform(WM_PAINT, 0, 0);
        ASSERT_EQ(Difference(*C), "") << "before: " << Change.Name;
        Change.Apply(*C);
        C->Perform(WM_PAINT, 0, 0);
        EXPECT_EQ(Difference(*C), "") << Change.Name;
        // And back to the first state's backdrop, with the thumb elsewhere.
        C->SetValue(-5);
        C->Perform(WM_PAINT, 0, 0);
        EXPECT_EQ(Difference(*C), "") << "the paint after: " << Change.Name;
    }
}

// Alike controls share one backdrop; each shows its own value, focus and pressed part, painted
// in turns, and a control that lost its pixels (shown and let go) paints in full again.
TEST_F(KeptBackdropTest, AlikeControlsPaintedInTurnsEachShowTheirOwn) {
    std::vector<std::unique_ptr<TSliderEdit>> Controls;
    for (int I = 0; I < 3; ++I)
        Controls.push_back(FormControl(Form));
    Controls[0]->SetValue(-128);
    Controls[1]->SetValue(127);
    Controls[2]->SetValue(3);
    for (int Round = 0; Round < 4; ++Round) {
        Controls[Round % 3]->SetFocus();
        Probe::Pressed(*Controls[(Round + 1) % 3]) = Round % 3 - 1;
        if (Round == 2)
            Controls[1]->Perform(CM_PICTURESHOWN, 0, 0);
        for (size_t I = 0; I < Controls.size(); ++I) {
            Controls[I]->SetValue(Controls[I]->Value() + Round * 7);
            Controls[I]->Perform(WM_PAINT, 0, 0);
            EXPECT_EQ(Difference(*Controls[I]), "") << "round " << Round << ", control " << I;
        }
    }
}

} // namespace
