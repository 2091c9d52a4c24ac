// Dialog area: the builder that derives the dialog lines from the console's
// dialog mode and step, the marker, the progress entry points, and the part
// drawers that compose and draw the title, the two messages and the error
// line.
#include "zekmain/disp/disp_dlg.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "zekmain/auto_rec_console/auto_rec_console.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_init_func.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/setup_console/setup_console.h"
#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/edit_console/keycode_track_menu.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_const_reg.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/edit_console/keycode_swvp.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"
#include "zekmain/edit_console/keycode_sync_time.h"
#include "zekmain/edit_console/keycode_rclseg.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/edit_console/keycode_vproc.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/system/zek_sys.h"

// Area builder of the scratch-pad field (marks dialog part 4).
void disp_scrpd_area();

// Holds the fill count of the progress bar composed last, shared by the plain and the advanced
// clean-up. The two init functions reset it, so that the first bar of a run is drawn.
UBYTE DispDmPrgrsCnt = DISP_DLG_PRGRS_NONE;

// Indexed by the effect type of the current record. disp_dlg_make_title() tests for a value below
// 8 before reading it.
const UINT Disp_Eff_Dlg_Title[8] = {
    DISP_DLG_TITLE_NO,  DISP_DLG_TITLE_CUT, DISP_DLG_TITLE_MIX, DISP_DLG_TITLE_WIPE,
    DISP_DLG_TITLE_S_MIX, DISP_DLG_TITLE_NAM, DISP_DLG_TITLE_MAN, DISP_DLG_TITLE_KEY,
};

// The index is both the clean-up function number and its bit in the automatic clean-up set, so
// this order and that of the name table below must stay the same.
const char *const Disp_LmAdvclnupExec_Mark[DISP_LM_ADVCLNUP_EXEC_NUM] = {"S", "C", "J", "M", "P"};

// Full names for the same indexes. The store prompt uses them when a single function is selected.
const char *const Disp_LmAdvclnupExec_Name[DISP_LM_ADVCLNUP_EXEC_NUM] = {
    "SEPARATE A/V", "CLEAN OVERLAP", "JOIN MATCH EDITS", "MAXIMIZE A/V", "PULL UP GAPS",
};

// "\x82" "z" "\x80" is the right arrow.
const char *const Disp_Dlg_Msg_Field[DISP_DLG_MSG_FIELD_MAX] = {
    "IN F2 \x82" "z\x80" " F1,  ",
    "IN F1 \x82" "z\x80" " F2,  ",
    "OUT F2 \x82" "z\x80" " F1,  ",
    "OUT F1 \x82" "z\x80" " F2,  ",
};

// Entry i names bit i of the save-area set, so reordering the table would show the wrong areas.
// make_save_area() adds the separating blanks.
const char *const Disp_InitDataItemNameShort[DISP_INIT_DATA_ITEM_NUM] = {
    "SYS", "EXE", "EDL", "AS1", "AS2", "AS3", "GPI", "AUX", "PFK", "DSP", "KEY",
};

// Same bit-to-name rule as the table above, for the setup areas.
const char *const Disp_SetupDataItemNameShort[DISP_SETUP_DATA_ITEM_NUM] = {
    "KBD", "AUD", "SWR", "MIX", "VTR", "SPR", "VQE",
};

