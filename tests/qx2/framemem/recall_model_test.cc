// The recall pages over a frame memory the tests fill through the
// switcher's notifications: selection and status row, knobs, the recall
// lines by channel and pair mode, Direct Recall and Sub Display, the
// output that scrolls once, folders and the name search.
#include "qx2/draw/window.h"
#include "qx2/framemem/framemem.h"
#include "qx2/framemem/pc_fm2.h"
#include "qx2/framemem/pc_fm2_local.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/timecode.h"
#include "tests/qx2/support/me_key_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using pages_kit::Reg;

std::vector<std::string> with_prefix(const std::vector<std::string> &lines, const std::string &prefix)
{
    std::vector<std::string> out;
    for (const std::string &l : lines)
        if (l.rfind(prefix, 0) == 0)
            out.push_back(l);
    return out;
}

class RecallModel : public pages_kit::PageTest {
protected:
    static FileList *list() { return pcfm2::area_list(); }
    static int sel() { return pcfm2::selected_index(); }
    static std::string name(int i)
    {
        const char *n = FM2_GetFileListName(list(), i);
        return n ? n : "";
    }
    static int shown() { return list() ? list()->shown : -1; }
    static void touch_file(int n) { lmsg(LMSG_FMREGSEL, MsgArg(pcfm2::File_area), n); }
    static std::string cell(int c)
    {
        const char *t = LS_GetData(1, c, 0);
        return t ? t : "(null)";
    }
    std::vector<std::string> recalls() { return with_prefix(sent(), "put "); }
    // Stills: abc as a pair, def and ghi main only, jkl sub only.
    static void stills()
    {
        bank(256);
        store({{1, "Mabc"}, {2, "Sabc"}, {3, "Mdef"}, {4, "Mghi"}, {5, "Sjkl"}});
    }
    // Clips: ABC on both channels (three main and two sub frames), Q only
    // on the sub channel, XY only on the main channel.
    static void clips()
    {
        bank(256);
        store({{1, "MABC0001"}, {2, "MABC0002"}, {3, "MABC0003"}, {4, "SABC0001"}, {5, "SABC0002"},
               {6, "SQ0001"}, {7, "SQ0002"}, {8, "MXY0001"}, {9, "MXY0002"}});
    }
    // The channel selection of the FM2 object: output pair k by the switcher's
    // notification, the box inside the pair by a touch on it.
    static void select_channel(int channel)
    {
        static const char *const pairs[4] = {"FM1&2", "FM3&4", "FM5&6", "FM7&8"};
        notify(std::string("Frame Mem@Recall@Recall Thumbnail@Select#") + pairs[channel / 2]);
        // Lowered layout: boxes from y 150, x 110 + 132 b.
        SendMessage(MSG_TOUCHDOWN, 110 + 132 * (channel & 1) + 60, 150 + 40, 0, 0);
        tick();
    }
};

class RecallStill : public RecallModel {};
class RecallClip : public RecallModel {};
class Fmem2PageModel : public RecallModel {};

