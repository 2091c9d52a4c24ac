// Master/sub timecode sync: tied sources follow the IN of a reference source
// so that each keeps its sync time in step with it. Holds the master/sub
// step of the AUX dialog, the tie itself, and the bookkeeping around every
// key (the DM before the key, the automatic tie after it, LAST X stores).
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_env.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_timing_int.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/edit_console/keycode_live_edit.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_rclseg.h"
#include "zekmain/edit_console/keycode_const_reg.h"
#include "zekmain/edit_console/keycode_sync_time.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/edit_console/keycode_track_menu.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_vproc.h"
#include "zekmain/edit_console/keycode_swvp.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/keycode_gpi.h"
#include "zekmain/sys_data/sys_data.h"

namespace {

// Keeps tied sources in step by giving each an IN of its own sync time plus the offset the
// reference source has from its sync time. sync_ms_tc is the automatic path: it compares the
// current DM with the copies in ms_ctrl_data, picks a reference and calls sync_tc_ms, which works
// on a copy and writes back when the timing changed. ms_ctrl_pre_dm_up and ms_ctrl_pre_ms_up must
// therefore fill those copies before a key changes the DM. The dialog steps edit the roles; the
// tie follows when the dialog is left.
MS_CTRL_DATA ms_ctrl_data;
// One bit per source id, in the layout of dm_idset_on and dm_idset_chk. ms_make_sync_cursor fills
// it and Enter in the sync step hands it to the sync time store.
uint32_t Sync_Time_Trgt_Src[3];

// The work copy of a tie, and the DM put aside by the master/sub LAST X store.
DM_DATA Ms_Work_Dm;
DM_DATA Ms_Aside_Dm;

// Marks an offset whose reference has no IN. Zero cannot serve for that, because an IN equal to
// the sync time gives a real offset of 0.
constexpr int32_t kNoOffset = static_cast<int32_t>(0x80000000u);
constexpr LOGID kTieLast = LOGID_UNMNT21; // ids 0-41 can be tied

// Key types above DM_KEY_WIPE_IN do not count, so for them sync_tc_ms adds no shift to the TO
// source.
bool has_transition(const DM_DATA *dm)
{
    const uint8_t eff = dm_get_efftype(dm);
    if (eff >= DM_EFF_MIX && eff <= DM_EFF_NAM)
        return true;
    return eff == DM_EFF_KEY && dm_get_keytype(dm) <= DM_KEY_WIPE_IN;
}

uint8_t system_type() { return static_cast<uint8_t>(dm_env()->frame_rate()); }

// Covers points, durations and DMC data but not the master/sub roles, so two DMs that differ in
// roles alone count as equal. sync_tc_ms uses this to see whether the tie moved anything.
bool same_timing(const DM_DATA *a, const DM_DATA *b)
{
    for (uint32_t id = 0; id < LOGID_MAX; ++id) {
        const TCDATA &x = a->tcdata[id];
        const TCDATA &y = b->tcdata[id];
        const POSINFO *px[2] = {&x.inpoint, &x.outpoint};
        const POSINFO *py[2] = {&y.inpoint, &y.outpoint};
        for (int k = 0; k < 2; ++k)
            if (px[k]->stat != py[k]->stat || px[k]->field != py[k]->field || px[k]->pos.tcfield != py[k]->pos.tcfield ||
                px[k]->pos.tctype != py[k]->pos.tctype)
                return false;
        if (x.duration.stat != y.duration.stat || x.duration.dur.tcfield != y.duration.dur.tcfield ||
            x.duration.dur.tctype != y.duration.dur.tctype)
            return false;
        if (x.dmcdata.validflag != y.dmcdata.validflag || x.dmcdata.dmc_type != y.dmcdata.dmc_type ||
            x.dmcdata.dmcspeed != y.dmcdata.dmcspeed)
            return false;
    }
    return true;
}

void store_lastx(bool ms_snapshot)
{
    if (ms_snapshot)
        ms_last_x_buf_store();
    else
        last_x_buf_store();
}

} // namespace

MS_CTRL_DATA *ms_ctrl_get_data() { return &ms_ctrl_data; }
uint32_t *ms_ctrl_get_sync_trgt_src() { return Sync_Time_Trgt_Src; }
const uint32_t *keycode_dmmod_get_sync_trgt() { return Sync_Time_Trgt_Src; }

