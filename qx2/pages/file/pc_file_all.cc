// The All page: whole categories of register files saved, loaded and copied.
#include "qx2/pages/file/pc_file_all.h"

#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/file_xfer.h"
#include "qx2/pages/file/fmem_file_xfer.h"
#include "qx2/pages/file/pc_file_kinds.h"
#include "qx2/pages/menumacro/menumacro.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <string>

// Saves, loads and copies whole categories of register files between the devices and a directory
// of a store. A direction button goes to dual_sel, which records the store and directory and opens
// a yes/no pane; the pane's answer runs the matching exec function. A save or copy first removes
// the target directories through a gate, then builds FileXferList and starts it. A load sends one
// find per selected category, adds pairs as files are found, and starts the list after a wait
// counted down in the page procedure. FileXferList and RegionGrp are shared by these steps, so
// list_busy refuses a new run while a request still works on the list.
int AllDev = STORE_HDD, AllDevA = STORE_HDD, AllDevB = STORE_HDD;
char AllDir[16] = "SYSTEM", AllDirA[16] = "SYSTEM", AllDirB[16] = "SYSTEM";
// FMEM_SelectOnOff and the category selections exclude each other: turning it on clears all
// categories, and a category button or All Select turns it off. ALLSelectOnOff is derived in
// all_buttons and is 1 only while every category is selected.
int All_ClearBeforeLoad = 0, ALLSelectOnOff = 1, FMEM_SelectOnOff = 0;
// Pane ids, 0 while no such pane is open. The page procedure compares a closing pane with the
// first three to find the operation its answer belongs to.
int AllSave_PaneID = 0, AllLoad_PaneID = 0, AllCopy_PaneID = 0, AllLoadCount_PaneID = 0;
// AllLoad_DelTimeout is the time left between the last find and the transfers, 0 when no load
// waits. AllLoad_Deleting is 1 while that wait is held up by GL_FileProcessing.
int AllLoad_DelTimeout = 0, AllLoad_Deleting = 0;
int AllFileFindID = 0;

// The position in this table is the category number used by load_rows, load_clear, GL_FileLock,
// RunSelected and the load and copy functions, so a row cannot be moved alone. The name serves
// twice: as the category's directory in a store and as the tail of its button command. The null
// row ends the table.
AllCategory AllTbl[ALL_CATEGORIES + 1] = {
    {"SETUP", 1, all_setup_save, all_setup_load, all_setup_copy},
    {"INITSTAT", 1, all_initstat_save, all_initstat_load, all_initstat_copy},
    {"KEYMEM", 1, all_keymem_save, all_keymem_load, all_keymem_copy},
    {"VPROCMEM", 1, all_vprocmem_save, all_vprocmem_load, all_vprocmem_copy},
    {"EFFECT", 1, all_effect_save, all_effect_load, all_effect_copy},
    {"SNAPSHOT", 1, all_snapshot_save, all_snapshot_load, all_snapshot_copy},
    {"WSNAP", 1, all_wipess_save, all_wipess_load, all_wipess_copy},
    {"DSNAP", 1, all_vqess_save, all_vqess_load, all_vqess_copy},
    {"KSNAP", 1, all_keyss_save, all_keyss_load, all_keyss_copy},
    {"SHOTBOX", 1, all_shotbox_save, all_shotbox_load, all_shotbox_copy},
    {"MACRO", 1, all_macro_save, all_macro_load, all_macro_copy},
    {"MACROATC", 1, all_macroatc_save, all_macroatc_load, all_macroatc_copy},
    {"MENUMACRO", 1, all_m_macro_save, all_m_macro_load, all_m_macro_copy},
    {nullptr, 0, nullptr, nullptr, nullptr},
};
// Button ids in the order of AllTbl, so entry 4 (33) is the button of EFFECT. The frame memory
// button 22 is absent because it has no row in the table.
const int AllTblButton[ALL_CATEGORIES] = {17, 18, 19, 20, 33, 34, 35, 36, 37, 49, 50, 51, 52};

TabDef hf_file_all[] = {
    {1, "All", 0x71610000, {}},
    {2, "Import /\nExport", 0x71620000, {}},
    {0, nullptr, 0, {}},
};

#define ALL_BT(bid, cap, kind, x, y, w, h, cmd)                                                                       \
    {.id = bid, .caption = cap, .type = kind, .x1 = x, .y1 = y, .x2 = (x) + (w), .y2 = (y) + (h),                  \
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {cmd}}
// The category literal is pasted into the command, and category_toggle compares that tail with the
// names in AllTbl, so both spellings must agree.
#define ALL_CAT(bid, cap, x, y, category)                                                                              \
    {.id = bid, .caption = cap, .group = "Category", .type = BT_TOGGLE, .x1 = x, .y1 = y, .x2 = (x) + 84,            \
     .y2 = (y) + 65, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,                \
     .command = {"LOCAL@File@All@Category@" category "#*"}}
// The captions of the store, directory and direction buttons are set by
// the page from the side state.
const ButtonDef bt_file_all[] = {
    ALL_BT(1, "Register", BT_JMP, 110, 137, 88, 39, "LOCAL@File@All@Device A#*"),
    ALL_BT(2, "SYSTEM", BT_JMP, 210, 137, 88, 39, "LOCAL@File@All@Dir A#*"),
    ALL_BT(3, "HDD", BT_JMP, 406, 137, 88, 39, "LOCAL@File@All@Device B#*"),
    ALL_BT(4, "SYSTEM", BT_JMP, 506, 137, 88, 39, "LOCAL@File@All@Dir B#*"),
    ALL_BT(5, "Save", BT_TRR, 310, 90, 84, 65, "LOCAL@File@All@L to R#*"),
    ALL_BT(6, "Load", BT_TRL, 310, 160, 84, 65, "LOCAL@File@All@R to L#*"),
    ALL_BT(7, "All Select", BT_TOGGLE, 504, 185, 84, 65, "LOCAL@File@All@All Select#*"),
    ALL_BT(8, "CLR Before\nLoad", BT_TOGGLE, 130, 185, 84, 65, "LOCAL@File@All@CLR Before Load#*"),
    ALL_CAT(17, "Setup", 112, 272, "SETUP"),
    ALL_CAT(18, "Initial\nStatus", 210, 272, "INITSTAT"),
    ALL_CAT(19, "Key\nMemory", 308, 272, "KEYMEM"),
    ALL_CAT(20, "Video Proc\nMemory", 406, 272, "VPROCMEM"),
    ALL_CAT(22, "Frame\nMemory", 602, 272, "FRAMEMEM"),
    ALL_CAT(33, "Effect", 112, 360, "EFFECT"),
    ALL_CAT(34, "Snapshot", 210, 360, "SNAPSHOT"),
    ALL_CAT(35, "Wipe\nSnapshot", 308, 360, "WSNAP"),
    ALL_CAT(36, "VQE\nSnapshot", 406, 360, "DSNAP"),
    ALL_CAT(37, "Key\nSnapshot", 504, 360, "KSNAP"),
    ALL_CAT(49, "Shotbox", 112, 448, "SHOTBOX"),
    ALL_CAT(50, "Macro", 210, 448, "MACRO"),
    ALL_CAT(51, "Macro\nAttachment", 308, 448, "MACROATC"),
    ALL_CAT(52, "Menu\nMacro", 406, 448, "MENUMACRO"),
    {},
};
#undef ALL_CAT
#undef ALL_BT

