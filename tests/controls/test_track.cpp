// SPDX-License-Identifier: MIT
// The track's arithmetic and the layout of the ruler's ticks, on plain numbers: no window, no
// control.

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

#include "controls/KTValEdt.h"

namespace {

constexpr TTrack kFormTrack{131, -128, 127};
constexpr TTrack kWidest{131, INT_MIN, INT_MAX};

TEST(Track, ValueToPosTakesTheQuotientFirstAndRoundsHalvesToEven) {
    struct Case {
        const char* Name;
        int V;
        TTrack Track;
        int Pos;
    };
    const Case Cases[] = {
        {"minimum", -128, kFormTrack, 0},
        {"maximum", 127, kFormTrack, 131},
        {"-1", -1, kFormTrack, 65},
        {"0", 0, kFormTrack, 66},
        {"64", 64, kFormTrack, 99},
        {"50.5 to even", 1, {101, 0, 2}, 50},
        {"51.5 to even", 1, {103, 0, 2}, 52},
        // 10/28 held in extended precision makes 21 steps fall short of 7.5 (double: above).
        {"10/28 x 21", 21, {10, 0, 28}, 7},
        // 15/22 x 11 lands above 7.5 (double: below).
        {"15/22 x 11", 11, {15, 0, 22}, 8},
        {"empty range", 100, {131, 5, 5}, 0},
        {"widest range, 0", 0, kWidest, 66},
        {"widest range, maximum", INT_MAX, kWidest, 131},
        {"inverted widest range, its MinValue", INT_MAX, {131, INT_MAX, INT_MIN}, 0},
        {"inverted widest range, its MaxValue", INT_MIN, {131, INT_MAX, INT_MIN}, 131},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(TSliderEdit::ValueToPos(C.V, C.Track), C.Pos) << C.Name;
}

// The drag's mapping: Pos / Length first, in extended precision, then times the range, rounded
// half to even; positions off the track, a track without length and an empty range give no
// value.
TEST(Track, PosToValueTakesTheQuotientFirstAndRoundsHalvesToEven) {
    struct Case {
        const char* Name;
        int64_t Pos;
        TTrack Track;
        std::optional<int> Value;
    };
    const Case Cases[] = {
        {"start", 0, kFormTrack, -128},
        {"one pixel in", 1, kFormTrack, -126},
        {"66/131 of 255 rounds down", 66, kFormTrack, 0},
        {"67/131 of 255 rounds up", 67, kFormTrack, 2},
        {"end", 131, kFormTrack, 127},
        {"before the start", -1, kFormTrack, std::nullopt},
        {"beyond the end", 132, kFormTrack, std::nullopt},
        {"far beyond the 32-bit range", int64_t{1} << 40, kFormTrack, std::nullopt},
        // Halves go to the even neighbour.
        {"1/4 of 2 is 0.5", 1, {4, 0, 2}, 0},
        {"2/4 of 2 is 1", 2, {4, 0, 2}, 1},
        {"3/4 of 2 is 1.5", 3, {4, 0, 2}, 2},
        // 3/10 x 95 is exactly 28.5, but the extended quotient lands just above it (product
        // first or double precision: 28); 5/14 x 21 is exactly 7.5 and lands just below it
        // (product first or double precision: 8).
        {"3/10 of 95", 3, {10, 0, 95}, 29},
        {"5/14 of 21", 5, {14, 0, 21}, 7},
        {"track of length 0", 0, {0, 0, 10}, std::nullopt},
        {"negative track", 0, {-10, 0, 10}, std::nullopt},
        {"empty range", 0, {131, 7, 7}, std::nullopt},
        // The widest range spans more than 32 bits.
        {"widest range, start", 0, kWidest, INT_MIN},
        {"widest range, middle", 66, kWidest, 16393004},
        {"widest range, end", 131, kWidest, INT_MAX},
        // Inverted, the values run down from MinValue to MaxValue.
        {"inverted widest range, start", 0, {131, INT_MAX, INT_MIN}, INT_MAX},
        {"inverted widest range, middle", 66, {131, INT_MAX, INT_MIN}, -16393005},
        {"inverted widest range, end", 131, {131, INT_MAX, INT_MIN}, INT_MIN},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(TSliderEdit::PosToValue(C.Pos, C.Track), C.Value) << C.Name;
}

// Every position of a track comes back as the value it was made from, wherever a value has a
// position of its own (ranges no longer than the track).
TEST(Track, PosToValueInvertsValueToPos) {
    for (const TTrack Track : {TTrack{131, -50, 50}, TTrack{77, 0, 77}, TTrack{200, 10, 11},
                               TTrack{131, -50, 50, true}, TTrack{77, 0, 77, true}})
        for (int V = Track.MinValue; V <= Track.MaxValue; ++V)
            EXPECT_EQ(TSliderEdit::PosToValue(TSliderEdit::ValueToPos(V, Track), Track), V)
                << V << " on " << Track.Length << (Track.Inverted ? " inverted" : "");
}

// An inverted track is the same track read from its far end.
TEST(Track, AnInvertedTrackRunsFromTheOtherEnd) {
    const TTrack Plain{131, -128, 127};
    const TTrack Inverted{131, -128, 127, true};
    for (int V : {-128, -1, 0, 1, 50, 127})
        EXPECT_EQ(TSliderEdit::ValueToPos(V, Inverted), 131 - TSliderEdit::ValueToPos(V, Plain))
            << V;
    EXPECT_EQ(TSliderEdit::PosToValue(0, Inverted), 127);
    EXPECT_EQ(TSliderEdit::PosToValue(131, Inverted), -128);
    EXPECT_EQ(TSliderEdit::PosToValue(-1, Inverted), std::nullopt);
    EXPECT_EQ(TSliderEdit::PosToValue(132, Inverted), std::nullopt);
    // Extreme lengths and ranges stay in the int range.
    EXPECT_EQ(TSliderEdit::ValueToPos(INT_MAX, TTrack{INT_MIN, INT_MIN, INT_MAX, true}), 0);
}

// ---------------------------------------------------------------------------------------------
// Ticks

std::vector<int64_t> LongTicks(const TTickLayout& T) {
    return {T.Long.begin(), T.Long.begin() + T.LongCount};
}
std::vector<int64_t> ShortTicks(const TTickLayout& T) {
    return {T.Short.begin(), T.Short.begin() + T.ShortCount};
}

TEST(Ticks, LayoutOfTheTwoWorkedControls) {
    // The form's control: ruler zone (20, 3, 166, 33), groove (27, 17, 159, 20).
    const TTickLayout H = TSliderEdit::LayoutTicks(rdHorizontal, tsAll, TRect{20, 3, 166, 33},
                                                   TRect{27, 17, 159, 20}, kFormTrack);
    EXPECT_EQ(H.Middle, 18);
    EXPECT_EQ(H.LongLength, 7);
    EXPECT_EQ(LongTicks(H), (std::vector<int64_t>{28, 94, 158}));
    EXPECT_EQ(ShortTicks(H), (std::vector<int64_t>{40, 53, 67, 80, 93, 106, 119, 133, 146}));

    // A new control, upright: the maximum end on top comes first, the zero tick counts up from
    // the bottom, the short ticks down from the top.
    const TTickLayout V = TSliderEdit::LayoutTicks(rdVertical, tsAll, TRect{3, 31, 33, 124},
                                                   TRect{17, 38, 20, 117}, {77, -128, 127});
    EXPECT_EQ(V.Middle, 18);
    EXPECT_EQ(V.LongLength, 7);
    EXPECT_EQ(LongTicks(V), (std::vector<int64_t>{39, 77, 116}));
    EXPECT_EQ(ShortTicks(V), (std::vector<int64_t>{46, 54, 62, 70, 78, 85, 93, 101, 109}));
}

// The short ticks' step is Span / 10 held in single precision; each multiple is rounded half to
// even. The groove here starts at 0, so positions are distances from its start.
TEST(Ticks, ShortTicksRoundTheSinglePrecisionStepHalfToEven) {
    struct Case {
        const char* Name;
        int Span;
        std::vector<int64_t> Short;
    };
    const Case Cases[] = {
        // 2.5, 7.5, 12.5, 17.5 and 22.5 go down to even, 12.5 included.
        {"span 25", 25, {2, 5, 8, 10, 12, 15, 18, 20, 22}},
        // 5 x 1.7f lies above 8.5, so the fifth tick is at 9 (a double step gives 8).
        {"span 17", 17, {2, 3, 5, 7, 9, 10, 12, 14, 15}},
        {"span 10", 10, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"empty groove", 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"inverted groove", -25, {-2, -5, -8, -10, -12, -15, -18, -20, -22}},
    };
    for (const Case& C : Cases) {
        const TTickLayout H = TSliderEdit::LayoutTicks(rdHorizontal, tsAll, TRect{0, 0, 40, 30},
                                                       TRect{0, 14, C.Span, 17}, {1, 0, 1});
        EXPECT_EQ(ShortTicks(H), C.Short) << C.Name;
        const TTickLayout V = TSliderEdit::LayoutTicks(rdVertical, tsAll, TRect{0, 0, 30, 40},
                                                       TRect{14, 0, 17, C.Span}, {1, 0, 1});
        EXPECT_EQ(ShortTicks(V), C.Short) << C.Name << ", vertical";
    }
}

// Which long ticks there are, and where the zero tick goes: it asks only whether either bound is
// zero, not whether zero lies in the range.
TEST(Ticks, StylesAndTheZeroTick) {
    const TRect Zone{20, 3, 166, 33};
    const TRect HGroove{27, 17, 159, 20};
    const TRect VZone{3, 20, 33, 166};
    const TRect VGroove{17, 27, 20, 159};
    struct Case {
        const char* Name;
        TTickStyle Style;
        TTrack Track;
        std::vector<int64_t> Horizontal, Vertical;
        int Shorts;
    };
    const Case Cases[] = {
        {"none", tsNone, kFormTrack, {}, {}, 0},
        {"ends and zero", tsMinMax, kFormTrack, {28, 94, 158}, {28, 92, 158}, 0},
        {"all", tsAll, kFormTrack, {28, 94, 158}, {28, 92, 158}, 9},
        {"MinValue 0: no zero tick", tsAll, {131, 0, 100}, {28, 158}, {28, 158}, 9},
        {"MaxValue 0: no zero tick", tsMinMax, {131, -100, 0}, {28, 158}, {28, 158}, 0},
        {"10..100: the zero tick lies before the start",
         tsMinMax,
         {131, 10, 100},
         {28, 13, 158},
         {28, 173, 158},
         0},
        {"-10..10: the middle, 65.5 rounded to even",
         tsMinMax,
         {131, -10, 10},
         {28, 94, 158},
         {28, 92, 158},
         0},
    };
    for (const Case& C : Cases) {
        const TTickLayout H =
            TSliderEdit::LayoutTicks(rdHorizontal, C.Style, Zone, HGroove, C.Track);
        EXPECT_EQ(LongTicks(H), C.Horizontal) << C.Name;
        EXPECT_EQ(H.ShortCount, C.Shorts) << C.Name;
        const TTickLayout V =
            TSliderEdit::LayoutTicks(rdVertical, C.Style, VZone, VGroove, C.Track);
        EXPECT_EQ(LongTicks(V), C.Vertical) << C.Name << ", vertical";
        EXPECT_EQ(V.ShortCount, C.Shorts) << C.Name << ", vertical";
    }
}

// Zones and grooves from extreme property values: positions and lengths are 64-bit, so they
// run past the 32-bit range instead of wrapping round.
TEST(Ticks, ExtremeZonesDoNotWrap) {
    const TTickLayout H =
        TSliderEdit::LayoutTicks(rdHorizontal, tsAll, TRect{INT_MIN, INT_MIN, INT_MAX, INT_MAX},
                                 TRect{INT_MAX, 0, INT_MIN, 3}, {1, 0, 1});
    EXPECT_EQ(H.Middle, INT_MIN + (int64_t{INT_MAX} - INT_MIN) / 2);
    EXPECT_EQ(H.LongLength, (int64_t{INT_MAX} - INT_MIN) / 2 - 8);
    EXPECT_EQ(LongTicks(H), (std::vector<int64_t>{int64_t{INT_MAX} + 1, int64_t{INT_MIN} - 1}));
    EXPECT_LT(H.Short[8], H.Short[0]);
    EXPECT_GT(H.Short[0], int64_t{INT_MIN});
}

} // namespace
