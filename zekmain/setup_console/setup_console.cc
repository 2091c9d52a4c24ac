// The setup console: its state, entering the menu, the main page, confirm
// and cancel, the cursor keys the parameter pages share, the getters the
// screen reads and the setters that redraw.
#include "zekmain/setup_console/setup_console.h"

#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_setup.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/resume/zek_resume.h"
#include "zekmain/setup_console/setup_console_int.h"

// Runs the menu on a work copy of the setup record, so edits stay apart from the current record
// until they are confirmed. Entering fills the copy, RET stores it back and F10 refills it from
// the current record. Main-page keys go to keycode_funcmod_select_param, which picks a page; keys
// on the other pages go through keycode_stupmod to that page's handler. Page, dialog, cursor row
// and function-key page are globals shared with the page code; the setters also update the
// display, while direct assignments do not.
_ZEK_SETUP_DATA setup_work_data;
_SETUP_FUNC_MODE setup_func_mode = SETUP_FUNC_MODE_SELECT_PARAM;
_SETUP_DLG_MODE setup_dlg_mode = SETUP_DLG_MODE_INIT_SEL;
int32_t setup_position = 0;
uint8_t setup_function_page = 0;
uint8_t setup_page_number = 0;
VTR_CONST_BUF setup_vtr_const_buf;
uint8_t setup_monitoring = 0;
// Cleared on entry and on leaving a page while setup_monitoring keeps its old value, so test this
// flag before using that value.
uint8_t setup_monitoring_flag = 0;

namespace {

// Areas chosen for saving (the initial-settings console has its own).
SETUP_HNDL_FILE_SAVE_MNG HndlfileSaveMng;

// Page of each main-page function key (F1-F9), and the dialog the handle-
// file and initialise pages open with (-1: the page has none).
struct MainPageRow {
    _SETUP_FUNC_MODE page;
    int dlg_mode;
};
// Indexed by function key, not by page value: F5 opens page 6 and F6 opens page 5, so the page
// cannot be computed from the key number.
constexpr MainPageRow main_page_rows[9] = {
    {SETUP_FUNC_MODE_CTRL_PNL, -1},     {SETUP_FUNC_MODE_AUD_INSERT_KEY, -1},
    {SETUP_FUNC_MODE_SWER_CTRL, -1},    {SETUP_FUNC_MODE_MIXER_CTRL, -1},
    {SETUP_FUNC_MODE_VTR_CONST, -1},    {SETUP_FUNC_MODE_SUPER_IMPOSE, -1},
    {SETUP_FUNC_MODE_VQE_CTRL, -1},     {SETUP_FUNC_MODE_HNDL_FILE, SETUP_DLG_MODE_HNDL_FILE_SEL},
    {SETUP_FUNC_MODE_INITIALIZE, SETUP_DLG_MODE_INIT_SEL},
};

// Page 8 passes the key on by its dialog.
void hndl_file_branch(uint16_t keycode)
{
    // Any other dialog drops the key, so whatever opens page 8 must also set one of its dialogs;
    // entry to the menu leaves the dialog at SETUP_DLG_MODE_INIT_SEL.
    if (setup_dlg_mode == SETUP_DLG_MODE_HNDL_FILE_SEL)
        keycode_funcmod_hndl_file(keycode);
    else if (setup_dlg_mode == SETUP_DLG_MODE_HNDL_FILE_SAVE_HDD || setup_dlg_mode == SETUP_DLG_MODE_HNDL_FILE_SAVE_USB)
        keycode_stupmod_hndl_file_save(keycode);
}

// The pages' handlers, by page.
constexpr void (*const page_handler[SETUP_FUNC_MODE_MAX])(uint16_t) = {
    nullptr,
    keycode_funcmod_ctrl_pnl,
    keycode_funcmod_aud_insert_key,
    keycode_funcmod_swer_ctrl,
    keycode_funcmod_mixer_ctrl,
    keycode_funcmod_super_impose,
    keycode_funcmod_vtr_const,
    keycode_funcmod_vqe_ctrl,
    hndl_file_branch,
    keycode_funcmod_initialize,
};

void redraw_funckey()
{
    disp_stup_funckey(static_cast<uint8_t>(setup_func_mode), static_cast<uint8_t>(setup_position),
                      setup_function_page);
}

// Back to the main page inside the edit console.
void leave_page()
{
    // The page changes first because setting the position redraws the function keys from
    // setup_func_mode; in the other order they would be drawn for the page being left.
    keycode_stupmod_set_funcmod(SETUP_FUNC_MODE_SELECT_PARAM);
    keycode_stupmod_set_setup_position(0);
    setup_monitoring_flag = 0;
}

} // namespace

