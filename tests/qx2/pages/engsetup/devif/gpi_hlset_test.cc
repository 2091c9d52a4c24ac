// GPI Input H/L Set pages: the level values each action offers, the put of
// H Set and L Set on the port and on the format converters, the converter
// notifications they refuse, the "Frame Delay" buttons of the second
// converter, the red equal sides, the port turning into a non-level
// action, the inert page and the locked page.
#include "qx2/objects/ls_status.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/devif/gpi_hlset.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <cstring>
#include <string>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

// The low halves 0x0002, 0x0102 and 0x0202 select the three variants of the H/L Set page: port
// alone, port with two converters, and port with the first converter.
constexpr uint32_t kGpi = 0x73250001, kHL = 0x73250002, kHLFc = 0x73250102, kHLFcE = 0x73250202;
const std::string kGI = "Engineering Setup@Panel@Device Interface@GPI Input";
// Button presses carry the "LOCAL@" prefix. Notifications and the lines sent out use kGI without
// it.
const std::string kHLPath = "LOCAL@" + kGI + "@H/L Set";
const std::string kFCA = "Engineering Setup@Panel@Device Interface@FC Format Assign";

// Tests seed a port through the GPI Input page and then open an H/L Set variant, which works on
// the port under that page's cursor. The globals behind this outlive a page, so each test starts
// from a reset port table, no converter boards and model 64.
class GpiHLSetPage : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        GpiInput_Reset();
        std::memset(FCBoardExist, 0, sizeof FCBoardExist);
        switcher(64);
    }
    void TearDown() override
    {
        // The board flags are global; clearing them here keeps the board that the Frame Delay test
        // turns on out of later tests.
        std::memset(FCBoardExist, 0, sizeof FCBoardExist);
        PageTest::TearDown();
    }
    // Port n holds value when the H/L Set page `page` opens on it.
    void open_on(uint32_t page, int n, const std::string &value)
    {
        // A failed ASSERT in this helper ends the helper and not the calling test, so the checks
        // after the call still run and may fail as a consequence.
        ASSERT_EQ(open(kGpi), kGpi);
        // The value has to arrive before the H/L Set page opens, because a page opened on a port
        // without a record stays inert even when a notification follows.
        notify(kGI + "@" + std::to_string(n) + "#" + value);
        // Ports count from 1 and list rows from 0, so port 3 is chosen as row 2.
        SendMessage(LMSG_LISTSEL, 1, n - 1, 0, 0);
        ASSERT_EQ(PnlGpiInNowLine1, n - 1);
        ASSERT_EQ(open(page), page);
    }
    // Puts the level-list cursor on the row showing name.
    bool item(const char *name)
    {
        // Returns false when no row shows the name, which the Frame Delay test uses to prove that
        // the row is absent.
        for (int r = 0; r < LS_GetNData(4); r++)
            if (LS_GetData(4, 1, r) && !std::strcmp(LS_GetData(4, 1, r), name)) {
                // Knob 1 counts from 1 while the list cursor counts from 0: row 4 is sent as 5.
                // The return value then confirms that the cursor really moved there.
                SendMessage(LMSG_KNOBVAR, 1, r + 1, 1, 0);
                return LS_GetNowLine(4) == r;
            }
        return false;
    }
    std::vector<std::string> items()
    {
        std::vector<std::string> out;
        for (int r = 0; r < LS_GetNData(4); r++)
            out.push_back(LS_GetData(4, 1, r));
        return out;
    }
    std::string cell(int list, int row)
    {
        // An empty cell gives a null pointer, which would break the std::string, so it becomes "".
        const char *t = LS_GetData(list, 1, row);
        return t ? t : "";
    }
};

