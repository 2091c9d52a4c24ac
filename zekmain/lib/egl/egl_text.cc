// Graphics layer: the bitmap fonts (reading and checking the two font
// files) and every text call, from one glyph up to text in a box.
#include <SDL/SDL.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "zekmain/lib/egl/egl.h"
#include "zekmain/lib/egl/egl_local.h"

// Loads glyph images and their offset tables, then draws text from them onto the screen surface.
// EGL_LoadFont checks both files in static buffers and replaces FontOfs and FontImg at the end;
// until it succeeds the tables are zero, font heights are 0 and no glyph is drawn. The grid calls
// go through grid_text or box_text, which turn cells into pixels and keep the blink table in step,
// then through draw_text, which moves the pen and calls egl_glyph for the characters. A glyph is
// built in the scratch surface FontDrwBuf and blitted from there.
int32_t FontOfs[EGL_FONT_MAX][EGL_FONT_CODES];
uint8_t FontImg[EGL_FONT_IMG_SIZE];
int32_t FontImgSize = 0;
const char *const FOfsName = "zekfont_ofs.dat";
const char *const FontName = "zekfont.dat";

namespace {

// Fonts 0 to 3 are the ones the screens draw with and must be sound. A table
// of fonts 4 to 9 that is all zero marks a font the files do not supply: it
// is accepted, has height 0 and draws nothing.
constexpr int kFontsInUse = 4;

// Coordinates further out than this never reach the surface; text placed
// there is not drawn at all (keeps the pixel arithmetic far from overflow).
constexpr int64_t kFar = 1 << 20;

bool far_out(int64_t v) { return v < -kFar || v > kFar; }

bool all_zero(const int32_t *t)
{
    return std::all_of(t, t + EGL_FONT_CODES, [](int32_t v) { return v == 0; });
}

// Copies at most `n` bytes of a file into `buf`; returns the byte count, or
// -1 when the file cannot be opened. *more tells whether bytes were left.
long read_file(const std::string &path, uint8_t *buf, size_t n, bool *more)
{
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return -1;
    // Trying for one byte beyond the n wanted tells a file of exactly n bytes from a longer one.
    size_t got = std::fread(buf, 1, n, f);
    *more = std::fgetc(f) != EOF;
    std::fclose(f);
    return static_cast<long>(got);
}

// Walks a text as the fixed-pitch and proportional calls draw it.
int draw_text(int x, int y, const char *text, int font, uint32_t color, bool prop)
{
    if (!text)
        return -1;
    int f = egl_font_number(font);
    int h = egl_font_height(f);
    int cur = f;
    int lines = 1;
    int64_t cx = x, cy = y;
    for (const char *p = text; *p; p++) {
        auto c = static_cast<uint8_t>(*p);
        if (c == '\n') {
            cx = x;
            cy += prop ? h : EGL_CM_Height;
            lines++;
            continue;
        }
        if (c >= 0x80) {
            if (c <= 0x83)
                cur = c - 0x80;
            continue;
        }
        int w = 0;
        if (!far_out(cx) && !far_out(cy))
            w = egl_glyph(int(cx), int(cy), c, cur, h, color);
        // Fixed pitch advances a whole cell even when the font has no glyph. Proportional text
        // advances by the glyph width, and max drops the -1 that font numbers 10 to 15 give.
        cx += prop ? std::max(w, 0) : EGL_CM_Width;
    }
    return lines;
}

int grid_text(int line, int column, const char *text, int font, uint32_t color, bool prop, bool update)
{
    if (!text)
        return 0;
    // The cells are freed before drawing, or the next blink step would paint an old character over
    // the new text.
    egl_blink_clear_text(line, column, text);
    int64_t x = egl_cell_x(column), y = egl_cell_y(line);
    if (far_out(x) || far_out(y))
        return 0;
    font &= ~EGL_FONT_BLINK;
    int lines = prop ? EGL_Draw_TextP(int(x), int(y), text, font, color)
                     : EGL_Draw_Text(int(x), int(y), text, font, color);
    if (update)
        egl_push(int(x), int(y), EGL_TextLen(text) * EGL_CM_Width, lines * EGL_CM_Height);
    return 0;
}

int box_text(int line, int column, const char *text, int font, uint32_t color_t, int width, uint32_t color_b,
             int align, int inset, bool update)
{
    if (!text || line < 0 || line >= EGL_Screen_Line || width <= 0)
        return 0;
    // The box is cut to the grid: column -2 with width 5 gives c0 = 0, c1 = 2 and a width of 3 if
    // the grid is wide enough. The alignment below works on this cut width.
    int64_t c0 = std::max<int64_t>(column, 0);
    int64_t c1 = std::min<int64_t>(int64_t(column) + width - 1, EGL_Screen_Column - 1);
    if (c0 > c1)
        return 0;
    column = int(c0);
    width = int(c1 - c0 + 1);

    // The box; on the top and bottom lines it reaches the screen edge.
    int64_t y0 = line == 0 ? 0 : egl_cell_y(line);
    int64_t y1 = line == EGL_Screen_Line - 1 ? EGL_Screen_Y : egl_cell_y(line + 1);
    int64_t x0, x1;
    // An inset box leaves one pixel free at its left and right and is not widened to the screen
    // edge. x1 and y1 are exclusive.
    if (inset) {
        x0 = egl_cell_x(c0) + 1;
        x1 = egl_cell_x(c1 + 1) - 1;
    } else {
        x0 = c0 == 0 ? 0 : egl_cell_x(c0);
        x1 = c1 == EGL_Screen_Column - 1 ? EGL_Screen_X : egl_cell_x(c1 + 1);
    }
    egl_fill_pix(int(x0), int(y0), int(x1 - x0), int(y1 - y0), color_b);

    // A text longer than the box: its first `width` bytes, from the left.
    int len = EGL_TextLen(text);
    std::array<char, EGL_BLINK_COLS + 1> cut{};
    const char *draw = text;
    if (len > width) {
        // More than width printable characters means the text has more than width bytes, so the
        // copy stays inside it.
        std::memcpy(cut.data(), text, static_cast<size_t>(width));
        cut[static_cast<size_t>(width)] = 0;
        draw = cut.data();
        align = EGL_ALIGN_LEFT;
    }
    int64_t tx = egl_cell_x(c0);
    if (align == EGL_ALIGN_RIGHT) {
        tx = egl_cell_x(c0 + width - len);
    } else if (align == EGL_ALIGN_CENTER) {
        // An odd remainder adds half a cell: 5 characters in 10 cells start 2 cells in plus
        // EGL_CM_Width / 2 pixels.
        tx = egl_cell_x(c0 + (width - len) / 2);
        if ((width - len) % 2)
            tx += EGL_CM_Width / 2;
    }
    int64_t ty = egl_cell_y(line);

    // Clearing must come before registering, which fills the same cells. The whole box is cleared,
    // since its fill also wiped characters beside the new text.
    for (int c = column; c < column + width; c++)
        egl_blink_clear_cell(line, c);
    if (font & EGL_FONT_BLINK) {
        font &= ~EGL_FONT_BLINK;
        // The division drops the half cell of a centred text, so the registration gets a whole
        // column while tx keeps the exact pixel for the redraw.
        int start = EGL_CM_Width > 0 ? int((tx - EGL_CM_Offset_X) / EGL_CM_Width) : column;
        egl_blink_register(line, start, int(tx), int(ty), draw, font, color_t, color_b, update ? 0 : 1);
    }
    EGL_Draw_Text(int(tx), int(ty), draw, font, color_t);
    if (update)
        egl_push(int(x0), int(y0), int(x1 - x0), int(y1 - y0));
    return 0;
}

} // namespace

