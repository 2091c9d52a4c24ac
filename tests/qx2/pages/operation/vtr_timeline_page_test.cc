// The DDR/VTR timeline pages in-process: their port and device
// subscriptions, the serial ports of the devices, the action details, the
// speed words and the speed knob, the action, Fit, Variable, timecode, file
// and test-fire puts, the lamps and greyed buttons, the grey rows of
// unselected regions, and what the rewind-action page does otherwise.
#include "qx2/draw/window_kinds.h"
#include "qx2/objects/kf.h"
#include "qx2/pages/operation/pc_device_vtr_timeline.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/pages_kit.h"
#include "tests/qx2/support/top_menu_memory_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Both timeline pages run here from notifications and button messages, and are checked through
// list cells, lamps, drawn pixels and the lines sent. A put doesn't change what is shown; that
// waits for the notification. Devices count from 1 in the paths and on the knob but from 0 in the
// lists and arrays. The rewind page takes part of its items from the Cueup&Play paths, so many
// tests run the same steps with other prefixes.
constexpr uint32_t kTimeline = 0x53320000, kRewind = 0x53320001;
const std::string T = "Device@DDR/VTR@Timeline@";
const std::string C = "Device@DDR/VTR@Cueup&Play@";
const std::string DCU1 = "Engineering Setup@DCU1@Serial Port Assign@";
const std::string DCU2 = "Engineering Setup@DCU2@Serial Port Assign@";
const std::string PNL = "Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@";

class VtrTimelinePages : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        pages_kit::PageTest::SetUp();
        SelectDevNo = 0;
        GL_DeviceNo = -1;
        for (int d = 0; d < VTR_DEVICES; d++) {
            // Each region is saved and then selected, so that no row is grey unless a test asks
            // for it. TearDown puts the saved ones back.
            saved_[d] = *KF_GetRegionStatus(28 + d);
            KF_GetRegionStatus(28 + d)->selected = 1;
        }
    }
    void TearDown() override
    {
        // A test that stops at a failed check may leave its entry window open, so it is closed
        // before the page goes.
        CloseWindow();
        pages_kit::PageTest::TearDown();
        for (int d = 0; d < VTR_DEVICES; d++)
            *KF_GetRegionStatus(28 + d) = saved_[d];
        SelectDevNo = 0;
    }
    static std::string cell(int list, int col, int row)
    {
        const char *t = LS_GetData(list, col, row);
        return t ? t : "";
    }
    std::vector<std::string> puts()
    {
        std::vector<std::string> out;
        // sent() hands over its lines once. Calling puts() therefore also throws away the lines of
        // other verbs collected so far.
        for (const std::string &l : sent())
            if (l.rfind("put ", 0) == 0)
                out.push_back(l);
        return out;
    }
    static bool disabled(int id) { return BT_Find(id)->disable[7] != 0; }
    static void knob(int id, int v) { lmsg(LMSG_KNOBVAR, id, v, 1); }
    static void btn(const std::string &path, const char *value = "*")
    {
        // The message carries pointers into path and value. The path is often a temporary of the
        // caller, so the message has to be handled before the call returns.
        lmsg(LMSG_BTNSEL, MsgArg(path.c_str()), MsgArg(value));
    }
    static std::vector<std::string> details(int row, int first = 4)
    {
        // From column 4 these are the start timecode, the word for the end action, the stop
        // timecode and the speed.
        std::vector<std::string> out;
        for (int c = first; c < first + 4; c++)
            out.push_back(cell(1, c, row));
        return out;
    }
    // Pixels of colour rgb in the rectangle once the page has drawn.
    int pixels(int x1, int y1, int x2, int y2, uint32_t rgb)
    {
        // Drawing happens on a tick; without it the count would be of the previous picture. Both
        // corners belong to the rectangle.
        tick(50);
        int n = 0;
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++)
                n += menu_kit::surface_rgb(screen.surface(), x, y) == rgb;
        return n;
    }
    KFRegion saved_[VTR_DEVICES];
    top_menu_memory_kit::Memory top_menu_;
};

// The lines of the DDR/VTR pages: their port and device items.
std::vector<std::string> mine(const std::vector<std::string> &lines)
{
    // The page sends lines for other objects as well. Filtering them out while keeping the order
    // lets a whole sequence be compared.
    std::vector<std::string> out;
    for (const std::string &l : lines)
        if (l.find("Serial Port Assign") != std::string::npos || l.find("DDR/VTR") != std::string::npos)
            out.push_back(l);
    return out;
}

