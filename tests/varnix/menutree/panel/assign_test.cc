// Panel button, bus and router assignments: the bytes each encoder sends
// by verb and value, the refusals of values outside their tables, the
// ten-key default tables of the four GXN modes, the router name blocks,
// and the decoders reading the panel's reports back from the mirror.
#include "tests/varnix/support/xfer_kit.h"
#include "varnix/menutree/device/devctl.h"

using namespace xfer_kit;

namespace {

// Each test builds a record on one of the rows below, runs the row's own encoder and compares the
// queued messages as hex text. For decoders the panel's report is written into the mirror first,
// and the decoder then runs on the request that the same row's encoder produced. A wrong subscribe
// request therefore also shows up in the decoder tests.
class PanelAssign : public Fixture {
protected:
    // Encodes a record on a row made for the test.
    Encoded enc(const CmdString_t &row, int cmdid, const std::string &value, uint16_t aid, uint16_t a1 = 0,
                uint16_t a2 = 0)
    {
        ClientCmdData_t r = record(&row, cmdid, value, aid, a1, a2);
        return encode_with(row.encfunc, r);
    }
    // The decoder of row on the read it subscribed with.
    std::string dec(const CmdString_t &row, uint16_t aid, uint16_t a1, uint16_t a2, int *result = nullptr)
    {
        // The value stays empty because a subscribe request carries only the address of the
        // element, never a value.
        ClientCmdData_t r = record(&row, CMDID_ADD, "", aid, a1, a2);
        Encoded e = encode_with(row.encfunc, r);
        // A non-fatal check, since gtest's ASSERT macros cannot be used in a function that returns
        // a string. The helper runs on after a failure, so the next step falls back to an empty
        // text instead of indexing an empty vector.
        EXPECT_EQ(e.messages.size(), 1u);
        Subscription s;
        nb_kit::subscribe(s, {bytes(e.messages.empty() ? "" : e.messages[0])}, r);
        return swr_kit::decode_with(row.decfunc, s, result);
    }
    // Comparing with a whole vector rather than with the first message also fails the test when an
    // encoder queues a second message.
    static std::vector<std::string> one(const char *m) { return {m}; }
};

// The row's code supplies the two command bytes of the frame, and a write sets the top bit: 0x1012
// goes out as 10 12 in a read and as 90 12 in a put.
const CmdString_t DskRow = leaf(0x1012, 0, pnl_enc_dskfaderbtnassign, pnl_dec_dskfaderbtnassign);
const CmdString_t CompactRow = leaf(0x1058, 0, pnl_enc_ky_assign_data2_with_numarg1, pnl_dec_ky_assign_data2_with_numarg1);
const CmdString_t TenKeyRow = leaf(0x1030, 0, pnl_enc_10keybuttonassign, pnl_dec_10keybuttonassign);
// Shares its code with the ten-key row above: both write the same button element, this one with a
// single code per button, the other with four.
const CmdString_t DefaultRow = leaf(0x1030, 0, pnl_enc_10keybutton_default);
// The code is 0 because this encoder queues no message; it only stores the mode that the default
// row's encoder picks its table by.
const CmdString_t GxnRow = leaf(0, 0, pnl_enc_10keybutton_gxn);
const CmdString_t RecallRow = leaf(0x1043, 0, pnl_enc_regselall_defaultrecall);
const CmdString_t LinkRow = leaf(0x1009, 0, pnl_enc_keytranslink, pnl_dec_keytranslink);
const CmdString_t NextRow = leaf(0x1023, 0, pnl_enc_nexttransall, pnl_dec_nexttransall);
const CmdString_t KeyUnitRow = leaf(0x0000, 0, pnl_enc_data8_with_numarg1, pnl_dec_data8);
const CmdString_t ProtectRow = leaf(0x0007, 0, pnl_enc_data8_with_numarg1, pnl_dec_data8);
// Has the same code as the key-unit row. Only the encoder decides whether four bytes of a number
// or eight bytes of text follow the index.
const CmdString_t HexRow = leaf(0x0000, 0, pnl_enc_data4_with_numarg1, pnl_dec_data4);
const CmdString_t XptRow = leaf(0x0002, 0, pnl_enc_byte_with_xpt, pnl_dec_byte_std);
const CmdString_t DestNameRow = leaf(0x0003, 0, pnl_enc_data17_name_with_router, pnl_dec_data17);
const CmdString_t SrcNameRow = leaf(0x0004, 0, pnl_enc_data17_name_with_router, pnl_dec_data17);
const CmdString_t ButtonNameRow = leaf(0x0005, 0, pnl_enc_data17_name_tbl_with_router, pnl_dec_data17);
const CmdString_t BlockRow = leaf(0x0006, 0, pnl_enc_data17_name_block_with_router);

} // namespace

// ---- DSK fader buttons --------------------------------------------------------------

