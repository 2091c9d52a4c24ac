// The backup and restore page of the external disk (2562.0): the
// partitions of the reference switcher's disk with their directories and
// file counts, Restore Replace, Restore Append, Backup Replace and Backup
// Append of the chosen partition on every chosen switcher, and the
// directory's new name.
//
// The switcher does the work; the page sends one put command per switcher
// and follows the progress. While an operation runs the page's background
// bit is set: the runtime's global handler follows the progress and keeps
// the results while another page is shown, and the page takes them over
// when it is opened again.
#include "qx2/framemem/framemem.h"
#include "qx2/framemem/pc_fm2_exthdd.h"
#include "qx2/framemem/pc_fm2_exthdd_local.h"

#include "qx2/draw/window.h"
#include "qx2/framemem/file.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <strings.h>

// button_selected picks the action by searching for the words in these command paths, so a path
// reworded here must be reworded there too. Ids 51 to 54 are also addressed by number in
// backuprestore_create, which changes their captions or cuts them off.
const ButtonDef bt_fmem_externalhdd_backuprestore[] = {
    {.id = 49, .caption = "Refresh\nStatus", .type = BT_EXECUTE, .x1 = 112, .y1 = 448, .x2 = 196, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@External HDD@Refresh Status#1"}},
    {.id = 50, .caption = "Rename", .type = BT_JMP_Key, .x1 = 210, .y1 = 448, .x2 = 294, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@External HDD@Rename#*"}},
    {.id = 51, .caption = "Replace", .group = "Restore", .type = BT_EXECUTE, .x1 = 308, .y1 = 448, .x2 = 392,
     .y2 = 513, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@External HDD@Restore Replace#*"}},
    {.id = 52, .caption = "Append", .group = "Restore", .type = BT_EXECUTE, .x1 = 406, .y1 = 448, .x2 = 490,
     .y2 = 513, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@External HDD@Restore Append#*"}},
    {.id = 53, .caption = "Replace", .group = "Backup", .type = BT_EXECUTE, .x1 = 504, .y1 = 448, .x2 = 588,
     .y2 = 513, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@External HDD@Backup Replace#*"}},
    {.id = 54, .caption = "Append", .group = "Backup", .type = BT_EXECUTE, .x1 = 602, .y1 = 448, .x2 = 686,
     .y2 = 513, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@External HDD@Backup Append#*"}},
    {},
};

// The 15 rows match kPartitions. fill_list writes name, directory and file count into columns 0, 1
// and 2 of this list, and the handlers address it by id 1.
const ListDef ls_fmem_externalhdd_backuprestore[] = {
    {.id = 1, .columns = 3, .rows = 15, .x = 100, .y = 76, .caption = {"Partition", "Directory", "Num of Files"},
     .width = {80, 100, 100}, .single = 1, .scroll_top = 76, .scroll_bottom = 428},
    {},
};

// The knob counts partitions from 1 while the list counts rows from 0, so knob value 3 stands for
// row 2. fill_list narrows the knob's range to the partitions reported.
const KnobDef nb_fmem_externalhdd_backuprestore[] = {
    {1, "Partition", 0x10, 1, 1, "Panel@Common@Knob0", 10},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

int Progressbar_Restore_Caption = 0;

namespace exthdd {

// Zero means that no such pane is open. pane_quit compares a closing pane with these ids to find
// out which operation was confirmed.
int Backup_PaneID = 0, Restore_PaneID = 0, Restoreappend_filenum_PaneID = 0, Backup_Append_PaneID = 0;

namespace {

// Must equal the page number in PageRow_Fmem2ExtHddBackupRestore, because the background bit is
// checked and cleared under this number.
constexpr uint32_t kPage = 0x25620000;
constexpr int kDirectoryNameMax = 8;

// These paths are searched for as substrings, so the unit number that stands before the first @ of
// a message does not matter.
constexpr char kPathProgressRestore[] = "@Frame Mem@External HDD@Progress Restore";
constexpr char kPathProgressBackup[] = "@Frame Mem@External HDD@Progress Backup";
constexpr char kPathRestoreCancel[] = "@Frame Mem@External HDD@Restore Cancel";
constexpr char kPathBackupCancel[] = "@Frame Mem@External HDD@Backup Cancel";
// Also matches the Restore Append and Restore Cancel paths, which begin with the same text. The
// cancel paths therefore have to be ruled out before this one is tested; the same holds for
// kPathBackup.
constexpr char kPathRestore[] = "@Frame Mem@External HDD@Restore";
constexpr char kPathBackup[] = "@Frame Mem@External HDD@Backup";
constexpr char kPathFileNum[] = "@Frame Mem@External HDD@File Num";
constexpr char kPathDirectoryName[] = "@Frame Mem@External HDD@Directory Name";
constexpr char kPathPartitionName[] = "@Frame Mem@External HDD@Partition Name";
constexpr char kPathPartitionInfo[] = "@Frame Mem@External HDD@Partition Info";
constexpr char kPathModelName[] = "@Frame Mem@External HDD@Model Name";
constexpr char kPathStatus[] = "@Frame Mem@External HDD@Status";

const char *caption_of(int kind) { return kind ? "Backup" : "Restore"; }

// Clamped so that the result can index HDDPartition whatever the stored selection holds: -1 gives
// 0 and 20 gives 14. Commands sent to the switcher use this value plus 1.
int selected() { return std::clamp(HDDPartitionListSel, 0, kPartitions - 1); }

bool any_chosen() { return chosen(0) || chosen(1); }

// Some chosen switcher has not reported the end of the operation.
bool run_going()
{
    // HDDRemain holds the percentage still to do: start_operation sets it to 100, and it reaches 0
    // through a progress report or through an error that ends the switcher's part.
    for (int i = 0; i < 2; i++)
        if (chosen(i) && HDDRemain[i] != 0)
            return true;
    return false;
}

} // namespace

// The result subscriptions of the chosen switchers.
void GL_fmem2_externalhdd_backuprestore_init(const char *verb)
{
    // Bounded by 2 as well as by HDDSwrMax, because the per-switcher state has just two slots.
    // "remove" has to run with the same choice of switchers as "add", or some subscriptions stay
    // behind.
    for (int i = 0; i < HDDSwrMax && i < 2; i++) {
        if (!HDDdev[i])
            continue;
        Net_SendCommandFormat("%s %d@Frame Mem@External HDD@Restore", verb, unit_of(i));
        Net_SendCommandFormat("%s %d@Frame Mem@External HDD@Backup", verb, unit_of(i));
        // Model 256 has no append operations on this page (backuprestore_create cuts their buttons
        // off), so there are no append results to subscribe to.
        if (!model_256()) {
            Net_SendCommandFormat("%s %d@Frame Mem@External HDD@Restore Append", verb, unit_of(i));
            Net_SendCommandFormat("%s %d@Frame Mem@External HDD@Backup Append", verb, unit_of(i));
        }
    }
}

// Builds the count text of partition i, counted from 0, from its two numbers and keeps it in the
// partition table. Returns -1 for an index outside the reported partitions.
int externalhdd_filenum_show(int i)
{
    if (i < 0 || i >= HDDPartitionMax || i >= kPartitions)
        return -1;
    HddPartition &p = HDDPartition[i];
    // Emptied first, so that a partition without a main count, and every partition on model 256,
    // shows a blank cell and not an old number.
    p.filenum[0] = 0;
    if (!model_256() && p.files_main != -1) {
        // The extended part is left out when it is 0 or not yet reported (-1): 120 and 0 give
        // "120", 120 and 30 give "120 + 30".
        if (p.files_extended < 1)
            std::snprintf(p.filenum, sizeof p.filenum, "%d", p.files_main);
        else
            std::snprintf(p.filenum, sizeof p.filenum, "%d + %d", p.files_main, p.files_extended);
    }
    // The list is touched only while this page is the active one. Otherwise the text waits in
    // HDDPartition until fill_list copies it.
    if (HDDMenuID == 1) {
        LS_SetData(1, 2, i, p.filenum);
        LS_RedrawData(1);
    }
    return 0;
}

// Takes one file count, addressed by partition and bank in the path. Both banks arrive as separate
// messages, and the text is rebuilt after each.
int externalhdd_filenum_tly(const char *path, const char *value)
{
    int count;
    if (!parse_int(value, &count)) {
        Log_Output(3, LOGMOD_FMEM, "External HDD: file count \"%s\" is not a number", value ? value : "");
        return -1;
    }
    // A negative count is refused, which keeps -1 free to mean "not reported".
    if (count < 0 || model_256())
        return -1;
    // The list describes the reference switcher's disk, so the counts of the other switcher are
    // ignored without an error.
    if (!from_reference(path))
        return 0;
    const char *rest = nullptr;
    int p = partition_from_path(path, kPathFileNum, &rest);
    if (p < 1 || p > HDDPartitionMax) {
        Log_Output(3, LOGMOD_FMEM, "External HDD: file count of a partition outside 1-%d", HDDPartitionMax);
        return -2;
    }
    // What follows the partition number must be exactly "@0" or "@1"; "@10" is refused by the test
    // on rest[2].
    if (!rest || rest[0] != '@' || (rest[1] != '0' && rest[1] != '1') || rest[2]) {
        Log_Output(3, LOGMOD_FMEM, "External HDD: file count of an unknown bank (%s)", path);
        return -1;
    }
    // Bank 0 is the main count and bank 1 the extended one.
    if (rest[1] == '0')
        HDDPartition[p - 1].files_main = count;
    else
        HDDPartition[p - 1].files_extended = count;
    externalhdd_filenum_show(p - 1);
    return 0;
}

// A selection made in the list: the knob is moved to match. Its counterpart externalhdd_knob moves
// the list, and both end in HDDPartitionListSel, which selected() reads.
int externalhdd_listsel(int row)
{
    if (row < 0 || row >= HDDPartitionMax)
        return -1;
    HDDPartitionListSel = row;
    NB_SetVar(1, row + 1);
    backuprestore_buttons();
    return 0;
}

int externalhdd_knob(int value)
{
    // The page procedure lets 0 through, and it is refused here because partitions count from 1 on
    // the knob.
    if (value < 1 || value > HDDPartitionMax)
        return -1;
    HDDPartitionListSel = value - 1;
    NB_SetVar(1, value);
    LS_SetNowLine(1, value - 1);
    LS_RedrawData(1);
    backuprestore_buttons();
    return 0;
}

// Tells whether an operation on the selected partition has too many files, in either bank: 0 for
// Restore Replace, 1 for Restore Append, 2 for Backup Append. A count still at -1 does not trip
// the test as long as the free counts are not negative.
int externalhdd_check_filenumbeyond(int kind)
{
    const int R = SYS_FmemRegMax;
    const HddPartition &p = HDDPartition[selected()];
    const int main = p.files_main, ext = p.files_extended;
    switch (kind) {
    // A replace clears the frame memory first, so the files are measured against the whole
    // capacity and not the free part. A count equal to the capacity still fits.
    case 0: return main > R || ext > R ? 1 : 0;
    // An append keeps what is in memory, so the files must fit in the free part: 50 files with 40
    // free give 1.
    case 1: return SYS_StoreFree < main || SYS_StoreFree2 < ext ? 1 : 0;
    // The room left in the directory is compared with the registers in use. With R = 1000, 300
    // files on the disk and 200 free in memory, 700 places are left for 800 files, so the result
    // is 1.
    case 2: return R - main < R - SYS_StoreFree || R - ext < R - SYS_StoreFree2 ? 1 : 0;
    default: return 0;
    }
}

namespace {

// Opens the pane for a case number: 0 and 1 for Restore Replace, 10 and 11 for Restore Append, 20
// and 21 for Backup Append, the odd one being the case where the files do not fit. The id variable
// that is filled decides what pane_quit does with the answer.
int externalhdd_filenumbeyond(int kind)
{
    switch (kind) {
    case 0:
        Restore_PaneID = PaneYesNo_Create("Restore", 1,
                                          "This operation will cause the contents of the\nframe memory to be cleared "
                                          "before loading\nfiles.\n\nContinue?");
        break;
    // Shares Restore_PaneID with case 0, so a yes starts the same restore in spite of the
    // shortage.
    case 1:
        Restore_PaneID = PaneYesNo_Create("Restore", 1,
                                          "Remaining memory is not sufficient to\nrestore all files into Frame "
                                          "Memory.\nSome files will not be restored.\n\nContinue?");
        break;
    case 10:
        Restoreappend_filenum_PaneID =
            PaneYesNo_Create("Restore", 1, "Are you sure you want to restore the FM files\n?");
        break;
    case 11:
        Restoreappend_filenum_PaneID =
            PaneYesNo_Create("Restore", 1,
                             "Remaining memory is not sufficient to\nrestore all append files into Frame "
                             "Memory.\nSome files will not be restored.\n\nContinue?");
        break;
    case 20:
        Backup_Append_PaneID = PaneYesNo_Create("Backup", 1, "Are you sure you want to backup the FM files\n?");
        break;
    // Unlike the restore cases this is a plain message with no way to go on. Closing it only
    // refreshes the status, through PushOKRefresh_PaneID.
    case 21:
        PushOKRefresh_PaneID = PaneMessage_Create(
            "Backup", 2, "Can not be executed.\nAmount of FM files exceeds the capacity\nof usable frame memory.");
        break;
    default: return -1;
    }
    return 0;
}

int externalhdd_restore_sel()
{
    // A partition without a directory name has nothing to restore, so no question is asked.
    if (!HDDPartition[selected()].directory[0])
        return -1;
    return externalhdd_filenumbeyond(externalhdd_check_filenumbeyond(0) ? 1 : 0);
}

int externalhdd_restoreappend_sel()
{
    if (!HDDPartition[selected()].directory[0])
        return -1;
    return externalhdd_filenumbeyond(externalhdd_check_filenumbeyond(1) ? 11 : 10);
}

int externalhdd_backupappend_sel() { return externalhdd_filenumbeyond(externalhdd_check_filenumbeyond(2) ? 21 : 20); }

// Asks without checking counts. The command goes out only when pane_quit sees the answer yes.
int externalhdd_backup_sel()
{
    Backup_PaneID = PaneYesNo_Create("Backup", 1,
                                     "This operation will cause the contents of the selected directory to be "
                                     "cleared before saving\nfiles.\n\nContinue?");
    return 0;
}

// Starts an operation on the chosen partition of every chosen switcher.
int start_operation(const char *command, int backup)
{
    if (!any_chosen()) {
        Log_Output(3, LOGMOD_FMEM, "External HDD: %s refused, no switcher is chosen", command);
        return -1;
    }
    // Partition numbers in commands count from 1: with row 2 selected and unit 1, Restore sends
    // "put 1@Frame Mem@External HDD@Restore#3". Setting the remainder to 100 marks the switcher as
    // busy for run_going and the progress checks.
    for (int i = 0; i < HDDSwrMax && i < 2; i++)
        if (HDDdev[i]) {
            Net_SendCommandFormat("put %d@Frame Mem@External HDD@%s#%d", unit_of(i), command, selected() + 1);
            HDDRemain[i] = 100;
        }
    // Error texts are gathered over a whole run, so those of the previous run have to go before
    // the new one can report.
    HDDErrMsg[0] = 0;
    HDDMsgType[0] = HDDMsgType[1] = 0;
    // While this bit is set, leaving the page keeps the result subscriptions, and opening it again
    // takes the run over.
    BkgdHDDTransfer_Set(GL_NowPage, 1);
    const char *title = caption_of(backup);
    const char *text = backup ? "Saving now..." : "Loading now...";
    // An earlier progress pane is closed before Progress_PaneID is overwritten, since its id would
    // be lost otherwise.
    close_progress();
    Progress_PaneID = PaneProgress_Create(title, text, 1);
    PaneProgress_HDD_RestoreInit(title, text);
    BkgdHDDTransfer_SetPaneID(Progress_PaneID);
    // externalhdd_cancel_sel reads this to choose between Backup Cancel and Restore Cancel.
    HDDExecType = backup;
    // The texts kept while another page is shown are titled by the run.
    Progressbar_Restore_Caption = backup;
    return 0;
}

int externalhdd_restore_exec() { return start_operation("Restore", 0); }
int externalhdd_restoreappend_exec() { return start_operation("Restore Append", 0); }
int externalhdd_backup_exec() { return start_operation("Backup", 1); }
int externalhdd_backupappend_exec() { return start_operation("Backup Append", 1); }

// Runs when the progress pane is closed from pane_quit. An append is cancelled with the same
// command as a replace, so only the direction of the run matters.
int externalhdd_cancel_sel()
{
    for (int i = 0; i < HDDSwrMax && i < 2; i++)
        if (HDDdev[i])
            Net_SendCommandFormat("put %d@Frame Mem@External HDD@%s Cancel#%d", unit_of(i),
                                  HDDExecType == 1 ? "Backup" : "Restore", selected() + 1);
    BkgdHDDTransfer_Set(GL_NowPage, 0);
    PaneProgress_HDD_RestoreQuit();
    BA_SetHDDAccess(0);
    return 0;
}

void rename_answer(const char *text) { externalhdd_rename_core(text); }

int externalhdd_rename_sel()
{
    // Static, so that the address handed to the window stays valid after this function has
    // returned.
    static char present[12];
    ktr_strncpy(present, HDDPartition[selected()].directory, sizeof present);
    CreateWindow(3, "Rename", present, WinTextFn{rename_answer}, kDirectoryNameMax, nullptr);
    return 0;
}

// A result of the background run, replayed: the error text of the run.
int externalhdd_restore_set(const char *path, const char *value, const char *title)
{
    int code;
    if (!parse_int(value, &code)) {
        Log_Output(3, LOGMOD_FMEM, "External HDD: kept result \"%s\" is not a number", value ? value : "");
        return -1;
    }
    // Only negative codes are errors; the end of a good run is recognised by its progress instead.
    if (code >= 0)
        return 0;
    int i = switcher_of(path);
    if (!chosen(i)) {
        Log_Output(3, LOGMOD_FMEM, "External HDD: kept result from switcher %d, which the run did not use", i + 1);
        return -1;
    }
    if (both_chosen()) {
        // Both switchers' texts are shown together once the replay is over
        // (the global handler already counted this result as the
        // switcher's end).
        HDDRemain[i] = 0;
        externalhdd_error_append(code, i + 1);
        return -1;
    }
    externalhdd_error_pane_message(title, code, i + 1);
    // Tells bkgdexternalhdd_progressbar_restore that an error has been shown, so that it does not
    // report the run as completed.
    GL_ExternalHDD_Info = 1;
    return -1;
}

bool is_cancel(const char *path) { return std::strstr(path, kPathRestoreCancel) || std::strstr(path, kPathBackupCancel); }

// Routes a notification by its path. The order matters at one point: the cancel answers must be
// dropped before the Restore and Backup tests, which would match them and treat them as results.
void backuprestore_notify(const char *path, const char *value)
{
    if (std::strstr(path, kPathProgressRestore))
        externalhdd_progress_tly(path, value, "Restore");
    else if (std::strstr(path, kPathProgressBackup))
        externalhdd_progress_tly(path, value, "Backup");
    else if (is_cancel(path))
        return;
    else if (std::strstr(path, kPathRestore))
        externalhdd_exec_tly(path, value, "Restore");
    else if (std::strstr(path, kPathBackup))
        externalhdd_exec_tly(path, value, "Backup");
    else if (std::strstr(path, kPathFileNum))
        externalhdd_filenum_tly(path, value);
    else if (std::strstr(path, kPathDirectoryName)) {
        externalhdd_directoryname_tly(path, value);
        // Runs after the handler above it, so the buttons are worked out from the state that the
        // message has left.
        backuprestore_buttons();
    } else if (std::strstr(path, kPathPartitionName)) {
        externalhdd_partitionname_tly(path, value);
        backuprestore_buttons();
    } else if (std::strstr(path, kPathPartitionInfo))
        externalhdd_partitioninfo_tly(path, value);
    else if (std::strstr(path, kPathModelName))
        externalhdd_modelname_tly(path, value);
    else if (std::strstr(path, kPathStatus))
        externalhdd_status_tly(path, value);
}

void button_selected(const char *path)
{
    if (std::strstr(path, "Refresh Status"))
        externalhdd_refreshstatus_sel();
    else if (std::strstr(path, "Rename"))
        externalhdd_rename_sel();
    else if (std::strstr(path, "Restore Replace"))
        externalhdd_restore_sel();
    else if (std::strstr(path, "Backup Replace"))
        externalhdd_backup_sel();
    else if (std::strstr(path, "Restore Append"))
        externalhdd_restoreappend_sel();
    else if (std::strstr(path, "Backup Append"))
        externalhdd_backupappend_sel();
}

// Finds out which pane closed by its id. A confirmation starts its operation only on answer 1;
// closing the progress pane cancels the run, and closing a message refreshes the status.
void pane_quit(int pane, int answer)
{
    struct Confirmation {
        int *id;
        int (*start)();
    };
    const Confirmation confirmations[] = {
        {&Backup_PaneID, externalhdd_backup_exec},
        {&Restore_PaneID, externalhdd_restore_exec},
        {&Restoreappend_filenum_PaneID, externalhdd_restoreappend_exec},
        {&Backup_Append_PaneID, externalhdd_backupappend_exec},
    };
    // The id is tested for zero first, so a pane number of 0 cannot match an entry with no open
    // pane. It is cleared before the operation starts, so one answer starts it once.
    for (const Confirmation &c : confirmations)
        if (*c.id && pane == *c.id) {
            *c.id = 0;
            if (answer == 1)
                c.start();
            return;
        }
    if (Progress_PaneID && pane == Progress_PaneID) {
        Progress_PaneID = 0;
        externalhdd_cancel_sel();
    } else if (PushOKRefresh_PaneID && pane == PushOKRefresh_PaneID) {
        PushOKRefresh_PaneID = 0;
        externalhdd_refreshstatus_sel();
    }
}

// Messages common to both disk pages are taken first, and only the rest reach the switch. List and
// knob messages count only for id 1, the one list and knob of this page.
int backuprestore_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (externalhdd_common_msg(msg, ax, bx, backuprestore_notify))
        return 0;
    switch (msg) {
    case LMSG_LISTSEL:
        if (ax == 1 && bx >= 0 && bx < kPartitions)
            externalhdd_listsel(static_cast<int>(bx));
        break;
    case LMSG_KNOBVAR:
        if (ax == 1 && bx >= 0 && bx <= kPartitions)
            externalhdd_knob(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL:
        if (ax)
            button_selected(MsgText(ax));
        break;
    case LMSG_PANEQUIT: pane_quit(static_cast<int>(ax), static_cast<int>(bx)); break;
    default: break;
    }
    return 0;
}

void fill_list()
{
    const bool m256 = model_256();
    // Model 256 shows at most 5 partitions, other models up to 15.
    int rows = std::clamp(HDDPartitionMax, 0, m256 ? 5 : kPartitions);
    LS_ClearData(1);
    for (int r = 0; r < rows; r++) {
        LS_SetData(1, 0, r, HDDPartition[r].name);
        LS_SetData(1, 1, r, HDDPartition[r].directory);
        if (!m256)
            LS_SetData(1, 2, r, HDDPartition[r].filenum);
    }
    LS_SetNData(1, rows);
    LS_SetNowLine(1, selected());
    // With no partition reported the upper limit would be 0, below the lower one; the range is
    // then kept at 1 to 1.
    NB_SetMinMax(1, 1, std::max(HDDPartitionMax, 1));
    NB_SetVar(1, selected() + 1);
}

// Takes over an operation that ran while another page was shown.
void bkgdexternalhdd_progressbar_restore()
{
    RefreshScreen();
    // The kept results are replayed first, because the replay may show an error and set
    // GL_ExternalHDD_Info, which decides the branch below.
    bkgdexternalhdd_protcol_restore(kPage);
    // Tested before the end flag, which a failed run sets as well; in the other order a failure
    // would be announced as "Completed."
    if (GL_ExternalHDD_Info) {
        BkgdHDDTransfer_Set(kPage, 0);
        PaneProgress_HDD_RestoreQuit();
        GL_ExternalHDD_Info = 0;
    } else if (GL_Progressbar_Restore_End == 1) {
        close_progress();
        PushOKRefresh_PaneID = PaneMessage_Create(caption_of(Progressbar_Restore_Caption), 0, "Completed.");
        BkgdHDDTransfer_Set(kPage, 0);
        PaneProgress_HDD_RestoreQuit();
    } else {
        // Still running: a new progress pane is made and its id passed on, so that later progress
        // reaches the pane now on screen.
        close_progress();
        Progress_PaneID = PaneProgress_HDD_RestoreCreate(1);
        BkgdHDDTransfer_SetPaneID(Progress_PaneID);
    }
    // Cleared in every case, so that opening the page again does not report the same end twice.
    GL_Progressbar_Restore_End = 0;
}

int backuprestore_create(int on)
{
    if (!on) {
        // While a run goes on in the background the subscriptions stay, since the global handler
        // needs the results to follow it.
        if (!BkgdHDDTransfer_Check(kPage))
            GL_fmem2_externalhdd_backuprestore_init("remove");
        return 1;
    }
    const bool m256 = model_256();
    Is_draw_modelname = 0;
    HDDMenuID = 1;
    Backup_PaneID = Restore_PaneID = Restoreappend_filenum_PaneID = Backup_Append_PaneID = 0;
    // Has to come before the subscriptions are added, because their loop is bounded by HDDSwrMax.
    set_swr_max_and_region();
    LS_SetGrouplin(1, 1, m256 ? 999 : 1);
    LS_SetGrouplin(1, 2, m256 ? 999 : 2);
    LS_SetHeadStr(1, 1, "Directory");
    LS_SetHeadStr(1, 2, m256 ? "" : "Num of Files");
    // With a status already read, the list is filled from the partition table kept from before;
    // otherwise the table is set to its initial state.
    if (HDDRefreshStatus)
        fill_list();
    else
        externalhdd_init_partition();
    externalhdd_dev();
    externalhdd_draw_list();
    GL_fmem2_externalhdd_backuprestore_init("add");
    if (m256) {
        BT_SetCaption(51, "Restore");
        BT_SetGroup(51, "");
        BT_SetCutoff(52, 1);
        BT_SetCaption(53, "Backup");
        BT_SetGroup(53, "");
        BT_SetCutoff(54, 1);
    }
    // Comes last, when list, buttons and subscriptions are in place, because it may open a pane on
    // top of them.
    if (BkgdHDDTransfer_Check(kPage))
        bkgdexternalhdd_progressbar_restore();
    return 0;
}

} // namespace

// Takes the text typed in the rename window and sends it to every chosen switcher. Returns -1 when
// the name cannot be used, and 0 when it was sent or is the present name.
int externalhdd_rename_core(const char *text)
{
    char name[kDirectoryNameMax + 1];
    ktr_strncpy(name, text ? text : "", sizeof name);
    StrFileName(name);
    // Tested after StrFileName, so a text that becomes empty there is refused too.
    if (!name[0]) {
        PaneMessage_Create("Invalid Name", 2, "Empty...");
        return -1;
    }
    // The comparison ignores case, so changing "shots" to "SHOTS" counts as no change and sends
    // nothing.
    if (!strcasecmp(name, HDDPartition[selected()].directory))
        return 0;
    for (const char *p = name; *p; p++) {
        unsigned char c = static_cast<unsigned char>(*p);
        // In a command @ separates the parts of the path and # starts the value, so either one in
        // a name would change its meaning. Characters outside printable ASCII are refused as well.
        if (c < 0x20 || c > 0x7e || c == '#' || c == '@') {
            Log_Output(3, LOGMOD_FMEM, "External HDD: directory name cannot be sent");
            return -1;
        }
    }
    for (int i = 0; i < HDDSwrMax && i < 2; i++)
        if (HDDdev[i])
            Net_SendCommandFormat("put %d@Frame Mem@External HDD@Directory Name@%d@1#%s", unit_of(i), selected() + 1,
                                  name);
    // The switcher renames before it answers the new status: the status is
    // read after a pause in the send queue.
    Net_SendCommandQueue();
    Net_SendCommand("QX2WAIT#980");
    // The partition table is not changed here; the new name shows up when the switcher reports it.
    externalhdd_refreshstatus_sel();
    return 0;
}

// Replays one result kept by the background run. Cancel answers are ruled out first, as in
// backuprestore_notify, and progress messages match neither path and are passed over with 0.
int externalhdd_backuprestore_set(int msg, const char *path, const char *value)
{
    if (msg != MSG_COMMAND || !path || !value)
        return -1;
    if (is_cancel(path))
        return 0;
    if (std::strstr(path, kPathRestore))
        return externalhdd_restore_set(path, value, "Restore");
    if (std::strstr(path, kPathBackup))
        return externalhdd_restore_set(path, value, "Backup");
    return 0;
}

void reset_backuprestore()
{
    Backup_PaneID = Restore_PaneID = Restoreappend_filenum_PaneID = Backup_Append_PaneID = 0;
    Progressbar_Restore_Caption = 0;
}

} // namespace exthdd

using namespace exthdd;

// Follows the progress of a run for the global handler. Once all chosen switchers are at 0
// remaining, it raises the end flag, sets GL_CreatePage to the current page and drops the result
// subscriptions; the final message comes from the page's take-over code.
int GL_ExternalHDD_Progress_Tly_Check(int kind, const char *path, const char *value)
{
    char kept[256];
    // The text is copied into a local buffer, with a null value turned into an empty string.
    ktr_strncpy(kept, value ? value : "", sizeof kept);
    int remain;
    if (!progress_remain(kept, &remain))
        return -1;
    int i = switcher_of(path);
    if (!chosen(i)) {
        Log_Output(3, LOGMOD_FMEM, "External HDD: progress from switcher %d, which the run does not use", i + 1);
        return -1;
    }
    HDDRemain[i] = remain;
    if (both_chosen()) {
        // The slower switcher drives the bar: with 30 and 60 percent remaining it shows 40.
        PaneProgress_HDD_RestoreSetProg(100 - std::max(HDDRemain[0], HDDRemain[1]), "");
        if (HDDRemain[0] != 0 || HDDRemain[1] != 0)
            return 0;
    } else {
        PaneProgress_HDD_RestoreSetProg(100 - remain, "");
        if (100 - remain < 100)
            return 0;
    }
    // The end is handled only while a progress pane is registered; after a cancel the id is 0 and
    // a late report changes nothing but the figures.
    if (Progress_PaneID) {
        Progressbar_Restore_Caption = kind ? 1 : 0;
        GL_Progressbar_Restore_End = 1;
        BA_SetHDDAccess(0);
        GL_CreatePage = GL_NowPage;
        GL_fmem2_externalhdd_backuprestore_init("remove");
    }
    return 0;
}

// Looks for a failure in a result. It shows no text itself: it only ends the run, and the text
// comes from the replay of the kept results.
int GL_ExternalHDD_Error_Tly_Check(const char *path, const char *value)
{
    int code;
    if (!parse_int(value, &code)) {
        Log_Output(3, LOGMOD_FMEM, "External HDD: result \"%s\" is not a number", value ? value : "");
        return -1;
    }
    if (code >= 0)
        return 0;
    int i = switcher_of(path);
    if (!chosen(i)) {
        Log_Output(3, LOGMOD_FMEM, "External HDD: result from switcher %d, which the run does not use", i + 1);
        return -1;
    }
    if (both_chosen()) {
        // A failed switcher sends no more progress that could bring it to 0, so it is counted as
        // ended here. The run goes on until the other one, 1 - i, has ended too.
        HDDRemain[i] = 0;
        if (HDDRemain[1 - i] != 0)
            return 0;
    }
    // Set for a failure as well; the replay then sets GL_ExternalHDD_Info, which takes precedence
    // over this flag.
    GL_Progressbar_Restore_End = 1;
    BA_SetHDDAccess(0);
    GL_CreatePage = GL_NowPage;
    GL_fmem2_externalhdd_backuprestore_init("remove");
    return 0;
}

// Empties the queue of kept messages in order and frees each entry. For a page other than this one
// the entries are discarded without being replayed.
int bkgdexternalhdd_protcol_restore(uint32_t page)
{
    if (!GL_externalhdd_cmd)
        return 0;
    while (GL_externalhdd_cmd) {
        ExtHddCmd *n = GL_externalhdd_cmd;
        // The head moves on before the entry is handled and freed, so the list does not point at
        // freed memory.
        GL_externalhdd_cmd = n->next;
        if (page == kPage)
            externalhdd_backuprestore_set(n->msg, n->path, n->value);
        GDL_Free(n);
    }
    // The collected texts, once every chosen switcher has ended; a run
    // without errors is reported as completed by the caller.
    if (!GL_ExternalHDD_Info && HDDErrMsg[0] && !run_going()) {
        externalhdd_error_append_message(caption_of(Progressbar_Restore_Caption));
        GL_ExternalHDD_Info = 1;
    }
    return 0;
}

const PageProcDef pc_fmem2_externalhdd_backuprestore = {exthdd::backuprestore_proc, exthdd::backuprestore_create};