// Builds the port lines in the order the page sends them: all 60 ports of one item, DCU1 before
// DCU2, then the next item, and at the end the 60 panel assignments. That makes 3 * 60 + 60 = 240.
std::vector<std::string> port_lines(const std::string &verb)
{
    std::vector<std::string> out;
    for (const char *kind : {"SCU Select", "Device Type Set", "Name Set"})
        for (const std::string &dcu : {DCU1, DCU2})
            for (int p = 1; p <= 30; p++)
                out.push_back(verb + " " + dcu + kind + "@" + std::to_string(p));
    for (int i = 0; i < 60; i++)
        out.push_back(verb + " " + PNL + std::to_string(i) + "@Device Assign");
    return out;
}

TEST_F(VtrTimelinePages, TimelineSubscribesPortsThenDevicesAndTurnsTallyBackOn)
{
    open(kTimeline);
    std::vector<std::string> s = sent();
    std::vector<std::string> want = port_lines("add");
    ASSERT_EQ(want.size(), 240u);
    EXPECT_EQ(want[0], "add Engineering Setup@DCU1@Serial Port Assign@SCU Select@1");
    // The two Tally Back items come before the devices, and each of the 12 devices follows with
    // its eight items together.
    std::vector<std::string> devices = {"add " + T + "Tally Back", "add " + C + "Tally Back"};
    for (int n = 1; n <= 12; n++) {
        std::string k = "@" + std::to_string(n);
        for (const std::string &l : {C + "Current Status", C + "Current Time", T + "Current File", T + "File Name",
                                     T + "Action", T + "Start TC", T + "Stop TC", T + "Speed"})
            devices.push_back("add " + l + k);
    }
    want.insert(want.end(), devices.begin(), devices.end());
    // Tally Back is switched on only after all the items are subscribed.
    want.push_back("put " + T + "Tally Back#true");
    want.push_back("put " + C + "Tally Back#true");
    s = mine(s);
    EXPECT_EQ(s, want);

    lmsg(LMSG_LISTSEL, 1, 3);
    CreatePage(0x00110000);
    s = sent();
    s = mine(s);
    std::vector<std::string> gone = port_lines("remove");
    // On leaving, Tally Back is switched off before the device items are removed but after the
    // ports are.
    gone.push_back("put " + T + "Tally Back#false");
    gone.push_back("put " + C + "Tally Back#false");
    for (const std::string &d : devices)
        gone.push_back("remove " + d.substr(4));
    EXPECT_EQ(s, gone);
    // The row chosen in the list is stored on leaving, for the next page to start with.
    EXPECT_EQ(SelectDevNo, 3);
}

TEST_F(VtrTimelinePages, RewindActionSubscribesItsOwnItemsAndReadsTheModes)
{
    open(kRewind);
    std::vector<std::string> s = sent();
    std::vector<std::string> want = port_lines("add");
    want.push_back("add " + C + "Tally Back");
    for (int n = 1; n <= 12; n++) {
        std::string k = "@" + std::to_string(n);
        for (const std::string &l :
             {C + "Current Status", C + "Current Time", C + "Start TC", C + "Stop TC", C + "Speed", C + "Mode",
              T + "Rewind@File Name", T + "Rewind@Current File", T + "Rewind@Action", T + "Rewind@File Set"})
            want.push_back("add " + l + k);
    }
    want.push_back("put " + C + "Tally Back#true");
    // The modes are also read explicitly, after Tally Back has been switched on.
    for (int n = 1; n <= 12; n++)
        want.push_back("read " + C + "Mode@" + std::to_string(n));
    s = mine(s);
    EXPECT_EQ(s, want);
    CreatePage(0x00110000);
    s = sent();
    s = mine(s);
    // Stops the test before the indexes below reach past a list that is too short. The first 240
    // entries are the ports, so 239 is the last of them.
    ASSERT_GT(s.size(), 241u);
    EXPECT_EQ(s[239], "remove " + PNL + "59@Device Assign");
    EXPECT_EQ(s[240], "put " + C + "Tally Back#false");
    EXPECT_EQ(s[241], "remove " + C + "Tally Back");
    // This page never switched the timeline's Tally Back on and must not switch it off either.
    EXPECT_EQ(std::count(s.begin(), s.end(), "put " + T + "Tally Back#false"), 0);
    EXPECT_EQ(s.back(), "remove " + T + "Rewind@File Set@12");
}