void ms_ctrl_pre_dm_up(DM_DATA *edit)
{
    if (edit != nullptr)
        dm_copy_dmdata(&ms_ctrl_data.pre_dm, edit);
}

void ms_ctrl_lst_x_dm_up(DM_DATA *dm)
{
    if (dm != nullptr)
        dm_copy_dmdata(&ms_ctrl_data.lst_x_str_dm, dm);
}

void ms_ctrl_pre_ms_up(DM_DATA *dm)
{
    if (dm != nullptr)
        ms_ctrl_data.pre_ms = dm->ms;
}

// Stores the DM of an earlier moment instead of the current one. last_x_buf_store takes no
// argument, so the snapshot stands in as the current DM during the call and the real one is put
// back after it. The snapshot then moves up to the current DM, ready for the next store.
void ms_last_x_buf_store()
{
    DM_DATA *cur = dm_get_cur_dmdata();
    dm_copy_dmdata(&Ms_Aside_Dm, cur);
    dm_copy_dmdata(cur, &ms_ctrl_data.lst_x_str_dm);
    last_x_buf_store();
    dm_copy_dmdata(cur, &Ms_Aside_Dm);
    dm_copy_dmdata(&ms_ctrl_data.lst_x_str_dm, cur);
}

// ---------------------------------------------------------------- the tie
void sync_get_sync_time(LOGID id, TCPOS *out)
{
    // The result stays at 0 in the system type for an id beyond LOGID_P12, for a failed lookup and
    // for a stored value of -1, so callers need no error path here.
    TcSetPosData(out, 0, system_type());
    if (id > LOGID_P12)
        return;
    TCPOS st{};
    if (zek_auxsetup_get_sync_time(zek_auxsetup_get_cur_auxsetup_data(), &st, static_cast<int32_t>(id)) != 1)
        return;
    if (st.tcfield == -1)
        return;
    *out = st;
}

// Offset = IN minus sync time, with the sync time first converted to the type of the IN. An IN at
// 1100 with a sync time of 1000 gives 100. A missing IN is no error: it returns 0 and leaves
// kNoOffset, while -1 means the arithmetic or the conversion failed.
int sync_calc_trim(const DM_DATA *dm, LOGID ref, TCDUR *offset)
{
    TcSetDurData(offset, kNoOffset, system_type());
    if (ref >= LOGID_MAX || dm_get_inpoint_stat(dm, ref) == DM_TCSTAT_INVALID)
        return 0;
    const TCPOS in = dm->tcdata[ref].inpoint.pos;
    TCPOS st{};
    sync_get_sync_time(ref, &st);
    if (TcCnvPosType(&st, in.tctype) != 0)
        return -1;
    TCDUR d{};
    if (TcSubPosPos(&d, &in, &st) < 0)
        return -1;
    *offset = d;
    return 0;
}

void sync_dm_clr_tc(DM_DATA *w, const uint32_t *targets)
{
    for (uint32_t id = 0; id <= kTieLast; ++id) {
        if (!dm_idset_chk(targets, id))
            continue;
        TCPOS none{};
        // The emptied IN keeps its timecode type; the value -1 and the INVALID state mark it as
        // unset.
        TcSetPosData(&none, -1, dm_get_inpoint(w, id)->tctype);
        dm_set_inpoint(w, id, &none);
        dm_set_inpoint_stat(w, id, DM_TCSTAT_INVALID);
    }
}

