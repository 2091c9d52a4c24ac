// The System Config, Format and Aspect pages: what they read and send,
// how notifications and touches reach their lists and buttons.
#include "qx2/pages/engsetup/system/sys_config_model.h"
#include "qx2/pages/engsetup/system/sys_config_pages.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/pages/engsetup/system/sys_fixture.h"

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
constexpr const char *SC = "Engineering Setup@System@System Config";

class SysConfigPage : public sys_fixture::SysPage {
protected:
    void SetUp() override
    {
        sys_fixture::SysPage::SetUp();
        SysConfigModel_Reset();
        Popup_PaneID = -1;
        SYS_ConfigChange = 0;
        SYS_SetupTarget = 1;
        SYS_3DMode = 0;
        GL_FMDataPortDisable[0] = GL_FMDataPortDisable[1] = 0;
        switcher(1);
    }
    void yes() { touch_yes(); }
    static void n(const std::string &path, const std::string &value) { notify(path + "#" + value); }
    // The last k lines sent since the last call (what the page itself sent
    // after the page change's own lines).
    Lines last(size_t k)
    {
        Lines all = sent();
        return all.size() <= k ? all : Lines(all.end() - static_cast<long>(k), all.end());
    }
};

TEST_F(SysConfigPage, MainPageReadsItsItemsAndShowsTheReports)
{
    ASSERT_EQ(open(0x73120000), 0x73120000u);
    EXPECT_EQ(last(7), (Lines{
                          "read Engineering Setup@System@System Config@Panel Assign",
                          "read Engineering Setup@System@System Config@Switcher Assign",
                          "read Engineering Setup@System@System Config@System Operation Mode@PNL1",
                          "read Engineering Setup@System@System Config@Setup Target",
                          "read Engineering Setup@System@System Config@S-Bus Remote",
                          "read Info@System Setup Data@FM Data Port Disable@SWR1",
                          "read Info@System Setup Data@FM Data Port Disable@SWR2",
                      }));
    n(std::string(SC) + "@Panel Assign", "1,1,2,true,true,false");
    n(std::string(SC) + "@System Operation Mode@PNL1", "Single Proc");
    n(std::string(SC) + "@Switcher Assign", "1,1,2");
    EXPECT_EQ(input_kit::cell(0, 0), "PNL1");
    EXPECT_EQ(input_kit::cell(3, 0), "Network, Tally");
    EXPECT_EQ(input_kit::cell(4, 0), "Single Proc");
    EXPECT_EQ(BT_GetOnOff(33), 1);
    EXPECT_EQ(SysConfSwrMax, 1);
    EXPECT_STREQ(SysConfSwr[0].vqe[1], "VQE2");
}

TEST_F(SysConfigPage, SetupTargetButtonsToggleTheirBit)
{
    struct Case {
        int target, button;
        Lines puts;
    } cases[] = {
        {1, 38, {"put Engineering Setup@System@System Config@Setup Target#3"}},
        {3, 37, {"put Engineering Setup@System@System Config@Setup Target#2"}},
        {1, 37, {}},
    };
    SYS_DualProc = 1;
    ASSERT_EQ(open(0x73120000), 0x73120000u);
    for (const Case &c : cases) {
        n(std::string(SC) + "@Setup Target", std::to_string(c.target));
        EXPECT_EQ(SYS_SetupTarget, c.target);
        sent();
        lmsg(LMSG_BTNSEL, reinterpret_cast<intptr_t>(c.button == 37 ? "LOCAL@Engineering Setup@System@System "
                                                                      "Config@Setup Target@System1"
                                                                    : "LOCAL@Engineering Setup@System@System "
                                                                      "Config@Setup Target@System2"),
             reinterpret_cast<intptr_t>("*"));
        EXPECT_EQ(puts(), c.puts) << c.target << " " << c.button;
    }
    n(std::string(SC) + "@Setup Target", "2");
    EXPECT_EQ(BT_GetOnOff(37), 0);
    EXPECT_EQ(BT_GetOnOff(38), 1);
}

TEST_F(SysConfigPage, ModeButtonEditsTheSelectedRowAndClearTakesItBack)
{
    ASSERT_EQ(open(0x73120000), 0x73120000u);
    n(std::string(SC) + "@Panel Assign", "1,1,0,true,true,false");
    n(std::string(SC) + "@System Operation Mode@PNL1", "Single Proc");
    lmsg(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Engineering Setup@System@System Config@System Operation Mode"),
         reinterpret_cast<intptr_t>("Dual Simul"));
    EXPECT_STREQ(SysConfPnl[0].mode, "Dual Simul");
    EXPECT_EQ(SysConfPnlStat[0][4], 3);
    EXPECT_EQ(BT_GetOnOff(36), 1);
    n(std::string(SC) + "@System Operation Mode@PNL1", "Single Proc");
    EXPECT_STREQ(SysConfPnl[0].mode, "Dual Simul");
    lmsg(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Engineering Setup@System@System Config@Clear"),
         reinterpret_cast<intptr_t>("*"));
    EXPECT_STREQ(SysConfPnl[0].mode, "Single Proc");
    EXPECT_EQ(BT_GetOnOff(33), 1);
}

