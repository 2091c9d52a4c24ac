// Mirror items: header modes, region bitmaps, the access functions' checks.
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/core/initinfo.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The three bytes in front of a stored value, in memory order: subscriber count, count of sends
// still due, flag bits. The counts are signed, which is why ADD_REFCOUNT stays at 127 instead of
// wrapping. In the flags, 0x01 is the inquire bit, 0x02 need-send and 0x80 the ZEK inquiry.
struct Head {
    int8_t ref, need;
    uint8_t flags;
};

// One header operation with the state before and after it. For example, WR_NEEDSENDBIT_ON with 3
// subscribers copies the 3 into the send count and sets 0x02. SUB_SENDCOUNT then lowers that
// count, and the bit goes away when it reaches 0. The read modes report just their own bit:
// RD_INQUIREBIT on 0x83 gives 0x01.
struct ModeRow {
    int mode;
    Head before;
    Head after;
    int reported; // -1: flags not written
};

// Header effects shared by the switcher and panel items.
const ModeRow CommonModes[] = {
    {WR_INQUIREBIT_ON, {2, 0, 0x00}, {2, 0, 0x01}, 0x01},
    {WR_INQUIREBIT_OFF, {2, 0, 0x83}, {2, 0, 0x82}, 0x82},
    {RD_INQUIREBIT, {2, 0, 0x83}, {2, 0, 0x83}, 0x01},
    {WR_NEEDSENDBIT_ON, {3, 0, 0x00}, {3, 3, 0x02}, 0x02},
    {WR_NEEDSENDBIT_OFF, {3, 3, 0x03}, {3, 3, 0x01}, 0x01},
    {RD_NEEDSENDBIT, {3, 3, 0x83}, {3, 3, 0x83}, 0x02},
    {WR_DATA, {1, 1, 0x02}, {1, 1, 0x02}, -1},
    {RD_DATA, {1, 1, 0x02}, {1, 1, 0x02}, -1},
    {RD_FLAG, {1, 1, 0x82}, {1, 1, 0x82}, 0x82},
    {ADD_REFCOUNT, {0, 0, 0x02}, {1, 0, 0x02}, 0x02},
    {ADD_REFCOUNT, {127, 0, 0x00}, {127, 0, 0x00}, 0x00},
    {SUB_REFCOUNT, {2, 0, 0x00}, {1, 0, 0x00}, 0x00},
    {SUB_REFCOUNT, {0, 0, 0x00}, {0, 0, 0x00}, 0x00},
    {11, {1, 1, 0x02}, {1, 1, 0x02}, -1},
    {SUB_SENDCOUNT, {2, 2, 0x02}, {2, 1, 0x02}, 0x02},
    {SUB_SENDCOUNT, {2, 1, 0x02}, {2, 0, 0x00}, 0x00},
    {SUB_SENDCOUNT, {2, 0, 0x02}, {2, 0, 0x00}, 0x00},
    {13, {1, 1, 0x02}, {1, 1, 0x02}, -1},
    {CLR_PNLDATA32, {1, 1, 0x02}, {1, 1, 0x02}, -1},
    {200, {1, 1, 0x02}, {1, 1, 0x02}, -1},
};

// These modes touch only bit 0x80 and leave the inquire and need-send bits as they were. They are
// kept apart from the common rows because the vqe items ignore them.
const ModeRow EditorModes[] = {
    {WR_ZEKINQUIRY_ON, {1, 0, 0x02}, {1, 0, 0x82}, 0x82},
    {WR_ZEKINQUIRY_OFF, {1, 0, 0x83}, {1, 0, 0x03}, 0x03},
    {RD_ZEKINQUIRY, {1, 0, 0x83}, {1, 0, 0x83}, 0x80},
};

using HeadOp = int (*)(int, unsigned char *, unsigned char *, unsigned char *);

// Runs one row against one header function. With editor_effective false, the ZEK modes must leave
// the header alone and write no flags.
void check(HeadOp op, const ModeRow &r, bool editor_effective, const char *who)
{
    // Two value bytes follow the header, so that an operation writing past its three bytes shows
    // up.
    unsigned char item[8] = {static_cast<unsigned char>(r.before.ref), static_cast<unsigned char>(r.before.need),
                             r.before.flags, 0x11, 0x22};
    // 0xEE is a marker that no row reports, so finding it afterwards proves that the function did
    // not write the flags.
    unsigned char flags = 0xEE;
    EXPECT_EQ(op(r.mode, item, nullptr, &flags), 0);
    Head want = r.after;
    int rep = r.reported;
    // The range test relies on the three ZEK mode constants being consecutive, with
    // WR_ZEKINQUIRY_ON the lowest and RD_ZEKINQUIRY the highest.
    if (!editor_effective && r.mode >= WR_ZEKINQUIRY_ON && r.mode <= RD_ZEKINQUIRY) {
        want = r.before;
        rep = -1;
    }
    EXPECT_EQ(static_cast<int8_t>(item[0]), want.ref) << who << " mode " << r.mode;
    EXPECT_EQ(static_cast<int8_t>(item[1]), want.need) << who << " mode " << r.mode;
    EXPECT_EQ(item[2], want.flags) << who << " mode " << r.mode;
    EXPECT_EQ(flags, rep < 0 ? 0xEE : rep) << who << " mode " << r.mode;
    EXPECT_EQ(item[3], 0x11);
}

} // namespace

