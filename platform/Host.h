#pragma once

// The bridge between the component library's windowed controls and the native windows of the
// host toolkit. Only platform sources include this header.

#include "platform/Types.h"

class TWinControl;
class THostWindow;

// Creates the native window of Control (inside its parent's window, if it has one).
THostWindow* HostCreateWindow(TWinControl* Control);
void HostDestroyWindow(THostWindow* Window);
void HostSetBounds(THostWindow* Window, const TRect& Bounds);
void HostSetVisible(THostWindow* Window, bool Visible);
// Schedules a repaint; the paint arrives later from the event loop.
void HostInvalidate(THostWindow* Window);
// Gives the native window the keyboard focus, without sending focus messages back.
void HostSetFocus(THostWindow* Window);