TEST_F(RecallStill, ListsTheStillsOfTheFolderAndSelectsTheFirst)
{
    stills();
    open(0x25110000);
    ASSERT_NE(list(), nullptr);
    ASSERT_EQ(shown(), 4);
    EXPECT_EQ(name(0), "abc");
    EXPECT_EQ(name(3), "jkl");
    EXPECT_EQ(sel(), 0);
    EXPECT_EQ(cell(0), "1");
    EXPECT_EQ(cell(1), "abc");
    EXPECT_EQ(cell(2), "P");
    EXPECT_EQ(cell(3), " ");
    EXPECT_EQ(cell(4), " ");
    EXPECT_EQ(cell(6), "Still");
    EXPECT_EQ(NB_GetVar(1), 1);
    // The grid's layout.
    const FileArea *a = pcfm2::File_area;
    EXPECT_EQ(a->card_w, 68);
    EXPECT_EQ(a->card_h, 56);
    EXPECT_EQ(a->pitch_x, 80);
    EXPECT_EQ(a->pitch_y, 66);
    EXPECT_EQ(a->pic_w, 56);
    EXPECT_EQ(a->pic_h, 32);
    EXPECT_EQ(a->pic_x, 5);
    EXPECT_EQ(a->pic_y, 3);
    EXPECT_EQ(a->name_x, 5);
    EXPECT_EQ(a->name_y, 40);
    EXPECT_EQ(a->pair_x, 6);
    EXPECT_EQ(a->pair_y, 4);
    EXPECT_EQ(a->frame_w, 2);
    EXPECT_EQ(a->sb_index, 1);
    EXPECT_EQ(a->sb_x, 545);
    EXPECT_EQ(a->sb_y, 327);
    EXPECT_EQ(a->sb_height, 190);
    EXPECT_EQ(a->columns, 5);
    EXPECT_EQ(a->rows, 3);
    EXPECT_EQ(a->left, 110);
    EXPECT_EQ(a->top, 327);
    ASSERT_NE(pcfm2::Folder_area, nullptr);
    EXPECT_EQ(pcfm2::Folder_area->y, 80);
}

TEST_F(RecallStill, TouchSelectsAndRecallPutsTheRegisterOnTheSelectedChannel)
{
    stills();
    open(0x25110000);
    sent();
    touch_file(2);
    EXPECT_EQ(sel(), 2);
    EXPECT_EQ(NB_GetVar(1), 3);
    EXPECT_EQ(cell(0), "3");
    EXPECT_EQ(cell(1), "ghi");
    EXPECT_EQ(cell(2), " ");
    EXPECT_TRUE(recalls().empty()) << "a touch with Direct Recall off only selects";
    press("LOCAL@Frame Mem@Recall@Recall");
    EXPECT_EQ(recalls(), std::vector<std::string>{"put Frame Mem@Recall@Recall Thumbnail@FM1#Mghi"});
    // A sub-only still recalls its sub register.
    touch_file(3);
    press("LOCAL@Frame Mem@Recall@Recall");
    EXPECT_EQ(recalls(), std::vector<std::string>{"put Frame Mem@Recall@Recall Thumbnail@FM1#Sjkl"});
    // Another channel.
    select_channel(5);
    sent();
    touch_file(1);
    press("LOCAL@Frame Mem@Recall@Recall");
    EXPECT_EQ(recalls(), std::vector<std::string>{"put Frame Mem@Recall@Recall Thumbnail@FM6#Mdef"});
}

TEST_F(RecallStill, PairModeShowsPairsAndRecallsTheOddChannelWithTheMainRegister)
{
    stills();
    open(0x25110000);
    touch_file(2);
    select_channel(3);
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#true");
    // Only the pair is left; it is selected.
    ASSERT_EQ(shown(), 1);
    EXPECT_EQ(name(0), "abc");
    EXPECT_EQ(sel(), 0);
    sent();
    // The shown half flipped to the sub register still recalls the main.
    touch_file(0);
    press("LOCAL@Frame Mem@Recall@Recall");
    EXPECT_EQ(recalls(), std::vector<std::string>{"put Frame Mem@Recall@Recall Thumbnail@FM3#Mabc"});
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#false");
    EXPECT_EQ(shown(), 4);
    // The remembered name is selected again.
    EXPECT_EQ(name(sel()), "abc");
}

TEST_F(RecallStill, TouchingTheSelectedPairFlipsItsShownHalf)
{
    stills();
    open(0x25110000);
    EXPECT_EQ(cell(1), "abc");
    touch_file(0);
    EXPECT_EQ(list()->items[0]->show_sub, 1);
    EXPECT_EQ(cell(1), "abc (S)");
    sent();
    press("LOCAL@Frame Mem@Recall@Recall");
    EXPECT_EQ(recalls(), std::vector<std::string>{"put Frame Mem@Recall@Recall Thumbnail@FM1#Sabc"});
    // Another file: the pair shows its main half again.
    touch_file(1);
    EXPECT_EQ(list()->items[0]->show_sub, 0);
}

