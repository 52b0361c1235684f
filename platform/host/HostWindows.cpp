// SPDX-License-Identifier: MIT
#include "platform/host/private/HostWindows.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <QWidget>
#include <QtMath>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/drawing/Canvas.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/private/QtFont.h"
#include "platform/host/private/HostEvents.h"
#include "platform/host/private/HostInput.h"

namespace {

// Set while the platform moves or resizes a window, so the window does not report back the
// bounds it was just given.
bool GSettingBounds = false;

QColor ToQColor(TColor Color) {
    return QColor::fromRgb(ColorToPixel(Color));
}

// The font the platform measures and draws with, but smoothed as the toolkit's own widgets draw
// their text.
QFont NativeFont(const TFont& Font) {
    return MakeQFont(Font.Name(), Font.Height(), Font.Style(), TFontRendering::Smooth);
}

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
        if (Client == nullptr || !isVisible() || GSettingBounds)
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

void ApplyFont(QWidget* Widget, const TFont& Font) {
    Widget->setFont(NativeFont(Font));
    QPalette Palette = Widget->palette();
    const QColor Text = ToQColor(Font.Color());
    Palette.setColor(QPalette::WindowText, Text);
    Palette.setColor(QPalette::ButtonText, Text);
    Palette.setColor(QPalette::Text, Text);
    Widget->setPalette(Palette);
}

Qt::FocusReason ToQtReason(THostFocusReason Reason) {
    switch (Reason) {
    case hfTab:
        return Qt::TabFocusReason;
    case hfBacktab:
        return Qt::BacktabFocusReason;
    case hfActivation:
        return Qt::ActiveWindowFocusReason;
    default:
        return Qt::OtherFocusReason;
    }
}

} // namespace

namespace {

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

} // namespace

THostWindow* HostCreateWindow(THostClient* Client, THostWindow* Parent, const TCreateParams& Params,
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
    ApplyFont(Window->Widget(), Font);
    HostSetColor(Window, Color);
    HostSetBounds(Window, Bounds);
    HostSetFixedSize(Window, Params.FixedSize);
    if (ParentWidget != nullptr)
        Window->Widget()->setVisible(Visible);
    return Window;
}

void HostAttachClient(THostWindow* Window, THostClient* Client) {
    if (Window == nullptr)
        return;
    Window->Client = Client;
    Window->Attached();
}

void HostDestroyWindow(THostWindow* Window) {
    if (Window == nullptr)
        return;
    Window->Client = nullptr;
    if (Window->Adopted())
        delete Window;
    else
        delete Window->Widget();
}

QObject* THostWindow::Object() {
    return Widget();
}

bool HostCanTakeFocus(THostWindow* Window) {
    if (Window != nullptr && Window->Widget() == nullptr)
        return Window->Focusable();
    return Window == nullptr || !Window->Adopted() ||
           Window->Widget()->focusPolicy() != Qt::NoFocus;
}

// Windows keep within what a classic desktop allows, 32767 pixels a side and as far from the
// origin, whatever bounds the control holds.
void HostSetBounds(THostWindow* Window, const TRect& R) {
    if (Window == nullptr || Window->Adopted())
        return;
    constexpr int64_t Limit = 32767;
    const auto Clamp = [](int64_t V, int64_t Low, int64_t High) {
        return static_cast<int>(std::clamp(V, Low, High));
    };
    const QRect G(Clamp(R.Left, -Limit, Limit), Clamp(R.Top, -Limit, Limit),
                  Clamp(int64_t{R.Right} - R.Left, 0, Limit),
                  Clamp(int64_t{R.Bottom} - R.Top, 0, Limit));
    QWidget* Widget = Window->Widget();
    if (Widget->geometry() == G)
        return;
    const bool Outer = !GSettingBounds;
    GSettingBounds = true;
    if (Window->FixedSize)
        Widget->setFixedSize(G.size());
    Widget->setGeometry(G);
    GSettingBounds = !Outer;
}

void HostSetVisible(THostWindow* Window, bool Visible) {
    if (Window == nullptr || Window->Adopted())
        return;
    QWidget* Widget = Window->Widget();
    Widget->setVisible(Visible);
    if (Visible && Widget->isWindow())
        Widget->activateWindow();
}

void HostSetEnabled(THostWindow* Window, bool Enabled) {
    if (Window == nullptr || Window->Adopted())
        return;
    // Should the toolkit still move its focus on, the platform is not told of it.
    HostSetSettingFocus(true);
    Window->Widget()->setEnabled(Enabled);
    HostSetSettingFocus(false);
}

