// The animation view (stills grouped by their stem, one animation per row,
// knobs and scroll bar) and the field view (one card per register).
#include "qx2/draw/scrollbar.h"
#include "qx2/draw/tdl.h"
#include "qx2/framemem/a_fm2_local.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/fm2_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace fm2_kit;

constexpr uint32_t CreateKeyFrame = 0x25150000, FieldInvert = 0x25170000;
constexpr uint32_t Cyan = 0x00DDD4;

// Two columns (main and sub card), three rows, scroll bar 1.
void two_columns(FileArea *a)
{
    a->card_w = 68, a->card_h = 56;
    a->pitch_x = 80, a->pitch_y = 66;
    a->pic_w = 56, a->pic_h = 32, a->pic_x = 5, a->pic_y = 3;
    a->name_x = 5, a->name_y = 40;
    a->pair_x = 6, a->pair_y = 4;
    a->frame_w = 2;
    a->sb_index = 1, a->sb_x = 545, a->sb_y = 327, a->sb_height = 190;
    a->columns = 2, a->rows = 3;
    a->left = 110, a->top = 327;
}

class Fm2Anim : public Fm2Test {
protected:
    // Registers: still names with the halves given ("M", "S" or "MS").
    void stills(const std::vector<std::pair<std::string, std::string>> &list)
    {
        bank(256);
        int n = 1;
        for (const auto &[name, halves] : list)
            for (char h : halves)
                reg(n++, std::string(1, h) + name);
        sent();
    }
    FileArea *key_frame_page()
    {
        show(fm_fmem2_still_createkeyframe, CreateKeyFrame, {"Frame Memory", "Still", "Create Key Frame"},
             KeyFrameButtons);
        FileArea *a = FM2_CreateFileArea();
        EXPECT_NE(a, nullptr);
        if (a) {
            two_columns(a);
            EXPECT_EQ(FM2_DispFileArea(a), 0);
        }
        Messages.clear();
        return a;
    }
    static std::vector<int> numbers(int line)
    {
        std::vector<int> v;
        for (int i = 0; i < FM2_GetAniMax(line); i++)
            v.push_back(fm2::Ani[line].frames[i].number);
        return v;
    }
    std::pair<intptr_t, intptr_t> knob_range(int knob)
    {
        std::string path = "Panel@Common@Knob" + std::to_string(knob - 1);
        Messages.clear();
        notify(path + "#100000");
        LocalMsg up = last(LMSG_KNOBUPPER);
        notify(path + "#-200000");
        LocalMsg down = last(LMSG_KNOBLOWER);
        return {down.bx, up.bx};
    }
};

TEST_F(Fm2Anim, StemAndFrameNumbers)
{
    stills({{"ANIMA001", "M"}, {"ANIMA002", "M"}, {"ANIMA010", "M"}, {"ANIMA999", "M"}, {"ZZ", "M"}});
    // The model keeps nine characters of a register name; a longer frame
    // text stands in the name's field as the switcher could report it.
    ktr_strncpy(FmemReg[3].name, "MANIMA1234", sizeof FmemReg[3].name);
    key_frame_page();
    FM2_AnimationSetData(0);
    ASSERT_EQ(fm2::Ani_max, 2);
    EXPECT_EQ(numbers(0), (std::vector<int>{1, 2, 10, 11}));
    EXPECT_EQ(numbers(1), (std::vector<int>{0})); // shorter than five: 0
}

