// SPDX-License-Identifier: MIT
#pragma once

// The window-system services the controls are written against: message records and ids,
// virtual-key codes, dialog codes, key states and system colours.

#include <array>
#include <cstdint>

#include "platform/core/SysUtils.h"
#include "platform/core/Types.h"

using UINT = uint32_t;
using WORD = uint16_t;
using SHORT = int16_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;

// A window handle; 0 stands for the screen.
using HWND = void*;

struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
};

// What a windowed control asks of its native window when the window is made.
enum TWindowKind {
    wkContainer, // a plain window that holds others
    wkTopLevel,  // a form's frame window
    wkSelfDrawn, // a control that paints every pixel itself
    wkLabel,     // a line of text
    wkCheckBox   // a box the user ticks
};
struct TCreateParams {
    TWindowKind Kind = wkContainer;
    String Caption; // title, label text or check-box caption
    bool Checked = false;
    bool FixedSize = false; // top level: the user may not resize it
};

// What assistive tools (screen readers, magnifiers, test robots) are told about a windowed
// control: each class fills in its own part, as it does for TCreateParams. Labels and check
// boxes are the toolkit's own widgets and describe themselves.
enum TAccessibleRole {
    arClient, // a plain area
    arWindow, // a top-level window
    arDialog, // a top-level window with a dialog's frame
    arSlider  // a value the user moves within a range
};
struct TAccessibleInfo {
    TAccessibleRole Role = arClient;
    String Name;
    // The control reports Value within MinValue..MaxValue, and takes a new one from a tool.
    bool HasValue = false;
    int Value = 0;
    int MinValue = 0;
    int MaxValue = 0;
    int MinIncrement = 0; // the smallest step the control makes
    bool Enabled = true;
    bool Focusable = false;
    bool Focused = false;
    // What the control's reset does, offered to tools as an action; empty: it has none.
    String ResetAction;
};

// Window messages.
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_CONTEXTMENU = 0x007B;
constexpr UINT WM_GETDLGCODE = 0x0087;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;
constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
constexpr UINT WM_MOUSEWHEEL = 0x020A;
constexpr UINT WM_SYSCOLORCHANGE = 0x0015;

// Notifications of the component library itself.
constexpr UINT CM_BASE = 0xB000;
constexpr UINT CM_ENABLEDCHANGED = CM_BASE + 4;
constexpr UINT CM_FONTCHANGED = CM_BASE + 14;
constexpr UINT CM_COLORCHANGED = CM_BASE + 15;
// Sent to the top-level form with a key (WParam) that may move the focus and the control that
// has it (LParam); a nonzero Result means the form used the key.
constexpr UINT CM_DIALOGKEY = CM_BASE + 16;
// Sent by a control's window when the desktop shows it at another scale: WParam holds the device
// pixels per logical pixel (1, 2, ...). The control hears WM_SIZE again, to size what it draws
// at the new scale, and the window repaints.
constexpr UINT CM_SCALECHANGED = CM_BASE + 100;
// Sent by a control's window that keeps what it shows itself (a widget of another program, whose
// toolkit holds the screen's copy) once it has shown the control's picture: the control may let
// go of its pictures' pixels until its next paint.
constexpr UINT CM_PICTURESHOWN = CM_BASE + 101;

// WM_SIZE carries the new client size: width in the low word of LParam, height in the high.
// Mouse messages carry the held buttons and modifiers in WParam and the signed client position
// in LParam (X in the low word, Y in the high word).
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
constexpr WPARAM MK_MBUTTON = 0x0010;

// WM_CHAR follows the key-down of a key that types a character: the character in the program's
// code page (Windows-1251) in WParam, the key-down's data in LParam.
// WM_CONTEXTMENU asks for a control's context menu: after the release of the right button,
// with the pointer's client position in LParam, or from the keyboard (the menu key, Shift+F10)
// with the position (-1, -1).

// WM_MOUSEWHEEL carries the MK_* flags in the low word of WParam and the signed distance the
// wheel turned in its high word, WHEEL_DELTA a notch (positive away from the user); LParam holds
// the pointer's client position as mouse messages do.
constexpr int WHEEL_DELTA = 120;

inline WPARAM MakeWParam(int Low, int High) {
    return static_cast<WPARAM>(static_cast<uint32_t>(static_cast<uint16_t>(Low)) |
                               (static_cast<uint32_t>(static_cast<uint16_t>(High)) << 16));
}
inline int WheelDeltaOf(WPARAM W) {
    return static_cast<int16_t>(static_cast<uint32_t>(W) >> 16);
}

