// Saving a list-management result list or the auto-record log onto a memory
// card, and the error dialogs every file screen uses.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/file_utility/file_cons_int.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/lm/lm.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/disp/disp_pads.h"
#include "zekmain/file_utility/file_edl_io.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/lm/lm_jobs.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/system/zek_sys.h"

// Saves a result list or the auto-record log as a text file on a USB device, and holds the error
// displays shared by the file dialogs. The init methods request a USB scan and set the first step;
// after that file_save_lmlist and file_save_log hand their keys to save_txt_main, which acts on
// the current dialog step: device, directory, name, copy. Requests return before the work is done
// and the answer comes later as a key code, so what a later key needs is kept in FileLmListMng,
// File_Disp_Dir and the dialog step. A log is copied straight from its file, while a list is first
// printed into a work file.
_FILE_LMLIST_MNG FileLmListMng;

// The codes index g_res_text, so a row's code has to stay within 1 to 42; a higher one would be
// written past its 43 rows. Rows from code 2 on need the eight characters "[Error] " in front,
// because make_res_texts cuts that many off without looking at them.
const FileResultRow ResultTable[] = {
    {1, "Canceled"},
    {2, "[Error] Packet Format"},
    {3, "[Error] No Request"},
    {4, "[Error] No Request File"},
    {5, "[Error] Illegal Host"},
    {6, "[Error] Not Supported"},
    {7, "[Error] USB Access"},
    {8, "[Error] Get File System Info"},
    {9, "[Error] No Space"},
    {10, "[Error] Copy Result"},
    {11, "[Error] Remove Result"},
    {12, "[Error] Move Result"},
    {13, "[Error] Make Dir Result"},
    {14, "[Error] Path Info"},
    {15, "[Error] Dir Operation"},
    {16, "[Error] Command Result"},
    {17, "[Error] Transfer Result"},
    {18, "[Error] Source File Name"},
    {19, "[Error] Source File Open"},
    {20, "[Error] Source File Read"},
    {21, "[Error] Destination File Name"},
    {22, "[Error] Destination File Open"},
    {23, "[Error] Destination File Read"},
    {24, "[Error] Destination File Write"},
    {25, "[Error] Illegal Format"},
    {26, "[Error] Server Not Respond"},
    {27, "[Error] Edit Header"},
    {28, "[Error] Local File Access"},
    {29, "[Error] FTP Connect"},
    {30, "[Error] FTP Busy"},
    {31, "[Error] FTP Access"},
    {32, "[Error] FTP No Result"},
    {33, "[Error] FTP Put Command"},
    {34, "[Error] FTP Delete"},
    {35, "[Error] FTP Delete Command"},
    {36, "[Error] FTP Delete Result"},
    {37, "[Error] Control Table No Space"},
    {38, "[Error] Control Table Same Name"},
    {39, "[Error] No Queue"},
    {40, "[Error] Resize BMP"},
    {41, "[Error] Make Vector"},
    {42, "[Error] Uncompress"},
};
const int ResultTableCount = static_cast<int>(sizeof(ResultTable) / sizeof(ResultTable[0]));

namespace {

constexpr const char *kInternalError = "INTERNAL ERROR";

// Shown texts of the result codes 1..42, made once from the table.
char g_res_text[43][31];
bool g_res_text_made = false;

// Row 9 shows the steps: "[Error] No Space" loses its first 8 characters and becomes "NO SPACE".
// Code 1 has no prefix and is kept whole, giving "CANCELED".
void make_res_texts()
{
    for (int i = 0; i < ResultTableCount; i++) {
        const FileResultRow &r = ResultTable[i];
        const char *src = r.text;
        if (r.code >= 2) {
            size_t n = std::strlen(src);
            // A text shorter than the prefix ends up empty instead of being read past its
            // terminator.
            src += n >= 8 ? 8 : n;
        }
        char *dst = g_res_text[r.code];
        size_t k = 0;
        // Stopping at 30 characters leaves the last of the 31 bytes for the terminator.
        for (; src[k] && k < 30; k++)
            dst[k] = static_cast<char>(std::toupper(static_cast<unsigned char>(src[k])));
        dst[k] = 0;
    }
    g_res_text_made = true;
}

void keep_screen() { keycode_file_mod_disp_trigger(); }

// Shows a failed job's result in the error line.
void show_res(int result)
{
    // Codes outside the table get the general message by number, so the fallback text of
    // file_err_res_text is not reached from here.
    if (result >= 1 && result <= 42)
        disp_set_dlg_err_str(0, file_err_res_text(result), 1);
    else
        disp_set_dlg_err(FILE_ERR_MSG_INTERNAL, 1);
}

} // namespace

