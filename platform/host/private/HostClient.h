// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/private/Internal.h"

// A native window and the one interface through which it reaches its control, and the messages
// it sends besides the ordinary window messages.

#include "platform/core/WinApi.h"

class QObject;
class QWidget;
class TBitmap;

// What a window knows of its control.
class THostClient {
public:
    // Hands a message to the control and returns its Result.
    virtual LRESULT HostMessage(UINT Msg, WPARAM WParam, LPARAM LParam) = 0;
    // The picture a self-drawn control's last WM_PAINT left, or nullptr for other kinds.
    virtual const TBitmap* HostImage() = 0;

protected:
    ~THostClient() = default;
};

// A native window and the client it reports to. The client is cleared when the platform lets
// go of the window, so late events reach no one.
class THostWindow {
public:
    THostWindow(THostClient* AClient, TWindowKind AKind) : Client(AClient), Kind(AKind) {}
    virtual ~THostWindow() = default;
    // The widget of the window; nullptr for a window that is no widget (a Qt Quick item a
    // program handed over, HostQuickEmbedding.h), which repaints and takes the focus itself.
    virtual QWidget* Widget() = 0;
    // The toolkit's object of the window: its widget or its item.
    virtual QObject* Object();
    // For a window without a widget: a repaint, the keyboard focus (Keyboard: moved by dialog
    // keys), and whether its program lets it take the focus.
    virtual void Repaint() {}
    virtual void TakeFocus(bool /*Keyboard*/) {}
    virtual bool Focusable() { return true; }
    // A widget a program made and handed to the platform (HostEmbedding.h): the platform pushes
    // nothing to it but repaints and the focus.
    virtual bool Adopted() const { return false; }
    // The window has just been given its client (HostAttachClient).
    virtual void Attached() {}
    // Whether assistive tools see the window's control through the platform's description of it.
    virtual bool Accessible() const { return true; }

    THostClient* Client;
    const TWindowKind Kind;
    bool FixedSize = false;
};

// Messages a window sends to its control besides the ordinary window messages.
constexpr UINT HM_BASE = 0xB100;
// The toolkit gave the window the focus (the user clicked a native widget, say).
constexpr UINT HM_FOCUSIN = HM_BASE + 1;
// The focus went to a window that is not the program's.
constexpr UINT HM_FOCUSLEFT = HM_BASE + 2;
// A key that may move the focus (WParam: Tab or an arrow); a nonzero Result means it was used.
constexpr UINT HM_DIALOGKEY = HM_BASE + 3;
// The user ticked or cleared a check box (WParam: 1 or 0).
constexpr UINT HM_CHECKED = HM_BASE + 4;
// The window manager moved or resized a top-level window, or a program resized a widget it
// handed to the platform (LParam: const TRect* of the window's bounds).
constexpr UINT HM_MOVED = HM_BASE + 5;
// An assistive tool asks about the control (LParam: TAccessibleInfo* to fill in).
constexpr UINT HM_GETACCESSIBLE = HM_BASE + 6;
// An assistive tool asks for a new value (LParam: the value).
constexpr UINT HM_SETVALUE = HM_BASE + 7;
// An assistive tool asks for the keyboard focus to move to the control.
constexpr UINT HM_TAKEFOCUS = HM_BASE + 8;
// An assistive tool asks for the control's reset (TAccessibleInfo::ResetAction).
constexpr UINT HM_RESETVALUE = HM_BASE + 9;

// What a native window's key-down (WM_KEYDOWN, WM_SYSKEYDOWN) answers: HR_DEFAULTKEY when the
// key reached its control's default handling, of which the native widget's own reaction to the
// key is part (a check box ticks itself on Space). Any other Result, such as that of a key a
// handler withheld by clearing it, keeps the key from the widget, its release included.
constexpr LRESULT HR_DEFAULTKEY = 1;
