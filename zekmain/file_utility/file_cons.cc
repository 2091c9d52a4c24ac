// The file console: the key handler of console mode 10, the list model
// behind every file screen (a scanned USB device list or a scanned
// directory, shown 32 lines at a time), sort orders, cursor moves, the
// parent entry, the file-name rules and the hand-off of names to and from
// the text pad.
#include "zekmain/file_utility/file_cons_int.h"

#include <dirent.h>
#include <strings.h>

#include <cstdio>
#include <cstring>

#include "common/panel_env.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/disp/disp_pads.h"
#include "zekmain/file_utility/file_edl_io.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/lm/lm_jobs.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/file_utility/file_sys.h"
#include "zekmain/system/zek_sys.h"

// Runs the file console: keycode_file_mod passes a key to the handler of the dialog mode, and the
// list code turns a scan result into screen rows. file_scan_usb and file_scan_dir poll a running
// scan and put the finished result in place of the old one. file_make_file_disp_data then sorts
// both parts in place, sets window and cursor, and fills disp_data with pointers into the result.
// Those pointers live no longer than the result, so File_Disp_Dir must be rebuilt or cleared
// whenever p_Cur_Dir_Info is replaced. Cursor moves and name checks read this same list.
_FILE_DISP_DIR File_Disp_Dir = {0, 2, 0, 0, -1, 0, 0, nullptr, nullptr, {}};

FileConsState g_file_cons = {};

// Text-pad restrictions for file names: no printable character is refused;
// these control codes are.
const char File_Name_Prohibit_Char[] = "";
const char File_Name_Prohibit_Ctrl[] = "\x0A\xA2\xA3\xA6\xA7\xAA\xAB\xA0\xA1\xAE\xAF";

