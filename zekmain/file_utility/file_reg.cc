// Register files of edits and their register directories: names, where the
// directories lie, and the small file operations on them.
//
// The operations follow the editor's command lines ("/bin/rm -rf <dir>*.SSS",
// "/bin/mv -f <from>*.SKF <to>.", "/bin/cp -Rfp ...") but run without a
// shell: the wildcard is matched here against the directory's entries and
// each match is removed, renamed or copied by a file-system call of its own.
// A directory name that could leave the data tree (a "..", a '/' inside,
// quotes, control or shell characters) is refused with a line on standard
// error, and so is any path that resolves outside the data directory.
#include "zekmain/file_utility/file_reg_int.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fnmatch.h>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/panel_env.h"
#include "zekmain/auto_ex/ax_track.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/list_operation/lo_paths.h"
#include "zekmain/system/zek_sys.h"

namespace fs = std::filesystem;

namespace {

constexpr uint32_t KIND_IP = 1, KIND_EFF = 2, KIND_SS = 4, KIND_ALL = 7;

// Characters that have no place in a register directory name: the name
// travels into request files and once travelled into shell lines.
bool name_char_ok(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

// A register directory name: relative, one component ending in '/'.
bool good_dir_name(const char *name)
{
    if (name == nullptr || name[0] == 0)
        return false;
    std::string_view s(name);
    if (s.back() != '/' || s.size() < 2 || s.find("..") != std::string_view::npos)
        return false;
    for (char c : s.substr(0, s.size() - 1))
        if (!name_char_ok(c))
            return false;
    return true;
}

// A project or EDL name as a path component: no '/', no "..", no quotes or
// control characters.
bool good_component(const char *name)
{
    if (name == nullptr || name[0] == 0)
        return false;
    std::string_view s(name);
    if (s.find("..") != std::string_view::npos || s.find('/') != std::string_view::npos)
        return false;
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"' || c == '\'' || u < 0x20 || u == 0x7F)
            return false;
    }
    return true;
}

void bad_name(const char *func) { std::fprintf(stderr, "[%s] bad directory name\n", func); }

// The local path of a board path (below PANEL_ROOT when it is set).
fs::path local(const std::string &board) { return fs::path(panel_path(board)); }

// Whether a local path lies below the data directory once links and dots
// are resolved.
bool inside_data_dir(const fs::path &p)
{
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(local(lo_data_dir_board()), ec);
    if (ec)
        return false;
    const fs::path full = fs::weakly_canonical(p, ec);
    if (ec)
        return false;
    const fs::path rel = full.lexically_relative(root);
    if (rel.empty())
        return false;
    const std::string first = rel.begin()->string();
    return first != ".." && first != "." && !rel.is_absolute();
}

// The board path of a register directory name; nothing for a null name or
// an EDL name while no project or EDL is open; refused (logged) when bad.
std::optional<std::string> board_of(const char *func, const char *name, bool *bad)
{
    *bad = false;
    if (name == nullptr)
        return std::nullopt;
    if (!good_dir_name(name)) {
        *bad = true;
        bad_name(func);
        return std::nullopt;
    }
    std::string full;
    if (name[0] == 'R') {
        full = lo_data_dir_board() + g_zek_ui_if_work_dir + name;
    } else {
        const char *proj = file_get_cur_proj();
        const char *edl = file_get_cur_edl();
        if (proj == nullptr || edl == nullptr || proj[0] == 0 || edl[0] == 0)
            return std::nullopt;
        if (!good_component(proj) || !good_component(edl)) {
            *bad = true;
            bad_name(func);
            return std::nullopt;
        }
        full = lo_data_dir_board() + g_zek_proj_top_dir + proj + "/" + edl + "/" + name;
    }
    if (!inside_data_dir(local(full))) {
        *bad = true;
        bad_name(func);
        return std::nullopt;
    }
    return full;
}

// The local folder of a register directory name.
std::optional<fs::path> resolve(const char *func, const char *name, bool *bad)
{
    std::optional<std::string> b = board_of(func, name, bad);
    if (!b)
        return std::nullopt;
    return local(*b);
}

// A full register path (board form, as reg_file_make_full_path gives it).
std::optional<fs::path> resolve_full(const char *func, const char *path)
{
    if (path == nullptr)
        return std::nullopt;
    std::string_view s(path);
    bool ok = !s.empty() && s.find("..") == std::string_view::npos;
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"' || c == '\'' || u < 0x20 || u == 0x7F)
            ok = false;
    }
    fs::path p = local(path);
    if (!ok || !inside_data_dir(p)) {
        bad_name(func);
        return std::nullopt;
    }
    return p;
}

