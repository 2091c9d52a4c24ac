// EDL load, save and merge key steps of the DM console: the format, the load
// mode and the edit range, handed over to the file console through its
// management records and internal key codes; and the merge itself, run on
// its internal key.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_dmmod_int.h"
#include "zekmain/file_utility/file_edl_io.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/list_operation/lo_paths.h"
#include "zekmain/netif/pcl.h"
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
#include "zekmain/system/zek_sys_svc.h"

namespace {

// Leads the operator through the load, save and merge dialogs, one key per step, collecting the
// choices in the load and save records and in the shared EDIT_NUM_DATA. Load and save then set the
// step and the file console mode and start the work by a file request or an internal key code.
// Merge stays in this dialog: it sends a key code, and file_merging_edl() runs when the internal
// merge key arrives in the merging step. In the range steps ENTER confirms a number and moves on,
// while STORE runs with the numbers already stored. Keys are paused at each hand-over, and
// file_merging_edl() resumes them for a merge.
constexpr const char *kReadWorkFile = "/var/tmp/zekworkr.tmp";
constexpr const char *kListFile = "internal_edl";
// The merge writes to this name in the folder of the list itself, so the final rename() stays
// within one directory.
constexpr const char *kMergeFile = "internal_tmp_edl";
// Marks a missing number in EDIT_NUM_DATA and is also what the pad lookup returns for an unknown
// edit. It lies above 9999, the highest edit number.
constexpr uint16_t kNoEdit = 0xFFFF;

bool is_enter(uint16_t key) { return key == DMK_ENTER || key == DMK_ENTER2; }
// F1-F10 become 1-10 and any other key 0, which no step accepts. This relies on the ten codes
// being consecutive.
int f_index(uint16_t key) { return key >= DMK_F1 && key <= DMK_F10 ? key - DMK_F1 + 1 : 0; }

// ---- load ----------------------------------------------------------------------

// Format codes of F1-F5 in the load format step (-1 none; F5 only at 24P).
int load_format(int f)
{
    // The codes are not the key numbers less one: code 2 is not offered for loading, so F3 gives 3
    // and F4 gives 4.
    switch (f) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 3:
        return 3;
    case 4:
        return 4;
    case 5:
        return zekSysVideoFormatIs24P() ? 5 : -1;
    default:
        return -1;
    }
}

void load_execute()
{
    char path[FILE_PATH_BUF];
    if (keycode_edl_file_chosen_path(path, sizeof path) != 0)
        return; // logged; the step stays
    // The chosen file is copied to the work file first. The dialog moves on only once the request
    // is accepted; on an error the step and the key input stay as they are.
    const int ret = floReqCopy(FLO_KEY_COPY, path, kReadWorkFile);
    if (ret != FloReqOk) {
        file_err_req_dlg_cont(ret, 0);
        return;
    }
    keycode_set_dlg_step(DLG_STEP_LOAD_EDL_PRE_PROC);
    keycode_set_cons_mode(CONS_MODE_FILE);
    // Cleared before the file console takes over, so that no file pointer of an earlier load is
    // left in the record.
    file_load_get_mng_data()->fp = nullptr;
    pause_pfkey();
}

// ---- save and merge ranges ----------------------------------------------------------

// The number typed for a range step, or the preset; kNoEdit with the pad in
// its error state when the typed number names no edit.
uint16_t range_number(uint16_t preset, bool *typed)
{
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    *typed = scrpad_get_cnt(pad) != 0;
    // The preset is returned unchecked and may itself be kNoEdit. `typed` lets the callers tell
    // that case from a typed number that was not found, for which the pad already shows the error.
    if (!*typed)
        return preset;
    const uint16_t n = lo_GetEditNumberScr(pad);
    if (n == kNoEdit)
        scrpad_set_scr_err_stat(pad, 1, DISP_ERROR_MSG_EDIT_NOT_FOUND);
    return n;
}

