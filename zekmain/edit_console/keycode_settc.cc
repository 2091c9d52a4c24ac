// Timecode entry of the DM console: the SET IN, SET OUT and SET DUR keys and
// dialogs, marks of IN, OUT and speed from the devices, the FIELD key, and
// the variable speed typed on the scratch pad.
#include <cstdio>
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_timing_int.h"
#include "zekmain/init_console/init_send.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/PNL/timecode.h"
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
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/edit_console/keycode_live_edit.h"
#include "zekmain/edit_console/keycode_track_menu.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/keycode_gpi.h"
#include "zekmain/sys_data/sys_data.h"

namespace {

// Which of the three entry dialogs is open, as a SET_FOCUS value; set together with the dialog
// mode in set_tc_set_dlg_mode.
uint8_t SetFocus = SET_FOCUS_NONE;

// The decision check as it was before the current entry (for the master/sub
// reference of OUT, duration and speed entries).
DC_DATA Set_Tc_Dc_Before;

// Indexed by the SET_FOCUS value, so the order here must follow those constants. The first entry
// is a filler for "no focus", which set_tc_set_dlg_mode refuses.
constexpr int kModeOfFocus[4] = {DLG_MODE_INIT, DLG_MODE_SETIN, DLG_MODE_SETOUT, DLG_MODE_SETDUR};

bool is_enter(uint16_t key) { return key == DMK_ENTER || key == DMK_ENTER2; }

// Returns a pointer into the DM itself, not a copy. Any which other than 0 means OUT, so callers
// check the range first.
POSINFO *point_of(DM_DATA *dm, int which, LOGID id)
{
    return which == 0 ? &dm->tcdata[id].inpoint : &dm->tcdata[id].outpoint;
}

// The field a stored point gets for field value f (2 = the field-editing
// setting, as the model stores it).
uint8_t effective_field(uint8_t f)
{
    // The adjustment works on a copy; when it reports failure the field falls back to 0.
    uint8_t v = f;
    if (adjust_set_fld_data(&v) != 0)
        v = 0;
    return v;
}

// The LAST X store of a timing change: the master/sub snapshot while the
// master/sub step of the aux setup is open.
void lastx_store()
{
    // Callers run this before they write a source's new value, possibly several times in one key
    // press when several sources are selected. last_x_buf_unlock ends the series after the loop.
    const int step = keycode_get_dlg_step();
    if (step == DLG_STEP_AUXSETUP_MS || step == DLG_STEP_AUXSETUP_MS_SYNC)
        ms_last_x_buf_store();
    else
        last_x_buf_store();
}

// The timecode types of all sources follow their devices.
void update_tc_types(DM_DATA *dm)
{
    // Covers every source, not just the selected ones, because the decision check that follows
    // looks at the DM as a whole.
    for (uint32_t id = 0; id < LOGID_MAX; ++id)
        dc_set_tc_typ(dm, id, static_cast<uint8_t>(sys_data_get_dev_tc_type(static_cast<int32_t>(id))));
}

// After the timing changed: decision check, trim, master/sub sync around the
// reference, display, LAST X unlock.
void after_timing_change(DM_DATA *dm, LOGID first_ms, bool adjust, const uint32_t *map)
{
    // Common tail of IN, OUT and duration entry. The caller must have copied the old decision
    // check into Set_Tc_Dc_Before before its first write, since decision_check below overwrites
    // the current one.
    DC_DATA *dc = dc_get_cur_dcdata();
    dc_reset_dc_exec(dc); // the DM changed during this key
    decision_check(dm, dc, 7);
    time_track_trim(dm);
    // The reference defaults to the first changed source that takes part in master/sub. The
    // monitored source wins if it takes part too, even when it was not changed: with sources 2 and
    // 5 changed and 5 on the monitor, the reference is 5. If neither exists it stays
    // LOGID_PGM_MAX.
    LOGID ref = first_ms;
    const int32_t mon = mon_sel_get_mondata();
    if (mon >= 0 && mon < static_cast<int32_t>(LOGID_MAX) && dm_chk_ms_en(dm, static_cast<uint32_t>(mon)))
        ref = static_cast<LOGID>(mon);
    // Requested for OUT and duration entries but not for IN; it compares the decision check before
    // and after the entry to pick the base source.
    if (adjust)
        ref = ms_adjst_bs_id(ref, &Set_Tc_Dc_Before, dc, map);
    // The full redraw is done here only when the sync returns -1.
    if (sync_tc_ms(dm, ref, 1) == -1)
        disp_dm_all_in_out_dur();
    last_x_buf_unlock();
}

void clear_entry()
{
    keycode_set_focus_init();
    scrpad_data_init(scrpad_get_cur_scrdata());
}

// Called after a successful entry only. A failed one keeps the pad's contents, so that the
// operator can correct them.
void close_entry_dialog()
{
    clear_entry();
    keycode_init_dlg();
    event_set_dlg(0);
}

} // namespace

