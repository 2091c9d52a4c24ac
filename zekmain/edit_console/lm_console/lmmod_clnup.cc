// CLEAN UP and ADVANCED CLEAN UP: their dialogs (console mode 3) and their
// jobs in the list-management console, one engine step per pass; and the
// console's key handler for all its jobs.
#include "zekmain/edit_console/lm_console/lmmod.h"

#include <cstdio>
#include <cstring>

#include "zekmain/disp/disp_dlg.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/keycode_store_int.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/netif/pcl.h"

namespace {

// The operator's choice in the dialog. SelectFunc 0 to 4 names one function and 5 the automatic
// set, in which bit f of AutoCleanUp switches function f on. Opening the dialog does not reset it,
// so the last choice is offered again.
struct LM_ADVCLNUP_INFO {
    uint8_t SelectFunc;
    uint32_t AutoCleanUp;
};
LM_ADVCLNUP_INFO LmAdvCleanUp = {LM_ADVCLNUP_EXEC_AUTOCLNUP, 0xFFFFFFFFu};
// The running job, kept apart from the dialog's choice; ExecMode LM_ADVCLNUP_EXEC_MAX means that
// no function is running.
LMMOD_ADVCLNUP_INFO LmmodAdvCleanUp = {0, 0, 0, LM_ADVCLNUP_EXEC_MAX};

// Bits 0 to 4, one for each entry of kAdvFuncs.
constexpr uint32_t kAllFunctions = 0x1F;

// One function of ADVANCED CLEAN UP.
struct AdvFunc {
    // Returns 0 on success, the reverse of lo_ModInitCleanUp(), which returns 0 on failure.
    int (*init)(uint16_t first, uint16_t last);
    // Returns 1 while there is more to do, 0 when the function is finished and -1 on an engine
    // error explained by *code. It gets the range by address and can change it for the functions
    // that follow.
    int (*exec)(int *code, uint16_t *first, uint16_t *last);
    int (*stat)(uint32_t *total, uint32_t *finished);
};
// The order must match the LM_ADVCLNUP_EXEC_ values, since ExecMode and the bit numbers of
// ExecFlag index this table directly.
constexpr AdvFunc kAdvFuncs[] = {
    {lo_ModInitSeparateCleanUp, lo_ModStepSeparateCleanUp, lo_ModStatSeparateCleanUp},
    {lo_ModInitOverlapCleanUp, lo_ModStepOverlapCleanUp, lo_ModStatOverlapCleanUp},
    {lo_ModInitJoinCleanUp, lo_ModStepJoinCleanUp, lo_ModStatJoinCleanUp},
    {lo_ModInitMaximizeCleanUp, lo_ModStepMaximizeCleanUp, lo_ModStatMaximizeCleanUp},
    {lo_ModInitPullupCleanUp, lo_ModStepPullupCleanUp, lo_ModStatPullupCleanUp},
};

bool is_recall_page(const DM_DATA *dm) { return dm != nullptr && (dm_get_edittag(dm) & DM_EDITTAG_RECALL) != 0; }

// The job asks for its next step with a key instead of looping, which returns control to the main
// loop, so ALL STOP can come in between two steps.
void post(uint16_t key)
{
    pclIntPipSendKeyCode(key);
    disp_set_no_ctrl();
}

// Any other code, 0 included, gives the unknown-error message.
int engine_error_msg(int code)
{
    if (code == -10)
        return DISP_ERROR_MSG_STORE_EDIT_NUM;
    if (code == -2)
        return DISP_ERROR_MSG_STORE_MEMORY_FULL;
    return DISP_ERROR_MSG_UNKNOWN;
}

// The ending of a clean-up job: backup, renumbering, the new page's number,
// back to the DM console with the dialog closed.
void clnup_ending(int recall_reason)
{
    lo_intBackupTrigger();
    req_scroll_data();
    DM_DATA *dm = dm_get_cur_dmdata();
    uint16_t n = dm_get_editnum(dm);
    exec_auto_renumber(&n);
    const int32_t next = lo_GetEditNumberNew();
    const bool recall = is_recall_page(dm);
    // On a recalled edit the number goes to the new page's DM, and the recalled DM is not given a
    // number here.
    DM_DATA *np = recall ? dm_get_new_page_dmdata() : dm;
    // The number is only ever raised: with 120 as the next free number, a page at 100 moves to 120
    // and a page at 150 stays. The range test also keeps the cast to 16 bits exact.
    if (next >= 1 && next <= 9999 && dm_get_editnum(np) < next)
        dm_set_editnum(np, uint16_t(next));
    if (recall) {
        dm_new_page_recall(recall_reason);
    } else {
        disp_dm_editnum();
        disp_scrl_area();
    }
    keycode_set_cons_mode(CONS_MODE_DM);
    // The dialog is set back here, so callers with an error to show call disp_set_dlg_err() after
    // this ending, not before it.
    keycode_init_dlg();
    // Undoes the pause_pfkey() made when the job was started.
    continue_pfkey();
}

void lmmod_clnup_init() { clnup_ending(15); }

// Used for a finished, a stopped and a failed job alike. The job record is emptied first, so
// functions still waiting in ExecFlag are dropped.
void lmmod_advclnup_exit()
{
    LmmodAdvCleanUp.ExecMode = LM_ADVCLNUP_EXEC_MAX;
    LmmodAdvCleanUp.ExecFlag = 0;
    clnup_ending(7);
}

// ---- CLEAN UP dialog ---------------------------------------------------------------

void clnup_execute()
{
    const EDIT_NUM_DATA *e = edl_get_edit_num_data();
    // A range of one edit starts no job: the buzzer sounds and the dialog closes.
    if (e->start == e->end) {
        alarmKeyboardBuzzer_STORE();
        keycode_init_dlg();
        return;
    }
    // The engine is prepared before the console changes, so on a refusal the dialog keeps its mode
    // and step and shows the error.
    if (!lo_ModInitCleanUp(e->start, e->end)) {
        disp_set_dlg_err(DISP_ERROR_MSG_UNKNOWN, 1);
        return;
    }
    keycode_set_cons_mode(CONS_MODE_LM);
    // lmmod_clnup_main() accepts its step key only in this step. The dialog mode stays as it is,
    // because keycode_lmmod() finds the job by it.
    keycode_set_dlg_step(DLG_STEP_LM_CLNUP_EXEC);
    pause_pfkey();
    pclIntPipSendKeyCode(DMK_INT_LM_CLNUP);
    disp_clnup_prog_init();
}

// ---- ADVANCED CLEAN UP dialog ----------------------------------------------------------

void advclnup_execute()
{
    const EDIT_NUM_DATA *e = edl_get_edit_num_data();
    LMMOD_ADVCLNUP_INFO &j = LmmodAdvCleanUp;
    // The choice becomes a bit set: the automatic set 0xFFFFFFFF is cut to 0x1F, while the single
    // function 2 (join) gives 1 << 2 = 4.
    j.ExecFlag = LmAdvCleanUp.SelectFunc == LM_ADVCLNUP_EXEC_AUTOCLNUP ? (LmAdvCleanUp.AutoCleanUp & kAllFunctions)
                                                                      : 1u << LmAdvCleanUp.SelectFunc;
    // Reached when the automatic set has all its functions switched off; nothing is started.
    if (j.ExecFlag == 0) {
        alarmKeyboardBuzzer_STORE();
        keycode_init_dlg();
        return;
    }
    // The job works on its own copy of the range, as the engine steps may change it while the
    // dialog's numbers stay as entered.
    j.StartEditNum = e->start;
    j.EndEditNum = e->end;
    j.ExecMode = LM_ADVCLNUP_EXEC_MAX;
    keycode_set_cons_mode(CONS_MODE_LM);
    // The first posted key must find this step, in which lmmod_advclnup_main() picks the first
    // function.
    keycode_set_dlg_step(DLG_STEP_LM_ADVCLNUP_EXEC_PRE_PROC);
    disp_set_func(DISP_FUNC_KEY_NO);
    pclIntPipSendKeyCode(DMK_INT_LM_EXEC);
    pause_pfkey();
}

// F1-F7 and STORE of steps 208 to 210; true when the key was one of them.
bool advclnup_function_key(uint16_t key)
{
    switch (key) {
    case DMK_F1:
        keycode_set_dlg_step(DLG_STEP_LM_ADVCLNUP_RANGE_START);
        return true;
    case DMK_F2:
        LmAdvCleanUp.SelectFunc = LM_ADVCLNUP_EXEC_AUTOCLNUP;
        keycode_set_dlg_step(DLG_STEP_LM_ADVCLNUP_SELECT_AUTOCLP);
        disp_set_func(DISP_FUNC_KEY_LM_ADVCLNUP_SELECT_AUTOCLP);
        return true;
    case DMK_F3:
    case DMK_F4:
    case DMK_F5:
    case DMK_F6:
    case DMK_F7:
        // F3 gives 0 (separate) and F7 gives 4 (pull-up), which needs the key codes F3 to F7 to be
        // consecutive. The step is not changed, so a range entry in progress goes on.
        LmAdvCleanUp.SelectFunc = uint8_t(key - DMK_F3);
        return true;
    case DMK_STORE:
        advclnup_execute();
        return true;
    default:
        return false;
    }
}

} // namespace