const KnobDef nb_file_all[] = {{-1, nullptr, 0, 0, 0, nullptr, 0}};
const PageProcDef pc_file_all = {pc_file_all_proc, pc_file_all_create};

namespace {

constexpr const char kCategoryPrefix[] = "LOCAL@File@All@Category@";
// These must stay equal to the ids given in bt_file_all, since they are used to disable or cut off
// those buttons.
constexpr int kFmemButton = 22, kClearButton = 8;

// The selections an operation runs with: those at its confirmation, kept
// while its removals run (the buttons stay live meanwhile).
int RunSelected[ALL_CATEGORIES];
int RunFmem = 0;
// The target-directory removals of a save or copy, and the time left for
// the last of them to report its end (milliseconds; 0 while none waits).
RemovalGate AllGate = {"All", nullptr, {}, 0};
constexpr int kRemovalDeadline = 60000;
int AllGate_Timeout = 0;
// The progress text of a load: one "#" per outstanding find.
char ProgressLine[32];

// A null text matches nothing, so a message without a path falls through all comparisons.
bool is(intptr_t text, const char *s) { return text && std::strcmp(MsgText(text), s) == 0; }

// Both counts are held within 0 to 8: a negative count gives loops that do nothing, and a count of
// 10 is cut to 8.
int switchers_of_mine() { return SYS_MySwrMax < 0 ? 0 : (SYS_MySwrMax > 8 ? 8 : SYS_MySwrMax); }
int vqes_of_mine() { return SYS_MyVqeMax < 0 ? 0 : (SYS_MyVqeMax > 8 ? 8 : SYS_MyVqeMax); }
bool model5() { return GL_VqeModel[0] == 5; }
// A range test, which holds only while the store kinds lie next to each other between STORE_HDD
// and STORE_NETWORK.
bool is_store(int store) { return store >= STORE_HDD && store <= STORE_NETWORK; }

// The rows the categories work under.
int effect_row() { return model5() ? 7 : 28; }
int snapshot_row() { return model5() ? 16 : 29; }
// Dual link is tested before the model, so it wins when both apply: 36 with dual link, else 9 on
// model 5, else 8.
int eff100_row() { return isDualProc_DualLink() ? 36 : model5() ? 9 : 8; }
int eff200_row() { return isDualProc_DualLink() ? 37 : model5() ? 11 : 10; }
// There is no model 5 value here, so callers leave this row out when model5() holds.
int eff300_row() { return isDualProc_DualLink() ? 38 : 12; }

// A request of the file-transfer client still works on the File pages' list.
bool list_busy()
{
    // Requests hold the address of the list variable, not of its first node, so the comparison
    // still works when the list's content changes.
    for (const FileRequest *r = QueueRoot; r; r = r->next)
        if (r->list == &FileXferList)
            return true;
    return false;
}

void progress_text(int count)
{
    // At most 31 marks leave room for the terminator in the 32 bytes; a count of 40 shows 31 of
    // them, a negative count none.
    int n = count < 0 ? 0 : count > 31 ? 31 : count;
    std::memset(ProgressLine, '#', static_cast<size_t>(n));
    ProgressLine[n] = 0;
    if (AllLoadCount_PaneID)
        PaneProgress_SetProg(AllLoadCount_PaneID, 0, ProgressLine);
}

// ---- saving: the registers of each category ----------------------------------

void save_one(int row, int number, int group, int column, int host, const char *name)
{
    // The row is not an argument of all_save_addxfer; it travels in the global RegionGrp and
    // therefore has to be set before every pair.
    RegionGrp = row;
    RegisterFileInfo info{};
    info.number = number;
    info.group = group;
    info.column = column;
    info.host = host;
    ktr_strncpy(info.name, name ? name : "", sizeof info.name);
    all_save_addxfer(&info);
}

void save_per_switcher(int row, int number, int group, int column, const char *name)
{
    for (int i = 0; i < switchers_of_mine(); i++)
        save_one(row, number, group, column, i, name);
}

// One register of a region on the devices that hold it: each switcher
// (regions 0-15), each effects-processor role (16-23), else the panel.
void save_split(int row, int region, int number, int group, int column, const char *name)
{
    if (region < 16) {
        save_per_switcher(row, number, group, column, name);
    } else if (region < 24) {
        // A role region can live on up to two hosts, and each gets its own pair. When
        // file_vqe_region_hosts returns 0, nothing is saved for the region.
        int hosts[2];
        const int n = file_vqe_region_hosts(region, hosts);
        for (int i = 0; i < n; i++)
            save_one(row, number, group, column, hosts[i], name);
    } else {
        save_one(row, number, group, column, 0, name);
    }
}

using BankExist = int (*)(int, int);
using BankName = const char *(*)(int, int);

// A VQE wipe bank: every present role with its bank, in the order of the
// roles.
void save_wipe_bank(int row, BankExist exist, BankName name)
{
    struct RoleBank {
        int role, bank;
    };
    // With dual link each of the four roles has a bank of its own. Otherwise a role and its S
    // partner share one: a register in bank 1 then gives two pairs, both with column 1, one for
    // host SYS_MyVqe2 and one for SYS_MyVqe2S.
    RoleBank order[4];
    if (isDualProc_DualLink()) {
        order[0] = {SYS_MyVqe1, 0};
        order[1] = {SYS_MyVqe2, 1};
        order[2] = {SYS_MyVqe1S, 2};
        order[3] = {SYS_MyVqe2S, 3};
    } else {
        order[0] = {SYS_MyVqe1, 0};
        order[1] = {SYS_MyVqe1S, 0};
        order[2] = {SYS_MyVqe2, 1};
        order[3] = {SYS_MyVqe2S, 1};
    }
    // The number is the outer loop, so all roles of one register follow each other in the list. A
    // role that is negative or not below vqes_of_mine() is absent and is passed over before its
    // bank is asked.
    for (int n = 0; n < REG_EFFXXX_COUNT; n++)
        for (const RoleBank &rb : order)
            if (rb.role >= 0 && rb.role < vqes_of_mine() && exist(rb.bank, n))
                save_one(row, n, 0, rb.bank, rb.role, name(rb.bank, n));
}

// ---- loading: the finds and what they found ------------------------------------

// The register-index range a category's files may carry on a row.
struct LoadRow {
    int row, first, last;
};

// Fills in the rows on which a found file of the category is tried and returns how many there are,
// 0 for an unknown category. Both ends of a number range are included.
int load_rows(int category, LoadRow rows[5])
{
    switch (category) {
    case 0: rows[0] = {0, 0, 0}; return 1;
    case 1: rows[0] = {1, 0, 0}; return 1;
    case 2: rows[0] = {2, 0, 0}; return 1;
    case 3: rows[0] = {3, 0, 0}; return 1;
    // Effects are the one category spread over several rows, four on model 5 and five otherwise,
    // which is why callers provide five slots. Number 120 is outside 0 to 98 on the first row but
    // fits 99 to 249 on row 35.
    case 4: {
        int n = 0;
        rows[n++] = {effect_row(), 0, 98};
        rows[n++] = {35, 99, 249};
        rows[n++] = {eff100_row(), 0, 98};
        rows[n++] = {eff200_row(), 0, 98};
        if (!model5())
            rows[n++] = {eff300_row(), 0, 98};
        return n;
    }
    case 5: rows[0] = {snapshot_row(), 0, 98}; return 1;
    case 6: rows[0] = {30, 0, 9}; return 1;
    case 7: rows[0] = {31, 0, 9}; return 1;
    case 8: rows[0] = {19, 0, 3}; return 1;
    case 9: rows[0] = {20, 0, 98}; return 1;
    case 10: rows[0] = {21, 0, 249}; return 1;
    case 11: rows[0] = {22, 0, 0}; return 1;
    case 12: rows[0] = {33, 0, 98}; return 1;
    default: return 0;
    }
}

// The device's clearing of a category before it is loaded.
void load_clear(int category)
{
    // Indexed by category number. A null entry means no command is sent: setup, the initial
    // status, both memories and the macro attachment are not cleared here, and menu macros (12)
    // are handled by the call below before the table is read.
    static const char *const kClear[ALL_CATEGORIES] = {
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        "put Register@All Delete@Effect@MP2#true",
        "put Register@All Delete@Snapshot@MP2#true",
        "put Register@All Delete@Wipe Snapshot@MP2#true",
        "put Register@All Delete@VQE Wipe Snapshot@MP2#true",
        "put Register@All Delete@Key Snapshot#true",
        "put Register@All Delete@Shotbox#true",
        "put Register@All Delete@Macro#true",
        nullptr,
        nullptr,
    };
    if (category == 12)
        MM_Register_Data_All_Delete();
    else if (kClear[category])
        Net_SendCommand(kClear[category]);
}

// One found path of a category's find (null: the find ended).
int load_found(int, intptr_t data, const char *entry, const char *)
{
    // The category number was handed to File_ExecFind as data and comes back here. It is checked
    // because it goes on to index the table in load_clear.
    const int category = static_cast<int>(data);
    if (category < 0 || category >= ALL_CATEGORIES)
        return 0;
    // A category is cleared when its find has ended, even if the find gave no file. The clearing
    // comes before the countdown, since the last countdown starts the wait that leads to the
    // transfers.
    if (!entry) {
        if (All_ClearBeforeLoad)
            load_clear(category);
        all_load_countdown();
        return 0;
    }
    // The prefix is taken off here because the functions that add the pair put it in front of the
    // path again.
    const char *path = std::strncmp(entry, "MYHOST:", 7) ? entry : entry + 7;
    if (!fmem::listed_name_safe(path)) {
        Log_Output(3, LOGMOD_PAGES, "All load: a found name with a comma or control character is left out");
        return 0;
    }
    LoadRow rows[5];
    const int n = load_rows(category, rows);
    for (int k = 0; k < n; k++) {
        // Each row parses a fresh copy of the path, so whatever an earlier try did to the buffer
        // cannot affect the next one.
        char buf[512];
        ktr_strncpy(buf, path, sizeof buf);
        RegisterFileInfo info{};
        const int r = name2info_row(rows[k].row, buf, &info);
        // A row is passed over when the name does not parse on it or its number is out of range;
        // the file may still fit a later row. An effect file numbered 99, for example, fails the
        // first range and can be taken on row 35.
        if (r < 0 || info.number < rows[k].first || info.number > rows[k].last) {
            Log_Output(1, LOGMOD_PAGES, "All load: %s skipped on row %d (%d, number %d)", path, rows[k].row, r,
                       r < 0 ? -1 : info.number);
            continue;
        }
        info.host &= 0xFF;
        // Set again for every accepted row, because the loop changes rows and load_find sets the
        // same global for other categories.
        RegionGrp = rows[k].row;
        if (category == 12)
            mm_all_load_addxfer(&info, path);
        else
            all_load_addxfer(&info, path);
    }
    return 0;
}

// The find of a category in the store of the running load; 0 when sent.
int load_find(int category)
{
    if (category == 0)
        PaneRegion_InitID(0);
    char dir[512];
    // The find needs the category directory with a closing slash, so SYSTEM and MACRO under the
    // store root become SYSTEM/MACRO/.
    if (all_store_path(AllDev, AllDir, AllTbl[category].category, dir, sizeof dir) < 0)
        return -1;
    fmem::path_append(dir, sizeof dir, "/");
    LoadRow rows[5];
    if (load_rows(category, rows) > 0)
        RegionGrp = rows[0].row;
    return File_ExecFind(dir, "*.*.*", load_found, category) < 0 ? -1 : 0;
}

// ---- copying --------------------------------------------------------------------

int copy_category(int index)
{
    if (index == 0)
        PaneRegion_InitID(0);
    char src[512], dst[512];
    // The source goes down to the category, while the target stops at the directory: copying MACRO
    // from SYSTEM gives the source SYSTEM/MACRO/ and a target ending in the chosen directory and a
    // slash.
    if (all_store_path(AllDevA, AllDirA, AllTbl[index].category, src, sizeof src) < 0 ||
        all_store_path(AllDevB, AllDirB, "", dst, sizeof dst) < 0)
        return -1;
    fmem::path_append(src, sizeof src, "/");
    return File_XferList_Add(&FileXferList, src, dst);
}

// ---- the runs -------------------------------------------------------------------

int list_done(int, intptr_t)
{
    xferlist_result_display();
    return 0;
}

// The list of a save (processors to store) or a copy (store to store),
// built once the target's removals have ended, and started.
void run_list(bool save)
{
    // The category functions append to this list, so pairs left from an earlier operation would
    // otherwise run again with the new ones.
    File_XferList_RemoveAll(&FileXferList);
    if (RunFmem)
        save ? all_framemem_save() : all_framemem_copy();
    else
        for (int i = 0; i < ALL_CATEGORIES; i++)
            if (RunSelected[i])
                (save ? AllTbl[i].save : AllTbl[i].copy)();
    const char *what = save ? "save" : "copy";
    // The list stays empty when nothing was selected or no register of the selected categories
    // exists. By this time the directories of the selected categories have already been removed.
    if (!FileXferList) {
        Log_Output(1, LOGMOD_PAGES, "All %s: nothing to do", what);
        return;
    }
    // A save holds pairs of files, a copy pairs of directories, so each goes to its own call of
    // the client. Both end in list_done, which shows the result.
    const int label = save ? File_ExecTransferList(&FileXferList, list_done, 0)
                           : File_ExecCopydirList(&FileXferList, list_done, 0);
    if (label < 0)
        Log_Output(3, LOGMOD_PAGES, "All %s: the list could not be started", what);
}

void save_run()
{
    // The removals have ended, so the deadline is taken away first; left running, it would later
    // report a failure for an operation that had started.
    AllGate_Timeout = 0;
    run_list(true);
}
void copy_run()
{
    AllGate_Timeout = 0;
    run_list(false);
}

void keep_selection()
{
    for (int i = 0; i < ALL_CATEGORIES; i++)
        RunSelected[i] = AllTbl[i].selected;
    RunFmem = FMEM_SelectOnOff;
}

// The removals of the target of a save or copy, then `then` once every
// removal has ended; -1 when refused (nothing removed).
int clear_then(int store, const char *directory, void (*then)(), const char *what)
{
    if (!is_store(store)) {
        Log_Output(3, LOGMOD_PAGES, "All %s refused: store kind %d is no store", what, store);
        return -1;
    }
    if (list_busy()) {
        Log_Output(3, LOGMOD_PAGES, "All %s refused: a transfer of the File pages is running", what);
        return -1;
    }
    // Begun before the selections are kept: if the gate refuses because it still holds another
    // operation, the selections that operation will use stay untouched.
    if (removal_gate_begin(&AllGate, then) < 0)
        return -1;
    keep_selection();
    RefreshScreen();
    if (RunFmem) {
        all_framemem_rmdir(store, directory);
    } else {
        // Only directories of selected categories are removed; other content of the target
        // directory stays. A category whose path cannot be built is left out.
        for (int i = 0; i < ALL_CATEGORIES; i++) {
            char dir[512];
            if (RunSelected[i] && all_store_path(store, directory, AllTbl[i].category, dir, sizeof dir) == 0)
                removal_gate_rmdir(&AllGate, dir);
        }
    }
    removal_gate_close(&AllGate);
    // Checked after the gate is closed, because without waiting removals there is no end to wait
    // for. A deadline set regardless could remain after the run function had already put it to 0.
    if (removal_gate_pending(&AllGate) > 0)
        AllGate_Timeout = kRemovalDeadline;
    return 0;
}

// A removal whose end never reports gives up the operation it holds, so
// that the next one is not refused for good.
void removal_wait(int elapsed)
{
    if (AllGate_Timeout == 0)
        return;
    // Each tick takes off the time it reports, so ticks of 100 ms use up the deadline after 600 of
    // them.
    AllGate_Timeout -= elapsed;
    if (AllGate_Timeout > 0)
        return;
    AllGate_Timeout = 0;
    Log_Output(3, LOGMOD_PAGES, "All: %d target directory removal(s) did not end within %d ms; nothing was started",
               removal_gate_pending(&AllGate), kRemovalDeadline);
    // The reset comes after the log line, which still needs the number of pending removals. It
    // also drops the held operation, so nothing is saved or copied later.
    removal_gate_reset(&AllGate);
    PaneMessage_Create("Error", 2,
                       "The target directory could not be cleared\nin time.\n\nNothing was saved or copied.");
}

// ---- the page --------------------------------------------------------------------

void pwon_to_system(int side, bool always)
{
    // Moves a side that shows the autoload directory of the hard disk to the default directory.
    // Entering the page does this in every case; after a device or directory choice the side may
    // stay there while GL_AutoLoad is set. The remembered hard disk directory is changed too, so
    // that both agree.
    const FileSideRefs &s = *file_side(side);
    if (*s.dev == STORE_HDD && !std::strcmp(s.dir, FILE_DIR_AUTOLOAD) && (always || !GL_AutoLoad)) {
        ktr_strncpy(s.dir, FILE_DIR_DEFAULT, 16);
        ktr_strncpy(s.dir_hdd, FILE_DIR_DEFAULT, 16);
    }
}

// The directory lists of the store kinds in use, each once, and the side
// buttons.
void refresh_sides()
{
    if (is_store(DevA))
        get_dirlist(DevA);
    if (is_store(DevB) && DevB != DevA)
        get_dirlist(DevB);
    file_dual_captions();
}

void draw_labels()
{
    TDL_SymbolS(110, 120, "Device", 3, 0xFFFFFF);
    TDL_SymbolS(406, 120, "Device", 3, 0xFFFFFF);
    TDL_SymbolS(210, 120, "Directory", 3, 0xFFFFFF);
    TDL_SymbolS(506, 120, "Directory", 3, 0xFFFFFF);
    // These lines join each device button to its directory button: the left one ends at x 198 and
    // the next begins at 210, and y 156 is half the height of both.
    TDL_LineS(199, 156, 209, 156, 0xFFFFFF);
    TDL_LineS(495, 156, 505, 156, 0xFFFFFF);
    if (GL_ContinuousLoad)
        TDL_SymbolS(280, 230, "))) Continuous (((", 9, 0xFF0000);
    TDL_UpdateRect(100, 110, 700, 250);
}

void category_toggle(const char *category)
{
    for (int i = 0; i < ALL_CATEGORIES; i++)
        if (!std::strcmp(AllTbl[i].category, category)) {
            // A category choice ends the frame memory selection, so the clear button, which that
            // selection had locked, is released as well.
            AllTbl[i].selected = !AllTbl[i].selected;
            FMEM_SelectOnOff = 0;
            BT_SetDisable(kClearButton, 0);
            all_buttons();
            return;
        }
    Log_Output(3, LOGMOD_PAGES, "All page: no category %s", category);
}

void all_select()
{
    // With every category selected the button clears them all; in any other state it selects them
    // all. If 12 of 13 are on, the flag is 0 and the press adds the last one.
    const int to = ALLSelectOnOff ? 0 : 1;
    for (int i = 0; i < ALL_CATEGORIES; i++)
        AllTbl[i].selected = to;
    FMEM_SelectOnOff = 0;
    BT_SetDisable(kClearButton, 0);
    all_buttons();
}

void fmem_toggle()
{
    FMEM_SelectOnOff = !FMEM_SelectOnOff;
    // A frame memory load always runs with clearing on, so the flag is forced and its button
    // locked. Switching it off again releases the button but does not bring back the earlier
    // category choice.
    if (FMEM_SelectOnOff) {
        All_ClearBeforeLoad = 1;
        BT_SetDisable(kClearButton, 1);
        for (int i = 0; i < ALL_CATEGORIES; i++)
            AllTbl[i].selected = 0;
    } else {
        BT_SetDisable(kClearButton, 0);
    }
    all_buttons();
}

// The wait between the last find of a load and its transfers.
void load_wait(int elapsed)
{
    // Holds the transfers back until file processing has been quiet for the whole countdown. If
    // GL_FileProcessing is seen, the countdown stops, and a new one of 3000 begins only once it
    // has gone. For example, processing seen 400 into a wait of 5000 drops the remaining 4600, and
    // the transfers start 3000 after processing ends.
    if (!AllLoad_DelTimeout)
        return;
    if (AllLoad_Deleting) {
        if (!GL_FileProcessing) {
            AllLoad_Deleting = 0;
            AllLoad_DelTimeout = 3000;
        }
        return;
    }
    if (GL_FileProcessing) {
        AllLoad_Deleting = 1;
        AllLoad_DelTimeout = 3000;
        return;
    }
    AllLoad_DelTimeout -= elapsed;
    if (AllLoad_DelTimeout >= 1)
        return;
    AllLoad_DelTimeout = 0;
    // The progress pane is closed and its id forgotten before the transfers begin. An empty list,
    // when no file was found or accepted, starts nothing.
    if (AllLoadCount_PaneID)
        Pane_SetQuitFlag(AllLoadCount_PaneID);
    AllLoadCount_PaneID = 0;
    if (FileXferList && File_ExecTransferList(&FileXferList, list_done, 0) < 0)
        Log_Output(3, LOGMOD_PAGES, "All load: the transfers could not be started");
}

void continuous(int elapsed)
{
    if (AutoLoadRequest) {
        // When the time is up, the request is set to 0 first and the operation then runs as if its
        // pane had been answered with yes. No pane is opened, so it works with the AllDev and
        // AllDir of the last confirmed direction.
        AutoLoadRequest -= elapsed;
        if (AutoLoadRequest < 1) {
            AutoLoadRequest = 0;
            RefreshScreen();
            all_load_exec(1);
        }
    }
    if (AutoSaveRequest) {
        AutoSaveRequest -= elapsed;
        if (AutoSaveRequest < 1) {
            AutoSaveRequest = 0;
            RefreshScreen();
            all_save_exec(1);
        }
    }
}

// A device or directory pane of a side closed with choice `id`.
void side_chosen(int side, int (*change)(int), int id)
{
    // A negative result means the side did not change, so neither the directory lists nor the
    // captions need renewing.
    if (change(id) < 0)
        return;
    pwon_to_system(side, false);
    refresh_sides();
}

} // namespace

