// The standard effects-processor encoders: verbs by value kind, the fan-out
// to the processors and channels, the 16-bit scales that follow format and
// aspect, relative values, multiple items, the setup forms and the knob
// form; refused values and commands without a target send nothing.
#include <string>
#include <vector>

#include "tests/varnix/support/vqe_std_kit.h"
#include "varnix/core/sendqueue.h"

using namespace vqe_std_kit;

namespace {

using Msgs = std::vector<std::string>;

class VqeStdEnc : public Fixture {};

ClientCmdData_t rec(const CmdString_t *row, int cmdid, const char *value = "")
{
    return nb_kit::record(row, cmdid, value);
}

// ---- verbs -----------------------------------------------------------------------

struct VerbRow {
    int cmdid;
    const char *value;
    int result;
    Msgs msgs; // empty: refused
};

void run_verbs(EncFunc enc, const CmdString_t *row, const std::vector<VerbRow> &rows)
{
    for (const VerbRow &v : rows) {
        ClientCmdData_t r = rec(row, v.cmdid, v.value);
        Enc e = encode(enc, r);
        EXPECT_EQ(e.result, v.result) << "verb " << v.cmdid << " [" << v.value << "]";
        if (v.result >= 0) {
            EXPECT_EQ(e.msgs, v.msgs) << "verb " << v.cmdid << " [" << v.value << "]";
        }
    }
}

TEST_F(VqeStdEnc, ByteVerbs)
{
    CmdString_t row = leaf(50, 16, vqe_enc_byte_std);
    run_verbs(vqe_enc_byte_std, &row,
              {
                  {CMDID_PUT, "true", 0, {"03 08 05 03 B2 00 10 01", "04 08 05 01 B2 00 10 01"}},
                  {CMDID_SET, "false", 0, {"03 08 05 03 B2 00 10 00", "04 08 05 01 B2 00 10 00"}},
                  {CMDID_ASSIGN, "", 0, {"03 08 04 03 B2 00 10", "04 08 04 01 B2 00 10"}},
                  {CMDID_DEFAULT, "", 0, {"03 08 05 03 B3 00 10 00", "04 08 05 01 B3 00 10 00"}},
                  {CMDID_ADD, "", 0, {"03 08 04 03 32 00 10", "04 08 04 01 32 00 10"}},
                  {CMDID_REMOVE, "", 0, {"03 08 04 03 32 00 10", "04 08 04 01 32 00 10"}},
                  {CMDID_GET, "", 0, {"03 08 04 03 32 00 10", "04 08 04 01 32 00 10"}},
                  {CMDID_READ, "", 0, {"03 08 04 03 32 00 10", "04 08 04 01 32 00 10"}},
                  {CMDID_INITREAD, "", 0, {"03 08 04 03 32 00 10", "04 08 04 01 32 00 10"}},
                  {CMDID_LOGIN, "", -1, {}},
                  {CMDID_UNKNOWN, "", -1, {}},
                  {CMDID_FIRSTREF, "", -1, {}},
                  {CMDID_LASTREF, "", -1, {}},
                  {CMDID_RAW, "", -1, {}},
                  {CMDID_PUT, "TRUE", -1, {}},
                  {CMDID_PUT, "", -1, {}},
              });
    // The other 8-bit forms build the same messages.
    for (EncFunc enc : {vqe_enc_byte_std_with_cm01, vqe_enc_byte_std_geffect}) {
        ClientCmdData_t r = rec(&row, CMDID_PUT, "true");
        Enc e = encode(enc, r);
        EXPECT_EQ(e.result, 0);
        EXPECT_EQ(e.msgs, (Msgs{"03 08 05 03 B2 00 10 01", "04 08 05 01 B2 00 10 01"}));
    }
}

TEST_F(VqeStdEnc, ShortVerbs)
{
    CmdString_t row = leaf(0x51, 5, vqe_enc_short_std, nullptr, 56);
    std::string ten = scale_code("10", 56);
    run_verbs(vqe_enc_short_std, &row,
              {
                  {CMDID_PUT, "10", 0, {"03 08 06 03 D1 00 05 " + ten, "04 08 06 01 D1 00 05 " + ten}},
                  {CMDID_SET, "10", 0, {"03 08 06 03 D1 00 05 " + ten, "04 08 06 01 D1 00 05 " + ten}},
                  {CMDID_PUT, "diff-5", 1, {"03 08 06 03 D2 00 05 FF FB", "04 08 06 01 D2 00 05 FF FB"}},
                  {CMDID_PUT, "diff+300", 1, {"03 08 06 03 D2 00 05 01 2C", "04 08 06 01 D2 00 05 01 2C"}},
                  {CMDID_ASSIGN, "", 0, {"03 08 04 03 D2 00 05", "04 08 04 01 D2 00 05"}},
                  {CMDID_DEFAULT, "", 0, {"03 08 05 03 D3 00 05 00", "04 08 05 01 D3 00 05 00"}},
                  {CMDID_GET, "", 0, {"03 08 04 03 51 00 05", "04 08 04 01 51 00 05"}},
                  {CMDID_INITREAD, "", 0, {"03 08 04 03 51 00 05", "04 08 04 01 51 00 05"}},
                  {CMDID_RAW, "", -1, {}},
                  {CMDID_FIRSTREF, "", -1, {}},
              });
    for (EncFunc enc : {vqe_enc_short_std_geffect}) {
        ClientCmdData_t r = rec(&row, CMDID_PUT, "diff-5");
        Enc e = encode(enc, r);
        EXPECT_EQ(e.result, 1);
        EXPECT_EQ(e.msgs, (Msgs{"03 08 06 03 D2 00 05 FF FB", "04 08 06 01 D2 00 05 FF FB"}));
    }
}

TEST_F(VqeStdEnc, LongVerbs)
{
    CmdString_t row = leaf(64, 16, vqe_enc_long_std);
    run_verbs(vqe_enc_long_std, &row,
              {
                  {CMDID_PUT, "1.5", 0, {"03 08 08 03 C0 00 10 3F C0 00 00", "04 08 08 01 C0 00 10 3F C0 00 00"}},
                  {CMDID_PUT, "-2", 0, {"03 08 08 03 C0 00 10 C0 00 00 00", "04 08 08 01 C0 00 10 C0 00 00 00"}},
                  // A relative value keeps the plain write command.
                  {CMDID_PUT, "diff-7", 1, {"03 08 08 03 C0 00 10 FF FF FF F9", "04 08 08 01 C0 00 10 FF FF FF F9"}},
                  {CMDID_ASSIGN, "", 0, {"03 08 04 03 C0 00 10", "04 08 04 01 C0 00 10"}},
                  {CMDID_DEFAULT, "", 0, {"03 08 05 03 C2 00 10 00", "04 08 05 01 C2 00 10 00"}},
                  {CMDID_READ, "", 0, {"03 08 04 03 40 00 10", "04 08 04 01 40 00 10"}},
                  {CMDID_UNKNOWN, "", -1, {}},
              });
}

TEST_F(VqeStdEnc, KnobVerbs)
{
    CmdString_t row = leaf(52, 216, vqe_enc_byte_knob);
    run_verbs(vqe_enc_byte_knob, &row,
              {
                  {CMDID_PUT, "304", 0, {"03 08 05 03 B4 00 D8 5B", "04 08 05 01 B4 00 D8 5B"}},
                  {CMDID_PUT, "12", 0, {"03 08 05 03 B4 00 D8 0C", "04 08 05 01 B4 00 D8 0C"}},
                  {CMDID_PUT, "255", 0, {"03 08 05 03 B4 00 D8 FF", "04 08 05 01 B4 00 D8 FF"}},
                  {CMDID_ASSIGN, "", 0, {"03 08 04 03 B4 00 D8", "04 08 04 01 B4 00 D8"}},
                  {CMDID_DEFAULT, "", 0, {"03 08 05 03 B6 00 D8 00", "04 08 05 01 B6 00 D8 00"}},
                  {CMDID_ADD, "", 0, {"03 08 04 03 34 00 D8", "04 08 04 01 34 00 D8"}},
                  {CMDID_PUT, "256", -1, {}},
                  {CMDID_PUT, "abc", -1, {}},
                  {CMDID_PUT, "", -1, {}},
                  {CMDID_RAW, "", -1, {}},
              });
    // The pattern name belongs to item 216 only.
    CmdString_t other = leaf(52, 212, vqe_enc_byte_knob);
    ClientCmdData_t r = rec(&other, CMDID_PUT, "304");
    EXPECT_EQ(encode(vqe_enc_byte_knob, r).result, -1);
}

// ---- values the encoders refuse ------------------------------------------------------

TEST_F(VqeStdEnc, NumbersThatAreNoNumbersAreRefused)
{
    nb_kit::TestLog log;
    CmdString_t shortrow = leaf(0x51, 5, vqe_enc_short_std, nullptr, 56);
    CmdString_t longrow = leaf(64, 16, vqe_enc_long_std);
    struct Row {
        const CmdString_t *row;
        EncFunc enc;
        const char *value;
        const char *line;
    } rows[] = {
        {&shortrow, vqe_enc_short_std, "", "vqe_convert_short_std: [] is no number, refused."},
        {&shortrow, vqe_enc_short_std, "abc", "vqe_convert_short_std: [abc] is no number, refused."},
        {&shortrow, vqe_enc_short_std, "12x", "vqe_convert_short_std: [12x] is no number, refused."},
        {&shortrow, vqe_enc_short_std, "1.2.3", "vqe_convert_short_std: [1.2.3] is no number, refused."},
        {&shortrow, vqe_enc_short_std, "-", "vqe_convert_short_std: [-] is no number, refused."},
        {&shortrow, vqe_enc_short_std, "diff", "vqe_convert_short_std: relative value [diff] is no number, refused."},
        {&shortrow, vqe_enc_short_std, "diffx", "vqe_convert_short_std: relative value [diffx] is no number, refused."},
        {&shortrow, vqe_enc_short_std, "diff-5x",
         "vqe_convert_short_std: relative value [diff-5x] is no number, refused."},
        {&shortrow, vqe_enc_short_std, "diff40000",
         "vqe_convert_short_std: relative value [diff40000] is no number, refused."},
        {&longrow, vqe_enc_long_std, "", "vqe_convert_long_std: [] is no number, refused."},
        {&longrow, vqe_enc_long_std, "1e5", "vqe_convert_long_std: [1e5] is no number, refused."},
        {&longrow, vqe_enc_long_std, "1.5 ", "vqe_convert_long_std: [1.5 ] is no number, refused."},
        {&longrow, vqe_enc_long_std, "diff", "vqe_convert_long_std: relative value [diff] is no number, refused."},
        {&longrow, vqe_enc_long_std, "diff1.5", "vqe_convert_long_std: relative value [diff1.5] is no number, refused."},
    };
    for (const Row &row : rows) {
        ClientCmdData_t r = rec(row.row, CMDID_PUT, row.value);
        Enc e = encode(row.enc, r);
        EXPECT_EQ(e.result, -1) << row.value;
        EXPECT_TRUE(log.has(row.line)) << row.line << "\n" << log.text();
    }
    // A row without a scale converts nothing.
    CmdString_t noscale = leaf(0x51, 5, vqe_enc_short_std);
    ClientCmdData_t r = rec(&noscale, CMDID_PUT, "10");
    EXPECT_EQ(encode(vqe_enc_short_std, r).result, -1);
    EXPECT_TRUE(log.has("vqe_convert_short_std: [10] does not convert with scale [65535], refused.")) << log.text();
}

// A value the table does not hold is refused and nothing is queued; the
// same command with a value it holds is.
TEST_F(VqeStdEnc, RefusedValueSendsNothing)
{
    CmdString_t row = leaf(50, 16, vqe_enc_byte_std);
    ClientCmdData_t bad = rec(&row, CMDID_PUT, "maybe");
    EXPECT_EQ(encode_command(&bad), -1);
    EXPECT_EQ(Procsendqueue, nullptr);
    ClientCmdData_t good = rec(&row, CMDID_PUT, "true");
    EXPECT_EQ(encode_command(&good), 0);
    std::vector<Bytes> frames = mirror_kit::queue_frames(Procsendqueue);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(hex(frames[0]), "00 08 03 08 05 03 B2 00 10 01");
    EXPECT_EQ(hex(frames[1]), "00 08 04 08 05 01 B2 00 10 01");
}

// A command for which no processor or channel is found is refused.
TEST_F(VqeStdEnc, NoTargetIsRefused)
{
    nb_kit::TestLog log;
    CmdString_t row = leaf(2, 12, vqe_enc_byte_std);
    ClientCmdData_t r = rec(&row, CMDID_PUT, "0H");
    r.vqe_sendcm = VQE_SENDCM_BYCMD;
    r.num_arg1 = 0; // names no channel
    EXPECT_EQ(encode(vqe_enc_byte_std, r).result, -1);
    EXPECT_TRUE(log.has("vqe_update_cmddata_hostcm: no effects processor or channel for cmd1 [2] cmd2 [12]"))
        << log.text();
    ClientCmdData_t read = rec(&row, CMDID_GET);
    read.vqe_sendcm = VQE_SENDCM_BYCMD;
    EXPECT_EQ(encode(vqe_enc_byte_std, read).result, -1);
    CmdString_t srow = leaf(2, 12, vqe_enc_short_std, nullptr, 56);
    ClientCmdData_t s = rec(&srow, CMDID_PUT, "10");
    s.vqe_sendcm = VQE_SENDCM_BYCMD;
    EXPECT_EQ(encode(vqe_enc_short_std, s).result, -1);
    // Channel 2 named: both processors of the side, channel 0x02.
    r.num_arg1 = 2;
    Enc e = encode(vqe_enc_byte_std, r);
    EXPECT_EQ(e.result, 0);
    EXPECT_EQ(e.msgs, (Msgs{"03 08 05 02 82 00 0C 00", "04 08 05 02 82 00 0C 00"}));
}

// ---- 16-bit scales that follow format and aspect -----------------------------------------

TEST_F(VqeStdEnc, ShortScaleFollowsFormatAndAspect)
{
    CmdString_t row = leaf(80, 1, vqe_enc_short_std, nullptr, 56);
    ASSERT_NE(scale_code("10", 63), scale_code("10", 58));
    set_aspect(1);
    set_format(3);
    ClientCmdData_t r = rec(&row, CMDID_PUT, "10");
    Enc e = encode(vqe_enc_short_std, r);
    EXPECT_EQ(e.result, 0);
    EXPECT_EQ(e.msgs, (Msgs{"03 08 06 03 D0 00 01 " + scale_code("10", 63), "04 08 06 01 D0 00 01 " + scale_code("10", 63)}));
    set_format(1);
    e = encode(vqe_enc_short_std, r);
    EXPECT_EQ(e.msgs, (Msgs{"03 08 06 03 D0 00 01 " + scale_code("10", 58), "04 08 06 01 D0 00 01 " + scale_code("10", 58)}));
    // Format 4 is an H format as well; another aspect takes the other column.
    set_format(4);
    set_aspect(2);
    e = encode(vqe_enc_short_std, r);
    EXPECT_EQ(e.msgs, (Msgs{"03 08 06 03 D0 00 01 " + scale_code("10", 110), "04 08 06 01 D0 00 01 " + scale_code("10", 110)}));
}

// Each fanned-out message converts with the aspect of its own channels:
// the high channel group reads the aspect of channel 5.
TEST_F(VqeStdEnc, EachMessageConvertsWithItsChannelsAspect)
{
    pnl_set_vqerefch(0x00010011); // VQE1: channels 1 and 5; VQE2: channel 1
    set_format(3);
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE1, 0x01, 0, 129, {0})), 0);
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE1, 0x10, 0, 129, {1})), 0);
    CmdString_t row = leaf(80, 1, vqe_enc_short_std, nullptr, 56);
    ClientCmdData_t r = rec(&row, CMDID_PUT, "10");
    Enc low = encode(vqe_enc_short_std, r);
    EXPECT_EQ(low.msgs, (Msgs{"03 08 06 03 D0 00 01 " + scale_code("10", 110), "04 08 06 01 D0 00 01 " + scale_code("10", 110)}));
    r.vqe_chinfo = 1; // the high group
    Enc high = encode(vqe_enc_short_std, r);
    EXPECT_EQ(high.msgs, (Msgs{"03 08 06 30 D0 00 01 " + scale_code("10", 63), "04 08 06 10 D0 00 01 " + scale_code("10", 63)}));
}