// ENTER at a start step: 0 moved on to the end step.
int range_start(EDIT_NUM_DATA *num, int next_step)
{
    bool typed = false;
    const uint16_t n = range_number(num->start, &typed);
    // Only a typed number that names no edit holds the step. An empty pad moves on with the preset
    // even if that is kNoEdit, and has_range() then keeps STORE from running.
    if (typed && n == kNoEdit)
        return -1;
    num->start = n;
    // The pad is emptied so that the digits of the start number are not read again as the end
    // number.
    if (typed)
        scrpad_data_clear(scrpad_get_cur_scrdata());
    disp_set_dlg_err(0, 0);
    keycode_set_dlg_step(next_step);
    return 0;
}

// ENTER at an end step: 0 moved on to the execute step.
int range_end(EDIT_NUM_DATA *num, int next_step)
{
    bool typed = false;
    const uint16_t n = range_number(num->end, &typed);
    // Stricter than the start step: a missing end number is refused whether typed or preset. The
    // error is set here only for the preset, since range_number() has already set it for a typed
    // one.
    if (n == kNoEdit) {
        if (!typed)
            scrpad_set_scr_err_stat(scrpad_get_cur_scrdata(), 1, DISP_ERROR_MSG_EDIT_NOT_FOUND);
        return -1;
    }
    // Compares with the start stored by the step before, so the start has to be confirmed first.
    // `num->end` is written only after both checks, and a refused number leaves the old end in
    // place.
    if (!lo_ChkEditNumberRange(num->start, n)) {
        scrpad_set_scr_err_stat(scrpad_get_cur_scrdata(), 1, DISP_ERROR_MSG_EDIT_ODR_INVER);
        return -1;
    }
    num->end = n;
    scrpad_data_clear(scrpad_get_cur_scrdata());
    keycode_set_dlg_step(next_step);
    disp_set_dlg_err(0, 0);
    return 0;
}

// Guards each STORE. It looks at the stored numbers alone: digits still on the pad count only
// after ENTER has taken them over.
bool has_range(const EDIT_NUM_DATA *num) { return num->start != kNoEdit && num->end != kNoEdit; }

void save_execute()
{
    // Step and console mode are set before the key code is sent, so whoever handles the code finds
    // them in place.
    keycode_set_dlg_step(DLG_STEP_SAVING_EDL);
    keycode_set_cons_mode(CONS_MODE_FILE);
    pclIntPipSendKeyCode(FLO_KEY_EDL_SAVE);
    pause_pfkey();
}

// Prepares the merge but does not run it: it builds the path of the chosen list, checks that the
// list can take the merge, and sends the key code. Each failure closes the dialog first and then
// shows its error.
void merge_execute(EDIT_NUM_DATA *num)
{
    const char *edl = file_get_tmp_edl();
    if (edl == nullptr || edl[0] == 0) {
        keycode_init_dlg();
        disp_set_dlg_err(DISP_ERROR_MSG_UNKNOWN, 1);
        return;
    }
    char dir[FILE_PATH_BUF];
    file_make_edl_path(dir, sizeof dir, file_get_cur_proj(), edl);
    // The file name is appended without a separator, so the folder path has to end in one.
    // snprintf() returns the length it needed, and a result as large as the buffer or larger
    // therefore means a cut path.
    const int n = std::snprintf(num->merge_trgt_path, sizeof num->merge_trgt_path, "%s%s", dir, kListFile);
    if (n < 0 || static_cast<size_t>(n) >= sizeof num->merge_trgt_path) {
        fprintf(stderr, "%s: list path of [%s] too long.\n", "keycode_dlgmod_merge_edl", edl);
        // The record outlives this call, so a cut path is not left in it.
        num->merge_trgt_path[0] = 0;
        keycode_init_dlg();
        disp_set_dlg_err(DISP_ERROR_MSG_INTERNAL, 1);
        return;
    }
    // The record keeps the path without the machine's prefix; lo_board_path() is applied at each
    // use, here and in file_merging_edl(), so the prefix is not added twice. The temporary string
    // lives until the call returns.
    if (!lo_MergePreChk(lo_board_path(num->merge_trgt_path).c_str())) {
        keycode_init_dlg();
        disp_set_dlg_err(DISP_ERROR_MSG_FRAME_RATE, 1);
        return;
    }
    // Has to come before the key code: keycode_dlgmod_merge_edl() runs the merge only in this
    // step.
    keycode_set_dlg_step(DLG_STEP_MERGING_EDL);
    pclIntPipSendKeyCode(FLO_KEY_EDL_MERGE);
    pause_pfkey();
}

} // namespace