// ---- paths -------------------------------------------------------------------------

int all_store_path(int store, const char *directory, const char *rest, char *out, size_t size)
{
    if (!out || size == 0)
        return -1;
    // Emptied before the store is checked, so a refused store kind leaves an empty string and not
    // an old path.
    out[0] = 0;
    if (!is_store(store))
        return -1;
    fmem::store_root(store, out, size);
    char dir[16];
    // The directory is cut to 15 characters. Then the parts are joined: root, directory, slash,
    // rest; with an empty rest the path ends in the slash, which copy_category relies on for its
    // target.
    ktr_strncpy(dir, directory ? directory : "", sizeof dir);
    fmem::path_append(out, size, dir);
    fmem::path_append(out, size, "/");
    fmem::path_append(out, size, rest ? rest : "");
    return 0;
}

// AllGate is private to this file. This function and the next let the frame memory operations add
// their removals to the same gate and read how many still wait.
int all_target_rmdir(const char *dir) { return removal_gate_rmdir(&AllGate, dir); }

int all_removals_pending() { return removal_gate_pending(&AllGate); }

// ---- transfer pairs ------------------------------------------------------------------

int all_save_addxfer(const RegisterFileInfo *info)
{
    if (!info)
        return -1;
    char src[512], dst[512];
    if (info2name(info, src, STORE_REGISTER, "", sizeof src) < 0)
        return -1;
    RegisterFileInfo store = *info;
    // The source name keeps the full host value, while the name in the store uses only its low
    // byte. Loading applies the same mask to the host it parsed.
    store.host &= 0xFF;
    if (info2name(&store, dst, AllDev, AllDir, sizeof dst) < 0)
        return -1;
    if (File_XferList_Add(&FileXferList, src, dst) < 0)
        return -1;
    // Reached only when the pair is in the list, so a refused pair brings no version files with
    // it.
    file_version_files(src, dst);
    return 0;
}

