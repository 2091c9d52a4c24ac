// The macro register and macro timeline pages.
#include "qx2/pages/macro/macro_register.h"

#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/pages/macro/macro_file.h"
#include "qx2/pages/macro/macro_log.h"
#include "qx2/pages/macro/macro_online_edit.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

// Rows of the register lists, index 0 being register 1. MacroA is the source list of the Copy page
// and MacroB its destination list; MacroC serves Lock, Delete and Rename alike. rows_of() makes
// that choice.
MacroRegRow MacroA[MACRO_REG_ROWS], MacroB[MACRO_REG_ROWS], MacroC[MACRO_REG_ROWS];
// The selections are zero-based rows, while knobs, commands and file names use register numbers
// from 1, so the code adds or takes 1 at each crossing. MacroListNum is how many registers an
// operation covers and is carried from page to page.
int MacroListSelA, MacroListSelB, MacroListSelC, MacroListNum = 1;
// Region_Count is 0 or 1 and decides whether an empty register is flagged "e" or "E". MacroWOName
// is the state of the "W/o Name" button and goes out with the copy command.
int MacroRegionA, MacroRegionB, MacroRegionC, MacroWOName, Region_Count;
// One list serves both directions, fetching a register for the off-line editor and storing it
// back, so each user empties it before adding its own transfer.
XferNode *FileXferList = nullptr;
// The pane that reports a failed store, 0 when there is none. Closing that pane reopens the
// off-line editor.
int StoreError_PaneID = 0;

// The register regions of the panel, the mask words high first; the macro
// registers are "MACRO".
const MacroRegionRow MacroRegion[] = {
    {{0x00000000, 0x00000001}, 256, "P/P", "P/P"},
    {{0x00000000, 0x00000002}, 257, "M/E-1", "M/E-1"},
    {{0x00000000, 0x00000004}, 258, "M/E-2", "M/E-2"},
    {{0x00000000, 0x00000008}, 259, "M/E-3", "M/E-3"},
    {{0x00000000, 0x00000010}, 272, "User1", "User 1"},
    {{0x00000000, 0x00000020}, 273, "User2", "User 2"},
    {{0x00000000, 0x00000040}, 274, "User3", "User 3"},
    {{0x00000000, 0x00000080}, 275, "User4", "User 4"},
    {{0x00000000, 0x00000100}, 276, "User5", "User 5"},
    {{0x00000000, 0x00000200}, 277, "User6", "User 6"},
    {{0x00000000, 0x00000400}, 278, "User7", "User 7"},
    {{0x00000000, 0x00000800}, 279, "User8", "User 8"},
    {{0x00000000, 0x00101000}, 288, "VQE1", "VQE 1ch"},
    {{0x00000000, 0x00202000}, 289, "VQE2", "VQE 2ch"},
    {{0x00000000, 0x00404000}, 290, "VQE3", "VQE 3ch"},
    {{0x00000000, 0x00808000}, 291, "VQE4", "VQE 4ch"},
    {{0x00000000, 0x01010000}, 292, "VQE5", "VQE 5ch"},
    {{0x00000000, 0x02020000}, 293, "VQE6", "VQE 6ch"},
    {{0x00000000, 0x04040000}, 294, "VQE7", "VQE 7ch"},
    {{0x00000000, 0x08080000}, 295, "VQE8", "VQE 8ch"},
    {{0x00000000, 0x10000000}, 304, "Dev1", "DEV1"},
    {{0x00000000, 0x20000000}, 305, "Dev2", "DEV2"},
    {{0x00000000, 0x40000000}, 306, "Dev3", "DEV3"},
    {{0x00000000, 0x80000000}, 307, "Dev4", "DEV4"},
    {{0x00000001, 0x00000000}, 308, "Dev5", "DEV5"},
    {{0x00000002, 0x00000000}, 309, "Dev6", "DEV6"},
    {{0x00000004, 0x00000000}, 310, "Dev7", "DEV7"},
    {{0x00000008, 0x00000000}, 311, "Dev8", "DEV8"},
    {{0x00000010, 0x00000000}, 312, "Dev9", "DEV9"},
    {{0x00000020, 0x00000000}, 313, "Dev10", "DEV10"},
    {{0x00000040, 0x00000000}, 314, "Dev11", "DEV11"},
    {{0x00000080, 0x00000000}, 315, "Dev12", "DEV12"},
    {{0x00000100, 0x00000000}, 320, "P-Bus", "P-Bus"},
    {{0x00000200, 0x00000000}, 336, "GPI", "GPI"},
    {{0x00000400, 0x00000000}, 352, "RTR", "RTR"},
    {{0x00001000, 0x00000000}, 368, "MACRO", "MACRO"},
    {{0, 0}, -1, nullptr, nullptr},
};

// The choices of the timeline page. The fourth value is the number put into "%d" for the recall
// and take types; the Recall No knob changes it here, so the table holds the user's settings and
// is not constant.
MacroTimelineAct MACRO_TIMELINE_Act[] = {
    {1, "Recall-%d", "Recall-%d", 1, "Recall No"},
    {2, "Take-%d", "Take-%d", 1, "Take No"},
    {3, "Take All", "Take All", 0, ""},
    {0, "No Action", "No Action", 0, ""},
    {-1, "", "", 0, ""},
};
MacroTimelineAct MACRO_TIMELINE_REWIND_Act[] = {
    {5, "Recall-%d", "Recall-%d", 1, "Recall No"},
    {4, "No Action", "No Action", 0, ""},
    {-1, "", "", 0, ""},
};
// The position is the action index exchanged with the panel and the value is the type in the
// action table. Received actions are looked up by position; the Set button searches the other way,
// from type to position.
const int Action_Type2Cmd[4] = {0, 1, 2, 3};
const int Rewind_Type2Cmd[4] = {4, 5, 6, 7};
// The last action the panel reported, as text, empty until a valid report arrives. The longest
// text, "Recall-250", takes 11 of the 12 bytes with its terminator.
char MacroAction[12], MacroRewindAction[12];
int MacroTimeline_sel, RewindSel_list;

