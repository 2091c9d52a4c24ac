// The DDR/VTR cue-up and play page in-process: its subscriptions, the
// device rows from the notifications (timecode words checked before they
// are shown), the mode lamps, the timecode entry and clear puts, the mode
// puts, the device selection and the page jump that names a device.
#include "qx2/draw/window_kinds.h"
#include "qx2/objects/kf.h"
#include "qx2/pages/operation/pc_device_vtr_cueup.h"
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

// Opens the cue-up page in process, feeds it notifications and operator messages, and checks the
// lines it sends, its list, its lamps and its globals; the last test calls the word helpers
// directly. Devices are numbered 1 to 12 in the protocol and on the knob, but 0 to 11 in the list
// rows and selection variables. Selection and region status are global, so the fixture resets or
// restores them around each test. Taking the sent lines empties them, which lets a test look at
// one step at a time.
constexpr uint32_t kCueup = 0x53310000;
const std::string P = "Device@DDR/VTR@Cueup&Play@";

class VtrCueup : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        pages_kit::PageTest::SetUp();
        SelectDevNo = 0;
        GL_DeviceNo = -1;
        // Device row d belongs to region 28 + d, so the twelve devices use regions 28 to 39. The
        // whole status is copied, because tests write into the live one.
        for (int d = 0; d < VTR_DEVICES; d++)
            saved_[d] = *KF_GetRegionStatus(28 + d);
    }
    void TearDown() override
    {
        // Some tests leave through a failed check with a window still open, so it is closed before
        // the base class takes the page environment down.
        CloseWindow();
        pages_kit::PageTest::TearDown();
        for (int d = 0; d < VTR_DEVICES; d++)
            *KF_GetRegionStatus(28 + d) = saved_[d];
        SelectDevNo = 0;
        GL_DeviceNo = -1;
    }
    static std::string cell(int col, int row)
    {
        const char *t = LS_GetData(1, col, row);
        // An empty cell may come back as a null pointer, from which a std::string must not be
        // built.
        return t ? t : "";
    }
    // Keeps the put lines and drops the others, such as the mode reads sent on a selection. The
    // dropped lines are gone as well, since sent() has already taken them.
    std::vector<std::string> puts()
    {
        std::vector<std::string> out;
        for (const std::string &l : sent())
            if (l.rfind("put ", 0) == 0)
                out.push_back(l);
        return out;
    }
    // The id must belong to a button of the open page, because the entry found is read directly.
    static bool disabled(int id) { return BT_Find(id)->disable[7] != 0; }
    // Pixels of colour rgb in a cell of the list (x from 100, rows 22 high
    // below the caption row).
    int pixels(int x1, int x2, int row, uint32_t rgb)
    {
        // Lets pending drawing reach the surface before pixels are counted. Row 1, for example,
        // then covers y from 76 + 22 * 2 = 120 to 141.
        tick(50);
        int n = 0;
        int y = 76 + 22 * (row + 1);
        for (int yy = y; yy < y + 22; yy++)
            for (int x = x1; x <= x2; x++)
                n += menu_kit::surface_rgb(screen.surface(), x, yy) == rgb;
        return n;
    }
    KFRegion saved_[VTR_DEVICES];
    top_menu_memory_kit::Memory top_menu_;
};

