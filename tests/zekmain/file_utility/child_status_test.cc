// The editor ignores SIGCHLD from its start; its runners still wait for
// the tools they start and hand back the tool's exit status, and the signal
// is ignored again afterwards.
#include <csignal>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "tests/support/support.h"
#include "zekmain/file_utility/file_proj_int.h"
#include "zekmain/system/zek_sys_svc.h"

namespace {

// The editor's own setting of the signal while the case runs.
class IgnoredChildSignal {
public:
    IgnoredChildSignal() { old_ = signal(SIGCHLD, SIG_IGN); }
    ~IgnoredChildSignal() { signal(SIGCHLD, old_); }

private:
    void (*old_)(int);
};

bool still_ignored()
{
    struct sigaction now {};
    sigaction(SIGCHLD, nullptr, &now);
    return now.sa_handler == SIG_IGN;
}

TEST(ChildStatusWithIgnoredChildSignal, RunnersReturnTheToolsExitStatus)
{
    testsupport::TempRoot root;
    root.stand_in_tool("/bin/cp", 0);
    root.stand_in_tool("/bin/rm", 3);
    setenv("PANEL_ROOT", root.path().c_str(), 1);
    IgnoredChildSignal ignored;

    struct {
        const char *command;
        int exit_code;
    } rows[] = {{"/bin/cp a b", 0}, {"/bin/rm -rf x", 3}};
    for (const auto &r : rows) {
        int st = zek_system(r.command);
        ASSERT_NE(st, -1) << r.command;
        ASSERT_TRUE(WIFEXITED(st)) << r.command;
        EXPECT_EQ(WEXITSTATUS(st), r.exit_code) << r.command;
        EXPECT_TRUE(still_ignored()) << r.command;
    }

    const char *const cp[] = {"/bin/cp", "a", "b", nullptr};
    const char *const rm[] = {"/bin/rm", "-r", "x", nullptr};
    int st = -1;
    ASSERT_EQ(file_run_argv_status(cp, &st), 0);
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << st;
    ASSERT_EQ(file_run_argv_status(rm, &st), 0);
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 3) << st;
    EXPECT_TRUE(still_ignored());
    EXPECT_NE(root.read("/var/tmp/cp.calls").find("a b"), std::string::npos);
    unsetenv("PANEL_ROOT");
}

} // namespace
