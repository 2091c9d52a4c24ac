// The Animation Record page 2514.0 and the Create Key Frame page 2515.0
// with a scripted peer: recording enabled by Freeze Enable without Box
// Mask, the name and duration entries, Record and Stop with their limits,
// user regions, the key-frame question and commands, the progress and
// error reports, and refused reports.
#include "qx2/draw/window.h"
#include "qx2/draw/window_kinds.h"
#include "qx2/framemem/framemem.h"
#include "qx2/framemem/pc_fm2_local.h"
#include "qx2/framemem/pc_fm2_still.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/fm2_still_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kRecord = 0x25140000, kKeyFrame = 0x25150000;

class AnimationRecordPage : public fm2_still_kit::StillPageTest {
protected:
    static void keys(const std::string &text)
    {
        for (int i = 0; i < 12; i++)
            WindowProc(MSG_KEY, 8, 0, 0, 0);
        for (char c : text)
            WindowProc(MSG_KEY, c, 0, 0, 0);
        WindowProc(MSG_KEY, 13, 0, 0, 0);
    }
    static PaneNode *pane_titled(const char *title, int kind)
    {
        for (PaneNode *p = PaneRoot; p; p = p->next)
            if (p->kind == kind && p->title && !std::strcmp(p->title, title) && p->quit != PANE_QUIT_PROGRAM)
                return p;
        return nullptr;
    }
};

class CreateKeyFramePage : public AnimationRecordPage {
protected:
    // The operator asks for a Create of the chosen sequence and says Yes.
    void create_confirmed()
    {
        press("LOCAL@Animation@Create");
        PaneNode *p = pane_titled("Create Key Frame", PANE_YESNO);
        ASSERT_NE(p, nullptr);
        lmsg(LMSG_PANEQUIT, p->id, 1);
    }
};

TEST_F(AnimationRecordPage, CreationSubscribesAndDrawsTheTable)
{
    open(kRecord);
    std::vector<std::string> s = sent();
    for (const char *l : {"add Frame Mem@Clip@Rec Name@PROC1", "add Frame Mem@Clip@Rec Name@PROC2",
                          "add Frame Mem@Folder@Freeze Folder Set"})
        EXPECT_NE(std::find(s.begin(), s.end(), l), s.end()) << l;
    EXPECT_EQ(screen.pixel(150, 300), 0x005A6Eu);
    EXPECT_EQ(screen.pixel(112, 300), 0x328CA0u);
    EXPECT_EQ(screen.pixel(203, 300), 0x003246u);
    EXPECT_EQ(screen.pixel(300, 304), 0x00465Au);
    open(0x25110000);
    s = sent();
    for (const char *l : {"remove Frame Mem@Clip@Rec Name@PROC1", "remove Frame Mem@Clip@Rec Name@PROC2",
                          "remove Frame Mem@Folder@Freeze Folder Set"})
        EXPECT_NE(std::find(s.begin(), s.end(), l), s.end()) << l;
}

TEST_F(AnimationRecordPage, FreezeEnableWithoutBoxMaskEnablesRecording)
{
    open(kRecord);
    // Box Mask on: Freeze Enable does not enable recording.
    notify("Frame Mem@Edit@Freeze@Box Mask@PROC1#true");
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true");
    EXPECT_EQ(pc_fmem2_animation_state().record_enable, 0);
    EXPECT_EQ(BT_GetLamp(33), 0);
    EXPECT_EQ(greyed(49), 1);
    EXPECT_EQ(greyed(50), 1);
    notify("Frame Mem@Edit@Freeze@Box Mask@PROC1#false");
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true");
    EXPECT_EQ(pc_fmem2_animation_state().record_enable, 1);
    EXPECT_EQ(BT_GetLamp(33), 1);
    EXPECT_EQ(greyed(49), 0);
    // Another processor's report is stored but changes nothing here.
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC2#false");
    EXPECT_EQ(pc_fmem2_animation_state().freeze_enable[1], 0);
    EXPECT_EQ(pc_fmem2_animation_state().record_enable, 1);
    // With the masks linked PROC1's Box Mask counts for PROC2.
    lmsg(LMSG_FMSELCHANGE, 1);
    notify("Frame Mem@Edit@Freeze@Mask Link#true");
    notify("Frame Mem@Edit@Freeze@Box Mask@PROC1#true");
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC2#true");
    EXPECT_EQ(pc_fmem2_animation_state().record_enable, 0);
    // Reports of other processors are refused.
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC3#true");
    notify("Frame Mem@Edit@Freeze@Box Mask@PROC0#true");
    EXPECT_NE(log().find("\"3\" is not 1 to 2"), std::string::npos) << log();
    EXPECT_NE(log().find("\"0\" is not 1 to 2"), std::string::npos) << log();
}

