// Switcher and panel mirrors: the address tree, the shape decoders and the
// panel's command tables and operation decoders.
#include "tests/varnix/support/mirror_kit.h"
#include "varnix/codecs/pnl_dec.h"
#include "varnix/codecs/swr_dec.h"
#include "varnix/menutree/panel/effect_reg.h"
#include "varnix/menutree/panel/sram.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace mirror_kit;

namespace {
Bytes swr(uint8_t host, const Bytes &ad, size_t room = 0)
{
    // Sized once and filled in place: host, class, count, address, room.
    Bytes m(3 + ad.size() + room, 0);
    m[0] = host;
    m[1] = 3;
    m[2] = static_cast<unsigned char>(ad.size());
    std::copy(ad.begin(), ad.end(), m.begin() + 3);
    return m;
}
} // namespace

TEST(SwrTree, RegionsAndFolding)
{
    reset_daemon();
    Bytes m = swr(1, {8, 0x11, 0});
    EXPECT_EQ(ktr_bridgefunc_bufaccess(WR_DATA, m.data()), -1); // region 8: no row
    KtrAddrWalk a{}, b{};
    Bytes m1 = swr(1, {0, 0x11, 5}), m2 = swr(1, {0, 0x91, 5});
    ASSERT_EQ(ktr_addr_walk(m1.data(), &a), 0);
    ASSERT_EQ(ktr_addr_walk(m2.data(), &b), 0);
    EXPECT_EQ(a.offset, b.offset);
    EXPECT_EQ(a.decoder, ktr_dec_byte); // the ancestor's decoder below 0x11
    EXPECT_EQ(KtrSetup_tbl[0x10].child, KtrSetup_tbl[0x90].child);
    EXPECT_NE(KtrSetup_tbl[0x10].child, nullptr);
    EXPECT_EQ(KtrEA_tbl[0].offset, 0u);
    EXPECT_EQ(KtrEA_tbl[3].offset, 3u * 24667u);
    EXPECT_EQ(KtrEA_tbl[20].offset, 263230u);
    EXPECT_EQ(KtrEA_tbl[21].offset, 278190u);
    EXPECT_EQ(KtrEA_tbl[22].offset, 373026u);
    EXPECT_EQ(KtrEA_tbl[23].offset, 373908u);
    EXPECT_EQ(KtrEA_tbl[30].offset, 236478u);
    EXPECT_EQ(KtrEA_tbl[32].offset, 197336u);
    EXPECT_EQ(KtrEA_tbl[33].offset, 0u);
    EXPECT_EQ(KtrEA_tbl[40].offset, 372994u);
    Bytes h3 = swr(3, {0, 0x10, 1});
    EXPECT_EQ(ktr_bridgefunc_bufaccess(WR_DATA, h3.data()), -1);
    Bytes c4{1, 4, 3, 0, 0x10, 1};
    EXPECT_EQ(ktr_bridgefunc_bufaccess(WR_DATA, c4.data()), -1);
    Bytes z{1, 3, 0, 0};
    EXPECT_EQ(ktr_bridgefunc_bufaccess(WR_DATA, z.data()), -1);
}

TEST(SwrTree, EachBankBusItemIsItsOwn)
{
    // Every bus row of every bank (the encoder's addresses) writes its own
    // bytes: reading back each gives its own value.
    reset_daemon();
    for (uint8_t bank = 0; bank < 8; bank++)
        for (uint8_t bus = 0; bus < 16; bus++) {
            Bytes w = swr(1, {bank, static_cast<uint8_t>(bus | 0x80), bank, bus});
            EXPECT_GE(ktr_bridgefunc_bufaccess(WR_DATA, w.data()), 0);
        }
    for (uint8_t bank = 0; bank < 8; bank++)
        for (uint8_t bus = 0; bus < 16; bus++) {
            Bytes q = swr(1, {bank, bus}, 8);
            EXPECT_EQ(ktr_bridgefunc_bufaccess(RD_DATA, q.data()), 2);
            EXPECT_EQ(q[2], 4);
            EXPECT_EQ(q[5], bus);  // least significant byte first
            EXPECT_EQ(q[6], bank);
        }
}

