// The Frame Memory Folder page.
#include "qx2/pages/file/pc_file_fmfolder.h"

#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/framemem/file.h"
#include "qx2/pages/file/dir_list_page.h"
#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/file_names.h"
#include "qx2/pages/file/fmem_file_lists.h"
#include "qx2/pages/file/pc_file_directory.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

namespace fmem_folder {
int FolderDev = STORE_HDD;
const char *FolderDevStr = "HDD";
char FolderDir[16] = "SYSTEM";
char FolderDir_HDD[16] = "SYSTEM", FolderDir_MC[16] = "SYSTEM", FolderDir_Net[16] = "SYSTEM";
int FolderListSel = -1, FolderListMax = 0, FolderGetRequest = 0;
int FolderDev_PaneID = 0, FolderDir_PaneID = 0, FolderDelete_PaneID = 0, FolderDelete_PaneID2 = 0;
const char *const InvalidFolderName[] = {
    "CON",  "PRN",  "AUX",  "CLOCK$", "NUL",  "DEFAULT", "FLASH1", "FLASH2", "PWON_LD", "COM0",
    "COM1", "COM2", "COM3", "COM4",   "COM5", "COM6",    "COM7",   "COM8",   "COM9",    "LPT0",
    "LPT1", "LPT2", "LPT3", "LPT4",   "LPT5", "LPT6",    "LPT7",   "LPT8",   "LPT9",    nullptr,
};
} // namespace fmem_folder

#define FOLDER_BT(bid, cap, left, top, right, bottom, cmd)                                                           \
    {.id = bid, .caption = cap, .type = BT_JMP, .x1 = left, .y1 = top, .x2 = right, .y2 = bottom,                   \
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {cmd}}
const ButtonDef bt_file2_folder[] = {
    FOLDER_BT(1, "HDD", 100, 80, 188, 119, "LOCAL@File@Folder@Device#*"),
    FOLDER_BT(2, "SYSTEM", 200, 80, 288, 119, "LOCAL@File@Folder@Directory#*"),
    FOLDER_BT(49, "New", 112, 448, 196, 513, "LOCAL@File@Folder@New#*"),
    FOLDER_BT(50, "Rename", 210, 448, 294, 513, "LOCAL@File@Folder@Rename#*"),
    FOLDER_BT(51, "Delete", 308, 448, 392, 513, "LOCAL@File@Folder@Delete#*"),
    {},
};
#undef FOLDER_BT

const ListDef ls_file2_folder[] = {
    {.id = 1, .columns = 3, .rows = 13, .x = 100, .y = 130, .caption = {"No", "Folder", "Date/Time"},
     .width = {40, 150, 150}, .single = 1, .scroll_top = 130, .scroll_bottom = 436},
    {},
};

