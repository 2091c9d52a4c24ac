// The recorder backup page 2564.0 and restore page 2565.0.
//
// Backup: Backup Start sends the prepare command and opens a progress pane
// that counts the switcher's preparation time (10 s, or 20 s with signal
// format 0) from the milliseconds the panes report; then the operator is
// asked to start the recorder, the execute command runs the play-out, and
// the post-process ends in the completion message. Restore: the operator
// starts the recorder's playback and confirms; the restore runs and ends
// the same way. A "no", a Cancel or a negative result code sends the cancel
// command or shows the code's text; reports that are malformed or that no
// open stage waits for are logged and change nothing.
#include "qx2/framemem/pc_fm2_recorder.h"

#include "qx2/draw/tdl.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fmrecorder {

namespace {

constexpr char kBackupCmd[] = "16@Frame Mem@External Device@Backup to DDR/VTR";
constexpr char kRestoreCmd[] = "16@Frame Mem@External Device@Restore from DDR/VTR";
constexpr char kFileNameDataCmd[] = "16@Frame Mem@External Device@File Name Data";

constexpr char kFileNameDataPath[] = "@Frame Mem@External Device@File Name Data";
constexpr char kBackupCancelPath[] = "@Frame Mem@External Device@Backup to DDR/VTR Cancel";
constexpr char kBackupPath[] = "@Frame Mem@External Device@Backup to DDR/VTR";
constexpr char kBackupProgressPath[] = "@Frame Mem@External Device@Progress Backup to DDR/VTR";
constexpr char kRestoreCancelPath[] = "@Frame Mem@External Device@Restore from DDR/VTR Cancel";
constexpr char kRestorePath[] = "@Frame Mem@External Device@Restore from DDR/VTR";
constexpr char kRestoreProgressPath[] = "@Frame Mem@External Device@Progress Restore from DDR/VTR";
constexpr char kPostProgressPath[] = "@Frame Mem@Progress Post-Process";

constexpr char kBackupClipStill[] = "LOCAL@Frame Mem@Ext Dev@Backup DDR@Clip/Still";
constexpr char kBackupExtClip[] = "LOCAL@Frame Mem@Ext Dev@Backup DDR@Ext Clip";
constexpr char kBackupStart[] = "LOCAL@Frame Mem@Ext Dev@Backup DDR@Backup Start";
constexpr char kRestoreClipStill[] = "LOCAL@Frame Mem@Ext Dev@Restore DDR@Clip/Still";
constexpr char kRestoreExtClip[] = "LOCAL@Frame Mem@Ext Dev@Restore DDR@Ext Clip";
constexpr char kRestoreAppend[] = "LOCAL@Frame Mem@Ext Dev@Restore DDR@Append";
constexpr char kRestoreReplace[] = "LOCAL@Frame Mem@Ext Dev@Restore DDR@Replace";
constexpr char kRestoreStart[] = "LOCAL@Frame Mem@Ext Dev@Restore DDR@Restore Start";

constexpr char kPleaseWait[] = "Please wait for a while.";
constexpr uint32_t kWhite = 0xFFFFFF;

// Buttons of the backup page.
constexpr int kBtnBackupClipStill = 17, kBtnBackupExtClip = 18, kBtnBackupStart = 19;
// Buttons of the restore page.
constexpr int kBtnRestoreClipStill = 49, kBtnRestoreExtClip = 50, kBtnAppend = 51, kBtnReplace = 52,
              kBtnRestoreStart = 53;

char BackupDDR_FileNameData[9];
int BackupDDR_ClipStill_Btn_Status = kOff, BackupDDR_ExtClip_Btn_Status = kOff;
int RestoreDDR_ClipStill_Btn_Status = kOff, RestoreDDR_ExtClip_Btn_Status = kOff;
int RestoreDDR_Append_Btn_Status = kOn, RestoreDDR_Replace_Btn_Status = kOff;
int BackupDDR_Select = 0;
int BackupDDR_PreparingPaneID = 0, BackupDDR_YesNoPaneID = 0, BackupDDR_ExecutingPaneID = 0,
    BackupDDR_PostProcessPaneID = 0;
int BackupDDR_PreparingWait = -1;
int BackupDDR_Cancel = 0, RestoreDDR_Cancel = 0;
int BackupDDR_Remain = 0, RestoreDDR_Remain = 0;
int RestoreDDR_YesNoPaneID = 0, RestoreDDR_ExecutingPaneID = 0, RestoreDDR_PostProcessPaneID = 0;
int BackupDDR_BGDraw = 0, RestoreDDR_BGDraw = 0;

bool pane_open(int id) { return id && Pane_Exist(id); }

// Closes a pane the page opened (no quit message) and forgets it.
void close_pane(int *id)
{
    if (pane_open(*id))
        Pane_Quit(*id);
    *id = 0;
}

bool contains(const char *path, const char *part) { return std::strstr(path, part) != nullptr; }

// The comma fields of a value: exactly `count` of them, each a decimal
// integer, else false (logged).
bool int_fields(const char *what, const char *value, int count, long *out)
{
    const char *p = value;
    for (int i = 0; i < count; i++) {
        errno = 0;
        char *end = nullptr;
        long v = std::strtol(p, &end, 10);
        bool last = i == count - 1;
        if (end == p || errno || v < INT_MIN || v > INT_MAX || (last ? *end != 0 : *end != ',')) {
            Log_Output(3, LOGMOD_FMEM, "Recorder: %s [%.40s] is not %d decimal fields", what, value, count);
            return false;
        }
        out[i] = v;
        p = end + 1;
    }
    return true;
}

// The remaining percentage of a progress report (three fields, the second
// 0 to 100): the percentage done, -1 for a report that is refused.
int progress_done(const char *what, const char *value)
{
    long f[3];
    if (!int_fields(what, value, 3, f))
        return -1;
    if (f[1] < 0 || f[1] > 100) {
        Log_Output(3, LOGMOD_FMEM, "Recorder: %s [%.40s]: no remaining percentage", what, value);
        return -1;
    }
    return 100 - static_cast<int>(f[1]);
}

void backupddr_error_pane_message(const char *title, int code)
{
    char text[256];
    int icon = 2;
    backupddr_get_error_message(code, &icon, text, sizeof text);
    Log_Output(3, LOGMOD_FMEM, "Recorder: %s: result %d", title, code);
    PaneMessage_Create(title, icon, text);
}

bool dual_operation() { return SYS_DualProc || isSingleProc_DualLink() || isDualProc_DualLink(); }

// The extended clips can be backed up or restored on the chosen channel.
bool ext_clip_available()
{
    if (SYS_RefSwrType == 4)
        return false;
    if (SYS_RefSwrType == 16 && FM2_GetSelect() > 1)
        return false;
    return FMCtrl2_IsExtendedCapacity() == 1;
}

// The File Name Data value: one leading character, then the name of at
// most 8 printable characters. 0, or -1 (logged) when refused.
int take_file_name_data(const char *value)
{
    const char *name = value[0] ? value + 1 : value;
    for (const char *c = name; *c; c++)
        if (static_cast<unsigned char>(*c) < 0x20 || static_cast<unsigned char>(*c) > 0x7e) {
            Log_Output(3, LOGMOD_FMEM, "Recorder: File Name Data with a character that is no text; refused");
            return -1;
        }
    ktr_strncpy(BackupDDR_FileNameData, name, sizeof BackupDDR_FileNameData);
    LS_SetData(1, 0, 0, BackupDDR_FileNameData);
    return 0;
}

// ---- the stages both pages share

// One kind of run: its title, command, panes and counters, the reports of
// the switcher that belong to it and what the page does at its end.
struct Run {
    const char *title;
    const char *cmd;
    const char *result_path, *cancel_path, *progress_path;
    int *executing, *postprocess, *cancel, *remain;
    const char *done_text;
    int (*file_name_data)(const char *value);
    int (*result)(const char *value);
    void (*done)();
};

void executing_pane(const Run &r)
{
    *r.executing = PaneProgress_Create(r.title, "Executing now ...", 1);
    PaneProgress_SetProg(*r.executing, 0, nullptr);
}

void postprocess_pane(const Run &r)
{
    *r.postprocess = PaneProgress_Create(r.title, kPleaseWait, 1);
    PaneProgress_SetProg(*r.postprocess, 0, nullptr);
}

// The switcher is told to drop the run; its end is waited for.
void send_cancel(const Run &r)
{
    *r.cancel = 1;
    Net_SendCommandFormat("put %s Cancel#", r.cmd);
    postprocess_pane(r);
}

// Cancel on the executing pane (button 1).
int cancel_exec(const Run &r, intptr_t button)
{
    if (button != 1)
        return -1;
    close_pane(r.executing);
    send_cancel(r);
    return 0;
}

// The answer to a cancel: a negative code ends the post-process with its
// text.
int cancel_tly(const Run &r, const char *value)
{
    long f[1];
    if (!int_fields(r.cancel_path + 1, value, 1, f))
        return -1;
    int code = static_cast<int>(f[0]);
    if (code >= 0)
        return 0;
    close_pane(r.postprocess);
    backupddr_error_pane_message(r.title, code);
    return -1;
}

// Progress of the play-out or capture: at its end the post-process.
int progress_tly(const Run &r, const char *value)
{
    int done = progress_done(r.progress_path + 1, value);
    if (done < 0)
        return -1;
    *r.remain = 100 - done;
    if (!pane_open(*r.executing)) {
        // Only a running stage moves on: a late report after a cancel
        // opens no second post-process pane.
        Log_Output(1, LOGMOD_FMEM, "Recorder: %s progress %d%% without the executing pane", r.title, done);
        return 0;
    }
    PaneProgress_SetProg(*r.executing, done, nullptr);
    if (done < 100)
        return 0;
    close_pane(r.executing);
    *r.remain = 100;
    postprocess_pane(r);
    return 0;
}

// Progress of the post-process: at its end the completion, unless the run
// was cancelled. The report is shared with other frame-memory work, so
// only a post-process this page waits for ends here.
int postprogress_tly(const Run &r, const char *value)
{
    int done = progress_done("Progress Post-Process", value);
    if (done < 0)
        return -1;
    *r.remain = 100 - done;
    if (!pane_open(*r.postprocess)) {
        Log_Output(1, LOGMOD_FMEM, "Recorder: post-process %d%% without a %s", done, r.title);
        return 0;
    }
    PaneProgress_SetProg(*r.postprocess, done, nullptr);
    if (done < 100)
        return 0;
    close_pane(r.postprocess);
    if (*r.cancel)
        return 0;
    Log_Output(1, LOGMOD_FMEM, "Recorder: %s was completed", r.title);
    PaneMessage_Create(r.title, 0, r.done_text);
    r.done();
    return 0;
}

// The notifications of a page, by what their path contains.
int notification(const Run &r, const char *path, const char *value)
{
    if (contains(path, kFileNameDataPath))
        return r.file_name_data(value);
    if (contains(path, r.cancel_path))
        return cancel_tly(r, value);
    if (contains(path, r.result_path))
        return r.result(value);
    if (contains(path, r.progress_path))
        return progress_tly(r, value);
    if (contains(path, kPostProgressPath))
        return postprogress_tly(r, value);
    return 0;
}

// The result code of the run's command (four fields, the fourth the
// code): false for a report that is refused (logged).
bool result_code(const Run &r, const char *value, int *code)
{
    long f[4];
    if (!int_fields(r.result_path + 1, value, 4, f))
        return false;
    *code = static_cast<int>(f[3]);
    return true;
}

// The enable toggles are exclusive: pressing an "off" one switches it on
// and the other off, pressing an "on" one switches it off.
void exclusive(int *self, int *other)
{
    if (*self == kOn) {
        *self = kOff;
    } else {
        *self = kOn;
        *other = kOff;
    }
}

void draw_steps(int *flag, SDL_Surface *arrow, int ax, int ay, const char *step1, int y1, const char *step2, int y2)
{
    if (!*flag)
        return;
    TDL_Put(ax, ay, arrow);
    TDL_Symbol(115, y1, step1, 3, kWhite);
    TDL_Symbol(115, y2, step2, 3, kWhite);
    *flag = 0;
}

// ---- backup page

int backupddr_set_btn_grayout()
{
    if (dual_operation()) {
        BT_SetAllDisable(1);
        return 0;
    }
    BT_SetAllDisable(0);
    if (!ext_clip_available()) {
        BackupDDR_ExtClip_Btn_Status = kOff;
        BT_SetStatus(kBtnBackupExtClip, kOff);
        if (SYS_RefSwrType != 256)
            BT_SetDisable(kBtnBackupExtClip, 1);
    }
    if (BackupDDR_ClipStill_Btn_Status != kOn && BackupDDR_ExtClip_Btn_Status != kOn)
        BT_SetDisable(kBtnBackupStart, 1);
    return 0;
}

void backup_lamps()
{
    BT_SetStatus(kBtnBackupClipStill, BackupDDR_ClipStill_Btn_Status);
    BT_SetStatus(kBtnBackupExtClip, BackupDDR_ExtClip_Btn_Status);
}

void backup_toggle(bool clip_still)
{
    if (clip_still)
        exclusive(&BackupDDR_ClipStill_Btn_Status, &BackupDDR_ExtClip_Btn_Status);
    else
        exclusive(&BackupDDR_ExtClip_Btn_Status, &BackupDDR_ClipStill_Btn_Status);
    backup_lamps();
    backupddr_set_btn_grayout();
}

void backup_done()
{
    BackupDDR_ClipStill_Btn_Status = BackupDDR_ExtClip_Btn_Status = kOff;
    backup_lamps();
    backupddr_set_btn_grayout();
}

int backupddr_filenamedata_tly(const char *value) { return take_file_name_data(value); }
int backupddr_backupddr_tly(const char *value);

const Run BackupRun = {
    "Backup", kBackupCmd, kBackupPath, kBackupCancelPath, kBackupProgressPath,
    &BackupDDR_ExecutingPaneID, &BackupDDR_PostProcessPaneID, &BackupDDR_Cancel, &BackupDDR_Remain,
    "Backup was Completed.\n\nPlease save the 'File Name Data'\n(->Step 2)",
    backupddr_filenamedata_tly, backupddr_backupddr_tly, backup_done,
};

int backupddr_backupstart_btn_sel()
{
    int free_regs = 0, x = 0;
    if (BackupDDR_ClipStill_Btn_Status == kOn) {
        free_regs = SYS_StoreFree;
        x = 0;
    } else if (BackupDDR_ExtClip_Btn_Status == kOn) {
        free_regs = SYS_StoreFree2;
        x = 1;
    } else {
        return -1;
    }
    if (free_regs < 2) {
        PaneMessage_Create("Backup", 2, "Cannot be executed.\n\nThis function requires two frames of\nframe memory.");
        return -1;
    }
    BackupDDR_Cancel = 0;
    BackupDDR_Remain = 100;
    BackupDDR_Select = FM2_GetSelect();
    Net_SendCommandFormat("put %s#%d,%d,0", kBackupCmd, BackupDDR_Select, x);
    BackupDDR_PreparingPaneID = PaneProgress_Create("Backup", "Preparing now ...", 0);
    PaneProgress_SetProg(BackupDDR_PreparingPaneID, 0, nullptr);
    BackupDDR_PreparingWait = 0;
    return 0;
}

int backupddr_backup_exec(intptr_t answer)
{
    BackupDDR_YesNoPaneID = 0;
    if (answer == 1) {
        Net_SendCommandFormat("put %s#%d,%d,1", kBackupCmd, BackupDDR_Select,
                              BackupDDR_ExtClip_Btn_Status == kOn ? 1 : 0);
        executing_pane(BackupRun);
        return 0;
    }
    // Any other answer leaves the prepared material: the switcher is told
    // to drop it.
    send_cancel(BackupRun);
    return 0;
}

// The preparation time: the milliseconds of a tick that a pane took.
void backupddr_preparing(intptr_t ms)
{
    if (BackupDDR_PreparingWait < 0)
        return;
    int limit = preparing_limit();
    if (ms > 0)
        BackupDDR_PreparingWait += static_cast<int>(ms > limit ? limit + 1 : ms);
    if (BackupDDR_PreparingWait > limit) {
        // The preparing pane goes at once: a pane only asked to quit would
        // stay under every later pane of the run until it is on top again.
        BackupDDR_PreparingWait = -1;
        close_pane(&BackupDDR_PreparingPaneID);
        BackupDDR_YesNoPaneID = PaneYesNo_Create(
            "Backup", 1, "Are you sure you want to backup?\n\nPlease start recording on DDR/VTR before\npressing 'Yes' button.");
        return;
    }
    if (pane_open(BackupDDR_PreparingPaneID))
        PaneProgress_SetProg(BackupDDR_PreparingPaneID, BackupDDR_PreparingWait * 100 / limit, nullptr);
}

// A negative code closes the stage that waits for it: the preparation
// (its count stops) or the play-out.
int backupddr_backupddr_tly(const char *value)
{
    int code = 0;
    if (!result_code(BackupRun, value, &code))
        return -1;
    if (code >= 0)
        return 0;
    if (pane_open(BackupDDR_PreparingPaneID)) {
        BackupDDR_PreparingWait = -1;
        close_pane(&BackupDDR_PreparingPaneID);
    } else if (pane_open(BackupDDR_ExecutingPaneID)) {
        close_pane(&BackupDDR_ExecutingPaneID);
    } else {
        Log_Output(3, LOGMOD_FMEM, "Recorder: Backup to DDR/VTR result %d while no backup runs", code);
        return -1;
    }
    backupddr_error_pane_message("Backup", code);
    return -1;
}

int backupddr_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        draw_steps(&BackupDDR_BGDraw, G_migiya, 245, 465, "Step1 : Backup to DDR/VTR", 234, "Step2 : Save to memory", 425);
        break;
    case MSG_PANEDONE: backupddr_preparing(ax); break;
    case MSG_COMMAND:
        if (ax && bx)
            notification(BackupRun, MsgText(ax), MsgText(bx));
        break;
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        if (!std::strcmp(path, kBackupClipStill))
            backup_toggle(true);
        else if (!std::strcmp(path, kBackupExtClip))
            backup_toggle(false);
        else if (!std::strcmp(path, kBackupStart))
            backupddr_backupstart_btn_sel();
        break;
    }
    case LMSG_FMSELCHANGE: backupddr_set_btn_grayout(); break;
    case LMSG_PANEQUIT:
        if (BackupDDR_YesNoPaneID && ax == BackupDDR_YesNoPaneID)
            backupddr_backup_exec(bx);
        else if (BackupDDR_ExecutingPaneID && ax == BackupDDR_ExecutingPaneID)
            cancel_exec(BackupRun, bx);
        else if (BackupDDR_PostProcessPaneID && ax == BackupDDR_PostProcessPaneID)
            BackupDDR_PostProcessPaneID = 0;
        break;
    default: break;
    }
    return 0;
}

