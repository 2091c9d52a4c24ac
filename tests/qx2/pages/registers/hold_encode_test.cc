// The cross-point hold text built anew: decoding a text and encoding its
// flags gives the same text back for every region class, the hold page's
// entries by class, and the text after "ON" or "OFF" on selected rows.
#include "qx2/pages/registers/snapshot.h"
#include "qx2/pages/registers/snapshot_attribute.h"
#include "qx2/runtime/sysconf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Holds the region's hold text, its flag array and the page's entry array against each other. The
// first tests decode a text into flags and encode or map those flags; the later ones start from
// held and selected entries, build the new text and wrap a text in the put line. The layout of a
// region can depend on the global SYS_RefSwrType, so the fixture saves it, starts each test from 0
// and puts it back.
class HoldEncode : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_type = SYS_RefSwrType;
        SYS_RefSwrType = 0;
        XptHold_ResetState();
    }
    void TearDown() override
    {
        SYS_RefSwrType = saved_type;
        XptHold_ResetState();
    }
    int saved_type = 0;
};

// Pads one hex pair with "00" up to 256 characters, two digits for each of 128 destinations. The
// pair passed in is that of destination 128, since the text ends with destination 1. The argument
// needs an even length, or the result overshoots to 257.
std::string router_text(const std::string &first_pair)
{
    std::string t = first_pair;
    while (t.size() < 256)
        t += "00";
    return t;
}

// Decode then encode: the same text for every class.
TEST_F(HoldEncode, RoundTripForEveryRegionClass)
{
    struct Row {
        // The type goes into SYS_RefSwrType before the decode, because the same region can use
        // different texts: region 0 is tried with "AB1234U1U2D2" at 0 and with "AB1U1D2" at 256.
        int region, swr_type;
        const char *text;
    };
    std::vector<Row> table = {
        {0, 0, "AB1234U1U2D2"},
        {1, 0, "A3U2"},
        {3, 0, ""},
        {0, 256, "AB1U1D2"},
        {4, 0, "234U1U2U3D2"},
        {7, 0, "3U3"},
        {8, 0, "10A50000FFFF8000000110"},
        {9, 0, "0100000000000000000001"},
        {10, 0, "11A50000FFFF8000000101"},
        {12, 512, "01000000FFFF0000000110"},
        {16, 0, "FvFkBvBk"},
        {23, 0, ""},
    };
    // The first text holds only level 1 of destination 128. The second holds all its levels, and
    // the A5 written at the end holds levels 1, 3, 6 and 8 of destination 1.
    std::string rtr1 = router_text("01"), rtr2 = router_text("FF");
    rtr2[254] = 'A';
    rtr2[255] = '5';
    for (const Row &r : table) {
        SCOPED_TRACE(std::string("region ") + std::to_string(r.region) + " \"" + r.text + "\"");
        SYS_RefSwrType = r.swr_type;
        uint8_t flags[XPTHOLD_MAX_FLAGS];
        int n = snapshot_xpthold_decode(r.region, r.text, flags);
        // The result counts the flags of the region, not those that are set, so even the empty
        // texts of regions 3 and 23 must give more than 0.
        ASSERT_GT(n, 0);
        char out[300];
        ASSERT_EQ(snapshot_xpthold_encode(r.region, flags, n, out, sizeof out), 0);
        EXPECT_STREQ(out, r.text);
    }
    SYS_RefSwrType = 0;
    for (const std::string &t : {rtr1, rtr2}) {
        uint8_t flags[XPTHOLD_MAX_FLAGS];
        int n = snapshot_xpthold_decode(24, t.c_str(), flags);
        ASSERT_EQ(n, 1024);
        char out[300];
        ASSERT_EQ(snapshot_xpthold_encode(24, flags, n, out, sizeof out), 0);
        EXPECT_EQ(std::string(out), t);
    }
}

TEST_F(HoldEncode, AuxThirtyThreeToFortyEightEncodeBack)
{
    const char *text = "00000000FFFF0000000000";
    uint8_t flags[XPTHOLD_MAX_FLAGS];
    ASSERT_EQ(snapshot_xpthold_decode(8, text, flags), 60);
    // Ten flags, FM 1 and 2 and eight monitors, come before Aux 1. Aux 33 is therefore flag 42 and
    // Aux 48 flag 57, and these sixteen fill the FFFF in the text.
    for (int a = 33; a <= 48; a++)
        EXPECT_EQ(flags[10 + a - 1], 1) << "Aux " << a;
    char out[64];
    ASSERT_EQ(snapshot_xpthold_encode(8, flags, 60, out, sizeof out), 0);
    EXPECT_STREQ(out, text);
}

