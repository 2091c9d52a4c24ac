// Format converters: copies between converters (Copy Swap@Format
// Converter), the signal format record, the edge-crop and letterbox
// positions and their ranges, the FC format of each switcher and the FC
// Adjust tables of Engineering Setup@Switcher@Input and @Output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varnix/support/nb_kit.h"
#include "tests/varnix/support/roots_kit.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/switcher/roots/fc.h"
#include "varnix/menutree/switcher/roots/roots.h"
#include "varnix/menutree/swr_std.h"

namespace {

using namespace roots_kit;

// Checks the format converter rows, mostly one at a time: enc() turns a row, a verb and a value
// into messages, and dec() turns the mirrored item back into text. The allowed range of an EC or
// LB position depends on the signal format record, so signal_format() has to report its nine bytes
// before a position is set or decoded. Channels 0 to 15 are the inputs and 16 to 19 the outputs.
// The mirrors and the panel's connection record are state shared with the code under test, and the
// switcher format rows need that connection record.
class FormatConverter : public CleanMirrors {
protected:
    // The connection record would outlive the test that sets it, and
    // FcFormatGoesToTheNamedSwitcher starts by expecting none, so it is cleared after each test.
    void TearDown() override { sysconf_clear(); }

    // The nine signal format bytes as switcher 1 reports them.
    static void signal_format(const std::vector<uint8_t> &bytes)
    {
        // The record is item 1A 16 of region 20. The ASSERT below only leaves this helper: a
        // refused report marks the test as failed, but the caller goes on with the old record.
        Bytes m = {0x20, 0x1A, 0x16};
        m.insert(m.end(), bytes.begin(), bytes.end());
        ASSERT_GE(report(m), 0);
    }

    // Encodes row (a path below table) as the walker would below FC Adjust
    // (region 0x20); the messages as hex texts, empty when refused.
    static std::vector<std::string> enc(const CmdString_t *table, const std::string &path, int verb,
                                        const char *value = "", int *result = nullptr)
    {
        std::vector<std::string> out;
        // A path that names no row fails the test, gives no messages and leaves *result untouched,
        // so a caller that reuses its variable still sees the previous value there.
        const CmdString_t *row = row_in(table, path);
        EXPECT_NE(row, nullptr) << path;
        if (row == nullptr)
            return out;
        // The number that a walk would gather on its way is taken from the row itself. A negative
        // value means there is none and is replaced by 0, because cast to uint16_t a -1 would
        // become channel 65535.
        ClientCmdData_t r = swr_kit::make_record(row, verb, value, 0x20);
        int n = cd_value(row, CD_NUMARG1);
        r.num_arg1 = static_cast<uint16_t>(n < 0 ? 0 : n);
        swr_kit::Encoded e = swr_kit::encode(r);
        if (result != nullptr)
            *result = e.result;
        // The result has been handed out already, so a refusal reaches the caller as an empty list
        // together with its negative code.
        if (e.result >= 0)
            for (const Bytes &m : e.messages)
                out.push_back(hex(m));
        return out;
    }