// ---------------------------------------------------------------- focus
void keycode_set_focus_init() { SetFocus = SET_FOCUS_NONE; }
int keycode_get_focus() { return SetFocus; }

// A focus outside IN to DUR changes nothing. Valid ones set mode, step, function keys and SetFocus
// together, so these stay in agreement.
void set_tc_set_dlg_mode(int focus)
{
    if (focus < SET_FOCUS_IN || focus > SET_FOCUS_DUR)
        return;
    keycode_set_dlg_mode(kModeOfFocus[focus]);
    keycode_set_dlg_step(DLG_STEP_INIT);
    disp_set_func(DISP_FUNC_KEY_SET_TC);
    SetFocus = static_cast<uint8_t>(focus);
}

// Returns the timing state to its start values, including the master/sub control data and sync
// targets, which are owned elsewhere and reached through their accessors.
void keycode_timing_reset()
{
    SetFocus = SET_FOCUS_NONE;
    std::memset(&Set_Tc_Dc_Before, 0, sizeof Set_Tc_Dc_Before);
    MS_CTRL_DATA *ms = ms_ctrl_get_data();
    ms->exec_f = 0;
    ms->pop_clr_f = 0;
    dm_init_dmdata(&ms->lst_x_str_dm);
    dm_init_dmdata(&ms->pre_dm);
    std::memset(&ms->pre_ms, 0, sizeof ms->pre_ms);
    uint32_t *trgt = ms_ctrl_get_sync_trgt_src();
    trgt[0] = trgt[1] = trgt[2] = 0;
    Att_Store_Type_Rec = 0;
}

// ---------------------------------------------------------------- keys

// SET IN / SET OUT with a source chosen: a typed time is entered at once
// (which 0 IN, 1 OUT), else the point opens with focus.
static void set_point_key(int which, int focus)
{
    // Without a selected source the key does nothing, and a typed time stays on the pad.
    if (!src_sel_chk_src(src_sel_get_srcdata()))
        return;
    if (scrpad_get_cnt(scrpad_get_cur_scrdata()) != 0)
        keycode_dlgmod_Set_ENTER(which, 0);
    else
        set_tc_set_dlg_mode(focus);
}

void keycode_dmmod_setin()
{
    // While one of these event dialogs is in the background, SET IN belongs to it and never
    // reaches the source's IN point. SET OUT and SET DUR have no such detour.
    switch (keycode_get_bkgd_dlg_mode()) {
    case DLG_MODE_SW_EVENT:
        keycode_dlgmod_swer_event(DMK_SET_IN);
        return;
    case DLG_MODE_MX_EVENT:
        keycode_dlgmod_mixer_event(DMK_SET_IN);
        return;
    case DLG_MODE_DMC_EVENT:
        keycode_dlgmod_dmc_event(DMK_SET_IN);
        return;
    default:
        break;
    }
    set_point_key(0, SET_FOCUS_IN);
}

void keycode_dmmod_setout() { set_point_key(1, SET_FOCUS_OUT); }

void keycode_dmmod_setdur()
{
    if (!src_sel_chk_src(src_sel_get_srcdata()))
        return;
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    if (scrpad_get_cnt(pad) == 0) {
        set_tc_set_dlg_mode(SET_FOCUS_DUR);
        return;
    }
    // On an entry error the dialog opens first and the pad is flagged afterwards, so the operator
    // lands in SET DUR with the rejected digits still there.
    if (keycode_set_dm_duration(src_sel_get_srcdata(), pad) == -1) {
        set_tc_set_dlg_mode(SET_FOCUS_DUR);
        scrpad_set_scr_err_stat(pad, 1, DISP_ERROR_MSG_SCR_TC_ENTRY);
        return;
    }
    close_entry_dialog();
}

