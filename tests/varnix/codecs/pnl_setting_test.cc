// Panel setup, register, tally, DCU and device decoders through the panel
// access function.
#include "tests/varnix/support/codec_kit.h"
#include "tests/varnix/support/nb_kit.h"
#include "varnix/menutree/engsetup/menu_engsetup_v02.h"
#include "varnix/menutree/menu_panel.h"

#include <gtest/gtest.h>

namespace {

using mirror_kit::pnl;
using codec_kit::Bytes;

class PanelSetting : public ::testing::Test {
protected:
    void SetUp() override
    {
        codec_kit::reset();
        Log_SetLevel(3);
    }
};

uint32_t row_offset(const PanelCmdTable &t, uint16_t cmd)
{
    for (int i = 0; i < t.count; i++)
        if (t.rows[i].cmd == cmd)
            return static_cast<uint32_t>(t.rows[i].offset);
    ADD_FAILURE() << "no row " << cmd;
    return 0;
}

int write(uint16_t group, uint16_t cmd, const Bytes &data)
{
    Bytes m = pnl(group, cmd, data);
    return panel_bridgefunc_bufaccess(WR_DATA, m.data());
}

uint16_t le16(uint32_t at) { return static_cast<uint16_t>(PnlBuf[at] | PnlBuf[at + 1] << 8); }

// A label shorter than its field is stored with zeros behind it, even when
// the message's buffer holds older bytes behind the label; the byte behind
// the field is 0 too.
TEST_F(PanelSetting, ShortRegisterLabelsEndInZeros)
{
    struct Case {
        uint16_t group;
        Bytes index;
        uint32_t element; // from the row's offset
        int32_t *changed; // the change flag the write raises, or none
    };
    const Case cases[] = {
        {13, {0, 3}, 12 * 2, &IsShotboxRegChangedAll},
        {15, {1, 0, 5}, 10921 + 12 * 5, &IsMasterEffectRegChangedAll},
        {15, {0, 0, 5}, 12 * 5, &IsMasterSnapshotRegChangedAll},
        {19, {0, 7}, 12 * 7, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.group);
        const PanelCmdTable &t =
            c.group == 13 ? Pnltbl_Shotbox : c.group == 15 ? Pnltbl_MS_SnapShot : Pnltbl_RTR_SnapShot;
        uint32_t at = row_offset(t, 0x0000) + c.element + 3;
        memset(PnlBuf + at, 'Q', 9); // an older, longer label
        IsShotboxRegChangedAll = IsMasterSnapshotRegChangedAll = IsMasterEffectRegChangedAll = 0;
        Bytes d = c.index;
        d.insert(d.end(), {'A', 'B', 'C'});
        Bytes m = pnl(c.group, 0x0000, d);
        m.insert(m.end(), 12, 'Z'); // stale bytes behind the message
        EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, m.data()), MIF_NEEDSEND);
        EXPECT_EQ(Bytes(PnlBuf + at, PnlBuf + at + 9), (Bytes{'A', 'B', 'C', 0, 0, 0, 0, 0, 0}));
        if (c.changed != nullptr) {
            EXPECT_EQ(*c.changed, 1);
        }
        EXPECT_EQ(IsShotboxRegChangedAll + IsMasterSnapshotRegChangedAll + IsMasterEffectRegChangedAll,
                  c.changed != nullptr ? 1 : 0);
    }
}

