// The macro registers through the panel: the attachment list the daemon
// keeps from the panel's reports, the register modify flags, the work
// register's event data and the clip recalls of the on-line edit.
#include "tests/varnix/support/effect_kit.h"
#include "varnix/core/statusreport.h"

#include <cstring>

namespace {

using namespace effect_kit;
using panel_stack::walk;

// Checks the macro register commands in both directions: client commands are turned into panel
// messages and compared byte by byte, and made-up panel reports go through the mirror and come out
// as client lines. Most tests take one of two routes. For outgoing messages, walk or encode_with
// runs an encoder and returns its result and messages. For incoming data, say subscribes a client,
// report feeds a panel message and pass returns the lines that client got. The subscription has to
// come before the pass, since the pass reports to subscribers.
class MacroReg : public Fixture {};

const std::string LIST = "Macro@Attachment@List#";

// A subscription lists every used entry in order; later reports send the
// entries they changed, unused ones too (an attachment taken away).
TEST_F(MacroReg, AttachmentListFollowsThePanel)
{
    // The arguments are the entry, three values sent on as they are, and the timing code. The last
    // of the three values is the used mark: 1 or 3 here counts as used, 0 as unused.
    ASSERT_GE(report(attachment(5, 1, 2, 1, 0)), 0);
    ASSERT_GE(report(attachment(6, 300, 4, 1, 1)), 0);
    ASSERT_GE(report(attachment(7, 0, 0, 1, 2)), 0);
    ASSERT_GE(report(attachment(9, 1, 1, 0, 0)), 0);
    ASSERT_GE(report(attachment(8, 65535, 9, 3, 255)), 0);
    ASSERT_EQ(say("add Macro@Attachment@List", 2), 0) << log();
    // Entry 9 was reported with used mark 0, so the first listing leaves it out. Timing codes 0, 1
    // and 2 become Pre, Post and Only, while 255 has no text and becomes "----".
    EXPECT_EQ(pass(2), (std::vector<std::string>{LIST + "5,1,2,1,Pre", LIST + "6,300,4,1,Post", LIST + "7,0,0,1,Only",
                                                 LIST + "8,65535,9,3,----"}));
    // The pass must take back both the notice and the per-entry change flags checked below; a flag
    // left standing would send the same entry again on the next pass.
    EXPECT_EQ(Macro_Attachment_List_Notice, 0);
    EXPECT_TRUE(pass(2).empty());
    ASSERT_GE(report(attachment(11, 3, 3, 1, 1)), 0);
    EXPECT_EQ(pass(2), std::vector<std::string>{LIST + "11,3,3,1,Post"});
    // Entry 5 turns unused. Unlike entry 9 in the first listing it is sent, with 0 in the used
    // field, because the client already knows it and has to learn that it is gone.
    ASSERT_GE(report(attachment(5, 1, 2, 0, 0)), 0);
    EXPECT_EQ(pass(2), std::vector<std::string>{LIST + "5,1,2,0,Pre"});
    EXPECT_EQ(IsMacroAttachChangedAll, 0);
    for (int32_t f : IsMacroAttachChanged)
        EXPECT_EQ(f, 0);
    EXPECT_TRUE(pass(2).empty());
}

// A timing code without a text goes out as "----", logged.
TEST_F(MacroReg, TimingCodeWithoutTextIsSentAsNone)
{
    ASSERT_EQ(say("add Macro@Attachment@List", 2), 0);
    // Ends the listing that the subscription itself asks for, so that each pass in the loop holds
    // just the entry reported before it.
    pass(2);
    for (uint8_t code : {3, 7, 254}) {
        ASSERT_GE(report(attachment(20, code, 1, 1, code)), 0);
        char want[64];
        snprintf(want, sizeof want, "20,%d,1,1,----", code);
        EXPECT_EQ(pass(2), std::vector<std::string>{LIST + want});
        char line[128];
        snprintf(line, sizeof line, "pnl_dec_macro_attach_list: attachment [20] with timing code [%d], sent as \"----\".",
                 code);
        EXPECT_TRUE(logged(line)) << log();
    }
}

// The list's encoder sends nothing and counts its subscriber paths.
TEST_F(MacroReg, AttachmentListEncoderVerbs)
{
    const CmdString_t *row = panel_stack::row_at("Macro@Attachment@List");
    ASSERT_NE(row, nullptr);
    ClientCmdData_t r{};
    r.cmdargp = row;
    CmdData *list = nullptr;
    auto run = [&](int cmdid) {
        r.cmdid = cmdid;
        int result = pnl_enc_macro_attach_list(&r, &list);
        // A list that is still null shows that the encoder built no panel message for this verb.
        EXPECT_EQ(list, nullptr);
        return result;
    };
    EXPECT_EQ(run(CMDID_FIRSTREF), 0);
    EXPECT_EQ(run(CMDID_FIRSTREF), 0);
    // Two first references leave a count of 2 in byte 0 of an entry. Byte 1 holds the same number
    // as the sends still due; looking at entry 999 shows that the marking reaches far down the
    // table.
    EXPECT_EQ(MacroAttachData[0][0], 2);
    EXPECT_EQ(MacroAttachData[999][1], 2);
    EXPECT_EQ(Macro_Attachment_List_Notice, 1);
    Macro_Attachment_List_Notice = 0;
    // Clears one entry's due sends by hand, so that the 2 found after the initial read can come
    // from that call alone: it copies the count of paths back into byte 1.
    MacroAttachData[3][1] = 0;
    EXPECT_EQ(run(CMDID_INITREAD), 0);
    EXPECT_EQ(MacroAttachData[3][1], 2);
    EXPECT_EQ(Macro_Attachment_List_Notice, 1);
    EXPECT_EQ(run(CMDID_REMOVE), 0);
    // Three last references against two first ones: the count goes 2, 1, 0 and must then stay at 0
    // instead of wrapping round.
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(run(CMDID_LASTREF), 0);
    EXPECT_EQ(MacroAttachData[3][0], 0);
    for (int cmdid : {CMDID_PUT, CMDID_GET, CMDID_SET, CMDID_ASSIGN, CMDID_DEFAULT})
        EXPECT_EQ(run(cmdid), -1) << cmdid;
    EXPECT_TRUE(logged("pnl_enc_macro_attach_list: illegal cmd_id [5].")) << log();
}

const std::string FLAGS = "Macro@Reg@On Line Edit@Current Work Register Modify Flag";

TEST_F(MacroReg, ModifyFlagsMessages)
{
    // Bytes 2 and 3 of a message are the length of what follows them, here 4. Then come the area
    // 00 11 (17) and the command 000F, with 0x8000 added when writing. The client's value is not
    // part of the message, so "#1" and an empty "#" give the same bytes.
    const struct {
        int cmdid;
        const char *path;
        int result;
        std::vector<std::string> messages;
    } cases[] = {
        {CMDID_PUT, "#1", 0, {"00 04 00 04 00 11 80 0F"}}, {CMDID_SET, "#", 0, {"00 04 00 04 00 11 80 0F"}},
        {CMDID_ADD, "", 0, {"00 04 00 04 00 11 00 0F"}},   {CMDID_REMOVE, "", 0, {"00 04 00 04 00 11 00 0F"}},
        {CMDID_GET, "", 0, {"00 04 00 04 00 11 00 0F"}},   {CMDID_READ, "", 0, {"00 04 00 04 00 11 00 0F"}},
        {CMDID_INITREAD, "", -1, {}},                      {CMDID_DEFAULT, "", -1, {}},
    };
    for (const auto &c : cases) {
        panel_stack::Walked w = walk(c.cmdid, FLAGS + c.path);
        EXPECT_EQ(w.result, c.result) << c.cmdid;
        EXPECT_EQ(w.messages, c.messages) << c.cmdid;
    }
    // Assign sets the write flag, as put does.
    ClientCmdData_t r{};
    r.cmdargp = panel_stack::row_at(FLAGS);
    // This record is filled by hand, so the area has to be given too: 17 is the 00 11 in the
    // expected bytes.
    r.aid = 17;
    r.cmdid = CMDID_ASSIGN;
    swr_kit::Encoded e = swr_kit::encode_with(pnl_enc_macroregflag, r);
    EXPECT_EQ(e.result, 0);
    ASSERT_EQ(e.messages.size(), 1u);
    EXPECT_EQ(swr_kit::hex(e.messages[0]), "00 04 00 04 00 11 80 0F");
}

// The 104 flags, bit 0 of the first of the 13 bytes first.
TEST_F(MacroReg, ModifyFlagsDecodedBitByBit)
{
    ASSERT_EQ(say("add " + FLAGS, 3), 0) << log();
    pass(3);
    Bytes flags(13, 0);
    flags[0] = 0x01;
    flags[1] = 0x80;
    flags[2] = 0xFF;
    flags[12] = 0x40;
    ASSERT_GE(report(mirror_kit::pnl(17, 0x000F, flags)), 0);
    // Each byte is written lowest bit first: 0x01 gives "10000000" and 0x80 gives "00000001".
    // Bytes 3 to 11 are the 72 zeros, and 0x40 in byte 12 is bit 6, hence flag 12 * 8 + 6 = 102.
    std::string want = "10000000" "00000001" "11111111" + std::string(72, '0') + "00000010";
    ASSERT_EQ(want.size(), 104u);
    EXPECT_EQ(pass(3), std::vector<std::string>{FLAGS + "#" + want});
    // Unchanged: nothing, unless the tally mode asks for every value.
    EXPECT_TRUE(pass(3).empty());
    TallyMode = 1;
    EXPECT_EQ(pass(3), std::vector<std::string>{FLAGS + "#" + want});
    // TallyMode is a global, so it is put back before another test runs.
    TallyMode = 0;
}

const std::string EVENTS = "Macro@Reg@On Line Edit@Current Work Register Event Data";

// Add and remove keep the client's bit and subscribe nothing; put and set
// send the 16-bit value without the write flag.
TEST_F(MacroReg, EventDataClients)
{
    // The -1 does not mean that the add was lost: the client's bit is set all the same, as the
    // mask below shows. The result keeps the normal subscription from being made, so Clientdmb_top
    // stays null.
    EXPECT_EQ(say("add " + EVENTS, 3), -1);
    EXPECT_EQ(say("add " + EVENTS, 30), -1);
    EXPECT_EQ(MacroEventData_cid, (1u << 3) | (1u << 30));
    EXPECT_EQ(Clientdmb_top, nullptr);
    EXPECT_TRUE(panel_stack::panel_frames().empty());
    // Queues the line directly for every client whose bit is set, without a notification pass.
    panel_dec_macro_eventdata_addqueue("1,0,");
    EXPECT_EQ(panel_stack::lines(3), std::vector<std::string>{EVENTS + "#1,0,"});
    EXPECT_EQ(panel_stack::lines(30), std::vector<std::string>{EVENTS + "#1,0,"});
    EXPECT_EQ(say("remove " + EVENTS, 3), -1);
    EXPECT_EQ(MacroEventData_cid, 1u << 30);
    // A client that goes away leaves nothing behind for the next one on its id.
    EXPECT_EQ(say("add " + EVENTS, 5), -1);
    // Without this clearing, the next client given id 5 would receive event lines it never asked
    // for. Bit 30 belongs to another client and must survive.
    statusreport_clear_client(5);
    EXPECT_EQ(MacroEventData_cid, 1u << 30);
    effect_reg_reset();
    EXPECT_EQ(MacroEventData_cid, 0u);

    // The value goes out high byte first: 300 is 0x012C, so the data bytes are 01 2C and the
    // length grows from 4 to 6.
    EXPECT_EQ(walk(CMDID_PUT, EVENTS + "#300").messages, std::vector<std::string>{"00 04 00 06 00 11 00 0E 01 2C"});
    EXPECT_EQ(walk(CMDID_SET, EVENTS + "#0").messages, std::vector<std::string>{"00 04 00 06 00 11 00 0E 00 00"});
    for (int cmdid : {CMDID_GET, CMDID_READ, CMDID_INITREAD}) {
        panel_stack::Walked w = walk(cmdid, EVENTS);
        EXPECT_EQ(w.result, 0) << cmdid;
        EXPECT_TRUE(w.messages.empty()) << cmdid;
    }
    // 70000 does not fit 16 bits and would turn into 4464 if it were cut; the others are no
    // number, an empty value and a negative one.
    for (const char *bad : {"#70000", "#x", "#", "#-1"})
        EXPECT_EQ(walk(CMDID_PUT, EVENTS + bad).result, -1) << bad;
    EXPECT_EQ(walk(CMDID_DEFAULT, EVENTS).result, -1);
}

// Clip recall: the frame memory of the row, then for put and set the clip
// number and the first four characters of the next field.
TEST_F(MacroReg, ClipRecallMessages)
{
    // The byte after the command is the row's frame memory counted from 0, so FM3 gives 02.
    // "5,ABCDEF" then adds clip 05 and 41 42 43 44, with EF dropped. A blank can separate the
    // fields as well as a comma, a second comma ends the text, and missing characters are sent as
    // zeros. Reads stop after the frame memory, which makes the length 5.
    const struct {
        int cmdid;
        const char *path;
        int result;
        std::vector<std::string> messages;
    } cases[] = {
        {CMDID_PUT, "Macro@Clip Recall@FM3#5,ABCDEF", 0, {"00 04 00 0A 00 11 80 11 02 05 41 42 43 44"}},
        {CMDID_PUT, "Macro@Clip Recall@FM1#7 AB", 0, {"00 04 00 0A 00 11 80 11 00 07 41 42 00 00"}},
        {CMDID_SET, "Macro@Clip Recall@FM8#255, WXYZ", 0, {"00 04 00 0A 00 11 80 11 07 FF 57 58 59 5A"}},
        {CMDID_PUT, "Macro@Clip Recall@FM2#12", 0, {"00 04 00 0A 00 11 80 11 01 0C 00 00 00 00"}},
        {CMDID_PUT, "Macro@Clip Recall@FM2#12,AB,CD", 0, {"00 04 00 0A 00 11 80 11 01 0C 41 42 00 00"}},
        {CMDID_GET, "Macro@Clip Recall@FM4", 0, {"00 04 00 05 00 11 00 11 03"}},
        {CMDID_INITREAD, "Macro@Clip Recall@FM4", 0, {"00 04 00 05 00 11 00 11 03"}},
        {CMDID_PUT, "Macro@Clip Recall@FM1#x,AB", -1, {}},
        {CMDID_PUT, "Macro@Clip Recall@FM1#256,AB", -1, {}},
        {CMDID_PUT, "Macro@Clip Recall@FM1#", -1, {}},
        {CMDID_DEFAULT, "Macro@Clip Recall@FM1", -1, {}},
    };
    for (const auto &c : cases) {
        panel_stack::Walked w = walk(c.cmdid, c.path);
        EXPECT_EQ(w.result, c.result) << c.path;
        EXPECT_EQ(w.messages, c.messages) << c.path;
    }
    EXPECT_TRUE(logged("pnl_enc_macro_cliprecall: illegal clip number [256], 0-255 only.")) << log();
    ClientCmdData_t r{};
    r.cmdargp = panel_stack::row_at("Macro@Clip Recall@FM1");
    r.aid = 17;
    r.cmdid = CMDID_ASSIGN;
    swr_kit::Encoded e = swr_kit::encode_with(pnl_enc_macro_cliprecall, r);
    ASSERT_EQ(e.messages.size(), 1u);
    // Assign carries the write flag but neither clip nor text, so the message is as short as a
    // read.
    EXPECT_EQ(swr_kit::hex(e.messages[0]), "00 04 00 05 00 11 80 11 00");
    // FM1 to FM8 are 0 to 7, so 8 is the first frame memory number out of range.
    r.num_arg1 = 8;
    EXPECT_EQ(swr_kit::encode_with(pnl_enc_macro_cliprecall, r).result, -1);
    for (int cmdid : {CMDID_LOGIN, CMDID_FIRSTREF, CMDID_RAW}) {
        // Back to a valid frame memory, so that the -1 can come from the verb alone.
        r.num_arg1 = 0;
        r.cmdid = cmdid;
        EXPECT_EQ(swr_kit::encode_with(pnl_enc_macro_cliprecall, r).result, -1) << cmdid;
    }
}

// The macro registers of the Macro tree: region 68 in every operation.
TEST_F(MacroReg, MacroTreeOperatesOnRegion68)
{
    // 0x44 is region 68. The trees Macro, MACRO and MCRO used in this test must all lead to it.
    EXPECT_EQ(walk(CMDID_PUT, "Macro@Register@Lock@Lock#100000000000,1,5,true").messages,
              std::vector<std::string>{"00 04 00 09 10 00 A5 44 00 01 00 05 01"});
    // The last register asked for is 251, but FA is 250: the range is cut to the highest register.
    // The listing below has 251 lines because registers count from 0.
    EXPECT_EQ(walk(CMDID_PUT, "MACRO@Register@Delete@Delete#100000000000,1,251").messages,
              std::vector<std::string>{"00 04 00 08 10 00 A2 44 00 01 00 FA"});
    // The name takes eight bytes, so "M" is 4D followed by seven zeros.
    EXPECT_EQ(walk(CMDID_PUT, "MCRO@Register@Rename@Rename#100000000000,250,M").messages,
              std::vector<std::string>{"00 04 00 0E 10 00 A6 44 00 FA 4D 00 00 00 00 00 00 00"});
    ASSERT_EQ(say("add MACRO@Register@List", 5), 0);
    EXPECT_EQ(pass(5).size(), 251u);
    ASSERT_GE(report(regstat(68, 250, "LAST", 0x03, 1)), 0);
    EXPECT_EQ(pass(5), std::vector<std::string>{"MACRO@Register@List#250,,LAST,L,,1"});
}

} // namespace
