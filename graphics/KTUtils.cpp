#include "graphics/KTUtils.h"

// FIXME: the drawing routines arrive with the painting work.
void DrawBevel(TCanvas*, TRect, bool, bool) {}
void DrawBevelColors(TCanvas*, TRect, bool, bool, TColor, TColor) {}
void DrawDottedLine(TCanvas*, int, int, int, bool) {}
void DrawLine(TCanvas*, int, int, int, int) {}
void DrawTextRect(TCanvas*, const AnsiString&, TRect&, uint16_t) {}
void DrawArrow(TCanvas*, int, int, int, int, TColor, uint8_t) {}
