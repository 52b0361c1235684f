// SPDX-License-Identifier: MIT
#pragma once

// Standard controls with native windows: labels and check boxes.

#include "platform/components/Controls.h"

// A line of text. With AutoSize on, its size follows its text and font.
class TLabel : public TWinControl {
public:
    explicit TLabel(TComponent* AOwner);

    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);

protected:
    void CreateParams(TCreateParams& Params) override;
    void Loaded() override;
    void CMFontChanged(TMessage& Message) override;

private:
    // Fits the bounds to the text, except while the label is being loaded.
    void AdjustBounds();

    String FCaption;
    bool FAutoSize = true;
};

// A box the user ticks; OnClick fires whenever Checked changes.
class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* AOwner);

    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value);
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);

protected:
    void CreateParams(TCreateParams& Params) override;
    // The user's tick arrives from the native box.
    void Dispatch(TMessage& Message) override;

private:
    String FCaption;
    bool FChecked = false;
};

// Registers TLabel and TCheckBox with the form reader; once is enough, and more calls do nothing.
// Every program whose forms hold labels or check boxes calls it before reading.
void RegisterStdCtrls();
