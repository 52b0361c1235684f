// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "controls/KTValEdt.h"
#include "platform/components/Forms.h"
#include "platform/components/StdCtrls.h"

// Every test program runs headless on the host's offscreen platform with the fixed system-colour
// table, so pixels and metrics do not depend on the machine's desktop. The streamable classes of
// the platform and the control are registered for the tests that read forms; the program's own
// form registers what it needs when it is made.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Application->InitializeOffscreen();
    RegisterForms();
    RegisterStdCtrls();
    RegisterKTValEdt();
    const int Result = RUN_ALL_TESTS();
    Application->Shutdown();
    return Result;
}
