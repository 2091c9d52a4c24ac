// The standard effects-processor decoders, the small mirror reads (format,
// aspect, non-linear mode) and the scale type of 16-bit items by format,
// aspect and non-linear mode, row by row.
#include <string>
#include <vector>

#include "tests/varnix/support/vqe_std_kit.h"

using namespace vqe_std_kit;

namespace {

class VqeStdDec : public Fixture {};

using nb_kit::decode_with;
using nb_kit::Subscription;

// A subscription of row on the stored messages (hex texts).
void subscribe(Subscription &s, const CmdString_t *row, const std::vector<std::string> &stored)
{
    std::vector<Bytes> q;
    for (const std::string &m : stored)
        q.push_back(bytes(m));
    ClientCmdData_t r = nb_kit::record(row, CMDID_ADD);
    nb_kit::subscribe(s, q, r);
}

TEST_F(VqeStdDec, ByteStandard)
{
    nb_kit::TestLog log;
    CmdString_t row = leaf(50, 16, vqe_enc_byte_std, vqe_dec_byte_std);
    Subscription s;
    // The header-only message without a target is passed over.
    subscribe(s, &row, {"00 08 04 00 32 00 10", "03 08 04 03 32 00 10", "04 08 04 01 32 00 10"});
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE1, 0x01, 50, 16, {1})), 0);
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE2, 0x01, 50, 16, {0})), 0);
    int result = -9;
    EXPECT_EQ(decode_with(vqe_dec_byte_std, s, &result), "true");
    EXPECT_EQ(result, 0);
    // Unchanged: nothing to report, unless TallyMode.
    mirror_sent(50, 16);
    EXPECT_EQ(decode_with(vqe_dec_byte_std, s, &result), "");
    EXPECT_EQ(result, 0);
    TallyMode = 1;
    EXPECT_EQ(decode_with(vqe_dec_byte_std, s, &result), "true");
    TallyMode = 0;
    // A code without a row: an empty text, still 0.
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE1, 0x01, 50, 16, {7})), 0);
    EXPECT_EQ(decode_with(vqe_dec_byte_std, s, &result), "");
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(log.has("vqe_convert_byte_std: could not found [0x07].")) << log.text();
    // The reference channel moves to VQE2: its value is read.
    pnl_set_vqerefch(0x00000010);
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE2, 0x01, 50, 16, {0})), 0);
    EXPECT_EQ(decode_with(vqe_dec_byte_std, s, &result), "false");
}

TEST_F(VqeStdDec, StoredMessagesThatCannotBeRead)
{
    nb_kit::TestLog log;
    CmdString_t row = leaf(50, 16, vqe_enc_byte_std, vqe_dec_byte_std);
    Subscription s;
    int result = 0;
    subscribe(s, &row, {});
    EXPECT_EQ(decode_with(vqe_dec_byte_std, s, &result), "");
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(log.has("vqe_dec_byte_std: vqe_skip_command_nohostcm returns -1, EXIT")) << log.text();
    subscribe(s, &row, {"00 08 04 00 32 00 10"});
    EXPECT_EQ(decode_with(vqe_dec_short_std, s, &result), "");
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(log.has("vqe_dec_short_std: vqe_skip_command_nohostcm returns -1, EXIT")) << log.text();
    // A count that runs past its frame.
    subscribe(s, &row, {"03 08 09 03 32 00 10"});
    EXPECT_EQ(decode_with(vqe_dec_long_std, s, &result), "");
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(log.has("vqe_dec_long_std: vqe_dec_pack_vqecommand_refch returns -1, EXIT")) << log.text();
    // A stored length beyond the stored bytes.
    subscribe(s, &row, {"03 08 04 03 32 00 10"});
    s.block.cmd_array[1] = 40;
    EXPECT_EQ(decode_with(vqe_dec_byte_knob, s, &result), "");
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(log.has("vqe_dec_byte_knob: vqe_skip_command_nohostcm returns -1, EXIT")) << log.text();
    // A mirror item that does not exist.
    subscribe(s, &row, {"03 08 04 03 7F 00 10"});
    EXPECT_EQ(decode_with(vqe_dec_byte_std, s, &result), "");
    EXPECT_EQ(result, -1);
}