TEST_F(Fm2Anim, StemsAndLengthsSplitTheLines)
{
    stills({{"ABCDE", "M"},
            {"ABCDE01", "M"},
            {"ABCDF", "M"},
            {"SEQAA00", "M"},
            {"SEQAA000", "M"},
            {"SEQAA002", "M"},
            {"SEQAA03", "M"}});
    key_frame_page();
    FM2_AnimationSetData(0);
    ASSERT_EQ(fm2::Ani_max, 4);
    EXPECT_EQ(numbers(0), (std::vector<int>{0}));    // ABCDE
    EXPECT_EQ(numbers(1), (std::vector<int>{1}));    // ABCDE01
    EXPECT_EQ(numbers(2), (std::vector<int>{0}));    // ABCDF
    // 00 first stays 0, a later 000 follows the one before, 2 and 3 as read.
    EXPECT_EQ(numbers(3), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(FM2_GetAniMax(3), 4);
    EXPECT_EQ(FM2_GetAniMax(4), 0);
    EXPECT_EQ(FM2_GetAniMax(-1), 0);
}

TEST_F(Fm2Anim, PairModeLeavesSingleHalvesOutAndAnimationsOfOtherFolders)
{
    stills({{"SEQAA001", "MS"}, {"SEQAA002", "M"}, {"SEQAA003", "MS"}, {"OTHER001", "M"}});
    folders({{1, "Keys"}}, {{6, 1}});
    key_frame_page();
    FM2_AnimationSetData(0);
    ASSERT_EQ(fm2::Ani_max, 1);
    EXPECT_EQ(numbers(0), (std::vector<int>{1, 2, 3}));
    FM2_AnimationSetData(1);
    ASSERT_EQ(fm2::Ani_max, 1);
    EXPECT_EQ(numbers(0), (std::vector<int>{1}));
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#true");
    ASSERT_EQ(FM2_IsPair(), 1);
    FM2_AnimationSetData(0);
    ASSERT_EQ(fm2::Ani_max, 1);
    EXPECT_EQ(numbers(0), (std::vector<int>{1, 3}));
    FM2_AnimationSetData(1);
    EXPECT_EQ(fm2::Ani_max, 0);
}

TEST_F(Fm2Anim, KnobsAndButtonsFollowTheLines)
{
    stills({{"SEQAA001", "M"}, {"SEQAA005", "M"}, {"SEQAA009", "M"}, {"TAKEB010", "MS"}, {"TAKEB020", "M"}});
    key_frame_page();
    FM2_AnimationSetData(0);
    ASSERT_EQ(fm2::Ani_max, 2);
    EXPECT_EQ(BT_GetVisible(33), 0);
    EXPECT_EQ(BT_GetVisible(49), 0);
    EXPECT_EQ(knob_range(1), (std::pair<intptr_t, intptr_t>{1, 2}));
    EXPECT_EQ(knob_range(3), (std::pair<intptr_t, intptr_t>{1, 9}));
    ScrollBarRecord sb = SB_GetInfo(1);
    EXPECT_EQ(sb.position, 0);
    EXPECT_EQ(sb.visible, 2);
    EXPECT_EQ(sb.total, 3);
    // No animation in the folder.
    FM2_AnimationSetData(5);
    EXPECT_EQ(fm2::Ani_max, 0);
    EXPECT_EQ(BT_GetVisible(33), 1);
    EXPECT_EQ(BT_GetVisible(49), 1);
    EXPECT_EQ(knob_range(3), (std::pair<intptr_t, intptr_t>{0, 0}));
    EXPECT_EQ(knob_range(1), (std::pair<intptr_t, intptr_t>{1, 1}));
    EXPECT_EQ(FM2_AnimationViewSel("1"), -1);
    EXPECT_EQ(FM2_AnimationViewInput(3), -1);
    EXPECT_EQ(FM2_GetAniSelect(), -1);
    EXPECT_EQ(FM2_SetAniSelect(0, 0, 1), -1);
}

TEST_F(Fm2Anim, ViewerStepsAndJumpsThroughTheFrames)
{
    stills({{"SEQAA001", "M"}, {"SEQAA005", "M"}, {"SEQAA009", "M"}});
    key_frame_page();
    FM2_AnimationSetData(0);
    EXPECT_EQ(FM2_AnimationViewSel("-1"), -1); // before the first
    EXPECT_EQ(FM2_AnimationViewSel("2"), 0);
    EXPECT_EQ(fm2::Ani[0].current, 1);
    EXPECT_EQ(NB_GetVar(3), 5);
    EXPECT_EQ(FM2_AnimationViewSel("0"), 0);
    EXPECT_EQ(fm2::Ani[0].current, 2);
    EXPECT_EQ(FM2_AnimationViewSel("7"), -1); // past the last
    EXPECT_EQ(FM2_AnimationViewSel("-3"), 0);
    EXPECT_EQ(fm2::Ani[0].current, 1);
    Log_SetLevel(3);
    EXPECT_EQ(FM2_AnimationViewSel("up"), -1);
    EXPECT_EQ(FM2_AnimationViewSel(""), -1);
    EXPECT_EQ(FM2_AnimationViewSel(nullptr), -1);
    EXPECT_NE(log().find("animation step [up] is no number"), std::string::npos);
    EXPECT_EQ(fm2::Ani[0].current, 1);
    EXPECT_EQ(FM2_AnimationViewInput(6), 0);
    EXPECT_EQ(fm2::Ani[0].current, 2);
    EXPECT_EQ(NB_GetVar(3), 9);
    EXPECT_EQ(FM2_AnimationViewInput(0), 0);
    EXPECT_EQ(fm2::Ani[0].current, 0);
    EXPECT_EQ(FM2_AnimationViewInput(10), 0); // none qualifies: unchanged
    EXPECT_EQ(fm2::Ani[0].current, 0);
}

TEST_F(Fm2Anim, RowTouchesChooseLineAndSide)
{
    stills({{"SEQAA001", "M"}, {"SEQAA002", "M"}, {"TAKEB010", "MS"}, {"TAKEB020", "S"}, {"ZONEC001", "S"}});
    key_frame_page();
    FM2_AnimationSetData(0);
    ASSERT_EQ(fm2::Ani_max, 3);
    tick(10);
    EXPECT_TRUE(menu_kit::picture_at(screen, "FMSTILL_up", 110, 327 + 66, 68, 3)); // TAKEB main
    EXPECT_TRUE(menu_kit::picture_at(screen, "FMSTILL_up", 190, 327 + 66, 68, 3)); // TAKEB sub
    EXPECT_EQ(px(190 + 30, 327 + 20), 0u);                                  // SEQAA has no sub half
    EXPECT_EQ(px(110 + 30, 327 + 2 * 66 + 20), 0u);                         // ZONEC has no main half
    Messages.clear();
    touch(190 + 30, 327 + 66 + 20); // TAKEB, sub
    LocalMsg m = last(LMSG_FMREGSEL);
    EXPECT_EQ(m.ax, 1);
    EXPECT_EQ(m.bx, 1);
    EXPECT_EQ(m.text, "STAKEB010");
    EXPECT_EQ(fm2::Ani_lineID, 1);
    EXPECT_EQ(fm2::Ani[1].sub_count, 150);
    EXPECT_EQ(knob_range(3), (std::pair<intptr_t, intptr_t>{10, 20}));
    Messages.clear();
    touch(190 + 30, 327 + 20);      // SEQAA's sub: no such half
    touch(110 + 30, 327 + 3 * 66);  // below the rows
    touch(110 + 70, 327 + 20);      // between the cards
    EXPECT_EQ(count(LMSG_FMREGSEL), 0);
    EXPECT_EQ(fm2::Ani_lineID, 1);
    // The flags the page sets (the data set selected line 0's main card).
    EXPECT_EQ(FM2_GetAniSelect(), 0);
    FM2_SetAniSelect(0, 2, 0);
    EXPECT_EQ(FM2_GetAniSelect(), -1);
    EXPECT_EQ(FM2_SetAniSelect(2, 1, 1), 0);
    EXPECT_EQ(FM2_GetAniSelect(), 2);
    fm2::Ani[2].redraw = 0;
    EXPECT_EQ(FM2_SetAniSelect(2, 7, 1), 0);
    EXPECT_EQ(fm2::Ani[2].main_sel, 1);
    EXPECT_EQ(fm2::Ani[2].redraw, 0);
    fm2::Ani[2].redraw = 1;
    tick(10);
    EXPECT_EQ(px(190 - 2, 327 + 2 * 66 - 2), Cyan);
    EXPECT_EQ(FM2_SetAniSelect(2, 0, 0), 0);
    EXPECT_EQ(fm2::Ani[2].sub_sel, 0);
    EXPECT_EQ(fm2::Ani[2].redraw, 1);
    EXPECT_EQ(FM2_SetAniSelect(3, 0, 1), -1);
    EXPECT_EQ(FM2_GetAniSelect(), -1);
}

TEST_F(Fm2Anim, KnobOneAndTheScrollBarMoveTheTopLine)
{
    stills({{"AAAAA001", "M"}, {"BBBBB001", "S"}, {"CCCCC001", "M"}, {"DDDDD001", "M"}, {"EEEEE001", "M"}});
    key_frame_page();
    FM2_AnimationSetData(0);
    ASSERT_EQ(fm2::Ani_max, 5);
    Messages.clear();
    notify("Panel@Common@Knob0#1"); // knob 1 from 1 to 2
    EXPECT_EQ(fm2::Ani_topline, 1);
    EXPECT_EQ(fm2::Ani_lineID, 1);
    LocalMsg m = last(LMSG_FMREGSEL);
    EXPECT_EQ(m.ax, 1);
    EXPECT_EQ(m.bx, 1); // BBBBB has no main half
    EXPECT_EQ(m.text, "SBBBBB001");
    EXPECT_EQ(SB_GetInfo(1).position, 1);
    SendMessage(LMSG_SBSEL, 0, 1, 9, 0); // to line 9: clamped to the last
    EXPECT_EQ(fm2::Ani_topline, 4);
    EXPECT_EQ(NB_GetVar(1), 5);
    SendMessage(LMSG_SBSEL, 1, 1, -2, 0);
    EXPECT_EQ(fm2::Ani_topline, 2);
    EXPECT_EQ(last(LMSG_FMREGSEL).text, "MCCCCC001");
    // The thumb let go on row 3 (counted from 0) shows line 3 at the top.
    SendMessage(LMSG_SBSEL, 0, 1, 3, 0);
    EXPECT_EQ(fm2::Ani_topline, 3);
    EXPECT_EQ(SB_GetInfo(1).position, 3);
    SendMessage(LMSG_SBSEL, 1, 1, -1, 0);
    EXPECT_EQ(fm2::Ani_topline, 2);
    SendMessage(LMSG_KNOBVAR, 2, 4, 0, 0); // other knobs are not the view's
    EXPECT_EQ(fm2::Ani_topline, 2);
    // Rows past the last line are cleared only in a redraw-all pass.
    tick(10);
    TDL_FillRectS(110, 327 + 2 * 66, 170, 327 + 2 * 66 + 40, 0x123456);
    tick(10);
    EXPECT_EQ(px(120, 327 + 2 * 66 + 10), 0x123456u);
    SendMessage(LMSG_SBSEL, 2, 1, 1, 0);
    tick(10);
    EXPECT_EQ(px(120, 327 + 2 * 66 + 10), 0u);
}

TEST_F(Fm2Anim, StillPairNotificationSelectsTheCurrentStill)
{
    stills({{"SEQAA001", "MS"}, {"SEQAA002", "MS"}});
    key_frame_page();
    FolderArea *f = FM2_CreateFolderArea(80, 0);
    ASSERT_NE(f, nullptr);
    FM2_AnimationSetData(0);
    EXPECT_EQ(FM2_GetAniSelect(), 0); // the data set ends with the pair step
    FM2_SetAniSelect(0, 2, 0);
    Messages.clear();
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#true"); // changed: no flag set
    EXPECT_EQ(FM2_GetAniSelect(), 0);                      // the rebuild's own step
    FM2_SetAniSelect(0, 2, 0);
    Messages.clear();
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#true"); // unchanged: both flags in pair mode
    EXPECT_EQ(fm2::Ani[0].main_sel, 1);
    EXPECT_EQ(fm2::Ani[0].sub_sel, 1);
    LocalMsg m = last(LMSG_FMREGSEL);
    EXPECT_EQ(m.ax, 0);
    EXPECT_EQ(m.bx, 0);
    EXPECT_EQ(m.text, "MSEQAA001");
}

TEST_F(Fm2Anim, FieldViewShowsEachRegisterAsACard)
{
    stills({{"BOTH", "MS"}, {"ONLYM", "M"}, {"ONLYS", "S"}});
    thumbnail(2, 0x40A040); // SBOTH
    show(fm_fmem2_still_fieldinvert, FieldInvert, {"Frame Memory", "Still", "Field Invert"});
    FileArea *a = FM2_CreateFileArea();
    ASSERT_NE(a, nullptr);
    two_columns(a);
    a->columns = 5;
    FM2_FieldInitFileList(a->list);
    ASSERT_EQ(FM2_DispFileArea(a), 0);
    ASSERT_EQ(a->list->shown, 6);
    tick(10);
    auto cell = [](int k) { return 110 + 80 * (k % 5); };
    EXPECT_TRUE(menu_kit::picture_at(screen, "FMSTILL_up", cell(0), 327, 68, 3));
    EXPECT_TRUE(menu_kit::picture_at(screen, "FMSTILL_up", cell(1), 327, 68, 3));
    EXPECT_EQ(px(cell(1) + 5 + 20, 327 + 3 + 20), 0x40A040u);
    EXPECT_TRUE(menu_kit::picture_at(screen, "FMSTILL_up", cell(2), 327, 68, 3)); // ONLYM main
    EXPECT_EQ(px(cell(3) + 30, 327 + 20), 0u);                              // and the empty cell after it
    EXPECT_EQ(px(cell(4) + 30, 327 + 20), 0u);                              // ONLYS main
    EXPECT_TRUE(menu_kit::picture_at(screen, "FMSTILL_up", 110, 327 + 66, 68, 3)); // ONLYS sub
    Messages.clear();
    touch(cell(3) + 30, 327 + 20);
    EXPECT_EQ(count(LMSG_FMREGSEL), 0);
    touch(cell(1) + 30, 327 + 20);
    LocalMsg m = last(LMSG_FMREGSEL);
    EXPECT_EQ(m.ax, 1);
    EXPECT_EQ(m.bx, 1); // register index of SBOTH
    EXPECT_EQ(m.text, "SBOTH");
    EXPECT_EQ(a->list->items[1]->countdown, 150);
    // Scroll messages of any bar go to the first area; the list's selection
    // colours as in the grid.
    FM2_SetFileListSelect2(a->list, 2, 1, 1);
    tick(10);
    EXPECT_EQ(px(cell(2) - 2, 327 - 2), Cyan);
    SendMessage(LMSG_SBSEL, 2, 3, 1, 0);
    EXPECT_EQ(a->first, 0); // six items: no second row to show
    a->rows = 1;
    SendMessage(LMSG_SBSEL, 2, 3, 1, 0);
    EXPECT_EQ(a->first, 5);
}

} // namespace
