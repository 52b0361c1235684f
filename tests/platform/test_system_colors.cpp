// SPDX-License-Identifier: MIT
// The desktop's palette changing while the program runs: the system colours follow, every
// control hears of it and repaints, and colours held as fixed values stay as they are.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

#include "platform/components/Forms.h"

namespace {

// Paints its whole window in one colour and counts the colour-change messages it receives.
class TFace : public TCustomControl {
public:
    TFace(TComponent* AOwner, TColor AFill) : TCustomControl(AOwner), Fill(AFill) {
        SetBounds(0, 0, 4, 3);
    }
    TColor Fill;
    int ColorChanges = 0;

protected:
    void Paint() override {
        Canvas()->Brush()->SetColor(Fill);
        Canvas()->FillRect(ClientRect());
    }
    void WMSysColorChange(TMessage& Message) override {
        ++ColorChanges;
        TCustomControl::WMSysColorChange(Message);
    }
};

// Restores the toolkit's palette and the fixed table the other tests rely on.
class SystemColors : public ::testing::Test {
protected:
    void SetUp() override { FSaved = QApplication::palette(); }
    void TearDown() override {
        QApplication::setPalette(FSaved);
        ResetSysColors();
    }

private:
    QPalette FSaved;
};

TEST_F(SystemColors, APaletteChangeReloadsTheTableAndRepaintsEveryControl) {
    auto* Form = new TForm(Application);
    auto* Themed = new TFace(Form, clBtnFace);
    Themed->SetParent(Form);
    auto* Fixed = new TFace(Form, clSilver);
    Fixed->SetParent(Form);

    QPalette Dark = QApplication::palette();
    Dark.setColor(QPalette::Button, QColor(0x30, 0x31, 0x32));
    Dark.setColor(QPalette::ButtonText, QColor(0xE0, 0xE1, 0xE2));
    Dark.setColor(QPalette::Window, QColor(0x20, 0x21, 0x22));
    QApplication::setPalette(Dark);

    EXPECT_EQ(ColorToRGB(clBtnFace), 0x323130);
    EXPECT_EQ(ColorToRGB(clBtnText), 0xE2E1E0);
    EXPECT_EQ(Themed->ColorChanges, 1);
    EXPECT_EQ(Fixed->ColorChanges, 1);

    Themed->Perform(WM_PAINT, 0, 0);
    Fixed->Perform(WM_PAINT, 0, 0);
    EXPECT_EQ(Themed->WindowImage().PixelColor(1, 1), 0x323130);
    EXPECT_EQ(Fixed->WindowImage().PixelColor(1, 1), clSilver);
    delete Form;
}

} // namespace
