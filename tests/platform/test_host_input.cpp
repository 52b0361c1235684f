// SPDX-License-Identifier: MIT
// The host's input translation: the toolkit's keys, buttons and modifiers as virtual-key codes
// and message flags.

#include <gtest/gtest.h>

#include <Qt>

#include <string>

#include "platform/components/Controls.h"
#include "platform/host/private/HostInput.h"

namespace {

// Scan codes as X11 and Wayland number them (the kernel's + 8): 10 is the 1 key, 19 the 0 key.
constexpr uint32_t kScanOf1 = 10;
// The 0 key ends the digit row, so scan codes 10 to 18 are the keys 1 to 9 and 19 comes round to
// 0. Plain subtraction would not do: 19 - 9 gives 10, not 0.
constexpr uint32_t kScanOf0 = 19;
// The kernel numbers the A key 30, and 30 + 8 gives 38.
constexpr uint32_t kScanOfA = 38;

// The rows settle which input wins when key, modifiers and scan code disagree. The keypad flag
// beats the scan code: an asterisk on scan code 19 is VK_MULTIPLY with the flag, while a right
// parenthesis on 19 without it is VK_0. Navigation keys keep their code with or without the flag,
// as both Left rows show.
TEST(HostInput, VirtualKeysOfTheToolkitsKeys) {
    struct Case {
        const char* Name;
        // An int rather than Qt::Key, because some rows pass bare Unicode code points, such as
        // 0x0425, that have no enumerator. The toolkit reports such letters by their code point.
        int Key;
        // The toolkit gives the main and the keypad digits the same key value, so only
        // Qt::KeypadModifier tells VK_0 from VK_NUMPAD0.
        uint32_t Modifiers;
        // 0 means that no scan code is known, which leaves only the symbol to go by.
        uint32_t Scan;
        // 0 means the key has no virtual-key code. Letters are expected as their capital ASCII
        // character, with or without Shift.
        WORD Code;
    };
    // Scan code 46 shows the limit of going by place: the Cyrillic letter 0x0414 there becomes
    // 'L', but a semicolon typed on the same key gives 0 and not VK_OEM_1, the code of the key at
    // 47.
    const Case Cases[] = {
        {"main 0", Qt::Key_0, 0, kScanOf0, VK_0},
        {"main 9", Qt::Key_9, 0, 18, VK_0 + 9},
        {"keypad 0", Qt::Key_0, Qt::KeypadModifier, 90, VK_NUMPAD0},
        {"keypad 7", Qt::Key_7, Qt::KeypadModifier, 79, VK_NUMPAD0 + 7},
        {"A", Qt::Key_A, 0, kScanOfA, 'A'},
        {"Z with Shift", Qt::Key_Z, Qt::ShiftModifier, 52, 'Z'},
        {"F1", Qt::Key_F1, 0, 67, VK_F1},
        {"F12", Qt::Key_F12, 0, 96, VK_F1 + 11},
        {"Left", Qt::Key_Left, 0, 113, VK_LEFT},
        {"Up", Qt::Key_Up, 0, 111, VK_UP},
        {"Right", Qt::Key_Right, 0, 114, VK_RIGHT},
        {"Down", Qt::Key_Down, 0, 116, VK_DOWN},
        {"keypad Left", Qt::Key_Left, Qt::KeypadModifier, 83, VK_LEFT},
        {"Page Up", Qt::Key_PageUp, 0, 112, VK_PRIOR},
        {"Page Down", Qt::Key_PageDown, 0, 117, VK_NEXT},
        {"Home", Qt::Key_Home, 0, 110, VK_HOME},
        {"End", Qt::Key_End, 0, 115, VK_END},
        {"Tab", Qt::Key_Tab, 0, 23, VK_TAB},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, 23, VK_TAB},
        {"Return", Qt::Key_Return, 0, 36, VK_RETURN},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 104, VK_RETURN},
        {"Escape", Qt::Key_Escape, 0, 9, VK_ESCAPE},
        {"Space", Qt::Key_Space, 0, 65, VK_SPACE},
        {"Backspace", Qt::Key_Backspace, 0, 22, VK_BACK},
        {"Insert", Qt::Key_Insert, 0, 118, VK_INSERT},
        {"Delete", Qt::Key_Delete, 0, 119, VK_DELETE},
        {"Shift", Qt::Key_Shift, Qt::ShiftModifier, 50, VK_SHIFT},
        {"Ctrl", Qt::Key_Control, Qt::ControlModifier, 37, VK_CONTROL},
        {"Alt", Qt::Key_Alt, Qt::AltModifier, 64, VK_MENU},
        // A shifted digit arrives as its symbol; the scan code still names the digit key.
        {"Shift+0 as ')'", Qt::Key_ParenRight, Qt::ShiftModifier, kScanOf0, VK_0},
        {"Shift+1 as '!'", Qt::Key_Exclam, Qt::ShiftModifier, kScanOf1, VK_0 + 1},
        {"symbol off the digit row", Qt::Key_ParenRight, Qt::ShiftModifier, 20, VK_OEM_MINUS},
        {"keypad symbol on a digit scan code", Qt::Key_Asterisk, Qt::KeypadModifier, kScanOf0,
         VK_MULTIPLY},
        {"a key without a code", Qt::Key_Pause, 0, 127, 0},
        // The punctuation keys by their place on the US layout, whatever they type; without a
        // scan code (a synthetic key), by the US symbol.
        {"minus", Qt::Key_Minus, 0, 20, VK_OEM_MINUS},
        {"equals as '+'", Qt::Key_Plus, Qt::ShiftModifier, 21, VK_OEM_PLUS},
        {"left bracket", Qt::Key_BracketLeft, 0, 34, VK_OEM_4},
        {"Cyrillic HA on the left bracket", 0x0425, 0, 34, VK_OEM_4},
        {"right bracket", Qt::Key_BracketRight, 0, 35, VK_OEM_6},
        {"semicolon", Qt::Key_Semicolon, 0, 47, VK_OEM_1},
        {"Cyrillic E on the quote", 0x042D, 0, 48, VK_OEM_7},
        {"grave", Qt::Key_QuoteLeft, 0, 49, VK_OEM_3},
        {"backslash", Qt::Key_Backslash, 0, 51, VK_OEM_5},
        {"comma", Qt::Key_Comma, 0, 59, VK_OEM_COMMA},
        {"period as '>'", Qt::Key_Greater, Qt::ShiftModifier, 60, VK_OEM_PERIOD},
        {"slash", Qt::Key_Slash, 0, 61, VK_OEM_2},
        {"the ISO key beside left Shift", Qt::Key_Less, 0, 94, VK_OEM_102},
        {"synthetic comma", Qt::Key_Comma, 0, 0, VK_OEM_COMMA},
        {"synthetic '?'", Qt::Key_Question, Qt::ShiftModifier, 0, VK_OEM_2},
        {"keypad plus", Qt::Key_Plus, Qt::KeypadModifier, 86, VK_ADD},
        {"keypad minus", Qt::Key_Minus, Qt::KeypadModifier, 82, VK_SUBTRACT},
        {"keypad slash", Qt::Key_Slash, Qt::KeypadModifier, 106, VK_DIVIDE},
        {"keypad decimal", Qt::Key_Period, Qt::KeypadModifier, 91, VK_DECIMAL},
        {"keypad decimal comma", Qt::Key_Comma, Qt::KeypadModifier, 91, VK_DECIMAL},
        {"menu key", Qt::Key_Menu, 0, 135, VK_APPS},
        // A letter of another alphabet is the US letter on the same key, as on a Russian layout.
        {"Cyrillic DE on the L key", 0x0414, 0, 46, 'L'},
        {"Cyrillic YA on the Z key", 0x042F, Qt::ShiftModifier, 52, 'Z'},
        {"Cyrillic I on the B key", 0x0418, 0, 56, 'B'},
        {"Cyrillic ZE on the P key", 0x0417, 0, 33, 'P'},
        {"a letter beyond a row's end: the semicolon key", 0x0416, 0, 47, VK_OEM_1},
        {"a Latin symbol on a letter's key", Qt::Key_Semicolon, 0, 46, 0},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(VirtualKeyOf(C.Key, C.Modifiers, C.Scan), C.Code) << C.Name;
}