// Nothing to reset: the choices live in the shared records, and no variable here outlasts a call.
void keycode_edl_file_reset() {}

int keycode_edl_file_chosen_path(char *out, size_t size)
{
    const _FloDirInfo *info = file_get_dir_info();
    const _FloDirItem *item = file_get_cur_dir();
    if (info == nullptr || item == nullptr) {
        fprintf(stderr, "%s: no file chosen.\n", "keycode_dlgmod_load_edl");
        return -1;
    }
    // The records need not end in a NUL: take at most their own sizes.
    const size_t dl = strnlen(info->path, sizeof info->path);
    const size_t nl = strnlen(item->name, sizeof item->name);
    // A directory alone would still give a path, but not one of a file, so an empty name counts as
    // nothing chosen.
    if (nl == 0) {
        fprintf(stderr, "%s: no file chosen.\n", "keycode_dlgmod_load_edl");
        return -1;
    }
    // Two limits apply: 288 characters in all, and the caller's buffer including the closing NUL.
    // A directory of 200 characters with a name of 88 is just accepted; a name of 89 is refused.
    // `out` is not touched on refusal.
    if (dl + nl > KEYCODE_EDL_PATH_MAX || dl + nl + 1 > size) {
        fprintf(stderr, "%s: path of %zu characters refused (at most %d).\n", "keycode_dlgmod_load_edl", dl + nl,
                KEYCODE_EDL_PATH_MAX);
        return -1;
    }
    // Copies by measured length, since the records may lack a NUL, and adds no separator: the
    // directory has to end in one.
    std::memcpy(out, info->path, dl);
    std::memcpy(out + dl, item->name, nl);
    out[dl + nl] = 0;
    return 0;
}

void keycode_dlgmod_load_edl(uint16_t key)
{
    _LOAD_EDL_MNG_DATA *ld = file_load_get_mng_data();
    const int f = f_index(key);
    switch (keycode_get_dlg_step()) {
    case DLG_STEP_LOAD_EDL_SEL_FRMT: {
        const int code = load_format(f);
        // An unused key, or F5 when the system is not at 24P, leaves format and step as they were.
        if (code < 0)
            return;
        ld->format = static_cast<uint8_t>(code);
        keycode_set_dlg_step(DLG_STEP_LOAD_EDL_SEL_MODE);
        disp_set_func(DISP_FUNC_KEY_LOAD_EDL_SEL_MODE);
        break;
    }
    // Picks only the branch, assemble or replace. The mode code is stored one step later, when F1
    // or F2 selects the variant: 0 and 1 for assemble without and with shift, 2 and 3 for replace
    // with keep and clear.
    case DLG_STEP_LOAD_EDL_SEL_MODE:
        if (f == 1) {
            keycode_set_dlg_step(DLG_STEP_LOAD_EDL_SEL_MODE_ASMBL);
            disp_set_func(DISP_FUNC_KEY_LOAD_EDL_SEL_MODE_ASMBL);
        } else if (f == 2) {
            keycode_set_dlg_step(DLG_STEP_LOAD_EDL_SEL_MODE_RPLC);
            disp_set_func(DISP_FUNC_KEY_LOAD_EDL_SEL_MODE_RPLC);
        }
        break;
    case DLG_STEP_LOAD_EDL_SEL_MODE_ASMBL:
        if (f == 1) {
            ld->mode = 0;
            keycode_set_dlg_step(DLG_STEP_LOAD_EDL_EXEC_SHIFT_OFF);
            disp_set_func(DISP_FUNC_KEY_NO);
        } else if (f == 2) {
            ld->mode = 1;
            keycode_set_dlg_step(DLG_STEP_LOAD_EDL_EXEC_SHIFT_ON);
            disp_set_func(DISP_FUNC_KEY_NO);
        }
        break;
    case DLG_STEP_LOAD_EDL_SEL_MODE_RPLC:
        if (f == 1) {
            ld->mode = 2;
            keycode_set_dlg_step(DLG_STEP_LOAD_EDL_EXEC_KEEP);
            disp_set_func(DISP_FUNC_KEY_NO);
        } else if (f == 2) {
            ld->mode = 3;
            keycode_set_dlg_step(DLG_STEP_LOAD_EDL_EXEC_CLR);
            disp_set_func(DISP_FUNC_KEY_NO);
        }
        break;
    // The four steps differ only for the display; `ld->mode` already holds the choice, so ENTER
    // does the same in each.
    case DLG_STEP_LOAD_EDL_EXEC_SHIFT_ON:
    case DLG_STEP_LOAD_EDL_EXEC_SHIFT_OFF:
    case DLG_STEP_LOAD_EDL_EXEC_KEEP:
    case DLG_STEP_LOAD_EDL_EXEC_CLR:
        if (is_enter(key))
            load_execute();
        break;
    default:
        break;
    }
}

