// Key-frame path types (with the nibble merge of the rotation items), the
// key-frame path and 3D curve leaves, and the effects-processor wipe
// leaves of the Key Frame tree.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/varnix/support/swr_kit.h"
#include "tests/varnix/support/feat_kit.h"
#include "varnix/core/log.h"

using namespace feat_kit;

namespace {

// Two command groups share one encoder. In group 83 a byte can hold a rotation direction in the
// high nibble and a path type in the low one; in group 67 the whole byte is the path type.
class VqeFeatKfPath : public Fixture {
protected:
    CmdString_t as_row = leaf(83, 0x8001, vqe_enc_byte_Vqe_kf_path, vqe_dec_byte_Vqe_kf_path);
    CmdString_t js_row = leaf(67, 0x0010, vqe_enc_byte_Vqe_kf_path, vqe_dec_byte_Vqe_kf_path);
    // num_arg1 replaces the row's cmd2 unless it is 0. num_arg2 chooses the half of a group 83
    // byte: 2 is the rotation direction, 0 the path type.
    ClientCmdData_t kf(CmdString_t *row, int cmdid, const char *value, uint16_t cmd2, uint16_t num_arg2)
    {
        ClientCmdData_t r = vqe1_record(row, cmdid, value);
        r.num_arg1 = cmd2;
        r.num_arg2 = num_arg2;
        return r;
    }
    // Stores the current byte first, because the encoder merges the new nibble with what the
    // mirror holds. Returns the message if there is exactly one, otherwise an empty string, which
    // cannot equal an expected message.
    std::string put_as(uint16_t cmd2, uint8_t current, const char *value, uint16_t num_arg2, int *result = nullptr)
    {
        EXPECT_GE(report(3, 0x01, 83, cmd2, {current}), 0);
        ClientCmdData_t r = kf(&as_row, CMDID_PUT, value, cmd2, num_arg2);
        Enc e = encode(vqe_enc_byte_Vqe_kf_path, r);
        if (result != nullptr)
            *result = e.result;
        return e.msgs.size() == 1 ? e.msgs[0] : "";
    }
};

// The expected message for processor 3, with D3 as group 83 plus the write bit and cmd2 split high
// byte first. It needs 23 characters and the terminator.
std::string item_hex(uint16_t cmd2, uint8_t b)
{
    char t[40];
    snprintf(t, sizeof t, "03 08 05 01 D3 %02X %02X %02X", cmd2 >> 8, cmd2 & 0xFF, b);
    return t;
}

// The direction replaces the high nibble (CW 1, CCW 2, Long 3, Short 4) and the low nibble stays.
// 0x45 with "Long" becomes 0x35: the old 4 goes and path type 5 is kept.
TEST_F(VqeFeatKfPath, RotationDirectionKeepsTheCurrentPathType)
{
    struct {
        uint8_t current;
        const char *value;
        uint8_t byte;
    } cases[] = {{0x03, "CCW", 0x23}, {0x13, "Short", 0x43}, {0x45, "Long", 0x35}, {0x00, "CW", 0x10},
                 {0x31, "CW", 0x11}};
    for (const auto &c : cases)
        EXPECT_EQ(put_as(0x8001, c.current, c.value, 2), item_hex(0x8001, c.byte)) << c.value;
    // A current path type above 5 cannot be kept.
    nb_kit::TestLog log;
    int result = 0;
    // The low nibble 6 is no path type, so the merge is refused even though "CW" itself is valid.
    put_as(0x8001, 0x06, "CW", 2, &result);
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(log.has("vqe_enc_byte_Vqe_kf_path: current path type [0x06] is illegal.")) << log.text();
    // With num_arg2 at 2 the name is looked up among directions, where the path type "Step" is
    // unknown.
    put_as(0x8001, 0x03, "Step", 2, &result);
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(log.has("vqe_enc_convert_kfPath: could not found [Step].")) << log.text();
}

// Nine of the 22 items from 0x8001 to 0x8016 have no rotation half and take the code as the full
// byte. Over a current 0x30, "Step" (2) gives 0x02 there and 0x32 in the others. The list must
// agree with the encoder's own choice of items.
TEST_F(VqeFeatKfPath, PathTypeKeepsTheCurrentRotationOrWritesTheWholeByte)
{
    const uint16_t whole[] = {0x8002, 0x8003, 0x8004, 0x8006, 0x8007, 0x800C, 0x800D, 0x800F, 0x8015};
    for (uint16_t cmd2 = 0x8001; cmd2 <= 0x8016; cmd2++) {
        bool w = false;
        for (uint16_t x : whole)
            w = w || x == cmd2;
        EXPECT_EQ(put_as(cmd2, 0x30, "Step", 0), item_hex(cmd2, w ? 0x02 : 0x32)) << std::hex << cmd2;
        // "Default" is code 128: only the whole byte keeps its high bit.
        EXPECT_EQ(put_as(cmd2, 0x30, "Default", 0), item_hex(cmd2, w ? 0x80 : 0x30)) << std::hex << cmd2;
    }
    // Only the low nibble changes: 0x24 keeps its direction 2 and takes "Off" (1).
    EXPECT_EQ(put_as(0x8001, 0x24, "Off", 0), item_hex(0x8001, 0x21));
    nb_kit::TestLog log;
    int result = 0;
    // "Spline" belongs to the names of group 67 and is unknown in group 83.
    put_as(0x8001, 0x24, "Spline", 0, &result);
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(log.has("vqe_enc_convert_kfPath: could not found [Spline].")) << log.text();
    // An item the mirror does not keep has no current byte to merge with.
    ClientCmdData_t r = kf(&as_row, CMDID_PUT, "Step", 0x8040, 0);
    EXPECT_EQ(encode(vqe_enc_byte_Vqe_kf_path, r).result, -1);
    EXPECT_TRUE(log.has("vqe_enc_byte_Vqe_kf_path: could not read the current path type of cmd2 [0x8040].")) << log.text();
}

// One record that reaches both processors becomes two messages, each merged with the byte of its
// own mirror: 0x10 gives 12 and 0x20 gives 22. Using one processor's byte for both would change
// the other's rotation direction.
TEST_F(VqeFeatKfPath, EachProcessorMergesWithItsOwnByte)
{
    ASSERT_GE(report(3, 0x01, 83, 0x8001, {0x10}), 0);
    ASSERT_GE(report(4, 0x01, 83, 0x8001, {0x20}), 0);
    ClientCmdData_t r = nb_kit::record(&as_row, CMDID_PUT, "Step");
    Enc e = encode(vqe_enc_byte_Vqe_kf_path, r);
    EXPECT_EQ(e.result, 0);
    EXPECT_EQ(e.msgs, (Msgs{"03 08 05 03 D3 80 01 12", "04 08 05 01 D3 80 01 22"}));
}

// No merge in group 67: the current 0x33 leaves no trace in the message, and "Default" goes out as
// the full 80.
TEST_F(VqeFeatKfPath, WholeBytePathTypesOfTheJoystickItems)
{
    struct {
        const char *value;
        const char *byte;
    } cases[] = {{"Spline", "05"}, {"Default", "80"}, {"Off", "01"}, {"S-Curve", "04"}};
    for (const auto &c : cases) {
        ASSERT_GE(report(3, 0x01, 67, 0x0010, {0x33}), 0);
        ClientCmdData_t r = kf(&js_row, CMDID_SET, c.value, 0, 0);
        EXPECT_EQ(encode(vqe_enc_byte_Vqe_kf_path, r).msgs, (Msgs{std::string("03 08 05 01 C3 00 10 ") + c.byte}));
    }
    // cmd2 from num_arg1 when it is given.
    ClientCmdData_t r = kf(&js_row, CMDID_PUT, "Linear", 0x0014, 0);
    EXPECT_EQ(encode(vqe_enc_byte_Vqe_kf_path, r).msgs, (Msgs{"03 08 05 01 C3 00 14 03"}));
    // An add is sent as a read (43, without the write bit), a default under C4 with a 00, and an
    // assign as a write without data. A reference verb is refused here, unlike in the monitor
    // encoder.
    r.cmdid = CMDID_ADD;
    EXPECT_EQ(encode(vqe_enc_byte_Vqe_kf_path, r).msgs, (Msgs{"03 08 04 01 43 00 14"}));
    r.cmdid = CMDID_DEFAULT;
    EXPECT_EQ(encode(vqe_enc_byte_Vqe_kf_path, r).msgs, (Msgs{"03 08 05 01 C4 00 14 00"}));
    r.cmdid = CMDID_ASSIGN;
    EXPECT_EQ(encode(vqe_enc_byte_Vqe_kf_path, r).msgs, (Msgs{"03 08 04 01 C3 00 14"}));
    r.cmdid = CMDID_FIRSTREF;
    EXPECT_EQ(encode(vqe_enc_byte_Vqe_kf_path, r).result, -1);
    // Another command group has no path table.
    CmdString_t other = leaf(50, 0x0010, vqe_enc_byte_Vqe_kf_path);
    ClientCmdData_t o = kf(&other, CMDID_PUT, "Step", 0, 0);
    EXPECT_EQ(encode(vqe_enc_byte_Vqe_kf_path, o).result, -1);
}

// The converters choose their name table by the cmd1 byte at index 3 of the message. These arrays
// start at the 08, without the processor byte.
TEST_F(VqeFeatKfPath, Conversions)
{
    unsigned char as[] = {8, 4, 1, 83, 0x80, 0x01};
    unsigned char js[] = {8, 4, 1, 67, 0x00, 0x10};
    unsigned char other[] = {8, 4, 1, 50, 0x00, 0x10};
    struct {
        // For group 83 a direction code is returned already in the high nibble: "CW" is 16 and
        // "Short" is 64. Group 67 ignores num_arg2, so "Default" is 128 even with 2.
        unsigned char *msg;
        const char *text;
        int num_arg2;
        int code; // -1 refused
    } enc[] = {{as, "CW", 2, 16},    {as, "Short", 2, 64},   {as, "Off", 2, -1},    {as, "Step", 0, 2},
               {as, "Spline", 0, -1}, {as, "Default", 0, 128}, {js, "Spline", 0, 5}, {js, "Default", 2, 128},
               {js, "CW", 0, -1},    {other, "Step", 0, -1}};
    for (const auto &c : enc) {
        // A start value that is none of the expected codes shows that the converter really wrote
        // its result. On a refusal the content is not checked.
        uint8_t code = 0xEE;
        int r = vqe_enc_convert_kfPath(c.msg, c.text, c.num_arg2, &code);
        EXPECT_EQ(r, c.code < 0 ? -1 : 0) << c.text;
        if (c.code >= 0) {
            EXPECT_EQ(code, c.code) << c.text;
        }
    }
    struct {
        // For a direction the high bit and the low nibble are dropped: 0x93 reads as 0x10, "CW". A
        // zero direction is "CW" too, as in 0x05. In group 67 0x85 reads as 5, "Spline", and both
        // 0x80 and 0x00 are "Default". Code 5 has no name in group 83, so 0x25 is not found there.
        unsigned char *msg;
        uint8_t code;
        int num_arg2;
        const char *text; // null: not found
    } dec[] = {{as, 0x23, 2, "CCW"},  {as, 0x23, 0, "Linear"}, {as, 0x93, 2, "CW"},     {as, 0x05, 2, "CW"},
               {as, 0x55, 2, nullptr}, {as, 0x2F, 0, nullptr}, {as, 0x25, 0, nullptr}, {js, 0x85, 0, "Spline"},
               {js, 0x80, 0, "Default"}, {js, 0x00, 0, "Default"}, {js, 0x06, 0, nullptr}, {other, 1, 0, nullptr}};
    nb_kit::TestLog log;
    for (const auto &c : dec) {
        // Filled beforehand to prove that a code without a name clears the buffer and does not
        // leave old text in it.
        char text[32] = "x";
        int r = vqe_dec_convert_kfPath(c.msg, c.code, c.num_arg2, text, sizeof text);
        EXPECT_EQ(r, c.text == nullptr ? -1 : 0) << int(c.code);
        EXPECT_STREQ(text, c.text == nullptr ? "" : c.text) << int(c.code);
    }
    // The log shows the masked half and not the byte that was passed: 0x2F is logged as 0x0F and
    // 0x55 as 0x50.
    EXPECT_TRUE(log.has("vqe_dec_convert_kfPath: could not found [0x0F].")) << log.text();
    EXPECT_TRUE(log.has("vqe_dec_convert_kfPath: could not found [0x50].")) << log.text();
}

// A byte without a name, such as 0x2F, gives an empty text with result 0, so it is no failure of
// the decoder. One stored byte 0x23 answers "CCW" or "Linear" depending on num_arg2.
TEST_F(VqeFeatKfPath, Decoder)
{
    struct {
        CmdString_t *row;
        uint16_t num_arg2;
        uint8_t byte;
        const char *text;
    } cases[] = {{&as_row, 2, 0x23, "CCW"},   {&as_row, 0, 0x23, "Linear"}, {&as_row, 0, 0x2F, ""},
                 {&js_row, 0, 0x85, "Spline"}, {&js_row, 0, 0x02, "Step"}};
    for (const auto &c : cases) {
        nb_kit::Subscription s;
        subscribe(s, kf(c.row, CMDID_ADD, "", 0, c.num_arg2));
        ASSERT_GE(report(3, 0x01, static_cast<uint8_t>(c.row->cmd1), c.row->cmd2, {c.byte}), 0);
        int result = -9;
        EXPECT_EQ(decode(s, &result), c.text) << int(c.byte);
        EXPECT_EQ(result, 0);
        settle(3, 0x01, static_cast<uint8_t>(c.row->cmd1), c.row->cmd2);
        EXPECT_EQ(decode(s), "");
    }
}

// The key-frame path leaf follows the same rule for cmd2: 0x0014 from num_arg1 when given,
// otherwise the row's 0x0010.
TEST_F(VqeFeatKfPath, PathAndCurveLeaves)
{
    CmdString_t path = leaf(67, 0x0010, vqe_enc_byte_keyframe_path);
    ClientCmdData_t r = kf(&path, CMDID_PUT, "Linear", 0x0014, 0);
    EXPECT_EQ(encode(vqe_enc_byte_keyframe_path, r).msgs, (Msgs{"03 08 05 01 C3 00 14 03"}));
    r.num_arg1 = 0;
    EXPECT_EQ(encode(vqe_enc_byte_keyframe_path, r).msgs, (Msgs{"03 08 05 01 C3 00 10 03"}));
    snprintf(r.value, sizeof r.value, "Curvy");
    EXPECT_EQ(encode(vqe_enc_byte_keyframe_path, r).result, -1);

    CmdString_t curve = leaf(80, 0, vqe_enc_3dtrans_curve_param, vqe_dec_short_std, 56);
    // Here num_arg1 and num_arg2 together form cmd2: 0x0100 and 0x0005 give 01 05. The value
    // follows as two bytes scaled by parameter type 56.
    ClientCmdData_t c = kf(&curve, CMDID_PUT, "10", 0x0100, 0x0005);
    EXPECT_EQ(encode(vqe_enc_3dtrans_curve_param, c).msgs, (Msgs{"03 08 06 01 D0 01 05 " + scaled("10", 56)}));
    // The default of group 80 goes out under D2, two above the write code D0, and not one above as
    // in groups 67 and 112.
    c.cmdid = CMDID_DEFAULT;
    EXPECT_EQ(encode(vqe_enc_3dtrans_curve_param, c).msgs, (Msgs{"03 08 05 01 D2 01 05 00"}));

    // The built bytes on standard output while the log level is 0.
    int level = Log_GetLevel(), init_level = log_get_loglevel();
    log_set_loglevel(0);
    ClientCmdData_t p = kf(&path, CMDID_PUT, "Linear", 0x0014, 0);
    testing::internal::CaptureStdout();
    encode(vqe_enc_byte_keyframe_path, p);
    std::string out = testing::internal::GetCapturedStdout();
    // The same record at level 3 must print no message bytes.
    log_set_loglevel(3);
    testing::internal::CaptureStdout();
    encode(vqe_enc_byte_keyframe_path, p);
    std::string quiet = testing::internal::GetCapturedStdout();
    log_set_loglevel(init_level);
    Log_SetLevel(level);
    EXPECT_NE(out.find("*cmddata = 03 08 05 01 C3 00 14 03 \n"), std::string::npos) << out;
    EXPECT_EQ(quiet.find("*cmddata"), std::string::npos) << quiet;
}

// ---- effects-processor wipe ---------------------------------------------------

class VqeFeatWipe : public Fixture {
protected:
    // F0 in the messages is cmd1 112 (0x70) with the write bit, and 0C is item 12.
    CmdString_t row = leaf(112, 12, vqe_enc_vqewipemode, vqe_dec_vqewipemode);
    // The pattern number travels in num_arg1 as a plain decimal number; the encoder turns it into
    // BCD.
    ClientCmdData_t wipe(int cmdid, const char *value, uint16_t pattern)
    {
        ClientCmdData_t r = vqe1_record(&row, cmdid, value);
        r.num_arg1 = pattern;
        return r;
    }
};

// Each pair of decimal digits becomes one byte: 1901 is sent as 19 01 and 2999 as 29 99. The
// pattern stands before the value and is also part of reads, assigns and defaults, since it names
// the place in the mirror.
TEST_F(VqeFeatWipe, ModeCarriesThePatternInBcd)
{
    struct {
        int cmdid;
        const char *value;
        uint16_t pattern;
        const char *msg;
    } cases[] = {
        {CMDID_PUT, "5", 1901, "03 08 07 01 F0 00 0C 19 01 05"},
        {CMDID_SET, "255", 2999, "03 08 07 01 F0 00 0C 29 99 FF"},
        {CMDID_ADD, "", 1901, "03 08 06 01 70 00 0C 19 01"},
        {CMDID_READ, "", 2950, "03 08 06 01 70 00 0C 29 50"},
        {CMDID_ASSIGN, "", 1901, "03 08 06 01 F0 00 0C 19 01"},
        {CMDID_DEFAULT, "", 1901, "03 08 07 01 F1 00 0C 19 01 00"},
    };
    for (const auto &c : cases) {
        ClientCmdData_t r = wipe(c.cmdid, c.value, c.pattern);
        Enc e = encode(vqe_enc_vqewipemode, r);
        EXPECT_EQ(e.result, 0) << c.msg;
        EXPECT_EQ(e.msgs, (Msgs{c.msg}));
    }
    nb_kit::TestLog log;
    for (const char *bad : {"x", "256", "", "-1", "5x"}) {
        ClientCmdData_t r = wipe(CMDID_PUT, bad, 1901);
        EXPECT_EQ(encode(vqe_enc_vqewipemode, r).result, -1) << bad;
        EXPECT_TRUE(log.has(std::string("vqe_enc_vqewipemode: illegal value [") + bad + "].")) << log.text();
    }
    // Two BCD bytes hold four digits, so 12000 has no room. The pattern is checked for a read as
    // well, where no value is involved.
    ClientCmdData_t big = wipe(CMDID_READ, "", 12000);
    EXPECT_EQ(encode(vqe_enc_vqewipemode, big).result, -1);
    EXPECT_TRUE(log.has("vqe_enc_vqewipemode: illegal pattern number [12000].")) << log.text();
    ClientCmdData_t raw = wipe(CMDID_RAW, "", 1901);
    EXPECT_EQ(encode(vqe_enc_vqewipemode, raw).result, -1);
}

TEST_F(VqeFeatWipe, ModeDecoderAnswersItsOwnPattern)
{
    nb_kit::Subscription s;
    subscribe(s, wipe(CMDID_ADD, "", 1901));
    ASSERT_GE(report(3, 0x01, 112, 12, {0x19, 0x01, 7}), 0);
    EXPECT_EQ(decode(s), "7");
    settle(3, 0x01, 112, 12, {0x19, 0x01});
    EXPECT_EQ(decode(s), "");
    // Tally mode answers with the stored value although the item is settled. It must be switched
    // off again, or the checks below would not depend on a change.
    TallyMode = 1;
    EXPECT_EQ(decode(s), "7");
    TallyMode = 0;
    // Another pattern's place, changed: not this subscription's.
    ASSERT_GE(report(3, 0x01, 112, 12, {0x19, 0x02, 9}), 0);
    EXPECT_EQ(decode(s), "");
    // The record now asks for 1902 while its stored message still names 1901. The two must agree,
    // so even a changed 1901 is not answered.
    s.entry.num_arg1 = 1902;
    ASSERT_GE(report(3, 0x01, 112, 12, {0x19, 0x01, 8}), 0);
    EXPECT_EQ(decode(s), "");
}

TEST_F(VqeFeatWipe, ModeDecoderChecksTheStoredMessage)
{
    nb_kit::TestLog log;
    ClientCmdData_t r = wipe(CMDID_ADD, "", 1901);
    nb_kit::Subscription s;
    // Two messages are stored, but the decoder uses the first. Its 9 bytes (three leading and six
    // counted) differ from the stored length of 22; that is logged, and the value is still read.
    nb_kit::subscribe(s, {vqe_msg(3, 1, 112, 12, {0x19, 0x01}), vqe_msg(4, 1, 112, 12, {0x19, 0x01})}, r);
    ASSERT_GE(report(3, 0x01, 112, 12, {0x19, 0x01, 4}), 0);
    EXPECT_EQ(decode(s), "4");
    EXPECT_TRUE(log.has("vqe_dec_vqewipemode: bc [9] != length [22], might be analyzed by another function."))
        << log.text();
    nb_kit::Subscription bare;
    // The message ends after cmd2, so there is no pattern number to look up and the decoder fails
    // with -1.
    nb_kit::subscribe(bare, {vqe_msg(3, 1, 112, 12)}, r);
    int result = 0;
    decode(bare, &result);
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(log.has("vqe_dec_vqewipemode: stored message holds no pattern number.")) << log.text();
    nb_kit::Subscription none;
    nb_kit::subscribe(none, {vqe_msg(0, 0, 112, 12, {0x19, 0x01})}, r);
    decode(none, &result);
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(log.has("vqe_dec_vqewipemode: vqe_skip_command_nohostcm returns -1, EXIT")) << log.text();
}

class VqeFeatPatternModify : public Fixture {
protected:
    void SetUp() override
    {
        // The base set-up goes first, then the switcher mirror gets the pattern, as the encoders
        // below take the number from there and not from the record.
        Fixture::SetUp();
        // M/E ea 2, key 4: current pattern 2861.
        ASSERT_GE(swr_kit::mirror_write({1, 3, 5, 2, 0x1C, 0x00, 0x28, 0x61}), 0);
    }
    // ea 2 must match the mirror entry written in SetUp; keyid can be changed to reach a key
    // without a pattern.
    ClientCmdData_t pm(CmdString_t *row, int cmdid, const char *value, uint8_t keyid = 4)
    {
        ClientCmdData_t r = vqe1_record(row, cmdid, value);
        r.ea = 2;
        r.keyid = keyid;
        return r;
    }
};

// The current pattern stands in the data as BCD 28 61, followed by 03 and then the value: 01 for
// "true", two scaled bytes for the short leaf. An add sends the same address bytes without a
// value.
TEST_F(VqeFeatPatternModify, CurrentPatternBeforeTheValue)
{
    CmdString_t byte_row = leaf(98, 0, vqe_enc_patternmodify_byte, vqe_dec_patternmodify_byte);
    ClientCmdData_t r = pm(&byte_row, CMDID_PUT, "true");
    // The encoder prints its bytes, so each call is captured. A capture must be fetched before the
    // next one starts, because gtest allows one at a time.
    testing::internal::CaptureStdout();
    Enc e = encode(vqe_enc_patternmodify_byte, r);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(e.result, 0);
    EXPECT_EQ(e.msgs, (Msgs{"03 08 09 01 E2 00 00 00 28 61 03 01"}));
    // The dump is three bytes longer than the message: 12 message bytes, then 00 00 00.
    EXPECT_NE(out.find("vqe_enc_patternmodify_byte: cmd = [03 08 09 01 E2 00 00 00 28 61 03 01 00 00 00]"),
              std::string::npos)
        << out;

    CmdString_t short_row = leaf(101, 1, vqe_enc_patternmodify_short, vqe_dec_patternmodify_short, 56);
    ClientCmdData_t s = pm(&short_row, CMDID_PUT, "10");
    testing::internal::CaptureStdout();
    EXPECT_EQ(encode(vqe_enc_patternmodify_short, s).msgs, (Msgs{"03 08 0A 01 E5 00 01 00 28 61 03 " + scaled("10", 56)}));
    testing::internal::GetCapturedStdout();
    s.cmdid = CMDID_ADD;
    testing::internal::CaptureStdout();
    EXPECT_EQ(encode(vqe_enc_patternmodify_short, s).msgs, (Msgs{"03 08 08 01 65 00 01 00 28 61 03"}));
    testing::internal::GetCapturedStdout();

    CmdString_t center = leaf(101, 0, vqe_enc_vqewipeposcenter);
    // Centering needs no value. One set gives two messages, items 0 and 1 of group 101, each with
    // a 16-bit zero.
    ClientCmdData_t c = pm(&center, CMDID_SET, "");
    testing::internal::CaptureStdout();
    EXPECT_EQ(encode(vqe_enc_vqewipeposcenter, c).msgs,
              (Msgs{"03 08 0A 01 E5 00 00 00 28 61 03 00 00", "03 08 0A 01 E5 00 01 00 28 61 03 00 00"}));
    out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("vqe_enc_vqewipeposcenter: cmd = [03 08 0A 01 E5 00 01 00 28 61 03 00 00 00 00]"),
              std::string::npos)
        << out;
    c.cmdid = CMDID_READ;
    EXPECT_EQ(encode(vqe_enc_vqewipeposcenter, c).result, -1);

