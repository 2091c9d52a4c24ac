// Master Timeline Lock, Copy, Move, Swap, Delete and Rename pages
// (6212-6217): a range of master-timeline registers chosen in one list or
// two, and one command per operation. The lists change only when the
// daemon's list notifications come back.
#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/pages/effect/effect_model.h"
#include "qx2/pages/effect/effect_pages.h"
#include "qx2/pages/registers/regpage_common.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

// Runs the six range operations on master-timeline registers through one shared create function
// and one shared proc, both steered by an Op value. Opening a page sets Shown, prepares the
// selection kept in effreg and requests the list; list, knob and flash messages then move that
// selection through the regsel helpers, and a button press turns it into put commands. Selections
// are 0-based indexes into Master while commands carry 1-based register numbers, so 1 is added on
// the way out.
#define MT_BT(ID, CAP, TYPE, X, CMD)                                                                                   \
    {.id = ID, .caption = CAP, .type = TYPE, .x1 = X, .y1 = 448, .x2 = X + 84, .y2 = 513, .select_cb = bt_sel_normal,  \
     .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {CMD}}
#define MT_NB(ID, CAP, CMD) {ID, CAP, 16, 1, 99, CMD, 7}
#define MT_NB_END {-1, nullptr, 0, 0, 0, nullptr, 0}

const ListDef ls_effect_mastertl_single[] = {
    {.id = 1, .columns = 11, .rows = 12, .x = 100, .y = 76,
     .caption = {"No", "Name", "L/E", "", "", "", "", "", "", "", ""},
     .width = {30, 110, 50, 45, 45, 45, 45, 45, 45, 45, 45}, .scroll_top = 76, .scroll_bottom = 361, .block = 1},
    {},
};
const ListDef ls_effect_mastertl_rename[] = {
    {.id = 1, .columns = 11, .rows = 12, .x = 100, .y = 76,
     .caption = {"No", "Name", "L/E", "", "", "", "", "", "", "", ""},
     .width = {30, 110, 50, 45, 45, 45, 45, 45, 45, 45, 45}, .single = 1, .scroll_top = 76, .scroll_bottom = 361},
    {},
};
// The ids matter: page_proc hands the list id to regsel_dual_list to tell the two selections
// apart. Widths of 30 + 110 + 90 put the first list's columns at x 100 to 330, so the gap before
// 420 has room for the arrow that page_create draws at 385.
const ListDef ls_effect_mastertl_dual[] = {
    {.id = 1, .columns = 3, .rows = 12, .x = 100, .y = 86, .caption = {"No", "Name", "L/E"}, .width = {30, 110, 90},
     .scroll_top = 86, .scroll_bottom = 371, .block = 1},
    {.id = 2, .columns = 3, .rows = 12, .x = 420, .y = 86, .caption = {"No", "Name", "L/E"}, .width = {30, 110, 90},
     .scroll_top = 86, .scroll_bottom = 371, .block = 1},
    {},
};

// The command's path, up to the #, has to equal what button() and lamp() build from OpWord, or a
// press does nothing and the lamp tally misses the button.
const ButtonDef bt_effect_mastertl_lock[] = {
    MT_BT(49, "Lock", BT_TOGGLE, 112, "LOCAL@Effect@Master Timeline@Lock@Lock#*"), {}};
const ButtonDef bt_effect_mastertl_copy[] = {
    MT_BT(49, "Copy", BT_EXECUTE, 112, "LOCAL@Effect@Master Timeline@Copy@Copy#*"),
    MT_BT(50, "W/o Name", BT_TOGGLE, 210, "LOCAL@Effect@Master Timeline@Copy@W/o Name#*"), {}};
const ButtonDef bt_effect_mastertl_move[] = {
    MT_BT(49, "Move", BT_EXECUTE, 112, "LOCAL@Effect@Master Timeline@Move@Move#*"),
    MT_BT(50, "W/o Name", BT_TOGGLE, 210, "LOCAL@Effect@Master Timeline@Move@W/o Name#*"), {}};