TEST_F(PanelAssign, DskFaderPpKey4OnModule2Key0SendsBankThenKey)
{
    // Length 08 counts what follows it: aid 00 0A, command 90 12, module 02, key 00, then the
    // value as bank 00 and key 03. Key names count from 1 and the codes from 0, so Key4 is 03.
    Encoded e = enc(DskRow, CMDID_PUT, "P/P,Key4", 10, 2, 0);
    EXPECT_EQ(e.result, 0);
    EXPECT_EQ(e.messages, one("00 04 00 08 00 0A 90 12 02 00 00 03"));
    EXPECT_EQ(enc(DskRow, CMDID_SET, "M/E-3,Key1", 10, 3, 3).messages, one("00 04 00 08 00 0A 90 12 03 03 03 00"));
    EXPECT_EQ(enc(DskRow, CMDID_PUT, "M/E-1,Key2", 10, 0, 1).messages, one("00 04 00 08 00 0A 90 12 00 01 01 01"));
    EXPECT_EQ(enc(DskRow, CMDID_PUT, "M/E-2,Key3", 10, 1, 2).messages, one("00 04 00 08 00 0A 90 12 01 02 02 02"));
}

TEST_F(PanelAssign, DskFaderTextsOutsideTheListAreRefused)
{
    // The match is exact: case, blanks, a trailing comma and a cut-off key name each make the text
    // unknown, and this encoder then reports -1.
    for (const char *v : {"P/P1,Key1", "P/P,Key5", "M/E-4,Key1", "M/E-1,Key", "P/P", "P/P,", ",Key1", "",
                          "p/p,Key1", "P/P,key1", "P/P ,Key1", "P/P,Key1,", "P/P,Key1 ", "M/E1,Key1"}) {
        Encoded e = enc(DskRow, CMDID_PUT, v, 10, 2, 0);
        EXPECT_EQ(e.result, -1) << v;
        EXPECT_TRUE(e.messages.empty()) << v;
    }
    EXPECT_TRUE(logged("pnl_enc_dskfaderbtnassign: illegal bank and key [P/P1,Key1], nothing sent.")) << log();
    // Module and key indexes beyond 3.
    EXPECT_EQ(enc(DskRow, CMDID_PUT, "P/P,Key1", 10, 4, 0).result, -1);
    // The index limits hold for reads as well, so an element that does not exist cannot be
    // subscribed to.
    EXPECT_EQ(enc(DskRow, CMDID_ADD, "", 10, 0, 4).result, -1);
}

TEST_F(PanelAssign, DskFaderVerbsFollowThePanelRules)
{
    EXPECT_EQ(enc(DskRow, CMDID_ADD, "", 10, 2, 1).messages, one("00 04 00 06 00 0A 10 12 02 01"));
    EXPECT_EQ(enc(DskRow, CMDID_INITREAD, "", 10, 2, 1).messages, one("00 04 00 06 00 0A 10 12 02 01"));
    // An assign uses the write form 90 12 but leaves the value out: length 06 covers aid, command,
    // module and key, and the text given is not sent.
    EXPECT_EQ(enc(DskRow, CMDID_ASSIGN, "P/P,Key1", 10, 2, 1).messages, one("00 04 00 06 00 0A 90 12 02 01"));
    for (int verb : {CMDID_LOGIN, CMDID_LOGOUT, CMDID_UNKNOWN, CMDID_FIRSTREF, CMDID_LASTREF, CMDID_RAW,
                     CMDID_DEFAULT})
        EXPECT_EQ(enc(DskRow, verb, "P/P,Key1", 10, 2, 1).result, -1) << verb;
}

TEST_F(PanelAssign, DskFaderDecoderReadsBankAndKeyOnlyWhenChanged)
{
    // The level is set before the first decode because the "no need to update" line is checked
    // below.
    Log_SetLevel(0);
    int result = 0;
    // With no report in the mirror the decoder gives an empty text but result 0: an unchanged item
    // is not an error, and callers must tell the two apart by the result.
    EXPECT_EQ(dec(DskRow, 10, 2, 0, &result), "");
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(logged("pnl_dec_dskfaderbtnassign: no need to update knob value.")) << log();
    // A report has the read form 10 12 with the value behind the address: bank 03 and key 01 read
    // back as M/E-3 and Key2.
    swr_kit::panel_write(bytes("00 04 00 08 00 0A 10 12 02 00 03 01"));
    EXPECT_EQ(dec(DskRow, 10, 2, 0), "M/E-3,Key2");
    swr_kit::panel_write(bytes("00 04 00 08 00 0A 10 12 02 00 00 03"));
    EXPECT_EQ(dec(DskRow, 10, 2, 0), "P/P,Key4");
    // A bank or key code outside 0-3 gives no text.
    swr_kit::panel_write(bytes("00 04 00 08 00 0A 10 12 02 00 04 00"));
    EXPECT_EQ(dec(DskRow, 10, 2, 0), "");
    swr_kit::panel_write(bytes("00 04 00 08 00 0A 10 12 02 00 00 09"));
    EXPECT_EQ(dec(DskRow, 10, 2, 0), "");
    // Another element stays unchanged.
    EXPECT_EQ(dec(DskRow, 10, 1, 0), "");
}

