// List and editor pop-ups: the kinds whose content is a list or a small
// editor. Everything is drawn through the pop-up text helper, which cuts
// each text at the pop-up's right edge; names read from records are taken
// only up to the size of their field.
#include "zekmain/disp/disp_popup_list.h"

#include <cstdio>
#include <cstring>

#include "zekmain/PNL/timecode.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/auto_rec_console/auto_rec_log.h"
#include "zekmain/disp/disp_dlg.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/init_console/init_mnd.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/dsp_if/dsp_if_coldm.h" // dsp_if_coldm_colfrm
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_const_reg.h"
#include "zekmain/edit_console/keycode_vproc.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/edit_console/keycode_swvp.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"
#include "zekmain/edit_console/keycode_sync_time.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/edit_console/keycode_rclseg.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/lm/lm_jobs.h"
#include "zekmain/edit_console/keycode_gpi.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/system/zek_sys.h"

// Draws the content of the list and editor pop-ups. A main function blanks its area, writes a
// title where the pop-up has one, reads the data record or console state afresh and places rows at
// lines and columns relative to the area. A missing record or an index out of range ends the
// drawing early and leaves what has been drawn so far. Nothing is kept between calls, so a pop-up
// changes by being drawn again. The text tables come first and are picked by flag, type or fixed
// index.
const char DispPopupGpiDsblStr[2][8] = {"       ", "DISABLE"};
const char DispPopupGpiContStr[2][9] = {"        ", "CONTINUE"};
// Each hex escape ends at the brace, the z or the bracket because none of these is a hex digit. A
// letter from a to f in that place would be taken into the escape.
const char *const DispPopupCnsrStr[2] = {" (1/2)       [\x82{\x80]/[\x82z\x80]", " (2/2)       [\x82{\x80]/[\x82z\x80]"};
// Indexed by split_sides() - 1: 1 (IN) gives entry 0, 2 (OUT) entry 1, 3 (both) entry 2.
const char *const DispPopupMltSplitIndex[3] = {"CH     IN           ", "CH              OUT ", "CH     IN       OUT "};
// Indexed by operand type. tc_cal_line replaces a type above TC_CAL_TYPE_NUM before the lookup, so
// the table needs an entry for each type up to that one.
const char *const DispPopupTcCalIndex[4] = {" ", "(TC)  ", "(DUR) ", "(INT) "};
// Indexed by the calculator's operation. The entries are all two characters wide, which keeps the
// values of the operand lines in the same columns.
const char *const DispPopupTcCalOperator[5] = {"  ", "+ ", "- ", "* ", "/ "};
const char DispPopupReelSumHeader[] = " EDIT# REEL   COUNT ";
// The entries are picked by literal index in disp_popup_lm_qtrace_main, so their order must not
// change.
const char *const DispPopupQTraceStr[5] = {"EDIT MODE:", "DST:", "CANCELED", "OUTPUT EDIT(S):",
                                           "REEL NAME IN DEST:"};
// Indexed by the kind of a log entry. Both texts have the same width, so the numbers printed after
// them line up.
const char *const DispPopupAutoRecLog[2] = {"NOT SYNCHRONIZE ", "NOT EXECUTE     "};
const char *const DispPopupKeyEvtTransStr[2] = {" ", "C"};

