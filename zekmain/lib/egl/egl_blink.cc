// Graphics layer: the table of blinking characters, their registration by
// the text-in-box calls, their clearing by every call that draws over a cell,
// and the blink step of the 250 ms tick.
#include <cstring>

#include "zekmain/lib/egl/egl.h"
#include "zekmain/lib/egl/egl_local.h"

// Characters blink from a fixed table of 512 entries, while a matrix with one index per grid cell
// tells which entry the cell owns, -1 for none. Registering a text fills both and clearing a cell
// frees both, so table, matrix and count must change together. The blink step walks the table
// alone and redraws from the stored pixel position, font and colours.
EGL_BLINK_CHAR_Info EGL_Blink_CharInfo[EGL_BLINK_MAX];
int16_t EGL_Blink_Matrix[EGL_BLINK_ROWS][EGL_BLINK_COLS] = {};
uint16_t EGL_Blink_ValidChar_Size = 0;
int blink_status = 1;

namespace {

// The matrix also starts with every cell free, before the first
// EGL_InitBlink.
struct MatrixStart {
    // Zero is a valid table index, so a zero-filled matrix would claim entry 0 for each cell until
    // this sets them to -1.
    MatrixStart() { EGL_InitBlink(); }
} matrix_start;

bool on_grid(int64_t line, int64_t column)
{
    return line >= 0 && line < EGL_Screen_Line && line < EGL_BLINK_ROWS && column >= 0 &&
           column < EGL_Screen_Column && column < EGL_BLINK_COLS;
}

int first_free()
{
    for (int i = 0; i < EGL_BLINK_MAX; i++)
        if (!EGL_Blink_CharInfo[i].blink)
            return i;
    return -1;
}

} // namespace

int EGL_InitBlink()
{
    std::memset(EGL_Blink_CharInfo, 0, sizeof EGL_Blink_CharInfo);
    for (auto &row : EGL_Blink_Matrix)
        for (int16_t &cell : row)
            cell = -1;
    EGL_Blink_ValidChar_Size = 0;
    return 0;
}

void egl_blink_clear_cell(int line, int column)
{
    if (!on_grid(line, column))
        return;
    int16_t &cell = EGL_Blink_Matrix[line][column];
    if (cell < 0 || cell >= EGL_BLINK_MAX) {
        cell = -1;
        return;
    }
    // Zeroing the entry also clears its blink field, which is what first_free looks for.
    EGL_Blink_CharInfo[cell] = EGL_BLINK_CHAR_Info{};
    cell = -1;
    if (EGL_Blink_ValidChar_Size > 0)
        EGL_Blink_ValidChar_Size--;
}

void egl_blink_clear_text(int line, int column, const char *text)
{
    if (!text)
        return;
    int64_t l = line, c = column;
    for (const char *p = text; *p; p++) {
        auto ch = static_cast<uint8_t>(*p);
        if (ch == '\n') {
            l++;
            c = column;
            continue;
        }
        if (ch >= 0x80 && ch <= 0x83)
            continue;
        if (on_grid(l, c))
            egl_blink_clear_cell(int(l), int(c));
        c++;
    }
}

void egl_blink_register(int line, int column, int x, int y, const char *text, int font, uint32_t color_t,
                        uint32_t color_b, int func_flag)
{
    if (!text || !on_grid(line, column))
        return;
    // A font switch inside the text also applies to the characters' redraw.
    int cur = egl_font_number(font);
    int col = column;
    for (const char *p = text; *p; p++) {
        if (!on_grid(line, col))
            break;
        auto ch = static_cast<uint8_t>(*p);
        if (ch == '\n')
            continue;
        if (ch >= 0x80 && ch <= 0x83) {
            cur = ch - 0x80;
            continue;
        }
        int16_t &cell = EGL_Blink_Matrix[line][col];
        int idx = cell;
        // A cell that already owns an entry has it overwritten, so the count grows only for a new
        // one. With the table full the character is not registered, but the column still advances.
        if (idx < 0 || idx >= EGL_BLINK_MAX) {
            idx = first_free();
            if (idx >= 0)
                EGL_Blink_ValidChar_Size++;
        }
        if (idx >= 0) {
            EGL_BLINK_CHAR_Info &e = EGL_Blink_CharInfo[idx];
            e.x = x + (col - column) * EGL_CM_Width;
            e.y = y;
            e.chr = ch;
            e.font = cur;
            e.color_t = color_t;
            e.color_b = color_b;
            e.blink = 1;
            e.funcFlag = func_flag;
            cell = int16_t(idx);
        }
        col++;
    }
}

uint32_t _egl_GetBlinkColor(uint32_t color)
{
    uint32_t r = (color >> 16) & 0xFF, g = (color >> 8) & 0xFF, b = color & 0xFF;
    // Bright colours are halved, 0xFFFFFF to 0x7F7F7F, and black turns grey.
    if (r + 2 * g + b > 204) {
        r >>= 1;
        g >>= 1;
        b >>= 1;
    } else if (r == 0 && g == 0 && b == 0) {
        r = g = b = 0xCC;
    } else {
        // Dark colours are scaled up by their largest part: for 0x000040 m is 64, f is 238 + 100 =
        // 338 and blue becomes 216. The sum test above holds m to 204, so the result fits a byte.
        uint32_t m = r > g ? r : g;
        m = m > b ? m : b;
        uint32_t f = (20400 - 80 * m) / m + 100;
        r = r * f / 100;
        g = g * f / 100;
        b = b * f / 100;
    }
    return ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
}

int EGL_ExcuteBlink()
{
    // The status starts at 1, so the first step shows the altered colour and the next one the
    // registered colour.
    blink_status = blink_status ? 0 : 1;
    for (const EGL_BLINK_CHAR_Info &e : EGL_Blink_CharInfo) {
        if (!e.blink)
            continue;
        uint32_t color = blink_status == 1 ? e.color_t : _egl_GetBlinkColor(e.color_t);
        // The background is repainted first, or the glyph of the previous phase would remain under
        // the new one.
        egl_fill_pix(e.x, e.y, EGL_CM_Width, EGL_CM_Height, e.color_b);
        _egl_Draw_Char(e.x, e.y, e.chr, e.font, color);
        egl_push(e.x, e.y, EGL_CM_Width, EGL_CM_Height);
    }
    return 0;
}
