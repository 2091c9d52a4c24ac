#include "common/board_tool.h"

#include "common/panel_env.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr BoardTool kTools[] = {
    // The panel's network address and lanes.
    {"/sbin/ifconfig", TOOL_STAND_IN, 0},
    {"/sbin/route", TOOL_STAND_IN, 0},
    {"/usr/local/sbin/netlaneset", TOOL_STAND_IN, 0},
    // Disks, memory cards and the network share.
    {"/bin/mount", TOOL_STAND_IN, 0},
    {"/bin/umount", TOOL_STAND_IN, 0},
    {"/sbin/sfdisk", TOOL_STAND_IN, 0},
    {"/usr/sbin/install-hd", TOOL_STAND_IN, 0},
    {"/usr/sbin/destroy-hd", TOOL_STAND_IN, 0},
    {"/usr/sbin/initial-hd-recovery", TOOL_STAND_IN, 0},
    {"/usr/sbin/install-var", TOOL_STAND_IN, 0},
    {"/usr/sbin/install-data", TOOL_STAND_IN, 0},
    {"/usr/local/lib/selfdiag/recoverychk/recovery_normal", TOOL_STAND_IN, 0},
    // Drivers, boot flags, clock and power.
    {"/sbin/modprobe", TOOL_STAND_IN, 0},
    {"/sbin/rmmod", TOOL_STAND_IN, 0},
    {"/usr/local/tarq/bin/bootflagset", TOOL_STAND_IN, 0},
    {"/sbin/hwclock", TOOL_STAND_IN, 0},
    {"/bin/date", TOOL_STAND_IN, 0},
    {"/sbin/reboot", TOOL_STAND_IN, 0},
    {"/usr/sbin/shalt", TOOL_STAND_IN, 0},
    // The board's other scripts, and the shell that runs its scripts.
    {"/usr/local/sbin/loadfeed", TOOL_STAND_IN, 0},
    {"/usr/sbin/logbackup", TOOL_STAND_IN, 0},
    {"/usr/sbin/logbackup2", TOOL_STAND_IN, 0},
    {"/bin/sh", TOOL_STAND_IN, 0},
    // The package tool that installs the menu program's software.
    {"/bin/rpm", TOOL_STAND_IN, 0},
    // Network probes: no processor and no server answers.
    {"/bin/ping", TOOL_STAND_IN, 1},
    {"/usr/sbin/rpcinfo", TOOL_STAND_IN, 1},
    // Harmless file tools.
    {"/bin/cp", TOOL_HOST, 0},
    {"/bin/mv", TOOL_HOST, 0},
    {"/bin/rm", TOOL_HOST, 0},
    {"/bin/mkdir", TOOL_HOST, 0},
    {"/usr/bin/find", TOOL_HOST, 0},
    {"/bin/tar", TOOL_HOST, 0},
    {"/bin/df", TOOL_HOST, 0},
    {"/bin/touch", TOOL_HOST, 0},
    {"/bin/sync", TOOL_HOST, 0},
    {"/bin/grep", TOOL_HOST, 0},
};

constexpr const char *kEquipmentVariable = "PANEL_TEST_EQUIPMENT";

// Constant-initialised, so that marking from any static initialiser holds.
bool g_marked = false;
pid_t g_owner = 0;               // the process that marked itself
char g_tool_root[PATH_MAX] = ""; // its root of stand-ins, if any

void mark(const char *tool_root)
{
    g_marked = true;
    g_owner = getpid();
    snprintf(g_tool_root, sizeof g_tool_root, "%s", tool_root && tool_root[0] == '/' ? tool_root : "");
}

struct MarkFromEnvironment {
    MarkFromEnvironment()
    {
        const char *v = getenv(kEquipmentVariable);
        if (v != nullptr && *v != '\0')
            mark(v);
    }
} mark_from_environment;

