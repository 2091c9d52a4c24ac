// The snapshot register operation pages: lock or unlock, copy, move, swap,
// delete and rename a block of snapshot registers. Single-list pages (lock,
// delete, rename) work on the regions chosen in the region selector;
// dual-list pages (copy, move, swap) from the region of list 1 to that of
// list 2. Each operation is one "put" line; the rows change only when the
// new register lists come back as notifications.
#include "qx2/pages/registers/snapshot_ops.h"

#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/objects/hfvf.h"
#include "qx2/pages/registers/regpage_common.h"
#include "qx2/pages/registers/snapshot.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

// Ends with a row whose id is 0 and whose text is null. New columns go above it, since the array
// carries no separate count.
ColumnDef vf_snapshot[] = {
    {1, "Master\nSnapshot", 0x63110000, nullptr},
    {2, "Snapshot", 0x63210000, nullptr},
    {3, "Wipe\nSnapshot", 0x63320000, nullptr},
    {4, "VQE\nSnapshot", 0x63420000, nullptr},
    {5, "Key\nSnapshot", 0x63510000, nullptr},
    {0, nullptr, 0, nullptr},
};

TabDef hf_snapshot_snapshot[] = {
    {1, "Attribute", 0x63210000, {}},
    {2, "Lock", 0x63220000, {}},
    {3, "Copy", 0x63230000, {}},
    {4, "Move", 0x63240000, {}},
    {5, "Swap", 0x63250000, {}},
    {6, "Delete", 0x63260000, {}},
    {7, "Rename", 0x63270000, {}},
    {0, nullptr, 0, {}},
};

// Layout 1: number, name, mark, dissolve and the seven region-summary cells.
const ListDef ls_snapshot_snapshot_single[] = {
    {.id = 1, .columns = 11, .rows = 8, .x = 109, .y = 150,
     .caption = {"No", "Name", "L/E", "Eff Diss", "M/E", "USR", "VQE", "RTR", "", "", ""},
     .width = {32, 110, 36, 64, 40, 40, 40, 40, 24, 24, 24}, .scroll_top = 150, .scroll_bottom = 347},
    {},
};
// Has the same columns and geometry as the lock and delete list, but sets .single, because a
// rename works on one register and not on a block.
const ListDef ls_snapshot_snapshot_rename[] = {
    {.id = 1, .columns = 11, .rows = 8, .x = 109, .y = 150,
     .caption = {"No", "Name", "L/E", "Eff Diss", "M/E", "USR", "VQE", "RTR", "", "", ""},
     .width = {32, 110, 36, 64, 40, 40, 40, 40, 24, 24, 24}, .single = 1, .scroll_top = 150, .scroll_bottom = 347},
    {},
};
// The ids 1 and 2 come back as ax in the list messages, and dual_proc uses them to tell the source
// list from the destination list.
const ListDef ls_snapshot_snapshot_dual[] = {
    {.id = 1, .columns = 4, .rows = 8, .x = 100, .y = 150, .caption = {"No", "Name", "L/E", "Attribute"},
     .width = {30, 90, 30, 58}, .scroll_top = 150, .scroll_bottom = 347},
    {.id = 2, .columns = 4, .rows = 8, .x = 445, .y = 150, .caption = {"No", "Name", "L/E", "Attribute"},
     .width = {30, 90, 30, 58}, .scroll_top = 150, .scroll_bottom = 347},
    {},
};

// All buttons share the same three callbacks, so the command string is what tells them apart.
// is_button compares it up to the '#', so the page word and button name here must match what
// single_button and dual_button ask for, letter for letter.
#define SS_BT(ID, CAPTION, TYPE, X1, Y1, X2, Y2, CMD)                                                                  \
    {.id = ID, .caption = CAPTION, .type = TYPE, .x1 = X1, .y1 = Y1, .x2 = X2, .y2 = Y2, .select_cb = bt_sel_normal,   \
     .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {CMD}}
#define SS_BT_END {}

