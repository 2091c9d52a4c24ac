// The Image Import / Export page.
#include "qx2/pages/file/pc_file_imgport.h"

#include "common/panel_env.h"
#include "qx2/draw/tdl.h"
#include "qx2/framemem/file.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/pages/file/file_names.h"
#include "qx2/pages/file/fmem_file_lists.h"
#include "qx2/pages/file/fmem_file_xfer.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace fmem_xport {
// Index from 0 to 3 into XportTypeStr and into the parallel tables kPattern, kPattern2, kExt and
// kTypeChoice, so a new type needs an entry in all of them at the same place.
int XportType = 0;
const char *const XportTypeStr[4] = {"Frame Memory (.TIF)", "Frame Memory (.BMP)", "Frame Memory (.TGA)",
                                     "Frame Memory (.PNG)"};
int XportDevB = STORE_CARD;
const char *XportDevStrB = "Memory\nCard";
const char XportRoot[] = "/(root)";
char XportDirB[16] = "/(root)";
// Each device keeps its own directory here, while XportDirB holds the one in use. A change of
// device copies the remembered name over XportDirB, and a choice of directory writes both.
char XportDirB_MC[16] = "/(root)", XportDirB_Net[16] = "/(root)";
const char XportNetworkPath[] = "/var/nfs/user/root/";
std::vector<XportFileNode> XportFile;
// XportListMaxB follows XportFile.size(). XportListSelB is a row counted from 0, while the knob
// shows it counted from 1.
int XportListMaxB = 0, XportListSelB = 0;
// A listing runs two finds at once, one for the plain files and one for the ".SUB" files. Replies
// are accepted by these IDs, and -1 means no find is under way.
int XportFind_ExecID = -1, XportFind_ExecID2 = -1;
// Counts the finds of the current listing that have ended; the listing is complete at 2.
int XportFinedEndCounter = 0;
// 0 means the pane is not open. The page procedure tests for that before it compares, so a quit
// message carrying ID 0 matches none of them.
int XportImport_PaneID = 0, XportType_PaneID = 0;
int XportDevB_PaneID = 0, XportDirB_PaneID = 0, XportFolA_PaneID = 0;
FileDirEntry XportDirListMC[XPORT_DIRLIST_MC_MAX], XportDirListNet[XPORT_DIRLIST_NET_MAX];
int XportDirListMCMax = 0, XportDirListNetMax = 0;
} // namespace fmem_xport

// The positions are the corners of the button, left, top, right and bottom. The command text must
// stay the same as the one the page procedure compares with on LMSG_BTNSEL.
#define XPORT_BT_OF(kind, bid, cap, left, top, right, bottom, cmd)                                                   \
    {.id = bid, .caption = cap, .type = kind, .x1 = left, .y1 = top, .x2 = right, .y2 = bottom,                     \
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {cmd}}
#define XPORT_BT(bid, cap, left, top, right, bottom, cmd) XPORT_BT_OF(BT_JMP, bid, cap, left, top, right, bottom, cmd)
// Export and Import are drawn as transfers towards side B and side A.
const ButtonDef bt_file2_xport[] = {
    XPORT_BT(1, "Frame Memory (.TIF)", 392, 80, 571, 119, "LOCAL@File@XPort@File Type#*"),
    XPORT_BT(2, "Register", 100, 125, 188, 164, "LOCAL@File@XPort@Device A#*"),
    XPORT_BT(9, "", 200, 125, 288, 164, "LOCAL@File@XPort@Dir A#*"),
    XPORT_BT(3, "DEFAULT", 300, 125, 388, 164, "LOCAL@File@XPort@Fol A#*"),
    XPORT_BT(5, "Memory\nCard", 392, 125, 480, 164, "LOCAL@File@XPort@Device B#*"),
    XPORT_BT(6, "/(root)", 492, 125, 580, 164, "LOCAL@File@XPort@Dir B#*"),
    XPORT_BT_OF(BT_TRR, 7, "Export", 297, 250, 384, 315, "LOCAL@File@XPort@Export#*"),
    XPORT_BT_OF(BT_TRL, 8, "Import", 297, 350, 381, 415, "LOCAL@File@XPort@Import#*"),
    {},
};
#undef XPORT_BT
#undef XPORT_BT_OF

// List 1 shows side A (the registers) and list 2 shows side B (the picture files). These IDs are
// the first argument of the LS_ calls and arrive in ax of the list messages.
const ListDef ls_file2_xport[] = {
    {.id = 1, .columns = 2, .rows = 11, .x = 100, .y = 175, .caption = {"No", "Name"}, .width = {35, 105},
     .single = 0, .scroll_top = 175, .scroll_bottom = 436},
    {.id = 2, .columns = 2, .rows = 11, .x = 392, .y = 175, .caption = {"File Name", "Date/Time"},
     .width = {140, 120}, .single = 0, .scroll_top = 175, .scroll_bottom = 436},
    {},
};

