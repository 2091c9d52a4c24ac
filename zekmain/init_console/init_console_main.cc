// Initial-settings console: the main page (choosing a page), clearing the
// EDL, the initialize page and the handle-file page.
#include "zekmain/init_console/init_console.h"

#include <cstdio>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_dlg.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_init_func.h"
#include "zekmain/file_utility/file_sys.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/init_console/init_send.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/resume/zek_resume.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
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
#include "zekmain/edit_console/keycode_rclseg.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/system/zek_sys.h"
#include "zekmain/system/zek_sys_svc.h"

namespace {

constexpr uint16_t KEY_RET = 0x100F;
constexpr uint16_t KEY_ENTER = 0x102A;
constexpr uint16_t KEY_ENTER2 = 0x1051;
constexpr uint16_t KEY_F1 = 0x1053;
constexpr uint16_t KEY_F9 = 0x105B;
constexpr uint16_t KEY_F10 = 0x105C;
constexpr uint16_t KEY_STORE = 0x1104;
constexpr uint16_t KEY_INT_EDL_CLEAR = 0xF023;

// All eleven parts of a handle file.
constexpr uint32_t HNDL_FILE_AREA_ALL = (1u << INIT_DATA_ITEM_MAX) - 1;

// Set while a clearing of the EDL started by "STORE" waits for its internal
// key code; the code does nothing at any other time.
bool edl_clear_pending = false;

_ZEK_INIT_DATA *cur_rec() { return zek_init_get_cur_init_data(); }
_SCRPAD_DATA *pad() { return scrpad_get_cur_scrdata(); }

// Opens a page of the main page: the console mode (the display now shows
// the work copy), the page, the sub-dialog when one is named (-1: none) and
// the scratch pad reset unless told otherwise.
void open_page(int page, int dlg, bool reset_pad)
{
    keycode_initmod_set_cons(CONS_MODE_INIT);
    keycode_initmod_set_funcmod(page);
    if (dlg >= 0)
        keycode_initmod_set_dlgmod(dlg);
    if (reset_pad)
        scrpad_data_init(pad());
}

struct MainPageRow {
    int page;
    int dlg;
};

// The pages of "F1"-"F9" on function-key page 0.
constexpr MainPageRow main_page0[9] = {
    {INIT_FUNC_MODE_SYSTEM, -1},
    {INIT_FUNC_MODE_EXE, -1},
    {INIT_FUNC_MODE_EDL, -1},
    {INIT_FUNC_MODE_ASSIGN1, INIT_DLG_MODE_ASSIGN_LOGID},
    {INIT_FUNC_MODE_ASSIGN2, INIT_DLG_MODE_ASSIGN_LOGID},
    {INIT_FUNC_MODE_ASSIGN3, INIT_DLG_MODE_ASSIGN_SWER_NUM},
    {INIT_FUNC_MODE_GPI, INIT_DLG_MODE_GPI_REACTION},
    {INIT_FUNC_MODE_HNDL_FILE, INIT_DLG_MODE_HNDL_FILE_SEL},
    {INIT_FUNC_MODE_INITIALIZE, INIT_DLG_MODE_INIT_SEL1},
};

void main_funckey_page0(int n)
{
    const MainPageRow &r = main_page0[n];
    if (r.page == INIT_FUNC_MODE_INITIALIZE) {
        open_page(r.page, r.dlg, false);
        keycode_initmod_set_def_item(INIT_DEF_ITEM_NONE);
        return;
    }
    open_page(r.page, r.dlg, true);
}

void main_funckey_page1(int n)
{
    switch (n) {
    case 0: // clear the EDL
        if (file_proj_get_dlg() == 0 && lo_ChkEditExist())
            open_page(INIT_FUNC_MODE_CLR_EDL, -1, false);
        break;
    case 1: // menu display
        disp_set_init_data(&init_work_data);
        open_page(INIT_FUNC_MODE_MENUDISP, -1, true);
        break;
    case 2: // keyboard assignment
        keycode_asnkey_init();
        break;
    default:
        break;
    }
}

// ---- initialize page --------------------------------------------------------

// The aux-setup part of the initialize page: the current aux-setup record
// reset, written, sent and taken into the edit.
void init_aux_setup()
{
    _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    zek_auxsetup_data_init(aux);
    zekResumeWriteAuxsetup();
    send_axstup_all_tc_src();
    auxsetup_send_all_data(aux);
    dm_sync_dmdata_from_auxetup(dm_get_cur_dmdata(), aux);
    disp_up_layout();
    disp_dm_make_tcinfo();
}

// Items of "F1"-"F9" in the initialize page's two sub-dialogs (0: none).
constexpr int init_items_sel1[9] = {
    INIT_DEF_ITEM_SYSTEM,  INIT_DEF_ITEM_EXECUTION, INIT_DEF_ITEM_EDL, INIT_DEF_ITEM_ASSIGN1, INIT_DEF_ITEM_ASSIGN2,
    INIT_DEF_ITEM_ASSIGN3, INIT_DEF_ITEM_GPI,       INIT_DEF_ITEM_AUX, INIT_DEF_ITEM_ALL,
};
constexpr int init_items_sel2[9] = {
    INIT_DEF_ITEM_PFKEY, INIT_DEF_ITEM_MENUDISP, INIT_DEF_ITEM_ASIGNKEY, 0, 0, 0, 0, 0, 0,
};

// "STORE" on the initialize page: the chosen item reset on the work copy,
// which then becomes the current record.
void initialize_store()
{
    const int item = init_def_item;
    if (item == INIT_DEF_ITEM_NONE)
        return;
    _ZEK_INIT_DATA *cur = cur_rec();
    _ZEK_INIT_DATA *w = &init_work_data;
    switch (item) {
    case INIT_DEF_ITEM_SYSTEM:
        zek_init_sys_data_init(w);
        init_send_reaction_time(w);
        zek_init_cpy_init_data(cur, w);
        break;
    case INIT_DEF_ITEM_EXECUTION:
        zek_init_exe_data_init(w);
        butt_edit_stat_ctrl(cur, w);
        zek_init_cpy_init_data(cur, w);
        break;
    case INIT_DEF_ITEM_EDL:
        zek_init_edl_data_init(w);
        zek_init_cpy_init_data(cur, w);
        break;
    case INIT_DEF_ITEM_ASSIGN1:
    case INIT_DEF_ITEM_ASSIGN2:
        if (item == INIT_DEF_ITEM_ASSIGN1)
            zek_init_dev_data_dcu1_init(w);
        else
            zek_init_dev_data_dcu2_init(w);
        init_send_device_assign(w);
        zek_init_cpy_init_data(cur, w);
        multi_rec_cnv_lgid();
        break;
    case INIT_DEF_ITEM_ASSIGN3:
        zek_init_dev_data_other_init(w);
        init_send_device_assign(w);
        zek_init_cpy_init_data(cur, w);
        break;
    case INIT_DEF_ITEM_GPI:
        zek_init_gpi_data_init(w);
        zek_init_cpy_init_data(cur, w);
        break;
    case INIT_DEF_ITEM_AUX:
        init_aux_setup();
        break;
    case INIT_DEF_ITEM_PFKEY:
        zek_init_pfk_data_init(w);
        zek_init_cpy_init_data(cur, w);
        break;
    case INIT_DEF_ITEM_MENUDISP:
        zek_init_mnd_data_init(w);
        zek_init_cpy_init_data(cur, w);
        disp_up_layout();
        keycode_initmod_clr_plt_num();
        break;
    case INIT_DEF_ITEM_ASIGNKEY:
        zek_init_key_data_init(w, 0);
        init_send_all_keyboard_assign(w);
        zek_init_cpy_init_data(cur, w);
        break;
    case INIT_DEF_ITEM_ALL:
        zek_init_data_init(w, 0);
        keycode_initmod_send_parameter(w);
        butt_edit_stat_ctrl(cur, w);
        zek_init_cpy_init_data(cur, w);
        multi_rec_init_lgid();
        init_aux_setup();
        keycode_initmod_clr_plt_num();
        break;
    default:
        return;
    }
    keycode_edl_op_set_beep();
    zekSysSetFrameRate(g_zek_frame_rate);
    disp_init_branch(INIT_FUNC_MODE_INITIALIZE, 0);
    keycode_initmod_set_def_item(INIT_DEF_ITEM_NONE);
}

} // namespace