const KnobDef nb_file2_folder[] = {
    {1, "List", 16, 0, 0, "Panel@Common@Knob0", 7},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcDef pc_file2_folder = {pc_file2_folder_proc, pc_file2_folder_create};

using namespace fmem_folder;

namespace {

int FolderListStarted = 0; // the folder listing was handed to the daemon

bool is(intptr_t text, const char *s) { return text && std::strcmp(MsgText(text), s) == 0; }

bool disk_store(int store) { return store >= STORE_HDD && store <= STORE_NETWORK; }

char *remembered(int store)
{
    switch (store) {
    case STORE_CARD: return FolderDir_MC;
    case STORE_NETWORK: return FolderDir_Net;
    default: return FolderDir_HDD;
    }
}

// The folder list of the kind in the page's slot, with its count and
// outstanding flag.
const FileDirEntry *listed(int *count, int **busy = nullptr)
{
    static int none = 0;
    const int s = FOLDER_SLOT;
    const FileDirEntry *list = nullptr;
    int *n = &none, *b = &none;
    switch (FolderDev) {
    case STORE_HDD: list = fmem::FolListHDD[s], n = &fmem::FolListHDDMax[s], b = &fmem::GettingFolListHDD[s]; break;
    case STORE_CARD: list = fmem::FolListMC[s], n = &fmem::FolListMCMax[s], b = &fmem::GettingFolListMC[s]; break;
    case STORE_NETWORK: list = fmem::FolListNet[s], n = &fmem::FolListNetMax[s], b = &fmem::GettingFolListNet[s]; break;
    default: break;
    }
    *count = *n;
    if (busy)
        *busy = b;
    return list;
}

// The rows the list shows (none while the listing runs: the list is emptied
// when it starts).
const FileDirEntry *shown(int *count)
{
    const FileDirEntry *list = listed(count);
    if (*count > FolderListMax)
        *count = FolderListMax;
    return list;
}

bool is_default(const char *name) { return name && !strcasecmp(name, "DEFAULT"); }

bool full() { return FolderListMax > FOLDER_ROWS_MAX - 1; }

int reserved(const char *name, char *text, size_t size)
{
    if (!folder_name_invalid(name))
        return 0;
    std::snprintf(text, size, "The name \"%s\" cannot be used.", name);
    return 1;
}

void blank_knob() { NB_InvalidVar(1); }

void rename_entered(const char *text) { folder_rename_core(text); }

DirListPage FolderPage = {
    .list_max = &FolderListMax,
    .list_sel = &FolderListSel,
    .delete_pane = &FolderDelete_PaneID,
    .progress_pane = &FolderDelete_PaneID2,
    .shown = shown,
    .full = full,
    .fixed = is_default,
    .reserved = reserved,
    .path = folder_path,
    .blank_knob = blank_knob,
    .done = folder_sync,
    .rename_entered = rename_entered,
    .rename_title = "Rename Folder",
    .exists = "The folder exists already...",
    .delete_question = "This operation will cause the folder and the\ndata to be deleted.\n\nContinue?",
    .own_name_any_case = true,
    .chosen = {},
    .delete_row = -1,
    .delete_name = {},
};

int start_listing()
{
    switch (FolderDev) {
    case STORE_HDD: return fmem::get_follist_hdd(FOLDER_SLOT, FolderDir);
    case STORE_CARD: return fmem::get_follist_mc(FOLDER_SLOT, FolderDir);
    case STORE_NETWORK: return fmem::get_follist_net(FOLDER_SLOT, FolderDir);
    default: return -1;
    }
}

void new_entered(const char *text) { folder_new_core(text); }

void start()
{
    LS_ClearData(1);
    LS_RedrawData(1);
    NB_InvalidVar(1);
    FolderListStarted = start_listing() == 0;
    FolderGetRequest = 1;
    FolderListMax = 0;
    FolderListSel = -1;
    BT_SetCaption(2, FolderDir);
    folder_buttons();
    TDL_LineHS(189, 99, 11, 0xFFFFFF);
}

} // namespace

namespace fmem_folder {

int folder_name_invalid(const char *name)
{
    for (int i = 0; name && InvalidFolderName[i]; i++)
        if (!strcasecmp(name, InvalidFolderName[i]))
            return 1;
    return 0;
}

void folder_path(const char *name, char *out, size_t size)
{
    char root[300];
    fmem::store_root(FolderDev, root, sizeof root);
    std::snprintf(out, size, "%s", root);
    fmem::path_append(out, size, FolderDir);
    fmem::path_append(out, size, "/FMEMFOL/");
    fmem::path_append(out, size, name);
}

int folder_sync(int, intptr_t, const char *)
{
    file_directory::dir_sync();
    return 0;
}

void folder_buttons() { dir_list::buttons(FolderPage); }

void folder_init()
{
    get_dirlist(FolderDev);
    BT_SetCaption(1, FolderDevStr);
    start();
}

void folder_dir_init() { start(); }

void folder_listupdate()
{
    int count;
    const FileDirEntry *list = listed(&count);
    if (count > fmem::FOLLIST_MAX)
        count = fmem::FOLLIST_MAX;
    dir_list::show(FolderPage, list, count);
}

int folder_list_sel(int row) { return dir_list::list_sel(FolderPage, row); }

int folder_knob_list(int number) { return dir_list::knob_list(FolderPage, number); }

int folder_dev_sel()
{
    FolderDev_PaneID = file_store_pulldown(true, 110, 130);
    return 0;
}

int folder_dev_change(int id)
{
    const int store = dir_list::store_of(id);
    if (store < 0 || (store == STORE_NETWORK && !GL_NFS_Mounted))
        return -1;
    FolderDev = store;
    FolderDevStr = FileStoreCaption[store];
    ktr_strncpy(FolderDir, remembered(store), sizeof FolderDir);
    if (store == STORE_CARD)
        Usb_Auto_Scan();
    folder_init();
    return 0;
}

int folder_dir_sel()
{
    int *count = nullptr;
    FileDirEntry *list = file_dirlist(FolderDev, &count);
    const int pane = file_dir_list_pane(list, count ? *count : 0, FolderDir, 210, 130);
    if (pane < 0)
        return -1;
    FolderDir_PaneID = pane;
    return 0;
}

int folder_dir_change(int id)
{
    int *count = nullptr;
    FileDirEntry *list = file_dirlist(FolderDev, &count);
    if (!list || !count || id < 1 || id > *count)
        return -1;
    ktr_strncpy(FolderDir, list[id - 1].name, sizeof FolderDir);
    ktr_strncpy(remembered(FolderDev), FolderDir, 16);
    folder_dir_init();
    return 0;
}

int folder_new_sel()
{
    if (full())
        return -1;
    CreateWindow(3, "Make Folder", "", WinTextFn{new_entered}, 8, nullptr);
    return 0;
}

int folder_new_core(const char *typed) { return dir_list::new_core(FolderPage, typed); }

int folder_rename_sel() { return dir_list::rename_sel(FolderPage); }

int folder_rename_core(const char *typed) { return dir_list::rename_core(FolderPage, typed); }

int folder_delete_sel() { return dir_list::delete_sel(FolderPage); }

int folder_delete_exec(int answer) { return dir_list::delete_exec(FolderPage, answer); }

void pc_file_fmfolder_Reset()
{
    FolderDev = STORE_HDD;
    FolderDevStr = "HDD";
    for (char *d : {FolderDir, FolderDir_HDD, FolderDir_MC, FolderDir_Net})
        ktr_strncpy(d, "SYSTEM", 16);
    FolderListSel = -1;
    FolderListMax = 0;
    FolderGetRequest = 0;
    FolderDev_PaneID = FolderDir_PaneID = FolderDelete_PaneID = FolderDelete_PaneID2 = 0;
    FolderListStarted = 0;
    dir_list::reset(FolderPage);
}

} // namespace fmem_folder

int pc_file2_folder_create(int on)
{
    if (!on)
        return 1;
    const FileSideRefs *side = nullptr;
    if (disk_store(DevA))
        side = file_side(SIDE_A);
    else if (disk_store(DevB))
        side = file_side(SIDE_B);
    if (side) {
        FolderDev = *side->dev;
        FolderDevStr = FileStoreCaption[FolderDev];
        ktr_strncpy(FolderDir_HDD, side->dir_hdd, sizeof FolderDir_HDD);
        ktr_strncpy(FolderDir_MC, side->dir_mc, sizeof FolderDir_MC);
        ktr_strncpy(FolderDir_Net, side->dir_net, sizeof FolderDir_Net);
        ktr_strncpy(FolderDir, remembered(FolderDev), sizeof FolderDir);
    }
    folder_init();
    return 0;
}

int pc_file2_folder_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        if (FolderGetRequest) {
            int count, *busy = nullptr;
            listed(&count, &busy);
            if (!FolderListStarted)
                FolderListStarted = start_listing() == 0;
            else if (!*busy) {
                FolderGetRequest = 0;
                folder_listupdate();
            }
        }
        break;
    case LMSG_LISTSEL:
        if (ax == 1)
            folder_list_sel(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL:
        if (is(ax, "LOCAL@File@Folder@Device"))
            folder_dev_sel();
        else if (is(ax, "LOCAL@File@Folder@Directory"))
            folder_dir_sel();
        else if (is(ax, "LOCAL@File@Folder@New"))
            folder_new_sel();
        else if (is(ax, "LOCAL@File@Folder@Rename"))
            folder_rename_sel();
        else if (is(ax, "LOCAL@File@Folder@Delete"))
            folder_delete_sel();
        break;
    case LMSG_KNOBVAR:
        if (ax == 1)
            folder_knob_list(static_cast<int>(bx));
        break;
    case LMSG_PANEQUIT:
        if (FolderDev_PaneID && ax == FolderDev_PaneID) {
            FolderDev_PaneID = 0;
            folder_dev_change(static_cast<int>(bx));
        } else if (FolderDir_PaneID && ax == FolderDir_PaneID) {
            FolderDir_PaneID = 0;
            folder_dir_change(static_cast<int>(bx));
        } else if (FolderDelete_PaneID && ax == FolderDelete_PaneID) {
            folder_delete_exec(static_cast<int>(bx));
        }
        break;
    case LMSG_FILESTATUS:
        if (ax == FREQ_MKDIR || ax == FREQ_RMDIR || ax == FREQ_MOVE)
            folder_dir_init();
        break;
    default: break;
    }
    return 0;
}