// Buttons and modifiers come in as two separate masks and leave as one word of MK_ flags. Bits
// without a flag, such as the back button and Meta, are dropped without disturbing the rest.
TEST(HostInput, MouseKeysCarryTheHeldButtonsShiftAndCtrl) {
    struct Case {
        // A mask of Qt::MouseButton bits, since several buttons can be held at once.
        uint32_t Buttons;
        uint32_t Modifiers;
        WPARAM Keys;
    };
    // The masks cannot be passed through unchanged: Qt::MiddleButton is 4, which is the value of
    // MK_SHIFT on Windows.
    const Case Cases[] = {
        {0, 0, 0},
        {Qt::LeftButton, 0, MK_LBUTTON},
        {Qt::RightButton | Qt::MiddleButton, 0, MK_RBUTTON | MK_MBUTTON},
        {Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier,
         MK_LBUTTON | MK_SHIFT | MK_CONTROL},
        {0, Qt::AltModifier, 0}, // Alt is no mouse flag; it travels in the key state
        {Qt::BackButton, Qt::MetaModifier, 0},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(MouseKeysOf(C.Buttons, C.Modifiers), C.Keys)
            << "buttons " << C.Buttons << ", modifiers " << C.Modifiers;
}

// Each call sets the whole modifier state, so a modifier missing from the mask is released as well
// as the given ones pressed.
TEST(HostInput, ModifiersReachTheKeyState) {
    SyncModifierKeys(Qt::ShiftModifier | Qt::AltModifier);
    // GetKeyState reports a held key in the sign bit of its result, so a negative value is down
    // and zero or more is up.
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    EXPECT_GE(GetKeyState(VK_CONTROL), 0);
    EXPECT_LT(GetKeyState(VK_MENU), 0);
    // Shift and Alt are still down from the first call; leaving them out here has to let them go.
    SyncModifierKeys(Qt::ControlModifier);
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);
    EXPECT_LT(GetKeyState(VK_CONTROL), 0);
    EXPECT_GE(GetKeyState(VK_MENU), 0);
    // Ctrl is still down at this point, and the key state outlives the test, so it would reach
    // whatever reads modifiers next.
    ResetKeyStates();
}

