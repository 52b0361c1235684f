// SPDX-License-Identifier: MIT
#pragma once

// Device contexts and the text drawn through them.
//
// Text is composed of glyphs: the host toolkit's font engine renders each character once per font,
// when it is first drawn, into a cache of pixel spans, and a text is those glyphs side by side,
// each at the hinted whole-pixel advance of its character, without kerning or ligatures.
// Measuring adds the same advances (and renders nothing), so an extent always matches what is
// drawn, and a text made of known characters is drawn without the toolkit and without
// allocating.

#include "platform/core/SysUtils.h"
#include "platform/core/Types.h"
#include "platform/core/WinApi.h"

// A device context: a drawing target with the font, colours and background mode selected into
// it. Opaque outside the platform.
struct TDeviceContext;
using HDC = TDeviceContext*;

// DrawText format flags.
constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;

// Draws Count bytes of Windows-1251 Text into Rect with the font, text colour and background
// of the device context. Returns the height of the drawn text.
//
// Rect and the extents are logical pixels. On a target of scale N the glyphs are the font's at N
// times its pixel size, laid out and clipped in device pixels within the device rectangle of
// Rect, so text stays sharp where lines and fills are enlarged.
int DrawText(HDC DC, const char* Text, int Count, TRect* Rect, UINT Format);
// DrawText of UTF-8 Text: any character the toolkit draws, in the font or in the fallback font
// the toolkit picks for it, or as the font's box when no font has it. A text whose characters
// are all in Windows-1251 gives the same pixels and extent in either form.
int DrawTextUtf8(HDC DC, const String& Text, TRect* Rect, UINT Format);

// A device context for measuring on the screen (Wnd 0). Release it with ReleaseDC.
HDC GetDC(HWND Wnd);
int ReleaseDC(HWND Wnd, HDC DC);