// ---- entering and the main page -------------------------------------------

void keycode_stupmod_init()
{
    keycode_set_dlg_mode(DLG_MODE_SETUP);
    keycode_set_dlg_step(DLG_STEP_INIT);
    setup_dlg_mode = SETUP_DLG_MODE_INIT_SEL;
    // A page opened straight from the edit console starts at its first row
    // with its first function keys, as it does through the main page.
    setup_position = 0;
    setup_function_page = 0;
    setup_monitoring_flag = 0;
    keycode_stupmod_set_funcmod(SETUP_FUNC_MODE_SELECT_PARAM);
    // Replaces any unconfirmed edits left in the work copy.
    zek_setup_cpy_setup_data(&setup_work_data, zek_setup_get_cur_setup_data());
    scrpad_data_init(scrpad_get_cur_scrdata());
}

void keycode_stupmod_set_cons(int mode)
{
    // Confirm and cancel both leave through CONS_MODE_DM, so this test covers both exits; other
    // modes pass unchanged.
    if (mode == CONS_MODE_DM && file_proj_get_dlg() != 0)
        mode = CONS_MODE_FILE;
    keycode_set_cons_mode(mode);
}

void keycode_funcmod_select_param(uint16_t keycode)
{
    setup_position = 0;
    setup_function_page = 0;
    setup_page_number = 0;
    if (keycode == STUP_KEY_RET) {
        // With the main page current this only clears the scratch pad; nothing is sent or stored.
        keycode_stupmod_return_exe();
        return;
    }
    // F10 needs its own test, since its function key number is 10 and the range check below would
    // discard it.
    if (keycode == STUP_KEY_F10) {
        keycode_initmod_init();
        keycode_set_dlg_mode(DLG_MODE_INITIAL);
        keycode_set_dlg_step(DLG_STEP_INIT);
        return;
    }
    // For example, 0x1058 gives 0x1058 - 0x1053 + 1 = 6, so row 5 of the table selects the
    // superimpose page.
    int f = setup_fkey_num(keycode);
    if (f < 1 || f > 9)
        return;
    const MainPageRow &row = main_page_rows[f - 1];
    if (row.page == SETUP_FUNC_MODE_VTR_CONST) {
        setup_page_number = ZEK_SETUP_VTR_CNST_PORT; // USER1
        // Only the status is reset; the old bytes stay in dtb, so readers must check sts first.
        setup_vtr_const_buf.sts = VTR_CONST_BUF_EMPTY;
    }
    // The test is against -1 rather than zero because SETUP_DLG_MODE_INIT_SEL, the initialise
    // page's dialog, is 0. The page is set before the dialog, since keycode_stupmod_set_dlgmod
    // redraws the function keys only when the handle-file page is already current.
    if (row.dlg_mode >= 0) {
        keycode_stupmod_set_funcmod(row.page);
        keycode_stupmod_set_dlgmod(row.dlg_mode);
        keycode_stupmod_set_cons(CONS_MODE_STUP);
        return;
    }
    keycode_stupmod_set_cons(CONS_MODE_STUP);
    keycode_stupmod_set_funcmod(row.page);
}

void keycode_stupmod(uint16_t keycode)
{
    int page = setup_func_mode;
    // The main page has a null table entry, so this check prevents a null call as well as an index
    // outside the table.
    if (page <= SETUP_FUNC_MODE_SELECT_PARAM || page >= SETUP_FUNC_MODE_MAX)
        return;
    page_handler[page](keycode);
}

// ---- confirm and cancel -----------------------------------------------------

