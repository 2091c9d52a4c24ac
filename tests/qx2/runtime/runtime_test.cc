// Page switching, message dispatch, modal panes, system configuration,
// system-state notifications, status handlers and command sets.
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/initcmd.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/top_menu_memory_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Records the local messages the dispatcher delivers to a page procedure.
std::vector<std::vector<intptr_t>> Seen;

class Runtime : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu_kit::reset_runtime();
        Seen.clear();
    }
    void TearDown() override { menu_kit::reset_runtime(); }
    static void notify(const char *line) { menu_kit::notify(line); }
    menu_kit::Screen scr;
};

TEST_F(Runtime, HomePageOpensAndTellsTopMenu)
{
    ASSERT_EQ(CreatePage(0x110000), 0);
    EXPECT_EQ(GL_NowPage, 0x110000u);
    EXPECT_STREQ(NowTopMenu, "Home");
    EXPECT_EQ(CreatePage(0x21100000), -1); // a group page is refused
    EXPECT_EQ(GL_NowPage, 0x110000u);
}

// The Main/Sub title button belongs to the bank pages with a sub-side twin,
// on every bank of either side, whatever the bank digit; nowhere else.
TEST_F(Runtime, MainSubButtonPages)
{
    struct Row {
        uint32_t page;
        int enabled;
    } rows[] = {
        {0x11510000, 1}, {0x12540000, 1}, {0x13550000, 1}, {0x14570000, 1}, {0x15610000, 1}, {0x16620000, 1},
        {0x17630000, 1}, {0x18640000, 1}, {0x11650000, 1}, {0x11650001, 1}, {0x11670000, 1}, {0x11710000, 1},
        {0x11760000, 1}, {0x18760001, 1}, {0x11770000, 1},
        // Pages of the same banks without a twin, variants not listed, and
        // the same page numbers outside the banks.
        {0x11520000, 0}, {0x11550001, 0}, {0x11760002, 0}, {0x11110000, 0}, {0x21510000, 0}, {0x10510000, 0},
        {0x19510000, 0}, {0x41510000, 0},
    };
    for (const Row &r : rows) {
        GL_NowPage = r.page;
        EXPECT_EQ(MainSubBtn_EnableCheck(), r.enabled) << std::hex << r.page;
    }
}

TEST_F(Runtime, HistoryKeepsUserPagesOnce)
{
    CreatePage(0x110000);
    CreatePage(0x110000);
    EXPECT_EQ(Omote_History_NowPtr, 0);
    EXPECT_EQ(IsTopHistory(1), 1);
    EXPECT_EQ(HistoryBack(1), -1);
    EXPECT_EQ(HistoryFwd(1), -1);
    EXPECT_EQ(IsUserPages(0x99000000), 0);
    EXPECT_EQ(IsUserPages(0x99910009), 0);
    EXPECT_EQ(IsUserPages(0x99910005), 1);
}

TEST_F(Runtime, KnobOwnerNotStoredOnFixedPages)
{
    CreatePage(0x110000);
    Page_SetKnobAssign(7);
    EXPECT_EQ(Page_GetKnobAssign(), 7);
    GL_NowPage = 0x73310007;
    Page_SetKnobAssign(9);
    EXPECT_EQ(Page_GetKnobAssign(), 7);
}

TEST_F(Runtime, CombineVariants)
{
    SYS_Combine[0] = SYS_Combine[1] = SYS_Combine[2] = SYS_Combine[3] = 1;
    SYS_CombineCh[2] = 1;
    // All four channels joined with the middle link: the all-links variant.
    const PageTable *p = SearchPageTable(0x42110000);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->id, 0x42110700u);
    SYS_FmemV6 = 1;
    EXPECT_EQ(SearchPageTable(0x21110000), nullptr);
    SYS_FmemV6 = 0;
}