// ---------------------------------------------------------------- dialogs
void keycode_dlgmod_SetIn(uint16_t key, int)
{
    if (is_enter(key))
        keycode_dlgmod_Set_ENTER(0, 0);
    else if (key == DMK_F1)
        tc_data_fit(0);
}

void keycode_dlgmod_SetOut(uint16_t key, int)
{
    if (is_enter(key))
        keycode_dlgmod_Set_ENTER(1, 0);
    else if (key == DMK_F1)
        tc_data_fit(1);
}

void keycode_dlgmod_SetDur(uint16_t key, int)
{
    if (is_enter(key))
        keycode_dlgmod_SetDur_ENTER();
    else if (key == DMK_F1)
        tc_data_fit(2);
}

// Enters the point from the pad, or from the devices' marks when mark is nonzero. An error from
// one source leaves the dialog open and returns -1, yet the other selected sources may already
// have been written, because keycode_set_dm_tcdata goes on after a failure.
int keycode_dlgmod_Set_ENTER(int which, int mark)
{
    if (which != 0 && which != 1)
        return -1;
    int count = 0;
    if (keycode_set_dm_tcdata(which, mark, &count, src_sel_get_srcdata()) == -1) {
        set_tc_set_dlg_mode(which == 0 ? SET_FOCUS_IN : SET_FOCUS_OUT);
        scrpad_set_scr_err_stat(scrpad_get_cur_scrdata(), 1, DISP_ERROR_MSG_SCR_TC_ENTRY);
        return -1;
    }
    close_entry_dialog();
    return 0;
}

int keycode_dlgmod_SetDur_ENTER()
{
    DM_DATA *dm = dm_get_cur_dmdata();
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    const uint32_t *map = src_sel_get_srcdata();
    if (scrpad_get_cnt(pad) != 0) {
        if (keycode_set_dm_duration(map, pad) == -1) {
            scrpad_set_scr_err_stat(pad, 1, DISP_ERROR_MSG_SCR_TC_ENTRY);
            return -1;
        }
    } else {
        // An empty pad means "remove the duration". keycode_set_dm_duration does the type update
        // and the snapshot for the other branch; here they have to be done by hand before the
        // loop.
        update_tc_types(dm);
        std::memcpy(&Set_Tc_Dc_Before, dc_get_cur_dcdata(), sizeof Set_Tc_Dc_Before);
        LOGID first_ms = LOGID_PGM_MAX;
        for (uint32_t id = 0; id < LOGID_MAX; ++id) {
            // Sources that have no duration are passed over, so they cause no LAST X store.
            if (!dm_idset_chk(map, id) || dm_get_dur_stat(dm, id) == DM_TCSTAT_INVALID)
                continue;
            lastx_store();
            dm_set_dur_stat(dm, id, DM_TCSTAT_INVALID);
            TCDUR none{};
            // -1 is the field count of an unset time. The timecode type is kept, so that a later
            // entry still knows what to count in.
            TcSetDurData(&none, -1, dm_get_duration(dm, id)->tctype);
            dm_set_duration(dm, id, &none);
            pre_dck_dur(dm, id);
            if (first_ms == LOGID_PGM_MAX && dm_chk_ms_en(dm, id))
                first_ms = id;
        }
        after_timing_change(dm, first_ms, true, map);
    }
    close_entry_dialog();
    return 0;
}

// ---------------------------------------------------------------- data
int keycode_chk_set_data(const DM_DATA *dm, LOGID id)
{
    // Answers whether a source's IN may be cleared: 1 yes, 0 no. Only the AUX1 to AUX8 range and
    // the sources from LOGID_PP upward can be refused, and only while the edit uses them.
    const bool effect_src = (id >= LOGID_AUX1 && id <= LOGID_AUX8) || (id >= LOGID_PP && id < LOGID_MAX);
    if (!effect_src)
        return 1;
    bool used = false;
    if (dm_get_fromsrc(dm) == id)
        used = true;
    // A cut has no second picture source, so a leftover "to" source does not count as used.
    if (dm_get_efftype(dm) != DM_EFF_CUT && dm_get_tosrc(dm) == id)
        used = true;
    if (dm_get_audiosrc(dm) == id)
        used = true;
    if (dm_chk_csrc(dm, id, DM_CSRC | DM_TMPCSRC | DM_MSCSRC))
        used = true;
    return used ? 0 : 1;
}

