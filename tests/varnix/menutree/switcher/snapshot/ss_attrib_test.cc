// Snapshot attributes: crosspoint hold, effect dissolve, duration, auto
// transition, GPI, temporary duration and the key recall mode, walked from
// the root to their bytes, with the value texts that are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varnix/support/ss_kit.h"
#include "varnix/menutree/switcher/snapshot/snapshot.h"

namespace {

using ss_kit::walk;
using Msgs = std::vector<std::string>;

class SnapshotAttrib : public ::testing::Test {
protected:
    void SetUp() override { ss_kit::reset(); }
};

struct PathCase {
    int cmdid;
    const char *path;
    Msgs messages;
};

const PathCase kPaths[] = {
    // Effect dissolve on for registers 3 to 5 of M/E-2.
    {CMDID_PUT, "Snapshot@Snapshot@Attribute@Effect Dissolve#4,3,5,true",
     {"01 03 06 21 88 02 03 03 01", "01 03 06 21 88 02 04 03 01", "01 03 06 21 88 02 05 03 01"}},
    {CMDID_PUT, "Snapshot@Snapshot@Attribute@Effect Dissolve#10,1,1,false", {"01 03 06 21 88 02 01 05 00"}},
    // First above last: register first alone.
    {CMDID_PUT, "Snapshot@Snapshot@Attribute@Effect Dissolve#2,5,3,true", {"01 03 06 21 88 02 05 02 01"}},
    // Durations as three BCD digits.
    {CMDID_PUT, "Snapshot@Snapshot@Attribute@Duration#2,1,1,125", {"01 03 07 21 88 08 01 02 01 25"}},
    {CMDID_PUT, "Snapshot@Snapshot@Attribute@Duration#2,1,1,7", {"01 03 07 21 88 08 01 02 00 07"}},
    {CMDID_PUT, "Snapshot@Snapshot@Attribute@Duration#800000,99,99,999", {"01 03 07 21 88 08 63 0F 09 99"}},
    // Temporary duration through the region row: register 0, no mask.
    {CMDID_PUT, "Snapshot@Snapshot@Attribute@User3@Temporary Duration#45", {"01 03 07 21 88 08 00 07 00 45"}},
    {CMDID_ADD, "Snapshot@Snapshot@Attribute@User3@Temporary Duration", {"01 03 05 21 08 08 00 07"}},
    {CMDID_READ, "Snapshot@Snapshot@Attribute@P/P Sub@Temporary Duration", {"01 03 05 21 08 08 00 0D"}},
    {CMDID_ADD, "Snapshot@Snapshot@Attribute@RTR@Temporary Duration", {}},
    // Auto transition: the region byte with 0x40 and the item 0x1A.
    {CMDID_PUT, "Snapshot@Snapshot@Attribute@Auto Transition#2,4,4,true", {"01 03 07 21 88 04 04 42 1A 01"}},
    {CMDID_PUT, "Snapshot@Snapshot@Attribute@Auto Transition#2,4,4,TRUE", {"01 03 07 21 88 04 04 42 1A 00"}},
    // GPI: a number, "null" for none.
    {CMDID_PUT, "Snapshot@Snapshot@Attribute@GPI#1,1,1,null", {"01 03 06 21 88 03 01 01 00"}},
    {CMDID_PUT, "Snapshot@Snapshot@Attribute@GPI#1,1,1,3", {"01 03 06 21 88 03 01 01 03"}},
    // Crosspoint hold of a bank: ten pairs, the last without 0x80.
    {CMDID_PUT, "Snapshot@Snapshot@Attribute@Xpt Hold#1,2,2,AU3D2",
     {"01 03 19 21 88 06 02 41 91 01 92 00 9A 00 9C 00 9E 00 A0 00 93 00 94 00 E6 01 15 01"}},
    {CMDID_PUT, "Snapshot@Snapshot@Attribute@XPT Hold#200000,1,1,",
     {"01 03 19 21 88 06 01 4D 91 00 92 00 9A 00 9C 00 9E 00 A0 00 93 00 94 00 E6 00 15 00"}},
    {CMDID_PUT, "Snapshot@Snapshot@Attribute@Xpt Hold#8,1,1,BA4321U2U1U3D2",
     {"01 03 19 21 88 06 01 44 91 01 92 01 9A 01 9C 01 9E 01 A0 01 93 01 94 01 E6 01 15 01"}},
    // Reads of the other attributes send nothing; remove, get: nothing.
    {CMDID_ADD, "Snapshot@Snapshot@Attribute@Duration#2", {}},
    {CMDID_GET, "Snapshot@Snapshot@Attribute@User3@Temporary Duration", {}},
    // The recall mode of a key region: a panel message of area 11.
    {CMDID_PUT, "Snapshot@Key Snapshot@Attribute@Recall Mode#20,true,false,true", {"00 04 00 07 00 0B 80 04 01 01 06"}},
    {CMDID_PUT, "Snapshot@Key Snapshot@Attribute@Recall Mode#8001,false,true,false",
     {"00 04 00 07 00 0B 80 04 00 00 01", "00 04 00 07 00 0B 80 04 03 03 01"}},
    {CMDID_ADD, "Snapshot@Key Snapshot@Attribute@Recall Mode#20", {"00 04 00 06 00 0B 00 04 01 01"}},
    {CMDID_ADD, "Snapshot@Snapshot@Attribute@Recall Mode#4", {"00 04 00 06 00 0B 00 04 00 02"}},
};

TEST_F(SnapshotAttrib, PathsToTheirBytes)
{
    for (const PathCase &c : kPaths) {
        ss_kit::Walked w = walk(c.cmdid, c.path);
        EXPECT_EQ(w.result, 0) << c.path;
        EXPECT_EQ(w.messages, c.messages) << c.path;
    }
}

// A user region's 22-character hold text: 60 pairs in message order.
TEST_F(SnapshotAttrib, UserRegionHold)
{
    // 0x63 held, 0x62 not; 0x61 held (bit 7 of 0x80); 0x2A held (bit 0 of
    // the 64-bit value), 0x59 held (bit 47); 0x65 not, 0x64 held.
    ss_kit::Walked w = walk(CMDID_PUT, "Snapshot@Snapshot@Attribute@Xpt Hold#40,9,9,1080000080000000000101");
    ASSERT_EQ(w.result, 0);
    ASSERT_EQ(w.messages.size(), 1u);
    swr_kit::Bytes want{0x01, 0x03, 125, 0x21, 0x88, 0x06, 9, 0x47};
    auto pair = [&](int item, int held, bool last = false) {
        want.push_back(static_cast<uint8_t>(item | (last ? 0 : 0x80)));
        want.push_back(static_cast<uint8_t>(held));
    };
    pair(0x63, 1);
    pair(0x62, 0);
    for (int item = 0x61; item >= 0x5A; item--)
        pair(item, item == 0x61);
    for (int bit = 47; bit >= 0; bit--)
        pair(0x2A + bit, bit == 47 || bit == 0);
    pair(0x65, 0);
    pair(0x64, 1, true);
    EXPECT_EQ(w.messages[0], ss_kit::hex(want));
}

// The router's hold: one panel message per destination that differs from
// the cached register.
TEST_F(SnapshotAttrib, RouterHoldSendsChangedDestinations)
{
    SnapShotRtrXpt[0][0][0] = 0x05;
    SnapShotRtrXpt[0][0][64] = 0x33;
    std::string text(256, '0');
    text.replace(254, 2, "05"); // destination 0 unchanged
    text.replace(0, 2, "12");   // destination 127 changed
    // destination 64 (pair 63) back to 0: changed
    std::string path = "Snapshot@Snapshot@Attribute@Xpt Hold#100000,1,1," + text;
    ss_kit::Walked w = walk(CMDID_PUT, path.c_str());
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.messages, (Msgs{"00 04 00 09 00 13 80 07 00 01 00 40 00", "00 04 00 09 00 13 80 07 00 01 00 7F 12"}));
    // Unchanged: nothing.
    SnapShotRtrXpt[0][0][127] = 0x12;
    SnapShotRtrXpt[0][0][64] = 0;
    EXPECT_TRUE(walk(CMDID_PUT, path.c_str()).messages.empty());
}