TEST_F(SysConfigPage, ExecuteQuestionNamesTheDataPortOnlyWhenItIsEnabled)
{
    ASSERT_EQ(open(0x73120000), 0x73120000u);
    n(std::string(SC) + "@Switcher Assign", "1,1,2");
    EXPECT_EQ(std::string(sysconf_execute_question()),
              "This operation will cause the system to\nreboot.\n\nContinue?");
    SysConfSwrSelect = 0;
    sysconf_swr_fmdataport_sel();
    EXPECT_EQ(std::string(sysconf_execute_question()),
              "Please confirm no other client(PNL, System\nManager) is connecting to FM Data Port.\n"
              "Multiple access will cause a serious problem\non Frame Memory transfer.\n\n"
              "This operation will cause the system to\nreboot.\n\nContinue?");
    lmsg(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Engineering Setup@System@System Config@Execute"),
         reinterpret_cast<intptr_t>("*"));
    EXPECT_EQ(GetWindow(), 5);
    CloseWindow();
}

TEST_F(SysConfigPage, ListTouchesOpenTheAssignPages)
{
    ASSERT_EQ(open(0x73120000), 0x73120000u);
    lmsg(LMSG_LISTAREASEL, 2);
    ASSERT_TRUE(follow_page_request());
    EXPECT_EQ(GL_NowPage, 0x73120002u);
    EXPECT_EQ(SYS_ConfigChange, 1);
    lmsg(LMSG_LISTAREASEL, 1);
    ASSERT_TRUE(follow_page_request());
    EXPECT_EQ(GL_NowPage, 0x73120001u);
}

TEST_F(SysConfigPage, PanelAssignRefusesPnl4AsTallyMaster)
{
    ASSERT_EQ(open(0x73120001), 0x73120001u);
    sent();
    n(std::string(SC) + "@Panel Assign", "1,1,0,true,true,false");
    n(std::string(SC) + "@Panel Assign", "4,1,0,false,false,false");
    lmsg(LMSG_LISTSEL, 1, 1);
    EXPECT_EQ(SysConfPnlSelect, 1);
    EXPECT_EQ(input_kit::button_state(51), 1) << "S-Bus buttons only on the tally master's row";
    lmsg(LMSG_BTNSEL,
         reinterpret_cast<intptr_t>("LOCAL@Engineering Setup@System@System Config@Panel Assign@Tally Master"),
         reinterpret_cast<intptr_t>("*"));
    ASSERT_NE(PaneRoot, nullptr);
    EXPECT_STREQ(PaneRoot->title, "Refused");
    EXPECT_STREQ(SysConfPnl[0].master, "Network, Tally");
    Pane_Reset();
    lmsg(LMSG_LISTSEL, 1, 0);
    EXPECT_EQ(input_kit::button_state(51), 0);
    EXPECT_EQ(BT_GetOnOff(36), 1);
    lmsg(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Engineering Setup@System@System Config@Panel Assign@SBusRemote"),
         reinterpret_cast<intptr_t>("Mode2"));
    EXPECT_STREQ(SysConfPnl[1].remote, "Mode2");
    EXPECT_EQ(puts(), Lines{}) << "the assign pages send no configuration";
}

TEST_F(SysConfigPage, SwitcherAssignButtonsFollowTheRow)
{
    ASSERT_EQ(open(0x73120002), 0x73120002u);
    n(std::string(SC) + "@Switcher Assign", "1,1,2");
    lmsg(LMSG_LISTSEL, 2, 0);
    EXPECT_EQ(BT_GetOnOff(33), 1);
    EXPECT_EQ(BT_GetOnOff(50), 1);
    EXPECT_EQ(input_kit::button_state(33), 0);
    EXPECT_EQ(input_kit::button_state(34), 1);
    EXPECT_EQ(input_kit::button_state(50), 0);
    lmsg(LMSG_BTNSEL,
         reinterpret_cast<intptr_t>("LOCAL@Engineering Setup@System@System Config@Switcher Assign@FM Data Port Enable"),
         reinterpret_cast<intptr_t>("*"));
    EXPECT_STREQ(SysConfSwr[0].dataport, "Enable");
    EXPECT_EQ(BT_GetOnOff(53), 1);
}