    // The decoder of row (a path below table) over its read, after the
    // mirror was written.
    static std::string dec(const CmdString_t *table, const std::string &path, int *result = nullptr)
    {
        const CmdString_t *row = row_in(table, path);
        EXPECT_NE(row, nullptr) << path;
        // No test expects this text, so a missing row cannot pass for the empty text that a
        // decoder gives when it has nothing to show.
        if (row == nullptr)
            return "?";
        // A subscription is made of the messages that read its item, so the row is encoded with
        // the add verb first. decode() then works on what the mirror holds, which is why the
        // report has to come before the call.
        ClientCmdData_t r = swr_kit::make_record(row, CMDID_ADD, "", 0x20);
        int n = cd_value(row, CD_NUMARG1);
        r.num_arg1 = static_cast<uint16_t>(n < 0 ? 0 : n);
        swr_kit::Encoded e = swr_kit::encode(r);
        EXPECT_FALSE(e.messages.empty()) << path;
        Subscription s;
        subscribe(s, e.messages, r);
        return decode(s, result);
    }
};

using Texts = std::vector<std::string>;

// ---- copies -----------------------------------------------------------------------

TEST_F(FormatConverter, CopiesBetweenConverters)
{
    // The numbers are the first and last converter to copy and the first one to copy to, counted
    // from 1 but sent from 0, with 0x10 added for outputs. The order protects overlapping ranges:
    // for 1,3,2 converter 3 goes to 4, then 2 to 3, then 1 to 2, as the other way round would
    // spread converter 1 over all of them. With a lower destination, as in 3,5,1, the copies run
    // upwards.
    const PathCase cases[] = {
        {CMDID_PUT, "Copy Swap@Format Converter@Copy In#3,5,1", 0,
         {"01 03 05 20 9A 15 02 00", "01 03 05 20 9A 15 03 01", "01 03 05 20 9A 15 04 02"}},
        {CMDID_PUT, "Copy Swap@Format Converter@Copy In#1,3,2", 0,
         {"01 03 05 20 9A 15 02 03", "01 03 05 20 9A 15 01 02", "01 03 05 20 9A 15 00 01"}},
        {CMDID_PUT, "Copy/Swap@Format Converter@Copy Out#1,2,3", 0, {"01 03 05 20 9A 15 11 13", "01 03 05 20 9A 15 10 12"}},
        {CMDID_PUT, "Copy/Swap@Format Converter@Undo#true", 0, {"01 03 03 20 9A FF"}},
        {CMDID_PUT, "Copy Swap@Format Converter@Copy In#16,16,1", 0, {"01 03 05 20 9A 15 0F 00"}},
        {CMDID_PUT, "Copy Swap@Format Converter@Copy In#1,16,1", 0,
         {"01 03 05 20 9A 15 0F 0F", "01 03 05 20 9A 15 0E 0E", "01 03 05 20 9A 15 0D 0D", "01 03 05 20 9A 15 0C 0C",
          "01 03 05 20 9A 15 0B 0B", "01 03 05 20 9A 15 0A 0A", "01 03 05 20 9A 15 09 09", "01 03 05 20 9A 15 08 08",
          "01 03 05 20 9A 15 07 07", "01 03 05 20 9A 15 06 06", "01 03 05 20 9A 15 05 05", "01 03 05 20 9A 15 04 04",
          "01 03 05 20 9A 15 03 03", "01 03 05 20 9A 15 02 02", "01 03 05 20 9A 15 01 01", "01 03 05 20 9A 15 00 00"}},
        // ranges outside the converters, a last number below the first
        {CMDID_PUT, "Copy Swap@Format Converter@Copy In#0,1,1", -1, {}},
        {CMDID_PUT, "Copy Swap@Format Converter@Copy In#17,17,1", -1, {}},
        {CMDID_PUT, "Copy Swap@Format Converter@Copy In#1,1,17", -1, {}},
        {CMDID_PUT, "Copy Swap@Format Converter@Copy In#3,2,1", -1, {}},
        {CMDID_PUT, "Copy Swap@Format Converter@Copy In#1,3,15", -1, {}},
        {CMDID_PUT, "Copy Swap@Format Converter@Copy Out#1,5,1", -1, {}},
        {CMDID_PUT, "Copy Swap@Format Converter@Copy Out#2,3,4", -1, {}},
        // not three numbers
        {CMDID_PUT, "Copy Swap@Format Converter@Copy In#1,2", -1, {}},
        {CMDID_PUT, "Copy Swap@Format Converter@Copy In#1,2,3,4", -1, {}},
        {CMDID_PUT, "Copy Swap@Format Converter@Copy In#1,,3", -1, {}},
        {CMDID_PUT, "Copy Swap@Format Converter@Copy In#a,b,c", -1, {}},
        {CMDID_PUT, "Copy Swap@Format Converter@Copy In#", -1, {}},
        // verbs
        {CMDID_GET, "Copy Swap@Format Converter@Copy In", -1, {}},
        {CMDID_DEFAULT, "Copy Swap@Format Converter@Undo", -1, {}},
    };
    // The end of the destination counts as well: 1,3,15 would need converter 17, and Copy Out
    // 2,3,4 would need a fifth output. Such a command is refused as a whole, without sending the
    // copies that would fit. An empty field is not taken as 0, so 1,,3 is refused too.
    expect_walks(cases);
    struct Row {
        const char *name;
        int arg1;
        uint16_t cmd2;
    };
    // One encoder serves all three rows and CD_NUMARG1 tells it which one it is working for. Undo
    // has its own cmd2 and sends no data, hence the length 03 in its message.
    for (const Row &r : {Row{"Copy In", 0, 0x15}, Row{"Copy Out", 1, 0x15}, Row{"Undo", 2, 0xFF}}) {
        const CmdString_t *row = row_in(CopySwapV02H01_tbl, r.name);
        ASSERT_NE(row, nullptr) << r.name;
        EXPECT_EQ(cd_value(row, CD_NUMARG1), r.arg1);
        EXPECT_EQ(row->cmd1, 0x1A);
        EXPECT_EQ(row->cmd2, r.cmd2);
        EXPECT_EQ(row->encfunc, ktr_enc_format_converter);
        EXPECT_EQ(row->decfunc, nullptr);
    }
}

// ---- positions ----------------------------------------------------------------------

TEST_F(FormatConverter, EdgeCropAndLetterboxEdgeCases)
{
    // S >= D, D = 0 (source byte 2, destination byte 0): -120..120.
    signal_format({2, 0, 0, 0, 0, 0, 0, 0, 0});
    // A position is sent as its distance from the lowest one, position + half. With a half of 120,
    // -40 becomes 80 = 0x50, while 200 is first clamped to 120 and becomes 240 = 0xF0. The data
    // are the channel byte and then the code in two bytes.
    EXPECT_EQ(enc(EngSetupV03H02C03_tbl, "EC Pos@0", CMDID_SET, "-40"), Texts{"01 03 06 20 9A 08 00 00 50"});
    EXPECT_EQ(enc(EngSetupV03H02C03_tbl, "EC Pos@0", CMDID_SET, "200"), Texts{"01 03 06 20 9A 08 00 00 F0"});
    // D = 2 (source 3): -80..80.
    signal_format({3, 0, 0, 0, 0, 0, 2, 0, 0});
    // The same -40 is now sent as -40 + 80 = 40 = 0x28. A code thus has a meaning only together
    // with the record that was in force when it was made.
    EXPECT_EQ(enc(EngSetupV03H02C03_tbl, "EC Pos@0", CMDID_SET, "-40"), Texts{"01 03 06 20 9A 08 00 00 28"});
    // S < D: -30..30; 60 reads back as 30.
    signal_format({0, 0, 0, 0, 0, 0, 2, 0, 0});
    // 45 is clamped to 30 and sent as 30 + 30 = 60 = 0x3C. The decoder takes the half off again,
    // using the record that is in the mirror at that time.
    EXPECT_EQ(enc(EngSetupV03H02C03_tbl, "EC Pos@0", CMDID_SET, "45"), Texts{"01 03 06 20 9A 08 00 00 3C"});
    ASSERT_GE(report({0x20, 0x1A, 0x08, 0x00, 0x00, 0x3C}), 0);
    EXPECT_EQ(dec(EngSetupV03H02C03_tbl, "EC Pos@0"), "30");
    // LB of an input with destination 2 and source 2 or above: -30..30.
    signal_format({2, 0, 0, 0, 0, 0, 2, 0, 0});
    // Under this same record an EC position has a half of 80, so EC and LB have to look up their
    // ranges separately. Here 35 is clamped to 30 and sent as 60.
    EXPECT_EQ(enc(EngSetupV03H02C03_tbl, "LB Pos@3", CMDID_SET, "35"), Texts{"01 03 06 20 9A 0A 03 00 3C"});
    ASSERT_GE(report({0x20, 0x1A, 0x0A, 0x03, 0x00, 0x3C}), 0);
    EXPECT_EQ(dec(EngSetupV03H02C03_tbl, "LB Pos@3"), "30");
}

// Calls the range functions directly on a record, without the mirror. half is added to a position
// to get its code and range is the highest code, so the highest position is range - half. Mostly
// that equals half, but 31 with 63 allows -31 to 32.
TEST_F(FormatConverter, RangesByChannelAndFormat)
{
    struct Case {
        std::vector<uint8_t> record;
        int channel;
        bool ec_ok;
        int ec_half, ec_range;
        bool lb_ok;
        int lb_half, lb_range;
    };
    // Outputs swap the roles of bytes 0 and 6. In these rows S below D gives an EC half of 30 and
    // no LB range; otherwise D decides, with 120 for 0, 80 for 2 and nothing for 1. Where D is 0,
    // the A/B bytes choose between an LB half of 36 and one of 31. A 255 in S or D leaves both
    // positions without a range, and so does channel 20, one past the last output.
    const Case cases[] = {
        // inputs 0-7: S byte 0, D byte 6, A/B bytes 7, 8
        {{0, 0, 0, 0, 0, 0, 2, 0, 0}, 7, true, 30, 60, false, 0, 0},
        {{2, 0, 0, 0, 0, 0, 2, 0, 0}, 0, true, 80, 160, true, 30, 60},
        {{2, 0, 0, 0, 0, 0, 0, 2, 0}, 0, true, 120, 240, true, 36, 72},
        {{2, 0, 0, 0, 0, 0, 0, 5, 2}, 0, true, 120, 240, true, 36, 72},
        {{2, 0, 0, 0, 0, 0, 0, 5, 0}, 0, true, 120, 240, true, 31, 63},
        {{3, 0, 0, 0, 0, 0, 1, 0, 0}, 0, false, 0, 0, false, 0, 0},
        {{255, 0, 0, 0, 0, 0, 0, 0, 0}, 0, false, 0, 0, false, 0, 0},
        {{0, 0, 0, 0, 0, 0, 255, 0, 0}, 0, false, 0, 0, false, 0, 0},
        // inputs 8-15: S byte 3
        {{0, 0, 0, 2, 0, 0, 0, 0, 0}, 8, true, 120, 240, true, 31, 63},
        {{2, 0, 0, 0, 0, 0, 2, 0, 0}, 15, true, 30, 60, false, 0, 0},
        // outputs 16-19: S byte 6, D byte 0, A/B bytes 1, 2
        {{0, 2, 0, 0, 0, 0, 3, 0, 0}, 16, true, 120, 240, true, 36, 72},
        {{2, 0, 0, 0, 0, 0, 0, 0, 0}, 19, true, 30, 60, false, 0, 0},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0}, 20, false, 0, 0, false, 0, 0},
    };
    // Whether a range exists is checked for every row, but the numbers only where one is expected;
    // what a refusal leaves in the struct is left open.
    for (const Case &c : cases) {
        FcRange ec{}, lb{};
        EXPECT_EQ(fc_ec_range(c.record.data(), c.channel, &ec), c.ec_ok) << c.channel;
        EXPECT_EQ(fc_lb_range(c.record.data(), c.channel, &lb), c.lb_ok) << c.channel;
        if (c.ec_ok) {
            EXPECT_EQ(ec.half, c.ec_half) << c.channel;
            EXPECT_EQ(ec.range, c.ec_range) << c.channel;
        }
        if (c.lb_ok) {
            EXPECT_EQ(lb.half, c.lb_half) << c.channel;
            EXPECT_EQ(lb.range, c.lb_range) << c.channel;
        }
    }
}

