// The tools of a board root: every harmless tool and every program of this
// build that a root holds is a wrapper file of the root, so that whatever a
// program writes at a tool's board path stays below the root.
#include "common/board_tool.h"
#include "tests/support/equipment.h"
#include "tests/support/support.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using testsupport::TempRoot;

namespace {

// The board paths at which a root may hold a tool: the shared table's, and
// the daemons' own places.
std::vector<std::string> tool_paths()
{
    std::vector<std::string> out;
    for (const BoardTool &t : board_tools())
        out.push_back(t.path);
    out.push_back("/usr/local/sbin/tolm");
    out.push_back("/usr/local/sbin/Varnix");
    return out;
}

uint64_t fnv1a(const std::string &bytes)
{
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

// What the tools of a root run, outside it: this machine's harmless tools
// and the build's programs, each with the hash of its bytes.
struct Kept {
    std::string path;
    uint64_t hash;
};
std::vector<Kept> outside_programs()
{
    std::vector<Kept> out;
    for (const BoardTool &t : board_tools())
        if (t.kind == TOOL_HOST && !testsupport::machine_tool(t.path).empty())
            out.push_back({testsupport::machine_tool(t.path), 0});
    for (const char *p : {"tolm", "Varnix"})
        out.push_back({testsupport::bin_path(p), 0});
    for (Kept &k : out)
        k.hash = fnv1a(testsupport::read_text(k.path));
    return out;
}

bool inside(const std::string &file, const std::string &root)
{
    char real[PATH_MAX], real_root[PATH_MAX];
    if (realpath(file.c_str(), real) == nullptr || realpath(root.c_str(), real_root) == nullptr)
        return false;
    size_t n = strlen(real_root);
    return strncmp(real, real_root, n) == 0 && real[n] == '/';
}

// Writes garbage, as a program would (following links), at every tool path
// the root holds: only once lstat shows a file that is no link and realpath
// shows it inside the root, so a faulty root fails the test without its
// write reaching the machine. The number of paths written.
int write_every_tool_path(const std::string &root)
{
    int written = 0;
    for (const std::string &p : tool_paths()) {
        const std::string file = root + p;
        struct stat st {};
        if (lstat(file.c_str(), &st) != 0)
            continue;
        EXPECT_FALSE(S_ISLNK(st.st_mode)) << p << " is a link in " << root;
        EXPECT_TRUE(inside(file, root)) << p << " leads out of " << root;
        if (S_ISLNK(st.st_mode) || !inside(file, root))
            continue;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << "\x7f" "garbage\n" << std::string(64, '\xa5');
        written++;
    }
    return written;
}

// The roots test equipment makes: a kit's root with every board tool and
// the daemons at their places, and the root this test process made for
// itself before any test.
struct RootRow {
    const char *name;
    std::function<std::string(const TempRoot &)> make;
};
const RootRow kRoots[] = {
    {"KitRoot",
     [](const TempRoot &r) {
         testsupport::put_board_tools(r.path());
         EXPECT_TRUE(r.wrap_tool("/usr/local/sbin/tolm", testsupport::bin_path("tolm")));
         EXPECT_TRUE(r.wrap_tool("/usr/local/sbin/Varnix", testsupport::bin_path("Varnix")));
         return r.path();
     }},
    {"ProcessRoot",
     [](const TempRoot &) {
         const char *own = std::getenv("PANEL_TEST_EQUIPMENT");
         return std::string(own != nullptr ? own : "");
     }},
};

class RootTools : public ::testing::TestWithParam<RootRow> {};

TEST_P(RootTools, WritingEveryToolPathLeavesTheMachinesToolsAndProgramsAsTheyWere)
{
    TempRoot scratch;
    const std::string root = GetParam().make(scratch);
    ASSERT_EQ(root.rfind('/', 0), 0u) << "no root";
    const std::vector<Kept> before = outside_programs();
    ASSERT_FALSE(before.empty());
    EXPECT_GT(write_every_tool_path(root), 0);
    for (const Kept &k : before)
        EXPECT_EQ(fnv1a(testsupport::read_text(k.path)), k.hash) << k.path << " changed";
    // The process's own root serves the later tests: its tools come back.
    if (root != scratch.path())
        testsupport::put_board_tools(root);
}

INSTANTIATE_TEST_SUITE_P(Roots, RootTools, ::testing::ValuesIn(kRoots),
                         [](const ::testing::TestParamInfo<RootRow> &i) { return std::string(i.param.name); });

// A wrapper runs its program with the arguments it was given and carries
// the program's date (the menu shows the daemon's as its version).
TEST(ToolWrapper, RunsItsProgramWithItsArgumentsAndCarriesItsDate)
{
    TempRoot r;
    ASSERT_TRUE(r.wrap_tool("/bin/mkdir"));
    ASSERT_TRUE(r.wrap_tool("/usr/local/sbin/Varnix", testsupport::bin_path("Varnix")));
    const std::string made = r.at("/var/tmp/a b/c");
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        execl(r.at("/bin/mkdir").c_str(), "mkdir", "-p", made.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(fs::is_directory(made));
    struct stat wrapper {}, program {};
    ASSERT_EQ(stat(r.at("/usr/local/sbin/Varnix").c_str(), &wrapper), 0);
    ASSERT_EQ(stat(testsupport::bin_path("Varnix").c_str(), &program), 0);
    EXPECT_EQ(wrapper.st_mtim.tv_sec, program.st_mtim.tv_sec);
    EXPECT_EQ(wrapper.st_mtim.tv_nsec, program.st_mtim.tv_nsec);
}

// What was at the path goes without being followed, and a path whose
// folder leads out of the root is refused: in both, the file outside (here
// in another root, standing for the machine's) keeps its bytes.
TEST(ToolWrapper, NeverWritesOutsideItsRoot)
{
    TempRoot r, outside;
    outside.write("/bin/tool", "the machine's own tool\n");
    r.mkdirs("/bin");
    fs::create_symlink(outside.at("/bin/tool"), r.at("/bin/cp"));
    ASSERT_TRUE(r.wrap_tool("/bin/cp", testsupport::machine_tool("/bin/cp")));
    EXPECT_FALSE(fs::is_symlink(r.at("/bin/cp")));
    EXPECT_EQ(outside.read("/bin/tool"), "the machine's own tool\n");

    fs::create_directory_symlink(outside.at("/bin"), r.at("/opt"));
    EXPECT_EQ(testsupport::put_tool_wrapper(r.path(), "/opt/tool", testsupport::bin_path("tolm")), -1);
    EXPECT_EQ(outside.read("/bin/tool"), "the machine's own tool\n");
    EXPECT_EQ(testsupport::put_tool_wrapper(r.path(), "/bin/../../cp", testsupport::bin_path("tolm")), -1);
    EXPECT_FALSE(r.wrap_tool("/bin/no-such-tool-here"));
}

} // namespace
