// DM screen markers: the calls with which key consoles, message handlers and
// the composer ask for DM items to be redrawn. They only set bits in the DM
// member of the render record (and the per-column line sets of the timecode
// area); the render pass draws what they marked. Also the composer's
// event-area and cursor steps.
#include "zekmain/disp/disp_dm.h"

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/disp/disp_scrl_gpi.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/sys_data/sys_data.h"

// The edit-mode characters: first edit, assemble, video, audio, then the
// last digit of audio channels 1-16.
const char *const Disp_Dm_Str_Edit_Mode[DISP_DM_STR_EDIT_MODE_MAX] = {
    "1ST EDIT", "ASSEMBLE", "V", "A", "1", "2", "3", "4", "5", "6",
    "7",        "8",        "9", "0", "1", "2", "3", "4", "5", "6",
};

const char *disp_dm_get_str_edit_mode(UINT index)
{
    index %= 256;
    return index < DISP_DM_STR_EDIT_MODE_MAX ? Disp_Dm_Str_Edit_Mode[index] : "";
}

namespace {

DSP_IF_DM_DATA *dm_data() { return &dsp_if_get_data()->base_data.dm; }

void mark(UINT area, UINT item) { dsp_if_dm_trg(area, item); }

void mark_range(UINT area, UINT first, UINT last)
{
    for (UINT item = first; item <= last; ++item)
        mark(area, item);
}

bool recorder_id(LOGID id) { return id == LOGID_R || (id >= LOGID_R1 && id <= LOGID_R4); }

// The recorder ids 73-76 are looked up as the recorder line.
LOGID line_id(LOGID id) { return (id >= LOGID_R1 && id <= LOGID_R4) ? LOGID_R : id; }

// The current recorder as the line sets keep it: its multi-record id, 0 for R.
LOGID cur_rec_id()
{
    int32_t m = multi_rec_get_lgid();
    return (m >= static_cast<int32_t>(LOGID_R1) && m <= static_cast<int32_t>(LOGID_R4))
               ? static_cast<LOGID>(m)
               : LOGID_R;
}

bool any_source_line() { return disp_dm_tc_get_src_id(1) != DISP_TC_NO_ID; }

// The items that show the data of a whole line.
void mark_tc_data_items()
{
    mark_range(DSP_IF_DM_ID, DSP_IF_ID_SRCSEL, DSP_IF_ID_PFINF);
    mark_range(DSP_IF_DM_TC, DSP_IF_TC_TC, DSP_IF_TC_BKGDRECEDTNUM);
    mark(DSP_IF_DM_POS, DSP_IF_POS_DEVPOS);
    mark(DSP_IF_DM_STAT, DSP_IF_STAT_DEVSTAT);
    mark(DSP_IF_DM_SRC, DSP_IF_SRC_SRC);
    mark(DSP_IF_DM_FCM, DSP_IF_FCM_FCM);
}

bool mixer_mute_hidden() { return zek_setup_get_mixer_control(zek_setup_get_cur_setup_data()) == 1; }

void clear_label_state(LOGID id)
{
    if (recorder_id(id)) {
        dsp_if_dm_clr_tcdm_id_inf(LOGID_R);
        for (LOGID r = LOGID_R1; r <= LOGID_R4; ++r)
            dsp_if_dm_clr_tcdm_id_inf(r);
    } else {
        dsp_if_dm_clr_tcdm_id_inf(id);
    }
}

// The recorder ids count only when they are the current recorder (with
// none selected R1 stands for R); the answer is the id the line sets keep,
// or 78 when the id is not taken.
LOGID label_marker_id(LOGID id)
{
    if (id >= LOGID_R1 && id <= LOGID_R4) {
        LOGID cur = cur_rec_id();
        if (cur == LOGID_R)
            return id == LOGID_R1 ? LOGID_R : DISP_TC_NO_ID;
        return id == cur ? cur : DISP_TC_NO_ID;
    }
    if (id == LOGID_R)
        return cur_rec_id();
    return id;
}

} // namespace

// ---- dirty line sets ---------------------------------------------------------------

