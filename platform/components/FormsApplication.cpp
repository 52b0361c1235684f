// SPDX-License-Identifier: MIT
// Forms: the application object as every control needs it, in a program of the platform's or
// hosted in another program's application: joining the toolkit, the desktop's colours and the
// default handling of exceptions.

#include "platform/components/Forms.h"

#include <cstdio>

#include "platform/core/WinApi.h"
#include "platform/host/private/HostApplication.h"
#include "platform/host/private/HostWindows.h"

TApplication* Application = new TApplication(nullptr);

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {}

TApplication::~TApplication() = default;

void TApplication::InitializeHosted() {
    JoinHost();
}

void TApplication::JoinHost() {
    HostJoin();
    HostSetExceptionHandler([] { Application->HandleException(nullptr); });
    HostSetSystemColorsChanged([] { Application->SystemColorsChanged(); });
    HostLoadSystemColors();
    TCustomControl::SetScreenExtent(HostDesktopExtent());
}

bool TApplication::Initialized() const {
    return HostStarted();
}

// Every form and, through it, every control repaints in the new colours.
void TApplication::SystemColorsChanged() {
    for (int I = 0; I < ComponentCount(); ++I)
        if (auto* Form = dynamic_cast<TWinControl*>(Components(I)))
            Form->Perform(WM_SYSCOLORCHANGE, 0, 0);
}

void TApplication::HandleException(TObject* Sender) {
    try {
        throw;
    } catch (const Exception& E) {
        ReportException(Sender, E);
    } catch (const std::exception& E) {
        ReportException(Sender, Exception(E.what()));
    } catch (...) {
        ReportException(Sender, Exception("Unknown exception"));
    }
}

void TApplication::ReportException(TObject* Sender, const Exception& E) {
    if (OnException)
        OnException(Sender, E);
    else if (FShowUnhandled != nullptr)
        (this->*FShowUnhandled)(E);
    else
        std::fprintf(stderr, "%s: %s\n", FTitle.c_str(), E.Message().c_str());
}