// Value texts that are refused whole: nothing is sent and no cache moves.
TEST_F(SnapshotAttrib, RefusedValuesSendNothing)
{
    std::string long_router = "Snapshot@Snapshot@Attribute@Xpt Hold#100000,1,1," + std::string(255, '0');
    std::string bad_router = "Snapshot@Snapshot@Attribute@Xpt Hold#100000,1,1,zz" + std::string(254, '0');
    std::string wide_router = "Snapshot@Snapshot@Attribute@Xpt Hold#100000,0,1," + std::string(256, '0');
    const std::string refused[] = {
        "Snapshot@Snapshot@Attribute@Duration#2,1,1,1000",
        "Snapshot@Snapshot@Attribute@Duration#2,1,1,-1",
        "Snapshot@Snapshot@Attribute@Duration#2,1,1,12a",
        "Snapshot@Snapshot@Attribute@User3@Temporary Duration#4000",
        "Snapshot@Snapshot@Attribute@User3@Temporary Duration#1,2",
        "Snapshot@Snapshot@Attribute@GPI#1,1,1,256",
        "Snapshot@Snapshot@Attribute@GPI#1,1,1,three",
        "Snapshot@Snapshot@Attribute@Effect Dissolve#4,0,5,true",
        "Snapshot@Snapshot@Attribute@Effect Dissolve#4,3,100,true",
        "Snapshot@Snapshot@Attribute@Effect Dissolve#4,3,5",
        "Snapshot@Snapshot@Attribute@Effect Dissolve#XYZ,3,5,true",
        "Snapshot@Snapshot@Attribute@Xpt Hold#1,1,1,AX",
        "Snapshot@Snapshot@Attribute@Xpt Hold#1,1,1,D3",
        "Snapshot@Snapshot@Attribute@Xpt Hold#1,1,1,U",
        "Snapshot@Snapshot@Attribute@Xpt Hold#1,1,1,AB1234U1U2U3D2A",
        "Snapshot@Snapshot@Attribute@Xpt Hold#10,1,1,108000008000000000010",
        "Snapshot@Snapshot@Attribute@Xpt Hold#10,1,1,2080000080000000000101",
        "Snapshot@Snapshot@Attribute@Xpt Hold#10,1,1,10800000800000000001g1",
        "Snapshot@Snapshot@Attribute@Xpt Hold#1000,1,1,FvFk",
        "Snapshot@Snapshot@Attribute@Xpt Hold#11,1,1,A",
        long_router,
        bad_router,
        wide_router,
        "Snapshot@Snapshot@Attribute@Recall Mode#1,true,true,true",
        "Snapshot@Key Snapshot@Attribute@Recall Mode#10000,true,true,true",
        "Snapshot@Key Snapshot@Attribute@Recall Mode#1,true",
    };
    for (const std::string &path : refused) {
        ss_kit::Walked w = walk(CMDID_PUT, path.c_str());
        EXPECT_EQ(w.result, -1) << path;
        EXPECT_TRUE(w.messages.empty()) << path;
    }
}

