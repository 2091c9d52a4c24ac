// The Macro File page and its File Edit page.
#include "qx2/pages/file/pc_file_macro.h"

#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/file_names.h"
#include "qx2/pages/file/pc_file_kinds.h"
#include "qx2/pages/macro/macro_file.h"
#include "qx2/pages/macro/macro_online_edit.h"
#include "qx2/pages/macro/macro_register.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

// Fills the register lists with the panel's macro registers and runs list C's page, where a macro
// can be opened in either editor. Register data reach a list through macro_one, for a whole side
// or for one reported index. Off-line editing copies the selected row to a work file and opens the
// editor; the next entry to the page stores that file back, and end callbacks decide what follows
// each copy. On-line editing follows two subscribed notifications. Messages not handled here go to
// the common File Edit procedure. f_is_register caches whether list C holds Register, so it must
// be renewed whenever DevC changes.
int f_is_register = 1;

// Position and size are turned into corner coordinates: x 112 with width 84 gives x2 196. The ids
// matter beyond this table, since BT_SetDisable addresses buttons 5 and 6 by number.
#define FILE_BT(bid, cap, x, y, w, h, cmd)                                                                           \
    {.id = bid, .caption = cap, .type = BT_JMP, .x1 = x, .y1 = y, .x2 = (x) + (w), .y2 = (y) + (h),               \
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {cmd}}
// The store, directory, rename and delete buttons of every File Edit page,
// then the two editing doors.
const ButtonDef bt_file_macro_detail[] = {
    FILE_BT(1, "Register", 100, 80, 88, 39, "LOCAL@File@Single@Device C#*"),
    FILE_BT(2, "SYSTEM", 200, 80, 88, 39, "LOCAL@File@Single@Dir C#*"),
    FILE_BT(3, "Rename", 112, 448, 84, 65, "LOCAL@File@Single@Rename#*"),
    FILE_BT(4, "Delete", 210, 448, 84, 65, "LOCAL@File@Single@Delete#*"),
    FILE_BT(5, "On Line\nEdit", 308, 448, 84, 65, "LOCAL@File@Single@OnlineEdit#*"),
    FILE_BT(6, "Off Line\nEdit", 406, 448, 84, 65, "LOCAL@File@Macro@Detail@Off Line Edit#*"),
    {},
};
#undef FILE_BT

const PageProcDef pc_file_macro_detail = {pc_file_macro_detail_proc, pc_file_macro_detail_create};