const ButtonDef bt_snapshot_snapshot_lock[] = {
    SS_BT(1, "", BT_TAB, 100, 85, 200, 130, "LOCAL@Snapshot@Lock@Region#*"),
    SS_BT(49, "Lock", BT_TOGGLE, 112, 448, 196, 513, "LOCAL@Snapshot@Lock@Lock#*"),
    SS_BT_END,
};
// In the three dual tables, id 52 must stay the MP2 button, because auto_correct_enable switches
// it by that number. The name of button 49 must equal the page's word in kOpPages, or pressing it
// reaches no branch of dual_button.
const ButtonDef bt_snapshot_snapshot_copy1[] = {
    SS_BT(1, "", BT_TAB, 100, 85, 200, 130, "LOCAL@Snapshot@Copy@Region 1#*"),
    SS_BT(2, "", BT_TAB, 420, 85, 520, 130, "LOCAL@Snapshot@Copy@Region 2#*"),
    SS_BT(49, "Copy", BT_EXECUTE, 112, 448, 196, 513, "LOCAL@Snapshot@Copy@Copy#*"),
    SS_BT(50, "W/o Name", BT_TOGGLE, 210, 448, 294, 513, "LOCAL@Snapshot@Copy@W/o Name#*"),
    SS_BT(52, "MP2 Auto\nCorrect", BT_TOGGLE, 406, 448, 490, 513, "LOCAL@Snapshot@Copy@MP2 Auto Correct#*"),
    SS_BT_END,
};
const ButtonDef bt_snapshot_snapshot_move1[] = {
    SS_BT(1, "", BT_TAB, 100, 85, 200, 130, "LOCAL@Snapshot@Move@Region 1#*"),
    SS_BT(2, "", BT_TAB, 420, 85, 520, 130, "LOCAL@Snapshot@Move@Region 2#*"),
    SS_BT(49, "Move", BT_EXECUTE, 112, 448, 196, 513, "LOCAL@Snapshot@Move@Move#*"),
    SS_BT(50, "W/o Name", BT_TOGGLE, 210, 448, 294, 513, "LOCAL@Snapshot@Move@W/o Name#*"),
    SS_BT(52, "MP2 Auto\nCorrect", BT_TOGGLE, 406, 448, 490, 513, "LOCAL@Snapshot@Move@MP2 Auto Correct#*"),
    SS_BT_END,
};
const ButtonDef bt_snapshot_snapshot_swap1[] = {
    SS_BT(1, "", BT_TAB, 100, 85, 200, 130, "LOCAL@Snapshot@Swap@Region 1#*"),
    SS_BT(2, "", BT_TAB, 420, 85, 520, 130, "LOCAL@Snapshot@Swap@Region 2#*"),
    SS_BT(49, "Swap", BT_EXECUTE, 112, 448, 196, 513, "LOCAL@Snapshot@Swap@Swap#*"),
    SS_BT(50, "W/o Name", BT_TOGGLE, 210, 448, 294, 513, "LOCAL@Snapshot@Swap@W/o Name#*"),
    SS_BT(52, "MP2 Auto\nCorrect", BT_TOGGLE, 406, 448, 490, 513, "LOCAL@Snapshot@Swap@MP2 Auto Correct#*"),
    SS_BT_END,
};
const ButtonDef bt_snapshot_snapshot_delete[] = {
    SS_BT(1, "", BT_TAB, 100, 85, 200, 130, "LOCAL@Snapshot@Delete@Region#*"),
    SS_BT(49, "Delete", BT_EXECUTE, 112, 448, 196, 513, "LOCAL@Snapshot@Delete@Delete#*"),
    SS_BT_END,
};
const ButtonDef bt_snapshot_snapshot_rename[] = {
    SS_BT(1, "", BT_TAB, 100, 85, 200, 130, "LOCAL@Snapshot@Rename@Region#*"),
    SS_BT(49, "Rename", BT_JMP_Key, 112, 448, 196, 513, "LOCAL@Snapshot@Rename@Rename#*"),
    SS_BT_END,
};
#undef SS_BT
#undef SS_BT_END