// ---- compact key and ten-key region assigns ------------------------------------------

TEST_F(PanelAssign, CompactKeyModuleSendsTwoCodes)
{
    // In these codes the high digit is the bank and the low digit the key counted from 1: PP Key1
    // is 01 and ME3 Key4 is 34.
    EXPECT_EQ(enc(CompactRow, CMDID_PUT, "PP Key1,ME3 Key4", 10, 0x12).messages,
              one("00 04 00 07 00 0A 90 58 12 01 34"));
    // A key without a bank takes F as its high digit, so Key2 is F2. Default goes out as FF, the
    // code the decoder reads back as "No Assign", so that text does not survive a round trip.
    EXPECT_EQ(enc(CompactRow, CMDID_PUT, "Key2,Default", 10, 0x63).messages, one("00 04 00 07 00 0A 90 58 63 F2 FF"));
    EXPECT_EQ(enc(CompactRow, CMDID_READ, "", 10, 0x12).messages, one("00 04 00 05 00 0A 10 58 12"));
    // A text outside the table, or a missing one: nothing is sent.
    for (const char *v : {"PP Key1,Foo", "PP Key1", "PP Key1,ME3 Key4,Key1", ",Key1", "", "pp key1,Key1"}) {
        // Unlike the DSK encoder, this one returns 0 for a text it does not know. Only the empty
        // message list shows that nothing went out, so both are checked.
        Encoded e = enc(CompactRow, CMDID_PUT, v, 10, 0x12);
        EXPECT_EQ(e.result, 0) << v;
        EXPECT_TRUE(e.messages.empty()) << v;
    }
    EXPECT_TRUE(logged("pnl_convert_byte_std: could not found [Foo].")) << log();
}

TEST_F(PanelAssign, CompactKeyDecoderGivesBothTexts)
{
    swr_kit::panel_write(bytes("00 04 00 07 00 0A 10 58 12 01 FF"));
    EXPECT_EQ(dec(CompactRow, 10, 0x12, 0), "PP Key1,No Assign");
    swr_kit::panel_write(bytes("00 04 00 07 00 0A 10 58 12 21 F4"));
    EXPECT_EQ(dec(CompactRow, 10, 0x12, 0), "ME2 Key1,Key4");
    swr_kit::panel_write(bytes("00 04 00 07 00 0A 10 58 12 31 14"));
    EXPECT_EQ(dec(CompactRow, 10, 0x12, 0), "ME3 Key1,ME1 Key4");
    // Module 0x13 has had no report; the one written for 0x12 must not answer for it.
    EXPECT_EQ(dec(CompactRow, 10, 0x13, 0), "");
}

TEST_F(PanelAssign, TenKeyRegionButtonSendsFourCodes)
{
    // The button number comes first, then the four codes in the order of the texts. Length 09 is
    // aid 2, command 2, button 1 and codes 4.
    EXPECT_EQ(enc(TenKeyRow, CMDID_PUT, "P/P,M/E1,VQE1,MASTER", 10, 3).messages,
              one("00 04 00 09 00 0A 90 30 03 00 01 20 80"));
    // Button 22 is 16 in hex, and "No Assign" is FF here too, so a button can leave some of its
    // four places empty.
    EXPECT_EQ(enc(TenKeyRow, CMDID_SET, "DEV12,MACRO,No Assign,RTR", 10, 22).messages,
              one("00 04 00 09 00 0A 90 30 16 6B 45 FF 43"));
    // Exactly four known texts are needed. One unknown name such as VQE13 holds back the whole
    // message, so a button is never written in part, while the result stays 0.
    for (const char *v : {"P/P,M/E1,VQE1", "P/P,M/E1,VQE1,MASTER,P/P", "P/P,M/E1,VQE13,MASTER", ""}) {
        Encoded e = enc(TenKeyRow, CMDID_PUT, v, 10, 3);
        EXPECT_EQ(e.result, 0) << v;
        EXPECT_TRUE(e.messages.empty()) << v;
    }
    swr_kit::panel_write(bytes("00 04 00 09 00 0A 10 30 03 00 01 20 80"));
    EXPECT_EQ(dec(TenKeyRow, 10, 3, 0), "P/P,M/E1,VQE1,MASTER");
}

// Pairs a GXN mode word with the complete list of messages that the default encoder sends while
// that mode is set.
struct GxnCase {
    const char *value;
    std::vector<std::string> messages;
};

// The tables below give the codes in decimal and the frame shows them in hex: button 5 with code
// 255 ends in 05 FF. Both numbers must fit in a byte, as %02X prints more digits for a larger one.
std::string default_msg(int button, int code)
{
    char t[64];
    snprintf(t, sizeof t, "00 04 00 06 00 0A 90 30 %02X %02X", button, code);
    return t;
}