// The byte items of cmd1 80 carry the number in the first byte.
TEST_F(VqeStdEnc, PlainByteItemsOfCmd1_80)
{
    for (uint16_t c2 : {440, 441, 474, 475}) {
        CmdString_t row = leaf(80, c2, vqe_enc_short_std, nullptr, 56);
        ClientCmdData_t r = rec(&row, CMDID_PUT, "7");
        Enc e = encode(vqe_enc_short_std, r);
        EXPECT_EQ(e.result, 0);
        char want[64];
        snprintf(want, sizeof want, "03 08 06 03 D0 %02X %02X 07 00", c2 >> 8, c2 & 0xFF);
        ASSERT_EQ(e.msgs.size(), 2u);
        EXPECT_EQ(e.msgs[0], want);
        for (const char *bad : {"256", "-1", "7.5", "x"}) {
            ClientCmdData_t b = rec(&row, CMDID_PUT, bad);
            EXPECT_EQ(encode(vqe_enc_short_std, b).result, -1) << bad;
        }
    }
}

TEST_F(VqeStdEnc, LongFactorInTheHFormats)
{
    CmdString_t row = leaf(64, 16, vqe_enc_long_std);
    ClientCmdData_t r = rec(&row, CMDID_PUT, "1.5");
    set_format(3);
    set_aspect(1);
    EXPECT_EQ(encode(vqe_enc_long_std, r).msgs[0], "03 08 08 03 C0 00 10 40 C0 00 00"); // 6.0
    set_aspect(0);
    EXPECT_EQ(encode(vqe_enc_long_std, r).msgs[0], "03 08 08 03 C0 00 10 40 90 00 00"); // 4.5
    set_format(2);
    EXPECT_EQ(encode(vqe_enc_long_std, r).msgs[0], "03 08 08 03 C0 00 10 3F C0 00 00"); // 1.5
    // Items outside the list keep factor 1 in any format.
    set_format(4);
    CmdString_t other = leaf(64, 17, vqe_enc_long_std);
    ClientCmdData_t o = rec(&other, CMDID_PUT, "1.5");
    EXPECT_EQ(encode(vqe_enc_long_std, o).msgs[0], "03 08 08 03 C0 00 11 3F C0 00 00");
    for (uint16_t c2 : {16, 20, 24, 32, 36, 48, 52, 64, 68, 72, 80, 84, 88, 144, 148}) {
        CmdString_t item = leaf(64, c2, vqe_enc_long_std);
        ClientCmdData_t v = rec(&item, CMDID_PUT, "1");
        Enc e = encode(vqe_enc_long_std, v);
        ASSERT_EQ(e.msgs.size(), 2u);
        EXPECT_EQ(e.msgs[0].substr(21), "40 40 00 00") << c2; // 3.0 with aspect 0
    }
}

