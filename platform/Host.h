#pragma once

// The bridge between the component library's windowed controls and the native windows of the
// host toolkit. Only platform sources include this header.
//
// The platform pushes its state to a window through these functions; the window reports input,
// focus and size back as messages to its control. A window never calls back into the platform
// while one of these functions runs.

#include "platform/Graphics.h"
#include "platform/SysUtils.h"
#include "platform/Types.h"

class TWinControl;
class THostWindow;

// Creates the native window of Control (inside its parent's window, if it has one), of the kind
// the control's class asks for, and gives it the control's current state.
THostWindow* HostCreateWindow(TWinControl* Control);
void HostDestroyWindow(THostWindow* Window);
void HostSetBounds(THostWindow* Window, const TRect& Bounds);
void HostSetVisible(THostWindow* Window, bool Visible);
// Schedules a repaint; the paint arrives later from the event loop.
void HostInvalidate(THostWindow* Window);
// Gives the native window the keyboard focus, without sending focus messages back.
void HostSetFocus(THostWindow* Window);
void HostSetText(THostWindow* Window, const String& Text);
void HostSetChecked(THostWindow* Window, bool Checked);
void HostSetFont(THostWindow* Window, const TFont& Font);
void HostSetColor(THostWindow* Window, TColor Color);
// A top-level window: whether the user may resize it.
void HostSetFixedSize(THostWindow* Window, bool Fixed);
// Moves a top-level window to the middle of the desktop.
void HostCenterOnDesktop(THostWindow* Window);

// The width and height of Text in the native widgets' rendering of Font.
TPoint HostTextExtent(const TFont& Font, const String& Text);

// Fills the system-colour table from the toolkit's application palette.
void HostLoadSystemColors();
// Sets the icon of every window from an image file's bytes (PNG, or an icon file with an image
// for each size, all of which the icon offers); false when they hold no image.
bool HostSetApplicationIcon(const std::string& ImageBytes);
// Runs the event loop until the last window closes.
void HostRun();
// A modal box with one OK button, over the active window.
void HostMessageBox(const String& Title, const String& Text, bool IsError);