ColumnDef vf_macro[] = {
    {1, "Register", 0x54120000, nullptr},
    {2, "Attachment", 0x54210000, nullptr},
    {3, "Menu Macro\nRegister", 0x54310000, nullptr},
    {4, "Timeline", 0x54410000, nullptr},
    {0, nullptr, 0, nullptr},
};
TabDef hf_macro_register[] = {
    {2, "Lock", 0x54120000, {}},
    {3, "Copy", 0x54130000, {}},
    {6, "Delete", 0x54160000, {}},
    {7, "Rename", 0x54170000, {}},
    {0, nullptr, 0, {}},
};
TabDef hf_macro_attach[] = {{1, "Attachment", 0x54210000, {}}, {0, nullptr, 0, {}}};
TabDef hf_macro_timeline[] = {{1, "Timeline", 0x54410000, {}}, {0, nullptr, 0, {}}};

// A register list of 250 entries seen through 12 rows. The callers give either block selection,
// for operations on a range, or single selection.
#define MACRO_LIST(lid, lx, blk, sgl)                                                                               \
    {.id = lid, .columns = 3, .rows = 12, .x = lx, .y = 96, .caption = {"No", "Name", "L/E"}, .width = {30, 110, 30}, \
     .single = sgl, .scroll_top = 96, .scroll_bottom = 383, .block = blk}
const ListDef ls_macro_register_single[] = {MACRO_LIST(1, 100, 1, 0), {}};
const ListDef ls_macro_register_rename[] = {MACRO_LIST(1, 100, 0, 1), {}};
const ListDef ls_macro_register_dual[] = {MACRO_LIST(1, 100, 1, 0), MACRO_LIST(2, 480, 1, 0), {}};
#undef MACRO_LIST
const ListDef ls_macro_timeline[] = {
    {.id = 1, .columns = 1, .rows = 1, .x = 100, .y = 96, .caption = {"Action"}, .width = {250}, .single = 1,
     .report_only = 1},
    {.id = 2, .columns = 2, .rows = 4, .x = 400, .y = 96, .caption = {"No", "Action"}, .width = {40, 210},
     .single = 1, .scroll_top = 96, .scroll_bottom = 206},
    {},
};
const ListDef ls_macro_timeline_rewind[] = {
    {.id = 1, .columns = 1, .rows = 1, .x = 100, .y = 96, .caption = {"Action"}, .width = {250}, .single = 1,
     .report_only = 1},
    {.id = 2, .columns = 2, .rows = 4, .x = 400, .y = 96, .caption = {"No", "Action"}, .width = {40, 210},
     .single = 1, .scroll_top = 96, .scroll_bottom = 206},
    {},
};

// The position follows from the id: each step from 49 moves the button 98 to the right. Button 53
// thus spans 112 + 98 * 4 = 504 to 588, so a new button needs an id that fits its place in the
// row.
#define MACRO_BT(bid, cap, kind, cmd)                                                                               \
    {.id = bid, .caption = cap, .type = kind, .x1 = 112 + 98 * ((bid) - 49), .y1 = 448, .x2 = 196 + 98 * ((bid) - 49), \
     .y2 = 513, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {cmd}}
// Ids 53 and 54 are the ones editor_buttons() enables and disables, and the two paths are matched
// literally in button(). Change them together.
#define MACRO_EDITOR_BUTTONS                                                                                         \
    MACRO_BT(53, "On Line\nEdit", BT_JMP, "LOCAL@File@Single@OnlineEdit#*"),                                         \
        MACRO_BT(54, "Off Line\nEdit", BT_JMP, "LOCAL@File@Single@OfflineEdit#*")
const ButtonDef bt_macro_register_lock[] = {
    MACRO_BT(49, "Lock", BT_TOGGLE, "LOCAL@Macro@Register@Lock@Lock#*"), MACRO_EDITOR_BUTTONS, {}};
const ButtonDef bt_macro_register_copy[] = {
    MACRO_BT(49, "Copy", BT_EXECUTE, "LOCAL@Macro@Register@Copy@Copy#*"),
    MACRO_BT(50, "W/o Name", BT_TOGGLE, "LOCAL@Macro@Register@Copy@W/o Name#*"),
    {},
};
const ButtonDef bt_macro_register_delete[] = {
    MACRO_BT(49, "Delete", BT_EXECUTE, "LOCAL@Macro@Register@Delete@Delete#*"), MACRO_EDITOR_BUTTONS, {}};
const ButtonDef bt_macro_register_rename[] = {
    MACRO_BT(49, "Rename", BT_JMP_Key, "LOCAL@Macro@Register@Rename@Rename#*"), MACRO_EDITOR_BUTTONS, {}};
const ButtonDef bt_macro_timeline[] = {
    MACRO_BT(49, "Set", BT_EXECUTE, "LOCAL@Macro@Timeline@Set#*"),
    MACRO_BT(51, "Rewind\nAction", BT_JMP, "#54410001"),
    {},
};
const ButtonDef bt_macro_tl_rewind_action[] = {MACRO_BT(49, "Set", BT_EXECUTE, "LOCAL@Macro@TL@Rewind Action@Set#*"),
                                               {}};
#undef MACRO_EDITOR_BUTTONS
#undef MACRO_BT

#define KNOB_END {-1, nullptr, 0, 0, 0, nullptr, 0}
// The knob ids carry meaning in register_proc(): 1 and 2 are the first register of list 1 and list
// 2, and 3 is the number of registers covered.
const KnobDef nb_macro_register_lock[] = {
    {1, "Macro Reg", 16, 1, 250, "Panel@Common@Knob0", 7}, {3, "Num", 16, 1, 250, "Panel@Common@Knob2", 7}, KNOB_END};
