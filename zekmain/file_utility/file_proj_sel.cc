// Choosing a project and an EDL: the project list and the EDL list of one
// project in the file console, the EDL change that loads the chosen EDL
// into the live EDL, the way back to editing, and the move and copy of an
// EDL into another project.
#include <cstdio>
#include <cstring>
#include <string>

#include "zekmain/disp/disp_dlg.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/file_utility/file_cons_int.h"
#include "zekmain/file_utility/file_proj_int.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/init_console/init_send.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/list_operation/lo_int_local.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/disp/disp_dmg.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/disp/disp_scrl_gpi.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/disp/disp_flist.h"
#include "zekmain/disp/disp_pgmpf.h"
#include "zekmain/resume/zek_resume.h"
#include "zekmain/setup_console/setup_console.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/disp/disp_pads.h"
#include "zekmain/file_utility/file_edl_io.h"
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/lm/lm_jobs.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/edit_console/keycode_split.h"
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
#include "zekmain/system/zek_main.h"
#include "zekmain/system/zek_sys.h"

namespace {

enum _PROJ_EDL_RET_CTRL : uint8_t {
    PROJ_EDL_DM_RET = 0,
    PROJ_EDL_EDL_RET = 1,
    PROJ_EDL_RET_NO_CTRL = 255,
};

uint8_t RetCtrlFlag = PROJ_EDL_RET_NO_CTRL;
int Complete_Beep_Flag = 0;

enum : uint16_t {
    KEY_SWER_CTRL = 0x1052,
    KEY_MIXER_CTRL = 0x10D2,
    KEY_SETUP = 0x1101,
    KEY_VQE_CTRL = 0x1172,
    KEY_F5 = 0x1057,
    KEY_F8 = 0x105A,
    KEY_F9 = 0x105B,
    KEY_INIT = 0x1081,
    KEY_PROJ = 0x1082,
    KEY_PGM_PF = 0x1136,
    KEY_F1_LAST = 0x105C,
};

constexpr int CONS_EDIT = 3;
constexpr int LIST_SCAN_KIND = 7;

std::string proj_top() { return lo_data_dir_board() + g_zek_proj_top_dir; }

std::string proj_path(const char *project)
{
    char buf[FILE_PATH_BUF];
    file_make_proj_path(buf, project);
    return buf;
}

bool is_enter(uint16_t key) { return key == FILE_KEY_ENTER || key == FILE_KEY_ENTER2; }

void clr_scrpad() { scrpad_data_init(scrpad_get_cur_scrdata()); }

// The entry on the cursor line (never the parent entry), or none.
const char *cur_entry() { return file_get_cur_filename(); }

// Copies an entry name into a 9-byte name buffer.
void name9(char *out, const char *name)
{
    std::memset(out, 0, 9);
    if (name)
        std::memcpy(out, name, strnlen(name, 8));
}

void show_proj_list(int step)
{
    keycode_set_dlg_mode(DLG_MODE_PROJ);
    keycode_set_dlg_step(step);
    disp_set_func(DISP_FUNC_KEY_FILE_OP_PROJ);
    keycode_file_mod_disp_trigger();
}

void show_edl_list(int step)
{
    keycode_set_dlg_mode(DLG_MODE_EDL);
    keycode_set_dlg_step(step);
    disp_set_func(DISP_FUNC_KEY_FILE_OP_EDL);
    keycode_file_mod_disp_trigger();
}

void proj_edl_dm_ret()
{
    keycode_set_cons_mode(CONS_EDIT);
    keycode_init_dlg();
    event_set_dlg(1);
    disp_dm_main(dm_get_cur_dmdata());
}

void proj_edl_ret()
{
    static const char *fn = "proj_edl_ret";
    if (RetCtrlFlag == PROJ_EDL_DM_RET) {
        const char *p = zek_ProjResumeGetProj();
        const char *e = zek_ProjResumeGetEDL();
        if (!p) {
            std::fprintf(stderr, "[%s]:ret dm proj is null\n", fn);
            return;
        }
        if (!e) {
            std::fprintf(stderr, "[%s]:ret dm edl is null\n", fn);
            return;
        }
        if (!*p || !*e) {
            std::fprintf(stderr, "[%s]:proj=[%s]/edl=[%s]\n", fn, p, e);
            return;
        }
        char pn[9], en[9];
        name9(pn, p);
        name9(en, e);
        file_set_cur_proj(pn);
        file_set_cur_edl(en);
        proj_edl_dm_ret();
    } else if (RetCtrlFlag == PROJ_EDL_EDL_RET) {
        const char *t = file_get_tmp_proj();
        if (!t) {
            std::fprintf(stderr, "[%s]:ret proj is null\n", fn);
            return;
        }
        if (!*t) {
            std::fprintf(stderr, "[%s]:proj=[%s]\n", fn, t);
            return;
        }
        char tn[9];
        name9(tn, t);
        keycode_dmmod_edl(DLG_STEP_SCAN_DIR, tn, 0);
    }
}

// ---- EDL change ---------------------------------------------------------------

char Chg_EDL_Name[9];

void edl_chg_pre_exec(const char *edl)
{
    name9(Chg_EDL_Name, edl);
    disp_progress_dlg(DISP_DLG_TITLE_EDL, DISP_DLG_MSG_PROGRESS, 0);
    pclIntPipSendKeyCode(FLO_KEY_EDL_CHANGE);
    pause_pfkey();
}

// Loads the chosen EDL into the live EDL; 0, or -1 after a failed load.
int edl_chg_exec(const char *edl)
{
    continue_pfkey();
    char en[9];
    name9(en, edl);
    file_set_cur_edl(en);
    if (zekProjIsResume(file_get_cur_proj(), file_get_cur_edl())) {
        proj_edl_dm_ret();
        return 0;
    }
    if (rcl_edl_pst_prc() != 0) {
        file_clr_cur_edl();
        file_err_dlg(FILE_ERR_MSG_INTERNAL);
        return -1;
    }
    lm_clr_gaplist();
    last_edit_buf_init();
    DM_DATA *dm = dm_get_cur_dmdata();
    if (dm_get_edittag(dm) & 2) {
        dm_set_editnum(dm_get_new_page_dmdata(), lo_GetEditNumberNew());
        dm_new_page_recall(17);
    } else {
        dm_set_editnum(dm, lo_GetEditNumberNew());
        writeInitialSpeed();
    }
    dm_recall_set_last_rec_edtnum(0xFFFF);
    split_set_mlt_audio_edit_num(0xFFFF);
    req_scroll_data();
    disp_up_scrl_layout();
    keycode_set_cons_mode(CONS_EDIT);
    keycode_init_dlg();
    clr_scrpad();
    disp_dm_main(dm);
    dm_recall_chk_frame_rate(dm);
    return 0;
}

// ---- receiving the lists ---------------------------------------------------------

// The scan answer of the project (proj) or EDL list at a scan step.
int list_receive(uint16_t key, int step, bool proj)
{
    if (key != FLO_KEY_DIR_SCAN) {
        disp_set_no_ctrl();
        return 0;
    }
    File_Disp_Dir.type = 0;
    int result = 0;
    int r = file_scan_dir(key, &result, proj ? FloFileTypeProjDir : FloFileTypeEdlDir);
    if (r == FILE_SCAN_RUNNING)
        return 0;
    if (r == FILE_SCAN_DONE) {
        if (step == DLG_STEP_POST_PROC_SCAN)
            alarmKeyboardBuzzer_STORE();
        if (proj) {
            file_clr_cur_proj();
        } else {
            char tp[9];
            name9(tp, file_get_tmp_proj());
            file_set_cur_proj(tp);
        }
        file_clr_cur_edl();
        keycode_set_dlg_step(proj ? DLG_STEP_SEL_PROJ : DLG_STEP_SEL_EDL);
        if (proj)
            clr_scrpad();
        disp_set_func(proj ? DISP_FUNC_KEY_FILE_OP_PROJ : DISP_FUNC_KEY_FILE_OP_EDL);
        keycode_file_mod_disp_trigger();
        return 0;
    }
    if (step == DLG_STEP_SCAN_DIR_FR_DEV || step == DLG_STEP_POST_PROC_SCAN) {
        if (!proj)
            clr_scrpad();
        file_init_file_disp_data();
        if (proj)
            show_proj_list(DLG_STEP_SEL_PROJ);
        else
            show_edl_list(DLG_STEP_SEL_EDL);
    } else if (step == DLG_STEP_SCAN_DIR_FR_DIR) {
        keycode_set_dlg_mode(proj ? DLG_MODE_EDL : DLG_MODE_PROJ);
        keycode_set_dlg_step(proj ? DLG_STEP_SEL_EDL : DLG_STEP_SEL_PROJ);
    } else {
        keycode_set_cons_mode(CONS_EDIT);
        keycode_init_dlg();
    }
    file_err_res_dlg_cont(result, 0);
    return 0;
}

// ---- keys on the lists -------------------------------------------------------------

int edl_move_copy_start(int dlg_mode);

// Keys of the project list (step 255) and the EDL list (step 253).
int list_keys(uint16_t key, bool proj)
{
    bool keep_ret = false;
    const char *entry = cur_entry();
    if (key == FILE_KEY_RET) {
        proj_edl_ret();
        return 0;
    }
    if (is_enter(key)) {
        if (entry) {
            char name[9];
            name9(name, entry);
            if (proj)
                keycode_dmmod_edl(DLG_STEP_SCAN_DIR_FR_DIR, name, 0);
            else
                edl_chg_pre_exec(name);
        }
    } else if (key == KEY_SWER_CTRL || key == KEY_MIXER_CTRL || key == KEY_SETUP || key == KEY_VQE_CTRL) {
        keycode_dmmod(key, DLG_MODE_PROJ, 0);
    } else if (key == FILE_KEY_F1 || key == FILE_KEY_F2 || key == FILE_KEY_F3 || key == FILE_KEY_F6 ||
               key == FILE_KEY_F10) {
        file_op_set_dlg(key);
    } else if (key == FILE_KEY_F4 || key == KEY_F5) {
        if (!proj && entry)
            edl_move_copy_start(key == FILE_KEY_F4 ? DLG_MODE_EDL_MOVE : DLG_MODE_EDL_COPY);
    } else if (key == KEY_F8) {
        if (proj)
            proj_usb_init_step(DLG_MODE_IMPORT_PROJ);
        else
            edl_usb_init_step(DLG_MODE_EDL_IMPORT);
    } else if (key == KEY_F9) {
        if (entry) {
            if (proj)
                proj_usb_init_step(DLG_MODE_EXPORT_PROJ);
            else
                edl_usb_init_step(DLG_MODE_EDL_EXPORT);
        }
    } else if (key == KEY_INIT) {
        keycode_dmmod(key, DLG_MODE_PROJ, 0);
        disp_set_func(static_cast<UINT>(keycode_initmod_get_disp_funckey_init_main()));
    } else if (key == KEY_PROJ) {
        if (!proj) {
            char cp[9];
            name9(cp, file_get_cur_proj());
            file_set_tmp_proj(cp);
            keycode_dmmod_proj(DLG_STEP_SCAN_DIR_FR_DIR, 0);
            RetCtrlFlag = PROJ_EDL_EDL_RET;
        }
        keep_ret = true;
    } else if (key == KEY_PGM_PF) {
        keycode_pgmpf_init();
    } else if (key == FLO_KEY_EDL_CHANGE) {
        if (!proj && Chg_EDL_Name[0])
            edl_chg_exec(Chg_EDL_Name);
        keep_ret = true;
    } else {
        file_cursor_dir(key);
        keycode_file_mod_disp_trigger();
    }
    if (!keep_ret) {
        bool stays = proj ? keycode_get_dlg_mode() == DLG_MODE_PROJ && keycode_get_dlg_step() == DLG_STEP_SEL_PROJ
                          : keycode_get_dlg_mode() == DLG_MODE_EDL && keycode_get_dlg_step() == DLG_STEP_SEL_EDL;
        if (!stays)
            RetCtrlFlag = PROJ_EDL_RET_NO_CTRL;
    }
    return 0;
}

// ---- EDL move and copy ---------------------------------------------------------------

char Move_Src_Path[FILE_PATH_BUF];
char Move_Dst_Path[FILE_PATH_BUF];

void show_moved_name()
{
    char text[16];
    std::snprintf(text, sizeof(text), "[%-8.8s]", file_get_tmp_edl());
    disp_set_string(text);
}

void back_to_edl_list_state()
{
    file_clr_name_backup_cur();
    disp_clr_string();
    keycode_set_dlg_mode(DLG_MODE_EDL);
    keycode_set_dlg_step(DLG_STEP_SEL_EDL);
    clr_scrpad();
    disp_set_func(DISP_FUNC_KEY_FILE_OP_EDL);
    keycode_file_mod_disp_trigger();
}

void edl_move_copy_exit_step()
{
    char cp[9];
    name9(cp, file_get_cur_proj());
    file_set_tmp_proj(cp);
    File_Disp_Dir.dev = 0;
    int ret = floReqScanDir(FLO_KEY_DIR_SCAN, proj_path(file_get_cur_proj()).c_str(), LIST_SCAN_KIND);
    if (ret != FloReqOk) {
        back_to_edl_list_state();
        Complete_Beep_Flag = 0;
        File_Disp_Dir.type = 0;
        file_init_file_disp_data();
        file_err_req_dlg_cont(ret, 0);
        continue_pfkey();
        return;
    }
    keycode_set_dlg_step(DLG_STEP_EDL_MOVE_COPY_BACKTO_SCAN_DIR);
}

int edl_move_copy_start(int dlg_mode)
{
    int ret = floReqScanDir(FLO_KEY_DIR_SCAN, proj_top().c_str(), LIST_SCAN_KIND);
    if (ret != FloReqOk) {
        file_err_req_dlg_cont(ret, 0);
        return -1;
    }
    char en[9];
    name9(en, cur_entry());
    file_set_tmp_edl(en);
    file_set_name_backup_cur();
    file_set_scan_mask_dir(file_get_cur_proj());
    keycode_set_dlg_mode(dlg_mode);
    keycode_set_dlg_step(DLG_STEP_EDL_MOVE_COPY_DSTSEL_SCAN_DIR);
    File_Disp_Dir.dev = 0;
    return 0;
}

int move_copy_select(uint16_t key, int mode, int step)
{
    if (key == FILE_KEY_RET) {
        pause_pfkey();
        Complete_Beep_Flag = 0;
        edl_move_copy_exit_step();
        file_set_name_backup_trigger();
        return 0;
    }
    if (!is_enter(key)) {
        file_cursor_dir(key);
        keycode_set_dlg_step(DLG_STEP_EDL_MOVE_COPY_SEL_PROJ);
        keycode_file_mod_disp_trigger();
        return 0;
    }
    const char *dst = cur_entry();
    if (!dst)
        return 0;
    char dp[9];
    name9(dp, dst);
    if (step == DLG_STEP_EDL_MOVE_COPY_SEL_PROJ && file_chk_exist_edl(dp, file_get_tmp_edl())) {
        keycode_set_dlg_step(DLG_STEP_EDL_MOVE_COPY_SEL_PROJ_OVERLAP);
        keycode_file_mod_disp_trigger();
        return 0;
    }
    file_set_tmp_proj(dp);
    std::snprintf(Move_Src_Path, sizeof(Move_Src_Path), "%s%s", proj_path(file_get_cur_proj()).c_str(),
                  file_get_tmp_edl());
    std::snprintf(Move_Dst_Path, sizeof(Move_Dst_Path), "%s%s", proj_path(dp).c_str(), file_get_tmp_edl());
    if (step == DLG_STEP_EDL_MOVE_COPY_SEL_PROJ_OVERLAP && !file_rm_r("edl_move_copy_main", Move_Dst_Path)) {
        keycode_set_dlg_step(DLG_STEP_EDL_MOVE_COPY_SEL_PROJ);
        file_err_dlg(FILE_ERR_MSG_INTERNAL);
        continue_pfkey();
        return 0;
    }
    bool move = mode == DLG_MODE_EDL_MOVE;
    uint16_t own = move ? FLO_KEY_MOVE : FLO_KEY_DIR_COPY;
    int ret = move ? floReqMove(own, Move_Src_Path, Move_Dst_Path) : floReqDirCopy(own, Move_Src_Path, Move_Dst_Path);
    if (ret != FloReqOk) {
        file_err_req_dlg_cont(ret, DLG_STEP_EDL_MOVE_COPY_SEL_PROJ);
        return 0;
    }
    if (move)
        file_clr_name_backup_cur();
    Complete_Beep_Flag = 0;
    keycode_set_dlg_step(DLG_STEP_EDL_MOVE_COPY_EXECUTING);
    disp_clr_string();
    pclIntPipSendKeyCode(own);
    return 0;
}

int move_copy_executing(uint16_t key, int mode)
{
    bool move = mode == DLG_MODE_EDL_MOVE;
    if (key != (move ? FLO_KEY_MOVE : FLO_KEY_DIR_COPY))
        return 0;
    int err = 0;
    int r = move ? floResMove(&err) : floResCopy(&err);
    if (r == FloResProcessing)
        return 0;
    if (r != FloResDoneOk) {
        file_err_res_dlg_cont(err, DLG_STEP_EDL_MOVE_COPY_SEL_PROJ);
        show_moved_name();
        continue_pfkey();
        return 0;
    }
    if (move) {
        move_edl_pst_prc(file_get_tmp_edl(), file_get_cur_proj(), file_get_tmp_proj());
        edl_move_copy_exit_step();
        Complete_Beep_Flag = 1;
    } else {
        file_set_edl_time(file_get_cur_proj(), file_get_tmp_edl(), file_get_tmp_proj(), file_get_tmp_edl());
        copy_edl_pst_prc(file_get_tmp_edl(), file_get_cur_proj(), file_get_tmp_proj());
        edl_move_copy_exit_step();
        Complete_Beep_Flag = 1;
        file_set_name_backup_trigger();
    }
    return 0;
}

// Setup and initial menus: the list of file_proj_get_dlg's kind.
int proj_dlg_menu(uint16_t key, bool initial)
{
    int kind_mode = file_proj_get_dlg();
    bool proj = kind_mode == DLG_MODE_PROJ;
    if (key == FLO_KEY_DIR_SCAN) {
        File_Disp_Dir.dev = 0;
        File_Disp_Dir.type = 0;
        file_set_name_backup_trigger();
        keycode_file_mod_disp_trigger();
        int result = 0;
        int r = file_scan_dir(key, &result, proj ? FloFileTypeProjDir : FloFileTypeEdlDir);
        if (r == FILE_SCAN_RUNNING)
            return 0;
        if (r != FILE_SCAN_DONE)
            file_init_file_disp_data();
        disp_set_func(initial ? static_cast<UINT>(keycode_initmod_get_disp_funckey_init_main())
                              : static_cast<UINT>(DISP_FUNC_KEY_SETUP));
        continue_pfkey();
        return 0;
    }
    int level = initial ? keycode_initmod_get_funcmod() : keycode_stupmod_get_funcmod();
    if (level == 0) {
        if (key == FILE_KEY_RET) {
            if (proj)
                show_proj_list(DLG_STEP_SEL_PROJ);
            else
                show_edl_list(DLG_STEP_SEL_EDL);
            return 0;
        }
        if (key >= FILE_KEY_F1 && key <= KEY_F1_LAST) {
            if (initial)
                keycode_initmod_funcmod_select_param(key);
            else
                keycode_funcmod_select_param(key);
            return 0;
        }
    }
    return list_keys(key, proj);
}

// The project (proj) or EDL list's steps.
int list_dlg(uint16_t key, bool proj)
{
    int step = keycode_get_dlg_step();
    switch (step) {
    case DLG_STEP_SCAN_DIR:
    case DLG_STEP_SCAN_DIR_FR_DEV:
    case DLG_STEP_SCAN_DIR_FR_DIR:
    case DLG_STEP_POST_PROC_SCAN:
        return list_receive(key, step, proj);
    default:
        if (step == (proj ? DLG_STEP_SEL_PROJ : DLG_STEP_SEL_EDL))
            return list_keys(key, proj);
        return 0;
    }
}

// Entry from the DM console (with from_dm 1): the list state is synced
// and the return goes back to the console.
void dm_entry(int from_dm)
{
    if (from_dm == 1) {
        if (sync_proj() == 0)
            keycode_init_dlg();
        RetCtrlFlag = PROJ_EDL_DM_RET;
    }
}

// Scans path for the list of mode from the DM console; tmp_proj, when
// given, becomes the project shown.
int dm_scan(const std::string &path, int from_dm, int mode, int step, const char *tmp_proj)
{
    int ret = floReqScanDir(FLO_KEY_DIR_SCAN, path.c_str(), LIST_SCAN_KIND);
    if (ret != FloReqOk) {
        if (from_dm == 1)
            keycode_init_dlg();
        file_err_req_dlg_cont(ret, 0);
        return -1;
    }
    if (tmp_proj != nullptr)
        file_set_tmp_proj(tmp_proj);
    keycode_set_cons_mode(CONS_MODE_FILE);
    keycode_set_dlg_mode(mode);
    keycode_set_dlg_step(step);
    keycode_set_bkgd_dlg_mode(0);
    File_Disp_Dir.dev = 0;
    disp_set_no_ctrl();
    pause_pfkey();
    return 0;
}

// Rescans path for the project (proj) or EDL list; a refused request shows
// the list empty with its error.
int rescan_list(const std::string &path, int step, bool proj)
{
    File_Disp_Dir.dev = 0;
    int ret = floReqScanDir(FLO_KEY_DIR_SCAN, path.c_str(), LIST_SCAN_KIND);
    if (ret != FloReqOk) {
        file_init_file_disp_data();
        if (proj) {
            show_proj_list(DLG_STEP_SEL_PROJ);
        } else {
            clr_scrpad();
            show_edl_list(DLG_STEP_SEL_EDL);
        }
        file_err_req_dlg_cont(ret, 0);
        return -1;
    }
    keycode_set_dlg_step(step);
    return 0;
}

} // namespace

