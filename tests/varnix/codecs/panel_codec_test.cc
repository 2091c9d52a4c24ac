// The panel message codec: header, the rules by verb, the value tables in
// both directions, the generic encoders and decoders, the sub-decoders,
// the reads of this panel's own items and the small helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varnix/support/nb_kit.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/core/sendqueue.h"
#include "varnix/menutree/menu_panel.h"

using namespace nb_kit;

namespace {

class PanelCodec : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
};

TEST_F(PanelCodec, HeaderIsWrittenBehindTheNodesBytes)
{
    CmdString_t r = row(0x0006, 0, nullptr);
    ClientCmdData_t c = record(&r, CMDID_READ, "", 15);
    CmdData node{};
    ASSERT_EQ(pnl_pack_pnlheader(&c, &node), 0);
    EXPECT_EQ(hex(node.data, node.length), "00 04 00 04 00 0F 00 06");
    // A second header goes behind the first.
    r.cmd1 = 0x1234;
    ASSERT_EQ(pnl_pack_pnlheader(&c, &node), 0);
    EXPECT_EQ(hex(node.data, node.length), "00 04 00 04 00 0F 00 06 00 04 00 04 00 0F 12 34");
    // No room: refused, the node untouched.
    node.length = CMDDATA_SIZE - 4;
    EXPECT_EQ(pnl_pack_pnlheader(&c, &node), -1);
    EXPECT_EQ(node.length, CMDDATA_SIZE - 4);
}

struct VerbCase {
    int cmdid;
    const char *value;
    int result;
    std::vector<std::string> messages;
};

// A byte leaf on a "val_store" command (Setup 0x0004): "true" encodes as 0.
TEST_F(PanelCodec, ByteLeafActsByVerb)
{
    const VerbCase cases[] = {
        {CMDID_PUT, "true", 0, {"00 04 00 05 00 0A 80 04 00"}},
        {CMDID_SET, "false", 0, {"00 04 00 05 00 0A 80 04 02"}},
        {CMDID_ASSIGN, "", 0, {"00 04 00 04 00 0A 80 04"}},
        {CMDID_ADD, "", 0, {"00 04 00 04 00 0A 00 04"}},
        {CMDID_REMOVE, "", 0, {"00 04 00 04 00 0A 00 04"}},
        {CMDID_GET, "", 0, {"00 04 00 04 00 0A 00 04"}},
        {CMDID_READ, "", 0, {"00 04 00 04 00 0A 00 04"}},
        {CMDID_INITREAD, "", 0, {"00 04 00 04 00 0A 00 04"}},
        {CMDID_LOGIN, "", -1, {}},
        {CMDID_LOGOUT, "", -1, {}},
        {CMDID_UNKNOWN, "", -1, {}},
        {CMDID_FIRSTREF, "", -1, {}},
        {CMDID_LASTREF, "", -1, {}},
        {CMDID_RAW, "", -1, {}},
        {CMDID_DEFAULT, "", -1, {}},
    };
    CmdString_t r = row(0x0004, 0, pnl_enc_byte_std, pnl_dec_byte_std);
    for (const VerbCase &v : cases) {
        ClientCmdData_t c = record(&r, v.cmdid, v.value, 10);
        Encoded e = encode_with(pnl_enc_byte_std, c);
        EXPECT_EQ(e.result, v.result) << v.cmdid;
        EXPECT_EQ(e.messages, v.messages) << v.cmdid;
    }
}

TEST_F(PanelCodec, ValueNotInTheTableSendsNothingAndLogs)
{
    TestLog log;
    CmdString_t r = row(0x0004, 0, pnl_enc_byte_std);
    ClientCmdData_t c = record(&r, CMDID_PUT, "maybe", 10);
    Encoded e = encode_with(pnl_enc_byte_std, c);
    EXPECT_EQ(e.result, 0); // no error line for the client
    EXPECT_TRUE(e.messages.empty());
    EXPECT_EQ(e.nodes, 1);
    EXPECT_TRUE(log.has("pnl_convert_byte_std: could not found [maybe].")) << log.text();
    // The mirror item was not touched.
    EXPECT_EQ(PnlBuf[16 + 2], 0);
}

struct ConvCase {
    uint16_t aid, cmd;
    const char *text; // text to code
    int code;         // -1: refused
};

