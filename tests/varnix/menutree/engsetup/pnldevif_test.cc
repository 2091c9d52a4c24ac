// Panel device interface: the GPI input and output checks with their log
// texts, the FC actions, the test fire, the device settings and the
// decoders' hexadecimal forms.
#include "tests/varnix/support/panel_setup_kit.h"

#include <gtest/gtest.h>

namespace {

using panel_setup_kit::decoded;
using panel_setup_kit::Msgs;
using panel_setup_kit::sent;

const std::string P = "Engineering Setup@Panel@Device Interface@";

class PanelDeviceInterface : public setup_kit::Fixture {};

// One row of a check table: the fields written after "#", and the log text that must follow the
// encoder's name when the value is refused. The text matters as much as the refusal, since it
// shows which rule caught the value.
struct Check {
    std::string value;
    std::string refusal; // empty: accepted
};

} // namespace

TEST_F(PanelDeviceInterface, TheSubtreeHas98Rows)
{
    EXPECT_EQ(panel_setup_kit::count_rows(EngSetupV02H05_tbl) + 1, 98);
}

TEST_F(PanelDeviceInterface, GpiInputEdgeCases)
{
    // After 0D come the input number and the trigger in one byte each, then three fields of 16
    // bits with the high byte first, so 0x001D is sent as 00 1D. A read carries the input number
    // alone and lacks the bit 0x80, giving 10 instead of 90.
    EXPECT_EQ(sent(CMDID_PUT, P + "GPI Input@4#0x01,0x0000,0x0000,0x0000"),
              Msgs{"00 04 00 0C 00 0A 90 0D 04 01 00 00 00 00 00 00"});
    EXPECT_EQ(sent(CMDID_PUT, P + "GPI Input@8#0x02,0x001D,0x0050,0x0630"),
              Msgs{"00 04 00 0C 00 0A 90 0D 08 02 00 1D 00 50 06 30"});
    EXPECT_EQ(sent(CMDID_READ, P + "GPI Input@2"), Msgs{"00 04 00 05 00 0A 10 0D 02"});
}