// Gives consecutive buttons their codes: the code at index i belongs to button first + i. The list
// is compared in order, so the sequence of the messages is checked too.
std::vector<std::string> defaults(int first, const std::vector<int> &codes)
{
    std::vector<std::string> out;
    for (size_t i = 0; i < codes.size(); i++)
        out.push_back(default_msg(first + static_cast<int>(i), codes[i]));
    return out;
}

TEST_F(PanelAssign, TenKeyDefaultFollowsEachOfTheFourGxnModes)
{
    // The position of a row is its mode number, which the loop counts up from 0, so a new word
    // inserted in the middle would shift the modes after it. The last mode starts at button 8 and
    // leaves buttons 1 to 7 alone.
    const GxnCase cases[] = {
        {"false", defaults(1, {1, 2, 3, 0, 255, 4, 5, 6, 7, 67, 32, 33, 34, 35, 96, 36, 37, 38, 39, 97, 64, 65})},
        {"true", defaults(1, {1, 0, 4, 5, 32, 33, 34, 35, 64, 65, 255, 255})},
        {"6444ERegSel", defaults(1, {32, 33, 1, 2, 0, 7, 96})},
        {"6444EMemRcl", defaults(8, {1, 0, 128, 4, 5, 6, 8, 9, 10, 11, 69, 97, 64, 65, 67})},
    };
    // Mode 0 at start.
    EXPECT_EQ(pnl_10keybutton_gxn_mode(), 0);
    // Has to come before the loop, which changes the mode. It shows that the default works without
    // any GXN put and equals the "false" table.
    EXPECT_EQ(enc(DefaultRow, CMDID_PUT, "", 10).messages, cases[0].messages);
    int mode = 0;
    for (const GxnCase &c : cases) {
        // A GXN put takes effect in two steps: it sends nothing itself, and only the next default
        // put or set sends the table of the new mode.
        Encoded g = enc(GxnRow, CMDID_PUT, c.value, 10);
        EXPECT_EQ(g.result, 0) << c.value;
        EXPECT_TRUE(g.messages.empty()) << c.value;
        EXPECT_EQ(pnl_10keybutton_gxn_mode(), mode++) << c.value;
        Encoded e = enc(DefaultRow, CMDID_SET, "", 10);
        EXPECT_EQ(e.result, 0);
        EXPECT_EQ(e.messages, c.messages) << c.value;
    }
    EXPECT_EQ(cases[0].messages.size(), 22u);
    EXPECT_EQ(cases[3].messages.size(), 15u);
    // Literal frames check the helper functions as well as the encoder. With 15 codes from button
    // 8 on, the last one is button 22, or 16 in hex, and code 67 is 43.
    EXPECT_EQ(cases[3].messages.front(), "00 04 00 06 00 0A 90 30 08 01");
    EXPECT_EQ(cases[3].messages.back(), "00 04 00 06 00 0A 90 30 16 43");
}

TEST_F(PanelAssign, GxnValueOutsideItsWordsLeavesTheMode)
{
    // Starts from mode 3 rather than 0, so that a refused value falling back to the start mode
    // would be noticed.
    ASSERT_EQ(enc(GxnRow, CMDID_PUT, "6444EMemRcl", 10).result, 0);
    // The words are case-sensitive and untrimmed, and the mode's number is not accepted in place
    // of its word.
    for (const char *v : {"6444ERegsel", "TRUE", "", "true ", "3"}) {
        EXPECT_EQ(enc(GxnRow, CMDID_PUT, v, 10).result, -1) << v;
        EXPECT_EQ(pnl_10keybutton_gxn_mode(), 3) << v;
    }
    EXPECT_TRUE(logged("pnl_enc_10keybutton_gxn: illegal value [TRUE], GXN mode stays [3].")) << log();
    EXPECT_EQ(enc(GxnRow, CMDID_GET, "", 10).result, -1);
    // The reset brings mode 0 back.
    pnl_assign_reset();
    EXPECT_EQ(pnl_10keybutton_gxn_mode(), 0);
}

TEST_F(PanelAssign, DefaultAndDefaultRecallArePutOrSetOnly)
{
    // The recall carries no operand: length 04 is just aid and command, and the "x" given with the
    // set below is dropped.
    EXPECT_EQ(enc(RecallRow, CMDID_PUT, "", 10).messages, one("00 04 00 04 00 0A 90 43"));
    EXPECT_EQ(enc(RecallRow, CMDID_SET, "x", 10).messages, one("00 04 00 04 00 0A 90 43"));
    for (int verb : {CMDID_ADD, CMDID_REMOVE, CMDID_GET, CMDID_ASSIGN, CMDID_READ, CMDID_INITREAD, CMDID_DEFAULT}) {
        EXPECT_EQ(enc(RecallRow, verb, "", 10).result, -1) << verb;
        EXPECT_EQ(enc(DefaultRow, verb, "", 10).result, -1) << verb;
    }
}

