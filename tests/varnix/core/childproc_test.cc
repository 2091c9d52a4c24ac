// Splitting command lines and running programs without a shell.
#include "tests/support/support.h"
#include "varnix/core/childproc.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <vector>

TEST(ChildProc, CommandSplitting)
{
    // A closing quote ends the argument: in "x y"z w the z is dropped and w comes next. An empty
    // pair of quotes still counts as an argument; blanks alone give none.
    struct Row {
        const char *cmd;
        std::vector<std::string> args;
    } rows[] = {
        {R"(/usr/bin/find /mnt/data -iname "a b" -fprintf /tmp/find.log "%p,%a")",
         {"/usr/bin/find", "/mnt/data", "-iname", "a b", "-fprintf", "/tmp/find.log", "%p,%a"}},
        {R"(/bin/cp "x y"z w)", {"/bin/cp", "x y", "w"}},
        {R"(/bin/echo "")", {"/bin/echo", ""}},
        {R"(/bin/echo "a b)", {"/bin/echo", "a b"}},
        {R"(/bin/echo ab"c d"e)", {"/bin/echo", "ab c d"}},
        {"sbin/tool x", {"sbin/tool", "x"}},
        {"/sbin/sfdisk  \t -l\t\t/dev/hdc  ", {"/sbin/sfdisk", "-l", "/dev/hdc"}},
        {"", {}},
        {"   ", {}},
    };
    for (const Row &r : rows) {
        char buf[IFD_EXEC_CMD_MAX];
        char *argv[IFD_EXEC_CMD_MAX];
        int n = ifd_split_command(r.cmd, buf, argv, IFD_EXEC_CMD_MAX);
        ASSERT_EQ(n, static_cast<int>(r.args.size())) << r.cmd;
        for (int i = 0; i < n; i++)
            EXPECT_EQ(argv[i], r.args[static_cast<size_t>(i)]) << r.cmd;
        // The exec functions find the end of the list by this null pointer, so argv needs one
        // entry more than the count.
        EXPECT_EQ(argv[n], nullptr);
    }
}

TEST(ChildProc, CommandLengthLimit)
{
    char buf[IFD_EXEC_CMD_MAX];
    char *argv[IFD_EXEC_CMD_MAX];
    // 7 characters and 248 letters make 255, the longest line accepted; one more gives -1.
    std::string ok = "/bin/x " + std::string(255 - 7, 'a');
    std::string toolong = ok + "a";
    EXPECT_EQ(ifd_split_command(ok.c_str(), buf, argv, IFD_EXEC_CMD_MAX), 2);
    EXPECT_EQ(ifd_split_command(toolong.c_str(), buf, argv, IFD_EXEC_CMD_MAX), -1);
    EXPECT_EQ(ifd_split_command(nullptr, buf, argv, IFD_EXEC_CMD_MAX), -1);
}

class System : public testing::Test {
protected:
    testsupport::TempRoot root;
    void SetUp() override { setenv("PANEL_ROOT", root.path().c_str(), 1); }
    void TearDown() override { unsetenv("PANEL_ROOT"); }
};

TEST_F(System, RunsTheToolBelowTheRootAndGivesItsStatus)
{
    root.stand_in_tool("/sbin/sfdisk", 0);
    root.stand_in_tool("/sbin/failing", 3);
    testing::internal::CaptureStdout();
    int ok = ifd_system("/sbin/sfdisk -l /dev/hdc");
    int bad = ifd_system(R"(/sbin/failing "a b" c)");
    int missing = ifd_system("/sbin/nothing");
    int none = ifd_system(nullptr);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(ok, 0);
    // The result is a wait status, so the exit code has to be taken out of it.
    ASSERT_TRUE(WIFEXITED(bad));
    EXPECT_EQ(WEXITSTATUS(bad), 3);
    ASSERT_TRUE(WIFEXITED(missing));
    EXPECT_EQ(WEXITSTATUS(missing), 255);
    EXPECT_EQ(none, -1);
    EXPECT_EQ(root.read("/var/tmp/sfdisk.calls"), "-l /dev/hdc\n");
    EXPECT_EQ(root.read("/var/tmp/failing.calls"), "a b c\n");
    EXPECT_NE(out.find("ifd_system : cmd is [/sbin/sfdisk -l /dev/hdc].\n"), std::string::npos);
}

TEST_F(System, OverLongCommandEndsWithCode255)
{
    root.stand_in_tool("/sbin/sfdisk", 0);
    // 13 characters and 243 fillers make 256, one past the limit. The tool exists, so the 255
    // comes from the line's length.
    std::string cmd = "/sbin/sfdisk " + std::string(256 - 13, 'x');
    testing::internal::CaptureStdout();
    int st = ifd_system(cmd.c_str());
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 255);
    EXPECT_FALSE(root.exists("/var/tmp/sfdisk.calls"));
}