namespace {

// In the dialog texts 0x82 switches to the second font and 0x80 switches back. The arrow carries
// both codes, so the text after it is drawn normally.
constexpr const char *ARROW_RIGHT = " \x82" "z\x80" " ";
// Indexed by lm_get_frm_mode(). The user of the table checks for a value below 4 and adds no text
// otherwise.
constexpr const char *FRM_MODE_TEXT[4] = {
    "DF \x82" "z\x80" " NDF (TC Base),  ",
    "NDF \x82" "z\x80" " DF (TC Base),  ",
    "DF \x82" "z\x80" " NDF (DURATION Base),  ",
    "NDF \x82" "z\x80" " DF (DURATION Base),  ",
};
constexpr const char *BLANK11 = "           ";
// Marks an edit number or a crosspoint that has no value. The formatters turn it into blanks of
// the usual width, so the columns behind it do not move.
constexpr UINT EDIT_NUM_UNSET = 0xFFFF;
// Compared with device ids to detect that no device is chosen, in the file list and in the DMC
// event title.
constexpr UINT LGID_NONE = 78;

// ---- bounded text helpers (every buffer is DISP_DLG_STR_SIZE bytes) ---------

void str_clear(char *dst) { std::memset(dst, 0, DISP_DLG_STR_SIZE); }

// Appends as much as fits and always ends the text. The buffer size is assumed, not passed, so dst
// must be a full dialog buffer. With room for three characters, "ABCDE" adds "ABC"; a null source
// adds nothing.
void str_cat(char *dst, const char *src)
{
    if (!src)
        return;
    // The search stops at the last byte, so n is at most the size minus one and the room computed
    // next cannot go below zero.
    size_t n = strnlen(dst, DISP_DLG_STR_SIZE - 1);
    size_t room = DISP_DLG_STR_SIZE - 1 - n;
    size_t k = strnlen(src, room);
    std::memcpy(dst + n, src, k);
    dst[n + k] = 0;
}

void str_set(char *dst, const char *src)
{
    // The target is emptied before src is read, so src must not point into dst.
    dst[0] = 0;
    str_cat(dst, src);
}

// Formatted variant of str_cat(). The attribute makes the compiler check the arguments against the
// format, as it does for printf.
__attribute__((format(printf, 2, 3))) void str_catf(char *dst, const char *fmt, ...)
{
    size_t n = strnlen(dst, DISP_DLG_STR_SIZE - 1);
    va_list ap;
    va_start(ap, fmt);
    // The size passed is what remains after the present text, terminator included, so a long
    // result is cut at the end of the buffer.
    std::vsnprintf(dst + n, DISP_DLG_STR_SIZE - n, fmt, ap);
    va_end(ap);
}

// Overwrites len characters at a fixed column, without a terminator.
void str_put(char *dst, int col, const char *src, size_t len)
{
    // The last byte of the buffer is out of reach, because it has to remain free for the
    // terminator.
    if (col < 0 || col >= DISP_DLG_STR_SIZE - 1)
        return;
    size_t room = DISP_DLG_STR_SIZE - 1 - static_cast<size_t>(col);
    // Stops at the end of src or after len characters, whichever comes first. A short text
    // therefore leaves the template's own characters standing to its right.
    size_t k = strnlen(src, len < room ? len : room);
    std::memcpy(dst + col, src, k);
}

// A reel name of a record (7 bytes, not always terminated): at most six
// characters and a zero.
void reel_copy(char out[7], const void *reel)
{
    // Zeroing all seven bytes supplies the terminator after at most six copied ones. A null reel
    // gives an empty string.
    std::memset(out, 0, 7);
    if (reel)
        std::memcpy(out, reel, strnlen(static_cast<const char *>(reel), 6));
}

// An edit number as four characters: blanks when unset, else its last four
// digits.
void edit_num4(char out[5], UINT num)
{
    // Each result is exactly four characters: 7 becomes "0007", 12345 becomes "2345", and the
    // unset value becomes four blanks. Fixed width is what lets put_num() overwrite a gap in a
    // template.
    if (num == EDIT_NUM_UNSET)
        std::memcpy(out, "    ", 5);
    else
        std::snprintf(out, 5, "%04u", num % 10000u);
}

// A timecode position as 11 characters, or blanks when unset.
void tcpos11(char out[DISP_TCPOS_STR_SIZE], const TCPOS *pos)
{
    // Twelve bytes include the terminator. The blanks are laid down first so that they remain when
    // the formatter has no position to write.
    std::memcpy(out, BLANK11, 12);
    disp_common_make_tcpos(out, pos);
}

// "%3d" of a crosspoint, or three blanks when unset.
void xpt3(char out[8], UINT xpt)
{
    // Crosspoint 5 becomes two blanks and "5". The unset value gives three blanks, so both sides
    // of the arrow keep their width.
    if (xpt == EDIT_NUM_UNSET)
        std::memcpy(out, "   ", 4);
    else
        std::snprintf(out, 8, "%3u", xpt);
}

// Returns the function's letter when its bit is set, else one blank to hold the place. A set of
// binary 00101 gives S and J. A null set counts as empty; func must be a valid table index.
const char *advclnup_mark(const uint32_t *set, int func)
{
    return set && (*set >> func) & 1u ? Disp_LmAdvclnupExec_Mark[func] : " ";
}

// ---- first-message edit-number templates ---------------------------------

struct EditNumCols {
    // Describes where the four-character numbers go in one message template. The columns count
    // from 0 at the start of the text.
    UINT msg;
    int8_t start, end, after, rpl_start, rpl_end; // -1: not written
};

// The columns must match the gaps in the message texts, so changing a text means changing its row.
// In the delete message with ripple on, the numbers go to columns 13, 23, 43 and 53.
constexpr EditNumCols EDIT_NUM_COLS[] = {
    {DISP_DLG_MSG_DEL, 13, 23, -1, -1, -1},
    {DISP_DLG_MSG_DEL_RPL_ON, 13, 23, -1, 43, 53},
    {DISP_DLG_MSG_DEL_RPL_OFF, 13, 23, -1, -1, -1},
    {DISP_DLG_MSG_DEL_NO_RPL, 13, 23, -1, -1, -1},
    {DISP_DLG_MSG_RPL_ON, -1, -1, -1, 13, 23},
    {DISP_DLG_MSG_AUTO_REC, 13, 23, -1, -1, -1},
    {DISP_DLG_MSG_AUTO_REC_PROG, 13, 23, -1, -1, -1},
    {DISP_DLG_MSG_LM_START_END_AFTER, 6, 16, 28, -1, -1},
    {DISP_DLG_MSG_LM_START_END_AFTER_RPL_ON, 6, 16, 28, 48, 58},
    {DISP_DLG_MSG_LM_START_END_AFTER_RPL_OFF, 6, 16, 28, -1, -1},
    {DISP_DLG_MSG_LM_START_END_AFTER_NO_RPL, 6, 16, 28, -1, -1},
    {DISP_DLG_MSG_LM_AFTER, -1, -1, 6, -1, -1},
    {DISP_DLG_MSG_LM_AFTER_RPL_ON, -1, -1, 6, 26, 36},
    {DISP_DLG_MSG_LM_AFTER_RPL_OFF, -1, -1, 6, -1, -1},
    {DISP_DLG_MSG_LM_AFTER_NO_RPL, -1, -1, 6, -1, -1},
    {DISP_DLG_MSG_LM_RENUMBER, 6, 16, -1, -1, -1},
    {DISP_DLG_MSG_LM_MOD_CLR_REC, 21, 31, -1, -1, -1},
    {DISP_DLG_MSG_LM_MOD_SET_REC, 19, 29, -1, -1, -1},
    {DISP_DLG_MSG_START_END, 6, 16, -1, -1, -1},
    {DISP_DLG_MSG_NEW_EDIT_NUM, 12, -1, -1, -1, -1},
    {DISP_DLG_MSG_SAVE_EDIT_NUM, 11, 21, -1, -1, -1},
    {DISP_DLG_MSG_MERGE_EDIT_NUM, 12, 22, -1, -1, -1},
};

// A null result tells disp_dlg_make_fst_msg() that the message is not one of these plain templates
// and has to go through its switch.
const EditNumCols *edit_num_cols(UINT msg)
{
    for (const EditNumCols &row : EDIT_NUM_COLS)
        if (row.msg == msg)
            return &row;
    return nullptr;
}

void put_num(char *dst, int col, UINT num)
{
    // Negative columns mark numbers the template does not have, so callers can pass all five
    // columns without testing them.
    if (col < 0)
        return;
    char n[5];
    edit_num4(n, num);
    str_put(dst, col, n, 4);
}

void make_edit_num_msg(char *dst, const EditNumCols &cols)
{
    const EDIT_NUM_DATA *e = edl_get_edit_num_data();
    const RPL_DATA *r = edl_get_ripple_data();
    // The template has to be in place before the numbers, since str_set() replaces the text and
    // put_num() overwrites characters inside it.
    str_set(dst, disp_common_get_str_dlg_msg(cols.msg));
    put_num(dst, cols.start, e->start);
    put_num(dst, cols.end, e->end);
    put_num(dst, cols.after, e->after);
    put_num(dst, cols.rpl_start, r->rpl_start);
    put_num(dst, cols.rpl_end, r->rpl_end);
    // Appended behind the template rather than put in a gap, so its length may vary. Edit 3 of 12
    // ends in "3/12 ]", with the 3 padded to four places.
    if (cols.msg == DISP_DLG_MSG_AUTO_REC_PROG)
        str_catf(dst, "[ PROGRESS  %4d/%d ]", auto_rec_get_proc_edit(), auto_rec_get_total_edit());
}

// First message 94: old reel, old and new recorder time, start and end.
void make_rtime_msg(char *dst)
{
    const EDIT_NUM_DATA *e = edl_get_edit_num_data();
    str_set(dst, disp_common_get_str_dlg_msg(DISP_DLG_MSG_LM_MOD_RTIME));
    char reel[7];
    reel_copy(reel, e->old_reel);
    str_put(dst, 2, reel, 6);
    char t[DISP_TCPOS_STR_SIZE];
    // An unset time is skipped, which leaves the template's own characters in that field. The new
    // time below follows the same rule.
    if (e->old_time.tcfield != -1) {
        tcpos11(t, &e->old_time);
        str_put(dst, 10, t, 11);
    }
    if (e->new_time.tcfield != -1) {
        tcpos11(t, &e->new_time);
        str_put(dst, 26, t, 11);
    }
    put_num(dst, 46, e->start);
    put_num(dst, 56, e->end);
}

// ---- list-modify messages 213-224 --------------------------------------------

void cat_edit_mode(char *dst, uint32_t mode)
{
    char m[DISP_DM_EDIT_MODE_STR_SIZE];
    // A local copy is passed because the text maker takes a pointer to the mode bits.
    UINT bits = mode;
    int font2 = disp_dm_make_edit_mode(m, &bits);
    str_cat(dst, m);
    // The mode text may end in the second font. Without this code, the arrow or the START text
    // behind it would be drawn in that font too.
    if (font2)
        str_cat(dst, "\x80");
}

// Appends to dst, which the caller has already cleared. Cases that break out of the switch share
// the START and END tail at the bottom; the edit-mode and crosspoint cases write their own and
// return.
void make_lm_mod_msg(char *dst, UINT msg)
{
    const EDIT_NUM_DATA *e = edl_get_edit_num_data();
    char old_reel[7], new_reel[7], st[5], en[5];
    reel_copy(old_reel, e->old_reel);
    reel_copy(new_reel, e->new_reel);
    edit_num4(st, e->start);
    edit_num4(en, e->end);
    // The select variants show the reel in square brackets and the set variants in round ones, so
    // that one case can serve both steps of the entry.
    bool sel = msg == DISP_DLG_MSG_LM_MOD_PTIME_SEL_REEL || msg == DISP_DLG_MSG_LM_MOD_FRM_SEL_REEL ||
               msg == DISP_DLG_MSG_LM_MOD_FIELD_EDIT_SEL_REEL || msg == DISP_DLG_MSG_LM_MOD_XPT_SEL_REEL;
    // Padding to six characters keeps the rest of the line in place: reel "AB" gives "(AB    )".
    const char *reel_fmt = sel ? "REEL [%-6s]  " : "REEL (%-6s)  ";
    switch (msg) {
    case DISP_DLG_MSG_LM_MOD_REEL_SEL_OLD_REEL:
        str_catf(dst, "REEL [%-6s]%s(%-6s),  ", old_reel, ARROW_RIGHT, new_reel);
        break;
    case DISP_DLG_MSG_LM_MOD_REEL_SEL_NEW_REEL:
        str_catf(dst, "REEL (%-6s)%s[%-6s],  ", old_reel, ARROW_RIGHT, new_reel);
        break;
    case DISP_DLG_MSG_LM_MOD_REEL_SET_REEL:
        str_catf(dst, "REEL (%-6s)%s(%-6s),  ", old_reel, ARROW_RIGHT, new_reel);
        break;
    case DISP_DLG_MSG_LM_MOD_EDMD:
        str_cat(dst, "MODE ");
        cat_edit_mode(dst, e->old_editmode);
        str_cat(dst, ARROW_RIGHT);
        cat_edit_mode(dst, e->new_editmode);
        str_catf(dst, ", START %s  END %s", st, en);
        return;
    case DISP_DLG_MSG_LM_MOD_PTIME_SEL_REEL:
    case DISP_DLG_MSG_LM_MOD_PTIME_SET_REEL: {
        char t_old[DISP_TCPOS_STR_SIZE], t_new[DISP_TCPOS_STR_SIZE];
        // Unset times come out as blanks of the same width, so the arrow stays at the same column
        // while the times are being entered.
        tcpos11(t_old, &e->old_time);
        tcpos11(t_new, &e->new_time);
        str_catf(dst, sel ? "P[%-6s]  " : "P(%-6s)  ", old_reel);
        str_catf(dst, "%s%s%s,  ", t_old, ARROW_RIGHT, t_new);
        break;
    }
    case DISP_DLG_MSG_LM_MOD_FRM_SEL_REEL:
    case DISP_DLG_MSG_LM_MOD_FRM_SET_REEL: {
        str_catf(dst, reel_fmt, old_reel);
        uint8_t m = lm_get_frm_mode();
        // A mode outside the table leaves the conversion text out, while the reel and the START
        // and END numbers still appear.
        if (m < 4)
            str_cat(dst, FRM_MODE_TEXT[m]);
        break;
    }
    case DISP_DLG_MSG_LM_MOD_FIELD_EDIT_SEL_REEL:
    case DISP_DLG_MSG_LM_MOD_FIELD_EDIT_SET_REEL:
        str_catf(dst, reel_fmt, old_reel);
        if (e->field < DISP_DLG_MSG_FIELD_MAX)
            str_cat(dst, Disp_Dlg_Msg_Field[e->field]);
        break;
    case DISP_DLG_MSG_LM_MOD_XPT_SEL_REEL:
    case DISP_DLG_MSG_LM_MOD_XPT_SET_REEL: {
        char x_old[8], x_new[8];
        // In this message the record's after and new_num fields carry the old and the new
        // crosspoint, not edit numbers, so they are formatted with xpt3().
        xpt3(x_old, e->after);
        xpt3(x_new, e->new_num);
        str_catf(dst, reel_fmt, old_reel);
        str_catf(dst, "%s XPT %s%s%s,  START %s  END %s", lm_get_tmp_xpt_dev() ? "MIXER" : "SWER", x_old,
                 ARROW_RIGHT, x_new, st, en);
        return;
    }
    default:
        return;
    }
    str_catf(dst, "START %s  END %s", st, en);
}

// ---- clean-up progress bars ------------------------------------------------

// 0x82 and twenty cells of the bar of the progress counts in the render data;
// 0 (nothing to draw) when the count of filled cells did not change.
int make_prog_bar(char *dst)
{
    // The counts were stored by the progress entry points before they marked the first message.
    // The bar is worked out from them when the line is drawn.
    const _DSP_IF_DLG_DATA &d = dsp_if_get_data()->dlg_data;
    // 64-bit values keep done * 100 from overflowing when the counts use all of 32 bits.
    uint64_t total = d.dlg_prog_total;
    uint64_t done = d.dlg_prog_fnshd;
    // No total counts as nothing done yet; more done than the total fills the bar.
    uint64_t c = total ? done * 100 / total / 5 + 1 : 1;
    // The full count is one above the number of cells. With 50 of 200 done the value is 25 / 5 + 1
    // = 6; with everything done it is 21, which is also the upper limit.
    if (c > DISP_DLG_PRGRS_CELLS + 1)
        c = DISP_DLG_PRGRS_CELLS + 1;
    // Most progress calls do not move the bar by a cell. Returning 0 makes the drawer leave the
    // line alone, so the bar already on the screen remains.
    if (c == DispDmPrgrsCnt)
        return 0;
    // Remembered when the text is composed, not when it reaches the screen. Composing the same
    // count again would therefore give no text.
    DispDmPrgrsCnt = static_cast<UBYTE>(c);
    // Room for the leading font code, the cells and the terminator.
    char bar[DISP_DLG_PRGRS_CELLS + 2];
    bar[0] = '\x82';
    // The letters are symbols of the second font: 'v' for a filled cell, 'w' for an empty one. A
    // value of 6 fills six cells, and a value of 1, at the very start, already fills one.
    for (int i = 1; i <= DISP_DLG_PRGRS_CELLS; i++)
        bar[i] = c >= static_cast<uint64_t>(i) ? 'v' : 'w';
    bar[DISP_DLG_PRGRS_CELLS + 1] = 0;
    str_cat(dst, bar);
    return 1;
}

// ---- initial-condition and setup prompts -----------------------------------

void make_save_area(char *dst, const uint32_t *set, const char *const *names, int count)
{
    // A missing set leaves the line as the caller cleared it, the same result as a set with no
    // bits.
    if (!set)
        return;
    int n = 0;
    for (int i = 0; i < count; i++) {
        if ((*set >> i) & 1u) {
            str_cat(dst, names[i]);
            str_cat(dst, " ");
            n++;
        }
    }
    if (n == 0)
        return;
    // With every area chosen, the list is kept and "(ALL)" follows the last blank.
    if (n == count) {
        str_cat(dst, "(ALL)");
    } else {
        size_t len = strnlen(dst, DISP_DLG_STR_SIZE - 1);
        // Removes the blank behind the last name. Setup bits 0 and 2 first give "KBD SWR " and end
        // as "KBD SWR".
        if (len > 0)
            dst[len - 1] = 0;
    }
}

// Returns 0 for the colour function alone, which tells the drawer not to touch the message line.
// Other functions produce a text and return 1.
int make_init_msg(char *dst)
{
    int f = keycode_initmod_get_funcmod();
    int dm = keycode_initmod_get_dlgmod();
    switch (f) {
    case INIT_FUNC_MODE_SYSTEM:
    case INIT_FUNC_MODE_EXE:
    case INIT_FUNC_MODE_EDL:
    case INIT_FUNC_MODE_MENUDISP:
        str_set(dst, Disp_Init_Msg_Cur_Two);
        break;
    case INIT_FUNC_MODE_ASSIGN1:
    case INIT_FUNC_MODE_ASSIGN2:
        str_set(dst, Disp_Init_Msg_Cur_Four);
        break;
    case INIT_FUNC_MODE_ASSIGN3:
        str_set(dst, dm == INIT_DLG_MODE_ASSIGN_XJL_REEL ? disp_init_get_dlg_msg_str(f) : Disp_Init_Msg_Cur_Four);
        break;
    case INIT_FUNC_MODE_GPI:
        str_set(dst, Disp_Init_Msg_Gpi);
        break;
    case INIT_FUNC_MODE_HNDL_FILE:
        // While the file function is being selected, the general function prompt is shown. The two
        // save modes ask for the area, and other modes use the entry for no message.
        str_set(dst, disp_common_get_str_dlg_msg(dm == INIT_DLG_MODE_HNDL_FILE_SEL ? DISP_DLG_MSG_FUNC
                                                 : dm == INIT_DLG_MODE_HNDL_FILE_SAVE_HDD ||
                                                           dm == INIT_DLG_MODE_HNDL_FILE_SAVE_USB
                                                     ? DISP_DLG_MSG_SEL_AREA
                                                     : DISP_DLG_MSG_NO));
        break;
    case INIT_FUNC_MODE_COLOR:
        return 0;
    default:
        str_set(dst, disp_init_get_dlg_msg_str(f));
        break;
    }
    return 1;
}

// Counterpart of make_init_msg() for the setup console. It has no case that suppresses drawing, so
// it returns nothing.
void make_stup_msg(char *dst)
{
    int f = keycode_stupmod_get_funcmod();
    int dm = keycode_stupmod_get_dlgmod();
    switch (f) {
    case SETUP_FUNC_MODE_VTR_CONST:
        str_set(dst, Disp_Setup_Msg_VTR_Const);
        break;
    case SETUP_FUNC_MODE_HNDL_FILE:
        str_set(dst, disp_common_get_str_dlg_msg(dm == SETUP_DLG_MODE_HNDL_FILE_SEL ? DISP_DLG_MSG_FUNC
                                                 : dm == SETUP_DLG_MODE_HNDL_FILE_SAVE_HDD ||
                                                           dm == SETUP_DLG_MODE_HNDL_FILE_SAVE_USB
                                                     ? DISP_DLG_MSG_SEL_AREA
                                                     : DISP_DLG_MSG_NO));
        break;
    case SETUP_FUNC_MODE_INITIALIZE:
        str_set(dst, disp_common_get_str_dlg_msg(DISP_DLG_MSG_DEF_SETUP));
        break;
    case SETUP_FUNC_MODE_CTRL_PNL:
    case SETUP_FUNC_MODE_AUD_INSERT_KEY:
    case SETUP_FUNC_MODE_SWER_CTRL:
    case SETUP_FUNC_MODE_MIXER_CTRL:
    case SETUP_FUNC_MODE_SUPER_IMPOSE:
    case SETUP_FUNC_MODE_VQE_CTRL:
        str_set(dst, Disp_Init_Msg_Cur_Two);
        break;
    default:
        str_set(dst, disp_common_get_str_dlg_msg(DISP_DLG_MSG_FUNC));
        break;
    }
}

int make_init_snd_msg(char *dst)
{
    int f = keycode_initmod_get_funcmod();
    int dm = keycode_initmod_get_dlgmod();
    int pos = keycode_initmod_get_init_position();
    // Index into the initial-condition second messages. Depending on the function it follows the
    // cursor position, the dialog mode or the item to initialise; functions without a rule keep
    // entry 0.
    UINT idx = 0;
    switch (f) {
    case INIT_FUNC_MODE_SYSTEM:
        idx = disp_init_def_sys_pos_dlg_second_msg_index(pos);
        break;
    case INIT_FUNC_MODE_EXE:
        idx = disp_init_def_exe_pos_dlg_second_msg_index(pos);
        break;
    case INIT_FUNC_MODE_EDL:
        idx = 3;
        break;
    case INIT_FUNC_MODE_ASSIGN1:
    case INIT_FUNC_MODE_ASSIGN2:
    case INIT_FUNC_MODE_ASSIGN3:
    case INIT_FUNC_MODE_GPI:
        idx = disp_init_def_dlgmod_dlg_second_msg_index(dm);
        break;
    case INIT_FUNC_MODE_HNDL_FILE:
        // While a save is prepared, the line lists the chosen areas. It returns at once, because
        // the table text written at the end would replace the list.
        if (dm == INIT_DLG_MODE_HNDL_FILE_SAVE_HDD || dm == INIT_DLG_MODE_HNDL_FILE_SAVE_USB) {
            make_save_area(dst, keycode_initmod_hndl_file_save_area_get(), Disp_InitDataItemNameShort,
                           DISP_INIT_DATA_ITEM_NUM);
            return 1;
        }
        break;
    case INIT_FUNC_MODE_INITIALIZE:
        idx = disp_init_def_item_dlg_second_msg_index(keycode_initmod_get_def_item());
        break;
    case INIT_FUNC_MODE_MENUDISP:
        idx = disp_init_def_menudisp_pos_dlg_second_msg_index(pos);
        break;
    case INIT_FUNC_MODE_PALETTE:
        idx = dm == INIT_DLG_MODE_PALETTE_EDIT ? 28 : 27;
        break;
    case INIT_FUNC_MODE_COLOR:
        return 0;
    default:
        break;
    }
    // Position helpers may give an index beyond the table. In that case the line stays empty, but
    // it is still drawn and so wipes the old text.
    if (idx < DISP_INIT_DLG_SECOND_MSG_NUM)
        str_set(dst, disp_init_get_dlg_second_msg_str(static_cast<int>(idx)));
    return 1;
}

void make_stup_snd_msg(char *dst)
{
    int f = keycode_stupmod_get_funcmod();
    int dm = keycode_stupmod_get_dlgmod();
    int pos = keycode_stupmod_get_setup_position();
    // These numbers index the common dialog message table, the one first messages use, not the
    // second-message table.
    UINT m = 0;
    switch (f) {
    case SETUP_FUNC_MODE_CTRL_PNL:
    case SETUP_FUNC_MODE_MIXER_CTRL:
    case SETUP_FUNC_MODE_VQE_CTRL:
        m = 35;
        break;
    case SETUP_FUNC_MODE_AUD_INSERT_KEY:
        m = 37;
        break;
    case SETUP_FUNC_MODE_SWER_CTRL:
        m = pos == 5 ? 36 : 35;
        break;
    case SETUP_FUNC_MODE_SUPER_IMPOSE:
        // Positions 2, 3 and 6 have their own prompts. The others from 0 to 5 share number 35, and
        // anything outside falls back to message 0.
        m = pos == 2 ? 39 : pos == 3 ? 40 : pos == 6 ? 41 : pos >= 0 && pos < 6 ? 35 : 0;
        break;
    case SETUP_FUNC_MODE_VTR_CONST:
        m = pos == 16 ? 181 : 180;
        break;
    case SETUP_FUNC_MODE_HNDL_FILE:
        if (dm == SETUP_DLG_MODE_HNDL_FILE_SAVE_HDD || dm == SETUP_DLG_MODE_HNDL_FILE_SAVE_USB) {
            make_save_area(dst, keycode_stupmod_hndl_file_save_area_get(), Disp_SetupDataItemNameShort,
                           DISP_SETUP_DATA_ITEM_NUM);
            return;
        }
        break;
    case SETUP_FUNC_MODE_INITIALIZE: {
        // Indexed by the dialog mode. The numbers are not in rising order, since slot 6 holds 50
        // and slot 7 holds 49, so they cannot be replaced by an offset. The test below keeps the
        // index inside the table.
        static constexpr UINT BY_DLG_MODE[SETUP_DLG_MODE_INIT_ALL + 1] = {0, 44, 45, 46, 47, 48, 50, 49, 51};
        m = dm >= SETUP_DLG_MODE_INIT_SEL && dm <= SETUP_DLG_MODE_INIT_ALL ? BY_DLG_MODE[dm] : 0;
        break;
    }
    default:
        break;
    }
    str_set(dst, disp_common_get_str_dlg_msg(m));
}

// ---- second messages -------------------------------------------------------

void make_track_msg(char *dst, UINT msg)
{
    TIME_TRACK_MNG *t = track_menu_get_mng_data();
    str_catf(dst, "EDIT# %04d  ", static_cast<int>(dm_get_editnum(&t->srch_dm)));
    // Five blanks hold the device column. The reel variants leave them in place, so the timecode
    // starts at the same column in all four messages.
    char field[6];
    std::memcpy(field, "     ", 6);
    if (msg == DISP_DLG_SECOND_MSG_REC_TRACK_SET_TC || msg == DISP_DLG_SECOND_MSG_PLY_TRACK_SET_TC) {
        LOGID id = t->set_id;
        // The name is replaced for display alone: id is a local copy and the search data stays
        // unchanged.
        if (id >= LOGID_UNMNT1 && id <= LOGID_UNMNT21) {
            // An unmounted reel: name the mounted source that holds the same reel.
            char reel[7];
            reel_copy(reel, dm_get_reel(&t->srch_dm, id));
            DM_DATA *cur = t->p_cur_dm ? t->p_cur_dm : dm_get_cur_dmdata();
            // An empty reel name skips the search, as it would match the first source that has no
            // reel. If nothing matches, the id of the unmounted reel is shown.
            for (LOGID i = LOGID_R; reel[0] != 0 && cur && i <= LOGID_AUX8; i++) {
                char r[7];
                reel_copy(r, dm_get_reel(cur, i));
                if (std::strcmp(r, reel) == 0) {
                    id = i;
                    break;
                }
            }
        }
        disp_common_make_str(field, disp_common_get_str_lgid(static_cast<int>(id)), 5);
    }
    str_cat(dst, field);
    char tc[DISP_TCPOS_STR_SIZE];
    tcpos11(tc, &t->set_pos);
    str_cat(dst, tc);
    // The two reel variants add the reel name behind the timecode; the others end after the time.
    if (msg == DISP_DLG_SECOND_MSG_REC_TRACK_SET_REEL || msg == DISP_DLG_SECOND_MSG_PLY_TRACK_SET_REEL) {
        char reel[7];
        reel_copy(reel, t->set_reel);
        str_cat(dst, "  REEL ");
        str_cat(dst, reel);
    }
}

void make_file_name_msg(char *dst)
{
    str_cat(dst, "                          [");
    // Works on a local copy, so removing the extension does not alter the name held by the file
    // code.
    char name[64];
    std::memset(name, 0, sizeof(name));
    const char *cur = file_get_cur_filename();
    if (cur) {
        std::memcpy(name, cur, strnlen(cur, sizeof(name) - 1));
        file_sub_extension(name);
        // The field shows at most 32 characters, which is also the limit for the length below.
        name[32] = 0;
    }
    // The width between the brackets follows the file type. Clamping it to 0 to 32 keeps the
    // padded text and its terminator inside the 33-byte field.
    int len = file_get_max_filename_len(file_get_cur_file_type());
    if (len < 0)
        len = 0;
    if (len > 32)
        len = 32;
    char field[33];
    disp_common_make_str(field, name, len);
    str_cat(dst, field);
    str_cat(dst, "]");
    // The caps-lock hint appears in the comment step and nowhere else in this message.
    if (g_zek_kbd_caps_lock == 1 && keycode_get_dlg_step() == DLG_STEP_FILE_OP_COMMENT)
        str_cat(dst, " CAPS");
}

void make_advclnup_store_msg(char *dst)
{
    const EDIT_NUM_DATA *e = edl_get_edit_num_data();
    uint8_t f = lm_advclnup_selectfunc_get();
    char what[64] = "";
    // The value one past the last function means the automatic sequence. With J switched off it
    // reads "AUTO(S C   M P)", the blank keeping the place. A value beyond that leaves the name
    // empty.
    if (f == DISP_LM_ADVCLNUP_EXEC_NUM) {
        const uint32_t *set = lm_advclnup_autoclnup_get();
        std::snprintf(what, sizeof(what), "AUTO(%s %s %s %s %s)", advclnup_mark(set, 0), advclnup_mark(set, 1),
                      advclnup_mark(set, 2), advclnup_mark(set, 3), advclnup_mark(set, 4));
    } else if (f < DISP_LM_ADVCLNUP_EXEC_NUM) {
        std::snprintf(what, sizeof(what), "%s", Disp_LmAdvclnupExec_Name[f]);
    }
    char st[5], en[5];
    edit_num4(st, e->start);
    edit_num4(en, e->end);
    str_catf(dst, "PRESS [STORE] TO EXECUTE %s, START %s  END %s", what, st, en);
}

void make_flist_msg(char *dst)
{
    const FLIST_DATA_CTRL *f = flist_get_data_ctrl();
    // Without list data the id becomes the no-device value, so one test below covers both a
    // missing list and an unsuitable device.
    LOGID id = f ? f->id : LGID_NONE;
    DM_DATA *cur = dm_get_cur_dmdata();
    if (cur && flist_chk_lgid(id) == 1) {
        char reel[7], file[25];
        reel_copy(reel, dm_get_reel(cur, id));
        std::memset(file, 0, sizeof(file));
        const uint8_t *df = dm_get_dev_file(cur, id);
        // At most 24 bytes are copied into a zeroed 25-byte buffer, so the name is terminated even
        // when the record's field is completely filled.
        if (df)
            std::memcpy(file, df, strnlen(reinterpret_cast<const char *>(df), 24));
        str_catf(dst, "CURRENT REEL NAME = %-6s, FILE NAME = %s", reel, file);
    } else {
        // The six blanks stand for the padded reel name, which keeps the FILE NAME label at the
        // same column as in the other branch.
        str_cat(dst, "CURRENT REEL NAME =       , FILE NAME = ");
    }
}

// ---- the dialog record being composed ----------------------------------------

_DISP_DLG_INFO *wanted_dlg() { return &disp_get_cur_info()->dlg_info; }

// Converts a layout width for the text call and limits it to 102 columns. Callers that start one
// column further right subtract one from the result.
int width_of(UINT w) { return static_cast<int>(w > 102 ? 102 : w); }

// Dialogs whose title follows the dialog step: the steps first..last of
// dialog `dialog` show `title` instead of the dialog's own.
struct StepTitle {
    // Both ends of the step range are inclusive; a single step is written as the same value twice.
    UINT dialog;
    int first, last;
    UINT title;
};

// The ranges depend on the numeric order of the dialog steps, so a step inserted between two
// others may fall into an existing row. Rows are searched from the top and the first match wins.
constexpr StepTitle kStepTitles[] = {
    {DISP_DLG_TITLE_AUXSETUP, DLG_STEP_AUXSETUP_SYNC_TIME, DLG_STEP_AUXSETUP_SYNC_TIME,
     DISP_DLG_TITLE_AUXSETUP_SYNC_TIME},
    {DISP_DLG_TITLE_AUXSETUP, DLG_STEP_AUXSETUP_TC_SOURCE, DLG_STEP_AUXSETUP_TC_SOURCE,
     DISP_DLG_TITLE_AUXSETUP_TC_SOURCE},
    {DISP_DLG_TITLE_AUXSETUP, DLG_STEP_AUXSETUP_SYNC_GRD, DLG_STEP_AUXSETUP_SYNC_GRD, DISP_DLG_TITLE_AUXSETUP_SYNC_GRD},
    {DISP_DLG_TITLE_AUXSETUP, DLG_STEP_AUXSETUP_SRC_DISP, DLG_STEP_AUXSETUP_SRC_DISP_POPUP_LINE,
     DISP_DLG_TITLE_AUXSETUP_SRC_DISP},
    {DISP_DLG_TITLE_AUXSETUP, DLG_STEP_AUXSETUP_TC_JUMP, DLG_STEP_AUXSETUP_TC_JUMP, DISP_DLG_TITLE_AUXSETUP_TC_JUMP},
    {DISP_DLG_TITLE_AUXSETUP, DLG_STEP_AUXSETUP_MS, DLG_STEP_AUXSETUP_MS_SYNC, DISP_DLG_TITLE_AUXSETUP_MS},
    {DISP_DLG_TITLE_AUXSETUP, DLG_STEP_AUXSETUP_TMPXPT_SET_SWER, DLG_STEP_AUXSETUP_TMPXPT_INIT_MIXER,
     DISP_DLG_TITLE_AUXSETUP_TMPXPT},
    {DISP_DLG_TITLE_AUXSETUP, DLG_STEP_AUXSETUP_FRAME_CTRL, DLG_STEP_AUXSETUP_FRAME_CTRL,
     DISP_DLG_TITLE_AUXSETUP_FRAME_CTRL},
    {DISP_DLG_TITLE_AUXSETUP, DLG_STEP_AUXSETUP_DMCRANGE_REV, DLG_STEP_AUXSETUP_DMCRANGE_SCAN,
     DISP_DLG_TITLE_AUXSETUP_DMC_RANGE},
    {DISP_DLG_TITLE_GPI, DLG_STEP_GPI_REF_POINT, DLG_STEP_GPI_REF_POINT, DISP_DLG_TITLE_GPI_REF_POINT},
    {DISP_DLG_TITLE_GPI, DLG_STEP_GPI_CTRL, DLG_STEP_GPI_CLR_PORT, DISP_DLG_TITLE_GPI_CTRL},
    {DISP_DLG_TITLE_GPI, DLG_STEP_GPI_ATTR_SEL_FUNC, DLG_STEP_GPI_ATTR_INTVL, DISP_DLG_TITLE_GPI_ATTR},
    {DISP_DLG_TITLE_KEYEVT, DLG_STEP_KEYEVT_REF_POINT, DLG_STEP_KEYEVT_REF_POINT, DISP_DLG_TITLE_KEYEVT_REF_POINT},
    {DISP_DLG_TITLE_KEYEVT, DLG_STEP_KEYEVT_KEY_CTRL, DLG_STEP_KEYEVT_CLR_KEY, DISP_DLG_TITLE_KEYEVT_CTRL},
};

// A step without a row returns the dialog number itself, so the dialog keeps its general title.
UINT step_title(UINT dialog, int step)
{
    for (const StepTitle &row : kStepTitles)
        if (row.dialog == dialog && step >= row.first && step <= row.last)
            return row.title;
    return dialog;
}

} // namespace

