// SPDX-License-Identifier: MIT
#include "platform/host/private/HostInput.h"

#include <Qt>

#include <string_view>

namespace {

// Keys that map one to one; digits, letters and function keys are ranges.
struct TKeyPair {
    int Key;
    WORD Code;
};
constexpr TKeyPair kKeys[] = {
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},      {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},     {Qt::Key_PageUp, VK_PRIOR},  {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},     {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},   {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Menu, VK_APPS},
};

// The letter keys by scan code, as X11 and Wayland number them (the kernel's + 8), in the rows of
// the US layout, whose letters the virtual-key codes of every layout follow.
struct TLetterRow {
    uint32_t FirstScanCode;
    std::string_view Letters;
};
constexpr TLetterRow kLetterRows[] = {{24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}};

// The punctuation keys by scan code, with the symbols they type on the US layout unshifted and
// shifted, which name them when a key comes without a scan code.
struct TPunctuationKey {
    uint32_t ScanCode;
    WORD Code;
    int Plain;
    int Shifted;
};
constexpr TPunctuationKey kPunctuationKeys[] = {
    {20, VK_OEM_MINUS, Qt::Key_Minus, Qt::Key_Underscore},
    {21, VK_OEM_PLUS, Qt::Key_Equal, Qt::Key_Plus},
    {34, VK_OEM_4, Qt::Key_BracketLeft, Qt::Key_BraceLeft},
    {35, VK_OEM_6, Qt::Key_BracketRight, Qt::Key_BraceRight},
    {47, VK_OEM_1, Qt::Key_Semicolon, Qt::Key_Colon},
    {48, VK_OEM_7, Qt::Key_Apostrophe, Qt::Key_QuoteDbl},
    {49, VK_OEM_3, Qt::Key_QuoteLeft, Qt::Key_AsciiTilde},
    {51, VK_OEM_5, Qt::Key_Backslash, Qt::Key_Bar},
    {59, VK_OEM_COMMA, Qt::Key_Comma, Qt::Key_Less},
    {60, VK_OEM_PERIOD, Qt::Key_Period, Qt::Key_Greater},
    {61, VK_OEM_2, Qt::Key_Slash, Qt::Key_Question},
    {94, VK_OEM_102, 0, 0}, // the ISO key: known by its place only
};

// The keypad's operators and decimal separator (a comma in some locales).
constexpr TKeyPair kKeypadKeys[] = {
    {Qt::Key_Asterisk, VK_MULTIPLY}, {Qt::Key_Plus, VK_ADD},      {Qt::Key_Minus, VK_SUBTRACT},
    {Qt::Key_Period, VK_DECIMAL},    {Qt::Key_Comma, VK_DECIMAL}, {Qt::Key_Slash, VK_DIVIDE},
};

// The classic cursor numbers (crNone -1 ... crSizeAll -22), which the host takes as they are.
struct TCursorShape {
    int Cursor;
    Qt::CursorShape Shape;
};
constexpr TCursorShape kCursorShapes[] = {
    {-1, Qt::BlankCursor},         // crNone
    {-2, Qt::ArrowCursor},         // crArrow
    {-3, Qt::CrossCursor},         // crCross
    {-4, Qt::IBeamCursor},         // crIBeam
    {-6, Qt::SizeBDiagCursor},     // crSizeNESW
    {-7, Qt::SizeVerCursor},       // crSizeNS
    {-8, Qt::SizeFDiagCursor},     // crSizeNWSE
    {-9, Qt::SizeHorCursor},       // crSizeWE
    {-10, Qt::UpArrowCursor},      // crUpArrow
    {-11, Qt::WaitCursor},         // crHourGlass
    {-12, Qt::DragMoveCursor},     // crDrag
    {-13, Qt::ForbiddenCursor},    // crNoDrop
    {-14, Qt::SplitHCursor},       // crHSplit
    {-15, Qt::SplitVCursor},       // crVSplit
    {-16, Qt::DragCopyCursor},     // crMultiDrag
    {-17, Qt::WaitCursor},         // crSQLWait
    {-18, Qt::ForbiddenCursor},    // crNo
    {-19, Qt::BusyCursor},         // crAppStart
    {-20, Qt::WhatsThisCursor},    // crHelp
    {-21, Qt::PointingHandCursor}, // crHandPoint
    {-22, Qt::SizeAllCursor},      // crSizeAll
};

} // namespace

