// Transfers, rename and delete of the register-file pages.
#include "qx2/pages/file/file_xfer.h"

#include "common/panel_env.h"
#include "qx2/draw/window.h"
#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/file_names.h"
#include "qx2/pages/menumacro/mm_pages.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

// Moves register files between the processor and the stores, and renames and deletes them. The
// selected rows become source and destination pairs in the shared FileXferList; an executor runs
// that list, and a callback then reads the node states, refreshes the lists and shows the result.
// A transfer into a store also notes the old and new files in Replaced and Written, so that old
// files go only after the new ones have arrived. Renames and deletes of effects and snapshots on
// the processor bypass the list and send a command with a text of the selected regions. Operations
// that build the list clear it first, so one must end before the next begins.
char FMDefaultName[16];
// The first letter of the stored frame-memory name, kept while the rename window is open.
// FMDefaultName holds the rest, and rename_on_store puts this letter back in front of the typed
// text.
char MSBackup[2];
// Set when delete_on_store asks its question and back to 0 as soon as single_delete_exec gets the
// answer.
int DetailDelete_PaneID = 0;
const char FileSkippedText[] = "Some requests are skipped. \nFollowing operation is not permitted.\n"
                               "  - Loading that will cause duplicate\n    register name.";
// AutoLoad and AutoSave are cleared by xferlist_result_display when a node failed or was skipped.
// If one survives, its request variable takes the value of GL_ContinuousLoad.
int AutoLoad = 0, AutoSave = 0, FMEMAllLoad = 0, AutoLoadRequest = 0, AutoSaveRequest = 0;

// The switcher whose short name is "SWR" and the last character of a host
// folder; -1 none.
int file_switcher_of_folder(const std::string &host)
{
    if (host.empty())
        return -1;
    char want[8];
    // The last character alone decides: a folder "SWR0002" looks for the switcher named "SWR2".
    std::snprintf(want, sizeof want, "SWR%c", host.back());
    for (int i = 0; i < SYS_MySwrMax && i < 8; i++)
        if (DEV_MySwr[i] && !std::strcmp(DEV_MySwr[i]->name, want))
            return i;
    return -1;
}

