// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

// The native look is compared with the stock widgets it imitates, which need a QApplication; the
// offscreen platform draws them without a display.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication App(argc, argv);
    return RUN_ALL_TESTS();
}