TEST_F(VqeStdDec, ShortStandardWithTheBlocksScale)
{
    CmdString_t row = leaf(80, 5, vqe_enc_short_std, vqe_dec_short_std, 56);
    Subscription s;
    subscribe(s, &row, {"03 08 04 03 50 00 05", "04 08 04 01 50 00 05"});
    std::string code = scale_code("10", 56);
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE1, 0x01, 80, 5, bytes(code))), 0);
    uint16_t v = static_cast<uint16_t>(bytes(code)[0] << 8 | bytes(code)[1]);
    char want[SCV_TEXT_SIZE];
    scv_para2asc(&v, want, 56, SCV_TEXT_SIZE);
    std::string trimmed = want;
    trimmed.erase(0, trimmed.find_first_not_of(' '));
    int result = -9;
    EXPECT_EQ(decode_with(vqe_dec_short_std, s, &result), trimmed);
    EXPECT_EQ(result, 0);
    EXPECT_NE(trimmed.find("10"), std::string::npos) << trimmed;
}

TEST_F(VqeStdDec, ShortFollowsFormatAndAspect)
{
    CmdString_t row = leaf(80, 1, vqe_enc_short_std, vqe_dec_short_std, 56);
    Subscription s;
    subscribe(s, &row, {"03 08 04 03 50 00 01"});
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE1, 0x01, 80, 1, {0x12, 0x34})), 0);
    uint16_t v = 0x1234;
    for (auto [format, scale] : {std::pair<uint8_t, int>{3, 63}, {1, 58}}) {
        set_aspect(1);
        set_format(format);
        char want[SCV_TEXT_SIZE];
        scv_para2asc(&v, want, static_cast<unsigned>(scale), SCV_TEXT_SIZE);
        std::string trimmed = want;
        trimmed.erase(0, trimmed.find_first_not_of(' '));
        TallyMode = 1;
        EXPECT_EQ(decode_with(vqe_dec_short_std, s), trimmed) << int(format);
    }
    // The byte items show their first byte.
    CmdString_t b = leaf(80, 440, vqe_enc_short_std, vqe_dec_short_std, 56);
    subscribe(s, &b, {"03 08 04 03 50 01 B8"});
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE1, 0x01, 80, 440, {0x07, 0x00})), 0);
    EXPECT_EQ(decode_with(vqe_dec_short_std, s), "7");
}

TEST_F(VqeStdDec, LongStandardDividesByTheFactor)
{
    CmdString_t row = leaf(64, 16, vqe_enc_long_std, vqe_dec_long_std);
    Subscription s;
    subscribe(s, &row, {"03 08 04 03 40 00 10"});
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE1, 0x01, 64, 16, {0x40, 0xC0, 0x00, 0x00})), 0); // 6.0
    TallyMode = 1;
    EXPECT_EQ(decode_with(vqe_dec_long_std, s), "6.0000");
    set_format(3);
    set_aspect(1);
    EXPECT_EQ(decode_with(vqe_dec_long_std, s), "1.5000");
    set_aspect(0);
    EXPECT_EQ(decode_with(vqe_dec_long_std, s), "2.0000");
}

TEST_F(VqeStdDec, Knob)
{
    CmdString_t row = leaf(52, 216, vqe_enc_byte_knob, vqe_dec_byte_knob);
    Subscription s;
    subscribe(s, &row, {"03 08 04 03 34 00 D8"});
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE1, 0x01, 52, 216, {91})), 0);
    EXPECT_EQ(decode_with(vqe_dec_byte_knob, s), "304");
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE1, 0x01, 52, 216, {12})), 0);
    EXPECT_EQ(decode_with(vqe_dec_byte_knob, s), "12");
    CmdString_t other = leaf(52, 212, vqe_enc_byte_knob, vqe_dec_byte_knob);
    subscribe(s, &other, {"03 08 04 03 34 00 D4"});
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE1, 0x01, 52, 212, {91})), 0);
    EXPECT_EQ(decode_with(vqe_dec_byte_knob, s), "91");
}