TEST_F(PanelCodec, TextToCode)
{
    const ConvCase cases[] = {
        {10, 0x0004, "true", 0},          {10, 0x0005, "false", 2},        {10, 0x1058, "Default", 255},
        {10, 0x1058, "No Assign", 255},   {10, 0x1058, "ME2 Key3", 35},    {10, 0x1067, "true", 1},
        {10, 0x1048, "true", 7},          {13, 0x0001, "true", 1},         {13, 0x0001, "false", 0},
        {13, 0x0006, "42", 42},           {11, 0x000A, "200", 200},        {17, 0x0010, "7", 7},
        {22, 0x0002, "255", 255},         {10, 0x000F, "R1", 0},           {10, 0x000F, "G8", 15},
        {10, 0x105A, "SBOX99", 118},      {10, 0x105A, "FM LOOP", 122},    {10, 0x1030, "P/P SUB", 12},
        {11, 0x0015, "MASTER", 128},      {10, 0x105F, "Prefs16", 143},    {10, 0x1065, "AUX64", 68},
        {10, 0x1065, "No Assign", 255},   {10, 0x1069, "Next Page", 66},   {14, 0x2202, "Cue >", 4},
        {14, 0x2202, "Jog <", 17},        {10, 0x1031, "No Assign", 255},  {10, 0x1032, "59", 59},
        {14, 0x2306, "200", 200},         {10, 0x1050, "255", 255},        {10, 0x1050, "17", -1},
        {10, 0x0007, "Single Proc 3G", 4}, {17, 0x000D, "true", 0},        {12, 0x0410, "false", 1},
        {10, 0x101C, "All", 254},         {10, 0x1055, "AUTO/AUTO", 129},  {10, 0x1053, "ME3 KEY4", 51},
        {12, 0x3404, "Non Drop", 2},      {10, 0x1006, "4 Character", 2},  {10, 0x1005, "Sw'er Local", 0},
        // numbers out of range or malformed
        {13, 0x0006, "256", -1},          {13, 0x0006, "-1", -1},          {13, 0x0006, "4x", -1},
        {13, 0x0006, "", -1},             {10, 0x0004, "True", -1},
        // the write flag of the command id does not change the table
        {10, 0x8004, "true", 0},
    };
    for (const ConvCase &c : cases) {
        uint8_t msg[16] = {4, 0, 4};
        msg[3] = static_cast<uint8_t>(c.aid >> 8);
        msg[4] = static_cast<uint8_t>(c.aid);
        msg[5] = static_cast<uint8_t>(c.cmd >> 8);
        msg[6] = static_cast<uint8_t>(c.cmd);
        char text[64];
        snprintf(text, sizeof text, "%s", c.text);
        int r = pnl_convert_byte_std(msg, text, PNL_TEXT2CODE, sizeof text);
        if (c.code < 0) {
            EXPECT_EQ(r, -1) << c.text;
        } else {
            EXPECT_EQ(r, 0) << c.text;
            EXPECT_EQ(msg[7], c.code) << c.text;
        }
    }
}

struct DecodeCase {
    uint16_t aid, cmd;
    uint8_t code;
    const char *text; // nullptr: refused with an empty text
};

TEST_F(PanelCodec, CodeToText)
{
    const DecodeCase cases[] = {
        {10, 0x0004, 1, "true"},        {10, 0x0004, 0, "true"},        {10, 0x0004, 2, "false"},
        {10, 0x1058, 255, "No Assign"}, {10, 0x1067, 1, "M/E1"},        {13, 0x0001, 3, "true"},
        {13, 0x0001, 2, "false"},       {11, 0x000A, 250, "250"},       {11, 0x0011, 255, "255"},
        {10, 0x105A, 120, "RECUE"},     {10, 0x1030, 128, "MASTER"},    {10, 0x105F, 29, "SUB MENU SITE"},
        {10, 0x1065, 121, "M/E3 SUB"},  {14, 0x2202, 19, "NO ASSIGN"},  {11, 0x001A, 130, "Loop"},
        {11, 0x0002, 129, "NG->OK"},    {10, 0x1018, 4, "5"},           {10, 0x1072, 5, "6"},
        {10, 0x0007, 3, "Dual Proc"},   {10, 0x1004, 7, nullptr},       {10, 0x1010, 255, "No Assign"},
        {17, 0x0000, 0, "true"},        {14, 0x1204, 2, "Start"},
    };
    for (const DecodeCase &c : cases) {
        uint8_t msg[16] = {4, 0, 5};
        msg[3] = static_cast<uint8_t>(c.aid >> 8);
        msg[4] = static_cast<uint8_t>(c.aid);
        msg[5] = static_cast<uint8_t>(c.cmd >> 8);
        msg[6] = static_cast<uint8_t>(c.cmd);
        msg[7] = c.code;
        char text[64] = "old";
        int r = pnl_convert_byte_std(msg, text, PNL_CODE2TEXT, sizeof text);
        EXPECT_EQ(r, c.text ? 0 : -1) << c.aid << "/" << c.cmd << " " << int(c.code);
        EXPECT_STREQ(text, c.text ? c.text : "") << c.aid << "/" << c.cmd;
    }
}

