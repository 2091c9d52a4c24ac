// Bitmap-font drawing library on the SDL 1.2 screen surface.
#include "qx2/draw/tdl.h"

#include <SDL/SDL_image.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Draws bitmap text, lines, filled shapes and pictures on one global screen surface. TDL_Init has
// to run first, since it sets the surface, its size, the work buffers and the font tables. Drawing
// calls whose names end in S change only the surface; their counterparts without the S also send
// the touched area to the display. Text goes through glyph() for lookup and through a few shared
// walkers for layout, so measuring and drawing use the same glyph widths. AlphaBuf and FontDrwBuf
// are scratch space overwritten by each use, while ScreenBuf holds one saved screen area for
// TDL_PopScreen.
SDL_Surface *Screen = nullptr;
int ScreenX = 0, ScreenY = 0;
SDL_Surface *ScreenBuf = nullptr, *AlphaBuf = nullptr, *FontDrwBuf = nullptr;
// The area last saved in ScreenBuf and the place where it goes back. There is one level only: a
// second push replaces the first.
PushedScreenArea PushedScreenXY = {0, 0, 0, 0};
// One byte per glyph pixel, used as its opacity when drawn.
uint8_t FontImg[TDL_FONT_IMG_SIZE];
// For each font, entry 0 is the glyph height, and entry c is the offset in FontImg where character
// c starts. Its end is the start of c + 1.
int32_t FontOfs[TDL_FONT_COUNT][TDL_FONT_CODES];

