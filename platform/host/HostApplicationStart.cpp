// SPDX-License-Identifier: MIT
// HostApplication: a program's start and end of the toolkit: its command-line options, the
// start with its messages held, whole scale factors, the close on a termination signal, the event
// loop, and the program's icon once the first frame is up. A control hosted in another program's
// application needs none of it.

#include "platform/host/private/HostApplication.h"

#include <fcntl.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QByteArray>
#include <QIcon>
#include <QList>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/host/private/HostIcon.h"

namespace {

// Not destroyed with the program's static objects: the toolkit cannot be closed down that late.
// HostShutdown closes it.
QApplication* GApp = nullptr;
// The program's icon, while no window has shown a frame yet.
QIcon GPendingIcon;

// While the toolkit starts, its messages are held: a failure to start becomes one sentence of
// the program's, and a start that succeeds hands what was said on unchanged.
THostCannotStart GCannotStart = nullptr;
QtMessageHandler GPreviousHandler = nullptr;
struct THeldMessage {
    QtMsgType Type = QtDebugMsg;
    QByteArray File, Function, Category;
    int Line = 0;
    QString Text;
};
std::vector<THeldMessage>* GHeld = nullptr;
// The display and the windowing platform the command line names; they win over the
// environment's.
String GDisplayArgument;
String GPlatformArgument;

String EnvironmentValue(const char* Name) {
    const char* Value = std::getenv(Name);
    return Value != nullptr ? String(Value) : String();
}

void NoteWhereWindowsGo(int Argc, char** Argv) {
    GDisplayArgument.clear();
    GPlatformArgument.clear();
    for (int I = 1; I < Argc; ++I) {
        bool HasValue = false;
        const THostOption* Option = HostFindOption(Argv[I], HasValue);
        if (Option == nullptr || Option->Value == nullptr || HasValue || I + 1 >= Argc)
            continue;
        ++I;
        if (std::string_view(Option->Name) == "-display")
            GDisplayArgument = Argv[I];
        else if (std::string_view(Option->Name) == "-platform")
            GPlatformArgument = Argv[I];
    }
}

// What went wrong, from what the toolkit said and the command line and environment it was
// given.
String CannotStartReason(const QString& Fatal) {
    bool NoDisplay = Fatal.contains("could not connect to display", Qt::CaseInsensitive);
    bool NoPlatform = false;
    for (const THeldMessage& M : *GHeld) {
        NoDisplay =
            NoDisplay || M.Text.contains("could not connect to display", Qt::CaseInsensitive);
        NoPlatform = NoPlatform || M.Text.contains("platform plugin", Qt::CaseInsensitive);
    }
    const String Display =
        !GDisplayArgument.empty() ? GDisplayArgument : EnvironmentValue("DISPLAY");
    const String Platform =
        !GPlatformArgument.empty() ? GPlatformArgument : EnvironmentValue("QT_QPA_PLATFORM");
    if (NoDisplay && !Display.empty())
        return "the display \"" + Display + "\" cannot be reached";
    if (NoPlatform && !Platform.empty())
        return "the windowing platform \"" + Platform + "\" is not available";
    if (!EnvironmentValue("WAYLAND_DISPLAY").empty())
        return "the display \"" + EnvironmentValue("WAYLAND_DISPLAY") + "\" cannot be reached";
    return "the windowing system cannot be started";
}

void HoldMessage(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
    if (Type == QtFatalMsg && GCannotStart != nullptr)
        GCannotStart(CannotStartReason(Text));
    THeldMessage Message;
    Message.Type = Type;
    Message.File = QByteArray(Context.file);
    Message.Function = QByteArray(Context.function);
    Message.Category = QByteArray(Context.category);
    Message.Line = Context.line;
    Message.Text = Text;
    GHeld->push_back(std::move(Message));
}

// A request to end from outside (the session ending, kill's default signal, Ctrl+C in a
// terminal) closes every window as the user would, so the program ends normally. The signal
// handler only writes to a pipe; the event loop does the rest.
int GSignalPipe[2] = {-1, -1};

void OnTerminationSignal(int) {
    const char Byte = 1;
    [[maybe_unused]] const ssize_t Written = write(GSignalPipe[1], &Byte, 1);
}

void CloseOnTerminationSignals(QObject* Owner) {
    if (GSignalPipe[0] < 0 && pipe2(GSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* Notifier = new QSocketNotifier(GSignalPipe[0], QSocketNotifier::Read, Owner);
    QObject::connect(Notifier, &QSocketNotifier::activated, Owner, [] {
        char Bytes[16];
        while (read(GSignalPipe[0], Bytes, sizeof Bytes) > 0) {
        }
        QApplication::closeAllWindows();
    });
    struct sigaction Action {};
    Action.sa_handler = OnTerminationSignal;
    sigemptyset(&Action.sa_mask);
    Action.sa_flags = SA_RESTART;
    for (int Signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(Signal, &Action, nullptr);
}

} // namespace

namespace {

// The factor of one setting rounded, or the text unchanged when the toolkit would not take it.
QByteArray RoundedFactor(const QByteArray& Text) {
    bool Ok = false;
    const double Factor = Text.toDouble(&Ok);
    if (!Ok || !std::isfinite(Factor) || Factor <= 0)
        return Text;
    return QByteArray::number(std::max(std::floor(Factor + 0.5), 1.0), 'f', 0);
}

void RoundScaleFactorsOf(const char* Name) {
    if (qEnvironmentVariableIsSet(Name))
        qputenv(Name,
                QByteArray::fromStdString(HostRoundedScaleFactors(qgetenv(Name).toStdString())));
}

} // namespace

String HostRoundedScaleFactors(const String& Setting) {
    QList<QByteArray> Parts = QByteArray::fromStdString(Setting).split(';');
    for (QByteArray& Part : Parts) {
        const qsizetype Equals = Part.lastIndexOf('=');
        Part = Equals > 0 ? Part.left(Equals + 1) + RoundedFactor(Part.mid(Equals + 1))
                          : RoundedFactor(Part);
    }
    return Parts.join(';').toStdString();
}

namespace {

// The options of QGuiApplication, QApplication and the X11 platform plugin. The last three are
// older Qt's X11 options, which Qt 6 leaves unread: taken so that a command line written for
// them still starts the program.
constexpr THostOption Options[] = {
    {"-platform", "NAME[:OPTIONS]", false, true, "the windowing platform: xcb, wayland, offscreen"},
    {"-platformpluginpath", "PATH", false, false, "a folder to look for platform plugins in"},
    {"-platformtheme", "NAME", false, false, "the platform theme"},
    {"-plugin", "NAME", false, false, "a further plugin to load (input devices)"},
    {"-display", "DISPLAY", false, true, "the X display to show the windows on"},
    {"-qwindowgeometry", "GEOMETRY", false, false,
     "the first window's size and place: 241x187+40+30"},
    {"-geometry", "GEOMETRY", false, false, "the same as -qwindowgeometry (X11)"},
    {"-qwindowtitle", "TITLE", false, false, "the first window's title"},
    {"-title", "TITLE", false, false, "the same as -qwindowtitle (X11)"},
    {"-qwindowicon", "ICON", false, false, "the windows' icon, a file or a theme's icon name"},
    {"-icon", "ICON", false, false, "the same as -qwindowicon (X11)"},
    {"-name", "NAME", false, false, "the instance name in the windows' class (X11)"},
    {"-visual", "ID", false, false, "the X visual to use (X11)"},
    {"-nograb", nullptr, false, false, "never grab the mouse or the keyboard (X11)"},
    {"-dograb", nullptr, false, false, "grab them even under a debugger (X11)"},
    {"-reverse", nullptr, false, false, "lay the widgets out from right to left"},
    {"-session", "ID", false, false, "the session to restore"},
    {"-style", "STYLE", true, false, "the widgets' style: Fusion, Windows, ..."},
    {"-stylesheet", "FILE", true, false, "a style sheet for the widgets"},
    {"-widgetcount", nullptr, false, false, "report the widgets left over at the end"},
    {"-qmljsdebugger", "SETTINGS", true, false, "the QML debugger's: port:N[,block]"},
    {"-sync", nullptr, false, false, "no effect (older X11 option)"},
    {"-ncols", "COUNT", false, false, "no effect (older X11 option)"},
    {"-cmap", nullptr, false, false, "no effect (older X11 option)"},
};

} // namespace

std::span<const THostOption> HostOptions() {
    return Options;
}

const THostOption* HostFindOption(std::string_view Argument, bool& HasValue) {
    HasValue = false;
    if (Argument.starts_with("--"))
        Argument.remove_prefix(1);
    const std::string_view Name = Argument.substr(0, Argument.find('='));
    for (const THostOption& Option : Options) {
        if (Name != Option.Name)
            continue;
        HasValue = Name.size() < Argument.size();
        return !HasValue || Option.Joined ? &Option : nullptr;
    }
    return nullptr;
}

void HostStart(int& Argc, char** Argv, const String& DesktopName, THostCannotStart CannotStart) {
    if (QCoreApplication::instance() != nullptr)
        return;
    // Whole scale factors only; the environment's choice of rounding would win over this one.
    qunsetenv("QT_SCALE_FACTOR_ROUNDING_POLICY");
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    RoundScaleFactorsOf("QT_SCALE_FACTOR");
    RoundScaleFactorsOf("QT_SCREEN_SCALE_FACTORS");
    std::vector<THeldMessage> Held;
    GHeld = &Held;
    GCannotStart = CannotStart;
    NoteWhereWindowsGo(Argc, Argv);
    GPreviousHandler = qInstallMessageHandler(HoldMessage);
    GApp = new QApplication(Argc, Argv);
    qInstallMessageHandler(GPreviousHandler);
    GCannotStart = nullptr;
    GHeld = nullptr;
    for (const THeldMessage& M : Held) {
        const QMessageLogContext Context(M.File.constData(), M.Line, M.Function.constData(),
                                         M.Category.constData());
        qt_message_output(M.Type, Context, M.Text);
    }
    QGuiApplication::setDesktopFileName(QString::fromStdString(DesktopName));
    HostJoin();
    CloseOnTerminationSignals(GApp);
}

void HostShutdown() {
    for (int Signal : {SIGTERM, SIGINT, SIGHUP})
        signal(Signal, SIG_DFL);
    GPendingIcon = QIcon();
    delete GApp;
    GApp = nullptr;
}

void HostRun() {
    QApplication::exec();
}

namespace {

// Whether a top-level window is on the screen, its first frame painted.
bool AnyWindowShown() {
    for (const QWidget* Widget : QApplication::topLevelWidgets()) {
        const QWindow* Window = Widget->windowHandle();
        if (Widget->isVisible() && Window != nullptr && Window->isExposed())
            return true;
    }
    return false;
}

void HandOverPendingIcon() {
    if (GPendingIcon.isNull())
        return;
    QApplication::setWindowIcon(GPendingIcon);
    GPendingIcon = QIcon();
}

// Start-up leaves freed blocks all through the heap (the form's text and its reader, the icon's
// images as they were decoded, the first frame's scratch): once the first frame is up and the
// icon made, their whole pages go back to the system rather than staying resident for the life
// of the program.
void ReturnFreedHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Hands the pending icon to the toolkit once the first frame of a top-level window has reached
// the screen: a window that takes an icon has every size of it made at once, and nothing of it
// is needed to show the window. A frame is painted widget by widget, the window first, and then
// shown, so the icon follows in a call queued from the window's paint.
class TFirstFrameWatch : public QObject {
public:
    explicit TFirstFrameWatch(QObject* Parent) : QObject(Parent) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* E) override {
        if (E->type() == QEvent::Paint && Watched->isWidgetType() &&
            static_cast<QWidget*>(Watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    HandOverPendingIcon();
                    ReturnFreedHeap();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

bool HostSetApplicationIcon(std::string_view ImageBytes) {
    const QIcon Icon = HostIconFromFile(ImageBytes);
    if (Icon.isNull())
        return false;
    // A watch is already waiting while an icon is pending.
    const bool Watching = !GPendingIcon.isNull();
    GPendingIcon = Icon;
    if (AnyWindowShown()) {
        HandOverPendingIcon();
    } else if (!Watching) {
        QCoreApplication* App = QCoreApplication::instance();
        App->installEventFilter(new TFirstFrameWatch(App));
    }
    return true;
}