void keycode_stupmod_return_exe()
{
    scrpad_data_init(scrpad_get_cur_scrdata());
    const _ZEK_SETUP_DATA *w = &setup_work_data;
    switch (setup_func_mode) {
    case SETUP_FUNC_MODE_SELECT_PARAM:
        return;
    case SETUP_FUNC_MODE_CTRL_PNL:
        setup_send_jog_dial_response(w);
        setup_send_dial_direct_control(w);
        break;
    case SETUP_FUNC_MODE_SWER_CTRL:
        setup_send_swer_control(w);
        setup_send_swer_monitoring(w);
        setup_send_used_region(w);
        setup_send_used_pvwbus(w);
        // Each of the switcher and mixer pages sends both monitoring settings, and the full-EE
        // judgement that follows depends on both.
        setup_send_mixer_monitoring(w);
        keycode_stupmod_send_full_ee_off_judge(w);
        break;
    case SETUP_FUNC_MODE_MIXER_CTRL:
        setup_send_mixer_control(w);
        setup_send_mixer_monitoring(w);
        setup_send_swer_monitoring(w);
        keycode_stupmod_send_full_ee_off_judge(w);
        break;
    case SETUP_FUNC_MODE_SUPER_IMPOSE:
        setup_send_super_impose(w, SETUP_SUPER_MODE_CONFIRM);
        break;
    case SETUP_FUNC_MODE_VQE_CTRL:
        setup_send_vqe_control(w);
        break;
    case SETUP_FUNC_MODE_INITIALIZE:
        // Initialising can affect any part of the record, so the whole of it is sent rather than
        // one page's items.
        keycode_stupmod_send_parameter(w);
        keycode_stupmod_set_dlgmod(SETUP_DLG_MODE_INIT_SEL);
        break;
    default: // audio insert keys, VTR control and handle file send nothing
        break;
    }
    // Pages that send nothing above still reach this copy, so their edits are stored too.
    zek_setup_cpy_setup_data(zek_setup_get_cur_setup_data(), w);
    zekResumeWriteSetup();
    // Must come after the switch, because it resets setup_func_mode to the main page.
    leave_page();
    keycode_stupmod_set_cons(CONS_MODE_DM);
    disp_set_func(DISP_FUNC_KEY_SETUP);
    keycode_set_dlg_mode(DLG_MODE_SETUP);
    keycode_set_dlg_step(DLG_STEP_INIT);
}

void keycode_stupmod_cancel_exe()
{
    leave_page();
    // The main page does not refill the work copy when it opens a page, so dropped edits would
    // reappear there without this.
    zek_setup_cpy_setup_data(&setup_work_data, zek_setup_get_cur_setup_data());
    keycode_stupmod_set_cons(CONS_MODE_DM);
    keycode_set_dlg_mode(DLG_MODE_SETUP);
    keycode_set_dlg_step(DLG_STEP_INIT);
}

int keycode_stupmod_all_stop_exe(int value, int count)
{
    // With count 3 the values run 0, 1, 2 and back to 0; a negative or too large value also
    // restarts at 0.
    if (value < 0 || value + 1 >= count)
        return 0;
    return value + 1;
}

// ---- cursor keys of the parameter pages -----------------------------------

int setup_last_row(int page)
{
    // Rows count from 0, so 6 means seven rows. The audio page numbers the keys of all its pages
    // in one run, and the VTR page has one row more for sets below ZEK_SETUP_VTR_CNST_PORT.
    switch (page) {
    case SETUP_FUNC_MODE_CTRL_PNL: return 6;
    case SETUP_FUNC_MODE_AUD_INSERT_KEY: return ZEK_SETUP_AUD_PAGE_MAX * ZEK_SETUP_AUD_KEY_MAX - 1;
    case SETUP_FUNC_MODE_SWER_CTRL: return 8;
    case SETUP_FUNC_MODE_MIXER_CTRL: return 2;
    case SETUP_FUNC_MODE_SUPER_IMPOSE: return 6;
    case SETUP_FUNC_MODE_VTR_CONST: return setup_page_number < ZEK_SETUP_VTR_CNST_PORT ? 16 : 15;
    default: return 0;
    }
}

void setup_move_cursor(int row)
{
    // Stores the row without a range check; callers supply a valid one.
    keycode_stupmod_set_setup_position(row);
    disp_setup_cursor();
}

void setup_cursor_down(int last_row)
{
    setup_move_cursor(setup_position < 0 || setup_position >= last_row ? 0 : setup_position + 1);
}

