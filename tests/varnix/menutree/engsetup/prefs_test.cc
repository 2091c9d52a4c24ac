// Panel preferences, utility module and key-to-bus buttons: the action
// kind and parameter of a button, the labels (cut to their fields), the
// menu short cut and the panel select.
#include "tests/varnix/support/panel_setup_kit.h"

#include <gtest/gtest.h>

namespace {

using panel_setup_kit::decoded;
using panel_setup_kit::Msgs;
using panel_setup_kit::sent;

const std::string P = "Engineering Setup@Panel@Prefs/Utility@";

class Prefs : public setup_kit::Fixture {};

} // namespace

TEST_F(Prefs, TheSubtreeHas734Rows)
{
    EXPECT_EQ(panel_setup_kit::count_rows(EngSetupV02H04_tbl) + 1, 734);
}

TEST_F(Prefs, AssignmentsAreSentAsKindAndParameter)
{
    struct Row {
        int cmdid;
        std::string path;
        Msgs want;
    };
    // A button's number is followed by the kind in one byte and the parameter in four, high byte
    // first. Kind 1 reads its parameter as hexadecimal, with or without 0x, so 1A2b is 00 00 1A
    // 2B; kinds 2, 3 and 4 read decimal, so 100 is 00 00 00 64 and -1 is FF FF FF FF. That is why
    // 12ab is refused for kind 2. Nine hexadecimal digits and 4294967296 both exceed 32 bits.
    const Row rows[] = {
        {CMDID_PUT, "Set@3#1,0x10", {"00 04 00 0A 00 0A 90 35 03 01 00 00 00 10"}},
        {CMDID_PUT, "Set@15#1, 1A2b", {"00 04 00 0A 00 0A 90 35 0F 01 00 00 1A 2B"}},
        {CMDID_PUT, "Set@0#2,-1", {"00 04 00 0A 00 0A 90 35 00 02 FF FF FF FF"}},
        {CMDID_SET, "Set@0#0,0", {"00 04 00 0A 00 0A 90 35 00 00 00 00 00 00"}},
        {CMDID_PUT, "Utility Module Assign@Set@191#3,100", {"00 04 00 0A 00 0A 90 36 BF 03 00 00 00 64"}},
        {CMDID_PUT, "Key2 Bus Button Assign@Set@159#4,7", {"00 04 00 0A 00 0A 90 60 9F 04 00 00 00 07"}},
        {CMDID_READ, "Set@3", {"00 04 00 05 00 0A 10 35 03"}},
        {CMDID_GET, "Utility Module Assign@Set@10", {"00 04 00 05 00 0A 10 36 0A"}},
        
        // Kinds 5..255 (a kind is taken as a byte: 261 is 5) are refused.
        {CMDID_PUT, "Set@3#5,1", {"refused"}},
        {CMDID_PUT, "Set@3#261,1", {"refused"}},
        {CMDID_PUT, "Set@3#255,1", {"refused"}},
        // Bad fields: nothing is sent.
        {CMDID_PUT, "Set@3#1", {"refused"}},
        {CMDID_PUT, "Set@3#1,2,3", {"refused"}},
        {CMDID_PUT, "Set@3#x,2", {"refused"}},
        {CMDID_PUT, "Set@3#1,0xG1", {"refused"}},
        {CMDID_PUT, "Set@3#1,123456789", {"refused"}},
        {CMDID_PUT, "Set@3#2,12ab", {"refused"}},
        {CMDID_PUT, "Set@3#2,4294967296", {"refused"}},
    };
    for (const Row &r : rows)
        EXPECT_EQ(sent(r.cmdid, P + r.path), r.want) << r.path;
    // The log gives the kind after it was cut to a byte, so 5 and 261 lead to the same text.
    EXPECT_TRUE(logged("pnl_enc_prefsassign: illegal action kind [5]."));
    // assign: the write bit without kind and parameter.
    EXPECT_EQ(sent(CMDID_ASSIGN, "Knob1#" + P + "Key2 Bus Button Assign@Set@1"),
              Msgs{"00 04 00 05 00 0A 90 60 01"});
    EXPECT_EQ(sent(CMDID_ASSIGN, "Knob1#" + P + "Panel Select"), Msgs{"00 04 00 04 00 0B 80 07"});
}

TEST_F(Prefs, RefusedVerbsSendNothing)
{
    for (const char *path : {"Set@3", "Utility Module Assign@Label@0", "Panel Select"})
        for (int v : {CMDID_LOGIN, CMDID_LOGOUT, CMDID_RAW, CMDID_DEFAULT})
            EXPECT_EQ(sent(v, P + path), Msgs{"refused"}) << path << " " << v;
}