namespace {

struct FileConsInit {
    // Puts the -1 positions and the parent entry in place during static initialisation. The object
    // has to stay below g_file_cons, because objects in one source file are initialised in the
    // order they are defined.
    FileConsInit() { file_cons_reset(); }
};
FileConsInit file_cons_init;

// Extensions of the file types 0..6.
constexpr const char *kFileExt[FloFileTypeMax] = {"EST", "EIS", "EDL", "EPJ", "EDF", "TXT", ""};

// Name compare by compare kind: 0 exactly (local disk), 1 ignoring case (card).
int file_cmp_hdd(const char *a, const char *b) { return std::strcmp(a, b); }
int file_cmp_usb(const char *a, const char *b) { return strcasecmp(a, b); }
int (*const File_Name_Cmp[2])(const char *, const char *) = {file_cmp_hdd, file_cmp_usb};

// File type by dialog mode.
struct FileTypeRow {
    int dlg_mode;
    int file_type;
};
// The first match wins. file_get_file_type handles one case of DLG_MODE_SAVE_EDL before it looks
// here.
constexpr FileTypeRow kFileTypeRows[] = {
    {DLG_MODE_LOAD_STUP, FloFileTypeSetup},
    {DLG_MODE_SAVE_STUP, FloFileTypeSetup},
    {DLG_MODE_LOAD_INIT, FloFileTypeInit},
    {DLG_MODE_SAVE_INIT, FloFileTypeInit},
    {DLG_MODE_LOAD_EDL, FloFileTypeEdl},
    {DLG_MODE_SAVE_EDL, FloFileTypeEdl},
    {DLG_MODE_IMPORT_PROJ, FloFileTypeProj},
    {DLG_MODE_EXPORT_PROJ, FloFileTypeProj},
    {DLG_MODE_EDL_IMPORT, FloFileTypeEdlPack},
    {DLG_MODE_EDL_EXPORT, FloFileTypeEdlPack},
    {DLG_MODE_AUTO_REC_LOG, FloFileTypeTxt},
    {DLG_MODE_REELSUM, FloFileTypeTxt},
    {DLG_MODE_GAP, FloFileTypeTxt},
    {DLG_MODE_PROJ, FloFileTypeDir},
    {DLG_MODE_EDL, FloFileTypeDir},
    {DLG_MODE_MERGE_EDL, FloFileTypeDir},
    {DLG_MODE_EDL_MOVE, FloFileTypeDir},
    {DLG_MODE_EDL_COPY, FloFileTypeDir},
};

// Navigation codes typed while the text pad is open, as list keys.
struct TextKeyRow {
    uint16_t code;
    uint16_t key;
};
// Several codes may give the same key: 0xA2 and 0xA6 both become 0x10BD.
constexpr TextKeyRow kTextKeyRows[] = {
    {0xA0, 0x10C2}, {0xA1, 0x10C4}, {0xA2, 0x10BD}, {0xA6, 0x10BD}, {0xA3, 0x10BE}, {0xA7, 0x10BE}, {0xAA, 0x103D},
    {0xAB, 0x103E}, {0xAE, 0x113D}, {0xAF, 0x113E}, {0xB0, 0x1053}, {0xB1, 0x1054}, {0xB2, 0x1055}, {0xB3, 0x1056},
    {0xB4, 0x1057}, {0xB5, 0x1058}, {0xB6, 0x1059}, {0xB7, 0x105A}, {0xB8, 0x105B}, {0xB9, 0x105C},
};

// Steps that browse a USB directory: the parent entry is listed there.
constexpr int kParentSteps[] = {248, 267, 268, 275, 288, 291, 295, 297, 298};

// ---- key handler ------------------------------------------------------------

int h_proj_dlg_stup(uint16_t key, int) { return file_proj_dlg_stup(key); }
int h_proj_dlg_init(uint16_t key, int) { return file_proj_dlg_init(key); }
int h_save_log(uint16_t key, int mode) { return file_save_log(key, mode); }
int h_save_lmlist(uint16_t key, int mode) { return file_save_lmlist(key, mode); }
int h_file_op(uint16_t key, int) { return file_op_main(key); }
int h_proj(uint16_t key, int) { return file_proj(key); }
int h_edl(uint16_t key, int) { return file_edl(key); }
int h_proj_import(uint16_t key, int) { return proj_import_main(key); }
int h_proj_export(uint16_t key, int) { return proj_export_main(key); }
int h_edl_import(uint16_t key, int) { return edl_import_main(key); }
int h_edl_export(uint16_t key, int) { return edl_export_main(key); }
int h_edl_move_copy(uint16_t key, int) { return edl_move_copy_main(key); }
int h_scan_end(uint16_t key, int mode) { return proj_edl_scan_end(key, mode); }
int h_load_edl(uint16_t key, int) { return file_load_edl(key); }
int h_save_edl(uint16_t key, int) { return file_save_edl(key); }
int h_merge_edl(uint16_t key, int) { return file_merge_edl(key); }
int h_swer_evnt(uint16_t key, int) { return file_swer_evnt(key); }
int h_internal_swer_evnt(uint16_t key, int) { return file_internal_swer_evnt(key); }
int h_load_sys(uint16_t key, int mode) { return file_load_sys(key, 0, mode); }
int h_save_sys(uint16_t key, int mode) { return file_save_sys(key, 0, mode); }

// Dialog mode -> handler; an unlisted mode ignores the key.
struct FileModeRow {
    int dlg_mode;
    // The mode is passed along so that one handler can serve several rows; the h_ wrappers drop it
    // where the target does not take it.
    int (*handler)(uint16_t key, int dlg_mode);
};
constexpr FileModeRow kFileModeRows[] = {
    {DLG_MODE_SETUP, h_proj_dlg_stup},
    {DLG_MODE_INITIAL, h_proj_dlg_init},
    {DLG_MODE_AUTO_REC_LOG, h_save_log},
    {DLG_MODE_REELSUM, h_save_lmlist},
    {DLG_MODE_GAP, h_save_lmlist},
    {DLG_MODE_FILE_OP, h_file_op},
    {DLG_MODE_PROJ, h_proj},
    {DLG_MODE_EDL, h_edl},
    {DLG_MODE_IMPORT_PROJ, h_proj_import},
    {DLG_MODE_EXPORT_PROJ, h_proj_export},
    {DLG_MODE_EDL_IMPORT, h_edl_import},
    {DLG_MODE_EDL_EXPORT, h_edl_export},
    {DLG_MODE_EDL_MOVE, h_edl_move_copy},
    {DLG_MODE_EDL_COPY, h_edl_move_copy},
    {DLG_MODE_SCAN_PROJ, h_scan_end},
    {DLG_MODE_SCAN_EDL, h_scan_end},
    {DLG_MODE_LOAD_EDL, h_load_edl},
    {DLG_MODE_SAVE_EDL, h_save_edl},
    {DLG_MODE_MERGE_EDL, h_merge_edl},
    {DLG_MODE_SW_EVENT, h_swer_evnt},
    {DLG_MODE_NO_CTRL_DLG, h_internal_swer_evnt},
    {DLG_MODE_LOAD_STUP, h_load_sys},
    {DLG_MODE_SAVE_STUP, h_save_sys},
    {DLG_MODE_LOAD_INIT, h_load_sys},
    {DLG_MODE_SAVE_INIT, h_save_sys},
};

// ---- list model -------------------------------------------------------------

int first_count() { return File_Disp_Dir.p_FstPart ? File_Disp_Dir.p_FstPart->num : 0; }
int second_count() { return File_Disp_Dir.p_SndPart ? File_Disp_Dir.p_SndPart->num : 0; }

// List entry at index idx (from 1), counted over the parent entry, the
// directories and the files.
_FloDirItem *list_entry(int idx)
{
    if (idx < 1 || idx > File_Disp_Dir.data_cnt)
        return nullptr;
    if (g_file_cons.parent_disp) {
        if (idx == 1)
            return &g_file_cons.parent_dir;
        idx--;
    }
    int n0 = first_count();
    if (idx <= n0)
        return &File_Disp_Dir.p_FstPart->items[idx - 1];
    idx -= n0;
    if (idx <= second_count())
        return &File_Disp_Dir.p_SndPart->items[idx - 1];
    return nullptr;
}

// Rows past end_pos become null, so a short list leaves no old pointers behind. It must run again
// after each sort or window move.
void fill_window()
{
    for (int k = 1; k <= 32; k++) {
        int idx = File_Disp_Dir.start_pos + k - 1;
        File_Disp_Dir.disp_data[k - 1] = idx <= File_Disp_Dir.end_pos ? list_entry(idx) : nullptr;
    }
}

// 1 when a must come before b in the order.
bool comes_first(const _FloDirItem &a, const _FloDirItem &b, int order)
{
    // The compare is bounded by the field size, so a name that fills its field needs no
    // terminator.
    int by_name = std::strncmp(a.name, b.name, sizeof(a.name));
    int by_time = std::strncmp(a.time, b.time, sizeof(a.time));
    switch (order) {
    case 0: return by_name < 0;
    case 1: return by_name > 0;
    // Times are compared as text; equal times fall back to the name, which keeps the order the
    // same from one scan to the next.
    case 2: return by_time < 0 || (by_time == 0 && by_name < 0);
    case 3: return by_time > 0 || (by_time == 0 && by_name > 0);
    default: return false;
    }
}

// Swaps whole items within the scan result, so a pointer to an item may show a different entry
// afterwards.
void sort_part(_FloDirPart *part, int order)
{
    if (!part || !part->items)
        return;
    for (int i = 0; i < part->num; i++)
        for (int j = i + 1; j < part->num; j++)
            if (comes_first(part->items[j], part->items[i], order)) {
                _FloDirItem t = part->items[i];
                part->items[i] = part->items[j];
                part->items[j] = t;
            }
}

// Places the window and the cursor on the follow name (directories only).
void place_follow_name()
{
    const char *name = g_file_cons.follow_name;
    if (name[0] == 0)
        return;
    int n = 0;
    for (int i = 0; i < first_count(); i++)
        if (std::strncmp(File_Disp_Dir.p_FstPart->items[i].name, name, sizeof(g_file_cons.follow_name)) == 0) {
            n = i + 1;
            break;
        }
    if (n == 0)
        return;
    int cnt = File_Disp_Dir.data_cnt;
    if (cnt <= 32) {
        File_Disp_Dir.cur_pos = n;
        File_Disp_Dir.start_pos = 1;
        File_Disp_Dir.end_pos = cnt;
    } else if (n + 31 > cnt) {
        File_Disp_Dir.start_pos = cnt - 31;
        File_Disp_Dir.end_pos = cnt;
        File_Disp_Dir.cur_pos = n + 32 - cnt;
    } else {
        // Otherwise the name becomes the top row: with 100 entries and n = 50 the window is 50 to
        // 81.
        File_Disp_Dir.start_pos = n;
        File_Disp_Dir.end_pos = n + 31;
        File_Disp_Dir.cur_pos = 1;
    }
}

void restore_window()
{
    // The backup holds the name of the top row, not of the selected one. Following that name
    // brings the window back, and the saved row then brings back the cursor.
    std::memcpy(g_file_cons.follow_name, g_file_cons.bkup_name, sizeof(g_file_cons.follow_name));
    g_file_cons.follow_name[sizeof(g_file_cons.follow_name) - 1] = 0;
    place_follow_name();
    int lines = File_Disp_Dir.end_pos - File_Disp_Dir.start_pos + 1;
    int cur = g_file_cons.bkup_cur_cursor;
    // The list may have become shorter since the backup; a row outside the window leaves the
    // cursor where the name search put it.
    if (cur >= 1 && cur <= lines)
        File_Disp_Dir.cur_pos = cur;
    // A backup serves for one rebuild.
    file_clr_name_backup_cur();
}

// Takes a new scan result in place of the shown one.
void file_dir_scan_end(_FloDirInfo *info)
{
    // The same pointer may come back from the scan, and freeing it then would destroy the new
    // result.
    if (g_file_cons.p_Cur_Dir_Info != info)
        floFreeDir(&g_file_cons.p_Cur_Dir_Info);
    g_file_cons.p_Cur_Dir_Info = info;
    // Type 0 shows directories alone and type 1 files alone. The hidden part is emptied in the
    // scan result itself, so showing it again takes a new scan.
    if (File_Disp_Dir.type == 0)
        info->parts[1].num = 0;
    else if (File_Disp_Dir.type == 1)
        info->parts[0].num = 0;
    // Must follow the swap directly: until then File_Disp_Dir still points into the result that
    // was freed.
    file_make_file_disp_data(File_Disp_Dir.order);
    if (File_Disp_Dir.type != 0)
        disp_set_func(DISP_FUNC_KEY_FILE_OP_WITHOUT_NEW_DIR);
    else if (keycode_get_dlg_mode() != DLG_MODE_MERGE_EDL)
        disp_set_func(DISP_FUNC_KEY_FILE_OP_WITHOUT_DEL);
    // The list is shown on the file screen, whichever screen asked for it.
    disp_cur_file_main(keycode_get_dlg_mode(), keycode_get_dlg_step());
}

// Whether key is the answer own of a running scan. The return key aborts
// the scan (*ret FILE_SCAN_CANCELLED); any other key is left to its caller
// (*ret FILE_SCAN_OTHER_KEY).
bool scan_answer(uint16_t key, uint16_t own, void (*abort)(), int *ret)
{
    // Aborting also resumes the function keys, as no later answer will do it. The display trigger
    // keeps keycode_file_mod_post_disp from resetting the dialog error after this key.
    if (key == FILE_KEY_RET) {
        abort();
        keycode_file_mod_disp_trigger();
        continue_pfkey();
        *ret = FILE_SCAN_CANCELLED;
        return false;
    }
    if (key != own) {
        *ret = FILE_SCAN_OTHER_KEY;
        return false;
    }
    return true;
}

} // namespace