namespace {

// The id that stands for "none", used both for the source of an event and for the id attached to a
// register.
constexpr int32_t kNoId = 78;
constexpr int kEvtLine = 5; // line of event 0 in the GPI and key-event pop-ups

// Indexed by the region in focus, which the caller checks against DM_KEYEVT_RGN_MAX. A larger
// limit would need more entries here.
const char *const kKeyEvtRegion[4] = {"M/E1", "M/E2", "M/E3", "P/P"};
const char *const kKeyEvtKey[4] = {"KEY1", "KEY2", "KEY3", "KEY4"};

// Position text of a timecode value; the empty text when it is unset.
void pos_text(char *dst, const TCPOS *pos)
{
    // Terminated first because the helper's result is not looked at: if it writes nothing, the
    // caller still prints an empty text.
    dst[0] = '\0';
    disp_common_make_tcpos(dst, pos);
}

// -1 marks an unset value. 0 is an ordinary field count and counts as set.
bool tc_set(const TCBASE *tc) { return tc->tcfield != -1; }

// Event text of a GPI or key event.
void event_text(char *dst, size_t size, uint8_t refpoint, const TCPOS *tape, const TCDUR *ref, int32_t source)
{
    // Leaves an empty text for a reference point above 4, so the row then shows just its number
    // and colon.
    dst[0] = '\0';
    switch (refpoint) {
    case 0:
        std::snprintf(dst, size, "UNDEFINED");
        break;
    case 1: {
        // Three characters and the terminator.
        char name[4];
        name3(name, source == kNoId ? -1 : source);
        char pos[DISP_TCPOS_STR_SIZE];
        pos_text(pos, tape);
        std::snprintf(dst, size, "%s %s", name, pos);
        break;
    }
    case 2:
    case 3:
    case 4: {
        // Indexed by refpoint - 2, so 2 gives "RI ", 3 "RO " and 4 "EFF". The heads are equally
        // wide, which lines up the signed durations behind them.
        static const char *const head[3] = {"RI ", "RO ", "EFF"};
        char dur[DISP_SIGN_TCDUR_STR_SIZE] = "";
        disp_common_make_sign_tcdur(dur, ref);
        std::snprintf(dst, size, "%s%s", head[refpoint - 2], dur);
        break;
    }
    default:
        break;
    }
}

// The GPI pop-up's lines for the port in focus; the port's colour, or false
// when the port is out of range (only the title and the pointer drawn).
bool gpi_body(const DISP_LAYOUT_COL *l, UINT *colour)
{
    pop_fill(l);
    pop_title(l, DISP_POPUP_TYP_GPI);
    // Both focus values are read before the range test because the pointer is drawn even when the
    // port is out of range.
    const int port = keycode_gpi_get_gpi_port_focus();
    const int focus = keycode_gpi_get_gpi_event_focus();
    bool drawn = false;
    if (port >= 0 && port < DM_GPI_PORT_MAX) {
        drawn = true;
        // The port is greyed when the check for it as an editor GPI output fails. The colour is
        // also handed to the caller, so that the attribute pop-up draws its extra column to match.
        const UINT col = zekKtrChkCtrlTrgtEditorGPIOut(port) ? l->font_col : grey_col();
        *colour = col;
        DM_DATA *dm = dm_get_cur_dmdata();
        char name[9] = "";
        const _ZEK_INIT_DATA *init = zek_init_get_cur_init_data();
        if (init) {
            // The cast drops const because the getter takes a non-const record; the name is just
            // read here.
            const uint8_t *raw = zek_init_get_gpi_port_name(const_cast<_ZEK_INIT_DATA *>(init),
                                                            static_cast<uint8_t>(port));
            if (raw) {
                // A name that fills all 8 bytes has no terminator, so the length is capped and the
                // terminator is added in the local copy.
                size_t n = strnlen(reinterpret_cast<const char *>(raw), 8);
                std::memcpy(name, raw, n);
                name[n] = '\0';
            }
        }
        char padded[9];
        disp_common_make_str(padded, name, 8);
        char line[32];
        // Ports count from 0 inside and from 1 on the screen: port 0 is shown as "GPI-01".
        std::snprintf(line, sizeof line, "GPI-%02d[%s]", port + 1, padded);
        pop_text(l, 2, 0, line, 0, col);
        const uint32_t p = static_cast<uint32_t>(port);
        // A value other than 1 selects the blank text, which has the same width as the word.
        pop_text(l, 3, 3, DispPopupGpiDsblStr[dm_get_gpi_port_enbl(dm, p) == 1 ? 1 : 0], 0, col);
        pop_text(l, 3, 11, DispPopupGpiContStr[dm_get_gpi_port_continue(dm, p) == 1 ? 1 : 0], 0, col);
        for (int e = 0; e < DM_GPI_EVT_MAX; ++e) {
            // A missing event leaves its row blank, and the rows after it keep their places.
            const GPIEVT *ev = dm_get_gpi_event_data(dm, p, static_cast<uint32_t>(e));
            if (!ev)
                continue;
            char text[32];
            event_text(text, sizeof text, ev->refpoint, &ev->tapetime, &ev->reftime, ev->source);
            char row[48];
            std::snprintf(row, sizeof row, "%d:%s", e + 1, text);
            pop_text(l, kEvtLine + e, 1, row, 0, col);
            // The "R" at column 19 marks an event that is defined and repeats more than once.
            // disp_popup_attr_gpi_main clears this cell and shows the count instead.
            if (ev->refpoint != 0 && ev->repeat > 1)
                pop_text(l, kEvtLine + e, 19, "R", 0, col);
        }
    }
    // Kept outside the port test on purpose: the pointer depends on the event in focus alone.
    if (focus >= 0 && focus < DM_GPI_EVT_MAX)
        pop_pointer(l, kEvtLine + focus);
    return drawn;
}

// Eight digit characters as four pairs, most significant first (11 columns).
void register_digits(char *dst, const _SCRPAD_DATA *reg)
{
    // Digit 7 of the register is the leftmost. With '1' in scr_data[7] down to '8' in scr_data[0]
    // the text is "12 34 56 78": eight digits and three gaps, so dst needs 12 bytes.
    int k = 0;
    for (int pair = 0; pair < 4; ++pair) {
        for (int d = 7 - 2 * pair; d >= 6 - 2 * pair; --d) {
            const uint8_t c = reg->scr_data[d];
            // An unprintable byte becomes a blank. This holds the width at 11 and stops a zero
            // byte from ending the text early.
            dst[k++] = c >= 0x20 && c < 0x7F ? static_cast<char>(c) : ' ';
        }
        if (pair < 3)
            dst[k++] = ' ';
    }
    dst[k] = '\0';
}

// The register's digits at (line, col), reversed while its field attribute
// is set.
void register_digits_at(const DISP_LAYOUT_COL *l, int line, int col, const _SCRPAD_DATA *reg)
{
    char digits[12];
    register_digits(digits, reg);
    if (scrpad_get_attr_fld(reg) == 1) {
        // The reversed text goes straight to the graphics call and not through pop_text, so the
        // area limits have to be checked here.
        if (line < 0 || static_cast<UINT>(line) >= l->height || col < 0 || static_cast<UINT>(col) >= l->width)
            return;
        int width = 11;
        // Cut at the right edge. In an area 12 columns wide, a register at column 5 keeps 7
        // columns, "12 34 5".
        if (width > static_cast<int>(l->width) - col)
            width = static_cast<int>(l->width) - col;
        digits[width] = '\0';
        // Font and background colour change places. The line and column are made absolute by
        // adding the area's origin.
        EGL_TextFillRectS(static_cast<int>(l->line) + line, static_cast<int>(l->column) + col, digits, 0,
                          l->bkgd_col, width, l->font_col, EGL_ALIGN_LEFT, 0);
        return;
    }
    pop_text(l, line, col, digits, 0, l->font_col);
}

// Draws the three-character name of an id, and nothing for kNoId, so that cells already there stay
// as they are.
void id_name_at(const DISP_LAYOUT_COL *l, int line, int col, int32_t id)
{
    if (id == kNoId)
        return;
    char name[4];
    name3(name, id);
    pop_text(l, line, col, name, 0, l->font_col);
}

// Split-side states that count: bit 0 IN, bit 1 OUT.
int split_sides(const DM_DATA *dm)
{
    // State 3 is the one that counts for a side. With IN in another state and OUT at 3 the result
    // is 2.
    return (dm_get_split_data_stat(dm, 0) == 3 ? 1 : 0) | (dm_get_split_data_stat(dm, 1) == 3 ? 2 : 0);
}

// One operand line of the calculator: label, operator field and value.
void tc_cal_line(const DISP_LAYOUT_COL *l, int line, const TC_CAL_DATA *data, const char *op, bool show_value)
{
    // An unknown type is treated as TC_CAL_TYPE_NONE, which also keeps the label lookup below
    // inside its table.
    const uint8_t type = data->type <= TC_CAL_TYPE_NUM ? data->type : static_cast<uint8_t>(TC_CAL_TYPE_NONE);
    char text[48];
    // An operand without a type shows neither its operator nor its value.
    if (type == TC_CAL_TYPE_NONE) {
        pop_text(l, line, 0, DispPopupTcCalIndex[0], 0, l->font_col);
        return;
    }
    // Stays empty when the value is not to be shown, while the label and operator are still drawn.
    char value[DISP_TCPOS_STR_SIZE + 8] = "";
    if (show_value) {
        // The type decides which member of para is read. Numbers are right-aligned in 11 columns.
        if (type == TC_CAL_TYPE_NUM)
            std::snprintf(value, sizeof value, "%11ld", static_cast<long>(data->para.num));
        else
            pos_text(value, &data->para.pos);
    }
    std::snprintf(text, sizeof text, "%s%s%s", DispPopupTcCalIndex[type], op, value);
    pop_text(l, line, 0, text, 0, l->font_col);
}

} // namespace

