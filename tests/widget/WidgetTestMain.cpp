// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "WidgetTestSupport.h"

namespace {

QtMessageHandler GPrevious = nullptr;

// Every warning the toolkit or the widget prints is recorded; a test that expects none fails on
// one. The offscreen platform's note that it cannot pass size hints on is its own.
void RecordMessage(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
    if (Type != QtDebugMsg && Type != QtInfoMsg &&
        !Text.contains(QStringLiteral("does not support propagateSizeHints")))
        WarningsSeen().push_back(Text.toStdString());
    GPrevious(Type, Context, Text);
}

} // namespace

std::vector<std::string>& WarningsSeen() {
    static std::vector<std::string> Warnings;
    return Warnings;
}

// The program is a plain Qt program: it makes its own application, as any user of the widget
// does, on the offscreen platform with a private runtime folder.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (getenv("XDG_RUNTIME_DIR") == nullptr) {
        const std::string Dir = "/tmp/runtime-" + std::to_string(getuid());
        mkdir(Dir.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", Dir.c_str(), 1);
    }
    GPrevious = qInstallMessageHandler(RecordMessage);
    QApplication App(argc, argv);
    return RUN_ALL_TESTS();
}
