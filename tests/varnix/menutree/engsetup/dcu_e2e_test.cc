// End to end on loopback: the DCU and switcher device-interface leaves
// with the simulated panel and switcher. A GPI assignment reaches the
// panel byte for byte and comes back to its subscriber as the panel
// reports it; refused puts send nothing; the test fires of the DCU and of
// the switcher go out on put and set only, never on a read or a
// subscription.
#include "tests/procsim/plays_dcu.h"
#include "tests/varnix/support/varnix_stack.h"

#include <string>

namespace {

const std::string GpiIn = "Engineering Setup@DCU@GPI Input Assign@3";
const std::string DcuFire = "Engineering Setup@DCU@GPI Output Assign@Test Fire";
const std::string SwrFire = "Engineering Setup@Switcher@Device Interface@GPI Output@Test Fire@";
const std::string SwrTrigger = "Engineering Setup@Switcher@Device Interface@GPI Output@Trigger Type@8";

class DcuEndToEnd : public varnix_stack::ClientStack {
protected:
    // Frames received on the panel link whose area and command are aid, cmd.
    int panel_frames(uint16_t aid, uint16_t cmd)
    {
        int n = 0;
        for (const procsim::Frame &f : sim->received())
            if (f.link == procsim::PANEL_LINK && f.payload.size() >= 8 && ((f.payload[4] << 8) | f.payload[5]) == aid &&
                ((f.payload[6] << 8) | f.payload[7]) == cmd)
                n++;
        return n;
    }
};

} // namespace

TEST_F(DcuEndToEnd, GpiInputAssignReachesThePanelAndComesBackAsReported)
{
    ASSERT_NO_FATAL_FAILURE(start());
    say("add " + GpiIn);
    ASSERT_TRUE(line(GpiIn + "#0x00,0x00,0x0000,0x0000,0x0000")) << acc << log();
    say("put " + GpiIn + "#2,1,1D,10,0601");
    EXPECT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 0D 00 0C A1 00 03 02 01 00 1D 00 10 06 01")))
        << log();
    EXPECT_TRUE(line(GpiIn + "#0x02,0x01,0x001d,0x0010,0x0601")) << acc << log();
    // Refused: a trigger the aux override does not take, a bad hex field.
    say("put " + GpiIn + "#4,1,1D,10,0601");
    say("put " + GpiIn + "#2,1,1Z,10,0601");
    ASSERT_TRUE(sync(fd, acc)) << log();
    EXPECT_EQ(panel_frames(0x0C, 0xA100), 1);
    EXPECT_NE(log().find("pnl_enc_dcu_gpiinassign: Illegal Trigger Type for Aux Override."), std::string::npos)
        << log();
    EXPECT_NE(log().find("pnl_enc_dcu_gpiinassign: illegal value [2,1,1Z,10,0601]."), std::string::npos) << log();
}

TEST_F(DcuEndToEnd, TestFiresGoOutOnPutOnlyAndAReadSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(start());
    say("read " + DcuFire);
    say("add " + DcuFire);
    say("get " + SwrFire + "5");
    say("read " + SwrFire + "5");
    say("add " + SwrFire + "5");
    ASSERT_TRUE(sync(fd, acc)) << log();
    say("put " + DcuFire + "#50");
    EXPECT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 06 00 0B 80 05 02 32"))) << log();
    say("put " + SwrFire + "3#x");
    EXPECT_TRUE(received_hex("01 03 03 23 80 03")) << log();
    ASSERT_TRUE(sync(fd, acc)) << log();
    EXPECT_EQ(panel_frames(0x0B, 0x8005), 1);
    EXPECT_EQ(procsim::setup_dcu_testfires(*sim, true), 1);
    EXPECT_EQ(procsim::setup_dcu_testfires(*sim, false), 1);
    for (const procsim::Frame &f : sim->received())
        EXPECT_FALSE(f.payload.size() == 6 && f.payload[3] == 0x23 && f.payload[5] == 5) << "port 5 fired";
}

TEST_F(DcuEndToEnd, SwitcherTriggerTypeReachesTheSwitcherAndABadPulseSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(start());
    say("put " + SwrTrigger + "#Positive Pulse,3C,2");
    EXPECT_TRUE(received_hex("01 03 07 20 97 02 80 01 3C 02")) << log();
    say("put " + SwrTrigger + "#Positive Pulse,3D,0");
    ASSERT_TRUE(sync(fd, acc)) << log();
    int writes = 0;
    for (const procsim::Frame &f : sim->received())
        if (f.payload.size() >= 6 && f.payload[3] == 0x20 && f.payload[4] == 0x97 && f.payload[5] == 0x02)
            writes++;
    EXPECT_EQ(writes, 1);
    EXPECT_NE(log().find("ktr_enc_swr_gpitriggertype: Illegal Palse Width."), std::string::npos) << log();
}

TEST_F(DcuEndToEnd, PortNameIsCutToSixteenAndComesBackAsStored)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string name = "Engineering Setup@DCU1@Serial Port Assign@Name Set@9";
    say("put " + name + "#ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 15 00 0C B0 01 09 41 42 43 44 45 46 47 48 49 4A "
                                                           "4B 4C 4D 4E 4F 50")))
        << log();
    say("add " + name);
    EXPECT_TRUE(line(name + "#ABCDEFGHIJKLMNOP")) << acc << log();
    // An empty name sends nothing.
    say("put " + name + "#");
    ASSERT_TRUE(sync(fd, acc)) << log();
    EXPECT_EQ(panel_frames(0x0C, 0xB001), 1);
}