// ------------------------------------------------------------------ Format

class FormatPage : public SysConfigPage {
protected:
    void SetUp() override
    {
        SysConfigPage::SetUp();
        // this panel PNL1 drives SWR1
        n(std::string(SC) + "@Panel Assign", "1,1,0,true,false,false");
        std::strcpy(DEV_Pnl[0].name, "PNL1");
        std::strcpy(DEV_Swr[0].name, "SWR1");
        ASSERT_EQ(SYS_MyAllMax, 2);
        SysConfigModel_Reset();
    }
};

TEST_F(FormatPage, OpensTheVariantWithoutConvertersAndReadsItsItems)
{
    ASSERT_EQ(open(0x73130000), 0x73130100u);
    ASSERT_EQ(FormatMax, 2);
    EXPECT_EQ(last(15), (Lines{
                          "read Engineering Setup@System@Format@Video Format@PNL1",
                          "read Engineering Setup@System@Format@Video Format@SWR1",
                          "read Engineering Setup@System@Format@Video Format@SWR2",
                          "read Engineering Setup@System@Format@Video Format@VQE1",
                          "read Engineering Setup@System@Format@Video Format@VQE2",
                          "read Engineering Setup@System@Format@Video Format@VQE3",
                          "read Engineering Setup@System@Format@Video Format@VQE4",
                          "read Engineering Setup@System@Format@Reference@SWR1",
                          "read Engineering Setup@System@Format@Reference@SWR2",
                          "read Engineering Setup@System@Format@Reference@VQE1",
                          "read Engineering Setup@System@Format@Reference@VQE2",
                          "read Engineering Setup@System@Format@Reference@VQE3",
                          "read Engineering Setup@System@Format@Reference@VQE4",
                          "read Engineering Setup@System@Format@Switcher Aspect",
                          "read Engineering Setup@System@Format@VQE Aspect",
                      }));
    n("Engineering Setup@System@Format@Video Format@PNL1", "29.97/59.94,1080i");
    n("Engineering Setup@System@Format@Video Format@SWR1", "25/50,720p");
    n("Engineering Setup@System@Format@Reference@SWR1", "BB");
    EXPECT_EQ(input_kit::cell(1, 0), "1080i/59.94");
    EXPECT_EQ(input_kit::cell(1, 1), "720P/50");
    EXPECT_EQ(input_kit::cell(3, 1), "BB");
    // the panel row: both reference buttons disabled
    EXPECT_EQ(input_kit::button_state(49), 1);
    EXPECT_EQ(input_kit::button_state(50), 1);
    EXPECT_EQ(input_kit::button_state(54), 1);
    knob(1, 2);
    EXPECT_EQ(FormatSelect, 1);
    EXPECT_EQ(input_kit::button_state(49), 1) << "no Tri Sync for 720P/50";
    EXPECT_EQ(input_kit::button_state(50), 0);
    EXPECT_EQ(BT_GetOnOff(50), 1);
}

