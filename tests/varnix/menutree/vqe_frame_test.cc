// The effects-processor frame: headers, host and channel choice with the
// fan-out, the narrowing by the panel's channel bytes, the decode-side
// choice of processor and channel, and the mode tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varnix/support/nb_kit.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/menu_vqe.h"

using namespace nb_kit;

namespace {

// Gives each test the same panel state and a way to run one message through the host and channel
// resolution. The expected texts depend on the channels selected in SetUp(), so changing those
// means reworking most of the messages below.
class VqeFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs first so that the panel mode and channel selection set after it remain in force.
        reset();
        // Single operation; selected channels VQE1 0x03, VQE2 0x01.
        PnlBuf[24 + 3] = 0;
        // Four bits per processor, lowest first: 0x13 gives VQE1 channels 0x03 and VQE2 0x01, and
        // leaves VQE3 and VQE4 with none.
        pnl_set_vqeselch(0x00000013);
    }
    void TearDown() override { reset(); }

    // One put message [host 0][8][count][ch 0][cmd1|0x80][cmd2][data] run
    // through the resolution; the messages as hex texts.
    std::vector<std::string> resolve(ClientCmdData_t &c, const int32_t *host_hint = nullptr,
                                     const int32_t *channel_hint = nullptr, int *result = nullptr)
    {
        CmdData *list = nullptr;
        CmdData *node = cmddata_append(&list, nullptr, 0);
        // Leaves host and channel at zero. The resolution fills them in later, and a test that
        // still sees "00" in those places knows the message was not addressed.
        vqe_pack_vqeheader_nohostcm(&c, node);
        node->data[VQE_POS_CMD1] |= VQE_WRITE;
        node->data[node->length++] = 0x01;
        // Count and length have to grow together: 7 bytes with count 4 become 8 bytes with count
        // 5, so the count stays three below the length.
        node->data[VQE_POS_COUNT]++;
        // May add messages to the list, so the result is read from the head and not from node. It
        // also writes to the record, which is why c comes in by reference:
        // SnapshotCommandsByRegionHint looks at its flags afterwards.
        int r = vqe_update_cmddata_hostcm(&c, list, host_hint, channel_hint);
        if (result != nullptr)
            *result = r;
        // The texts are copied out before the list is freed. A dropped message stays in the list
        // with length 0 and shows up as an empty string.
        std::vector<std::string> out;
        for (CmdData *n = list; n != nullptr; n = n->next)
            out.push_back(hex(n->data, n->length));
        cmddata_free(&list);
        return out;
    }
    // A named member because record() is given its address. Its cmd1 0x10 appears as 90 in the
    // messages, since resolve() sets the write bit.
    CmdString_t leaf = row(0x10, 0x0005, nullptr);
};

using Msgs = std::vector<std::string>;

TEST_F(VqeFrame, PlainPutGoesToBothProcessorsOfTheSide)
{
    ClientCmdData_t c = record(&leaf, CMDID_PUT);
    int r = 0;
    // Without a rule of its own the command starts from channels 0x0F. Narrowing leaves 03 for
    // VQE1 (host 3) and 01 for VQE2 (host 4), and the result is the number of messages.
    EXPECT_EQ(resolve(c, nullptr, nullptr, &r),
              (Msgs{"03 08 05 03 90 00 05 01", "04 08 05 01 90 00 05 01"}));
    EXPECT_EQ(r, 2);
    // The high channel group by vqe_chinfo 1: narrowed into the high group.
    c.vqe_chinfo = 1;
    EXPECT_EQ(resolve(c), (Msgs{"03 08 05 30 90 00 05 01", "04 08 05 10 90 00 05 01"}));
}

