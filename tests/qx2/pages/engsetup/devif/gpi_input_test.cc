// GPI Input page: the port notifications and the names the port list
// shows, the notifications it refuses, the put of Action Set for every
// trigger, the items Action Set asks for, the trigger change that leaves
// the aux override, the dual-link and locked pages, and the Device
// Interface top page.
#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/devif/gpi_input.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <cstring>
#include <string>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

constexpr uint32_t kTop = 0x73250000, kGpi = 0x73250001;
// Notifications and outgoing lines use this path as it is; the button presses below need it with
// the "LOCAL@" prefix.
const std::string kGI = "Engineering Setup@Panel@Device Interface@GPI Input";
const std::string kLocal = "LOCAL@" + kGI;

// Ports are fed by notifications, while the edits go through buttons, list selections and knobs.
// Tests then look either at the lists and globals or at the put lines that Action Set produces.
class GpiInputPage : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        GpiInput_Reset();
        switcher(64);
    }
    void TearDown() override
    {
        // The switcher assignment and name are set by the Action Set test and are global, so they
        // are cleared here for the tests that follow.
        std::memset(SYS_PnlAssign, 0, sizeof SYS_PnlAssign);
        SYS_SwrName[1][0] = '\0';
        PageTest::TearDown();
    }
    void open_gpi()
    {
        ASSERT_EQ(open(kGpi), kGpi);
        // Drops the reads and subscriptions of page creation, so that later checks see what the
        // test itself caused.
        sent();
    }
    void port(int n, const std::string &value) { notify(kGI + "@" + std::to_string(n) + "#" + value); }
    void target(const char *t) { press_value((kLocal + "@Target").c_str(), t); }
    void trigger(const char *t) { press_value((kLocal + "@Trigger Type").c_str(), t); }
    void knob(int id, int v) { SendMessage(LMSG_KNOBVAR, id, v, 0, 0); }
    // Row n - 1 of list 1 is port n.
    void select_port(int n) { SendMessage(LMSG_LISTSEL, 1, n - 1, 0, 0); }
    // Chooses the action-list row showing name; false when none does.
    bool action(const char *name)
    {
        for (int r = 0; r < LS_GetNData(2); r++) {
            const char *t = LS_GetData(2, 1, r);
            if (t && !std::strcmp(t, name)) {
                // The cursor is moved first and the selection message follows with the same row,
                // so the page handles it with the list already on that row.
                LS_SetNowLine(2, r);
                SendMessage(LMSG_LISTSEL, 2, r, 0, 0);
                return true;
            }
        }
        return false;
    }
    void action_set() { press(("LOCAL@" + kGI + "@Action Set").c_str()); }
    // Taking the sent lines also empties them, so a second call reports what was sent since the
    // first.
    Lines puts() { return with_verbs(sent(), {"put"}); }
    std::string row(int n)
    {
        // A port without an action gives null cells; they become empty, and the row reads "|".
        const char *a = LS_GetData(1, 1, n - 1), *t = LS_GetData(1, 2, n - 1);
        return std::string(a ? a : "") + "|" + (t ? t : "");
    }
};

TEST_F(GpiInputPage, CreationReadsSubscribesAndRemovesOnLeaving)
{
    ASSERT_EQ(open(kGpi), kGpi);
    Lines lines = sent();
    // The source list is read once and not subscribed to, which is why leaving the page must not
    // remove it.
    EXPECT_TRUE(has(lines, "read Engineering Setup@Panel@Xpt Assign@Source@List"));
    for (int n = 1; n <= 8; n++)
        EXPECT_TRUE(has(lines, "add " + kGI + "@" + std::to_string(n))) << n;
    EXPECT_TRUE(has(lines, "add Engineering Setup@System@Format@List"));
    EXPECT_STREQ(LS_GetData(1, 0, 7), "8");
    EXPECT_EQ(bt_state(54), 1); // H/L Set waits for _LEVEL
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    lines = sent();
    EXPECT_TRUE(has(lines, "remove " + kGI + "@8"));
    EXPECT_TRUE(has(lines, "remove Engineering Setup@System@Format@List"));
    EXPECT_FALSE(has(lines, "remove Engineering Setup@Panel@Xpt Assign@Source@List"));
}

