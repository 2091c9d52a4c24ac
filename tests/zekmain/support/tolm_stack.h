// The real file daemon of this build started for the editor's code in the
// test process: tolm below the test's board root, under its port offset,
// with the editor's link to it connected.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "common/panel_env.h"
#include "tests/support/support.h"
#include "zekmain/netif/pcl.h"

namespace tolm_stack {

// The real file daemon of this build below the board root, under the port
// offset, once it is ready; then the link connects to it.
inline void start_daemon(testsupport::Child &daemon, const testsupport::TempRoot &root, int offset)
{
    using namespace testsupport;
    ASSERT_TRUE(daemon.start({bin_path("tolm")},
                             {{"PANEL_ROOT", root.path()}, {"PANEL_PORT_OFFSET", std::to_string(offset)}},
                             root.at("/var/tmp/tolm.out")));
    ASSERT_TRUE(wait_until([&] { return port_listening(10004 + offset); }, kWaitMs));
    ASSERT_TRUE(wait_until(
        [&] { return root.read("/var/tmp/tolm.out").find("tlm_main ready notify") != std::string::npos; },
        kWaitMs));
    g_zek_if_tolm_fd = tcp_connect(panel_port(10004));
    ASSERT_GE(g_zek_if_tolm_fd, 0);
}

} // namespace tolm_stack