namespace {

constexpr int kLogModule = LOGMOD_FILEXFER;

// Region id to bits of a bitmap.
struct RegionBit {
    // The id that PaneRegion_IsSelected is asked about; what it refers to depends on the row given
    // with it.
    int id;
    // The upper and lower half of one 64-bit map. Effects print both halves as 16 hex digits; the
    // snapshot kinds use the low half alone.
    uint32_t high, low;
};

// A region may own more than one bit: 288 sets 0x101000, that is bits 12 and 20 of the low half.
// The last entry, 384, is the master timeline, which effect_text takes out of the text and reports
// by its sign.
constexpr RegionBit kEffReg[] = {
    {256, 0, 0x1},          {257, 0, 0x2},          {258, 0, 0x4},          {259, 0, 0x8},
    {260, 0x2000, 0},       {261, 0x4000, 0},       {262, 0x8000, 0},       {263, 0x10000, 0},
    {272, 0, 0x10},         {273, 0, 0x20},         {274, 0, 0x40},         {275, 0, 0x80},
    {276, 0, 0x100},        {277, 0, 0x200},        {278, 0, 0x400},        {279, 0, 0x800},
    {288, 0, 0x101000},     {289, 0, 0x202000},     {290, 0, 0x404000},     {291, 0, 0x808000},
    {292, 0, 0x1010000},    {293, 0, 0x2020000},    {294, 0, 0x4040000},    {295, 0, 0x8080000},
    {304, 0, 0x10000000},   {305, 0, 0x20000000},   {306, 0, 0x40000000},   {307, 0, 0x80000000},
    {308, 0x1, 0},          {309, 0x2, 0},          {310, 0x4, 0},          {311, 0x8, 0},
    {312, 0x10, 0},         {313, 0x20, 0},         {314, 0x40, 0},         {315, 0x80, 0},
    {320, 0x100, 0},        {336, 0x200, 0},        {368, 0x20000, 0},      {384, 0x80000000, 0},
};
// Each region here stands for four effect regions at once: 0x00F0F000 is the union of the bits of
// 288 to 291 in kEffReg, and 0x0F0F0000 that of 292 to 295.
constexpr RegionBit kEffRegx00[] = {{1024, 0, 0x00F0F000}, {1025, 0, 0x0F0F0000}};
// The dual-link split is finer, two effect regions to an entry: 0x00303000 joins the bits of 288
// and 289.
constexpr RegionBit kEffRegx00DpDl[] = {
    {1792, 0, 0x00303000}, {1793, 0, 0x00C0C000}, {1794, 0, 0x03030000}, {1795, 0, 0x0C0C0000}};
// The master snapshot, 384, has its bit in the low half here, unlike in kEffReg, because ss_bits
// returns the low half and drops the other.
constexpr RegionBit kSSReg[] = {
    {256, 0, 0x1},       {257, 0, 0x2},       {258, 0, 0x4},       {259, 0, 0x8},       {272, 0, 0x10},
    {273, 0, 0x20},      {274, 0, 0x40},      {275, 0, 0x80},      {276, 0, 0x100},     {277, 0, 0x200},
    {278, 0, 0x400},     {279, 0, 0x800},     {288, 0, 0x1000},    {289, 0, 0x2000},    {290, 0, 0x4000},
    {291, 0, 0x8000},    {292, 0, 0x10000},   {293, 0, 0x20000},   {294, 0, 0x40000},   {295, 0, 0x80000},
    {352, 0, 0x100000},  {260, 0, 0x200000},  {261, 0, 0x400000},  {262, 0, 0x800000},  {263, 0, 0x1000000},
    {384, 0, 0x80000000},
};
constexpr RegionBit kWipeSSReg[] = {{256, 0, 0x1},      {257, 0, 0x2},      {258, 0, 0x4},
                                    {259, 0, 0x8},      {260, 0, 0x200000}, {261, 0, 0x400000},
                                    {262, 0, 0x800000}, {263, 0, 0x1000000}};
// Ids come in groups of four, 16 apart, while the bits run on without gaps: 17 is the first of the
// second group and gets bit 4 (0x10), and 52 gets bit 15 (0x8000).
constexpr RegionBit kKeySSReg[] = {
    {1, 0, 0x1},     {2, 0, 0x2},     {3, 0, 0x4},     {4, 0, 0x8},     {17, 0, 0x10},   {18, 0, 0x20},
    {19, 0, 0x40},   {20, 0, 0x80},   {33, 0, 0x100},  {34, 0, 0x200},  {35, 0, 0x400},  {36, 0, 0x800},
    {49, 0, 0x1000}, {50, 0, 0x2000}, {51, 0, 0x4000}, {52, 0, 0x8000},
};

// Same value as kMasterSnapshot but tested on another word: this one on the high half of an effect
// map, the other on the 32-bit snapshot map.
constexpr uint32_t kMasterHigh = 0x80000000u;
constexpr uint32_t kMasterSnapshot = 0x80000000u;

template <size_t N>
void bitmap_of(int row, const RegionBit (&table)[N], uint32_t &high, uint32_t &low)
{
    // Both halves start at zero, so a row with no selected region gives an empty map, and regions
    // that share bits simply merge.
    high = low = 0;
    for (const RegionBit &b : table)
        if (PaneRegion_IsSelected(row, b.id)) {
            high |= b.high;
            low |= b.low;
        }
}

// The 16-digit text of an effect bitmap; non-zero when any bit is set,
// negative with the master timeline. The master bit stays out of the text.
template <size_t N>
int effect_text(int row, const RegionBit (&table)[N], char *text)
{
    uint32_t high, low;
    bitmap_of(row, table, high, low);
    bool master = (high & kMasterHigh) != 0;
    // Writes 16 digits and the terminator, so `text` needs room for 17 characters. Regions 257 and
    // 308 together give "0000000100000002".
    std::snprintf(text, 17, "%08" PRIX32 "%08" PRIX32, high & ~kMasterHigh, low);
    // Tested before the other bits, so the master timeline gives -1 with or without further
    // regions. A caller that wants to know whether anything is selected must compare with 0, not
    // test for a positive result.
    if (master)
        return -1;
    return (high | low) ? 1 : 0;
}

bool first_vqe_model5() { return GL_VqeModel[0] == 5; }

int effect_row() { return first_vqe_model5() ? 7 : 28; }
// Dual-processor dual-link operation is asked first and overrides the model of the effects
// processor; the 200 and 300 banks follow the same order.
int eff100_row() { return isDualProc_DualLink() ? 36 : first_vqe_model5() ? 9 : 8; }
int eff200_row() { return isDualProc_DualLink() ? 37 : first_vqe_model5() ? 11 : 10; }
// Without dual link this bank has one row for both models, so the model is not asked.
int eff300_row() { return isDualProc_DualLink() ? 38 : 12; }
int snapshot_row() { return first_vqe_model5() ? 16 : 29; }

// Row 35 counts as an effect row although effect_row() does not return it; its map is read by
// reg_effect_ex_bitmap.
bool is_effect_row(int row) { return row == 7 || row == 28 || row == 35; }
bool is_wipe_row(int row) { return (row >= 8 && row <= 12) || (row >= 36 && row <= 38); }
bool is_snapshot_row(int row) { return row == 16 || row == 29; }

template <size_t N>
uint32_t ss_bits(int row, const RegionBit (&table)[N])
{
    uint32_t high, low;
    bitmap_of(row, table, high, low);
    return low;
}

// The effect bitmap text of the current row's kind.
int row_effect_text(int row, char *text)
{
    // `row` picks the bank only. Except for row 35, the function called works out for itself, from
    // the processor configuration, which row's region selection it reads, so rows 8 and 9 lead to
    // the same text.
    if (row == 35)
        return reg_effect_ex_bitmap(text);
    if (row == 8 || row == 9 || row == 36)
        return reg_eff100_bitmap(text);
    if (row == 10 || row == 11 || row == 37)
        return reg_eff200_bitmap(text);
    if (row == 12 || row == 38)
        return reg_eff300_bitmap(text);
    return reg_effect_bitmap(text);
}

// The register number of list row `row` on the current page's kind (from
// 1, or from 101, 201, 301 on the wipe banks).
int register_number(int row) { return file_number_of_index(RegionGrp, row); }

using NameFn = int (*)(const RegisterFileInfo *, char *, int, const char *, size_t);

void info_of(RegisterFileInfo &info, int number, const RegisterFileCell &c, int host)
{
    // Cleared first so that nothing of an earlier cell stays behind; transfer and rename fill the
    // same variable twice. `number` is the 0-based list row, and the name rule turns it into the
    // number of the file name.
    info = {};
    info.number = number;
    info.group = c.group;
    info.column = c.column;
    info.host = host;
    info.lock = c.lock;
    ktr_strncpy(info.name, c.name, sizeof info.name);
}

// The store files a transfer replaces are removed only once it has ended,
// and only where it brought the new files: a transfer that fails (the
// processor or its FTP server refusing, say) leaves the old files as they
// were. A file of a region the transfer wrote goes when that region's
// nodes of its row all ended well; a file of a region the source row does
// not hold goes when every node of its row ended well.
struct ReplacedFile {
    // Together these identify a region of a row and must be built the same way in WrittenFile,
    // since remove_replaced looks one up by the other. `device` is the low byte of the host code.
    int row, group, column, device;
    int store;
    std::string name; // store name, "MYHOST:" and the board path, as listed
};
struct WrittenFile {
    int row, group, column, device;
    std::string destination; // as the transfer node holds it
};
// Filled by transfer() before the copy starts and used up by remove_replaced() when it ends, so
// both must outlive the call that started the transfer.
std::vector<ReplacedFile> Replaced;
std::vector<WrittenFile> Written;

// Notes the store files of a destination row that the transfer replaces.
void note_destination(const FileSideRefs &dst, int row, NameFn name_of)
{
    std::vector<RegisterFileRow> &rows = *dst.list;
    // A destination row beyond the end of the list has no cells to replace.
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return;
    for (const RegisterFileCell &c : rows[row].cells) {
        // Hidden cells are not passed over here, so their files are noted as well.
        if (c.excluded)
            continue;
        RegisterFileInfo info;
        info_of(info, row, c, c.host);
        char name[512];
        // A cell without a usable name, or whose file is not under "MYHOST:", is left out: the
        // later removal works on local paths.
        if (cell_store_name(c, &info, name_of, *dst.dev, dst.dir, name, sizeof name) < 0 ||
            std::strncmp(name, "MYHOST:", 7) != 0)
            continue;
        // Masking the host code lets a file kept for this system group match the new generic one:
        // code 257 and code 1 both become device 1.
        Replaced.push_back({row, c.group, c.column, c.host & 0xFF, *dst.dev, name});
    }
}

// A file on the panel's disk, by device and inode.
using FileId = std::pair<dev_t, ino_t>;

// The file a local store name ("MYHOST:" and a board path) names, without
// following a final link; false when there is none.
bool file_id(const std::string &name, FileId *id)
{
    if (name.compare(0, 7, "MYHOST:") != 0)
        return false;
    struct stat st;
    if (::lstat(panel_path(std::string_view(name).substr(7)).c_str(), &st) != 0)
        return false;
    *id = {st.st_dev, st.st_ino};
    return true;
}

// Removes one replaced store file through the file system, only when it
// lies below the root of its store's directories: every element after the
// root a real name (no empty, "." or ".." element) and its folder, links
// resolved, still below the resolved root. A file the transfer has just
// written (the same file under another spelling of its name) stays. A
// refused or failed removal is logged and nothing else changes.
void remove_store_file(int store, const std::string &name, const std::set<FileId> &written)
{
    char root[320];
    file_store_root(store, root, sizeof root);
    const size_t rl = std::strlen(root);
    // The root must hold a path after the 7 characters of "MYHOST:", and the name must go on
    // beyond the root, so the root itself is refused.
    bool below = rl > 7 && name.size() > rl && name.compare(0, rl, root) == 0;
    // The walk starts right behind the root text, which therefore has to end in a slash; otherwise
    // the first element would be empty and the name refused.
    for (size_t p = rl; below && p < name.size();) {
        size_t end = name.find('/', p);
        size_t n = (end == std::string::npos ? name.size() : end) - p;
        std::string_view part(name.data() + p, n);
        if (n == 0 || part == "." || part == "..")
            below = false;
        p += n + 1;
    }
    // A slash at the very end needs its own test: after "DIR/" the walk has already reached the
    // end of the name and meets no empty element.
    if (!below || name.back() == '/') {
        Log_Output(3, kLogModule, "replaced file %s refused: it is no file of the store", name.c_str());
        return;
    }
    // This string constructor copies from position 7 onward, which drops "MYHOST:"; it does not
    // take the first 7 characters.
    const std::string board(name, 7), real = panel_path(board);
    // Only the folder is resolved. The last element stays as it is, so if it is a link, the link
    // itself is removed and not what it points to.
    const std::string folder = real.substr(0, real.rfind('/'));
    char real_root[PATH_MAX], real_folder[PATH_MAX];
    if (!::realpath(panel_path(std::string_view(root + 7)).c_str(), real_root) ||
        !::realpath(folder.c_str(), real_folder)) {
        Log_Output(3, kLogModule, "replaced file %s not removed: %s", board.c_str(), std::strerror(errno));
        return;
    }
    const size_t rr = std::strlen(real_root);
    // The character after the common prefix must be a slash or the end; without that test a root
    // "/a/b" would also accept the folder "/a/bc".
    if (std::strncmp(real_folder, real_root, rr) != 0 || (real_folder[rr] != '/' && real_folder[rr] != 0)) {
        Log_Output(3, kLogModule, "replaced file %s refused: its folder lies outside the store", board.c_str());
        return;
    }
    struct stat st;
    if (::lstat(real.c_str(), &st) != 0) {
        Log_Output(2, kLogModule, "replaced file %s is gone already", board.c_str());
        return;
    }
    if (S_ISDIR(st.st_mode)) {
        Log_Output(3, kLogModule, "replaced file %s refused: it is a directory", board.c_str());
        return;
    }
    // Compares device and inode rather than text, as one file can be reached under several names.
    // Removing it here would delete what the transfer has just brought.
    if (written.count({st.st_dev, st.st_ino})) {
        Log_Output(2, kLogModule, "replaced file %s is the new file: kept", board.c_str());
        return;
    }
    if (::unlink(real.c_str()) != 0) {
        Log_Output(3, kLogModule, "replaced file %s not removed: %s", board.c_str(), std::strerror(errno));
        return;
    }
    Log_Output(2, kLogModule, "replaced file %s removed", board.c_str());
}

// At the end of a transfer: removes the replaced files whose new files
// arrived (a file the transfer wrote under its own name stays).
void remove_replaced()
{
    std::unordered_map<std::string, int> states;
    for (const XferNode *n = FileXferList; n; n = n->next)
        states.emplace(n->destination, n->state);
    // Whether every node written into a row (a region of a row) ended
    // well; a row or region without nodes has no entry.
    struct Outcome {
        // Starts as true and turns false with the first node that did not end well, after which no
        // later success can restore it.
        bool done = true;
        void add(bool well) { done = done && well; }
    };
    std::map<int, Outcome> rows;
    std::map<std::tuple<int, int, int, int>, Outcome> regions;
    std::set<std::string> names;
    std::set<FileId> written;
    for (const WrittenFile &w : Written) {
        // Taken after the transfer, so that the identity is that of the file now on the disk; a
        // destination that cannot be found adds nothing.
        FileId id;
        if (file_id(w.destination, &id))
            written.insert(id);
        auto it = states.find(w.destination);
        // A destination that is no longer in the list counts as failed, which keeps the old file.
        bool well = it != states.end() && it->second == XFER_DONE;
        rows[w.row].add(well);
        regions[{w.row, w.group, w.column, w.device}].add(well);
        names.insert(w.destination);
    }
    for (const ReplacedFile &f : Replaced) {
        auto region = regions.find({f.row, f.group, f.column, f.device});
        auto row = rows.find(f.row);
        // The region's own outcome comes first, and the row's counts only where nothing was
        // written for the region. If region A arrived and B failed, the old file of A goes, that
        // of B stays, and so does one of a region C that the source lacks, because the row did not
        // end well.
        bool remove = region != regions.end() ? region->second.done : row != rows.end() && row->second.done;
        // An equal name means that the transfer wrote over the old file, so the file there now is
        // the new one.
        if (!remove || names.count(f.name))
            continue;
        remove_store_file(f.store, f.name, written);
    }
    // Emptied so that a later end of transfer does not act on these notes again.
    Replaced.clear();
    Written.clear();
}

// The version files that ride along with a setup save.
void add_version_files(const char *source, const char *destination)
{
    std::string dst = destination;
    size_t slash = dst.rfind('/');
    // Keeps the slash, so that a target name can be appended directly.
    std::string folder = slash == std::string::npos ? std::string() : dst.substr(0, slash + 1);
    // A source path containing `marker` adds one more file: the same path with `replacement` in
    // its place, copied to `target` in the destination folder. A source ending in "DEV_0000.SST"
    // brings "VERSION.DAT" along as "VERSION.SWR".
    const struct {
        const char *marker, *replacement, *target;
    } kVersions[] = {{"PNL_0000.PST", "VERSION.SCU", "VERSION.PNL"},
                     {"DEV_0000.SST", "VERSION.DAT", "VERSION.SWR"},
                     {"DEV_0000.DST", "VERSION.DAT", "VERSION.VQE"}};
    std::string src = source;
    for (const auto &v : kVersions) {
        size_t at = src.find(v.marker);
        if (at == std::string::npos)
            continue;
        std::string from = src;
        from.replace(at, std::strlen(v.marker), v.replacement);
        File_XferList_Add(&FileXferList, from.c_str(), (folder + v.target).c_str());
    }
    // The panel's own version file is copied by a separate call without a callback. It is no node
    // of the list, so its outcome does not show in the transfer result.
    if (src.find("GUI_0000.PST") != std::string::npos)
        File_ExecCopy("MYHOST:/var/tmp/version2/MENU", (folder + "VERSION.GUI").c_str(), nullptr, 0);
}

// A frame-memory still loaded into the processor would duplicate a name:
// another register than the one it goes into holds that name already, or
// an earlier row of the block brings it. The register it replaces may hold
// it.
bool still_duplicate(const FileSideRefs &src, const FileSideRefs &dst, int src_row, int dst_row,
                     const RegisterFileCell &cell)
{
    const std::vector<RegisterFileRow> &rows = *dst.list;
    for (int r = 0; r < static_cast<int>(rows.size()); r++) {
        // The register being overwritten may already hold the name, as it is replaced anyway.
        if (r == dst_row)
            continue;
        for (const RegisterFileCell &c : rows[r].cells)
            if (!c.hidden && !std::strcmp(c.name, cell.name))
                return true;
    }
    // For a block starting at row 4, the still of row 6 is compared with rows 4 and 5, in the same
    // column only. An earlier row that was itself skipped still counts. The indices are in range
    // because the caller has checked src_row against the list.
    for (int r = *src.sel; r < src_row; r++)
        for (const RegisterFileCell &c : (*src.list)[r].cells)
            if (!c.excluded && c.column == cell.column && !std::strcmp(c.name, cell.name))
                return true;
    return false;
}

int transfer_done(int from, int to)
{
    // The old files go before the lists are set up again. The result display must also come before
    // the background mark is cleared below, as it asks for that mark to decide whether to reopen
    // the page.
    remove_replaced();
    list_init(to);
    list_init(from);
    dual_init();
    xferlist_result_display();
    if (BkgdFileTransfer_Check(0)) {
        BkgdFileTransfer_Set(0, 0);
        PaneProgress_RestoreQuit();
    }
    return 0;
}

int a2b_done(int, intptr_t) { return transfer_done(SIDE_A, SIDE_B); }
int b2a_done(int, intptr_t) { return transfer_done(SIDE_B, SIDE_A); }

// The transfer of the block from side `from` to side `to`.
int transfer(int from, int to, bool menu_macro)
{
    const FileSideRefs &src = *file_side(from), &dst = *file_side(to);
    // Device, directory and first row all agree, so the block would be copied onto itself. A
    // different row on the same device and directory is a valid transfer.
    if (*src.dev == *dst.dev && !std::strcmp(src.dir, dst.dir) && *src.sel == *dst.sel)
        return -1;
    NameFn name_of = menu_macro ? mm_info2name : info2name;
    File_XferList_RemoveAll(&FileXferList);
    Replaced.clear();
    Written.clear();
    // Noted for stores alone, and only for rows that have something to bring, so an empty source
    // row leaves the old files of its destination in place.
    if (*dst.dev != STORE_REGISTER)
        for (int k = 0; k < ListNum; k++)
            if (existnum(from, *src.sel + k) > 0)
                note_destination(dst, *dst.sel + k, name_of);
    int skipped = 0;
    for (int k = 0; k < ListNum; k++) {
        int srow = *src.sel + k, drow = *dst.sel + k;
        // Both rows grow with k, so once one of them has run out, no later one can fit and the
        // loop ends.
        if (srow >= static_cast<int>(src.list->size()) || drow >= *dst.max)
            break;
        for (const RegisterFileCell &c : (*src.list)[srow].cells) {
            if (c.hidden || c.excluded)
                continue;
            // Applies to frame memory going into the processor; a copy into a store may repeat a
            // name.
            if (!menu_macro && RegionGrp == 23 && *dst.dev == STORE_REGISTER && still_duplicate(src, dst, srow, drow, c)) {
                skipped++;
                continue;
            }
            RegisterFileInfo info;
            char source[512], destination[512];
            // The source is named with its full host code, the destination below with the low byte
            // only. A file kept for this system group (257) is read as such and written as a
            // generic one (1).
            info_of(info, srow, c, c.host);
            if (cell_store_name(c, &info, name_of, *src.dev, src.dir, source, sizeof source) < 0)
                continue;
            info_of(info, drow, c, c.host & 0xFF);
            if (name_of(&info, destination, *dst.dev, dst.dir, sizeof destination) < 0)
                continue;
            File_XferList_Add(&FileXferList, source, destination);
            if (*dst.dev != STORE_REGISTER) {
                // The destination is taken from the node just added, at the tail, and not from the
                // local buffer: remove_replaced searches for the text as the node holds it.
                const XferNode *tail = FileXferList;
                while (tail && tail->next)
                    tail = tail->next;
                if (tail)
                    Written.push_back({drow, c.group, c.column, c.host & 0xFF, tail->destination});
            }
            // Must follow the note in Written. The version files are appended to the same list,
            // and the tail would otherwise be one of them instead of the register file.
            if (!menu_macro && RegionGrp == 0 && *src.dev == STORE_REGISTER)
                add_version_files(source, destination);
        }
    }
    // The message does not stop the transfer; the stills that were not skipped still go.
    if (skipped)
        PaneMessage_Create("File Frame Memory", 2, FileSkippedText);
    if (!FileXferList) {
        Replaced.clear();
        Written.clear();
        return -1;
    }
    FileListFn done = from == SIDE_A ? a2b_done : b2a_done;
    if (menu_macro) {
        // 1 reads from the processor, 2 writes into it, and 0 copies between two stores.
        int mode = *src.dev == STORE_REGISTER ? 1 : *dst.dev == STORE_REGISTER ? 2 : 0;
        return MM_File_ExecCopyList(mode, &FileXferList, done, 0) < 0 ? -1 : 0;
    }
    // Between two stores no processor takes part, so this is a plain file copy without the
    // background mark.
    if (*src.dev != STORE_REGISTER && *dst.dev != STORE_REGISTER)
        return File_ExecCopyList(&FileXferList, done, 0) < 0 ? -1 : 0;
    // Set before the start, because the callback at the end looks for the mark.
    BkgdFileTransfer_Set(GL_NowPage, 1);
    return File_ExecTransferList(&FileXferList, done, 0) < 0 ? -1 : 0;
}


// A still of the All page's frame-memory all-load goes into its folder.
void file_into_folder(const XferNode *n)
{
    std::string src = n->source;
    size_t slash = src.rfind('/');
    std::string base = slash == std::string::npos ? src : src.substr(slash + 1);
    // Cut at the first dot. A source ending in "FMEMFOL/NEWS/SWR0001/Sabc.x" gives the still
    // "Sabc", the folder "NEWS" and the host "SWR0001".
    std::string still = base.substr(0, base.find('.'));
    size_t at = src.find("FMEMFOL/");
    if (at == std::string::npos)
        return;
    std::string rest = src.substr(at + 8);
    std::string folder = rest.substr(0, rest.find('/'));
    // 0 means that no folder was found; the search starts at entry 1, so entry 0 never matches.
    // Without a folder the still stays where it was loaded.
    int index = 0;
    for (int i = 1; i < 12 && i < FileFolderListMax; i++)
        if (folder == FileFolderList[i])
            index = i;
    if (index == 0)
        return;
    // The host folder: the element before the still's name.
    std::string head = slash == std::string::npos ? std::string() : src.substr(0, slash);
    std::string host = head.substr(head.rfind('/') + 1);
    int swr = file_switcher_of_folder(host);
    if (swr < 0)
        return;
    // The switcher's number counts from 1 and sits above the low four bits: index 0 is sent as 16,
    // index 1 as 32.
    Net_SendCommandFormat("put %d@Frame Mem@Folder@Move Still#0,%s,%d", (swr + 1) << 4, still.c_str(), index);
}

bool contains(const char *s, const char *part) { return std::strstr(s, part) != nullptr; }

void refill_single()
{
    list_init(SIDE_C);
    single_init();
}

int single_done(int, intptr_t)
{
    refill_single();
    xferlist_result_display();
    return 0;
}

// The Move list of a store rename, with the name rule of the page.
int rename_on_store(const char *typed, NameFn name_of, bool menu_macro)
{
    char name[32];
    ktr_strncpy(name, typed ? typed : "", sizeof name);
    StrFileName(name);
    if (!name[0]) {
        PaneMessage_Create("Invalid Name", 2, "Empty...");
        return -1;
    }
    bool fmem = RegionGrp == 23 && !menu_macro;
    // The text was left as the window offered it, so there is nothing to rename.
    if (fmem && !std::strcmp(name, FMDefaultName))
        return -1;
    // Checked again although the window was opened on a valid row, because the list and the
    // selection are shared with the page and the text arrives later.
    if (ListSelC < 0 || ListSelC >= static_cast<int>(ListC.size()))
        return -1;
    File_XferList_RemoveAll(&FileXferList);
    char new_name[40];
    if (fmem) {
        char stored[40];
        std::snprintf(stored, sizeof stored, "%s%s", MSBackup, name);
        // Cells carry the display form, so the letter is put back and the name converted: "S" and
        // "abc" make "Sabc", shown as "abc (S)".
        ktr_strncpy(new_name, fname2dispname(stored), 16);
    } else {
        ktr_strncpy(new_name, name, 16);
    }
    for (const RegisterFileCell &c : ListC[ListSelC].cells) {
        if (c.hidden || c.excluded)
            continue;
        // Such a cell would be moved onto itself. In a row with mixed names, the others are still
        // renamed.
        if (!fmem && !std::strcmp(c.name, new_name))
            continue;
        RegisterFileInfo info;
        char source[512], destination[512];
        info_of(info, ListSelC, c, c.host);
        if (cell_store_name(c, &info, name_of, DevC, DirC, source, sizeof source) < 0)
            continue;
        // Again the low byte only, so a file kept for this system group gets a generic name
        // through the rename.
        info_of(info, ListSelC, c, c.host & 0xFF);
        ktr_strncpy(info.name, new_name, sizeof info.name);
        if (name_of(&info, destination, DevC, DirC, sizeof destination) < 0)
            continue;
        File_XferList_Add(&FileXferList, source, destination);
    }
    if (!FileXferList)
        return -1;
    if (File_ExecMoveList(&FileXferList, single_done, 0) < 0)
        return -1;
    if (menu_macro)
        FromToC_Redraw = 1;
    return 0;
}

void rename_entered(const char *text) { single_rename_exec(text); }
void mm_rename_entered(const char *text) { mm_single_rename_exec(text); }

} // namespace

