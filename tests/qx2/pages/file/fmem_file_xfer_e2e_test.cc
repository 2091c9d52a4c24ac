// End to end inside a private network namespace, with the test process as
// the menu (the runtime in process, dialled straight to Varnix, which hands
// the file requests to tolm): frame-memory still files listed in one hard
// disk directory are copied into another with new numbers, then renamed
// there into the generic host folder and deleted.
#include "tests/qx2/support/fmem_netns_stack.h"

#include "qx2/framemem/file.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/pages/file/fmem_file_xfer.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/fmem_pump.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using namespace testsupport;

class FmemFileEndToEnd : public fmem_netns_stack::MenuInProcess {
protected:
    void SetUp() override
    {
        MenuInProcess::SetUp();
        if (!fmem_netns_stack::inside() || IsSkipped() || HasFatalFailure())
            return;
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "/mnt/data/");
        file_lists_Reset();
        fmem::lists_Reset();
        fmem::xfer_Reset();
        PaneRegion_InitID(fmem::FMEM_ROW);
        for (PaneChoice *b = RegionBtn[fmem::FMEM_ROW].buttons; b && b->id >= 0; b++)
            b->state = b->id == 896 ? 2 : 0;
        SYS_FmemRegMax = 100;
    }
    void TearDown() override
    {
        if (fmem_netns_stack::inside()) {
            fmem::xfer_Reset();
            fmem::lists_Reset();
            file_lists_Reset();
        }
        MenuInProcess::TearDown();
    }
    static void on_hdd(int side, const char *dir)
    {
        const FileSideRefs *s = file_side(side);
        *s->dev = STORE_HDD;
        *s->devstr = FileStoreCaption[STORE_HDD];
        std::snprintf(s->dir, 16, "%s", dir);
        *s->sel = 0;
    }
    // A still file written into a directory's default folder and listed on
    // a side.
    void still(int side, const char *dir, const std::string &file, const std::string &body)
    {
        const std::string path = "/mnt/data/user/root/" + std::string(dir) + "/FRAMEMEM/" + generic() + "/" + file;
        root.write(path, body);
        ASSERT_EQ(fmem::find_tly(path.c_str(), "01.02.2026 10:00", side), 0) << path;
    }
    std::string generic() const { return "SWR000" + swr_host.substr(6); }
    std::string folder(const char *dir) const { return "/mnt/data/user/root/" + std::string(dir) + "/FRAMEMEM/" + generic() + "/"; }
    // What follows a stored still's header.
    std::string picture(const std::string &path) const
    {
        std::string body = root.read(path);
        return body.size() > 64 ? body.substr(64) : std::string();
    }
    std::string tail_log() const { return log(0).substr(log_size() > 4000 ? log_size() - 4000 : 0); }
};

TEST_F(FmemFileEndToEnd, CopiedBetweenDirectoriesThenRenamedAndDeleted)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("FmemFileEndToEnd.CopiedBetweenDirectoriesThenRenamedAndDeleted");
    // tolm writes the new file and register names into a still's 64-byte
    // header on the way; the picture behind it arrives unchanged.
    const std::string main_body = std::string(64, 'M') + "LOGO MAIN\n", sub_body = std::string(64, 'S') + "LOGO SUB\n";
    on_hdd(0, "SYSTEM");
    still(0, "SYSTEM", "MLOGO.FMEM_005.SFM", main_body);
    still(0, "SYSTEM", "SLOGO.FMEM_006.SFM", sub_body);
    ASSERT_EQ(fmem::find_end_tly(0), 0);
    on_hdd(1, "SHOW1");
    still(1, "SHOW1", "MOLD.FMEM_001.SFM", "old");
    ASSERT_EQ(fmem::find_end_tly(1), 0);
    ListNum = 1;
    ASSERT_EQ(fmem::dual_a2b_sel(), 0);
    const std::string copied_main = folder("SHOW1") + "MLOGO.FMEM_002.SFM", copied_sub = folder("SHOW1") + "SLOGO.FMEM_003.SFM";
    ASSERT_TRUE(fmem_pump::run_until([&] { return root.exists(copied_main) && root.exists(copied_sub) && !fmem::FileXferList; },
                                     4 * Long))
        << tail_log();
    EXPECT_EQ(picture(copied_main), "LOGO MAIN\n");
    EXPECT_EQ(picture(copied_sub), "LOGO SUB\n");
    EXPECT_TRUE(root.exists(folder("SYSTEM") + "MLOGO.FMEM_005.SFM"));
    EXPECT_EQ(Err_GetMax(), 0);

    // Rename on the File Edit side, which holds the copy's directory.
    on_hdd(2, "SHOW1");
    fmem::found_clear(2);
    ASSERT_EQ(fmem::find_tly(copied_main.c_str(), "", 2), 0);
    ASSERT_EQ(fmem::find_tly(copied_sub.c_str(), "", 2), 0);
    ASSERT_EQ(fmem::find_end_tly(2), 0);
    ListSelC = 0;
    ASSERT_EQ(fmem::single_rename_sel(), 0);
    ASSERT_EQ(fmem::single_rename_exec("TITLE"), 0);
    const std::string renamed = folder("SHOW1") + "MTITLE.FMEM_002.SFM";
    ASSERT_TRUE(fmem_pump::run_until([&] { return root.exists(renamed) && !fmem::FileXferList; }, 4 * Long)) << tail_log();
    EXPECT_FALSE(root.exists(copied_main));
    EXPECT_EQ(picture(renamed), "LOGO MAIN\n");
    EXPECT_TRUE(root.exists(folder("SHOW1") + "STITLE.FMEM_003.SFM"));

    // Delete, confirmed.
    fmem::found_clear(2);
    ASSERT_EQ(fmem::find_tly(renamed.c_str(), "", 2), 0);
    ASSERT_EQ(fmem::find_end_tly(2), 0);
    ASSERT_EQ(fmem::single_delete_sel(), 0);
    ASSERT_EQ(fmem::single_delete_exec(1), 0);
    ASSERT_TRUE(fmem_pump::run_until([&] { return !root.exists(renamed) && !fmem::FileXferList; }, 4 * Long)) << tail_log();
    EXPECT_EQ(Err_GetMax(), 0);
}

} // namespace
