// SPDX-License-Identifier: MIT
// One window with COUNT editors of 201 x 36 pixels in a grid of 20 columns, made and painted once
// through the window's backing store, optionally followed by one grab() of the whole window;
// prints the time that took in milliseconds, the resident memory it added and the resident
// memory in all in KiB, then ends.
//
//   thousand_widgets slideredit|stock|none [COUNT] [grab]
//
// "slideredit" makes SliderEditWidgets, "stock" a QSlider and a QSpinBox side by side in each
// cell, the nearest a stock Qt program comes to the same editor, "none" only the window, empty,
// whose own picture the editors' figures also hold. The editors are placed by hand, without a
// layout, so that only they themselves are measured. bench/widgets.sh runs the kinds in turns on
// an X server.

#include <QApplication>
#include <QEvent>
#include <QPixmap>
#include <QSlider>
#include <QSpinBox>
#include <QWidget>

#include <SliderEdit/SliderEditWidget.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

constexpr int kColumns = 20;
constexpr int kWidth = 201;
constexpr int kHeight = 36;
// The stock pair's slider takes what its spin box leaves of the cell.
constexpr int kSpinWidth = 56;

// The process's resident set, in KiB.
long ResidentKiB() {
    std::ifstream In("/proc/self/status");
    for (std::string Line; std::getline(In, Line);)
        if (Line.rfind("VmRSS:", 0) == 0)
            return std::atol(Line.c_str() + 6);
    return -1;
}

// Notes when a widget has been painted.
class TPaintWatch : public QObject {
public:
    bool Painted = false;

protected:
    bool eventFilter(QObject*, QEvent* E) override {
        if (E->type() == QEvent::Paint)
            Painted = true;
        return false;
    }
};

// One editor of the kind asked for in the cell at (X, Y); returns the widget painted last.
QWidget* MakeEditor(QWidget* Window, bool Stock, int X, int Y) {
    if (!Stock) {
        auto* Edit = new SliderEditWidget(Qt::Horizontal, Window);
        Edit->setGeometry(X, Y, kWidth, kHeight);
        return Edit;
    }
    auto* Slider = new QSlider(Qt::Horizontal, Window);
    Slider->setRange(-128, 127);
    Slider->setGeometry(X, Y, kWidth - kSpinWidth, kHeight);
    auto* Spin = new QSpinBox(Window);
    Spin->setRange(-128, 127);
    Spin->setGeometry(X + kWidth - kSpinWidth, Y, kSpinWidth, kHeight);
    QObject::connect(Slider, &QSlider::valueChanged, Spin, &QSpinBox::setValue);
    QObject::connect(Spin, &QSpinBox::valueChanged, Slider, &QSlider::setValue);
    return Spin;
}

} // namespace

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    const bool Stock = argc > 1 && std::strcmp(argv[1], "stock") == 0;
    const bool None = argc > 1 && std::strcmp(argv[1], "none") == 0;
    const int Count = argc > 2 ? std::max(std::atoi(argv[2]), 1) : 1000;
    const bool Grab = argc > 3 && std::strcmp(argv[3], "grab") == 0;

    // The toolkit's own start (fonts, style, the platform, a first window) is paid before
    // measuring.
    {
        QWidget Warm;
        Warm.resize(kWidth, kHeight);
        if (!None)
            MakeEditor(&Warm, Stock, 0, 0);
        Warm.show();
        QApplication::processEvents();
        if (Grab)
            Warm.grab();
    }
    QApplication::processEvents();

    const long RssBefore = ResidentKiB();
    const auto Start = std::chrono::steady_clock::now();
    QWidget Window;
    const int Rows = (Count + kColumns - 1) / kColumns;
    Window.setFixedSize(kColumns * kWidth, Rows * kHeight);
    QWidget* Last = &Window;
    for (int I = 0; I < Count && !None; ++I)
        Last = MakeEditor(&Window, Stock, I % kColumns * kWidth, I / kColumns * kHeight);
    TPaintWatch Watch;
    Last->installEventFilter(&Watch);
    Window.show();
    while (!Watch.Painted)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (Grab) {
        const QPixmap Picture = Window.grab();
        if (Picture.isNull())
            return 1;
    }
    const auto End = std::chrono::steady_clock::now();
    const long RssAfter = ResidentKiB();

    std::printf("%.1f %ld %ld\n", std::chrono::duration<double, std::milli>(End - Start).count(),
                RssAfter - RssBefore, RssAfter);
    return 0;
}
