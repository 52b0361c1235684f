// SPDX-License-Identifier: MIT
#pragma once

// The main form: the slider-edit control, and the labels and check boxes that report on it.

#include "controls/KTValEdt.h"
#include "platform/components/Forms.h"
#include "platform/components/StdCtrls.h"

class TForm1 : public TForm {
public:
    // Made and loaded from the form description TFORM1; the fields are bound by name.
    explicit TForm1(TComponent* AOwner);

    TSliderEdit* SliderEdit1 = nullptr;
    TLabel* Label1 = nullptr;
    TCheckBox* CheckBox1 = nullptr;
    TCheckBox* CheckBox2 = nullptr;
    TLabel* Label2 = nullptr;

    void SliderEdit1Change(TObject* Sender);
    void SliderEdit1DblClick(TObject* Sender);
    void SliderEdit1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                              int Y);
    void SliderEdit1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
};

extern TForm1* Form1;

// Registers TForm1, its description TFORM1 and the classes the description names (through their
// units' registration functions); once is enough, and more calls do nothing.
void RegisterUnit1();