// The first argument is the knob id that NB_SetVar takes and that LMSG_KNOBVAR carries in ax. On
// the single pages 2 is the count; on the dual pages 2 is the second list's start and 3 is the
// count.
#define SS_NB(id, caption, knob) {id, caption, 16, 1, 99, knob, 1}
#define SS_NB_END {-1, nullptr, 0, 0, 0, nullptr, 0}
const KnobDef nb_snapshot_snapshot_lock[] = {
    SS_NB(1, "Register", "Panel@Common@Knob0"), SS_NB(2, "Num", "Panel@Common@Knob1"), SS_NB_END};
const KnobDef nb_snapshot_snapshot_delete[] = {
    SS_NB(1, "Register", "Panel@Common@Knob0"), SS_NB(2, "Num", "Panel@Common@Knob1"), SS_NB_END};
const KnobDef nb_snapshot_snapshot_copy[] = {SS_NB(1, "From Reg", "Panel@Common@Knob0"),
                                             SS_NB(2, "To Reg", "Panel@Common@Knob1"),
                                             SS_NB(3, "Num", "Panel@Common@Knob2"), SS_NB_END};
const KnobDef nb_snapshot_snapshot_move[] = {SS_NB(1, "From Reg", "Panel@Common@Knob0"),
                                             SS_NB(2, "To Reg", "Panel@Common@Knob1"),
                                             SS_NB(3, "Num", "Panel@Common@Knob2"), SS_NB_END};
const KnobDef nb_snapshot_snapshot_swap[] = {SS_NB(1, "Left Reg", "Panel@Common@Knob0"),
                                             SS_NB(2, "Right Reg", "Panel@Common@Knob1"),
                                             SS_NB(3, "Num", "Panel@Common@Knob2"), SS_NB_END};
// There is no count knob here. single_create accordingly sets only knob 1 for a rename, and
// single_proc ignores knob 2 on this page.
const KnobDef nb_snapshot_snapshot_rename[] = {SS_NB(1, "Register", "Panel@Common@Knob0"), SS_NB_END};
#undef SS_NB
#undef SS_NB_END