// Fills the text table on the first call, whatever the code, and returns a pointer to static text
// that the caller must not free. Zero, negative codes and codes above 42 give the internal error
// text.
const char *file_err_res_text(int result)
{
    if (!g_res_text_made)
        make_res_texts();
    if (result < 1 || result > 42)
        return kInternalError;
    return g_res_text[result];
}

// Turns a list-management error into a message number. Three codes have a message of their own;
// any other value comes out as a file format error, so call it for failures only.
int file_err_lm_msg(int code)
{
    switch (code) {
    case LM_FRAME_RATE_MISMATCH: return FILE_ERR_MSG_FRAME_RATE;
    case LM_EDIT_NUMBERS_USED_UP: return FILE_ERR_MSG_STORE_EDIT_NUM;
    case LM_FULL: return FILE_ERR_MSG_MEMORY_FULL;
    default: return FILE_ERR_MSG_FILE_FORMAT;
    }
}

void file_err_disp_dlg() {}

// Shows a refused request while the dialog stays open. The request code does not change the
// message, and a step of 0 means that the current step is kept.
void file_err_req_dlg_cont(int code, int step)
{
    (void)code;
    if (step != 0)
        keycode_set_dlg_step(step);
    disp_set_dlg_err(FILE_ERR_MSG_INTERNAL, 1);
    keep_screen();
}

// Counterpart for a failure that ends the dialog: the edit console is brought back first, and the
// error is then shown there.
void file_err_req_dlg_init(int code)
{
    (void)code;
    file_back_dm_cons(0, 0, 1);
    file_err_disp_dlg();
    disp_set_dlg_err(FILE_ERR_MSG_INTERNAL, 1);
    keep_screen();
}

// The result is the error code that a finished job stored, not its floRes status: save_wait_copy
// passes err here, not res.
void file_err_res_dlg_cont(int result, int step)
{
    if (step != 0)
        keycode_set_dlg_step(step);
    show_res(result);
    keep_screen();
}

void file_err_res_dlg_init(int result)
{
    file_back_dm_cons(0, 0, 1);
    file_err_disp_dlg();
    show_res(result);
    keep_screen();
}

void file_err_lm_dlg_cont(int code, int step)
{
    if (step != 0)
        keycode_set_dlg_step(step);
    disp_set_dlg_err(file_err_lm_msg(code), 1);
    keep_screen();
}

void file_err_lm_dlg_init(int code)
{
    file_back_dm_cons(0, 0, 1);
    file_err_disp_dlg();
    disp_set_dlg_err(file_err_lm_msg(code), 1);
    keep_screen();
}

// Here n is already a message number, unlike the codes given to file_err_res_dlg_cont and
// file_err_lm_dlg_cont, which are translated first.
void file_err_dlg(int n)
{
    disp_set_dlg_err(n, 1);
    keep_screen();
}

void file_err_dlg_LgId(int n, const uint32_t *list)
{
    // Without a list nothing is shown, not even the message n.
    if (!list)
        return;
    disp_set_dlg_err_lgid(n, list, 1);
    keep_screen();
}