// A read the decoder refuses, silently or not, writes nothing: the query
// keeps its count and the access reports flags 0, in every group.
TEST_F(PanelSetting, RefusedReadsLeaveTheQueryAsItCame)
{
    const struct {
        uint16_t group, cmd;
        Bytes index;
    } cases[] = {
        {10, 0x1059, {8, 0}},  // M/E operation inhibit: first index above 7
        {10, 0x1059, {0, 16}}, // second index above 15
        {10, 0x1064, {0, 6}},  // transition type: second index above 5
        {10, 0x0008, {1, 3}},  // system configuration: device id 3
        {11, 0x0011, {6, 0}},  // bank number select: first index above 5
        {11, 0x0011, {0, 8}},  // second index above 7
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.group << " command 0x" << std::hex << c.cmd);
        Bytes q = pnl(c.group, c.cmd, c.index, 4);
        const Bytes before = q;
        EXPECT_EQ(panel_bridgefunc_bufaccess(RD_DATA, q.data()), 0);
        EXPECT_EQ(q, before);
    }
    // Inside the ranges the read grows by the item's byte.
    Bytes ok = pnl(10, 0x1059, {7, 15}, 4);
    panel_bridgefunc_bufaccess(RD_DATA, ok.data());
    EXPECT_EQ(ok[3], 7);
    Bytes bank = pnl(11, 0x0011, {5, 7}, 4);
    panel_bridgefunc_bufaccess(RD_DATA, bank.data());
    EXPECT_EQ(bank[3], 7);
}

TEST_F(PanelSetting, CrosspointAssignRange)
{
    uint32_t base = row_offset(Pnltbl_Setup, 0x1000);
    EXPECT_EQ(write(10, 0x1000, {14, 128, 0x12, 0x34}), MIF_NEEDSEND);
    EXPECT_EQ(le16(base + 640 * 14 + 5 * 127 + 3), 0x1234);
    uint32_t sum = 0;
    for (uint32_t i = 0; i < PNL_BUF_SIZE; i++)
        sum += PnlBuf[i];
    for (const Bytes &bad : {Bytes{15, 1, 0, 1}, Bytes{0, 0, 0, 1}, Bytes{0, 129, 0, 1}})
        EXPECT_EQ(write(10, 0x1000, bad), 0);
    uint32_t after = 0;
    for (uint32_t i = 0; i < PNL_BUF_SIZE; i++)
        after += PnlBuf[i];
    EXPECT_EQ(sum, after);
    // A read gives the value least significant byte first.
    Bytes q = pnl(10, 0x1000, {14, 128}, 2);
    panel_bridgefunc_bufaccess(RD_DATA, q.data());
    EXPECT_EQ(q[3], 6 + 2);
    EXPECT_EQ(q[10], 0x34);
    EXPECT_EQ(q[11], 0x12);
}

TEST_F(PanelSetting, AuxDelegation)
{
    uint32_t base = row_offset(Pnltbl_Setup, 0x1003);
    write(10, 0x1003, {2, 5, 0x0A, 0x0B});
    EXPECT_EQ(le16(base + 5 * 4 + 3), 0x0A0B); // box 2 on box 0's element
    EXPECT_EQ(AuxAssign[2][4].value, 0x0A0B);
    write(10, 0x1003, {1, 1, 0x85});
    EXPECT_EQ(le16(base + 640 + 3), 0x8005);
    EXPECT_EQ(write(10, 0x1003, {3, 1, 0x85}), 0);
}

TEST_F(PanelSetting, TenKeyAndCompactKeys)
{
    uint32_t base = row_offset(Pnltbl_Setup, 0x1030);
    write(10, 0x1030, {2, 0x12});
    EXPECT_EQ(Bytes(PnlBuf + base + 7 + 3, PnlBuf + base + 7 + 7), (Bytes{0x12, 0xFF, 0xFF, 0xFF}));
    write(10, 0x1030, {2, 1, 2, 3, 4});
    EXPECT_EQ(Bytes(PnlBuf + base + 7 + 3, PnlBuf + base + 7 + 7), (Bytes{1, 2, 3, 4}));
    uint32_t ck = row_offset(Pnltbl_Setup, 0x1058);
    EXPECT_EQ(write(10, 0x1058, {0x64, 1, 2}), 0);
    EXPECT_EQ(write(10, 0x1058, {0x63, 1, 2}), MIF_NEEDSEND);
    EXPECT_EQ(PnlBuf[ck + 5 * 27 + 3], 1);
}

