// End to end on loopback: a text client's shotbox, clip-event and
// all-delete lines reach the simulated panel and switchers byte for byte;
// the shotbox list shows the registers the panel holds, the clip-event list
// reads every event of a user region and lists what the switcher holds, and
// the all-delete blocks address both switchers in dual operation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/procsim/plays_clipevent.h"
#include "tests/procsim/plays_shotbox.h"
#include "tests/procsim/procsim.h"
#include "tests/support/support.h"
#include "tests/varnix/support/varnix_stack.h"

using procsim::Bytes;

namespace {

const std::string SB = "Shotbox@Register@";
const std::string CE = "Snapshot@Snapshot@Clip Event@";

class RegistersEndToEnd : public varnix_stack::ClientStack {
protected:
    void start_one() { start(one_switcher(), true); }
    // The lines received that start with prefix, in order.
    std::vector<std::string> lines_with(const std::string &prefix) const
    {
        std::vector<std::string> out;
        for (const std::string &l : lines_of(acc))
            if (l.rfind(prefix, 0) == 0)
                out.push_back(l);
        return out;
    }
    // Waits until the client has count lines starting with prefix.
    bool lines_count(const std::string &prefix, size_t count)
    {
        return testsupport::recv_until(
            fd, acc,
            [&](const std::string &) {
                size_t n = 0;
                for (const std::string &l : lines_of(acc))
                    n += l.rfind(prefix, 0) == 0;
                return n >= count;
            },
            testsupport::kWaitMs);
    }
    // The all-delete blocks of the key snapshots from host.
    static std::vector<std::string> key_blocks(const char *host)
    {
        std::vector<std::string> out;
        for (const char *r : {"41", "42", "43", "44"})
            for (const char *k : {"12", "13", "14", "15"})
                out.push_back(std::string(host) + " 03 08 21 D3 89 01 04 00 " + r + " " + k);
        return out;
    }
    // Waits until every message of want came on the processor link, in this order.
    bool received_in_order(const std::vector<std::string> &want)
    {
        bool ok = sim->wait_received(
            [&](const std::vector<procsim::Frame> &fs) {
                size_t i = 0;
                for (const procsim::Frame &f : fs)
                    if (i < want.size() && f.link == procsim::PROC_LINK && procsim::to_hex(f.payload) == want[i])
                        i++;
                return i == want.size();
            },
            testsupport::kWaitMs);
        return ok;
    }
};

std::string commas(int n) { return std::string(static_cast<size_t>(n), ','); }

TEST_F(RegistersEndToEnd, HexTable)
{
    start_one();
    struct Example {
        std::string line;
        procsim::Link link;
        std::string hex;
    } examples[] = {
        {"put " + SB + "Lock@7#true", procsim::PANEL_LINK, "00 04 00 07 00 0D 80 01 00 07 01"},
        {"put " + SB + "Store/Recall@Edit@Recall#7", procsim::PANEL_LINK, "00 04 00 06 00 0D 80 03 00 07"},
        {"put " + SB + "Rename@Rename#3,NEWS", procsim::PANEL_LINK,
         "00 04 00 0E 00 0D 80 00 00 03 4E 45 57 53 00 00 00 00"},
        {"put " + CE + "User1@FM1@Event#5,On", procsim::PROC_LINK, "01 03 07 21 88 10 05 45 6E 01"},
        {"put " + CE + "User1@FM1@Event#5,on", procsim::PROC_LINK, "01 03 07 21 88 10 05 45 6E 00"},
        {"put " + CE + "User1@FM1@StartTc#5,On", procsim::PROC_LINK, "01 03 09 21 88 14 05 45 6E 06 00 00"},
    };
    for (const Example &e : examples) {
        say(e.line);
        EXPECT_TRUE(received_on(e.link, hex_bytes(e.hex))) << e.line << "\n" << log();
    }
    // The stores: auto run off and 45 empty slots (count 142); snapshot 1, an empty slot, effect 12.
    std::string empty;
    for (int s = 0; s < 45; s++)
        empty += " 00 00 00";
    say("put " + SB + "Store/Recall@Edit@Store#5,false");
    EXPECT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 8E 00 0D 80 02 00 05 00" + empty)));
    say("put " + SB + "Store/Recall@Edit@Store#5,true,S001,,E012");
    const std::string head = "00 04 00 8E 00 0D 80 02 00 05 01 01 00 01 00 00 00 02 00 0C";
    EXPECT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes(head + empty.substr(27))))
        << log();
    // The key snapshots' all-delete: sixteen blocks from host 1 in single operation.
    say("put Register@All Delete@Key Snapshot#true");
    EXPECT_TRUE(received_in_order(key_blocks("01"))) << log();
    say("put Register@All Delete@Wipe Snapshot@MP2#true");
    std::vector<std::string> wipe;
    for (const char *r : {"41", "42", "43", "44", "4D", "4E", "4F", "50"})
        wipe.push_back(std::string("01 03 08 21 D3 89 01 0A 00 ") + r + " 24");
    EXPECT_TRUE(received_in_order(wipe)) << log();
}

TEST_F(RegistersEndToEnd, ShotboxListShowsThePanelsRegisters)
{
    start_one();
    const std::string list = SB + "Store/Recall@List#";
    say("add " + SB + "Store/Recall@List");
    // Every register first, as the panel holds them: empty.
    ASSERT_TRUE(lines_count(list, 99)) << log();
    EXPECT_EQ(lines_with(list)[8], list + "9,,," + commas(40));
    // The operator sets register 3 on the panel.
    procsim::ShotboxRegister r;
    r.label = "NEWS";
    r.lock = true;
    r.stored = true;
    r.autorun = true;
    r.kind[0] = 1;
    r.number[0] = 1;
    ASSERT_TRUE(procsim::shotbox_set_register(*sim, 3, r));
    EXPECT_TRUE(line(list + "3,NEWS,L,AR,S001" + commas(39))) << log();
    // A client's store and lock of register 4 come back the same way.
    say("put " + SB + "Store/Recall@Edit@Store#4,false,,E002");
    say("put " + SB + "Rename@Rename#4,NEWS2");
    say("put " + SB + "Lock@4#true");
    EXPECT_TRUE(line(list + "4,NEWS2,L,,,E002" + commas(38))) << log();
    say("add " + SB + "Lock@4");
    EXPECT_TRUE(line(SB + "Lock@4#true")) << log();
}

