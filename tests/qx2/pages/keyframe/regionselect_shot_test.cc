// Key Frame, Region Select as it stands on the screen in its four layouts:
// the plain key block, the 2444 family, and the multi-function pad's
// region-select and memory-recall areas, each with assigned buttons, a
// partly selected current button, a grey region and the reference region.
// Each screen is compared with tests/qx2/refs/<name>.png
// (PANEL_WRITE_REFS=1 writes them), and each keeps its pictures inside
// their cells and frames.
#include "qx2/draw/tdl.h"
#include "qx2/objects/kf.h"
#include "qx2/pages/keyframe/kf_regionselect.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/pages_kit.h"
#include "tests/qx2/support/walk_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    // The four layouts: the panel model, the area of the multi-function
    // pad, the panel number of the area's first button, the reference
    // picture, the layout's 10-key cells and its key-frame cells.
    struct Layout {
        int pnl_type, mfvp;
        const char *area;
        int first;
        const char *ref;
        const CellRect *cells;
        int count;
        const CellRect *kf;
    };
    static constexpr Layout kLayouts[] = {
        {0, 0, nullptr, 1, "keyframe_region_select_plain", RegBtnRect, 22, KF_RegBtnRect},
        {4, 0, nullptr, 1, "keyframe_region_select_2444", RegBtnRect_2444, 12, KF_RegBtnRect},
        {0, 1, "Region Sel", 1, "keyframe_region_select_regsel", RegBtnRect_6444E_RegSel, 7, KF_RegBtnRect},
        {0, 1, "Memory Recall", 8, "keyframe_region_select_memrcl", RegBtnRect_6444E_MemRcl, 15,
         KF_RegBtnRect_6444E_MemRcl},
    };
    // The page in that layout in 3D mode (M/E-3 grey) with three buttons
    // assigned and some of their regions selected.
    void show_layout(const Layout &c)
    {
        SYS_RefPnlType = c.pnl_type;
        SYS_PnlMFVP = c.mfvp;
        SYS_3DMode = 1;
        open(kPage);
        if (c.area)
            lmsg(LMSG_BTNSEL, MsgArg("LOCAL@Key Frame@Region Select@VorlaPadSel"), MsgArg(c.area));
        assign(c.first, "M/E1,M/E2,M/E3,USER1");
        assign(c.first + 1, "VQE1,No Assign,No Assign,No Assign");
        assign(c.first + 2, "GPI,RTR,No Assign,No Assign");
        select_some();
        show();
    }
};

TEST_F(RegionSelectShots, LayoutsMatchTheirReferences)
{
    for (const Layout &c : kLayouts) {
        SCOPED_TRACE(c.ref);
        show_layout(c);
        EXPECT_EQ(pages_kit::ref_diff(screen.surface(), 0, 0, 799, 599, c.ref), 0)
            << "the page differs from tests/qx2/refs/" << c.ref << ".png";
        open(0x00110000);
        sent();
    }
}

// Every button of each layout lies with its picture inside its own cell
// and frame: the 10-key cells, the current button's frame, and the two
// key-frame groups with theirs. Nothing of a cell's picture lies just
// right of or below the cell, and no picture crosses a frame's line.
TEST_F(RegionSelectShots, PicturesStayInsideTheirCellsAndFrames)
{
    const PageTable *row = SearchPageTable_Free_ALL(0, kPage);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(G_PSELs_off, nullptr);
    // Beside a cell: the background, a frame (white) or a connector line
    // (grey).
    auto clear = [&](int x, int y) {
        const uint32_t p = screen.pixel(x, y);
        return p == 0x100E18u || p == 0xFFFFFFu || p == 0xB4B4B4u;
    };
    for (const Layout &c : kLayouts) {
        SCOPED_TRACE(c.ref);
        show_layout(c);
        std::vector<CellRect> cells(c.cells, c.cells + c.count);
        cells.insert(cells.end(), c.kf, c.kf + 9);
        for (const CellRect &r : cells) {
            for (int y = r.top; y <= r.bottom; y++)
                EXPECT_TRUE(clear(r.right + 1, y))
                    << "the picture of the cell at " << r.left << ", " << r.top << " reaches past its right side";
            for (int x = r.left; x <= r.right; x++)
                EXPECT_TRUE(clear(x, r.bottom + 1))
                    << "the picture of the cell at " << r.left << ", " << r.top << " reaches past its bottom";
        }
        const std::vector<std::string> faults = walk_stack::layout_faults(*row, screen.surface());
        EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
        // The whole picture, put at the last "Ref Region Select" cell,
        // reaches over the group's frame.
        const CellRect &last = c.kf[4];
        if (G_PSELs_off->w > last.right - last.left + 12) {
            TDL_PutS(last.left, last.top, G_PSELs_off);
            EXPECT_FALSE(walk_stack::layout_faults(*row, screen.surface()).empty());
        }
        open(0x00110000);
        sent();
    }
}

} // namespace