TEST_F(VqeFrame, HostMaskOfTheRecord)
{
    // hostinfo holds one bit per processor: 1 for VQE1, 2 for VQE2, 4 for VQE3 and 8 for VQE4.
    ClientCmdData_t c = record(&leaf, CMDID_PUT);
    c.hostinfo = 5; // VQE1 and VQE3 named: one message, no copy for VQE2 and VQE4
    EXPECT_EQ(resolve(c), (Msgs{"81 08 05 03 90 00 05 01"}));
    // With the unit prefix's flag, one message per named processor.
    // VQE3 has no channel selected: its message is dropped (length 0).
    c.sendhostinfo = VQE_SHI_EACH;
    TestLog log;
    EXPECT_EQ(resolve(c), (Msgs{"03 08 05 03 90 00 05 01", ""}));
    EXPECT_TRUE(log.has("vqe_create_commands_channelmap: no channel for host [5], message dropped.")) << log.text();
    c.sendhostinfo = 0;
    c.hostinfo = 15;
    // Without the flag the mask 15 is grouped in pairs: 0x81 reaches VQE1 and VQE3, 0x82 VQE2 and
    // VQE4. The channels are those selected for VQE1 and VQE2, and the 0x82 message stands first
    // in the list.
    EXPECT_EQ(resolve(c), (Msgs{"82 08 05 01 90 00 05 01", "81 08 05 03 90 00 05 01"}));
    // Only VQE4, without a channel: nothing to send, the command is refused.
    c.hostinfo = 8;
    // Starts at -1 so that the 0 expected below must have come from the call. A refused command
    // still has its emptied message in the list.
    int r = -1;
    EXPECT_EQ(resolve(c, nullptr, nullptr, &r), (Msgs{""}));
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(log.has("vqe_update_cmddata_hostcm: no effects processor has a channel for cmd1 [16] cmd2 [5], "
                        "command refused."))
        << log.text();
    // Once VQE3 and VQE4 report channels, they are addressed.
    pnl_set_vqeselch(0x00008413);
    // hostinfo is still 8 here, so the message goes to VQE4 at host 6, with the channel from the
    // top four bits of 0x8413.
    EXPECT_EQ(resolve(c), (Msgs{"06 08 05 08 90 00 05 01"}));
    c.hostinfo = 5;
    c.sendhostinfo = VQE_SHI_EACH;
    EXPECT_EQ(resolve(c), (Msgs{"03 08 05 03 90 00 05 01", "05 08 05 04 90 00 05 01"}));
}

TEST_F(VqeFrame, NumericRowsSplitTheChannels)
{
    ClientCmdData_t c = record(&leaf, CMDID_PUT);
    // Bits 1 and 2 are set, so each of the two processors gets one message for channel 2 and one
    // for channel 4. The selection does not narrow these: VQE1 has 0x03 selected and is still sent
    // 04.
    c.vqe_sendcm = 0x06 | VQE_SENDCM_SPLIT; // numeric row "6"
    EXPECT_EQ(resolve(c), (Msgs{"03 08 05 02 90 00 05 01", "03 08 05 04 90 00 05 01", "04 08 05 02 90 00 05 01",
                                "04 08 05 04 90 00 05 01"}));
    // Only the low four bits split: a mask without them is refused, logged,
    // and the message keeps no host.
    TestLog log;
    c.vqe_sendcm = 0xF0 | VQE_SENDCM_SPLIT;
    int r = -1;
    EXPECT_EQ(resolve(c, nullptr, nullptr, &r), (Msgs{"00 08 05 00 90 00 05 01"}));
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(log.has("names no channel to split, command refused.")) << log.text();
    c.vqe_sendcm = VQE_SENDCM_EXPLICIT; // an explicit rule without a mask: channel 1
    EXPECT_EQ(resolve(c), (Msgs{"03 08 05 01 90 00 05 01", "04 08 05 01 90 00 05 01"}));
}

TEST_F(VqeFrame, SnapshotCommandsByRegionHint)
{
    CmdString_t snap = row(0x68, 0x0013, nullptr);
    ClientCmdData_t c = record(&snap, CMDID_PUT);
    c.vqe_sendcm = VQE_SENDCM_BYCMD;
    // The channel hint 14 becomes 0x22, one bit in each half of the byte; ChannelRules has 13 as
    // 0x11 and 16 as 0x88. Both processors get the same byte, whatever channels they have
    // selected.
    int32_t ch = 14, host = 18;
    EXPECT_EQ(resolve(c, nullptr, &ch), (Msgs{"03 08 05 22 E8 00 13 01", "04 08 05 22 E8 00 13 01"}));
    c.sendhostinfo = VQE_SHI_CHOOSE;
    // With the choosing flag the host hint reduces the pair to one processor: 18 gives VQE2 and 16
    // gives VQE1.
    EXPECT_EQ(resolve(c, &host, &ch), (Msgs{"04 08 05 22 E8 00 13 01"}));
    EXPECT_TRUE(c.vqe_sendcm & VQE_SENDCM_SECOND);
    host = 16;
    // Set afresh because the call before left the second-processor flag in the record; the last
    // check is meant to show what this call does.
    c.vqe_sendcm = VQE_SENDCM_BYCMD;
    EXPECT_EQ(resolve(c, &host, &ch), (Msgs{"03 08 05 22 E8 00 13 01"}));
    EXPECT_FALSE(c.vqe_sendcm & VQE_SENDCM_SECOND);
}