namespace {

constexpr int RegionBtn_SNAPSHOT_e = 15, RegionBtn_SNAPSHOT_MP2 = 27;
// A list notification's path is this prefix, a region name and then kListSuffix; list_region cuts
// the name out from between them.
constexpr char kListPrefix[] = "Snapshot@Snapshot@Attribute@";
constexpr char kListSuffix[] = "@List";
constexpr char kAutoCorrect[] = "Snapshot@Snapshot@MP2 Auto Correct";

// The values double as indexes into kOpPages, so the two must keep the same order.
enum OpKind : int { OP_LOCK, OP_COPY, OP_MOVE, OP_SWAP, OP_DELETE, OP_RENAME };

// One row per operation page: its word in the button commands and the
// "put" line, and whether it works on two lists.
struct OpPage {
    OpKind kind;
    // Serves three purposes: the page part of the button commands, the name of the button that
    // starts the operation, and, for the dual pages, the verb in the "put" line. Changing it means
    // changing the button tables too.
    const char *word;
    int dual;
};
constexpr OpPage kOpPages[] = {
    {OP_LOCK, "Lock", 0}, {OP_COPY, "Copy", 1},     {OP_MOVE, "Move", 1},
    {OP_SWAP, "Swap", 1}, {OP_DELETE, "Delete", 0}, {OP_RENAME, "Rename", 0},
};

// The page now in use, shared by all the functions below. op_create sets it before anything else
// runs, and the handlers rely on it for their word and kind. Until then it points at the lock
// page, so it is not null.
const OpPage *Op = &kOpPages[0];

int region_group() { return GL_VqeModel[0] == 5 ? RegionBtn_SNAPSHOT_e : RegionBtn_SNAPSHOT_MP2; }

// Turns the selector number reported by the region pane into an index into SnapshotRegion. Returns
// -1 when no region has that selector, which callers must test before indexing.
int region_of_selector(int selector)
{
    for (int i = 0; i < SNAPSHOT_REGION_COUNT; i++)
        if (SnapshotRegion[i].selector == selector)
            return i;
    return -1;
}

// "LOCAL@Snapshot@<word>@<name>" compared with a button command (with or
// without its value).
bool is_button(const char *cmd, const char *name)
{
    char want[96];
    std::snprintf(want, sizeof want, "LOCAL@Snapshot@%s@%s", Op->word, name);
    size_t n = std::strlen(want);
    // The character after the match must end the command or start its value. Without that test
    // "Region" would also match "Region 1#*", where the next character is a space.
    return !std::strncmp(cmd, want, n) && (cmd[n] == 0 || cmd[n] == '#');
}

// Sets a button's lit state by feeding a tally line with the button's own command path to
// SendDummyTally, for example "LOCAL@Snapshot@Lock@Lock#true". It is used for states that have to
// be shown from this side.
void lamp(const char *name, int on)
{
    char line[128];
    std::snprintf(line, sizeof line, "LOCAL@Snapshot@%s@%s#%s", Op->word, name, on ? "true" : "false");
    SendDummyTally(line);
}

// Rows count from 0, but registers in the "put" lines count from 1, and the last one is inclusive.
// With SnapshotListSel1 at 4 and SnapshotListNum at 3, the block is registers 5 to 7.
int first_reg() { return SnapshotListSel1 + 1; }
int last_reg() { return SnapshotListSel1 + SnapshotListNum; }

// The region name of a list notification's path, or null.
const char *list_region(const char *path, char *name, size_t size)
{
    // sizeof counts the terminating zero of the literals, hence the -1.
    size_t pl = sizeof kListPrefix - 1, sl = sizeof kListSuffix - 1, len = std::strlen(path);
    // The length test must come first. It keeps path + len - sl inside the string, stops prefix
    // and suffix from overlapping, and rejects an empty region name.
    if (len <= pl + sl || std::strncmp(path, kListPrefix, pl) || std::strcmp(path + len - sl, kListSuffix))
        return nullptr;
    // For a region called "Key" the path has 36 characters, the prefix 28 and the suffix 5, which
    // leaves n = 3. A name that would not leave room for the terminator is refused, not cut short.
    size_t n = len - pl - sl;
    if (n >= size)
        return nullptr;
    std::memcpy(name, path + pl, n);
    name[n] = 0;
    // A remaining '@' means a deeper path than a plain region list, so it is not accepted. The
    // buffer has been written by then, so callers must go by the return value.
    return std::strchr(name, '@') ? nullptr : name;
}

// ---- single-list pages -------------------------------------------------------

void lock_lamp()
{
    // Does nothing on the other pages, so the shared single-list code can call it without checking
    // the kind. The lamp follows the first selected row only, the same row that decides between
    // lock and unlock in single_button.
    if (Op->kind == OP_LOCK)
        lamp("Lock", !std::strcmp(Snapshot1[SnapshotListSel1].mark, "L"));
}

// Runs when the confirmation window is accepted. The regions and the block are read now, not when
// the window opened, so the command carries the selection as it stands at that moment. For bits 5,
// first row index 2 and a count of 2 it sends "#5,3,4".
void delete_ok(intptr_t)
{
    uint32_t bits = snapshot_bitmap();
    if (!bits)
        return;
    Net_SendCommandFormat("put Snapshot@Snapshot@Delete#%X,%d,%d", bits, first_reg(), last_reg());
}

void rename_ok(const char *text)
{
    char name[32];
    // A negative result means no usable name was produced, so the command is dropped and only a
    // log line is written.
    if (regpage_rename_text(text, name, sizeof name) < 0) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "snapshot rename: the name is empty, nothing sent");
        return;
    }
    Net_SendCommandFormat("put Snapshot@Snapshot@Rename#%X,%d,%s", snapshot_bitmap(), SnapshotListSel1 + 1, name);
}

// Keeps the selected row, knob 1, the list cursor and the highlighted line in step, whether the
// choice came from the list or the knob. row is 0-based and must already be in range; single_proc
// checks it. SnapshotListNum is left alone, so the block size survives for the other pages.
void rename_select(int row)
{
    SnapshotListSel1 = row;
    NB_SetVar(1, row + 1);
    LS_SetNowLine(1, row);
    LS_SetFromN(1, row, 1, 0);
    snapshot_detail_redraw(1);
}

