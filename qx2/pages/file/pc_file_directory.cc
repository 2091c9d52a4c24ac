// The Directory page.
#include "qx2/pages/file/pc_file_directory.h"

#include "qx2/draw/window.h"
#include "qx2/framemem/file.h"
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
int DirDev = STORE_HDD;
const char *DirDevStr = "HDD";
int DirListMax = 0, DirListSel = -1, DirGetRequest = 0;
int DirDev_PaneID = 0, DirDelete_PaneID = 0;
} // namespace file_directory

#define DIR_BT(bid, cap, left, top, right, bottom, cmd)                                                              \
    {.id = bid, .caption = cap, .type = BT_JMP, .x1 = left, .y1 = top, .x2 = right, .y2 = bottom,                   \
     .select_cb = bt_sel_normal,                                                                                    \
     .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {cmd}}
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

char Numbers[DIRLIST_HDD_MAX][12];

bool is(intptr_t text, const char *s) { return text && std::strcmp(MsgText(text), s) == 0; }

bool disk_store(int store) { return store >= STORE_HDD && store <= STORE_NETWORK; }

// The store's directory list and its length.
const FileDirEntry *listed(int *count)
{
    int *n = nullptr;
    const FileDirEntry *list = file_dirlist(DirDev, &n);
    *count = list && n ? *n : 0;
    return list;
}

const char *selected_name()
{
    int count;
    const FileDirEntry *list = listed(&count);
    return list && DirListSel >= 0 && DirListSel < count ? list[DirListSel].name : nullptr;
}

// The directories a store keeps to itself: "SYSTEM" and "PWON_LD" on the
// hard disk and the network share.
bool protected_name(const char *name)
{
    return DirDev != STORE_CARD && name &&
           (!std::strcmp(name, FILE_DIR_DEFAULT) || !std::strcmp(name, FILE_DIR_AUTOLOAD));
}

// "MYHOST:" + the store's root + name.
void dir_path(const char *name, char *out, size_t size)
{
    char root[300];
    file_store_root(DirDev, root, sizeof root);
    std::snprintf(out, size, "%s%s", root, name);
}

void refused(const char *text) { PaneMessage_Create("Invalid Name", 2, text); }

// Steps 1 to 3 of a typed name: cleaned into `name`; 0, or -1 with the
// message shown.
int check_name(const char *typed, char *name, size_t size)
{
    std::snprintf(name, size, "%.31s", typed ? typed : "");
    StrFileName(name);
    if (!name[0]) {
        refused("Empty...");
        return -1;
    }
    if (DirDev == STORE_HDD && !strcasecmp(name, FILE_DIR_AUTOLOAD)) {
        refused("The name \"PWON_LD\" cannot be used.");
        return -1;
    }
    if (file_dir_name_reserved(name)) {
        char text[80];
        std::snprintf(text, sizeof text, "The name \"%s\" cannot be used.", name);
        refused(text);
        return -1;
    }
    return 0;
}

// The listed directory equal to `name` without regard to case, -1 none.
int listed_index(const char *name)
{
    int count;
    const FileDirEntry *list = listed(&count);
    for (int i = 0; list && i < count; i++)
        if (!strcasecmp(list[i].name, name))
            return i;
    return -1;
}

int request_done(int, intptr_t, const char *)
{
    dir_sync();
    return 0;
}

int DeleteProgress_PaneID = 0;

int delete_done(int, intptr_t, const char *)
{
    dir_sync();
    if (DeleteProgress_PaneID)
        Pane_Quit(DeleteProgress_PaneID);
    DeleteProgress_PaneID = 0;
    return 0;
}

void new_entered(const char *text) { dir_new_core(text); }
void rename_entered(const char *text) { dir_rename_core(text); }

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

void dir_buttons()
{
    int count;
    listed(&count);
    const int limit = DirDev == STORE_HDD ? 198 : DirDev == STORE_CARD ? 119 : 199;
    BT_SetDisable(49, count > limit ? 1 : 0);
    const char *sel = selected_name();
    const int off = !sel || protected_name(sel) ? 1 : 0;
    BT_SetDisable(50, off);
    BT_SetDisable(51, off);
}

void dir_init()
{
    LS_ClearData(1);
    NB_SetStrVar(1, "");
    if (get_dirlist(DirDev) < 0)
        DirGetRequest = 1;
    DirListMax = 0;
    DirListSel = -1;
    BT_SetCaption(1, DirDevStr);
    dir_buttons();
}