int keycode_make_set_data(DM_DATA *dm, int which, LOGID id, const _SCRPAD_DATA *pad, TCPOS *pos, uint8_t *fld,
                          uint8_t *stat)
{
    // Works out the new point without changing the DM; pos, fld and stat are written on success
    // only. The base is the point's own time if set, else the opposite point's, else 0 in this
    // point's type. Setting IN while IN is empty and OUT stands at 600 therefore starts from 600.
    const POSINFO *pt = point_of(dm, which, id);
    const POSINFO *opp = point_of(dm, which == 0 ? 1 : 0, id);
    TCPOS base{};
    if (pt->stat != DM_TCSTAT_INVALID)
        base = pt->pos;
    else if (opp->stat != DM_TCSTAT_INVALID)
        base = opp->pos;
    else
        TcSetPosData(&base, 0, pt->pos.tctype);
    TCPOS np{};
    uint8_t f = 0;
    if (dm_lib_create_set_pos_data(&np, &f, &base, pad) != 0)
        return -1;
    // An unset result is a valid entry that clears the point. The old field is handed back
    // unchanged.
    if (np.tcfield == -1) {
        *pos = np;
        *fld = pt->field;
        *stat = DM_TCSTAT_INVALID;
        return 0;
    }
    // A signed entry moves an existing point, so it keeps that point's field. Only when the point
    // was unset does the field chosen on the pad apply. Unsigned entries use the field found by
    // dm_lib_create_set_pos_data.
    if (scrpad_get_sign(pad) != SCRPAD_SIGN_NONE)
        f = pt->stat != DM_TCSTAT_INVALID ? pt->field : scrpad_get_attr_fld(pad);
    *pos = np;
    *fld = f;
    *stat = DM_TCSTAT_SET;
    return 0;
}

int keycode_make_mark_data(uint32_t id, TCPOS *out)
{
    if (out == nullptr || id >= static_cast<uint32_t>(ZEK_DEV_MAX))
        return -1;
    const uint32_t bcd = get_dev_mark_data(static_cast<int32_t>(id));
    const uint8_t type = static_cast<uint8_t>(sys_data_get_dev_tc_type(static_cast<int32_t>(id)));
    // Done before the data is judged, so from here on a failure leaves out as an unset time of the
    // device's type. With a null out or an id outside the device range, nothing is written at all.
    TcSetPosData(out, -1, type);
    // This test needs the raw value: after the mask below, the all-ones "no mark" pattern would
    // become 0x3F7F7F3F and no longer be recognised.
    if (bcd == 0xFFFFFFFFu)
        return -1;
    TCPOS p{};
    TcSetPosData(&p, 0, type);
    // The mask drops the top two bits of the outer bytes and the top bit of the inner ones:
    // 0xC1A03045 becomes 0x01203005. Check and conversion must see the same masked value.
    if (TcChkHMSF(bcd & 0x3F7F7F3Fu, type) != 0 || TcCnvHMSFPos(&p, bcd & 0x3F7F7F3Fu) != 0)
        return -1;
    *out = p;
    return 0;
}