namespace {

// Sizes FontDrwBuf and bounds every accepted glyph; the two uses must stay in step or draw_glyph
// would write past the buffer.
constexpr int kGlyphMax = 64;

// bits points into FontImg at w * h bytes, row by row. The table owns them, so there is nothing to
// free.
struct Glyph {
    const uint8_t *bits; // null: no usable glyph
    int w, h;
};

// Only the low 24 bits count. A negative font turns into a large number, which the range checks
// then reject.
int font_index(int font) { return (font & 0xFFFFFF); }

// An unknown font or an unusable height gives 0, and glyph() then finds no glyphs, so the text
// takes no space.
int font_height(int font)
{
    int f = font_index(font);
    if (f < 0 || f >= TDL_FONT_COUNT)
        return 0;
    int h = FontOfs[f][0];
    return (h > 0 && h <= kGlyphMax) ? h : 0;
}

// Looks a glyph up; every lookup stays inside the font tables and the
// bitmap block, whatever the font files hold.
Glyph glyph(unsigned char c, int font)
{
    Glyph g{nullptr, 0, 0};
    int f = font_index(font);
    // The limit is 126 because the width also needs entry c + 1.
    if (f < 0 || f >= TDL_FONT_COUNT || c < 1 || c > 126)
        return g;
    int h = font_height(font);
    if (h == 0)
        return g;
    // The distance between two offsets is the glyph's byte count, and dividing by the height gives
    // its width: height 20 with offsets 1000 and 1240 makes 240 bytes, 12 pixels wide. 64 bits
    // keep the subtraction from overflowing.
    int64_t a = FontOfs[f][c], b = FontOfs[f][c + 1];
    if (b < a)
        return g;
    int64_t w = (b - a) / h;
    // A zero width passes: such a glyph has non-null bits and counts as present, but takes no
    // room.
    if (w > kGlyphMax || a < 0 || a + w * h > TDL_FONT_IMG_SIZE)
        return g;
    g.w = static_cast<int>(w);
    g.h = h;
    g.bits = FontImg + a;
    return g;
}

// Turns 0xRRGGBB into a pixel value of the given surface's own format.
Uint32 map_colour(SDL_Surface *s, uint32_t colour)
{
    return SDL_MapRGB(s->format, (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

// Clips to the screen before calling SDL, which does no clipping here. Cutting at the left or top
// also shortens the size, so the far edge stays where it was.
void update(int x, int y, int w, int h)
{
    if (!Screen)
        return;
    if (x < 0) {
        w += x;
        x = 0;
    }
    if (y < 0) {
        h += y;
        y = 0;
    }
    if (x + w > ScreenX)
        w = ScreenX - x;
    if (y + h > ScreenY)
        h = ScreenY - y;
    if (w <= 0 || h <= 0)
        return; // SDL reads a zero-sized rectangle as the whole screen
    SDL_UpdateRect(Screen, x, y, static_cast<Uint32>(w), static_cast<Uint32>(h));
}

// SDL 1.2 rectangles have 16-bit fields. Clamping first stops a large value from wrapping: 40000
// would otherwise turn into -25536.
SDL_Rect rect(int x, int y, int w, int h)
{
    SDL_Rect r;
    r.x = static_cast<Sint16>(std::clamp(x, -32768, 32767));
    r.y = static_cast<Sint16>(std::clamp(y, -32768, 32767));
    r.w = static_cast<Uint16>(std::clamp(w, 0, 65535));
    r.h = static_cast<Uint16>(std::clamp(h, 0, 65535));
    return r;
}

// Builds the glyph in FontDrwBuf as one solid colour with the bitmap bytes as alpha, then lets the
// blit blend it onto the screen, which gives smooth edges on any background.
void draw_glyph(const Glyph &g, int x, int y, uint32_t colour)
{
    if (!g.bits || !FontDrwBuf || !Screen || g.w == 0)
        return;
    if (SDL_MUSTLOCK(FontDrwBuf))
        SDL_LockSurface(FontDrwBuf);
    auto *px = static_cast<uint8_t *>(FontDrwBuf->pixels);
    uint32_t rgb = colour & 0xFFFFFF;
    for (int r = 0; r < g.h; r++) {
        auto *row = reinterpret_cast<uint32_t *>(px + r * FontDrwBuf->pitch);
        for (int c = 0; c < g.w; c++)
            row[c] = rgb | (static_cast<uint32_t>(g.bits[r * g.w + c]) << 24);
    }
    if (SDL_MUSTLOCK(FontDrwBuf))
        SDL_UnlockSurface(FontDrwBuf);
    // Restricting the source to this glyph hides what a larger one left behind in the buffer.
    SDL_Rect src = rect(0, 0, g.w, g.h);
    SDL_Rect dst = rect(x, y, 0, 0);
    SDL_BlitSurface(FontDrwBuf, &src, Screen, &dst);
}

// Direct pixel write, clipped to the screen. Returns -1 for an unsupported
// pixel size.
int put_pixel(int x, int y, Uint32 pix)
{
    // Off-screen pixels are ignored and count as success, so shape code need not clip each pixel.
    // Callers check that Screen exists and hold the lock.
    if (x < 0 || y < 0 || x >= ScreenX || y >= ScreenY)
        return 0;
    int bpp = Screen->format->BytesPerPixel;
    uint8_t *p = static_cast<uint8_t *>(Screen->pixels) + y * Screen->pitch + x * bpp;
    switch (bpp) {
    case 1: *p = static_cast<uint8_t>(pix); break;
    case 2: *reinterpret_cast<uint16_t *>(p) = static_cast<uint16_t>(pix); break;
    case 3:
        // A 3-byte pixel has no matching integer type, so its bytes are stored one by one in the
        // machine's order.
        if (SDL_BYTEORDER == SDL_BIG_ENDIAN) {
            p[0] = (pix >> 16) & 0xFF; p[1] = (pix >> 8) & 0xFF; p[2] = pix & 0xFF;
        } else {
            p[0] = pix & 0xFF; p[1] = (pix >> 8) & 0xFF; p[2] = (pix >> 16) & 0xFF;
        }
        break;
    case 4: *reinterpret_cast<uint32_t *>(p) = pix; break;
    default: return -1;
    }
    return 0;
}

bool bpp_ok() { return Screen && Screen->format->BytesPerPixel >= 1 && Screen->format->BytesPerPixel <= 4; }

// Holds the screen lock for a scope of direct pixel writes and releases it on every return path.
// Do not blit to the screen while one is alive, as SDL blits need an unlocked surface.
struct Lock {
    Lock() { if (Screen && SDL_MUSTLOCK(Screen)) SDL_LockSurface(Screen); }
    ~Lock() { if (Screen && SDL_MUSTLOCK(Screen)) SDL_UnlockSurface(Screen); }
};

bool on_screen(int x, int y) { return x >= 0 && y >= 0 && x < ScreenX && y < ScreenY; }

// The line stepping shared by lines and parallelograms. row_start is
// called with the first pixel of each row, step with each extra x step
// that plots within the row.
template <typename RowStart, typename Step>
void walk_line(int x1, int y1, int x2, int y2, RowStart row_start, Step step)
{
    // Starts from the end with the smaller y, so rows run downwards and only the x direction
    // varies.
    int sx = x1, sy = y1, ex = x2;
    if (y2 < y1) {
        sx = x2; sy = y2; ex = x1;
    }
    int xs = (ex >= sx) ? 1 : -1;
    int rows = std::abs(y2 - y1) + 1, cols = std::abs(x2 - x1) + 1;
    int cx = sx, cy = sy, count = 0, xsteps = 0;
    for (int j = 1; j <= rows; j++) {
        row_start(cx, cy);
        count++;
        // Number of columns that should be covered once row j is done. For (0,0) to (9,2), 10
        // columns over 3 rows give 3, 6 and 10, so the rows cover x 0-2, 3-5 and 6-9.
        int target = static_cast<int>(static_cast<int64_t>(j) * cols / rows);
        if (cols >= rows) {
            while (count < target) {
                cx += xs; xsteps++;
                step(cx, cy);
                count++;
                if (count > cols)
                    break;
            }
            cx += xs; xsteps++;
        } else if (target - xsteps > 0) {
            // On a steep line the target grows by at most one per row, so x moves only when it
            // falls behind: 3 columns over 6 rows give two rows each.
            cx += xs; xsteps++;
        }
        cy++;
    }
}

// What a walk covered: the widest line in pixels and the number of lines. Callers size the display
// update from it.
struct TextRun {
    int maxw = 0, lines = 1;
};

// The plain text walk (TDL_Symbol and TDL_SymbolW).
TextRun walk_text(int x, int y, const char *text, int font, uint32_t colour, int maxw, bool draw)
{
    // A negative maxw means no width limit.
    TextRun run;
    int h = font_height(font);
    int px = x, py = y, linew = 0;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; p++) {
        if (*p == '\n') {
            px = x; py += h; linew = 0; run.lines++;
            continue;
        }
        Glyph g = glyph(*p, font);
        // A character without a glyph takes no space.
        if (!g.bits)
            continue;
        // Leaving the screen ends the whole text, including lines that would follow.
        if (px < 0 || px + g.w > ScreenX || py < 0 || py + h > ScreenY)
            break;
        // A glyph that would end exactly at the limit is left out too: with 10-pixel glyphs and
        // maxw 30, two are drawn.
        if (maxw >= 0 && linew + g.w >= maxw)
            break;
        if (draw)
            draw_glyph(g, px, py, colour);
        px += g.w; linew += g.w;
        run.maxw = std::max(run.maxw, linew);
    }
    return run;
}

int symbol(int x, int y, const char *text, int font, uint32_t colour, int maxw, bool upd)
{
    if (!text)
        return -1;
    TextRun run = walk_text(x, y, text, font, colour, maxw, true);
    // Only the walked area is sent to the display, cut at the right and bottom screen edges.
    if (upd)
        update(x, y, std::min(run.maxw, ScreenX - x), std::min(font_height(font) * run.lines, ScreenY - y));
    return 0;
}

// The box wrap of TDL_SymbolB; with draw false it only counts lines.
struct BoxRun {
    // maxw and height describe the lines from skip onwards, while lines counts the skipped ones as
    // well.
    int maxw = 0, height = 0, lines = 1;
};

// With laid given, the text is copied there as laid out, a line feed at
// each new line (glyphs the font lacks are kept: they draw as nothing).
BoxRun walk_box(int x, int y, int w, int bh, const char *text, int font, uint32_t colour, int skip,
                bool draw, bool limit_height, std::string *laid = nullptr)
{
    BoxRun run;
    int h = font_height(font);
    // runh includes the line being filled and idx is that line's number, counted from 0.
    int runh = h, idx = 0, px = x, py = y, linew = 0;
    bool stopped = false;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p && !stopped; p++) {
        // Height follows the same strict rule as width: a 60-pixel box with a 20-pixel font shows
        // two lines, as the third would reach 60.
        if (limit_height && runh >= bh)
            break;
        Glyph g{nullptr, 0, 0};
        bool nl = (*p == '\n');
        if (!nl) {
            g = glyph(*p, font);
            if (!g.bits) {
                if (laid)
                    *laid += static_cast<char>(*p);
                continue;
            }
        }
        // A glyph wider than the box on an empty line stays on that line,
        // so wrapping always moves on.
        if (nl || (linew > 0 && linew + g.w >= w)) {
            px = x;
            // Skipped lines do not move y, so the first shown line sits at the top of the box.
            if (idx >= skip) {
                py += h;
                runh += h;
            }
            idx++;
            run.lines++;
            linew = 0;
            if (laid)
                *laid += '\n';
            // A line feed is finished here, whereas a glyph that caused a wrap still has to be
            // placed on the new line.
            if (nl)
                continue;
            // The wrap may have opened a line beyond the box, so the height is tested again before
            // the glyph is drawn.
            if (limit_height && runh >= bh)
                break;
        }
        if (idx >= skip) {
            if (draw) {
                // The screen limit applies only when drawing; measuring gives the same line count
                // wherever the box would stand.
                if (px < 0 || px + g.w > ScreenX || py < 0 || py + h > ScreenY) {
                    stopped = true;
                    break;
                }
                draw_glyph(g, px, py, colour);
            }
            px += g.w;
        }
        linew += g.w;
        if (laid)
            *laid += static_cast<char>(*p);
        if (idx >= skip)
            run.maxw = std::max(run.maxw, linew);
    }
    run.height = runh;
    return run;
}

int symbol_b(int x, int y, int w, int h, const char *text, int font, uint32_t colour, int skip, bool upd)
{
    if (!text)
        return -1;
    BoxRun run = walk_box(x, y, w, h, text, font, colour, skip, true, true);
    if (upd)
        update(x, y, std::min(run.maxw, ScreenX - x), std::min(std::min(run.height, h), ScreenY - y));
    return 0;
}

// Fixed-pitch text: each glyph advances by pitch whatever its width, so digits keep their columns.
// A glyph wider than the pitch runs into the next cell.
int symbol_p(int x, int y, int pitch, const char *text, int font, uint32_t colour, bool centre, bool upd)
{
    if (!text)
        return -1;
    int h = font_height(font);
    int cx = x, py = y, chars = 0, maxw = 0, lines = 1;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; p++) {
        if (*p == '\n') {
            cx = x; py += h; chars = 0; lines++;
            continue;
        }
        Glyph g = glyph(*p, font);
        if (!g.bits)
            continue;
        if (cx < 0 || cx + g.w > ScreenX || py < 0 || py + h > ScreenY)
            break;
        int gx = cx;
        // With pitch 20 and a glyph 9 wide, the offset in the cell is 10 - 4 = 6.
        if (centre && g.w < pitch)
            gx = cx + pitch / 2 - g.w / 2;
        draw_glyph(g, gx, py, colour);
        cx += pitch;
        chars++;
        maxw = std::max(maxw, pitch * chars);
    }
    if (upd)
        update(x, y, std::min(maxw, ScreenX - x), std::min(h * lines, ScreenY - y));
    return 0;
}

// Centres the text as one block, so the lines of a multi-line text share a left edge. Text larger
// than the rectangle sticks out on both sides, since nothing clips it there.
int symbol_c(int x1, int y1, int x2, int y2, const char *text, int font, uint32_t colour, bool upd)
{
    uint32_t size = TDL_GetSymbolSize(text, font);
    int w = static_cast<int>(size & 0xFFFF), h = static_cast<int>(size >> 16);
    int x = x1 + (x2 - x1 - w) / 2, y = y1 + (y2 - y1 - h) / 2;
    if (upd)
        TDL_Symbol(x, y, text, font, colour);
    else
        TDL_SymbolS(x, y, text, font, colour);
    return 0;
}

int line_s(int x1, int y1, int x2, int y2, uint32_t colour)
{
    // Lines are not clipped: if either end lies off the screen, nothing is drawn and 1 is
    // returned.
    if (!on_screen(x1, y1) || !on_screen(x2, y2))
        return 1;
    if (!bpp_ok())
        return -1;
    Uint32 pix = map_colour(Screen, colour);
    Lock lock;
    walk_line(x1, y1, x2, y2, [&](int x, int y) { put_pixel(x, y, pix); },
              [&](int x, int y) { put_pixel(x, y, pix); });
    return 0;
}

// Sweeps a horizontal run of width pixels along the edge from (x1, y1) to (x2, y2). Only that edge
// must be on the screen; put_pixel drops whatever part of a run falls outside.
int fill_para_s(int x1, int y1, int x2, int y2, int width, uint32_t colour)
{
    if (!on_screen(x1, y1) || !on_screen(x2, y2))
        return 1;
    if (!bpp_ok())
        return -1;
    Uint32 pix = map_colour(Screen, colour);
    Lock lock;
    int n = std::max(width, 1);
    walk_line(x1, y1, x2, y2,
              [&](int x, int y) {
                  for (int i = 0; i < n; i++)
                      put_pixel(x + i, y, pix);
              },
              [&](int x, int y) { put_pixel(x, y, pix); });
    return 0;
}

int fill_para_vs(int x1, int y1, int x2, int y2, int height, uint32_t colour)
{
    if (!on_screen(x1, y1) || !on_screen(x2, y2))
        return 1;
    if (!bpp_ok())
        return -1;
    Uint32 pix = map_colour(Screen, colour);
    Lock lock;
    // A height below 1 still draws the edge itself, one pixel thick.
    int n = std::max(height, 1);
    // Far off the screen, so the first column cannot be mistaken for one already painted.
    int lastx = x1 - 100000;
    auto run = [&](int x, int y) {
        // On a steep edge several rows share one x. Only the first of them paints the column, so
        // each column starts at its topmost edge pixel.
        if (x == lastx)
            return;
        lastx = x;
        for (int i = 0; i < n; i++)
            put_pixel(x, y + i, pix);
    };
    // Every x step opens a new column here, so both callbacks paint a full run.
    walk_line(x1, y1, x2, y2, run, run);
    return 0;
}

// 32 bits with alpha in the top byte; draw_glyph writes its pixels in exactly this layout.
SDL_Surface *make_argb(int w, int h)
{
    return SDL_CreateRGBSurface(SDL_SWSURFACE | SDL_SRCALPHA, w, h, 32, 0x00FF0000, 0x0000FF00,
                                0x000000FF, 0xFF000000);
}

// Prefers the display's own pixel format, which spares a conversion on each blit, and keeps the
// ARGB surface if converting fails. SDL_DisplayFormat needs the video mode to be set already.
SDL_Surface *make_display_buf(int w, int h)
{
    SDL_Surface *s = make_argb(w, h);
    if (!s)
        return nullptr;
    SDL_Surface *d = SDL_DisplayFormat(s);
    if (d) {
        SDL_FreeSurface(s);
        s = d;
    }
    // Turns blending off, so saving and restoring copies pixels unchanged.
    SDL_SetAlpha(s, 0, 255);
    return s;
}

// Halves a picture by taking every second pixel of every second row, without averaging. Raw bytes
// are copied with no conversion, so the colours are right only if the picture already has the
// screen's pixel format, as TDL_LoadBmp gives it.
int put_small(int x, int y, SDL_Surface *pic, bool upd)
{
    if (!pic || !Screen)
        return 1;
    int bpp = Screen->format->BytesPerPixel;
    if (bpp != 1 && bpp != 2 && bpp != 4)
        return -1;
    int sbpp = pic->format->BytesPerPixel;
    // An odd last row or column is dropped.
    int w = pic->w / 2, h = pic->h / 2;
    Lock lock;
    if (SDL_MUSTLOCK(pic))
        SDL_LockSurface(pic);
    for (int r = 0; r < h; r++) {
        int ty = y + r;
        if (ty < 0 || ty >= ScreenY)
            continue;
        const uint8_t *src = static_cast<const uint8_t *>(pic->pixels) + (2 * r) * pic->pitch;
        uint8_t *dst = static_cast<uint8_t *>(Screen->pixels) + ty * Screen->pitch;
        for (int c = 0; c < w; c++) {
            int tx = x + c;
            if (tx < 0 || tx >= ScreenX)
                continue;
            std::memcpy(dst + tx * bpp, src + 2 * c * sbpp, static_cast<size_t>(std::min(bpp, sbpp)));
        }
    }
    if (SDL_MUSTLOCK(pic))
        SDL_UnlockSurface(pic);
    if (upd)
        update(x, y, w, h);
    return 0;
}

} // namespace

