// Device assignment pages of the initial-settings console: the ports of the
// two device control units (pages 4 and 5) and the other sources (page 6).
// The cursor row is the console's position, the column its sub-dialog; all
// changes go to the console's work copy.
#include "zekmain/init_console/init_asgn.h"

#include <cstring>
#include <initializer_list>

#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_init_func.h"
#include "zekmain/disp/disp_pads.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/lgid.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/disp/disp_flist.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_pgmpf.h"
#include "zekmain/system/zek_sys.h"

// A blank is refused on entry, so a reel name typed in this column has no spaces in it.
const char xjl_reel_prohibit_char[] = " ";
const char xjl_reel_prohibit_ctrl[] = "\x0A\xAA\xAB\xA2\xA3\xA6\xA7\xA4\xAC\xA5\xAD\xA0\xAE\xA1\xAF";

namespace {

// KEY_F2 to KEY_F4 and KEY_R2 to KEY_R4 must stay unbroken runs: they are tested as ranges, and
// the distance from the first key of a run selects R2, R3 or R4. The _TXT values are second codes
// for the same action, except KEY_ENTER_TXT, which acts only in the reel column.
enum : uint16_t {
    KEY_RET = 0x100F,
    KEY_RET_TXT = 0x0D,
    KEY_F10 = 0x105C,
    KEY_F10_TXT = 0xB9,
    KEY_UP = 0x103D,
    KEY_UP_TXT = 0xAA,
    KEY_DOWN = 0x103E,
    KEY_DOWN_TXT = 0xAB,
    KEY_LEFT = 0x103C,
    KEY_RIGHT = 0x1040,
    KEY_F1 = 0x1053,
    KEY_F1_TXT = 0xB0,
    KEY_ENTER = 0x102A,
    KEY_ENTER2 = 0x1051,
    KEY_ENTER_TXT = 0x0A,
    KEY_RECORDER = 0x101E,
    KEY_ALL_R = 0x111E,
    KEY_R2 = 0x1117,
    KEY_R4 = 0x1119,
    KEY_F2 = 0x1054,
    KEY_F4 = 0x1056,
    KEY_F7 = 0x1059,
};

// The entry steps return 0 for a stored value, one of these codes for a refused value, and -1
// where the page, slot or column takes no number.
constexpr int MSG_INVALID_TIME = 1;
constexpr int MSG_OUT_OF_RANGE = 2;
constexpr int REEL_CHARS = 6;

// Relies on the IDs of R1 to R4 being consecutive, as do the loops that step from one recorder to
// the next.
bool is_recorder(int32_t id) { return id >= LID_R1 && id <= LID_R4; }

bool is_assign_page(int page)
{
    return page == INIT_FUNC_MODE_ASSIGN1 || page == INIT_FUNC_MODE_ASSIGN2 || page == INIT_FUNC_MODE_ASSIGN3;
}

// Columns each page has: 1-7 on the port pages, 2, 3 and the reel column on
// the third.
bool column_on_page(int page, int col)
{
    if (page == INIT_FUNC_MODE_ASSIGN3)
        return col == INIT_DLG_MODE_ASSIGN_SWER_NUM || col == INIT_DLG_MODE_ASSIGN_MIXER_XPT ||
               col == INIT_DLG_MODE_ASSIGN_XJL_REEL;
    return col >= INIT_DLG_MODE_ASSIGN_LOGID && col <= INIT_DLG_MODE_ASSIGN_SAME_LIST;
}

// Marks a cell of slot n for redraw when the slot is on the page shown:
// cell12 on the two port pages, cell3 on the third page (-1: none there).
void cell_trg(int cell12, int cell3, int n)
{
    // A slot that is not on the page shown is skipped silently, so the setters can call this after
    // any change. The slot number is passed on as it is, not relative to the page: the first row
    // of the second page is sent as 30, not 0.
    const int page = keycode_initmod_get_funcmod();
    if (page == INIT_FUNC_MODE_ASSIGN1 && n >= 0 && n < 30 && cell12 >= 0)
        dsp_if_asgn1_trg(static_cast<UINT>(cell12), static_cast<UINT>(n));
    else if (page == INIT_FUNC_MODE_ASSIGN2 && n >= 30 && n < ZEK_INIT_PORT_MAX && cell12 >= 0)
        dsp_if_asgn2_trg(static_cast<UINT>(cell12), static_cast<UINT>(n));
    else if (page == INIT_FUNC_MODE_ASSIGN3 && n >= ZEK_INIT_PORT_MAX && n < ZEK_INIT_SLOT_MAX && cell3 >= 0)
        dsp_if_asgn3_trg(static_cast<UINT>(cell3), static_cast<UINT>(n));
}

// slot_ok also admits the sources of the third page; port_ok admits the port slots alone. Logical
// IDs and the same list are entered for ports only, so those steps test with port_ok.
bool slot_ok(int n) { return n >= 0 && n < ZEK_INIT_SLOT_MAX; }
bool port_ok(int n) { return n >= 0 && n < ZEK_INIT_PORT_MAX; }

// A reel entry as a string of at most six characters.
void read_reel(_ZEK_INIT_DATA *rec, int slot, char out[REEL_CHARS + 1])
{
    // A missing entry leaves the empty string. The terminator is written here because a name of
    // six characters fills the entry with no room for one.
    std::memset(out, 0, REEL_CHARS + 1);
    const uint8_t *p = zek_init_get_xjl_reel(rec, slot);
    if (p == nullptr)
        return;
    std::memcpy(out, p, REEL_CHARS);
    out[REEL_CHARS] = 0;
}

// Reel slots in entry order: 60-67, 84, 85.
constexpr int kReelSlots[ZEK_INIT_XJL_REEL_MAX] = {60, 61, 62, 63, 64, 65, 66, 67, 84, 85};

// The result can be null, so the functions here test it before they use it.
_ZEK_INIT_DATA *work() { return keycode_initmod_get_work_init_data(); }
_SCRPAD_DATA *pad() { return scrpad_get_cur_scrdata(); }

int cur_slot()
{
    return keycode_initmod_cnv_port(keycode_initmod_get_init_position(), keycode_initmod_get_funcmod());
}

// The next row from row in direction dir (-1 up, +1 down).
int next_row(int row, int dir, int page, bool reel)
{
    // Reel names exist on rows 0-7 and 27-28 only, so the move jumps the gap: down from 7 reaches
    // 8 and becomes 27, up from 27 reaches 26 and becomes 7. The start must already be a reel row;
    // from row 12, say, the cursor would walk through rows that have no reel entry.
    if (reel) {
        row += dir;
        if (row < 0)
            row = INIT_ASGN_REEL_ROW_LAST;
        else if (row > INIT_ASGN_REEL_ROW_LAST)
            row = 0;
        if (dir < 0 && row == 26)
            row = 7;
        else if (dir > 0 && row == 8)
            row = 27;
        return row;
    }
    // Two steps are enough because no two separators are adjacent and neither row 0 nor the last
    // row is one. Up from row 7 on a port page lands on separator 6 and goes on to 5.
    for (int step = 0; step < 2; ++step) {
        row += dir;
        if (row < 0)
            row = INIT_ASGN_ROW_LAST;
        else if (row > INIT_ASGN_ROW_LAST)
            row = 0;
        if (!keycode_initmod_asgn_separator(row, page))
            break;
    }
    return row;
}

// After the cursor row changed: the sub-dialog set again (cursor and
// function keys redrawn) and, in the reel column, the row's name loaded.
void after_row_move()
{
    const int dlg = keycode_initmod_get_dlgmod();
    keycode_initmod_set_dlgmod(dlg);
    if (dlg == INIT_DLG_MODE_ASSIGN_XJL_REEL)
        keycode_initmod_xjl_reel_txtpad_disp();
}

void set_row(int row)
{
    // The position has to be stored first: the redraw and the loading of the reel name both work
    // from the cursor row.
    keycode_initmod_set_init_position(row);
    after_row_move();
}

void move_row(int dir)
{
    const int page = keycode_initmod_get_funcmod();
    const bool reel = keycode_initmod_get_dlgmod() == INIT_DLG_MODE_ASSIGN_XJL_REEL;
    set_row(next_row(keycode_initmod_get_init_position(), dir, page, reel));
}

// Switches the column, opening or closing the reel column's text entry.
void set_column(int col)
{
    const int cur = keycode_initmod_get_dlgmod();
    // Staying in the same column does nothing, so a Leftmost or Rightmost key pressed at the edge
    // does not restart text entry or reload the name.
    if (col == cur)
        return;
    // Text entry belongs to the reel column and is closed before another column takes the keys.
    if (cur == INIT_DLG_MODE_ASSIGN_XJL_REEL && TxtpadUseStat != 0)
        txtpad_end();
    if (col != INIT_DLG_MODE_ASSIGN_XJL_REEL) {
        keycode_initmod_set_dlgmod(col);
        return;
    }
    // The row is moved onto a reel row before the sub-dialog is set and the name loaded, so that
    // both use the corrected row. Coming from row 12, the cursor goes to row 7 and the name of
    // slot 67 is loaded.
    keycode_initmod_set_init_xjl_reel_pos();
    keycode_initmod_set_dlgmod(INIT_DLG_MODE_ASSIGN_XJL_REEL);
    txtpad_set_condition(REEL_CHARS, 1, xjl_reel_prohibit_char, xjl_reel_prohibit_ctrl);
    keycode_initmod_xjl_reel_txtpad_disp();
}

void column_step(int dir)
{
    const int page = keycode_initmod_get_funcmod();
    const int cur = keycode_initmod_get_dlgmod();
    int col;
    if (page == INIT_FUNC_MODE_ASSIGN3) {
        // 2, 3, the reel column, round again.
        static constexpr int order[3] = {INIT_DLG_MODE_ASSIGN_SWER_NUM, INIT_DLG_MODE_ASSIGN_MIXER_XPT,
                                         INIT_DLG_MODE_ASSIGN_XJL_REEL};
        int i = 0;
        while (i < 3 && order[i] != cur)
            ++i;
        // A column that is not in the list starts again at the first one. Otherwise the added 3
        // keeps the index from going negative: left from index 0 gives (0 + 3 - 1) % 3 = 2, the
        // reel column.
        if (i == 3)
            col = order[0];
        else
            col = order[(i + 3 + dir) % 3];
    } else if (cur < INIT_DLG_MODE_ASSIGN_LOGID || cur > INIT_DLG_MODE_ASSIGN_SAME_LIST) {
        col = INIT_DLG_MODE_ASSIGN_LOGID;
    } else {
        // Relies on the columns of the port pages having consecutive values, and wraps at both
        // ends.
        col = cur + dir;
        if (col > INIT_DLG_MODE_ASSIGN_SAME_LIST)
            col = INIT_DLG_MODE_ASSIGN_LOGID;
        else if (col < INIT_DLG_MODE_ASSIGN_LOGID)
            col = INIT_DLG_MODE_ASSIGN_SAME_LIST;
    }
    set_column(col);
}

// "F1": the cell of the cursor goes back to its empty value.
void clear_cell()
{
    _ZEK_INIT_DATA *rec = work();
    const int page = keycode_initmod_get_funcmod();
    const int col = keycode_initmod_get_dlgmod();
    const int s = cur_slot();
    if (rec == nullptr || !slot_ok(s) || !column_on_page(page, col))
        return;
    switch (col) {
    case INIT_DLG_MODE_ASSIGN_LOGID:
        // The higher recorders are closed up while the slot still holds its ID, since that ID
        // tells where to start. Clearing R2 while another port holds R3 turns that port into R2.
        // With the two calls swapped, the gap would remain.
        keycode_initmod_rdy_multi_rec(rec, s);
        init_dtb_set_logical_id(rec, LID_PGM_MAX, s);
        // The recorder keys offered depend on which recorders are assigned, so the function keys
        // are drawn again.
        disp_init_funckey(page);
        break;
    case INIT_DLG_MODE_ASSIGN_SWER_NUM:
        // Empty is 0xFFFF and not 0, because 0 is a number that can be entered for the mixer
        // crosspoint; both crosspoint columns use the same mark.
        init_dtb_set_index_swtchr_xpt(rec, 0xFFFF, s);
        break;
    case INIT_DLG_MODE_ASSIGN_MIXER_XPT:
        init_dtb_set_index_mixer_xpt(rec, 0xFFFF, s);
        break;
    case INIT_DLG_MODE_ASSIGN_INPUT_DLY:
        init_dtb_set_input_dly(rec, 0, s);
        break;
    case INIT_DLG_MODE_ASSIGN_OUTPUT_DLY:
        init_dtb_set_output_dly(rec, 0, s);
        break;
    case INIT_DLG_MODE_ASSIGN_OFFSET_TIME: {
        // The zero offset still carries the current frame rate as its type, like the offsets
        // stored by ENTER.
        TCPOS zero{};
        zero.tcfield = 0;
        zero.tctype = static_cast<uint8_t>(g_zek_frame_rate);
        init_dtb_set_offset_time(rec, &zero, s);
        break;
    }
    case INIT_DLG_MODE_ASSIGN_SAME_LIST:
        init_dtb_set_file_list(rec, s, LID_PGM_MAX);
        break;
    case INIT_DLG_MODE_ASSIGN_XJL_REEL:
        // An empty name skips the search for duplicates, so several reel slots can be empty at
        // once. The cursor then moves on one row, as it does after ENTER, and the return passes
        // over the error reset below because the pad has just been initialised.
        init_dtb_set_xjl_reel(rec, s, "");
        scrpad_data_init(pad());
        move_row(1);
        return;
    default:
        return;
    }
    scrpad_set_scr_err_stat(pad(), 0, 0);
}

// A source or function key in the same-list column.
void same_list_exe(uint16_t key)
{
    _ZEK_INIT_DATA *rec = work();
    const int s = cur_slot();
    if (rec == nullptr || !port_ok(s))
        return;
    int32_t id;
    // In this column the recorder is represented by R1 alone, so the keys for R2 to R4 are
    // ignored.
    if (key == KEY_RECORDER || key == KEY_ALL_R)
        id = LID_R1;
    else if ((key >= KEY_F2 && key <= KEY_F4) || (key >= KEY_R2 && key <= KEY_R4))
        return;
    else
        id = keycode_convert_lgid(key);
    // A key that stands for no source leaves the cell as it was; emptying it is left to F1.
    if (id == LID_PGM_MAX)
        return;
    init_dtb_set_file_list(rec, s, id);
}

bool is_source_or_function_key(uint16_t key)
{
    // F1 is left out because it clears the cell, and F5 and F6 have no action on these pages.
    return (key >= 0x101E && key <= 0x1024) || (key >= 0x111E && key <= 0x1124) ||
           (key >= KEY_R2 && key <= KEY_R4) || (key >= KEY_F2 && key <= KEY_F4) || key == KEY_F7;
}

bool in(uint16_t key, std::initializer_list<uint16_t> keys)
{
    for (uint16_t k : keys)
        if (k == key)
            return true;
    return false;
}

} // namespace

