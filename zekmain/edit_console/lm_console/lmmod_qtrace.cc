// QUICK TRACE: the dialog that takes the destination EDL name and the
// tracks, the trace run step by step in the list-management console, and the
// result written as a new EDL of the current project.
#include "zekmain/edit_console/lm_console/lmmod.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/panel_env.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/keycode_store_int.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/lm/lm.h"
#include "zekmain/netif/pcl.h"

namespace {

// The one record of the dialog and its run. Result_EditCnt is -1 while there is no result, -2
// after a stop, and otherwise the edit count of the last trace.
LM_QTRACE_MNG LmQTraceMng = {{}, {}, 0, 0, nullptr, nullptr, -1, {}, nullptr};

constexpr uint32_t kAllTracks = 0x7FFFCu; // bits 2-18
constexpr const char *kListFile = "internal_edl";
constexpr const char *kWorkFile = "/var/tmp/zekworkw.tmp"; // floOpenWorkFile(0)

// ---- the run's memory -----------------------------------------------------------------

void free_run()
{
    // p_IntEdl is the list set up inside the p_TmpEdl block, so it is set to null but not freed.
    // Freeing null does nothing, so this may be called at any stage of a run.
    std::free(LmQTraceMng.p_TmpEdl);
    LmQTraceMng.p_TmpEdl = nullptr;
    LmQTraceMng.p_IntEdl = nullptr;
    std::free(LmQTraceMng.p_LibInfo);
    LmQTraceMng.p_LibInfo = nullptr;
}

void clear_result()
{
    LmQTraceMng.Result_EditCnt = -1;
    std::memset(LmQTraceMng.Result_Reel, 0, sizeof LmQTraceMng.Result_Reel);
    std::free(LmQTraceMng.p_LibInfo);
    LmQTraceMng.p_LibInfo = nullptr;
}

// ---- files of the result, by file-system calls ------------------------------------------

int remove_entry(const char *path, const struct stat *, int flag, struct FTW *)
{
    // The walk is depth first, so a directory arrives as FTW_DP after its contents and rmdir finds
    // it empty. A nonzero return stops nftw and reaches remove_tree as failure.
    const int r = flag == FTW_DP ? rmdir(path) : unlink(path);
    if (r != 0)
        std::fprintf(stderr, "[lmmod_qtrace]: cannot remove %s: %s\n", path, std::strerror(errno));
    return r;
}

// Removes a directory and all it holds; 0 done (or nothing there).
int remove_tree(const char *path)
{
    struct stat st {};
    // A path that does not exist counts as removed, which is the normal case for a new
    // destination.
    if (lstat(path, &st) != 0)
        return errno == ENOENT ? 0 : -1;
    // FTW_PHYS keeps the walk from following symbolic links: a link is unlinked itself and its
    // target stays.
    return nftw(path, remove_entry, 16, FTW_DEPTH | FTW_PHYS) == 0 ? 0 : -1;
}

// Copies one file; 0 done.
int copy_file(const char *src, const char *dst)
{
    const int in = open(src, O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return -1;
    const int out = open(dst, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0664);
    if (out < 0) {
        close(in);
        return -1;
    }
    char buf[65536];
    int result = 0;
    for (;;) {
        const ssize_t n = read(in, buf, sizeof buf);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            result = -1;
            break;
        }
        // write may take less than it was given. If 65536 bytes were read and the first call takes
        // 40000, the next one starts at offset 40000 with the other 25536.
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = write(out, buf + done, size_t(n - done));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                result = -1;
                break;
            }
            done += w;
        }
        if (result != 0)
            break;
    }
    close(in);
    // A write error can show up as late as close, so its result counts too. A failed copy leaves a
    // partial file, which write_result removes with its directory.
    if (close(out) != 0)
        result = -1;
    return result;
}

