// The fly-edit console: its keys, the switch sent to the panel, the panel's
// switch reports (each stores the running edit and opens the next), the
// results of the run, the backup of the fly edits and the marks of a fly
// preview.
#include "zekmain/fly_edit_console/fly_edit.h"

#include <cstdio>
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/ax_console/ax_console.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/keycode_store_int.h"
#include "zekmain/edit_console/keycode_swvp.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/auto_rec_console/auto_rec_console.h"
#include "zekmain/auto_rec_console/auto_rec_log.h"
#include "zekmain/bkgd_rec_console/bkgd_rec_console.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/sys_data/sys_data.h"

// Turns source switches made during a preview or a record into a chain of stored edits. A key ends
// in fly_edit_set_src, which checks the source, sends the switch and remembers it in fly.src; the
// panel's report then enters fly_edit_res_stat, which closes the running edit, stores it and opens
// the next. LiveEditInfo ties these together: pAxData->pDm is the running edit, and dm keeps the
// edit as it was before the run. A result that has to wait for the video process is parked with
// rec_off set, and the matching fly_edit_exec_ function finishes it later. Marks change the
// running edit of a preview without storing it.
LIVE_EDIT_INFO LiveEditInfo;
int FlyEdtBkupTrigger;

namespace {

constexpr uint16_t kRet = 0x100F, kCut = 0x1018, kMix = 0x1019, kVqe = 0x1025, kKf = 0x1026, kFm = 0x1027,
                   kAux = 0x1028, kColor = 0x1029, kAllStop = 0x1039, kTset = 0x10C7, kF1 = 0x1053,
                   kF10 = 0x105C, kShiftF1 = 0x10D3, kShiftF10 = 0x10DC;
constexpr uint16_t kKeyFlyEnd = 0xF017, kKeyFlyRecOff = 0xF018;
constexpr uint8_t kFlagFirst = 1, kFlagNoAudio = 2, kFlagMix = 4;
constexpr uint8_t kFieldMarked = 2;

FLY_EDIT_INFO &fly() { return LiveEditInfo.fly; }
_ZEK_INIT_DATA *init() { return zek_init_get_cur_init_data(); }
bool pvw() { return fly().dlg == DLG_MODE_FLY_PVW; }

// The edit now running.
DM_DATA *fly_dm()
{
    // Without a store record, or with one that has no DM yet, the current DM stands in for the
    // running edit, as it does after fly_edit_reset.
    EDIT_STR_DATA *s = LiveEditInfo.pAxData;
    return s != nullptr && s->pDm != nullptr ? s->pDm : dm_get_cur_dmdata();
}

// These buffers are static and shared by successive calls, so the paths that use them must not be
// nested. Fly_Str_Dc also has to survive a failed store, because fly_edit_res_stop builds the
// error message from it.
DC_DATA Fly_Str_Dc;
DC_DATA Fly_Mark_Before;
DC_DATA Fly_Mark_Saved;
DC_DATA Fly_Mark_After;
DM_DATA Fly_Bkup_Dm;

void fly_dialog()
{
    keycode_set_dlg_mode(static_cast<int>(fly().dlg));
    keycode_set_dlg_step(0);
    disp_set_func(DISP_FUNC_KEY_FLY_EDIT);
}

// High byte first: 0x1234 goes out as 0x12, 0x34.
void put16(uint8_t *p, uint16_t v)
{
    p[0] = uint8_t(v >> 8);
    p[1] = uint8_t(v);
}

// A logical id from an F key: through the open source group, else the
// run's F-key sources (SHIFT keys give none then).
LOGID fkey_lgid(uint16_t key)
{
    // The value for "no source", returned as it is for a SHIFT key while no source group is open.
    LOGID id = LOGID_PGM_MAX;
    int plus = 0;
    switch (keycode_get_dlg_src()) {
    case DLG_SRC_AUX:
        src_sel_get_aux_lgid(key, &id, &plus);
        break;
    case DLG_SRC_KF:
        src_sel_get_kf_lgid(key, &id, &plus);
        break;
    case DLG_SRC_VQE:
        src_sel_get_vqe_lgid(key, &id, &plus);
        break;
    case DLG_SRC_FM:
        src_sel_get_fm_lgid(key, &id, &plus);
        break;
    case DLG_SRC_COL:
        src_sel_get_cb_lgid(key, &id, &plus);
        break;
    default:
        // The ten key codes run without a gap, so 0x1055 gives func[2] and F10, 0x105C, gives
        // func[9], the last entry.
        if (key >= kF1 && key <= kF10)
            id = fly().func[key - kF1];
        break;
    }
    return id;
}

void fly_fkey(uint16_t key, int cont)
{
    const LOGID id = fkey_lgid(key);
    // Only ids up to LOGID_PGM move the selection. The switch below is tried in either case and
    // makes its own check of the id.
    if (id <= LOGID_PGM) {
        select_lgid(static_cast<int32_t>(id), cont);
        src_sel_lgid(id, 0, cont);
    }
    fly_edit_set_src(id);
    // While a source group is open its own key row has to stay, so the fly-edit row is drawn only
    // without one.
    if (keycode_get_dlg_src() == DLG_SRC_INIT)
        disp_set_func(DISP_FUNC_KEY_FLY_EDIT);
}

// The following edit, from where the last one ended.
void fly_edit_make_new(DC_DATA *dc)
{
    FLY_EDIT_INFO &f = fly();
    // The new page begins as a copy of the running edit. The old one is still needed afterwards as
    // the reference for the time-track offset.
    DM_DATA *old = fly_dm();
    DM_DATA *np = dm_get_new_page_dmdata();
    dm_copy_dmdata(np, old);
    dm_make_new_page_edit(np, dc);
    // With bit 1 set, the recorder OUT from before the run is put into each following edit. The
    // duration is made invalid first, so that it is worked out again from the new points.
    if (f.edt_inf & 2) {
        DM_DATA *live = &LiveEditInfo.dm;
        dm_set_outpoint(np, LOGID_R, dm_get_outpoint(live, LOGID_R));
        dm_set_outpoint_stat(np, LOGID_R, DM_TCSTAT_SET);
        dm_set_outpoint_fld(np, LOGID_R, dm_get_outpoint_fld(live, LOGID_R));
        dm_set_dur_stat(np, LOGID_R, DM_TCSTAT_INVALID);
        dc_clc_tc_dur(np, LOGID_R);
    }
    TCDUR offset{};
    // The offset is the distance from the old edit to the new recorder IN. If there is none, the
    // sources keep the IN points the new page already has.
    if (tt_get_offset(old, LOGID_R, dm_get_inpoint(np, LOGID_R), &offset)) {
        const bool kf = zek_init_get_edl_auto_time_track(init()) == 1;
        for (uint32_t id = 1; id < LOGID_MAX; ++id) {
            const bool vtr = id <= LOGID_AUX8;
            // The ids from LOGID_PP to LOGID_VQE8 follow only when the automatic time-track
            // setting is 1; ids up to LOGID_AUX8 follow regardless. Both kinds must also be switch
            // targets of this run.
            const bool kf_id = id >= LOGID_PP && id <= LOGID_VQE8;
            if (!(vtr || (kf && kf_id)) || !dm_idset_chk(f.trgt, id))
                continue;
            // A source that was already time-tracked in the old edit is left alone, and so is one
            // for which tt_calc finds no position.
            if (dm_get_inpoint_stat(old, id) == DM_TCSTAT_TIMETRACK)
                continue;
            TCPOS pos{};
            uint8_t fld = 0;
            if (!tt_calc(old, static_cast<LOGID>(id), LOGID_R, &offset, &pos, &fld))
                continue;
            dm_set_inpoint(np, id, &pos);
            dm_set_inpoint_stat(np, id, DM_TCSTAT_SET);
            dm_set_inpoint_fld(np, id, kFieldMarked);
        }
    }
    // For a MIX the new source is the "to" side and the "from" side stays as the page was made;
    // for a CUT it is the "from" side at once. f.src must still hold the switch here, since
    // fly_edit_res_stat clears it only after the store.
    if (f.efftype == DM_EFF_MIX) {
        dm_set_efftype(np, DM_EFF_MIX);
        dm_set_tosrc(np, f.src);
    } else {
        dm_set_fromsrc(np, f.src);
    }
}

// Stores the running edit; 1 when it went into the list.
int fly_edit_str_edit()
{
    FLY_EDIT_INFO &f = fly();
    // The check comes before any change to the edit. The code -4 is held unsigned as 0xFFFFFFFC
    // and becomes -4 again through the cast in fly_edit_res_stop.
    if (dm_chk_frame_rate() != 0) {
        f.str_err = static_cast<uint32_t>(-4);
        return 0;
    }
    DM_DATA *p = fly_dm();
    // Only a real record sets the record flag and the last recorded edit number; a preview stores
    // the same edit without them.
    const bool rec = !pvw();
    if (rec) {
        dm_recall_set_last_rec_edtnum(dm_get_editnum(p));
        dm_set_recflag(p, 1);
        time_track_set_str_rec();
    }
    dmc_evt_clr_auto_eff_num(p);
    const uint8_t option = zek_init_get_edl_master_sub_src_str(init()) == 1 ? 5 : 1;
    DC_DATA *dc = &Fly_Str_Dc;
    const int r = zek_init_get_edl_new_edt_str_pos(init()) != 0 ? lo_StoreRinOrder(p, dc, option)
                                                                 : lo_StoreAppend(p, dc, option);
    // Cleared before the result is looked at, so that a failed store does not leave the recording
    // state behind.
    if (rec)
        time_track_clr_str_rec();
    // A failure opens no new page and leaves cnt as it was. The code stays in str_err until the
    // run data is initialised again.
    if (r != 0) {
        f.str_err = static_cast<uint32_t>(r);
        return 0;
    }
    uint16_t num = static_cast<uint16_t>(dc->edt_num);
    exec_auto_clean_Up(num);
    // Takes the address because renumbering may change the number; the last-edit buffer has to
    // receive the final one, so it is filled after this call.
    exec_auto_renumber(&num);
    last_edit_buf_store_dm_store(num);
    last_x_buf_init();
    fly_edit_make_new(dc);
    // The count decides later whether a backup is worth making, so it rises only after a
    // successful store.
    ++f.cnt;
    alarmKeyboardBuzzer_STORE();
    return 1;
}

void backup_now()
{
    FlyEdtBkupTrigger = 1;
    fly_edit_edl_backup_trigger();
}

void release_rec_off()
{
    // Does nothing unless a result was parked, so the exec functions can call it both when run
    // directly and when run after the wait.
    if (fly().rec_off == 0)
        return;
    init_rec_off_out_pos();
    fly().rec_off = 0;
}

// The frame of the marks: the current check saved, the fly DM checked
// before, the devices' timecode types, then `apply` on each marked id, the
// time-track trim, the master/sub sync, and the current check back. With
// `adjust` (OUT and speed marks) the master is chosen again when the marks
// changed the A-roll duration.
template <typename Apply> void mark_frame(bool adjust, const uint32_t *map, Apply apply)
{
    // Marks apply to previews only, and a null map means there is nothing to mark.
    if (!pvw() || map == nullptr)
        return;
    DC_DATA *cur = dc_get_cur_dcdata();
    // Set aside so that whatever the steps below do to the current check does not last. A return
    // added after this point would have to copy it back as the last statement does.
    std::memcpy(&Fly_Mark_Saved, cur, sizeof Fly_Mark_Saved);
    DM_DATA *p = fly_dm();
    // Must be taken before the first mark is applied, because ms_adjst_bs_id compares this state
    // with the one after the marks.
    decision_check_force(p, &Fly_Mark_Before, 7);
    for (uint32_t id = 0; id < LOGID_MAX; ++id)
        dc_set_tc_typ(p, id, static_cast<uint8_t>(sys_data_get_dev_tc_type(static_cast<int32_t>(id))));
    // The master is settled in stages: the first marked id that allows master/sub, then the
    // monitored source if it allows it, then the adjustment. With ids 3 and 5 marked and both
    // allowed, 3 is chosen first, but a monitor on 5 makes it 5.
    LOGID master = LOGID_PGM_MAX;
    for (uint32_t id = 0; id < LOGID_MAX; ++id) {
        // An id whose mark could not be made returns false and so cannot become master through
        // this loop.
        if (!dm_idset_chk(map, id) || !apply(p, id))
            continue;
        if (master == LOGID_PGM_MAX && dm_chk_ms_en(p, id))
            master = static_cast<LOGID>(id);
    }
    time_track_trim(p);
    const int32_t mon = mon_sel_get_mondata();
    // The monitor value is signed and is range-checked on both sides before it is used as an id.
    if (mon >= 0 && mon < int32_t(LOGID_MAX) && dm_chk_ms_en(p, static_cast<uint32_t>(mon)))
        master = static_cast<LOGID>(mon);
    if (adjust) {
        decision_check_force(p, &Fly_Mark_After, 7);
        master = ms_adjst_bs_id(master, &Fly_Mark_Before, &Fly_Mark_After, map);
    }
    sync_tc_ms(p, master, 1);
    std::memcpy(cur, &Fly_Mark_Saved, sizeof Fly_Mark_Saved);
}

} // namespace

