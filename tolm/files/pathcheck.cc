#include "tolm/files/pathcheck.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "common/panel_env.h"
#include "tolm/core/log.h"

// The menu's macro work folder holds the file the off-line macro editor
// works on, copied there from a register or a store and back.
static constexpr std::string_view allowed_roots[] = {"/mnt/data", "/mnt/usb", "/var/nfs", "/var/tmp", "/tmp/MacroEdit"};

static bool has_bad_char(std::string_view s)
{
    for (char c : s)
        if (c == '"' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return true;
    return false;
}

static bool has_dotdot(std::string_view s)
{
    size_t i = 0;
    while (i <= s.size()) {
        size_t j = s.find('/', i);
        if (j == std::string_view::npos)
            j = s.size();
        if (s.substr(i, j - i) == "..")
            return true;
        i = j + 1;
    }
    return false;
}

int tlm_check_plain_text(const char *text)
{
    if (text == nullptr)
        return -1;
    std::string_view s(text);
    return (has_bad_char(s) || has_dotdot(s)) ? -1 : 0;
}

int tlm_check_pattern(const char *text)
{
    if (text == nullptr)
        return -1;
    std::string_view s(text);
    return (has_bad_char(s) || s.find('/') != std::string_view::npos) ? -1 : 0;
}

// Resolves the longest existing leading part of a path (links followed).
static std::string resolve_existing(const std::string &full)
{
    std::string p = full;
    for (;;) {
        char buf[PATH_MAX];
        if (realpath(p.c_str(), buf) != nullptr)
            return std::string(buf) + full.substr(p.size());
        size_t slash = p.find_last_of('/');
        if (slash == std::string::npos || slash == 0)
            return full;
        p.resize(slash);
    }
}

static bool below(const std::string &path, const std::string &root)
{
    return path == root || (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                            path[root.size()] == '/');
}

int tlm_check_local_path(const char *path)
{
    if (path == nullptr || path[0] != '/' || tlm_check_plain_text(path) < 0)
        return -1;
    std::string_view s(path);
    for (std::string_view root : allowed_roots) {
        if (s.size() < root.size() || s.compare(0, root.size(), root) != 0)
            continue;
        if (s.size() > root.size() && s[root.size()] != '/')
            continue;
        std::string full_root = panel_path(root);
        char rbuf[PATH_MAX];
        if (realpath(full_root.c_str(), rbuf) == nullptr)
            return 0; // the folder itself is absent: nothing below it can lead away
        std::string real_root(rbuf);
        std::string real = resolve_existing(panel_path(s));
        if (below(real, real_root))
            return 0;
        Log_Output(3, MOD_PATHCHECK, "tlm_check_local_path: [%s] leads outside [%s].", path, std::string(root).c_str());
        return -1;
    }
    return -1;
}
