// The register store: link directories of the loaded EDL, their backups for
// undo and redo.
//
// Each edit with registers owns a directory "%04d" (its link number) in the
// directory of the EDL. A change of the list asks for directory work during
// its key (lo_intRegTrigger); the work runs after the key (lo_intRegBackup)
// next to the ring's backup, and every slot of the ring keeps what the change
// leaving it did: the link numbers it added (g_lo_addRegBit) and the link
// directories it removed (parked in "delReg.<slot>" of the data directory),
// plus a copy of the register work area "REG_NEW/" ("newReg.<slot>").
//
// Directories are removed, moved and copied with file-system calls only,
// never through a command line, and every path is checked to lie inside the
// data directory: project and EDL names with blanks, '*' or a leading '-'
// are plain names here.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <system_error>

#include "zekmain/file_utility/flo_if.h"
#include "zekmain/list_operation/lo_int_local.h"
#include "zekmain/system/zek_sys.h"

namespace fs = std::filesystem;

char g_lo_CurRegFiles[LO_PATH_MAX];
_LoLinkBit g_lo_curRegBit;
char g_lo_delReg[LO_INT_BACKUP_SLOTS][LO_PATH_MAX];
_LoLinkBit g_lo_addRegBit[LO_INT_BACKUP_SLOTS];
char g_lo_newReg[LO_INT_BACKUP_SLOTS][LO_PATH_MAX];
char g_lo_EditWorkReg[LO_PATH_MAX];
char g_lo_EditCopyPath[LO_PATH_MAX];
_LoLinkBit g_lo_editAddRegBit;
_LoLinkBit g_lo_editDelRegBit;
_LoLinkBit g_lo_tmpRegBit;

namespace {

constexpr int LINK_MIN = 1;
constexpr int LINK_MAX = 9999;

void copy_path(char *dst, const char *src)
{
    std::snprintf(dst, LO_PATH_MAX, "%s", src != nullptr ? src : "");
}

bool any_bit(const _LoLinkBit &bits)
{
    for (int32_t w : bits.bits)
        if (w != 0)
            return true;
    return false;
}

int count_bits(_LoLinkBit &bits)
{
    int n = 0;
    for (int k = lo_linkBitGetFillNo(&bits, 0); k >= LINK_MIN && k <= LINK_MAX; k = lo_linkBitGetFillNo(&bits, k))
        ++n;
    return n;
}

// The link directory of a number as a board path: "%s/%04d".
std::string link_dir(const char *dir, int number)
{
    char buf[LO_PATH_MAX + 8];
    std::snprintf(buf, sizeof(buf), "%s/%04d", dir, number);
    return buf;
}

// A board path on this machine, refused (with a line) when it does not lie
// inside the data directory.
bool resolve(const char *func, const std::string &board, fs::path *out)
{
    const std::string p = lo_board_path(board.c_str());
    if (p.empty() || !lo_inside_data_dir(p)) {
        std::fprintf(stderr, "%s: path outside the data directory (%s).\n", func, board.c_str());
        return false;
    }
    *out = fs::path(p);
    return true;
}

// Two board paths resolved as by resolve; false when either is refused.
bool resolve_pair(const char *func, const std::string &from, const std::string &to, fs::path *f, fs::path *t)
{
    return resolve(func, from, f) && resolve(func, to, t);
}

int fs_fail(const char *func, const char *op, const fs::path &p, const std::error_code &ec)
{
    std::fprintf(stderr, "%s: %s(%s) errno=%d.\n", func, op, p.c_str(), ec.value());
    return -1;
}

// Removes a file or directory tree; a missing one is no failure.
int remove_tree(const char *func, const std::string &board)
{
    fs::path p;
    if (!resolve(func, board, &p))
        return -1;
    std::error_code ec;
    fs::remove_all(p, ec);
    return ec ? fs_fail(func, "remove", p, ec) : 0;
}

// A directory emptied: removed and made again with mode 0775.
int empty_dir(const char *func, const std::string &board)
{
    if (remove_tree(func, board) != 0)
        return -1;
    fs::path p;
    if (!resolve(func, board, &p))
        return -1;
    if (mkdir(p.c_str(), 0775) != 0) {
        std::fprintf(stderr, "%s: mkdir(%s) errno=%d.\n", func, p.c_str(), errno);
        return -1;
    }
    return 0;
}

// One file or directory moved to a new name (copied and removed when the
// two lie on different file systems).
int move_path(const char *func, const fs::path &from, const fs::path &to)
{
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec == std::errc::cross_device_link) {
        ec.clear();
        fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
        if (!ec)
            fs::remove_all(from, ec);
    }
    return ec ? fs_fail(func, "rename", from, ec) : 0;
}

