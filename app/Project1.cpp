#include "app/Resources.h"
#include "app/Unit1.h"
#include "platform/components/FormReader.h"
#include "platform/components/Forms.h"

int main() {
    RegisterUnit1();
    RegisterResource("MAINICON", ResourceBytes(Project1Icon, Project1IconSize));
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
    Application->Shutdown();
    return 0;
}