// Opens a lock, delete or rename page: sets the list up, reads its contents, then shows the
// current selection. The selection globals are not reset here, so the page starts from the values
// they already hold.
void single_create()
{
    SnapshotSingleListType = 1;
    snapshot_single_init();
    snapshot_single_list_read();
    if (Op->kind == OP_RENAME) {
        // One register at a time: the first of the family's block.
        NB_SetVar(1, SnapshotListSel1 + 1);
        LS_SetNowLine(1, SnapshotListSel1);
        LS_SetFromN(1, SnapshotListSel1, 1, 3);
        return;
    }
    // Moves the block up so that it ends on the last row, without changing its size. If there were
    // 99 rows, a start of 95 with a count of 10 would become 89, covering rows 89 to 98.
    if (SnapshotListSel1 + SnapshotListNum > SNAPSHOT_ROWS)
        SnapshotListSel1 = SNAPSHOT_ROWS - SnapshotListNum;
    NB_SetVar(1, SnapshotListSel1 + 1);
    NB_SetVar(2, SnapshotListNum);
    LS_SetFromN(1, SnapshotListSel1, SnapshotListNum, 3);
    // A block that covers the whole list also puts the list in its ALL state, so that the display
    // agrees with the selection.
    if (SnapshotListNum == SNAPSHOT_ROWS)
        LS_SetALL(1, 1);
    lock_lamp();
}

void single_button(const char *cmd)
{
    if (is_button(cmd, "Region")) {
        // The pane answers later with LMSG_PANEQUIT; the stored id is how single_proc recognises
        // that reply as its own.
        SnapshotPaneID1 = PaneRegion_Create(region_group(), 0);
        return;
    }
    if (!is_button(cmd, Op->word))
        return;
    switch (Op->kind) {
    case OP_LOCK: {
        // One button does both jobs. The mark of the first selected row decides for the whole
        // block: if it is "L", all of first to last are unlocked, even where the other rows
        // differ.
        const char *form = !std::strcmp(Snapshot1[SnapshotListSel1].mark, "L") ? "put Snapshot@Snapshot@UnLock#%X,%d,%d"
                                                                             : "put Snapshot@Snapshot@Lock#%X,%d,%d";
        char line[128];
        std::snprintf(line, sizeof line, form, snapshot_bitmap(), first_reg(), last_reg());
        Net_SendCommand(line);
        break;
    }
    case OP_DELETE:
        // With no region chosen there is nothing to delete, so the user is not asked. delete_ok
        // tests again because it reads the regions afresh.
        if (!snapshot_bitmap())
            return;
        CreateWindow(5, "Snapshot Delete", 1, "This operation will cause the data to be\ndeleted.\n\nContinue?",
                     WinOkFn{delete_ok}, 0);
        break;
    case OP_RENAME:
        // The entry starts from the register's present name, and rename_ok receives the edited
        // text.
        CreateWindow(3, "Name", Snapshot1[SnapshotListSel1].name, WinTextFn{rename_ok}, 8, nullptr);
        break;
    default: break;
    }
}

