// Key Frame, Time Line (6111.0): the first page of the key-frame menu is in
// the page table with its own base frame, tab 1 of the key-frame tabs, the
// scroll knob and the timeline object; its rows scroll by knob 1.
#include "qx2/objects/kf.h"
#include "qx2/pages/keyframe/keyframe.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/page.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr uint32_t kPage = 0x61110000;

class TimeLinePage : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        KF_Init();
    }
    void TearDown() override
    {
        PageTest::TearDown();
        KF_Init();
    }
};

TEST_F(TimeLinePage, RowOfThePageTable)
{
    PageTable *row = SearchPageTable(kPage);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->id, kPage);
    EXPECT_STREQ(row->path[0], "Key Frame");
    EXPECT_STREQ(row->path[1], "Time Line");
    EXPECT_EQ(row->path[2], nullptr);
    struct Slot {
        int kind;
        const void *def;
        intptr_t arg;
    };
    const Slot want[] = {
        {OBJ_BA, &base_kf_tl, 0}, {OBJ_HF, hf_kf, 1}, {OBJ_NB, nb_kf_tl, 0}, {OBJ_KF, &kf_tl, 0}, {0, nullptr, 0}};
    for (int s = 0; s < 5; s++) {
        EXPECT_EQ(row->slots[s].kind, want[s].kind) << "slot " << s;
        EXPECT_EQ(row->slots[s].def, want[s].def) << "slot " << s;
        EXPECT_EQ(row->slots[s].arg, want[s].arg) << "slot " << s;
    }
    // The top menu and the first tab of every key-frame page lead here.
    EXPECT_EQ(hf_kf[0].page, kPage);
}

TEST_F(TimeLinePage, OpensWithTheScrollKnobAndScrollsTheRows)
{
    // Twelve assigned regions: two more than the rows.
    for (int r = 0; r < 12; r++)
        KF_GetRegionStatus(TlAssign_TBL_List[r])->assigned = 1;
    KF_DefaultRegionPriority();
    open(kPage);
    ASSERT_EQ(GL_NowPage, kPage);
    char path[1024] = "";
    double value = -1;
    ASSERT_EQ(NB_GetKnob_info("Scroll", path, &value, sizeof path), 1);
    EXPECT_STREQ(path, "Panel@Common@Knob0");
    EXPECT_EQ(value, 0);
    ASSERT_NE(KF_GetRow(0), nullptr);
    EXPECT_STREQ(KF_GetRow(0)->name, "M/E-1");
    lmsg(LMSG_KNOBVAR, 1, 2);
    EXPECT_EQ(KF_GetRegionScroll(), 2);
    EXPECT_STREQ(KF_GetRow(0)->name, KF_GetOffered(2)->name);
    EXPECT_STREQ(KF_GetRow(0)->name, "M/E-2");
}

} // namespace
