// SPDX-License-Identifier: MIT
// HostWindows: the native windows the platform makes for its own controls (top-level windows,
// labels, check boxes, containers and the windows of self-drawn controls), the watch for windows
// another X client destroys, and message boxes. A program's start-up installs them as the window
// maker (HostUseNativeWindows); a control hosted in another program's window never needs them.

#include "platform/host/private/HostWindows.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QWheelEvent>
#include <QWidget>

#include <xcb/xcb.h>

#include <optional>

#include "platform/host/private/HostEvents.h"

namespace {

QString ToQString(const String& Text) {
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

// Behaviour shared by the windows of every kind: focus reports and dialog keys.
template <typename Base> class TLinkedWidget : public Base, public THostWindow {
public:
    TLinkedWidget(THostClient* AClient, TWindowKind AKind, QWidget* Parent)
        : Base(Parent), THostWindow(AClient, AKind), Events(*this, this) {
        // Moves are reported with no button held too.
        this->setMouseTracking(true);
    }
    QWidget* Widget() override { return this; }

protected:
    bool event(QEvent* E) override {
        // The native kinds draw and act by themselves; their control hears the input as well.
        if (Kind != wkSelfDrawn && Client != nullptr && this->isEnabled())
            if (const std::optional<bool> Result = NativeInput(E))
                return *Result;
        switch (E->type()) {
        case QEvent::FocusIn:
            Events.FocusIn();
            break;
        case QEvent::FocusOut:
            Events.FocusOut();
            break;
        case QEvent::KeyPress:
            if (Events.SendDialogKey(static_cast<QKeyEvent*>(E)))
                return true;
            break;
        case QEvent::Wheel:
            // Unhandled turns go on to the window's parent, as the toolkit propagates them.
            if (Events.SendWheel(static_cast<QWheelEvent*>(E)))
                return true;
            break;
        default:
            break;
        }
        return Base::event(E);
    }

    THostEvents Events;

private:
    // The input of a native window, in the classic order around what the widget does with it:
    // a press is reported before the widget sees it, a release after (so a check box's click
    // comes before its OnMouseUp), and a key-up before (its OnKeyUp before the click that Space
    // makes). The window keeps what it was given, so nothing reaches its parent twice. Only a
    // check box takes the focus, so only it reports keys; dialog keys go to the form first. The
    // widget acts on a key only when the key-down reached the control's default handling, as a
    // classic control's own window procedure is part of it: a key a handler withheld stays away
    // from the widget, press and release. Returns what event() returns, or nothing for an event
    // it leaves to the usual handling.
    std::optional<bool> NativeInput(QEvent* E) {
        const QPointer<QWidget> Alive(this);
        const auto Finish = [&](QEvent* Event) {
            const bool Result = Alive.isNull() ? true : Base::event(Event);
            Event->accept();
            return Result;
        };
        switch (E->type()) {
        case QEvent::MouseButtonPress:
            Events.SendButton(static_cast<QMouseEvent*>(E), WM_LBUTTONDOWN, WM_RBUTTONDOWN,
                              WM_MBUTTONDOWN);
            return Finish(E);
        case QEvent::MouseButtonDblClick:
            Events.SendButton(static_cast<QMouseEvent*>(E), WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK,
                              WM_MBUTTONDBLCLK);
            return Finish(E);
        case QEvent::MouseMove:
            Events.SendMouse(WM_MOUSEMOVE, static_cast<QMouseEvent*>(E));
            return Finish(E);
        case QEvent::MouseButtonRelease: {
            auto* Mouse = static_cast<QMouseEvent*>(E);
            const bool Result = Base::event(E);
            if (!Alive.isNull())
                Events.SendButton(Mouse, WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP);
            E->accept();
            return Result;
        }
        case QEvent::KeyPress: {
            if (Kind != wkCheckBox)
                break;
            auto* Key = static_cast<QKeyEvent*>(E);
            if (Events.SendDialogKey(Key))
                return true;
            const bool Withheld = Events.SendKeyDown(Key) == THostKeyDown::Withheld;
            if (Alive.isNull())
                return Finish(E);
            if (!Withheld) {
                FWithheldKeys.remove(Key->key());
                return Finish(E);
            }
            FWithheldKeys.insert(Key->key());
            E->accept();
            return true;
        }
        case QEvent::KeyRelease: {
            if (Kind != wkCheckBox)
                break;
            auto* Key = static_cast<QKeyEvent*>(E);
            Events.SendKeyUp(Key);
            if (Alive.isNull() || !FWithheldKeys.contains(Key->key()))
                return Finish(E);
            if (!Key->isAutoRepeat())
                FWithheldKeys.remove(Key->key());
            E->accept();
            return true;
        }
        default:
            break;
        }
        return std::nullopt;
    }

    // The keys whose last press the control withheld from the widget (by their toolkit codes).
    QSet<int> FWithheldKeys;
};

// The window of a self-drawn control: each paint asks the control to paint and shows the
// picture it left; nothing is erased first. Input becomes the platform's messages.
//
// The control draws at the window's scale, the device pixel ratio taken to a whole number (the
// application rounds fractional ones already), told before the paint that first sees it. The
// picture is shown at its own scale, so at the window's scale one picture pixel is one device
// pixel. Input positions stay logical, as the toolkit delivers them.
class TSelfDrawnWindow : public TLinkedWidget<QWidget> {
public:
    TSelfDrawnWindow(THostClient* AClient, QWidget* Parent)
        : TLinkedWidget<QWidget>(AClient, wkSelfDrawn, Parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        // The control takes the focus itself when it wants it (on a press, say), after the
        // press has been reported; the toolkit must not move it first.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override { Events.PaintPicture(); }

    void mousePressEvent(QMouseEvent* E) override {
        Events.SendButton(E, WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN);
    }
    void mouseReleaseEvent(QMouseEvent* E) override {
        Events.SendButton(E, WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP);
    }
    void mouseDoubleClickEvent(QMouseEvent* E) override {
        Events.SendButton(E, WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK);
    }
    void mouseMoveEvent(QMouseEvent* E) override { Events.SendMouse(WM_MOUSEMOVE, E); }

    void keyPressEvent(QKeyEvent* E) override {
        if (Events.SendKeyDown(E) == THostKeyDown::Unmapped)
            QWidget::keyPressEvent(E);
    }
    void keyReleaseEvent(QKeyEvent* E) override {
        if (!Events.SendKeyUp(E))
            QWidget::keyReleaseEvent(E);
    }
};

class TLabelWindow : public TLinkedWidget<QLabel> {
public:
    TLabelWindow(THostClient* AClient, QWidget* Parent, const TCreateParams& Params)
        : TLinkedWidget<QLabel>(AClient, wkLabel, Parent) {
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setMargin(0);
        setIndent(0);
        setFocusPolicy(Qt::NoFocus);
        setText(ToQString(Params.Caption));
    }
};

class TCheckBoxWindow : public TLinkedWidget<QCheckBox> {
public:
    TCheckBoxWindow(THostClient* AClient, QWidget* Parent, const TCreateParams& Params)
        : TLinkedWidget<QCheckBox>(AClient, wkCheckBox, Parent) {
        setText(ToQString(Params.Caption));
        setChecked(Params.Checked);
        // The user's ticks reach the control; the control's own changes come back blocked.
        connect(this, &QCheckBox::toggled, this,
                [this](bool Checked) { HostSend(*this, HM_CHECKED, Checked ? 1 : 0); });
    }
};

// A top-level window whose geometry is its control's client area: the window manager draws the
// frame and title outside it.
class TTopLevelWindow : public TLinkedWidget<QWidget> {
public:
    TTopLevelWindow(THostClient* AClient, const TCreateParams& Params)
        : TLinkedWidget<QWidget>(AClient, wkTopLevel, nullptr) {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        setAutoFillBackground(true);
        setFocusPolicy(Qt::NoFocus);
        setWindowTitle(ToQString(Params.Caption));
    }

protected:
    void moveEvent(QMoveEvent* E) override {
        ReportBounds();
        QWidget::moveEvent(E);
    }
    void resizeEvent(QResizeEvent* E) override {
        ReportBounds();
        QWidget::resizeEvent(E);
    }

private:
    void ReportBounds() {
        if (Client == nullptr || !isVisible() || HostSettingBounds())
            return;
        const QRect G = geometry();
        const TRect Bounds{G.x(), G.y(), G.x() + G.width(), G.y() + G.height()};
        HostSend(*this, HM_MOVED, 0, reinterpret_cast<LPARAM>(&Bounds));
    }
};

class TContainerWindow : public TLinkedWidget<QWidget> {
public:
    TContainerWindow(THostClient* AClient, QWidget* Parent)
        : TLinkedWidget<QWidget>(AClient, wkContainer, Parent) {}
};

// Another X client may destroy any window, ours included: no close request comes then, and a
// dialog's modal loop would wait for good. A window destroyed that way is closed as if the user
// had closed it: a dialog is dismissed, any other window closes (the last one ends the program).
class TDestroyWatch : public QObject, public QAbstractNativeEventFilter {
public:
    explicit TDestroyWatch(QObject* Parent) : QObject(Parent) {}

    bool nativeEventFilter(const QByteArray& Type, void* Message, qintptr*) override {
        if (Type != "xcb_generic_event_t")
            return false;
        const auto* Event = static_cast<const xcb_generic_event_t*>(Message);
        if ((Event->response_type & ~0x80) != XCB_DESTROY_NOTIFY)
            return false;
        const auto* Destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(Event);
        for (QWidget* Widget : QApplication::topLevelWidgets()) {
            if (Widget->internalWinId() != Destroyed->window || !Widget->isVisible())
                continue;
            // After the event has been handled, not from inside the toolkit's event dispatch.
            QMetaObject::invokeMethod(
                Widget,
                [Widget] {
                    if (auto* Dialog = qobject_cast<QDialog*>(Widget))
                        Dialog->reject();
                    else
                        Widget->close();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

// One watch for the life of the toolkit's application, which owns it.
void WatchForDestroyedWindows() {
    static QPointer<TDestroyWatch> Watch;
    if (Watch.isNull()) {
        Watch = new TDestroyWatch(QCoreApplication::instance());
        QCoreApplication::instance()->installNativeEventFilter(Watch);
    }
}

THostWindow* MakeNativeWindow(THostClient* Client, THostWindow* Parent, const TCreateParams& Params,
                              const TRect& Bounds, const TFont& Font, TColor Color, bool Visible) {
    WatchForDestroyedWindows();
    QWidget* ParentWidget = Parent != nullptr ? Parent->Widget() : nullptr;
    THostWindow* Window = nullptr;
    switch (Params.Kind) {
    case wkTopLevel:
        Window = new TTopLevelWindow(Client, Params);
        break;
    case wkSelfDrawn:
        Window = new TSelfDrawnWindow(Client, ParentWidget);
        break;
    case wkLabel:
        Window = new TLabelWindow(Client, ParentWidget, Params);
        break;
    case wkCheckBox:
        Window = new TCheckBoxWindow(Client, ParentWidget, Params);
        break;
    case wkContainer:
        Window = new TContainerWindow(Client, ParentWidget);
        break;
    }
    HostSetFont(Window, Font);
    HostSetColor(Window, Color);
    HostSetBounds(Window, Bounds);
    HostSetFixedSize(Window, Params.FixedSize);
    if (ParentWidget != nullptr)
        Window->Widget()->setVisible(Visible);
    return Window;
}

} // namespace

void HostUseNativeWindows() {
    HostSetWindowMaker(MakeNativeWindow);
}

void HostMessageBox(THostWindow* Parent, const String& Title, const String& Text, bool IsError) {
    QMessageBox Box(IsError ? QMessageBox::Critical : QMessageBox::NoIcon, ToQString(Title),
                    ToQString(Text), QMessageBox::Ok,
                    Parent != nullptr ? Parent->Widget() : nullptr);
    Box.setTextFormat(Qt::PlainText);
    Box.exec();
}