namespace {

bool is_wipess_row(int row) { return row == 30; }
bool is_vqess_row(int row) { return row == 31; }
bool is_keyss_row(int row) { return row == 19; }

// The register kinds with a rename and delete on the processors: the rows
// they cover, their command paths, the path of their master register
// (none: null) and their 32-bit bitmap (null: the 16-digit effect text).
struct RegisterKind {
    bool (*match)(int row);
    const char *rename, *remove, *master;
    uint32_t (*bits)();
};

// The rows of the six kinds do not overlap, so the order of the table does not matter. The kinds
// without a master path have no master bit in their region tables either.
const RegisterKind kRegisterKinds[] = {
    {is_effect_row, "Effect@Effect@Rename@Rename", "Effect@Effect@Delete@Delete", "Effect@Master Timeline", nullptr},
    {is_wipe_row, "Effect@Effect@Rename@Rename", "Effect@Effect@Delete@Delete", nullptr, nullptr},
    {is_snapshot_row, "Snapshot@Snapshot@Rename", "Snapshot@Snapshot@Delete", "Snapshot@Master Snapshot", reg_ss_bitmap},
    {is_wipess_row, "Snapshot@Wipe Snapshot@Rename", "Snapshot@Wipe Snapshot@Delete", nullptr, reg_wipess_bitmap},
    {is_vqess_row, "Snapshot@VQE Snapshot@Rename", "Snapshot@VQE Snapshot@Delete", nullptr, reg_vqess_bitmap},
    {is_keyss_row, "Snapshot@Key Snapshot@Rename", "Snapshot@Key Snapshot@Delete", nullptr, reg_keyss_bitmap},
};

const RegisterKind *register_kind()
{
    for (const RegisterKind &k : kRegisterKinds)
        if (k.match(RegionGrp))
            return &k;
    return nullptr;
}

// The region text of the selected regions; 1 when any region is selected,
// -1 with the master register (which is no bit of the text), else 0.
int region_text(const RegisterKind &k, char *text)
{
    if (!k.bits)
        return row_effect_text(RegionGrp, text);
    uint32_t b = k.bits();
    // Unlike the effect text, this one has no leading zeros: regions 256 and 272 of a snapshot
    // give "11".
    std::snprintf(text, 17, "%" PRIX32, b & ~kMasterSnapshot);
    if (b & kMasterSnapshot)
        return -1;
    return b ? 1 : 0;
}

} // namespace

