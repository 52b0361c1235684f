// SPDX-License-Identifier: MIT
#pragma once

// The native windows behind the windowed controls.
//
// The platform pushes a control's state to its window through these functions; the window
// reports input, focus, size and paint requests back as messages through the one interface it
// knows, THostClient. The host never learns which class of control sits behind a window: each
// control says what kind of window it needs (TCreateParams). A window never calls back into the
// platform while one of these functions runs.

#include "platform/core/private/Internal.h"

#include "platform/core/SysUtils.h"
#include "platform/core/Types.h"
#include "platform/core/WinApi.h"
#include "platform/drawing/Graphics.h"
#include "platform/host/private/HostClient.h"

// Why the platform moves the focus. Keyboard reasons make the toolkit's styles draw their focus
// cue.
enum THostFocusReason { hfOther, hfTab, hfBacktab, hfActivation };

// Creates a window of the kind Params names, inside Parent's window (nullptr: top level), with
// the control's current state, through the window maker; without one it makes none and returns
// nullptr, which every function here takes as "no window".
THostWindow* HostCreateWindow(THostClient* Client, THostWindow* Parent, const TCreateParams& Params,
                              const TRect& Bounds, const TFont& Font, TColor Color, bool Visible);

// The native windows the platform makes for its own controls (top-level windows, labels, check
// boxes, containers and self-drawn windows) and its message boxes are a program's: a control
// hosted in another program's window gets its window from that program (TWinControl::AdoptWindow,
// HostEmbedding.h) and asks for none. So they live in a source of their own,
// HostWindowsNative.cpp, and HostCreateWindow reaches them only through the maker a program's
// start-up installs with HostUseNativeWindows (TApplication::Initialize does); a library that
// only hosts controls links none of them.
using THostWindowMaker = THostWindow* (*)(THostClient* Client, THostWindow* Parent,
                                          const TCreateParams& Params, const TRect& Bounds,
                                          const TFont& Font, TColor Color, bool Visible);
void HostSetWindowMaker(THostWindowMaker Maker);
// Installs the maker of the native windows; from the first window it makes on, a window that
// another X client destroys is closed as if the user had closed it.
void HostUseNativeWindows();
// Whether HostSetBounds is moving or resizing a window just now: a window does not report back
// the bounds it was just given.
bool HostSettingBounds();
// Gives a window made without a client (an adopted one) its client, which hears at once the
// bounds the window has.
void HostAttachClient(THostWindow* Window, THostClient* Client);
// Destroys the window (an adopted widget is only let go of); no message reaches the client
// afterwards.
void HostDestroyWindow(THostWindow* Window);
// Whether the window may take the keyboard focus: always, unless it is an adopted widget whose
// program keeps it from the focus (its focus policy).
bool HostCanTakeFocus(THostWindow* Window);
void HostSetBounds(THostWindow* Window, const TRect& Bounds);
void HostSetVisible(THostWindow* Window, bool Visible);
// Whether the window takes mouse, keyboard and wheel input; a disabled native widget greys out,
// a self-drawn window keeps showing its control's picture. The platform moves the focus off the
// window before it disables it.
void HostSetEnabled(THostWindow* Window, bool Enabled);
// The tooltip shown once the pointer rests on the window; empty for none.
void HostSetToolTip(THostWindow* Window, const String& Text);
// The pointer's shape over the window, by its classic cursor number.
void HostSetCursor(THostWindow* Window, int Cursor);
// Schedules a repaint; the paint arrives later from the event loop.
void HostInvalidate(THostWindow* Window);
// Gives the window the keyboard focus, without reporting it back.
void HostSetFocus(THostWindow* Window, THostFocusReason Reason);
// The title of a top-level window, the text of a label or the caption of a check box.
void HostSetText(THostWindow* Window, const String& Text);
void HostSetChecked(THostWindow* Window, bool Checked);
void HostSetFont(THostWindow* Window, const TFont& Font);
// The background of a top-level window; other windows show their parent's or paint their own.
void HostSetColor(THostWindow* Window, TColor Color);
// A top-level window: whether the user may resize it.
void HostSetFixedSize(THostWindow* Window, bool Fixed);
// The part of the desktop that windows may use, on the screen that shows Window (or the
// primary screen), in desktop coordinates.
TRect HostDesktopRect(THostWindow* Window);

// The width and height of the smallest rectangle that holds every screen of the desktop.
TPoint HostDesktopExtent();

// The width and height of Text in the native widgets' rendering of Font.
TPoint HostTextExtent(const TFont& Font, const String& Text);

// A modal box with one OK button over Parent (nullptr: over no window); returns when closed. A
// program's, beside its native windows (HostWindowsNative.cpp).
void HostMessageBox(THostWindow* Parent, const String& Title, const String& Text, bool IsError);
