// Colour set-up preview of the DM screen: fixed sample texts of the four
// areas in the colours of the record being edited, and the selection frame.
#include "zekmain/dsp_if/dsp_if_coldm.h"

#include <cstdio>
#include <initializer_list>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_dmg.h"
#include "zekmain/init_console/init_mnd.h"
#include "zekmain/lib/egl/egl.h"

// Runs parallel to DspColDmFunc: the getter at an index fills the layout that the drawing function
// at the same index receives. Both tables must keep the same order, which is also the order of the
// bits in coldm_main_flg.
const DSP_COLDM_DSP_FUNC DspColDmDspFunc[DSP_IF_COLDM_MAX] = {
    disp_get_layout_col_edt_area, disp_get_layout_col_tc_id, disp_get_layout_col_dlg_title,
    disp_get_layout_col_scrl,
};
const DSP_COLDM_FUNC DspColDmFunc[DSP_IF_COLDM_MAX] = {
    dsp_if_coldm_edt_area, dsp_if_coldm_tc_area, dsp_if_coldm_dlg_area, dsp_if_coldm_scrl_area,
};

namespace {

constexpr UINT bit(UINT n) { return 1u << n; }
// Screen size in pixels and the text grid in cells. dsp_if_coldm_colfrm() uses them to stretch a
// frame that reaches the last column or line over the remaining pixels.
constexpr int kScreenW = 1024, kScreenH = 768, kCols = 102, kLines = 45;

// Font switches inside a text.
#define F0 "\x80"
// The switches have to stay separate literals. A hex escape takes in every hex digit that follows,
// so "\x81FM" would read the F as part of the number, while F1 "FM" is joined only after the
// escape has been converted.
#define F1 "\x81"
#define F2 "\x82"
#define F3 "\x83"

// Line and column are relative to the layout's origin. The font applies from the first character
// until a switch inside the text changes it.
void text(const DISP_LAYOUT_COL *l, UINT line, UINT col, const char *s, int font, UINT colour)
{
    EGL_TextS(static_cast<int>(l->line + line), static_cast<int>(l->column + col), s, font, colour);
}

void fill(const DISP_LAYOUT_COL *l)
{
    EGL_FillRectS(static_cast<int>(l->line), static_cast<int>(l->column), static_cast<int>(l->width),
                  static_cast<int>(l->height), l->bkgd_col);
}

// A text in a box of `width` cells filled with the layout's background.
void boxed(const DISP_LAYOUT_COL *l, UINT line, UINT col, UINT width, const char *s, int font)
{
    // Clears its own cells on each call, whatever the mode, which is why the callers need no mode
    // argument.
    EGL_FillRectS(static_cast<int>(l->line + line), static_cast<int>(l->column + col), static_cast<int>(width), 1,
                  l->bkgd_col);
    text(l, line, col, s, font, l->font_col);
}

// Sets the geometry only, in absolute screen cells. That is enough for dsp_if_coldm_colfrm(),
// which reads no colour from the layout it is given.
DISP_LAYOUT_COL rect(UINT line, UINT col, UINT width, UINT height)
{
    DISP_LAYOUT_COL r{};
    r.line = line;
    r.column = col;
    r.width = width;
    r.height = height;
    return r;
}

_ZEK_INIT_DATA *rec() { return disp_get_init_data(); }

// Takes the colour from the getter's return value and asks for no output through the pointer.
UINT col_of(UINT (*get)(UINT *)) { return get(nullptr); }

} // namespace

// Draws each area in mode 0, so the areas do not fill their background first. The flag word is
// neither read nor cleared.
void dsp_if_all_coldm_main(DSP_IF_DATA *)
{
    for (UINT area = 0; area < DSP_IF_COLDM_MAX; area++) {
        DISP_LAYOUT_COL l{};
        DspColDmDspFunc[area](&l);
        DspColDmFunc[area](&l, 0);
    }
}

