// SPDX-License-Identifier: MIT
#include "editor/ValueScale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The linear part of a symmetric logarithmic scale reaches this share of the larger end's
// magnitude, so the logarithmic part spans three decades, as 20..20000 does.
constexpr double kLinearShare = 1e-3;

enum class TForm {
    Empty,       // no range: everything at fraction 0
    Line,        // the linear scale with its exponent
    Logarithm,   // 0 < Minimum: the logarithm of the value
    MirroredLog, // Maximum < 0: the logarithm of the magnitude, mirrored
    SymmetricLog // Minimum <= 0 <= Maximum: linear near zero, logarithmic beyond
};

// A scale made ready to compute with: its form, and for the logarithmic forms the ends mapped
// into the space where the ruler is linear.
struct TMapping {
    TForm Form = TForm::Empty;
    double Minimum = 0;
    double Maximum = 0;
    double Exponent = 1;
    double Threshold = 1; // SymmetricLog: where the linear part ends, above 0
    double Low = 0;       // the logarithmic forms: Minimum and Maximum mapped, Low < High
    double High = 0;
};

// The value in the space where the ruler is linear; Value lies in [Minimum, Maximum].
double Forward(const TMapping& M, double Value) {
    switch (M.Form) {
    case TForm::Logarithm:
        return std::log(Value);
    case TForm::MirroredLog:
        return -std::log(-Value);
    case TForm::SymmetricLog: {
        const double Magnitude = std::fabs(Value);
        if (Magnitude <= M.Threshold)
            return Value / M.Threshold;
        return std::copysign(1 + std::log10(Magnitude / M.Threshold), Value);
    }
    default:
        return Value;
    }
}

// Forward's inverse; its result may stray past the ends by rounding, and the caller clamps it.
double Inverse(const TMapping& M, double Y) {
    switch (M.Form) {
    case TForm::Logarithm:
        return std::exp(Y);
    case TForm::MirroredLog:
        return -std::exp(-Y);
    case TForm::SymmetricLog: {
        const double Magnitude = std::fabs(Y);
        if (Magnitude <= 1)
            return Y * M.Threshold;
        return std::copysign(M.Threshold * std::pow(10.0, Magnitude - 1), Y);
    }
    default:
        return Y;
    }
}

TMapping MappingOf(const TValueScale& Scale) {
    TMapping M;
    M.Minimum = Scale.Minimum;
    M.Maximum = Scale.Maximum;
    if (!std::isfinite(M.Minimum) || !std::isfinite(M.Maximum) || !(M.Minimum < M.Maximum))
        return M;
    M.Form = TForm::Line;
    if (std::isfinite(Scale.Exponent) && Scale.Exponent > 0)
        M.Exponent = Scale.Exponent;
    if (Scale.Kind != TScaleKind::Logarithmic)
        return M;
    TMapping Log = M;
    Log.Exponent = 1;
    if (M.Minimum > 0) {
        Log.Form = TForm::Logarithm;
    } else if (M.Maximum < 0) {
        Log.Form = TForm::MirroredLog;
    } else {
        Log.Form = TForm::SymmetricLog;
        // At least the smallest normal number, so that a tiny range never divides by zero.
        Log.Threshold = std::max(std::max(-M.Minimum, M.Maximum) * kLinearShare,
                                 std::numeric_limits<double>::min());
    }
    Log.Low = Forward(Log, M.Minimum);
    Log.High = Forward(Log, M.Maximum);
    // Ends too close for their logarithms to differ: the linear scale tells them apart.
    if (!(Log.Low < Log.High)) {
        M.Exponent = 1;
        return M;
    }
    return Log;
}

double FractionOf(const TMapping& M, double Value) {
    if (M.Form == TForm::Empty || std::isnan(Value) || Value <= M.Minimum)
        return 0;
    if (Value >= M.Maximum)
        return 1;
    double T;
    if (M.Form == TForm::Line) {
        const double Span = M.Maximum - M.Minimum;
        // A range wider than the largest double is measured in halves.
        T = std::isfinite(Span) ? (Value - M.Minimum) / Span
                                : (Value / 2 - M.Minimum / 2) / (M.Maximum / 2 - M.Minimum / 2);
        T = std::clamp(T, 0.0, 1.0);
        if (M.Exponent != 1)
            T = std::pow(T, 1 / M.Exponent);
    } else {
        T = (Forward(M, Value) - M.Low) / (M.High - M.Low);
    }
    return std::isnan(T) ? 0 : std::clamp(T, 0.0, 1.0);
}

