// The GPI Timeline page (5311.0) and its Rewind Action sub-page (5311.1) in
// process: the lines each sends when built and left, the assignment
// notifications with the refused ones, Set with its search for a port in
// use, All OFF, Test Fire, the port kinds and their knob, and the
// selections kept across visits.
#include "tests/qx2/pages/operation/device_timeline_kit.h"

#include <string>
#include <vector>

namespace {

using device_timeline_kit::DevicePage;

constexpr uint32_t kGpi = 0x53110000, kRwact = 0x53110001;
const std::string kOut = "Device@GPI Timeline@GPI Output Assign@";
const std::string kRw = "Device@GPI Timeline@Rewind Action@Set@";

class GpiTimeline : public DevicePage {};

std::vector<std::string> each_entry(const std::string &verb, const std::string &item, const std::string &value = "")
{
    std::vector<std::string> v;
    for (int n = 1; n <= 8; n++)
        v.push_back(verb + " " + item + std::to_string(n) + value);
    return v;
}

std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(GpiTimeline, EachPageSubscribesItsEntriesAndTheMainPageTheTallyBack)
{
    open(kGpi);
    EXPECT_EQ(item_lines(), join({"put Device@GPI Timeline@Tally Back#true"}, each_entry("add", kOut)));
    open(kRwact);
    EXPECT_EQ(item_lines(), join(join({"put Device@GPI Timeline@Tally Back#false"}, each_entry("remove", kOut)),
                            each_entry("add", kRw)));
    open(0x00110000);
    EXPECT_EQ(lines("remove Device"), each_entry("remove", kRw));
}

TEST_F(GpiTimeline, AssignmentNotificationsFillTheirRow)
{
    struct Row {
        const char *item;
        const char *value;
        int row;
        const char *text;
        const char *kind;
        int port;
    } rows[] = {
        {"1", "OFF,0", 0, "OFF", "OFF", 0},
        {"2", "DCU,12", 1, "DCU-12", "DCU", 12},
        {"8", "SCU,3", 7, "SCU-3", "SCU", 3},
        {"3", "DCU, 50", 2, "DCU-50", "DCU", 50},       // one blank after the comma is skipped
        {"4", "DCU,1234567", 3, "DCU-123", "DCU", 1234567}, // the text stops at 7 characters
        {"5", "Xyzzy,7", 4, "Xyzzy", "Xyz", 7},          // a word not of a port: the word alone
    };
    open(kGpi);
    for (const Row &r : rows) {
        SCOPED_TRACE(r.value);
        notify(kOut + r.item + "#" + r.value);
        EXPECT_EQ(cell(1, 1, r.row), r.text);
        EXPECT_STREQ(GpiTL_Out[r.row].text, r.text);
        EXPECT_STREQ(GpiTL_Out[r.row].kind, r.kind);
        EXPECT_EQ(GpiTL_Out[r.row].port, r.port);
        EXPECT_EQ(cell(1, 0, r.row), std::to_string(r.row + 1));
    }
    // The sub-page reads its own items only.
    open(kRwact);
    notify(kOut + "1#SCU,4");
    notify(kRw + "1#SCU,4");
    EXPECT_EQ(cell(1, 1, 0), "SCU-4");
    EXPECT_STREQ(GpiTL_Out[0].text, "OFF");
}

TEST_F(GpiTimeline, BadAssignmentNotificationsAreRefusedAndLogged)
{
    open(kGpi);
    notify(kOut + "2#SCU,5");
    const std::string refused[] = {
        kOut + "0#SCU,1",   kOut + "9#SCU,1",  kOut + "2x#SCU,1", kOut + "#SCU,1",
        kOut + "-1#SCU,1",  kOut + "2#SCU",    kOut + "2#",       kOut + "2#SCU,abc",
        kOut + "2#SCU,1,2", kOut + "2#SCU,",   kOut + "2#SCU,99999999999",
        kOut + "2#SCU," + std::string(300, '7'),
    };
    for (const std::string &line : refused) {
        notify(line);
        EXPECT_STREQ(GpiTL_Out[1].text, "SCU-5") << line;
        EXPECT_EQ(GpiTL_Out[1].port, 5) << line;
    }
    for (const char *part : {"item \"9\" is not 1 to 8", "item \"2x\" is not 1 to 8", "has no two fields",
                             "entry 2 number \"abc\" is not a number", "entry 2 number \"1,2\" is not a number", "too long"})
        EXPECT_NE(log().find(part), std::string::npos) << part << "\n" << log();
}

TEST_F(GpiTimeline, SetOnAPortInUseShowsWhereItIsAndSendsNothing)
{
    open(kGpi);
    notify(kOut + "6#SCU,3");
    row(2, 1); // SCU
    knob(3, 3);
    sent();
    press("LOCAL@Device@GPI Timeline@GPI Timeline@Set");
    EXPECT_TRUE(lines("put ").empty());
    EXPECT_EQ(GpiTL_OutSel, 5);
    EXPECT_EQ(LS_GetNowLine(1), 5);
    EXPECT_EQ(NB_GetVar(1), 6);
    // A port not in use goes to the chosen output.
    row(1, 1);
    knob(3, 4);
    press("LOCAL@Device@GPI Timeline@GPI Timeline@Set");
    EXPECT_EQ(lines("put "), std::vector<std::string>{"put " + kOut + "2#SCU,4"});
    row(2, 2); // DCU 1: DCU-1 is nowhere
    press("LOCAL@Device@GPI Timeline@GPI Timeline@Set");
    EXPECT_EQ(lines("put "), std::vector<std::string>{"put " + kOut + "2#DCU,1"});
    // The list changes only with the notification.
    EXPECT_STREQ(GpiTL_Out[1].text, "");
}

TEST_F(GpiTimeline, SetWithKindOffAlwaysSendsTheOffAssignment)
{
    open(kGpi);
    notify(kOut + "4#OFF,0");
    notify(kOut + "5#OFF,0");
    knob(1, 4);
    knob(2, 1);
    sent();
    press("LOCAL@Device@GPI Timeline@GPI Timeline@Set");
    EXPECT_EQ(lines("put "), std::vector<std::string>{"put " + kOut + "4#OFF,0"});
}

TEST_F(GpiTimeline, AllOffQueuesEightPutsAndTestFireItsPut)
{
    open(kGpi);
    sent();
    press("LOCAL@Device@GPI Timeline@GPI Timeline@All OFF");
    EXPECT_EQ(lines("put "), each_entry("put", kOut, "#OFF,0"));
    press("LOCAL@Device@GPI Timeline@GPI Timeline@Test Fire");
    EXPECT_EQ(lines("put "), std::vector<std::string>{"put Device@GPI Timeline@Test Fire@GPI#true"});
    // The sub-page's buttons on its own paths; the main page's paths do nothing there.
    open(kRwact);
    sent();
    press("LOCAL@Device@GPI Timeline@GPI Timeline@All OFF");
    press("LOCAL@Device@GPI Timeline@GPI Timeline@Set");
    EXPECT_TRUE(lines("put ").empty());
    press("LOCAL@Device@GPI Timeline@Rewind Action@All OFF");
    EXPECT_EQ(lines("put "), each_entry("put", kRw, "#OFF,0"));
    press("LOCAL@Device@GPI Timeline@Rewind Action@Test Fire");
    EXPECT_EQ(lines("put "), std::vector<std::string>{"put Device@GPI Timeline@Rewind Action@Test Fire@GPI#0"});
    row(1, 7);
    knob(2, 3);
    knob(3, 50);
    press("LOCAL@Device@GPI Timeline@Rewind Action@Set");
    EXPECT_EQ(lines("put "), std::vector<std::string>{"put " + kRw + "8#DCU,50"});
}

TEST_F(GpiTimeline, TheKindDecidesThePortKnob)
{
    open(kGpi);
    EXPECT_EQ(knob_with("SCU\nPort No"), -1);
    EXPECT_EQ(knob_with("DCU\nPort No"), -1);
    EXPECT_EQ(cell(2, 1, 0), "OFF");
    EXPECT_EQ(cell(2, 1, 1), "SCU-1");
    EXPECT_EQ(cell(2, 1, 2), "DCU-1");
    row(2, 1);
    EXPECT_EQ(knob_with("SCU\nPort No"), 3);
    EXPECT_EQ(NB_GetVar(2), 2);
    sent();
    knob(3, 5); // at once in list 2, nothing sent
    EXPECT_EQ(cell(2, 1, 1), "SCU-5");
    EXPECT_TRUE(lines().empty());
    knob(3, 9); // beyond the SCU's ports
    EXPECT_EQ(GpiTL_DevPort[1], 5);
    knob(2, 3); // DCU: its own port number on knob 3
    EXPECT_EQ(knob_with("SCU\nPort No"), -1);
    EXPECT_EQ(knob_with("DCU\nPort No"), 3);
    EXPECT_EQ(NB_GetVar(3), 1);
    EXPECT_EQ(LS_GetNowLine(2), 2);
    knob(3, 50);
    EXPECT_EQ(cell(2, 1, 2), "DCU-50");
    knob(3, 51);
    EXPECT_EQ(GpiTL_DevPort[2], 50);
    row(2, 0); // off: no port knob
    EXPECT_EQ(knob_with("DCU\nPort No"), -1);
    EXPECT_EQ(knob_with("SCU\nPort No"), -1);
    knob(3, 4);
    EXPECT_EQ(GpiTL_DevPort[1], 5);
    // Rows and values beyond the lists and knobs change nothing.
    row(2, 3);
    knob(2, 4);
    knob(2, 0);
    row(1, 8);
    knob(1, 9);
    knob(1, 0);
    EXPECT_EQ(GpiTL_DevSel, 0);
    EXPECT_EQ(GpiTL_OutSel, 0);
}

TEST_F(GpiTimeline, SelectionsAndPortsOutliveThePageRowsDoNot)
{
    open(kGpi);
    notify(kOut + "3#DCU,7");
    knob(1, 3);
    row(2, 2);
    knob(3, 7);
    open(0x00110000);
    open(kGpi);
    EXPECT_EQ(GpiTL_OutSel, 2);
    EXPECT_EQ(LS_GetNowLine(1), 2);
    EXPECT_EQ(NB_GetVar(1), 3);
    EXPECT_EQ(LS_GetNowLine(2), 2);
    EXPECT_EQ(knob_with("DCU\nPort No"), 3);
    EXPECT_EQ(NB_GetVar(3), 7);
    EXPECT_STREQ(GpiTL_Out[2].text, "");
    EXPECT_EQ(cell(1, 1, 2), "");
    // Out-of-range selections left by hand start on the first rows.
    open(0x00110000);
    GpiTL_OutSel = 9;
    GpiTL_DevSel = 3;
    GpiTL_DevPort[1] = -4;
    open(kGpi);
    EXPECT_EQ(GpiTL_OutSel, 0);
    EXPECT_EQ(GpiTL_DevSel, 0);
    EXPECT_EQ(GpiTL_DevPort[1], 1);
    // The sub-page keeps its own.
    open(kRwact);
    EXPECT_EQ(GpiTL_Rwact_OutSel, 0);
    EXPECT_EQ(NB_GetVar(1), 1);
}

TEST_F(GpiTimeline, PageMatchesItsReference)
{
    open(kGpi);
    notify(kOut + "1#SCU,3");
    notify(kOut + "2#DCU,12");
    notify(kOut + "3#OFF,0");
    notify(kOut + "8#SCU,8");
    row(2, 2);
    knob(3, 12);
    row(1, 1);
    knob(1, 2);
    for (int i = 0; i < 5; i++)
        tick(50);
    EXPECT_EQ(pages_kit::ref_diff(screen.surface(), 0, 0, 799, 599, "device_gpitl"), 0)
        << "the page differs from tests/qx2/refs/device_gpitl.png";
}

} // namespace
