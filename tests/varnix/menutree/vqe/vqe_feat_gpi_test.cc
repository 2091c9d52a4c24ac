// GPI trigger and action items, copy and swap of channels, the spotlight
// copy and swap and the monitor output select.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/varnix/support/feat_kit.h"

using namespace feat_kit;

namespace {

class VqeFeatGpi : public Fixture {
protected:
    // The GPI number goes into num_arg2, and the encoders write it as the byte after cmd2. Port 3
    // on the row for item 2/16 gives 82 00 10 03, where 82 is cmd1 2 with the high bit set for a
    // write.
    ClientCmdData_t gpi(CmdString_t *row, int cmdid, const char *value, uint16_t port)
    {
        ClientCmdData_t r = vqe1_record(row, cmdid, value);
        r.num_arg2 = port;
        return r;
    }
};

// A message is the processor byte, 08, a count of the bytes that follow it, the address, cmd1, two
// bytes of cmd2 and the data. In 03 08 06 01 82 00 10 03 02 the six counted bytes run from 01 to
// 02: port 3, trigger code 2. A read clears the high bit of cmd1 (02), and a default goes out
// under 83.
TEST_F(VqeFeatGpi, TriggerAndOutputAction)
{
    CmdString_t in_trig = leaf(2, 16, vqe_enc_gpitrigger, vqe_dec_gpitrigger);
    CmdString_t out_trig = leaf(2, 24, vqe_enc_gpitrigger, vqe_dec_gpitrigger);
    CmdString_t out_act = leaf(2, 25, vqe_enc_gpioutaction, vqe_dec_gpioutaction);
    // Names must match in full, so "Rising" is refused although "Rising Edge" exists. The records
    // carry port 3, yet a default message holds 00 00 after cmd2: it names no port. Assign and
    // read send the port without a value.
    struct {
        CmdString_t *row;
        EncFunc enc;
        int cmdid;
        const char *value;
        const char *msg; // null: refused
    } cases[] = {
        {&in_trig, vqe_enc_gpitrigger, CMDID_PUT, "Rising Edge", "03 08 06 01 82 00 10 03 02"},
        {&in_trig, vqe_enc_gpitrigger, CMDID_SET, "Level", "03 08 06 01 82 00 10 03 04"},
        {&out_trig, vqe_enc_gpitrigger, CMDID_PUT, "Status", "03 08 06 01 82 00 18 03 01"},
        {&out_act, vqe_enc_gpioutaction, CMDID_PUT, "0x02", "03 08 06 01 82 00 19 03 02"},
        {&in_trig, vqe_enc_gpitrigger, CMDID_DEFAULT, "", "03 08 06 01 83 00 10 00 00"},
        {&out_act, vqe_enc_gpioutaction, CMDID_DEFAULT, "", "03 08 06 01 83 00 19 00 00"},
        {&in_trig, vqe_enc_gpitrigger, CMDID_ASSIGN, "", "03 08 05 01 82 00 10 03"},
        {&out_act, vqe_enc_gpioutaction, CMDID_READ, "", "03 08 05 01 02 00 19 03"},
        {&in_trig, vqe_enc_gpitrigger, CMDID_PUT, "Rising", nullptr},
        {&out_act, vqe_enc_gpioutaction, CMDID_PUT, "0x03", nullptr},
        {&in_trig, vqe_enc_gpitrigger, CMDID_LASTREF, "", nullptr},
        {&out_act, vqe_enc_gpioutaction, CMDID_RAW, "", nullptr},
    };
    for (const auto &c : cases) {
        ClientCmdData_t r = gpi(c.row, c.cmdid, c.value, 3);
        Enc e = encode(c.enc, r);
        if (c.msg == nullptr) {
            EXPECT_EQ(e.result, -1) << c.value;
            continue;
        }
        EXPECT_EQ(e.result, 0) << c.msg;
        EXPECT_EQ(e.msgs, (Msgs{c.msg}));
    }
    // The decoder filters by port: the payload {3, 2} is port 3 with code 2, which answers the
    // subscription made for port 3.
    nb_kit::Subscription s;
    subscribe(s, gpi(&in_trig, CMDID_ADD, "", 3));
    ASSERT_GE(report(3, 0x01, 2, 16, {3, 2}), 0);
    EXPECT_EQ(decode(s), "Rising Edge");
    // Once the item is settled the decoder has no change to tell and returns an empty text, so the
    // empty answer after the next report can come from the other port alone.
    settle(3, 0x01, 2, 16, {3});
    EXPECT_EQ(decode(s), "");
    ASSERT_GE(report(3, 0x01, 2, 16, {4, 1}), 0); // another GPI
    EXPECT_EQ(decode(s), "");
    nb_kit::Subscription o;
    subscribe(o, gpi(&out_act, CMDID_ADD, "", 0));
    ASSERT_GE(report(3, 0x01, 2, 25, {0, 1}), 0);
    EXPECT_EQ(decode(o), "0x01");
}

// ---- input action --------------------------------------------------------------

// The eight entries of the full example list, as written and as shown.
constexpr const char *FullList = "1,1,10,0, 2,2,3E7,0, 4,3,1,5, 8,4,0,0, FF,8,D,D, 1,9,0,0, FF,B,1,0, 2,C,0,0";
// Each entry takes four bytes, so eight entries make 32. Targets 1, 2, 4 and 8 are stored doubled
// as 11, 22, 44 and 88, while FF stays as it is. Actions 1 to 3 spend both argument bytes on one
// 16-bit number, high byte first: "2,2,3E7,0" becomes 22 02 03 E7. Their fourth number has no byte
// left, so the 5 in "4,3,1,5" does not reach the message.
constexpr const char *FullBytes = "11 01 00 10 22 02 03 E7 44 03 00 01 88 04 00 00 FF 08 0D 0D 11 09 00 00 FF 0B 01 00 "
                                  "22 0C 00 00";
// Targets come back undoubled (0x11 as 0x01). The 16-bit argument of actions 1 to 3 is shown with
// four digits and a 0x00 after it, which keeps four fields per entry and lets the encoder read the
// text again.
constexpr const char *FullText = "0x01,0x01,0x0010,0x00,0x02,0x02,0x03e7,0x00,0x04,0x03,0x0001,0x00,0x08,0x04,0x00,"
                                 "0x00,0xff,0x08,0x0d,0x0d,0x01,0x09,0x00,0x00,0xff,0x0b,0x01,0x00,0x02,0x0c,0x00,"
                                 "0x00";

// Eight copies of one entry joined by single spaces. An entry with its space is 12 characters, so
// substr(12) on the result leaves seven copies.
std::string repeat(const char *entry)
{
    std::string s;
    for (int i = 0; i < 8; i++)
        s += std::string(i ? " " : "") + entry;
    return s;
}

// Numbers are read as hex with or without 0x, and commas or blanks part them. A list shorter than
// eight entries is filled by repeating the last one given: "FF,A,0,0, 0,0,0,0" yields one FF entry
// and seven of zeros.
TEST_F(VqeFeatGpi, InputActionEntries)
{
    CmdString_t row = leaf(2, 17, vqe_enc_gpiinaction, vqe_dec_gpiinaction);
    struct {
        const char *value;
        std::string data;
    } cases[] = {
        {FullList, FullBytes},
        {FullText, FullBytes}, // the decoder's text reads back
        // Past the given entries the target code and action repeat: only
        // the targets 0 and 0xFF pass.
        {"0, 0, 0, 0", repeat("00 00 00 00")},
        {"FF, 9, 0, 0", repeat("FF 09 00 00")},
        {"0xff 0x08 0x03 0x05", repeat("FF 08 03 05")},
        {"FF,A,0,0, 0,0,0,0", "FF 0A 00 00 " + repeat("00 00 00 00").substr(12)},
    };
    for (const auto &c : cases) {
        ClientCmdData_t r = gpi(&row, CMDID_PUT, c.value, 2);
        Enc e = encode(vqe_enc_gpiinaction, r);
        EXPECT_EQ(e.result, 0) << c.value;
        // The count is 0x25 = 37: address, cmd1, two bytes of cmd2, the port, then 32 bytes of
        // entries.
        EXPECT_EQ(e.msgs, (Msgs{"03 08 25 01 82 00 11 02 " + c.data})) << c.value;
    }
    // Assign and get stop after the port, so no action list is needed and the empty value is
    // accepted.
    ClientCmdData_t r = gpi(&row, CMDID_ASSIGN, "", 2);
    EXPECT_EQ(encode(vqe_enc_gpiinaction, r).msgs, (Msgs{"03 08 05 01 82 00 11 02"}));
    r.cmdid = CMDID_GET;
    EXPECT_EQ(encode(vqe_enc_gpiinaction, r).msgs, (Msgs{"03 08 05 01 02 00 11 02"}));
    for (int verb : {CMDID_DEFAULT, CMDID_FIRSTREF, CMDID_LASTREF, CMDID_RAW, CMDID_LOGIN}) {
        r.cmdid = verb;
        EXPECT_EQ(encode(vqe_enc_gpiinaction, r).result, -1) << verb;
    }
}

// In this mode targets 4 and 8 are written as 11 and 22, the same codes as targets 1 and 2:
// "4,3,1,5" gives 11 03 00 01 and "8,4,0,0" gives 22 04 00 00. The other entries match the
// single-processor message.
TEST_F(VqeFeatGpi, InputActionTargetsInDualProcessorMode)
{
    dual_processor();
    CmdString_t row = leaf(2, 17, vqe_enc_gpiinaction, vqe_dec_gpiinaction);
    ClientCmdData_t r = gpi(&row, CMDID_PUT, FullList, 0);
    // With no target chosen and hostinfo and vqe_sendcm at 0, the processor and address bytes of
    // the message are both 00.
    r.sendhostinfo = VQE_SHI_NOTARGET;
    r.hostinfo = 0;
    r.vqe_sendcm = 0;
    Enc e = encode(vqe_enc_gpiinaction, r);
    EXPECT_EQ(e.result, 0);
    EXPECT_EQ(e.msgs, (Msgs{"00 08 25 00 82 00 11 00 11 01 00 10 22 02 03 E7 11 03 00 01 22 04 00 00 FF 08 0D 0D 11 09 "
                            "00 00 FF 0B 01 00 22 0C 00 00"}));
}

// Which target and arguments are legal depends on the action. Action 3 takes 3E7 (999) in the full
// list but not 3E8, and action 8 takes formats up to D but not E. The first bad entry refuses the
// whole list. Token errors are told apart from list errors: "zz", a bare "0x" and a nine-digit
// number are illegal tokens, while three numbers or none make an illegal list.
TEST_F(VqeFeatGpi, InputActionRefusals)
{
    CmdString_t row = leaf(2, 17, vqe_enc_gpiinaction, vqe_dec_gpiinaction);
    struct {
        const char *value;
        const char *line;
    } cases[] = {
        // One entry: the second repeats target code 0x11.
        {"1, 1, 10, 0", "vqe_enc_gpiinaction: Illegal Target."},
        {"0,0,0,0, 1,1,10,0", "vqe_enc_gpiinaction: Illegal Target."},
        {"3,4,0,0", "vqe_enc_gpiinaction: Illegal Target."},
        {"1,0,0,0", "vqe_enc_gpiinaction: Illegal Target for NOP."},
        {"0,0,1,0", "vqe_enc_gpiinaction: arg1 must be 0."},
        {"0,0,0,1", "vqe_enc_gpiinaction: arg2 must be 0."},
        {"1,D,0,0", "vqe_enc_gpiinaction: Illegal Action Type."},
        {"1,1,0,0", "vqe_enc_gpiinaction: Illegal SS or EFF No."},
        {"2,3,3E8,0", "vqe_enc_gpiinaction: Illegal SS or EFF No."},
        {"FF,1,1,0", "vqe_enc_gpiinaction: Illegal Target."},
        {"1,8,0,0", "vqe_enc_gpiinaction: Illegal Target for VF."},
        {"FF,8,E,0", "vqe_enc_gpiinaction: Illegal Video Format(arg1)."},
        {"FF,8,0,E", "vqe_enc_gpiinaction: Illegal Video Format(arg2)."},
        {"0,9,0,0", "vqe_enc_gpiinaction: Illegal Target."},
        {"FF,A,1,0", "vqe_enc_gpiinaction: arg1 must be 0."},
        {"1,B,0,0", "vqe_enc_gpiinaction: Illegal Target for Level Enable."},
        {"FF,B,2,0", "vqe_enc_gpiinaction: Invalid Leve Enable value."},
        {"FF,B,1,1", "vqe_enc_gpiinaction: arg2 must be 0."},
        {"FF,4,0,0", "vqe_enc_gpiinaction: Illegal Target."},
        {"2,5,0,1", "vqe_enc_gpiinaction: arg2 must be 0."},
        {"8,C,1,0", "vqe_enc_gpiinaction: arg1 must be 0."},
        {"1,1,10", "vqe_enc_gpiinaction: illegal action list [1,1,10]."},
        {"", "vqe_enc_gpiinaction: illegal action list []."},
        {"1,1,zz,0", "vqe_enc_gpiinaction: illegal token [zz]."},
        {"1,1,0x,0", "vqe_enc_gpiinaction: illegal token [0x]."},
        {"1,1,123456789,0", "vqe_enc_gpiinaction: illegal token [123456789]."},
        {"0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
         "vqe_enc_gpiinaction: illegal action list [0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
         "0,0]."},
    };
    for (const auto &c : cases) {
        // A new log for each case, so that a line left by an earlier case cannot satisfy the
        // check; several cases expect the same text.
        nb_kit::TestLog log;
        ClientCmdData_t r = gpi(&row, CMDID_PUT, c.value, 1);
        EXPECT_EQ(encode(vqe_enc_gpiinaction, r).result, -1) << c.value;
        EXPECT_TRUE(log.has(c.line)) << c.value << "\n" << log.text();
    }
}

// Joins the pieces into one payload. The first piece is the single port byte, which puts entry n
// (from 0) at offset 1 + 4 * n.
Bytes entries(const std::vector<Bytes> &list)
{
    Bytes b;
    for (const Bytes &e : list)
        b.insert(b.end(), e.begin(), e.end());
    return b;
}

TEST_F(VqeFeatGpi, InputActionDecoder)
{
    CmdString_t row = leaf(2, 17, vqe_enc_gpiinaction, vqe_dec_gpiinaction);
    nb_kit::Subscription s;
    subscribe(s, gpi(&row, CMDID_ADD, "", 2));
    Bytes data{2};
    // Reads two hex digits at a time. The step is 3 over a blank; at the last pair p[2] is the
    // terminator, so a step of 2 lands on it and ends the loop.
    for (const char *p = FullBytes; *p != '\0'; p += (p[2] == ' ' ? 3 : 2))
        data.push_back(static_cast<uint8_t>(strtoul(std::string(p, 2).c_str(), nullptr, 16)));
    // One port byte and eight entries of four bytes.
    ASSERT_EQ(data.size(), 33u);
    ASSERT_GE(report(3, 0x01, 2, 17, data), 0);
    EXPECT_EQ(decode(s), FullText);
    settle(3, 0x01, 2, 17, {2});
    EXPECT_EQ(decode(s), "");
    // Plain codes are shown as stored.
    Bytes plain = entries({{2}, {0x04, 0x09, 0, 0}, {0x08, 0x0A, 0, 0}, {0x01, 0x05, 0, 0}, {0x02, 0x06, 0, 0},
                           {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0xFF, 0x09, 0, 0}});
    ASSERT_GE(report(3, 0x01, 2, 17, plain), 0);
    EXPECT_EQ(decode(s), "0x04,0x09,0x00,0x00,0x08,0x0a,0x00,0x00,0x01,0x05,0x00,0x00,0x02,0x06,0x00,0x00,0x00,0x00,"
                         "0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0xff,0x09,0x00,0x00");
    // A code no target has empties the text.
    nb_kit::TestLog log;
    // 0x33 is the code of no target. One such entry drops the text of all eight, even though the
    // other seven are valid.
    Bytes bad = entries({{2}, {0x33, 0x05, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
                         {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}});
    ASSERT_GE(report(3, 0x01, 2, 17, bad), 0);
    // Starts at a value the decoder does not return, so the 0 below is known to be written by it:
    // a bad code is logged and empties the text but is no failure.
    int result = -9;
    EXPECT_EQ(decode(s, &result), "");
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(log.has("vqe_dec_gpiinaction: Illegal Target.")) << log.text();
}

// The same stored codes read differently by processor. From processor 3 a 0x11 is shown as target
// 1, from processor 4 as target 4; likewise 0x22 is 2 or 8. The plain codes 1 and 2 shift in the
// same way, and 0xFF stays 0xFF.
TEST_F(VqeFeatGpi, InputActionDecoderInDualProcessorMode)
{
    dual_processor();
    CmdString_t row = leaf(2, 17, vqe_enc_gpiinaction, vqe_dec_gpiinaction);
    Bytes data = entries({{0}, {0x11, 0x01, 0x00, 0x10}, {0x22, 0x0C, 0, 0}, {0x01, 0x09, 0, 0}, {0x02, 0x0A, 0, 0},
                          {0xFF, 0x0B, 1, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}});
    // The three empty entries that end the list, twelve fields with a leading comma so that the
    // string can be appended.
    const std::string zeros = ",0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00";
    struct {
        uint16_t hostinfo;
        uint8_t host;
        std::string text;
    } cases[] = {
        {1, 3, "0x01,0x01,0x0010,0x00,0x02,0x0c,0x00,0x00,0x01,0x09,0x00,0x00,0x02,0x0a,0x00,0x00,0xff,0x0b,0x01,0x00" +
                   zeros},
        {2, 4, "0x04,0x01,0x0010,0x00,0x08,0x0c,0x00,0x00,0x04,0x09,0x00,0x00,0x08,0x0a,0x00,0x00,0xff,0x0b,0x01,0x00" +
                   zeros},
    };
    for (const auto &c : cases) {
        ASSERT_GE(report(c.host, 0x01, 2, 17, data), 0);
        ClientCmdData_t r = gpi(&row, CMDID_ADD, "", 0);
        // hostinfo selects whose mirror is read and must agree with the processor of the report: 1
        // goes with processor 3, 2 with processor 4.
        r.hostinfo = c.hostinfo;
        nb_kit::Subscription s;
        subscribe(s, r);
        EXPECT_EQ(decode(s), c.text) << int(c.host);
    }
    // VQE3 and VQE4 are written as VQE1 and VQE2: a stored 0x44 or 8 is
    // not shown at all.
    for (uint8_t t : {0x44, 0x88, 0x04, 0x08}) {
        Bytes other = data;
        // Offset 25 is the target byte of the seventh entry, past the port and six entries; the
        // next byte is its action. Action 4 is used because it accepts a VQE target with zero
        // arguments, which leaves the target code as the reason for the empty text.
        other[1 + 4 * 6] = t;
        other[1 + 4 * 6 + 1] = 0x04;
        ASSERT_GE(report(3, 0x01, 2, 17, other), 0);
        nb_kit::Subscription s;
        subscribe(s, gpi(&row, CMDID_ADD, "", 0));
        EXPECT_EQ(decode(s), "") << int(t);
    }
}

// ---- copy and swap ------------------------------------------------------------------

class VqeFeatCopySwap : public Fixture {
protected:
    // cmd2 is 3 for the first command; the encoder adds num_arg1, so 0, 1 and 2 give the items 3,
    // 4 and 5.
    CmdString_t row = leaf(0, 3, vqe_enc_copyswap);
    // The VQE row under Copy, Swap and Undo (flag byte 0x41).
    ClientCmdData_t cs(int cmdid, const char *value, uint16_t which)
    {
        ClientCmdData_t r = nb_kit::record(&row, cmdid, value);
        r.num_arg1 = which;
        r.vqe_sendcm = VQE_SENDCM_EXPLICIT;
        r.sendhostinfo = VQE_SHI_CHOOSE;
        return r;
    }
};

// Channels 1 to 4 belong to processor 3 and 5 to 8 to processor 4. The first number picks the
// processor, and each number becomes a bit by its place in its group of four. "2,7" gives 02 and
// 04. A second message repeats the bits in the high nibble, 20 and 40. Copy sends two masks, swap
// joins them in one ("5,7" is 01 | 04 = 05), and undo uses the first number alone.
TEST_F(VqeFeatCopySwap, LowAndHighChannelGroups)
{
    struct {
        uint16_t which;
        const char *value;
        Msgs msgs;
    } cases[] = {
        {0, "2,7", {"03 08 06 01 80 00 03 02 04", "03 08 06 01 80 00 03 20 40"}},
        {0, "4,1", {"03 08 06 01 80 00 03 08 01", "03 08 06 01 80 00 03 80 10"}},
        {1, "5,7", {"04 08 05 01 80 00 04 05", "04 08 05 01 80 00 04 50"}},
        {1, " 8 , 6 ", {"04 08 05 01 80 00 04 0A", "04 08 05 01 80 00 04 A0"}},
        {2, "3", {"03 08 05 01 80 00 05 04", "03 08 05 01 80 00 05 40"}},
        {2, "6", {"04 08 05 01 80 00 05 02", "04 08 05 01 80 00 05 20"}},
        {2, "6,1", {"04 08 05 01 80 00 05 02", "04 08 05 01 80 00 05 20"}},
    };
    for (const auto &c : cases) {
        ClientCmdData_t r = cs(CMDID_PUT, c.value, c.which);
        Enc e = encode(vqe_enc_copyswap, r);
        EXPECT_EQ(e.result, 0) << c.value;
        EXPECT_EQ(e.msgs, c.msgs) << c.value;
    }
}

// Four processors with two channels each: channel n goes to processor 3 + (n - 1) / 2 with bit (n
// - 1) % 2. For "7,8" that is processor 6 with the masks 01 and 02, then 10 and 20 for the high
// group.
TEST_F(VqeFeatCopySwap, DualProcessorChannelsAreTwoPerProcessor)
{
    dual_processor();
    struct {
        uint16_t which;
        const char *value;
        Msgs msgs;
    } cases[] = {
        {0, "7,8", {"06 08 06 01 80 00 03 01 02", "06 08 06 01 80 00 03 10 20"}},
        {0, "3,4", {"04 08 06 01 80 00 03 01 02", "04 08 06 01 80 00 03 10 20"}},
        {1, "5,6", {"05 08 05 01 80 00 04 03", "05 08 05 01 80 00 04 30"}},
        {0, "1,2", {"03 08 06 01 80 00 03 01 02", "03 08 06 01 80 00 03 10 20"}},
        {2, "8", {"06 08 05 01 80 00 05 02", "06 08 05 01 80 00 05 20"}},
    };
    for (const auto &c : cases) {
        ClientCmdData_t r = cs(CMDID_SET, c.value, c.which);
        Enc e = encode(vqe_enc_copyswap, r);
        EXPECT_EQ(e.result, 0) << c.value;
        EXPECT_EQ(e.msgs, c.msgs) << c.value;
    }
}

// Channels run from 1 to 8, and a copy needs exactly two of them parted by one comma. The log
// quotes the value as it was given.
TEST_F(VqeFeatCopySwap, Refusals)
{
    for (const char *bad : {"0,3", "2", "2,9", "2,x", "2,3,4", "2,,3", "", "9", "-1,2", "2;3"}) {
        nb_kit::TestLog log;
        ClientCmdData_t r = cs(CMDID_PUT, bad, 0);
        EXPECT_EQ(encode(vqe_enc_copyswap, r).result, -1) << bad;
        EXPECT_TRUE(log.has(std::string("vqe_enc_copyswap: illegal channels [") + bad + "].")) << bad << log.text();
    }
    // Undo is content with one number, but the range still holds, so 0 is refused.
    ClientCmdData_t u = cs(CMDID_PUT, "0", 2);
    EXPECT_EQ(encode(vqe_enc_copyswap, u).result, -1);
    nb_kit::TestLog log;
    // Command index 3 would be item 3 + 3 = 6, which is the number the log shows. The channels are
    // valid here, so the index alone causes the refusal.
    ClientCmdData_t r = cs(CMDID_PUT, "1,2", 3);
    EXPECT_EQ(encode(vqe_enc_copyswap, r).result, -1);
    EXPECT_TRUE(log.has("vqe_enc_copyswap: illegal command [6].")) << log.text();
    for (int verb : {CMDID_READ, CMDID_ADD, CMDID_ASSIGN, CMDID_DEFAULT}) {
        ClientCmdData_t v = cs(verb, "1,2", 0);
        EXPECT_EQ(encode(vqe_enc_copyswap, v).result, -1) << verb;
    }
}

// ---- spotlight ---------------------------------------------------------------------------

TEST_F(VqeFeatCopySwap, Spotlight)
{
    // Both numbers go out as plain bytes, without the channel masks and the second message of the
    // copy above. F0 is cmd1 112 (0x70) with the write bit.
    CmdString_t copy = leaf(112, 32, vqe_enc_sptlgt_copyswap);
    ClientCmdData_t r = vqe1_record(&copy, CMDID_PUT, "1,3");
    EXPECT_EQ(encode(vqe_enc_sptlgt_copyswap, r).msgs, (Msgs{"03 08 06 01 F0 00 20 01 03"}));
    // Exactly two numbers that each fit a byte: 256 is refused, and so is an empty field between
    // commas.
    for (const char *bad : {"1", "1,x", "1,2,3", "256,1", "", "1,,2"}) {
        nb_kit::TestLog log;
        ClientCmdData_t b = vqe1_record(&copy, CMDID_SET, bad);
        EXPECT_EQ(encode(vqe_enc_sptlgt_copyswap, b).result, -1) << bad;
        EXPECT_TRUE(log.has(std::string("vqe_enc_sptlgt_copyswap: illegal value [") + bad + "].")) << log.text();
    }
    r.cmdid = CMDID_READ;
    EXPECT_EQ(encode(vqe_enc_sptlgt_copyswap, r).result, -1);
    // Undo has no data, so a put with an empty value is valid and the count is 4.
    CmdString_t undo = leaf(112, 34, vqe_enc_sptlgt_undo);
    ClientCmdData_t u = vqe1_record(&undo, CMDID_PUT, "");
    EXPECT_EQ(encode(vqe_enc_sptlgt_undo, u).msgs, (Msgs{"03 08 04 01 F0 00 22"}));
    u.cmdid = CMDID_ADD;
    EXPECT_EQ(encode(vqe_enc_sptlgt_undo, u).result, -1);
}

// ---- monitor select ------------------------------------------------------------------------

class VqeFeatMonitor : public Fixture {
protected:
    CmdString_t row = leaf(2, 10, vqe_enc_monitor_select, vqe_dec_monitor_select);
    // Reference count of monitor entry k on unit u, channel ch.
    static int refcount(int u, int ch, int k)
    {
        // The address walk needs a message that names the entry; its first data byte is the entry
        // number. The offset it finds is relative to one channel's area, so unit and channel are
        // added as whole block sizes.
        Bytes q = vqe_msg(3, 0x01, 2, 10, {static_cast<uint8_t>(k)});
        VqeAddrWalk w{};
        EXPECT_EQ(vqe_addr_walk(q.data(), &w), 0);
        const auto *h = reinterpret_cast<const MirrorItemHeader *>(VqeBuf + u * VQE_UNIT_SIZE + ch * VQE_CHANNEL_SIZE +
                                                                    w.offset);
        return h->refcount;
    }
};

// A put or set needs exactly three numbers from 0 to 255, parted by commas or blanks. A default is
// a write under 83 with a single 00.
TEST_F(VqeFeatMonitor, Encoder)
{
    struct {
        int cmdid;
        const char *value;
        const char *msg; // null: refused
    } cases[] = {
        {CMDID_PUT, "1, 2, 3", "03 08 07 01 82 00 0A 01 02 03"},
        {CMDID_SET, "4 5 255", "03 08 07 01 82 00 0A 04 05 FF"},
        {CMDID_ASSIGN, "", "03 08 04 01 82 00 0A"},
        {CMDID_DEFAULT, "", "03 08 05 01 83 00 0A 00"},
        {CMDID_READ, "", "03 08 04 01 02 00 0A"},
        {CMDID_PUT, "1,2", nullptr},
        {CMDID_PUT, "1,2,300", nullptr},
        {CMDID_PUT, "a,b,c", nullptr},
        {CMDID_PUT, "1,2,3,4", nullptr},
        {CMDID_RAW, "", nullptr},
        {CMDID_LOGIN, "", nullptr},
    };
    nb_kit::TestLog log;
    for (const auto &c : cases) {
        ClientCmdData_t r = vqe1_record(&row, c.cmdid, c.value);
        Enc e = encode(vqe_enc_monitor_select, r);
        if (c.msg == nullptr) {
            EXPECT_EQ(e.result, -1) << c.value;
            continue;
        }
        EXPECT_EQ(e.result, 0) << c.msg;
        EXPECT_EQ(e.msgs, (Msgs{c.msg}));
    }
    EXPECT_TRUE(log.has("vqe_enc_monitor_select: illegal value [1,2,300].")) << log.text();
}

// A reference verb builds no message: it returns 0 with an empty list and changes the counts in
// the mirror. One call covers entries 0 to 3; the checks sample the first and a far unit and
// channel.
TEST_F(VqeFeatMonitor, SubscriptionCountsTheFourEntries)
{
    ClientCmdData_t r = vqe1_record(&row, CMDID_FIRSTREF);
    Enc e = encode(vqe_enc_monitor_select, r);
    EXPECT_EQ(e.result, 0);
    EXPECT_TRUE(e.msgs.empty());
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(refcount(0, 0, k), 1) << k;
        EXPECT_EQ(refcount(3, 7, k), 1) << k;
    }
    encode(vqe_enc_monitor_select, r);
    EXPECT_EQ(refcount(1, 2, 3), 2);
    // Three releases against two references: the count stops at 0 and does not go below it.
    r.cmdid = CMDID_LASTREF;
    encode(vqe_enc_monitor_select, r);
    encode(vqe_enc_monitor_select, r);
    encode(vqe_enc_monitor_select, r);
    for (int k = 0; k < 4; k++)
        EXPECT_EQ(refcount(0, 0, k), 0) << k;
}

TEST_F(VqeFeatMonitor, DecoderQueuesALinePerChangedEntry)
{
    const char *path = "Engineering Setup@VQE@Output@Monitor Output@VQE1#";
    nb_kit::Subscription s;
    subscribe(s, vqe1_record(&row, CMDID_ADD), path);
    // The entry's cid is a mask with one bit per client, so 0x5 is bit 0 and bit 2.
    s.entry.cid = 0x5; // clients 0 and 2
    ASSERT_GE(report(3, 0x01, 2, 10, {0, 5, 6}), 0);
    ASSERT_GE(report(3, 0x01, 2, 10, {2, 7, 8}), 0);
    int result = 0;
    // One decode can yield several lines, more than its single text can hold. It puts them in the
    // client queues itself and returns 1; the text holds the last line, here entry 2.
    std::string v = decode(s, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(v, "2,7,8");
    for (int cid : {0, 2})
        EXPECT_EQ(nb_kit::client_lines(cid),
                  (std::vector<std::string>{std::string(path) + "0,5,6", std::string(path) + "2,7,8"}));
    EXPECT_TRUE(nb_kit::client_lines(1).empty());
    // Emptied so that the checks below see new lines and not those queued above.
    remove_all_client_sendqueue(0);
    remove_all_client_sendqueue(2);
    // The need-send step ran: nothing new.
    EXPECT_EQ(decode(s, &result), "");
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(nb_kit::client_lines(0).empty());
    // In tally mode the change state is not asked: all four entries are sent, and 1 and 3, which
    // were not reported, show as zeros.
    TallyMode = 1;
    decode(s);
    EXPECT_EQ(nb_kit::client_lines(0),
              (std::vector<std::string>{std::string(path) + "0,5,6", std::string(path) + "1,0,0",
                                        std::string(path) + "2,7,8", std::string(path) + "3,0,0"}));
    // The lines end in CR LF.
    SendQueue_t *q = client_sendqueue_head(0);
    ASSERT_NE(q, nullptr);
    // Read from the raw buffer, as client_lines gives the same line without its ending.
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(q->buf), q->length), std::string(path) + "0,5,6\r\n");
}