// A failure to open either font file returns -1, but the screen and buffers are already set up by
// then, so shapes and pictures still work while text comes out empty.
int TDL_Init(SDL_Surface *screen)
{
    Screen = screen;
    ScreenX = screen ? screen->w : 0;
    ScreenY = screen ? screen->h : 0;
    std::printf("Screen Format = %d [bpp]\n", screen ? screen->format->BitsPerPixel : 0);
    ScreenBuf = make_display_buf(ScreenX, ScreenY);
    AlphaBuf = make_display_buf(ScreenX, ScreenY);
    FontDrwBuf = make_argb(kGlyphMax, kGlyphMax);
    // Zeroed tables give every font height 0, so a missing or short file leaves fonts without
    // glyphs instead of stale data.
    std::memset(FontImg, 0, sizeof FontImg);
    std::memset(FontOfs, 0, sizeof FontOfs);
    FILE *f = std::fopen("font.dat", "rb");
    if (!f)
        return -1;
    size_t n = std::fread(FontImg, 1, sizeof FontImg, f);
    (void)n;
    std::fclose(f);
    f = std::fopen("font_ofs.dat", "rb");
    if (!f)
        return -1;
    uint8_t raw[sizeof FontOfs] = {};
    n = std::fread(raw, 1, sizeof raw, f);
    std::fclose(f);
    for (int i = 0; i < TDL_FONT_COUNT * TDL_FONT_CODES; i++) {
        const uint8_t *b = raw + 4 * i;
        // The file stores offsets as 4 little-endian bytes; assembling them by hand makes the
        // result independent of the machine's byte order.
        FontOfs[i / TDL_FONT_CODES][i % TDL_FONT_CODES] =
            static_cast<int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24));
    }
    return 0;
}

