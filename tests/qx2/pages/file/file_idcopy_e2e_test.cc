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
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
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
    // Both sides on the hard disk in "SYSTEM": the page lists, row `from`
    // of side A (holding `source`) and row `to` of side B are chosen and the
    // copy runs until `copied_file` is there and every request has ended. Notes a directory copy queued while a removal
    // was still unanswered.
    void copy_row_over(int from, int to, const char *source, const std::string &copied_file)
    {
        DevA = DevB = STORE_HDD;
        CreatePage(0x71720000);
        ASSERT_TRUE(pump_until([&] {
            return GL_NowPage == 0x71720000 && UnitCpListA.size() == 4 && !UnitCpListA[from].entries.empty();
        })) << tail_log();
        // Every listing ends, those of category directories the store lacks
        // too, and their progress pane closes.
        ASSERT_TRUE(pump_until([] {
            for (const FileRequest *r = QueueRoot; r; r = r->next)
                if (r->kind == FREQ_LISTDIRLIST)
                    return false;
            return true;
        })) << tail_log();
        EXPECT_EQ(UnitCpListA[from].entries[0].group, 0);
        EXPECT_STREQ(UnitCpListA[from].entries[0].name, source);
        SendMessage(LMSG_LISTSEL, 1, from, 0, 0);
        SendMessage(LMSG_LISTSEL, 2, to, 0, 0);
        ASSERT_TRUE(pump_until([&] { return UnitCpListSelA == from && UnitCpListSelB == to; }));
        ASSERT_EQ(unitcp_copy_exec(1), 0);
        bool copied = false;
        ASSERT_TRUE(pump_until([&] {
            for (const FileRequest *r = QueueRoot; r; r = r->next)
                if (r->kind == FREQ_COPYDIRLIST) {
                    copied = true;
                    if (idcopy_removals_pending() > 0)
                        copy_before_removal = true;
                }
            return (copied || root.exists(copied_file)) && idcopy_removals_pending() == 0 && !QueueRoot;
        })) << tail_log();
    }
    bool copy_before_removal = false;
};

// Every file below `dir` by its path relative to `dir`, with its contents.
std::map<std::string, std::string> tree(const std::string &dir)
{
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::string rel = std::filesystem::relative(it->path(), dir).string();
        if (it->is_directory()) {
            out[rel + "/"] = "";
        } else {
            std::ifstream in(it->path(), std::ios::binary);
            out[rel] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return out;
}

TEST_F(IdCopyEndToEnd, UnitOneIsCopiedOverUnitTwoOfTheHardDisk)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("IdCopyEndToEnd.UnitOneIsCopiedOverUnitTwoOfTheHardDisk");
    const std::string setup = "/mnt/data/user/root/SYSTEM/SETUP/";
    root.write(setup + "SWR001D001/SETUP.SST", "UNIT ONE SETUP\n");
    root.write(setup + "SWR001D001/MORE.SST", "UNIT ONE MORE\n");
    root.write(setup + "SWR001D002/OLD.SST", "UNIT TWO, TO BE CLEARED\n");
    root.mkdirs("/mnt/data/user/root/SYSTEM/EFFECT");
    copy_row_over(0, 1, "SWR001D001", setup + "SWR001D002/SETUP.SST");
    EXPECT_FALSE(root.exists(setup + "SWR001D002/OLD.SST"));
    EXPECT_EQ(root.read(setup + "SWR001D002/SETUP.SST"), "UNIT ONE SETUP\n");
    EXPECT_EQ(root.read(setup + "SWR001D001/SETUP.SST"), "UNIT ONE SETUP\n");
    EXPECT_EQ(Err_GetMax(), 0);
}

// Unit 1 over unit 2 of switcher group 0 with SETUP on a tree with
// sub-folders: afterwards the two unit directories hold the same tree, a
// file only the target held is gone, and no copy was asked for before the
// target's removal had been reported.
TEST_F(IdCopyEndToEnd, TargetUnitEndsAsTheWholeSourceTreeAndTheRemovalComesFirst)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside(
            "IdCopyEndToEnd.TargetUnitEndsAsTheWholeSourceTreeAndTheRemovalComesFirst");
    const std::string setup = "/mnt/data/user/root/SYSTEM/SETUP/";
    root.write(setup + "SWR000D001/SETUP.SST", "GROUP 0 UNIT 1 SETUP\n");
    root.write(setup + "SWR000D001/PARTS/A.SST", "PART A\n");
    root.write(setup + "SWR000D001/PARTS/DEEPER/B.SST", "PART B\n");
    root.mkdirs(setup + "SWR000D001/EMPTY");
    root.write(setup + "SWR000D002/SETUP.SST", "GROUP 0 UNIT 2 SETUP\n");
    root.write(setup + "SWR000D002/ONLY_IN_TARGET.SST", "NOT IN THE SOURCE\n");
    root.write(setup + "SWR000D002/PARTS/A.SST", "OLD PART A\n");
    copy_row_over(0, 1, "SWR000D001", setup + "SWR000D002/PARTS/DEEPER/B.SST");
    EXPECT_FALSE(copy_before_removal) << "a directory copy was asked for before the removal was reported";
    EXPECT_FALSE(root.exists(setup + "SWR000D002/ONLY_IN_TARGET.SST"));
    const auto source = tree(root.path() + setup + "SWR000D001");
    const auto target = tree(root.path() + setup + "SWR000D002");
    EXPECT_EQ(source.size(), 6u);
    EXPECT_EQ(source, target);
    EXPECT_EQ(Err_GetMax(), 0);
}

} // namespace