int egl_font_number(int font) { return font & 0x0F; }

int egl_font_height(int font)
{
    if (font < 0 || font >= EGL_FONT_MAX)
        return 0;
    // Entry 0 of a font's table is its glyph height; the glyph offsets start at entry 1.
    int h = FontOfs[font][0];
    return (h > 0 && h <= EGL_GLYPH_MAX) ? h : 0;
}

int egl_check_fonts(const int32_t (*ofs)[EGL_FONT_CODES], int32_t img_size, int *bad_font, int *bad_code)
{
    for (int f = 0; f < EGL_FONT_MAX; f++) {
        const int32_t *t = ofs[f];
        *bad_font = f;
        *bad_code = 0;
        if (f >= kFontsInUse && all_zero(t))
            continue;
        int32_t h = t[0];
        if (h <= 0 || h > EGL_GLYPH_MAX)
            return -1;
        for (int k = 1; k < EGL_FONT_CODES; k++) {
            *bad_code = k;
            int64_t o = t[k];
            if (o < 0 || o > img_size)
                return -1;
            if (k == 1)
                continue;
            // Glyph k-1 lies between this offset and the one before it.
            int64_t bytes = o - t[k - 1];
            // An image byte is one pixel: with height 16 and offsets 320 and 448 the glyph has 128
            // bytes and is 8 pixels wide. Equal offsets mean an empty glyph and pass.
            if (bytes < 0 || bytes % h != 0 || bytes / h > EGL_GLYPH_MAX)
                return -1;
        }
    }
    *bad_font = -1;
    *bad_code = -1;
    return 0;
}

