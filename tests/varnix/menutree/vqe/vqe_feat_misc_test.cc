// Texture, model and mask-pattern items and the default key-frame duration.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/varnix/support/swr_kit.h"
#include "tests/varnix/support/feat_kit.h"
#include "tests/varnix/support/mirror_kit.h"

using namespace feat_kit;

namespace {

// Checks vqe encoders and decoders against literal bytes: an encoder test turns a client record
// into messages, and a decoder test reports data into the mirror and reads it back as text through
// a subscription. In the expected messages the third byte counts what follows it, so 04 is a bare
// target, cmd1 and two-byte cmd2, and each data byte adds one. A decoder answers while its item
// counts as changed; settle ends that, and TallyMode 1 makes it answer regardless. The closing
// tests give decoders malformed blocks and short buffers, where a value must still end inside its
// space.
class VqeFeatMisc : public Fixture {};

// The item can only be asked for: cmd1 112 goes out as 70 and cmd2 35 as 00 23, with no data
// behind them. Eight reported bytes come back as sixteen lower-case hex digits.
TEST_F(VqeFeatMisc, TextureExistence)
{
    CmdString_t row = leaf(112, 35, vqe_enc_textureexist, vqe_dec_textureexist);
    ClientCmdData_t r = vqe1_record(&row, CMDID_READ);
    EXPECT_EQ(encode(vqe_enc_textureexist, r).msgs, (Msgs{"03 08 04 01 70 00 23"}));
    // The record is reused with only the verb replaced, so a refusal here comes from the verb and
    // not from the address.
    for (int verb : {CMDID_PUT, CMDID_SET, CMDID_ASSIGN, CMDID_DEFAULT, CMDID_FIRSTREF}) {
        r.cmdid = verb;
        EXPECT_EQ(encode(vqe_enc_textureexist, r).result, -1) << verb;
    }
    nb_kit::Subscription s;
    subscribe(s, vqe1_record(&row, CMDID_ADD));
    ASSERT_GE(report(3, 0x01, 112, 35, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}), 0);
    EXPECT_EQ(decode(s), "0123456789abcdef");
    settle(3, 0x01, 112, 35);
    EXPECT_EQ(decode(s), "");
}

