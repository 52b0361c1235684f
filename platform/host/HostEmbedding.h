// SPDX-License-Identifier: MIT
#pragma once

// The one door of the platform that names a toolkit type, for code that already speaks the
// toolkit: a widget library that offers the platform's controls to other programs. Nothing else
// includes it (the layers test holds that).
//
// A widget the program made becomes the window of one of the platform's controls. The control
// draws into it and hears its input as from a window of its own; the program keeps everything
// else the widget has: its place and size (the control takes the size it is given), its
// visibility, enabled state, font, tooltip, pointer, focus policy, and its life. Dialog keys the
// control does not claim (WM_GETDLGCODE) are left to the toolkit: Tab and Shift+Tab move
// through the program's focus chain, Escape and Enter reach its dialogs, and unclaimed arrows
// go on to the parent.

class QWidget;
class THostWindow;

// A window for TWinControl::AdoptWindow, which gives it its control. It lives until the control
// lets go of it; Widget must outlive it.
THostWindow* HostAdoptWidget(QWidget* Widget);
