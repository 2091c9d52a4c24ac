// The External HDD pages of the first frame-memory generation: the entry
// page 2160.0, the format page 2161.99 and the backup and restore page
// 2162.99. They use the newer pages' commands and the disk's state, with
// five partitions at most, one format and error texts of their own. The
// region group 23 chooses the switchers an operation goes to; the
// reference switcher's answers fill the partition table.
#include "qx2/framemem/pc_fm.h"
#include "qx2/framemem/pc_fm2_exthdd.h"
#include "qx2/framemem/pc_fm2_exthdd_local.h"

#include "qx2/draw/window.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace exthdd1 {

using namespace exthdd;

namespace {

// Runs format, backup, restore and directory rename on external disks attached to one or two
// switchers. A refresh is a chain: the status answer triggers the reads of model name and
// partition count, the count triggers the reads of the names, and the names fill the list and
// enable buttons. An operation goes from a yes/no pane to a put command and a progress pane, which
// the switchers' progress and result answers then drive. HDDMenuID, set when the format or backup
// page opens, decides which answers and buttons apply, so it has to be set before
// externalhdd_dev() runs.
constexpr int kRecords = 5;
constexpr int kRegionGroup = 23;
constexpr int kBoxX = 405;

// Per switcher: the running operation failed.
int HDDErr[2];

constexpr char kFormatQuestion[] = "This operation will cause all data to be erased in the HDD.\n\nContinue?";
constexpr char kRestoreQuestion[] =
    "This operation will cause the contents of the frame memory to be cleared before loading files.\n\nContinue?";
constexpr char kBackupQuestion[] =
    "This operation will cause the contents of the selected directory to be cleared before saving files.\n\nContinue?";

const char *device_name(int i)
{
    // An index without a device gives an empty string, so the callers can always print the result.
    return i >= 0 && i < SYS_MySwrMax && i < 8 && DEV_MySwr[i] ? DEV_MySwr[i]->name : "";
}

void error_pane(const char *title, const char *what, int i, int code)
{
    char text[128];
    std::snprintf(text, sizeof text, "%s ERROR: %s %d", what, device_name(i), code);
    PaneMessage_Create(title, 2, text);
}

// HDDPartitionListSel is used as an array index, so it is forced into 0 to 4 here whatever it
// holds.
int chosen_partition() { return std::clamp(HDDPartitionListSel, 0, kRecords - 1); }

void partition_tally()
{
    char line[64];
    // The tally carries the row counted from zero, as backuprestore_btn() takes it back, while
    // commands to the switcher count partitions from one.
    std::snprintf(line, sizeof line, "LOCAL@External HDD@Partition#%d", HDDPartitionListSel);
    SendDummyTally(line);
}

bool model_name_in() { return HDDRefreshStatus == 1; }

void backuprestore_buttons()
{
    // Refresh stays available without a model name because it is the way to get one; the other
    // three buttons wait for modelname_tly().
    BT_SetDisable(49, 0);
    if (!model_name_in()) {
        BT_SetDisable(50, 1);
        BT_SetDisable(51, 1);
        BT_SetDisable(53, 1);
        return;
    }
    partition_tally();
    if (HDDPartitionMax > 0) {
        // An empty directory name means there is nothing to rename or restore on that partition.
        // Button 53 below does not depend on it.
        int empty = HDDPartition[chosen_partition()].directory[0] ? 0 : 1;
        BT_SetDisable(50, empty);
        BT_SetDisable(51, empty);
    }
    BT_SetDisable(53, 0);
}

// The switchers chosen in the title bar's region pane; the buttons follow.
int externalhdd_dev()
{
    // Slots 0 and 1 hold whether each switcher is chosen, slots 2 and 3 their unit numbers, and
    // slot 4 the reference. Clearing first leaves zeros for a switcher that is not there.
    std::memset(HDDdev, 0, sizeof HDDdev);
    for (int i = 0; i < HDDSwrMax && i < 2; i++) {
        HDDdev[i] = PaneRegion_IsSelected(kRegionGroup, 896 + i);
        HDDdev[2 + i] = unit_of(i);
    }
    int ref = PaneRegion_GetRef(kRegionGroup);
    // An odd reference gives 32 and an even one 16, so 3 gives 32 and 2 gives 16. With no
    // reference the slot stays zero.
    if (ref)
        HDDdev[4] = (ref & 1) ? 32 : 16;
    bool any = chosen(0) || chosen(1);
    // The format page only needs a chosen switcher, whereas the backup page also weighs the model
    // name and the directory, which backuprestore_buttons() does.
    if (HDDMenuID == 0) {
        BT_SetDisable(49, !any);
        BT_SetDisable(51, !any);
    } else if (any) {
        backuprestore_buttons();
    } else {
        for (int id : {49, 50, 51, 53})
            BT_SetDisable(id, 1);
    }
    return 0;
}

// The format must hold exactly one %d, which takes the unit number.
void for_chosen(const char *format)
{
    for (int i = 0; i < HDDSwrMax && i < 2; i++)
        if (chosen(i))
            Net_SendCommandFormat(format, unit_of(i));
}

int externalhdd_refreshstatus_sel()
{
    // Only the status is asked for here; status_tly() sends the further reads once a switcher has
    // answered without an error.
    for_chosen("read %d@Frame Mem@External HDD@Status");
    // On the backup page the old table is dropped, so that model_name_in() is false and nothing of
    // the previous disk is offered until new answers come. The format page keeps the table state
    // and only clears the model name.
    if (HDDMenuID == 1) {
        LS_ClearData(1);
        LS_SetNData(1, 0);
        LS_RedrawData(1);
        HDDPartitionListSel = 0;
        HDDRefreshStatus = 0;
        HDDPartitionMax = 0;
    }
    HDDModelName[0] = 0;
    externalhdd_draw_modelname_at(kBoxX);
    return 0;
}

// ---- the switcher's answers

int status_tly(const char *path, const char *value)
{
    int code;
    if (!parse_int(value, &code)) {
        Log_Output(3, LOGMOD_FMEM, "External HDD: status answer \"%.40s\" is not a number", value);
        return -1;
    }
    int i = switcher_of(path);
    // Negative codes are errors. Zero and above let the refresh go on, for this switcher alone.
    if (code < 0) {
        error_pane("Refresh Status", "Status", i, code);
        return -1;
    }
    if (chosen(i)) {
        Net_SendCommandFormat("read %d@Frame Mem@External HDD@Model Name", unit_of(i));
        Net_SendCommandFormat("read %d@Frame Mem@External HDD@Partition Info", unit_of(i));
    }
    return 0;
}

int modelname_tly(const char *path, const char *value)
{
    char buf[256];
    // The answer is split in a local copy, because the fields point into the buffer and the value
    // itself is const.
    ktr_strncpy(buf, value, sizeof buf);
    char *f[2];
    int code;
    if (SplitVars(buf, f, 2) != 2 || !parse_int(f[0], &code)) {
        Log_Output(3, LOGMOD_FMEM, "External HDD: model name answer \"%.40s\" is not a code and a name", value);
        return -1;
    }
    if (code < 0) {
        error_pane("Refresh Status", "Model Name", switcher_of(path), code);
        return -1;
    }
    // An error from either switcher is shown above, but only the reference's name is kept, so a
    // second disk cannot overwrite it.
    if (!from_reference(path))
        return 0;
    // This is the flag that model_name_in() tests. It is set only after a well-formed answer
    // without an error.
    HDDRefreshStatus = 1;
    copy_name(HDDModelName, f[1], sizeof HDDModelName);
    externalhdd_draw_modelname_at(kBoxX);
    return 0;
}

int partitioninfo_tly(const char *path, const char *value)
{
    int count;
    if (!parse_int(value, &count)) {
        Log_Output(3, LOGMOD_FMEM, "External HDD: partition count \"%.40s\" is not a number", value);
        return -1;
    }
    int i = switcher_of(path);
    // Unlike the status, a zero here is an error too, as a disk without partitions gives nothing
    // to list.
    if (count <= 0) {
        error_pane("Refresh Status", "Partition Info", i, count);
        return -1;
    }
    if (!from_reference(path))
        return 0;
    // Only five partitions have records: a larger count asks for no more.
    count = std::min(count, kRecords);
    // The switcher is asked for partitions from 1 up to the limited count: an answer of 7 becomes
    // 5 and causes ten reads, a name and a directory for each.
    if (chosen(i))
        for (int p = 1; p <= count; p++) {
            Net_SendCommandFormat("read %d@Frame Mem@External HDD@Partition Name@%d", unit_of(i), p);
            Net_SendCommandFormat("read %d@Frame Mem@External HDD@Directory Name@%d@1", unit_of(i), p);
        }
    // name_tly() refuses partitions above this number, so it must be set before the name answers
    // are handled.
    HDDPartitionMax = count;
    // A row chosen on a disk with more partitions may no longer exist, so the choice falls back to
    // the first one.
    if (HDDPartitionListSel >= count)
        HDDPartitionListSel = 0;
    if (HDDMenuID == 1) {
        NB_SetMinMax(1, 1, count);
        NB_SetVar(1, 1);
    }
    return 0;
}

int name_tly(const char *path, const char *value, const char *key, bool directory)
{
    if (!from_reference(path))
        return 0;
    char buf[256];
    ktr_strncpy(buf, value, sizeof buf);
    char *f[2];
    int code;
    if (SplitVars(buf, f, 2) != 2 || !parse_int(f[0], &code)) {
        Log_Output(3, LOGMOD_FMEM, "External HDD: answer \"%.40s\" is not a code and a name", value);
        return -1;
    }
    // The partition number is part of the path, not of the value, and counts from one: partition 3
    // goes to record 2. The range check has to come before the record is addressed.
    int p = partition_from_path(path, key, nullptr);
    if (p < 1 || p > HDDPartitionMax || p > kRecords) {
        Log_Output(3, LOGMOD_FMEM, "External HDD: partition of \"%.80s\" is outside 1-%d", path, HDDPartitionMax);
        return -1;
    }
    // A failed name is only logged, since one refresh can bring up to ten such answers and a pane
    // for each would flood the operator.
    if (code < 0) {
        Log_Output(3, LOGMOD_FMEM, "External HDD: \"%.80s\" answered %d", path, code);
        return -1;
    }
    char *field = directory ? HDDPartition[p - 1].directory : HDDPartition[p - 1].name;
    copy_name(field, f[1], 12);
    if (HDDMenuID == 1) {
        // Column 0 shows the partition name and column 1 the directory, the same layout that
        // backuprestore_create() fills.
        LS_SetData(1, directory ? 1 : 0, p - 1, field);
        LS_SetNData(1, HDDPartitionMax);
        LS_RedrawData(1);
        // The directory that has just arrived may belong to the chosen partition, so the buttons
        // are worked out again.
        backuprestore_buttons();
    }
    return 0;
}

int progress_tly(const char *path, const char *value, const char *title)
{
    int remain;
    if (!progress_remain(value, &remain))
        return -1;
    int i = switcher_of(path);
    HDDRemain[i] = remain;
    // The values are what remains, and with two switchers the slower one counts: remains of 40 and
    // 10 show 60.
    int shown = both_chosen() ? 100 - std::max(HDDRemain[0], HDDRemain[1]) : 100 - remain;
    if (progress_open())
        PaneProgress_SetProg(Progress_PaneID, shown, nullptr);
    // The pane must still be open, so a late report after it was closed does not bring up
    // "Completed." again.
    if (shown >= 100 && progress_open()) {
        close_progress();
        PaneMessage_Create(title, 0, "Completed.");
    }
    return 0;
}

int exec_tly(const char *path, const char *value, const char *title)
{
    int code;
    if (!parse_int(value, &code)) {
        Log_Output(3, LOGMOD_FMEM, "External HDD: result \"%.40s\" is not a number", value);
        return -1;
    }
    // Success is not taken from the result but from the progress reaching 100; only a negative
    // code matters here, and only while the progress pane is open.
    if (code >= 0 || !progress_open())
        return 0;
    int i = switcher_of(path);
    char text[128];
    // With one switcher the operation is over, so the progress pane gives way to the error.
    if (!both_chosen()) {
        close_progress();
        error_pane(title, title, i, code);
        return -1;
    }
    // The failed switcher counts as having nothing left, so that progress_tly() follows the other
    // one: 0 and 30 show 70.
    HDDRemain[i] = 0;
    HDDErr[i] = 1;
    // Only when both have failed does the pane close. After a single failure the error is added to
    // the open pane and the other switcher carries on.
    if (HDDErr[0] && HDDErr[1]) {
        close_progress();
        std::snprintf(text, sizeof text, "%s ERROR: %d", title, code);
        PaneMessage_Create(title, 2, text);
    } else {
        std::snprintf(text, sizeof text, "%s ERROR: %s %d", title, device_name(i), code);
        Pane_AppendMessage(Progress_PaneID, text);
    }
    return -1;
}

// The answers by path, the progress and result items of the page shown.
void notify(const char *path, const char *value)
{
    // Paths begin with the unit number and may end with a partition number, so the item is
    // searched for within the path rather than compared whole. Progress and results are taken only
    // on the page that started such an operation.
    if (HDDMenuID == 0 && std::strstr(path, "@Frame Mem@External HDD@Progress Format"))
        progress_tly(path, value, "Format");
    else if (HDDMenuID == 1 && std::strstr(path, "@Frame Mem@External HDD@Progress Restore"))
        progress_tly(path, value, "Restore");
    else if (HDDMenuID == 1 && std::strstr(path, "@Frame Mem@External HDD@Progress Backup"))
        progress_tly(path, value, "Backup");
    else if (HDDMenuID == 0 && std::strstr(path, "@Frame Mem@External HDD@Format"))
        exec_tly(path, value, "Format");
    else if (HDDMenuID == 1 && std::strstr(path, "@Frame Mem@External HDD@Restore"))
        exec_tly(path, value, "Restore");
    else if (HDDMenuID == 1 && std::strstr(path, "@Frame Mem@External HDD@Backup"))
        exec_tly(path, value, "Backup");
    else if (std::strstr(path, "@Frame Mem@External HDD@Directory Name"))
        name_tly(path, value, "@Frame Mem@External HDD@Directory Name", true);
    else if (std::strstr(path, "@Frame Mem@External HDD@Partition Name"))
        name_tly(path, value, "@Frame Mem@External HDD@Partition Name", false);
    else if (std::strstr(path, "@Frame Mem@External HDD@Partition Info"))
        partitioninfo_tly(path, value);
    else if (std::strstr(path, "@Frame Mem@External HDD@Model Name"))
        modelname_tly(path, value);
    else if (std::strstr(path, "@Frame Mem@External HDD@Status"))
        status_tly(path, value);
}

// Messages both pages take alike: 1 when `msg` was one of them.
int common_msg(int msg, intptr_t ax, intptr_t bx)
{
    // The page procedures call this first and stop when it returns 1, so a message handled here
    // never reaches their own switch.
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx)
            notify(MsgText(ax), MsgText(bx));
        return 1;
    case LMSG_PANEREGION: externalhdd_dev(); return 1;
    default: return 0;
    }
}

