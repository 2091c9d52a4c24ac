// DM timeline graph, drawing side: compares the graph as last drawn with the
// graph as wanted and redraws the canvas, or only the lines that changed,
// with the timeline shapes of the graphics layer in the edit-area colours;
// and the fixed sample graph of the colour-setting screen.
//
// Positions are turned into pixels here and kept inside the canvas, so that
// a damaged graph cannot draw outside it.
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_dmg.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/init_console/init_mnd.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/dsp_if/dsp_if_coldm.h" // dsp_if_coldm_colfrm
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"

namespace {

struct Colours {
    UINT font;
    UINT bkgd;
    UINT red;
    UINT error;
    UINT from;
    UINT to;
};

Colours graph_colours()
{
    Colours c{};
    DISP_LAYOUT_COL edt{}, red{};
    disp_get_layout_col_edt_area(&edt);
    disp_get_layout_col_edt_mod_red(&red);
    c.font = edt.font_col;
    c.bkgd = edt.bkgd_col;
    c.red = red.font_col;
    UINT err = 0;
    c.error = disp_get_font_col_edt_err_gph(&err);
    c.from = c.font;
    c.to = c.font;
    disp_get_font_col_frm_src_col(&c.from);
    disp_get_font_col_to_src_col(&c.to);
    return c;
}

const DMG_STATIC &base() { return g_dmg_info.base; }
const DMG_CANVAS &canvas() { return g_dmg_info.canvas; }

// Thousandths of the axis as pixels from its left end.
int32_t px(int32_t p)
{
    return static_cast<int32_t>(static_cast<int64_t>(base().length_pix) * p / 1000);
}

// Pixel limits of the canvas, relative to the left end of the axis.
int32_t left_limit() { return (canvas().col_c - base().col_c) * base().c_width_pix; }
int32_t right_limit() { return (canvas().col_c + canvas().width_c - base().col_c) * base().c_width_pix; }

int32_t clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Keeps the span x .. x + width inside the canvas; a shape of no width still
// draws its edge at x, so x stays one pixel inside.
void clip_span(int32_t *x, int32_t *width)
{
    const int32_t lo = left_limit(), hi = right_limit();
    *x = clamp(*x, lo, hi - 1);
    *width = clamp(*width, 0, hi - *x);
}

bool two_line_type(int32_t type) { return type == DMG_TYPE_CUT || type == DMG_TYPE_ABROLL; }

} // namespace

// ---- lines ----------------------------------------------------------------------

void disp_dmg_draw_openend(int i, const DMG_DYNAMIC *g)
{
    if (i < 0 || i >= DMG_LINE_MAX)
        return;
    if (i == DMG_LINE_REC) {
        const int32_t sp_len = g->line[DMG_LINE_REC_SP].length;
        if (sp_len < 1 || sp_len > 1000)
            return;
    }
    const Colours c = graph_colours();
    EGL_TextFillRectS(base().row[i], canvas().col_c + canvas().width_c - 2, g->line[i].openEnd ? ">>" : "", 0,
                      c.font, 2, c.bkgd, 0, 0);
}