void dsp_if_coldm_main(DSP_IF_DATA *data)
{
    // A reference, so that clearing a bit below reaches the caller's data.
    UINT &flg = data->base_data.coldm.coldm_main_flg;
    for (UINT area = 0; area < DSP_IF_COLDM_MAX; area++) {
        if ((flg & bit(area)) == 0)
            continue;
        DISP_LAYOUT_COL l{};
        DspColDmDspFunc[area](&l);
        // Mode 1 makes the area fill its background before the texts, which removes what the
        // previous drawing left in those cells.
        DspColDmFunc[area](&l, 1);
        // Only the bit of the area just drawn is cleared. With flags 0101 in binary, areas 0 and 2
        // are drawn and the word ends as 0; bits above the last area are left alone.
        flg &= ~bit(area);
    }
}

// ---- edit area -------------------------------------------------------------

void dsp_if_coldm_edt_area(const DISP_LAYOUT_COL *l, int mode)
{
    if (mode == 1)
        fill(l);
    const UINT c = l->font_col;
    text(l, 0, 1, "N 0000", 0, c);
    text(l, 0, 20, F1 "TT" F0 " 00:00:00:00", 0, c);
    text(l, 1, 1, "VA12", 0, c);
    text(l, 1, 20, "R   V", 0, c);
    text(l, 2, 24, "A", 0, c);
    text(l, 3, 1, "MIX   " F1 "TR" F0 "  1:00  " F1 "FM" F0 " P1", 0, c);
    text(l, 4, 17, F1 "TO" F0 " P2", 0, c);
    // Only the font colour of this layout is used; the text is placed by the edit area's own
    // layout.
    DISP_LAYOUT_COL red{};
    disp_get_layout_col_edt_mod_red(&red);
    text(l, 1, 6, "ASSEMBLE", 0, red.font_col);
    disp_dmg_sample(l);
    // The frame is given the number of the area's background colour, from which
    // dsp_if_coldm_colfrm() derives a different one.
    const UINT frame = zek_init_get_edit_bkgd_col(rec());
    if (keycode_initmod_chk_col_sel_edt_all()) {
        dsp_if_coldm_colfrm(l, 0, 0, frame);
    } else if (keycode_initmod_chk_col_sel_edt_mod()) {
        const DISP_LAYOUT_COL r = rect(l->line + 1, l->column + 6, 8, 1);
        dsp_if_coldm_colfrm(&r, 0, 0, frame);
    }
    dsp_if_set_flsh_rect(DSP_IF_FLSH_EDT_AREA, l->line, l->column, l->width, l->height);
}

// ---- source area -----------------------------------------------------------

void dsp_if_coldm_id(const DISP_LAYOUT_COL *l, int mode)
{
    if (mode == 1)
        fill(l);
    const UINT t = col_of(disp_get_font_col_tc_title);
    text(l, 0, 0, "d" "aa" F1 "ID" F2 "aaa" F1 "REEL" F2 "aaa", 2, t);
    for (UINT line : {1u, 3u, 4u, 5u})
        text(l, line, 0, "b" F0 "*", 2, t);
    for (UINT line : {2u, 15u, 16u, 17u})
        text(l, line, 0, "b", 2, t);
    for (UINT line = 6; line <= 14; line++)
        text(l, line, 0, "b" F0 " " F2 "~", 2, t);
    text(l, 18, 0, "g", 2, t);
    text(l, 18, 1, "LEARN PF1 :001", 0, t);
    text(l, 1, 3, "R  (XXXXXX)", 0, l->font_col);
    text(l, 3, 3, "P1 (XXXXXX)M", 0, col_of(disp_get_font_col_frm_src_col));
    text(l, 4, 3, "P2 (XXXXXX)m", 0, col_of(disp_get_font_col_to_src_col));
    text(l, 5, 3, "P3 (XXXXXX)S", 0, l->font_col);
    text(l, 6, 3, "P4 (XXXXXX)s", 0, l->font_col);
    for (int i = 5; i <= 12; i++) {
        char s[32];
        std::snprintf(s, sizeof s, "P%-2d(XXXXXX)", i);
        text(l, static_cast<UINT>(i + 2), 3, s, 0, l->font_col);
    }
}

void dsp_if_coldm_pos(const DISP_LAYOUT_COL *l, int mode)
{
    if (mode == 1)
        fill(l);
    const UINT t = col_of(disp_get_font_col_tc_title);
    text(l, 0, 0, "aaa" F1 "POSITION" F2 "aa", 2, t);
    text(l, 18, 0, "aaaaaaaaaaaaa", 2, t);
    text(l, 1, 1, "00:00:00:00", 0, l->font_col);
    for (int i = 1; i <= 12; i++) {
        char s[32];
        std::snprintf(s, sizeof s, "%02d:00:00:00", i);
        text(l, static_cast<UINT>(i + 2), 1, s, 0, l->font_col);
    }
}

