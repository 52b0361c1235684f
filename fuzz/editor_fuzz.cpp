// SPDX-License-Identifier: MIT
// The editor's pure units on any input. Typed text in four locales' syntax: a refused text stays
// refused whatever follows it, and a committed value is finite and never -0. Any doubles into a
// scale: fractions in [0, 1], values inside the range and never NaN, ticks ordered on the ruler.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "editor/Expression.h"
#include "editor/ValueScale.h"

namespace {

void Check(bool Condition, const char* What) {
    if (!Condition) {
        std::fprintf(stderr, "editor fault: %s\n", What);
        std::abort();
    }
}

constexpr TNumberSyntax kSyntaxes[] = {{u'.', u',', u'-', u'+'},
                                       {u',', u'.', u'-', u'+'},
                                       {u',', u'\u202F', u'-', u'+'},
                                       {u',', u'\u00A0', u'\u2212', u'+'}};

// A byte as a character: Latin-1, with the top of the range standing for the blanks and signs
// that locales write numbers with, a non-character and a lone surrogate.
char16_t CharOf(uint8_t Byte) {
    constexpr char16_t kSpecial[] = {u'\u00A0', u'\u202F', u'\u2212', u'\u2019',
                                     u'\u066B', u'\u066C', u'\uFFFF', 0xD800};
    return Byte >= 0xF8 ? kSpecial[Byte - 0xF8] : static_cast<char16_t>(Byte);
}

void ExerciseExpression(const uint8_t* Data, size_t Size) {
    const TNumberSyntax& Syntax = kSyntaxes[(Data[0] >> 2) % 4];
    std::u16string Text;
    for (size_t I = 1; I < Size && Text.size() <= kMaxExpressionLength; ++I)
        Text += CharOf(Data[I]);
    bool Refused = false;
    for (size_t End = 0; End <= Text.size(); ++End) {
        const TExpressionResult Result =
            EvaluateExpression(std::u16string_view(Text).substr(0, End), Syntax);
        Check(!Refused || Result.State == TExpressionState::Invalid, "a refused text mended");
        if (Result.State == TExpressionState::Acceptable)
            Check(std::isfinite(Result.Value) && !(Result.Value == 0 && std::signbit(Result.Value)),
                  "a committed value that is not finite, or -0");
        Refused = Result.State == TExpressionState::Invalid;
    }
}

void ExerciseScale(const uint8_t* Data, size_t Size) {
    double D[6] = {};
    std::memcpy(D, Data + 1, std::min(Size - 1, sizeof D));
    const TValueScale Scale{D[0], D[1], Data[0] & 1 ? TScaleKind::Logarithmic : TScaleKind::Linear,
                            D[2]};
    const double Fraction = Scale.FractionOf(D[3]);
    Check(Fraction >= 0 && Fraction <= 1, "a fraction outside [0, 1]");
    const double Value = Scale.ValueAt(D[4]);
    Check(!std::isnan(Value), "a NaN value");
    if (std::isfinite(Scale.Minimum) && std::isfinite(Scale.Maximum) &&
        Scale.Minimum < Scale.Maximum)
        Check(Value >= Scale.Minimum && Value <= Scale.Maximum, "a value outside the range");
    const TScaleTicks Ticks = ScaleTicks(Scale, D[5]);
    for (const auto* List : {&Ticks.Long, &Ticks.Short}) {
        Check(std::is_sorted(List->begin(), List->end()), "ticks out of order");
        for (double F : *List)
            Check(F >= 0 && F <= 1, "a tick off the ruler");
    }
    Check(Ticks.Short.size() <= 1000, "too many ticks");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size == 0)
        return 0;
    // The first byte's second bit picks the unit; its lowest the kind of scale, or the two above
    // the second the syntax.
    if (Data[0] & 2)
        ExerciseScale(Data, Size);
    else
        ExerciseExpression(Data, Size);
    return 0;
}
