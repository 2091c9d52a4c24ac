// End to end on loopback: a text client's Format lines reach the simulated
// panel and switcher byte for byte, the read verbs answer at once with a
// placeholder line and later with the processor's value, and a format
// without a scan letter sends nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/procsim/procsim.h"
#include "tests/procsim/vqe_sim.h"
#include "tests/varnix/support/varnix_stack.h"

namespace {

const std::string F = "Engineering Setup@System@Format@";

class FormatEndToEnd : public varnix_stack::ClientStack {};

TEST_F(FormatEndToEnd, ReadAnswersAtOnceThenWithTheSwitchersFormat)
{
    start();
    say("read " + F + "Video Format@SWR1");
    ASSERT_TRUE(line(F + "Video Format@SWR1#--,--")) << log();
    EXPECT_TRUE(received_hex("01 03 03 20 10 06")) << log();
    // The switcher runs the system's format: 1080 lines, 29.97/59.94, interlaced.
    EXPECT_TRUE(line(F + "Video Format@SWR1#29.97/59.94,1080i")) << log();
}

TEST_F(FormatEndToEnd, PutReachesTheSwitcherAndComesBack)
{
    start();
    say("put " + F + "Video Format@SWR1#29.97/59.94,1080PsF");
    ASSERT_TRUE(received_hex("01 03 06 20 90 06 00 04 02")) << log();
    say("add " + F + "Video Format@SWR1");
    EXPECT_TRUE(line(F + "Video Format@SWR1#29.97/59.94,1080PsF")) << log();
    // A later change reaches the subscriber as its text.
    say("put " + F + "Video Format@SWR1#24 720p");
    ASSERT_TRUE(received_hex("01 03 06 20 90 06 02 06 01")) << log();
    EXPECT_TRUE(line(F + "Video Format@SWR1#24,720p")) << log();
}

TEST_F(FormatEndToEnd, RefusedFormatsSendNothing)
{
    start();
    sim->clear_received();
    for (const char *l : {"put Engineering Setup@System@Format@Video Format@SWR1#29.97/59.94,1080",
                          "put Engineering Setup@System@Format@Video Format@SWR1#29.97/59.94",
                          "put Engineering Setup@System@Format@Video Format@SWR1#60,1080i",
                          "put Engineering Setup@System@Format@Reference@SWR1#Sync",
                          "put Engineering Setup@System@Format@Switcher Aspect#SWR1,16:9,4:3,5:4,16:9,4:3",
                          "put Engineering Setup@System@Format@List#SWR1,29.97/59.94,1080i"})
        say(l);
    // A good line after them: when it has arrived, the refused ones are past.
    say("put " + F + "Reference@SWR1#BB");
    ASSERT_TRUE(received_hex("01 03 04 20 90 0A 01")) << log();
    for (const std::string &f : switcher_frames())
        EXPECT_EQ(f, "01 03 04 20 90 0A 01");
}

TEST_F(FormatEndToEnd, PanelFormatAndTheList)
{
    start();
    say("put " + F + "Video Format@PNL1#25/50,1080p");
    ASSERT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 07 00 0A 80 06 00 02 01"))) << log();
    say("read " + F + "List");
    ASSERT_TRUE(line(F + "List#PNL1,--,--,--,--")) << log();
    ASSERT_TRUE(line(F + "List#SWR1,--,--,--,--")) << log();
    EXPECT_TRUE(line(F + "List#PNL1,25/50,1080p,,")) << log();
    EXPECT_TRUE(line_starting(fd, acc, F + "List#SWR1,29.97/59.94,1080i,--,")) << log();
}

TEST_F(FormatEndToEnd, SwitcherAspectOfFiveBanks)
{
    start();
    say("put " + F + "Switcher Aspect#SWR1,16:9,4:3,4:3,16:9,4:3");
    for (const char *hex : {"01 03 05 20 90 07 00 01", "01 03 05 20 90 07 01 01", "01 03 05 20 90 07 02 00",
                            "01 03 05 20 90 07 03 00", "01 03 05 20 90 07 04 00"})
        EXPECT_TRUE(received_hex(hex)) << hex << "\n" << log();
    say("read " + F + "Switcher Aspect");
    EXPECT_TRUE(line(F + "Switcher Aspect#SWR1,16:9,4:3,4:3,16:9,4:3")) << log();
}

TEST_F(FormatEndToEnd, EffectsProcessorItems)
{
    procsim::Options o = one_switcher();
    o.vqe_ids[0] = 1;
    o.vqe_ids[1] = 2;
    start(o);
    say("put " + F + "Reference@VQE1#Tri-Sync"); // the effects processors have no "Tri-Sync"
    say("put " + F + "VQE Aspect#VQE1,16:10,4:3,4:3,4:3");
    say("put " + F + "3D Mode@VQE2#3D");
    ASSERT_TRUE(received_hex("04 08 05 01 80 00 87 01")) << log();
    say("put " + F + "Video Format@VQE1#25/50,1080PsF");
    ASSERT_TRUE(received_hex("03 08 07 01 80 00 80 00 05 02")) << log();
    // The refused reference and aspect writes never went out.
    for (const procsim::Frame &f : sim->received()) {
        const procsim::Bytes &p = f.payload;
        if (f.link != procsim::PROC_LINK || p.size() < 7 || p[1] != 8)
            continue;
        EXPECT_FALSE(p[4] == 0x80 && (p[6] == 0x86 || p[6] == 0x81)) << "refused write sent";
    }
}

// The simulated effects processors keep their reference input and 3D mode
// and report what was written: the values come back as texts.
TEST_F(FormatEndToEnd, EffectsProcessorValuesComeBack)
{
    procsim::VqeSim vqe;
    vqe.define_item({{0x00, 0x00, 0x86}, 1});
    vqe.define_item({{0x00, 0x00, 0x87}, 1});
    procsim::Options o = one_switcher();
    o.vqe_ids[0] = 1;
    o.effects_processors = false; // played by vqe
    start_varnix(QuietIni, o, vqe.handler());
    fd = served_client(acc);
    ASSERT_GE(fd, 0) << log();
    say("put " + F + "Reference@VQE1#Tri Sync");
    say("put " + F + "3D Mode@VQE1#3D");
    ASSERT_TRUE(received_hex("03 08 05 01 80 00 87 01")) << log();
    say("add " + F + "Reference@VQE1");
    EXPECT_TRUE(line(F + "Reference@VQE1#--")) << log();
    EXPECT_TRUE(line(F + "Reference@VQE1#Tri Sync")) << log();
    say("read " + F + "3D Mode@VQE1");
    EXPECT_TRUE(line(F + "3D Mode@VQE1#3D")) << log();
    say("put " + F + "Reference@VQE1#BB");
    EXPECT_TRUE(line(F + "Reference@VQE1#BB")) << log();
}

} // namespace
