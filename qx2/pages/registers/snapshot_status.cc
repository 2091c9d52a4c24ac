// Snapshot status page 6300.
#include "qx2/pages/registers/snapshot_status.h"

#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/pages/registers/regpage_common.h"
#include "qx2/pages/registers/snapshot.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

// Shows the state of the snapshot registers in a grid, lets the user pick one by touch or knob,
// and sends lock, copy, delete and rename commands for it. The table below is a digest of the
// register cache, rebuilt when the page is created and when a valid region list notification
// arrives. Input handlers change the selection and set redraw flags, and the next MSG_TICK does
// the drawing. A sent command sets SnapshotStatusProc, which blocks further touches, buttons and
// knob turns until a message under the snapshot attribute prefix comes in.
SnapshotStatusEntry Snapshot_Status[SNAPSHOT_STATUS_COUNT];
int SnapshotStatusSel = 0;
int SnapshotStatusProc = 0;
// The copy source outlives a change of selection, so the user can press From, pick another
// register and press To. Creating the page or deleting the source register resets it to 0.
int SnapshotFromBuf = 0, SnapshotToBuf = 0;
char SnapshotFromStr[128], SnapshotToStr[128];
// These hold disable states, not enable states: 1 greys the button out through BT_SetDisable.
int Status_Lock_Bt, Status_From_Bt, Status_To_Bt, Status_Delete_Bt, Status_Rename_Bt;

