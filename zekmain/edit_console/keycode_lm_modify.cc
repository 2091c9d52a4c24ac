// The MODIFY dialog of list management: one property of a range of edits
// changed at once (reel name, edit mode, recorder or player times of a reel,
// record marks, drop-frame conversion, edit field, temporary crosspoint),
// with a menu step and one chain of steps per function.
#include <cstdio>
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_env.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/keycode_store_int.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/system/zek_sys_svc.h"

namespace {

// Frame conversion 0-3, set by F1-F4 once the reel is chosen and read when the posted job runs.
// Opening FrameMODE does not reset it, so the last choice stands until another key changes it.
uint8_t LmModFrMod;
// Decides both the number range read_xpt accepts and which crosspoint lm_modify_xpt_def_set looks
// up. open_xpoint puts it back to 0.
uint8_t LmModXptDev;

// Lies outside both ranges read_xpt accepts, so it cannot be confused with a typed number. It
// reaches lo_ModTmpXpt unchanged when a crosspoint is left blank.
constexpr uint16_t kNoXpt = 0xFFFF;
constexpr uint16_t kBlackKey = 0x1171;
// Outside the ids 0-41 that the reel search covers, so it can mark "no match".
constexpr int32_t kNoSource = 78;

bool is_enter(uint16_t key) { return key == DMK_ENTER || key == DMK_ENTER2; }
// A null DM counts as no recall page, so callers need no check of their own before this test.
bool is_recall_page(const DM_DATA *dm) { return dm != nullptr && (dm_get_edittag(dm) & DM_EDITTAG_RECALL) != 0; }
_SCRPAD_DATA *pad() { return scrpad_get_cur_scrdata(); }
void pad_error(int msg) { scrpad_set_scr_err_stat(pad(), 1, msg); }
EDIT_NUM_DATA *num_data() { return edl_get_edit_num_data(); }

// A 7-byte reel field as a terminated string.
struct Reel {
    // One byte longer than the field: a name of 7 characters fills the field without a terminator,
    // and s[7] supplies it.
    char s[8];
    explicit Reel(const uint8_t *field)
    {
        std::memcpy(s, field, 7);
        s[7] = 0;
    }
};
// The first byte alone decides, so a field is emptied by zeroing and never by blanks.
bool reel_empty(const uint8_t *field) { return field[0] == 0; }
// The rest of the field is zero-filled because the preset functions compare all 7 bytes: "AB" is
// stored as two characters and five zeros. A longer name is cut at 7 with no terminator.
void reel_set(uint8_t *field, const char *name)
{
    std::memset(field, 0, 7);
    std::memcpy(field, name, ::strnlen(name, 7));
}
void reel_clear(uint8_t *field) { std::memset(field, 0, 7); }

// The reel of the monitor-selected source (none for the DM's recorder when
// `no_rec`).
void mon_reel(uint8_t *field, bool no_rec)
{
    // Cleared first, so the early return below leaves an empty field and the operator has to
    // choose a reel.
    reel_clear(field);
    const int32_t id = mon_sel_get_mondata();
    char name[8];
    // Black takes its name straight from the aux setup, while every other id goes through
    // lm_get_sel_reel_name.
    if (id == LOGID_BLACK) {
        zek_auxsetup_get_reel_name(zek_auxsetup_get_cur_auxsetup_data(), name, LOGID_BLACK);
        name[7] = 0;
    } else {
        lm_get_sel_reel_name(id, name);
    }
    if (no_rec && lm_chk_crt_reel_name(name))
        return;
    reel_set(field, name);
}

// Gives STORE a usable range before the start and end steps are reached, since several functions
// can be executed from their first step.
void preset_range()
{
    EDIT_NUM_DATA *e = num_data();
    e->start = lm_get_start_edt_num();
    e->end = lo_GetEditNumberEnd();
}

// Changes the step together with its function-key row. Steps that keep the row call
// keycode_set_dlg_step alone.
void to_step(int step, int row)
{
    keycode_set_dlg_step(step);
    disp_set_func(row);
}

// Used by the two functions that post a job, so that a bad range is turned away before the keys
// are paused.
bool valid_range()
{
    const EDIT_NUM_DATA *e = num_data();
    return lo_ChkEditNumberRange(e->start, e->end) == 1;
}

// After every successful modification.
void modify_ending()
{
    DM_DATA *dm = dm_get_cur_dmdata();
    // The number and the recall state are read before renumbering, which may give the edit another
    // number. If recalled edit 12 becomes 10, n is 10 afterwards and edit 10 is recalled.
    uint16_t n = dm_get_editnum(dm);
    const bool recall = is_recall_page(dm);
    exec_auto_renumber(&n);
    keycode_init_dlg();
    // A recall page is loaded again so that it shows the modified edit; otherwise only the edit
    // number and the list area are redrawn.
    if (recall) {
        dm_recall_editnum(n, 1);
    } else {
        disp_dm_editnum();
        disp_scrl_area();
    }
    alarmKeyboardBuzzer_STORE();
}

// Only a result of exactly 1 closes the dialog. Any other value shows the error and does not go
// through modify_ending, so nothing is renumbered.
void modify_result(int ok)
{
    if (ok == 1)
        modify_ending();
    else
        disp_set_dlg_err(DISP_ERROR_MSG_UNKNOWN, 1);
}

// ---- common step kinds -----------------------------------------------------------

// Start and end steps: true once the number is taken and the dialog moved on.
bool range_step(uint16_t key, bool first, int next)
{
    EDIT_NUM_DATA *e = num_data();
    // edl_take_range_first is given the next step and moves the dialog itself; edl_take_range_last
    // is not, so the move follows below.
    if (first)
        return edl_take_range_first(key, &e->start, nullptr, next);
    if (!edl_take_range_last(key, e->start, &e->end))
        return false;
    keycode_set_dlg_step(next);
    return true;
}

// Source keys of a reel-select step: R, P1-P12 and AUX1-AUX8 give their
// aux-setup reel name, every other source clears the field. True when the
// key was a source key.
bool reel_source_key(uint16_t key, uint8_t *field, bool black)
{
    // Only X-POINT passes black as true. For the other functions this key falls through to the
    // general conversion and is not among the named keys.
    if (black && key == kBlackKey) {
        char name[8];
        zek_auxsetup_get_reel_name(zek_auxsetup_get_cur_auxsetup_data(), name, LOGID_BLACK);
        reel_clear(field);
        std::memcpy(field, name, 7);
        return true;
    }
    // The three key ranges hold 7, 6 and 8 keys: 13 for R and P1-P12, then 8 for AUX1-AUX8.
    const bool named = (key >= 0x101E && key <= 0x1024) || (key >= 0x111F && key <= 0x1124) ||
                       (key >= 0x11C0 && key <= 0x11C7);
    int32_t id = -1;
    int cls = 0;
    // Not a source key: the field stays as it is and the caller can go on to test F1 and ENTER.
    if (!cnvrt_all_src_lgid(key, &id, &cls))
        return false;
    // The key still counts as used, but the empty field then keeps ENTER in reel_select from
    // moving on until a reel is named.
    if (!named) {
        reel_clear(field);
        return true;
    }
    char name[8];
    lm_get_sel_reel_name(id, name);
    reel_clear(field);
    std::memcpy(field, name, 7);
    return true;
}

// A reel-select step: source keys, F1 to the text pad at `pad_step`, ENTER
// on to `next` with `row` when the field holds a name. Returns 1 for a
// source key, 2 when ENTER moved on, 0 otherwise.
int reel_select(uint16_t key, uint8_t *field, int pad_step, int next, int row, bool black = false)
{
    if (reel_source_key(key, field, black))
        return 1;
    if (key == DMK_F1) {
        // The pad opens with the current name, so a small correction does not need the whole name
        // typed again.
        Reel r(field);
        lm_init_reel_txt_pad(r.s);
        to_step(pad_step, DISP_FUNC_KEY_NO);
        return 0;
    }
    if (is_enter(key) && !reel_empty(field)) {
        to_step(next, row);
        return 2;
    }
    return 0;
}

// A text-pad step: true when the name was taken and the dialog moved on.
bool reel_text(uint16_t key, uint8_t *field, int next, int row)
{
    // Leaves the whole MODIFY dialog, not just the text pad.
    if (key == DMK_RET_TXT) {
        txtpad_end();
        keycode_init_dlg();
        return false;
    }
    if (key != DMK_ENTER_TXT)
        return false;
    char name[8];
    // An empty pad keeps the name the field already held. The step is refused only when there is
    // no earlier name either.
    if (lm_get_reel_txt_pad(name)) {
        reel_clear(field);
        std::memcpy(field, name, 7);
    }
    if (reel_empty(field))
        return false;
    txtpad_end();
    to_step(next, row);
    return true;
}

// The old time of R-TIME and P-TIME from the pad in old_time's type: a
// frame count or a timecode. False with the pad marked.
bool read_old_time(TCPOS *t)
{
    _SCRPAD_DATA *p = pad();
    const uint8_t type = t->tctype;
    // A pad count of exactly 2, or the ftc flag, selects the frame reading; everything else is
    // taken as a timecode.
    const int32_t v = (scrpad_get_cnt(p) == 2 || scrpad_get_ftc(p) == 1) ? scrpad_get_field_frame(p, type)
                                                                         : scrpad_get_field_tc_pos(p, type);
    if (v < 0) {
        pad_error(DISP_ERROR_MSG_SCR_TC_ENTRY);
        return false;
    }
    TcSetPosData(t, v, type);
    scrpad_data_clear(p);
    return true;
}

// The new time relative to the old one; true once given.
bool read_new_time(EDIT_NUM_DATA *e)
{
    _SCRPAD_DATA *p = pad();
    // A blank pad does not advance the dialog, unlike the old-time step, where a blank can keep
    // the preset.
    if (scrpad_get_cnt(p) == 0)
        return false;
    if (dm_lib_create_set_pos_data(&e->new_time, nullptr, &e->old_time, p) != 0 || e->new_time.tcfield < 0) {
        // Back to -1, "not given", so that a partly built time does not survive the error.
        TcSetPosData(&e->new_time, -1, e->old_time.tctype);
        pad_error(DISP_ERROR_MSG_SCR_TC_ENTRY);
        return false;
    }
    scrpad_data_clear(p);
    return true;
}

// ---- REEL NAME --------------------------------------------------------------------

void conflict_note(int beep)
{
    const EDIT_NUM_DATA *e = num_data();
    Reel n(e->new_reel);
    if (lo_ChkReelRange(e->start, e->end, n.s) == 1)
        disp_set_dlg_err(DISP_ERROR_MSG_MOD_CFT_SRC, beep);
}

// Does nothing while either name is missing. The conflict test is made again here because STORE
// can come from steps that never called conflict_note.
void reel_execute()
{
    const EDIT_NUM_DATA *e = num_data();
    if (reel_empty(e->old_reel) || reel_empty(e->new_reel))
        return;
    Reel o(e->old_reel), n(e->new_reel);
    if (lo_ChkReelRange(e->start, e->end, n.s) == 1) {
        disp_set_dlg_err(DISP_ERROR_MSG_MOD_CFT_SRC, 1);
        return;
    }
    modify_result(lo_ModReelName(e->start, e->end, o.s, n.s));
}

// STORE works at the select, range and execute steps, but not while the text pad is open, where
// only the pad's own keys count.
void reel_steps(uint16_t key, int step)
{
    EDIT_NUM_DATA *e = num_data();
    switch (step) {
    case DLG_STEP_LM_MOD_REEL_SEL_OLD:
        if (key == DMK_STORE)
            reel_execute();
        else
            reel_select(key, e->old_reel, DLG_STEP_LM_MOD_REEL_SET_OLD, DLG_STEP_LM_MOD_REEL_SEL_NEW,
                        DISP_FUNC_KEY_LM_TEXT);
        return;
    case DLG_STEP_LM_MOD_REEL_SET_OLD:
        reel_text(key, e->old_reel, DLG_STEP_LM_MOD_REEL_SEL_NEW, DISP_FUNC_KEY_LM_TEXT);
        return;
    case DLG_STEP_LM_MOD_REEL_SEL_NEW:
        if (key == DMK_STORE)
            reel_execute();
        else if (reel_select(key, e->new_reel, DLG_STEP_LM_MOD_REEL_SET_NEW, DLG_STEP_LM_MOD_REEL_START,
                             DISP_FUNC_KEY_NO) == 2)
            conflict_note(0);
        return;
    case DLG_STEP_LM_MOD_REEL_SET_NEW:
        if (reel_text(key, e->new_reel, DLG_STEP_LM_MOD_REEL_START, DISP_FUNC_KEY_NO))
            conflict_note(0);
        return;
    // The conflict is tested again after each number taken, since a changed range may bring in or
    // leave out edits with the new reel name.
    case DLG_STEP_LM_MOD_REEL_START:
    case DLG_STEP_LM_MOD_REEL_END:
        if (key == DMK_STORE)
            reel_execute();
        else if (range_step(key, step == DLG_STEP_LM_MOD_REEL_START, step + 1))
            conflict_note(0);
        return;
    case DLG_STEP_LM_MOD_REEL_EXEC:
        if (key == DMK_STORE)
            reel_execute();
        return;
    default:
        return;
    }
}

// ---- EDIT MODE --------------------------------------------------------------------

void edmd_execute()
{
    const EDIT_NUM_DATA *e = num_data();
    modify_result(lo_ModEditModeRange(e->start, e->end, e->old_editmode, e->new_editmode));
}

// A mode of 0 means nothing is selected, and neither ENTER nor STORE is accepted with it. Both
// modes are preset from the current edit mode, so STORE may work at once.
void edmd_steps(uint16_t key, int step)
{
    EDIT_NUM_DATA *e = num_data();
    switch (step) {
    case DLG_STEP_LM_MOD_EDMD_OLD:
        if (is_enter(key) && e->old_editmode != 0)
            keycode_set_dlg_step(DLG_STEP_LM_MOD_EDMD_NEW);
        else if (key == DMK_STORE && e->old_editmode != 0 && e->new_editmode != 0)
            edmd_execute();
        return;
    case DLG_STEP_LM_MOD_EDMD_NEW:
        if (is_enter(key) && e->new_editmode != 0)
            to_step(DLG_STEP_LM_MOD_EDMD_START, DISP_FUNC_KEY_NO);
        else if (key == DMK_STORE && e->new_editmode != 0)
            edmd_execute();
        return;
    // No test for 0 is needed here: ENTER does not leave the old or the new step while its mode is
    // 0.
    case DLG_STEP_LM_MOD_EDMD_START:
    case DLG_STEP_LM_MOD_EDMD_END:
    case DLG_STEP_LM_MOD_EDMD_EXEC:
        if (key == DMK_STORE)
            edmd_execute();
        else if (step != DLG_STEP_LM_MOD_EDMD_EXEC)
            range_step(key, step == DLG_STEP_LM_MOD_EDMD_START, step + 1);
        return;
    default:
        return;
    }
}

// ---- R-TIME and P-TIME -------------------------------------------------------------

void time_execute()
{
    EDIT_NUM_DATA *e = num_data();
    Reel r(e->old_reel);
    modify_result(lo_ModTimeCode(e->start, e->end, r.s, &e->old_time, &e->new_time));
}

// The old-time, new-time, start and end steps shared by R-TIME (from 145)
// and P-TIME (from 152).
void time_steps(uint16_t key, int step, int old_step, bool need_preset)
{
    EDIT_NUM_DATA *e = num_data();
    const int k = step - old_step; // 0 old, 1 new, 2 start, 3 end, 4 execute
    // STORE is taken only from here on, when both times have been through their steps. Before
    // that, ENTER is the one key that acts.
    if (k >= 2) {
        if (key == DMK_STORE)
            time_execute();
        else if (k < 4)
            range_step(key, k == 2, step + 1);
        return;
    }
    if (!is_enter(key))
        return;
    if (k == 0) {
        // A typed time replaces the preset and a blank pad keeps it. P-TIME asks for need_preset,
        // so a preset of -1, as for the recorder's own reel, must be replaced by typing.
        if (scrpad_get_cnt(pad()) != 0) {
            if (!read_old_time(&e->old_time))
                return;
        } else if (need_preset && e->old_time.tcfield < 0) {
            return;
        }
        keycode_set_dlg_step(step + 1);
        return;
    }
    if (read_new_time(e))
        keycode_set_dlg_step(step + 1);
}

// The old time is derived from the reel, so each new reel choice recomputes it. ENTER on an
// unchanged reel leaves it alone.
void ptime_steps(uint16_t key, int step)
{
    EDIT_NUM_DATA *e = num_data();
    if (step == DLG_STEP_LM_MOD_PTIME_SEL_REEL) {
        const int r = reel_select(key, e->old_reel, DLG_STEP_LM_MOD_PTIME_SET_REEL, DLG_STEP_LM_MOD_PTIME_OLD,
                                  DISP_FUNC_KEY_NO);
        if (r == 1)
            lm_modify_ptime_def_set();
        return;
    }
    if (step == DLG_STEP_LM_MOD_PTIME_SET_REEL) {
        if (reel_text(key, e->old_reel, DLG_STEP_LM_MOD_PTIME_OLD, DISP_FUNC_KEY_NO))
            lm_modify_ptime_def_set();
        return;
    }
    time_steps(key, step, DLG_STEP_LM_MOD_PTIME_OLD, true);
}

// ---- CLEAR REC and SET REC ------------------------------------------------------------

void rec_mark_steps(uint16_t key, int step, int first, int on)
{
    EDIT_NUM_DATA *e = num_data();
    if (key == DMK_STORE) {
        if (lo_ModRecMark(e->start, e->end, on) != 1) {
            disp_set_dlg_err(DISP_ERROR_MSG_UNKNOWN, 1);
            return;
        }
        // Reached only when the marks were changed; a failure has already returned above.
        lo_intBackupTrigger();
        modify_ending();
        return;
    }
    // Distance 0 is the start step and 1 the end step. At 2, the execute step, only STORE does
    // anything.
    if (step - first < 2)
        range_step(key, step == first, step + 1);
}

// ---- FrameMODE ---------------------------------------------------------------------------

void post_job(int step)
{
    to_step(step, DISP_FUNC_KEY_NO);
    pclIntPipSendKeyCode(DMK_INT_LM_EXEC);
    pause_pfkey();
}

// With an invalid range or no reel, STORE is ignored without a message and the step stays.
void frm_store()
{
    if (valid_range() && !reel_empty(num_data()->old_reel))
        post_job(DLG_STEP_LM_MOD_FRM_PROC);
}

void frm_steps(uint16_t key, int step)
{
    EDIT_NUM_DATA *e = num_data();
    switch (step) {
    case DLG_STEP_LM_MOD_FRM_SEL_REEL:
        if (key == DMK_STORE)
            frm_store();
        else
            reel_select(key, e->old_reel, DLG_STEP_LM_MOD_FRM_SET_REEL, DLG_STEP_LM_MOD_FRM_START,
                        DISP_FUNC_KEY_LM_MODIFY_FRM);
        return;
    case DLG_STEP_LM_MOD_FRM_SET_REEL:
        reel_text(key, e->old_reel, DLG_STEP_LM_MOD_FRM_START, DISP_FUNC_KEY_LM_MODIFY_FRM);
        return;
    case DLG_STEP_LM_MOD_FRM_START:
    case DLG_STEP_LM_MOD_FRM_END:
    case DLG_STEP_LM_MOD_FRM_EXEC:
        // F1-F4 give 0-3, so F3 stores 2. They are free for this only after the reel is chosen, as
        // F1 opens the text pad at the select step.
        if (key >= DMK_F1 && key <= DMK_F4)
            LmModFrMod = uint8_t(key - DMK_F1);
        else if (key == DMK_STORE)
            frm_store();
        else if (step != DLG_STEP_LM_MOD_FRM_EXEC)
            range_step(key, step == DLG_STEP_LM_MOD_FRM_START, step + 1);
        return;
    case DLG_STEP_LM_MOD_FRM_PROC:
        // Every other key is ignored while the job is pending. The keys are released before the
        // list function's result is handled, so a failure does not leave them paused.
        if (key == DMK_INT_LM_EXEC) {
            continue_pfkey();
            Reel r(e->old_reel);
            modify_result(lo_ModFrameCtrlMode(e->start, e->end, r.s, LmModFrMod));
        }
        return;
    default:
        return;
    }
}

// ---- FIELD EDT ------------------------------------------------------------------------

void field_execute()
{
    EDIT_NUM_DATA *e = num_data();
    if (reel_empty(e->old_reel))
        return;
    Reel r(e->old_reel);
    modify_result(lo_ModFieldEdit(e->start, e->end, r.s, e->field));
}

void field_steps(uint16_t key, int step)
{
    EDIT_NUM_DATA *e = num_data();
    switch (step) {
    case DLG_STEP_LM_MOD_FIELD_EDIT_SEL_REEL:
        if (key == DMK_STORE)
            field_execute();
        else
            reel_select(key, e->old_reel, DLG_STEP_LM_MOD_FIELD_EDIT_SET_REEL, DLG_STEP_LM_MOD_FIELD_EDIT_START,
                        DISP_FUNC_KEY_FIELD_EDIT);
        return;
    case DLG_STEP_LM_MOD_FIELD_EDIT_SET_REEL:
        reel_text(key, e->old_reel, DLG_STEP_LM_MOD_FIELD_EDIT_START, DISP_FUNC_KEY_FIELD_EDIT);
        return;
    case DLG_STEP_LM_MOD_FIELD_EDIT_START:
    case DLG_STEP_LM_MOD_FIELD_EDIT_END:
    case DLG_STEP_LM_MOD_FIELD_EDIT_EXEC:
        // Both sets of function keys select the same values: DMK_F3 and 0x00B2 each give 2. Until
        // one is pressed, the preset from the initial settings holds.
        if (key >= DMK_F1 && key <= DMK_F4)
            e->field = uint8_t(key - DMK_F1);
        else if (key >= 0x00B0 && key <= 0x00B3) // F1(TXT) .. F4(TXT)
            e->field = uint8_t(key - 0x00B0);
        else if (key == DMK_STORE)
            field_execute();
        else if (step != DLG_STEP_LM_MOD_FIELD_EDIT_EXEC)
            range_step(key, step == DLG_STEP_LM_MOD_FIELD_EDIT_START, step + 1);
        return;
    default:
        return;
    }
}

// ---- X-POINT ----------------------------------------------------------------------------

void xpt_store()
{
    if (valid_range() && !reel_empty(num_data()->old_reel))
        post_job(DLG_STEP_LM_MOD_XPT_PROC);
}

// The crosspoint number on the pad (blank keeps): 1-128 for the switcher,
// 0-255 for the mixer. False with the pad marked.
bool read_xpt(uint16_t *xpt)
{
    _SCRPAD_DATA *p = pad();
    // Blank is a success that leaves *xpt at its preset, which may be kNoXpt.
    if (scrpad_get_cnt(p) == 0)
        return true;
    const int32_t v = scrpad_get_num(p);
    // The device decides the range: 0 is refused for the switcher but valid for the mixer, and so
    // is 200.
    const bool ok = LmModXptDev == 0 ? (v >= 1 && v <= 128) : (v >= 0 && v <= 255);
    if (!ok) {
        pad_error(DISP_ERROR_MSG_SCR_NUM_ENTRY);
        return false;
    }
    *xpt = uint16_t(v);
    scrpad_data_clear(p);
    return true;
}

// Within X-POINT, e->after carries the old crosspoint and e->new_num the new one. Both are shared
// dialog fields, so they must be preset when the function opens.
void xpt_steps(uint16_t key, int step)
{
    EDIT_NUM_DATA *e = num_data();
    switch (step) {
    case DLG_STEP_LM_MOD_XPT_SEL_XPT:
        // F1 and F2 choose the device at this step only; at the reel step F1 opens the text pad.
        if (key == DMK_F1 || key == DMK_F2) {
            LmModXptDev = key == DMK_F1 ? 0 : 1;
        } else if (key == DMK_STORE) {
            xpt_store();
        } else if (!reel_source_key(key, e->old_reel, true) && is_enter(key)) {
            to_step(DLG_STEP_LM_MOD_XPT_SEL_REEL, DISP_FUNC_KEY_LM_TEXT);
            // The presets wait for ENTER because they depend on the device as well as the reel,
            // and both can still change at this step.
            lm_modify_xpt_def_set();
        }
        return;
    case DLG_STEP_LM_MOD_XPT_SEL_REEL:
        if (key == DMK_STORE) {
            xpt_store();
            return;
        }
        // A different reel has a different old crosspoint, so the presets are redone. ENTER
        // returns 2 and keeps them.
        if (reel_select(key, e->old_reel, DLG_STEP_LM_MOD_XPT_SET_REEL, DLG_STEP_LM_MOD_XPT_OLD_XPT,
                        DISP_FUNC_KEY_NO, true) == 1)
            lm_modify_xpt_def_set();
        return;
    case DLG_STEP_LM_MOD_XPT_SET_REEL:
        if (reel_text(key, e->old_reel, DLG_STEP_LM_MOD_XPT_OLD_XPT, DISP_FUNC_KEY_NO))
            lm_modify_xpt_def_set();
        return;
    case DLG_STEP_LM_MOD_XPT_OLD_XPT:
    case DLG_STEP_LM_MOD_XPT_NEW_XPT:
        if (key == DMK_STORE)
            xpt_store();
        else if (is_enter(key) && read_xpt(step == DLG_STEP_LM_MOD_XPT_OLD_XPT ? &e->after : &e->new_num))
            keycode_set_dlg_step(step + 1);
        return;
    case DLG_STEP_LM_MOD_XPT_START:
    case DLG_STEP_LM_MOD_XPT_END:
    case DLG_STEP_LM_MOD_XPT_EXEC:
        if (key == DMK_STORE)
            xpt_store();
        else if (step != DLG_STEP_LM_MOD_XPT_EXEC)
            range_step(key, step == DLG_STEP_LM_MOD_XPT_START, step + 1);
        return;
    case DLG_STEP_LM_MOD_XPT_PROC:
        // Runs the job posted by xpt_store, with the reel, device and numbers as they stood when
        // STORE was pressed.
        if (key == DMK_INT_LM_EXEC) {
            continue_pfkey();
            Reel r(e->old_reel);
            modify_result(lo_ModTmpXpt(e->start, e->end, r.s, LmModXptDev, e->after, e->new_num));
        }
        return;
    default:
        return;
    }
}

// ---- menu -------------------------------------------------------------------------------

void open_reel_name()
{
    EDIT_NUM_DATA *e = num_data();
    mon_reel(e->old_reel, false);
    // The new name starts as a copy, so the text pad at the new-reel step opens on the old name
    // ready to be altered.
    std::memcpy(e->new_reel, e->old_reel, 7);
    to_step(DLG_STEP_LM_MOD_REEL_SEL_OLD, DISP_FUNC_KEY_LM_TEXT);
}

void open_edit_mode()
{
    EDIT_NUM_DATA *e = num_data();
    uint32_t m = 0;
    lm_get_crt_edit_mode(&m);
    // Equal and taken from the current mode, so the operator only has to change what differs.
    e->old_editmode = e->new_editmode = m;
    keycode_init_dlgmod_Insert_Func_Stup_Page();
    to_step(DLG_STEP_LM_MOD_EDMD_OLD, DISP_FUNC_KEY_AUDIO_INSERT);
}

void open_rtime()
{
    EDIT_NUM_DATA *e = num_data();
    char master[8];
    lm_get_sel_reel_name(LOGID_R, master);
    // Without a recorder reel there is nothing to modify: the error is shown and the dialog stays
    // in the menu.
    if (master[0] == 0) {
        disp_set_dlg_err(DISP_ERROR_MSG_UNMNT, 1);
        return;
    }
    reel_clear(e->old_reel);
    std::memcpy(e->old_reel, master, 7);
    lm_get_master_rec_in_tc(&e->old_time);
    // -1 marks the new time as not yet given, in the same timecode type as the old one.
    TcSetPosData(&e->new_time, -1, e->old_time.tctype);
    to_step(DLG_STEP_LM_MOD_RTIME_OLD, DISP_FUNC_KEY_NO);
}

void open_ptime()
{
    EDIT_NUM_DATA *e = num_data();
    // The recorder's reel is left out here, so with the recorder selected the field starts empty
    // and the time preset becomes 0.
    mon_reel(e->old_reel, true);
    lm_modify_ptime_def_set();
    to_step(DLG_STEP_LM_MOD_PTIME_SEL_REEL, DISP_FUNC_KEY_LM_TEXT);
}

void open_clear_rec() { to_step(DLG_STEP_LM_MOD_CLR_MRK_START, DISP_FUNC_KEY_NO); }
void open_set_rec() { to_step(DLG_STEP_LM_MOD_SET_MRK_START, DISP_FUNC_KEY_NO); }

void open_frame_mode()
{
    mon_reel(num_data()->old_reel, false);
    to_step(DLG_STEP_LM_MOD_FRM_SEL_REEL, DISP_FUNC_KEY_LM_TEXT);
}

void open_field_edit()
{
    EDIT_NUM_DATA *e = num_data();
    // Any setting other than 1 starts as 0; the values 2 and 3 can come only from the function
    // keys.
    e->field = zek_init_get_field_editing(zek_init_get_cur_init_data()) == 1 ? 1 : 0;
    mon_reel(e->old_reel, false);
    to_step(DLG_STEP_LM_MOD_FIELD_EDIT_SEL_REEL, DISP_FUNC_KEY_LM_TEXT);
}

void open_xpoint()
{
    EDIT_NUM_DATA *e = num_data();
    // Must be 0 before the row is shown, since a mixer choice from an earlier dialog would
    // otherwise still be in force.
    LmModXptDev = 0;
    mon_reel(e->old_reel, false);
    e->after = e->new_num = kNoXpt;
    to_step(DLG_STEP_LM_MOD_XPT_SEL_XPT, DISP_FUNC_KEY_LM_MODIFY_XPT);
}

struct MenuRow {
    uint16_t key;
    void (*open)();
};
constexpr MenuRow menu_rows[] = {
    {DMK_F1, open_reel_name}, {DMK_F2, open_edit_mode},  {DMK_F3, open_rtime},
    {DMK_F4, open_ptime},     {DMK_F5, open_clear_rec},  {DMK_F6, open_set_rec},
    {DMK_F7, open_frame_mode}, {DMK_F8, open_field_edit}, {DMK_F9, open_xpoint},
};

void menu_key(uint16_t key)
{
    for (const MenuRow &r : menu_rows) {
        if (r.key != key)
            continue;
        // Matches lm_modify_init_step, which shows the row without the frame function when the
        // rate is not NTSC. The key has to be refused here too, as hiding its label does not
        // disable it.
        if (key == DMK_F7 && !zekSysFrameRateIsNTSC())
            return;
        // Before open(), so that the first step of each function already has a range for STORE.
        preset_range();
        r.open();
        return;
    }
}

} // namespace