// ---- main page ---------------------------------------------------------------

void keycode_initmod_funcmod_select_param(uint16_t keycode)
{
    keycode_initmod_set_init_position(0);
    if (keycode >= KEY_F1 && keycode <= KEY_F9) {
        const int n = keycode - KEY_F1;
        if (init_main_funckey_page == 0)
            main_funckey_page0(n);
        else
            main_funckey_page1(n);
        return;
    }
    switch (keycode) {
    case KEY_F10:
        init_main_funckey_page = init_main_funckey_page == 0 ? 1 : 0;
        disp_set_func(keycode_initmod_get_disp_funckey_init_main());
        break;
    case KEY_RET:
        keycode_initmod_return_exe();
        break;
    case KEY_STORE:
        if (keycode_initmod_get_funcmod() == INIT_FUNC_MODE_CLR_EDL)
            keycode_initmod_pre_edl_clear();
        break;
    case KEY_INT_EDL_CLEAR:
        keycode_initmod_edl_clear();
        break;
    default:
        break;
    }
}

// ---- clearing the EDL ------------------------------------------------------------

void keycode_initmod_pre_edl_clear()
{
    dm_evt_dlg_end();
    scrpad_data_init(pad());
    disp_progress_dlg(DISP_DLG_TITLE_INIT, DISP_DLG_MSG_PROGRESS, 0);
    edl_clear_pending = true;
    if (pclIntPipSendKeyCode(KEY_INT_EDL_CLEAR) != 0) {
        // Without the internal pipe the clearing finishes here.
        fprintf(stderr, "%s: pclIntPipSendKeyCode() Error.\n", "keycode_initmod_pre_edl_clear");
        keycode_initmod_edl_clear();
        return;
    }
    pause_pfkey();
}