// A target that fails is skipped and the rest are still set, so -1 can come back with part of the
// targets changed.
int sync_dm_set_tc(DM_DATA *w, const uint32_t *targets, const TCDUR *offset, LOGID to, const TCDUR *trans)
{
    int result = 0;
    for (uint32_t id = 0; id <= kTieLast; ++id) {
        if (!dm_idset_chk(targets, id))
            continue;
        TCPOS st{}, pos{};
        sync_get_sync_time(id, &st);
        if (TcAddPosDur(&pos, &st, offset) != 0) {
            result = -1;
            continue;
        }
        // The TO source comes in later than the others by the transition length. With sync time
        // 1000, offset 100 and a transition of 30 it gets 1130, where another target gets 1100.
        if (id == to && trans != nullptr) {
            TCPOS p2{};
            if (TcAddPosDur(&p2, &pos, trans) != 0) {
                result = -1;
                continue;
            }
            pos = p2;
        }
        // Read before the IN is written, because the type, the field and the new state below
        // depend on what the target had before.
        const uint8_t stat = dm_get_inpoint_stat(w, id);
        uint8_t type;
        // P sources use the type set for them in the system data; another source keeps the type of
        // its IN, or takes the system type if it had none.
        if (id <= LOGID_P12)
            type = sys_data_get_tc_type(static_cast<int32_t>(id));
        else if (stat != DM_TCSTAT_INVALID)
            type = dm_get_inpoint(w, id)->tctype;
        else
            type = system_type();
        if (TcCnvPosType(&pos, type) != 0) {
            result = -1;
            continue;
        }
        dm_set_inpoint(w, id, &pos);
        if (stat == DM_TCSTAT_INVALID)
            dm_set_inpoint_fld(w, id, zek_init_get_field_editing(zek_init_get_cur_init_data()));
        // States other than these three are left as they are, so the tie changes the value without
        // losing them.
        if (stat == DM_TCSTAT_INVALID || stat == DM_TCSTAT_IMAGINARY || stat == DM_TCSTAT_TIMETRACK)
            dm_set_inpoint_stat(w, id, DM_TCSTAT_SET);
        pre_dck_in(w, id);
    }
    return result;
}

// Ties the enabled sources to the IN of source id. Returns -1 when there is nothing to tie or
// nothing moved, but also when some targets failed after the others were written, so -1 does not
// prove that dm is unchanged.
int sync_tc_ms(DM_DATA *dm, uint32_t id, uint32_t flags)
{
    // Set ahead of the checks, so sync_ms_tc skips its next run even when this call gives up
    // early.
    if (flags & 1u)
        ms_ctrl_data.exec_f = 1;
    if (dm == nullptr || id == LOGID_PGM_MAX)
        return -1;
    const LOGID ref = id;
    uint32_t targets[3] = {0, 0, 0};
    bool any = false;
    for (uint32_t t = 0; t <= kTieLast; ++t)
        if (t != ref && dm_chk_ms_en(dm, t)) {
            dm_idset_on(targets, t);
            any = true;
        }
    if (!any)
        return -1;
    // The work copy lets each failure up to the compare return with dm untouched.
    DM_DATA *w = &Ms_Work_Dm;
    dm_copy_dmdata(w, dm);
    TCDUR offset{};
    if (sync_calc_trim(w, ref, &offset) != 0)
        return -1;
    const bool have_offset = offset.tcfield != kNoOffset;
    LOGID to = LOGID_PGM_MAX;
    TCDUR trans{};
    TcSetDurData(&trans, 0, offset.tctype);
    if (has_transition(w)) {
        const LOGID from = dm_get_fromsrc(w);
        to = dm_get_tosrc(w);
        if (from == to)
            return -1;
        // The length is the key delay for a key and the duration of the FROM source otherwise; it
        // stays 0 when that duration is unset.
        int32_t len = 0;
        if (dm_get_efftype(w) == DM_EFF_KEY)
            len = dm_get_keydly(w)->tcfield;
        else if (dm_get_dur_stat(w, from) != DM_TCSTAT_INVALID)
            len = dm_get_duration(w, from)->tcfield;
        TcSetDurData(&trans, len, offset.tctype);
        // An IN of the TO source already contains the transition, so it is taken off for the
        // others. With IN 1130, sync time 1000 and a transition of 30, the offset becomes 100 and
        // a target with sync time 500 gets 600.
        if (ref == to && have_offset) {
            TCDUR o2{};
            if (TcSubDurDur(&o2, &offset, &trans) < 0)
                return -1;
            offset = o2;
        }
    }
    int result = 0;
    // Without a reference IN the targets lose theirs too, rather than keeping values that follow
    // nothing.
    if (!have_offset)
        sync_dm_clr_tc(w, targets);
    else if (sync_dm_set_tc(w, targets, &offset, to, &trans) != 0)
        result = -1;
    if (ref < LOGID_MAX && dm_chk_ms_en(w, ref) && dm_get_inpoint_stat(w, ref) == DM_TCSTAT_TIMETRACK)
        dm_set_inpoint_stat(w, ref, DM_TCSTAT_SET);
    // Nothing moved, so no LAST X store is spent and the display is left alone.
    if (same_timing(w, dm))
        return -1;
    const int step = keycode_get_dlg_step();
    // Must come before dm is overwritten, so that LAST X keeps the timing from before the tie.
    store_lastx(ms_ctrl_data.pop_clr_f || step == DLG_STEP_AUXSETUP_MS || step == DLG_STEP_AUXSETUP_MS_SYNC);
    if (dm_get_efftype(dm) == DM_EFF_KEY && dm_get_keytype(dm) <= DM_KEY_WIPE_IN) {
        // Taken by value, because the clear that follows works on the same DM.
        const TCDUR kd = *dm_get_keydly(dm);
        dm_clr_markkeydly(dm);
        dm_set_keydly(dm, &kd);
    }
    // Timing and roles are taken back from the work copy; other changes made to it are dropped.
    std::memcpy(dm->tcdata, w->tcdata, sizeof dm->tcdata);
    dm->ms = w->ms;
    decision_check_force(dm, dc_get_cur_dcdata(), 7);
    disp_dm_tc_data(dm);
    return result;
}