int keycode_initmod_asgn_separator(int row, int func_mode)
{
    // The port pages show groups of six ports with a separator after each group, except the last:
    // rows 6, 13, 20 and 27.
    if (func_mode == INIT_FUNC_MODE_ASSIGN1 || func_mode == INIT_FUNC_MODE_ASSIGN2)
        return row >= 0 && row % 7 == 6 ? 1 : 0;
    if (func_mode == INIT_FUNC_MODE_ASSIGN3)
        return row == 8 || row == 17 || row == 26 || row == 30 ? 1 : 0;
    return 0;
}

int keycode_initmod_cnv_port(int position, int func_mode)
{
    // The separators above the row are taken off. On the port pages row 7 gives 7 - 7 / 7 = 6 and
    // row 33 gives 33 - 4 = 29, or 59 on the second page. On the third page row 9 gives 68, row 27
    // gives 84 and row 33 gives 89. A separator row gives the slot of a neighbouring row, so the
    // cursor must not rest on one.
    switch (func_mode) {
    case INIT_FUNC_MODE_ASSIGN1:
        return position - position / 7;
    case INIT_FUNC_MODE_ASSIGN2:
        return 30 + position - position / 7;
    case INIT_FUNC_MODE_ASSIGN3:
        if (position <= 7)
            return 60 + position;
        if (position <= 16)
            return 68 + position - 9;
        if (position <= 25)
            return 76 + position - 18;
        if (position <= 29)
            return 84 + position - 27;
        return 87 + position - 31;
    default:
        return position;
    }
}