// The pattern items of the non-linear effect convert by the mode.
TEST_F(VqeStdEnc, PatternItemByNonLinearMode)
{
    CmdString_t row = leaf(52, 161, vqe_enc_byte_std);
    ClientCmdData_t r = rec(&row, CMDID_PUT, "H&V");
    set_nonlinear_mode(1); // Wave
    Enc e = encode(vqe_enc_byte_std, r);
    EXPECT_EQ(e.result, 0);
    EXPECT_EQ(e.msgs, (Msgs{"03 08 05 03 B4 00 A1 00", "04 08 05 01 B4 00 A1 00"}));
    for (uint8_t m : {0, 3, 5, 24}) {
        set_nonlinear_mode(m);
        EXPECT_EQ(encode(vqe_enc_byte_std, r).result, -1) << int(m);
    }
}

// ---- multiple items ------------------------------------------------------------------

TEST_F(VqeStdEnc, ByteMultipleItems)
{
    CmdString_t row = leaf(50, 0, vqe_enc_byte_std);
    ClientCmdData_t r = rec(&row, CMDID_PUT, "true");
    Enc e = encode_multi(vqe_enc_byte_multiple_ids, r, {16, 18});
    EXPECT_EQ(e.result, 0);
    EXPECT_EQ(e.msgs, (Msgs{"03 08 05 03 B2 00 10 01", "04 08 05 01 B2 00 10 01", "03 08 05 03 B2 00 12 01",
                            "04 08 05 01 B2 00 12 01"}));
    // A refused item is emptied; the result is that of the last item.
    e = encode_multi(vqe_enc_byte_multiple_ids, r, {16, 17});
    EXPECT_EQ(e.result, -1);
    EXPECT_EQ(e.nodes, 3);
    e = encode_multi(vqe_enc_byte_multiple_ids, r, {17, 16});
    EXPECT_EQ(e.result, 0);
    EXPECT_EQ(e.nodes, 3);
    EXPECT_EQ(e.msgs, (Msgs{"03 08 05 03 B2 00 10 01", "04 08 05 01 B2 00 10 01"}));
    ClientCmdData_t read = rec(&row, CMDID_READ);
    e = encode_multi(vqe_enc_byte_multiple_ids, read, {16, 18});
    EXPECT_EQ(e.msgs, (Msgs{"03 08 04 03 32 00 10", "04 08 04 01 32 00 10", "03 08 04 03 32 00 12",
                            "04 08 04 01 32 00 12"}));
    ClientCmdData_t def = rec(&row, CMDID_DEFAULT);
    e = encode_multi(vqe_enc_byte_multiple_ids, def, {16});
    EXPECT_EQ(e.msgs, (Msgs{"03 08 05 03 B3 00 10 00", "04 08 05 01 B3 00 10 00"}));
    ClientCmdData_t raw = rec(&row, CMDID_RAW);
    EXPECT_EQ(encode_multi(vqe_enc_byte_multiple_ids, raw, {16, 18}).result, -1);
}