TEST_F(GpiInputPage, PortNotificationsShowTheirActions)
{
    open_gpi();
    struct Case {
        int port;
        const char *value, *want;
    };
    // The second field is the action, the third its number and the fourth the target, except for
    // level actions, where the middle two are the H and L codes. For Aux 5 O'ride Src 12, 0x000C
    // is source 12, and the low byte of 0x0605 is bus 5.
    const Case cases[] = {
        {3, "0x02,0x001D,0x000C,0x0605", "Aux 5 O'ride Src 12|_RISING"},
        {1, "0x01,0x1088,0x1087,0xF001", "System Format|_LEVEL"},
        {2, "0x03,0x0011,0x0003,0x0212", "M/E-1 K2 SS 3 Rcl|_FALLING"},
        {4, "0x04,0x0004,0x0000,0x0000", "P/P FTB Cut|_ANY"},
        {5, "0x00,0x0017,0x000C,0x0000", "Macro 12 Rcl|NOP"},
        {6, "0x02,0x0025,0x0000,0x0728", "FM8 Clip Stop |_RISING"},
        {7, "0x01,0x1004,0x1003,0xF001", "System Aspect|_LEVEL"},
        {8, "0xFF,0x0002,0x0000,0x0210", "|"}, // never received: stored unchecked, the number alone
    };
    for (const Case &c : cases) {
        port(c.port, c.value);
        EXPECT_EQ(row(c.port), c.want) << c.value;
    }
    // The bus is split off the wire target: 0x0605 is kept as target 0x601 with aux 5, so one
    // target value serves every bus.
    EXPECT_EQ(PnlGpiIn[2].aux, 5);
    EXPECT_EQ(PnlGpiIn[2].source, 12);
    EXPECT_EQ(PnlGpiIn[2].target, 0x601);
    EXPECT_EQ(PnlGpiIn[0].high, 0x1088u);
    EXPECT_EQ(PnlGpiIn[0].low, 0x1087u);
    // A level line has no field for the kind; 0x10FF is worked out from the format codes.
    EXPECT_EQ(PnlGpiIn[0].kind, 0x10FF);
    // 0xFF in the trigger field means that no trigger was ever set, which differs from trigger 0,
    // NOP.
    EXPECT_EQ(PnlGpiIn[7].trigger, GPI_TRIG_NONE);
    EXPECT_EQ(PnlGpiIn[7].target, 0x210);
    EXPECT_EQ(LS_GetNData(1) >= 8, true);
}

TEST_F(GpiInputPage, TheCursorPortLightsItsTargetAndTrigger)
{
    open_gpi();
    // The cursor is on port 1 after opening, so a notification for that port also moves the lamps
    // and the action list.
    port(1, "0x04,0x0004,0x0000,0x0000"); // FTB Cut
    EXPECT_EQ(BT_GetOnOff(36), 1);        // P/P
    EXPECT_EQ(BT_GetOnOff(51), 1);        // _ANY
    EXPECT_STREQ(LS_GetData(2, 1, LS_GetNowLine(2)), "FTB Cut");
    port(1, "0x01,0x1004,0x1003,0xF001");
    EXPECT_EQ(BT_GetOnOff(37), 1); // Common/Setup
    EXPECT_EQ(BT_GetOnOff(52), 1); // _LEVEL
    // H/L Set was disabled on creation and becomes usable once the cursor port holds a level
    // action.
    EXPECT_EQ(bt_state(54), 0);    // H/L Set
}