TEST_F(PanelSetting, SystemConfigDeviceIds)
{
    EXPECT_EQ(write(10, 0x0008, {1, 3, 1}), 0); // refused, result -1 to the handler
    write(10, 0x0008, {1, 18, 2});
    EXPECT_EQ(PnlInitReadInfo[4], 1);
}

TEST_F(PanelSetting, DeviceControlButtons)
{
    EXPECT_EQ(write(10, 0x105A, {1, 11, 5}), MIF_NEEDSEND);
    EXPECT_EQ(write(10, 0x105A, {1, 12, 5}), 0);
    EXPECT_EQ(write(10, 0x105A, {0, 16, 5}), MIF_NEEDSEND);
    EXPECT_EQ(write(10, 0x105A, {0, 16, 123}), 0);
    uint32_t base = row_offset(Pnltbl_Setup, 0x105A);
    EXPECT_EQ(PnlBuf[base + 48 + 64 + 3], 5);
    EXPECT_EQ(write(10, 0x1069, {16, 15, 67}), MIF_NEEDSEND);
    EXPECT_EQ(write(10, 0x1069, {2, 0, 1}), 0);
}

TEST_F(PanelSetting, MasterSnapshotSides)
{
    uint32_t base = row_offset(Pnltbl_MS_SnapShot, 0x0000);
    write(15, 0x0000, {1, 0, 5, 'E', 'F', 'F', 'E', 'C', 'T', '0', '5'});
    EXPECT_EQ(Bytes(PnlBuf + base + 10921 + 60 + 3, PnlBuf + base + 10921 + 60 + 12),
              (Bytes{'E', 'F', 'F', 'E', 'C', 'T', '0', '5', 0}));
    EXPECT_EQ(IsMasterEffectRegChangedAll, 1);
    EXPECT_EQ(IsMasterSnapshotRegChangedAll, 0);
    uint32_t s = row_offset(Pnltbl_MS_SnapShot, 0x0006);
    write(15, 0x0006, {1, 0xAB, 0xCD});
    EXPECT_EQ(le16(s + 10921 + 3), 0xABCD);
    EXPECT_EQ(le16(s + 3), 0);
    EXPECT_EQ(write(15, 0x0001, {2, 0, 1, 1}), 0);
}

TEST_F(PanelSetting, RouterNames)
{
    uint32_t base = row_offset(Pnltbl_Router, 0x0003);
    Bytes name{0, 3, 'D', 'E', 'S', 'T'};
    write(22, 0x0003, name);
    EXPECT_STREQ(reinterpret_cast<char *>(PnlBuf + base + 44 + 3), "DEST");
    Bytes q = pnl(22, 0x0003, {0, 3}, 17);
    panel_bridgefunc_bufaccess(RD_DATA, q.data());
    EXPECT_EQ(q[3], 6 + 17);
    EXPECT_EQ(q[10], 'D');
    Bytes longname{0, 3};
    longname.insert(longname.end(), 18, 'N');
    EXPECT_EQ(write(22, 0x0003, longname), 0);
}

