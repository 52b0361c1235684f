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
#include "platform/host/private/HostApplication.h"
#include "platform/host/private/HostInput.h"

namespace {

// Set while the platform moves the toolkit's focus, so the resulting focus events are not
// reported back as if the user had moved it.
bool GSettingFocus = false;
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

LRESULT Send(THostClient* Client, UINT Msg, WPARAM WParam = 0, LPARAM LParam = 0) {
    LRESULT Result = 0;
    if (Client != nullptr)
        HostDeliver([&] { Result = Client->HostMessage(Msg, WParam, LParam); });
    return Result;
}

// Behaviour shared by the windows of every kind: focus reports and dialog keys.
template <typename Base> class TLinkedWidget : public Base, public THostWindow {
public:
    TLinkedWidget(THostClient* AClient, TWindowKind AKind, QWidget* Parent)
        : Base(Parent), THostWindow(AClient, AKind) {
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
            if (!GSettingFocus)
                Send(Client, HM_FOCUSIN);
            break;
        case QEvent::FocusOut:
            // A focus move inside the program is reported by the window that receives it.
            if (!GSettingFocus) {
                auto* Next = dynamic_cast<THostWindow*>(QApplication::focusWidget());
                if (Next == nullptr || Next->Client == nullptr)
                    Send(Client, HM_FOCUSLEFT);
            }
            break;
        case QEvent::KeyPress:
            if (DialogKey(static_cast<QKeyEvent*>(E)))
                return true;
            break;
        case QEvent::Wheel:
            // Unhandled turns go on to the window's parent, as the toolkit propagates them.
            if (Wheel(static_cast<QWheelEvent*>(E)))
                return true;
            break;
        default:
            break;
        }
        return Base::event(E);
    }

    // Mouse buttons as messages: the held buttons and modifiers after the event, and the signed
    // client position. Other buttons go on to the window's parent.
    void SendButton(QMouseEvent* E, UINT Left, UINT Right, UINT Middle) {
        switch (E->button()) {
        case Qt::LeftButton:
            return SendMouse(Left, E);
        case Qt::RightButton:
            return SendMouse(Right, E);
        case Qt::MiddleButton:
            return SendMouse(Middle, E);
        default:
            E->ignore();
        }
    }
    void SendMouse(UINT Msg, QMouseEvent* E) {
        if (Client == nullptr)
            return;
        SyncModifierKeys(E->modifiers());
        const WPARAM Keys = MouseKeysOf(E->buttons(), E->modifiers());
        const int X = qFloor(E->position().x());
        const int Y = qFloor(E->position().y());
        Send(Client, Msg, Keys, MakeLParam(X, Y));
    }

    // What became of a key-down: a key without a virtual key, which the window leaves to its
    // parent; one the control withheld from its default handling; one passed on to it.
    enum class TKeyDown { Unmapped, Withheld, Passed };

