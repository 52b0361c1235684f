// SPDX-License-Identifier: MIT
// Where values lie on the ruler's linear, power and logarithmic scales, and where its ticks go.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "editor/ValueScale.h"

namespace {

// Checks the mapping between a value and its place on a scale, a fraction from 0 at Minimum to 1
// at Maximum: ValueAt goes from fraction to value, FractionOf back, and ScaleTicks lists tick
// places as fractions. Tables of formulas and hand-placed decades fix the shape of the scales; a
// sweep then checks bounds, order and the round trip. Further tests feed outside inputs, unusable
// ranges and bad exponents, where a defined answer is expected instead of NaN. The tick tests come
// last.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The width of -kMax..kMax does not fit a double, so a plain Maximum - Minimum would give
// infinity.
constexpr double kMax = std::numeric_limits<double>::max();

constexpr TScaleKind kLin = TScaleKind::Linear;
constexpr TScaleKind kLog = TScaleKind::Logarithmic;

// Equal to within a few units in the last place of the larger.
void ExpectClose(double Expected, double Actual, const char* What) {
    // The tolerance is relative above 1 and fixed below it: 0.01 for an expected 1e10, 1e-12 for a
    // fraction.
    EXPECT_NEAR(Actual, Expected, 1e-12 * std::max(1.0, std::fabs(Expected))) << What;
}

TEST(ValueScale, ValueAtEachTenthFollowsTheScalesFormula) {
    struct Case {
        const char* Name;
        TValueScale Scale;
        double (*Expected)(double P);
    };
    // Linear rows expect Minimum + width * P^exponent: -50..50 with exponent 2 is at -50 + 100 *
    // 0.25 = -25 halfway. The logarithmic rows from 1 to 1e10 share one formula for exponents 1
    // and 3.
    const Case Cases[] = {
        {"line",
         {0, 100, kLin, 1},
         [](double P) {
             return 100 * P;
         }},
        {"square",
         {0, 100, kLin, 2},
         [](double P) {
             return 100 * P * P;
         }},
        {"square root",
         {0, 100, kLin, 0.5},
         [](double P) {
             return 100 * std::sqrt(P);
         }},
        {"square, offset",
         {-50, 50, kLin, 2},
         [](double P) {
             return -50 + 100 * P * P;
         }},
        {"decades",
         {1, 1e10, kLog, 1},
         [](double P) {
             return std::pow(10.0, 10 * P);
         }},
        {"decades ignore the exponent",
         {1, 1e10, kLog, 3},
         [](double P) {
             return std::pow(10.0, 10 * P);
         }},
        {"decades below zero",
         {-1e10, -1, kLog, 1},
         [](double P) {
             return -std::pow(10.0, 10 - 10 * P);
         }},
    };
    for (const Case& C : Cases)
        for (int Tenth = 0; Tenth <= 10; ++Tenth) {
            const double P = Tenth / 10.0;
            SCOPED_TRACE(testing::Message() << C.Name << " at " << P);
            ExpectClose(C.Expected(P), C.Scale.ValueAt(P), "value");
            // Fed with the formula's value instead of ValueAt's, so that errors in the two
            // directions can't cancel out.
            ExpectClose(P, C.Scale.FractionOf(C.Expected(P)), "fraction");
        }
}

// Equal ratios at equal distances; a range that reaches or crosses zero is linear within a
// thousandth of its larger magnitude and logarithmic beyond.
TEST(ValueScale, LogarithmicScalePlacesDecadesEvenly) {
    struct Case {
        TValueScale Scale;
        std::vector<double> Values; // at equal steps from P = 0 to P = 1
    };
    // For 0..20000 the linear part ends at 20000 / 1000 = 20 and takes as much room as one decade,
    // so with three decades above it 20 lies at 1/4. For -100..100 it ends at 0.1 on each side;
    // one linear part and three decades per side make eight equal steps.
    const Case Cases[] = {
        {{20, 20000, kLog}, {20, 200, 2000, 20000}},
        {{-1000, -1, kLog}, {-1000, -100, -10, -1}},
        {{0, 20000, kLog}, {0, 20, 200, 2000, 20000}},
        {{-20000, 0, kLog}, {-20000, -2000, -200, -20, 0}},
        {{-100, 100, kLog}, {-100, -10, -1, -0.1, 0, 0.1, 1, 10, 100}},
    };
    for (const Case& C : Cases) {
        const size_t Steps = C.Values.size() - 1;
        for (size_t I = 0; I <= Steps; ++I) {
            const double P = static_cast<double>(I) / Steps;
            SCOPED_TRACE(testing::Message()
                         << C.Scale.Minimum << ".." << C.Scale.Maximum << " at " << P);
            ExpectClose(C.Values[I], C.Scale.ValueAt(P), "value");
            ExpectClose(P, C.Scale.FractionOf(C.Values[I]), "fraction");
        }
    }
}

// Over a fine sweep both directions stay inside their bounds, never fall back and never give NaN;
// the ends are exact and, where the range holds enough doubles, the round trip comes back.
TEST(ValueScale, MappingIsMonotonicBoundedAndRoundTrips) {
    struct Case {
        TValueScale S;
        // False where too few doubles lie between the ends: from 1 to its next double only the two
        // ends exist, so a P of 0.25 can only come back as 0 or 1.
        bool RoundTrips;
    };
    const Case Cases[] = {
        {{0, 100, kLin, 1}, true},
        {{0, 100, kLin, 2}, true},
        {{0, 100, kLin, 0.5}, true},
        {{-3, 7, kLin, 3}, true},
        {{-kMax, kMax, kLin, 1}, true},
        {{-kMax, kMax, kLin, 2}, true},
        {{20, 20000, kLog}, true},
        {{0, 20000, kLog}, true},
        {{-100, 100, kLog}, true},
        {{-1000, -1, kLog}, true},
        {{-1, 20000, kLog}, true},
        {{1000, 1001, kLog}, true},
        {{-kMax, kMax, kLog}, true},
        {{1e-300, 1e300, kLog}, true},
        {{0, 1e-300, kLog}, true},
        // A handful of doubles, the smallest ones, and ends whose logarithms are equal.
        {{0, 1e-320, kLog}, false},
        {{1, std::nextafter(1.0, 2.0), kLog}, false},
        {{1e300, std::nextafter(1e300, 2e300), kLog}, false},
        {{0, 5e-324, kLin, 2}, false},
    };
    constexpr int kSteps = 2000;
    for (const auto& [S, RoundTrips] : Cases) {
        SCOPED_TRACE(testing::Message() << S.Minimum << ".." << S.Maximum << " kind "
                                        << static_cast<int>(S.Kind) << " exponent " << S.Exponent);
        EXPECT_EQ(S.ValueAt(0), S.Minimum);
        EXPECT_EQ(S.ValueAt(1), S.Maximum);
        EXPECT_EQ(S.FractionOf(S.Minimum), 0);
        EXPECT_EQ(S.FractionOf(S.Maximum), 1);
        double LastValue = -kInf, LastFraction = -kInf;
        for (int I = 0; I <= kSteps; ++I) {
            const double P = static_cast<double>(I) / kSteps;
            const double Value = S.ValueAt(P);
            // NaN fails both comparisons, so it is caught here too. Equal neighbours pass the next
            // check, as several P can round to one double in the narrow ranges.
            ASSERT_TRUE(Value >= S.Minimum && Value <= S.Maximum) << P << " -> " << Value;
            ASSERT_GE(Value, LastValue) << P;
            LastValue = Value;
            if (RoundTrips) {
                EXPECT_NEAR(S.FractionOf(Value), P, 1e-9) << P;
            }
            // Values at even steps of the range, which the logarithmic scales crowd at one end.
            const double Even = std::lerp(S.Minimum, S.Maximum, P);
            // std::lerp gives the even steps without the width overflowing for -kMax..kMax, and
            // never falls as P grows, so a falling Fraction comes from FractionOf.
            const double Fraction = S.FractionOf(Even);
            ASSERT_TRUE(Fraction >= 0 && Fraction <= 1) << Even << " -> " << Fraction;
            ASSERT_GE(Fraction, LastFraction) << Even;
            LastFraction = Fraction;
        }
    }
}

// Beyond an end a value pins to it, and what is not a number counts as the minimum's end.
TEST(ValueScale, OutsideInputsPinToTheEnds) {
    for (const TValueScale& S : {TValueScale{0, 100, kLin, 2}, TValueScale{-100, 100, kLog}}) {
        EXPECT_EQ(S.FractionOf(-1e6), 0);
        EXPECT_EQ(S.FractionOf(1e6), 1);
        EXPECT_EQ(S.FractionOf(-kInf), 0);
        EXPECT_EQ(S.FractionOf(kInf), 1);
        EXPECT_EQ(S.FractionOf(kNaN), 0);
        // P has to be pinned before the exponent applies: on the first scale -0.5 squared would
        // otherwise give 25.
        EXPECT_EQ(S.ValueAt(-0.5), S.Minimum);
        EXPECT_EQ(S.ValueAt(1.5), S.Maximum);
        EXPECT_EQ(S.ValueAt(kInf), S.Maximum);
        EXPECT_EQ(S.ValueAt(kNaN), S.Minimum);
    }
}

TEST(ValueScale, EmptyReversedOrNonFiniteRangeGivesMinimumAtFractionZero) {
    struct Case {
        TValueScale Scale;
        double Value; // everywhere
    };
    // The expected value is Minimum if that is finite, as 10 for the reversed 10..-10 and 3 for
    // 3..infinity, and 0 if not, as for NaN..10.
    const Case Cases[] = {
        {{5, 5, kLin}, 5},      {{5, 5, kLog}, 5},     {{10, -10, kLin}, 10},
        {{10, -10, kLog}, 10},  {{kNaN, 10, kLin}, 0}, {{0, kNaN, kLog}, 0},
        {{-kInf, 10, kLin}, 0}, {{3, kInf, kLog}, 3},  {{kNaN, kNaN, kLin, kNaN}, 0},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Scale.Minimum << ".." << C.Scale.Maximum);
        for (double P : {0.0, 0.5, 1.0, kNaN})
            EXPECT_EQ(C.Scale.ValueAt(P), C.Value) << P;
        for (double V : {-kInf, -1.0, 0.0, 5.0, 1e9, kInf, kNaN})
            EXPECT_EQ(C.Scale.FractionOf(V), 0) << V;
    }
}

