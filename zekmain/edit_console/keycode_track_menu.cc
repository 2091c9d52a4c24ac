// The TRACK MENU (dialog modes 83-86): ACTION, SCROLL, AUTO, RECORDER and
// PLAYER derive in points of the DM from a reference source, with the
// arithmetic of the time track.
#include "zekmain/edit_console/keycode_track_menu.h"

#include <cstring>
#include <initializer_list>

#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_timing_int.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/resume/zek_resume.h"

namespace {

// The error numbers are positive because 0 stands for success in the functions that return them,
// and show_err displays positive values only.
constexpr int ERR_EDIT_NOT_FOUND = 40;
constexpr int ERR_CANNOT_READ_TC = 50;
constexpr int ERR_DEFINE_REF = 55;
constexpr uint16_t NO_EDIT = 0xFFFF;
constexpr LOGID LAST_MOUNTED = LOGID_AUX8;  // sources 0-20 take a reel
constexpr LOGID LAST_ACTION_ID = 69;
constexpr uint8_t KEY_DELAY_TYPES = DM_KEY_WIPE_IN; // key types 0-4 have a key delay

// This state lives on between key presses: the DM being edited, the found edit, the reference, the
// last proposed source and the offset between the two edits. Each function starts with
// init_mng_data; the later step handlers rely on what the search left here.
TIME_TRACK_MNG TT_Mng;
// The look-ahead of AUTO works on a copy that is thrown away.
TIME_TRACK_MNG Tt_Look;
// The DM as SCROLL rebuilds it before it replaces the DM.
DM_DATA Tt_Work_Dm;
// The reference's id in the edit PLAYER found.
LOGID Ply_Ref_In_Srch = LOGID_PGM_MAX;

DC_DATA *cur_dc() { return dc_get_cur_dcdata(); }
bool unmounted(LOGID id) { return id >= LOGID_UNMNT1 && id <= LOGID_UNMNT21; }
// A source tied by the master/sub sync gets a plain SET point. Others are marked TIMETRACK, which
// the next track recognises and turns into SET through timetrack_to_set.
uint8_t tied_stat(const DM_DATA *dm, LOGID id) { return dm_chk_ms_en(dm, id) ? DM_TCSTAT_SET : DM_TCSTAT_TIMETRACK; }
bool key_with_delay(const DM_DATA *dm)
{
    return dm_get_efftype(dm) == DM_EFF_KEY && dm_get_keytype(dm) <= KEY_DELAY_TYPES;
}

// A reel of 7 bytes as text.
void reel_text(char *out, const uint8_t *reel)
{
    // The reel field has no terminator of its own, so the caller's buffer must hold 8 bytes.
    std::memcpy(out, reel, 7);
    out[7] = '\0';
}

void init_mng_data()
{
    TIME_TRACK_MNG &m = TT_Mng;
    m.p_cur_dm = dm_get_cur_dmdata();
    // The searches start from srch_dm, so the first one begins at the current edit. Each hit
    // replaces this copy, and a repeated search goes on from there.
    dm_copy_dmdata(&m.srch_dm, m.p_cur_dm);
    m.base_id = LOGID_PGM_MAX;
    m.set_id = LOGID_PGM_MAX;
    std::memset(m.set_reel, 0, sizeof m.set_reel);
    TcSetPosData(&m.set_pos, -1, 0);
    TcSetDurData(&m.offset_dur, 0, 0);
    m.set_fld = 0;
    m.set_cnt = 0;
    Ply_Ref_In_Srch = LOGID_PGM_MAX;
}

void open_mode(int mode, int step)
{
    keycode_set_dlg_mode(mode);
    keycode_set_dlg_step(step);
    disp_set_func(DISP_FUNC_KEY_TRACK_MENU);
}
void open_menu() { open_mode(DLG_MODE_TRACK_MENU, 0); }
void show_err(int err)
{
    if (err > 0)
        disp_set_dlg_err(err, 1);
}

// An in point of the DM set to `pos` with a status.
void set_in(DM_DATA *dm, LOGID id, const TCPOS *pos, uint8_t stat)
{
    // The field count is reset only where no IN existed; a point that is being moved keeps its
    // own.
    if (dm_get_inpoint_stat(dm, id) == DM_TCSTAT_INVALID)
        dm_set_inpoint_fld(dm, id, 0);
    dm_set_inpoint(dm, id, pos);
    dm_set_inpoint_stat(dm, id, stat);
    pre_dck_in(dm, id);
}

// Passing LOGID_PGM_MAX as the exception converts every tracked point, since no id in the loop
// equals it.
void timetrack_to_set(DM_DATA *dm, LOGID except)
{
    for (LOGID id = 0; id < LOGID_MAX; ++id)
        if (id != except && dm_get_inpoint_stat(dm, id) == DM_TCSTAT_TIMETRACK)
            dm_set_inpoint_stat(dm, id, DM_TCSTAT_SET);
}

// The key delay set again without its mark.
void reset_key_delay(DM_DATA *dm)
{
    if (!key_with_delay(dm))
        return;
    // The delay is copied by value because dm_get_keydly points into the DM, which the next call
    // changes.
    const TCDUR kd = *dm_get_keydly(dm);
    dm_clr_markkeydly(dm);
    dm_set_keydly(dm, &kd);
}

void finish(DM_DATA *dm)
{
    last_x_buf_unlock();
    decision_check_force(dm, cur_dc(), 7);
    disp_dm_tc_data(dm);
}

// The proposed source selected and its line shown in the scroll area.
void select_and_show(LOGID id)
{
    TIME_TRACK_MNG &m = TT_Mng;
    dm_src_sel_proc(id, keycode_get_dlg_mode(), 0);
    char reel[8];
    // Edit number and reel both come from the found edit, as it is that edit's line which is shown
    // and not the current one's.
    reel_text(reel, dm_get_reel(&m.srch_dm, id));
    disp_scroll_source(dm_get_editnum(&m.srch_dm), reel);
}

// ---- ACTION ------------------------------------------------------------------------

struct Transition {
    bool on = false;
    LOGID to = LOGID_PGM_MAX;
    // The length is not yet scaled to a source; action_track_set_tc converts it with the speed of
    // the source it moves.
    int32_t len = 0;
};

// In a mix-type effect the to source starts where the from source ends, so the from duration is
// the distance; it stays 0 when that duration is unknown. A key uses its delay. The to id is
// filled in even without a transition, so callers must test the on flag first.
Transition dm_transition(const DM_DATA *dm)
{
    Transition t;
    const uint8_t eff = dm_get_efftype(dm);
    const LOGID from = dm_get_fromsrc(dm);
    if (eff >= DM_EFF_MIX && eff <= DM_EFF_NAM && from != LOGID_PGM_MAX) {
        t.on = true;
        if (from < LOGID_MAX && dm_get_dur_stat(dm, from) != DM_TCSTAT_INVALID)
            t.len = dm->tcdata[from].duration.dur.tcfield;
    } else if (key_with_delay(dm)) {
        t.on = true;
        t.len = dm->efftype.keydly.tcfield;
    }
    t.to = dm_get_tosrc(dm);
    return t;
}

// One source of ACTION: its device position in the found edit's copy gives
// its in point. False when it could not be set.
bool action_track_set_tc(LOGID id, const Transition &tr)
{
    TIME_TRACK_MNG &m = TT_Mng;
    DM_DATA *dm = m.p_cur_dm;
    TCPOS dev{};
    if (!tt_get_dev_pos(id, &dev))
        return false;
    // The device position poses as the IN of the copied edit, so tt_calc can treat it like the IN
    // of a found edit.
    dm_set_inpoint(&m.srch_dm, id, &dev);
    dm_set_inpoint_stat(&m.srch_dm, id, DM_TCSTAT_SET);
    TCPOS pos{};
    uint8_t fld = 0;
    if (!tt_calc(&m.srch_dm, id, m.base_id, &m.offset_dur, &pos, &fld))
        return false;
    // Only a move between the to source and another one crosses the transition. Source and
    // reference cannot both be the to source, because action_track_exec takes the reference out of
    // the set.
    if (tr.on && (id == tr.to || m.base_id == tr.to)) {
        int32_t s = 0;
        dc_cvt_dmc_dur(&s, tr.len, tt_speed_of(dm, id), 1000);
        TCDUR l{};
        TcSetDurData(&l, s, pos.tctype);
        TCPOS moved{};
        // The direction depends on which side the reference is. With a converted length of 70 and
        // a position of 100, the to source moves to 170; if the reference is the to source, the
        // other one moves to 30.
        const int32_t r = m.base_id == tr.to ? TcSubPosDur(&moved, &pos, &l) : TcAddPosDur(&moved, &pos, &l);
        if (r != 0)
            return false;
        pos = moved;
    }
    // Each failure returns above this line, so a source that cannot be set leaves the current DM
    // as it was.
    last_x_buf_store();
    set_in(dm, id, &pos, DM_TCSTAT_SET);
    return true;
}

// ---- the next source of AUTO and RECORDER ------------------------------------------------

LOGID next_source(TIME_TRACK_MNG *t)
{
    DM_DATA *s = &t->srch_dm;
    // The reference point is the one in the current DM, while effect and sources are those of the
    // found edit. The comparison tells where in the found edit the current IN lies.
    const TCPOS *ref_in = dm_get_inpoint(t->p_cur_dm, t->base_id);
    const uint8_t eff = dm_get_efftype(s);
    const LOGID from = dm_get_fromsrc(s);
    const LOGID to = dm_get_tosrc(s);
    LOGID id = LOGID_PGM_MAX;
    // No proposal has been made yet, so the position decides the start: results 1 and 2 of
    // tt_chk_pos_trans begin with the to source, anything else with the from source.
    if (t->set_id == LOGID_PGM_MAX) {
        const int r = tt_chk_pos_trans(ref_in, s);
        id = r == 1 || r == 2 ? to : from;
    } else if (eff >= DM_EFF_MIX && eff <= DM_EFF_NAM) {
        // Result 2 means both sources are needed, to first and then from. With result 1 the to
        // source stands alone and the search moves on to audio and the source sets.
        if (t->set_id == to && tt_chk_pos_trans(ref_in, s) == 2)
            id = from;
    } else if (eff == DM_EFF_MAN) {
        if (t->set_id == from)
            id = to;
    } else if (eff == DM_EFF_KEY) {
        if (t->set_id == from && tt_chk_pos_keytrans(ref_in, s) == 2)
            id = to;
    }
    // The audio source follows once the effect yields no more video source.
    if (id >= LOGID_MAX) {
        id = dm_get_audiosrc(s);
        if (id < LOGID_MAX)
            dm_set_audiosrc(s, LOGID_PGM_MAX); // proposed once
    }
    if (id >= LOGID_MAX) {
        for (LOGID i = 0; i < LOGID_MAX; ++i)
            if (dm_idset_chk(s->csrc, i) || dm_idset_chk(s->tmpcsrc, i) || dm_idset_chk(s->mscsrc, i)) {
                // The id is struck from all three sets at once, so a source listed in several of
                // them is proposed a single time. This uses up srch_dm, and a second pass over the
                // same edit needs a new search or a copy.
                dm_idset_off(s->csrc, i);
                dm_idset_off(s->tmpcsrc, i);
                dm_idset_off(s->mscsrc, i);
                return i;
            }
    }
    return id < LOGID_MAX ? id : LOGID_PGM_MAX;
}

} // namespace

