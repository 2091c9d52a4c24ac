// Programmable function-key screen: title, the list of the 20 PF keys with
// their recorded steps five to a line, and the "*" mark and step cursor,
// each a part of the render pass. The positions drawn go back to the
// PF-key console, which scrolls by them.
#include "zekmain/disp/disp_pgmpf.h"

#include <cstdio>
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/pgmpf_console/pgmpf.h"

const DSP_PGMPF_FUNC DspPgmpfFunc[DSP_IF_PGMPF_MAX] = {dsp_if_pgmpf_title, dsp_if_pgmpf_data, dsp_if_pgmpf_cursor};

namespace {

constexpr int kListLine = 3;   // first line of the list
constexpr int kListCol = 2;    // column of the list and of the "*" mark
constexpr int kListWidth = 95;
constexpr int kStepCol = 29;   // column of the first step of a line
constexpr int kStepWidth = 14; // columns of one step
constexpr int kHeadWidth = 25;

void list_layout(DISP_LAYOUT_COL *l)
{
    disp_get_layout_col_flist(l);
    disp_get_col_set_def_char(l);
}

// The PF-key console's control with the list area; null when there is
// nothing to draw from.
PGMPF_CTRL *list_begin(const _ZEK_INIT_DATA *init, DISP_LAYOUT_COL *l)
{
    PGMPF_CTRL *ctrl = pgmpf_get_ctrl();
    if (!init || !ctrl)
        return nullptr;
    list_layout(l);
    return ctrl;
}

void put(const DISP_LAYOUT_COL *l, int line, int col, const char *text, int font)
{
    EGL_TextS(static_cast<int>(l->line) + line, static_cast<int>(l->column) + col, text, font, l->font_col);
}

void clear_cells(const DISP_LAYOUT_COL *l, int line, int col, int width, int height)
{
    EGL_FillRectS(static_cast<int>(l->line) + line, static_cast<int>(l->column) + col, width, height, l->bkgd_col);
}

void flush_cells(const DISP_LAYOUT_COL *l, int line, int col, int width, int height)
{
    dsp_if_set_flsh_rect(DSP_IF_FLSH_EDT_AREA, l->line + static_cast<UINT>(line), l->column + static_cast<UINT>(col),
                         static_cast<UINT>(width), static_cast<UINT>(height));
}

// A PF key's data; its step count kept to what the record holds.
void read_key(const _ZEK_INIT_DATA *init, int key, ZEK_PFK_BUF *buf)
{
    *buf = ZEK_PFK_BUF{};
    zek_init_get_pfk_data(init, key, buf);
    if (buf->step > PGMPF_STEP_MAX) {
        std::fprintf(stderr, "[%s]:pf%d step=%d\n", "disp_pgmpf_data", key + 1, buf->step);
        buf->step = PGMPF_STEP_MAX;
    }
}

// Lines a key takes on the screen.
int key_lines(const _ZEK_INIT_DATA *init, int key)
{
    ZEK_PFK_BUF buf;
    read_key(init, key, &buf);
    return pgmpf_get_step_line(buf.step);
}

// One line of the list: the head (or blanks on a continuation line) and
// the steps offset .. offset + 4.
void list_line(char *dst, size_t size, int key, const ZEK_PFK_BUF &buf, int offset, bool continuation)
{
    char label[9];
    const size_t n = strnlen(reinterpret_cast<const char *>(buf.label), 8);
    std::memcpy(label, buf.label, n);
    label[n] = '\0';
    if (continuation)
        std::snprintf(dst, size, "%*s", kHeadWidth, "");
    else if (buf.step != 0)
        std::snprintf(dst, size, " PF%-2d %-8s  %03d  %03d ", key + 1, label, buf.step, buf.loop);
    else
        std::snprintf(dst, size, " PF%-2d %-8s       %03d ", key + 1, label, buf.loop);
    for (int s = offset; s < offset + PGMPF_LINE_STEPS && s < buf.step; ++s) {
        const size_t used = std::strlen(dst);
        std::snprintf(dst + used, size - used, "    %-10s", disp_get_key_str(buf.key[s]));
    }
}

} // namespace

// ---- screen maker --------------------------------------------------------------

void disp_pgmpf_main()
{
    disp_set_type(DISP_TYP_PGMPF);
    dsp_if_all_dsp_trg();
}

// ---- drawing -------------------------------------------------------------------

void disp_pgmpf_data(_ZEK_INIT_DATA *init, int clear)
{
    DISP_LAYOUT_COL l{};
    PGMPF_CTRL *ctrl = list_begin(init, &l);
    if (!ctrl)
        return;
    const int height = static_cast<int>(l.height);
    if (clear)
        clear_cells(&l, kListLine, kListCol, kListWidth, height);
    PGMPF_DSP_DATA &d = ctrl->pf_dsp;
    d.dsp_line = 0;
    int key = d.top_pf_no;
    int offset = d.top_pf_step;
    if (offset < 0)
        offset = 0;
    for (int j = 0; j < height && key >= 0 && key < ZEK_PFK_MAX; ++j) {
        ZEK_PFK_BUF buf;
        read_key(init, key, &buf);
        char text[256];
        list_line(text, sizeof text, key, buf, offset, j > 0 && offset != 0);
        put(&l, kListLine + j, kListCol, text, 0);
        d.end_pf_no = key;
        d.end_pf_step = offset;
        ++d.dsp_line;
        offset += PGMPF_LINE_STEPS;
        const bool more = buf.step == PGMPF_STEP_MAX ? offset < buf.step : offset <= buf.step;
        if (!more) {
            ++key;
            offset = 0;
        }
    }
    flush_cells(&l, kListLine, kListCol, kListWidth, height);
}