// The two subscriptions of a page ("add" or "remove").
void subscriptions(const char *verb, const char *cmd)
{
    Net_SendCommandFormat("%s %s", verb, cmd);
    Net_SendCommandFormat("%s %s", verb, kFileNameDataCmd);
}

// The model with one processor box: the first toggle stands for both.
void single_enable(int first, const char *caption, int second)
{
    if (SYS_RefSwrType != 256)
        return;
    BT_SetCaption(first, caption);
    BT_SetGroup(first, "");
    BT_SetCutoff(second, 1);
}

int backupddr_create(int on)
{
    if (!on) {
        subscriptions("remove", kBackupCmd);
        return 1;
    }
    BackupDDR_PreparingPaneID = 0;
    BackupDDR_PreparingWait = -1;
    BackupDDR_YesNoPaneID = BackupDDR_ExecutingPaneID = BackupDDR_PostProcessPaneID = 0;
    BackupDDR_Cancel = 0;
    BackupDDR_FileNameData[0] = 0;
    backup_lamps();
    backupddr_set_btn_grayout();
    subscriptions("add", kBackupCmd);
    single_enable(kBtnBackupClipStill, "Backup\nEnable", kBtnBackupExtClip);
    BackupDDR_BGDraw = 1;
    return 0;
}

// ---- restore page