// The result is a dialog step when a source is proposed, 0 when none is left and -1 when its point
// cannot be calculated. The order of proposals depends on set_id, so it is replaced only after
// next_source has read the previous one.
int rec_track_get_next_step(TIME_TRACK_MNG *t)
{
    const LOGID id = next_source(t);
    if (id == LOGID_PGM_MAX)
        return 0;
    if (!tt_calc(&t->srch_dm, id, dm_get_rec(&t->srch_dm), &t->offset_dur, &t->set_pos, &t->set_fld)) {
        t->set_id = LOGID_PGM_MAX;
        return -1;
    }
    t->set_id = id;
    if (unmounted(id)) {
        std::memcpy(t->set_reel, dm_get_reel(&t->srch_dm, id), sizeof t->set_reel);
        return DLG_STEP_REC_TRACK_SET_REEL;
    }
    return DLG_STEP_REC_TRACK_SET_TC;
}

namespace {

// Sets the proposed in point on `id` (the proposed source, or the source
// its reel was mounted on).
void track_common_set_tc(LOGID id, bool player)
{
    TIME_TRACK_MNG &m = TT_Mng;
    DM_DATA *dm = m.p_cur_dm;
    sync_tc_ms(nullptr, LOGID_PGM_MAX, 1); // no automatic tie for this key
    // The count goes up even if the point turns out to be unchanged below, because rec_track_skip
    // uses it to tell whether the operator accepted anything of this edit.
    ++m.set_cnt;
    const TCPOS *in = dm_get_inpoint(dm, id);
    // A repeat of the same tracked point ends here without a LAST X store or a new check. For
    // PLAYER the reference must be marked as tracked too, or its status would still need the
    // update.
    if (dm_get_inpoint_stat(dm, id) == DM_TCSTAT_TIMETRACK && in->tcfield == m.set_pos.tcfield &&
        in->tctype == m.set_pos.tctype &&
        (!player || dm_get_inpoint_stat(dm, m.base_id) == DM_TCSTAT_TIMETRACK))
        return;
    last_x_buf_store();
    // Points of an earlier track are made ordinary ones first, so only those of this track are
    // marked afterwards.
    timetrack_to_set(dm, id);
    if (!player)
        time_track_trim(dm);
    set_in(dm, id, &m.set_pos, tied_stat(dm, id));
    if (player && m.base_id < LOGID_MAX) {
        dm_set_inpoint_stat(dm, m.base_id, tied_stat(dm, m.base_id));
        // The reference may have another id in the found edit, so its speed is looked up there
        // under Ply_Ref_In_Srch.
        dm_set_time_track_spd(dm, m.base_id, tt_speed_of(&m.srch_dm, Ply_Ref_In_Srch));
    }
    finish(dm);
    dm_set_time_track_pos(dm);
    // The speed is read under set_id and stored under id. They differ when the reel was unmounted
    // in the found edit and has just been given to another source.
    dm_set_time_track_spd(dm, id, tt_speed_of(&m.srch_dm, m.set_id));
}

// A source key during a track: the proposed reel goes onto source `s`.
bool rec_track_set_reel(int32_t s, bool player)
{
    TIME_TRACK_MNG &m = TT_Mng;
    // Only while a found reel waits for a source.
    if (m.p_cur_dm == nullptr || m.set_id == LOGID_PGM_MAX || m.set_reel[0] == 0)
        return false;
    // Only a source that can take a reel is accepted, and never the reference, whose own reel
    // would be replaced.
    if (s < 0 || s > static_cast<int32_t>(LAST_MOUNTED) || static_cast<LOGID>(s) == m.base_id)
        return false;
    const LOGID id = static_cast<LOGID>(s);
    DM_DATA *dm = m.p_cur_dm;
    LOGID slot = LOGID_PGM_MAX;
    // The wanted reel may already sit in one of the current DM's unmounted slots; this loop looks
    // for it there.
    for (LOGID u = LOGID_UNMNT1; u <= LOGID_UNMNT21 && m.set_reel[0] != 0; ++u)
        if (std::memcmp(dm_get_reel(dm, u), m.set_reel, sizeof m.set_reel) == 0) {
            slot = u;
            break;
        }
    if (slot != LOGID_PGM_MAX) {
        // The point goes onto the slot that holds the reel before set_reel_name assigns the reel
        // to the chosen source. In the other branch the reel is put on the source first and the
        // point follows.
        track_common_set_tc(slot, player);
        set_reel_name(id, m.set_reel);
    } else {
        char name[8];
        reel_text(name, m.set_reel);
        dm_set_reel(dm, id, m.set_reel);
        zek_auxsetup_set_reel_name(zek_auxsetup_get_cur_auxsetup_data(), name, s);
        dm_clr_dev_file(dm, id);
        // The resume data are written after the new name is in the auxiliary setup, so that they
        // include it.
        zekResumeWriteAuxsetup();
        track_common_set_tc(id, player);
    }
    disp_dm_reel(id);
    return true;
}

// The search common to AUTO and RECORDER: the recorder is the reference;
// 0 or an error number.
int rec_search(bool by_edit_mode)
{
    TIME_TRACK_MNG &m = TT_Mng;
    DM_DATA *dm = m.p_cur_dm;
    const LOGID rec = dm_get_rec(dm);
    m.base_id = rec;
    int err = 0;
    // A failed check without an error number of its own is reported as a missing reference.
    if (!tt_pre_err_chk(&err, dm, rec))
        return err != 0 ? err : ERR_DEFINE_REF;
    char reel[8];
    reel_text(reel, dm_get_reel(dm, rec));
    const TCPOS *in = dm_get_inpoint(dm, rec);
    // The hit goes into a separate buffer because srch_dm is the starting point of the search. It
    // is copied over only on success, so a failed search keeps the last found edit.
    DM_DATA *found = &Tt_Work_Dm;
    const int r = by_edit_mode ? lo_RecallEdtModRecTimeCode(&m.srch_dm, dm_get_editmode(dm)[0], reel, in, found)
                               : lo_RecallRecTimeCode(&m.srch_dm, reel, in, found);
    if (r != 0)
        return ERR_EDIT_NOT_FOUND;
    dm_copy_dmdata(&m.srch_dm, found);
    m.set_id = LOGID_PGM_MAX;
    m.set_cnt = 0;
    // The found edit can use another id for its recorder. The offset is measured between that
    // recorder's IN and the current one, and later carries each source's point across.
    const LOGID srec = dm_get_rec(&m.srch_dm);
    if (srec >= LOGID_MAX || !tt_get_offset(&m.srch_dm, srec, in, &m.offset_dur))
        return ERR_DEFINE_REF;
    return 0;
}

// ---- AUTO ----------------------------------------------------------------------------

// After a source was set: step 344 when another source follows, else 343.
void auto_track_after_set()
{
    // Asking for the next step strikes sources from the found edit and changes set_id. Doing it on
    // the copy leaves the real state ready for auto_track_next.
    std::memcpy(&Tt_Look, &TT_Mng, sizeof Tt_Look);
    keycode_set_dlg_step(rec_track_get_next_step(&Tt_Look) > 0 ? DLG_STEP_AUTO_TRACK_DONE_REP
                                                               : DLG_STEP_AUTO_TRACK_DONE);
}

// Proposes the next source and sets it at once when it is mounted.
int auto_track_next()
{
    TIME_TRACK_MNG &m = TT_Mng;
    const int st = rec_track_get_next_step(&m);
    // No source and a failed calculation are both errors here, as the function is entered only
    // after a new search or when the look-ahead has promised another source.
    if (st <= 0)
        return ERR_DEFINE_REF;
    if (st == DLG_STEP_REC_TRACK_SET_REEL) {
        // Nothing is set yet; auto_track_step_set_reel carries on when a source key is pressed.
        keycode_set_dlg_step(DLG_STEP_AUTO_TRACK_SET_REEL);
        return 0;
    }
    track_common_set_tc(m.set_id, false);
    select_and_show(m.set_id);
    auto_track_after_set();
    return 0;
}

void start_auto()
{
    init_mng_data();
    open_mode(DLG_MODE_AUTO_TRACK, 0);
    int err = rec_search(true);
    if (err == 0)
        err = auto_track_next();
    if (err != 0) {
        // The menu is opened before the message, so the error is shown on the menu and not on the
        // dialog being left.
        open_menu();
        show_err(err);
    }
}

// ---- RECORDER ------------------------------------------------------------------------

// The proposal that follows in RECORDER; the menu when none is left.
int rec_track_propose()
{
    TIME_TRACK_MNG &m = TT_Mng;
    const int st = rec_track_get_next_step(&m);
    if (st < 0)
        return ERR_DEFINE_REF;
    // Running out of sources is the normal end of RECORDER and shows no error.
    if (st == 0) {
        open_menu();
        return 0;
    }
    keycode_set_dlg_step(st);
    // A reel proposal has no mounted source to select, so that step only waits for a source key.
    if (st == DLG_STEP_REC_TRACK_SET_TC)
        select_and_show(m.set_id);
    return 0;
}

int rec_track_init()
{
    const int err = rec_search(false);
    return err != 0 ? err : rec_track_propose();
}

void rec_fail(int err)
{
    // Success passes through unchanged, which lets callers hand over the result of a search
    // directly.
    if (err == 0)
        return;
    open_menu();
    show_err(err);
}

void start_rec()
{
    init_mng_data();
    open_mode(DLG_MODE_REC_TRACK, 0);
    rec_fail(rec_track_init());
}

void rec_track_skip()
{
    TIME_TRACK_MNG &m = TT_Mng;
    // Asking for the next step without setting the point is what skips the current proposal.
    const int st = rec_track_get_next_step(&m);
    if (st < 0) {
        rec_fail(ERR_DEFINE_REF);
    } else if (st > 0) {
        keycode_set_dlg_step(st);
        if (st == DLG_STEP_REC_TRACK_SET_TC)
            select_and_show(m.set_id);
    } else if (m.set_cnt != 0) {
        open_menu();
    } else {
        // Nothing of this edit was set: the search goes on before it.
        const int err = rec_track_init();
        // Finding no further edit ends the skipping without a message; other errors are shown on
        // the menu.
        rec_fail(err == ERR_EDIT_NOT_FOUND ? 0 : err);
        if (err == ERR_EDIT_NOT_FOUND)
            open_menu();
    }
}

// ---- PLAYER --------------------------------------------------------------------------

int ply_track_search()
{
    TIME_TRACK_MNG &m = TT_Mng;
    DM_DATA *dm = m.p_cur_dm;
    // The monitored source is read only for the first search. When the key is pressed again the
    // same reference is kept, even if another source is monitored by then.
    if (m.base_id == LOGID_PGM_MAX) {
        const int32_t mon = mon_sel_get_mondata();
        m.base_id = mon >= 0 && mon < static_cast<int32_t>(LOGID_MAX) ? static_cast<LOGID>(mon) : LOGID_PGM_MAX;
    }
    const LOGID ref = m.base_id;
    int err = 0;
    if (!tt_pre_err_chk(&err, dm, ref))
        return err != 0 ? err : ERR_DEFINE_REF;
    char reel[8];
    reel_text(reel, dm_get_reel(dm, ref));
    const TCPOS *in = dm_get_inpoint(dm, ref);
    if (lo_RecallPlyTimeCode(&m.srch_dm, reel, in, &Tt_Work_Dm) != 0)
        return ERR_EDIT_NOT_FOUND;
    dm_copy_dmdata(&m.srch_dm, &Tt_Work_Dm);
    m.set_cnt = 0;
    // The reel identifies the reference in the found edit, since the source that plays it there
    // can have a different id.
    const LOGID sref = dm_get_lgid_for_reel(&m.srch_dm, dm_get_reel(dm, ref));
    Ply_Ref_In_Srch = sref;
    const LOGID rec = dm_get_rec(&m.srch_dm);
    // The tests run in this order because tt_calc needs valid ids and the offset that
    // tt_get_offset has just filled in.
    if (sref >= LOGID_MAX || rec >= LOGID_MAX || !tt_get_offset(&m.srch_dm, sref, in, &m.offset_dur) ||
        !tt_calc(&m.srch_dm, rec, sref, &m.offset_dur, &m.set_pos, &m.set_fld)) {
        m.set_id = LOGID_PGM_MAX;
        return ERR_DEFINE_REF;
    }
    // PLAYER has a single proposal, the recorder of the found edit, so its key handlers return to
    // the menu once it is set.
    m.set_id = rec;
    if (unmounted(rec)) {
        std::memcpy(m.set_reel, dm_get_reel(&m.srch_dm, rec), sizeof m.set_reel);
        keycode_set_dlg_step(DLG_STEP_PLY_TRACK_SET_REEL);
    } else {
        keycode_set_dlg_step(DLG_STEP_PLY_TRACK_SET_TC);
        select_and_show(rec);
    }
    return 0;
}

void start_ply()
{
    init_mng_data();
    open_mode(DLG_MODE_PLAY_TRACK, 0);
    rec_fail(ply_track_search());
}

// ---- the menu's function keys ------------------------------------------------------------

void menu_action()
{
    open_menu();
    init_mng_data();
    show_err(action_track_exec());
}

void menu_scroll()
{
    open_menu();
    init_mng_data();
    // A failed SCROLL shows no message, so its result is dropped here.
    scroll_track_exec();
}

// F1-F5 of the menu, also in the running functions' modes.
void menu_function(uint16_t key)
{
    switch (key) {
    case DMK_F1:
        menu_action();
        break;
    case DMK_F1 + 1:
        menu_scroll();
        break;
    case DMK_F1 + 2:
        start_auto();
        break;
    case DMK_F1 + 3:
        start_rec();
        break;
    case DMK_F1 + 4:
        start_ply();
        break;
    default:
        break;
    }
}

bool is_enter(uint16_t key) { return key == DMK_ENTER || key == DMK_ENTER2; }

} // namespace

