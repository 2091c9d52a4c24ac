// EDL load, save and merge: the file side of the list-management jobs.
// Choosing the card and the file, moving the file through the work files
// with the file daemon, the stepwise load (one edit per pass of the main
// loop), the save writer and the clean-up after a load. The format, mode
// and range dialogs belong to the edit console.
#include <cstdio>
#include <cstring>

#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/file_utility/file_cons_int.h"
#include "zekmain/file_utility/file_edl_io.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/lm/lm.h"
#include "zekmain/lm/lm_extraEdl.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/disp/disp_pads.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/lm/lm_jobs.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_const_reg.h"
#include "zekmain/edit_console/keycode_vproc.h"
#include "zekmain/edit_console/keycode_swvp.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"
#include "zekmain/edit_console/keycode_sync_time.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/edit_console/keycode_rclseg.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/system/zek_sys.h"
#include "zekmain/system/zek_sys_svc.h"


namespace {
// These two records outlive a single key event. The dialogs run as a chain of key-driven steps, so
// the format, mode, file name, open file and loader progress have to be kept here between calls.
_LOAD_EDL_MNG_DATA g_load_edl;
_SAVE_EDL_MNG_DATA g_save_edl;
} // namespace

// Hands out the one static record, never null, so callers use it without a check. The code below
// reads format and mode from it but does not set them.
_LOAD_EDL_MNG_DATA *file_load_get_mng_data() { return &g_load_edl; }
_SAVE_EDL_MNG_DATA *file_save_get_mng_data() { return &g_save_edl; }

