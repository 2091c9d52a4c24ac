// The file module's tool runner, wildcard expansion and tree check.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/support.h"
#include "zekmain/file_utility/file_proj_int.h"
#include "zekmain/file_utility/flo_if.h"

namespace {

// Points PANEL_ROOT at a fresh temporary tree for the length of one test. The destructor body runs
// before the root member is destroyed, so the variable is unset while the tree's object still
// exists.
struct RootEnv {
    testsupport::TempRoot root;
    RootEnv() { setenv("PANEL_ROOT", root.path().c_str(), 1); }
    ~RootEnv() { unsetenv("PANEL_ROOT"); }
};

TEST(Exec, ToolRunsBelowTheRootWithOneArgumentPerName)
{
    RootEnv e;
    e.root.stand_in_tool("/bin/rm");
    // The third entry holds shell syntax and the fourth a space. Each must reach the tool as one
    // argument; a shell in between would split at the semicolon and run the touch command.
    const char *argv[] = {"/bin/rm", "-rf", "a;b $(touch x)", "c d", nullptr};
    EXPECT_EQ(file_run_argv(argv), 0);
    EXPECT_EQ(e.root.read("/var/tmp/rm.calls"), "-rf a;b $(touch x) c d\n");
    EXPECT_FALSE(e.root.exists("/x"));
}

TEST(Exec, ExitStatusAndMissingTool)
{
    RootEnv e;
    e.root.stand_in_tool("/bin/cp", 1);
    struct Row {
        const char *tool;
        // Three different failures share the result -1: a tool set up with status 1, a tool that
        // does not exist, and a path without a leading slash.
        int want;
    } rows[] = {{"/bin/cp", -1}, {"/bin/none", -1}, {"bin/rel", -1}};
    for (const Row &r : rows) {
        const char *argv[] = {r.tool, "x", nullptr};
        testing::internal::CaptureStderr();
        EXPECT_EQ(file_run_argv(argv), r.want) << r.tool;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("file_run_argv"), std::string::npos);
    }
    const char *none[] = {nullptr};
    EXPECT_EQ(file_run_argv(none), -1);
    EXPECT_EQ(file_run_argv(nullptr), -1);
}

TEST(Exec, OutputToFile)
{
    RootEnv e;
    e.root.stand_in_tool("/bin/tar");
    ASSERT_TRUE(e.root.wrap_tool("/bin/echo"));
    const char *argv[] = {"/bin/echo", "one", "two", nullptr};
    // The output path is handed over already resolved below the temporary root, while the tool
    // keeps its board path.
    std::string out = e.root.at("/var/tmp/out.txt");
    EXPECT_EQ(file_run_argv_out(argv, out.c_str()), 0);
    EXPECT_EQ(e.root.read("/var/tmp/out.txt"), "one two\n");
    EXPECT_EQ(file_run_argv_out(argv, nullptr), -1);
}

TEST(Exec, GlobSortedNoDotNames)
{
    RootEnv e;
    for (const char *n : {"ME1_010.KF", "ME1_002.KF", ".ME1_001.KF", "ME2_001.KF", "a;b $(c)"})
        e.root.write(std::string("/g/") + n, "x");
    char names[8][256];
    // Starts at a value no listing can give, so a call that leaves the count unwritten shows up.
    int count = -1;
    struct Row {
        const char *pattern;
        int count;
        // Five files are made but "*" counts four, because the dot name is left out. Capitals sort
        // before small letters, so ME1_002.KF comes first.
        const char *first;
    } rows[] = {
        {"ME1_*.KF", 2, "ME1_002.KF"}, {"*", 4, "ME1_002.KF"}, {"ME?_001.KF", 1, "ME2_001.KF"},
        {"a;b*", 1, "a;b $(c)"},       {"none*", 0, nullptr},
    };
    std::string dir = e.root.at("/g");
    for (const Row &r : rows) {
        EXPECT_EQ(file_glob_dir(dir.c_str(), r.pattern, names, 8, &count), 0) << r.pattern;
        EXPECT_EQ(count, r.count) << r.pattern;
        if (r.first && count > 0) {
            EXPECT_STREQ(names[0], r.first) << r.pattern;
        }
    }
    // Too many names: the first ones, and a failure.
    testing::internal::CaptureStderr();
    EXPECT_EQ(file_glob_dir(dir.c_str(), "*", names, 2, &count), -1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(count, 2);
    EXPECT_STREQ(names[1], "ME1_010.KF");
    testing::internal::CaptureStderr();
    EXPECT_EQ(file_glob_dir(e.root.at("/nothing").c_str(), "*", names, 8, &count), -1);
    testing::internal::GetCapturedStderr();
    // The call before left 2 here, so 0 proves that a folder that cannot be read resets the count.
    EXPECT_EQ(count, 0);
}

TEST(Exec, PathInside)
{
    RootEnv e;
    e.root.mkdirs("/mnt/data/PROJ/A");
    e.root.mkdirs("/outside");
    std::string link = e.root.at("/mnt/data/PROJ/out");
    ASSERT_EQ(symlink(e.root.at("/outside").c_str(), link.c_str()), 0);
    std::string root = e.root.at("/mnt/data");
    struct Row {
        const char *rel;
        int want;
    } rows[] = {
        {"/mnt/data", 1},
        {"/mnt/data/PROJ/A", 1},
        {"/mnt/data/PROJ/A/new_file", 1},
        {"/mnt/data/PROJ/new/deeper", 1},
        {"/mnt/data/PROJ/../PROJ/A", 1},
        {"/mnt/data/../outside", 0},
        {"/mnt/data/PROJ/out", 0},
        {"/mnt/data/PROJ/out/x", 0},
        {"/mnt/data/PROJ/new/../../../x", 0},
        {"/mnt/database", 0},
        {"/outside", 0},
    };
    // Paths need not exist, but links and ".." steps count: PROJ/new/../../../x climbs from new to
    // /mnt and ends at /mnt/x, outside. /mnt/database only shares its first letters with the root.
    for (const Row &r : rows)
        EXPECT_EQ(file_path_inside(root.c_str(), e.root.at(r.rel).c_str()), r.want) << r.rel;
    EXPECT_EQ(file_path_inside(root.c_str(), ""), 0);
    EXPECT_EQ(file_path_inside(root.c_str(), nullptr), 0);
}

} // namespace
