// Scroll-area renderer: the table of the eight scroll parts, the full and the
// partial entry, the immediate recorder-following redraw, and the EDL list
// drawn from the prepared lines of the scroll view.
#include "zekmain/dsp_if/dsp_if_scrl.h"

#include <cstdio>
#include <cstring>

#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm_evt.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/disp/disp_scrl_gpi.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/system/zek_sys_svc.h"

const DSP_IF_SCRL_FUNC DspScrlFunc[DSP_IF_SCRL_MAX] = {
    dsp_if_dm_scrl_evtclr, dsp_if_dm_scrl_data,  dsp_if_dm_scrl_unmnt, dsp_if_dm_scrl_drctsetreel,
    dsp_if_dm_scrl_dmcevt, dsp_if_dm_scrl_swevt, dsp_if_dm_scrl_mxevt, dsp_if_dm_scrl_syserr,
};

const UINT DspScrlCurPos[4] = {43, 56, 69, 82};

namespace {

constexpr UINT GRID_LINES = 45;
constexpr UINT GRID_COLUMNS = 102;

UINT flush_area(int imdt) { return imdt ? DSP_IF_FLSH_IMDT_AREA : DSP_IF_FLSH_SCRL_AREA; }

// Fills lines of the grid (what lies inside it) and marks them.
void clear_cells(UINT line, UINT column, UINT width, UINT height, UINT color, int imdt) {
    if (line >= GRID_LINES || column >= GRID_COLUMNS || width == 0 || height == 0) return;
    if (height > GRID_LINES - line) height = GRID_LINES - line;
    if (width > GRID_COLUMNS - column) width = GRID_COLUMNS - column;
    EGL_FillRectS(static_cast<int>(line), static_cast<int>(column), static_cast<int>(width), static_cast<int>(height),
                  color);
    dsp_if_set_flsh_rect(flush_area(imdt), line, column, width, height);
}

// Draws a one-line text clipped against the pop-up; filled when fill is set.
void clipped_text(UINT line, UINT column, UINT width, const char *text, int font, UINT color, bool fill, UINT bkgd,
                  const DISP_LAYOUT_COL &popup, int imdt) {
    DSP_IF_ADJST_POP t{};
    t.line = line;
    t.column = column;
    t.width = width;
    t.height = 1;
    std::snprintf(t.str, sizeof(t.str), "%s", text);
    if (dsp_if_adjst_popup_area(&t, &popup) == 0 || t.width == 0) return;
    if (fill)
        EGL_TextFillRectS(static_cast<int>(t.line), static_cast<int>(t.column), t.str, font, color,
                          static_cast<int>(t.width), bkgd, EGL_ALIGN_LEFT, 0);
    else
        EGL_TextS(static_cast<int>(t.line), static_cast<int>(t.column), t.str, font, color);
    dsp_if_set_flsh_rect(flush_area(imdt), t.line, t.column, t.width, 1);
}

// The two event lines: the area's last two lines at its maximum height,
// else the two lines below it.
void clear_event_lines(const DISP_LAYOUT_COL *col, int imdt) {
    const UINT start = disp_chk_scrl_area_heightmax() ? col->line + col->height - 2 : col->line + col->height;
    clear_cells(start, col->column, GRID_COLUMNS, 2, col->bkgd_col, imdt);
}

bool unmounted_reel() {
    DM_DATA *dm = dm_get_cur_dmdata();
    return dm != nullptr && disp_dm_chck_unmnt_reel(dm) != 0;
}

// The reel of a logical id of the current edit as text (empty when none).
void reel_text(char *dst, LOGID id) {
    dst[0] = 0;
    DM_DATA *dm = dm_get_cur_dmdata();
    const uint8_t *reel = dm ? dm_get_reel(dm, id) : nullptr;
    if (reel == nullptr) return;
    std::memcpy(dst, reel, 6);
    dst[6] = 0;
}

// The line below the area that the direct-set-reel prompt uses, and the one
// after it for the unmounted reels; both from the area column + 1.
void fill_line(UINT line, const DISP_LAYOUT_COL *col) {
    if (line >= GRID_LINES || col->width < 2) return;
    EGL_FillRectS(static_cast<int>(line), static_cast<int>(col->column) + 1, static_cast<int>(col->width) - 1, 1,
                  col->bkgd_col);
}

void flush_line(UINT line, const DISP_LAYOUT_COL *col, int imdt) {
    if (line >= GRID_LINES || col->width < 2) return;
    dsp_if_set_flsh_rect(flush_area(imdt), line, col->column + 1, col->width - 1, 1);
}

void flush_area_rect(const DISP_LAYOUT_COL *col, int imdt) {
    dsp_if_set_flsh_rect(flush_area(imdt), col->line, col->column, col->width, col->height);
}

void fill_area(const DISP_LAYOUT_COL *col) {
    EGL_FillRectS(static_cast<int>(col->line), static_cast<int>(col->column), static_cast<int>(col->width),
                  static_cast<int>(col->height), col->bkgd_col);
}

}  // namespace

