// Every path of the daemon that starts a board tool which would change this
// machine, driven through the daemon's own code inside a temporary root
// that holds a stand-in for every board tool: each reaches its stand-in,
// with the arguments the board's tool would get.
#include "tests/support/equipment.h"
#include "tests/support/support.h"

#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/initread.h"
#include "varnix/core/log.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

using testsupport::TempRoot;

// The panel's network address message: the address 10.129.1.1 for the
// panel's own network link.
int panel_address(const TempRoot &)
{
    ktr_bridgefunc_init();
    panel_bridgefunc_init();
    vqe_bridgefunc_init();
    sysconf_clear();
    unsigned char addr[] = {0x00, 0x04, 0x00, 0x06, 0x00, 0x09, 10, 0x81, 1, 1};
    return panel_bridgefunc_bufaccess(WR_DATA, addr) < 0 ? -1 : 0;
}

// The data disk's check at start-up.
int disk_check(const TempRoot &) { return is_hdderror(); }

// The hosts list of the network lanes, taken in a child of its own.
int network_lanes(const TempRoot &) { return exec_netlaneset(); }

// The tally initial data fed to the processors (Engineering Setup's Tally
// Load and the start-up read).
int tally_feed(const TempRoot &root)
{
    root.write("/mnt/data/tallyinit.dat", "put Engineering Setup@Router/Tally@Router@Name Grop Assign#3\n");
    InitInfo.InitialReadCmdInterval = 100;
    return initial_read("/mnt/data/tallyinit.dat", 1, 0);
}

struct ToolPathRow {
    const char *name;
    int (*drive)(const TempRoot &root);
    testsupport::StandInCall calls[2];
};

const ToolPathRow kPaths[] = {
    {"panel_address", panel_address,
     {{"ifconfig", "eth1 10.129.1.1 broadcast 10.191.255.255 netmask 255.192.0.0\n"},
      {"route", "add default gw 10.129.8.1\n"}}},
    {"disk_check", disk_check, {{"sfdisk", "-l /dev/hdc\n"}}},
    {"network_lanes", network_lanes, {{"netlaneset", "\n"}}},
    {"tally_feed", tally_feed, {{"loadfeed", "%R/mnt/data/tallyinit.dat 100 1\n"}}},
};

class BoardToolPaths : public ::testing::TestWithParam<ToolPathRow> {
protected:
    void SetUp() override
    {
        testsupport::put_board_tools(root.path());
        initinfo_set_defaults(&InitInfo);
        Log_SetLevel(10);
    }
    TempRoot root;
    testsupport::ScopedPanelRoot in_root{root.path().c_str()};
};

TEST_P(BoardToolPaths, ReachOnlyTheirStandIns)
{
    const ToolPathRow &row = GetParam();
    testing::internal::CaptureStdout();
    int r = row.drive(root);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(r, 0);
    // Some paths start their tool in a child they do not wait for.
    testsupport::wait_until([&] { return testsupport::unmet_calls(root.path(), row.calls).empty(); },
                            testsupport::kWaitMs);
    EXPECT_EQ(testsupport::unmet_calls(root.path(), row.calls), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, BoardToolPaths, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<ToolPathRow> &i) { return std::string(i.param.name); });

} // namespace
