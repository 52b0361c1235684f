// SPDX-License-Identifier: MIT
// HostApplication: what a control needs of the toolkit's application, whoever started it:
// joining it, the desktop's palette as the system colours, and the handling of exceptions that
// reach the event loop. The program's own start and end are in HostApplicationStart.cpp.

#include "platform/host/private/HostApplication.h"

#include <QApplication>
#include <QPalette>
#include <QPointer>

#include "platform/core/WinApi.h"

namespace {

THostExceptionHandler GExceptionHandler = nullptr;
THostSystemColorsChanged GSystemColorsChanged = nullptr;

// Follows the desktop's palette: the toolkit tells its application object of every change.
class TPaletteWatch : public QObject {
public:
    explicit TPaletteWatch(QObject* Parent) : QObject(Parent) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* E) override {
        if (Watched == QCoreApplication::instance() &&
            E->type() == QEvent::ApplicationPaletteChange) {
            HostLoadSystemColors();
            if (GSystemColorsChanged != nullptr)
                HostDeliver(GSystemColorsChanged);
        }
        return false;
    }
};

} // namespace

// One palette watch for each application object, which owns it.
void HostJoin() {
    static QPointer<TPaletteWatch> Watch;
    QCoreApplication* App = QCoreApplication::instance();
    if (App == nullptr || (!Watch.isNull() && Watch->parent() == App))
        return;
    Watch = new TPaletteWatch(App);
    App->installEventFilter(Watch);
}

bool HostStarted() {
    return QCoreApplication::instance() != nullptr;
}

// The classic system colours as the toolkit's palette roles give them.
TSysColors HostSystemColorsOf(const QPalette& P) {
    TSysColors Colors{};
    for (int Index = 0; Index < COLOR_COUNT; ++Index)
        Colors[static_cast<size_t>(Index)] = GetSysColor(Index);
    const auto Set = [&](int Index, const QColor& C) {
        Colors[static_cast<size_t>(Index)] =
            static_cast<uint32_t>(C.red() | (C.green() << 8) | (C.blue() << 16));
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
    return Colors;
}

void HostLoadSystemColors() {
    const TSysColors Colors = HostSystemColorsOf(QApplication::palette());
    for (int Index = 0; Index < COLOR_COUNT; ++Index)
        SetSysColor(Index, Colors[static_cast<size_t>(Index)]);
}

void HostSetSystemColorsChanged(THostSystemColorsChanged Handler) {
    GSystemColorsChanged = Handler;
}

void HostSetExceptionHandler(THostExceptionHandler Handler) {
    GExceptionHandler = Handler;
}

// Called inside a catch block. Without a handler nothing may escape into the toolkit's event
// loop either, so the exception ends here.
void HostHandleException() {
    if (GExceptionHandler != nullptr)
        GExceptionHandler();
}
