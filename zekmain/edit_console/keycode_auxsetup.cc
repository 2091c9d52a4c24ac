// The AUX SETUP dialog (dialog mode 31): a menu of the per-source settings
// and one step per setting, each made for the monitored source, which the
// source keys change while the dialog is open. Values of the aux-setup
// record are persisted after each change, and those the panel must know are
// sent at once (keycode_auxsetup_send.cc).
#include "zekmain/edit_console/keycode_auxsetup.h"

#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/resume/zek_resume.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/pgmpf_console/pgmpf.h"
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
#include "zekmain/system/zek_sys_svc.h"

namespace {

// Also the upper bound of the id checks: valid ids lie below it.
constexpr int32_t ID_NONE = 78;
constexpr int32_t ID_BLACK = 72;
constexpr int32_t ID_R1 = 73;
constexpr int32_t ID_R2 = 74;
constexpr int32_t ID_R4 = 76;
constexpr int ERR_OUT_OF_RANGE = 2;
// Limits are in stored units, ten times the number typed: 50000 is reached by typing 5000, and
// 9990 by typing 999.
constexpr int32_t DMC_LIMIT = 50000;
constexpr int32_t DMC_SPEED_LIMIT = 9990;
constexpr uint8_t FCM_NDF = 1;
constexpr uint8_t FCM_DF = 2;

// Outlives the dialog, so the menu reopens the DMC range on the limit used last, until
// keycode_auxsetup_reset.
int dmc_range_step = DLG_STEP_AUXSETUP_DMCRANGE_REV;

_ZEK_AUXSETUP_DATA *aux() { return zek_auxsetup_get_cur_auxsetup_data(); }
// Asked anew at each key, because the monitored source can change between two keys of the same
// step.
int32_t mon() { return mon_sel_get_mondata(); }
bool player_id(int32_t id) { return id >= 0 && id <= 12; }

// The monitored source joins the source selection; R1 with R2 selected
// selects all recorders.
void keycode_auxstup_set_src_sel()
{
    // Uses the multi-record id, which tells R1 to R4 apart; the recorder test below depends on
    // that.
    const int32_t id = mon_sel_get_multi_mondata();
    if (id < 0 || id >= ID_NONE)
        return;
    const uint32_t *sel = src_sel_get_srcdata();
    // The selection is a bit set in 32-bit words: R2 is id 74, so word 2, bit 10.
    if (id == ID_R1 && (sel[ID_R2 / 32] & (1u << (ID_R2 % 32))))
        src_sel_all_rec(1);
    else
        src_sel_add_lgid(id, 1);
}

void open_step(int step, UINT popup, UINT func)
{
    keycode_set_dlg_step(step);
    disp_set_popup_info(popup);
    disp_set_func(func);
}

// The scratch-pad number, signed; false when the pad is empty.
bool pad_number(int32_t *out)
{
    // On an empty pad the caller's variable is left untouched, and the callers drop the key
    // without an error.
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    if (scrpad_get_cnt(pad) == 0)
        return false;
    int32_t n = scrpad_get_num(pad);
    if (scrpad_get_sign(pad) == SCRPAD_SIGN_MINUS)
        n = -n;
    *out = n;
    return true;
}

// Only marks the error: step and pad contents stay, so the operator remains at the same entry.
void out_of_range() { scrpad_set_scr_err_stat(scrpad_get_cur_scrdata(), 1, ERR_OUT_OF_RANGE); }
void pad_clear() { scrpad_data_init(scrpad_get_cur_scrdata()); }

// ---- step 21: the menu -----------------------------------------------------------

void menu_sync_time()
{
    // The step is opened first, then the monitored source is stored for the sync-time handler in
    // kSteps.
    open_step(DLG_STEP_AUXSETUP_SYNC_TIME, DISP_POPUP_TYP_SYNC_TIME, DISP_FUNC_KEY_AUXSETUP_SYNC_TIME);
    make_sync_time_mon_sel_store_src();
}
void menu_tc_source()
{
    open_step(DLG_STEP_AUXSETUP_TC_SOURCE, DISP_POPUP_TYP_TC_SRC, DISP_FUNC_KEY_AUXSETUP_TC_SOURCE);
}
void menu_sync_grade()
{
    open_step(DLG_STEP_AUXSETUP_SYNC_GRD, DISP_POPUP_TYP_SYNC_GRADE, DISP_FUNC_KEY_AUXSETUP_SYNC_GRADE);
}
void menu_src_disp()
{
    open_step(DLG_STEP_AUXSETUP_SRC_DISP, DISP_POPUP_TYP_SRC_DISP, DISP_FUNC_KEY_AUXSETUP_SRC_DISP);
}
void menu_tc_jump() { open_step(DLG_STEP_AUXSETUP_TC_JUMP, DISP_POPUP_TYP_TC_JUMP, DISP_FUNC_KEY_AUXSETUP_TC_JUMP); }
void menu_ms()
{
    open_step(DLG_STEP_AUXSETUP_MS, DISP_POPUP_TYP_MS, DISP_FUNC_KEY_AUXSETUP_MS);
    DM_DATA *dm = dm_get_cur_dmdata();
    ms_ctrl_lst_x_dm_up(dm);
    ms_ctrl_pre_ms_up(dm);
}
void menu_tmpxpt()
{
    open_step(DLG_STEP_AUXSETUP_TMPXPT_SET_SWER, DISP_POPUP_TYP_TMPXPT, DISP_FUNC_KEY_AUXSETUP_TMPXPT);
}
void menu_frame_ctrl()
{
    open_step(DLG_STEP_AUXSETUP_FRAME_CTRL, DISP_POPUP_TYP_FRAME_CTRL, DISP_FUNC_KEY_AUXSETUP_FCM);
}
// Unlike the other rows this one has no fixed step; it takes the one step_dmc_range remembered.
void menu_dmc_range() { open_step(dmc_range_step, DISP_POPUP_TYP_DMC_RANGE, DISP_FUNC_KEY_AUXSETUP_DMC_RANGE); }

struct MenuRow {
    uint16_t key;
    void (*open)();
    // The key does nothing unless the system frame rate is NTSC; keycode_dmmod_auxsetup picks the
    // matching key labels with the same test.
    bool ntsc_only;
};
constexpr MenuRow kMenu[] = {
    {DMK_F1, menu_sync_time, false},  {DMK_F1 + 1, menu_tc_source, false}, {DMK_F1 + 2, menu_sync_grade, false},
    {DMK_F1 + 3, menu_src_disp, false}, {DMK_F1 + 4, menu_tc_jump, false},   {DMK_F1 + 5, menu_ms, false},
    {DMK_F1 + 6, menu_tmpxpt, false},  {DMK_F1 + 7, menu_frame_ctrl, true}, {DMK_F1 + 8, menu_dmc_range, false},
};

void step_menu(uint16_t key)
{
    for (const MenuRow &r : kMenu) {
        if (r.key != key)
            continue;
        if (r.ntsc_only && !zekSysFrameRateIsNTSC())
            return;
        // Done after the frame-rate check, so a key that opens nothing does not change the source
        // selection either.
        keycode_auxstup_set_src_sel();
        r.open();
        return;
    }
}

// ---- steps 23, 24, 28: one value per function key ----------------------------------

// F-key offset -> value, -1 for keys of no value.
int fkey_value(uint16_t key, const int8_t *values, int count)
{
    // The range test comes before the subtraction and keeps the index within the table; count must
    // therefore not exceed the length of values.
    if (key < DMK_F1 || key >= DMK_F1 + count)
        return -1;
    return values[key - DMK_F1];
}

void step_tc_source(uint16_t key)
{
    // The stored codes do not follow the key order: F3 gives 3 and F4 gives 2.
    static constexpr int8_t kValues[] = {0, 1, 3, 2}; // LTC, LTC:VITC, VITC, CTL
    const int v = fkey_value(key, kValues, 4);
    const int32_t id = mon();
    if (v < 0 || id < 0 || id >= ID_NONE)
        return;
    // A refused value ends here, so the panel and the resume data never get a source that the
    // record does not hold.
    if (!zek_auxsetup_set_tc_src(aux(), static_cast<uint8_t>(v), id))
        return;
    send_axstup_tc_src(id, static_cast<uint8_t>(v));
    zekResumeWriteAuxsetup();
    // Id 0 is the recorder as a whole: R2 to R4 take over the source stored for R1, and are sent
    // and persisted in the same call.
    if (id == 0)
        chg_id_axstup_tc_src();
    disp_popup();
}

void step_sync_grade(uint16_t key)
{
    static constexpr int8_t kValues[] = {0, 1, 2, 3, 4, 5};
    const int v = fkey_value(key, kValues, 6);
    if (v < 0)
        return;
    const int32_t id = mon();
    // Only ids 0 to 12 have a grade set here; for other ids the record stays as it is and the
    // popup is still redrawn.
    if (player_id(id))
        zek_auxsetup_set_sync_grade(aux(), static_cast<uint8_t>(v), id);
    zekResumeWriteAuxsetup();
    if (player_id(id))
        disp_dm_src_id(static_cast<LOGID>(id));
    disp_popup();
}

void step_tc_jump(uint16_t key)
{
    static constexpr int8_t kValues[] = {0, 1};
    const int v = fkey_value(key, kValues, 2);
    const int32_t id = mon();
    // Here a source outside 0 to 12 ends the key at once, with no write and no redraw.
    if (v < 0 || !player_id(id))
        return;
    zek_auxsetup_set_tc_jump(aux(), static_cast<uint8_t>(v), id);
    zekResumeWriteAuxsetup();
    disp_popup();
}

// ---- steps 25-27: source display -----------------------------------------------------

void src_disp_set(uint8_t v)
{
    const int32_t id = mon();
    // Accepts 1 to 20 and 42 to 77; the recorder (0) and ids 21 to 41 are ignored.
    if (id == 0 || !((id >= 1 && id <= 20) || (id > 41 && id < ID_NONE)))
        return;
    disp_set_dlg_err(0, 0);
    zek_auxsetup_set_src_disp_data(aux(), id, v);
    zekResumeWriteAuxsetup();
    // The timecode info is made again before the DM's timecode is drawn, since the new display
    // choice must be in it by then.
    disp_dm_make_tcinfo();
    disp_dm_tc_data(dm_get_cur_dmdata());
    disp_popup();
}

void src_disp_lines(int min, void (*set)(_ZEK_AUXSETUP_DATA *, uint8_t))
{
    int32_t n = 0;
    if (!pad_number(&n))
        return;
    // Both line counts share the upper limit 22 and differ in the lower: 3 for the display lines,
    // 0 for the popup lines.
    if (n < min || n > 22) {
        out_of_range();
        return;
    }
    set(aux(), static_cast<uint8_t>(n));
    zekResumeWriteAuxsetup();
    // A good entry ends the number step, so a further ENTER does nothing until F4 or F5 is pressed
    // again.
    keycode_set_dlg_step(DLG_STEP_AUXSETUP_SRC_DISP);
    pad_clear();
    // The layout follows the new line count and has to be updated before the DM is drawn into it.
    disp_up_layout();
    disp_dm_main(dm_get_cur_dmdata());
}

void step_src_disp(uint16_t key)
{
    // One handler serves three steps: F4 and F5 only move to a number step, and ENTER uses that
    // step to tell which line count the pad is for. In the plain display step ENTER is ignored.
    const int step = keycode_get_dlg_step();
    switch (key) {
    case DMK_F1:
        src_disp_set(1);
        return;
    case DMK_F1 + 1:
        src_disp_set(2);
        return;
    case DMK_F1 + 2:
        src_disp_set(3);
        return;
    case DMK_F1 + 3:
        keycode_set_dlg_step(DLG_STEP_AUXSETUP_SRC_DISP_DISP_LINE);
        disp_set_dlg_err(0, 0);
        return;
    case DMK_F1 + 4:
        keycode_set_dlg_step(DLG_STEP_AUXSETUP_SRC_DISP_POPUP_LINE);
        disp_set_dlg_err(0, 0);
        return;
    case DMK_ENTER:
    case DMK_ENTER2:
        if (step == DLG_STEP_AUXSETUP_SRC_DISP_DISP_LINE)
            src_disp_lines(3, zek_auxsetup_set_disp_line);
        else if (step == DLG_STEP_AUXSETUP_SRC_DISP_POPUP_LINE)
            src_disp_lines(0, zek_auxsetup_set_popup_line);
        return;
    default:
        return;
    }
}

// ---- steps 31-34: temporary crosspoints ------------------------------------------------

void tmpxpt_enter(int32_t id, int32_t min, int32_t max, bool swer)
{
    int32_t n = 0;
    // ID_NONE is what keycode_auxsetup_get_tmpxpt_lgid gives for a source without a temporary
    // crosspoint; the pad is then left alone.
    if (id == ID_NONE || !pad_number(&n))
        return;
    if (n < min || n > max) {
        out_of_range();
        return;
    }
    DM_DATA *dm = dm_get_cur_dmdata();
    if (swer) {
        // Crosspoints go into the current DM, not the aux-setup record, which is why this path has
        // no zekResumeWriteAuxsetup.
        dm_set_swer_tmpxpt(dm, static_cast<uint32_t>(id), static_cast<uint16_t>(n));
        pad_clear();
        disp_src_name(static_cast<LOGID>(id));
    } else {
        dm_set_mixer_tmpxpt(dm, static_cast<uint32_t>(id), static_cast<uint16_t>(n));
        pad_clear();
    }
    disp_popup();
}

void step_tmpxpt(uint16_t key)
{
    switch (key) {
    case DMK_F1:
        keycode_set_dlg_step(DLG_STEP_AUXSETUP_TMPXPT_SET_SWER);
        return;
    case DMK_F1 + 1:
        keycode_set_dlg_step(DLG_STEP_AUXSETUP_TMPXPT_SET_MIXER);
        return;
    case DMK_F1 + 8:
        // F9 and F10 clear nothing yet: they select an INIT step, and ENTER there carries it out.
        // F1 or F2 goes back without clearing.
        keycode_set_dlg_step(DLG_STEP_AUXSETUP_TMPXPT_INIT_SWER);
        return;
    case DMK_F1 + 9:
        keycode_set_dlg_step(DLG_STEP_AUXSETUP_TMPXPT_INIT_MIXER);
        return;
    case DMK_ENTER:
    case DMK_ENTER2:
        break;
    default:
        return;
    }
    const int32_t id = keycode_auxsetup_get_tmpxpt_lgid();
    DM_DATA *dm = dm_get_cur_dmdata();
    switch (keycode_get_dlg_step()) {
    case DLG_STEP_AUXSETUP_TMPXPT_SET_SWER:
        // The lower limits differ: 0 is refused for the switcher but accepted for the mixer.
        tmpxpt_enter(id, 1, 128, true);
        return;
    case DLG_STEP_AUXSETUP_TMPXPT_SET_MIXER:
        tmpxpt_enter(id, 0, 255, false);
        return;
    case DLG_STEP_AUXSETUP_TMPXPT_INIT_SWER:
        dm_clr_all_swer_tmpxpt(dm);
        // Back to the SET step, so that a second ENTER is taken as a number entry and not as
        // another clear.
        keycode_set_dlg_step(DLG_STEP_AUXSETUP_TMPXPT_SET_SWER);
        // The clear covers all sources, so every name is redrawn, where a single entry redraws
        // just its own.
        disp_all_src_name();
        disp_popup();
        return;
    case DLG_STEP_AUXSETUP_TMPXPT_INIT_MIXER:
        dm_clr_all_mixer_tmpxpt(dm);
        keycode_set_dlg_step(DLG_STEP_AUXSETUP_TMPXPT_SET_MIXER);
        disp_popup();
        return;
    default:
        return;
    }
}

// ---- step 35: frame control --------------------------------------------------------------

void step_frame_ctrl(uint16_t key)
{
    uint8_t type = 0;
    if (key == DMK_F1)
        type = FCM_DF;
    else if (key == DMK_F1 + 1)
        type = FCM_NDF;
    else
        return;
    const int32_t id = mon();
    DM_DATA *dm = dm_get_cur_dmdata();
    // Id 0 stands for the recorders, so the type is set for each of R1 to R4 (73 to 76); a player
    // (1 to 12) gets only its own.
    if (id == 0) {
        for (int32_t r = ID_R1; r <= ID_R4; ++r)
            sys_data_set_no_ctrl_dev_tc_type(r, type);
    } else if (id >= 1 && id <= 12) {
        sys_data_set_no_ctrl_dev_tc_type(id, type);
    } else {
        // Other sources have no type to set here, so nothing is redrawn.
        return;
    }
    disp_dm_tc_data_line(dm, static_cast<LOGID>(id));
    disp_frame_control_popup_line(id);
}

// ---- steps 36-39: DMC range ----------------------------------------------------------------

typedef int (*DmcGet)(const _ZEK_AUXSETUP_DATA *, int32_t, int32_t *);
// The setter and sender share the record but not the value: the sender reads the limit back from
// the record.
typedef void (*DmcSet)(_ZEK_AUXSETUP_DATA *, int32_t, int32_t);
typedef void (*DmcSend)(const _ZEK_AUXSETUP_DATA *, int32_t);

// Whether `v` is a limit the step accepts for `id`.
bool dmc_rev_ok(int32_t id, int32_t v)
{
    int32_t fwd = 0;
    // Keeps reverse at or below forward. With a stored forward limit of 2000, typing 300 gives
    // 3000 and is refused, while -100 gives -1000 and is accepted. A source without a range fails
    // too.
    return zek_auxsetup_get_dmcrange_fwd(aux(), id, &fwd) && v >= -DMC_LIMIT && v <= fwd;
}
bool dmc_fwd_ok(int32_t id, int32_t v)
{
    int32_t rev = 0;
    // The mirror of the reverse check. As each limit is tested against the other's stored value,
    // moving both past the old range takes the right order: widen one before moving the other.
    return zek_auxsetup_get_dmcrange_rev(aux(), id, &rev) && v >= rev && v <= DMC_LIMIT;
}
// Slow and scan are not tied to the reverse and forward limits; only the fixed bounds apply.
bool dmc_speed_ok(int32_t, int32_t v) { return v >= -DMC_SPEED_LIMIT && v <= DMC_SPEED_LIMIT; }

// Binds a dialog step to its limit, so that step_dmc_range can treat all four alike. The get and
// set of a row must belong to the same limit, or the comparison with the stored value fails its
// purpose.
struct DmcStep {
    int step;
    DmcGet get;
    DmcSet set;
    DmcSend send;
    bool (*ok)(int32_t, int32_t);
};
constexpr DmcStep kDmcSteps[] = {
    {DLG_STEP_AUXSETUP_DMCRANGE_REV, zek_auxsetup_get_dmcrange_rev, zek_auxsetup_set_dmcrange_rev, auxsetup_send_rev,
     dmc_rev_ok},
    {DLG_STEP_AUXSETUP_DMCRANGE_FWD, zek_auxsetup_get_dmcrange_fwd, zek_auxsetup_set_dmcrange_fwd, auxsetup_send_fwd,
     dmc_fwd_ok},
    {DLG_STEP_AUXSETUP_DMCRANGE_SLOW, zek_auxsetup_get_dmcrange_slow, zek_auxsetup_set_dmcrange_slow,
     auxsetup_send_slow, dmc_speed_ok},
    {DLG_STEP_AUXSETUP_DMCRANGE_SCAN, zek_auxsetup_get_dmcrange_scan, zek_auxsetup_set_dmcrange_scan,
     auxsetup_send_scan, dmc_speed_ok},
};

void step_dmc_range(uint16_t key)
{
    if (key >= DMK_F1 && key <= DMK_F1 + 3) {
        // Relies on the four steps being numbered in a row in key order: F1 to F4 give 36 to 39.
        // The choice is also what the menu opens next time.
        dmc_range_step = DLG_STEP_AUXSETUP_DMCRANGE_REV + (key - DMK_F1);
        keycode_set_dlg_step(dmc_range_step);
        return;
    }
    if (key != DMK_ENTER && key != DMK_ENTER2)
        return;
    const int step = keycode_get_dlg_step();
    const int32_t id = mon();
    int32_t n = 0;
    if (!pad_number(&n))
        return;
    // The pad is in tens of the stored unit: typing 120 stores 1200, and typing -50 stores -500.
    const int32_t v = n * 10;
    for (const DmcStep &s : kDmcSteps) {
        if (s.step != step)
            continue;
        int32_t stored = 0;
        if (!s.get(aux(), id, &stored))
            return; // no DMC range for this source
        // An unchanged value skips the check, the message and the write, and just clears the pad.
        if (v != stored) {
            if (!s.ok(id, v)) {
                out_of_range();
                return;
            }
            s.set(aux(), id, v);
            // Must follow the set, because the sender takes the value from the record and would
            // otherwise send the old limit.
            s.send(aux(), id);
            zekResumeWriteAuxsetup();
            disp_popup();
        }
        pad_clear();
        return;
    }
}

// Both ends are inclusive. Steps that share a handler must have neighbouring numbers, and the
// handler itself asks for the current step where it matters.
struct StepRow {
    int first;
    int last;
    void (*handler)(uint16_t);
};
// The ranges must not overlap, as keycode_dlgmod_AuxSetup stops at the first row that fits. A new
// step needs a row here or its keys are ignored.
constexpr StepRow kSteps[] = {
    {DLG_STEP_AUXSETUP_SEL, DLG_STEP_AUXSETUP_SEL, step_menu},
    {DLG_STEP_AUXSETUP_SYNC_TIME, DLG_STEP_AUXSETUP_SYNC_TIME, keycode_dlgstep_AuxSetup_SyncTime},
    {DLG_STEP_AUXSETUP_TC_SOURCE, DLG_STEP_AUXSETUP_TC_SOURCE, step_tc_source},
    {DLG_STEP_AUXSETUP_SYNC_GRD, DLG_STEP_AUXSETUP_SYNC_GRD, step_sync_grade},
    {DLG_STEP_AUXSETUP_SRC_DISP, DLG_STEP_AUXSETUP_SRC_DISP_POPUP_LINE, step_src_disp},
    {DLG_STEP_AUXSETUP_TC_JUMP, DLG_STEP_AUXSETUP_TC_JUMP, step_tc_jump},
    {DLG_STEP_AUXSETUP_MS, DLG_STEP_AUXSETUP_MS, keycode_dlgstep_AuxSetup_MS},
    {DLG_STEP_AUXSETUP_MS_SYNC, DLG_STEP_AUXSETUP_MS_SYNC, keycode_dlgstep_AuxSetup_MS_Sync},
    {DLG_STEP_AUXSETUP_TMPXPT_SET_SWER, DLG_STEP_AUXSETUP_TMPXPT_INIT_MIXER, step_tmpxpt},
    {DLG_STEP_AUXSETUP_FRAME_CTRL, DLG_STEP_AUXSETUP_FRAME_CTRL, step_frame_ctrl},
    {DLG_STEP_AUXSETUP_DMCRANGE_REV, DLG_STEP_AUXSETUP_DMCRANGE_SCAN, step_dmc_range},
};

} // namespace