TEST_F(AnimationRecordPage, RecordEnableSwitchesTheBoxMaskOffFirst)
{
    folders({{1, "Logos"}, {2, "News"}});
    pcfm2::Folder_id = 2;
    open(kRecord);
    lmsg(LMSG_FMSELCHANGE, 1);
    notify("Frame Mem@Edit@Freeze@Box Mask@PROC2#true");
    sent();
    press("LOCAL@Animation@RecEnable");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Frame Mem@Edit@Freeze@Box Mask@PROC2#false",
                                                "put Frame Mem@Edit@Freeze@Freeze Enable@PROC2#true",
                                                "put Frame Mem@Folder@Freeze Folder Set#2"}));
    notify("Frame Mem@Edit@Freeze@Box Mask@PROC2#false");
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC2#true");
    press("LOCAL@Animation@RecEnable");
    EXPECT_EQ(puts(), std::vector<std::string>{"put Frame Mem@Edit@Freeze@Freeze Enable@PROC2#false"});
    // The freeze folder shows in amber while recording is enabled.
    notify("Frame Mem@Folder@Freeze Folder Set#2");
    ASSERT_NE(pcfm2::Folder_area, nullptr);
    EXPECT_EQ(FMCtrl_GetFolderId(pcfm2::Folder_area->amber), 2);
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC2#false");
    EXPECT_EQ(pcfm2::Folder_area->amber, -1);
    notify("Frame Mem@Folder@Freeze Folder Set#x");
    EXPECT_NE(log().find("\"x\" is not a folder id"), std::string::npos);
}

TEST_F(AnimationRecordPage, NameEntryAndRecNameReports)
{
    open(kRecord);
    lmsg(LMSG_FMSELCHANGE, 1);
    sent();
    press("LOCAL@Animation@FileName");
    ASSERT_EQ(GetWindow(), 3);
    EXPECT_EQ(InputMax, 4);
    keys("walk");
    EXPECT_EQ(puts(), std::vector<std::string>{"put Frame Mem@Clip@Rec Name@PROC2#0,Mwalk"});
    EXPECT_STREQ(pc_fmem2_animation_state().name, "walk");
    // Forbidden characters become "_"; nothing at all is "Invalid Name".
    press("LOCAL@Animation@FileName");
    keys("a.b");
    EXPECT_EQ(puts(), std::vector<std::string>{"put Frame Mem@Clip@Rec Name@PROC2#0,Ma_b"});
    press("LOCAL@Animation@FileName");
    keys("");
    EXPECT_EQ(GetWindow(), 4);
    EXPECT_STREQ(popup::Caption, "Invalid Name");
    EXPECT_TRUE(puts().empty());
    Window_Reset();
    // The switcher's name for this processor replaces it; malformed values
    // and other processors do not.
    notify("Frame Mem@Clip@Rec Name@PROC2#0,Mrun1");
    EXPECT_STREQ(pc_fmem2_animation_state().name, "run1");
    notify("Frame Mem@Clip@Rec Name@PROC1#0,Mjump");
    notify("Frame Mem@Clip@Rec Name@PROC2#Mjump");
    notify("Frame Mem@Clip@Rec Name@PROC2#0,Mjump,x");
    EXPECT_STREQ(pc_fmem2_animation_state().name, "run1");
    EXPECT_NE(log().find("is not a pair flag and a name"), std::string::npos);
    tick();
}