int disp_popup_reelsum_get_page_line()
{
    return static_cast<int>(disp_popup_get_height(DISP_POPUP_TYP_LM_REELSUM)) - 3;
}

void disp_popup_gpi_main(const DISP_LAYOUT_COL *l)
{
    // gpi_body needs somewhere to store the port's colour; it has no further use here.
    UINT colour = l->font_col;
    gpi_body(l, &colour);
}

void disp_popup_attr_gpi_main(const DISP_LAYOUT_COL *l)
{
    // Preset so that a colour is defined even when gpi_body finds the port out of range and does
    // not store one.
    UINT colour = l->font_col;
    const bool drawn = gpi_body(l, &colour);
    // Removes the "R" marks that gpi_body has just drawn, since this pop-up writes the repeat
    // count itself. It must run after gpi_body.
    for (int e = 0; e < DM_GPI_EVT_MAX; ++e)
        pop_fill_cells(l, kEvtLine + e, 19, 1);
    const int port = keycode_gpi_get_gpi_port_focus();
    // Without a valid port there are no events to read, so the number is logged and the pop-up is
    // left with its title and pointer.
    if (!drawn) {
        std::fprintf(stderr, "[%s]:wkNo=%d\n", __func__, port);
        return;
    }
    DM_DATA *dm = dm_get_cur_dmdata();
    for (int e = 0; e < DM_GPI_EVT_MAX; ++e) {
        const GPIEVT *ev = dm_get_gpi_event_data(dm, static_cast<uint32_t>(port), static_cast<uint32_t>(e));
        // The reverse of the test for the "R" mark in gpi_body, so a count appears for the same
        // events that get the mark there.
        if (!ev || ev->refpoint == 0 || ev->repeat <= 1)
            continue;
        // A count above 100 is logged and its row skipped; the events after it are still drawn.
        if (ev->repeat > 100) {
            std::fprintf(stderr, "[%s]:repeat=%d\n", __func__, static_cast<int>(ev->repeat));
            continue;
        }
        TCDUR dur{};
        // The stored interval is a plain count. It becomes a duration under the current frame rate
        // before it can be formatted.
        TcSetDurData(&dur, ev->interval, static_cast<uint8_t>(g_zek_frame_rate));
        char interval[DISP_TCDUR_STR_SIZE] = "";
        disp_common_make_tcdur(interval, &dur);
        char text[32];
        // A repeat of 5 is shown as "  5 X" followed directly by the interval.
        std::snprintf(text, sizeof text, "%3d X%s", static_cast<int>(ev->repeat), interval);
        pop_text(l, kEvtLine + e, 26, text, 0, colour);
    }
}