TEST_F(VtrTimelinePages, DetailsFollowTheAction)
{
    open(kTimeline);
    // Words are hex with or without "0x" and leading zeros: 1000 is 00:00:10:00 and 0x00010000 is
    // 00:01:00:00.
    notify(T + "Start TC@1#1000");
    notify(T + "Stop TC@1#0x00010000");
    notify(T + "Action@1#Start");
    EXPECT_EQ(cell(1, 3, 0), "Start");
    EXPECT_EQ(details(0), (std::vector<std::string>{"00:00:10:00", "Stop", "00:01:00:00", ""}));
    notify(T + "Speed@1#1F4");
    // A speed takes the place of the stop point. 0x1F4 is 500 tenths of a percent, shown as 50%,
    // and the word "Stop" and its timecode disappear.
    EXPECT_EQ(details(0), (std::vector<std::string>{"00:00:10:00", "", "", " 50%"}));
    notify(T + "Speed@1#FFFFFFFF");
    notify(T + "Stop TC@1#FFFFFFFF");
    // FFFFFFFF stands for no value. With speed and stop timecode both gone, Start shows its start
    // timecode alone.
    EXPECT_EQ(details(0), (std::vector<std::string>{"00:00:10:00", "", "", ""}));
    notify(T + "Action@1#Cueup");
    EXPECT_EQ(details(0), (std::vector<std::string>{"00:00:10:00", "", "", ""}));
    notify(T + "Action@1#Stop");
    EXPECT_EQ(details(0), (std::vector<std::string>{"", "", "", ""}));
    // Stop has just blanked the details, so Cueup is sent first to give the unknown action
    // something to leave in place.
    notify(T + "Action@1#Cueup");
    notify(T + "Action@1#Other");
    EXPECT_EQ(cell(1, 3, 0), "Other");
    // An unknown action shows its own name but leaves the details as the action before it had
    // them.
    EXPECT_EQ(details(0), (std::vector<std::string>{"00:00:10:00", "", "", ""}));
    notify(T + "Action@1#No Assign");
    EXPECT_EQ(cell(1, 3, 0), "-");
    EXPECT_EQ(details(0), (std::vector<std::string>{"", "", "", ""}));
}

TEST_F(VtrTimelinePages, SecondPressOfTheActionPutsNoAssignAndTheLampsFollowTheNotification)
{
    for (uint32_t page : {kTimeline, kRewind}) {
        SCOPED_TRACE(page);
        bool rw = page == kRewind;
        std::string action = rw ? T + "Rewind@Action@" : T + "Action@";
        std::string button = rw ? "LOCAL@Device@VTR@Timeline@Rewind Action@Action" : "LOCAL@Device@VTR@Timeline@Action";
        open(page);
        notify(action + "1#Start");
        // Button 33 belongs to Cueup, 34 to Start and 35 to Stop.
        EXPECT_EQ(BT_GetLamp(34), 1);
        EXPECT_EQ(BT_GetLamp(33), 0);
        sent();
        btn(button, "Start");
        btn(button, "Stop");
        btn(button, "Rewind");
        // Pressing the action already set takes it off, so Start gives "No Assign". The press on
        // Stop still sends Stop, and "Rewind", which is no action, sends no put.
        EXPECT_EQ(puts(), (std::vector<std::string>{"put " + action + "1#No Assign", "put " + action + "1#Stop"}));
        notify(action + "1#No Assign");
        // The same "No Assign" shows as "Off" on the rewind page and as "-" on the timeline.
        EXPECT_EQ(cell(1, 3, 0), rw ? "Off" : "-");
        EXPECT_EQ(BT_GetLamp(33), 0);
        EXPECT_EQ(BT_GetLamp(34), 0);
        EXPECT_EQ(BT_GetLamp(35), 0);
        CreatePage(0x00110000);
    }
}

TEST_F(VtrTimelinePages, VariableKnobGivesTheSpeedWord)
{
    open(kTimeline);
    sent();
    struct Case {
        int knob;
        std::string word;
    } cases[] = {{-25, "8000FA"}, {200, "7D0"}, {0, "0"}, {-100, "8003E8"}, {201, "8003E8"}, {-101, "8003E8"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.knob);
        knob(2, c.knob);
        btn("LOCAL@Device@VTR@Timeline@Timecode Set@Variable Set");
        EXPECT_EQ(puts(), (std::vector<std::string>{"put " + T + "Speed@1#" + c.word}));
    }
    btn("LOCAL@Device@VTR@Timeline@Timecode Clear@Variable Set");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put " + T + "Speed@1#FFFFFFFF"}));
}