int restoreddr_set_btn_grayout()
{
    if (dual_operation()) {
        BT_SetAllDisable(1);
        return 0;
    }
    BT_SetAllDisable(0);
    if (BackupDDR_FileNameData[0]) {
        if (!ext_clip_available()) {
            RestoreDDR_ExtClip_Btn_Status = kOff;
            BT_SetStatus(kBtnRestoreExtClip, kOff);
            if (SYS_RefSwrType != 256)
                BT_SetDisable(kBtnRestoreExtClip, 1);
        } else if (RestoreDDR_ExtClip_Btn_Status == kOn) {
            // Extended clips are restored only by appending.
            RestoreDDR_Append_Btn_Status = kOn;
            RestoreDDR_Replace_Btn_Status = kOff;
            BT_SetStatus(kBtnAppend, kOn);
            BT_SetStatus(kBtnReplace, kOff);
            BT_SetDisable(kBtnReplace, 1);
        }
    } else {
        BT_SetDisable(kBtnRestoreClipStill, 1);
        if (SYS_RefSwrType != 256)
            BT_SetDisable(kBtnRestoreExtClip, 1);
    }
    if ((RestoreDDR_ClipStill_Btn_Status != kOn && RestoreDDR_ExtClip_Btn_Status != kOn) ||
        BT_GetVisible(kBtnRestoreClipStill) != 0)
        BT_SetDisable(kBtnRestoreStart, 1);
    return 0;
}