TEST_F(HoldEncode, RefusesShortBuffersAndUnknownRegions)
{
    uint8_t flags[XPTHOLD_MAX_FLAGS] = {};
    flags[0] = 1;
    char small[4];
    // A user region's text has 22 characters and a terminator, which four bytes cannot take.
    EXPECT_EQ(snapshot_xpthold_encode(8, flags, 60, small, sizeof small), -1);
    char out[300];
    EXPECT_EQ(snapshot_xpthold_encode(25, flags, 60, out, sizeof out), -1);
    EXPECT_EQ(snapshot_xpthold_encode(-1, flags, 60, out, sizeof out), -1);
    // Region 24 needs its full 1024 flags, so a count of 100 is refused although the region and
    // the buffer are good.
    EXPECT_EQ(snapshot_xpthold_encode(24, flags, 100, out, sizeof out), -1);
    EXPECT_EQ(snapshot_xpthold_encode(8, nullptr, 60, out, sizeof out), -1);
}

TEST_F(HoldEncode, EntriesByRegionClass)
{
    struct Row {
        int region, swr_type, count;
        std::vector<const char *> some; // index 0, 6, 7, last
    } rows[] = {
        {0, 0, 9, {"BKGD A", "Util 1", "Util 2", "VQE 2nd Video"}},
        {2, 256, 9, {"BKGD A", "Util", "Util 2", "VQE 2nd Video"}},
        {5, 0, 7, {"Key 2", "VQE 2nd Video", "", "VQE 2nd Video"}},
        {8, 0, 60, {"FM 1", "Mon 5", "Mon 6", "CCR 2"}},
        {8, 1024, 52, {"FM 1", "Aux 5", "Aux 6", "CCR 2"}},
        {17, 0, 1, {"Fv Fk Bv Bk", "", "", "Fv Fk Bv Bk"}},
        {24, 0, 1024, {"RTR 1", "RTR 1", "RTR 1", "RTR 128"}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.region);
        SYS_RefSwrType = r.swr_type;
        ASSERT_EQ(xpthold_set_labels(r.region), r.count);
        EXPECT_EQ(XptHold_Max, r.count);
        EXPECT_STREQ(XptHold[0].label, r.some[0]);
        // Rows with seven entries or fewer leave one or both middle strings empty as fillers; they
        // are not compared.
        if (r.count > 7) {
            EXPECT_STREQ(XptHold[6].label, r.some[1]);
            EXPECT_STREQ(XptHold[7].label, r.some[2]);
        }
        EXPECT_STREQ(XptHold[r.count - 1].label, r.some[3]);
        // The entry after the last must be blank, or a shorter list would still show labels of the
        // one before: 52 entries follow 60 here, so index 52 has to be cleared.
        if (r.count < XPTHOLD_ENTRY_MAX) {
            EXPECT_STREQ(XptHold[r.count].label, "");
        }
    }
    EXPECT_EQ(xpthold_set_labels(25), -1);
}

TEST_F(HoldEncode, UserEntriesWithoutMonitorsShowTheFlagsEightFurther)
{
    SYS_RefSwrType = 512;
    uint8_t flags[XPTHOLD_MAX_FLAGS];
    ASSERT_EQ(snapshot_xpthold_decode(8, "01000000000000000000010", flags), -1); // 23 characters
    ASSERT_EQ(snapshot_xpthold_decode(8, "0100000000000000000110", flags), 60);
    uint8_t e[XPTHOLD_ENTRY_MAX];
    // Without monitors 60 flags become 52 entries. Entries 0 and 1 match their flags, and from
    // entry 2 on the flag lies eight further: Aux 1 is entry 2 but flag 10.
    ASSERT_EQ(xpthold_entries_from_flags(8, flags, 60, e), 52);
    EXPECT_EQ(e[0], 1); // FM 1
    EXPECT_EQ(e[1], 0);
    EXPECT_EQ(e[2], 1); // Aux 1
    EXPECT_EQ(e[51], 1); // CCR 2
    EXPECT_EQ(e[50], 0);
}

// ---- ON / OFF on the hold page

