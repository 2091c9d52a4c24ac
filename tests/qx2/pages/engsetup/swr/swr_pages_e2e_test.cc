// End to end on the real stack: the processor simulator plays the panel and
// the switchers, the real Varnix serves the menu text protocol, and the real
// qx2 runs in a window under Xvfb. The configuration that makes SWR1 a
// KTR-6444G (or a KTR-6444) of this panel with FC board 1 fitted is handed
// to qx2 through the relay, as Varnix does not serve it.
//
// Proven here: the FC Adjust signal format and FC Mode of the inputs, the
// clip levels of the outputs, the safe-title switches, box sizes and
// luminance, the non-drop keys, the wipe soft-edge default and the key auto
// drop. The pages' lists are proven in swr_lists_e2e_test.cc; the
// Transition, Preset Color Mix and Key/Wipe lists, which the daemon does
// not serve, stay with the scripted peer of each page's own tests.
#include "tests/procsim/plays_setup.h"
#include "tests/procsim/procsim.h"
#include "tests/qx2/support/swr_daemon_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testsupport;
using swr_daemon_stack::grid_x;
using swr_daemon_stack::grid_y;

const std::string ES = "Engineering Setup@Switcher@";

class SwitcherSetupPagesWithDaemon : public swr_daemon_stack::SetupStack {};