TEST_F(RecallStill, DirectRecallRecallsOnTouchAndSubDisplayShowsSubHalves)
{
    stills();
    open(0x25110000);
    notify("Info@Operation Setup Data@Direct Recall#true");
    sent();
    touch_file(2);
    EXPECT_EQ(sel(), 2);
    EXPECT_EQ(recalls(), std::vector<std::string>{"put Frame Mem@Recall@Recall Thumbnail@FM1#Mghi"});
    // Touching it again recalls it again.
    touch_file(2);
    EXPECT_EQ(recalls(), std::vector<std::string>{"put Frame Mem@Recall@Recall Thumbnail@FM1#Mghi"});
    // Sub Display: every pair shows its sub half.
    press("LOCAL@Frame Mem@Recall@Recall");
    EXPECT_EQ(BT_GetLamp(12), 1);
    EXPECT_EQ(list()->items[0]->show_sub, 1);
    touch_file(0);
    EXPECT_EQ(recalls(), std::vector<std::string>{"put Frame Mem@Recall@Recall Thumbnail@FM1#Sabc"});
    EXPECT_EQ(cell(1), "abc (S)");
    press("LOCAL@Frame Mem@Recall@Recall");
    EXPECT_EQ(list()->items[0]->show_sub, 0);
    // Direct Recall off: main halves, the selection kept, nothing else
    // selected.
    notify("Info@Operation Setup Data@Direct Recall#false");
    EXPECT_EQ(sel(), 0);
    for (int i = 1; i < shown(); i++)
        EXPECT_EQ(list()->items[i]->selected, 0) << i;
}

TEST_F(RecallStill, KnobOneChoosesTheFileAndScrollsToIt)
{
    bank(256);
    std::vector<Reg> regs;
    for (int i = 0; i < 40; i++) {
        char n[8];
        std::snprintf(n, sizeof n, "Ms%02d", i);
        regs.push_back({i + 1, n});
    }
    store(regs);
    open(0x25110000);
    ASSERT_EQ(shown(), 40);
    // Ten panel counts are one step.
    notify("Panel@Common@Knob0#170");
    EXPECT_EQ(NB_GetVar(1), 18);
    EXPECT_EQ(sel(), 17);
    EXPECT_EQ(cell(1), "s17");
    EXPECT_EQ(pcfm2::File_area->first, 15);
    // The range ends at the last file; the grid shows the last full page.
    notify("Panel@Common@Knob0#1000");
    EXPECT_EQ(NB_GetVar(1), 40);
    EXPECT_EQ(sel(), 39);
    EXPECT_EQ(pcfm2::File_area->first, 25);
    sent();
    EXPECT_TRUE(recalls().empty());
}

TEST_F(RecallStill, OnlyTheFirstOutputChangeScrollsToTheFileOnAir)
{
    bank(256);
    std::vector<Reg> regs;
    for (int i = 0; i < 40; i++) {
        char n[8];
        std::snprintf(n, sizeof n, "Mt%02d", i);
        regs.push_back({i + 1, n});
    }
    store(regs);
    open(0x25110000);
    ASSERT_EQ(pcfm2::File_area->first, 0);
    // Another channel's output does not count.
    notify("Frame Mem@Recall@Recall Thumbnail@FM2#Mt05");
    EXPECT_EQ(sel(), 0);
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#Mt17");
    EXPECT_EQ(sel(), 17);
    EXPECT_EQ(pcfm2::File_area->first, 15);
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#Mt02");
    EXPECT_EQ(sel(), 17);
    EXPECT_EQ(pcfm2::File_area->first, 15);
    // A new page creation scrolls again once.
    open(0x25000000);
    open(0x25110000);
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#Mt02");
    EXPECT_EQ(sel(), 2);
}

TEST_F(RecallStill, ModelChangeRebuildsTheList)
{
    stills();
    open(0x25110000);
    ASSERT_EQ(shown(), 4);
    name_sense(6, "01", "Mzz");
    EXPECT_EQ(shown(), 5);
    EXPECT_EQ(name(4), "zz");
    EXPECT_EQ(sel(), 0);
    // Register 6 deleted.
    name_sense(6, "00", "");
    EXPECT_EQ(shown(), 4);
}