uint8_t lm_get_frm_mode() { return LmModFrMod; }
uint8_t lm_get_tmp_xpt_dev() { return LmModXptDev; }
void lm_set_frm_mode(uint8_t mode) { LmModFrMod = mode; }
// A value set before X-POINT is opened is lost, because open_xpoint writes 0.
void lm_set_tmp_xpt_dev(uint8_t dev) { LmModXptDev = dev; }

void lm_modify_init_step()
{
    keycode_set_dlg_mode(DLG_MODE_LM_MODIFY);
    to_step(DLG_STEP_LM_MODIFY_MENU,
            zekSysFrameRateIsNTSC() ? DISP_FUNC_KEY_LM_MODIFY : DISP_FUNC_KEY_LM_MODIFY_WITHOUT_FRM);
}

// Fills old_time from the reel in old_reel and marks new_time as not given. It runs when P-TIME
// opens and after each reel choice, replacing any time typed before.
void lm_modify_ptime_def_set()
{
    EDIT_NUM_DATA *e = num_data();
    DM_DATA *dm = dm_get_cur_dmdata();
    int32_t id = kNoSource;
    if (!reel_empty(e->old_reel)) {
        // The first of the 42 ids whose reel matches in all 7 bytes wins, so a reel present on
        // several sources yields the lowest id.
        for (int32_t i = 0; i <= 41; ++i) {
            const uint8_t *r = dm_get_reel(dm, uint32_t(i));
            if (r != nullptr && std::memcmp(r, e->old_reel, 7) == 0) {
                id = i;
                break;
            }
        }
    }
    const uint32_t rec = dm_get_rec(dm);
    // With no matching source, the recorder's timecode type is used.
    const uint8_t type = dm_env()->sys_data_get_tc_type(id == kNoSource ? rec : uint32_t(id));
    if (id == kNoSource) {
        // 0 counts as a valid preset in time_steps, so ENTER on a blank pad is accepted for an
        // unknown reel.
        TcSetPosData(&e->old_time, 0, type);
    } else if (uint32_t(id) == rec) {
        // Negative on purpose for time_steps: with the recorder's own reel the operator has to
        // type the old time.
        TcSetPosData(&e->old_time, -1, type);
    } else {
        const uint8_t stat = dm_get_inpoint_stat(dm, uint32_t(id));
        // The source's in-point is the preset unless its status is 0 or 5, in which case the time
        // starts at 0.
        if (stat != 0 && stat != 5)
            e->old_time = *dm_get_inpoint(dm, uint32_t(id));
        else
            TcSetPosData(&e->old_time, 0, type);
    }
    // Comes last because old_time may have been copied from an in-point, along with its type.
    TcSetPosData(&e->new_time, -1, e->old_time.tctype);
}