TEST_F(PanelCodec, UnknownCodeLogsAndUnknownCommandDoesNot)
{
    TestLog log;
    uint8_t msg[16] = {4, 0, 5, 0, 10, 0x10, 0x04, 7};
    char text[32] = "x";
    EXPECT_EQ(pnl_convert_byte_std(msg, text, PNL_CODE2TEXT, sizeof text), -1);
    EXPECT_TRUE(log.has("pnl_convert_byte_std: could not found [0x07].")) << log.text();
    std::string before = log.text();
    uint8_t other[16] = {4, 0, 5, 0, 10, 0x7F, 0x00, 1};
    EXPECT_EQ(pnl_convert_byte_std(other, text, PNL_CODE2TEXT, sizeof text), -1);
    uint8_t aid99[16] = {4, 0, 5, 0, 99, 0x00, 0x01, 1};
    EXPECT_EQ(pnl_convert_byte_std(aid99, text, PNL_CODE2TEXT, sizeof text), -1);
    EXPECT_EQ(log.text(), before);
}

TEST_F(PanelCodec, ValueTablesAreTranscribedWhole)
{
    struct Count {
        const char *name;
        int rows;
    } counts[] = {
        {"val_devctrlmodule", 124}, {"val_10keyregion", 47},     {"val_menupanel", 47},
        {"val_xpttableassign", 123}, {"val_effmacro_editassign", 33}, {"val_vtrstatus", 20},
        {"val_systemtallytype", 16}, {"val_num", 18},             {"val_ddrstatus", 256},
        {"val_dcuserialport_device", 61}, {"val_compactkeyassign", 22}, {"val_ftbmodule", 22},
        {"val_dskftbmodule", 17},   {"val_transmoduletranstype", 12},
    };
    for (const Count &c : counts) {
        const PnlValRow *t = pnl_value_table(c.name);
        ASSERT_NE(t, nullptr) << c.name;
        int n = 0;
        while (t[n].text != nullptr)
            n++;
        EXPECT_EQ(n, c.rows) << c.name;
    }
    // Odd texts kept as they stand.
    const PnlValRow *v = pnl_value_table("val_vtrstatus");
    EXPECT_STREQ(v[4].text, "Cue >");
    EXPECT_STREQ(pnl_value_table("val_xptnamemode")[0].text, "Sw'er Local");
}

TEST_F(PanelCodec, ShortValues)
{
    struct ShortCase {
        const char *text;
        int code; // -1 refused
    } cases[] = {{"300", 0x012C}, {"0x1F", 0x001F}, {"0", 0}, {"65535", 0xFFFF},
                 {"65536", -1},   {"12x", -1},      {"", -1}, {"-3", -1}};
    for (const ShortCase &c : cases) {
        uint8_t msg[16] = {4, 0, 4, 0, 17, 0, 3};
        char text[32];
        snprintf(text, sizeof text, "%s", c.text);
        int r = pnl_convert_short_std(msg, text, PNL_TEXT2CODE, -1, sizeof text);
        EXPECT_EQ(r, c.code < 0 ? -1 : 0) << c.text;
        if (c.code >= 0) {
            EXPECT_EQ((msg[7] << 8) | msg[8], c.code) << c.text;
        }
    }
    // Code to text reads the last two bytes in host order (as the mirror answers).
    uint8_t msg[16] = {4, 0, 6, 0, 17, 0, 3};
    uint16_t v = 1234;
    memcpy(msg + 7, &v, 2);
    char text[32];
    EXPECT_EQ(pnl_convert_short_std(msg, text, PNL_CODE2TEXT, -1, sizeof text), 0);
    EXPECT_STREQ(text, "1234");
    // A scale type: text to code to text again, without leading blanks.
    for (int scv : {0, 5, 20}) {
        uint8_t m[16] = {4, 0, 4, 0, 17, 0, 3};
        char in[32] = "1";
        if (pnl_convert_short_std(m, in, PNL_TEXT2CODE, scv, sizeof in) != 0)
            continue;
        uint8_t back[16] = {4, 0, 6, 0, 17, 0, 3};
        uint16_t code = static_cast<uint16_t>((m[7] << 8) | m[8]);
        memcpy(back + 7, &code, 2);
        char out[32];
        EXPECT_EQ(pnl_convert_short_std(back, out, PNL_CODE2TEXT, scv, sizeof out), 0);
        EXPECT_NE(out[0], ' ') << scv;
        EXPECT_NE(out[0], '\0') << scv;
    }
}