TEST_F(PanelDeviceInterface, GpiInputChecks)
{
    // The fields are trigger, action, register or argument, and region. Which rules apply depends
    // on trigger and action together: with trigger 0x01, action 0x1001 wants region 0, while
    // 0x1005 and 0x1080 are accepted with 0xF001. Action 0x001D goes through with trigger 0x02 in
    // the test above but not with 0x04. Several limits are shown by a pair of rows: action 0x001F
    // takes register 0x0010 and refuses 0x0011, and action 0x0011 takes region 0x0418 and refuses
    // 0x0410.
    const Check rows[] = {
        {"0x01,0x1001,0x1002,0xF001", "Region must be 0."},
        {"0x04,0x001D,0x0050,0x0630", "Illegal Trigger Type for Aux Override."},
        {"0x01,0x0000,0x0000,0x0000", ""},
        {"0x01,0x0000,0x0001,0x0000", "arg1 and arg2 must be 0.(VF)"},
        {"0x01,0x0000,0x0001,0xF001", "arg2 must be 0.(VF)"},
        {"0x01,0x0000,0x0000,0x0005", "Illegal Region No.(VF)"},
        {"0x01,0x1003,0x1003,0x0000", "Illegal Region No.(Trigger: Level)"},
        {"0x01,0x1001,0x1002,0x0000", ""},
        {"0x01,0x1001,0x1003,0x0000", "Illegal arg2."},
        {"0x01,0x1080,0x1093,0xF001", ""},
        {"0x01,0x1080,0x0000,0xF001", "arg1 must be 0.(VF)"},
        {"0x01,0x1080,0x1084,0xF001", "Illegal Arg2"},
        {"0x01,0x1005,0x1006,0xF001", ""},
        {"0x01,0x1005,0x1004,0xF001", "Illegal Arg2"},
        {"0x01,0x2000,0x0000,0xF001", "Illegal Action NO."},
        {"0x00,0x0003,0x0000,0x0000", ""},
        {"0x00,0x0003,0x0001,0x0000", "Register must be 0."},
        {"0x03,0x001C,0x0000,0x0110", "Region must be 0."},
        {"0x02,0x0001,0x0000,0x0430", ""},
        {"0x02,0x0002,0x0000,0x0131", "Illegal Region NO.(no level)."},
        {"0x02,0x0002,0x0001,0x0110", "Register must be 0.(AT)"},
        {"0x00,0x000A,0x0001,0x0000", "Register No. must be 0."},
        {"0x00,0x000B,0x0000,0x0001", "Region must be 0."},
        {"0x00,0x0014,0x0000,0x0000", "Illegal Register No.."},
        {"0x00,0x001B,0x0009,0x0000", ""},
        {"0x00,0x0011,0x0009,0x0418", ""},
        {"0x00,0x0011,0x0009,0x0410", "Illegal Region NO.(no level)."},
        {"0x00,0x0011,0x0000,0x0418", "Illegal Register No.."},
        {"0x03,0x001D,0x0051,0x0630", "Illegal Primary Input No.."},
        {"0x03,0x001D,0x0001,0x0631", "Illegal Region."},
        {"0x02,0x001F,0x0010,0x0000", ""},
        {"0x02,0x001F,0x0011,0x0000", "Illegal Prefs Button."},
        {"0x02,0x0026,0x0000,0x0712", ""},
        {"0x02,0x0020,0x0000,0x0713", "Illegal Region NO.(no level)."},
        {"0x02,0x0022,0x0001,0x0711", "Register No. must be 0."},
        {"0x04,0x0025,0x0000,0x0728", ""},
        {"0x04,0x0023,0x0000,0x0729", "Illegal Region NO.(no level)."},
        {"0x02,0x0005,0x0000,0x0000", "Illegal Action NO.(no level)."},
        {"0x05,0x0000,0x0000,0x0000", "Illegal Trigger Type"},
    };
    for (const Check &c : rows) {
        Msgs got = sent(CMDID_PUT, P + "GPI Input@1#" + c.value);
        // An accepted row is checked for not being refused; its bytes are not compared here, as
        // the edge case test above does that for chosen values. A refused row must send nothing
        // and log its own text.
        if (c.refusal.empty()) {
            EXPECT_NE(got, Msgs{"refused"}) << c.value;
        } else {
            EXPECT_EQ(got, Msgs{"refused"}) << c.value;
            EXPECT_TRUE(logged("pnl_enc_scu_gpiinassign: " + c.refusal)) << c.value;
        }
    }
}

TEST_F(PanelDeviceInterface, GpiOutputEdgeCases)
{
    // The fields are trigger, action, register, pulse width, pulse timing and region. The trigger
    // takes one byte and the others two, so with the output number the message is 16 bytes long,
    // or 00 10. The width 0x3C is 60, the largest one accepted; 0x3D below is refused.
    EXPECT_EQ(sent(CMDID_PUT, P + "GPI Output@2#0x02,0x0009,0x0000,0x003C,0x0002,0x0000"),
              Msgs{"00 04 00 10 00 0A 90 0E 02 02 00 09 00 00 00 3C 00 02 00 00"});
    EXPECT_EQ(sent(CMDID_PUT, P + "GPI Output@2#0x02,0x0009,0x0000,0x003D,0x0002,0x0000"), Msgs{"refused"});
    EXPECT_TRUE(logged("pnl_enc_scu_gpioutassign: Illegal Palse Width."));
    EXPECT_EQ(sent(CMDID_PUT, P + "GPI Output@7#0x01,0x0002,0x0000,0x0000,0x0000,0x0111"),
              Msgs{"00 04 00 10 00 0A 90 0E 07 01 00 02 00 00 00 00 00 00 01 11"});
    EXPECT_EQ(sent(CMDID_PUT, P + "GPI Output@7#0x01,0x0002,0x0000,0x0000,0x0000,0x0110"), Msgs{"refused"});
    EXPECT_TRUE(logged("pnl_enc_scu_gpioutassign: Illegal Region No."));
}

