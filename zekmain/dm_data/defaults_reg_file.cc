// The register-file services of the edit decision model's default table
// (defaults_settings.cc): the input-point (".SSS", ".DSS"), effect (".SKF",
// ".DKF") and snapshot (".SSN") register files under a register directory.
// Directories whose names begin with 'R' lie in the work folder, others in
// the EDL's folder; both folders come from the defaults' state and are empty
// (nothing to do) until set. Files are handled directly, without a shell.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "zekmain/dm_data/dm_env.h"

namespace fs = std::filesystem;

void default_reg_file_make_full_path(char *out, uint32_t size, const char *name);

namespace {

// Each kind is one bit, so callers can combine them in a mask. The extension is compared without
// regard to case: "a.sss" gives 1, and a name shorter than four characters gives 0.
uint32_t kind_of(const std::string &name) {
    if (name.size() < 4) return 0;
    std::string ext = name.substr(name.size() - 4);
    for (char &c : ext) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    if (ext == ".SSS" || ext == ".DSS") return 1;
    if (ext == ".SKF" || ext == ".DKF") return 2;
    if (ext == ".SSN") return 4;
    return 0;
}

std::string full_path(const char *name) {
    // Paths are cut to 511 characters. An empty result means the folder or name is not set, and
    // the callers then do nothing.
    char buf[512];
    default_reg_file_make_full_path(buf, sizeof buf, name);
    return buf;
}

}  // namespace

void default_reg_file_make_full_path(char *out, uint32_t size, const char *name) {
    if (size == 0) return;
    // The buffer is emptied before the checks, so an early return still leaves a terminated
    // string.
    out[0] = 0;
    if (!name || !name[0]) return;
    const DM_STANDIN_STATE *s = dm_standin_state();
    const char *base = name[0] == 'R' ? s->work_dir : s->edl_dir;
    if (!base[0]) return;
    std::snprintf(out, size, "%s/%s", base, name);
}

uint32_t default_reg_file_chk(const char *name, uint32_t kinds) {
    std::string dir = full_path(name);
    if (dir.empty()) return 0;
    std::error_code ec;
    uint32_t found = 0;
    // A missing or unreadable directory sets ec, which ends the loop without an exception.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) found |= kind_of(it->path().filename().string());
    // Files of kinds 1 and 4 give found = 5; asked with kinds = 3, the result is 1.
    return found & kinds;
}

int default_reg_file_del(const char *name, uint32_t kinds) {
    std::string dir = full_path(name);
    if (dir.empty() || kinds == 0) return 0;
    std::error_code ec;
    // Names are gathered before anything is removed, because changing a directory during iteration
    // leaves it unspecified what the iterator still returns.
    std::vector<fs::path> doomed;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && (kind_of(it->path().filename().string()) & kinds)) doomed.push_back(it->path());
    for (const fs::path &p : doomed) fs::remove(p, ec);
    return 0;
}

static int transfer(const char *src, const char *dst, uint32_t kinds, int clear, bool move) {
    std::string s = full_path(src), d = full_path(dst);
    if (s.empty() || d.empty() || kinds == 0) return 0;
    // Clearing happens for the value 1 alone and removes just the requested kinds; other files in
    // the target stay.
    if (clear == 1) default_reg_file_del(dst, kinds);
    std::error_code ec;
    fs::create_directories(d, ec);
    for (fs::directory_iterator it(s, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || !(kind_of(it->path().filename().string()) & kinds)) continue;
        fs::path to = fs::path(d) / it->path().filename();
        // Each file has its own error code, so one failed copy does not stop the loop through ec.
        std::error_code e2;
        fs::copy_file(it->path(), to, fs::copy_options::overwrite_existing, e2);
        // The source goes only after its copy succeeded, so a failed transfer leaves the original
        // in place.
        if (move && !e2) fs::remove(it->path(), e2);
    }
    return 0;
}

int default_reg_file_copy(const char *src, const char *dst, uint32_t kinds, int clear) {
    return transfer(src, dst, kinds, clear, false);
}

int default_reg_file_move(const char *src, const char *dst, uint32_t kinds, int clear) {
    return transfer(src, dst, kinds, clear, true);
}

int default_reg_file_swap(const char *a, const char *b) {
    // The name begins with 'R', so the holding directory lies in the work folder wherever a and b
    // are.
    std::string pa = full_path(a), pb = full_path(b), ps = full_path("REG_SWAP/");
    if (pa.empty() || pb.empty() || ps.empty()) return 0;
    std::error_code ec;
    // A holding directory left from an earlier swap would block the first rename.
    fs::remove_all(ps, ec);
    // Creating both sides first lets a missing directory be swapped as an empty one.
    fs::create_directories(pa, ec);
    fs::create_directories(pb, ec);
    // The order matters: a is set aside, b takes its name, then the set-aside directory becomes b.
    fs::rename(pa, ps, ec);
    fs::rename(pb, pa, ec);
    fs::rename(ps, pb, ec);
    return 0;
}

// Input-point files of the regions of ids 42-61: "PP_", "ME%d_", "USR%d_" for
// the switcher regions (".SSS"), "CH%d_" for the effects processors (".DSS").
int default_reg_file_del_ip(const char *name, const uint32_t *ids) {
    std::string dir = full_path(name);
    if (dir.empty() || !ids) return 0;
    std::error_code ec;
    for (uint32_t id = 42; id <= 61; id++) {
        // The ids form a bitmap of 32-bit words: id 42 is bit 10 of word 1.
        if (!((ids[id / 32] >> (id % 32)) & 1u)) continue;
        char prefix[16];
        // Each group counts from 1: 43 gives ME1_, 46 gives USR1_, 53 gives USR8_ and 54 gives
        // CH1_.
        if (id == 42)
            std::snprintf(prefix, sizeof prefix, "PP_");
        else if (id <= 45)
            std::snprintf(prefix, sizeof prefix, "ME%u_", id - 42);
        else if (id <= 53)
            std::snprintf(prefix, sizeof prefix, "USR%u_", id - 45);
        else
            std::snprintf(prefix, sizeof prefix, "CH%u_", id - 53);
        std::vector<fs::path> doomed;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            std::string f = it->path().filename().string();
            // The prefix must open the name and match in case, while the extension may be in
            // either case.
            if (it->is_regular_file(ec) && f.rfind(prefix, 0) == 0 && kind_of(f) == 1) doomed.push_back(it->path());
        }
        for (const fs::path &p : doomed) fs::remove(p, ec);
    }
    return 0;
}