void dsp_if_dm_cmn_set_all(UINT set[3])
{
    if (!disp_dm_check() || !set)
        return;
    set[0] = set[1] = set[2] = 0;
    dm_idset_on(set, cur_rec_id());
    for (UINT k = 1; k < DISP_TC_LINE_MAX; ++k) {
        LOGID id = disp_dm_tc_get_src_id(k);
        if (id == DISP_TC_NO_ID)
            break;
        dm_idset_on(set, id);
    }
}

void dsp_if_dm_cmn_add(UINT set[3], LOGID id)
{
    if (!disp_dm_check() || !set)
        return;
    if (disp_dm_tc_get_src_line(line_id(id)) >= 0)
        dm_idset_on(set, id);
}

#define DSP_IF_DM_SET_PAIR(name, member)                                                            \
    void dsp_if_dm_set_all_##name() { dsp_if_dm_cmn_set_all(dm_data()->member); }                  \
    void dsp_if_dm_add_##name(LOGID id) { dsp_if_dm_cmn_add(dm_data()->member, id); }
DSP_IF_DM_SET_PAIR(srcsel, dm_srcsel_id)
DSP_IF_DM_SET_PAIR(csrc, dm_csrc_id)
DSP_IF_DM_SET_PAIR(lgid, dm_lgid_id)
DSP_IF_DM_SET_PAIR(reel, dm_reel_id)
DSP_IF_DM_SET_PAIR(ms, dm_ms_id)
DSP_IF_DM_SET_PAIR(pos, dm_pos_id)
DSP_IF_DM_SET_PAIR(stat, dm_stat_id)
DSP_IF_DM_SET_PAIR(tc, dm_tc_id)
DSP_IF_DM_SET_PAIR(spd, dm_spd_id)
DSP_IF_DM_SET_PAIR(dmcevt, dm_dmcevt_id)
DSP_IF_DM_SET_PAIR(src, dm_src_id)
DSP_IF_DM_SET_PAIR(fcm, dm_fcm_id)
#undef DSP_IF_DM_SET_PAIR

namespace {
UINT *const *all_sets()
{
    static UINT *sets[12];
    DSP_IF_DM_DATA *d = dm_data();
    sets[0] = d->dm_srcsel_id;
    sets[1] = d->dm_csrc_id;
    sets[2] = d->dm_lgid_id;
    sets[3] = d->dm_reel_id;
    sets[4] = d->dm_ms_id;
    sets[5] = d->dm_pos_id;
    sets[6] = d->dm_stat_id;
    sets[7] = d->dm_tc_id;
    sets[8] = d->dm_spd_id;
    sets[9] = d->dm_dmcevt_id;
    sets[10] = d->dm_src_id;
    sets[11] = d->dm_fcm_id;
    return sets;
}
} // namespace

void dsp_if_dm_set_all_tcparam()
{
    if (!disp_dm_check())
        return;
    UINT *const *sets = all_sets();
    for (int i = 0; i < 12; ++i)
        dsp_if_dm_cmn_set_all(sets[i]);
}

void dsp_if_dm_add_srccol_tcparam(LOGID id)
{
    if (!disp_dm_check() || disp_dm_tc_get_src_line(line_id(id)) < 0)
        return;
    DSP_IF_DM_DATA *d = dm_data();
    dm_idset_on(d->dm_lgid_id, id == LOGID_R ? cur_rec_id() : id);
    dm_idset_on(d->dm_reel_id, id);
    dm_idset_on(d->dm_ms_id, id);
    dm_idset_on(d->dm_tc_id, id);
    dm_idset_on(d->dm_spd_id, id);
    dm_idset_on(d->dm_dmcevt_id, id);
}

void dsp_if_dm_add_line_tcparam(LOGID id)
{
    if (!disp_dm_check() || disp_dm_tc_get_src_line(line_id(id)) < 0)
        return;
    UINT *const *sets = all_sets();
    for (int i = 0; i < 12; ++i)
        dm_idset_on(sets[i], id);
}

void dsp_if_dm_set_all_tcspc()
{
    if (!disp_dm_check())
        return;
    dm_data()->dm_spc_flg |= 0x7Eu; // bits 1-6: ID, POS, STAT, TC, SRC, FCM
}