void start_page(int menu)
{
    HDDMenuID = menu;
    // The per-switcher arrays have two places, so a larger system is still limited to two
    // switchers.
    HDDSwrMax = std::clamp(SYS_MySwrMax, 0, 2);
    HDDRegionGrp = kRegionGroup;
    BA_SetRegionGrp(HDDRegionGrp);
}

// ---- pages

int entry_proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

int entry_create(int on)
{
    // Zero means the page is being left. The create functions return 1 for that and 0 after
    // opening.
    if (!on)
        return 1;
    HDDRegionGrp = kRegionGroup;
    BA_SetRegionGrp(HDDRegionGrp);
    return 0;
}

void format_yes()
{
    for (int i = 0; i < HDDSwrMax && i < 2; i++) {
        if (chosen(i))
            Net_SendCommandFormat("put %d@Frame Mem@External HDD@Format#0", unit_of(i));
        // Both places are cleared even if only one switcher is chosen, so an error or remain from
        // an earlier run cannot count in this one.
        HDDRemain[i] = 0;
        HDDErr[i] = 0;
    }
    // Progress_PaneID holds one pane, so an earlier one is closed before its number is
    // overwritten.
    close_progress();
    Progress_PaneID = PaneProgress_Create("Format", "Formatting now...", 0);
}

