#include <gtest/gtest.h>

#include "platform/Forms.h"

// Every test program runs headless on the host's offscreen platform with the fixed system-colour
// table, so pixels and metrics do not depend on the machine's desktop.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Application->InitializeOffscreen();
    const int Result = RUN_ALL_TESTS();
    Application->Shutdown();
    return Result;
}
