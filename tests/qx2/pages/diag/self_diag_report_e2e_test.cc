// End to end inside a private network namespace, with the test process as
// the menu (its runtime in process, dialled straight to Varnix, which hands
// the file requests to tolm): the simulator's switcher reports its error
// status and the menu fetches its status file from the switcher's FTP
// server into its ErrorStatus folder; its self-diagnosis notice lands in
// the maintenance log; its Ethernet status marks the link; with Error
// Popup on the error draws the base frame's error mark.
#include "tests/qx2/support/fmem_netns_stack.h"

#include "qx2/objects/objects.h"
#include "qx2/pages/diag/diag.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/sysconf.h"
#include "tests/procsim/plays_selfdiag.h"
#include "tests/qx2/support/fmem_pump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SelfDiagReport : public fmem_netns_stack::MenuInProcess {
protected:
    void SetUp() override
    {
        MenuInProcess::SetUp();
        if (!fmem_netns_stack::inside() || IsSkipped() || HasFatalFailure())
            return;
        SelfDiag_Reset();
        // The menu's start-up takes the status reports.
        Net_SendCommand("put Info@Status Report#true");
        ASSERT_TRUE(sync());
        root.mkdirs("/mnt/data/log");
        root.write("/ftp/FILES/STATUS.DAT", "Mainframe:Model:KTR-6444A:\nMainframe:Fan-01:ERROR\n");
    }
    void TearDown() override
    {
        if (fmem_netns_stack::inside()) {
            SelfDiag_Reset();
            GL_ErrorPopup = GL_ErrorPopup_On = 0;
            CreatePage(0x00110000);
        }
        MenuInProcess::TearDown();
    }
    // A round trip: the daemon answers the memory count to the asking
    // client alone, after every line the menu sent before.
    bool sync()
    {
        GL_VarnixMemCount = 0;
        Net_SendCommand("put Option@Debug@Memory count#");
        return pump_until([] { return GL_VarnixMemCount > 0; });
    }
    void report(const std::string &words) { ASSERT_EQ(procsim::report_selfdiag(*sim, words), "ok") << words; }
    bool pump_until(const std::function<bool()> &done) { return fmem_pump::run_until(done, 4 * Long); }
    // The pixels of the title block's error-mark area.
    std::vector<uint32_t> mark_area() const
    {
        std::vector<uint32_t> out;
        for (int y = 25; y < 45; y++)
            for (int x = 109; x < 170; x++)
                out.push_back(screen->pixel(x, y));
        return out;
    }
};

TEST_F(SelfDiagReport, ErrorStatusBringsTheStatusFile)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("SelfDiagReport.ErrorStatusBringsTheStatusFile");
    const std::string local = "/var/tmp/ErrorStatus/" + swr_host + "/STATUS.DAT";
    report("swr1 error");
    ASSERT_TRUE(pump_until([] { return SelfDiag_Fetching(1) == 1; })) << "no fetch started";
    EXPECT_EQ(SelfDiag_GetStatusDat_SWR(DEV_MySwr[0]->name), 1) << "a second one while the first runs";
    EXPECT_EQ(SelfDiag_GetStatusDat_SWR("SWR7"), -1);
    ASSERT_TRUE(pump_until([] { return SelfDiag_Fetching(1) == 0; })) << "the fetch never ended";
    EXPECT_EQ(root.read(local), "Mainframe:Model:KTR-6444A:\nMainframe:Fan-01:ERROR\n");
}

TEST_F(SelfDiagReport, NoticesReachTheLogAndTheLinks)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("SelfDiagReport.NoticesReachTheLogAndTheLinks");
    SelfDiag_Refresh_All();
    ASSERT_TRUE(sync());
    // Fan 3 of the switcher below its speed: item 1 (fan, state, speed).
    report("swr1 notice 1 03 FE 01 00");
    // The refresh brings the switcher's other notices too.
    const SelfDiagNotice *n = nullptr;
    ASSERT_TRUE(pump_until([&] {
        for (int i = 0; i < SelfDiag_StatusCount(1) && !n; i++)
            if (std::string(SelfDiag_Status(1, i)->value) == "SWR1,03,NG(Min),0100")
                n = SelfDiag_Status(1, i);
        return n != nullptr;
    })) << "no notice kept\n" << log(log_size() > 6000 ? log_size() - 6000 : 0);
    EXPECT_STREQ(n->item, "Fan Speed");
    EXPECT_NE(root.read("/mnt/data/log/maintenance.log")
                  .find("] [SWR1] " + std::string(n->stamp) + " Fan Speed : SWR1,03,NG(Min),0100\n"),
              std::string::npos)
        << root.read("/mnt/data/log/maintenance.log");
    report("swr1 ethernet vqe2 0010");
    ASSERT_TRUE(pump_until([] { return SelfDiag_LinkState("SWR1", "VQE2") == 1; })) << "the link not marked bad";
    report("swr1 ethernet vqe2 0000");
    ASSERT_TRUE(pump_until([] { return SelfDiag_LinkState("SWR1", "VQE2") == 0; })) << "the link not marked good";
}

TEST_F(SelfDiagReport, ErrorDrawsTheErrorMarkWithErrorPopupOn)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("SelfDiagReport.ErrorDrawsTheErrorMarkWithErrorPopupOn");
    CreatePage(0x00110000);
    fmem_pump::run_until([] { return false; }, 300);
    const std::vector<uint32_t> plain = mark_area();
    menu_kit::notify("Info@Operation Setup Data@Error Status#0");
    report("swr1 error");
    ASSERT_TRUE(pump_until([] { return SelfDiag_Fetching(1) == 1; }));
    fmem_pump::run_until([] { return false; }, 300);
    EXPECT_EQ(GL_ErrorPopup_On, 0);
    EXPECT_EQ(mark_area(), plain) << "Error Popup off: nothing drawn";
    ASSERT_TRUE(pump_until([] { return SelfDiag_Fetching(1) == 0; }));

    menu_kit::notify("Info@Operation Setup Data@Error Status#1");
    report("swr1 error");
    ASSERT_TRUE(pump_until([] { return GL_ErrorPopup_On == 1; }));
    fmem_pump::run_until([] { return false; }, 300);
    const std::vector<uint32_t> marked = mark_area();
    EXPECT_NE(marked, plain);
    // The mark drawn alone over the plain title gives the same picture.
    GL_ErrorPopup_On = 0;
    BA_RedrawTitle();
    fmem_pump::run_until([] { return false; }, 300);
    ASSERT_EQ(mark_area(), plain);
    BA_DrawError();
    EXPECT_EQ(mark_area(), marked);
    ASSERT_TRUE(pump_until([] { return SelfDiag_Fetching(1) == 0; }));
}

} // namespace