// One cmd2 serves many patterns, so num_arg2 names the pattern: it is the data byte of the request
// (05) and the first byte of each report, ahead of eight name bytes.
TEST_F(VqeFeatMisc, TextureNameIsBoundByItsItem)
{
    CmdString_t row = leaf(112, 36, vqe_enc_texturename, vqe_dec_texturename);
    ClientCmdData_t r = vqe1_record(&row, CMDID_GET);
    r.num_arg2 = 5;
    EXPECT_EQ(encode(vqe_enc_texturename, r).msgs, (Msgs{"03 08 05 01 70 00 24 05"}));
    r.cmdid = CMDID_PUT;
    EXPECT_EQ(encode(vqe_enc_texturename, r).result, -1);

    r.cmdid = CMDID_ADD;
    nb_kit::Subscription s;
    // The subscription keeps num_arg2 5 from the record, which is what ties the decoder to pattern
    // 5 once pattern 6 is stored too.
    subscribe(s, r);
    // Pattern 6 right behind pattern 5 in the mirror.
    ASSERT_GE(report(3, 0x01, 112, 36, {6, 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P'}), 0);
    struct {
        Bytes name;
        const char *text;
    } cases[] = {
        {{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}, "ABCDEFGH"},
        {{'R', 'o', 'c', 'k', 0, 'x', 'y', 'z'}, "Rock"},
        {{'W', 'o', 'o', 'd', ' ', '2', 0, 0}, "Wood 2"},
        {{0, 'A', 'B', 0, 0, 0, 0, 0}, ""},
    };
    // A name ends at the first zero or after eight bytes. "ABCDEFGH" has no zero, so a decoder
    // that looked for one would run on into pattern 6 and its "IJKL"; "Rock" drops the xyz behind
    // its zero.
    for (const auto &c : cases) {
        Bytes data{5};
        data.insert(data.end(), c.name.begin(), c.name.end());
        ASSERT_GE(report(3, 0x01, 112, 36, data), 0);
        EXPECT_EQ(decode(s), c.text);
    }
    // Control characters would break the line: the name ends there.
    nb_kit::TestLog log;
    ASSERT_GE(report(3, 0x01, 112, 36, {5, 'R', 'o', '\r', '\n', 'c', 'k', 0, 0}), 0);
    EXPECT_EQ(decode(s), "Ro");
    EXPECT_TRUE(log.has("vqe_dec_texturename: name ends at the control character [0x0D].")) << log.text();
    settle(3, 0x01, 112, 36, {5});
    EXPECT_EQ(decode(s), "");
    // A pattern the mirror has no place for: nothing read.
    ClientCmdData_t far = vqe1_record(&row, CMDID_ADD);
    // The pattern number is part of the lookup, so it has to be set before the subscription is
    // made from this record.
    far.num_arg2 = 250;
    nb_kit::Subscription f;
    subscribe(f, far);
    // With the tally option on, an unchanged item would be answered too, so the empty text below
    // cannot be put down to a missing change.
    TallyMode = 1;
    int result = -9;
    EXPECT_EQ(decode(f, &result), "");
    EXPECT_EQ(result, 0);
}

// The model number is a signed 32-bit value sent high byte first: 12345 is 0x3039, hence 00 00 30
// 39, and -1 is four FF bytes. Both ends of the range are accepted and 2147483648, one past the
// top, is refused.
TEST_F(VqeFeatMisc, Model)
{
    CmdString_t row = leaf(112, 5, vqe_enc_model, vqe_dec_model);
    struct {
        int cmdid;
        const char *value;
        const char *msg; // null: refused
    } cases[] = {
        {CMDID_PUT, "12345", "03 08 08 01 F0 00 05 00 00 30 39"},
        {CMDID_SET, "-1", "03 08 08 01 F0 00 05 FF FF FF FF"},
        {CMDID_PUT, "2147483647", "03 08 08 01 F0 00 05 7F FF FF FF"},
        {CMDID_PUT, "-2147483648", "03 08 08 01 F0 00 05 80 00 00 00"},
        {CMDID_DEFAULT, "", "03 08 05 01 F2 00 05 00"},
        {CMDID_ASSIGN, "", "03 08 04 01 F0 00 05"},
        {CMDID_INITREAD, "", "03 08 04 01 70 00 05"},
        {CMDID_PUT, "2147483648", nullptr},
        {CMDID_PUT, "12x", nullptr},
        {CMDID_PUT, "", nullptr},
        {CMDID_PUT, "1.5", nullptr},
        {CMDID_LASTREF, "", nullptr},
        {CMDID_RAW, "", nullptr},
    };
    // Created before the loop so that it still holds the line logged for "12x" when the loop is
    // over.
    nb_kit::TestLog log;
    for (const auto &c : cases) {
        ClientCmdData_t r = vqe1_record(&row, c.cmdid, c.value);
        Enc e = encode(vqe_enc_model, r);
        if (c.msg == nullptr) {
            EXPECT_EQ(e.result, -1) << c.value;
            continue;
        }
        EXPECT_EQ(e.result, 0) << c.msg;
        EXPECT_EQ(e.msgs, (Msgs{c.msg}));
    }
    EXPECT_TRUE(log.has("vqe_enc_model: illegal model number [12x].")) << log.text();
    nb_kit::Subscription s;
    subscribe(s, vqe1_record(&row, CMDID_ADD));
    ASSERT_GE(report(3, 0x01, 112, 5, {0x00, 0x00, 0x30, 0x39}), 0);
    EXPECT_EQ(decode(s), "12345");
    ASSERT_GE(report(3, 0x01, 112, 5, {0xFF, 0xFF, 0xFF, 0xFF}), 0);
    EXPECT_EQ(decode(s), "-1");
    // Once settled the item no longer counts as changed, and the decoder gives an empty text
    // instead of repeating -1.
    settle(3, 0x01, 112, 5);
    EXPECT_EQ(decode(s), "");
}

// Four decimal digits are packed two to a byte, so "1234" becomes 12 34 and "7" becomes 00 07.
// That makes 9999 the largest pattern; 10000 would need a fifth digit. Decoding drops the leading
// zeros: 00 42 reads as "42".
TEST_F(VqeFeatMisc, MaskPatternInBcd)
{
    CmdString_t row = leaf(80, 1, vqe_enc_maskpattern, vqe_dec_maskpattern);
    struct {
        int cmdid;
        const char *value;
        const char *msg; // null: refused
    } cases[] = {
        {CMDID_PUT, "1234", "03 08 06 01 D0 00 01 12 34"},
        {CMDID_PUT, "0", "03 08 06 01 D0 00 01 00 00"},
        {CMDID_SET, "9999", "03 08 06 01 D0 00 01 99 99"},
        {CMDID_PUT, "7", "03 08 06 01 D0 00 01 00 07"},
        {CMDID_DEFAULT, "", "03 08 05 01 D2 00 01 00"},
        {CMDID_ASSIGN, "", "03 08 04 01 D1 00 01"},
        {CMDID_READ, "", "03 08 04 01 50 00 01"},
        {CMDID_PUT, "10000", nullptr},
        {CMDID_PUT, "-1", nullptr},
        {CMDID_PUT, "12a", nullptr},
        {CMDID_FIRSTREF, "", nullptr},
    };
    nb_kit::TestLog log;
    for (const auto &c : cases) {
        ClientCmdData_t r = vqe1_record(&row, c.cmdid, c.value);
        Enc e = encode(vqe_enc_maskpattern, r);
        if (c.msg == nullptr) {
            EXPECT_EQ(e.result, -1) << c.value;
            continue;
        }
        EXPECT_EQ(e.result, 0) << c.msg;
        EXPECT_EQ(e.msgs, (Msgs{c.msg}));
    }
    EXPECT_TRUE(log.has("vqe_enc_maskpattern: illegal pattern number [10000].")) << log.text();
    nb_kit::Subscription s;
    subscribe(s, vqe1_record(&row, CMDID_ADD));
    ASSERT_GE(report(3, 0x01, 80, 1, {0x12, 0x34}), 0);
    EXPECT_EQ(decode(s), "1234");
    ASSERT_GE(report(3, 0x01, 80, 1, {0x00, 0x42}), 0);
    EXPECT_EQ(decode(s), "42");
    // The third digit is A, which is no decimal digit, so the value is logged and left empty
    // rather than turned into a wrong number.
    ASSERT_GE(report(3, 0x01, 80, 1, {0x12, 0xA4}), 0);
    EXPECT_EQ(decode(s), "");
    EXPECT_TRUE(log.has("vqe_dec_maskpattern: illegal BCD value [0x12A4].")) << log.text();
}

// ---- default key-frame duration ----------------------------------------------------

class VqeFeatKfDuration : public Fixture {
protected:
    // The row has no encoder of its own; the helper below passes vqe_enc_defkfduration directly.
    CmdString_t row = leaf(2, 0x53, nullptr);
    // Puts the processor number into num_arg1 and encodes for a list of cmd2 items. Units 1 to 4
    // show up as first message bytes 03 to 06, so unit 2 gives 04.
    Enc duration(int cmdid, const char *value, uint16_t unit, const std::vector<uint16_t> &ids = {0x53})
    {
        ClientCmdData_t r = nb_kit::record(&row, cmdid, value);
        r.num_arg1 = unit;
        return encode_multi(vqe_enc_defkfduration, r, ids);
    }
};

// A frame count is split by the panel's frame rate and sent as BCD, smallest part first. At 30 per
// second 111694 is 108000 + 3600 + 90 + 4, that is 1 hour, 2 minutes, 3 seconds and 4 frames, sent
// as 04 03 02 01.
TEST_F(VqeFeatKfDuration, FramesAsBcdFramesSecondsMinutesHours)
{
    // The frame counts in the table hold only at this rate, so a different starting rate stops the
    // test here.
    ASSERT_EQ(pnl_read_framerate(), 30);
    struct {
        const char *frames;
        uint16_t unit;
        const char *msg;
    } cases[] = {
        {"111694", 2, "04 08 08 01 82 00 53 04 03 02 01"}, // 1:02:03:04
        {"0", 1, "03 08 08 01 82 00 53 00 00 00 00"},
        {"29", 4, "06 08 08 01 82 00 53 29 00 00 00"},
        {"30", 3, "05 08 08 01 82 00 53 00 01 00 00"},
        {"10799999", 1, "03 08 08 01 82 00 53 29 59 59 99"}, // 99:59:59:29
    };
    for (const auto &c : cases) {
        Enc e = duration(CMDID_PUT, c.frames, c.unit);
        EXPECT_EQ(e.result, 0) << c.frames;
        EXPECT_EQ(e.msgs, (Msgs{c.msg})) << c.frames;
    }
    // At 25 frames per second.
    ASSERT_GE(swr_kit::panel_write(mirror_kit::pnl(10, 0x0006, {0, 2, 0})), 0);
    // The panel write must have reached the rate the encoder uses before the next counts make
    // sense: 1132424 is 12 x 90000 + 34 x 1500 + 56 x 25 + 24.
    ASSERT_EQ(pnl_read_framerate(), 25);
    EXPECT_EQ(duration(CMDID_SET, "1132424", 1).msgs, (Msgs{"03 08 08 01 82 00 53 24 56 34 12"})); // 12:34:56:24
    // One message per item.
    EXPECT_EQ(duration(CMDID_PUT, "26", 2, {0x53, 0x54}).msgs,
              (Msgs{"04 08 08 01 82 00 53 01 01 00 00", "04 08 08 01 82 00 54 01 01 00 00"}));
}

// Reads send the bare header and the default verb adds one zero byte, again one message for each
// item in the list.
TEST_F(VqeFeatKfDuration, OtherVerbsAndRefusals)
{
    EXPECT_EQ(duration(CMDID_READ, "", 2).msgs, (Msgs{"04 08 04 01 02 00 53"}));
    EXPECT_EQ(duration(CMDID_INITREAD, "", 1, {0x53, 0x54}).msgs, (Msgs{"03 08 04 01 02 00 53", "03 08 04 01 02 00 54"}));
    EXPECT_EQ(duration(CMDID_DEFAULT, "", 3).msgs, (Msgs{"05 08 05 01 84 00 53 00"}));
    for (int verb : {CMDID_ASSIGN, CMDID_FIRSTREF, CMDID_LASTREF, CMDID_RAW})
        EXPECT_EQ(duration(verb, "", 1).result, -1) << verb;
    nb_kit::TestLog log;
    // The values just outside 1 to 4, one on each side.
    for (uint16_t unit : {0, 5}) {
        EXPECT_EQ(duration(CMDID_PUT, "10", unit).result, -1);
        EXPECT_TRUE(log.has("vqe_enc_defkfduration: illegal effects processor [" + std::to_string(unit) + "]."))
            << log.text();
    }
    for (const char *bad : {"12a", "-1", "", "1.5"}) {
        EXPECT_EQ(duration(CMDID_PUT, bad, 1).result, -1) << bad;
        EXPECT_TRUE(log.has(std::string("vqe_enc_defkfduration: illegal duration [") + bad + "].")) << log.text();
    }
    // 100 hours do not fit two BCD digits.
    EXPECT_EQ(duration(CMDID_PUT, "10800000", 1).result, -1);
    // 10800000 is 100 x 108000 at 30 frames per second, one frame more than the 99:59:59:29
    // accepted above.
    EXPECT_TRUE(log.has("vqe_enc_defkfduration: duration [10800000] is too long.")) << log.text();
    // No items.
    ClientCmdData_t r = nb_kit::record(&row, CMDID_READ);
    r.num_arg1 = 1;
    // The verb and the processor are both valid here, which leaves the empty list as the reason
    // for the refusal.
    EXPECT_EQ(encode_multi(vqe_enc_defkfduration, r, {}).result, -1);
}

// ---- stored messages a decoder cannot use ------------------------------------

TEST_F(VqeFeatMisc, DecodersStayInsideWhatTheyRead)
{
    // Each decoder is run on each block below, whatever item the block names, so a decoder must
    // cope with messages meant for another one.
    const DecFunc decoders[] = {
        vqe_dec_nonlinear,        vqe_dec_combine_status,     vqe_dec_combiner_priority, vqe_dec_combiner_priority_1,
        vqe_dec_combiner_priority_2, vqe_dec_combiner_auto,   vqe_dec_combiner_mix,      vqe_dec_combiner_depth,
        vqe_dec_combine_gpselect, vqe_dec_byte_Vqe_kf_path,   vqe_dec_vqewipemode,       vqe_dec_patternmodify_byte,
        vqe_dec_patternmodify_short, vqe_dec_gpitrigger,      vqe_dec_gpioutaction,      vqe_dec_gpiinaction,
        vqe_dec_monitor_select,   vqe_dec_textureexist,       vqe_dec_texturename,       vqe_dec_model,
        vqe_dec_maskpattern,
    };
    // Raw blocks: the stored bytes and the length the block claims.
    struct Raw {
        // Each stored frame starts with its own length in two bytes, high byte first: 00 07
        // announces the seven bytes of a message without data, which makes a block of 9.
        Bytes bytes;
        // Kept apart from bytes.size() so that a block can claim more than it holds, as the last
        // one does.
        int length;
    };
    const Raw blocks[] = {
        {{}, 0},
        {{0x00}, 1},
        {{0x00, 0xC8, 3, 8, 4, 1, 50, 0, 80}, 9},           // frame longer than the block
        {{0x00, 0x03, 3, 8, 4}, 5},                         // frame shorter than a header
        {{0x00, 0x07, 3, 8, 0xFF, 1, 50, 0, 80}, 9},        // count past the frame
        {{0x00, 0x07, 0, 8, 4, 0, 52, 0, 80}, 9},           // no target
        {{0x00, 0x07, 3, 8, 4, 1, 52, 0, 80, 0x00, 0x01}, 11}, // a cut second frame
        {{}, 0xFFFF},                                       // a length past the array
    };
    // Every item these decoders read, changed.
    for (uint8_t host = 3; host <= 6; host++)
        for (uint8_t k = 0; k < 4; k++) {
            // The target is a one-bit mask, so k from 0 to 3 gives 1, 2, 4 and 8. A decoder that
            // gets past the broken frame then finds a changed value to work on.
            report(host, static_cast<uint8_t>(1u << k), 50, 80, {1});
            report(host, static_cast<uint8_t>(1u << k), 52, 80, {k});
        }
    remove_all_proc_sendqueue();
    nb_kit::TestLog log;
    // Both modes are needed: with 0 a decoder may stop early at an unchanged item, with 1 it goes
    // on to format the value.
    for (int tally : {0, 1}) {
        TallyMode = tally;
        for (DecFunc dec : decoders)
            for (const Raw &raw : blocks) {
                static nb_kit::Subscription s;
                // The subscription is static and still holds the previous block, whose bytes would
                // otherwise lie behind a shorter one.
                memset(&s, 0, sizeof s);
                // An empty vector may return a null data pointer, which memcpy must not be given
                // even for zero bytes.
                if (!raw.bytes.empty())
                    memcpy(s.block.cmd_array, raw.bytes.data(), raw.bytes.size());
                s.block.length = static_cast<uint16_t>(raw.length);
                s.entry.num_arg1 = 1;
                // The memset has cleared this pointer as well, so it is set for each call.
                s.entry.strp = s.path;
                // Filled with x so that a missing end shows: without a zero byte strnlen would
                // return the full 512.
                std::vector<char> value(512, 'x');
                int r = dec(&s.block, &s.entry, value.data(), static_cast<int>(value.size()));
                EXPECT_TRUE(r == -1 || r == 0 || r == 1) << r;
                EXPECT_LT(strnlen(value.data(), value.size()), value.size());
            }
    }
}

// The size passed to a decoder includes the closing zero, so a buffer of size n holds at most n -
// 1 characters.
TEST_F(VqeFeatMisc, DecodersKeepToTheValueSize)
{
    // A long answer into a short buffer: cut and ended, never past it.
    CmdString_t row = leaf(2, 17, vqe_enc_gpiinaction, vqe_dec_gpiinaction);
    nb_kit::Subscription s;
    subscribe(s, vqe1_record(&row, CMDID_ADD));
    // One leading byte and eight groups of four make a long answer, at least 39 characters,
    // because even the 40-byte buffer has to come out full.
    Bytes data{0};
    for (int k = 0; k < 8; k++)
        data.insert(data.end(), {0xFF, 0x09, 0, 0});
    ASSERT_GE(report(3, 0x01, 2, 17, data), 0);
    // Repeated calls on the same stored value must each give the text, changed or not.
    TallyMode = 1;
    // Size 1 is the edge case: there is room for the zero alone and the text is empty.
    for (int size : {1, 5, 19, 40}) {
        std::vector<char> value(static_cast<size_t>(size), 'x');
        EXPECT_EQ(vqe_dec_gpiinaction(&s.block, &s.entry, value.data(), size), 0);
        EXPECT_EQ(strlen(value.data()), static_cast<size_t>(size - 1)) << size;
    }
    CmdString_t name_row = leaf(112, 36, vqe_enc_texturename, vqe_dec_texturename);
    ClientCmdData_t r = vqe1_record(&name_row, CMDID_ADD);
    r.num_arg2 = 1;
    nb_kit::Subscription n;
    subscribe(n, r);
    ASSERT_GE(report(3, 0x01, 112, 36, {1, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}), 0);
    // The eight-letter name is cut to three letters and the zero.
    std::vector<char> small(4, 'x');
    EXPECT_EQ(vqe_dec_texturename(&n.block, &n.entry, small.data(), 4), 0);
    EXPECT_STREQ(small.data(), "ABC");
}

} // namespace