namespace {

// Source path of the copy to the card. save_writing writes through floOpenWorkFile(0), closes that
// file and then names this path to the daemon, so the two must mean the same file.
constexpr const char *kWriteWorkFile = "/var/tmp/zekworkw.tmp";

// Answers of a load step. Any other value, 0 included, is taken by file_loading_edl as an error
// code and ends the load.
enum : int { LOAD_STEP_MORE = 10, LOAD_STEP_END = 50 };

// The loaders and writer of each format code.
struct EdlFormatRow {
    // Matched by value in format_row, so the order of the rows has no meaning.
    int code;
    // The assemble pair serves load modes 0 and 1, the replace pair modes 2 and 3. A null init
    // marks a format that cannot be loaded.
    int (*assemble_init)(lm_edit_data *, FILE *, LM_INFO_MNG_ASSEMBLE *, const char *reel, const char *alias);
    int (*assemble_step)(lm_edit_data *, LM_INFO_MNG_ASSEMBLE *);
    int (*replace_init)(lm_edit_data *, FILE *, LM_INFO_MNG_REPLACE *, const char *alias);
    int (*replace_step)(lm_edit_data *, LM_INFO_MNG_REPLACE *);
    // Writes the edits first to last. When it is null, save_writing uses the writer of format 0
    // instead.
    int (*dump)(lm_edit_data *, FILE *, int first, int last, const char *alias);
};

// The small functions from here on give the loaders and writers one common signature for the
// table. Those whose engine call takes no alias table or reel name leave that parameter unnamed
// and drop it.
int asm_nkf(lm_edit_data *e, FILE *f, LM_INFO_MNG_ASSEMBLE *i, const char *reel, const char *)
{
    return lm_initAssembleLoad_NKF6434(e, f, i, reel);
}
int rpl_nkf(lm_edit_data *e, FILE *f, LM_INFO_MNG_REPLACE *i, const char *) { return lm_initReplaceLoad_NKF6434(e, f, i); }
int dump_nkf(lm_edit_data *e, FILE *f, int a, int b, const char *) { return lm_dumpEDL(e, f, a, b); }

// The 2744 family is the one that passes the alias table on, for load and for save.
int asm_2744(lm_edit_data *e, FILE *f, LM_INFO_MNG_ASSEMBLE *i, const char *reel, const char *alias)
{
    return lm_initAssembleLoad2744_Alias(e, f, i, reel, alias);
}
int rpl_2744(lm_edit_data *e, FILE *f, LM_INFO_MNG_REPLACE *i, const char *alias)
{
    return lm_initReplaceLoad2744_Alias(e, f, i, alias);
}
int dump_2744(lm_edit_data *e, FILE *f, int a, int b, const char *alias) { return lm_dumpEDL2744_Alias(e, f, a, b, alias); }

int dump_txt(lm_edit_data *e, FILE *f, int a, int b, const char *) { return lm_dumpPrintableEDL(e, f, a, b); }

int asm_cmx(lm_edit_data *e, FILE *f, LM_INFO_MNG_ASSEMBLE *i, const char *reel, const char *)
{
    return lm_initAssembleLoad_CMX(e, f, i, reel);
}
int rpl_cmx(lm_edit_data *e, FILE *f, LM_INFO_MNG_REPLACE *i, const char *) { return lm_initReplaceLoad_CMX(e, f, i); }
int dump_cmx(lm_edit_data *e, FILE *f, int a, int b, const char *) { return lm_dumpEDL_CMX(e, f, a, b); }

int asm_2444(lm_edit_data *e, FILE *f, LM_INFO_MNG_ASSEMBLE *i, const char *reel, const char *)
{
    return lm_initAssembleLoad_XJL2444(e, f, i, reel);
}
int rpl_2444(lm_edit_data *e, FILE *f, LM_INFO_MNG_REPLACE *i, const char *) { return lm_initReplaceLoad_XJL2444(e, f, i); }
int dump_2444(lm_edit_data *e, FILE *f, int a, int b, const char *) { return lm_dumpEDL2444(e, f, a, b); }

// Format 2 can be saved but not loaded. Format 5 can be loaded but has no writer; it shares the
// loaders of format 1 and differs in the pull-down that file_finish_load_edl applies afterwards.
// The step functions go in directly because their signatures already match.
constexpr EdlFormatRow kEdlFormats[] = {
    {0, asm_nkf, lm_stepAssembleLoad_NKF6434, rpl_nkf, lm_stepReplaceLoad_NKF6434, dump_nkf},
    {1, asm_2744, lm_stepAssembleLoad2744_Alias, rpl_2744, lm_stepReplaceLoad2744_Alias, dump_2744},
    {2, nullptr, nullptr, nullptr, nullptr, dump_txt},
    {3, asm_cmx, lm_stepAssembleLoad_CMX, rpl_cmx, lm_stepReplaceLoad_CMX, dump_cmx},
    {4, asm_2444, lm_stepAssembleLoad_XJL2444, rpl_2444, lm_stepReplaceLoad_XJL2444, dump_2444},
    {5, asm_2744, lm_stepAssembleLoad2744_Alias, rpl_2744, lm_stepReplaceLoad2744_Alias, nullptr},
};

// Null for an unknown code. The load treats that as an error, while the save falls back to format
// 0.
const EdlFormatRow *format_row(int code)
{
    for (const EdlFormatRow &r : kEdlFormats)
        if (r.code == code)
            return &r;
    return nullptr;
}

// The result points into the current init data and is not a copy. It is null when there is no init
// data, and it goes to the loaders in that form.
const char *alias_table()
{
    const _ZEK_INIT_DATA *init = zek_init_get_cur_init_data();
    return init != nullptr ? reinterpret_cast<const char *>(init->Dev_Data.XjlReel) : nullptr;
}

// The recorder's reel name of the edit being composed (7 characters),
// empty for an unmounted recorder.
void recorder_reel(char out[8])
{
    // Clearing all 8 bytes first makes each early return give an empty name, and leaves the
    // terminating zero in out[7] after the 7-byte copy below.
    std::memset(out, 0, 8);
    DM_DATA *dm = dm_get_cur_dmdata();
    if (dm == nullptr)
        return;
    const uint32_t rec = dm_get_rec(dm);
    if (dm_chk_is_unmnt(rec))
        return;
    const uint8_t *reel = dm_get_reel(dm, rec);
    if (reel != nullptr)
        std::memcpy(out, reel, 7);
}

void keep_screen() { keycode_file_mod_disp_trigger(); }

void back_no_redraw() { file_back_dm_cons(0, 0, 0); }

// Clearing the pointer makes a second call harmless. That matters because several ways out of a
// load come through here, and some of them run before the file has been opened.
void close_read_file()
{
    _LOAD_EDL_MNG_DATA *ld = file_load_get_mng_data();
    if (ld->fp != nullptr) {
        floCloseWorkFile(ld->fp);
        ld->fp = nullptr;
    }
}

// The folder of the card under the USB cursor, or none.
bool usb_folder(char *out, size_t size)
{
    // The cursor may stand on no device, and then out is left untouched. save_writing appends the
    // file name directly to this string, so a separator between folder and name has to come from
    // g_zek_user_top_dir.
    const _FloUsbItem *usb = file_get_cur_usb();
    if (usb == nullptr)
        return false;
    std::snprintf(out, size, "%s/%s", usb->path, g_zek_user_top_dir);
    return true;
}

int save_file_type()
{
    return file_save_get_mng_data()->format == 2 ? int(FloFileTypeTxt) : int(FloFileTypeEdl);
}

// ENTER on the device list: scan the card for EDL (or text) files.
void scan_device(int file_type)
{
    // Only starts the scan; the result is collected later by folder_scanned. The step, the
    // function keys and the list type change once the request has been accepted, so a refused
    // request leaves the operator on the device list with the error shown.
    char path[FILE_PATH_BUF];
    if (!usb_folder(path, sizeof path))
        return;
    const int ret = floReqScanDir(FLO_KEY_DIR_SCAN, path, file_type);
    if (ret != FloReqOk) {
        file_err_req_dlg_cont(ret, 0);
        return;
    }
    File_Disp_Dir.type = 1;
    File_Disp_Dir.dev = 1;
    keycode_set_dlg_step(DLG_STEP_SCAN_DIR_FR_DEV);
    disp_set_func(DISP_FUNC_KEY_NO);
    pause_pfkey();
}

// Steps 244 and 252, shared by load and save.
bool usb_steps(uint16_t key, int step)
{
    // True means the step was one of these two, even if the key had no effect. The callers then
    // return at once and do not look at the key again.
    int result = 0;
    if (step == DLG_STEP_SCAN_USB) {
        // The scan code is given the return key before the dialog is left, so it can react to the
        // key while the scan is still its own. Its answer no longer matters here.
        if (key == FILE_KEY_RET) {
            file_scan_usb(key, &result);
            file_back_lm_main();
            return true;
        }
        // A finished scan opens the device list, and a failed one shows its error with the device
        // list as the step to go on with. The cancelled, running and other-key answers leave the
        // step alone, so the next key asks again.
        const int ans = file_scan_usb(key, &result);
        if (ans == FILE_SCAN_DONE)
            keycode_set_dlg_step(DLG_STEP_SEL_USB_DEV);
        else if (ans == FILE_SCAN_FAILED)
            file_err_res_dlg_cont(result, DLG_STEP_SEL_USB_DEV);
        return true;
    }
    if (step == DLG_STEP_SEL_USB_DEV) {
        // A save lists text files for format 2 and EDL files otherwise, so that name clashes are
        // looked for among files of the type being written. A load lists EDL files whatever the
        // mode.
        if (key == FILE_KEY_RET)
            file_back_lm_main();
        else if (key == FILE_KEY_ENTER || key == FILE_KEY_ENTER2)
            scan_device(keycode_get_dlg_mode() == DLG_MODE_SAVE_EDL ? save_file_type() : int(FloFileTypeEdl));
        else if (key == FILE_KEY_F1)
            file_req_usb_refresh();
        else
            file_cursor_usb(key);
        return true;
    }
    return false;
}

// ---- load ---------------------------------------------------------------------

// 0 when the load is prepared, else -1 (the dialog has been left).
int file_load_edl_exec_init()
{
    // Runs once the copy into the read work file is done. Each failure path shows its error and
    // calls continue_pfkey itself, so the caller has nothing left to undo and may ignore the
    // result.
    _LOAD_EDL_MNG_DATA *ld = file_load_get_mng_data();
    lm_edit_data *edl = lo_intGetEdl();
    char reel[8];
    recorder_reel(reel);
    // Mode 3 clears the list first. The clear works on the same info record that the replace
    // loader is initialised with below, so it must not move behind that call.
    if (ld->mode == 3)
        lm_clearEDLReplaceLoad(edl, &ld->info);
    // Argument 1 opens the work file for reading; save_writing passes 0 for the one it writes.
    ld->fp = floOpenWorkFile(1);
    if (ld->fp == nullptr) {
        file_err_req_dlg_init(FloReqErr);
        continue_pfkey();
        return -1;
    }
    const EdlFormatRow *row = format_row(ld->format);
    // Starting from -1 sends an unknown format, a format without loaders such as 2, and a mode
    // above 3 down the same error path as a loader that refuses the file.
    int r = -1;
    if (row != nullptr && row->assemble_init != nullptr && ld->mode <= 3) {
        if (ld->mode <= 1)
            r = row->assemble_init(edl, ld->fp, &ld->info.assemble, reel, alias_table());
        else
            r = row->replace_init(edl, ld->fp, &ld->info.replace, alias_table());
    }
    if (r != 0) {
        // No post-processing runs on this path, so the read file has to be closed here. The
        // message is the one for -1, whatever code the loader gave.
        close_read_file();
        file_err_lm_dlg_init(-1);
        continue_pfkey();
        return -1;
    }
    // The load keeps itself going by posting its own key code. This first one makes
    // file_loading_edl run the first step when it comes back through the main loop.
    pclIntPipSendKeyCode(FLO_KEY_EDL_LOAD);
    keycode_set_dlg_step(DLG_STEP_LOADING_EDL);
    return 0;
}

// Common exit of a load that has started stepping: completed, stopped or failed. It closes the
// read file, refreshes the list display, renumbers, and settles which edit is being composed and
// under what number. It also resets the dialog, so an error or warning text must be set after it.
void file_post_process_load_edl()
{
    _LOAD_EDL_MNG_DATA *ld = file_load_get_mng_data();
    DM_DATA *cur = dm_get_cur_dmdata();
    // The number is taken before the list is post-processed and renumbered. exec_auto_renumber
    // receives its address and may change it, and the recall below uses the value left afterwards.
    uint16_t num = cur != nullptr ? dm_get_editnum(cur) : 0;
    keycode_set_cons_mode(CONS_MODE_DM);
    lo_post_edl_ld(ld->mode);
    close_read_file();
    req_scroll_data();
    lo_intBackupTrigger();
    exec_auto_renumber(&num);
    DM_DATA *edit = cur;
    // Without a current edit, or with tag bit 2 clear, redrawing the list is enough. Otherwise the
    // edit is recalled by its number. In mode 3 the recall is not even tried, and there, as after
    // a nonzero answer, a new page is started and its current edit is taken.
    if (cur == nullptr || !(dm_get_edittag(cur) & 2u)) {
        disp_scrl_area();
    } else if (ld->mode == 3 || dm_recall_editnum(num, 0) != 0) {
        dm_new_page_recall(5);
        edit = dm_get_cur_dmdata();
    } else {
        edit = dm_get_new_page_dmdata();
    }
    // The edit being composed gets the number after the highest in the list: with 12 as the
    // highest it becomes 13. An empty list leaves its number as it is.
    const uint16_t max = lo_GetEditNumberMax();
    if (max != LO_NO_EDIT && edit != nullptr) {
        dm_set_editnum(edit, static_cast<uint16_t>(max + 1));
        disp_dm_editnum();
    }
    // The direct reel-setting dialog is left standing; any other dialog state is reset.
    if (keycode_get_dlg_mode() != DLG_MODE_DRCT_SET_REEL)
        keycode_init_dlg();
}

// The CMX loader names the line it refused and why: shown after the
// message of the error code.
void show_cmx_error()
{
    // Applies to format 3 with a reason present. The result reads as the file format message, a
    // comma and the reason, cut to 127 characters if longer.
    const char *why = lm_getLoadErrorText_CMX();
    if (file_load_get_mng_data()->format != 3 || why[0] == 0)
        return;
    char text[128];
    std::snprintf(text, sizeof text, "%s, %s", disp_common_get_str_error_msg(FILE_ERR_MSG_FILE_FORMAT), why);
    disp_set_dlg_err_str(0, text, 1);
}

// The loader's error after the post-processing.
void load_error(int code)
{
    // The order matters: the post-processing may reset the dialog, which would undo an error
    // dialog set before it. The CMX reason comes last because it replaces the general text.
    file_post_process_load_edl();
    file_err_lm_dlg_init(code);
    show_cmx_error();
    continue_pfkey();
}

// Corrections that need the whole list, made after the last step. Each failure goes to load_error,
// which already does the post-processing, so the return after it keeps that from running twice.
void file_finish_load_edl()
{
    _LOAD_EDL_MNG_DATA *ld = file_load_get_mng_data();
    lm_edit_data *edl = lo_intGetEdl();
    // The time codes are shifted in mode 1 only, and only if the loader has noted a recorder reel
    // name.
    if (ld->mode == 1 && ld->info.assemble.recorderReelName[0] != 0) {
        const int r = lm_shiftTCAssembleLoad(edl, &ld->info.assemble);
        if (r != 0) {
            load_error(r);
            return;
        }
    }
    if (ld->format == 5) {
        // The setting counts from 0 and the engine from 1, so 0 is passed as 1 and 4 as 5. From 5
        // up the value is logged, no pull-down is done and the load still ends normally.
        const int pull = zek_init_get_edl_pull_down(zek_init_get_cur_init_data());
        if (pull < 5) {
            const int r = lm_excutePulldown(edl, pull + 1);
            if (r != 0) {
                load_error(r);
                return;
            }
        } else {
            std::fprintf(stderr, "[%s]:Pull Down Value Error = %d\n", "file_finish_load_edl", pull);
        }
    }
    file_post_process_load_edl();
    alarmKeyboardBuzzer_STORE();
    // A CMX list whose reel names were cut to one name loads, and says so.
    if (ld->format == 3 && lm_getLoadWarningText_CMX()[0] != 0)
        disp_set_dlg_err_str(0, lm_getLoadWarningText_CMX(), 1);
    continue_pfkey();
}

// One call runs at most one loader step, so a long list does not block the main loop and the stop
// key can get in between two steps.
void file_loading_edl(uint16_t key)
{
    _LOAD_EDL_MNG_DATA *ld = file_load_get_mng_data();
    // A stopped load gets the same post-processing as a completed one, but neither the time code
    // shift nor the pull-down.
    if (key == FILE_KEY_ALL_STOP) {
        file_post_process_load_edl();
        continue_pfkey();
        return;
    }
    if (key != FLO_KEY_EDL_LOAD)
        return;
    const EdlFormatRow *row = format_row(ld->format);
    lm_edit_data *edl = lo_intGetEdl();
    // The default -1 ends in load_error when there is no step function for the format or the mode
    // is above 3.
    int r = -1;
    if (row != nullptr && row->assemble_step != nullptr && ld->mode <= 3)
        r = ld->mode <= 1 ? row->assemble_step(edl, &ld->info.assemble) : row->replace_step(edl, &ld->info.replace);
    // More to load: post the key code again and return. Without this post no further step would
    // run and the dialog would stay in the loading step.
    if (r == LOAD_STEP_MORE) {
        pclIntPipSendKeyCode(FLO_KEY_EDL_LOAD);
        disp_set_no_ctrl();
        return;
    }
    if (r == LOAD_STEP_END) {
        file_finish_load_edl();
        return;
    }
    load_error(r);
}

// The copy of a load or a save answered by key: true once it is done. The
// stop key aborts it; a failure shows its error (after closing the read
// file, with close_read).
bool copy_finished(uint16_t key, bool close_read)
{
    // The stop key is tested before the copy key, so it works while the daemon is still busy.
    if (key == FILE_KEY_ALL_STOP) {
        floAbortCopy();
        back_no_redraw();
        continue_pfkey();
        return false;
    }
    if (key != FLO_KEY_COPY)
        return false;
    int err = 0;
    // The copy key may arrive before the copy has ended. The processing answer changes nothing and
    // waits for the next one. On failure the text comes from err, not from res.
    const int res = floResCopy(&err);
    if (res == FloResProcessing)
        return false;
    if (res != FloResDoneOk) {
        if (close_read)
            close_read_file();
        file_err_res_dlg_init(err);
        continue_pfkey();
        return false;
    }
    return true;
}

// The work file is opened for reading only after the copy into it is complete.
void load_copy_done(uint16_t key)
{
    if (copy_finished(key, true))
        file_load_edl_exec_init();
}

// ---- save ---------------------------------------------------------------------

void save_name(int step)
{
    // The name is built again on each call, so the confirming second call uses what the text pad
    // holds at that moment.
    _SAVE_EDL_MNG_DATA *sv = file_save_get_mng_data();
    // 1 for a name not yet in the listed folder, 0 for one that is.
    const int unique = file_make_filename(sv->name, save_file_type(), 1);
    if (sv->name[0] == 0)
        return;
    // An existing name needs two confirmations. The first one moves to the overlap step and
    // returns; the second arrives with that step, fails this test and goes on to overwrite.
    if (unique == 0 && step == DLG_STEP_SAVE_ENTER_FILE_NAME) {
        keycode_set_dlg_step(DLG_STEP_SAVE_ENTER_FILE_NAME_OVERLAP);
        return;
    }
    txtpad_end();
    // The range starts out as the whole list, from its first to its last edit number, before the
    // edit console's save dialog takes over.
    EDIT_NUM_DATA *range = edl_get_edit_num_data();
    range->start = lo_GetEditNumberTop();
    range->end = lo_GetEditNumberEnd();
    file_back_dm_cons(DLG_MODE_SAVE_EDL, DLG_STEP_SAVE_EDL_START, 1);
    disp_set_func(DISP_FUNC_KEY_NO);
}

// Writes the list to the work file in one go and then asks the daemon to copy it to the card. The
// copy is finished in save_copy_done.
void save_writing(uint16_t key)
{
    if (key != FLO_KEY_EDL_SAVE)
        return;
    _SAVE_EDL_MNG_DATA *sv = file_save_get_mng_data();
    sv->fp = floOpenWorkFile(0);
    if (sv->fp == nullptr) {
        file_err_req_dlg_init(FloReqErr);
        continue_pfkey();
        return;
    }
    const EdlFormatRow *row = format_row(sv->format);
    // Format 5 has no writer, so it is saved as format 0, and so is an unknown code.
    if (row == nullptr || row->dump == nullptr)
        row = format_row(0);
    const EDIT_NUM_DATA *range = edl_get_edit_num_data();
    const int r = row->dump(lo_intGetEdl(), sv->fp, range->start, range->end, alias_table());
    // Closed before the result is checked, so a failed write does not leave the file open, and
    // before the copy request, which reads the file by its path.
    floCloseWorkFile(sv->fp);
    sv->fp = nullptr;
    if (r != 0) {
        file_err_lm_dlg_init(r);
        continue_pfkey();
        return;
    }
    char dst[FILE_PATH_BUF];
    char dir[FILE_PATH_BUF];
    // Stays at the error value if no card is under the cursor or the path does not fit, so both
    // cases are reported like a refused request.
    int ret = FloReqErr;
    if (usb_folder(dir, sizeof dir)) {
        // strnlen keeps the length within the name field even without a terminating zero. The
        // strict comparison reserves one byte: at n + m equal to sizeof dst - 1 the zero just fits
        // in the last place.
        const size_t n = std::strlen(dir), m = strnlen(sv->name, sizeof sv->name);
        if (n + m < sizeof dst) {
            std::memcpy(dst, dir, n);
            std::memcpy(dst + n, sv->name, m);
            dst[n + m] = 0;
            ret = floReqCopy(FLO_KEY_COPY, kWriteWorkFile, dst);
        }
    }
    if (ret != FloReqOk) {
        file_err_req_dlg_init(ret);
        continue_pfkey();
        return;
    }
    keycode_set_dlg_step(DLG_STEP_SAVE_EDL_POST_PROC);
    pause_pfkey();
}

// Passes false because save_writing has already closed its own file.
void save_copy_done(uint16_t key)
{
    if (!copy_finished(key, false))
        return;
    back_no_redraw();
    alarmKeyboardBuzzer_STORE();
    continue_pfkey();
}

// LF accepts the name and CR leaves for the list menu; both are handled before the conversion
// below can turn them into something else.
void save_name_keys(uint16_t key, int step)
{
    if (key == FILE_KEY_LF) {
        save_name(step);
        return;
    }
    if (key == FILE_KEY_CR) {
        txtpad_end();
        file_back_lm_main();
        return;
    }
    // Codes below 0x100 come from the text pad and are first turned into screen key codes. 0xFFFF
    // stands for no matching key and must not reach the cursor code.
    const uint16_t k = key < 0x100 ? file_convert_text_keycode(key) : key;
    if (k == FILE_KEY_F2 || k == FILE_KEY_F10) {
        file_op_set_dlg(k);
        return;
    }
    // Moving the cursor puts the listed name into the text pad and returns to the plain entry
    // step. An overlap confirmation pending for the earlier name is dropped, so the new one is
    // checked afresh.
    if (k != 0xFFFF && file_cursor_dir(k) != 0) {
        file_set_filename_txpd();
        keycode_set_dlg_step(DLG_STEP_SAVE_ENTER_FILE_NAME);
    }
}

// The scan of a memory card's folder for a load or a save: true once it is
// done. The return key leaves for the list menu; a failure shows its error.
bool folder_scanned(uint16_t key)
{
    // False also covers a scan still running, cancelled or given another key; the caller stays in
    // its step and asks again with the next key. After a failure the dialog goes on at the device
    // list.
    int result = 0;
    if (key == FILE_KEY_RET) {
        file_scan_dir(key, &result, 0);
        file_back_lm_main();
        return false;
    }
    const int ans = file_scan_dir(key, &result, 0);
    if (ans == FILE_SCAN_FAILED)
        file_err_res_dlg_cont(result, DLG_STEP_SEL_USB_DEV);
    return ans == FILE_SCAN_DONE;
}

} // namespace