void disp_popup_cnsr_data(const DISP_LAYOUT_COL *l, _SCRPAD_DATA *reg, int n)
{
    if (!l || !reg)
        return;
    const int32_t id = scrpad_get_attr_lgid(reg);
    const bool has_digits = scrpad_get_cnt(reg) != 0;
    if (n >= 1 && n <= 10) {
        const int line = n + 1;
        const uint8_t sign = scrpad_get_sign(reg);
        // The sign has column 4 to itself and is drawn even when the register has no digits.
        if (sign == SCRPAD_SIGN_MINUS)
            pop_text(l, line, 4, "-", 0, l->font_col);
        else if (sign == SCRPAD_SIGN_PLUS)
            pop_text(l, line, 4, "+", 0, l->font_col);
        if (has_digits)
            register_digits_at(l, line, 5, reg);
        // The digits take columns 5 to 15, so the tail starts at 16. It holds either an id name or
        // the dot digit and the F mark, not both.
        char tail[16];
        if (id == kNoId) {
            if (scrpad_get_dot_f(reg) == 1) {
                const uint8_t d = scrpad_get_dot_data(reg);
                // Both forms without an id are three characters wide, so the F lands in the same
                // column: ".5 F" with a dot digit, or three blanks and F without one.
                std::snprintf(tail, sizeof tail, ".%c ", d >= 0x20 && d < 0x7F ? static_cast<char>(d) : ' ');
            } else {
                std::snprintf(tail, sizeof tail, "   ");
            }
            if (scrpad_get_ftc(reg) == 1)
                std::strcat(tail, "F");
        } else {
            char name[4];
            name3(name, id);
            std::snprintf(tail, sizeof tail, " %s", name);
        }
        pop_text(l, line, 16, tail, 0, l->font_col);
    } else if (n == 11) {
        // The user bits say "UNDEFINED" when empty, whereas the last marks below are left blank.
        if (!has_digits) {
            pop_text(l, 14, 5, "UNDEFINED", 0, l->font_col);
            return;
        }
        register_digits_at(l, 14, 5, reg);
        id_name_at(l, 14, 17, id);
    } else if (n >= 12 && n <= 16) {
        if (!has_digits)
            return;
        register_digits_at(l, n - 9, 5, reg);
        id_name_at(l, n - 9, 17, id);
    }
}

void disp_popup_cnsr_main(const DISP_LAYOUT_COL *l)
{
    pop_fill(l);
    pop_title(l, DISP_POPUP_TYP_CNSR);
    pop_text(l, 1, 0, DispPopupCnsrStr[0], 0, l->font_col);
    const int h = static_cast<int>(l->height);
    pop_text(l, h - 2, 5, "USER BITS", 0, l->font_col);
    pop_text(l, h - 1, 1, "UB:", 0, l->font_col);
    for (int n = 1; n <= 10; ++n) {
        char num[16];
        std::snprintf(num, sizeof num, "%2d:", n);
        pop_text(l, n + 1, 1, num, 0, l->font_col);
        disp_popup_cnsr_data(l, scrpad_get_sel_scrdata(n), n);
    }
    disp_popup_cnsr_data(l, scrpad_get_sel_scrdata(11), 11);
    // Just registers 1 to 10 get a pointer on this page. The user bits have none, and 12 to 16 are
    // handled by disp_popup_cnsr_lst_m_main.
    const int index = keycode_const_reg_get_index();
    if (index >= 1 && index <= 10)
        pop_pointer(l, index + 1);
}

void disp_popup_cnsr_lst_m_main(const DISP_LAYOUT_COL *l)
{
    pop_fill(l);
    pop_title(l, DISP_POPUP_TYP_CNSR_LST_M);
    pop_text(l, 1, 0, DispPopupCnsrStr[1], 0, l->font_col);
    pop_text(l, 2, 5, "LAST MARKS", 0, l->font_col);
    for (int n = 12; n <= 16; ++n) {
        char num[16];
        std::snprintf(num, sizeof num, "L%d:", n - 11);
        pop_text(l, n - 9, 1, num, 0, l->font_col);
        disp_popup_cnsr_data(l, scrpad_get_sel_scrdata(n), n);
    }
    const int index = keycode_const_reg_get_index();
    if (index >= 12 && index <= 16)
        pop_pointer(l, index - 9);
}