TEST(SwrShapes, ShortByteOrderAndRepeatedWrite)
{
    reset_daemon();
    Bytes add = swr(1, {0, 0x02});
    ktr_bridgefunc_bufaccess(ADD_REFCOUNT, add.data());
    Bytes w = swr(1, {0, 0x02, 0x12, 0x34});
    EXPECT_EQ(ktr_bridgefunc_bufaccess(WR_DATA, w.data()), MIF_NEEDSEND);
    ktr_bridgefunc_bufaccess(SUB_SENDCOUNT, add.data());
    EXPECT_EQ(ktr_bridgefunc_bufaccess(RD_FLAG, add.data()), 0);
    EXPECT_EQ(ktr_bridgefunc_bufaccess(WR_DATA, w.data()), MIF_NEEDSEND); // same value: marked again
    Bytes q = swr(1, {0, 0x02}, 4);
    ktr_bridgefunc_bufaccess(RD_DATA, q.data());
    EXPECT_EQ(q[2], 4);
    EXPECT_EQ(q[5], 0x34);
    EXPECT_EQ(q[6], 0x12);
    // Host 128 writes both units; a read of 128 grows by unit 1's width.
    Bytes wb = swr(128, {1, 0x03, 0xAB, 0xCD});
    ktr_bridgefunc_bufaccess(WR_DATA, wb.data());
    for (uint8_t h : {1, 2}) {
        Bytes qq = swr(h, {1, 0x03}, 4);
        ktr_bridgefunc_bufaccess(RD_DATA, qq.data());
        EXPECT_EQ(qq[5], 0xCD);
    }
    Bytes q128 = swr(128, {1, 0x03}, 4);
    ktr_bridgefunc_bufaccess(RD_DATA, q128.data());
    EXPECT_EQ(q128[2], 4);
    // A write shorter than its item is refused.
    Bytes shortw = swr(1, {0, 0x02, 0x12});
    EXPECT_EQ(ktr_bridgefunc_bufaccess(WR_DATA, shortw.data()), -1);
}

TEST(SwrShapes, DirectMembers)
{
    unsigned char unit[4096] = {};
    unsigned char f = 0;
    // data8 with count 10: seven bytes A..G stored A B C D E 0 F G.
    unsigned char m8[] = {1, 3, 10, 0x20, 0x08, 0x01, 'A', 'B', 'C', 'D', 'E', 'F', 'G'};
    EXPECT_EQ(ktr_dec_data8(WR_DATA, unit, 100, m8 + 6, &f), 8);
    EXPECT_EQ(Bytes(unit + 103, unit + 111), (Bytes{'A', 'B', 'C', 'D', 'E', 0, 'F', 'G'}));
    // data32 with the editor bit and an unchanged value: bit 7 not reported.
    unit[200 + 2] = MIF_ZEKINQUIRY;
    unsigned char m32[40] = {1, 3, 35, 0x20, 0x10, 0x30};
    for (int i = 0; i < 32; i++)
        m32[6 + i] = static_cast<unsigned char>(i);
    ktr_dec_data32(WR_DATA, unit, 200, m32 + 6, &f);
    EXPECT_TRUE(f & MIF_ZEKINQUIRY);
    ktr_dec_data32(WR_DATA, unit, 200, m32 + 6, &f);
    EXPECT_FALSE(f & MIF_ZEKINQUIRY);
    // The date item of the switcher's initial read.
    KtrInitReadDateFlag[0] = 0;
    unsigned char md[40] = {1, 3, 35, 0x20, 0x90, 0x12};
    ktr_dec_data32(WR_DATA, unit, 300, md + 6, &f);
    EXPECT_EQ(KtrInitReadDateFlag[0], 1);
    // Video processor: bank 10 / bus 63 accepted; 11 or 64 refused.
    unsigned char vunit[30000] = {};
    unsigned char ok[] = {10, 63, 7};
    EXPECT_EQ(ktr_dec_byte_vproc(WR_DATA, vunit, 0, ok, &f), 1);
    EXPECT_EQ(vunit[10 * 2432 + 63 * 38 + 3], 7);
    unsigned char bad1[] = {11, 0, 7}, bad2[] = {0, 64, 7};
    EXPECT_EQ(ktr_dec_byte_vproc(WR_DATA, vunit, 0, bad1, &f), -1);
    EXPECT_EQ(ktr_dec_short_vproc(WR_DATA, vunit, 0, bad2, &f), -1);
    // Mode 14 on a byte item changes nothing.
    unsigned char b[8] = {};
    f = 0;
    ktr_dec_byte(WR_ZEKINQUIRY_ON, b, 0, b + 4, &f);
    EXPECT_EQ(b[2], 0);
    EXPECT_EQ(f, 0);
    // An element byte beyond the reserved array is refused by the access.
    // Key memory (0x13) keeps eight elements, the M/E in the element byte.
    Bytes el = swr(1, {32, 0x13, 8, 1});
    EXPECT_EQ(ktr_bridgefunc_bufaccess(WR_DATA, el.data()), -1);
    Bytes el2 = swr(1, {32, 0x13, 7, 1});
    EXPECT_GE(ktr_bridgefunc_bufaccess(WR_DATA, el2.data()), 0);
}