TEST_F(GpiInputPage, TargetAndTriggerButtonsChooseTheTable)
{
    open_gpi();
    struct Case {
        uint32_t trigger;
        int target;
        const GpiInputActionRow *want;
        int lamp;
    };
    // The table depends on target and trigger together. M/E and P/P have one level and one
    // non-level table, but Common/Setup splits the latter: rising and falling share one, any and
    // NOP the other. Without a trigger no table can be chosen, yet the target lamp still lights.
    const Case targets[] = {
        {GPI_TRIG_NONE, 0, nullptr, 33},
        {2, 0, IN_SCU_ME1_notLevel_MP2, 33},
        {1, 1, IN_SCU_ME2_Level, 34},
        {4, 2, IN_SCU_ME3_notLevel_MP2, 35},
        {0, 3, IN_SCU_PP_notLevel_MP2, 36},
        {3, 4, IN_SCU_CMN_notLevel_rising_falling, 37},
        {0, 4, IN_SCU_CMN_notLevel_any_nop, 37},
        {1, 4, IN_SCU_CMN_Level, 37},
    };
    for (const Case &c : targets) {
        // The trigger is written straight into the edit record, since the function takes the
        // target alone and reads the trigger from there.
        TmpPnlGpiIn.trigger = c.trigger;
        EXPECT_EQ(panel_devinterface_gpiinput_trgtbtnsel(c.target), c.want) << c.target << "/" << c.trigger;
        EXPECT_EQ(BT_GetOnOff(c.lamp), 1) << c.target;
        EXPECT_EQ(TmpPnlGpiIn.trigger, c.trigger) << "a target leaves the trigger";
    }
    // Targets run from 0 to 4, so 5 is the first value outside.
    EXPECT_EQ(panel_devinterface_gpiinput_trgtbtnsel(5), nullptr);

    struct TrigCase {
        GpiInputActionRow *table;
        const char *value;
        const GpiInputActionRow *want;
        uint32_t trigger;
        int lamp;
    };
    // A trigger change swaps the current table for its counterpart of the same target.
    // IN_SCU_NoAct and a null table have none and stay as they are, but the trigger and its lamp
    // still change.
    const TrigCase triggers[] = {
        {IN_SCU_ME1_notLevel_MP2, "_LEVEL", IN_SCU_ME1_Level, 1, 52},
        {IN_SCU_ME1_Level, "_RISING", IN_SCU_ME1_notLevel_MP2, 2, 49},
        {IN_SCU_CMN_notLevel_any_nop, "_FALLING", IN_SCU_CMN_notLevel_rising_falling, 3, 50},
        {IN_SCU_CMN_notLevel_rising_falling, "_ANY", IN_SCU_CMN_notLevel_any_nop, 4, 51},
        {IN_SCU_PP_Level, "NOP", IN_SCU_PP_notLevel_MP2, 0, 53},
        {IN_SCU_NoAct, "_RISING", IN_SCU_NoAct, 2, 49},
        {nullptr, "_LEVEL", nullptr, 1, 52},
    };
    for (const TrigCase &c : triggers) {
        // The current table is input to the call: the target is recognised from it and is not
        // passed in.
        TmpPnlGpiInActList = c.table;
        EXPECT_EQ(panel_devinterface_gpiinput_trigbtnsel(c.value), c.want) << c.value;
        EXPECT_EQ(TmpPnlGpiIn.trigger, c.trigger) << c.value;
        EXPECT_EQ(BT_GetOnOff(c.lamp), 1) << c.value;
    }
    TmpPnlGpiInActList = IN_SCU_ME2_notLevel_MP2;
    // The name must match in full, so "RISING" without its underscore is refused. The trigger
    // stays at 1 from the last case above.
    EXPECT_EQ(panel_devinterface_gpiinput_trigbtnsel("RISING"), nullptr);
    EXPECT_EQ(panel_devinterface_gpiinput_trigbtnsel(nullptr), nullptr);
    EXPECT_EQ(TmpPnlGpiIn.trigger, 1u) << "an unknown trigger name changes nothing";
}

TEST_F(GpiInputPage, BadPortNotificationsAreRefusedAndLogged)
{
    open_gpi();
    // The port gets a valid record first. A line with trigger 0xFF is stored unchecked, but these
    // lines carry real triggers and must pass every test.
    port(2, "0x02,0x0017,0x0005,0x0000");
    const GpiInputPort before = PnlGpiIn[1];
    // The limits are tried one step outside: bus 0x31 is 49 where 48 is the last, and source 0x51
    // is 81 where 80 is the last.
    const std::string bad[] = {
        kGI + "@2@x#0x02,0x0017,0x0001,0x0000",   // six components
        kGI + "@0#0x02,0x0017,0x0001,0x0000",     // port 0
        kGI + "@9#0x02,0x0017,0x0001,0x0000",     // port 9
        kGI + "@-1#0x02,0x0017,0x0001,0x0000",    // negative port
        kGI + "@2#0x02,0x0017,0x0001",            // three fields
        kGI + "@2#0x02,0x0017,0x0001,0x0000,0x0", // five fields
        kGI + "@2#0x02,0x00zz,0x0001,0x0000",     // not hexadecimal
        kGI + "@2#0x02,-0x17,0x0001,0x0000",      // negative
        kGI + "@2#0x02,0x0099,0x0001,0x0000",     // a kind of no table
        kGI + "@2#0x02,0x0002,0x0000,0x0520",     // a cut of no bank
        kGI + "@2#0x01,0x1088,0x1087,0x0777",     // a level target of no table
        kGI + "@2#0x02,0x001D,0x000C,0x0600",     // aux bus 0
        kGI + "@2#0x03,0x001D,0x000C,0x0631",     // aux bus 49
        kGI + "@2#0x02,0x001D,0x0000,0x0605",     // source 0
        kGI + "@2#0x02,0x001D,0x0051,0x0605",     // source 81
    };
    for (const std::string &line : bad) {
        notify(line);
        // The whole record is compared, so a line refused halfway through must not leave some of
        // its fields behind.
        EXPECT_EQ(std::memcmp(&PnlGpiIn[1], &before, sizeof before), 0) << line;
    }
    EXPECT_EQ(row(2), "Macro 5 Rcl|_RISING");
    EXPECT_NE(log().find("GPI Input: port 9 outside 1-8"), std::string::npos);
    EXPECT_NE(log().find("GPI Input: port 2 value 0x02,0x0017,0x0001 is not four hexadecimal fields"),
              std::string::npos);
    // The log names the action and target in hexadecimal, but the bus and source below in decimal:
    // 0x0631 with 0x000C reads as bus 49, source 12.
    EXPECT_NE(log().find("GPI Input: port 2 action 0x99 of target 0x0 fits no table"), std::string::npos);
    EXPECT_NE(log().find("GPI Input: port 2 aux bus 49 or source 12 out of range"), std::string::npos);
}