int mm_all_save_addxfer(const RegisterFileInfo *info)
{
    if (!info)
        return -1;
    char src[512], dst[512];
    mm_info2name(info, src, STORE_REGISTER, "", sizeof src);
    mm_info2name(info, dst, AllDev, AllDir, sizeof dst);
    // The result of mm_info2name is not used; a name that could not be made is recognised by its
    // empty string.
    if (!src[0] || !dst[0])
        return -1;
    return File_XferList_Add(&FileXferList, src, dst);
}

int all_load_addxfer(const RegisterFileInfo *info, const char *path)
{
    if (!info || !path)
        return -1;
    char dst[512];
    if (info2name(info, dst, STORE_REGISTER, "", sizeof dst) < 0)
        return -1;
    // The source is the path exactly as it was found, and only the target is built from the parsed
    // info. A file whose name differs from what info2name would make is therefore still read from
    // the right place.
    const std::string src = std::string("MYHOST:") + path;
    return File_XferList_Add(&FileXferList, src.c_str(), dst);
}

int mm_all_load_addxfer(const RegisterFileInfo *info, const char *path)
{
    if (!info || !path)
        return -1;
    char dst[512];
    mm_info2name(info, dst, STORE_REGISTER, "", sizeof dst);
    if (!dst[0])
        return -1;
    const std::string src = std::string("MYHOST:") + path;
    return File_XferList_Add(&FileXferList, src.c_str(), dst);
}

