// The debug object: log switch, version lines and the disk scripts with
// stand-ins for the board's scripts.
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/service_kit.h"

#include "qx2/objects/objects.h"
#include "qx2/runtime/debugpage.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class Debug : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu_kit::reset_runtime();
        ktr_strncpy(old_log, GL_LogFileName, sizeof old_log);
        b.root.mkdirs("/var/log2");
        b.root.mkdirs("/mnt/data/log");
    }
    void TearDown() override
    {
        // Several tests end with window 4 or a failure pane still open, which the GetWindow() and
        // Pane_GetActiveID() checks of a later test could otherwise see.
        CloseWindow();
        Pane_Reset();
        ktr_strncpy(GL_LogFileName, old_log, sizeof GL_LogFileName);
    }
    static void select(const char *path) { Debug_Proc(LMSG_BTNSEL, MsgArg(path), 0, 0, 0); }
    menu_kit::Screen screen;
    service_kit::BoardRoot b;
    char old_log[256] = "";
};

TEST_F(Debug, LogExtensionMovesTheLog)
{
    ktr_strncpy(GL_LogFileName, "/var/log2/qx2.log", sizeof GL_LogFileName);
    select("LOCAL@Tarq Engineering Menu@Log Extension");
    EXPECT_STREQ(GL_LogFileName, "/mnt/data/log/qx2.log");
    select("LOCAL@Tarq Engineering Menu@Log Extension");
    EXPECT_STREQ(GL_LogFileName, "/var/log2/qx2.log");
    select("LOCAL@Tarq Engineering Menu@Nothing");
    EXPECT_STREQ(GL_LogFileName, "/var/log2/qx2.log");
    EXPECT_EQ(Debug_Proc(MSG_TICK, 0, 0, 0, 0), 0);
}

TEST_F(Debug, VersionLinesAreDrawn)
{
    b.root.write("/proc/version", "Linux version 2.4.17 (builder) (compiler) #1 Fri Mar 9 11:58:28 JST 2012\n");
    EXPECT_EQ(Debug_Create(), 0);
    // One white pixel in x 110 to 399 and y 150 to 164 is enough, so this shows that something was
    // drawn there, not which text.
    bool lit = false;
    for (int x = 110; x < 400 && !lit; x++)
        for (int y = 150; y < 165 && !lit; y++)
            lit = screen.pixel(x, y) == 0xFFFFFF;
    EXPECT_TRUE(lit);
}

// Statuses 0 and 2 both end in the message window and only 1 in the failure pane, so a nonzero
// status alone does not mean the pane.
struct RestoreRow {
    int status;
    int window; // message window expected
    int pane;   // failure pane expected
};

class Restore : public Debug, public ::testing::WithParamInterface<RestoreRow> {};

TEST_P(Restore, ReportsTheScriptResult)
{
    b.tool("/usr/sbin/initial-hd-recovery", GetParam().status);
    int r = kvb549_restore_data_core();
    // The result has the form of a wait status, with the exit code in the high byte: exit 2 comes
    // back as 512.
    EXPECT_EQ(r, GetParam().status << 8);
    EXPECT_TRUE(b.called("initial-hd-recovery"));
    EXPECT_EQ(GetWindow() == 4, GetParam().window == 1);
    EXPECT_EQ(Pane_GetActiveID() != 0, GetParam().pane == 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, Restore,
                         ::testing::Values(RestoreRow{0, 1, 0}, RestoreRow{2, 1, 0}, RestoreRow{1, 0, 1}));

TEST_F(Debug, RecoveryTouchesItsMarkFirst)
{
    b.tool("/bin/touch");
    b.tool("/usr/local/lib/selfdiag/recoverychk/recovery_normal", 1);
    EXPECT_EQ(kvb549_data_recovery_core(), 256);
    // A recorded argument stands in brackets and "--" closes the call, so touch got just one
    // argument, the mark's path below the scratch root.
    EXPECT_EQ(b.args("touch"), (std::vector<std::string>{"[" + b.root.at("/var/tmp/.RECOVERYSTART") + "]", "--"}));
    EXPECT_NE(Pane_GetActiveID(), 0);
}

// The result stays that of install-hd: exit 1 gives 256 even though destroy-hd runs as well, and
// exit 0 gives 0 without it.
TEST_F(Debug, FailedFormatRunsTheDestroyScript)
{
    for (const char *t : {"/bin/mkdir", "/bin/mount", "/bin/umount", "/bin/tar", "/bin/rm", "/bin/sh", "/usr/sbin/destroy-hd"})
        b.tool(t);
    b.tool("/usr/sbin/install-hd", 1);
    EXPECT_EQ(debug_hddformat_core(), 256);
    EXPECT_TRUE(b.called("destroy-hd"));
    EXPECT_EQ(GetWindow(), 4);
    // The record of the first run is removed, or its destroy-hd call would still be found by the
    // last check.
    b.root.write("/var/tmp/destroy-hd.args", "");
    std::remove(b.root.at("/var/tmp/destroy-hd.args").c_str());
    b.tool("/usr/sbin/install-hd", 0);
    EXPECT_EQ(debug_hddformat_core(), 0);
    EXPECT_FALSE(b.called("destroy-hd"));
}

TEST_F(Debug, LogSamplingRefusesAFolderOutsideTheCards)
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
    // Two entries are one argument and its closing "--", the same as after the first selection;
    // window 4 is what tells of the refusal.
    EXPECT_EQ(b.args("logbackup").size(), 2u);
    EXPECT_EQ(GetWindow(), 4);
    ktr_strncpy(GL_ImportDataPath, old, sizeof GL_ImportDataPath);
}