void dsp_if_coldm_stat(const DISP_LAYOUT_COL *l, int mode)
{
    if (mode == 1)
        fill(l);
    const UINT t = col_of(disp_get_font_col_tc_title);
    text(l, 0, 0, "STATUS", 1, t);
    text(l, 18, 0, "aaaaaa", 2, t);
    text(l, 1, 1, "REC", 0, col_of(disp_get_font_col_tc_red_stat));
    for (UINT line = 3; line <= 14; line++)
        text(l, line, 1, "XXXXX", 0, l->font_col);
}

void dsp_if_coldm_tc(const DISP_LAYOUT_COL *l, int mode)
{
    if (mode == 1)
        fill(l);
    const UINT t = col_of(disp_get_font_col_tc_title);
    text(l, 0, 0,
         "aaaaaaa" F1 "IN" F2 "aaaaaaaaaaa" F1 "OUT" F2 "aaaaaaaa" F1 "DURATION" F2 "aaaa" F1 "SPEED" F2 "aaaaaaa", 2,
         t);
    // Fifty-five cells and the terminator, well inside the 64 bytes.
    char rule[64];
    for (int i = 0; i < 55; i++)
        rule[i] = 'a';
    rule[55] = '\0';
    text(l, 18, 0, rule, 2, t);
    text(l, 1, 2, "00:00:00:00.  00:00:00:00.  00:00:00:00", 0, l->font_col);
    text(l, 3, 2, "01:00:00:00.  01:00:01:00.  00:00:01:00  -100.0  D100", 0, col_of(disp_get_font_col_frm_src_col));
    text(l, 4, 2, "02:00:00:00.  02:00:02:00.  00:00:02:00   115.0" F1 "P" F0 " E100", 0,
         col_of(disp_get_font_col_to_src_col));
    text(l, 5, 2, "03:00:00:00.  03:00:03:00.  00:00:03:00          V100", 0, l->font_col);
    for (int i = 4; i <= 12; i++) {
        char s[96];
        // The end time is the start plus the duration: for i = 4 the text is 04:00:00:00,
        // 04:00:04:00 and 00:00:04:00.
        std::snprintf(s, sizeof s, "%02d:00:00:00.  %02d:00:%02d:00.  00:00:%02d:00", i, i, i, i);
        text(l, static_cast<UINT>(i + 2), 2, s, 0, l->font_col);
    }
}

void dsp_if_coldm_src(const DISP_LAYOUT_COL *l, int mode)
{
    if (mode == 1)
        fill(l);
    const UINT t = col_of(disp_get_font_col_tc_title);
    text(l, 0, 0, "aa" F1 "SOURCE" F2 "aa", 2, t);
    text(l, 18, 0, "aaaaaaaaaa", 2, t);
    text(l, 1, 1, "XXXXXXXX", 0, l->font_col);
    for (UINT i = 1; i <= 12; i++)
        text(l, i + 2, 1, "XXXXXXXX", 0, l->font_col);
}

void dsp_if_coldm_fcm(const DISP_LAYOUT_COL *l, int mode)
{
    if (mode == 1)
        fill(l);
    const UINT t = col_of(disp_get_font_col_tc_title);
    text(l, 0, 0, "aae", 2, t);
    text(l, 18, 0, "aaf", 2, t);
    for (UINT line = 1; line <= 17; line++)
        text(l, line, 2, "c", 2, t);
    text(l, 1, 1, "d", 0, l->font_col);
    for (UINT i = 1; i <= 12; i++)
        text(l, i + 2, 1, i == 3 ? "N" : "d", 0, l->font_col);
}

void dsp_if_coldm_runtime(const DISP_LAYOUT_COL *l) { boxed(l, 0, 7, 4, "5:00", 0); }
void dsp_if_coldm_bkgdrecnum(const DISP_LAYOUT_COL *l) { boxed(l, 0, 0, l->width, "[REC 0000]", 0); }
void dsp_if_coldm_monmute(const DISP_LAYOUT_COL *l) { boxed(l, 0, 0, 8, "12345678", 3); }