TEST_F(PanelDeviceInterface, GpiOutputChecks)
{
    // The trigger decides how the other fields are read. With 0x00 and 0x01, width and timing must
    // be 0. With 0x02 and 0x03 a width of at least 1 is needed, and with 0x04 it must be 0 again;
    // timing 2 is accepted for 0x03 and 0x04 and 3 is not. The second field is a status for
    // trigger 0x01 and an action for the others, so 0x0018 is accepted with 0x01 but refused with
    // 0x02, and 0x0009 is refused as a status although 0x02 takes it as an action.
    const Check rows[] = {
        {"0x00,0x0000,0x0001,0x0000,0x0000,0x0000", "Register must be 0."},
        {"0x00,0x0000,0x0000,0x0001,0x0000,0x0000", "Palse Width must be 0."},
        {"0x01,0x0000,0x0000,0x0000,0x0001,0x0000", "Palse Timing must be 0."},
        {"0x06,0x0000,0x0000,0x0000,0x0000,0x0000", "Illegal Trigger Type"},
        {"0x04,0x0000,0x0000,0x0001,0x0000,0x0000", "PULSE_WIDTH is not 0."},
        {"0x04,0x0000,0x0000,0x0000,0x0003,0x0000", "Illegal Palse Timing."},
        {"0x02,0x0000,0x0000,0x0000,0x0000,0x0000", "Illegal Palse Width."},
        {"0x03,0x0000,0x0000,0x0001,0x0003,0x0000", "Illegal Palse Timing."},
        {"0x03,0x0000,0x0000,0x0001,0x0002,0x0001", "Region must be 0."},
        {"0x03,0x0000,0x0000,0x0001,0x0002,0x0000", ""},
        {"0x01,0x0018,0x0000,0x0000,0x0000,0x0000", ""},
        {"0x01,0x0419,0x0001,0x0000,0x0000,0x0000", "Register must be 0."},
        {"0x01,0x0028,0x0000,0x0001,0x0000,0x0000", "Palse Width must be 0."},
        {"0x01,0x0418,0x0000,0x0000,0x0000,0x0001", "Region must be 0."},
        {"0x01,0x001F,0x0010,0x0000,0x0000,0x0000", ""},
        {"0x01,0x001F,0x0000,0x0000,0x0000,0x0000", "Illegal Prefs Button."},
        {"0x01,0x0002,0x0001,0x0000,0x0000,0x0111", "Register must be 0.(Trigger Type is Status)"},
        {"0x01,0x0002,0x0000,0x0001,0x0000,0x0111", "Palse Width must be 0.(Trigger Type is Status)"},
        {"0x01,0x0002,0x0000,0x0000,0x0001,0x0111", "Palse Timing must be 0.(Trigger Type is Status)"},
        {"0x01,0x0011,0x0003,0x0000,0x0000,0x0218", ""},
        {"0x01,0x0011,0x0003,0x0000,0x0000,0x0210", "Illegal Region NO"},
        {"0x01,0x0011,0x0000,0x0000,0x0000,0x0218", "Illegal Register No.(Trigger Type is Status)"},
        {"0x01,0x0009,0x0000,0x0000,0x0000,0x0000", "Illegal Status No.(SCU)"},
        {"0x00,0x0009,0x0001,0x0000,0x0000,0x0000", "Register No. must be 0."},
        {"0x00,0x0009,0x0000,0x0000,0x0000,0x0001", "Region must be 0."},
        {"0x00,0x0009,0x0000,0x0001,0x0000,0x0000", "PULSE_WIDTH is not 0."},
        {"0x00,0x0009,0x0000,0x0000,0x0001,0x0000", "PULSE_TIMING is not 0."},
        {"0x00,0x0011,0x0001,0x0000,0x0000,0x0311", ""},
        {"0x00,0x0011,0x0000,0x0000,0x0000,0x0311", "Illegal Register No."},
        {"0x04,0x0011,0x0001,0x0000,0x0002,0x0311", ""},
        {"0x02,0x0011,0x0001,0x0000,0x0002,0x0311", "Illegal Palse Width."},
        {"0x02,0x0018,0x0000,0x0000,0x0000,0x0000", "Illegal Action No."},
        {"0x07,0x0009,0x0000,0x0000,0x0000,0x0000", "Illegal Trigger Type"},
    };
    for (const Check &c : rows) {
        Msgs got = sent(CMDID_PUT, P + "GPI Output@1#" + c.value);
        if (c.refusal.empty()) {
            EXPECT_NE(got, Msgs{"refused"}) << c.value;
        } else {
            EXPECT_EQ(got, Msgs{"refused"}) << c.value;
            EXPECT_TRUE(logged("pnl_enc_scu_gpioutassign: " + c.refusal)) << c.value;
        }
    }
}

