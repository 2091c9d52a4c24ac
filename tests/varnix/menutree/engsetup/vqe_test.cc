// Effects-processor setup branch: the initial crop (one edge, relative and
// absolute, and all four edges to unity), the TBC centre of the external
// channels routed to their processor, and the generic leaves' rows.
#include "tests/varnix/support/panel_setup_kit.h"

#include <gtest/gtest.h>

namespace {

using panel_setup_kit::Msgs;
using panel_setup_kit::sent;

// Ends in '@' so that a test can append the rest of its path directly.
const std::string V = "Engineering Setup@VQE@";

// Four effects processors in this panel's record, single modes, setup
// target 1.
class Vqe : public setup_kit::Fixture {
protected:
    void SetUp() override
    {
        // The base SetUp goes first, so the record and target set below are in force when a test
        // body starts. The leading byte of the expected messages rests on them: 03 for VQE1, 04
        // for VQE2.
        setup_kit::Fixture::SetUp();
        codec_kit::panel_record({1, 2, 3, 4}, 2, 0);
        sys_set_setuptarget(1);
    }
};

} // namespace

TEST_F(Vqe, TheSubtreeHas115Rows)
{
    EXPECT_EQ(panel_setup_kit::count_rows(EngSetupV04_tbl), 115);
}

TEST_F(Vqe, InitialCropEdges)
{
    // The third byte counts the bytes after it: 0A for the ten here, 08 where no value follows.
    // The seventh is the edge, 0 to 3 for left, right, top and bottom in 16:9 and 4 more in 4:3,
    // so the 4:3 top below is 06. A diff goes out under 8E as a signed 16-bit number, -16 being FF
    // F0.
    EXPECT_EQ(sent(CMDID_PUT, V + "Input@VQE1 Initial Crop@16:9@All@Left#diff-16"),
              Msgs{"03 08 0A 01 8E 00 00 00 01 00 80 FF F0"});
    EXPECT_EQ(sent(CMDID_READ, V + "Input@VQE1 Initial Crop@16:9@All@Right"),
              Msgs{"03 08 08 01 0D 00 01 00 01 00 80"});
    Msgs top = sent(CMDID_PUT, V + "Input@VQE1 Initial Crop@4:3@All@Top#0");
    ASSERT_EQ(top.size(), 1u);
    // Eleven bytes printed as hex pairs with spaces take 11 * 2 + 10 = 32 characters, so the value
    // starts at 33, past one more space.
    EXPECT_EQ(top[0].substr(0, 32), "03 08 0A 01 8D 00 06 00 01 00 80");
    // The absolute value goes through the scale of cmd2 6 (0x76).
    uint16_t code = 0;
    char text[] = "0";
    scv_asc2para(&code, text, 0x76);
    char want[8];
    snprintf(want, sizeof want, "%02X %02X", code >> 8, code & 0xFF);
    EXPECT_EQ(top[0].substr(33), want);
    EXPECT_EQ(sent(CMDID_ASSIGN, "Knob1#" + V + "Input@VQE2 Initial Crop@16:9@All@Bottom"),
              Msgs{"04 08 08 01 8E 00 03 00 01 00 80"});
    EXPECT_EQ(sent(CMDID_PUT, V + "Input@VQE1 Initial Crop@16:9@All@Left#wide"), Msgs{"refused"});
    for (int v : {CMDID_LOGIN, CMDID_RAW, CMDID_DEFAULT})
        EXPECT_EQ(sent(v, V + "Input@VQE1 Initial Crop@16:9@All@Left"), Msgs{"refused"}) << v;
}