void disp_popup_make_split_dur(char *dst, const TCDUR *dur)
{
    // Writes six blanks and the terminator first, so that each early return below leaves a text of
    // full width and the columns of the split list hold.
    std::memcpy(dst, "      ", 7);
    if (!dur || dur->tcfield == 0)
        return;
    TCDUR mag = *dur;
    const bool negative = dur->tcfield < 0;
    // The most negative field count has no positive counterpart in 32 bits, so it becomes the
    // largest positive one.
    if (negative)
        mag.tcfield = dur->tcfield == INT32_MIN ? INT32_MAX : -dur->tcfield;
    char ssff[DISP_SSFF_STR_SIZE] = "";
    if (disp_common_make_ssff(ssff, &mag) != 0)
        return;
    // The letter and five characters of SS:FF fill six columns, as in "A01:05". The limit of 7
    // bytes includes the terminator.
    std::snprintf(dst, 7, "%c%s", negative ? 'A' : 'D', ssff);
}

void disp_popup_mlt_split_main(const DISP_LAYOUT_COL *l, UINT kind)
{
    pop_fill(l);
    pop_title(l, DISP_POPUP_TYP_MLT_SPLIT_4_LINE);
    (void)kind; // every height shares the title and the rows
    DM_DATA *dm = dm_get_cur_dmdata();
    const int sides = split_sides(dm);
    // With neither side set there is no heading to choose, and sides - 1 would fall outside the
    // table.
    if (sides == 0)
        return;
    pop_text(l, 2, 0, DispPopupMltSplitIndex[sides - 1], 0, l->font_col);
    const int first = split_get_start_mlt_ch();
    const int last = split_get_end_mlt_ch();
    // Guards the channel index passed to dm_get_mlt_split_dur. A first channel above the last
    // draws no rows.
    if (first >= 0 && last < DM_SPLIT_AUDIO_MAX) {
        for (int ch = first; ch <= last; ++ch) {
            char in[8], out[8];
            disp_popup_make_split_dur(in, dm_get_mlt_split_dur(dm, 0, ch));
            disp_popup_make_split_dur(out, dm_get_mlt_split_dur(dm, 1, ch));
            char row[48];
            // OUT starts at column 14 whether or not IN is shown: 2 + 3 + 6 + 3 with it, 2 + 3 + 9
            // without.
            std::snprintf(row, sizeof row, "%2d   %s%s", ch + 1, (sides & 1) ? in : "         ",
                          (sides & 1) ? "   " : "");
            std::strcat(row, (sides & 2) ? out : "         ");
            pop_text(l, 3 + (ch - first), 0, row, 0, l->font_col);
        }
    }
    const int cur = keycode_get_mlt_audio_cur();
    if (cur != 0)
        pop_text(l, 2 + cur, keycode_get_dlg_mode() == DLG_MODE_SPLIT_IN ? 4 : 13, "x", 2, l->font_col);
}

void disp_popup_tc_calc_main(const DISP_LAYOUT_COL *l)
{
    pop_fill(l);
    pop_title(l, DISP_POPUP_TYP_TC_CALC);
    const TC_CAL *cal = Tc_Cal_get_cur_Tc_Cal();
    // Before an operation is chosen the pop-up shows its title alone.
    if (!cal || cal->oper == TC_CAL_OP_NONE)
        return;
    // An operation above TC_CAL_OP_PAR is shown as blanks instead of reading past the table.
    const char *op = cal->oper <= TC_CAL_OP_PAR ? DispPopupTcCalOperator[cal->oper] : DispPopupTcCalOperator[0];
    // The value -1 means not entered. A plain number as the first operand gets its label but no
    // value.
    tc_cal_line(l, 2, &cal->data1, "  ", cal->data1.para.num != -1 && cal->data1.type != TC_CAL_TYPE_NUM);
    tc_cal_line(l, 3, &cal->data2, op, cal->data2.para.num != -1);
    // The equals sign appears together with the result; until then the answer line has just its
    // label.
    const bool ans_set = cal->ans.para.num != -1;
    tc_cal_line(l, 4, &cal->ans, ans_set ? "= " : "", ans_set);
}