TEST_F(VtrCueup, SubscribesEveryDeviceOnCreationAndRemovesInTheSameOrder)
{
    open(kCueup);
    std::vector<std::string> s = sent();
    std::vector<std::string> want = {"put " + P + "Tally Back#true"};
    // Six items for each device in this order, then the twelve mode reads in a second pass, after
    // the last subscription.
    for (int n = 1; n <= 12; n++)
        for (const char *item : {"Current Status", "Current Time", "Start TC", "Stop TC", "Delay", "Mode"})
            want.push_back("add " + P + item + "@" + std::to_string(n));
    for (int n = 1; n <= 12; n++)
        want.push_back("read " + P + "Mode@" + std::to_string(n));
    // Opening the page also brings lines that do not concern this device group; they are removed
    // so that the exact comparison can hold.
    s.erase(std::remove_if(s.begin(), s.end(), [](const std::string &l) { return l.find("DDR/VTR") == std::string::npos; }),
            s.end());
    EXPECT_EQ(s, want);
    EXPECT_EQ(cell(0, 11), "12");
    EXPECT_EQ(VtrSelect, 0);

    lmsg(LMSG_LISTSEL, 1, 6);
    sent();
    CreatePage(0x00110000);
    s = sent();
    s.erase(std::remove_if(s.begin(), s.end(), [](const std::string &l) { return l.find("DDR/VTR") == std::string::npos; }),
            s.end());
    std::vector<std::string> gone = {"put " + P + "Tally Back#false"};
    // Entry 0 is the tally line and entries 1 to 72 are the 12 * 6 additions; substr(4) cuts off
    // "add ". The reads behind them have no counterpart on leaving.
    for (size_t i = 1; i < 73; i++)
        gone.push_back("remove " + want[i].substr(4));
    EXPECT_EQ(s, gone);
    // Leaving the page stores the row chosen above, from which the next visit starts.
    EXPECT_EQ(SelectDevNo, 6);
}