TEST_F(PanelCodec, IndexedAndMultipleEncoders)
{
    CmdString_t r = row(0x1010, 0, pnl_enc_byte_std_with_numarg1);
    ClientCmdData_t c = record(&r, CMDID_PUT, "M/E-3", 10);
    c.num_arg1 = 2;
    EXPECT_EQ(encode_with(pnl_enc_byte_std_with_numarg1, c).messages,
              std::vector<std::string>{"00 04 00 06 00 0A 90 10 02 03"});
    c.cmdid = CMDID_READ;
    EXPECT_EQ(encode_with(pnl_enc_byte_std_with_numarg1, c).messages,
              std::vector<std::string>{"00 04 00 05 00 0A 10 10 02"});

    CmdString_t r12 = row(0x1037, 0, pnl_enc_byte_std_with_numarg12);
    ClientCmdData_t c12 = record(&r12, CMDID_GET, "", 10);
    c12.num_arg1 = 4;
    c12.num_arg2 = 9;
    EXPECT_EQ(encode_with(pnl_enc_byte_std_with_numarg12, c12).messages,
              std::vector<std::string>{"00 04 00 06 00 0A 10 37 04 09"});

    // One message per id; the second id's table does not know the text,
    // so only its node is emptied.
    const uint16_t ids[] = {0x1013, 0x1014};
    CmdString_t rm = row(0x1013, 0, nullptr);
    ClientCmdData_t cm = record(&rm, CMDID_PUT, "x2", 10);
    CmdData *list = nullptr;
    EXPECT_EQ(pnl_enc_byte_multiple_cmd(&cm, &list, ids, 2), 0);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->next, nullptr);
    EXPECT_EQ(hex(list->data, list->length), "00 04 00 05 00 0A 90 13 01");
    EXPECT_EQ(list->next->length, 0);
    cmddata_free(&list);
    cm.cmdid = CMDID_DEFAULT;
    EXPECT_EQ(pnl_enc_short_multiple_cmd(&cm, &list, ids, 2), -1);
    cmddata_free(&list);
}

TEST_F(PanelCodec, ShortPairEncodesAndReadsBack)
{
    TestLog log;
    CmdString_t r = row(0x0006, 0, pnl_enc_short_x2_std, pnl_dec_short_x2_std);
    ClientCmdData_t c = record(&r, CMDID_PUT, "3,7", 17);
    Encoded e = encode_with(pnl_enc_short_x2_std, c);
    ASSERT_EQ(e.messages, std::vector<std::string>{"00 04 00 08 00 11 80 06 00 03 00 07"});
    // The panel reports the same bytes; the decoder reads the text back.
    ASSERT_GE(panel_write(bytes("00 04 00 08 00 11 00 06 00 03 00 07")), 0);
    Subscription s;
    subscribe(s, {bytes("00 04 00 04 00 11 00 06")}, c);
    EXPECT_EQ(decode_with(pnl_dec_short_x2_std, s), "3,7");
    panel_bridgefunc_bufaccess(SUB_SENDCOUNT, s.block.cmd_array + 2);
    EXPECT_EQ(decode_with(pnl_dec_short_x2_std, s), "");
    // initread is refused, a read is a plain request.
    c.cmdid = CMDID_INITREAD;
    EXPECT_EQ(encode_with(pnl_enc_short_x2_std, c).result, -1);
    c.cmdid = CMDID_READ;
    EXPECT_EQ(encode_with(pnl_enc_short_x2_std, c).messages, std::vector<std::string>{"00 04 00 04 00 11 00 06"});
    // Malformed pairs send nothing.
    for (const char *bad : {"3", "3,", ",7", "3,x", "70000,1", "1,2,3"}) {
        c = record(&r, CMDID_PUT, bad, 17);
        Encoded b = encode_with(pnl_enc_short_x2_std, c);
        EXPECT_EQ(b.result, 0) << bad;
        EXPECT_TRUE(b.messages.empty()) << bad;
    }
    EXPECT_TRUE(log.has("pnl_enc_short_x2_std: illegal value [3,x].")) << log.text();
}

TEST_F(PanelCodec, ByteDecoderReportsChangesOrEverythingInTallyMode)
{
    CmdString_t r = row(0x0004, 0, pnl_enc_byte_std, pnl_dec_byte_std);
    ClientCmdData_t c = record(&r, CMDID_ADD, "", 10);
    Subscription s;
    subscribe(s, {bytes("00 04 00 04 00 0A 00 04")}, c);
    EXPECT_EQ(decode_with(pnl_dec_byte_std, s), ""); // never reported
    ASSERT_GE(panel_write(bytes("00 04 00 05 00 0A 00 04 01")), 0);
    EXPECT_EQ(decode_with(pnl_dec_byte_std, s), "true");
    panel_bridgefunc_bufaccess(SUB_SENDCOUNT, s.block.cmd_array + 2);
    EXPECT_EQ(decode_with(pnl_dec_byte_std, s), "");
    TallyMode = 1;
    EXPECT_EQ(decode_with(pnl_dec_byte_std, s), "true");
}

