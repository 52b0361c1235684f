// SPDX-License-Identifier: MIT
// DoubleSliderEditWidget beside a real QDoubleSpinBox: the same calls and the same keys give
// the same values, texts and signals, in the same order.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <SliderEdit/DoubleSliderEditWidget.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "WidgetTestSupport.h"

namespace {

using TLog = std::vector<std::string>;

// Every signal of QDoubleSpinBox's contract, in the order it came.
void Record(QDoubleSpinBox* Box, TLog& Log) {
    QObject::connect(Box, &QDoubleSpinBox::valueChanged, Box, [&Log](double V) {
        Log.push_back("value " + QString::number(V, 'g', 12).toStdString());
    });
    QObject::connect(Box, &QDoubleSpinBox::textChanged, Box,
                     [&Log](const QString& T) { Log.push_back("text " + T.toStdString()); });
    QObject::connect(Box, &QDoubleSpinBox::editingFinished, Box,
                     [&Log] { Log.push_back("finished"); });
}

// A real QDoubleSpinBox and the editor, each in a window of its own beside a line edit that
// may take the focus, each driven alike. A box whose window is left keeps its value unfinished,
// as a spin box does, so neither hears of the other's input.
class BesideQDoubleSpinBox : public ::testing::Test {
protected:
    void SetUp() override {
        WarningsSeen().clear();
        for (int I = 0; I < 2; ++I) {
            Windows[I].resize(201, 80);
            Boxes[I]->setGeometry(0, 0, 201, 36);
            Elsewhere[I]->move(0, 40);
            Windows[I].show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&Windows[I]));
        }
        Record(&Stock, StockLog);
        Record(&Edit, EditLog);
    }
    void TearDown() override { EXPECT_EQ(WarningsSeen(), std::vector<std::string>{}); }

    // Does Action to both, each with its window active, and expects the same of both.
    void Both(const std::string& What, const std::function<void(QDoubleSpinBox&)>& Action) {
        SCOPED_TRACE(What);
        TLog* const Logs[2] = {&StockLog, &EditLog};
        TLog Seen[2];
        for (int I = 0; I < 2; ++I) {
            Windows[I].activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&Windows[I]));
            Logs[I]->clear();
            Action(*Boxes[I]);
            Seen[I] = *Logs[I];
        }
        EXPECT_EQ(Edit.value(), Stock.value());
        EXPECT_EQ(Edit.text(), Stock.text());
        EXPECT_EQ(Edit.cleanText(), Stock.cleanText());
        EXPECT_EQ(Seen[1], Seen[0]);
    }

    // Keys typed as a keyboard types them, into the box with the focus and its value's text
    // selected, as Tab leaves a spin box (the editor starts a new value with a digit anyway).
    static void Type(QDoubleSpinBox& Box, const char* Keys) {
        Box.setFocus(Qt::TabFocusReason);
        Box.selectAll();
        for (const char* K = Keys; *K != '\0'; ++K) {
            if (*K == '\n')
                QTest::keyClick(&Box, Qt::Key_Return);
            else if (*K == '\b')
                QTest::keyClick(&Box, Qt::Key_Backspace);
            else
                QTest::keyClick(&Box, *K);
        }
    }

    // The line edit beside the box, which takes the focus from it.
    static QWidget* ElsewhereOf(QDoubleSpinBox& Box) {
        return Box.window()->findChild<QLineEdit*>(QStringLiteral("elsewhere"));
    }

    // The logs outlive the boxes: a box with the focus finishes its editing as it goes, the
    // stock one as the editor.
    TLog StockLog, EditLog;
    QWidget Windows[2];
    QDoubleSpinBox& Stock = *new QDoubleSpinBox(&Windows[0]);
    DoubleSliderEditWidget& Edit = *new DoubleSliderEditWidget(Qt::Horizontal, &Windows[1]);
    QDoubleSpinBox* const Boxes[2] = {&Stock, &Edit};
    QLineEdit* const Elsewhere[2] = {Named(new QLineEdit(&Windows[0])),
                                     Named(new QLineEdit(&Windows[1]))};

private:
    static QLineEdit* Named(QLineEdit* Edit) {
        Edit->setObjectName(QStringLiteral("elsewhere"));
        return Edit;
    }
};

TEST_F(BesideQDoubleSpinBox, TheDefaultsAreQDoubleSpinBoxs) {
    EXPECT_EQ(Edit.minimum(), Stock.minimum());
    EXPECT_EQ(Edit.maximum(), Stock.maximum());
    EXPECT_EQ(Edit.decimals(), Stock.decimals());
    EXPECT_EQ(Edit.singleStep(), Stock.singleStep());
    EXPECT_EQ(Edit.stepType(), Stock.stepType());
    EXPECT_EQ(Edit.keyboardTracking(), Stock.keyboardTracking());
    EXPECT_EQ(Edit.text(), Stock.text());
    QAbstractSpinBox* AsSpinBox = &Edit;
    EXPECT_NE(qobject_cast<QDoubleSpinBox*>(AsSpinBox), nullptr);
}

