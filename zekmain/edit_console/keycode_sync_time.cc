// Sync times: the SYNC TIME dialog with its recover and store steps, the
// AUX > SYNC TIME step, the target sets the cursor renderer marks and the
// conversion of stored sync times to a device's new timecode type.
#include "zekmain/edit_console/keycode_sync_time.h"

#include "zekmain/PNL/timecode.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_timing_int.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/resume/zek_resume.h"
#include "zekmain/sys_data/sys_data.h"

namespace {

constexpr uint16_t ST_KEY_ENTER = 0x102A;
constexpr uint16_t ST_KEY_ENTER2 = 0x1051;
constexpr uint16_t ST_KEY_F1 = 0x1053;
constexpr uint16_t ST_KEY_F2 = 0x1054;
constexpr uint32_t ST_ID_MAX = 12; // R and P1-P12
// Field value of a sync time that has a place in the AUX setup but has not been entered or was
// cleared.
constexpr int32_t ST_UNDEFINED = -1;
constexpr uint8_t ST_KEY_TYPE_MAX = 4; // key types 0-4 have a key delay in
constexpr uint8_t ST_SCR_ERR = 1;

bool is_enter(uint16_t key) { return key == ST_KEY_ENTER || key == ST_KEY_ENTER2; }
DM_DATA *cur_dm() { return dm_get_cur_dmdata(); }
_ZEK_AUXSETUP_DATA *aux() { return zek_auxsetup_get_cur_auxsetup_data(); }
// The set is shared state: the make_* functions fill it, the cursor renderer marks from it, and
// the recover step takes its work list from it.
uint32_t *targets() { return ms_ctrl_get_sync_trgt_src(); }

void clear_targets()
{
    uint32_t *t = targets();
    t[0] = t[1] = t[2] = 0;
}

// Tells only that the id has a sync time slot; an undefined one counts too. Use defined_sync_time
// where the value itself is needed.
bool has_port(uint32_t id)
{
    TCPOS p{};
    return zek_auxsetup_get_sync_time(aux(), &p, static_cast<int32_t>(id)) != 0;
}

// The stored sync time of `id` when it exists and is defined.
bool defined_sync_time(uint32_t id, TCPOS *out)
{
    return zek_auxsetup_get_sync_time(aux(), out, static_cast<int32_t>(id)) != 0 && out->tcfield != ST_UNDEFINED;
}

void set_undefined(uint32_t id)
{
    TCPOS p{};
    // The undefined mark still carries the current timecode type of the device.
    TcSetPosData(&p, ST_UNDEFINED, sys_data_get_tc_type(static_cast<int32_t>(id)));
    zek_auxsetup_set_sync_time(aux(), &p, static_cast<int32_t>(id));
}

bool key_with_delay(const DM_DATA *dm)
{
    return dm_get_efftype(dm) == DM_EFF_KEY && dm_get_keytype(dm) <= ST_KEY_TYPE_MAX;
}

// Only a key that names a logical id 0-77 changes the targets.
bool is_source_key(uint16_t key)
{
    const int32_t id = keycode_convert_lgid(key);
    return id >= 0 && id < static_cast<int32_t>(LOGID_PGM_MAX);
}

// The AUX step's STORE: the decision check's in point as it stands.
void aux_sync_time_store(uint32_t id)
{
    // Preset to undefined, so that is what gets stored if dc_get_in_point leaves p unwritten.
    TCPOS p{};
    TcSetPosData(&p, ST_UNDEFINED, sys_data_get_tc_type(static_cast<int32_t>(id)));
    dc_get_in_point(&p, dc_get_cur_dcdata(), cur_dm(), id);
    zek_auxsetup_set_sync_time(aux(), &p, static_cast<int32_t>(id));
}

// ENTER of the AUX step: a signed duration moves the stored sync time,
// an unsigned entry is a frame count or a timecode.
void aux_sync_time_enter(uint32_t id)
{
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    const uint8_t type = sys_data_get_tc_type(static_cast<int32_t>(id));
    const uint8_t sign = scrpad_get_sign(pad);
    // Two digits are read as a frame count even without the frame flag; other entries are read as
    // a timecode.
    const bool frames = scrpad_get_ftc(pad) != 0 || scrpad_get_cnt(pad) == 2;
    TCPOS pos{};
    bool ok = false;
    if (sign == SCRPAD_SIGN_PLUS || sign == SCRPAD_SIGN_MINUS) {
        TCPOS was{};
        TCDUR d{};
        const int32_t f = scrpad_get_dur(pad, frames ? 1 : 0, type);
        // A signed entry needs a defined sync time to move. With 1000 fields stored, plus 50 gives
        // 1050; with nothing stored it is an entry error.
        if (f >= 0 && zek_auxsetup_get_sync_time(aux(), &was, static_cast<int32_t>(id)) != 0 &&
            was.tcfield != ST_UNDEFINED) {
            TcSetDurData(&d, f, type);
            ok = (sign == SCRPAD_SIGN_PLUS ? TcAddPosDur(&pos, &was, &d) : TcSubPosDur(&pos, &was, &d)) == 0;
        }
    } else {
        const int32_t f = frames ? scrpad_get_field_frame(pad, type) : scrpad_get_field_tc_pos(pad, type);
        if (f >= 0) {
            TcSetPosData(&pos, f, type);
            ok = true;
        }
    }
    // On an error the stored sync time and the digits in the pad both stay. The pad is cleared
    // only after a successful entry.
    if (!ok) {
        scrpad_set_scr_err_stat(pad, ST_SCR_ERR, DISP_ERROR_MSG_SCR_TC_ENTRY);
        return;
    }
    zek_auxsetup_set_sync_time(aux(), &pos, static_cast<int32_t>(id));
    scrpad_data_clear(pad);
}

} // namespace

