// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/private/Internal.h"

// The toolkit's events on a window's widget, turned into the messages its client hears: mouse
// buttons and moves, keys and the characters they type, the wheel, dialog keys, focus, and the
// picture of a self-drawn control. The platform's own windows, the widgets it adopts from a
// program (HostEmbedding.h) and the Qt Quick items (HostQuickEmbedding.h) share it, so all hear
// their input alike.

#include "platform/core/WinApi.h"

class QEvent;
class QImage;
class QKeyEvent;
class QObject;
class QSinglePointEvent;
class QWheelEvent;
class QWidget;
class THostWindow;

// Hands a message to the window's client, if it still has one, through HostDeliver.
LRESULT HostSend(THostWindow& Window, UINT Msg, WPARAM WParam = 0, LPARAM LParam = 0);

// The platform's window behind a widget: one it made, or one it adopted; nullptr for others.
THostWindow* HostWindowOf(QWidget* Widget);

// Set while the platform moves the toolkit's focus itself, so the focus events that follow are
// not reported back as the user's.
void HostSetSettingFocus(bool Setting);

// What became of a key-down: a key without a virtual key, which the window leaves to its parent;
// one the control withheld from its default handling; one that reached it (HR_DEFAULTKEY).
enum class THostKeyDown { Unmapped, Withheld, Passed };

// Whether a key the control did not claim with Code (its answer to WM_GETDLGCODE) is the
// toolkit's: Tab moves the focus, unclaimed arrows, Enter and Escape go on to the parents and
// the dialog's buttons, as the classic dialog manager keeps such keys from a control. Adopted
// widgets and Qt Quick items alike.
bool HostLeftToToolkit(WORD Key, LRESULT Code);

class THostEvents {
public:
    // Target is the window's widget or item, which a handler may destroy.
    THostEvents(THostWindow& AWindow, QObject* ATarget) : Window(AWindow), Target(ATarget) {}

    // Mouse buttons as messages: the held buttons and modifiers after the event, and the signed
    // client position. Other buttons are ignored, so they go on to the parent. A mouse event,
    // or the single-point event Qt Quick makes of a touch for an item that takes the mouse.
    void SendButton(QSinglePointEvent* E, UINT Left, UINT Right, UINT Middle);
    void SendMouse(UINT Msg, QSinglePointEvent* E);

    // Keys as messages. Auto-repeat arrives as further key-downs; its releases are dropped, so
    // the control sees one key-up at the end. The characters a key types follow its key-down as
    // WM_CHAR, in the program's code page ('?' for those outside it); Alt combinations and Delete
    // type none. A key-up is false for a key without a virtual key.
    THostKeyDown SendKeyDown(QKeyEvent* E);
    bool SendKeyUp(QKeyEvent* E);

    // The wheel reaches the control under the pointer, focused or not; a turn the control does
    // not use is left to the parent. A wheel that turns only sideways counts like the upright
    // one.
    bool SendWheel(QWheelEvent* E);

    // Tab, Shift+Tab and the arrows go to the form first, which may move the focus with them;
    // true when it did.
    bool SendDialogKey(QKeyEvent* E);

    // The toolkit moved its focus to or away from the widget. A move inside the program is
    // reported by the window that receives the focus.
    void FocusIn();
    void FocusOut();

    // Paints a self-drawn control's window: the control paints at the widget's scale, which it
    // is told of before the first paint that sees it, and its picture is shown at that scale,
    // nothing erased first.
    void PaintPicture();
    // The control's picture painted afresh at Scale (told to the control first when it
    // changed), as an image over the picture's own pixels, valid until the next paint; a null
    // image when there is none.
    QImage Picture(int Scale);

private:
    THostWindow& Window;
    QObject* const Target;
    // The scale the control was last told of; 0 before the first paint, so the first one tells.
    int FReportedScale = 0;
};
