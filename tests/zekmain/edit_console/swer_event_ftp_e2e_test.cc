// The switcher-event dialog's register files on the real road: the editor's
// code in this process drives the real file daemon over its socket, and the
// daemon fetches and sends the files over FTP from and to the first
// switcher processor, played by a real FTP server with the processor's CPU
// beside it. Everything runs in a private network namespace whose loopback
// carries the switcher's data-network address.
#include "tests/zekmain/support/swer_files_kit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "tests/support/proc_ftp.h"
#include "tests/zekmain/support/tolm_stack.h"
#include "zekmain/disp/disp_dlg.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/system/zek_sys.h"

namespace {

using namespace testsupport;

// The daemon on its own is the panel of group 1, unit 1: the first
// switcher is "SWR001D001" at 10.129.2.1.
constexpr const char *kSwitcherAddr = "10.129.2.1";

class SwerEventFtpEndToEnd : public swer_files_kit::SwerFilesEnv {
protected:
    void SetUp() override
    {
        if (!proc_ftp::inside())
            return;
        offset = pick_port_offset({10004, 21});
        setenv("PANEL_PORT_OFFSET", std::to_string(offset).c_str(), 1);
        ASSERT_NO_FATAL_FAILURE(proc_ftp::loopback_with(kSwitcherAddr));
        // The daemon's tools and settings below the root.
        for (const char *tool : {"/usr/bin/find", "/bin/cp", "/bin/mkdir", "/bin/rm", "/bin/mv", "/bin/df",
                                 "/bin/sync"})
            ASSERT_TRUE(root().wrap_tool(tool)) << tool;
        root().stand_in_tool("/bin/ping", 0);
        root().write("/usr/local/lib/tolm/tolm.ini", "TLM_FTP_User=anonymous\nTLM_FTP_Password=road@panel\n");
        ASSERT_NO_FATAL_FAILURE(server.start(root(), kSwitcherAddr, offset));
        // The editor names the same switcher.
        g_zek_grp_id = 1;
        g_zek_sys_config[0] = 1;
        g_zek_if_tolm_fd = -1;
        ASSERT_NO_FATAL_FAILURE(tolm_stack::start_daemon(daemon, root(), offset));
    }
    void TearDown() override
    {
        if (!proc_ftp::inside())
            return;
        if (g_zek_if_tolm_fd >= 0)
            close(g_zek_if_tolm_fd);
        g_zek_if_tolm_fd = -1;
        daemon.stop(SIGKILL);
        server.stop();
        unsetenv("PANEL_PORT_OFFSET");
    }

    // The editor's main loop for its two sources here, the daemon's link and
    // its own pipe, the keys going to the file console as the editor's key
    // road hands them in console mode 10; until the transfer has brought
    // the editor back to the DM console.
    bool run_transfer()
    {
        return file_kit::pump_until([] { return keycode_get_cons_mode() == CONS_MODE_DM; },
                                    [] {
                                        for (uint16_t key : file_kit::read_keys_once())
                                            if (keycode_get_cons_mode() == CONS_MODE_FILE)
                                                keycode_file_mod(key, keycode_get_dlg_mode(), 0);
                                    });
    }
    // The dialog's error line as the screen composes it ("" when none).
    static std::string error_line()
    {
        const _DISP_DLG_INFO &d = disp_get_cur_info()->dlg_info;
        if (!d.disp_err)
            return "";
        char text[DISP_DLG_STR_SIZE];
        disp_dlg_make_err_msg(text, &d);
        return text;
    }
    std::string logs() const
    {
        return "tolm:\n" + root().read("/var/tmp/tolm.out") + "\ntolm's log:\n" +
               root().read("/var/log2/lqpmain.log.tolm") + "\nvsftpd:\n" + root().read("/var/log2/vsftpd.log");
    }