const KnobDef nb_macro_register_delete[] = {
    {1, "Macro Reg", 16, 1, 250, "Panel@Common@Knob0", 7}, {3, "Num", 16, 1, 250, "Panel@Common@Knob2", 7}, KNOB_END};
const KnobDef nb_macro_register_copy[] = {{1, "From Reg", 16, 1, 250, "Panel@Common@Knob0", 7},
                                          {2, "To Reg", 16, 1, 250, "Panel@Common@Knob1", 7},
                                          {3, "Num", 16, 1, 250, "Panel@Common@Knob2", 7},
                                          KNOB_END};
const KnobDef nb_macro_register_rename[] = {{1, "Macro Reg", 16, 1, 250, "Panel@Common@Knob0", 7}, KNOB_END};
// The range of knob 1 must match the number of choices in the TL entry, here 4. The variant
// without knob 3 is put up for actions that carry no number.
const KnobDef nb_macro_timeline[] = {
    {1, "Action No", 16, 1, 4, "Panel@Common@Knob0", 7}, {3, "Recall No", 16, 1, 250, "Panel@Common@Knob2", 7}, KNOB_END};
const KnobDef nb_macro_timeline2[] = {{1, "Action No", 16, 1, 4, "Panel@Common@Knob0", 7}, KNOB_END};
const KnobDef nb_macro_tl_rewind_action[] = {
    {1, "Action No", 16, 1, 2, "Panel@Common@Knob0", 7}, {3, "Recall No", 16, 1, 250, "Panel@Common@Knob2", 7}, KNOB_END};
const KnobDef nb_macro_tl_rewind_action2[] = {{1, "Action No", 16, 1, 2, "Panel@Common@Knob0", 7}, KNOB_END};
#undef KNOB_END

const PageProcDef pc_macro_register_lock = {pc_macro_register_lock_proc, pc_macro_register_lock_create};
const PageProcDef pc_macro_register_copy = {pc_macro_register_copy_proc, pc_macro_register_copy_create};
const PageProcDef pc_macro_register_delete = {pc_macro_register_delete_proc, pc_macro_register_delete_create};
const PageProcDef pc_macro_register_rename = {pc_macro_register_rename_proc, pc_macro_register_rename_create};
const PageProcDef pc_macro_timeline = {pc_macro_timeline_proc, pc_macro_timeline_create};
const PageProcDef pc_macro_tl_rewind_action = {pc_macro_tl_rewind_action_proc, pc_macro_tl_rewind_action_create};