int single_proc(int msg, intptr_t ax, intptr_t bx)
{
    switch (msg) {
    case MSG_TICK: snapshot_detail_draw(); break;
    case MSG_COMMAND: {
        char name[32];
        // For MSG_COMMAND, ax holds the path text and bx the value text, and either may be zero.
        // Paths that are not region lists are ignored. The lamp is refreshed only when
        // snapshot_single_list_tly returns nonzero, since the first row's mark may then have
        // changed.
        if (ax && bx && list_region(MsgText(ax), name, sizeof name))
            if (snapshot_single_list_tly(name, MsgText(bx)))
                lock_lamp();
        break;
    }
    case LMSG_LISTSEL:
        if (ax != 1)
            break;
        // The row is used as an index into the lists, so one outside 0 to SNAPSHOT_ROWS - 1 is
        // logged and dropped before either branch sees it.
        if (bx < 0 || bx >= SNAPSHOT_ROWS) {
            Log_Output(3, LOGMOD_REGISTER_PAGES, "snapshot %s: row %ld ignored", Op->word, static_cast<long>(bx));
            break;
        }
        if (Op->kind == OP_RENAME)
            rename_select(static_cast<int>(bx));
        else if (snapshot_single_list_sel(static_cast<int>(bx)) == 0)
            lock_lamp();
        break;
    case LMSG_KNOBVAR:
        if (ax == 1) {
            if (Op->kind == OP_RENAME) {
                // The knob shows a register number from 1, while rename_select wants a row from 0;
                // knob value 1 selects row 0.
                if (bx >= 1 && bx <= SNAPSHOT_ROWS)
                    rename_select(static_cast<int>(bx) - 1);
                else
                    Log_Output(3, LOGMOD_REGISTER_PAGES, "snapshot rename: knob %ld ignored", static_cast<long>(bx));
            } else if (snapshot_single_knob_list(static_cast<int>(bx)) == 0) {
                // A return of 0 is the case in which the lamp is brought up to date with the new
                // first row.
                lock_lamp();
            }
        } else if (ax == 2 && Op->kind != OP_RENAME) {
            if (snapshot_single_knob_num(static_cast<int>(bx)) == 0)
                lock_lamp();
        }
        break;
    case LMSG_LISTFLASH:
        // Selecting the whole list has no meaning for a rename, so that page skips it.
        if (ax == 1 && Op->kind != OP_RENAME) {
            snapshot_single_list_all(LS_GetALL(1));
            lock_lamp();
        }
        break;
    case LMSG_BTNSEL:
        if (ax)
            single_button(MsgText(ax));
        break;
    case LMSG_PANEQUIT:
        // The test for a nonzero id keeps a message with ax 0 from matching when no pane is open.
        if (SnapshotPaneID1 && ax == SnapshotPaneID1) {
            SnapshotPaneID1 = 0;
            // The regions may have changed while the pane was open, so the list is set up and read
            // again before the block is fitted and highlighted.
            snapshot_single_init();
            snapshot_single_list_read();
            if (SnapshotListSel1 + SnapshotListNum > SNAPSHOT_ROWS)
                SnapshotListSel1 = SNAPSHOT_ROWS - SnapshotListNum;
            LS_SetFromN(1, SnapshotListSel1, SnapshotListNum, 3);
            lock_lamp();
        }
        break;
    default: break;
    }
    return 0;
}

// ---- dual-list pages -------------------------------------------------------------

bool is_sub(int region) { return region >= 4 && region <= 7; }

// The button is usable only when exactly one side lies in regions 4 to 7. Regions 4 and 1 enable
// it; 4 and 6, or 0 and 1, disable it.
void auto_correct_enable() { BT_SetDisable(52, is_sub(SnapshotRegion1) != is_sub(SnapshotRegion2) ? 0 : 1); }

// Used both on opening a page and after a region change. The two lists share one count,
// SnapshotListNum, but have their own start rows, so each start is fitted to the list separately
// before the knobs and highlights are set.
void dual_setup()
{
    snapshot_dual_init();
    snapshot_dual_list_read();
    if (SnapshotListSel1 + SnapshotListNum > SNAPSHOT_ROWS)
        SnapshotListSel1 = SNAPSHOT_ROWS - SnapshotListNum;
    if (SnapshotListSel2 + SnapshotListNum > SNAPSHOT_ROWS)
        SnapshotListSel2 = SNAPSHOT_ROWS - SnapshotListNum;
    NB_SetVar(1, SnapshotListSel1 + 1);
    NB_SetVar(2, SnapshotListSel2 + 1);
    NB_SetVar(3, SnapshotListNum);
    LS_SetFromN(1, SnapshotListSel1, SnapshotListNum, 3);
    LS_SetFromN(2, SnapshotListSel2, SnapshotListNum, 3);
    if (SnapshotListNum == SNAPSHOT_ROWS) {
        LS_SetALL(1, 1);
        LS_SetALL(2, 1);
    }
    auto_correct_enable();
}