int format_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (common_msg(msg, ax, bx))
        return 0;
    switch (msg) {
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        // The first match wins: a path that holds both words counts as a refresh and does not open
        // the format question.
        if (std::strstr(path, "Refresh Status"))
            externalhdd_refreshstatus_sel();
        else if (std::strstr(path, "Format"))
            Format_PaneID = PaneYesNo_Create("Format", 1, kFormatQuestion);
        break;
    }
    case LMSG_PANEQUIT:
        // The test for a nonzero number keeps a quit message with number 0 from matching when no
        // question is open. Only the answer 1 starts the format.
        if (Format_PaneID && ax == Format_PaneID) {
            Format_PaneID = 0;
            if (bx == 1)
                format_yes();
        }
        break;
    default: break;
    }
    return 0;
}

int format_create(int on)
{
    if (!on) {
        for_chosen("remove %d@Frame Mem@External HDD@Format");
        return 1;
    }
    start_page(0);
    Format_PaneID = 0;
    // The region pane's choice is read before the subscription is sent, because for_chosen() goes
    // by it.
    externalhdd_dev();
    externalhdd_draw_list_at(kBoxX);
    for_chosen("add %d@Frame Mem@External HDD@Format");
    return 0;
}

// A partition chosen: the cursor and the knob on it, and Rename and
// Restore follow its directory.
void choose_partition(int p)
{
    // The row counts from zero and the knob from one, so row 2 sets the knob to 3. Callers check p
    // against HDDPartitionMax or clamp it first.
    HDDPartitionListSel = p;
    LS_SetNowLine(1, p);
    NB_SetVar(1, p + 1);
    // backuprestore_buttons() sends the partition tally itself once the model name is in, so only
    // the other branch has to send it.
    if (model_name_in())
        backuprestore_buttons();
    else
        partition_tally();
}

