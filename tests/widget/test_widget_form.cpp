// SPDX-License-Identifier: MIT
// A form saved by Qt Designer with both widgets in it, compiled by uic as any program's form is:
// the generated code includes the installed headers, creates the widgets and sets what the form
// says, and connects their signals.

#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QWidget>

#include <SliderEdit/DoubleSliderEditWidget.h>
#include <SliderEdit/SliderEditWidget.h>

#include "WidgetTestSupport.h"
#include "ui_SliderEditForm.h"

namespace {

TEST(DesignerForm, TheCompiledFormSetsTheWidgetAsSaved) {
    WarningsSeen().clear();
    QWidget Form;
    Ui::SliderEditForm Ui;
    Ui.setupUi(&Form);

    EXPECT_EQ(Ui.level->orientation(), Qt::Horizontal);
    EXPECT_EQ(Ui.level->minimum(), -50);
    EXPECT_EQ(Ui.level->maximum(), 50);
    EXPECT_EQ(Ui.level->value(), 25);
    EXPECT_FALSE(Ui.level->hasTracking());
    EXPECT_EQ(Ui.level->suffix(), QLatin1String(" dB"));
    EXPECT_EQ(Ui.level->text(), QLatin1String("25 dB"));
    EXPECT_EQ(Ui.level->tickStyle(), SliderEditWidget::MinMaxTicks);
    EXPECT_EQ(Ui.level->displayWidth(), 48);
    EXPECT_EQ(Ui.upright->orientation(), Qt::Vertical);
    EXPECT_EQ(Ui.upright->value(), 0);
    EXPECT_TRUE(Ui.upright->invertedAppearance());
    EXPECT_EQ(Ui.upright->text(), QLatin1String("x0"));
    Ui.upright->setValue(Ui.upright->minimum());
    EXPECT_EQ(Ui.upright->text(), QLatin1String("Auto"));

    // The form's connection: the spin box follows the horizontal editor.
    Ui.level->setValue(-7);
    EXPECT_EQ(Ui.spinBox->value(), -7);
    // With tracking off as the form says, a drag hands its value on once, when it ends.
    Ui.level->setSliderDown(true);
    Ui.level->setSliderPosition(30);
    EXPECT_EQ(Ui.spinBox->value(), -7);
    Ui.level->setSliderDown(false);
    EXPECT_EQ(Ui.spinBox->value(), 30);

    // The real-valued editor, a QDoubleSpinBox to the generated code.
    QDoubleSpinBox* Base = Ui.frequency;
    EXPECT_EQ(Base->decimals(), 0);
    EXPECT_EQ(Base->minimum(), 20);
    EXPECT_EQ(Base->maximum(), 20000);
    EXPECT_EQ(Base->value(), 632);
    EXPECT_EQ(Base->text(), QLatin1String("632 Hz"));
    EXPECT_EQ(Ui.frequency->orientation(), Qt::Horizontal);
    EXPECT_EQ(Ui.frequency->scale(), DoubleSliderEditWidget::LogarithmicScale);
    EXPECT_FALSE(Ui.frequency->hasTracking());
    EXPECT_EQ(Ui.frequency->displayWidth(), 54);
    // Rounded to the form's decimals, and handed on by the form's connection.
    Ui.frequency->setValue(1000.4);
    EXPECT_EQ(Ui.doubleSpinBox->value(), 1000);
    EXPECT_EQ(WarningsSeen(), std::vector<std::string>{});
}

} // namespace
