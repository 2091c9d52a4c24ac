// The road fixture: procsim, the real Varnix and the editor link of the
// test process.
#include "tests/zekmain/support/editor_stack.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>

#include "zekmain/file_utility/flo_if.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/system/zek_main.h"

namespace editor_stack {

using testsupport::kWaitMs;

// Brings up procsim, then Varnix, then connects this process to Varnix as its editor; the other
// methods work on that chain. A failed assertion leaves early, but gtest still calls TearDown,
// which therefore checks what was started.
void Road::SetUp()
{
    // One offset has to suit every listed port, because procsim and Varnix both receive the same
    // number and add it to their base ports.
    off = testsupport::pick_port_offset({9800, 9801, 9999, 10000, 10001, 10003, 10004});
    ASSERT_GT(off, 0);
    for (const char *t : {"/sbin/sfdisk", "/sbin/ifconfig", "/sbin/route"})
        root().stand_in_tool(t, 0);
    root().mkdirs("/usr/local/sbin");
    root().mkdirs("/var/tmp");
    root().mkdirs("/tmp");
    root().write("/usr/local/lib/Varnix/Varnix.ini", "LogInitLevel=2\nInitialRead=0\nZekProcDataCnt=20\n");
    procsim::Options o;
    o.port_offset = off;
    o.echo_editor = false;
    sim = std::make_unique<procsim::Sim>(o);
    ASSERT_TRUE(sim->start());
    ASSERT_TRUE(varnix.start({testsupport::bin_path("Varnix"), "127.0.0.1"},
                             {{"PANEL_ROOT", root().path()}, {"PANEL_PORT_OFFSET", std::to_string(off)}},
                             root().at("/var/tmp/varnix.out")));
    // Waits for the start-up data and at least four fields, so the editor connects only once
    // traffic is flowing.
    ASSERT_TRUE(sim->wait_for([&] { return sim->startup_sent() && sim->fields_sent() > 3; }, kWaitMs)) << vlog();
    ASSERT_TRUE(testsupport::wait_until([&] { return testsupport::port_listening(ZEK_IF_PORT + off); }, kWaitMs))
        << vlog();
    int fd = testsupport::tcp_connect(ZEK_IF_PORT + off, kWaitMs);
    ASSERT_GE(fd, 0) << vlog();
    // The editor link of the test process is now Varnix's editor port.
    if (g_zek_if_fd >= 0)
        close(g_zek_if_fd);
    // The receivers read this global descriptor, so replacing it is what routes Varnix's messages
    // into the test process.
    g_zek_if_fd = fd;
    g_zek_init_step = ZEK_INIT_STEP_ALL;
}

// Closes the editor link first, then ends Varnix, and stops procsim last so that Varnix still has
// its peer while it exits.
void Road::TearDown()
{
    g_zek_init_step = 0;
    if (g_zek_if_fd >= 0)
        close(g_zek_if_fd);
    // The value -1 keeps a later SetUp from closing the same descriptor number again.
    g_zek_if_fd = -1;
    if (varnix.pid() > 0 && varnix.running()) {
        // The connection stays open while waiting for Varnix to exit; stop() follows whether or
        // not that worked.
        int e = testsupport::tcp_connect(9999 + off, kWaitMs);
        if (e >= 0) {
            int st = 0;
            varnix.wait_exit(kWaitMs, &st);
            close(e);
        }
        varnix.stop(15, kWaitMs);
    }
    if (sim)
        sim->stop();
}

// Serves the links in this thread until pred holds, the time runs out or the editor link is gone;
// the last two cases test pred once more, so a late success still counts.
bool Road::pump(const std::function<bool()> &pred, int ms)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        if (pred())
            return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return pred();
        // Blocks until the next message; wakes now and then to look at what
        // procsim holds too.
        // As the editor's main loop: the file daemon's link too, when it is up.
        pollfd pf[3] = {{g_zek_if_fd, POLLIN, 0}, {g_zek_intpip_fd[0], POLLIN, 0}, {g_zek_if_tolm_fd, POLLIN, 0}};
        // Waits at most 50 ms per pass: with 200 ms left it waits 50, with 20 left it waits 20.
        // poll skips negative descriptors, so a link that is down needs no special case.
        int n = poll(pf, 3, static_cast<int>(left < 50 ? left : 50));
        if (n <= 0)
            continue;
        if (pf[0].fd >= 0 && (pf[0].revents & (POLLIN | POLLHUP | POLLERR))) {
            // Drains everything queued, rechecking the descriptor because receiving can end the
            // link.
            while (g_zek_if_fd >= 0 && zekNetIfReceive() == 0) {
            }
        }
        if (pf[2].fd >= 0 && (pf[2].revents & (POLLIN | POLLHUP)))
            floTolmReceive();
        if (pf[1].fd >= 0 && (pf[1].revents & POLLIN))
            zekIntIfReceive();
        if (g_zek_if_fd < 0)
            return pred();
    }
}

std::vector<EditorMsg> Road::editor_msgs() const { return procsim::editor_messages(*sim); }

// Looks at the messages procsim holds; unlike pump, it does not call the editor's receivers
// itself.
bool Road::wait_editor(const std::function<bool(const std::vector<EditorMsg> &)> &pred, int ms) const
{
    return procsim::wait_editor(*sim, pred, ms);
}

bool Road::send(uint16_t aid, const Bytes &data) { return procsim::send_to_editor(*sim, aid, data); }

// Sends the code high byte first, followed by three zero bytes: 0x1049 goes out as 10 49 00 00 00.
bool Road::key(uint16_t code)
{
    return send(0x2001, {static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code), 0, 0, 0});
}

std::string Road::vlog() const
{
    std::string all;
    // Goes from suffix 9 down to 0 and adds the unnumbered log last, which puts the current log at
    // the end of a failure message.
    for (int n = 9; n >= 0; n--)
        all += root().read("/var/log2/Varnix.log." + std::to_string(n));
    return all + root().read("/var/log2/Varnix.log");
}

} // namespace editor_stack