TEST_F(VqeFrame, NoTargetLeavesTheListAsBuilt)
{
    // A leaf that addresses its processor itself: left as built.
    ClientCmdData_t c = record(&leaf, CMDID_PUT);
    c.sendhostinfo = VQE_SHI_NOTARGET;
    int r = -1;
    EXPECT_EQ(resolve(c, nullptr, nullptr, &r), (Msgs{"00 08 05 00 90 00 05 01"}));
    // One message counts as ready to send. The list looks just as unaddressed in the refused case
    // below, so the result is what tells the two apart.
    EXPECT_EQ(r, 1);
    // No channel found: 0 messages, so the encoder refuses the command.
    TestLog log;
    CmdString_t none = row(0x00, 129, nullptr);
    ClientCmdData_t n = record(&none, CMDID_PUT);
    n.vqe_sendcm = VQE_SENDCM_BYCMD;
    EXPECT_EQ(resolve(n, nullptr, nullptr, &r), (Msgs{"00 08 05 00 80 00 81 01"}));
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(log.has("vqe_update_cmddata_hostcm: no effects processor or channel for cmd1 [0] cmd2 [129], "
                        "command refused."))
        << log.text();
}

TEST_F(VqeFrame, DualSimultaneousSides)
{
    TestLog log;
    PnlBuf[24 + 3] = 2;
    ClientCmdData_t c = record(&leaf, CMDID_PUT);
    // No connection record: side 1, logged.
    EXPECT_EQ(resolve(c), (Msgs{"03 08 05 03 90 00 05 01", "04 08 05 01 90 00 05 01"}));
    EXPECT_TRUE(log.has("vqe_get_real_sendhostid: sys_search_my_connection error.")) << log.text();
    // Both sides of this panel: hosts 129 and 130.
    panel_record({1, 2, 3, 4}, 2);
    // The record names slots from both sides, so each message addresses a pair: 0x81 and 0x82.
    EXPECT_EQ(resolve(c), (Msgs{"81 08 05 03 90 00 05 01", "82 08 05 01 90 00 05 01"}));
    // Only the third slot: side 2.
    sysconf_clear();
    panel_record({0, 0, 3, 4}, 2);
    // Hosts 5 and 6 still get channels 03 and 01, although nothing is selected for VQE3 and VQE4.
    // In this mode the narrowing goes by the bytes of VQE1 and VQE2, unlike the separately
    // addressed VQE3 in HostMaskOfTheRecord.
    EXPECT_EQ(resolve(c), (Msgs{"05 08 05 03 90 00 05 01", "06 08 05 01 90 00 05 01"}));
    // The Engineering Setup side.
    c.sendhostinfo = VQE_SHI_SETUPSIDE;
    // The connection record still names side 2, so hosts 3 and 4 show that the setup target takes
    // precedence.
    sys_set_setuptarget(1);
    EXPECT_EQ(resolve(c), (Msgs{"03 08 05 03 90 00 05 01", "04 08 05 01 90 00 05 01"}));
}

struct ChannelCase {
    uint8_t cmd1;
    uint16_t cmd2;
    int num_arg1;
    int hint; // -1 none
    int cmdid;
    const char *value;
    uint16_t sendcm;
    // Picks the default channels: 0 gives 0x0F, 1 gives 0xF0 and 2 gives 0xFF.
    uint8_t chinfo;
    int channels;
    // 1 when no rule yielded a channel and the default by chinfo was taken, 0 when a rule decided,
    // even if it decided on no channel.
    int used_default;
};