TEST_F(PanelSetting, DcuParallelAndGpi)
{
    uint32_t in = row_offset(Pnltbl_TallySetup, 0x2000);
    write(12, 0x2000, {3, 9});
    EXPECT_EQ(write(12, 0x2000, {3, 0}), 0);
    EXPECT_EQ(PnlBuf[in + 8 + 3], 9);
    EXPECT_EQ(write(12, 0x2500, {1, 0, 48, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), MIF_NEEDSEND);
    EXPECT_EQ(write(12, 0x2500, {1, 0, 48, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}), 0);
    EXPECT_EQ(write(12, 0x2500, {1, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), 0);
}

TEST_F(PanelSetting, ExternalLinkMatrix)
{
    uint32_t base = row_offset(Pnltbl_TallySetup, 0x5000);
    EXPECT_EQ(write(12, 0x5000, {2, 0xFF, 0xFF, 0x04, 0x00, 8}), MIF_NEEDSEND);
    EXPECT_EQ(le16(base + 8 + 3), 0xFFFF);
    EXPECT_EQ(ExtLinkMatrixAssign[1].src_start, 0xFFFFu);
    EXPECT_EQ(write(12, 0x5000, {2, 0x04, 0x01, 0x00, 0x01, 1}), 0);
    EXPECT_EQ(le16(base + 8 + 3), 0xFFFF);
}

TEST_F(PanelSetting, DcuPortNames)
{
    uint32_t base = row_offset(Pnltbl_TallySetup, 0x3001);
    Bytes n16{4};
    for (char c : std::string("ABCDEFGHIJKLMNOP"))
        n16.push_back(static_cast<unsigned char>(c));
    EXPECT_EQ(write(12, 0x3001, n16), MIF_NEEDSEND);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(PnlBuf + base + 80 + 3)), "ABCDEFGHIJKLMNOP");
    Bytes n17 = n16;
    n17.push_back('Q');
    EXPECT_EQ(write(12, 0x3001, n17), 0);
    // The same name again while the editor asked for the item: bit 7 clear.
    PnlBuf[base + 80 + 2] |= MIF_ZEKINQUIRY;
    EXPECT_EQ(write(12, 0x3001, n16), MIF_NEEDSEND);
}

TEST_F(PanelSetting, SerialTallyBit)
{
    uint32_t base = row_offset(Pnltbl_TallySetup, 0x1530);
    EXPECT_EQ(write(12, 0x1530, {1, 1, 127, 0x01, 0x23}), MIF_NEEDSEND);
    EXPECT_EQ(le16(base + 259 * 3 + 3 + 254), 0x0123);
    EXPECT_EQ(SerialTallySrcAssign[3 * 128 + 127].addr, 0x0123);
    EXPECT_EQ(write(12, 0x1530, {16, 1, 0, 0, 1}), 0);
    EXPECT_EQ(write(12, 0x1530, {2, 0, 0, 0, 1}), 0);
    EXPECT_EQ(write(12, 0x1530, {0, 0, 128, 0, 1}), 0);
}

TEST_F(PanelSetting, TallyHooksAndSilentRefusals)
{
    write(12, 0x1200, {0x04, 0x00, 8, 0x00, 0x09, 2});
    EXPECT_EQ(TallyWireInfo[7 * 1024 + 1023].dst_addr, 9);
    EXPECT_EQ(write(12, 0x1200, {0x04, 0x01, 8, 0, 9, 2}), 0);
    write(11, 0x0004, {3, 2, 1});
    EXPECT_EQ(KeySSRecallMode[14], 1);
    EXPECT_EQ(IsKeySSRecallMode[14], 1);
    EXPECT_EQ(write(10, 0x1059, {8, 0, 1}), 0);
}

// The SRAM setup data (menu operation group, command 0): offset and size
// big-endian behind the command, then the bytes. A read's answer goes
// behind the request's twelve bytes, in a buffer of a panel query's size.
TEST_F(PanelSetting, SramSetupReadsFitAQuery)
{
    Bytes values{0x00, 0x10, 0x00, 16};
    for (unsigned char v = 1; v <= 16; v++)
        values.push_back(v);
    ASSERT_EQ(write(PNL_GRP_MENUOPE, 0x0000, values), MIF_NEEDSEND);
    struct Case {
        unsigned size;
        int answered; // bytes the read answers
    };
    const unsigned most = static_cast<unsigned>(PNL_QUERY_SIZE) - 12;
    for (const Case c : {Case{16, 16}, Case{most, static_cast<int>(most)}, Case{most + 1, 0}, Case{0x0800, 0}}) {
        SCOPED_TRACE(c.size);
        // The query's buffer, and behind it a guard that no read may reach.
        Bytes q = pnl(PNL_GRP_MENUOPE, 0x0000,
                      {0x00, 0x10, static_cast<unsigned char>(c.size >> 8), static_cast<unsigned char>(c.size)});
        q.resize(PNL_QUERY_SIZE, 0);
        q.resize(PNL_QUERY_SIZE + 2048, 0xEE);
        panel_bridgefunc_bufaccess(RD_DATA, q.data());
        EXPECT_EQ((q[2] << 8 | q[3]) - 8, c.answered);
        for (size_t i = PNL_QUERY_SIZE; i < q.size(); i++)
            ASSERT_EQ(q[i], 0xEE) << "byte " << i << " behind the query written";
        if (c.answered > 0) {
            EXPECT_EQ(q[12], 1);
            EXPECT_EQ(q[12 + 15], 16);
        }
    }
}