namespace {

// Panel items the Lock, Delete and Rename pages subscribe to while open; follow_edit_mode() takes
// their values.
constexpr char kEditMode[] = "Macro@Reg@On Line Edit@Macro Edit Mode";
constexpr char kRecall[] = "Macro@Reg@On Line Edit@Recall";
constexpr int kRegionGroup = 21;
enum PageKind { kLock, kDelete, kRename, kCopy };

// The register page now open. The four pages share one message handler and one set of helpers,
// which tell them apart by this value alone, so register_create() must set it before calling them.
PageKind Kind = kLock;
int Copy_PaneID = 0, Delete_PaneID = 0;
// The texts "1" to "250". Both lists of the Copy page show the same numbers, so one array is
// enough.
char Numbers[MACRO_REG_ROWS][12];

bool is(const char *a, const char *b) { return std::strcmp(a, b) == 0; }
// Both spellings mean an empty register; which one a row carries depends on Region_Count. Code
// that asks whether a register is empty has to accept both.
bool empty_flag(const char *f) { return f[0] == 'E' || f[0] == 'e'; }

// The region mask of the macro registers as every register command
// carries it: 16 hexadecimal digits.
const char *macro_mask()
{
    // Built on the first call and kept. The MACRO row's words 0x00001000 and 0x00000000 give
    // "0000100000000000".
    static char text[17];
    if (!text[0])
        for (const MacroRegionRow *r = MacroRegion; r->id >= 0; r++)
            if (is(r->name, "MACRO"))
                std::snprintf(text, sizeof text, "%08X%08X", r->mask[0], r->mask[1]);
    return text;
}

// The macro registers are the one region of the region group "MACRO" (the
// panel's, as the macro file pages show it); while it is selected there,
// empty registers may be chosen for an off-line edit.
int region_count()
{
    const int id = PaneRegion_GetGrpID(kRegionGroup, 0, 0);
    return id > 0 && PaneRegion_IsSelected(kRegionGroup, id) ? 1 : 0;
}

// Puts one row into the list. The row status is set for "E" but not for "e", so empty registers
// lose it while the macro region is selected.
void show_row(int list, MacroRegRow *rows, int i)
{
    LS_SetData(list, 0, i, Numbers[i]);
    LS_SetData(list, 1, i, rows[i].name);
    LS_SetData(list, 2, i, rows[i].flag);
    LS_SetHStatus(list, i, rows[i].flag[0] == 'E' ? 1 : 0);
}

// Rebuilds the whole list from the register reports the panel has sent so far.
void fill_list(int list, MacroRegRow *rows)
{
    for (int i = 0; i < MACRO_REG_ROWS; i++) {
        std::snprintf(Numbers[i], sizeof Numbers[i], "%d", i + 1);
        // The row starts as empty and unnamed because macro_register_row() leaves it untouched
        // when there is no usable report. Without this, a row would keep what an earlier page put
        // there.
        std::snprintf(rows[i].flag, sizeof rows[i].flag, "E");
        rows[i].name[0] = '\0';
        macro_register_row(rows, i);
        show_row(list, rows, i);
    }
    LS_SetNData(list, MACRO_REG_ROWS);
}

// The registers an operation of this page covers: Rename acts on one,
// whatever "Num" the Lock and Delete pages left.
int covered() { return Kind == kRename ? 1 : MacroListNum; }

// The first selected register corrected so that the covered ones end at 250.
int corrected(int sel)
{
    // With 10 registers covered, a selection of 245 would run to 255, so it becomes 240, which is
    // registers 241 to 250. The commands rely on this, as they send selection plus count as the
    // last register.
    if (sel < 0)
        sel = 0;
    if (sel + covered() > MACRO_REG_ROWS)
        sel = MACRO_REG_ROWS - covered();
    return sel;
}

// Returns a reference, so select_register() and show_selection() change the page's own selection
// through it. List 2 exists on the Copy page and is MacroListSelB.
int &sel_of(int list) { return list == 2 ? MacroListSelB : (Kind == kCopy ? MacroListSelA : MacroListSelC); }

// Corrects the stored selection as well as the display, then sets the matching knob. It has to run
// whenever the count or the page changes: Rename may leave register 250 selected, which no longer
// fits when Delete opens with a count of 10.
void show_selection(int list)
{
    int &sel = sel_of(list);
    sel = corrected(sel);
    LS_SetFromN(list, sel, covered(), 3);
    NB_SetVar(list == 2 ? 2 : 1, sel + 1);
}

MacroRegRow *rows_of(int list) { return list == 2 ? MacroB : (Kind == kCopy ? MacroA : MacroC); }

// Shows the lock state of the first selected register on the Lock button. Registers further on in
// the range have no influence.
void lock_lamp()
{
    if (Kind != kLock)
        return;
    char line[96];
    std::snprintf(line, sizeof line, "LOCAL@Macro@Register@Lock@Lock#%s",
                  MacroC[MacroListSelC].flag[0] == 'L' ? "true" : "false");
    SendDummyTally(line);
}

// A locked register can be edited neither way. On-line editing is also refused while the panel is
// in macro edit mode with a different register, since GL_Macro_Online_MacroRegNo then names the
// one being edited.
void editor_buttons()
{
    if (Kind == kCopy)
        return;
    const MacroRegRow &r = MacroC[MacroListSelC];
    const bool locked = r.flag[0] == 'L';
    const bool other = GL_Macro_Online_EditModeEnable && GL_Macro_Online_MacroRegNo != MacroListSelC + 1;
    BT_SetDisable(53, locked || other ? 1 : 0);
    BT_SetDisable(54, locked ? 1 : 0);
}

// Takes a zero-based row. Knob values arrive here less 1, so a knob value of 0 becomes -1 and is
// refused along with rows past 249.
void select_register(int list, int n)
{
    if (n < 0 || n >= MACRO_REG_ROWS) {
        Log_Output(3, LOGMOD_MACRO_PAGES, "macro registers: register %d refused", n + 1);
        return;
    }
    sel_of(list) = n;
    show_selection(list);
    lock_lamp();
}

// Entering a count ends the "all" state of the lists. The selections are then shown again because
// a larger count can push them back: register 250 with a count of 3 becomes registers 248 to 250.
void set_num(int n)
{
    if (n < 1 || n > MACRO_REG_ROWS)
        return;
    MacroListNum = n;
    LS_SetALL(1, 0);
    if (Kind == kCopy)
        LS_SetALL(2, 0);
    NB_SetVar(3, MacroListNum);
    show_selection(1);
    if (Kind == kCopy)
        show_selection(2);
    lock_lamp();
}

// Follows the "all" state of the list that was switched. On covers all 250 registers, which fits
// only from row 0, so the three selections go there; off returns to a single register and leaves
// the selections where they are. The Copy page keeps both lists in the same state.
void all_switch(int list)
{
    const bool on = LS_GetALL(list) != 0;
    MacroListNum = on ? MACRO_REG_ROWS : 1;
    if (on) {
        MacroListSelC = MacroListSelA = MacroListSelB = 0;
    }
    if (Kind == kCopy) {
        LS_SetALL(1, on);
        LS_SetALL(2, on);
    }
    NB_SetVar(3, MacroListNum);
    show_selection(1);
    if (Kind == kCopy)
        show_selection(2);
    lock_lamp();
}

// ---- off-line edit and the store-back ----

// The work file's folder, made directly (no shell).
void make_work_dir()
{
    // A folder that already exists is the normal case after the first edit. Another failure is
    // only logged here; the caller notices when the work file cannot be written.
    if (mkdir(macro_work_dir(), 0755) != 0 && errno != EEXIST)
        Log_Output(3, LOGMOD_MACRO_PAGES, "macro registers: %s cannot be made", MacroEditDir);
}

const char *panel_host() { return DEV_MyPnl[0] ? DEV_MyPnl[0]->hostname : ""; }

// Ends the fetch begun by offline_edit(), which also calls it directly when the transfer cannot be
// started, so that both failures give the same message.
int fetch_done(int, intptr_t)
{
    // The result has to be read before the list is emptied, as RemoveAll takes away the node that
    // holds it.
    const bool ok = FileXferList && FileXferList->state == XFER_DONE;
    File_XferList_RemoveAll(&FileXferList);
    if (!ok) {
        Log_Output(3, LOGMOD_MACRO_PAGES, "macro registers: register %d could not be read",
                   GL_Macro_Offline_MacroRegNo + 1);
        PaneMessage_Create("Error", 2, "The file was not able to be read.");
        return 0;
    }
    // These flags tell the editor that the work file is ready and belongs to a register, so they
    // are set before its page is created.
    GL_Macro_Offline_RegStore = 1;
    MacroOffline_WorkFileHandedOver = 1;
    CreatePage(PAGE_MACRO_OFFLINE_EDIT);
    return 0;
}

// Prepares the work file and opens the off-line editor. An empty register gets a new file at once;
// otherwise the register is fetched from the panel and fetch_done() opens the editor later.
void offline_edit()
{
    // The old work file goes first, because store_back() takes the mere presence of this file as a
    // sign that there is something to store.
    unlink(macro_work_file());
    const int reg = MacroListSelC;
    const MacroRegRow &r = MacroC[reg];
    GL_Macro_Offline_MacroRegNo = reg;
    MacroOffline_isHDDorMC = 0;
    // There is nothing to fetch, so a file with just its header line is written, with a default
    // name. Register 7 gives "PNL 0001PNL_0007.PMRMCRO7".
    if (empty_flag(r.flag)) {
        std::snprintf(GL_MacroEditNoName, sizeof GL_MacroEditNoName, "%d  Name: MCRO%d", reg + 1, reg + 1);
        std::snprintf(GL_Macro_Offline_OriginalName, sizeof GL_Macro_Offline_OriginalName, "MCRO%d", reg + 1);
        make_work_dir();
        FILE *f = std::fopen(macro_work_file(), "w");
        if (!f || std::fprintf(f, "PNL 0001PNL_%04d.PMR%s\n", reg + 1, GL_Macro_Offline_OriginalName) < 0) {
            if (f)
                std::fclose(f);
            Log_Output(3, LOGMOD_MACRO_PAGES, "macro registers: the work file could not be made");
            return;
        }
        // Closing flushes the header to the file before the editor page is created and can read
        // it.
        std::fclose(f);
        GL_Macro_Offline_RegStore = 1;
        MacroOffline_WorkFileHandedOver = 1;
        CreatePage(PAGE_MACRO_OFFLINE_EDIT);
        return;
    }
    std::snprintf(GL_MacroEditNoName, sizeof GL_MacroEditNoName, "%d  Name: %s", reg + 1, r.name);
    std::snprintf(GL_Macro_Offline_OriginalName, sizeof GL_Macro_Offline_OriginalName, "%s", r.name);
    make_work_dir();
    char src[128];
    std::snprintf(src, sizeof src, "%s:PNL_%04d.PMR", panel_host(), reg + 1);
    // Anything left from an earlier transfer is dropped, since fetch_done() judges the result by
    // the first node of the list.
    File_XferList_RemoveAll(&FileXferList);
    File_XferList_Add(&FileXferList, src, "MYHOST:/tmp/MacroEdit/MacroEdit.PMR");
    if (File_ExecTransferList(&FileXferList, fetch_done, 0) < 0)
        fetch_done(0, 0);
}

// Fills in what the on-line editor expects on entry: the register number from 1, and the names as
// this page lists them. The loop is bounded by both array sizes, so changing one constant cannot
// overrun the other array.
void online_edit()
{
    GL_Macro_Online_MacroRegNo = MacroListSelC + 1;
    for (int i = 0; i < MACRO_REG_ROWS && i < MACRO_REGISTERS; i++)
        std::snprintf(GL_Macro_Online_MacroRegName[i], sizeof GL_Macro_Online_MacroRegName[i], "%.63s", MacroC[i].name);
    GL_Macro_Online_TrueOrFalse = 1;
    CreatePage(PAGE_MACRO_ONLINE_EDIT);
}

// Ends the store begun by store_back(). On failure the work file is kept, and closing the error
// pane leads back to the off-line editor with the edit still there.
int store_done(int, intptr_t)
{
    const bool ok = FileXferList && FileXferList->state == XFER_DONE;
    File_XferList_RemoveAll(&FileXferList);
    if (!ok) {
        StoreError_PaneID = PaneMessage_Create("Error", 2, "It was not possible to make a file.");
        return 0;
    }
    const int reg = GL_Macro_Offline_MacroRegNo;
    if (reg >= 0 && reg < MACRO_REG_ROWS) {
        // The list shows the new name at once, without waiting for the panel's report of the
        // register.
        std::snprintf(MacroC[reg].name, sizeof MacroC[reg].name, "%.11s", GL_Macro_Offline_OriginalName);
        LS_RedrawData(1);
    }
    // With the file gone, the next register page that opens does not store it again.
    unlink(macro_work_file());
    // A page change was left waiting for this store. The flag is cleared first so that the change
    // is made once.
    if (GL_Macro_Offline_StoreSel) {
        GL_Macro_Offline_StoreSel = 0;
        GL_CreatePage = GL_Macro_Offline_ChangePageID;
    }
    return 0;
}

// Sends an edited work file back to the panel when a register page opens. The target is the
// register the off-line edit was started for, whatever is selected now. With no work file there is
// nothing to do.
void store_back()
{
    if (!FileExist(macro_work_file()))
        return;
    char dst[128];
    std::snprintf(dst, sizeof dst, "%s:PNL_%04d.PMR", panel_host(), GL_Macro_Offline_MacroRegNo + 1);
    File_XferList_RemoveAll(&FileXferList);
    File_XferList_Add(&FileXferList, "MYHOST:/tmp/MacroEdit/MacroEdit.PMR", dst);
    if (File_ExecTransferList(&FileXferList, store_done, 0) < 0)
        store_done(0, 0);
}

// ---- the register pages ----

void rename_ok(const char *text)
{
    if (!text)
        return;
    char name[64];
    // The name is cut to the buffer and worked on as a copy, because StrRegName() changes it in
    // place. If nothing is left of it, no command is sent.
    ktr_strncpy(name, text, sizeof name);
    StrRegName(name);
    if (!name[0])
        return;
    // The row is not changed here; the new name appears when the panel reports the register.
    Net_SendCommandFormat("put Macro@Register@Rename@Rename#%s,%d,%s", macro_mask(), MacroListSelC + 1, name);
}

// The source is sent as first and last register, the destination as its first register only.
// Selections 4 and 19 with a count of 3 send 5,7 and 20.
void send_copy()
{
    Net_SendCommandFormat("put Macro@Register@Copy@Copy#%s,%d,%d,%s,%d,%s", "MACRO", MacroListSelA + 1,
                          MacroListSelA + MacroListNum, "MACRO", MacroListSelB + 1, MacroWOName ? "true" : "false");
}

// Both ends are register numbers from 1 and inclusive: selection 9 with a count of 5 deletes 10 to
// 14.
void send_delete()
{
    Net_SendCommandFormat("put Macro@Register@Delete@Delete#%s,%d,%d", macro_mask(), MacroListSelC + 1,
                          MacroListSelC + MacroListNum);
}

void copy_ok(intptr_t) { send_copy(); }
void delete_ok(intptr_t) { send_delete(); }

// Carries out the buttons with LOCAL paths. The Lock button gives the whole range the opposite of
// the first register's state, so a mixed range ends up uniform.
void button(const char *path)
{
    if (is(path, "LOCAL@Macro@Register@Lock@Lock"))
        Net_SendCommandFormat("put Macro@Register@Lock@Lock#%s,%d,%d,%s", macro_mask(), MacroListSelC + 1,
                              MacroListSelC + MacroListNum, MacroC[MacroListSelC].flag[0] == 'L' ? "false" : "true");
    else if (is(path, "LOCAL@Macro@Register@Copy@Copy")) {
        if (empty_flag(MacroB[MacroListSelB].flag)) // nothing to overwrite
            send_copy();
        else
            CreateWindow(5, "Macro Copy", 1,
                         "This operation will cause the data to be\noverwritten in the register.\n\nContinue?",
                         WinOkFn{copy_ok}, 0);
    } else if (is(path, "LOCAL@Macro@Register@Copy@W/o Name")) {
        // Nothing goes to the panel here; the setting is sent with the next copy. The made-up
        // tally is what makes the button show the new state.
        MacroWOName = !MacroWOName;
        SendDummyTally(MacroWOName ? "LOCAL@Macro@Register@Copy@W/o Name#true"
                                   : "LOCAL@Macro@Register@Copy@W/o Name#false");
    } else if (is(path, "LOCAL@Macro@Register@Delete@Delete"))
        CreateWindow(5, "Macro Delete", 1, "This operation will cause the data to be\ndeleted.\n\nContinue?",
                     WinOkFn{delete_ok}, 0);
    else if (is(path, "LOCAL@Macro@Register@Rename@Rename"))
        CreateWindow(3, "Name", static_cast<const void *>(MacroC[MacroListSelC].name), WinTextFn{rename_ok}, 8, 0);
    else if (is(path, "LOCAL@File@Single@OnlineEdit"))
        online_edit();
    else if (is(path, "LOCAL@File@Single@OfflineEdit"))
        offline_edit();
}

// Keeps the register list in step with an on-line edit on the panel. Edit mode and recalled
// register arrive as separate items in either order, so each is remembered and the selection moves
// once both are known.
void follow_edit_mode(const char *path, const char *value)
{
    if (is(path, kEditMode)) {
        if (is(value, "false"))
            GL_Macro_Online_EditModeEnable = 0;
        else if (is(value, "true")) {
            GL_Macro_Online_EditModeEnable = 1;
            // Register numbers start at 1, so a lower value means no register has been recalled
            // yet.
            if (GL_Macro_Online_MacroRegNo >= 1)
                select_register(1, GL_Macro_Online_MacroRegNo - 1);
        }
    } else if (is(path, kRecall)) {
        // Text that is not a number gives 0 and is dropped by the range check.
        const int n = std::atoi(value);
        if (n < 1 || n > MACRO_REG_ROWS)
            return;
        // Stored even when edit mode is off, so that a later "true" can select the right register.
        GL_Macro_Online_MacroRegNo = n;
        if (GL_Macro_Online_EditModeEnable)
            select_register(1, n - 1);
    }
}

int register_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx)
{
    switch (msg) {
    case MSG_COMMAND:
        // The Copy page does not subscribe to the edit mode items, and a jump of its source
        // selection would be wrong there.
        if (ax && Kind != kCopy)
            follow_edit_mode(MsgText(ax), bx ? MsgText(bx) : "");
        break;
    case LMSG_LISTSEL:
        select_register(static_cast<int>(ax), static_cast<int>(bx));
        break;
    case LMSG_KNOBVAR:
        // The knob ids 1 and 2 equal the list numbers and are passed on as such.
        if (ax == 1 || ax == 2)
            select_register(static_cast<int>(ax), static_cast<int>(bx) - 1);
        else if (ax == 3)
            set_num(static_cast<int>(bx));
        break;
    case LMSG_LISTFLASH: all_switch(static_cast<int>(ax)); break;
    case LMSG_BTNSEL:
        if (ax)
            button(MsgText(ax));
        break;
    case LMSG_PANEQUIT:
        // The id is tested for 0 first, so the message is taken only while an error pane is really
        // pending.
        if (StoreError_PaneID && ax == StoreError_PaneID) {
            StoreError_PaneID = 0;
            CreatePage(PAGE_MACRO_OFFLINE_EDIT);
        }
        break;
    case LMSG_REGISTER:
        // One register has changed on the panel. Its row is read again and redrawn, in both lists
        // on the Copy page, and the rest of the list is left alone.
        if (ax == REGREPORT_MACRO && cx >= 0 && cx < MACRO_REG_ROWS) {
            const int i = static_cast<int>(cx);
            macro_register_row(rows_of(1), i);
            show_row(1, rows_of(1), i);
            Log_Output(5, LOGMOD_MACRO_PAGES, "macro registers: register %d \"%s\" [%s]", i + 1, rows_of(1)[i].name,
                       rows_of(1)[i].flag);
            if (Kind == kCopy) {
                macro_register_row(MacroB, i);
                show_row(2, MacroB, i);
            }
            if (i == MacroListSelC)
                lock_lamp();
        }
        break;
    default: break;
    }
    // Run after each message rather than in the single cases, because selection, lock state and
    // edit mode can all change whether the editors are allowed.
    editor_buttons();
    return 0;
}