int keycode_sync_time_recover_ref_judge(int32_t ref)
{
    if (ref < 0 || ref > static_cast<int32_t>(ST_ID_MAX))
        return 0;
    TCPOS p{};
    return dm_get_inpoint_stat(cur_dm(), static_cast<uint32_t>(ref)) != 0 &&
                   defined_sync_time(static_cast<uint32_t>(ref), &p)
               ? 1
               : 0;
}

void make_sync_time_recover_src()
{
    // Cleared before the reference is judged, so an unusable reference leaves no old marks behind.
    clear_targets();
    const int32_t ref = mon_sel_get_mondata();
    if (!keycode_sync_time_recover_ref_judge(ref))
        return;
    for (uint32_t id = 0; id <= ST_ID_MAX; ++id) {
        TCPOS p{};
        // The reference is not its own target: its in point is the fixed value from which the
        // others are worked out.
        if (id != static_cast<uint32_t>(ref) && defined_sync_time(id, &p))
            dm_idset_on(targets(), id);
    }
}

void make_sync_time_src_sel_store_src()
{
    clear_targets();
    const uint32_t *sel = src_sel_get_srcdata();
    // A source is marked only if it is selected, has an in point and has a sync time slot. The
    // slot may be undefined, as storing is what fills it.
    for (uint32_t id = 0; id <= ST_ID_MAX; ++id)
        if (sel && dm_idset_chk(sel, id) && dm_get_inpoint_stat(cur_dm(), id) != 0 && has_port(id))
            dm_idset_on(targets(), id);
}

void make_sync_time_mon_sel_store_src()
{
    clear_targets();
    const int32_t mon = mon_sel_get_mondata();
    if (mon >= 0 && mon <= static_cast<int32_t>(ST_ID_MAX) && has_port(static_cast<uint32_t>(mon)))
        dm_idset_on(targets(), static_cast<uint32_t>(mon));
}

void keycode_dlgstep_SyncTime_Store(_ZEK_AUXSETUP_DATA *auxsetup, uint32_t id)
{
    DC_DATA *dc = dc_get_cur_dcdata();
    TCPOS p{};
    TcSetPosData(&p, ST_UNDEFINED, sys_data_get_tc_type(static_cast<int32_t>(id)));
    dc_get_in_point(&p, dc, cur_dm(), id);
    // The B roll starts later than the A roll by the transition, or by the key delay for a key.
    // Taking that off relates both to the same moment: an in point at 1000 with a duration of 60
    // is stored as 940.
    if (p.tcfield != ST_UNDEFINED && dc_is_broll_src(dc, id)) {
        TCDUR t{};
        TcSetDurData(&t, dm_get_efftype(cur_dm()) == DM_EFF_KEY ? dc_get_key_dly(dc) : dc_get_aroll_dur(dc), p.tctype);
        TCPOS moved{};
        // If the subtraction fails, the in point is stored without the correction.
        if (TcSubPosDur(&moved, &p, &t) == 0)
            p = moved;
    }
    zek_auxsetup_set_sync_time(auxsetup, &p, static_cast<int32_t>(id));
}

