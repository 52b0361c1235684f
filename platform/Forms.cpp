/*
 * Creates the Qt application object on request and destroys it on shutdown.
 */
#include "platform/Forms.h"

#include <QApplication>

#include <memory>

namespace {

// QApplication keeps references to these arguments, so they must outlive it.
int GArgc = 1;
char GArgv0[] = "Project1";
char* GArgv[] = {GArgv0, nullptr};
std::unique_ptr<QApplication> GQtApp;

} // namespace

TApplication* Application = new TApplication(nullptr);

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {}

TApplication::~TApplication() = default;

void TApplication::Initialize() {
    // An instance created elsewhere is kept; GQtApp stays empty and Shutdown leaves it alone.
    if (QCoreApplication::instance() == nullptr)
        GQtApp = std::make_unique<QApplication>(GArgc, GArgv);
}

void TApplication::Shutdown() {
    GQtApp.reset();
}

bool TApplication::Initialized() const {
    return QCoreApplication::instance() != nullptr;
}
