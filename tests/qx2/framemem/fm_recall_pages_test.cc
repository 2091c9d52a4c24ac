// The first generation's recall pages: Recall Thumbnail (recalls touched
// stills, marks the stills on air) and Recall List (rows of main/sub
// cells, the Recall button), and the Field Invert tab's rule.
#include "qx2/framemem/a_fm.h"
#include "qx2/framemem/pc_fm.h"
#include "qx2/objects/hfvf.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/fm_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class FmRecallPages : public fm_kit::FmTest {
protected:
    // A bank of 32: the pairs ABC (1, 2) and DEF (3, 4), the main-only XYZ
    // (5).
    void model()
    {
        bank(32);
        reg(1, "MABC");
        reg(2, "SABC");
        reg(3, "MDEF");
        reg(4, "SDEF");
        reg(5, "MXYZ");
        sent();
    }
    void thumbnail_page()
    {
        show_fm(fm_fmem_recall_thumbnail, 0x21110000, bt_fmem_recall_thumbnail, nullptr, nb_fmem_regsel,
                &pc_fmem_recall_thumbnail);
    }
    void list_page()
    {
        show_fm(fm_fmem_recall_list, 0x21120000, bt_fmem_recall_list, ls_fmem_recall_list, nb_fmem_listsel,
                &pc_fmem_recall_list);
    }
    void TearDown() override
    {
        SYS_RefSwrType = 0;
        FmTest::TearDown();
    }
};

TEST_F(FmRecallPages, ThumbnailTouchRecallsOntoTheSelectedChannel)
{
    model();
    thumbnail_page();
    notify("Frame Mem@Recall@Recall Thumbnail@Select#FM3&4");
    touch(150, 300);
    EXPECT_EQ(sent(), Lines{"put Frame Mem@Recall@Recall Thumbnail@FM3#MABC"});
    touch(250, 300);
    EXPECT_EQ(sent(), Lines{"put Frame Mem@Recall@Recall Thumbnail@FM3#SABC"});
    // The second processor box selects FM4.
    touch(150, 180);
    touch(250, 300);
    EXPECT_EQ(sent(), Lines{"put Frame Mem@Recall@Recall Thumbnail@FM4#SABC"});
}

TEST_F(FmRecallPages, PairModeRecallsTheMainStillOntoThePairsFirstChannel)
{
    model();
    thumbnail_page();
    notify("Frame Mem@Recall@Recall Thumbnail@Select#FM7&8");
    touch(150, 180); // FM8
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#true");
    sent();
    touch(150, 300);
    EXPECT_EQ(sent(), Lines{"put Frame Mem@Recall@Recall Thumbnail@FM7#MABC"});
    touch(250, 300);
    EXPECT_EQ(sent(), Lines{"put Frame Mem@Recall@Recall Thumbnail@FM7#MABC"}) << "the sub card recalls the pair too";
}

TEST_F(FmRecallPages, ThumbnailMarksTheStillsOnAir)
{
    model();
    thumbnail_page();
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#SDEF");
    notify("Frame Mem@Recall@Recall Thumbnail@FM2#MABC");
    for (int e = 0; e < FM_GetRegMax(); e++)
        EXPECT_EQ(FM_GetRegSelect(e), e == 3) << e;
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#true");
    notify("Frame Mem@Recall@Recall Thumbnail@FM2#MABC");
    // In pair mode FM2 shows the sub half (SABC), and the partner's still
    // counts too (FM1 still shows SDEF).
    for (int e = 0; e < FM_GetRegMax(); e++)
        EXPECT_EQ(FM_GetRegSelect(e), e == 1 || e == 3) << e;
    touch(150, 180); // FM2 selected
    for (int e = 0; e < FM_GetRegMax(); e++)
        EXPECT_EQ(FM_GetRegSelect(e), e == 1 || e == 3) << e;
}

TEST_F(FmRecallPages, ListRowsShowMainAndSubWithGreyMissingHalves)
{
    model();
    list_page();
    // ABC, DEF, XYZ: three rows; XYZ's sub is missing.
    EXPECT_EQ(LS_GetNData(1), 3);
    EXPECT_EQ(NB_GetVar(1), 1);
    LS_SetSplitSel(1, 2);
    SendMessage(LMSG_LISTSEL, 1, 2, 2, 0);
    EXPECT_EQ(NB_GetVar(1), 3);
    SendMessage(LMSG_BTNSEL, MsgArg("LOCAL@Frame Mem@Recall@Recall List@Recall"), MsgArg("*"), 0, 0);
    EXPECT_TRUE(sent().empty()) << "a grey Sub cell recalls nothing";
    LS_SetSplitSel(1, 1);
    SendMessage(LMSG_BTNSEL, MsgArg("LOCAL@Frame Mem@Recall@Recall List@Recall"), MsgArg("*"), 0, 0);
    EXPECT_EQ(sent(), Lines{"put Frame Mem@Recall@Recall Thumbnail@FM1#MXYZ"});
}