void dsp_if_dm_data_note(const DISP_LAYOUT_COL *col, int mode, int imdt) {
    if (mode == 1) fill_area(col);
    DM_DATA *dm = dm_get_cur_dmdata();
    const NOTEDATA *note = dm ? dm_get_note(dm) : nullptr;
    if (note != nullptr) {
        UINT rows = note->row_cnt;
        if (rows > col->height) rows = col->height;
        if (rows > DM_NOTE_ROW_MAX) rows = DM_NOTE_ROW_MAX;
        for (UINT i = 0; i < rows; i++) {
            char line[DM_NOTE_COL_MAX];
            std::memcpy(line, note->data[i], DM_NOTE_COL_MAX - 1);
            line[DM_NOTE_COL_MAX - 1] = 0;
            char text[80];
            std::snprintf(text, sizeof(text), "    \x82~\x80 %s", line);
            EGL_TextS(static_cast<int>(col->line + i), static_cast<int>(col->column), text, 0, col->font_col);
        }
    }
    flush_area_rect(col, imdt);
}

void dsp_if_dm_dlg_note(const DISP_LAYOUT_COL *col, int mode, int imdt) {
    if (mode == 1) fill_area(col);
    const UINT first = txtpad_get_disp_row();
    UINT last = txtpad_get_row_cnt() + 1;
    const UINT limit = txtpad_get_data_line_max();
    if (last > limit) last = limit;
    if (last > first + col->height) last = first + col->height;
    for (UINT r = first; r < last; r++) {
        char data[TXTPAD_LINE_SIZE];
        txtpad_get_data(r, data);
        data[TXTPAD_LINE_SIZE - 1] = 0;
        char text[TXTPAD_LINE_SIZE + 16];
        std::snprintf(text, sizeof(text), "  %2u:[%-60s]", r + 1, data);
        EGL_TextS(static_cast<int>(col->line + r - first), static_cast<int>(col->column), text, 0, col->font_col);
    }
    const UINT row = txtpad_get_row();
    if (row >= first && row < first + col->height)
        EGL_TextS(static_cast<int>(col->line + row - first), static_cast<int>(col->column + 6 + txtpad_get_column()),
                  " ", 2, col->font_col);
    flush_area_rect(col, imdt);
}

void dsp_if_dm_note(const DISP_LAYOUT_COL *col, int mode, int imdt) {
    if (keycode_get_dlg_mode() == DLG_MODE_NOTE)
        dsp_if_dm_dlg_note(col, mode, imdt);
    else
        dsp_if_dm_data_note(col, mode, imdt);
}

void dsp_if_make_unmnt_str(char *text, size_t size) {
    std::snprintf(text, size, "UNMOUNTED REEL: ");
    for (LOGID id = LOGID_UNMNT1; id < LOGID_UNMNT1 + 8; id++) {
        char reel[7];
        reel_text(reel, id);
        if (reel[0] == 0) break;
        const size_t n = std::strlen(text);
        std::snprintf(text + n, size - n, "%s %-6s ", disp_common_get_str_lgid(static_cast<int>(id)), reel);
    }
}

namespace {

void run_parts(DSP_IF_DATA *d, int mode) {
    DISP_LAYOUT_COL col{};
    disp_get_layout_col_scrl(&col);
    for (UINT part = 0; part < DSP_IF_SCRL_MAX; part++) {
        if (!(d->scrl_data.scrl_main_flg & (1u << part))) continue;
        DspScrlFunc[part](&d->scrl_data, &col, mode, 0);
        d->scrl_data.scrl_main_flg &= ~(1u << part);
    }
}

}  // namespace

void dsp_if_make_syserr_str(char *text, size_t size, UBYTE code, UINT number) {
    const char *msg = zekSysErrGetErrStr(code);
    if (code == 11)
        std::snprintf(text, size, " %s:[0x%04x]", msg, number);
    else
        std::snprintf(text, size, " %s", msg);
}

