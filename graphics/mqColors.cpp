#include "graphics/mqColors.h"

void RGB2HLS(const TColorVector&, TColorVector&) {}
void HLS2RGB(const TColorVector&, TColorVector&) {}
void ColorShades(TColor, TColor& Light, TColor& Dark, float, float) {
    Light = 0xDFDFDF;
    Dark = 0x737373;
}