TEST_F(GpiInputPage, ActionSetPutsTheChosenAction)
{
    SYS_PnlAssign[1][0] = 1;
    std::strcpy(SYS_SwrName[1], "SWR1");
    open_gpi();
    // System Format takes its first values from the switcher's own format: 25/50 with 1080i gives
    // 0x1087 for both H and L in the fourth case.
    notify("Engineering Setup@System@Format@List#SWR1,25/50,1080i,a,b");
    // Ports 1 and 2 start from a NOP record, while port 4 gets none and covers the port never set.
    port(2, "0x00,0x0000,0x0000,0x0000");
    port(1, "0x00,0x0000,0x0000,0x0000");
    struct Case {
        int port;
        const char *target, *trigger, *action;
        int k4, k5;
        const char *want;
    };
    // A fresh level action goes out with its default pair. Otherwise knob 5 fills the third field,
    // 12 becoming 0x000C, and for an aux override knob 4 adds the bus to the target: bus 2 gives
    // 0x0602 and source 7 gives 0x0007.
    const Case cases[] = {
        {2, "Common/Setup", "_LEVEL", "System Aspect", 0, 0, "#0x01,0x1004,0x1003,0xF001"},
        {2, "Common/Setup", "_LEVEL", "Level Enable", 0, 0, "#0x01,0x1006,0x1005,0xF001"},
        {2, "Common/Setup", "_LEVEL", "Simul", 0, 0, "#0x01,0x1002,0x1001,0x0000"},
        {2, "Common/Setup", "_LEVEL", "System Format", 0, 0, "#0x01,0x1087,0x1087,0xF001"},
        {1, "M/E-1", "_ANY", "K1 CUT", 0, 0, "#0x04,0x0002,0x0000,0x0211"},
        {1, "Common/Setup", "_RISING", "Macro ? Rcl", 0, 12, "#0x02,0x0017,0x000C,0x0000"},
        {1, "P/P", "NOP", "DSK3 SS ? Rcl", 0, 4, "#0x00,0x0011,0x0004,0x0113"},
        {4, "Common/Setup", "_FALLING", "Aux ? O'ride Src ?", 2, 7, "#0x03,0x001D,0x0007,0x0602"},
    };
    for (const Case &c : cases) {
        select_port(c.port);
        trigger(c.trigger); // the trigger first: a port never set has no table yet
        target(c.target);
        // The action is looked up last, because trigger and target decide which table the list
        // shows.
        ASSERT_TRUE(action(c.action)) << c.action;
        // A zero means that the action has no such number, and the knob is left alone.
        if (c.k4)
            knob(4, c.k4);
        if (c.k5)
            knob(5, c.k5);
        sent();
        action_set();
        EXPECT_EQ(puts(), Lines{"put " + kGI + "@" + std::to_string(c.port) + c.want}) << c.action;
        // Window 0 means that no box asking for missing items came up.
        EXPECT_EQ(GetWindow(), 0) << c.action;
    }
}