const ButtonDef bt_effect_mastertl_swap[] = {
    MT_BT(49, "Swap", BT_EXECUTE, 112, "LOCAL@Effect@Master Timeline@Swap@Swap#*"),
    MT_BT(50, "W/o Name", BT_TOGGLE, 210, "LOCAL@Effect@Master Timeline@Swap@W/o Name#*"), {}};
const ButtonDef bt_effect_mastertl_delete[] = {
    MT_BT(49, "Delete", BT_EXECUTE, 112, "LOCAL@Effect@Master Timeline@Delete@Delete#*"), {}};
const ButtonDef bt_effect_mastertl_rename[] = {
    MT_BT(49, "Rename", BT_JMP_Key, 112, "LOCAL@Effect@Master Timeline@Rename@Rename#*"), {}};

const KnobDef nb_effect_mastertl_lock[] = {MT_NB(1, "Master Reg", "Panel@Common@Knob0"),
                                           MT_NB(3, "Num", "Panel@Common@Knob2"), MT_NB_END};
const KnobDef nb_effect_mastertl_delete[] = {MT_NB(1, "Master Reg", "Panel@Common@Knob0"),
                                             MT_NB(3, "Num", "Panel@Common@Knob2"), MT_NB_END};
const KnobDef nb_effect_mastertl_copy[] = {MT_NB(1, "From Reg", "Panel@Common@Knob0"),
                                           MT_NB(2, "To Reg", "Panel@Common@Knob1"),
                                           MT_NB(3, "Num", "Panel@Common@Knob2"), MT_NB_END};
const KnobDef nb_effect_mastertl_move[] = {MT_NB(1, "From Reg", "Panel@Common@Knob0"),
                                           MT_NB(2, "To Reg", "Panel@Common@Knob1"),
                                           MT_NB(3, "Num", "Panel@Common@Knob2"), MT_NB_END};
const KnobDef nb_effect_mastertl_swap[] = {MT_NB(1, "Left Reg", "Panel@Common@Knob0"),
                                           MT_NB(2, "Right Reg", "Panel@Common@Knob1"),
                                           MT_NB(3, "Num", "Panel@Common@Knob2"), MT_NB_END};
const KnobDef nb_effect_mastertl_rename[] = {MT_NB(1, "Master Reg", "Panel@Common@Knob0"), MT_NB_END};
#undef MT_BT
#undef MT_NB
#undef MT_NB_END

using namespace effreg;

namespace {

constexpr char kListPath[] = "Effect@Master Timeline@Store/Recall@List";

// OpWord is indexed by Op, so both must keep the same order. The words serve as page name, button
// name and, for Copy, Move and Swap, as the command word sent to the daemon.
enum Op : int { OP_LOCK, OP_COPY, OP_MOVE, OP_SWAP, OP_DELETE, OP_RENAME };
const char *const OpWord[] = {"Lock", "Copy", "Move", "Swap", "Delete", "Rename"};

bool dual(Op op) { return op == OP_COPY || op == OP_MOVE || op == OP_SWAP; }

// The page shown (-1 none of these).
int Shown = -1;

bool locked(int index) { return index >= 0 && index < MASTERTL_COUNT && Master[index].status[0] == 'L'; }

void lamp(Op op, const char *what, bool on)
{
    char line[128];
    std::snprintf(line, sizeof line, "LOCAL@Effect@Master Timeline@%s@%s#%s", OpWord[op], what, on ? "true" : "false");
    SendDummyTally(line);
}

void buttons(Op op)
{
    if (op == OP_LOCK) {
        lamp(op, "Lock", locked(MasterListSel));
    } else if (dual(op)) {
        lamp(op, "W/o Name", MasterWOName);
        int a = MasterListSel1, b = MasterListSel2, n = MasterListNum;
        // Swap needs two ranges that do not overlap: with a = 0, b = 3, n = 5 both tests hold (0 <
        // 8, 3 < 5) and the button is disabled, while b = 5 gives 5 < 5 and leaves it enabled.
        // Copy and Move are disabled just when source and destination start at the same register.
        bool off = op == OP_SWAP ? (a < b + n && b < a + n) : a == b;
        BT_SetDisable(49, off ? 1 : 0);
    }
}

// ---- the operations

// Yes takes the range as it is then: the panel's knobs may move it while
// the window is open.
void delete_yes(intptr_t)
{
    int first = MasterListSel + 1, last = MasterListSel + MasterListNum;
    // With MasterListSel 4 and MasterListNum 3 this sends #5,7. No selection (first is 0), a range
    // past the table's end or a count of 0 (last before first) sends nothing.
    if (first < 1 || last > MASTERTL_COUNT || first > last)
        return;
    Net_SendCommandFormat("put Effect@Master Timeline@Delete#%d,%d", first, last);
}

// Register number fixed when the window opens, so moving the selection meanwhile does not redirect
// the rename; Delete does the opposite.
int RenameTarget = 0;
char RenameInitial[9];

void rename_ok(const char *text)
{
    char name[32];
    if (RenameTarget < 1 || RenameTarget > MASTERTL_COUNT || regpage_rename_text(text, name, sizeof name) < 0) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "master timeline rename: nothing left of the name, nothing sent");
        return;
    }
    Net_SendCommandFormat("put Effect@Master Timeline@Rename#%d,%s", RenameTarget, name);
}

