// EFV: every other device of the edit lined up with the position the
// monitored device stands at, in one cue-up message.
#include "zekmain/dev_ctrl/dev_ctrl.h"

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/sys_data/sys_data.h"

namespace {

constexpr int EFV_RECS_MAX = LOGID_R4;

uint32_t dm_id(uint32_t id) { return id >= LOGID_R1 && id <= LOGID_R4 ? uint32_t(LOGID_R) : id; }

int32_t dur_of(const DC_SRC &s) { return (s.time.set_map & DC_MASK_DUR) ? s.time.dur : 0; }

bool player_or_recorder(uint32_t id) { return (id >= LOGID_P1 && id <= LOGID_P12) || (id >= LOGID_R1 && id <= LOGID_R4); }

// Players and recorders of the device-type class 0xD000 take part in EFV.
bool efv_class(uint32_t id)
{
    const uint8_t port = zek_init_get_port_number(zek_init_get_cur_init_data(), static_cast<int32_t>(id));
    return (sys_data_get_dev_type(port) & 0xF0F0) == 0xD000;
}

} // namespace

// The edit must be executable as far as the decision check goes; its error
// (with its ids) is shown otherwise.
int efv_chk(DM_DATA *dm, DC_DATA *dc)
{
    dc_reset_dc_exec(dc);
    decision_check(dm, dc, 7);
    AX_ERR err{};
    ax_make_err_stat(&err, dc);
    if (err.err_stat == AX_ERR_OK)
        return 1;
    disp_set_dlg_err_lgid(err.err_stat, err.err_lgid, 1);
    return 0;
}

// How far into the edit the monitored device stands, in record time.
int efv_calc_offset(int32_t *offset, int32_t mon, const TCPOS *cur, DM_DATA *dm, DC_DATA *dc)
{
    if (mon < 0 || mon >= int32_t(LOGID_MAX))
        return -1;
    const uint32_t id = static_cast<uint32_t>(mon);
    TCPOS in{};
    if (!dc_get_in_point(&in, dc, dm, id))
        return -1;
    TCPOS at = *cur;
    if (at.tctype != in.tctype && TcCnvPosType(&at, in.tctype) < 0)
        return -1;
    TCDUR d{};
    if (TcSubPosPos(&d, &at, &in) < 0)
        return -1;
    int32_t off = d.tcfield;
    if (dm_get_dmc_valid_flag(dm, id) == 1) {
        int32_t r = 0;
        if (!dc_cvt_dmc_dur(&r, off, 1000, dm_get_dmc_speed(dm, id)))
            return -1;
        off = r;
    }
    if (id == dc->bkg.broll.id)
        off += dur_of(dc->bkg.aroll);
    *offset = off;
    return 0;
}

// A record for every other region, effects processor and 0xD000-class
// player or recorder whose time is known and whose in point is defined.
int efv_make_msg(int32_t offset, int32_t mon, int32_t mon_dev, DM_DATA *dm, DC_DATA *dc)
{
    uint8_t recs[EFV_RECS_MAX * 6];
    int n = 0;
    const uint32_t skip = mon_dev == int32_t(LOGID_R) ? uint32_t(LOGID_R1) : static_cast<uint32_t>(mon_dev);
    for (uint32_t id = 1; id <= LOGID_R4 && n < EFV_RECS_MAX; ++id) {
        if (id == static_cast<uint32_t>(mon) || id == skip)
            continue;
        if (!((id >= LOGID_PP && id <= LOGID_VQE8) || (player_or_recorder(id) && efv_class(id))))
            continue;
        TCPOS now{};
        if (!tt_get_dev_pos(id, &now))
            continue;
        const uint32_t lid = dm_id(id);
        TCPOS in{};
        if (!dc_get_in_point(&in, dc, dm, lid))
            continue;
        int32_t t = offset;
        if (lid == dc->bkg.broll.id)
            t -= dur_of(dc->bkg.aroll);
        if (lid < LOGID_MAX && dm_get_dmc_valid_flag(dm, lid) == 1) {
            int32_t r = 0;
            dc_cvt_dmc_dur(&r, t, dm_get_dmc_speed(dm, lid), 1000);
            t = r;
        }
        TCDUR d{};
        TcSetDurData(&d, t, in.tctype);
        TCPOS pos{};
        if (TcAddPosDur(&pos, &in, &d) != 0)
            continue;
        if (dev_ctrl_goto_make_cmd(recs + 6 * n, id, &pos) != 0)
            continue;
        ++n;
    }
    if (n == 0)
        return 0;
    return pclPipSendDevCtrlCueup(n, recs) == 0 ? n : -1;
}

void dev_ctrl_efv()
{
    DM_DATA *dm = dm_get_cur_dmdata();
    DC_DATA *dc = dc_get_cur_dcdata();
    if (!efv_chk(dm, dc))
        return;
    const int32_t mon = mon_sel_get_mondata();
    const int32_t mon_dev = mon_sel_get_multi_mondata();
    TCPOS cur{};
    int32_t offset = 0;
    if (mon < 0 || mon >= int32_t(LOGID_PGM_MAX) || !tt_get_dev_pos(static_cast<uint32_t>(mon_dev), &cur) ||
        efv_calc_offset(&offset, mon, &cur, dm, dc) != 0) {
        disp_set_dlg_err(DISP_ERROR_MSG_DEF_REF_POINT, 1);
        return;
    }
    efv_make_msg(offset, mon, mon_dev, dm, dc);
}
