// Go to and cue-up of the selected devices, with or without pre-roll, from
// the editing keyboard: one cue-up message (AID 0x2008, 0x80 0x00) with a
// record per device.
#include "zekmain/dev_ctrl/dev_ctrl.h"

#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/auto_ex/ax_data.h"
#include "zekmain/dev_ctrl/dev_ctrl_local.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/ktr_if/zek_ktr.h"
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

constexpr uint16_t KEY_GOTO = 0x1015;
constexpr uint16_t KEY_PREROL = 0x1115;
constexpr uint16_t KEY_EFV = 0x1094;
constexpr uint16_t KEY_CTL_TC = 0x113F;
constexpr int CUEUP_MAX = LOGID_R4; // at most one record per id 1-76

bool bit(const uint32_t *map, uint32_t id) { return map != nullptr && id < 96 && ((map[id / 32] >> (id % 32)) & 1u); }
void bit_on(uint32_t *map, uint32_t id) { map[id / 32] |= 1u << (id % 32); }

// Position kinds of the go-to table.
enum { POS_IN = 0, POS_OUT = 1, POS_TRANS = 2, POS_SCRPD = 3 };

} // namespace

int dev_ctrl_chk_src(uint32_t id)
{
    return (id >= LOGID_P1 && id <= LOGID_P12) || (id >= LOGID_R1 && id <= LOGID_R4) ||
                   (id >= LOGID_PP && id <= LOGID_FM8)
               ? 1
               : 0;
}

int dev_ctrl_chk_mst(const DM_DATA *dm, const uint32_t *sel)
{
    for (uint32_t id = LOGID_R; id <= LOGID_P12; ++id)
        if (bit(sel, id) && dm_get_ms_data(dm, id) == 1)
            return 1;
    return 0;
}

// Followers of a selected master: every unselected player or the recorder
// whose master/sub setting is master or sub; the recorder brings R1-R4.
void dev_ctrl_get_mst_sub(const DM_DATA *dm, const uint32_t *sel, uint32_t *ms_sel)
{
    ms_sel[0] = ms_sel[1] = ms_sel[2] = 0;
    if (!dev_ctrl_chk_mst(dm, sel))
        return;
    for (uint32_t id = LOGID_R; id <= LOGID_P12; ++id) {
        const uint8_t v = dm_get_ms_data(dm, id);
        if (!bit(sel, id) && (v == 1 || v == 2))
            bit_on(ms_sel, id);
    }
    if (bit(ms_sel, LOGID_R))
        src_sel_set_rec(ms_sel);
}

int dev_ctrl_goto_make_cmd(uint8_t *rec, uint32_t id, const TCPOS *pos)
{
    uint32_t hmsf = 0;
    if (TcCnvPosHMSF(&hmsf, pos) != 0)
        return -1;
    rec[0] = static_cast<uint8_t>(id);
    ax_put_be32(rec + 1, hmsf);
    rec[5] = static_cast<uint8_t>(sys_data_get_dev_tc_type(static_cast<int32_t>(id)));
    return 0;
}

// The device's own pre-roll, from its VTR constants: bit 7 of byte 13 says
// it has one, bytes 2 and 3 hold it in frames. Not for the edit's recorder
// (nor R1-R4 when it is R); VTR and DDR ports use the constants matched to
// the device type, VDCP ports their own constants when they name no type.
int dev_ctrl_get_independent_preroll(uint32_t id, const DM_DATA *dm, int32_t *fields)
{
    if (dm == nullptr || fields == nullptr)
        return 0;
    if (id == dm->rec || (id >= LOGID_R1 && id <= LOGID_R4 && dm->rec == LOGID_R))
        return 0;
    const uint8_t port = zek_init_get_port_number(zek_init_get_cur_init_data(), static_cast<int32_t>(id));
    if (port >= ZEK_INIT_PORT_MAX)
        return 0;
    const _ZekKtrSerialPortSetting *s = zekKtrGetSerialPortSetting(port);
    if (s == nullptr)
        return 0;
    uint8_t c[16] = {};
    if (s->type == SERIAL_PORT_VTR || s->type == SERIAL_PORT_DDR) {
        get_setup_vtr_const_dtb(zek_setup_get_cur_setup_data(), port, c);
    } else if (s->type == SERIAL_PORT_VDCP) {
        ZEK_SETUP_VTR_CNST_DTB set{};
        zek_setup_get_vtr_cnst_port(zek_setup_get_cur_setup_data(), port, &set);
        std::memcpy(c, set.data, sizeof c);
        if (c[0] != 0 || c[1] != 0)
            return 0;
    } else {
        return 0;
    }
    if (!(c[13] & 0x80))
        return 0;
    *fields = (c[2] << 8 | c[3]) * 2;
    return 1;
}

// The pre-roll before a position: the device's own or the system's, at the
// device's variable speed when it has one (cut toward zero).
int dev_ctrl_clac_preroll(TCPOS *pos, uint32_t id, DM_DATA *dm)
{
    int32_t fields = 0;
    if (!dev_ctrl_get_independent_preroll(id, dm, &fields)) {
        TCDUR pr{};
        zek_init_get_pre_roll_time(zek_init_get_cur_init_data(), &pr);
        fields = pr.tcfield;
    }
    const uint32_t lid = id >= LOGID_R1 && id <= LOGID_R4 ? uint32_t(LOGID_R) : id;
    if (dm != nullptr && lid < LOGID_MAX && dm_get_dmc_valid_flag(dm, lid) == 1)
        fields = static_cast<int32_t>(fields * (dm_get_dmc_speed(dm, lid) / 1000.0));
    TCDUR d{};
    TcSetDurData(&d, fields, pos->tctype);
    TCPOS r{};
    if (TcSubPosDur(&r, pos, &d) != 0)
        return -1;
    *pos = r;
    return 0;
}

