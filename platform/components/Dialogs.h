// SPDX-License-Identifier: MIT
#pragma once

// Message boxes.

#include <functional>

#include "platform/core/SysUtils.h"

// Shows Msg in a modal box titled with the application's title, with one OK button, and
// returns once the user has closed it.
void ShowMessage(const String& Msg);

// Replaces the box, for tests: while set, ShowMessage calls it instead. Returns the previous
// hook.
using TShowMessageHook = std::function<void(const String& Msg)>;
TShowMessageHook SetShowMessageHook(TShowMessageHook Hook);