int single_rename_reg_exec(const char *text)
{
    char name[32];
    ktr_strncpy(name, text ? text : "", sizeof name);
    StrRegName(name);
    const RegisterKind *k = register_kind();
    if (!name[0] || !k)
        return -1;
    int n = register_number(ListSelC);
    char bits[20];
    // The master register has a command of its own, sent in addition. The region command below
    // goes out in any case, with a text of zero when the master alone is selected.
    if (region_text(*k, bits) < 0 && k->master)
        Net_SendCommandFormat("put %s@Rename#%d,%s", k->master, n, name);
    Net_SendCommandFormat("put %s#%s,%d,%s", k->rename, bits, n, name);
    return 0;
}

int single_delete_reg_exec()
{
    const RegisterKind *k = register_kind();
    if (!k)
        return -1;
    // Both ends belong to the range: three rows from index 4 on the bank that starts at 201 delete
    // 205 to 207.
    int first = register_number(ListSelC), last = register_number(ListSelC + ListNum - 1);
    char bits[20];
    if (region_text(*k, bits) < 0 && k->master)
        Net_SendCommandFormat("put %s@Delete#%d,%d", k->master, first, last);
    Net_SendCommandFormat("put %s#%s,%d,%d", k->remove, bits, first, last);
    return 0;
}

