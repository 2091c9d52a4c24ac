// Initial-settings console: its state, the dispatch of a key by page, the
// preparation of the console, the switch of the console mode, leaving a
// page (confirm or drop) and the state setters with their redraws.
#include "zekmain/init_console/init_console.h"

#include "common/in_range.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_init_func.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/init_console/init_send.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/resume/zek_resume.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/system/zek_sys.h"
#include "zekmain/system/zek_sys_svc.h"

_ZEK_INIT_DATA init_work_data;
uint8_t init_main_funckey_page = 0;
int init_def_item = INIT_DEF_ITEM_NONE;
INIT_HNDL_FILE_SAVE_MNG HndlfileSaveMng = {0, 0};

namespace {

int init_func_mode = INIT_FUNC_MODE_SELECT_PARAM;
int init_dlg_mode = INIT_DLG_MODE_OFF;
uint8_t init_position = 0;

_ZEK_INIT_DATA *cur_rec() { return zek_init_get_cur_init_data(); }
_SCRPAD_DATA *pad() { return scrpad_get_cur_scrdata(); }

// Back to the main page inside the edit console (or the file console),
// showing the current record.
void back_to_main_page()
{
    keycode_initmod_set_cons(CONS_MODE_DM);
    if (keycode_get_dlg_mode() != DLG_MODE_INITIAL) {
        keycode_set_dlg_mode(DLG_MODE_INITIAL);
        keycode_set_dlg_step(DLG_STEP_INIT);
    }
    keycode_initmod_set_funcmod(INIT_FUNC_MODE_SELECT_PARAM);
}

} // namespace

// ---- dispatch ------------------------------------------------------------------

void keycode_initmod(uint16_t keycode)
{
    switch (init_func_mode) {
    case INIT_FUNC_MODE_SELECT_PARAM:
    case INIT_FUNC_MODE_CLR_EDL:
        keycode_initmod_funcmod_select_param(keycode);
        break;
    case INIT_FUNC_MODE_SYSTEM:
        keycode_initmod_funcmod_system(keycode);
        break;
    case INIT_FUNC_MODE_EXE:
        keycode_initmod_funcmod_exe(keycode);
        break;
    case INIT_FUNC_MODE_EDL:
        keycode_initmod_funcmod_edl(keycode);
        break;
    case INIT_FUNC_MODE_ASSIGN1:
    case INIT_FUNC_MODE_ASSIGN2:
    case INIT_FUNC_MODE_ASSIGN3:
        keycode_initmod_funcmod_assign(keycode);
        break;
    case INIT_FUNC_MODE_GPI:
        keycode_initmod_funcmod_gpi(keycode);
        break;
    case INIT_FUNC_MODE_HNDL_FILE:
        if (init_dlg_mode == INIT_DLG_MODE_HNDL_FILE_SEL)
            keycode_initmod_funcmod_hndl_file(keycode);
        else if (init_dlg_mode == INIT_DLG_MODE_HNDL_FILE_SAVE_HDD ||
                 init_dlg_mode == INIT_DLG_MODE_HNDL_FILE_SAVE_USB)
            keycode_initmod_hndl_file_save_step(keycode);
        break;
    case INIT_FUNC_MODE_INITIALIZE:
        keycode_initmod_funcmod_initialize(keycode);
        break;
    case INIT_FUNC_MODE_MENUDISP:
        keycode_initmod_funcmod_menudisp(keycode);
        break;
    case INIT_FUNC_MODE_PALETTE:
        if (init_dlg_mode == INIT_DLG_MODE_PALETTE_SELECT)
            keycode_initmod_funcmod_plt_sel(keycode);
        else if (init_dlg_mode == INIT_DLG_MODE_PALETTE_EDIT)
            keycode_initmod_funcmod_plt_edt(keycode);
        break;
    case INIT_FUNC_MODE_COLOR:
        keycode_initmod_funcmod_color(keycode);
        break;
    default:
        break;
    }
}

// ---- preparing and entering ------------------------------------------------------

void keycode_initmod_init()
{
    init_main_funckey_page = 0;
    disp_set_func(keycode_initmod_get_disp_funckey_init_main());
    keycode_initmod_set_funcmod(INIT_FUNC_MODE_SELECT_PARAM);
    keycode_initmod_set_dlgmod(INIT_DLG_MODE_OFF);
    zek_init_cpy_init_data(&init_work_data, cur_rec());
    scrpad_data_init(pad());
}

void keycode_initmod_enter(int dlg_mode, int step, uint16_t func_key)
{
    keycode_initmod_init();
    keycode_set_dlg_mode(dlg_mode);
    keycode_set_dlg_step(step);
    keycode_initmod_funcmod_select_param(func_key);
}

void keycode_initmod_set_cons(int cons_mode)
{
    if (cons_mode == CONS_MODE_DM) {
        keycode_set_cons_mode(file_proj_get_dlg() != 0 ? CONS_MODE_FILE : CONS_MODE_DM);
        disp_set_init_data(cur_rec());
        return;
    }
    keycode_set_cons_mode(cons_mode);
    disp_set_init_data(&init_work_data);
}

// ---- leaving a page --------------------------------------------------------------