TEST_F(RecallClip, ClipRowShowsDurationPairAndKnobOfFrames)
{
    clips();
    open(0x25210000);
    ASSERT_EQ(shown(), 3);
    EXPECT_EQ(name(0), "ABC");
    EXPECT_EQ(name(1), "Q");
    EXPECT_EQ(name(2), "XY");
    EXPECT_EQ(cell(0), "1");
    EXPECT_EQ(cell(1), "ABC");
    EXPECT_EQ(cell(2), "P");
    EXPECT_EQ(cell(3), " ");
    EXPECT_EQ(cell(4), " ");
    EXPECT_EQ(cell(6), Frame2TC(3, 3));
    // Knob 3 runs over the three frames from the current one.
    EXPECT_EQ(NB_GetVar(3), 1);
    notify("Panel@Common@Knob2#500");
    EXPECT_EQ(NB_GetVar(3), 2);
    EXPECT_EQ(FM2_GetFileListFrameNo(list(), 0), 2);
    notify("Panel@Common@Knob2#-500");
    EXPECT_EQ(NB_GetVar(3), 0);
    EXPECT_EQ(FM2_GetFileListFrameNo(list(), 0), 0);
}

TEST_F(RecallClip, RecallSendsTheClipAndTheMacroNotice)
{
    clips();
    open(0x25210000);
    sent();
    touch_file(2);
    press("LOCAL@Frame Mem@Recall@Recall");
    EXPECT_EQ(recalls(), (std::vector<std::string>{"put Frame Mem@Clip@Recall@FM1#0,MXY",
                                                   "put Macro@Clip Recall@FM1#0,XY"}));
}

TEST_F(RecallClip, SubOnlyClipIsAlwaysRecalledWithS)
{
    clips();
    open(0x25210000);
    touch_file(1);
    sent();
    press("LOCAL@Frame Mem@Recall@Recall");
    EXPECT_EQ(recalls(), (std::vector<std::string>{"put Frame Mem@Clip@Recall@FM1#0,SQ",
                                                   "put Macro@Clip Recall@FM1#0,Q"}));
    // Direct Recall recalls it the same way on a touch.
    notify("Info@Operation Setup Data@Direct Recall#true");
    touch_file(1);
    EXPECT_EQ(with_prefix(sent(), "put Frame Mem@Clip@Recall"),
              std::vector<std::string>{"put Frame Mem@Clip@Recall@FM1#0,SQ"});
}

TEST_F(RecallClip, FlippedShownChannelSendsS)
{
    clips();
    open(0x25210000);
    touch_file(0);
    EXPECT_EQ(cell(1), "ABC (S)");
    sent();
    press("LOCAL@Frame Mem@Recall@Recall");
    EXPECT_EQ(recalls(), (std::vector<std::string>{"put Frame Mem@Clip@Recall@FM1#0,SABC",
                                                   "put Macro@Clip Recall@FM1#0,ABC"}));
    touch_file(0);
    press("LOCAL@Frame Mem@Recall@Recall");
    EXPECT_EQ(with_prefix(sent(), "put Frame Mem@Clip"), std::vector<std::string>{"put Frame Mem@Clip@Recall@FM1#0,MABC"});
}

TEST_F(RecallClip, PairModeRecallsTheOddChannelWithFlagOne)
{
    clips();
    open(0x25210000);
    select_channel(3);
    notify("Frame Mem@Clip@Pair@FM3&4#true");
    ASSERT_EQ(shown(), 1);
    EXPECT_EQ(name(0), "ABC");
    sent();
    press("LOCAL@Frame Mem@Recall@Recall");
    EXPECT_EQ(recalls(), (std::vector<std::string>{"put Frame Mem@Clip@Recall@FM3#1,MABC",
                                                   "put Macro@Clip Recall@FM3#1,ABC"}));
    // The shown half does not matter in pair mode.
    touch_file(0);
    press("LOCAL@Frame Mem@Recall@Recall");
    EXPECT_EQ(with_prefix(sent(), "put Frame Mem@Clip"), std::vector<std::string>{"put Frame Mem@Clip@Recall@FM3#1,MABC"});
    // The even channel of the pair recalls the same way.
    select_channel(2);
    sent();
    press("LOCAL@Frame Mem@Recall@Recall");
    EXPECT_EQ(with_prefix(sent(), "put Frame Mem@Clip"), std::vector<std::string>{"put Frame Mem@Clip@Recall@FM3#1,MABC"});
}

