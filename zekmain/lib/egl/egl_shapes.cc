// Graphics layer: the shapes of the edit timeline graph (A-roll and key
// bars, wipe bars with their transition diagonals, span brackets). Each is
// placed by a cell plus a pixel offset from its top-left corner and drawn
// into the surface only; the render pass pushes it to the display.
#include <algorithm>
#include <initializer_list>

#include "zekmain/lib/egl/egl.h"
#include "zekmain/lib/egl/egl_local.h"

namespace {

// Values further out than this cannot belong to a shape on the surface; a
// shape given one is not drawn (keeps the pixel arithmetic far from
// overflow).
constexpr int64_t kFar = 1 << 20;

bool sane(std::initializer_list<int64_t> values)
{
    return std::all_of(values.begin(), values.end(), [](int64_t v) { return v >= -kFar && v <= kFar; });
}

void hl(int64_t x, int64_t y, int64_t len, uint32_t c) { EGL_Draw_HLine(int(x), int(y), int(len), c); }
void vl(int64_t x, int64_t y, int64_t len, uint32_t c) { EGL_Draw_VLine(int(x), int(y), int(len), c); }
void ln(int64_t x0, int64_t y0, int64_t x1, int64_t y1, uint32_t c)
{
    EGL_Draw_Line(int(x0), int(y0), int(x1), int(y1), c);
}
void box(int64_t x, int64_t y, int64_t w, int64_t h, uint32_t c) { EGL_Draw_Rect(int(x), int(y), int(w), int(h), c); }

struct Origin {
    int64_t x, y;
};

// Top-left pixel of the shape, or false when the arguments lie far out.
bool origin(int line, int column, int x_off, int y_off, Origin *o)
{
    if (!sane({line, column}))
        return false;
    o->x = egl_cell_x(column) + x_off;
    o->y = egl_cell_y(line) + y_off;
    return sane({o->x, o->y});
}

// The wipe graph's A-roll bar: a box with three more lines above its top.
void a_roll_bar(int64_t x, int64_t y0, int64_t top, int64_t hb, int64_t w, uint32_t c)
{
    box(x, top, w, hb, c);
    for (int64_t r = y0 + 1; r <= y0 + 3; r++)
        hl(x, r, w, c);
}

// The wipe graph's B-roll bar: a box with lines on rows B-1, B+1 and B+2.
void b_roll_bar(int64_t x, int64_t top, int64_t hb, int64_t w, uint32_t c)
{
    int64_t bottom = top + hb - 1;
    box(x, top, w, hb, c);
    for (int64_t r : {bottom - 1, bottom + 1, bottom + 2})
        hl(x, r, w, c);
}

} // namespace

int EGL_Line_BAR(int line, int column, int x_off, int y_off, int width, int flags, uint32_t color)
{
    Origin o;
    if (!origin(line, column, x_off, y_off, &o) || !sane({width}))
        return 0;
    const int64_t H = EGL_CM_Height, x0 = o.x, y0 = o.y;
    box(x0, y0 + 1, width, H - 4, color);
    if (flags & 1)
        for (int64_t r = y0 + 2; r <= y0 + 4; r++)
            hl(x0 + 1, r, width - 2, color);
    if (flags & 2)
        for (int64_t r = y0 + H - 7; r <= y0 + H - 5; r++)
            hl(x0 + 1, r, width - 2, color);
    if (flags & 4)
        for (int64_t c = x0 + 1; c <= x0 + 3; c++)
            vl(c, y0 + 2, H - 6, color);
    if (flags & 8)
        for (int64_t c = x0 + width - 4; c <= x0 + width - 2; c++)
            vl(c, y0 + 2, H - 6, color);
    return 0;
}

int EGL_Line_VA(int line, int column, int x_off, int y_off, int width, uint32_t color)
{
    return EGL_Line_BAR(line, column, x_off, y_off, width, 0, color);
}

int EGL_Line_Area(int line, int column, int x_off, int y_off, int start, int width, int height, uint32_t color)
{
    Origin o;
    if (!origin(line, column, x_off, y_off, &o) || !sane({start, width, height}))
        return 0;
    vl(o.x + start - 1, o.y, height, color);
    vl(o.x + start + width, o.y, height, color);
    return 0;
}

