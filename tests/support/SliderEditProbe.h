// SPDX-License-Identifier: MIT
#pragma once

// Test access to TSliderEdit's internal state, and a control that counts its repaint requests
// and records its events in order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/KTValEdt.h"

struct TSliderEditProbe {
    // The readout's height, measured if it is not yet; a value written here stands until the
    // font changes.
    static int& NumHeight(TSliderEdit& C) {
        C.NumHeight();
        return C.FNumHeight;
    }
    static int& Pressed(TSliderEdit& C) { return C.FPressed; }
    static bool& MouseHeld(TSliderEdit& C) { return C.FMouseHeld; }
    static TBitmap& Bitmap(TSliderEdit& C) { return *C.FBitmap; }
    static void Paint(TSliderEdit& C) { C.Paint(); }
    // The picture of the control as it stands, composed part by part into a bitmap of its own,
    // whatever the control keeps from earlier paints.
    static void Compose(TSliderEdit& C, TBitmap& Picture) {
        Picture.SetScale(C.FBitmap->Scale());
        Picture.SetSize(C.FBitmap->Width(), C.FBitmap->Height());
        C.ComposePicture(&Picture);
    }
    static void Loaded(TSliderEdit& C) { C.Loaded(); }
    static void StepValue(TSliderEdit& C, bool Decrease, TShiftState Shift) {
        C.StepValue(Decrease, Shift);
    }
};

// A slider-edit control that counts Invalidate calls and logs OnChange with the value it saw.
class TCountingSliderEdit : public TSliderEdit {
public:
    explicit TCountingSliderEdit(TComponent* AOwner = nullptr) : TSliderEdit(AOwner) {
        OnChange = [this](TObject* Sender) {
            EXPECT_EQ(Sender, this);
            Log.push_back("Change " + std::to_string(Value()));
            ++Changes;
        };
    }
    void Invalidate() override {
        ++Invalidates;
        TSliderEdit::Invalidate();
    }
    void ResetCounts() {
        Invalidates = 0;
        Changes = 0;
        Log.clear();
    }

    int Invalidates = 0;
    int Changes = 0;
    std::vector<std::string> Log;
};