// ---- key trans link and next trans all -------------------------------------------------

TEST_F(PanelAssign, KeyTransLinkKeyNumberGivesModuleAndKey)
{
    // Sixteen key numbers map to four modules of four keys, with the last group on module 0. In
    // numbers, the module is (key / 4 + 1) % 4 and the key on it is key % 4: key 13 gives (3 + 1)
    // % 4 = 0 and 1, key 7 gives 2 and 3.
    struct {
        uint16_t key;
        const char *msg;
    } rows[] = {
        {0, "00 04 00 07 00 0A 90 09 01 00 1F"},  {3, "00 04 00 07 00 0A 90 09 01 03 1F"},
        {4, "00 04 00 07 00 0A 90 09 02 00 1F"},  {7, "00 04 00 07 00 0A 90 09 02 03 1F"},
        {8, "00 04 00 07 00 0A 90 09 03 00 1F"},  {11, "00 04 00 07 00 0A 90 09 03 03 1F"},
        {12, "00 04 00 07 00 0A 90 09 00 00 1F"}, {13, "00 04 00 07 00 0A 90 09 00 01 1F"},
        {15, "00 04 00 07 00 0A 90 09 00 03 1F"},
    };
    for (const auto &c : rows)
        EXPECT_EQ(enc(LinkRow, CMDID_PUT, "1F", 10, c.key).messages, one(c.msg)) << c.key;
    // A read stops after module and key, so its length is 06 instead of 07.
    EXPECT_EQ(enc(LinkRow, CMDID_ADD, "", 10, 13).messages, one("00 04 00 06 00 0A 10 09 00 01"));
    // The value is always read as hex; a single digit, lower case and a 0x prefix are accepted.
    EXPECT_EQ(enc(LinkRow, CMDID_PUT, "a", 10, 13).messages, one("00 04 00 07 00 0A 90 09 00 01 0A"));
    EXPECT_EQ(enc(LinkRow, CMDID_PUT, "0xff", 10, 13).messages, one("00 04 00 07 00 0A 90 09 00 01 FF"));
}

TEST_F(PanelAssign, KeyTransLinkRefusesKeyAbove15AndValuesThatAreNotAHexByte)
{
    // Key numbers stop at 15 for reads as well as writes.
    EXPECT_EQ(enc(LinkRow, CMDID_PUT, "1F", 10, 16).result, -1);
    EXPECT_EQ(enc(LinkRow, CMDID_ADD, "", 10, 255).result, -1);
    EXPECT_TRUE(logged("pnl_enc_keytranslink: illegal key number [16], 0 to 15 only.")) << log();
    // 100 and 0x100 are valid hex but do not fit in one byte, 0x has no digit behind it, and
    // blanks are not trimmed.
    for (const char *v : {"100", "1G", "", "-1", " 1", "1 ", "0x", "0x100"}) {
        Encoded e = enc(LinkRow, CMDID_PUT, v, 10, 13);
        EXPECT_EQ(e.result, -1) << v;
        EXPECT_TRUE(e.messages.empty()) << v;
    }
}

TEST_F(PanelAssign, KeyTransLinkDecoderForKey13AnswersOnlyForModule0Key1)
{
    // Module 1 key 1 is key 1: the subscription of key 13 stays quiet.
    swr_kit::panel_write(bytes("00 04 00 07 00 0A 10 09 01 01 55"));
    EXPECT_EQ(dec(LinkRow, 10, 13, 0), "");
    // Key 1 works out as module 1, key 1, the element just reported. The decoded text ends in a
    // blank, which is part of what a client gets.
    EXPECT_EQ(dec(LinkRow, 10, 1, 0), "55 ");
    swr_kit::panel_write(bytes("00 04 00 07 00 0A 10 09 00 01 2A"));
    EXPECT_EQ(dec(LinkRow, 10, 13, 0), "2A ");
    // A subscriber whose number does not match the element it reads.
    ClientCmdData_t r = record(&LinkRow, CMDID_ADD, "", 10, 13);
    Subscription s;
    nb_kit::subscribe(s, {bytes("00 04 00 06 00 0A 10 09 00 01")}, r);
    // The request addresses module 0, key 1, which is key 13. With 12 in the entry the two
    // disagree, and the decoder gives no text rather than another key's value.
    s.entry.num_arg1 = 12;
    EXPECT_EQ(swr_kit::decode_with(pnl_dec_keytranslink, s), "");
    // A module byte above 3 in what the decoder reads.
    nb_kit::subscribe(s, {bytes("00 04 00 06 00 0A 10 09 04 01")}, r);
    int result = 0;
    EXPECT_EQ(swr_kit::decode_with(pnl_dec_keytranslink, s, &result), "");
    // A module that cannot exist is an error with result -1, not just an item without news.
    EXPECT_EQ(result, -1);
}