TEST_F(GpiHLSetPage, CreationShowsThePortAndItsLevelValues)
{
    // The four fields are trigger, H code, L code and target. 0x1088 shows as 1080i/59.94 in list
    // 2 and 0x1087 as 1080i/50 in list 3.
    open_on(kHL, 1, "0x01,0x1088,0x1087,0xF001");
    const Lines lines = sent();
    EXPECT_TRUE(has(lines, "add " + kGI + "@1"));
    EXPECT_STREQ(LS_GetData(1, 0, 0), "1");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "System Format");
    EXPECT_STREQ(LS_GetData(2, 0, 0), "H");
    EXPECT_STREQ(LS_GetData(3, 0, 0), "L");
    EXPECT_EQ(cell(2, 0), "1080i/59.94");
    EXPECT_EQ(cell(3, 0), "1080i/50");
    EXPECT_EQ(items(), (std::vector<std::string>{"480i/59.94", "576i/50", "720P/50", "720P/59.94", "1080i/50",
                                                 "1080i/59.94", "1080i/60", "1080PsF/23.976", "1080PsF/24",
                                                 "1080PsF/25", "1080PsF/29.97", "1080PsF/30", "1080P/50",
                                                 "1080P/59.94"}));
    // State 0 is an enabled button and 1 a disabled one; 49 and 50 are the port's own H Set and L
    // Set.
    EXPECT_EQ(bt_state(49), 0);
    EXPECT_EQ(bt_state(50), 0);
    // The level cursor starts at row 0 and not at the stored value, with knob 1 at the matching 1.
    EXPECT_EQ(LS_GetNowLine(4), 0);
    EXPECT_EQ(NB_GetVar(1), 1);
    // Opening another page is what makes this one give up its subscription.
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    EXPECT_TRUE(has(sent(), "remove " + kGI + "@1"));
}

TEST_F(GpiHLSetPage, EachLevelActionOffersItsOwnValues)
{
    struct Case {
        int model;
        const char *value;
        std::vector<std::string> want;
    };
    // The third case stores the same format pair as the creation test, but model 512 offers 7
    // formats where model 64 offers 14.
    const Case cases[] = {
        {64, "0x01,0x1004,0x1003,0xF001", {"4:3", "16:9"}},
        {64, "0x01,0x1006,0x1005,0xF001", {"Disable", "Enable"}},
        {512, "0x01,0x1088,0x1087,0xF001",
         {"720P/50", "720P/59.94", "1080i/50", "1080i/59.94", "1080PsF/23.976", "1080P/50", "1080P/59.94"}},
    };
    for (const Case &c : cases) {
        // The model is set before the page opens, since the value list is built for the switcher
        // in force at that time.
        switcher(c.model);
        open_on(kHL, 2, c.value);
        EXPECT_EQ(items(), c.want) << c.value;
    }
}

TEST_F(GpiHLSetPage, HAndLSetPutThePortWithTheOtherSide)
{
    struct Case {
        const char *stored, *button, *item, *want;
    };
    // Actions with two values force the other side to the opposite: L Set of 16:9 (0x1004) turns H
    // into 0x1003. Formats keep the other side, so L Set of 1080P/50 (0x1092) leaves H at 0x1088.
    // In the third case the stored L is 0x0000, and the put carries 0x1088 there instead of zero.
    const Case cases[] = {
        {"0x01,0x1004,0x1003,0xF001", "@L Set", "16:9", "@2#0x01,0x1003,0x1004,0xF001"},
        {"0x01,0x1004,0x1003,0xF001", "@H Set", "4:3", "@2#0x01,0x1003,0x1004,0xF001"},
        {"0x01,0x1088,0x0000,0xF001", "@H Set", "720P/50", "@2#0x01,0x1082,0x1088,0xF001"},
        {"0x01,0x1088,0x1087,0xF001", "@L Set", "1080P/50", "@2#0x01,0x1088,0x1092,0xF001"},
        {"0x01,0x1006,0x1005,0xF001", "@H Set", "Enable", "@2#0x01,0x1005,0x1006,0xF001"},
        {"0x01,0x1006,0x1005,0xF001", "@L Set", "Disable", "@2#0x01,0x1005,0x1006,0xF001"},
    };
    for (const Case &c : cases) {
        open_on(kHL, 2, c.stored);
        // The button sends the value under the cursor, so the row is chosen before the press.
        ASSERT_TRUE(item(c.item)) << c.item;
        // Drops the traffic of opening and cursor movement, so that the comparison below sees what
        // the press alone caused.
        sent();
        press((kHLPath + c.button).c_str());
        EXPECT_EQ(with_verbs(sent(), {"put"}), Lines{"put " + kGI + c.want}) << c.item;
    }
}