void keycode_sync_time_store_exe(const uint32_t *ids)
{
    for (uint32_t id = 0; id <= ST_ID_MAX; ++id) {
        if (!has_port(id))
            continue;
        // Storing replaces the whole group: every source with a slot that is not in ids becomes
        // undefined, and a null ids clears them all.
        if (ids && dm_idset_chk(ids, id))
            keycode_dlgstep_SyncTime_Store(aux(), id);
        else
            set_undefined(id);
    }
    // Written once after the loop, so the resume data gets the complete set.
    zekResumeWriteAuxsetup();
}

void keycode_sync_time_recover_exe()
{
    DM_DATA *dm = cur_dm();
    DC_DATA *dc = dc_get_cur_dcdata();
    const int32_t ref_i = mon_sel_get_mondata();
    // Judged again here because the in point or the monitor selection may have changed since the
    // targets were marked.
    if (!keycode_sync_time_recover_ref_judge(ref_i))
        return;
    const uint32_t ref = static_cast<uint32_t>(ref_i);
    const TCPOS ref_in = *dm_get_inpoint(dm, ref);
    TCPOS ref_sync{};
    defined_sync_time(ref, &ref_sync);

    // The transition the reference may lie behind.
    TCDUR trans{};
    // LOGID_PGM_MAX stands for "none" here and in first_tied; it is one above the highest valid
    // id.
    uint32_t trans_src = LOGID_PGM_MAX;
    bool has_trans = false;
    const uint8_t eff = dm_get_efftype(dm);
    // Effects in this range take the A-roll duration as transition; keys of types 0-4 take their
    // key delay. For anything else no correction is made.
    if (eff >= DM_EFF_MIX && eff <= DM_EFF_NAM) {
        TcSetDurData(&trans, dc_get_aroll_dur(dc), ref_in.tctype);
        trans_src = dm_get_tosrc(dm);
        has_trans = true;
    } else if (key_with_delay(dm)) {
        trans = *dm_get_keydly(dm);
        trans_src = dm_get_tosrc(dm);
        has_trans = true;
    }
    TCDUR offset{};
    // The offset is how far the reference's in point lies from its sync time. With sync 100 and in
    // point 1100 it is 1000, and a target with sync 250 gets 1250.
    if (TcSubPosPos(&offset, &ref_in, &ref_sync) < 0)
        return;
    // A reference on the B roll already lies behind the transition, so that part is removed to get
    // the offset that holds for the A roll.
    if (has_trans && dc_is_broll_src(dc, ref)) {
        TCDUR o2{};
        if (TcSubDurDur(&o2, &offset, &trans) < 0)
            return;
        offset = o2;
    }

    int set = 0;
    uint32_t first_tied = LOGID_PGM_MAX;
    const uint32_t *t = targets();
    for (uint32_t id = 0; id <= ST_ID_MAX; ++id) {
        if (!dm_idset_chk(t, id))
            continue;
        TCPOS sync{};
        if (!defined_sync_time(id, &sync))
            continue;
        // Set before the in point is written, so the edit knows the source under its present
        // timecode type.
        dc_set_tc_typ(dm, id, sys_data_get_tc_type(static_cast<int32_t>(id)));
        TCPOS pos{};
        if (TcAddPosDur(&pos, &sync, &offset) != 0)
            continue;
        // The to-source comes in after the transition, so it gets the transition added: 1250 with
        // a transition of 60 becomes 1310. Not done when the reference is itself the to-source.
        if (has_trans && trans_src != ref && id == trans_src) {
            TCPOS p2{};
            if (TcAddPosDur(&p2, &pos, &trans) != 0)
                continue;
            pos = p2;
        }
        const TCPOS *in = dm_get_inpoint(dm, id);
        // The old state is stored before the setters run, and only when the in point really
        // changes.
        if (in->tcfield != pos.tcfield || in->tctype != pos.tctype)
            last_x_buf_store();
        if (dm_get_inpoint_stat(dm, id) == 0)
            dm_set_inpoint_fld(dm, id, 0);
        dm_set_inpoint_stat(dm, id, 1);
        dm_set_inpoint(dm, id, &pos);
        pre_dck_in(dm, id);
        if (first_tied == LOGID_PGM_MAX && dm_chk_ms_en(dm, id))
            first_tied = id;
        ++set;
    }
    if (set > 0) {
        // trans still holds the key delay read before any in point was moved, and that value is
        // written back with its mark cleared.
        if (key_with_delay(dm)) {
            dm_clr_markkeydly(dm);
            dm_set_keydly(dm, &trans);
        }
        decision_check(dm, dc, 7);
        time_track_trim(dm);
        disp_dm_tc_data(dm);
    }
    sync_tc_ms(dm, dm_chk_ms_en(dm, ref) ? ref : first_tied, 1);
    last_x_buf_unlock();
}

