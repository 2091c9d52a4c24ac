// The wipe position pair of a bank: a new H or V goes out with the other
// half the switcher reports for the item at its absolute address (cmd1
// 0x2B, where the item's reads look and where absolute writes come back),
// the new half converted through the row's scale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varnix/support/swr_kit.h"
#include "varnix/core/cmdparse.h"

namespace wipe_position_test {

using swr_kit::Bytes;
using swr_kit::hex;
using swr_kit::walk;
using swr_kit::Walked;

class WipePositionEncode : public ::testing::Test {
protected:
    void SetUp() override { swr_kit::reset_state(); }
};

struct PositionCase {
    const char *what;
    Bytes report; // the switcher's report of the pair, empty for none
    const char *line;
    std::vector<std::string> sent;
};

const std::string MainPos = "M/E-1@Wipe@Main Modify@Position@Position@";
const std::string MultiPos = "M/E-1@Wipe@Main Modify@Multi Adjust@Position@";
const std::string SubPos = "M/E-1@Wipe@Sub Modify@Position@Position@";

const PositionCase kCases[] = {
    // 100 lies on the quarter code 0xC000 of the position scale; H keeps
    // what the switcher reports.
    {"V keeps the reported H", {1, 3, 7, 1, 0x2B, 0x21, 0x12, 0x34, 0x56, 0x78}, "V Position#100",
     {"01 03 07 01 AB 21 12 34 C0 00"}},
    {"H keeps the reported V", {1, 3, 7, 1, 0x2B, 0x21, 0x12, 0x34, 0x56, 0x78}, "H Position#-100",
     {"01 03 07 01 AB 21 40 00 56 78"}},
    {"centre", {1, 3, 7, 1, 0x2B, 0x21, 0x12, 0x34, 0x56, 0x78}, "H Position#0", {"01 03 07 01 AB 21 80 00 56 78"}},
    // Off the quarter codes the scale's straight line: 50 of -200..200.
    {"V 50", {1, 3, 7, 1, 0x2B, 0x21, 0xAB, 0xCD, 0x00, 0x01}, "V Position#50", {"01 03 07 01 AB 21 AB CD 9F FF"}},
    // A switcher that reported nothing: the other half is 0.
    {"nothing reported", {}, "V Position#100", {"01 03 07 01 AB 21 00 00 C0 00"}},
    // A relative step moves one axis and leaves the other at 0.
    {"relative", {1, 3, 7, 1, 0x2B, 0x21, 0x12, 0x34, 0x56, 0x78}, "V Position#diff5",
     {"01 03 07 01 A3 21 00 00 00 05"}},
};

TEST_F(WipePositionEncode, TheOtherHalfComesFromTheSwitchersReport)
{
    for (const PositionCase &c : kCases) {
        swr_kit::reset_state();
        if (!c.report.empty()) {
            ASSERT_GE(swr_kit::mirror_write(c.report), 0) << c.what;
        }
        Walked w = walk(CMDID_SET, MainPos + c.line);
        EXPECT_EQ(w.result, 0) << c.what;
        EXPECT_EQ(w.messages, c.sent) << c.what;
    }
}

TEST_F(WipePositionEncode, MultiAndSubPositionsKeepTheirOwnItem)
{
    // The multi position (cmd2 0x2D) and the sub wipe's position (0xA1)
    // are pairs of their own: each keeps its own reported half.
    ASSERT_GE(swr_kit::mirror_write({1, 3, 7, 1, 0x2B, 0x21, 0x11, 0x11, 0x22, 0x22}), 0);
    ASSERT_GE(swr_kit::mirror_write({1, 3, 7, 1, 0x2B, 0x2D, 0x33, 0x33, 0x44, 0x44}), 0);
    ASSERT_GE(swr_kit::mirror_write({1, 3, 7, 1, 0x2B, 0xA1, 0x55, 0x55, 0x66, 0x66}), 0);
    EXPECT_EQ(walk(CMDID_SET, MultiPos + "V Position#100").messages,
              (std::vector<std::string>{"01 03 07 01 AB 2D 33 33 C0 00"}));
    EXPECT_EQ(walk(CMDID_SET, SubPos + "H Position#100").messages,
              (std::vector<std::string>{"01 03 07 01 AB A1 C0 00 66 66"}));
}

// The switcher's status of a write: the message without the write bit.
int report_back(const Walked &w)
{
    if (w.raw.size() != 1 || w.raw[0].size() < 5)
        return -1;
    Bytes status = w.raw[0];
    status[4] &= 0x7F;
    return swr_kit::mirror_write(status);
}

TEST_F(WipePositionEncode, EachHalfKeepsTheOtherAsTheSwitcherReportsItBack)
{
    // The switcher reports an absolute write at the item's absolute
    // address: setting H after V keeps the V just set, and the other way
    // round; a report at the relative address is not the pair.
    ASSERT_GE(swr_kit::mirror_write({1, 3, 7, 1, 0x23, 0x21, 0x12, 0x34, 0x56, 0x78}), 0);
    Walked v = walk(CMDID_SET, MainPos + "V Position#100");
    ASSERT_EQ(v.messages, (std::vector<std::string>{"01 03 07 01 AB 21 00 00 C0 00"}));
    ASSERT_GE(report_back(v), 0);
    Walked h = walk(CMDID_SET, MainPos + "H Position#-100");
    ASSERT_EQ(h.messages, (std::vector<std::string>{"01 03 07 01 AB 21 40 00 C0 00"}));
    ASSERT_GE(report_back(h), 0);
    EXPECT_EQ(walk(CMDID_SET, MainPos + "V Position#0").messages,
              (std::vector<std::string>{"01 03 07 01 AB 21 40 00 80 00"}));
}

TEST_F(WipePositionEncode, WritingLeavesTheReportedPairAlone)
{
    // The encoder only reads the pair: what it read is what the switcher
    // said, so a second write still keeps it.
    ASSERT_GE(swr_kit::mirror_write({1, 3, 7, 1, 0x2B, 0x21, 0x12, 0x34, 0x56, 0x78}), 0);
    EXPECT_EQ(walk(CMDID_SET, MainPos + "V Position#100").messages,
              (std::vector<std::string>{"01 03 07 01 AB 21 12 34 C0 00"}));
    EXPECT_EQ(walk(CMDID_SET, MainPos + "H Position#100").messages,
              (std::vector<std::string>{"01 03 07 01 AB 21 C0 00 56 78"}));
}

} // namespace wipe_position_test