void lm_modify_xpt_def_set()
{
    EDIT_NUM_DATA *e = num_data();
    // Set before the tests, so every early return leaves both numbers blank.
    e->after = e->new_num = kNoXpt;
    DM_DATA *dm = dm_get_cur_dmdata();
    // Only a recalled edit supplies a preset; on any other page the old crosspoint stays kNoXpt
    // until typed.
    if (!is_recall_page(dm) || reel_empty(e->old_reel))
        return;
    // Stands when no id from 0 to 41 carries the reel, so black's crosspoint is then looked up.
    int32_t id = LOGID_BLACK;
    for (int32_t i = 0; i <= 41; ++i) {
        const uint8_t *r = dm_get_reel(dm, i);
        if (r != nullptr && std::memcmp(r, e->old_reel, 7) == 0) {
            id = i;
            break;
        }
    }
    // Only the old crosspoint is preset; the new one stays kNoXpt.
    e->after = LmModXptDev == 1 ? dm_get_mixer_tmpxpt(dm, id) : dm_get_swer_tmpxpt(dm, id);
}

// Each test checks only the upper end of a chain, so the step values must ascend in the order of
// these branches: reel, edit mode, R-TIME, P-TIME, clear, set, frame, field, crosspoint. A new
// step has to lie inside its own chain's range, or its keys go to the wrong function. Steps beyond
// the last chain are ignored.
void keycode_dlgmod_lm_modify(uint16_t key)
{
    const int step = keycode_get_dlg_step();
    if (step == DLG_STEP_LM_MODIFY_MENU) {
        menu_key(key);
    } else if (step <= DLG_STEP_LM_MOD_REEL_EXEC) {
        reel_steps(key, step);
    } else if (step <= DLG_STEP_LM_MOD_EDMD_EXEC) {
        edmd_steps(key, step);
    } else if (step <= DLG_STEP_LM_MOD_RTIME_EXEC) {
        time_steps(key, step, DLG_STEP_LM_MOD_RTIME_OLD, false);
    } else if (step <= DLG_STEP_LM_MOD_PTIME_EXEC) {
        ptime_steps(key, step);
    } else if (step <= DLG_STEP_LM_MOD_CLR_MRK_EXEC) {
        rec_mark_steps(key, step, DLG_STEP_LM_MOD_CLR_MRK_START, 0);
    } else if (step <= DLG_STEP_LM_MOD_SET_MRK_EXEC) {
        rec_mark_steps(key, step, DLG_STEP_LM_MOD_SET_MRK_START, 1);
    } else if (step <= DLG_STEP_LM_MOD_FRM_PROC) {
        frm_steps(key, step);
    } else if (step <= DLG_STEP_LM_MOD_FIELD_EDIT_EXEC) {
        field_steps(key, step);
    } else if (step <= DLG_STEP_LM_MOD_XPT_PROC) {
        xpt_steps(key, step);
    }
}
