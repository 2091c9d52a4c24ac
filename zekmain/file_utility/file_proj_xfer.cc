// Import and export of projects (".EPJ") and single EDLs (".EDF") between
// the local disk and a memory card, as compressed archives made and
// unpacked by the file daemon. Four step machines share the card browsing
// steps; every daemon job returns as its internal key.
//
// An archive from a card is listed before it is unpacked: a member with an
// absolute path, a ".." part, a link leaving the staging folder or of any
// kind other than file, directory or link refuses the whole archive.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "common/panel_env.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/file_utility/file_cons_int.h"
#include "zekmain/file_utility/file_proj_int.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/list_operation/lo_int_local.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/system/zek_sys.h"

namespace {

constexpr int ERR_NO_SPACE = 9;
constexpr int DEV_USB = 1;

bool is_proj_mode(int mode) { return mode == DLG_MODE_IMPORT_PROJ || mode == DLG_MODE_EXPORT_PROJ; }
bool is_import(int mode) { return mode == DLG_MODE_IMPORT_PROJ || mode == DLG_MODE_EDL_IMPORT; }
int mode_file_type(int mode) { return is_proj_mode(mode) ? FloFileTypeProj : FloFileTypeEdlPack; }

// The name step of each mode and its clash step.
int name_step(int mode)
{
    switch (mode) {
    case DLG_MODE_IMPORT_PROJ: return DLG_STEP_SEL_PROJ_EXEC;
    case DLG_MODE_EXPORT_PROJ: return DLG_STEP_ENTER_PROJ_NAME;
    case DLG_MODE_EDL_IMPORT: return DLG_STEP_SEL_EDL_PACK;
    default: return DLG_STEP_ENTER_EDL_PACK_NAME;
    }
}

bool is_enter(uint16_t key) { return key == FILE_KEY_ENTER || key == FILE_KEY_ENTER2; }

// The cursor line is the parent entry of the archive-folder list.
bool on_parent_line()
{
    const _FloDirItem *item = file_get_cur_dir();
    return item && item == &g_file_cons.parent_dir && File_Disp_Dir.cur_pos == 1 && File_Disp_Dir.start_pos <= 1;
}

// The archive entry on the cursor line (not the parent entry), or none.
const _FloDirItem *cur_entry()
{
    const _FloDirItem *item = file_get_cur_dir();
    if (!item || item == &g_file_cons.parent_dir)
        return nullptr;
    return item;
}

// Entries of the list without the parent entry.
int list_entries() { return File_Disp_Dir.data_cnt - (g_file_cons.parent_disp ? 1 : 0); }

const char *scanned_path()
{
    const _FloDirInfo *info = file_get_dir_info();
    return info ? info->path : "";
}

void back_to_list(int mode, int step)
{
    if (is_proj_mode(mode))
        proj_scan_proj_list_req(step);
    else
        edl_scan_edl_list_req(step);
}

void internal_error(int step)
{
    file_err_req_dlg_cont(FloReqErr, step);
}

// The name typed into the text pad (line 0), cut to 8 and converted.
void pad_name(char *out)
{
    char buf[TXTPAD_LINE_SIZE];
    std::memset(buf, 0, sizeof(buf));
    txtpad_get_data(0, buf);
    buf[8] = 0;
    file_convert_filename(buf);
    std::memset(out, 0, 9);
    std::memcpy(out, buf, strnlen(buf, 8));
}

void pad_restart(int step)
{
    keycode_set_dlg_step(step);
    txtpad_init_enter_mode();
    txtpad_set_column(0);
    txtpad_start();
}

// The answer r of a daemon job of an import or export: true when it is
// done. A failure restarts the name pad (with pad) and shows error with a
// return to step base.
bool job_done(int r, int error, int base, bool pad)
{
    if (r == FloResProcessing)
        return false;
    if (r != FloResDoneOk) {
        if (pad)
            pad_restart(base);
        file_err_res_dlg_cont(error, base);
        continue_pfkey();
        return false;
    }
    return true;
}

// A request of an export was refused: the name pad restarts and the error
// is shown.
void export_req_failed(int ret, int base)
{
    pad_restart(base);
    file_err_req_dlg_cont(ret, base);
    continue_pfkey();
}

// Name of an archive entry without its extension, at most 8 characters.
void archive_base(const char *entry, char *out)
{
    char buf[40];
    std::memset(buf, 0, sizeof(buf));
    std::strncpy(buf, entry, 32);
    file_sub_extension(buf);
    std::memset(out, 0, 9);
    std::memcpy(out, buf, strnlen(buf, 8));
}

// A scan of the kept parent path with the mode's file type: step 249.
int parent_scan(int mode)
{
    int ret = floReqScanDir(FLO_KEY_DIR_SCAN, file_get_prnt_dir_path(), mode_file_type(mode));
    if (ret != FloReqOk) {
        file_err_req_dlg_cont(ret, 0);
        return -1;
    }
    keycode_set_dlg_step(DLG_STEP_SCAN_DIR_FR_FILE);
    pause_pfkey();
    return 0;
}

// A local path may be handed to the daemon in a command line split at
// blanks: it must carry no blank, quote or ','.
bool cmd_path_ok(const char *path)
{
    for (const char *p = path; *p; p++)
        if (*p == ' ' || *p == '"' || *p == '\'' || *p == ',' || static_cast<unsigned char>(*p) < 0x20)
            return false;
    return true;
}

// ---- common browsing steps ------------------------------------------------

int saved_list_type = 0;

// Requests the scan of path for the list of mode; on its way the dialog
// waits at step next.
void request_scan(const std::string &path, int mode, int next)
{
    int ret = floReqScanDir(FLO_KEY_DIR_SCAN, path.c_str(), mode_file_type(mode));
    if (ret != FloReqOk) {
        file_err_req_dlg_cont(ret, 0);
        return;
    }
    keycode_set_dlg_step(next);
    pause_pfkey();
}

int browse_step(uint16_t key, int mode, int step)
{
    int result = 0;
    switch (step) {
    case DLG_STEP_SCAN_USB: {
        int r = file_scan_usb(key, &result);
        if (r == FILE_SCAN_FAILED)
            file_err_res_dlg_cont(result, DLG_STEP_SEL_USB_DEV);
        else if (r == FILE_SCAN_CANCELLED)
            back_to_list(mode, DLG_STEP_SCAN_DIR_FR_DEV);
        return 0;
    }
    case DLG_STEP_SEL_USB_DEV:
        if (key == FILE_KEY_RET) {
            back_to_list(mode, DLG_STEP_SCAN_DIR_FR_DEV);
        } else if (is_enter(key)) {
            const _FloUsbItem *dev = file_get_cur_usb();
            if (!dev)
                return 0;
            std::string path = std::string(dev->path);
            if (!path.empty() && path.back() != '/')
                path += '/';
            path += g_zek_user_top_dir;
            request_scan(path, mode, DLG_STEP_SCAN_DIR_FR_DEV);
        } else if (key == FILE_KEY_F1) {
            file_req_usb_refresh();
        } else {
            file_cursor_usb(key);
            keycode_file_mod_disp_trigger();
        }
        return 0;
    case DLG_STEP_SCAN_DIR_FR_DEV:
    case DLG_STEP_SCAN_FILE_FR_DIR:
    case DLG_STEP_SCAN_DIR_FR_FILE: {
        if (key != FLO_KEY_DIR_SCAN && key != FILE_KEY_RET)
            return 0;
        saved_list_type = File_Disp_Dir.type;
        File_Disp_Dir.type = step == DLG_STEP_SCAN_FILE_FR_DIR ? 1 : 0;
        int r = file_scan_dir(key, &result, FloFileTypeDir);
        if (r == FILE_SCAN_RUNNING || r == FILE_SCAN_OTHER_KEY) {
            File_Disp_Dir.type = saved_list_type;
            return 0;
        }
        if (r == FILE_SCAN_CANCELLED) {
            File_Disp_Dir.type = saved_list_type;
            back_to_list(mode, DLG_STEP_SCAN_DIR_FR_DEV);
            return 0;
        }
        if (r == FILE_SCAN_FAILED) {
            File_Disp_Dir.type = saved_list_type;
            int to = step == DLG_STEP_SCAN_DIR_FR_DEV    ? DLG_STEP_SEL_USB_DEV
                     : step == DLG_STEP_SCAN_FILE_FR_DIR ? DLG_STEP_SEL_DIR
                                                         : name_step(mode);
            if (step == DLG_STEP_SCAN_DIR_FR_FILE && !is_import(mode))
                pad_restart(to);
            file_err_res_dlg_cont(result, to);
            return 0;
        }
        if (step == DLG_STEP_SCAN_FILE_FR_DIR) {
            if (!is_import(mode)) {
                const char *exported = is_proj_mode(mode) ? file_get_tmp_proj() : file_get_tmp_edl();
                file_set_txtpad_mode(8, exported, 1);
                txtpad_start();
            }
            keycode_set_dlg_step(name_step(mode));
        } else {
            keycode_set_dlg_step(DLG_STEP_SEL_DIR);
        }
        keycode_file_mod_disp_trigger();
        return 0;
    }
    case DLG_STEP_SEL_DIR:
        if (key == FILE_KEY_RET) {
            back_to_list(mode, DLG_STEP_SCAN_DIR_FR_DEV);
        } else if (is_enter(key)) {
            const _FloDirItem *item = cur_entry();
            if (!item)
                return 0;
            file_set_prnt_dir_path(scanned_path());
            std::string path = std::string(scanned_path()) + item->name + "/" + g_zek_zek_top_dir;
            request_scan(path, mode, DLG_STEP_SCAN_FILE_FR_DIR);
        } else if (key == FILE_KEY_F1) {
            file_op_set_dlg(key);
        } else if (key == FILE_KEY_F10) {
            if (is_proj_mode(mode) || list_entries() >= 2)
                file_op_set_dlg(key);
        } else {
            file_cursor_dir(key);
            keycode_file_mod_disp_trigger();
        }
        return 0;
    default:
        return 0;
    }
}

// ---- imports --------------------------------------------------------------

// Name step of an import: ENTER on an archive starts the copy to the work file.
int import_name_step(uint16_t key, int mode, int step)
{
    bool proj = is_proj_mode(mode);
    int base_step = name_step(mode);
    if (key == FILE_KEY_RET) {
        back_to_list(mode, DLG_STEP_SCAN_DIR_FR_DEV);
        return 0;
    }
    if (key == FILE_KEY_F2 || key == FILE_KEY_F10) {
        if (proj) {
            file_op_set_dlg(key);
        } else if ((key == FILE_KEY_F2 && !on_parent_line()) || (key == FILE_KEY_F10 && list_entries() >= 2)) {
            keycode_set_dlg_step(base_step);
            file_op_set_dlg(key);
        }
        return 0;
    }
    if (!is_enter(key)) {
        if (!proj)
            keycode_set_dlg_step(base_step);
        file_cursor_dir(key);
        keycode_set_dlg_step(base_step);
        keycode_file_mod_disp_trigger();
        return 0;
    }
    if (on_parent_line()) {
        parent_scan(mode);
        return 0;
    }
    const _FloDirItem *item = cur_entry();
    if (!item)
        return 0;
    char name[9];
    archive_base(item->name, name);
    if (!file_xfer_name_ok(name)) {
        std::fprintf(stderr, "%s: archive name [%.32s] refused\n", proj ? "proj_import_main" : "edl_import_main",
                     item->name);
        internal_error(base_step);
        return 0;
    }
    if (step == base_step) {
        bool clash;
        if (proj) {
            char path[FILE_PATH_BUF];
            file_make_proj_path(path, name);
            struct stat st;
            clash = stat(panel_path(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        } else {
            clash = file_chk_exist_edl(file_get_cur_proj(), name) != 0;
        }
        if (clash) {
            keycode_set_dlg_step(proj ? DLG_STEP_SEL_PROJ_EXEC_OVERLAP : DLG_STEP_SEL_EDL_PACK_OVERLAP);
            keycode_file_mod_disp_trigger();
            return 0;
        }
    }
    if (proj)
        file_set_tmp_proj(name);
    else
        file_set_tmp_edl(name);
    std::string from = std::string(scanned_path()) + item->name;
    int ret = floReqCopy(FLO_KEY_COPY, from.c_str(), FILE_WORK_FILE);
    if (ret != FloReqOk) {
        file_err_req_dlg_cont(ret, 0);
        return 0;
    }
    keycode_set_dlg_step(proj ? DLG_STEP_IMPORTING_PROJ : DLG_STEP_IMPORTING_EDL);
    pause_pfkey();
    if (!proj)
        pclIntPipSendKeyCode(FLO_KEY_COPY);
    return 0;
}

// The archive copied to the work file: fresh staging folder, member check,
// unpack request.
void import_expand(int mode)
{
    int back = name_step(mode);
    char staging[FILE_PATH_BUF];
    file_import_staging(staging, sizeof(staging));
    if (!proj_init_proc(4) || !make_sys_dir(staging)) {
        internal_error(back);
        continue_pfkey();
        return;
    }
    if (file_archive_members_ok(staging, FILE_WORK_FILE) != 0) {
        std::fprintf(stderr, "%s: archive refused\n", is_proj_mode(mode) ? "proj_import_main" : "edl_import_main");
        internal_error(back);
        continue_pfkey();
        return;
    }
    std::string dir = staging;
    if (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    if (!cmd_path_ok(dir.c_str())) {
        std::fprintf(stderr, "%s: staging path [%s] cannot be passed\n", "import_expand", dir.c_str());
        internal_error(back);
        continue_pfkey();
        return;
    }
    int ret = floReqExpnd(FLO_KEY_ARCHIVE, FILE_WORK_FILE, dir.c_str(), nullptr);
    if (ret != FloReqOk) {
        file_err_req_dlg_cont(ret, back);
        continue_pfkey();
    }
}

// The archive unpacked: replace the project or EDL of that name by it.
void import_install(int mode)
{
    bool proj = is_proj_mode(mode);
    int back = name_step(mode);
    continue_pfkey();
    char staging[FILE_PATH_BUF];
    file_import_staging(staging, sizeof(staging));
    std::string local_staging = panel_path(staging);
    DIR *d = opendir(local_staging.c_str());
    if (!d) {
        internal_error(back);
        return;
    }
    char entry[9] = {};
    bool found = false;
    while (struct dirent *e = readdir(d)) {
        if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, ".."))
            continue;
        std::memcpy(entry, e->d_name, strnlen(e->d_name, 8));
        found = true;
        break;
    }
    closedir(d);
    std::string unpacked = local_staging + entry;
    struct stat st;
    if (!found || lstat(unpacked.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        std::fprintf(stderr, "%s: no unpacked directory in [%s]\n", proj ? "proj_import_main" : "edl_import_main",
                     staging);
        internal_error(back);
        return;
    }
    char target[FILE_PATH_BUF];
    const char *name = proj ? file_get_tmp_proj() : file_get_tmp_edl();
    if (proj)
        file_make_proj_path(target, name);
    else
        file_make_edl_path(target, sizeof(target), file_get_cur_proj(), name);
    std::string t = target;
    if (t.back() == '/')
        t.pop_back();
    struct stat tst;
    if (lstat(panel_path(t).c_str(), &tst) == 0 && !file_rm_r(proj ? "proj_import_main" : "edl_import_main", t.c_str())) {
        internal_error(back);
        return;
    }
    file_sync_disks();
    if (proj)
        del_proj_pst_prc(name);
    else
        del_edl_pst_prc(file_get_cur_proj(), name);
    if (rename(unpacked.c_str(), panel_path(t).c_str()) != 0) {
        std::fprintf(stderr, "rename: %s\n", std::strerror(errno));
        internal_error(back);
        return;
    }
    char comment[41] = {};
    int have = proj ? file_get_proj_comment(target, comment) : file_get_edl_comment(target, comment);
    if (proj)
        new_proj_pst_prc(name, have ? comment : nullptr);
    else
        new_edl_pst_prc(file_get_cur_proj(), name, have ? comment : nullptr);
    back_to_list(mode, DLG_STEP_POST_PROC_SCAN);
}

int import_main(uint16_t key, int mode)
{
    int step = keycode_get_dlg_step();
    bool proj = is_proj_mode(mode);
    int importing = proj ? DLG_STEP_IMPORTING_PROJ : DLG_STEP_IMPORTING_EDL;
    int base = name_step(mode);
    if (step == base || step == base + 1)
        return import_name_step(key, mode, step);
    if (step == importing) {
        if (key == FILE_KEY_ALL_STOP) {
            proj_init_proc(1);
            keycode_set_dlg_step(base);
            keycode_file_mod_disp_trigger();
            return 0;
        }
        int err = 0;
        if (key == FLO_KEY_COPY) {
            int r = floResCopy(&err);
            if (!job_done(r, err, base, false))
                return 0;
            import_expand(mode);
        } else if (key == FLO_KEY_ARCHIVE) {
            int r = floResArchv(&err);
            if (!job_done(r, ERR_NO_SPACE, base, false))
                return 0;
            import_install(mode);
        }
        return 0;
    }
    return browse_step(key, mode, step);
}

// ---- exports --------------------------------------------------------------

int export_fail(int step, int ret, bool response)
{
    txtpad_init_enter_mode();
    txtpad_set_column(0);
    if (response)
        file_err_res_dlg_cont(ret, step);
    else
        file_err_req_dlg_cont(ret, step);
    return 0;
}

// Confirmed name: stage a copy of the project or EDL directory.
int export_confirm(int mode, int step)
{
    bool proj = is_proj_mode(mode);
    int base = name_step(mode);
    if (!file_get_cur_dir())
        return 0;
    char name[40] = {};
    int unique = file_make_filename(name, mode_file_type(mode), File_Disp_Dir.dev == DEV_USB ? 1 : 0);
    if (on_parent_line() && name[0] == 0) {
        txtpad_end();
        if (parent_scan(mode) < 0 && !proj)
            txtpad_start();
        return 0;
    }
    if (name[0] == 0)
        return 0;
    if (!unique) {
        if (step == base) {
            keycode_set_dlg_step(base + 1);
            keycode_file_mod_disp_trigger();
            return 0;
        }
    }
    char plain[40];
    std::memcpy(plain, name, sizeof(plain));
    file_sub_extension(plain);
    plain[8] = 0;
    if (!file_xfer_name_ok(plain)) {
        std::fprintf(stderr, "%s: name [%s] refused\n", proj ? "proj_export_main" : "edl_export_main", plain);
        return export_fail(base, FloReqErr, false);
    }
    if (!proj_init_proc(2) || !make_sys_dir(FILE_EXPORT_STAGING))
        return export_fail(base, FloReqErr, false);
    char src[FILE_PATH_BUF];
    if (proj)
        file_make_proj_path(src, file_get_tmp_proj());
    else
        file_make_edl_path(src, sizeof(src), file_get_cur_proj(), file_get_tmp_edl());
    std::string s = src;
    if (s.back() == '/')
        s.pop_back();
    std::string dst = std::string(FILE_EXPORT_STAGING) + "/" + plain;
    uint16_t key = proj ? FLO_KEY_COPY : FLO_KEY_DIR_COPY;
    int ret = floReqDirCopy(key, s.c_str(), dst.c_str());
    if (ret != FloReqOk)
        return export_fail(base, ret, false);
    txtpad_end();
    keycode_set_dlg_step(proj ? DLG_STEP_EXPORTING_PROJ_PRE_PROC : DLG_STEP_EXPORTING_EDL_PRE_PROC);
    pause_pfkey();
    if (!proj)
        pclIntPipSendKeyCode(FLO_KEY_DIR_COPY);
    return 0;
}

int export_name_step(uint16_t key, int mode, int step)
{
    bool proj = is_proj_mode(mode);
    int base = name_step(mode);
    if (key == FILE_KEY_LF) {
        if (!proj && !file_get_cur_dir())
            return 0;
        return export_confirm(mode, step);
    }
    if (key == FILE_KEY_CR) {
        txtpad_end();
        back_to_list(mode, DLG_STEP_SCAN_DIR_FR_DEV);
        return 0;
    }
    if (key == 0xB1 || key == 0xB9) {
        uint16_t list_key = key == 0xB1 ? FILE_KEY_F2 : FILE_KEY_F10;
        if (proj) {
            file_op_set_dlg(list_key);
        } else if ((key == 0xB1 && !on_parent_line()) || (key == 0xB9 && list_entries() >= 2)) {
            keycode_set_dlg_step(base);
            file_op_set_dlg(list_key);
        }
        return 0;
    }
    uint16_t list_key = file_convert_text_keycode(key);
    if (list_key != 0xFFFF) {
        int before = File_Disp_Dir.cur_pos;
        int before_start = File_Disp_Dir.start_pos;
        file_cursor_dir(list_key);
        if (File_Disp_Dir.cur_pos != before || File_Disp_Dir.start_pos != before_start)
            file_set_filename_txpd();
        keycode_file_mod_disp_trigger();
        return 0;
    }
    keycode_set_dlg_step(base);
    return 0;
}

int export_main(uint16_t key, int mode)
{
    int step = keycode_get_dlg_step();
    bool proj = is_proj_mode(mode);
    int base = name_step(mode);
    int pre = proj ? DLG_STEP_EXPORTING_PROJ_PRE_PROC : DLG_STEP_EXPORTING_EDL_PRE_PROC;
    int exporting = proj ? DLG_STEP_EXPORTING_PROJ : DLG_STEP_EXPORTING_EDL;
    if (step == base || step == base + 1)
        return export_name_step(key, mode, step);
    if (step != pre && step != exporting)
        return browse_step(key, mode, step);
    if (key == FILE_KEY_ALL_STOP) {
        proj_init_proc(1);
        pad_restart(base);
        keycode_file_mod_disp_trigger();
        return 0;
    }
    int err = 0;
    uint16_t copy_key = proj ? FLO_KEY_COPY : FLO_KEY_DIR_COPY;
    if (step == pre && key == copy_key) {
        int r = floResCopy(&err);
        if (!job_done(r, err, base, true))
            return 0;
        char name[9];
        pad_name(name);
        if (!proj) {
            char src[FILE_PATH_BUF];
            file_make_edl_path(src, sizeof(src), file_get_cur_proj(), file_get_tmp_edl());
            std::string s = std::string(src) + "internal_edl";
            std::string d = std::string(FILE_EXPORT_STAGING) + "/" + name + "/internal_edl";
            file_set_time(s.c_str(), d.c_str());
        }
        int ret = floReqArchv(FLO_KEY_ARCHIVE, FILE_WORK_FILE, FILE_EXPORT_STAGING, name);
        if (ret != FloReqOk) {
            export_req_failed(ret, base);
            return 0;
        }
        keycode_set_dlg_step(exporting);
        return 0;
    }
    if (step == exporting && key == FLO_KEY_ARCHIVE) {
        int r = floResArchv(&err);
        if (!job_done(r, ERR_NO_SPACE, base, true))
            return 0;
        char name[9];
        pad_name(name);
        std::string to = std::string(scanned_path()) + name + "." + (proj ? "EPJ" : "EDF");
        int ret = floReqCopy(FLO_KEY_COPY, FILE_WORK_FILE, to.c_str());
        if (ret != FloReqOk)
            export_req_failed(ret, base);
        return 0;
    }
    if (step == exporting && key == FLO_KEY_COPY) {
        int r = floResCopy(&err);
        if (!job_done(r, err, base, true))
            return 0;
        continue_pfkey();
        back_to_list(mode, DLG_STEP_POST_PROC_SCAN);
    }
    return 0;
}

int usb_init_step(int dlg_mode)
{
    bool proj = is_proj_mode(dlg_mode);
    const char *cur = file_get_cur_filename();
    if (dlg_mode == DLG_MODE_EXPORT_PROJ && !cur)
        return 0;
    int ret = floReqScanUsb(FLO_KEY_USB_SCAN);
    if (ret != FloReqOk) {
        file_err_req_dlg_cont(ret, 0);
        return -1;
    }
    if (!is_import(dlg_mode) && cur) {
        char name[9] = {};
        std::strncpy(name, cur, 8);
        if (proj)
            file_set_tmp_proj(name);
        else
            file_set_tmp_edl(name);
    }
    File_Disp_Dir.dev = DEV_USB;
    keycode_set_dlg_mode(dlg_mode);
    keycode_set_dlg_step(DLG_STEP_SCAN_USB);
    disp_set_func(DISP_FUNC_KEY_NO);
    keycode_file_mod_disp_trigger();
    pause_pfkey();
    return 0;
}

// One line of the member list: its name, without the quoting of the
// listing (names are listed with C escapes).
bool member_name_ok(const std::string &name)
{
    if (name.empty() || name[0] == '/')
        return false;
    size_t pos = 0;
    while (pos <= name.size()) {
        size_t end = name.find('/', pos);
        if (end == std::string::npos)
            end = name.size();
        std::string part = name.substr(pos, end - pos);
        if (part == "..")
            return false;
        pos = end + 1;
    }
    return true;
}

} // namespace



int file_xfer_name_ok(const char *name)
{
    if (!name || !*name || !std::strcmp(name, ".") || !std::strcmp(name, ".."))
        return 0;
    for (const char *p = name; *p; p++)
        if (*p == '/' || *p == ' ' || *p == '"' || *p == '\'' || *p == ',' || *p == '\\' ||
            static_cast<unsigned char>(*p) < 0x20 || static_cast<unsigned char>(*p) == 0x7F)
            return 0;
    return 1;
}

void file_import_staging(char *out, size_t n)
{
    std::string d = lo_data_dir_board() + g_zek_ui_if_work_dir + "projdir/";
    std::snprintf(out, n, "%s", d.c_str());
}

int proj_init_proc(int flags)
{
    int ok = 1;
    if (flags & 1) {
        floAbortArchv();
        continue_pfkey();
    }
    if (flags & 2) {
        struct stat st;
        if (lstat(panel_path(FILE_EXPORT_STAGING).c_str(), &st) == 0 &&
            !file_rm_r("proj_init_proc", FILE_EXPORT_STAGING))
            ok = 0;
    }
    if (flags & 4) {
        char staging[FILE_PATH_BUF];
        file_import_staging(staging, sizeof(staging));
        struct stat st;
        if (lstat(panel_path(staging).c_str(), &st) == 0 && !file_rm_r("proj_init_proc", staging))
            ok = 0;
    }
    if (flags & ~1)
        file_sync_disks();
    return ok;
}

int file_archive_members_ok(const char *staging_dir, const char *archive)
{
    static const char *fn = "file_archive_members_ok";
    if (!staging_dir || !archive)
        return -1;
    std::string local_archive = panel_path(archive);
    std::string staging = panel_path(staging_dir);
    if (staging.size() > 1 && staging.back() == '/')
        staging.pop_back();
    std::string names_file = staging + "/.members";
    std::string verbose_file = staging + "/.members_v";
    const char *list_argv[] = {"/bin/tar", "ztf", local_archive.c_str(), nullptr};
    const char *verbose_argv[] = {"/bin/tar", "ztvf", local_archive.c_str(), nullptr};
    int rc = 0;
    if (file_run_argv_out(list_argv, names_file.c_str()) != 0 ||
        file_run_argv_out(verbose_argv, verbose_file.c_str()) != 0) {
        std::fprintf(stderr, "%s: cannot list [%s]\n", fn, archive);
        rc = -1;
    }
    std::vector<std::string> names, lines;
    if (rc == 0) {
        std::ifstream nf(names_file), vf(verbose_file);
        std::string line;
        while (std::getline(nf, line))
            names.push_back(line);
        while (std::getline(vf, line))
            lines.push_back(line);
        if (names.size() != lines.size() || names.empty()) {
            std::fprintf(stderr, "%s: member list of [%s] unreadable\n", fn, archive);
            rc = -1;
        }
    }
    for (size_t i = 0; rc == 0 && i < names.size(); i++) {
        const std::string &name = names[i];
        const std::string &v = lines[i];
        if (!member_name_ok(name)) {
            std::fprintf(stderr, "%s: member [%s] leaves the staging folder\n", fn, name.c_str());
            rc = -1;
            break;
        }
        char kind = v.empty() ? '?' : v[0];
        if (kind == '-' || kind == 'd')
            continue;
        std::string target;
        if (kind == 'l') {
            size_t at = v.find(" " + name + " -> ");
            if (at == std::string::npos) {
                rc = -1;
            } else {
                target = v.substr(at + name.size() + 5);
                // A relative target is taken from the member's own folder.
                size_t slash = name.rfind('/');
                std::string base = slash == std::string::npos ? "" : name.substr(0, slash + 1);
                if (!target.empty() && target[0] != '/')
                    target = base + target;
            }
        } else if (kind == 'h') {
            size_t at = v.find(" " + name + " link to ");
            if (at == std::string::npos)
                rc = -1;
            else
                target = v.substr(at + name.size() + 10);
        } else {
            rc = -1;
        }
        if (rc == 0 && !member_name_ok(target))
            rc = -1;
        if (rc != 0)
            std::fprintf(stderr, "%s: member [%s] is a link or kind '%c' that leaves the staging folder\n", fn,
                         name.c_str(), kind);
    }
    unlink(names_file.c_str());
    unlink(verbose_file.c_str());
    return rc;
}

int proj_usb_init_step(int dlg_mode) { return usb_init_step(dlg_mode); }
int edl_usb_init_step(int dlg_mode) { return usb_init_step(dlg_mode); }
int proj_import_main(uint16_t key) { return import_main(key, DLG_MODE_IMPORT_PROJ); }
int edl_import_main(uint16_t key) { return import_main(key, DLG_MODE_EDL_IMPORT); }
int proj_export_main(uint16_t key) { return export_main(key, DLG_MODE_EXPORT_PROJ); }
int edl_export_main(uint16_t key) { return export_main(key, DLG_MODE_EDL_EXPORT); }