// Brings list and state back to their start values. The scan pointers are overwritten and not
// freed, so results still held have to be freed first.
void file_cons_reset()
{
    File_Disp_Dir = _FILE_DISP_DIR{0, 2, 0, 0, -1, 0, 0, nullptr, nullptr, {}};
    FileConsState &s = g_file_cons;
    s = FileConsState{};
    s.cur_usb_pos = -1;
    s.bkup_cur_cursor = -1;
    std::snprintf(s.parent_dir.name, sizeof(s.parent_dir.name), "%s", "PARENT DIRECTORY");
    s.parent_dir.type = FloFileTypeOther;
}

// ---- key handler ------------------------------------------------------------

void keycode_file_mod_init() { g_file_cons.cons_disp = 0; }

// The first row for the mode gets the key and its return value is dropped.
void keycode_file_mod(unsigned short keycode, int dlg_mode, int cont)
{
    (void)cont;
    for (const FileModeRow &r : kFileModeRows)
        if (r.dlg_mode == dlg_mode) {
            r.handler(keycode, dlg_mode);
            return;
        }
}

// Resets the dialog error after a key unless that key called keycode_file_mod_disp_trigger. The
// flag lasts for one key, so a message stays up until the next key that does not ask to keep it.
void keycode_file_mod_post_disp()
{
    if (!g_file_cons.cons_disp)
        disp_set_dlg_err(0, 0);
    g_file_cons.cons_disp = 0;
}

