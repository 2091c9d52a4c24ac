// HSL to RGB for the two video colour spaces, as the colour swatches of the
// pop-up windows paint them.
#include "qx2/pages/operation/operation.h"

#include "qx2/runtime/log.h"

#include <cmath>

namespace {

struct ColourSpace {
    double kr, kb, kg, kr1, kb1, cmax;
};

// 0: HD (BT.709 luma coefficients), 1: SD (BT.601).
constexpr ColourSpace kSpaces[2] = {
    {0.2126, 0.0722, 0.7152, 0.7874, 0.9278, 1.191317801},
    {0.299, 0.114, 0.587, 0.701, 0.886, 1.067773772},
};

// Hundredths, truncated toward zero after adding half a hundredth.
double hundredths(double v) { return std::trunc((v + 0.005) * 100.0) / 100.0; }

// One 8-bit channel: truncated toward zero, kept within lo..hi (the clamp
// is made on the double, so that no out-of-range value is ever converted).
uint32_t channel(double v, double hi)
{
    double c = std::trunc(v * 255.0);
    if (!(c >= 0.0))
        c = 0.0;
    if (c > hi)
        c = hi;
    return static_cast<uint32_t>(c);
}

} // namespace

int HSLtoRGB(int format, uint32_t *rgb, double hue, double saturation, double luminance)
{
    if (!rgb)
        return -1;
    if (!std::isfinite(hue) || !std::isfinite(saturation) || !std::isfinite(luminance)) {
        Log_Output(3, LOGMOD_DRAW, "HSLtoRGB: colour %f/%f/%f is not a number\n", luminance, saturation, hue);
        *rgb = 0;
        return -1;
    }
    const ColourSpace &k = kSpaces[format == 0 ? 0 : 1];
    double y = luminance / 100.0;
    double c = saturation / 100.0 * k.cmax;
    double h = hue;
    if (h >= 180.0)
        h -= 360.0;
    double angle = h * 3.14159 / 180.0;
    double cb = c * std::cos(angle);
    double cr = c * std::sin(angle);
    double r = y + k.kr1 * cr;
    double g = y - (cr * k.kr * k.kr1) / k.kg - (cb * k.kb * k.kb1) / k.kg;
    double b = y + k.kb1 * cb;
    r = hundredths(r);
    g = hundredths(g);
    b = hundredths(b);
    bool illegal = r < 0.0 || r > 1.0 || g < 0.0 || g > 1.0 || b < 0.0 || b > 1.0;
    *rgb = (channel(r, 255.0) << 16) | (channel(g, 255.0) << 8) | channel(b, 254.0);
    return illegal ? -1 : 0;
}
