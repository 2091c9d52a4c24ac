// Register directories of the editor (least form of the file module's
// register-file services). Every operation is a file-system call of its own;
// nothing is handed to a shell. Directory names are short relative names
// ending in '/': those beginning with 'R' lie in the work tree
// (<data dir>ZEKWORK/), the others in the current EDL's folder
// (<data dir>PROJ/<project>/<EDL>/). A name that could leave the data
// directory is refused, and so is any path that resolves outside it.
#include "zekmain/file_utility/least_reg_file.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/edit_console/least_exec_needs.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/neighbours/file_services.h"
#include "zekmain/neighbours/stand_in_trace.h"
#include "zekmain/system/zek_sys.h"

namespace fs = std::filesystem;

LeastRegXfer g_least_reg_xfer;

namespace {

constexpr uint32_t KIND_IP = 1, KIND_EFF = 2, KIND_SS = 4, KIND_ALL = 7;

bool ends_with(std::string_view s, std::string_view tail)
{
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Characters and sequences no name of ours contains: a parent step, a
// backslash, quotes and control characters.
bool unsafe_text(std::string_view s)
{
    if (s.find("..") != std::string_view::npos)
        return true;
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"' || c == '\'' || u < 0x20 || u == 0x7F)
            return true;
    }
    return false;
}

// A register directory name: relative, ends in '/', nothing unsafe.
bool good_dir_name(const char *name)
{
    if (name == nullptr || name[0] == 0 || name[0] == '/')
        return false;
    std::string_view s(name);
    return !unsafe_text(s) && s.back() == '/';
}

// A project or EDL name: one path component.
bool good_component(const char *name)
{
    if (name == nullptr || name[0] == 0)
        return false;
    std::string_view s(name);
    return !unsafe_text(s) && s.find('/') == std::string_view::npos;
}

void bad_name(const char *func) { std::fprintf(stderr, "[%s] bad directory name\n", func); }

std::string data_dir()
{
    std::string d = g_zek_data_dir;
    if (d.empty())
        d = "./";
    if (d.back() != '/')
        d += '/';
    return d;
}

// Whether the path lies below the data directory once links and dots are
// resolved (the parts that exist are resolved through the file system).
bool inside_data_dir(const fs::path &p)
{
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(fs::path(data_dir()), ec);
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

// The full path of a register directory name, refused (with a line on
// standard error) when the name is bad or leads outside the data directory;
// nothing (without a line) when the name is null or names an EDL folder
// while no project or EDL is open.
std::optional<fs::path> resolve(const char *func, const char *name)
{
    if (name == nullptr)
        return std::nullopt;
    if (!good_dir_name(name)) {
        bad_name(func);
        return std::nullopt;
    }
    std::string full;
    if (name[0] == 'R') {
        full = data_dir() + "ZEKWORK/" + name;
    } else {
        const char *proj = file_get_cur_proj();
        const char *edl = file_get_cur_edl();
        if (proj == nullptr || edl == nullptr || proj[0] == 0 || edl[0] == 0)
            return std::nullopt;
        if (!good_component(proj) || !good_component(edl)) {
            bad_name(func);
            return std::nullopt;
        }
        full = data_dir() + "PROJ/" + proj + "/" + edl + "/" + name;
    }
    fs::path p(full);
    if (!inside_data_dir(p)) {
        bad_name(func);
        return std::nullopt;
    }
    return p;
}

// A full register path as reg_file_make_full_path gives it.
std::optional<fs::path> resolve_full(const char *func, const char *path)
{
    if (path == nullptr)
        return std::nullopt;
    if (path[0] == 0 || unsafe_text(path)) {
        bad_name(func);
        return std::nullopt;
    }
    fs::path p(path);
    if (!inside_data_dir(p)) {
        bad_name(func);
        return std::nullopt;
    }
    return p;
}

// The kind of a register file by its name.
uint32_t kind_of(const std::string &name)
{
    if (ends_with(name, ".SSS") || ends_with(name, ".DSS"))
        return KIND_IP;
    if (ends_with(name, ".SKF") || ends_with(name, ".DKF"))
        return KIND_EFF;
    if (name.find(".SSN") != std::string::npos)
        return KIND_SS;
    return 0;
}

// The entries of a directory that are not directories, with their kinds.
struct Entry {
    fs::path path;
    uint32_t kind;
};
std::vector<Entry> entries(const fs::path &dir)
{
    std::vector<Entry> out;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e2;
        if (it->is_directory(e2))
            continue;
        const uint32_t k = kind_of(it->path().filename().string());
        if (k != 0)
            out.push_back(Entry{it->path(), k});
    }
    return out;
}

bool file_exists(const fs::path &p)
{
    std::FILE *f = std::fopen(p.c_str(), "rb");
    if (f == nullptr)
        return false;
    std::fclose(f);
    return true;
}

bool id_in(const uint32_t *ids, uint32_t id) { return (ids[id / 32] >> (id % 32)) & 1u; }
void id_off(uint32_t *ids, uint32_t id) { ids[id / 32] &= ~(1u << (id % 32)); }

// Name prefix of the register files of a region or effects-processor id.
bool region_prefix(uint32_t id, char *out, size_t size)
{
    if (id == 42)
        std::snprintf(out, size, "PP_");
    else if (id >= 43 && id <= 45)
        std::snprintf(out, size, "ME%u_", id - 42);
    else if (id >= 46 && id <= 53)
        std::snprintf(out, size, "USR%u_", id - 45);
    else if (id >= 54 && id <= 61)
        std::snprintf(out, size, "CH%u_", id - 53);
    else
        return false;
    return true;
}

int delete_kinds(const fs::path &dir, uint32_t kinds)
{
    int result = 0;
    for (const Entry &e : entries(dir)) {
        if (!(e.kind & kinds))
            continue;
        std::error_code ec;
        if (!fs::remove(e.path, ec) || ec)
            result = -1;
    }
    return result;
}

int transfer(const char *func, const char *src, const char *dst, uint32_t kinds, int clear, bool move)
{
    if (src == nullptr || dst == nullptr || kinds == 0)
        return 0;
    const std::optional<fs::path> s = resolve(func, src);
    const std::optional<fs::path> d = resolve(func, dst);
    if (!s || !d)
        return -1;
    std::error_code ec;
    if (clear == 1 && fs::is_directory(*d, ec))
        delete_kinds(*d, kinds);
    if (!fs::is_directory(*s, ec))
        return 0;
    fs::create_directories(*d, ec);
    if (ec || !fs::is_directory(*d, ec)) {
        std::fprintf(stderr, "[%s] cannot make %s\n", func, d->c_str());
        return -1;
    }
    int result = 0;
    for (const Entry &e : entries(*s)) {
        if (!(e.kind & kinds))
            continue;
        std::error_code e2;
        if (!fs::is_regular_file(e.path, e2))
            continue;
        const fs::path to = *d / e.path.filename();
        fs::copy_file(e.path, to, fs::copy_options::overwrite_existing, e2);
        if (!e2 && move)
            fs::remove(e.path, e2);
        if (e2)
            result = -1;
    }
    return result;
}

// One register-99 file per id of the map: ids whose file cannot be opened
// leave the map; 1 when at least one stays.
int mask_99(uint32_t *ids, const char *path, const char *func, bool effect)
{
    if (ids == nullptr || path == nullptr)
        return 0;
    const std::optional<fs::path> dir = resolve_full(func, path);
    int any = 0;
    for (uint32_t id = 42; id <= 61; ++id) {
        if (!id_in(ids, id))
            continue;
        char name[32];
        bool named = false;
        if (effect) {
            if (id >= 54) {
                std::snprintf(name, sizeof name, "CH%u_0099.DKF", id - 53);
                named = true;
            } else if (region_prefix(id, name, sizeof name)) {
                std::strncat(name, "099.SKF", sizeof name - std::strlen(name) - 1);
                named = true;
            }
        } else if (id <= 53 && region_prefix(id, name, sizeof name)) {
            std::strncat(name, "099.SSS", sizeof name - std::strlen(name) - 1);
            named = true;
        }
        if (named && dir && file_exists(*dir / name))
            any = 1;
        else
            id_off(ids, id);
    }
    return any;
}

} // namespace