// ---- builder, marker ------------------------------------------------------------

void disp_make_dlg(_DISP_INFO *wanted)
{
    if (!wanted)
        return;
    // A line is derived from the mode and step when its flag is 0. A nonzero flag means the line
    // already has its text chosen, and the builder leaves it alone.
    _DISP_DLG_INFO *d = &wanted->dlg_info;
    int mode = keycode_get_dlg_mode();
    int step = keycode_get_dlg_step();
    // In these two consoles the texts depend on function, cursor position and dialog mode, which
    // can change with any key. Clearing the flags has all three lines derived again on each call.
    if (mode == DLG_MODE_SETUP || mode == DLG_MODE_INITIAL) {
        d->disp_title = 0;
        d->disp_fst_msg = 0;
        d->disp_snd_msg = 0;
    }
    if (d->disp_title == 0) {
        disp_set_dlg_title(static_cast<int>(disp_get_title_indx(mode)));
        // Replaces the title set just above when the device control dialog is in one of these
        // three steps.
        if (mode == DLG_MODE_INIT) {
            if (step == DLG_STEP_TRANS)
                disp_set_dlg_title(DISP_DLG_TITLE_DEV_CTRL_TRANS);
            else if (step == DLG_STEP_OUT)
                disp_set_dlg_title(DISP_DLG_TITLE_DEV_CTRL_OUT);
            else if (step == DLG_STEP_SCRPD)
                disp_set_dlg_title(DISP_DLG_TITLE_DEV_CTRL_SCRPD);
        }
    }
    if (d->disp_fst_msg == 0) {
        UINT m;
        switch (mode) {
        case DLG_MODE_1STEDIT: m = DISP_DLG_MSG_1ST_ED; break;
        case DLG_MODE_ASSEMBLE: m = DISP_DLG_MSG_ASSEMBLE; break;
        case DLG_MODE_INSERT: m = DISP_DLG_MSG_AUDIO_INS; break;
        case DLG_MODE_CUT: m = DISP_DLG_MSG_CUT; break;
        case DLG_MODE_SETIN:
        case DLG_MODE_SETOUT:
        case DLG_MODE_SETDUR: m = DISP_DLG_MSG_SET_TC; break;
        case DLG_MODE_BKGD_C_SRC: m = DISP_DLG_MSG_C_ROLL; break;
        case DLG_MODE_AUDIO_SRC: m = DISP_DLG_MSG_AUDIO_SRC; break;
        case DLG_MODE_TSET: m = DISP_DLG_MSG_ENTER_TC; break;
        case DLG_MODE_REC: m = DISP_DLG_MSG_REC; break;
        case DLG_MODE_SYNC_PLAY: m = DISP_DLG_MSG_SEL_DEV; break;
        case DLG_MODE_LIVE_EDIT:
        case DLG_MODE_TRACK_MENU: m = DISP_DLG_MSG_FUNC; break;
        case DLG_MODE_SETUP: m = DISP_DLG_MSG_STUP; break;
        case DLG_MODE_INITIAL: m = DISP_DLG_MSG_INIT; break;
        case DLG_MODE_NOTE: m = DISP_DLG_MSG_NOTE_PAGE; break;
        case DLG_MODE_EDIT_NUM: m = DISP_DLG_MSG_NEW_EDIT_NUM; break;
        case DLG_MODE_LM_MAIN: m = DISP_DLG_MSG_LM_MAIN; break;
        case DLG_MODE_TMP_R: m = DISP_DLG_MSG_TMP_R; break;
        case DLG_MODE_FRAME_BUMP: m = DISP_DLG_MSG_FRAME_BUMP; break;
        // Modes without a message of their own take it from the table indexed by the dialog step.
        default: m = disp_get_msg_indx(step); break;
        }
        disp_set_dlg_msg_fst(static_cast<int>(m));
    }
    if (d->disp_snd_msg == 0) {
        UINT s;
        switch (mode) {
        case DLG_MODE_SETUP: s = DISP_DLG_SECOND_MSG_STUP; break;
        case DLG_MODE_INITIAL: s = DISP_DLG_SECOND_MSG_INIT; break;
        case DLG_MODE_EDIT_NUM: s = DISP_DLG_SECOND_MSG_LM_NEW; break;
        // Most modes have no entry here, so their second message follows the dialog step.
        default: s = disp_get_snd_msg_indx(step); break;
        }
        disp_set_dlg_msg_snd(static_cast<int>(s));
    }
}