TEST_F(VqeFrame, ChannelRules)
{
    const uint16_t B = VQE_SENDCM_BYCMD;
    // For cmd1 2 cmd2 12 the argument counts channels from 1 in groups of four: 3 gives 0x04, and
    // 6 is the second of the next group, 0x02. For 50/80 an argument of 9 is out of range and
    // falls back to the default. Texts follow the same pattern, "Ch6" giving 0x02 and "Ch9" the
    // default.
    const ChannelCase cases[] = {
        {2, 12, 3, -1, CMDID_PUT, "", B, 0, 0x04, 0},
        {2, 12, 6, -1, CMDID_PUT, "", B, 0, 0x02, 0},
        {2, 12, 0, -1, CMDID_PUT, "", B, 0, 0x00, 0},
        {18, 161, 0, -1, CMDID_PUT, "", B, 0, 0x02, 0},
        {50, 80, 2, -1, CMDID_READ, "", B, 0, 0x04, 0},
        {50, 80, 5, -1, CMDID_PUT, "", B, 0, 0x02, 0},
        {50, 80, 9, -1, CMDID_PUT, "", B, 0, 0x0F, 1},
        {50, 80, 2, -1, CMDID_ASSIGN, "", B, 0, 0x0F, 1},
        {50, 24, 0x33, -1, CMDID_PUT, "", B, 0, 0x33, 0},
        {51, 177, 1, 2, CMDID_PUT, "", B, 0, 0x08, 0},
        {51, 177, 1, -1, CMDID_PUT, "", B, 1, 0xF0, 1},
        {52, 80, 0, -1, CMDID_READ, "", B, 0, 0x0F, 0},
        {52, 80, 0, -1, CMDID_PUT, "Ch6", B, 0, 0x02, 0},
        {53, 80, 0, -1, CMDID_SET, "Ch4", B, 0, 0x08, 0},
        {52, 80, 0, -1, CMDID_PUT, "Ch9", B, 0, 0x0F, 1},
        {52, 33, 5, -1, CMDID_PUT, "", B, 0, 0x05, 0},
        {80, 96, 0, 1, CMDID_PUT, "", B, 0, 0x04, 0},
        {81, 97, 2, 3, CMDID_PUT, "", B, 0, 0x04, 0},
        {82, 96, 3, 6, CMDID_PUT, "", B, 0, 0x08, 0},
        {80, 96, 3, 4, CMDID_PUT, "", B, 2, 0xFF, 1},
        {80, 96, 7, -1, CMDID_PUT, "", B, 0, 0x07, 0},
        {80, 544, 9, -1, CMDID_PUT, "", B, 0, 0x09, 0},
        {89, 10, 3, -1, CMDID_PUT, "", B, 0, 0x03, 0},
        {104, 16, 0, 13, CMDID_PUT, "", B, 0, 0x11, 0},
        {104, 31, 0, 16, CMDID_PUT, "", B, 0, 0x88, 0},
        {104, 16, 0, -1, CMDID_PUT, "", B, 0, 0x0F, 1},
        {16, 5, 0, -1, CMDID_PUT, "", B, 0, 0x0F, 1},
        {16, 5, 0, -1, CMDID_PUT, "", 0x0100, 0, 0x01, 0},
        {16, 5, 0, -1, CMDID_PUT, "", 0x0105, 0, 0x05, 0},
        {16, 5, 0, -1, CMDID_PUT, "", 0x0030, 0, 0x30, 0},
        {16, 5, 0, -1, CMDID_PUT, "", 0, 2, 0xFF, 1},
    };
    for (const ChannelCase &k : cases) {
        CmdString_t r = row(k.cmd1, k.cmd2, nullptr);
        ClientCmdData_t c = record(&r, k.cmdid, k.value);
        c.num_arg1 = static_cast<uint16_t>(k.num_arg1);
        c.vqe_sendcm = k.sendcm;
        c.vqe_chinfo = k.chinfo;
        CmdData node{};
        // Has to run before the channel is resolved, because the rules are given the packed header
        // along with the record.
        vqe_pack_vqeheader_nohostcm(&c, &node);
        int32_t hint = k.hint;
        // 0xEE is none of the expected channel bytes, so a call that leaves it unwritten fails.
        uint8_t ch = 0xEE;
        int used = vqe_get_real_sendcm(&ch, &c, node.data, k.hint >= 0 ? &hint : nullptr);
        EXPECT_EQ(ch, k.channels) << int(k.cmd1) << "/" << k.cmd2 << " arg " << k.num_arg1 << " hint " << k.hint;
        EXPECT_EQ(used, k.used_default) << int(k.cmd1) << "/" << k.cmd2;
    }
}