TEST_F(GpiInputPage, ActionSetAsksForWhatIsMissingAndSendsNothing)
{
    GpiInputPort p = {};
    p.trigger = GPI_TRIG_NONE;
    char out[200];
    struct Case {
        uint32_t trigger;
        const GpiInputActionRow *row;
        int value, aux, source;
        const char *want;
    };
    const GpiInputActionRow *prefs = nullptr, *ss = nullptr, *aux = nullptr;
    // Tables end with a row of kind -1. The rows are found by name or by their two flag, so the
    // test does not depend on their position.
    for (const GpiInputActionRow *r = IN_SCU_CMN_notLevel_rising_falling; r->kind != -1; r++) {
        if (!std::strcmp(r->name, "Prefs Button ?"))
            prefs = r;
        if (!std::strcmp(r->name, "SS ? Rcl"))
            ss = r;
        if (r->two)
            aux = r;
    }
    // A null row would silently turn these cases into "no action chosen", so all three must be
    // found before they are used.
    ASSERT_TRUE(prefs && ss && aux);
    // With a return of -1, out holds the names of the missing items, joined by commas, and not a
    // line to send. Items already given drop out: with bus 4 set, "Aux Bus No, Src No" shrinks to
    // "Src No".
    const Case cases[] = {
        {GPI_TRIG_NONE, nullptr, 0, 0, 0, "Target, Trigger Type"},
        {2, prefs, 0, 0, 0, "No"},
        {2, ss, 0, 0, 0, "Reg No"},
        {3, aux, 0, 0, 0, "Aux Bus No, Src No"},
        {3, aux, 0, 4, 0, "Src No"},
        {GPI_TRIG_NONE, ss, 0, 0, 0, "Trigger Type, Reg No"},
    };
    for (const Case &c : cases) {
        p.trigger = c.trigger;
        p.value = c.value, p.aux = c.aux, p.source = c.source;
        EXPECT_EQ(panel_devinterface_gpiinput_putline(0, p, c.row, out, sizeof out), -1);
        EXPECT_STREQ(out, c.want);
    }

    open_gpi();
    action_set(); // nothing chosen: the box, no line
    EXPECT_EQ(GetWindow(), 4);
    // The box is closed before the sent lines are checked, so it does not stay open at the end of
    // the test.
    CloseWindow();
    EXPECT_TRUE(puts().empty());
}

TEST_F(GpiInputPage, LeavingTheEdgeTriggersDropsTheAuxOverride)
{
    open_gpi();
    port(1, "0x02,0x001D,0x000C,0x0605");
    EXPECT_STREQ(LS_GetData(2, 1, LS_GetNowLine(2)), "Aux ? O'ride Src ?");
    EXPECT_EQ(TmpPnlGpiIn.aux, 5);
    // The aux override exists in the rising and falling table alone. Going to _ANY swaps that
    // table, so the cursor falls back to row 0, and bus and source are zeroed so that they cannot
    // end up in a later put.
    trigger("_ANY");
    EXPECT_EQ(LS_GetNowLine(2), 0);
    EXPECT_STREQ(LS_GetData(2, 1, 0), "Master SS ? Rcl");
    EXPECT_EQ(TmpPnlGpiIn.aux, 0);
    EXPECT_EQ(TmpPnlGpiIn.source, 0);
    for (int r = 0; r < LS_GetNData(2); r++)
        EXPECT_STRNE(LS_GetData(2, 1, r), "Aux ? O'ride Src ?");
}

TEST_F(GpiInputPage, SourceNamesFollowTheSourceList)
{
    open_gpi();
    port(1, "0x02,0x001D,0x000C,0x0605");
    // The first field is the source number and the third its name. Port 1 uses source 12, so the
    // name appears in list 3 at once.
    notify("Engineering Setup@Panel@Xpt Assign@Source@List#12,x,CAMERA 12 LONG NAME,y");
    EXPECT_STREQ(LS_GetData(3, 0, 0), "12");
    // Names are cut to 16 characters: "CAMERA 12 LONG NAME" loses its last three.
    EXPECT_STREQ(LS_GetData(3, 1, 0), "CAMERA 12 LONG N");
    // Three refusals: a number above 80, a negative one and a line one field short. The last names
    // source 12 itself, so accepting it would show up as a changed name.
    notify("Engineering Setup@Panel@Xpt Assign@Source@List#81,x,NONE,y");
    notify("Engineering Setup@Panel@Xpt Assign@Source@List#-1,x,NONE,y");
    notify("Engineering Setup@Panel@Xpt Assign@Source@List#12,x,NONE");
    EXPECT_STREQ(LS_GetData(3, 1, 0), "CAMERA 12 LONG N");
    EXPECT_NE(log().find("GPI Input: source 81 outside 1-80"), std::string::npos);
}