TEST_F(PanelDeviceInterface, BadFieldsAreRefused)
{
    // The count must be exactly four, so three, five, nine and no fields are refused alike. 0xZZ
    // is not hexadecimal, and 0x10000 is one more than 16 bits can hold.
    for (const char *bad : {"0x01,0x0000,0x0000", "0x01,0x0000,0x0000,0x0000,0x0000", "0x01,0xZZ,0,0", "0x01,0x10000,0,0",
                            "", "1,2,3,4,5,6,7,8,9"})
        EXPECT_EQ(sent(CMDID_PUT, P + "GPI Input@1#" + bad), Msgs{"refused"}) << bad;
    // A wrong count is logged with the whole value, a bad field with that field alone.
    EXPECT_TRUE(logged("pnl_enc_scu_gpiinassign: value [0x01,0x0000,0x0000] does not hold 4 fields."));
    EXPECT_TRUE(logged("pnl_enc_scu_gpiinassign: illegal hexadecimal field [0xZZ]."));
    EXPECT_EQ(sent(CMDID_PUT, P + "GPI Output@1#0x01,0x0018,0,0,0"), Msgs{"refused"});
    EXPECT_EQ(sent(CMDID_PUT, P + "FC Format Assign@FC1@1#0x1080"), Msgs{"refused"});
}

TEST_F(PanelDeviceInterface, FcActions)
{
    // The path names the FC before the number, but the message has the number first: 03, then 00
    // for FC1 or 01 for FC2, then the two actions. The prefix 0x may be left out, as the next row
    // shows.
    EXPECT_EQ(sent(CMDID_PUT, P + "FC Format Assign@FC1@3#0x1080,0x1093"),
              Msgs{"00 04 00 0A 00 0A 90 5D 03 00 10 80 10 93"});
    EXPECT_EQ(sent(CMDID_PUT, P + "FC Format Assign@FC2@8#1003,1004"),
              Msgs{"00 04 00 0A 00 0A 90 5D 08 01 10 03 10 04"});
    // 0x1084 is refused in either place, each time with its own log text. The first text gives the
    // action in hexadecimal without 0x.
    EXPECT_EQ(sent(CMDID_PUT, P + "FC Format Assign@FC1@3#0x1084,0x1093"), Msgs{"refused"});
    EXPECT_TRUE(logged("pnl_enc_scu_fcactionassign: Illegal Action NO. = 1084"));
    EXPECT_EQ(sent(CMDID_PUT, P + "FC Format Assign@FC1@3#0x1080,0x1084"), Msgs{"refused"});
    EXPECT_TRUE(logged("pnl_enc_scu_fcactionassign: Illegal Arg2"));
    EXPECT_EQ(sent(CMDID_READ, P + "FC Format Assign@FC2@5"), Msgs{"00 04 00 06 00 0A 10 5D 05 01"});
}

