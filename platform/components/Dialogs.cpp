// SPDX-License-Identifier: MIT
#include "platform/components/Dialogs.h"

#include <utility>

#include "platform/components/Forms.h"
#include "platform/host/private/HostWindows.h"

namespace {
// ShowMessage goes to this hook while one is set, else to a native box; SetShowMessageHook swaps
// hooks, returning the old one for restoring.
TShowMessageHook GHook;
}

void ShowMessage(const String& Msg) {
    if (GHook) {
        GHook(Msg);
        return;
    }
    HostMessageBox(Application->DialogParent(), Application->Title(), Msg, false);
}

TShowMessageHook SetShowMessageHook(TShowMessageHook Hook) {
    return std::exchange(GHook, std::move(Hook));
}