void disp_popup_pf_key_main(const DISP_LAYOUT_COL *l)
{
    pop_fill(l);
    const _ZEK_INIT_DATA *init = zek_init_get_cur_init_data();
    if (!init)
        return;
    for (int k = 0; k < ZEK_PFK_MAX; ++k) {
        // Zeroed for each key, so that nothing of the previous key remains if the getter fills in
        // just part of the buffer.
        ZEK_PFK_BUF buf{};
        zek_init_get_pfk_data(init, k, &buf);
        char label[9];
        // The label may fill its 8 bytes without a terminator.
        const size_t n = strnlen(reinterpret_cast<const char *>(buf.label), 8);
        std::memcpy(label, buf.label, n);
        label[n] = '\0';
        char text[32];
        // A key with a step prints its label padded to 8 even when empty, so the step numbers line
        // up. Without a step, an empty label leaves just the key number.
        if (buf.step != 0)
            std::snprintf(text, sizeof text, "PF%-2d %-8s  %03d", k + 1, label, buf.step);
        else if (label[0] != '\0')
            std::snprintf(text, sizeof text, "PF%-2d %-8s", k + 1, label);
        else
            std::snprintf(text, sizeof text, "PF%-2d", k + 1);
        pop_text(l, k, 1, text, 0, l->font_col);
    }
}

void disp_popup_lm_reelsum_main(const DISP_LAYOUT_COL *l)
{
    pop_fill(l);
    pop_title(l, DISP_POPUP_TYP_LM_REELSUM);
    pop_text(l, 2, 0, DispPopupReelSumHeader, 0, l->font_col);
    const LM_REELSUM_INFO *info = lm_reelsum_info_get();
    if (!info || info->displine <= 0)
        return;
    char text[32];
    // Page numbers are reduced to two digits to fit their columns, so page 103 shows as 3.
    std::snprintf(text, sizeof text, "%2u", info->pageno % 100);
    pop_text(l, 1, 14, text, 0, l->font_col);
    std::snprintf(text, sizeof text, "/%2u", info->totalpage % 100);
    pop_text(l, 1, 16, text, 0, l->font_col);
    // The page numbers stay on screen even when the rows themselves are absent.
    if (!info->dispdata)
        return;
    // Rows below the pop-up would be cut anyway; no more are read.
    const int rows = info->displine < static_cast<int>(l->height) - 3 ? info->displine : static_cast<int>(l->height) - 3;
    for (int r = 0; r < rows; ++r) {
        const REEL_SUMMARY &s = info->dispdata[r];
        // The precision stops reading a reel name after 6 characters. Edit numbers and counts keep
        // their last four digits: 12345 prints as 2345.
        std::snprintf(text, sizeof text, "%04u  %-6.6s %4u", static_cast<unsigned>(s.editnum % 10000), s.reelName,
                      static_cast<unsigned>(s.turns % 10000));
        pop_text(l, 3 + r, 1, text, 0, l->font_col);
    }
}

void disp_popup_lm_gaplist_main(const DISP_LAYOUT_COL *l)
{
    const LM_GAPLIST_MNG *g = lm_gaplist_get_mng();
    // Returns before the area is cleared, so without a valid list the screen is left untouched.
    if (!g || !g->valid)
        return;
    pop_fill(l);
    char text[64];
    // Bit 2 of the track mask is video and bits 3 to 18 are audio 1 to 16. Video wins over audio,
    // and among the audio bits the lowest set one is named: bit 5 gives A3.
    if (g->track & (1u << 2)) {
        std::snprintf(text, sizeof text, "GAP LIST (V)");
    } else {
        std::snprintf(text, sizeof text, "GAP LIST ");
        for (int bit = 3; bit <= 18; ++bit)
            if (g->track & (1u << bit)) {
                std::snprintf(text, sizeof text, "GAP LIST (A%d)", bit - 2);
                break;
            }
    }
    pop_text(l, 0, 13, text, 0, l->font_col);
    std::snprintf(text, sizeof text, "%4d/%4d", g->cur_page, g->total_page);
    pop_text(l, 1, 29, text, 0, l->font_col);
    std::snprintf(text, sizeof text, "SEARCH TIME:");
    // The range is added when there is an edit and both ends are set; otherwise the label stands
    // alone.
    if (g->cnt != 0 && tc_set(&g->start) && tc_set(&g->end)) {
        char s[DISP_TCPOS_STR_SIZE], e[DISP_TCPOS_STR_SIZE];
        pos_text(s, &g->start);
        pos_text(e, &g->end);
        std::snprintf(text, sizeof text, "SEARCH TIME:%s - %s", s, e);
    }
    pop_text(l, 2, 1, text, 0, l->font_col);
    TCPOS show{};
    // Marked unset first, so that a missing settings record leads to "UNDEFINED" below.
    show.tcfield = -1;
    if (const _ZEK_INIT_DATA *init = zek_init_get_cur_init_data())
        zek_init_get_show_start_time(init, &show);
    char pos[DISP_TCPOS_STR_SIZE] = "UNDEFINED";
    if (tc_set(&show))
        pos_text(pos, &show);
    std::snprintf(text, sizeof text, " SHOW START TIME :%s", pos);
    pop_text(l, 3, 0, text, 0, l->font_col);
    // A gap lies between two edits, so a count of 0 or 1 gets a message in place of the table.
    if (g->cnt == 0) {
        pop_text(l, 5, 1, "NO EDIT", 0, l->font_col);
        return;
    }
    if (g->cnt == 1) {
        pop_text(l, 5, 1, "NO GAP", 0, l->font_col);
        return;
    }
    pop_text(l, 4, 2, "EDIT#    OUT    GAP    IN     EDIT#", 0, l->font_col);
    for (int i = 0; i < LM_GAPLIST_PAGE_MAX; ++i) {
        const LM_GAP_INFO &e = g->inf[i];
        char p[DISP_TCPOS_STR_SIZE];
        // An edit number above 9999 means this side of the row is empty. The limit also keeps the
        // number within its four digits.
        if (e.tailOfEditNum <= 9999) {
            pos_text(p, &e.outpoint);
            std::snprintf(text, sizeof text, "(%04d)%s>", e.tailOfEditNum, p);
            pop_text(l, 5 + i, 1, text, 0, l->font_col);
        }
        // Tested apart from the left side, so a row can show just the OUT or just the IN of a gap.
        if (e.headOfEditNum <= 9999) {
            pos_text(p, &e.inpoint);
            std::snprintf(text, sizeof text, "<%s(%04d)", p, e.headOfEditNum);
            pop_text(l, 5 + i, 20, text, 0, l->font_col);
        }
    }
}