TEST_F(VtrTimelinePages, SpeedNotificationsShowThePercentageAndMoveTheKnob)
{
    open(kTimeline);
    struct Case {
        const char *word, *shown;
        // A shown speed has a blank where a negative one has its minus. A word too large, such as
        // 1000000, and text that is no number both give an empty cell and a knob at 0.
        int knob;
    } cases[] = {{"FFFFFFFF", "", 0}, {"1F4", " 50%", 50}, {"8000FA", "-25%", -25}, {"0x7D0", " 200%", 200},
                 {"1000000", "", 0}, {"speed", "", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word);
        notify(T + "Speed@1#" + c.word);
        EXPECT_EQ(cell(3, 1, 3), c.shown);
        EXPECT_EQ(NB_GetVar(2), c.knob);
        // The variable holds sign and magnitude, not a negative number: -25 is 0x800000 | 250.
        EXPECT_EQ(VtrTimelineVariable, c.knob < 0 ? (0x800000 | -c.knob * 10) : c.knob * 10);
    }
    // Another device's speed leaves the knob.
    notify(T + "Speed@2#1F4");
    EXPECT_EQ(NB_GetVar(2), 0);
    // Device 2's speed is stored even though the knob belongs to device 1, and it appears once
    // that row is chosen below.
    EXPECT_EQ(std::string(VtrTimeline[1].speed), " 50%");
    LS_SetNowLine(1, 1); // the list moves its cursor, then reports the row
    lmsg(LMSG_LISTSEL, 1, 1);
    EXPECT_EQ(NB_GetVar(2), 50);
    EXPECT_EQ(NB_GetVar(1), 2);
    EXPECT_EQ(cell(3, 1, 3), " 50%");
}

TEST_F(VtrTimelinePages, FitAndCueupNeedTheirTimecodes)
{
    open(kTimeline);
    EXPECT_TRUE(disabled(37));
    EXPECT_TRUE(disabled(33));
    sent();
    // Pressed without any timecode and again with only the start: neither press may send. The
    // exact comparison at the end finds just the put of the third press.
    btn("LOCAL@Device@VTR@Timeline@Fit@Variable Set");
    notify(T + "Start TC@1#1000");
    EXPECT_TRUE(disabled(37));
    // Cueup needs only the start timecode, while Fit needs the stop as well, since it works
    // between two points.
    EXPECT_FALSE(disabled(33));
    btn("LOCAL@Device@VTR@Timeline@Fit@Variable Set");
    notify(T + "Stop TC@1#2000");
    EXPECT_FALSE(disabled(37));
    btn("LOCAL@Device@VTR@Timeline@Fit@Variable Set");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put " + T + "Speed Fit#1"}));
    // A timecode word that is no time shows blank: Fit is greyed again.
    notify(T + "Stop TC@1#99999999");
    EXPECT_EQ(cell(3, 1, 2), "");
    EXPECT_TRUE(disabled(37));
    EXPECT_NE(log().find("99999999 is no timecode, shown blank"), std::string::npos);
}