// Holds the three header functions to one table, so a change in the behaviour of one of them has
// to be made in all or be given its own rows.
TEST(Mirror, HeaderOperations)
{
    for (const ModeRow &r : CommonModes) {
        check(ktr_dec_ktrbhead, r, true, "ktr");
        check(panel_dec_pnlbhead, r, true, "panel");
        check(vqe_dec_vqebhead, r, false, "vqe");
    }
    for (const ModeRow &r : EditorModes) {
        check(ktr_dec_ktrbhead, r, true, "ktr");
        check(panel_dec_pnlbhead, r, true, "panel");
        check(vqe_dec_vqebhead, r, false, "vqe");
    }
}

TEST(Mirror, WriteWithoutSubscriberThenSendCount)
{
    // A write sets need-send with a count of 0; the first SUB_SENDCOUNT clears it.
    unsigned char item[4] = {0, 0, 0x02, 0};
    unsigned char flags = 0;
    ktr_dec_ktrbhead(SUB_SENDCOUNT, item, nullptr, &flags);
    EXPECT_EQ(item[2], 0x00);
    // The count has to stop at 0; stepping below it would leave 0xFF in the byte.
    EXPECT_EQ(item[1], 0);
}

// The first byte is searched before the second, lowest bit first. Its bits 0 to 3 give regions 0
// to 3 and its upper bits start at 21, while the second byte gives 4 to 11. So 0x30,0x01 yields 21
// and not 4, because the second byte counts only when the first is 0. With no bit set the answer
// is 25.
TEST(Mirror, MainRegionFromBitmap)
{
    struct Row {
        unsigned char b0, b1;
        int region;
    } rows[] = {{0x30, 0x01, 21}, {0x00, 0x80, 11}, {0x00, 0x00, 25}, {0x01, 0xFF, 0},  {0x08, 0x00, 3},
                {0x10, 0x00, 21}, {0x80, 0x00, 24}, {0x00, 0x01, 4},  {0x40, 0x02, 23}, {0x0C, 0x00, 2}};
    for (const Row &r : rows) {
        unsigned char bm[2] = {r.b0, r.b1};
        EXPECT_EQ(get_ktr_main_region(bm), r.region) << int(r.b0) << "," << int(r.b1);
    }
}

TEST(Mirror, MirrorSizesAndInit)
{
    // The sizes are fixed numbers on purpose: a changed table or item width that moves the end of
    // a mirror fails here first.
    EXPECT_EQ(sizeof KtrBuf, 749882u);
    EXPECT_EQ(sizeof VqeBuf, 516096u);
    EXPECT_EQ(sizeof PnlBuf, 790258u);
    KtrBuf[100] = 1;
    // The last byte of each mirror is marked, so an init that clears too little is noticed.
    KtrBuf[749881] = 2;
    VqeBuf[516095] = 3;
    PnlBuf[790257] = 4;
    EXPECT_EQ(ktr_bridgefunc_init(), 0);
    EXPECT_EQ(vqe_bridgefunc_init(), 0);
    EXPECT_EQ(panel_bridgefunc_init(), 0);
    EXPECT_EQ(KtrBuf[100] | KtrBuf[749881] | VqeBuf[516095] | PnlBuf[790257], 0);
}

namespace {

struct AccessRow {
    int (*fn)(int, unsigned char *);
    // A raw message whose first two bytes are host and protocol. The byte count follows, in one
    // byte for the switcher and vqe messages and in two for the panel.
    std::vector<unsigned char> msg;
    const char *printed; // start of what goes to standard output
};

} // namespace

