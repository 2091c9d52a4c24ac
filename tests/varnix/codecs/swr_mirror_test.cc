// The switcher access function: which units each mode touches.
#include "tests/varnix/support/codec_kit.h"

#include <gtest/gtest.h>

namespace {

using codec_kit::Bytes;
using codec_kit::swr;

class SwitcherAccess : public ::testing::Test {
protected:
    void SetUp() override { codec_kit::reset(); }
    void TearDown() override { codec_kit::reset(); }

    // The header of the mix/effect 0 short item 0x02 in unit 0 or 1.
    static const MirrorItemHeader &head(int unit)
    {
        Bytes q = swr(HOST_SWR1, {0, 0x02});
        KtrAddrWalk w{};
        EXPECT_EQ(ktr_addr_walk(q.data(), &w), 0);
        return *reinterpret_cast<const MirrorItemHeader *>(KtrBuf + unit * KTR_UNIT_SIZE + w.offset);
    }
};

// A subscriber is counted in the unit its row reads: switcher 1's row in
// unit 1, switcher 2's in unit 2, a row of both switchers (which reads
// switcher 1) in unit 1. A change of one switcher then owes a notice only
// to the rows that read it, so the rows of the other switcher's same item
// (the start-up modes of SWR1 and SWR2, say) are each told their own.
TEST_F(SwitcherAccess, SubscriberCountsGoToTheUnitTheRowReads)
{
    struct Case {
        uint8_t host;
        int unit1, unit2;
    };
    for (const Case &c : {Case{HOST_SWR1, 2, 0}, Case{HOST_SWR2, 0, 2}, Case{HOST_SWR_BOTH, 2, 0}}) {
        SCOPED_TRACE(int{c.host});
        codec_kit::reset();
        Bytes row = swr(c.host, {0, 0x02});
        EXPECT_GE(ktr_bridgefunc_bufaccess(ADD_REFCOUNT, row.data()), 0);
        EXPECT_GE(ktr_bridgefunc_bufaccess(ADD_REFCOUNT, row.data()), 0);
        EXPECT_EQ(head(0).refcount, c.unit1);
        EXPECT_EQ(head(1).refcount, c.unit2);
        EXPECT_GE(ktr_bridgefunc_bufaccess(SUB_REFCOUNT, row.data()), 0);
        EXPECT_EQ(head(0).refcount, c.unit1 / 2);
        EXPECT_EQ(head(1).refcount, c.unit2 / 2);
    }
}

// Rows of both switchers' same item: a change of switcher 2 owes its row
// one notice, and notifying switcher 1's row leaves it owed.
TEST_F(SwitcherAccess, ChangeOfOneSwitcherIsOwedToItsOwnRows)
{
    Bytes row1 = swr(HOST_SWR1, {0, 0x02});
    Bytes row2 = swr(HOST_SWR2, {0, 0x02});
    ASSERT_GE(ktr_bridgefunc_bufaccess(ADD_REFCOUNT, row1.data()), 0);
    ASSERT_GE(ktr_bridgefunc_bufaccess(ADD_REFCOUNT, row2.data()), 0);
    Bytes w = swr(HOST_SWR2, {0, 0x02, 0x12, 0x34});
    EXPECT_EQ(ktr_bridgefunc_bufaccess(WR_DATA, w.data()), MIF_NEEDSEND);
    EXPECT_EQ(head(1).needsend, 1);
    ktr_bridgefunc_bufaccess(SUB_SENDCOUNT, row1.data());
    EXPECT_EQ(head(1).needsend, 1);
    EXPECT_EQ(head(1).flags & MIF_NEEDSEND, MIF_NEEDSEND);
    ktr_bridgefunc_bufaccess(SUB_SENDCOUNT, row2.data());
    EXPECT_EQ(head(1).needsend, 0);
    EXPECT_EQ(head(1).flags & MIF_NEEDSEND, 0);
}

// Reads and writes keep to the units of the host id: 128 writes both and
// reports unit 2's flags, a read of 128 reads unit 1.
TEST_F(SwitcherAccess, ReadsAndWritesFollowTheHostId)
{
    Bytes row = swr(HOST_SWR1, {0, 0x02});
    ktr_bridgefunc_bufaccess(WR_ZEKINQUIRY_ON, row.data()); // no effect on a short item
    Bytes w1 = swr(HOST_SWR1, {0, 0x02, 0x00, 0x01});
    ktr_bridgefunc_bufaccess(WR_DATA, w1.data());
    Bytes w2 = swr(HOST_SWR2, {0, 0x02, 0x00, 0x02});
    ktr_bridgefunc_bufaccess(WR_DATA, w2.data());
    Bytes q = swr(HOST_SWR_BOTH, {0, 0x02}, 8);
    EXPECT_EQ(ktr_bridgefunc_bufaccess(RD_DATA, q.data()), MIF_NEEDSEND);
    EXPECT_EQ(q[2], 4); // unit 1's two bytes only
    EXPECT_EQ(q[5], 0x01);
    EXPECT_EQ(q[7], 0);
    Bytes both = swr(HOST_SWR_BOTH, {0, 0x02, 0x00, 0x07});
    EXPECT_EQ(ktr_bridgefunc_bufaccess(WR_DATA, both.data()), MIF_NEEDSEND);
    for (uint8_t host : {HOST_SWR1, HOST_SWR2}) {
        Bytes r = swr(host, {0, 0x02}, 2);
        ktr_bridgefunc_bufaccess(RD_DATA, r.data());
        EXPECT_EQ(r[5], 0x07) << int{host};
    }
}

// A read the decoder refuses (a video-processor bank or bus out of range,
// a crosspoint name of a signal without slot) writes nothing: the query
// keeps its count and the access reports flags 0.
TEST_F(SwitcherAccess, RefusedReadLeavesTheQueryAsItCame)
{
    const struct {
        const char *what;
        Bytes addr;
    } cases[] = {
        {"video-processor bank 11", {30, 0x00, 11, 0}},
        {"video-processor bus 64", {30, 0x20, 10, 64}},
        {"crosspoint name of signal 130", {0x20, 0x35, 1, 0, 130}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Bytes q = swr(HOST_SWR1, c.addr, 32);
        const Bytes before = q;
        testing::internal::CaptureStdout();
        EXPECT_EQ(ktr_bridgefunc_bufaccess(RD_DATA, q.data()), 0);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(q, before);
    }
    // Bank 10 and bus 63 are read: the count grows by the item's width.
    Bytes ok = swr(HOST_SWR1, {30, 0x20, 10, 63}, 4);
    EXPECT_EQ(ktr_bridgefunc_bufaccess(RD_DATA, ok.data()), 0);
    EXPECT_EQ(ok[2], 6);
}

} // namespace
