// A panel download on loopback: the simulator playing the panel, Varnix
// and the real tolm under one test root. The request line Varnix writes,
// tolm's answer for it reaching the client, and the paths that must not
// reach a request line.
#include "tests/varnix/support/panel_stack.h"

#include <string>

namespace {

class PanelTransferEndToEnd : public panel_stack::PanelStack {
protected:
    bool log_has(const std::string &text)
    {
        return testsupport::wait_until([&] { return log().find(text) != std::string::npos; }, testsupport::kWaitMs);
    }
    std::string out() const { return root.read("/var/tmp/varnix.out"); }
    static size_t count(const std::string &text, const std::string &what)
    {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            n++;
        return n;
    }
    // The panel's side of a download: every start, block and end of the
    // file transfer is answered "ready" (status 0), the operate-device
    // command that follows "finished" (status 0).
    static void panel_takes_downloads(procsim::Sim &sim, procsim::Link link, const procsim::Bytes &m)
    {
        if (link != procsim::PANEL_LINK || m.size() < 7 || m[0] != 0 || m[1] != 4 || m[4] != 0)
            return;
        if (m[5] == 1 && (m[6] == 0 || m[6] == 2 || m[6] == 3))
            sim.send_frame(procsim::PANEL_LINK, {0, 4, 0, 4, 0, 1, 1, 0});
        else if (m[5] == 6)
            sim.send_frame(procsim::PANEL_LINK, {0, 4, 0, 7, 0, 6, 1, 0, 0, 0, 0});
    }
};

} // namespace

TEST_F(PanelTransferEndToEnd, DownloadRequestLineReachesTolmAndACommaOrControlCharacterWritesNothing)
{
    root.write("/mnt/data/a", "panel setup data");
    ASSERT_NO_FATAL_FAILURE(
        start_with("LogInitLevel=1\nInitialRead=0\nReadTallyDataInterval=0\n", one_switcher(), true));
    ASSERT_TRUE(log_has("ifd_recv_tolm_notify_command: data == [00 05 40 02 06 ")) << log();
    ASSERT_TRUE(testsupport::wait_until([&] { return out().find("Write FD2 = ") != std::string::npos; },
                                        testsupport::kWaitMs))
        << out();
    sim->set_handler(panel_takes_downloads);
    // Result lines of file transfers go to the clients that asked for
    // status reports.
    say("put Info@Status Report#true");
    say("put File@Download@ControlPanel#2000,5,/mnt/data/a");
    // The request file holds one line: the odd id, this computer's path and
    // the panel's file (the panel at 10.129.1.1 is PNL001D001). tolm reads
    // and removes it; Varnix echoes it.
    const std::string tail = ",MYHOST:/mnt/data/a,PNL001D001:PNL_0005.PSB\n";
    ASSERT_TRUE(testsupport::wait_until([&] { return out().find(tail) != std::string::npos; }, testsupport::kWaitMs))
        << out();
    std::string o = out();
    size_t at = o.find(tail);
    ASSERT_GE(at, 10u);
    std::string odd = o.substr(at - 8, 8);
    unsigned long id = strtoul(odd.c_str(), nullptr, 16);
    EXPECT_EQ(id & 0x80000001ul, 0x80000001ul) << odd;
    char even[24];
    snprintf(even, sizeof even, "%08lX", id & ~1ul);
    EXPECT_NE(o.find(std::string("create request file (/var/tmp/") + even + ".req)...\n  " + odd + tail),
              std::string::npos)
        << o;
    // tolm took the index command: it started the download of type 0x2000
    // with the panel, and its result for the request comes back as the
    // result line of the local path.
    EXPECT_TRUE(line_seen(fd, acc, "FILEXFER@Result#/mnt/data/a,OK")) << acc << log();
    bool started = false;
    for (const procsim::Frame &f : sim->received())
        if (f.link == procsim::PANEL_LINK && f.payload.size() > 8 && f.payload[4] == 0 && f.payload[5] == 1 &&
            f.payload[6] == 0 && f.payload[7] == 0x20 && f.payload[8] == 0x00)
            started = true;
    EXPECT_TRUE(started);

    // The same path with a comma, or with a control character (a line end
    // would end the command line itself on this link): nothing is written.
    say("put File@Download@ControlPanel#2000,5,/mnt/data/a,PNL001D001:PNL_0001.PSB");
    say("put File@Download@ControlPanel#2000,5,/mnt/data/\ta");
    ASSERT_TRUE(sync(fd, acc)) << acc;
    EXPECT_TRUE(log_has("pnl_enc_filexfer_start: refused request of client [")) << log();
    EXPECT_EQ(count(log(), "pnl_enc_filexfer_start: refused request of client ["), 2u) << log();
    EXPECT_EQ(count(out(), "create request file ("), 1u) << out();
    EXPECT_FALSE(root.exists(std::string("/var/tmp/") + even + ".req")) << "tolm removes the request file it read";
}