// Takes the output positions through clamping on both sides, the text when it is set and the code
// when it is read, and then through the cases that have no range or no number.
TEST_F(FormatConverter, PositionsClampAndReadBack)
{
    // Output 2 (channel 17): D byte 0 = 0, S byte 6 = 2, A/B bytes 1, 2.
    signal_format({0, 9, 9, 0, 0, 0, 2, 0, 0});
    // LB Pos@1 is channel 16 + 1 = 0x11. With half 31 and range 63, the top position 32 is sent as
    // 63 = 0x3F, while -40 is clamped to -31 and sent as 0.
    EXPECT_EQ(enc(EngSetupV03H03C06_tbl, "LB Pos@1", CMDID_SET, "32"), Texts{"01 03 06 20 9A 0A 11 00 3F"});
    EXPECT_EQ(enc(EngSetupV03H03C06_tbl, "LB Pos@1", CMDID_SET, "-40"), Texts{"01 03 06 20 9A 0A 11 00 00"});
    EXPECT_EQ(enc(EngSetupV03H03C06_tbl, "EC Pos@3", CMDID_SET, "-121"), Texts{"01 03 06 20 9A 08 13 00 00"});
    struct Read {
        const CmdString_t *table;
        const char *path;
        Bytes item;
        const char *text;
    };
    // A code above the range is clamped before the half is taken off: 0x40 is 64, becomes 63 and
    // reads as 32, and 0xF1 is 241, becomes 240 and reads as 120. The code 0x78 equals the half of
    // 120 and reads as 0.
    const Read reads[] = {
        {EngSetupV03H03C06_tbl, "LB Pos@1", {0x20, 0x1A, 0x0A, 0x11, 0x00, 0x40}, "32"},
        {EngSetupV03H03C06_tbl, "LB Pos@1", {0x20, 0x1A, 0x0A, 0x11, 0x00, 0x00}, "-31"},
        {EngSetupV03H03C06_tbl, "EC Pos@2", {0x20, 0x1A, 0x08, 0x12, 0x00, 0xF1}, "120"},
        {EngSetupV03H03C06_tbl, "EC Pos@2", {0x20, 0x1A, 0x08, 0x12, 0x00, 0x78}, "0"},
    };
    for (const Read &r : reads) {
        ASSERT_GE(report(r.item), 0);
        EXPECT_EQ(dec(r.table, r.path), r.text) << r.path;
    }
    // Refused: bytes a position needs not set, a combination without a
    // range, a text that is not a number; the decoder then shows nothing.
    nb_kit::TestLog log;
    signal_format({255, 0, 0, 0, 0, 0, 0, 0, 0});
    int result = 0;
    EXPECT_TRUE(enc(EngSetupV03H02C03_tbl, "EC Pos@1", CMDID_SET, "0", &result).empty());
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(log.has("ktr_enc_fcec_position: no position range for channel [1]"));
    ASSERT_GE(report({0x20, 0x1A, 0x08, 0x01, 0x00, 0x10}), 0);
    // Without a range the decoder gives an empty text but result 0, so for a reader it is no
    // error, while a set under the same record fails with -1.
    EXPECT_EQ(dec(EngSetupV03H02C03_tbl, "EC Pos@1", &result), "");
    EXPECT_EQ(result, 0);
    signal_format({0, 0, 0, 0, 0, 0, 2, 0, 0});
    EXPECT_TRUE(enc(EngSetupV03H02C03_tbl, "LB Pos@1", CMDID_SET, "0", &result).empty());
    EXPECT_EQ(result, -1);
    // Under this record EC does have a range, S being 0 and D being 2, so these refusals come from
    // the text alone. The whole text has to be one integer: a fraction, trailing letters and a
    // doubled sign all fail.
    for (const char *bad : {"", "abc", "1.5", "12x", "--3"}) {
        EXPECT_TRUE(enc(EngSetupV03H02C03_tbl, "EC Pos@1", CMDID_SET, bad, &result).empty()) << bad;
        EXPECT_EQ(result, -1) << bad;
    }
    // Reads and assign do not need the record.
    EXPECT_EQ(enc(EngSetupV03H02C03_tbl, "EC Pos@15", CMDID_GET), Texts{"01 03 04 20 1A 08 0F"});
    // For channel 15 the record in force has no LB range, as byte 3 is 0 and byte 6 is 2. The
    // assign still goes through because it carries no position to convert.
    EXPECT_EQ(enc(EngSetupV03H02C03_tbl, "LB Pos@15", CMDID_ASSIGN), Texts{"01 03 04 20 9A 0A 0F"});
    EXPECT_TRUE(enc(EngSetupV03H02C03_tbl, "LB Pos@15", CMDID_DEFAULT, "", &result).empty());
    EXPECT_EQ(result, -1);
}