void keycode_file_mod_disp_trigger() { g_file_cons.cons_disp = 1; }

// ---- list access ------------------------------------------------------------

_FILE_DISP_DIR *file_get_disp_dir_data() { return &File_Disp_Dir; }
int file_get_order() { return File_Disp_Dir.order; }

void file_set_order(int order)
{
    // Other values are ignored, because comes_first knows just these orders.
    if (order >= 0 && order <= 3)
        File_Disp_Dir.order = order;
}

_FloDirInfo *file_get_dir_info() { return g_file_cons.p_Cur_Dir_Info; }
_FloUsbInfo *file_get_usb_info() { return g_file_cons.p_Cur_Usb_Info; }

// cur_pos is a row of the window, from 1 to 32, and not an index into the list. An empty list has
// -1 and gives null.
_FloDirItem *file_get_cur_dir()
{
    int pos = File_Disp_Dir.cur_pos;
    if (pos < 1 || pos > 32)
        return nullptr;
    return File_Disp_Dir.disp_data[pos - 1];
}

_FloUsbItem *file_get_cur_usb()
{
    const _FloUsbInfo *usb = g_file_cons.p_Cur_Usb_Info;
    int pos = g_file_cons.cur_usb_pos;
    // The position is checked against the present count, as it is -1 after a failed scan while the
    // old list may still be held.
    if (!usb || !usb->items || pos < 1 || pos > usb->num)
        return nullptr;
    return &usb->items[pos - 1];
}

int file_get_cur_usb_dev_cur_pos() { return g_file_cons.cur_usb_pos; }

const char *file_get_cur_filename()
{
    const _FloDirItem *item = file_get_cur_dir();
    // The parent entry has a label, not a file name, so callers get null and cannot open or delete
    // it by that text. Other results point into the list and last until the next sort or scan.
    if (!item || item == &g_file_cons.parent_dir)
        return nullptr;
    return item->name;
}

int file_get_cur_file_type()
{
    const _FloDirItem *item = file_get_cur_dir();
    if (!item)
        return FloFileTypeOther;
    return item->type;
}

int file_get_list_data_cnt()
{
    int cnt = File_Disp_Dir.data_cnt;
    if (cnt > 0 && File_Disp_Dir.disp_data[0] == &g_file_cons.parent_dir)
        cnt--;
    return cnt;
}

int file_get_file_type(int dlg_mode)
{
    if (dlg_mode == DLG_MODE_SAVE_EDL) {
        // Save format 2 is the printable list.
        const _SAVE_EDL_MNG_DATA *save = file_save_get_mng_data();
        if (save && save->format == 2)
            return FloFileTypeTxt;
    }
    for (const FileTypeRow &r : kFileTypeRows)
        if (r.dlg_mode == dlg_mode)
            return r.file_type;
    return FloFileTypeOther;
}

// Length without the extension. file_make_filename adds 4 for the dot and three letters, and 1 for
// the terminator.
int file_get_max_filename_len(int file_type) { return file_type == FloFileTypeEdl ? 6 : 8; }

void file_set_prnt_dir_path(const char *path)
{
    std::snprintf(g_file_cons.parent_path, sizeof(g_file_cons.parent_path), "%s", path ? path : "");
}

const char *file_get_prnt_dir_path() { return g_file_cons.parent_path; }

// Names the directory the next list build should put the cursor on. That build clears the name;
// null clears it at once.
void file_set_name_follow_cur(const char *name)
{
    std::memset(g_file_cons.follow_name, 0, sizeof(g_file_cons.follow_name));
    if (name)
        std::strncpy(g_file_cons.follow_name, name, sizeof(g_file_cons.follow_name) - 1);
}

