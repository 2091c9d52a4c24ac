// Variable speed of a source of the DM: the DMC key, the speed dialog (dialog
// mode 12) with its ENTER, VARIABLE, PGM PLAY and FIT keys, and the speed
// range check that the speed entry and the speed fit share.
#include <cstdint>

#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_event_int.h"
#include "zekmain/init_console/init_send.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/sys_data/sys_data.h"

// Row 0 variable speed -100.0 % to +300.0 %, row 1 programme play 85.0 % to
// 115.0 %, in tenths of a percent.
const int32_t Dmc_Type_Range[2][2] = {
    {-1000, 3000},
    {850, 1150},
};

int dmc_speed_err_chk(int32_t speed, int type)
{
    if (type < 0 || type > 1)
        return -1;
    if (speed < Dmc_Type_Range[type][0] || speed > Dmc_Type_Range[type][1])
        return -1;
    return 0;
}

namespace {

constexpr int FUNC_EFF_TYPE_ROW = 215;

// The monitored source when it may take a speed, else 78.
LOGID dmc_speed_source()
{
    const int32_t id = mon_sel_get_mondata();
    if (id < 0 || id >= static_cast<int32_t>(LOGID_MAX))
        return LOGID_PGM_MAX;
    if (checkMarkEnable_speed(id) == 1)
        return LOGID_PGM_MAX;
    return static_cast<LOGID>(id);
}

// Applies the scratch pad to the monitored source. Answers 1 when the source
// took it, 0 when no source could take it, -1 on a refused entry.
int dmc_apply_pad()
{
    const LOGID id = dmc_speed_source();
    if (id == LOGID_PGM_MAX)
        return 0;
    uint32_t map[3] = {0, 0, 0};
    dm_idset_on(map, id);
    int changed = 0;
    if (keycode_set_dm_dmcdata(0, &changed, map) == -1)
        return -1;
    return changed > 0 ? 1 : 0;
}

void dmc_close_taken()
{
    keycode_init_dlg();
    disp_set_func(FUNC_EFF_TYPE_ROW);
    scrpad_data_init(scrpad_get_cur_scrdata());
}

void dmc_show_range_error()
{
    scrpad_set_scr_err_stat(scrpad_get_cur_scrdata(), 1, DISP_ERROR_MSG_SCR_NUM_ENTRY);
}

} // namespace

void keycode_dmmod_dmc(int step)
{
    if (keycode_get_bkgd_dlg_mode() == DLG_MODE_DMC_EVENT) {
        keycode_dlgmod_dmc_event(DMK_DMC);
        return;
    }
    int r = 0;
    if (scrpad_get_cnt(scrpad_get_cur_scrdata()) > 0)
        r = dmc_apply_pad();
    if (r == 1) {
        dmc_close_taken();
        return;
    }
    keycode_set_dlg_mode(DLG_MODE_SETDMC);
    keycode_set_dlg_step(step);
    disp_set_func(DISP_FUNC_KEY_SET_DMC);
    const int32_t mon = mon_sel_get_mondata();
    if (mon >= 0 && mon < static_cast<int32_t>(LOGID_PGM_MAX))
        src_sel_add_lgid(mon, 1);
    if (r == -1)
        dmc_show_range_error();
}

void keycode_dlgmod_dmc_ENTER()
{
    const int r = dmc_apply_pad();
    if (r == 1)
        dmc_close_taken();
    else if (r == -1)
        dmc_show_range_error();
}

void keycode_dlgmod_dmc_fit()
{
    const LOGID id = dmc_speed_source();
    if (id == LOGID_PGM_MAX)
        return;
    DM_DATA *dm = dm_get_cur_dmdata();
    DC_DATA *dc = dc_get_cur_dcdata();
    for (uint32_t i = 0; i < LOGID_MAX; ++i)
        dc_set_tc_typ(dm, i, sys_data_get_tc_type(static_cast<int32_t>(i)));
    const int32_t speed = tc_speed_fit(id);
    if (speed == -1) {
        alarmKeyboardBuzzer_ERROR();
        decision_check(dm, dc, 7);
        disp_dm_tc_data(dm);
        return;
    }
    DMCDATA fit{};
    fit.validflag = 1;
    fit.dmc_type = 0;
    fit.dmcspeed = speed;
    const DMCDATA *now = dm_get_dmc_data(dm, id);
    if (now && (now->validflag != fit.validflag || now->dmc_type != fit.dmc_type || now->dmcspeed != fit.dmcspeed)) {
        last_x_buf_store();
        dm_set_dmc_data(dm, id, &fit);
    }
    alarmKeyboardBuzzer_MARK();
    dm_set_dur_stat_img(dm, id);
    decision_check(dm, dc, 7);
    scrpad_data_init(scrpad_get_cur_scrdata());
    last_x_buf_unlock();
    keycode_init_dlg();
    disp_dm_tc_data(dm);
    writeInitialSpeed();
}

namespace {

struct DmcKeyRow {
    uint16_t key;
    void (*handler)();
};

void dmc_step_var() { keycode_set_dlg_step(DLG_STEP_DMC_VAR); }
void dmc_step_pgm() { keycode_set_dlg_step(DLG_STEP_DMC_PGM); }

constexpr DmcKeyRow dmc_key_rows[] = {
    {DMK_ENTER, keycode_dlgmod_dmc_ENTER},
    {DMK_ENTER2, keycode_dlgmod_dmc_ENTER},
    {DMK_F1, keycode_dlgmod_dmc_fit},
    {DMK_F2, dmc_step_var},
    {DMK_F3, dmc_step_pgm},
};

} // namespace

void keycode_dlgmod_dmc(uint16_t key, int)
{
    for (const DmcKeyRow &row : dmc_key_rows) {
        if (row.key == key) {
            row.handler();
            return;
        }
    }
}