    int offset = 0;
    Child daemon;
    proc_ftp::Server server;
};

// A snapshot register file as the switcher holds it: a header of 8 bytes
// of kind, the processor's file name in 12 bytes and the register's name in
// 8 (the daemon writes the processor's name into a file it sends), then a
// body of the region's and register's own bytes.
std::string register_file(const std::string &region, int regno)
{
    char name[13] = {}, reg[9] = {};
    std::snprintf(name, sizeof name, "%s_%03d.SSS", region.c_str(), regno);
    std::snprintf(reg, sizeof reg, "SNAP %d", regno);
    std::string s = "KTR 0001" + std::string(name, 12) + std::string(reg, 8);
    for (int i = 0; i < 700; i++)
        s += static_cast<char>((i * 31 + regno + region[0]) & 0xFF);
    return s;
}

TEST_F(SwerEventFtpEndToEnd, SnapshotFilesComeFromTheSwitcherOnStoreAndGoBackOnRecall)
{
    if (!proc_ftp::inside())
        return proc_ftp::run_inside("SwerEventFtpEndToEnd.SnapshotFilesComeFromTheSwitcherOnStoreAndGoBackOnRecall");
    const std::string me1 = register_file("ME1", 7), pp = register_file("PP", 7);
    ASSERT_TRUE(proc_ftp::write_whole(server.tree + "/FILES/ME1_007.SSS", me1));
    ASSERT_TRUE(proc_ftp::write_whole(server.tree + "/FILES/PP_007.SSS", pp));

    // STORE of a snapshot of both regions fetches both files first.
    enter_ss(0x1 | 0x8, 7, 1);
    keycode_dlgmod_swer_event(DMK_STORE);
    ASSERT_EQ(keycode_get_cons_mode(), CONS_MODE_FILE);
    ASSERT_EQ(keycode_get_dlg_step(), DLG_STEP_STORE_SS);
    ASSERT_TRUE(run_transfer()) << logs();
    EXPECT_EQ(error_line(), "");
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SW_EVENT_SEL);
    ASSERT_EQ(events()->cnt, 1);
    EXPECT_EQ(events()->swer[0].evt.ss.regno, 7);
    EXPECT_EQ(dm_chk_evt(dm(), 4), 1);
    EXPECT_EQ(names(work("REG_NEW/")), (reg_kit::Set{"ME1_007.SSN", "PP_007.SSN"}));
    EXPECT_EQ(read_text(work("REG_NEW/") + "ME1_007.SSN"), me1);
    EXPECT_EQ(read_text(work("REG_NEW/") + "PP_007.SSN"), pp);
    // The lines go in logical-id order: P/P before M/E1.
    EXPECT_EQ(server.cpu.gets(), (std::vector<std::string>{"PP_007.SSS", "ME1_007.SSS"})) << logs();
    // Stored, the event is executed on the switcher.
    EXPECT_EQ(sent_2008(), (std::vector<std::vector<uint8_t>>{{0x83, 0x00, 0x02, 0, 0, 0, 0, 0x00, 0x03, 0x00, 0x07}}));

    // The switcher loses its registers; a re-opened dialog knows nothing of
    // what it holds, so a recall sends the edit's files back.
    ASSERT_EQ(unlink((server.tree + "/FILES/ME1_007.SSS").c_str()), 0);
    ASSERT_EQ(unlink((server.tree + "/FILES/PP_007.SSS").c_str()), 0);
    keycode_dmmod_swer_event();
    (void)pips();
    sw_evt_idx_rcl(1);
    ASSERT_EQ(keycode_get_cons_mode(), CONS_MODE_FILE);
    ASSERT_EQ(keycode_get_dlg_step(), DLG_STEP_RCL_SS);
    EXPECT_TRUE(sent_2008().empty()); // not before the files are there
    ASSERT_TRUE(run_transfer()) << logs();
    EXPECT_EQ(error_line(), "");
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SW_EVENT_SEL);
    // The CPU notes a file put once it has answered it: the transfer may be
    // done before the note of the last file is there.
    EXPECT_TRUE(wait_until(
        [&] {
            const std::vector<std::string> p = server.cpu.puts();
            return std::find(p.begin(), p.end(), "ME1_007.SSS") != p.end();
        },
        kWaitMs))
        << logs();
    EXPECT_EQ(server.cpu.puts(), (std::vector<std::string>{"PP_007.SSS", "ME1_007.SSS"})) << logs();
    EXPECT_EQ(read_text(server.tree + "/PROC/PUT/ME1_007.SSS"), me1);
    EXPECT_EQ(read_text(server.tree + "/PROC/PUT/PP_007.SSS"), pp);
    EXPECT_EQ(sent_2008(), (std::vector<std::vector<uint8_t>>{{0x83, 0x00, 0x02, 0, 0, 0, 0, 0x00, 0x03, 0x00, 0x07}}));
    // Sent once: the next recall of it sends nothing more.
    sw_evt_idx_rcl(0);
    sw_evt_idx_rcl(1);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(server.cpu.puts().size(), 2u);
}

TEST_F(SwerEventFtpEndToEnd, ARegisterTheSwitcherLacksStoresNothingAndNamesItsRegion)
{
    if (!proc_ftp::inside())
        return proc_ftp::run_inside("SwerEventFtpEndToEnd.ARegisterTheSwitcherLacksStoresNothingAndNamesItsRegion");
    // P/P holds register 9, M/E1 does not.
    const std::string pp = register_file("PP", 9);
    ASSERT_TRUE(proc_ftp::write_whole(server.tree + "/FILES/PP_009.SSS", pp));
    enter_ss(0x1 | 0x8, 9, 1);
    keycode_dlgmod_swer_event(DMK_STORE);
    ASSERT_EQ(keycode_get_dlg_step(), DLG_STEP_STORE_SS);
    ASSERT_TRUE(run_transfer()) << logs();
    EXPECT_EQ(error_line(), std::string("REGISTER FILE TRANSFER ERROR, ") + "ME1 ") << logs();
    EXPECT_EQ(events()->cnt, 0);
    EXPECT_EQ(dm_chk_evt(dm(), 4), 0);
    EXPECT_TRUE(names(work("REG_NEW/")).empty());
    EXPECT_TRUE(sent_2008().empty());
    // The entries stay for another try.
    EXPECT_EQ(sw()->ss.regno, 9);
    EXPECT_EQ(server.cpu.gets(), (std::vector<std::string>{"PP_009.SSS", "ME1_009.SSS"})) << logs();
    // The file that came stays out of the edit, and is known to be on the
    // switcher; the one that failed is not.
    EXPECT_EQ(sw_evt_chk_ss_snd(3, 9), 1);
    EXPECT_EQ(sw_evt_chk_ss_snd(0, 9), 0);
}

} // namespace