void disp_dmg_draw_line(int i, const DMG_DYNAMIC *g)
{
    if (i < 0 || i >= DMG_LINE_MAX)
        return;
    const DMG_STATIC &b = base();
    const DMG_LINE &l = g->line[i];
    const Colours c = graph_colours();
    const int row = b.row[i];
    const int col = b.col_c;
    int32_t sx = px(l.start);
    int32_t lx = px(l.length);
    UINT main = c.font, alt = c.font;
    if (i == DMG_LINE_SRC_A) {
        if (g->type == DMG_TYPE_CUT) {
            main = c.from;
            alt = main;
        } else if (g->type == DMG_TYPE_ABROLL) {
            main = c.from;
            alt = c.to;
        } else {
            main = c.from;
        }
    } else if (i == DMG_LINE_SRC_B && (g->type == DMG_TYPE_MAN || g->type == DMG_TYPE_KEY)) {
        main = c.to;
    }

    if (two_line_type(g->type) && i == DMG_LINE_SRC_A) {
        const int32_t hi = right_limit();
        int32_t split = g->type == DMG_TYPE_ABROLL ? clamp(px(g->trans.start), -1, hi) : -1;
        int32_t trans = clamp(px(g->trans.end), 0, hi);
        int32_t inner = clamp(px(g->trans.extend), 0, hi);
        if (l.error)
            alt = c.error;
        clip_span(&sx, &lx);
        EGL_Line_Wipe(row, col, sx, 0, lx, split, trans, inner, main, alt);
        disp_dmg_draw_openend(i, g);
        return;
    }
    if (two_line_type(g->type) && i == DMG_LINE_SRC_B) {
        disp_dmg_draw_openend(i, g);
        return;
    }
    if (g->type == DMG_TYPE_KEY && (i == DMG_LINE_SRC_A || i == DMG_LINE_SRC_B)) {
        if (l.error)
            main = c.error;
        const bool bg = i == DMG_LINE_SRC_A;
        const int32_t hi = right_limit();
        int32_t ramp_in = clamp(px(bg ? g->key.bg_trans_in : g->key.fg_trans_in), 0, hi);
        const int32_t out_pm = bg ? g->key.bg_trans_out : g->key.fg_trans_out;
        int32_t ramp_out = clamp(px(out_pm), 0, hi);
        if (static_cast<int64_t>(l.start) + l.length + out_pm == 1000 && sx + lx + ramp_out != b.length_pix) {
            const int32_t diff = b.length_pix - (sx + lx + ramp_out);
            if (lx > 0)
                lx += diff;
            else if (sx > 0)
                sx += diff;
            else if (ramp_out > 0)
                ramp_out += diff;
        }
        if (sx == b.length_pix)
            sx -= 1;
        clip_span(&sx, &lx);
        ramp_in = clamp(ramp_in, 0, right_limit() - sx);
        ramp_out = clamp(ramp_out, 0, right_limit() - sx - lx);
        EGL_Line_Key(row, col, sx, 0, lx, ramp_in, ramp_out, bg ? 1 : 2, bg ? g->key.bg_line_bold : g->key.fg_line_bold,
                     main);
        disp_dmg_draw_openend(i, g);
        return;
    }
    if (i == DMG_LINE_REC_SP) {
        const int32_t d = (b.col_c - canvas().col_c - 1) * b.c_width_pix;
        int32_t width;
        if (l.error) {
            main = c.error;
            if (l.length != 0) {
                width = lx;
            } else if (l.start < 0) {
                sx -= d;
                width = d - 1 + lx;
            } else if (l.start > 1000) {
                sx += 1;
                width = d - 1 + lx;
            } else {
                width = lx + 1;
            }
        } else {
            width = lx;
            if (l.start < 0) {
                sx -= d;
                width = lx + d;
            } else if (l.start > 0) {
                width = lx - sx;
            }
            if (l.length > 1000)
                width += d;
            if (l.warning)
                main = c.error;
        }
        clip_span(&sx, &width);
        EGL_Line_BAR(row, col, sx, -4, width, b.bar[DMG_LINE_REC_SP], main);
        return;
    }
    if (i == DMG_LINE_GPI || i == DMG_LINE_KEYEVT) {
        const DMG_GPI &flags = i == DMG_LINE_GPI ? g->gpi : g->keyevt;
        const DMG_GPI &cols = i == DMG_LINE_GPI ? b.gpi_x : b.keyevt_x;
        const char *glyph = i == DMG_LINE_GPI ? "t" : "u";
        for (int k = 0; k < DMG_MARK_PRE; ++k)
            if (flags.pre[k])
                EGL_TextS(row, cols.pre[k], glyph, 2, c.font);
        for (int k = 0; k < DMG_MARK_EDIT; ++k)
            if (flags.edit[k])
                EGL_TextS(row, cols.edit[k], glyph, 2, c.font);
        for (int k = 0; k < DMG_MARK_POST; ++k)
            if (flags.post[k])
                EGL_TextS(row, cols.post[k], glyph, 2, c.font);
        return;
    }
    if (l.error)
        main = c.error;
    clip_span(&sx, &lx);
    EGL_Line_BAR(row, col, sx, 0, lx, b.bar[i], main);
    disp_dmg_draw_openend(i, g);
}

// ---- frames, erase and canvas -----------------------------------------------------

void disp_dmg_draw_area(int i)
{
    if (i <= DMG_LINE_GPI || i >= DMG_LINE_KEYEVT)
        return;
    const DMG_STATIC &b = base();
    const Colours c = graph_colours();
    const bool split = i == DMG_LINE_REC_SP;
    EGL_Line_Area(b.row[i], b.col_c, 0, split ? -3 : 0, 0, b.length_pix, split ? b.c_height_pix + 3 : b.c_height_pix,
                  c.red);
}

void disp_dmg_erase_line(int i, const DMG_DYNAMIC *g)
{
    if (i < 0 || i >= DMG_LINE_MAX)
        return;
    if (i == DMG_LINE_SRC_B && two_line_type(g->type))
        return;
    const int lines = i == DMG_LINE_SRC_A && two_line_type(g->type) ? 2 : 1;
    const DMG_STATIC &b = base();
    const DMG_CANVAS &cv = canvas();
    const Colours c = graph_colours();
    const int w = b.c_width_pix, h = b.c_height_pix;
    if (i == DMG_LINE_REC)
        EGL_Draw_FillRect(cv.col_c * w + 2, b.row[DMG_LINE_REC] * h + 2, cv.width_c * w, h - 3, c.bkgd);
    else if (i == DMG_LINE_REC_SP)
        EGL_Draw_FillRect(cv.col_c * w + 2, b.row[DMG_LINE_REC_SP] * h - 1, cv.width_c * w, h + 3, c.bkgd);
    else
        EGL_FillRectS(b.row[i], cv.col_c, cv.width_c, lines, c.bkgd);
    disp_dmg_draw_area(i);
    if (lines == 2)
        disp_dmg_draw_area(i + 1);
}

void disp_dmg_draw_canvas()
{
    const DMG_CANVAS &cv = canvas();
    EGL_FillRectS(cv.row_c, cv.col_c, cv.width_c, cv.height_c, graph_colours().bkgd);
}