void keycode_dlgmod_save_edl(uint16_t key)
{
    _SAVE_EDL_MNG_DATA *sv = file_save_get_mng_data();
    EDIT_NUM_DATA *num = edl_get_edit_num_data();
    switch (keycode_get_dlg_step()) {
    case DLG_STEP_SAVE_EDL_SEL_FRMT: {
        int code;
        switch (f_index(key)) {
        case 1:
            code = 0;
            break;
        case 2:
            code = 1;
            break;
        case 3:
            code = 3;
            break;
        case 4:
            code = 4;
            break;
        // Code 2 can be chosen for saving only, and sits on F6; F5 does nothing here.
        case 6:
            code = 2;
            break;
        default:
            return;
        }
        // Has to come before the format is stored, or the choice would be wiped with the rest of
        // the record.
        std::memset(sv, 0, sizeof *sv);
        sv->format = static_cast<uint8_t>(code);
        // The range is not chosen yet at this step, so the check covers the whole list from the
        // first edit to the last. On a conflict the step stays, and another format key starts
        // again with a cleared record.
        if (code == 1 && lo_ChkVqeReelRange(lo_GetEditNumberTop(), lo_GetEditNumberEnd())) {
            disp_set_dlg_err(DISP_ERROR_MSG_MOD_CFT_SRC, 1);
            return;
        }
        // The scan is requested before any dialog state changes, so a refused request leaves the
        // operator at the format step.
        const int ret = floReqScanUsb(FLO_KEY_USB_SCAN);
        if (ret != FloReqOk) {
            file_err_req_dlg_cont(ret, 0);
            return;
        }
        keycode_set_cons_mode(CONS_MODE_FILE);
        disp_set_func(DISP_FUNC_KEY_NO);
        keycode_set_dlg_step(DLG_STEP_SCAN_USB);
        disp_file_usb_main();
        pause_pfkey();
        break;
    }
    case DLG_STEP_SAVE_EDL_START:
        // The result of range_start() is not needed here: on failure it has left the step alone
        // and the pad shows why.
        if (is_enter(key))
            range_start(num, DLG_STEP_SAVE_EDL_END);
        else if (key == DMK_STORE && has_range(num))
            save_execute();
        break;
    case DLG_STEP_SAVE_EDL_END:
        if (is_enter(key))
            range_end(num, DLG_STEP_SAVE_EDL_EXEC);
        else if (key == DMK_STORE && has_range(num))
            save_execute();
        break;
    case DLG_STEP_SAVE_EDL_EXEC:
        // At this step ENTER does nothing more; STORE alone starts the save.
        if (key == DMK_STORE && has_range(num))
            save_execute();
        break;
    default:
        break;
    }
}

void keycode_dlgmod_merge_edl(uint16_t key)
{
    EDIT_NUM_DATA *num = edl_get_edit_num_data();
    switch (keycode_get_dlg_step()) {
    case DLG_STEP_MERGE_EDL_START:
        if (is_enter(key))
            range_start(num, DLG_STEP_MERGE_EDL_END);
        else if (key == DMK_STORE && has_range(num))
            merge_execute(num);
        break;
    case DLG_STEP_MERGE_EDL_END:
        if (is_enter(key))
            range_end(num, DLG_STEP_MERGE_EDL_EXEC);
        else if (key == DMK_STORE && has_range(num))
            merge_execute(num);
        break;
    case DLG_STEP_MERGE_EDL_EXEC:
        if (key == DMK_STORE && has_range(num))
            merge_execute(num);
        break;
    case DLG_STEP_MERGING_EDL:
        // While merging, only the internal key is accepted, so a repeated STORE does not start a
        // second merge.
        if (key == DMK_INT_MERGE_EDL)
            file_merging_edl();
        break;
    default:
        break;
    }
}

