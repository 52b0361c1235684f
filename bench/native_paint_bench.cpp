// SPDX-License-Identifier: MIT
// Painting the native look (style/NativeLook) of a horizontal 201 x 36 editor under Fusion,
// beside its yardstick measured in the same run:
//   qt - QWidget::render of a stock QSlider + QSpinBox of the same size into a QImage.
// Counters: native_ns and qt_ns (best batch average, ns per operation) and x_qt (the native
// paint as a multiple of the stock pair's). Target: x_qt at most 1. The classic look's paint of
// the same editor is bench/paint_bench's BM_PaintFormControl.
// BM_PaintNative paints a kept layout; BM_PaintNativeValueChanging moves the handle and paints
// another value and text each time, as a drag does.
// BM_WidgetNative and BM_WidgetNativeValueChanging do the same through a real SliderEditWidget
// of the same size in NativeAppearance (QWidget::render, as the yardstick renders), its state
// and layout read from the widget at each paint; counters widget_ns, classic_ns (the same widget
// in ClassicAppearance), qt_ns and x_qt (the native widget as a multiple of the stock pair).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include <SliderEdit/SliderEditWidget.h>

#include "StockPeer.h"
#include "style/NativeLook.h"

namespace {

constexpr int kWidth = 201;
constexpr int kHeight = 36;

TNativeState FormState() {
    TNativeState State;
    State.Size = QSize(kWidth, kHeight);
    State.Orientation = Qt::Horizontal;
    State.Text = "0";
    State.WidestText = "-128";
    State.Fraction = 0.5;
    State.TickStyle = ntAll;
    State.LongTicks = {0, 0.5, 1};
    for (int I = 1; I < 10; ++I)
        if (I != 5)
            State.ShortTicks.push_back(I / 10.0);
    State.Font = QApplication::font();
    State.Palette = QApplication::palette();
    return State;
}

void PaintBeside(benchmark::State& Bench, bool Changing) {
    TNativeState State = FormState();
    TNativeLayout Layout = LayoutNative(State);
    QImage Image(State.Size, QImage::Format_ARGB32_Premultiplied);
    const QColor Window = State.Palette.color(QPalette::Window);
    int Value = -128;
    auto Paint = [&] {
        if (Changing) {
            Value = Value == 127 ? -128 : Value + 1;
            State.Fraction = (Value + 128) / 255.0;
            State.Text = QString::number(Value);
            PlaceHandleNative(State, Layout);
        }
        Image.fill(Window);
        QPainter Painter(&Image);
        PaintNative(&Painter, State, Layout);
    };
    Paint();
    TStockPeer Peer(true, kWidth, kHeight);
    Peer.Render();

    const double QtNs = NsPerOp([&] { Peer.Render(); });
    const double NativeNs = NsPerOp(Paint);
    for (auto _ : Bench) {
        Paint();
        benchmark::ClobberMemory();
    }
    Bench.counters["native_ns"] = NativeNs;
    Bench.counters["qt_ns"] = QtNs;
    Bench.counters["x_qt"] = NativeNs / QtNs;
    Bench.SetLabel(std::to_string(kWidth) + "x" + std::to_string(kHeight) + " Fusion");
}

void BM_PaintNative(benchmark::State& Bench) {
    PaintBeside(Bench, false);
}
void BM_PaintNativeValueChanging(benchmark::State& Bench) {
    PaintBeside(Bench, true);
}

// The form's editor as the widget library's widget, rendered as the stock pair is.
void WidgetBeside(benchmark::State& Bench, bool Changing) {
    const auto Make = [](SliderEditWidget::Appearance Look) {
        auto Widget = std::make_unique<SliderEditWidget>(Qt::Horizontal);
        Widget->setAppearance(Look);
        Widget->resize(kWidth, kHeight);
        Widget->ensurePolished();
        return Widget;
    };
    const auto Native = Make(SliderEditWidget::NativeAppearance);
    const auto Classic = Make(SliderEditWidget::ClassicAppearance);
    QImage Image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    int Value = -128;
    const auto Render = [&](SliderEditWidget& Widget) {
        if (Changing) {
            Value = Value == 127 ? -128 : Value + 1;
            Widget.setValue(Value);
        }
        Widget.render(&Image);
    };
    Render(*Native);
    Render(*Classic);
    TStockPeer Peer(true, kWidth, kHeight);
    Peer.Render();

    const double QtNs = NsPerOp([&] { Peer.Render(); });
    const double ClassicNs = NsPerOp([&] { Render(*Classic); });
    const double NativeNs = NsPerOp([&] { Render(*Native); });
    for (auto _ : Bench) {
        Render(*Native);
        benchmark::ClobberMemory();
    }
    Bench.counters["widget_ns"] = NativeNs;
    Bench.counters["classic_ns"] = ClassicNs;
    Bench.counters["qt_ns"] = QtNs;
    Bench.counters["x_qt"] = NativeNs / QtNs;
    Bench.SetLabel(std::to_string(kWidth) + "x" + std::to_string(kHeight) + " Fusion widget");
}

void BM_WidgetNative(benchmark::State& Bench) {
    WidgetBeside(Bench, false);
}
void BM_WidgetNativeValueChanging(benchmark::State& Bench) {
    WidgetBeside(Bench, true);
}

BENCHMARK(BM_PaintNative)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintNativeValueChanging)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WidgetNative)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WidgetNativeValueChanging)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication App(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