void disp_dmg_draw_force(const DMG_DYNAMIC *g)
{
    disp_dmg_draw_canvas();
    for (int i = 0; i < DMG_LINE_MAX; ++i) {
        disp_dmg_draw_area(i);
        if (g->line[i].visible)
            disp_dmg_draw_line(i, g);
    }
}

void disp_dmg_update(const DMG_DYNAMIC *o, const DMG_DYNAMIC *n)
{
    unsigned mask = 0;
    for (int i = 0; i < DMG_LINE_MAX; ++i)
        if (std::memcmp(&o->line[i], &n->line[i], sizeof(DMG_LINE)) != 0)
            mask |= 1u << i;
    if (o->sp_visible != n->sp_visible)
        mask |= 1u << DMG_LINE_REC_SP;
    if (o->type != n->type || (n->type == DMG_TYPE_ABROLL && std::memcmp(&o->trans, &n->trans, sizeof o->trans) != 0) ||
        (n->type == DMG_TYPE_KEY && std::memcmp(&o->key, &n->key, sizeof o->key) != 0))
        mask |= (1u << DMG_LINE_SRC_A) | (1u << DMG_LINE_SRC_B);
    if (std::memcmp(&o->gpi, &n->gpi, sizeof o->gpi) != 0)
        mask |= 1u << DMG_LINE_GPI;
    if (std::memcmp(&o->keyevt, &n->keyevt, sizeof o->keyevt) != 0)
        mask |= 1u << DMG_LINE_KEYEVT;
    for (int i = 0; i < DMG_LINE_MAX; ++i) {
        if (!(mask & (1u << i)))
            continue;
        disp_dmg_erase_line(i, n);
        if (n->line[i].visible)
            disp_dmg_draw_line(i, n);
        else if (n->line[i].openEnd)
            disp_dmg_draw_openend(i, n);
    }
}

// ---- drawing --------------------------------------------------------------------------

void disp_dmg_draw(BOOL force)
{
    DMG_DYNAMIC &val = g_dmg_info.val;
    const DMG_DYNAMIC &want = g_dmg_by_dc;
    if (force)
        val.visible = want.visible ? 0 : 1;
    if (std::memcmp(&val, &want, sizeof val) == 0)
        return;
    if (val.visible && !want.visible)
        disp_dmg_draw_canvas();
    else if (!val.visible && want.visible)
        disp_dmg_draw_force(&want);
    else
        disp_dmg_update(&val, &want);
    const DMG_CANVAS &cv = canvas();
    dsp_if_set_flsh_rect(DSP_IF_FLSH_EDT_AREA, static_cast<UINT>(cv.row_c), static_cast<UINT>(cv.col_c),
                         static_cast<UINT>(cv.width_c), static_cast<UINT>(cv.height_c));
    val = want;
}

void dsp_if_dm_graph(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *, int)
{
    disp_dmg_draw(1);
}

void disp_dmg_sample(const DISP_LAYOUT_COL *layout)
{
    const DMG_STATIC &b = base();
    const int L = static_cast<int>(layout->line);
    const int C = static_cast<int>(layout->column);
    UINT from = layout->font_col, to = layout->font_col;
    disp_get_font_col_frm_src_col(&from);
    disp_get_font_col_to_src_col(&to);
    const Colours c = graph_colours();
    const int w = b.c_width_pix, h = b.c_height_pix, lp = b.length_pix;
    EGL_Line_BAR(L + 1, C + 44, 0, 0, lp, 0, c.error);
    EGL_Line_BAR(L + 2, C + 44, 0, -4, lp, 0, c.error);
    EGL_Line_Wipe(L + 3, C + 44, 0, 0, lp, 16 * w, 2 * w, 0, from, to);
    EGL_Line_Area(L + 1, C + 44, 0, 0, 0, lp, 5 * h, c.red);

    const _DISP_INFO *info = disp_get_cur_info();
    const _ZEK_INIT_DATA *init = info && info->pInit ? info->pInit : zek_init_get_cur_init_data();
    const UINT p = init ? zek_init_get_edit_bkgd_col(init) : 0u;
    auto frame = [&](int line, int col, int width, int height) {
        DISP_LAYOUT_COL r{};
        r.line = static_cast<UINT>(line);
        r.column = static_cast<UINT>(col);
        r.width = static_cast<UINT>(width);
        r.height = static_cast<UINT>(height);
        dsp_if_coldm_colfrm(&r, 0, 0, p);
    };
    if (keycode_initmod_chk_col_sel_edt_mod()) {
        frame(L + 1, C + 43, 2, 5);
        frame(L + 1, C + 80, 2, 5);
    } else if (keycode_initmod_chk_col_sel_edt_err()) {
        frame(L, C + 43, 39, 3);
    } else if (keycode_initmod_chk_col_sel_edt_fm()) {
        frame(L + 3, C + 43, 19, 3);
    } else if (keycode_initmod_chk_col_sel_edt_to()) {
        frame(L + 3, C + 60, 22, 3);
    }
}