void operate(Op op)
{
    int first = MasterListSel + 1, last = MasterListSel + MasterListNum;
    switch (op) {
    case OP_LOCK: {
        // The first register decides for the whole range, so a mixed range ends up uniform: if
        // register 10 is unlocked and 11 is locked, both get true. The command takes one register,
        // hence one put per number, and the loop stops at the table's end.
        const char *v = locked(MasterListSel) ? "false" : "true";
        for (int r = first; r <= last && r <= MASTERTL_COUNT; r++)
            Net_SendCommandFormat("put Effect@Master Timeline@Lock#%d,%s", r, v);
        break;
    }
    case OP_COPY:
    case OP_MOVE:
    case OP_SWAP:
        // Sends source first, source last, destination first and the without-name flag:
        // MasterListSel1 4, MasterListNum 3 and MasterListSel2 19 give #5,7,20,false. The
        // destination's end follows from the source length.
        Net_SendCommandFormat("put Effect@Master Timeline@%s#%d,%d,%d,%s", OpWord[op], MasterListSel1 + 1,
                              MasterListSel1 + MasterListNum, MasterListSel2 + 1, MasterWOName ? "true" : "false");
        break;
    case OP_DELETE:
        CreateWindow(5, "Master Timeline Delete", 1, "This operation will cause the data to be\ndeleted.\n\nContinue?",
                     WinOkFn{delete_yes}, 0);
        break;
    case OP_RENAME:
        RenameTarget = first;
        ktr_strncpy(RenameInitial, Master[MasterListSel].name, sizeof RenameInitial);
        CreateWindow(3, "Name", static_cast<const void *>(RenameInitial), WinTextFn{rename_ok}, 8, 0);
        break;
    }
}

void button(Op op, const char *cmd)
{
    char buf[256];
    const char *path = regpage_cut_path(cmd, buf, sizeof buf);
    char want[128];
    std::snprintf(want, sizeof want, "LOCAL@Effect@Master Timeline@%s@W/o Name", OpWord[op]);
    if (dual(op) && !std::strcmp(path, want)) {
        // A local option: it flips the flag shared by Copy, Move and Swap and updates the lamp.
        // The daemon hears of it as the last field of the next command.
        MasterWOName = !MasterWOName;
        buttons(op);
        return;
    }
    std::snprintf(want, sizeof want, "LOCAL@Effect@Master Timeline@%s@%s", OpWord[op], OpWord[op]);
    if (!std::strcmp(path, want))
        operate(op);
}

