// The background-transfer notice: the notice object's creation, its
// passing on of every message, and the return of the progress pane to the
// page whose transfer runs.
#include "qx2/pages/file/pc_file_bkgd.h"

#include "qx2/framemem/file.h"
#include "qx2/framemem/pc_fm.h"
#include "qx2/objects/hfvf.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

namespace {

class FileBkgdNotice : public pages_kit::PageTest {
protected:
    void TearDown() override
    {
        BkgdFileTransfer_Set(0, 0);
        PaneProgress_RestoreQuit();
        GL_NowPage = 0;
        PageTest::TearDown();
    }
};

TEST_F(FileBkgdNotice, TheNoticeDrawsItsTextAndPassesEveryMessageOn)
{
    EXPECT_EQ(pc_file_bkgdfiletransfer_create(1), 0);
    EXPECT_EQ(pc_file_bkgdfiletransfer_create(0), 1);
    for (int msg : {int(MSG_TICK), int(MSG_TOUCHDOWN), int(MSG_COMMAND), int(LMSG_BTNSEL), int(LMSG_FILESTATUS)})
        EXPECT_EQ(pc_file_bkgdfiletransfer_proc(msg, 1, 2, 3, 4), 0) << msg;
    EXPECT_EQ(pc_file_bkgdfiletransfer.create, &pc_file_bkgdfiletransfer_create);
    EXPECT_EQ(pc_file_bkgdfiletransfer.proc, &pc_file_bkgdfiletransfer_proc);
}

TEST_F(FileBkgdNotice, TheProgressPaneComesBackOnlyToThePageWhoseTransferRuns)
{
    GL_NowPage = 0x71310000;
    EXPECT_EQ(bkgdfiletransfer_progressbar_restore(), 0);
    EXPECT_EQ(Pane_GetActiveID(), 0);
    BkgdFileTransfer_Set(0x71210000, 1);
    EXPECT_EQ(bkgdfiletransfer_progressbar_restore(), 0);
    EXPECT_EQ(Pane_GetActiveID(), 0);
    BkgdFileTransfer_Set(0x71310000, 1);
    PaneProgress_RestoreInit("Transfer", "Just a moment, please...");
    EXPECT_EQ(bkgdfiletransfer_progressbar_restore(), 0);
    int pane = Pane_GetActiveID();
    ASSERT_NE(pane, 0);
    PaneNode *p = Pane_Find(pane);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kind, PANE_PROGRESS);
    EXPECT_STREQ(p->title, "Transfer");
}

// Coming back to the page whose transfer runs: the page stands drawn whole
// around the progress pane, as it does without one (no tick reaches its
// objects while the pane is open).
TEST_F(FileBkgdNotice, TheRestoredProgressPaneStandsOverTheDrawnPage)
{
    // The store buttons, list A and the File Edit buttons, beside the pane.
    const int points[][2] = {{120, 90}, {460, 90}, {130, 160}, {140, 470}, {470, 470}};
    open(0x71310000);
    ASSERT_NE(Page, nullptr);
    tick();
    uint32_t drawn[5];
    for (int i = 0; i < 5; i++) {
        drawn[i] = screen.pixel(points[i][0], points[i][1]);
        ASSERT_NE(drawn[i], 0x100E18u) << points[i][0] << "," << points[i][1];
    }
    open(0x71410000);
    tick();
    BkgdFileTransfer_Set(0x71310000, 1);
    PaneProgress_RestoreInit("Transfer", "Just a moment, please...");
    open(0x71310000);
    const PaneNode *pane = Pane_Find(Pane_GetActiveID());
    ASSERT_NE(pane, nullptr);
    tick();
    for (int i = 0; i < 5; i++) {
        const int x = points[i][0], y = points[i][1];
        ASSERT_FALSE(x >= pane->x && x < pane->x + pane->w && y >= pane->y && y < pane->y + pane->h) << x << "," << y;
        EXPECT_EQ(screen.pixel(x, y), drawn[i]) << x << "," << y;
    }
}