TEST_F(GpiInputPage, DualLinkDisablesActionSetForSystemFormatAndSimul)
{
    switcher(64, 0, 0, 1);
    // If the switcher setup did not give dual link, the button checks below would test nothing, so
    // the test stops here.
    ASSERT_TRUE(isDualProc_DualLink());
    open_gpi();
    port(1, "0x01,0x1088,0x1087,0xF001");
    // Button 38 is Action Set. Its state follows the chosen action, so it comes back as soon as
    // the cursor reaches System Aspect.
    EXPECT_EQ(bt_state(38), 1);
    ASSERT_TRUE(action("Simul"));
    EXPECT_EQ(bt_state(38), 1);
    ASSERT_TRUE(action("System Aspect"));
    EXPECT_EQ(bt_state(38), 0);
}

TEST_F(GpiInputPage, TheLargestSwitchersHideSimul)
{
    switcher(512);
    open_gpi();
    // A level record on port 1 brings up the Common/Setup level table, which is the one that holds
    // Simul.
    port(1, "0x01,0x1088,0x1087,0xF001");
    for (int r = 0; r < LS_GetNData(2); r++)
        EXPECT_STRNE(LS_GetData(2, 1, r), "Simul");
    switcher(64);
    open_gpi(); // the page shows or hides it on creation
    port(1, "0x01,0x1088,0x1087,0xF001");
    bool simul = false;
    for (int r = 0; r < LS_GetNData(2); r++)
        simul = simul || !std::strcmp(LS_GetData(2, 1, r), "Simul");
    EXPECT_TRUE(simul);
}

TEST_F(GpiInputPage, HLSetOpensTheVariantOfTheSwitcher)
{
    struct Case {
        int model;
        const char *value;
        uint32_t want;
    };
    // The variant depends on both model and action. Formats on 256 and 128 open the converter
    // pages, while 16 has the plain page, as has System Aspect on 64.
    const Case cases[] = {
        {256, "0x01,0x1088,0x1087,0xF001", 0x73250202},
        {128, "0x01,0x1088,0x1087,0xF001", 0x73250102},
        {16, "0x01,0x1088,0x1087,0xF001", 0x73250002},
        {64, "0x01,0x1004,0x1003,0xF001", 0x73250002},
    };
    for (const Case &c : cases) {
        switcher(c.model);
        open_gpi();
        port(1, c.value);
        // The page request is cleared before the press, so a value left from opening the page
        // cannot pass for the result.
        GL_CreatePage = 0;
        press(("LOCAL@" + kGI + "@H/L Set").c_str());
        EXPECT_EQ(GL_CreatePage, c.want) << c.model;
        // The press leaves a page request pending; it is withdrawn before the next round opens its
        // own page.
        GL_CreatePage = 0;
    }
}

TEST_F(GpiInputPage, LockedPageSelectsButSetsNothing)
{
    lock_file(root, {kGpi});
    open_gpi();
    // These are the five targets, Action Set and the five triggers.
    for (int id : {33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53})
        EXPECT_EQ(bt_state(id), 1) << id;
    port(1, "0x02,0x001D,0x000C,0x0605");
    // An aux override would normally bring up number knobs; on a locked page none may be
    // registered.
    EXPECT_EQ(PnlGpiInNowKnob, nb_engsetup_panel_devinterface_gpiinput_noreg);
    select_port(1);
    EXPECT_EQ(PnlGpiInNowLine1, 0);
}

TEST_F(GpiInputPage, TopPageHidesTheEditorPortsOffTheNewerBoard)
{
    ASSERT_EQ(open(kTop), kTop);
    Lines lines = sent();
    EXPECT_TRUE(has(lines, "add Engineering Setup@Panel@Device Interface@P-Bus Control"));
    // The two editor port buttons depend on the board, so their hidden state, 2, is checked just
    // where IsKVB549 is false.
    if (!IsKVB549()) {
        EXPECT_EQ(bt_state(35), 2);
        EXPECT_EQ(bt_state(36), 2);
    }
    EXPECT_EQ(bt_state(33), 0);
    lock_file(root, {kTop});
    // The page is opened again because the lock takes effect on creation.
    ASSERT_EQ(open(kTop), kTop);
    // Buttons 35 and 36 are left out, since they may be hidden and would then report 2 instead of
    // 1.
    for (int id : {33, 34, 37, 38})
        EXPECT_EQ(bt_state(id), 1) << id;
}

} // namespace