int dev_ctrl_send_goto(int dlg_step, int mode, const uint32_t *sel, const uint32_t *ms_sel, DM_DATA *dm,
                       DC_DATA *dc)
{
    if (sel == nullptr || dm == nullptr)
        return 0;
    if (keycode_get_dlg_mode() != DLG_MODE_INIT)
        dlg_step = DLG_STEP_IN;
    int kind = POS_IN;
    if (dlg_step == DLG_STEP_TRANS) {
        const uint8_t e = dm_get_efftype(dm);
        kind = e == DM_EFF_CUT || e == DM_EFF_MAN ? POS_IN : POS_TRANS;
    } else if (dlg_step == DLG_STEP_OUT) {
        kind = POS_OUT;
    } else if (dlg_step == DLG_STEP_SCRPD) {
        kind = POS_SCRPD;
    }
    const bool followers = kind == POS_IN && ms_sel != nullptr;
    const _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    uint8_t recs[CUEUP_MAX * 6];
    int n = 0;
    for (uint32_t id = 1; id <= LOGID_R4 && n < CUEUP_MAX; ++id) {
        if (!dev_ctrl_chk_src(id))
            continue;
        const bool selected = bit(sel, id);
        if (!selected && !(followers && bit(ms_sel, id)))
            continue;
        TCPOS pos{};
        if (!Dev_Ctrl_Get_GoTo[kind](&pos, id, dm, selected ? dc : nullptr) || pos.tcfield < 0)
            continue;
        if ((mode == 1 || (mode == 2 && zek_auxsetup_get_tc_jump(aux, static_cast<int32_t>(id)) != 1)) &&
            dev_ctrl_clac_preroll(&pos, id, dm) != 0)
            continue;
        if (dev_ctrl_goto_make_cmd(recs + 6 * n, id, &pos) != 0)
            continue;
        ++n;
    }
    if (n == 0)
        return 0;
    return pclPipSendDevCtrlCueup(n, recs) == 0 ? n : -1;
}

void dev_ctrl_goto(int mode, const uint32_t *srcsel)
{
    if (srcsel == nullptr || !src_sel_chk_src(srcsel))
        return;
    DM_DATA *dm = dm_get_cur_dmdata();
    DC_DATA *dc = dc_get_cur_dcdata();
    dm_conv_dev_tctype(dm);
    disp_dm_all_in_out_dur();
    dc_reset_dc_exec(dc);
    decision_check(dm, dc, 7);
    uint32_t sel[3];
    std::memcpy(sel, srcsel, sizeof sel);
    if (src_sel_chk_rec(sel))
        src_sel_set_rec(sel);
    uint32_t ms_sel[3];
    dev_ctrl_get_mst_sub(dm, sel, ms_sel);
    dev_ctrl_send_goto(keycode_get_dlg_step(), mode, sel, ms_sel, dm, dc);
}

void dev_ctrl_man_ctrl(uint16_t keycode, int reset)
{
    const uint32_t *srcsel = src_sel_get_srcdata();
    butt_edit_stat_clear(srcsel, keycode);
    switch (keycode) {
    case KEY_GOTO:
    case KEY_PREROL:
        dev_ctrl_goto(keycode == KEY_GOTO ? 0 : 1, srcsel);
        if (reset == 1 && keycode_get_dlg_mode() == DLG_MODE_INIT)
            keycode_set_dlg_step(DLG_STEP_INIT);
        break;
    case KEY_EFV:
        if (keycode_get_cons_mode() == CONS_MODE_DM)
            dev_ctrl_efv();
        break;
    case KEY_CTL_TC:
        dev_ctrl_tmp_tc_src(srcsel);
        break;
    default:
        break;
    }
}

void dev_ctrl_set_trgt(int dlg_step)
{
    keycode_init_dlg();
    if (dlg_step == DLG_STEP_TRANS || dlg_step == DLG_STEP_OUT || dlg_step == DLG_STEP_SCRPD)
        keycode_set_dlg_step(dlg_step);
}

// After an edit is stored with butt editing on, the recorders go to the
// recorder's in point.
void dev_ctrl_butt_edit_goto()
{
    if (zek_init_get_butt_edit(zek_init_get_cur_init_data()) != 1)
        return;
    uint32_t sel[3] = {1u << LOGID_R, 0, 0};
    src_sel_set_rec(sel);
    const uint32_t none[3] = {0, 0, 0};
    DM_DATA *dm = dm_get_cur_dmdata();
    DC_DATA *dc = dc_get_cur_dcdata();
    dc_reset_dc_exec(dc);
    decision_check(dm, dc, 7);
    dev_ctrl_send_goto(DLG_STEP_IN, 0, sel, none, dm, dc);
}

// The go-to target lives in the dialog step; back to "in".
void dev_ctrl_goto_reset()
{
    const int step = keycode_get_dlg_step();
    if (step == DLG_STEP_TRANS || step == DLG_STEP_OUT || step == DLG_STEP_SCRPD)
        keycode_set_dlg_step(DLG_STEP_INIT);
}

void dev_ctrl_reset()
{
    dev_ctrl_goto_reset();
    tmp_tc_src_reset();
    sync_jog_reset();
}