void rename_entered(const char *text)
{
    char name[16];
    // Nine bytes leave room for eight characters and the terminator, matching the limit given to
    // the keyboard window.
    ktr_strncpy(name, text ? text : "", 9);
    StrFileName(name);
    // Tested after StrFileName(), so that a name left empty by it is refused as well.
    if (!name[0]) {
        PaneMessage_Create("Invalid Name", 2, "Empty...");
        return;
    }
    for (int i = 0; i < HDDSwrMax && i < 2; i++)
        if (chosen(i))
            Net_SendCommandFormat("put %d@Frame Mem@External HDD@Directory Name@%d@1#%s", unit_of(i),
                                  chosen_partition() + 1, name);
    // The switcher renames on the command before the disk is read again.
    for (int k = 0; k < 10; k++) {
        // The command queue is run on every turn of the wait, which holds up the caller for about
        // 10 x 98 ms = 980 ms.
        Net_SendCommandQueue();
        usleep(98000);
    }
    externalhdd_refreshstatus_sel();
}

void operation_yes(int backup)
{
    for (int i = 0; i < HDDSwrMax && i < 2; i++) {
        if (chosen(i))
            Net_SendCommandFormat(backup ? "put %d@Frame Mem@External HDD@Backup#%d"
                                         : "put %d@Frame Mem@External HDD@Restore#%d",
                                  unit_of(i), chosen_partition() + 1);
        HDDRemain[i] = 0;
        HDDErr[i] = 0;
    }
    close_progress();
    Progress_PaneID = PaneProgress_Create(backup ? "Backup" : "Restore", backup ? "Saving now..." : "Loading now...", 1);
    // Kept so that pane_answer() can cancel the right operation when the progress pane is quit.
    HDDExecType = backup;
}