TEST_F(PanelCodec, DecoderRefusesABrokenStoredRequest)
{
    TestLog log;
    CmdString_t r = row(0x0004, 0, pnl_enc_byte_std, pnl_dec_byte_std);
    ClientCmdData_t c = record(&r, CMDID_ADD, "", 10);
    Subscription s;
    // The message's own count says 9 bytes follow, the frame holds 4.
    subscribe(s, {bytes("00 04 00 09 00 0A 00 04")}, c);
    int result = 0;
    EXPECT_EQ(decode_with(pnl_dec_byte_std, s, &result), "");
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(log.has("pnl_dec_byte_std: pnl_dec_pack_pnlcommand returns -1, EXIT")) << log.text();
    // A frame longer than the block.
    s.block.cmd_array[0] = 0x40;
    EXPECT_EQ(decode_with(pnl_dec_byte_std, s, &result), "");
    EXPECT_EQ(result, -1);
}

TEST_F(PanelCodec, RepackChecksTheFrameLength)
{
    TestLog log;
    Bytes framed = bytes("00 08 00 04 00 04 00 0A 00 04");
    unsigned char query[PNL_QUERY_SIZE];
    EXPECT_EQ(pnl_dec_pack_pnlcommand(10, framed.data(), query), 0);
    EXPECT_EQ(hex(query, 8), "00 04 00 04 00 0A 00 04");
    EXPECT_EQ(pnl_dec_pack_pnlcommand(11, framed.data(), query), -1);
    EXPECT_TRUE(log.has("pnl_dec_pack_pnlcommand: bc [8] != length [11], might be analyzed by another function."))
        << log.text();
    Bytes huge(2 + 1200, 0);
    huge[0] = 1200 >> 8;
    huge[1] = 1200 & 0xFF;
    huge[3] = 4;
    huge[4] = (1200 - 4) >> 8;
    huge[5] = (1200 - 4) & 0xFF;
    EXPECT_EQ(pnl_dec_pack_pnlcommand(1202, huge.data(), query), -1);
}

TEST_F(PanelCodec, ReferenceAndSelectedChannel)
{
    CmdString_t r = row(0, 0, pnl_enc_vqerefch, pnl_dec_vqerefch);
    struct {
        const char *value;
        const char *message;
    } refs[] = {{"0", "00 04 00 07 00 08 81 00 00 00 01"},
                {"C", "00 04 00 07 00 08 81 00 00 00 04"},
                {"30000", "00 04 00 07 00 08 81 00 01 00 00"}};
    for (const auto &x : refs) {
        ClientCmdData_t c = record(&r, CMDID_PUT, x.value, 8);
        EXPECT_EQ(encode_with(pnl_enc_vqerefch, c).messages, std::vector<std::string>{x.message}) << x.value;
    }
    // The put told the mirror at once: the reference channel reads back.
    ClientCmdData_t add = record(&r, CMDID_ADD, "", 8);
    EXPECT_EQ(encode_with(pnl_enc_vqerefch, add).messages, std::vector<std::string>{"00 04 00 03 00 08 01"});
    Subscription s;
    subscribe(s, {bytes("00 04 00 03 00 08 01")}, add);
    EXPECT_EQ(decode_with(pnl_dec_vqerefch, s), "00000001"); // global 0x0001, local 0
    ClientCmdData_t assign = record(&r, CMDID_ASSIGN, "", 8);
    EXPECT_EQ(encode_with(pnl_enc_vqerefch, assign).messages, std::vector<std::string>{"00 04 00 03 00 08 81"});
    ClientCmdData_t bad = record(&r, CMDID_PUT, "xyz", 8);
    EXPECT_TRUE(encode_with(pnl_enc_vqerefch, bad).messages.empty());

    // The selected channel: the value as it is.
    CmdString_t rs = row(0, 0, pnl_enc_vqeselch, pnl_dec_vqeselch);
    ClientCmdData_t sel = record(&rs, CMDID_PUT, "00010000", 8);
    EXPECT_EQ(encode_with(pnl_enc_vqeselch, sel).messages,
              std::vector<std::string>{"00 04 00 07 00 08 80 00 01 00 00"});
    Subscription ss;
    subscribe(ss, {bytes("00 04 00 03 00 08 00")}, sel);
    EXPECT_EQ(decode_with(pnl_dec_vqeselch, ss), "00010001");
    ASSERT_EQ(pnl_set_vqeselch(0x00030012), 0);
    EXPECT_EQ(decode_with(pnl_dec_vqeselch, ss), "00030012");
}

