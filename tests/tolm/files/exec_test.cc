#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

#include "tests/tolm/support/tolm_kit.h"
#include "tolm/files/exec.h"

namespace {

std::vector<std::string> split(const char *line)
{
    char buf[256], path[256];
    char *words[64];
    std::vector<std::string> out;
    int n = lqp_split_cmdline(line, buf, words, 64, path);
    if (n < 0)
        return {"<refused>"};
    out.push_back(path);
    for (int i = 0; i < n; i++)
        out.push_back(words[i]);
    return out;
}

TEST(Exec, SplitsWithoutShell)
{
    struct {
        const char *line;
        std::vector<std::string> want; // program path, then argv
    } cases[] = {
        {"/bin/cp \"/a b/c\" \"/d\"", {"/bin/cp", "cp", "/a b/c", "/d"}},
        {"/bin/rm -rf /x/*", {"/bin/rm", "rm", "-rf", "/x/*"}},
        {"/bin/echo \"open ended arg", {"/bin/echo", "echo", "open ended arg"}},
        {"/bin/echo \"quoted\"lost next", {"/bin/echo", "echo", "quoted", "next"}},
        {"  /bin/df\t--block-size=1024  /mnt  ", {"/bin/df", "df", "--block-size=1024", "/mnt"}},
        {"/bin/echo ab\"cd ef\"", {"/bin/echo", "echo", "ab cd ef"}},
        {"prog", {"prog", "prog"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(split(c.line), c.want) << c.line;
}

TEST(Exec, LineLengthLimit)
{
    std::string ok = "/bin/true " + std::string(245, 'x');
    ASSERT_EQ(ok.size(), 255u);
    EXPECT_NE(split(ok.c_str()).front(), "<refused>");
    std::string too = ok + "y";
    EXPECT_EQ(split(too.c_str()).front(), "<refused>");
    EXPECT_EQ(lqp_system(too.c_str()), 255 << 8); // refused in the child before any exec
    EXPECT_EQ(lqp_exec(too.c_str()), -1);
    EXPECT_EQ(lqp_exec(nullptr), -1);
    EXPECT_EQ(lqp_system(nullptr), -1);
}

class ExecRoot : public ::testing::Test {
protected:
    void SetUp() override
    {
        rs = std::make_unique<tolm_kit::RootScope>();
        // Records each argument on its own line.
        rs->root.write("/bin/args", "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done >> '" + rs->root.path() +
                                       "/var/tmp/args.calls'\nexit 3\n");
        chmod(rs->root.at("/bin/args").c_str(), 0755);
        rs->root.write("/bin/hang", "#!/bin/sh\nexec sleep 30\n");
        chmod(rs->root.at("/bin/hang").c_str(), 0755);
        rs->root.write("/bin/say", "#!/bin/sh\necho one\necho two\n");
        chmod(rs->root.at("/bin/say").c_str(), 0755);
    }
    std::unique_ptr<tolm_kit::RootScope> rs;
};

TEST_F(ExecRoot, ArgumentsReachTheProgramWhole)
{
    int st = lqp_system("/bin/args \"/mnt/data/a b.txt\" * \"x");
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 3);
    EXPECT_EQ(rs->root.read("/var/tmp/args.calls"), "[/mnt/data/a b.txt]\n[*]\n[x]\n");
}

TEST_F(ExecRoot, MissingProgramFails)
{
    int st = lqp_system("/bin/nothing-here");
    EXPECT_NE(st, 0);
    EXPECT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 255);
}

TEST_F(ExecRoot, TimeoutKillsAHangingCommand)
{
    setenv("PANEL_TIME_SCALE_PCT", "2", 1);
    int st = lqp_system_with_timeout("/bin/hang", 0);
    unsetenv("PANEL_TIME_SCALE_PCT");
    EXPECT_EQ(st, -1);
    EXPECT_EQ(lqp_system_with_timeout("/bin/say", 5), 0);
}

TEST_F(ExecRoot, PopenPair)
{
    errno = 0;
    EXPECT_EQ(lqp_popen("/bin/say", "rw"), nullptr);
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(lqp_popen(nullptr, "r"), nullptr);
    for (int round = 0; round < 2; round++) {
        FILE *a = lqp_popen("/bin/say", "r");
        ASSERT_NE(a, nullptr);
        char line[64];
        ASSERT_NE(fgets(line, sizeof line, a), nullptr);
        EXPECT_STREQ(line, "one\n");
        while (fgets(line, sizeof line, a)) {
        }
        EXPECT_EQ(lqp_pclose(a), 0);
    }
    EXPECT_EQ(lqp_pclose(stdin), -1);
    FILE *t = lqp_popen_with_timeout("/bin/say", "r", 5);
    ASSERT_NE(t, nullptr);
    char line[64];
    while (fgets(line, sizeof line, t)) {
    }
    EXPECT_EQ(lqp_pclose_with_timeout(t), 0);
}

TEST_F(ExecRoot, RedirectCapturesOutput)
{
    EXPECT_EQ(lqp_system_and_redirect("/bin/say", "/var/tmp/out.txt"), 0);
    EXPECT_EQ(rs->root.read("/var/tmp/out.txt"), "one\ntwo\n");
    EXPECT_NE(lqp_system_and_redirect("/bin/args", "/var/tmp/out2.txt"), 0);
    EXPECT_EQ(lqp_system_and_redirect(nullptr, "/var/tmp/x"), -1);
    EXPECT_EQ(lqp_system_and_redirect("/bin/say", nullptr), -1);
    EXPECT_EQ(lqp_system_and_redirect("/bin/say", "/no/such/dir/file"), -1);
    EXPECT_EQ(lqp_system_and_redirect_with_timeout("/bin/say", "/var/tmp/out3.txt", 5), 0);
    EXPECT_EQ(rs->root.read("/var/tmp/out3.txt"), "one\ntwo\n");
}

TEST(Exec, OpenMax) { EXPECT_GT(open_max(), 0); }

} // namespace