TEST_F(AnimationRecordPage, DurationEntry)
{
    open(kRecord);
    sent();
    struct Step {
        const char *typed;
        int frames;
        int sent;
    } steps[] = {
        {"0:00:10", 10, 10}, {"T0:00:05", 15, 15}, {"0:00:01", 2, 2}, {"T9:00:00", 100, 100}, {"0", 0, 100},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.typed);
        press("LOCAL@Animation@Duration");
        ASSERT_EQ(GetWindow(), 2);
        EXPECT_STREQ(popup::MaxText, "100");
        ASSERT_NE(popup::OKFunc, 0);
        reinterpret_cast<WinValueFn>(popup::OKFunc)(s.typed);
        Window_Reset();
        EXPECT_EQ(pc_fmem2_animation_state().frames, s.frames);
        EXPECT_EQ(puts(), std::vector<std::string>{"put Frame Mem@Clip@Rec Len@PROC1#0," + std::to_string(s.sent)});
    }
}

TEST_F(AnimationRecordPage, RecordAndStopWithTheirLimits)
{
    bank(512);
    open(kRecord);
    lmsg(LMSG_FMSELCHANGE, 3);
    sent();
    press("LOCAL@Animation@Record");
    press("LOCAL@Animation@Stop");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Frame Mem@Clip@Rec@PROC2#0,3,1,100",
                                                "put Frame Mem@Clip@Rec@PROC2#0,3,0,100"}));
    channel(3, true);
    sent();
    press("LOCAL@Animation@Record");
    EXPECT_EQ(puts(), std::vector<std::string>{"put Frame Mem@Clip@Rec@PROC1#1,2,1,50"});
    // 99 clips of two frames: a pair may not record, a single channel may.
    std::vector<pages_kit::Reg> regs;
    for (int i = 1; i <= 99; i++)
        for (int f = 1; f <= 2; f++) {
            char name[12];
            std::snprintf(name, sizeof name, "MC%02d000%d", i, f);
            regs.push_back({2 * i - 2 + f, name});
        }
    store(regs);
    ASSERT_EQ(FMCtrl_GetClipNum(), 99);
    sent();
    press("LOCAL@Animation@Record");
    EXPECT_TRUE(puts().empty());
    EXPECT_NE(pane_titled("Record", PANE_MESSAGE), nullptr);
    press("LOCAL@Animation@Stop");
    EXPECT_EQ(puts(), std::vector<std::string>{"put Frame Mem@Clip@Rec@PROC1#1,2,0,50"});
    Pane_Reset();
    channel(3, false);
    sent();
    press("LOCAL@Animation@Record");
    EXPECT_EQ(puts().size(), 1u);
    regs.push_back({199, "MD000001"});
    regs.push_back({200, "MD000002"});
    store(regs);
    ASSERT_EQ(FMCtrl_GetClipNum(), 100);
    sent();
    press("LOCAL@Animation@Record");
    EXPECT_TRUE(puts().empty());
}

