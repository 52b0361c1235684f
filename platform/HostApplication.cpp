/*
 * Creates and closes the toolkit's application object and wraps the calls that act on the program
 * as a whole: the event loop, the system colours, the window icon and the handler for stray
 * exceptions. HostStart comes before the event loop, the colours and the icon, which work on that
 * application object; HostShutdown comes last and must run before static objects are destroyed.
 */
#include "platform/private/HostApplication.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>
#include <QPixmap>

#include "platform/WinApi.h"

namespace {

// QApplication keeps referring to argc and argv for as long as it lives, so they are globals and
// not locals of HostStart.
int GArgc = 1;
char GArgv0[] = "Project1";
char* GArgv[] = {GArgv0, nullptr};
// Not destroyed with the program's static objects: the toolkit cannot be closed down that late.
// HostShutdown closes it.
QApplication* GApp = nullptr;
THostExceptionHandler GExceptionHandler = nullptr;

} // namespace

void HostStart(const String& DesktopName) {
    // An application object that exists already, such as one the embedding program made, is used
    // as it is. GApp does not take it over, so HostShutdown leaves it alone, and DesktopName is
    // not applied.
    if (QCoreApplication::instance() != nullptr)
        return;
    GApp = new QApplication(GArgc, GArgv);
    QGuiApplication::setDesktopFileName(QString::fromStdString(DesktopName));
}

bool HostStarted() {
    return QCoreApplication::instance() != nullptr;
}

void HostShutdown() {
    // Deleting a null pointer does nothing, so a second call, or one without a start, has no
    // effect.
    delete GApp;
    GApp = nullptr;
}

void HostRun() {
    QApplication::exec();
}

void HostLoadSystemColors() {
    const QPalette P = QApplication::palette();
    const auto Set = [](int Index, const QColor& C) {
        // Packs the colour with red in the lowest byte: red 0x12, green 0x34 and blue 0x56 give
        // 0x563412.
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
    // Greyed text comes from the disabled group; the other entries use the palette's current
    // group.
    Set(COLOR_GRAYTEXT, P.color(QPalette::Disabled, QPalette::Text));
    Set(COLOR_BTNTEXT, P.color(QPalette::ButtonText));
    Set(COLOR_BTNHIGHLIGHT, P.color(QPalette::Light));
    Set(COLOR_3DDKSHADOW, P.color(QPalette::Shadow));
    Set(COLOR_3DLIGHT, P.color(QPalette::Midlight));
    Set(COLOR_INFOTEXT, P.color(QPalette::ToolTipText));
    Set(COLOR_INFOBK, P.color(QPalette::ToolTipBase));
}

bool HostSetApplicationIcon(std::string_view ImageBytes) {
    QPixmap Pixmap;
    if (!Pixmap.loadFromData(reinterpret_cast<const uchar*>(ImageBytes.data()),
                             static_cast<uint>(ImageBytes.size())))
        return false;
    // Reached once the bytes have decoded, so a failed load leaves the previous icon in place.
    QApplication::setWindowIcon(QIcon(Pixmap));
    return true;
}

void HostSetExceptionHandler(THostExceptionHandler Handler) {
    // Replaces the handler set before; null removes it, and HostHandleException then swallows
    // exceptions silently.
    GExceptionHandler = Handler;
}

// Called inside a catch block. Without a handler nothing may escape into the toolkit's event
// loop either, so the exception ends here.
void HostHandleException() {
    if (GExceptionHandler != nullptr)
        GExceptionHandler();
}
