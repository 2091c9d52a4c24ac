/*
 * Runs the real Varnix against the processor simulator on loopback, both shifted by one port
 * offset so that they do not meet ports already in use. SetUp picks the offset, start_varnix
 * writes the settings and brings up first the simulator, then Varnix, and TearDown takes
 * everything down again. Text clients gather what they receive in a string the caller owns, and
 * the line helpers search that string from its start on each call. A line that came earlier
 * therefore still matches until the caller clears it.
 */
#include "tests/support/bytes.h"
#include "tests/varnix/support/varnix_stack.h"

#include <chrono>
#include <thread>
#include <unistd.h>
#include <utility>

namespace varnix_stack {

VarnixStack::VarnixStack(std::vector<int> ports) : ports_(std::move(ports)) {}

void VarnixStack::SetUp()
{
    off = testsupport::pick_port_offset(ports_);
    ASSERT_GT(off, 0);
    for (const char *t : {"/sbin/sfdisk", "/sbin/ifconfig", "/sbin/route"})
        root.stand_in_tool(t, 0);
}

void VarnixStack::TearDown()
{
    // Clients go first, then Varnix, the simulator last. stop_varnix is virtual, so a fixture's
    // own way of ending Varnix still finds the simulator up. sim is null when SetUp failed or the
    // test never called start_varnix.
    for (int fd : fds)
        close(fd);
    stop_varnix();
    if (sim)
        sim->stop();
}

void VarnixStack::stop_varnix()
{
    varnix.stop(15, 3000);
}

void VarnixStack::start_varnix(const std::string &ini, procsim::Options o, const procsim::Handler &handler)
{
    // The units' models and boards of the system, then the test's own
    // settings (a key of its own comes last and holds).
    root.write("/usr/local/lib/Varnix/Varnix.ini", procsim::varnix_unit_settings(o) + ini);
    o.port_offset = off;
    // The quick rate replaces only an untouched default, and only with the initial read on, since
    // the fields pace that read. InitialReadIni gets it; QuietIni holds "InitialRead=0" and keeps
    // the default, as does a test that chose a rate.
    if (o.field_rate_hz == procsim::Options().field_rate_hz && ini.find("InitialRead=0") == std::string::npos)
        o.field_rate_hz = procsim::kQuickFieldRateHz;
    sim = std::make_unique<procsim::Sim>(o);
    // Set before start, so that the handler is in place for the first message.
    if (handler)
        sim->set_handler(handler);
    ASSERT_TRUE(sim->start());
    ASSERT_TRUE(varnix.start({testsupport::bin_path("Varnix"), "127.0.0.1"},
                             {{"PANEL_ROOT", root.path()}, {"PANEL_PORT_OFFSET", std::to_string(off)}},
                             root.at("/var/tmp/varnix.out")));
    const bool fields = o.fields;
    ASSERT_TRUE(sim->wait_for([&] { return sim->startup_sent() && (!fields || sim->fields_sent() > 3); },
                              testsupport::kWaitMs))
        << "Varnix " << (varnix.running() ? "running" : "not running") << ", port offset " << off
        << ", startup sent " << sim->startup_sent() << ", fields " << sim->fields_sent() << "\nlog:\n"
        << log() << "\noutput:\n"
        << root.read("/var/tmp/varnix.out");
}

int VarnixStack::connect(int port)
{
    int fd = testsupport::tcp_connect(port + off, testsupport::kWaitMs);
    if (fd >= 0)
        fds.push_back(fd);
    return fd;
}

int VarnixStack::served_client(std::string &acc)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(testsupport::kWaitMs);
    while (std::chrono::steady_clock::now() < end) {
        int fd = testsupport::tcp_connect(10001 + off, testsupport::kWaitMs);
        if (fd < 0)
            return -1;
        // Bytes from a refused try must not stay in front of the next client's answer.
        acc.clear();
        if (sync(fd, acc)) {
            // Only the served client is kept for TearDown; a refused one is closed here, so no
            // descriptor is closed twice.
            fds.push_back(fd);
            return fd;
        }
        close(fd);
        // Refused: the next try after a pause, so as not to keep Varnix busy.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
}

bool VarnixStack::received_on(procsim::Link link, const procsim::Bytes &msg, int ms)
{
    return sim->wait_received(
        [&](const std::vector<procsim::Frame> &fr) {
            for (const auto &f : fr)
                if (f.link == link && f.payload == msg)
                    return true;
            return false;
        },
        ms);
}

procsim::Bytes VarnixStack::hex_bytes(const std::string &hex)
{
    procsim::Bytes b;
    // EXPECT, because ASSERT returns without a value and cannot stand in a function that returns
    // bytes.
    EXPECT_TRUE(procsim::parse_hex(hex, &b)) << hex;
    return b;
}

std::vector<std::string> VarnixStack::switcher_frames() const
{
    std::vector<std::string> out;
    for (const procsim::Frame &f : sim->received()) {
        const procsim::Bytes &p = f.payload;
        // The size test comes first, so p[1] is never read from a shorter payload.
        if (f.link == procsim::PROC_LINK && p.size() >= 3 && p[1] == 3)
            out.push_back(procsim::to_hex(p));
    }
    return out;
}

bool VarnixStack::field()
{
    // Successive notifications alternate: the first call sends 1, the next 0.
    field_data_ ^= 1;
    return sim->send_frame(procsim::PANEL_LINK, procsim::vd_notification(field_data_));
}

void VarnixStack::send_line(int fd, const std::string &line)
{
    ASSERT_TRUE(testsupport::send_all(fd, line + "\n"));
}

std::vector<std::string> VarnixStack::lines_of(const std::string &acc)
{
    std::vector<std::string> out;
    size_t p = 0, q;
    // An unfinished last line is left out: "a\r\nb" gives only "a".
    while ((q = acc.find("\r\n", p)) != std::string::npos) {
        out.push_back(acc.substr(p, q - p));
        p = q + 2;
    }
    return out;
}

bool VarnixStack::line_seen(int fd, std::string &acc, const std::string &line, int ms)
{
    const std::string want = line + "\r\n";
    return testsupport::recv_until(
        fd, acc,
        [&](const std::string &a) { return a.rfind(want, 0) == 0 || a.find("\n" + want) != std::string::npos; },
        ms);
}

bool VarnixStack::line_starting(int fd, std::string &acc, const std::string &prefix, int ms)
{
    return testsupport::recv_until(
        fd, acc,
        [&](const std::string &a) {
            for (const std::string &l : lines_of(a))
                if (l.rfind(prefix, 0) == 0)
                    return true;
            return false;
        },
        ms);
}

bool VarnixStack::sync(int fd, std::string &acc)
{
    if (!testsupport::send_all(fd, testsupport::concat({"put ", SyncLine, "\n"})))
        return false;
    // Only an answer that came after those already in acc counts.
    size_t before = 0;
    // Counts the earlier answers: with one already in acc, before is 1 and the wait ends only at
    // the second.
    for (const std::string &l : lines_of(acc))
        before += l.rfind(SyncLine, 0) == 0;
    return testsupport::recv_until(
        fd, acc,
        [&](const std::string &a) {
            size_t n = 0;
            for (const std::string &l : lines_of(a))
                n += l.rfind(SyncLine, 0) == 0;
            return n > before;
        },
        testsupport::kWaitMs);
}

procsim::Options ClientStack::one_switcher()
{
    procsim::Options o;
    o.swr_ids[0] = 1;
    o.swr_ids[1] = 0;
    o.opmode = 0;
    return o;
}

void ClientStack::start(const procsim::Options &o, bool served)
{
    start_varnix(QuietIni, o);
    fd = served ? served_client(acc) : client();
    ASSERT_GE(fd, 0) << log();
}

void CompleteSystemStack::SetUp()
{
    VarnixStack::SetUp();
    // An ASSERT inside start_varnix leaves only that function; the wrapper makes SetUp stop as
    // well.
    ASSERT_NO_FATAL_FAILURE(start_varnix(InitialReadIni));
}

void CompleteSystemClientStack::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(CompleteSystemStack::SetUp());
    fd = served_client(acc);
    ASSERT_GE(fd, 0) << log();
}

} // namespace varnix_stack
