// The text pad: text typed while the keyboard is in text input mode.
#include <cstring>

#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/disp/disp_dmg.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/disp/disp_scrl_gpi.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/disp/disp_pads.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/disp/disp_flist.h"
#include "zekmain/disp/disp_pgmpf.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/system/zek_sys.h"

_TXTPAD_DATA Txtpad_Data;
int TxtpadUseStat = 0;

namespace {

_TXTPAD_DATA &T = Txtpad_Data;

uint32_t line_len(uint32_t row)
{
    if (row >= TXTPAD_LINE_MAX)
        return 0;
    return static_cast<uint32_t>(strnlen(T.data[row], TXTPAD_LINE_SIZE - 1));
}

char *cur_line() { return T.data[T.row < TXTPAD_LINE_MAX ? T.row : 0]; }

void limit_column()
{
    uint32_t l = line_len(T.row);
    if (T.column > l)
        T.column = l;
}

// Keys that do not mark the line as being edited in place.
bool keeps_enter_mode(uint8_t ch)
{
    return (ch >= 0x20 && ch <= 0x7E) || ch == 0x8F || (ch >= 0xA0 && ch <= 0xA3) || ch == 0xA6 || ch == 0xA7 ||
           ch == 0xAA || ch == 0xAB || (ch >= 0xAE && ch <= 0xB9) || (ch >= 0xE0 && ch <= 0xF3);
}

void copy_list(char *dst, const char *src)
{
    std::memset(dst, 0, TXTPAD_PROHIBIT_SIZE);
    if (src)
        std::strncpy(dst, src, TXTPAD_PROHIBIT_SIZE - 1);
}

// The cursor line's limit, never past the line buffer.
uint32_t lim() { return T.data_cnt_max < uint32_t(TXTPAD_LINE_SIZE) ? T.data_cnt_max : uint32_t(TXTPAD_LINE_SIZE - 1); }
uint32_t line_max() { return T.data_line_max <= uint32_t(TXTPAD_LINE_MAX) ? T.data_line_max : uint32_t(TXTPAD_LINE_MAX); }

void insert_char(uint8_t ch)
{
    uint32_t l = lim();
    if (T.column >= l)
        return;
    char *line = cur_line();
    if (!T.insert) {
        std::memset(line, 0, TXTPAD_LINE_SIZE);
        T.column = 0;
        T.insert = true;
    }
    uint32_t x = T.column;
    if (x < l - 1)
        std::memmove(line + x + 1, line + x, l - x - 1);
    line[x] = static_cast<char>(ch);
    line[l] = 0;
    T.column = x + 1;
}

void page_up(uint32_t n)
{
    uint32_t d = T.disp_row;
    uint32_t nd = d < n ? 0 : d - n + 1;
    uint32_t moved = d - nd;
    T.disp_row = nd;
    T.row = T.row >= moved ? T.row - moved : 0;
    limit_column();
}

void page_down(uint32_t n)
{
    uint32_t d = T.disp_row;
    uint32_t m = T.set_row_cnt < line_max() ? T.set_row_cnt + 1 : T.set_row_cnt;
    uint32_t nd;
    if (m < n)
        nd = 0;
    else if (d + 2 * n - 2 >= m)
        nd = m - n;
    else
        nd = d + n - 1;
    uint32_t dist = T.row >= d ? T.row - d : 0;
    T.disp_row = nd;
    T.row = nd + dist;
    if (T.row >= TXTPAD_LINE_MAX)
        T.row = TXTPAD_LINE_MAX - 1;
    limit_column();
}

} // namespace

void txtpad_init() { std::memset(&Txtpad_Data, 0, sizeof(Txtpad_Data)); }

void txtpad_data_init(uint32_t line)
{
    if (line < TXTPAD_LINE_MAX)
        std::memset(T.data[line], 0, TXTPAD_LINE_SIZE);
}