TEST_F(VqeStdEnc, ShortMultipleItems)
{
    CmdString_t row = leaf(0x51, 0, vqe_enc_short_std, nullptr, 56);
    ClientCmdData_t r = rec(&row, CMDID_PUT, "10");
    std::string ten = scale_code("10", 56);
    Enc e = encode_multi(vqe_enc_short_multiple_ids, r, {1, 3});
    EXPECT_EQ(e.result, 0);
    EXPECT_EQ(e.msgs, (Msgs{"03 08 06 03 D1 00 01 " + ten, "04 08 06 01 D1 00 01 " + ten, "03 08 06 03 D1 00 03 " + ten,
                            "04 08 06 01 D1 00 03 " + ten}));
    ClientCmdData_t rel = rec(&row, CMDID_PUT, "diff2");
    e = encode_multi(vqe_enc_short_multiple_ids, rel, {1, 3});
    EXPECT_EQ(e.result, 1);
    EXPECT_EQ(e.msgs, (Msgs{"03 08 06 03 D2 00 01 00 02", "04 08 06 01 D2 00 01 00 02", "03 08 06 03 D2 00 03 00 02",
                            "04 08 06 01 D2 00 03 00 02"}));
    ClientCmdData_t bad = rec(&row, CMDID_PUT, "ten");
    e = encode_multi(vqe_enc_short_multiple_ids, bad, {1, 3});
    EXPECT_EQ(e.result, -1);
    EXPECT_TRUE(e.msgs.empty());
}