void reg_file_make_full_path(char *out, uint32_t size, const char *name)
{
    if (out == nullptr || size == 0)
        return;
    out[0] = 0;
    const std::optional<fs::path> p = resolve("reg_file_make_full_path", name);
    if (!p)
        return;
    const std::string s = p->string();
    if (s.size() >= size) {
        std::fprintf(stderr, "[reg_file_make_full_path] path too long for %u bytes\n", size);
        return;
    }
    std::memcpy(out, s.c_str(), s.size() + 1);
}

const char *reg_file_get_if_dir(const _DM_DATA *dm) { return reg_dir_of(dm); }

uint32_t reg_file_chk(const char *dir, uint32_t kinds)
{
    const std::optional<fs::path> p = resolve("reg_file_chk", dir);
    if (!p)
        return 0;
    uint32_t found = 0;
    for (const Entry &e : entries(*p))
        found |= e.kind;
    return found & kinds;
}

int reg_file_chk_ip(const char *dir) { return reg_file_chk(dir, KIND_IP) ? 1 : 0; }

int reg_file_chk_ss(const char *dir) { return reg_file_chk(dir, KIND_SS) ? 1 : 0; }

int reg_file_chk_one_ss(const char *path, uint32_t region, uint32_t number)
{
    if (path == nullptr || region > 11 || number >= 100)
        return 0;
    const std::optional<fs::path> dir = resolve_full("reg_file_chk_one_ss", path);
    if (!dir)
        return 0;
    const uint32_t id = dm_swevt_cnv_lgid_actrgn(region);
    char name[32];
    if (!region_prefix(id, name, sizeof name))
        return 0;
    char tail[16];
    std::snprintf(tail, sizeof tail, "%03u.SSN", number);
    std::strncat(name, tail, sizeof name - std::strlen(name) - 1);
    return file_exists(*dir / name) ? 1 : 0;
}

