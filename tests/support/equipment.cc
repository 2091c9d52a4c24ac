#include "tests/support/equipment.h"

#include "common/board_tool.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace testsupport {

namespace {

void write_file(const std::string &path, const std::string &content)
{
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << content;
}

// This machine's own copy of a harmless tool, or "".
std::string host_tool(const std::string &board_path)
{
    std::string name = fs::path(board_path).filename().string();
    for (const std::string &p : {board_path, "/usr" + board_path, "/bin/" + name, "/usr/bin/" + name})
        if (access(p.c_str(), X_OK) == 0)
            return p;
    return {};
}

// The guard's root, removed at exit by the process that made it (children
// that leave through exit() must not take it away). Plain data: the guard
// runs before other static initialisers.
char guard_root[PATH_MAX];
pid_t guard_pid = 0;

void remove_guard_root()
{
    if (getpid() != guard_pid || guard_root[0] == '\0')
        return;
    std::error_code ec;
    fs::remove_all(guard_root, ec);
}

} // namespace

void make_board_folders(const std::string &root)
{
    std::error_code ec;
    for (const char *d : {"/var/log2", "/var/log", "/var/tmp", "/tmp", "/mnt/data", "/mnt/usb", "/var/nfs",
                          "/usr/local/lib/Varnix", "/usr/local/sbin", "/usr/local/etc", "/proc/scsi", "/sbin", "/bin",
                          "/usr/bin"})
        fs::create_directories(root + d, ec);
    write_file(root + "/mnt/data/.HARDDISK_IS_AVAILABLE_1.0.0", "");
}

void put_stand_in(const std::string &root, const std::string &board_path, int status)
{
    std::string name = fs::path(board_path).filename().string();
    // The root may hold a link to this machine's own tool at that path:
    // the stand-in replaces the link, never writes through it.
    std::error_code ec;
    fs::remove(root + board_path, ec);
    write_file(root + board_path, "#!/bin/sh\necho \"$*\" >> '" + root + "/var/tmp/" + name + ".calls'\nexit " +
                                      std::to_string(status) + "\n");
    chmod((root + board_path).c_str(), 0755);
}

void put_board_tools(const std::string &root)
{
    for (const BoardTool &t : board_tools()) {
        if (t.kind == TOOL_STAND_IN) {
            put_stand_in(root, t.path, t.status);
            continue;
        }
        std::string real = host_tool(t.path);
        if (real.empty())
            continue;
        std::error_code ec;
        fs::create_directories(fs::path(root + t.path).parent_path(), ec);
        fs::remove(root + t.path, ec);
        fs::create_symlink(real, root + t.path, ec);
    }
}

std::string guard_equipment(bool tools)
{
    // A binary that test equipment starts as one of the programs (and is
    // often killed at the end) shares the root of the one that started it.
    const char *inherited = std::getenv("PANEL_TEST_EQUIPMENT");
    struct stat st {};
    if (inherited != nullptr && inherited[0] == '/' && stat(inherited, &st) == 0 && S_ISDIR(st.st_mode)) {
        panel_mark_test_equipment(inherited);
        return inherited;
    }
    std::string tmpl = (fs::temp_directory_path() / "panel-equipment.XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data()) == nullptr) {
        std::perror("test equipment: no temporary root");
        std::abort();
    }
    std::snprintf(guard_root, sizeof guard_root, "%s", buf.data());
    guard_pid = getpid();
    std::atexit(remove_guard_root);
    if (tools) {
        make_board_folders(guard_root);
        put_board_tools(guard_root);
    } else {
        const char *given = std::getenv("PANEL_ROOT");
        if (given == nullptr || *given == '\0')
            setenv("PANEL_ROOT", guard_root, 1);
    }
    panel_mark_test_equipment(guard_root);
    return guard_root;
}

ScopedPanelRoot::ScopedPanelRoot(const char *value)
{
    if (const char *r = std::getenv("PANEL_ROOT")) {
        had_ = true;
        old_ = r;
    }
    if (value)
        setenv("PANEL_ROOT", value, 1);
    else
        unsetenv("PANEL_ROOT");
}

ScopedPanelRoot::~ScopedPanelRoot()
{
    if (had_)
        setenv("PANEL_ROOT", old_.c_str(), 1);
    else
        unsetenv("PANEL_ROOT");
}

std::string unmet_calls(const std::string &root, std::span<const StandInCall> calls)
{
    std::string unmet;
    for (const StandInCall &c : calls) {
        if (c.tool == nullptr)
            continue;
        std::ifstream f(root + "/var/tmp/" + c.tool + ".calls", std::ios::binary);
        std::string got(std::istreambuf_iterator<char>(f), {});
        std::string want = c.lines;
        for (size_t at; (at = want.find("%R")) != std::string::npos;)
            want.replace(at, 2, root);
        if (got != want)
            unmet += std::string(c.tool) + ": recorded [" + got + "], should be [" + want + "]\n";
    }
    return unmet;
}

} // namespace testsupport