// ---- setup forms -------------------------------------------------------------------------

TEST_F(VqeStdEnc, SetupByteItems)
{
    nb_kit::TestLog log;
    CmdString_t row = leaf(2, 0, vqe_enc_byte_setup);
    struct Row {
        int cmdid;
        const char *value;
        int result;
        const char *msg;
    } rows[] = {
        {CMDID_PUT, "Enable", 0, "04 08 05 01 82 00 00 01"},
        {CMDID_SET, "Disable", 0, "04 08 05 01 82 00 00 00"},
        {CMDID_ASSIGN, "", 0, "04 08 04 01 82 00 00"},
        {CMDID_DEFAULT, "", 0, "04 08 05 01 83 00 00 00"},
        {CMDID_READ, "", 0, "04 08 04 01 02 00 00"},
        {CMDID_INITREAD, "", 0, "04 08 04 01 02 00 00"},
        {CMDID_PUT, "On", -1, nullptr},
        {CMDID_UNKNOWN, "", -1, nullptr},
        {CMDID_RAW, "", -1, nullptr},
    };
    for (const Row &x : rows) {
        ClientCmdData_t r = rec(&row, x.cmdid, x.value);
        r.num_arg1 = 2;
        Enc e = encode(vqe_enc_byte_setup, r);
        EXPECT_EQ(e.result, x.result) << x.cmdid << " " << x.value;
        if (x.msg != nullptr) {
            EXPECT_EQ(e.msgs, Msgs{x.msg}) << x.cmdid;
        }
    }
    // Effects processors are 1 to 4.
    for (uint16_t unit : {0, 5, 255}) {
        ClientCmdData_t r = rec(&row, CMDID_PUT, "Enable");
        r.num_arg1 = unit;
        EXPECT_EQ(encode(vqe_enc_byte_setup, r).result, -1) << unit;
    }
    EXPECT_TRUE(log.has("vqe_enc_byte_setup: illegal effects processor [0], refused.")) << log.text();
}