double ValueAt(const TMapping& M, double P) {
    if (M.Form == TForm::Empty)
        return std::isfinite(M.Minimum) ? M.Minimum : 0;
    if (std::isnan(P) || P <= 0)
        return M.Minimum;
    if (P >= 1)
        return M.Maximum;
    // std::lerp is exact at its ends, monotonic, and never overflows between finite ends.
    const double Value =
        M.Form == TForm::Line
            ? std::lerp(M.Minimum, M.Maximum, M.Exponent == 1 ? P : std::pow(P, M.Exponent))
            : Inverse(M, std::lerp(M.Low, M.High, P));
    return std::isnan(Value) ? M.Minimum : std::clamp(Value, M.Minimum, M.Maximum);
}

// The powers of ten whose magnitude lies in [From, To), From > 0, with Sign, at their fractions;
// a power that From misses only by the rounding of a product counts as inside.
void AddPowersOfTen(const TMapping& M, double From, double To, double Sign,
                    std::vector<double>& Ticks) {
    if (!(From > 0) || !(From < To))
        return;
    // One decade beyond each end, as log10 may round across a power.
    const int First = static_cast<int>(std::floor(std::log10(From))) - 1;
    const int Last = static_cast<int>(std::ceil(std::log10(To))) + 1;
    const double Lowest = From * (1 - 1e-12);
    for (int E = First; E <= Last; ++E) {
        const double Magnitude = std::pow(10.0, E);
        const double Value = Sign * Magnitude;
        if (Magnitude >= Lowest && Magnitude < To && Value > M.Minimum && Value < M.Maximum)
            Ticks.push_back(FractionOf(M, Value));
    }
}

// Every multiple of Interval strictly inside the range, or none if there are too many.
void AddMultiples(const TMapping& M, double Interval, std::vector<double>& Ticks) {
    const double First = std::floor(M.Minimum / Interval) + 1;
    const double Last = std::ceil(M.Maximum / Interval) - 1;
    if (!std::isfinite(First) || !std::isfinite(Last) || Last - First + 1 > kMaxIntervalTicks)
        return;
    // Counted with an integer: at large magnitudes First + 1 may round back to First.
    const int Count = static_cast<int>(Last - First + 1);
    for (int N = 0; N < Count; ++N) {
        const double Value = (First + N) * Interval;
        if (Value > M.Minimum && Value < M.Maximum)
            Ticks.push_back(FractionOf(M, Value));
    }
}

} // namespace

double TValueScale::ValueAt(double P) const {
    return ::ValueAt(MappingOf(*this), P);
}

double TValueScale::FractionOf(double Value) const {
    return ::FractionOf(MappingOf(*this), Value);
}

TScaleTicks ScaleTicks(const TValueScale& Scale, double Interval) {
    const TMapping M = MappingOf(Scale);
    TScaleTicks Ticks;
    Ticks.Long = {0.0, 1.0};
    if (M.Form != TForm::Empty && M.Minimum < 0 && M.Maximum > 0)
        Ticks.Long.insert(Ticks.Long.begin() + 1, FractionOf(M, 0.0));

    std::vector<double>& Short = Ticks.Short;
    if (!(std::isfinite(Interval) && Interval > 0))
        Interval = 0;
    switch (M.Form) {
    case TForm::Logarithm:
        AddPowersOfTen(M, M.Minimum, M.Maximum, 1, Short);
        break;
    case TForm::MirroredLog:
        AddPowersOfTen(M, -M.Maximum, -M.Minimum, -1, Short);
        break;
    case TForm::SymmetricLog:
        AddPowersOfTen(M, M.Threshold, M.Maximum, 1, Short);
        AddPowersOfTen(M, M.Threshold, -M.Minimum, -1, Short);
        break;
    default:
        if (Interval == 0 && Scale.Kind == TScaleKind::Linear)
            for (int Tenth = 1; Tenth <= 9; ++Tenth)
                Short.push_back(Tenth / 10.0);
        else if (M.Form == TForm::Line && Interval > 0)
            AddMultiples(M, Interval, Short);
        break;
    }
    std::sort(Short.begin(), Short.end());
    Short.erase(std::unique(Short.begin(), Short.end()), Short.end());
    std::erase_if(Short, [&](double F) {
        return std::find(Ticks.Long.begin(), Ticks.Long.end(), F) != Ticks.Long.end();
    });
    return Ticks;
}