// Uses the lowest enabled id as reference. Flag 1 makes the next sync_ms_tc skip its run, so the
// tie is not done twice.
int sync_tc_ms_normal(DM_DATA *dm, int locked)
{
    if (dm == nullptr)
        return 0;
    LOGID ref = LOGID_PGM_MAX;
    for (uint32_t id = 0; id <= kTieLast && ref == LOGID_PGM_MAX; ++id)
        if (dm_chk_ms_en(dm, id))
            ref = id;
    if (ref == LOGID_PGM_MAX)
        return 0;
    // A caller that already holds the lock passes locked; the release below happens in both cases.
    if (!locked)
        last_x_buf_lock();
    const int r = sync_tc_ms(dm, ref, 1);
    last_x_buf_unlock();
    return r;
}

// Replaces ref when the A-roll duration has changed under a transition other than cut, MAN or key.
// Sources in ids are preferred, then any enabled one. The B-roll is passed over, as its IN moves
// with the duration. If none is left, the result is LOGID_PGM_MAX, which sync_tc_ms refuses.
LOGID ms_adjst_bs_id(LOGID ref, const DC_DATA *before, const DC_DATA *now, const uint32_t *ids)
{
    if (before == nullptr || now == nullptr)
        return ref;
    const uint8_t eff = dc_get_eff_type(now);
    if (eff == DM_EFF_CUT || eff == DM_EFF_MAN || eff == DM_EFF_KEY)
        return ref;
    if (now->bkg.aroll.id == LOGID_PGM_MAX)
        return ref;
    if (before->bkg.aroll.time.dur == now->bkg.aroll.time.dur)
        return ref;
    const DM_DATA *dm = dm_get_cur_dmdata();
    const uint32_t broll = now->bkg.broll.id;
    if (ids != nullptr)
        for (uint32_t id = 0; id <= 40; ++id)
            if (id != broll && dm_chk_ms_en(dm, id) && dm_idset_chk(ids, id))
                return id;
    for (uint32_t id = 0; id <= 40; ++id)
        if (id != broll && dm_chk_ms_en(dm, id))
            return id;
    return LOGID_PGM_MAX;
}

// ---------------------------------------------------------------- after every key
int tc_sync_chk_dlg(int dlg_mode, int dlg_step)
{
    if (dlg_mode != DLG_MODE_AUXSETUP)
        return 0;
    if (dlg_step != DLG_STEP_AUXSETUP_MS && dlg_step != DLG_STEP_AUXSETUP_MS_SYNC)
        return 0;
    const int now = keycode_get_dlg_step();
    return now != DLG_STEP_AUXSETUP_MS && now != DLG_STEP_AUXSETUP_MS_SYNC ? 1 : 0;
}