TEST(PanelTables, RowCountsAndLookups)
{
    EXPECT_EQ(Pnltbl_Setup.count, 117);
    EXPECT_EQ(Pnltbl_TallySetup.count, 104);
    EXPECT_EQ(Pnltbl_Operation.count, 22);
    EXPECT_EQ(Pnltbl_Device.count, 26);
    EXPECT_EQ(Pnltbl_MacroOpe.count, 12);
    EXPECT_EQ(Pnltbl_Shotbox.count, 7);
    EXPECT_EQ(Pnltbl_Router.count, 7);
    EXPECT_EQ(Pnltbl_RTR_SnapShot.count, 5);
    EXPECT_EQ(Pnltbl_MS_SnapShot.count, 4);
    const struct {
        const PanelCmdTable *t;
        uint16_t cmd;
        int32_t offset;
    } rows[] = {{&Pnltbl_Setup, 0x0000, 0},         {&Pnltbl_Setup, 0x1071, 2028},  {&Pnltbl_Setup, 0x0008, 28},
                {&Pnltbl_Setup, 0x106A, 28874},     {&Pnltbl_Setup, 0x1043, 26023}, {&Pnltbl_TallySetup, 0x0101, 32812},
                {&Pnltbl_TallySetup, 0x3416, 219105}, {&Pnltbl_TallySetup, 0x1530, 101815},
                {&Pnltbl_Operation, 0x001A, 29834}, {&Pnltbl_Device, 0x1301, 192933}};
    for (auto &r : rows) {
        bool found = false;
        for (int i = 0; i < r.t->count; i++)
            if (r.t->rows[i].cmd == r.cmd) {
                EXPECT_EQ(r.t->rows[i].offset, r.offset) << std::hex << r.cmd;
                found = true;
            }
        EXPECT_TRUE(found) << std::hex << r.cmd;
    }
    EXPECT_EQ(Pnltbl_Setup.rows[6].cmd, 0x0006);
    EXPECT_EQ(Pnltbl_TallySetup.rows[103].cmd, 0x3416);
}