TEST_F(AnimationRecordPage, PairedClipsCountTwiceTowardsTheClipLimit)
{
    struct Case {
        int paired, single; // clips with both channels, clips with the main channel only
        bool pair_mode;
        bool refused;
    };
    const Case cases[] = {
        {50, 0, false, true},  {49, 1, false, false}, {49, 2, false, true},
        {49, 0, true, false},  {49, 1, true, true},   {0, 99, true, true},
        {0, 99, false, false}, {0, 100, false, true},
    };
    bank(512);
    open(kRecord);
    for (const Case &c : cases) {
        // Every case starts from empty registers.
        for (int b = 0; b < 4; b++)
            notify("16@Frame Mem@Status@Register Status@" + std::to_string(b) + "#" + pages_kit::block_hex({}));
        std::vector<pages_kit::Reg> regs;
        int r = 1;
        for (int i = 0; i < c.paired + c.single; i++)
            for (int f = 1; f <= 2; f++) {
                char name[20];
                std::snprintf(name, sizeof name, "MC%02d000%d", i, f);
                regs.push_back({r++, name});
                if (i < c.paired) {
                    name[0] = 'S';
                    regs.push_back({r++, name});
                }
            }
        store(regs);
        ASSERT_EQ(FMCtrl_GetClipNum(), c.paired + c.single);
        channel(3, c.pair_mode);
        Pane_Reset();
        sent();
        press("LOCAL@Animation@Record");
        SCOPED_TRACE(testing::Message() << c.paired << " paired, " << c.single << " single, pair mode "
                                        << c.pair_mode);
        EXPECT_EQ(puts().empty(), c.refused);
        EXPECT_EQ(pane_titled("Record", PANE_MESSAGE) != nullptr, c.refused);
        sent();
        press("LOCAL@Animation@Stop");
        EXPECT_EQ(puts().size(), 1u);
    }
}

TEST_F(AnimationRecordPage, RecordAndStopGreyedWithoutFreeRegisters)
{
    struct Case {
        int free_registers;
        bool pair;
        int greyed;
    } cases[] = {{2, false, 0}, {1, false, 1}, {4, true, 0}, {3, true, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.free_registers << " free, pair " << c.pair);
        SYS_StoreFree = c.free_registers;
        open(kRecord);
        channel(0, c.pair);
        notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true");
        EXPECT_EQ(greyed(49), c.greyed);
        EXPECT_EQ(greyed(50), c.greyed);
    }
}

TEST_F(CreateKeyFramePage, CreationSubscribesTheRegionsAndClipData)
{
    open(kKeyFrame);
    std::vector<std::string> s = sent();
    int n = 0;
    for (const std::string &l : s)
        if (l.rfind("add Engineering Setup@Switcher@Config@User1-8 Config@User", 0) == 0 ||
            l.rfind("add Frame Mem@Animation@Create Key Frame@Clip Data@FM", 0) == 0)
            n++;
    EXPECT_EQ(n, 16);
    EXPECT_EQ(NB_GetVar(5), 1);
    ASSERT_NE(pcfm2::File_area, nullptr);
    EXPECT_EQ(pcfm2::File_area->left, 450);
    EXPECT_EQ(pcfm2::File_area->pitch_y, 73);
    EXPECT_EQ(screen.pixel(500, 380), 0x3C5096u);
    EXPECT_EQ(screen.pixel(500, 453), 0x3C5096u);
    open(0x25110000);
    s = sent();
    n = 0;
    for (const std::string &l : s)
        if (l.rfind("remove Engineering Setup@Switcher@Config@User1-8 Config@User", 0) == 0 ||
            l.rfind("remove Frame Mem@Animation@Create Key Frame@Clip Data@FM", 0) == 0)
            n++;
    EXPECT_EQ(n, 16);
}

TEST_F(CreateKeyFramePage, UnassignedChannelIsRefusedBeforeAnyQuestion)
{
    open(kKeyFrame);
    lmsg(LMSG_FMREGSEL, 0, 0, MsgArg("Mwalk0001"));
    press("LOCAL@Animation@Create");
    PaneNode *p = pane_titled("Create Key Frame", PANE_MESSAGE);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->text, "[Create Key Frame]cannot be executed.\nFM1 is not assigned to a user region.");
    EXPECT_EQ(pane_titled("Create Key Frame", PANE_YESNO), nullptr);
}