void dual_create()
{
    // Paired with the "remove" that op_create sends on leaving. The notification for this path is
    // handled in dual_proc, which stores the value and lights the button.
    Net_SendCommand("add Snapshot@Snapshot@MP2 Auto Correct");
    // Must precede dual_setup, which reads the lists of both regions; the second region has to be
    // settled first.
    snapshot_region2_check();
    dual_setup();
    // This flag exists only here and travels with the operation itself, so no notification lights
    // its button. The lamp has to be set from the stored value each time a page opens.
    lamp("W/o Name", SnapshotWOName);
    SDL_Surface *arrow = Op->kind == OP_SWAP ? G_ryouya : G_migiya;
    if (arrow)
        TDL_Put(385, 250, arrow);
}

void dual_operation()
{
    // Both regions index SnapshotRegion below, so an index outside the table ends the operation
    // before anything is sent.
    if (SnapshotRegion1 < 0 || SnapshotRegion1 >= SNAPSHOT_REGION_COUNT || SnapshotRegion2 < 0 ||
        SnapshotRegion2 >= SNAPSHOT_REGION_COUNT)
        return;
    char line[160];
    // The source is sent as a first and last register, the destination only as its first, since
    // the length is the same. A copy of rows 0 to 2 from region bit 1 to row 9 of region bit 4
    // becomes "put Snapshot@Snapshot@Copy#1,1,3,4,10,false".
    std::snprintf(line, sizeof line, "put Snapshot@Snapshot@%s#%X,%d,%d,%X,%d,%s", Op->word,
                  static_cast<unsigned>(SnapshotRegion[SnapshotRegion1].bit), first_reg(), last_reg(),
                  static_cast<unsigned>(SnapshotRegion[SnapshotRegion2].bit), SnapshotListSel2 + 1,
                  SnapshotWOName ? "true" : "false");
    Net_SendCommand(line);
}

void dual_button(const char *cmd)
{
    if (is_button(cmd, "Region 1"))
        SnapshotPaneID1 = PaneRegion_Create(region_group(), 1);
    else if (is_button(cmd, "Region 2"))
        SnapshotPaneID2 = PaneRegion_Create(region_group(), 1);
    else if (is_button(cmd, "W/o Name")) {
        // Only flips the flag and its lamp; the setting reaches the other end with the next copy,
        // move or swap.
        SnapshotWOName = !SnapshotWOName;
        lamp("W/o Name", SnapshotWOName);
    } else if (is_button(cmd, "MP2 Auto Correct")) {
        // Unlike W/o Name, this setting is sent at once. No lamp is set here; it follows when the
        // value comes back to dual_proc.
        SnapshotMP2AutoCorrect = !SnapshotMP2AutoCorrect;
        Net_SendCommandFormat("put Snapshot@Snapshot@MP2 Auto Correct#%s", SnapshotMP2AutoCorrect ? "true" : "false");
    } else if (is_button(cmd, Op->word)) {
        dual_operation();
    }
}

void dual_pane_quit(intptr_t pane, intptr_t chosen)
{
    // Finds which list the closing pane belongs to. An id of 0 means no pane is open on that side
    // and must not match; a pane that is neither is ignored.
    int side = SnapshotPaneID1 && pane == SnapshotPaneID1 ? 1 : SnapshotPaneID2 && pane == SnapshotPaneID2 ? 2 : 0;
    if (!side)
        return;
    (side == 1 ? SnapshotPaneID1 : SnapshotPaneID2) = 0;
    // The pane id is already cleared by this point, so an unknown selector leaves both regions as
    // they were without leaving a stale id behind.
    int region = region_of_selector(static_cast<int>(chosen));
    if (region < 0) {
        Log_Output(3, LOGMOD_REGISTER_PAGES,
                   "snapshot %s: selector %ld is not a snapshot region", Op->word, static_cast<long>(chosen));
        return;
    }
    // The region just chosen is kept, and the check is run on the opposite side, so the user's
    // latest choice wins.
    if (side == 1) {
        SnapshotRegion1 = region;
        snapshot_region2_check();
    } else {
        SnapshotRegion2 = region;
        snapshot_region1_check();
    }
    dual_setup();
}