// Opens or leaves one of the four pages. Leaving takes back exactly what opening asked for: the
// two edit mode items, except on Copy, and the register status reports.
int register_create(int on, PageKind kind)
{
    if (!on) {
        if (kind != kCopy) {
            Net_SendCommandFormat("remove %s", kRecall);
            Net_SendCommandFormat("remove %s", kEditMode);
        }
        Register_StatusReport(0);
        return 0;
    }
    // rows_of(), sel_of() and covered() depend on it, so it comes before the lists are filled.
    Kind = kind;
    Register_StatusReport(1);
    if (kind != kCopy) {
        // Must be known before fill_list(), which flags empty registers according to it. Copy does
        // not set it and uses the value the previous page left.
        Region_Count = region_count();
        Net_SendCommandFormat("add %s", kEditMode);
        Net_SendCommandFormat("add %s", kRecall);
    }
    fill_list(1, rows_of(1));
    if (kind == kCopy) {
        fill_list(2, MacroB);
        TDL_PutS(385, 250, G_migiya);
        SendDummyTally(MacroWOName ? "LOCAL@Macro@Register@Copy@W/o Name#true"
                                   : "LOCAL@Macro@Register@Copy@W/o Name#false");
    }
    // Rename always acts on one register and has no Num knob, so the shared count is neither shown
    // nor altered here.
    if (kind != kRename) {
        NB_SetVar(3, MacroListNum);
        LS_SetALL(1, MacroListNum == MACRO_REG_ROWS);
        if (kind == kCopy)
            LS_SetALL(2, MacroListNum == MACRO_REG_ROWS);
    }
    show_selection(1);
    if (kind == kCopy)
        show_selection(2);
    lock_lamp();
    editor_buttons();
    // Comes last because store_done() writes into MacroC and redraws list 1, which have to be
    // filled by then.
    if (kind != kCopy)
        store_back();
    return 0;
}