TEST_F(CreateKeyFramePage, CreateAndAppendAskThenSend)
{
    open(kKeyFrame);
    notify("Engineering Setup@Switcher@Config@User1-8 Config@User3#110,200,abc,111");
    notify("Engineering Setup@Switcher@Config@User1-8 Config@User5#112");
    notify("Engineering Setup@Switcher@Config@User1-8 Config@User9#113");
    EXPECT_NE(log().find("\"9\" is not 1 to 8"), std::string::npos);
    const uint32_t *r = pc_fmem2_animation_state().user_region;
    EXPECT_EQ(r[0], 3u);
    EXPECT_EQ(r[1], 3u);
    EXPECT_EQ(r[2], 5u);
    EXPECT_EQ(r[3], 0u);
    lmsg(LMSG_FMREGSEL, 0, 0, MsgArg("Mwalk0001"));
    lmsg(LMSG_KNOBVAR, 5, 12);
    EXPECT_EQ(pc_fmem2_animation_state().kf_register, 11);
    lmsg(LMSG_KNOBVAR, 5, 100);
    EXPECT_EQ(pc_fmem2_animation_state().kf_register, 11);
    sent();
    press("LOCAL@Animation@Create");
    PaneNode *p = pane_titled("Create Key Frame", PANE_YESNO);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->text, "All Delete then Create Key Frame.\n\n   Region : User3 (FM1)\n   Regiter : 12\n"
                          "   File       : walk0001 -");
    lmsg(LMSG_PANEQUIT, p->id, 1);
    EXPECT_EQ(puts(), std::vector<std::string>{"put Frame Mem@Animation@Create Key Frame@Create@FM1#12,Mwalk0001"});
    // Append in pair mode names both channels of the pair.
    Pane_Reset();
    channel(1, true);
    lmsg(LMSG_FMREGSEL, 0, 1, MsgArg("Swalk0001"));
    press("LOCAL@Animation@Append");
    p = pane_titled("Append Key Frame", PANE_YESNO);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->text, "Append Key Frame.\n\n   Region : User3 (FM1)\n   Regiter : 12\n"
                          "   File       : walk0001(s) -\n\n   Region : User3 (FM2)\n   Regiter : 12\n"
                          "   File       : walk0001(s) -");
    lmsg(LMSG_PANEQUIT, p->id, 0);
    EXPECT_TRUE(puts().empty());
}

