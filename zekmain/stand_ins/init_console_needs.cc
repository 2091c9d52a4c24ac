// Stand-ins for the services of other parts of the editor that the
// initial-settings and setup consoles call (see init_console_needs.h): the
// key-assignment console's entry and the aux-setup dialog's copy of the
// recorder's timecode source. The key-assignment console and the aux-setup
// dialogs of the key consoles replace them.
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