// Every classic cursor shows a shape of the toolkit's; crDefault and unknown numbers show the
// parent's.
TEST(HostInput, CursorsBecomeTheToolkitsPointerShapes) {
    struct Case {
        TCursor Cursor;
        // An int, because -1 stands for no shape of its own. 0 could not serve, as it is the value
        // of Qt::ArrowCursor.
        int Shape;
    };
    // Several cursors share a shape, for example crHourGlass and crSQLWait, or crNoDrop and crNo,
    // so a shape cannot be turned back into its cursor. The last three rows try unknown numbers on
    // both sides of zero.
    const Case Cases[] = {
        {crDefault, -1},
        {crNone, Qt::BlankCursor},
        {crArrow, Qt::ArrowCursor},
        {crCross, Qt::CrossCursor},
        {crIBeam, Qt::IBeamCursor},
        {crSizeNESW, Qt::SizeBDiagCursor},
        {crSizeNS, Qt::SizeVerCursor},
        {crSizeNWSE, Qt::SizeFDiagCursor},
        {crSizeWE, Qt::SizeHorCursor},
        {crUpArrow, Qt::UpArrowCursor},
        {crHourGlass, Qt::WaitCursor},
        {crDrag, Qt::DragMoveCursor},
        {crNoDrop, Qt::ForbiddenCursor},
        {crHSplit, Qt::SplitHCursor},
        {crVSplit, Qt::SplitVCursor},
        {crMultiDrag, Qt::DragCopyCursor},
        {crSQLWait, Qt::WaitCursor},
        {crNo, Qt::ForbiddenCursor},
        {crAppStart, Qt::BusyCursor},
        {crHelp, Qt::WhatsThisCursor},
        {crHandPoint, Qt::PointingHandCursor},
        {crSizeAll, Qt::SizeAllCursor},
        {-5, -1},
        {-23, -1},
        {1, -1},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(CursorShapeOf(C.Cursor), C.Shape) << "cursor " << C.Cursor;
}

} // namespace