const char *file_get_name_follow_cur() { return g_file_cons.follow_name; }

// Remembers the top row and the cursor row. The backup is used later just if
// file_set_name_backup_trigger was also called; with an empty list an earlier backup stays as it
// is.
void file_set_name_backup_cur()
{
    const _FloDirItem *first = File_Disp_Dir.disp_data[0];
    if (File_Disp_Dir.data_cnt <= 0 || !first)
        return;
    std::memset(g_file_cons.bkup_name, 0, sizeof(g_file_cons.bkup_name));
    std::memcpy(g_file_cons.bkup_name, first->name, strnlen(first->name, sizeof(g_file_cons.bkup_name) - 1));
    g_file_cons.bkup_cur_cursor = File_Disp_Dir.cur_pos;
}

void file_set_name_backup_trigger() { g_file_cons.bkup_trigger = 1; }

void file_clr_name_backup_cur()
{
    std::memset(g_file_cons.bkup_name, 0, sizeof(g_file_cons.bkup_name));
    // 0 lies below the first row, so restore_window ignores it just like the initial -1.
    g_file_cons.bkup_cur_cursor = 0;
    g_file_cons.bkup_trigger = 0;
}

// ---- scans ------------------------------------------------------------------

void file_usb_user_dir(const _FloUsbItem *usb, char *out, size_t size)
{
    // The length is bounded because the path may fill its array without a terminator, and the same
    // count limits the %.*s below. The slash is added when missing: "/media/a" and "/media/a/"
    // give the same directory.
    const size_t n = strnlen(usb->path, sizeof(usb->path));
    const bool slash = n > 0 && usb->path[n - 1] == '/';
    std::snprintf(out, size, "%.*s%s%s", static_cast<int>(n), usb->path, slash ? "" : "/", g_zek_user_top_dir);
}

int file_req_usb_refresh()
{
    // The state is changed after the request was accepted. A refused request shows an error and
    // leaves step and function keys alone.
    int ret = floReqScanUsb(FLO_KEY_USB_SCAN);
    if (ret != FloReqOk) {
        file_err_req_dlg_cont(ret, 0);
        return -1;
    }
    keycode_set_dlg_step(DLG_STEP_SCAN_USB);
    disp_set_func(DISP_FUNC_KEY_NO);
    // Function keys stay paused until file_scan_usb sees the scan end, fail or be cancelled.
    pause_pfkey();
    return 0;
}

// Called with each key while a scan runs. FILE_SCAN_RUNNING changes nothing and asks for another
// call; *result carries the error code of a failed scan and is 0 otherwise.
int file_scan_usb(uint16_t key, int *result)
{
    int dummy = 0;
    if (!result)
        result = &dummy;
    *result = 0;
    int ret = FILE_SCAN_OTHER_KEY;
    if (!scan_answer(key, FLO_KEY_USB_SCAN, floAbortScanUsb, &ret))
        return ret;
    int mode = keycode_get_dlg_mode();
    // The share is offered for loading and saving an EDL, and just when its EDL directory can be
    // opened.
    int with_share = (mode == DLG_MODE_LOAD_EDL || mode == DLG_MODE_SAVE_EDL) && dir_chk_dirname("/var/nfs/", "EDL");
    int err = 0;
    _FloUsbInfo *list = nullptr;
    int res = floResScanUsb(&err, &list, with_share);
    if (res == FloResProcessing)
        return FILE_SCAN_RUNNING;
    if (res != FloResDoneOk) {
        // The old device list is kept, but with no position selected file_get_cur_usb returns
        // null.
        g_file_cons.cur_usb_pos = -1;
        continue_pfkey();
        *result = err;
        return FILE_SCAN_FAILED;
    }
    // The project under the cursor is taken over now, before the screen changes to the device
    // list.
    if (mode == DLG_MODE_EXPORT_PROJ) {
        const char *proj = file_get_cur_filename();
        if (proj)
            file_set_cur_proj(proj);
    }
    // As with directories, the old list is freed unless the scan handed back the same one.
    if (g_file_cons.p_Cur_Usb_Info != list)
        floFreeUsb(&g_file_cons.p_Cur_Usb_Info);
    g_file_cons.p_Cur_Usb_Info = list;
    keycode_set_dlg_step(DLG_STEP_SEL_USB_DEV);
    // Sets the position first, because the two display calls after it draw the list and its
    // cursor.
    file_make_usb_disp_data();
    disp_file_usb_data();
    disp_file_cursor();
    disp_set_func(DISP_FUNC_KEY_USB_REFRESH);
    continue_pfkey();
    return FILE_SCAN_DONE;
}

