// The system-file screens of the file console: choosing the card, folder
// and file, the copies between the file's place and the work files by the
// file daemon, reading the file into scratch records and taking the checked
// records over, and writing the chosen save areas.
#include "zekmain/file_utility/file_sys.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "common/panel_env.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/file_utility/file_cons_int.h"
#include "zekmain/file_utility/file_sys_chk.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/file_utility/fu_InitAuxSetup.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/resume/zek_resume.h"
#include "zekmain/setup_console/setup_console.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_const_reg.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/edit_console/keycode_vproc.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/edit_console/keycode_swvp.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"
#include "zekmain/edit_console/keycode_sync_time.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/edit_console/keycode_rclseg.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/system/zek_sys.h"
#include "zekmain/system/zek_sys_svc.h"

uint32_t File_Load_TcSrc[3];

namespace {

constexpr const char *kReadWorkFile = "/var/tmp/zekworkr.tmp";
constexpr const char *kWriteWorkFile = "/var/tmp/zekworkw.tmp";
constexpr int kReelIdsFromFile = 21; // logical ids 0 to 20 carry their reel names

_FILE_SYS_INFO g_sys;
DM_DATA g_edit_copy; // the edit as it was when the load began

bool is_setup_mode(int mode) { return mode == DLG_MODE_LOAD_STUP || mode == DLG_MODE_SAVE_STUP; }
bool is_save_mode(int mode) { return mode == DLG_MODE_SAVE_STUP || mode == DLG_MODE_SAVE_INIT; }
bool project_screen() { return file_proj_get_dlg() != 0; }
int cmp_kind() { return File_Disp_Dir.dev == 0 ? 0 : 1; }

const char *listed_path()
{
    const _FloDirInfo *info = file_get_dir_info();
    return info != nullptr ? info->path : "";
}

// Re-enters the console that opened the screen and resumes the project
// screen under it: 0, or -1 when its list could not be asked for.
int resume_project_screen(bool setup)
{
    if (setup)
        keycode_stupmod_init();
    else
        keycode_initmod_init();
    return file_proj_pst_scan(file_proj_get_dlg(), setup ? DLG_MODE_SETUP : DLG_MODE_INITIAL, 0);
}

void restart_name_txtpad(int mode)
{
    file_set_txtpad_mode(file_get_max_filename_len(file_get_file_type(mode)), nullptr, 0);
    file_set_filename_txpd();
}

// Asks for a folder list; false after a request error (its dialog shown).
bool request_scan(const char *path, int mode, int step)
{
    const int ret = floReqScanDir(FLO_KEY_DIR_SCAN, path, file_get_file_type(mode));
    if (ret != FloReqOk) {
        file_err_req_dlg_cont(ret, 0);
        return false;
    }
    keycode_set_dlg_step(step);
    pause_pfkey();
    return true;
}

// ---- steps both screens share ------------------------------------------------------

void usb_list_result(uint16_t key, int mode)
{
    int result = 0;
    const int ans = file_scan_usb(key, &result);
    if (ans == FILE_SCAN_DONE) {
        keycode_set_dlg_step(DLG_STEP_SEL_USB_DEV);
        disp_cur_file_main(mode, DLG_STEP_SEL_USB_DEV);
    } else if (ans == FILE_SCAN_FAILED)
        file_err_res_dlg_cont(result, DLG_STEP_SEL_USB_DEV);
    else if (ans == FILE_SCAN_CANCELLED)
        file_sys_abort(mode);
}

// ENTER on a card: its user folder is listed.
void enter_usb(int mode)
{
    const _FloUsbItem *usb = file_get_cur_usb();
    if (usb == nullptr)
        return;
    char path[FILE_PATH_BUF];
    file_usb_user_dir(usb, path, sizeof(path));
    request_scan(path, mode, DLG_STEP_SCAN_DIR_FR_DEV);
}

void dir_list_result(uint16_t key, int mode, int step)
{
    if (key != FLO_KEY_DIR_SCAN && key != FILE_KEY_RET)
        return;
    const int old_type = File_Disp_Dir.type;
    File_Disp_Dir.type = step == DLG_STEP_SCAN_FILE_FR_DIR ? 1 : 0;
    int result = 0;
    const int ans = file_scan_dir(key, &result, 0);
    if (ans == FILE_SCAN_CANCELLED) {
        file_sys_abort(mode);
    } else if (ans == FILE_SCAN_FAILED) {
        File_Disp_Dir.type = old_type;
        if (step == DLG_STEP_SCAN_DIR_FR_DEV) {
            file_err_res_dlg_cont(result, DLG_STEP_SEL_USB_DEV);
        } else if (step == DLG_STEP_SCAN_FILE_FR_DIR) {
            file_err_res_dlg_cont(result, DLG_STEP_SEL_DIR);
        } else if (!is_save_mode(mode)) {
            file_err_res_dlg_cont(result, DLG_STEP_SEL_SYS);
        } else {
            restart_name_txtpad(mode);
            file_err_res_dlg_cont(result, DLG_STEP_SAVE_ENTER_FILE_NAME);
        }
    } else if (ans == FILE_SCAN_DONE) {
        if (step != DLG_STEP_SCAN_FILE_FR_DIR) {
            keycode_set_dlg_step(DLG_STEP_SEL_DIR);
        } else if (!is_save_mode(mode)) {
            keycode_set_dlg_step(DLG_STEP_SEL_SYS);
        } else {
            file_set_txtpad_mode(file_get_max_filename_len(file_get_file_type(mode)), file_get_cur_filename(), 1);
            keycode_set_dlg_step(DLG_STEP_SAVE_ENTER_FILE_NAME);
        }
        // The list on the file screen, whichever screen was shown before.
        disp_cur_file_main(mode, keycode_get_dlg_step());
    } else if (ans == FILE_SCAN_RUNNING) {
        File_Disp_Dir.type = old_type;
    }
}

// ENTER on a folder: its "ZEK/" folder is listed next.
void enter_dir(int mode)
{
    const char *entry = file_get_cur_filename();
    if (entry == nullptr)
        return;
    file_set_prnt_dir_path(listed_path());
    char path[FILE_PATH_BUF];
    const int n = std::snprintf(path, sizeof(path), "%s%s/%s", listed_path(), entry, g_zek_zek_top_dir);
    if (n < 0 || n >= static_cast<int>(sizeof(path))) {
        file_err_req_dlg_cont(FloReqErrToLen, 0);
        return;
    }
    request_scan(path, mode, DLG_STEP_SCAN_FILE_FR_DIR);
}

// ---- loading ------------------------------------------------------------------------

// ENTER on the file list: the parent entry lists the parent folder again, a
// file is copied to the read work file.
void enter_sys(int mode)
{
    const _FloDirItem *item = file_get_cur_dir();
    if (item == nullptr)
        return;
    if (item == &g_file_cons.parent_dir) {
        request_scan(file_get_prnt_dir_path(), mode, DLG_STEP_SCAN_DIR_FR_FILE);
        return;
    }
    if (item->type == FloFileTypeDir)
        return;
    file_set_name_follow_cur(item->name);
    char from[FILE_PATH_BUF];
    const int n = std::snprintf(from, sizeof(from), "%s%s", listed_path(), item->name);
    const int ret = n >= 0 && n < static_cast<int>(sizeof(from)) ? floReqCopy(FLO_KEY_COPY, from, kReadWorkFile)
                                                                 : int(FloReqErrToLen);
    if (ret != FloReqOk) {
        file_err_req_dlg_cont(ret, 0);
        return;
    }
    keycode_set_dlg_step(DLG_STEP_LOADING_SYS);
    pause_pfkey();
}

// The keys of the three selection steps: RET leaves, ENTER takes the entry
// under the cursor, the step's function keys, the rest move the cursor.
struct SelStep {
    int step;
    void (*enter)(int mode);
    uint16_t op_a, op_b; // open the file operations dialog (0: none)
    uint16_t refresh;    // asks for the card list again (0: none)
    uint16_t ignored;    // does nothing (0: none)
    int (*cursor)(uint16_t key);
};

constexpr SelStep kSelSteps[] = {
    {DLG_STEP_SEL_USB_DEV, enter_usb, 0, 0, FILE_KEY_F1, 0, file_cursor_usb},
    {DLG_STEP_SEL_DIR, enter_dir, FILE_KEY_F1, FILE_KEY_F10, 0, 0, file_cursor_dir},
    {DLG_STEP_SEL_SYS, enter_sys, FILE_KEY_F2, FILE_KEY_F10, 0, FILE_KEY_F1, file_cursor_dir},
};

// false when step is not a selection step.
bool sel_keys(uint16_t key, int mode, int step)
{
    for (const SelStep &r : kSelSteps) {
        if (r.step != step)
            continue;
        if (key == FILE_KEY_RET)
            file_sys_abort(mode);
        else if (key == FILE_KEY_ENTER || key == FILE_KEY_ENTER2)
            r.enter(mode);
        else if (r.op_a != 0 && (key == r.op_a || key == r.op_b))
            file_op_set_dlg(key);
        else if (r.refresh != 0 && key == r.refresh)
            file_req_usb_refresh();
        else if (r.ignored == 0 || key != r.ignored)
            r.cursor(key);
        return true;
    }
    return false;
}

// The new initial condition: the frame-control mode first (the time codes
// are checked at the rate it gives), then every value held to its limits.
void file_load_init(_ZEK_INIT_DATA *cur, _ZEK_INIT_DATA *ld)
{
    static _ZEK_INIT_DATA old;
    zek_init_cpy_init_data(&old, cur);
    if (ld->Sys_Data.FrameCtrlMode <= 1) {
        cur->Sys_Data.FrameCtrlMode = ld->Sys_Data.FrameCtrlMode;
        zekSysSetFrameRate(g_zek_frame_rate);
    }
    file_load_init_chk(cur, ld, static_cast<uint8_t>(g_zek_frame_rate));
    keycode_initmod_send_parameter(ld);
    butt_edit_stat_ctrl(&old, ld);
    zek_init_cpy_init_data(cur, ld);
}

void file_load_aux(_ZEK_AUXSETUP_DATA *cur, _ZEK_AUXSETUP_DATA *ld)
{
    file_load_aux_chk(cur, ld, zek_init_get_cur_init_data(), File_Load_TcSrc);
    zek_auxsetup_cpy_auxsetup_data(cur, ld);
    auxsetup_send_all_data(zek_auxsetup_get_cur_auxsetup_data());
}

void file_load_stup(_ZEK_SETUP_DATA *cur, _ZEK_SETUP_DATA *ld)
{
    file_load_stup_chk(cur, ld);
    keycode_stupmod_send_parameter(ld);
    zek_setup_cpy_setup_data(cur, ld);
}

// After the records are in: resume files, the edit's reel names and the
// time-code sources, then back to the console that opened the screen.
void file_load_sys_post_proc(const _FILE_SYS_INFO *info, int mode)
{
    const bool setup = is_setup_mode(mode);
    if (info->p_init != nullptr) {
        multi_rec_cnv_lgid();
        zekResumeWriteInit();
    }
    DM_DATA *dm = dm_get_cur_dmdata();
    if (info->p_aux != nullptr) {
        if (dm != nullptr) {
            for (int id = 0; id < kReelIdsFromFile; id++) {
                uint8_t reel[7] = {};
                std::memcpy(reel, info->p_aux->reel_info[id].reel_name, 6);
                dm_set_reel(dm, static_cast<uint32_t>(id), reel);
            }
        }
        zekResumeWriteAuxsetup();
        send_axstup_sel_tc_src(File_Load_TcSrc);
    }
    if (info->p_stup != nullptr) {
        keycode_stupmod_send_full_ee_off_judge(info->p_stup);
        zekResumeWriteSetup();
    }
    if (info->p_aux != nullptr && dm != nullptr) {
        if (dm_get_edittag(dm) & 2u) {
            if (project_screen()) {
                resume_project_screen(setup);
            } else {
                const uint16_t num = dm_get_editnum(dm);
                file_back_dm_cons(0, 0, 0);
                if (dm_recall_editnum(num, 0) == 0)
                    dm_new_page_recall(5);
            }
            return;
        }
        dm_mv_dev_file(&g_edit_copy, dm);
    }
    if (project_screen())
        resume_project_screen(setup);
    else
        file_back_dm_cons(0, 0, 1);
}

// The copy of a load or a save answered by key: true once it has gone well.
// RET (and with stop_aborts the stop key) leaves the screen, the copy left
// running; a failure shows its result and continues at fail_step (the name
// step with the text pad open again).
bool copy_done(uint16_t key, int mode, bool stop_aborts, int fail_step)
{
    if (key == FILE_KEY_RET || (stop_aborts && key == FILE_KEY_ALL_STOP)) {
        file_sys_abort(mode);
        return false;
    }
    if (key != FLO_KEY_COPY)
        return false;
    int err = 0;
    const int res = floResCopy(&err);
    if (res == FloResProcessing)
        return false;
    if (res != FloResDoneOk) {
        if (fail_step == DLG_STEP_SAVE_ENTER_FILE_NAME)
            restart_name_txtpad(mode);
        file_err_res_dlg_cont(err, fail_step);
        continue_pfkey();
        return false;
    }
    return true;
}

void loading_sys(uint16_t key, int mode)
{
    if (!copy_done(key, mode, true, DLG_STEP_SEL_SYS))
        return;
    _FILE_SYS_INFO *info = &g_sys;
    info->p_Fp = floOpenWorkFile(1);
    if (info->p_Fp == nullptr) {
        file_err_req_dlg_cont(FloReqErr, DLG_STEP_SEL_SYS);
        continue_pfkey();
        return;
    }
    const bool setup = is_setup_mode(mode);
    info->p_init = setup ? nullptr : zek_init_get_cur_init_data();
    info->p_aux = setup ? nullptr : zek_auxsetup_get_cur_auxsetup_data();
    info->p_stup = setup ? zek_setup_get_cur_setup_data() : nullptr;
    if (const DM_DATA *dm = dm_get_cur_dmdata())
        g_edit_copy = *dm;
    if (info->p_init != nullptr)
        zek_init_cpy_init_data(&info->init, info->p_init);
    if (info->p_aux != nullptr) {
        zek_auxsetup_cpy_auxsetup_data(&info->aux, info->p_aux);
        std::memset(info->aux.tc_source, FILE_SYS_TC_SOURCE_NONE, sizeof(info->aux.tc_source));
    }
    if (info->p_stup != nullptr)
        zek_setup_cpy_setup_data(&info->stup, info->p_stup);
    std::memset(File_Load_TcSrc, 0, sizeof(File_Load_TcSrc));
    std::memset(info->time, 0, sizeof(info->time));
    std::memset(info->model, 0, sizeof(info->model));
    std::memset(info->ver, 0, sizeof(info->ver));
    fu_loadInitAuxSetup(info->p_Fp, info->p_init ? &info->init : nullptr, info->p_aux ? &info->aux : nullptr,
                        info->p_stup ? &info->stup : nullptr, info->time, info->model, info->ver);
    file_load_sys_take_over(info);
    floCloseWorkFile(info->p_Fp);
    info->p_Fp = nullptr;
    continue_pfkey();
    disp_set_init_data(zek_init_get_cur_init_data());
    file_load_sys_post_proc(info, mode);
    alarmKeyboardBuzzer_STORE();
}

// ---- saving -------------------------------------------------------------------------

// Writes the chosen save areas into the write work file and asks for its
// copy to the listed folder under name.
void file_save_sys_exec(const char *name, int mode)
{
    const bool setup = is_setup_mode(mode);
    uint32_t mask;
    const _ZEK_INIT_DATA *init = nullptr;
    const _ZEK_AUXSETUP_DATA *aux = nullptr;
    const _ZEK_SETUP_DATA *stup = nullptr;
    if (setup) {
        stup = zek_setup_get_cur_setup_data();
        mask = *keycode_stupmod_hndl_file_save_area_get() & FU_SEG_SETUP_ALL;
    } else {
        init = zek_init_get_cur_init_data();
        aux = zek_auxsetup_get_cur_auxsetup_data();
        mask = (*keycode_initmod_hndl_file_save_area_get() << 16) & FU_SEG_INIT_ALL;
    }
    char when[30] = {};
    const time_t now = time(nullptr);
    char buf[32];
    // The ctime text keeps its line feed: the file's end tag of the time
    // then starts the next line.
    if (ctime_r(&now, buf) != nullptr)
        std::snprintf(when, sizeof(when), "%.29s", buf);
    char model[30] = {};
    char ver[30] = {};
    const char *text = zekSysVersionString();
    const char *blank = std::strchr(text, ' ');
    if (blank == nullptr) {
        std::snprintf(model, sizeof(model), "%s", text);
    } else {
        std::snprintf(model, sizeof(model), "%.*s", static_cast<int>(blank - text), text);
        std::snprintf(ver, sizeof(ver), "%s", strnlen(blank, 2) == 2 ? blank + 2 : "");
    }
    // Written beside the work file and renamed into place only when whole, so
    // a failed write is never copied onto the chosen file.
    const std::string work = panel_path(kWriteWorkFile);
    if (fu_saveInitAuxSetupFile(work.c_str(), init, aux, stup, when, model, ver, mask) != 0) {
        std::fprintf(stderr, "[%s]:write of %s failed\n", "file_save_sys_exec", kWriteWorkFile);
        file_err_req_dlg_cont(FloReqErr, 0);
        return;
    }
    char to[FILE_PATH_BUF];
    const int n = std::snprintf(to, sizeof(to), "%s%s", listed_path(), name);
    const int ret = n >= 0 && n < static_cast<int>(sizeof(to)) ? floReqCopy(FLO_KEY_COPY, kWriteWorkFile, to)
                                                               : int(FloReqErrToLen);
    if (ret != FloReqOk) {
        file_err_req_dlg_cont(ret, 0);
        return;
    }
    txtpad_end();
    keycode_set_dlg_step(DLG_STEP_SAVING_SYS);
    pause_pfkey();
}

void file_save_sys_filename_enter(int mode, int step)
{
    char name[FILE_PATH_BUF] = {};
    const int fresh = file_make_filename(name, file_get_file_type(mode), cmp_kind());
    if (name[0] == 0) {
        if (file_get_cur_dir() != nullptr && file_get_cur_dir() == &g_file_cons.parent_dir) {
            txtpad_end();
            request_scan(file_get_prnt_dir_path(), mode, DLG_STEP_SCAN_DIR_FR_FILE);
        }
        return;
    }
    if (!fresh && step == DLG_STEP_SAVE_ENTER_FILE_NAME) {
        keycode_set_dlg_step(DLG_STEP_SAVE_ENTER_FILE_NAME_OVERLAP);
        return;
    }
    file_save_sys_exec(name, mode);
}

void save_name_keys(uint16_t key, int mode, int step)
{
    if (key == FILE_KEY_LF) {
        file_save_sys_filename_enter(mode, step);
        return;
    }
    if (key == FILE_KEY_CR) {
        txtpad_end();
        file_sys_abort(mode);
        return;
    }
    const uint16_t k = key < 0x100 ? file_convert_text_keycode(key) : key;
    if (k == FILE_KEY_F2 || k == FILE_KEY_F10) {
        file_op_set_dlg(k);
    } else if (k != 0xFFFF && file_cursor_dir(k) != 0) {
        file_set_filename_txpd();
        keycode_set_dlg_step(DLG_STEP_SAVE_ENTER_FILE_NAME);
    }
}

void saving_sys(uint16_t key, int mode)
{
    if (!copy_done(key, mode, false, DLG_STEP_SAVE_ENTER_FILE_NAME))
        return;
    keycode_file_mod_disp_trigger();
    alarmKeyboardBuzzer_STORE();
    if (!project_screen()) {
        file_back_dm_cons(0, 0, 1);
        continue_pfkey();
    } else if (resume_project_screen(is_setup_mode(mode)) != 0) {
        continue_pfkey();
    }
}

} // namespace

