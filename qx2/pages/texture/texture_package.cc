// Texture package builder (see texture_package.h). The package folder is a
// folder of the memory card below the import folder; every file of it is
// reached through panel_path().
#include "qx2/pages/texture/texture_package.h"

#include "common/panel_env.h"
#include "qx2/draw/tdl.h"
#include "qx2/framemem/file.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/text.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Index i stands for pattern number i + 101. A slot is free when its name is empty; the other
// fields count only while a name is set.
TextureSlot Texture[TEXTURE_SLOTS];
TextureSource List[TEXTURE_SOURCES];
int ListMaxSrc = 0;
// One entry for each tile size, indexed as class_of numbers them. requested counts the used slots
// of that size and has to change with every slot that is filled, freed or resized. remaining is
// refilled from it before each layout.
TileKind inData[LAYOUT_KINDS];
TilePlacement outData[LAYOUT_MAX_PLACEMENTS];
char DirList[TEXTURE_DIRS][16];
int DirListMax = 0;
char DirName[16] = "/";
char DirPath[128];
// CapacityNum is the number of free cells out of 8 x 8 = 64. ListSelDst and ListSelSrc are
// zero-based rows. drwCapacity and drwPattern ask for a redraw and are cleared by texture_capacity
// and texture_pattern. PackageSel and PackageErr set together mark a Make Package that stopped
// because the patterns did not fit; selecting and deleting behave differently then.
int CapacityNum = 64, ListSelDst = 0, ListSelSrc = 0, GettingDirList = 0, FileFindID = 0, FileFindErrorNotice = 0,
    PackageSel = 0, PackageErr = 0, drwCapacity = 0, drwPattern = 0, Dir_PaneID = 0, MakePackage_PaneID = 0;
const char BmapUsrLst[] = "bmap_usr.lst";
const char TargetPath[] = "/proc/CONFIG/ALT20/";

