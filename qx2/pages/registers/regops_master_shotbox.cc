// Lock, Copy, Move, Swap, Delete and Rename pages of the master snapshot
// and shotbox registers: one selection machinery for both kinds, told by
// a row of function pointers per kind.
#include "qx2/pages/registers/regops_master_shotbox.h"

#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/pages/registers/regpage_common.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

// Runs twelve pages, six operations for each of two register kinds, on one set of handlers.
// Opening a page sets K and NowOp; page_proc then lets messages through for that page alone and
// passes list touches, knob turns and button presses to the single-list or two-list functions.
// These keep the 0-based first row and the run length in variables that the pages of a kind share,
// and hold each run inside the 99 registers. A button press turns the selection into 1-based
// register numbers and calls the operation through the Kind row. Delete and Rename first open a
// window and act from its callback.
#define END_BT {}
// Every button is 84 wide on the same line, so X alone places it: 112 spans 112-196 and the second
// button starts at 210.
#define BT(ID, CAP, TYPE, X, CMD)                                                                                      \
    {.id = ID, .caption = CAP, .type = TYPE, .x1 = X, .y1 = 448, .x2 = X + 84, .y2 = 513, .select_cb = bt_sel_normal,  \
     .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {CMD}}
#define END_LS {}
// A knob table ends on id -1, whereas the list and button tables end on an all-zero entry.
#define END_NB {-1, nullptr, 0, 0, 0, nullptr, 0}

const ListDef ls_snapshot_masterss_single[] = {
    {.id = 1, .columns = 11, .rows = 10, .x = 100, .y = 80,
     .caption = {"No", "Name", "L/E", "", "", "", "", "", "", "", ""},
     .width = {30, 110, 50, 45, 45, 45, 45, 45, 45, 45, 45}, .scroll_top = 80, .scroll_bottom = 321, .block = 1},
    END_LS,
};
// Rename works on one register, so its list sets .single where the other lists set .block for a
// run of rows.
const ListDef ls_snapshot_masterss_rename[] = {
    {.id = 1, .columns = 11, .rows = 10, .x = 100, .y = 80,
     .caption = {"No", "Name", "L/E", "", "", "", "", "", "", "", ""},
     .width = {30, 110, 50, 45, 45, 45, 45, 45, 45, 45, 45}, .single = 1, .scroll_top = 80, .scroll_bottom = 321},
    END_LS,
};
// The list ids 1 and 2 come back as ax of the list messages and are also the ids of the knobs that
// move each list's first register; first_of() relies on this.
const ListDef ls_snapshot_masterss_dual[] = {
    {.id = 1, .columns = 3, .rows = 12, .x = 109, .y = 80, .caption = {"No", "Name", "L/E"}, .width = {30, 110, 50},
     .scroll_top = 80, .scroll_bottom = 365, .block = 1},
    {.id = 2, .columns = 3, .rows = 12, .x = 450, .y = 80, .caption = {"No", "Name", "L/E"}, .width = {30, 110, 50},
     .scroll_top = 80, .scroll_bottom = 365, .block = 1},
    END_LS,
};
const ListDef ls_shotbox_register_single[] = {
    {.id = 1, .columns = 12, .rows = 10, .x = 100, .y = 80,
     .caption = {"No", "Name", "L/E", "AR", "", "", "", "", "", "", "", ""},
     .width = {30, 100, 30, 30, 45, 45, 45, 45, 45, 45, 45, 45}, .scroll_top = 80, .scroll_bottom = 321, .block = 1},
    END_LS,
};
const ListDef ls_shotbox_register_rename[] = {
    {.id = 1, .columns = 12, .rows = 10, .x = 100, .y = 80,
     .caption = {"No", "Name", "L/E", "AR", "", "", "", "", "", "", "", ""},
     .width = {30, 100, 30, 30, 45, 45, 45, 45, 45, 45, 45, 45}, .single = 1, .scroll_top = 80, .scroll_bottom = 321},
    END_LS,
};
const ListDef ls_shotbox_register_dual[] = {
    {.id = 1, .columns = 4, .rows = 12, .x = 109, .y = 80, .caption = {"No", "Name", "L/E", "AR"},
     .width = {30, 100, 30, 30}, .scroll_top = 80, .scroll_bottom = 365, .block = 1},
    {.id = 2, .columns = 4, .rows = 12, .x = 450, .y = 80, .caption = {"No", "Name", "L/E", "AR"},
     .width = {30, 100, 30, 30}, .scroll_top = 80, .scroll_bottom = 365, .block = 1},
    END_LS,
};