void backuprestore_btn(const char *path, const char *value)
{
    if (std::strstr(path, "Partition")) {
        int p;
        // The value counts from zero. Text that is no number, a row outside the table and the row
        // already chosen are ignored.
        if (value && parse_int(value, &p) && p >= 0 && p < HDDPartitionMax && p != HDDPartitionListSel)
            choose_partition(p);
    } else if (std::strstr(path, "Refresh Status")) {
        externalhdd_refreshstatus_sel();
    } else if (std::strstr(path, "Rename")) {
        CreateWindow(3, "Rename", HDDPartition[chosen_partition()].directory, rename_entered, 8, nullptr);
    } else if (std::strstr(path, "Restore")) {
        // A restore needs a directory to read from, so the question is not even asked for an empty
        // one. A backup may go to a partition without a directory.
        if (HDDPartition[chosen_partition()].directory[0])
            Restore_PaneID = PaneYesNo_Create("Restore", 1, kRestoreQuestion);
    } else if (std::strstr(path, "Backup")) {
        Backup_PaneID = PaneYesNo_Create("Backup", 1, kBackupQuestion);
    }
}

void pane_answer(intptr_t pane, intptr_t answer)
{
    if (Restore_PaneID && pane == Restore_PaneID) {
        // Each number is forgotten before acting on the answer, so a repeated quit message does
        // nothing.
        Restore_PaneID = 0;
        if (answer == 1)
            operation_yes(0);
    } else if (Backup_PaneID && pane == Backup_PaneID) {
        Backup_PaneID = 0;
        if (answer == 1)
            operation_yes(1);
    } else if (Progress_PaneID && pane == Progress_PaneID) {
        Progress_PaneID = 0;
        // Quitting the progress pane is the cancel: each chosen switcher is told to stop the
        // operation remembered in HDDExecType.
        for (int i = 0; i < HDDSwrMax && i < 2; i++)
            if (chosen(i))
                Net_SendCommandFormat(HDDExecType ? "put %d@Frame Mem@External HDD@Backup Cancel#%d"
                                                  : "put %d@Frame Mem@External HDD@Restore Cancel#%d",
                                      unit_of(i), chosen_partition() + 1);
    }
}