void dsp_if_coldm_tc_area(const DISP_LAYOUT_COL *l, int mode)
{
    // The getter receives only the array's address, so the array must provide all six rectangles.
    // Their order is fixed by the calls below: id, position, status, time code, source, fcm. The
    // frame selection uses the same indices.
    DISP_LAYOUT_COL sub[6];
    disp_get_layout_col_tc_area(sub);
    dsp_if_coldm_id(&sub[0], mode);
    dsp_if_coldm_pos(&sub[1], mode);
    dsp_if_coldm_stat(&sub[2], mode);
    dsp_if_coldm_tc(&sub[3], mode);
    dsp_if_coldm_src(&sub[4], mode);
    dsp_if_coldm_fcm(&sub[5], mode);
    DISP_LAYOUT_COL run{}, num{}, aud{};
    disp_get_layout_col_run_time(&run);
    disp_get_layout_col_bkgdrec_num(&num);
    disp_get_layout_col_aud_mon(&aud);
    dsp_if_coldm_runtime(&run);
    dsp_if_coldm_bkgdrecnum(&num);
    dsp_if_coldm_monmute(&aud);

    const _ZEK_INIT_DATA *r = rec();
    // The whole area starts at the first rectangle and spans the full 102 columns. It serves both
    // as the frame for "all" and as the flushed region.
    const DISP_LAYOUT_COL whole = rect(sub[0].line, sub[0].column, kCols, sub[0].height);
    (void)l;
    // Tested after all the sub-areas are drawn, so that no fill or text covers the frame. The
    // first selection that holds wins, and at most one frame is drawn.
    if (keycode_initmod_chk_col_sel_src_all()) {
        dsp_if_coldm_colfrm(&whole, 0, 0, zek_init_get_src_tc_bkgd_col(r));
    } else if (keycode_initmod_chk_col_sel_src_lid()) {
        dsp_if_coldm_colfrm(&sub[0], 0, 0, zek_init_get_src_id_bkgd_col(r));
    } else if (keycode_initmod_chk_col_sel_src_pos()) {
        dsp_if_coldm_colfrm(&sub[1], 0, 0, zek_init_get_src_pos_bkgd_col(r));
    } else if (keycode_initmod_chk_col_sel_src_sts()) {
        dsp_if_coldm_colfrm(&sub[2], 0, 0, zek_init_get_src_stat_bkgd_col(r));
    } else if (keycode_initmod_chk_col_sel_src_tim()) {
        dsp_if_coldm_colfrm(&sub[3], 0, 0, zek_init_get_src_tc_bkgd_col(r));
    } else if (keycode_initmod_chk_col_sel_src_nam()) {
        dsp_if_coldm_colfrm(&sub[4], 0, 0, zek_init_get_src_name_bkgd_col(r));
    } else if (keycode_initmod_chk_col_sel_src_fcm()) {
        dsp_if_coldm_colfrm(&sub[5], 0, 0, zek_init_get_src_fcm_bkgd_col(r));
    } else if (keycode_initmod_chk_col_sel_src_sts_sp()) {
        const DISP_LAYOUT_COL rec_sample = rect(sub[2].line + 1, sub[2].column + 1, 3, 1);
        dsp_if_coldm_colfrm(&rec_sample, 0, 0, zek_init_get_src_stat_bkgd_col(r));
    } else if (keycode_initmod_chk_col_sel_src_run()) {
        const UINT end = run.column + run.width;
        // One box around the record number and the run time, from the left edge of the first to
        // the right edge of the second. With number column 60 and a run time ending at 82, the
        // width is 22. The columns are unsigned, so an end at or before the start would wrap to a
        // huge width; the number's own width is used then.
        const DISP_LAYOUT_COL box = rect(num.line, num.column, end > num.column ? end - num.column : num.width, num.height);
        dsp_if_coldm_colfrm(&box, 0, 0, zek_init_get_src_tc_bkgd_col(r));
    } else if (keycode_initmod_chk_col_sel_src_aud()) {
        dsp_if_coldm_colfrm(&aud, 0, 0, zek_init_get_src_name_bkgd_col(r));
    }
    dsp_if_set_flsh_rect(DSP_IF_FLSH_TC_AREA, whole.line, whole.column, whole.width, whole.height);
}

