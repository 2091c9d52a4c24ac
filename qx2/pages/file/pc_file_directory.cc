// The Directory page.
#include "qx2/pages/file/pc_file_directory.h"

#include "qx2/draw/window.h"
#include "qx2/framemem/file.h"
#include "qx2/pages/file/dir_list_page.h"
#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/file_names.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

namespace file_directory {
// DirDev picks the listing, the size limit, the protected names and the path root, and also
// indexes FileStoreCaption, so it must stay one of the three disk stores. DirDevStr has to be
// changed along with it, because dir_init puts it on button 1.
int DirDev = STORE_HDD;
const char *DirDevStr = "HDD";
// DirListSel is -1 while no row is chosen. DirGetRequest is 1 while a listing request that was
// refused still has to be sent: the tick repeats it, and dir_listupdate draws nothing until then.
int DirListMax = 0, DirListSel = -1, DirGetRequest = 0;
// 0 means that no such pane is open; LMSG_PANEQUIT matches only a nonzero ID.
int DirDev_PaneID = 0, DirDelete_PaneID = 0;
} // namespace file_directory

namespace {
int DeleteProgress_PaneID = 0;
} // namespace

#define DIR_BT(bid, cap, left, top, right, bottom, cmd)                                                              \
    {.id = bid, .caption = cap, .type = BT_JMP, .x1 = left, .y1 = top, .x2 = right, .y2 = bottom,                   \
     .select_cb = bt_sel_normal,                                                                                    \
     .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {cmd}}
// The proc compares these command texts without their "#*" ending, so a text changed here must be
// changed there too. The caption of button 1 is only a start value, which dir_init replaces with
// the store's.
const ButtonDef bt_file_directory[] = {
    DIR_BT(1, "HDD", 100, 80, 188, 119, "LOCAL@File@Directory@Device#*"),
    DIR_BT(49, "New", 112, 448, 196, 513, "LOCAL@File@Directory@New#*"),
    DIR_BT(50, "Rename", 210, 448, 294, 513, "LOCAL@File@Directory@Rename#*"),
    DIR_BT(51, "Delete", 308, 448, 392, 513, "LOCAL@File@Directory@Delete#*"),
    {},
};
#undef DIR_BT

const ListDef ls_file_directory[] = {
    {.id = 1, .columns = 3, .rows = 13, .x = 100, .y = 130, .caption = {"No", "Directory", "Date/Time"},
     .width = {40, 150, 150}, .single = 1, .scroll_top = 130, .scroll_bottom = 436},
    {},
};

