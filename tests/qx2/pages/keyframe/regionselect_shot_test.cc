// Key Frame, Region Select as it stands on the screen in its four layouts:
// the plain key block, the 2444 family, and the multi-function pad's
// region-select and memory-recall areas, each with assigned buttons, a
// partly selected current button, a grey region and the reference region.
// Each screen is compared with tests/qx2/refs/<name>.png
// (PANEL_WRITE_REFS=1 writes them).
#include "qx2/objects/kf.h"
#include "qx2/pages/keyframe/kf_regionselect.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr uint32_t kPage = 0x61170000;

class RegionSelectShots : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        KF_Init();
        pc_keyframe_region_select_Reset();
    }
    void TearDown() override
    {
        PageTest::TearDown();
        KF_Init();
        pc_keyframe_region_select_Reset();
        SYS_RefPnlType = SYS_PnlMFVP = SYS_3DMode = 0;
    }
    static void assign(int n, const std::string &value)
    {
        notify("Engineering Setup@Panel@Config@10 Key Region Assign@Set@" + std::to_string(n) + "#" + value);
    }
    // Reference VQE1 (code 16); M/E-1, M/E-2 and VQE1 selected.
    static void select_some()
    {
        const uint8_t d[7] = {16, 0x06, 0, 0x01, 0, 0, 0};
        KF_StatusDecode(KF_VAL_SELECTION, d, 7);
    }
    void show()
    {
        for (int i = 0; i < 5; i++)
            tick(50);
    }
};

TEST_F(RegionSelectShots, LayoutsMatchTheirReferences)
{
    struct Case {
        int pnl_type, mfvp;
        const char *area;
        int first; // panel number of the area's first button
        const char *ref;
    } cases[] = {
        {0, 0, nullptr, 1, "keyframe_region_select_plain"},
        {4, 0, nullptr, 1, "keyframe_region_select_2444"},
        {0, 1, "Region Sel", 1, "keyframe_region_select_regsel"},
        {0, 1, "Memory Recall", 8, "keyframe_region_select_memrcl"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ref);
        SYS_RefPnlType = c.pnl_type;
        SYS_PnlMFVP = c.mfvp;
        // 3D mode: M/E-3 is grey.
        SYS_3DMode = 1;
        open(kPage);
        if (c.area)
            lmsg(LMSG_BTNSEL, MsgArg("LOCAL@Key Frame@Region Select@VorlaPadSel"), MsgArg(c.area));
        assign(c.first, "M/E1,M/E2,M/E3,USER1");
        assign(c.first + 1, "VQE1,No Assign,No Assign,No Assign");
        assign(c.first + 2, "GPI,RTR,No Assign,No Assign");
        select_some();
        show();
        EXPECT_EQ(pages_kit::ref_diff(screen.surface(), 0, 0, 799, 599, c.ref), 0)
            << "the page differs from tests/qx2/refs/" << c.ref << ".png";
        open(0x00110000);
        sent();
    }
}

} // namespace