// scan_kind selects which result is fetched: the project and EDL directory kinds go through
// floResScanProjDir, others through floResScanDir. The return values and *result work as in
// file_scan_usb.
int file_scan_dir(uint16_t key, int *result, int scan_kind)
{
    int dummy = 0;
    if (!result)
        result = &dummy;
    *result = 0;
    int ret = FILE_SCAN_OTHER_KEY;
    if (!scan_answer(key, FLO_KEY_DIR_SCAN, floAbortScanDir, &ret))
        return ret;
    int err = 0;
    _FloDirInfo *info = nullptr;
    int res = scan_kind == FloFileTypeProjDir || scan_kind == FloFileTypeEdlDir
                  ? floResScanProjDir(&err, &info, scan_kind)
                  : floResScanDir(&err, &info);
    if (res == FloResProcessing)
        return FILE_SCAN_RUNNING;
    // A finished scan without a result counts as failed too, as file_dir_scan_end reads info
    // without a check.
    if (res != FloResDoneOk || !info) {
        continue_pfkey();
        *result = err;
        return FILE_SCAN_FAILED;
    }
    file_dir_scan_end(info);
    continue_pfkey();
    return FILE_SCAN_DONE;
}

// Polls the scan made at start-up, where no key is involved. Returns 0 while it runs and 1 once it
// is over, whether it worked or not, so the caller does not wait on a failed scan.
int file_init_scan()
{
    // An odd step scans for projects, an even one for EDLs.
    int kind = (g_zek_scan_step & 1u) ? FloFileTypeProjDir : FloFileTypeEdlDir;
    int err = 0;
    _FloDirInfo *info = nullptr;
    int res = floResScanProjDir(&err, &info, kind);
    if (res == FloResProcessing)
        return 0;
    if (res != FloResDoneOk || !info) {
        file_init_scan_err();
        return 1;
    }
    if (g_file_cons.p_Cur_Dir_Info != info)
        floFreeDir(&g_file_cons.p_Cur_Dir_Info);
    g_file_cons.p_Cur_Dir_Info = info;
    // This list holds directories alone, matching type 0 set below.
    info->parts[1].num = 0;
    File_Disp_Dir.type = 0;
    file_make_file_disp_data(File_Disp_Dir.order);
    return 1;
}

void file_init_scan_err()
{
    File_Disp_Dir.type = 0;
    File_Disp_Dir.dev = 0;
    // With a count of 0 list_entry refuses each index, and cursor moves end at once.
    File_Disp_Dir.data_cnt = 0;
    File_Disp_Dir.cur_pos = -1;
}

int file_parent_dir_shown()
{
    int mode = keycode_get_dlg_mode();
    int step = keycode_get_dlg_step();
    // The file operation dialog lies over another one, so file_op_get_dlg supplies the mode and
    // step to judge by.
    if (mode == DLG_MODE_FILE_OP)
        file_op_get_dlg(&mode, &step);
    // Loading and saving an EDL show no parent entry, even at a listed step.
    if (mode == DLG_MODE_LOAD_EDL || mode == DLG_MODE_SAVE_EDL)
        return 0;
    for (int s : kParentSteps)
        if (s == step)
            return 1;
    return 0;
}

// Builds the list from the current scan result and draws it. Returns 0 if there is no scan or
// nothing to show, else 1. With the parent entry on, an empty directory still has one row, so the
// operator can go back up.
int file_make_file_disp_data(int order)
{
    _FloDirInfo *info = g_file_cons.p_Cur_Dir_Info;
    if (!info)
        return 0;
    g_file_cons.parent_disp = file_parent_dir_shown();
    int n0 = info->parts[0].num > 0 ? info->parts[0].num : 0;
    int n1 = info->parts[1].num > 0 ? info->parts[1].num : 0;
    if (!g_file_cons.parent_disp && n0 + n1 == 0) {
        // Clears the old part pointers, which may belong to a result that has since been freed.
        file_init_file_disp_data();
        return 0;
    }
    File_Disp_Dir.order = order;
    File_Disp_Dir.data_cnt = n0 + n1 + (g_file_cons.parent_disp ? 1 : 0);
    File_Disp_Dir.cur_pos = 1;
    File_Disp_Dir.start_pos = 1;
    File_Disp_Dir.end_pos = File_Disp_Dir.data_cnt > 32 ? 32 : File_Disp_Dir.data_cnt;
    File_Disp_Dir.p_FstPart = &info->parts[0];
    File_Disp_Dir.p_SndPart = &info->parts[1];
    // Sorting comes before the window is placed, since the follow name is searched by its position
    // in the sorted list.
    sort_part(File_Disp_Dir.p_FstPart, order);
    sort_part(File_Disp_Dir.p_SndPart, order);
    if (g_file_cons.bkup_trigger && g_file_cons.bkup_name[0])
        restore_window();
    else
        place_follow_name();
    // The follow name counts for one build. An empty list returns above, so the name is then kept
    // for the next build.
    std::memset(g_file_cons.follow_name, 0, sizeof(g_file_cons.follow_name));
    fill_window();
    disp_file_title();
    disp_file_dir_data();
    disp_file_cursor();
    return 1;
}

// Empties the rows but keeps type and order, so the next list appears the same way.
void file_init_file_disp_data()
{
    File_Disp_Dir.data_cnt = 0;
    File_Disp_Dir.start_pos = 0;
    File_Disp_Dir.end_pos = 0;
    File_Disp_Dir.p_FstPart = nullptr;
    File_Disp_Dir.p_SndPart = nullptr;
    for (auto &p : File_Disp_Dir.disp_data)
        p = nullptr;
    File_Disp_Dir.cur_pos = -1;
}