// ---------------------------------------------------------------------------
// Entry points
// ---------------------------------------------------------------------------
int keycode_dmmod_proj(int argDlgStep, int argDmCsl)
{
    dm_entry(argDmCsl);
    return dm_scan(proj_top(), argDmCsl, DLG_MODE_PROJ, argDlgStep, nullptr);
}

int keycode_dmmod_edl(int argDlgStep, const char *p_argProj, int argPrgMsg)
{
    dm_entry(argPrgMsg);
    char pn[9];
    name9(pn, p_argProj);
    return dm_scan(proj_path(pn), argPrgMsg, DLG_MODE_EDL, argDlgStep, pn);
}

// The list the operator must choose from first: the project list while no
// project is current, the EDL list while no EDL is, else 0.
int file_proj_get_dlg()
{
    if (!file_get_cur_proj()[0])
        return DLG_MODE_PROJ;
    if (!file_get_cur_edl()[0])
        return DLG_MODE_EDL;
    return 0;
}

int file_proj_pst_scan(int kind, int dlg_mode, int step)
{
    int ret = -1;
    if (kind == DLG_MODE_PROJ)
        ret = floReqScanDir(FLO_KEY_DIR_SCAN, proj_top().c_str(), LIST_SCAN_KIND);
    else if (kind == DLG_MODE_EDL)
        ret = floReqScanDir(FLO_KEY_DIR_SCAN, proj_path(file_get_cur_proj()).c_str(), LIST_SCAN_KIND);
    if (ret == FloReqOk) {
        // The lists live on the local disk whatever the job before used,
        // and the EDL list is that of the current project.
        if (kind == DLG_MODE_EDL) {
            char cp[9];
            name9(cp, file_get_cur_proj());
            file_set_tmp_proj(cp);
        }
        File_Disp_Dir.dev = 0;
        keycode_set_bkgd_dlg_mode(0);
    } else {
        file_init_file_disp_data();
        if (kind == DLG_MODE_PROJ)
            disp_set_func(static_cast<UINT>(keycode_initmod_get_disp_funckey_init_main()));
        else if (kind == DLG_MODE_EDL)
            disp_set_func(DISP_FUNC_KEY_SETUP);
        keycode_file_mod_disp_trigger();
    }
    keycode_set_cons_mode(CONS_MODE_FILE);
    keycode_set_dlg_mode(dlg_mode);
    keycode_set_dlg_step(step);
    return ret == FloReqOk ? 0 : -1;
}