TEST_F(Runtime, TopMenuAndPageNotifications)
{
    CreatePage(0x110000);
    notify("TopMenu#M/E-2");
    EXPECT_EQ(GL_CreatePage, 0x12110000u);
    GL_CreatePage = 0;
    notify("TopMenu#SubMenuSite");
    EXPECT_EQ(OmoteFlag, 0);
    notify("TopMenu#SubMenuSite");
    EXPECT_EQ(OmoteFlag, 1);
    EXPECT_EQ(GL_CreatePage, GL_OmoteNowPage);
    notify("Page#7317.0");
    EXPECT_EQ(GL_CreatePage, 0x73170000u);
    notify("Page#7331.7,D2");
    EXPECT_EQ(GL_CreatePage, 0x73310007u);
    EXPECT_EQ(GL_DeviceNo, 1);
    notify("Page#2111");
    EXPECT_EQ(GL_CreatePage, 0x21110000u);
    // A pane refuses the jump.
    PaneMessage_Create("T", 0, "x");
    GL_CreatePage = 0;
    char path[] = "Page", value[] = "7317.0";
    EXPECT_EQ(SendMessage(MSG_COMMAND, MsgArg(path), MsgArg(value), Hash(path), 0), -1);
    EXPECT_EQ(GL_CreatePage, 0u);
}

// The Menu Macro Edit page belongs to the File menu but is opened from the
// Macro menu and kept in no top-menu memory: the panel's answer naming the
// File menu, which the page's own "set TopMenu#File" asked for, leaves it
// open; another top menu's key still jumps.
TEST_F(Runtime, TopMenuAnswerKeepsAPageOutsideTheMemory)
{
    top_menu_memory_kit::Memory keep;
    ASSERT_EQ(CreatePage(0x54320000), 0);
    GL_MenuMacro_Edit = 1;
    ASSERT_EQ(CreatePage(0x71440102), 0);
    EXPECT_EQ(GL_NowPage, 0x71440002u);
    EXPECT_STREQ(NowTopMenu, "File");
    GL_CreatePage = 0;
    notify("TopMenu#File");
    EXPECT_EQ(GL_CreatePage, 0u);
    notify("TopMenu#Macro");
    EXPECT_EQ(GL_CreatePage, 0x54320000u);
    // On a page the memory keeps, the menu's own answer is no jump either,
    // and a key of that menu on another of its pages goes back to it.
    GL_CreatePage = 0;
    ASSERT_EQ(CreatePage(0x54330000), 0);
    notify("TopMenu#Macro");
    EXPECT_EQ(GL_CreatePage, 0u);
    GL_MenuMacro_Edit = 0;
}

// Each page change into another top menu writes that menu and reads it
// back; the answers come late on a busy machine, after the next page
// change, and are taken as answers (no jump) in the order they were asked
// for. A name not awaited is the panel's key.
TEST_F(Runtime, TopMenuAnswersAwaitedInOrder)
{
    top_menu_memory_kit::Memory keep;
    ASSERT_EQ(CreatePage(0x110000), 0);
    ASSERT_EQ(CreatePage(0x54320000), 0);
    ASSERT_EQ(CreatePage(0x32310000), 0);
    EXPECT_EQ(Page_TopMenuAnswer("Top"), 1);
    EXPECT_EQ(Page_TopMenuAnswer("Macro"), 1);
    EXPECT_EQ(Page_TopMenuAnswer("Macro"), 0); // asked once
    EXPECT_EQ(Page_TopMenuAnswer("Misc"), 1);
    EXPECT_EQ(Page_TopMenuAnswer("Misc"), 0);
    // An answer that never came is given up with the next one that does.
    ASSERT_EQ(CreatePage(0x54320000), 0);
    ASSERT_EQ(CreatePage(0x110000), 0);
    EXPECT_EQ(Page_TopMenuAnswer("Top"), 1);
    EXPECT_EQ(Page_TopMenuAnswer("Macro"), 0);
    // No more are kept than the last eight.
    for (int i = 0; i < 6; i++) {
        ASSERT_EQ(CreatePage(0x54320000), 0);
        ASSERT_EQ(CreatePage(0x32310000), 0);
    }
    int answered = 0;
    while (Page_TopMenuAnswer("Macro") && Page_TopMenuAnswer("Misc"))
        answered++;
    EXPECT_EQ(answered, 4);
}

