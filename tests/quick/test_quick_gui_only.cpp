// SPDX-License-Identifier: MIT
// The QML module in a program of a QGuiApplication alone, which links no Qt Widgets: the module
// loads, and an item asked for the native appearance, which needs a QApplication's style, shows
// the classic look and its size.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The test builds a scene with two items of the same value, compares their implicit sizes and the
// pixels each occupies in a grab of the window, and then requires that no warning was logged. The
// count comes from CountWarnings, which main installs before it creates the application, so
// messages from start-up, from loading the module and from drawing all pass through it. Nothing
// resets the count, so a warning at start-up fails the test as well.
int GWarnings = 0;
QtMessageHandler GPrevious = nullptr;

void CountWarnings(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
    if (Type != QtDebugMsg && Type != QtInfoMsg)
        ++GWarnings;
    GPrevious(Type, Context, Text);
}

constexpr char kScene[] = R"(import QtQuick
import SliderEdit
Window {
    width: 300
    height: 100
    visible: true
    SliderEdit {
        objectName: "native"
        orientation: Qt.Horizontal
        appearance: SliderEdit.NativeAppearance
        value: 42
    }
    SliderEdit {
        objectName: "classic"
        y: 50
        orientation: Qt.Horizontal
        value: 42
    }
}
)";

TEST(GuiOnly, ANativeItemWithoutAQApplicationShowsTheClassicLook) {
    QQmlEngine Engine;
    QQmlComponent Component(&Engine);
    Component.setData(kScene, QUrl());
    // Declared after the engine, so the scene is destroyed first, while its engine still exists.
    std::unique_ptr<QObject> Made(Component.create());
    ASSERT_NE(Made, nullptr) << Component.errorString().toStdString();
    auto* Window = qobject_cast<QQuickWindow*>(Made.get());
    ASSERT_NE(Window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
    auto* Native = Window->findChild<QQuickItem*>("native");
    auto* Classic = Window->findChild<QQuickItem*>("classic");
    ASSERT_NE(Native, nullptr);
    ASSERT_NE(Classic, nullptr);
    EXPECT_EQ(Native->property("appearance").toInt(), 1);
    EXPECT_EQ(Native->implicitWidth(), Classic->implicitWidth());
    EXPECT_EQ(Native->implicitHeight(), Classic->implicitHeight());
    const QImage Shown = Window->grabWindow();
    const QSize Size(qRound(Classic->width()), qRound(Classic->height()));
    // The items stand at y 0 and y 50, so two cuts of one size hold one item each.
    EXPECT_EQ(Shown.copy(QRect(QPoint(0, 0), Size)), Shown.copy(QRect(QPoint(0, 50), Size)));
    EXPECT_EQ(GWarnings, 0);
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The final 0 keeps a value already set in the environment. This must precede the
    // QGuiApplication, which picks its platform as it is constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_QUICK_BACKEND", "software", 0);
    if (getenv("XDG_RUNTIME_DIR") == nullptr) {
        const std::string Dir = "/tmp/runtime-" + std::to_string(getuid());
        mkdir(Dir.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", Dir.c_str(), 1);
    }
    GPrevious = qInstallMessageHandler(CountWarnings);
    QGuiApplication App(argc, argv);
    return RUN_ALL_TESTS();
}
