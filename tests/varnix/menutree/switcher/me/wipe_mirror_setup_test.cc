// Mirror places the transition leaves read beyond their own items: the
// last parameters of the effects-processor wipe patterns, and the setup
// item that makes a region's transitions independent.
#include <gtest/gtest.h>

#include "tests/varnix/support/wipes_kit.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/menutree/switcher/me/misc_leaves.h"

using namespace wipes_kit;

namespace {

class WipeSetupMirror : public CleanMirrors {};

TEST_F(WipeSetupMirror, PatternParametersUpToNineKeepTheirOwnPlaces)
{
    // Pattern 3601 has parameters 0-6, 8 and 9; each reads back its own value.
    for (uint8_t idx : {0, 6, 8, 9}) {
        Bytes status = {1, 3, 9, 1, 0x57, 0x02, 0x36, 0x01, 0x00, idx, 0x12, static_cast<uint8_t>(0x30 + idx)};
        ASSERT_GE(swr_kit::mirror_write(status), 0) << int(idx);
    }
    for (uint8_t idx : {0, 6, 8, 9}) {
        Bytes q = {1, 3, 7, 1, 0x57, 0x02, 0x36, 0x01, 0x00, idx};
        q.resize(32, 0);
        ASSERT_GE(ktr_bridgefunc_bufaccess(RD_DATA, q.data()), 0) << int(idx);
        EXPECT_EQ(q[10], 0x30 + idx) << int(idx); // host order: the low byte first
        EXPECT_EQ(q[11], 0x12) << int(idx);
    }
    // Past the last parameter nothing is stored: neither the group's own
    // parameters nor the next group's change.
    swr_kit::mirror_write({1, 3, 9, 1, 0x57, 0x02, 0x36, 0x01, 0x00, 10, 0x77, 0x77});
    for (uint8_t group : {0x02, 0x03})
        for (uint8_t idx = 0; idx < 10; idx++) {
            Bytes q = {1, 3, 7, 1, 0x57, group, 0x36, 0x01, 0x00, idx};
            q.resize(32, 0);
            ASSERT_GE(ktr_bridgefunc_bufaccess(RD_DATA, q.data()), 0);
            EXPECT_NE(q[10], 0x77) << int(group) << "/" << int(idx);
        }
}

TEST_F(WipeSetupMirror, IndependentTransitionsOfEachRegion)
{
    ASSERT_GE(swr_kit::mirror_write({1, 3, 5, 0x20, 0x12, 0x04, 2, 1}), 0);
    ASSERT_GE(swr_kit::mirror_write({1, 3, 5, 0x20, 0x12, 0x04, 7, 1}), 0);
    EXPECT_EQ(ktr_read_is_independenttrans(2), 1);
    EXPECT_EQ(ktr_read_is_independenttrans(7), 1);
    EXPECT_EQ(ktr_read_is_independenttrans(1), 0);
    EXPECT_EQ(swr_kit::mirror_write({1, 3, 5, 0x20, 0x12, 0x04, 8, 1}), -1);
}

} // namespace
