// Helpers shared by the tests of the panel's SRAM setup data, effect
// registers, transfers, assignments and panel trees: the start-up state of
// every part the tests touch, the walk of a client path from the root, the
// frames queued for the panel, the lines queued for a text client, rows by
// path, and a road with the processor simulator, Varnix and (when asked)
// the real tolm on loopback.
#pragma once

#include <string>
#include <unistd.h>

#include "tests/procsim/plays_panel_data.h"
#include "tests/procsim/procsim.h"
#include "tests/support/support.h"
#include "tests/varnix/support/switcher_kit.h"
#include "tests/varnix/support/setup_kit.h"
#include "tests/varnix/support/mirror_kit.h"
#include "tests/varnix/support/varnix_stack.h"
#include "varnix/core/filexfer.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/panel/assign.h"
#include "varnix/menutree/panel/effect_reg.h"
#include "varnix/menutree/panel/panel_tree.h"
#include "varnix/menutree/panel/paneltransfer.h"
#include "varnix/menutree/panel/sram.h"

#include <gtest/gtest.h>

namespace panel_stack {

// Every part back to its start-up state: the daemon's queues, mirrors and
// records, the SRAM setup data, the effect registers, the assignments, the
// panel transfers, the host list and the pending file transfers.
inline void reset()
{
    mirror_kit::reset_daemon();
    pnl_sram_init();
    effect_reg_reset();
    pnl_assign_reset();
    pnl_transfer_reset();
    netconf_reset();
    filexfer_clear();
}

// A path as a client sends it after the verb ("#value" for put and set),
// walked from the root and encoded.
using swr_kit::walk;
using swr_kit::Walked;
// The frames queued for the panel since the last call, as hex texts
// (without the 16-bit length); the queue is emptied.
using setup_kit::panel_frames;
// The lines queued for text client cid (without CR LF); the queue is emptied.
using setup_kit::lines;
// The row a menu path names from the root; null when there is none.
using switcher_kit::row_at;

// A road with one text client: the simulator, Varnix and, when asked, the
// real tolm under the test's root and port offset. The harmless tools the
// daemon and tolm run are wrappers of the real ones; those that would
// change the machine are the road's stand-ins.
class PanelStack : public varnix_stack::ClientStack {
protected:
    PanelStack() : ClientStack({9800, 9801, 9999, 10000, 10001, 10003, 10004}) {}

    void SetUp() override
    {
        ClientStack::SetUp();
        if (HasFatalFailure())
            return;
        for (const char *tool :
             {"/usr/bin/find", "/bin/cp", "/bin/mkdir", "/bin/rm", "/bin/mv", "/bin/df", "/bin/touch"})
            root.wrap_tool(tool);
        root.mkdirs("/usr/local/sbin");
        root.mkdirs("/var/tmp");
        root.mkdirs("/tmp");
    }

    // Ends Varnix by its emergency port (its own way to end, which also
    // ends tolm), then makes sure of it.
    void stop_varnix() override
    {
        if (varnix.pid() <= 0 || !varnix.running())
            return;
        int e = testsupport::tcp_connect(9999 + off, testsupport::kWaitMs);
        if (e >= 0) {
            int st = 0;
            varnix.wait_exit(testsupport::kWaitMs, &st);
            close(e);
        }
        varnix.stop(15, 3000);
    }

    // Starts the simulator with `o` and Varnix with `ini` (tolm linked into
    // /usr/local/sbin first when with_tolm), then opens the served client
    // (the answer of its round trip in acc).
    void start_with(const std::string &ini, const procsim::Options &o = one_switcher(), bool with_tolm = false)
    {
        if (with_tolm)
            root.wrap_tool("/usr/local/sbin/tolm", testsupport::bin_path("tolm"));
        ASSERT_NO_FATAL_FAILURE(start_varnix(ini, o));
        fd = served_client(acc);
        ASSERT_GE(fd, 0) << log();
    }
};

} // namespace panel_stack