// ---- entry points -----------------------------------------------------------------

int file_load_edl(uint16_t key)
{
    // The steps run from card scan and card choice through folder scan and file choice to the
    // format dialogs of the edit console. They come back here at the pre-processing step, which
    // waits for the copy, and end with the loading step.
    const int step = keycode_get_dlg_step();
    if (usb_steps(key, step))
        return 0;
    switch (step) {
    case DLG_STEP_SCAN_DIR_FR_DEV:
        if (folder_scanned(key))
            keycode_set_dlg_step(DLG_STEP_SEL_EDL);
        break;
    case DLG_STEP_SEL_EDL:
        if (key == FILE_KEY_RET) {
            file_back_lm_main();
        } else if (key == FILE_KEY_ENTER || key == FILE_KEY_ENTER2) {
            const _FloDirItem *item = file_get_cur_dir();
            // ENTER on a folder or on an empty list does nothing; only a file leads on to the
            // format choice.
            if (item != nullptr && item->type != FloFileTypeDir) {
                file_back_dm_cons(DLG_MODE_LOAD_EDL, DLG_STEP_LOAD_EDL_SEL_FRMT, 1);
                disp_set_func(zekSysVideoFormatIs24P() ? DISP_FUNC_KEY_LOAD_EDL_SEL_FRMT
                                                       : DISP_FUNC_KEY_LOAD_EDL_SEL_FRMT_WITHOUT_3_2);
            }
        } else if (key == FILE_KEY_F2 || key == FILE_KEY_F10) {
            file_op_set_dlg(key);
        } else {
            file_cursor_dir(key);
        }
        break;
    case DLG_STEP_LOAD_EDL_PRE_PROC:
        load_copy_done(key);
        keep_screen();
        break;
    case DLG_STEP_LOADING_EDL:
        file_loading_edl(key);
        keep_screen();
        break;
    default:
        break;
    }
    return 0;
}