TEST_F(VqeFrame, NarrowingByThePanelsChannelByte)
{
    // r is the channel byte wanted and p the panel's selection. A half of r takes the matching
    // half of p, or p's other half if that one is empty: 0x0F with 0x30 gives 0x03, and 0xFF with
    // 0x03 gives 0x33. An empty selection clears 0x0F but leaves 0xFF whole.
    struct {
        uint8_t r, p, out;
    } cases[] = {{0x00, 0x33, 0x00}, {0x0F, 0x03, 0x03}, {0x0F, 0x30, 0x03}, {0x0F, 0x00, 0x00},
                 {0xF0, 0x03, 0x30}, {0xF0, 0x50, 0x50}, {0xF0, 0x53, 0x50}, {0xFF, 0x03, 0x33},
                 {0xFF, 0x35, 0x35}, {0xFF, 0x50, 0x55}, {0xFF, 0x00, 0xFF}};
    for (const auto &c : cases)
        EXPECT_EQ(vqe_narrow_channel(c.r, c.p), c.out) << std::hex << int(c.r) << " " << int(c.p);
}

TEST_F(VqeFrame, SecondProcessorChoice)
{
    // The dividing value differs by command: cmd1 2 moves to VQE2 at argument 4, cmd1 3 cmd2 12 at
    // 5. Others, such as 50/24, go by ea. For cmd1 16 neither counts, so it stays with VQE1.
    struct {
        uint8_t cmd1;
        uint16_t cmd2;
        int num_arg1;
        uint8_t ea;
        int cmdid;
        uint16_t mask;
    } cases[] = {
        {2, 0, 4, 0, CMDID_PUT, 2},      {2, 0, 3, 0, CMDID_PUT, 1},       {3, 12, 5, 0, CMDID_PUT, 2},
        {3, 12, 4, 0, CMDID_PUT, 1},     {6, 16, 4, 0, CMDID_PUT, 2},      {50, 24, 0, 1, CMDID_PUT, 2},
        {51, 80, 6, 0, CMDID_PUT, 2},    {51, 80, 8, 0, CMDID_PUT, 1},     {81, 545, 0, 1, CMDID_PUT, 2},
        {89, 9, 0, 1, CMDID_PUT, 2},     {112, 35, 4, 0, CMDID_PUT, 2},    {112, 17, 0, 1, CMDID_PUT, 2},
        {13, 0, 4, 0, CMDID_PUT, 2},     {13, 0, 4, 0, CMDID_FIRSTREF, 1}, {16, 5, 4, 1, CMDID_PUT, 1},
    };
    for (const auto &k : cases) {
        CmdString_t r = row(k.cmd1, k.cmd2, nullptr);
        ClientCmdData_t c = record(&r, k.cmdid);
        c.num_arg1 = static_cast<uint16_t>(k.num_arg1);
        c.ea = k.ea;
        c.sendhostinfo = VQE_SHI_CHOOSE;
        CmdData node{};
        vqe_pack_vqeheader_nohostcm(&c, &node);
        uint16_t mask = 0;
        vqe_get_real_sendhostid(&mask, &c, node.data, nullptr);
        EXPECT_EQ(mask, k.mask) << int(k.cmd1) << "/" << k.cmd2;
        // The choice must also be left in the record: the flag goes with mask 2 and stays clear
        // with mask 1.
        EXPECT_EQ((c.vqe_sendcm & VQE_SENDCM_SECOND) != 0, k.mask == 2 && k.cmdid == CMDID_PUT)
            << int(k.cmd1) << "/" << k.cmd2;
    }
    // cmd1 0 by the channel number given as host hint.
    CmdString_t r = row(0, 4, nullptr);
    ClientCmdData_t c = record(&r, CMDID_PUT);
    c.sendhostinfo = VQE_SHI_CHOOSE;
    CmdData node{};
    vqe_pack_vqeheader_nohostcm(&c, &node);
    uint16_t mask = 0;
    int32_t hint = 5;
    vqe_get_real_sendhostid(&mask, &c, node.data, &hint);
    EXPECT_EQ(mask, 2);
    // The same record without the hint goes back to VQE1, so the earlier choice of VQE2 does not
    // carry over.
    vqe_get_real_sendhostid(&mask, &c, node.data, nullptr);
    EXPECT_EQ(mask, 1);
}