namespace {

void register_rename_entered(const char *text) { single_rename_reg_exec(text); }

// Whether any region of the current row's register kind is selected; -1
// for a kind without register-side rename and delete.
int regions_selected()
{
    const RegisterKind *k = register_kind();
    if (!k)
        return -1;
    char bits[20];
    // The -1 of region_text means that the master is selected, so it counts as a selection here.
    return region_text(*k, bits) != 0 ? 1 : 0;
}

void register_delete_yes(intptr_t) { single_delete_reg_exec(); }

// The store delete list of the block; its yes/no pane when not empty.
int delete_on_store(NameFn name_of)
{
    // The list is built before the question is asked and waits in FileXferList; single_delete_exec
    // runs it on yes and drops it otherwise. Nothing else may rebuild the list in between.
    File_XferList_RemoveAll(&FileXferList);
    for (int r = ListSelC; r < ListSelC + ListNum && r < static_cast<int>(ListC.size()); r++)
        for (const RegisterFileCell &c : ListC[r].cells) {
            // Hidden cells are deleted too, whereas transfer and rename pass over them.
            if (c.excluded)
                continue;
            RegisterFileInfo info;
            char name[512];
            info_of(info, r, c, c.host);
            if (cell_store_name(c, &info, name_of, DevC, DirC, name, sizeof name) == 0)
                File_XferList_Add(&FileXferList, name, "");
        }
    if (!FileXferList)
        return -1;
    DetailDelete_PaneID =
        PaneYesNo_Create("Delete", 1, "This operation will cause the data to be\ndeleted in the file.\n\nContinue?");
    return 0;
}

} // namespace