int reg_file_del(const char *dir, uint32_t kinds)
{
    if (dir == nullptr || (kinds & KIND_ALL) == 0)
        return 0;
    const std::optional<fs::path> p = resolve("reg_file_del", dir);
    if (!p)
        return -1;
    return delete_kinds(*p, kinds);
}

int reg_file_del_ip(const char *dir, const uint32_t *ids)
{
    if (dir == nullptr || ids == nullptr)
        return 0;
    const std::optional<fs::path> p = resolve("reg_file_del_ip", dir);
    if (!p)
        return -1;
    const std::vector<Entry> all = entries(*p);
    int result = 0;
    for (uint32_t id = 42; id <= 61; ++id) {
        char prefix[16];
        if (!id_in(ids, id) || !region_prefix(id, prefix, sizeof prefix))
            continue;
        for (const Entry &e : all) {
            const std::string f = e.path.filename().string();
            if (e.kind != KIND_IP || f.rfind(prefix, 0) != 0)
                continue;
            std::error_code ec;
            if (!fs::remove(e.path, ec) || ec)
                result = -1;
        }
    }
    return result;
}

int reg_file_copy(const char *src, const char *dst, uint32_t kinds, int clear)
{
    return transfer("reg_file_copy", src, dst, kinds, clear, false);
}

int reg_file_move(const char *src, const char *dst, uint32_t kinds, int clear)
{
    return transfer("reg_file_move", src, dst, kinds, clear, true);
}

// a and b exchange their contents: a becomes the scratch name, b becomes a,
// the scratch name becomes b. A scratch name left over as an empty folder is
// removed first; anything else in its place stops the swap.
int reg_file_swap(const char *a, const char *b)
{
    static const char *func = "reg_file_swap";
    if (a == nullptr || b == nullptr)
        return 0;
    const std::optional<fs::path> pa = resolve(func, a);
    const std::optional<fs::path> pb = resolve(func, b);
    const std::optional<fs::path> ps = resolve(func, "REG_SWAP/");
    if (!pa || !pb || !ps)
        return -1;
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

int file_mask_ip_reg_file(uint32_t *ids, const char *path) { return mask_99(ids, path, "file_mask_ip_reg_file", false); }

int file_mask_eff_reg_file(uint32_t *ids, const char *path)
{
    return mask_99(ids, path, "file_mask_eff_reg_file", true);
}

// The request is kept for the transfer of the file module; the register
// directory is the one the current edit's decision check names, and without
// one nothing is prepared. Register 99 (the input point) of a region that
// also recalls its input point is not sent again as a snapshot.
void file_transfer_reg_init(uint32_t ip_rgn, uint32_t ss_rgn, const uint32_t (*ss_reg)[4], const uint32_t *kf_set)
{
    g_least_reg_xfer = LeastRegXfer{};
    if (dc_get_reg_name(dc_get_cur_dcdata()) == nullptr) {
        stand_in_note("file_transfer_reg_init none");
        return;
    }
    g_least_reg_xfer.ip_rgn = ip_rgn & 0xFFFu;
    if (ss_rgn != 0 && ss_reg != nullptr) {
        for (uint32_t r = 0; r < 12; ++r) {
            if (!((ss_rgn >> r) & 1u))
                continue;
            uint32_t words[4];
            std::memcpy(words, ss_reg[r], sizeof words);
            if ((g_least_reg_xfer.ip_rgn >> r) & 1u)
                words[98 / 32] &= ~(1u << (98 % 32));
            if ((words[0] | words[1] | words[2] | words[3]) == 0)
                continue;
            g_least_reg_xfer.ss_rgn |= 1u << r;
            std::memcpy(g_least_reg_xfer.ss_reg[r], words, sizeof words);
        }
    }
    if (kf_set != nullptr) {
        std::memcpy(g_least_reg_xfer.kf, kf_set, sizeof g_least_reg_xfer.kf);
        g_least_reg_xfer.has_kf = 1;
        EDIT_STR_DATA *str = edl_get_edit_str_data();
        if (str != nullptr && str->dm != nullptr)
            dm_set_eff_send(str->dm);
    }
    g_least_reg_xfer.pending = g_least_reg_xfer.ip_rgn != 0 || g_least_reg_xfer.ss_rgn != 0 || g_least_reg_xfer.has_kf;
    stand_in_note("file_transfer_reg_init ip 0x%03x ss 0x%03x kf %d", g_least_reg_xfer.ip_rgn, g_least_reg_xfer.ss_rgn,
                  g_least_reg_xfer.has_kf);
}

int file_reg_evnt(uint16_t keycode)
{
    if (keycode != 0xF00F && keycode != 0xF00C)
        return 0;
    if (!g_least_reg_xfer.pending)
        return 0;
    g_least_reg_xfer.pending = 0;
    stand_in_note("file_reg_evnt 0x%04x", keycode);
    return 1;
}

void file_transfer_reg_abort()
{
    if (!g_least_reg_xfer.pending)
        return;
    g_least_reg_xfer.pending = 0;
    continue_pfkey();
    stand_in_note("file_transfer_reg_abort");
}