// The merge, on its internal key. A merge that stops part-way (the chosen
// list reached its last edit number, or its memory is full) has still
// written the edits that fitted, and the registers they link to are already
// in the chosen EDL's folder: its result replaces the chosen list as a
// complete merge does, and the operator is told why it stopped.
int file_merging_edl()
{
    EDIT_NUM_DATA *num = edl_get_edit_num_data();
    // The dialog is closed and the keys are resumed before anything can fail, so every return
    // below leaves the panel usable. Errors are set after this.
    keycode_init_dlg();
    continue_pfkey();
    // The list file on this machine (below PANEL_ROOT when it is set).
    const std::string board = lo_board_path(std::string(num->merge_trgt_path, strnlen(num->merge_trgt_path,
                                                                                  sizeof num->merge_trgt_path))
                                                 .c_str());
    // Points into `board`, which must stay unchanged until the function returns.
    const char *list = board.c_str();
    const size_t len = board.size();
    char dir[FILE_PATH_BUF];
    char tmp[FILE_PATH_BUF];
    const size_t base = std::strlen(kListFile);
    // The length is tested first so that `len - base` cannot wrap below zero. The path must end in
    // the list name, because the folder is found by cutting it off: "/a/internal_edl" has 15
    // characters, less 12 leaves "/a/".
    if (len < base || len >= sizeof dir || std::strcmp(list + len - base, kListFile) != 0) {
        fprintf(stderr, "%s: no list file to merge into.\n", "file_merging_edl");
        disp_set_dlg_err(DISP_ERROR_MSG_INTERNAL, 1);
        return DISP_ERROR_MSG_INTERNAL;
    }
    std::memcpy(dir, list, len - base);
    dir[len - base] = 0;
    if (std::snprintf(tmp, sizeof tmp, "%s%s", dir, kMergeFile) >= static_cast<int>(sizeof tmp)) {
        fprintf(stderr, "%s: merge file path too long.\n", "file_merging_edl");
        disp_set_dlg_err(DISP_ERROR_MSG_INTERNAL, 1);
        return DISP_ERROR_MSG_INTERNAL;
    }
    int code = 0;
    // Reads the chosen list and writes the result to the separate file, so the list stays whole
    // until the rename. Results 0, 1 and 2 mean complete, edit numbers used up and memory full;
    // any other is a failure.
    const int r = lo_MergeEdit(num->start, num->end, dir, list, tmp, &code);
    int err = 0;
    if (r == 0 || r == 1 || r == 2) {
        // On POSIX systems rename() replaces the list in one step, so a reader sees either the old
        // list or the new one. If it fails, the old list remains.
        if (std::rename(tmp, list) != 0) {
            fprintf(stderr, "%s:rename()\n", "file_merging_edl");
            err = DISP_ERROR_MSG_INTERNAL;
            disp_set_dlg_err(err, 1);
        } else if (r == 1) {
            err = DISP_ERROR_MSG_STORE_EDIT_NUM;
            disp_set_dlg_err(err, 1);
        } else if (r == 2) {
            err = DISP_ERROR_MSG_STORE_MEMORY_FULL;
            disp_set_dlg_err(err, 1);
        } else {
            // Sounds only after a complete merge; a partial one shows its reason instead.
            alarmKeyboardBuzzer_STORE();
        }
    } else {
        fprintf(stderr, "%s:lo_MergeEdit(), err=%x\n", "file_merging_edl", static_cast<unsigned>(code));
        char text[40];
        std::snprintf(text, sizeof text, "UNKNOWN ERROR (LM %d)", code);
        err = DISP_ERROR_MSG_UNKNOWN;
        disp_set_dlg_err_str(0, text, 1);
    }
    // Removes the merge file after a failure. After a partial merge it has already been renamed,
    // so unlink() reports ENOENT, which is expected and not logged.
    if (err != 0 && unlink(tmp) != 0 && errno != ENOENT)
        fprintf(stderr, "%s: unlink(%s) error(%d)\n", "file_merging_edl", tmp, errno);
    return err;
}
