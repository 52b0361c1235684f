// SPDX-License-Identifier: MIT
#include "platform/host/private/HostEvents.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVariant>
#include <QWheelEvent>
#include <QWidget>
#include <QtMath>

#include <algorithm>

#include "platform/drawing/Canvas.h"
#include "platform/host/private/HostApplication.h"
#include "platform/host/private/HostClient.h"
#include "platform/host/private/HostInput.h"

namespace {

// Turns Qt input, focus and paint requests into window messages for the control behind a
// THostWindow. An event's key or buttons are translated first, the modifier state is synchronised,
// and HostSend then delivers the message, whose result decides whether the toolkit still handles
// the event. Handlers run inside that send and may detach the client, so code that sends twice
// checks again in between. Painting works by message too: the control draws into its own bitmap,
// which is then shown. This flag silences both focus notifications while it is set.
bool GSettingFocus = false;

} // namespace

LRESULT HostSend(THostWindow& Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
    LRESULT Result = 0;
    // Without a client the result is 0, which a caller can't tell from a control that answered 0.
    if (Window.Client != nullptr)
        HostDeliver([&] { Result = Window.Client->HostMessage(Msg, WParam, LParam); });
    return Result;
}

THostWindow* HostWindowOf(QWidget* Widget) {
    if (Widget == nullptr)
        return nullptr;
    if (auto* Own = dynamic_cast<THostWindow*>(Widget))
        return Own;
    // An adopted widget holds its window as a child object.
    for (QObject* Child : Widget->children())
        if (auto* Adopted = dynamic_cast<THostWindow*>(Child);
            Adopted && Adopted->Adopted() && Adopted->Object() == Widget)
            return Adopted;
    return nullptr;
}

// Return and Escape stay with the control only under DLGC_WANTALLKEYS. With DLGC_WANTARROWS alone,
// VK_LEFT gives false and VK_TAB gives true.
bool HostLeftToToolkit(WORD Key, LRESULT Code) {
    if (Code & DLGC_WANTALLKEYS)
        return false;
    switch (Key) {
    case VK_TAB:
        return (Code & DLGC_WANTTAB) == 0;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        return (Code & DLGC_WANTARROWS) == 0;
    case VK_RETURN:
    case VK_ESCAPE:
        return true;
    default:
        return false;
    }
}

void HostSetSettingFocus(bool Setting) {
    GSettingFocus = Setting;
}

void THostEvents::SendButton(QSinglePointEvent* E, UINT Left, UINT Right, UINT Middle) {
    switch (E->button()) {
    case Qt::LeftButton:
        return SendMouse(Left, E);
    case Qt::RightButton:
        return SendMouse(Right, E);
    case Qt::MiddleButton:
        return SendMouse(Middle, E);
    default:
        // Ignoring other buttons lets the toolkit offer the press to the parent.
        E->ignore();
    }
}

void THostEvents::SendMouse(UINT Msg, QSinglePointEvent* E) {
    if (Window.Client == nullptr)
        return;
    SyncModifierKeys(E->modifiers());
    const WPARAM Keys = MouseKeysOf(E->buttons(), E->modifiers());
    // Rounding down keeps a point just outside the left edge outside: -0.5 becomes -1, where a
    // cast would give 0.
    const int X = qFloor(E->position().x());
    const int Y = qFloor(E->position().y());
    HostSend(Window, Msg, Keys, MakeLParam(X, Y));
}

THostKeyDown THostEvents::SendKeyDown(QKeyEvent* E) {
    const WORD Key = VirtualKeyOf(E->key(), E->modifiers(), E->nativeScanCode());
    if (Key == 0 || Window.Client == nullptr)
        return THostKeyDown::Unmapped;
    SyncModifierKeys(E->modifiers());
    SetKeyState(Key, true);
    const bool Alt = E->modifiers().testFlag(Qt::AltModifier) || Key == VK_MENU;
    // The low word is the repeat count, and bit 30 says the key was already down, so an
    // auto-repeated key sends 0x40000001.
    const LPARAM Data = 1 | (E->isAutoRepeat() ? LPARAM{1} << 30 : 0);
    // Alt combinations and Delete send no WM_CHAR, even when the toolkit supplies text for them.
    const QByteArray Typed = Alt || Key == VK_DELETE ? QByteArray() : E->text().toUtf8();
    const QPointer<QObject> Alive(Target);
    const THostKeyDown Result =
        HostSend(Window, Alt ? WM_SYSKEYDOWN : WM_KEYDOWN, Key, Data) == HR_DEFAULTKEY
            ? THostKeyDown::Passed
            : THostKeyDown::Withheld;
    if (Typed.isEmpty())
        return Result;
    const AnsiString Chars = AnsiString::FromUtf8(Typed.toStdString());
    for (const char Char : Chars.Bytes()) {
        // A handler may have closed the window.
        if (Alive.isNull() || Window.Client == nullptr)
            return Result;
        // The cast keeps a byte such as 0xE9 at 233; a signed char would widen to a huge WPARAM.
        HostSend(Window, WM_CHAR, static_cast<unsigned char>(Char), Data);
    }
    return Result;
}