int EGL_LoadFont(const char *font_path)
{
    std::string dir = (font_path && *font_path) ? font_path : "./";
    if (dir.back() != '/')
        dir += '/';
    // Static buffers keep the 120000-byte image off the stack, but two loads must not run at once.
    static std::array<uint8_t, EGL_FONT_IMG_SIZE> img;
    static std::array<uint8_t, EGL_FONT_OFS_SIZE> raw;
    bool more = false;
    std::string name = dir + FontName;
    long n = read_file(name, img.data(), img.size(), &more);
    if (n < 0) {
        std::fprintf(stderr, "%s: cannot open %s.\n", "EGL_LoadFont", name.c_str());
        return -3;
    }
    if (more) {
        std::fprintf(stderr, "%s: %s is larger than %d bytes.\n", "EGL_LoadFont", name.c_str(), EGL_FONT_IMG_SIZE);
        return -3;
    }
    name = dir + FOfsName;
    long m = read_file(name, raw.data(), raw.size(), &more);
    if (m < 0) {
        std::fprintf(stderr, "%s: cannot open %s.\n", "EGL_LoadFont", name.c_str());
        return -3;
    }
    if (m != EGL_FONT_OFS_SIZE || more) {
        std::fprintf(stderr, "%s: %s is not %d bytes.\n", "EGL_LoadFont", name.c_str(), EGL_FONT_OFS_SIZE);
        return -3;
    }
    static int32_t ofs[EGL_FONT_MAX][EGL_FONT_CODES];
    for (int i = 0; i < EGL_FONT_MAX * EGL_FONT_CODES; i++) {
        // The file holds 10 fonts of 128 four-byte values, 5120 bytes, low byte first whatever the
        // host's order. Value 130 is font 1, entry 2.
        const uint8_t *b = raw.data() + 4 * i;
        ofs[i / EGL_FONT_CODES][i % EGL_FONT_CODES] =
            static_cast<int32_t>(uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24));
    }
    int bad_font, bad_code;
    if (egl_check_fonts(ofs, int32_t(n), &bad_font, &bad_code) != 0) {
        if (bad_code == 0)
            std::fprintf(stderr, "%s: font %d: height %d out of range.\n", "EGL_LoadFont", bad_font,
                         int(ofs[bad_font][0]));
        else
            std::fprintf(stderr, "%s: font %d: offset of code %d out of range (image %ld bytes).\n",
                         "EGL_LoadFont", bad_font, bad_code, n);
        return -3;
    }
    // No check can fail from here on, so table and image change as a pair. The memset removes what
    // a longer earlier image would leave behind the new one.
    std::memcpy(FontOfs, ofs, sizeof FontOfs);
    std::memset(FontImg, 0, sizeof FontImg);
    std::memcpy(FontImg, img.data(), static_cast<size_t>(n));
    FontImgSize = int32_t(n);
    return 0;
}

