// Reads of panel items the mirror does not hold: the answer of an earlier
// read must not come back as theirs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/varnix/support/nb_kit.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/menu_panel.h"

using namespace nb_kit;

namespace {

class PanelReadMissing : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    // A subscription block holding one stored read request.
    static Clientdmb block_of(const Bytes &request)
    {
        Clientdmb b{};
        b.cmd_array[0] = static_cast<unsigned char>(request.size() >> 8);
        b.cmd_array[1] = static_cast<unsigned char>(request.size());
        memcpy(b.cmd_array + 2, request.data(), request.size());
        b.length = static_cast<uint16_t>(request.size() + 2);
        b.scvindex = -1;
        return b;
    }
};

TEST_F(PanelReadMissing, ReadsOfAnItemTheMirrorLacksGiveNoValue)
{
    // The next-transition item holds 5 and is read first.
    ASSERT_GE(panel_write(bytes("00 04 00 05 00 0A 10 23 05")), 0);
    const unsigned char held[] = {4, 0, 4, 0, 10, 0x10, 0x23};
    EXPECT_EQ(pnl_read_data1(held), 5);
    // Then items no table of the mirror holds: nothing of the read before.
    const unsigned char missing[][7] = {{4, 0, 4, 0, 10, 0x7F, 0x7F}, {4, 0, 4, 0x7E, 0x55, 0x00, 0x01}};
    for (const auto &req : missing) {
        EXPECT_EQ(pnl_read_data1(req), 0);
        EXPECT_EQ(pnl_read_data2(req), 0);
    }
}

TEST_F(PanelReadMissing, SubscribedItemTheMirrorLacksReportsNothing)
{
    ASSERT_GE(panel_write(bytes("00 04 00 05 00 0A 80 04 01")), 0);
    TallyMode = 1;
    char value[512];
    // A held item reports its value...
    Clientdmb held = block_of(bytes("00 04 00 04 00 0A 00 04"));
    ASSERT_EQ(pnl_dec_byte_std(&held, nullptr, value, sizeof value), 0);
    EXPECT_STRNE(value, "");
    // ...a missing one nothing, not the held item's text.
    for (const char *req : {"00 04 00 04 00 0A 7F 7F", "00 04 00 04 7E 55 00 01"}) {
        Clientdmb missing = block_of(bytes(req));
        strcpy(value, "stale");
        int r = pnl_dec_byte_std(&missing, nullptr, value, sizeof value);
        EXPECT_TRUE(r == -1 || value[0] == '\0') << req << " gave [" << value << "]";
        Clientdmb missing16 = block_of(bytes(req));
        r = pnl_dec_short_std(&missing16, nullptr, value, sizeof value);
        EXPECT_TRUE(r == -1 || value[0] == '\0') << req << " gave [" << value << "]";
    }
    TallyMode = 0;
}

} // namespace