// The Global Effect decoders read the stored message with its own host and
// channel; a stored list of more than that message is refused.
TEST_F(VqeStdDec, GlobalEffectKeepsTheStoredTarget)
{
    nb_kit::TestLog log;
    CmdString_t row = leaf(50, 24, vqe_enc_byte_std_geffect, vqe_dec_byte_std_geffect);
    Subscription s;
    subscribe(s, &row, {"04 08 04 02 32 00 18"});
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE1, 0x01, 50, 24, {0})), 0);
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE2, 0x02, 50, 24, {1})), 0);
    int result = -9;
    EXPECT_EQ(decode_with(vqe_dec_byte_std_geffect, s, &result), "true");
    EXPECT_EQ(result, 0);
    subscribe(s, &row, {"04 08 04 02 32 00 18", "03 08 04 02 32 00 18"});
    EXPECT_EQ(decode_with(vqe_dec_byte_std_geffect, s, &result), "");
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(log.has("vqe_dec_pack_vqecommand: bc [7] != length [18], might be analyzed by another function."))
        << log.text();
    EXPECT_TRUE(log.has("vqe_dec_byte_std_geffect: vqe_dec_pack_vqecommand returns -1, EXIT")) << log.text();

    CmdString_t srow = leaf(80, 32, vqe_enc_short_std_geffect, vqe_dec_short_std_geffect, 58);
    subscribe(s, &srow, {"04 08 04 02 50 00 20"});
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE2, 0x02, 80, 32, {0x00, 0x00})), 0);
    uint16_t zero = 0;
    char want[SCV_TEXT_SIZE];
    scv_para2asc(&zero, want, 58, SCV_TEXT_SIZE);
    std::string trimmed = want;
    trimmed.erase(0, trimmed.find_first_not_of(' '));
    EXPECT_EQ(decode_with(vqe_dec_short_std_geffect, s, &result), trimmed);
    EXPECT_EQ(result, 0);
    subscribe(s, &srow, {"04 08 04 02 50 00 20", "03 08 04 02 50 00 20"});
    EXPECT_EQ(decode_with(vqe_dec_short_std_geffect, s, &result), "");
    EXPECT_TRUE(log.has("vqe_dec_short_std_geffect: vqe_dec_pack_vqecommand returns -1, EXIT")) << log.text();
}

// The decoder without channel conversion logs a length mismatch and reads
// the first stored message as stored.
TEST_F(VqeStdDec, NoChannelConversion)
{
    nb_kit::TestLog log;
    CmdString_t row = leaf(18, 160, vqe_enc_byte_std_with_cm01, vqe_dec_byte_std_noconv_cm);
    Subscription s;
    subscribe(s, &row, {"04 08 04 04 12 00 A0", "03 08 04 04 12 00 A0"});
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE2, 0x04, 18, 160, {11})), 0);
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE1, 0x01, 18, 160, {3})), 0);
    int result = -9;
    EXPECT_EQ(decode_with(vqe_dec_byte_std_noconv_cm, s, &result), "11");
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(log.has("vqe_dec_byte_std_noconv_cm: bc [7] != length [18], might be analyzed by another function."))
        << log.text();
    subscribe(s, &row, {"04 08 04 04 12 00 A0"});
    s.block.cmd_array[1] = 30;
    EXPECT_EQ(decode_with(vqe_dec_byte_std_noconv_cm, s, &result), "");
    EXPECT_EQ(result, -1);
}

// The setup decoder always converts, lowers the need-send count and says
// 1 when the item had not changed.
TEST_F(VqeStdDec, SetupDecoder)
{
    nb_kit::TestLog log;
    Bytes stored = mirror_kit::frame(bytes("04 08 04 01 02 00 00"));
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE2, 0x01, 2, 0, {1})), 0);
    char text[512];
    EXPECT_EQ(vqe_dec_byte_std_setup(9, stored.data(), text, 0, sizeof text), 0);
    EXPECT_STREQ(text, "Enable");
    EXPECT_EQ(vqe_dec_byte_std_setup(9, stored.data(), text, 0, sizeof text), 1);
    EXPECT_STREQ(text, "Enable");
    TallyMode = 1;
    EXPECT_EQ(vqe_dec_byte_std_setup(9, stored.data(), text, 0, sizeof text), 0);
    TallyMode = 0;
    EXPECT_EQ(vqe_dec_byte_std_setup(12, stored.data(), text, 0, sizeof text), -1);
    EXPECT_STREQ(text, "");
    EXPECT_TRUE(log.has("vqe_dec_byte_std_setup: vqe_dec_pack_vqecommand returns -1, EXIT")) << log.text();
}

// ---- mirror reads ----------------------------------------------------------------

TEST_F(VqeStdDec, ReferenceReads)
{
    // Nothing in the mirror yet: the items read 0.
    EXPECT_EQ(vqe_read_aspect(0x0F), 0);
    EXPECT_EQ(vqe_read_videoformat(0x0F), 0);
    // VQE1 without a reference channel: VQE2's channel 2.
    pnl_set_vqerefch(0x00000020);
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE2, 0x02, 0, 129, {1})), 0);
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE1, 0x01, 0, 129, {2})), 0);
    EXPECT_EQ(vqe_read_aspect(0x0F), 1);
    // The format is read on channel 1 of the reference processor.
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE2, 0x01, 0, 128, {3, 0, 0})), 0);
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE2, 0x02, 0, 128, {1, 0, 0})), 0);
    EXPECT_EQ(vqe_read_videoformat(0x02), 3);
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE2, 0x02, 52, 160, {17})), 0);
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE2, 0x02, 52, 161, {2})), 0);
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE2, 0x02, 52, 162, {1})), 0);
    EXPECT_EQ(vqe_read_nonlinearmode(), 17);
    EXPECT_EQ(vqe_read_ripplemode(), 2);
    EXPECT_EQ(vqe_read_splitmode(), 1);
    // The query's own host and channel.
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE3, 0x04, 52, 160, {9})), 0);
    Bytes q = vqe_msg(0, 0x04, 52, 160);
    q.resize(64, 0);
    EXPECT_EQ(vqe_read_data1_noconv_cm(q.data(), HOST_VQE3), 9);
    Bytes none = vqe_msg(HOST_VQE1, 0x01, 0x7F, 1);
    none.resize(64, 0);
    EXPECT_EQ(vqe_read_data1(none.data()), -1);
}