void disp_dlg(_DISP_INFO *wanted, _DISP_INFO *shown)
{
    if (!wanted)
        return;
    const _DISP_DLG_INFO *d = &wanted->dlg_info;
    if (d->disp_title) {
        // The INIT_REC title has no text of its own: it is not marked here, and
        // disp_dlg_make_title() also refuses to draw it.
        if (d->title != DISP_DLG_TITLE_INIT_REC)
            dsp_if_dlg_trg(DSP_IF_DLG_TITLE);
        // The reel entry is shown in the scroll area, so that part is marked on entering the
        // dialog and again on the pass that leaves it. The shown state may be null; then the
        // wanted title alone decides.
        if (d->title == DISP_DLG_TITLE_DRCT_SET_REEL ||
            (shown && shown->dlg_info.title == DISP_DLG_TITLE_DRCT_SET_REEL))
            dsp_if_scrl_trg(DSP_IF_SCRL_DRCTSETREEL);
    }
    if (d->disp_fst_msg) {
        dsp_if_dlg_trg(DSP_IF_DLG_FSTMSG);
        // The scanning notice belongs to the file screen; the file part
        // flags share their word with the other screens' flags.
        if (d->fst_msg == DISP_DLG_MSG_SCAN_USB && wanted->type == DISP_TYP_FILE)
            dsp_if_file_trg(4);
    }
    if (d->disp_err)
        dsp_if_dlg_trg(DSP_IF_DLG_ERRMSG);
    if (d->disp_snd_msg)
        dsp_if_dlg_trg(DSP_IF_DLG_SNDMSG);
    // Called whatever the flags say, so the function-key information is marked on each pass.
    disp_pfkey_inf(wanted);
}