TEST_F(Runtime, VqeReferenceChangeOnce)
{
    notify("Info@VQE@RefCH#10");
    EXPECT_EQ(SYS_VQEReference, 0x10);
    EXPECT_EQ(getVqeReferenceModel(), 1); // model code 0 of the second processor
    GL_VqeModel[1] = 3;
    EXPECT_EQ(getVqeReferenceModel(), 16);
    GL_VqeModel[1] = 4;
    EXPECT_EQ(getVqeReferenceModel(), 8);
    SYS_VQEReference = 0;
    EXPECT_EQ(getVqeReferenceModel(), -1);
    GL_VqeModel[1] = 0;
}

// The Top Menu List's procedure asks for the Router top menu's last page
// when its RTR button is touched, unless the masks keep the touch from it.
TEST_F(Runtime, MasksKeepObjectsFromTouches)
{
    CreatePage(0x110000);
    HackMessage(0, 1 | 2 | 4);
    GL_CreatePage = 0;
    SendMessage(MSG_TOUCHDOWN, 200, 370, 1, 0);
    EXPECT_EQ(GL_CreatePage, 0u);
    UnHackMessage(0);
    SendMessage(MSG_TOUCHDOWN, 200, 370, 1, 0);
    const TopMenuRow *router = TopMenu_ForPage(0x51110000);
    ASSERT_NE(router, nullptr);
    EXPECT_EQ(GL_CreatePage, router->last);
    EXPECT_NE(GL_CreatePage, 0u);
    GL_CreatePage = 0;
}


TEST_F(Runtime, PaneIdsAndOutcome)
{
    int a = PaneMessage_Create("Title", 0, "Text");
    EXPECT_EQ(a, 2);
    int b = PaneYesNo_Create("Q", 1, "Sure?");
    EXPECT_EQ(b, 3);
    EXPECT_EQ(Pane_GetActiveID(), b);
    EXPECT_EQ(Pane_Quit(b), 0);
    EXPECT_EQ(Pane_GetActiveID(), a);
    EXPECT_EQ(Pane_Quit(99), -1);
    EXPECT_EQ(Pane_AppendMessage(a, "\nmore"), 0);
    int pd = PanePullDown_Create(nullptr, 100, 100);
    EXPECT_EQ(Pane_AppendMessage(pd, "x"), -2);
    Pane_Quit(pd);
    Pane_Quit(a);
    PaneID = -1;
    EXPECT_EQ(PaneMessage_Create("W", 0, ""), 1);
}

TEST_F(Runtime, MessagePaneOkSendsQuitAfterClosing)
{
    menu_kit::load_graphics();
    menu_kit::ScratchDir scr_log;
    setenv("PANEL_ROOT", scr_log.path().c_str(), 1);
    Log_Init("/q1.log", 1000000);
    Log_SetLevel(0);
    int id = PaneMessage_Create("Info", 0, "Hello");
    SendMessage(MSG_TICK, 10, 0, 0, 0); // first tick draws the pane
    SendMessage(MSG_TOUCHDOWN, 200 + 160, 140 + 250, 1, 0);
    for (int i = 0; i < 20 && Pane_Exist(id); i++)
        SendMessage(MSG_TICK, 10, 0, 0, 0);
    EXPECT_FALSE(Pane_Exist(id));
    EXPECT_EQ(Pane_GetActiveID(), 0);
    // The outcome went out as a local message after the pane had gone.
    EXPECT_NE(scr_log.read("q1.log").find("LMSG: LMSG_PANEQUIT ax=" + std::to_string(id) + ", bx=1"), std::string::npos);
    EXPECT_NE(scr_log.read("q1.log").find("LMSG: LMSG_PANEBTNSEL ax=1"), std::string::npos);
    Log_Init(nullptr, 1000000);
    unsetenv("PANEL_ROOT");
}