void disp_popup_lm_qtrace_main(const DISP_LAYOUT_COL *l)
{
    pop_fill(l);
    pop_title(l, DISP_POPUP_TYP_LM_QTRACE);
    const LM_QTRACE_MNG *q = lm_qtrace_mng_get();
    if (!q)
        return;
    char mode[DISP_DM_EDIT_MODE_STR_SIZE] = "";
    // The helper takes the address of the track bits, so it gets a copy and the trace record is
    // not exposed to it.
    UINT bits = q->Track;
    disp_dm_make_edit_mode(mode, &bits);
    mode[DISP_DM_EDIT_MODE_STR_SIZE - 1] = '\0';
    char head[11];
    disp_common_make_str(head, mode, 10);
    char text[48];
    std::snprintf(text, sizeof text, "%s%s", DispPopupQTraceStr[0], head);
    pop_text(l, 2, 0, text, 0, l->font_col);
    if (std::strlen(mode) > 10)
        pop_text(l, 3, 12, mode + 10, 0, l->font_col);
    if (q->DestEDL[0] != '\0') {
        std::snprintf(text, sizeof text, "%s%-8.8s", DispPopupQTraceStr[1], q->DestEDL);
        pop_text(l, 4, 0, text, 0, l->font_col);
    }
    // -2 is a cancelled trace, another negative count shows no result, and 0 shows the count
    // without reel names.
    if (q->Result_EditCnt == -2) {
        pop_text(l, 5, 0, DispPopupQTraceStr[2], 0, l->font_col);
        return;
    }
    if (q->Result_EditCnt < 0)
        return;
    std::snprintf(text, sizeof text, "%s%4d", DispPopupQTraceStr[3], q->Result_EditCnt % 10000);
    pop_text(l, 5, 0, text, 0, l->font_col);
    if (q->Result_EditCnt == 0)
        return;
    pop_text(l, 6, 0, DispPopupQTraceStr[4], 0, l->font_col);
    int names = 0;
    // The first empty name ends the list, so names after a gap in the array are not shown.
    while (names < LM_QTRACE_REEL_MAX && q->Result_Reel[names][0] != '\0')
        ++names;
    for (int i = 0; i < names; i += 2) {
        if (i + 1 < names)
            std::snprintf(text, sizeof text, "%-6.6s  %-6.6s", q->Result_Reel[i], q->Result_Reel[i + 1]);
        else
            std::snprintf(text, sizeof text, "%-6.6s", q->Result_Reel[i]);
        pop_text(l, 7 + i / 2, 3, text, 0, l->font_col);
    }
}

void disp_popup_auto_rec_log_main(const DISP_LAYOUT_COL *l)
{
    pop_fill(l);
    pop_title(l, DISP_POPUP_TYP_AUTOREC_LOG);
    int total = 0, cur = 0;
    auto_rec_log_get_page_popup(&total, &cur);
    char text[48];
    // Larger numbers would break the four-digit columns, so the page line is dropped and the
    // values are logged. The entries are still listed.
    if (total > 9999 || cur > 9999) {
        std::fprintf(stderr, "[%s]:total = %d / cur = %d\n", __func__, total, cur);
    } else {
        std::snprintf(text, sizeof text, "%4d/%4d %s", cur, total, "[\x82{\x80]/[\x82z\x80]");
        pop_text(l, 1, 3, text, 0, l->font_col);
    }
    uint8_t kinds[12] = {};
    uint16_t numbers[12] = {};
    int count = auto_rec_log_get_msg_popup(12, kinds, numbers);
    // Keeps the loop inside the two local arrays whatever count is returned.
    if (count > 12)
        count = 12;
    int drawn = 0;
    for (int k = 0; k < count; ++k) {
        // The first unusable entry ends the list; later ones are not looked at. The test on the
        // kind also guards the text lookup.
        if (kinds[k] >= 2 || numbers[k] == 0 || numbers[k] > 9999)
            break;
        std::snprintf(text, sizeof text, "%s%04d", DispPopupAutoRecLog[kinds[k]], numbers[k]);
        pop_text(l, 3 + k, 0, text, 0, l->font_col);
        ++drawn;
    }
    // Also covers a list whose very first entry was refused above.
    if (drawn == 0)
        pop_text(l, 3, 0, "NO LOG", 0, l->font_col);
}