void file_make_usb_disp_data()
{
    const _FloUsbInfo *usb = g_file_cons.p_Cur_Usb_Info;
    g_file_cons.cur_usb_pos = usb && usb->num > 0 ? 1 : -1;
}

// ---- cursor moves ---------------------------------------------------------

int file_cursor_dir(uint16_t key)
{
    _FILE_DISP_DIR &d = File_Disp_Dir;
    if (d.data_cnt <= 0 || d.cur_pos < 1)
        return 0;
    // The window keeps its number of rows through a move, so the cases below set start_pos and
    // end_pos is worked out from it afterwards.
    int lines = d.end_pos - d.start_pos + 1;
    bool full = lines == 32;
    int old_cur = d.cur_pos, old_start = d.start_pos;
    switch (key) {
    // The cursor moves first; once it is on the edge row the window scrolls by one instead.
    case FILE_KEY_UP:
        if (d.cur_pos > 1)
            d.cur_pos--;
        else if (d.start_pos > 1)
            d.start_pos--;
        break;
    case FILE_KEY_DOWN:
        if (d.cur_pos < 32 && d.cur_pos < lines)
            d.cur_pos++;
        else if (d.end_pos < d.data_cnt)
            d.start_pos++;
        break;
    case FILE_KEY_PGUP:
    case FILE_KEY_PGUP2:
        // Paging moves 31 rows so that one stays in view. A list that does not fill the window has
        // nothing to page.
        if (full)
            d.start_pos = d.start_pos - 31 < 1 ? 1 : d.start_pos - 31;
        break;
    case FILE_KEY_PGDN:
    case FILE_KEY_PGDN2:
        if (full) {
            // From window 1 to 32 of 100 the end goes to 63 and the start to 32, the old bottom
            // row. From 50 to 81 the end stops at 100 and the start at 69.
            int end = d.end_pos + 31 > d.data_cnt ? d.data_cnt : d.end_pos + 31;
            d.start_pos = end - 31;
        }
        break;
    case FILE_KEY_TOP:
    case FILE_KEY_TOP2:
        d.cur_pos = 1;
        if (full && d.start_pos != 1)
            d.start_pos = 1;
        break;
    case FILE_KEY_END:
    case FILE_KEY_END2:
        d.cur_pos = lines;
        if (full && d.end_pos != d.data_cnt) {
            // With 100 entries the window becomes 69 to 100 with the cursor on row 32.
            d.start_pos = d.data_cnt - 31;
            d.cur_pos = 32;
        }
        break;
    default: return 0;
    }
    d.end_pos = d.start_pos + lines - 1;
    int ret = (d.cur_pos != old_cur ? 1 : 0) | (d.start_pos != old_start ? 2 : 0);
    if (ret == 0)
        return 0;
    // disp_data is refilled before drawing, because it still holds the rows of the old window.
    if (ret & 2) {
        fill_window();
        disp_file_dir_data();
    }
    if (ret & 1)
        txtpad_set_column(0);
    disp_file_cursor();
    disp_file_comment();
    txtpad_init_enter_mode();
    return ret;
}

// Returns the key when it was not used and 0 when it was, the reverse of file_cursor_dir. A list
// key at the end of the list also counts as used.
int file_cursor_usb(uint16_t key)
{
    const _FloUsbInfo *usb = g_file_cons.p_Cur_Usb_Info;
    // A reference, so the moves below change the shared position directly.
    int &pos = g_file_cons.cur_usb_pos;
    if (pos == -1 || !usb)
        return key;
    switch (key) {
    case FILE_KEY_UP:
        if (pos > 1)
            pos--;
        break;
    case FILE_KEY_DOWN:
        if (pos < usb->num)
            pos++;
        break;
    case FILE_KEY_TOP:
    case FILE_KEY_TOP2: pos = 1; break;
    case FILE_KEY_END:
    case FILE_KEY_END2: pos = usb->num; break;
    default: return key;
    }
    disp_file_cursor();
    return 0;
}

// ---- names ------------------------------------------------------------------

void file_set_txtpad_mode(int length, const char *name, int strip)
{
    scrpad_data_init(scrpad_get_cur_scrdata());
    if (length < 0)
        length = 0;
    // Leaves room for the terminator in the line buffer below.
    if (length > TXTPAD_LINE_SIZE - 1)
        length = TXTPAD_LINE_SIZE - 1;
    txtpad_set_condition(static_cast<uint32_t>(length), 1, File_Name_Prohibit_Char, File_Name_Prohibit_Ctrl);
    if (!name)
        return;
    char buf[TXTPAD_LINE_SIZE];
    std::memset(buf, 0, sizeof(buf));
    // The name is cut to length before its extension is taken off. With length 8, "AB.EDL" becomes
    // "AB" and "PROJECT1.EDL" is already cut to "PROJECT1".
    std::memcpy(buf, name, strnlen(name, static_cast<size_t>(length)));
    if (strip == 1)
        file_sub_extension(buf);
    txtpad_set_data(0, buf);
}

// Puts the selected name into the text pad without its extension, cut to the length allowed for
// its type. On the parent entry or an empty list the pad is emptied.
void file_set_filename_txpd()
{
    const char *name = file_get_cur_filename();
    if (!name) {
        txtpad_data_init(0);
        return;
    }
    char buf[TXTPAD_LINE_SIZE];
    std::memset(buf, 0, sizeof(buf));
    std::memcpy(buf, name, strnlen(name, 32));
    file_sub_extension(buf);
    buf[file_get_max_filename_len(file_get_cur_file_type())] = 0;
    txtpad_set_data(0, buf);
}

