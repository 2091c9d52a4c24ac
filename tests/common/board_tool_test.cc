// The gate every start of an outside tool goes through, the shared table of
// board tools, and the roots test equipment makes from it.
#include "common/board_tool.h"
#include "tests/support/equipment.h"
#include "tests/support/support.h"

#include <cctype>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testsupport::ScopedPanelRoot;
using testsupport::TempRoot;

namespace {

// What PANEL_ROOT is while a refused tool is asked for.
enum RootKind {
    ROOT_UNSET,
    ROOT_EMPTY,
    ROOT_MISSING,      // a temporary root's folder that is not there
    ROOT_SLASH,        // the machine's own tree
    ROOT_USR,          // a folder of the machine that holds tools itself
    ROOT_TEMP_LINKED,  // a temporary root whose tool links out of it
};

struct RefusalRow {
    const char *name;
    RootKind root;
    const char *tool;
    const char *message; // extended regular expression
};

const RefusalRow kRefusals[] = {
    {"root not set", ROOT_UNSET, "/sbin/ifconfig",
     "refused to start /sbin/ifconfig: no temporary root \\(PANEL_ROOT is not set\\)"},
    {"root empty", ROOT_EMPTY, "/sbin/route",
     "refused to start /sbin/route: no temporary root \\(PANEL_ROOT is not set\\)"},
    {"root folder gone", ROOT_MISSING, "/bin/mount",
     "refused to start /bin/mount: no temporary root: PANEL_ROOT is not a folder: /.*/gone"},
    {"machine's own tree", ROOT_SLASH, "/sbin/reboot",
     "refused to start /sbin/reboot: no temporary root: PANEL_ROOT is not below a temporary folder: /\n"},
    {"machine folder with tools", ROOT_USR, "/sbin/sfdisk",
     "refused to start /sbin/sfdisk: no temporary root: PANEL_ROOT is not below a temporary folder: /usr"},
    {"board program without a root", ROOT_UNSET, "/usr/local/sbin/tolm",
     "refused to start /usr/local/sbin/tolm: no temporary root \\(PANEL_ROOT is not set\\)"},
    {"board script without a root", ROOT_UNSET, "/usr/local/sbin/loadfeed",
     "refused to start /usr/local/sbin/loadfeed: no temporary root \\(PANEL_ROOT is not set\\)"},
    {"word naming a stand-in", ROOT_UNSET, "reboot", "refused to start reboot: no temporary root"},
    {"stand-in linked to the machine's tool", ROOT_TEMP_LINKED, "/sbin/hwclock",
     "refused to start /sbin/hwclock: it is no stand-in below the temporary root; it leads to /.*/true"},
    {"other name linked to a tool that needs a stand-in", ROOT_TEMP_LINKED, "/usr/local/sbin/netcfg",
     "refused to start /usr/local/sbin/netcfg: it is no stand-in below the temporary root; it leads to "
     "/.*/outside/date"},
};

class BoardToolRefusal : public ::testing::TestWithParam<RefusalRow> {};

// The refusal ends the process with SIGABRT; its message names the tool
// and the root that is missing. (The process has no root of stand-ins of
// its own, as a program that test equipment started without PANEL_ROOT.)
TEST_P(BoardToolRefusal, EndsTestEquipmentNamingToolAndRoot)
{
    const RefusalRow &r = GetParam();
    TempRoot tmp, other;
    std::string value;
    switch (r.root) {
    case ROOT_UNSET:
        break;
    case ROOT_EMPTY:
        value = "";
        break;
    case ROOT_MISSING:
        value = tmp.path() + "/gone";
        break;
    case ROOT_SLASH:
        value = "/";
        break;
    case ROOT_USR:
        value = "/usr";
        break;
    case ROOT_TEMP_LINKED:
        value = tmp.path();
        ASSERT_EQ(symlink("/bin/true", tmp.at("/sbin/hwclock").c_str()), 0);
        other.write("/outside/date", "#!/bin/sh\n");
        tmp.mkdirs("/usr/local/sbin");
        ASSERT_EQ(symlink(other.at("/outside/date").c_str(), tmp.at("/usr/local/sbin/netcfg").c_str()), 0);
        break;
    }
    ScopedPanelRoot root(r.root == ROOT_UNSET ? nullptr : value.c_str());
    EXPECT_EXIT(
        {
            panel_mark_test_equipment(nullptr);
            char buf[PATH_MAX];
            panel_tool_path(r.tool, buf, sizeof buf);
            std::exit(0);
        },
        ::testing::KilledBySignal(SIGABRT), r.message);
}

INSTANTIATE_TEST_SUITE_P(Rows, BoardToolRefusal, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<RefusalRow> &i) {
                             std::string n;
                             for (const char *p = i.param.name; *p; p++)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

// A runner refuses in its child: the process that marked itself ends too,
// so the test cannot pass over a tool that did not start.
TEST(BoardToolGate, RefusalInAChildEndsTheMarkedProcess)
{
    ScopedPanelRoot root(nullptr);
    EXPECT_EXIT(
        {
            panel_mark_test_equipment(nullptr);
            pid_t pid = fork();
            if (pid == 0) {
                char buf[PATH_MAX];
                panel_tool_path("/sbin/ifconfig", buf, sizeof buf);
                _exit(0);
            }
            int status = 0;
            waitpid(pid, &status, 0);
            std::exit(0);
        },
        ::testing::KilledBySignal(SIGABRT), "refused to start /sbin/ifconfig: no temporary root");
}

// A change the program makes itself acts on a board path: it needs
// PANEL_ROOT, a root of stand-ins does not stand in for it.
TEST(BoardToolGate, ChangeWithoutARootIsRefused)
{
    ScopedPanelRoot root(nullptr);
    TempRoot tools;
    EXPECT_EXIT(
        {
            panel_mark_test_equipment(tools.path().c_str());
            panel_board_change("umount");
            std::exit(0);
        },
        ::testing::KilledBySignal(SIGABRT), "refused to start umount: no temporary root \\(PANEL_ROOT is not set\\)");
    ScopedPanelRoot inside(tools.path().c_str());
    EXPECT_EQ(panel_board_change("umount"), 0);
}

struct ResolveRow {
    const char *tool;
    bool below_root; // resolved below the root; otherwise unchanged
};

// Inside a temporary root every tool resolves below it; a word without a
// slash is a file of the working folder.
TEST(BoardToolGate, ResolvesBelowATemporaryRoot)
{
    const ResolveRow rows[] = {
        {"/sbin/ifconfig", true}, {"/usr/local/sbin/tolm", true}, {"/bin/cp", true},
        {"/usr/local/lib/selfdiag/recoverychk/recovery_normal", true}, {"runme", false},
    };
    TempRoot tmp;
    testsupport::put_board_tools(tmp.path());
    ScopedPanelRoot root(tmp.path().c_str());
    for (const ResolveRow &r : rows) {
        char buf[PATH_MAX];
        ASSERT_EQ(panel_tool_path(r.tool, buf, sizeof buf), 0) << r.tool;
        EXPECT_EQ(std::string(buf), r.below_root ? tmp.at(r.tool) : std::string(r.tool)) << r.tool;
    }
}

// Without PANEL_ROOT, test equipment takes its tools from the root of
// stand-ins it made for itself; the harmless file tools run as found.
TEST(BoardToolGate, WithoutARootToolsComeFromTheEquipmentRoot)
{
    const char *equipment = getenv("PANEL_TEST_EQUIPMENT");
    ASSERT_NE(equipment, nullptr);
    ASSERT_EQ(equipment[0], '/');
    std::string own = equipment;
    ScopedPanelRoot root(nullptr);
    for (const BoardTool &t : board_tools()) {
        char buf[PATH_MAX];
        EXPECT_EQ(panel_tool_path(t.path, buf, sizeof buf), 0) << t.path;
        EXPECT_EQ(std::string(buf), t.kind == TOOL_HOST ? std::string(t.path) : own + t.path);
    }
    char buf[PATH_MAX];
    EXPECT_EQ(panel_tool_path("/usr/local/sbin/tolm", buf, sizeof buf), 0);
    EXPECT_EQ(std::string(buf), own + "/usr/local/sbin/tolm");
    // A root of its own wins.
    TempRoot tmp;
    ScopedPanelRoot given(tmp.path().c_str());
    EXPECT_EQ(panel_tool_path("/sbin/ifconfig", buf, sizeof buf), 0);
    EXPECT_EQ(std::string(buf), tmp.at("/sbin/ifconfig"));
}

// Paths that never start, whoever asks: refused without ending anything.
TEST(BoardToolGate, RefusesBadPathsQuietly)
{
    TempRoot tmp;
    ScopedPanelRoot root(tmp.path().c_str());
    std::string deep = "/sbin/" + std::string(PATH_MAX, 'x');
    const char *rows[] = {"", "/sbin/../../sbin/ifconfig", "/bin/..", "/..", deep.c_str()};
    for (const char *tool : rows) {
        char buf[PATH_MAX];
        EXPECT_EQ(panel_tool_path(tool, buf, sizeof buf), -1) << tool;
        EXPECT_STREQ(buf, "");
    }
    char buf[PATH_MAX];
    EXPECT_EQ(panel_tool_path(nullptr, buf, sizeof buf), -1);
    EXPECT_EQ(panel_tool_path("/sbin/ifconfig", nullptr, 10), -1);
    // ".." inside a name is no step.
    EXPECT_EQ(panel_tool_path("/usr/sbin/a..b", buf, sizeof buf), 0);
}

// The binary made its root of stand-ins before any test: every stand-in of
// the table is there, and the programs it starts get it too.
TEST(BoardToolGate, TestBinariesAreTestEquipment)
{
    EXPECT_TRUE(panel_test_equipment());
    const char *v = getenv("PANEL_TEST_EQUIPMENT");
    ASSERT_NE(v, nullptr);
    for (const BoardTool &t : board_tools()) {
        if (t.kind == TOOL_STAND_IN) {
            EXPECT_EQ(access((std::string(v) + t.path).c_str(), X_OK), 0) << t.path;
        }
    }
}

TEST(BoardToolTable, RowsAreAbsoluteAndUnique)
{
    std::set<std::string> seen;
    for (const BoardTool &t : board_tools()) {
        EXPECT_EQ(t.path[0], '/') << t.path;
        EXPECT_TRUE(seen.insert(t.path).second) << t.path;
        EXPECT_EQ(board_tool(t.path), &t);
    }
    EXPECT_EQ(board_tool("/usr/local/sbin/tolm"), nullptr);
    EXPECT_EQ(board_tool(nullptr), nullptr);
}

// A stand-in written over a linked tool replaces the link: the tool the link
// points at, outside the root, keeps its bytes. (The link here points at a
// file of another temporary root, standing for this machine's own tool.)
TEST(BoardToolTable, FilesWrittenOverALinkedToolNeverReachTheLinkedFile)
{
    TempRoot host;
    host.write("/usr/bin/tool", "host tool\n");
    TempRoot tmp;
    const std::string at = tmp.at("/bin/tool"), inside = tmp.at("/var/tmp/own");
    fs::create_symlink(host.at("/usr/bin/tool"), at);
    tmp.write("/bin/tool", "#!/bin/sh\nexit 0\n");
    EXPECT_EQ(host.read("/usr/bin/tool"), "host tool\n");
    EXPECT_FALSE(fs::is_symlink(at));
    EXPECT_EQ(tmp.read("/bin/tool"), "#!/bin/sh\nexit 0\n");
    testsupport::put_stand_in(tmp.path(), "/bin/tool", 0);
    EXPECT_EQ(host.read("/usr/bin/tool"), "host tool\n");
    // A link that stays inside the root is written through, as before.
    tmp.write("/var/tmp/own", "first");
    fs::create_symlink(inside, tmp.at("/var/tmp/alias"));
    tmp.write("/var/tmp/alias", "second");
    EXPECT_EQ(tmp.read("/var/tmp/own"), "second");
}

// Every stand-in of a root records its arguments and exits with its status;
// every harmless tool is a file of the root that runs this machine's own.
TEST(BoardToolTable, RootHoldsEveryTool)
{
    TempRoot tmp;
    testsupport::put_board_tools(tmp.path());
    ScopedPanelRoot root(tmp.path().c_str());
    for (const BoardTool &t : board_tools()) {
        std::string file = tmp.at(t.path);
        struct stat st {};
        ASSERT_EQ(lstat(file.c_str(), &st), 0) << t.path;
        ASSERT_TRUE(S_ISREG(st.st_mode)) << t.path;
        if (t.kind == TOOL_HOST) {
            EXPECT_EQ(access(file.c_str(), X_OK), 0) << t.path;
            EXPECT_NE(tmp.read(t.path).find("exec '" + testsupport::machine_tool(t.path) + "' \"$@\""),
                      std::string::npos)
                << t.path;
            continue;
        }
        char buf[PATH_MAX];
        ASSERT_EQ(panel_tool_path(t.path, buf, sizeof buf), 0) << t.path;
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            execl(buf, "tool", "first", "second word", static_cast<char *>(nullptr));
            _exit(127);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status)) << t.path;
        EXPECT_EQ(WEXITSTATUS(status), t.status) << t.path;
        std::string name = fs::path(t.path).filename().string();
        EXPECT_EQ(tmp.read("/var/tmp/" + name + ".calls"), "first second word\n") << t.path;
    }
}