TEST_F(PanelDeviceInterface, TestFire)
{
    // Put and set send the same message, and the outputs run from 1 to 8, so 0 and 9 are the
    // nearest values refused.
    EXPECT_EQ(sent(CMDID_PUT, P + "GPI Output@Test Fire#3"), Msgs{"00 04 00 06 00 0B 80 05 01 03"});
    EXPECT_EQ(sent(CMDID_SET, P + "GPI Output@Test Fire#8"), Msgs{"00 04 00 06 00 0B 80 05 01 08"});
    for (const char *bad : {"9", "0", "x", ""})
        EXPECT_EQ(sent(CMDID_PUT, P + "GPI Output@Test Fire#" + bad), Msgs{"refused"}) << bad;
    for (int v : {CMDID_ADD, CMDID_GET, CMDID_READ, CMDID_REMOVE})
        EXPECT_EQ(sent(v, P + "GPI Output@Test Fire"), Msgs{"refused"}) << v;
    int result = 0;
    EXPECT_EQ(decoded(P + "GPI Output@1", &result), "");
    // The buffer starts as "x", so the empty string below proves that the decoder clears the value
    // even when it fails. It has to do so with null for its first two arguments.
    char value[8] = "x";
    EXPECT_EQ(pnl_dec_scu_testfire(nullptr, nullptr, value, sizeof value), -1);
    EXPECT_STREQ(value, "");
}

TEST_F(PanelDeviceInterface, DeviceSettings)
{
    // Words are turned into one byte, and "No Assign" becomes FF. The serial ports have their
    // number before the value: port 0 with value 59 is 00 3B. Device 60 and the unknown word
    // "Nothing" are refused before a message is made.
    const std::pair<std::string, Msgs> rows[] = {
        {"P-Bus Control#Timeline", {"00 04 00 05 00 0A 90 2C 01"}},
        {"Editor Port Assign#Serial Tally", {"00 04 00 05 00 0A 90 4D 00"}},
        {"Editor Port Assign#Editor Keyboard", {"00 04 00 05 00 0A 90 4D 01"}},
        {"Aux Bus Override Mode#Latch", {"00 04 00 05 00 0A 90 71 01"}},
        {"DCU Serial Port Assign@59@Device Assign#No Assign", {"00 04 00 06 00 0A 90 31 3B FF"}},
        {"DCU Serial Port Assign@0@Same File List Set#59", {"00 04 00 06 00 0A 90 32 00 3B"}},
        {"DCU Serial Port Assign@7@ZEK Editor Enbl#On", {"00 04 00 06 00 0A 90 33 07 01"}},
        {"P-Bus Control#Nothing", {"refused"}},
        {"DCU Serial Port Assign@7@Device Assign#60", {"refused"}},
    };
    for (auto &[path, want] : rows)
        EXPECT_EQ(sent(CMDID_PUT, P + path), want) << path;
}

TEST_F(PanelDeviceInterface, DecodersGiveHexFields)
{
    // The stored messages are in the form the encoders send. The trigger is shown with two
    // hexadecimal digits and the other fields with four, in lower case, so F0 01 reads back as
    // 0xf001.
    const std::pair<std::string, std::pair<std::string, std::string>> rows[] = {
        {"00 04 00 0C 00 0A 90 0D 03 01 00 00 00 00 F0 01", {"GPI Input@3", "0x01,0x0000,0x0000,0xf001"}},
        {"00 04 00 0C 00 0A 90 0D 05 02 00 1D 00 50 06 30", {"GPI Input@5", "0x02,0x001d,0x0050,0x0630"}},
        {"00 04 00 10 00 0A 90 0E 02 02 00 09 00 00 00 3C 00 02 00 00",
         {"GPI Output@2", "0x02,0x0009,0x0000,0x003c,0x0002,0x0000"}},
        {"00 04 00 0A 00 0A 90 5D 04 01 10 80 10 93", {"FC Format Assign@FC2@4", "0x1080,0x1093"}},
    };
    for (auto &[note, want] : rows) {
        swr_kit::panel_write(nb_kit::bytes(note));
        // The start value -5 is no result expected here, so the 0 checked below must have been set
        // by the decoder.
        int result = -5;
        EXPECT_EQ(decoded(P + want.first, &result), want.second) << want.first;
        EXPECT_EQ(result, 0);
    }
    // Input 6 has had no notification, unlike 3 and 5, so it shows nothing.
    EXPECT_EQ(decoded(P + "GPI Input@6"), "");
}