void restore_lamps()
{
    BT_SetStatus(kBtnRestoreClipStill, RestoreDDR_ClipStill_Btn_Status);
    BT_SetStatus(kBtnRestoreExtClip, RestoreDDR_ExtClip_Btn_Status);
    BT_SetStatus(kBtnAppend, RestoreDDR_Append_Btn_Status);
    BT_SetStatus(kBtnReplace, RestoreDDR_Replace_Btn_Status);
}

void restore_toggle(bool clip_still)
{
    if (clip_still)
        exclusive(&RestoreDDR_ClipStill_Btn_Status, &RestoreDDR_ExtClip_Btn_Status);
    else
        exclusive(&RestoreDDR_ExtClip_Btn_Status, &RestoreDDR_ClipStill_Btn_Status);
    restore_lamps();
    restoreddr_set_btn_grayout();
}

void restore_type(bool append)
{
    RestoreDDR_Append_Btn_Status = append ? kOn : kOff;
    RestoreDDR_Replace_Btn_Status = append ? kOff : kOn;
    BT_SetStatus(kBtnAppend, RestoreDDR_Append_Btn_Status);
    BT_SetStatus(kBtnReplace, RestoreDDR_Replace_Btn_Status);
}

void restore_done()
{
    RestoreDDR_ClipStill_Btn_Status = RestoreDDR_ExtClip_Btn_Status = kOff;
    restore_lamps();
    restoreddr_set_btn_grayout();
}