TEST_F(PanelAssign, NextTransAllSetsOrClearsTheRowBitInTheWholeByte)
{
    // The panel takes this byte as a whole, so the encoder merges its row's bit into the value
    // held in the mirror. The mirror must be filled first for the sums below to hold.
    swr_kit::panel_write(bytes("00 04 00 05 00 0A 10 23 01"));
    // true on Key2 (bit 4) while the byte is 0x01.
    EXPECT_EQ(enc(NextRow, CMDID_PUT, "true", 10, 4).messages, one("00 04 00 05 00 0A 90 23 05"));
    // Clearing bit 01 gives 00, not 04, although the put above sent 05. A put does not change the
    // mirror; the next one starts again from the last reported 01.
    EXPECT_EQ(enc(NextRow, CMDID_PUT, "false", 10, 1).messages, one("00 04 00 05 00 0A 90 23 00"));
    // 01 with bit 20 set is 21; again the starting point is the reported byte.
    EXPECT_EQ(enc(NextRow, CMDID_SET, "true", 10, 32).messages, one("00 04 00 05 00 0A 90 23 21"));
    // Anything but the exact text "true" clears.
    EXPECT_EQ(enc(NextRow, CMDID_PUT, "truex", 10, 1).messages, one("00 04 00 05 00 0A 90 23 00"));
    // The bit number is not part of the request: rows for different bits all read the same byte,
    // and the decoder picks out its own bit.
    EXPECT_EQ(enc(NextRow, CMDID_READ, "", 10, 4).messages, one("00 04 00 04 00 0A 10 23"));
    // A row without a bit would have nothing to set or clear, so 0 is refused.
    EXPECT_EQ(enc(NextRow, CMDID_PUT, "true", 10, 0).result, -1);
    // The decoder: the row's bit of the reported byte.
    swr_kit::panel_write(bytes("00 04 00 05 00 0A 10 23 05"));
    // 05 is 04 + 01, so the rows for bits 4 and 1 read true and the row for bit 2 reads false.
    EXPECT_EQ(dec(NextRow, 10, 4, 0), "true");
    EXPECT_EQ(dec(NextRow, 10, 2, 0), "false");
    EXPECT_EQ(dec(NextRow, 10, 1, 0), "true");
}

// ---- key-unit text, protect status, 32-bit value ---------------------------------------

TEST_F(PanelAssign, EightByteTextIsZeroPaddedAndCutAt8)
{
    // The text field always has eight bytes: length 0D is aid 2, command 2, index 1 and text 8.
    // The zeros overwrite what is left of a longer earlier name.
    EXPECT_EQ(enc(KeyUnitRow, CMDID_PUT, "ABC", 2, 3).messages,
              one("00 04 00 0D 00 02 80 00 03 41 42 43 00 00 00 00 00"));
    // Too long a text is cut and logged but still sent, where other encoders here refuse a value
    // they cannot use.
    EXPECT_EQ(enc(ProtectRow, CMDID_PUT, "1234567890", 22, 7).messages,
              one("00 04 00 0D 00 16 80 07 07 31 32 33 34 35 36 37 38"));
    EXPECT_TRUE(logged("pnl_enc_data8_with_numarg1: text [1234567890] longer than 8 characters, cut.")) << log();
    EXPECT_EQ(enc(ProtectRow, CMDID_GET, "", 22, 7).messages, one("00 04 00 05 00 16 00 07 07"));
}

TEST_F(PanelAssign, ThirtyTwoBitValueIsAHexNumber)
{
    // The highest byte goes first, and shorter numbers are filled up to four bytes: 0x1 becomes 00
    // 00 00 01.
    EXPECT_EQ(enc(HexRow, CMDID_PUT, "0A0B0C0D", 2, 1).messages, one("00 04 00 09 00 02 80 00 01 0A 0B 0C 0D"));
    EXPECT_EQ(enc(HexRow, CMDID_PUT, "0x1", 2, 1).messages, one("00 04 00 09 00 02 80 00 01 00 00 00 01"));
    EXPECT_EQ(enc(HexRow, CMDID_PUT, "ffffffff", 2, 1).messages, one("00 04 00 09 00 02 80 00 01 FF FF FF FF"));
    // 100000000 needs 33 bits and is refused rather than cut to its low 32.
    for (const char *v : {"100000000", "G1", "", "-1", "1 "}) {
        Encoded e = enc(HexRow, CMDID_PUT, v, 2, 1);
        EXPECT_EQ(e.result, -1) << v;
        EXPECT_TRUE(e.messages.empty()) << v;
    }
}

// ---- router -------------------------------------------------------------------------