void HostSetToolTip(THostWindow* Window, const String& Text) {
    if (Window != nullptr && !Window->Adopted())
        Window->Widget()->setToolTip(ToQString(Text));
}

// crDefault, and numbers without a shape of their own, show the parent's pointer.
void HostSetCursor(THostWindow* Window, int Cursor) {
    if (Window == nullptr || Window->Adopted())
        return;
    const int Shape = CursorShapeOf(Cursor);
    if (Shape < 0)
        Window->Widget()->unsetCursor();
    else
        Window->Widget()->setCursor(QCursor(static_cast<Qt::CursorShape>(Shape)));
}

void HostInvalidate(THostWindow* Window) {
    if (Window == nullptr)
        return;
    if (QWidget* Widget = Window->Widget())
        Widget->update();
    else
        Window->Repaint();
}

void HostSetFocus(THostWindow* Window, THostFocusReason Reason) {
    if (Window == nullptr)
        return;
    QWidget* Widget = Window->Widget();
    if (Widget == nullptr) {
        HostSetSettingFocus(true);
        Window->TakeFocus(Reason != hfOther);
        HostSetSettingFocus(false);
        return;
    }
    // The toolkit marks keyboard focus only while it handles Tab itself; the platform moves the
    // focus for its dialog keys, so it marks the window the same way, and styles draw their
    // focus cue.
    if (Reason != hfOther)
        Widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    HostSetSettingFocus(true);
    Widget->setFocus(ToQtReason(Reason));
    HostSetSettingFocus(false);
}

void HostSetText(THostWindow* Window, const String& Text) {
    if (Window == nullptr || Window->Adopted())
        return;
    switch (Window->Kind) {
    case wkLabel:
        static_cast<QLabel*>(Window->Widget())->setText(ToQString(Text));
        break;
    case wkCheckBox:
        static_cast<QCheckBox*>(Window->Widget())->setText(ToQString(Text));
        break;
    case wkTopLevel:
        Window->Widget()->setWindowTitle(ToQString(Text));
        break;
    default:
        break;
    }
}

void HostSetChecked(THostWindow* Window, bool Checked) {
    if (Window == nullptr || Window->Kind != wkCheckBox)
        return;
    auto* Box = static_cast<QCheckBox*>(Window->Widget());
    const QSignalBlocker Blocker(Box);
    Box->setChecked(Checked);
}

void HostSetFont(THostWindow* Window, const TFont& Font) {
    if (Window != nullptr && !Window->Adopted())
        ApplyFont(Window->Widget(), Font);
}

void HostSetColor(THostWindow* Window, TColor Color) {
    if (Window == nullptr || Window->Kind != wkTopLevel)
        return;
    QPalette Palette = Window->Widget()->palette();
    Palette.setColor(QPalette::Window, ToQColor(Color));
    Window->Widget()->setPalette(Palette);
}

void HostSetFixedSize(THostWindow* Window, bool Fixed) {
    if (Window == nullptr || Window->Kind != wkTopLevel)
        return;
    Window->FixedSize = Fixed;
    QWidget* Widget = Window->Widget();
    if (Fixed) {
        Widget->setFixedSize(Widget->size());
    } else {
        Widget->setMinimumSize(0, 0);
        Widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

TRect HostDesktopRect(THostWindow* Window) {
    QScreen* Screen =
        Window != nullptr && Window->Widget() != nullptr ? Window->Widget()->screen() : nullptr;
    if (Screen == nullptr)
        Screen = QGuiApplication::primaryScreen();
    if (Screen == nullptr)
        return TRect{};
    const QRect Desktop = Screen->availableGeometry();
    return TRect{Desktop.x(), Desktop.y(), Desktop.x() + Desktop.width(),
                 Desktop.y() + Desktop.height()};
}

TPoint HostDesktopExtent() {
    QRect All;
    for (const QScreen* Screen : QGuiApplication::screens())
        All = All.united(Screen->geometry());
    return TPoint{All.width(), All.height()};
}

TPoint HostTextExtent(const TFont& Font, const String& Text) {
    const QFontMetrics Metrics(NativeFont(Font));
    return TPoint{Metrics.horizontalAdvance(ToQString(Text)), Metrics.height()};
}

void HostMessageBox(THostWindow* Parent, const String& Title, const String& Text, bool IsError) {
    QMessageBox Box(IsError ? QMessageBox::Critical : QMessageBox::NoIcon, ToQString(Title),
                    ToQString(Text), QMessageBox::Ok,
                    Parent != nullptr ? Parent->Widget() : nullptr);
    Box.setTextFormat(Qt::PlainText);
    Box.exec();
}