TEST_F(RegistersEndToEnd, ClipEventListReadsEveryEventOfTheRegion)
{
    start_one();
    // What the switcher holds: register 5, FM2 of User1.
    procsim::ClipEvent e;
    e.event = true;
    e.loop = true;
    e.name = "CLIP1";
    e.start_valid = true;
    e.start = 300;
    clipevent_set(*sim, 1, 5, 5, 2, e);
    const std::string list = CE + "User1@List#";
    say("read " + CE + "User1@List");
    // The 495 attribute reads, then the 792 name reads, each by its content.
    std::vector<std::string> want;
    char m[64];
    for (int attr : {0x10, 0x11, 0x12, 0x14, 0x15})
        for (int reg = 1; reg <= 99; reg++) {
            snprintf(m, sizeof m, "01 03 0D 21 08 %02X %02X 45 EE EF F0 F1 F2 F3 F4 75", attr, reg);
            want.push_back(m);
        }
    for (int reg = 1; reg <= 99; reg++)
        for (int ch = 0x6E; ch <= 0x75; ch++) {
            snprintf(m, sizeof m, "01 03 06 21 08 13 %02X 45 %02X", reg, ch);
            want.push_back(m);
        }
    ASSERT_EQ(want.size(), 1287u);
    for (const std::string &w : want)
        ASSERT_TRUE(received_hex(w)) << w << "\n" << log();
    ASSERT_TRUE(received_in_order(want));
    // Then "KILL" and the line of every register and channel.
    ASSERT_TRUE(lines_count(list, 1 + 792)) << log();
    std::vector<std::string> got = lines_with(list);
    EXPECT_EQ(got[0], list + "KILL");
    EXPECT_EQ(got[1], list + "FM1,1,OFF,OFF,OFF,,-1,-1");
    EXPECT_EQ(got.back(), list + "FM8,99,OFF,OFF,OFF,,-1,-1");

    // A subscription: KILL again, every line, and then what changes.
    acc.clear();
    say("add " + CE + "User1@List");
    ASSERT_TRUE(lines_count(list, 1 + 792)) << log();
    got = lines_with(list);
    EXPECT_EQ(got[0], list + "KILL");
    EXPECT_EQ(got[1 + 4 * 8 + 1], list + "FM2,5,ON,OFF,ON,CLIP1,300,-1");
    say("put " + CE + "User1@FM2@AutoPlay#5,On");
    EXPECT_TRUE(received_hex("01 03 07 21 88 11 05 45 6F 01"));
    EXPECT_TRUE(line(list + "FM2,5,ON,ON,ON,CLIP1,300,-1")) << log();
}

TEST_F(RegistersEndToEnd, AllDeleteAddressesBothSwitchersInDualSimultaneousOperation)
{
    start(procsim::Options(), true); // two switchers, dual simultaneous
    say("put Register@All Delete@Key Snapshot#true");
    EXPECT_TRUE(received_in_order(key_blocks("80"))) << log();
    say("put Register@All Delete@Snapshot#true");
    EXPECT_TRUE(received_hex("80 03 08 21 88 89 01 63 00 0F FF")) << log();
}

TEST_F(RegistersEndToEnd, AllDeleteAddressesBothSwitchersOfADualProcessor)
{
    start_one();
    // Switcher 1 reports dual-processor operation (function list byte 3 bit 2).
    Bytes list(32, 0);
    list[3] = 0x04;
    ASSERT_TRUE(sim->swr_report(1, {0x20, 0x10, 0x11}, list));
    // A read of a switcher item after it: its answer proves the report is in.
    say("get Engineering Setup@Switcher@Output@ReEntryAssign@3");
    ASSERT_TRUE(line("Engineering Setup@Switcher@Output@ReEntryAssign@3#0")) << log();
    say("put Register@All Delete@Key Snapshot#true");
    EXPECT_TRUE(received_in_order(key_blocks("80"))) << log();
    say("put Register@All Delete@Snapshot@MP2#true");
    EXPECT_TRUE(received_hex("80 03 08 21 88 89 01 63 00 FF FF")) << log();
}

// The panel's router snapshot reports reach the router list through the
// hooks: a name of ten characters is listed as its first eight.
TEST_F(RegistersEndToEnd, RouterReportsComeOutOnTheRouterList)
{
    start_one();
    const std::string list = "Snapshot@Snapshot@Attribute@RTR@List#";
    say("add Snapshot@Snapshot@Attribute@RTR@List");
    ASSERT_TRUE(lines_count(list, 1 + 99)) << log();
    const std::string empty_xpt(256, '0');
    EXPECT_EQ(lines_with(list)[3], list + "3,,E," + empty_xpt + ",,,");
    say("put Snapshot@Snapshot@Rename#100000,3,ROUTER1234");
    EXPECT_TRUE(received_on(procsim::PANEL_LINK,
                            hex_bytes("00 04 00 0E 00 13 80 00 00 03 52 4F 55 54 45 52 31 32")))
        << log();
    EXPECT_TRUE(line(list + "3,ROUTER12,E," + empty_xpt + ",,,")) << log();
}

} // namespace
