// End to end: the M/E key pages through Varnix and the simulator's switchers. qx2 under Xvfb opens M/E-2 Key3's
// Type page (1231), subscribes the Clean Mode and Key Position of each key
// type, and a touch on a key type button and on the local Clean Mode button
// each come back from the switcher as a notification; on M/E-1 Key1's page
// (1111) with a chroma key, Key Position puts Chroma's flag, the switcher
// takes it and its echo lights the lamp, and the position knobs follow the
// chroma key; on the Processed Key page (1115) a channel touch comes back
// in the channel status; on the Transition and VQE Wipe Adjust pages a
// touch is put and comes back.
#include "tests/procsim/procsim.h"
#include "tests/qx2/support/me_page_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testsupport;

// M/E-2 Key3's key type in the switcher: [region 2][0x6A][0x05].
const procsim::Bytes KeyType{0x02, 0x6A, 0x05};
// M/E-1 Key1's key type, and the key position switch of its chroma key
// (the chroma family [0x50 + key], item 0x01).
const procsim::Bytes Me1Key1Type{0x01, 0x62, 0x05};
const procsim::Bytes Me1Key1ChromaPosition{0x01, 0x50, 0x01};

class MeKeyTypeWithDaemon : public me_page_stack::MePageStack {
protected:
    // Every key type Varnix told qx2, for failure messages.
    std::string key_type_lines() const
    {
        std::string a = answers(), out;
        for (size_t p = a.find("M/E-2@Key3@Type@Key Type#"); p != std::string::npos;
             p = a.find("M/E-2@Key3@Type@Key Type#", p + 1))
            out += a.substr(p, a.find_first_of("\r\n", p) - p) + " | ";
        return out;
    }
};

TEST_F(MeKeyTypeWithDaemon, KeyTypeAndCleanModeTouchesComeBackFromTheSwitcher)
{
    // M/E-2 Key3 starts as a luminance key.
    ASSERT_TRUE(sim->swr_report(1, KeyType, {0x01}));
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    size_t from = sent_size(), told_from = answers().size();
    ASSERT_TRUE(relay.send_to_client(0, "Page#1231.0\r\n"));
    ASSERT_TRUE(sent_line("add M/E-2@Key3@Type@Clean Mode@Luminance", Long, from)) << tail(from);
    EXPECT_TRUE(sent_line("add M/E-2@Key3@Type@Key Position@Key Wipe Pattern", Long, from)) << tail(from);
    // The page's key type and the key position of Color Vector (the last
    // type with one; the pattern types have none) arrive before any touch.
    EXPECT_FALSE(told("M/E-2@Key3@Type@Key Type#", told_from).empty()) << answers().substr(told_from, 4000);
    EXPECT_FALSE(told("M/E-2@Key3@Type@Key Position@Color Vector#", told_from).empty())
        << answers().substr(told_from, 4000);
    ASSERT_TRUE(lines_drawn());

    // "Linear" (button 18) puts the key type; the switcher takes it and its
    // echo comes back, which moves the lamp off "Luminance" (17), a button
    // not touched.
    menu_kit::Shot before = shot();
    ASSERT_NE(before, nullptr);
    from = sent_size();
    told_from = answers().size();
    touch(18);
    ASSERT_TRUE(sent_line("put M/E-2@Key3@Type@Key Type#Linear", Long, from)) << tail(from);
    EXPECT_TRUE(wait_until([&] { return sim->swr_value(1, KeyType) == procsim::Bytes{0x02}; }, Long))
        << procsim::to_hex(sim->swr_value(1, KeyType));
    EXPECT_TRUE(told_line("M/E-2@Key3@Type@Key Type#Linear", told_from)) << answers().substr(told_from, 4000);
    EXPECT_NE(shot_until([&](const menu_kit::Shot &s) { return differing(before, s, face(17)) > 100; }), nullptr);
    ASSERT_TRUE(lines_drawn());

    // The local Clean Mode button (33) puts the toggled flag of Linear.
    std::string clean = told("M/E-2@Key3@Type@Clean Mode@Linear#", 0);
    ASSERT_TRUE(clean == "true" || clean == "false") << clean;
    const std::string want = clean == "true" ? "false" : "true";
    from = sent_size();
    told_from = answers().size();
    touch(33);
    ASSERT_TRUE(sent_line("put M/E-2@Key3@Type@Clean Mode@Linear#" + want, Long, from))
        << tail(from) << key_type_lines();
    EXPECT_TRUE(told_line("M/E-2@Key3@Type@Clean Mode@Linear#" + want, told_from)) << answers().substr(told_from, 4000);
}