int setup_common_key(uint16_t keycode, int last_row)
{
    switch (keycode) {
    case STUP_KEY_RET:
        keycode_stupmod_return_exe();
        return 1;
    // F10 is taken here as cancel, leaving F1 to F9 for the page. After RET or F10 the main page
    // is current, so a caller should stop when 1 is returned.
    case STUP_KEY_F10:
        keycode_stupmod_cancel_exe();
        return 1;
    case STUP_KEY_ENTER:
    case STUP_KEY_ENTER2:
    case STUP_KEY_DOWN:
        setup_cursor_down(last_row);
        return 1;
    case STUP_KEY_UP:
        // A row beyond the end can remain when the VTR set changes: at row 16 with last row 15, UP
        // goes to 15 and DOWN goes to 0.
        setup_move_cursor(setup_position <= 0 || setup_position > last_row ? last_row : setup_position - 1);
        return 1;
    case STUP_KEY_TOP:
    case STUP_KEY_TOP2:
        setup_move_cursor(0);
        return 1;
    case STUP_KEY_END:
    case STUP_KEY_END2:
        setup_move_cursor(last_row);
        return 1;
    default:
        return 0;
    }
}

// ---- getters -----------------------------------------------------------------

_ZEK_SETUP_DATA *keycode_stupmod_get_work_stup_data() { return &setup_work_data; }
int keycode_stupmod_get_funcmod() { return setup_func_mode; }
int keycode_stupmod_get_dlgmod() { return setup_dlg_mode; }
int keycode_stupmod_get_setup_position() { return setup_position; }
int keycode_stupmod_get_setup_function_page() { return setup_function_page; }
int keycode_stupmod_get_setup_page_number() { return setup_page_number; }
int keycode_stupmod_vtr_const_get_buf_sts() { return setup_vtr_const_buf.sts; }
// Returns the live buffer, so writes through the pointer change console state without a redraw;
// the same holds for the work record and the save area.
ZEK_SETUP_VTR_CNST_DTB *keycode_stupmod_vtr_const_get_buf() { return &setup_vtr_const_buf.dtb; }
uint32_t *keycode_stupmod_hndl_file_save_area_get() { return &HndlfileSaveMng.Area; }
int keycode_stupmod_get_setup_monitoring() { return setup_monitoring; }
int keycode_stupmod_get_setup_monitoring_flag() { return setup_monitoring_flag; }

// ---- setters that redraw ----------------------------------------------------

void keycode_stupmod_set_funcmod(int page)
{
    // An invalid page leaves the current one in place, which keeps setup_func_mode usable as a
    // table index.
    if (page < SETUP_FUNC_MODE_SELECT_PARAM || page >= SETUP_FUNC_MODE_MAX)
        return;
    setup_func_mode = static_cast<_SETUP_FUNC_MODE>(page);
    disp_stup_branch(page, page != SETUP_FUNC_MODE_HNDL_FILE && page != SETUP_FUNC_MODE_INITIALIZE);
    disp_set_dlg_ctrl(1);
}

void keycode_stupmod_set_dlgmod(int mode)
{
    if (mode < SETUP_DLG_MODE_INIT_SEL || mode >= SETUP_DLG_MODE_MAX)
        return;
    setup_dlg_mode = static_cast<_SETUP_DLG_MODE>(mode);
    // On the handle-file page the dialog decides which handler receives the keys, so their labels
    // must follow it.
    if (setup_func_mode == SETUP_FUNC_MODE_HNDL_FILE)
        redraw_funckey();
    disp_set_dlg_ctrl(1);
}

void keycode_stupmod_set_setup_position(int position)
{
    setup_position = position;
    // The function keys are redrawn on each cursor move because the row is one of the values they
    // are drawn from.
    redraw_funckey();
    disp_set_dlg_ctrl(1);
}

void keycode_stupmod_set_setup_function_page(int page)
{
    // Keeps only the low 8 bits, so 256 would become 0.
    setup_function_page = static_cast<uint8_t>(page);
    redraw_funckey();
}

void keycode_stupmod_reset()
{
    // Takes the current record as it stands, so a caller wanting particular values must set that
    // record first. The assignments below bypass the setters and draw nothing.
    zek_setup_cpy_setup_data(&setup_work_data, zek_setup_get_cur_setup_data());
    setup_func_mode = SETUP_FUNC_MODE_SELECT_PARAM;
    setup_dlg_mode = SETUP_DLG_MODE_INIT_SEL;
    setup_position = 0;
    setup_function_page = 0;
    setup_page_number = 0;
    // Clears the buffered bytes as well as the status.
    setup_vtr_const_buf = VTR_CONST_BUF{};
    setup_monitoring = 0;
    setup_monitoring_flag = 0;
    HndlfileSaveMng.Area = 0;
}
