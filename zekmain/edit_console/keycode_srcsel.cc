// Source-group keys of the DM console: VQE, KF, FM, AUX SOURCE and COLOR
// turn F1-F10 into the members of a group; a chosen member is applied to the
// dialog that is open and gets its default IN point.
#include <cstdio>
#include <cstring>

#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_effect_int.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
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
#include "zekmain/system/zek_sys.h"

// Turns F1-F10 into source selectors while a source group is open and gives the chosen source to
// the dialog in use. Opening a group saves the function row on screen, sets the dialog's source
// class and shows the group's row. src_sel_main reads that class to map a key to a logical id and
// passes it to src_sel_lgid, which normally closes the group, restores the saved row and applies
// the source by dialog mode and step. Where the source needs a default IN point, src_set_inpoint
// fills it in and reruns the decision check.
uint32_t srcsel_func_id = DISP_FUNC_KEY_EFF_TYPE;
// Page of the KF group: 0 holds the M/E and P/P sources, 1 the run from LOGID_USR1. F10 flips it,
// and opening the group puts it back to 0.
uint8_t srcsel_function_page = 0;
// 1 while a source chosen with no dialog open is to bring up the file list. open_group clears it,
// so it has to be set again after a group is opened.
uint8_t srcsel_flist_sel = 0;

void keycode_srcsel_reset();

namespace {

constexpr uint16_t KEY_SHIFT_F1 = 0x10D3;
constexpr uint16_t KEY_SHIFT_F10 = 0x10DC;

// The function key (0-9) and whether SHIFT was held; -1 for other keys.
int fkey_index(uint16_t key, int *plus)
{
    if (key >= DMK_F1 && key <= DMK_F10) {
        *plus = 0;
        return key - DMK_F1;
    }
    // The subtraction relies on the ten codes being consecutive: 0x10D5 is the shifted F3 and
    // gives index 2 with *plus 1. When -1 is returned, *plus is left untouched.
    if (key >= KEY_SHIFT_F1 && key <= KEY_SHIFT_F10) {
        *plus = 1;
        return key - KEY_SHIFT_F1;
    }
    return -1;
}

// A run of up to eight logical ids on F1-F8.
int range_lgid(uint16_t key, LOGID first, int count, LOGID *id, int *plus)
{
    int p = 0;
    int n = fkey_index(key, &p);
    // The count limits the run: with 3 members, F4 has index 3 and is refused. *id and *plus are
    // written only on success, so a caller's preset values survive a refusal.
    if (n < 0 || n >= count)
        return 0;
    *id = first + static_cast<LOGID>(n);
    *plus = p;
    return 1;
}

void open_group(int src, UINT row)
{
    if (!src_sel_chk_valid())
        return;
    // The row on screen has to be saved before disp_set_func replaces it; afterwards there would
    // be no dialog row left to return to.
    src_sel_set_last_func();
    keycode_set_dlg_src(src);
    disp_set_func(row);
    srcsel_flist_sel = 0;
}

bool no_dialog() { return keycode_get_dlg_mode() == DLG_MODE_INIT; }

// The reel of a list-management modify step: an AUX source's aux-setup reel
// name (as its direct key gives), or none for every other source.
void lm_reel_of(LOGID id, uint8_t *reel)
{
    // The reel field is written as exactly 7 bytes, zeroed first, so a source outside the AUX
    // range leaves an empty name and not the one chosen before.
    std::memset(reel, 0, 7);
    if (id >= LOGID_AUX1 && id <= LOGID_AUX8) {
        char name[8];
        lm_get_sel_reel_name(static_cast<int32_t>(id), name);
        std::memcpy(reel, name, 7);
    }
}

// The dialog step decides whether the old or the new reel is being asked for. Steps not listed
// leave the edit-number record unchanged.
void lm_modify_reel(LOGID id)
{
    EDIT_NUM_DATA *num = edl_get_edit_num_data();
    if (num == nullptr)
        return;
    int step = keycode_get_dlg_step();
    switch (step) {
    case DLG_STEP_LM_MOD_REEL_SEL_OLD:
    case DLG_STEP_LM_MOD_FRM_SEL_REEL:
    case DLG_STEP_LM_MOD_FIELD_EDIT_SEL_REEL:
        lm_reel_of(id, num->old_reel);
        break;
    case DLG_STEP_LM_MOD_PTIME_SEL_REEL:
        // The reel goes into the record before the defaults are set, so that
        // lm_modify_ptime_def_set runs with the new choice in place.
        lm_reel_of(id, num->old_reel);
        lm_modify_ptime_def_set();
        break;
    case DLG_STEP_LM_MOD_REEL_SEL_NEW:
        lm_reel_of(id, num->new_reel);
        break;
    case DLG_STEP_LM_MOD_XPT_SEL_XPT:
    case DLG_STEP_LM_MOD_XPT_SEL_REEL:
        // Black lies outside the AUX range and lm_reel_of would blank it, so its name is taken
        // from the current aux setup.
        if (id == LOGID_BLACK) {
            char name[7];
            zek_auxsetup_get_reel_name(zek_auxsetup_get_cur_auxsetup_data(), name, LOGID_BLACK);
            std::memcpy(num->old_reel, name, 7);
        } else {
            lm_reel_of(id, num->old_reel);
        }
        // Both XPT steps fill in old_reel, but only the reel step goes on to set the defaults.
        if (step == DLG_STEP_LM_MOD_XPT_SEL_REEL)
            lm_modify_xpt_def_set();
        break;
    default:
        break;
    }
}

} // namespace