namespace {

constexpr int kMacroGroup = 21;
// Page number handed to file_kind_detail_create and file_kind_detail_proc, so that the common File
// Edit code works on the macro kind.
constexpr uint32_t kMacroKind = 0x7142;
constexpr int kMacroCount = 250;
constexpr char kEditMode[] = "Macro@Reg@On Line Edit@Macro Edit Mode";
constexpr char kRecall[] = "Macro@Reg@On Line Edit@Recall";
// Transfer name of the work file. It must mean the same file as macro_work_file(), which this code
// uses to test, write and unlink it locally.
constexpr char kWorkXfer[] = "MYHOST:/tmp/MacroEdit/MacroEdit.PMR";

bool is(const char *a, const char *b) { return std::strcmp(a, b) == 0; }
bool is_msg(intptr_t text, const char *s) { return text && is(MsgText(text), s); }

// Brings one register's cell on a side into line with the cache. n counts from 0. An absent
// register has its cell removed, so the same call serves both the first fill and a later report of
// a deletion.
void macro_one(int side, int n)
{
    RegisterFileInfo info{};
    info.number = n;
    info.lock = Register_Lock_Macro(0, n);
    std::snprintf(info.name, sizeof info.name, "%s", Register_Name_Macro(0, n));
    if (Register_Exist_Macro(0, n))
        cell_add(side, &info, "");
    else
        cell_remove(side, &info);
}

// Both limits are needed: ListMaxC is the list's row count, while the size of ListC guards the
// indexing itself.
bool row_in_list(int r) { return r >= 0 && r < ListMaxC && r < static_cast<int>(ListC.size()); }

void make_work_dir()
{
    // A folder that already exists counts as success. Any other failure is only logged; the copy
    // or fopen that follows then fails by itself.
    if (mkdir(macro_work_dir(), 0755) != 0 && errno != EEXIST)
        Log_Output(3, LOGMOD_PAGES, "macro files: %s cannot be made", MacroEditDir);
}

// Used for a fresh work file and again after a failed store. The hand-over flag is what lets
// macrodetail_offedit_storecheck store the file later; without it the file would be removed as a
// leftover.
void open_offline_editor()
{
    MacroOffline_WorkFileHandedOver = 1;
    CreatePage(PAGE_MACRO_OFFLINE_EDIT);
    GL_Macro_Offline_RegStore = 0;
    MacroOffline_isHDDorMC = macro_is_register_button() ? 0 : 1;
}

// Register onto the processors, a store by a copy on the panel.
int run_list(FileListFn done)
{
    // A negative result means that the list was not started. The callers then run the end callback
    // themselves, so that the list is still cleared and the outcome handled.
    return macro_is_register_button() ? File_ExecTransferList(&FileXferList, done, 0)
                                      : File_ExecCopyList(&FileXferList, done, 0);
}

// Refills list C from its present store, for instance after a store back has added or changed a
// file there.
void rebuild_c()
{
    list_init(SIDE_C);
    single_init();
}

// The store pane of list C: the row of the register in on-line edit is
// selected again when list C comes back to Register.
void store_changed(int id)
{
    single_dev_change(id);
    if (id == FileStorePullDownId[STORE_REGISTER] && GL_Macro_Online_EditModeEnable) {
        // The register number counts from 1 and list rows from 0, so register 12 selects row 11,
        // while the knob is given 12.
        ListSelC = GL_Macro_Online_MacroRegNo - 1;
        NB_SetVar(1, GL_Macro_Online_MacroRegNo);
        macro_set_onlineeditbutton_grayout();
    }
    list_init(SIDE_C);
    // Renewed before the next call, because the enabling of "On Line Edit" reads this cached flag
    // and not DevC.
    f_is_register = macro_is_register_button() ? 1 : 0;
    macro_set_onlineeditbutton_grayout();
    single_init();
}

// The row of the register in on-line edit, when list C holds Register and
// the row lies in the list.
void follow_online_register()
{
    if (!macro_is_register_button())
        return;
    // A result of 0 from single_list_sel is taken as a changed selection, and only then is the
    // detail area drawn again.
    const int r = GL_Macro_Online_MacroRegNo - 1;
    if (single_list_sel(r) == 0)
        Detail_Redraw = 1;
}

} // namespace

// ---- register side -------------------------------------------------------------

void macro_register_init(int side)
{
    for (int n = 0; n < kMacroCount; n++)
        macro_one(side, n);
}

int macro_register_tly(int index)
{
    // The index is checked before either side is looked at, so 250 gives -1 even when neither side
    // holds Register.
    if (index < 0 || index >= kMacroCount)
        return -1;
    // Two separate tests, since both sides may hold Register at the same time and each needs its
    // own cell updated.
    if (DevA == STORE_REGISTER)
        macro_one(SIDE_A, index);
    if (DevB == STORE_REGISTER)
        macro_one(SIDE_B, index);
    return 0;
}

int macrodetail_register_tly(int index)
{
    // While list C shows a store, a register report must not alter its rows, so the report is
    // turned away with -1.
    if (DevC != STORE_REGISTER || index < 0 || index >= kMacroCount)
        return -1;
    macro_one(SIDE_C, index);
    // Set for every accepted report, whether or not the reported row is the selected one.
    Detail_Redraw = 1;
    return 0;
}

void macrodetail_detail_draw()
{
    shotboxdetail_detail_draw();
    // "Off Line Edit" follows the "PNL" label: closed while it is grey (its
    // region not chosen) or red (locked on Register), open when it is white
    // or the row is empty.
    const int state = exist(SIDE_C, ListSelC, 0, 0);
    // The state has three cases: negative closes the button, 0 (empty row) leaves it open, and a
    // positive one closes it only for a locked register. On a store the register lock is not
    // consulted.
    bool closed = state < 0;
    if (state > 0 && macro_is_register_button() && register_lock(SIDE_C, ListSelC, 0, 0))
        closed = true;
    BT_SetDisable(6, closed ? 1 : 0);
}

bool macro_is_register_button() { return DevC == STORE_REGISTER; }

// ---- off-line edit ---------------------------------------------------------------