// The alignment is QAbstractSpinBox's, whatever look the program gives the readout after it.
TEST_F(BesideQDoubleSpinBox, TheAlignmentStaysThroughTheLook) {
    Edit.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Edit.setDisplayTextColor(Qt::red);
    Edit.setDisplayBackgroundColor(Qt::white);
    QFont Font = Edit.font();
    Font.setPixelSize(15);
    Edit.setFont(Font);
    EXPECT_EQ(Edit.alignment(), Qt::AlignRight | Qt::AlignVCenter);
    Edit.setAlignment(Qt::AlignLeft);
    Edit.setDisplayTextColor(Qt::blue);
    EXPECT_EQ(Edit.alignment(), Qt::AlignLeft);
}

// The program's calls: the range, the rounding to the decimals, clamping, steps (adaptive ones
// too), wrapping, prefix, suffix and the special text.
TEST_F(BesideQDoubleSpinBox, TheProgramsCallsActAlike) {
    const std::vector<std::pair<std::string, std::function<void(QDoubleSpinBox&)>>> Calls = {
        {"range",
         [](QDoubleSpinBox& B) {
             B.setRange(-60, 12);
         }},
        {"a value rounded to two decimals",
         [](QDoubleSpinBox& B) {
             B.setValue(-6.5049);
         }},
        {"one decimal",
         [](QDoubleSpinBox& B) {
             B.setDecimals(1);
         }},
        {"a value rounded to one",
         [](QDoubleSpinBox& B) {
             B.setValue(3.25);
         }},
        {"clamped above",
         [](QDoubleSpinBox& B) {
             B.setValue(1e9);
         }},
        {"clamped below",
         [](QDoubleSpinBox& B) {
             B.setValue(-1e9);
         }},
        {"a range that clamps the value",
         [](QDoubleSpinBox& B) {
             B.setRange(0, 1);
         }},
        {"steps",
         [](QDoubleSpinBox& B) {
             B.setRange(-10, 10);
             B.setSingleStep(0.5);
             B.stepUp();
             B.stepBy(3);
             B.stepDown();
         }},
        {"adaptive steps",
         [](QDoubleSpinBox& B) {
             B.setRange(0, 10000);
             B.setDecimals(2);
             B.setValue(1);
             B.setStepType(QAbstractSpinBox::AdaptiveDecimalStepType);
             B.stepBy(1);
             B.setValue(150);
             B.stepBy(1);
             B.setValue(0.5);
             B.stepBy(-1);
         }},
        {"wrapping",
         [](QDoubleSpinBox& B) {
             B.setStepType(QAbstractSpinBox::DefaultStepType);
             B.setSingleStep(1);
             B.setWrapping(true);
             B.setRange(0, 3);
             B.setValue(3);
             B.stepBy(1);
             B.stepBy(-1);
             B.setWrapping(false);
         }},
        {"prefix and suffix",
         [](QDoubleSpinBox& B) {
             B.setPrefix(QStringLiteral("~"));
             B.setSuffix(QStringLiteral(" dB"));
             B.setValue(2);
         }},
        {"special text at the minimum",
         [](QDoubleSpinBox& B) {
             B.setSpecialValueText(QStringLiteral("Off"));
             B.setValue(0);
         }},
    };
    for (const auto& [What, Call] : Calls)
        Both(What, Call);
}

// Typed values, keyboard tracking on and off, and the commit on Enter and on the loss of the
// focus.
TEST_F(BesideQDoubleSpinBox, TypedValuesActAlike) {
    Both("set up", [](QDoubleSpinBox& B) {
        B.setRange(-60, 12);
        B.setDecimals(1);
        B.setSuffix(QStringLiteral(" dB"));
        B.setValue(-6.5);
    });
    Both("typed with keyboard tracking, then Enter", [](QDoubleSpinBox& B) { Type(B, "3.5\n"); });
    Both("outside the range", [](QDoubleSpinBox& B) { Type(B, "99\n"); });
    Both("a backspace", [](QDoubleSpinBox& B) { Type(B, "-42\b\n"); });
    Both("without keyboard tracking", [](QDoubleSpinBox& B) {
        B.setKeyboardTracking(false);
        Type(B, "-7.3\n");
        B.setKeyboardTracking(true);
    });
    Both("committed by the loss of the focus", [](QDoubleSpinBox& B) {
        Type(B, "1.5");
        ElsewhereOf(B)->setFocus(Qt::TabFocusReason);
    });
}

// The arrows and the wheel take the spin box's single step, in units of the value.
TEST_F(BesideQDoubleSpinBox, TheArrowsAndTheWheelStepAlike) {
    Both("set up", [](QDoubleSpinBox& B) {
        B.setRange(-5, 5);
        B.setSingleStep(0.25);
        B.setValue(1);
    });
    Both("up and down", [](QDoubleSpinBox& B) {
        B.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&B, Qt::Key_Up);
        QTest::keyClick(&B, Qt::Key_Up);
        QTest::keyClick(&B, Qt::Key_Down);
    });
    Both("a notch of the wheel", [](QDoubleSpinBox& B) {
        const QPointF At(B.width() / 2.0, B.height() / 2.0);
        QWheelEvent Notch(At, B.mapToGlobal(At), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&B, &Notch);
    });
}

} // namespace
