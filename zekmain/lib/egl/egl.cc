// Graphics layer: opening the display, grid geometry, filled cell
// rectangles and the pushes of drawn parts to the display.
#include <SDL/SDL.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/panel_env.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/lib/egl/egl_local.h"

// The grid starts out with the editor screen's geometry, so that the cell
// arithmetic (and the flush reports) hold before the display is open.
int EGL_Screen_X = 1024, EGL_Screen_Y = 768;
int EGL_Screen_Line = 45, EGL_Screen_Column = 102;
// These follow from the same arithmetic as in EGL_Init: 1024 / 102 is 10 with 4 left over, giving
// an offset of 2, and 768 / 45 is 17 with 3 left over, rounded up to 2.
int EGL_CM_Width = 10, EGL_CM_Height = 17;
int EGL_CM_Offset_X = 2, EGL_CM_Offset_Y = 2;

// Null as long as the display is not open; egl_ready tests just this.
SDL_Surface *EGL_ScreenSurface = nullptr;
SDL_Surface *FontDrwBuf = nullptr;

namespace {

EGL_FlushHook flush_hook = nullptr;
// Copy of the cell geometry handed out by EGL_GetCMInfo, in the order offset x, offset y, width,
// height. It has to change together with the EGL_CM_ variables.
EGL_CM_Info cm_info = {2, 2, 10, 17};

// Half the remainder, rounded up when it is odd.
int half_rest(int size, int count, int cell) { return (size - cell * count + 1) / 2; }

// Both pointers are cleared, so a second call does nothing and drawing stops until EGL_Init
// succeeds again.
void free_surfaces()
{
    if (FontDrwBuf)
        SDL_FreeSurface(FontDrwBuf);
    FontDrwBuf = nullptr;
    // The screen surface belongs to SDL; SDL_Quit releases it.
    EGL_ScreenSurface = nullptr;
}

// The fields of SDL_Rect have 16 bits, so only values already limited to the surface may be
// passed; larger ones would wrap.
SDL_Rect sdl_rect(int x, int y, int w, int h)
{
    SDL_Rect r;
    r.x = static_cast<Sint16>(x);
    r.y = static_cast<Sint16>(y);
    r.w = static_cast<Uint16>(w);
    r.h = static_cast<Uint16>(h);
    return r;
}

// Clips a pixel rectangle to the surface; false when nothing is left.
bool clip_pix(int64_t x, int64_t y, int64_t w, int64_t h, EglPixRect *out)
{
    // The far edges are taken in 64 bits before clipping, so a large x + w cannot overflow. With x
    // = -5 and w = 20 the edge is 15, and 15 pixels remain from 0.
    int64_t x1 = x + w, y1 = y + h;
    x = std::max<int64_t>(x, 0);
    y = std::max<int64_t>(y, 0);
    x1 = std::min<int64_t>(x1, EGL_Screen_X);
    y1 = std::min<int64_t>(y1, EGL_Screen_Y);
    // A size of zero or less counts as empty, and the result is then all zeros, which push_clipped
    // recognises.
    if (w <= 0 || h <= 0 || x >= x1 || y >= y1) {
        *out = {0, 0, 0, 0};
        return false;
    }
    *out = {int(x), int(y), int(x1 - x), int(y1 - y)};
    return true;
}

void report(int cells, int line, int column, int width, int height, const EglPixRect &r)
{
    if (!flush_hook)
        return;
    // The record exists only during the call, so a hook that needs it later has to copy it.
    EGL_FlushRecord rec{cells, line, column, width, height, r.x, r.y, r.w, r.h};
    flush_hook(&rec);
}

void push_clipped(const EglPixRect &r)
{
    // SDL reads a zero-sized rectangle as the whole screen: never pass one.
    if (EGL_ScreenSurface && r.w > 0 && r.h > 0)
        SDL_UpdateRect(EGL_ScreenSurface, r.x, r.y, static_cast<Uint32>(r.w), static_cast<Uint32>(r.h));
}

} // namespace

bool egl_ready() { return EGL_ScreenSurface != nullptr; }

// Takes the colour as 0xRRGGBB and ignores the top byte. It reads the pixel format of the screen
// surface, so the display has to be open.
Uint32 egl_map_color(uint32_t color)
{
    return SDL_MapRGB(EGL_ScreenSurface->format, static_cast<Uint8>((color >> 16) & 0xFF),
                      static_cast<Uint8>((color >> 8) & 0xFF), static_cast<Uint8>(color & 0xFF));
}

