// SPDX-License-Identifier: MIT
#pragma once

// Stateless drawing routines on a canvas: bevel frames, dotted lines, lines, text in a rectangle
// and arrow glyphs. They set the colours they draw with and leave them set; pen width, pen style
// and brush style stay as the caller left them.

#include <cstdint>

#include "platform/core/SysUtils.h"
#include "platform/core/Types.h"
#include "platform/drawing/Canvas.h"
#include "platform/drawing/Graphics.h"

// A one-pixel 3D frame along the inside of Rect (light top and left when Raised), optionally
// inside an outer frame in clBtnFace / clWindowFrame.
void DrawBevel(TCanvas* Canvas, TRect Rect, bool Raised, bool Framed);
void DrawBevelColors(TCanvas* Canvas, TRect Rect, bool Raised, bool Framed, TColor HighlightColor,
                     TColor ShadowColor);
// Sets the pixels at odd coordinates along the line to the brush colour.
void DrawDottedLine(TCanvas* Canvas, int X, int Y, int Count, bool Horizontal);
void DrawLine(TCanvas* Canvas, int X1, int Y1, int X2, int Y2);
// Text in Rect with the canvas's font on its brush, as DrawText places it: Windows-1251 bytes,
// or UTF-8.
void DrawTextRect(TCanvas* Canvas, const AnsiString& Text, TRect& Rect, uint16_t Format);
void DrawTextRect(TCanvas* Canvas, const String& Text, TRect& Rect, uint16_t Format);
// A filled triangle in Color centred in the box; Direction 0 up, 1 right, 2 down, 3 left.
void DrawArrow(TCanvas* Canvas, int X, int Y, int Width, int Height, TColor Color,
               uint8_t Direction);
