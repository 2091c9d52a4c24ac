// Test support for the pop-up and timeline-graph tests: the editor screen
// opened on SDL's dummy video driver with a font of our own (every glyph a
// distinct bit pattern, the blank empty), pixel grabs of the surface, and
// checks that compare what the code drew with a reference drawing of the
// expected text or shape at the same place.
#pragma once

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/zekmain/support/egl_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/lib/egl/egl.h"

namespace popup_kit {

// Glyphs 8 x 12: row 0 holds the character code, row 1 the font number + 1,
// the other rows a mix of both; code 32 (blank) is empty.
inline std::string write_font_dir()
{
    static std::string dir;
    if (!dir.empty())
        return dir;
    std::string tmpl = (std::filesystem::temp_directory_path() / "popup_font.XXXXXX").string();
    const char *made = mkdtemp(tmpl.data());
    if (!made)
        return "";
    testsupport::watch_root(made);
    dir = std::string(made) + "/";
    constexpr int W = 8, H = 12, N = 95;
    std::vector<int32_t> ofs(EGL_FONT_MAX * 128, 0);
    std::vector<uint8_t> img(static_cast<size_t>(EGL_FONT_MAX) * N * W * H, 0);
    for (int f = 0; f < EGL_FONT_MAX; ++f) {
        const int32_t base = f * N * W * H;
        ofs[f * 128] = H;
        for (int k = 1; k < 128; ++k)
            ofs[f * 128 + k] = k <= 32 ? base : base + (k - 32) * W * H;
        for (int k = 33; k < 127; ++k) {
            uint8_t *g = &img[static_cast<size_t>(base + (k - 32) * W * H)];
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    int bits = y == 0 ? k : (y == 1 ? f + 1 : (k * (y + 3) + f * 5 + y) & 0xFF);
                    g[y * W + x] = (bits >> x) & 1 ? 255 : 0;
                }
        }
    }
    FILE *o = std::fopen((dir + "zekfont_ofs.dat").c_str(), "wb");
    FILE *i = std::fopen((dir + "zekfont.dat").c_str(), "wb");
    if (!o || !i)
        return "";
    std::fwrite(ofs.data(), sizeof(int32_t), ofs.size(), o);
    std::fwrite(img.data(), 1, img.size(), i);
    std::fclose(o);
    std::fclose(i);
    return dir;
}

// The editor screen on the dummy driver; true when it is open.
inline bool open_screen()
{
    if (SDL_GetVideoSurface())
        return true;
    // 32-bit depth, so that colours read back exactly.
    return egl_kit::open_dummy(write_font_dir()) == 0 && SDL_GetVideoSurface() != nullptr;
}

struct Pixels {
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<uint32_t> px;
    bool operator==(const Pixels &o) const { return x == o.x && y == o.y && w == o.w && h == o.h && px == o.px; }
};

inline uint32_t read_px(SDL_Surface *s, int x, int y)
{
    const uint8_t *p = static_cast<const uint8_t *>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    switch (s->format->BytesPerPixel) {
    case 1: return *p;
    case 2: return *reinterpret_cast<const uint16_t *>(p);
    case 3: return p[0] | p[1] << 8 | p[2] << 16;
    default: return *reinterpret_cast<const uint32_t *>(p);
    }
}

inline void write_px(SDL_Surface *s, int x, int y, uint32_t v)
{
    uint8_t *p = static_cast<uint8_t *>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    switch (s->format->BytesPerPixel) {
    case 1: *p = static_cast<uint8_t>(v); break;
    case 2: *reinterpret_cast<uint16_t *>(p) = static_cast<uint16_t>(v); break;
    case 3: p[0] = v & 0xFF; p[1] = (v >> 8) & 0xFF; p[2] = (v >> 16) & 0xFF; break;
    default: *reinterpret_cast<uint32_t *>(p) = v; break;
    }
}

