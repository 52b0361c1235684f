// SPDX-License-Identifier: MIT
#include "app/Resources.h"
#include "app/Unit1.h"
#include "platform/components/FormReader.h"
#include "platform/components/Forms.h"

// Registers the form's classes and the icon, then starts the application, runs its main form and
// shuts it down.
int main(int argc, char** argv) {
    // The constructor of TForm1 repeats this call, which then does nothing.
    RegisterUnit1();
    RegisterResource("MAINICON", ResourceBytes(Project1Icon, Project1IconSize));
    Application->SetVersion(PROJECT1_VERSION);
    Application->Initialize(argc, argv);
    Application->CreateForm(Form1);
    Application->Run();
    Application->Shutdown();
    return 0;
}