// The service page in the page table: its buttons follow the boot modes,
// its toggle's lamp follows the log's place, and touches reach the debug
// object as local button messages.
struct BootRow {
    // With os 0 the boot value changes nothing: both such rows expect 1, 1, 0. With os 1 it turns
    // all three states over, from 1, 0, 0 at boot 0 to 0, 1, 1 at boot 1.
    int os, boot;
    int state37, state38, state49; // 0 offered, 1 disabled
};

class DebugPage : public Debug, public ::testing::WithParamInterface<BootRow> {
protected:
    void SetUp() override
    {
        // The base goes first because it resets the runtime; the boot modes must be in place
        // before a test creates the page, whose buttons depend on them.
        Debug::SetUp();
        Objects_Reset();
        old_os = GL_Kvb549_OsMode;
        old_boot = GL_Kvb549_BootMode;
        GL_Kvb549_OsMode = GetParam().os;
        GL_Kvb549_BootMode = GetParam().boot;
    }
    void TearDown() override
    {
        Debug::TearDown();
        Objects_Reset();
        menu_kit::reset_runtime();
        GL_Kvb549_OsMode = old_os;
        GL_Kvb549_BootMode = old_boot;
    }
    static void ticks()
    {
        for (int i = 0; i < 3; i++)
            SendMessage(MSG_TICK, 200, 0, 0, 0);
    }
    // Touches the middle of a button of the page.
    static void touch(int x1, int y1) { SendMessage(MSG_TOUCHDOWN, x1 + 42, y1 + 32, 0, 0); }
    int old_os = 0, old_boot = 0;
};

TEST_P(DebugPage, ButtonsFollowTheBootModes)
{
    ktr_strncpy(GL_LogFileName, "/var/log2/qx2.log", sizeof GL_LogFileName);
    ASSERT_EQ(CreatePage(0x99990000), 0);
    ticks();
    EXPECT_EQ(GL_NowPage, 0x99990000u);
    EXPECT_EQ(IsObjetype(OBJ_DEBUG), 1);
    EXPECT_EQ(BT_GetVisible(33), 0);
    EXPECT_EQ(BT_GetVisible(34), 0);
    EXPECT_EQ(BT_GetVisible(54), 0);
    EXPECT_EQ(BT_GetVisible(37), GetParam().state37);
    EXPECT_EQ(BT_GetVisible(38), GetParam().state38);
    EXPECT_EQ(BT_GetVisible(49), GetParam().state49);
    // Each disk button asks its question only when it is offered.
    struct Disk {
        int x1, y1, state;
    };
    for (Disk d : {Disk{110, 270, GetParam().state37}, Disk{205, 270, GetParam().state38}, Disk{300, 270, GetParam().state49}}) {
        touch(d.x1, d.y1);
        ticks();
        EXPECT_EQ(GetWindow(), d.state == 0 ? 5 : 0) << d.x1;
        // Closed before the next button is tried: a disabled button expects no window, and the 5
        // left by an offered one would fail that check.
        CloseWindow();
        ticks();
    }
}

TEST_P(DebugPage, LogExtensionLampFollowsTheLog)
{
    ktr_strncpy(GL_LogFileName, "/var/log2/qx2.log", sizeof GL_LogFileName);
    ASSERT_EQ(CreatePage(0x99990000), 0);
    ticks();
    // Status 2 is the lamp off and 1 the lamp on.
    EXPECT_EQ(BT_GetStatus(34), 2);
    touch(205, 200);
    ticks();
    EXPECT_STREQ(GL_LogFileName, "/mnt/data/log/qx2.log");
    EXPECT_EQ(BT_GetStatus(34), 1);
    touch(205, 200);
    ticks();
    EXPECT_STREQ(GL_LogFileName, "/var/log2/qx2.log");
    EXPECT_EQ(BT_GetStatus(34), 2);
    // Opened again with the log on the data disk, the lamp is on at once.
    ktr_strncpy(GL_LogFileName, "/mnt/data/log/qx2.log", sizeof GL_LogFileName);
    ASSERT_EQ(CreatePage(0x99990000), 0);
    ticks();
    EXPECT_EQ(BT_GetStatus(34), 1);
}

// The recovery system with the newer operating system offers only Data
// Recovery by force; the normal system Restore Data and HDD Fmt by force;
// the older system only HDD Fmt by force.
INSTANTIATE_TEST_SUITE_P(Rows, DebugPage,
                         ::testing::Values(BootRow{1, 1, 0, 1, 1}, BootRow{1, 0, 1, 0, 0}, BootRow{0, 0, 1, 1, 0},
                                           BootRow{0, 1, 1, 1, 0}));

} // namespace