// ---- entry points -------------------------------------------------------------------

void file_sys_main(int dlg_mode, int device)
{
    if (device == 1) {
        const int ret = floReqScanUsb(FLO_KEY_USB_SCAN);
        if (ret == FloReqOk)
            File_Disp_Dir.dev = 1;
        file_sys_scan_exec_usb(dlg_mode, ret);
        return;
    }
    char path[FILE_PATH_BUF];
    std::snprintf(path, sizeof(path), "%s%s", g_zek_hdd_root, g_zek_user_top_dir);
    const int ret = floReqScanDir(FLO_KEY_DIR_SCAN, path, file_get_file_type(dlg_mode));
    if (ret != FloReqOk) {
        file_err_req_dlg_cont(ret, 0);
        return;
    }
    File_Disp_Dir.dev = 0;
    disp_set_func(DISP_FUNC_KEY_FILE_OP_WITHOUT_DEL);
    keycode_set_cons_mode(CONS_MODE_FILE);
    keycode_set_dlg_mode(dlg_mode);
    keycode_set_dlg_step(DLG_STEP_SCAN_DIR_FR_DEV);
    pause_pfkey();
}

int file_sys_scan_req_usb()
{
    const int ret = floReqScanUsb(FLO_KEY_USB_SCAN);
    if (ret != FloReqOk) {
        file_err_req_dlg_cont(ret, 0);
        return 0;
    }
    File_Disp_Dir.dev = 1;
    return 1;
}

