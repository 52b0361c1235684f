/*
 * Builds one slider from a null argument and checks its initial measurements.
 */
#include <gtest/gtest.h>

#include "controls/KTValEdt.h"

TEST(Smoke, ControlConstructs) {
    TSliderEdit Control(nullptr);
    EXPECT_EQ(Control.Width(), 36);
    EXPECT_EQ(Control.Height(), 140);
    EXPECT_EQ(Control.TrackLength(), 77 + 15 - 15);
}