// ---- timeline pages ----

struct TimelineKind {
    // Everything in which the timeline page and its rewind page differ, so that the tl_ functions
    // can serve both.
    MacroTimelineAct *rows;
    const int *type2cmd;
    int *sel;
    // Points to a buffer of 12 bytes; tl_received() writes with that size, which it cannot take
    // from the pointer.
    char *shown;
    const char *item;
    const KnobDef *with_number, *without_number;
    const char *set_path;
    // The two action types that carry a number. Only for these is the row's format used and knob 3
    // put up.
    int numbered[2];
    // The choices without the end row. It must not exceed 4, the size of TLNumber and TLText.
    int count;
};
TimelineKind TL[2] = {
    {MACRO_TIMELINE_Act, Action_Type2Cmd, &MacroTimeline_sel, MacroAction, "Device@MACRO Timeline@Action Assign",
     nb_macro_timeline, nb_macro_timeline2, "LOCAL@Macro@Timeline@Set", {1, 2}, 4},
    {MACRO_TIMELINE_REWIND_Act, Rewind_Type2Cmd, &RewindSel_list, MacroRewindAction,
     "Device@MACRO Timeline@Rewind Action", nb_macro_tl_rewind_action, nb_macro_tl_rewind_action2,
     "LOCAL@Macro@TL@Rewind Action@Set", {5, 6}, 2},
};
char TLNumber[4][12], TLText[4][16];
// Asks for the lists to be rebuilt on the next tick, so several changes between two ticks cost one
// redraw.
int TLRedraw = 0;