void lm_clnup_init_step()
{
    EDIT_NUM_DATA *e = edl_get_edit_num_data();
    // The whole list is the default range, so STORE without any number entered works from the
    // first edit to the last.
    e->start = lo_GetEditNumberTop();
    e->end = lo_GetEditNumberEnd();
    keycode_set_dlg_mode(DLG_MODE_LM_CLNUP);
    keycode_set_dlg_step(DLG_STEP_LM_CLNUP_START);
    disp_set_func(DISP_FUNC_KEY_NO);
}

void keycode_dlgmod_lm_clnup(uint16_t key)
{
    EDIT_NUM_DATA *e = edl_get_edit_num_data();
    const int step = keycode_get_dlg_step();
    if (step != DLG_STEP_LM_CLNUP_MAIN && step != DLG_STEP_LM_CLNUP_START && step != DLG_STEP_LM_CLNUP_END)
        return;
    // STORE is taken in all three steps and uses the range as it stands.
    if (key == DMK_STORE) {
        clnup_execute();
        return;
    }
    if (step == DLG_STEP_LM_CLNUP_START)
        edl_take_range_first(key, &e->start, nullptr, DLG_STEP_LM_CLNUP_END);
    else if (step == DLG_STEP_LM_CLNUP_END && edl_take_range_last(key, e->start, &e->end))
        keycode_set_dlg_step(DLG_STEP_LM_CLNUP_MAIN);
}