// ---- the categories ------------------------------------------------------------------

int all_setup_save()
{
    // Sets up the regions of row 0 before PaneRegion_GetGrpID is asked about them further down.
    PaneRegion_InitID(0);
    const int nswr = switchers_of_mine();
    for (int i = 0; i < nswr; i++) {
        save_one(0, 0, 0, i, i, "SETUP");
        // A missing device entry counts as model 0. Models 64, 128 and 256 get a second file
        // unless dual link is on, in a column behind those of all switchers: with two switchers,
        // switcher 0 uses columns 0 and 2, switcher 1 columns 1 and 3.
        const int m = DEV_MySwr[i] ? DEV_MySwr[i]->model : 0;
        if ((m == 64 || m == 128 || m == 256) && !isDualProc_DualLink())
            save_one(0, 0, 0, nswr + i, i, "SETUP");
    }
    for (int i = 0; i < vqes_of_mine(); i++)
        save_one(0, 0, 1, i, i, "SETUP");
    // Groups 0 and 1 belong to the switchers and effects processors; the cells of the other groups
    // are saved once, with host 0, and only where the region table has an id.
    for (int g = 2; g <= 7; g++)
        for (int c = 0; c < 12; c++)
            if (PaneRegion_GetGrpID(0, g, c))
                save_one(0, 0, g, c, 0, "SETUP");
    return 0;
}