TEST_F(Vqe, InitialCropUnity)
{
    // As signed numbers the values are -16384, 16383, 9215 and -9216. In 4:3 the sides become
    // -12288 and 12287, three quarters of the width at the same height. The outer parentheses keep
    // the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(sent(CMDID_PUT, V + "Input@VQE2 Initial Crop@16:9@All@Unity#1"),
              (Msgs{"04 08 0A 01 8D 00 00 00 01 00 80 C0 00", "04 08 0A 01 8D 00 01 00 01 00 80 3F FF",
                    "04 08 0A 01 8D 00 02 00 01 00 80 23 FF", "04 08 0A 01 8D 00 03 00 01 00 80 DC 00"}));
    EXPECT_EQ(sent(CMDID_SET, V + "Input@VQE2 Initial Crop@4:3@All@Unity#"),
              (Msgs{"04 08 0A 01 8D 00 04 00 01 00 80 D0 00", "04 08 0A 01 8D 00 05 00 01 00 80 2F FF",
                    "04 08 0A 01 8D 00 06 00 01 00 80 23 FF", "04 08 0A 01 8D 00 07 00 01 00 80 DC 00"}));
    EXPECT_EQ(sent(CMDID_GET, V + "Input@VQE2 Initial Crop@16:9@All@Unity"), Msgs{"refused"});
}

TEST_F(Vqe, TbcCenterOfTheExternalChannels)
{
    // Ch6 and Ch2 share the fourth byte 02 and differ in the first, which picks the processor. The
    // last byte is the choice, 01 for 0.5H and 02 for 1H.
    EXPECT_EQ(sent(CMDID_PUT, V + "Input@TBC Center@External Video@Ch6#0.5H"), Msgs{"04 08 05 02 82 00 0C 01"});
    EXPECT_EQ(sent(CMDID_PUT, V + "Input@TBC Center@External Video@Ch2#0.5H"), Msgs{"03 08 05 02 82 00 0C 01"});
    EXPECT_EQ(sent(CMDID_PUT, V + "Input@TBC Center@External Video@Ch2#2H"), Msgs{"refused"});
    EXPECT_EQ(sent(CMDID_PUT, V + "Input@TBC Center@Video/Key@VQE1#1H"), Msgs{"03 08 05 01 82 00 0B 02"});
}

TEST_F(Vqe, GenericLeaves)
{
    // The numbers in the GPI rows count from 1 but go out from 0: input 3 is sent as 02, output 8
    // as 07. The model number fills four bytes, 1234 being 00 00 04 D2.
    const std::pair<std::string, Msgs> rows[] = {
        {"Device Interface@VQE1 GPI Input@Trigger Type@3#Rising Edge", {"03 08 06 01 82 00 10 02 02"}},
        {"Device Interface@VQE1 GPI Input@Trigger Type@3#Falling Edge", {"03 08 06 01 82 00 10 02 01"}},
        {"Input@VQE1 Matte Illegal Color Limit#true", {"03 08 05 01 82 00 09 01"}},
        {"Device Interface@VQE1 Editor Protocol#VTR", {"03 08 05 01 82 00 01 01"}},
        {"Device Interface@VQE1 Editor Port Setting#Custom", {"03 08 05 01 82 00 03 02"}},
        {"Device Interface@VQE1 GPI Input@GPI Enable#Enable", {"03 08 05 01 82 00 02 01"}},
        {"Device Interface@VQE1 GPI Output@Trigger Type@8#Status", {"03 08 06 01 82 00 18 07 01"}},
        {"Device Interface@VQE1 GPI Output@Action Type@1#0x02", {"03 08 06 01 82 00 19 00 02"}},
        // Only num_arg1 4 (the "VQE2" rows) picks the second processor of the pair.
        {"Device Interface@VQE2 Editor Enable#Enable", {"04 08 05 01 82 00 00 01"}},
        {"Device Interface@VQE4 Editor Enable#Disable", {"03 08 05 01 82 00 00 00"}},
        {"Model@VQE2#1234", {"04 08 08 01 F0 00 05 00 00 04 D2"}},
        {"Output@Monitor Output@VQE1#1,2,3", {"03 08 07 01 82 00 0A 01 02 03"}},
    };
    for (auto &[path, want] : rows)
        EXPECT_EQ(sent(CMDID_PUT, V + path), want) << path;
    EXPECT_EQ(sent(CMDID_GET, V + "Process@"), Msgs{"refused"});
}