int macrodetail_offedit_sel_result(int, intptr_t)
{
    // The state has to be read before the list is removed, as the pair is gone afterwards. An
    // empty list counts as failure.
    const bool ok = FileXferList && FileXferList->state == XFER_DONE;
    File_XferList_RemoveAll(&FileXferList);
    if (!ok) {
        Log_Output(3, LOGMOD_PAGES, "macro files: register %d could not be read", GL_Macro_Offline_MacroRegNo + 1);
        PaneMessage_Create("Error", 2, "The file was not able to be read.");
        return 0;
    }
    open_offline_editor();
    return 0;
}

// After success the work file is deleted and the hand-over flag cleared, so the next entry does
// not store it again. After a failure both stay, which lets the editor be reopened on the same
// work when the error pane closes. With GL_Macro_Offline_StoreSel set, either outcome goes on to
// the requested page instead of staying here.
int macrodetail_offedit_store_result(int, intptr_t)
{
    const bool ok = FileXferList && FileXferList->state == XFER_DONE;
    File_XferList_RemoveAll(&FileXferList);
    if (ok) {
        unlink(macro_work_file());
        MacroOffline_WorkFileHandedOver = 0;
        if (!GL_Macro_Offline_StoreSel) {
            rebuild_c();
            return 0;
        }
    } else {
        Log_Output(3, LOGMOD_PAGES, "macro files: the work file could not be stored as register %d",
                   GL_Macro_Offline_MacroRegNo + 1);
        // The pane's id is kept so that LMSG_PANEQUIT can tell this error pane from others and
        // return to the editor.
        StoreError_PaneID = PaneMessage_Create("Error", 2, "It was not possible to make a file.");
        if (!GL_Macro_Offline_StoreSel)
            return 0;
    }
    // The request is used up here, then the page change is left in GL_CreatePage.
    GL_Macro_Offline_StoreSel = 0;
    GL_CreatePage = GL_Macro_Offline_ChangePageID;
    return 0;
}

// Prepares the work file in one of two ways. An occupied row is copied, and the editor opens only
// from the end callback once the copy is done. An empty row gets a one-line file written on the
// spot, and the editor opens at once.
void macrodetail_offedit_sel()
{
    // Removed first, so that a refused or failed attempt leaves no older macro behind to be
    // mistaken for this one.
    unlink(macro_work_file());
    const int r = ListSelC;
    if (!row_in_list(r) || r >= kMacroCount) {
        Log_Output(3, LOGMOD_PAGES, "macro files: off-line edit of row %d refused", r + 1);
        return;
    }
    // This number counts from 0, unlike GL_Macro_Online_MacroRegNo; messages add 1 to it.
    GL_Macro_Offline_MacroRegNo = r;
    if (!ListC[r].cells.empty()) {
        const RegisterFileCell &c = ListC[r].cells.front();
        std::snprintf(GL_MacroEditNoName, sizeof GL_MacroEditNoName, "%d  Name: %s", r + 1, c.name);
        // Kept because the store back builds its target name from this and the number, not from
        // the row selected by then.
        std::snprintf(GL_Macro_Offline_OriginalName, sizeof GL_Macro_Offline_OriginalName, "%s", c.name);
        RegisterFileInfo info{};
        info.number = r;
        info.group = c.group;
        info.column = c.column;
        info.host = c.host;
        std::snprintf(info.name, sizeof info.name, "%s", c.name);
        char src[256];
        if (cell_store_name(c, &info, info2name, DevC, DirC, src, sizeof src) < 0) {
            Log_Output(3, LOGMOD_PAGES, "macro files: no file name for row %d", r + 1);
            return;
        }
        make_work_dir();
        // The callback judges only the first pair of the list, so the list must be empty before
        // this pair is added.
        File_XferList_RemoveAll(&FileXferList);
        File_XferList_Add(&FileXferList, src, kWorkXfer);
        if (run_list(macrodetail_offedit_sel_result) < 0)
            macrodetail_offedit_sel_result(0, 0);
        return;
    }
    // An empty row gets a default name from its number: row 4 becomes "MCRO5", with "5  Name:
    // MCRO5" as the editor's heading.
    std::snprintf(GL_MacroEditNoName, sizeof GL_MacroEditNoName, "%d  Name: MCRO%d", r + 1, r + 1);
    std::snprintf(GL_Macro_Offline_OriginalName, sizeof GL_Macro_Offline_OriginalName, "MCRO%d", r + 1);
    // The work file's folder is made directly, not through a shell.
    make_work_dir();
    FILE *f = std::fopen(macro_work_file(), "w");
    if (!f) {
        Log_Output(3, LOGMOD_PAGES, "macro files: the work file could not be made");
        return;
    }
    // Row 4 writes "PNL 0001PNL_0005.PMRMCRO5". The result is checked together with that of
    // fclose, since buffered text may fail to reach the disk only at closing.
    const bool written = std::fprintf(f, "PNL 0001PNL_%04d.PMR%s\n", r + 1, GL_Macro_Offline_OriginalName) > 0;
    // fclose stands first in the test so that the file is closed even when the write failed.
    if (std::fclose(f) != 0 || !written) {
        Log_Output(3, LOGMOD_PAGES, "macro files: the work file could not be written");
        unlink(macro_work_file());
        return;
    }
    open_offline_editor();
}