// The effects-processor attribute commands: command 0xE8 and the
// attribute's sub-command; the flag byte is the channel mask.
TEST_F(SnapshotAttrib, EffectsProcessorRegions)
{
    ss_kit::Walked w = walk(CMDID_PUT, "Snapshot@Snapshot@Attribute@Duration#1000,2,2,125");
    ASSERT_EQ(w.result, 0);
    ASSERT_FALSE(w.messages.empty());
    for (const std::string &m : w.messages) {
        SCOPED_TRACE(m);
        EXPECT_EQ(m.substr(3, 5), "08 07");
        EXPECT_EQ(m.substr(12), "E8 00 23 02 01 25");
    }
    w = walk(CMDID_PUT, "Snapshot@Snapshot@Attribute@Effect Dissolve#1000,3,2,true");
    ASSERT_FALSE(w.messages.empty());
    for (const std::string &m : w.messages) {
        SCOPED_TRACE(m);
        EXPECT_EQ(m.substr(12, 11), "E8 00 22 00"); // first above last: register 0
        EXPECT_EQ(m.substr(24), m.substr(9, 2));     // flag = channel mask
    }
    w = walk(CMDID_PUT, "Snapshot@Snapshot@Attribute@Auto Transition#1000,1,1,true");
    EXPECT_EQ(w.result, 0);
    EXPECT_TRUE(w.messages.empty());
}

} // namespace
