// Graphics layer: the one-pixel line primitives (horizontal, vertical, any
// direction, rectangle outline). Every pixel is clipped to the surface.
#include <SDL/SDL.h>
#include <cstdlib>
#include <cstring>

#include "zekmain/lib/egl/egl.h"
#include "zekmain/lib/egl/egl_local.h"

namespace {

// Holds the screen surface locked while pixels are written.
class ScreenLock {
public:
    ScreenLock() : locked_(SDL_MUSTLOCK(EGL_ScreenSurface) && SDL_LockSurface(EGL_ScreenSurface) == 0) {}
    ~ScreenLock()
    {
        if (locked_)
            SDL_UnlockSurface(EGL_ScreenSurface);
    }
    ScreenLock(const ScreenLock &) = delete;
    ScreenLock &operator=(const ScreenLock &) = delete;

private:
    bool locked_;
};

void put_pixel(int64_t x, int64_t y, Uint32 pix)
{
    SDL_Surface *s = EGL_ScreenSurface;
    if (x < 0 || y < 0 || x >= s->w || y >= s->h)
        return;
    int bpp = s->format->BytesPerPixel;
    auto *p = static_cast<uint8_t *>(s->pixels) + y * s->pitch + x * bpp;
    switch (bpp) {
    case 1:
        *p = static_cast<uint8_t>(pix);
        break;
    case 2: {
        auto v = static_cast<uint16_t>(pix);
        std::memcpy(p, &v, 2);
        break;
    }
    case 3:
        if (SDL_BYTEORDER == SDL_BIG_ENDIAN) {
            p[0] = uint8_t(pix >> 16);
            p[1] = uint8_t(pix >> 8);
            p[2] = uint8_t(pix);
        } else {
            p[0] = uint8_t(pix);
            p[1] = uint8_t(pix >> 8);
            p[2] = uint8_t(pix >> 16);
        }
        break;
    case 4:
        std::memcpy(p, &pix, 4);
        break;
    default:
        break;
    }
}

// Bresenham from (x0, y0) to (x1, y1), both ends included; the walk is cut to
// the part that can reach the surface.
void walk_line(int64_t x0, int64_t y0, int64_t x1, int64_t y1, Uint32 pix)
{
    int64_t dx = std::llabs(x1 - x0), dy = -std::llabs(y1 - y0);
    int64_t sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int64_t err = dx + dy;
    for (;;) {
        put_pixel(x0, y0, pix);
        if (x0 == x1 && y0 == y1)
            break;
        // Heading away from the surface: nothing more can land on it.
        if ((x0 < 0 && sx < 0) || (y0 < 0 && sy < 0) || (x0 >= EGL_Screen_X && sx > 0 && dx) ||
            (y0 >= EGL_Screen_Y && sy > 0 && dy))
            break;
        int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

} // namespace

int EGL_Draw_HLine(int x, int y, int length, uint32_t color)
{
    if (length > 0)
        egl_fill_pix(x, y, length, 1, color);
    return 0;
}

int EGL_Draw_VLine(int x, int y, int length, uint32_t color)
{
    if (length > 0)
        egl_fill_pix(x, y, 1, length, color);
    return 0;
}

int EGL_Draw_Line(int x0, int y0, int x1, int y1, uint32_t color)
{
    // Ends far beyond the surface would make a long walk for nothing: such a
    // line is not drawn.
    constexpr int64_t lim = 1 << 16;
    auto far = [](int v) { return std::llabs(int64_t(v)) > lim; };
    if (!egl_ready() || far(x0) || far(y0) || far(x1) || far(y1))
        return 0;
    Uint32 pix = egl_map_color(color);
    ScreenLock lock;
    walk_line(x0, y0, x1, y1, pix);
    return 0;
}

int EGL_Draw_Rect(int x, int y, int w, int h, uint32_t color)
{
    if (w <= 0 || h <= 0)
        return 0;
    int64_t right = int64_t(x) + w - 1, bottom = int64_t(y) + h - 1;
    if (right > INT32_MAX || bottom > INT32_MAX)
        return 0;
    EGL_Draw_HLine(x, y, w, color);
    EGL_Draw_HLine(x, int(bottom), w, color);
    EGL_Draw_VLine(x, y, h, color);
    EGL_Draw_VLine(int(right), y, h, color);
    return 0;
}