void macrodetail_offedit_storecheck()
{
    // The usual case on entry: no editor has left a work file, so there is nothing to store.
    if (!FileExist(macro_work_file()))
        return;
    if (!MacroOffline_WorkFileHandedOver) {
        // Not made for the editor in this run: the register it would go to
        // is not known, so it is not stored over one.
        if (unlink(macro_work_file()) == 0)
            Log_Output(3, LOGMOD_PAGES, "macro files: a work file left from an earlier run was removed unstored");
        else
            Log_Output(3, LOGMOD_PAGES, "macro files: a work file left from an earlier run could not be removed");
        return;
    }
    RefreshScreen();
    RegisterFileInfo info{};
    // Number and name come from the start of the edit, so a selection changed since then cannot
    // redirect the store. The name is cut to 15 characters.
    info.number = GL_Macro_Offline_MacroRegNo;
    std::snprintf(info.name, sizeof info.name, "%.15s", GL_Macro_Offline_OriginalName);
    char dst[256];
    if (info2name(&info, dst, DevC, DirC, sizeof dst) < 0) {
        Log_Output(3, LOGMOD_PAGES, "macro files: no file name for register %d", GL_Macro_Offline_MacroRegNo + 1);
        return;
    }
    File_XferList_RemoveAll(&FileXferList);
    // The reverse of the copy made for editing: the work file is the source, and the target is
    // named for list C's present store and directory.
    File_XferList_Add(&FileXferList, kWorkXfer, dst);
    if (run_list(macrodetail_offedit_store_result) < 0)
        macrodetail_offedit_store_result(0, 0);
}

// ---- on-line edit ----------------------------------------------------------------

void macro_set_onlineeditbutton_grayout()
{
    // On-line edit is offered for rows 0-98, registers 1-99, on Register and unlocked. The range
    // test comes before the lock query, so an invalid row is never looked up.
    const int r = ListSelC;
    bool on = f_is_register && r >= 0 && r <= 98 && !Register_Lock_Macro(0, r);
    // While edit mode is on, only the register being edited stays open: with number 12, just row
    // 11 qualifies.
    if (on)
        on = GL_Macro_Online_EditModeEnable ? GL_Macro_Online_MacroRegNo == r + 1 : r < ListMaxC;
    BT_SetDisable(5, on ? 0 : 1);
}

void macro_online_edit_sel()
{
    // The on-line editor counts registers from 1. It also gets the names of the first 99 rows,
    // with blanks for rows past the end of list C.
    GL_Macro_Online_MacroRegNo = ListSelC + 1;
    for (int i = 0; i < 99; i++)
        std::snprintf(GL_Macro_Online_MacroRegName[i], sizeof GL_Macro_Online_MacroRegName[i], "%.63s",
                      i < static_cast<int>(ListC.size()) ? ListC[i].name : "");
    GL_Macro_Online_TrueOrFalse = 1;
    CreatePage(PAGE_MACRO_ONLINE_EDIT);
}