TEST(ValueScale, ExponentThatIsNotAFiniteNumberAboveZeroIsTakenAsOne) {
    // Used as it stands, an exponent of 0 would put every P above 0 at the maximum, since P^0 is
    // 1; taken as 1 it leaves 0.3 at 30.
    for (double Exponent : {0.0, -2.0, kNaN, kInf, -kInf}) {
        const TValueScale S{0, 100, kLin, Exponent};
        EXPECT_DOUBLE_EQ(S.ValueAt(0.3), 30) << Exponent;
        EXPECT_DOUBLE_EQ(S.FractionOf(70), 0.7) << Exponent;
    }
}

TEST(ValueScale, TicksMarkTheEndsZeroAndTheScalesSteps) {
    // The decades inside 20..20000 are 100, 1000 and 10000. The first lies log10(100 / 20) =
    // log10(5) along the range's 3 decades, at about 0.233.
    const double Log5 = std::log10(5.0);
    const std::vector<double> Tenths = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    // Zero sits at 0.5 in -100..100 and has a long tick, which the short ones don't repeat.
    const std::vector<double> TenthsButHalf = {0.1, 0.2, 0.3, 0.4, 0.6, 0.7, 0.8, 0.9};
    struct Case {
        const char* Name;
        TValueScale Scale;
        double Interval;
        std::vector<double> Long;
        std::vector<double> Short;
    };
    // For -12..18 with interval 10 the multiples are -10, 0 and 10: zero is long at 12 / 30 = 0.4,
    // the others short at 2 / 30 and 22 / 30. On the power scale 25 lies at sqrt(0.25) = 0.5.
    // Inside 0..1002 there are 1001 multiples of 1, one over what is drawn, so no short tick is
    // left.
    const Case Cases[] = {
        {"tenths", {0, 100, kLin, 2}, 0, {0, 1}, Tenths},
        {"tenths around zero", {-100, 100, kLin}, 0, {0, 0.5, 1}, TenthsButHalf},
        {"tenths of an empty range", {5, 5, kLin}, 0, {0, 1}, Tenths},
        {"bad interval is the default", {0, 100, kLin}, kNaN, {0, 1}, Tenths},
        {"interval", {0, 100, kLin}, 25, {0, 1}, {0.25, 0.5, 0.75}},
        {"interval, off its multiples", {-12, 18, kLin}, 10, {0, 0.4, 1}, {2.0 / 30, 22.0 / 30}},
        {"interval on a power scale",
         {0, 100, kLin, 2},
         25,
         {0, 1},
         {0.5, std::sqrt(0.5), std::sqrt(0.75)}},
        {"interval as long as the range", {0, 100, kLin}, 100, {0, 1}, {}},
        {"1001 ticks are too many", {0, 1002, kLin}, 1, {0, 1}, {}},
        {"interval of an empty range", {5, 5, kLin}, 1, {0, 1}, {}},
        {"decades", {1, 1000, kLog}, 0, {0, 1}, {1.0 / 3, 2.0 / 3}},
        {"decades ignore the interval", {1, 1000, kLog}, 7, {0, 1}, {1.0 / 3, 2.0 / 3}},
        {"decades between",
         {20, 20000, kLog},
         0,
         {0, 1},
         {Log5 / 3, (1 + Log5) / 3, (2 + Log5) / 3}},
        {"decades below zero", {-1000, -1, kLog}, 0, {0, 1}, {1.0 / 3, 2.0 / 3}},
        {"decades from zero",
         {0, 20000, kLog},
         0,
         {0, 1},
         {(1 + Log5) / 4, (2 + Log5) / 4, (3 + Log5) / 4}},
        {"decades around zero",
         {-100, 100, kLog},
         0,
         {0, 0.5, 1},
         {1.0 / 8, 2.0 / 8, 3.0 / 8, 5.0 / 8, 6.0 / 8, 7.0 / 8}},
        {"decades of an empty range", {5, 5, kLog}, 0, {0, 1}, {}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const TScaleTicks Ticks = ScaleTicks(C.Scale, C.Interval);
        // A size mismatch ends the test here, or the loops could read past the shorter list.
        ASSERT_EQ(Ticks.Long.size(), C.Long.size());
        for (size_t I = 0; I < C.Long.size(); ++I)
            EXPECT_NEAR(Ticks.Long[I], C.Long[I], 1e-12);
        ASSERT_EQ(Ticks.Short.size(), C.Short.size());
        for (size_t I = 0; I < C.Short.size(); ++I)
            EXPECT_NEAR(Ticks.Short[I], C.Short[I], 1e-12);
    }
    // A thousand multiples inside the range are all drawn.
    EXPECT_EQ(ScaleTicks({0, 1001, kLin}, 1).Short.size(), 1000u);
}

// Every multiple at a magnitude where adding one to a double may give the same double.
TEST(ValueScale, TicksAtLargeMagnitudesEndAndStayOrdered) {
    // Doubles near 1e17 are 16 apart, so 1e17 + 1 is 1e17 again and a loop stepping by adding 1
    // would never end.
    const TScaleTicks Ticks = ScaleTicks({1e17, 1e17 + 512, kLin}, 1);
    EXPECT_FALSE(Ticks.Short.empty());
    // Looks for a tick not larger than the one before it; finding none means strictly ascending
    // ticks without duplicates.
    EXPECT_TRUE(std::adjacent_find(Ticks.Short.begin(), Ticks.Short.end(),
                                   std::greater_equal<double>()) == Ticks.Short.end());
    // The number of multiples overflows to infinity here and has to count as too many. The
    // logarithmic range after it spans 600 decades, with 599 powers of ten inside, and keeps its
    // ticks.
    EXPECT_TRUE(ScaleTicks({-kMax, kMax, kLin}, 1e-300).Short.empty());
    EXPECT_FALSE(ScaleTicks({1e-300, 1e300, kLog}, 0).Short.empty());
}

} // namespace