// Writes the result list as the EDL DestEDL of the current project; 0 done,
// else the error to show.
int write_result()
{
    static const char *fn = "lmmod_qtrace";
    LM_QTRACE_MNG &q = LmQTraceMng;
    FILE *fp = floOpenWorkFile(0);
    if (fp == nullptr) {
        std::fprintf(stderr, "%s: floOpenWorkFile() error\n", fn);
        return DISP_ERROR_MSG_INTERNAL;
    }
    // The list goes to the work file first, so a failed export returns before the destination has
    // been touched. The file is closed before copy_file reads it by path, since buffered output
    // might not have reached it yet.
    const int r = lm_saveEDLImage(q.p_IntEdl, fp);
    floCloseWorkFile(fp);
    if (r != 0) {
        std::fprintf(stderr, "%s: lm_restoreEDLImage() error(%d)\n", fn, r);
        return DISP_ERROR_MSG_UNKNOWN;
    }
    char work[FILE_PATH_BUF];
    panel_path(kWorkFile, work, sizeof work);
    // The name becomes part of a path that is removed with all its contents, so it is checked
    // again here, right before use.
    if (!lm_qtrace_dest_name_ok(q.DestEDL))
        return DISP_ERROR_MSG_INTERNAL;
    const char *project = file_get_cur_proj();
    char board[FILE_PATH_BUF];
    char proj[FILE_PATH_BUF];
    file_make_proj_path(board, project);
    panel_path(board, proj, sizeof proj);
    char dir[FILE_PATH_BUF];
    file_make_edl_path(board, sizeof board, project, q.DestEDL);
    panel_path(board, dir, sizeof dir);
    // The destination is a directory directly in the project's directory.
    const size_t plen = std::strlen(proj);
    // With proj "/p/" and dir "/p/EDL1/", plen is 3 and dlen 8, and the first slash after the
    // prefix must be the last character, at index 7. A deeper path, an empty name or another
    // prefix is refused before anything is removed.
    const size_t dlen = std::strlen(dir);
    if (plen == 0 || dlen <= plen + 1 || std::strncmp(dir, proj, plen) != 0 || proj[plen - 1] != '/' ||
        std::strchr(dir + plen, '/') != dir + dlen - 1)
        return DISP_ERROR_MSG_INTERNAL;
    char bare[FILE_PATH_BUF];
    // Drops the closing slash, giving "/p/EDL1". With the slash, lstat in remove_tree would follow
    // a symbolic link instead of looking at the link itself.
    std::snprintf(bare, sizeof bare, "%.*s", int(dlen - 1), dir);
    if (remove_tree(bare) != 0)
        return DISP_ERROR_MSG_INTERNAL;
    if (mkdir(bare, 0775) != 0) {
        perror("mkdir: ");
        return DISP_ERROR_MSG_INTERNAL;
    }
    char target[FILE_PATH_BUF + 16];
    std::snprintf(target, sizeof target, "%s%s", dir, kListFile);
    const bool copied = copy_file(work, target) == 0;
    const bool info = copied && new_edl_pst_prc(project, q.DestEDL, "") == 1;
    if (copied && !info)
        std::fprintf(stderr, "%s: new_edl_pst_prc() error\n", fn);
    // If the copy or the EDL's information fails, the new directory is removed again, so no
    // half-made EDL stays in the project.
    if (!info) {
        remove_tree(bare);
        return DISP_ERROR_MSG_INTERNAL;
    }
    return 0;
}

// ---- dialog ------------------------------------------------------------------------------

void name_entry()
{
    // Offers the last destination name as a start. lm_qtrace_init_step does not clear DestEDL, so
    // the name is still there when the dialog is opened again.
    file_set_txtpad_mode(8, LmQTraceMng.DestEDL[0] != 0 ? LmQTraceMng.DestEDL : nullptr, 0);
    txtpad_start();
    keycode_set_dlg_step(DLG_STEP_LM_QTRACE_NEW_DEST);
    disp_set_func(DISP_FUNC_KEY_NO);
}