TEST_F(VqeFrame, DualProcessorUnits)
{
    PnlBuf[24 + 3] = 3; // dual processor
    // The units are told apart in this mode, so a wrong mode byte should end the test here and not
    // as a series of wrong masks.
    ASSERT_TRUE(is_vqe_dualprocmode());
    // For cmd1 0 the first number in the value decides, two channels to a unit: "7,8" gives unit
    // bit 8, "5,6" gives 4 and "1,8" gives 1. A text without a number falls back to 1, as do
    // arguments beyond the last unit, such as 9 for cmd1 2.
    struct {
        uint8_t cmd1;
        uint16_t cmd2;
        int num_arg1;
        uint8_t ea;
        const char *value;
        uint16_t mask;
    } cases[] = {
        {0, 3, 0, 0, "7,8", 8}, {0, 4, 0, 0, "5,6", 4}, {0, 3, 0, 0, "1,8", 1}, {0, 3, 0, 0, "3,4", 2},
        {0, 5, 0, 0, "7", 8},   {0, 5, 0, 0, "2", 1},   {0, 5, 0, 0, "x", 1},   {2, 0, 5, 0, "", 4},
        {2, 1, 9, 0, "", 1},    {3, 10, 6, 0, "", 8},   {3, 10, 7, 0, "", 1},   {50, 24, 0, 4, "", 4},
        {88, 8, 0, 5, "", 8},   {112, 5, 3, 0, "", 1},
    };
    for (const auto &k : cases) {
        CmdString_t r = row(k.cmd1, k.cmd2, nullptr);
        ClientCmdData_t c = record(&r, CMDID_PUT, k.value);
        c.num_arg1 = static_cast<uint16_t>(k.num_arg1);
        c.ea = k.ea;
        c.vqe_sendcm = VQE_SENDCM_BYCMD;
        CmdData node{};
        vqe_pack_vqeheader_nohostcm(&c, &node);
        uint16_t mask = 0;
        vqe_get_real_sendhostid(&mask, &c, node.data, nullptr);
        EXPECT_EQ(mask, k.mask) << int(k.cmd1) << "/" << k.cmd2 << " " << k.value;
    }
}

TEST_F(VqeFrame, HeadersAndListEnd)
{
    TestLog log;
    CmdString_t r = row(0x02, 0x0110, nullptr);
    ClientCmdData_t c = record(&r, CMDID_READ);
    c.vqe_chinfo = 1;
    CmdData node{};
    ASSERT_EQ(vqe_pack_vqeheader(&c, &node), 0);
    // A read carries no data, so the count is 4. Channel F0 follows from vqe_chinfo 1, and cmd2
    // 0x0110 is written high byte first.
    EXPECT_EQ(hex(node.data, node.length), "03 08 04 F0 02 01 10");
    CmdData h2{};
    ASSERT_EQ(vqe_pack_vqeheader_with_host_cm(&c, &h2, 2, 0x01), 0);
    // Host mask 2 becomes host byte 4, and the given channel 0x01 replaces the F0 that the record
    // would yield.
    EXPECT_EQ(hex(h2.data, h2.length), "04 08 04 01 02 01 10");
    // Dual simultaneous: the Engineering Setup side for cmd1 2 ...
    PnlBuf[24 + 3] = 2;
    sys_set_setuptarget(2);
    CmdData h3{};
    vqe_pack_vqeheader(&c, &h3);
    EXPECT_EQ(h3.data[0], 5);
    sys_set_setuptarget(3);
    CmdData h4{};
    vqe_pack_vqeheader(&c, &h4);
    EXPECT_EQ(h4.data[0], 129);
    // ... and the connection record for cmd1 16; without it VQE1, logged.
    CmdString_t r16 = row(0x10, 0x0001, nullptr);
    ClientCmdData_t c16 = record(&r16, CMDID_READ);
    CmdData h5{};
    vqe_pack_vqeheader(&c16, &h5);
    EXPECT_EQ(h5.data[0], 3);
    EXPECT_TRUE(log.has("vqe_get_real_hostid: sys_search_my_connection error.")) << log.text();
    panel_record({0, 0, 3, 0}, 2);
    CmdData h6{};
    vqe_pack_vqeheader(&c16, &h6);
    EXPECT_EQ(h6.data[0], 5);

    CmdData *list = nullptr;
    EXPECT_EQ(vqe_get_cmddata_end(&list), 0);
    for (int i = 0; i < 3; i++)
        cmddata_append(&list, nullptr, 0);
    // The call moves the pointer it is given to the last node, so it gets a copy; list must keep
    // the head for cmddata_free().
    CmdData *end = list;
    EXPECT_EQ(vqe_get_cmddata_end(&end), 3);
    EXPECT_EQ(end->next, nullptr);
    cmddata_free(&list);
}