TEST_F(Runtime, ProgressClampsPercentage)
{
    int id = PaneProgress_Create("Initialize", "Initializing now...", 0);
    EXPECT_EQ(PaneProgress_SetProg(id, 120, ""), 0);
    SendMessage(MSG_TICK, 10, 0, 0, 0);
    EXPECT_EQ(scr.pixel(200 + 370, 140 + 75), 0xAAFFF0u);
    PaneProgress_SetProg(id, -5, "");
    SendMessage(MSG_TICK, 10, 0, 0, 0);
    EXPECT_EQ(scr.pixel(200 + 31, 140 + 75), 0xA0A0A0u);
    EXPECT_EQ(PaneProgress_SetProg(1234, 1, ""), -1);
}

TEST_F(Runtime, SelectPaneWritesStatesBack)
{
    PaneChoice rows[] = {{1, "A", 0}, {2, "B", 1}, {-1, nullptr, 0}};
    int id = PaneSelect_Create(rows, 2, 1);
    PaneNode *p = Pane_Find(id);
    ASSERT_NE(p, nullptr);
    SendMessage(LMSG_PANEBTNSEL, 1, 0, 0, 0);
    SendMessage(LMSG_PANEBTNSEL, 32769, 0, 0, 0);
    SendMessage(MSG_TICK, 10, 0, 0, 0);
    EXPECT_EQ(rows[0].state, 1);
    EXPECT_EQ(rows[1].state, 1);
    EXPECT_FALSE(Pane_Exist(id));
}

TEST_F(Runtime, DirectoryPages)
{
    std::vector<PaneChoice> rows;
    static char names[41][16];
    for (int i = 0; i < 41; i++) {
        std::snprintf(names[i], sizeof names[i], "d%d", i);
        rows.push_back({i + 1, names[i], 0});
    }
    rows.push_back({-1, nullptr, 0});
    int id = PaneDirectory_Create(rows.data(), 0, 0, "d40");
    PaneNode *p = Pane_Find(id);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->f[0], 2);
    EXPECT_EQ(p->f[1], 2);
    EXPECT_EQ(p->buttons[40].selected, 1);
    EXPECT_EQ(p->buttons[41].disabled, 0); // Back
    EXPECT_EQ(p->buttons[42].disabled, 1); // Next
    Pane_Quit(id);
    PaneChoice none[] = {{-1, nullptr, 0}};
    id = PaneDirectory_Create(none, 0, 0, "x");
    p = Pane_Find(id);
    EXPECT_EQ(p->f[0], 1);
    EXPECT_EQ(p->buttons[0].disabled, 1);
    EXPECT_EQ(p->buttons[1].disabled, 1);
}

TEST_F(Runtime, NetworkListAndAssignments)
{
    notify("Engineering Setup@System@Network Config@List#KILL");
    notify("Engineering Setup@System@Network Config@List#PNL001D001,PNL1,10.1.1.1,10.129.1.1,0.0.0.0");
    notify("Engineering Setup@System@Network Config@List#PNL001D002,PNL2,10.1.1.2,10.129.1.2,0.0.0.0");
    notify("Engineering Setup@System@Network Config@List#PNL001D002,PNL2,10.1.1.2,10.129.1.2,0.0.0.0");
    EXPECT_EQ(SYS_PnlMax, 2);
    notify("Engineering Setup@System@Format@Video Format@PNL1#25/50,1080i");
    EXPECT_EQ(SYS_FrameRate, 25);
    EXPECT_DOUBLE_EQ(DEV_Pnl[0].frame_rate, 25.0);
    EXPECT_EQ(DEV_Pnl[0].active_line, 4);
    notify("Engineering Setup@System@Format@Video Format@PNL1#25/50,999p");
    EXPECT_EQ(SYS_FrameRate, 30);
    EXPECT_EQ(DEV_Pnl[0].active_line, 4);
}

TEST_F(Runtime, ChannelCombine)
{
    CreatePage(0x110000);
    notify("Global Effect@Ch1-Ch4@Combine@Ch2#true");
    notify("Global Effect@Ch1-Ch4@Combine@Ch4#true");
    EXPECT_EQ(SYS_Combine[0] + SYS_Combine[1] + SYS_Combine[2] + SYS_Combine[3], 4);
    notify("Global Effect@Ch1-Ch4@Combine@Ch2#false");
    notify("Global Effect@Ch1-Ch4@Combine@Ch4#false");
    notify("Global Effect@Ch1-Ch4@Combine@Ch3#true");
    EXPECT_EQ(SYS_Combine[0], 0);
    EXPECT_EQ(SYS_Combine[1], 1);
    EXPECT_EQ(SYS_Combine[2], 1);
    EXPECT_EQ(SYS_Combine[3], 0);
}