TEST_F(FormatPage, SignalChoiceAndExecuteSendTheNewFormat)
{
    ASSERT_EQ(open(0x73130000), 0x73130100u);
    n("Engineering Setup@System@Format@Video Format@SWR1", "29.97/59.94,1080i");
    n("Engineering Setup@System@Format@Reference@SWR1", "BB");
    sent();
    lmsg(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Format@Signal Format"), reinterpret_cast<intptr_t>("*"));
    ASSERT_GE(Popup_PaneID, 0);
    Pane_Reset();
    lmsg(LMSG_PANEQUIT, Popup_PaneID, 7);
    EXPECT_STREQ(Format[1].signal, "1080i/60");
    EXPECT_STREQ(Format[1].reference, "Tri Sync");
    EXPECT_STREQ(Format[0].reference, "");
    EXPECT_EQ(Format_Chg, 1);
    EXPECT_EQ(input_kit::button_state(54), 0);
    lmsg(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Format@Execute"), reinterpret_cast<intptr_t>("*"));
    yes();
    Lines p = puts();
    EXPECT_TRUE(input_kit::has(p, "put Engineering Setup@System@Format@Video Format@PNL1#30/60,1080i")) << ::testing::PrintToString(p);
    EXPECT_TRUE(input_kit::has(p, "put Engineering Setup@System@Format@Reference@SWR1#Tri Sync"));
    EXPECT_TRUE(input_kit::has(p, "put Engineering Setup@System@Format@Video Format@SWR1#30/60,1080i"));
}

// ------------------------------------------------------------------ Aspect

TEST_F(FormatPage, AspectPagesShareTheirListsAndSendOnExecute)
{
    // SWR1 has VQE1, a two-channel model
    n(std::string(SC) + "@Switcher Assign", "1,1,0");
    ASSERT_EQ(SYS_MySwrMax, 1);
    ASSERT_EQ(SYS_MyVqeMax, 1);
    std::strcpy(DEV_MySwr[0]->name, "SWR1");
    std::strcpy(DEV_MyVqe[0]->name, "VQE1");
    DEV_MyVqe[0]->model = 32;
    ASSERT_EQ(open(0x73130001), 0x73130001u);
    EXPECT_EQ(last(2), (Lines{"read Engineering Setup@System@Format@Switcher Aspect",
                              "read Engineering Setup@System@Format@VQE Aspect"}));
    n("Engineering Setup@System@Format@Switcher Aspect", "SWR1,16:9,16:9,16:9,16:9,16:9");
    n("Engineering Setup@System@Format@VQE Aspect", "VQE1,16:9,16:9,4:3,4:3");
    ASSERT_NE(LS_GetData(2, 3, 0), nullptr);
    EXPECT_STREQ(LS_GetData(2, 3, 0), "16:9") << "a model 32 VQE's CH3 and CH4 count for nothing";
    EXPECT_STREQ(LS_GetData(4, 3, 0), "--");
    EXPECT_EQ(BT_GetOnOff(33), 1);
    EXPECT_EQ(input_kit::button_state(54), 1);
    lmsg(LMSG_LISTAREASEL, 4);
    ASSERT_TRUE(follow_page_request());
    EXPECT_EQ(GL_NowPage, 0x73130003u);
    EXPECT_EQ(input_kit::button_state(37), 2) << "CH3 hidden on a two-channel VQE";
    lmsg(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Engineering Setup@System@Format@VQE Aspect@CH2"),
         reinterpret_cast<intptr_t>("4:3"));
    EXPECT_STREQ(VqeAspect[0].ch[1], "4:3");
    EXPECT_STREQ(ALine[0].aspect, "Independ");
    EXPECT_EQ(BT_GetOnOff(36), 1);
    lmsg(LMSG_LISTAREASEL, 2);
    ASSERT_TRUE(follow_page_request());
    EXPECT_EQ(GL_NowPage, 0x73130001u);
    EXPECT_EQ(input_kit::button_state(54), 0);
    sent();
    lmsg(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Aspect@Execute"), reinterpret_cast<intptr_t>("*"));
    yes();
    EXPECT_EQ(puts(), (Lines{"put Engineering Setup@System@Format@Switcher Aspect#SWR1,16:9,16:9,16:9,16:9,16:9",
                             "put Engineering Setup@System@Format@VQE Aspect#VQE1,16:9,4:3,4:3,4:3"}));
}

} // namespace

namespace {

TEST_F(FormatPage, ConverterVariantShowsAndSendsTheFcFormats)
{
    switcher(64);
    FCBoardExist[0] = FCBoardExist[1] = 1;
    ASSERT_EQ(open(0x73130000), 0x73130200u);
    EXPECT_EQ(last(2), (Lines{"add Engineering Setup@System@Format@FC Format@SWR1",
                              "add Engineering Setup@System@Format@FC Format@SWR2"}));
    n("Engineering Setup@System@Format@Video Format@SWR1", "25/50,576i");
    n("Engineering Setup@System@Format@Reference@SWR1", "BB");
    n("Engineering Setup@System@Format@FC Format@SWR1", "2,2,1,0,2,0");
    EXPECT_EQ(input_kit::cell(4, 1), "720P/50");
    EXPECT_EQ(input_kit::cell(5, 1), "1080i/50");
    knob(1, 2);
    EXPECT_EQ(input_kit::button_state(34), 0);
    lmsg(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Format@FC Format1"), reinterpret_cast<intptr_t>("*"));
    ASSERT_GE(Popup_PaneID2, 0);
    Pane_Reset();
    lmsg(LMSG_PANEQUIT, Popup_PaneID2, 5);
    EXPECT_EQ(input_kit::cell(4, 1), "1080i/50");
    EXPECT_EQ(Format_Chg, 2);
    EXPECT_EQ(input_kit::caption(54), "FC Format\nExecute");
    sent();
    lmsg(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Format@Execute"), reinterpret_cast<intptr_t>("*"));
    yes();
    EXPECT_TRUE(input_kit::has(puts(), "put Engineering Setup@System@Format@FC Format@SWR1#0,2,0,0,2,0"));
    FCBoardExist[0] = FCBoardExist[1] = 0;
}

} // namespace