    // Keys as messages. Auto-repeat arrives as further key-downs; its releases are dropped, so
    // the control sees one key-up at the end. The characters a key types follow its key-down as
    // WM_CHAR, in the program's code page ('?' for those outside it); Alt combinations and
    // Delete type none.
    TKeyDown SendKeyDown(QKeyEvent* E) {
        const WORD Key = VirtualKeyOf(E->key(), E->modifiers(), E->nativeScanCode());
        if (Key == 0 || Client == nullptr)
            return TKeyDown::Unmapped;
        SyncModifierKeys(E->modifiers());
        SetKeyState(Key, true);
        const bool Alt = E->modifiers().testFlag(Qt::AltModifier) || Key == VK_MENU;
        const LPARAM Data = 1 | (E->isAutoRepeat() ? LPARAM{1} << 30 : 0);
        const QByteArray Typed = Alt || Key == VK_DELETE ? QByteArray() : E->text().toUtf8();
        const QPointer<QWidget> Alive(this);
        const TKeyDown Result =
            Send(Client, Alt ? WM_SYSKEYDOWN : WM_KEYDOWN, Key, Data) == HR_DEFAULTKEY
                ? TKeyDown::Passed
                : TKeyDown::Withheld;
        if (Typed.isEmpty())
            return Result;
        const AnsiString Chars = AnsiString::FromUtf8(Typed.toStdString());
        for (const char Char : Chars.Bytes()) {
            // A handler may have closed the window.
            if (Alive.isNull() || Client == nullptr)
                return Result;
            Send(Client, WM_CHAR, static_cast<unsigned char>(Char), Data);
        }
        return Result;
    }
    bool SendKeyUp(QKeyEvent* E) {
        const WORD Key = VirtualKeyOf(E->key(), E->modifiers(), E->nativeScanCode());
        if (Key == 0 || Client == nullptr)
            return false;
        if (E->isAutoRepeat())
            return true;
        SyncModifierKeys(E->modifiers());
        SetKeyState(Key, false);
        const bool Alt = E->modifiers().testFlag(Qt::AltModifier) || Key == VK_MENU;
        const LPARAM Data = 1 | (LPARAM{3} << 30);
        Send(Client, Alt ? WM_SYSKEYUP : WM_KEYUP, Key, Data);
        return true;
    }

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
            SendButton(static_cast<QMouseEvent*>(E), WM_LBUTTONDOWN, WM_RBUTTONDOWN,
                       WM_MBUTTONDOWN);
            return Finish(E);
        case QEvent::MouseButtonDblClick:
            SendButton(static_cast<QMouseEvent*>(E), WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK,
                       WM_MBUTTONDBLCLK);
            return Finish(E);
        case QEvent::MouseMove:
            SendMouse(WM_MOUSEMOVE, static_cast<QMouseEvent*>(E));
            return Finish(E);
        case QEvent::MouseButtonRelease: {
            auto* Mouse = static_cast<QMouseEvent*>(E);
            const bool Result = Base::event(E);
            if (!Alive.isNull())
                SendButton(Mouse, WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP);
            E->accept();
            return Result;
        }
        case QEvent::KeyPress: {
            if (Kind != wkCheckBox)
                break;
            auto* Key = static_cast<QKeyEvent*>(E);
            if (DialogKey(Key))
                return true;
            const bool Withheld = SendKeyDown(Key) == TKeyDown::Withheld;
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
            SendKeyUp(Key);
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

    // The wheel reaches the control under the pointer, focused or not. A wheel that turns only
    // sideways counts like the upright one.
    bool Wheel(QWheelEvent* E) {
        // A disabled window leaves the turn to its parent, as the toolkit does.
        if (Client == nullptr || !this->isEnabled())
            return false;
        const QPoint Angle = E->angleDelta();
        const int Delta = std::clamp(Angle.y() != 0 ? Angle.y() : Angle.x(), -32768, 32767);
        if (Delta == 0)
            return false;
        SyncModifierKeys(E->modifiers());
        const QPointF Pos = E->position();
        const WPARAM Keys = MouseKeysOf(E->buttons(), E->modifiers());
        const bool Used = Send(Client, WM_MOUSEWHEEL, MakeWParam(static_cast<int>(Keys), Delta),
                               MakeLParam(qFloor(Pos.x()), qFloor(Pos.y()))) != 0;
        E->setAccepted(Used);
        return Used;
    }

    // Tab, Shift+Tab and the arrows go to the form first, which may move the focus with them.
    bool DialogKey(QKeyEvent* E) {
        if (Client == nullptr)
            return false;
        const WORD Key = VirtualKeyOf(E->key(), E->modifiers(), E->nativeScanCode());
        if (Key != VK_TAB && (Key < VK_LEFT || Key > VK_DOWN))
            return false;
        SyncModifierKeys(E->modifiers());
        const bool Used = Send(Client, HM_DIALOGKEY, Key) != 0;
        if (Used)
            E->accept();
        return Used;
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
    void paintEvent(QPaintEvent*) override {
        if (Client == nullptr)
            return;
        const int Scale = std::max(qRound(devicePixelRatioF()), 1);
        if (Scale != FReportedScale) {
            FReportedScale = Scale;
            Send(Client, CM_SCALECHANGED, static_cast<WPARAM>(Scale));
        }
        if (Client != nullptr)
            Send(Client, WM_PAINT);
        const TBitmap* Image = Client != nullptr ? Client->HostImage() : nullptr;
        if (Image == nullptr || Image->Width() <= 0 || Image->Height() <= 0)
            return;
        QImage View(reinterpret_cast<const uchar*>(Image->ScanLine(0)), Image->DeviceWidth(),
                    Image->DeviceHeight(), static_cast<qsizetype>(Image->DeviceWidth()) * 4,
                    QImage::Format_RGB32);
        View.setDevicePixelRatio(Image->Scale());
        QPainter Painter(this);
        Painter.drawImage(0, 0, View);
    }

    void mousePressEvent(QMouseEvent* E) override {
        SendButton(E, WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN);
    }
    void mouseReleaseEvent(QMouseEvent* E) override {
        SendButton(E, WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP);
    }
    void mouseDoubleClickEvent(QMouseEvent* E) override {
        SendButton(E, WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK);
    }
    void mouseMoveEvent(QMouseEvent* E) override { SendMouse(WM_MOUSEMOVE, E); }

    void keyPressEvent(QKeyEvent* E) override {
        if (SendKeyDown(E) == TKeyDown::Unmapped)
            QWidget::keyPressEvent(E);
    }
    void keyReleaseEvent(QKeyEvent* E) override {
        if (!SendKeyUp(E))
            QWidget::keyReleaseEvent(E);
    }

private:
    // The scale the control was last told of; 0 before the first paint, so the first one tells.
    int FReportedScale = 0;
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
                [this](bool Checked) { Send(Client, HM_CHECKED, Checked ? 1 : 0); });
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
        Send(Client, HM_MOVED, 0, reinterpret_cast<LPARAM>(&Bounds));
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

void HostDestroyWindow(THostWindow* Window) {
    if (Window == nullptr)
        return;
    Window->Client = nullptr;
    delete Window->Widget();
}

// Windows keep within what a classic desktop allows, 32767 pixels a side and as far from the
// origin, whatever bounds the control holds.
void HostSetBounds(THostWindow* Window, const TRect& R) {
    if (Window == nullptr)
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
    if (Window == nullptr)
        return;
    QWidget* Widget = Window->Widget();
    Widget->setVisible(Visible);
    if (Visible && Widget->isWindow())
        Widget->activateWindow();
}

void HostSetEnabled(THostWindow* Window, bool Enabled) {
    if (Window == nullptr)
        return;
    // Should the toolkit still move its focus on, the platform is not told of it.
    GSettingFocus = true;
    Window->Widget()->setEnabled(Enabled);
    GSettingFocus = false;
}

void HostSetToolTip(THostWindow* Window, const String& Text) {
    if (Window != nullptr)
        Window->Widget()->setToolTip(ToQString(Text));
}

// crDefault, and numbers without a shape of their own, show the parent's pointer.
void HostSetCursor(THostWindow* Window, int Cursor) {
    if (Window == nullptr)
        return;
    const int Shape = CursorShapeOf(Cursor);
    if (Shape < 0)
        Window->Widget()->unsetCursor();
    else
        Window->Widget()->setCursor(QCursor(static_cast<Qt::CursorShape>(Shape)));
}

void HostInvalidate(THostWindow* Window) {
    if (Window != nullptr)
        Window->Widget()->update();
}

void HostSetFocus(THostWindow* Window, THostFocusReason Reason) {
    if (Window == nullptr)
        return;
    QWidget* Widget = Window->Widget();
    // The toolkit marks keyboard focus only while it handles Tab itself; the platform moves the
    // focus for its dialog keys, so it marks the window the same way, and styles draw their
    // focus cue.
    if (Reason != hfOther)
        Widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    GSettingFocus = true;
    Widget->setFocus(ToQtReason(Reason));
    GSettingFocus = false;
}

void HostSetText(THostWindow* Window, const String& Text) {
    if (Window == nullptr)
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
    if (Window != nullptr)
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
    QScreen* Screen = Window != nullptr ? Window->Widget()->screen() : nullptr;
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