// ---- markers of the edit-information area -------------------------------------------

void disp_dm_mark() { mark(DSP_IF_DM_EDT, DSP_IF_EDT_EDTTAG); }
void disp_dm_editnum() { mark(DSP_IF_DM_EDT, DSP_IF_EDT_EDTTAG); }
void disp_dm_total_time() { mark(DSP_IF_DM_EDT, DSP_IF_EDT_TTTIME); }
void disp_dm_edit_mode() { mark(DSP_IF_DM_EDT, DSP_IF_EDT_EDTMD); }
void disp_dm_base() { mark(DSP_IF_DM_EDT, DSP_IF_EDT_DCBASE); }
void disp_dm_eff_type() { mark(DSP_IF_DM_EDT, DSP_IF_EDT_EFFTYPE); }
void disp_dm_keyselect() { mark(DSP_IF_DM_EDT, DSP_IF_EDT_KEYSEL); }

void disp_dm_rec_src(LOGID id)
{
    if (id == DISP_TC_NO_ID)
        return;
    dm_data()->dm_recsrc_id = id;
    mark(DSP_IF_DM_EDT, DSP_IF_EDT_RECSRC);
}

void disp_dm_from_src(LOGID id)
{
    if (id != DISP_TC_NO_ID)
        mark(DSP_IF_DM_EDT, DSP_IF_EDT_FRSRC);
}

void disp_dm_to_src(LOGID id)
{
    if (id != DISP_TC_NO_ID)
        mark(DSP_IF_DM_EDT, DSP_IF_EDT_TOSRC);
}

void disp_dm_audio_src() { mark(DSP_IF_DM_EDT, DSP_IF_EDT_ADSRC); }
void disp_dm_trans() { mark(DSP_IF_DM_EDT, DSP_IF_EDT_TRANRATE); }
void disp_dm_wipe_ptn() { mark(DSP_IF_DM_EDT, DSP_IF_EDT_WIPEPTRN); }
void disp_dm_wipe_dir() { mark(DSP_IF_DM_EDT, DSP_IF_EDT_WIPEDIR); }

void disp_dm_keydly(const TCDUR *, uint8_t efftype, uint8_t keytype)
{
    if (efftype == DM_EFF_KEY && keytype <= DM_KEY_WIPE_IN)
        mark(DSP_IF_DM_EDT, DSP_IF_EDT_KDLY);
}

void disp_dm_split()
{
    mark(DSP_IF_DM_EDT, DSP_IF_EDT_SPLITIN);
    mark(DSP_IF_DM_EDT, DSP_IF_EDT_SPLITOUT);
}

void disp_dm_sw_evt() { mark(DSP_IF_DM_EDT, DSP_IF_EDT_SWEVT); }
void disp_dm_mx_evt() { mark(DSP_IF_DM_EDT, DSP_IF_EDT_MXEVT); }
void disp_dm_ccr() { mark(DSP_IF_DM_EDT, DSP_IF_EDT_CCREVT); }
void disp_dm_swvp() { mark(DSP_IF_DM_EDT, DSP_IF_EDT_VPEVT); }
void disp_dm_key_evt() { mark(DSP_IF_DM_EDT, DSP_IF_EDT_KEYEVT); }

void disp_proj()
{
    mark(DSP_IF_DM_EDT, DSP_IF_EDT_PRJNAME);
    mark(DSP_IF_DM_EDT, DSP_IF_EDT_EDLNAME);
}

// ---- scroll area ---------------------------------------------------------------------------

int disp_dm_chck_unmnt_reel(_DM_DATA *dm)
{
    if (!dm)
        return 0;
    const uint8_t *reel = dm_get_reel(dm, LOGID_UNMNT1);
    return (reel && reel[0] != 0) ? 1 : 0;
}

int disp_dm_unmnt_reel(_DM_DATA *dm)
{
    if (!disp_dm_chck_unmnt_reel(dm))
        return 0;
    dsp_if_scrl_trg(DSP_IF_SCRL_UNMNTREEL);
    return 1;
}

void disp_dm_note() { dsp_if_scrl_trg(DSP_IF_SCRL_BASE); }

