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
    virtual QWidget* Widget() = 0;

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
// The window manager moved or resized a top-level window (LParam: const TRect* of its bounds).
constexpr UINT HM_MOVED = HM_BASE + 5;
// An assistive tool asks about the control (LParam: TAccessibleInfo* to fill in).
constexpr UINT HM_GETACCESSIBLE = HM_BASE + 6;
// An assistive tool asks for a new value (LParam: the value).
constexpr UINT HM_SETVALUE = HM_BASE + 7;
// An assistive tool asks for the keyboard focus to move to the control.
constexpr UINT HM_TAKEFOCUS = HM_BASE + 8;

// What a native window's key-down (WM_KEYDOWN, WM_SYSKEYDOWN) answers: HR_DEFAULTKEY when the
// key reached its control's default handling, of which the native widget's own reaction to the
// key is part (a check box ticks itself on Space). Any other Result, such as that of a key a
// handler withheld by clearing it, keeps the key from the widget, its release included.
constexpr LRESULT HR_DEFAULTKEY = 1;

// Why the platform moves the focus. Keyboard reasons make the toolkit's styles draw their focus
// cue.
enum THostFocusReason { hfOther, hfTab, hfBacktab, hfActivation };

// Creates a window of the kind Params names, inside Parent's window (nullptr: top level), with
// the control's current state.
THostWindow* HostCreateWindow(THostClient* Client, THostWindow* Parent, const TCreateParams& Params,
                              const TRect& Bounds, const TFont& Font, TColor Color, bool Visible);
// Destroys the window; no message reaches the client afterwards.
void HostDestroyWindow(THostWindow* Window);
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

// A modal box with one OK button over Parent (nullptr: over no window); returns when closed.
void HostMessageBox(THostWindow* Parent, const String& Title, const String& Text, bool IsError);
