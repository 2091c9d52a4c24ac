// End to end on loopback: the tally wiring list and its New run, a start
// point New held until the panel reports it or its link is lost, and the
// switcher link assignment with the simulated panel and switcher.
#include "tests/procsim/plays_tally.h"
#include "tests/varnix/support/varnix_stack.h"

#include <string>
#include <vector>

using procsim::Bytes;

namespace {

const std::string Tally = "Engineering Setup@Router/Tally@";

class TallyEndToEnd : public varnix_stack::ClientStack {
protected:
    // Panel writes of tally item cmd (write bit set) the simulator received.
    int panel_writes(uint16_t cmd)
    {
        int n = 0;
        for (const procsim::Frame &f : sim->received())
            if (f.link == procsim::PANEL_LINK && f.payload.size() >= 8 && f.payload[0] == 0 && f.payload[1] == 4 &&
                f.payload[5] == 0x0C && f.payload[6] == (0x80 | (cmd >> 8)) && f.payload[7] == (cmd & 0xFF))
                n++;
        return n;
    }
};

} // namespace

TEST_F(TallyEndToEnd, WiringListFollowsThePanel)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string path = Tally + "Wiring@List#";
    say("add " + Tally + "Wiring@List");
    ASSERT_TRUE(line(path + "KILL")) << acc << log();
    // The panel writes source 5 level 2 to destination 7 level 1.
    ASSERT_TRUE(procsim::setup_tally_report(*sim, 0x1200, {0x00, 0x05, 2, 0x00, 0x07, 1}));
    EXPECT_TRUE(line(path + "5,IN005,2,7,OUT007,1")) << acc << log();
}

TEST_F(TallyEndToEnd, WiringNewRunAndItsLimit)
{
    ASSERT_NO_FATAL_FAILURE(start());
    say("put " + Tally + "Wiring@New#1,257,1,1,2");
    ASSERT_TRUE(sim->wait_for([&] { return panel_writes(0x1200) >= 257; }, testsupport::kWaitMs)) << log();
    EXPECT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 0A 00 0C 92 00 01 01 01 01 01 02")));
    say("put " + Tally + "Wiring@New#1,258,1,1,2");
    ASSERT_TRUE(sim->wait_for(
        [&] {
            return log().find("sys_enc_tally_wiring_new: the number of acceptable command is [256].") !=
                   std::string::npos;
        },
        testsupport::kWaitMs))
        << log();
    EXPECT_NE(log().find("sys_enc_tally_wiring_new: too much won't be accepted, srcfrom = [1], srcto = [258]."),
              std::string::npos);
    ASSERT_TRUE(sync(fd, acc)) << log();
    EXPECT_EQ(panel_writes(0x1200), 257);
}

TEST_F(TallyEndToEnd, StartPointNewWaitsForThePanel)
{
    ASSERT_NO_FATAL_FAILURE(start());
    say("put " + Tally + "Tally Enable@New#10, 1, R2, Tally Input,1, 5");
    EXPECT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 08 00 0C 91 00 00 00 0A 01"))) << log();
    EXPECT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 06 00 0C 91 01 00 03"))) << log();
    EXPECT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 08 00 0C 91 02 00 02 05 00"))) << log();
    // A second New right away takes the next start point.
    say("put " + Tally + "Tally Enable@New#11, 1, G1, Enable,2, 6");
    EXPECT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 08 00 0C 91 00 01 00 0B 01"))) << log();
    // Both come back in the list.
    const std::string path = Tally + "Tally Enable@List#";
    say("add " + Tally + "Tally Enable@List");
    EXPECT_TRUE(line(path + "1,10,OUT010,1,R2,Tally Input,1,5")) << acc << log();
    EXPECT_TRUE(line(path + "2,11,OUT011,1,G1,Enable,2,6")) << acc << log();
}

// A panel that takes the start point writes and never reports them: each
// New holds the start point it wrote until the panel link is lost; after
// the link is back the next New takes the first start point again.
TEST_F(TallyEndToEnd, UnansweredStartPointFreedWhenThePanelLinkIsLost)
{
    procsim::Options o = one_switcher();
    o.answer_tally_writes = false;
    ASSERT_NO_FATAL_FAILURE(start(o));
    say("put " + Tally + "Tally Enable@New#10, 1, R2, Tally Input,1, 5");
    ASSERT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 08 00 0C 91 00 00 00 0A 01"))) << log();
    say("put " + Tally + "Tally Enable@New#11, 1, G1, Enable,2, 6");
    ASSERT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 08 00 0C 91 00 01 00 0B 01"))) << log();
    const int accepts = sim->panel_accepts();
    sim->drop_links();
    ASSERT_TRUE(sim->wait_for(
        [&] {
            return sim->panel_accepts() > accepts && sim->link_up(procsim::PANEL_LINK) &&
                   sim->link_up(procsim::PROC_LINK);
        },
        testsupport::kWaitMs))
        << log();
    say("put " + Tally + "Tally Enable@New#12, 1, R1, Enable,1, 7");
    EXPECT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 08 00 0C 91 00 00 00 0C 01"))) << log();
}

TEST_F(TallyEndToEnd, LinkBusAssignReachesTheSwitcher)
{
    ASSERT_NO_FATAL_FAILURE(start());
    say("put Engineering Setup@Switcher@Link@Internal Bus Link@Link Bus Assign#5,1,3,2");
    EXPECT_TRUE(received_on(procsim::PROC_LINK, hex_bytes("01 03 0B 20 91 2A 04 01 01 01 01 00 07 01"))) << log();
    // Refused values send nothing.
    say("put Engineering Setup@Switcher@Link@Internal Bus Link@Link Table Assign#1,1,256");
    say("put Engineering Setup@Switcher@Link@Internal Bus Link@Link Table Assign#3,10,20");
    EXPECT_TRUE(received_on(procsim::PROC_LINK, hex_bytes("01 03 09 20 B2 02 00 01 00 0A 00 14"))) << log();
    ASSERT_TRUE(sync(fd, acc)) << log();
    for (const procsim::Frame &f : sim->received())
        if (f.link == procsim::PROC_LINK && f.payload.size() >= 12 && f.payload[4] == 0xB2) {
            EXPECT_NE(f.payload[11], 0x00) << "a cut value was sent";
        }
}

TEST_F(TallyEndToEnd, LinkTableEntryComesBackAsReported)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string leaf = "Engineering Setup@Switcher@Link@Internal Bus Link@Link Table Assign";
    say("add " + leaf);
    ASSERT_TRUE(line(leaf + "#8,0,0")) << log();
    say("put " + leaf + "#3,10,20");
    EXPECT_TRUE(received_on(procsim::PROC_LINK, hex_bytes("01 03 09 20 B2 02 00 01 00 0A 00 14"))) << log();
    EXPECT_TRUE(line(leaf + "#3,10,20")) << acc << log();
}
