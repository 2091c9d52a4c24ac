// The file operations dialog: from any list of the file console the function
// keys make a new directory, project or EDL, delete the entry on the cursor
// line, rename a project or EDL, enter its comment, or change the sort
// order. It returns to the dialog it came from, rescanning the list after a
// change so that the cursor follows the new entry or name.
#include <cstdio>
#include <cstring>

#include "zekmain/disp/disp_dlg.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/file_utility/file_cons_int.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/resume/zek_resume.h"

// Runs file operations as a dialog laid over the one that was open. file_op_set_dlg starts an
// operation from a function key, and start_op stores the dialog mode and step here; file_op_main
// then passes further keys to the handler of the current step. New, delete and rename send a
// request to the daemon, wait in a step of their own for its answer key, update the project or EDL
// records and rescan, while comment and sort finish without a rescan. The names and steps needed
// when the answer arrives are kept in this state, and file_op_back_dlg ends the operation.
FileOpState g_file_op = {};

namespace {

enum ListKind { kListDir, kListFile, kListProj, kListEdl };

// The list the operation acts on: that of the remembered dialog while the
// operation runs, else that of the current dialog.
ListKind list_kind()
{
    // During an operation the current mode is DLG_MODE_FILE_OP and says nothing about the list, so
    // the remembered mode is used. The type decides between directories and files only when the
    // mode is neither project nor EDL.
    int mode = keycode_get_dlg_mode();
    if (mode == DLG_MODE_FILE_OP)
        mode = g_file_op.bkup_mode;
    if (mode == DLG_MODE_PROJ)
        return kListProj;
    if (mode == DLG_MODE_EDL)
        return kListEdl;
    return File_Disp_Dir.type == 0 ? kListDir : kListFile;
}

const char *shown_path()
{
    const _FloDirInfo *info = file_get_dir_info();
    return info ? info->path : "";
}

int cmp_kind() { return File_Disp_Dir.dev == 0 ? 0 : 1; }

void start_op()
{
    // Stored only on entry. If an operation started from within another one stored them again,
    // file_op_back_dlg would return to the file operation itself.
    if (keycode_get_dlg_mode() != DLG_MODE_FILE_OP) {
        g_file_op.bkup_mode = keycode_get_dlg_mode();
        g_file_op.bkup_step = keycode_get_dlg_step();
    }
    keycode_set_dlg_mode(DLG_MODE_FILE_OP);
}

void clear_second_line() { disp_set_dlg_msg_snd(0); }

// Warning for a name already listed.
void name_not_unique(ListKind kind)
{
    int msg = kind == kListProj  ? DISP_DLG_SECOND_MSG_OVERLAP_PROJ
              : kind == kListEdl ? DISP_DLG_SECOND_MSG_OVERLAP_EDL
                                 : DISP_DLG_SECOND_MSG_SAVE_OVERLAP_DIR;
    disp_set_dlg_msg_snd(msg);
}

// Makes the typed name (no extension); 1 ready, 0 nothing to do.
int take_new_name(char *name, size_t size)
{
    std::memset(name, 0, size);
    ListKind kind = list_kind();
    int fresh = file_make_filename(name, FloFileTypeDir, cmp_kind());
    if (name[0] == 0)
        return 0;
    // A name that is already listed gives a warning on the second line and leaves the pad open for
    // another try.
    if (!fresh) {
        name_not_unique(kind);
        return 0;
    }
    // Names of projects and EDLs may have up to 8 characters: "ABCDEFGH" passes and "ABCDEFGHI" is
    // refused. Plain directories are not checked here.
    if ((kind == kListProj || kind == kListEdl) && std::strlen(name) > 8) {
        file_err_dlg(FILE_ERR_MSG_INTERNAL);
        return 0;
    }
    return 1;
}

// The step given is not the next one but the one op_scan_end returns to if the scan fails.
void op_rescan(int step)
{
    g_file_op.rescan_step = step;
    // The file type comes from the remembered mode, since the current one is DLG_MODE_FILE_OP.
    int ret = floReqScanDir(FLO_KEY_DIR_SCAN, shown_path(), file_get_file_type(g_file_op.bkup_mode));
    if (ret != FloReqOk) {
        file_err_req_dlg_cont(ret, 0);
        continue_pfkey();
        return;
    }
    keycode_set_dlg_step(DLG_STEP_SCAN_DIR_CUR);
    pause_pfkey();
}

void op_scan_end(uint16_t key)
{
    if (key != FLO_KEY_DIR_SCAN)
        return;
    ListKind kind = list_kind();
    int scan_kind = kind == kListProj ? FloFileTypeProjDir : kind == kListEdl ? FloFileTypeEdlDir : 0;
    int err = 0;
    int ans = file_scan_dir(key, &err, scan_kind);
    if (ans == FILE_SCAN_RUNNING || ans == FILE_SCAN_OTHER_KEY)
        return;
    // Any end other than a failure closes the operation. By now the change on disk is done, and a
    // failure here means only that the list could not be read again.
    if (ans != FILE_SCAN_FAILED) {
        file_op_back_dlg();
        return;
    }
    int step = g_file_op.rescan_step;
    file_err_res_dlg_cont(err, step);
    // op_new_make ended the name pad, so going back to one of the new-name steps has to start it
    // again.
    if (step == DLG_STEP_FILE_OP_NEW_DIR || step == DLG_STEP_FILE_OP_NEW_PROJ || step == DLG_STEP_FILE_OP_NEW_EDL ||
        step == DLG_STEP_FILE_OP_COMMENT)
        txtpad_start();
}

// ---- new
// ------------------------------------------------------------------------

void op_new_start()
{
    const _FloDirInfo *info = file_get_dir_info();
    // Checked before start_op, so a refusal leaves the dialog that was open as it was.
    if (info && (info->attr & FloAttrDisCreateDirBit)) {
        file_err_dlg(FILE_ERR_MSG_CANNOT_DIR_MAKE);
        return;
    }
    start_op();
    file_set_txtpad_mode(8, nullptr, 0);
    ListKind kind = list_kind();
    keycode_set_dlg_step(kind == kListProj  ? DLG_STEP_FILE_OP_NEW_PROJ
                         : kind == kListEdl ? DLG_STEP_FILE_OP_NEW_EDL
                                            : DLG_STEP_FILE_OP_NEW_DIR);
    disp_set_func(DISP_FUNC_KEY_NO);
}

// A directory, a project and an EDL all begin as a directory made by the daemon; op_making adds
// the rest for the last two. If the request is refused, the step and the pad stay as they are and
// the name can be confirmed again.
void op_new_make()
{
    char name[16];
    if (!take_new_name(name, sizeof(name)))
        return;
    char path[FILE_PATH_BUF];
    std::snprintf(path, sizeof(path), "%s%s", shown_path(), name);
    int ret = floReqMakeDir(FLO_KEY_MAKE_DIR, path);
    if (ret != FloReqOk) {
        file_err_req_dlg_cont(ret, 0);
        return;
    }
    // Stored before the rescan, so that the new list can put the cursor on this name.
    file_set_name_follow_cur(name);
    ListKind kind = list_kind();
    if (kind == kListProj) {
        // The pad is ended before the answer comes, so the name is stored where op_making can
        // fetch it.
        file_set_tmp_proj(name);
        keycode_set_dlg_step(DLG_STEP_FILE_OP_MAKING_PROJ);
    } else if (kind == kListEdl) {
        file_set_tmp_edl(name);
        keycode_set_dlg_step(DLG_STEP_FILE_OP_MAKING_EDL);
    } else {
        keycode_set_dlg_step(DLG_STEP_FILE_OP_MAKING_DIR);
    }
    txtpad_end();
    pause_pfkey();
}

// For the case that the directory was made but the project or EDL data could not be set up. It
// returns to name entry and lets the macro paused by op_new_make go on.
void op_new_local_failed(int name_step)
{
    txtpad_start();
    keycode_set_dlg_step(name_step);
    file_err_dlg(FILE_ERR_MSG_INTERNAL);
    continue_pfkey();
}

// A daemon job of an operation: the key its answer comes as, its abort and
// its result, whether the stop key aborts it too and whether a failure
// restarts the name pad.
struct OpJob {
    uint16_t key;
    void (*abort)();
    // Called only when the job's key has arrived; it stores the error code that
    // file_err_res_dlg_cont turns into text.
    int (*result)(int *err);
    bool all_stop;
    bool pad;
};

// Make and move are started from the name pad, so a failure has to open it again. Delete has no
// pad, and it is the one job that the stop key also aborts.
constexpr OpJob kMakeJob = {FLO_KEY_MAKE_DIR, floAbortMakeDir, floResMakeDir, false, true};
constexpr OpJob kDeleteJob = {FLO_KEY_DELETE, floAbortDelete, floResDelete, true, false};
constexpr OpJob kMoveJob = {FLO_KEY_MOVE, floAbortMove, floResMove, false, true};

// The answer key of a job: true once it is done. The return key (and the
// stop key where the job takes it) aborts it; a failure shows its error
// with a return to step back.
bool op_job_done(uint16_t key, const OpJob &job, int back)
{
    // An abort goes straight back to the earlier dialog without a rescan. The macro was paused
    // when the request was sent, so it is continued here.
    if (key == FILE_KEY_RET || (job.all_stop && key == FILE_KEY_ALL_STOP)) {
        job.abort();
        file_op_back_dlg();
        continue_pfkey();
        return false;
    }
    if (key != job.key)
        return false;
    int err = 0;
    int res = job.result(&err);
    // The step stays and the macro remains paused until the job's key comes again.
    if (res == FloResProcessing)
        return false;
    // False covers a foreign key, a running job, an abort and a failure alike. In the last two the
    // dialog step has already been changed, so the callers must return at once and not set a step
    // of their own.
    if (res != FloResDoneOk) {
        if (job.pad)
            txtpad_start();
        file_err_res_dlg_cont(err, back);
        continue_pfkey();
        return false;
    }
    return true;
}

void op_making(uint16_t key, int step)
{
    // Relies on the numbering of the steps: each making step lies 3 above its name step, for
    // example DLG_STEP_FILE_OP_MAKING_PROJ above DLG_STEP_FILE_OP_NEW_PROJ.
    int name_step = step - 3;
    if (!op_job_done(key, kMakeJob, name_step))
        return;
    if (step == DLG_STEP_FILE_OP_MAKING_PROJ) {
        // The record methods return 0 for failure, while lo_intMakeEmpEdl below returns 0 for
        // success.
        if (new_proj_pst_prc(file_get_tmp_proj(), "") == 0) {
            op_new_local_failed(name_step);
            return;
        }
    } else if (step == DLG_STEP_FILE_OP_MAKING_EDL) {
        char path[FILE_PATH_BUF];
        std::memset(path, 0, sizeof(path));
        // The 16 bytes held back from file_make_edl_path leave room for the 12 characters of
        // "internal_edl" and the terminator, 13 bytes in all.
        file_make_edl_path(path, sizeof(path) - 16, file_get_cur_proj(), file_get_tmp_edl());
        std::strcat(path, "internal_edl");
        // The EDL is entered in the records only if its empty file could be written, because the
        // second call is skipped when the first fails.
        if (lo_intMakeEmpEdl(path) != 0 || new_edl_pst_prc(file_get_cur_proj(), file_get_tmp_edl(), "") == 0) {
            op_new_local_failed(name_step);
            return;
        }
    }
    op_rescan(name_step);
}

// ---- delete
// ---------------------------------------------------------------------

void op_del_start()
{
    if (file_get_list_data_cnt() <= 0)
        return;
    start_op();
    // A deletion can be started from a name entry step, where the pad is open; file_op_back_dlg
    // opens it again for such a step.
    txtpad_end();
    ListKind kind = list_kind();
    keycode_set_dlg_step(kind == kListProj   ? DLG_STEP_FILE_OP_DEL_PROJ
                         : kind == kListEdl  ? DLG_STEP_FILE_OP_DEL_EDL
                         : kind == kListFile ? DLG_STEP_FILE_OP_DEL_FILE
                                             : DLG_STEP_FILE_OP_DEL_DIR);
    disp_set_func(DISP_FUNC_KEY_NO);
}

void op_del_confirm(uint16_t key, int step)
{
    if (key == FILE_KEY_ENTER || key == FILE_KEY_ENTER2) {
        // Deleting takes two keys: enter moves to the exec step, numbered 4 higher, and the store
        // key then deletes. A line without a file name cannot be confirmed.
        if (file_get_cur_filename())
            keycode_set_dlg_step(step + 4);
    } else if (key == FILE_KEY_RET) {
        file_op_back_dlg();
    } else {
        file_cursor_dir(key);
    }
}

void op_del_exec(uint16_t key, int step)
{
    if (key == FILE_KEY_STORE) {
        const char *name = file_get_cur_filename();
        if (!name)
            return;
        // Copied because the records are updated only after the daemon's answer, when the entry is
        // already gone from the disk.
        std::memset(g_file_op.old_name, 0, sizeof(g_file_op.old_name));
        std::memcpy(g_file_op.old_name, name, strnlen(name, sizeof(g_file_op.old_name) - 1));
        char path[FILE_PATH_BUF];
        std::snprintf(path, sizeof(path), "%s%s", shown_path(), g_file_op.old_name);
        if (step == DLG_STEP_FILE_OP_EXEC_DEL_PROJ || step == DLG_STEP_FILE_OP_EXEC_DEL_EDL)
            disp_progress_dlg(DISP_DLG_TITLE_MAX, DISP_DLG_MSG_PROGRESS, 0);
        // Projects and EDLs are directories on disk, so they take the directory request; only a
        // plain file uses floReqDelete.
        int ret = step == DLG_STEP_FILE_OP_EXEC_DEL_FILE ? floReqDelete(FLO_KEY_DELETE, path)
                                                         : floReqDirDelete(FLO_KEY_DELETE, path);
        if (ret != FloReqOk) {
            file_err_req_dlg_cont(ret, 0);
            return;
        }
        // The four exec steps share one waiting step, so the step is kept to tell op_deleting what
        // was deleted and where to return on failure.
        g_file_op.exec_step = step;
        keycode_set_dlg_step(DLG_STEP_FILE_OP_DELETING);
        pause_pfkey();
    } else if (key == FILE_KEY_RET) {
        file_op_back_dlg();
    } else if (file_cursor_dir(key) & 1) {
        keycode_set_dlg_step(step - 4);
    }
}

void op_deleting(uint16_t key)
{
    if (!op_job_done(key, kDeleteJob, g_file_op.exec_step))
        return;
    int step = g_file_op.exec_step;
    // Only projects and EDLs have records to remove; for a file or a directory the rescan is
    // enough.
    if (step == DLG_STEP_FILE_OP_EXEC_DEL_PROJ)
        del_proj_pst_prc(g_file_op.old_name);
    else if (step == DLG_STEP_FILE_OP_EXEC_DEL_EDL)
        del_edl_pst_prc(file_get_cur_proj(), g_file_op.old_name);
    op_rescan(step);
    // The beep is held back until file_op_back_dlg, so it sounds when the operation closes and not
    // while the list is still being read.
    g_file_op.beep = 1;
}

// ---- rename
// ---------------------------------------------------------------------

void op_rename_start()
{
    // Files and plain directories cannot be renamed here, and an empty list has nothing to rename;
    // in both cases the key has no effect.
    ListKind kind = list_kind();
    if (file_get_list_data_cnt() <= 0 || (kind != kListProj && kind != kListEdl))
        return;
    start_op();
    file_set_txtpad_mode(8, file_get_cur_filename(), 1);
    keycode_set_dlg_step(kind == kListProj ? DLG_STEP_FILE_OP_RENAME_PROJ : DLG_STEP_FILE_OP_RENAME_EDL);
    disp_set_func(DISP_FUNC_KEY_NO);
}

void op_rename_make(int step)
{
    const char *old_name = file_get_cur_filename();
    if (!old_name)
        return;
    char name[16];
    if (!take_new_name(name, sizeof(name)))
        return;
    // Both names are kept for op_renaming, which needs them after the pad has ended. Clearing the
    // buffers and copying at most one byte less than their size keeps them terminated.
    std::memset(g_file_op.old_name, 0, sizeof(g_file_op.old_name));
    std::memcpy(g_file_op.old_name, old_name, strnlen(old_name, sizeof(g_file_op.old_name) - 1));
    std::memset(g_file_op.new_name, 0, sizeof(g_file_op.new_name));
    std::memcpy(g_file_op.new_name, name, strnlen(name, sizeof(g_file_op.new_name) - 1));
    char from[FILE_PATH_BUF];
    char to[FILE_PATH_BUF];
    std::snprintf(from, sizeof(from), "%s%s", shown_path(), g_file_op.old_name);
    std::snprintf(to, sizeof(to), "%s%s", shown_path(), g_file_op.new_name);
    int ret = floReqMove(FLO_KEY_MOVE, from, to);
    if (ret != FloReqOk) {
        file_err_req_dlg_cont(ret, 0);
        return;
    }
    file_set_name_follow_cur(g_file_op.new_name);
    // The waiting step is numbered 2 above the name step, and op_renaming subtracts the same 2 to
    // return to it.
    keycode_set_dlg_step(step + 2);
    txtpad_end();
    pause_pfkey();
}

void op_renaming(uint16_t key, int step)
{
    int name_step = step - 2;
    if (!op_job_done(key, kMoveJob, name_step))
        return;
    // The records follow only after the move on disk has succeeded, so an aborted or failed move
    // leaves them with the old name.
    if (step == DLG_STEP_FILE_OP_RENAMING_PROJ)
        rename_proj_pst_prc(g_file_op.old_name, g_file_op.new_name);
    else
        rename_edl_pst_prc(file_get_cur_proj(), g_file_op.old_name, g_file_op.new_name);
    op_rescan(name_step);
}

// ---- comment
// --------------------------------------------------------------------

void op_comment_start()
{
    _FloDirItem *item = file_get_cur_dir();
    if (!item || !file_get_cur_filename())
        return;
    start_op();
    // One byte longer than the field, so the text is terminated even if the field is filled to its
    // end.
    char comment[sizeof(item->comment) + 1];
    std::memcpy(comment, item->comment, sizeof(item->comment));
    comment[sizeof(item->comment)] = 0;
    file_set_txtpad_mode(40, comment, 0);
    txtpad_set_insert();
    keycode_set_dlg_step(DLG_STEP_FILE_OP_COMMENT);
    disp_set_func(DISP_FUNC_KEY_NO);
}

void op_comment(uint16_t key)
{
    if (key == FILE_KEY_LF) {
        txtpad_end();
        char buf[TXTPAD_LINE_SIZE];
        std::memset(buf, 0, sizeof(buf));
        txtpad_get_data(0, buf);
        // Cuts the line to the 40 characters that the list item takes before its terminator.
        buf[40] = 0;
        _FloDirItem *item = file_get_cur_dir();
        const char *name = file_get_cur_filename();
        // Starts as 1, the value for a written comment, so that a missing item or name is not
        // reported as a write error.
        int rc = 1;
        if (item && name) {
            rc = list_kind() == kListProj ? comment_write_proj(name, buf)
                                          : comment_write_edl(file_get_cur_proj(), name, buf);
            // The list item is changed in place, so the new comment can be shown without a rescan,
            // and only once it has been written.
            if (rc == 1) {
                std::memcpy(item->comment, buf, 40);
                item->comment[40] = 0;
            }
        }
        // The earlier dialog is restored first, so the comment and a possible error are shown in
        // that dialog.
        file_op_back_dlg();
        disp_file_comment();
        // A comment that was not written is reported, not shown.
        if (rc != 1)
            file_err_dlg(FILE_ERR_MSG_INTERNAL);
    } else if (key == FILE_KEY_CR) {
        txtpad_end();
        file_op_back_dlg();
    }
}

// ---- sort
// -----------------------------------------------------------------------

void op_sort_start()
{
    txtpad_end();
    start_op();
    keycode_set_dlg_step(DLG_STEP_FILE_OP_SORT);
    disp_set_func(DISP_FUNC_KEY_FILE_OP_SORT);
}

void op_sort(uint16_t key)
{
    // The order is the key's distance from F1, so F1 gives 0 and F4 gives 3; this needs the four
    // key codes to follow one another.
    if (key >= FILE_KEY_F1 && key <= FILE_KEY_F4) {
        int order = key - FILE_KEY_F1;
        // Choosing the current order just closes the dialog. A new order is stored for resume only
        // if the list could be built with it.
        if (order != File_Disp_Dir.order && file_make_file_disp_data(order))
            zekSysOrderResumeWrite(order);
        file_op_back_dlg();
    } else if (key == FILE_KEY_RET) {
        file_op_back_dlg();
    } else {
        file_cursor_dir(key);
    }
}

// A key of the name pad: true for the line feed that confirms the name.
// The carriage return leaves the operation; any other key clears the
// second line.
bool name_confirmed(uint16_t key)
{
    if (key == FILE_KEY_LF)
        return true;
    if (key == FILE_KEY_CR) {
        txtpad_end();
        file_op_back_dlg();
    } else {
        // Removes the warning that name_not_unique may have left, as the name is being changed.
        clear_second_line();
    }
    return false;
}

} // namespace