// ---- opening a group ---------------------------------------------------------

void src_sel_set_last_func()
{
    // A row between VQE and COLOR is not saved. Going straight from one group to another therefore
    // keeps the row that was shown before the first group, and closing the second one returns
    // there.
    UINT row = disp_get_func();
    if (row < DISP_FUNC_KEY_VQE || row > DISP_FUNC_KEY_COLOR)
        srcsel_func_id = row;
}

void keycode_dmmod_srcsel_vqe() { open_group(DLG_SRC_VQE, DISP_FUNC_KEY_VQE); }

void keycode_dmmod_srcsel_kf()
{
    // Tested here as well as in open_group, because a refused key must not reset the page of a
    // group that is already open.
    if (!src_sel_chk_valid())
        return;
    open_group(DLG_SRC_KF, DISP_FUNC_KEY_KF1);
    srcsel_function_page = 0;
}

void keycode_dmmod_srcsel_fm()
{
    // The file-list row is used only when no dialog is open, the same condition under which F10
    // toggles the file-list choice.
    open_group(DLG_SRC_FM, no_dialog() ? DISP_FUNC_KEY_FM_FLIST : DISP_FUNC_KEY_FM);
}

void keycode_dmmod_srcsel_aux() { open_group(DLG_SRC_AUX, DISP_FUNC_KEY_AUX); }

void keycode_dmmod_srcsel_cb() { open_group(DLG_SRC_COL, DISP_FUNC_KEY_COLOR); }

// ---- group members ---------------------------------------------------------------

int src_sel_get_vqe_lgid(uint16_t key, LOGID *id, int *plus) { return range_lgid(key, LOGID_VQE1, 8, id, plus); }

int src_sel_get_kf_lgid(uint16_t key, LOGID *id, int *plus)
{
    int p = 0;
    int n = fkey_index(key, &p);
    // F10 turns the page with or without SHIFT, since only the index is tested. It returns 0
    // because no source has been chosen.
    if (n == 9) {
        srcsel_function_page = srcsel_function_page ? 0 : 1;
        disp_set_func(srcsel_function_page ? DISP_FUNC_KEY_KF2 : DISP_FUNC_KEY_KF1);
        return 0;
    }
    if (srcsel_function_page == 0) {
        // M/E1-M/E3 on F1-F3, P/P on F4.
        static constexpr LOGID page0[4] = {LOGID_ME1, LOGID_ME1 + 1, LOGID_ME3, LOGID_PP};
        // This also catches the -1 of a key that is no function key, which must not index the
        // table.
        if (n < 0 || n > 3)
            return 0;
        *id = page0[n];
        *plus = p;
        return 1;
    }
    return range_lgid(key, LOGID_USR1, 8, id, plus);
}

int src_sel_get_fm_lgid(uint16_t key, LOGID *id, int *plus)
{
    // Only the plain F10 is taken here. The shifted one has index 9, falls through to range_lgid
    // and is refused there as beyond the eight members.
    if (key == DMK_F10) {
        if (no_dialog()) {
            srcsel_flist_sel = srcsel_flist_sel ? 0 : 1;
            disp_set_func(DISP_FUNC_KEY_FM_FLIST);
        }
        return 0;
    }
    return range_lgid(key, LOGID_FM1, 8, id, plus);
}

int src_sel_get_aux_lgid(uint16_t key, LOGID *id, int *plus) { return range_lgid(key, LOGID_AUX1, 8, id, plus); }

int src_sel_get_cb_lgid(uint16_t key, LOGID *id, int *plus) { return range_lgid(key, LOGID_COLOR1, 3, id, plus); }