TEST_F(VtrTimelinePages, TimecodeTestFireAndFilePuts)
{
    open(kTimeline);
    // Knob value 4 is list row 3. Using a device other than the first shows that the puts take the
    // chosen number.
    knob(1, 4);
    notify(T + "Start TC@4#00100000");
    sent();
    btn("LOCAL@Device@VTR@Timeline@Timecode Clear@Start TC");
    btn("LOCAL@Device@VTR@Timeline@Timecode Clear@Stop TC");
    btn("LOCAL@Device@VTR@Timeline@Test Fire@Test Fire");
    btn("LOCAL@Device@VTR@Timeline@Timecode Set@Start TC");
    EXPECT_EQ(GetWindow(), 2);
    // The largest entry is the last frame of a day at 30 frames a second: 24 * 3600 * 30 - 1 =
    // 2591999.
    EXPECT_EQ(std::string(popup::MaxText), "2591999");
    CloseWindow();
    // Clearing puts FFFFFFFF. The Set button only opened its window, so it adds no line here.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put " + T + "Start TC@4#FFFFFFFF", "put " + T + "Stop TC@4#FFFFFFFF",
                                                "put " + T + "Test Fire@VTR/DDR@4#true"}));
    CreatePage(0x00110000);

    open(kRewind);
    // The device chosen on the timeline page is taken over through the page change.
    EXPECT_EQ(LS_GetNowLine(1), 3);
    notify(C + "Start TC@4#00100000");
    notify(T + "Rewind@Current File@4#CLIP 7");
    sent();
    btn("LOCAL@Device@VTR@Timeline@Rewind Action@Timecode Clear@Start TC");
    btn("LOCAL@Device@VTR@Timeline@Rewind Action@Timecode Clear@Stop TC");
    btn("LOCAL@Device@VTR@Timeline@Rewind Action@Timecode Clear@Variable Set");
    knob(2, -25);
    btn("LOCAL@Device@VTR@Timeline@Rewind Action@Timecode Set@Variable Set");
    btn("LOCAL@Device@VTR@Timeline@Rewind Action@Test Fire");
    btn("LOCAL@Device@VTR@Timeline@Rewind Action@File Set");
    btn("LOCAL@Device@VTR@Timeline@Fit@Variable Set"); // not on this page
    btn("LOCAL@Device@VTR@Timeline@Rewind Action@Timecode Set@Stop TC");
    EXPECT_EQ(GetWindow(), 2);
    CloseWindow();
    // The timecodes and the speed of this page go to the Cueup&Play items, and only test fire and
    // file name to the Rewind ones. File Set sends the current file as the new file name.
    EXPECT_EQ(puts(), (std::vector<std::string>{
                          "put " + C + "Start TC@4#FFFFFFFF", "put " + C + "Stop TC@4#FFFFFFFF",
                          "put " + C + "Speed@4#FFFFFFFF", "put " + C + "Speed@4#8000FA",
                          "put " + T + "Rewind@Test Fire@VTR/DDR@4#0", "put " + T + "Rewind@File Name@4#CLIP 7"}));
}

TEST_F(VtrTimelinePages, EnteredTimecodesAddTrimResultsToTheShownTimecode)
{
    open(kTimeline);
    notify(T + "Start TC@1#00100000");
    notify(T + "Stop TC@1#00200000");
    sent();
    // A leading "T" adds the entry to the timecode shown: 00:10:00:00 plus one second is the word
    // 100100. The word is sent without leading zeros.
    ddrvtr_timeline_starttc_sel_core("T00:00:01:00");
    // 00:20:00:00 less one frame is 00:19:59:29, as a second has 30 frames.
    ddrvtr_timeline_stoptc_sel_core("T-00:00:00:01");
    // Without the "T" the entry replaces the timecode and the shown one plays no part.
    ddrvtr_timeline_stoptc_sel_core("01:00:00:00");
    // 23:50 added to 00:20 would be 24:10, past the end of the day, so no put is sent.
    ddrvtr_timeline_stoptc_sel_core("T23:50:00:00");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put " + T + "Start TC@1#100100", "put " + T + "Stop TC@1#195929",
                                                "put " + T + "Stop TC@1#1000000"}));
    CreatePage(0x00110000);
    open(kRewind);
    notify(C + "Stop TC@1#00200000");
    sent();
    ddrvtr_timeline_rwact_stoptc_sel_core("T00:00:00:01");
    ddrvtr_timeline_rwact_starttc_sel_core("00:00:00:01");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put " + C + "Stop TC@1#200001", "put " + C + "Start TC@1#1"}));
    int32_t w = 0;
    EXPECT_EQ(vtr_entered_word("Start TC", "T00:00:01:00", "00:10:00:00", 2591999, &w), 0);
    EXPECT_EQ(w, 0x100100);
    // A blank timecode counts as zero for a trim, which leaves the one second entered.
    EXPECT_EQ(vtr_entered_word("Start TC", "T00:00:01:00", "", 2591999, &w), 0);
    EXPECT_EQ(w, 0x100);
    // Ten frames less one second would be below zero. This and an entry of 99 hours return -1,
    // where a usable entry returns 0.
    EXPECT_EQ(vtr_entered_word("Start TC", "T-00:00:01:00", "00:00:00:10", 2591999, &w), -1);
    EXPECT_EQ(vtr_entered_word("Start TC", "T99:00:01:00", "00:00:00:10", 2591999, &w), -1);
}