TIME_TRACK_MNG *track_menu_get_mng_data() { return &TT_Mng; }

int action_track_exec()
{
    TIME_TRACK_MNG &m = TT_Mng;
    DM_DATA *dm = m.p_cur_dm;
    uint32_t ids[3];
    // The selection is copied because the reference is struck from it below, and the operator's
    // own selection must stay as it is.
    std::memcpy(ids, src_sel_get_srcdata(), sizeof ids);
    int err = 0;
    LOGID base = LOGID_PGM_MAX;
    if (!action_pre_err_chk(&err, dm, ids, &base))
        return err;
    dm_idset_off(ids, base);
    m.base_id = base;
    TCPOS pos{};
    if (!tt_get_dev_pos(base, &pos))
        return ERR_CANNOT_READ_TC;
    // The device position is converted to the timecode type of the reference's IN, so that the two
    // can be compared.
    if (TcCnvPosType(&pos, dm_get_inpoint(dm, base)->tctype) != 0 || !tt_get_offset(dm, base, &pos, &m.offset_dur))
        return ERR_DEFINE_REF;
    // The sign is turned because the points are counted back from where the devices stand. At
    // normal speed, a reference that is 30 past its IN gives a source standing at 250 the IN 220.
    m.offset_dur.tcfield = -m.offset_dur.tcfield;
    // As a CUT, the copy gives tt_calc no transition to allow for. The real one is taken from the
    // current DM on the next line and applied in action_track_set_tc.
    dm_set_efftype(&m.srch_dm, DM_EFF_CUT);
    const Transition tr = dm_transition(dm);
    m.set_cnt = 0;
    for (LOGID id = 0; id <= LAST_ACTION_ID; ++id)
        if (dm_idset_chk(ids, id) && !action_track_set_tc(id, tr))
            ++m.set_cnt;
    if (m.set_cnt != 0)
        timetrack_to_set(dm, LOGID_PGM_MAX);
    if (dm_get_inpoint_stat(dm, base) == DM_TCSTAT_TIMETRACK)
        dm_set_inpoint_stat(dm, base, DM_TCSTAT_SET);
    reset_key_delay(dm);
    time_track_trim(dm);
    finish(dm);
    return m.set_cnt == 0 ? 0 : ERR_CANNOT_READ_TC;
}