TEST_F(Runtime, MeOperationMovesOn)
{
    GL_NowPage = 0x11110000;
    notify("Engineering Setup@Panel@Config@M/E Operation@M/E-2#Disable");
    notify("Engineering Setup@Panel@Config@M/E Operation@M/E-1#Disable");
    EXPECT_EQ(GL_CreatePage, 0x13110000u);
    EXPECT_EQ(SYS_MEOperation[0], 1);
}

TEST_F(Runtime, RegionAssignRtrIsNone)
{
    notify("Engineering Setup@Panel@Config@10 Key Region Assign@Set@1#M/E1,RTR,VQE1,XX");
    EXPECT_EQ(BtnAssign[0][0], 0);
    EXPECT_EQ(BtnAssign[0][1], -1);
    EXPECT_EQ(BtnAssign[0][2], 12);
    EXPECT_EQ(BtnAssign[0][3], -1);
    EXPECT_EQ(KF_GetRegionAssigned(12), 1);
    EXPECT_EQ(KF_GetRegionAssigned(20), 1);
    EXPECT_EQ(KF_GetRegionAssigned(42), 0);
}

TEST_F(Runtime, ProcessorStatusAndInitialRead)
{
    notify("Info@Processor Status@7#OK");
    notify("Info@Processor Status@1#OK->NG");
    EXPECT_EQ(GL_ProcStatus[1], 0);
    notify("Info@Initial Read Status#2,start");
    EXPECT_EQ(GL_InitReadStatus_Busy, 1);
    int id = InitRead_PaneID;
    EXPECT_TRUE(Pane_Exist(id));
    notify("Info@Initial Read Status#2,end");
    EXPECT_EQ(GL_InitReadStatus_Busy, 0);
    EXPECT_FALSE(Pane_Exist(id));
    GL_InitialReadPopupDisable = 1;
    notify("Info@Initial Read Status#2,progress");
    EXPECT_EQ(GL_InitReadStatus_Busy, 1);
    EXPECT_EQ(Pane_GetActiveID(), 0);
    GL_InitialReadPopupDisable = 0;
}

TEST_F(Runtime, FileProcessingPercent)
{
    notify("INFORMATION@SWR File Process Progress#SWR1,5,8000");
    notify("INFORMATION@VQE File Process Progress#VQE1,3,FFFF");
    PaneNode *p = Pane_Find(FileProc_PaneID);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->f[0], 25);
    notify("INFORMATION@SWR File Process Progress#SWR1,4,10");
    EXPECT_EQ(FileProc_Prog[1], 0x8000);
    notify("INFORMATION@SWR File Process Progress#SWR1,6,0");
    notify("INFORMATION@VQE File Process Progress#VQE1,3,0");
    EXPECT_EQ(GL_FileProcessing, 0);
}

TEST_F(Runtime, PgmConfigSorted)
{
    EXPECT_EQ(swcnfpgm_set("P/P PGM1,Clean,Enable,Enable,Enable,Enable"), 0);
    EXPECT_EQ(swcnfpgm_set("DSK PGM1,Sub Clean,Enable,Enable,Enable,Enable"), 0);
    EXPECT_EQ(SwcnfPgmMax, 1);
    EXPECT_STREQ(SwcnfPgm[0].name, "DSK PGM1");
    EXPECT_EQ(swcnfpgm_set("M/E-2 PGM1,Clean,Enable,x,x,x"), 0);
    EXPECT_EQ(swcnfpgm_set("M/E-1 PGM3,Clean,Enable,x,x,x"), 0);
    EXPECT_EQ(SwcnfPgm[1].key_no, 13);
    EXPECT_EQ(SwcnfPgm[2].key_no, 21);
    EXPECT_EQ(swcnfpgm_set("Bad PGM1,a,b,c,d,e"), -2);
    EXPECT_EQ(swcnfpgm_set("M/E-1 PGMx,a,b,c,d,e"), -3);
    EXPECT_EQ(swcnfpgm_set("KILL"), -1);
    EXPECT_EQ(SwcnfPgmMax, 0);
}