void disp_pfkey_inf(_DISP_INFO *wanted)
{
    // The DM colour screen gets no function-key information at all, neither the mark nor the popup
    // handling.
    if (!wanted || wanted->type == DISP_TYP_INIT_COLOR_DM)
        return;
    // The information belongs to the id part on the DM screen and to the dialog part elsewhere, so
    // different trigger words are used.
    if (wanted->type == DISP_TYP_DM)
        dsp_if_dm_trg(DSP_IF_DM_ID, DSP_IF_ID_PFINF);
    else
        dsp_if_dlg_trg(DSP_IF_DLG_PFINF);
    disp_pfkey_dlg();
}

// ---- progress ---------------------------------------------------------------------

void disp_progress_dlg(UINT title_req, UINT fst_msg, UINT snd_msg)
{
    // The INIT request shows the clear-EDL title, and the table size serves as a request to keep
    // the present title. Any other value gives title 0.
    UINT title = 0;
    if (title_req == DISP_DLG_TITLE_INIT)
        title = DISP_DLG_TITLE_INIT_CLR_EDL;
    else if (title_req == DISP_DLG_TITLE_MAX)
        title = wanted_dlg()->title;
    disp_set_dlg_title(static_cast<int>(title));
    dsp_if_dlg_trg(DSP_IF_DLG_TITLE);
    // A number outside the table falls back to message 0. The second message is limited in the
    // same way.
    disp_set_dlg_msg_fst(static_cast<int>(fst_msg < DISP_DLG_MSG_MAX ? fst_msg : 0));
    dsp_if_dlg_trg(DSP_IF_DLG_FSTMSG);
    disp_set_dlg_err(0, 0);
    dsp_if_dlg_trg(DSP_IF_DLG_ERRMSG);
    disp_set_dlg_msg_snd(static_cast<int>(snd_msg < DISP_DLG_SECOND_MSG_MAX ? snd_msg : 0));
    dsp_if_dlg_trg(DSP_IF_DLG_SNDMSG);
    // Takes away what belongs to key entry: the register index, the function keys and the popup
    // are reset while the progress text is shown.
    keycode_const_reg_set_index(0);
    disp_scrpd_area();
    disp_set_func(DISP_FUNC_KEY_NO);
    disp_set_popup_info(0);
    // The event area is marked again under three conditions together: the DM screen, an unmounted
    // reel in the current record, and an active background dialog.
    if (disp_dm_check() && disp_dm_chck_unmnt_reel(dm_get_cur_dmdata()) && keycode_get_bkgd_dlg_mode() != 0)
        disp_evt_area();
}

void disp_dlg_clnup_prog(ULONG finished, ULONG total)
{
    _DSP_IF_DLG_DATA &d = dsp_if_get_data()->dlg_data;
    // The counts must be stored before the message is marked, because make_prog_bar() reads them
    // when the line is drawn.
    d.dlg_prog_fnshd = finished;
    d.dlg_prog_total = total;
    disp_set_dlg_msg_fst(DISP_DLG_MSG_LM_CLNUP_EXEC);
    dsp_if_dlg_trg(DSP_IF_DLG_FSTMSG);
    // The second message is cleared at the start of a run. Later calls leave it alone, so the bar
    // is the single part they mark.
    if (finished == 0) {
        disp_set_dlg_msg_snd(DISP_DLG_SECOND_MSG_NO);
        dsp_if_dlg_trg(DSP_IF_DLG_SNDMSG);
    }
}

void disp_clnup_prog_init()
{
    // Without this reset, a run that starts at the same fill count as the last bar would not draw
    // its first cell.
    DispDmPrgrsCnt = DISP_DLG_PRGRS_NONE;
    disp_dlg_clnup_prog(0, 100);
}