void file_op_back_dlg()
{
    ListKind kind = list_kind();
    int mode = g_file_op.bkup_mode;
    int step = g_file_op.bkup_step;
    // A step that asked about an existing name is not resumed, since the list may have changed:
    // the overlap step returns to name entry. In the same way 296 returns to 295 and 298 to 297.
    if (step == DLG_STEP_SAVE_ENTER_FILE_NAME_OVERLAP)
        step = DLG_STEP_SAVE_ENTER_FILE_NAME;
    else if (step == 296)
        step = 295;
    else if (step == 298)
        step = 297;
    keycode_set_dlg_mode(mode);
    // These three steps take typed names, and the operation replaced or ended their pad. It is set
    // up again with the length limit of the dialog's file type and the name on the cursor line.
    if (step == DLG_STEP_SAVE_ENTER_FILE_NAME || step == 291 || step == 297)
        file_set_txtpad_mode(file_get_max_filename_len(file_get_file_type(mode)), file_get_cur_filename(), 1);
    keycode_set_dlg_step(step);
    disp_set_func(kind == kListProj ? 174 : kind == kListEdl ? 175 : kind == kListFile ? 173 : 172);
    // Cleared once sounded, so that the next operation to close does not beep for this deletion.
    if (g_file_op.beep == 1) {
        alarmKeyboardBuzzer_STORE();
        g_file_op.beep = 0;
    }
}