// ---- dialog area -----------------------------------------------------------

void dsp_if_coldm_dlg_area(const DISP_LAYOUT_COL *layout, int mode)
{
    // A copy, because the layout passed in is const and its width is replaced by the full 102
    // columns for the fill, the frame and the flush.
    DISP_LAYOUT_COL l = *layout;
    l.width = kCols;
    if (mode == 1)
        fill(&l);
    text(&l, 0, 1, "RECORD", 0, col_of(disp_get_font_col_dlg_red_title));
    text(&l, 0, 9, "XXXX:", 0, l.font_col);
    text(&l, 1, 1, "ERROR MESSAGE", 0, col_of(disp_get_font_col_dlg_err_msg));
    // The three prompt lines have a layout of their own, so their lines and columns count from its
    // origin and not from the dialog's.
    DISP_LAYOUT_COL m{};
    disp_get_layout_col_dlg_msg(&m);
    text(&m, 0, 0, "SELECT BLOCK (" F2 "|" F0 "," F2 "}" F0 "," F2 "{" F0 "," F2 "z" F0 ")", 0, m.font_col);
    text(&m, 1, 0, "SELECT BG COLOR ([ALL STOP]), CHAR COLOR ([SHIFT]+[ALL STOP])", 0, m.font_col);
    text(&m, 2, 28, "-00 00 00 00   FRAME", 0, m.font_col);
    const UINT frame = zek_init_get_dlg_bkgd_col(rec());
    if (keycode_initmod_chk_col_sel_dlg_all()) {
        dsp_if_coldm_colfrm(&l, 0, 0, frame);
    } else if (keycode_initmod_chk_col_sel_dlg_sp()) {
        // The six cells of "RECORD"; the error case below covers the thirteen cells of "ERROR
        // MESSAGE" on the next line. Both must follow the texts drawn above.
        const DISP_LAYOUT_COL r = rect(l.line, l.column + 1, 6, 1);
        dsp_if_coldm_colfrm(&r, 0, 0, frame);
    } else if (keycode_initmod_chk_col_sel_dlg_err()) {
        const DISP_LAYOUT_COL r = rect(l.line + 1, l.column + 1, 13, 1);
        dsp_if_coldm_colfrm(&r, 0, 0, frame);
    }
    dsp_if_set_flsh_rect(DSP_IF_FLSH_DLG_AREA, l.line, l.column, l.width, l.height);
}

// ---- scroll area -----------------------------------------------------------