LIVE_EDIT_INFO *live_edit_get_data() { return &LiveEditInfo; }

void live_edit_init_data()
{
    FLY_EDIT_INFO &f = LiveEditInfo.fly;
    // Zeroing clears the targets as well, so switches are refused until trgt is filled, and dlg
    // must be set again before the run. The DM and the store record are left alone.
    f = FLY_EDIT_INFO{};
    // Zero would not mean "none" here: fly_edit_res_stat takes any src other than LOGID_PGM_MAX
    // for a switch that is waiting.
    for (LOGID &id : f.func)
        id = LOGID_PGM_MAX;
    f.src = LOGID_PGM_MAX;
    f.efftype = DM_EFF_CUT;
}

void fly_edit_reset()
{
    // The record pointer is dropped, not freed, so its memory stays with whoever provided it. The
    // initialisation has to follow, since the wipe leaves zeros where "no source" is needed.
    std::memset(&LiveEditInfo, 0, sizeof LiveEditInfo);
    live_edit_init_data();
    FlyEdtBkupTrigger = 0;
}

// ---- keys ---------------------------------------------------------------------------

void keycode_fly_edit(uint16_t key, int cont)
{
    // Device control sees each key first, even those handled below.
    dev_ctrl_man_ctrl(key, 0);
    if (pvw()) {
        if (key == kTset && zek_init_get_live_prvw(init()) == 1) {
            dev_ctrl_tset();
            return;
        }
        // While the TSET dialog is open it takes each key of a preview. Once a key closes it, the
        // fly dialog has to be set up again because TSET had replaced the dialog mode.
        if (keycode_get_dlg_mode() == DLG_MODE_TSET) {
            dev_ctrl_tset_send(key);
            if (keycode_get_dlg_mode() != DLG_MODE_TSET)
                fly_dialog();
            return;
        }
    }
    switch (key) {
    case kRet:
        // RET has work to do only when a source group or a different dialog is open.
        if (keycode_get_dlg_src() != DLG_SRC_INIT || keycode_get_dlg_mode() != int(fly().dlg))
            fly_dialog();
        return;
    case kCut:
        // CUT and MIX only choose how the next switch is made. The choice lasts for one switch:
        // fly_edit_res_stat sets it back to CUT.
        fly().efftype = DM_EFF_CUT;
        return;
    case kMix:
        fly().efftype = DM_EFF_MIX;
        return;
    case kVqe:
        keycode_dmmod_srcsel_vqe();
        return;
    case kKf:
        keycode_dmmod_srcsel_kf();
        return;
    case kFm:
        keycode_dmmod_srcsel_fm();
        return;
    case kAux:
        keycode_dmmod_srcsel_aux();
        return;
    case kColor:
        keycode_dmmod_srcsel_cb();
        return;
    case kAllStop:
        pclPipSendAxStop(0);
        return;
    default:
        break;
    }
    if ((key >= kF1 && key <= kF10) || (key >= kShiftF1 && key <= kShiftF10)) {
        fly_fkey(key, cont);
        return;
    }
    // The selection call gets the key by address and may change it, so the test below uses the key
    // as it arrived. The test only tells whether it was a source key; the source itself is read
    // from the monitor selection.
    const uint16_t arrived = key;
    keycode_dmmod_srcsel(&key, cont);
    int32_t id = LOGID_PGM_MAX;
    int cls = 0;
    if (cnvrt_all_src_lgid(arrived, &id, &cls) || cnvrt_all_plus_src_lgid(arrived, &id, &cls))
        fly_edit_set_src(static_cast<LOGID>(mon_sel_get_mondata()));
}