TEST_F(FmRecallPages, ListSubCellOfRowThreeRecallsEntrySeven)
{
    bank(32);
    for (int i = 0; i < 4; i++) {
        reg(1 + 2 * i, "MIMG" + std::to_string(i));
        reg(2 + 2 * i, "SIMG" + std::to_string(i));
    }
    sent();
    list_page();
    notify("Frame Mem@Recall@Recall Thumbnail@Select#FM5&6");
    SendMessage(LMSG_KNOBVAR, 1, 4, 0, 0);
    EXPECT_EQ(LS_GetNowLine(1), 3);
    LS_SetSplitSel(1, 2);
    SendMessage(LMSG_BTNSEL, MsgArg("LOCAL@Frame Mem@Recall@Recall List@Recall"), MsgArg("*"), 0, 0);
    EXPECT_EQ(sent(), Lines{"put Frame Mem@Recall@Recall Thumbnail@FM5#SIMG3"});
    // In pair mode whole rows: the main entry onto the pair's first channel.
    touch(150, 180);
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#true");
    sent();
    SendMessage(LMSG_BTNSEL, MsgArg("LOCAL@Frame Mem@Recall@Recall List@Recall"), MsgArg("*"), 0, 0);
    EXPECT_EQ(sent(), Lines{"put Frame Mem@Recall@Recall Thumbnail@FM5#MIMG3"});
    // Out-of-range choices are ignored.
    SendMessage(LMSG_KNOBVAR, 1, 9, 0, 0);
    SendMessage(LMSG_LISTSEL, 1, 7, 1, 0);
    EXPECT_EQ(LS_GetNowLine(1), 3);
}

TEST_F(FmRecallPages, ShrinkingListMovesTheRowToTheLast)
{
    bank(32);
    for (int i = 0; i < 4; i++) {
        reg(1 + 2 * i, "MIMG" + std::to_string(i));
        reg(2 + 2 * i, "SIMG" + std::to_string(i));
    }
    list_page();
    SendMessage(LMSG_KNOBVAR, 1, 4, 0, 0);
    notify("16@Frame Mem@Status@File Name Sense#7,0,");
    notify("16@Frame Mem@Status@File Name Sense#8,0,");
    EXPECT_EQ(LS_GetNData(1), 3);
    EXPECT_EQ(LS_GetNowLine(1), 2);
    EXPECT_EQ(NB_GetVar(1), 3);
}

TEST_F(FmRecallPages, FieldInvertTabFollowsTheSwitcherType)
{
    // The tab shows on the eight switcher types, and only while the panel
    // has no switcher of its own or its first one runs an active-line code
    // above 3.
    struct Row {
        int type;
        int own_line; // active-line code of the own switcher, 0 for none
        bool shown;
    } rows[] = {{1, 0, true},     {2, 0, true},     {16, 0, true},    {32, 0, true},  {64, 0, true},
                {128, 0, true},   {512, 0, true},   {1024, 0, true},  {256, 0, false}, {4, 0, false},
                {0, 0, false},    {1, 4, true},     {1024, 6, true},  {1, 3, false},  {2, 1, false},
                {256, 6, false}};
    model();
    const PageProcDef *pages[] = {&pc_fmem_recall_thumbnail, &pc_fmem_recall_list};
    const int saved = SYS_MySwrMax;
    DevRecord *saved_swr = DEV_MySwr[0];
    DevRecord own{};
    for (const Row &r : rows) {
        SYS_RefSwrType = r.type;
        own.active_line = r.own_line;
        SYS_MySwrMax = r.own_line ? 1 : 0;
        DEV_MySwr[0] = r.own_line ? &own : saved_swr;
        EXPECT_EQ(pc_fmem_fieldinvert_available(), r.shown) << r.type << " line " << r.own_line;
        for (const PageProcDef *page : pages) {
            HF_Create(hf_fmem_recall, page == pages[0] ? 1 : 2);
            ASSERT_EQ(HF_GetDisplay(7), 1);
            EXPECT_EQ(page->create(1), 0);
            EXPECT_EQ(HF_GetDisplay(7), r.shown ? 1 : 0) << r.type << " line " << r.own_line;
            EXPECT_EQ(HF_GetDisplay(1), 1) << "the recall tabs stay";
            EXPECT_EQ(HF_GetDisplay(2), 1) << "the recall tabs stay";
            page->create(0);
            HF_Create(nullptr, 0);
        }
    }
    SYS_MySwrMax = saved;
    DEV_MySwr[0] = saved_swr;
    sent();
}

} // namespace