TEST_F(PanelCodec, AddressLeaf)
{
    TestLog log;
    CmdString_t r = row(0, 0, pnl_enc_ipaddr, pnl_dec_ipaddr);
    ClientCmdData_t c = record(&r, CMDID_INITREAD, "", 9);
    EXPECT_EQ(encode_with(pnl_enc_ipaddr, c).messages, std::vector<std::string>{"00 04 00 02 00 09"});
    c = record(&r, CMDID_PUT, "10.129.1.7", 9);
    EXPECT_EQ(encode_with(pnl_enc_ipaddr, c).messages, std::vector<std::string>{"00 04 00 06 00 09 8A 81 01 07"});
    for (const char *bad : {"10.129.1", "256.1.1.1", "1.2.3.4.5", "a.b.c.d", "", "1..2.3"}) {
        c = record(&r, CMDID_PUT, bad, 9);
        EXPECT_EQ(encode_with(pnl_enc_ipaddr, c).result, -1) << bad;
    }
    EXPECT_TRUE(log.has("pnl_enc_ipaddr: could not encode ip addr [10.129.1].")) << log.text();
    // The decoder always gives the address, changed or not.
    const uint8_t addr[4] = {10, 0x81, 2, 9};
    memcpy(PnlBuf + PNL_IPADDR_ITEM + 3, addr, 4);
    Subscription s;
    subscribe(s, {bytes("00 04 00 02 00 09")}, c);
    EXPECT_EQ(decode_with(pnl_dec_ipaddr, s), "10.129.2.9");
    EXPECT_EQ(pnl_read_unitid(), 9);
    EXPECT_EQ(pnl_read_myhostid(), 9);
    EXPECT_EQ(pnl_read_ctrllanid(), 1);
    unsigned char out[4];
    EXPECT_EQ(pnl_read_ipaddr(out), 4);
    EXPECT_EQ(hex(out, 4), "0A 81 02 09");
}

TEST_F(PanelCodec, PageSwitchLeaf)
{
    CmdString_t r = row(0, 0, pnl_enc_topmenu, pnl_dec_topmenu);
    ClientCmdData_t c = record(&r, CMDID_PUT, "", 5);
    snprintf(c.arg, sizeof c.arg, "TopMenu#FM");
    EXPECT_EQ(encode_with(pnl_enc_topmenu, c).messages,
              std::vector<std::string>{"00 04 00 0C 00 05 54 6F 70 4D 65 6E 75 23 46 4D"});
    c = record(&r, CMDID_ADD, "", 5);
    snprintf(c.arg, sizeof c.arg, "TopMenu#");
    EXPECT_EQ(encode_with(pnl_enc_topmenu, c).messages, std::vector<std::string>{"00 04 00 02 00 05"});
    EXPECT_EQ(c.arg[0], '\0'); // the notification is the decoder's text alone
    c.cmdid = CMDID_DEFAULT;
    EXPECT_EQ(encode_with(pnl_enc_topmenu, c).result, -1);
    // A path that does not fit a message is refused.
    c = record(&r, CMDID_PUT, "", 5);
    memset(c.arg, 'a', sizeof c.arg - 1);
    c.arg[sizeof c.arg - 1] = '\0';
    EXPECT_EQ(encode_with(pnl_enc_topmenu, c).result, -1);

    ASSERT_GE(panel_write(bytes("00 04 00 0A 00 05 54 6F 70 4D 65 6E 75 23")), 0);
    Subscription s;
    subscribe(s, {bytes("00 04 00 02 00 05")}, c);
    EXPECT_EQ(decode_with(pnl_dec_topmenu, s), "TopMenu#");
}

TEST_F(PanelCodec, KnobAndVersionLeaves)
{
    CmdString_t knob = row(0x0001, 3, pnl_enc_commonknob, pnl_dec_commonknob);
    ClientCmdData_t c = record(&knob, CMDID_PUT, "5", 11);
    EXPECT_EQ(encode_with(pnl_enc_commonknob, c).messages,
              std::vector<std::string>{"00 04 00 07 00 0B 80 01 03 00 05"});
    ASSERT_GE(panel_write(bytes("00 04 00 07 00 0B 00 01 03 FF FB")), 0);
    Subscription s;
    subscribe(s, {bytes("00 04 00 05 00 0B 00 01 03")}, c);
    EXPECT_EQ(decode_with(pnl_dec_commonknob, s), "-5");

    CmdString_t ver = row(0x0003, 2, pnl_enc_versioninfo, pnl_dec_versioninfo);
    ClientCmdData_t v = record(&ver, CMDID_PUT, "V1.0", 11);
    EXPECT_EQ(encode_with(pnl_enc_versioninfo, v).messages,
              std::vector<std::string>{"00 04 00 0A 00 0B 80 03 02 56 31 2E 30 00"});
    ASSERT_GE(panel_write(bytes("00 04 00 08 00 0B 00 03 02 56 32 00")), 0);
    Subscription sv;
    subscribe(sv, {bytes("00 04 00 05 00 0B 00 03 02")}, v);
    EXPECT_EQ(decode_with(pnl_dec_versioninfo, sv), "V2");
}