TEST_F(VqeStdDec, DualProcessorReferenceReads)
{
    Bytes fl = bytes("03 08 24 01 70 00 31");
    fl.resize(7 + 32, 0);
    fl[7 + 16] = 0x02;
    ASSERT_GE(mirror_write(fl), 0);
    ASSERT_TRUE(is_vqe_dualprocmode());
    // VQE1's reference byte 0x04: VQE2, channel 1.
    pnl_set_vqerefch(0x00000004);
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE2, 0x01, 0, 129, {1})), 0);
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE1, 0x04, 0, 129, {2})), 0);
    EXPECT_EQ(vqe_read_aspect(0x0F), 1);
    ASSERT_GE(mirror_write(vqe_msg(HOST_VQE2, 0x01, 52, 160, {5})), 0);
    EXPECT_EQ(vqe_read_nonlinearmode(), 5);
}

// ---- the scale of 16-bit items -----------------------------------------------------------

int scale_of(uint8_t cmd1, uint16_t cmd2, int row, uint8_t channel = 0x01)
{
    Bytes m = vqe_msg(HOST_VQE1, channel, cmd1, cmd2);
    return vqe_short_scale(m.data() + 1, row);
}

class VqeShortScale : public Fixture {};

TEST_F(VqeShortScale, Cmd1_13ByItemPairs)
{
    const int want[8] = {104, 104, 109, 109, 115, 115, 118, 118};
    for (uint16_t c2 = 0; c2 < 8; c2++)
        EXPECT_EQ(scale_of(13, c2, 56), want[c2]) << c2;
    EXPECT_EQ(scale_of(13, 8, 56), 56);
    EXPECT_EQ(scale_of(14, 0, 56), 56);
    EXPECT_EQ(scale_of(13, 0, 56) , scale_of(0x8D, 0, 56) );
}

// The cmd1 80 table: item numbers of each row and the scales for H with
// aspect 1, H other, S with aspect 1, S other.
struct Scale80 {
    std::vector<uint16_t> cmd2;
    int s[4];
};
const std::vector<Scale80> &scale80_rows()
{
    static const std::vector<Scale80> rows = {
        {{1, 2, 32, 33, 369, 397, 416, 420, 432, 464, 512, 528, 530, 532, 534}, {63, 110, 58, 101}},
        {{3, 4, 370, 398, 417, 421, 433, 465, 513, 529, 531, 533, 535}, {114, 111, 103, 103}},
        {{26, 27, 105, 180, 181, 184, 185, 192, 200, 208, 388, 389}, {116, 115, 104, 107}},
        {{28, 29, 106, 182, 183, 186, 187, 193, 209, 390, 391}, {121, 118, 109, 109}},
        {{160, 161}, {89, 88, 96, 94}},
        {{162, 163}, {85, 86, 93, 93}},
        {{176}, {73, 73, 75, 75}},
        {{259}, {110, 110, 58, 58}},
        {{260, 267, 268, 269, 270, 271, 272, 273, 274, 275, 276, 277, 278}, {111, 111, 101, 101}},
        {{285, 286, 287, 297, 298, 299}, {91, 91, 98, 98}},
        {{384, 385}, {73, 92, 75, 98}},
        {{386, 387}, {90, 91, 97, 97}},
    };
    return rows;
}