int TDL_Quit()
{
    // Each pointer is nulled after freeing, so a second call finds nothing left to free.
    for (SDL_Surface **s : {&ScreenBuf, &AlphaBuf, &FontDrwBuf}) {
        if (*s)
            SDL_FreeSurface(*s);
        *s = nullptr;
    }
    // The screen surface belongs to SDL; it is not drawn on after this.
    Screen = nullptr;
    return 0;
}

int TDL_Symbol(int x, int y, const char *t, int f, uint32_t c) { return symbol(x, y, t, f, c, -1, true); }
int TDL_SymbolS(int x, int y, const char *t, int f, uint32_t c) { return symbol(x, y, t, f, c, -1, false); }
// A negative width is raised to 0, because the walker would read it as no limit.
int TDL_SymbolW(int x, int y, int w, const char *t, int f, uint32_t c) { return symbol(x, y, t, f, c, std::max(w, 0), true); }
int TDL_SymbolWS(int x, int y, int w, const char *t, int f, uint32_t c) { return symbol(x, y, t, f, c, std::max(w, 0), false); }

// Draws the text whole if it fits, otherwise the longest beginning that fits together with the
// suffix. -1 means nothing was drawn.
int TDL_SymbolWAddS(int x, int y, int maxw, const char *text, const char *suffix, int font, uint32_t colour)
{
    if (!text)
        return -1;
    if (TDL_GetSymbolWidth(text, font) <= maxw)
        return TDL_SymbolS(x, y, text, font, colour);
    if (!suffix)
        return -1;
    size_t tl = std::strlen(text), sl = std::strlen(suffix);
    // The joined text and its terminator must fit buf. The full text length counts, even though a
    // shortened one would be used.
    if (tl + sl >= 32)
        return -1;
    int sw = TDL_GetSymbolWidth(suffix, font);
    char buf[32];
    // Tries the longest beginning first, down to the suffix alone. With 10-pixel glyphs, "ABCDEF",
    // ".." and maxw 50, it stops at three letters: 30 + 20 fits.
    for (size_t k = tl; k-- > 0;) {
        std::memcpy(buf, text, k);
        buf[k] = 0;
        if (TDL_GetSymbolWidth(buf, font) + sw <= maxw) {
            std::memcpy(buf + k, suffix, sl + 1);
            return TDL_SymbolS(x, y, buf, font, colour);
        }
    }
    return -1;
}