TEST_F(GpiHLSetPage, NothingIsSentForAValueOfAnotherKindOrAnotherAction)
{
    GpiInputPort p = {};
    std::strcpy(p.number, "3");
    p.trigger = 1;
    p.target = 0xF001;
    char out[200] = "";
    struct Case {
        int32_t kind;
        uint32_t code;
    };
    // Each pair offers a code that its kind does not accept. For example, 0x10FF is the kind of
    // System Format and 0x1003 is an aspect code, and 0x0002 is no level kind although 0x1088 is a
    // valid format.
    const Case cases[] = {{0x100F, 0x1088}, {0x10FF, 0x1003}, {0x1FFF, 0x1004}, {0x1002, 0x1002}, {0x0002, 0x1088}};
    for (const Case &c : cases) {
        p.kind = c.kind;
        p.high = p.low = 0;
        EXPECT_EQ(panel_devinterface_gpiinput_hlset_putline(p, 1, c.code, out, sizeof out), -1) << c.kind;
        // A refusal must leave the record as it was, not just return -1.
        EXPECT_EQ(p.high, 0u);
    }

    open_on(kHL, 3, "0x02,0x0017,0x000C,0x0000"); // Macro 12 Rcl: no level values
    EXPECT_EQ(LS_GetNData(4), 0);
    EXPECT_EQ(bt_state(49), 1);
    EXPECT_EQ(bt_state(50), 1);
    sent();
    // H Set is disabled at this point, and a press that reaches it anyway must still produce no
    // put.
    press((kHLPath + "@H Set").c_str());
    EXPECT_TRUE(with_verbs(sent(), {"put"}).empty());
}

TEST_F(GpiHLSetPage, EqualSidesShowRed)
{
    open_on(kHL, 1, "0x01,0x1087,0x1087,0xF001");
    // Status 2 is the red one. Both cells carry it, since the clash belongs to the pair and not to
    // one side.
    EXPECT_EQ(LS_GetStatus(2, 1, 0), 2);
    EXPECT_EQ(LS_GetStatus(3, 1, 0), 2);
    // Changing L alone clears the red on H as well, so a notification has to refresh the status of
    // both lists.
    notify(kGI + "@1#0x01,0x1087,0x1088,0xF001");
    EXPECT_EQ(LS_GetStatus(2, 1, 0), 0);
    EXPECT_EQ(LS_GetStatus(3, 1, 0), 0);
    EXPECT_EQ(cell(3, 0), "1080i/59.94");
}

TEST_F(GpiHLSetPage, APortTurningToAnotherActionEmptiesThePage)
{
    open_on(kHL, 1, "0x01,0x1004,0x1003,0xF001");
    // The cursor is moved off row 0 first; otherwise keeping it and resetting it would look the
    // same below.
    ASSERT_TRUE(item("16:9"));
    notify(kGI + "@1#0x01,0x1004,0x1004,0xF001"); // the same kind keeps the cursor
    EXPECT_EQ(LS_GetNowLine(4), 1);
    notify(kGI + "@1#0x01,0x1088,0x1087,0xF001"); // another level kind starts at row 0
    EXPECT_EQ(LS_GetNowLine(4), 0);
    EXPECT_EQ(LS_GetNData(4), 14);
    notify(kGI + "@1#0x02,0x0009,0x0000,0x0000"); // KF Run
    EXPECT_EQ(LS_GetNData(2), 0);
    EXPECT_EQ(LS_GetNData(3), 0);
    EXPECT_EQ(LS_GetNData(4), 0);
    EXPECT_EQ(bt_state(49), 1);
    EXPECT_EQ(bt_state(50), 1);
    // The port list still names the new action while the H, L and value lists are empty.
    EXPECT_STREQ(LS_GetData(1, 1, 0), "KF Run");
    notify(kGI + "@2#0x01,0x1004,0x1003,0xF001"); // another port: not this page's
    EXPECT_EQ(LS_GetNData(4), 0);
}