void disp_dlg_advclnup_progress(UBYTE mode, ULONG finished, ULONG total)
{
    // Rejects an unknown function before any count is stored. The mode is not kept: the letter in
    // front of the bar is read from the clean-up console when the line is drawn.
    if (mode >= DISP_LM_ADVCLNUP_EXEC_NUM) {
        std::fprintf(stderr, "%s:exec type err (%d)\n", __func__, mode);
        return;
    }
    _DSP_IF_DLG_DATA &d = dsp_if_get_data()->dlg_data;
    d.dlg_prog_fnshd = finished;
    d.dlg_prog_total = total;
    disp_set_dlg_msg_fst(DISP_DLG_MSG_LM_ADVCLNUP_EXEC);
    dsp_if_dlg_trg(DSP_IF_DLG_FSTMSG);
    if (finished == 0) {
        disp_set_dlg_msg_snd(DISP_DLG_SECOND_MSG_NO);
        dsp_if_dlg_trg(DSP_IF_DLG_SNDMSG);
    }
}

void disp_dlg_advclnup_progress_init(UBYTE mode)
{
    // The fill count is shared with the plain clean-up, so it is reset here too before the run
    // reports 0 of 100.
    DispDmPrgrsCnt = DISP_DLG_PRGRS_NONE;
    disp_dlg_advclnup_progress(mode, 0, 100);
}

// ---- text makers ---------------------------------------------------------------------

int disp_dm_make_edit_mode(char *dst, UINT *mode_bits)
{
    // The caller supplies DISP_DM_EDIT_MODE_STR_SIZE bytes. The longest result has 25 characters
    // before the terminator: eighteen positions and up to seven font codes.
    if (!dst)
        return 0;
    dst[0] = 0;
    // A null pointer counts as no mode set and gives a line of blanks.
    UINT bits = mode_bits ? mode_bits[0] : 0;
    // Bits 3-11 are audio channels 1-9, bits 12-18 channels 10-16.
    auto bit = [bits](int n) { return (bits >> n) & 1u; };
    int n = 0;
    // These two modes replace the whole video and audio pattern by a word with blanks behind it.
    // If both bits are set, the first-edit word is used.
    if (bit(DM_EDITMODE_1STEDIT) || bit(DM_EDITMODE_ASSEMBLE)) {
        std::snprintf(dst, DISP_DM_EDIT_MODE_STR_SIZE, "%s          ",
                      disp_dm_get_str_edit_mode(bit(DM_EDITMODE_1STEDIT) ? DISP_DM_STR_EDIT_MODE_1STEDIT
                                                                         : DISP_DM_STR_EDIT_MODE_ASSEMBLE));
        return 0;
    }
    dst[n++] = bit(DM_EDITMODE_VIDEO) ? disp_dm_get_str_edit_mode(DISP_DM_STR_EDIT_MODE_VIDEO)[0] : ' ';
    // One letter stands for all sixteen channels: the mask tests whether any of them is on. The
    // individual channels follow.
    dst[n++] = (bits >> DM_EDITMODE_AUDIO1) & 0xFFFFu ? disp_dm_get_str_edit_mode(DISP_DM_STR_EDIT_MODE_AUDIO)[0] : ' ';
    // Channel texts follow the audio entry in the table, so bit 3 reads the entry one behind it,
    // which is channel 1.
    for (int b = 3; b < 12; b++)
        dst[n++] = bit(b) ? disp_dm_get_str_edit_mode(DISP_DM_STR_EDIT_MODE_AUDIO + static_cast<UINT>(b) - 2)[0] : ' ';
    int font2 = 0;
    for (int b = 12; b <= 18; b++) {
        // A font code is written at a change, not per channel. With channels 10 and 11 on and 12
        // off, the bytes are 0x82, two channel characters, 0x80 and a blank.
        if (bit(b) && !font2) {
            dst[n++] = '\x82';
            font2 = 1;
        } else if (!bit(b) && font2) {
            dst[n++] = '\x80';
            font2 = 0;
        }
        dst[n++] = bit(b) ? disp_dm_get_str_edit_mode(DISP_DM_STR_EDIT_MODE_AUDIO + static_cast<UINT>(b) - 2)[0] : ' ';
    }
    dst[n] = 0;
    // A result of 1 means the text ended in the second font, which happens when channel 16 is on.
    // The caller must then add 0x80 before any further text.
    return font2;
}

// Returns 0 when nothing is to be drawn, else 1 with the text in dst. red may be null; it is
// cleared at once, so the early returns report a normal title.
int disp_dlg_make_title(char *dst, UINT t, int *red)
{
    int r = 0;
    dst[0] = 0;
    if (red)
        *red = 0;
    if (t == DISP_DLG_TITLE_INIT_REC)
        return 0;
    int step = keycode_get_dlg_step();
    int mode = keycode_get_dlg_mode();
    switch (t) {
    case DISP_DLG_TITLE_REC:
        // In the error step the title text is the one for no title, but the red mark is still
        // reported.
        if (step == DLG_STEP_REC_ERROR)
            t = DISP_DLG_TITLE_NO;
        r = 1;
        break;
    case DISP_DLG_TITLE_PVW:
    case DISP_DLG_TITLE_P_PVW:
    case DISP_DLG_TITLE_R_PVW:
    case DISP_DLG_TITLE_RVW:
    case DISP_DLG_TITLE_SYNC_PLAY: {
        // While a register is recalled, the step in force before is fetched, so the title does not
        // change. The transition title is one above the base title and the out title two above, an
        // order the constants must keep.
        int s = step == DLG_STEP_RCL_REG ? file_get_rcl_reg_dlg() : step;
        if (s == DLG_STEP_TRANS)
            t += 1;
        else if (s == DLG_STEP_OUT)
            t += 2;
        break;
    }
    case DISP_DLG_TITLE_FLY_REC:
    case DISP_DLG_TITLE_AUTO_REC:
        r = 1;
        break;
    case DISP_DLG_TITLE_AUXSETUP:
    case DISP_DLG_TITLE_GPI:
    case DISP_DLG_TITLE_KEYEVT:
        t = step_title(t, step);
        break;
    case DISP_DLG_TITLE_REEL_CCR:
        // Channels count from 0 inside and from 1 on the screen, so channel 0 is shown as "1:".
        std::snprintf(dst, DISP_DLG_STR_SIZE, "%s%u:", disp_common_get_str_dlg_title(t),
                      static_cast<unsigned>(keycode_dmmod_reel_get_ccr_ch()) + 1u);
        return 1;
    case DISP_DLG_TITLE_INIT: {
        int f = keycode_initmod_get_funcmod();
        int dlg = keycode_initmod_get_dlgmod();
        // The titles of these functions follow DISP_DLG_TITLE_INIT in the same order as the
        // function modes, so the mode is added as an offset.
        if (f >= INIT_FUNC_MODE_SYSTEM && f <= INIT_FUNC_MODE_GPI)
            t = DISP_DLG_TITLE_INIT + static_cast<UINT>(f);
        else if (f == INIT_FUNC_MODE_HNDL_FILE)
            t = dlg == INIT_DLG_MODE_HNDL_FILE_SAVE_HDD || dlg == INIT_DLG_MODE_HNDL_FILE_SAVE_USB
                    ? DISP_DLG_TITLE_SAVE_INIT
                    : DISP_DLG_TITLE_INIT_HNDL_FILE;
        else if (f == INIT_FUNC_MODE_INITIALIZE)
            t = DISP_DLG_TITLE_INIT_DEFAULT;
        else if (f == INIT_FUNC_MODE_CLR_EDL)
            t = DISP_DLG_TITLE_INIT_CLR_EDL;
        else if (f == INIT_FUNC_MODE_MENUDISP || f == INIT_FUNC_MODE_PALETTE)
            t = DISP_DLG_TITLE_INIT_MENU_DSP;
        else if (f == INIT_FUNC_MODE_ASSIGN_KEY)
            t = DISP_DLG_TITLE_INIT_ASGN_KEY;
        else if (f == INIT_FUNC_MODE_COLOR)
            return 0;
        break;
    }
    case DISP_DLG_TITLE_SETUP: {
        // Indexed by the setup function mode, so the entries must stay in the order of those
        // modes.
        static constexpr UINT BY_FUNC[SETUP_FUNC_MODE_MAX] = {
            DISP_DLG_TITLE_SETUP,           DISP_DLG_TITLE_SETUP_KEYSETTING,  DISP_DLG_TITLE_SETUP_AUDIO_INS,
            DISP_DLG_TITLE_SETUP_SW_CONT,   DISP_DLG_TITLE_SETUP_MIX_CONT1,   DISP_DLG_TITLE_SETUP_SUPER_IMPOSE,
            DISP_DLG_TITLE_SETUP_VTR_CONST, DISP_DLG_TITLE_SETUP_VQE_CONST,   DISP_DLG_TITLE_SETUP_HNDL_FILE,
            DISP_DLG_TITLE_SETUP_DEFAULT,
        };
        int f = keycode_stupmod_get_funcmod();
        int dlg = keycode_stupmod_get_dlgmod();
        if (f >= SETUP_FUNC_MODE_SELECT_PARAM && f < SETUP_FUNC_MODE_MAX)
            t = BY_FUNC[f];
        // Applied after the table, because a save in progress replaces the general title of the
        // file function.
        if (f == SETUP_FUNC_MODE_HNDL_FILE &&
            (dlg == SETUP_DLG_MODE_HNDL_FILE_SAVE_HDD || dlg == SETUP_DLG_MODE_HNDL_FILE_SAVE_USB))
            t = DISP_DLG_TITLE_SAVE_STUP;
        break;
    }
    case DISP_DLG_TITLE_DRCT_SET_REEL:
        // During automatic recording the reel entry keeps the red recording title. Elsewhere it
        // uses the entry for no title.
        if (keycode_get_cons_mode() == CONS_MODE_AUTOREC) {
            t = DISP_DLG_TITLE_AUTO_REC;
            r = 1;
        } else {
            t = DISP_DLG_TITLE_NO;
        }
        break;
    case DISP_DLG_TITLE_DMC_EVENT: {
        const DMC_EVT_MNG_DATA *m = dmc_evt_get_mng();
        // The device name goes into the title when a device is chosen; otherwise the table text is
        // used as it stands.
        if (!m || m->id == LGID_NONE)
            str_set(dst, disp_common_get_str_dlg_title(t));
        else
            std::snprintf(dst, DISP_DLG_STR_SIZE, "DMC EVENT (%s):",
                          disp_common_get_str_lgid(static_cast<int>(m->id)));
        return 1;
    }
    case DISP_DLG_TITLE_CLIP_REC:
    case DISP_DLG_TITLE_DDR_REC:
        if (frec_chk_dlg_vld() == 0)
            r = 1;
        break;
    case DISP_DLG_TITLE_EFFTYPE: {
        DM_DATA *dm = dm_get_cur_dmdata();
        // Without a current record the type counts as 0, whose table entry is the one for no
        // title.
        uint8_t e = dm ? dm_get_efftype(dm) : 0;
        t = e < 8 ? Disp_Eff_Dlg_Title[e] : DISP_DLG_TITLE_NO;
        break;
    }
    case DISP_DLG_TITLE_SYS_FILE:
        // Load and save titles are numbered in the order of the dialog modes, so the distance from
        // the first mode picks the title.
        t = mode >= DLG_MODE_LOAD_EDL && mode <= DLG_MODE_SAVE_INIT
                ? DISP_DLG_TITLE_LOAD_EDL + static_cast<UINT>(mode - DLG_MODE_LOAD_EDL)
                : DISP_DLG_TITLE_NO;
        break;
    default:
        break;
    }
    // Checked last, since the cases above may have added offsets. A value beyond the table must
    // not reach the text lookup.
    if (t >= DISP_DLG_TITLE_MAX)
        t = DISP_DLG_TITLE_NO;
    str_set(dst, disp_common_get_str_dlg_title(t));
    if (red)
        *red = r;
    return 1;
}