UINT get_msg_color(int crtpos, const DSP_SCRL_MSG *msg, UINT normal) {
    if (crtpos == -1 || msg == nullptr) return normal;
    bool current = false;
    if (msg->typ == DSP_SCRL_MSG_TYP_REC || (msg->typ >= DSP_SCRL_MSG_TYP_ARL && msg->typ < DSP_SCRL_MSG_TYP_MAX))
        current = msg->pos == crtpos;
    else if (msg->typ == DSP_SCRL_MSG_TYP_INV)
        current = msg->pos <= crtpos && crtpos <= msg->ofs;
    if (!current) return normal;
    UINT c = normal;
    return disp_get_font_col_scrl_cur_edt(&c);
}

void dsp_if_dm_edl_scrl(const DISP_LAYOUT_COL *col, int imdt) {
    const DSP_SCRL_BUF *b = disp_dm_get_scrl_data();
    UINT cur_bkgd = col->bkgd_col, cur_char = col->font_col;
    disp_get_bkgd_col_scrl_cur_edt(&cur_bkgd);
    disp_get_font_col_scrl_cur_char(&cur_char);
    DISP_LAYOUT_COL popup{};
    disp_get_layout_col_popup(&popup);
    const int rows = static_cast<int>(col->height < DSP_SCRL_RING ? col->height : DSP_SCRL_RING);
    const int cur = b->cur.pos & (DSP_SCRL_RING - 1);
    int cur_row = -1, last_row = -1;
    UINT cur_color = col->font_col, last_color = col->font_col, first_color = col->font_col;
    for (int r = 0; r < rows; r++) {
        const int idx = (b->top + r) & (DSP_SCRL_RING - 1);
        const DSP_SCRL_MSG &m = b->msg[idx];
        const UINT color = get_msg_color(b->crtpos, &m, col->font_col);
        if (r == 0) first_color = color;
        if (idx == cur) {
            cur_row = r;
            cur_color = color;
        }
        if (m.typ != DSP_SCRL_MSG_TYP_CLR) {
            last_row = r;
            last_color = color;
        }
        char text[DSP_SCRL_MSG_LEN];
        std::memcpy(text, m.buf, sizeof(text));
        text[DSP_SCRL_MSG_LEN - 1] = 0;
        clipped_text(col->line + static_cast<UINT>(r), col->column, col->width, text, 0, color,
                     true, idx == cur ? cur_bkgd : col->bkgd_col, popup, imdt);
    }
    if (rows == 0) return;
    if (cur_row < 0) {
        cur_row = last_row >= 0 ? last_row : 0;
        cur_color = last_row >= 0 ? last_color : first_color;
    }
    const UINT line = col->line + static_cast<UINT>(cur_row);
    clipped_text(line, col->column, 1, "x", 2, cur_color, false, 0, popup, imdt);
    clipped_text(line, col->column + DspScrlCurPos[b->cur.blk & 3], 11, "iiiiiiiiiii", 2, cur_char, false, 0, popup,
                 imdt);
}

void dsp_if_dm_scrl_evtclr(_DSP_IF_SCRL_DATA *, const DISP_LAYOUT_COL *col, int, int imdt) {
    clear_event_lines(col, imdt);
}

void dsp_if_dm_scrl_data(_DSP_IF_SCRL_DATA *, const DISP_LAYOUT_COL *col, int mode, int imdt) {
    switch (disp_get_scrl_type()) {
    case DISP_SCRL_TYP_SCRL: dsp_if_dm_edl_scrl(col, imdt); return;
    case DISP_SCRL_TYP_NOTE: dsp_if_dm_note(col, mode, imdt); return;
    case DISP_SCRL_TYP_GPI:
        disp_gpi_scroll_data(col);
        flush_area_rect(col, imdt);
        return;
    default: return;
    }
}

void dsp_if_dm_scrl_unmnt(_DSP_IF_SCRL_DATA *, const DISP_LAYOUT_COL *col, int mode, int imdt) {
    char reel[7];
    reel_text(reel, LOGID_UNMNT1);
    if (reel[0] == 0) return;
    const UINT line = col->line + col->height + 1;
    if (line >= GRID_LINES) return;
    if (mode == 1) fill_line(line, col);
    char text[GRID_COLUMNS * 2];
    dsp_if_make_unmnt_str(text, sizeof(text));
    EGL_TextS(static_cast<int>(line), static_cast<int>(col->column) + 1, text, 0, col->font_col);
    flush_line(line, col, imdt);
}

