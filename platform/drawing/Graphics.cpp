// SPDX-License-Identifier: MIT
#include "platform/drawing/Graphics.h"

#include <array>

#include "platform/core/Types.h"

// ---------------------------------------------------------------------------------------------
// Colours

TColor ColorToRGB(TColor Color) {
    // The 0xFF top byte of a system colour sets the sign bit, so a negative value marks one and
    // the lowest byte is its index. clNone and clDefault are positive and pass through unchanged.
    if (Color < 0)
        return static_cast<TColor>(GetSysColor(Color & 0xFF));
    return Color;
}

// Swaps red and blue and sets the top byte: clMaroon, 0x000080, becomes 0xFF800000. The top byte
// of the input is dropped, so clNone comes out as white and clDefault as black.
uint32_t ColorToPixel(TColor Color) {
    const auto C = static_cast<uint32_t>(Color < 0 ? ColorToRGB(Color) : Color);
    return 0xFF000000u | ((C & 0xFF) << 16) | (C & 0xFF00) | ((C >> 16) & 0xFF);
}

// The top byte is discarded, so the result is a plain RGB value; a system colour converted to a
// pixel and back does not regain its index.
TColor PixelToColor(uint32_t Pixel) {
    return static_cast<TColor>(((Pixel >> 16) & 0xFF) | (Pixel & 0xFF00) | ((Pixel & 0xFF) << 16));
}

namespace {

struct TColorIdent {
    TColor Value;
    const char* Name;
};

// The size must match the number of entries: a larger one would leave trailing entries with a null
// Name, which the comparison in IdentToColor cannot take.
constexpr std::array<TColorIdent, 43> kColorIdents = {{
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
}};

} // namespace

// Matches the whole identifier and leaves Color untouched when nothing fits. The "$" form that
// ColorToString writes for unnamed colours is not understood here.
bool IdentToColor(const String& Ident, TColor& Color) {
    for (const auto& Entry : kColorIdents) {
        if (Ident == Entry.Name) {
            Color = Entry.Value;
            return true;
        }
    }
    return false;
}

// System colours keep their symbolic name instead of being resolved, so the text still follows the
// current system colours when read back.
String ColorToString(TColor Color) {
    for (const auto& Entry : kColorIdents)
        if (Entry.Value == Color)
            return Entry.Name;
    static const char* const Hex = "0123456789ABCDEF";
    String Out = "$";
    // Goes from the highest four bits to the lowest, always giving eight digits: 0x123456 becomes
    // "$00123456".
    for (int Shift = 28; Shift >= 0; Shift -= 4)
        Out += Hex[(static_cast<uint32_t>(Color) >> Shift) & 0xF];
    return Out;
}

// ---------------------------------------------------------------------------------------------
// Pens, brushes, fonts

void TGraphicsObject::Changed() {
    if (OnChange)
        OnChange(this);
}

void TPen::SetColor(TColor Value) {
    // Setting the value already held sends no notification; the other setters follow the same
    // rule.
    if (FColor != Value) {
        FColor = Value;
        Changed();
    }
}

void TPen::SetWidth(int Value) {
    if (FWidth != Value) {
        FWidth = Value;
        Changed();
    }
}

// Writes the fields directly so that one notification covers both, sent even if nothing differed.
// OnChange is not copied: the listener belongs to the object, not to its look.
void TPen::Assign(TPersistent* Source) {
    if (auto* Pen = dynamic_cast<TPen*>(Source)) {
        FColor = Pen->FColor;
        FWidth = Pen->FWidth;
        Changed();
        return;
    }
    TGraphicsObject::Assign(Source);
}

void TBrush::SetColor(TColor Value) {
    if (FColor != Value) {
        FColor = Value;
        Changed();
    }
}

void TBrush::SetStyle(TBrushStyle Value) {
    if (FStyle != Value) {
        FStyle = Value;
        Changed();
    }
}

void TBrush::Assign(TPersistent* Source) {
    if (auto* Brush = dynamic_cast<TBrush*>(Source)) {
        FColor = Brush->FColor;
        FStyle = Brush->FStyle;
        Changed();
        return;
    }
    TGraphicsObject::Assign(Source);
}

namespace {

// Number * Numerator / Denominator rounded half away from zero, like the classic MulDiv, in 64
// bits: the result of a 32-bit Number may leave the 32-bit range.
int64_t MulDiv(int Number, int Numerator, int Denominator) {
    const int64_t Product = int64_t{Number} * Numerator;
    const int64_t Half = Denominator / 2;
    // Integer division truncates toward zero, so the half must carry the product's sign to round
    // negative values away from zero. The denominator is taken to be positive.
    return Product >= 0 ? (Product + Half) / Denominator : (Product - Half) / Denominator;
}

} // namespace

// Points at 96 pixels per inch. The negation is taken in 64 bits and saturated.
int TFont::Size() const {
    // The default height of -11 gives 8 points: -792 - 48 = -840, divided by 96 is -8, then
    // negated. A positive height yields a negative size.
    return ClampToInt(-MulDiv(FHeight, 72, 96));
}

void TFont::SetSize(int Value) {
    // Size 10 gives (960 + 36) / 72 = 13, stored as height -13, which Size() turns back into 10.
    // Only the height is kept, and SetHeight notifies only if it changes.
    SetHeight(ClampToInt(-MulDiv(Value, 96, 72)));
}

void TFont::SetName(const String& Value) {
    if (FName != Value) {
        FName = Value;
        Changed();
    }
}

void TFont::SetHeight(int Value) {
    if (FHeight != Value) {
        FHeight = Value;
        Changed();
    }
}

void TFont::SetStyle(TFontStyles Value) {
    if (FStyle != Value) {
        FStyle = Value;
        Changed();
    }
}

void TFont::SetColor(TColor Value) {
    if (FColor != Value) {
        FColor = Value;
        Changed();
    }
}

void TFont::SetCharset(TFontCharset Value) {
    if (FCharset != Value) {
        FCharset = Value;
        Changed();
    }
}

void TFont::Assign(TPersistent* Source) {
    if (auto* Font = dynamic_cast<TFont*>(Source)) {
        FName = Font->FName;
        // Copying the height rather than the size avoids a second rounding.
        FHeight = Font->FHeight;
        FStyle = Font->FStyle;
        FColor = Font->FColor;
        FCharset = Font->FCharset;
        Changed();
        return;
    }
    TGraphicsObject::Assign(Source);
}
