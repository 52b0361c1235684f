// SPDX-License-Identifier: MIT
// The control as assistive tools see it, through the platform's description: a slider over
// Value that steps by SmallChange, named by its Hint or else its Name, taking a tool's value
// through its setter.

#include <gtest/gtest.h>

#include <string>

#include "controls/KTValEdt.h"
#include "tests/support/SliderEditProbe.h"

namespace {

TAccessibleInfo Describe(TWinControl& Control) {
    TAccessibleInfo Info;
    Control.GetAccessibleInfo(Info);
    return Info;
}

TEST(SliderEditAccessible, IsASliderOverItsValueRangeAndSmallChange) {
    TSliderEdit Slider(nullptr);
    Slider.SetMinValue(-20);
    Slider.SetMaxValue(40);
    Slider.SetValue(7);
    Slider.SetSmallChange(3);
    Slider.SetMediumChange(9);
    Slider.SetLargeChange(30);
    const TAccessibleInfo Info = Describe(Slider);
    EXPECT_EQ(Info.Role, arSlider);
    EXPECT_TRUE(Info.HasValue);
    EXPECT_EQ(Info.Value, 7);
    EXPECT_EQ(Info.MinValue, -20);
    EXPECT_EQ(Info.MaxValue, 40);
    EXPECT_EQ(Info.MinIncrement, 3);
}

// No tab stop, yet a press focuses it: tools may give it the focus too.
TEST(SliderEditAccessible, IsFocusableWithoutATabStopWhileEnabled) {
    TSliderEdit Slider(nullptr);
    ASSERT_FALSE(Slider.TabStop());
    EXPECT_TRUE(Describe(Slider).Focusable);
    EXPECT_FALSE(Describe(Slider).Focused);
    Slider.SetFocus();
    EXPECT_TRUE(Describe(Slider).Focused);
    Slider.SetEnabled(false);
    EXPECT_FALSE(Describe(Slider).Focusable);
    EXPECT_FALSE(Describe(Slider).Enabled);
}

TEST(SliderEditAccessible, IsNamedByItsHintElseByItsName) {
    struct Case {
        const char* Name;
        const char* Hint;
        const char* Expected;
    };
    const Case Cases[] = {
        {"SliderEdit1", "", "SliderEdit1"},
        {"SliderEdit1", "Volume", "Volume"},
        {"", "Volume", "Volume"},
        {"", "", ""},
    };
    for (const Case& C : Cases) {
        TSliderEdit Slider(nullptr);
        Slider.SetName(C.Name);
        Slider.SetHint(C.Hint);
        EXPECT_EQ(Describe(Slider).Name, C.Expected) << C.Name << " / " << C.Hint;
    }
}

// A tool's value goes through the Value setter: clamped into the range, one OnChange per change,
// none for the value already held.
TEST(SliderEditAccessible, AToolsValueIsClampedAndNotifiesOnce) {
    struct Case {
        int Requested;
        int Value;
        int Changes;
    };
    const Case Cases[] = {{50, 50, 1}, {500, 127, 1}, {-500, -128, 1}, {0, 0, 0}};
    for (const Case& C : Cases) {
        TCountingSliderEdit Slider;
        TWinControl& Control = Slider;
        Control.SetAccessibleValue(C.Requested);
        EXPECT_EQ(Slider.Value(), C.Value) << C.Requested;
        EXPECT_EQ(Slider.Changes, C.Changes) << C.Requested;
        EXPECT_EQ(Describe(Slider).Value, C.Value) << C.Requested;
    }
}

} // namespace