int TDL_SymbolB(int x, int y, int w, int h, const char *t, int f, uint32_t c, int s) { return symbol_b(x, y, w, h, t, f, c, s, true); }
int TDL_SymbolBS(int x, int y, int w, int h, const char *t, int f, uint32_t c, int s) { return symbol_b(x, y, w, h, t, f, c, s, false); }
int TDL_SymbolP(int x, int y, int p, const char *t, int f, uint32_t c) { return symbol_p(x, y, p, t, f, c, false, true); }
// Differs from TDL_SymbolP in more than the display update: each glyph is also centred in its
// cell.
int TDL_SymbolPS(int x, int y, int p, const char *t, int f, uint32_t c) { return symbol_p(x, y, p, t, f, c, true, false); }
int TDL_SymbolC(int x1, int y1, int x2, int y2, const char *t, int f, uint32_t c) { return symbol_c(x1, y1, x2, y2, t, f, c, true); }
int TDL_SymbolCS(int x1, int y1, int x2, int y2, const char *t, int f, uint32_t c) { return symbol_c(x1, y1, x2, y2, t, f, c, false); }

int TDL_SymbolCS_PRO(int x1, int y1, int x2, int y2, const char *text, int font, uint32_t colour)
{
    int pitch = 0;
    // The pitch measured here is also the one used for drawing, so the centring matches the cells.
    uint32_t size = TDL_GetSymbolSize_PRO(text, font, &pitch);
    int w = static_cast<int>(size & 0xFFFF), h = static_cast<int>(size >> 16);
    TDL_SymbolPS(x1 + (x2 - x1 - w) / 2, y1 + (y2 - y1 - h) / 2, pitch, text, font, colour);
    return 0;
}

int TDL_GetSymbolWidth(const char *text, int font)
{
    if (!text)
        return 1;
    return static_cast<int>(TDL_GetSymbolSize(text, font) & 0xFFFF);
}

// Packs the height into the upper 16 bits and the widest line into the lower 16: 120 wide and two
// lines of 20 give 0x00280078. Empty text has width 0 but one line's height, and null gives 1,
// which reads as width 1.
uint32_t TDL_GetSymbolSize(const char *text, int font)
{
    if (!text)
        return 1;
    int maxw = 0, linew = 0, lines = 1;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; p++) {
        if (*p == '\n') {
            lines++; linew = 0;
            continue;
        }
        linew += glyph(*p, font).w;
        maxw = std::max(maxw, linew);
    }
    return (static_cast<uint32_t>(maxw) & 0xFFFF) |
           (static_cast<uint32_t>(font_height(font) * lines) << 16);
}

uint32_t TDL_GetSymbolSize_PRO(const char *text, int font, int *pitch)
{
    if (!text)
        return 1;
    // The width of 'W' serves as the cell width for the whole text.
    int p = glyph('W', font).w;
    if (pitch)
        *pitch = p;
    int maxc = 0, chars = 0, lines = 1;
    for (const unsigned char *q = reinterpret_cast<const unsigned char *>(text); *q; q++) {
        if (*q == '\n') {
            lines++; chars = 0;
            continue;
        }
        chars++;
        maxc = std::max(maxc, chars);
    }
    return (static_cast<uint32_t>(p * maxc) & 0xFFFF) |
           (static_cast<uint32_t>(font_height(font) * lines) << 16);
}

int TDL_GetSymbolLine(int maxw, const char *text, int font)
{
    if (!text)
        return 0;
    // Uses the same wrapping as TDL_SymbolB with no height limit, so owners can work out how far a
    // box scrolls. Empty text counts as one line.
    return walk_box(0, 0, maxw, 0, text, font, 0, 0, false, false).lines;
}

int TDL_BoxLines(int maxw, const char *text, int font, char *out, size_t size)
{
    if (!text || !out)
        return -1;
    std::string laid;
    walk_box(0, 0, maxw, 0, text, font, 0, 0, false, false, &laid);
    // Text that does not fit with its terminator is refused and out stays untouched; nothing is
    // cut short.
    if (laid.size() >= size)
        return -1;
    std::memcpy(out, laid.c_str(), laid.size() + 1);
    return 0;
}