int restoreddr_filenamedata_tly(const char *value)
{
    if (take_file_name_data(value) < 0)
        return -1;
    restoreddr_set_btn_grayout();
    return 0;
}
int restoreddr_restoreddr_tly(const char *value);

const Run RestoreRun = {
    "Restore", kRestoreCmd, kRestorePath, kRestoreCancelPath, kRestoreProgressPath,
    &RestoreDDR_ExecutingPaneID, &RestoreDDR_PostProcessPaneID, &RestoreDDR_Cancel, &RestoreDDR_Remain,
    "Restore was Completed.",
    restoreddr_filenamedata_tly, restoreddr_restoreddr_tly, restore_done,
};

int restoreddr_restorestart_btn_sel()
{
    RestoreDDR_YesNoPaneID = PaneYesNo_Create(
        "Restore", 1, "Are you sure you want to restore?\n\nPlease start playback on DDR/VTR\nbefore pressing 'Yes' button.");
    RestoreDDR_Cancel = 0;
    RestoreDDR_Remain = 100;
    return 0;
}

int restoreddr_restore_exec(intptr_t answer)
{
    RestoreDDR_YesNoPaneID = 0;
    if (answer != 1)
        return 1;
    int x = 0;
    if (RestoreDDR_ClipStill_Btn_Status == kOn)
        x = 0;
    else if (RestoreDDR_ExtClip_Btn_Status == kOn)
        x = 1;
    else
        return -1;
    int a = RestoreDDR_Append_Btn_Status == kOn ? 1 : 0;
    BackupDDR_Select = FM2_GetSelect();
    Net_SendCommandFormat("put %s#%d,%d,%d", kRestoreCmd, BackupDDR_Select, x, a);
    executing_pane(RestoreRun);
    return 0;
}

