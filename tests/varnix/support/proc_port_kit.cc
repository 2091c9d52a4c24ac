#include "tests/varnix/support/proc_port_kit.h"

#include "tests/support/support.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace proc_port_kit {

testing::AssertionResult ProcPort::start(procsim::Options o)
{
    off = testsupport::pick_port_offset({9800, 9801});
    if (off <= 0)
        return testing::AssertionFailure() << "no free port offset";
    listen_fd = testsupport::tcp_listen(9800 + off);
    if (listen_fd < 0)
        return testing::AssertionFailure() << "cannot listen on " << 9800 + off;
    o.port_offset = off;
    sim = std::make_unique<procsim::Sim>(o);
    if (!sim->start())
        return testing::AssertionFailure() << "the simulator did not start";
    pollfd p{listen_fd, POLLIN, 0};
    if (poll(&p, 1, testsupport::kWaitMs) != 1)
        return testing::AssertionFailure() << "the simulator did not dial";
    fd = accept(listen_fd, nullptr, nullptr);
    if (fd < 0)
        return testing::AssertionFailure() << "accept failed";
    if (!sim->wait_for([&] { return sim->link_up(procsim::PROC_LINK); }, testsupport::kWaitMs))
        return testing::AssertionFailure() << "the simulator's link is not up";
    return testing::AssertionSuccess();
}

testing::AssertionResult ProcPort::connect_panel()
{
    panel_fd = testsupport::tcp_connect(9801 + off);
    if (panel_fd < 0)
        return testing::AssertionFailure() << "cannot dial the panel port " << 9801 + off;
    if (!sim->wait_for([&] { return sim->link_up(procsim::PANEL_LINK); }, testsupport::kWaitMs))
        return testing::AssertionFailure() << "the simulator's panel link is not up";
    return testing::AssertionSuccess();
}

void ProcPort::stop()
{
    if (sim)
        sim->stop();
    for (int *f : {&fd, &panel_fd, &listen_fd})
        if (*f >= 0) {
            close(*f);
            *f = -1;
        }
}

namespace {

bool send_on(int fd, const procsim::Bytes &msg)
{
    procsim::Bytes f = procsim::frame(msg);
    return testsupport::send_all(fd, f.data(), f.size());
}

procsim::Bytes next_on(int fd, std::string &acc, int ms)
{
    auto whole = [](const std::string &a) {
        return a.size() >= 2 && a.size() >= 2u + ((uint8_t(a[0]) << 8) | uint8_t(a[1]));
    };
    if (!whole(acc) && !testsupport::recv_until(fd, acc, whole, ms))
        return {};
    size_t n = (uint8_t(acc[0]) << 8) | uint8_t(acc[1]);
    procsim::Bytes p(acc.begin() + 2, acc.begin() + 2 + static_cast<long>(n));
    acc.erase(0, 2 + n);
    return p;
}

} // namespace

bool ProcPort::send(const procsim::Bytes &msg) const { return send_on(fd, msg); }
procsim::Bytes ProcPort::next(int ms) { return next_on(fd, acc, ms); }
bool ProcPort::send_panel(const procsim::Bytes &msg) const { return send_on(panel_fd, msg); }
procsim::Bytes ProcPort::next_panel(int ms) { return next_on(panel_fd, panel_acc, ms); }

} // namespace proc_port_kit