// Ids 49 to 53 are repeated in bt_draw, and the command paths before the # are compared in the
// LMSG_BTNSEL branch, so a change here must be made there too.
const ButtonDef bt_snapshot_status[] = {
    {.id = 49, .caption = "Lock", .type = BT_TOGGLE, .x1 = 112, .y1 = 448, .x2 = 196, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Snapshot@Lock@Lock#*"}},
    {.id = 50, .caption = "From", .group = "Copy", .type = BT_EXECUTE, .x1 = 210, .y1 = 448, .x2 = 294, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Snapshot@Copy@From#*"}},
    {.id = 51, .caption = "To", .group = "Copy", .type = BT_EXECUTE, .x1 = 308, .y1 = 448, .x2 = 392, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Snapshot@Copy@To#*"}},
    {.id = 52, .caption = "Delete", .type = BT_EXECUTE, .x1 = 406, .y1 = 448, .x2 = 490, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Snapshot@Delete@Delete#*"}},
    {.id = 53, .caption = "Rename", .type = BT_EXECUTE, .x1 = 504, .y1 = 448, .x2 = 588, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Snapshot@Rename@Rename#*"}},
    {},
};

// Knob 1 runs from 1 to 99, the same range the LMSG_KNOBVAR branch accepts. Its value is the
// register number, one more than SnapshotStatusSel.
const KnobDef nb_snapshot_status[] = {
    {1, "Register", 16, 1, 99, "Panel@Common@Knob0", 1},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcDef pc_snapshot_status = {pc_snapshot_status_proc, pc_snapshot_status_create};

namespace {

// The array size counts the closing zero, so prefix compares and skips use sizeof kAttr - 1.
constexpr char kAttr[] = "Snapshot@Snapshot@Attribute@";

// Set by input and notifications, and cleared by the draw function each one belongs to. Several
// changes between two ticks therefore cost one redraw.
int Detail_Redraw, Select_Redraw, Bt_Redraw;

// Detail row slots: region index of the snapshot region table and its
// abbreviation, in the order M/E-1, Sub, M/E-2, Sub, M/E-3, Sub, P/P,
// Sub, RTR.
struct DetailSlot {
    int region;
    const char *abbrev;
};
// detail_draw depends on this order: an even index is a main region with its Sub right after it,
// and index 8, the router, stands alone.
constexpr DetailSlot kDetailSlots[9] = {
    {0, "ME1"}, {4, "Sub"}, {1, "ME2"}, {5, "Sub"}, {2, "ME3"}, {6, "Sub"}, {3, "P/P"}, {7, "Sub"}, {24, "RTR"},
};
// User regions are 8 to 15 and VQE regions 16 to 23, the same split snapshot_region_class makes.
constexpr int kUserFirst = 8, kVqeFirst = 16;

// The page counts registers from 1 and the cache from 0, so register 1 is looked up at index 0.
// Going through these two helpers keeps that shift in one place.
bool holds(int region, int n) { return Register_Exist_Snapshot(region, n - 1) != 0; }
bool locked_in(int region, int n) { return Register_Lock_Snapshot(region, n - 1) != 0; }

int selected() { return SnapshotStatusSel + 1; }

// Feeds the Lock button a tally with its own command path and the state from the table. The toggle
// thus follows the stored lock, and an empty register gives false because the rebuild leaves
// locked at 0.
void lock_lamp()
{
    const SnapshotStatusEntry &e = Snapshot_Status[SnapshotStatusSel];
    char line[128];
    std::snprintf(line, sizeof line, "LOCAL@Snapshot@Lock@Lock#%s", e.locked ? "true" : "false");
    SendDummyTally(line);
}

// Fills both boxes first, which wipes the text of the previous selection, then draws only what the
// cache reports for this register. In the region marks, 0xFF0000 stands for locked and 0xFFFFFF
// for unlocked.
void detail_draw()
{
    int n = selected();
    const SnapshotStatusEntry &e = Snapshot_Status[n - 1];
    TDL_FillRectS(310, 80, 697, 96, 0x003241);
    TDL_FillRectS(310, 97, 697, 146, 0x081928);
    char text[64];
    std::snprintf(text, sizeof text, "%d:  %s", n, e.name);
    TDL_SymbolS(320, 84, text, 3, 0xB4FFC8);
    for (int i = 0; i < 9; i++) {
        const DetailSlot &s = kDetailSlots[i];
        // The router mark has a fixed place at x 638; the slot formula would put it at 330 + 36 *
        // 8 = 618.
        if (i == 8) {
            if (holds(s.region, n))
                TDL_SymbolS(638, 103, s.abbrev, 2, locked_in(s.region, n) ? 0xFF0000 : 0xFFFFFF);
            continue;
        }
        bool main_slot = (i % 2) == 0;
        if (main_slot) {
            int sub = kDetailSlots[i + 1].region;
            // A held main region is drawn in its own slot and its Sub follows on the next pass. If
            // only the Sub holds the register, one combined mark replaces both: for ME2, i is 2,
            // so "ME2S" goes to x 356 + 72 = 428.
            if (holds(s.region, n)) {
                TDL_SymbolS(330 + 36 * i, 103, s.abbrev, 2, locked_in(s.region, n) ? 0xFF0000 : 0xFFFFFF);
            } else if (holds(sub, n)) {
                char t[8];
                std::snprintf(t, sizeof t, "%sS", s.abbrev);
                TDL_SymbolS(356 + 36 * i, 103, t, 2, locked_in(sub, n) ? 0xFF0000 : 0xFFFFFF);
                i++; // the Sub's own slot is skipped
            }
        } else if (holds(s.region, n)) {
            TDL_SymbolS(330 + 36 * i, 103, s.abbrev, 2, locked_in(s.region, n) ? 0xFF0000 : 0xFFFFFF);
        }
    }
    bool any_user = false, any_vqe = false;
    for (int k = 1; k <= 8; k++) {
        char d[2] = {static_cast<char>('0' + k), 0};
        // Digit k stands for the k-th region of each block: k = 3 means user region 10, drawn at x
        // 390, and VQE region 18, drawn at x 560.
        int ur = kUserFirst + k - 1, vr = kVqeFirst + k - 1;
        if (holds(ur, n)) {
            any_user = true;
            TDL_SymbolS(360 + 15 * (k - 1), 118, d, 2, locked_in(ur, n) ? 0xFF0000 : 0xFFFFFF);
        }
        if (holds(vr, n)) {
            any_vqe = true;
            TDL_SymbolS(530 + 15 * (k - 1), 118, d, 2, locked_in(vr, n) ? 0xFF0000 : 0xFFFFFF);
        }
    }
    // The captions wait until after the loop because they appear only when at least one digit was
    // drawn.
    if (any_user)
        TDL_SymbolS(330, 118, "USR", 2, 0xE48B1B);
    if (any_vqe) {
        TDL_SymbolS(500, 118, "VQE", 2, 0xE48B1B);
        TDL_SymbolS(645, 118, "ch", 2, 0xE48B1B);
    }
    TDL_UpdateRect(310, 80, 697, 146);
    Detail_Redraw = 0;
}

// The labels never change, so they are drawn once at page creation and not on ticks. Columns carry
// the tens and rows the units: register 47 sits under 40 and beside 7.
void grid_labels()
{
    for (int r = 0; r < 10; r++) {
        char t[16];
        std::snprintf(t, sizeof t, "%d", r);
        TDL_SymbolS(105, 171 + 26 * r, t, 3, 0xFFFFFF);
    }
    for (int c = 0; c < 10; c++) {
        char t[16];
        std::snprintf(t, sizeof t, "%d", c * 10);
        TDL_SymbolS(140 + 58 * c, 150, t, 3, 0xFFFFFF);
    }
    TDL_UpdateRect(100, 150, 700, 430);
}

void cell_draw(int n)
{
    int x1, y1, x2, y2;
    if (snapshot_status_cell_rect(n, &x1, &y1, &x2, &y2) < 0)
        return;
    const SnapshotStatusEntry &e = Snapshot_Status[n - 1];
    // Empty is tested first, then locked, so a register no region holds is always grey.
    uint32_t fill = e.empty ? 0x556571 : e.locked ? 0xFC5968 : 0xE48B1B;
    uint32_t text = e.empty ? 0x828282 : 0x000000;
    char name[10];
    ktr_strncpy(name, e.name, sizeof name);
    // The selected cell is filled with the highlight colour and then covered by a smaller state
    // fill, which leaves a rim two pixels wide and keeps the state visible.
    if (n - 1 == SnapshotStatusSel) {
        TDL_FillRectS(x1, y1, x2, y2, 0x00DDD4);
        TDL_FillRectS(x1 + 2, y1 + 2, x1 + 48, y1 + 18, fill);
    } else {
        TDL_FillRectS(x1, y1, x2, y2, fill);
    }
    TDL_SymbolWS(x1 + 5, y1 + 5, 45, name, 5, text);
    TDL_UpdateRect(x1, y1, x2, y2);
}

// Redraws the whole grid because a new selection changes two cells, the old and the new, and a
// rebuild can change any of them.
void grid_draw()
{
    for (int n = 1; n <= SNAPSHOT_STATUS_COUNT; n++)
        cell_draw(n);
    Select_Redraw = 0;
}

void bt_draw()
{
    int n = selected();
    const SnapshotStatusEntry &e = Snapshot_Status[n - 1];
    Status_Lock_Bt = e.empty ? 1 : 0;
    // A locked register can be neither deleted nor renamed, but its Lock button stays usable so
    // that it can be unlocked.
    Status_Delete_Bt = Status_Rename_Bt = (e.empty || e.locked) ? 1 : 0;
    // The range test guards the index SnapshotFromBuf - 1, which would be -1 when no source is
    // chosen.
    if (SnapshotFromBuf >= 1 && SnapshotFromBuf <= SNAPSHOT_STATUS_COUNT)
        std::snprintf(SnapshotFromStr, sizeof SnapshotFromStr, "From %d\n%s", SnapshotFromBuf,
                      Snapshot_Status[SnapshotFromBuf - 1].name);
    else
        std::snprintf(SnapshotFromStr, sizeof SnapshotFromStr, "From %s\n%s", "--", "--------");
    Status_From_Bt = e.empty ? 1 : 0;
    if (SnapshotFromBuf == 0) {
        std::snprintf(SnapshotToStr, sizeof SnapshotToStr, "To %s\n%s", "--", "--------");
        Status_To_Bt = 1;
    } else {
        std::snprintf(SnapshotToStr, sizeof SnapshotToStr, "To %d\n%s", n, e.empty ? "--------" : e.name);
        // The target may be empty but not locked, and not the source itself. With source 5,
        // selecting 5 disables To, while selecting an empty, unlocked 12 enables it with the
        // caption "To 12" over dashes.
        Status_To_Bt = (n == SnapshotFromBuf || e.locked) ? 1 : 0;
    }
    BT_SetCaption(50, SnapshotFromStr);
    BT_SetCaption(51, SnapshotToStr);
    BT_SetDisable(49, Status_Lock_Bt);
    BT_SetDisable(50, Status_From_Bt);
    BT_SetDisable(51, Status_To_Bt);
    BT_SetDisable(52, Status_Delete_Bt);
    BT_SetDisable(53, Status_Rename_Bt);
    Bt_Redraw = 0;
}

// Takes a register from 1 to 99, which both callers check beforehand. It does not move the knob;
// the touch branch does that itself, and on a knob turn the value is already there.
void select_register(int n)
{
    SnapshotStatusSel = n - 1;
    Detail_Redraw = Select_Redraw = Bt_Redraw = 1;
    lock_lamp();
}

void act_lock()
{
    int n = selected();
    uint32_t bits = snapshot_status_bitmap(n);
    // The table says locked as soon as one holding region is locked. A register locked in one
    // region and free in another is therefore unlocked by the first press, in every region that
    // holds it.
    if (Snapshot_Status[n - 1].locked)
        Net_SendCommandFormat("put Snapshot@Snapshot@UnLock#%X,%d,%d", bits, n, n);
    else
        Net_SendCommandFormat("put Snapshot@Snapshot@Lock#%X,%d,%d", bits, n, n);
    SnapshotStatusProc = 1;
}

void act_copy_to()
{
    int n = selected();
    SnapshotToBuf = n;
    int s = SnapshotFromBuf;
    if (s < 1 || s > SNAPSHOT_STATUS_COUNT) {
        Bt_Redraw = 1;
        return;
    }
    int sent = 0;
    // Each region that holds the source gets its own command, with the region's bit as both source
    // and destination. For a bit of 0x10, source 5 and target 12 the arguments start
    // "10,5,5,10,12".
    for (int r = 0; r < SNAPSHOT_REGION_COUNT; r++) {
        if (!holds(r, s))
            continue;
        uint32_t bit = static_cast<uint32_t>(SnapshotRegion[r].bit);
        Net_SendCommandFormat("put Snapshot@Snapshot@Copy#%X,%d,%d,%X,%d,%s", bit, s, s, bit, n,
                              SnapshotWOName ? "true" : "false");
        sent++;
    }
    // Busy only while an answer can come: a copy of a source that no
    // region holds any more sends nothing, and the grid stays usable.
    if (sent)
        SnapshotStatusProc = 1;
    else
        Log_Output(4, LOGMOD_REGISTER_PAGES,
                   "snapshot status: copy of register %d sent nothing, no region holds it", s);
    Bt_Redraw = 1;
}

// Fixed when the dialog opens, so the confirmed delete hits the register the user was asked about
// even if the selection has moved since.
int DeleteTarget = 0;

void delete_yes(intptr_t)
{
    int n = DeleteTarget;
    if (n < 1 || n > SNAPSHOT_STATUS_COUNT)
        return;
    // The regions are looked up again on confirmation because the cache may have changed while the
    // dialog was open. An empty result sends nothing and leaves the page unblocked.
    uint32_t bits = snapshot_status_bitmap(n);
    if (!bits)
        return;
    Net_SendCommandFormat("put Snapshot@Snapshot@Delete#%X,%d,%d", bits, n, n);
    SnapshotStatusProc = 1;
    // Without this the buffers would go on naming a register that is being deleted. Losing the
    // source also drops the target, since a target means nothing alone.
    if (n == SnapshotFromBuf)
        SnapshotFromBuf = SnapshotToBuf = 0;
    else if (n == SnapshotToBuf)
        SnapshotToBuf = 0;
    Bt_Redraw = 1;
}

void act_delete()
{
    int n = selected();
    if (!snapshot_status_bitmap(n))
        return;
    DeleteTarget = n;
    CreateWindow(5, "Snapshot Delete", 1, "This operation will cause the data to be\ndeleted.\n\nContinue?",
                 WinOkFn{delete_yes}, 0);
}

int RenameTarget = 0;
// Static storage, because the window receives a pointer to this text and stays open after
// act_rename has returned.
char RenameInitial[12];

void rename_ok(const char *text)
{
    int n = RenameTarget;
    if (!text || n < 1 || n > SNAPSHOT_STATUS_COUNT)
        return;
    char name[32];
    // A negative result means the typed text gave no usable name; nothing is sent and the page is
    // not set busy.
    if (regpage_rename_text(text, name, sizeof name) < 0)
        return;
    Net_SendCommandFormat("put Snapshot@Snapshot@Rename#%X,%d,%s", snapshot_status_bitmap(n), n, name);
    SnapshotStatusProc = 1;
}

void act_rename()
{
    RenameTarget = selected();
    ktr_strncpy(RenameInitial, Snapshot_Status[RenameTarget - 1].name, sizeof RenameInitial);
    CreateWindow(3, "Name", static_cast<const void *>(RenameInitial), WinTextFn{rename_ok}, 8, 0);
}

// A list notification of one snapshot region: "<region list name>@List".
bool is_region_list(const char *rest)
{
    for (int r = 0; r < SNAPSHOT_REGION_COUNT; r++) {
        const char *name = SnapshotRegion[r].name;
        size_t len = std::strlen(name);
        // The rest must be exactly "@List". This also keeps a region name that is the start of a
        // longer one from matching it, as "X1" would otherwise match "X10@List".
        if (!std::strncmp(rest, name, len) && !std::strcmp(rest + len, "@List"))
            return true;
    }
    return false;
}

void take_notification(const char *path, const char *value)
{
    const char *rest = path + sizeof kAttr - 1;
    if (!is_region_list(rest))
        return;
    char work[1024];
    ktr_strncpy(work, value ? value : "", sizeof work);
    char *f[8];
    int count = SplitVars(work, f, 8);
    // f[0] is read only when the split produced at least one field; otherwise number stays 0 and
    // the range test rejects the message.
    int number = count >= 1 ? RegisterList_Number(f[0]) : 0;
    if (count < 7 || number < 1 || number > SNAPSHOT_STATUS_COUNT) {
        Log_Output(3, LOGMOD_REGISTER_PAGES,
                   "snapshot status: list %.64s ignored, %d fields, register %d", rest, count, number);
        return;
    }
    // The fields serve only as a check. The new state is read from the register cache, so the
    // cache must already hold the change when this message reaches the page.
    snapshot_status_rebuild();
    Detail_Redraw = Select_Redraw = Bt_Redraw = 1;
    lock_lamp();
}

} // namespace

int snapshot_status_cell_rect(int n, int *x1, int *y1, int *x2, int *y2)
{
    if (n < 1 || n > SNAPSHOT_STATUS_COUNT)
        return -1;
    // The tens give the column and the units the row: register 47 has c = 4 and r = 7, so its cell
    // spans x 352 to 402 and y 347 to 367. The top left place would be register 0 and stays blank.
    int c = n / 10, r = n % 10;
    *x1 = 120 + 58 * c;
    *y1 = 165 + 26 * r;
    *x2 = *x1 + 50;
    *y2 = *y1 + 20;
    return 0;
}

int snapshot_status_cell_at(int x, int y)
{
    // Testing the same rectangles that are drawn keeps touch and picture in step. Edges count as
    // inside, and a point in the strip between cells, such as x 405, y 350, gives 0.
    for (int n = 1; n <= SNAPSHOT_STATUS_COUNT; n++) {
        int x1, y1, x2, y2;
        snapshot_status_cell_rect(n, &x1, &y1, &x2, &y2);
        if (x >= x1 && x <= x2 && y >= y1 && y <= y2)
            return n;
    }
    return 0;
}

uint32_t snapshot_status_bitmap(int n)
{
    uint32_t bits = 0;
    if (n < 1 || n > SNAPSHOT_STATUS_COUNT)
        return 0;
    // A result of 0 covers both an invalid number and a register no region holds; the delete path
    // takes it as nothing to do.
    for (int r = 0; r < SNAPSHOT_REGION_COUNT; r++)
        if (holds(r, n))
            bits |= static_cast<uint32_t>(SnapshotRegion[r].bit);
    return bits;
}

int snapshot_status_rebuild()
{
    for (int n = 1; n <= SNAPSHOT_STATUS_COUNT; n++) {
        SnapshotStatusEntry &e = Snapshot_Status[n - 1];
        e.number = n;
        std::snprintf(e.name, sizeof e.name, "%d", n);
        e.locked = 0;
        e.empty = 1;
        e.first_region = 0;
        // The loop runs through all regions even after the first hit, because a lock in a later
        // one still counts. A register held by regions 2 and 9 and locked only in 9 gets
        // first_region 2, the name from region 2, and locked 1.
        for (int r = 0; r < SNAPSHOT_REGION_COUNT; r++) {
            if (!holds(r, n))
                continue;
            if (e.empty) {
                e.empty = 0;
                e.first_region = r;
            }
            if (locked_in(r, n))
                e.locked = 1;
        }
        if (!e.empty) {
            const char *name = Register_Name_Snapshot(e.first_region, n - 1);
            ktr_strncpy(e.name, name ? name : "", sizeof e.name);
        }
    }
    return 0;
}

int pc_snapshot_status_create(int flag)
{
    if (!flag)
        return 1;
    SnapshotStatusSel = 0;
    SnapshotStatusProc = 0;
    SnapshotFromBuf = SnapshotToBuf = 0;
    // Must come before the draw calls, which read the table. They also clear any redraw flags left
    // from an earlier visit.
    snapshot_status_rebuild();
    detail_draw();
    grid_labels();
    grid_draw();
    bt_draw();
    NB_SetVar(1, 1);
    lock_lamp();
    return 0;
}

// The meaning of ax and bx depends on the message: touch coordinates, a path and value as
// pointers, a command string, or a knob number and its value.
int pc_snapshot_status_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        if (Detail_Redraw)
            detail_draw();
        if (Select_Redraw)
            grid_draw();
        if (Bt_Redraw)
            bt_draw();
        break;
    case MSG_TOUCHDOWN: {
        if (SnapshotStatusProc)
            break;
        int n = snapshot_status_cell_at(static_cast<int>(ax), static_cast<int>(bx));
        if (!n) {
            if (ax >= 120 && ax <= 700 && bx >= 165 && bx <= 425)
                Log_Output(5, LOGMOD_REGISTER_PAGES,
                           "snapshot status: touch %d,%d on no register", static_cast<int>(ax),
                           static_cast<int>(bx));
            break;
        }
        select_register(n);
        // Moves the knob to the touched register so that its next turn starts from there.
        NB_SetVar(1, n);
        break;
    }
    case MSG_COMMAND: {
        const char *path = reinterpret_cast<const char *>(ax);
        if (!path || std::strncmp(path, kAttr, sizeof kAttr - 1))
            break;
        take_notification(path, reinterpret_cast<const char *>(bx));
        // Any message under the prefix ends the busy state, including one take_notification has
        // ignored, so an unexpected list cannot leave the page blocked.
        SnapshotStatusProc = 0;
        break;
    }
    case LMSG_BTNSEL: {
        if (SnapshotStatusProc)
            break;
        const char *cmd = reinterpret_cast<const char *>(ax);
        if (!cmd)
            break;
        char path[256];
        regpage_cut_path(cmd, path, sizeof path);
        if (!std::strcmp(path, "LOCAL@Snapshot@Lock@Lock")) {
            act_lock();
        } else if (!std::strcmp(path, "LOCAL@Snapshot@Copy@From")) {
            SnapshotFromBuf = selected();
            Bt_Redraw = 1;
        } else if (!std::strcmp(path, "LOCAL@Snapshot@Copy@To")) {
            act_copy_to();
        } else if (!std::strcmp(path, "LOCAL@Snapshot@Delete@Delete")) {
            act_delete();
        } else if (!std::strcmp(path, "LOCAL@Snapshot@Rename@Rename")) {
            act_rename();
        }
        break;
    }
    case LMSG_KNOBVAR:
        if (SnapshotStatusProc || ax != 1)
            break;
        // Checked here because select_register stores n - 1 as a table index without a test of its
        // own.
        if (bx < 1 || bx > SNAPSHOT_STATUS_COUNT) {
            Log_Output(4, LOGMOD_REGISTER_PAGES, "snapshot status: knob value %d out of range", static_cast<int>(bx));
            break;
        }
        select_register(static_cast<int>(bx));
        break;
    default: break;
    }
    return 0;
}
