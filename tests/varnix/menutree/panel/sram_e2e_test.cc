// The SRAM setup data on the road: the simulator keeps the panel's 16,256
// bytes, Varnix reads and writes them through the field commands and the
// initial read, and the hosts work file follows the panel's host list.
#include "tests/varnix/support/sram_kit.h"

#include <string>
#include <vector>

namespace {

using procsim::Bytes;

constexpr const char *Quiet = "LogInitLevel=3\nInitialRead=0\nReadTallyDataInterval=0\n";

class SramEndToEnd : public panel_stack::PanelStack {
protected:
    // Frames of aid 18 the simulator received on the panel link from frame
    // `from` on.
    std::vector<Bytes> sram_frames(size_t from) const
    {
        std::vector<Bytes> out;
        size_t i = 0;
        for (const procsim::Frame &f : sim->received()) {
            if (f.link != procsim::PANEL_LINK)
                continue;
            if (i++ >= from && f.payload.size() >= 6 && f.payload[4] == 0 && f.payload[5] == 18)
                out.push_back(f.payload);
        }
        return out;
    }
    size_t panel_count() const
    {
        size_t n = 0;
        for (const procsim::Frame &f : sim->received())
            n += f.link == procsim::PANEL_LINK;
        return n;
    }
    // Position of the first panel-link frame equal to msg, -1 when none.
    // After a refused command: a read that goes through the same paced
    // queue comes through, and nothing of aid 18 came before it since
    // frame `mark`.
    void nothing_but_the_probe_since(size_t mark)
    {
        const Bytes probe = hex_bytes("00 04 00 08 00 12 00 00 11 00 00 10");
        say("read Info@Operation Setup Data@Version");
        ASSERT_TRUE(testsupport::wait_until(
            [&] {
                for (const Bytes &f : sram_frames(mark))
                    if (f == probe)
                        return true;
                return false;
            },
            testsupport::kWaitMs));
        const std::vector<Bytes> got = sram_frames(mark);
        ASSERT_FALSE(got.empty());
        for (const Bytes &f : got)
            if (f != probe)
                ADD_FAILURE() << swr_kit::hex(f);
            else
                break;
    }
    long panel_index(const Bytes &msg) const
    {
        long i = 0;
        for (const procsim::Frame &f : sim->received()) {
            if (f.link != procsim::PANEL_LINK)
                continue;
            if (f.payload == msg)
                return i;
            i++;
        }
        return -1;
    }
};

} // namespace

TEST_F(SramEndToEnd, RegionPriority64Sends13BytesAndRegion65SendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(start_with(Quiet));
    // The record's version first, so that the echo of the region byte is
    // taken as it is.
    say("put Info@Operation Setup Data@Version#V300R3_4");
    ASSERT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 18 00 12 80 00 11 00 00 10 56 33 30 30 52 33 "
                                                           "5F 34 00 00 00 00 00 00 00 00")))
        << log();
    say("put Info@Operation Setup Data@Timeline Region Priority#64,255");
    const Bytes want = hex_bytes("00 04 00 09 00 12 80 00 11 4F 00 01 FF");
    ASSERT_EQ(want.size(), 0x0Du); // the stream frame is 00 0D and these bytes
    ASSERT_TRUE(received_on(procsim::PANEL_LINK, want)) << log();
    EXPECT_TRUE(testsupport::wait_until(
        [&] { return procsim::sram_bytes(*sim, 3968 + 463, 1) == Bytes{0xFF}; }, testsupport::kWaitMs));
    ASSERT_TRUE(sync(fd, acc));
    const size_t mark = panel_count();
    say("put Info@Operation Setup Data@Timeline Region Priority#65,1");
    ASSERT_TRUE(sync(fd, acc));
    nothing_but_the_probe_since(mark);
    EXPECT_NE(log().find("pnl_enc_sramope_tlpriority: illegal priority no. [65]"), std::string::npos) << log();
    // The subscriber of the table gets the region's line.
    say("add Info@Operation Setup Data@Timeline Region Priority");
    EXPECT_TRUE(line("Info@Operation Setup Data@Timeline Region Priority#64, 255")) << acc;
}

