// SPDX-License-Identifier: MIT
// Painting TSliderEdit, beside two yardsticks measured in the same run:
//   fill   - one FillRect of a bitmap of the same size with our canvas (the floor);
//   qt     - QWidget::render of a stock QSlider + QSpinBox of the same size into a QImage.
// Counters: paint_ns, fill_ns and qt_ns (best batch average, ns per operation), x_fill and
// x_qt (paint time as a multiple of each), allocs (heap allocations per paint). Targets: x_fill
// at most 4, x_qt at most 0.15, no allocations while the value stays the same.
// A changing value (a drag) adds still_ns, an unchanged paint of the same control, and x_still,
// the changing paint as a multiple of it, and has the same floor and targets. Targets: x_still
// at most 1.5 and no allocations once each character of the readout has been drawn.
// The form's control as a widget among many paints it, each picture let go once shown: the same
// counters and targets.
// The form's control at scale 2 (a desktop of twice the pixel density), still and with a changing
// value, beside one FillRect of a bitmap of the same size and scale: paint_ns, fill_ns, x_fill
// and allocs as above. Target: no allocations once each character has been drawn.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>

#include "StockPeer.h"
#include "controls/KTValEdt.h"
#include "platform/components/Forms.h"

// Heap allocations are counted at malloc, which operator new and Qt both reach. Sanitizer
// builds bring their own allocator, so there the count stays 0 and means nothing.
namespace {
std::atomic<uint64_t> GAllocations{0};
}
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_UNDEFINED__)
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* malloc(size_t Size) {
    GAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(Size);
}
void* calloc(size_t Count, size_t Size) {
    GAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(Count, Size);
}
void* realloc(void* Block, size_t Size) {
    GAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(Block, Size);
}
}
#endif