bool numbered(const TimelineKind &k, int type) { return type == k.numbered[0] || type == k.numbered[1]; }

// The format is applied just to numbered types; the others have no "%d" and use their plain text.
void row_text(const MacroTimelineAct &a, const TimelineKind &k, char *out, size_t n)
{
    if (numbered(k, a.type))
        std::snprintf(out, n, a.format, a.number);
    else
        std::snprintf(out, n, "%s", a.text);
}

// List 2 offers the choices with the numbers being set, and list 1 shows what the panel last
// reported. The two may differ until Set is pressed and the panel answers.
void tl_list(TimelineKind &k)
{
    for (int i = 0; i < k.count; i++) {
        std::snprintf(TLNumber[i], sizeof TLNumber[i], "%d", i + 1);
        row_text(k.rows[i], k, TLText[i], sizeof TLText[i]);
        LS_SetData(2, 0, i, TLNumber[i]);
        LS_SetData(2, 1, i, TLText[i]);
    }
    LS_SetNData(2, k.count);
    LS_SetData(1, 0, 0, k.shown);
    LS_SetNData(1, 1);
    LS_RedrawData(1);
}

// Makes a row the current choice and rebuilds the knobs, since the Recall No knob exists only for
// numbered actions. Values are set after that, because they belong to the new knobs. A row out of
// range changes nothing.
void tl_choose(TimelineKind &k, int row)
{
    if (row < 0 || row >= k.count)
        return;
    *k.sel = row;
    LS_SetFromN(2, row, 1, 0);
    const MacroTimelineAct &a = k.rows[row];
    NB_Create_NoAdd(numbered(k, a.type) ? k.with_number : k.without_number, nullptr);
    NB_SetVar(1, row + 1);
    if (numbered(k, a.type)) {
        NB_SetCaption(3, a.caption);
        NB_SetVar(3, a.number);
    }
}

// Takes a report of the form "index,number". On the timeline page "2,30" is type 2 and shows
// "Take-30"; on the rewind page "1,25" is type 5 and shows "Recall-25". Malformed or out of range
// values leave the display as it was.
void tl_received(TimelineKind &k, const char *value)
{
    int index = -1, number = -1;
    if (std::sscanf(value, "%d,%d", &index, &number) != 2 || index < 0 || index > 3)
        return;
    const int type = k.type2cmd[index];
    if ((numbered(k, type) && (number < 1 || number > 250)) || number < 0)
        return;
    // A type without a row is ignored, as with rewind indexes 2 and 3, whose types 6 and 7 are not
    // in the table.
    for (int i = 0; i < k.count; i++)
        if (k.rows[i].type == type) {
            // The reported number goes into a copy, so it does not overwrite the number the user
            // is setting in the table.
            MacroTimelineAct a = k.rows[i];
            a.number = number;
            row_text(a, k, k.shown, 12);
            TLRedraw = 1;
            return;
        }
}