// ---- the switch ---------------------------------------------------------------------

void fly_edit_set_src(LOGID id)
{
    FLY_EDIT_INFO &f = fly();
    // The range is tested before the id is looked up in the target set.
    if (id >= LOGID_MAX || !dm_idset_chk(f.trgt, id))
        return;
    // Layout: byte 0 flags, bytes 1-2 the switcher crosspoint, 3-4 the mixer crosspoint, 5-8 the
    // transition length. The last four stay zero for a CUT.
    uint8_t msg[9] = {};
    // Bit 1 counts here too: when the recorder OUT carries over, the first switch is not flagged
    // as first. A flagged first switch by MIX with no audio source sends 1 + 2 + 4 = 7.
    const bool first = (f.edt_inf & 3) == 0;
    if (first)
        msg[0] |= kFlagFirst;
    if (dm_get_audiosrc(&LiveEditInfo.dm) == LOGID_PGM_MAX)
        msg[0] |= kFlagNoAudio;
    DM_DATA *p = fly_dm();
    uint16_t sw = dm_get_swer_tmpxpt(p, id);
    // 0xFFFF means the edit has no temporary crosspoint, and the configured one is used. Switcher
    // and mixer are decided separately.
    if (sw == 0xFFFF)
        sw = zek_init_get_swtchr_xpt(init(), static_cast<int32_t>(id));
    uint16_t mx = dm_get_mixer_tmpxpt(p, id);
    if (mx == 0xFFFF)
        mx = zek_init_get_mixer_xpt(init(), static_cast<int32_t>(id));
    put16(msg + 1, sw);
    put16(msg + 3, mx);
    if (f.efftype == DM_EFF_MIX) {
        // After a CUT the picture on air is the "from" source, after any other effect the "to"
        // source. A MIX to that same source is dropped before anything is sent or remembered; a
        // CUT to it still goes and splits the edit.
        const LOGID on_air = dm_get_efftype(p) == DM_EFF_CUT ? dm_get_fromsrc(p) : dm_get_tosrc(p);
        if (on_air == id)
            return;
        msg[0] |= kFlagMix;
        const uint32_t t = static_cast<uint32_t>(dm_get_trans(p)->tcfield);
        msg[5] = uint8_t(t >> 24);
        msg[6] = uint8_t(t >> 16);
        msg[7] = uint8_t(t >> 8);
        msg[8] = uint8_t(t);
    }
    if (first)
        f.edt_inf |= 1;
    pclZekSendFlyCtrl(msg);
    // From here the switch counts as waiting; fly_edit_res_stat ignores reports while src is
    // empty.
    f.src = id;
}