// ---- signal format and the other FC Adjust rows -------------------------------------

TEST_F(FormatConverter, SignalFormatRecord)
{
    // A run of commas and blanks counts as one separator, so a doubled comma leaves no empty
    // field, unlike in Copy In. The length 0C is 12: region, cmd1, cmd2 and nine values.
    const char *texts[] = {"2,0,3,0,0,0,0,2,0", "2 0 3 0 0 0 0 2 0", "2, 0, 3, 0, 0, 0, 0, 2, 0", " 2,,0  3 0,0,0 0 2 0 "};
    for (const char *t : texts)
        EXPECT_EQ(enc(EngSetupV03H02C03_tbl, "FC Signal Format", CMDID_SET, t),
                  Texts{"01 03 0C 20 9A 16 02 00 03 00 00 00 00 02 00"})
            << t;
    int result = 0;
    // The record is taken only with exactly nine numbers from 0 to 255. A 256 is refused and not
    // cut to a byte.
    for (const char *bad : {"2,0,3,0,0,0,0,2", "2,0,3,0,0,0,0,2,0,1", "2,0,3,0,0,0,0,2,256", "x,0,3,0,0,0,0,2,0", ""}) {
        EXPECT_TRUE(enc(EngSetupV03H02C03_tbl, "FC Signal Format", CMDID_SET, bad, &result).empty()) << bad;
        EXPECT_EQ(result, -1) << bad;
    }
    EXPECT_EQ(enc(EngSetupV03H03C06_tbl, "FC Signal Format", CMDID_GET), Texts{"01 03 03 20 1A 16"});
    EXPECT_TRUE(enc(EngSetupV03H03C06_tbl, "FC Signal Format", CMDID_ASSIGN, "", &result).empty());
    EXPECT_EQ(result, -1);
    signal_format({1, 2, 3, 4, 5, 6, 7, 8, 255});
    EXPECT_EQ(dec(EngSetupV03H03C06_tbl, "FC Signal Format"), "1,2,3,4,5,6,7,8,255");
    uint8_t got[FC_SIGNAL_FORMAT_SIZE];
    // A return of 0 means that the record was there and that its bytes were copied to got, which
    // holds nothing defined before the call.
    EXPECT_EQ(is_fcsignal_format(got), 0);
    EXPECT_EQ(Bytes(got, got + 9), (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 255}));
}