// A negative code closes the stage that is open and shows its text.
int restoreddr_restoreddr_tly(const char *value)
{
    int code = 0;
    if (!result_code(RestoreRun, value, &code))
        return -1;
    if (code >= 0)
        return 0;
    if (pane_open(RestoreDDR_ExecutingPaneID))
        close_pane(&RestoreDDR_ExecutingPaneID);
    else if (pane_open(RestoreDDR_PostProcessPaneID))
        close_pane(&RestoreDDR_PostProcessPaneID);
    backupddr_error_pane_message("Restore", code);
    return -1;
}

int restoreddr_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        draw_steps(&RestoreDDR_BGDraw, G_hidariya, 245, 289, "Step1 : Load from memory", 242,
                   "Step2 : Restore from DDR/VTR", 410);
        break;
    case MSG_COMMAND:
        if (ax && bx)
            notification(RestoreRun, MsgText(ax), MsgText(bx));
        break;
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        if (!std::strcmp(path, kRestoreClipStill))
            restore_toggle(true);
        else if (!std::strcmp(path, kRestoreExtClip))
            restore_toggle(false);
        else if (!std::strcmp(path, kRestoreAppend))
            restore_type(true);
        else if (!std::strcmp(path, kRestoreReplace))
            restore_type(false);
        else if (!std::strcmp(path, kRestoreStart))
            restoreddr_restorestart_btn_sel();
        break;
    }
    case LMSG_FMSELCHANGE: restoreddr_set_btn_grayout(); break;
    case LMSG_PANEQUIT:
        if (RestoreDDR_YesNoPaneID && ax == RestoreDDR_YesNoPaneID)
            restoreddr_restore_exec(bx);
        else if (RestoreDDR_ExecutingPaneID && ax == RestoreDDR_ExecutingPaneID)
            cancel_exec(RestoreRun, bx);
        else if (RestoreDDR_PostProcessPaneID && ax == RestoreDDR_PostProcessPaneID)
            RestoreDDR_PostProcessPaneID = 0;
        break;
    default: break;
    }
    return 0;
}

