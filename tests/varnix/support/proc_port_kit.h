// Varnix's processor port played by a test: the test listens where Varnix
// would, the simulator dials it, and the test sends the simulator
// processor messages and reads its answers.
#pragma once

#include "tests/procsim/procsim.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace proc_port_kit {

struct ProcPort {
    int off = 0;
    int listen_fd = -1;
    int fd = -1;
    std::string acc; // received bytes not yet taken
    std::unique_ptr<procsim::Sim> sim;

    ProcPort() = default;
    ProcPort(const ProcPort &) = delete;
    ProcPort &operator=(const ProcPort &) = delete;
    ~ProcPort() { stop(); }

    // Picks a port offset, listens, starts the simulator with o (its port
    // offset set) and takes its link.
    testing::AssertionResult start(procsim::Options o);
    // Stops the simulator and closes the link and the listener.
    void stop();
    // Sends one message in a stream frame.
    bool send(const procsim::Bytes &msg) const;
    // The next frame's payload from the simulator, empty when none comes
    // within ms.
    procsim::Bytes next(int ms);

    // Varnix's side of the panel link as well: the test dials the
    // simulator's panel port (after start) and sends and reads there.
    int panel_fd = -1;
    std::string panel_acc;
    testing::AssertionResult connect_panel();
    bool send_panel(const procsim::Bytes &msg) const;
    procsim::Bytes next_panel(int ms);
};

} // namespace proc_port_kit