// The channel byte goes before the value, so Level Gain@3 of the outputs sends 16 + 3 = 0x13 where
// Detail Gain@3 of the inputs sends 03. Output Assign@1 sends 01 without that offset. Default has
// no channel, which is why its length is 04 and not 05.
TEST_F(FormatConverter, ChannelRows)
{
    EXPECT_EQ(enc(EngSetupV03H02C03_tbl, "FC Mode@5", CMDID_SET, "true"), Texts{"01 03 05 20 9A 01 05 01"});
    EXPECT_EQ(enc(EngSetupV03H02C03_tbl, "Convert Mode@0", CMDID_SET, "Adaptive"), Texts{"01 03 05 20 9A 02 00 02"});
    EXPECT_EQ(enc(EngSetupV03H02C03_tbl, "Aspect Type@15", CMDID_SET, "Edge Crop"), Texts{"01 03 05 20 9A 06 0F 05"});
    EXPECT_EQ(enc(EngSetupV03H02C03_tbl, "Detail Gain@3", CMDID_SET, "12"), Texts{"01 03 05 20 9A 0C 03 0C"});
    EXPECT_EQ(enc(EngSetupV03H03C06_tbl, "Level Gain@3", CMDID_SET, "7"), Texts{"01 03 05 20 9A 14 13 07"});
    EXPECT_EQ(enc(EngSetupV03H03C06_tbl, "Output Assign@1", CMDID_SET, "3"), Texts{"01 03 05 20 9A 17 01 03"});
    EXPECT_EQ(enc(EngSetupV03H03C06_tbl, "Default", CMDID_SET, "1"), Texts{"01 03 04 20 9A 18 01"});
    EXPECT_EQ(enc(EngSetupV03H02C03_tbl, "H/V@9", CMDID_GET), Texts{"01 03 04 20 1A 11 09"});
}

