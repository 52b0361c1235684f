// SPDX-License-Identifier: MIT
#pragma once

// Accessibility: how assistive tools (screen readers, magnifiers, test robots) see the program's
// windows through the toolkit's accessibility bridge (AT-SPI on Linux desktops).
//
// Each window of the platform's own kinds (top level, container, self-drawn) gets an accessible
// object that asks its control for a TAccessibleInfo (HM_GETACCESSIBLE) whenever a tool asks,
// and hands on a tool's requests as messages (HM_SETVALUE, HM_TAKEFOCUS). Labels and check boxes
// are the toolkit's own widgets and keep the toolkit's own accessible objects. The tree follows
// the windows: the application, its top-level windows, their children.

#include "platform/core/private/Internal.h"

#include "platform/core/WinApi.h"

class QAccessibleEvent;
class THostWindow;

// Makes the platform's windows known to the toolkit's accessibility; called before a window is
// made, once the toolkit has started. Installing again does nothing.
void HostInstallAccessibility();

// Tells assistive tools that the value of the window's control changed. Info describes the
// control as it is now: a tool's questions while the announcement runs are answered from it,
// so nothing calls back into the platform. A control without a value announces nothing.
void HostAccessibleValueChanged(THostWindow* Window, const TAccessibleInfo& Info);

// Every event the host hands to the toolkit's accessibility goes to Watch first (nullptr: to no
// one), and the previous watch is returned. The toolkit drops events while no bridge listens, as
// on the offscreen platform, so this is where tests see them.
using THostAccessibleWatch = void (*)(QAccessibleEvent* Event);
THostAccessibleWatch HostWatchAccessibleEvents(THostAccessibleWatch Watch);