int fly_edit_res_stat(uint32_t time)
{
    FLY_EDIT_INFO &f = fly();
    if (f.src == LOGID_PGM_MAX)
        return 0;
    // Keeps only the BCD digits of hours, minutes, seconds and frames and drops the upper bits:
    // 0x81D2B065 becomes 0x01523025, which is 01:52:30:25.
    const uint32_t hmsf = time & 0x3F7F7F3F;
    TCPOS pos{};
    pos.tctype = sys_data_get_tc_type(LOGID_R);
    if (TcCnvHMSFPos(&pos, hmsf) < 0)
        std::fprintf(stderr, "[%s]:res pos error = %lx\n", __func__, static_cast<unsigned long>(hmsf));
    DM_DATA *p = fly_dm();
    // The switch position becomes the recorder OUT. The IN is fixed as set and the duration made
    // invalid, so that the length follows from these two points.
    dm_set_inpoint_stat(p, LOGID_R, DM_TCSTAT_SET);
    dm_set_outpoint(p, LOGID_R, &pos);
    dm_set_outpoint_stat(p, LOGID_R, DM_TCSTAT_MARK);
    dm_set_outpoint_fld(p, LOGID_R, kFieldMarked);
    dm_set_dur_stat(p, LOGID_R, DM_TCSTAT_INVALID);
    dc_clc_tc_dur(p, LOGID_R);
    const uint8_t eff = dm_get_efftype(p);
    // An effect must fit into its edit: a transition of 30 needs a duration of at least 30, so 20
    // is refused. That return leaves src and efftype as they are, unlike the paths below.
    if (eff != DM_EFF_CUT && eff != DM_EFF_MAN) {
        const long trans = dm_get_trans(p)->tcfield;
        const long dur = dm_get_duration(p, LOGID_R)->tcfield;
        if (dur < trans) {
            std::fprintf(stderr, "[%s]: %ld > %ld\n", __func__, trans, dur);
            return 0;
        }
    }
    int stored = 0;
    if (fly_edit_str_edit()) {
        dm_new_page_recall(5);
        // The record must move on to the page opened by the store; otherwise fly_dm would still
        // give the edit just stored.
        if (LiveEditInfo.pAxData != nullptr)
            LiveEditInfo.pAxData->pDm = dm_get_cur_dmdata();
        stored = 1;
    } else {
        // The run cannot go on without a stored edit, so the panel is told to stop.
        // fly_edit_res_stop then shows the reason kept in str_err.
        pclPipSendAxStop(0);
        decision_check(p, dc_get_cur_dcdata(), 7);
    }
    f.efftype = DM_EFF_CUT;
    f.src = LOGID_PGM_MAX;
    return stored;
}