const char *last_part(const char *path)
{
    const char *slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// Whether a tool of this name must be a stand-in.
bool stand_in_name(const char *name)
{
    for (const BoardTool &t : kTools)
        if (t.kind == TOOL_STAND_IN && strcmp(last_part(t.path), name) == 0)
            return true;
    return false;
}

bool has_dotdot_step(const char *path)
{
    for (const char *p = path; (p = strstr(p, "..")) != nullptr; p += 2)
        if ((p == path || p[-1] == '/') && (p[2] == '\0' || p[2] == '/'))
            return true;
    return false;
}

// path lies strictly below folder (both real paths).
bool below(const char *path, const char *folder)
{
    size_t n = strlen(folder);
    if (n == 1 && folder[0] == '/')
        return false;
    return strncmp(path, folder, n) == 0 && path[n] == '/' && path[n + 1] != '\0';
}

// Writes the refusal to stderr (in one write: the caller may be the child
// of a threaded process) and returns -1. A loud one in test equipment then
// ends the process that marked itself and this one, so that the test fails
// where it stands.
int refuse(bool loud, const char *tool, const char *why, const char *detail)
{
    char text[2 * PATH_MAX + 256];
    int len = snprintf(text, sizeof text, "panel_tool_path: refused to start %s: %s%s%s\n", tool, why,
                       detail ? " " : "", detail ? detail : "");
    if (len > 0)
        (void)!write(STDERR_FILENO, text, static_cast<size_t>(len) < sizeof text ? static_cast<size_t>(len)
                                                                                  : sizeof text - 1);
    if (loud && g_marked) {
        if (getpid() != g_owner)
            kill(g_owner, SIGABRT);
        abort();
    }
    errno = EPERM;
    return -1;
}

// The real path of root into real (PATH_MAX) when it is a folder below a
// temporary folder; otherwise the refusal, naming the tool.
int temporary_root(const char *tool, const char *root, char *real)
{
    if (*root == '\0')
        return refuse(true, tool, "no temporary root (PANEL_ROOT is not set);",
                      "test equipment starts board tools only as stand-ins below one");
    struct stat st {};
    if (realpath(root, real) == nullptr || stat(real, &st) != 0 || !S_ISDIR(st.st_mode))
        return refuse(true, tool, "no temporary root: PANEL_ROOT is not a folder:", root);
    const char *bases[] = {"/tmp", getenv("TMPDIR")};
    for (const char *b : bases) {
        char base[PATH_MAX];
        if (b != nullptr && *b != '\0' && realpath(b, base) != nullptr && below(real, base))
            return 0;
    }
    return refuse(true, tool, "no temporary root: PANEL_ROOT is not below a temporary folder:", root);
}

} // namespace

std::span<const BoardTool> board_tools() { return kTools; }

const BoardTool *board_tool(const char *board_path)
{
    if (board_path == nullptr)
        return nullptr;
    for (const BoardTool &t : kTools)
        if (strcmp(t.path, board_path) == 0)
            return &t;
    return nullptr;
}

int panel_tool_path(const char *board_path, char *buf, size_t n)
{
    if (buf == nullptr || n == 0)
        return -1;
    buf[0] = '\0';
    if (board_path == nullptr || board_path[0] == '\0')
        return refuse(false, "(none)", "no path", nullptr);
    bool absolute = board_path[0] == '/';
    if (absolute && has_dotdot_step(board_path))
        return refuse(false, board_path, "a board path with a \"..\" step", nullptr);
    const BoardTool *row = board_tool(board_path);
    bool harmless = row != nullptr && row->kind == TOOL_HOST;
    // Test equipment that gives no root of its own takes every tool but the
    // harmless ones from the root of stand-ins it made for itself.
    const char *root = panel_root();
    bool own = g_marked && absolute && !harmless && *root == '\0' && g_tool_root[0] != '\0';
    if (own) {
        root = g_tool_root;
        snprintf(buf, n, "%s%s", root, board_path);
    } else {
        panel_path(board_path, buf, n);
    }
    if (strlen(buf) + 1 >= n) {
        buf[0] = '\0';
        return refuse(false, board_path, "its path below PANEL_ROOT is too long", nullptr);
    }
    if (!g_marked || harmless)
        return 0;
    // A word without a slash is a file of the working folder: only one that
    // would be a stand-in needs the root.
    char real[PATH_MAX];
    bool found = realpath(buf, real) != nullptr;
    bool stand_in = stand_in_name(last_part(board_path)) || (found && stand_in_name(last_part(real)));
    if (!absolute && !stand_in)
        return 0;
    if (*root == '\0')
        root = g_tool_root;
    char real_root[PATH_MAX];
    if (temporary_root(board_path, root, real_root) < 0)
        return -1;
    // A stand-in is a file of the root: a link out of it to this machine's
    // own tool would run that tool.
    if (stand_in && found && !below(real, real_root))
        return refuse(true, board_path, "it is no stand-in below the temporary root; it leads to", real);
    return 0;
}

int panel_board_change(const char *what)
{
    if (!g_marked)
        return 0;
    char real_root[PATH_MAX];
    return temporary_root(what, panel_root(), real_root);
}

void panel_mark_test_equipment(const char *tool_root)
{
    mark(tool_root);
    setenv(kEquipmentVariable, g_tool_root[0] ? g_tool_root : "1", 1);
}

bool panel_test_equipment() { return g_marked; }