const ButtonDef bt_texture_package[] = {
    {.id = 1, .caption = "/", .type = BT_PD, .x1 = 450, .y1 = 80, .x2 = 538, .y2 = 119, .select_cb = bt_sel_normal,
     .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {"LOCAL@Texture@Dir#*"}},
    {.id = 51, .caption = "Select", .group = "Texture Pattern", .type = BT_EXECUTE, .x1 = 308, .y1 = 448, .x2 = 392,
     .y2 = 513, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Texture@Select#*"}},
    {.id = 52, .caption = "Delete", .group = "Texture Pattern", .type = BT_EXECUTE, .x1 = 406, .y1 = 448, .x2 = 490,
     .y2 = 513, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Texture@Delete#*"}},
    {.id = 54, .caption = "Make\nPackage", .type = BT_EXECUTE, .x1 = 602, .y1 = 448, .x2 = 686, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Texture@Package#*"}},
    {},
};

const ListDef ls_texture_package[] = {
    {.id = 1, .columns = 3, .rows = 8, .x = 100, .y = 126, .caption = {"No", "Texture Pattern", "Capacity"},
     .width = {40, 120, 60}, .group = {1, 1, 999}, .split = 0, .single = 1, .report_only = 0, .scroll_top = 126,
     .scroll_bottom = 326, .block = 0},
    {.id = 2, .columns = 3, .rows = 8, .x = 430, .y = 126, .caption = {"No", "Texture Pattern", "Capacity"},
     .width = {40, 120, 60}, .group = {1, 1, 999}, .split = 0, .single = 1, .report_only = 0, .scroll_top = 126,
     .scroll_bottom = 326, .block = 0},
    {},
};

// The second knob starts with the range 1 to 1; texture_find_tly widens it as bitmaps are listed.
const KnobDef nb_texture_package[] = {
    {1, "Texture No", 0x10, 101, 164, "Panel@Common@Knob0", 10},
    {2, "No", 0x10, 1, 1, "Panel@Common@Knob1", 10},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

namespace {

constexpr const char *kInstallCfg = "INSTALL.CFG";
constexpr const char *kCanceled = "This operation is canceled.\n";
constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000, kUsed = 0x4D4D4D, kChosen = 0xE48B1B;

// Filled by texture_package_make_start and still needed after it returns, because
// texture_package_make_exec reads the state of each node from it.
XferNode *ConvertVectorList = nullptr;
time_t (*Clock)() = nullptr;

time_t now() { return Clock ? Clock() : time(nullptr); }

// Cells for a size in pixels: 1 up to 128, 2 up to 256, 4 up to 512, 8 up
// to 1024, 0 beyond.
int cells_of(uint32_t px)
{
    for (int c = 1; c <= 8; c *= 2)
        if (px <= static_cast<uint32_t>(128 * c))
            return c;
    return 0;
}

int log2_cells(int c) { return c == 1 ? 0 : c == 2 ? 1 : c == 4 ? 2 : c == 8 ? 3 : -1; }

// The class of a size: (height, width) = (1,1), (1,2), ... (8,8).
int class_of(int hcells, int wcells)
{
    int h = log2_cells(hcells), w = log2_cells(wcells);
    return h < 0 || w < 0 ? -1 : h * 4 + w;
}

// The inverse of class_of, and the two must stay in step. Index 6 gives height 1 << 1 = 2 and
// width 1 << 2 = 4, and class_of(2, 4) gives 1 * 4 + 2 = 6 again.
void init_classes()
{
    for (int i = 0; i < LAYOUT_KINDS; i++) {
        inData[i].height = 1 << (i / 4);
        inData[i].width = 1 << (i % 4);
        inData[i].requested = inData[i].remaining = 0;
    }
}

// The import folder with its closing "/".
std::string import_folder()
{
    std::string f = GL_ImportDataPath;
    if (f.empty() || f.back() != '/')
        f += '/';
    return f;
}

// The name "/" stands for the import folder itself; another name adds one level below it. The path
// is built with a closing "/" because folder_file appends a file name directly and
// texture_find_tly cuts the path off as a prefix.
void set_dirpath()
{
    std::string p = import_folder();
    if (DirName[0] != '/')
        p += std::string(DirName) + "/";
    ktr_strncpy(DirPath, p.c_str(), sizeof DirPath);
}

// A file of the package folder as this machine reaches it.
std::string folder_file(const char *name) { return panel_path(std::string(DirPath) + name); }

bool slot_used(const TextureSlot &s) { return s.name[0] != 0; }

// number is left alone, since it belongs to the position of the slot and not to its content.
void clear_slot(TextureSlot &s)
{
    s.name[0] = s.cells[0] = 0;
    s.wcells = s.hcells = s.x = s.y = 0;
}

void message(const char *title, int icon, const std::string &text) { PaneMessage_Create(title, icon, text.c_str()); }

void capacity_full()
{
    message("Texture Pattern", 2,
            "This oparation is cancelled, because capacity is full.\nPlease clear texture pattern.\n");
}

// Lays the counted patterns out: the number placed, and whether every
// pattern found a place.
int run_layout(bool *fits)
{
    // LayOut is judged by what is left in remaining, so that count has to start from requested
    // each time. The layout covers all patterns anew, not just the one that changed.
    for (auto &k : inData)
        k.remaining = k.requested;
    int n = LayOut(outData, inData, 0);
    *fits = true;
    for (const auto &k : inData)
        if (k.remaining != 0)
            *fits = false;
    return n;
}

void bind_slot_rows()
{
    for (int i = 0; i < TEXTURE_SLOTS; i++) {
        LS_SetData(1, 0, i, Texture[i].number);
        LS_SetData(1, 1, i, Texture[i].name);
        LS_SetData(1, 2, i, Texture[i].cells);
    }
    LS_SetNData(1, TEXTURE_SLOTS);
}

// Moves the selection, the knob and the list row together, so that the page shows one and the same
// slot everywhere.
void choose_slot(int slot)
{
    ListSelDst = slot;
    NB_SetVar(1, slot + 101);
    LS_SetNowLine(1, slot);
    drwPattern = 1;
}

// The slot of a file name, -1 when none holds it.
int slot_of_name(const char *name)
{
    for (int i = 0; i < TEXTURE_SLOTS; i++)
        if (slot_used(Texture[i]) && !std::strcmp(Texture[i].name, name))
            return i;
    return -1;
}

// Strict decimal number between blanks; false when the field holds
// anything else.
bool field_number(const char *s, long *out)
{
    while (*s == ' ' || *s == '\t')
        s++;
    if (!*s)
        return false;
    char *end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old value would make a
    // good number look bad.
    errno = 0;
    long v = std::strtol(s, &end, 10);
    if (end == s || errno)
        return false;
    while (*end == ' ' || *end == '\t' || *end == '\r')
        end++;
    if (*end)
        return false;
    *out = v;
    return true;
}

// One line of a package list (without its end). 0 taken or skipped, -2
// when it has not eight fields. Slots and counts are filled; the free
// cells are taken by the caller.
int read_line(char *line, int number)
{
    if (line[0] == '#')
        return 0;
    char *f[9] = {};
    // A wrong field count ends the reading of the whole list, while the faults tested further down
    // drop just their own line.
    if (SplitVars(line, f, 9) != 8) {
        Log_Output(3, LOGMOD_PAGES, "Texture: bmap_usr.lst line %d has not eight fields; the rest is not read", number);
        return -2;
    }
    long pattern = 0, xbit = 0, ybit = 0, sx = 0, sy = 0, bx = 0, by = 0;
    if (!field_number(f[0], &pattern) || !field_number(f[2], &xbit) || !field_number(f[3], &ybit) ||
        !field_number(f[4], &sx) || !field_number(f[5], &sy) || !field_number(f[6], &bx) || !field_number(f[7], &by)) {
        Log_Output(3, LOGMOD_PAGES, "Texture: bmap_usr.lst line %d holds a field that is no number; dropped", number);
        return 0;
    }
    if (pattern < 101 || pattern > 100 + TEXTURE_SLOTS) {
        Log_Output(3, LOGMOD_PAGES, "Texture: bmap_usr.lst line %d names pattern %ld outside 101-164; dropped", number,
                   pattern);
        return 0;
    }
    char *name = f[1];
    while (*name == ' ' || *name == '\t')
        name++;
    // The list names vector files, but a slot holds the bitmap name. "STAR.zsp   " becomes
    // "STAR.bmp", and the zero written behind it also cuts off the blanks that pad the column.
    char *zsp = std::strstr(name, ".zsp");
    if (!zsp || xbit < 7 || xbit > 10 || ybit < 7 || ybit > 10)
        return 0;
    std::memcpy(zsp, ".bmp", 4);
    zsp[4] = 0;
    // The size fields are powers of two in pixels: 7 is 128 pixels or one cell, 8 is 256 pixels or
    // two cells, and 10 is 1024 pixels or eight cells.
    int w = 1 << (xbit - 7), h = 1 << (ybit - 7);
    // Positions are stored in steps of 130 per cell, as put_bmap_usrlist writes them, so 260 is
    // column 2. The division rounds toward zero and would turn -1 into 0, which is why negative
    // values are tested on their own below.
    long x = bx / 130, y = by / 130;
    if (bx < 0 || by < 0 || x + w > 8 || y + h > 8 || !name[0]) {
        Log_Output(3, LOGMOD_PAGES, "Texture: bmap_usr.lst line %d places pattern %ld outside the memory; dropped",
                   number, pattern);
        return 0;
    }
    TextureSlot &s = Texture[pattern - 101];
    // The first line for a pattern wins. Overwriting the slot would leave the size of the earlier
    // line counted in inData.
    if (slot_used(s)) {
        Log_Output(3, LOGMOD_PAGES, "Texture: bmap_usr.lst line %d names pattern %ld again; dropped", number, pattern);
        return 0;
    }
    ktr_strncpy(s.name, name, sizeof s.name);
    s.wcells = w;
    s.hcells = h;
    std::snprintf(s.cells, sizeof s.cells, "%d", (w * h) % 100);
    s.x = static_cast<int>(x);
    s.y = static_cast<int>(y);
    // Height goes first. Both values are 1, 2, 4 or 8 after the range check above, so the class
    // cannot be -1 here.
    inData[class_of(h, w)].requested++;
    return 0;
}

bool exists(const std::string &path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void write_error(const char *title, const char *file)
{
    message(title, 2, std::string("Target File: ") + file + "\nWrite Error\n" + kCanceled);
}

} // namespace

void Texture_SetClock(time_t (*clock)()) { Clock = clock; }

XferNode **Texture_ConvertList() { return &ConvertVectorList; }

// ---- folders

int get_dirlist()
{
    // One listing at a time: a second request would reset DirListMax while results of the first
    // are still being added. The flag is cleared when get_dirlist_result gets a null path.
    if (GettingDirList)
        return -1;
    DirListMax = 0;
    std::string dir = "MYHOST:" + import_folder();
    if (File_ExecListDir(dir.c_str(), get_dirlist_result, 0) < 0)
        return -1;
    // Set only once the request was accepted; after a refused one no closing null path could be
    // counted on to clear it.
    GettingDirList = 1;
    return 0;
}

// Takes one folder path per call and appends it to DirList; a null path ends the listing. Paths
// outside the import folder, and those beyond the 32 places, are turned away with -1.
int get_dirlist_result(int, intptr_t, const char *path, const char *)
{
    if (!path) {
        GettingDirList = 0;
        return 0;
    }
    std::string folder = import_folder();
    size_t len = std::strlen(path);
    if (DirListMax >= TEXTURE_DIRS || len == 0 || std::strncmp(path, folder.c_str(), folder.size()) != 0)
        return -1;
    // The last character, the closing "/", is dropped before the prefix is cut off. With the
    // import folder "/a/", the path "/a/B/" leaves "B". The path "/a/" leaves "/a", which is no
    // longer than the prefix, so rest is empty and the entry becomes "/".
    std::string rest = std::string(path, len - 1);
    rest = rest.size() > folder.size() ? rest.substr(folder.size()) : "";
    if (rest.empty()) {
        ktr_strncpy(DirList[DirListMax++], "/", sizeof DirList[0]);
        return 0;
    }
    if (rest.find('/') != std::string::npos || rest == "." || rest == "..") {
        Log_Output(3, LOGMOD_PAGES, "Texture: folder \"%.64s\" is no folder of the import folder; left out", path);
        return -1;
    }
    ktr_strncpy(DirList[DirListMax++], rest.substr(0, 15).c_str(), sizeof DirList[0]);
    return 0;
}

int dir_init()
{
    get_dirlist();
    ktr_strncpy(DirName, "/", sizeof DirName);
    BT_SetCaption(1, DirName);
    set_dirpath();
    return 0;
}

int texture_dir_sel()
{
    static PaneChoice choices[TEXTURE_DIRS + 1];
    if (DirListMax <= 0)
        return -1;
    // Item numbers start at 1, which is why dir_change subtracts 1 to get back to the index.
    for (int i = 0; i < DirListMax; i++)
        choices[i] = {i + 1, DirList[i], 0};
    choices[DirListMax] = {-1, nullptr, 0};
    Dir_PaneID = PanePullDown_Create(choices, 460, 130);
    return 0;
}

// Changes the name, the button caption and DirPath only. Slots and sources still belong to the
// folder before until list_init and texture_init have run.
int dir_change(int item)
{
    if (item < 1 || item > DirListMax)
        return -1;
    if (!std::strcmp(DirName, DirList[item - 1]))
        return -2;
    ktr_strncpy(DirName, DirList[item - 1], sizeof DirName);
    BT_SetCaption(1, DirName);
    set_dirpath();
    return 0;
}

// ---- the bitmap search and the source list

int list_init()
{
    // Runs before texture_init. It clears the rows of both lists and puts the selection on row 0,
    // while texture_init binds the slot rows again, sets the knob to 101 and lets the package list
    // work out CapacityNum. In the other order those results would be wiped.
    LS_ClearData(1);
    LS_ClearData(2);
    CapacityNum = 64;
    ListMaxSrc = 0;
    // Allows one message per search. The first refused bitmap uses it up and later ones go to the
    // log only, so a folder full of unsuitable files does not raise a pane for each.
    FileFindErrorNotice = 1;
    std::string dir = std::string("MYHOST:") + DirPath;
    // The page hands each found path to texture_find_tly when its
    // LMSG_FILESTATUS arrives; a callback as well would list it twice.
    FileFindID = File_ExecFind(dir.c_str(), "*.bmp", nullptr, 0);
    ListSelDst = ListSelSrc = 0;
    PackageSel = PackageErr = 0;
    return 0;
}

int ret_size(const char *path, int *wcells, int *hcells)
{
    if (!path)
        return -1;
    FILE *f = std::fopen(panel_path(path).c_str(), "rb");
    if (!f)
        return -1;
    // 54 bytes are the 14-byte file header and the 40-byte info header of a BMP file. Width is at
    // offset 18, height at 22 and bits per pixel at 28.
    unsigned char h[54];
    size_t got = std::fread(h, 1, sizeof h, f);
    std::fclose(f);
    if (got != sizeof h)
        return -1;
    // The value is put together byte by byte, so it depends neither on the byte order nor on the
    // alignment rules of the machine. The casts keep the top byte from being shifted into a sign
    // bit.
    auto le32 = [&](int at) {
        return static_cast<uint32_t>(h[at]) | static_cast<uint32_t>(h[at + 1]) << 8 |
               static_cast<uint32_t>(h[at + 2]) << 16 | static_cast<uint32_t>(h[at + 3]) << 24;
    };
    if (h[28] != 24 || h[29] != 0)
        return -1;
    // Read as unsigned, the negative height of a bitmap stored top-down is a huge number, so
    // cells_of gives 0 and the file is refused. An accepted size is rounded up to whole classes:
    // 300 x 100 pixels takes 4 x 1 cells.
    int w = cells_of(le32(18)), hc = cells_of(le32(22));
    if (!w || !hc)
        return -1;
    *wcells = w;
    *hcells = hc;
    return 0;
}

int texture_find_tly(const char *path)
{
    size_t dl = std::strlen(DirPath);
    if (!path || std::strncmp(path, DirPath, dl) != 0)
        return -1;
    const char *name = path + dl;
    if (!*name || std::strchr(name, '/'))
        return -1;
    std::string lower = name;
    for (char &c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.find(".bmp") == std::string::npos)
        return -1;
    auto refuse = [&](const char *why, int r) {
        Log_Output(3, LOGMOD_PAGES, "Texture: bitmap \"%.64s\" refused: %s", name, why);
        if (FileFindErrorNotice) {
            FileFindErrorNotice = 0;
            message("Loading Texture Pattern", 1,
                    std::string("Target File: ") + name + "\nFailed to load target bmp file. / " + why + "\n" +
                        kCanceled);
        }
        return r;
    };
    if (std::strlen(name) > TEXTURE_NAME_MAX)
        return refuse("Illegal Name.", -2);
    int w = 0, h = 0;
    if (ret_size(path, &w, &h) != 0)
        return refuse("Illegal Size.", -3);
    if (ListMaxSrc >= TEXTURE_SOURCES) {
        Log_Output(3, LOGMOD_PAGES, "Texture: bitmap \"%s\" left out: the source list holds %d files", name,
                   TEXTURE_SOURCES);
        return -4;
    }
    // Keeps List sorted by the byte order of the names, whatever order the search delivers them
    // in. An equal name goes behind the one already there.
    int at = 0;
    while (at < ListMaxSrc && std::strcmp(List[at].name, name) <= 0)
        at++;
    // Copies from the end downwards, so that no entry is overwritten before it has been moved.
    for (int i = ListMaxSrc; i > at; i--)
        List[i] = List[i - 1];
    ListMaxSrc++;
    TextureSource &s = List[at];
    ktr_strncpy(s.name, name, sizeof s.name);
    s.wcells = w;
    s.hcells = h;
    std::snprintf(s.cells, sizeof s.cells, "%d", (w * h) % 100);
    // Everything from the insertion point on has moved by one and needs a new number and row.
    // Inserting at index 2 of five entries rewrites rows 2 to 5 and leaves 0 and 1 as they are.
    for (int i = at; i < ListMaxSrc; i++) {
        std::snprintf(List[i].number, sizeof List[i].number, "%d", (i + 1) % 10000);
        LS_SetData(2, 0, i, List[i].number);
        LS_SetData(2, 1, i, List[i].name);
        LS_SetData(2, 2, i, List[i].cells);
    }
    LS_SetNData(2, ListMaxSrc);
    LS_RedrawData(2);
    NB_SetMinMax(2, 1, ListMaxSrc);
    return 0;
}

// ---- slots

int texture_init()
{
    for (int i = 0; i < TEXTURE_SLOTS; i++) {
        clear_slot(Texture[i]);
        std::snprintf(Texture[i].number, sizeof Texture[i].number, "%u", static_cast<unsigned>(i + 101) % 1000u);
    }
    bind_slot_rows();
    NB_SetVar(1, 101);
    LS_SetNowLine(1, ListSelDst);
    init_classes();
    drwPattern = 1;
    // Has to come after the slots and counts are cleared, because read_line drops lines for slots
    // already in use and adds to the counts. Without a package in the folder the call changes
    // nothing and the slots stay empty.
    get_bmap_usrlist();
    return 0;
}

// This and the three handlers after it keep list and knob in step: each sets only the other
// control, not the one the operator touched. Slot row 4 pairs with knob value 105, source row 4
// with 5.
int texture_listdst_sel(int row)
{
    if (row < 0 || row >= TEXTURE_SLOTS)
        return -1;
    ListSelDst = row;
    NB_SetVar(1, row + 101);
    drwPattern = 1;
    return 0;
}

int texture_knobdst_list(int value)
{
    if (value < 101 || value > 100 + TEXTURE_SLOTS)
        return -1;
    ListSelDst = value - 101;
    LS_SetNowLine(1, ListSelDst);
    drwPattern = 1;
    return 0;
}

int texture_listsrc_sel(int row)
{
    if (row < 0 || row >= ListMaxSrc)
        return -1;
    ListSelSrc = row;
    NB_SetVar(2, row + 1);
    return 0;
}

int texture_knobsrc_list(int value)
{
    if (value < 1 || value > ListMaxSrc)
        return -1;
    ListSelSrc = value - 1;
    LS_SetNowLine(2, ListSelSrc);
    return 0;
}

// Hands the first n placements in outData to the slots. Placements carry only a size, so within
// one class the first slot gets the first placement of that size, the next slot the next one. If
// slots 3 and 9 are both 2 x 2 and placements 1 and 2 have that size, slot 3 takes 1 and slot 9
// takes 2. The slots must already hold the sizes that were counted for the layout.
int texture_layout(int n)
{
    if (n <= 0)
        return 0;
    if (n > LAYOUT_MAX_PLACEMENTS)
        n = LAYOUT_MAX_PLACEMENTS;
    for (int k = 0; k < LAYOUT_KINDS; k++) {
        int p = 0;
        for (int i = 0; i < TEXTURE_SLOTS; i++) {
            TextureSlot &s = Texture[i];
            if (!slot_used(s) || class_of(s.hcells, s.wcells) != k)
                continue;
            // p only moves forward within a class, so no placement is given out twice.
            while (p < n && (outData[p].height != inData[k].height || outData[p].width != inData[k].width))
                p++;
            // Happens when the layout did not fit; the remaining slots of this class keep the
            // position they had.
            if (p >= n)
                break;
            s.x = outData[p].x;
            s.y = outData[p].y;
            p++;
        }
    }
    drwCapacity = drwPattern = 1;
    return 0;
}

// Assigns the selected source to the selected slot. The change is first tried on the counts alone;
// names, sizes and positions are touched only once the layout has found room for everything, so a
// refusal leaves the slots as they were.
int texture_select_sel()
{
    if (ListMaxSrc <= 0 || ListSelSrc < 0 || ListSelSrc >= ListMaxSrc || ListSelDst < 0 ||
        ListSelDst >= TEXTURE_SLOTS)
        return -1;
    const TextureSource &src = List[ListSelSrc];
    int src_class = class_of(src.hcells, src.wcells);
    if (src_class < 0)
        return -1;
    TextureSlot &dst = Texture[ListSelDst];
    // A bitmap that already sits in another slot is moved rather than used twice, so its old cells
    // count as free in the trial.
    int moved = slot_of_name(src.name);
    if (moved == ListSelDst)
        return -2;
    int freed = 0;
    // The classes whose counts were lowered, for putting them back on refusal. Both can be the
    // same class, in which case it is raised twice, just as it was lowered twice.
    int undo[2] = {-1, -1};
    if (moved >= 0) {
        TextureSlot &m = Texture[moved];
        undo[0] = class_of(m.hcells, m.wcells);
        inData[undo[0]].requested--;
        freed += m.wcells * m.hcells;
    }
    if (slot_used(dst)) {
        undo[1] = class_of(dst.hcells, dst.wcells);
        inData[undo[1]].requested--;
        freed += dst.wcells * dst.hcells;
    }
    inData[src_class].requested++;
    bool fits = false;
    // The fit is decided by the layout and not by CapacityNum, since enough free cells may still
    // not form a tile of the needed shape.
    int n = run_layout(&fits);
    if (!fits) {
        inData[src_class].requested--;
        for (int c : undo)
            if (c >= 0)
                inData[c].requested++;
        capacity_full();
        drwCapacity = drwPattern = 1;
        return -3;
    }
    // A selection that fits also settles an earlier Make Package that failed for lack of room.
    if (PackageSel && PackageErr)
        PackageSel = PackageErr = 0;
    if (moved >= 0)
        clear_slot(Texture[moved]);
    ktr_strncpy(dst.name, src.name, sizeof dst.name);
    ktr_strncpy(dst.cells, src.cells, sizeof dst.cells);
    dst.wcells = src.wcells;
    dst.hcells = src.hcells;
    // With 20 cells free, replacing a 2 x 2 pattern by a 4 x 4 one gives 20 + 4 - 16 = 8.
    CapacityNum += freed - src.wcells * src.hcells;
    LS_RedrawData(1);
    // Comes after the new size is in dst and the moved slot is cleared, because positions are
    // matched to slots by size.
    texture_layout(n);
    return 0;
}

int texture_delete_sel()
{
    if (ListSelDst < 0 || ListSelDst >= TEXTURE_SLOTS || !slot_used(Texture[ListSelDst]))
        return -1;
    TextureSlot &s = Texture[ListSelDst];
    int c = class_of(s.hcells, s.wcells);
    if (c >= 0)
        inData[c].requested--;
    CapacityNum += s.wcells * s.hcells;
    clear_slot(s);
    LS_RedrawData(1);
    // Normally the other patterns stay where they are. After a Make Package that did not fit, each
    // deletion tries the layout again, and both flags drop as soon as everything has a place.
    if (PackageSel && PackageErr) {
        bool fits = false;
        int n = run_layout(&fits);
        PackageErr = fits ? 0 : 1;
        texture_layout(n);
        if (fits)
            PackageSel = 0;
    } else {
        drwCapacity = drwPattern = 1;
    }
    return 0;
}

// Matches every used slot against the bitmaps found on the card, takes over their present sizes
// and lays everything out again. Slots read from a package list carry the sizes of that list,
// which the bitmaps may no longer have. It depends on the source list, so the search has to have
// delivered its files first.
int texture_update()
{
    int keep_capacity = CapacityNum;
    TileKind keep[LAYOUT_KINDS];
    // Kept for the two exits without a usable result, a missing bitmap and no used slot at all,
    // where counts and capacity go back to their former values.
    std::memcpy(keep, inData, sizeof keep);
    auto restore = [&]() {
        CapacityNum = keep_capacity;
        std::memcpy(inData, keep, sizeof keep);
    };
    CapacityNum = 64;
    for (auto &k : inData)
        k.requested = 0;
    int used = 0;
    for (int i = 0; i < TEXTURE_SLOTS; i++) {
        TextureSlot &s = Texture[i];
        if (!slot_used(s))
            continue;
        used++;
        size_t sl = std::strlen(s.name);
        const TextureSource *found = nullptr;
        for (int j = 0; j < ListMaxSrc && !found; j++) {
            size_t ll = std::strlen(List[j].name);
            // Compares everything except the last four characters, so "STAR.bmp" from a package
            // list finds "STAR.BMP" on the card. The test sl >= 4 keeps sl - 4 from wrapping
            // around.
            if (sl >= 4 && ll == sl && !std::strncmp(List[j].name, s.name, sl - 4))
                found = &List[j];
        }
        int c = found ? class_of(found->hcells, found->wcells) : -1;
        if (c < 0) {
            restore();
            choose_slot(i);
            message("Make Package", 2,
                    std::string("Texture file: ") + s.name +
                        "\nNot Found.\nThis texture file does not exist on the removable disk.\n");
            return -1;
        }
        // Takes the spelling found on the card, because the path for the conversion is later built
        // from the slot name.
        ktr_strncpy(s.name, found->name, sizeof s.name);
        ktr_strncpy(s.cells, found->cells, sizeof s.cells);
        s.wcells = found->wcells;
        s.hcells = found->hcells;
        inData[c].requested++;
        CapacityNum -= s.wcells * s.hcells;
    }
    if (!used) {
        restore();
        return -2;
    }
    bool fits = false;
    int n = run_layout(&fits);
    // The new counts are kept here, since texture_delete_sel goes on from them. CapacityNum can be
    // negative at this point: patterns of 70 cells in total give -6.
    if (!fits) {
        PackageErr = 1;
        message("Make Package", 2,
                "This oparation is cancelled, because capacity is full.\nPlease clear texture pattern.\n");
        texture_layout(n);
        return -3;
    }
    texture_layout(n);
    return 0;
}

int texture_package_sel()
{
    // Set before the check, and left set if that fails, so that texture_delete_sel can recognise
    // the unfinished request together with PackageErr.
    PackageSel = 1;
    if (texture_update() == 0)
        MakePackage_PaneID = PaneYesNo_Create("Make Package", 1, "Are you sure?");
    return 0;
}

void texture_vector_name(const char *name, char *out, size_t size)
{
    if (!out || size == 0)
        return;
    std::string n = name ? name : "";
    // The lower-case copy serves the search only. It has the same length, so the position found
    // also holds in n, where the rest of the name keeps its case: "Star.BMP" becomes "Star.zsp".
    std::string lower = n;
    for (char &c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t at = lower.find(".bmp");
    if (at != std::string::npos)
        n.replace(at, 4, ".zsp");
    ktr_strncpy(out, n.c_str(), size < 16 ? size : 16);
}

int texture_package_make_start(int answer)
{
    PackageSel = 0;
    if (answer != 1)
        return 0;
    // Nodes of an earlier run would otherwise be converted and judged again with the new ones.
    File_XferList_RemoveAll(&ConvertVectorList);
    for (const TextureSlot &s : Texture) {
        if (!slot_used(s))
            continue;
        char vec[16];
        texture_vector_name(s.name, vec, sizeof vec);
        std::string src = std::string("MYHOST:") + DirPath + s.name, dst = std::string("MYHOST:") + DirPath + vec;
        File_XferList_Add(&ConvertVectorList, src.c_str(), dst.c_str());
    }
    if (!ConvertVectorList)
        return -1;
    // A return of 0 means only that the conversion was started; the package files are written in
    // texture_package_make_exec.
    return File_ExecMakeVector(&ConvertVectorList, texture_package_make_exec, 0) < 0 ? -1 : 0;
}

// Finishes the package once the conversion has run. The two package files are written only when no
// node failed, the pattern list first and INSTALL.CFG last. get_bmap_usrlist accepts a folder only
// if both are present.
int texture_package_make_exec(int, intptr_t)
{
    PackageSel = 0;
    const XferNode *failed = nullptr;
    for (const XferNode *n = ConvertVectorList; n; n = n->next) {
        // A skipped node ends the work without a message and without removing files, even if an
        // earlier node has failed.
        if (n->state == XFER_SKIPPED)
            return -1;
        if (n->state == XFER_ERROR && !failed)
            failed = n;
    }
    if (failed) {
        message("Making Vector File", 2,
                std::string("Target File: ") + failed->source + "\n" + failed->message + "\n" + kCanceled);
    } else if (put_bmap_usrlist() != 0) {
        write_error("Making List File", BmapUsrLst);
    } else if (put_texture_config() != 0) {
        write_error("Making INSTALL.CFG", kInstallCfg);
    } else {
        return 0;
    }
    // Removes what this run may have left half done, so that no incomplete package stays in the
    // folder.
    texture_package_cleanup();
    return -1;
}

int texture_package_cleanup()
{
    // The files are removed by name inside the package folder; nothing
    // goes through a shell, so no folder name of the card is ever read as
    // a command.
    std::string folder = panel_path(DirPath);
    int r = 0;
    if (DIR *d = ::opendir(folder.c_str())) {
        while (struct dirent *e = ::readdir(d)) {
            size_t len = std::strlen(e->d_name);
            // Goes by the ending and not by the slots, so vector files of earlier packages in this
            // folder are removed too. The comparison is case-sensitive, matching the ".zsp" that
            // texture_vector_name writes.
            if (e->d_name[0] == '.' || len < 4 || std::strcmp(e->d_name + len - 4, ".zsp") != 0)
                continue;
            std::string path = folder + "/" + e->d_name;
            struct stat st;
            // lstat does not follow links, so a symbolic link or a folder with this ending is left
            // in place.
            if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) != 0) {
                Log_Output(3, LOGMOD_PAGES, "Texture: cannot remove %s: %s", path.c_str(), std::strerror(errno));
                r = -1;
            }
        }
        ::closedir(d);
    } else {
        Log_Output(3, LOGMOD_PAGES, "Texture: cannot read the package folder %s", folder.c_str());
        r = -1;
    }
    for (const char *name : {BmapUsrLst, kInstallCfg}) {
        std::string path = folder_file(name);
        // A missing file is no error: the run may have failed before either of the two was
        // written.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            Log_Output(3, LOGMOD_PAGES, "Texture: cannot remove %s: %s", path.c_str(), std::strerror(errno));
            r = -1;
        }
    }
    ::sync();
    return r;
}

// ---- the package files

int put_bmap_usrlist()
{
    FILE *f = std::fopen(folder_file(BmapUsrLst).c_str(), "w");
    if (!f)
        return -1;
    bool ok = std::fputs("# Bitmap User List\n", f) >= 0 &&
              std::fputs("# bmp_pat_num  ,file name    , sizex_bit , sizey_bit , sizex , sizey , basex , basey\n",
                         f) >= 0;
    for (int i = 0; i < TEXTURE_SLOTS && ok; i++) {
        const TextureSlot &s = Texture[i];
        if (!slot_used(s))
            continue;
        char vec[16];
        texture_vector_name(s.name, vec, sizeof vec);
        // read_line turns these columns back into slots, so both have to change together. A
        // pattern of 2 x 1 cells at column 2, row 0 is written with bits 8 and 7, size 258 and
        // 130, and base 260 and 0.
        ok = std::fprintf(f, "  %s          ,%-12s , %-2d        , %-2d        , %-4d  , %-4d  , %-4d  , %-4d\n",
                          s.number, vec, log2_cells(s.wcells) + 7, log2_cells(s.hcells) + 7, s.wcells * 128 + 2,
                          s.hcells * 128 + 2, s.x * 130, s.y * 130) >= 0;
    }
    // Output is buffered, so a full card may show up only when the file is closed.
    if (std::fclose(f) != 0)
        ok = false;
    return ok ? 0 : -1;
}

int put_texture_config()
{
    static const char *const kMonth[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    FILE *f = std::fopen(folder_file(kInstallCfg).c_str(), "w");
    if (!f)
        return -1;
    time_t t = now();
    struct tm tm {};
    // The date in the title is taken in UTC, not in local time.
    gmtime_r(&t, &tm);
    bool ok = std::fputs("#\n# Install Package for JXR User Texture\n#\n\n", f) >= 0 &&
              std::fprintf(f, "TITLE\tUser Texture Package [%s] (%s.%d.%d)\n", DirName, kMonth[tm.tm_mon % 12],
                           tm.tm_mday, tm.tm_year + 1900) >= 0 &&
              std::fputs("VERSION\t---\nTARGET\tJXR\n\n# SpotLight Phape Patterns\n\n", f) >= 0 &&
              std::fprintf(f, "PUT  %s  %s%s\n", BmapUsrLst, TargetPath, BmapUsrLst) >= 0;
    for (int i = 0; i < TEXTURE_SLOTS && ok; i++) {
        if (!slot_used(Texture[i]))
            continue;
        char vec[16];
        // The same function named the conversion targets, so these entries match the files in the
        // folder.
        texture_vector_name(Texture[i].name, vec, sizeof vec);
        ok = std::fprintf(f, "PUT  %-12s  %s%s\n", vec, TargetPath, vec) >= 0;
    }
    if (std::fclose(f) != 0)
        ok = false;
    return ok ? 0 : -1;
}

int texture_read_bmap_usrlist(const char *text, size_t length)
{
    // Counted first so that the result covers only slots filled by this call, not those in use
    // before.
    int taken_before = 0;
    for (const TextureSlot &s : Texture)
        taken_before += slot_used(s);
    size_t at = 0;
    int number = 0;
    int r = 0;
    while (at < length) {
        size_t end = at;
        while (end < length && text[end] != '\n')
            end++;
        number++;
        size_t len = end - at;
        // 127 characters and the closing zero just fill the buffer. Only the long line is lost;
        // reading goes on with the next.
        if (len > 127) {
            Log_Output(3, LOGMOD_PAGES, "Texture: bmap_usr.lst line %d is longer than 127 characters; dropped", number);
        } else {
            char line[128];
            std::memcpy(line, text + at, len);
            line[len] = 0;
            if (len && line[len - 1] == '\r')
                line[len - 1] = 0;
            if (read_line(line, number) == -2) {
                // Slots filled by the lines before this one stay filled, although the result is
                // negative.
                r = -2;
                break;
            }
        }
        at = end + 1;
    }
    int taken = 0;
    for (const TextureSlot &s : Texture)
        taken += slot_used(s);
    return r < 0 ? r : taken - taken_before;
}

int get_bmap_usrlist()
{
    std::string list = folder_file(BmapUsrLst);
    // Both files are needed before the folder counts as a package; a pattern list alone is not
    // read.
    if (!exists(folder_file(kInstallCfg)) || !exists(list))
        return -1;
    FILE *f = std::fopen(list.c_str(), "rb");
    if (!f)
        return -1;
    // A package list holds 66 lines of some 90 characters; a file far
    // larger is no package list.
    std::string text;
    char buf[4096];
    size_t got;
    // The size is tested before a block is appended, so text can end up past 65536 bytes; the call
    // below therefore limits the length again.
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0 && text.size() < 65536)
        text.append(buf, got);
    std::fclose(f);
    if (text.size() >= 65536)
        Log_Output(3, LOGMOD_PAGES, "Texture: bmap_usr.lst is longer than 64 KB; only its start is read");
    int r = texture_read_bmap_usrlist(text.data(), text.size() < 65536 ? text.size() : 65536);
    int used = 0;
    for (const TextureSlot &s : Texture)
        if (slot_used(s))
            used += s.wcells * s.hcells;
    // Worked out from the slots and not from the result, so the display is also right for a list
    // that broke off part way. Two patterns of 4 x 4 and 2 x 1 cells leave 64 - 18 = 46.
    CapacityNum = 64 - used;
    bind_slot_rows();
    LS_RedrawData(1);
    drwCapacity = drwPattern = 1;
    return r < 0 ? r : 0;
}

// ---- drawing

int texture_capacity()
{
    char text[8];
    std::snprintf(text, sizeof text, "%d", CapacityNum);
    // Clears the field first, otherwise digits of a longer number before would show beside a
    // shorter one.
    TDL_FillRectS(262, 104, 302, 116, kBlack);
    TDL_SymbolW(262, 104, 40, text, 3, kWhite);
    drwCapacity = 0;
    return 0;
}

int texture_pattern()
{
    // Draws the memory as 8 x 8 cells of 22 pixels, 176 pixels each way, with its corner at (108,
    // 334). The whole picture is redrawn, which also removes patterns that have moved or gone.
    TDL_FillRectS(107, 333, 285, 511, kBlack);
    TDL_RectS(108, 334, 284, 510, kWhite);
    for (int k = 1; k <= 7; k++) {
        TDL_LineVS(108 + 22 * k, 334, 176, kWhite);
        TDL_LineHS(108, 334 + 22 * k, 176, kWhite);
    }
    // With all 64 cells free there is no pattern to draw.
    if (CapacityNum != 64) {
        for (int i = 0; i < TEXTURE_SLOTS; i++) {
            const TextureSlot &s = Texture[i];
            if (!slot_used(s))
                continue;
            // Two white frames lie one pixel outside and inside the grid line, and the fill starts
            // within them. A pattern of 2 x 1 cells at column 2, row 1 gives X 44, Y 22, W 44, H
            // 22: outer frame (151, 355) to (197, 379), fill (154, 358) to (194, 376).
            int X = 22 * s.x, Y = 22 * s.y, W = 22 * s.wcells, H = 22 * s.hcells;
            TDL_RectS(X + 107, Y + 333, X + W + 109, Y + H + 335, kWhite);
            TDL_RectS(X + 109, Y + 335, X + W + 107, Y + H + 333, kWhite);
            TDL_FillRectS(X + 110, Y + 336, X + W + 106, Y + H + 332, i == ListSelDst ? kChosen : kUsed);
        }
    }
    TDL_UpdateRect(107, 333, 285, 511);
    drwPattern = 0;
    return 0;
}

void texture_package_Reset()
{
    // Resets the data only; the lists, knobs and buttons of the page are not touched. DirPath is
    // empty afterwards until dir_init or dir_change builds it again.
    for (int i = 0; i < TEXTURE_SLOTS; i++) {
        clear_slot(Texture[i]);
        std::snprintf(Texture[i].number, sizeof Texture[i].number, "%u", static_cast<unsigned>(i + 101) % 1000u);
    }
    ListMaxSrc = 0;
    init_classes();
    DirListMax = 0;
    ktr_strncpy(DirName, "/", sizeof DirName);
    DirPath[0] = 0;
    CapacityNum = 64;
    ListSelDst = ListSelSrc = GettingDirList = FileFindID = FileFindErrorNotice = 0;
    PackageSel = PackageErr = drwCapacity = drwPattern = Dir_PaneID = MakePackage_PaneID = 0;
    File_XferList_RemoveAll(&ConvertVectorList);
    Clock = nullptr;
}