void lm_advclnup_init_step()
{
    EDIT_NUM_DATA *e = edl_get_edit_num_data();
    e->start = lo_GetEditNumberTop();
    e->end = lo_GetEditNumberEnd();
    keycode_set_dlg_mode(DLG_MODE_LM_ADVCLNUP);
    // Starts on the function choice, not on the range as CLEAN UP does; F1 leads to the range.
    keycode_set_dlg_step(DLG_STEP_LM_ADVCLNUP_SELECT_MAIN);
    disp_set_func(DISP_FUNC_KEY_LM_ADVCLNUP_SELECT_MAIN);
}

void keycode_dlgmod_lm_advclnup(uint16_t key)
{
    EDIT_NUM_DATA *e = edl_get_edit_num_data();
    switch (keycode_get_dlg_step()) {
    case DLG_STEP_LM_ADVCLNUP_SELECT_MAIN:
        advclnup_function_key(key);
        return;
    case DLG_STEP_LM_ADVCLNUP_RANGE_START:
        // Function keys go first; only a key they do not take reaches the number entry.
        if (!advclnup_function_key(key))
            edl_take_range_first(key, &e->start, nullptr, DLG_STEP_LM_ADVCLNUP_RANGE_END);
        return;
    case DLG_STEP_LM_ADVCLNUP_RANGE_END:
        if (!advclnup_function_key(key) && edl_take_range_last(key, e->start, &e->end))
            keycode_set_dlg_step(DLG_STEP_LM_ADVCLNUP_SELECT_MAIN);
        return;
    case DLG_STEP_LM_ADVCLNUP_SELECT_AUTOCLP:
        // In this step STORE is not taken; ENTER has to return to the main choice before the job
        // can be started.
        if (key == DMK_ENTER) {
            keycode_set_dlg_step(DLG_STEP_LM_ADVCLNUP_SELECT_MAIN);
            disp_set_func(DISP_FUNC_KEY_LM_ADVCLNUP_SELECT_MAIN);
        } else if (key >= DMK_F3 && key <= DMK_F7) {
            // Each key flips its own bit: F4 turns 0x1F into 0x1D, which leaves out the overlap
            // function.
            LmAdvCleanUp.AutoCleanUp ^= 1u << (key - DMK_F3);
        } else if (key == DMK_F8) {
            // F8 clears the set only when all five functions are on; a partial set such as 0x1D is
            // filled first. The bits above the fifth have no effect, since advclnup_execute()
            // masks them off.
            LmAdvCleanUp.AutoCleanUp =
                (LmAdvCleanUp.AutoCleanUp & kAllFunctions) == kAllFunctions ? 0 : 0xFFFFFFFFu;
        }
        return;
    default:
        return;
    }
}