// --- bitmaps -------------------------------------------------------------------

int reg_effect_bitmap(char *text) { return effect_text(effect_row(), kEffReg, text); }
int reg_eff100_bitmap(char *text)
{
    // The table and the row are chosen by the same dual-link question and must stay in step, since
    // the region ids of one table mean nothing on the other's row.
    return isDualProc_DualLink() ? effect_text(eff100_row(), kEffRegx00DpDl, text)
                                 : effect_text(eff100_row(), kEffRegx00, text);
}
int reg_eff200_bitmap(char *text)
{
    return isDualProc_DualLink() ? effect_text(eff200_row(), kEffRegx00DpDl, text)
                                 : effect_text(eff200_row(), kEffRegx00, text);
}
int reg_eff300_bitmap(char *text)
{
    return isDualProc_DualLink() ? effect_text(eff300_row(), kEffRegx00DpDl, text)
                                 : effect_text(eff300_row(), kEffRegx00, text);
}
int reg_effect_ex_bitmap(char *text) { return effect_text(35, kEffReg, text); }
uint32_t reg_ss_bitmap() { return ss_bits(snapshot_row(), kSSReg); }
uint32_t reg_wipess_bitmap() { return ss_bits(30, kWipeSSReg); }
// VQE snapshots use the region table of the wipe snapshots; the row alone tells their selections
// apart.
uint32_t reg_vqess_bitmap() { return ss_bits(31, kWipeSSReg); }
uint32_t reg_keyss_bitmap() { return ss_bits(19, kKeySSReg); }