// Changes the surface only; the pixels are not pushed to the display until one of the push
// functions covers them.
void egl_fill_pix(int x, int y, int w, int h, uint32_t color)
{
    EglPixRect r;
    if (!egl_ready() || !clip_pix(x, y, w, h, &r))
        return;
    SDL_Rect d = sdl_rect(r.x, r.y, r.w, r.h);
    SDL_FillRect(EGL_ScreenSurface, &d, egl_map_color(color));
}

void egl_push(int x, int y, int w, int h)
{
    EglPixRect r;
    // The return value is not needed: an empty result is all zeros, which is not pushed but is
    // still reported to the hook. The report is also made while no display is open.
    clip_pix(x, y, w, h, &r);
    push_clipped(r);
    report(0, 0, 0, 0, 0, r);
}

void egl_push_cells(int line, int column, int width, int height, int x, int y, int w, int h)
{
    EglPixRect r;
    clip_pix(x, y, w, h, &r);
    push_clipped(r);
    // The first value marks a push given in cells. The hook gets the cells as requested, next to
    // the clipped pixel rectangle.
    report(1, line, column, width, height, r);
}

int64_t egl_cell_x(int64_t column) { return EGL_CM_Offset_X + column * EGL_CM_Width; }
int64_t egl_cell_y(int64_t line) { return EGL_CM_Offset_Y + line * EGL_CM_Height; }

// Clips a cell rectangle to the grid and turns it into pixels. The cell corners it can return are
// inclusive and optional; they are written only when the result is true, so callers must not read
// them otherwise.
bool egl_cell_rect(int line, int column, int width, int height, EglPixRect *out, int *pl0, int *pc0, int *pl1,
                   int *pc1)
{
    *out = {0, 0, 0, 0};
    if (width <= 0 || height <= 0 || EGL_Screen_Line <= 0 || EGL_Screen_Column <= 0)
        return false;
    int64_t c0 = std::max<int64_t>(column, 0);
    // Added in 64 bits, so a huge width cannot overflow. The last column is inclusive, hence the -
    // 1.
    int64_t c1 = std::min<int64_t>(int64_t(column) + width - 1, EGL_Screen_Column - 1);
    int64_t l0 = std::max<int64_t>(line, 0);
    int64_t l1 = std::min<int64_t>(int64_t(line) + height - 1, EGL_Screen_Line - 1);
    if (c0 > c1 || l0 > l1)
        return false;
    // Cells at the rim are widened to the surface edge, so the margin around the grid is painted
    // and pushed with them. In the starting geometry column 0 covers x 0 to 11 and column 101
    // covers 1012 to 1023.
    int64_t x0 = c0 == 0 ? 0 : egl_cell_x(c0);
    int64_t x1 = c1 == EGL_Screen_Column - 1 ? EGL_Screen_X : egl_cell_x(c1 + 1);
    int64_t y0 = l0 == 0 ? 0 : egl_cell_y(l0);
    int64_t y1 = l1 == EGL_Screen_Line - 1 ? EGL_Screen_Y : egl_cell_y(l1 + 1);
    *out = {int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
    if (pl0)
        *pl0 = int(l0);
    if (pc0)
        *pc0 = int(c0);
    if (pl1)
        *pl1 = int(l1);
    if (pc1)
        *pc1 = int(c1);
    return true;
}

void EGL_SetFlushHook(EGL_FlushHook hook) { flush_hook = hook; }

// Returns 0 on success, -1 for refused parameters or when SDL does not start, -2 when a surface
// cannot be had and -3 when the font fails to load. On failure the grid geometry keeps its former
// values and egl_ready answers false.
int EGL_Init(const EGL_InitParam *param)
{
    // A grid the blink matrix cannot hold is refused before SDL is touched.
    if (!param || param->line <= 0 || param->line > EGL_BLINK_ROWS || param->column <= 0 ||
        param->column > EGL_BLINK_COLS)
        return -1;
    // The second frame buffer, unless the environment already names a
    // device; the board SDL's switches keep the touch screen's input devices
    // and console away from this display. The video driver is never chosen
    // here.
    std::string fb = panel_path("/dev/fb1");
    // The environment has to be set before SDL_Init and SDL_SetVideoMode, since SDL reads it while
    // opening the display.
    setenv("SDL_FBDEV", fb.c_str(), 0);
    setenv("SDL_KVB549_NOACTIVE", "ON", 1);
    setenv("SDL_KVB549_EXTDISPLAY", "OFF", 1);
    setenv("SDL_KVB549_NOMOUSE", "ON", 1);
    setenv("SDL_KVB549_NOTOUCHPANEL", "ON", 1);

    free_surfaces();
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO | param->sdl_initparam) < 0)
        return -1;
    SDL_ShowCursor(SDL_DISABLE);
    Uint32 flags = param->hwsurface ? (SDL_HWSURFACE | SDL_HWACCEL) : SDL_SWSURFACE;
    if (param->fullscreen)
        flags |= SDL_FULLSCREEN;
    SDL_Surface *screen = SDL_SetVideoMode(param->width, param->height, param->bpp, flags);
    // A surface too small to give every cell a pixel is as good as none.
    if (!screen || screen->w < param->column || screen->h < param->line) {
        SDL_Quit();
        return -2;
    }
    const char *caption = param->caption ? param->caption : "";
    SDL_WM_SetCaption(caption, caption);
    FontDrwBuf = SDL_CreateRGBSurface(SDL_SWSURFACE | SDL_SRCALPHA, EGL_GLYPH_MAX, EGL_GLYPH_MAX, 32, 0x00FF0000,
                                      0x0000FF00, 0x000000FF, 0xFF000000);
    if (!FontDrwBuf) {
        SDL_Quit();
        return -2;
    }
    SDL_SetAlpha(FontDrwBuf, SDL_SRCALPHA, SDL_ALPHA_OPAQUE);

    // The glyph buffer exists by now, so this failure has to free it before SDL is shut down.
    if (EGL_LoadFont(param->font_path) != 0) {
        free_surfaces();
        SDL_Quit();
        return -3;
    }

    // Set only after each step that can fail, and before egl_map_color below, which reads its
    // pixel format.
    EGL_ScreenSurface = screen;
    EGL_Screen_X = screen->w;
    EGL_Screen_Y = screen->h;
    EGL_Screen_Line = param->line;
    EGL_Screen_Column = param->column;
    // Worked out from the surface actually obtained, not from the requested size. The size test
    // above makes sure that neither quotient is 0.
    EGL_CM_Width = EGL_Screen_X / EGL_Screen_Column;
    EGL_CM_Height = EGL_Screen_Y / EGL_Screen_Line;
    EGL_CM_Offset_X = half_rest(EGL_Screen_X, EGL_Screen_Column, EGL_CM_Width);
    EGL_CM_Offset_Y = half_rest(EGL_Screen_Y, EGL_Screen_Line, EGL_CM_Height);
    cm_info = {EGL_CM_Offset_X, EGL_CM_Offset_Y, EGL_CM_Width, EGL_CM_Height};

    SDL_Rect all = sdl_rect(0, 0, EGL_Screen_X, EGL_Screen_Y);
    SDL_FillRect(screen, &all, egl_map_color(param->base_color));
    EGL_UpdateScreen();

    EGL_InitBlink();
    blink_status = 1;
    return 0;
}

