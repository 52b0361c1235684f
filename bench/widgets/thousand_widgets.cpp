// SPDX-License-Identifier: MIT
// One window with COUNT editors of 201 x 36 pixels in a grid of 20 columns, made and painted once
// through the window's backing store, optionally followed by one grab() of the whole window;
// prints the time that took in milliseconds, the resident memory it added and the resident
// memory in all in KiB, then ends.
//
//   thousand_widgets slideredit|stock|double|stock-double|none [COUNT] [grab]
//
// "slideredit" makes SliderEditWidgets, "stock" a QSlider and a QSpinBox side by side in each
// cell, the nearest a stock Qt program comes to the same editor; "double" makes
// DoubleSliderEditWidgets, "stock-double" a QSlider and a QDoubleSpinBox that follow each other
// in hundredths, as a stock program edits a real value; "none" only the window, empty, whose own
// picture the editors' figures also hold. The editors are placed by hand, without a layout, so
// that only they themselves are measured. bench/widgets.sh runs the kinds in turns on an X
// server.

#include <QApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QPixmap>
#include <QSlider>
#include <QSpinBox>
#include <QWidget>

#include <SliderEdit/DoubleSliderEditWidget.h>
#include <SliderEdit/SliderEditWidget.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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

enum class TKind { SliderEdit, Stock, Double, StockDouble, None };

// The kind a command line names; none for a name of no kind.
std::optional<TKind> KindNamed(std::string_view Name) {
    for (const auto& [Named, Kind] : {std::pair{"slideredit", TKind::SliderEdit},
                                      {"stock", TKind::Stock},
                                      {"double", TKind::Double},
                                      {"stock-double", TKind::StockDouble},
                                      {"none", TKind::None}})
        if (Name == Named)
            return Kind;
    return std::nullopt;
}

// One editor of the kind asked for in the cell at (X, Y); returns the widget painted last.
QWidget* MakeEditor(QWidget* Window, TKind Kind, int X, int Y) {
    if (Kind == TKind::SliderEdit || Kind == TKind::Double) {
        QWidget* Edit = Kind == TKind::SliderEdit
                            ? static_cast<QWidget*>(new SliderEditWidget(Qt::Horizontal, Window))
                            : new DoubleSliderEditWidget(Qt::Horizontal, Window);
        Edit->setGeometry(X, Y, kWidth, kHeight);
        return Edit;
    }
    auto* Slider = new QSlider(Qt::Horizontal, Window);
    Slider->setGeometry(X, Y, kWidth - kSpinWidth, kHeight);
    if (Kind == TKind::Stock) {
        Slider->setRange(-128, 127);
        auto* Spin = new QSpinBox(Window);
        Spin->setRange(-128, 127);
        Spin->setGeometry(X + kWidth - kSpinWidth, Y, kSpinWidth, kHeight);
        QObject::connect(Slider, &QSlider::valueChanged, Spin, &QSpinBox::setValue);
        QObject::connect(Spin, &QSpinBox::valueChanged, Slider, &QSlider::setValue);
        return Spin;
    }
    // The range of a new DoubleSliderEditWidget, 0..99.99, the slider in hundredths of it.
    Slider->setRange(0, 9999);
    auto* Spin = new QDoubleSpinBox(Window);
    Spin->setRange(0, 99.99);
    Spin->setGeometry(X + kWidth - kSpinWidth, Y, kSpinWidth, kHeight);
    QObject::connect(Slider, &QSlider::valueChanged, Spin,
                     [Spin](int Value) { Spin->setValue(Value / 100.0); });
    QObject::connect(Spin, &QDoubleSpinBox::valueChanged, Slider,
                     [Slider](double Value) { Slider->setValue(int(std::lround(Value * 100))); });
    return Spin;
}

} // namespace

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    const std::optional<TKind> Named = KindNamed(argc > 1 ? argv[1] : "slideredit");
    if (!Named) {
        std::fprintf(stderr, "usage: %s slideredit|stock|double|stock-double|none [COUNT] [grab]\n",
                     argv[0]);
        return 2;
    }
    const TKind Kind = *Named;
    const bool None = Kind == TKind::None;
    const int Count = argc > 2 ? std::max(std::atoi(argv[2]), 1) : 1000;
    const bool Grab = argc > 3 && std::strcmp(argv[3], "grab") == 0;

    // The toolkit's own start (fonts, style, the platform, a first window) is paid before
    // measuring.
    {
        QWidget Warm;
        Warm.resize(kWidth, kHeight);
        if (!None)
            MakeEditor(&Warm, Kind, 0, 0);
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
        Last = MakeEditor(&Window, Kind, I % kColumns * kWidth, I / kColumns * kHeight);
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