uint8_t lm_advclnup_selectfunc_get() { return LmAdvCleanUp.SelectFunc; }
// Hands out the live set, so a write through the pointer changes the dialog's choice.
uint32_t *lm_advclnup_autoclnup_get() { return &LmAdvCleanUp.AutoCleanUp; }
uint32_t lmmod_get_advclnup_exec_mode() { return LmmodAdvCleanUp.ExecMode; }
const LMMOD_ADVCLNUP_INFO *lmmod_advclnup_get_info() { return &LmmodAdvCleanUp; }

void lm_advclnup_reset()
{
    LmAdvCleanUp = {LM_ADVCLNUP_EXEC_AUTOCLNUP, 0xFFFFFFFFu};
    LmmodAdvCleanUp = {0, 0, 0, LM_ADVCLNUP_EXEC_MAX};
}

void lm_advclnup_set_state(uint8_t select, uint32_t autoclnup, uint32_t exec_mode)
{
    LmAdvCleanUp.SelectFunc = select;
    LmAdvCleanUp.AutoCleanUp = autoclnup;
    LmmodAdvCleanUp.ExecMode = exec_mode;
}

// ---- the jobs in the console -----------------------------------------------------------

void lmmod_clnup_main(uint16_t key)
{
    // ALL STOP takes the same ending as a finished job, but without the buzzer.
    if (key == DMK_ALL_STOP) {
        lmmod_clnup_init();
        return;
    }
    // Other keys have no effect on the job, nor has a step key that arrives when the dialog is not
    // in the execution step.
    if (key != DMK_INT_LM_CLNUP || keycode_get_dlg_step() != DLG_STEP_LM_CLNUP_EXEC) {
        disp_set_no_ctrl();
        return;
    }
    int code = 0;
    const int stepped = lo_ModStepCleanUp(&code);
    uint32_t total = 0, done = 0;
    lo_ModStatCleanUp(&total, &done);
    if (!stepped) {
        // The ending closes the dialog, so the error message has to come after it.
        lmmod_clnup_init();
        disp_set_dlg_err(engine_error_msg(code), 1);
        return;
    }
    // Equal counts are the sign of completion, so a job with nothing to do, 0 of 0, ends after its
    // first step.
    if (done != total) {
        post(DMK_INT_LM_CLNUP);
        disp_dlg_clnup_prog(done, total);
        return;
    }
    lmmod_clnup_init();
    alarmKeyboardBuzzer_STORE();
}