TEST_F(PanelCodec, SubDecodersCopyTheirFieldAndRelease)
{
    // Master snapshot register 3 of kind 0: label, attribute and contents.
    ASSERT_GE(panel_write(bytes("00 04 00 0F 00 0F 00 00 00 00 03 41 42 43 00 00 00 00 00")), 0);
    ASSERT_GE(panel_write(bytes("00 04 00 08 00 0F 00 01 00 00 03 03")), 0);
    Bytes contents = bytes("00 04 00 61 00 0F 00 03 00 00 03");
    for (int c = 0; c < 45; c++) {
        contents.push_back(0);
        contents.push_back(static_cast<uint8_t>(c));
    }
    ASSERT_GE(panel_write(contents), 0);
    Bytes q_label = mirror_kit::frame(bytes("00 04 00 07 00 0F 00 00 00 00 03"));
    Bytes q_attr = mirror_kit::frame(bytes("00 04 00 07 00 0F 00 01 00 00 03"));
    Bytes q_cont = mirror_kit::frame(bytes("00 04 00 07 00 0F 00 03 00 00 03"));
    char label[9];
    EXPECT_EQ(pnl_dec_ms_snapshot_register_list_label(13, q_label.data(), label), 0);
    EXPECT_STREQ(label, "ABC");
    EXPECT_EQ(pnl_dec_ms_snapshot_register_list_label(13, q_label.data(), label), 1); // released
    unsigned char attr = 0;
    EXPECT_EQ(pnl_dec_ms_snapshot_register_list_attr(13, q_attr.data(), &attr), 0);
    EXPECT_EQ(attr, 3);
    unsigned char raw[90];
    EXPECT_EQ(pnl_dec_ms_snapshot_register_list_contents(13, q_cont.data(), raw), 0);
    EXPECT_EQ(raw[0], 0);
    EXPECT_EQ(raw[3], 1);
    EXPECT_EQ(raw[89], 44);
    // A repack failure.
    EXPECT_EQ(pnl_dec_ms_snapshot_register_list_attr(14, q_attr.data(), &attr), -1);

    // The setup sub-decoders count TallyMode as a change.
    ASSERT_GE(panel_write(bytes("00 04 00 05 00 0A 00 04 02")), 0);
    Bytes q_store = mirror_kit::frame(bytes("00 04 00 04 00 0A 00 04"));
    char text[32];
    EXPECT_EQ(pnl_dec_byte_std_setup(10, q_store.data(), text, sizeof text), 0);
    EXPECT_STREQ(text, "false");
    EXPECT_EQ(pnl_dec_byte_std_setup(10, q_store.data(), text, sizeof text), 1);
    TallyMode = 1;
    EXPECT_EQ(pnl_dec_byte_std_setup(10, q_store.data(), text, sizeof text), 0);
    EXPECT_STREQ(text, "false");
}

TEST_F(PanelCodec, ReadsOfThisPanelsItems)
{
    // Processor status of switcher 1, the video format, the mode.
    ASSERT_GE(panel_write(bytes("00 04 00 06 00 0B 00 02 01 81")), 0);
    EXPECT_EQ(pnl_read_procstatus(1), 1);
    EXPECT_EQ(pnl_read_procstatus(2), 0);
    EXPECT_EQ(pnl_read_procstatus(7), 0);
    struct {
        uint8_t second;
        int rate;
    } rates[] = {{2, 25}, {5, 25}, {6, 24}, {7, 24}, {0, 30}, {1, 30}, {3, 30}, {8, 30}, {255, 30}};
    for (const auto &x : rates) {
        ASSERT_GE(panel_write({0, 4, 0, 7, 0, 10, 0, 6, 1, x.second, 0}), 0);
        EXPECT_EQ(pnl_read_framerate(), x.rate) << int(x.second);
    }
    for (uint8_t mode = 0; mode <= 4; mode++) {
        ASSERT_GE(panel_write({0, 4, 0, 5, 0, 10, 0, 7, mode}), 0);
        EXPECT_EQ(is_pnl_dualprocmode(), mode == 3) << int(mode);
        EXPECT_EQ(is_pnl_singleproc3g(), mode == 4) << int(mode);
        EXPECT_EQ(is_pnl_dualsimulmode(), mode == 2) << int(mode);
    }
    // Crosspoint assignment with its inhibit bit.
    ASSERT_GE(panel_write(bytes("00 04 00 08 00 0A 10 00 00 01 80 05")), 0);
    EXPECT_EQ(pnl_read_xptassign(0, 1), 5);
    EXPECT_EQ(is_xpt_inhibit(0, 1), 1);
    ASSERT_GE(panel_write(bytes("00 04 00 08 00 0A 10 00 00 01 00 06")), 0);
    EXPECT_EQ(pnl_read_xptassign(0, 1), 6);
    EXPECT_EQ(is_xpt_inhibit(0, 1), 0);
    // Next transition, the function list and the field counter.
    ASSERT_GE(panel_write(bytes("00 04 00 05 00 0A 10 23 05")), 0);
    EXPECT_EQ(pnl_read_nexttrans(), 5);
    Bytes fl = bytes("00 04 00 24 00 14 00 01");
    fl.resize(8 + 32, 0);
    fl[8 + 2] = 0x10; // function 20
    ASSERT_GE(panel_write(fl), 0);
    EXPECT_EQ(is_pnl_funclist_supported(20), 1);
    EXPECT_EQ(is_pnl_funclist_supported(21), 0);
    EXPECT_EQ(is_pnl_funclist_supported(256), 0);
    EXPECT_EQ(is_pnl_funclist_supported(-1), 0);
    ASSERT_GE(initial_pnl_funclist(), 0);
    EXPECT_EQ(is_pnl_funclist_supported(20), 0);
    for (int i = 0; i < 3; i++)
        ASSERT_GE(panel_write(bytes("00 04 00 05 00 0B 00 00 11")), 0);
    EXPECT_EQ(pnl_read_vdcount(), 3u);
    // Through a request given from its class byte.
    const unsigned char req[] = {4, 0, 4, 0, 10, 0x10, 0x23};
    EXPECT_EQ(pnl_read_data1(req), 5);
}