int move_board(const char *func, const std::string &from, const std::string &to)
{
    fs::path f, t;
    if (!resolve_pair(func, from, to, &f, &t))
        return -1;
    return move_path(func, f, t);
}

int copy_path_tree(const char *func, const fs::path &from, const fs::path &to)
{
    std::error_code ec;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    return ec ? fs_fail(func, "copy", from, ec) : 0;
}

// A link directory copied under another number (or into another EDL).
int copy_board(const char *func, const std::string &from, const std::string &to)
{
    fs::path f, t;
    if (!resolve_pair(func, from, to, &f, &t))
        return -1;
    return copy_path_tree(func, f, t);
}

// Every entry of one directory moved (move) or copied into another; a
// missing or empty source has nothing to give. All entries are tried.
int transfer_entries(const char *func, const std::string &from, const std::string &to, bool move)
{
    fs::path f, t;
    if (!resolve_pair(func, from, to, &f, &t))
        return -1;
    std::error_code ec;
    if (!fs::is_directory(f, ec))
        return 0;
    int result = 0;
    for (fs::directory_iterator it(f, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path target = t / it->path().filename();
        if ((move ? move_path(func, it->path(), target) : copy_path_tree(func, it->path(), target)) != 0)
            result = -1;
    }
    if (ec)
        result = fs_fail(func, "readdir", f, ec);
    return result;
}

// Every entry of a directory removed; the directory stays.
int clear_entries(const char *func, const std::string &board)
{
    fs::path p;
    if (!resolve(func, board, &p))
        return -1;
    std::error_code ec;
    if (!fs::is_directory(p, ec))
        return 0;
    int result = 0;
    for (fs::directory_iterator it(p, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e2;
        fs::remove_all(it->path(), e2);
        if (e2)
            result = fs_fail(func, "remove", it->path(), e2);
    }
    return result;
}

// Slot directories, built from the data directory: "%s/delReg.%d" and
// "%snewReg.%d".
void lir_make_slot_paths()
{
    const char *d = g_zek_data_dir[0] != 0 ? g_zek_data_dir : "./";
    for (int i = 0; i < LO_INT_BACKUP_SLOTS; ++i) {
        std::snprintf(g_lo_delReg[i], LO_PATH_MAX, "%s/delReg.%d", d, i);
        std::snprintf(g_lo_newReg[i], LO_PATH_MAX, "%snewReg.%d", d, i);
    }
}

bool slot_ok(int slot) { return slot >= 0 && slot <= LO_INT_BACKUP_MAX; }
int slot_before(int slot) { return slot == 0 ? LO_INT_BACKUP_MAX : slot - 1; }
int slot_after(int slot) { return slot == LO_INT_BACKUP_MAX ? 0 : slot + 1; }

// Whether two board paths name the same directory.
bool same_dir(const char *a, const char *b)
{
    if (a == nullptr || b == nullptr || a[0] == 0 || b[0] == 0)
        return false;
    auto norm = [](const char *s) {
        std::string p = fs::path(lo_board_path(s)).lexically_normal().string();
        while (p.size() > 1 && p.back() == '/')
            p.pop_back();
        return p;
    };
    return norm(a) == norm(b);
}

// The link directories of a directory: entries named by "%04d" of a number
// 1 .. 9999 that are directories. Anything else is not a link.
int lir_get_linkbit_from_dir(const char *path, _LoLinkBit *bits)
{
    lo_linkBitInitBit(bits);
    const std::string p = lo_board_path(path);
    DIR *dir = p.empty() ? nullptr : opendir(p.c_str());
    if (dir == nullptr) {
        std::fprintf(stderr, "%s: opendir() error(%d).\n", "lir_get_linkbit_from_dir", errno);
        return -1;
    }
    while (const dirent *e = readdir(dir)) {
        const char *name = e->d_name;
        if (std::strlen(name) != 4)
            continue;
        bool digits = true;
        for (int i = 0; i < 4; ++i)
            digits = digits && name[i] >= '0' && name[i] <= '9';
        if (!digits)
            continue;
        const int n = (name[0] - '0') * 1000 + (name[1] - '0') * 100 + (name[2] - '0') * 10 + (name[3] - '0');
        if (n < LINK_MIN || n > LINK_MAX)
            continue;
        struct stat st;
        const std::string full = p + "/" + name;
        if (stat(full.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            continue;
        lo_linkBitSetNo(bits, n);
    }
    closedir(dir);
    return 0;
}

int lir_init_delRegNo(int i) { return empty_dir("lir_init_delRegNo", g_lo_delReg[i]); }
int lir_init_newRegNo(int i) { return empty_dir("lir_init_newRegNo", g_lo_newReg[i]); }

int lir_init_delReg()
{
    lir_make_slot_paths();
    for (int i = 0; i < LO_INT_BACKUP_SLOTS; ++i)
        if (lir_init_delRegNo(i) != 0)
            return -1;
    return 0;
}

int lir_init_newReg()
{
    lir_make_slot_paths();
    int result = 0;
    for (int i = 0; i < LO_INT_BACKUP_SLOTS; ++i)
        if (lir_init_newRegNo(i) != 0)
            result = -1;
    return result;
}

// The register work area "REG_NEW/" as a board path ("" when there is none).
std::string work_area()
{
    char full[LO_PATH_MAX];
    reg_file_make_full_path(full, sizeof(full), "REG_NEW/");
    return full;
}

// A work path given by name (beginning with 'R') or as a path.
std::string work_path(const char *work)
{
    if (work == nullptr || work[0] == 0)
        return std::string();
    if (work[0] == 'R') {
        char full[LO_PATH_MAX];
        reg_file_make_full_path(full, sizeof(full), work);
        return full;
    }
    return work;
}

// A link directory parked in a slot directory (or removed when the ring is
// off and there is no slot to keep it for).
int park(int slot, int number)
{
    const std::string from = link_dir(g_lo_CurRegFiles, number);
    if (!slot_ok(slot))
        return remove_tree("lir_park", from);
    return move_board("lir_park", from, link_dir(g_lo_delReg[slot], number));
}

// After an edit or copy job: the directory read again must agree with the
// bitmap.
int check_current()
{
    if (lir_get_linkbit_from_dir(g_lo_CurRegFiles, &g_lo_tmpRegBit) != 0)
        return -1;
    if (std::memcmp(&g_lo_tmpRegBit, &g_lo_curRegBit, sizeof(_LoLinkBit)) != 0) {
        std::fprintf(stderr, "%s: link directories differ from the links.\n", "lir_check_current");
        return -1;
    }
    return 0;
}

// The end of a job on the new slot a: its parked directories and added
// numbers are forgotten.
int close_slot(int a)
{
    if (!slot_ok(a))
        return 0;
    lo_linkBitInitBit(&g_lo_addRegBit[a]);
    return lir_init_delRegNo(a);
}

// The start of an edit or copy job on the current slot a: the slot b before
// it is emptied of parked directories and takes the added numbers (b is -1
// with the ring off).
int open_job(int *a, int *b)
{
    lir_make_slot_paths();
    *a = g_loIntBackupInfo.curNo;
    const bool ring = slot_ok(*a);
    *b = ring ? slot_before(*a) : -1;
    int result = 0;
    if (ring) {
        if (lir_init_delRegNo(*b) != 0)
            result = -1;
        g_lo_addRegBit[*b] = g_lo_editAddRegBit;
    }
    return result;
}

// The end of an edit or copy job: the job forgotten, the directory checked
// against the bitmap and the slot a closed.
int close_job(int a, int result)
{
    lo_intRegClearJob();
    if (result == 0)
        result = check_current();
    if (close_slot(a) != 0)
        result = -1;
    return result;
}

// The link directories of the deleted numbers copied, pair by pair, to the
// added numbers under to_dir; with stop the first failure ends the copying.
// A different count of the two is an internal error (line given).
int copy_links(const char *func, int line, const char *to_dir, bool stop)
{
    if (count_bits(g_lo_editDelRegBit) != count_bits(g_lo_editAddRegBit)) {
        std::fprintf(stderr, "%s()-%d. internal error.\n", func, line);
        return -1;
    }
    int result = 0;
    int s = lo_linkBitGetFillNo(&g_lo_editDelRegBit, 0);
    int t = lo_linkBitGetFillNo(&g_lo_editAddRegBit, 0);
    while (s >= LINK_MIN && s <= LINK_MAX && t >= LINK_MIN && t <= LINK_MAX) {
        if (copy_board(func, link_dir(g_lo_CurRegFiles, s), link_dir(to_dir, t)) != 0) {
            result = -1;
            if (stop)
                break;
        }
        s = lo_linkBitGetFillNo(&g_lo_editDelRegBit, s);
        t = lo_linkBitGetFillNo(&g_lo_editAddRegBit, t);
    }
    return result;
}

int lir_do_edit()
{
    int a, b;
    int result = open_job(&a, &b);
    for (int n = lo_linkBitGetFillNo(&g_lo_editDelRegBit, 0); n >= LINK_MIN && n <= LINK_MAX;
         n = lo_linkBitGetFillNo(&g_lo_editDelRegBit, n))
        if (park(b, n) != 0)
            result = -1;
    const int add = lo_linkBitGetFillNo(&g_lo_editAddRegBit, 0);
    if (add >= LINK_MIN && add <= LINK_MAX) {
        const std::string dir = link_dir(g_lo_CurRegFiles, add);
        fs::path p;
        std::error_code ec;
        if (!resolve("lir_do_edit", dir, &p)) {
            result = -1;
        } else if (mkdir(p.c_str(), 0775) != 0 && !(errno == EEXIST && fs::is_directory(p, ec))) {
            std::fprintf(stderr, "%s: mkdir(%s) errno=%d.\n", "lir_do_edit", p.c_str(), errno);
            result = -1;
        } else if (same_dir(g_lo_EditWorkReg, g_lo_CurRegFiles)) {
            // The EDL directory itself is no work area: its entries stay.
            std::fprintf(stderr, "%s: work directory is the EDL directory (%s).\n", "lir_do_edit", g_lo_EditWorkReg);
            result = -1;
        } else if (transfer_entries("lir_do_edit", g_lo_EditWorkReg, dir, true) != 0) {
            result = -1;
        }
    }
    for (int w = 0; w < LO_LINK_BIT_WORDS; ++w)
        g_lo_curRegBit.bits[w] = (g_lo_curRegBit.bits[w] & ~g_lo_editDelRegBit.bits[w]) | g_lo_editAddRegBit.bits[w];
    return close_job(a, result);
}

int lir_do_copy()
{
    int a, b;
    int result = open_job(&a, &b);
    if (copy_links("lir_do_copy", 618, g_lo_CurRegFiles, false) != 0)
        result = -1;
    lo_linkBitInitBit(&g_lo_editDelRegBit);
    for (int w = 0; w < LO_LINK_BIT_WORDS; ++w)
        g_lo_curRegBit.bits[w] |= g_lo_editAddRegBit.bits[w];
    return close_job(a, result);
}

int lir_do_merge()
{
    const int result = copy_links("lir_do_merge", 692, g_lo_EditCopyPath, true);
    lo_intRegClearJob();
    return result;
}

// The work area saved into newReg.i.
int lir_do_backup_newReg(int i)
{
    if (!slot_ok(i))
        return -1;
    int result = lir_init_newRegNo(i);
    const std::string work = work_area();
    if (result == 0 && !work.empty())
        result = transfer_entries("lir_do_backup_newReg", work, g_lo_newReg[i], false);
    return result;
}

// The work area given back from newReg.i.
int lir_load_npReg_backup(int i, const std::string &work)
{
    if (!slot_ok(i) || work.empty())
        return -1;
    int result = clear_entries("lir_load_npReg_backup", work);
    if (transfer_entries("lir_load_npReg_backup", g_lo_newReg[i], work, false) != 0)
        result = -1;
    return result;
}

// Every entry of a slot directory moved back into the current directory.
int lir_move_back(const char *from, const char *to)
{
    if (from == nullptr || to == nullptr || to[0] == 0) {
        std::fprintf(stderr, "%s(%d): param null\n", "lir_move_back", __LINE__);
        return -1;
    }
    fs::path f;
    if (!resolve("lir_move_back", from, &f))
        return -1;
    std::error_code ec;
    if (!fs::is_directory(f, ec)) {
        std::fprintf(stderr, "%s(%d): opendir err\n", "lir_move_back", __LINE__);
        return -1;
    }
    return transfer_entries("lir_move_back", from, to, true);
}

int lir_undo_redo(int from, int to)
{
    int result = 0;
    for (int n = lo_linkBitGetFillNo(&g_lo_addRegBit[from], 0); n >= LINK_MIN && n <= LINK_MAX;
         n = lo_linkBitGetFillNo(&g_lo_addRegBit[from], n))
        if (park(to, n) != 0)
            result = -1;
    lo_linkBitInitBit(&g_lo_addRegBit[from]);
    if (lir_get_linkbit_from_dir(g_lo_delReg[from], &g_lo_addRegBit[to]) != 0)
        result = -1;
    if (any_bit(g_lo_addRegBit[to]) && lir_move_back(g_lo_delReg[from], g_lo_CurRegFiles) != 0)
        result = -1;
    if (lir_get_linkbit_from_dir(g_lo_CurRegFiles, &g_lo_curRegBit) != 0)
        result = -1;
    return result;
}

// One undo (to the slot after the current one, which saves the work area
// when it is the redo limit) or redo (to the slot before) of the register
// store; the work area is given back from the current slot.
int undo_redo_step(const char *work_area_path, bool undo)
{
    const int from = g_loIntBackupInfo.curNo;
    if (!slot_ok(from))
        return -1;
    lir_make_slot_paths();
    const int to = undo ? slot_after(from) : slot_before(from);
    int result = lir_undo_redo(from, to);
    if (undo && to == g_loIntBackupInfo.redoLmt && lir_do_backup_newReg(to) != 0)
        result = -1;
    const std::string work = work_path(work_area_path);
    if (!work.empty() && lir_load_npReg_backup(from, work) != 0)
        result = -1;
    return result;
}

} // namespace

// ---- shared helpers ------------------------------------------------------------------

bool lo_inside_data_dir(const std::string &path)
{
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(fs::path(lo_board_path(lo_data_dir_board().c_str())), ec);
    if (ec)
        return false;
    const fs::path full = fs::weakly_canonical(fs::path(path), ec);
    if (ec)
        return false;
    const fs::path rel = full.lexically_relative(root);
    if (rel.empty() || rel.is_absolute())
        return false;
    const std::string first = rel.begin()->string();
    return first != ".." && first != ".";
}

void lo_intRegClearJob()
{
    g_lo_EditWorkReg[0] = 0;
    g_lo_EditCopyPath[0] = 0;
    lo_linkBitInitBit(&g_lo_editAddRegBit);
    lo_linkBitInitBit(&g_lo_editDelRegBit);
}

// ---- interfaces -----------------------------------------------------------------------

int lo_intRegInit(const char *edl_dir)
{
    lir_make_slot_paths();
    copy_path(g_lo_CurRegFiles, edl_dir);
    int result = lir_get_linkbit_from_dir(g_lo_CurRegFiles, &g_lo_curRegBit);
    if (result == 0)
        result = lir_init_delReg();
    for (_LoLinkBit &b : g_lo_addRegBit)
        lo_linkBitInitBit(&b);
    lo_intRegClearJob();
    lir_init_newReg();
    return result;
}

int lo_intRegTrigger(const _LoLinkBit *add, const _LoLinkBit *del, const char *work_dir, const char *copy_target)
{
    const bool work = work_dir != nullptr && work_dir[0] != 0;
    const bool copy = copy_target != nullptr && copy_target[0] != 0;
    if (!work && !copy) {
        std::fprintf(stderr, "%s: %d: Internal Error.\n", "lo_intRegTrigger", 127);
        g_lo_EditCopyPath[0] = 0;
        return -1;
    }
    if (add != nullptr)
        g_lo_editAddRegBit = *add;
    else
        lo_linkBitInitBit(&g_lo_editAddRegBit);
    if (del != nullptr)
        g_lo_editDelRegBit = *del;
    else
        lo_linkBitInitBit(&g_lo_editDelRegBit);
    copy_path(g_lo_EditWorkReg, work ? work_dir : "");
    copy_path(g_lo_EditCopyPath, copy ? copy_target : "");
    return 0;
}

int lo_intRegBackup()
{
    if (g_lo_EditWorkReg[0] != 0)
        return lir_do_edit();
    if (g_lo_EditCopyPath[0] != 0 && same_dir(g_lo_EditCopyPath, g_lo_CurRegFiles))
        return lir_do_copy();
    return 0;
}

int lo_intRegMerge()
{
    if (g_lo_EditCopyPath[0] != 0 && !same_dir(g_lo_EditCopyPath, g_lo_CurRegFiles))
        return lir_do_merge();
    return 0;
}

int lo_intRegPreBackup()
{
    const int a = g_loIntBackupInfo.curNo;
    if (!slot_ok(a))
        return 0;
    lir_make_slot_paths();
    int result = lir_do_backup_newReg(slot_before(a));
    if (close_slot(a) != 0)
        result = -1;
    return result;
}

int lo_intRegUndo(const char *work_area_path) { return undo_redo_step(work_area_path, true); }

int lo_intRegRedo(const char *work_area_path) { return undo_redo_step(work_area_path, false); }

int lo_intRegForceDelete(const char *dir, const _LoLinkBit *bits)
{
    if (dir == nullptr || bits == nullptr)
        return -1;
    _LoLinkBit b = *bits;
    for (int n = lo_linkBitGetFillNo(&b, 0); n >= LINK_MIN && n <= LINK_MAX; n = lo_linkBitGetFillNo(&b, n))
        if (remove_tree("lo_intRegForceDelete", link_dir(dir, n)) != 0)
            return -1;
    return 0;
}