void lmmod_advclnup_main(uint16_t key)
{
    LMMOD_ADVCLNUP_INFO &j = LmmodAdvCleanUp;
    if (key == DMK_ALL_STOP) {
        lmmod_advclnup_exit();
        return;
    }
    const int step = keycode_get_dlg_step();
    if (key != DMK_INT_LM_EXEC ||
        (step != DLG_STEP_LM_ADVCLNUP_EXEC_PRE_PROC && step != DLG_STEP_LM_ADVCLNUP_EXEC)) {
        disp_set_no_ctrl();
        return;
    }
    // Picks the lowest bit left, so the functions run in table order whatever order they were
    // chosen in. ExecFlag 0x0A runs 1 (overlap) and leaves 0x08, then runs 3 (maximize) and leaves
    // 0, and the next pass ends the job.
    if (step == DLG_STEP_LM_ADVCLNUP_EXEC_PRE_PROC) {
        uint32_t mode = LM_ADVCLNUP_EXEC_MAX;
        for (uint32_t f = 0; f < LM_ADVCLNUP_EXEC_MAX; ++f)
            if (j.ExecFlag & (1u << f)) {
                mode = f;
                break;
            }
        if (mode == LM_ADVCLNUP_EXEC_MAX) {
            lmmod_advclnup_exit();
            alarmKeyboardBuzzer_STORE();
            return;
        }
        // The bit is cleared before the function starts, otherwise this step would pick the same
        // function again when it returns here.
        j.ExecFlag &= ~(1u << mode);
        j.ExecMode = mode;
        // The overlap function is skipped for a range of one edit. The step then stays at the
        // choice, and the key posted below goes straight to the next function.
        if (!(mode == LM_ADVCLNUP_EXEC_CLEANOLP && j.StartEditNum == j.EndEditNum)) {
            disp_dlg_advclnup_progress_init(uint8_t(mode));
            if (kAdvFuncs[mode].init(j.StartEditNum, j.EndEditNum) != 0) {
                lmmod_advclnup_exit();
                disp_set_dlg_err(DISP_ERROR_MSG_UNKNOWN, 1);
                return;
            }
            keycode_set_dlg_step(DLG_STEP_LM_ADVCLNUP_EXEC);
        }
        post(DMK_INT_LM_EXEC);
        return;
    }
    // Keeps ExecMode within kAdvFuncs: the value for no function running would index past its end.
    if (j.ExecMode >= LM_ADVCLNUP_EXEC_MAX) {
        lmmod_advclnup_exit();
        disp_set_dlg_err(DISP_ERROR_MSG_INTERNAL, 1);
        return;
    }
    int code = 0;
    // The job's own range is passed by address, so the next function starts with the range this
    // one leaves.
    const int r = kAdvFuncs[j.ExecMode].exec(&code, &j.StartEditNum, &j.EndEditNum);
    if (r == 0) {
        // This function is finished; the key posted at the end makes the next pass choose another
        // one or end the job.
        keycode_set_dlg_step(DLG_STEP_LM_ADVCLNUP_EXEC_PRE_PROC);
    } else if (r == 1) {
        uint32_t total = 0, done = 0;
        kAdvFuncs[j.ExecMode].stat(&total, &done);
        disp_dlg_advclnup_progress(uint8_t(j.ExecMode), done, total);
    } else {
        // The engine's code is used only with -1; any other unexpected result counts as an
        // internal error.
        const int msg = r == -1 ? engine_error_msg(code) : int(DISP_ERROR_MSG_INTERNAL);
        lmmod_advclnup_exit();
        disp_set_dlg_err(msg, 1);
        return;
    }
    post(DMK_INT_LM_EXEC);
}

void keycode_lmmod(uint16_t keycode, int dlg_mode, int cont)
{
    (void)cont;
    struct Row {
        int dlg_mode;
        void (*main)(uint16_t key);
    };
    static constexpr Row rows[] = {
        {DLG_MODE_LM_CLNUP, lmmod_clnup_main},
        {DLG_MODE_LM_GAP, lmmod_gaplist_main},
        {DLG_MODE_LM_ADVCLNUP, lmmod_advclnup_main},
        {DLG_MODE_LM_QTRACE, lmmod_qtrace_main},
    };
    // The dialog mode left by the starting dialog selects the job; a mode without a row drops the
    // key.
    for (const Row &r : rows)
        if (r.dlg_mode == dlg_mode) {
            r.main(keycode);
            return;
        }
}
