// GPI Output page: the action tables by source and trigger, the port
// notifications and the names the port list shows, the notifications it
// refuses, the put of Action Set and Test Fire, the items Action Set asks
// for, the knob tables, and the locked page.
#include "qx2/draw/window.h"
#include "qx2/objects/ls_status.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/devif/gpi_output.h"
#include "qx2/runtime/dispatch.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

constexpr uint32_t kOut = 0x73250003;
// Notifications and puts carry this bare path, while the page's own buttons carry it behind
// LOCAL@, so a test presses through kLocal and expects lines built from kGO.
const std::string kGO = "Engineering Setup@Panel@Device Interface@GPI Output";
const std::string kLocal = "LOCAL@" + kGO;

// Walks the table up to the row whose kind is -1, which ends it and is not collected; a null table
// gives an empty list.
std::vector<std::string> names(const GpiOutputActionRow *t)
{
    std::vector<std::string> out;
    for (; t && t->kind != -1; t++)
        out.push_back(t->name);
    return out;
}

class GpiOutputPage : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // The port records and the composition are globals that outlive a fixture, so without this
        // a test would start from what the one before it left.
        GpiOutput_Reset();
    }
    // Opens the page and throws away what it sent while opening, so that a later sent() holds only
    // what the test itself caused. A failed ASSERT here ends this helper alone; the calling test
    // goes on.
    void open_out()
    {
        ASSERT_EQ(open(kOut), kOut);
        sent();
    }
    // Plays a notification for port n, counted from 1; the number is passed on unchecked.
    void port(int n, const std::string &value) { notify(kGO + "@" + std::to_string(n) + "#" + value); }
    void source(const char *s) { press_value((kLocal + "@Source").c_str(), s); }
    void trigger(const char *t) { press_value((kLocal + "@Trigger Type").c_str(), t); }
    // Knob 3 is the pulse width, 4 the timing counted from 1 and 5 the register, so timing 0x0001
    // in a notification stands as 2 on knob 4.
    void knob(int id, int v) { SendMessage(LMSG_KNOBVAR, id, v, 1, 0); }
    // Ports count from 1 and list rows from 0: port 6 is row 5.
    void select_port(int n) { SendMessage(LMSG_LISTSEL, 1, n - 1, 0, 0); }
    // Looks for the exact name among the rows list 2 holds at this moment, so trigger and source
    // must have filled it first. False means the current table has no such action.
    bool action(const char *name)
    {
        for (int r = 0; r < LS_GetNData(2); r++)
            if (LS_GetData(2, 1, r) && !std::strcmp(LS_GetData(2, 1, r), name)) {
                LS_SetNowLine(2, r);
                SendMessage(LMSG_LISTSEL, 2, r, 0, 0);
                return true;
            }
        return false;
    }
    // Joins columns 1 to 4 of a port's row with bars. A null cell reads as empty, so a cell
    // blanked with a space stays distinct from one without text.
    std::string row(int n)
    {
        std::string out;
        for (int c = 1; c <= 4; c++) {
            const char *t = LS_GetData(1, c, n - 1);
            out += std::string(c > 1 ? "|" : "") + (t ? t : "");
        }
        return out;
    }
    // Empties the queue of sent lines as well, so a second call sees only newer puts.
    Lines puts() { return with_verbs(sent(), {"put"}); }
};