int scroll_track_exec()
{
    TIME_TRACK_MNG &m = TT_Mng;
    DM_DATA *dm = m.p_cur_dm;
    const LOGID rec = dm_get_rec(dm);
    m.base_id = rec;
    if (!tt_pre_err_chk(nullptr, dm, rec))
        return -1;
    const uint16_t num = get_scroll_edt_num();
    if (num == NO_EDIT || lo_RecallEditNumber(num, &Tt_Work_Dm) != 0)
        return -1;
    dm_copy_dmdata(&m.srch_dm, &Tt_Work_Dm);
    const LOGID srec = dm_get_rec(&m.srch_dm);
    // Both recorders must use the same reel, because an offset between timecodes of two different
    // reels would mean nothing.
    if (srec >= LOGID_MAX || std::memcmp(dm_get_reel(dm, rec), dm_get_reel(&m.srch_dm, srec), 7) != 0)
        return -1;
    if (!tt_get_offset(&m.srch_dm, srec, dm_get_inpoint(dm, rec), &m.offset_dur))
        return -1;
    // The recalled edit's sources.
    uint32_t srcs[3] = {0, 0, 0};
    for (LOGID id : {dm_get_fromsrc(&m.srch_dm), dm_get_tosrc(&m.srch_dm), dm_get_audiosrc(&m.srch_dm)})
        if (id < LOGID_MAX)
            dm_idset_on(srcs, id);
    for (int w = 0; w < 3; ++w)
        srcs[w] |= m.srch_dm.csrc[w] | m.srch_dm.tmpcsrc[w] | m.srch_dm.mscsrc[w];
    // The buffer that received the recalled edit can be reused, as that edit is already in
    // srch_dm. Working on a copy keeps the current DM intact until at least one source is set.
    DM_DATA *work = &Tt_Work_Dm;
    dm_copy_dmdata(work, dm);
    timetrack_to_set(work, LOGID_PGM_MAX);
    const uint32_t *sel = src_sel_get_srcdata();
    m.set_cnt = 0;
    for (LOGID id = 0; id < LOGID_MAX; ++id) {
        // A source takes part only if the recalled edit uses it and the operator has selected it;
        // the recorder is the reference and stays put.
        if (id == rec || !dm_idset_chk(srcs, id) || !dm_idset_chk(sel, id))
            continue;
        TCPOS pos{};
        uint8_t fld = 0;
        if (!tt_calc(&m.srch_dm, id, srec, &m.offset_dur, &pos, &fld))
            continue;
        set_in(work, id, &pos, tied_stat(work, id));
        dm_set_time_track_spd(work, id, tt_speed_of(&m.srch_dm, id));
        ++m.set_cnt;
    }
    if (m.set_cnt == 0)
        return -1;
    // An identical result needs neither a LAST X store nor a new check, yet still counts as
    // success.
    if (std::memcmp(work, dm, sizeof(DM_DATA)) != 0) {
        last_x_buf_store();
        dm_copy_dmdata(dm, work);
        finish(dm);
        dm_set_time_track_pos(dm);
    }
    return 0;
}