int txtpad_set_condition(uint32_t cnt_max, uint32_t line_max_, const char *prohibit_char, const char *prohibit_ctrl)
{
    if (cnt_max >= TXTPAD_LINE_SIZE || line_max_ > TXTPAD_LINE_MAX)
        return -1;
    if ((prohibit_char && std::strlen(prohibit_char) >= TXTPAD_PROHIBIT_SIZE) ||
        (prohibit_ctrl && std::strlen(prohibit_ctrl) >= TXTPAD_PROHIBIT_SIZE))
        return -1;
    txtpad_init();
    T.data_cnt_max = cnt_max;
    T.data_line_max = line_max_;
    copy_list(T.prohibit_char, prohibit_char);
    copy_list(T.prohibit_ctrl, prohibit_ctrl);
    pclPipSendInputMode(1);
    pclPipSendAutoRepeat(1);
    TxtpadUseStat = 1;
    return 0;
}

void txtpad_start()
{
    pclPipSendInputMode(1);
    pclPipSendAutoRepeat(1);
    TxtpadUseStat = 1;
}

void txtpad_end()
{
    pclPipSendInputMode(0);
    pclPipSendAutoRepeat(0);
    TxtpadUseStat = 0;
}

void txtpad_init_enter_mode() { T.insert = false; }
void txtpad_set_insert() { T.insert = true; }
void txtpad_set_insert_with_keycode(uint16_t keycode)
{
    if (!keeps_enter_mode(static_cast<uint8_t>(keycode & 0xFF)))
        T.insert = true;
}

void txtpad_set_data(uint32_t line, const char *text)
{
    if (line >= TXTPAD_LINE_MAX)
        return;
    std::memset(T.data[line], 0, TXTPAD_LINE_SIZE);
    if (text)
        std::strncpy(T.data[line], text, TXTPAD_LINE_SIZE - 1);
}

void txtpad_get_data(uint32_t line, char *buffer)
{
    if (line >= TXTPAD_LINE_MAX) {
        buffer[0] = 0;
        return;
    }
    std::memcpy(buffer, T.data[line], TXTPAD_LINE_SIZE - 1);
}

char txtpad_get_char(uint32_t line, uint32_t column)
{
    if (line >= TXTPAD_LINE_MAX || column >= TXTPAD_LINE_SIZE)
        return 0;
    return T.data[line][column];
}

void txtpad_set_data_cnt_max(uint32_t v) { T.data_cnt_max = v; }
uint32_t txtpad_get_data_cnt_max() { return T.data_cnt_max; }
void txtpad_set_data_line_max(uint32_t v) { T.data_line_max = v; }
uint32_t txtpad_get_data_line_max() { return T.data_line_max; }
void txtpad_set_row(uint32_t v) { T.row = v < TXTPAD_LINE_MAX ? v : TXTPAD_LINE_MAX - 1; }
uint32_t txtpad_get_row() { return T.row; }
void txtpad_set_column(uint32_t v) { T.column = v < TXTPAD_LINE_SIZE - 1 ? v : TXTPAD_LINE_SIZE - 1; }
uint32_t txtpad_get_column() { return T.column; }
void txtpad_set_prohibit_char(const char *list) { copy_list(T.prohibit_char, list); }
const char *txtpad_get_prohibit_char() { return T.prohibit_char; }
void txtpad_set_prohibit_ctrl(const char *list) { copy_list(T.prohibit_ctrl, list); }
const char *txtpad_get_prohibit_ctrl() { return T.prohibit_ctrl; }
void txtpad_set_row_cnt(uint32_t v) { T.set_row_cnt = v; }
uint32_t txtpad_get_row_cnt() { return T.set_row_cnt; }
void txtpad_set_disp_row(uint32_t v) { T.disp_row = v; }
uint32_t txtpad_get_disp_row() { return T.disp_row; }

int txtpad_get_use_stat(uint16_t keycode)
{
    if (TxtpadUseStat == 1 && keycode == 0xF016)
        return 0;
    return TxtpadUseStat;
}

uint32_t txtpad_get_disp_line_cnt()
{
    if (keycode_get_dlg_mode() == DLG_MODE_NOTE) {
        uint32_t n = disp_get_scrl_layout()->height;
        return n > 0 ? n : 1;
    }
    return 1;
}

int txtpad_judge_prohibit_char(uint8_t ch)
{
    if (ch == 0)
        return 0;
    return std::memchr(T.prohibit_char, ch, strnlen(T.prohibit_char, TXTPAD_PROHIBIT_SIZE)) ? -1 : 0;
}