// Tells whether an edit changed something that shifts the TO source against the others. Unlike
// has_transition, this also accepts DM_EFF_DEFAULT as a transition.
int tc_sync_chk_dm_data(const DM_DATA *dm, const DM_DATA *pre)
{
    auto trans_of = [](const DM_DATA *d) {
        const uint8_t eff = dm_get_efftype(d);
        if (eff == DM_EFF_DEFAULT || (eff >= DM_EFF_MIX && eff <= DM_EFF_NAM))
            return true;
        return eff == DM_EFF_KEY && dm_get_keytype(d) <= DM_KEY_WIPE_IN;
    };
    const bool ta = trans_of(dm), tb = trans_of(pre);
    if (!ta && !tb)
        return 0;
    if (dm_get_fromsrc(dm) == LOGID_PGM_MAX || dm_get_fromsrc(pre) == LOGID_PGM_MAX)
        return 0;
    const bool ka = dm_get_efftype(dm) == DM_EFF_KEY, kb = dm_get_efftype(pre) == DM_EFF_KEY;
    if (dm_get_tosrc(dm) != dm_get_tosrc(pre) || ta != tb || ka != kb)
        return 1;
    // Between two keys the delay decides alone; the FROM duration plays no part in their offset.
    if (ka && kb)
        return dm->efftype.keydly.tcfield != pre->efftype.keydly.tcfield ? 1 : 0;
    const LOGID from = dm_get_fromsrc(dm);
    if (from != dm_get_fromsrc(pre))
        return 1;
    // Guards the tcdata index below.
    if (from >= LOGID_MAX)
        return 0;
    const DURINFO &a = dm->tcdata[from].duration;
    const DURINFO &b = pre->tcdata[from].duration;
    return a.stat != b.stat || a.dur.tcfield != b.dur.tcfield || a.dur.tctype != b.dur.tctype ? 1 : 0;
}

int sync_ms_tc(int dlg_mode, int dlg_step)
{
    // A tie has already run for this key; the flag is used up so that the next key is checked
    // again.
    if (ms_ctrl_data.exec_f) {
        ms_ctrl_data.exec_f = 0;
        return 0;
    }
    DM_DATA *dm = dm_get_cur_dmdata();
    const DM_DATA *pre = &ms_ctrl_data.pre_dm;
    // Another edit number or a changed recall tag means a different event was loaded, so the
    // differences are not edits to follow.
    if (((dm_get_edittag(dm) ^ dm_get_edittag(pre)) & DM_EDITTAG_RECALL) != 0 ||
        dm_get_editnum(dm) != dm_get_editnum(pre))
        return 0;
    LOGID ref = LOGID_PGM_MAX;
    if (tc_sync_chk_dlg(dlg_mode, dlg_step)) {
        // Sources that were enabled before the dialog come first, so newly tied ones follow them.
        // If id 2 was tied before and id 0 is new, id 2 becomes the reference although 0 is lower.
        for (uint32_t id = 0; id <= 11 && ref == LOGID_PGM_MAX; ++id) {
            const uint8_t before = ms_ctrl_data.pre_ms.data[id];
            if (dm_get_inpoint_stat(dm, id) != DM_TCSTAT_INVALID && dm_chk_ms_en(dm, id) && (before == 1 || before == 2))
                ref = id;
        }
        for (uint32_t id = 0; id <= 11 && ref == LOGID_PGM_MAX; ++id)
            if (dm_get_inpoint_stat(dm, id) != DM_TCSTAT_INVALID && dm_chk_ms_en(dm, id))
                ref = id;
        // The dialog step is already left, so the step test in sync_tc_ms no longer matches; this
        // flag makes it pick the master/sub store.
        ms_ctrl_data.pop_clr_f = 1;
    } else {
        if (!tc_sync_chk_dm_data(dm, pre))
            return -1;
        // The TO source is passed over because its IN is the one that has to move with the
        // transition.
        const LOGID to = dm_get_tosrc(dm);
        for (uint32_t id = 0; id <= 33 && ref == LOGID_PGM_MAX; ++id)
            if (dm_get_inpoint_stat(dm, id) != DM_TCSTAT_INVALID && dm_chk_ms_en(dm, id) && id != to)
                ref = id;
    }
    const int r = sync_tc_ms(dm, ref, 0);
    // Catches role changes that the tie did not store, for example when it moved no timing. After
    // a snapshot store the roles already match, so there is no second store.
    if (std::memcmp(&dm->ms, &ms_ctrl_data.lst_x_str_dm.ms, sizeof dm->ms) != 0)
        store_lastx(ms_ctrl_data.pop_clr_f != 0);
    last_x_buf_unlock();
    ms_ctrl_data.pop_clr_f = 0;
    return r;
}

