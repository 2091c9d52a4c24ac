// Source, monitor and multi-record selection.
#include "zekmain/key_common/src_mon_sel.h"

#include <cstring>

#include "common/in_range.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/key_common/lgid.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/ax_console/ax_console.h"
#include "zekmain/auto_rec_console/auto_rec_console.h"
#include "zekmain/auto_rec_console/auto_rec_log.h"
#include "zekmain/bkgd_rec_console/bkgd_rec_console.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/disp/disp_dmg.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/disp/disp_scrl_gpi.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/disp/disp_pads.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/disp/disp_flist.h"
#include "zekmain/disp/disp_pgmpf.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/edit_console/dm_cons.h"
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

uint32_t SourceSelect[3] = {0, 0, 0};
int32_t Mon_Sel = LID_PGM_MAX;
int32_t Multi_Rec_Sel = 0;

namespace {

bool assigned(int32_t id) { return zek_init_get_port_number(zek_init_get_cur_init_data(), id) != 255; }

void bit_set(uint32_t *map, int32_t id)
{
    if (id >= 0 && id < 96)
        map[id / 32] |= 1u << (id % 32);
}
void bit_clr(uint32_t *map, int32_t id)
{
    if (id >= 0 && id < 96)
        map[id / 32] &= ~(1u << (id % 32));
}
bool bit_test(const uint32_t *map, int32_t id) { return id >= 0 && id < 96 && (map[id / 32] >> (id % 32)) & 1u; }

void send_src_sel()
{
    _ZEK_PIP_SRCSEL sel;
    std::memcpy(sel.map, SourceSelect, sizeof(sel.map));
    pclPipSendSourceSelect(&sel);
}

bool first_row_key(uint16_t k)
{
    return in_range(k, 0x101E, 0x1024) || in_range(k, 0x111F, 0x1124) || k == 0x1171 || in_range(k, 0x1174, 0x1179) ||
           in_range(k, 0x11B0, 0x11B7) || in_range(k, 0x11C0, 0x11C7) || in_range(k, 0x11D0, 0x11D7) ||
           in_range(k, 0x11E0, 0x11E7);
}

bool plus_key(uint16_t k)
{
    return in_range(k, 0x109E, 0x10A4) || k == 0x1181 || in_range(k, 0x1184, 0x1189) || in_range(k, 0x119F, 0x11A4) ||
           in_range(k, 0x11B8, 0x11BF) || in_range(k, 0x11C8, 0x11CF) || in_range(k, 0x11D8, 0x11DF) ||
           in_range(k, 0x11E8, 0x11EF);
}

} // namespace

void src_mon_sel_reset()
{
    std::memset(SourceSelect, 0, sizeof(SourceSelect));
    Mon_Sel = LID_PGM_MAX;
    Multi_Rec_Sel = 0;
}

// ---- monitor selection -------------------------------------------------------

int32_t mon_sel_cnv_mondata(int32_t id) { return (id >= LID_R1 && id <= LID_R4) ? 0 : id; }
int32_t mon_sel_get_mondata() { return mon_sel_cnv_mondata(Mon_Sel); }
int32_t mon_sel_get_multi_mondata() { return Multi_Rec_Sel != 0 ? Mon_Sel : mon_sel_get_mondata(); }

void mon_sel_set_mondata(int32_t id, int how)
{
    int32_t m = id == LID_R ? LID_R1 : id;
    if (m != LID_PGM)
        Mon_Sel = m;
    if (id == LID_R || (id >= LID_R1 && id <= LID_R4)) {
        if (Multi_Rec_Sel != id)
            disp_dm_multi_rec();
        Multi_Rec_Sel = id;
    }
    if (m == LID_PGM_MAX)
        return;
    switch (how) {
    case 1:
        pclPipSendMonitorSelect(m);
        break;
    case 2:
        pclPipSendMonitorSelectWithoutSwMx(m);
        break;
    case 3:
        pclPipSendMonSelCCR(m, keycode_dmmod_reel_get_ccr_ch());
        break;
    default:
        break;
    }
}

void mon_sel_recv_mondata(int32_t id)
{
    int32_t r = multi_rec_make_lgid(mon_sel_cnv_mondata(id), 0);
    mon_sel_set_mondata(r, 0);
}

void mon_sel_init_mondata() { Mon_Sel = LID_P1; }

void mon_sel_send_without_swmx() { pclPipSendMonitorSelectWithoutSwMx(mon_sel_get_multi_mondata()); }

// ---- multi-record ------------------------------------------------------------

bool multi_rec_in_use() { return assigned(LID_R2); }

int32_t multi_rec_get_lgid() { return Multi_Rec_Sel; }
void multi_rec_set_lgid(int32_t id) { Multi_Rec_Sel = id; }
int32_t multi_rec_trns_lgid(int32_t id) { return id == LID_R ? Multi_Rec_Sel : id; }
void multi_rec_init_lgid() { Multi_Rec_Sel = multi_rec_in_use() ? LID_R1 : 0; }

void multi_rec_cnv_lgid()
{
    int32_t cur = Multi_Rec_Sel;
    if (cur == 0 || cur == LID_R1) {
        multi_rec_init_lgid();
        return;
    }
    if (assigned(cur))
        return;
    multi_rec_init_lgid();
    if (mon_sel_get_mondata() == LID_R)
        mon_sel_set_mondata(Multi_Rec_Sel, 2);
    bit_clr(SourceSelect, cur);
    bit_set(SourceSelect, LID_R1);
    send_src_sel();
}