    // No current pattern (a key id above 4): refused.
    nb_kit::TestLog log;
    ClientCmdData_t none = pm(&byte_row, CMDID_PUT, "true", 5);
    EXPECT_EQ(encode(vqe_enc_patternmodify_byte, none).result, -1);
    EXPECT_TRUE(log.has("vqe_enc_patternmodify_byte: no current effects-processor wipe pattern.")) << log.text();
}

TEST_F(VqeFeatPatternModify, Decoders)
{
    CmdString_t byte_row = leaf(98, 0, vqe_enc_patternmodify_byte, vqe_dec_patternmodify_byte);
    nb_kit::Subscription s;
    testing::internal::CaptureStdout();
    subscribe(s, pm(&byte_row, CMDID_ADD, ""));
    testing::internal::GetCapturedStdout();
    // The first four data bytes, 00 28 61 03, are the address of the place and the last is the
    // value. The settle below names those four alone.
    ASSERT_GE(report(3, 0x01, 98, 0, {0, 0x28, 0x61, 3, 1}), 0);
    EXPECT_EQ(decode(s), "true");
    settle(3, 0x01, 98, 0, {0, 0x28, 0x61, 3});
    EXPECT_EQ(decode(s), "");

    CmdString_t short_row = leaf(101, 1, vqe_enc_patternmodify_short, vqe_dec_patternmodify_short, 56);
    nb_kit::Subscription t;
    testing::internal::CaptureStdout();
    subscribe(t, pm(&short_row, CMDID_ADD, ""));
    testing::internal::GetCapturedStdout();
    uint16_t code = 0;
    // The expected bytes and text come from the converters themselves, so the check does not rest
    // on a scaled number written here. The code is stored high byte first.
    ASSERT_EQ(scv_asc2para(&code, "10", 56), 1);
    ASSERT_GE(report(3, 0x01, 101, 1, {0, 0x28, 0x61, 3, static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code)}),
              0);
    char text[256] = {};
    scv_para2asc(&code, text, 56, sizeof text);
    std::string want(text);
    // The converter may pad on the left, while the decoder's text has no leading blanks.
    want.erase(0, want.find_first_not_of(' '));
    EXPECT_EQ(decode(t), want);
}

} // namespace
