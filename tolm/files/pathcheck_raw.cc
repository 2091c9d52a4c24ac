// Check of a raw command line from a client: only the file tools that the
// system's own clients use, with their plain options, on paths that pass
// the local path check, and the data-compatibility converters of register
// files with a software version and their source and work file.
#include <cstring>
#include <string_view>

#include "tolm/files/exec.h"
#include "tolm/files/pathcheck.h"

namespace {
struct RawTool {
    std::string_view path;
    bool is_tar;
};
constexpr RawTool raw_tools[] = {
    {"/bin/tar", true}, {"/bin/cp", false}, {"/bin/mv", false}, {"/bin/rm", false},
    {"/bin/mkdir", false}, {"/bin/sync", false}, {"/bin/df", false},
};
constexpr std::string_view tar_modes[] = {"zcf", "zxf", "zxpf", "czf", "xzf", "cf", "xf", "xpf", "zcvf", "zxvf"};
constexpr std::string_view plain_options[] = {"-f", "-r", "-R", "-rf", "-fr", "-p", "-a", "-k", "--block-size=1024"};
constexpr std::string_view converters[] = {
    "/usr/local/sbin/dg_setup",   "/usr/local/sbin/dg_initstat", "/usr/local/sbin/dg_snapshot",
    "/usr/local/sbin/dg_keyframe", "/usr/local/sbin/dg_keyss",    "/usr/local/sbin/dg_wipess",
    "/usr/local/sbin/dg_vqess",   "/usr/local/sbin/dg_keymem",   "/usr/local/sbin/dg_vprocmem",
};

// A software version: digits with single dots between them, e.g. "5.45".
bool version_word(const char *w)
{
    size_t n = strlen(w);
    if (n == 0 || n > 15 || w[0] == '.' || w[n - 1] == '.')
        return false;
    for (size_t i = 0; i < n; i++)
        if (!(w[i] >= '0' && w[i] <= '9') && !(w[i] == '.' && w[i + 1] != '.'))
            return false;
    return true;
}

bool in(std::string_view w, const std::string_view *b, const std::string_view *e)
{
    for (; b != e; ++b)
        if (*b == w)
            return true;
    return false;
}
} // namespace

int tlm_check_raw_command(const char *cmdline)
{
    char buf[256], path[256];
    char *words[64];
    int n = lqp_split_cmdline(cmdline, buf, words, 64, path);
    if (n <= 0)
        return -1;
    if (in(path, std::begin(converters), std::end(converters)))
        return n == 4 && version_word(words[1]) && tlm_check_local_path(words[2]) == 0 &&
                       tlm_check_local_path(words[3]) == 0
                   ? 0
                   : -1;
    const RawTool *tool = nullptr;
    for (const RawTool &t : raw_tools)
        if (t.path == path)
            tool = &t;
    if (tool == nullptr)
        return -1;
    int i = 1;
    if (tool->is_tar) {
        if (n < 3 || !in(words[1], std::begin(tar_modes), std::end(tar_modes)) || tlm_check_local_path(words[2]) < 0)
            return -1;
        for (i = 3; i < n; i++) {
            if (strcmp(words[i], "-C") == 0) {
                if (i + 1 >= n || tlm_check_local_path(words[i + 1]) < 0)
                    return -1;
                i++;
            } else if (words[i][0] == '-' || tlm_check_plain_text(words[i]) < 0) {
                return -1;
            } else if (words[i][0] == '/' && tlm_check_local_path(words[i]) < 0) {
                return -1;
            }
        }
        return 0;
    }
    for (; i < n; i++) {
        if (words[i][0] == '-') {
            if (!in(words[i], std::begin(plain_options), std::end(plain_options)))
                return -1;
        } else if (tlm_check_local_path(words[i]) < 0) {
            return -1;
        }
    }
    return 0;
}
