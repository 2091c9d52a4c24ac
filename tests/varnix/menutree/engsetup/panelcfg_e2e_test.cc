// End to end on loopback: the external bus link and crosspoint leaves of
// Panel Config and Xpt Assign with the simulated panel and switchers. The
// master-bus list goes to its reader once per read; a link assignment
// reaches the panel byte for byte and comes back to the subscribers as the
// panel reports it; a source name that the switcher reports is listed
// cleaned.
#include "tests/procsim/plays_panelcfg.h"
#include "tests/varnix/support/varnix_stack.h"

#include <string>
#include <vector>

using procsim::Bytes;

namespace {

const std::string ExtLink = "Engineering Setup@Panel@Config@External Bus Link@";
const std::string SourceList = "Engineering Setup@Panel@Xpt Assign@Source@List";

class PanelConfigEndToEnd : public varnix_stack::ClientStack {
protected:
    // The lines of acc that start with prefix.
    std::vector<std::string> lines_with(const std::string &prefix) const
    {
        std::vector<std::string> out;
        for (const std::string &l : lines_of(acc))
            if (l.compare(0, prefix.size(), prefix) == 0)
                out.push_back(l);
        return out;
    }
    // Waits until the simulator has sent n more video fields.
    bool fields_pass(uint32_t n)
    {
        uint32_t at = sim->fields_sent();
        return sim->wait_for([&] { return sim->fields_sent() >= at + n; }, testsupport::kWaitMs);
    }
};

} // namespace

TEST_F(PanelConfigEndToEnd, MasterBusListGoesToItsReaderOnce)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string path = ExtLink + "Master Bus List#";
    say("read " + ExtLink + "Master Bus List");
    ASSERT_TRUE(line(path + "122,P/P Sub Preset")) << acc << log();
    std::vector<std::string> got = lines_with(path);
    ASSERT_EQ(got.size(), 122u) << acc;
    EXPECT_EQ(got.front(), path + "1,M/E-1 Program");
    EXPECT_EQ(got[12], path + "13,M/E-1 VQE External");
    EXPECT_EQ(got[54], path + "55,AUX1");
    EXPECT_EQ(got.back(), path + "122,P/P Sub Preset");
    // Later tally passes send nothing more.
    ASSERT_TRUE(fields_pass(10));
    ASSERT_TRUE(sync(fd, acc)) << log();
    EXPECT_EQ(lines_with(path).size(), 122u) << acc;
}

TEST_F(PanelConfigEndToEnd, LinkAssignReachesThePanelAndComesBackAsReported)
{
    ASSERT_NO_FATAL_FAILURE(start());
    say("put " + ExtLink + "Ext Link Bus Assign#64,0,0,0,0");
    EXPECT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 09 00 0C D0 01 40 FF FF FF FF"))) << log();
    ASSERT_TRUE(sim->wait_for([&] { return procsim::setup_extlink_bus(*sim, 64) == Bytes{255, 255, 255, 255}; },
                              testsupport::kWaitMs));
    // A subscriber gets the table, then the panel's report of a change.
    const std::string path = ExtLink + "Ext Link Bus Assign#";
    say("add " + ExtLink + "Ext Link Bus Assign");
    ASSERT_TRUE(line(path + "64,0,0,0,0")) << acc << log();
    say("put " + ExtLink + "Ext Link Bus Assign#5,1,2,3,4");
    EXPECT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 09 00 0C D0 01 05 01 02 03 04"))) << log();
    EXPECT_TRUE(line(path + "5,1,2,3,4")) << acc << log();
    // Refused puts send nothing.
    say("put " + ExtLink + "Ext Link Bus Assign#0,1,2,3,4");
    say("put " + ExtLink + "Ext Link Bus Assign#65,1,2,3,4");
    ASSERT_TRUE(sync(fd, acc)) << log();
    int link_writes = 0;
    for (const procsim::Frame &f : sim->received())
        if (f.link == procsim::PANEL_LINK && f.payload.size() >= 8 && f.payload[5] == 0x0C && f.payload[6] == 0xD0 &&
            f.payload[7] == 0x01)
            link_writes++;
    EXPECT_EQ(link_writes, 2);
    EXPECT_NE(log().find("sys_enc_buslink_extlinkbusassign: illegal parameter."), std::string::npos) << log();
}

TEST_F(PanelConfigEndToEnd, SourceNameReportedBySwitcherIsListedCleaned)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string path = SourceList + "#";
    say("add " + SourceList);
    ASSERT_TRUE(line(path + "128,P/P Proc Key,,Orange")) << acc << log();
    ASSERT_TRUE(procsim::setup_report_xpt_name(*sim, 1, 5, 0, "AB,CD\r"));
    EXPECT_TRUE(line(path + "6,Primary 6,AB_CD|,Orange")) << acc << log();
    // A name put reaches switcher 1 and comes back through its report.
    say("put Engineering Setup@Panel@Xpt Assign@Source@Name#81,BLK");
    EXPECT_TRUE(received_hex("01 03 15 20 B5 01 00 C1 42 4C 4B 00 00 00 00 00 00 00 00 00 00 00 00 00")) << log();
    EXPECT_TRUE(line(path + "81,Black,BLK,Orange")) << acc << log();
}
