// SPDX-License-Identifier: MIT
// One window with COUNT editors in a grid of 40 columns, made, laid out and painted once; prints
// the time that took in milliseconds, the resident memory it added and the resident memory in all
// in KiB, then ends.
//
//   thousand_widgets slideredit|stock [COUNT]
//
// "slideredit" makes SliderEditWidgets, "stock" a QSlider and a QSpinBox for each, the nearest
// a stock Qt program comes to the same editor. bench/widgets.sh runs both in turns.

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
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

} // namespace

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    const bool Stock = argc > 1 && std::strcmp(argv[1], "stock") == 0;
    const int Count = argc > 2 ? std::atoi(argv[2]) : 1000;
    const int Columns = 40;

    // The toolkit's own start (fonts, style, the platform) is paid before measuring.
    {
        QWidget Warm;
        auto* Layout = new QGridLayout(&Warm);
        if (Stock) {
            Layout->addWidget(new QSlider(Qt::Horizontal));
            Layout->addWidget(new QSpinBox);
        } else {
            Layout->addWidget(new SliderEditWidget(Qt::Horizontal));
        }
        Warm.show();
        QApplication::processEvents();
    }
    QApplication::processEvents();

    const long RssBefore = ResidentKiB();
    const auto Start = std::chrono::steady_clock::now();
    // Both kinds share one window size, cells of 80 x 48 pixels, so the window's own picture
    // costs both the same.
    QWidget Window;
    const int Rows = (Count + Columns - 1) / Columns;
    Window.setFixedSize(Columns * 80, Rows * 48);
    auto* Grid = new QGridLayout(&Window);
    Grid->setSizeConstraint(QLayout::SetNoConstraint);
    Grid->setContentsMargins(0, 0, 0, 0);
    Grid->setSpacing(0);
    QWidget* Last = nullptr;
    for (int I = 0; I < Count; ++I) {
        const int Row = I / Columns;
        const int Column = I % Columns;
        if (Stock) {
            auto* Slider = new QSlider(Qt::Horizontal);
            Slider->setRange(-128, 127);
            auto* Spin = new QSpinBox;
            Spin->setRange(-128, 127);
            QObject::connect(Slider, &QSlider::valueChanged, Spin, &QSpinBox::setValue);
            QObject::connect(Spin, &QSpinBox::valueChanged, Slider, &QSlider::setValue);
            Grid->addWidget(Slider, Row * 2, Column);
            Grid->addWidget(Spin, Row * 2 + 1, Column);
            Last = Spin;
        } else {
            auto* Edit = new SliderEditWidget(Qt::Horizontal);
            Grid->addWidget(Edit, Row, Column);
            Last = Edit;
        }
    }
    TPaintWatch Watch;
    Last->installEventFilter(&Watch);
    Window.show();
    while (!Watch.Painted)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const auto End = std::chrono::steady_clock::now();
    const long RssAfter = ResidentKiB();

    std::printf("%.1f %ld %ld\n", std::chrono::duration<double, std::milli>(End - Start).count(),
                RssAfter - RssBefore, RssAfter);
    return 0;
}
