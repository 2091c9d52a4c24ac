// Stand-in for the board's touch input layer: the calibration offsets
// applied to every touch.
#include "qx2/runtime/touch_layer.h"

#include "qx2/pages/engsetup/mainte/mainte.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"

#include "common/panel_env.h"

#include <cstdio>

namespace {

// Shifts touches by the offsets held in Off. TouchLayer_Load fills them, and TouchLayer_Apply
// hands the position of button and motion events to TouchLayer_Correct, which subtracts an
// interpolated offset per axis. With all offsets zero, points are only clamped to 800 by 600.
int Off[4] = {0, 0, 0, 0}; // A'x, A'y, B'x, B'y

// Multiplies before dividing so that small differences survive: a = 4, b = 18, v = 400 gives 4 +
// 350 * 14 / 700 = 11. Points outside the targets continue the same line.
int along(int v, int a, int b, int from, int span) { return a + (v - from) * (b - a) / span; }
int clamp(int v, int hi) { return v < 0 ? 0 : v > hi ? hi : v; }

} // namespace

void TouchLayer_Load()
{
    // Parsed into a local array, so a file that does not match leaves Off at zero.
    int off[4] = {0, 0, 0, 0};
    for (int &o : Off)
        o = 0;
    FILE *f = std::fopen(panel_path(kCalibrationFile).c_str(), "rb");
    if (!f)
        return;
    char buf[512];
    const size_t n = std::fread(buf, 1, sizeof buf, f);
    std::fclose(f);
    if (calibration_parse(buf, n, off) != 4) {
        Log_Output(3, LOGMOD_SYSTEM, "touch layer: %s does not match, touches taken as they come", kCalibrationFile);
        return;
    }
    for (int i = 0; i < 4; i++)
        Off[i] = off[i];
}

void TouchLayer_Correct(int *x, int *y)
{
    const int dx = along(*x, Off[0], Off[2], 50, 700), dy = along(*y, Off[1], Off[3], 50, 500);
    *x = clamp(*x - dx, 799);
    *y = clamp(*y - dy, 599);
}

void TouchLayer_Apply(SDL_Event *ev)
{
    int x = 0, y = 0;
    if (ev->type == SDL_MOUSEBUTTONDOWN || ev->type == SDL_MOUSEBUTTONUP) {
        x = ev->button.x, y = ev->button.y;
        TouchLayer_Correct(&x, &y);
        ev->button.x = static_cast<Uint16>(x), ev->button.y = static_cast<Uint16>(y);
    } else if (ev->type == SDL_MOUSEMOTION) {
        x = ev->motion.x, y = ev->motion.y;
        TouchLayer_Correct(&x, &y);
        ev->motion.x = static_cast<Uint16>(x), ev->motion.y = static_cast<Uint16>(y);
    }
}