// Knob 1 moves the first selected row of side A, knob 2 sets how many rows are selected there, and
// knob 4 moves the line of side B. ID 3 is not used.
const KnobDef nb_file2_xport[] = {
    {1, "List L", 16, 0, 0, "Panel@Common@Knob0", 7},
    {2, "Num", 16, 0, 0, "Panel@Common@Knob1", 7},
    {4, "List R", 16, 0, 0, "Panel@Common@Knob3", 7},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcDef pc_file2_xport = {pc_file2_xport_proc, pc_file2_xport_create};

using namespace fmem_xport;

namespace {

// Compared with GL_NowPage when a transfer ends, because the operator may have gone to another
// page by then.
constexpr uint32_t kXportPage = 0x71620000;
// Top left corner of the first file-type selector. The others follow every 69 pixels, so selector
// 2 starts at x = 238. Drawing and touch detection share these values.
constexpr int kSelectorY = 76, kSelectorX = 100;
constexpr uint32_t kBlank = 0x100E18;
// What the daemon's find leaves on a row that cannot be named in a command.
constexpr const char kNotSupported[] = "Not supported.";

const char *const kPattern[4] = {"*.TIF", "*.BMP", "*.TGA", "*.PNG"};
const char *const kPattern2[4] = {"*.TIF.SUB", "*.BMP.SUB", "*.TGA.SUB", "*.PNG.SUB"};
const char *const kExt[4] = {"TIF", "BMP", "TGA", "PNG"};
const char *const kTypeChoice[4] = {"FrameMem\n(.TIF)", "FrameMem\n(.BMP)", "FrameMem\n(.TGA)",
                                    "FrameMem\n(.PNG)"};
const char *const kFileTypeStr[4] = {"Still", "Clip", "Ext Clip", "All"};

// Set to 1 by whatever changes the file type and served at the next tick, so the message handlers
// themselves draw nothing.
int FileType_Redraw[4] = {};
// The file names of the rows an import refused before any line was made.
std::vector<std::string> Refused;

bool is(intptr_t text, const char *s) { return text && std::strcmp(MsgText(text), s) == 0; }

// Side B can be listed from these two stores and no other; listing and export both stop here for
// any other device.
bool b_listable() { return XportDevB == STORE_CARD || XportDevB == STORE_NETWORK; }

// Depends on XportDevB, so a change of device has to set that before it calls this.
char *remembered_dirB() { return XportDevB == STORE_NETWORK ? XportDirB_Net : XportDirB_MC; }

// Gives the directory list of a store with its count and capacity. For any other store it returns
// null and leaves both outputs as the caller set them.
FileDirEntry *dirlist_of(int kind, int **count, int *capacity)
{
    if (kind == STORE_NETWORK) {
        *count = &XportDirListNetMax;
        *capacity = XPORT_DIRLIST_NET_MAX;
        return XportDirListNet;
    }
    if (kind == STORE_CARD) {
        *count = &XportDirListMCMax;
        *capacity = XPORT_DIRLIST_MC_MAX;
        return XportDirListMC;
    }
    return nullptr;
}

// Without a leading "MYHOST:".
const char *bare(const char *path) { return std::strncmp(path, "MYHOST:", 7) == 0 ? path + 7 : path; }

// Limits the count to 8, which bounds the loops over DEV_MySwr and over the cells of a row.
int my_switchers() { return SYS_MySwrMax < 8 ? SYS_MySwrMax : 8; }

bool ext_type_offered() { return FMCtrl2_IsExtendedCapacity() && !isSingleProc_DualLink(); }

// --- side B -----------------------------------------------------------------------

void listB_row(int row)
{
    // The list is handed pointers into the node, not copies of the text, so a row has to be
    // written again whenever its node moves in XportFile.
    const XportFileNode &n = XportFile[static_cast<size_t>(row)];
    LS_SetData(2, 0, row, n.name);
    LS_SetData(2, 1, row, n.date);
}

int dirlist_callback(int, intptr_t data, const char *path, const char *date)
{
    // `data` is the store kind that xport_get_dirlist passed along. It keeps a late reply in the
    // right list even if the device has been changed since.
    return xport_dirlist_result(static_cast<int>(data), path, date);
}

void captions()
{
    BT_SetCaption(1, XportTypeStr[XportType]);
    BT_SetCaption(2, FileStoreCaption[STORE_REGISTER]);
    BT_SetCaption(3, fmem::FolA);
    BT_SetCaption(5, XportDevStrB);
    BT_SetCaption(6, XportDirB);
}

void listA_rebuild()
{
    // The hook goes in before the list is built, so that side A is filled by this page's own rows.
    fmem::RegisterInitFunc = xport_register_init;
    fmem::list_init(SIDE_A);
}

// --- file-type selectors ------------------------------------------------------------

void filetype_draw(int i)
{
    // The request is cleared before any early return, otherwise a panel without SYS_FmemV6 would
    // come back here at every tick.
    FileType_Redraw[i] = 0;
    if (!SYS_FmemV6)
        return;
    const int x = kSelectorX + 69 * i, y = kSelectorY;
    // The fourth place (All) is never offered on this page, and the third (Ext Clip) only on
    // systems that support it. Both are painted over instead of being left with an old picture.
    if (i == 3 || (i == 2 && !ext_type_offered())) {
        TDL_FillRectS(x, y, x + 61, y + 47, kBlank);
        return;
    }
    const bool on = fmem::FileType[i] != 0;
    if (SDL_Surface *pic = on ? G_PSELm_on : G_PSELm_off)
        TDL_PutS(x, y, pic);
    TDL_SymbolS(x + 5, y + 10, kFileTypeStr[i], 3, on ? 0x000000 : 0xFFFFFF);
}

// --- import -------------------------------------------------------------------------

// Whether the path names a second channel.
bool second_channel(const char *path) { return std::strstr(path, ".SUB") != nullptr; }

void import_message(const char *text) { PaneMessage_Create("Import", 2, text); }

constexpr const char kClashOne[] = "Following operation is not permitted.\n  - Loading to WORK AREA.\n  - Loading that "
                                   "will cause duplicate\n    register name.";
constexpr const char kClashMany[] = "Some requests are skipped. \nFollowing operation is not permitted.\n  - Loading "
                                    "to WORK AREA.\n  - Loading that will cause duplicate\n    register name.";
constexpr const char kTooFew[] = "Cannot create the clip file, because the\nnumber of selected files is insufficient.";
constexpr const char kNoRegister[] = "No empty frame memory register is left.\nNothing is imported.";

void refused_to_errors()
{
    // Moves the names to the error list and empties the store, so a second call adds nothing
    // twice.
    for (const std::string &r : Refused)
        Err_Add("%s", r.c_str());
    Refused.clear();
}

// --- export -------------------------------------------------------------------------

// Adds one exported picture of a register; -1 when it cannot be named.
int export_add(int reg, char letter, const char *name, const fmem::FmemCell &cell, const char *target, bool sub)
{
    fmem::FmemFileInfo info{};
    // Register numbers above 0x3FFF belong to the extended bank, whose numbers are counted from
    // FMEM_EXT_BASE. The source name needs the bank and the number within it.
    info.bank = reg > 0x3FFF ? 1 : 0;
    info.number = reg > 0x3FFF ? reg - FMEM_EXT_BASE : reg;
    info.group = cell.group;
    info.column = cell.column;
    info.host = cell.host;
    info.ancillary = 0;
    // The letter stands before the name as it does in a register name: 'M' for the first channel,
    // 'S' for the second.
    std::snprintf(info.name, sizeof info.name, "%c%s", letter, name);
    char source[256], destination[256];
    if (fmem::info2name(&info, source, STORE_REGISTER, nullptr, SIDE_A, sizeof source) < 0)
        return -1;
    // `target` must already end in a slash, because the file name follows directly. With type 0
    // and the name "ABC" the second channel becomes "ABC.TIF.SUB", which is what kPattern2 finds
    // again on import.
    std::snprintf(destination, sizeof destination, "MYHOST:%s%s.%s%s", target, name, kExt[XportType],
                  sub ? ".SUB" : "");
    return fmem::xfer_add(source, destination);
}

} // namespace

namespace fmem_xport {

const char *xport_top() { return XportDevB == STORE_NETWORK ? XportNetworkPath : GL_ImportDataPath; }

// Starts a new listing of side B and empties the old one. The rows arrive later through
// xport_find_tly, and xport_find_end_tly closes the listing.
int xport_listB_init()
{
    if (!b_listable())
        return -1;
    char top[300];
    std::snprintf(top, sizeof top, "MYHOST:%s", xport_top());
    if (!std::strcmp(XportDirB, XportRoot)) {
        // The new IDs replace those of an earlier listing, so replies still on their way from that
        // one no longer match and are dropped by the page procedure.
        XportFind_ExecID = File_ExecFind2(top, 1, kPattern[XportType], nullptr, 0);
        XportFind_ExecID2 = File_ExecFind2(top, 1, kPattern2[XportType], nullptr, 0);
    } else {
        char dir[320];
        std::snprintf(dir, sizeof dir, "%s", top);
        fmem::path_append(dir, sizeof dir, XportDirB);
        XportFind_ExecID = File_ExecFind(dir, kPattern[XportType], nullptr, 0);
        XportFind_ExecID2 = File_ExecFind(dir, kPattern2[XportType], nullptr, 0);
    }
    // The list lets go of its rows before XportFile is cleared below, since its pointers lead into
    // those nodes.
    LS_ClearData(2);
    LS_RedrawData(2);
    XportListMaxB = 0;
    XportListSelB = 0;
    NB_SetMinMax(4, 0, 0);
    NB_InvalidVar(4);
    XportFile.clear();
    XportFinedEndCounter = 0;
    return 0;
}

// Takes one found file and inserts it in name order. Both finds feed the same list, so their
// replies may come mixed and in any order.
int xport_find_tly(const char *path, const char *date)
{
    if (!path || !path[0])
        return -1;
    XportFileNode node{};
    const char *slash = std::strrchr(path, '/');
    // A path without a slash is taken as the name itself. One that ends in a slash leaves an empty
    // name and is refused below.
    ktr_strncpy(node.name, slash ? slash + 1 : path, sizeof node.name);
    ktr_strncpy(node.date, date ? date : "", sizeof node.date);
    ktr_strncpy(node.path, path, sizeof node.path);
    if (!node.name[0])
        return -1;
    // First row whose name sorts after the new one, so equal names keep their order of arrival.
    // With "A.TIF" and "C.TIF" listed, "B.TIF" goes in at row 1. The order is by character code,
    // so capitals come before small letters.
    auto at = std::find_if(XportFile.begin(), XportFile.end(),
                           [&](const XportFileNode &n) { return std::strcmp(n.name, node.name) > 0; });
    const XportFileNode *before = XportFile.data();
    // Worked out before the insert, which makes the iterator invalid.
    int row = static_cast<int>(at - XportFile.begin());
    XportFile.insert(at, node);
    XportListMaxB = static_cast<int>(XportFile.size());
    // The list keeps pointers into the nodes: when they moved, every row is
    // written again.
    if (XportFile.data() != before)
        row = 0;
    // Rows above the insertion point have not changed; those from it downwards have all moved by
    // one.
    for (int r = row; r < XportListMaxB; r++)
        listB_row(r);
    LS_SetNData(2, XportListMaxB);
    NB_SetMinMax(4, 1, XportListMaxB);
    // The selected row number is kept while rows are still arriving, so the line may come to stand
    // on a different file until the operator moves it.
    if (XportListSelB >= 0 && XportListSelB < XportListMaxB) {
        NB_SetVar(4, XportListSelB + 1);
        LS_SetNowLine(2, XportListSelB);
    } else {
        NB_InvalidVar(4);
    }
    LS_RedrawData(2);
    return 0;
}

int xport_find_end_tly()
{
    XportFinedEndCounter++;
    // Waits for both finds, since the row count is not final before that. The selection is then
    // brought into range: row 7 of a list of 5 becomes row 4. An empty list leaves the knob
    // without a value.
    if (XportFinedEndCounter >= 2 && XportListMaxB > 0) {
        if (XportListSelB > XportListMaxB - 1)
            XportListSelB = XportListMaxB - 1;
        if (XportListSelB < 0)
            XportListSelB = 0;
        NB_SetVar(4, XportListSelB + 1);
        LS_SetNowLine(2, XportListSelB);
        LS_RedrawData(2);
    }
    return 0;
}

// Refills the directory list of one store. The root entry is written first and counted at once, so
// it can be chosen even when the listing fails or finds nothing.
int xport_get_dirlist(int kind)
{
    int *count = nullptr, capacity = 0;
    FileDirEntry *list = dirlist_of(kind, &count, &capacity);
    if (!list)
        return -1;
    ktr_strncpy(list[0].name, XportRoot, sizeof list[0].name);
    list[0].date[0] = 0;
    *count = 1;
    char top[300];
    std::snprintf(top, sizeof top, "MYHOST:%s", kind == STORE_NETWORK ? XportNetworkPath : GL_ImportDataPath);
    return File_ExecListDir(top, dirlist_callback, kind) < 0 ? -1 : 0;
}

// Adds one reply to the directory list of its store, in order without regard to case. It returns 0
// for a reply it leaves out as well.
int xport_dirlist_result(int kind, const char *path, const char *date)
{
    int *count = nullptr, capacity = 0;
    FileDirEntry *list = dirlist_of(kind, &count, &capacity);
    if (!list || !path)
        return 0;
    const char *top = kind == STORE_NETWORK ? XportNetworkPath : GL_ImportDataPath;
    const char *p = bare(path);
    const size_t tl = std::strlen(top), pl = std::strlen(p);
    // Accepts a directory below the top, recognised by its closing slash, and leaves out the top
    // itself. For the network path of 19 characters, ".../root/ab/" has 22, which gives a name of
    // 22 - 19 - 1 = 2 characters.
    if (std::strncmp(p, top, tl) != 0 || pl <= tl + 1 || p[pl - 1] != '/')
        return 0;
    std::string name(p + tl, pl - tl - 1);
    // A slash inside the name means a deeper level. More than 15 characters would not fit in
    // XportDirB with its closing zero, and a shortened name would lead to another directory.
    if (name.find('/') != std::string::npos || name.size() > 15 || !fmem::listed_name_safe(name.c_str())) {
        Log_Output(3, LOGMOD_PAGES, "import/export directory list: a directory name is left out");
        return 0;
    }
    // Starts at 1 so that nothing is sorted in front of the root entry at 0.
    int pos = 1;
    while (pos < *count && strcasecmp(list[pos].name, name.c_str()) <= 0)
        pos++;
    if (pos >= capacity)
        return 0;
    // In a full list the last entry is pushed out to make room. With a capacity of 4, all used,
    // and a new name at 2, entry 2 moves to 3, the old entry 3 is lost and the count stays at 4.
    const int last = *count < capacity ? *count : capacity - 1;
    for (int i = last; i > pos; i--)
        list[i] = list[i - 1];
    ktr_strncpy(list[pos].name, name.c_str(), sizeof list[pos].name);
    ktr_strncpy(list[pos].date, date ? date : "", sizeof list[pos].date);
    if (*count < capacity)
        (*count)++;
    return 0;
}

int xport_filetype_sel(int type)
{
    // All (3) is refused here too, so a touch on its blank place has no effect.
    if (type < 0 || type > 2 || (type == 2 && !ext_type_offered()))
        return -1;
    if (fmem::FileType[type])
        return 0;
    fmem::set_file_type(type);
    // All selectors are drawn again, because the one that was lit has to go dark as well.
    for (int &r : FileType_Redraw)
        r = 1;
    fmem::list_type_init(SIDE_A);
    return 0;
}

int xport_listA_sel(int row)
{
    if (row < 0 || row >= ListMaxA)
        return -1;
    // The block of ListNum rows is moved up when it would run past the end. With 10 rows and 4
    // selected, a touch on row 8 gives rows 6 to 9.
    ListSelA = row + ListNum > ListMaxA ? std::max(ListMaxA - ListNum, 0) : row;
    LS_SetFromN(1, ListSelA, std::min(ListNum, ListMaxA), 3);
    NB_SetVar(1, ListSelA + 1);
    FromToA_Redraw = 1;
    return 0;
}

int xport_knob_listA(int number)
{
    if (xport_listA_sel(number - 1) < 0)
        return -1;
    // Keeps two rows visible above the selected one when the knob moves it. A touch does not
    // scroll the list, as the row is in view already.
    LS_SetTopLine(1, std::max(ListSelA - 2, 0));
    LS_RedrawData(1);
    return 0;
}

int xport_knob_num(int n)
{
    if (n < 1 || n > ListMaxA)
        return -1;
    ListNum = n;
    // A larger count may no longer fit below the first row, so that row moves up: with 10 rows,
    // first row 8 and a count of 4, it becomes 6.
    if (ListSelA + ListNum > ListMaxA)
        ListSelA = std::max(ListMaxA - ListNum, 0);
    LS_SetALL(1, 0);
    LS_SetFromN(1, ListSelA, ListNum, 3);
    NB_SetVar(1, ListSelA + 1);
    NB_SetVar(2, ListNum);
    FromToA_Redraw = 1;
    return 0;
}

int xport_list_all()
{
    // Reads the state of the list's select-all: on takes all rows from the top, off falls back to
    // one row at the current place. The count is at least 1 even for an empty list.
    if (LS_GetALL(1)) {
        ListNum = std::max(ListNumMax, 1);
        ListSelA = 0;
    } else {
        ListNum = 1;
    }
    LS_SetFromN(1, ListSelA, std::min(ListNum, ListMaxA), 3);
    NB_SetVar(1, ListSelA + 1);
    NB_SetVar(2, ListNum);
    FromToA_Redraw = 1;
    return 0;
}

int xport_listB_sel(int row)
{
    if (row < 0 || row >= XportListMaxB)
        return -1;
    // The line in the list is not moved here. For a touch the list has done so itself; for the
    // knob the page procedure does it after this returns 0.
    XportListSelB = row;
    NB_SetVar(4, row + 1);
    return 0;
}

int xport_type_sel()
{
    static PaneChoice choices[5];
    // The pane IDs count from 1 and the types from 0, hence the +1 here and the -1 in
    // xport_type_change. The entry with -1 ends the choices.
    for (int i = 0; i < 4; i++)
        choices[i] = {i + 1, kTypeChoice[i], i == XportType ? 1 : 0};
    choices[4] = {-1, nullptr, 0};
    XportType_PaneID = PanePullDown_Create(choices, 400, 130);
    return 0;
}

int xport_type_change(int id)
{
    // Any other ID, such as that of a pane left without a choice, keeps the type.
    if (id < 1 || id > 4)
        return -1;
    Usb_Auto_Scan();
    XportType = id - 1;
    xport_listB_init();
    captions();
    return 0;
}

int xport_devB_sel()
{
    XportDevB_PaneID = file_store_pulldown(false, 400, 170);
    return 0;
}

int xport_devB_change(int id)
{
    int kind = -1;
    // The network can be taken only while it is mounted. Any other choice changes nothing.
    if (id == FileStorePullDownId[STORE_CARD])
        kind = STORE_CARD;
    else if (id == FileStorePullDownId[STORE_NETWORK] && GL_NFS_Mounted)
        kind = STORE_NETWORK;
    if (kind < 0)
        return -1;
    if (kind == STORE_CARD)
        Usb_Auto_Scan();
    XportDevB = kind;
    XportDevStrB = FileStoreCaption[kind];
    // Needs the new XportDevB, and has to come before xport_listB_init, which searches the
    // directory named here.
    ktr_strncpy(XportDirB, remembered_dirB(), sizeof XportDirB);
    xport_get_dirlist(kind);
    xport_listB_init();
    captions();
    return 0;
}

int xport_dirB_sel()
{
    int *count = nullptr, capacity = 0;
    FileDirEntry *list = dirlist_of(XportDevB, &count, &capacity);
    // The pane offers the entries in list order with IDs from 1, so ID 1 is the root.
    const int pane = file_dir_list_pane(list, list ? *count : 0, XportDirB, 210, 130);
    if (pane < 0)
        return -1;
    XportDirB_PaneID = pane;
    return 0;
}

int xport_dirB_change(int id)
{
    int *count = nullptr, capacity = 0;
    FileDirEntry *list = dirlist_of(XportDevB, &count, &capacity);
    if (!list || id < 1 || id > *count)
        return -1;
    ktr_strncpy(XportDirB, list[id - 1].name, sizeof XportDirB);
    ktr_strncpy(remembered_dirB(), XportDirB, 16);
    xport_listB_init();
    captions();
    return 0;
}

int xport_folA_sel()
{
    // One place more than the largest number of folders, for the entry that ends the choices.
    static PaneChoice choices[fmem::FOLLIST_REG_MAX + 1];
    const int count = std::min(fmem::FolListREGMax, fmem::FOLLIST_REG_MAX);
    if (count <= 0)
        return -1;
    for (int i = 0; i < count; i++)
        choices[i] = {i + 1, fmem::FolListREG[i].name, 0};
    choices[count] = {-1, nullptr, 0};
    XportFolA_PaneID = PanePullDown_Create(choices, 310, 175);
    return 0;
}

int xport_folA_change(int id)
{
    if (fmem::dual_folA_change(id) < 0)
        return -1;
    listA_rebuild();
    captions();
    return 0;
}

// Fills side A with the stills or clips of one folder that suit the file type. Each takes the next
// row, with a cell for every switcher of the panel.
void xport_register_init(int side, int slot)
{
    std::vector<fmem::FmemRow> *rows = fmem::side_rows(side);
    const FolderEntry *folder = FMCtrl_GetFolder(slot);
    if (!rows || !folder)
        return;
    const int id = folder->id;
    const int type = fmem::file_type();
    int row = 0;
    auto add = [&](int model, int kind, int pair, int bank, const char *name) {
        if (row >= static_cast<int>(rows->size()))
            return;
        for (int i = 0; i < my_switchers(); i++) {
            fmem::FmemFileInfo info{};
            // The row and the place in the frame memory list differ: if stills 0, 3 and 5 are in
            // the folder they take rows 0, 1 and 2, while `model` keeps 0, 3 and 5. Export looks
            // registers up by `model`.
            info.number = row;
            info.model = model;
            info.bank = bank;
            info.kind = static_cast<int16_t>(kind);
            info.pair = static_cast<int16_t>(pair);
            info.group = 0;
            info.column = i;
            info.host = i;
            ktr_strncpy(info.name, name ? name : "", sizeof info.name);
            fmem::cell_add(side, &info, "");
        }
        row++;
    };
    // Still leaves out the extended ones; All takes both.
    if (type == fmem::TYPE_STILL || type == fmem::TYPE_ALL) {
        for (int k = 0; k < FMCtrl_GetStillNum(); k++) {
            const StillEntry *s = FMCtrl_GetStill(k);
            const int ext = FMCtrl_IsStillExtended(k);
            if (!s || s->folder != id || (type == fmem::TYPE_STILL && ext))
                continue;
            add(k, fmem::KIND_STILL, FMCtrl_IsStillPair(k), ext, FMCtrl_GetStillName(k));
        }
        return;
    }
    for (int k = 0; k < FMCtrl_GetClipNum(); k++) {
        const ClipEntry *c = FMCtrl_GetClip(k);
        const int ext = FMCtrl_IsClipExtended(k);
        // Keeps a clip when being extended agrees with the type: Clip takes those that are not,
        // Ext Clip those that are.
        if (!c || c->folder != id || (ext != 0) != (type == fmem::TYPE_EXTCLIP))
            continue;
        add(k, ext ? fmem::KIND_EXTCLIP : fmem::KIND_CLIP, FMCtrl_IsClipPair(k), ext, FMCtrl_GetClipName(k));
    }
}

// Turns the selected rows of side A into transfer lines and starts them in the background. Returns
// -1 when there is nothing to send or the start fails.
int xport_export_sel()
{
    if (!b_listable())
        return -1;
    char target[300];
    std::snprintf(target, sizeof target, "%s", xport_top());
    if (std::strcmp(XportDirB, XportRoot) != 0) {
        fmem::path_append(target, sizeof target, XportDirB);
        // export_add puts the file name straight behind the target, so the directory needs its
        // closing slash.
        fmem::path_append(target, sizeof target, "/");
    }
    File_XferList_RemoveAll(&fmem::FileXferList);
    const int ref = PaneRegion_GetRef(fmem::FMEM_ROW);
    const std::vector<fmem::FmemRow> &rows = *fmem::side_rows(SIDE_A);
    const int type = fmem::file_type();
    for (int r = ListSelA; r < ListSelA + ListNum && r < static_cast<int>(rows.size()); r++) {
        for (const fmem::FmemCell &cell : rows[static_cast<size_t>(r)].cells) {
            // Region IDs are 896 plus the host number. A picture is read from the reference
            // switcher alone; taking every cell would write the same file once per switcher.
            if (cell.excluded || cell.hidden || ref != 896 + cell.host)
                continue;
            if (type == fmem::TYPE_STILL || type == fmem::TYPE_ALL) {
                char name[16];
                // At most 11 characters are kept, then StrFileName adapts them for use as a file
                // name.
                std::snprintf(name, 12, "%s", FMCtrl_GetStillName(cell.model) ? FMCtrl_GetStillName(cell.model) : "");
                StrFileName(name);
                for (int ch = 0; ch < 2; ch++) {
                    // A register number below 0 means the still has no picture on that channel.
                    const int reg = FMCtrl_GetStillRegId(cell.model, ch);
                    if (reg >= 0)
                        export_add(reg, ch ? 'S' : 'M', name, cell, target, ch == 1);
                }
                continue;
            }
            // The frame count is that of the first channel, or of the second when the first has no
            // frames.
            const int frames = FMCtrl_GetClipFrameNum(cell.model, 0) > 0 ? FMCtrl_GetClipFrameNum(cell.model, 0)
                                                                          : FMCtrl_GetClipFrameNum(cell.model, 1);
            for (int f = 0; f < frames; f++)
                for (int ch = 0; ch < 2; ch++) {
                    const int reg = FMCtrl_GetClipRegId(cell.model, ch, f);
                    const char *regname = reg >= 0 ? FMCtrl2_GetRegNameMulti(reg) : nullptr;
                    if (!regname || !regname[0])
                        continue;
                    char name[16];
                    // The leading letter is dropped because export_add puts its own in front. The
                    // test for an empty name above makes sure there is a character to skip.
                    std::snprintf(name, 12, "%s", regname + 1);
                    StrFileName(name);
                    export_add(reg, ch ? 'S' : 'M', name, cell, target, ch == 1);
                }
        }
    }
    if (!fmem::FileXferList)
        return -1;
    // Marked before the start, so that the mark is in place when the result arrives. A failed
    // start takes it back.
    BkgdFileTransfer_Set(GL_NowPage, 1);
    if (File_ExecFmExportList(&fmem::FileXferList, xport_export_result3, 0) < 0) {
        BkgdFileTransfer_Set(0, 0);
        return -1;
    }
    return 0;
}

int xport_export_result3(int label, intptr_t data)
{
    // The new files are listed only if this page is still shown, since the listing writes to its
    // lists and knobs.
    if (GL_NowPage == kXportPage)
        xport_listB_init();
    fmem::xferlist_result_display(label, data, 0);
    if (BkgdFileTransfer_Check(0)) {
        BkgdFileTransfer_Set(0, 0);
        PaneProgress_RestoreQuit();
    }
    return 0;
}

// Forms the register name of a picture file: 'M' or 'S' for the channel, then up to 8 characters
// of the file name.
void xport_regname(const char *path, char *out, size_t size)
{
    const char *slash = path ? std::strrchr(path, '/') : nullptr;
    const char *file = slash ? slash + 1 : (path ? path : "");
    char name[16] = {};
    // The size of 9 includes the closing zero. "LONGPICTA.TIF" and "LONGPICTB.TIF" both shorten to
    // "LONGPICT", which is why an import has to look for clashes among its own files.
    std::snprintf(name, 9, "%s", file);
    if (char *dot = std::strchr(name, '.'))
        *dot = 0;
    StrRegName(name);
    std::snprintf(out, size, "%c%s", path && second_channel(path) ? 'S' : 'M', name);
}

int xport_import_sel()
{
    if (XportListMaxB <= 0)
        return -1;
    // Done before the question is asked, so the old XPORT directory is gone even if the answer is
    // no.
    ktr_system_args({"/bin/rm", "-rf", panel_path(GL_IsRamDisk ? "/var/tmp/XPORT" : "/mnt/data/XPORT")});
    const char *const sync[] = {"/bin/sync", nullptr};
    ktr_system_argv(sync);
    ktr_system_argv(sync);
    XportImport_PaneID =
        PaneYesNo_Create("Import", 0, "If the image file includes 2nd channel, two \nframe memory images will be created.");
    return 0;
}

// Checks all selected files before anything is sent: either the whole import starts or none of it.
int xport_import_exec(int answer)
{
    XportImport_PaneID = 0;
    if (answer != 1 || my_switchers() <= 0)
        return -1;
    File_XferList_RemoveAll(&fmem::FileXferList);
    Refused.clear();
    const bool ext = fmem::file_type() == fmem::TYPE_EXTCLIP;
    std::vector<std::string> names;
    int clashes = 0, pairs = 0, entry = 0, start = 0;
    bool no_register = false;
    for (int r = 0; r < XportListMaxB && r < static_cast<int>(XportFile.size()); r++) {
        if (!LS_IsSelected(2, r))
            continue;
        const XportFileNode &file = XportFile[static_cast<size_t>(r)];
        // A listed name that cannot go into a command line is reported, not
        // sent: the daemon would split it at the comma.
        if (!fmem::listed_name_safe(file.path)) {
            // Control characters are shown as '?' so that the name can be displayed on the error
            // page.
            char shown[20];
            ktr_strncpy(shown, file.name, sizeof shown);
            for (char *p = shown; *p; p++)
                if (static_cast<unsigned char>(*p) < 0x20 || *p == 0x7F)
                    *p = '?';
            Refused.push_back(std::string(shown) + ": " + kNotSupported);
            Log_Output(3, LOGMOD_FILEXFER, "import: a picture name with a comma or control character is left out");
            continue;
        }
        char regname[16];
        xport_regname(file.path, regname, sizeof regname);
        // The name must be new both among the files of this import and among the existing
        // registers.
        if (std::find(names.begin(), names.end(), regname) != names.end())
            clashes++;
        if (FMCtrl2_ExistRegName(regname))
            clashes++;
        names.push_back(regname);
        // After a clash no more lines are added, but the loop goes on, because the count decides
        // which of the two messages is shown.
        if (clashes)
            continue;
        char source[160];
        // The listed path may carry "MYHOST:" already; bare() prevents it from standing there
        // twice.
        std::snprintf(source, sizeof source, "MYHOST:%s", bare(file.path));
        for (int i = 0; i < my_switchers(); i++) {
            // One line is made per file and selected switcher, so `pairs` counts lines: 3 files to
            // 2 switchers give 6.
            if (!DEV_MySwr[i] || !PaneRegion_IsSelected(fmem::FMEM_ROW, 896 + i))
                continue;
            if (File_XferList_ImportAdd(&fmem::FileXferList, source, DEV_MySwr[i]->hostname, ext ? 1 : 0) == 0)
                pairs++;
        }
        // Two registers are set aside per file, as it may hold a second channel. The search goes
        // on behind the last one found: with 5, 6, 9 and 10 empty, the first file gets 5 and 6,
        // the second 9 and 10.
        for (int k = 0; k < 2; k++) {
            const int reg = ext ? FMCtrl2_EmptyRegNo(start) : FMCtrl_EmptyRegNo(start);
            if (reg < 0) {
                no_register = true;
                break;
            }
            File_ExecFmImportRegNoSet(reg, entry++);
            start = reg + 1;
        }
    }
    const bool clip = fmem::file_type() == fmem::TYPE_CLIP || ext;
    const char *refusal = nullptr;
    // The first reason that applies is shown: clashes, then missing registers, then too few lines
    // for a clip, which needs 2, or 4 when isClipSkip() holds.
    if (clashes == 1)
        refusal = kClashOne;
    else if (clashes > 1)
        refusal = kClashMany;
    else if (pairs > 0 && no_register)
        refusal = kNoRegister;
    else if (pairs > 0 && clip && (isClipSkip() ? pairs < 4 : pairs <= 1))
        refusal = kTooFew;
    if (refusal || pairs == 0) {
        File_XferList_RemoveAll(&fmem::FileXferList);
        if (refusal)
            import_message(refusal);
        // Names that were refused appear on the error page only when no message pane is shown. If
        // the import does start, they stay in Refused until xport_import_result3 reports them.
        if (!Refused.empty() && !refusal) {
            Err_Clear();
            refused_to_errors();
            GL_CreatePage = PAGE_ERROR;
        }
        Refused.clear();
        return -1;
    }
    File_ExecFmImportStartRegNoSet(1);
    BkgdFileTransfer_Set(GL_NowPage, 1);
    if (File_ExecFmImportList(&fmem::FileXferList, xport_import_result3, 0) < 0) {
        BkgdFileTransfer_Set(0, 0);
        return -1;
    }
    return 0;
}

int xport_import_result3(int, intptr_t)
{
    // Old errors go first, then the refused names are added, so the page lists them ahead of the
    // failed transfers.
    Err_Clear();
    refused_to_errors();
    int errors = 0;
    for (const XferNode *n = fmem::FileXferList; n; n = n->next) {
        // A picture the daemon could not take (state 130) failed as much as
        // one whose transfer did.
        if (n->state == XFER_ERROR || n->state == XFER_SKIPPED) {
            Err_Add("%s", n->message);
            errors++;
            continue;
        }
        // Pictures that arrived are moved to the current folder; without a folder ID above 0 they
        // stay where they are.
        if (n->state != XFER_DONE || fmem::FolderID <= 0)
            continue;
        char regname[16];
        // Gives the same name as at the import, since the last slash of the source is looked for
        // and the "MYHOST:" in front has no effect.
        xport_regname(n->source, regname, sizeof regname);
        const int folder = FMCtrl_GetFolderId(fmem::FolderID);
        // The command is sent for both channel letters, because a file may have produced two
        // pictures. regname + 1 drops the letter the name came with.
        Net_SendCommandFormat("put Frame Mem@Folder@Move Still#0,S%s,%d", regname + 1, folder);
        Net_SendCommandFormat("put Frame Mem@Folder@Move Still#0,M%s,%d", regname + 1, folder);
    }
    // Errors take precedence. Otherwise another page that is open is created again. This has to be
    // decided before the background mark is cleared below.
    if (errors || Err_GetMax() > 0)
        GL_CreatePage = PAGE_ERROR;
    else if (BkgdFileTransfer_Check(0) && GL_NowPage != kXportPage)
        GL_CreatePage = GL_NowPage;
    if (BkgdFileTransfer_Check(0)) {
        BkgdFileTransfer_Set(0, 0);
        PaneProgress_RestoreQuit();
    }
    return 0;
}

void pc_file_imgport_Reset()
{
    XportType = 0;
    XportDevB = STORE_CARD;
    XportDevStrB = "Memory\nCard";
    for (char *d : {XportDirB, XportDirB_MC, XportDirB_Net})
        ktr_strncpy(d, XportRoot, 16);
    XportFile.clear();
    XportListMaxB = XportListSelB = 0;
    XportFind_ExecID = XportFind_ExecID2 = -1;
    XportFinedEndCounter = 0;
    XportImport_PaneID = XportType_PaneID = XportDevB_PaneID = XportDirB_PaneID = XportFolA_PaneID = 0;
    XportDirListMCMax = XportDirListNetMax = 0;
    Refused.clear();
    for (int &r : FileType_Redraw)
        r = 0;
}

} // namespace fmem_xport

int pc_file2_xport_create(int on)
{
    // On leaving, the cells of side A and the file nodes are given up; entering fills them again.
    if (!on) {
        fmem::cell_removeall(SIDE_A);
        XportFile.clear();
        return 1;
    }
    // Without SYS_FmemV6 there are neither selectors nor folders, so type and folder are fixed and
    // the folder button is cut off.
    if (!SYS_FmemV6) {
        fmem::set_file_type(fmem::TYPE_STILL);
        ktr_strncpy(fmem::FolA, "DEFAULT", 16);
        BT_SetCutoff(3, 1);
    }
    if (isDualProc_DualLink())
        BT_SetDisable(7, 1);
    Get_FMDataPortStatus();
    BA_SetRegionGrp(fmem::FMEM_ROW);
    fmem::RegisterInitFunc = xport_register_init;
    // DevA and DevB keep their values from page to page, but side A here always shows the
    // registers. If side B stood on the registers too, it goes back to the hard disk and its
    // remembered directory.
    if (DevA != STORE_REGISTER) {
        DevA = STORE_REGISTER;
        DevStrA = FileStoreCaption[STORE_REGISTER];
    }
    if (DevB == STORE_REGISTER) {
        DevB = STORE_HDD;
        DevStrB = FileStoreCaption[STORE_HDD];
        ktr_strncpy(DirB, DirB_HDD, sizeof DirB);
    }
    // Short lines that join the device buttons to the ones beside them: from 189 over 11 pixels to
    // the button that starts at 200.
    TDL_LineHS(189, 144, 11, 0xFFFFFF);
    if (SYS_FmemV6)
        TDL_LineHS(289, 144, 11, 0xFFFFFF);
    TDL_LineHS(482, 144, 11, 0xFFFFFF);
    // The registers have no directory to choose, so this button has no caption and no case in the
    // page procedure.
    BT_SetDisable(9, 1);
    // A file type the page does not offer falls back to Still before side A
    // is listed, so that the list is that of the type shown.
    if ((fmem::FileType[fmem::TYPE_EXTCLIP] && !ext_type_offered()) || fmem::FileType[fmem::TYPE_ALL])
        fmem::set_file_type(fmem::TYPE_STILL);
    fmem::list_init(SIDE_A);
    xport_get_dirlist(XportDevB);
    xport_listB_init();
    captions();
    for (int &r : FileType_Redraw)
        r = 1;
    return 0;
}

int pc_file2_xport_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    switch (msg) {
    case MSG_TICK:
        for (int i = 0; i < 4; i++)
            if (FileType_Redraw[i])
                filetype_draw(i);
        break;
    case MSG_TOUCHDOWN:
        // A selector reacts over 60 of its 69 pixels, so a touch in the gap between two selects
        // neither. At x = 170 it is selector 1, which covers 169 to 228.
        if (SYS_FmemV6 && bx >= kSelectorY && bx <= kSelectorY + 45)
            for (int i = 0; i < 4; i++)
                if (ax >= kSelectorX + 69 * i && ax <= kSelectorX + 69 * i + 59)
                    xport_filetype_sel(i);
        break;
    case LMSG_LISTSEL:
        if (ax == 1)
            xport_listA_sel(static_cast<int>(bx));
        else if (ax == 2)
            xport_listB_sel(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL:
        if (is(ax, "LOCAL@File@XPort@File Type"))
            xport_type_sel();
        else if (is(ax, "LOCAL@File@XPort@Fol A"))
            xport_folA_sel();
        else if (is(ax, "LOCAL@File@XPort@Device B"))
            xport_devB_sel();
        else if (is(ax, "LOCAL@File@XPort@Dir B"))
            xport_dirB_sel();
        else if (is(ax, "LOCAL@File@XPort@Export"))
            xport_export_sel();
        else if (is(ax, "LOCAL@File@XPort@Import"))
            xport_import_sel();
        break;
    case LMSG_KNOBVAR:
        if (ax == 1)
            xport_knob_listA(static_cast<int>(bx));
        else if (ax == 2)
            xport_knob_num(static_cast<int>(bx));
        else if (ax == 4 && xport_listB_sel(static_cast<int>(bx) - 1) == 0) {
            LS_SetNowLine(2, XportListSelB);
            LS_RedrawData(2);
        }
        break;
    case LMSG_LISTFLASH:
        if (ax == 1)
            xport_list_all();
        break;
    case LMSG_FMCTRLCHANGE:
        // A thumbnail that arrived changes no row.
        if (bx != 1)
            fmem::list_type_init(SIDE_A);
        break;
    case LMSG_PANEREGION:
        fmem::list_type_init(SIDE_A);
        captions();
        break;
    // The folder change may come with another file type, so the selectors are drawn again along
    // with the list and the captions.
    case LMSG_FMFOLDERCHANGE:
        fmem::list_type_init(SIDE_A);
        captions();
        for (int &r : FileType_Redraw)
            r = 1;
        break;
    case LMSG_PANEQUIT:
        // The ID is cleared before the choice is handled, so a repeated quit message finds no
        // pane. For the import question xport_import_exec does this itself.
        if (XportType_PaneID && ax == XportType_PaneID) {
            XportType_PaneID = 0;
            xport_type_change(static_cast<int>(bx));
        } else if (XportFolA_PaneID && ax == XportFolA_PaneID) {
            XportFolA_PaneID = 0;
            xport_folA_change(static_cast<int>(bx));
        } else if (XportDevB_PaneID && ax == XportDevB_PaneID) {
            XportDevB_PaneID = 0;
            xport_devB_change(static_cast<int>(bx));
        } else if (XportDirB_PaneID && ax == XportDirB_PaneID) {
            XportDirB_PaneID = 0;
            xport_dirB_change(static_cast<int>(bx));
        } else if (XportImport_PaneID && ax == XportImport_PaneID) {
            xport_import_exec(static_cast<int>(bx));
        }
        break;
    case LMSG_FILESTATUS:
        // The test for bx >= 0 matters because both IDs are -1 when no find has been started, and
        // a reply with -1 would match them.
        if (ax == FREQ_FIND && bx >= 0 && (bx == XportFind_ExecID || bx == XportFind_ExecID2))
            xport_find_tly(MsgText(cx), MsgText(dx));
        break;
    case LMSG_FINDEND:
        if (ax == FREQ_FIND && bx >= 0 && (bx == XportFind_ExecID || bx == XportFind_ExecID2))
            xport_find_end_tly();
        break;
    default: break;
    }
    return 0;
}