TEST_F(GpiOutputPage, TablesHoldTheirRowsInOrder)
{
    EXPECT_EQ(names(OUT_SCU_ME2_Status), (std::vector<std::string>{"K1 SS ? Rcl", "K2 SS ? Rcl", "K3 SS ? Rcl",
                                                                   "K4 SS ? Rcl", "K1 On", "K2 On", "K3 On", "K4 On",
                                                                   "No Action"}));
    // A target packs the bank in its highest hex digit (1 is P/P, 2 to 4 are M/E-1 to M/E-3) and
    // the keyer in its lowest. Row 5 is K2 On of M/E-2, hence 0x312.
    EXPECT_EQ(OUT_SCU_ME2_Status[5].target, 0x312);
    EXPECT_EQ(OUT_SCU_ME3_notStatus[3].target, 0x414);
    EXPECT_EQ(names(OUT_SCU_PP_Status)[7], "DSK4 On");
    EXPECT_EQ(OUT_SCU_PP_Status[7].target, 0x114);
    EXPECT_EQ(names(OUT_SCU_CMN_notStatus), (std::vector<std::string>{"KF Run", "No Action"}));
    const std::vector<std::string> cmn = names(OUT_SCU_CMN_Status);
    // Must stop the test on a short table, because the checks below index up to 20 and would read
    // past the vector.
    ASSERT_EQ(cmn.size(), 22u);
    EXPECT_EQ(cmn[4], "PREFS 1");
    EXPECT_EQ(cmn[19], "PREFS 16");
    EXPECT_EQ(cmn[20], "Device Recording");
    EXPECT_EQ(OUT_SCU_CMN_Status[1].kind, 0x418);
    EXPECT_EQ(OUT_SCU_CMN_Status[20].kind, 0x28);

    struct Case {
        uint32_t trigger;
        int32_t kind, target;
        const GpiOutputActionRow *want;
    };
    // Trigger 1 picks the Status tables and 2 to 4 the notStatus ones; 0 with nothing else gives
    // the No Action table. With target 0 the kind must belong to the Common table of that trigger:
    // kind 9 is found under trigger 2 but not under 1. Otherwise the target names the bank, and
    // its last digit must be a keyer 1 to 4, so 0x210 and 0x415 give null.
    const Case cases[] = {
        {0, 0, 0, OUT_SCU_NoAct},
        {2, 9, 0, OUT_SCU_CMN_notStatus},
        {1, 0x419, 0, OUT_SCU_CMN_Status},
        {1, 0x1F, 0, OUT_SCU_CMN_Status},
        {1, 9, 0, nullptr},
        {4, 0x1F, 0, nullptr},
        {3, 0x11, 0x113, OUT_SCU_PP_notStatus},
        {1, 0x02, 0x214, OUT_SCU_ME1_Status},
        {4, 0x11, 0x311, OUT_SCU_ME2_notStatus},
        {1, 0x11, 0x414, OUT_SCU_ME3_Status},
        {2, 0x11, 0x210, nullptr},
        {2, 0x11, 0x415, nullptr},
        {5, 0, 0, nullptr},
        {255, 0, 0, nullptr},
    };
    for (const Case &c : cases)
        EXPECT_EQ(panel_devinterface_gpioutput_get_actlist(c.trigger, c.kind, c.target), c.want)
            << c.trigger << " " << c.kind << " " << c.target;
}

TEST_F(GpiOutputPage, CreationSubscribesThePortsAndRemovesThemOnLeaving)
{
    // Opened directly rather than with open_out(), which would discard the add lines checked here.
    ASSERT_EQ(open(kOut), kOut);
    Lines lines = sent();
    for (int n = 1; n <= 8; n++)
        EXPECT_TRUE(has(lines, "add " + kGO + "@" + std::to_string(n))) << n;
    EXPECT_STREQ(LS_GetData(1, 0, 7), "8");
    EXPECT_EQ(PnlGpiOutNowKnob, nb_engsetup_panel_devinterface_gpioutput_noreg);
    // Opening another page is what makes this one leave and drop its subscriptions.
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    EXPECT_TRUE(has(sent(), "remove " + kGO + "@8"));
}

TEST_F(GpiOutputPage, PortNotificationsShowTheirActions)
{
    open_out();
    struct Case {
        int port;
        const char *value, *want;
    };
    // The fields are trigger, kind, value, pulse width, timing and target. For port 2, trigger 2
    // is _RISING, kind 0x11 with target 0x212 is K2 of M/E-1, value 3 replaces the question mark,
    // timing 1 shows as F2 and 0x000A as 10. Status shows neither timing nor width, and _ANY shows
    // no width even when one was sent, as port 5 does with its 5.
    const Case cases[] = {
        {4, "0x01,0x001F,0x000C,0x0000,0x0000,0x0000", "PREFS 12|Status| | "},
        {2, "0x02,0x0011,0x0003,0x000A,0x0001,0x0212", "M/E-1 K2 SS 3 Rcl|_RISING|F2|10"},
        {3, "0x03,0x0002,0x0000,0x003C,0x0002,0x0000", " |_FALLING|-|60"}, // no table: stored, name blank
        {5, "0x04,0x0011,0x0002,0x0005,0x0000,0x0114", "P/P DSK4 SS 2 Rcl|_ANY|F1| "},
        {6, "0x00,0x0009,0x0000,0x0000,0x0000,0x0000", "KF Run|NOP| | "},
        {7, "0x01,0x0002,0x0000,0x0000,0x0000,0x0413", "M/E-3 K3 On|Status| | "},
        {8, "0x02,0x0011,0x0001,0x003D,0x0000,0x0211", "M/E-1 K1 SS 1 Rcl|_RISING|F1| "}, // pulse 61 blank
        {1, "0xFF,0x0000,0x0000,0x0000,0x0000,0x0000", " ||| "}, // never received: stays blank
    };
    for (const Case &c : cases) {
        port(c.port, c.value);
        EXPECT_EQ(row(c.port), c.want) << c.value;
    }
    EXPECT_EQ(LS_GetStatus(1, 1, 5), 1); // NOP greys its action
    // Port 3 is index 2. Kind 0x02 without a target has no table under trigger 3, yet the trigger
    // itself is kept.
    EXPECT_EQ(PnlGpiOut[2].table, nullptr);
    EXPECT_EQ(PnlGpiOut[2].trigger, 3u);
}

