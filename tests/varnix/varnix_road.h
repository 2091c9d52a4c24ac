// The base of the end-to-end tests on loopback: the processor simulator
// plays the panel and the switcher processors, and the real Varnix runs in
// a test root with stand-ins for the tools that would change the machine.
#pragma once

#include "tests/procsim/procsim.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace varnixroad {

class VarnixRoad : public testing::Test {
protected:
    // ports: the board ports that must be free under the port offset.
    explicit VarnixRoad(std::vector<int> ports = {9800, 9801, 9999, 10000, 10001, 10003});

    // Picks the port offset and puts the stand-in tools.
    void SetUp() override;
    // Closes the test's clients and ends Varnix and the simulator.
    void TearDown() override;
    // Ends Varnix.
    virtual void stop_varnix();

    // Writes Varnix.ini, starts the simulator with `o` (and `handler` when
    // given) and Varnix, and waits until the simulator has sent the
    // start-up messages and a few fields.
    void start_varnix(const std::string &ini, procsim::Options o = procsim::Options(),
                      const procsim::Handler &handler = nullptr);
    std::string log() const { return root.read("/var/log2/Varnix.log"); }
    // A client on the board port `port`, closed at the end of the test.
    int connect(int port);
    // A text client, closed at the end of the test.
    int client() { return connect(10001); }
    // The switcher processors received exactly msg within ms.
    bool received(const procsim::Bytes &msg, int ms);

    testsupport::TempRoot root;
    int off = 0;
    testsupport::Child varnix;
    std::unique_ptr<procsim::Sim> sim;
    std::vector<int> fds;

private:
    std::vector<int> ports_;
};

} // namespace varnixroad