// A router snapshot register's contents (2,048 bytes) do not fit a read's
// answer in a panel query's buffer: the read is refused and writes nothing
// behind the query; a short item of the same table still reads.
TEST_F(PanelSetting, ItemsLongerThanAQueryAreNotRead)
{
    Bytes q = pnl(PNL_GRP_RTR_SNAPSHOT, 0x0002, {0x00, 0x01, 0x01});
    const size_t asked = q.size();
    q.resize(PNL_QUERY_SIZE, 0);
    q.resize(PNL_QUERY_SIZE + 4096, 0xEE);
    EXPECT_EQ(panel_bridgefunc_bufaccess(RD_DATA, q.data()), 0);
    EXPECT_EQ(static_cast<size_t>(q[2] << 8 | q[3]) + 4, asked);
    for (size_t i = PNL_QUERY_SIZE; i < q.size(); i++)
        ASSERT_EQ(q[i], 0xEE) << "byte " << i << " behind the query written";
}

TEST_F(PanelSetting, ShortMessagesAreRefused)
{
    uint32_t base = row_offset(Pnltbl_TallySetup, 0x1100);
    EXPECT_EQ(write(12, 0x1100, {5, 0x01}), 0); // destination level missing
    EXPECT_EQ(PnlBuf[base + 30 + 2], 0);
    EXPECT_EQ(write(14, 0x1200, {1, 0, 5}), 0); // no time code
    EXPECT_EQ(write(14, 0x0000, {0, 25, 1, 2}), 0); // device 25 has no element
}

// The two disk-recorder file decoders print their trace lines on standard
// output while the log level is 0 and write none into the log; the other
// device members log theirs.
TEST_F(PanelSetting, DdrFileDecodersPrintTheirTraces)
{
    nb_kit::TestLog log;
    struct Row {
        uint16_t cmd;
        Bytes data;
        const char *trace;
        bool printed;
    };
    Bytes info(41, 'i'), name(25, 'n'), wb(5, 'w');
    info[0] = name[0] = wb[0] = 3;
    const Row rows[] = {
        {0x2303, info, "panel_dec_ddrfileinfo: WR_DATA, offset == [", true},
        {0x2307, name, "panel_dec_ddrfilename: WR_DATA, offset == [", true},
        {0x0205, name, "panel_dec_ddrfilename: WR_DATA, offset == [", true},
        {0x0200, wb, "panel_dec_ddrwbdata4: WR_DATA, offset == [", false},
    };
    for (int level : {0, 3}) {
        for (const Row &r : rows) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", command " << r.cmd);
            size_t logged = log.text().size();
            Log_SetLevel(level);
            testing::internal::CaptureStdout();
            int flags = write(14, r.cmd, r.data);
            std::string out = testing::internal::GetCapturedStdout();
            Log_SetLevel(3);
            std::string added = log.text().substr(logged);
            EXPECT_EQ(flags, MIF_NEEDSEND);
            EXPECT_EQ(out.find(r.trace) != std::string::npos, r.printed && level == 0) << out;
            EXPECT_EQ(added.find(r.trace) != std::string::npos, !r.printed && level == 0) << added;
        }
    }
}

} // namespace