// Both expected tables are built from one common list, to which the inputs add FC Mode in front
// and the outputs add Output Assign at the end. Rows are compared by index, so their order in the
// tables matters as well as their contents.
TEST_F(FormatConverter, FcAdjustTables)
{
    struct Item {
        const char *name;
        uint16_t cmd2;
        EncFunc enc;
        DecFunc dec;
    };
    const EncFunc b = ktr_enc_byte_std_with_numarg1;
    const DecFunc d = ktr_dec_byte_std;
    const std::vector<Item> common = {
        {"Convert Mode", 0x02, b, d},   {"Motion Sel", 0x03, b, d},     {"V Interp", 0x04, b, d},
        {"H Interp", 0x05, b, d},       {"Aspect Type", 0x06, b, d},    {"EC Pos Mode", 0x07, b, d},
        {"EC Pos", 0x08, ktr_enc_fcec_position, ktr_dec_fcec_position}, {"LB Pos Mode", 0x09, b, d},
        {"LB Pos", 0x0A, ktr_enc_fclb_position, ktr_dec_fclb_position}, {"Enhancer Mode", 0x0B, b, d},
        {"Detail Gain", 0x0C, b, d},    {"Limiter", 0x0D, b, d},        {"Crisp", 0x0E, b, d},
        {"Level", 0x0F, b, d},          {"Freq", 0x10, b, d},           {"H/V", 0x11, b, d},
        {"White", 0x12, b, d},          {"Black", 0x13, b, d},          {"Level Gain", 0x14, b, d},
    };
    struct Side {
        const CmdString_t *table;
        std::vector<Item> items;
        int first, channels;
    };
    std::vector<Item> input = {{"FC Mode", 0x01, b, d}};
    input.insert(input.end(), common.begin(), common.end());
    std::vector<Item> output = common;
    output.push_back({"Output Assign", 0x17, b, d});
    const Side sides[] = {{EngSetupV03H02C03_tbl, input, 0, 16}, {EngSetupV03H03C06_tbl, output, 16, 4}};
    for (const Side &s : sides) {
        // The two rows on top of the listed items are FC Signal Format and Default, in that order,
        // checked after the loop. Ending the test on a wrong count keeps the indexing below inside
        // the table.
        ASSERT_EQ(rows_of(s.table), static_cast<int>(s.items.size()) + 2);
        for (size_t i = 0; i < s.items.size(); i++) {
            const Item &it = s.items[i];
            const CmdString_t &row = s.table[i];
            EXPECT_EQ(row.name, std::string(it.name));
            EXPECT_EQ(row.descflags, 0x1006) << it.name;
            EXPECT_EQ(row.encfunc, nullptr) << it.name;
            // Output Assign is the exception on the output side: it has two rows numbered 0 and 1,
            // where its neighbours have four numbered from 16.
            bool assign = it.cmd2 == 0x17;
            int channels = assign ? 2 : s.channels;
            ASSERT_EQ(rows_of(row.child), channels) << it.name;
            for (int c = 0; c < channels; c++) {
                const CmdString_t &ch = row.child[c];
                EXPECT_EQ(ch.name, std::to_string(c)) << it.name;
                EXPECT_EQ(cd_value(&ch, CD_NUMARG1), assign ? c : s.first + c) << it.name;
                EXPECT_EQ(ch.cmd1, 0x1A) << it.name;
                EXPECT_EQ(ch.cmd2, it.cmd2) << it.name;
                EXPECT_EQ(ch.encfunc, it.enc) << it.name;
                EXPECT_EQ(ch.decfunc, it.dec) << it.name;
                EXPECT_EQ(ch.readflags, 0x1006) << it.name;
            }
        }
        const CmdString_t &format = s.table[s.items.size()];
        EXPECT_EQ(format.name, std::string("FC Signal Format"));
        EXPECT_EQ(format.cmd2, 0x16);
        EXPECT_EQ(format.encfunc, ktr_enc_fcsignalformat);
        EXPECT_EQ(format.decfunc, ktr_dec_fcsignalformat);
        EXPECT_EQ(format.readflags, 0x1006);
        const CmdString_t &def = s.table[s.items.size() + 1];
        EXPECT_EQ(def.name, std::string("Default"));
        EXPECT_EQ(def.cmd2, 0x18);
        EXPECT_EQ(def.encfunc, ktr_enc_byte_std);
        EXPECT_EQ(def.decfunc, ktr_dec_byte_std);
        EXPECT_EQ(def.readflags, 0x1006);
    }
    // The output side has no FC Mode.
    EXPECT_EQ(row_in(EngSetupV03H03C06_tbl, "FC Mode"), nullptr);
}