void disp_scrl_area()
{
    switch (disp_get_scrl_type()) {
    case DISP_SCRL_TYP_SCRL:
        disp_dm_scroll_area(dm_get_cur_dmdata());
        break;
    case DISP_SCRL_TYP_NOTE:
        disp_dm_note();
        break;
    case DISP_SCRL_TYP_GPI:
        disp_gpi_scroll_area(1, 32, 8, 0);
        break;
    default:
        break;
    }
}

void disp_evt_area()
{
    if (keycode_get_dlg_mode() == DLG_MODE_DRCT_SET_REEL)
        return;
    switch (keycode_get_bkgd_dlg_mode()) {
    case 'P':
        dsp_if_scrl_trg(DSP_IF_SCRL_SWEVT);
        break;
    case 'Q':
        dsp_if_scrl_trg(DSP_IF_SCRL_MXEVT);
        break;
    case 'R':
        dsp_if_scrl_trg(DSP_IF_SCRL_DMCEVT);
        break;
    default:
        break;
    }
}

void disp_clr_evt_area() { dsp_if_scrl_trg(DSP_IF_SCRL_EVTCLR); }

// ---- markers of the timecode area ----------------------------------------------------------

void disp_dm_tc_data(_DM_DATA *)
{
    if (!disp_dm_check())
        return;
    dsp_if_dm_clr_all_tcdm_id_inf();
    dsp_if_dm_set_all_tcparam();
    dsp_if_dm_set_all_tcspc();
    mark_tc_data_items();
}

void disp_dm_tc_data_line(_DM_DATA *, LOGID id)
{
    if (!disp_dm_tc_chk_disp(id))
        return;
    clear_label_state(id);
    dsp_if_dm_add_line_tcparam(id);
    mark_tc_data_items();
}

void disp_dm_multi_rec(_DM_DATA *, LOGID id)
{
    if (disp_dm_check())
        disp_dm_tc_data_line(dm_get_cur_dmdata(), id);
}

void disp_dm_multi_rec() { disp_dm_multi_rec(dm_get_cur_dmdata(), LOGID_R); }

void disp_dm_tc_src_col_line(_DM_DATA *, LOGID id)
{
    if (!disp_dm_tc_chk_disp(id))
        return;
    dsp_if_dm_add_srccol_tcparam(id);
    mark(DSP_IF_DM_ID, DSP_IF_ID_LGID);
    mark(DSP_IF_DM_ID, DSP_IF_ID_REEL);
    mark(DSP_IF_DM_ID, DSP_IF_ID_MS);
    mark_range(DSP_IF_DM_TC, DSP_IF_TC_TC, DSP_IF_TC_BKGDRECEDTNUM);
}

void disp_dm_tc_src_col(_DM_DATA *dm_a, _DM_DATA *dm_b)
{
    if (!disp_dm_check() || !zek_init_get_src_col(zek_init_get_cur_init_data()))
        return;
    _DM_DATA *edits[2] = {dm_a, dm_b};
    for (_DM_DATA *dm : edits) {
        if (!dm)
            continue;
        disp_dm_tc_src_col_line(dm, dm_get_fromsrc(dm));
        if (dm_get_efftype(dm) != DM_EFF_CUT)
            disp_dm_tc_src_col_line(dm, dm_get_tosrc(dm));
    }
}

void disp_dm_all_src_sel()
{
    if (!disp_dm_check())
        return;
    dsp_if_dm_set_all_srcsel();
    mark(DSP_IF_DM_ID, DSP_IF_ID_SRCSEL);
}

void disp_dm_all_c_roll_src()
{
    if (!disp_dm_check())
        return;
    dsp_if_dm_set_all_csrc();
    mark(DSP_IF_DM_ID, DSP_IF_ID_CSRC);
}

void disp_dm_src_port(int port)
{
    if (port < 0 || port >= ZEK_INIT_SLOT_MAX)
        return;
    int32_t id = zek_init_get_logical_id(zek_init_get_cur_init_data(), port);
    if (id < 0)
        return;
    disp_dm_src_id(static_cast<LOGID>(id));
}