void macro_proc_tally(const char *path, const char *value)
{
    if (!path || !value)
        return;
    // Only the exact words "true" and "false" change the mode; other text is logged and leaves it
    // as it was.
    if (is(path, kEditMode)) {
        if (is(value, "false"))
            GL_Macro_Online_EditModeEnable = 0;
        else if (is(value, "true")) {
            GL_Macro_Online_EditModeEnable = 1;
            follow_online_register();
        } else
            Log_Output(3, LOGMOD_PAGES, "macro files: edit mode \"%s\" refused", value);
        macro_set_onlineeditbutton_grayout();
    } else if (is(path, kRecall)) {
        char *end = nullptr;
        const long n = std::strtol(value, &end, 10);
        // The whole text must be a number from 0 to 250: "12x" and "251" are refused and leave the
        // recalled number unchanged.
        if (end == value || *end || n < 0 || n > kMacroCount) {
            Log_Output(3, LOGMOD_PAGES, "macro files: recall of register \"%s\" refused", value);
            return;
        }
        // Remembered even when the list does not follow now, so that edit mode switched on later
        // can select the row.
        GL_Macro_Online_MacroRegNo = static_cast<int>(n);
        if (GL_Macro_Online_EditModeEnable && macro_is_register_button()) {
            follow_online_register();
            macro_set_onlineeditbutton_grayout();
        }
    }
}

// ---- the Macro File Edit page ------------------------------------------------------

int pc_file_macro_detail_create(int enter)
{
    // Leaving withdraws both subscriptions before the common page is torn down.
    if (!enter) {
        Net_SendCommandFormat("remove %s", kRecall);
        Net_SendCommandFormat("remove %s", kEditMode);
        return file_kind_detail_create(kMacroKind, 0);
    }
    // Must come before the common create, which then builds list C for the macro group on Register
    // instead of the store shown last.
    if (GL_Macro_Offline_RegStore) {
        RegionGrp = kMacroGroup;
        single_dev_change(FileStorePullDownId[STORE_REGISTER]);
    }
    file_kind_detail_create(kMacroKind, 1);
    // Runs after the common create and after the switch to Register above, as the target name is
    // made from DevC and DirC.
    macrodetail_offedit_storecheck();
    GL_Macro_Offline_RegStore = 0;
    f_is_register = macro_is_register_button() ? 1 : 0;
    GL_Macro_Online_MacroRegNo = 0;
    GL_Macro_Online_TrueOrFalse = 0;
    // Subscribed after the number has been set to 0, so a recall reported from now on is not
    // overwritten by that reset.
    Net_SendCommandFormat("add %s", kEditMode);
    Net_SendCommandFormat("add %s", kRecall);
    macro_set_onlineeditbutton_grayout();
    return 0;
}

int pc_file_macro_detail_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax)
            macro_proc_tally(MsgText(ax), bx ? MsgText(bx) : "");
        return 0;
    case LMSG_BTNSEL:
        if (is_msg(ax, "LOCAL@File@Macro@Detail@Off Line Edit")) {
            macrodetail_offedit_sel();
            return 0;
        }
        if (is_msg(ax, "LOCAL@File@Single@OnlineEdit")) {
            macro_online_edit_sel();
            return 0;
        }
        break;
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR:
    case LMSG_LISTFLASH:
        // The common code goes first because it moves the selection; the button is then judged by
        // the new row.
        file_kind_detail_proc(kMacroKind, msg, ax, bx, cx, dx);
        Detail_Redraw = 1;
        macro_set_onlineeditbutton_grayout();
        return 0;
    case LMSG_PANEQUIT:
        // Closing the store error pane leads back to the editor, with the unsaved work file still
        // in place.
        if (StoreError_PaneID && ax == StoreError_PaneID) {
            StoreError_PaneID = 0;
            open_offline_editor();
            return 0;
        }
        // Handled here and not by the common procedure, since a store change must also renew
        // f_is_register and reselect the register in on-line edit.
        if (DevC_PaneID && ax == DevC_PaneID) {
            DevC_PaneID = 0;
            store_changed(static_cast<int>(bx));
            return 0;
        }
        break;
    case LMSG_REGISTER:
        file_kind_detail_proc(kMacroKind, msg, ax, bx, cx, dx);
        // A report may change the lock of the selected register, so its button is judged again;
        // reports for other rows cannot affect it.
        if (ax == REGREPORT_MACRO && cx == ListSelC)
            macro_set_onlineeditbutton_grayout();
        return 0;
    default: break;
    }
    return file_kind_detail_proc(kMacroKind, msg, ax, bx, cx, dx);
}

void pc_file_macro_Reset()
{
    ListSelA = ListSelC = 0;
    DevC = STORE_REGISTER;
    DevStrC = FileStoreCaption[STORE_REGISTER];
    f_is_register = 1;
    MacroOffline_WorkFileHandedOver = 0;
}