TEST_F(RecallClip, AncillaryFlagShowsInTheStatusRow)
{
    clips();
    open(0x25210000);
    EXPECT_EQ(cell(4), " ");
    notify("Frame Mem@Clip@Ancillary Playback Enable#0,MABC,1");
    EXPECT_EQ(cell(4), "A");
    notify("Frame Mem@Clip@Ancillary Playback Enable#0,MABC,0");
    EXPECT_EQ(cell(4), " ");
}

TEST_F(RecallClip, ExtendedClipShowsEAndLeavesTheListOnUpperChannelsOfSmallerSwitchers)
{
    clips();
    notify("Frame Mem@Status@Extended Capacity#1");
    // Clip EX in the extended bank: registers 0x4000 and 0x4001.
    notify("16@Frame Mem@Status@Register Status@128#" + pages_kit::block_hex({0, 1}));
    name_sense(0x4001, "01", "MEX0001");
    name_sense(0x4002, "01", "MEX0002");
    SYS_RefSwrType = 16;
    open(0x25210000);
    ASSERT_EQ(shown(), 4);
    EXPECT_EQ(name(1), "EX");
    touch_file(1);
    EXPECT_EQ(cell(3), "E");
    touch_file(0);
    EXPECT_EQ(cell(3), " ");
    // FM3 on this switcher type: the page reads its folder again without
    // the extended clips.
    select_channel(2);
    EXPECT_EQ(pcfm2::Select, 2);
    EXPECT_EQ(pcfm2::Proc, 0);
    ASSERT_EQ(shown(), 3);
    EXPECT_EQ(name(1), "Q");
    select_channel(1);
    EXPECT_EQ(pcfm2::Proc, 1);
    EXPECT_EQ(shown(), 4);
    SYS_RefSwrType = 0;
}

// The Ancillary Enable page as this test opens it: the clip recall page's
// objects and the Ancillary Enable lamp, under the ancillary page's id and
// under the clip recall page's.
const ButtonDef kAncillaryButtons[] = {
    bt_fmem2_clip_recall[0],
    bt_fmem2_clip_recall[1],
    bt_fmem2_clip_recall[2],
    {20, "Ancillary\nEnable", nullptr, 1, 602, 169, 686, 234, nullptr, nullptr, nullptr,
     {"LOCAL@Frame Mem@Clip@Ancillary Enable@Ancillary Enable#*"}, 0, 0},
    {0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, {}, 0, 0},
};

TEST_F(RecallClip, AncillaryLampIsLitOnlyOnTheAncillaryPage)
{
    clips();
    notify("Frame Mem@Clip@Ancillary Playback Enable#0,MABC,1");
    for (uint32_t id : {0x25210000u, 0x25250000u}) {
        SCOPED_TRACE(std::to_string(id));
        PageTable row = PageRow_Fmem2ClipRecall;
        row.id = id;
        row.slots[3] = {OBJ_BT, kAncillaryButtons, 0};
        open_row(row);
        EXPECT_EQ(cell(4), "A");
        EXPECT_EQ(BT_GetLamp(20), id == 0x25250000u ? 1 : 0);
        EXPECT_EQ(pcfm2::Ancillary_onoff, id == 0x25250000u ? 1 : 0);
        // A clip without the flag darkens it there.
        touch_file(2);
        EXPECT_EQ(BT_GetLamp(20), 0);
        EXPECT_EQ(pcfm2::Ancillary_onoff, 0);
        CreatePage(0x00110000);
    }
}

