// Device control units, GPI: the parallel input and output configuration
// of both units, the GPI input and output assignments with every check in
// its order, the format-converter actions, the test fire, the decoders on
// the panel mirror and the terse Option forms.
#include "tests/varnix/support/switcher_kit.h"
#include "tests/varnix/support/setup_kit.h"
#include "varnix/menutree/engsetup/menu_engsetup_dcu.h"

#include <string>
#include <vector>

namespace {

using setup_kit::Msgs;
using setup_kit::walk;

// Sends puts and reads through the menu tree to the GPI encoders and compares the result, the
// exact panel messages and the log text of a refusal. Tables hold the accepted and refused values,
// many of them in pairs on either side of a limit, and put runs each one with CMDID_PUT. For the
// opposite direction, reported writes a panel report into the mirror, subscribes to the path and
// returns the text of its decoder. A write command is the read command with 0x80 added, as in A1
// 00 against 21 00. The Option paths at the end reach the same messages with the slot or number as
// the first field of the value and without the value checks of the tree paths.
const std::string Dcu = "Engineering Setup@DCU@";
const std::string Dcu1 = "Engineering Setup@DCU1@";
const std::string Dcu2 = "Engineering Setup@DCU2@";
const std::string Opt = "Option@Setup@";

class DcuGpi : public setup_kit::Fixture {
protected:
    // A walked put: its result and messages; refused puts must send nothing.
    struct Put {
        // 0 when the encoder accepted the value, -1 when it refused it.
        int result;
        Msgs messages;
    };
    static Put put(const std::string &path, const std::string &value)
    {
        // The walker takes path and value as one string parted by '#', so an empty value still
        // sends the '#'.
        swr_kit::Walked w = walk(CMDID_PUT, path + "#" + value);
        return {w.result, w.messages};
    }
    // The value the leaf's decoder gives after a read subscription, with
    // the panel's report written into the mirror first.
    static std::string reported(const std::string &path, const swr_kit::Bytes &report)
    {
        swr_kit::panel_write(report);
        swr_kit::Walked w = walk(CMDID_ADD, path);
        // An expectation is used because this method returns a string, and a fatal assertion is
        // only allowed in a function that returns void.
        EXPECT_EQ(w.result, 0) << path;
        swr_kit::Subscription s;
        swr_kit::subscribe(s, w);
        return swr_kit::decode(s);
    }
};

// ---- parallel configuration ------------------------------------------------------------

struct ConfRow {
    // The path starts at the unit, DCU1 or DCU2; the test puts the part before it in front.
    const char *path;
    const char *value;
    int result;
    Msgs messages;
    const char *logline; // level-3 text of a refusal, or ""
};

// The number in the path is decimal and the value is hexadecimal: 102 is sent as 66, while 32 is
// sent as 32. An input number takes one byte and an output number two, so 270 becomes 01 0E. Unit
// 2 adds 10 to the second command byte. Slots run from 01 to 32 hexadecimal, which is 1 to 50; FF
// is accepted as well, 33 and 0 are illegal, and 80 and 81 are refused with a text of their own.
// 100 does not fit one byte and fails as a bad value.
const ConfRow ConfRows[] = {
    {"DCU1@Input Config@1", "32", 0, {"00 04 00 06 00 0C A0 00 01 32"}, ""},
    {"DCU1@Input Config@1", "0x32", 0, {"00 04 00 06 00 0C A0 00 01 32"}, ""},
    {"DCU1@Input Config@1", "01", 0, {"00 04 00 06 00 0C A0 00 01 01"}, ""},
    {"DCU1@Input Config@1", "33", -1, {}, "pnl_enc_dcu_inputconf: Illegal Input Assign Type"},
    {"DCU1@Input Config@1", "0", -1, {}, "pnl_enc_dcu_inputconf: Illegal Input Assign Type"},
    {"DCU1@Input Config@1", "80", -1, {}, "pnl_enc_dcu_inputconf: Can't change Input Assign Type"},
    {"DCU1@Input Config@1", "81", -1, {}, "pnl_enc_dcu_inputconf: Can't change Input Assign Type"},
    {"DCU1@Input Config@102", "FF", 0, {"00 04 00 06 00 0C A0 00 66 FF"}, ""},
    {"DCU2@Input Config@5", "FF", 0, {"00 04 00 06 00 0C A0 10 05 FF"}, ""},
    {"DCU1@Input Config@1", "xyz", -1, {}, "pnl_enc_dcu_inputconf: illegal value [xyz]."},
    {"DCU1@Input Config@1", "", -1, {}, "pnl_enc_dcu_inputconf: illegal value []."},
    {"DCU1@Input Config@1", "1,2", -1, {}, "pnl_enc_dcu_inputconf: illegal value [1,2]."},
    {"DCU1@Input Config@1", "100", -1, {}, "pnl_enc_dcu_inputconf: illegal value [100]."},
    {"DCU1@Output Config@1", "32", 0, {"00 04 00 07 00 0C A4 00 00 01 32"}, ""},
    {"DCU2@Output Config@270", "FF", 0, {"00 04 00 07 00 0C A4 10 01 0E FF"}, ""},
    {"DCU1@Output Config@1", "33", -1, {}, "pnl_enc_dcu_outputconf: Illegal Output Assign Type"},
    {"DCU2@Output Config@1", "80", -1, {}, "pnl_enc_dcu_outputconf: Can't change Output Assign Type"},
};

TEST_F(DcuGpi, ConfigPutsAcceptSlotsAndNoAssignAndRefuseTheRest)
{
    for (const ConfRow &c : ConfRows) {
        // The last four characters of Dcu, "DCU@", are cut off, because the path of the row names
        // the unit itself: "Engineering Setup@" plus "DCU1@Input Config@1".
        Put p = put(Dcu.substr(0, Dcu.size() - 4) + c.path, c.value);
        EXPECT_EQ(p.result, c.result) << c.path << " " << c.value << "\n" << log();
        EXPECT_EQ(p.messages, c.messages) << c.path << " " << c.value;
        if (*c.logline != '\0') {
            EXPECT_TRUE(logged(c.logline)) << c.logline << "\n" << log();
        }
    }
}

TEST_F(DcuGpi, TheUnitChoosesTheCommandAndTheRowAloneReadsNumberZero)
{
    // Reads leave out the value byte, so the length is 05 instead of the 06 of a put. Unit 1 and
    // unit 2 differ only in the 00 or 10 after the 20.
    EXPECT_EQ(walk(CMDID_READ, Dcu2 + "Input Config@5").messages, (Msgs{"00 04 00 05 00 0C 20 10 05"}));
    EXPECT_EQ(walk(CMDID_READ, Dcu1 + "Input Config@5").messages, (Msgs{"00 04 00 05 00 0C 20 00 05"}));
    // 256 needs the high byte of the output number and is sent as 01 00.
    EXPECT_EQ(walk(CMDID_GET, Dcu2 + "Output Config@256").messages, (Msgs{"00 04 00 06 00 0C 24 10 01 00"}));
    // The row addressed as a leaf: number 0 and no panel area.
    EXPECT_EQ(walk(CMDID_READ, Dcu1 + "Input Config").messages, (Msgs{"00 04 00 05 00 00 20 00 00"}));
    EXPECT_EQ(walk(CMDID_READ, Dcu2 + "Output Config").messages, (Msgs{"00 04 00 06 00 00 24 10 00 00"}));
    // Assign sets only the write bit; the internal codes are refused.
    ClientCmdData_t r = swr_kit::walk(CMDID_READ, Dcu1 + "Input Config@7").record;
    // The record of a read is reused with another verb. It keeps its row, unit and number, so 20
    // turns into A0 and no value byte follows.
    r.cmdid = CMDID_ASSIGN;
    EXPECT_EQ(nb_kit::encode_with(r.cmdargp->encfunc, r).messages, (Msgs{"00 04 00 05 00 0C A0 00 07"}));
    for (int id : {CMDID_UNKNOWN, CMDID_FIRSTREF, CMDID_LASTREF, CMDID_RAW, CMDID_DEFAULT}) {
        r.cmdid = id;
        CmdData *list = nullptr;
        EXPECT_EQ(pnl_enc_dcu_inputconf(&r, &list), -1) << id;
        cmddata_free(&list);
    }
    // A unit other than 1 or 2 fails.
    r.cmdid = CMDID_READ;
    // num_arg1 is the unit here. The output encoder is called directly, though the record was
    // walked on an input row.
    r.num_arg1 = 3;
    CmdData *list = nullptr;
    EXPECT_EQ(pnl_enc_dcu_outputconf(&r, &list), -1);
    cmddata_free(&list);
}

TEST_F(DcuGpi, ConfigDecodersPrintTheSlotByte)
{
    // The report carries the read command, 20 00 for inputs of unit 1 and 24 10 for outputs of
    // unit 2, followed by the number and then the slot byte that is printed. For output 270 the
    // number takes the two bytes 01 0E.
    EXPECT_EQ(reported(Dcu1 + "Input Config@5", {0, 4, 0, 6, 0, 0x0C, 0x20, 0x00, 5, 0x17}), "0x17");
    EXPECT_EQ(reported(Dcu2 + "Output Config@270", {0, 4, 0, 7, 0, 0x0C, 0x24, 0x10, 1, 0x0E, 0xFF}), "0xFF");
}

// ---- GPI input assignment ------------------------------------------------------------------

struct AssignRow {
    // Comma-separated hexadecimal fields in the order in which they are sent. The slot is not
    // among them, because it comes from the path.
    const char *value;
    const char *reason; // "" when accepted
};

// The fields are trigger type, target type, action, then a register or second argument, and last
// the region. Neighbouring rows often differ in one field to mark a limit: register 50 passes and
// 51 does not, region 0630 passes and 0631 does not. Where a value breaks more than one rule, the
// reason listed is that of the check that comes first, so moving a check in the encoder can change
// the expected text.
const AssignRow InputAssignRows[] = {
    {"2,1,1D,10,0601", ""},
    {"3,1,1D,50,0630", ""},
    {"4,1,1D,10,0601", "Illegal Trigger Type for Aux Override."},
    {"2,1,1D,0,0601", "Illegal Primary Input No.."},
    {"2,1,1D,51,0601", "Illegal Primary Input No.."},
    {"2,1,1D,10,0631", "Illegal Region."},
    {"1,0,1088,1003,F000", ""},
    {"1,0,1084,1003,F000", "Illegal Action NO."},
    {"1,0,108C,1003,F000", "Illegal Action NO."},
    {"1,0,1003,1093,F001", ""},
    {"1,0,1003,0,F000", "arg1 must be 0.(VF)"},
    {"1,0,1003,1086,F000", "Illegal arg2.(VF)"},
    {"1,0,1001,1002,0", ""},
    {"1,0,1001,1003,0", "Illegal arg2.(VF)"},
    {"1,0,0105,0,0", ""},
    {"1,0,0105,1,0", "arg2 must be 0."},
    {"1,0,0,0,0", ""},
    {"1,0,0,0,F000", "Illegal Region No.(VF)"},
    {"1,0,0,1,F000", "arg2 must be 0.(VF)"},
    {"1,0,1005,1005,0", "arg1 and arg2 must be 0.(VF)"},
    {"1,0,1005,1006,F000", ""},
    {"1,0,1005,1003,F000", "Illegal Arg2"},
    {"1,0,1003,1004,0220", ""},
    {"1,0,1003,1088,0220", "Illegal Region No.(VF)"},
    {"1,0,1003,1003,0500", "Illegal Region No."},
    {"1,0,1003,1003,1000", "VQE Bitmap is 0."},
    {"1,0,1003,1003,1005", ""},
    {"1,0,2000,0,F000", "Illegal Action NO."},
    {"2,5,1D,10,0601", "Illegal Target Type"},
    {"9,5,1D,10,0601", "Illegal Target Type"},
    {"5,0,0,0,0", "Illegal Trigger Type"},
    {"0,0,0,0,0", ""},
    {"2,0,0,1,0", "Register must be 0."},
    {"2,0,3,0,1", "Region must be 0."},
    {"2,0,1,0,0218", ""},
    {"2,0,1,0,0330", ""},
    {"2,0,1,0,0219", "Illegal Region NO.(no level)."},
    {"2,0,2,1,0110", "Register must be 0.(AT)"},
    {"2,0,A,1,0", "Register No. must be 0."},
    {"2,0,B,0,1", "Region must be 0."},
    {"2,0,C,0,0", "Illegal Register No.."},
    {"2,0,1B,5,0", ""},
    {"2,0,1B,5,1", "Region must be 0."},
    {"2,0,11,5,0411", ""},
    {"2,0,11,5,0410", "Illegal Region NO.(no level)."},
    {"2,0,11,0,0411", "Illegal Register No.."},
    {"2,0,20,0,0712", ""},
    {"2,0,22,0,0713", "Illegal Region NO.(no level)."},
    {"2,0,26,1,0711", "Register No. must be 0."},
    {"2,0,23,0,0728", ""},
    {"2,0,25,0,0711", "Illegal Region NO.(no level)."},
    {"2,0,1C,0,0", ""},
    {"2,0,5,0,0", "Illegal Action NO.(no level)."},
    {"2,0,28,0,0", "Illegal Action NO.(no level)."},
};

TEST_F(DcuGpi, GpiInputAssignChecksInOrderAndSendsOnlyWhatPasses)
{
    for (const AssignRow &c : InputAssignRows) {
        Put p = put(Dcu + "GPI Input Assign@3", c.value);
        if (*c.reason == '\0') {
            EXPECT_EQ(p.result, 0) << c.value << "\n" << log();
            // Only the number of messages is checked for the accepted rows; their bytes are
            // compared in the next test.
            EXPECT_EQ(p.messages.size(), 1u) << c.value;
        } else {
            EXPECT_EQ(p.result, -1) << c.value;
            EXPECT_TRUE(p.messages.empty()) << c.value;
            // The newline closes the match. Without it "arg2 must be 0." would also be found in
            // "arg2 must be 0.(VF)", and a refusal by the wrong check could pass.
            EXPECT_TRUE(logged(std::string("pnl_enc_dcu_gpiinassign: ") + c.reason + "\n"))
                << c.value << " " << c.reason << "\n" << log();
        }
    }
}

TEST_F(DcuGpi, GpiInputAssignBytesAndDecoder)
{
    // Trigger and target take one byte each, the other three fields two bytes each. After slot 03
    // come 02, 01, 00 1D, 00 10 and 06 01, and the length 0D counts the 13 bytes that follow it.
    EXPECT_EQ(put(Dcu + "GPI Input Assign@3", "2,1,1D,10,0601").messages,
              (Msgs{"00 04 00 0D 00 0C A1 00 03 02 01 00 1D 00 10 06 01"}));
    // A missing trailing field is 0.
    EXPECT_EQ(put(Dcu + "GPI Input Assign@50", "0").messages,
              (Msgs{"00 04 00 0D 00 0C A1 00 32 00 00 00 00 00 00 00 00"}));
    // Slot 50 is decimal in the path and goes out as 32. The read has the command 21 00 and ends
    // at the slot.
    EXPECT_EQ(walk(CMDID_READ, Dcu + "GPI Input Assign@50").messages, (Msgs{"00 04 00 05 00 0C 21 00 32"}));
    // The decoder prints the fields in the order of the put, two digits for the one-byte fields
    // and four lower-case digits for the others, and leaves out the slot.
    EXPECT_EQ(reported(Dcu + "GPI Input Assign@3",
                       {0, 4, 0, 0x0D, 0, 0x0C, 0x21, 0x00, 3, 2, 1, 0x00, 0x1D, 0x00, 0x10, 0x06, 0x01}),
              "0x02,0x01,0x001d,0x0010,0x0601");
}

TEST_F(DcuGpi, BadFieldsAreRefusedWithNothingSent)
{
    // A wrong digit, a sixth field, 10000 in a two-byte field, 100 in a one-byte field, signs and
    // a bare 0x are all refused before the checks by meaning. The log quotes the whole value, not
    // just the field that failed.
    for (const char *v : {"2,1,1G,10,0601", "2,1,1D,10,0601,7", "2,1,1D,10,10000", "100,1,1D,10,0601", "-1",
                          "0x", "2,1,1D,+10,0601"}) {
        Put p = put(Dcu + "GPI Input Assign@3", v);
        EXPECT_EQ(p.result, -1) << v;
        EXPECT_TRUE(p.messages.empty()) << v;
        EXPECT_TRUE(logged(std::string("pnl_enc_dcu_gpiinassign: illegal value [") + v + "].")) << v;
    }
    // The output assignment takes seven fields, so the first value has one too many; the second
    // fails on its last field.
    for (const char *v : {"1,1,0,0,0,0,0,0", "2,1,1E,0,3C,2,Z"}) {
        Put p = put(Dcu + "GPI Output Assign@3", v);
        EXPECT_EQ(p.result, -1) << v;
        EXPECT_TRUE(p.messages.empty()) << v;
    }
    // The format-converter leaf takes two arguments, and a third is refused even though the first
    // two are a legal pair.
    Put p = put(Dcu + "FC Format Assign@FC1@1", "1003,1003,1");
    EXPECT_EQ(p.result, -1);
    EXPECT_TRUE(p.messages.empty());
}

// ---- GPI output assignment -----------------------------------------------------------------

const AssignRow OutputAssignRows[] = {
    {"2,1,1E,0,3D,0,0", "Illegal Palse Width."},
    {"2,1,1E,0,3C,2,0", ""},
    {"2,1,1E,0,0,2,0", "Illegal Palse Width."},
    {"2,1,1E,0,3C,3,0", "Illegal Palse Timing."},
    {"1,30,19,0,0,0,0", "Illegal Status No.(DCU)"},
    {"1,1,19,0,0,0,0", ""},
    {"1,31,28,0,0,0,0", ""},
    {"1,31,418,0,0,0,0", ""},
    {"1,31,419,0,0,0,0", "Illegal Status No.(DCU)"},
    {"1,5,0,0,0,0,0", "Illegal Target Type"},
    {"0,0,0,1,0,0,0", "Register must be 0."},
    {"0,0,0,0,1,0,0", "Palse Width must be 0."},
    {"1,0,0,0,0,1,0", "Palse Timing must be 0."},
    {"4,0,0,0,1,0,0", "PULSE_WIDTH is not 0."},
    {"4,0,0,0,0,3,0", "Illegal Palse Timing."},
    {"4,0,0,0,0,2,0", ""},
    {"3,0,0,0,0,0,0", "Illegal Palse Width."},
    {"3,0,0,0,1,0,0", ""},
    {"6,0,0,0,0,0,0", "Illegal Trigger Type"},
    {"0,0,0,0,0,0,1", "Region must be 0."},
    {"0,0,18,1,0,0,0", "Register must be 0."},
    {"0,0,19,0,1,0,0", "Palse Width must be 0."},
    {"0,0,28,0,0,1,0", "Palse Timing must be 0."},
    {"0,0,419,0,0,0,1", "Region must be 0."},
    {"1,2,2,0,0,0,0", ""},
    {"1,2,2,0,0,0,0311", ""},
    {"1,2,2,0,0,0,0310", "Illegal Region No."},
    {"1,2,2,1,0,0,0", "Register must be 0.(Trigger Type is Status)"},
    {"1,2,2,0,1,0,0", "Palse Width must be 0.(Trigger Type is Status)"},
    {"1,2,2,0,0,1,0", "Palse Timing must be 0.(Trigger Type is Status)"},
    {"1,2,11,1,0,0,0", "Illegal Region NO.(no level)."},
    {"1,2,11,0,0,0,0111", "Illegal Register No.."},
    {"1,2,11,1,0,0,0111", ""},
    {"1,2,11,1,1,0,0111", "Palse Width must be 0.(Trigger Type is Status)"},
    {"1,2,3,0,0,0,0", "Illegal Status No.(SCU)"},
    {"1,2,1E,0,0,0,0", "Illegal Status No.(SCU)"},
    {"2,0,11,0,1,0,0", ""},
    {"2,0,11,0,1,0,0418", ""},
    {"2,0,11,0,1,0,0419", "Illegal Region NO"},
    {"0,0,11,0,1,0,0", "PULSE_WIDTH is not 0."},
    {"0,0,1E,0,0,1,0", "PULSE_TIMING is not 0."},
    {"0,0,1E,0,0,0,0", ""},
    {"4,0,1E,0,0,3,0", "Illegal Palse Timing."},
    {"2,0,1E,0,3C,3,0", "Illegal Palse Timing."},
    {"2,0,3,0,1,0,0", "Illegal Action No."},
    {"2,30,0,0,1,0,0", ""},
    {"0,30,1E,0,0,0,0", "Illegal Status No.(Trigger is not level. Target is DCU. )"},
    {"2,31,0,0,1,0,1", "Region must be 0."},
    {"2,32,1E,0,1,0,0", "Illegal Target Type"},
};

TEST_F(DcuGpi, GpiOutputAssignChecksInOrderAndSendsOnlyWhatPasses)
{
    // The fields are trigger type, target type, status or action, register, pulse width, pulse
    // timing and region. In the rows for trigger types 2 and 3 a width of 0 is refused, and for
    // type 2 the limit shows at 3C, with 3D refused. Type 4 wants width 0 but takes a timing up to
    // 2. Types 0 and 1 want both at 0.
    for (const AssignRow &c : OutputAssignRows) {
        Put p = put(Dcu + "GPI Output Assign@1", c.value);
        if (*c.reason == '\0') {
            EXPECT_EQ(p.result, 0) << c.value << "\n" << log();
            EXPECT_EQ(p.messages.size(), 1u) << c.value;
        } else {
            EXPECT_EQ(p.result, -1) << c.value;
            EXPECT_TRUE(p.messages.empty()) << c.value;
            // As with the inputs, the newline tells "Palse Width must be 0." from the longer text
            // that goes on with "(Trigger Type is Status)". The texts must match the encoder's log
            // letter for letter.
            EXPECT_TRUE(logged(std::string("pnl_enc_dcu_gpioutassign: ") + c.reason + "\n"))
                << c.value << " " << c.reason << "\n" << log();
        }
    }
}

TEST_F(DcuGpi, DcuTargetNotLevelChecksItsRegion)
{
    // Target DCU with an edge trigger and action 0 but a region: the first
    // check by action already refuses it.
    Put p = put(Dcu + "GPI Output Assign@1", "2,30,0,0,1,0,5");
    EXPECT_EQ(p.result, -1);
    // The same value with region 0 is accepted in the table above, so the 5 in the last field is
    // the only cause.
    EXPECT_TRUE(logged("pnl_enc_dcu_gpioutassign: Region must be 0.\n")) << log();
}

TEST_F(DcuGpi, GpiOutputAssignBytesHexWidthAndDecoder)
{
    // The pulse width of the tree leaf is hexadecimal: 10 is 0x10.
    EXPECT_EQ(put(Dcu + "GPI Output Assign@1", "2,1,1E,0,10,2,0").messages,
              (Msgs{"00 04 00 11 00 0C A5 00 01 02 01 00 1E 00 00 00 10 00 02 00 00"}));
    // A read needs just the slot, 50 sent as 32, under the command 25 00.
    EXPECT_EQ(walk(CMDID_READ, Dcu + "GPI Output Assign@50").messages, (Msgs{"00 04 00 05 00 0C 25 00 32"}));
    // In the report the slot 01 comes before the fields and is not printed. Trigger and target are
    // single bytes and the five others are pairs, so 00 3C is shown as 0x003c.
    EXPECT_EQ(reported(Dcu + "GPI Output Assign@1", {0, 4, 0, 0x11, 0, 0x0C, 0x25, 0x00, 1, 2, 1, 0, 0x1E, 0, 0, 0,
                                                     0x3C, 0, 2, 0, 0}),
              "0x02,0x01,0x001e,0x0000,0x003c,0x0002,0x0000");
}

// ---- format-converter actions ----------------------------------------------------------------

TEST_F(DcuGpi, FcActionAssign)
{
    // FC2@7 is sent as slot 07 and then 01: the converter is counted from 0 on the wire, so FC1
    // gives 00. The command A1 01 sets these messages apart from the A1 00 of the GPI inputs, and
    // both arguments take two bytes.
    EXPECT_EQ(put(Dcu + "FC Format Assign@FC2@7", "1088,1003").messages,
              (Msgs{"00 04 00 0A 00 0C A1 01 07 01 10 88 10 03"}));
    // Two zeros are a legal pair, while a zero on one side only is refused in the rows below.
    EXPECT_EQ(put(Dcu + "FC Format Assign@FC1@50", "0,0").messages,
              (Msgs{"00 04 00 0A 00 0C A1 01 32 00 00 00 00 00"}));
    // The first three rows fail because of how the two arguments go together, the last three
    // because of the first argument alone.
    const AssignRow rows[] = {
        {"0,5", "arg2 must be 0.(VF)"},  {"1003,0", "arg1 must be 0.(VF)"}, {"1003,5", "Illegal arg2.(VF)"},
        {"5,0", "Illegal Action NO."},   {"1001,1001", "Illegal Action NO."}, {"1085,1003", "Illegal Action NO."},
    };
    for (const AssignRow &c : rows) {
        Put p = put(Dcu + "FC Format Assign@FC1@1", c.value);
        EXPECT_EQ(p.result, -1) << c.value;
        EXPECT_TRUE(p.messages.empty()) << c.value;
        EXPECT_TRUE(logged(std::string("pnl_enc_dcu_fcactionassign: ") + c.reason + "\n")) << c.value << "\n" << log();
    }
    // A read has to name the converter as well, so it is one byte longer than that of a GPI input:
    // 07 01 after the command.
    EXPECT_EQ(walk(CMDID_READ, Dcu + "FC Format Assign@FC2@7").messages, (Msgs{"00 04 00 06 00 0C 21 01 07 01"}));
    EXPECT_EQ(reported(Dcu + "FC Format Assign@FC2@7", {0, 4, 0, 0x0A, 0, 0x0C, 0x21, 0x01, 7, 1, 0x10, 0x88, 0x10, 0x03}),
              "0x1088,0x1003");
}

// ---- test fire -----------------------------------------------------------------------------

TEST_F(DcuGpi, TestFireSendsSlotOnPutAndSetOnly)
{
    // The slot is decimal here, unlike the fields of the assignments: 50 goes out as 32.
    EXPECT_EQ(put(Dcu + "GPI Output Assign@Test Fire", "50").messages, (Msgs{"00 04 00 06 00 0B 80 05 02 32"}));
    // Only the first field counts; the 9 after the comma is ignored.
    EXPECT_EQ(walk(CMDID_SET, Dcu + "GPI Output Assign@Test Fire#1,9").messages,
              (Msgs{"00 04 00 06 00 0B 80 05 02 01"}));
    // Slots end at 50, so 51 and 0 are refused, and so are 256, an empty value and a letter.
    for (const char *v : {"51", "0", "", "x", "256"}) {
        Put p = put(Dcu + "GPI Output Assign@Test Fire", v);
        EXPECT_EQ(p.result, -1) << v;
        EXPECT_TRUE(p.messages.empty()) << v;
    }
    // Subscribing to or reading this leaf must never fire an output, so these verbs fail with no
    // message.
    for (int verb : {CMDID_ADD, CMDID_REMOVE, CMDID_GET, CMDID_READ, CMDID_INITREAD}) {
        swr_kit::Walked w = walk(verb, Dcu + "GPI Output Assign@Test Fire");
        EXPECT_EQ(w.result, -1) << verb;
        EXPECT_TRUE(w.messages.empty()) << verb;
    }
    // The record comes from an accepted put, which leaves the changed verb as the only reason to
    // refuse. The input configuration above does serve CMDID_ASSIGN; this leaf does not.
    ClientCmdData_t r = walk(CMDID_PUT, Dcu + "GPI Output Assign@Test Fire#1").record;
    r.cmdid = CMDID_ASSIGN;
    EXPECT_EQ(nb_kit::encode_with(r.cmdargp->encfunc, r).result, -1);
    // The buffer starts with text in it to show that the decoder clears it and does not just leave
    // it alone. It returns 0 even with null for its first two arguments.
    char v[16] = "x";
    EXPECT_EQ(pnl_dec_dcu_testfire(nullptr, nullptr, v, sizeof v), 0);
    EXPECT_STREQ(v, "");
}

// ---- Option forms ---------------------------------------------------------------------------

TEST_F(DcuGpi, OptionFormsSendWithoutChecks)
{
    // The Option output action reads the pulse width as a decimal: 10 is 0x0A.
    EXPECT_EQ(put(Opt + "DCU@OutputActionAssign", "1,2,1,1E,0,10,2,0").messages,
              (Msgs{"00 04 00 11 00 0C A5 00 01 02 01 00 1E 00 00 00 0A 00 02 00 00"}));
    // The first field is the slot, 3, and the rest are the fields of the tree form. Trigger type 4
    // with target 1 and action 1D is refused there as an aux override but is sent here.
    EXPECT_EQ(put(Opt + "DCU@InputActionAssign", "3,4,1,1D,10,0601").messages,
              (Msgs{"00 04 00 0D 00 0C A1 00 03 04 01 00 1D 00 10 06 01"}));
    // 80 is a value the tree path refuses to set. The number is decimal and the value hexadecimal,
    // as in the tree: 102 is sent as 66 and 80 as 80.
    EXPECT_EQ(put(Opt + "DCU1@InputConfig", "102,80").messages, (Msgs{"00 04 00 06 00 0C A0 00 66 80"}));
    // 33 lies one past the last slot and still goes out, with output 270 split into 01 0E.
    EXPECT_EQ(put(Opt + "DCU2@OutputConfig", "270,33").messages, (Msgs{"00 04 00 07 00 0C A4 10 01 0E 33"}));
    // A missing value is sent as 00, although the tree path refuses a 0.
    EXPECT_EQ(put(Opt + "DCU2@InputConfig", "1").messages, (Msgs{"00 04 00 06 00 0C A0 10 01 00"}));
    // These forms only write: the three verbs that would subscribe or read fail without a message.
    for (int verb : {CMDID_ADD, CMDID_GET, CMDID_READ}) {
        swr_kit::Walked w = walk(verb, Opt + "DCU1@InputConfig");
        EXPECT_EQ(w.result, -1) << verb;
        EXPECT_TRUE(w.messages.empty());
    }
    // The fields must still be readable. The number is decimal, so the letter in 1A makes the
    // whole put fail.
    Put p = put(Opt + "DCU1@InputConfig", "1A,2");
    EXPECT_EQ(p.result, -1);
    EXPECT_TRUE(p.messages.empty());
}

} // namespace