TEST_F(HoldEncode, OnOffBuildsTheTextOfTheClass)
{
    // The held and selected lists are entry indexes. On region 8 at type 0, entries 1, 2, 10, 42
    // and 58 become 10 for FM 2, 01 for Mon 1, 0000, 0001 for Aux 33, 00000001 for Aux 1 and 01
    // for CCR 1.
    struct Row {
        int region, swr_type;
        std::vector<int> held, selected;
        int on, levels, rc;
        const char *text;
    } rows[] = {
        // Key 2 and Util 1 switched on while BKGD A is held.
        {0, 0, {0}, {3, 6}, 1, 255, 0, "A2U1"},
        {0, 0, {0, 3, 6}, {0}, 0, 255, 0, "2U1"},
        {0, 256, {}, {7, 8}, 1, 255, 0, "D2"},
        {4, 0, {}, {0, 6}, 1, 255, 0, "2D2"},
        // FM 1 and Aux 1 on a user region without monitor buses.
        {8, 512, {}, {0, 2}, 1, 255, 0, "0100000000000000000100"},
        {8, 0, {}, {1, 2, 10, 42, 58}, 1, 255, 0, "1001000000010000000101"},
        {16, 0, {}, {0}, 1, 255, 0, "FvFkBvBk"},
        {16, 0, {0}, {0}, 0, 255, 0, ""},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.text);
        SYS_RefSwrType = r.swr_type;
        int n = xpthold_entry_count(r.region);
        ASSERT_GT(n, 0);
        std::vector<uint8_t> e(n, 0), s(n, 0);
        for (int h : r.held)
            e[h] = 1;
        for (int x : r.selected)
            s[x] = 1;
        char out[300];
        ASSERT_EQ(xpthold_xpthold_sel(r.region, e.data(), n, s.data(), n, r.on, r.levels, out, sizeof out), r.rc);
        EXPECT_STREQ(out, r.text);
    }
}

TEST_F(HoldEncode, RouterChangesOnlyTheSelectedLevels)
{
    // The two arrays differ in size on the router: held state has eight level flags per
    // destination, while the selection has one row per destination and takes its levels from the
    // mask.
    std::vector<uint8_t> e(1024, 0), s(128, 0);
    s[0] = 1; // destination 1
    char out[300];
    ASSERT_EQ(xpthold_xpthold_sel(24, e.data(), 1024, s.data(), 128, 1, 0x3, out, sizeof out), 0);
    std::string t(out);
    ASSERT_EQ(t.size(), 256u);
    EXPECT_EQ(t.substr(254), "03");
    EXPECT_EQ(t.substr(0, 254), std::string(254, '0'));
    // Level 8 held already stays while levels 1 and 2 go off.
    e[7] = e[0] = 1;
    // Destination 1 holds levels 1 and 8, which is 81 in hex; taking mask 03 off leaves 80.
    ASSERT_EQ(xpthold_xpthold_sel(24, e.data(), 1024, s.data(), 128, 0, 0x3, out, sizeof out), 0);
    EXPECT_EQ(std::string(out).substr(254), "80");
    // No level selected, or no row: nothing to send.
    EXPECT_EQ(xpthold_xpthold_sel(24, e.data(), 1024, s.data(), 128, 1, 0, out, sizeof out), 1);
    std::vector<uint8_t> none(128, 0);
    EXPECT_EQ(xpthold_xpthold_sel(24, e.data(), 1024, none.data(), 128, 1, 0xFF, out, sizeof out), 1);
}

TEST_F(HoldEncode, HoldCommandCarriesTheRegionBitAndTheRegisterTwice)
{
    // The field after # is a hex mask with one bit set, and the bit is not the region number:
    // region 0 gives 2 (bit 1), region 10 gives 40 (bit 6) and region 6 gives 1000000 (bit 24).
    struct Row {
        int region, number;
        const char *text, *line;
    } rows[] = {
        {0, 12, "A2U1", "put Snapshot@Snapshot@Attribute@Xpt Hold#2,12,12,A2U1"},
        {24, 1, "00", "put Snapshot@Snapshot@Attribute@Xpt Hold#100000,1,1,00"},
        {10, 99, "", "put Snapshot@Snapshot@Attribute@Xpt Hold#40,99,99,"},
        {6, 5, "D2", "put Snapshot@Snapshot@Attribute@Xpt Hold#1000000,5,5,D2"},
    };
    for (const Row &r : rows) {
        char line[512];
        ASSERT_EQ(xpthold_command(r.region, r.number, r.text, line, sizeof line), 0);
        EXPECT_STREQ(line, r.line);
    }
    char line[512];
    EXPECT_EQ(xpthold_command(25, 1, "", line, sizeof line), -1);
}

} // namespace