// Returns 1 when the key was used up, which includes a function key that has no member in the open
// group or only turned a page. 0 means that the key is no function key or that no group is open,
// so the caller may treat it otherwise.
int src_sel_main(uint16_t keycode, int cont)
{
    int plus = 0;
    if (fkey_index(keycode, &plus) < 0)
        return 0;
    LOGID id = LOGID_PGM_MAX;
    int found = 0;
    switch (keycode_get_dlg_src()) {
    case DLG_SRC_AUX:
        found = src_sel_get_aux_lgid(keycode, &id, &plus);
        break;
    case DLG_SRC_KF:
        found = src_sel_get_kf_lgid(keycode, &id, &plus);
        break;
    case DLG_SRC_VQE:
        found = src_sel_get_vqe_lgid(keycode, &id, &plus);
        break;
    case DLG_SRC_FM:
        found = src_sel_get_fm_lgid(keycode, &id, &plus);
        break;
    case DLG_SRC_COL:
        found = src_sel_get_cb_lgid(keycode, &id, &plus);
        break;
    default:
        return 0;
    }
    if (found) {
        select_lgid(static_cast<int32_t>(id), cont);
        src_sel_lgid(id, plus, cont);
        scrpad_set_mon_id_attr();
    }
    return 1;
}

// ---- applying a source -------------------------------------------------------------

void src_sel_lgid(LOGID id, int plus, int cont)
{
    (void)cont;
    if (id >= LOGID_MAX)
        return;
    // Class, mode and step are read once at the start, because closing the group resets the class
    // and the calls below may change the dialog.
    int cls = keycode_get_dlg_src();
    int mode = keycode_get_dlg_mode();
    int step = keycode_get_dlg_step();
    DM_DATA *dm = dm_get_cur_dmdata();

    // Work that keeps the group open.
    switch (mode) {
    case DLG_MODE_MAN:
        // In the MAN dialog a shifted key presets the source and returns with the group still
        // open, ready for the next choice.
        if (plus) {
            keycode_preset_man_src(id);
            return;
        }
        break;
    case DLG_MODE_LIVE_EDIT:
        // SHIFT has no meaning here; clearing it lets the key close the group like a plain one.
        plus = 0;
        break;
    case DLG_MODE_BKGD_C_SRC:
        // The toggle may also take the source out again, so the IN point is set only when
        // dm_chk_csrc still finds the source in the edit.
        if (bkgd_c_roll_set_id_toggle(id) && dm_chk_csrc(dm, id, DM_CSRC))
            src_set_inpoint(id, cls);
        break;
    case DLG_MODE_DM_RECALL:
    case DLG_MODE_SCRL_SRCH:
        if (step == DLG_STEP_RCL_TC || step == DLG_STEP_RCL_TC_REP)
            dm_recall_timecode_src_sel(static_cast<int32_t>(id));
        break;
    case DLG_MODE_DRCT_SET_REEL:
        drct_set_reel(static_cast<int32_t>(id));
        break;
    case DLG_MODE_AUTO_TRACK:
    case DLG_MODE_REC_TRACK:
    case DLG_MODE_PLAY_TRACK:
        // An AUX source closes its group even with SHIFT held, when the return further down would
        // otherwise leave it open.
        if (id >= LOGID_AUX1 && id <= LOGID_AUX8) {
            keycode_set_dlg_src(DLG_SRC_INIT);
            disp_set_func(srcsel_func_id);
        }
        if (mode == DLG_MODE_AUTO_TRACK)
            auto_track_step_set_reel(static_cast<int32_t>(id));
        else if (mode == DLG_MODE_REC_TRACK)
            rec_track_step_set_reel(static_cast<int32_t>(id));
        else
            ply_track_step_set_reel(static_cast<int32_t>(id));
        break;
    default:
        break;
    }
    // A shifted key goes no further: the group stays open and none of the dialog source setters
    // below is called. In the CUT dialog, for example, SHIFT+F3 does not change the cut source.
    if (plus)
        return;

    // The group is closed before the source is applied, so a function row set by a handler below
    // stays on screen. The saved class is passed on from here, since the dialog's own class is now
    // DLG_SRC_INIT, for which src_set_inpoint does nothing.
    keycode_set_dlg_src(DLG_SRC_INIT);
    disp_set_func(srcsel_func_id);

    // The mode may have changed above (a reel set directly, say): the rest
    // goes by the mode the source was chosen in.
    switch (mode) {
    case DLG_MODE_INIT:
        if (keycode_set_new_cut_src(id))
            src_set_inpoint(id, cls);
        break;
    case DLG_MODE_CUT:
        keycode_set_cut_src(id, cls);
        break;
    case DLG_MODE_MIX:
        // The step tells which side is waiting for a source; at any other step the choice is
        // dropped. WIPE, MAN and KEY work the same way.
        if (step == DLG_STEP_MIX_FROM_SRC)
            keycode_set_mix_from_src(id, cls);
        else if (step == DLG_STEP_MIX_TO_SRC)
            keycode_set_mix_to_src(id, cls);
        break;
    case DLG_MODE_WIPE:
        if (step == DLG_STEP_WIPE_FROM_SRC)
            keycode_set_wipe_from_src(id, cls);
        else if (step == DLG_STEP_WIPE_TO_SRC)
            keycode_set_wipe_to_src(id, cls);
        break;
    case DLG_MODE_MAN:
        if (step == DLG_STEP_MAN_BKGD_A)
            keycode_set_man_bkgda_src(id, cls);
        else if (step == DLG_STEP_MAN_BKGD_B)
            keycode_set_man_bkgdb_src(id, cls);
        break;
    case DLG_MODE_KEY:
        if (step == DLG_STEP_KEY_SEL_BKGD_SRC)
            keycode_set_key_bg_src(id, cls);
        else if (step == DLG_STEP_KEY_SEL_FRGD_SRC)
            keycode_set_key_fg_src(id, cls);
        break;
    case DLG_MODE_AUDIO_SRC:
        if (audio_src_set_id(id))
            src_set_inpoint(id, cls);
        break;
    case DLG_MODE_LM_MODIFY:
        lm_modify_reel(id);
        break;
    case DLG_MODE_TMP_R:
        if (!keycode_dlgmod_set_Temp_R(id))
            disp_set_dlg_err(DISP_ERROR_MSG_ILGL_DEV_TYPE, 1);
        break;
    case DLG_MODE_CLIP_REC:
        // The FM row is put up again over the one just restored, so the clip can be chosen next.
        if (step == DLG_STEP_CLIP_REC_SRC)
            disp_set_func(DISP_FUNC_KEY_FM);
        break;
    case DLG_MODE_DDR_REC:
        if (step == DLG_STEP_DDR_REC_SRC && !vdcp_ddr_chk_rec_dev(static_cast<int32_t>(id)))
            disp_set_dlg_err(DISP_ERROR_MSG_ILGL_DEV_TYPE, 1);
        break;
    default:
        break;
    }

    // The mode is read afresh and not taken from the saved value: the file list opens only if no
    // dialog is open after the source was applied.
    if (keycode_get_dlg_mode() == DLG_MODE_INIT && srcsel_flist_sel)
        flist_dlg_init(static_cast<int32_t>(id));
}

