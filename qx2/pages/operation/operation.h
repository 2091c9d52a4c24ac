// Operation-menu services the runtime calls.
#pragma once

#include <cstdint>

// HSL to RGB for the video colour space of format (0 HD BT.709, other SD
// BT.601): hue in degrees, saturation and luminance in percent; *rgb =
// 0xRRGGBB; -1 when the colour is illegal (clamped), else 0.
int HSLtoRGB(int format, uint32_t *rgb, double hue, double saturation, double luminance);