int file_save_edl(uint16_t key)
{
    // Enters twice: first for card, folder and file name, then, after the range dialog of the edit
    // console, for the writing and copying steps.
    const int step = keycode_get_dlg_step();
    if (usb_steps(key, step))
        return 0;
    switch (step) {
    case DLG_STEP_SCAN_DIR_FR_DEV:
        if (folder_scanned(key)) {
            // The text pad starts with the name under the list cursor, and its length limit
            // depends on the file type, so the format must be settled before this point.
            file_set_txtpad_mode(file_get_max_filename_len(save_file_type()), file_get_cur_filename(), 1);
            keycode_set_dlg_step(DLG_STEP_SAVE_ENTER_FILE_NAME);
        }
        break;
    case DLG_STEP_SAVE_ENTER_FILE_NAME:
    case DLG_STEP_SAVE_ENTER_FILE_NAME_OVERLAP:
        save_name_keys(key, step);
        break;
    case DLG_STEP_SAVING_EDL:
        save_writing(key);
        break;
    case DLG_STEP_SAVE_EDL_POST_PROC:
        save_copy_done(key);
        keep_screen();
        break;
    default:
        break;
    }
    return 0;
}

// Has no card steps and begins directly with the folder scan. The merge itself is started by the
// edit console, which is handed the chosen name and a range.
int file_merge_edl(uint16_t key)
{
    const int step = keycode_get_dlg_step();
    int result = 0;
    if (step == DLG_STEP_SCAN_DIR) {
        if (key != FLO_KEY_DIR_SCAN)
            return 0;
        // Set before the scan is collected. scan_device sets this to 1 for a card, so a value left
        // from an earlier load or save has to be replaced.
        File_Disp_Dir.type = 0;
        const int ans = file_scan_dir(key, &result, FloFileTypeEdlDir);
        if (ans == FILE_SCAN_DONE) {
            keycode_set_dlg_step(DLG_STEP_MERGE_EDL_SEL);
        } else if (ans == FILE_SCAN_FAILED) {
            file_err_res_dlg_init(result);
        }
        return 0;
    }
    if (step == DLG_STEP_MERGE_EDL_SEL) {
        if (key == FILE_KEY_RET) {
            file_back_lm_main();
        } else if (key == FILE_KEY_ENTER || key == FILE_KEY_ENTER2) {
            const _FloDirItem *item = file_get_cur_dir();
            if (item != nullptr) {
                // The name is handed on before the screen is left, and the range is preset to the
                // whole list as for a save.
                file_set_tmp_edl(item->name);
                EDIT_NUM_DATA *range = edl_get_edit_num_data();
                range->start = lo_GetEditNumberTop();
                range->end = lo_GetEditNumberEnd();
                file_back_dm_cons(DLG_MODE_MERGE_EDL, DLG_STEP_MERGE_EDL_START, 1);
            }
        } else {
            file_cursor_dir(key);
        }
    }
    return 0;
}
