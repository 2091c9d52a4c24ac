// End to end on loopback: the Device, Router and Macro leaves reach the
// simulated panel byte for byte; the panel echoes a write as its report,
// answers reads of items it holds, and reports an operator's change, and
// the subscribers of the item get the value as a notification.
#include "tests/varnix/support/panel_stack.h"

#include <string>
#include <vector>

using procsim::Bytes;

namespace {

class PanelTreeEndToEnd : public panel_stack::PanelStack {
protected:
    void start_quiet() { ASSERT_NO_FATAL_FAILURE(start_with(QuietIni)); }
    bool panel_received(const std::string &hex) { return received_on(procsim::PANEL_LINK, hex_bytes(hex)); }
    // The panel messages of a group the simulator received so far, as hex.
    std::vector<std::string> panel_group(uint8_t aid) const
    {
        std::vector<std::string> out;
        for (const procsim::Frame &f : sim->received())
            if (f.link == procsim::PANEL_LINK && f.payload.size() >= 8 && f.payload[1] == 4 && f.payload[4] == 0 &&
                f.payload[5] == aid)
                out.push_back(procsim::to_hex(f.payload));
        return out;
    }

    std::string acc2_; // what the second client received
};

TEST_F(PanelTreeEndToEnd, PbusActionAssignStoreFiveReachesThePanelByteForByte)
{
    start_quiet();
    say("put Device@P-BUS Timeline@Action Assign@0@24#Store,5");
    EXPECT_TRUE(panel_received("00 04 00 08 00 0E 80 00 00 18 01 05")) << log();
    ASSERT_TRUE(sim->wait_for([&] { return procsim::panel_value(*sim, 14, 0x0000, {0, 24}) == Bytes{1, 5}; },
                              testsupport::kWaitMs));
    // Device 0 is no row: nothing more goes out.
    say("put Device@P-BUS Timeline@Action Assign@0@0#Store,5");
    ASSERT_TRUE(sync(fd, acc)) << log();
    EXPECT_EQ(panel_group(14), std::vector<std::string>{"00 04 00 08 00 0E 80 00 00 18 01 05"});
}

// The last device of the P-bus work buffer and rewind items and the last
// device ("MACRO") of the default key-frame durations have their places:
// each value put is echoed by the panel and read back, beside the first.
TEST_F(PanelTreeEndToEnd, LastDevicesReadBack)
{
    start_quiet();
    struct Case {
        const char *path;
        const char *value;
    };
    const std::string kf = "Engineering Setup@Panel@Operation@Effect Mode@Default KF Duration@";
    const Case cases[] = {
        {"Device@P-BUS Timeline@Action Assign@0@1", "Store,5"},
        {"Device@P-BUS Timeline@Action Assign@0@24", "Recall,12"},
        {"Device@P-BUS Timeline@Rewind Action@Set@0@0@1", "Trigger,9"},
        {"Device@P-BUS Timeline@Rewind Action@Set@0@0@24", "Trigger,7"},
    };
    for (const Case &c : cases) {
        say(std::string("put ") + c.path + "#" + c.value);
        std::string got;
        say(std::string("get ") + c.path);
        EXPECT_TRUE(line_seen(fd, got, std::string(c.path) + "#" + c.value)) << c.path << "\n" << got << log();
    }
    for (const char *dev : {"DEV1", "GPI", "MACRO"}) {
        const std::string path = kf + dev;
        say("put " + path + "#45");
        std::string got;
        say("read " + path);
        EXPECT_TRUE(line_seen(fd, got, path + "#45")) << path << "\n" << got << log();
    }
}

TEST_F(PanelTreeEndToEnd, SubscriberOfADeviceItemGetsTheEchoAndTheOperatorsChange)
{
    start_quiet();
    const std::string item = "Device@P-BUS Timeline@Action Assign@0@5";
    say("add " + item);
    // The read of an item the panel never held goes unanswered.
    EXPECT_TRUE(panel_received("00 04 00 06 00 0E 00 00 00 05")) << log();
    int other = served_client(acc2_);
    ASSERT_GE(other, 0);
    send_line(other, "put " + item + "#Recall,12");
    EXPECT_TRUE(line(item + "#Recall,12")) << acc << log();
    // The operator changes it on the panel.
    ASSERT_TRUE(procsim::device_report(*sim, 14, 0x0000, {0, 5}, {3, 200}));
    EXPECT_TRUE(line(item + "#Trigger,200")) << acc << log();
    // A read of the held item is answered from the panel's store.
    send_line(other, "get " + item);
    EXPECT_TRUE(line_seen(other, acc2_, item + "#Trigger,200")) << acc2_ << log();
}

// A fresh panel's macro timeline runs no macro on its action or its rewind,
// and every device's default key-frame duration is zero frames.
TEST_F(PanelTreeEndToEnd, FreshPanelAnswersTheMacroTimelineAndDurations)
{
    start_quiet();
    const std::string kf = "Engineering Setup@Panel@Operation@Effect Mode@Default KF Duration@";
    for (const std::string &path : {std::string("Device@MACRO Timeline@Action Assign"),
                                    std::string("Device@MACRO Timeline@Rewind Action")}) {
        say("add " + path);
        EXPECT_TRUE(line(path + "#0,0")) << path << "\n" << acc << log();
    }
    for (const char *dev : {"DEV1", "DEV12", "P-Bus", "GPI", "MACRO"}) {
        say("add " + kf + dev);
        EXPECT_TRUE(line(kf + dev + "#0")) << dev << "\n" << acc << log();
    }
}

// A read of an item the panel never held is not answered: a later echo on
// the same link proves the chance was given.
TEST_F(PanelTreeEndToEnd, ReadOfAnItemNeverWrittenGoesUnanswered)
{
    start_quiet();
    // (The timelines' entries and actions start off on a fresh panel; the
    // macro on-line edit's items hold nothing until the panel enters macro
    // edit mode.)
    const std::string never = "Macro@Reg@On Line Edit@Remain Macro Event Cell";
    const std::string later = "Device@MACRO Timeline@Rewind Action";
    say("add " + never);
    say("add " + later);
    say("put " + later + "#1,5");
    ASSERT_TRUE(line(later + "#1,5")) << acc << log();
    ASSERT_TRUE(sync(fd, acc));
    EXPECT_EQ(acc.find(never + "#"), std::string::npos) << acc;
    EXPECT_TRUE(procsim::panel_value(*sim, 17, 0x0005, {}).empty());
    EXPECT_EQ(procsim::panel_value(*sim, 14, 0x1301, {}), (Bytes{1, 0, 5}));
}

TEST_F(PanelTreeEndToEnd, CueupTimecodeOfVtrAndDdrVtrIsOneItem)
{
    start_quiet();
    say("add Device@DDR/VTR@Cueup&Play@Start TC@2");
    say("put Device@VTR@Start TC@2#0x01020304");
    EXPECT_TRUE(panel_received("00 04 00 0B 00 0E 92 00 01 00 00 01 02 03 04")) << log();
    EXPECT_TRUE(line("Device@DDR/VTR@Cueup&Play@Start TC@2#0x01020304")) << acc << log();
}

TEST_F(PanelTreeEndToEnd, RouterNamesAndBlockReads)
{
    start_quiet();
    say("put Router@Router Control@Src Btn Name@TBL 2@25#CAM 25");
    say("put Router@Router Control@Src Btn Name@TBL 2@30#VTR 30");
    ASSERT_TRUE(sim->wait_for(
        [&] { return !procsim::panel_value(*sim, 22, 0x0005, {0, 2, 30}).empty(); }, testsupport::kWaitMs))
        << log();
    Bytes name = procsim::panel_value(*sim, 22, 0x0005, {0, 2, 25});
    ASSERT_EQ(name.size(), 17u);
    EXPECT_EQ(std::string(name.begin(), name.begin() + 6), "CAM 25");
    // A subscriber of a button name gets the name the panel holds.
    say("add Router@Router Control@Src Btn Name@TBL 2@30");
    EXPECT_TRUE(line("Router@Router Control@Src Btn Name@TBL 2@30#VTR 30")) << acc << log();
    // The block read of buttons 25-48 is answered with the names held: the
    // subscriber of button 30 gets its name once more.
    const std::string again = "Router@Router Control@Src Btn Name@TBL 2@30#VTR 30\r\n";
    ASSERT_TRUE(sync(fd, acc));
    size_t before = acc.rfind(again);
    sim->clear_received();
    say("add Router@Router Control@Src Btn Name Read@TBL 2@BLOCK 1");
    EXPECT_TRUE(panel_received("00 04 00 08 00 16 00 06 00 02 19 30")) << log();
    EXPECT_TRUE(testsupport::recv_until(
        fd, acc, [&](const std::string &a) { return a.rfind(again) != before; }, testsupport::kWaitMs))
        << acc << log();
}

TEST_F(PanelTreeEndToEnd, MacroOnLineEditItemsAnswerFromThePanel)
{
    start_quiet();
    say("put Macro@Reg@On Line Edit@Macro Event Edit Range#3,250");
    EXPECT_TRUE(panel_received("00 04 00 08 00 11 80 0A 00 03 00 FA")) << log();
    say("get Macro@Reg@On Line Edit@Macro Event Edit Range");
    EXPECT_TRUE(line("Macro@Reg@On Line Edit@Macro Event Edit Range#3,250")) << acc << log();
}

} // namespace
