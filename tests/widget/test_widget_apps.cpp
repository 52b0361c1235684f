// SPDX-License-Identifier: MIT
// The widget in a process that makes its QApplication, destroys it and makes another, as test
// runners and scripting languages do: each application's widgets work and paint as the first
// one's did. This program has no application of its own outside the test.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <SliderEdit/SliderEditWidget.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

int Argc = 1;
char ProgramName[] = "test_widget_apps";
char* Argv[] = {ProgramName, nullptr};

std::vector<std::string> Warnings;
QtMessageHandler Previous = nullptr;

// Every warning is recorded; the offscreen platform's note on size hints is its own.
void RecordMessage(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
    if (Type != QtDebugMsg && Type != QtInfoMsg &&
        !Text.contains(QStringLiteral("does not support propagateSizeHints")))
        Warnings.push_back(Text.toStdString());
    Previous(Type, Context, Text);
}

QImage Rgb(const QPixmap& Pixmap) {
    QImage Result = Pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    Result.setDevicePixelRatio(1);
    return Result;
}

QImage OnScreen(QWidget* W) {
    const QPoint At = W->mapTo(W->window(), QPoint());
    return Rgb(
        W->screen()->grabWindow(W->window()->winId(), At.x(), At.y(), W->width(), W->height()));
}

TEST(WidgetApps, EachApplicationInTurnHasWorkingWidgets) {
    struct Round {
        const char* What;
        std::function<void(QApplication&)> Setup; // none for a plain application
        QColor Digits;                            // the readout's digits
    };
    const QColor Lime(0, 255, 0);
    const Round Rounds[] = {
        {"the first application", nullptr, Lime},
        {"a second one", nullptr, Lime},
        {"one with a dark palette",
         [](QApplication&) { QApplication::setPalette(QPalette(QColor(0x30, 0x30, 0x30))); }, Lime},
        {"one with a style sheet",
         [](QApplication& App) {
             App.setStyleSheet(
                 QStringLiteral("SliderEditWidget { qproperty-displayTextColor: red; }"));
         },
         Qt::red},
        {"a last plain one", nullptr, Lime},
    };
    // The pictures of the first application, by widget.
    std::map<std::string, QImage> First;
    for (const Round& R : Rounds) {
        SCOPED_TRACE(R.What);
        Warnings.clear();
        {
            QApplication App(Argc, Argv);
            const bool Plain = !R.Setup;
            if (R.Setup)
                R.Setup(App);
            QWidget Window;
            Window.resize(300, 200);
            auto* Vertical = new SliderEditWidget(&Window);
            Vertical->setGeometry(10, 10, 36, 140);
            auto* Horizontal = new SliderEditWidget(Qt::Horizontal, &Window);
            Horizontal->setGeometry(60, 10, 201, 36);
            Horizontal->setSuffix(QStringLiteral(" dB"));
            Window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
            QWindow* Input = Window.windowHandle();

            // The bottom end of the vertical ruler is the minimum; Up steps once.
            QTest::mouseClick(Input, Qt::LeftButton, {}, Vertical->mapTo(&Window, QPoint(18, 116)));
            EXPECT_EQ(Vertical->value(), -128);
            EXPECT_TRUE(Vertical->hasFocus());
            QTest::keyClick(Input, Qt::Key_Up);
            EXPECT_EQ(Vertical->value(), -127);
            // Typed into and committed.
            Horizontal->setFocus();
            for (char C : {'4', '2'})
                QTest::keyClick(Input, C);
            QTest::keyClick(Input, Qt::Key_Return);
            EXPECT_EQ(Horizontal->value(), 42);
            EXPECT_EQ(Horizontal->text(), QStringLiteral("42 dB"));

            // The colours come from this application's palette and style sheet.
            EXPECT_EQ(Vertical->backgroundColor(), QApplication::palette().color(QPalette::Button));
            EXPECT_EQ(Vertical->displayTextColor(), R.Digits);
            EXPECT_EQ(Horizontal->displayTextColor(), R.Digits);

            QCoreApplication::processEvents();
            for (auto [Name, W] : {std::pair<std::string, QWidget*>{"vertical", Vertical},
                                   {"horizontal", Horizontal}}) {
                SCOPED_TRACE(Name);
                const QImage Shown = Rgb(W->grab());
                EXPECT_TRUE(OnScreen(W) == Shown);
                EXPECT_TRUE(Rgb(W->grab()) == Shown);
                if (Plain && First.count(Name) == 0)
                    First[Name] = Shown;
                EXPECT_EQ(Shown == First[Name], Plain);
            }
            // Qt keeps an application's style sheet for the next one; a program that set one
            // takes it away before it makes the next application.
            App.setStyleSheet(QString());
        }
        EXPECT_EQ(Warnings, std::vector<std::string>{});
    }
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (getenv("XDG_RUNTIME_DIR") == nullptr) {
        const std::string Dir = "/tmp/runtime-" + std::to_string(getuid());
        mkdir(Dir.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", Dir.c_str(), 1);
    }
    Previous = qInstallMessageHandler(RecordMessage);
    return RUN_ALL_TESTS();
}