void name_decide()
{
    char line[TXTPAD_LINE_SIZE + 1] = {};
    txtpad_get_data(0, line);
    char name[9] = {};
    // name is one byte longer than the limit and zeroed, so it stays terminated even when all 8
    // characters are used.
    std::memcpy(name, line, strnlen(line, 8)); // the first 8 characters
    if (name[0] == 0)
        return;
    file_convert_filename(name);
    // Checked after the conversion, because the converted name is the one that goes into the path.
    if (!lm_qtrace_dest_name_ok(name)) {
        disp_set_dlg_err(DISP_ERROR_MSG_INTERNAL, 1);
        return;
    }
    const char *cur = file_get_cur_edl();
    // The current EDL cannot be the destination, as write_result removes the destination's
    // directory before it writes.
    if (cur != nullptr && std::strncmp(cur, name, 8) == 0) {
        disp_set_dlg_err(DISP_ERROR_MSG_SEL_CUR_EDL, 1);
        return;
    }
    // The first Enter on an existing name just moves to the overlap step. A second Enter finds
    // that step set, skips this test and accepts the name.
    if (keycode_get_dlg_step() == DLG_STEP_LM_QTRACE_NEW_DEST && file_chk_exist_edl(file_get_cur_proj(), name)) {
        keycode_set_dlg_step(DLG_STEP_LM_QTRACE_NEW_DEST_OVERLAP);
        return;
    }
    txtpad_end();
    std::memcpy(LmQTraceMng.TempEDL, name, sizeof name);
    std::memcpy(LmQTraceMng.DestEDL, name, sizeof name);
    // A result on show belongs to the destination chosen before, so it goes when a name is
    // accepted.
    clear_result();
    keycode_set_dlg_step(DLG_STEP_LM_QTRACE_SELECT_MAIN);
    disp_set_func(lm_qtrace_main_funckey_get());
}

void run_start()
{
    if (dm_chk_frame_rate() != 0) {
        disp_set_dlg_err(DISP_ERROR_MSG_FRAME_RATE, 1);
        return;
    }
    static DM_DATA copy;
    static DC_DATA dc;
    DM_DATA *dm = dm_get_cur_dmdata();
    // The check runs on a copy with edit number 1, so the current page keeps its own number and
    // data whatever the outcome.
    dm_copy_dmdata(&copy, dm);
    dm_set_editnum(&copy, 1);
    dc_reset_dc_exec(&dc);
    decision_check(&copy, &dc, 7);
    if (!(dc.edt_sts & DC_STS_STORE)) {
        keycode_store_err_msg(-1, &dc);
        return;
    }
    DC_DATA *cur = dc_get_cur_dcdata();
    // The checked decision becomes the current one, but with the edit number of the real page in
    // place of the 1 used for the check.
    std::memcpy(cur, &dc, sizeof dc);
    cur->edt_num = dm_get_editnum(dm);
    keycode_set_cons_mode(CONS_MODE_LM);
    // Mode and step come before the key code, because lmmod_qtrace_main ignores DMK_INT_LM_EXEC
    // outside the two run steps.
    keycode_set_dlg_step(DLG_STEP_LM_QTRACE_EXEC_PRE_PROC);
    disp_set_func(DISP_FUNC_KEY_NO);
    pclIntPipSendKeyCode(DMK_INT_LM_EXEC);
    pause_pfkey();
}

// Track keys of step 216: the bit of each F key on each page (0 none).
constexpr uint8_t kTrackBits[3][8] = {
    {2, 3, 4, 5, 6, 0, 0, 0},
    {7, 8, 9, 10, 11, 12, 13, 14},
    {15, 16, 17, 18, 0, 0, 0, 0},
};

void select_main(uint16_t key)
{
    LM_QTRACE_MNG &q = LmQTraceMng;
    // An error from the key before is cleared first, so a message set further down belongs to this
    // key.
    disp_set_dlg_err(0, 0);
    if (key == FLO_KEY_EDL_CHANGE) {
        if (edl_force_rcl(reinterpret_cast<const char *>(&LmQTraceMng)) == 0)
            disp_set_dlg_err(DISP_ERROR_MSG_INTERNAL, 1);
        return;
    }
    if (key == DMK_STORE) {
        run_start();
        return;
    }
    if (key == DMK_F10) {
        q.FuncKeyPage = uint8_t((q.FuncKeyPage + 1) % 3);
        disp_set_func(lm_qtrace_main_funckey_get());
        return;
    }
    if (key < DMK_F1 || key > DMK_F9)
        return;
    const int f = key - DMK_F1;
    if (q.FuncKeyPage == 0 && key == DMK_F8) {
        name_entry();
        return;
    }
    if (q.FuncKeyPage == 0 && key == DMK_F9) {
        if (file_chk_exist_edl(file_get_cur_proj(), q.DestEDL) && edl_force_pre_rcl(q.DestEDL) == 0)
            disp_set_dlg_err(DISP_ERROR_MSG_INTERNAL, 1);
        return;
    }
    // F9 gives f = 8, one past the table's width, hence the bound. The key toggles its track: F2
    // on page 0 has bit 3, so the first press flips 0x8 in Track and a second press flips it back.
    if (f < 8 && kTrackBits[q.FuncKeyPage][f] != 0)
        q.Track ^= 1u << kTrackBits[q.FuncKeyPage][f];
}

