// SPDX-License-Identifier: MIT
// HostWindows: what the platform does to a window that exists, one it made or one a program
// handed it: bounds, visibility, input, focus, text, fonts and colours, and the desktop's
// measures. The making of the platform's own windows is a program's (HostWindowsNative.cpp).

#include "platform/host/private/HostWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QSignalBlocker>
#include <QWidget>

#include <algorithm>

#include "platform/drawing/Graphics.h"
#include "platform/drawing/private/QtFont.h"
#include "platform/host/private/HostEvents.h"
#include "platform/host/private/HostInput.h"

namespace {

// Set while the platform moves or resizes a window, so the window does not report back the
// bounds it was just given.
bool GSettingBounds = false;
// What makes the platform's own windows; none until a program's start-up installs it.
THostWindowMaker GWindowMaker = nullptr;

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

THostWindow* HostCreateWindow(THostClient* Client, THostWindow* Parent, const TCreateParams& Params,
                              const TRect& Bounds, const TFont& Font, TColor Color, bool Visible) {
    return GWindowMaker != nullptr
               ? GWindowMaker(Client, Parent, Params, Bounds, Font, Color, Visible)
               : nullptr;
}

void HostSetWindowMaker(THostWindowMaker Maker) {
    GWindowMaker = Maker;
}

bool HostSettingBounds() {
    return GSettingBounds;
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