// --- transfers -------------------------------------------------------------------

int dual_a2b_sel() { return transfer(SIDE_A, SIDE_B, false); }
int dual_b2a_sel() { return transfer(SIDE_B, SIDE_A, false); }
int mm_dual_a2b_sel() { return transfer(SIDE_A, SIDE_B, true); }
int mm_dual_b2a_sel() { return transfer(SIDE_B, SIDE_A, true); }
int dual_a2b_result(int label, intptr_t data) { return a2b_done(label, data); }
int dual_b2a_result(int label, intptr_t data) { return b2a_done(label, data); }

int xferlist_result_display()
{
    Err_Clear();
    int errors = 0;
    for (const XferNode *n = FileXferList; n; n = n->next) {
        if (n->state == XFER_ERROR) {
            Err_Add("%s", n->message);
            errors++;
            AutoLoad = AutoSave = 0;
        } else if (n->state == XFER_SKIPPED) {
            // A skipped node is no error and opens no error page, but it does end automatic
            // loading or saving.
            AutoLoad = AutoSave = 0;
        } else if (n->state == XFER_DONE) {
            if (FMEMAllLoad)
                file_into_folder(n);
            else if (contains(n->source, "MYHOST:") && contains(n->source, ".GUI_") && contains(n->source, ".PST") &&
                     contains(n->destination, "PNL") && contains(n->destination, ":GUI_") &&
                     contains(n->destination, ".PST"))
                Net_SendCommand("put Info@Operation Setup Data@SRAM Map KeyCode#true");
        }
    }
    int result = 0;
    // The error page takes precedence. Without errors the current page is opened again, but only
    // after a background transfer.
    if (errors) {
        GL_CreatePage = PAGE_ERROR;
        result = 1;
    } else if (BkgdFileTransfer_Check(0)) {
        GL_CreatePage = GL_NowPage;
    }
    if (AutoLoad)
        AutoLoadRequest = GL_ContinuousLoad;
    if (AutoSave)
        AutoSaveRequest = GL_ContinuousLoad;
    return result;
}

// --- rename and delete --------------------------------------------------------------

int single_rename_sel()
{
    if (ListSelC < 0 || ListSelC >= static_cast<int>(ListC.size()))
        return -1;
    if (DevC == STORE_REGISTER)
        return single_rename_reg();
    const char *name = ListC[ListSelC].name;
    if (RegionGrp == 23) {
        char stored[16];
        ktr_strncpy(stored, dispname2fname(name), 12);
        // The display name "abc (S)" becomes "Sabc": "S" is set aside here and "abc" is what the
        // window offers for editing.
        MSBackup[0] = stored[0];
        MSBackup[1] = 0;
        ktr_strncpy(FMDefaultName, stored[0] ? stored + 1 : "", sizeof FMDefaultName);
        name = FMDefaultName;
    }
    CreateWindow(3, "File Name", name, WinTextFn{rename_entered}, 8, nullptr);
    return 0;
}