int all_initstat_save()
{
    // The group tells the kind of device: 0 for switchers, 1 for effects processors, and 2 for the
    // single file saved with host 0.
    for (int i = 0; i < switchers_of_mine(); i++)
        save_one(1, 0, 0, i, i, "INITSTAT");
    for (int i = 0; i < vqes_of_mine(); i++)
        save_one(1, 0, 1, i, i, "INITSTAT");
    save_one(1, 0, 2, 0, 0, "INITSTAT");
    return 0;
}

int all_keymem_save()
{
    for (int i = 0; i < switchers_of_mine(); i++)
        save_one(2, 0, 0, 0, i, "KEYMEM");
    return 0;
}

int all_vprocmem_save()
{
    for (int i = 0; i < switchers_of_mine(); i++)
        save_one(3, 0, 0, 0, i, "VPROCMEM");
    return 0;
}

int all_effect_save()
{
    const int row = effect_row();
    // Numbers 0 to 98 are saved for every region, and save_split decides from the region on how
    // many devices. The cell has to be looked up once per region, as it gives the group and column
    // of the file name.
    for (int region = 0; region < REG_EFFECT_REGIONS; region++) {
        int g, c;
        file_effect_region_cell(region, &g, &c);
        for (int n = 0; n < 99; n++)
            if (Register_Exist_Effect(region, n))
                save_split(row, region, n, g, c, Register_Name_Effect(region, n));
    }
    for (int region = 24; region <= 36; region++) {
        int g, c;
        file_effect_region_cell(region, &g, &c);
        for (int n = 99; n < REG_EFFECT_COUNT; n++)
            if (Register_Exist_Effect(region, n))
                save_one(row, n, g, c, 0, Register_Name_Effect(region, n));
    }
    save_wipe_bank(eff100_row(), Register_Exist_Eff100, Register_Name_Eff100);
    save_wipe_bank(eff200_row(), Register_Exist_Eff200, Register_Name_Eff200);
    // Left out on model 5, just as load_rows offers no such row there.
    if (!model5())
        save_wipe_bank(eff300_row(), Register_Exist_Eff300, Register_Name_Eff300);
    return 0;
}

int all_snapshot_save()
{
    const int row = snapshot_row();
    for (int region = 0; region < REG_SNAPSHOT_REGIONS; region++) {
        int g, c;
        file_snapshot_region_cell(region, &g, &c);
        for (int n = 0; n < REG_SNAPSHOT_COUNT; n++)
            if (Register_Exist_Snapshot(region, n))
                save_split(row, region, n, g, c, Register_Name_Snapshot(region, n));
    }
    return 0;
}

int all_wipess_save()
{
    for (int region = 0; region < REG_WIPESS_REGIONS; region++)
        for (int n = 0; n < REG_WIPESS_COUNT; n++)
            if (Register_Exist_WipeSS(region, n))
                save_per_switcher(30, n, region, 0, Register_Name_WipeSS(region, n));
    return 0;
}

int all_vqess_save()
{
    for (int region = 0; region < REG_VQESS_REGIONS; region++)
        for (int n = 0; n < REG_VQESS_COUNT; n++)
            if (Register_Exist_VQESS(region, n))
                save_per_switcher(31, n, region, 0, Register_Name_VQESS(region, n));
    return 0;
}

int all_keyss_save()
{
    // Four keys make a group, so key 5 is saved as group 1, column 1.
    for (int key = 0; key < REG_KEYSS_KEYS; key++)
        for (int n = 0; n < REG_KEYSS_COUNT; n++)
            if (Register_Exist_KeySS(key, n))
                save_per_switcher(19, n, key / 4, key % 4, Register_Name_KeySS(key, n));
    return 0;
}

int all_shotbox_save()
{
    for (int n = 0; n < REG_SHOTBOX_COUNT; n++)
        if (Register_Exist_Shotbox(0, n))
            save_one(20, n, 0, 0, 0, Register_Name_Shotbox(0, n));
    return 0;
}

int all_macro_save()
{
    for (int n = 0; n < REG_MACRO_COUNT; n++)
        if (Register_Exist_Macro(0, n))
            save_one(21, n, 0, 0, 0, Register_Name_Macro(0, n));
    return 0;
}

int all_macroatc_save()
{
    // There is one file for all attachments, and it is saved without asking whether anything is in
    // it.
    save_one(22, 0, 0, 0, 0, "MACROATC");
    return 0;
}

int all_m_macro_save()
{
    // Menu macros do not pass through save_one, so the row is set here, once for the whole loop.
    RegionGrp = 33;
    for (int n = 0; n < MM_REGISTERS; n++) {
        if (mm_regster_tbl[n].empty)
            continue;
        RegisterFileInfo info{};
        info.number = n;
        // The precision limits the read to 8 characters, so the stored name needs no terminator
        // when it fills them.
        std::snprintf(info.name, sizeof info.name, "%.8s", mm_regster_tbl[n].name);
        mm_all_save_addxfer(&info);
    }
    return 0;
}

// Makes the load and copy functions of a category. The index is written out by hand below and has
// to match the category's position in AllTbl, or one button would load the files of another.
#define ALL_CATEGORY_DEFINE(name, index)                                                                           \
    int all_##name##_load() { return load_find(index); }                                                           \
    int all_##name##_copy() { return copy_category(index); }