void dir_listupdate()
{
    if (DirGetRequest)
        return;
    int count;
    const FileDirEntry *list = listed(&count);
    LS_ClearData(1);
    for (int i = 0; list && i < count; i++) {
        std::snprintf(Numbers[i], sizeof Numbers[i], "%d", i + 1);
        LS_SetData(1, 0, i, Numbers[i]);
        LS_SetData(1, 1, i, list[i].name);
        LS_SetData(1, 2, i, list[i].date);
    }
    LS_SetNData(1, count);
    DirListMax = count;
    if (count > 0)
        NB_SetMinMax(1, 1, count);
    else
        NB_SetMinMax(1, 0, 0);
    if (DirListSel < 0 || DirListSel >= count) {
        DirListSel = -1;
        NB_SetStrVar(1, "");
    } else {
        NB_SetVar(1, DirListSel + 1);
        LS_SetNowLine(1, DirListSel);
    }
    LS_RedrawData(1);
    dir_buttons();
}

int dir_list_sel(int row)
{
    if (row < 0 || row >= DirListMax)
        return -1;
    DirListSel = row;
    NB_SetVar(1, row + 1);
    dir_buttons();
    return 0;
}

int dir_knob_list(int number)
{
    if (number < 1 || number > DirListMax)
        return -1;
    DirListSel = number - 1;
    LS_SetNowLine(1, DirListSel);
    LS_RedrawData(1);
    dir_buttons();
    return 0;
}

int dir_dev_sel()
{
    static PaneChoice choices[4];
    int n = 0;
    choices[n++] = {FileStorePullDownId[STORE_HDD], FileStoreCaption[STORE_HDD], 0};
    choices[n++] = {FileStorePullDownId[STORE_CARD], FileStoreCaption[STORE_CARD], 0};
    if (GL_NFS_Mounted)
        choices[n++] = {FileStorePullDownId[STORE_NETWORK], FileStoreCaption[STORE_NETWORK], 0};
    choices[n] = {-1, nullptr, 0};
    DirDev_PaneID = PanePullDown_Create(choices, 110, 130);
    return 0;
}

int dir_dev_change(int id)
{
    for (int store = STORE_HDD; store <= STORE_NETWORK; store++)
        if (FileStorePullDownId[store] == id) {
            DirDev = store;
            DirDevStr = FileStoreCaption[store];
            if (store == STORE_CARD)
                Usb_Auto_Scan();
        }
    dir_init();
    dir_listupdate();
    return 0;
}

int dir_new_sel()
{
    CreateWindow(3, "Make Directory", "", WinTextFn{new_entered}, 8, nullptr);
    return 0;
}

int dir_new_core(const char *typed)
{
    char name[32];
    if (check_name(typed, name, sizeof name) < 0)
        return -1;
    if (listed_index(name) >= 0) {
        refused("The directory exists already...");
        return -1;
    }
    char path[512];
    dir_path(name, path, sizeof path);
    return File_ExecMkdir(path, request_done, 0) < 0 ? -1 : 0;
}

int dir_rename_sel()
{
    const char *sel = selected_name();
    if (!sel || protected_name(sel))
        return -1;
    CreateWindow(3, "Make Directory", sel, WinTextFn{rename_entered}, 8, nullptr);
    return 0;
}

int dir_rename_core(const char *typed)
{
    const char *sel = selected_name();
    if (!sel || protected_name(sel))
        return -1;
    char name[32];
    if (check_name(typed, name, sizeof name) < 0)
        return -1;
    const int same = listed_index(name);
    if (same == DirListSel)
        return -1;
    if (same >= 0) {
        refused("The directory exists already...");
        return -1;
    }
    char from[512], to[512];
    dir_path(sel, from, sizeof from);
    dir_path(name, to, sizeof to);
    return File_ExecMove(from, to, request_done, 0) < 0 ? -1 : 0;
}

int dir_delete_sel()
{
    const char *sel = selected_name();
    if (!sel || protected_name(sel))
        return -1;
    DirDelete_PaneID = PaneYesNo_Create("Delete", 1,
                                        "This operation will cause the directory to be\ndeleted.\n\nContinue?");
    return 0;
}

int dir_delete_exec(int answer)
{
    DirDelete_PaneID = 0;
    const char *sel = selected_name();
    if (answer != 1 || !sel || protected_name(sel))
        return -1;
    char path[512];
    dir_path(sel, path, sizeof path);
    DeleteProgress_PaneID = PaneProgress_Create("Delete", "Deleting now...", 0);
    if (File_ExecRmdir(path, delete_done, 0) < 0) {
        delete_done(-1, 0, nullptr);
        return -1;
    }
    return 0;
}

} // namespace file_directory

int pc_file_directory_create(int on)
{
    if (!on)
        return 1;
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
            DirDev_PaneID = 0;
            dir_dev_change(static_cast<int>(bx));
        } else if (DirDelete_PaneID && ax == DirDelete_PaneID) {
            dir_delete_exec(static_cast<int>(bx));
        }
        break;
    case LMSG_FILESTATUS:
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
}