TEST_F(VqeStdEnc, SetupMultipleItems)
{
    CmdString_t brow = leaf(2, 0, nullptr);
    ClientCmdData_t b = rec(&brow, CMDID_PUT, "true");
    b.num_arg1 = 1;
    Enc e = encode_multi(vqe_enc_byte_setup_multiple_ids, b, {8, 9});
    EXPECT_EQ(e.result, 0);
    EXPECT_EQ(e.msgs, (Msgs{"03 08 05 01 82 00 08 01", "03 08 05 01 82 00 09 01"}));
    e = encode_multi(vqe_enc_byte_setup_multiple_ids, b, {9, 10}); // 10 has no table
    EXPECT_EQ(e.result, -1);
    EXPECT_EQ(e.msgs, (Msgs{"03 08 05 01 82 00 09 01"}));
    b.num_arg1 = 0;
    EXPECT_EQ(encode_multi(vqe_enc_byte_setup_multiple_ids, b, {8, 9}).result, -1);

    CmdString_t srow = leaf(0x11, 0, nullptr, nullptr, 56);
    ClientCmdData_t s = rec(&srow, CMDID_PUT, "diff3");
    s.num_arg1 = 4;
    e = encode_multi(vqe_enc_short_setup_multiple_ids, s, {1, 2});
    EXPECT_EQ(e.result, 1);
    EXPECT_EQ(e.msgs, (Msgs{"06 08 06 01 92 00 01 00 03", "06 08 06 01 92 00 02 00 03"}));
    ClientCmdData_t v = rec(&srow, CMDID_SET, "10");
    v.num_arg1 = 4;
    e = encode_multi(vqe_enc_short_setup_multiple_ids, v, {1});
    EXPECT_EQ(e.result, 0);
    EXPECT_EQ(e.msgs, (Msgs{"06 08 06 01 91 00 01 " + scale_code("10", 56)}));
    ClientCmdData_t d = rec(&srow, CMDID_DEFAULT);
    d.num_arg1 = 4;
    e = encode_multi(vqe_enc_short_setup_multiple_ids, d, {1, 2});
    EXPECT_EQ(e.msgs, (Msgs{"06 08 05 01 93 00 01 00", "06 08 05 01 93 00 02 00"}));
    ClientCmdData_t a = rec(&srow, CMDID_ASSIGN);
    a.num_arg1 = 4;
    e = encode_multi(vqe_enc_short_setup_multiple_ids, a, {1});
    EXPECT_EQ(e.msgs, (Msgs{"06 08 04 01 92 00 01"}));
    ClientCmdData_t g = rec(&srow, CMDID_GET);
    g.num_arg1 = 4;
    e = encode_multi(vqe_enc_short_setup_multiple_ids, g, {1});
    EXPECT_EQ(e.msgs, (Msgs{"06 08 04 01 11 00 01"}));
}

