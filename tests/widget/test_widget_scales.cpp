// SPDX-License-Identifier: MIT
// The ruler's scales and soft range as the widgets show them and the pointer drags them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <SliderEdit/DoubleSliderEditWidget.h>
#include <SliderEdit/SliderEditWidget.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "WidgetTestSupport.h"

namespace {

// The value a drag leaves at each column of a horizontal editor: the press on the ruler's
// middle, the pointer taken past the left end, then right a pixel at a time.
template <class T> std::map<int, double> DragAcross(T& Edit) {
    std::map<int, double> Seen;
    QTest::mousePress(&Edit, Qt::LeftButton, {}, QPoint(Edit.width() / 2, 18));
    for (int X = 0; X < Edit.width(); ++X) {
        QTest::mouseMove(&Edit, QPoint(X, 18));
        Seen[X] = Edit.value();
    }
    QTest::mouseRelease(&Edit, Qt::LeftButton, {}, QPoint(Edit.width() - 1, 18));
    return Seen;
}

// The first and the last column at which a drag leaves a value inside the range: the track's
// ends.
std::pair<int, int> TrackEnds(const std::map<int, double>& Seen, double Min, double Max) {
    int First = -1, Last = -1;
    for (const auto& [X, V] : Seen)
        if (V > Min && V < Max) {
            if (First < 0)
                First = X;
            Last = X;
        }
    return {First - 1, Last + 1};
}

class Scales : public ::testing::Test {
protected:
    void SetUp() override { WarningsSeen().clear(); }
    void TearDown() override { EXPECT_EQ(WarningsSeen(), std::vector<std::string>{}); }

    template <class T> T* Make() {
        auto* Edit = new T(Qt::Horizontal, &Window);
        Edit->setGeometry(0, 0, 201, 36);
        Window.resize(201, 36);
        Window.show();
        Edit->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
        return Edit;
    }

    QWidget Window;
};

// 20 Hz to 20 kHz on the logarithmic scale: equal distances are equal ratios, and a pixel of
// the pointer is a pixel of the thumb, so each column of the track gives another value.
TEST_F(Scales, ADragAcrossALogarithmicRangeMovesByRatios) {
    auto* Edit = Make<DoubleSliderEditWidget>();
    Edit->setRange(20, 20000);
    Edit->setDecimals(1);
    Edit->setScale(DoubleSliderEditWidget::LogarithmicScale);
    const auto Seen = DragAcross(*Edit);
    const auto [Start, End] = TrackEnds(Seen, 20, 20000);
    ASSERT_GT(End - Start, 50);
    EXPECT_EQ(Seen.at(Start), 20);
    EXPECT_EQ(Seen.at(End), 20000);
    for (int X = Start + 1; X <= End; ++X) {
        SCOPED_TRACE(X);
        EXPECT_GT(Seen.at(X), Seen.at(X - 1));
        const double Fraction = double(X - Start) / (End - Start);
        EXPECT_NEAR(std::log10(Seen.at(X)), std::log10(20) + 3 * Fraction, 0.01);
    }
}

// A range that crosses zero on the logarithmic scale, and a power scale: the values rise with
// the pointer, never leave the range and are never NaN.
TEST_F(Scales, RangesThroughZeroAndPowersStayOrdered) {
    struct Case {
        const char* What;
        double Min, Max;
        DoubleSliderEditWidget::Scale Scale;
        double Exponent;
        double Middle; // the value halfway along the track
    } Cases[] = {
        {"log through zero", -100, 100, DoubleSliderEditWidget::LogarithmicScale, 1, 0},
        {"log from zero", 0, 20000, DoubleSliderEditWidget::LogarithmicScale, 1, 200},
        {"squared", 0, 1000, DoubleSliderEditWidget::LinearScale, 2, 250},
        {"square root", 0, 1000, DoubleSliderEditWidget::LinearScale, 0.5, 707.1},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        auto* Edit = Make<DoubleSliderEditWidget>();
        Edit->setRange(C.Min, C.Max);
        Edit->setDecimals(3);
        Edit->setScale(C.Scale);
        Edit->setExponent(C.Exponent);
        const auto Seen = DragAcross(*Edit);
        fprintf(stderr, "\n%s dw %d min %g max %g v %g\n", C.What, Edit->displayWidth(),
                Edit->minimum(), Edit->maximum(), Edit->value());
        double Before = C.Min;
        for (const auto& [X, V] : Seen) {
            EXPECT_FALSE(std::isnan(V));
            EXPECT_GE(V, Before) << X;
            Before = V;
        }
        const auto [Start, End] = TrackEnds(Seen, C.Min, C.Max);
        const double Middle = Seen.at((Start + End) / 2);
        EXPECT_NEAR(Middle, C.Middle, (C.Max - C.Min) * 0.02);
        delete Edit;
    }
}

// The soft range is the ruler's; typing and the keys reach the whole range, and a value beyond
// the soft range pins the thumb at that end and shows in full.
TEST_F(Scales, TheSoftRangeIsTheRulersAndTypingGoesBeyondIt) {
    auto* Edit = Make<SliderEditWidget>();
    Edit->setRange(-1000, 1000);
    Edit->setSoftMinimum(0);
    Edit->setSoftMaximum(100);
    EXPECT_EQ(Edit->softMinimum(), 0);
    Edit->setValue(100);
    const QImage AtSoftEnd = Edit->grab().toImage();
    Edit->setFocus();
    for (const char Key : {'5', '0', '0'})
        QTest::keyClick(Edit, Key);
    QTest::keyClick(Edit, Qt::Key_Return);
    EXPECT_EQ(Edit->value(), 500);
    EXPECT_EQ(Edit->text(), QStringLiteral("500"));
    // The same picture but for the readout: the thumb stands at the soft end.
    const QImage Beyond = Edit->grab().toImage();
    const QRect Readout(160, 0, 41, 20);
    for (int Y = 0; Y < Beyond.height(); ++Y)
        for (int X = 0; X < Beyond.width(); ++X) {
            if (!Readout.contains(X, Y)) {
                ASSERT_EQ(Beyond.pixel(X, Y), AtSoftEnd.pixel(X, Y)) << X << ',' << Y;
            }
        }
    QTest::keyClick(Edit, Qt::Key_End);
    EXPECT_EQ(Edit->value(), 1000);
    // A drag stays within the soft range.
    const auto Seen = DragAcross(*Edit);
    EXPECT_EQ(Seen.begin()->second, 0);
    EXPECT_EQ(Seen.rbegin()->second, 100);
    // Unset, the ruler spans the whole range again.
    Edit->resetSoftMinimum();
    Edit->resetSoftMaximum();
    EXPECT_EQ(Edit->softMinimum(), -1000);
    EXPECT_EQ(DragAcross(*Edit).begin()->second, -1000);
}

} // namespace