int keycode_initmod_chk_multi_rec(int32_t id, int port)
{
    const _ZEK_INIT_DATA *rec = keycode_initmod_get_work_init_data();
    if (rec == nullptr || id < LID_R2 || id > LID_R4 || !port_ok(port))
        return 0;
    // The recorder one below must already have a port (255 means none), which keeps the numbers
    // without gaps: R3 cannot be given while R2 is unassigned.
    if (zek_init_get_port_number(rec, id - 1) == 255)
        return 0;
    // A slot that already holds a recorder can only go to a lower number. One holding R3 may
    // become R2, but raising it to R4 would leave R3 without a port.
    const int32_t held = zek_init_get_logical_id(rec, port);
    return held < LID_R1 || id < held ? 1 : 0;
}

void keycode_initmod_rdy_multi_rec(_ZEK_INIT_DATA *rec, int n)
{
    if (rec == nullptr || !slot_ok(n))
        return;
    const int32_t old = zek_init_get_logical_id(rec, n);
    // R4 has no recorder above it, and an ID outside the recorders leaves no gap to close.
    if (old < LID_R1 || old > LID_R3)
        return;
    // The order must be ascending, so that a number is free before the next recorder moves into
    // it. If the slot holds R1, port 5 holds R2 and port 9 holds R3, port 5 becomes R1 and then
    // port 9 becomes R2. The caller must overwrite slot n afterwards.
    for (int32_t id = old + 1; id <= LID_R4; ++id) {
        const uint8_t p = zek_init_get_port_number(rec, id);
        if (p != 255)
            init_dtb_set_logical_id(rec, id - 1, p);
    }
}

