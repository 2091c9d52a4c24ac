// End to end inside a private network namespace, with the test process as
// the menu (the runtime in process, dialled straight to Varnix, which hands
// the file requests to tolm): the All page's save of the Setup category
// removes the category directory of the hard disk first and, once that
// removal has ended, brings the switcher's setup file and its version file
// from the switcher's FTP server and copies the menu's own version beside
// them.
#include "tests/qx2/support/fmem_netns_stack.h"

#include "qx2/framemem/file.h"
#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/file_names.h"
#include "qx2/pages/file/file_xfer.h"
#include "qx2/pages/file/pc_file_all.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "tests/qx2/support/fmem_pump.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace testsupport;

class AllEndToEnd : public fmem_netns_stack::MenuInProcess {
protected:
    void SetUp() override
    {
        MenuInProcess::SetUp();
        if (!fmem_netns_stack::inside() || IsSkipped() || HasFatalFailure())
            return;
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "/mnt/data/");
        file_lists_Reset();
        file_xfer_Reset();
        pc_file_all_Reset();
        RegionTables_Reset();
        Register_ResetCache();
        // The lines the menu sends go to its log in the root.
        Log_Init("/var/log2/qx2.log", 64 * 1024 * 1024);
        Log_SetLevel(1);
    }
    void TearDown() override
    {
        if (fmem_netns_stack::inside()) {
            Log_Init(nullptr, 1000000);
            CreatePage(0x00110000);
            pc_file_all_Reset();
            file_xfer_Reset();
            file_lists_Reset();
            RegionTables_Reset();
            Register_ResetCache();
            RegionGrp = 0;
        }
        MenuInProcess::TearDown();
    }
    static void press(const char *command)
    {
        SendMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>(command), 0, 0, 0);
    }
    std::string tail_log() const { return log(0).substr(log_size() > 4000 ? log_size() - 4000 : 0); }
    bool pump_until(const std::function<bool()> &done) { return fmem_pump::run_until(done, 4 * Long); }
    // Where the first command line starting with `head` stands in the
    // menu's log; npos when it sent none.
    size_t sent_at(const std::string &head) const
    {
        return root.read("/var/log2/qx2.log").find("] " + head);
    }
};

TEST_F(AllEndToEnd, SetupSaveClearsTheCategoryThenTheFilesArrive)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("AllEndToEnd.SetupSaveClearsTheCategoryThenTheFilesArrive");
    const std::string setup = "/mnt/data/user/root/SYSTEM/SETUP/";
    const std::string host = "SWR000" + swr_host.substr(6) + "/";
    // A setup file: 64 bytes of header (its file and register name, which
    // the daemon writes again into a saved file), then the setup.
    const std::string head = std::string("KTR 0001DEV_0000.SST\0SETUP\0", 27);
    const std::string setup_data = std::string("SETUP OF THE SWITCHER\n") + std::string(2000, '\x5A') + "\n";
    const std::string body = head + std::string(64 - head.size(), 'H') + setup_data;
    root.write("/ftp/FILES/DEV_0000.SST", body);
    root.write("/ftp/FILES/VERSION.DAT", "SWITCHER VERSION 4.10\n");
    root.write("/var/tmp/version2/MENU", "MENU VERSION 2.03\n");
    // What the target held before: all of it goes.
    root.write(setup + host + "OLD.DEV_0000.SST", "AN OLD SETUP\n");
    root.write(setup + "CTRLCPU/STALE.PNL_0000.PST", "A STALE PANEL SETUP\n");
    for (int i = 0; i < ALL_CATEGORIES; i++)
        AllTbl[i].selected = i == 0;
    FMEM_SelectOnOff = 0;
    DevA = STORE_REGISTER;
    DevB = STORE_HDD;
    CreatePage(0x71610000);
    ASSERT_TRUE(pump_until([] { return GL_NowPage == 0x71610000; })) << tail_log();
    press("LOCAL@File@All@L to R");
    const int question = AllSave_PaneID;
    ASSERT_GT(question, 0);
    ASSERT_EQ(Pane_Quit(question), 0);
    SendMessage(LMSG_PANEQUIT, question, 1, 0, 0);
    const std::string saved = setup + host + "SETUP.DEV_0000.SST", swr_version = setup + host + "VERSION.SWR",
                      gui_version = setup + "CTRLCPU/VERSION.GUI";
    // The panel's processor has no FTP server here: its setup files do not
    // come, the switcher's do.
    ASSERT_TRUE(pump_until([&] {
        return root.exists(saved) && root.exists(swr_version) && root.exists(gui_version) &&
               root.read(swr_version) == "SWITCHER VERSION 4.10\n" && all_removals_pending() == 0;
    })) << root.read("/var/log2/qx2.log").substr(0, 6000);
    const std::string arrived = root.read(saved);
    ASSERT_EQ(arrived.size(), body.size());
    EXPECT_EQ(arrived.substr(64), setup_data);
    EXPECT_EQ(root.read(swr_version), "SWITCHER VERSION 4.10\n");
    EXPECT_EQ(root.read(gui_version), "MENU VERSION 2.03\n");
    EXPECT_FALSE(root.exists(setup + host + "OLD.DEV_0000.SST"));
    EXPECT_FALSE(root.exists(setup + "CTRLCPU/STALE.PNL_0000.PST"));
    // The removal left before anything was transferred or copied.
    const size_t rmdir = sent_at("put File@Access@Rmdir#L");
    ASSERT_NE(rmdir, std::string::npos);
    EXPECT_NE(root.read("/var/log2/qx2.log").find("MYHOST:" + setup.substr(0, setup.size() - 1), rmdir),
              std::string::npos);
    const size_t transfer = sent_at("put File@Transfer@Transfer#L"), copy = sent_at("put File@Access@Copy#L");
    ASSERT_NE(transfer, std::string::npos);
    ASSERT_NE(copy, std::string::npos);
    EXPECT_LT(rmdir, transfer);
    EXPECT_LT(rmdir, copy);
}

} // namespace