// ---- the run -------------------------------------------------------------------------------

void lmmod_qtrace_exit()
{
    // Full exit: memory, console mode, dialog and key pause are all given back. run_end differs in
    // that it returns to the main step of the dialog.
    free_run();
    keycode_set_cons_mode(CONS_MODE_DM);
    keycode_init_dlg();
    continue_pfkey();
}

void fail(int msg)
{
    lmmod_qtrace_exit();
    disp_set_dlg_err(msg, 1);
}

void copy_reels()
{
    LM_QTRACE_MNG &q = LmQTraceMng;
    std::memset(q.Result_Reel, 0, sizeof q.Result_Reel);
    int n = 0;
    // An empty name ends the library's reel list. Six bytes are copied for each name, and the
    // memset above supplies the terminating zero.
    while (n < LM_QTRACE_REEL_MAX && q.p_LibInfo->Reelname[n][0] != 0) {
        std::memcpy(q.Result_Reel[n], q.p_LibInfo->Reelname[n], 6);
        ++n;
    }
    // The list has more reels than rows, so the last row gives way to "MORE..". With exactly
    // LM_QTRACE_REEL_MAX reels, each keeps its row.
    if (n == LM_QTRACE_REEL_MAX && q.p_LibInfo->Reelname[LM_QTRACE_REEL_MAX][0] != 0)
        std::memcpy(q.Result_Reel[LM_QTRACE_REEL_MAX - 1], "MORE..", 7);
}

// Back to step 216 with the result shown.
void run_end(bool beep)
{
    // Frees the library's record too, so the reel names must have been copied by now. The edit
    // count and Result_Reel stay for display.
    free_run();
    keycode_set_cons_mode(CONS_MODE_DM);
    keycode_set_dlg_step(DLG_STEP_LM_QTRACE_SELECT_MAIN);
    lm_qtrace_main_funckey_set();
    continue_pfkey();
    if (beep)
        alarmKeyboardBuzzer_STORE();
}

void run_result()
{
    LM_QTRACE_MNG &q = LmQTraceMng;
    q.Result_EditCnt = lm_getListNum(q.p_IntEdl);
    // A trace that found no edits writes no EDL and leaves an existing destination alone, but
    // still ends normally with the beep.
    if (q.Result_EditCnt > 0) {
        copy_reels();
        const int err = write_result();
        if (err != 0) {
            fail(err);
            return;
        }
    }
    run_end(true);
}

} // namespace

LM_QTRACE_MNG *lm_qtrace_mng_get() { return &LmQTraceMng; }

// Returns 1 for a name that can stand as a single directory name. A slash, "." or ".." would make
// the path point at something other than an entry of the project.
int lm_qtrace_dest_name_ok(const char *name)
{
    if (name == nullptr || name[0] == 0 || std::strchr(name, '/') != nullptr)
        return 0;
    return std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0 ? 1 : 0;
}

void lm_qtrace_reset()
{
    // Must come before the assignment, which overwrites the pointers and would lose the memory
    // they hold.
    free_run();
    LmQTraceMng = {{}, {}, 0, 0, nullptr, nullptr, -1, {}, nullptr};
}

int lm_qtrace_main_funckey_get()
{
    // Relies on the three main function rows being numbered one after another from
    // DISP_FUNC_KEY_LM_QTRACE_MAIN1.
    return DISP_FUNC_KEY_LM_QTRACE_MAIN1 + (LmQTraceMng.FuncKeyPage % 3);
}

void lm_qtrace_main_funckey_set()
{
    LmQTraceMng.FuncKeyPage = 0;
    disp_set_func(DISP_FUNC_KEY_LM_QTRACE_MAIN1);
}

void lm_qtrace_init_step()
{
    LM_QTRACE_MNG &q = LmQTraceMng;
    std::memset(q.TempEDL, 0, sizeof q.TempEDL);
    uint32_t mode = 0;
    lm_get_crt_edit_mode(&mode);
    // Either of the two low bits selects all tracks; otherwise just the track bits are kept. Mode
    // 0x1 gives 0x7FFFC, 0xC stays 0xC, and 0 leaves no track selected.
    q.Track = (mode & 0x3u) != 0 ? kAllTracks : (mode & kAllTracks);
    q.FuncKeyPage = 0;
    clear_result();
    keycode_set_dlg_mode(DLG_MODE_LM_QTRACE);
    disp_set_popup_info(DISP_POPUP_TYP_LM_QTRACE);
    name_entry();
}