TEST_F(VqeFrame, DecodeSideHostAndChannel)
{
    TestLog log;
    pnl_set_vqerefch(0x00000210); // reference channels: VQE1 0, VQE2 1, VQE3 2
    // The framed message is 9 bytes long: 7 of message, which is count 4 plus 3, and 2 added by
    // the frame. That is why 9 is the matching length in the calls below.
    Bytes stored = mirror_kit::frame(bytes("03 08 04 0F 10 00 05"));
    unsigned char out[CMDDATA_SIZE + 64];
    ClientReqDataQueue_t sub{};
    // Nothing named: VQE1 gives no channel, VQE2 does and becomes the host.
    ASSERT_EQ(vqe_dec_pack_vqecommand_refch(9, stored.data(), out, &sub), 0);
    EXPECT_EQ(hex(out, 7), "04 08 04 01 10 00 05");
    // VQE3 named by the subscriber.
    sub.hostinfo = 4;
    ASSERT_EQ(vqe_dec_pack_vqecommand_refch(9, stored.data(), out, &sub), 0);
    EXPECT_EQ(hex(out, 7), "05 08 04 02 10 00 05");
    // An explicit channel.
    sub.hostinfo = 1;
    sub.vqe_sendcm = VQE_SENDCM_EXPLICIT;
    ASSERT_EQ(vqe_dec_pack_vqecommand_refch(9, stored.data(), out, &sub), 0);
    // VQE1 has no reference channel, so the 01 comes from the explicit rule, which without a mask
    // means channel 1.
    EXPECT_EQ(hex(out, 7), "03 08 04 01 10 00 05");
    // cmd1 50 cmd2 80 keeps the stored channel; cmd1 104 of the snapshot
    // commands has none.
    sub = ClientReqDataQueue_t{};
    // The subscriber's record was cleared just before, so the host and explicit channel of the
    // previous step cannot influence these two messages.
    Bytes s50 = mirror_kit::frame(bytes("03 08 04 04 32 00 50"));
    ASSERT_EQ(vqe_dec_pack_vqecommand_refch(9, s50.data(), out, &sub), 0);
    EXPECT_EQ(out[3], 0x04);
    Bytes s104 = mirror_kit::frame(bytes("03 08 04 22 68 00 10"));
    ASSERT_EQ(vqe_dec_pack_vqecommand_refch(9, s104.data(), out, &sub), 0);
    EXPECT_EQ(out[3], 0x00);
    // A length mismatch: the plain form refuses, the other logs and goes on.
    EXPECT_EQ(vqe_dec_pack_vqecommand(10, stored.data(), out), -1);
    EXPECT_TRUE(log.has("vqe_dec_pack_vqecommand: bc [7] != length [10], might be analyzed by another function."))
        << log.text();
    EXPECT_EQ(vqe_dec_pack_vqecommand_refch(10, stored.data(), out, &sub), 0);
    EXPECT_TRUE(log.has("vqe_dec_pack_vqecommand_refch: bc [7] != length [10]")) << log.text();
    EXPECT_EQ(vqe_dec_pack_vqecommand(9, stored.data(), out), 0);
    EXPECT_EQ(hex(out, 7), "03 08 04 0F 10 00 05");
    // A message whose count runs past its frame is refused by both.
    Bytes broken = mirror_kit::frame(bytes("03 08 09 0F 10 00 05"));
    EXPECT_EQ(vqe_dec_pack_vqecommand(9, broken.data(), out), -1);
    EXPECT_EQ(vqe_dec_pack_vqecommand_refch(9, broken.data(), out, &sub), -1);
}

TEST_F(VqeFrame, ReferenceProcessorForInternalReads)
{
    unsigned char msg[8] = {};
    // Both input and output: it is overwritten when a reference channel is found and otherwise
    // keeps the caller's value. It is therefore set again before the calls that follow.
    unsigned char ch = 0x0F;
    vqe_get_host_and_refch(msg, &ch);
    EXPECT_EQ(msg[0], 3);
    EXPECT_EQ(ch, 0x0F); // neither processor has a reference channel
    pnl_set_vqerefch(0x00000020);
    ch = 0x0F;
    vqe_get_host_and_refch(msg, &ch);
    EXPECT_EQ(msg[0], 4);
    EXPECT_EQ(ch, 0x02);
    pnl_set_vqerefch(0x00000004);
    ch = 0x0F;
    vqe_get_host_and_refch(msg, &ch);
    EXPECT_EQ(msg[0], 3);
    EXPECT_EQ(ch, 0x04);
    // Dual processor form: bits 2-3 of VQE1's byte select VQE2.
    vqe_get_host_and_refch_dp(msg, &ch);
    // The selection 0x04 is still in place. Read as two units of two bits, its bit 2 is the first
    // channel of VQE2, hence host 4 and channel 1.
    EXPECT_EQ(msg[0], 4);
    EXPECT_EQ(ch, 0x01);
}