// Makes a file name from the text pad line. Returns 1 if the name is free and 0 if it is taken or
// empty; out[0] is 0 in the empty case. out needs room for 13 bytes, or 11 for an EDL.
int file_make_filename(char *out, int file_type, int cmp_kind)
{
    // The text pad hands over a whole 90-byte line.
    char buf[TXTPAD_LINE_SIZE];
    std::memset(buf, 0, sizeof(buf));
    txtpad_get_data(0, buf);
    buf[TXTPAD_LINE_SIZE - 1] = 0;
    int max = file_get_max_filename_len(file_type);
    // Cut before the extension is added, so a long entry cannot push the extension off.
    buf[max] = 0;
    if (buf[0] == 0) {
        out[0] = 0;
        return 0;
    }
    // Must come before the extension, because the dot is one of the characters replaced. "TAKE
    // 12A" turns into "TAKE_12A" and, for a type with extension TXT, into "TAKE_12A.TXT".
    file_convert_filename(buf);
    file_add_extension(buf, file_type);
    std::memset(out, 0, static_cast<size_t>(max + 5));
    std::memcpy(out, buf, strnlen(buf, static_cast<size_t>(max + 4)));
    return file_chk_filename(out, cmp_kind);
}

// Returns 1 when no listed entry has the name, 0 when one has it or name is null. Directories
// count as well as files, but a part emptied by file_dir_scan_end is not searched.
int file_chk_filename(const char *name, int cmp_kind)
{
    if (!name)
        return 0;
    // Kind 1 takes "Take1.EDL" and "TAKE1.edl" as the same name; any other kind compares exactly.
    int (*cmp)(const char *, const char *) = File_Name_Cmp[cmp_kind == 1 ? 1 : 0];
    const _FloDirPart *parts[2] = {File_Disp_Dir.p_FstPart, File_Disp_Dir.p_SndPart};
    for (const _FloDirPart *part : parts) {
        if (!part || !part->items)
            continue;
        for (int i = 0; i < part->num; i++) {
            // One byte longer than the field, so a name that fills it still gets a terminator for
            // the compare.
            char item[sizeof(part->items[i].name) + 1];
            std::memcpy(item, part->items[i].name, sizeof(part->items[i].name));
            item[sizeof(part->items[i].name)] = 0;
            if (cmp(item, name) == 0)
                return 0;
        }
    }
    return 1;
}

// Appends without looking for an existing extension, so the caller strips or converts the name
// first and provides the room. A type out of range leaves the name as it is.
void file_add_extension(char *name, int file_type)
{
    if (!name || file_type < 0 || file_type >= FloFileTypeMax)
        return;
    std::strcat(name, ".");
    std::strcat(name, kFileExt[file_type]);
}

void file_sub_extension(char *name)
{
    if (!name)
        return;
    size_t n = strnlen(name, 32);
    for (size_t i = n; i > 0; i--) {
        if (name[i - 1] == '.') {
            // Searching from the end removes just the last extension: "A.B.EDL" becomes "A.B". A
            // dot in first place is kept, since cutting there would leave an empty name.
            if (i - 1 > 0)
                name[i - 1] = 0;
            return;
        }
    }
}

void file_convert_filename(char *name)
{
    static constexpr char kBad[] = " \"*,./:;<>?\\|";
    if (!name)
        return;
    // Replaces in place, so the length stays the same. The loop ends at the terminator, which
    // strchr would otherwise find in kBad as well.
    for (char *p = name; *p; p++)
        if (std::strchr(kBad, *p))
            *p = '_';
}

uint16_t file_convert_text_keycode(uint16_t code)
{
    for (const TextKeyRow &r : kTextKeyRows)
        if (r.code == code)
            return r.key;
    // Marks a code that is not a list key.
    return 0xFFFF;
}

int dir_chk_dirname(const char *dir, const char *name)
{
    char path[FILE_PATH_BUF];
    // The two parts are joined without a separator, so dir has to end with a slash.
    std::snprintf(path, sizeof(path), "%s%s", dir ? dir : "", name ? name : "");
    char real[FILE_PATH_BUF];
    DIR *d = opendir(panel_path(path, real, sizeof(real)));
    if (!d)
        return 0;
    closedir(d);
    return 1;
}

// ---- leaving the console
// ------------------------------------------------------

void file_back_dm_cons(int dlg_mode, int step, int redraw)
{
    // Keeps the dialog error from being reset after this key, so a message set by the file console
    // remains visible.
    keycode_file_mod_disp_trigger();
    keycode_set_cons_mode(CONS_MODE_DM);
    if (redraw == 1)
        disp_dm_main(dm_get_cur_dmdata());
    if (dlg_mode == 0) {
        keycode_init_dlg();
    } else {
        keycode_set_dlg_mode(dlg_mode);
        keycode_set_dlg_step(step);
    }
}

void file_back_lm_main() { file_back_dm_cons(DLG_MODE_LM_MAIN, 0, 1); }
