// End to end: the wipe position and the processed key's crop reach the
// simulated switcher byte for byte, the wipe position with the other half
// the switcher reported, the crop sides with their signs in the scale of
// the switcher's video format and the bank's aspect (the Varnix binary and
// the processor simulator on loopback).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/procsim/procsim.h"
#include "tests/support/support.h"
#include "tests/varnix/support/varnix_stack.h"

namespace wipe_crop_road_test {

class WipePositionAndCropEndToEnd : public varnix_stack::ClientStack {
protected:
    // Key Invert of Key1 on bank 1, subscribed: a switcher report of it
    // shows that Varnix has taken every report sent before it.
    const std::string probe = "M/E-1@Key1@Type@Key Invert";
    bool probe_on = false;

    void subscribe_probe()
    {
        say("add " + probe);
        ASSERT_TRUE(received_hex("01 03 03 01 62 11"));
        ASSERT_TRUE(sync(fd, acc));
    }
    void reports_taken()
    {
        probe_on = !probe_on;
        ASSERT_TRUE(sim->swr_report(1, {0x01, 0x62, 0x11}, {static_cast<uint8_t>(probe_on ? 1 : 0)}));
        ASSERT_TRUE(line(probe + "#" + (probe_on ? "true" : "false"))) << acc << log();
    }
};

const std::string Crop = "M/E-1@Key2@Processed Key@Border/Crop@Crop@";
const std::string WipePos = "M/E-1@Wipe@Main Modify@Position@Position@";

TEST_F(WipePositionAndCropEndToEnd, WipePositionKeepsTheReportedOtherHalf)
{
    start();
    ASSERT_NO_FATAL_FAILURE(subscribe_probe());
    ASSERT_TRUE(sim->swr_report(1, {0x01, 0x2B, 0x21}, {0x12, 0x34, 0x56, 0x78}));
    ASSERT_NO_FATAL_FAILURE(reports_taken());
    say("set " + WipePos + "V Position#100");
    EXPECT_TRUE(received_hex("01 03 07 01 AB 21 12 34 C0 00")) << log();
    // The simulator reports the write back; the next half keeps the V just set.
    ASSERT_NO_FATAL_FAILURE(reports_taken());
    say("set " + WipePos + "H Position#-100");
    EXPECT_TRUE(received_hex("01 03 07 01 AB 21 40 00 C0 00")) << log();
}

TEST_F(WipePositionAndCropEndToEnd, CropSidesCarryTheirSignsInTheirScale)
{
    start();
    // A fresh mirror: format and aspect read 0.
    say("set " + Crop + "All#6");
    for (const char *m : {"01 03 06 01 D9 68 1A E8 01", "01 03 06 01 D9 68 1B 17 FF", "01 03 06 01 D9 68 1C 17 FF",
                          "01 03 06 01 D9 68 1D E8 01"})
        EXPECT_TRUE(received_hex(m)) << m << "\n" << log();
    // Format 3 of switcher 1 with aspect 1 on bank 1.
    ASSERT_NO_FATAL_FAILURE(subscribe_probe());
    ASSERT_TRUE(sim->swr_report(1, {0x20, 0x10, 0x06}, {3, 0, 0}));
    ASSERT_TRUE(sim->swr_report(1, {0x20, 0x10, 0x07, 0x01}, {1}));
    ASSERT_NO_FATAL_FAILURE(reports_taken());
    say("set " + Crop + "H#-2");
    EXPECT_TRUE(received_hex("01 03 06 01 D9 68 1A E0 01")) << log();
    EXPECT_TRUE(received_hex("01 03 06 01 D9 68 1B 1F FF")) << log();
}

} // namespace wipe_crop_road_test