// Writes IN (0) or OUT (1) for the sources in map, from the pad or, with flag set, from each
// device's mark. A failing source makes the result -1 but the loop continues. changed counts every
// source written, even if its value stayed the same.
int keycode_set_dm_tcdata(int in_out, int flag, int *changed, const uint32_t *map)
{
    int count = 0;
    if (changed != nullptr)
        *changed = 0;
    if (map == nullptr || (in_out != 0 && in_out != 1))
        return -1;
    DM_DATA *dm = dm_get_cur_dmdata();
    const _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    std::memcpy(&Set_Tc_Dc_Before, dc_get_cur_dcdata(), sizeof Set_Tc_Dc_Before);
    int result = 0;
    LOGID first_ms = LOGID_PGM_MAX;
    for (uint32_t id = 0; id < LOGID_MAX; ++id) {
        // Stands before the map test so that unselected sources follow their devices too.
        dc_set_tc_typ(dm, id, static_cast<uint8_t>(sys_data_get_dev_tc_type(static_cast<int32_t>(id))));
        if (!dm_idset_chk(map, id))
            continue;
        TCPOS np{};
        uint8_t nfld = 0;
        uint8_t nstat = DM_TCSTAT_INVALID;
        if (flag) {
            // 1 skips the source quietly. 2 skips it only if it has no mark. For other answers a
            // missing mark is an error, raised by keycode_make_mark_data.
            const int enable = checkMarkEnable(static_cast<int32_t>(id));
            if (enable == 1)
                continue;
            if (get_dev_mark_data(static_cast<int32_t>(id)) == 0xFFFFFFFFu && enable == 2)
                continue;
            if (keycode_make_mark_data(id, &np) != 0) {
                result = -1;
                continue;
            }
            // The mark comes in the device's timecode type and is converted to the type the stored
            // point uses; if that fails, this source is left alone.
            if (TcCnvPosType(&np, point_of(dm, in_out, id)->pos.tctype) != 0) {
                result = -1;
                continue;
            }
            nstat = DM_TCSTAT_MARK;
            // 2 asks for the field-editing setting instead of naming a field.
            nfld = 2;
        } else {
            if (keycode_make_set_data(dm, in_out, id, pad, &np, &nfld, &nstat) != 0) {
                result = -1;
                continue;
            }
            // Clearing the IN of an effect source still used by the edit is passed over without an
            // error and not counted. Clearing OUT has no such limit.
            if (nstat == DM_TCSTAT_INVALID && in_out == 0 && !keycode_chk_set_data(dm, id))
                continue;
        }
        POSINFO *pt = point_of(dm, in_out, id);
        // The field is compared in the form a stored point has. Comparing the raw request, such as
        // the 2 of a mark, could report a change where there is none and store LAST X needlessly.
        const uint8_t efld = nstat == DM_TCSTAT_INVALID ? nfld : effective_field(nfld);
        if (pt->pos.tcfield != np.tcfield || pt->pos.tctype != np.tctype || pt->stat != nstat || pt->field != efld)
            lastx_store();
        if (in_out == 0) {
            dm_set_inpoint_stat(dm, id, nstat);
            dm_set_inpoint(dm, id, &np);
            // A cleared point keeps its old field.
            if (nstat != DM_TCSTAT_INVALID)
                dm_set_inpoint_fld(dm, id, nfld);
            pre_dck_in(dm, id);
        } else {
            dm_set_outpoint_stat(dm, id, nstat);
            dm_set_outpoint(dm, id, &np);
            if (nstat != DM_TCSTAT_INVALID)
                dm_set_outpoint_fld(dm, id, nfld);
            pre_dck_out(dm, id);
        }
        ++count;
        if (first_ms == LOGID_PGM_MAX && dm_chk_ms_en(dm, id))
            first_ms = id;
    }
    after_timing_change(dm, first_ms, in_out == 1, map);
    if (changed != nullptr)
        *changed = count;
    return result;
}