TEST_F(RecallClip, MeClipTransitionPageDisablesThePairButtonOfASubAssignedBank)
{
    clips();
    multiprogram2_me[1] = 1;
    GL_MEAssign[0] = 1;
    GL_MainSubAssign[0] = 1;
    PageTable *row = me_key_kit::page_row(0x11760001);
    ASSERT_NE(row, nullptr);
    open_row(*row);
    sent();
    // The Pair button of the FM2 object refuses touches.
    SendMessage(MSG_TOUCHDOWN, 640, 200, 0, 0);
    EXPECT_TRUE(with_prefix(sent(), "put Frame Mem@Clip@Pair").empty());
    // Back on the Frame Memory page the Pair button works again.
    multiprogram2_me[1] = 0;
    open(0x25210000);
    sent();
    SendMessage(MSG_TOUCHDOWN, 640, 200, 0, 0);
    EXPECT_EQ(with_prefix(sent(), "put Frame Mem@Clip@Pair").size(), 1u);
    GL_MEAssign[0] = GL_MainSubAssign[0] = 0;
}

TEST_F(RecallStill, ChosenFolderListsItsStillsAndSurvivesPageChanges)
{
    stills();
    folders({{1, "Logos"}, {2, "Backs"}}, {{3, 1}, {4, 1}, {5, 2}});
    open(0x25110000);
    ASSERT_NE(pcfm2::Folder_area, nullptr);
    // Default: abc only (def and ghi are in Logos, jkl in Backs).
    ASSERT_EQ(shown(), 1);
    EXPECT_EQ(name(0), "abc");
    // Slots by name: Default., Backs, Logos.
    int slot = FMCtrl_GetIsFolderIdx(1);
    ASSERT_GE(slot, 1);
    lmsg(LMSG_FMFOLDERCHANGE, MsgArg(pcfm2::Folder_area), slot);
    EXPECT_EQ(pcfm2::Folder_id, 1);
    ASSERT_EQ(shown(), 2);
    EXPECT_EQ(name(0), "def");
    EXPECT_EQ(sel(), 0);
    open(0x25000000);
    open(0x25210000);
    EXPECT_EQ(pcfm2::Folder_id, 1);
    open(0x25110000);
    EXPECT_EQ(shown(), 2);
    // A folder slot beyond the table is refused.
    size_t before = log().size();
    lmsg(LMSG_FMFOLDERCHANGE, MsgArg(pcfm2::Folder_area), 7);
    EXPECT_EQ(pcfm2::Folder_id, 1);
    EXPECT_NE(log().substr(before).find("Folder change: slot 7 is not one of 3 folders"), std::string::npos);
}

TEST_F(RecallStill, DeletedFolderIsReplacedByTheFirstOnTheNextPage)
{
    stills();
    folders({{1, "Logos"}}, {{3, 1}, {4, 1}});
    open(0x25110000);
    lmsg(LMSG_FMFOLDERCHANGE, MsgArg(pcfm2::Folder_area), FMCtrl_GetIsFolderIdx(1));
    ASSERT_EQ(pcfm2::Folder_id, 1);
    open(0x25000000);
    // The folder loses its name: it is gone from the table.
    folders({{1, ""}});
    ASSERT_LT(FMCtrl_GetIsFolderIdx(1), 0);
    open(0x25110000);
    EXPECT_EQ(pcfm2::Folder_id, FMCtrl_GetIsFolderId(0));
}