TEST_F(FileBkgdNotice, EveryGroupPageCarriesTheNotice)
{
    const uint32_t pages[] = {
        0x11700000, 0x12700000, 0x13700000, 0x14700000, 0x15700000, 0x16700000, 0x17700000, 0x18700000,
        0x21100000, 0x21200000, 0x21300000, 0x21400000, 0x21500000, 0x21600001, 0x25100000, 0x25200000,
        0x25300000, 0x25400000, 0x25500000, 0x25600001, 0x31100000, 0x54100000, 0x54200000, 0x54300000,
        0x54400000, 0x62100000, 0x62200000, 0x62300000, 0x62400000, 0x62500000, 0x62600000, 0x63100000,
        0x63200000, 0x63300000, 0x63400000, 0x63500000, 0x64100000, 0x71100000, 0x71200000, 0x71300000,
        0x71400000, 0x71500000, 0x71600000, 0x71700000, 0x73100000, 0x74100000, 0x74200000, 0x74300000,
    };
    ASSERT_EQ(sizeof pages / sizeof pages[0], 48u);
    for (uint32_t id : pages) {
        int found = 0;
        for (const PageTable *row = PageTableRows; row->id != 0xFFFFFFFFu; row++) {
            if (row->id != id)
                continue;
            found++;
            bool notice = false;
            for (const PageSlot &slot : row->slots)
                notice = notice || (slot.kind == OBJ_PC && slot.def == &pc_file_bkgdfiletransfer);
            EXPECT_TRUE(notice) << std::hex << id;
        }
        EXPECT_EQ(found, 1) << std::hex << id;
    }
}

// The page shown is the group's row; the page asked for stays the current
// page id.
TEST_F(FileBkgdNotice, APageOfAnotherGroupShowsItsGroupsNoticeWhileATransferRuns)
{
    BkgdFileTransfer_Set(0x71310000, 1);
    struct Case {
        uint32_t asked, shown;
    };
    const Case cases[] = {{0x63210000, 0x63200000}, {0x71210000, 0x71200000}, {0x71710000, 0x71700000}};
    for (const Case &c : cases) {
        open(c.asked);
        ASSERT_NE(Page, nullptr);
        EXPECT_EQ(Page->id, c.shown) << std::hex << c.asked;
    }
}

// The heads of the first-generation Frame Memory menus keep that menu's
// column under the notice, lit at their own entry; the other groups show
// the notice alone.
TEST_F(FileBkgdNotice, FrameMemoryHeadsKeepTheirColumn)
{
    struct Head {
        uint32_t id;
        intptr_t entry;
    } heads[] = {{0x21100000, 1}, {0x21200000, 2}, {0x21300000, 3}, {0x21400000, 4}, {0x21500000, 5}};
    auto column_of = [](uint32_t id, intptr_t *entry) {
        for (const PageTable *row = PageTableRows; row->id != 0xFFFFFFFFu; row++)
            if (row->id == id)
                for (const PageSlot &slot : row->slots)
                    if (slot.kind == OBJ_VF) {
                        *entry = slot.arg;
                        return slot.def;
                    }
        return static_cast<const void *>(nullptr);
    };
    for (const Head &h : heads) {
        intptr_t entry = -1;
        EXPECT_EQ(column_of(h.id, &entry), vf_fmem) << std::hex << h.id;
        EXPECT_EQ(entry, h.entry) << std::hex << h.id;
    }
    intptr_t entry = -1;
    EXPECT_EQ(column_of(0x63200000, &entry), nullptr);
    EXPECT_EQ(column_of(0x25100000, &entry), nullptr);

    // A first-generation Edit page asked for while a File page transfers:
    // the Edit head shows the notice beside the column with Edit lit.
    SYS_FmemV6 = 0;
    BkgdFileTransfer_Set(0x71510000, 1);
    open(0x21220000);
    ASSERT_NE(Page, nullptr);
    EXPECT_EQ(Page->id, 0x21200000u);
    tick();
    EXPECT_TRUE(menu_kit::picture_at(screen, "VF_on", 3, 65 * 2 + 8));
    EXPECT_TRUE(menu_kit::picture_at(screen, "VF_off", 3, 65 * 1 + 8));
    EXPECT_TRUE(menu_kit::picture_at(screen, "VF_off", 3, 65 * 5 + 8));
    EXPECT_EQ(VF_GetDisplay(4), 1);
    // Its Recall entry leads to the Recall menu, whose head holds it too.
    open(0x21110000);
    ASSERT_NE(Page, nullptr);
    EXPECT_EQ(Page->id, 0x21100000u);
}

} // namespace