// After the LOCAL prefix a command reads operation@caption. button() compares this with OpName, so
// a changed spelling here makes the button do nothing. Id 49 is the execute button that
// dual_buttons() disables.
const ButtonDef bt_snapshot_masterss_lock[] = {
    BT(49, "Lock", BT_TOGGLE, 112, "LOCAL@Snapshot@Master Snapshot@Lock@Lock#*"),
    END_BT,
};
const ButtonDef bt_snapshot_masterss_copy[] = {
    BT(49, "Copy", BT_EXECUTE, 112, "LOCAL@Snapshot@Master Snapshot@Copy@Copy#*"),
    BT(50, "W/o Name", BT_TOGGLE, 210, "LOCAL@Snapshot@Master Snapshot@Copy@W/o Name#*"),
    END_BT,
};
const ButtonDef bt_snapshot_masterss_move[] = {
    BT(49, "Move", BT_EXECUTE, 112, "LOCAL@Snapshot@Master Snapshot@Move@Move#*"),
    BT(50, "W/o Name", BT_TOGGLE, 210, "LOCAL@Snapshot@Master Snapshot@Move@W/o Name#*"),
    END_BT,
};
const ButtonDef bt_snapshot_masterss_swap[] = {
    BT(49, "Swap", BT_EXECUTE, 112, "LOCAL@Snapshot@Master Snapshot@Swap@Swap#*"),
    BT(50, "W/o Name", BT_TOGGLE, 210, "LOCAL@Snapshot@Master Snapshot@Swap@W/o Name#*"),
    END_BT,
};
const ButtonDef bt_snapshot_masterss_delete[] = {
    BT(49, "Delete", BT_EXECUTE, 112, "LOCAL@Snapshot@Master Snapshot@Delete@Delete#*"),
    END_BT,
};
const ButtonDef bt_snapshot_masterss_rename[] = {
    BT(49, "Rename", BT_EXECUTE, 112, "LOCAL@Snapshot@Master Snapshot@Rename@Rename#*"),
    END_BT,
};
const ButtonDef bt_shotbox_register_lock[] = {
    BT(49, "Lock", BT_TOGGLE, 112, "LOCAL@Shotbox@Register@Lock@Lock#*"),
    END_BT,
};
const ButtonDef bt_shotbox_register_copy[] = {
    BT(49, "Copy", BT_EXECUTE, 112, "LOCAL@Shotbox@Register@Copy@Copy#*"),
    BT(50, "W/o Name", BT_TOGGLE, 210, "LOCAL@Shotbox@Register@Copy@W/o Name#*"),
    END_BT,
};
const ButtonDef bt_shotbox_register_move[] = {
    BT(49, "Move", BT_EXECUTE, 112, "LOCAL@Shotbox@Register@Move@Move#*"),
    BT(50, "W/o Name", BT_TOGGLE, 210, "LOCAL@Shotbox@Register@Move@W/o Name#*"),
    END_BT,
};
const ButtonDef bt_shotbox_register_swap[] = {
    BT(49, "Swap", BT_EXECUTE, 112, "LOCAL@Shotbox@Register@Swap@Swap#*"),
    BT(50, "W/o Name", BT_TOGGLE, 210, "LOCAL@Shotbox@Register@Swap@W/o Name#*"),
    END_BT,
};
const ButtonDef bt_shotbox_register_delete[] = {
    BT(49, "Delete", BT_EXECUTE, 112, "LOCAL@Shotbox@Register@Delete@Delete#*"),
    END_BT,
};
const ButtonDef bt_shotbox_register_rename[] = {
    BT(49, "Rename", BT_EXECUTE, 112, "LOCAL@Shotbox@Register@Rename@Rename#*"),
    END_BT,
};

// Knob 1 sets the first register, knob 2 the first of the second list, knob 3 the length of the
// run. Knobs show 1-99 while the selections count from 0, hence the + 1 and - 1 throughout.
const KnobDef nb_snapshot_masterss_single[] = {{1, "Master Reg", 16, 1, 99, "Panel@Common@Knob0", 1},
                                               {3, "Num", 16, 1, 99, "Panel@Common@Knob2", 1}, END_NB};