// Breaks lines between words and splits a word only when it is too long for a line of its own. The
// width test equals that of TDL_SymbolB, so drawing the result there with the same width adds no
// further breaks.
int TDL_WordWrap(int maxw, const char *text, int font, char *out, size_t size)
{
    if (!text || !out)
        return -1;
    std::string s;
    int linew = 0;
    bool word = false;       // the line holds a glyph other than a blank
    bool after_break = false; // the line began at a break between words
    size_t run = std::string::npos; // the line's last run of blanks after a word
    // Leaves after_break to the caller, since only an automatic break swallows the blanks that
    // follow it.
    auto new_line = [&] {
        s += '\n';
        linew = 0;
        word = false;
        run = std::string::npos;
    };
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; p++) {
        if (*p == '\n') {
            new_line();
            // Blanks after a line feed in the text are kept as indentation.
            after_break = false;
            continue;
        }
        const Glyph g = glyph(*p, font);
        const bool blank = *p == ' ';
        if (!g.bits) {
            s += static_cast<char>(*p); // drawn as nothing, like TDL_SymbolB
            continue;
        }
        // Further blanks at an automatic break are dropped, so the next line starts with a word.
        if (blank && after_break)
            continue;
        after_break = false;
        if (linew > 0 && linew + g.w >= maxw) {
            if (blank && word) {
                // The blank that no longer fits ends the line.
                while (!s.empty() && s.back() == ' ')
                    s.pop_back();
                new_line();
                after_break = true;
                continue;
            }
            // The overflow happened inside a word that has a blank before it on this line, so the
            // break can go back to that blank.
            if (run != std::string::npos) {
                size_t end = run;
                while (end < s.size() && s[end] == ' ')
                    end++;
                // Width of the unfinished word, which decides whether it can move down as a whole.
                int tail = 0;
                for (size_t i = end; i < s.size(); i++)
                    tail += glyph(static_cast<unsigned char>(s[i]), font).w;
                // The word moves to the next line when it fits there.
                if (tail == 0 || tail + g.w < maxw) {
                    // Cuts the line before the blanks and carries the unfinished word over. "ONE
                    // TWO" with 10-pixel glyphs and maxw 60 overflows at W: "ONE T" becomes "ONE",
                    // a line feed and "T", and W then follows.
                    const std::string rest = s.substr(end);
                    s.resize(run);
                    new_line();
                    s += rest;
                    linew = tail;
                    word = tail > 0;
                }
            }
            // Still too wide means that the word alone fills the line, so it is split at this
            // glyph.
            if (linew > 0 && linew + g.w >= maxw)
                new_line();
        }
        // Marks only the first blank of a run, so a later break removes all of them.
        if (blank && word && s.back() != ' ')
            run = s.size();
        s += static_cast<char>(*p);
        linew += g.w;
        word = word || !blank;
    }
    if (s.size() >= size)
        return -1;
    std::memcpy(out, s.c_str(), s.size() + 1);
    return 0;
}

int TDL_LineS(int x1, int y1, int x2, int y2, uint32_t colour) { return line_s(x1, y1, x2, y2, colour); }

int TDL_Line(int x1, int y1, int x2, int y2, uint32_t colour)
{
    int r = line_s(x1, y1, x2, y2, colour);
    // Only a line that was really drawn is sent to the display; its bounding box works for either
    // direction.
    if (r == 0)
        update(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
    return r;
}

int TDL_LineHS(int x, int y, int len, uint32_t colour)
{
    // The start point must be on the screen or nothing is drawn, even if later pixels would be
    // visible. Only the far end is clipped.
    if (!Screen || !on_screen(x, y))
        return 1;
    if (len <= 0 || !bpp_ok())
        return 0;
    len = std::min(len, ScreenX - x);
    Uint32 pix = map_colour(Screen, colour);
    Lock lock;
    for (int i = 0; i < len; i++)
        put_pixel(x + i, y, pix);
    return 0;
}

int TDL_LineH(int x, int y, int len, uint32_t colour)
{
    int r = TDL_LineHS(x, y, len, colour);
    // TDL_LineHS also returns 0 for an empty length, so the length is tested again here.
    if (r == 0 && len > 0)
        update(x, y, std::min(len, ScreenX - x), 1);
    return r;
}

int TDL_LineVS(int x, int y, int len, uint32_t colour)
{
    if (!Screen || !on_screen(x, y))
        return 1;
    if (!bpp_ok())
        return -1;
    if (len <= 0)
        return 0;
    len = std::min(len, ScreenY - y);
    Uint32 pix = map_colour(Screen, colour);
    Lock lock;
    for (int i = 0; i < len; i++)
        put_pixel(x, y + i, pix);
    return 0;
}

int TDL_LineV(int x, int y, int len, uint32_t colour)
{
    int r = TDL_LineVS(x, y, len, colour);
    if (r == 0 && len > 0)
        update(x, y, 1, std::min(len, ScreenY - y));
    return r;
}

int TDL_RectS(int x1, int y1, int x2, int y2, uint32_t colour)
{
    TDL_LineHS(x1, y1, x2 - x1 + 1, colour);
    TDL_LineHS(x1, y2, x2 - x1 + 1, colour);
    // The vertical sides leave out the corners, which the horizontal lines have already drawn.
    TDL_LineVS(x1, y1 + 1, y2 - y1 - 1, colour);
    TDL_LineVS(x2, y1 + 1, y2 - y1 - 1, colour);
    return 0;
}

int TDL_Rect(int x1, int y1, int x2, int y2, uint32_t colour)
{
    TDL_RectS(x1, y1, x2, y2, colour);
    TDL_UpdateRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    return 0;
}

// Unlike the lines, this clips on all sides. Reversed corners give -1 for x and -2 for y, while a
// rectangle wholly off the screen counts as success.
int TDL_FillRectS(int x1, int y1, int x2, int y2, uint32_t colour)
{
    if (x2 < x1)
        return -1;
    if (y2 < y1)
        return -2;
    if (!Screen)
        return 0;
    x1 = std::max(x1, 0); y1 = std::max(y1, 0);
    x2 = std::min(x2, ScreenX - 1); y2 = std::min(y2, ScreenY - 1);
    if (x2 < x1 || y2 < y1)
        return 0;
    SDL_Rect r = rect(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    SDL_FillRect(Screen, &r, map_colour(Screen, colour));
    return 0;
}

int TDL_FillRect(int x1, int y1, int x2, int y2, uint32_t colour)
{
    int r = TDL_FillRectS(x1, y1, x2, y2, colour);
    if (r == 0)
        TDL_UpdateRect(x1, y1, x2, y2);
    return r;
}

// SDL_FillRect cannot blend, so the colour is painted into AlphaBuf first and blitted with one
// alpha for the whole surface. Only the low 8 bits of alpha count: 0 is invisible, 255 opaque.
static int fill_rect_a(int x1, int y1, int x2, int y2, uint32_t colour, int alpha, bool upd)
{
    if (x2 < x1 || y2 < y1 || !Screen || !AlphaBuf)
        return -1;
    // AlphaBuf is as large as the screen, which therefore limits the size.
    int w = std::min(x2 - x1 + 1, AlphaBuf->w), h = std::min(y2 - y1 + 1, AlphaBuf->h);
    SDL_Rect src = rect(0, 0, w, h);
    SDL_FillRect(AlphaBuf, &src, map_colour(AlphaBuf, colour));
    SDL_SetAlpha(AlphaBuf, SDL_SRCALPHA, static_cast<Uint8>(alpha & 0xFF));
    SDL_Rect dst = rect(x1, y1, 0, 0);
    SDL_BlitSurface(AlphaBuf, &src, Screen, &dst);
    // The blit has stored the clipped area in dst, so exactly the changed part is updated.
    if (upd)
        update(dst.x, dst.y, dst.w, dst.h);
    return 0;
}

int TDL_FillRectA(int x1, int y1, int x2, int y2, uint32_t c, int a) { return fill_rect_a(x1, y1, x2, y2, c, a, true); }
int TDL_FillRectAS(int x1, int y1, int x2, int y2, uint32_t c, int a) { return fill_rect_a(x1, y1, x2, y2, c, a, false); }

int TDL_ParaS(int x1, int y1, int x2, int y2, int width, uint32_t colour)
{
    // One pixel short because the right-hand slanted side, at x1 + width - 1, supplies the last
    // one.
    TDL_LineHS(x1, y1, width - 1, colour);
    TDL_LineHS(x2, y2, width - 1, colour);
    TDL_LineS(x1, y1, x2, y2, colour);
    TDL_LineS(x1 + width - 1, y1, x2 + width - 1, y2, colour);
    return 0;
}

int TDL_Para(int x1, int y1, int x2, int y2, int width, uint32_t colour)
{
    TDL_ParaS(x1, y1, x2, y2, width, colour);
    TDL_UpdateRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + width - 1, std::max(y1, y2));
    return 0;
}

int TDL_ParaVS(int x1, int y1, int x2, int y2, int height, uint32_t colour)
{
    TDL_LineVS(x1, y1, height - 1, colour);
    TDL_LineVS(x2, y2, height - 1, colour);
    TDL_LineS(x1, y1, x2, y2, colour);
    TDL_LineS(x1, y1 + height - 1, x2, y2 + height - 1, colour);
    return 0;
}

int TDL_ParaV(int x1, int y1, int x2, int y2, int height, uint32_t colour)
{
    TDL_ParaVS(x1, y1, x2, y2, height, colour);
    TDL_UpdateRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2) + height - 1);
    return 0;
}

