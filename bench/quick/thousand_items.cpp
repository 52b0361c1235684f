// SPDX-License-Identifier: MIT
// One Qt Quick window with COUNT editors in a Grid of 40 columns, made by a Repeater and shown
// to its first frame; prints the time that took in milliseconds, the resident memory it added
// and the resident memory in all in KiB, then ends.
//
//   thousand_items slideredit|stock [COUNT]
//
// "slideredit" makes SliderEdits of the QML module, "stock" a Qt Quick Controls Slider and
// SpinBox for each, the nearest stock Qt Quick comes to the same editor. bench/quick.sh runs
// both in turns, with the software scene graph.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// The process's resident set, in KiB.
long ResidentKiB() {
    std::ifstream In("/proc/self/status");
    for (std::string Line; std::getline(In, Line);)
        if (Line.rfind("VmRSS:", 0) == 0)
            return std::atol(Line.c_str() + 6);
    return -1;
}

// A window of Count cells of 140 x 40 pixels, each holding one editor of the kind.
QByteArray Scene(bool Stock, int Count) {
    const QByteArray Cell =
        Stock ? "Row { width: 140; height: 40\n"
                "  Slider { width: 70; from: -128; to: 127 }\n"
                "  SpinBox { width: 70; from: -128; to: 127 } }"
              : "SliderEdit { width: 140; height: 36; orientation: Qt.Horizontal }";
    return "import QtQuick\n"
           "import QtQuick.Controls\n" +
           QByteArray(Stock ? "" : "import SliderEdit\n") +
           "Window {\n"
           "  width: 40 * 140; height: Math.ceil(" +
           QByteArray::number(Count) +
           " / 40) * 40; visible: true\n"
           "  Grid { columns: 40; Repeater { model: " +
           QByteArray::number(Count) + "; " + Cell + " } }\n}\n";
}

// Loads the scene and runs until its window has shown its first frame; the time that took.
double FirstFrame(QQmlApplicationEngine& Engine, const QByteArray& Source) {
    const auto Start = std::chrono::steady_clock::now();
    Engine.loadData(Source);
    if (Engine.rootObjects().isEmpty())
        std::exit(1);
    auto* Window = qobject_cast<QQuickWindow*>(Engine.rootObjects().constLast());
    QEventLoop Loop;
    QObject::connect(Window, &QQuickWindow::frameSwapped, &Loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    QTimer::singleShot(60000, &Loop, &QEventLoop::quit);
    Loop.exec();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start)
        .count();
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication App(argc, argv);
    const bool Stock = argc > 1 && std::strcmp(argv[1], "stock") == 0;
    const int Count = argc > 2 ? std::atoi(argv[2]) : 1000;

    // The toolkit's own start (the engine, the modules, fonts, the scene graph) is paid before
    // measuring, with one editor of the kind in a window of its own.
    QQmlApplicationEngine Engine;
    FirstFrame(Engine, Scene(Stock, 1));

    const long RssBefore = ResidentKiB();
    const double Milliseconds = FirstFrame(Engine, Scene(Stock, Count));
    const long RssAfter = ResidentKiB();
    std::printf("%.2f %ld %ld\n", Milliseconds, RssAfter - RssBefore, RssAfter);
    return 0;
}