// ---- results --------------------------------------------------------------------------

int fly_edit_res_end()
{
    // The preview test comes first so that the trigger is sent only for a record. A nonzero answer
    // means waiting: the end key is left in the store record, rec_off is set and 0 is returned.
    if (pvw() || snd_swvp_trigger(fly_dm()) == 0) {
        fly_edit_exec_end();
        return 1;
    }
    if (LiveEditInfo.pAxData != nullptr)
        LiveEditInfo.pAxData->key = kKeyFlyEnd;
    fly().rec_off = 1;
    return 0;
}

void fly_edit_exec_end()
{
    if (pvw()) {
        ax_console_res_ok();
        // A preview makes its backup at once. A record only marks it as due, and only when edits
        // were stored, leaving it to a later fly_edit_edl_backup_trigger.
        backup_now();
    } else {
        make_edt_store_data(0, 1);
        if (fly().cnt != 0)
            FlyEdtBkupTrigger = 1;
        ax_console_res_ok();
    }
    release_rec_off();
}

int fly_edit_res_rec_off()
{
    if (snd_swvp_trigger(fly_dm()) != 0) {
        if (LiveEditInfo.pAxData != nullptr)
            LiveEditInfo.pAxData->key = kKeyFlyRecOff;
        fly().rec_off = 1;
        return 0;
    }
    fly_edit_exec_rec_off();
    return 1;
}

