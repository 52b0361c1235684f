#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/Forms.h"
#include "platform/WinApi.h"

// Every test program runs headless on the host's offscreen platform with the fixed system-colour
// table, so pixels and metrics do not depend on the machine's desktop.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (getenv("XDG_RUNTIME_DIR") == nullptr) {
        // The toolkit wants a private runtime folder and complains without one.
        const std::string Dir = "/tmp/runtime-" + std::to_string(getuid());
        mkdir(Dir.c_str(), 0700);
        chmod(Dir.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", Dir.c_str(), 1);
    }
    Application->Initialize();
    ResetSysColors();
    const int Result = RUN_ALL_TESTS();
    Application->Shutdown();
    return Result;
}
