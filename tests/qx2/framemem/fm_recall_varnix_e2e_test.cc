// End to end: the older frame memory's recall pages through the real
// Varnix and the processor simulator, on a system whose switcher does not
// report the newer frame memory. The switcher's stored stills reach the
// Recall Thumbnail grid through the daemon's status rows; a touched card's
// recall reaches the switcher, whose echo comes back; the page's output-pair
// button selects the pair at the switcher; the Recall List recalls its row.
#include "tests/qx2/support/fm_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace testsupport;

using fm_stack::R;

class OlderFrameMemoryWithDaemon : public fm_stack::OlderFmStack {};

TEST_F(OlderFrameMemoryWithDaemon, ThumbnailTouchRecallsAndThePairButtonSelects)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    ASSERT_NO_FATAL_FAILURE(store({{1, "Mabc"}, {2, "Sabc"}, {3, "Mxyz"}}));
    ASSERT_NO_FATAL_FAILURE(open_page("2111.0"));
    // The daemon answers the object's reads of the outputs and the selection.
    EXPECT_TRUE(told(R + "@Select#", 0)) << tail(0);
    EXPECT_TRUE(told(R + "@FM1#", 0)) << tail(0);

    // The first card (abc, main) recalled onto FM1: the switcher gets it and
    // its echo comes back.
    sim->clear_received();
    size_t from = sent_size(), told_from = answers().size();
    click(150, 320);
    ASSERT_TRUE(sent_line("put " + R + "@FM1#Mabc", Long, from)) << tail(from);
    EXPECT_TRUE(switcher_frame()) << tail(from);
    EXPECT_TRUE(told(R + "@FM1#Mabc", told_from)) << tail(from);

    // FM5&6: the page button asks the switcher for the pair.
    sim->clear_received();
    from = sent_size();
    told_from = answers().size();
    click(504 + 42, 184 + 32);
    ASSERT_TRUE(sent_line("put " + R + "@Select#FM5&6", Long, from)) << tail(from);
    EXPECT_TRUE(switcher_frame()) << tail(from);
    EXPECT_TRUE(told(R + "@Select#FM5&6", told_from)) << tail(from);
    // The sub card of abc now goes to FM5.
    from = sent_size();
    click(280, 320);
    EXPECT_TRUE(sent_line("put " + R + "@FM5#Sabc", Long, from)) << tail(from);
}

TEST_F(OlderFrameMemoryWithDaemon, ListRecallPutsTheChosenRow)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    ASSERT_NO_FATAL_FAILURE(store({{1, "Mabc"}, {2, "Sabc"}, {3, "Mxyz"}}));
    ASSERT_NO_FATAL_FAILURE(open_page("2112.0"));
    // Row 2 (xyz) of the list, then Recall.
    click(238 + 30, 270 + 22 * 2 + 11);
    ASSERT_TRUE(lines_drawn());
    sim->clear_received();
    size_t from = sent_size();
    click(112 + 42, 448 + 32);
    EXPECT_TRUE(sent_line("put " + R + "@FM1#Mxyz", Long, from)) << tail(from);
    EXPECT_TRUE(switcher_frame()) << tail(from);
}

} // namespace