// Returns 1 for a key that belongs to an operation, even if that operation declined to start, and
// 0 for a key the caller may use otherwise.
int file_op_set_dlg(uint16_t key)
{
    switch (key) {
    case FILE_KEY_F1: op_new_start(); break;
    case FILE_KEY_F2: op_del_start(); break;
    case FILE_KEY_F3: op_rename_start(); break;
    case FILE_KEY_F6: op_comment_start(); break;
    case FILE_KEY_F10: op_sort_start(); break;
    default: return 0;
    }
    return 1;
}

// Steps that do not belong to an operation are ignored, and the result is 0 in every case.
// Handlers shared by several steps are given the step, because they work out the kind of entry and
// the neighbouring steps from it.
int file_op_main(uint16_t key)
{
    int step = keycode_get_dlg_step();
    switch (step) {
    case DLG_STEP_FILE_OP_NEW_DIR:
    case DLG_STEP_FILE_OP_NEW_PROJ:
    case DLG_STEP_FILE_OP_NEW_EDL:
        if (name_confirmed(key))
            op_new_make();
        break;
    case DLG_STEP_FILE_OP_MAKING_DIR:
    case DLG_STEP_FILE_OP_MAKING_PROJ:
    case DLG_STEP_FILE_OP_MAKING_EDL: op_making(key, step); break;
    case DLG_STEP_FILE_OP_DEL_DIR:
    case DLG_STEP_FILE_OP_DEL_FILE:
    case DLG_STEP_FILE_OP_DEL_PROJ:
    case DLG_STEP_FILE_OP_DEL_EDL: op_del_confirm(key, step); break;
    case DLG_STEP_FILE_OP_EXEC_DEL_DIR:
    case DLG_STEP_FILE_OP_EXEC_DEL_FILE:
    case DLG_STEP_FILE_OP_EXEC_DEL_PROJ:
    case DLG_STEP_FILE_OP_EXEC_DEL_EDL: op_del_exec(key, step); break;
    case DLG_STEP_FILE_OP_DELETING: op_deleting(key); break;
    case DLG_STEP_FILE_OP_RENAME_PROJ:
    case DLG_STEP_FILE_OP_RENAME_EDL:
        if (name_confirmed(key))
            op_rename_make(step);
        break;
    case DLG_STEP_FILE_OP_RENAMING_PROJ:
    case DLG_STEP_FILE_OP_RENAMING_EDL: op_renaming(key, step); break;
    case DLG_STEP_FILE_OP_COMMENT: op_comment(key); break;
    case DLG_STEP_FILE_OP_SORT: op_sort(key); break;
    case DLG_STEP_SCAN_DIR_CUR: op_scan_end(key); break;
    default: break;
    }
    return 0;
}

// Gives the dialog that file_op_back_dlg will return to, before its adjustment of the overlap
// steps. Either pointer may be null if that value is not wanted.
void file_op_get_dlg(int *mode, int *step)
{
    if (mode)
        *mode = g_file_op.bkup_mode;
    if (step)
        *step = g_file_op.bkup_step;
}