// ---- default IN point ---------------------------------------------------------------

void src_set_inpoint(LOGID id, int cls)
{
    if (id >= LOGID_MAX)
        return;
    DM_DATA *dm = dm_get_cur_dmdata();
    // An IN point already set in any state is kept; only an invalid one gets the default.
    if (dm_get_inpoint_stat(dm, id) != DM_TCSTAT_INVALID)
        return;
    // The new point takes the timecode type of the OUT point when there is one, so both ends of
    // the source count alike; otherwise it takes the system frame rate.
    uint8_t type = dm_get_outpoint_stat(dm, id) != DM_TCSTAT_INVALID ? TcGetPosType(dm_get_outpoint(dm, id))
                                                                     : static_cast<uint8_t>(g_zek_frame_rate);
    int32_t count;
    switch (cls) {
    case DLG_SRC_AUX:
    case DLG_SRC_COL:
        count = 0;
        break;
    case DLG_SRC_KF:
    case DLG_SRC_VQE:
    case DLG_SRC_FM:
        // Six ten-minute counts make one hour, in the units of the chosen type, so these classes
        // start at hour 1 while AUX and COLOR start at 0.
        count = 6 * TcGetInfField(TCINF_10M, type);
        break;
    default:
        // A source that came from no group gets no default.
        return;
    }
    if (count < 0)
        return;
    TCPOS pos{};
    TcSetPosData(&pos, count, type);
    // The writes to the IN point stay between the store and the unlock of the last-x buffer;
    // another change to the point belongs inside the same pair.
    last_x_buf_store();
    dm_set_inpoint_stat(dm, id, DM_TCSTAT_SET);
    dm_set_inpoint(dm, id, &pos);
    dm_set_inpoint_fld(dm, id, 0);
    last_x_buf_unlock();
    DC_DATA *dc = dc_get_cur_dcdata();
    // The check depends on the points of the DM, so it is run again after the change and before
    // the durations are redrawn.
    decision_check(dm, dc, 7);
    disp_dm_all_in_out_dur();
}

// ---- file-list selection mode ---------------------------------------------------------

int src_sel_get_flist_selmod() { return srcsel_flist_sel; }

int src_sel_chk_flist_disp() { return no_dialog() ? 1 : 0; }

int src_sel_set_flist_selmod()
{
    // The mode can be switched on only while no dialog is open. Returns 1 when it was set and 0
    // when refused, in which case the flag keeps its value.
    if (!src_sel_chk_flist_disp())
        return 0;
    srcsel_flist_sel = 1;
    return 1;
}

// Resets the stored state only; the row on screen and the dialog's source class are left alone.
void keycode_srcsel_reset()
{
    srcsel_func_id = DISP_FUNC_KEY_EFF_TYPE;
    srcsel_function_page = 0;
    srcsel_flist_sel = 0;
}