// ---------------------------------------------------------------------------
// List and log saving.
// ---------------------------------------------------------------------------
namespace {

// Leave: continue the PF-key macro, keep the screen, back to the edit
// console with the dialog closed and the edit screen redrawn.
void save_leave()
{
    // Undoes the pause set while a scan or copy was pending; without it the macro would stay
    // stopped after the dialog has closed.
    continue_pfkey();
    file_back_dm_cons(0, 0, 1);
}

// Opens an empty name pad sized for text files and lets file_set_filename_txpd fill it. Failure
// paths need this because the pad was ended before the job began.
void restart_name_txtpad()
{
    file_set_txtpad_mode(file_get_max_filename_len(FloFileTypeTxt), nullptr, 0);
    file_set_filename_txpd();
}

// Returns -1 when the scan request is refused, with the error already shown. The init methods then
// return before they touch the console mode, dialog mode or step.
int save_init_common(const char *fn)
{
    // With a nonzero device, save_name passes 1 as the compare kind to file_make_filename.
    File_Disp_Dir.dev = 1;
    int ret = floReqScanUsb(FLO_KEY_USB_SCAN);
    if (ret != FloReqOk) {
        std::fprintf(stderr, "[%s]:floReqScanUsb, ret = %d\n", fn, ret);
        file_err_req_dlg_cont(ret, 0);
        return -1;
    }
    return 0;
}

// Drops the old device list while the new scan runs: no entries and position -1. The macro is
// paused so that it does not send keys to a list that is not there yet.
void save_usb_list_emptied()
{
    if (g_file_cons.p_Cur_Usb_Info)
        g_file_cons.p_Cur_Usb_Info->num = 0;
    g_file_cons.cur_usb_pos = -1;
    disp_set_func(DISP_FUNC_KEY_NO);
    pause_pfkey();
}

// Fixed folder of the flow below the chosen directory.
const char *save_fixed_folder(int dlg_mode)
{
    if (dlg_mode == DLG_MODE_GAP)
        return g_zek_zek_lm_gaplist_top_dir;
    if (dlg_mode == DLG_MODE_REELSUM)
        return g_zek_zek_lm_reelsum_top_dir;
    // Any mode but the two list modes selects the log folder, so the log flow must not run under
    // either of them.
    return g_zek_zek_autorec_log_top_dir;
}

const char *shown_path()
{
    // Without directory information the path is empty, so the callers that format or copy it do
    // not have to check for null.
    const _FloDirInfo *info = file_get_dir_info();
    return info ? info->path : "";
}

// Scans a folder for text files; 0 accepted.
int save_scan(const char *fn, const char *path, int step)
{
    // The step changes only after the request is accepted, because the new step waits for the
    // answer key. A refusal keeps the old step, shows the error and lets the macro go on.
    int ret = floReqScanDir(FLO_KEY_DIR_SCAN, path, FloFileTypeTxt);
    if (ret != FloReqOk) {
        std::fprintf(stderr, "[%s]:floReqScanDir, ret = %d\n", fn, ret);
        file_err_req_dlg_cont(ret, 0);
        continue_pfkey();
        return -1;
    }
    keycode_set_dlg_step(step);
    pause_pfkey();
    return 0;
}

// The copy of the printed list (step 302, next key).
void lmlist_print_and_copy(const char *fn, int dlg_mode)
{
    // Runs on whichever key arrives at step 302; save_name posts FLO_KEY_COPY so that one comes
    // without the user. The name pad is closed by then, so the failures below restart it and
    // return to name entry.
    FILE *fp = floOpenWorkFile(0);
    if (!fp) {
        std::fprintf(stderr, "[%s]:tmp file not open\n", fn);
        keycode_set_dlg_step(DLG_STEP_SAVE_ENTER_FILE_NAME);
        disp_set_dlg_err(FILE_ERR_MSG_INTERNAL, 1);
        keep_screen();
        restart_name_txtpad();
        continue_pfkey();
        return;
    }
    int pr;
    if (dlg_mode == DLG_MODE_GAP) {
        pr = lo_GapList_print(fp, static_cast<const lm_gap_list *>(FileLmListMng.pResList));
    } else {
        // The reel summary also needs the start and end of the edit number data, which are read
        // now and not when the name was confirmed.
        const EDIT_NUM_DATA *e = edl_get_edit_num_data();
        pr = lo_ReelSummary_print(fp, static_cast<REEL_SUMMARY_DB *>(FileLmListMng.pResList), e->start, e->end);
    }
    // Closed whether or not printing worked, and before the copy is requested, so that the copy
    // finds a finished file.
    floCloseWorkFile(fp);
    if (pr != 0) {
        keycode_set_dlg_step(DLG_STEP_SAVE_ENTER_FILE_NAME);
        disp_set_dlg_err(FILE_ERR_MSG_UNKNOWN, 1);
        keep_screen();
        restart_name_txtpad();
        continue_pfkey();
        return;
    }
    char from[FILE_PATH_BUF];
    char to[FILE_PATH_BUF];
    std::snprintf(from, sizeof(from), "%s", "/var/tmp/zekworkw.tmp");
    // No separator is added, so the shown path has to end in a slash: "/a/" and "LIST.TXT" give
    // "/a/LIST.TXT".
    std::snprintf(to, sizeof(to), "%s%s", shown_path(), FileLmListMng.filename);
    int ret = floReqCopy(FLO_KEY_COPY, from, to);
    if (ret != FloReqOk) {
        std::fprintf(stderr, "[%s]:floReqCopy, ret = %d\n", fn, ret);
        file_err_req_dlg_cont(ret, DLG_STEP_SAVE_ENTER_FILE_NAME);
        restart_name_txtpad();
        continue_pfkey();
        return;
    }
    keycode_set_dlg_step(303);
}

// Steps 303 and 304: waiting for the copy.
void save_wait_copy(const char *fn, uint16_t key)
{
    if (key == FILE_KEY_ALL_STOP) {
        save_leave();
        return;
    }
    if (key != FLO_KEY_COPY)
        return;
    int err = 0;
    int res = floResCopy(&err);
    // A copy key can arrive before the job has finished, as the one save_name posts for the log
    // may do. The step stays, and the next copy key asks again.
    if (res == FloResProcessing) {
        disp_set_no_ctrl();
        return;
    }
    if (res != FloResDoneOk) {
        std::fprintf(stderr, "[%s]:floResCopy, ret = %d\n", fn, res);
        restart_name_txtpad();
        continue_pfkey();
        file_err_res_dlg_cont(err, DLG_STEP_SAVE_ENTER_FILE_NAME);
        return;
    }
    save_leave();
    alarmKeyboardBuzzer_STORE();
}

// Line feed at 267 / 268.
void save_name(const char *fn, int dlg_mode, int step, int is_log)
{
    char name[FILE_PATH_BUF];
    std::memset(name, 0, sizeof(name));
    int cmp = File_Disp_Dir.dev == 0 ? 0 : 1;
    int fresh = file_make_filename(name, FloFileTypeTxt, cmp);
    // An empty name counts only as a way up: with the cursor on the first line and the parent row
    // shown, the line feed rescans the parent directory. Elsewhere it does nothing.
    if (name[0] == 0) {
        if (File_Disp_Dir.cur_pos == 1 && File_Disp_Dir.start_pos == 1 && file_parent_dir_shown()) {
            txtpad_end();
            save_scan(fn, file_get_prnt_dir_path(), DLG_STEP_SCAN_DIR_FR_FILE);
        }
        return;
    }
    // The first line feed on a listed name only moves to the overlap step. The second arrives with
    // that step, passes this test and saves under the existing name.
    if (!fresh && step == DLG_STEP_SAVE_ENTER_FILE_NAME) {
        keycode_set_dlg_step(DLG_STEP_SAVE_ENTER_FILE_NAME_OVERLAP);
        return;
    }
    if (is_log) {
        char from[FILE_PATH_BUF];
        char to[FILE_PATH_BUF];
        std::snprintf(from, sizeof(from), "%s%s%s%s", g_zek_data_dir, g_zek_log_dir, g_zek_autorec_log_dir,
                      "AUTO_REC_LOG.TXT");
        // A destination that does not fit is refused like any other
        // over-long request path.
        int ret = std::snprintf(to, sizeof(to), "%s%s", shown_path(), name) < static_cast<int>(sizeof(to))
                      ? floReqCopy(FLO_KEY_COPY, from, to)
                      : FloReqErrToLen;
        // The pad is ended only after the request is accepted, so a refusal returns to name entry
        // with the pad still open.
        if (ret != FloReqOk) {
            std::fprintf(stderr, "[%s]:floReqCopy, ret = %d\n", fn, ret);
            file_err_req_dlg_cont(ret, DLG_STEP_SAVE_ENTER_FILE_NAME);
            return;
        }
        txtpad_end();
        keycode_set_dlg_step(304);
        pclIntPipSendKeyCode(FLO_KEY_COPY);
        pause_pfkey();
        return;
    }
    // The name is kept because printing happens on a later key. Clearing the buffer and copying at
    // most one byte less than its size keeps it terminated; a longer name is cut.
    std::memset(FileLmListMng.filename, 0, sizeof(FileLmListMng.filename));
    std::memcpy(FileLmListMng.filename, name, strnlen(name, sizeof(FileLmListMng.filename) - 1));
    // The list is borrowed: it is not freed here and must still exist when step 302 prints it.
    if (dlg_mode == DLG_MODE_GAP)
        FileLmListMng.pResList = lm_gaplist_get_lst();
    else
        FileLmListMng.pResList = lm_reelsum_get_lst();
    // This check and the next come before txtpad_end, so a failure leaves the pad in use.
    if (!FileLmListMng.pResList) {
        std::fprintf(stderr, "[%s]:res list is null\n", fn);
        return;
    }
    if (FileLmListMng.filename[0] == 0) {
        std::fprintf(stderr, "[%s]:filename length is 0\n", fn);
        return;
    }
    txtpad_end();
    keycode_set_dlg_step(302);
    pclIntPipSendKeyCode(FLO_KEY_COPY);
    pause_pfkey();
}

// Handles one key for the current step. Errors are shown in the dialog and not returned, so the
// result is 0 in every case.
int save_txt_main(const char *fn, uint16_t key, int dlg_mode, int is_log)
{
    int step = keycode_get_dlg_step();
    int result = 0;
    switch (step) {
    case DLG_STEP_SCAN_USB: {
        // Only the three outcomes below change anything. A failed scan still goes on to device
        // selection, where F1 can ask for a refresh.
        int ans = file_scan_usb(key, &result);
        if (ans == FILE_SCAN_DONE)
            keycode_set_dlg_step(DLG_STEP_SEL_USB_DEV);
        else if (ans == FILE_SCAN_FAILED)
            file_err_res_dlg_cont(result, DLG_STEP_SEL_USB_DEV);
        else if (ans == FILE_SCAN_CANCELLED)
            save_leave();
        break;
    }
    case DLG_STEP_SEL_USB_DEV:
        if (key == FILE_KEY_RET) {
            save_leave();
        } else if (key == FILE_KEY_ENTER || key == FILE_KEY_ENTER2) {
            const _FloUsbItem *usb = file_get_cur_usb();
            if (usb) {
                char path[FILE_PATH_BUF];
                file_usb_user_dir(usb, path, sizeof(path));
                save_scan(fn, path, DLG_STEP_SCAN_DIR_FR_DEV);
            }
        } else if (key == FILE_KEY_F1) {
            file_req_usb_refresh();
        } else {
            file_cursor_usb(key);
        }
        break;
    case DLG_STEP_SCAN_DIR_FR_DEV:
    case DLG_STEP_SCAN_FILE_FR_DIR:
    case DLG_STEP_SCAN_DIR_FR_FILE: {
        // Other keys are dropped while a scan is pending; the return key gets through so that the
        // scan can be cancelled.
        if (key != FLO_KEY_DIR_SCAN && key != FILE_KEY_RET)
            break;
        int old_type = File_Disp_Dir.type;
        // Set before file_scan_dir takes the result: 1 for files, 0 for directories. A failed or
        // running scan puts the old value back, so that the type still matches the list on screen.
        File_Disp_Dir.type = step == DLG_STEP_SCAN_FILE_FR_DIR ? 1 : 0;
        int ans = file_scan_dir(key, &result, 0);
        if (ans == FILE_SCAN_CANCELLED) {
            save_leave();
        } else if (ans == FILE_SCAN_FAILED) {
            File_Disp_Dir.type = old_type;
            if (step == DLG_STEP_SCAN_DIR_FR_DEV) {
                file_err_res_dlg_cont(result, DLG_STEP_SEL_USB_DEV);
            } else if (step == DLG_STEP_SCAN_FILE_FR_DIR) {
                file_err_res_dlg_cont(result, DLG_STEP_SEL_DIR);
            } else {
                // save_name ended the pad before asking for the parent directory, so a return to
                // name entry has to start it again.
                restart_name_txtpad();
                file_err_res_dlg_cont(result, DLG_STEP_SAVE_ENTER_FILE_NAME);
            }
        } else if (ans == FILE_SCAN_DONE) {
            if (step == DLG_STEP_SCAN_FILE_FR_DIR) {
                restart_name_txtpad();
                keycode_set_dlg_step(DLG_STEP_SAVE_ENTER_FILE_NAME);
            } else {
                keycode_set_dlg_step(DLG_STEP_SEL_DIR);
            }
        } else if (ans == FILE_SCAN_RUNNING) {
            File_Disp_Dir.type = old_type;
        }
        break;
    }
    case DLG_STEP_SEL_DIR:
        if (key == FILE_KEY_RET) {
            save_leave();
        } else if (key == FILE_KEY_ENTER || key == FILE_KEY_ENTER2) {
            const char *entry = file_get_cur_filename();
            if (entry) {
                // Remembered so that a line feed on the parent row in save_name can come back to
                // this directory.
                file_set_prnt_dir_path(shown_path());
                char path[FILE_PATH_BUF];
                // With the shown path "/a/" and the entry "P1" this gives "/a/P1/" followed by the
                // fixed folder of the flow.
                std::snprintf(path, sizeof(path), "%s%s/%s", shown_path(), entry, save_fixed_folder(dlg_mode));
                save_scan(fn, path, DLG_STEP_SCAN_FILE_FR_DIR);
            }
        } else if (key == FILE_KEY_F1 || key == FILE_KEY_F10) {
            file_op_set_dlg(key);
        } else {
            file_cursor_dir(key);
        }
        break;
    case DLG_STEP_SAVE_ENTER_FILE_NAME:
    case DLG_STEP_SAVE_ENTER_FILE_NAME_OVERLAP:
        if (key == FILE_KEY_LF) {
            save_name(fn, dlg_mode, step, is_log);
        } else if (key == FILE_KEY_CR) {
            txtpad_end();
            save_leave();
        } else if (key == FILE_KEY_F2 || key == FILE_KEY_F10) {
            file_op_set_dlg(key);
        } else {
            // Codes below 0x100 are converted first, since on the name pad they may be text; a
            // result of 0xFFFF is kept away from the cursor.
            uint16_t k = key < 0x100 ? file_convert_text_keycode(key) : key;
            if (k == FILE_KEY_F2 || k == FILE_KEY_F10) {
                file_op_set_dlg(k);
            } else if (k != 0xFFFF && file_cursor_dir(k) != 0) {
                // A cursor move puts another name in the pad, so a pending overlap question no
                // longer applies and the step returns to plain name entry.
                file_set_filename_txpd();
                keycode_set_dlg_step(DLG_STEP_SAVE_ENTER_FILE_NAME);
            }
        }
        break;
    case 302: lmlist_print_and_copy(fn, dlg_mode); break;
    case 303:
    case 304: save_wait_copy(fn, key); break;
    default: break;
    }
    return 0;
}

} // namespace