int page_create(Op op, int flag)
{
    if (!flag) {
        // Undoes the master_model_rule(1) made when a one-list page opened; the two-list pages do
        // not turn it on.
        if (!dual(op))
            master_model_rule(0);
        master_list_close();
        Shown = -1;
        return 1;
    }
    Shown = op;
    if (dual(op)) {
        master_dual_init();
        Net_SendCommandFormat("read %s", kListPath);
        regsel_dual_open(MasterSel);
        buttons(op);
        SDL_Surface *arrow = op == OP_SWAP ? G_ryouya : G_migiya;
        if (arrow)
            TDL_Put(385, 250, arrow);
        return 0;
    }
    master_model_rule(1);
    master_single_init();
    Net_SendCommandFormat("read %s", kListPath);
    // A missing selection becomes the first register, since operate() indexes Master with this
    // value for Rename.
    if (MasterListSel < 0)
        MasterListSel = 0;
    if (op == OP_RENAME) {
        LS_SetNowLine(1, MasterListSel);
        NB_SetVar(1, MasterListSel + 1);
    } else {
        regsel_single_open(MasterSel);
    }
    buttons(op);
    master_layer_draw();
    return 0;
}

int page_proc(Op op, int msg, intptr_t ax, intptr_t bx)
{
    // Drops messages for a page that is not the open one, including any that arrive after closing.
    if (Shown != op)
        return 0;
    int a = static_cast<int>(ax), b = static_cast<int>(bx);
    switch (msg) {
    case MSG_TICK:
        // Layer columns belong to the one-list pages, so ticks repaint them and touches are tested
        // there alone.
        if (!dual(op) && Layer_redraw)
            master_layer_draw();
        break;
    case MSG_TOUCHDOWN:
        if (!dual(op))
            master_layer_sel(a, b);
        break;
    case MSG_COMMAND:
        if (ax && !std::strcmp(MsgText(ax), kListPath)) {
            master_list_tly(MsgText(bx));
            // Lock's lamp depends on the status inside the records, which this list update may
            // have changed; the other buttons depend on the selection and the name flag alone.
            if (op == OP_LOCK)
                buttons(op);
        }
        break;
    case LMSG_LISTSEL:
        // For list messages a is the list id and b the row. A regsel result of 0 leads to a button
        // refresh; on a one-list page an id other than 1 is ignored.
        if (op == OP_RENAME)
            regsel_one_row(MasterSel, b);
        else if (dual(op) ? regsel_dual_list(MasterSel, a, b) == 0 : a == 1 && regsel_single_list(MasterSel, b) == 0)
            buttons(op);
        break;
    case LMSG_KNOBVAR:
        if (op == OP_RENAME) {
            if (a == 1)
                regsel_one_knob(MasterSel, b);
        } else if (a == 3) {
            if ((dual(op) ? regsel_dual_num(MasterSel, b) : regsel_single_num(MasterSel, b)) == 0)
                buttons(op);
        } else if (dual(op) ? regsel_dual_knob(MasterSel, a, b) == 0
                            : a == 1 && regsel_single_knob(MasterSel, b) == 0) {
            buttons(op);
        }
        break;
    case LMSG_LISTFLASH:
        if (op == OP_RENAME)
            break;
        if ((dual(op) ? regsel_dual_all(MasterSel, a) : a == 1 ? regsel_single_all(MasterSel) : -1) == 0)
            buttons(op);
        break;
    case LMSG_BTNSEL: button(op, MsgText(ax)); break;
    default: break;
    }
    return 0;
}

} // namespace

// Builds a page's three symbols from one name: pc_effect_mastertl_lock gives
// pc_effect_mastertl_lock_create, pc_effect_mastertl_lock_proc and the PageProcDef that pairs
// them, proc first. A new operation needs an Op value, its OpWord entry and a line below.
#define MT_PAGE(name, op)                                                                                        \
    int name##_create(int flag) { return page_create(op, flag); }                                              \
    int name##_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t) { return page_proc(op, msg, ax, bx); } \
    const PageProcDef name = {name##_proc, name##_create};
MT_PAGE(pc_effect_mastertl_lock, OP_LOCK)
MT_PAGE(pc_effect_mastertl_copy, OP_COPY)
MT_PAGE(pc_effect_mastertl_move, OP_MOVE)
MT_PAGE(pc_effect_mastertl_swap, OP_SWAP)
MT_PAGE(pc_effect_mastertl_delete, OP_DELETE)
MT_PAGE(pc_effect_mastertl_rename, OP_RENAME)
#undef MT_PAGE