void disp_dm_src_id(LOGID id)
{
    if (!disp_dm_check() || id == DISP_TC_NO_ID)
        return;
    LOGID keep = label_marker_id(id);
    if (keep == DISP_TC_NO_ID || disp_dm_tc_get_src_line(line_id(keep)) < 0)
        return;
    dm_idset_on(dm_data()->dm_lgid_id, keep);
    mark(DSP_IF_DM_ID, DSP_IF_ID_LGID);
}

void disp_dm_rcv_stat_src_id(LOGID id)
{
    if (!disp_dm_check() || id == DISP_TC_NO_ID)
        return;
    LOGID keep = label_marker_id(id);
    if (keep == DISP_TC_NO_ID)
        return;
    int line = disp_dm_tc_get_src_line(line_id(keep));
    if (line < 0)
        return;
    DISP_LAYOUT_COL col{};
    disp_get_layout_col_tc_id(&col);
    UINT colour = col.font_col;
    disp_dm_tc_get_src_col(dm_get_cur_dmdata(), keep, &colour);
    int attr = disp_chk_blink_id(keep) ? 0x10 : 0;
    if (!dsp_lgid_chk(keep, static_cast<UINT>(line), attr, colour))
        return;
    dm_idset_on(dm_data()->dm_lgid_id, keep);
    mark(DSP_IF_DM_ID, DSP_IF_ID_LGID);
}

void disp_dm_reel(LOGID id)
{
    if (!disp_dm_tc_chk_disp(id))
        return;
    dsp_if_dm_add_reel(id);
    mark(DSP_IF_DM_ID, DSP_IF_ID_REEL);
}

void disp_dev_cur_time(int32_t sid, int imdt)
{
    if (sid < 0)
        return;
    LOGID id = static_cast<LOGID>(sid);
    if (!disp_dm_tc_chk_disp(id))
        return;
    dsp_if_dm_add_pos(id);
    if (imdt) {
        if (recorder_id(id))
            chk_scroll_time();
        dsp_if_imdt_trg(DSP_IF_IMDT_POS);
    } else {
        mark(DSP_IF_DM_POS, DSP_IF_POS_DEVPOS);
    }
}

void disp_dev_status(int32_t sid, int imdt)
{
    if (sid < 0)
        return;
    LOGID id = static_cast<LOGID>(sid);
    if (!disp_dm_tc_chk_disp(id))
        return;
    dsp_if_dm_add_stat(id);
    if (imdt) {
        if (id <= LOGID_P12 || (id >= LOGID_R1 && id <= LOGID_R4))
            disp_dm_rcv_stat_src_id(id);
        dsp_if_imdt_trg(DSP_IF_IMDT_STAT);
    } else {
        mark(DSP_IF_DM_STAT, DSP_IF_STAT_DEVSTAT);
    }
}

void disp_dm_all_in_out_dur()
{
    if (!disp_dm_check() || !any_source_line())
        return;
    dsp_if_dm_set_all_tc();
    mark(DSP_IF_DM_TC, DSP_IF_TC_TC);
}

void disp_dm_edit_dur(_DM_DATA *dm)
{
    if (!dm || !disp_dm_tc_chk_disp(LOGID_R))
        return;
    if (dm_get_dur_stat(dm, LOGID_R) == DM_TCSTAT_INVALID)
        mark(DSP_IF_DM_TC, DSP_IF_TC_EDTDUR);
}

void disp_dmc_speed(LOGID id)
{
    if (!disp_dm_tc_chk_disp(id))
        return;
    dsp_if_dm_add_spd(id);
    mark(DSP_IF_DM_TC, DSP_IF_TC_DMCSPD);
}

void disp_dmc_evt_cnt(LOGID id)
{
    if (!disp_dm_tc_chk_disp(id))
        return;
    dsp_if_dm_add_dmcevt(id);
    mark(DSP_IF_DM_TC, DSP_IF_TC_DMCEVT);
}

void disp_all_src_name()
{
    if (!disp_dm_check() || !any_source_line())
        return;
    dsp_if_dm_set_all_src();
    mark(DSP_IF_DM_SRC, DSP_IF_SRC_SRC);
}