void keycode_initmod_set_logical_id(_ZEK_INIT_DATA *rec, int n, int32_t id)
{
    if (rec == nullptr || !slot_ok(n))
        return;
    // The ID is removed everywhere first, slot n included, so giving a slot the ID it already has
    // does not shift the other recorders. With R1, R2 and R3 on ports 0, 1 and 2, giving R1 to
    // port 1 empties port 0, turns port 2 into R2 and stores R1 on port 1.
    for (int p = 0; p < ZEK_INIT_PORT_MAX; ++p)
        if (zek_init_get_logical_id(rec, p) == id)
            init_dtb_set_logical_id(rec, LID_PGM_MAX, p);
    keycode_initmod_rdy_multi_rec(rec, n);
    init_dtb_set_logical_id(rec, id, n);
}

int keycode_initmod_set_R1_only(int n)
{
    _ZEK_INIT_DATA *rec = work();
    if (rec == nullptr || !port_ok(n))
        return -1;
    // The function-key display decides whether the key is offered, so the key works exactly when
    // one of these four sets applies to the slot.
    switch (disp_init_funckey_multi_rec(n)) {
    case DISP_FUNC_KEY_INIT_ASSIGN_R1_ONLY:
    case DISP_FUNC_KEY_INIT_ASSIGN_MULTI_REC2_R1_ONLY:
    case DISP_FUNC_KEY_INIT_ASSIGN_MULTI_REC3:
    case DISP_FUNC_KEY_INIT_ASSIGN_MULTI_REC4:
        break;
    default:
        return -1;
    }
    // R2 to R4 are removed before R1 is given. Otherwise the closing up inside the next call would
    // keep the higher recorders under lower numbers instead of leaving a single one.
    for (int p = 0; p < ZEK_INIT_PORT_MAX; ++p) {
        const int32_t held = zek_init_get_logical_id(rec, p);
        if (held >= LID_R2 && held <= LID_R4)
            init_dtb_set_logical_id(rec, LID_PGM_MAX, p);
    }
    keycode_initmod_set_logical_id(rec, n, LID_R1);
    return 0;
}