const KnobDef nb_snapshot_masterss_dual[] = {{1, "From Reg", 16, 1, 99, "Panel@Common@Knob0", 1},
                                             {2, "To Reg", 16, 1, 99, "Panel@Common@Knob1", 1},
                                             {3, "Num", 16, 1, 99, "Panel@Common@Knob2", 1}, END_NB};
const KnobDef nb_snapshot_masterss_swap[] = {{1, "Left Reg", 16, 1, 99, "Panel@Common@Knob0", 1},
                                             {2, "Right Reg", 16, 1, 99, "Panel@Common@Knob1", 1},
                                             {3, "Num", 16, 1, 99, "Panel@Common@Knob2", 1}, END_NB};
const KnobDef nb_snapshot_masterss_rename[] = {{1, "Master Reg", 16, 1, 99, "Panel@Common@Knob0", 1}, END_NB};
const KnobDef nb_shotbox_register_single[] = {{1, "Shotbox Reg", 16, 1, 99, "Panel@Common@Knob0", 1},
                                              {3, "Num", 16, 1, 99, "Panel@Common@Knob2", 1}, END_NB};
const KnobDef nb_shotbox_register_dual[] = {{1, "From Reg", 16, 1, 99, "Panel@Common@Knob0", 1},
                                            {2, "To Reg", 16, 1, 99, "Panel@Common@Knob1", 1},
                                            {3, "Num", 16, 1, 99, "Panel@Common@Knob2", 1}, END_NB};
const KnobDef nb_shotbox_register_swap[] = {{1, "Left Reg", 16, 1, 99, "Panel@Common@Knob0", 1},
                                            {2, "Right Reg", 16, 1, 99, "Panel@Common@Knob1", 1},
                                            {3, "Num", 16, 1, 99, "Panel@Common@Knob2", 1}, END_NB};
const KnobDef nb_shotbox_register_rename[] = {{1, "Shotbox Reg", 16, 1, 99, "Panel@Common@Knob0", 1}, END_NB};