void file_sys_scan_exec_usb(int dlg_mode, int req_status)
{
    if (req_status != FloReqOk) {
        file_err_req_dlg_cont(req_status, 0);
        return;
    }
    File_Disp_Dir.dev = 1;
    keycode_set_cons_mode(CONS_MODE_FILE);
    keycode_set_dlg_mode(dlg_mode);
    keycode_set_dlg_step(DLG_STEP_SCAN_USB);
    // The memory-card screen: the card list, then the card's folders and
    // files, are drawn on it as they come in.
    disp_file_usb_main();
    disp_set_func(DISP_FUNC_KEY_NO);
    pause_pfkey();
    if (!is_save_mode(dlg_mode))
        return;
    // The list was asked for before the save areas were chosen: it may be in.
    int result = 0;
    const int ans = file_scan_usb(FLO_KEY_USB_SCAN, &result);
    if (ans == FILE_SCAN_DONE) {
        keycode_set_dlg_step(DLG_STEP_SEL_USB_DEV);
        disp_cur_file_main(dlg_mode, DLG_STEP_SEL_USB_DEV);
        disp_set_func(DISP_FUNC_KEY_USB_REFRESH);
    } else if (ans == FILE_SCAN_FAILED) {
        file_err_res_dlg_cont(result, DLG_STEP_SEL_USB_DEV);
        disp_set_func(DISP_FUNC_KEY_USB_REFRESH);
    }
}