void keycode_initmod_logical_id_exe(uint16_t key)
{
    _ZEK_INIT_DATA *rec = work();
    const int page = keycode_initmod_get_funcmod();
    const int s = cur_slot();
    if (rec == nullptr || !port_ok(s))
        return;
    int32_t id;
    // R1 needs no check against the other recorders, since no lower number has to exist before it.
    if (key == KEY_RECORDER || key == KEY_ALL_R) {
        id = LID_R1;
    } else if (key >= KEY_F2 && key <= KEY_F4) {
        // The distance from the first key selects the recorder: KEY_F2 + 1 gives LID_R2 + 1, which
        // is R3.
        id = LID_R2 + (key - KEY_F2);
        if (!keycode_initmod_chk_multi_rec(id, s))
            return;
    } else if (key >= KEY_R2 && key <= KEY_R4) {
        id = LID_R2 + (key - KEY_R2);
        if (!keycode_initmod_chk_multi_rec(id, s))
            return;
    } else if (key == KEY_F7) {
        // This step does the whole assignment itself, so the common path below is skipped, and the
        // function keys are redrawn only if something was done.
        if (keycode_initmod_set_R1_only(s) == 0)
            disp_init_funckey(page);
        return;
    } else {
        // Other keys count only if they convert to one of the sources P1 to P12.
        id = keycode_convert_lgid(key);
        if (id < LID_P1 || id > LID_P12)
            return;
    }
    keycode_initmod_set_logical_id(rec, s, id);
    disp_init_funckey(page);
}

void keycode_assign_position_exe(uint16_t key)
{
    if (key == KEY_UP || key == KEY_UP_TXT)
        move_row(-1);
    else if (key == KEY_DOWN || key == KEY_DOWN_TXT)
        move_row(1);
}

void keycode_initmod_position_Leftmost_exe()
{
    set_column(keycode_initmod_get_funcmod() == INIT_FUNC_MODE_ASSIGN3 ? INIT_DLG_MODE_ASSIGN_SWER_NUM
                                                                       : INIT_DLG_MODE_ASSIGN_LOGID);
}