TEST_F(VqeShortScale, Cmd1_80ByFormatAndAspect)
{
    struct Combo {
        uint8_t format;
        uint8_t aspect;
        int column;
    } combos[] = {{3, 1, 0}, {4, 1, 0}, {3, 0, 1}, {4, 2, 1}, {1, 1, 2}, {0, 1, 2}, {2, 1, 2}, {1, 0, 3}, {5, 3, 3}};
    for (const Combo &c : combos) {
        set_format(c.format);
        set_aspect(c.aspect);
        for (const Scale80 &row : scale80_rows())
            for (uint16_t c2 : row.cmd2)
                EXPECT_EQ(scale_of(80, c2, 56), row.s[c.column])
                    << "cmd2 " << c2 << " format " << int(c.format) << " aspect " << int(c.aspect);
        // Items outside the table keep the row's scale.
        for (uint16_t c2 : {0, 5, 25, 30, 31, 34, 104, 107, 164, 177, 179, 188, 191, 194, 210, 258, 261, 266, 279,
                            284, 288, 296, 300, 368, 371, 383, 392, 399, 415, 536})
            EXPECT_EQ(scale_of(80, c2, 56), 56) << "cmd2 " << c2;
        // The byte items have none.
        for (uint16_t c2 : {440, 441, 474, 475})
            EXPECT_EQ(scale_of(80, c2, 56), -1) << c2;
        // Only cmd1 80.
        EXPECT_EQ(scale_of(81, 1, 56), 56);
        EXPECT_EQ(scale_of(82, 1, 56), 56);
    }
    EXPECT_EQ(scale_of(81, 1, -1), 0xFFFF);
}

// cmd2 224-240 of cmd1 80 by non-linear mode: H value, then S value.
TEST_F(VqeShortScale, Cmd1_80ByNonLinearMode)
{
    struct Row {
        uint16_t cmd2;
        std::vector<uint8_t> modes;
        int h;
        int s;
    } rows[] = {
        {224, {9, 16}, 63, 58},       {225, {16}, 112, 101},      {225, {17}, 84, 83},
        {225, {18}, 63, 63},          {226, {0}, 60, 57},         {226, {12, 18, 19}, 65, 60},
        {226, {17}, 84, 83},          {227, {10}, 60, 57},        {227, {12, 18, 19}, 119, 105},
        {227, {17}, 65, 60},          {227, {24}, 113, 102},      {228, {1, 2}, 60, 57},
        {228, {3, 4}, 63, 58},        {228, {17}, 65, 60},        {228, {18}, 72, 74},
        {229, {1, 2, 15}, 60, 57},    {229, {4}, 112, 103},       {229, {14}, 113, 102},
        {229, {17}, 65, 60},          {229, {18}, 87, 95},        {230, {13, 21, 22}, 113, 102},
        {230, {14}, 116, 104},        {230, {17}, 65, 60},        {231, {0, 24}, 63, 58},
        {231, {13}, 116, 107},        {231, {21, 22}, 116, 104},  {232, {3}, 63, 58},
        {232, {20}, 113, 102},        {232, {24}, 112, 103},      {233, {3}, 112, 103},
        {233, {20}, 113, 102},        {237, {1, 2}, 63, 58},      {238, {1, 2}, 63, 58},
    };
    set_aspect(1);
    for (uint8_t format : {3, 1}) {
        set_format(format);
        for (const Row &r : rows)
            for (uint8_t m : r.modes) {
                set_nonlinear_mode(m);
                EXPECT_EQ(scale_of(80, r.cmd2, 56), format == 3 ? r.h : r.s)
                    << "cmd2 " << r.cmd2 << " mode " << int(m) << " format " << int(format);
            }
    }
    // Modes a row does not name keep the row's scale.
    struct Other {
        uint16_t cmd2;
        uint8_t mode;
    } others[] = {{224, 0}, {224, 17}, {225, 0}, {226, 1}, {227, 0}, {228, 0}, {229, 3}, {230, 0},
                  {231, 1}, {232, 0}, {233, 0}, {234, 3}, {235, 3}, {236, 3}, {237, 3}, {238, 0}, {239, 3}};
    for (const Other &o : others) {
        set_nonlinear_mode(o.mode);
        EXPECT_EQ(scale_of(80, o.cmd2, 56), 56) << "cmd2 " << o.cmd2 << " mode " << int(o.mode);
    }
    // 240: Ripple with a ripple mode other than Angular.
    set_nonlinear_mode(3);
    set_ripple_mode(0);
    set_format(3);
    EXPECT_EQ(scale_of(80, 240, 56), 63);
    set_format(1);
    EXPECT_EQ(scale_of(80, 240, 56), 58);
    set_ripple_mode(2);
    EXPECT_EQ(scale_of(80, 240, 56), 58);
    set_ripple_mode(1);
    EXPECT_EQ(scale_of(80, 240, 56), 56);
    set_nonlinear_mode(4);
    set_ripple_mode(0);
    EXPECT_EQ(scale_of(80, 240, 56), 56);
}

} // namespace