void keycode_dlgmod_lm_qtrace(uint16_t key)
{
    const int step = keycode_get_dlg_step();
    if (step == DLG_STEP_LM_QTRACE_NEW_DEST || step == DLG_STEP_LM_QTRACE_NEW_DEST_OVERLAP) {
        if (key == DMK_ENTER_TXT) {
            name_decide();
        } else if (key == DMK_RET_TXT) {
            txtpad_end();
            keycode_init_dlg();
        } else {
            // Other keys take back the overlap state, so after them Enter asks about an existing
            // EDL again.
            keycode_set_dlg_step(DLG_STEP_LM_QTRACE_NEW_DEST);
        }
        return;
    }
    if (step == DLG_STEP_LM_QTRACE_SELECT_MAIN)
        select_main(key);
}

// Runs the trace one stage per DMK_INT_LM_EXEC: the first pass sets up memory and engine, and each
// later pass does one step and posts the key code again while work remains.
void lmmod_qtrace_main(uint16_t key)
{
    LM_QTRACE_MNG &q = LmQTraceMng;
    static const char *fn = "lmmod_qtrace_main";
    if (key == DMK_ALL_STOP) {
        // Set to -2 so that a stopped run can be told from one that has no result yet. run_end
        // then frees the run's memory and returns to the main step.
        q.Result_EditCnt = -2;
        run_end(false);
        return;
    }
    const int step = keycode_get_dlg_step();
    if (key != DMK_INT_LM_EXEC ||
        (step != DLG_STEP_LM_QTRACE_EXEC_PRE_PROC && step != DLG_STEP_LM_QTRACE_EXEC)) {
        disp_set_no_ctrl();
        return;
    }
    int err = 0;
    if (step == DLG_STEP_LM_QTRACE_EXEC_PRE_PROC) {
        if (q.p_TmpEdl == nullptr) {
            q.p_TmpEdl = std::malloc(LM_QTRACE_BLOCK_SIZE);
            if (q.p_TmpEdl == nullptr) {
                std::fprintf(stderr, "%s: malloc() error(%d)\n", fn, errno);
                fail(DISP_ERROR_MSG_INTERNAL);
                return;
            }
        }
        q.p_IntEdl = lm_initEditList(q.p_TmpEdl, LM_QTRACE_BLOCK_SIZE);
        if (q.p_IntEdl == nullptr) {
            std::fprintf(stderr, "%s: lm_initEditList() error\n", fn);
            fail(DISP_ERROR_MSG_UNKNOWN);
            return;
        }
        if (q.p_LibInfo == nullptr) {
            // Zeroed memory matters here, as copy_reels finds the end of the reel names by an
            // empty one.
            q.p_LibInfo = static_cast<lm_info_quicktrace *>(std::calloc(1, sizeof(lm_info_quicktrace)));
            if (q.p_LibInfo == nullptr) {
                std::fprintf(stderr, "%s: malloc() error(%d)\n", fn, errno);
                fail(DISP_ERROR_MSG_INTERNAL);
                return;
            }
        }
        if (lo_QuickTrace_init(q.p_IntEdl, q.p_LibInfo, q.Track, &err) != 0) {
            fail(DISP_ERROR_MSG_UNKNOWN);
            return;
        }
        // The next pass must find the new step, otherwise it would set up the run a second time.
        keycode_set_dlg_step(DLG_STEP_LM_QTRACE_EXEC);
        pclIntPipSendKeyCode(DMK_INT_LM_EXEC);
        disp_set_no_ctrl();
        return;
    }
    // The engine returns 1 while work remains and 0 when the trace is done, unlike the gap search,
    // which uses 2 and 1. On -1 or another value the run's memory is freed and the dialog closed.
    switch (lo_QuickTrace_step(q.p_IntEdl, q.p_LibInfo, &err)) {
    case 1:
        pclIntPipSendKeyCode(DMK_INT_LM_EXEC);
        disp_set_no_ctrl();
        return;
    case 0:
        run_result();
        return;
    case -1:
        fail(DISP_ERROR_MSG_UNKNOWN);
        return;
    default:
        fail(DISP_ERROR_MSG_INTERNAL);
        return;
    }
}