TEST_F(VtrTimelinePages, PortsReachTheDeviceOnceAssigned)
{
    open(kTimeline);
    knob(1, 3);
    // The port's texts arrive before any device is assigned to it. They have to wait in
    // SerialPortInfo, as the order of notifications isn't fixed.
    notify(DCU1 + "Name Set@4#DECK A");
    notify(DCU1 + "Device Type Set@4#VTR");
    notify(DCU1 + "SCU Select@4#SCU2");
    EXPECT_EQ(cell(2, 1, 0), "");
    EXPECT_EQ(SerialPortInfo[3].scu, 2);
    notify(PNL + "3@Device Assign#2");
    EXPECT_EQ(cell(2, 1, 0), "DECK A");
    EXPECT_EQ(std::string(VtrTimeline[2].device_type), "VTR");
    // The notification names the row from 0, but the record keeps the device number from 1, so row
    // 2 is stored as 3.
    EXPECT_EQ(SerialPortInfo[3].device, 3);
    notify(DCU1 + "Name Set@4#DECK B");
    EXPECT_EQ(cell(2, 1, 0), "DECK B");
    // DCU2's ports are 30-59.
    notify(DCU2 + "Name Set@1#DECK C");
    notify(PNL + "30@Device Assign#0");
    EXPECT_EQ(std::string(VtrTimeline[0].port_name), "DECK C");
    // DCU2's port 1 is index 30, and the row keeps that index as its port.
    EXPECT_EQ(VtrTimeline[0].port, 30);
    // A P-Bus device type is kept as a blank.
    notify(DCU2 + "Device Type Set@1#P-Bus");
    EXPECT_EQ(std::string(SerialPortInfo[30].device_type), " ");
    EXPECT_EQ(std::string(VtrTimeline[0].device_type), " ");
    // "No Assign" frees the port; the row keeps its texts.
    notify(PNL + "3@Device Assign#No Assign");
    // 255 marks a port without a device.
    EXPECT_EQ(SerialPortInfo[3].device, 255);
    notify(DCU1 + "Name Set@4#DECK D");
    // Port 3 no longer belongs to the device, so its new name doesn't reach the row, which still
    // shows the last one from before.
    EXPECT_EQ(cell(2, 1, 0), "DECK B");
    // Dropped: port numbers 0 and 31, index 60, a device row 12, a short path.
    SerialPortRecord before[60];
    std::copy(SerialPortInfo, SerialPortInfo + 60, before);
    for (const std::string &l : {DCU1 + "Name Set@0#X", DCU1 + "Name Set@31#X", DCU2 + "Name Set@x#X",
                                 PNL + "60@Device Assign#1", PNL + "5@Device Assign#12", PNL + "5@Device Assign#x",
                                 PNL + "-1@Device Assign#1", PNL + "5@Other#1", std::string("Engineering Setup@DCU1@Serial Port Assign#X")})
        notify(l);
    // All 60 records are compared, as a number out of range could also have hit a neighbouring
    // port.
    for (int i = 0; i < 60; i++) {
        EXPECT_EQ(std::string(SerialPortInfo[i].port_name), before[i].port_name) << i;
        EXPECT_EQ(SerialPortInfo[i].device, before[i].device) << i;
    }
    // The handlers return -1 for what they drop and 0 for what they take. Device row 11 is the
    // last one accepted.
    EXPECT_EQ(ddrvtr_timeline_serialport_tally_dcu((DCU1 + "Name Set@31").c_str(), "X"), -1);
    EXPECT_EQ(ddrvtr_timeline_serialport_tally_panel((PNL + "60@Device Assign").c_str(), "1"), -1);
    EXPECT_EQ(ddrvtr_timeline_serialport_tally_panel((PNL + "5@Device Assign").c_str(), "11"), 0);
}