namespace {

// Runs the benchmark's timed loop over Op and sets the allocs counter: heap allocations per
// iteration.
template <typename F> void TimeCountingAllocations(benchmark::State& State, F&& Op) {
    const uint64_t Before = GAllocations.load();
    for (auto _ : State) {
        Op();
        benchmark::ClobberMemory();
    }
    const uint64_t Allocations = GAllocations.load() - Before;
    State.counters["allocs"] = static_cast<double>(Allocations) /
                               static_cast<double>(std::max<int64_t>(State.iterations(), 1));
}

void MakeFormControl(TSliderEdit& C) {
    C.SetRulerDirection(rdHorizontal);
    C.SetWidth(201);
    C.SetHeight(36);
}

void PaintBeside(benchmark::State& State, bool Horizontal, bool Shown = false) {
    TSliderEdit Control(nullptr);
    if (Horizontal)
        MakeFormControl(Control);
    const int W = Control.Width();
    const int H = Control.Height();
    auto Paint = [&Control, Shown] {
        Control.Perform(WM_PAINT, 0, 0);
        if (Shown)
            Control.Perform(CM_PICTURESHOWN, 0, 0);
    };
    Paint(); // the readout's text is rendered once, then reused

    TBitmap Floor;
    Floor.SetSize(W, H);
    const TRect All{0, 0, W, H};
    Floor.Canvas()->Brush()->SetColor(clBtnFace);
    TStockPeer Peer(Horizontal, W, H);
    Peer.Render();

    const double FillNs = NsPerOp([&] {
        Floor.Canvas()->FillRect(All);
        benchmark::ClobberMemory();
    });
    const double QtNs = NsPerOp([&] { Peer.Render(); });
    const double PaintNs = NsPerOp(Paint);

    TimeCountingAllocations(State, Paint);

    State.counters["paint_ns"] = PaintNs;
    State.counters["fill_ns"] = FillNs;
    State.counters["qt_ns"] = QtNs;
    State.counters["x_fill"] = PaintNs / FillNs;
    State.counters["x_qt"] = PaintNs / QtNs;
    State.SetLabel(std::to_string(W) + "x" + std::to_string(H));
}

void BM_PaintFormControl(benchmark::State& State) {
    PaintBeside(State, true);
}
// As a widget in a window full of them paints: each picture is let go once shown, so each paint
// starts from the kept backdrop (a focused control keeps its picture and paints as above).
void BM_PaintFormControlShown(benchmark::State& State) {
    PaintBeside(State, true, true);
}
void BM_PaintDefaultControl(benchmark::State& State) {
    PaintBeside(State, false);
}

// A drag: every paint shows another value, so the readout is composed anew each time.
void BM_PaintFormControlValueChanging(benchmark::State& State) {
    TSliderEdit Control(nullptr);
    MakeFormControl(Control);
    const int W = Control.Width();
    const int H = Control.Height();
    int Value = -128;
    auto Step = [&] {
        Control.SetValue(Value);
        Value = Value == 127 ? -128 : Value + 1;
        Control.Perform(WM_PAINT, 0, 0);
    };
    // One round of every value draws each character of the readout once.
    for (int I = 0; I < 256; ++I)
        Step();

    TBitmap Floor;
    Floor.SetSize(W, H);
    const TRect All{0, 0, W, H};
    Floor.Canvas()->Brush()->SetColor(clBtnFace);
    TStockPeer Peer(true, W, H);
    Peer.Render();
    const double FillNs = NsPerOp([&] {
        Floor.Canvas()->FillRect(All);
        benchmark::ClobberMemory();
    });
    const double QtNs = NsPerOp([&] { Peer.Render(); });
    const double StillNs = NsPerOp([&] { Control.Perform(WM_PAINT, 0, 0); });
    const double PaintNs = NsPerOp(Step);

    TimeCountingAllocations(State, Step);

    State.counters["paint_ns"] = PaintNs;
    State.counters["still_ns"] = StillNs;
    State.counters["fill_ns"] = FillNs;
    State.counters["qt_ns"] = QtNs;
    State.counters["x_still"] = PaintNs / StillNs;
    State.counters["x_fill"] = PaintNs / FillNs;
    State.counters["x_qt"] = PaintNs / QtNs;
    State.SetLabel(std::to_string(W) + "x" + std::to_string(H));
}

// Every paint shows another value when Changing; one round of every value first draws each
// character of the readout once at this scale.
void PaintAtScale2(benchmark::State& State, bool Changing) {
    TSliderEdit Control(nullptr);
    MakeFormControl(Control);
    Control.Perform(CM_SCALECHANGED, 2, 0);
    const int W = Control.Width();
    const int H = Control.Height();
    int Value = -128;
    auto Step = [&] {
        if (Changing) {
            Control.SetValue(Value);
            Value = Value == 127 ? -128 : Value + 1;
        }
        Control.Perform(WM_PAINT, 0, 0);
    };
    for (int I = 0; I < 256; ++I)
        Step();

    TBitmap Floor;
    Floor.SetScale(2);
    Floor.SetSize(W, H);
    const TRect All{0, 0, W, H};
    Floor.Canvas()->Brush()->SetColor(clBtnFace);
    const double FillNs = NsPerOp([&] {
        Floor.Canvas()->FillRect(All);
        benchmark::ClobberMemory();
    });
    const double PaintNs = NsPerOp(Step);

    TimeCountingAllocations(State, Step);

    State.counters["paint_ns"] = PaintNs;
    State.counters["fill_ns"] = FillNs;
    State.counters["x_fill"] = PaintNs / FillNs;
    State.SetLabel(std::to_string(W) + "x" + std::to_string(H) + " at scale 2");
}

void BM_PaintFormControlScale2(benchmark::State& State) {
    PaintAtScale2(State, false);
}
void BM_PaintFormControlValueChangingScale2(benchmark::State& State) {
    PaintAtScale2(State, true);
}

BENCHMARK(BM_PaintFormControl)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintFormControlShown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintDefaultControl)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintFormControlValueChanging)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintFormControlScale2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintFormControlValueChangingScale2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    Application->InitializeOffscreen();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Application->Shutdown();
    return 0;
}