// Returns the outcome of the last selected source handled: 0 set, 2 cleared, -1 rejected. Callers
// treat only -1 as an error.
int keycode_set_dm_duration(const uint32_t *map, _SCRPAD_DATA *pad)
{
    if (map == nullptr || pad == nullptr)
        return -1;
    DM_DATA *dm = dm_get_cur_dmdata();
    std::memcpy(&Set_Tc_Dc_Before, dc_get_cur_dcdata(), sizeof Set_Tc_Dc_Before);
    update_tc_types(dm);
    int last = 0;
    LOGID first_ms = LOGID_PGM_MAX;
    for (uint32_t id = 0; id < LOGID_MAX; ++id) {
        if (!dm_idset_chk(map, id))
            continue;
        const uint8_t stat = dm_get_dur_stat(dm, id);
        const TCDUR cur = *dm_get_duration(dm, id);
        // An unset duration counts from 0 in its own timecode type, so a relative entry has a
        // defined start.
        TCDUR base{};
        if (stat != DM_TCSTAT_INVALID)
            base = cur;
        else
            TcSetDurData(&base, 0, cur.tctype);
        TCDUR nd{};
        if (dm_lib_create_set_dur_data(&nd, &base, pad) < 0) {
            last = -1;
            continue;
        }
        // A duration that fails the 12-hour check is cleared, and so is a zero one on the record
        // source. Typing 0 for any other source is stored as a real duration of zero.
        const bool clear = TcChkDur12H(&nd) == -1 || (nd.tcfield == 0 && id == dm_get_rec(dm));
        if (clear) {
            if (stat != DM_TCSTAT_INVALID)
                lastx_store();
            TcSetDurData(&nd, -1, cur.tctype);
            dm_set_dur_stat(dm, id, DM_TCSTAT_INVALID);
            dm_set_duration(dm, id, &nd);
            // With both points still set, IN and OUT would go on defining a duration, so one has
            // to be removed too. An imaginary IN goes first; otherwise OUT is given up and IN
            // stays.
            if (dm_get_inpoint_stat(dm, id) != DM_TCSTAT_INVALID && dm_get_outpoint_stat(dm, id) != DM_TCSTAT_INVALID) {
                TCPOS none{};
                if (dm_get_inpoint_stat(dm, id) == DM_TCSTAT_IMAGINARY) {
                    TcSetPosData(&none, -1, dm_get_inpoint(dm, id)->tctype);
                    dm_set_inpoint_stat(dm, id, DM_TCSTAT_INVALID);
                    dm_set_inpoint(dm, id, &none);
                } else {
                    TcSetPosData(&none, -1, dm_get_outpoint(dm, id)->tctype);
                    dm_set_outpoint_stat(dm, id, DM_TCSTAT_INVALID);
                    dm_set_outpoint(dm, id, &none);
                }
            }
            last = 2;
        } else {
            // Retyping the value already stored leaves LAST X alone.
            if (stat == DM_TCSTAT_INVALID || cur.tcfield != nd.tcfield || cur.tctype != nd.tctype)
                lastx_store();
            dm_set_dur_stat(dm, id, DM_TCSTAT_SET);
            dm_set_duration(dm, id, &nd);
            last = 0;
        }
        pre_dck_dur(dm, id);
        if (first_ms == LOGID_PGM_MAX && dm_chk_ms_en(dm, id))
            first_ms = id;
    }
    after_timing_change(dm, first_ms, true, map);
    return last;
}

// ---------------------------------------------------------------- speed
int keycode_make_set_speed(DMCDATA *out)
{
    // Builds the speed from the pad without touching the DM. An empty pad yields an entry marked
    // not valid with speed 1000, which removes the source's speed setting; out is written only on
    // success.
    const _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    DMCDATA d{};
    if (scrpad_get_cnt(pad) == 0) {
        d.validflag = 0;
        d.dmc_type = 0;
        d.dmcspeed = 1000;
        *out = d;
        return 0;
    }
    int32_t speed = 0;
    if (scrpad_get_speed(pad, &speed) != 0)
        return -1;
    d.validflag = 1;
    // The type has to be settled before the error check, because the allowed speeds depend on it.
    d.dmc_type = keycode_get_dlg_step() == DLG_STEP_DMC_PGM ? 1 : 0;
    d.dmcspeed = speed;
    if (dmc_speed_err_chk(speed, d.dmc_type) != 0)
        return -1;
    *out = d;
    return 0;
}

int getMarkData_speed(uint32_t id, int32_t *speed)
{
    if (speed == nullptr || id >= static_cast<uint32_t>(ZEK_DEV_MARK_SPD_MAX))
        return -1;
    const int32_t s = get_dev_mark_speed_data(static_cast<int32_t>(id));
    // This value means the device has no speed mark; speed is then left untouched.
    if (s == 0x7FFFFFFF)
        return -1;
    *speed = s;
    return 0;
}

