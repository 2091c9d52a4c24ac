// Stand-ins for the services of other parts of the editor that the
// initial-settings and setup consoles call (see init_console_needs.h): the
// key-assignment console's entry, the aux-setup dialog's copy of the
// recorder's timecode source, and the file console's system-file dialogs and
// memory-card scan. The key-assignment console, the aux-setup dialogs of the
// key consoles and the file console replace them.
#include "zekmain/stand_ins/init_console_needs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/stand_in.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/disp/disp_scrl_data.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/init_console/init_send.h"
#include "zekmain/lm/lm_jobs.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/lm/lm.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/resume/zek_resume.h"
#include "zekmain/stand_ins/key_consoles.h"
#include "zekmain/stand_ins/stand_in_trace.h"
#include "zekmain/system/zek_sys.h"

// ---- key consoles ----------------------------------------------------------------

PANEL_STAND_IN void keycode_asnkey_init()
{
    keycode_initmod_set_funcmod(INIT_FUNC_MODE_ASSIGN_KEY);
    keycode_initmod_set_cons(CONS_MODE_ASSIGNKEY);
    keycode_set_dlg_mode(DLG_MODE_ASSIGN_KEY);
    keycode_set_dlg_step(DLG_STEP_ASSIGN_KEY);
    scrpad_data_init(scrpad_get_cur_scrdata());
    stop_learn_pfkey();
    stop_execute_pfkey();
}

PANEL_STAND_IN void chg_id_axstup_tc_src()
{
    _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    const uint8_t src = zek_auxsetup_get_tc_src(aux, LOGID_R1);
    if (src == 6)
        return;
    for (int32_t id = static_cast<int32_t>(LOGID_R2); id <= static_cast<int32_t>(LOGID_R4); ++id)
        zek_auxsetup_set_tc_src(aux, src, id);
    send_axstup_all_tc_src();
    zekResumeWriteAuxsetup();
}

// ---- file console ----------------------------------------------------------------

PANEL_STAND_IN void file_sys_main(int dlg_mode, int device)
{
    stand_in_note("file_sys_main %d %d", dlg_mode, device);
    keycode_set_cons_mode(CONS_MODE_FILE);
    keycode_set_dlg_mode(dlg_mode);
    keycode_set_dlg_step(device == 1 ? DLG_STEP_SCAN_USB : DLG_STEP_SCAN_DIR_FR_DEV);
    pause_pfkey();
}

PANEL_STAND_IN int file_sys_scan_req_usb()
{
    stand_in_note("file_sys_scan_req_usb");
    if (floReqScanDir(0xF003, "/mnt/usb/", 7) != 0) {
        fprintf(stderr, "%s: request error.\n", "file_sys_scan_req_usb");
        return 0;
    }
    return 1;
}

PANEL_STAND_IN void file_sys_scan_exec_usb(int dlg_mode, int error)
{
    stand_in_note("file_sys_scan_exec_usb %d %d", dlg_mode, error);
    if (error != 0) {
        fprintf(stderr, "%s: request error %d.\n", "file_sys_scan_exec_usb", error);
        return;
    }
    keycode_set_cons_mode(CONS_MODE_FILE);
    keycode_set_dlg_mode(dlg_mode);
    keycode_set_dlg_step(DLG_STEP_SCAN_USB);
    pause_pfkey();
}