void disp_pgmpf_cur(_ZEK_INIT_DATA *init, int clear)
{
    DISP_LAYOUT_COL l{};
    PGMPF_CTRL *ctrl = list_begin(init, &l);
    if (!ctrl)
        return;
    const int height = static_cast<int>(l.height);
    PGMPF_DSP_DATA &d = ctrl->pf_dsp;
    const bool had_cursor = d.cur_line != -1;
    if (clear) {
        if (d.ast_line != -1)
            clear_cells(&l, d.ast_line, kListCol, 1, 1);
        if (had_cursor)
            clear_cells(&l, d.cur_line, d.cur_col, 2, 1);
    }
    // Line of the cursor key's first line (a) and of the cursor line (v),
    // counted from the top of the list.
    int a = -1, v = -1;
    const int top = d.top_pf_no;
    const int step = ctrl->pf_step;
    if (step >= 0 && step <= PGMPF_STEP_MAX && top >= 0 && top < ZEK_PFK_MAX) {
        if (ctrl->pf_no == top) {
            a = d.top_pf_step == 0 ? 0 : -1;
            v = step == 0 ? 0 : step / PGMPF_LINE_STEPS - d.top_pf_step / PGMPF_LINE_STEPS;
        } else if (ctrl->pf_no > top) {
            a = key_lines(init, top) - d.top_pf_step / PGMPF_LINE_STEPS;
            int key = top + 1;
            for (; key < ZEK_PFK_MAX && key != ctrl->pf_no; ++key)
                a += key_lines(init, key);
            if (key < ZEK_PFK_MAX) {
                v = a + step / PGMPF_LINE_STEPS;
            } else {
                pgmpf_err("disp_pgmpf_cur", 216);
                a = -1;
            }
        }
    }
    // Marks outside the list are not drawn.
    if (a < 0 || a >= height)
        a = -1;
    if (v < 0 || v >= height)
        v = -1;
    if (a != -1)
        put(&l, kListLine + a, kListCol, "*", 0);
    const int col = kStepCol + (step % PGMPF_LINE_STEPS) * kStepWidth;
    if (v != -1)
        put(&l, kListLine + v, col, ctrl->insrt == 1 ? "xy" : "x", 2);
    flush_cells(&l, kListLine, kListCol, 1, height);
    if (had_cursor)
        flush_cells(&l, d.cur_line, d.cur_col, 2, 1);
    if (v != -1)
        flush_cells(&l, kListLine + v, col, 2, 1);
    d.ast_line = a == -1 ? -1 : kListLine + a;
    d.cur_line = v == -1 ? -1 : kListLine + v;
    d.cur_col = v == -1 ? -1 : col;
}

// ---- renderers -----------------------------------------------------------------

void dsp_if_pgmpf_title(DSP_IF_DATA *, int clear)
{
    DISP_LAYOUT_COL l{};
    disp_get_layout_col_flist(&l);
    if (clear)
        clear_cells(&l, 0, 0, 38, 3);
    put(&l, 0, 0, "== PROGRAMMABLE FUNCTION KEY ==", 0);
    put(&l, 2, 4, "NO    LABEL  STEP LOOP       EVENT", 0);
    flush_cells(&l, 0, 0, 38, 3);
}

void dsp_if_pgmpf_data(DSP_IF_DATA *, int clear)
{
    const PGMPF_CTRL *ctrl = pgmpf_get_ctrl();
    disp_pgmpf_data(ctrl ? ctrl->pInit : nullptr, clear);
}

void dsp_if_pgmpf_cursor(DSP_IF_DATA *, int clear)
{
    const PGMPF_CTRL *ctrl = pgmpf_get_ctrl();
    disp_pgmpf_cur(ctrl ? ctrl->pInit : nullptr, clear);
}

void dsp_if_pgmpf_main(DSP_IF_DATA *data)
{
    if (!data)
        return;
    UINT &flags = data->base_data.pgmpf.pgmpf_main_flg;
    for (UINT part = 0; part < DSP_IF_PGMPF_MAX; ++part)
        if (flags & (1u << part)) {
            DspPgmpfFunc[part](data, 1);
            flags &= ~(1u << part);
        }
}

void dsp_if_all_pgmpf_main(DSP_IF_DATA *data)
{
    for (UINT part = 0; part < DSP_IF_PGMPF_MAX; ++part)
        DspPgmpfFunc[part](data, 0);
}