int EGL_Line_Key(int line, int column, int x_off, int y_off, int width, int ramp_in, int ramp_out, int kind,
                 int thick, uint32_t color)
{
    Origin o;
    if (kind != 1 && kind != 2)
        return 0;
    if (!origin(line, column, x_off, y_off, &o) || !sane({width, ramp_in, ramp_out}))
        return 0;
    const int64_t H = EGL_CM_Height, x0 = o.x, y0 = o.y;
    const int64_t w = width, rin = ramp_in, rout = ramp_out;
    const int64_t xr = w > 0 ? x0 + w - 1 : x0;
    const int64_t D = (thick && w + rout > 0) ? H - 6 : H - 4;
    int64_t t = y0 + 1;
    if (kind == 1 && thick)
        t = y0 + 3;
    const int64_t b = t + D - 1;

    if (kind == 1) {
        if (w > 0) {
            hl(x0, t, w, color);
            if (thick)
                for (int64_t r : {t - 2, t - 1, t + 1})
                    hl(x0, r, w, color);
        }
        if (w + rout > 0)
            hl(x0, b, w + rout, color);
        vl(x0, t, D, color);
        if (rin > 0)
            ln(x0 + rin - 1, t, x0, b, color);
    } else {
        if (w > 0) {
            if (w - rin > 0)
                hl(x0 + rin, t, w - rin, color);
            if (thick)
                for (int64_t r : {b - 1, b + 1, b + 2})
                    hl(x0, r, w, color);
        }
        if (w + rout > 0)
            hl(x0, b, w + rout, color);
        if (rin > 0)
            ln(x0 + rin - 1, t, x0, b, color);
        else
            vl(x0, t, D, color);
    }
    if (rout > 0)
        ln(xr, t, xr + rout - 1, b, color);
    else
        vl(xr, t, D, color);
    return 0;
}

int EGL_Line_Wipe(int line, int column, int x_off, int y_off, int width, int split, int trans, int inner,
                  uint32_t color_a, uint32_t color_b)
{
    // A negative split is taken as no split (-1 is the one callers pass).
    const bool no_split = split < 0 || split > width;
    if (!no_split && trans > 0) {
        if (trans < inner)
            return 1;
        if (int64_t(split) + trans > width)
            return 2;
    }
    Origin o;
    if (!origin(line, column, x_off, y_off, &o) || !sane({width, split, trans, inner}))
        return 0;
    const int64_t H = EGL_CM_Height, x0 = o.x, y0 = o.y, w = width, sp = split, tr = trans, in = inner;
    const int64_t T = y0 + 4, Hb = 2 * H - 7, B = T + Hb - 1, R = x0 + w - 1;

    if (no_split) {
        a_roll_bar(x0, y0, T, Hb, w, color_a);
        return 0;
    }
    if (tr <= 0) {
        if (sp <= 2) {
            vl(x0, y0 + 1, Hb + 3, color_a);
            b_roll_bar(x0 + 3, T, Hb, w - 3, color_b);
        } else if (sp >= w - 3) {
            a_roll_bar(x0, y0, T, Hb, w - 3, color_a);
            vl(R, T, Hb, color_b);
        } else {
            a_roll_bar(x0, y0, T, Hb, sp - 1, color_a);
            b_roll_bar(x0 + sp + 1, T, Hb, w - sp - 1, color_b);
        }
        return 0;
    }

    // A transition: the diagonal from the A-roll's bottom to the B-roll's top.
    int64_t s, e;
    if (sp <= 2) {
        s = x0;
        e = x0 + tr;
    } else if (sp + tr >= w - 3) {
        e = x0 + w - 4;
        s = e - tr;
    } else {
        s = x0 + sp - 2;
        e = s + tr;
    }
    e = std::min(e, R - 3);
    const int64_t n = s - x0 + 1;
    const int64_t rest = w - n - 2;

    hl(x0, T, std::min(tr + n, w - 3), color_a);
    if (in + n > 1)
        for (int64_t r : {T - 1, T - 2, T - 3})
            hl(x0, r, std::min(in + n, w - 3), color_a);
    vl(x0, T - 3, Hb + 3, color_a);
    ln(s, B, e, T, color_a);
    if (n > 1)
        hl(x0, B, n, color_a);

    const int64_t s2 = s + 3, e2 = e + 3;
    if (rest - tr > 0)
        hl(e2, T, rest - tr, color_b);
    hl(s2, B, rest, color_b);
    if (rest - in > 0) {
        if (in != 0) {
            for (int64_t r : {B - 1, B + 1, B + 2})
                hl(s2 + in - 2, r, rest - in + 2, color_b);
        } else {
            hl(s2 + 1, B - 1, rest - 1, color_b);
            hl(s2, B + 1, rest, color_b);
            hl(s2, B + 2, rest, color_b);
        }
    }
    vl(R, T, Hb, color_b);
    ln(s2, B, e2, T, color_b);
    return 0;
}