inline LPARAM MakeLParam(int Low, int High) {
    return static_cast<LPARAM>(static_cast<uint32_t>(static_cast<uint16_t>(Low)) |
                               (static_cast<uint32_t>(static_cast<uint16_t>(High)) << 16));
}
inline int LParamX(LPARAM L) {
    return static_cast<int16_t>(static_cast<uint32_t>(L) & 0xFFFF);
}
inline int LParamY(LPARAM L) {
    return static_cast<int16_t>(static_cast<uint32_t>(L) >> 16);
}

// Answers to WM_GETDLGCODE.
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;

// Virtual-key codes.
constexpr WORD VK_BACK = 8;
constexpr WORD VK_TAB = 9;
constexpr WORD VK_RETURN = 13;
constexpr WORD VK_SHIFT = 16;
constexpr WORD VK_CONTROL = 17;
constexpr WORD VK_MENU = 18;
constexpr WORD VK_ESCAPE = 27;
constexpr WORD VK_SPACE = 32;
constexpr WORD VK_PRIOR = 33;
constexpr WORD VK_NEXT = 34;
constexpr WORD VK_END = 35;
constexpr WORD VK_HOME = 36;
constexpr WORD VK_LEFT = 37;
constexpr WORD VK_UP = 38;
constexpr WORD VK_RIGHT = 39;
constexpr WORD VK_DOWN = 40;
constexpr WORD VK_INSERT = 45;
constexpr WORD VK_DELETE = 46;
constexpr WORD VK_0 = 48;    // the 0 key of the main keyboard; '1'..'9' and 'A'..'Z' follow ASCII
constexpr WORD VK_APPS = 93; // the menu key
constexpr WORD VK_NUMPAD0 = 96;
constexpr WORD VK_MULTIPLY = 106; // the keypad's operators and decimal separator
constexpr WORD VK_ADD = 107;
constexpr WORD VK_SUBTRACT = 109;
constexpr WORD VK_DECIMAL = 110;
constexpr WORD VK_DIVIDE = 111;
constexpr WORD VK_F1 = 112;
constexpr WORD VK_F10 = 121;
// The punctuation keys, named by what they type on the US layout.
constexpr WORD VK_OEM_1 = 0xBA;      // ; :
constexpr WORD VK_OEM_PLUS = 0xBB;   // = +
constexpr WORD VK_OEM_COMMA = 0xBC;  // , <
constexpr WORD VK_OEM_MINUS = 0xBD;  // - _
constexpr WORD VK_OEM_PERIOD = 0xBE; // . >
constexpr WORD VK_OEM_2 = 0xBF;      // / ?
constexpr WORD VK_OEM_3 = 0xC0;      // ` ~
constexpr WORD VK_OEM_4 = 0xDB;      // [ {
constexpr WORD VK_OEM_5 = 0xDC;      // \ |
constexpr WORD VK_OEM_6 = 0xDD;      // ] }
constexpr WORD VK_OEM_7 = 0xDE;      // ' "
constexpr WORD VK_OEM_102 = 0xE2;    // the extra key of ISO keyboards, beside the left Shift

// Key state: the high bit of GetKeyState is set while the key is down. The host (or a test)
// records key transitions with SetKeyState before it dispatches the message that reports them.
SHORT GetKeyState(int VirtKey);
void SetKeyState(int VirtKey, bool Down);
void ResetKeyStates();

// System colours by index, as 0x00BBGGRR values.
constexpr int COLOR_SCROLLBAR = 0;
constexpr int COLOR_BACKGROUND = 1;
constexpr int COLOR_ACTIVECAPTION = 2;
constexpr int COLOR_INACTIVECAPTION = 3;
constexpr int COLOR_MENU = 4;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWFRAME = 6;
constexpr int COLOR_MENUTEXT = 7;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_CAPTIONTEXT = 9;
constexpr int COLOR_ACTIVEBORDER = 10;
constexpr int COLOR_INACTIVEBORDER = 11;
constexpr int COLOR_APPWORKSPACE = 12;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_INACTIVECAPTIONTEXT = 19;
constexpr int COLOR_BTNHIGHLIGHT = 20;
constexpr int COLOR_3DDKSHADOW = 21;
constexpr int COLOR_3DLIGHT = 22;
constexpr int COLOR_INFOTEXT = 23;
constexpr int COLOR_INFOBK = 24;
constexpr int COLOR_COUNT = 31;

// The system colours, as 0x00BBGGRR, by index.
using TSysColors = std::array<uint32_t, COLOR_COUNT>;

// The colour of the table selected on this thread (SelectSysColors), else of the global table.
uint32_t GetSysColor(int Index);
// Writes the global table.
void SetSysColor(int Index, uint32_t Rgb);
// Restores the built-in table (the classic grey scheme), which tests rely on.
void ResetSysColors();
// Selects a table of a control's own for this thread, such as the colours of the window it
// paints in, which GetSysColor reads until another is selected; nullptr selects the global
// table again. Returns the table selected before.
const TSysColors* SelectSysColors(const TSysColors* Colors);
