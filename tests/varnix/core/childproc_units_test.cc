// The child-process runners with time-outs, streams and output files, on
// harmless tools linked into a temporary root.
#include "tests/support/support.h"
#include "varnix/core/childproc.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs real sleep, echo and cat through the runners that add a time limit, a stream or an output
// file. The fixture links the tools into a temporary root and points PANEL_ROOT at it, so commands
// and output paths resolve there. The runners report on stdout, which the tests capture to check
// the messages as well as the results.
class ChildProcUnits : public testing::Test {
protected:
    testsupport::TempRoot root;
    void SetUp() override
    {
        setenv("PANEL_ROOT", root.path().c_str(), 1);
        root.mkdirs("/bin");
        root.mkdirs("/tmp");
        for (const char *t : {"sleep", "echo", "cat"})
            root.wrap_tool(std::string("/bin/") + t);
    }
    void TearDown() override
    {
        // Collects children that have already ended, so none is left for the next test; WNOHANG
        // keeps a running one from blocking here.
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
        unsetenv("PANEL_ROOT");
    }
};

} // namespace

TEST_F(ChildProcUnits, TimeOutKillsTheChild)
{
    testing::internal::CaptureStdout();
    int late = ifd_system_with_timeout("/bin/sleep 30", 1);
    // A limit of 0 does not expire at once: echo finishes and its status 0 comes back.
    int quick = ifd_system_with_timeout("/bin/echo hi", 0);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(late, -1);
    EXPECT_NE(out.find("ifd_system_with_timeout: ERROR waitpid(), pid["), std::string::npos);
    EXPECT_NE(out.find("revceived  EINTR."), std::string::npos);
    EXPECT_NE(out.find("is exist."), std::string::npos);
    EXPECT_EQ(quick, 0);
    EXPECT_NE(out.find("not exist."), std::string::npos);
    // The killed child is collected once SIGCHLD is let through.
    EXPECT_TRUE(testsupport::wait_until([] { return waitpid(-1, nullptr, WNOHANG) <= 0; }, testsupport::kWaitMs));
}

TEST_F(ChildProcUnits, StreamsAndTheirTable)
{
    const char *bad[] = {"rw", "x", ""};
    for (const char *m : bad) {
        // Cleared for each mode, so an EINVAL left by the previous one cannot pass for this one's.
        errno = 0;
        EXPECT_EQ(ifd_popen("/bin/echo a", m), nullptr) << m;
        EXPECT_EQ(errno, EINVAL) << m;
    }
    testing::internal::CaptureStdout();
    FILE *f = ifd_popen("/bin/echo \"a b\" c", "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ifd_popen_open_count(), 1);
    char line[64] = {};
    ASSERT_NE(fgets(line, sizeof line, f), nullptr);
    EXPECT_STREQ(line, "a b c\n");
    EXPECT_EQ(ifd_pclose(f), 0);
    EXPECT_EQ(ifd_popen_open_count(), 0);
    FILE *w = ifd_popen("/bin/cat", "w");
    ASSERT_NE(w, nullptr);
    // cat ends only at end of input, so closing has to shut the pipe before it waits for the
    // child.
    EXPECT_EQ(ifd_pclose(w), 0);
    EXPECT_EQ(ifd_pclose(w), -1);
    // A stream that ifd_popen did not open is refused with -1, as is one already closed.
    EXPECT_EQ(ifd_pclose(stdin), -1);
    testing::internal::GetCapturedStdout();
}

TEST_F(ChildProcUnits, OutputIntoAFile)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(ifd_system_and_redirect("/bin/echo one two", "/tmp/out.txt"), 0);
    EXPECT_EQ(root.read("/tmp/out.txt"), "one two\n");
    EXPECT_EQ(ifd_system_and_redirect(nullptr, "/tmp/out.txt"), -1);
    EXPECT_EQ(ifd_system_and_redirect("/bin/echo x", nullptr), -1);
    EXPECT_EQ(ifd_system_and_redirect("/bin/echo x", "/no/such/dir/f"), -1);
    // A child that runs past its time: the file keeps what was read.
    int r = ifd_system_and_redirect_with_timeout("/bin/sleep 30", "/tmp/late.txt", 1);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(r, -1);
    // sleep prints nothing, so the file exists even without output.
    EXPECT_TRUE(root.exists("/tmp/late.txt"));
    EXPECT_NE(out.find("ifd_system_and_redirect_with_timeout: pclose error."), std::string::npos) << out;
}
