// End to end on loopback with the simulated panel, switcher and effects
// processors: panel button assignments, GPI checks and test fire, a
// switcher transition leaf, and the TBC centre of an external channel
// routed to its effects processor.
#include "tests/varnix/support/varnix_stack.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::string Pnl = "Engineering Setup@Panel@";
const std::string Vqe = "Engineering Setup@VQE@";

// The tests send text lines as a client and then look at the frames the simulated devices
// received, the daemon's log, or the lines that came back.
class PanelEndToEnd : public varnix_stack::ClientStack {
protected:
    // Switcher 1 and effects processors 1 and 2 in this panel's record.
    static procsim::Options with_vqe()
    {
        procsim::Options o = one_switcher();
        o.vqe_ids[0] = 1;
        o.vqe_ids[1] = 2;
        return o;
    }
    // Frames the simulator received on link whose bytes start with prefix.
    int frames_starting(procsim::Link link, const procsim::Bytes &prefix) const
    {
        // Counts everything received so far, without waiting. A caller that expects an absence has
        // to sync first, or a late frame would be missed.
        int n = 0;
        for (const procsim::Frame &f : sim->received())
            if (f.link == link && f.payload.size() >= prefix.size() &&
                std::equal(prefix.begin(), prefix.end(), f.payload.begin()))
                n++;
        return n;
    }
};

} // namespace

TEST_F(PanelEndToEnd, TbcCenterOfAnExternalChannelGoesToItsProcessor)
{
    ASSERT_NO_FATAL_FAILURE(start(with_vqe()));
    // The channel number picks the processor: Ch6 goes to host 04 and Ch2 to host 03. The bytes
    // after the host are identical, so the first byte alone shows the routing.
    say("put " + Vqe + "Input@TBC Center@External Video@Ch6#0.5H");
    EXPECT_TRUE(received_hex("04 08 05 02 82 00 0C 01")) << log();
    say("put " + Vqe + "Input@TBC Center@External Video@Ch2#0.5H");
    EXPECT_TRUE(received_hex("03 08 05 02 82 00 0C 01")) << log();
    // Here the path itself names VQE2, so the frame goes to host 04 without any channel.
    say("put " + Vqe + "Input@VQE2 Initial Crop@16:9@All@Unity#1");
    EXPECT_TRUE(received_hex("04 08 0A 01 8D 00 03 00 01 00 80 DC 00")) << log();
}

TEST_F(PanelEndToEnd, GpiChecksAndTestFire)
{
    ASSERT_NO_FATAL_FAILURE(start(with_vqe()));
    // This put draws the Region message checked below. The all-zero put after it gives the test a
    // frame to wait for before it looks at the log.
    say("put " + Pnl + "Device Interface@GPI Input@1#0x01,0x1001,0x1002,0xF001");
    say("put " + Pnl + "Device Interface@GPI Input@1#0x01,0x0000,0x0000,0x0000");
    EXPECT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 0C 00 0A 90 0D 01 01 00 00 00 00 00 00")))
        << log();
    EXPECT_NE(log().find("pnl_enc_scu_gpiinassign: Region must be 0."), std::string::npos) << log();
    // Reads of the test fire send nothing; a put fires the port.
    say("read " + Pnl + "Device Interface@GPI Output@Test Fire");
    say("get " + Pnl + "Device Interface@GPI Output@Test Fire");
    // Port 9 is refused and port 3 is sent as the last byte of the frame.
    say("put " + Pnl + "Device Interface@GPI Output@Test Fire#9");
    say("put " + Pnl + "Device Interface@GPI Output@Test Fire#3");
    EXPECT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 06 00 0B 80 05 01 03"))) << log();
    // The round trip lets the earlier lines take effect before frames are counted.
    ASSERT_TRUE(sync(fd, acc)) << log();
    // The prefix stops before the port, so a frame for port 9 would raise the count to 2.
    EXPECT_EQ(frames_starting(procsim::PANEL_LINK, {0x00, 0x04, 0x00, 0x06, 0x00, 0x0B, 0x80, 0x05}), 1);
    EXPECT_EQ(frames_starting(procsim::PANEL_LINK, {0x00, 0x04, 0x00, 0x04, 0x00, 0x0B, 0x00, 0x05}), 0);
}

TEST_F(PanelEndToEnd, ButtonAssignmentAndRefusedWords)
{
    ASSERT_NO_FATAL_FAILURE(start(with_vqe()));
    // The second number is sent as four bytes, high byte first: 0x10 becomes 00 00 00 10.
    say("put " + Pnl + "Prefs/Utility@Set@3#1,0x10");
    EXPECT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 0A 00 0A 90 35 03 01 00 00 00 10"))) << log();
    // The label is cut to eight characters: ABCDEFGHIJ goes out as 41 to 48, A to H.
    say("put " + Pnl + "Prefs/Utility@Utility Module Assign@Label@0#ABCDEFGHIJ");
    EXPECT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 0D 00 0A 90 37 00 41 42 43 44 45 46 47 48")))
        << log();
    say("put " + Pnl + "Operation@Button Tally#Bogus");
    say("put " + Pnl + "Prefs/Utility@Set@3#5,1");
    ASSERT_TRUE(sync(fd, acc)) << log();
    EXPECT_EQ(frames_starting(procsim::PANEL_LINK, {0x00, 0x04, 0x00, 0x05, 0x00, 0x0A, 0x90, 0x27}), 0);
    // The one frame is the accepted "1,0x10" put; "5,1" added none.
    EXPECT_EQ(frames_starting(procsim::PANEL_LINK, {0x00, 0x04, 0x00, 0x0A, 0x00, 0x0A, 0x90, 0x35}), 1);
    EXPECT_NE(log().find("pnl_enc_byte_std: illegal value [Bogus], nothing sent."), std::string::npos) << log();
}

TEST_F(PanelEndToEnd, BusToggleReachesTheSwitcher)
{
    ASSERT_NO_FATAL_FAILURE(start(with_vqe()));
    say("put Engineering Setup@Switcher@Transition@Bus Toggle@M/E-2 Sub#true");
    EXPECT_TRUE(received_hex("01 03 05 20 92 01 06 01")) << log();
    // The hold time goes out as decimal digits, two to a byte: 1500 becomes 15 00, not the binary
    // 05 DC.
    say("put Engineering Setup@Switcher@Key/Wipe@Show Key@Hold Time@Hold Time#1500");
    EXPECT_TRUE(received_hex("01 03 05 20 92 12 15 00")) << log();
}

TEST_F(PanelEndToEnd, ReportedAssignmentReachesTheSubscriber)
{
    ASSERT_NO_FATAL_FAILURE(start(with_vqe()));
    // Both subscriptions come before the puts, so the lines awaited below can carry the newly put
    // values.
    say("add " + Pnl + "Prefs/Utility@Set@3");
    say("add " + Pnl + "Device Interface@GPI Input@5");
    say("put " + Pnl + "Prefs/Utility@Set@3#1,0x10");
    // The value comes back in the decoder's own form, not as typed: 0x10 is padded to eight
    // digits, and 0xF001 below returns in lower case.
    EXPECT_TRUE(line(Pnl + "Prefs/Utility@Set@3#1,0x00000010")) << acc << log();
    say("put " + Pnl + "Device Interface@GPI Input@5#0x01,0x0000,0x0000,0xF001");
    EXPECT_TRUE(line(Pnl + "Device Interface@GPI Input@5#0x01,0x0000,0x0000,0xf001")) << acc << log();
}