TEST_F(PanelAssign, RouterCrosspointSendsDestinationAndNumber)
{
    // The destination takes two bytes, while the crosspoint is a decimal number in one byte: 12
    // goes out as 0C.
    EXPECT_EQ(enc(XptRow, CMDID_PUT, "12", 22, 5).messages, one("00 04 00 07 00 16 80 02 00 05 0C"));
    EXPECT_EQ(enc(XptRow, CMDID_ADD, "", 22, 5).messages, one("00 04 00 06 00 16 00 02 00 05"));
    // 256 no longer fits in the byte. As with the compact keys, the result stays 0 and only the
    // missing message shows the refusal.
    for (const char *v : {"abc", "256", "", "-1"}) {
        Encoded e = enc(XptRow, CMDID_PUT, v, 22, 5);
        EXPECT_EQ(e.result, 0) << v;
        EXPECT_TRUE(e.messages.empty()) << v;
    }
}

TEST_F(PanelAssign, RouterNameOf20CharactersIsCutTo17)
{
    // Length 17 is 23 in decimal: aid 2, command 2, destination 2 and the 17 name bytes. R, S and
    // T are dropped.
    EXPECT_EQ(enc(DestNameRow, CMDID_PUT, "ABCDEFGHIJKLMNOPQRST", 22, 3).messages,
              one("00 04 00 17 00 16 80 03 00 03 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50 51"));
    EXPECT_TRUE(logged("pnl_enc_data17_name_with_router: text [ABCDEFGHIJKLMNOPQRST] longer than 17 characters, cut."))
        << log();
    EXPECT_EQ(enc(SrcNameRow, CMDID_SET, "CAM1", 22, 64).messages,
              one("00 04 00 17 00 16 80 04 00 40 43 41 4D 31 00 00 00 00 00 00 00 00 00 00 00 00 00"));
    // The table takes two bytes and the button one: table 2, button 100 is 00 02 64, which makes
    // the frame one byte longer than for a plain name.
    EXPECT_EQ(enc(ButtonNameRow, CMDID_PUT, "VTR", 22, 2, 100).messages,
              one("00 04 00 18 00 16 80 05 00 02 64 56 54 52 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
    // Table 5 and button 128 are the highest accepted numbers; both count from 1, so the loops
    // below try 0 and one past the end.
    EXPECT_EQ(enc(ButtonNameRow, CMDID_READ, "", 22, 5, 128).messages, one("00 04 00 07 00 16 00 05 00 05 80"));
    for (uint16_t t : {0, 6})
        EXPECT_EQ(enc(ButtonNameRow, CMDID_PUT, "VTR", 22, t, 1).result, -1) << t;
    for (uint16_t b : {0, 129})
        EXPECT_EQ(enc(ButtonNameRow, CMDID_PUT, "VTR", 22, 1, b).result, -1) << b;
}

TEST_F(PanelAssign, RouterNameBlockIsReadWithAddOnly)
{
    // A block covers 24 buttons, so block b starts at 24 * b + 1: block 1 is 25 to 48, or 19 to 30
    // in hex. Block 5 starts at 121 and stops at 128, with eight buttons only.
    const char *blocks[] = {
        "00 04 00 08 00 16 00 06 00 02 01 18", "00 04 00 08 00 16 00 06 00 02 19 30",
        "00 04 00 08 00 16 00 06 00 02 31 48", "00 04 00 08 00 16 00 06 00 02 49 60",
        "00 04 00 08 00 16 00 06 00 02 61 78", "00 04 00 08 00 16 00 06 00 02 79 80",
    };
    for (uint16_t b = 0; b < 6; b++)
        EXPECT_EQ(enc(BlockRow, CMDID_ADD, "", 22, 2, b).messages, one(blocks[b])) << b;
    for (int verb : {CMDID_GET, CMDID_READ, CMDID_PUT, CMDID_SET, CMDID_REMOVE, CMDID_INITREAD, CMDID_ASSIGN})
        EXPECT_EQ(enc(BlockRow, verb, "", 22, 2, 0).result, -1) << verb;
    EXPECT_TRUE(logged("pnl_enc_data17_name_block_with_router: not supported command, cmdid [5].")) << log();
    // Blocks count from 0, unlike tables and buttons: block 6 would start at 145, past the last
    // button, and table 0 does not exist.
    EXPECT_EQ(enc(BlockRow, CMDID_ADD, "", 22, 2, 6).result, -1);
    EXPECT_EQ(enc(BlockRow, CMDID_ADD, "", 22, 0, 1).result, -1);
}

TEST_F(PanelAssign, RouterNameDecoderGivesTheTextUpToItsEnd)
{
    EXPECT_EQ(dec(DestNameRow, 22, 3, 0), "");
    // A report may carry fewer than 17 name bytes: length 0A is six bytes of address and four of
    // text.
    swr_kit::panel_write(bytes("00 04 00 0A 00 16 00 03 00 03 43 41 4D 31"));
    EXPECT_EQ(dec(DestNameRow, 22, 3, 0), "CAM1");
    swr_kit::panel_write(bytes("00 04 00 17 00 16 00 03 00 03 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50 51"));
    // A name that fills all 17 bytes has no zero behind it, so the decoder must also stop at the
    // field's length.
    EXPECT_EQ(dec(DestNameRow, 22, 3, 0), "ABCDEFGHIJKLMNOPQ");
    swr_kit::panel_write(bytes("00 04 00 0A 00 16 00 05 00 02 64 56 54 52"));
    EXPECT_EQ(dec(ButtonNameRow, 22, 2, 100), "VTR");
}

TEST_F(PanelAssign, DecodersReadOnlyWhatTheAnswerHolds)
{
    // A stored request whose frame length disagrees with the message.
    ClientCmdData_t r = record(&DestNameRow, CMDID_ADD, "", 22, 3);
    Subscription s;
    nb_kit::subscribe(s, {bytes("00 04 00 06 00 16 00 03 00 03")}, r);
    s.block.cmd_array[1] = 9;
    // Each of these decoders has to notice the mismatch itself, and reports it as an error with
    // result -1. A reply that is merely too short, as further down, ends with result 0.
    for (DecFunc d : {pnl_dec_data17, pnl_dec_dskfaderbtnassign, pnl_dec_keytranslink, pnl_dec_nexttransall,
                      pnl_dec_10keybuttonassign, pnl_dec_ky_assign_data2_with_numarg1}) {
        int result = 0;
        EXPECT_EQ(swr_kit::decode_with(d, s, &result), "");
        EXPECT_EQ(result, -1);
    }
    // A request the mirror answers with fewer bytes than the decoder reads:
    // the name decoder on a one-byte item.
    swr_kit::panel_write(bytes("00 04 00 05 00 0A 10 23 05"));
    // With this mode on, an item is reported whether or not it is marked as changed, so the
    // decodes below do not depend on the mark and reach the length check.
    TallyMode = 1;
    nb_kit::subscribe(s, {bytes("00 04 00 04 00 0A 10 23")}, r);
    int result = 0;
    EXPECT_EQ(swr_kit::decode_with(pnl_dec_data17, s, &result), "");
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(logged("pnl_dec_data17: reply of [1] bytes, [17] needed.")) << log();
    EXPECT_EQ(swr_kit::decode_with(pnl_dec_10keybuttonassign, s, &result), "");
    EXPECT_EQ(swr_kit::decode_with(pnl_dec_dskfaderbtnassign, s, &result), "");
}

TEST_F(PanelAssign, TallyModeReportsUnchangedItems)
{
    swr_kit::panel_write(bytes("00 04 00 05 00 0A 10 23 04"));
    EXPECT_EQ(dec(NextRow, 10, 4, 0), "true");
    // Read and lowered: the item is no longer marked.
    unsigned char q[64] = {0, 4, 0, 4, 0, 0x0A, 0x10, 0x23};
    // The call is given the request frame, not a report. Afterwards the same decode gives no text
    // although the mirror still holds 04, as the last check shows.
    panel_bridgefunc_bufaccess(SUB_SENDCOUNT, q);
    EXPECT_EQ(dec(NextRow, 10, 4, 0), "");
    TallyMode = 1;
    EXPECT_EQ(dec(NextRow, 10, 4, 0), "true");
}

TEST_F(PanelAssign, RouterLeavesThroughTheirPaths)
{
    // Here the menu tree supplies the row and the indexes that the other tests pass by hand: the
    // node 3 becomes 00 03, and the text after # is the value.
    swr_kit::Walked w = panel_stack::walk(CMDID_PUT, "Router@Router Control@Dest Name@3#ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.messages,
              one("00 04 00 17 00 16 80 03 00 03 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50 51"));
    w = panel_stack::walk(CMDID_PUT, "Router@Router Control@Xpt Select@64#200");
    EXPECT_EQ(w.messages, one("00 04 00 07 00 16 80 02 00 40 C8"));
    w = panel_stack::walk(CMDID_SET, "Router@Router Control@Src Btn Name@TBL 5@128#CAM");
    EXPECT_EQ(w.messages,
              one("00 04 00 18 00 16 80 05 00 05 80 43 41 4D 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
    // Block names in the tree count from 0 like the encoder's argument, so BLOCK 5 is the short
    // last block, 79 to 80. A get is refused on this path too.
    EXPECT_EQ(panel_stack::walk(CMDID_GET, "Router@Router Control@Src Btn Name Read@TBL 2@BLOCK 5").result, -1);
    w = panel_stack::walk(CMDID_ADD, "Router@Router Control@Src Btn Name Read@TBL 2@BLOCK 5");
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.messages, one("00 04 00 08 00 16 00 06 00 02 79 80"));
    // This leaf has no number in its path, and its index byte goes out as 00.
    w = panel_stack::walk(CMDID_PUT, "Router@Router Control@Protect Status#ON");
    EXPECT_EQ(w.messages, one("00 04 00 0D 00 16 80 07 00 4F 4E 00 00 00 00 00 00"));
}
