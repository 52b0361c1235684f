// SPDX-License-Identifier: MIT
// The Qt Quick example as a small program: main.qml, built into the program, in a window of its
// own. The module SliderEdit is found where Qt finds QML modules (installed, or through
// QML_IMPORT_PATH).
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

int main(int argc, char** argv) {
    QGuiApplication App(argc, argv);
    QQmlApplicationEngine Engine;
    QObject::connect(
        &Engine, &QQmlApplicationEngine::objectCreationFailed, &App,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    Engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
    return QGuiApplication::exec();
}