void disp_src_name(LOGID id)
{
    if (!disp_dm_tc_chk_disp(id))
        return;
    dsp_if_dm_add_src(id);
    mark(DSP_IF_DM_SRC, DSP_IF_SRC_SRC);
}

void disp_frame_control(int32_t sid)
{
    if (sid < 0)
        return;
    LOGID id = static_cast<LOGID>(sid);
    if (!disp_dm_tc_chk_disp(id))
        return;
    dsp_if_dm_add_fcm(id);
    mark(DSP_IF_DM_FCM, DSP_IF_FCM_FCM);
}

void disp_dm_running_time(uint32_t value)
{
    Disp_Tc_Running_Time = static_cast<int32_t>(value);
    dsp_if_imdt_trg(DSP_IF_IMDT_CNTDN_TIMER);
}

void disp_dm_running_time_delete()
{
    Disp_Tc_Running_Time = DISP_TC_RUNNING_TIME_NONE;
    mark(DSP_IF_DM_TC, DSP_IF_TC_CNTDNTIMER);
    mark(DSP_IF_DM_TC, DSP_IF_TC_BKGDRECEDTNUM);
    mark(DSP_IF_DM_SRC, DSP_IF_SRC_MONMUTE);
}

void disp_bkgd_rec_editnum()
{
    if (keycode_get_cons_mode() == CONS_MODE_BKGDREC)
        mark(DSP_IF_DM_TC, DSP_IF_TC_BKGDRECEDTNUM);
}

void disp_mon_mute_channel()
{
    if (!mixer_mute_hidden())
        mark(DSP_IF_DM_SRC, DSP_IF_SRC_MONMUTE);
}

void update_mon_mute_channel(int value)
{
    sys_dtb_set_mon_mute(static_cast<uint8_t>(value));
    if (disp_dm_check() && !mixer_mute_hidden())
        mark(DSP_IF_DM_SRC, DSP_IF_SRC_MONMUTE);
}

// ---- cursor step ----------------------------------------------------------------------------

void disp_cursor()
{
    uint8_t cur = dsp_if_cursor_get_type();
    uint8_t want = dsp_if_cursor_make_type();
    if (cur == DSP_IF_CURSOR_TYP_NO && want == DSP_IF_CURSOR_TYP_NO)
        return;
    if (!disp_dm_check()) {
        dsp_if_cursor_set_info(DSP_IF_CURSOR_TYP_NO, nullptr);
        return;
    }
    UINT ids[3] = {0, 0, 0};
    switch (want) {
    case DSP_IF_CURSOR_TYP_IN:
    case DSP_IF_CURSOR_TYP_OUT:
    case DSP_IF_CURSOR_TYP_DUR: {
        const uint32_t *sel = src_sel_get_srcdata();
        if (sel)
            ids[0] = sel[0], ids[1] = sel[1], ids[2] = sel[2];
        break;
    }
    case DSP_IF_CURSOR_TYP_STORE:
    case DSP_IF_CURSOR_TYP_RECV: {
        const uint32_t *trgt = keycode_dmmod_get_sync_trgt();
        if (trgt)
            ids[0] = trgt[0], ids[1] = trgt[1], ids[2] = trgt[2];
        break;
    }
    case DSP_IF_CURSOR_TYP_DMC: {
        int32_t mon = mon_sel_get_mondata();
        if (mon >= 0)
            dm_idset_on(ids, static_cast<uint32_t>(mon));
        break;
    }
    case DSP_IF_CURSOR_TYP_DMCEVT_SPD:
    case DSP_IF_CURSOR_TYP_DMCEVT_IN:
    case DSP_IF_CURSOR_TYP_SWEVT_IN:
    case DSP_IF_CURSOR_TYP_MXEVT_IN:
        if (want != cur)
            dsp_if_cursor_trg();
        return;
    default:
        dsp_if_cursor_trg();
        return;
    }
    UINT lines[2] = {0, 0};
    dsp_if_cursor_lgid_cnv_line(ids, lines);
    if (dsp_if_cursor_chk_info(want, lines))
        dsp_if_cursor_trg();
}