TEST_F(Runtime, ModelCodesAndFileLock)
{
    notify("Engineering Setup@System@Install@License@Model Code ID@PNL1#xxxxxWDQ6474B");
    EXPECT_EQ(DEV_Pnl[0].model, 512);
    notify("Engineering Setup@System@Install@License@Model Code ID@PNL1#xxxxxWDQ6474C");
    EXPECT_EQ(DEV_Pnl[0].model, 1);
    notify("Info@System Setup Data@File Load Lock#FF80");
    for (int i = 0; i <= 8; i++)
        EXPECT_EQ(GL_FileLock[i], 1) << i;
    for (int i = 9; i <= 12; i++)
        EXPECT_EQ(GL_FileLock[i], 0) << i;
}

TEST_F(Runtime, DeviceQueriesWithoutSwitcher)
{
    DeviceStructure();
    EXPECT_EQ(isDualProc_DualLink(), 0);
    EXPECT_EQ(is1080P_3G(), 0);
    EXPECT_EQ(isSingleProc_DualLink(), 0);
    EXPECT_EQ(GL_VqeSdiIF[0], 1);
    EXPECT_EQ(GL_VqeSdiIF[1], 1);
    SYS_SignalFormat = 1;
    EXPECT_EQ(SignalFormat_SD_HD_Get(), 0);
    EXPECT_EQ(GetSwrID_by_Name("--"), 0);
    EXPECT_EQ(GetSwrID_by_Name("nothing"), 0);
    EXPECT_EQ(GetSwrID_by_Name("SWR5"), 5);
    EXPECT_EQ(isMP2SettingME(4), -1);
    EXPECT_EQ(isNowPageME(0x15000000), 2);
    EXPECT_EQ(isNowPageME(0x91000000), 0);
    for (int t : {2, 16, 32, 0}) {
        SYS_RefPnlType = t;
        EXPECT_EQ(IsKVB549(), 1);
    }
    SYS_RefPnlType = 0;
}

TEST_F(Runtime, StartupSetsSize)
{
    InitialCommand1();
    int lines = Net_QueuedLines(), frames = Net_QueuedFrames();
    EXPECT_GT(lines, 250);
    // 3 subscriptions, 44 region subscriptions and one start, then 4 frames.
    EXPECT_EQ(frames, 3 + 44 + 1 + 4);
    Net_Reset();
    InitialCommand_DualProcDualLink();
    EXPECT_EQ(Net_QueuedLines(), 8);
    InitialCommand_DualProcDualLink();
    EXPECT_EQ(Net_QueuedLines(), 8);
}

TEST_F(Runtime, StartupSequenceSteps)
{
    GL_InitProgress = 1;
    GL_MainCounter = 501;
    MainLoop_StartupStep(); // counter 501 without the flag set at 500 does nothing
    EXPECT_EQ(Net_QueuedLines(), 0);
    GL_MainCounter = 500;
    MainLoop_StartupStep();
    GL_MainCounter = 501;
    MainLoop_StartupStep();
    int after1 = Net_QueuedLines();
    EXPECT_GT(after1, 250);
    GL_MainCounter = 502;
    MainLoop_StartupStep();
    EXPECT_EQ(Net_QueuedLines(), after1);
    menu_kit::reset_runtime();
}

TEST_F(Runtime, VersionTexts)
{
    FormatVersionTexts("Mar  9 2012", "09:05:33");
    EXPECT_STREQ(GL_VerDate, "Mar.9.2012");
    EXPECT_STREQ(GL_VerTime, "9:05");
    FormatVersionTexts("Dec 19 2013", "14:21:00");
    EXPECT_STREQ(GL_VerDate, "Dec.19.2013");
    EXPECT_STREQ(GL_VerTime, "14:21");
}

} // namespace