// Pixels of a rectangle, clipped to the surface.
inline Pixels grab(int x, int y, int w, int h)
{
    Pixels r;
    SDL_Surface *s = SDL_GetVideoSurface();
    if (!s)
        return r;
    if (x < 0) { w += x; x = 0; }
    if (y < 0) { h += y; y = 0; }
    if (x + w > s->w) w = s->w - x;
    if (y + h > s->h) h = s->h - y;
    if (w <= 0 || h <= 0)
        return r;
    r.x = x; r.y = y; r.w = w; r.h = h;
    r.px.resize(static_cast<size_t>(w) * h);
    SDL_LockSurface(s);
    if (s->format->BytesPerPixel == 4) {
        for (int j = 0; j < h; ++j)
            std::memcpy(&r.px[static_cast<size_t>(j) * w],
                        static_cast<const uint8_t *>(s->pixels) + (y + j) * s->pitch + x * 4,
                        static_cast<size_t>(w) * 4);
    } else {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                r.px[static_cast<size_t>(j) * w + i] = read_px(s, x + i, y + j);
    }
    SDL_UnlockSurface(s);
    return r;
}

inline void put(const Pixels &p)
{
    SDL_Surface *s = SDL_GetVideoSurface();
    if (!s)
        return;
    SDL_LockSurface(s);
    for (int j = 0; j < p.h; ++j)
        for (int i = 0; i < p.w; ++i)
            write_px(s, p.x + i, p.y + j, p.px[static_cast<size_t>(j * p.w + i)]);
    SDL_UnlockSurface(s);
}

inline int cell_x(int col) { return EGL_CM_Offset_X + col * EGL_CM_Width; }
inline int cell_y(int line) { return EGL_CM_Offset_Y + line * EGL_CM_Height; }

// Pixels of a cell rectangle (the cells only, no screen margins).
inline Pixels grab_cells(int line, int col, int width, int height)
{
    return grab(cell_x(col), cell_y(line), width * EGL_CM_Width, height * EGL_CM_Height);
}

// The whole surface.
inline Pixels grab_all()
{
    SDL_Surface *s = SDL_GetVideoSurface();
    return s ? grab(0, 0, s->w, s->h) : Pixels{};
}