void proj_edl_set_ret_ctrl(int value) { RetCtrlFlag = static_cast<uint8_t>(value); }
int proj_edl_get_ret_ctrl() { return RetCtrlFlag; }

int edl_force_pre_rcl(const char *edl)
{
    if (!edl || !file_chk_exist_edl(file_get_cur_proj(), edl))
        return 1;
    if (sync_proj() == 0) {
        std::fprintf(stderr, "[%s]:sync edl err = [%s]\n", "edl_force_pre_rcl", edl);
        return 0;
    }
    edl_chg_pre_exec(edl);
    return 1;
}

int edl_force_rcl(const char *mng)
{
    if (!mng || edl_chg_exec(mng) != 0) {
        std::fprintf(stderr, "[%s]:rcl edl err = [%s]\n", "edl_force_rcl", mng ? mng : "");
        return 0;
    }
    return 1;
}

int proj_edl_scan_list()
{
    bool no_proj = !file_get_cur_proj()[0];
    std::string path = no_proj ? proj_top() : proj_path(file_get_cur_proj());
    int ret = floReqScanDir(FLO_KEY_DIR_SCAN, path.c_str(), LIST_SCAN_KIND);
    if (ret != FloReqOk)
        return 0;
    keycode_set_cons_mode(CONS_MODE_FILE);
    keycode_set_dlg_mode(no_proj ? DLG_MODE_SCAN_PROJ : DLG_MODE_SCAN_EDL);
    keycode_set_dlg_step(0);
    return 1;
}