TEST_F(PanelCodec, MyHostIdFallsBackToTheDebugMode)
{
    EXPECT_EQ(pnl_read_myhostid(), 0);
    InitInfo.DebugMode = 1;
    EXPECT_EQ(pnl_read_myhostid(), 1);
    InitInfo.DebugMode = 0;
}

TEST_F(PanelCodec, SelfDiagnosisReadsInOrder)
{
    initial_panel_sendqueue();
    ASSERT_EQ(pnl_read_self_diagnosis(0), 0);
    std::vector<Bytes> frames = mirror_kit::queue_frames(Panelsendqueue);
    ASSERT_EQ(frames.size(), 59u);
    EXPECT_EQ(hex(frames[0]), "00 0B 00 04 00 07 00 0B 00 1B 00 01 01");
    EXPECT_EQ(hex(frames[2]), "00 0B 00 04 00 07 00 0B 00 1B 02 01 01");
    EXPECT_EQ(hex(frames[3]), "00 0B 00 04 00 07 00 0B 00 1B 00 01 11");
    EXPECT_EQ(hex(frames[6]), "00 0B 00 04 00 07 00 0B 00 1B 00 02 00");
    EXPECT_EQ(hex(frames[36]), "00 0A 00 04 00 06 00 0B 00 1B 00 05");
    EXPECT_EQ(hex(frames[39]), "00 0A 00 04 00 06 00 0B 00 1B 00 07");
    EXPECT_EQ(hex(frames[42]), "00 0A 00 04 00 06 00 0B 00 1B 00 07");
    EXPECT_EQ(hex(frames[57]), "00 09 00 04 00 05 00 0B 00 1C 01");
    EXPECT_EQ(hex(frames[58]), "00 09 00 04 00 05 00 0B 00 1C 02");
    initial_panel_sendqueue();
}

TEST_F(PanelCodec, SmallHelpers)
{
    EXPECT_EQ(pnl_bintobcd(59), 0x59);
    EXPECT_EQ(pnl_bcdtobin(0x59), 59);
    EXPECT_EQ(pnl_bintobcd(0), 0);
    struct {
        const char *text;
        int n;
        int on;
    } bits[] = {{"A", 1, 1},
                {"A", 0, 0},
                {"A", 3, 1},
                {"8000000000000000", 63, 1},
                {"18000000000000000", 63, 1}, // 17 digits: the last 16 count
                {"10000000000000000", 0, 0},
                {"1", 64, 0},
                {"1", -1, 0},
                {"xyz", 0, 0},
                {"", 0, 0}};
    for (const auto &b : bits)
        EXPECT_EQ(is_regionbitmap_on(b.text, b.n), b.on) << b.text << " " << b.n;
    for (int id : {16, 23, 32, 39})
        EXPECT_TRUE(is_vqeregion(id)) << id;
    for (int id : {15, 24, 31, 40})
        EXPECT_FALSE(is_vqeregion(id)) << id;
    for (int id : {48, 59, 64, 68})
        EXPECT_TRUE(is_dev_pbus_region(id)) << id;
    for (int id : {47, 60, 63, 65, 69})
        EXPECT_FALSE(is_dev_pbus_region(id)) << id;
}

} // namespace