void keycode_initmod_position_Rightmost_exe()
{
    set_column(keycode_initmod_get_funcmod() == INIT_FUNC_MODE_ASSIGN3 ? INIT_DLG_MODE_ASSIGN_XJL_REEL
                                                                       : INIT_DLG_MODE_ASSIGN_SAME_LIST);
}

void keycode_initmod_set_init_xjl_reel_pos()
{
    const int row = keycode_initmod_get_init_position();
    // The position is set directly, without redraw or name loading, because the column switch that
    // calls this does both afterwards. Row 29 is slot 86, which has no reel name, so it goes to
    // row 28.
    if (row >= 9 && row <= 25)
        keycode_initmod_set_init_position(7);
    else if (row >= 29)
        keycode_initmod_set_init_position(INIT_ASGN_REEL_ROW_LAST);
    else if (row < 0)
        keycode_initmod_set_init_position(0);
}

void keycode_initmod_xjl_reel_txtpad_disp()
{
    _ZEK_INIT_DATA *rec = work();
    char name[REEL_CHARS + 1] = {};
    if (rec != nullptr)
        read_reel(rec, cur_slot(), name);
    txtpad_set_data(0, name);
    txtpad_set_row(0);
    // The text cursor goes behind the last character: a stored name of four characters puts it at
    // column 4, an empty one at column 0.
    txtpad_set_column(static_cast<uint32_t>(std::strlen(name)));
    txtpad_init_enter_mode();
    disp_txtpd_area();
}

int keycode_initmod_enter_exe_offset_time(const _SCRPAD_DATA *p)
{
    _ZEK_INIT_DATA *rec = work();
    const int s = cur_slot();
    // Only slots that hold a recorder take an offset; elsewhere ENTER gives the same message as a
    // bad time.
    if (rec == nullptr || p == nullptr || !slot_ok(s) || !is_recorder(zek_init_get_logical_id(rec, s)))
        return MSG_INVALID_TIME;
    const uint8_t rate = static_cast<uint8_t>(g_zek_frame_rate);
    TCPOS out{};
    const uint8_t sign = scrpad_get_sign(p);
    // A signed entry is relative: the duration is added to or subtracted from the stored offset.
    // An unsigned entry replaces it.
    if (sign == SCRPAD_SIGN_PLUS || sign == SCRPAD_SIGN_MINUS) {
        const int32_t f = scrpad_get_dur(p, rate, rate);
        if (f < 0)
            return MSG_INVALID_TIME;
        TCPOS cur{};
        zek_init_get_offset_time(rec, &cur, s);
        TCDUR d{};
        d.tcfield = f;
        d.tctype = rate;
        const int32_t r = sign == SCRPAD_SIGN_PLUS ? TcAddPosDur(&out, &cur, &d) : TcSubPosDur(&out, &cur, &d);
        if (r == -1)
            return MSG_INVALID_TIME;
    } else {
        // The condition is the whole "or" expression: either test being true selects the
        // field-frame reading, and only if both fail is the entry read as a full time code. A
        // negative result means that the entry cannot be used.
        const int32_t f = scrpad_get_ftc(p) != 0 || scrpad_get_cnt(p) == 2 ? scrpad_get_field_frame(p, rate)
                                                                            : scrpad_get_field_tc_pos(p, rate);
        if (f < 0)
            return MSG_INVALID_TIME;
        out.tcfield = f;
        out.tctype = rate;
    }
    init_dtb_set_offset_time(rec, &out, s);
    return 0;
}