int file_save_lmlist_init()
{
    // Read first because the mode is replaced below: DLG_MODE_LM_GAP leads to the gap list, any
    // other mode to the reel summary.
    int from = keycode_get_dlg_mode();
    if (save_init_common(__func__) != 0)
        return -1;
    keycode_set_cons_mode(CONS_MODE_FILE);
    keycode_set_dlg_mode(from == DLG_MODE_LM_GAP ? DLG_MODE_GAP : DLG_MODE_REELSUM);
    keycode_set_dlg_step(DLG_STEP_SCAN_USB);
    save_usb_list_emptied();
    return 0;
}

// Leaves the dialog mode as it finds it, unlike file_save_lmlist_init.
int file_save_log_init()
{
    if (save_init_common(__func__) != 0)
        return -1;
    keycode_set_cons_mode(CONS_MODE_FILE);
    keycode_set_dlg_step(DLG_STEP_SCAN_USB);
    save_usb_list_emptied();
    return 0;
}

// The quoted name prefixes the messages on stderr; the last argument tells save_name whether to
// copy the log file or print a list.
int file_save_lmlist(uint16_t key, int dlg_mode) { return save_txt_main("file_save_lmlist", key, dlg_mode, 0); }
int file_save_log(uint16_t key, int dlg_mode) { return save_txt_main("file_save_log", key, dlg_mode, 1); }