int egl_glyph(int x, int y, int code, int font, int height, uint32_t color)
{
    if (font < 0 || font >= EGL_FONT_MAX)
        return -1;
    // Code 126 is the last one, since a glyph ends where the next code's offset begins and the
    // table stops at 127.
    if (code < 1 || code > 126 || height <= 0 || height > EGL_GLYPH_MAX)
        return 0;
    int64_t a = FontOfs[font][code], b = FontOfs[font][code + 1];
    if (a < 0 || b < a)
        return 0;
    int64_t w = (b - a) / height;
    // The width limit keeps the glyph inside the scratch surface, and the size test keeps the read
    // inside the loaded image.
    if (w <= 0 || w > EGL_GLYPH_MAX || a + w * height > FontImgSize)
        return 0;
    int gw = int(w);
    if (!egl_ready() || !FontDrwBuf || x < 0 || y < 0 || int64_t(x) + gw > EGL_Screen_X ||
        int64_t(y) + height > EGL_Screen_Y)
        return gw;
    if (SDL_MUSTLOCK(FontDrwBuf))
        SDL_LockSurface(FontDrwBuf);
    auto *px = static_cast<uint8_t *>(FontDrwBuf->pixels);
    uint32_t rgb = color & 0xFFFFFF;
    // An image byte becomes the top byte of a 32-bit pixel above the 24 bits of the text colour:
    // 0x80 with colour 0xFFCC00 gives 0x80FFCC00.
    const uint8_t *bits = FontImg + a;
    for (int r = 0; r < height; r++) {
        auto *row = reinterpret_cast<uint32_t *>(px + r * FontDrwBuf->pitch);
        for (int c = 0; c < gw; c++)
            row[c] = rgb | (uint32_t(bits[r * gw + c]) << 24);
    }
    if (SDL_MUSTLOCK(FontDrwBuf))
        SDL_UnlockSurface(FontDrwBuf);
    SDL_Rect src{0, 0, static_cast<Uint16>(gw), static_cast<Uint16>(height)};
    SDL_Rect dst{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(FontDrwBuf, &src, EGL_ScreenSurface, &dst);
    return gw;
}

int _egl_Draw_Char(int x, int y, int chr, int font, uint32_t color)
{
    if (chr < 32 || chr > 126)
        return -1;
    int f = egl_font_number(font);
    egl_glyph(x, y, chr, f, egl_font_height(f), color);
    return 0;
}

int EGL_Draw_Text(int x, int y, const char *text, int font, uint32_t color)
{
    return draw_text(x, y, text, font, color, false);
}

int EGL_Draw_TextP(int x, int y, const char *text, int font, uint32_t color)
{
    return draw_text(x, y, text, font, color, true);
}

// Newlines, control codes and font switch bytes do not count, so box_text can align a text by its
// printable characters.
int EGL_TextLen(const char *text)
{
    int n = 0;
    if (text)
        for (const char *p = text; *p; p++)
            if (static_cast<uint8_t>(*p) >= 32 && static_cast<uint8_t>(*p) <= 126)
                n++;
    return n;
}

int EGL_TextS(int line, int column, const char *text, int font, uint32_t color)
{
    return grid_text(line, column, text, font, color, false, false);
}

int EGL_Text(int line, int column, const char *text, int font, uint32_t color)
{
    return grid_text(line, column, text, font, color, false, true);
}

int EGL_TextPS(int line, int column, const char *text, int font, uint32_t color)
{
    return grid_text(line, column, text, font, color, true, false);
}

int EGL_TextP(int line, int column, const char *text, int font, uint32_t color)
{
    return grid_text(line, column, text, font, color, true, true);
}

int EGL_TextFillRectS(int line, int column, const char *text, int font, uint32_t color_t, int width,
                      uint32_t color_b, int align, int inset)
{
    return box_text(line, column, text, font, color_t, width, color_b, align, inset, false);
}

// Besides pushing the box, this registers blinking characters with funcFlag 0, where the S call
// gives 1.
int EGL_TextFillRect(int line, int column, const char *text, int font, uint32_t color_t, int width,
                     uint32_t color_b, int align, int inset)
{
    return box_text(line, column, text, font, color_t, width, color_b, align, inset, true);
}