TEST_F(GpiOutputPage, BadPortNotificationsAreRefusedAndLogged)
{
    open_out();
    port(2, "0x02,0x0011,0x0003,0x000A,0x0001,0x0212");
    const std::string before = row(2);
    // Each line is the accepted one with a single change: an extra path level, port 0, 9 or -1,
    // five fields, seven fields, a field that is not hexadecimal, a signed field, and a pulse
    // width of 0xFFFF.
    const std::string bad[] = {
        kGO + "@2@x#0x02,0x0011,0x0003,0x000A,0x0001,0x0212", kGO + "@0#0x02,0x0011,0x0003,0x000A,0x0001,0x0212",
        kGO + "@9#0x02,0x0011,0x0003,0x000A,0x0001,0x0212",   kGO + "@-1#0x02,0x0011,0x0003,0x000A,0x0001,0x0212",
        kGO + "@2#0x02,0x0011,0x0003,0x000A,0x0001",          kGO + "@2#0x02,0x0011,0x0003,0x000A,0x0001,0x0212,0x0",
        kGO + "@2#0x02,0x00zz,0x0003,0x000A,0x0001,0x0212",   kGO + "@2#0x02,-0x11,0x0003,0x000A,0x0001,0x0212",
        kGO + "@2#0x02,0x0011,0x0003,0xFFFF,0x0001,0x0212",
    };
    for (const std::string &line : bad) {
        notify(line);
        EXPECT_EQ(row(2), before) << line;
        EXPECT_EQ(PnlGpiOut[1].value, 3) << line;
    }
    EXPECT_NE(log().find("GPI Output: port 9 outside 1-8"), std::string::npos);
    // A wrong field count is logged with the value as it came, while the width below is logged in
    // decimal, 0xFFFF as 65535.
    EXPECT_NE(log().find("GPI Output: port 2 value 0x02,0x0011,0x0003,0x000A,0x0001 is not six hexadecimal fields"),
              std::string::npos);
    EXPECT_NE(log().find("GPI Output: port 2 pulse width 65535 out of range"), std::string::npos);
}