TEST(PanelAccess, ChecksAndShapes)
{
    reset_daemon();
    Bytes c3{0, 3, 0, 4, 0, 10, 0, 0};
    EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, c3.data()), -1);
    Bytes h1{1, 4, 0, 4, 0, 10, 0, 0};
    EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, h1.data()), -1);
    Bytes r6 = pnl(22, 6, {0, 1});
    EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, r6.data()), -1);
    Bytes g3 = pnl(3, 0, {1});
    EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, g3.data()), -1);
    // A write bit in the command id finds the row of the command without it.
    Bytes w = pnl(10, 0x9005, {5});
    EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, w.data()), MIF_NEEDSEND);
    Bytes wq = pnl(10, 0x1005, {}, 2);
    panel_bridgefunc_bufaccess(RD_DATA, wq.data());
    EXPECT_EQ(wq[8], 5);
    // A Setup read of 0x0000 appends one byte.
    Bytes wr0 = pnl(10, 0x0000, {9});
    panel_bridgefunc_bufaccess(WR_DATA, wr0.data());
    Bytes q0 = pnl(10, 0x0000, {}, 4);
    panel_bridgefunc_bufaccess(RD_DATA, q0.data());
    EXPECT_EQ(q0[3], 5);
    EXPECT_EQ(q0[8], 9);
    // Tally Setup short 0x0101.
    Bytes ts = pnl(12, 0x0101, {0x12, 0x34});
    panel_bridgefunc_bufaccess(WR_DATA, ts.data());
    Bytes tq = pnl(12, 0x0101, {}, 4);
    panel_bridgefunc_bufaccess(RD_DATA, tq.data());
    EXPECT_EQ(tq[3], 6);
    EXPECT_EQ(tq[8], 0x34);
    EXPECT_EQ(tq[9], 0x12);
    Bytes tshort{0, 4, 0, 3, 0, 12, 1};
    EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, tshort.data()), -1);
    // Setup byte flags of the initial read: 0x0009 flag 7, 0x8001 flag 11;
    // the same command of another group sets none.
    PnlInitReadInfo[7] = PnlInitReadInfo[11] = 0;
    Bytes s9 = pnl(10, 0x0009, {1});
    panel_bridgefunc_bufaccess(WR_DATA, s9.data());
    EXPECT_EQ(PnlInitReadInfo[7], 1);
    Bytes s1 = pnl(10, 0x8001, {1});
    panel_bridgefunc_bufaccess(WR_DATA, s1.data());
    EXPECT_EQ(PnlInitReadInfo[11], 1);
    PnlInitReadInfo[12] = 0;
    Bytes o10 = pnl(11, 0x0010, {1});
    panel_bridgefunc_bufaccess(WR_DATA, o10.data());
    EXPECT_EQ(PnlInitReadInfo[12], 0);
    // Router destination 64 accepted, 65 and 0 refused.
    Bytes d64 = pnl(22, 2, {0, 64, 3}), d65 = pnl(22, 2, {0, 65, 3}), d0 = pnl(22, 2, {0, 0, 3});
    EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, d64.data()), MIF_NEEDSEND);
    EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, d65.data()), 0);
    EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, d0.data()), 0);
    // Mode 14 on a byte item: nothing.
    EXPECT_EQ(panel_bridgefunc_bufaccess(WR_ZEKINQUIRY_ON, wr0.data()), 0);
    // An element beyond its array is refused (Operation 0x001A, stride 4).
    Bytes far = pnl(11, 0x001A, {200, 1});
    EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, far.data()), -1);
}

TEST(PanelAccess, EditorRelayOnlyForSetupOperationTally)
{
    reset_daemon();
    EXPECT_EQ(pnl_elements(29770, 4), 7);
    Bytes s = pnl(10, 0x0002, {1});
    panel_bridgefunc_bufaccess(WR_ZEKINQUIRY_ON, s.data());
    EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, s.data()) & MIF_ZEKINQUIRY, 0); // byte: 14 not handled
    Bytes z = pnl(11, 0x000E, {1});
    panel_bridgefunc_bufaccess(WR_ZEKINQUIRY_ON, z.data());
    EXPECT_TRUE(panel_bridgefunc_bufaccess(WR_DATA, z.data()) & MIF_ZEKINQUIRY);
    EXPECT_FALSE(panel_bridgefunc_bufaccess(WR_DATA, z.data()) & MIF_ZEKINQUIRY); // unchanged value
}

TEST(PanelOps, VideoFieldsAndSecondBoot)
{
    reset_daemon();
    Bytes vd = pnl(11, 0x8000, {1});
    panel_bridgefunc_bufaccess(WR_DATA, vd.data());
    panel_bridgefunc_bufaccess(WR_DATA, vd.data());
    EXPECT_EQ(gPnl_VdCount, 2u);
    Bytes q = pnl(11, 0x0000, {}, 8);
    panel_bridgefunc_bufaccess(RD_DATA, q.data());
    EXPECT_EQ(q[3], 9);
    EXPECT_EQ(Bytes(q.begin() + 8, q.begin() + 13), (Bytes{1, 2, 0, 0, 0}));
    Bytes e5{0, 4, 0, 4, 0, 7, 0, 5};
    EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, e5.data()), 0);
    EXPECT_EQ(Pnl2ndboot, 0);
    Bytes e0{0, 4, 0, 4, 0, 7, 0, 0};
    EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, e0.data()), 0);
    EXPECT_EQ(Pnl2ndboot, 1);
    EXPECT_EQ(panel_bridgefunc_bufaccess(RD_DATA, e0.data()), -1);
}