TEST_F(GpiHLSetPage, APortNeverReceivedLeavesThePageInert)
{
    ASSERT_EQ(open(kGpi), kGpi);
    SendMessage(LMSG_LISTSEL, 1, 4, 0, 0);
    // An empty number string marks a port as never received. It is cleared after the GPI Input
    // page has opened and before the H/L Set page looks at it.
    std::memset(PnlGpiIn[4].number, 0, sizeof PnlGpiIn[4].number);
    sent();
    ASSERT_EQ(open(kHL), kHL);
    // The inert page must not subscribe, read or put anything under Device Interface.
    for (const std::string &l : with_verbs(sent(), {"add", "put", "read"}))
        EXPECT_EQ(l.find("Device Interface"), std::string::npos) << l;
    // A valid notification for this very port does not bring the page to life, because the
    // decision was taken when it opened.
    notify(kGI + "@5#0x01,0x1004,0x1003,0xF001");
    EXPECT_EQ(LS_GetNData(4), 0);
    EXPECT_EQ(bt_state(49), 1);
}

TEST_F(GpiHLSetPage, LockedPageKeepsItsButtonsDisabled)
{
    // The lock has to be in place before the page opens for its buttons to come up disabled.
    lock_file(root, {kHL});
    open_on(kHL, 1, "0x01,0x1004,0x1003,0xF001");
    EXPECT_EQ(bt_state(49), 1);
    EXPECT_EQ(bt_state(50), 1);
    EXPECT_EQ(LS_GetNData(4), 2); // the values still show
}

TEST_F(GpiHLSetPage, ConverterPageSubscribesAndPutsTheConverterSides)
{
    open_on(kHLFc, 3, "0x01,0x1088,0x1087,0xF001");
    Lines lines = sent();
    Lines want;
    // The 16 converter subscriptions alternate between FC1 and FC2 for each port, and the GPI port
    // follows them.
    for (int n = 1; n <= 8; n++) {
        want.push_back("add " + kFCA + "@FC1@" + std::to_string(n));
        want.push_back("add " + kFCA + "@FC2@" + std::to_string(n));
    }
    want.push_back("add " + kGI + "@3");
    EXPECT_TRUE(in_order(lines, want));
    // The GPI port must be the last subscription, with nothing added after it.
    EXPECT_EQ(with_verbs(lines, {"add"}).back(), "add " + kGI + "@3");
    EXPECT_STREQ(LS_GetData(2, 0, 0), "System");
    EXPECT_STREQ(LS_GetData(2, 0, 1), "FC Input1-8");
    EXPECT_STREQ(LS_GetData(3, 0, 2), "FC Input9-16");
    // Dashes stand for a converter side that has no value yet.
    EXPECT_EQ(cell(2, 1), " ----- ");
    EXPECT_EQ(cell(2, 0), "1080i/59.94");
    // Buttons run in H, L pairs: 49 and 50 for the system, 51 and 52 for FC1, 53 and 54 for FC2.
    for (int id = 49; id <= 54; id++)
        EXPECT_EQ(bt_state(id), 0) << id;

    ASSERT_TRUE(item("1080i/50"));
    press((kHLPath + "@FC1@L Set").c_str());
    // The H side of FC1 has no value yet, so it goes out as 0x1080 next to the chosen 0x1087. No
    // read follows a put to FC1 here.
    EXPECT_EQ(with_verbs(sent(), {"put", "read"}), Lines{"put " + kFCA + "@FC1@3#0x1080,0x1087"});
    // TrgtFC interleaves the converters at (port - 1) * 2 + (converter - 1), so FC1 of port 3 is
    // entry 4 and FC2 is entry 5. The press stores the value at once, without waiting for a
    // notification.
    EXPECT_EQ(TrgtFC[(3 - 1) * 2].low, 0x1087u);

    notify(kFCA + "@FC2@3#0x1092,0x1092");
    EXPECT_EQ(cell(2, 2), "1080P/50");
    EXPECT_EQ(LS_GetStatus(2, 1, 2), 2);
    ASSERT_TRUE(item("720P/50"));
    press((kHLPath + "@FC2@H Set").c_str());
    // FC2 already holds 0x1092 on both sides, so H Set replaces H and sends L back unchanged.
    EXPECT_EQ(with_verbs(sent(), {"put"}), Lines{"put " + kFCA + "@FC2@3#0x1082,0x1092"});

    ASSERT_EQ(open(0x00110000), 0x00110000u);
    lines = sent();
    EXPECT_TRUE(has(lines, "remove " + kGI + "@3"));
    EXPECT_TRUE(has(lines, "remove " + kFCA + "@FC2@8"));
}