int proj_edl_scan_end(uint16_t key, int dlg_mode)
{
    if (key != FLO_KEY_DIR_SCAN)
        return 0;
    File_Disp_Dir.type = 0;
    File_Disp_Dir.dev = 0;
    int result = 0;
    int r = file_scan_dir(key, &result, dlg_mode == DLG_MODE_SCAN_PROJ ? FloFileTypeProjDir : FloFileTypeEdlDir);
    if (r == FILE_SCAN_RUNNING)
        return 0;
    zekSetDlgConnectKBD(1);
    return 0;
}

int file_proj(uint16_t key) { return list_dlg(key, true); }

int file_edl(uint16_t key) { return list_dlg(key, false); }

int edl_move_copy_main(uint16_t key)
{
    int mode = keycode_get_dlg_mode();
    int step = keycode_get_dlg_step();
    int result = 0;
    switch (step) {
    case DLG_STEP_EDL_MOVE_COPY_DSTSEL_SCAN_DIR: {
        if (key != FLO_KEY_DIR_SCAN)
            return 0;
        File_Disp_Dir.type = 0;
        int r = file_scan_dir(key, &result, FloFileTypeProjDir);
        if (r == FILE_SCAN_RUNNING)
            return 0;
        if (r != FILE_SCAN_DONE) {
            file_clr_name_backup_cur();
            keycode_set_dlg_mode(DLG_MODE_EDL);
            file_err_res_dlg_cont(result, DLG_STEP_SEL_EDL);
            return 0;
        }
        file_clr_cur_edl();
        keycode_set_dlg_step(DLG_STEP_EDL_MOVE_COPY_SEL_PROJ);
        show_moved_name();
        disp_set_func(DISP_FUNC_KEY_NO);
        keycode_file_mod_disp_trigger();
        return 0;
    }
    case DLG_STEP_EDL_MOVE_COPY_SEL_PROJ:
    case DLG_STEP_EDL_MOVE_COPY_SEL_PROJ_OVERLAP:
        return move_copy_select(key, mode, step);
    case DLG_STEP_EDL_MOVE_COPY_EXECUTING:
        return move_copy_executing(key, mode);
    case DLG_STEP_EDL_MOVE_COPY_BACKTO_SCAN_DIR: {
        if (key != FLO_KEY_DIR_SCAN)
            return 0;
        int r = file_scan_dir(key, &result, FloFileTypeEdlDir);
        if (r == FILE_SCAN_RUNNING)
            return 0;
        back_to_edl_list_state();
        if (r != FILE_SCAN_DONE) {
            file_init_file_disp_data();
            file_err_res_dlg_cont(result, 0);
        } else if (Complete_Beep_Flag == 1) {
            alarmKeyboardBuzzer_STORE();
        }
        Complete_Beep_Flag = 0;
        return 0;
    }
    default:
        return 0;
    }
}

int file_proj_dlg_stup(uint16_t key) { return proj_dlg_menu(key, false); }
int file_proj_dlg_init(uint16_t key) { return proj_dlg_menu(key, true); }

// ---------------------------------------------------------------------------
// List rescans after an import or export (and their cancel)
// ---------------------------------------------------------------------------
int proj_scan_proj_list_req(int step)
{
    file_clr_cur_proj();
    file_clr_cur_edl();
    keycode_set_dlg_mode(DLG_MODE_PROJ);
    return rescan_list(proj_top(), step, true);
}

int edl_scan_edl_list_req(int step)
{
    char cp[9];
    name9(cp, file_get_cur_proj());
    file_set_tmp_proj(cp);
    file_clr_cur_edl();
    keycode_set_dlg_mode(DLG_MODE_EDL);
    return rescan_list(proj_path(cp), step, false);
}