bool file_exists(const fs::path &p)
{
    std::FILE *f = std::fopen(p.c_str(), "rb");
    if (f == nullptr)
        return false;
    std::fclose(f);
    return true;
}

// Entries of dir whose names match the pattern as the shell would expand
// it (a leading '.' is not matched by a wildcard).
std::vector<fs::path> glob(const fs::path &dir, const char *pattern)
{
    std::vector<fs::path> out;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string n = it->path().filename().string();
        if (fnmatch(pattern, n.c_str(), FNM_PERIOD) == 0)
            out.push_back(it->path());
    }
    return out;
}

// "/bin/rm -rf <dir><pattern>": 0 (rm -f answers success for no match).
int rm_pattern(const fs::path &dir, const char *pattern)
{
    int result = 0;
    for (const fs::path &p : glob(dir, pattern)) {
        std::error_code ec;
        fs::remove_all(p, ec);
        if (ec) {
            std::fprintf(stderr, "[reg_file_rm] %s: %s\n", p.c_str(), ec.message().c_str());
            result = -1;
        }
    }
    return result;
}

// "/bin/mv -f <from><pattern> <to>." and "/bin/cp -Rfp ...".
int mv_cp_pattern(const fs::path &from, const char *pattern, const fs::path &to, bool move)
{
    int result = 0;
    for (const fs::path &p : glob(from, pattern)) {
        const fs::path dst = to / p.filename();
        std::error_code ec;
        if (move) {
            fs::rename(p, dst, ec);
            if (ec == std::errc::cross_device_link) {
                ec.clear();
                fs::remove_all(dst, ec);
                fs::copy(p, dst, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
                if (!ec)
                    fs::remove_all(p, ec);
            }
        } else {
            if (fs::is_directory(p, ec))
                fs::copy(p, dst, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
            else
                fs::copy_file(p, dst, fs::copy_options::overwrite_existing, ec);
            if (!ec) {
                std::error_code e2;
                fs::last_write_time(dst, fs::last_write_time(p, e2), e2);
                fs::permissions(dst, fs::status(p, e2).permissions(), e2);
            }
        }
        if (ec) {
            std::fprintf(stderr, "[%s] %s: %s\n", move ? "reg_file_move" : "reg_file_copy", p.c_str(),
                         ec.message().c_str());
            result = -1;
        }
    }
    return result;
}

// The patterns of a kind mask, in command order.
std::vector<const char *> kind_patterns(uint32_t kinds)
{
    if ((kinds & KIND_ALL) == KIND_ALL)
        return {"*.*"};
    std::vector<const char *> v;
    if (kinds & KIND_IP)
        v.push_back("*.SSS");
    if (kinds & KIND_EFF) {
        v.push_back("*.SKF");
        v.push_back("*.DKF");
    }
    if (kinds & KIND_SS)
        v.push_back("*.SSN");
    return v;
}

int transfer(const char *func, const char *from, const char *to, uint32_t kinds, int clear_first, bool move)
{
    if (from == nullptr || to == nullptr)
        return 0;
    bool bad_f = false, bad_t = false;
    const std::optional<fs::path> s = resolve(func, from, &bad_f);
    const std::optional<fs::path> d = resolve(func, to, &bad_t);
    if (bad_f || bad_t)
        return -1;
    if (!s || !d)
        return 0;
    if (clear_first == 1)
        reg_file_del(to, kinds);
    std::error_code ec;
    if (!fs::is_directory(*s, ec))
        return 0;
    // The destination folder of an edit may not exist yet: it is made, as
    // the register directories of the work tree are at start-up.
    fs::create_directories(*d, ec);
    if (!fs::is_directory(*d, ec)) {
        std::fprintf(stderr, "[%s] cannot make %s\n", func, d->c_str());
        return -1;
    }
    int result = 0;
    for (const char *pat : kind_patterns(kinds))
        result = mv_cp_pattern(*s, pat, *d, move);
    return result;
}

// The id-dependent prefix of a register file name.
bool region_prefix(uint32_t id, char *out, size_t size)
{
    if (id == 42)
        std::snprintf(out, size, "PP");
    else if (id >= 43 && id <= 45)
        std::snprintf(out, size, "ME%u", id - 42);
    else if (id >= 46 && id <= 53)
        std::snprintf(out, size, "USR%u", id - 45);
    else if (id >= 54 && id <= 61)
        std::snprintf(out, size, "CH%u", id - 53);
    else
        return false;
    return true;
}

// One command per id of the set; the result of the last one.
int del_by_id(const char *func, const char *dir, const uint32_t *set, uint32_t first, uint32_t last,
              const char *lead, const char *tail)
{
    if (dir == nullptr || set == nullptr)
        return 0;
    bool bad = false;
    const std::optional<fs::path> p = resolve(func, dir, &bad);
    if (bad)
        return -1;
    if (!p)
        return 0;
    int result = 0;
    for (uint32_t id = first; id <= last; ++id) {
        char prefix[16];
        if (!reg_lgid_in(set, id) || !region_prefix(id, prefix, sizeof prefix))
            continue;
        char pattern[48];
        std::snprintf(pattern, sizeof pattern, "%s%s%s", lead, prefix, id >= 54 ? "*.DKF" : tail);
        result = rm_pattern(*p, pattern);
    }
    return result;
}

// The file name of a switcher region's register file (ids 42-53) with the
// extension ext; 0 for another id.
int region_file_name(char *buf, uint32_t id, const char *ext)
{
    if (id == 42)
        std::sprintf(buf, "PP_099.%s", ext);
    else if (id >= 43 && id <= 45)
        std::sprintf(buf, "ME%d_099.%s", int(id - 42), ext);
    else if (id >= 46 && id <= 53)
        std::sprintf(buf, "USR%d_099.%s", int(id - 45), ext);
    else
        return 0;
    return 1;
}

} // namespace

void reg_file_make_full_path(char *out, uint32_t size, const char *name)
{
    if (out == nullptr || size == 0 || name == nullptr)
        return;
    out[0] = 0;
    bool bad = false;
    const std::optional<std::string> b = board_of("reg_file_make_full_path", name, &bad);
    if (!b)
        return;
    if (b->size() >= size) {
        std::fprintf(stderr, "[reg_file_make_full_path] path too long for %u bytes\n", size);
        return;
    }
    std::memcpy(out, b->c_str(), b->size() + 1);
}

const char *reg_file_get_if_dir(const _DM_DATA *dm)
{
    return (dm != nullptr && (dm_get_edittag(dm) & 2u)) ? "REG_CUR/" : "REG_NEW/";
}

int reg_file_make_ipname(char *buf, uint32_t id)
{
    if (buf == nullptr)
        return 0;
    return region_file_name(buf, id, "SSS");
}

int reg_file_make_effname(char *buf, uint32_t id)
{
    if (buf == nullptr)
        return 0;
    if (region_file_name(buf, id, "SKF"))
        return 1;
    if (id < 54 || id > 61)
        return 0;
    std::sprintf(buf, "CH%d_0099.DKF", int(id - 53));
    return 1;
}

int reg_file_make_ssname(char *buf, uint32_t id, uint32_t reg)
{
    if (buf == nullptr || reg > 999)
        return 0;
    if (id == 42)
        std::sprintf(buf, "PP_%03u.SSN", reg);
    else if (id >= 43 && id <= 45)
        std::sprintf(buf, "ME%d_%03u.SSN", int(id - 42), reg);
    else if (id >= 46 && id <= 53)
        std::sprintf(buf, "USR%d_%03u.SSN", int(id - 45), reg);
    else
        return 0;
    return 1;
}

namespace {

// Whether any file named by the builder for ids first..last exists in dir.
int any_named(const char *func, const char *dir, int (*make)(char *, uint32_t), uint32_t first, uint32_t last)
{
    bool bad = false;
    const std::optional<fs::path> p = resolve(func, dir, &bad);
    if (!p)
        return 0;
    std::error_code ec;
    if (!fs::is_directory(*p, ec))
        return 0;
    for (uint32_t id = first; id <= last; ++id) {
        char name[32];
        if (make(name, id) && file_exists(*p / name))
            return 1;
    }
    return 0;
}

} // namespace

int reg_file_chk_ip(const char *dir) { return any_named("reg_file_chk", dir, reg_file_make_ipname, 42, 53); }

int reg_file_chk_eff(const char *dir) { return any_named("reg_file_chk", dir, reg_file_make_effname, 42, 61); }

int reg_file_chk_ss(const char *dir)
{
    bool bad = false;
    const std::optional<fs::path> p = resolve("reg_file_chk", dir, &bad);
    if (!p)
        return 0;
    std::error_code ec;
    for (fs::directory_iterator it(*p, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e2;
        if (it->path().filename().string().find(".SSN") != std::string::npos && !it->is_directory(e2))
            return 1;
    }
    return 0;
}

uint32_t reg_file_chk(const char *dir, uint32_t kinds)
{
    uint32_t found = 0;
    if ((kinds & KIND_IP) && reg_file_chk_ip(dir))
        found |= KIND_IP;
    if ((kinds & KIND_EFF) && reg_file_chk_eff(dir))
        found |= KIND_EFF;
    if ((kinds & KIND_SS) && reg_file_chk_ss(dir))
        found |= KIND_SS;
    return found;
}

int reg_file_chk_one_ss(const char *dir, uint32_t region, uint32_t reg)
{
    if (dir == nullptr || region > 11 || reg >= 100)
        return 0;
    const std::optional<fs::path> p = resolve_full("reg_file_chk_one_ss", dir);
    if (!p)
        return 0;
    char name[32];
    if (!reg_file_make_ssname(name, dm_swevt_cnv_lgid_actrgn(region), reg))
        return 0;
    return file_exists(*p / name) ? 1 : 0;
}

int reg_file_chk_lgid(const uint32_t *set)
{
    if (set == nullptr)
        return 0;
    for (uint32_t id = 42; id <= 61; ++id)
        if (reg_lgid_in(set, id))
            return 1;
    return 0;
}

namespace {

int mask_99(uint32_t *set, const char *dir, const char *func, int (*make)(char *, uint32_t))
{
    if (set == nullptr || dir == nullptr)
        return 0;
    const std::optional<fs::path> p = resolve_full(func, dir);
    int any = 0;
    for (uint32_t id = 42; id <= 61; ++id) {
        if (!reg_lgid_in(set, id))
            continue;
        char name[32];
        if (p && make(name, id) && file_exists(*p / name))
            any = 1;
        else
            reg_lgid_off(set, id);
    }
    return any;
}

} // namespace

int file_mask_ip_reg_file(uint32_t *set, const char *dir)
{
    return mask_99(set, dir, "file_mask_ip_reg_file", reg_file_make_ipname);
}

int file_mask_eff_reg_file(uint32_t *set, const char *dir)
{
    return mask_99(set, dir, "file_mask_eff_reg_file", reg_file_make_effname);
}

int file_mask_ss_reg_file(uint32_t *set, const char *dir)
{
    if (set == nullptr || dir == nullptr)
        return 0;
    const std::optional<fs::path> p = resolve_full("file_mask_ss_reg_file", dir);
    uint32_t (*regno)[4] = reg_xfer_ss_regno();
    int any = 0;
    for (uint32_t id = 0; id < 96; ++id) {
        if (!reg_lgid_in(set, id))
            continue;
        const uint32_t rgn = dm_swevt_cnv_actrgn_lgid(id);
        if (rgn >= FLO_REG_REGIONS) {
            reg_lgid_off(set, id);
            continue;
        }
        bool left = false;
        for (uint32_t bit = 0; bit < 128; ++bit) {
            if (!((regno[rgn][bit / 32] >> (bit % 32)) & 1u))
                continue;
            char name[32];
            if (p && reg_file_make_ssname(name, id, bit + 1) && file_exists(*p / name)) {
                left = true;
                any = 1;
            } else {
                regno[rgn][bit / 32] &= ~(1u << (bit % 32));
            }
        }
        if (!left)
            reg_lgid_off(set, id);
    }
    return any;
}

namespace {

// Every logical id the edit uses as recorder, from, to, audio or C source.
void used_ids(const _DM_DATA *edit, uint32_t *used)
{
    used[0] = used[1] = used[2] = 0;
    reg_lgid_on(used, dm_get_rec(edit));
    reg_lgid_on(used, dm_get_fromsrc(edit));
    reg_lgid_on(used, dm_get_tosrc(edit));
    reg_lgid_on(used, dm_get_audiosrc(edit));
    uint32_t c[3] = {};
    dm_get_csrc(edit, 7, c);
    for (int i = 0; i < 3; ++i)
        used[i] |= c[i];
}

} // namespace

int reg_file_make_eff_trgt(uint32_t *set, const _DM_DATA *edit, int skip_existing)
{
    if (set == nullptr || edit == nullptr)
        return 0;
    set[0] = set[1] = set[2] = 0;
    uint32_t used[3];
    used_ids(edit, used);
    int uses = 0;
    for (uint32_t id = 42; id <= 61; ++id)
        if (reg_lgid_in(used, id))
            uses = 1;
    uint32_t first = 78, last = 78;
    if (ax_get_swer_vqe_eff_lgid(&first, &last) != 0)
        for (uint32_t id = first; id <= last && id <= 61; ++id)
            if (id >= 42 && reg_lgid_in(used, id))
                reg_lgid_on(set, id);
    const uint8_t *path = dm_get_reg_path(edit);
    if (skip_existing == 1 && path != nullptr && path[0] != 0) {
        char full[FILE_PATH_BUF];
        reg_file_make_full_path(full, sizeof full, reinterpret_cast<const char *>(path));
        for (uint32_t id = 42; id <= 61; ++id) {
            char name[32];
            if (reg_lgid_in(set, id) && full[0] != 0 && reg_file_make_effname(name, id) &&
                file_exists(local(full) / name))
                reg_lgid_off(set, id);
        }
    }
    return uses;
}

void reg_file_make_eff_del(uint32_t *set, const _DM_DATA *edit)
{
    if (set == nullptr || edit == nullptr)
        return;
    used_ids(edit, set);
    for (int i = 0; i < 3; ++i)
        set[i] = ~set[i];
}

int reg_file_del(const char *dir, uint32_t kinds)
{
    if (dir == nullptr)
        return 0;
    bool bad = false;
    const std::optional<fs::path> p = resolve("reg_file_del", dir, &bad);
    if (bad)
        return -1;
    if (!p)
        return 0;
    int result = 0;
    for (const char *pat : kind_patterns(kinds))
        result = rm_pattern(*p, pat);
    return result;
}

int reg_file_del_ip(const char *dir, const uint32_t *set)
{
    return del_by_id("reg_file_del_ip", dir, set, 42, 53, "*", "*.SSS");
}

int reg_file_del_eff(const char *dir, const uint32_t *set)
{
    return del_by_id("reg_file_del_eff", dir, set, 42, 61, "", "*.SKF");
}

int reg_file_del_ss(const char *dir, const uint32_t *set)
{
    return del_by_id("reg_file_del_ss", dir, set, 42, 53, "*", "*.SSN");
}

int reg_file_move(const char *from, const char *to, uint32_t kinds, int clear_first)
{
    return transfer("reg_file_move", from, to, kinds, clear_first, true);
}

int reg_file_copy(const char *from, const char *to, uint32_t kinds, int clear_first)
{
    return transfer("reg_file_copy", from, to, kinds, clear_first, false);
}

// "/bin/mv -f a REG_SWAP", "/bin/mv -f b a", "/bin/mv -f REG_SWAP b". A
// scratch folder left over empty is removed first; anything else in its
// place stops the swap, so that nothing is moved into it.
int reg_file_swap(const char *a, const char *b)
{
    static const char *func = "reg_file_swap";
    if (a == nullptr || b == nullptr)
        return 0;
    bool bad_a = false, bad_b = false, bad_s = false;
    const std::optional<fs::path> pa = resolve(func, a, &bad_a);
    const std::optional<fs::path> pb = resolve(func, b, &bad_b);
    const std::optional<fs::path> ps = resolve(func, "REG_SWAP/", &bad_s);
    if (!pa || !pb || !ps)
        return (bad_a || bad_b || bad_s) ? -1 : 0;
    const fs::path da = pa->parent_path(), db = pb->parent_path(), ds = ps->parent_path();
    if (da == db)
        return 0;
    std::error_code ec;
    if (fs::exists(fs::symlink_status(ds, ec))) {
        if (!fs::is_directory(fs::symlink_status(ds, ec)) || !fs::is_empty(ds, ec) || !fs::remove(ds, ec)) {
            std::fprintf(stderr, "[%s] scratch %s is in the way\n", func, ds.c_str());
            return -1;
        }
    }
    fs::create_directories(da, ec);
    fs::create_directories(db, ec);
    if (!fs::is_directory(da, ec) || !fs::is_directory(db, ec)) {
        std::fprintf(stderr, "[%s] cannot make %s or %s\n", func, da.c_str(), db.c_str());
        return -1;
    }
    fs::rename(da, ds, ec);
    if (ec) {
        std::fprintf(stderr, "[%s] %s: %s\n", func, da.c_str(), ec.message().c_str());
        return -1;
    }
    fs::rename(db, da, ec);
    if (ec) {
        std::fprintf(stderr, "[%s] %s: %s\n", func, db.c_str(), ec.message().c_str());
        std::error_code back;
        fs::rename(ds, da, back);
        return -1;
    }
    fs::rename(ds, db, ec);
    if (ec) {
        std::fprintf(stderr, "[%s] %s: %s\n", func, ds.c_str(), ec.message().c_str());
        return -1;
    }
    return 0;
}