WORD VirtualKeyOf(int Key, uint32_t Modifiers, uint32_t NativeScanCode) {
    const bool Keypad = (Modifiers & Qt::KeypadModifier) != 0;
    if (Key >= Qt::Key_0 && Key <= Qt::Key_9)
        return static_cast<WORD>((Keypad ? VK_NUMPAD0 : VK_0) + (Key - Qt::Key_0));
    if (Key >= Qt::Key_A && Key <= Qt::Key_Z)
        return static_cast<WORD>('A' + (Key - Qt::Key_A));
    if (Key >= Qt::Key_F1 && Key <= Qt::Key_F24)
        return static_cast<WORD>(VK_F1 + (Key - Qt::Key_F1));
    for (const TKeyPair& Pair : kKeys)
        if (Pair.Key == Key)
            return Pair.Code;
    if (Keypad)
        for (const TKeyPair& Pair : kKeypadKeys)
            if (Pair.Key == Key)
                return Pair.Code;
    // A shifted digit arrives as its symbol (Shift+0 is ')' on many layouts); the key itself
    // is known from its scan code, which X11 and Wayland both number as the kernel does + 8:
    // 10..18 are the digits 1..9 and 19 is 0.
    if (!Keypad && NativeScanCode >= 10 && NativeScanCode <= 19)
        return static_cast<WORD>(NativeScanCode == 19 ? VK_0 : VK_0 + (NativeScanCode - 9));
    // A punctuation key is known by its place, whatever the layout makes it type (Х on a
    // Russian layout's left bracket).
    if (!Keypad)
        for (const TPunctuationKey& P : kPunctuationKeys)
            if (NativeScanCode != 0 ? P.ScanCode == NativeScanCode
                                    : P.Plain != 0 && (P.Plain == Key || P.Shifted == Key))
                return P.Code;
    // A letter of another alphabet (Д on a Russian layout) is known by its key's place.
    if (Key > 0xFF && Key < Qt::Key_Escape)
        for (const TLetterRow& Row : kLetterRows)
            if (NativeScanCode >= Row.FirstScanCode &&
                NativeScanCode - Row.FirstScanCode < Row.Letters.size())
                return static_cast<WORD>(Row.Letters[NativeScanCode - Row.FirstScanCode]);
    return 0;
}

WPARAM MouseKeysOf(uint32_t Buttons, uint32_t Modifiers) {
    WPARAM Keys = 0;
    if (Buttons & Qt::LeftButton)
        Keys |= MK_LBUTTON;
    if (Buttons & Qt::RightButton)
        Keys |= MK_RBUTTON;
    if (Buttons & Qt::MiddleButton)
        Keys |= MK_MBUTTON;
    if (Modifiers & Qt::ShiftModifier)
        Keys |= MK_SHIFT;
    if (Modifiers & Qt::ControlModifier)
        Keys |= MK_CONTROL;
    return Keys;
}

int CursorShapeOf(int Cursor) {
    for (const TCursorShape& Entry : kCursorShapes)
        if (Entry.Cursor == Cursor)
            return Entry.Shape;
    return -1;
}

void SyncModifierKeys(uint32_t Modifiers) {
    SetKeyState(VK_SHIFT, (Modifiers & Qt::ShiftModifier) != 0);
    SetKeyState(VK_CONTROL, (Modifiers & Qt::ControlModifier) != 0);
    SetKeyState(VK_MENU, (Modifiers & Qt::AltModifier) != 0);
}