void keycode_dmmod_sync_time()
{
    keycode_set_dlg_mode(DLG_MODE_SYNC_TIME);
    keycode_set_dlg_step(DLG_STEP_SYNC_TIME_RECOVER);
    disp_set_func(DISP_FUNC_KEY_SYNC_TIME);
    // The marks are made on entry, so the targets are visible and ready for ENTER before any
    // source key is pressed.
    make_sync_time_recover_src();
}

void keycode_dlgmod_sync_time(uint16_t key)
{
    switch (keycode_get_dlg_step()) {
    case DLG_STEP_SYNC_TIME_RECOVER:
        // ENTER works on the marks made earlier, so they are cleared only after the recover has
        // run.
        if (is_enter(key)) {
            keycode_sync_time_recover_exe();
            zekResumeWriteAuxsetup();
            clear_targets();
            keycode_init_dlg();
        } else if (key == ST_KEY_F2) {
            // F2 and F1 switch between the two steps. Each step has its own rule for targets, so
            // the marks must be rebuilt at every switch.
            keycode_set_dlg_step(DLG_STEP_SYNC_TIME_STORE);
            make_sync_time_src_sel_store_src();
        } else if (is_source_key(key)) {
            // A source key only refreshes the marks; the function reads the monitor selection, not
            // the key.
            make_sync_time_recover_src();
        }
        return;
    case DLG_STEP_SYNC_TIME_STORE:
        if (is_enter(key)) {
            keycode_sync_time_store_exe(src_sel_get_srcdata());
            clear_targets();
            keycode_init_dlg();
        } else if (key == ST_KEY_F1) {
            keycode_set_dlg_step(DLG_STEP_SYNC_TIME_RECOVER);
            make_sync_time_recover_src();
        } else if (is_source_key(key)) {
            make_sync_time_src_sel_store_src();
        }
        return;
    default:
        return;
    }
}

void keycode_dlgstep_AuxSetup_SyncTime(uint16_t key)
{
    const int32_t mon = mon_sel_get_mondata();
    // Without a monitored source 0-12 that has a slot, ENTER, F1 and F2 do nothing, and nothing is
    // written to the resume data.
    const bool mon_ok = mon >= 0 && mon <= static_cast<int32_t>(ST_ID_MAX) && has_port(static_cast<uint32_t>(mon));
    if (is_enter(key)) {
        if (mon_ok) {
            aux_sync_time_enter(static_cast<uint32_t>(mon));
            zekResumeWriteAuxsetup();
        }
        return;
    }
    switch (key) {
    case ST_KEY_F1:
        if (mon_ok) {
            set_undefined(static_cast<uint32_t>(mon));
            // Clearing also removes an entry error left by an earlier ENTER, both in the pad and
            // on the dialog.
            scrpad_set_scr_err_stat(scrpad_get_cur_scrdata(), 0, 0);
            disp_set_dlg_err(0, 0);
            zekResumeWriteAuxsetup();
        }
        return;
    case ST_KEY_F2:
        if (mon_ok) {
            aux_sync_time_store(static_cast<uint32_t>(mon));
            zekResumeWriteAuxsetup();
        }
        return;
    default:
        if (is_source_key(key))
            make_sync_time_mon_sel_store_src();
        return;
    }
}

void keycode_auxsetup_cnv_sync_time(int32_t lgid, uint8_t tc_type)
{
    // R1 shares the sync time slot of R, so it is mapped before the range check, which would
    // otherwise reject it.
    if (lgid == static_cast<int32_t>(LOGID_R1))
        lgid = LOGID_R;
    if (lgid < 0 || lgid > static_cast<int32_t>(ST_ID_MAX))
        return; // R2-R4 and ids without a sync time are left alone
    TCPOS p{};
    // An undefined sync time has nothing to convert and is left as it is.
    if (zek_auxsetup_get_sync_time(aux(), &p, lgid) == 0 || p.tcfield == ST_UNDEFINED)
        return;
    // A position that cannot be expressed in the new type becomes undefined rather than staying
    // under the wrong type.
    if (TcCnvPosType(&p, tc_type) != 0)
        TcSetPosData(&p, ST_UNDEFINED, tc_type);
    zek_auxsetup_set_sync_time(aux(), &p, lgid);
    zekResumeWriteAuxsetup();
}