int restoreddr_create(int on)
{
    if (!on) {
        subscriptions("remove", kRestoreCmd);
        return 1;
    }
    RestoreDDR_YesNoPaneID = RestoreDDR_ExecutingPaneID = RestoreDDR_PostProcessPaneID = 0;
    RestoreDDR_Cancel = 0;
    BackupDDR_FileNameData[0] = 0;
    restore_lamps();
    restoreddr_set_btn_grayout();
    subscriptions("add", kRestoreCmd);
    single_enable(kBtnRestoreClipStill, "Restore\nEnable", kBtnRestoreExtClip);
    RestoreDDR_BGDraw = 1;
    return 0;
}

} // namespace

int preparing_limit() { return SYS_RefSwrSignalFormat != 0 ? 10000 : 20000; }

State state()
{
    State s{};
    std::memcpy(s.file_name_data, BackupDDR_FileNameData, sizeof s.file_name_data);
    s.backup_clipstill = BackupDDR_ClipStill_Btn_Status;
    s.backup_extclip = BackupDDR_ExtClip_Btn_Status;
    s.restore_clipstill = RestoreDDR_ClipStill_Btn_Status;
    s.restore_extclip = RestoreDDR_ExtClip_Btn_Status;
    s.restore_append = RestoreDDR_Append_Btn_Status;
    s.restore_replace = RestoreDDR_Replace_Btn_Status;
    s.select = BackupDDR_Select;
    s.preparing_pane = BackupDDR_PreparingPaneID;
    s.yesno_pane = BackupDDR_YesNoPaneID;
    s.executing_pane = BackupDDR_ExecutingPaneID;
    s.postprocess_pane = BackupDDR_PostProcessPaneID;
    s.preparing_wait = BackupDDR_PreparingWait;
    s.backup_cancel = BackupDDR_Cancel;
    s.restore_cancel = RestoreDDR_Cancel;
    s.backup_remain = BackupDDR_Remain;
    s.restore_remain = RestoreDDR_Remain;
    s.restore_yesno_pane = RestoreDDR_YesNoPaneID;
    s.restore_executing_pane = RestoreDDR_ExecutingPaneID;
    s.restore_postprocess_pane = RestoreDDR_PostProcessPaneID;
    return s;
}

