// Every path of the menu program that starts a board tool which would change
// this machine, driven through the program's own code inside a temporary
// root that holds a stand-in for every board tool: each reaches its
// stand-in, with the arguments the board's tool would get.
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/service_kit.h"
#include "tests/support/equipment.h"

#include "qx2/draw/window.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/debugpage.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/text.h"
#include "qx2/runtime/version.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace {

using testsupport::TempRoot;

void press(const char *path) { Debug_Proc(LMSG_BTNSEL, MsgArg(path), 0, 0, 0); }

int reboot_button(const TempRoot &)
{
    // A press gives no result back, so the driver returns a fixed 0 and only the recorded "reboot
    // -f" shows that the button worked.
    press("LOCAL@Tarq Engineering Menu@Reboot");
    return 0;
}

int hdd_format(const TempRoot &) { return debug_hddformat_core(); }

int hdd_format_failed(const TempRoot &root)
{
    root.stand_in_tool("/usr/sbin/install-hd", 1);
    return debug_hddformat_core() == 256 ? 0 : -1;
}

int hdd_format_finished(const TempRoot &) { return debug_hddformat_core_finish(); }

int restore_data(const TempRoot &) { return kvb549_restore_data_core(); }

int data_recovery(const TempRoot &) { return kvb549_data_recovery_core(); }

int log_sampling(const TempRoot &)
{
    // The row expects "%R/mnt/usb/usb1/log/", so this path ends up with the root before it and
    // "log/" after it.
    ktr_strncpy(GL_ImportDataPath, "/mnt/usb/usb1/", sizeof GL_ImportDataPath);
    press("LOCAL@Tarq Engineering Menu@Log Sampling");
    return 0;
}

int shut_down(const TempRoot &) { return logoff_exec(0); }

int version_details(const TempRoot &) { return GetMenuDetailInfo(); }

int card_sync(const TempRoot &)
{
    ktr_strncpy(GL_ImportDataPath, "/mnt/usb/usb1/", sizeof GL_ImportDataPath);
    UsbSync();
    return 0;
}

// The network share of a server that answers (its probes' stand-ins say
// so; the shared ones say nothing is reachable).
int share_mount(const TempRoot &root)
{
    root.stand_in_tool("/bin/ping", 0);
    root.write("/usr/sbin/rpcinfo", "#!/bin/sh\necho '    100003    3   udp   2049  nfs'\n");
    chmod(root.at("/usr/sbin/rpcinfo").c_str(), 0755);
    ktr_strncpy(GL_NFS_Server, "127.0.0.9", sizeof GL_NFS_Server);
    return NFS_Mount();
}

int share_unmount(const TempRoot &) { return NFS_UnMount(); }

int disk_check(const TempRoot &) { return is_hdderror(); }

int disk_report(const TempRoot &) { return check_error(); }

// A board that did not boot for recovery on the newer system: the boot flag
// is set through its driver.
int boot_flag(const TempRoot &root)
{
    root.write("/proc/cmdline", "root=/dev/hda1\n");
    root.write("/proc/version", "Linux version 2.6.32\n");
    return kvb549_recovery_check();
}

// In the expected arguments %R stands for the path of the temporary root, and each run of a tool
// is one line ending in a newline, so two runs of sh make two lines. Array entries a row leaves
// out are empty; a path with more than three tools needs a larger array.
struct ToolPathRow {
    const char *name;
    int (*drive)(const TempRoot &root);
    testsupport::StandInCall calls[3];
};

const ToolPathRow kPaths[] = {
    {"reboot_button", reboot_button, {{"reboot", "-f\n"}}},
    {"hdd_format", hdd_format, {{"install-hd", "\n"}}},
    {"hdd_format_failed", hdd_format_failed, {{"destroy-hd", "\n"}}},
    {"hdd_format_finished", hdd_format_finished, {{"reboot", "-f\n"}}},
    {"restore_data", restore_data, {{"initial-hd-recovery", "\n"}}},
    {"data_recovery", data_recovery, {{"recovery_normal", "\n"}}},
    {"log_sampling", log_sampling, {{"logbackup", "%R/mnt/usb/usb1/log/\n"}}},
    {"shut_down", shut_down, {{"logbackup2", "%R/mnt/data/logs\n"}, {"shalt", "\n"}}},
    {"version_details", version_details,
     {{"mount", "/dev/hdc4 %R/var/recovery\n"},
      {"umount", "/dev/hdc4\n"},
      {"sh", "getdate %R/var/recovery/usr/local/lib/qx2/qx2 %R/var/tmp/__qx2__.tmp\n"
             "getdate %R/var/tmp/usr/local/lib/qx2/qx2 %R/var/tmp/__qx2__.tmp\n"}}},
    {"card_sync", card_sync, {{"umount", "%R/mnt/usb/usb1/\n"}}},
    {"share_mount", share_mount,
     {{"umount", "%R/var/nfs\n"}, {"mount", "-t nfs 127.0.0.9:/ktrfiles %R/var/nfs -o retrans=5,soft\n"}}},
    {"share_unmount", share_unmount, {{"umount", "%R/var/nfs\n"}}},
    {"disk_check", disk_check, {{"sfdisk", "-l /dev/hdc\n"}}},
    {"disk_report", disk_report, {{"sfdisk", "-l /dev/hdc\n"}}},
    {"boot_flag", boot_flag,
     {{"modprobe", "kvb544_bootflagcfg\n"}, {"bootflagset", "-bootdone\n"}, {"rmmod", "kvb544_bootflagcfg\n"}}},
};

class BoardToolPaths : public ::testing::TestWithParam<ToolPathRow> {
protected:
    void SetUp() override
    {
        menu_kit::reset_runtime();
        testsupport::put_board_tools(b.root.path());
        b.root.mkdirs("/mnt/data/log");
        // The environment belongs to the whole process, so TearDown removes this again before
        // other tests run.
        setenv("PANEL_TIME_SCALE_PCT", "1", 1);
        // These globals outlive a row, so a mode left by an earlier driver must not steer the next
        // one.
        GL_Kvb549_BootMode = 0;
        GL_Kvb549_OsMode = 0;
    }
    void TearDown() override
    {
        unsetenv("PANEL_TIME_SCALE_PCT");
        // The window and panes go while the screen member still exists, since members are
        // destroyed only after TearDown.
        CloseWindow();
        Pane_Reset();
        menu_kit::reset_runtime();
    }
    menu_kit::Screen screen;
    service_kit::BoardRoot b;
};

TEST_P(BoardToolPaths, ReachOnlyTheirStandIns)
{
    const ToolPathRow &row = GetParam();
    // Not a fatal check: after a wrong result the unmet calls are still reported, which helps to
    // find the step that failed.
    EXPECT_EQ(row.drive(b.root), 0);
    EXPECT_EQ(testsupport::unmet_calls(b.root.path(), row.calls), "");
}

// The row's name becomes the end of the test's name, as in
// Rows/BoardToolPaths.ReachOnlyTheirStandIns/reboot_button, so names must be unique and hold no
// blanks or punctuation other than the underscore.
INSTANTIATE_TEST_SUITE_P(Rows, BoardToolPaths, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<ToolPathRow> &i) { return std::string(i.param.name); });

} // namespace
