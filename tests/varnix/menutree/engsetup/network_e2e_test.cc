// Network Config on loopback: the panel processor (the simulator) reports
// the panel computer at 10.131.1.3, Varnix writes the default hosts work
// file below the test's root and a text client lists the ten hosts; the
// automatic configuration reaches only the stand-in of the outside tool.
#include "tests/support/bytes.h"
#include "tests/varnix/support/varnix_stack.h"

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char *List = "Engineering Setup@System@Network Config@List#";

const std::vector<std::string> TenHosts = {
    "PNL003D001,PNL1,10.3.1.1,10.131.1.1,", "PNL003D002,PNL2,10.3.1.2,10.131.1.2,",
    "PNL003D003,PNL3,10.3.1.3,10.131.1.3,", "PNL003D004,PNL4,10.3.1.4,10.131.1.4,",
    "SWR003D001,SWR1,10.3.2.1,10.131.2.1,", "SWR003D002,SWR2,10.3.2.2,10.131.2.2,",
    "VQE003D001,VQE1,10.3.3.1,10.131.3.1,", "VQE003D002,VQE2,10.3.3.2,10.131.3.2,",
    "VQE003D003,VQE3,10.3.3.3,10.131.3.3,", "VQE003D004,VQE4,10.3.3.4,10.131.3.4,",
};

class NetworkEndToEnd : public varnix_stack::ClientStack {
protected:
    void SetUp() override
    {
        ClientStack::SetUp();
        if (HasFatalFailure())
            return;
        root.mkdirs("/tmp");
        root.mkdirs("/var/tmp");
        root.mkdirs("/usr/local/sbin");
    }
    // The panel computer at 10.131.1.3: control network 3, panel 3.
    static procsim::Options panel_at_10_131_1_3()
    {
        procsim::Options o = one_switcher();
        o.panel_address[0] = 10;
        o.panel_address[1] = 0x83;
        o.panel_address[2] = 1;
        o.panel_address[3] = 3;
        return o;
    }
    // The list lines the client got after `from` (KILL included), in order.
    std::vector<std::string> list_lines(size_t from = 0) const
    {
        std::vector<std::string> out;
        for (const std::string &l : lines_of(acc.substr(from)))
            if (l.rfind(List, 0) == 0)
                out.push_back(l.substr(strlen(List)));
        return out;
    }
};

TEST_F(NetworkEndToEnd, PanelAddressGivesTheTenDefaultHostsAndTheClientListsThem)
{
    ASSERT_NO_FATAL_FAILURE(start(panel_at_10_131_1_3()));
    const std::string want = "10.3.1.1\n10.3.1.2\n10.3.1.3\n10.3.1.4\n10.3.2.1\n10.3.2.2\n"
                             "10.3.3.1\n10.3.3.2\n10.3.3.3\n10.3.3.4\n";
    EXPECT_TRUE(testsupport::wait_until([&] { return root.exists("/tmp/hosts") && root.read("/tmp/hosts") == want; },
                                        testsupport::kWaitMs))
        << (root.exists("/tmp/hosts") ? root.read("/tmp/hosts") : std::string("(no file)")) << log();

    const size_t from = acc.size();
    say("add Engineering Setup@System@Network Config@List");
    ASSERT_TRUE(line(std::string(List) + TenHosts.back())) << acc << log();
    std::vector<std::string> got = list_lines(from);
    ASSERT_EQ(got.size(), 11u) << acc;
    EXPECT_EQ(got[0], "KILL");
    EXPECT_EQ(std::vector<std::string>(got.begin() + 1, got.end()), TenHosts);
    EXPECT_EQ(got[1], "PNL003D001,PNL1,10.3.1.1,10.131.1.1,");
    // Sent once: a round trip later nothing more of the list has come.
    const size_t after = acc.size();
    ASSERT_TRUE(sync(fd, acc));
    EXPECT_TRUE(list_lines(after).empty()) << acc.substr(after);
}

TEST_F(NetworkEndToEnd, AutoConfigReachesOnlyTheStandInAndItsOutputIsListed)
{
    // The stand-in records that it ran and prints two hosts of this installation.
    root.write("/usr/local/sbin/netlaneset", "#!/bin/sh\necho run >> '" + root.at("/var/tmp/netlaneset.calls") +
                                                 "'\necho 10.3.1.3\necho 10.3.2.1\n");
    ASSERT_EQ(chmod(root.at("/usr/local/sbin/netlaneset").c_str(), 0755), 0);
    ASSERT_NO_FATAL_FAILURE(start(panel_at_10_131_1_3()));
    ASSERT_TRUE(testsupport::wait_until([&] { return root.exists("/tmp/hosts"); }, testsupport::kWaitMs)) << log();
    say("put Engineering Setup@System@Network Config@Network Auto Config#true");
    EXPECT_TRUE(testsupport::wait_until(
        [&] { return root.exists("/tmp/hosts") && root.read("/tmp/hosts") == "10.3.1.3\n10.3.2.1\n"; },
        testsupport::kWaitMs))
        << root.read("/tmp/hosts") << log();
    EXPECT_TRUE(testsupport::wait_until(
        [&] { return root.exists("/var/tmp/netlaneset.calls") && root.read("/var/tmp/netlaneset.calls") == "run\n"; },
        testsupport::kWaitMs));
    const size_t from = acc.size();
    say("read Engineering Setup@System@Network Config@List");
    ASSERT_TRUE(line(testsupport::concat({List, "SWR003D001,SWR1,10.3.2.1,10.131.2.1,"}))) << acc << log();
    EXPECT_EQ(list_lines(from), (std::vector<std::string>{"KILL", "PNL003D003,PNL3,10.3.1.3,10.131.1.3,",
                                                          "SWR003D001,SWR1,10.3.2.1,10.131.2.1,"}));
}

TEST_F(NetworkEndToEnd, DefineIsSentToThePanel)
{
    ASSERT_NO_FATAL_FAILURE(start(panel_at_10_131_1_3()));
    say("put Engineering Setup@System@Network Config@Define#true");
    EXPECT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 05 00 0A 80 0D 00"))) << log();
}

} // namespace