int EGL_Quit()
{
    free_surfaces();
    SDL_Quit();
    return 0;
}

int EGL_GetCMInfo(EGL_CM_Info *info)
{
    if (info)
        *info = cm_info;
    return 0;
}

// Paints the cells without pushing them, so several parts can be drawn and then shown with one
// update. Cells off the grid are left out, and the result is 0 either way.
int EGL_FillRectS(int line, int column, int width, int height, uint32_t color)
{
    EglPixRect r;
    int l0, c0, l1, c1;
    if (!egl_cell_rect(line, column, width, height, &r, &l0, &c0, &l1, &c1))
        return 0;
    // The corners are clipped to the grid, and EGL_Init accepts no grid larger than the blink
    // matrix, so the indexes stay inside it.
    for (int l = l0; l <= l1; l++)
        for (int c = c0; c <= c1; c++)
            egl_blink_clear_cell(l, c);
    egl_fill_pix(r.x, r.y, r.w, r.h, color);
    return 0;
}

int EGL_FillRect(int line, int column, int width, int height, uint32_t color)
{
    EGL_FillRectS(line, column, width, height, color);
    EglPixRect r;
    // The rectangle is worked out again because EGL_FillRectS does not return it. When it lies off
    // the grid, nothing is pushed or reported.
    if (egl_cell_rect(line, column, width, height, &r))
        egl_push(r.x, r.y, r.w, r.h);
    return 0;
}