TEST_F(GpiOutputPage, ActionSetPutsTheComposedAction)
{
    open_out();
    // Every port gets an all-zero record first, so none is still in its never-received state when
    // an action is composed on it.
    for (int n = 1; n <= 8; n++)
        port(n, "0x00,0x0000,0x0000,0x0000,0x0000,0x0000");
    struct Case {
        int port;
        const char *trigger, *source, *action;
        int pulse, timing, reg;
        const char *want;
    };
    // A put has the field order of a notification. For port 2, width 10 becomes 0x000A, knob 4 at
    // 2 becomes timing 0x0001, and register 3 fills the value field. In the Common rows the value
    // comes from the action itself: PREFS 5 sends 0x0005.
    const Case cases[] = {
        {1, "Status", "Common", "PREFS 5", 0, 0, 0, "@1#0x01,0x001F,0x0005,0x0000,0x0000,0x0000"},
        {2, "_RISING", "M/E-1", "K2 SS ? Rcl", 10, 2, 3, "@2#0x02,0x0011,0x0003,0x000A,0x0001,0x0212"},
        {3, "_ANY", "P/P", "DSK1 SS ? Rcl", 0, 3, 4, "@3#0x04,0x0011,0x0004,0x0000,0x0002,0x0111"},
        {4, "Status", "M/E-3", "K4 On", 0, 0, 0, "@4#0x01,0x0002,0x0000,0x0000,0x0000,0x0414"},
        {5, "_FALLING", "Common", "KF Run", 60, 1, 0, "@5#0x03,0x0009,0x0000,0x003C,0x0000,0x0000"},
        {6, "NOP", "M/E-2", "No Action", 0, 0, 0, "@6#0x00,0x0000,0x0000,0x0000,0x0000,0x0000"},
        {7, "Status", "Common", "Device Recording", 0, 0, 0, "@7#0x01,0x0028,0x0000,0x0000,0x0000,0x0000"},
    };
    for (const Case &c : cases) {
        select_port(c.port);
        // Trigger and source together pick the action table, so both are pressed before action()
        // searches it.
        trigger(c.trigger);
        source(c.source);
        ASSERT_TRUE(action(c.action)) << c.action;
        // A zero in the case means the knob is left alone, not turned to zero.
        if (c.pulse)
            knob(3, c.pulse);
        if (c.timing)
            knob(4, c.timing);
        if (c.reg)
            knob(5, c.reg);
        // Drops anything the choosing sent, so puts() sees the answer to Action Set alone.
        sent();
        press((kLocal + "@Action Set").c_str());
        EXPECT_EQ(puts(), Lines{"put " + kGO + c.want}) << c.action;
        EXPECT_EQ(GetWindow(), 0) << c.action;
    }
    // Port 2 was put with value 3, but its record changes only when a notification comes back.
    EXPECT_EQ(PnlGpiOut[1].value, 0); // the page's own puts change nothing stored
}

TEST_F(GpiOutputPage, ActionSetAsksForWhatIsMissingAndSendsNothing)
{
    // The line builder is called on a hand-made port, which reaches combinations without going
    // through the page's buttons.
    GpiOutputPort p = {};
    std::strcpy(p.number, "1");
    std::strcpy(p.pulse, "0");
    char out[200];
    struct Case {
        uint32_t trigger;
        const GpiOutputActionRow *row;
        const char *pulse;
        uint32_t timing;
        int value;
        const char *want;
    };
    // The first row has a question mark in its name and so needs a register; KF Run needs none.
    const GpiOutputActionRow *ss = &OUT_SCU_ME1_notStatus[0], *run = &OUT_SCU_CMN_notStatus[0];
    // Trigger 255, timing 255 and a width or register of 0 count as not chosen. Rising and falling
    // need both width and timing, _ANY only the timing, and Status neither, which is why the last
    // case asks for the register alone although its timing is 255.
    const Case cases[] = {
        {255, nullptr, "0", 255, 0, "Target, Trigger Type"},
        {2, run, "0", 255, 0, "Pulse Width, Pulse Timing"},
        {3, ss, "5", 255, 0, "Pulse Timing, Reg No"},
        {4, ss, "0", 255, 2, "Pulse Timing"},
        {1, ss, "0", 255, 0, "Reg No"},
    };
    for (const Case &c : cases) {
        p.trigger = c.trigger;
        p.row = c.row;
        std::strcpy(p.pulse, c.pulse);
        p.timing = c.timing;
        p.value = c.value;
        // The buffer serves both results: with -1 it holds the list of missing items, with 0 the
        // finished put line.
        EXPECT_EQ(panel_devinterface_gpioutput_putline(p, 0, out, sizeof out), -1) << c.want;
        EXPECT_STREQ(out, c.want);
    }
    // _ANY sends no pulse width and asks for none.
    p.trigger = 4, p.row = run, p.timing = 1;
    std::strcpy(p.pulse, "0");
    ASSERT_EQ(panel_devinterface_gpioutput_putline(p, 0, out, sizeof out), 0);
    EXPECT_STREQ(out, ("put " + kGO + "@1#0x04,0x0009,0x0000,0x0000,0x0001,0x0000").c_str());

    // The same refusal through the page, where no port has received anything: a window opens in
    // place of a put.
    open_out();
    press((kLocal + "@Action Set").c_str());
    EXPECT_EQ(GetWindow(), 4);
    CloseWindow();
    EXPECT_TRUE(puts().empty());
}