TEST_F(VtrCueup, NotificationsFillTheDeviceRows)
{
    // Values are hexadecimal words with two decimal digits per field, with or without "0x":
    // "100000" is 0x00100000 and shows as 00:10:00:00, and the delay 210 as 02:10. All ones shows
    // as "--" for the current time, and a delay of 0 as blank. A mode loses its "Grayout_" prefix,
    // and Normal is blank.
    open(kCueup);
    struct Case {
        std::string line;
        int col, row;
        std::string shown;
    } cases[] = {
        {P + "Current Time@1#FFFFFFFF", 3, 0, "--"},
        {P + "Current Time@2#0x01020304", 3, 1, "01:02:03:04"},
        {P + "Start TC@3#100000", 4, 2, "00:10:00:00"},
        {P + "Stop TC@12#0x23595929", 5, 11, "23:59:59:29"},
        {P + "Delay@4#0", 6, 3, ""},
        {P + "Delay@5#210", 6, 4, "02:10"},
        {P + "Current Status@6#Play", 2, 5, "Play"},
        {P + "Mode@7#Loop", 7, 6, "Loop"},
        {P + "Mode@8#Grayout_Recue", 7, 7, "Recue"},
        {P + "Mode@9#Normal", 7, 8, ""},
        // Words that are no timecode (a digit above 9, 24 hours, 30
        // frames, a bit outside the fields) and texts that are no word
        // show blank.
        {P + "Current Time@10#0x0000003A", 3, 9, ""},
        {P + "Start TC@10#24000000", 4, 9, ""},
        {P + "Stop TC@10#30", 5, 9, ""},
        {P + "Delay@10#8000", 6, 9, ""},
        {P + "Current Time@11#G1", 3, 10, ""},
        {P + "Start TC@11#", 4, 10, ""},
        {P + "Stop TC@11#123456789", 5, 10, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        notify(c.line);
        EXPECT_EQ(cell(c.col, c.row), c.shown);
    }
    EXPECT_NE(log().find("\"G1\" is no hexadecimal word, refused"), std::string::npos) << log();
    EXPECT_NE(log().find("24000000 is no timecode, shown blank"), std::string::npos) << log();
    // Device numbers outside 1-12 or not plain numbers change nothing.
    for (const char *line : {"Current Time@0#1", "Current Time@13#1", "Current Time@1x#1", "Current Time@#1",
                             "Current Time@01#1", "Current Time@1@2#1"})
        notify(P + line);
    // Row 0 still shows "--" from the first case. Had "1x", "01" or "1@2" been read as device 1,
    // the word 1 would have replaced it with a timecode.
    EXPECT_EQ(cell(3, 0), "--");
}

TEST_F(VtrCueup, RecordingStatusIsRed)
{
    open(kCueup);
    notify(P + "Current Status@2#Rec");
    EXPECT_GT(pixels(170, 254, 1, 0xFF0000), 0);
    // "Recording" begins with "Rec" but is drawn white, so the status is compared as a whole word.
    // The absence of red also shows that the cell was drawn anew.
    notify(P + "Current Status@2#Recording");
    EXPECT_EQ(pixels(170, 254, 1, 0xFF0000), 0);
    EXPECT_GT(pixels(170, 254, 1, 0xFFFFFF), 0);
}

TEST_F(VtrCueup, ModeOfTheSelectedDeviceLightsAndGreysTheModeButtons)
{
    open(kCueup);
    notify(P + "Mode@1#Grayout_Recue");
    // Button 50 is Recue and 49 is Loop. The prefix "Grayout_" disables both while the lamp still
    // shows the mode, and CmdMode keeps the bare name.
    EXPECT_EQ(BT_GetLamp(50), 1);
    EXPECT_EQ(BT_GetLamp(49), 0);
    EXPECT_TRUE(disabled(49));
    EXPECT_TRUE(disabled(50));
    EXPECT_EQ(std::string(CmdMode[0]), "Recue");
    notify(P + "Mode@1#Normal");
    EXPECT_EQ(BT_GetLamp(49), 0);
    EXPECT_EQ(BT_GetLamp(50), 0);
    EXPECT_FALSE(disabled(49));
    EXPECT_FALSE(disabled(50));
    EXPECT_EQ(cell(7, 0), "");
    notify(P + "Mode@1#Loop");
    EXPECT_EQ(BT_GetLamp(49), 1);
    // Another device's mode leaves the lamps alone.
    notify(P + "Mode@2#Grayout_Recue");
    EXPECT_EQ(BT_GetLamp(49), 1);
    EXPECT_FALSE(disabled(50));
}

TEST_F(VtrCueup, ModeButtonsPutTheNewModeOrNormalWhenPressedAgain)
{
    open(kCueup);
    notify(P + "Mode@1#Loop");
    sent();
    // Four presses give three puts. Loop is already on, so pressing it asks for Normal; Recue then
    // asks for Recue, and Recue again for Normal. No notification arrives in between, so the page
    // goes by the mode it last requested. The final "Normal" sends nothing.
    lmsg(LMSG_BTNSEL, MsgArg("LOCAL@Device@VTR@VTR@Mode"), MsgArg("Loop"));
    lmsg(LMSG_BTNSEL, MsgArg("LOCAL@Device@VTR@VTR@Mode"), MsgArg("Recue"));
    lmsg(LMSG_BTNSEL, MsgArg("LOCAL@Device@VTR@VTR@Mode"), MsgArg("Recue"));
    lmsg(LMSG_BTNSEL, MsgArg("LOCAL@Device@VTR@VTR@Mode"), MsgArg("Normal"));
    EXPECT_EQ(puts(), (std::vector<std::string>{"put " + P + "Mode@1#Grayout_Normal", "put " + P + "Mode@1#Grayout_Recue",
                                                "put " + P + "Mode@1#Grayout_Normal"}));
}

TEST_F(VtrCueup, ClearAndEnteredTimecodesPutTheWordsOfTheSelectedDevice)
{
    open(kCueup);
    // Row 2 is device 3, which is why the notifications and the expected puts carry 3.
    lmsg(LMSG_LISTSEL, 1, 2);
    notify(P + "Start TC@3#00100000");
    notify(P + "Delay@3#210");
    sent();
    press("LOCAL@Device@VTR@VTR@Timecode Clear@Start TC");
    press("LOCAL@Device@VTR@VTR@Timecode Clear@Stop TC");
    press("LOCAL@Device@VTR@VTR@Timecode Clear@Delay");
    // A leading "T" adds to the time last notified, not to the value last sent: 00:10:00:00 plus
    // one second gives 100100 although a clear was sent before it. In the same way the delay 02:10
    // plus 5 frames gives 215, not a sum with the 5929 just sent.
    vtr_starttc_sel_core("T00:00:01:00");
    vtr_stoptc_sel_core("01:02:03:04");
    vtr_delay_sel_core("00:00:59:29");
    vtr_delay_sel_core("T00:00:00:05");
    // Refused: sums outside the window's range, texts that are no time.
    vtr_delay_sel_core("T00:00:59:00");
    vtr_starttc_sel_core("T-00:10:00:01");
    vtr_starttc_sel_core("T23:50:00:00");
    vtr_stoptc_sel_core("25:00:00:00");
    vtr_stoptc_sel_core("00:00:0A:00");
    vtr_stoptc_sel_core("");
    EXPECT_EQ(puts(), (std::vector<std::string>{
                          "put " + P + "Start TC@3#FFFFFFFF", "put " + P + "Stop TC@3#FFFFFFFF", "put " + P + "Delay@3#0",
                          "put " + P + "Start TC@3#100100", "put " + P + "Stop TC@3#1020304", "put " + P + "Delay@3#5929",
                          "put " + P + "Delay@3#215"}));
    EXPECT_NE(log().find("\"25:00:00:00\" is no timecode from 0 to 2591999 frames, refused"), std::string::npos);
}

TEST_F(VtrCueup, SetButtonsOpenTheTimecodeEntry)
{
    open(kCueup);
    // The limits are in frames: 24 * 3600 * 30 - 1 = 2591999 is 23:59:59:29, and 60 * 30 - 1 =
    // 1799 is 59:29.
    struct Case {
        const char *path, *title, *upper;
    } cases[] = {
        {"LOCAL@Device@VTR@VTR@Timecode Set@Start TC", "Start TC", "2591999"},
        {"LOCAL@Device@VTR@VTR@Timecode Set@Stop TC", "Stop TC", "2591999"},
        {"LOCAL@Device@VTR@VTR@Timecode Set@Delay", "Delay", "1799"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        press(c.path);
        EXPECT_EQ(GetWindow(), 2);
        EXPECT_EQ(std::string(popup::MaxText), c.upper);
        EXPECT_EQ(std::string(popup::MinText), "0");
        CloseWindow();
    }
}

TEST_F(VtrCueup, ListAndKnobSelectTheDeviceAndReadItsMode)
{
    open(kCueup);
    sent();
    lmsg(LMSG_LISTSEL, 1, 4);
    EXPECT_EQ(VtrSelect, 4);
    // List and knob follow one another with an offset of one: row 4 sets the knob to 5, and knob
    // 12 selects row 11.
    EXPECT_EQ(NB_GetVar(1), 5);
    lmsg(LMSG_KNOBVAR, 1, 12, 1);
    EXPECT_EQ(VtrSelect, 11);
    EXPECT_EQ(LS_GetNowLine(1), 11);
    // Out of range: ignored.
    lmsg(LMSG_LISTSEL, 1, 12);
    lmsg(LMSG_KNOBVAR, 1, 0, 1);
    lmsg(LMSG_KNOBVAR, 1, 13, 1);
    lmsg(LMSG_LISTSEL, 2, 3);
    EXPECT_EQ(VtrSelect, 11);
    // Exactly two reads: the ignored messages send none, and moving the partner control does not
    // cause a second one.
    EXPECT_EQ(sent(), (std::vector<std::string>{"read " + P + "Mode@5", "read " + P + "Mode@12"}));
}

TEST_F(VtrCueup, PageJumpNamingADeviceSelectsItOnce)
{
    // Both globals name a device. The one from the page jump wins over the one kept from the last
    // visit, and is set back to -1 so that it counts for a single opening.
    SelectDevNo = 2;
    GL_DeviceNo = 4;
    open(kCueup);
    EXPECT_EQ(VtrSelect, 4);
    EXPECT_EQ(LS_GetNowLine(1), 4);
    EXPECT_EQ(NB_GetVar(1), 5);
    EXPECT_EQ(GL_DeviceNo, -1);
    GL_CreatePage = 0;
    CreatePage(0x00110000);
    EXPECT_EQ(SelectDevNo, 4);
    SelectDevNo = 30; // above 11: device 1
    open(kCueup);
    EXPECT_EQ(VtrSelect, 0);
}

TEST_F(VtrCueup, PageRequestWithADeviceOpensThePageOnIt)
{
    notify("Page#5331.0,D5");
    // "D5" counts from 1 and is stored as 4.
    EXPECT_EQ(GL_DeviceNo, 4);
    // Creates the page that the request left pending, or the cue-up page itself if none is
    // pending.
    ASSERT_EQ(CreatePage(GL_CreatePage ? GL_CreatePage : kCueup), 0);
    EXPECT_EQ(VtrSelect, 4);
    EXPECT_EQ(GL_DeviceNo, -1);
}

TEST_F(VtrCueup, RegisterOfTheDeviceRegionsFromTheirStatus)
{
    // Set before opening, so this value has to come from the page's own look at the region status;
    // the later ones arrive by message.
    KF_GetRegionStatus(28 + 2)->effect = 17;
    open(kCueup);
    EXPECT_EQ(cell(1, 2), "17");
    KFRegion *r = KF_GetRegionStatus(28 + 11);
    r->effect = 250;
    lmsg(LMSG_REGIONSTATUS, MsgArg(r));
    EXPECT_EQ(cell(1, 11), "250");
    // Region 1 lies outside 28 to 39, so no row may take its 99. The fixture does not save this
    // region, hence the restoring by hand.
    KFRegion *other = KF_GetRegionStatus(1);
    int before = other->effect;
    other->effect = 99;
    lmsg(LMSG_REGIONSTATUS, MsgArg(other));
    other->effect = before;
    for (int d = 0; d < 12; d++)
        EXPECT_NE(cell(1, d), "99");
}

TEST(VtrWords, TimecodeWordsAndSpeedWords)
{
    EXPECT_TRUE(vtr_tc_word_valid(-1));
    EXPECT_TRUE(vtr_tc_word_valid(0x23595929));
    // The top bit may be set on an otherwise valid time, here 10 frames, whereas bit 0x40000000
    // below is refused.
    EXPECT_TRUE(vtr_tc_word_valid(static_cast<int32_t>(0x80000010u)));
    // Hours 24, minutes 60, seconds 60 and frames 30 are each one past the end; then come digits
    // above 9 and bits outside the fields. 0xFFFFFFFE shows that of the words near -1, -1 itself
    // is the exception.
    for (uint32_t bad : {0x24000000u, 0x00600000u, 0x00006000u, 0x00000030u, 0x0000000Au, 0x000000A0u, 0x40000000u,
                         0x00800000u, 0x00008000u, 0x00000040u, 0xFFFFFFFEu})
        EXPECT_FALSE(vtr_tc_word_valid(static_cast<int32_t>(bad))) << std::hex << bad;
    // The word holds tenths of a percent with 0x800000 as the sign: 25 * 10 = 250 = 0xFA gives
    // 0x8000FA, and 200 * 10 = 2000 = 0x7D0.
    EXPECT_EQ(vtr_speed_word(-25), 0x8000FA);
    EXPECT_EQ(vtr_speed_word(200), 0x7D0);
    EXPECT_EQ(vtr_speed_word(0), 0);
    // Positive speeds start with a space where the minus would stand. 0x7FFFFF is 8388607 tenths,
    // shown as 838860 with the rest dropped. All ones is accepted and gives an empty text, while a
    // word above 24 bits is refused.
    struct Case {
        const char *value, *shown;
        int result;
    } cases[] = {
        {"FFFFFFFF", "", 0}, {"1F4", " 50%", 0}, {"8000FA", "-25%", 0}, {"0x7D0", " 200%", 0}, {"7FFFFF", " 838860%", 0},
        {"1000000", "", -1}, {"FFFFFFFE", "", -1}, {"x", "", -1}, {"", "", -1},
    };
    for (const Case &c : cases) {
        // Filled beforehand to prove that a refusal also empties the buffer.
        char out[16] = "junk";
        EXPECT_EQ(vtr_speed_text("speed", c.value, out, sizeof out), c.result) << c.value;
        EXPECT_STREQ(out, c.shown) << c.value;
    }
}

} // namespace
