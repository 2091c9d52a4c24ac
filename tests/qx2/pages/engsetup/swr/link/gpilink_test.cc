// GPI Link and GPI Link Adjust in process: the Link List decoding with its
// refused codes, the port texts, Select and Clear with the sorted slots,
// the bus list rules, the port change and the lock.
#include "tests/qx2/pages/engsetup/swr/link/link_fixture.h"

namespace {

using namespace link_fixture;

// The per-port paths end in "@" and take the port number, 1 to 8, straight after it. The re-entry
// path is complete as it stands.
constexpr const char *kList = "Engineering Setup@Switcher@Link@GPI Link@Link List@";
constexpr const char *kDelay = "Engineering Setup@Switcher@Link@GPI Link@Delay@";
constexpr const char *kBusSel = "Engineering Setup@Switcher@Link@GPI Link@Link Bus Select@";
constexpr const char *kReEntry = "Engineering Setup@Switcher@Link@GPI Link@Re-Entry Enable";

class GpiLink : public LinkPage {
protected:
    void SetUp() override
    {
        // The base setup runs first, then all 128 sources get names, so that link codes 1 to 128
        // read as SRC1 to SRC128.
        LinkPage::SetUp();
        for (int i = 0; i < 128; i++)
            name(2, i, "SRC" + std::to_string(i + 1));
    }
};

TEST_F(GpiLink, CodesDecodeAsTheProtocolSays)
{
    // Codes 1 to 128 are crosspoints and 129 to 144 events. An event also has a form counted from
    // 8192, so 8200 gives 129 + 8 = 137. Anything else becomes 0, an empty slot.
    struct {
        long in;
        int code;
    } rows[] = {{0, 0}, {1, 1}, {128, 128}, {129, 129}, {144, 144}, {145, 0}, {-1, 0}, {8191, 0},
                {8192, 129}, {8200, 137}, {8207, 144}, {8208, 0}, {100000, 0}};
    for (const auto &r : rows)
        EXPECT_EQ(swrlink::gpilink_decode(r.in), r.code) << r.in;
    EXPECT_EQ(swrlink::gpilink_encode(5), 5);
    // Encoding uses the 8192 form for events: 134 - 129 = 5, so 8197 goes out. Crosspoints go out
    // unchanged.
    EXPECT_EQ(swrlink::gpilink_encode(134), 8197);
}

TEST_F(GpiLink, OverviewShowsPortsDelaysAndEvents)
{
    ASSERT_EQ(open(0x73360004), 0x73360004u);
    std::vector<std::string> adds = starting(sent(), "add Engineering Setup");
    // Eight ports with a list and a delay each, in pairs, and the re-entry item last: 8 x 2 + 1 =
    // 17.
    ASSERT_EQ(adds.size(), 17u);
    EXPECT_EQ(adds[0], "add " + std::string(kList) + "1");
    EXPECT_EQ(adds[1], "add " + std::string(kDelay) + "1");
    EXPECT_EQ(adds[16], "add " + std::string(kReEntry));
    EXPECT_EQ(button_state(50), 2) << "the re-entry button is not offered";
    notify(std::string(kList) + "3#5,12,8197,0,0,0,0,0");
    EXPECT_EQ(cell(2, 2), "SRC5, SRC12, M/E-1 Cut");
    // A bad code empties only its own slot. 145 and -1 become 0 and are left out of the text,
    // while 8200 in the first slot is still accepted.
    notify(std::string(kList) + "3#8200,145,-1,0,0,0,0,0");
    EXPECT_EQ(cell(2, 2), "P/P Sub Auto Trans");
    EXPECT_EQ(swrlink::GPILink[2].link[1], 0);
    EXPECT_EQ(swrlink::GPILink[2].link[2], 0);
    EXPECT_NE(log().find("code 145 names no event"), std::string::npos);
    // A list needs exactly eight numeric codes and a port from 1 to 8. The five lines from here
    // break one of these rules each, and the old text stays.
    notify(std::string(kList) + "3#1,2,3");
    notify(std::string(kList) + "3#1,2,3,4,5,6,7,8,9");
    notify(std::string(kList) + "3#a,2,3,4,5,6,7,8");
    notify(std::string(kList) + "9#1,2,3,4,5,6,7,8");
    notify(std::string(kList) + "0#1,2,3,4,5,6,7,8");
    EXPECT_EQ(cell(2, 2), "P/P Sub Auto Trans");
    notify(std::string(kDelay) + "2#300");
    EXPECT_EQ(cell(1, 1), "300");
    // 300 is the highest delay taken. 301 and -1 are dropped, not clamped, and the cell keeps its
    // value.
    notify(std::string(kDelay) + "2#301");
    notify(std::string(kDelay) + "2#-1");
    EXPECT_EQ(cell(1, 1), "300");
    notify(std::string(kReEntry) + "#Enable");
    EXPECT_EQ(swrlink::GPILink_ReEntry, 1);
    sent();
    press("LOCAL@Engineering Setup@Switcher@Link@GPI Link@Re-Entry Enable");
    EXPECT_EQ(puts(), std::vector<std::string>{"put " + std::string(kReEntry) + "#Disable"});
    // The word is compared with its case: "enable" is not "Enable" and turns the flag off.
    notify(std::string(kReEntry) + "#enable");
    EXPECT_EQ(swrlink::GPILink_ReEntry, 0);
    knob(1, 6);
    EXPECT_EQ(swrlink::GPILinkSel, 5);
    // There is no port 9, so the selection stays on port 6, index 5.
    knob(1, 9);
    EXPECT_EQ(swrlink::GPILinkSel, 5);
    open(0x00110000);
    EXPECT_EQ(starting(sent(), "remove Engineering Setup").size(), 17u);
}

TEST_F(GpiLink, PortTextStopsAtItsSize)
{
    for (int i = 0; i < 8; i++)
        name(2, i, std::string(40, static_cast<char>('a' + i)));
    ASSERT_EQ(open(0x73360004), 0x73360004u);
    notify(std::string(kList) + "1#1,2,3,4,5,6,7,8");
    // Eight names of 40 characters with separators would need 334. The text stops at 159: three
    // names with separators take 126, and 33 characters of the fourth fit.
    EXPECT_EQ(std::string(swrlink::GPILink[0].text).size(), 159u);
    EXPECT_EQ(cell(2, 0).substr(0, 44), std::string(40, 'a') + ", " + "bb");
}

class GpiLinkAdjust : public GpiLink {
protected:
    void open_port(int port)
    {
        // The page takes its port from this shared selection, so it is set before opening, as an
        // index from 0.
        swrlink::GPILinkSel = port - 1;
        ASSERT_EQ(open(0x73360005), 0x73360005u);
    }
};

TEST_F(GpiLinkAdjust, SelectAddsTheEventSortedWithTheButtonsCoded)
{
    open_port(1);
    EXPECT_EQ(starting(sent(), "add Engineering Setup"),
              (std::vector<std::string>{"add " + std::string(kList) + "1", "add " + std::string(kDelay) + "1",
                                        "add " + std::string(kBusSel) + "1"}));
    // The source list runs on from the crosspoints into the events. Row 133 is code 134, the same
    // event that 8197 names.
    EXPECT_EQ(cell_of(2, 1, 133), "M/E-1 Cut");
    notify(std::string(kList) + "1#5,12,8197,0,0,0,0,0");
    EXPECT_EQ(cell_of(1, 1, 2), "M/E-1 Cut");
    // Row 2 of the source list is crosspoint 3, and knob 3 follows the selection.
    lmsg(LMSG_LISTSEL, 2, 2);
    EXPECT_EQ(NB_GetVar(3), 3);
    sent();
    press_id(49);
    // The new code is sorted in among the used slots and the empty ones stay at the end. The event
    // is written as 8197, not 134.
    EXPECT_EQ(puts(), std::vector<std::string>{"put " + std::string(kList) + "1#3,5,12,8197,0,0,0,0"});
    knob(3, 5);
    press_id(49);
    EXPECT_TRUE(puts().empty()) << "crosspoint 5 is linked already";
    // Clear empties the chosen slot.
    knob(2, 2);
    press_id(50);
    // Slot 2 still holds 12, because the earlier put was not answered by a notification and the
    // table keeps the notified 5, 12, 8197. The remaining codes close up.
    EXPECT_EQ(puts(), std::vector<std::string>{"put " + std::string(kList) + "1#5,8197,0,0,0,0,0,0"});
}

TEST_F(GpiLinkAdjust, FullPortReplacesTheChosenSlot)
{
    open_port(2);
    // All eight slots are taken, so Select has no empty one to use. Row 3 of the link list holds
    // 40, which gives way to crosspoint 1, and the result is sorted again.
    notify(std::string(kList) + "2#10,20,30,40,50,60,70,8192");
    lmsg(LMSG_LISTSEL, 1, 3);
    knob(3, 1);
    sent();
    press_id(49);
    EXPECT_EQ(puts(), std::vector<std::string>{"put " + std::string(kList) + "2#1,10,20,30,50,60,70,8192"});
}

TEST_F(GpiLinkAdjust, NotificationsOfAnotherPortAreIgnored)
{
    open_port(1);
    notify(std::string(kList) + "2#5,0,0,0,0,0,0,0");
    // The page takes only the port it shows, so neither the list on screen nor the table entry of
    // port 2 changes.
    EXPECT_EQ(cell_of(1, 1, 0), "-");
    EXPECT_EQ(swrlink::GPILink[1].link[0], 0);
    notify(std::string(kDelay) + "1#42");
    EXPECT_EQ(swrlink::GPILink[0].delay, 42);
    sent();
    press_id(54);
    EXPECT_EQ(puts(), std::vector<std::string>{"put " + std::string(kDelay) + "1#0"}) << "the knob's delay";
    knob(5, 120);
    // 301 is above the delay range, so the knob keeps 120 and that is what the button sends.
    knob(5, 301);
    press_id(54);
    EXPECT_EQ(puts(), std::vector<std::string>{"put " + std::string(kDelay) + "1#120"});
    // Another port through knob 1: the subscriptions move with it.
    knob(1, 4);
    std::vector<std::string> lines = sent();
    EXPECT_EQ(starting(lines, "remove Engineering Setup"),
              (std::vector<std::string>{"remove " + std::string(kList) + "1", "remove " + std::string(kDelay) + "1",
                                        "remove " + std::string(kBusSel) + "1"}));
    // The three items of port 4 replace those of port 1, and leaving the page later removes the
    // ones of port 4.
    EXPECT_EQ(starting(lines, "add Engineering Setup").size(), 3u);
    EXPECT_EQ(starting(lines, "add Engineering Setup")[0], "add " + std::string(kList) + "4");
    open(0x00110000);
    EXPECT_EQ(starting(sent(), "remove Engineering Setup")[0], "remove " + std::string(kList) + "4");
}

TEST_F(GpiLinkAdjust, BusEnableListAndButtons)
{
    name(1, 1, "AUX 1");
    name(1, 2, "PGM MON");
    switcher(512);
    open_port(3);
    // Bus names count from 1 and rows from 0, so bus 1 is row 0. Bus 2 has a name as well, yet its
    // row shows dashes and cannot be linked.
    EXPECT_EQ(cell_of(3, 1, 0), "AUX 1");
    EXPECT_EQ(cell_of(3, 1, 1), "--");
    EXPECT_EQ(cell_of(3, 1, 114), "M/E-1 Utility 3");
    EXPECT_EQ(cell_of(3, 1, 117), "P/P Utility 3");
    notify(std::string(kBusSel) + "3#1,Enable");
    EXPECT_EQ(cell_of(3, 2, 0), "Enable");
    EXPECT_EQ(swrlink::gpiadj_bus_enable(0), 1);
    EXPECT_EQ(BT_GetLamp(51), 1);
    // A disabled bus shows dashes, not the word Disable.
    notify(std::string(kBusSel) + "3#2,Disable");
    EXPECT_EQ(cell_of(3, 2, 1), "--");
    // Bus numbers run from 1 to 118, and exactly two fields are needed. These values break one of
    // the rules each, and bus 1 must stay enabled.
    for (const char *bad : {"1", "0,Enable", "119,Enable", "1,Enable,2", "x,Enable"})
        notify(std::string(kBusSel) + "3#" + bad);
    EXPECT_EQ(swrlink::gpiadj_bus_enable(0), 1);
    sent();
    press_id(52);
    EXPECT_EQ(puts(), std::vector<std::string>{"put " + std::string(kBusSel) + "3#1,Disable"});
    knob(4, 2);
    // The bus under the cursor decides: on the dashed bus 2 both enable buttons are disabled, and
    // back on bus 1 they work again.
    EXPECT_EQ(button_state(51), 1);
    EXPECT_EQ(button_state(52), 1);
    knob(4, 1);
    EXPECT_EQ(button_state(51), 0);
    press_id(53);
    // The command for all buses has its own path with the port at the end and takes true, where a
    // single bus takes its number and a word.
    EXPECT_EQ(puts(), std::vector<std::string>{"put " + std::string(kBusSel) + "All Enable@3#true"});
}

TEST_F(GpiLinkAdjust, LockDisablesEveryButtonAndTheDelayKnob)
{
    lock_file(root, {0x73360005});
    open_port(1);
    for (int id = 49; id <= 54; id++)
        EXPECT_EQ(button_state(id), 1) << id;
    char path[64];
    double v = 0;
    // The lookup gives a knob's id, above 0, when the column holds it. Under the lock the delay
    // knob is gone, while the bus knob stays for looking through the list.
    EXPECT_LT(NB_GetKnob_info("Delay", path, &v, sizeof path), 1);
    EXPECT_GT(NB_GetKnob_info("Bus", path, &v, sizeof path), 0);
}

} // namespace