void fly_edit_exec_rec_off()
{
    make_edt_store_data(0, 1);
    if (fly().cnt != 0)
        FlyEdtBkupTrigger = 1;
    ax_console_res_rec_off();
    release_rec_off();
}

void fly_edit_res_stop()
{
    keycode_set_dlg_mode(pvw() ? DLG_MODE_MS_PVW : DLG_MODE_REC);
    keycode_set_next_dlg_mode(0);
    keycode_set_next_dlg_step(0);
    ax_console_res_stop();
    backup_now();
    // Comes after the backup, which exchanges the contents of the current DM for a while; the
    // forced check needs the restored ones.
    if (fly().str_err != 0) {
        DC_DATA *dc = dc_get_cur_dcdata();
        keycode_store_err_msg(static_cast<int>(fly().str_err), &Fly_Str_Dc);
        disp_set_dlg_msg_fst(0);
        disp_set_dlg_ctrl(0);
        decision_check_force(dm_get_cur_dmdata(), dc, 7);
    }
}

void fly_edit_res_err(int code)
{
    ax_console_res_err(code);
    backup_now();
}

int fly_edit_edl_backup_trigger()
{
    if (!FlyEdtBkupTrigger)
        return 0;
    // The backup has to run with the edit from before the live run in the current DM, so that edit
    // is copied in and the present contents are put back afterwards. With nothing stored the
    // request is simply dropped.
    if (fly().cnt != 0) {
        DM_DATA *cur = dm_get_cur_dmdata();
        dm_copy_dmdata(&Fly_Bkup_Dm, cur);
        dm_copy_dmdata(cur, &LiveEditInfo.dm);
        lo_intBackupTrigger();
        dm_copy_dmdata(cur, &Fly_Bkup_Dm);
    }
    FlyEdtBkupTrigger = 0;
    return 1;
}

