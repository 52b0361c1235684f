// SPDX-License-Identifier: MIT
#pragma once

// Where a real value lies on the ruler, on a linear, power or logarithmic scale, and where the
// ruler's ticks go. The ruler's ends are the range the caller passes (the soft range when one is
// set, else the hard range).

#include <vector>

enum class TScaleKind { Linear, Logarithmic };

// How the ruler's length maps onto values: a fraction P of the ruler (0 at the minimum's end, 1 at
// the maximum's) and the value there.
//
// Linear: value(P) = Minimum + (Maximum - Minimum) * pow(P, Exponent). An exponent above 1 gives
// finer control near the minimum; one that is not a finite number above 0 is taken as 1.
//
// Logarithmic (the exponent ignored): equal distances on the ruler are equal ratios of the value,
// of its magnitude when the range lies below zero. A range that reaches or crosses zero is drawn
// on a symmetric logarithmic scale: linear within a thousandth of the larger end's magnitude of
// zero, logarithmic beyond, the linear part as long as one decade. So 0..20000 puts 20, 200 and
// 2000 at its quarters, and -100..100 puts -10, -1, -0.1, 0, 0.1, 1 and 10 at its eighths. Where
// the ends are so close that their logarithms are equal the scale falls back to the linear one.
//
// An empty or reversed range (Minimum >= Maximum), or an end that is not finite, puts every value
// at fraction 0 and gives the value Minimum everywhere (0 where Minimum is not finite). A NaN
// fraction gives Minimum and a NaN value fraction 0; an infinite one pins to its end. Nothing
// returns NaN, ValueAt(0) is exactly Minimum and ValueAt(1) exactly Maximum, both functions are
// monotonic, and FractionOf(ValueAt(P)) is P to within rounding.
struct TValueScale {
    double Minimum = 0;
    double Maximum = 0;
    TScaleKind Kind = TScaleKind::Linear;
    double Exponent = 1.0;

    // The value at fraction P (P clamped into [0, 1]), inside [Minimum, Maximum].
    double ValueAt(double P) const;
    // The fraction at which Value lies, clamped into [0, 1] (a value beyond an end pins to it).
    double FractionOf(double Value) const;

    bool operator==(const TValueScale&) const = default;
};

// Where the ruler's ticks go, as fractions of the ruler in increasing order. Long: both ends, and
// zero where it lies strictly inside the range. Short: never where a long tick is.
struct TScaleTicks {
    std::vector<double> Long;
    std::vector<double> Short;
};

// The most short ticks a ruler gets at an interval; at a finer interval it gets none.
constexpr int kMaxIntervalTicks = 1000;

// The ticks of Scale. Short ticks, on the linear scale: with Interval 0 at every tenth of the
// ruler; with an Interval above 0 at every multiple of it (in units of the value, as QSlider's
// tickInterval) strictly inside the range, none when there would be more than kMaxIntervalTicks.
// On the logarithmic scale, at the powers of ten strictly inside the range and their negatives
// below zero, and on a range that reaches zero only those no nearer zero than the linear part's
// end; Interval is ignored there, as the decades already space the ticks evenly. An Interval
// that is not a finite number above 0 counts as 0. The tenths belong to the ruler and are there
// whatever its range; an empty range has no other short ticks.
TScaleTicks ScaleTicks(const TValueScale& Scale, double Interval);