// Returns 0 when the line should be left as it is on the screen. An empty text with 1 is
// different: the drawer then fills the line and erases the old message.
int disp_dlg_make_fst_msg(char *dst, UINT m)
{
    // Several cases append to the text and str_put() writes no terminator, so the whole buffer has
    // to start out as zeros.
    str_clear(dst);
    if (const EditNumCols *cols = edit_num_cols(m)) {
        make_edit_num_msg(dst, *cols);
        return 1;
    }
    switch (m) {
    case DISP_DLG_MSG_MAA:
    case DISP_DLG_MSG_MAD: {
        str_set(dst, disp_common_get_str_dlg_msg(m));
        int ch = keycode_get_sel_mlt_audio_ch();
        // The channel number is written into the template at column 15. Without a selected channel
        // the template stays as it is.
        if (ch > 0) {
            char num[16];
            std::snprintf(num, sizeof(num), "%d", ch);
            str_put(dst, 15, num, std::strlen(num));
        }
        break;
    }
    case DISP_DLG_MSG_REC: {
        DM_DATA *dm = dm_get_cur_dmdata();
        // A register recall shows the transfer notice. The record prompt needs bit 0 of the record
        // operation and an edit that is not a first edit; in all other cases the line is blanked.
        if (keycode_get_dlg_step() == DLG_STEP_RCL_REG)
            str_set(dst, disp_common_get_str_dlg_msg(DISP_DLG_MSG_TRANSFERRING));
        else if ((ax_get_rec_op() & 1u) && dm && dm_check_editmode(dm, DM_EDITMODE_1STEDIT) == 0)
            str_set(dst, disp_common_get_str_dlg_msg(m));
        break;
    }
    case DISP_DLG_MSG_SET_REEL:
        str_set(dst, Disp_Dm_Msg_Reel);
        break;
    case DISP_DLG_MSG_NO_RPL:
    case DISP_DLG_MSG_RPL_OFF:
        // The ripple flag decides the text, not the message number, so both numbers show the state
        // at the time of drawing.
        str_set(dst, disp_common_get_str_dlg_msg(edl_get_ripple_data()->rpl_flag == 1 ? DISP_DLG_MSG_RPL_OFF
                                                                                      : DISP_DLG_MSG_NO_RPL));
        break;
    case DISP_DLG_MSG_LM_MOD_RTIME:
        make_rtime_msg(dst);
        break;
    // The line is left blank on purpose for this message: disp_dlg() marks a file-screen part for
    // the notice instead.
    case DISP_DLG_MSG_SCAN_USB:
        break;
    case DISP_DLG_MSG_CLIP_REC_NAME: {
        const FM_CLIP_REC_DATA *c = fm_clip_get_rec_data();
        char rem[DISP_TCDUR_STR_SIZE];
        std::memcpy(rem, BLANK11, 12);
        // The type is tested first because it indexes the two-entry array. A negative duration
        // means no value, and the blanks prepared above are shown.
        if (c->clip_type <= 1 && static_cast<int32_t>(c->free_dur[c->clip_type]) >= 0) {
            TCDUR dur;
            TcSetDurData(&dur, static_cast<int32_t>(c->free_dur[c->clip_type]), sys_data_get_tc_type(c->src));
            disp_common_make_tcdur(rem, &dur);
        }
        str_catf(dst, "%s  (REMAIN %s)", disp_common_get_str_dlg_msg(m), rem);
        break;
    }
    case DISP_DLG_MSG_DDR_REC_NAME: {
        const VDCP_DDR_REC_DATA *r = vdcp_ddr_get_rec_data();
        char rem[DISP_TCDUR_STR_SIZE];
        std::memcpy(rem, BLANK11, 12);
        // All bits set means the remaining space is not known, so the field stays blank rather
        // than showing a huge time.
        if (r->disk_remain != 0xFFFFFFFFu) {
            TCDUR dur;
            TcSetDurData(&dur, static_cast<int32_t>(r->disk_remain), sys_data_get_tc_type(r->src));
            disp_common_make_tcdur(rem, &dur);
        }
        str_catf(dst, "%s  (REMAIN %11s)", disp_common_get_str_dlg_msg(m), rem);
        break;
    }
    case DISP_DLG_MSG_NOTE_PAGE: {
        // Row and row count, at most five characters.
        char page[32];
        // The first row of twelve gives " 1/12". Larger numbers are cut after five characters, so
        // row 100 of 120 would read "100/1".
        std::snprintf(page, sizeof(page), "%2d/%2d", static_cast<int>(txtpad_get_row()) + 1,
                      static_cast<int>(txtpad_get_row_cnt()));
        page[5] = 0;
        str_set(dst, page);
        if (g_zek_kbd_caps_lock == 1)
            str_cat(dst, "  CAPS");
        break;
    }
    case DISP_DLG_MSG_LM_MOD_REEL_SEL_OLD_REEL:
    case DISP_DLG_MSG_LM_MOD_REEL_SEL_NEW_REEL:
    case DISP_DLG_MSG_LM_MOD_REEL_SET_REEL:
    case DISP_DLG_MSG_LM_MOD_EDMD:
    case DISP_DLG_MSG_LM_MOD_PTIME_SEL_REEL:
    case DISP_DLG_MSG_LM_MOD_PTIME_SET_REEL:
    case DISP_DLG_MSG_LM_MOD_FRM_SEL_REEL:
    case DISP_DLG_MSG_LM_MOD_FRM_SET_REEL:
    case DISP_DLG_MSG_LM_MOD_FIELD_EDIT_SEL_REEL:
    case DISP_DLG_MSG_LM_MOD_FIELD_EDIT_SET_REEL:
    case DISP_DLG_MSG_LM_MOD_XPT_SEL_REEL:
    case DISP_DLG_MSG_LM_MOD_XPT_SET_REEL:
        make_lm_mod_msg(dst, m);
        break;
    case DISP_DLG_MSG_LM_ADVCLNUP_SEL_AUTOCLP: {
        const uint32_t *set = lm_advclnup_autoclnup_get();
        // Each switched-off function leaves a blank between its arrows, so the five places do not
        // move. Without J it ends in "S->C-> ->M->P".
        str_catf(dst, "SELECT FUNCTION, AUTO CLEAN UP=%s->%s->%s->%s->%s", advclnup_mark(set, 0),
                 advclnup_mark(set, 1), advclnup_mark(set, 2), advclnup_mark(set, 3), advclnup_mark(set, 4));
        break;
    }
    case DISP_DLG_MSG_LM_CLNUP_EXEC:
        // Passes on the 0 for an unchanged bar, so the line is not redrawn when no cell has
        // changed.
        return make_prog_bar(dst);
    case DISP_DLG_MSG_LM_ADVCLNUP_EXEC: {
        uint32_t mode = lmmod_get_advclnup_exec_mode();
        if (mode >= DISP_LM_ADVCLNUP_EXEC_NUM) {
            std::fprintf(stderr, "%s:exec type err (%d)\n", __func__, static_cast<int>(mode));
            return 0;
        }
        // The function's letter goes in front of the bar. If the bar has not changed, the result
        // is 0 and this text is dropped with it.
        str_catf(dst, "%s ", Disp_LmAdvclnupExec_Mark[mode]);
        return make_prog_bar(dst);
    }
    case DISP_DLG_MSG_RCLSEG_SEL_SINGLE:
    case DISP_DLG_MSG_RCLSEG_SEL_MULTI: {
        str_set(dst, m == DISP_DLG_MSG_RCLSEG_SEL_SINGLE ? "SELECT FUNCTION "
                                                         : "SELECT FUNCTION, THEN PRESS [ENTER] TO RECALL ");
        DM_DATA *saved = dm_save_buf_get_dmdata();
        // A missing save buffer and a saved record without an edit number are handled alike and
        // both show "(NO DATA)".
        UINT num = saved ? dm_get_editnum(saved) : EDIT_NUM_UNSET;
        if (num == EDIT_NUM_UNSET) {
            str_cat(dst, "(NO DATA)");
        } else {
            char n[5];
            edit_num4(n, num);
            str_catf(dst, "(SAVED EDIT# %s)", n);
        }
        break;
    }
    case DISP_DLG_MSG_INIT:
        return make_init_msg(dst);
    case DISP_DLG_MSG_STUP:
        make_stup_msg(dst);
        break;
    default:
        if (m < DISP_DLG_MSG_MAX)
            str_set(dst, disp_common_get_str_dlg_msg(m));
        break;
    }
    return 1;
}

