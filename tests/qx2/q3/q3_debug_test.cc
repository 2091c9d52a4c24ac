// The debug object: log switch, version lines and the disk scripts with
// stand-ins for the board's scripts.
#include "tests/qx2/q1_support.h"
#include "tests/qx2/q3/q3_support.h"

#include "qx2/objects/objects.h"
#include "qx2/runtime/debugpage.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class Q3_Debug : public ::testing::Test {
protected:
    void SetUp() override
    {
        q1::reset_runtime();
        ktr_strncpy(old_log, GL_LogFileName, sizeof old_log);
        b.root.mkdirs("/var/log2");
        b.root.mkdirs("/mnt/data/log");
    }
    void TearDown() override
    {
        CloseWindow();
        Pane_Reset();
        ktr_strncpy(GL_LogFileName, old_log, sizeof GL_LogFileName);
    }
    static void select(const char *path) { Debug_Proc(LMSG_BTNSEL, MsgArg(path), 0, 0, 0); }
    q1::Screen screen;
    q3::BoardRoot b;
    char old_log[256] = "";
};

TEST_F(Q3_Debug, LogExtensionMovesTheLog)
{
    ktr_strncpy(GL_LogFileName, "/var/log2/qx2.log", sizeof GL_LogFileName);
    select("LOCAL@Tarq Engineering Menu@Log Extension");
    EXPECT_STREQ(GL_LogFileName, "/mnt/data/log/qx2.log");
    select("LOCAL@Tarq Engineering Menu@Log Extension");
    EXPECT_STREQ(GL_LogFileName, "/var/log2/qx2.log");
    // An unknown entry must leave the log name as the second switch left it.
    select("LOCAL@Tarq Engineering Menu@Nothing");
    EXPECT_STREQ(GL_LogFileName, "/var/log2/qx2.log");
    EXPECT_EQ(Debug_Proc(MSG_TICK, 0, 0, 0, 0), 0);
}

TEST_F(Q3_Debug, VersionLinesAreDrawn)
{
    b.root.write("/proc/version", "Linux version 2.4.17 (builder) (compiler) #1 Fri Mar 9 11:58:28 JST 2012\n");
    EXPECT_EQ(Debug_Create(), 0);
    bool lit = false;
    for (int x = 110; x < 400 && !lit; x++)
        for (int y = 150; y < 165 && !lit; y++)
            lit = screen.pixel(x, y) == 0xFFFFFF;
    EXPECT_TRUE(lit);
}

struct RestoreRow {
    int status;
    int window; // message window expected
    int pane;   // failure pane expected
};

// Q3_Debug already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Q3_Restore : public Q3_Debug, public ::testing::WithParamInterface<RestoreRow> {};

TEST_P(Q3_Restore, ReportsTheScriptResult)
{
    b.tool("/usr/sbin/initial-hd-recovery", GetParam().status);
    int r = kvb549_restore_data_core();
    // The result is a wait status with the exit code in its high byte, so a script that exits with
    // 2 gives 512.
    EXPECT_EQ(r, GetParam().status << 8);
    EXPECT_TRUE(b.called("initial-hd-recovery"));
    EXPECT_EQ(GetWindow() == 4, GetParam().window == 1);
    EXPECT_EQ(Pane_GetActiveID() != 0, GetParam().pane == 1);
}

// Exit codes 0 and 2 both end in the message window; 1 brings the failure pane instead.
INSTANTIATE_TEST_SUITE_P(Rows, Q3_Restore,
                         ::testing::Values(RestoreRow{0, 1, 0}, RestoreRow{2, 1, 0}, RestoreRow{1, 0, 1}));

TEST_F(Q3_Debug, RecoveryTouchesItsMarkFirst)
{
    b.tool("/bin/touch");
    b.tool("/usr/local/lib/selfdiag/recoverychk/recovery_normal", 1);
    EXPECT_EQ(kvb549_data_recovery_core(), 256);
    // The record holds each argument in brackets and closes a call with "--", so this also proves
    // that touch ran just once.
    EXPECT_EQ(b.args("touch"), (std::vector<std::string>{"[" + b.root.at("/var/tmp/.RECOVERYSTART") + "]", "--"}));
    EXPECT_NE(Pane_GetActiveID(), 0);
}

TEST_F(Q3_Debug, FailedFormatRunsTheDestroyScript)
{
    for (const char *t : {"/bin/mkdir", "/bin/mount", "/bin/umount", "/bin/tar", "/bin/rm", "/bin/sh", "/usr/sbin/destroy-hd"})
        b.tool(t);
    b.tool("/usr/sbin/install-hd", 1);
    EXPECT_EQ(debug_hddformat_core(), 256);
    EXPECT_TRUE(b.called("destroy-hd"));
    EXPECT_EQ(GetWindow(), 4);
    // The record of the first run is removed, or the last check would still see that call. Writing
    // it first means there is a file to remove.
    b.root.write("/var/tmp/destroy-hd.args", "");
    std::remove(b.root.at("/var/tmp/destroy-hd.args").c_str());
    b.tool("/usr/sbin/install-hd", 0);
    EXPECT_EQ(debug_hddformat_core(), 0);
    EXPECT_FALSE(b.called("destroy-hd"));
}

TEST_F(Q3_Debug, LogSamplingRefusesAFolderOutsideTheCards)
{
    b.tool("/usr/sbin/logbackup");
    char old[256];
    ktr_strncpy(old, GL_ImportDataPath, sizeof old);
    ktr_strncpy(GL_ImportDataPath, "/mnt/usb/usb1/", sizeof GL_ImportDataPath);
    select("LOCAL@Tarq Engineering Menu@Log Sampling");
    EXPECT_EQ(b.args("logbackup"), (std::vector<std::string>{"[" + b.root.at("/mnt/usb/usb1/log/") + "]", "--"}));
    EXPECT_EQ(GetWindow(), 0);
    ktr_strncpy(GL_ImportDataPath, "/etc/", sizeof GL_ImportDataPath);
    select("LOCAL@Tarq Engineering Menu@Log Sampling");
    // The record still holds the two entries of the first call, so the script did not run for
    // /etc/.
    EXPECT_EQ(b.args("logbackup").size(), 2u);
    EXPECT_EQ(GetWindow(), 4);
    // The fixture saves only the log name, so this test restores the import path itself. The
    // checks above are EXPECTs, which let a failing test get this far.
    ktr_strncpy(GL_ImportDataPath, old, sizeof GL_ImportDataPath);
}

} // namespace