void keycode_initmod_return_exe()
{
    scrpad_data_init(pad());
    const int page = init_func_mode;
    if (page == INIT_FUNC_MODE_SELECT_PARAM) {
        keycode_initmod_set_cons(CONS_MODE_DM);
        return;
    }
    if (page == INIT_FUNC_MODE_SYSTEM)
        init_send_reaction_time(&init_work_data);
    else if (in_range(page, INIT_FUNC_MODE_ASSIGN1, INIT_FUNC_MODE_ASSIGN3))
        init_send_device_assign(&init_work_data);
    if (!in_range(page, INIT_FUNC_MODE_SYSTEM, INIT_FUNC_MODE_ASSIGN_KEY))
        return;
    _ZEK_INIT_DATA *cur = cur_rec();
    keycode_initmod_set_init_position(0);
    // Keys learned while the page was open stay.
    zek_init_cpy_pfk_data(&init_work_data, cur);
    butt_edit_stat_ctrl(cur, &init_work_data);
    zek_init_cpy_init_data(cur, &init_work_data);
    multi_rec_cnv_lgid();
    zekResumeWriteInit();
    chg_id_axstup_tc_src();
    zekSysSetFrameRate(g_zek_frame_rate);
    keycode_initmod_set_cons(CONS_MODE_DM);
    keycode_set_dlg_mode(DLG_MODE_INITIAL);
    keycode_set_dlg_step(DLG_STEP_INIT);
    keycode_initmod_set_funcmod(INIT_FUNC_MODE_SELECT_PARAM);
}

void keycode_initmod_cancel_exe()
{
    _ZEK_INIT_DATA *cur = cur_rec();
    // Put back on the panel the keys tried on the keyboard-assignment page.
    if (init_func_mode == INIT_FUNC_MODE_ASSIGN_KEY)
        init_send_cmp_keyboard_assign(cur, &init_work_data);
    keycode_initmod_set_init_position(0);
    back_to_main_page();
    zek_init_cpy_init_data(&init_work_data, cur);
}

// ---- state -----------------------------------------------------------------------

void keycode_initmod_set_funcmod(int page)
{
    if (!in_range(page, INIT_FUNC_MODE_SELECT_PARAM, INIT_FUNC_MODE_MAX - 1))
        return;
    init_func_mode = page;
    if (page != INIT_FUNC_MODE_SELECT_PARAM)
        disp_init_branch(page, 0);
    else if (keycode_get_dlg_mode() == DLG_MODE_INITIAL)
        disp_init_branch(page, 1);
}

int keycode_initmod_get_funcmod() { return init_func_mode; }
int keycode_initmod_get_func_mode() { return init_func_mode; }

void keycode_initmod_set_dlgmod(int dlg)
{
    if (!in_range(dlg, INIT_DLG_MODE_OFF, INIT_DLG_MODE_MAX - 1))
        return;
    init_dlg_mode = dlg;
    const int page = init_func_mode;
    if (in_range(page, INIT_FUNC_MODE_ASSIGN1, INIT_FUNC_MODE_GPI)) {
        disp_init_cursor();
        disp_init_funckey(page);
    } else if (page == INIT_FUNC_MODE_HNDL_FILE || page == INIT_FUNC_MODE_INITIALIZE) {
        disp_init_funckey(page);
    } else if (page == INIT_FUNC_MODE_PALETTE && dlg == INIT_DLG_MODE_PALETTE_EDIT) {
        // The palette screen with its editor, and its function keys.
        disp_init_branch(page, 0);
    }
}

int keycode_initmod_get_dlgmod() { return init_dlg_mode; }

void keycode_initmod_set_init_position(int row)
{
    if (!in_range(row, 0, 0xFF))
        return;
    init_position = static_cast<uint8_t>(row);
    const int page = init_func_mode;
    if (in_range(page, INIT_FUNC_MODE_SYSTEM, INIT_FUNC_MODE_EDL) || page == INIT_FUNC_MODE_GPI ||
        page == INIT_FUNC_MODE_MENUDISP) {
        disp_init_cursor();
        disp_init_funckey(page);
    } else if (in_range(page, INIT_FUNC_MODE_ASSIGN1, INIT_FUNC_MODE_ASSIGN3)) {
        disp_init_cursor();
    }
}

int keycode_initmod_get_init_position() { return init_position; }

_ZEK_INIT_DATA *keycode_initmod_get_work_init_data() { return &init_work_data; }

uint32_t keycode_initmod_get_disp_funckey_init_main()
{
    if (init_main_funckey_page == 0)
        return DISP_FUNC_KEY_INIT_MAIN;
    return file_proj_get_dlg() != 0 ? DISP_FUNC_KEY_INIT_MAIN2_WITHOUT_CLREDL : DISP_FUNC_KEY_INIT_MAIN2;
}

void keycode_initmod_send_parameter(const _ZEK_INIT_DATA *record)
{
    init_send_reaction_time(record);
    init_send_device_assign(record);
    init_send_all_keyboard_assign(record);
}

int keycode_initmod_get_def_item()
{
    return init_dlg_mode == INIT_DLG_MODE_INIT_SEL1 || init_dlg_mode == INIT_DLG_MODE_INIT_SEL2 ? init_def_item
                                                                                                 : 0;
}

void keycode_initmod_set_def_item(int item)
{
    if (!in_range(item, INIT_DEF_ITEM_NONE, INIT_DEF_ITEM_ALL))
        return;
    init_def_item = item;
    disp_set_dlg_ctrl(1);
}

uint32_t *keycode_initmod_hndl_file_save_area_get() { return &HndlfileSaveMng.Area; }
int keycode_initmod_hndl_file_save_funckey_page() { return HndlfileSaveMng.FunckeyPage; }