// ---- marks of a fly preview -------------------------------------------------------------

void fly_edit_mark_tc(int in_out, const uint32_t *map)
{
    // An OUT mark can change the duration, so it asks mark_frame to adjust the master; an IN mark
    // does not.
    const bool out = in_out == 1;
    mark_frame(out, map, [out](DM_DATA *p, uint32_t id) {
        TCPOS pos{};
        if (keycode_make_mark_data(id, &pos) == -1)
            return false;
        if (out) {
            dm_set_outpoint(p, id, &pos);
            dm_set_outpoint_stat(p, id, DM_TCSTAT_MARK);
            dm_set_outpoint_fld(p, id, kFieldMarked);
            pre_dck_out(p, id);
        } else {
            dm_set_inpoint(p, id, &pos);
            dm_set_inpoint_stat(p, id, DM_TCSTAT_MARK);
            dm_set_inpoint_fld(p, id, kFieldMarked);
            pre_dck_in(p, id);
        }
        return true;
    });
}

void fly_edit_mark_spd(const uint32_t *map)
{
    mark_frame(true, map, [](DM_DATA *p, uint32_t id) {
        int32_t speed = 0;
        if (getMarkData_speed(id, &speed) != 0)
            return false;
        // The fields not named below stay zero.
        DMCDATA d{};
        d.validflag = 1;
        d.dmc_type = 0;
        d.dmcspeed = speed;
        dm_set_dmc_data(p, id, &d);
        pre_dck_dmc(p, id);
        return true;
    });
}

void fly_edit_mark_splt(int type, int32_t, uint32_t)
{
    if (!pvw() || (type != 3 && type != 4))
        return;
    // Types 3 and 4 go to split entries 0 and 1. The values are copied from the current DM, so it
    // must hold the split before this call.
    const int n = type == 3 ? 0 : 1;
    fly_dm()->splitdata[n] = dm_get_cur_dmdata()->splitdata[n];
}