namespace {

constexpr int kCount = 99;

enum Op { OP_LOCK, OP_COPY, OP_MOVE, OP_SWAP, OP_DELETE, OP_RENAME };

// What differs between the two kinds.
struct Kind {
    const char *local;     // "LOCAL@...@" before the operation name
    const char *list_path; // the List notification
    // These point at variables outside the page, so a selection and the "W/o Name" choice survive
    // closing a page and carry over to the next operation of the same kind. sel, sel1 and sel2 are
    // 0-based rows; num is the run length.
    int *sel, *sel1, *sel2, *num, *woname;
    int (*single_init)();
    int (*dual_init)();
    int (*model_rule)(int);
    int (*layer_sel)(int, int);
    int (*layer_tick)();
    int (*list_tly)(const char *);
    int (*list_close)();
    void (*fill)();
    // is_locked and name_of take a 0-based row, whereas the operations from lock to rename take
    // 1-based register numbers.
    bool (*is_locked)(int index);
    const char *(*name_of)(int index);
    const char *delete_title;
    void (*lock)(int first, int last, const char *s);
    void (*copy)(int f, int l, int t, int w);
    void (*move)(int f, int l, int t, int w);
    void (*swap)(int f, int l, int t, int w);
    void (*erase)(int f, int l);
    void (*rename)(int r, const char *name);
};

// ---- master

void m_fill() { master_list_read(); }
// A row outside the table reads as unlocked, and as an empty name in m_name.
bool m_locked(int i) { return i >= 0 && i < kCount && Master[i].mark[0] == 'L'; }
const char *m_name(int i) { return i >= 0 && i < kCount ? Master[i].name : ""; }
// Lock goes out as one command for each register of the run. Copy, move, swap and delete of the
// master kind name the whole run in a single command.
void m_lock(int f, int l, const char *s)
{
    for (int r = f; r <= l; r++)
        Net_SendCommandFormat("put Snapshot@Master Snapshot@Lock#%d,%s", r, s);
}
void m_copy(int f, int l, int t, int w)
{
    Net_SendCommandFormat("put Snapshot@Master Snapshot@Copy#%d,%d,%d,%s", f, l, t, w ? "true" : "false");
}
void m_move(int f, int l, int t, int w)
{
    Net_SendCommandFormat("put Snapshot@Master Snapshot@Move#%d,%d,%d,%s", f, l, t, w ? "true" : "false");
}
void m_swap(int f, int l, int t, int w)
{
    Net_SendCommandFormat("put Snapshot@Master Snapshot@Swap#%d,%d,%d,%s", f, l, t, w ? "true" : "false");
}
void m_erase(int f, int l) { Net_SendCommandFormat("put Snapshot@Master Snapshot@Delete#%d,%d", f, l); }
void m_rename(int r, const char *name) { Net_SendCommandFormat("put Snapshot@Master Snapshot@Rename#%d,%s", r, name); }

// ---- shotbox: series of stores and renames built from the mirror

void s_fill() { Net_SendCommand("read Shotbox@Register@Store/Recall@List"); }
bool s_locked(int i) { return i >= 0 && i < kCount && Shotbox[i].mark[0] == 'L'; }
const char *s_name(int i) { return i >= 0 && i < kCount ? Shotbox[i].name : ""; }
void s_lock(int f, int l, const char *s)
{
    for (int r = f; r <= l; r++)
        Net_SendCommandFormat("put Shotbox@Register@Lock@%d#%s", r, s);
}
// Nothing is sent when the line cannot be built.
void s_store(int r, const ShotboxRecord &data)
{
    char line[1024];
    if (shotbox_store_line(line, sizeof line, r, data) == 0)
        Net_SendCommand(line);
}
// Emptying a shotbox register is a store of an empty record; its name is set separately by the
// callers.
void s_clear(int r)
{
    ShotboxRecord empty{};
    s_store(r, empty);
}
void s_rename_to(int r, const char *name) { Net_SendCommandFormat("put Shotbox@Register@Rename@Rename#%d,%s", r, name); }
// Register numbers count from 1 and the Shotbox mirror from 0, hence the - 1: register 5 is
// Shotbox[4]. With w set no rename is sent.
void s_copy(int f, int l, int t, int w)
{
    for (int i = 0; i <= l - f; i++) {
        s_store(t + i, Shotbox[f + i - 1]);
        if (!w)
            s_rename_to(t + i, Shotbox[f + i - 1].name);
    }
}
// The targets are stored first, in the order that never overwrites a
// source before its data went to its target (downwards when moving up),
// and only then are the sources that are not targets cleared: a link
// that breaks half-way leaves every register's data somewhere. The end
// state is that of clearing the sources first.
void s_move(int f, int l, int t, int w)
{
    // former has room for 99 records, so the run must lie within 1-99; button() checks this before
    // calling.
    int n = l - f + 1;
    ShotboxRecord former[kCount];
    for (int i = 0; i < n; i++)
        former[i] = Shotbox[f + i - 1];
    for (int k = 0; k < n; k++) {
        // Moving 1-3 to 2-4 gives i = 2, 1, 0, so 3 goes to 4, 2 to 3 and then 1 to 2. Counting
        // upwards would store over register 2 before its data had reached register 3.
        int i = t > f ? n - 1 - k : k;
        s_store(t + i, former[i]);
        if (!w)
            s_rename_to(t + i, former[i].name);
    }
    for (int i = 0; i < n; i++) {
        int r = f + i;
        // A source that is also a target already holds moved data and must not be cleared. In the
        // move of 1-3 to 2-4 only register 1 is cleared.
        if (r >= t && r < t + n)
            continue;
        s_clear(r);
        // A register left empty gets its own number as its name, as after a delete.
        if (!w)
            s_rename_to(r, NumStr(static_cast<unsigned>(r)));
    }
}
// Both records are copied before the first store, so each pair is exchanged from the same state.
// The pairing assumes that the two runs do not overlap; dual_buttons() disables the Swap button
// when they do.
void s_swap(int f, int l, int t, int w)
{
    for (int i = 0; i <= l - f; i++) {
        const ShotboxRecord a = Shotbox[f + i - 1], b = Shotbox[t + i - 1];
        s_store(f + i, b);
        if (!w)
            s_rename_to(f + i, b.name);
        s_store(t + i, a);
        if (!w)
            s_rename_to(t + i, a.name);
    }
}
void s_erase(int f, int l)
{
    for (int r = f; r <= l; r++) {
        s_clear(r);
        s_rename_to(r, NumStr(static_cast<unsigned>(r)));
    }
}

// The values are positional and must follow the field order of Kind. Several neighbouring fields
// have the same type, so the compiler would not notice two of them exchanged.
const Kind MasterKind = {
    "LOCAL@Snapshot@Master Snapshot@", "Snapshot@Master Snapshot@Store/Recall@List", &MasterListSel, &MasterListSel1,
    &MasterListSel2, &MasterListNum, &MasterWOName, master_single_init, master_dual_init, master_model_rule,
    master_layer_sel, master_layer_tick, master_list_tly, master_list_close, m_fill, m_locked, m_name,
    "Master Snapshot Delete", m_lock, m_copy, m_move, m_swap, m_erase, m_rename,
};
const Kind ShotboxKind = {
    "LOCAL@Shotbox@Register@", "Shotbox@Register@Store/Recall@List", &ShotboxListSel, &ShotboxListSel1,
    &ShotboxListSel2, &ShotboxListNum, &ShotboxWOName, shotbox_single_init, shotbox_dual_init, shotbox_model_rule,
    shotbox_layer_sel, shotbox_layer_tick, shotbox_list_tly, shotbox_list_close, s_fill, s_locked, s_name,
    "Shotbox Delete", s_lock, s_copy, s_move, s_swap, s_erase, s_rename_to,
};

// Indexed by Op, so the order must be that of the enum. The words are also part of the button and
// lamp paths.
const char *const OpName[] = {"Lock", "Copy", "Move", "Swap", "Delete", "Rename"};

// True for the operations on a run in one list. Rename is neither single nor dual: it opens one
// list but has no run length and no All state.
bool single(Op op) { return op == OP_LOCK || op == OP_DELETE; }
bool dual(Op op) { return op == OP_COPY || op == OP_MOVE || op == OP_SWAP; }

// The page now shown (one at a time).
const Kind *K = nullptr;
// Valid together with K. The helpers below use K without testing it, so they may run only while a
// page is open; page_proc and page_create see to that.
Op NowOp = OP_LOCK;

// Sends a local tally for a button of the open page, for example "LOCAL@Snapshot@Master
// Snapshot@Copy@W/o Name#true".
void lamp(const char *what, int on)
{
    char line[160];
    std::snprintf(line, sizeof line, "%s%s@%s#%s", K->local, OpName[NowOp], what, on ? "true" : "false");
    SendDummyTally(line);
}

// The lamp follows the first register of the run, the same one whose state button() inverts for
// the whole run.
void lock_lamp() { lamp("Lock", K->is_locked(*K->sel)); }

void dual_buttons()
{
    lamp("W/o Name", *K->woname);
    int a = *K->sel1, b = *K->sel2, n = *K->num;
    // Two runs of n overlap when each starts before the other ends. With n = 3, starts 0 and 2
    // overlap (0 < 5 and 2 < 3) and disable Swap; starts 0 and 3 do not. Copy and Move are refused
    // only for equal starts, since their runs may overlap.
    if (NowOp == OP_SWAP)
        BT_SetDisable(49, (a < b + n && b < a + n) ? 1 : 0);
    else
        BT_SetDisable(49, a == b ? 1 : 0);
}

// Highest first row that still leaves room for the run: with num 10, row 95 becomes 89, which is
// registers 90-99. With num 99 the result is at most 0.
int limit(int first) { return first > kCount - *K->num ? kCount - *K->num : first; }

// ---- single list

void single_open()
{
    K->model_rule(1);
    K->single_init();
    K->fill();
    if (*K->sel < 0)
        *K->sel = 0;
    if (NowOp == OP_RENAME) {
        LS_SetNowLine(1, *K->sel);
        NB_SetVar(1, *K->sel + 1);
        return;
    }
    // The last row is sel + num - 1 and may be at most 98, so a sum of 100 or more means the run
    // sticks out and is pulled back.
    if (*K->sel + *K->num >= 100)
        *K->sel = kCount - *K->num;
    NB_SetVar(1, *K->sel + 1);
    NB_SetVar(3, *K->num);
    LS_SetFromN(1, *K->sel, *K->num, 3);
    LS_SetALL(1, *K->num == kCount);
    if (NowOp == OP_LOCK)
        lock_lamp();
}

// mode goes on to LS_SetFromN: 0 after a list touch or a change of All, 1 after the first-register
// knob, 2 after the run-length knob. Opening a page passes 3 directly.
void single_refresh(int mode)
{
    LS_SetFromN(1, *K->sel, *K->num, mode);
    if (NowOp == OP_LOCK)
        lock_lamp();
}

void single_listsel(int row)
{
    if (NowOp == OP_RENAME) {
        *K->sel = row;
        NB_SetVar(1, row + 1);
        return;
    }
    *K->sel = limit(row);
    single_refresh(0);
    // The knob is written back after the limit, so it shows the register really selected rather
    // than the row touched.
    NB_SetVar(1, *K->sel + 1);
}

void single_knob(int knob, int v)
{
    if (NowOp == OP_RENAME) {
        if (knob != 1)
            return;
        *K->sel = v - 1;
        LS_SetNowLine(1, *K->sel);
        return;
    }
    if (knob == 1) {
        *K->sel = v - 1;
        if (*K->sel + *K->num >= 100) {
            *K->sel = kCount - *K->num;
            // 100 - num is the corrected row plus 1: with num 10, a knob turned to 95 springs back
            // to 90.
            NB_SetVar(1, 100 - *K->num);
        }
        single_refresh(1);
    } else if (knob == 3) {
        *K->num = v;
        if (*K->sel + *K->num >= 100) {
            *K->sel = kCount - *K->num;
            NB_SetVar(1, *K->sel + 1);
        }
        // A run length set by knob ends the All state of the list.
        LS_SetALL(1, 0);
        single_refresh(2);
    }
}

// Acts on the All state the list has now. On selects registers 1-99; off falls back to a run of
// one and leaves the first row where it is, so knob 1 needs no update in that branch.
void single_all()
{
    if (LS_GetALL(1)) {
        *K->num = kCount;
        *K->sel = 0;
        NB_SetVar(1, 1);
    } else {
        *K->num = 1;
    }
    single_refresh(0);
    NB_SetVar(3, *K->num);
}

// ---- two lists

void dual_open()
{
    // The two-list pages make no use of model_rule or the layer functions; page_create and
    // page_proc leave them out for these pages too.
    K->dual_init();
    K->fill();
    *K->sel1 = limit(*K->sel1);
    *K->sel2 = limit(*K->sel2);
    NB_SetVar(1, *K->sel1 + 1);
    NB_SetVar(2, *K->sel2 + 1);
    NB_SetVar(3, *K->num);
    LS_SetFromN(1, *K->sel1, *K->num, 3);
    LS_SetFromN(2, *K->sel2, *K->num, 3);
    LS_SetALL(1, *K->num == kCount);
    LS_SetALL(2, *K->num == kCount);
    dual_buttons();
    // Swap has an arrow picture of its own; Copy and Move share the other. The page opens without
    // an arrow if the picture is null.
    SDL_Surface *arrow = NowOp == OP_SWAP ? G_ryouya : G_migiya;
    if (arrow)
        TDL_Put(385, 250, arrow);
}

int *first_of(int list) { return list == 1 ? K->sel1 : K->sel2; }

// Moves one list only. The buttons are set again because the distance between the two runs decides
// whether the operation is allowed.
void dual_listsel(int list, int row)
{
    int *f = first_of(list);
    *f = limit(row);
    LS_SetFromN(list, *f, *K->num, 0);
    NB_SetVar(list, *f + 1);
    dual_buttons();
}

void dual_knob(int knob, int v)
{
    if (knob == 1 || knob == 2) {
        int *f = first_of(knob);
        *f = v - 1;
        if (*f + *K->num >= 100) {
            *f = kCount - *K->num;
            NB_SetVar(knob, 100 - *K->num);
        }
        LS_SetFromN(knob, *f, *K->num, 1);
    } else if (knob == 3) {
        *K->num = v;
        // Both lists share one run length, so a longer run can push either of them past the end.
        // With rows 95 and 10 and num raised to 8, the first becomes 91 and the second stays.
        for (int list = 1; list <= 2; list++) {
            int *f = first_of(list);
            if (*f + *K->num >= 100) {
                *f = kCount - *K->num;
                NB_SetVar(list, *f + 1);
            }
            LS_SetALL(list, 0);
            LS_SetFromN(list, *f, *K->num, 2);
        }
    }
    dual_buttons();
}

void dual_all(int list)
{
    int on = LS_GetALL(list);
    // The All state is copied to the other list because the run length is common to both.
    LS_SetALL(list == 1 ? 2 : 1, on);
    if (on) {
        *K->num = kCount;
        *K->sel1 = *K->sel2 = 0;
        NB_SetVar(1, 1);
        NB_SetVar(2, 1);
    } else {
        *K->num = 1;
    }
    LS_SetFromN(1, *K->sel1, *K->num, 0);
    LS_SetFromN(2, *K->sel2, *K->num, 0);
    NB_SetVar(3, *K->num);
    dual_buttons();
}

// ---- the operations

const Kind *DeleteKind = nullptr;
// Kind and run are stored when the window opens, because the answer comes later, when the
// selection may have moved or K may be null.
int DeleteFirst = 0, DeleteLast = 0;

void delete_yes(intptr_t)
{
    // The starting values 0 and 0 fail this test, so nothing is erased unless button() has set a
    // run.
    if (DeleteKind && DeleteFirst >= 1 && DeleteLast <= kCount && DeleteFirst <= DeleteLast)
        DeleteKind->erase(DeleteFirst, DeleteLast);
}

const Kind *RenameKind = nullptr;
int RenameTarget = 0;
// Kept outside button() because the window is given a pointer to it and outlives that call.
char RenameInitial[12];

void rename_ok(const char *text)
{
    if (!RenameKind || !text || RenameTarget < 1 || RenameTarget > kCount)
        return;
    char name[32];
    // A negative result means the text is not accepted as a name, and the register keeps its old
    // one.
    if (regpage_rename_text(text, name, sizeof name) < 0)
        return;
    RenameKind->rename(RenameTarget, name);
}

void button(const char *cmd)
{
    char path[256];
    regpage_cut_path(cmd, path, sizeof path);
    size_t len = std::strlen(K->local);
    // A command of the other kind or of another page does not carry this prefix and is ignored.
    if (std::strncmp(path, K->local, len))
        return;
    const char *rest = path + len;
    char want[64];
    std::snprintf(want, sizeof want, "%s@W/o Name", OpName[NowOp]);
    // Toggling "W/o Name" sends nothing to the daemon; it changes the flag used by the next
    // operation and its lamp.
    if (dual(NowOp) && !std::strcmp(rest, want)) {
        *K->woname = !*K->woname;
        dual_buttons();
        return;
    }
    std::snprintf(want, sizeof want, "%s@%s", OpName[NowOp], OpName[NowOp]);
    if (std::strcmp(rest, want))
        return;
    // Row 4 with a run of 3 gives registers 5-7. Lock and Delete use this run and Rename its first
    // register; the two-list operations compute their own below.
    int f = *K->sel + 1, l = *K->sel + *K->num;
    switch (NowOp) {
    // The first register decides for the whole run: if it is locked, all are unlocked, otherwise
    // all are locked, whatever the others were.
    case OP_LOCK: K->lock(f, l, K->is_locked(*K->sel) ? "false" : "true"); break;
    case OP_COPY:
    case OP_MOVE:
    case OP_SWAP: {
        int f1 = *K->sel1 + 1, l1 = *K->sel1 + *K->num, t = *K->sel2 + 1;
        // The source and target runs must both lie within 1-99, which the shotbox functions rely
        // on when they index the mirror. A target of 95 with a run of 6 ends at 100 and is
        // refused.
        if (f1 < 1 || l1 > kCount || t < 1 || t + *K->num - 1 > kCount) {
            Log_Output(3, LOGMOD_REGISTER_PAGES, "register operation: run %d-%d to %d out of range", f1, l1, t);
            return;
        }
        if (NowOp == OP_COPY)
            K->copy(f1, l1, t, *K->woname);
        else if (NowOp == OP_MOVE)
            K->move(f1, l1, t, *K->woname);
        else
            K->swap(f1, l1, t, *K->woname);
        break;
    }
    case OP_DELETE:
        DeleteKind = K;
        DeleteFirst = f;
        DeleteLast = l;
        CreateWindow(5, K->delete_title, 1, "This operation will cause the data to be\ndeleted.\n\nContinue?",
                     WinOkFn{delete_yes}, 0);
        break;
    case OP_RENAME:
        RenameKind = K;
        RenameTarget = f;
        ktr_strncpy(RenameInitial, K->name_of(*K->sel), sizeof RenameInitial);
        CreateWindow(3, "Name", static_cast<const void *>(RenameInitial), WinTextFn{rename_ok}, 8, 0);
        break;
    }
}

// Opens the page when flag is set and returns 0, closes it otherwise and returns 1.
int page_create(const Kind &kind, Op op, int flag)
{
    if (!flag) {
        if (!dual(op))
            kind.model_rule(0);
        kind.list_close();
        // K is cleared only if this page is still the current one, so a close that arrives after
        // another page has opened does not take that page's state away.
        if (K == &kind && NowOp == op)
            K = nullptr;
        return 1;
    }
    K = &kind;
    NowOp = op;
    if (dual(op))
        dual_open();
    else
        single_open();
    return 0;
}

int page_proc(const Kind &kind, Op op, int msg, intptr_t ax, intptr_t bx)
{
    // Messages for a page that is not the open one are dropped, which also guarantees a non-null K
    // for the handlers below.
    if (K != &kind || NowOp != op)
        return 0;
    switch (msg) {
    case MSG_TICK:
        if (!dual(op))
            K->layer_tick();
        break;
    case MSG_TOUCHDOWN:
        if (!dual(op))
            K->layer_sel(static_cast<int>(ax), static_cast<int>(bx));
        break;
    case MSG_COMMAND: {
        const char *path = reinterpret_cast<const char *>(ax);
        if (!path || std::strcmp(path, K->list_path))
            break;
        // The list takes the new value first; the lamp and buttons are then set again, since the
        // register's lock may have changed with it.
        K->list_tly(reinterpret_cast<const char *>(bx));
        if (op == OP_LOCK)
            lock_lamp();
        if (dual(op))
            dual_buttons();
        break;
    }
    case LMSG_LISTSEL:
        // Rows run 0-98, and list 2 exists on the two-list pages alone. A row let through here can
        // go straight into the selection.
        if (bx < 0 || bx >= kCount || (ax != 1 && !(dual(op) && ax == 2))) {
            Log_Output(4, LOGMOD_REGISTER_PAGES, "register operation: list %d row %d ignored", static_cast<int>(ax),
                       static_cast<int>(bx));
            break;
        }
        if (dual(op))
            dual_listsel(static_cast<int>(ax), static_cast<int>(bx));
        else
            single_listsel(static_cast<int>(bx));
        break;
    case LMSG_KNOBVAR:
        // The range 1-99 keeps v - 1 from becoming negative and the run length from becoming 0.
        if (bx < 1 || bx > kCount) {
            Log_Output(4, LOGMOD_REGISTER_PAGES, "register operation: knob %d value %d ignored", static_cast<int>(ax),
                       static_cast<int>(bx));
            break;
        }
        if (dual(op))
            dual_knob(static_cast<int>(ax), static_cast<int>(bx));
        else
            single_knob(static_cast<int>(ax), static_cast<int>(bx));
        break;
    // Rename falls through both tests, because its list has no All state.
    case LMSG_LISTFLASH:
        if (dual(op) && (ax == 1 || ax == 2))
            dual_all(static_cast<int>(ax));
        else if (single(op) && ax == 1)
            single_all();
        break;
    case LMSG_BTNSEL: button(reinterpret_cast<const char *>(ax)); break;
    default: break;
    }
    return 0;
}

} // namespace