ALL_CATEGORY_DEFINE(setup, 0)
ALL_CATEGORY_DEFINE(initstat, 1)
ALL_CATEGORY_DEFINE(keymem, 2)
ALL_CATEGORY_DEFINE(vprocmem, 3)
ALL_CATEGORY_DEFINE(effect, 4)
ALL_CATEGORY_DEFINE(snapshot, 5)
ALL_CATEGORY_DEFINE(wipess, 6)
ALL_CATEGORY_DEFINE(vqess, 7)
ALL_CATEGORY_DEFINE(keyss, 8)
ALL_CATEGORY_DEFINE(shotbox, 9)
ALL_CATEGORY_DEFINE(macro, 10)
ALL_CATEGORY_DEFINE(macroatc, 11)
ALL_CATEGORY_DEFINE(m_macro, 12)
#undef ALL_CATEGORY_DEFINE

// ---- operations ------------------------------------------------------------------------

void all_buttons()
{
    char line[96];
    // Starts at 1 and falls to 0 at the first category that is off. The flags are sent to the
    // buttons as tallies, so code that changes a flag has to call this function before the page
    // shows it.
    int every = 1;
    for (int i = 0; i < ALL_CATEGORIES; i++) {
        std::snprintf(line, sizeof line, "%s%s#%s", kCategoryPrefix, AllTbl[i].category, Bool(AllTbl[i].selected));
        SendDummyTally(line);
        every = every && AllTbl[i].selected;
    }
    ALLSelectOnOff = every;
    std::snprintf(line, sizeof line, "LOCAL@File@All@All Select#%s", Bool(ALLSelectOnOff));
    SendDummyTally(line);
    std::snprintf(line, sizeof line, "LOCAL@File@All@CLR Before Load#%s", Bool(All_ClearBeforeLoad));
    SendDummyTally(line);
    std::snprintf(line, sizeof line, "%sFRAMEMEM#%s", kCategoryPrefix, Bool(FMEM_SelectOnOff));
    SendDummyTally(line);
}

int all_file_load_lock()
{
    bool locked = false;
    for (int i = 0; i < ALL_CATEGORIES; i++)
        locked = locked || (AllTbl[i].selected && GL_FileLock[i]);
    if (!locked)
        return 0;
    CreateWindow(4, "Load", 1,
                 "The categories set on the \"File Load Lock\n(Menu 7317.2)\" cannot be loaded.\nThe categories set "
                 "as \"Lock\" will not be\nselected.\nPlease confirm the categories again and load.",
                 nullptr, 0);
    // category_toggle flips a flag, so it may be called only for categories that are on; a locked
    // one that is off would otherwise be selected. The return value 1 ends this attempt, and the
    // user starts the load again with what remains selected.
    for (int i = 0; i < ALL_CATEGORIES; i++)
        if (AllTbl[i].selected && GL_FileLock[i])
            category_toggle(AllTbl[i].category);
    return 1;
}

int all_save_sel()
{
    AllSave_PaneID = PaneYesNo_Create("All Save", 1,
                                      "This operation will cause the contents of \ntarget directory will be cleared "
                                      "before saving\nfiles.\n\n\nContinue?");
    return 0;
}

int all_load_sel()
{
    AllLoad_PaneID = PaneYesNo_Create("All Load", 1, "Are you sure?");
    return 0;
}

int all_copy_sel()
{
    // The target is cleared before copying, so with the same store and directory on both sides the
    // files would be gone before they could be read.
    if (AllDevA == AllDevB && !std::strcmp(AllDirA, AllDirB)) {
        PaneMessage_Create("Error", 2,
                           "\"Source\" and \"Target\" are the same directory.\n\nPlease change the \"Source\" or "
                           "the \"Target\"\ndirectory.");
        return -1;
    }
    AllCopy_PaneID = PaneYesNo_Create("All Copy", 1,
                                      "This operation will cause the contents of \ntarget directory will be cleared "
                                      "before copying\nfiles.\n\n\nContinue?");
    return 0;
}

int all_save_exec(int answer)
{
    // Forgotten whatever the answer, so a later pane message cannot be taken for this one. Only
    // the answer 1 goes on.
    AllSave_PaneID = 0;
    if (answer != 1)
        return -1;
    if (GL_ContinuousLoad)
        AutoSave = 1;
    return clear_then(AllDev, AllDir, save_run, "save");
}

int all_copy_exec(int answer)
{
    AllCopy_PaneID = 0;
    if (answer != 1)
        return -1;
    return clear_then(AllDevB, AllDirB, copy_run, "copy");
}

int all_load_exec(int answer)
{
    AllLoad_PaneID = 0;
    if (answer != 1)
        return -1;
    if (!is_store(AllDev))
        return -1;
    // A load has three stages that can overlap a new one: finds or the progress pane, the wait,
    // and the transfers. All three are checked, because they share the counter and the list that
    // are reset below. The pane must also still exist, so that an old id alone does not block
    // loading.
    if (list_busy() || (AllLoadCount_PaneID && Pane_Exist(AllLoadCount_PaneID)) || AllLoad_DelTimeout) {
        Log_Output(3, LOGMOD_PAGES, "All load refused: the last load or a transfer of the File pages is running");
        return -1;
    }
    if (GL_ContinuousLoad)
        AutoLoad = 1;
    AllLoadCount = 0;
    AllLoad_DelTimeout = AllLoad_Deleting = 0;
    // Emptied before the finds are sent, since load_found appends to the list as their results
    // arrive.
    File_XferList_RemoveAll(&FileXferList);
    if (FMEM_SelectOnOff) {
        all_fmem_found_free();
        FindFolder = 0;
        return all_framemem_load();
    }
    // Only finds that were really sent are counted, because each of them takes one off again when
    // it ends. With three categories selected and one find refused, the count is 2 and the pane
    // shows two marks.
    for (int i = 0; i < ALL_CATEGORIES; i++)
        if (AllTbl[i].selected && AllTbl[i].load() == 0)
            AllLoadCount++;
    if (AllLoadCount > 0) {
        AllLoadCount_PaneID = PaneProgress_Create("Load", "Preparing...", 0);
        progress_text(AllLoadCount);
    }
    return 0;
}

void all_load_countdown()
{
    // An end that arrives when nothing is counted, for example after pc_file_all_Reset, must not
    // start a wait.
    if (AllLoadCount <= 0)
        return;
    if (--AllLoadCount > 0) {
        progress_text(AllLoadCount);
        return;
    }
    AllLoad_Deleting = 0;
    // After clearing, the long wait gives the devices time to show that they are processing, which
    // load_wait then follows. Without clearing, the value 1 runs out at the first step, unless
    // files are being processed.
    AllLoad_DelTimeout = All_ClearBeforeLoad ? 5000 : 1;
}