TEST_F(RecallStill, BadTouchesAndKnobValuesAreRefused)
{
    stills();
    open(0x25110000);
    sent();
    size_t before = log().size();
    touch_file(4);
    touch_file(-1);
    touch_file(1000000);
    lmsg(LMSG_KNOBVAR, 1, 5);
    lmsg(LMSG_KNOBVAR, 1, 0);
    EXPECT_EQ(sel(), 0);
    EXPECT_TRUE(sent().empty());
    std::string l = log().substr(before);
    EXPECT_NE(l.find("recall_sel: file 4 is not in the list of 4"), std::string::npos) << l;
    EXPECT_NE(l.find("File touch: index -1 is out of range"), std::string::npos);
    EXPECT_NE(l.find("Knob No: 5 is not a file of the list of 4"), std::string::npos);
    EXPECT_NE(l.find("Knob No: 0 is not a file of the list of 4"), std::string::npos);
    // Another area's touch is not the page's.
    lmsg(LMSG_FMREGSEL, 0x1234, 1);
    EXPECT_EQ(sel(), 0);
    tick();
    touch_file(1);
    EXPECT_EQ(sel(), 1);
}

TEST_F(Fmem2PageModel, RefreshThumbnailFetchesEveryThumbnailAgain)
{
    // The panel's switcher, so that thumbnails have a host.
    notify("Engineering Setup@System@Network Config@List#SWR001D001,SWR1,10.1.2.1,10.129.2.1,0.0.0.0");
    notify("Engineering Setup@System@System Config@Panel Assign#1,1,0,0,0,0");
    notify("Engineering Setup@System@Install@License@Function List@SWR1#00010000" + std::string(56, '0'));
    stills();
    open(0x25000000);
    sent();
    press("LOCAL@Frame Mem@Status@Refresh Thumbnail");
    std::vector<std::string> gets = with_prefix(sent(), "put File@Frame Memory@Get#");
    EXPECT_FALSE(gets.empty());
}

// The find pane at (600, 376): its Find button closes it; "< Prev" and
// "Next >" report without closing.
class FindFlow : public RecallModel {
protected:
    void SetUp() override
    {
        RecallModel::SetUp();
        bank(256);
        store({{1, "Mlogo1"}, {2, "Mback"}, {3, "Mlogo2"}, {4, "Mnews"}, {5, "Mlogo3"}, {6, "Mlo"}});
        // logo2 and lo in folder Two, the rest in the default folder.
        folders({{1, "Two"}}, {{3, 1}, {6, 1}});
    }
    static int pane() { return GL_FM_Find_PaneID; }
    void open_find()
    {
        press("LOCAL@Frame Mem@Recall@Find");
        ASSERT_NE(pane(), 0);
        ASSERT_EQ(Pane_GetActiveID(), pane());
    }
    // Next > / < Prev of the open pane.
    void next() { lmsg(LMSG_PANEBTNSEL, 18); }
    void prev() { lmsg(LMSG_PANEBTNSEL, 17); }
    // Ticks until the pane is up again after a search.
    bool reopened()
    {
        for (int i = 0; i < 5 && !Pane_GetActiveID(); i++)
            tick();
        return Pane_GetActiveID() && Pane_GetActiveID() == pane();
    }
};

class RecallFindFlow : public FindFlow {};

TEST_F(RecallFindFlow, NextAndPrevContinueInOtherFolders)
{
    open(0x25110000);
    ASSERT_EQ(shown(), 4); // back logo1 logo3 news
    GL_FM_Find_Str[0] = 0;
    std::snprintf(GL_FM_Find_Str, sizeof GL_FM_Find_Str, "%s", "logo");
    open_find();
    next();
    EXPECT_EQ(name(sel()), "logo1");
    EXPECT_EQ(pcfm2::Folder_id, 0);
    ASSERT_TRUE(reopened());
    next();
    EXPECT_EQ(name(sel()), "logo3");
    ASSERT_TRUE(reopened());
    // No further match here: the next folder.
    next();
    EXPECT_EQ(pcfm2::Folder_id, 1);
    EXPECT_EQ(name(sel()), "logo2");
    EXPECT_EQ(pcfm2::Folder_area->selected, FMCtrl_GetIsFolderIdx(1));
    ASSERT_TRUE(reopened());
    // Backwards: back to the default folder's last match.
    prev();
    EXPECT_EQ(pcfm2::Folder_id, 0);
    EXPECT_EQ(name(sel()), "logo3");
}