TEST_F(GpiHLSetPage, FrameDelayOnTheSecondConverterSendsTheSystemFormat)
{
    // Index 1 is the second converter board, and its flag decides whether "Frame Delay" is
    // offered.
    FCBoardExist[1] = 1;
    open_on(kHLFc, 1, "0x01,0x1087,0x1082,0xF001");
    ASSERT_TRUE(item("Frame Delay"));
    // "Frame Delay" applies to the second converter alone, so the buttons of the system and FC1
    // are disabled while the cursor rests on it.
    for (int id = 49; id <= 52; id++)
        EXPECT_EQ(bt_state(id), 1) << id;
    EXPECT_EQ(bt_state(53), 0); // the system high is 1080i/50
    EXPECT_EQ(bt_state(54), 1); // the system low is 720P/50
    sent();
    press((kHLPath + "@FC2@H Set").c_str());
    // No code for "Frame Delay" goes out. H takes the system H format 0x1087, and the unset L goes
    // as 0x1080. The read of the signal format has to follow the put.
    EXPECT_EQ(with_verbs(sent(), {"put", "read"}),
              (Lines{"put " + kFCA + "@FC2@1#0x1087,0x1080",
                     "read Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format"}));
    // Moving to an ordinary format must bring back the four buttons and the refused FC2 side.
    ASSERT_TRUE(item("1080i/50"));
    for (int id = 49; id <= 54; id++)
        EXPECT_EQ(bt_state(id), 0) << id;

    FCBoardExist[1] = 0; // without the second board there is no "Frame Delay"
    open_on(kHLFc, 1, "0x01,0x1087,0x1082,0xF001");
    EXPECT_FALSE(item("Frame Delay"));
}

TEST_F(GpiHLSetPage, TheSmallerSwitchersPageHasNoSecondConverter)
{
    switcher(256);
    open_on(kHLFcE, 2, "0x01,0x1088,0x1087,0xF001");
    EXPECT_EQ(LS_GetNData(2), 2);
    EXPECT_STREQ(LS_GetData(2, 0, 1), "FC Input1-8");
    // A state of -1 means that the page has no such button, unlike 1, which is a disabled one.
    EXPECT_EQ(bt_state(53), -1);
    EXPECT_EQ(bt_state(54), -1);
    EXPECT_EQ(bt_state(52), 0);
}

