/*
 * Runs the real Varnix as a child process against a simulator on loopback. SetUp picks one port
 * offset, start_varnix gives it to both sides, and connect adds it to the port a test asks for. A
 * test calls start_varnix before received, because sim is null until then. TearDown closes the
 * clients first, then ends Varnix and last the simulator.
 */
#include "tests/varnix/varnix_road.h"

#include <unistd.h>
#include <utility>

namespace varnixroad {

VarnixRoad::VarnixRoad(std::vector<int> ports) : ports_(std::move(ports)) {}

void VarnixRoad::SetUp()
{
    off = testsupport::pick_port_offset(ports_);
    ASSERT_GT(off, 0);
    for (const char *t : {"/sbin/sfdisk", "/sbin/ifconfig", "/sbin/route"})
        root.stand_in_tool(t, 0);
}

void VarnixRoad::TearDown()
{
    for (int fd : fds)
        close(fd);
    stop_varnix();
    if (sim)
        sim->stop();
}

void VarnixRoad::stop_varnix()
{
    varnix.stop(15, 3000);
}

void VarnixRoad::start_varnix(const std::string &ini, procsim::Options o, const procsim::Handler &handler)
{
    root.write("/usr/local/lib/Varnix/Varnix.ini", ini);
    // Replaces an offset set by the caller, since the simulator, Varnix and the clients must shift
    // their ports alike.
    o.port_offset = off;
    sim = std::make_unique<procsim::Sim>(o);
    if (handler)
        sim->set_handler(handler);
    ASSERT_TRUE(sim->start());
    ASSERT_TRUE(varnix.start({testsupport::bin_path("Varnix"), "127.0.0.1"},
                             {{"PANEL_ROOT", root.path()}, {"PANEL_PORT_OFFSET", std::to_string(off)}},
                             root.at("/var/tmp/varnix.out")));
    ASSERT_TRUE(sim->wait_for([&] { return sim->startup_sent() && sim->fields_sent() > 3; }, 8000)) << log();
}

int VarnixRoad::connect(int port)
{
    int fd = testsupport::tcp_connect(port + off, 3000);
    if (fd >= 0)
        fds.push_back(fd);
    return fd;
}

bool VarnixRoad::received(const procsim::Bytes &msg, int ms)
{
    return sim->wait_received(
        [&](const std::vector<procsim::Frame> &fr) {
            // One frame with exactly these bytes is enough; other frames around it do not matter.
            for (const auto &f : fr)
                if (f.link == procsim::PROC_LINK && f.payload == msg)
                    return true;
            return false;
        },
        ms);
}

} // namespace varnixroad
