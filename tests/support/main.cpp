#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Forms.h"
#include "platform/WinApi.h"

// Every test program runs headless on the host's offscreen platform with the fixed system-colour
// table, so pixels and metrics do not depend on the machine's desktop.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Application->Initialize();
    ResetSysColors();
    const int Result = RUN_ALL_TESTS();
    Application->Shutdown();
    return Result;
}