// ---- FC format of each switcher --------------------------------------------------------

TEST_F(FormatConverter, FcFormatGoesToTheNamedSwitcher)
{
    nb_kit::TestLog log;
    // Without this panel's connection record nothing goes out.
    int result = 0;
    EXPECT_TRUE(enc(CopySwapV02H01_tbl, "Format@SWR1", CMDID_GET, "", &result).empty());
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(log.has("sys_enc_format_fcformat: sys_search_my_connection error."));
    // This record makes both switchers available. From here on a message starts with the number of
    // the switcher named in the path, so SWR2 gives 02 in front, unlike the other messages in
    // these tests.
    nb_kit::panel_record({0, 0, 0, 0}, 0);
    EXPECT_EQ(enc(CopySwapV02H01_tbl, "Format@SWR1", CMDID_GET), Texts{"01 03 03 20 1A 00"});
    // Unlike in FC Signal Format, a number outside a byte is not refused but cut to its low byte:
    // -1 goes out as FF, and 257 = 0x101 as 01 in the next case. An FF that is read back shows as
    // 255, so the sign is not kept.
    EXPECT_EQ(enc(CopySwapV02H01_tbl, "Format@SWR2", CMDID_PUT, "1,2, 3 -1,0,255"),
              Texts{"02 03 09 20 9A 00 01 02 03 FF 00 FF"});
    EXPECT_EQ(enc(CopySwapV02H01_tbl, "Format@SWR2", CMDID_PUT, "257,2,3,4,5,6"),
              Texts{"02 03 09 20 9A 00 01 02 03 04 05 06"});
    for (const char *bad : {"1,2,3,4,5", "1,2,3,4,5,6,7", "1,2,3,4,5,x", ""}) {
        EXPECT_TRUE(enc(CopySwapV02H01_tbl, "Format@SWR1", CMDID_PUT, bad, &result).empty()) << bad;
        EXPECT_EQ(result, -1) << bad;
    }
    for (int verb : {CMDID_ASSIGN, CMDID_DEFAULT, CMDID_RAW}) {
        EXPECT_TRUE(enc(CopySwapV02H01_tbl, "Format@SWR1", verb, "", &result).empty());
        EXPECT_EQ(result, -1) << verb;
    }
    // Each switcher's line reads its own switcher.
    ASSERT_GE(mirror_write({2, 3, 9, 0x20, 0x1A, 0x00, 1, 2, 3, 255, 0, 255}), 0);
    // mirror_write() takes a whole message with the switcher number in front. The values differ
    // and SWR1 is written last, so a decoder that just took the newest item would show the wrong
    // text for SWR2.
    ASSERT_GE(mirror_write({1, 3, 9, 0x20, 0x1A, 0x00, 9, 8, 7, 6, 5, 4}), 0);
    EXPECT_EQ(dec(CopySwapV02H01_tbl, "Format@SWR2"), "1,2,3,255,0,255");
    EXPECT_EQ(dec(CopySwapV02H01_tbl, "Format@SWR1"), "9,8,7,6,5,4");
    // A panel connected to switcher 1 alone has no SWR2.
    sysconf_clear();
    // The earlier record had to be cleared first, or SWR2 would still be known from it. The
    // refusal below is then about the one switcher that is not available, not about a missing
    // connection.
    PnlBuf[PNL_IPADDR_ITEM + 3 + 3] = 1;
    sys_dec_syscon_tally(1, 1, 1);
    EXPECT_TRUE(enc(CopySwapV02H01_tbl, "Format@SWR2", CMDID_GET, "", &result).empty());
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(log.has("sys_enc_format_fcformat: target SWR2 is not available."));
    const CmdString_t *swr2 = row_in(CopySwapV02H01_tbl, "Format@SWR2");
    // On these rows CD_NUMARG1 is the switcher number counted from 1, not a channel. The region is
    // held by the Format row above them, while enc() passes 0x20 itself.
    EXPECT_EQ(cd_value(swr2, CD_NUMARG1), 2);
    EXPECT_EQ(swr2->readflags, 0x1006);
    EXPECT_EQ(cd_value(row_in(CopySwapV02H01_tbl, "Format"), CD_EA), 0x20);
}

} // namespace
