// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <cstdlib>

// The editor's tests need no window toolkit: a GUI application on the offscreen platform is
// all the editor asks for.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication App(argc, argv);
    return RUN_ALL_TESTS();
}
