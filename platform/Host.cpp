#include "platform/private/Host.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QSignalBlocker>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <cstdlib>

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "platform/WinApi.h"
#include "platform/private/QtFont.h"

// The link between a control and its native window. The control pushes its state through the
// Host* functions; the window turns the toolkit's events into messages to the control.
class THostWindow {
public:
    explicit THostWindow(TWinControl* AControl) : Control(AControl) {}
    virtual ~THostWindow() = default;
    virtual QWidget* Widget() = 0;

    // Cleared when the control lets go of the window, so late events reach no one.
    TWinControl* Control;
};

namespace {

// Set while the platform moves the toolkit's focus, so the resulting focus events are not
// reported back as if the user had moved it.
bool GSettingFocus = false;
// Set while a window reports its own move or resize, so the platform does not push it back.
bool GReportingBounds = false;

// Every entry from the event loop into the platform passes here: an exception nobody handled
// goes to the application's default handler, and the event loop goes on.
template <typename F> void Deliver(F&& Action) {
    try {
        Action();
    } catch (...) {
        Application->HandleException(nullptr);
    }
}

QColor ToQColor(TColor Color) {
    return QColor::fromRgb(ColorToPixel(Color));
}

// The font the platform measures and draws with (Graphics), but smoothed as the toolkit's own
// widgets draw their text.
QFont NativeFont(const TFont& Font) {
    return MakeQFont(Font.Name(), Font.Height(), Font.Style(), TFontRendering::Smooth);
}

QString ToQString(const String& Text) {
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

void SyncModifierKeys(Qt::KeyboardModifiers Modifiers) {
    SetKeyState(VK_SHIFT, Modifiers.testFlag(Qt::ShiftModifier));
    SetKeyState(VK_CONTROL, Modifiers.testFlag(Qt::ControlModifier));
    SetKeyState(VK_MENU, Modifiers.testFlag(Qt::AltModifier));
}

// The virtual-key code of a key event, or 0 for keys the platform has no code for.
WORD VirtualKey(const QKeyEvent* E) {
    const int Key = E->key();
    const bool Keypad = E->modifiers().testFlag(Qt::KeypadModifier);
    if (Key >= Qt::Key_0 && Key <= Qt::Key_9)
        return static_cast<WORD>((Keypad ? VK_NUMPAD0 : VK_0) + (Key - Qt::Key_0));
    if (Key >= Qt::Key_A && Key <= Qt::Key_Z)
        return static_cast<WORD>('A' + (Key - Qt::Key_A));
    if (Key >= Qt::Key_F1 && Key <= Qt::Key_F24)
        return static_cast<WORD>(VK_F1 + (Key - Qt::Key_F1));
    switch (Key) {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Alt:
        return VK_MENU;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Delete:
        return VK_DELETE;
    default:
        break;
    }
    // A shifted digit arrives as its symbol (Shift+0 is ')' on many layouts); the key itself
    // is known from its scan code, which X11 and Wayland both number as the kernel does + 8.
    const quint32 Scan = E->nativeScanCode();
    if (!Keypad && Scan >= 10 && Scan <= 19)
        return static_cast<WORD>(Scan == 19 ? VK_0 : VK_0 + (Scan - 9));
    return 0;
}

TWinControl* TopLevelOf(TWinControl* Control) {
    while (Control->Parent() != nullptr)
        Control = Control->Parent();
    return Control;
}

// Behaviour shared by the windows of all controls: focus reports and dialog keys.
template <typename Base> class TLinkedWidget : public Base, public THostWindow {
public:
    TLinkedWidget(TWinControl* AControl, QWidget* Parent) : Base(Parent), THostWindow(AControl) {}
    QWidget* Widget() override { return this; }

protected:
    bool event(QEvent* E) override {
        switch (E->type()) {
        case QEvent::FocusIn:
            if (!GSettingFocus && Control != nullptr)
                Deliver([this] { Control->SetFocus(); });
            break;
        case QEvent::FocusOut:
            // A focus move inside the program is reported by the window that receives it;
            // otherwise the focus has left the program's windows.
            if (!GSettingFocus && Control != nullptr && Control->Focused()) {
                auto* Next = dynamic_cast<THostWindow*>(QApplication::focusWidget());
                if (Next == nullptr || Next->Control == nullptr)
                    Deliver([] { TWinControl::ClearFocus(); });
            }
            break;
        case QEvent::KeyPress:
            if (DialogKey(static_cast<QKeyEvent*>(E)))
                return true;
            break;
        default:
            break;
        }
        return Base::event(E);
    }

private:
    // Tab, Shift+Tab and the arrows go to the form first, which may move the focus with them.
    bool DialogKey(QKeyEvent* E) {
        if (Control == nullptr)
            return false;
        const WORD Key = VirtualKey(E);
        if (Key != VK_TAB && (Key < VK_LEFT || Key > VK_DOWN))
            return false;
        SyncModifierKeys(E->modifiers());
        LRESULT Used = 0;
        TWinControl* Focused = Control;
        Deliver([&] {
            Used =
                TopLevelOf(Focused)->Perform(CM_DIALOGKEY, Key, reinterpret_cast<LPARAM>(Focused));
        });
        if (Used != 0)
            E->accept();
        return Used != 0;
    }
};

// The window of a self-drawn control: each paint asks the control to paint its window image
// and shows that image; nothing is erased first. Input becomes the platform's messages.
class TControlWindow : public TLinkedWidget<QWidget> {
public:
    TControlWindow(TCustomControl* AControl, QWidget* Parent)
        : TLinkedWidget<QWidget>(AControl, Parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setMouseTracking(true);
        // The control takes the focus itself when it wants it (on a press, say), after the
        // press has been reported; the toolkit must not move it first.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        auto* Custom = static_cast<TCustomControl*>(Control);
        if (Custom == nullptr)
            return;
        Deliver([Custom] { Custom->Perform(WM_PAINT, 0, 0); });
        const TBitmap& Image = Custom->WindowImage();
        if (Image.Width() <= 0 || Image.Height() <= 0)
            return;
        const QImage View(reinterpret_cast<const uchar*>(Image.ScanLine(0)), Image.Width(),
                          Image.Height(), static_cast<qsizetype>(Image.Width()) * 4,
                          QImage::Format_RGB32);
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

    // Auto-repeat arrives as further key-downs; its releases are dropped, so the control sees
    // one key-up at the end.
    void keyPressEvent(QKeyEvent* E) override {
        const WORD Key = VirtualKey(E);
        if (Key == 0 || Control == nullptr)
            return QWidget::keyPressEvent(E);
        SyncModifierKeys(E->modifiers());
        SetKeyState(Key, true);
        const bool Alt = E->modifiers().testFlag(Qt::AltModifier) || Key == VK_MENU;
        const LPARAM Data = 1 | (E->isAutoRepeat() ? LPARAM{1} << 30 : 0);
        TWinControl* Target = Control;
        Deliver([&] { Target->Perform(Alt ? WM_SYSKEYDOWN : WM_KEYDOWN, Key, Data); });
    }
    void keyReleaseEvent(QKeyEvent* E) override {
        const WORD Key = VirtualKey(E);
        if (Key == 0 || Control == nullptr)
            return QWidget::keyReleaseEvent(E);
        if (E->isAutoRepeat())
            return;
        SyncModifierKeys(E->modifiers());
        SetKeyState(Key, false);
        const bool Alt = E->modifiers().testFlag(Qt::AltModifier) || Key == VK_MENU;
        const LPARAM Data = 1 | (LPARAM{3} << 30);
        TWinControl* Target = Control;
        Deliver([&] { Target->Perform(Alt ? WM_SYSKEYUP : WM_KEYUP, Key, Data); });
    }

private:
    void SendButton(QMouseEvent* E, UINT Left, UINT Right, UINT Middle) {
        switch (E->button()) {
        case Qt::LeftButton:
            return SendMouse(Left, E);
        case Qt::RightButton:
            return SendMouse(Right, E);
        case Qt::MiddleButton:
            return SendMouse(Middle, E);
        default:
            return QWidget::mousePressEvent(E);
        }
    }

    // The held buttons and modifiers after the event, and the signed client position.
    void SendMouse(UINT Msg, QMouseEvent* E) {
        if (Control == nullptr)
            return;
        SyncModifierKeys(E->modifiers());
        WPARAM Keys = 0;
        if (E->buttons().testFlag(Qt::LeftButton))
            Keys |= MK_LBUTTON;
        if (E->buttons().testFlag(Qt::RightButton))
            Keys |= MK_RBUTTON;
        if (E->buttons().testFlag(Qt::MiddleButton))
            Keys |= MK_MBUTTON;
        if (E->modifiers().testFlag(Qt::ShiftModifier))
            Keys |= MK_SHIFT;
        if (E->modifiers().testFlag(Qt::ControlModifier))
            Keys |= MK_CONTROL;
        const int X = qFloor(E->position().x());
        const int Y = qFloor(E->position().y());
        TWinControl* Target = Control;
        Deliver([&] { Target->Perform(Msg, Keys, MakeLParam(X, Y)); });
    }
};

class TLabelWindow : public TLinkedWidget<QLabel> {
public:
    TLabelWindow(TLabel* AControl, QWidget* Parent) : TLinkedWidget<QLabel>(AControl, Parent) {
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setMargin(0);
        setIndent(0);
        setFocusPolicy(Qt::NoFocus);
        setText(ToQString(AControl->Caption()));
    }
};

class TCheckBoxWindow : public TLinkedWidget<QCheckBox> {
public:
    TCheckBoxWindow(TCheckBox* AControl, QWidget* Parent)
        : TLinkedWidget<QCheckBox>(AControl, Parent) {
        setText(ToQString(AControl->Caption()));
        setChecked(AControl->Checked());
        // The user's ticks reach the control; the control's own changes come back blocked.
        connect(this, &QCheckBox::toggled, this, [this](bool Checked) {
            if (auto* Box = static_cast<TCheckBox*>(Control))
                Deliver([Box, Checked] { Box->SetChecked(Checked); });
        });
    }
};

// A form's window: a top-level window whose geometry is the form's client area.
class TFormWindow : public TLinkedWidget<QWidget> {
public:
    explicit TFormWindow(TForm* AControl) : TLinkedWidget<QWidget>(AControl, nullptr) {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        setAutoFillBackground(true);
        setFocusPolicy(Qt::NoFocus);
        setWindowTitle(ToQString(AControl->Caption()));
    }

    bool FixedSize = false;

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
        if (Control == nullptr || !isVisible())
            return;
        const QRect G = geometry();
        if (Control->BoundsRect() == Bounds(G.x(), G.y(), G.width(), G.height()))
            return;
        GReportingBounds = true;
        TWinControl* Target = Control;
        Deliver([&] { Target->SetBounds(G.x(), G.y(), G.width(), G.height()); });
        GReportingBounds = false;
    }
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

bool IsFixedFrame(const TForm& Form) {
    return Form.BorderStyle() == bsDialog || Form.BorderStyle() == bsSingle ||
           Form.BorderStyle() == bsToolWindow;
}

} // namespace

THostWindow* HostCreateWindow(TWinControl* Control) {
    QWidget* Parent = nullptr;
    if (Control->Parent() != nullptr && Control->Parent()->Host() != nullptr)
        Parent = Control->Parent()->Host()->Widget();

    THostWindow* Window = nullptr;
    if (auto* Form = dynamic_cast<TForm*>(Control); Form != nullptr && Parent == nullptr) {
        auto* FormWindow = new TFormWindow(Form);
        Window = FormWindow;
        HostSetColor(Window, Form->Color());
        HostSetFixedSize(Window, IsFixedFrame(*Form));
    } else if (auto* Custom = dynamic_cast<TCustomControl*>(Control)) {
        Window = new TControlWindow(Custom, Parent);
    } else if (auto* Label = dynamic_cast<TLabel*>(Control)) {
        Window = new TLabelWindow(Label, Parent);
    } else if (auto* Box = dynamic_cast<TCheckBox*>(Control)) {
        Window = new TCheckBoxWindow(Box, Parent);
    } else {
        Window = new TLinkedWidget<QWidget>(Control, Parent);
    }
    QWidget* Widget = Window->Widget();
    ApplyFont(Widget, *Control->Font());
    HostSetBounds(Window, Control->BoundsRect());
    if (Parent != nullptr)
        Widget->setVisible(Control->Visible());
    return Window;
}

void HostDestroyWindow(THostWindow* Window) {
    if (Window == nullptr)
        return;
    Window->Control = nullptr;
    delete Window->Widget();
}

void HostSetBounds(THostWindow* Window, const TRect& R) {
    if (Window == nullptr || GReportingBounds)
        return;
    QWidget* Widget = Window->Widget();
    if (auto* Form = dynamic_cast<TFormWindow*>(Window); Form != nullptr && Form->FixedSize)
        Widget->setFixedSize(R.Width(), R.Height());
    Widget->setGeometry(R.Left, R.Top, R.Width(), R.Height());
}

void HostSetVisible(THostWindow* Window, bool Visible) {
    if (Window == nullptr)
        return;
    QWidget* Widget = Window->Widget();
    Widget->setVisible(Visible);
    if (Visible && Widget->isWindow())
        Widget->activateWindow();
}

void HostInvalidate(THostWindow* Window) {
    if (Window != nullptr)
        Window->Widget()->update();
}

void HostSetFocus(THostWindow* Window) {
    if (Window == nullptr)
        return;
    GSettingFocus = true;
    Window->Widget()->setFocus(Qt::OtherFocusReason);
    GSettingFocus = false;
}

void HostSetText(THostWindow* Window, const String& Text) {
    if (Window == nullptr)
        return;
    QWidget* Widget = Window->Widget();
    if (auto* Label = dynamic_cast<QLabel*>(Widget))
        Label->setText(ToQString(Text));
    else if (auto* Box = dynamic_cast<QCheckBox*>(Widget))
        Box->setText(ToQString(Text));
    else if (Widget->isWindow())
        Widget->setWindowTitle(ToQString(Text));
}

void HostSetChecked(THostWindow* Window, bool Checked) {
    if (Window == nullptr)
        return;
    if (auto* Box = dynamic_cast<QCheckBox*>(Window->Widget())) {
        const QSignalBlocker Blocker(Box);
        Box->setChecked(Checked);
    }
}

void HostSetFont(THostWindow* Window, const TFont& Font) {
    if (Window != nullptr)
        ApplyFont(Window->Widget(), Font);
}

// Only a form fills its background; the other native windows show their parent's, and
// self-drawn controls paint every pixel themselves.
void HostSetColor(THostWindow* Window, TColor Color) {
    if (Window == nullptr || !Window->Widget()->isWindow())
        return;
    QPalette Palette = Window->Widget()->palette();
    Palette.setColor(QPalette::Window, ToQColor(Color));
    Window->Widget()->setPalette(Palette);
}

void HostSetFixedSize(THostWindow* Window, bool Fixed) {
    auto* Form = dynamic_cast<TFormWindow*>(Window);
    if (Form == nullptr)
        return;
    Form->FixedSize = Fixed;
    if (Fixed) {
        Form->setFixedSize(Form->size());
    } else {
        Form->setMinimumSize(0, 0);
        Form->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void HostCenterOnDesktop(THostWindow* Window) {
    if (Window == nullptr || Window->Control == nullptr)
        return;
    QScreen* Screen = Window->Widget()->screen();
    if (Screen == nullptr)
        Screen = QGuiApplication::primaryScreen();
    if (Screen == nullptr)
        return;
    const QRect Desktop = Screen->availableGeometry();
    TWinControl* Form = Window->Control;
    Form->SetBounds(Desktop.x() + (Desktop.width() - Form->Width()) / 2,
                    Desktop.y() + (Desktop.height() - Form->Height()) / 2, Form->Width(),
                    Form->Height());
}

TPoint HostTextExtent(const TFont& Font, const String& Text) {
    const QFontMetrics Metrics(NativeFont(Font));
    return TPoint{Metrics.horizontalAdvance(ToQString(Text)), Metrics.height()};
}

void HostLoadSystemColors() {
    const QPalette P = QApplication::palette();
    const auto Set = [](int Index, const QColor& C) {
        SetSysColor(Index, static_cast<uint32_t>(C.red() | (C.green() << 8) | (C.blue() << 16)));
    };
    Set(COLOR_SCROLLBAR, P.color(QPalette::Button));
    Set(COLOR_MENU, P.color(QPalette::Window));
    Set(COLOR_WINDOW, P.color(QPalette::Base));
    Set(COLOR_WINDOWFRAME, P.color(QPalette::Shadow));
    Set(COLOR_MENUTEXT, P.color(QPalette::WindowText));
    Set(COLOR_WINDOWTEXT, P.color(QPalette::Text));
    Set(COLOR_ACTIVEBORDER, P.color(QPalette::Window));
    Set(COLOR_INACTIVEBORDER, P.color(QPalette::Window));
    Set(COLOR_APPWORKSPACE, P.color(QPalette::Mid));
    Set(COLOR_HIGHLIGHT, P.color(QPalette::Highlight));
    Set(COLOR_HIGHLIGHTTEXT, P.color(QPalette::HighlightedText));
    Set(COLOR_BTNFACE, P.color(QPalette::Button));
    Set(COLOR_BTNSHADOW, P.color(QPalette::Dark));
    Set(COLOR_GRAYTEXT, P.color(QPalette::Disabled, QPalette::Text));
    Set(COLOR_BTNTEXT, P.color(QPalette::ButtonText));
    Set(COLOR_BTNHIGHLIGHT, P.color(QPalette::Light));
    Set(COLOR_3DDKSHADOW, P.color(QPalette::Shadow));
    Set(COLOR_3DLIGHT, P.color(QPalette::Midlight));
    Set(COLOR_INFOTEXT, P.color(QPalette::ToolTipText));
    Set(COLOR_INFOBK, P.color(QPalette::ToolTipBase));
}

bool HostSetApplicationIcon(const std::string& ImageBytes) {
    QPixmap Pixmap;
    if (!Pixmap.loadFromData(reinterpret_cast<const uchar*>(ImageBytes.data()),
                             static_cast<uint>(ImageBytes.size())))
        return false;
    QApplication::setWindowIcon(QIcon(Pixmap));
    return true;
}

void HostRun() {
    QApplication::exec();
}

void HostMessageBox(const String& Title, const String& Text, bool IsError) {
    QWidget* Parent = QApplication::activeWindow();
    if (Parent == nullptr && Application->MainForm() != nullptr &&
        Application->MainForm()->Host() != nullptr)
        Parent = Application->MainForm()->Host()->Widget();
    QMessageBox Box(IsError ? QMessageBox::Critical : QMessageBox::NoIcon, ToQString(Title),
                    ToQString(Text), QMessageBox::Ok, Parent);
    Box.setTextFormat(Qt::PlainText);
    Box.exec();
}