bool THostEvents::SendKeyUp(QKeyEvent* E) {
    const WORD Key = VirtualKeyOf(E->key(), E->modifiers(), E->nativeScanCode());
    if (Key == 0 || Window.Client == nullptr)
        return false;
    // Releases between auto-repeats are consumed unsent, so the key stays down until the real
    // release.
    if (E->isAutoRepeat())
        return true;
    SyncModifierKeys(E->modifiers());
    SetKeyState(Key, false);
    const bool Alt = E->modifiers().testFlag(Qt::AltModifier) || Key == VK_MENU;
    // Bits 30 and 31 mark a key that was down and is now going up.
    const LPARAM Data = 1 | (LPARAM{3} << 30);
    HostSend(Window, Alt ? WM_SYSKEYUP : WM_KEYUP, Key, Data);
    return true;
}

bool THostEvents::SendWheel(QWheelEvent* E) {
    // A disabled window leaves the turn to its parent, as the toolkit does. Widgets and items
    // both name their state "enabled".
    if (Window.Client == nullptr || !Target->property("enabled").toBool())
        return false;
    const QPoint Angle = E->angleDelta();
    // The delta travels in a signed 16-bit word, hence the clamp. Horizontal movement counts only
    // when there is no vertical.
    const int Delta = std::clamp(Angle.y() != 0 ? Angle.y() : Angle.x(), -32768, 32767);
    if (Delta == 0)
        return false;
    SyncModifierKeys(E->modifiers());
    const QPointF Pos = E->position();
    const WPARAM Keys = MouseKeysOf(E->buttons(), E->modifiers());
    const bool Used = HostSend(Window, WM_MOUSEWHEEL, MakeWParam(static_cast<int>(Keys), Delta),
                               MakeLParam(qFloor(Pos.x()), qFloor(Pos.y()))) != 0;
    E->setAccepted(Used);
    return Used;
}

bool THostEvents::SendDialogKey(QKeyEvent* E) {
    if (Window.Client == nullptr)
        return false;
    const WORD Key = VirtualKeyOf(E->key(), E->modifiers(), E->nativeScanCode());
    // The four arrow codes are consecutive, from VK_LEFT to VK_DOWN, so a range test covers them.
    if (Key != VK_TAB && (Key < VK_LEFT || Key > VK_DOWN))
        return false;
    SyncModifierKeys(E->modifiers());
    const bool Used = HostSend(Window, HM_DIALOGKEY, Key) != 0;
    if (Used)
        E->accept();
    return Used;
}

void THostEvents::FocusIn() {
    if (!GSettingFocus)
        HostSend(Window, HM_FOCUSIN);
}

void THostEvents::FocusOut() {
    if (GSettingFocus)
        return;
    // Focus moving to another window with a client sends no HM_FOCUSLEFT; only a foreign widget,
    // or none, counts as leaving.
    const THostWindow* Next = HostWindowOf(QApplication::focusWidget());
    if (Next == nullptr || Next->Client == nullptr)
        HostSend(Window, HM_FOCUSLEFT);
}

QImage THostEvents::Picture(int Scale) {
    if (Window.Client == nullptr)
        return QImage();
    // A new scale is announced before WM_PAINT, so the control can adapt before it draws.
    if (Scale != FReportedScale) {
        FReportedScale = Scale;
        HostSend(Window, CM_SCALECHANGED, static_cast<WPARAM>(Scale));
    }
    if (Window.Client != nullptr)
        HostSend(Window, WM_PAINT);
    const TBitmap* Image = Window.Client != nullptr ? Window.Client->HostImage() : nullptr;
    if (Image == nullptr || Image->Width() <= 0 || Image->Height() <= 0)
        return QImage();
    // The image wraps the bitmap's pixels without copying, so it must not outlive them. Rows are
    // four bytes a pixel: 200 device pixels take 800 bytes, and at scale 2 they show as 100
    // logical ones.
    QImage View(reinterpret_cast<const uchar*>(Image->ScanLine(0)), Image->DeviceWidth(),
                Image->DeviceHeight(), static_cast<qsizetype>(Image->DeviceWidth()) * 4,
                QImage::Format_RGB32);
    View.setDevicePixelRatio(Image->Scale());
    return View;
}

void THostEvents::PaintPicture() {
    // Valid only when Target is a widget; other surfaces take Picture directly. A ratio of 1.25
    // paints at 1, and 1.5 at 2.
    auto* Widget = static_cast<QWidget*>(Target);
    const QImage View = Picture(std::max(qRound(Widget->devicePixelRatioF()), 1));
    if (View.isNull())
        return;
    QPainter Painter(Widget);
    Painter.drawImage(0, 0, View);
}