// Same contract as the first message: the buffer is cleared, 1 means draw, and 0, which can come
// from the initial-condition texts, means leave the line alone.
int disp_dlg_make_snd_msg(char *dst, UINT s)
{
    str_clear(dst);
    switch (s) {
    case DISP_DLG_SECOND_MSG_RCL_TIMECODE: {
        const RCL_DATA *r = dm_recall_get_rcl_data();
        str_set(dst, disp_common_get_str_dlg_second_msg(s));
        const char *name = disp_common_get_str_lgid(static_cast<int>(r->lgid));
        // The device name overwrites at most five characters of the template from column 4.
        str_put(dst, 4, name, 5);
        // Ends the text at column 12 before the timecode is added, so the template's remainder
        // does not show when no time has been entered.
        dst[12] = 0;
        disp_common_make_tcpos(dst + 12, &r->tc);
        break;
    }
    case DISP_DLG_SECOND_MSG_RCL_REEL:
    case DISP_DLG_SECOND_MSG_RCL_KEYWORD: {
        const RCL_DATA *r = dm_recall_get_rcl_data();
        str_set(dst, disp_common_get_str_dlg_second_msg(s));
        int col = s == DISP_DLG_SECOND_MSG_RCL_REEL ? 5 : 8;
        // The length is limited by the array size, since a completely filled entry field need not
        // contain a zero.
        size_t k = strnlen(r->Rcl_Text_Data, sizeof(r->Rcl_Text_Data));
        str_put(dst, col, r->Rcl_Text_Data, k);
        // Cuts the template right behind the entered text. For a reel "AB" starting at column 5
        // the terminator goes to column 7.
        dst[col + k] = 0;
        break;
    }
    case DISP_DLG_SECOND_MSG_REC_TRACK_SET_TC:
    case DISP_DLG_SECOND_MSG_REC_TRACK_SET_REEL:
    case DISP_DLG_SECOND_MSG_PLY_TRACK_SET_TC:
    case DISP_DLG_SECOND_MSG_PLY_TRACK_SET_REEL:
        make_track_msg(dst, s);
        break;
    case DISP_DLG_SECOND_MSG_INIT:
        return make_init_snd_msg(dst);
    case DISP_DLG_SECOND_MSG_STUP:
        make_stup_snd_msg(dst);
        break;
    case DISP_DLG_SECOND_MSG_FILE_NAME:
        make_file_name_msg(dst);
        break;
    case DISP_DLG_SECOND_MSG_LM_MOD_XPT_OLD:
    case DISP_DLG_SECOND_MSG_LM_MOD_XPT_NEW: {
        bool old = s == DISP_DLG_SECOND_MSG_LM_MOD_XPT_OLD;
        // A nonzero device selects the mixer wording, and zero selects the switcher wording with
        // its own number range.
        if (lm_get_tmp_xpt_dev())
            str_set(dst, old ? "ENTER OLD MIXER XPT (0-255) (BLANK FOR INIT SETTING)"
                             : "ENTER NEW MIXER XPT (0-255) (BLANK FOR INIT SETTING)");
        else
            str_set(dst, old ? "ENTER OLD SWITCHER PAIR NO. (1-128) (BLANK FOR INIT SETTING)"
                             : "ENTER NEW SWITCHER PAIR NO. (1-128) (BLANK FOR INIT SETTING)");
        break;
    }
    case DISP_DLG_SECOND_MSG_LM_ADVCLNUP_STORE_TO_EXEC:
        make_advclnup_store_msg(dst);
        break;
    case DISP_DLG_SECOND_MSG_FLIST_MAIN:
        make_flist_msg(dst);
        break;
    default:
        if (s < DISP_DLG_SECOND_MSG_MAX)
            str_set(dst, disp_common_get_str_dlg_second_msg(s));
        break;
    }
    return 1;
}

// Returns the text length, which disp_dlg_err_msg() uses to choose the line width. An unknown
// error type or a null record gives an empty text and length 0.
UINT disp_dlg_make_err_msg(char *dst, const _DISP_DLG_INFO *d)
{
    str_clear(dst);
    if (!d)
        return 0;
    switch (d->err_typ) {
    case DISP_ERR_TYP_NORMAL:
        str_set(dst, disp_common_get_str_error_msg(d->err));
        // For this error the name of the current record's recorder is added behind the table text.
        if (d->err == DISP_ERROR_MSG_DEF_R_INPOS) {
            DM_DATA *dm = dm_get_cur_dmdata();
            if (dm)
                str_cat(dst, disp_common_get_str_lgid(static_cast<int>(dm_get_rec(dm))));
        }
        break;
    case DISP_ERR_TYP_LGID: {
        str_set(dst, disp_common_get_str_error_msg(d->err));
        // The recorders R1-R4 first, then the sources in id order.
        static constexpr LOGID ORDER_FIRST = LOGID_R1, ORDER_LAST = LOGID_R4;
        auto add = [&](LOGID id) {
            // An id is skipped if it is not in the error's set or if the text is already longer
            // than 98 characters, so names are left out whole rather than being cut.
            if (!dm_idset_chk(d->err_lgid, id) || strnlen(dst, DISP_DLG_STR_SIZE) > 98)
                return;
            str_cat(dst, disp_common_get_str_lgid(static_cast<int>(id)));
            str_cat(dst, " ");
        };
        for (LOGID id = ORDER_FIRST; id <= ORDER_LAST; id++)
            add(id);
        for (LOGID id = LOGID_R; id <= LOGID_BLACK; id++)
            add(id);
        break;
    }
    case DISP_ERR_TYP_STR: {
        str_set(dst, disp_common_get_str_error_msg(d->err));
        char s[sizeof(d->err_str)];
        // The string in the record may fill its array without a zero, so a terminated copy is made
        // before it is appended.
        size_t k = strnlen(d->err_str, sizeof(d->err_str) - 1);
        std::memcpy(s, d->err_str, k);
        s[k] = 0;
        str_cat(dst, s);
        break;
    }
    default:
        break;
    }
    return static_cast<UINT>(strnlen(dst, DISP_DLG_STR_SIZE));
}

// ---- part drawers ---------------------------------------------------------------------

int disp_dlg_title(DISP_LAYOUT_COL *layout)
{
    if (!layout)
        return 0;
    char buf[DISP_DLG_STR_SIZE];
    int red = 0;
    if (!disp_dlg_make_title(buf, wanted_dlg()->title, &red))
        return 0;
    // The text starts one column inside the area, so its width is one less and the fill still ends
    // at the area's right edge.
    int width = width_of(layout->width) - 1;
    if (width <= 0)
        return 0;
    // Red titles use the configured red dialog colour; others keep the text colour passed in with
    // the area.
    uint32_t fg = red ? disp_get_font_col_dlg_red_title(nullptr) : layout->font_col;
    EGL_TextFillRectS(static_cast<int>(layout->line), static_cast<int>(layout->column) + 1, buf, 0, fg, width,
                      layout->bkgd_col, EGL_ALIGN_LEFT, 0);
    return 1;
}

int disp_dlg_fst_msg(DISP_LAYOUT_COL *layout)
{
    if (!layout)
        return 0;
    char buf[DISP_DLG_STR_SIZE];
    // The text comes from the wanted state at the moment of drawing. On 0 the function leaves
    // before the fill, so the line on the screen is not erased.
    if (!disp_dlg_make_fst_msg(buf, wanted_dlg()->fst_msg))
        return 0;
    EGL_TextFillRectS(static_cast<int>(layout->line), static_cast<int>(layout->column), buf, 0, layout->font_col,
                      width_of(layout->width), layout->bkgd_col, EGL_ALIGN_LEFT, 0);
    return 1;
}

int disp_dlg_snd_msg(DISP_LAYOUT_COL *layout)
{
    if (!layout)
        return 0;
    // err_len is the value left by the last call of disp_dlg_err_msg(), so this decision follows
    // the error text drawn before, not the one still to be drawn.
    const _DISP_DLG_INFO *d = wanted_dlg();
    // A long error line runs across the whole second line.
    if (d->err_len > disp_get_dlg_title_layout()->width)
        return 0;
    char buf[DISP_DLG_STR_SIZE];
    if (!disp_dlg_make_snd_msg(buf, d->snd_msg))
        return 0;
    // The message area's first line belongs to the first message, so this one goes a line lower.
    EGL_TextFillRectS(static_cast<int>(layout->line) + 1, static_cast<int>(layout->column), buf, 0,
                      layout->font_col, width_of(layout->width), layout->bkgd_col, EGL_ALIGN_LEFT, 0);
    return 1;
}

int disp_dlg_err_msg(DISP_LAYOUT_COL *layout)
{
    if (!layout)
        return 0;
    _DISP_DLG_INFO *d = wanted_dlg();
    char buf[DISP_DLG_STR_SIZE];
    // One is added for the free column before the text, so an empty error counts as 1. The value
    // is kept in the wanted state, where disp_dlg_snd_msg() reads it.
    d->err_len = disp_dlg_make_err_msg(buf, d) + 1;
    // A 60-character error counts as 61. In an area 50 columns wide it is drawn at the long width
    // and runs over the second message; otherwise it stays within its own area.
    int width = d->err_len > layout->width ? DISP_DLG_ERR_LONG_WIDTH : width_of(layout->width) - 1;
    if (width > 0)
        EGL_TextFillRectS(static_cast<int>(layout->line) + 1, static_cast<int>(layout->column) + 1, buf, 0,
                          disp_get_font_col_dlg_err_msg(nullptr), width, layout->bkgd_col, EGL_ALIGN_LEFT, 0);
    // Clearing the flag after the sound keeps a later redraw of the same error silent.
    if (d->disp_err_beep == 1) {
        alarmKeyboardBuzzer_ERROR();
        d->disp_err_beep = 0;
    }
    return 1;
}
