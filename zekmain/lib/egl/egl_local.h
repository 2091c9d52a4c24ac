// What the files of the graphics layer share among themselves: the screen
// and glyph scratch surfaces, the fonts held in memory, the cell geometry
// helpers, the display push that reports to the flush hook, and the blink
// table's cell clearing.
#pragma once

#include <SDL/SDL.h>
#include <cstdint>

#include "zekmain/lib/egl/egl.h"

// Largest glyph the scratch surface takes, in pixels each way.
constexpr int EGL_GLYPH_MAX = 64;
constexpr int EGL_FONT_CODES = 128;

extern SDL_Surface *EGL_ScreenSurface;
extern SDL_Surface *FontDrwBuf;
extern int32_t FontOfs[EGL_FONT_MAX][EGL_FONT_CODES];
extern uint8_t FontImg[EGL_FONT_IMG_SIZE];
// Bytes of FontImg actually read from the image file.
extern int32_t FontImgSize;
extern const char *const FOfsName;
extern const char *const FontName;

// A pixel rectangle, x and y inclusive start, w and h its size.
struct EglPixRect {
    int x, y, w, h;
};

// The surface's pixel value of a 0xRRGGBB colour.
Uint32 egl_map_color(uint32_t color);
// Fills a pixel rectangle, clipped to the surface.
void egl_fill_pix(int x, int y, int w, int h, uint32_t color);
// Pushes a pixel rectangle (clipped) to the display and reports it to the
// flush hook; `cells` and the cell rectangle go into the report.
void egl_push(int x, int y, int w, int h);
void egl_push_cells(int line, int column, int width, int height, int x, int y, int w, int h);
// Cell rectangle clipped to the grid and widened to the screen edges where
// it touches the grid's border. False when nothing of it lies on the grid;
// the clipped cells come back through l0..c1 when asked for.
bool egl_cell_rect(int line, int column, int width, int height, EglPixRect *out, int *l0 = nullptr,
                   int *c0 = nullptr, int *l1 = nullptr, int *c1 = nullptr);
// Pixel position of a cell's top-left corner (64-bit: the arguments come from
// callers unchecked).
int64_t egl_cell_x(int64_t column);
int64_t egl_cell_y(int64_t line);
// True while a display is open.
bool egl_ready();
// Removes the blink registration of one grid cell (outside the grid: none).
void egl_blink_clear_cell(int line, int column);
// Removes the registrations of the cells a text lands on from (line, column).
void egl_blink_clear_text(int line, int column, const char *text);
// Registers the characters of a text as blinking (text-in-box calls).
void egl_blink_register(int line, int column, int x, int y, const char *text, int font, uint32_t color_t,
                        uint32_t color_b, int func_flag);
// Draws one glyph at (x, y) with the given row count; returns the glyph's
// width (0 when the font holds no usable glyph for the code), or -1 when the
// font number is not one of the ten. Glyphs that do not fit whole are not
// drawn but still report their width.
int egl_glyph(int x, int y, int code, int font, int height, uint32_t color);
// Glyph height of a font, 0 for an unused font or a number out of range.
int egl_font_height(int font);
// Font number of a text call's font argument (blink bit and higher bits
// removed).
int egl_font_number(int font);
// Checks font tables against the image of `img_size` bytes; 0 when sound,
// else -1 with the font and code at fault in *bad_font, *bad_code.
int egl_check_fonts(const int32_t (*ofs)[EGL_FONT_CODES], int32_t img_size, int *bad_font, int *bad_code);