TEST_F(RecallFindFlow, FindButtonOpensTheKeyboardAndAWholeNameIsFoundFirst)
{
    open(0x25110000);
    open_find();
    // The pane's Find button.
    int id = pane();
    SendMessage(MSG_TOUCHDOWN, 600 + 60, 376 + 25, 0, 0);
    for (int i = 0; i < 50 && Pane_Exist(id); i++)
        tick();
    ASSERT_FALSE(Pane_Exist(id));
    ASSERT_EQ(GetWindow(), 3);
    EXPECT_EQ(InputMax, 8);
    EXPECT_EQ(GL_FM_Find_Window, 1);
    // The find pane waits for the keyboard to close.
    tick();
    EXPECT_EQ(Pane_GetActiveID(), 0);
    for (char c : std::string("lo"))
        WindowProc(MSG_KEY, c, 0, 0, 0);
    WindowProc(MSG_KEY, 13, 0, 0, 0);
    ASSERT_TRUE(testsupport::wait_until([] {
        tick();
        return GetWindow() == 0;
    }, testsupport::kWaitMs));
    EXPECT_STREQ(GL_FM_Find_Str, "lo");
    // "lo" itself (in the folder Two) before any name that holds it.
    EXPECT_EQ(pcfm2::Folder_id, 1);
    EXPECT_EQ(name(sel()), "lo");
    EXPECT_TRUE(reopened());
}

TEST_F(RecallFindFlow, EmptyLongOrUnmatchedTextsChangeNothing)
{
    open(0x25110000);
    touch_file(2);
    size_t before = log().size();
    // Nothing to search for.
    GL_FM_Find_Str[0] = 0;
    open_find();
    next();
    EXPECT_EQ(sel(), 2);
    // A text that nothing holds.
    std::snprintf(GL_FM_Find_Str, sizeof GL_FM_Find_Str, "%s", "zzz");
    next();
    EXPECT_EQ(sel(), 2);
    EXPECT_EQ(pcfm2::Folder_id, 0);
    ASSERT_TRUE(reopened());
    std::string l = log().substr(before);
    EXPECT_NE(l.find("Find: there is no file name to search for"), std::string::npos) << l;
    EXPECT_NE(l.find("Find: no further file matches \"zzz\""), std::string::npos);
    // The keyboard with an empty text: the pane comes back, nothing else.
    int id = pane();
    SendMessage(MSG_TOUCHDOWN, 600 + 60, 376 + 25, 0, 0);
    for (int i = 0; i < 50 && Pane_Exist(id); i++)
        tick();
    ASSERT_EQ(GetWindow(), 3);
    for (int i = 0; i < 8; i++)
        WindowProc(MSG_KEY, 8, 0, 0, 0);
    WindowProc(MSG_KEY, 13, 0, 0, 0);
    ASSERT_TRUE(testsupport::wait_until([] {
        tick();
        return GetWindow() == 0;
    }, testsupport::kWaitMs));
    EXPECT_STREQ(GL_FM_Find_Str, "zzz");
    EXPECT_NE(log().find("Find: the file name is empty"), std::string::npos);
    EXPECT_TRUE(reopened());
    EXPECT_EQ(sel(), 2);
    // A text longer than the eight characters a name has is refused (the
    // keyboard's own field holds more than the window lets one type).
    id = pane();
    SendMessage(MSG_TOUCHDOWN, 600 + 60, 376 + 25, 0, 0);
    for (int i = 0; i < 50 && Pane_Exist(id); i++)
        tick();
    ASSERT_EQ(GetWindow(), 3);
    std::snprintf(Input, sizeof Input, "%s", "logologo1");
    WindowProc(MSG_KEY, 13, 0, 0, 0);
    ASSERT_TRUE(testsupport::wait_until([] {
        tick();
        return GetWindow() == 0;
    }, testsupport::kWaitMs));
    EXPECT_STREQ(GL_FM_Find_Str, "zzz");
    EXPECT_NE(log().find("Find: the file name \"logologo1\" is longer than 8 characters"), std::string::npos);
    EXPECT_EQ(sel(), 2);
    EXPECT_TRUE(reopened());
}

} // namespace