TEST_F(GpiHLSetPage, BadConverterNotificationsAreRefusedAndLogged)
{
    open_on(kHLFc, 1, "0x01,0x1088,0x1087,0xF001");
    // A good value comes first, so that a bad line that slips through would visibly change entry
    // 0, which is FC1 of port 1.
    notify(kFCA + "@FC1@1#0x1082,0x1083");
    const GpiFcHL before = TrgtFC[0];
    // The lines break one rule each: converters outside 1-2, ports outside 1-8, trailing
    // characters, a wrong number of fields, bad digits and a sign. FC12 checks that the converter
    // number is read whole and not taken as FC1.
    const std::string bad[] = {
        kFCA + "@FC3@1#0x1087,0x1088",        kFCA + "@FC0@1#0x1087,0x1088", kFCA + "@FC1@9#0x1087,0x1088",
        kFCA + "@FC1@0#0x1087,0x1088",        kFCA + "@FC1@-1#0x1087,0x1088", kFCA + "@FC1@1x#0x1087,0x1088",
        kFCA + "@FC1@1#0x1087",               kFCA + "@FC1@1#0x1087,0x1088,0x1", kFCA + "@FC1@1#0x10zz,0x1088",
        kFCA + "@FC1@1#-0x1087,0x1088",       kFCA + "@FC12@1#0x1087,0x1088",
    };
    for (const std::string &line : bad) {
        notify(line);
        EXPECT_EQ(TrgtFC[0].high, before.high) << line;
        EXPECT_EQ(TrgtFC[0].low, before.low) << line;
    }
    EXPECT_EQ(cell(2, 1), "720P/50");
    // A bad path is logged with the full path, while a bad value is logged with converter, port
    // and the value text.
    EXPECT_NE(log().find("FC Format Assign: Engineering Setup@Panel@Device Interface@FC Format Assign@FC3@1 is no "
                         "converter port"),
              std::string::npos);
    EXPECT_NE(log().find("FC Format Assign: FC1 port 1 value 0x1087 is not two hexadecimal fields"),
              std::string::npos);
}

TEST_F(GpiHLSetPage, ConverterNotificationNamesItsPort)
{
    struct Case {
        const char *item, *value;
        int port, index;
        uint32_t high, low;
    };
    // The return value is the port, 1 to 8, or -1 on refusal. FC2 of port 8 lands in entry (8 - 1)
    // * 2 + 1 = 15. Its L field "1088" has no 0x prefix and is still read as hexadecimal.
    const Case cases[] = {
        {"@FC1@1", "0x1082,0x1083", 1, 0, 0x1082, 0x1083},
        {"@FC2@8", "0x109F,1088", 8, 15, 0x109F, 0x1088},
        {"@FC2@3", "0x1087,0x0000", 3, 5, 0x1087, 0},
        {"@FC3@3", "0x1087,0x1088", -1, -1, 0, 0},
        {"@FC1@9", "0x1087,0x1088", -1, -1, 0, 0},
        {"@FC1@4", "0x1087", -1, -1, 0, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(panel_devinterface_fc_format_tally((kFCA + c.item).c_str(), c.value), c.port) << c.item;
        // Refused rows carry index -1, which must not be used to index TrgtFC.
        if (c.index >= 0) {
            EXPECT_EQ(TrgtFC[c.index].high, c.high) << c.item;
            EXPECT_EQ(TrgtFC[c.index].low, c.low) << c.item;
        }
    }
    // The value has two valid fields, so the refusal comes from the path alone.
    EXPECT_EQ(panel_devinterface_fc_format_tally("Engineering Setup@Panel@Device Interface@GPI Input@1", "0x1,0x2"),
              -1);
}

TEST_F(GpiHLSetPage, ConverterPagesDrawTheirHeaderStrips)
{
    open_on(kHLFc, 1, "0x01,0x1088,0x1087,0xF001");
    // The pixels are read after a tick, which gives the opened page its chance to draw.
    tick();
    struct Case {
        int x, y;
        uint32_t colour;
    };
    const Case cases[] = {
        {110, 155, 0x003241}, {110, 255, 0x003241}, {105, 180, 0x005A6E}, {105, 330, 0x005A6E},
        {110, 172, 0x146E82}, {110, 237, 0x00465A}, {134, 160, 0x00141E}, {134, 200, 0x328CA0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(screen.pixel(c.x, c.y), c.colour) << c.x << "," << c.y;
}

} // namespace