// A chroma key: Key Position (35) puts the flag of Chroma, the switcher
// takes it and its echo lights the lamp; the knobs the button takes follow
// the chroma key's position. The lit face is the one the switcher's own
// report of the switch gives, the unlit one that of before the first touch.
TEST_F(MeKeyTypeWithDaemon, ChromaKeyPositionTouchComesBackFromTheSwitcherAndLightsTheLamp)
{
    const std::string Pos = "M/E-1@Key1@Type@Key Position@Chroma";
    ASSERT_TRUE(sim->swr_report(1, Me1Key1Type, {0x04}));
    ASSERT_TRUE(sim->swr_report(1, Me1Key1ChromaPosition, {0x00}));
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    size_t from = sent_size(), told_from = answers().size();
    ASSERT_TRUE(relay.send_to_client(0, "Page#1111.0\r\n"));
    ASSERT_TRUE(sent_line("add " + Pos, Long, from)) << tail(from);
    ASSERT_TRUE(told_line("M/E-1@Key1@Type@Key Type#Chroma", told_from)) << answers().substr(told_from, 4000);
    ASSERT_TRUE(told_line(Pos + "#false", told_from)) << answers().substr(told_from, 4000);
    ASSERT_TRUE(lines_drawn());
    menu_kit::Shot unlit = shot();
    ASSERT_NE(unlit, nullptr);

    // A touch puts the toggled flag; the switcher holds it and echoes it.
    auto touch_puts = [&](const std::string &value, uint8_t code) {
        size_t sent_from = sent_size(), echo_from = answers().size();
        touch(35);
        ASSERT_TRUE(sent_line("put " + Pos + "#" + value, Long, sent_from)) << tail(sent_from);
        EXPECT_TRUE(wait_until([&] { return sim->swr_value(1, Me1Key1ChromaPosition) == procsim::Bytes{code}; }, Long))
            << procsim::to_hex(sim->swr_value(1, Me1Key1ChromaPosition));
        EXPECT_TRUE(told_line(Pos + "#" + value, echo_from)) << answers().substr(echo_from, 4000);
    };
    from = sent_size();
    told_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(touch_puts("true", 0x01));
    // Knob 2 is Left of the chroma key's position.
    EXPECT_TRUE(sent_line("add M/E-1@Key1@Type@Key Position@Left@Chroma", Long, from)) << tail(from);
    EXPECT_FALSE(told("M/E-1@Key1@Type@Key Position@Left@Chroma#", told_from).empty())
        << answers().substr(told_from, 4000);

    // The switcher switches it off, then on again, as another panel would.
    told_from = answers().size();
    ASSERT_TRUE(sim->swr_report(1, Me1Key1ChromaPosition, {0x00}));
    ASSERT_TRUE(told_line(Pos + "#false", told_from)) << answers().substr(told_from, 4000);
    EXPECT_NE(shot_until([&](const menu_kit::Shot &s) { return differing(unlit, s, face(35)) == 0; }), nullptr);
    told_from = answers().size();
    ASSERT_TRUE(sim->swr_report(1, Me1Key1ChromaPosition, {0x01}));
    ASSERT_TRUE(told_line(Pos + "#true", told_from)) << answers().substr(told_from, 4000);
    menu_kit::Shot lit = shot_until([&](const menu_kit::Shot &s) { return differing(unlit, s, face(35)) > 100; });
    ASSERT_NE(lit, nullptr);

    // Off and on again by touches: each echo gives the face of its state.
    ASSERT_NO_FATAL_FAILURE(touch_puts("false", 0x00));
    EXPECT_NE(shot_until([&](const menu_kit::Shot &s) { return differing(unlit, s, face(35)) == 0; }), nullptr);
    ASSERT_NO_FATAL_FAILURE(touch_puts("true", 0x01));
    EXPECT_NE(shot_until([&](const menu_kit::Shot &s) { return differing(lit, s, face(35)) == 0; }), nullptr);
}

TEST_F(MeKeyTypeWithDaemon, ProcessedKeyChannelSelectComesBackInTheChannelStatus)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    size_t from = sent_size(), told_from = answers().size();
    ASSERT_TRUE(relay.send_to_client(0, "Page#1115.0\r\n"));
    ASSERT_TRUE(sent_line("add M/E-1@Key1@Processed Key@VQE Status", Long, from)) << tail(from);
    // Eight free channels, then "_" and the override mask.
    EXPECT_TRUE(told_line("M/E-1@Key1@Processed Key@VQE Status#FFFFFFFFFFFFFFFF_0", told_from))
        << answers().substr(told_from, 4000);
    ASSERT_TRUE(lines_drawn());

    // "VQE 1" (the first place) asks the switcher for channel 1; it reports
    // the channel as M/E-1 Key1's.
    from = sent_size();
    told_from = answers().size();
    click(112 + 42, 272 + 32);
    ASSERT_TRUE(sent_line("put M/E-1@Key1@Processed Key@VQE Select@VQE1#true", Long, from)) << tail(from);
    EXPECT_TRUE(told_line("M/E-1@Key1@Processed Key@VQE Status#10FF", told_from, false))
        << answers().substr(told_from, 4000);
}

// Transition: "Wipe" (18) puts the ON transition type; the switcher echoes it.
TEST_F(MeKeyTypeWithDaemon, TransitionTypeComesBack)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    ASSERT_NO_FATAL_FAILURE(open("1116.0", "add M/E-1@Key1@Transition@ON Transition Type"));
    size_t from = sent_size(), told_from = answers().size();
    touch(18);
    ASSERT_TRUE(sent_line("put M/E-1@Key1@Transition@ON Transition Type#Wipe", Long, from)) << tail(from);
    EXPECT_TRUE(told_line("M/E-1@Key1@Transition@ON Transition Type#Wipe", told_from)) << answers().substr(told_from, 4000);
}

// VQE Wipe Adjust: "Reverse" (22) puts the direction; the switcher echoes it.
TEST_F(MeKeyTypeWithDaemon, VqeWipeAdjustDirectionComesBack)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    ASSERT_NO_FATAL_FAILURE(open("1116.3", "add M/E-1@Key1@Transition@VQE Wipe Adjust@Pattern Select@Pattern"));
    size_t from = sent_size(), told_from = answers().size();
    touch(22);
    ASSERT_TRUE(sent_line("put M/E-1@Key1@Transition@VQE Wipe Adjust@Direction#Reverse", Long, from)) << tail(from);
    EXPECT_TRUE(told_line("M/E-1@Key1@Transition@VQE Wipe Adjust@Direction#Reverse", told_from))
        << answers().substr(told_from, 4000);
}

} // namespace
