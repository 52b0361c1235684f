#include "app/Resources.h"
#include "app/Unit1.h"
#include "platform/FormReader.h"
#include "platform/Forms.h"

namespace {
const TResourceRegistration MainIcon("MAINICON", ResourceBytes(Project1Icon, Project1IconSize));
}

int main() {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
    Application->Shutdown();
    return 0;
}