// Makes the create and proc functions of one page and the PageProcDef that joins them. They differ
// only in the kind and operation they pass on; the last two message arguments are not used.
#define REGOPS_DEFINE(name, kind, op)                                                                         \
    int name##_create(int flag) { return page_create(kind, op, flag); }                                       \
    int name##_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t) { return page_proc(kind, op, msg, ax, bx); } \
    const PageProcDef name = {name##_proc, name##_create};
REGOPS_DEFINE(pc_snapshot_masterss_lock, MasterKind, OP_LOCK)
REGOPS_DEFINE(pc_snapshot_masterss_copy, MasterKind, OP_COPY)
REGOPS_DEFINE(pc_snapshot_masterss_move, MasterKind, OP_MOVE)
REGOPS_DEFINE(pc_snapshot_masterss_swap, MasterKind, OP_SWAP)
REGOPS_DEFINE(pc_snapshot_masterss_delete, MasterKind, OP_DELETE)
REGOPS_DEFINE(pc_snapshot_masterss_rename, MasterKind, OP_RENAME)
REGOPS_DEFINE(pc_shotbox_register_lock, ShotboxKind, OP_LOCK)
REGOPS_DEFINE(pc_shotbox_register_copy, ShotboxKind, OP_COPY)
REGOPS_DEFINE(pc_shotbox_register_move, ShotboxKind, OP_MOVE)
REGOPS_DEFINE(pc_shotbox_register_swap, ShotboxKind, OP_SWAP)
REGOPS_DEFINE(pc_shotbox_register_delete, ShotboxKind, OP_DELETE)
REGOPS_DEFINE(pc_shotbox_register_rename, ShotboxKind, OP_RENAME)
#undef REGOPS_DEFINE