// The demo's root is made from the same lists.
std::set<std::string> demo_list(const std::string &script, const std::string &var)
{
    std::set<std::string> out;
    size_t at = script.find("\n" + var + "=\"");
    if (at == std::string::npos)
        return out;
    at += var.size() + 3;
    std::istringstream words(script.substr(at, script.find('"', at) - at));
    for (std::string w; words >> w;)
        out.insert(w);
    return out;
}

TEST(BoardToolTable, DemoMakesTheSameRoot)
{
    std::string script = testsupport::read_text(std::string(PANEL_SOURCE_DIR) + "/scripts/demo");
    ASSERT_FALSE(script.empty());
    std::set<std::string> recording, unreachable, host;
    for (const BoardTool &t : board_tools())
        (t.kind == TOOL_HOST ? host : t.status == 0 ? recording : unreachable).insert(t.path);
    EXPECT_EQ(demo_list(script, "STAND_INS"), recording);
    EXPECT_EQ(demo_list(script, "UNREACHABLE"), unreachable);
    EXPECT_EQ(demo_list(script, "HOST_TOOLS"), host);
}

} // namespace

// A root links the harmless tools to this machine's own copies; a test
// that puts a stand-in at such a path replaces the link and leaves the
// tool it pointed to as it was.
TEST(BoardToolGate, StandInReplacesALinkToTheHostTool)
{
    TempRoot tmp;
    TempRoot host;
    host.write("/usr/bin/tool", "the host's own tool\n");
    std::filesystem::create_directories(tmp.at("/bin"));
    std::filesystem::create_symlink(host.at("/usr/bin/tool"), tmp.at("/bin/cp"));
    tmp.stand_in_tool("/bin/cp", 3);
    EXPECT_EQ(host.read("/usr/bin/tool"), "the host's own tool\n");
    EXPECT_FALSE(std::filesystem::is_symlink(tmp.at("/bin/cp")));
    EXPECT_NE(tmp.read("/bin/cp").find("exit 3"), std::string::npos);
}