void keycode_dmmod_track_menu()
{
    open_menu();
    init_mng_data();
}

// The shortcut leaves the current dialog alone when ACTION succeeds and opens the menu only to
// show an error.
void shrtcut_action_trk()
{
    init_mng_data();
    const int err = action_track_exec();
    if (err != 0) {
        open_menu();
        show_err(err);
    }
}

void shrtcut_scrl_trk()
{
    init_mng_data();
    if (scroll_track_exec() != 0)
        open_menu();
}

void shrtcut_auto_trk()
{
    open_menu();
    menu_function(DMK_F1 + 2);
}

void shrtcut_rec_trk()
{
    open_menu();
    menu_function(DMK_F1 + 3);
}

void shrtcut_ply_trk()
{
    open_menu();
    menu_function(DMK_F1 + 4);
}

void keycode_dlgmod_track_menu(uint16_t key) { menu_function(key); }

void keycode_dlgmod_auto_track(uint16_t key)
{
    if (key == DMK_RET) {
        open_menu();
    } else if (key == DMK_F1 + 2 && keycode_get_dlg_step() == DLG_STEP_AUTO_TRACK_DONE_REP) {
        // The search is not repeated: this goes on with the sources left in the found edit. At
        // other steps the same key starts AUTO afresh through menu_function.
        const int err = auto_track_next();
        if (err != 0) {
            open_menu();
            show_err(err);
        }
    } else {
        menu_function(key);
    }
}