int32_t multi_rec_make_lgid(int32_t id, int cont)
{
    if (id != LID_R)
        return id;
    if (mon_sel_get_mondata() != LID_R)
        return multi_rec_in_use() ? LID_R1 : LID_R;
    int32_t cur = Multi_Rec_Sel;
    if (cur == 0)
        return LID_R;
    if (cur == LID_R1 && bit_test(SourceSelect, LID_R2))
        return LID_R1;
    if (cur >= LID_R1 && cur <= LID_R3) {
        int32_t next = cur + 1;
        if (assigned(next) && (zek_setup_get_select_r1_after(zek_setup_get_cur_setup_data()) != 1 || cont == 1))
            return next;
    }
    return LID_R1;
}

int32_t multi_rec_cnv_key(uint16_t keycode)
{
    if (keycode < 0x1117 || keycode > 0x1119)
        return LID_PGM_MAX;
    int32_t id = LID_R2 + (keycode - 0x1117);
    return assigned(id) ? id : LID_PGM_MAX;
}

// ---- source selection ------------------------------------------------------------

void src_sel_init()
{
    std::memset(SourceSelect, 0, sizeof(SourceSelect));
    bit_set(SourceSelect, LID_P1);
    sync_jog_snd_bs(LID_P1, SourceSelect);
}

const uint32_t *src_sel_get_srcdata() { return SourceSelect; }

void src_sel_clear()
{
    std::memset(SourceSelect, 0, sizeof(SourceSelect));
    sync_jog_snd_bs(LID_PGM_MAX, SourceSelect);
}

void src_sel_send() { send_src_sel(); }

void src_sel_add_lgid(int32_t id, int keep)
{
    if (!keep)
        std::memset(SourceSelect, 0, sizeof(SourceSelect));
    if (id >= LID_R1 && id <= LID_R4) {
        bit_set(SourceSelect, id);
        bit_set(SourceSelect, LID_R);
    } else if (id == LID_R) {
        bit_set(SourceSelect, LID_R);
        bit_set(SourceSelect, LID_R1);
    } else if (id == LID_PGM_MAX) {
        std::memset(SourceSelect, 0, sizeof(SourceSelect));
    } else if (id >= 0 && id <= LID_R4) {
        bit_set(SourceSelect, id);
    }
    send_src_sel();
    sync_jog_snd_bs(id, SourceSelect);
    disp_dm_tcinfo_add_pop(id);
    disp_dm_all_src_sel();
}

bool src_sel_chk_src(const uint32_t *map)
{
    for (int32_t id = 0; id <= LID_R4; ++id)
        if (bit_test(map, id))
            return true;
    return false;
}

bool src_sel_chk_rec(const uint32_t *map)
{
    for (int32_t id = LID_R1; id <= LID_R4; ++id)
        if (bit_test(map, id))
            return true;
    return false;
}

void src_sel_set_rec(uint32_t *map)
{
    for (int32_t id = LID_R1; id <= LID_R4; ++id) {
        if (assigned(id))
            bit_set(map, id);
        else
            bit_clr(map, id);
        sync_jog_snd_bs(id, SourceSelect);
    }
}

int32_t src_sel_all_rec(int keep)
{
    if (!keep)
        std::memset(SourceSelect, 0, sizeof(SourceSelect));
    src_sel_set_rec(SourceSelect);
    return Multi_Rec_Sel != 0 ? LID_R1 : LID_R;
}

bool src_sel_chk_valid() { return keycode_get_dlg_mode() != DLG_MODE_REEL_CCR; }

void select_lgid(int32_t id, int keep)
{
    if (!src_sel_chk_valid() || id < 0 || id > LID_PGM_MAX)
        return;
    if (id == LID_R)
        id = multi_rec_trns_lgid(id);
    id = sync_jog_cnv_src_sel(id);
    src_sel_add_lgid(id, keep);
    mon_sel_set_mondata(id, 1);
}

void ccr_select_lgid(int32_t id)
{
    if (id < 0 || id > LID_PGM_MAX)
        return;
    if (id == LID_R && Multi_Rec_Sel != 0)
        id = LID_R1;
    id = sync_jog_cnv_src_sel(id);
    src_sel_add_lgid(id, 0);
    mon_sel_set_mondata(id, 3);
}

int keycode_src_sel(uint16_t keycode, int cont, int flag)
{
    (void)flag;
    if (!src_sel_chk_valid())
        return 1;
    if (first_row_key(keycode)) {
        select_lgid(multi_rec_make_lgid(keycode_convert_lgid(keycode), cont), 0);
    } else if (plus_key(keycode)) {
        select_lgid(multi_rec_trns_lgid(keycode_convert_lgid(keycode)), cont);
    } else if (keycode >= 0x1117 && keycode <= 0x1119) {
        select_lgid(multi_rec_cnv_key(keycode), 0);
    } else if (keycode == 0x111E) {
        select_lgid(src_sel_all_rec(0), 1);
        return 0;
    } else if (keycode == 0x119E) {
        select_lgid(src_sel_all_rec(cont), 1);
        return 0;
    }
    return 1;
}