TEST_F(Prefs, DecodersShowTheReportedAssignment)
{
    struct Row {
        std::string notification;
        std::string path;
        std::string want;
    };
    // Kind 1 is shown as 0x with eight upper-case digits, the others as signed decimals, so FF FF
    // FF FF is -1 for kind 2. A label ends at its first zero byte or at the end of its field:
    // ABCDEFGH fills its eight bytes and has no zero to stop at. Panel Select joins 01 2C to 300.
    const Row rows[] = {
        {"00 04 00 0A 00 0A 90 35 03 01 00 00 00 10", "Set@3", "1,0x00000010"},
        {"00 04 00 0A 00 0A 90 35 04 01 DE AD BE EF", "Set@4", "1,0xDEADBEEF"},
        {"00 04 00 0A 00 0A 90 35 05 02 FF FF FF FF", "Set@5", "2,-1"},
        {"00 04 00 0A 00 0A 90 36 07 03 00 00 01 00", "Utility Module Assign@Set@7", "3,256"},
        {"00 04 00 0A 00 0A 90 60 09 00 00 00 00 00", "Key2 Bus Button Assign@Set@9", "0,0"},
        // Kinds 5..255 show nothing.
        {"00 04 00 0A 00 0A 90 35 06 07 00 00 00 01", "Set@6", ""},
        {"00 04 00 0D 00 0A 90 37 02 41 42 43 44 45 46 47 48", "Utility Module Assign@Label@2", "ABCDEFGH"},
        {"00 04 00 0D 00 0A 90 37 03 41 42 00 00 00 00 00 00", "Utility Module Assign@Label@3", "AB"},
        {"00 04 00 09 00 0A 90 61 04 57 58 59 5A", "Key2 Bus Button Assign@Label@4", "WXYZ"},
        {"00 04 00 07 00 0B 80 07 02 01 2C", "Panel Select", "2,300"},
    };
    for (const Row &r : rows) {
        swr_kit::panel_write(nb_kit::bytes(r.notification));
        int result = -5;
        EXPECT_EQ(decoded(P + r.path, &result), r.want) << r.path;
        // An unknown kind is no error to the decoder: it gives an empty text but still result 0.
        EXPECT_EQ(result, 0) << r.path;
    }
}

TEST_F(Prefs, AnItemNotDueShowsNothing)
{
    // No report since the mirror was cleared: not due, empty value.
    EXPECT_EQ(decoded(P + "Set@8"), "");
    // With TallyMode set the item is shown without a report, and the cleared mirror reads as kind
    // 0, parameter 0.
    TallyMode = 1;
    EXPECT_EQ(decoded(P + "Set@8"), "0,0");
}

TEST_F(Prefs, LabelsAreCutToTheirFields)
{
    struct Row {
        std::string path;
        Msgs want;
    };
    // The utility field is 8 bytes and the Key2 field 4. Longer labels lose their end and shorter
    // ones are filled with zeros, so the message length stays the same for a given row.
    const Row rows[] = {
        {"Utility Module Assign@Label@0#ABCDEFGHIJ", {"00 04 00 0D 00 0A 90 37 00 41 42 43 44 45 46 47 48"}},
        {"Key2 Bus Button Assign@Label@0#ABCDEFGHIJ", {"00 04 00 09 00 0A 90 61 00 41 42 43 44"}},
        {"Utility Module Assign@Label@1#AB", {"00 04 00 0D 00 0A 90 37 01 41 42 00 00 00 00 00 00"}},
        {"Key2 Bus Button Assign@Label@159#AB", {"00 04 00 09 00 0A 90 61 9F 41 42 00 00"}},
    };
    for (const Row &r : rows)
        EXPECT_EQ(sent(CMDID_PUT, P + r.path), r.want) << r.path;
    // A label of the longest value a command can carry still gives its
    // field and nothing behind it.
    std::string longest(500, 'Q');
    EXPECT_EQ(sent(CMDID_PUT, P + "Key2 Bus Button Assign@Label@2#" + longest),
              Msgs{"00 04 00 09 00 0A 90 61 02 51 51 51 51"});
    EXPECT_EQ(sent(CMDID_PUT, P + "Utility Module Assign@Label@2#" + longest),
              Msgs{"00 04 00 0D 00 0A 90 37 02 51 51 51 51 51 51 51 51"});
}

TEST_F(Prefs, ShortCutTakesOnlyPutAndSet)
{
    // The three paths send the same message. Both numbers take one byte, so 255 is accepted and
    // 256 refused, and a blank after the comma does no harm. Unlike the Set rows, these have no
    // read and no assign form.
    for (const std::string base : {"Short Cut", "Utility Module Assign@Short Cut", "Key2 Bus Button Assign@Short Cut"}) {
        EXPECT_EQ(sent(CMDID_PUT, P + base + "#3,17"), Msgs{"00 04 00 06 00 0B 80 06 03 11"}) << base;
        EXPECT_EQ(sent(CMDID_SET, P + base + "#0, 255"), Msgs{"00 04 00 06 00 0B 80 06 00 FF"}) << base;
        for (int v : {CMDID_ADD, CMDID_REMOVE, CMDID_GET, CMDID_ASSIGN, CMDID_READ})
            EXPECT_EQ(sent(v, P + base), Msgs{"refused"}) << base << " " << v;
        for (const char *bad : {"#3", "#256,1", "#1,x", "#1,2,3"})
            EXPECT_EQ(sent(CMDID_PUT, P + base + bad), Msgs{"refused"}) << base << bad;
    }
}

TEST_F(Prefs, PanelSelect)
{
    // The first number takes one byte and the second two, so 300 is 01 2C and 65535 is the largest
    // accepted. A blank separates the fields as well as a comma.
    const std::pair<std::pair<int, std::string>, Msgs> rows[] = {
        {{CMDID_PUT, "Panel Select#2,300"}, {"00 04 00 07 00 0B 80 07 02 01 2C"}},
        {{CMDID_PUT, "Utility Module Assign@Panel Select#1 65535"}, {"00 04 00 07 00 0B 80 07 01 FF FF"}},
        {{CMDID_READ, "Key2 Bus Button Assign@Panel Select"}, {"00 04 00 04 00 0B 00 07"}},
        {{CMDID_PUT, "Panel Select#2,65536"}, {"refused"}},
        {{CMDID_PUT, "Panel Select#2"}, {"refused"}},
    };
    for (auto &[cmd, want] : rows)
        EXPECT_EQ(sent(cmd.first, P + cmd.second), want) << cmd.second;
}