void dsp_if_dm_scrl_drctsetreel(_DSP_IF_SCRL_DATA *, const DISP_LAYOUT_COL *col, int mode, int imdt) {
    const UINT line = col->line + col->height;
    if (keycode_get_dlg_mode() == DLG_MODE_DRCT_SET_REEL) {
        if (line >= GRID_LINES) return;
        if (mode == 1) fill_line(line, col);
        char reel[7];
        reel_text(reel, LOGID_UNMNT1);
        char text[GRID_COLUMNS * 2];
        std::snprintf(text, sizeof(text), "%s%s", disp_common_get_str_dlg_title(93), reel);
        EGL_TextS(static_cast<int>(line), static_cast<int>(col->column) + 1, text, 0, col->font_col);
        flush_line(line, col, imdt);
        return;
    }
    if (disp_chk_scrl_area_heightmax()) return;
    fill_line(line, col);
    flush_line(line, col, imdt);
}

void dsp_if_dm_scrl_dmcevt(_DSP_IF_SCRL_DATA *, const DISP_LAYOUT_COL *col, int, int) {
    disp_dmc_rcl_evt(col);
    disp_dmc_new_evt(col);
}

void dsp_if_dm_scrl_swevt(_DSP_IF_SCRL_DATA *, const DISP_LAYOUT_COL *col, int, int) {
    disp_sw_rcl_evt(col);
    disp_sw_new_evt(col);
}

void dsp_if_dm_scrl_mxevt(_DSP_IF_SCRL_DATA *, const DISP_LAYOUT_COL *col, int, int) {
    disp_mx_rcl_evt(col);
    disp_mx_new_evt(col);
}

void dsp_if_dm_scrl_syserr(_DSP_IF_SCRL_DATA *scrl, const DISP_LAYOUT_COL *col, int mode, int imdt) {
    DISP_LAYOUT_COL err{};
    disp_get_layout_col_sys_err(&err);
    UINT line = err.line;
    const bool dm = disp_dm_check() != 0;
    if (dm && (keycode_get_bkgd_dlg_mode() != 0 || unmounted_reel())) line += 2;
    if (line > GRID_LINES - 1) line = GRID_LINES - 1;
    if (scrl->syserr != 0) {
        char text[GRID_COLUMNS + 1];
        dsp_if_make_syserr_str(text, sizeof(text), scrl->syserr, scrl->syserrno);
        EGL_TextFillRectS(static_cast<int>(line), 0, text, 0, err.font_col, static_cast<int>(GRID_COLUMNS), err.bkgd_col,
                          EGL_ALIGN_LEFT, 0);
    } else if (dm) {
        const int bkgd = keycode_get_bkgd_dlg_mode();
        if (keycode_get_dlg_mode() == DLG_MODE_DRCT_SET_REEL) {
            dsp_if_dm_scrl_unmnt(scrl, col, 1, imdt);
        } else if (bkgd != 0) {
            if (bkgd == DLG_MODE_SW_EVENT)
                disp_sw_new_evt(col);
            else if (bkgd == DLG_MODE_MX_EVENT)
                disp_mx_new_evt(col);
            else if (bkgd == DLG_MODE_DMC_EVENT)
                disp_dmc_new_evt(col);
            else
                std::fprintf(stderr, "%s : evt dlg err (%d)\n", "dsp_if_dm_scrl_syserr", bkgd);
        } else if (unmounted_reel()) {
            dsp_if_dm_scrl_unmnt(scrl, col, 1, imdt);
        } else {
            dsp_if_dm_scrl_data(scrl, col, mode, imdt);
        }
    }
    dsp_if_set_flsh_rect(flush_area(imdt), line, 0, GRID_COLUMNS, 1);
}

void dsp_if_all_scrl_main(DSP_IF_DATA *d) {
    d->scrl_data.scrl_main_flg |= (1u << DSP_IF_SCRL_EVTCLR) | (1u << DSP_IF_SCRL_BASE) | (1u << DSP_IF_SCRL_UNMNTREEL);
    run_parts(d, 0);
}

void dsp_if_scrl_main(DSP_IF_DATA *d) { run_parts(d, 1); }

void dsp_if_scrl_imdt_main(DSP_IF_DATA *) {
    if (disp_get_scrl_type() != DISP_SCRL_TYP_SCRL || get_scroll_type() != SCROLL_TYPE_AUTO) return;
    const INT pos = get_recorder_pos();
    if (pos == -1 || pos == get_scroll_edtpos()) return;
    make_scroll_msg(pos);
    DISP_LAYOUT_COL col{};
    disp_get_layout_col_scrl(&col);
    dsp_if_dm_edl_scrl(&col, 1);
}