void dsp_if_coldm_scrl_area(const DISP_LAYOUT_COL *l, int mode)
{
    if (mode == 1)
        fill(l);
    const UINT c = l->font_col;
// A macro and not a constant, because only literals can be joined with the font switches at
// compile time.
#define RULE44 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
    text(l, 3, 1, RULE44 F0 " TOP OF EDL " F2 RULE44, 2, c);
    text(l, 4, 1, "MASTER RECORDER REEL XXXXXX", 0, c);
    text(l, 5, 1,
         "0001  000001 V12345678" F2 "A" F0 " C                 00:00:00:00  00:00:05:00  00:00:00:00  00:00:05:00",
         0, c);
    text(l, 6, 1,
         F3 "0002R" F0 " 000002 V12345678" F2 "A" F0
            "!C  V-01:00 +01:00 00:00:05:00  00:00:10:00  00:00:05:00  00:00:10:00 DM+100.0",
         0, c);
    // This row alone uses the scroll area's "cur_edt" font colour, and it is the line framed for
    // the "rcl" selection below.
    text(l, 7, 1,
         F3 "0003R" F0 " 000003 V12345678" F2 "A" F0
            "!C  V-01:00 +01:00 00:00:10:00  00:00:15:00  00:00:10:00  00:00:15:00 DM+100.0",
         0, col_of(disp_get_font_col_scrl_cur_edt));
    EGL_FillRectS(static_cast<int>(l->line + 8), static_cast<int>(l->column), static_cast<int>(l->width), 1,
                  col_of(disp_get_bkgd_col_scrl_cur_edt));
    // Starts at column 0, one cell before the other rows, because of the leading "x"; "0004R" then
    // lines up with the event numbers above.
    text(l, 8, 0,
         F2 "x" F3 "0004R" F0 " 000004 V12345678" F2 "A" F0
            "!C  V-01:00 +01:00 00:00:15:00  00:00:20:00  00:00:15:00  00:00:20:00 DM+100.0",
         0, c);
    text(l, 9, 1, RULE44 F0 " END OF EDL " F2 RULE44, 2, c);
#undef RULE44
    // Drawn after the row text, since it lies over it. The switch bytes take no cell, so columns
    // 43 to 53 hold the row's first time code, 00:00:15:00.
    text(l, 8, 43, "iiiiiiiiiii", 2, col_of(disp_get_font_col_scrl_cur_char));
    const _ZEK_INIT_DATA *r = rec();
    if (keycode_initmod_chk_col_sel_scr_all()) {
        dsp_if_coldm_colfrm(l, 0, 0, zek_init_get_scrl_bkgd_col(r));
    } else if (keycode_initmod_chk_col_sel_scr_rcl()) {
        const DISP_LAYOUT_COL line = rect(l->line + 7, l->column, l->width, 1);
        dsp_if_coldm_colfrm(&line, 0, 0, zek_init_get_scrl_bkgd_col(r));
    } else if (keycode_initmod_chk_col_sel_scr_crt()) {
        const DISP_LAYOUT_COL line = rect(l->line + 8, l->column, l->width, 1);
        // The height addition of 4 makes this frame four pixels taller than its text line.
        dsp_if_coldm_colfrm(&line, 0, 4, zek_init_get_scrl_cur_bkgd_col(r));
    }
    dsp_if_set_flsh_rect(DSP_IF_FLSH_SCRL_AREA, l->line, l->column, l->width, l->height);
}

// ---- selection frame -------------------------------------------------------

void dsp_if_coldm_colfrm(const DISP_LAYOUT_COL *r, int dy, int dh, UINT p)
{
    if (r == nullptr)
        return;
    // Cell size and grid origin in pixels. Without them the frame cannot be placed, so a failing
    // query draws nothing.
    EGL_CM_Info cm{};
    if (EGL_GetCMInfo(&cm) != 0)
        return;
    // Signed copies, because the pixel arithmetic below mixes them with dy, dh and differences.
    const int line = static_cast<int>(r->line), column = static_cast<int>(r->column);
    const int width = static_cast<int>(r->width), height = static_cast<int>(r->height);
    int x, w, y, h;
    // A frame at column 0 begins at the screen edge and takes in the left margin. With an origin
    // of 2 and cells 10 wide, column 0 and width 5 give x = 0, w = 52, while column 3 gives x =
    // 32, w = 50.
    if (column == 0) {
        x = 0;
        w = cm.x + cm.width * width;
    } else {
        x = cm.x + cm.width * column;
        w = cm.width * width;
    }
    // A frame ending at the last column also takes in the right margin. In the same example the
    // full width is 2 + 1020, and 1024 - 2 - 1020 = 2 more reach the screen edge.
    if (column + width == kCols)
        w += kScreenW - cm.x - cm.width * kCols;
    if (line == 0) {
        y = 0;
        h = cm.y + cm.height * height + dh - dy;
    } else {
        // dy lowers the top edge and is also taken from the height, so the bottom stays in place;
        // dh moves only the bottom.
        y = cm.y + cm.height * line + dy;
        h = cm.height * height + dh - dy;
    }
    if (line + height == kLines)
        h += kScreenH - cm.y - cm.height * kLines;
    // The next palette number after p, going back to 0 past 14: 3 gives 4, 13 gives 14, and 14
    // gives 0. The number therefore always differs from the background's own.
    const UINT colour = disp_get_col_plt_num(p + 1 > 14 ? 0 : p + 1);
    // Three nested rectangles, each inset by one pixel, build a thick frame that grows inwards and
    // stays within the computed box.
    EGL_Draw_Rect(x, y, w, h, colour);
    EGL_Draw_Rect(x + 1, y + 1, w - 2, h - 2, colour);
    EGL_Draw_Rect(x + 2, y + 2, w - 4, h - 4, colour);
}