TEST_F(CreateKeyFramePage, ProgressAndErrorReports)
{
    open(kKeyFrame);
    notify("Engineering Setup@Switcher@Config@User1-8 Config@User2#110,111");
    notify("Engineering Setup@Switcher@Config@User1-8 Config@User4#111");
    EXPECT_EQ(pc_fmem2_animation_state().user_region[1], 4u);
    lmsg(LMSG_FMREGSEL, 0, 0, MsgArg("Mwalk0001"));
    const std::string clip = "Frame Mem@Animation@Create Key Frame@Clip Data@FM1#";
    ASSERT_NO_FATAL_FAILURE(create_confirmed());
    notify(clip + "0");
    int pane = pc_fmem2_animation_state().progress_pane;
    ASSERT_NE(pane, 0);
    notify(clip + "0");
    EXPECT_EQ(pc_fmem2_animation_state().progress_pane, pane) << "one progress pane";
    notify(clip + "1");
    notify(clip + "1");
    EXPECT_EQ(pc_fmem2_animation_state().kf_count, 2);
    notify(clip + "2");
    EXPECT_EQ(pc_fmem2_animation_state().progress_pane, 0);
    struct Case {
        const char *code;
        bool pair;
        const char *text;
    } cases[] = {
        {"160", false, "[Create Key Frame] cannot be executed.\nKey Frame Register is locked. (User2)"},
        {"177", false, "[Create Key Frame] cannot be executed.\nKey Frame Register is being edited. (User2)"},
        {"178", true, "[Create Key Frame] cannot be executed.\nKey Frame Register is full. (User4)"},
        {"163", true, "[Create Key Frame] cannot be executed.\nKey Frame Register is busy. (User2)"},
        {"168", false, "[Create Key Frame] cannot be executed.\nThere are no empty Key Frame Registers. (User2)"},
        {"191", false, "[Create Key Frame] cannot be executed.\nKey Frame Register is not active. (User2)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        Pane_Reset();
        channel(0, c.pair);
        ASSERT_NO_FATAL_FAILURE(create_confirmed());
        Pane_Reset();
        notify(clip + "0");
        notify(clip + c.code);
        EXPECT_EQ(pc_fmem2_animation_state().progress_pane, 0);
        PaneNode *p = pane_titled("Create Key Frame", PANE_MESSAGE);
        ASSERT_NE(p, nullptr);
        EXPECT_STREQ(p->text, c.text);
    }
    // Refused reports.
    Pane_Reset();
    ASSERT_NO_FATAL_FAILURE(create_confirmed());
    Pane_Reset();
    notify(clip + "abc");
    notify("Frame Mem@Animation@Create Key Frame@Clip Data@FM9#0");
    notify("Frame Mem@Animation@Create Key Frame@Clip Data@FM#0");
    EXPECT_EQ(pc_fmem2_animation_state().progress_pane, 0);
    EXPECT_NE(log().find("Clip Data: \"abc\" is not a number"), std::string::npos);
    EXPECT_NE(log().find("\"9\" is not 1 to 8"), std::string::npos);
}

// The clip data rows answer the page's own subscriptions with the
// switcher's last report: without a Create or Append of this page waiting,
// it opens neither a progress pane nor an error, and once an operation
// has ended, later reports are not taken for a new one.
TEST_F(CreateKeyFramePage, ReportsWithoutARequestAreNoProgress)
{
    open(kKeyFrame);
    notify("Engineering Setup@Switcher@Config@User1-8 Config@User2#110");
    const std::string clip = "Frame Mem@Animation@Create Key Frame@Clip Data@FM1#";
    for (const char *v : {"0", "1", "160", "2"}) {
        SCOPED_TRACE(v);
        Pane_Reset();
        notify(clip + v);
        EXPECT_EQ(pc_fmem2_animation_state().progress_pane, 0);
        EXPECT_EQ(pane_titled("Create Key Frame", PANE_MESSAGE), nullptr);
        EXPECT_EQ(pane_titled("Create Key Frame", PANE_PROGRESS), nullptr);
    }
    EXPECT_EQ(pc_fmem2_animation_state().kf_count, 0);
    lmsg(LMSG_FMREGSEL, 0, 0, MsgArg("Mwalk0001"));
    ASSERT_NO_FATAL_FAILURE(create_confirmed());
    notify(clip + "0");
    EXPECT_NE(pc_fmem2_animation_state().progress_pane, 0);
    notify(clip + "12");
    EXPECT_EQ(pc_fmem2_animation_state().progress_pane, 0);
    notify(clip + "0");
    EXPECT_EQ(pc_fmem2_animation_state().progress_pane, 0) << "the operation asked for has ended";
}

TEST_F(CreateKeyFramePage, SequencesOfTheFolderAndTheirChoice)
{
    bank(256);
    store({{1, "Mwalk0001"}, {2, "Mwalk0002"}, {3, "Mwalk0003"}, {4, "Mrun00001"}, {5, "Mrun00002"}});
    open(kKeyFrame);
    lmsg(LMSG_FMREGSEL, 0, 0, MsgArg("Mrun00001"));
    EXPECT_STREQ(pc_fmem2_animation_state().kf_name, "Mrun00001");
    EXPECT_EQ(pc_fmem2_animation_state().kf_total, FM2_GetAniMax(0));
    EXPECT_EQ(FM2_GetAniSelect(), 0);
    lmsg(LMSG_FMREGSEL, 1, 0, MsgArg("Mwalk0001"));
    EXPECT_EQ(FM2_GetAniSelect(), 1);
    EXPECT_EQ(pc_fmem2_animation_state().kf_total, FM2_GetAniMax(1));
    // Bad choices are refused.
    lmsg(LMSG_FMREGSEL, -1, 0, MsgArg("Mx"));
    lmsg(LMSG_FMREGSEL, 0, 5, MsgArg("Mx"));
    lmsg(LMSG_FMREGSEL, 0, 0, MsgArg("xyz"));
    EXPECT_STREQ(pc_fmem2_animation_state().kf_name, "Mwalk0001");
}

} // namespace