// The surface's pixel value of a colour.
inline uint32_t map(uint32_t rgb)
{
    SDL_Surface *s = SDL_GetVideoSurface();
    return SDL_MapRGB(s->format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

inline uint32_t pixel(int x, int y)
{
    Pixels p = grab(x, y, 1, 1);
    return p.px.empty() ? 0xFFFFFFFFu : p.px[0];
}

// What `text` drawn at (line, col) in `font` and `fg` over cells of `bg`,
// `width` cells wide (the text's length when 0), looks like.
inline Pixels reference_text(int line, int col, const std::string &text, int font, uint32_t fg, uint32_t bg,
                             int width = 0)
{
    if (width == 0)
        width = EGL_TextLen(text.c_str());
    Pixels saved = grab_cells(line, col, width, 1);
    SDL_Surface *s = SDL_GetVideoSurface();
    SDL_Rect r = {static_cast<Sint16>(cell_x(col)), static_cast<Sint16>(cell_y(line)),
                  static_cast<Uint16>(width * EGL_CM_Width), static_cast<Uint16>(EGL_CM_Height)};
    SDL_FillRect(s, &r, map(bg));
    EGL_TextS(line, col, text.c_str(), font, fg);
    Pixels ref = grab_cells(line, col, width, 1);
    put(saved);
    return ref;
}

// The cells at (line, col) show exactly `text` (and, when width is given,
// blanks after it up to width cells).
inline ::testing::AssertionResult text_at(int line, int col, const std::string &text, int font, uint32_t fg,
                                          uint32_t bg, int width = 0)
{
    if (width == 0)
        width = EGL_TextLen(text.c_str());
    Pixels got = grab_cells(line, col, width, 1);
    Pixels want = reference_text(line, col, text, font, fg, bg, width);
    if (got == want)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "cells at line " << line << " column " << col << " do not show \""
                                         << text << "\" (font " << font << ", colour 0x" << std::hex << fg << ")";
}

// The cells hold nothing but the background colour.
inline ::testing::AssertionResult blank_at(int line, int col, int width, uint32_t bg)
{
    Pixels got = grab_cells(line, col, width, 1);
    const uint32_t v = map(bg);
    for (uint32_t p : got.px)
        if (p != v)
            return ::testing::AssertionFailure() << "cells at line " << line << " column " << col << " width "
                                                 << width << " are not blank";
    return ::testing::AssertionSuccess();
}

// Pixels of the whole surface outside a cell rectangle are those of `before`.
// A rectangle touching the border of the grid owns the screen margin next to
// it (the graphics layer widens such fills to the screen edge).
inline ::testing::AssertionResult unchanged_outside(const Pixels &before, int line, int col, int width,
                                                    int height)
{
    Pixels now = grab_all();
    if (now.w != before.w || now.h != before.h)
        return ::testing::AssertionFailure() << "surface size changed";
    int x0 = cell_x(col), y0 = cell_y(line);
    int x1 = x0 + width * EGL_CM_Width, y1 = y0 + height * EGL_CM_Height;
    if (col == 0)
        x0 = 0;
    if (line == 0)
        y0 = 0;
    if (col + width >= EGL_Screen_Column)
        x1 = now.w;
    if (line + height >= EGL_Screen_Line)
        y1 = now.h;
    for (int y = 0; y < now.h; ++y) {
        const uint32_t *a = &now.px[static_cast<size_t>(y) * now.w];
        const uint32_t *b = &before.px[static_cast<size_t>(y) * now.w];
        const bool inside_rows = y >= y0 && y < y1;
        auto differs = [&](int from, int to) {
            for (int x = from; x < to; ++x)
                if (a[x] != b[x])
                    return x;
            return -1;
        };
        int x = -1;
        if (!inside_rows) {
            if (std::memcmp(a, b, static_cast<size_t>(now.w) * 4) != 0)
                x = differs(0, now.w);
        } else {
            x = differs(0, std::min(x0, now.w));
            if (x < 0)
                x = differs(std::max(x1, 0), now.w);
        }
        if (x >= 0)
            return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") outside changed";
    }
    return ::testing::AssertionSuccess();
}

// Colours of the tests, by palette entry.
constexpr uint32_t kPopBg = 0x203040, kPopFg = 0xE0E0E0, kPopGrey = 0x909090;
constexpr uint32_t kEdtBg = 0x000060, kEdtFg = 0xFFFF00, kRed = 0xFF2020, kErr = 0xFF00FF;
constexpr uint32_t kFrom = 0x00FF00, kTo = 0x00FFFF;

// The pop-up and edit-area colours of a settings record set to the colours
// above, with the A/B sources coloured.
inline void set_test_colours(_ZEK_INIT_DATA *rec)
{
    const uint32_t pal[] = {0x000000, kPopBg, kPopFg, kPopGrey, kEdtBg, kEdtFg, kRed, kErr, kFrom, kTo};
    for (int i = 0; i < 10; ++i)
        zek_init_set_plt_rgb(rec, i, pal[i]);
    zek_init_set_popup_bkgd_col(rec, 1);
    zek_init_set_popup_char_col(rec, 2);
    zek_init_set_popup_gray_out_char_col(rec, 3);
    zek_init_set_edit_bkgd_col(rec, 4);
    zek_init_set_edit_char_col(rec, 5);
    zek_init_set_edit_edm_char_col(rec, 6);
    zek_init_set_edit_err_gph_char_col(rec, 7);
    zek_init_set_edit_asrc_gph_char_col(rec, 8);
    zek_init_set_edit_bsrc_gph_char_col(rec, 9);
    zek_init_set_src_col(rec, 1);
}

// The test colours and the default DM layout: edit area at the top, then
// the source, dialog, scroll and function areas.
inline void set_test_layout(_ZEK_INIT_DATA *rec)
{
    set_test_colours(rec);
    zek_init_set_edit_area_pos(rec, 0);
    zek_init_set_src_area_pos(rec, 1);
    zek_init_set_dlg_area_pos(rec, 2);
    zek_init_set_scrl_area_pos(rec, 3);
    zek_init_set_func_area_pos(rec, 4);
}

// Fills the whole surface with one colour.
inline void clear_screen(uint32_t rgb)
{
    SDL_Surface *s = SDL_GetVideoSurface();
    SDL_FillRect(s, nullptr, map(rgb));
}

} // namespace popup_kit