void backuprestore_subscriptions(const char *verb)
{
    for (int i = 0; i < HDDSwrMax && i < 2; i++) {
        if (!chosen(i))
            continue;
        Net_SendCommandFormat("%s %d@Frame Mem@External HDD@Restore", verb, unit_of(i));
        Net_SendCommandFormat("%s %d@Frame Mem@External HDD@Backup", verb, unit_of(i));
    }
}

int backuprestore_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (common_msg(msg, ax, bx))
        return 0;
    switch (msg) {
    case LMSG_LISTSEL:
        if (ax == 1 && bx >= 0 && bx < HDDPartitionMax)
            choose_partition(static_cast<int>(bx));
        break;
    case LMSG_KNOBVAR:
        // The knob runs from 1 to HDDPartitionMax and the list from 0, hence the different bounds
        // and the minus one.
        if (ax == 1 && bx >= 1 && bx <= HDDPartitionMax)
            choose_partition(static_cast<int>(bx) - 1);
        break;
    case LMSG_BTNSEL:
        if (ax)
            backuprestore_btn(MsgText(ax), bx ? MsgText(bx) : nullptr);
        break;
    case LMSG_PANEQUIT: pane_answer(ax, bx); break;
    default: break;
    }
    return 0;
}

int backuprestore_create(int on)
{
    if (!on) {
        backuprestore_subscriptions("remove");
        return 1;
    }
    start_page(1);
    Restore_PaneID = Backup_PaneID = 0;
    // When the disk has been read before, the page is filled from the kept table without asking
    // the switchers again.
    if (model_name_in()) {
        LS_ClearData(1);
        for (int p = 0; p < HDDPartitionMax && p < kRecords; p++) {
            LS_SetData(1, 0, p, HDDPartition[p].name);
            LS_SetData(1, 1, p, HDDPartition[p].directory);
        }
        LS_SetNData(1, HDDPartitionMax);
        // The knob's upper limit never goes below its lower limit of 1, even with no partitions.
        NB_SetMinMax(1, 1, HDDPartitionMax > 0 ? HDDPartitionMax : 1);
        choose_partition(chosen_partition());
    }
    // This has to follow choose_partition(), which can enable buttons without looking at the
    // switchers; here they are all disabled again if none is chosen.
    externalhdd_dev();
    externalhdd_draw_list_at(kBoxX);
    backuprestore_subscriptions("add");
    return 0;
}

} // namespace

// Only the error flags belong to this code alone; the disk table and pane numbers are shared and
// stay untouched.
void reset() { HDDErr[0] = HDDErr[1] = 0; }

} // namespace exthdd1

const PageProcDef pc_fmem_externalhdd = {exthdd1::entry_proc, exthdd1::entry_create};
const PageProcDef pc_fmem_externalhdd_format = {exthdd1::format_proc, exthdd1::format_create};
const PageProcDef pc_fmem_externalhdd_backuprestore = {exthdd1::backuprestore_proc, exthdd1::backuprestore_create};
