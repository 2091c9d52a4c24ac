// The list-management console (console mode 9): the long list jobs run one
// engine step per main-loop pass, each step posting its own internal key,
// while only ALL STOP is taken. CLEAN UP and ADVANCED CLEAN UP with their
// dialogs (lmmod_clnup.cc), the gap list (lmmod_gaplist.cc) and the quick
// trace (lmmod_qtrace.cc) are its jobs.
#pragma once

#include <cstdint>

#include "zekmain/lm/lm_data.h"
#include "zekmain/lm/lm_jobs.h"

enum : uint16_t {
    DMK_ALL_STOP = 0x1039,
    DMK_INT_LM_CLNUP = 0xF002, // next clean-up step
    DMK_INT_LM_GAP = 0xF012,   // next gap-search step
    DMK_INT_LM_REELSUM = 0xF01C, // the reel summary
};

// Advanced clean-up functions.
enum : uint32_t {
    LM_ADVCLNUP_EXEC_SEPARATE = 0,
    LM_ADVCLNUP_EXEC_CLEANOLP = 1,
    LM_ADVCLNUP_EXEC_JOIN = 2,
    LM_ADVCLNUP_EXEC_MAXIMIZE = 3,
    LM_ADVCLNUP_EXEC_PULLUP = 4,
    LM_ADVCLNUP_EXEC_AUTOCLNUP = 5,
    LM_ADVCLNUP_EXEC_MAX = 5,
};

// Key handler of console mode 9, by dialog mode.
void keycode_lmmod(uint16_t keycode, int dlg_mode, int cont);

// ---- clean-up ----------------------------------------------------------------------
void keycode_dlgmod_lm_clnup(uint16_t key);
void keycode_dlgmod_lm_advclnup(uint16_t key);
void lmmod_clnup_main(uint16_t key);
void lmmod_advclnup_main(uint16_t key);
uint8_t lm_advclnup_selectfunc_get();
uint32_t *lm_advclnup_autoclnup_get();
uint32_t lmmod_get_advclnup_exec_mode();
// The running advanced clean-up job's range and remaining functions.
typedef struct _LMMOD_ADVCLNUP_INFO {
    uint16_t StartEditNum;
    uint16_t EndEditNum;
    uint32_t ExecFlag;
    uint32_t ExecMode;
} LMMOD_ADVCLNUP_INFO;
const LMMOD_ADVCLNUP_INFO *lmmod_advclnup_get_info();
// Back to the start values: SELECT 5, AUTO CLEAN UP all, no job.
void lm_advclnup_reset();
// The choice, the AUTO CLEAN UP set and the running function as given
// (tests of the screen's messages).
void lm_advclnup_set_state(uint8_t select, uint32_t autoclnup, uint32_t exec_mode);

// ---- quick trace (lmmod_qtrace.cc) -------------------------------------------------
constexpr int LM_QTRACE_REEL_MAX = 16;
constexpr size_t LM_QTRACE_BLOCK_SIZE = 0xA00000;
typedef struct _LM_QTRACE_MNG {
    char DestEDL[9];   // destination EDL name
    char TempEDL[9];   // name being entered
    uint32_t Track;    // tracks to trace: edit-mode bits 2 (video) and 3-18 (audio 1-16)
    uint8_t FuncKeyPage;
    lm_edit_data *p_IntEdl; // the list the trace writes into (none outside a run)
    void *p_TmpEdl;         // the block holding it
    int Result_EditCnt;     // -1 no result, -2 stopped by ALL STOP, else edits of the result
    char Result_Reel[LM_QTRACE_REEL_MAX][7];
    lm_info_quicktrace *p_LibInfo; // the engine's trace state during a run
} LM_QTRACE_MNG;
LM_QTRACE_MNG *lm_qtrace_mng_get();
void keycode_dlgmod_lm_qtrace(uint16_t key);
void lmmod_qtrace_main(uint16_t key);
int lm_qtrace_main_funckey_get();
void lm_qtrace_main_funckey_set();
// 1 when `name` may name the destination directory of a trace: not empty,
// not "." or "..", no "/".
int lm_qtrace_dest_name_ok(const char *name);
// Frees a run's memory and empties the record (DestEDL too).
void lm_qtrace_reset();

// ---- gap list ----------------------------------------------------------------------
void lmmod_gaplist_main(uint16_t key);