int keycode_initmod_enter_exe_assign(_SCRPAD_DATA *p)
{
    _ZEK_INIT_DATA *rec = work();
    const int page = keycode_initmod_get_funcmod();
    const int col = keycode_initmod_get_dlgmod();
    const int s = cur_slot();
    if (rec == nullptr || p == nullptr || !is_assign_page(page) || !slot_ok(s) || !column_on_page(page, col))
        return -1;
    // The offset column is sent off before the number is read, as its entry is a time with an
    // optional sign.
    if (col == INIT_DLG_MODE_ASSIGN_OFFSET_TIME)
        return keycode_initmod_enter_exe_offset_time(p);
    // The logical-ID, same-list and reel columns are filled by keys or text, not by a number from
    // the pad.
    if (col < INIT_DLG_MODE_ASSIGN_SWER_NUM || col > INIT_DLG_MODE_ASSIGN_OUTPUT_DLY)
        return -1;
    const int32_t v = scrpad_get_num(p);
    // The delays keep the default range 0-9, the switcher input takes 1-128 and the mixer
    // crosspoint 0-255. A switcher entry of 0 or 129 is refused with message 2 and nothing is
    // stored.
    int32_t lo = 0, hi = 9;
    if (col == INIT_DLG_MODE_ASSIGN_SWER_NUM)
        lo = 1, hi = 128;
    else if (col == INIT_DLG_MODE_ASSIGN_MIXER_XPT)
        hi = 255;
    if (v < lo || v > hi)
        return MSG_OUT_OF_RANGE;
    switch (col) {
    case INIT_DLG_MODE_ASSIGN_SWER_NUM:
        init_dtb_set_index_swtchr_xpt(rec, static_cast<uint16_t>(v), s);
        break;
    case INIT_DLG_MODE_ASSIGN_MIXER_XPT:
        init_dtb_set_index_mixer_xpt(rec, static_cast<uint16_t>(v), s);
        break;
    case INIT_DLG_MODE_ASSIGN_INPUT_DLY:
        init_dtb_set_input_dly(rec, v, s);
        break;
    // The column test above leaves only the output delay for this case.
    default:
        init_dtb_set_output_dly(rec, v, s);
        break;
    }
    return 0;
}

void keycode_initmod_enter_exe_xjl_reel()
{
    _ZEK_INIT_DATA *rec = work();
    if (rec == nullptr)
        return;
    char name[REEL_NAME_BUF_SIZE] = {};
    keycode_dmmod_reel_make_reel_name(name);
    // The name is stored before the row moves, because the slot comes from the cursor row and the
    // move loads the next row's name into the text line. A slot with no reel entry is refused by
    // the setter.
    init_dtb_set_xjl_reel(rec, cur_slot(), name);
    move_row(1);
    scrpad_data_init(pad());
}

void keycode_initmod_funcmod_assign(uint16_t key)
{
    const int page = keycode_initmod_get_funcmod();
    if (!is_assign_page(page))
        return;
    const int dlg = keycode_initmod_get_dlgmod();
    const bool reel = dlg == INIT_DLG_MODE_ASSIGN_XJL_REEL;
    // RET and F10 both close an open text entry before the console leaves the page; RET then goes
    // through the console's return step, F10 through its cancel step.
    if (key == KEY_RET || key == KEY_RET_TXT) {
        if (reel && TxtpadUseStat != 0)
            txtpad_end();
        keycode_initmod_return_exe();
    } else if (key == KEY_F10 || key == KEY_F10_TXT) {
        if (reel && TxtpadUseStat != 0)
            txtpad_end();
        keycode_initmod_cancel_exe();
    } else if (in(key, {KEY_UP, KEY_UP_TXT, KEY_DOWN, KEY_DOWN_TXT})) {
        keycode_assign_position_exe(key);
    } else if (in(key, {0x10C2, 0x113D, 0xA0, 0xAE})) {
        set_row(0);
    } else if (in(key, {0x10C4, 0x113E, 0xA1, 0xAF})) {
        // The last row depends on the column: 28 in the reel column, 33 in the others.
        set_row(reel ? INIT_ASGN_REEL_ROW_LAST : INIT_ASGN_ROW_LAST);
    } else if (key == KEY_LEFT) {
        column_step(-1);
    } else if (key == KEY_RIGHT) {
        column_step(1);
    } else if (in(key, {0x10BC, 0x113C, 0xA5, 0xAD})) {
        keycode_initmod_position_Leftmost_exe();
    } else if (in(key, {0x10C0, 0x1140, 0xA4, 0xAC})) {
        keycode_initmod_position_Rightmost_exe();
    } else if (key == KEY_F1 || key == KEY_F1_TXT) {
        clear_cell();
    } else if (key == KEY_ENTER || key == KEY_ENTER2) {
        // The argument is the number of rows, 34, not the last row.
        keycode_initmod_enter_exe(INIT_ASGN_ROW_LAST + 1);
    } else if (key == KEY_ENTER_TXT) {
        if (reel)
            keycode_initmod_enter_exe_xjl_reel();
    } else if (is_source_or_function_key(key) && page != INIT_FUNC_MODE_ASSIGN3) {
        // The third page is kept out above because it has neither of these two columns. In the
        // remaining columns of the port pages the source keys do nothing.
        if (dlg == INIT_DLG_MODE_ASSIGN_LOGID)
            keycode_initmod_logical_id_exe(key);
        else if (dlg == INIT_DLG_MODE_ASSIGN_SAME_LIST)
            same_list_exe(key);
    }
}