int tl_proc(TimelineKind &k, int msg, intptr_t ax, intptr_t bx)
{
    switch (msg) {
    case MSG_TICK:
        if (TLRedraw) {
            TLRedraw = 0;
            tl_list(k);
        }
        break;
    case MSG_COMMAND:
        if (ax && is(MsgText(ax), k.item))
            tl_received(k, bx ? MsgText(bx) : "");
        break;
    case LMSG_LISTSEL:
        if (ax == 2)
            tl_choose(k, static_cast<int>(bx));
        break;
    case LMSG_KNOBVAR:
        if (ax == 1)
            tl_choose(k, static_cast<int>(bx) - 1);
        else if (ax == 3 && bx >= 1 && bx <= 250 && numbered(k, k.rows[*k.sel].type)) {
            // The number is kept in the table row, so it is still there when another action is
            // chosen and this one again.
            k.rows[*k.sel].number = static_cast<int>(bx);
            TLRedraw = 1;
        }
        break;
    case LMSG_BTNSEL:
        if (ax && is(MsgText(ax), k.set_path)) {
            // Sends the chosen action, turning its type back into the panel's index: "Take-30"
            // goes out as "2,30". The display of the current action waits for the panel's report.
            const MacroTimelineAct &a = k.rows[*k.sel];
            int index = 0;
            for (int i = 0; i < 4; i++)
                if (k.type2cmd[i] == a.type)
                    index = i;
            Net_SendCommandFormat("put %s#%d,%d", k.item, index, a.number);
        }
        break;
    default: break;
    }
    return 0;
}

int tl_create(TimelineKind &k, int on)
{
    if (!on) {
        Net_SendCommand("put Device@MACRO Timeline@Tally Back#false");
        Net_SendCommandFormat("remove %s", k.item);
        return 0;
    }
    Net_SendCommand("put Device@MACRO Timeline@Tally Back#true");
    Net_SendCommandFormat("add %s", k.item);
    TDL_PutS(360, 120, G_hidariya);
    tl_list(k);
    // Restores the row chosen on the last visit and puts up the knobs that go with it.
    tl_choose(k, *k.sel);
    return 0;
}

} // namespace

// Fills one row from the panel's stored report of that register. If the report is absent, has
// fewer than 6 fields or bears a number outside 1 to 250, the row stays as it was, so callers set
// defaults beforehand.
void macro_register_row(MacroRegRow *rows, int index)
{
    if (!rows || index < 0 || index >= MACRO_REG_ROWS)
        return;
    const char *t = Register_Tally_Macro(MacroRegionC, index);
    if (!t)
        return;
    // The report is split in a copy, so the stored text stays whole for the next reader.
    char work[256];
    ktr_strncpy(work, t, sizeof work);
    char *f[8] = {};
    const int n = split_report(work, f, 8);
    if (n < 6)
        return;
    const int number = std::atoi(f[0]);
    if (number < 1 || number > MACRO_REG_ROWS)
        return;
    MacroRegRow &r = rows[index];
    std::snprintf(r.name, sizeof r.name, "%.11s", f[2]);
    // Cleared first, so a register that is neither locked nor empty ends with no flag. Empty is
    // tested after locked and wins if both are reported.
    r.flag[0] = '\0';
    if (f[3][0] == 'L')
        std::snprintf(r.flag, sizeof r.flag, "L");
    if (f[1][0] == 'E')
        std::snprintf(r.flag, sizeof r.flag, "%s", Region_Count ? "e" : "E");
}

// Returns the lists, selections and pending transfers to their starting state. The flags become
// "", which counts as neither empty nor locked, until a page fills its list again.
void MacroRegister_Reset()
{
    std::memset(MacroA, 0, sizeof MacroA);
    std::memset(MacroB, 0, sizeof MacroB);
    std::memset(MacroC, 0, sizeof MacroC);
    MacroListSelA = MacroListSelB = MacroListSelC = 0;
    MacroListNum = 1;
    MacroWOName = Region_Count = 0;
    StoreError_PaneID = Copy_PaneID = Delete_PaneID = 0;
    File_XferList_RemoveAll(&FileXferList);
    MacroTimeline_sel = RewindSel_list = 0;
    MacroAction[0] = MacroRewindAction[0] = '\0';
}

// The four register procs are the same call. They rely on the page's create function having run
// first, as it records which page is open.
int pc_macro_register_lock_proc(int m, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    return register_proc(m, ax, bx, cx);
}
int pc_macro_register_lock_create(int on) { return register_create(on, kLock); }
int pc_macro_register_copy_proc(int m, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    return register_proc(m, ax, bx, cx);
}
int pc_macro_register_copy_create(int on) { return register_create(on, kCopy); }
int pc_macro_register_delete_proc(int m, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    return register_proc(m, ax, bx, cx);
}
int pc_macro_register_delete_create(int on) { return register_create(on, kDelete); }
int pc_macro_register_rename_proc(int m, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    return register_proc(m, ax, bx, cx);
}
int pc_macro_register_rename_create(int on) { return register_create(on, kRename); }
// The index into TL picks the page: 0 is the timeline, 1 the rewind action. The create function
// must use the same index.
int pc_macro_timeline_proc(int m, intptr_t ax, intptr_t bx, intptr_t, intptr_t) { return tl_proc(TL[0], m, ax, bx); }
int pc_macro_timeline_create(int on) { return tl_create(TL[0], on); }
int pc_macro_tl_rewind_action_proc(int m, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return tl_proc(TL[1], m, ax, bx);
}
int pc_macro_tl_rewind_action_create(int on) { return tl_create(TL[1], on); }