// Each row breaks one thing: a zero count, a wrong host or protocol, or an unknown function. Some
// refusals are silent, such as a switcher message with protocol 4 or the panel group 0x0FFF, and
// the empty text stands for those.
TEST(Mirror, AccessFunctionsRefuse)
{
    initinfo_set_defaults(&InitInfo);
    AccessRow rows[] = {
        {ktr_bridgefunc_bufaccess, {1, 3, 0, 0}, "ktr_bridgefunc_bufaccess: bc == 0, can not continue analyze.\n"},
        {ktr_bridgefunc_bufaccess, {3, 3, 3, 0, 0x11, 0}, "ktr_bridgefunc_bufaccess: Illegal Host ID [03].\n"},
        {ktr_bridgefunc_bufaccess, {1, 4, 3, 0, 0x11, 0}, ""},
        {ktr_bridgefunc_bufaccess, {1, 3, 3, 8, 0x11, 0},
         "ktr_bridgefunc_bufaccess: No function available.\nktr_bridgefunc_bufaccess: Sorry, not supported yet.\n"},
        {ktr_bridgefunc_bufaccess, {128, 3, 1, 0}, "ktr_bridgefunc_bufaccess: No function available.\n"},
        {panel_bridgefunc_bufaccess, {1, 4, 0, 4, 0, 11, 0, 0}, "panel_bridgefunc_bufaccess: Illegal Host ID [01].\n"},
        {panel_bridgefunc_bufaccess, {0, 3, 0, 4, 0, 11, 0, 0},
         "panel_bridgefunc_bufaccess: Illegal ProtocolID [03].\n"},
        {panel_bridgefunc_bufaccess, {0, 4, 0, 0}, "panel_bridgefunc_bufaccess: bc == 0, can not continue analyze.\n"},
        {panel_bridgefunc_bufaccess, {0, 4, 0, 4, 0x0F, 0xFF, 0, 0}, ""},
        {vqe_bridgefunc_bufaccess, {3, 8, 0, 1}, "vqe_bridgefunc_bufaccess: bc == 0, can not continue analyze.\n"},
        {vqe_bridgefunc_bufaccess, {7, 8, 2, 1, 0}, "vqe_bridgefunc_bufaccess: Illegal Host ID [07].\n"},
        {vqe_bridgefunc_bufaccess, {136, 8, 2, 1, 0}, "vqe_bridgefunc_bufaccess: Illegal Host ID [88].\n"},
        {vqe_bridgefunc_bufaccess, {3, 3, 2, 1, 0}, ""},
        {vqe_bridgefunc_bufaccess, {139, 8, 2, 1, 0x30},
         "vqe_bridgefunc_bufaccess: No function exist for decode [0x30].\nvqe_bridgefunc_bufaccess: Sorry, not "
         "supported yet.\n"},
    };
    ktr_bridgefunc_init();
    for (const AccessRow &r : rows) {
        std::vector<unsigned char> m = r.msg;
        // Some messages are shorter than their count claims, so 64 zero bytes keep a read beyond
        // the end inside the vector. The copy for the later comparison is taken after this and
        // covers the padding too.
        m.resize(m.size() + 64, 0);
        std::vector<unsigned char> orig = m;
        testing::internal::CaptureStdout();
        EXPECT_EQ(r.fn(WR_DATA, m.data()), -1);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out.substr(0, strlen(r.printed)), r.printed);
        // An empty prefix matches any output, so silence needs a check of its own.
        if (r.printed[0] == '\0') {
            EXPECT_EQ(out, "");
        }
        EXPECT_EQ(m, orig) << "message left unchanged";
    }
}

// The result is a bit mask of units. Hosts 3 to 6 stand for one unit each, bits 1, 2, 4 and 8, and
// the group hosts combine them: 129 gives 5, the units of hosts 3 and 5, and 139 gives all four as
// 15. A result of 0 means that the host addresses no unit, as for 136.
TEST(Mirror, VqeGroupHostsAddressTheirUnits)
{
    struct Row {
        uint8_t host;
        unsigned units;
    } rows[] = {{3, 1},    {4, 2},    {5, 4},    {6, 8},    {129, 5},  {130, 10}, {131, 3}, {132, 12},
                {133, 6},  {134, 9},  {135, 7},  {138, 14}, {139, 15}, {136, 0},  {137, 0}, {7, 0},
                {0, 0},    {128, 0},  {2, 0},    {140, 0}};
    for (const Row &r : rows)
        EXPECT_EQ(vqe_host_units(r.host), r.units) << int(r.host);
}

// The length is the byte count plus the header, which is 4 bytes for the panel and 3 for the
// others: 0x0102 + 4 = 262, and 5 + 3 = 8. A result of 0 covers both a host that is not known, as
// 7, and a panel header whose second count byte has not arrived yet.
TEST(Mirror, MessageLength)
{
    struct Row {
        std::vector<unsigned char> head;
        size_t len;
    } rows[] = {{{0, 4, 0x01, 0x02}, 0x0102 + 4u}, {{1, 3, 5}, 8u},  {{128, 3, 255}, 258u},
                {{6, 8, 2}, 5u},                     {{7, 3, 5}, 0u}, {{0, 4, 1}, 0u}};
    for (const Row &r : rows)
        EXPECT_EQ(procmsg_length(r.head.data(), r.head.size()), r.len);
}