void reset()
{
    BackupDDR_FileNameData[0] = 0;
    BackupDDR_ClipStill_Btn_Status = BackupDDR_ExtClip_Btn_Status = kOff;
    RestoreDDR_ClipStill_Btn_Status = RestoreDDR_ExtClip_Btn_Status = kOff;
    RestoreDDR_Append_Btn_Status = kOn;
    RestoreDDR_Replace_Btn_Status = kOff;
    BackupDDR_Select = 0;
    BackupDDR_PreparingPaneID = BackupDDR_YesNoPaneID = BackupDDR_ExecutingPaneID = BackupDDR_PostProcessPaneID = 0;
    BackupDDR_PreparingWait = -1;
    BackupDDR_Cancel = RestoreDDR_Cancel = 0;
    BackupDDR_Remain = RestoreDDR_Remain = 0;
    RestoreDDR_YesNoPaneID = RestoreDDR_ExecutingPaneID = RestoreDDR_PostProcessPaneID = 0;
    BackupDDR_BGDraw = RestoreDDR_BGDraw = 0;
}

} // namespace fmrecorder

const PageProcDef pc_fmem2_externaldev_backupddr = {fmrecorder::backupddr_proc, fmrecorder::backupddr_create};
const PageProcDef pc_fmem2_externaldev_restoreddr = {fmrecorder::restoreddr_proc, fmrecorder::restoreddr_create};
