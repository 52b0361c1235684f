// SPDX-License-Identifier: MIT
#include "platform/host/HostEmbedding.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QResizeEvent>
#include <QWheelEvent>
#include <QWidget>

#include "platform/host/private/HostClient.h"
#include "platform/host/private/HostEvents.h"
#include "platform/host/private/HostInput.h"

namespace {

// Watches the adopted widget's events and hands them on as a self-drawn window of the platform
// hands on its own. A child of the widget, so it is found from it and never outlives it.
class TAdoptedWindow final : public QObject, public THostWindow {
public:
    explicit TAdoptedWindow(QWidget* AWidget)
        : QObject(AWidget), THostWindow(nullptr, wkSelfDrawn), FWidget(AWidget),
          Events(*this, AWidget) {
        AWidget->setAttribute(Qt::WA_OpaquePaintEvent);
        AWidget->setAttribute(Qt::WA_NoSystemBackground);
        // Moves are reported with no button held too.
        AWidget->setMouseTracking(true);
        AWidget->installEventFilter(this);
    }

    QWidget* Widget() override { return FWidget; }
    bool Adopted() const override { return true; }

    void Attached() override { ReportSize(); }

private:
    // The control's size is the widget's.
    void ReportSize() {
        const TRect Bounds{0, 0, FWidget->width(), FWidget->height()};
        HostSend(*this, HM_MOVED, 0, reinterpret_cast<LPARAM>(&Bounds));
    }

    bool eventFilter(QObject* Watched, QEvent* E) override {
        if (Watched != FWidget || Client == nullptr)
            return false;
        switch (E->type()) {
        case QEvent::Paint:
            // The toolkit keeps what shows: the control need not keep its pictures too.
            Events.PaintPicture();
            HostSend(*this, CM_PICTURESHOWN);
            return true;
        case QEvent::Resize:
            ReportSize();
            return false;
        case QEvent::FocusIn:
            // The toolkit gives the focus on a click before the press arrives; the control takes
            // it itself when the press has been reported, as in a window of its own.
            if (static_cast<QFocusEvent*>(E)->reason() == Qt::MouseFocusReason)
                FFocusByPress = true;
            else
                Events.FocusIn();
            return false;
        case QEvent::FocusOut:
            FFocusByPress = false;
            Events.FocusOut();
            return false;
        case QEvent::MouseButtonPress:
            return Press(static_cast<QMouseEvent*>(E));
        case QEvent::MouseButtonRelease:
            return Buttons(static_cast<QMouseEvent*>(E), WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP);
        case QEvent::MouseButtonDblClick:
            return Buttons(static_cast<QMouseEvent*>(E), WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK,
                           WM_MBUTTONDBLCLK);
        case QEvent::MouseMove:
            Events.SendMouse(WM_MOUSEMOVE, static_cast<QMouseEvent*>(E));
            E->accept();
            return true;
        case QEvent::Wheel:
            return Events.SendWheel(static_cast<QWheelEvent*>(E));
        case QEvent::KeyPress:
            return Key(static_cast<QKeyEvent*>(E));
        case QEvent::KeyRelease:
            return Events.SendKeyUp(static_cast<QKeyEvent*>(E));
        default:
            return false;
        }
    }

    // Buttons the platform has no message for stay ignored and go on to the parent.
    bool Buttons(QMouseEvent* E, UINT Left, UINT Right, UINT Middle) {
        E->accept();
        Events.SendButton(E, Left, Right, Middle);
        return true;
    }

    bool Press(QMouseEvent* E) {
        const QPointer<QObject> Alive(this);
        Buttons(E, WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN);
        if (!Alive.isNull() && FFocusByPress && FWidget->hasFocus()) {
            FFocusByPress = false;
            Events.FocusIn();
        }
        return true;
    }

    bool Key(QKeyEvent* E) {
        const WORD Key = VirtualKeyOf(E->key(), E->modifiers(), E->nativeScanCode());
        if (Key == 0 || HostLeftToToolkit(Key, HostSend(*this, WM_GETDLGCODE, Key)))
            return false;
        Events.SendKeyDown(E);
        E->accept();
        return true;
    }

    QWidget* const FWidget;
    THostEvents Events;
    // The toolkit gave the widget the focus for a press that has not arrived yet.
    bool FFocusByPress = false;
};

} // namespace

THostWindow* HostAdoptWidget(QWidget* Widget) {
    return Widget != nullptr ? new TAdoptedWindow(Widget) : nullptr;
}