const KnobDef nb_file_directory[] = {
    {1, "List", 16, 0, 0, "Panel@Common@Knob0", 7},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcDef pc_file_directory = {pc_file_directory_proc, pc_file_directory_create};

using namespace file_directory;

namespace {

// A zero argument matches nothing and never reaches MsgText.
bool is(intptr_t text, const char *s) { return text && std::strcmp(MsgText(text), s) == 0; }

// Relies on the store constants being consecutive from hard disk (1) to network share (3).
bool disk_store(int store) { return store >= STORE_HDD && store <= STORE_NETWORK; }

// The store's directory list and its length.
const FileDirEntry *listed(int *count)
{
    // n stays null if the store has no count to give; the count is then 0, so callers can use it
    // without testing the list.
    int *n = nullptr;
    const FileDirEntry *list = file_dirlist(DirDev, &n);
    *count = list && n ? *n : 0;
    return list;
}

// The directories a store keeps to itself: "SYSTEM" and "PWON_LD" on the
// hard disk and the network share.
bool protected_name(const char *name)
{
    // The comparison is exact in case, unlike the check of "PWON_LD" in reserved().
    return DirDev != STORE_CARD && name &&
           (!std::strcmp(name, FILE_DIR_DEFAULT) || !std::strcmp(name, FILE_DIR_AUTOLOAD));
}

bool full()
{
    int count;
    listed(&count);
    // The test is "greater than", so a hard disk with 198 entries still takes one more and is full
    // at 199; the card is full at 120 and the network share at 200.
    const int limit = DirDev == STORE_HDD ? 198 : DirDev == STORE_CARD ? 119 : 199;
    return count > limit;
}

// "PWON_LD" on the hard disk, then the names no directory may take.
int reserved(const char *name, char *text, size_t size)
{
    // Case is ignored here, so "pwon_ld" is refused too, and the message shows the fixed spelling
    // rather than the typed one.
    if (DirDev == STORE_HDD && !strcasecmp(name, FILE_DIR_AUTOLOAD)) {
        std::snprintf(text, size, "The name \"PWON_LD\" cannot be used.");
        return 1;
    }
    if (!file_dir_name_reserved(name))
        return 0;
    std::snprintf(text, size, "The name \"%s\" cannot be used.", name);
    return 1;
}

// "MYHOST:" + the store's root + name.
void dir_path(const char *name, char *out, size_t size)
{
    char root[300];
    file_store_root(DirDev, root, sizeof root);
    // Nothing is put between root and name, so the root must bring its own separator. A path
    // longer than the buffer is cut off.
    std::snprintf(out, size, "%s%s", root, name);
}

void blank_knob() { NB_SetStrVar(1, ""); }

int request_done(int, intptr_t, const char *)
{
    // The arguments are ignored: the disks are flushed whatever result is handed in.
    dir_sync();
    return 0;
}

void new_entered(const char *text) { dir_new_core(text); }
void rename_entered(const char *text) { dir_rename_core(text); }

// Ties the shared dir_list code to this page. The state is passed by address, so both sides see
// each other's changes, and the functions read DirDev at every call, so a change of store needs no
// update here.
DirListPage DirPage = {
    .list_max = &DirListMax,
    .list_sel = &DirListSel,
    .delete_pane = &DirDelete_PaneID,
    .progress_pane = &DeleteProgress_PaneID,
    .shown = listed,
    .full = full,
    .fixed = protected_name,
    .reserved = reserved,
    .path = dir_path,
    .blank_knob = blank_knob,
    .done = request_done,
    .rename_entered = rename_entered,
    .rename_title = "Make Directory",
    .exists = "The directory exists already...",
    .delete_question = "This operation will cause the directory to be\ndeleted.\n\nContinue?",
    .own_name_any_case = false,
    .chosen = {},
    .delete_row = -1,
    .delete_name = {},
};

} // namespace

namespace file_directory {

void dir_sync()
{
    Log_Output(1, 20, "Sync...");
    const char *const argv[] = {"/bin/sync", nullptr};
    ktr_system_argv(argv);
    ktr_system_argv(argv);
    Log_Output(1, 20, "...done");
}

void dir_buttons() { dir_list::buttons(DirPage); }

void dir_init()
{
    LS_ClearData(1);
    NB_SetStrVar(1, "");
    // A refused request is not an error: the flag leaves it to the tick.
    if (get_dirlist(DirDev) < 0)
        DirGetRequest = 1;
    DirListMax = 0;
    DirListSel = -1;
    BT_SetCaption(1, DirDevStr);
    dir_buttons();
}

void dir_listupdate()
{
    // The rows cleared by dir_init stay empty until the pending request has been accepted.
    if (DirGetRequest)
        return;
    int count;
    const FileDirEntry *list = listed(&count);
    dir_list::show(DirPage, list, count);
}

int dir_list_sel(int row) { return dir_list::list_sel(DirPage, row); }

int dir_knob_list(int number) { return dir_list::knob_list(DirPage, number); }

int dir_dev_sel()
{
    // The choice arrives later, as the LMSG_PANEQUIT of this pane, and goes on to dir_dev_change.
    DirDev_PaneID = file_store_pulldown(true, 110, 130);
    return 0;
}

int dir_dev_change(int id)
{
    const int store = dir_list::store_of(id);
    // An id that stands for no store keeps the current one, but the page is still listed anew.
    if (store >= 0) {
        DirDev = store;
        DirDevStr = FileStoreCaption[store];
        // The scan is started before dir_init asks for the card's listing.
        if (store == STORE_CARD)
            Usb_Auto_Scan();
    }
    dir_init();
    dir_listupdate();
    return 0;
}

int dir_new_sel()
{
    // Returns at once; the typed name comes back through new_entered to dir_new_core.
    CreateWindow(3, "Make Directory", "", WinTextFn{new_entered}, 8, nullptr);
    return 0;
}

int dir_new_core(const char *typed) { return dir_list::new_core(DirPage, typed); }

int dir_rename_sel() { return dir_list::rename_sel(DirPage); }

int dir_rename_core(const char *typed) { return dir_list::rename_core(DirPage, typed); }

int dir_delete_sel() { return dir_list::delete_sel(DirPage); }

int dir_delete_exec(int answer) { return dir_list::delete_exec(DirPage, answer); }

} // namespace file_directory

int pc_file_directory_create(int on)
{
    if (!on)
        return 1;
    // DevA goes before DevB: with DevA no disk store and DevB 2, the page opens on the memory
    // card. If neither is a disk store, the store of the last visit stays.
    if (disk_store(DevA))
        DirDev = DevA;
    else if (disk_store(DevB))
        DirDev = DevB;
    DirDevStr = FileStoreCaption[DirDev];
    dir_init();
    dir_listupdate();
    return 0;
}

int pc_file_directory_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        // get_dirlist is called only while a request is pending. Success clears the flag but draws
        // nothing; the rows appear with a later file status.
        if (DirGetRequest && get_dirlist(DirDev) == 0)
            DirGetRequest = 0;
        break;
    case LMSG_LISTSEL:
        if (ax == 1)
            dir_list_sel(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL:
        if (is(ax, "LOCAL@File@Directory@Device"))
            dir_dev_sel();
        else if (is(ax, "LOCAL@File@Directory@New"))
            dir_new_sel();
        else if (is(ax, "LOCAL@File@Directory@Rename"))
            dir_rename_sel();
        else if (is(ax, "LOCAL@File@Directory@Delete"))
            dir_delete_sel();
        break;
    case LMSG_KNOBVAR:
        if (ax == 1)
            dir_knob_list(static_cast<int>(bx));
        break;
    case LMSG_PANEQUIT:
        if (DirDev_PaneID && ax == DirDev_PaneID) {
            // Cleared before the change runs, so that a later quit message is not taken for this
            // pane's.
            DirDev_PaneID = 0;
            dir_dev_change(static_cast<int>(bx));
        } else if (DirDelete_PaneID && ax == DirDelete_PaneID) {
            dir_delete_exec(static_cast<int>(bx));
        }
        break;
    case LMSG_FILESTATUS:
        // These states restart the listing and drop the selection, while 65 only redraws from the
        // list at hand.
        if (ax == 66 || ax == 69 || ax == 70) {
            dir_init();
            dir_listupdate();
        } else if (ax == 65) {
            dir_listupdate();
        }
        break;
    default: break;
    }
    return 0;
}

void file_directory::pc_file_directory_Reset()
{
    DirDev = STORE_HDD;
    DirDevStr = "HDD";
    DirListMax = 0;
    DirListSel = -1;
    DirGetRequest = 0;
    DirDev_PaneID = DirDelete_PaneID = 0;
    DeleteProgress_PaneID = 0;
    // Resets what the shared code keeps in DirPage, beyond the variables set above.
    dir_list::reset(DirPage);
}