// Runs the path from the encoder through the subscription list to the client queue. An add stays
// until it is removed, while a get leaves the list by itself after its answer. The counts must
// return to 0 both ways.
TEST_F(VqeFeatMonitor, ThroughTheSubscriptionList)
{
    InitInfo.ReadTallyDataInterval = 0;
    const std::string path = "Engineering Setup@VQE@Output@Monitor Output@VQE1#";
    for (int verb : {CMDID_ADD, CMDID_GET}) {
        ClientCmdData_t r = vqe1_record(&row, verb);
        // In the record cid is a client number and not a mask: the lines arrive at client 3.
        r.cid = 3;
        snprintf(r.arg, sizeof r.arg, "%s", path.c_str());
        CmdData *list = nullptr;
        ASSERT_EQ(vqe_enc_monitor_select(&r, &list), 0);
        static unsigned char block[CDMB_CMD_SIZE];
        int length = 0;
        // The message list is packed into one block. The list is handed over as that block and its
        // length, so the messages can be freed before the add.
        create_readwrite_command(&r, list, &length, block);
        cmddata_free(&list);
        ASSERT_EQ(add_to_cdmb(&r, length, block), 0);
        // The daemon told the encoder of the new subscription.
        EXPECT_EQ(refcount(0, 0, 2), 1) << verb;
        ASSERT_GE(report(3, 0x01, 2, 10, {2, 7, 8}), 0);
        read_tallydata();
        EXPECT_EQ(nb_kit::client_lines(3), (std::vector<std::string>{path + "2,7,8"})) << verb;
        remove_all_client_sendqueue(3);
        // Removal uses the same record, block and length as the add did. For a get there is
        // nothing left to remove at this point.
        if (verb == CMDID_ADD) {
            r.cmdid = CMDID_REMOVE;
            EXPECT_EQ(remove_from_cdmb(&r, length, block), 0);
        }
        // The last subscriber gone (a get after its answer): counts back.
        EXPECT_EQ(Clientdmb_top, nullptr) << verb;
        EXPECT_EQ(refcount(0, 0, 2), 0) << verb;
    }
}

} // namespace
