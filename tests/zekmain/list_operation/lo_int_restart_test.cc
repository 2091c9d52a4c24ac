// The backup ring across a killed and restarted editor: a child process
// runs the real start-up and changing keys, is killed with SIGKILL, and a
// fresh child starts on the same data directory.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/support.h"
#include "tests/zekmain/support/ring_kit.h"

namespace {

using namespace ring_kit;

// Parent and child share no memory after fork, so each child reports through a small file outside
// the data directory, and the parent reads the ring's state from disk.
class IntEdlRestart : public RingEnv {
protected:
    // Waits up to 15 s for a file to hold exactly `want`.
    bool wait_for(const std::string &path, const std::string &want)
    {
        // The whole content is compared, so a file that is missing or half written simply does not
        // match yet and is polled again.
        return testsupport::wait_until([&] { return read_file(path) == want; }, testsupport::kWaitMs);
    }
    // The edit numbers the restarted child finds, as text.
    std::string numbers_text()
    {
        // Each number is followed by a blank, the last one too, which is why the expected text has
        // a blank before its second colon.
        std::string s;
        for (uint16_t n : edits())
            s += std::to_string(n) + " ";
        return s;
    }
};

TEST_F(IntEdlRestart, EditsComeBackAfterSigkill)
{
    const std::string ready = root_.path() + "/ready";
    const std::string found = root_.path() + "/found";
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        int ok = lo_intInit() == 0;
        for (uint16_t n = 1; n <= 3 && ok; ++n)
            ok = change(n) == 0;
        FILE *f = std::fopen(ready.c_str(), "wb");
        if (f) {
            std::fputs(ok ? "stored" : "failed", f);
            std::fclose(f);
        }
        // The child must not return into the test runner. pause comes back after a handled signal,
        // hence the loop.
        for (;;)
            pause();
    }
    // The answer is kept and checked only after the kill and wait; an assertion here would return
    // early and leave the child running.
    const bool stored = wait_for(ready, "stored");
    kill(first, SIGKILL);
    int status = 0;
    waitpid(first, &status, 0);
    ASSERT_TRUE(stored) << read_file(ready);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(number_in_file(), 3);

    // The parent has not run lo_intInit, so this child starts with no ring state in memory and can
    // know the edits only from disk.
    const pid_t second = fork();
    ASSERT_GE(second, 0);
    if (second == 0) {
        const int r = lo_intInit();
        const std::string text = std::to_string(r) + ":" + numbers_text() + ":" + std::to_string(g_zek_system_error);
        FILE *f = std::fopen(found.c_str(), "wb");
        if (f) {
            std::fputs(text.c_str(), f);
            std::fclose(f);
        }
        // _exit skips the exit handlers and stdio buffers inherited from the parent.
        _exit(0);
    }
    waitpid(second, &status, 0);
    EXPECT_EQ(read_file(found), "0:1 2 3 :0");
}

// Four changes reach slot 4 and the undo steps back to 3. The restart must follow the number file,
// not the newest slot, so edit 4 is absent. The parent itself can play the restarted editor, since
// the child's work never touched its memory.
TEST_F(IntEdlRestart, UndoneStateIsTheOneRestored)
{
    const std::string ready = root_.path() + "/ready";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int ok = lo_intInit() == 0;
        for (uint16_t n = 1; n <= 4 && ok; ++n)
            ok = change(n) == 0;
        ok = ok && lo_intUndo(dm_get_cur_dmdata(), dm_get_new_page_dmdata()) == 0;
        FILE *f = std::fopen(ready.c_str(), "wb");
        if (f) {
            std::fputs(ok ? "stored" : "failed", f);
            std::fclose(f);
        }
        for (;;)
            pause();
    }
    const bool stored = wait_for(ready, "stored");
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(stored);
    ASSERT_EQ(lo_intInit(), 0);
    EXPECT_EQ(edits(), (std::vector<uint16_t>{1, 2, 3}));
    EXPECT_EQ(g_loIntBackupInfo.curNo, 3);
}

} // namespace
