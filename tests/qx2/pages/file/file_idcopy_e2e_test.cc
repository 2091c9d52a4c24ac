// End to end inside a private network namespace, with the test process as
// the menu (the runtime in process, dialled straight to Varnix, which hands
// the file requests to tolm): the Unit ID Copy page lists the hard disk's
// category directories, clears the target unit's directory and copies the
// source unit's directory to the target unit's name.
#include "tests/qx2/support/fmem_netns_stack.h"

#include "qx2/framemem/file.h"
#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/file_names.h"
#include "qx2/pages/file/file_xfer.h"
#include "qx2/pages/file/pc_file_idcopy.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "tests/qx2/support/fmem_pump.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using namespace testsupport;

class IdCopyEndToEnd : public fmem_netns_stack::MenuInProcess {
protected:
    void SetUp() override
    {
        MenuInProcess::SetUp();
        if (!fmem_netns_stack::inside() || IsSkipped() || HasFatalFailure())
            return;
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "/mnt/data/");
        file_lists_Reset();
        file_xfer_Reset();
        pc_file_idcopy_Reset();
        RegionTables_Reset();
    }
    void TearDown() override
    {
        if (fmem_netns_stack::inside()) {
            CreatePage(0x00110000);
            pc_file_idcopy_Reset();
            file_xfer_Reset();
            file_lists_Reset();
            RegionTables_Reset();
            RegionGrp = 0;
        }
        MenuInProcess::TearDown();
    }
    std::string tail_log() const { return log(0).substr(log_size() > 4000 ? log_size() - 4000 : 0); }
    bool pump_until(const std::function<bool()> &done) { return fmem_pump::run_until(done, 4 * Long); }
};

TEST_F(IdCopyEndToEnd, UnitOneIsCopiedOverUnitTwoOfTheHardDisk)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("IdCopyEndToEnd.UnitOneIsCopiedOverUnitTwoOfTheHardDisk");
    const std::string setup = "/mnt/data/user/root/SYSTEM/SETUP/";
    root.write(setup + "SWR001D001/SETUP.SST", "UNIT ONE SETUP\n");
    root.write(setup + "SWR001D001/MORE.SST", "UNIT ONE MORE\n");
    root.write(setup + "SWR001D002/OLD.SST", "UNIT TWO, TO BE CLEARED\n");
    root.mkdirs("/mnt/data/user/root/SYSTEM/EFFECT");
    DevA = DevB = STORE_HDD;
    CreatePage(0x71720000);
    ASSERT_TRUE(pump_until([] {
        return GL_NowPage == 0x71720000 && UnitCpListA.size() == 4 && !UnitCpListA[0].entries.empty() &&
               !UnitCpListB[1].entries.empty();
    })) << tail_log();
    // Every listing ends, those of category directories the store lacks
    // too, and their progress pane closes.
    ASSERT_TRUE(pump_until([] {
        for (const FileRequest *r = QueueRoot; r; r = r->next)
            if (r->kind == FREQ_LISTDIRLIST)
                return false;
        return true;
    })) << tail_log();
    EXPECT_EQ(UnitCpListA[0].entries[0].group, 0);
    EXPECT_STREQ(UnitCpListA[0].entries[0].name, "SWR001D001");
    SendMessage(LMSG_LISTSEL, 1, 0, 0, 0);
    SendMessage(LMSG_LISTSEL, 2, 1, 0, 0);
    ASSERT_TRUE(pump_until([] { return UnitCpListSelA == 0 && UnitCpListSelB == 1; }));
    ASSERT_EQ(unitcp_copy_exec(1), 0);
    ASSERT_TRUE(pump_until([&] {
        return root.exists(setup + "SWR001D002/SETUP.SST") && root.exists(setup + "SWR001D002/MORE.SST") &&
               idcopy_removals_pending() == 0;
    })) << tail_log();
    EXPECT_FALSE(root.exists(setup + "SWR001D002/OLD.SST"));
    EXPECT_EQ(root.read(setup + "SWR001D002/SETUP.SST"), "UNIT ONE SETUP\n");
    EXPECT_EQ(root.read(setup + "SWR001D001/SETUP.SST"), "UNIT ONE SETUP\n");
    EXPECT_EQ(Err_GetMax(), 0);
}

} // namespace