TEST(PanelOps, ChannelsAndTransfers)
{
    reset_daemon();
    // Reference channel write: global 0x0300, local 0x0200 -> VQE3 gives 0x32.
    Bytes ref{0, 4, 0, 7, 0, 8, 0x81, 0x03, 0x00, 0x02, 0x00};
    panel_bridgefunc_bufaccess(WR_DATA, ref.data());
    unsigned char c = 0;
    panel_bridgefunc_get_vqerefch(5, &c);
    EXPECT_EQ(c, 0x32);
    // Without write bit: nothing stored.
    Bytes q{0, 4, 0, 7, 0, 8, 0x01, 0x0F, 0x0F, 0x0F, 0x0F};
    EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, q.data()), 0);
    panel_bridgefunc_get_vqerefch(5, &c);
    EXPECT_EQ(c, 0x32);
    // A file-transfer reply with action 18 is refused.
    Bytes fx{0, 4, 0, 4, 0, 1, 18, 0};
    EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, fx.data()), -1);
    // Operate-device finished with status 17 or 2 reaches the pending handler.
    Bytes od{0, 4, 0, 7, 0, 6, 1, 0, 0, 17, 0};
    EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, od.data()), -1); // none pending
    // Processor status: an id above 6 refused, flags 0.
    Bytes ps = pnl(11, 0x0002, {7, 1});
    EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, ps.data()), 0);
    // Version text of software id 3 and the field counter keep apart.
    std::string v(250, 'v');
    Bytes ver = pnl(11, 0x0003, {3});
    ver.insert(ver.end(), v.begin(), v.end());
    ver.push_back(0);
    ver[2] = static_cast<unsigned char>((ver.size() - 4) >> 8);
    ver[3] = static_cast<unsigned char>(ver.size() - 4);
    panel_bridgefunc_bufaccess(WR_DATA, ver.data());
    Bytes vd = pnl(11, 0x8000, {1});
    panel_bridgefunc_bufaccess(WR_DATA, vd.data());
    Bytes vq = pnl(11, 0x0003, {3}, 300);
    panel_bridgefunc_bufaccess(RD_DATA, vq.data());
    EXPECT_EQ(std::string(reinterpret_cast<char *>(vq.data() + 9)), v);
}

TEST(PanelOps, MacroEventLinesAndAttachments)
{
    reset_daemon();
    MacroEventData_cid = 1u << 2;
    Bytes e0 = pnl(17, 0x000E, {0, 150, 0, 0, 0, 0, 0, 0, 0, 0});
    panel_bridgefunc_bufaccess(WR_DATA, e0.data());
    SendQueue_t *q = client_sendqueue_head(2);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(q->buf), q->length),
              "Macro@Reg@On Line Edit@Current Work Register Event Data#150,0,\r\n");
    remove_all_client_sendqueue(2);
    std::string text = "a\r\nb\r\nc";
    Bytes d{0, 4, 0, 0, 0, 0, 0, static_cast<unsigned char>(text.size()), 0, 3};
    d.insert(d.end(), text.begin(), text.end());
    Bytes ev = pnl(17, 0x000E, d);
    panel_bridgefunc_bufaccess(WR_DATA, ev.data());
    std::vector<std::string> got;
    for (q = client_sendqueue_head(2); q; q = q->next)
        got.emplace_back(reinterpret_cast<char *>(q->buf), q->length);
    const std::string h = "Macro@Reg@On Line Edit@Current Work Register Event Data#";
    EXPECT_EQ(got, (std::vector<std::string>{h + "4,0,a\r\n", h + "4,1,b\r\n", h + "4,2,c\r\n"}));
    remove_all_client_sendqueue(2);
    Bytes d2{0, 4, 2, 0, 0, 0, 0, 3, 0, 2, 'x', '\n', 'y'};
    Bytes ev2 = pnl(17, 0x000E, d2);
    panel_bridgefunc_bufaccess(WR_DATA, ev2.data());
    got.clear();
    for (q = client_sendqueue_head(2); q; q = q->next)
        got.emplace_back(reinterpret_cast<char *>(q->buf), q->length);
    EXPECT_EQ(got, (std::vector<std::string>{h + "4,3,x\r\n", h + "4,4,y\r\n"}));
    remove_all_client_sendqueue(2);
    MacroEventData_cid = 0;
    // Attachments: entries 0-2 in use, entry 3 free takes an unknown key.
    memset(MacroAttachData, 0, sizeof MacroAttachData);
    for (uint8_t i = 0; i < 3; i++) {
        Bytes at = pnl(17, 0x0002, {i, 1, 1, 1, 1, 1, 0});
        panel_bridgefunc_bufaccess(WR_DATA, at.data());
    }
    Bytes nw = pnl(17, 0x0002, {9, 9, 9, 9, 9, 1, 0});
    panel_bridgefunc_bufaccess(WR_DATA, nw.data());
    EXPECT_EQ(MacroAttachData[3][3], 9);
}

