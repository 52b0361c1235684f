// SPDX-License-Identifier: MIT
// Reading form descriptions with many objects side by side: the time per description, for a
// growing number of objects, shows whether reading stays linear (names are found in constant
// time, owners free their components without a search).

#include <benchmark/benchmark.h>

#include <string>

#include "controls/KTValEdt.h"
#include "platform/components/FormReader.h"
#include "platform/components/Forms.h"
#include "platform/components/StdCtrls.h"

namespace {

std::string SideBySide(int Count, const char* Class) {
    std::string Text = "object F: TForm\n";
    for (int I = 0; I < Count; ++I)
        Text += std::string("  object C") + std::to_string(I) + ": " + Class +
                "\n    Left = " + std::to_string(I % 200) + "\n  end\n";
    return Text + "end\n";
}

void ReadSideBySide(benchmark::State& State, const char* Class) {
    const int Count = static_cast<int>(State.range(0));
    const std::string Text = SideBySide(Count, Class);
    for (auto _ : State) {
        TForm Form(nullptr);
        ReadComponent(Text, &Form);
        benchmark::DoNotOptimize(Form.ComponentCount());
    }
    State.SetItemsProcessed(State.iterations() * Count);
    State.counters["us_per_object"] = benchmark::Counter(
        static_cast<double>(Count) * static_cast<double>(State.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

void BM_ReadCheckBoxes(benchmark::State& State) {
    ReadSideBySide(State, "TCheckBox");
}
void BM_ReadSliderEdits(benchmark::State& State) {
    ReadSideBySide(State, "TSliderEdit");
}

BENCHMARK(BM_ReadCheckBoxes)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSliderEdits)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    Application->InitializeOffscreen();
    RegisterForms();
    RegisterStdCtrls();
    RegisterKTValEdt();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Application->Shutdown();
    return 0;
}