TEST_F(SramEndToEnd, SystemRecordReadAtStartWritesTheTenHostsAndReportsTheNfsServer)
{
    procsim::Options o = one_switcher();
    o.sram.assign(16256, 0xFF);
    const uint8_t a = o.panel_address[0];
    const uint8_t n = o.panel_address[1] & 0x7F;
    std::vector<std::string> ten;
    size_t at = 0;
    for (auto [kind, units] : std::vector<std::pair<int, int>>{{1, 4}, {2, 2}, {3, 4}})
        for (int u = 1; u <= units; u++) {
            o.sram[at++] = a;
            o.sram[at++] = n;
            o.sram[at++] = static_cast<uint8_t>(kind);
            o.sram[at++] = static_cast<uint8_t>(u);
            ten.push_back(std::to_string(a) + "." + std::to_string(n) + "." + std::to_string(kind) + "." +
                          std::to_string(u));
        }
    const std::string version = "V300R3_4";
    std::copy(version.begin(), version.end(), o.sram.begin() + 3968 + 384);
    o.sram[3968 + 384 + 8] = 0;
    ASSERT_NO_FATAL_FAILURE(start_with("LogInitLevel=3\nInitialRead=1\nTallyInit=0\nAuxInit=0\n", o));
    // The 31 block reads of the system record, in block order.
    long last = -1;
    for (int i = 0; i < 31; i++) {
        const Bytes read = procsim::panel_message(18, 0, {static_cast<uint8_t>((128 * i) >> 8),
                                                          static_cast<uint8_t>(128 * i), 0x00, 0x80});
        ASSERT_TRUE(received_on(procsim::PANEL_LINK, read)) << i << log();
        const long idx = panel_index(read);
        EXPECT_GT(idx, last) << i;
        last = idx;
    }
    std::string want;
    for (const std::string &l : ten)
        want += l + "\n";
    EXPECT_TRUE(testsupport::wait_until([&] { return root.read("/tmp/hosts") == want; }, testsupport::kWaitMs))
        << root.read("/tmp/hosts");
    say("add Info@System Setup Data@NFS Server");
    EXPECT_TRUE(line("Info@System Setup Data@NFS Server#10.129.8.1")) << acc << log();
    EXPECT_NE(acc.find("Info@System Setup Data@NFS Server#10.129.8.1\r\n"), std::string::npos);
    // The defaults of bytes 640-664 went back to the panel.
    EXPECT_TRUE(testsupport::wait_until(
        [&] { return procsim::sram_bytes(*sim, 640, 1) == Bytes{1}; }, testsupport::kWaitMs));
    EXPECT_EQ(root.read("/tmp/hosts"), want);
}

TEST_F(SramEndToEnd, DataPortOfSwitcher2WritesRoute1Force1AndReadsItBack)
{
    ASSERT_NO_FATAL_FAILURE(start_with(Quiet));
    say("put Info@System Setup Data@FM Data Port Disable@SWR2#1,1");
    const Bytes write = hex_bytes("00 04 00 09 00 12 80 00 02 82 00 01 81");
    const Bytes read = hex_bytes("00 04 00 08 00 12 00 00 02 82 00 01");
    ASSERT_TRUE(received_on(procsim::PANEL_LINK, write)) << log();
    ASSERT_TRUE(received_on(procsim::PANEL_LINK, read)) << log();
    EXPECT_LT(panel_index(write), panel_index(read));
    EXPECT_TRUE(testsupport::wait_until(
        [&] { return procsim::sram_bytes(*sim, 642, 1) == Bytes{0x81}; }, testsupport::kWaitMs));
    say("add Info@System Setup Data@FM Data Port Disable@SWR2");
    EXPECT_TRUE(line("Info@System Setup Data@FM Data Port Disable@SWR2#1,1")) << acc;
    // The subscription's own read has come too.
    ASSERT_TRUE(testsupport::wait_until(
        [&] {
            size_t n = 0;
            for (const Bytes &f : sram_frames(0))
                n += f == read;
            return n >= 2;
        },
        testsupport::kWaitMs));
    // Route 2 is refused: nothing goes to the panel.
    ASSERT_TRUE(sync(fd, acc));
    const size_t mark = panel_count();
    say("put Info@System Setup Data@FM Data Port Disable@SWR2#2,1");
    ASSERT_TRUE(sync(fd, acc));
    nothing_but_the_probe_since(mark);
    EXPECT_EQ(procsim::sram_bytes(*sim, 642, 1), Bytes{0x81});
}

TEST_F(SramEndToEnd, SimulatorEchoesReportsThatTheWalksTake)
{
    ASSERT_NO_FATAL_FAILURE(start_with(Quiet));
    // A report the panel sends on its own (an operator's change on the
    // panel) reaches a subscriber of the field.
    say("add Info@Operation Setup Data@Touch Buzz");
    ASSERT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 08 00 12 00 00 10 84 00 01")));
    EXPECT_TRUE(line("Info@Operation Setup Data@Touch Buzz#0")) << acc;
    ASSERT_TRUE(procsim::sram_report(*sim, 3968 + 260, {1}));
    EXPECT_TRUE(line("Info@Operation Setup Data@Touch Buzz#1")) << acc;
    // A read beyond the SRAM is not answered.
    EXPECT_EQ(procsim::sram_bytes(*sim, 16250, 10).size(), 6u);
}

TEST_F(SramEndToEnd, UsbAutoScanPutReachesItsSubscriberAsTrueAndStaysSo)
{
    ASSERT_NO_FATAL_FAILURE(start_with(Quiet));
    const std::string path = "Info@Operation Setup Data@Usb Auto Scan";
    // As the menu program does at start and when it builds its page.
    say("add " + path);
    say("remove " + path);
    say("add " + path);
    ASSERT_TRUE(sync(fd, acc));
    say("put " + path + "#true");
    EXPECT_TRUE(line(path + "#true")) << acc;
    // The panel's echo of the write comes back as the same value. The
    // answers to the two reads may come after the put and report the 0
    // they read, but the echo comes after them: once the answer to a later
    // read of another field is here, every report before it has been taken.
    EXPECT_TRUE(testsupport::wait_until(
        [&] { return procsim::sram_bytes(*sim, 3968 + 7174, 1) == Bytes{1}; }, testsupport::kWaitMs));
    say("read Info@Operation Setup Data@Reg Name Display");
    ASSERT_TRUE(line("Info@Operation Setup Data@Reg Name Display#0")) << acc;
    ASSERT_TRUE(sync(fd, acc));
    std::string last;
    for (const std::string &l : lines_of(acc))
        if (l.rfind(path + "#", 0) == 0)
            last = l;
    EXPECT_EQ(last, path + "#true") << acc;
}