TEST(PanelOps, SramHeaderWalkTouchesItsItems)
{
    reset_daemon();
    Bytes add = pnl(18, 0x0000, {Bytes::value_type((3968 + 260) >> 8), Bytes::value_type(3968 + 260), 0, 3});
    panel_bridgefunc_bufaccess(ADD_REFCOUNT, add.data());
    EXPECT_EQ(pnl_sram_item_header(3968 + 260)->refcount, 1);
    EXPECT_EQ(pnl_sram_item_header(3968 + 261)->refcount, 1);
    EXPECT_EQ(pnl_sram_item_header(3968 + 262)->refcount, 1);
    EXPECT_EQ(pnl_sram_item_header(3968 + 384)->refcount, 0);
    EXPECT_EQ(pnl_sram_item_header(3968 + 259)->refcount, 0);
    // Offset and size beyond the block: refused.
    Bytes far = pnl(18, 0x0000, {0x3F, 0x80, 0x00, 0x10});
    EXPECT_EQ(panel_bridgefunc_bufaccess(RD_DATA, far.data()), 0);
}

TEST(PanelOps, SystemConfigFillsTheConnectionRecord)
{
    reset_daemon();
    PnlBuf[790199 + 3 + 3] = 1;
    EXPECT_EQ(sys_search_my_connection(), nullptr);
    for (auto dv : {std::pair<int, int>{1, 1}, {2, 2}, {17, 3}, {18, 4}}) {
        Bytes m = pnl(10, 0x0008, {1, static_cast<uint8_t>(dv.first), static_cast<uint8_t>(dv.second)});
        panel_bridgefunc_bufaccess(WR_DATA, m.data());
    }
    const ConnInfo *ci = sys_search_my_connection();
    ASSERT_NE(ci, nullptr);
    EXPECT_EQ(ci->swr1, 1);
    EXPECT_EQ(ci->swr2, 2);
    EXPECT_EQ(ci->vqe1, 3);
    EXPECT_STREQ(ci->names[0], "PNL1");
    EXPECT_STREQ(ci->names[2], "SWR2");
    Bytes bad = pnl(10, 0x0008, {1, 3, 1});
    EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, bad.data()), 0);
    // Switcher 2 to 0 clears it and its effects processors.
    Bytes zero = pnl(10, 0x0008, {1, 2, 0});
    panel_bridgefunc_bufaccess(WR_DATA, zero.data());
    EXPECT_EQ(ci->swr2, 0);
    EXPECT_STREQ(ci->names[2], "");
    // Switcher status counts only with a record; twice open is one change.
    Bytes st = pnl(11, 0x0002, {1, 1});
    panel_bridgefunc_bufaccess(WR_DATA, st.data());
    EXPECT_EQ(procstatus_ktr[0], 1);
    EXPECT_EQ(procstatus_ktr[1], 0);
    Bytes st2 = pnl(11, 0x0002, {2, 1});
    panel_bridgefunc_bufaccess(WR_DATA, st2.data());
    EXPECT_EQ(procstatus_ktr[1], 0); // not part of this panel now
}