void keycode_initmod_edl_clear()
{
    if (!edl_clear_pending)
        return;
    edl_clear_pending = false;
    continue_pfkey();
    lo_DeleteEditAll();
    keycode_initmod_set_cons(CONS_MODE_DM);
    keycode_init_dlg();
    DM_DATA *dm = dm_get_cur_dmdata();
    if (dm_get_edittag(dm) & DM_EDITTAG_RECALL) {
        dm_set_editnum(dm_get_new_page_dmdata(), 1);
        dm_new_page_recall(7);
    } else {
        dm_set_editnum(dm, 1);
        disp_dm_editnum();
        decision_check(dm, dc_get_cur_dcdata(), 7);
        disp_dm_total_time();
        disp_scrl_area();
    }
    keycode_edl_op_set_beep();
}

// ---- initialize page -------------------------------------------------------------

void keycode_initmod_funcmod_initialize(uint16_t keycode)
{
    if (keycode >= KEY_F1 && keycode <= KEY_F9) {
        const int n = keycode - KEY_F1;
        const int dlg = keycode_initmod_get_dlgmod();
        const int item = dlg == INIT_DLG_MODE_INIT_SEL1 ? init_items_sel1[n]
                         : dlg == INIT_DLG_MODE_INIT_SEL2 ? init_items_sel2[n]
                                                          : 0;
        if (item == 0)
            return;
        keycode_initmod_set_def_item(init_def_item == item ? INIT_DEF_ITEM_NONE : item);
        return;
    }
    switch (keycode) {
    case KEY_F10:
        keycode_initmod_set_dlgmod(keycode_initmod_get_dlgmod() == INIT_DLG_MODE_INIT_SEL1 ? INIT_DLG_MODE_INIT_SEL2
                                                                                           : INIT_DLG_MODE_INIT_SEL1);
        break;
    case KEY_RET:
        keycode_initmod_return_exe();
        break;
    case KEY_STORE:
        initialize_store();
        break;
    default:
        break;
    }
}