int single_rename_exec(const char *name) { return rename_on_store(name, info2name, false); }

int single_rename_reg()
{
    // With no region selected, or on a row kind without register commands, the window does not
    // open.
    if (regions_selected() <= 0 || ListSelC < 0 || ListSelC >= static_cast<int>(ListC.size()))
        return -1;
    CreateWindow(3, "Name", ListC[ListSelC].name, WinTextFn{register_rename_entered}, 8, nullptr);
    return 0;
}

namespace {
void mm_register_rename_entered(const char *text)
{
    // Counts from 1 while ListSelC counts from 0; it has to be set before the rename below is
    // called.
    register_list1 = ListSelC + 1;
    mm_rename_rename(text);
    refill_single();
    GL_CreatePage = GL_NowPage;
}
} // namespace

int mm_single_rename_sel()
{
    if (ListSelC < 0 || ListSelC >= static_cast<int>(ListC.size()))
        return -1;
    if (DevC == STORE_REGISTER)
        CreateWindow(3, "Name", ListC[ListSelC].name, WinTextFn{mm_register_rename_entered}, 8, nullptr);
    else
        CreateWindow(3, "File Name", ListC[ListSelC].name, WinTextFn{mm_rename_entered}, 8, nullptr);
    return 0;
}

int mm_single_rename_exec(const char *name) { return rename_on_store(name, mm_info2name, true); }

int single_delete_sel()
{
    if (DevC == STORE_REGISTER)
        return single_delete_reg();
    return delete_on_store(info2name);
}

int single_delete_exec(int answer)
{
    DetailDelete_PaneID = 0;
    // Any answer but 1 drops the prepared list, so that a later operation cannot run it.
    if (answer != 1) {
        File_XferList_RemoveAll(&FileXferList);
        return -1;
    }
    return File_ExecRemoveList(&FileXferList, single_done, 0) < 0 ? -1 : 0;
}

int single_delete_reg()
{
    if (regions_selected() <= 0)
        return -1;
    CreateWindow(5, "Delete", 1, "This operation will cause the data to be\ndeleted.\n\nContinue?",
                 WinOkFn{register_delete_yes}, 0);
    return 0;
}

int mm_single_delete_sel()
{
    if (DevC != STORE_REGISTER)
        return delete_on_store(mm_info2name);
    // On the processor side the delete runs at once, without a question from this function. Rows
    // count from 1 here.
    int first = mm_range_first(ListSelC + 1, ListNum);
    mm_register_delete_exec(first, ListNum);
    refill_single();
    GL_CreatePage = GL_NowPage;
    return 0;
}

void file_version_files(const char *source, const char *destination)
{
    if (source && destination)
        add_version_files(source, destination);
}

namespace {

int removal_gate_done(int label, intptr_t data, const char *text)
{
    // The gate travels as the callback's integer argument, so it must stay alive at the same
    // address until its last removal has answered.
    auto *gate = reinterpret_cast<RemovalGate *>(data);
    auto it = std::find(gate->labels.begin(), gate->labels.end(), label);
    // A label the gate does not hold, for instance after a reset, is ignored and cannot trigger
    // `then`.
    if (it == gate->labels.end())
        return 0;
    gate->labels.erase(it);
    // A removal that ended badly is logged but still counts as ended, so `then` runs regardless of
    // how the removals went.
    if (text && text[0] != 'O')
        Log_Output(1, LOGMOD_PAGES, "%s: a target directory removal ended with %s", gate->what, text);
    // While the gate is open more removals may follow, so an early last answer does not start
    // `then`; closing the gate does that.
    if (gate->labels.empty() && !gate->open && gate->then)
        gate->then();
    return 0;
}

} // namespace

// Starts a group of directory removals that `then` waits for. The order is begin, any number of
// removals, then close. A gate that is still open or still has answers outstanding is refused and
// left unchanged.
int removal_gate_begin(RemovalGate *gate, void (*then)())
{
    if (!gate->labels.empty() || gate->open) {
        Log_Output(3, LOGMOD_PAGES, "%s refused: the last one has not ended", gate->what);
        return -1;
    }
    gate->then = then;
    gate->open = 1;
    return 0;
}

int removal_gate_rmdir(RemovalGate *gate, const char *dir)
{
    const int label = File_ExecRmdir(dir, removal_gate_done, reinterpret_cast<intptr_t>(gate));
    // A removal that could not be sent adds no label, so the gate does not wait for it. The gate
    // stays open and the caller still has to close it.
    if (label < 0) {
        Log_Output(3, LOGMOD_PAGES, "%s: the removal of %s could not be sent", gate->what, dir);
        return -1;
    }
    gate->labels.push_back(label);
    return 0;
}

void removal_gate_close(RemovalGate *gate)
{
    gate->open = 0;
    // With no removal sent, or all of them answered already, `then` runs inside this call;
    // otherwise the last answer runs it.
    if (gate->labels.empty() && gate->then)
        gate->then();
}

int removal_gate_pending(const RemovalGate *gate) { return static_cast<int>(gate->labels.size()); }

void removal_gate_reset(RemovalGate *gate)
{
    // Forgets the outstanding labels without running `then`; answers that still arrive find no
    // label and do nothing.
    gate->labels.clear();
    gate->open = 0;
}

void file_xfer_Reset()
{
    // Drops the pending list together with its notes, so that no later end of transfer removes
    // files on account of an abandoned one.
    File_XferList_RemoveAll(&FileXferList);
    Replaced.clear();
    Written.clear();
    FMDefaultName[0] = MSBackup[0] = 0;
    DetailDelete_PaneID = 0;
    AutoLoad = AutoSave = FMEMAllLoad = AutoLoadRequest = AutoSaveRequest = 0;
}