void disp_popup_coldm_main(const DISP_LAYOUT_COL *l)
{
    pop_fill(l);
    pop_text(l, 2, 3, "P", 0, l->font_col);
    pop_text(l, 4, 3, "P", 0, grey_col());
    const _ZEK_INIT_DATA *init = zek_init_get_cur_init_data();
    const UINT bkgd = init ? zek_init_get_popup_bkgd_col(init) : 0;
    // "All" is tested first, so when both selections are reported the frame goes round the whole
    // pop-up.
    if (keycode_initmod_chk_col_sel_pop_all() == 1) {
        dsp_if_coldm_colfrm(l, 0, 0, bkgd);
    } else if (keycode_initmod_chk_col_sel_pop_sp() == 1) {
        DISP_LAYOUT_COL box = *l;
        box.line = l->line + 3;
        box.column = l->column + 2;
        box.width = 3;
        box.height = 3;
        dsp_if_coldm_colfrm(&box, 0, 0, bkgd);
    }
}

void disp_popup_keyevt_main(const DISP_LAYOUT_COL *l)
{
    pop_fill(l);
    pop_title(l, DISP_POPUP_TYP_KEYEVT);
    uint8_t rgn = 0, key = 0, focus = 0;
    key_evt_get_focus(&rgn, &key, &focus);
    // One bad focus value leaves just the title. The literal 4 is the size of kKeyEvtKey.
    if (rgn >= DM_KEYEVT_RGN_MAX || key >= 4 || focus >= DM_KEYEVT_EVT_MAX)
        return;
    DM_DATA *dm = dm_get_cur_dmdata();
    char text[48];
    std::snprintf(text, sizeof text, "%s-%s", kKeyEvtRegion[rgn], kKeyEvtKey[key]);
    pop_text(l, 2, 0, text, 0, l->font_col);
    std::snprintf(text, sizeof text, "%s %s", DispPopupGpiDsblStr[dm_get_keyevt_enable(dm, rgn, key) == 1 ? 1 : 0],
                  DispPopupGpiContStr[dm_get_keyevt_continue(dm, rgn, key) == 1 ? 1 : 0]);
    pop_text(l, 3, 3, text, 0, l->font_col);
    for (uint32_t e = 0; e < DM_KEYEVT_EVT_MAX; ++e) {
        const KEYEVT *ev = dm_get_keyevt_evt_data(dm, rgn, key, e);
        if (!ev)
            continue;
        char evt[32];
        event_text(evt, sizeof evt, ev->refpoint, &ev->tapetime, &ev->reftime, ev->source);
        // The row starts at column 1, and the number, the colon and 15 columns of text put the "C"
        // at column 19.
        std::snprintf(text, sizeof text, "%u:%-15s %s", e + 1, evt,
                      DispPopupKeyEvtTransStr[dm_get_keyevt_evt_trans(dm, rgn, key, e) == 1 ? 1 : 0]);
        pop_text(l, kEvtLine + static_cast<int>(e), 1, text, 0, l->font_col);
    }
    pop_pointer(l, kEvtLine + focus);
}

void disp_popup_fm_flist_main(const DISP_LAYOUT_COL *l)
{
    pop_fill(l);
    const FLIST_DATA_CTRL *ctrl = flist_get_data_ctrl();
    if (!ctrl)
        return;
    const uint32_t id = static_cast<uint32_t>(ctrl->id);
    DM_DATA *dm = dm_get_cur_dmdata();
    if (dm_get_fmfiledata_loop(dm, id) == 1)
        pop_text(l, 1, 1, "LOOP", 0, l->font_col);
    // Stays empty for an unset or unprintable duration, and the label is then followed by blanks.
    char last8[9] = "";
    const int32_t dur = dm_get_fmfiledata_dur(dm, id);
    if (dur != -1) {
        TCDUR d{};
        TcSetDurData(&d, dur, sys_data_get_tc_type(static_cast<int32_t>(id)));
        char text[DISP_TCDUR_STR_SIZE] = "";
        // Drops the first two digits and their separator, so "00:01:02:03" becomes "01:02:03". The
        // length test keeps text + 3 inside the string.
        if (disp_common_make_tcdur(text, &d) == 0 && std::strlen(text) > 3)
            std::snprintf(last8, sizeof last8, "%s", text + 3);
    }
    char line[32];
    std::snprintf(line, sizeof line, "%s  %-8s", "STOP TC", last8);
    pop_text(l, 2, 1, line, 0, l->font_col);
}
