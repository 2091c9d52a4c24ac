// End to end inside a private network namespace, with the test process as
// the menu (the runtime in process, dialled straight to Varnix, which hands
// the file requests to tolm): the Effect 1-99 File page saves a register
// of the switcher's processor to the hard disk through its "L to R"
// button, and the Directory page makes, renames and deletes a directory
// of the hard disk's store tree.
#include "tests/qx2/support/fmem_netns_stack.h"

#include "qx2/framemem/file.h"
#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/file_names.h"
#include "qx2/pages/file/file_xfer.h"
#include "qx2/pages/file/pc_file_directory.h"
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

namespace {

using namespace testsupport;

class FileKindsEndToEnd : public fmem_netns_stack::MenuInProcess {
protected:
    void SetUp() override
    {
        MenuInProcess::SetUp();
        if (!fmem_netns_stack::inside() || IsSkipped() || HasFatalFailure())
            return;
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "/mnt/data/");
        file_lists_Reset();
        file_xfer_Reset();
        file_directory::pc_file_directory_Reset();
        Register_ResetCache();
    }
    void TearDown() override
    {
        if (fmem_netns_stack::inside()) {
            CreatePage(0x00110000);
            BkgdFileTransfer_Set(0, 0);
            file_xfer_Reset();
            file_lists_Reset();
            file_directory::pc_file_directory_Reset();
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
    // The row of the Directory page's list that shows `name` once the
    // store's listing has ended and the page shows it; -1 when it does not.
    int shown_row(const std::string &name)
    {
        using namespace file_directory;
        int row = -1;
        pump_until([&] {
            for (int i = 0; i < DirListHDDMax; i++)
                if (name == DirListHDD[i].name && !GettingDirListHDD && !DirGetRequest)
                    row = i;
            return row >= 0 && DirListMax == DirListHDDMax;
        });
        return row;
    }
};

TEST_F(FileKindsEndToEnd, EffectPageSavesARegisterToTheHardDisk)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("FileKindsEndToEnd.EffectPageSavesARegisterToTheHardDisk");
    // Effect 5 of ME1 named SUNRISE on the switcher's processor.
    const std::string body = std::string(64, 'H') + "EFFECT FIVE OF ME1\n";
    root.write("/ftp/FILES/ME1_005.SKF", body);
    RegisterCacheEntry &e = RegEffect[0][4];
    e.exist = 1;
    std::snprintf(e.name, sizeof e.name, "SUNRISE");
    for (PaneChoice *b = RegionBtn[28].buttons; b && b->id >= 0; b++)
        b->state = b->id == 257 ? 2 : 0;
    DevA = STORE_REGISTER;
    DevB = STORE_HDD;
    CreatePage(0x71210000);
    ASSERT_TRUE(pump_until([] { return GL_NowPage == 0x71210000; }));
    ASSERT_EQ(dual_listA_sel(4), 0);
    ASSERT_EQ(dual_listB_sel(4), 0);
    press("LOCAL@File@Single@L to R");
    const std::string saved =
        "/mnt/data/user/root/SYSTEM/EFFECT/SWR000" + swr_host.substr(6) + "/ME1/SUNRISE.ME1_005.SKF";
    // The one transfer the put line carries: the processor's file to the
    // store's generic host folder.
    ASSERT_NE(FileXferList, nullptr);
    EXPECT_EQ(FileXferList->next, nullptr);
    EXPECT_EQ(std::string(FileXferList->source), swr_host + ":ME1_005.SKF");
    EXPECT_EQ(std::string(FileXferList->destination), "MYHOST:" + saved);
    ASSERT_TRUE(pump_until([&] { return root.exists(saved) && !FileXferList; })) << tail_log();
    EXPECT_EQ(root.read(saved).size(), body.size());
    EXPECT_EQ(Err_GetMax(), 0);
}

TEST_F(FileKindsEndToEnd, DirectoryPageMakesRenamesAndDeletesADirectory)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("FileKindsEndToEnd.DirectoryPageMakesRenamesAndDeletesADirectory");
    using namespace file_directory;
    root.mkdirs("/mnt/data/user/root/SYSTEM");
    DevA = STORE_HDD;
    CreatePage(0x71710000);
    ASSERT_TRUE(pump_until([] { return GL_NowPage == 0x71710000 && !GettingDirListHDD && !DirGetRequest; }));
    ASSERT_EQ(dir_new_core("NEWS"), 0);
    ASSERT_TRUE(pump_until([&] { return root.exists("/mnt/data/user/root/NEWS"); })) << tail_log();
    // The page lists the store again and shows the new directory.
    ASSERT_EQ(dir_list_sel(shown_row("NEWS")), 0) << tail_log();
    ASSERT_EQ(dir_rename_core("OLDS"), 0);
    ASSERT_TRUE(pump_until([&] {
        return root.exists("/mnt/data/user/root/OLDS") && !root.exists("/mnt/data/user/root/NEWS");
    })) << tail_log();
    ASSERT_EQ(dir_list_sel(shown_row("OLDS")), 0) << tail_log();
    ASSERT_EQ(dir_delete_sel(), 0);
    ASSERT_EQ(dir_delete_exec(1), 0);
    ASSERT_TRUE(pump_until([&] { return !root.exists("/mnt/data/user/root/OLDS"); })) << tail_log();
    EXPECT_TRUE(root.exists("/mnt/data/user/root/SYSTEM"));
}

} // namespace