TEST_F(SwitcherSetupPagesWithDaemon, FcAdjustSignalFormatComesBackFromTheSwitcherAndFcModePutReachesIt)
{
    // The switcher's FC signal format: 1080i/59.94 with a 480i/59.94 board,
    // an up-conversion; FC input 1 (item 0) off.
    ASSERT_TRUE(sim->swr_report(1, {0x20, 0x1A, 0x16}, {4, 1, 0, 0, 0, 0, 0, 1, 0}));
    ASSERT_TRUE(sim->swr_report(1, {0x20, 0x1A, 0x01, 0x00}, {0x00}));
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {10}));
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7332.2", "read " + ES + "Input@FC Adjust@FC Signal Format"));
    // The read reaches the switcher and its answer comes back to qx2, which
    // sets the page up: every FC input's items are subscribed.
    EXPECT_TRUE(answered(ES + "Input@FC Adjust@FC Signal Format#4,1,0,0,0,0,0,1,0", answers_from)) << tail(from);
    ASSERT_TRUE(sent_line("add " + ES + "Input@FC Adjust@FC Mode@0", Long, from)) << tail(from);
    EXPECT_TRUE(sent_line("add " + ES + "Input@FC Adjust@H/V@15", Long, from)) << tail(from);
    EXPECT_TRUE(answered(ES + "Input@FC Adjust@FC Mode@0#false", answers_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    // A touch on "Format\nConverter" puts FC Mode on for FC input 1, and
    // the switcher gets it.
    sim->clear_received();
    from = sent_size();
    click(grid_x(17), grid_y(17));
    EXPECT_TRUE(sent_line("put " + ES + "Input@FC Adjust@FC Mode@0#true", Long, from)) << tail(from);
    EXPECT_TRUE(got_hex("01 03 05 20 9A 01 00 01")) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(SwitcherSetupPagesWithDaemon, VideoClipLevelsAreAnsweredByTheSwitcherAndAKnobTurnReachesIt)
{
    // Output 1: white clip 100.00, dark clip 0.00, chroma clip 90.00.
    ASSERT_TRUE(procsim::setup_report(*sim, 1, {0x20, 0x11, 0x89, 0x00}, {0xEB, 0x00}));
    ASSERT_TRUE(procsim::setup_report(*sim, 1, {0x20, 0x11, 0x8A, 0x00}, {0x10, 0x00}));
    ASSERT_TRUE(procsim::setup_report(*sim, 1, {0x20, 0x11, 0x8B, 0x00}, {0xC9, 0x9A}));
    ASSERT_NO_FATAL_FAILURE(start("KTR6444", {10}));
    sim->clear_received();
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7333.2", "add " + ES + "Output@Video Clip@1@Chroma Clip"));
    // The level reads of every output reach the switcher (two of them as
    // the daemon's own tests pin their bytes) and output 1's come back.
    EXPECT_TRUE(sent_line("read " + ES + "Output@Video Clip@48@Chroma Clip", Long, from)) << tail(from);
    EXPECT_TRUE(got_hex("01 03 04 20 11 89 00")) << tail(from);
    EXPECT_TRUE(got_hex("01 03 04 20 11 8B 06")) << tail(from);
    EXPECT_TRUE(answered(ES + "Output@Video Clip@1@White Clip#100.00", answers_from)) << tail(from);
    EXPECT_TRUE(answered(ES + "Output@Video Clip@1@Dark Clip#0.00", answers_from)) << tail(from);
    EXPECT_TRUE(answered(ES + "Output@Video Clip@1@Chroma Clip#90.00", answers_from)) << tail(from);
    ASSERT_TRUE(sent_line("add Panel@Common@Knob1", Long, from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    // Knob 2 (White Clip) turned up by ten steps of 0.05: qx2 puts the new
    // level, the switcher gets it as an absolute write of output 1's white
    // clip, and reports it back.
    sim->clear_received();
    from = sent_size();
    answers_from = answers().size();
    ASSERT_TRUE(turn(1, 10));
    ASSERT_TRUE(sent_line("put " + ES + "Output@Video Clip@1@White Clip#100.50", Long, from)) << tail(from);
    EXPECT_EQ(frame_starting("01 03 06 20 91 89 00"), "01 03 06 20 91 89 00 EC 18") << tail(from);
    EXPECT_TRUE(answered(ES + "Output@Video Clip@1@White Clip#100.50", answers_from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(SwitcherSetupPagesWithDaemon, SafeTitleBoxSizesAndLuminanceReachTheSwitcher)
{
    // Output 1: box 1 75 %, box 2 90 % at luminance 50 %.
    ASSERT_TRUE(procsim::setup_report(*sim, 1, {0x20, 0x02, 0x88, 0x00}, {0xBF, 0xFF}));
    ASSERT_TRUE(procsim::setup_report(*sim, 1, {0x20, 0x02, 0x89, 0x00}, {0xE6, 0x66}));
    ASSERT_TRUE(procsim::setup_report(*sim, 1, {0x20, 0x02, 0x8A, 0x00}, {0x80, 0x00}));
    // Safe title and both boxes of output 1 are on.
    for (uint8_t item : {0x00, 0x01, 0x03})
        ASSERT_TRUE(sim->swr_report(1, {0x20, 0x02, item, 0x00}, {0x01}));
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {10}));
    sim->clear_received();
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7333.4", "add " + ES + "Output@Safe Title@1@Grid Size"));
    EXPECT_TRUE(got_hex("01 03 04 20 02 88 03")) << "box 1 of output 4 was not read\n" << tail(from);
    EXPECT_TRUE(answered(ES + "Output@Safe Title@1@Box1@Box Size#75.00", answers_from)) << tail(from);
    EXPECT_TRUE(answered(ES + "Output@Safe Title@1@Box2@Box Size#90.00", answers_from)) << tail(from);
    EXPECT_TRUE(answered(ES + "Output@Safe Title@1@Box2@Luminance#50.00", answers_from)) << tail(from);
    for (const char *item : {"Safe Title", "Box1", "Box2"})
        ASSERT_TRUE(answered(ES + "Output@Safe Title@1@" + item + "#true", answers_from)) << item << tail(from);
    ASSERT_TRUE(lines_drawn());

    // Box1 pressed while on brings its Box Size knob; a turn puts the size.
    from = sent_size();
    click(grid_x(18), grid_y(18));
    ASSERT_TRUE(sent_line("add Panel@Common@Knob1", Long, from)) << "no Box1 knobs\n" << tail(from);
    EXPECT_EQ(line_at("put " + ES + "Output@Safe Title@1@Box1#false", from), std::string::npos);
    ASSERT_TRUE(lines_drawn());
    sim->clear_received();
    from = sent_size();
    ASSERT_TRUE(turn(1, 10));
    EXPECT_TRUE(sent_line("put " + ES + "Output@Safe Title@1@Box1@Box Size#75.50", Long, from)) << tail(from);
    EXPECT_EQ(frame_starting("01 03 06 20 82 88 00"), "01 03 06 20 82 88 00 C1 47") << tail(from);

    // Box2 likewise, with Box Size on knob 2 and Luminance on knob 3.
    from = sent_size();
    click(grid_x(19), grid_y(19));
    ASSERT_TRUE(sent_line("add Panel@Common@Knob2", Long, from)) << "no Box2 knobs\n" << tail(from);
    ASSERT_TRUE(lines_drawn());
    sim->clear_received();
    from = sent_size();
    ASSERT_TRUE(turn(1, -20));
    EXPECT_TRUE(sent_line("put " + ES + "Output@Safe Title@1@Box2@Box Size#89.00", Long, from)) << tail(from);
    EXPECT_EQ(frame_starting("01 03 06 20 82 89 00"), "01 03 06 20 82 89 00 E3 D6") << tail(from);
    ASSERT_TRUE(turn(2, 4));
    EXPECT_TRUE(sent_line("put " + ES + "Output@Safe Title@1@Box2@Luminance#50.20", Long, from)) << tail(from);
    EXPECT_EQ(frame_starting("01 03 06 20 82 8A 00"), "01 03 06 20 82 8A 00 80 83") << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(SwitcherSetupPagesWithDaemon, NonDropKeyWipeEdgeSoftAndKeyAutoDropReachTheSwitcher)
{
    // M/E-1's non-drop keys: KEY1-KEY4 on.
    ASSERT_TRUE(procsim::setup_report(*sim, 1, {0x20, 0x12, 0x07, 0x01}, {0x0F}));
    // M/E-1's soft-edge default: the middle of its range (0).
    ASSERT_TRUE(sim->swr_report(1, {0x20, 0x24, 0x88, 0x01}, {0x80, 0x00}));
    // A KTR-6444G: the key auto drop of its banks does not wait for their
    // M/E Config.
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {10}));

    // Preset Color Mix: Key3 of the cursor bank (M/E-1) goes off; the
    // switcher gets M/E-1's byte with KEY3's bit cleared.
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7334.1", "add " + ES + "Transition@Preset Color Mix@Non Drop Key@M/E-1@KEY3"));
    ASSERT_TRUE(answered(ES + "Transition@Preset Color Mix@Non Drop Key@M/E-1@KEY3#true", answers_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    sim->clear_received();
    from = sent_size();
    click(grid_x(21), grid_y(21));
    EXPECT_TRUE(sent_line("put " + ES + "Transition@Preset Color Mix@Non Drop Key@M/E-1@KEY3#false", Long, from))
        << tail(from);
    EXPECT_TRUE(got_hex("01 03 05 20 92 07 01 0B")) << tail(from);

    // Key Auto Drop: M/E-2 Key3 on.
    from = sent_size();
    ASSERT_NO_FATAL_FAILURE(open("7335.2", "add " + ES + "Key/Wipe@DSK Auto Drop@Key Auto Drop@M/E-2@Key3"));
    sim->clear_received();
    from = sent_size();
    click(208 + 96 * 2 + 42, 148 + 80 + 32);
    EXPECT_TRUE(sent_line("put " + ES + "Key/Wipe@DSK Auto Drop@Key Auto Drop@M/E-2@Key3#true", Long, from))
        << tail(from);
    EXPECT_TRUE(got_hex("01 03 06 20 92 10 02 03 01")) << tail(from);

    // Key/Wipe: "Wipe Edge\nDefault" hands knob 3 to the soft-edge default
    // of the cursor bank (M/E-1), whose value comes from the switcher; a
    // wheel step on the knob puts the next value, which reaches the
    // switcher as an absolute write.
    from = sent_size();
    answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7335.0", "add " + ES + "Key/Wipe@List"));
    from = sent_size();
    click(grid_x(37), grid_y(37));
    ASSERT_TRUE(sent_line("assign Knob2#" + ES + "Key/Wipe@Wipe Edge Default@Soft@M/E-1", Long, from)) << tail(from);
    EXPECT_TRUE(got_hex("01 03 04 20 24 88 01")) << tail(from);
    ASSERT_TRUE(wait_until(
        [&] { return answers().find(ES + "Key/Wipe@Wipe Edge Default@Soft@M/E-1#0", answers_from) != std::string::npos; },
        Long))
        << tail(from);
    ASSERT_TRUE(lines_drawn());
    sim->clear_received();
    from = sent_size();
    click(750, 127 + 82 * 2 + 41, 5);
    EXPECT_TRUE(sent_line("put " + ES + "Key/Wipe@Wipe Edge Default@Soft@M/E-1#1", Long, from)) << tail(from);
    EXPECT_NE(frame_starting("01 03 06 20 A4 88 01"), "") << tail(from);
    EXPECT_TRUE(qx2.running());
}

} // namespace
