// End to end inside a private network namespace, with the test process as
// the menu (the runtime in process, dialled straight to Varnix, which hands
// the file requests to tolm): an effect register saved from the switcher's
// processor to the hard disk arrives in the store's generic host folder,
// and the saved file is renamed and deleted on the store.
#include "tests/qx2/support/fmem_netns_stack.h"

#include "qx2/framemem/file.h"
#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/file_names.h"
#include "qx2/pages/file/file_xfer.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/fmem_pump.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include "tests/support/bytes.h"

namespace {

using namespace testsupport;

class RegisterFileEndToEnd : public fmem_netns_stack::MenuInProcess {
protected:
    void SetUp() override
    {
        MenuInProcess::SetUp();
        if (!fmem_netns_stack::inside() || IsSkipped() || HasFatalFailure())
            return;
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "/mnt/data/");
        file_lists_Reset();
        file_xfer_Reset();
        RegionGrp = 28;
        for (PaneChoice *b = RegionBtn[28].buttons; b && b->id >= 0; b++)
            b->state = b->id == 257 ? 2 : 0;
    }
    void TearDown() override
    {
        if (fmem_netns_stack::inside()) {
            BkgdFileTransfer_Set(0, 0);
            file_xfer_Reset();
            file_lists_Reset();
            RegionGrp = 0;
        }
        MenuInProcess::TearDown();
    }
    static void rows(int side, int store)
    {
        const FileSideRefs *s = file_side(side);
        *s->dev = store;
        *s->devstr = FileStoreCaption[store];
        s->list->assign(99, RegisterFileRow{});
        *s->max = 99;
    }
    static void cell(int side, int number, int host, const char *name)
    {
        RegisterFileInfo info{};
        info.number = number;
        info.host = host;
        std::snprintf(info.name, sizeof info.name, "%s", name);
        ASSERT_EQ(cell_add(side, &info, ""), 0);
    }
    // The store folder of SWR1's effects of ME1 (board path).
    std::string folder() const
    {
        return "/mnt/data/user/root/SYSTEM/EFFECT/SWR000" + swr_host.substr(6) + "/ME1/";
    }
    std::string tail_log() const { return log(0).substr(log_size() > 4000 ? log_size() - 4000 : 0); }
};

TEST_F(RegisterFileEndToEnd, SavedFromTheProcessorThenRenamedAndDeletedOnTheStore)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("RegisterFileEndToEnd.SavedFromTheProcessorThenRenamedAndDeletedOnTheStore");
    // Effect 5 of ME1 on the switcher's processor.
    const std::string body = testsupport::concat({std::string(64, 'H'), "EFFECT FIVE OF ME1\n"});
    root.write("/ftp/FILES/ME1_005.SKF", body);
    rows(SIDE_A, STORE_REGISTER);
    rows(SIDE_B, STORE_HDD);
    cell(SIDE_A, 4, 0, "SUNRISE");
    ListSelA = ListSelB = 4;
    ListNum = 1;
    ASSERT_EQ(dual_a2b_sel(), 0);
    const std::string saved = folder() + "SUNRISE.ME1_005.SKF";
    ASSERT_TRUE(fmem_pump::run_until([&] { return root.exists(saved) && !FileXferList; }, 4 * Long)) << tail_log();
    EXPECT_EQ(root.read(saved).size(), body.size());
    EXPECT_EQ(Err_GetMax(), 0);
    // The transfer's end cleared the background mark.
    EXPECT_FALSE(BkgdFileTransfer_Check(0));

    // Rename on the store: the File Edit side holds the hard disk.
    rows(SIDE_C, STORE_HDD);
    cell(SIDE_C, 4, 0, "SUNRISE");
    ListSelC = 4;
    ASSERT_EQ(single_rename_exec("DAWN"), 0);
    const std::string renamed = folder() + "DAWN.ME1_005.SKF";
    ASSERT_TRUE(fmem_pump::run_until([&] { return root.exists(renamed) && !FileXferList; }, 4 * Long)) << tail_log();
    EXPECT_FALSE(root.exists(saved));
    EXPECT_EQ(root.read(renamed).size(), body.size());

    // Delete, confirmed.
    rows(SIDE_C, STORE_HDD);
    cell(SIDE_C, 4, 0, "DAWN");
    ASSERT_EQ(single_delete_sel(), 0);
    ASSERT_EQ(single_delete_exec(1), 0);
    ASSERT_TRUE(fmem_pump::run_until([&] { return !root.exists(renamed) && !FileXferList; }, 4 * Long)) << tail_log();
    EXPECT_EQ(Err_GetMax(), 0);
}

} // namespace
