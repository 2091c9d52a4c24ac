// The simulator's play of the panel's device, router, macro on-line edit
// and assignment items on its own: which messages it takes, what a write
// stores under which index, and the messages it leaves to the other plays.
#include <gtest/gtest.h>

#include "tests/procsim/plays_panel_data.h"
#include "tests/procsim/procsim.h"

using procsim::Bytes;

namespace {

TEST(PanelTreePlay, WritesAreStoredUnderTheirIndexBytes)
{
    procsim::Sim sim;
    // P-bus work buffer: N1, device, then action and number.
    EXPECT_TRUE(procsim::panel_answer(sim, procsim::panel_message(14, 0x8000, {0, 24, 1, 5})));
    EXPECT_EQ(procsim::panel_value(sim, 14, 0x0000, {0, 24}), (Bytes{1, 5}));
    EXPECT_EQ(procsim::panel_value(sim, 14, 0x8000, {0, 24}), (Bytes{1, 5}));
    EXPECT_TRUE(procsim::panel_value(sim, 14, 0x0000, {0, 23}).empty());
    // Timecode: channel and a 16-bit entry, then 32 bits.
    EXPECT_TRUE(procsim::panel_answer(sim, procsim::panel_message(14, 0x9201, {3, 0, 0, 1, 2, 3, 4})));
    EXPECT_EQ(procsim::panel_value(sim, 14, 0x1201, {3, 0, 0}), (Bytes{1, 2, 3, 4}));
    // Router source button name: 0, table, button, 17 bytes.
    Bytes name = {0, 2, 30};
    name.resize(3 + 17, 'A');
    EXPECT_TRUE(procsim::panel_answer(sim, procsim::panel_message(22, 0x8005, name)));
    EXPECT_EQ(procsim::panel_value(sim, 22, 0x0005, {0, 2, 30}), Bytes(17, 'A'));
    // Assignments of the setup group: the DSK fader button of module 2, key 0.
    EXPECT_TRUE(procsim::panel_answer(sim, procsim::panel_message(10, 0x9012, {2, 0, 0, 3})));
    EXPECT_EQ(procsim::panel_value(sim, 10, 0x1012, {2, 0}), (Bytes{0, 3}));
    // A write of the work register's modify flag clears its 13 bytes.
    EXPECT_TRUE(procsim::panel_answer(sim, procsim::panel_message(17, 0x800F, {})));
    EXPECT_EQ(procsim::panel_value(sim, 17, 0x000F, {}), Bytes(13, 0));
    // The attachments' all clear: its flag is kept for later reads (the
    // effect play reports the attachments it clears).
    EXPECT_TRUE(procsim::panel_answer(sim, procsim::panel_message(17, 0x8000, {0})));
    EXPECT_EQ(procsim::panel_value(sim, 17, 0x0000, {}), (Bytes{0}));
}

TEST(PanelTreePlay, ReadsOfItsGroupsAreTakenEvenWhenNothingIsHeld)
{
    procsim::Sim sim;
    EXPECT_TRUE(procsim::panel_answer(sim, procsim::panel_message(14, 0x0100, {4})));
    EXPECT_TRUE(procsim::panel_answer(sim, procsim::panel_message(22, 0x0006, {0, 1, 1, 24})));
    // Too short to name its item: taken, nothing stored.
    EXPECT_TRUE(procsim::panel_answer(sim, procsim::panel_message(14, 0x9200, {3})));
    EXPECT_TRUE(procsim::panel_value(sim, 14, 0x1200, {3}).empty());
}

TEST(PanelTreePlay, OtherMessagesAreLeftToTheOtherPlays)
{
    procsim::Sim sim;
    const Bytes others[] = {
        procsim::panel_message(10, 0x0001, {}),       // start-up byte of the setup group
        procsim::panel_message(10, 0x0008, {0, 1}),   // System Config
        procsim::panel_message(17, 0x000E, {}),       // macro event data
        procsim::panel_message(18, 0x0000, {0, 0, 0, 128}), // SRAM setup data
        procsim::panel_message(11, 0x0019, {0}),      // operation group
        procsim::panel_message(0x1000, 0x00A5, {16}), // timeline group
        procsim::panel_group_message(9, {}),          // address
        Bytes{0, 4, 0, 2, 0, 14},                     // no command id
    };
    for (const Bytes &m : others)
        EXPECT_FALSE(procsim::panel_answer(sim, m)) << procsim::to_hex(m);
}

} // namespace