TEST_F(VqeStdEnc, SetupChannelMapped)
{
    CmdString_t row = leaf(2, 8, vqe_enc_byte_setup_chmap);
    ClientCmdData_t r = rec(&row, CMDID_PUT, "true");
    Enc e = encode(vqe_enc_byte_setup_chmap, r);
    EXPECT_EQ(e.result, 0);
    EXPECT_EQ(e.msgs, (Msgs{"03 08 05 03 82 00 08 01", "04 08 05 01 82 00 08 01"}));
    // Without a target the row's own header stays: VQE1, the default group.
    r.sendhostinfo = VQE_SHI_NOTARGET;
    e = encode(vqe_enc_byte_setup_chmap, r);
    EXPECT_EQ(e.msgs, (Msgs{"03 08 05 0F 82 00 08 01"}));
    ClientCmdData_t bad = rec(&row, CMDID_PUT, "on");
    EXPECT_EQ(encode(vqe_enc_byte_setup_chmap, bad).result, -1);
    ClientCmdData_t d = rec(&row, CMDID_DEFAULT);
    EXPECT_EQ(encode(vqe_enc_byte_setup_chmap, d).msgs, (Msgs{"03 08 05 03 83 00 08 00", "04 08 05 01 83 00 08 00"}));
}

} // namespace