TEST_F(VqeFrame, WalkingStoredMessages)
{
    // Four frames of 9 bytes, starting at offsets 0, 9, 18 and 27. The first has neither host nor
    // channel, the next two differ in host alone, and the last has another cmd2.
    Bytes list;
    for (const char *m : {"00 08 04 00 10 00 05", "03 08 04 01 10 00 05", "04 08 04 01 10 00 05",
                          "03 08 04 01 10 00 06"}) {
        Bytes f = mirror_kit::frame(bytes(m));
        list.insert(list.end(), f.begin(), f.end());
    }
    const unsigned char *found = nullptr;
    ASSERT_EQ(vqe_skip_command_nohostcm(list.data(), static_cast<int>(list.size()), &found), 0);
    EXPECT_EQ(found, list.data() + 9);
    // The length passed is what remains from found onwards. The walk steps over the frame for host
    // 4, which repeats the command, and stops at the changed cmd2.
    ASSERT_EQ(vqe_skip_to_nextcommand(found, static_cast<int>(list.size() - 9), &found), 0);
    EXPECT_EQ(found, list.data() + 27);
    // No frame follows the last one, so the call fails and also sets the output pointer to null;
    // it must not be used after a failure.
    EXPECT_EQ(vqe_skip_to_nextcommand(found, 9, &found), -1);
    EXPECT_EQ(found, nullptr);
    // A frame running past the buffer ends the walk.
    EXPECT_EQ(vqe_skip_command_nohostcm(list.data(), 5, &found), -1);
}

TEST_F(VqeFrame, ModeTests)
{
    EXPECT_FALSE(is_vqe_dualprocmode());
    EXPECT_FALSE(is_vqe_singleproc3g());
    // Count 0x24 is 36: the 4 header bytes it covers plus 32 of data, which the resize supplies.
    // Byte 16 of that data holds the mode bits, 0x02 for dual processor and 0x04 for 3G single
    // processor.
    Bytes fl = bytes("03 08 24 01 70 00 31");
    fl.resize(7 + 32, 0);
    fl[7 + 16] = 0x02;
    ASSERT_GE(vqe_bridgefunc_bufaccess(WR_DATA, fl.data()), 0);
    EXPECT_TRUE(is_vqe_dualprocmode());
    EXPECT_FALSE(is_vqe_singleproc3g());
    fl[7 + 16] = 0x04;
    ASSERT_GE(vqe_bridgefunc_bufaccess(WR_DATA, fl.data()), 0);
    EXPECT_TRUE(is_vqe_singleproc3g());
    // Cleared in the stored data first, so that the results below come from the panel's mode byte
    // alone.
    fl[7 + 16] = 0;
    ASSERT_GE(vqe_bridgefunc_bufaccess(WR_DATA, fl.data()), 0);
    PnlBuf[24 + 3] = 4; // the panel in 3G single-processor mode
    EXPECT_TRUE(is_vqe_singleproc3g());
    EXPECT_TRUE(is_vqe_dualprocmode());

    struct {
        uint8_t cmd1;
        uint16_t cmd2;
        int result;
    } checks[] = {{0, 3, 0},     {2, 12, -1},   {3, 11, 0},    {18, 160, -1}, {104, 16, -1}, {80, 544, -1},
                  {80, 32, 0},   {50, 176, -1}, {52, 81, 0},   {112, 5, 0},   {7, 0, 0},     {1, 0, -1},
                  {0x8E, 3, 0}, {89, 12, -1}};
    for (const auto &k : checks) {
        // Built without the host byte, so it begins with 8 and the count. cmd2 is split high byte
        // first: 544 becomes 0x02 and 0x20. The case 0x8E is cmd1 14 with the write bit set.
        uint8_t m[8] = {8, 4, 0x0F, k.cmd1, static_cast<uint8_t>(k.cmd2 >> 8), static_cast<uint8_t>(k.cmd2)};
        EXPECT_EQ(vqe_protcol_gui_change_check(m), k.result) << int(k.cmd1) << "/" << k.cmd2;
    }
}

} // namespace
