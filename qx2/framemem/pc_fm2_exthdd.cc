// The external disk of a switcher: the state both of its pages share, the
// handlers of the switcher's answers, the error texts, the model-name box,
// the External Device page 2560.0 and the format page 2561.0.
//
// The menu reaches the disk only through commands whose paths begin with
// the unit prefix of the switcher (16 the first, 32 the second); the
// switcher does the work and answers with notifications. The reference
// switcher's answers fill the partition table; the other switcher's are
// only followed for the progress and result of an operation. Answers that
// do not have the expected fields or numbers are logged and ignored.
#include "qx2/framemem/pc_fm2_exthdd.h"
#include "qx2/framemem/pc_fm2_exthdd_local.h"

#include "qx2/draw/tdl.h"
#include "qx2/framemem/file.h"
#include "qx2/framemem/framemem.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The LOCAL paths in the commands are what format_proc looks for when a button is pressed, so text
// and handler have to change together. The empty entry ends the table.
const ButtonDef bt_fmem_externalhdd_format[] = {
    {.id = 49, .caption = "Refresh\nStatus", .type = BT_EXECUTE, .x1 = 112, .y1 = 448, .x2 = 196, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@External HDD@Refresh Status#0"}},
    {.id = 51, .caption = "5\nPartition", .group = "Format", .type = BT_EXECUTE, .x1 = 308, .y1 = 448, .x2 = 392,
     .y2 = 513, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@External HDD@5 Partition Format#*"}},
    {.id = 52, .caption = "15\nPartition", .group = "Format", .type = BT_EXECUTE, .x1 = 406, .y1 = 448, .x2 = 490,
     .y2 = 513, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@External HDD@15 Partition Format#*"}},
    {},
};

namespace exthdd {

// Indexed by partition number minus one. The list cells point straight into the name and directory
// fields, so a change here shows at the next redraw.
HddPartition HDDPartition[kPartitions];
// Filled by externalhdd_dev: [0] and [1] hold the selection state of the two switchers, [2] and
// [3] their unit prefixes, and [4] the prefix of the reference switcher, or 0 when there is none.
// Read commands go to a switcher whose state is 2, while any state but 0 makes it take part in an
// operation.
int HDDdev[5];
char HDDModelName[84];
// HDDMenuID is 1 while the page with the partition list is shown; the shared handlers touch the
// list and the number box in that case alone.
int HDDMenuID = 0, HDDRefreshStatus = 0, HDDPartitionMax = 0, HDDPartitionExist = 0, HDDPartitionListSel = 0;
int HDDSwrMax = 0;
// HDDRemain is the percentage still to do for each switcher: 100 when a format starts, 0 when that
// switcher has finished or failed.
int HDDRemain[2], HDDExecType = 0, HDDMsgType[2], HDDRegionGrp = 32;
// Collects the texts of both switchers when an operation runs on two, so that a single box can
// show them at the end.
char HDDErrMsg[512];
// Is_draw_modelname asks for the name to be drawn at the next tick. IsNotBackupRestore holds for
// one error box and is then cleared by externalhdd_error_pane_message.
int Is_draw_modelname = 0, IsNotBackupRestore = 0;
// Zero means that no such pane is open.
int PushOKRefresh_PaneID = 0, Progress_PaneID = 0, Format_PaneID = 0, PartitionFormat_PaneID = 0;

namespace {

// In HDDError the text is a format string that must hold exactly one %d; in HDDWarning it is
// copied as it stands.
struct CodeText {
    int code;
    const char *text;
};

// Fatal answers: the text takes the switcher number.
constexpr CodeText HDDError[] = {
    {-2, "No external HDD was\nfound (SWR%d : -2)."},
    {-10, "Format operation failed\n(SWR%d : -10)."},
    {-11, "Format operation failed\n(SWR%d : -11)."},
    {-12, "Cannot access the\npartition (SWR%d : -12)."},
    {-20, "Cannot access the\ndirectory (SWR%d : -20)."},
    {-21, "Cannot access the\ndirectory (SWR%d : -21)."},
    {-22, "The external HDD is\nbusy (SWR%d : -22)."},
    {-32, "The external HDD is full\n(SWR%d : -32)."},
    {-33, "Backup operation failed\n(SWR%d : -33)."},
    {-34, "Backup operation failed\n(SWR%d : -34)."},
    {-36, "Backup operation failed\n(SWR%d : -36)."},
    {-40, "No file was found (SWR%d : -40)."},
    {-42, "Restore operation failed\n(SWR%d : -42)."},
    {-43, "Restore operation failed\n(SWR%d : -43)."},
    {-46, "Restore operation failed\n(SWR%d : -46)."},
    {-50, "No directory exists\n(SWR%d : -50)."},
    {-52, "Rename operation failed\n(SWR%d : -52)."},
    {-53, "Rename operation failed\n(SWR%d : -53)."},
};

// Successes with a remark: shown as they are.
constexpr CodeText HDDWarning[] = {
    {-13, "Success!!\n\nBut some partitions cannot be created\nbecause the capacity of the HDD is not\nenough."},
    {-35, "Success!!\n\nBut the number of folder exceeds the limit\n(12) and the files expected for the folders\nwere "
          "backed up in the default folder.\nOr the name was changed because it was\nthe same file name."},
    {-44, "Success!!\n\nBut some files were not restored."},
    {-45, "Success!!\n\nBut the number of folder exceeds the limit\n(12) and the files expected for the folders\nwere "
          "restored in the default folder.\nOr the name was changed because it was\nthe same file name."},
};

// The paths leave out the unit prefix, so a search with strstr finds them in the answers of either
// switcher.
constexpr char kPathStatus[] = "@Frame Mem@External HDD@Status";
constexpr char kPathModelName[] = "@Frame Mem@External HDD@Model Name";
constexpr char kPathPartitionInfo[] = "@Frame Mem@External HDD@Partition Info";
constexpr char kPathPartitionName[] = "@Frame Mem@External HDD@Partition Name";
constexpr char kPathDirectoryName[] = "@Frame Mem@External HDD@Directory Name";
constexpr char kPathProgressFormat[] = "@Frame Mem@External HDD@Progress Format";
constexpr char kPathFormat[] = "@Frame Mem@External HDD@Format";
constexpr char kPathFormat15[] = "@Frame Mem@External HDD@15 Partition Format";

// The list's cells point here, so they outlive the build.
char DefaultNames[kPartitions][12];

// externalhdd_get_error_message returns a pointer to this buffer, so a text has to be shown or
// copied before the next call overwrites it.
char ErrorText[256];

} // namespace

// ---- helpers shared by both pages

bool model_256() { return SYS_RefSwrType == 256; }

int unit_of(int i) { return i ? 32 : 16; }

// The switcher an answer comes from: 0 for a path beginning with "1"
// (unit 16), else 1.
int switcher_of(const char *path) { return path && path[0] == '1' ? 0 : 1; }

// Without a reference switcher HDDdev[4] is 0 and no answer counts as the reference's.
bool from_reference(const char *path) { return HDDdev[4] != 0 && HDDdev[4] == unit_of(switcher_of(path)); }

// Also checks the index, so callers may pass what switcher_of returns even when fewer switchers
// are connected.
bool chosen(int i) { return i >= 0 && i < HDDSwrMax && i < 2 && HDDdev[i] != 0; }

bool both_chosen() { return chosen(0) && chosen(1); }

// A whole decimal number (blanks around it allowed): true and the number.
bool parse_int(const char *s, int *out)
{
    if (!s)
        return false;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would make
    // a good number look bad.
    errno = 0;
    char *end = nullptr;
    long v = std::strtol(s, &end, 10);
    if (end == s || errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return false;
    // strtol skips leading blanks itself; trailing ones are skipped here, so "5 " is accepted and
    // "5x" is not.
    while (*end == ' ' || *end == '\t')
        end++;
    if (*end)
        return false;
    *out = static_cast<int>(v);
    return true;
}

// The partition number after `key` and "@" in a path: p, and in *rest the
// text after it (its "@" included), or 0 when there is none.
int partition_from_path(const char *path, const char *key, const char **rest)
{
    // For the key ending in "Directory Name", a path ending in "Directory Name@12@1" gives 12 and
    // leaves "@1" in *rest.
    const char *p = path ? std::strstr(path, key) : nullptr;
    if (!p)
        return 0;
    p += std::strlen(key);
    if (*p != '@')
        return 0;
    p++;
    int n = 0, digits = 0;
    // Four digits at most keep n from overflowing. With a fifth digit the loop stops on a digit,
    // and the test below refuses the path.
    while (*p >= '0' && *p <= '9' && digits < 4) {
        n = n * 10 + (*p - '0');
        p++;
        digits++;
    }
    if (!digits || (*p && *p != '@'))
        return 0;
    if (rest)
        *rest = p;
    return n;
}

// Copies a name of the switcher's into a record field: at most n - 1
// characters, control characters cut off.
void copy_name(char *dst, const char *src, size_t n)
{
    // A null source gives an empty string. The size must be at least 1, because the terminator is
    // written in every case.
    size_t k = 0;
    for (; src && src[k] && k + 1 < n; k++) {
        unsigned char c = static_cast<unsigned char>(src[k]);
        if (c < 0x20 || c == 0x7f)
            break;
        dst[k] = src[k];
    }
    dst[k] = 0;
}

// Call this before externalhdd_dev, which uses both the count and the region group. A count of 0,
// as with types 512 and 1024, makes the loops over the switchers do nothing.
void set_swr_max_and_region()
{
    int type = SYS_RefSwrType;
    HDDSwrMax = type == 512 || type == 1024 ? 0 : std::clamp(SYS_MySwrMax, 0, 2);
    HDDRegionGrp = isDualProc_DualLink() ? 39 : 32;
    BA_SetRegionGrp(HDDRegionGrp);
}

void close_progress()
{
    // The id is cleared before the pane is told to quit, so progress_open already says no to any
    // code that runs during Pane_Quit.
    int id = Progress_PaneID;
    Progress_PaneID = 0;
    if (id && Pane_Exist(id))
        Pane_Quit(id);
}

bool progress_open() { return Progress_PaneID && Pane_Exist(Progress_PaneID); }

// ---- shared routines

void externalhdd_init_partition()
{
    for (int i = 0; i < kPartitions; i++) {
        HddPartition &p = HDDPartition[i];
        std::memset(&p, 0, sizeof p);
        // The default names run from "FMHDD1" upwards; the remainder keeps the number to two
        // digits so that it fits the field. The file counts start at -1, which sets them apart
        // from a reported 0.
        std::snprintf(p.name, sizeof p.name, "FMHDD%d", (i + 1) % 100);
        p.files_main = -1;
        p.files_extended = -1;
    }
}

// Reads the region selection again and enables or greys the buttons of the page shown. It runs
// when a page is set up and on each region message, so HDDdev follows the operator's choice.
int externalhdd_dev()
{
    std::memset(HDDdev, 0, sizeof HDDdev);
    for (int i = 0; i < HDDSwrMax && i < 2; i++) {
        HDDdev[i] = PaneRegion_IsSelected(HDDRegionGrp, 896 + i);
        HDDdev[2 + i] = unit_of(i);
    }
    int ref = PaneRegion_GetRef(HDDRegionGrp);
    // An odd reference stands for the second switcher (32), an even one other than 0 for the first
    // (16). For 0 the entry keeps the zero written by memset.
    if (ref)
        HDDdev[4] = (ref & 1) ? 32 : 16;
    bool any = chosen(0) || chosen(1);
    if (any) {
        if (HDDMenuID == 1) {
            backuprestore_buttons();
        } else {
            BT_SetDisable(49, 0);
            BT_SetDisable(51, 0);
            if (!model_256())
                BT_SetDisable(52, 0);
        }
    } else if (HDDMenuID == 1) {
        // With type 256 buttons 52 and 54 are passed over here, just as in backuprestore_buttons.
        for (int id = 49; id <= 54; id++)
            if (!(model_256() && (id == 52 || id == 54)))
                BT_SetDisable(id, 1);
    } else {
        BT_SetDisable(49, 1);
        BT_SetDisable(51, 1);
        if (!model_256())
            BT_SetDisable(52, 1);
    }
    return 0;
}

// Sets buttons 49 to 54 from the refresh state and the selected partition. On the other page it
// returns -1 and touches nothing, so the shared handlers can call it without a check of their own.
int backuprestore_buttons()
{
    if (HDDMenuID != 1)
        return -1;
    const bool m256 = model_256();
    auto set = [m256](int id, int disable) {
        if (!(m256 && (id == 52 || id == 54)))
            BT_SetDisable(id, disable);
    };
    set(49, 0);
    // Until a refresh has been answered and partitions exist, Refresh Status (49) is the one
    // button left usable.
    if (!HDDRefreshStatus || !HDDPartitionExist) {
        for (int id = 50; id <= 54; id++)
            set(id, 1);
        return 0;
    }
    int sel = std::clamp(HDDPartitionListSel, 0, kPartitions - 1);
    // Zero enables and 1 greys: a partition without a directory name greys 50, 51 and 52, while 53
    // and 54 stay usable.
    int dir = HDDPartition[sel].directory[0] ? 0 : 1;
    set(50, dir);
    set(51, dir);
    set(52, dir);
    set(53, 0);
    set(54, 0);
    return 0;
}

// Starts the chain of reads: the status answer asks for the model name and partition count, and
// the count answer asks for the names of each partition. What was known of the old disk is dropped
// at once.
int externalhdd_refreshstatus_sel()
{
    for (int i = 0; i < HDDSwrMax && i < 2; i++)
        if (HDDdev[i] == 2)
            Net_SendCommandFormat("read %d@Frame Mem@External HDD@Status", unit_of(i));
    if (HDDMenuID == 1) {
        LS_ClearData(1);
        LS_SetNData(1, 0);
        HDDPartitionListSel = 0;
        // Cleared so that the other buttons stay grey until externalhdd_modelname_tly has the
        // reference's answer. With HDDPartitionMax at 0, name answers are refused until a new
        // count is in.
        HDDRefreshStatus = 0;
        HDDPartitionMax = 0;
        externalhdd_init_partition();
        HDDPartitionExist = 0;
        backuprestore_buttons();
        LS_RedrawData(1);
    }
    // Drawing with an empty name wipes the old one from the box.
    HDDModelName[0] = 0;
    externalhdd_draw_modelname();
    return 0;
}

namespace {

int box_x0() { return HDDMenuID == 1 ? 445 : 405; }

void draw_name(int x1)
{
    if (HDDModelName[0])
        TDL_SymbolBS(x1, 116, 250, 40, HDDModelName, 3, 0xFFFFFF, 0);
}

} // namespace

int externalhdd_draw_list() { return externalhdd_draw_list_at(box_x0()); }
int externalhdd_draw_modelname() { return externalhdd_draw_modelname_at(box_x0()); }

int externalhdd_draw_list_at(int x0)
{
    const int x1 = x0 + 6;
    TDL_FillRectS(x0, 76, 695, 106, 0x3241);
    TDL_FillRectS(x0, 106, 695, 156, 0x5A6E);
    TDL_LineVS(x0, 76, 80, 0x3246);
    TDL_LineVS(695, 76, 80, 0x3246);
    // The lines end at the box's right edge on both pages.
    const int len = std::min(290, 695 - x0);
    // The length is 250 with the left edge at 445 and 290 with it at 405, so both lines end at
    // 695.
    TDL_LineHS(x0, 106, len, 0x146E82);
    TDL_LineHS(x0, 156, len, 0x465A);
    TDL_SymbolWS(x1, 86, 80, "Model Name", 3, 0xB4FFC8);
    draw_name(x1);
    TDL_UpdateRect(x0, 76, 695, 156);
    return 0;
}

int externalhdd_draw_modelname_at(int x0)
{
    // Repaints the inside of the lower half alone, leaving the frame lines in place;
    // externalhdd_draw_list_at draws those.
    TDL_FillRectS(x0 + 2, 108, 693, 154, 0x5A6E);
    draw_name(x0 + 6);
    TDL_UpdateRect(x0, 76, 695, 156);
    // Clears the request that externalhdd_modelname_tly set, so the following ticks do not draw
    // again.
    Is_draw_modelname = 0;
    return 0;
}

// Turns a code into its text and icon: 2 for a failure, 1 for a success with a remark. A code in
// neither table gets a general error text with icon 2. The icon pointer may be null.
const char *externalhdd_get_error_message(int code, int n, int *icon)
{
    int number = n;
    // Without dual link the number shown comes from the device's name and not from its position,
    // so a first device named "SWR2" is reported as 2. A position out of range or another name
    // gives 0.
    if (!isDualProc_DualLink()) {
        number = 0;
        if (n >= 1 && n <= SYS_MySwrMax && n <= 8 && DEV_MySwr[n - 1]) {
            if (!std::strcmp(DEV_MySwr[n - 1]->name, "SWR1"))
                number = 1;
            else if (!std::strcmp(DEV_MySwr[n - 1]->name, "SWR2"))
                number = 2;
        }
    }
    for (const CodeText &e : HDDError)
        if (e.code == code) {
            std::snprintf(ErrorText, sizeof ErrorText, e.text, number);
            if (icon)
                *icon = 2;
            return ErrorText;
        }
    for (const CodeText &e : HDDWarning)
        if (e.code == code) {
            ktr_strncpy(ErrorText, e.text, sizeof ErrorText);
            if (icon)
                *icon = 1;
            return ErrorText;
        }
    std::snprintf(ErrorText, sizeof ErrorText, "ERROR (SWR%d : %d).", number, code);
    if (icon)
        *icon = 2;
    return ErrorText;
}

// Remembers the box in PushOKRefresh_PaneID unless IsNotBackupRestore was set just before. The
// flag is used up here, so set it again for each box that should not be remembered.
int externalhdd_error_pane_message(const char *title, int code, int n)
{
    int icon = 2;
    const char *text = externalhdd_get_error_message(code, n, &icon);
    int id = PaneMessage_Create(title, icon, text);
    if (IsNotBackupRestore)
        IsNotBackupRestore = 0;
    else
        PushOKRefresh_PaneID = id;
    return 0;
}

int externalhdd_error_append(int code, int n)
{
    int icon = 2;
    const char *text = externalhdd_get_error_message(code, n, &icon);
    // The text is added after what is already there. The string fills at most 511 of the 512
    // bytes, so the size left is at least 1, and a text that does not fit is cut off.
    size_t used = std::strlen(HDDErrMsg);
    std::snprintf(HDDErrMsg + used, sizeof HDDErrMsg - used, "%s\n\n", text);
    if (n >= 1 && n <= 2)
        HDDMsgType[n - 1] = icon;
    return 0;
}

int externalhdd_error_append_message(const char *title)
{
    // One failure is enough for the error icon; the milder one appears when neither switcher
    // recorded an icon above 1.
    int icon = HDDMsgType[0] > 1 || HDDMsgType[1] > 1 ? 2 : 1;
    PushOKRefresh_PaneID = PaneMessage_Create(title, icon, HDDErrMsg);
    return 0;
}

// ---- the switcher's answers

namespace {

// The common end of the refresh answers with a negative code. The flag is set first so that
// closing this box is not linked to another refresh. Returns -1 for the handler to pass on.
int refresh_error(const char *path, int code)
{
    IsNotBackupRestore = 1;
    externalhdd_error_pane_message("Refresh Status", code, switcher_of(path) + 1);
    return -1;
}

} // namespace

int externalhdd_status_tly(const char *path, const char *value)
{
    int code;
    if (!parse_int(value, &code)) {
        Log_Output(3, LOGMOD_FMEM, "External HDD: status answer \"%s\" is not a number", value ? value : "");
        return -1;
    }
    // A negative code is reported whichever switcher sent it.
    if (code < 0)
        return refresh_error(path, code);
    int i = switcher_of(path);
    // The next two reads go to the switcher that answered, provided its selection state is 2.
    if (i < HDDSwrMax && HDDdev[i] == 2) {
        Net_SendCommandFormat("read %d@Frame Mem@External HDD@Model Name", unit_of(i));
        Net_SendCommandFormat("read %d@Frame Mem@External HDD@Partition Info", unit_of(i));
    }
    return 0;
}

// Expects a code and a name. An error is shown for either switcher, but a good answer is used from
// the reference alone, so the box never mixes the names of two disks.
int externalhdd_modelname_tly(const char *path, const char *value)
{
    char buf[256];
    ktr_strncpy(buf, value ? value : "", sizeof buf);
    char *f[2];
    int code;
    if (SplitVars(buf, f, 2) != 2 || !parse_int(f[0], &code)) {
        Log_Output(3, LOGMOD_FMEM, "External HDD: model name answer \"%s\" is not a code and a name",
                   value ? value : "");
        return -1;
    }
    if (code < 0)
        return refresh_error(path, code);
    if (!from_reference(path))
        return 0;
    HDDRefreshStatus = 1;
    copy_name(HDDModelName, f[1], sizeof HDDModelName);
    // Drawing is left to the next tick in externalhdd_common_msg.
    Is_draw_modelname = 1;
    backuprestore_buttons();
    return 0;
}

int externalhdd_partitioninfo_tly(const char *path, const char *value)
{
    int count;
    if (!parse_int(value, &count)) {
        Log_Output(3, LOGMOD_FMEM, "External HDD: partition count \"%s\" is not a number", value ? value : "");
        return -1;
    }
    HDDPartitionExist = 0;
    if (count < 0)
        return refresh_error(path, count);
    if (!from_reference(path))
        return 0;
    // For type 256 a count above 4 is taken as 5, so 15 reported partitions become 5.
    if (model_256() && count > 4)
        count = 5;
    // The count later serves as the upper limit for indexes into HDDPartition, so a larger one
    // must not get through.
    if (count > kPartitions) {
        Log_Output(3, LOGMOD_FMEM, "External HDD: %d partitions reported, at most %d exist", count, kPartitions);
        return -1;
    }
    int i = switcher_of(path);
    // The names come back as separate answers, handled by externalhdd_partitionname_tly and
    // externalhdd_directoryname_tly.
    if (i < HDDSwrMax && HDDdev[i] == 2)
        for (int p = 1; p <= count; p++) {
            Net_SendCommandFormat("read %d@Frame Mem@External HDD@Partition Name@%d", unit_of(i), p);
            Net_SendCommandFormat("read %d@Frame Mem@External HDD@Directory Name@%d@1", unit_of(i), p);
            if (!model_256()) {
                Net_SendCommandFormat("read %d@Frame Mem@External HDD@File Num@%d@%d", unit_of(i), p, 0);
                Net_SendCommandFormat("read %d@Frame Mem@External HDD@File Num@%d@%d", unit_of(i), p, 1);
            }
        }
    // Has to be set before those name answers are handled, because name_answer refuses partition
    // numbers above it.
    HDDPartitionMax = count;
    HDDPartitionExist = count > 0;
    // A selection beyond the new count would point past the last row, so it returns to the first.
    if (HDDPartitionListSel >= count)
        HDDPartitionListSel = 0;
    if (HDDMenuID != 1)
        return 0;
    // A disk without partitions shows five rows with default names. HDDPartitionExist stays 0, so
    // backuprestore_buttons still greys 50 to 54.
    if (count == 0) {
        HDDPartitionMax = 5;
        externalhdd_init_partition();
        LS_ClearData(1);
        for (int r = 0; r < 5; r++) {
            ktr_strncpy(DefaultNames[r], HDDPartition[r].name, sizeof DefaultNames[r]);
            LS_SetData(1, 0, r, DefaultNames[r]);
        }
        LS_SetNData(1, 5);
        HDDPartitionListSel = 0;
        LS_SetNowLine(1, 0);
    } else {
        LS_SetNData(1, count);
    }
    // The number box counts from 1 and the list from 0: row 0 is shown as 1.
    NB_SetMinMax(1, 1, HDDPartitionMax);
    NB_SetVar(1, HDDPartitionListSel + 1);
    backuprestore_buttons();
    LS_RedrawData(1);
    return 0;
}

namespace {

// The checks of a name answer: 0 with the partition number and the name,
// -1 without a code and a name, -2 for a partition outside the table,
// -3 for a negative code.
int name_answer(const char *path, const char *value, const char *key, int *partition, char *name, size_t n)
{
    char buf[256];
    ktr_strncpy(buf, value ? value : "", sizeof buf);
    char *f[2];
    int code;
    if (SplitVars(buf, f, 2) != 2 || !parse_int(f[0], &code)) {
        Log_Output(3, LOGMOD_FMEM, "External HDD: answer \"%s\" is not a code and a name", value ? value : "");
        return -1;
    }
    int p = partition_from_path(path, key, nullptr);
    // Checked before the code, so an answer for an unknown partition gives -2 even when its code
    // is negative too.
    if (p < 1 || p > HDDPartitionMax) {
        Log_Output(3, LOGMOD_FMEM, "External HDD: partition of \"%s\" is outside 1-%d", path ? path : "",
                   HDDPartitionMax);
        return -2;
    }
    if (code < 0)
        return -3;
    *partition = p;
    copy_name(name, f[1], n);
    return 0;
}

// A name answer of a partition (its name or its directory name) taken
// into the partition's record and, while the list is shown, into its
// column. Returns the partition (1-based), 0 for an answer of another
// reference, or the negative code of a refused answer.
int take_name_answer(const char *path, const char *value, const char *key, char (HddPartition::*field)[12], int column)
{
    // The other switcher's answers are dropped before they are parsed, so they cause no log entry.
    if (!from_reference(path))
        return 0;
    int p = 0;
    char name[12];
    int r = name_answer(path, value, key, &p, name, sizeof name);
    if (r < 0)
        return r;
    // The member pointer chooses the field, which lets the partition name and the directory name
    // share this routine. The cell is given the record's own field and not the local copy, which
    // is gone on return.
    ktr_strncpy(HDDPartition[p - 1].*field, name, sizeof(HDDPartition[p - 1].*field));
    if (HDDMenuID == 1)
        LS_SetData(1, column, p - 1, HDDPartition[p - 1].*field);
    return p;
}

} // namespace

int externalhdd_partitionname_tly(const char *path, const char *value)
{
    int p = take_name_answer(path, value, kPathPartitionName, &HddPartition::name, 0);
    // Passes on 0 for an ignored answer and the negative codes for refused ones; the list is
    // redrawn only after a record has changed.
    if (p <= 0)
        return p;
    if (HDDMenuID == 1)
        LS_RedrawData(1);
    return 0;
}

int externalhdd_directoryname_tly(const char *path, const char *value)
{
    int p = take_name_answer(path, value, kPathDirectoryName, &HddPartition::directory, 1);
    if (p <= 0)
        return p;
    if (HDDMenuID == 1) {
        // When the answer belongs to the selected partition, the list line and the number box are
        // set to it again; for partition 3 that is row 2 and number 3.
        if (p - 1 == HDDPartitionListSel) {
            LS_SetNowLine(1, p - 1);
            NB_SetVar(1, p);
        }
        LS_RedrawData(1);
    }
    return 0;
}

// Handles the messages both pages treat alike and returns 1 for them, so the page's own handler
// goes on only after a 0. The notify function sorts the answers by path.
int externalhdd_common_msg(int msg, intptr_t ax, intptr_t bx, void (*notify)(const char *path, const char *value))
{
    switch (msg) {
    case MSG_TICK:
        if (Is_draw_modelname)
            externalhdd_draw_modelname();
        return 1;
    case MSG_COMMAND:
        if (ax && bx)
            notify(MsgText(ax), MsgText(bx));
        return 1;
    case LMSG_PANEREGION: externalhdd_dev(); return 1;
    default: return 0;
    }
}

namespace {

// The end of an operation: background state cleared, lamp off.
void operation_over()
{
    BkgdHDDTransfer_Set(GL_NowPage, 0);
    PaneProgress_HDD_RestoreQuit();
    BA_SetHDDAccess(0);
}

} // namespace

// Handles the answer to an operation's command. A code of 0 or more means the work is under way
// and lights the access lamp; the end then comes through externalhdd_progress_tly. A negative code
// ends this switcher's part.
int externalhdd_exec_tly(const char *path, const char *value, const char *title)
{
    int code;
    if (!parse_int(value, &code)) {
        Log_Output(3, LOGMOD_FMEM, "External HDD: result \"%s\" of %s is not a number", value ? value : "",
                   path ? path : "");
        return -1;
    }
    if (code >= 0) {
        BA_SetHDDAccess(1);
        return 0;
    }
    // Without an open progress pane nothing is waiting for the result, so a late or repeated error
    // opens no further box.
    if (!progress_open())
        return -1;
    int i = switcher_of(path);
    if (!chosen(i)) {
        Log_Output(3, LOGMOD_FMEM, "External HDD: result %d from switcher %d, which the operation does not use", code,
                   i + 1);
        return -1;
    }
    // If switcher 1 fails with -10 while switcher 2 has 40 percent left, the text is kept and the
    // pane stays open. The collected texts appear when switcher 2 fails as well or its progress
    // reaches 0.
    if (both_chosen()) {
        HDDRemain[i] = 0;
        externalhdd_error_append(code, i + 1);
        if (HDDRemain[1 - i] != 0)
            return -1;
        close_progress();
        externalhdd_error_append_message(title);
    } else {
        close_progress();
        externalhdd_error_pane_message(title, code, i + 1);
    }
    BA_SetHDDAccess(0);
    BkgdHDDTransfer_Set(GL_NowPage, 0);
    PaneProgress_HDD_RestoreQuit();
    return -1;
}

// The remaining percentage of a progress value (three fields, the second
// 0 to 100): true and the number.
bool progress_remain(const char *value, int *remain)
{
    char buf[256];
    ktr_strncpy(buf, value ? value : "", sizeof buf);
    char *f[3];
    // The middle field is the remaining percentage, so "0,30,0" gives 30. The field count is
    // tested first, because f[1] is not to be read without it.
    if (SplitVars(buf, f, 3) != 3 || !parse_int(f[1], remain) || *remain < 0 || *remain > 100) {
        Log_Output(3, LOGMOD_FMEM, "External HDD: progress \"%s\" is not three fields with a percentage",
                   value ? value : "");
        return false;
    }
    return true;
}

// Moves the progress pane and, when nothing is left to do, closes it and shows the result.
// Progress from a switcher that takes no part is logged and refused.
int externalhdd_progress_tly(const char *path, const char *value, const char *title)
{
    int remain;
    if (!progress_remain(value, &remain))
        return -1;
    int i = switcher_of(path);
    if (!chosen(i)) {
        Log_Output(3, LOGMOD_FMEM, "External HDD: progress from switcher %d, which the operation does not use", i + 1);
        return -1;
    }
    HDDRemain[i] = remain;
    if (both_chosen()) {
        // The slower switcher sets the display: with 30 and 70 percent left the pane shows 30.
        int left = std::max(HDDRemain[0], HDDRemain[1]);
        if (progress_open())
            PaneProgress_SetProg(Progress_PaneID, 100 - left, "");
        if (HDDRemain[0] != 0 || HDDRemain[1] != 0)
            return 0;
    } else {
        if (progress_open())
            PaneProgress_SetProg(Progress_PaneID, 100 - remain, "");
        if (100 - remain < 100)
            return 0;
    }
    // The pane may already be gone after a failure. Then no success box appears, but the
    // background state and the lamp are still cleared below.
    if (progress_open()) {
        close_progress();
        // Text collected from a switcher that failed earlier takes the place of the success
        // message.
        if (both_chosen() && HDDErrMsg[0])
            externalhdd_error_append_message(title);
        else if (HDDMenuID == 1)
            PushOKRefresh_PaneID = PaneMessage_Create(title, 0, "Completed.");
        else
            PaneMessage_Create(title, 0, "Success!!");
    }
    operation_over();
    return 0;
}

// ---- pages 2560.0 and 2561.0

namespace {

int extdevice_proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

// This page just selects its region group and has no messages to handle. Like the other create
// functions here, it returns 1 on closing and 0 on opening.
int extdevice_create(int on)
{
    if (!on)
        return 1;
    HDDRegionGrp = isDualProc_DualLink() ? 39 : 32;
    BA_SetRegionGrp(HDDRegionGrp);
    return 0;
}

// The verb is "add" or "remove". The loop goes by HDDdev, so externalhdd_dev has to run before
// this.
void format_subscriptions(const char *verb)
{
    for (int i = 0; i < HDDSwrMax && i < 2; i++) {
        if (!HDDdev[i])
            continue;
        Net_SendCommandFormat("%s %d@Frame Mem@External HDD@Format", verb, unit_of(i));
        if (!model_256())
            Net_SendCommandFormat("%s %d@Frame Mem@External HDD@15 Partition Format", verb, unit_of(i));
    }
}

// Sends the command to each chosen switcher and prepares the shared state that the answers work
// on. Texts and icons of an earlier operation are cleared, or they would appear in this one's
// result.
void format_start(const char *command)
{
    for (int i = 0; i < HDDSwrMax && i < 2; i++) {
        if (HDDdev[i])
            Net_SendCommandFormat("put %d@Frame Mem@External HDD@%s#0", unit_of(i), command);
        // Set even for a switcher that is not chosen; both_chosen() decides later whether its
        // value counts.
        HDDRemain[i] = 100;
    }
    HDDErrMsg[0] = 0;
    HDDMsgType[0] = HDDMsgType[1] = 0;
    // A progress pane left from before is closed first, since its id is about to be overwritten.
    close_progress();
    Progress_PaneID = PaneProgress_Create("Format", "Formatting now...", 0);
}

int externalhdd_format_exec()
{
    format_start("Format");
    return 0;
}

int externalhdd_15partitionformat_exec()
{
    format_start("15 Partition Format");
    return 0;
}

constexpr char kFormatQuestion[] = "This operation will cause all data to be\nerased in the HDD.\n\nContinue?";

// Sorts an answer to its handler by the part of the path after the unit prefix. The two format
// commands share one handler, as their results differ in nothing but the path.
void format_notify(const char *path, const char *value)
{
    if (std::strstr(path, kPathProgressFormat))
        externalhdd_progress_tly(path, value, "Format");
    else if (std::strstr(path, kPathFormat) || std::strstr(path, kPathFormat15))
        externalhdd_exec_tly(path, value, "HDD Format");
    else if (std::strstr(path, kPathDirectoryName))
        externalhdd_directoryname_tly(path, value);
    else if (std::strstr(path, kPathPartitionName))
        externalhdd_partitionname_tly(path, value);
    else if (std::strstr(path, kPathPartitionInfo))
        externalhdd_partitioninfo_tly(path, value);
    else if (std::strstr(path, kPathModelName))
        externalhdd_modelname_tly(path, value);
    else if (std::strstr(path, kPathStatus))
        externalhdd_status_tly(path, value);
}

int format_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (externalhdd_common_msg(msg, ax, bx, format_notify))
        return 0;
    switch (msg) {
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        // The "@" in the searches below matters: without it "5 Partition Format" would also be
        // found in "15 Partition Format".
        if (std::strstr(path, "Refresh Status"))
            externalhdd_refreshstatus_sel();
        else if (std::strstr(path, "@5 Partition Format"))
            Format_PaneID = PaneYesNo_Create("5 Partition Format", 1, kFormatQuestion);
        else if (std::strstr(path, "@15 Partition Format"))
            PartitionFormat_PaneID = PaneYesNo_Create("15 Partition Format", 1, kFormatQuestion);
        break;
    }
    case LMSG_PANEQUIT:
        // The pane's id tells which question was answered. It is tested for 0 first, so that a
        // message with ax at 0 does not match an unused id. Formatting starts on the answer 1 and
        // on no other.
        if (Format_PaneID && ax == Format_PaneID) {
            Format_PaneID = 0;
            if (bx == 1)
                externalhdd_format_exec();
        } else if (PartitionFormat_PaneID && ax == PartitionFormat_PaneID) {
            PartitionFormat_PaneID = 0;
            if (bx == 1)
                externalhdd_15partitionformat_exec();
        }
        break;
    default: break;
    }
    return 0;
}

int format_create(int on)
{
    if (!on) {
        format_subscriptions("remove");
        return 1;
    }
    Is_draw_modelname = 0;
    // Set before externalhdd_dev, which chooses the buttons to enable by this value.
    HDDMenuID = 0;
    Format_PaneID = PartitionFormat_PaneID = 0;
    // The order counts: this gives the number of switchers and the region group, externalhdd_dev
    // then fills HDDdev, and the subscriptions go by HDDdev.
    set_swr_max_and_region();
    externalhdd_dev();
    externalhdd_draw_list();
    format_subscriptions("add");
    // Type 256 has one kind of format, so button 51 gets a plain caption and leaves its group,
    // while 52 is cut off.
    if (model_256()) {
        BT_SetCaption(51, "Format");
        BT_SetGroup(51, "");
        BT_SetCutoff(52, 1);
    }
    return 0;
}

} // namespace

// Returns the state of both pages to its starting values. It sends nothing and closes no pane; the
// pane ids are simply forgotten.
void reset()
{
    externalhdd_init_partition();
    std::memset(HDDdev, 0, sizeof HDDdev);
    HDDModelName[0] = 0;
    HDDMenuID = HDDRefreshStatus = HDDPartitionMax = HDDPartitionExist = HDDPartitionListSel = HDDSwrMax = 0;
    HDDRemain[0] = HDDRemain[1] = 0;
    HDDExecType = 0;
    HDDMsgType[0] = HDDMsgType[1] = 0;
    HDDRegionGrp = 32;
    HDDErrMsg[0] = 0;
    Is_draw_modelname = IsNotBackupRestore = 0;
    PushOKRefresh_PaneID = Progress_PaneID = Format_PaneID = PartitionFormat_PaneID = 0;
    reset_backuprestore();
}

} // namespace exthdd

// Returns 1 as soon as one connected switcher has a model from the list. Empty device slots are
// skipped, and no more than eight are looked at.
int pc_fmem2_externalhdd_is_disp_menu()
{
    static const int kTypes[] = {0, 16, 32, 64, 128, 256, 512, 1024};
    for (int i = 0; i < SYS_MySwrMax && i < 8; i++) {
        if (!DEV_MySwr[i])
            continue;
        for (int t : kTypes)
            if (DEV_MySwr[i]->model == t)
                return 1;
    }
    return 0;
}

const PageProcDef pc_fmem2_externalhdd = {exthdd::extdevice_proc, exthdd::extdevice_create};
const PageProcDef pc_fmem2_externalhdd_format = {exthdd::format_proc, exthdd::format_create};