// ---------------------------------------------------------------- AUX > MASTER/SUB
void ms_make_sync_cursor(const DM_DATA *dm)
{
    // Preselects the P sources that have an IN. Old bits must be cleared first, as the loop below
    // just adds.
    Sync_Time_Trgt_Src[0] = Sync_Time_Trgt_Src[1] = Sync_Time_Trgt_Src[2] = 0;
    for (uint32_t id = 0; id <= LOGID_P12; ++id)
        if (dm_get_inpoint_stat(dm, id) != DM_TCSTAT_INVALID)
            dm_idset_on(Sync_Time_Trgt_Src, id);
}

void make_sync_cursor_data(DM_DATA *edit)
{
    if (edit == nullptr)
        return;
    const int mode = keycode_get_dlg_mode();
    const int step = keycode_get_dlg_step();
    if (mode == DLG_MODE_AUXSETUP && step == DLG_STEP_AUXSETUP_MS_SYNC)
        ms_make_sync_cursor(edit);
    else if (mode == DLG_MODE_SYNC_TIME && step == DLG_STEP_SYNC_TIME_STORE)
        make_sync_time_src_sel_store_src();
}

void keycode_set_master_sub_data(DM_DATA *dm, LOGID id, uint8_t value)
{
    if (id > LOGID_P12 || dm_get_ms_data(dm, id) == value)
        return;
    dm_set_ms_data(dm, id, value);
    // A tied source needs an IN that is set, so a time-track IN is turned into one here, as
    // sync_tc_ms does for the reference.
    if (dm_chk_ms_en(dm, id) && dm_get_inpoint_stat(dm, id) == DM_TCSTAT_TIMETRACK)
        dm_set_inpoint_stat(dm, id, DM_TCSTAT_SET);
    disp_dm_tc_data_line(dm, id);
}

void keycode_set_enbl_dsbl_data(DM_DATA *dm, LOGID id)
{
    // The low seven bits hold the role; with none there is nothing to enable or disable.
    if (id > LOGID_P12 || (dm_get_ms_data(dm, id) & 0x7F) == 0)
        return;
    dm_tgl_ms_en_dis(dm, id);
    disp_dm_tc_data_line(dm, id);
}

namespace {

// F1-F4 and F7, shared by steps 29 and 30; 1 when the key was one of them.
int ms_step_keys(uint16_t key)
{
    DM_DATA *dm = dm_get_cur_dmdata();
    const LOGID id = static_cast<LOGID>(mon_sel_cnv_mondata(mon_sel_get_multi_mondata()));
    switch (key) {
    case DMK_F1:
        keycode_set_master_sub_data(dm, id, 1);
        return 1;
    case DMK_F2:
        keycode_set_master_sub_data(dm, id, 2);
        return 1;
    case DMK_F3:
        keycode_set_master_sub_data(dm, id, 0);
        return 1;
    case DMK_F4:
        keycode_set_enbl_dsbl_data(dm, id);
        return 1;
    case DMK_F7:
        dm_all_tgl_ms_en_dis(dm);
        disp_dm_tc_data(dm);
        return 1;
    default:
        return 0;
    }
}

} // namespace

void keycode_dlgstep_AuxSetup_MS(uint16_t key)
{
    if (ms_step_keys(key))
        return;
    // The sources are chosen on entry, so the store has a target set even if the operator just
    // presses Enter.
    if (key == DMK_F6) {
        keycode_set_dlg_step(DLG_STEP_AUXSETUP_MS_SYNC);
        ms_make_sync_cursor(dm_get_cur_dmdata());
    }
}

void keycode_dlgstep_AuxSetup_MS_Sync(uint16_t key)
{
    if (key == DMK_ENTER || key == DMK_ENTER2) {
        keycode_sync_time_store_exe(Sync_Time_Trgt_Src);
        keycode_set_dlg_step(DLG_STEP_AUXSETUP_MS);
        return;
    }
    // A role key ends the sync time entry without storing; any other key is ignored and the step
    // stays.
    if (ms_step_keys(key))
        keycode_set_dlg_step(DLG_STEP_AUXSETUP_MS);
}
