// The standard switcher leaves: the bytes every encoder builds for each
// verb, the multiple-cmd2 lists, and the decoders over mirror content.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/varnix/support/swr_kit.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_std.h"

using namespace swr_kit;

namespace {

// Several tests leave TallyMode at 1 and values in the mirror, so the order of the tests is only
// irrelevant because reset_state runs before each one.
class StdLeaves : public ::testing::Test {
protected:
    void SetUp() override { reset_state(); }
};

// One call of one encoder. The row is made up from cmd1, cmd2 and scv, and the record from the
// remaining inputs.
struct LeafCase {
    const char *what;
    EncFunc enc;
    uint16_t cmd1, cmd2;
    // Scale index of the row, which the 16-bit encoders need to turn text into a value; the other
    // cases pass -1.
    int16_t scv;
    uint8_t ea;
    // Go into num_arg1 and num_arg2 of the record; the numarg encoders place them in the frame as
    // index bytes.
    uint16_t arg1, arg2;
    int cmdid;
    const char *value;
    // 0 when the verb is accepted, 1 for a relative "diff" put and -1 for a refusal.
    int result;
    const char *message; // the one message built ("" none)
};

// A put sets 0x80 on cmd1. The 16-bit encoders also mark absolute values with 0x08, on cmd2 (90
// becomes 98) or on cmd1 (23 becomes AB with both bits); a "diff" put leaves the mark out, so
// diff-5 sends 90 FF FB. On scale 3, 0 to 100 spans 0 to 65535: 50 gives 32767.5, rounded to 80
// 00. A default wraps the write frame without its value: in 20 85 01 03 01 E2 98 the 03 counts the
// last three bytes. Which words are accepted can depend on the index: "Link" passes with num_arg2
// 6 and fails with 2.
const LeafCase kLeaves[] = {
    // One byte with an index byte (crop after transition of an effects-processor wipe channel).
    {"numarg1 put", ktr_enc_byte_std_with_numarg1, 0x1D, 0x00, -1, 1, 15, 0, CMDID_PUT, "Last 5p", 0,
     "01 03 05 01 9D 00 0F 02"},
    {"numarg1 get", ktr_enc_byte_std_with_numarg1, 0x1D, 0x00, -1, 1, 15, 0, CMDID_GET, "", 0,
     "01 03 04 01 1D 00 0F"},
    {"numarg1 default", ktr_enc_byte_std_with_numarg1, 0x1D, 0x00, -1, 1, 15, 0, CMDID_DEFAULT, "", 0,
     "01 03 08 20 85 01 04 01 9D 00 0F"},
    {"numarg1 other index", ktr_enc_byte_std_with_numarg1, 0x1D, 0x00, -1, 1, 3, 0, CMDID_SET, "On", 0,
     "01 03 05 01 9D 00 03 01"},
    // Two index bytes (key setup of the program/key preview outputs).
    {"numarg12 put", ktr_enc_byte_std_with_numarg12, 0x12, 0x0D, -1, 0x20, 0, 6, CMDID_PUT, "Link", 0,
     "01 03 06 20 92 0D 00 06 02"},
    {"numarg12 put pgm table", ktr_enc_byte_std_with_numarg12, 0x12, 0x0D, -1, 0x20, 0, 2, CMDID_PUT, "Enable", 0,
     "01 03 06 20 92 0D 00 02 01"},
    {"numarg12 refused", ktr_enc_byte_std_with_numarg12, 0x12, 0x0D, -1, 0x20, 0, 2, CMDID_PUT, "Link", -1,
     "01 03 05 20 12 0D 00 02"},
    {"numarg12 read", ktr_enc_byte_std_with_numarg12, 0x12, 0x0D, -1, 0x20, 1, 7, CMDID_READ, "", 0,
     "01 03 05 20 12 0D 01 07"},
    // No cmd2.
    {"nocmd2 put", ktr_enc_byte_std_nocmd2, 0x09, 0x00, -1, 0x21, 0, 0, CMDID_PUT, "true", 0,
     "01 03 03 21 89 01"},
    {"nocmd2 get", ktr_enc_byte_std_nocmd2, 0x09, 0x00, -1, 0x21, 0, 0, CMDID_GET, "", 0, "01 03 02 21 09"},
    {"nocmd2 default", ktr_enc_byte_std_nocmd2, 0x09, 0x00, -1, 0x21, 0, 0, CMDID_DEFAULT, "", 0,
     "01 03 06 20 85 01 02 21 89"},
    {"nocmd2 assign", ktr_enc_byte_std_nocmd2, 0x09, 0x00, -1, 0x21, 0, 0, CMDID_ASSIGN, "", 0, "01 03 02 21 89"},
    // cmd2 replaced by num_arg1, num_arg2 as index (GPI trigger).
    {"no cmd2 numarg12 put", ktr_enc_byte_no_cmd2_with_numarg12, 0x17, 0x00, -1, 0x20, 0, 5, CMDID_PUT, "Level", 0,
     "01 03 05 20 97 00 05 04"},
    {"no cmd2 numarg12 out", ktr_enc_byte_no_cmd2_with_numarg12, 0x17, 0x00, -1, 0x20, 2, 9, CMDID_SET, "Toggle", 0,
     "01 03 05 20 97 02 09 03"},
    {"no cmd2 numarg12 get", ktr_enc_byte_no_cmd2_with_numarg12, 0x17, 0x00, -1, 0x20, 2, 9, CMDID_ADD, "", 0,
     "01 03 04 20 17 02 09"},
    // 16-bit values: absolute mark on cmd2.
    {"short put", ktr_enc_short_std, 0x62, 0x90, 3, 1, 0, 0, CMDID_PUT, "50", 0, "01 03 05 01 E2 98 80 00"},
    {"short put diff", ktr_enc_short_std, 0x62, 0x90, 3, 1, 0, 0, CMDID_PUT, "diff-5", 1,
     "01 03 05 01 E2 90 FF FB"},
    // -100 on scale 56 is the low end, -32768, plus one half truncated
    // toward zero: -32767.
    {"short set -100 through the scale", ktr_enc_short_std, 0x30, 0x20, 56, 2, 0, 0, CMDID_SET, "-100", 0,
     "01 03 05 02 B0 28 80 01"},
    {"short get", ktr_enc_short_std, 0x62, 0x90, 3, 1, 0, 0, CMDID_GET, "", 0, "01 03 03 01 62 98"},
    {"short initread", ktr_enc_short_std, 0x62, 0x90, 3, 1, 0, 0, CMDID_INITREAD, "", 0, "01 03 03 01 62 98"},
    {"short assign", ktr_enc_short_std, 0x62, 0x90, 3, 1, 0, 0, CMDID_ASSIGN, "", 0, "01 03 03 01 E2 90"},
    {"short default", ktr_enc_short_std, 0x62, 0x90, 3, 1, 0, 0, CMDID_DEFAULT, "", 0,
     "01 03 07 20 85 01 03 01 E2 98"},
    {"short verb 9", ktr_enc_short_std, 0x62, 0x90, 3, 1, 0, 0, CMDID_UNKNOWN, "", -1, "01 03 03 01 62 90"},
    {"short numarg1 put", ktr_enc_short_std_with_numarg1, 0x59, 0x70, 3, 2, 3, 0, CMDID_PUT, "50", 0,
     "01 03 06 02 D9 78 03 80 00"},
    {"short numarg1 get", ktr_enc_short_std_with_numarg1, 0x59, 0x70, 3, 2, 3, 0, CMDID_GET, "", 0,
     "01 03 04 02 59 78 03"},
    {"short numarg1 default", ktr_enc_short_std_with_numarg1, 0x59, 0x70, 3, 2, 3, 0, CMDID_DEFAULT, "", 0,
     "01 03 08 20 85 01 04 02 D9 78 03"},
    // 16-bit values: absolute mark on cmd1.
    {"abscmd1 put", ktr_enc_short_abscmd1, 0x23, 0x01, 3, 3, 0, 0, CMDID_PUT, "50", 0, "01 03 05 03 AB 01 80 00"},
    {"abscmd1 put diff", ktr_enc_short_abscmd1, 0x23, 0x01, 3, 3, 0, 0, CMDID_PUT, "diff-1", 1,
     "01 03 05 03 A3 01 FF FF"},
    {"abscmd1 get", ktr_enc_short_abscmd1, 0x23, 0x01, 3, 3, 0, 0, CMDID_GET, "", 0, "01 03 03 03 2B 01"},
    {"abscmd1 default", ktr_enc_short_abscmd1, 0x23, 0x01, 3, 3, 0, 0, CMDID_DEFAULT, "", 0,
     "01 03 07 20 85 01 03 03 AB 01"},
    {"abscmd1 numarg1 get", ktr_enc_short_abscmd1_with_numarg1, 0x27, 0x02, 3, 1, 4, 0, CMDID_GET, "", 0,
     "01 03 04 01 2F 02 04"},
    {"abscmd1 numarg1 put", ktr_enc_short_abscmd1_with_numarg1, 0x27, 0x02, 3, 1, 4, 0, CMDID_PUT, "100", 0,
     "01 03 06 01 AF 02 04 FF FF"},
    // 32 bits from hexadecimal text (date and time of the switcher).
    {"data4 put", ktr_enc_data4, 0x48, 0x90, -1, 0x20, 0, 0, CMDID_PUT, "5F5E0FF1", 0,
     "01 03 07 20 C8 90 5F 5E 0F F1"},
    {"data4 put short text", ktr_enc_data4, 0x48, 0x90, -1, 0x20, 0, 0, CMDID_PUT, "1a", 0,
     "01 03 07 20 C8 90 00 00 00 1A"},
    {"data4 put no number", ktr_enc_data4, 0x48, 0x90, -1, 0x20, 0, 0, CMDID_PUT, "xyz", 0,
     "01 03 07 20 C8 90 00 00 00 00"},
    {"data4 get", ktr_enc_data4, 0x48, 0x90, -1, 0x20, 0, 0, CMDID_GET, "", 0, "01 03 03 20 48 90"},
    {"data4 default", ktr_enc_data4, 0x48, 0x90, -1, 0x20, 0, 0, CMDID_DEFAULT, "", 0,
     "01 03 07 20 85 01 03 20 C8 90"},
    // One byte, plain.
    {"byte put", ktr_enc_byte_std, 0x62, 0x05, -1, 1, 0, 0, CMDID_PUT, "Wipe Pattern", 0, "01 03 04 01 E2 05 88"},
    {"byte put unknown", ktr_enc_byte_std, 0x62, 0x05, -1, 1, 0, 0, CMDID_PUT, "Square", -1, "01 03 03 01 62 05"},
    {"byte put no table", ktr_enc_byte_std, 0x62, 0x04, -1, 1, 0, 0, CMDID_PUT, "true", -1, "01 03 03 01 62 04"},
};

TEST_F(StdLeaves, EveryEncoderByVerb)
{
    for (const LeafCase &c : kLeaves) {
        // The record is made from the address of this row, so the row has to stay alive until
        // encode has returned.
        const CmdString_t row = {"leaf", 0, c.cmd1, c.cmd2, nullptr, c.enc, nullptr, c.scv, 0, 0, 0};
        ClientCmdData_t r = make_record(&row, c.cmdid, c.value, c.ea);
        // make_record takes no index arguments, so they have to be set before encode reads the
        // record.
        r.num_arg1 = c.arg1;
        r.num_arg2 = c.arg2;
        Encoded e = encode(r);
        EXPECT_EQ(e.result, c.result) << c.what;
        // Refused cases build a message too, in the reading form without 0x80. The assertion has
        // to end the test here because the next line reads messages[0].
        ASSERT_EQ(e.messages.size(), 1u) << c.what;
        EXPECT_EQ(hex(e.messages[0]), c.message) << c.what;
    }
}

TEST_F(StdLeaves, EveryVerbThatIsNoClientVerbFails)
{
    const CmdString_t row = {"leaf", 0, 0x62, 0x11, nullptr, ktr_enc_byte_std, nullptr, -1, 0, 0, 0};
    // The casts give the list a single type, which the loop needs because the plain 15 is an int
    // and the rest are verb constants.
    for (int verb : {int(CMDID_LOGIN), int(CMDID_LOGOUT), int(CMDID_UNKNOWN), int(CMDID_FIRSTREF), int(CMDID_LASTREF),
                     int(CMDID_RAW), 15}) {
        ClientCmdData_t r = make_record(&row, verb, "On", 1);
        EXPECT_EQ(encode(r).result, -1) << verb;
    }
}

struct MultiCase {
    const char *what;
    // Chooses between the 16-bit and the one-byte list encoder.
    bool shorts;
    std::vector<uint8_t> cmd2s;
    int cmdid;
    const char *value;
    // Follows the last cmd2 of the list: {16, 25} returns -1 although 16 was encoded, while {25,
    // 16} returns 0 although 25 failed.
    int result;
    std::vector<std::string> messages;
};

// The cmd2 numbers are decimal in the byte cases, so 16 and 17 appear as 10 and 11. The byte
// default carries the 0x08 mark on cmd2, 10 becoming 18, which the byte put does not. For shorts,
// 0x20 becomes 28 in absolute puts and in reads, and stays 20 for "diff3".
const MultiCase kMulti[] = {
    {"bytes put", false, {16, 17}, CMDID_PUT, "On", 0, {"01 03 04 01 9B 10 01", "01 03 04 01 9B 11 01"}},
    {"bytes get", false, {16, 17}, CMDID_GET, "", 0, {"01 03 03 01 1B 10", "01 03 03 01 1B 11"}},
    {"bytes default", false, {16}, CMDID_DEFAULT, "", 0, {"01 03 07 20 85 01 03 01 9B 18"}},
    {"bytes last fails", false, {16, 25}, CMDID_PUT, "On", -1, {"01 03 04 01 9B 10 01"}},
    {"bytes first fails", false, {25, 16}, CMDID_PUT, "On", 0, {"01 03 04 01 9B 10 01"}},
    {"bytes none holds it", false, {25, 26}, CMDID_PUT, "Fancy", -1, {}},
    {"shorts put", true, {0x20, 0x21}, CMDID_PUT, "50", 0, {"01 03 05 01 9B 28 80 00", "01 03 05 01 9B 29 80 00"}},
    {"shorts diff", true, {0x20}, CMDID_PUT, "diff3", 1, {"01 03 05 01 9B 20 00 03"}},
    {"shorts read", true, {0x20, 0x21}, CMDID_READ, "", 0, {"01 03 03 01 1B 28", "01 03 03 01 1B 29"}},
    {"shorts default", true, {0x21}, CMDID_DEFAULT, "", 0, {"01 03 07 20 85 01 03 01 9B 29"}},
};

TEST_F(StdLeaves, MultipleCmd2Lists)
{
    // The list encoders are called directly and get their cmd2 numbers from the array, so the row
    // has no encoder and a zero cmd2. Scale 3 matters to the 16-bit cases.
    const CmdString_t row = {"leaf", 0, 0x1B, 0x00, nullptr, nullptr, nullptr, 3, 0, 0, 0};
    for (const MultiCase &c : kMulti) {
        ClientCmdData_t r = make_record(&row, c.cmdid, c.value, 1);
        CmdData *list = nullptr;
        int n = static_cast<int>(c.cmd2s.size());
        int result = c.shorts ? ktr_enc_short_multiple_cmd2(&r, &list, c.cmd2s.data(), n)
                              : ktr_enc_byte_multiple_cmd2(&r, &list, c.cmd2s.data(), n);
        EXPECT_EQ(result, c.result) << c.what;
        std::vector<std::string> got;
        int nodes = 0;
        // Every node counts, but only nodes with data give a message, so a cmd2 that failed shows
        // up as a difference between the two.
        for (CmdData *m = list; m != nullptr; m = m->next, nodes++)
            if (m->length > 0)
                got.push_back(hex(Bytes(m->data, m->data + m->length)));
        // There is one node for each cmd2, failed or not: {25, 26} with "Fancy" leaves two nodes
        // and no message.
        EXPECT_EQ(nodes, n) << c.what;
        EXPECT_EQ(got, c.messages) << c.what;
        cmddata_free(&list);
    }
}

// Decoders over mirror content.

const CmdString_t kPatternLimit = {"Pattern Limit", 0, 0x15, 0, nullptr, ktr_enc_byte_std_nocmd2,
                                   ktr_dec_byte_std, -1, 0, 0, 0};
// The encoder is a one-byte one although the value has 16 bits. That is enough here, since a
// subscription is made from a read frame, which carries no value.
const CmdString_t kBusLevel = {"Level", 0, 0x03, 0, nullptr, ktr_enc_byte_std_nocmd2, ktr_dec_short_std, 3, 0, 0, 0};

TEST_F(StdLeaves, ByteDecoderReportsOnlyChanges)
{
    ClientCmdData_t r = make_record(&kPatternLimit, CMDID_ADD, "", 2);
    Encoded e = encode(r);
    ASSERT_EQ(e.messages.size(), 1u);
    EXPECT_EQ(hex(e.messages[0]), "01 03 02 02 15");
    Subscription s;
    subscribe(s, e.messages[0], r);
    int result = -2;
    EXPECT_EQ(decode_with(ktr_dec_byte_std, s, &result), "");
    EXPECT_EQ(result, 0);
    // The count 3 covers ea, cmd1 and one value byte. The value 1 stands for "true" in this row's
    // table and 2 for "false".
    ASSERT_GE(mirror_write({1, 3, 3, 2, 0x15, 1}), 0);
    EXPECT_EQ(decode_with(ktr_dec_byte_std, s, &result), "true");
    EXPECT_EQ(result, 0);
    // The request frame serves as the address of the value to mark as sent; after that the decoder
    // has nothing new to report.
    mirror_sent(e.messages[0]);
    EXPECT_EQ(decode_with(ktr_dec_byte_std, s, &result), "");
    // From here on unchanged values are reported as well, so the same 1 comes back as "true".
    TallyMode = 1;
    EXPECT_EQ(decode_with(ktr_dec_byte_std, s, &result), "true");
    ASSERT_GE(mirror_write({1, 3, 3, 2, 0x15, 2}), 0);
    EXPECT_EQ(decode_with(ktr_dec_byte_std, s, &result), "false");
    // 7 has no text in the table. The decoder then returns -1 with empty text, unlike the
    // unchanged case above, which is empty with result 0.
    ASSERT_GE(mirror_write({1, 3, 3, 2, 0x15, 7}), 0);
    EXPECT_EQ(decode_with(ktr_dec_byte_std, s, &result), "");
    EXPECT_EQ(result, -1);
}

TEST_F(StdLeaves, ShortDecoderUsesTheSubscriptionScale)
{
    ClientCmdData_t r = make_record(&kBusLevel, CMDID_ADD, "", 1);
    Subscription s;
    // The last argument is the scale index kept in the subscription block, which the decoder uses
    // for the conversion.
    subscribe(s, {1, 3, 2, 1, 0x03}, r, 3);
    ASSERT_GE(mirror_write({1, 3, 4, 1, 0x03, 0x80, 0x00}), 0);
    EXPECT_EQ(decode_with(ktr_dec_short_std, s), "50.00");
    // Only the scale changes, not the mirror: the same 80 00 is 50.00 on scale 3, where it is read
    // as 32768 of 65535, and -100.00 on scale 56, where it is the signed low end -32768.
    s.block.scvindex = 56;
    TallyMode = 1;
    EXPECT_EQ(decode_with(ktr_dec_short_std, s), "-100.00");
}

TEST_F(StdLeaves, DecoderReadsTheSubscribersSwitcher)
{
    ClientCmdData_t r = make_record(&kPatternLimit, CMDID_ADD, "", 1);
    // 0x20 selects the second switcher, so the frame and the subscription made from it start with
    // 02.
    r.hostinfo = 0x20;
    r.sendhostinfo = 0x8000;
    Encoded e = encode(r);
    ASSERT_EQ(hex(e.messages[0]), "02 03 02 01 15");
    Subscription s;
    subscribe(s, e.messages[0], r);
    // The same item on switcher 1 must not reach this subscriber, since the mirror keeps the
    // switchers apart by the host byte.
    ASSERT_GE(mirror_write({1, 3, 3, 1, 0x15, 1}), 0);
    EXPECT_EQ(decode_with(ktr_dec_byte_std, s), "");
    ASSERT_GE(mirror_write({2, 3, 3, 1, 0x15, 1}), 0);
    EXPECT_EQ(decode_with(ktr_dec_byte_std, s), "true");
}

TEST_F(StdLeaves, DecoderRefusesABadStoredFrame)
{
    ClientCmdData_t r = make_record(&kPatternLimit, CMDID_ADD, "", 1);
    Subscription s;
    subscribe(s, {1, 3, 2, 1, 0x15}, r);
    // Puts a new value in place, so the empty text below comes from the refused frame and not from
    // a lack of news.
    ASSERT_GE(mirror_write({1, 3, 3, 1, 0x15, 1}), 0);
    int result = 0;
    s.block.cmd_array[1] = 9; // frame longer than the block
    EXPECT_EQ(decode_with(ktr_dec_byte_std, s, &result), "");
    EXPECT_EQ(result, -1);
    // Restores the true frame length so that the count byte is the only mismatch. The block starts
    // with a two-byte length, hence the offset 2; the count is the third byte of the frame.
    s.block.cmd_array[1] = 5;
    s.block.cmd_array[2 + 2] = 7; // count byte disagrees with the frame
    EXPECT_EQ(decode_with(ktr_dec_byte_std, s, &result), "");
    EXPECT_EQ(result, -1);
    // One byte cannot even hold the two-byte length in front of the frame.
    s.block.length = 1;
    EXPECT_EQ(decode_with(ktr_dec_byte_std, s, &result), "");
    EXPECT_EQ(result, -1);
}

TEST_F(StdLeaves, RepackChecksTheLength)
{
    // Two length bytes holding 5, then the five bytes of the frame, which makes 7 in all.
    uint8_t framed[] = {0, 5, 1, 3, 2, 1, 0x15};
    uint8_t out[KTR_ANSWER_SIZE] = {};
    ClientReqDataQueue_t entry = {};
    entry.hostinfo = 0x20;
    // The repacked frame loses the length prefix, and its host byte 01 is replaced by 02 because
    // hostinfo is 0x20.
    EXPECT_EQ(ktr_dec_pack_ktrcommand(7, framed, out, &entry), 0);
    EXPECT_EQ(hex(Bytes(out, out + 5)), "02 03 02 01 15");
    // The given length must equal the stored one plus 2. With 8 it would imply a frame of six
    // bytes where the prefix says five.
    EXPECT_EQ(ktr_dec_pack_ktrcommand(8, framed, out, &entry), -1);
}

struct RefHostCase {
    const char *what;
    // Host byte handed in. It matters when the 0x1000 flag keeps it, and is replaced by 1 in the
    // plain case.
    uint8_t host;
    uint16_t sendhostinfo, hostinfo;
    // Host byte expected afterwards: 1 or 2 for a single switcher, 0x80 when hostinfo 0x30 names
    // both. A kept host of 0 is refused and stays 0.
    uint8_t out;
    int result;
};

// Not dual operation.
const RefHostCase kRefHosts[] = {
    {"plain", 0x80, 0, 0, 1, 0},
    {"32@", 1, 0x8000, 0x20, 2, 0},
    {"48@", 1, 0x8000, 0x30, 0x80, 0},
    {"5@ reads switcher 1", 2, 0x8000, 5, 2, 0},
    {"keep host 2", 2, 0x1000, 0, 2, 0},
    {"keep host 128", 0x80, 0x1000, 0, 0x80, 0},
    {"keep host 0", 0, 0x1000, 0, 0, -1},
    {"setup target outside dual", 2, 0x2000, 0, 1, 0},
};

TEST_F(StdLeaves, ReferenceHostOfASubscriber)
{
    for (const RefHostCase &c : kRefHosts) {
        ClientReqDataQueue_t entry = {};
        entry.sendhostinfo = c.sendhostinfo;
        entry.hostinfo = c.hostinfo;
        // The function changes the host through the pointer, so it gets a copy and the table stays
        // const.
        uint8_t host = c.host;
        EXPECT_EQ(ktr_get_real_refhostid(&entry, &host), c.result) << c.what;
        EXPECT_EQ(host, c.out) << c.what;
    }
}

TEST_F(StdLeaves, SetupDecodersLowerTheSendCount)
{
    uint8_t framed[] = {0, 5, 1, 3, 2, 1, 0x15};
    ClientReqDataQueue_t entry = {};
    char value[64];
    ASSERT_GE(mirror_write({1, 3, 3, 1, 0x15, 1}), 0);
    // The first read finds the fresh value and returns 0.
    EXPECT_EQ(ktr_dec_byte_std_setup(7, framed, value, &entry, sizeof value), 0);
    EXPECT_STREQ(value, "true");
    // No mirror_sent stands between the two calls, so the first one used up the change itself. The
    // result 1 means nothing new, yet the text is still filled in.
    EXPECT_EQ(ktr_dec_byte_std_setup(7, framed, value, &entry, sizeof value), 1);
    EXPECT_STREQ(value, "true");
    // The prefix says five bytes, which needs a length of 7, so 6 is refused.
    EXPECT_EQ(ktr_dec_byte_std_setup(6, framed, value, &entry, sizeof value), -1);
    uint8_t framed16[] = {0, 5, 1, 3, 2, 1, 0x03};
    ASSERT_GE(mirror_write({1, 3, 4, 1, 0x03, 0xFF, 0xFF}), 0);
    // The scale index is passed as an argument here instead of coming from a subscription block.
    // On scale 3 the top value FF FF is 100.00.
    EXPECT_EQ(ktr_dec_short_std_setup(7, framed16, value, 3, &entry, sizeof value), 0);
    EXPECT_STREQ(value, "100.00");
    EXPECT_EQ(ktr_dec_short_std_setup(7, framed16, value, 3, &entry, sizeof value), 1);
    TallyMode = 1;
    // The change is already used up, but tally mode makes the decoder return 0 again instead of 1.
    EXPECT_EQ(ktr_dec_short_std_setup(7, framed16, value, 3, &entry, sizeof value), 0);
}

} // namespace