namespace {

// Pixel rectangle of the cells themselves (no clipping, no widening).
EglPixRect cell_outline(int line, int column, int width, int height)
{
    // Keeps the true position of the cells, so a frame that is partly off the grid is not squeezed
    // into it: column -1 starts at 2 - 10 = -8 in the starting geometry.
    int64_t x = egl_cell_x(column), y = egl_cell_y(line);
    int64_t w = int64_t(width) * EGL_CM_Width, h = int64_t(height) * EGL_CM_Height;
    // Far outside the surface: nothing to draw.
    constexpr int64_t lim = 1 << 20;
    if (x < -lim || x > lim || y < -lim || y > lim || w <= 0 || h <= 0 || w > lim || h > lim)
        return {0, 0, 0, 0};
    return {int(x), int(y), int(w), int(h)};
}

} // namespace

int EGL_RectS(int line, int column, int width, int height, uint32_t color)
{
    EglPixRect r = cell_outline(line, column, width, height);
    // A refused outline is all zeros, so testing the width is enough.
    if (r.w > 0)
        EGL_Draw_Rect(r.x, r.y, r.w, r.h, color);
    return 0;
}

int EGL_Rect(int line, int column, int width, int height, uint32_t color)
{
    EglPixRect r = cell_outline(line, column, width, height);
    if (r.w > 0) {
        EGL_Draw_Rect(r.x, r.y, r.w, r.h, color);
        // The frame may reach past the surface; egl_push clips the part to be shown.
        egl_push(r.x, r.y, r.w, r.h);
    }
    return 0;
}

int EGL_UpdateLine(int line, int column, int width, int height)
{
    EglPixRect r;
    // Off the grid this leaves r at zeros: nothing is pushed, but the hook still gets a record
    // with the requested cells.
    egl_cell_rect(line, column, width, height, &r);
    egl_push_cells(line, column, width, height, r.x, r.y, r.w, r.h);
    return 0;
}

int EGL_UpdateScreen()
{
    egl_push(0, 0, EGL_Screen_X, EGL_Screen_Y);
    return 0;
}

// Takes pixel corners, both inclusive, so 0 to 1023 is 1024 pixels wide. Only a start beyond the
// right or bottom edge gives -1; reversed corners come out with size 0, push nothing and return 0.
int EGL_UpdateRect(int x0, int y0, int x1, int y1)
{
    if (x0 >= EGL_Screen_X || y0 >= EGL_Screen_Y)
        return -1;
    int64_t ax0 = std::max(x0, 0), ay0 = std::max(y0, 0);
    int64_t ax1 = std::min(x1, EGL_Screen_X - 1), ay1 = std::min(y1, EGL_Screen_Y - 1);
    egl_push(int(ax0), int(ay0), int(std::max<int64_t>(ax1 - ax0 + 1, 0)), int(std::max<int64_t>(ay1 - ay0 + 1, 0)));
    return 0;
}

// The corners are inclusive pixels measured from the top left of the grid, so the grid offset is
// added. line and column only have to lie inside the grid, or the call returns -1.
int EGL_UpdateArea(int line, int column, int x0, int y0, int x1, int y1)
{
    if (line < 0 || line >= EGL_Screen_Line || column < 0 || column >= EGL_Screen_Column)
        return -1;
    int64_t ax0 = std::max<int64_t>(int64_t(EGL_CM_Offset_X) + x0, 0);
    int64_t ay0 = std::max<int64_t>(int64_t(EGL_CM_Offset_Y) + y0, 0);
    int64_t ax1 = std::min<int64_t>(int64_t(EGL_CM_Offset_X) + x1, EGL_Screen_X - 1);
    int64_t ay1 = std::min<int64_t>(int64_t(EGL_CM_Offset_Y) + y1, EGL_Screen_Y - 1);
    // An empty area still goes through egl_push, so the hook receives a record for this call too.
    if (ax0 > ax1 || ay0 > ay1)
        egl_push(0, 0, 0, 0);
    else
        egl_push(int(ax0), int(ay0), int(ax1 - ax0 + 1), int(ay1 - ay0 + 1));
    return 0;
}

int EGL_Draw_FillRect(int x, int y, int w, int h, uint32_t color)
{
    // Only a fill that matches the whole surface exactly resets the blink state; a smaller one
    // leaves the blinking cells registered. Like EGL_FillRectS, this draws without pushing.
    if (x == 0 && y == 0 && w == EGL_Screen_X && h == EGL_Screen_Y)
        EGL_InitBlink();
    egl_fill_pix(x, y, w, h, color);
    return 0;
}