TEST_F(GpiOutputPage, SourceWaitsForATriggerAndTestFireFiresTheCursorPort)
{
    open_out();
    source("M/E-1"); // no trigger chosen: nothing, not even the lamp
    EXPECT_EQ(BT_GetOnOff(33), 0);
    EXPECT_EQ(LS_GetNData(2), 0);
    // The composition has to stay without a table too, or a later Action Set could work from a
    // source that was never accepted.
    EXPECT_EQ(TmpPnlGpiOut.table, nullptr);
    select_port(6);
    sent();
    // The put carries the port number, 6, and not the row index 5.
    press((kLocal + "@Test Fire").c_str());
    EXPECT_EQ(puts(), Lines{"put " + kGO + "@Test Fire#6"});
}

TEST_F(GpiOutputPage, TheCursorPortLightsItsSourceAndTriggerAndChoosesKnobs)
{
    open_out();
    // Port 1 is under the cursor when the page opens, so its notification also loads the
    // composition: lamps, action list and knobs.
    port(1, "0x02,0x0011,0x0003,0x000A,0x0001,0x0212");
    EXPECT_EQ(BT_GetOnOff(33), 1); // M/E-1
    EXPECT_EQ(BT_GetOnOff(49), 1); // _RISING
    // The action list keeps the question mark; the register number is filled in only in the port
    // list and is set here by knob 5.
    EXPECT_STREQ(LS_GetData(2, 1, LS_GetNowLine(2)), "K2 SS ? Rcl");
    // Two things choose the knob table: whether the action takes a register (reg or noreg), and
    // the trigger, with _st for Status and NOP, _any for _ANY and no suffix for an edge.
    EXPECT_EQ(PnlGpiOutNowKnob, nb_engsetup_panel_devinterface_gpioutput_reg);
    EXPECT_EQ(NB_GetVar(3), 10);
    EXPECT_EQ(NB_GetVar(4), 2);
    EXPECT_EQ(NB_GetVar(5), 3);
    port(1, "0x01,0x001F,0x0007,0x0000,0x0000,0x0000"); // PREFS 7
    EXPECT_EQ(BT_GetOnOff(37), 1);                      // Common
    EXPECT_EQ(BT_GetOnOff(52), 1);                      // Status
    EXPECT_STREQ(LS_GetData(2, 1, LS_GetNowLine(2)), "PREFS 7");
    EXPECT_EQ(PnlGpiOutNowKnob, nb_engsetup_panel_devinterface_gpioutput_noreg_st);
    trigger("_ANY"); // Common for _ANY: KF Run and No Action
    EXPECT_EQ(LS_GetNData(2), 2);
    // PREFS 7 is not among the two rows of the new table, so the cursor falls back to the first.
    EXPECT_EQ(LS_GetNowLine(2), 0);
    EXPECT_EQ(PnlGpiOutNowKnob, nb_engsetup_panel_devinterface_gpioutput_noreg_any);
    source("M/E-2");
    EXPECT_EQ(BT_GetOnOff(34), 1);
    EXPECT_EQ(PnlGpiOutNowKnob, nb_engsetup_panel_devinterface_gpioutput_reg_any);
    trigger("NOP");
    ASSERT_TRUE(action("K3 SS ? Rcl"));
    EXPECT_EQ(PnlGpiOutNowKnob, nb_engsetup_panel_devinterface_gpioutput_reg_st);
    port(3, "0x00,0x0000,0x0000,0x0000,0x0000,0x0000"); // another port: the composition stays
    EXPECT_STREQ(LS_GetData(2, 1, LS_GetNowLine(2)), "K3 SS ? Rcl");
}

TEST_F(GpiOutputPage, LockedPageSelectsButSetsNothing)
{
    // The lock has to be in place before the page opens, as the buttons are expected disabled
    // straight after creation.
    lock_file(root, {kOut});
    open_out();
    for (int id : {33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54})
        EXPECT_EQ(bt_state(id), 1) << id;
    EXPECT_EQ(PnlGpiOutNowKnob, nb_engsetup_panel_devinterface_gpioutput_noreg_st);
    port(2, "0x02,0x0011,0x0003,0x000A,0x0001,0x0212");
    select_port(2);
    // On an open page this port's register action would bring up the reg knobs; the locked page
    // stays on the table without them.
    EXPECT_EQ(PnlGpiOutNowKnob, nb_engsetup_panel_devinterface_gpioutput_noreg_st);
    // Knob 1 still follows the selected port, so looking through the ports works under the lock.
    EXPECT_EQ(NB_GetVar(1), 2);
}

} // namespace
