// The cross-point hold text of a snapshot register read back per region
// class: flags, counts, summaries and marks, and texts that do not fit
// their class.
#include "qx2/pages/registers/snapshot.h"
#include "qx2/runtime/sysconf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>
#include "tests/support/bytes.h"

namespace {

class XptHold : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::memset(me_config_type, 0, sizeof me_config_type);
        SYS_RefSwrType = 0;
    }
    void TearDown() override
    {
        std::memset(me_config_type, 0, sizeof me_config_type);
        SYS_RefSwrType = 0;
    }
    uint8_t flags[XPTHOLD_MAX_FLAGS + 16] = {};
    std::vector<int> set_flags(int count)
    {
        std::vector<int> out;
        for (int i = 0; i < count; i++)
            if (flags[i])
                out.push_back(i);
        return out;
    }
    std::string summary, mark;
    void summarise(int region, int count)
    {
        char s[24], m[4];
        ASSERT_EQ(snapshot_xpthold_summary(region, flags, count, s, sizeof s, m, sizeof m), 0);
        summary = s;
        mark = m;
    }
};

std::vector<int> range(int first, int last)
{
    std::vector<int> v;
    for (int i = first; i <= last; i++)
        v.push_back(i);
    return v;
}

TEST(XptHoldClass, RegionClasses)
{
    struct Row {
        int region, cls;
    } rows[] = {{0, SSHOLD_ME},    {3, SSHOLD_ME},    {4, SSHOLD_SUB},   {7, SSHOLD_SUB},
                {8, SSHOLD_USER},  {15, SSHOLD_USER}, {16, SSHOLD_VQE},  {23, SSHOLD_VQE},
                {24, SSHOLD_RTR},  {25, -1},          {-1, -1},          {1000, -1}};
    for (const Row &r : rows)
        EXPECT_EQ(snapshot_region_class(r.region), r.cls) << r.region;
}

TEST_F(XptHold, DecodesEveryClass)
{
    const std::string rtr1 = "01" + std::string(254, '0');
    std::string rtr_last(256, '0');
    rtr_last[254] = '0';
    rtr_last[255] = '3'; // destination 1, levels 1 and 2
    struct Row {
        int region;
        std::string text;
        int config3_bank; // bank whose configuration select type is 3, -1 none
        int ref_type;
        int count;
        std::vector<int> flags;
        const char *summary, *mark;
    } rows[] = {
        // user region: characters 4-11 0000FFFF hold Aux 33-48
        {8, "00" "00" "0000FFFF" "00000000" "00", -1, 0, 60, range(42, 57), " Aux", " x"},
        // characters 12-19 00000001 hold Aux 1
        {9, "00" "00" "00000000" "00000001" "00", -1, 0, 60, {10}, " Aux", " x"},
        // FM 2, FM 1, monitors 1 and 8, CCR 2 and CCR 1
        {15, "11" "81" "00000000" "00000000" "11", -1, 0, 60, {0, 1, 2, 9, 58, 59}, " Mon Fm1 Fm2 Ccr1 Ccr2", " x"},
        // router: "01" then "00" holds level 1 of destination 128
        {24, rtr1, -1, 0, 1024, {8 * 127}, " RTR", " x"},
        {24, rtr_last, -1, 0, 1024, {0, 1}, " RTR", " x"},
        // M/E with configuration select type 3: "U2" has no effect, "D2" is flag 7
        {0, "ABU1D2", 1, 0, 8, {0, 1, 6, 7}, " A B U1 D2", " x"},
        {0, "ABU1U2", 1, 0, 8, {0, 1, 6}, " A B U1", " x"},
        // M/E normal: all nine
        {1, "AB1234U1U2D2", -1, 0, 9, range(0, 8), " A B 1 2 3 4 U1 U2 D2", " X"},
        // "U3" is ignored and its "3" is not Key 3
        {2, "U3", -1, 0, 9, {}, "", ""},
        // reference switcher type 256: " U" for Util 1, no Util 2
        {3, "U1U2", -1, 256, 9, {6, 7}, " U", " x"},
        // Sub regions
        {4, "234U1U2U3D2", -1, 0, 7, range(0, 6), " 2 3 4 U1 U2 U3 D2", " X"},
        {5, "AB1D2", -1, 0, 7, {6}, " D2", " x"},
        // VQE channels: one flag of four
        {16, "FvFk", -1, 0, 4, {0}, " Fv Fk Bv Bk", " x"},
        {23, "Bk", -1, 0, 4, {}, "", ""},
        // empty texts hold nothing
        {8, "", -1, 0, 60, {}, "", ""},
        {24, "", -1, 0, 1024, {}, "", ""},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.region);
        SCOPED_TRACE(r.text);
        std::memset(me_config_type, 0, sizeof me_config_type);
        if (r.config3_bank >= 0)
            me_config_type[r.config3_bank] = 3;
        SYS_RefSwrType = r.ref_type;
        ASSERT_EQ(snapshot_xpthold_decode(r.region, r.text.c_str(), flags), r.count);
        EXPECT_EQ(set_flags(XPTHOLD_MAX_FLAGS), r.flags);
        summarise(r.region, r.count);
        EXPECT_EQ(summary, r.summary);
        EXPECT_EQ(mark, r.mark);
    }
}

TEST_F(XptHold, TextsThatDoNotFitTheirClassAreRefused)
{
    std::string rtr_bad = testsupport::concat({std::string(254, '0'), "0G"});
    struct Row {
        int region;
        std::string text;
    } rows[] = {
        {8, "00000000FFFF0000000000"},  // well formed: decodes
        {8, std::string(21, '0')},      // user text not 22 characters
        {8, std::string(23, '0')},
        {10, "0000XXXXFFFF0000000000"}, // non-hex digits where hex digits belong
        {11, "00G0000000000000000000"},
        {24, std::string(255, '0')},    // router text not 256 digits
        {24, std::string(257, '0')},
        {24, rtr_bad},
        {24, std::string(2, 'z').append(254, '0')},
        {0, std::string(300, 'A')},     // longer than any hold text
        {25, "A"},                      // not a snapshot region
        {-3, "A"},
    };
    // The first row is a well-formed text and decodes; every other row is refused.
    bool first = true;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.text);
        std::memset(flags, 0xAA, sizeof flags);
        int n = snapshot_xpthold_decode(r.region, r.text.c_str(), flags);
        if (first) {
            EXPECT_EQ(n, 60);
            first = false;
            continue;
        }
        EXPECT_EQ(n, -1);
        for (int i = 0; i < XPTHOLD_MAX_FLAGS; i++)
            ASSERT_EQ(flags[i], 0) << i;
        // never past the flag array
        EXPECT_EQ(flags[XPTHOLD_MAX_FLAGS], 0xAA);
    }
    EXPECT_EQ(snapshot_xpthold_decode(0, "A", nullptr), -1);
}

TEST_F(XptHold, SummaryIsCutAndMarkFollowsTheCount)
{
    // Every flag of a user region: the summary holds at most 23 characters.
    for (int i = 0; i < 60; i++)
        flags[i] = 1;
    summarise(8, 60);
    EXPECT_EQ(summary, " Aux Mon Fm1 Fm2 Ccr1 C");
    EXPECT_EQ(mark, " X");
    char s[24], m[4];
    EXPECT_EQ(snapshot_xpthold_summary(25, flags, 60, s, sizeof s, m, sizeof m), -1);
    EXPECT_STREQ(s, "");
    EXPECT_EQ(snapshot_xpthold_summary(8, flags, XPTHOLD_MAX_FLAGS + 1, s, sizeof s, m, sizeof m), -1);
}

} // namespace
