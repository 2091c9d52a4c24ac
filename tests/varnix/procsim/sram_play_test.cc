// The simulator's play of the SRAM setup data, without a daemon: what it
// keeps, what it stores, and which messages it leaves unanswered.
#include "tests/procsim/plays_panel_data.h"
#include "tests/procsim/procsim.h"

#include <gtest/gtest.h>

namespace {

using procsim::Bytes;

Bytes sram_msg(uint16_t cmd, const Bytes &data) { return procsim::panel_message(18, cmd, data); }

} // namespace

TEST(SramPlay, KeepsTheInitialBytesAndStoresWrites)
{
    procsim::Options o;
    o.sram.assign(16256, 0xFF);
    o.sram[5] = 7;
    procsim::Sim sim(o);
    EXPECT_EQ(procsim::sram_bytes(sim, 4, 3), (Bytes{0xFF, 7, 0xFF}));
    EXPECT_TRUE(procsim::sram_answer(sim, sram_msg(0x8000, {0x02, 0x82, 0x00, 0x01, 0x81})));
    EXPECT_EQ(procsim::sram_bytes(sim, 642, 1), Bytes{0x81});
    EXPECT_TRUE(procsim::sram_answer(sim, sram_msg(0x0000, {0x02, 0x82, 0x00, 0x01})));
    procsim::sram_set(sim, 16255, {1, 2});
    EXPECT_EQ(procsim::sram_bytes(sim, 16254, 4), (Bytes{0xFF, 1}));
}

TEST(SramPlay, MessagesBeyondTheSramOrShorterThanTheirSizeAreNotTaken)
{
    procsim::Sim sim{procsim::Options{}};
    // A write whose bytes are fewer than its size says.
    EXPECT_TRUE(procsim::sram_answer(sim, sram_msg(0x8000, {0x00, 0x10, 0x00, 0x04, 1, 2})));
    EXPECT_EQ(procsim::sram_bytes(sim, 16, 2), (Bytes{0, 0}));
    // A write that reaches past the 16,256 bytes.
    EXPECT_TRUE(procsim::sram_answer(sim, sram_msg(0x8000, {0x3F, 0x7F, 0x00, 0x02, 9, 9})));
    EXPECT_EQ(procsim::sram_bytes(sim, 16255, 1), Bytes{0});
    // A message whose count is more than it holds.
    Bytes cut = sram_msg(0x8000, {0x00, 0x20, 0x00, 0x01, 5});
    cut[3] = static_cast<uint8_t>(cut[3] + 4);
    EXPECT_TRUE(procsim::sram_answer(sim, cut));
    EXPECT_EQ(procsim::sram_bytes(sim, 32, 1), Bytes{0});
    // Other messages are not the play's.
    EXPECT_FALSE(procsim::sram_answer(sim, procsim::panel_message(18, 0x0005, {1})));
    EXPECT_FALSE(procsim::sram_answer(sim, procsim::panel_message(10, 0x0000, {0, 0, 0, 1})));
}