TEST_F(VtrTimelinePages, DeviceNotificationsOfTheSettingLists)
{
    open(kTimeline);
    notify(C + "Current Status@1#Rec");
    notify(C + "Current Time@1#FFFFFFFF");
    notify(T + "Current File@1#CLIP 1");
    notify(T + "File Name@1#CLIP 2");
    EXPECT_EQ(cell(2, 1, 1), "CLIP 1");
    EXPECT_EQ(cell(2, 1, 2), "");
    EXPECT_EQ(cell(2, 1, 3), "Rec");
    EXPECT_EQ(cell(3, 1, 0), "CLIP 2");
    EXPECT_EQ(cell(2, 0, 0), "Port Name");
    EXPECT_EQ(cell(3, 0, 1), "Start TC ");
    // The status "Rec" is drawn in red. Only some red is asked for, not a number of pixels, so the
    // check doesn't hang on the shape of the letters.
    EXPECT_GT(pixels(180, 303, 395, 324, 0xFF0000), 0);
    notify(C + "Current Status@1#Stop");
    EXPECT_EQ(pixels(180, 303, 395, 324, 0xFF0000), 0);
    // A file name of a single blank counts as no name.
    notify(T + "File Name@1# ");
    EXPECT_EQ(cell(3, 1, 0), "");
    notify(C + "Current Time@1#01000000");
    EXPECT_EQ(cell(2, 1, 2), "01:00:00:00");
    // Values on the Tally Back items must be taken without disturbing the lists; the time shown
    // stays as it was.
    notify(T + "Tally Back#1,0,1,F,FF");
    notify(C + "Tally Back#FFF,FFF");
    EXPECT_EQ(cell(2, 1, 2), "01:00:00:00");
}

TEST_F(VtrTimelinePages, RegionsGiveRegisterAndKeyFrameAndGreyUnselectedRowsOnTheMainPageOnly)
{
    // Region 28 is the first device's, so this one belongs to device 2 in list row 1. Its values
    // are set before the page opens and must be there at once.
    KFRegion *r = KF_GetRegionStatus(28 + 1);
    r->effect = 12;
    r->now_kf = 3;
    r->count = 9;
    r->selected = 0;
    open(kTimeline);
    EXPECT_EQ(cell(1, 1, 1), "12");
    EXPECT_EQ(cell(1, 2, 1), "3/9");
    // Row 1's device number is grey, row 2's white.
    EXPECT_GT(pixels(100, 120, 134, 141, 0x787878), 0);
    EXPECT_EQ(pixels(100, 142, 134, 163, 0x787878), 0);
    r->selected = 1;
    // Changing the region alone doesn't redraw the row; the message makes the page look at the
    // selection again.
    lmsg(LMSG_REGSELCHANGE);
    EXPECT_EQ(pixels(100, 120, 134, 141, 0x787878), 0);
    r->now_kf = 4;
    // This message carries the region itself, so that the page can find the row it belongs to.
    lmsg(LMSG_REGIONSTATUS, MsgArg(r));
    EXPECT_EQ(cell(1, 2, 1), "4/9");
    CreatePage(0x00110000);

    r->selected = 0;
    open(kRewind);
    EXPECT_EQ(cell(1, 1, 1), "12");
    // The rewind page shows the register but leaves the key frame blank, and draws the unselected
    // region's row without grey.
    EXPECT_EQ(cell(1, 2, 1), "");
    EXPECT_EQ(pixels(100, 120, 139, 141, 0x787878), 0);
}

TEST_F(VtrTimelinePages, RewindActionShowsTheCueupSettingsAndTheMode)
{
    open(kRewind);
    notify(C + "Start TC@2#1000");
    notify(T + "Start TC@2#2000"); // the timeline's own: not this page's
    notify(T + "Rewind@Action@2#Cueup");
    notify(C + "Mode@2#Grayout_Loop");
    EXPECT_EQ(cell(1, 3, 1), "Cueup");
    // Ten seconds from the Cueup&Play item, not the twenty of the timeline's own, which this page
    // must ignore.
    EXPECT_EQ(details(1), (std::vector<std::string>{"00:00:10:00", "", "", ""}));
    // The "Grayout_" in front is not part of the text shown, and "Normal" shows as blank.
    EXPECT_EQ(cell(1, 8, 1), "Loop");
    notify(C + "Mode@2#Normal");
    EXPECT_EQ(cell(1, 8, 1), "");
    notify(T + "Rewind@File Name@2#CLIP 9");
    // The real list moves its cursor before it reports the row, so the test does both in that
    // order.
    LS_SetNowLine(1, 1);
    lmsg(LMSG_LISTSEL, 1, 1);
    EXPECT_EQ(cell(3, 1, 0), "CLIP 9");
    // The lamps and greyed buttons follow the row just chosen: device 2 has the action Cueup and a
    // start timecode, so the button is lit and can be used.
    EXPECT_EQ(BT_GetLamp(33), 1);
    EXPECT_FALSE(disabled(33));
}

} // namespace