int keycode_set_dm_dmcdata(int flag, int *changed, const uint32_t *map)
{
    if (changed != nullptr)
        *changed = 0;
    if (map == nullptr)
        return -1;
    DM_DATA *dm = dm_get_cur_dmdata();
    DMCDATA typed{};
    // The typed speed is the same for all sources, so it is read once, and a bad entry returns
    // before anything has changed. Timecode entry differs: it builds a value per source from that
    // source's own base.
    if (!flag && keycode_make_set_speed(&typed) != 0)
        return -1;
    std::memcpy(&Set_Tc_Dc_Before, dc_get_cur_dcdata(), sizeof Set_Tc_Dc_Before);
    int result = 0;
    int count = 0;
    LOGID first_ms = LOGID_PGM_MAX;
    for (uint32_t id = 0; id < LOGID_MAX; ++id) {
        if (!dm_idset_chk(map, id))
            continue;
        DMCDATA nd = typed;
        if (flag) {
            if (checkMarkEnable_speed(static_cast<int32_t>(id)) == 1)
                continue;
            int32_t s = 0;
            // A marked speed must lie from -1000 to 3000, both included: 3000 is taken, 3001 skips
            // this source and makes the result -1.
            if (getMarkData_speed(id, &s) != 0 || s < -1000 || s > 3000) {
                result = -1;
                continue;
            }
            nd = DMCDATA{};
            nd.validflag = 1;
            nd.dmc_type = 0;
            nd.dmcspeed = s;
        }
        // Counted before the comparison, so sources already at this speed are included. first_ms
        // below considers only those that really change.
        ++count;
        if (dm_cmp_dmc_data(dm_get_dmc_data(dm, id), &nd)) {
            lastx_store();
            dm_set_dmc_data(dm, id, &nd);
            pre_dck_dmc(dm, id);
            if (first_ms == LOGID_PGM_MAX && dm_chk_ms_en(dm, id))
                first_ms = id;
        }
    }
    // Follows after_timing_change, but without the time track trim, with the reference adjustment
    // always done, and with only the timecode data redrawn when the sync returns -1. A change to
    // that routine may be needed here as well.
    DC_DATA *dc = dc_get_cur_dcdata();
    dc_reset_dc_exec(dc);
    decision_check(dm, dc, 7);
    LOGID ref = first_ms;
    const int32_t mon = mon_sel_get_mondata();
    if (mon >= 0 && mon < static_cast<int32_t>(LOGID_MAX) && dm_chk_ms_en(dm, static_cast<uint32_t>(mon)))
        ref = static_cast<LOGID>(mon);
    ref = ms_adjst_bs_id(ref, &Set_Tc_Dc_Before, dc, map);
    if (sync_tc_ms(dm, ref, 1) == -1)
        disp_dm_tc_data(dm);
    writeInitialSpeed();
    last_x_buf_unlock();
    if (changed != nullptr)
        *changed = count;
    return result;
}

// ---------------------------------------------------------------- FIELD
void set_tc_toggle_fld(int which)
{
    // Flips each selected source's own field, so sources with different fields stay different.
    // Unset points are skipped, and neither the decision check nor the master/sub sync is run.
    DM_DATA *dm = dm_get_cur_dmdata();
    const uint32_t *map = src_sel_get_srcdata();
    bool any = false;
    for (uint32_t id = 0; id < LOGID_MAX; ++id) {
        if (!dm_idset_chk(map, id))
            continue;
        const uint8_t stat = which == 0 ? dm_get_inpoint_stat(dm, id) : dm_get_outpoint_stat(dm, id);
        if (stat == DM_TCSTAT_INVALID)
            continue;
        lastx_store();
        if (which == 0)
            dm_toggle_inpoint_fld(dm, id);
        else
            dm_toggle_outpoint_fld(dm, id);
        any = true;
    }
    // Done even when no point was flipped; only the redraw depends on that.
    last_x_buf_unlock();
    if (any)
        disp_dm_all_in_out_dur();
}

void keycode_dmmod_field()
{
    const int mode = keycode_get_dlg_mode();
    const bool point_dlg = mode == DLG_MODE_SETIN || mode == DLG_MODE_SETOUT;
    // A constant register index above 10 blocks the key, except in the SET IN and SET OUT dialogs.
    if (keycode_const_reg_get_index() > 10 && !point_dlg)
        return;
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    // Only a point dialog with an empty pad flips the stored points. Otherwise the key flips the
    // field on the pad, which keycode_make_set_data reads for a signed entry on an unset point.
    if (!point_dlg || scrpad_get_cnt(pad) != 0) {
        scrpad_set_attr_fld_toggle(pad);
        return;
    }
    set_tc_toggle_fld(mode == DLG_MODE_SETIN ? 0 : 1);
}