// The GPI page's entry sits beside the assignment pages' entry, so that the
// program takes the GPI steps in whenever it takes the assignment pages.
void keycode_initmod_funcmod_gpi(uint16_t key)
{
    if (keycode_initmod_get_funcmod() != INIT_FUNC_MODE_GPI)
        return;
    // A key that arrives in another sub-dialog is dropped.
    switch (keycode_initmod_get_dlgmod()) {
    case INIT_DLG_MODE_GPI_REACTION:
        keycode_initmod_funcmod_gpi_rct_time(key);
        break;
    case INIT_DLG_MODE_GPI_PORT_NAME:
        keycode_initmod_funcmod_gpi_port_name(key);
        break;
    default:
        break;
    }
}

// ---- record setters with redraw ---------------------------------------------

void init_dtb_set_logical_id(_ZEK_INIT_DATA *rec, int32_t id, int n)
{
    if (rec == nullptr || !slot_ok(n))
        return;
    // The old ID is read before it is overwritten, to see whether the slot starts or stops being a
    // recorder. Changing P3 to R1 also marks cell 9, the offset; changing R2 to R1 marks the ID
    // cell alone.
    const int32_t old = zek_init_get_logical_id(rec, n);
    zek_init_set_logical_id(rec, id, n);
    cell_trg(4, -1, n);
    if (is_recorder(old) != is_recorder(id))
        cell_trg(9, -1, n);
}

void init_dtb_set_index_swtchr_xpt(_ZEK_INIT_DATA *rec, uint16_t v, int n)
{
    if (rec == nullptr || !slot_ok(n))
        return;
    zek_init_set_index_swtchr_xpt(rec, v, n);
    // The same value sits in a different cell on the third page, hence two cell numbers; -1 in the
    // other setters means that the page has no such cell.
    cell_trg(5, 3, n);
}

void init_dtb_set_index_mixer_xpt(_ZEK_INIT_DATA *rec, uint16_t v, int n)
{
    if (rec == nullptr || !slot_ok(n))
        return;
    zek_init_set_index_mixer_xpt(rec, v, n);
    cell_trg(6, 4, n);
}

void init_dtb_set_input_dly(_ZEK_INIT_DATA *rec, int v, int n)
{
    if (rec == nullptr || !slot_ok(n))
        return;
    zek_init_set_input_dly(rec, v, n);
    cell_trg(7, -1, n);
}

void init_dtb_set_output_dly(_ZEK_INIT_DATA *rec, int v, int n)
{
    if (rec == nullptr || !slot_ok(n))
        return;
    zek_init_set_output_dly(rec, v, n);
    cell_trg(8, -1, n);
}

void init_dtb_set_offset_time(_ZEK_INIT_DATA *rec, const TCPOS *pos, int n)
{
    if (rec == nullptr || pos == nullptr || !slot_ok(n))
        return;
    zek_init_set_offset_time(rec, pos, n);
    // The offset is stored for any slot but marked for redraw only while the slot holds a
    // recorder.
    if (is_recorder(zek_init_get_logical_id(rec, n)))
        cell_trg(9, -1, n);
}

void init_dtb_set_file_list(_ZEK_INIT_DATA *rec, int n, int32_t id)
{
    if (rec == nullptr || !port_ok(n))
        return;
    zek_init_set_same_file_list(rec, n, id);
    cell_trg(10, -1, n);
}

void init_dtb_set_xjl_reel(_ZEK_INIT_DATA *rec, int slot, const char *name)
{
    // An index of 255 means that the slot has no reel entry, so calls for other slots end here.
    if (rec == nullptr || name == nullptr || zek_init_get_xjl_reel_idx(slot) == 255)
        return;
    char want[REEL_CHARS + 1] = {};
    // The name is cut to six characters before it is compared, so two longer names with the same
    // first six count as the same reel. The zeroed buffer provides the terminator.
    std::memcpy(want, name, strnlen(name, REEL_CHARS));
    if (want[0] != 0) {
        // A reel name belongs to one slot at a time. If slot 60 holds a name and it is entered for
        // slot 84, slot 60 is emptied and its cell redrawn before slot 84 is stored. The slot
        // itself is skipped, so entering its own name again does not empty it first.
        for (int other : kReelSlots) {
            if (other == slot)
                continue;
            char held[REEL_CHARS + 1];
            read_reel(rec, other, held);
            if (std::strcmp(held, want) == 0) {
                zek_init_set_xjl_reel(rec, other, "");
                cell_trg(-1, 5, other);
            }
        }
    }
    zek_init_set_xjl_reel(rec, slot, want);
    cell_trg(-1, 5, slot);
}