void keycode_dlgmod_rec_track(uint16_t key)
{
    const int step = keycode_get_dlg_step();
    const bool asking = step == DLG_STEP_REC_TRACK_SET_REEL || step == DLG_STEP_REC_TRACK_SET_TC;
    if (key == DMK_RET) {
        open_menu();
    } else if (is_enter(key) && step == DLG_STEP_REC_TRACK_SET_TC) {
        track_common_set_tc(TT_Mng.set_id, false);
        // The next proposal comes straight after the accepted one, until the edit has no source
        // left and the menu opens.
        rec_fail(rec_track_propose());
    } else if (key == DMK_F1 + 3 && asking) {
        // While a proposal is waiting, F4 means skip; otherwise it falls to menu_function and
        // starts a new search.
        rec_track_skip();
    } else {
        menu_function(key);
    }
}

void keycode_dlgmod_play_track(uint16_t key)
{
    const int step = keycode_get_dlg_step();
    const bool asking = step == DLG_STEP_PLY_TRACK_SET_REEL || step == DLG_STEP_PLY_TRACK_SET_TC;
    if (key == DMK_RET) {
        open_menu();
    } else if (is_enter(key) && step == DLG_STEP_PLY_TRACK_SET_TC) {
        track_common_set_tc(TT_Mng.set_id, true);
        open_menu();
    } else if (key == DMK_F1 + 4 && asking) {
        // F5 during a proposal rejects it and looks for the next edit with the same reference. No
        // further edit closes the function quietly.
        const int err = ply_track_search();
        rec_fail(err == ERR_EDIT_NOT_FOUND ? 0 : err);
        if (err == ERR_EDIT_NOT_FOUND)
            open_menu();
    } else {
        menu_function(key);
    }
}

void auto_track_step_set_reel(int32_t id)
{
    // The step is tested first, so a source key pressed at another step never reaches the reel
    // assignment.
    if (keycode_get_dlg_step() != DLG_STEP_AUTO_TRACK_SET_REEL || !rec_track_set_reel(id, false))
        return;
    select_and_show(static_cast<LOGID>(id));
    auto_track_after_set();
}

void rec_track_step_set_reel(int32_t id)
{
    if (keycode_get_dlg_step() != DLG_STEP_REC_TRACK_SET_REEL || !rec_track_set_reel(id, false))
        return;
    // The reel's point is already set by now, so RECORDER moves on to the next source of the found
    // edit.
    rec_fail(rec_track_propose());
}

void ply_track_step_set_reel(int32_t id)
{
    if (keycode_get_dlg_step() != DLG_STEP_PLY_TRACK_SET_REEL || !rec_track_set_reel(id, true))
        return;
    open_menu();
}