namespace {

// The operation from side `from` to side `to`: a save when `from` holds
// Register, a load when `to` does, else a copy.
int dual_sel(int from, int to)
{
    const FileSideRefs &src = *file_side(from), &dst = *file_side(to);
    // The locks concern only loads, so they are checked only when the target is Register.
    if (*dst.dev == STORE_REGISTER && all_file_load_lock() == 1)
        return -1;
    FMEMAllLoad = 0;
    if (*src.dev == STORE_REGISTER) {
        if (*dst.dev == STORE_REGISTER)
            return -1;
        all_save_sel();
        // The store and directory are copied from the side at this moment, so changing the side's
        // buttons while the pane is open does not redirect the operation.
        AllDev = *dst.dev;
        ktr_strncpy(AllDir, dst.dir, sizeof AllDir);
    } else if (*dst.dev != STORE_REGISTER) {
        // A and B mean source and target here, not the sides of the page: in a copy from right to
        // left AllDevA receives the store of side B. They are set before all_copy_sel, which
        // compares them.
        AllDevA = *src.dev;
        ktr_strncpy(AllDirA, src.dir, sizeof AllDirA);
        AllDevB = *dst.dev;
        ktr_strncpy(AllDirB, dst.dir, sizeof AllDirB);
        return all_copy_sel();
    } else {
        // Set only for a load; the other directions leave the 0 from above.
        FMEMAllLoad = FMEM_SelectOnOff;
        all_load_sel();
        AllDev = *src.dev;
        ktr_strncpy(AllDir, src.dir, sizeof AllDir);
    }
    return 0;
}

} // namespace

int all_dual_a2b_sel() { return dual_sel(SIDE_A, SIDE_B); }
int all_dual_b2a_sel() { return dual_sel(SIDE_B, SIDE_A); }

// ---- the page procedure ------------------------------------------------------------------

int pc_file_all_create(int enter)
{
    if (!enter) {
        all_fmem_found_free();
        return 1;
    }
    pwon_to_system(SIDE_A, true);
    pwon_to_system(SIDE_B, true);
    Get_FMDataPortStatus();
    // Each entry to the page starts with clearing off, except while the frame memory is selected,
    // which needs it on and its button locked.
    if (FMEM_SelectOnOff)
        BT_SetDisable(kClearButton, 1);
    else
        All_ClearBeforeLoad = 0;
    refresh_sides();
    all_buttons();
    draw_labels();
    if (!SYS_FmemV6)
        BT_SetCutoff(kFmemButton, 1);
    mm_register_data_disp_tbl_set();
    // Entering the page drops any continuous load or save that was still requested, so nothing
    // starts without a new confirmation.
    AutoLoad = AutoLoadRequest = AutoSave = AutoSaveRequest = 0;
    return 0;
}

int pc_file_all_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        removal_wait(static_cast<int>(ax));
        continuous(static_cast<int>(ax));
        break;
    case MSG_PANEDONE: load_wait(static_cast<int>(ax)); break;
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        // Tested before the general prefix, which it also matches; category_toggle has no such
        // category and would only log it.
        if (!std::strcmp(path, "LOCAL@File@All@Category@FRAMEMEM"))
            fmem_toggle();
        else if (!std::strncmp(path, kCategoryPrefix, sizeof kCategoryPrefix - 1))
            category_toggle(path + sizeof kCategoryPrefix - 1);
        else if (is(ax, "LOCAL@File@All@Device A"))
            dual_devA_sel();
        else if (is(ax, "LOCAL@File@All@Device B"))
            dual_devB_sel();
        else if (is(ax, "LOCAL@File@All@Dir A"))
            dual_dirA_sel();
        else if (is(ax, "LOCAL@File@All@Dir B"))
            dual_dirB_sel();
        else if (is(ax, "LOCAL@File@All@L to R"))
            all_dual_a2b_sel();
        else if (is(ax, "LOCAL@File@All@R to L"))
            all_dual_b2a_sel();
        else if (is(ax, "LOCAL@File@All@All Select"))
            all_select();
        else if (is(ax, "LOCAL@File@All@CLR Before Load")) {
            All_ClearBeforeLoad = !All_ClearBeforeLoad;
            all_buttons();
        }
        break;
    }
    case LMSG_PANEQUIT: {
        const int id = static_cast<int>(bx);
        // An id of 0 would equal every pane variable that is not in use and run the wrong branch.
        if (!ax)
            break;
        // The device and directory ids are cleared here, while the three exec functions clear
        // their own.
        if (ax == DevA_PaneID) {
            DevA_PaneID = 0;
            side_chosen(SIDE_A, dual_devA_change, id);
        } else if (ax == DevB_PaneID) {
            DevB_PaneID = 0;
            side_chosen(SIDE_B, dual_devB_change, id);
        } else if (ax == DirA_PaneID) {
            DirA_PaneID = 0;
            side_chosen(SIDE_A, dual_dirA_change, id);
        } else if (ax == DirB_PaneID) {
            DirB_PaneID = 0;
            side_chosen(SIDE_B, dual_dirB_change, id);
        } else if (ax == AllSave_PaneID) {
            all_save_exec(id);
        } else if (ax == AllLoad_PaneID) {
            all_load_exec(id);
        } else if (ax == AllCopy_PaneID) {
            all_copy_exec(id);
        }
        break;
    }
    case LMSG_FILESTATUS:
        // Several finds can be reported here, so only those with the id of the frame memory find
        // are passed on; an id of 0 or less stands for none.
        if (ax == FREQ_FIND && AllFileFindID > 0 && bx == AllFileFindID && cx)
            all_fmem_find_tly(MsgText(cx));
        break;
    case LMSG_FINDEND:
        if (ax == FREQ_FIND && AllFileFindID > 0 && bx == AllFileFindID)
            all_fmem_find_end_tly();
        break;
    default: break;
    }
    return 0;
}

void pc_file_all_Reset()
{
    // RunSelected needs no reset, because keep_selection rewrites it before each save or copy.
    // FileXferList is left as it is, and the next operation empties it.
    AllDev = AllDevA = AllDevB = STORE_HDD;
    ktr_strncpy(AllDir, FILE_DIR_DEFAULT, sizeof AllDir);
    ktr_strncpy(AllDirA, FILE_DIR_DEFAULT, sizeof AllDirA);
    ktr_strncpy(AllDirB, FILE_DIR_DEFAULT, sizeof AllDirB);
    All_ClearBeforeLoad = FMEM_SelectOnOff = 0;
    ALLSelectOnOff = 1;
    for (int i = 0; i < ALL_CATEGORIES; i++)
        AllTbl[i].selected = 1;
    AllSave_PaneID = AllLoad_PaneID = AllCopy_PaneID = AllLoadCount_PaneID = 0;
    AllLoad_DelTimeout = AllLoad_Deleting = 0;
    AllFileFindID = 0;
    AllLoadCount = 0;
    RunFmem = 0;
    removal_gate_reset(&AllGate);
    AllGate_Timeout = 0;
    all_fmem_found_free();
    FindFolder = AllGettingFolderList = 0;
}