int TDL_FillParaS(int x1, int y1, int x2, int y2, int w, uint32_t c) { return fill_para_s(x1, y1, x2, y2, w, c); }
int TDL_FillPara(int x1, int y1, int x2, int y2, int width, uint32_t colour)
{
    int r = fill_para_s(x1, y1, x2, y2, width, colour);
    // The update uses the same minimum width of 1 as the fill.
    if (r == 0)
        TDL_UpdateRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + std::max(width, 1) - 1, std::max(y1, y2));
    return r;
}
int TDL_FillParaVS(int x1, int y1, int x2, int y2, int h, uint32_t c) { return fill_para_vs(x1, y1, x2, y2, h, c); }
int TDL_FillParaV(int x1, int y1, int x2, int y2, int height, uint32_t colour)
{
    int r = fill_para_vs(x1, y1, x2, y2, height, colour);
    if (r == 0)
        TDL_UpdateRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2) + std::max(height, 1) - 1);
    return r;
}

int TDL_PutS(int x, int y, SDL_Surface *pic)
{
    if (!pic)
        return 1;
    if (!Screen)
        return 0;
    SDL_Rect dst = rect(x, y, 0, 0);
    SDL_BlitSurface(pic, nullptr, Screen, &dst);
    return 0;
}

// Fits a picture into a smaller cell by leaving out its middle, so all four borders survive
// unscaled. A cell larger than the picture shows it whole at the top left, without stretching.
int TDL_PutFitS(int x1, int y1, int x2, int y2, SDL_Surface *pic)
{
    if (!pic)
        return 1;
    if (!Screen)
        return 0;
    // Each axis in two spans: the first `near` pixels of the picture and
    // its last `far` pixels, side by side.
    struct Span {
        int from, at, len;
    };
    auto spans = [](int at, int cell, int pic_len, Span out[2]) {
        // A picture 100 wide in a 61-pixel cell gives near 31 and far 30: source columns 0-30 and
        // 70-99 end up side by side.
        int len = std::min(std::max(cell, 0), pic_len), near = len - len / 2;
        out[0] = {0, at, near};
        out[1] = {pic_len - (len - near), at + near, len - near};
    };
    Span xs[2], ys[2];
    spans(x1, x2 - x1 + 1, pic->w, xs);
    spans(y1, y2 - y1 + 1, pic->h, ys);
    for (const Span &sx : xs)
        for (const Span &sy : ys) {
            if (sx.len <= 0 || sy.len <= 0)
                continue;
            SDL_Rect src = rect(sx.from, sy.from, sx.len, sy.len), dst = rect(sx.at, sy.at, 0, 0);
            SDL_BlitSurface(pic, &src, Screen, &dst);
        }
    return 0;
}

int TDL_Put(int x, int y, SDL_Surface *pic)
{
    if (!pic)
        return 1;
    if (!Screen)
        return 0;
    SDL_Rect dst = rect(x, y, 0, 0);
    SDL_BlitSurface(pic, nullptr, Screen, &dst);
    update(dst.x, dst.y, dst.w, dst.h);
    return 0;
}