int txtpad_judge_prohibit_ctrl(uint8_t ch)
{
    if (ch == 0)
        return 0;
    return std::memchr(T.prohibit_ctrl, ch, strnlen(T.prohibit_ctrl, TXTPAD_PROHIBIT_SIZE)) ? -1 : 0;
}

uint8_t txtpad_cnv_char(uint8_t ch)
{
    if (ch >= 'a' && ch <= 'z')
        return static_cast<uint8_t>(ch - 'a' + 'A');
    if (ch >= 'A' && ch <= 'Z')
        return static_cast<uint8_t>(ch - 'A' + 'a');
    return ch;
}

void txtpad_main(uint16_t keycode)
{
    uint8_t ch = static_cast<uint8_t>(keycode & 0xFF);
    if (g_zek_kbd_caps_lock == 1)
        ch = txtpad_cnv_char(ch);
    txtpad_set_insert_with_keycode(ch);
    if (txtpad_judge_prohibit_char(ch) != 0 || txtpad_judge_prohibit_ctrl(ch) != 0)
        return;
    if (T.row >= TXTPAD_LINE_MAX)
        T.row = TXTPAD_LINE_MAX - 1;
    uint32_t l = lim();
    uint32_t x = T.column;
    char *line = cur_line();
    uint32_t n = txtpad_get_disp_line_cnt();
    if (ch >= 0x20 && ch <= 0x7E) {
        insert_char(ch);
        return;
    }
    switch (ch) {
    case 0x08:
        if (line_len(T.row) == 0 || x == 0)
            break;
        if (x < l)
            std::memmove(line + x - 1, line + x, l - x);
        if (l > 0)
            line[l - 1] = 0;
        T.column = x - 1;
        break;
    case 0x7F:
        if (x >= l)
            break;
        std::memmove(line + x, line + x + 1, l - x - 1);
        line[l - 1] = 0;
        break;
    case 0x9F:
        if (x < l)
            std::memset(line + x, 0, l - x);
        break;
    case 0xA8:
        if (x < line_len(T.row))
            T.column = x + 1;
        break;
    case 0xA9:
        if (x > 0)
            T.column = x - 1;
        break;
    case 0xA4:
    case 0xAC:
        T.column = line_len(T.row);
        break;
    case 0xA5:
    case 0xAD:
        T.column = 0;
        break;
    case 0xAA:
        if (T.row > 0) {
            T.row--;
            limit_column();
            if (T.row < T.disp_row)
                T.disp_row--;
        }
        break;
    case 0xAB:
        if (line_max() > 0 && T.row < line_max() - 1 && T.row < T.set_row_cnt) {
            T.row++;
            limit_column();
            if (T.row >= T.disp_row + n)
                T.disp_row++;
        }
        break;
    case 0xA0:
    case 0xAE:
        T.disp_row = 0;
        T.row = 0;
        T.column = 0;
        break;
    case 0xA1:
    case 0xAF: {
        uint32_t a = T.set_row_cnt;
        if (line_max() > 0 && a > line_max() - 1)
            a = line_max() - 1;
        if (a >= TXTPAD_LINE_MAX)
            a = TXTPAD_LINE_MAX - 1;
        if (a >= n)
            T.disp_row = a - n + 1;
        T.row = a;
        T.column = 0;
        break;
    }
    case 0x0A:
        if (line_max() == 0 || T.row >= line_max() - 1) {
            if (T.set_row_cnt < line_max())
                T.set_row_cnt++;
            alarmKeyboardBuzzer_ERROR();
        } else {
            if (T.row >= T.set_row_cnt)
                T.set_row_cnt++;
            T.row++;
            T.column = 0;
            if (T.row >= T.disp_row + n)
                T.disp_row++;
        }
        break;
    case 0x0D:
        txtpad_end();
        break;
    case 0xA2:
    case 0xA6:
        page_up(n);
        break;
    case 0xA3:
    case 0xA7:
        page_down(n);
        break;
    case 0x8F:
        g_zek_kbd_caps_lock = g_zek_kbd_caps_lock ? 0 : 1;
        break;
    default:
        break;
    }
}