// ---- handle-file page ------------------------------------------------------------

void keycode_initmod_funcmod_hndl_file(uint16_t keycode)
{
    switch (keycode) {
    case KEY_F1:
    case KEY_F1 + 1: // F2
        file_set_name_backup_cur();
        file_sys_main(DLG_MODE_LOAD_INIT, keycode == KEY_F1 ? 0 : 1);
        break;
    case KEY_F1 + 2: // F3
        HndlfileSaveMng.Area = HNDL_FILE_AREA_ALL;
        HndlfileSaveMng.FunckeyPage = 0;
        keycode_initmod_set_dlgmod(INIT_DLG_MODE_HNDL_FILE_SAVE_HDD);
        break;
    case KEY_F1 + 3: // F4
        if (file_sys_scan_req_usb()) {
            HndlfileSaveMng.Area = HNDL_FILE_AREA_ALL;
            HndlfileSaveMng.FunckeyPage = 0;
            keycode_initmod_set_dlgmod(INIT_DLG_MODE_HNDL_FILE_SAVE_USB);
        }
        break;
    case KEY_RET:
        keycode_initmod_return_exe();
        break;
    default:
        break;
    }
}

void keycode_initmod_hndl_file_save_step(uint16_t keycode)
{
    if (keycode >= KEY_F1 && keycode <= KEY_F9) {
        const int n = keycode - KEY_F1;
        if (HndlfileSaveMng.FunckeyPage == 0)
            keycode_initmod_hndl_file_save_area_set(n == 8 ? INIT_DATA_ITEM_MAX : n);
        else if (n <= 2)
            keycode_initmod_hndl_file_save_area_set(INIT_DATA_ITEM_PFKEY + n);
        return;
    }
    switch (keycode) {
    case KEY_F10:
        HndlfileSaveMng.FunckeyPage = HndlfileSaveMng.FunckeyPage == 0 ? 1 : 0;
        disp_init_funckey(INIT_FUNC_MODE_HNDL_FILE);
        break;
    case KEY_ENTER:
    case KEY_ENTER2:
        keycode_initmod_hndl_file_save();
        break;
    case KEY_RET:
        if (keycode_initmod_get_dlgmod() == INIT_DLG_MODE_HNDL_FILE_SAVE_USB) {
            keycode_file_mod_disp_trigger();
            floAbortScanUsb();
        }
        keycode_initmod_return_exe();
        break;
    default:
        break;
    }
}

void keycode_initmod_hndl_file_save()
{
    if (!keycode_initmod_hndl_file_save_area_exist())
        return;
    if (keycode_initmod_get_dlgmod() == INIT_DLG_MODE_HNDL_FILE_SAVE_USB)
        file_sys_scan_exec_usb(DLG_MODE_SAVE_INIT, 0);
    else
        file_sys_main(DLG_MODE_SAVE_INIT, 0);
}

void keycode_initmod_hndl_file_save_area_set(int bit)
{
    if (bit >= 0 && bit < INIT_DATA_ITEM_MAX)
        HndlfileSaveMng.Area ^= 1u << bit;
    else if (bit == INIT_DATA_ITEM_MAX)
        HndlfileSaveMng.Area =
            (HndlfileSaveMng.Area & HNDL_FILE_AREA_ALL) == HNDL_FILE_AREA_ALL ? 0 : HNDL_FILE_AREA_ALL;
    else
        return;
    disp_set_dlg_ctrl(1);
}

int keycode_initmod_hndl_file_save_area_exist() { return (HndlfileSaveMng.Area & HNDL_FILE_AREA_ALL) != 0 ? 1 : 0; }