// Draws a picture with one opacity for all of it. Going through AlphaBuf leaves the alpha setting
// of the caller's picture unchanged.
static int put_a(int x, int y, SDL_Surface *pic, int alpha, bool upd)
{
    if (!pic)
        return 1;
    if (!Screen || !AlphaBuf)
        return 0;
    SDL_Rect at = rect(0, 0, 0, 0);
    SDL_SetAlpha(AlphaBuf, 0, 255);
    SDL_BlitSurface(pic, nullptr, AlphaBuf, &at);
    SDL_Rect src = rect(0, 0, std::min(pic->w, AlphaBuf->w), std::min(pic->h, AlphaBuf->h));
    SDL_SetAlpha(AlphaBuf, SDL_SRCALPHA, static_cast<Uint8>(alpha & 0xFF));
    SDL_Rect dst = rect(x, y, 0, 0);
    SDL_BlitSurface(AlphaBuf, &src, Screen, &dst);
    if (upd)
        update(dst.x, dst.y, dst.w, dst.h);
    return 0;
}

int TDL_PutA(int x, int y, SDL_Surface *p, int a) { return put_a(x, y, p, a, true); }
int TDL_PutAS(int x, int y, SDL_Surface *p, int a) { return put_a(x, y, p, a, false); }
int TDL_PutSmall(int x, int y, SDL_Surface *p) { return put_small(x, y, p, true); }
int TDL_PutSmallS(int x, int y, SDL_Surface *p) { return put_small(x, y, p, false); }

// Returns a new half-size surface that the caller must free, or null for no picture, a 3-byte
// format or a failed allocation. It takes every second pixel as raw bytes, like put_small.
SDL_Surface *TDL_CreateSmallSurface(SDL_Surface *pic)
{
    if (!pic || pic->format->BytesPerPixel == 3)
        return nullptr;
    int w = pic->w / 2, h = pic->h / 2;
    // A picture one pixel wide or high halves to 0, so the surface is kept at 1 at least; no
    // pixels are copied then.
    SDL_Surface *t = SDL_CreateRGBSurface(SDL_SWSURFACE, std::max(w, 1), std::max(h, 1), 32,
                                          0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    if (!t)
        return nullptr;
    SDL_Surface *d = SDL_DisplayFormat(t);
    if (d) {
        SDL_FreeSurface(t);
        t = d;
    }
    int tb = t->format->BytesPerPixel, sb = pic->format->BytesPerPixel;
    if (SDL_MUSTLOCK(pic))
        SDL_LockSurface(pic);
    for (int r = 0; r < h; r++)
        for (int c = 0; c < w; c++)
            std::memcpy(static_cast<uint8_t *>(t->pixels) + r * t->pitch + c * tb,
                        static_cast<const uint8_t *>(pic->pixels) + 2 * r * pic->pitch + 2 * c * sb,
                        static_cast<size_t>(std::min(tb, sb)));
    if (SDL_MUSTLOCK(pic))
        SDL_UnlockSurface(pic);
    return t;
}

int TDL_UpdateScreen()
{
    // Four zeros tell SDL to update the whole screen.
    if (Screen)
        SDL_UpdateRect(Screen, 0, 0, 0, 0);
    return 0;
}

// Takes inclusive corners, unlike update(), which wants a size; hence the + 1.
int TDL_UpdateRect(int x1, int y1, int x2, int y2)
{
    x1 = std::max(x1, 0); y1 = std::max(y1, 0);
    x2 = std::min(x2, ScreenX - 1); y2 = std::min(y2, ScreenY - 1);
    update(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    return 0;
}

int TDL_PushScreen(int x, int y, int w, int h)
{
    if (!Screen || !ScreenBuf)
        return 0;
    SDL_Rect src = rect(x, y, w, h);
    SDL_Rect dst = rect(0, 0, 0, 0);
    SDL_BlitSurface(Screen, &src, ScreenBuf, &dst);
    // The blit clips the source rectangle; keep what was actually saved.
    PushedScreenXY.x = static_cast<int16_t>(std::clamp(x, 0, ScreenX));
    PushedScreenXY.y = static_cast<int16_t>(std::clamp(y, 0, ScreenY));
    // The blit puts the size really copied into dst: an area 100 wide that starts 50 pixels before
    // the right edge is recorded as 50.
    PushedScreenXY.w = dst.w;
    PushedScreenXY.h = dst.h;
    return 0;
}

// The saved area and its position stay in place, so the same area can be restored again.
int TDL_PopScreen()
{
    if (!Screen || !ScreenBuf)
        return 0;
    SDL_Rect src = rect(0, 0, PushedScreenXY.w, PushedScreenXY.h);
    SDL_Rect dst = rect(PushedScreenXY.x, PushedScreenXY.y, 0, 0);
    SDL_BlitSurface(ScreenBuf, &src, Screen, &dst);
    update(dst.x, dst.y, dst.w, dst.h);
    return 0;
}

int TDL_PopScreenXY(int x, int y)
{
    // The new position replaces the recorded one, so a later plain TDL_PopScreen uses it as well.
    PushedScreenXY.x = static_cast<int16_t>(x);
    PushedScreenXY.y = static_cast<int16_t>(y);
    return TDL_PopScreen();
}

// IMG_Load accepts other picture formats besides BMP. The result has the display's pixel format
// without per-pixel alpha, and the caller must free it; null means that loading or converting
// failed.
SDL_Surface *TDL_LoadBmp(const char *path)
{
    if (!path)
        return nullptr;
    SDL_Surface *s = IMG_Load(path);
    if (!s)
        return nullptr;
    SDL_Surface *d = SDL_DisplayFormat(s);
    // The loaded original is freed whether or not the conversion worked.
    SDL_FreeSurface(s);
    return d;
}

SDL_Surface *TDL_ScreenSaverBMP(const char *path) { return TDL_LoadBmp(path); }