int dual_proc(int msg, intptr_t ax, intptr_t bx)
{
    switch (msg) {
    case MSG_COMMAND: {
        if (!ax || !bx)
            break;
        char name[32];
        if (list_region(MsgText(ax), name, sizeof name)) {
            snapshot_dual_list_tly(name, MsgText(bx));
        } else if (!std::strcmp(MsgText(ax), kAutoCorrect)) {
            // Only the first letter counts: "true" gives 1, and anything not starting with 't',
            // including an empty value, gives 0.
            SnapshotMP2AutoCorrect = MsgText(bx)[0] == 't' ? 1 : 0;
            lamp("MP2 Auto Correct", SnapshotMP2AutoCorrect);
        }
        break;
    }
    case LMSG_LISTSEL:
        if (ax == 1)
            snapshot_dual_list1_sel(static_cast<int>(bx));
        else if (ax == 2)
            snapshot_dual_list2_sel(static_cast<int>(bx));
        auto_correct_enable();
        break;
    case LMSG_KNOBVAR:
        if (ax == 1)
            snapshot_dual_knob_list1(static_cast<int>(bx));
        else if (ax == 2)
            snapshot_dual_knob_list2(static_cast<int>(bx));
        else if (ax == 3)
            snapshot_dual_knob_num(static_cast<int>(bx));
        auto_correct_enable();
        break;
    case LMSG_LISTFLASH:
        // Either list can trigger this; the ALL state passed on is that of the list that sent the
        // message.
        if (ax == 1 || ax == 2)
            snapshot_dual_list_all(LS_GetALL(static_cast<int>(ax)));
        break;
    case LMSG_BTNSEL:
        if (ax)
            dual_button(MsgText(ax));
        break;
    case LMSG_PANEQUIT: dual_pane_quit(ax, bx); break;
    default: break;
    }
    return 0;
}

// ---- page procedures ------------------------------------------------------------

int op_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    // All six pages share this procedure, so it is the current Op, not the message, that picks the
    // handler.
    return Op->dual ? dual_proc(msg, ax, bx) : single_proc(msg, ax, bx);
}

int op_create(int on, OpKind kind)
{
    // Set on leaving as well as on entering, so that the test for a dual page below looks at the
    // page being left.
    Op = &kOpPages[kind];
    // Only the dual pages have something to undo, the "add" made in dual_create.
    if (!on) {
        if (Op->dual)
            Net_SendCommand("remove Snapshot@Snapshot@MP2 Auto Correct");
        return 0;
    }
    if (Op->dual)
        dual_create();
    else
        single_create();
    return 0;
}

// A page's create callback receives only the on flag, so each wrapper supplies the kind.
int lock_create(int on) { return op_create(on, OP_LOCK); }
int copy_create(int on) { return op_create(on, OP_COPY); }
int move_create(int on) { return op_create(on, OP_MOVE); }
int swap_create(int on) { return op_create(on, OP_SWAP); }
int delete_create(int on) { return op_create(on, OP_DELETE); }
int rename_create(int on) { return op_create(on, OP_RENAME); }

} // namespace

// The six definitions differ only in their create function. It has to run before op_proc gets
// messages for the page, because it is what points Op at the right row.
const PageProcDef pc_snapshot_snapshot_lock = {op_proc, lock_create};
const PageProcDef pc_snapshot_snapshot_copy = {op_proc, copy_create};
const PageProcDef pc_snapshot_snapshot_move = {op_proc, move_create};
const PageProcDef pc_snapshot_snapshot_swap = {op_proc, swap_create};
const PageProcDef pc_snapshot_snapshot_delete = {op_proc, delete_create};
const PageProcDef pc_snapshot_snapshot_rename = {op_proc, rename_create};

// The string is the name each table is registered under. Only the column and tab tables are
// registered here, and the result is 0 in every case.
int snapshot_ops_register_tables()
{
    VF_RegisterTable("vf_snapshot", vf_snapshot);
    HF_RegisterTable("hf_snapshot_snapshot", hf_snapshot_snapshot);
    return 0;
}