void keycode_auxsetup_reset() { dmc_range_step = DLG_STEP_AUXSETUP_DMCRANGE_REV; }
int keycode_auxsetup_get_dmc_range_step() { return dmc_range_step; }

void keycode_dmmod_auxsetup()
{
    keycode_set_dlg_mode(DLG_MODE_AUXSETUP);
    keycode_set_dlg_step(DLG_STEP_AUXSETUP_SEL);
    // Step and labels are set together: the menu step looks keys up in kMenu, whose order the
    // labels have to match.
    disp_set_func(zekSysFrameRateIsNTSC() ? DISP_FUNC_KEY_AUXSETUP_MENU : DISP_FUNC_KEY_AUXSETUP_MENU_WITHOUT_FCM);
}

void keycode_dlgmod_AuxSetup(uint16_t key)
{
    // Read once before the search, because a handler may change the step; the return after the
    // call keeps one key from reaching two handlers.
    const int step = keycode_get_dlg_step();
    for (const StepRow &r : kSteps)
        if (step >= r.first && step <= r.last) {
            r.handler(key);
            return;
        }
}

int32_t keycode_auxsetup_get_tmpxpt_lgid()
{
    // R1 is folded onto the recorder id 0, while R2 to R4 give ID_NONE, so recorder crosspoints
    // can be entered only through R1 or id 0.
    const int32_t sel = mon_sel_get_multi_mondata();
    if ((sel >= 0 && sel <= 20) || sel == ID_BLACK)
        return sel;
    if (sel == ID_R1)
        return 0;
    return ID_NONE;
}