int file_load_sys(uint16_t key, int, int dlg_mode)
{
    const int step = keycode_get_dlg_step();
    if (sel_keys(key, dlg_mode, step))
        return 0;
    switch (step) {
    case DLG_STEP_SCAN_USB: usb_list_result(key, dlg_mode); break;
    case DLG_STEP_SCAN_DIR_FR_DEV:
    case DLG_STEP_SCAN_FILE_FR_DIR:
    case DLG_STEP_SCAN_DIR_FR_FILE: dir_list_result(key, dlg_mode, step); break;
    case DLG_STEP_LOADING_SYS: loading_sys(key, dlg_mode); break;
    default: break;
    }
    return 0;
}

int file_save_sys(uint16_t key, int, int dlg_mode)
{
    const int step = keycode_get_dlg_step();
    // The file list is not a step of the save screen.
    if (step != DLG_STEP_SEL_SYS && sel_keys(key, dlg_mode, step))
        return 0;
    switch (step) {
    case DLG_STEP_SCAN_USB: usb_list_result(key, dlg_mode); break;
    case DLG_STEP_SCAN_DIR_FR_DEV:
    case DLG_STEP_SCAN_FILE_FR_DIR:
    case DLG_STEP_SCAN_DIR_FR_FILE: dir_list_result(key, dlg_mode, step); break;
    case DLG_STEP_SAVE_ENTER_FILE_NAME:
    case DLG_STEP_SAVE_ENTER_FILE_NAME_OVERLAP: save_name_keys(key, dlg_mode, step); break;
    case DLG_STEP_SAVING_SYS: saving_sys(key, dlg_mode); break;
    default: break;
    }
    return 0;
}

void file_sys_abort(int dlg_mode)
{
    keycode_file_mod_disp_trigger();
    const bool proj = project_screen();
    if (!proj) {
        keycode_set_cons_mode(CONS_MODE_DM);
        disp_dm_main(dm_get_cur_dmdata());
    }
    const bool setup = is_setup_mode(dlg_mode);
    if (setup)
        keycode_stupmod_init();
    else
        keycode_initmod_init();
    const int back = setup ? DLG_MODE_SETUP : DLG_MODE_INITIAL;
    if (proj) {
        file_proj_pst_scan(file_proj_get_dlg(), back, 0);
    } else {
        continue_pfkey();
        keycode_set_dlg_mode(back);
        keycode_set_dlg_step(0);
    }
}

void file_load_sys_take_over(_FILE_SYS_INFO *info)
{
    if (info->p_init != nullptr)
        file_load_init(info->p_init, &info->init);
    if (info->p_aux != nullptr) {
        file_load_aux(info->p_aux, &info->aux);
        disp_dm_make_tcinfo();
    }
    if (info->p_stup != nullptr)
        file_load_stup(info->p_stup, &info->stup);
}
