// End to end: the older frame memory's Delete and Rename pages through the
// real Varnix and the processor simulator. Every stored still marked and
// deleted reaches the switcher as the one delete-all command; a still
// marked on the Delete List goes alone; a row renamed on the Rename List
// reaches the switcher for its main and sub register.
#include "tests/qx2/support/fm_stack.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testsupport;

// The Yes key of a yes/no window (at 200,140) and the page buttons.
constexpr int YesX = 200 + 100 + 40, YesY = 140 + 248 + 15;
constexpr int DeleteX = 112 + 42, DeleteY = 448 + 32, SelectAllX = 602 + 42, SelectAllY = 448 + 32;

class OlderFrameMemoryFilePagesWithDaemon : public fm_stack::OlderFmStack {
protected:
    // Touches (x, y), then Yes of the window it opens until `line` is sent
    // (a touch may come before the window is drawn on a busy machine).
    bool confirm(int x, int y, const std::string &line, size_t from)
    {
        click(x, y);
        for (int i = 0; i < 5; i++) {
            if (!lines_drawn())
                return false;
            click(YesX, YesY);
            if (sent_line(line, Long, from))
                return true;
        }
        return false;
    }
};

TEST_F(OlderFrameMemoryFilePagesWithDaemon, EveryStillMarkedIsDeletedWithTheOneAllCommand)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    ASSERT_NO_FATAL_FAILURE(store({{1, "Mabc"}, {2, "Sabc"}, {3, "Mxyz"}}));
    ASSERT_NO_FATAL_FAILURE(open_page("2141.0"));
    click(SelectAllX, SelectAllY);
    ASSERT_TRUE(lines_drawn());
    sim->clear_received();
    size_t from = sent_size();
    ASSERT_TRUE(confirm(DeleteX, DeleteY, "put Frame Mem@File@Delete Thumbnail@All#true", from)) << tail(from);
    EXPECT_TRUE(switcher_frame()) << tail(from);
    EXPECT_EQ(sent().find("Delete Thumbnail@Single", from), std::string::npos) << tail(from);
}

TEST_F(OlderFrameMemoryFilePagesWithDaemon, AStillMarkedOnTheDeleteListGoesAlone)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    ASSERT_NO_FATAL_FAILURE(store({{1, "Mabc"}, {2, "Sabc"}, {3, "Mxyz"}}));
    ASSERT_NO_FATAL_FAILURE(open_page("2142.0"));
    // Row 1 is abc: its Sub marked.
    click(112 + 42, 184 + 32);
    ASSERT_TRUE(lines_drawn());
    sim->clear_received();
    size_t from = sent_size();
    ASSERT_TRUE(confirm(DeleteX, DeleteY, "put Frame Mem@File@Delete Thumbnail@Single#Sabc", from)) << tail(from);
    EXPECT_TRUE(switcher_frame()) << tail(from);
    EXPECT_EQ(sent().find("Delete Thumbnail@All", from), std::string::npos) << tail(from);
}

TEST_F(OlderFrameMemoryFilePagesWithDaemon, ARowRenamedReachesTheSwitcherForBothHalves)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    ASSERT_NO_FATAL_FAILURE(store({{1, "Mabc"}, {2, "Sabc"}, {3, "Mxyz"}}));
    ASSERT_NO_FATAL_FAILURE(open_page("2144.0"));
    sim->clear_received();
    size_t from = sent_size();
    // Keys sent before the keyboard window is up would reach the page.
    ASSERT_TRUE(open_window(112 + 42, 448 + 32, xmenu_stack::KeyboardKeys)) << tail(from);
    xdo("key --window " + win + " BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace");
    xdo("key --window " + win + " n e w s");
    xdo("key --window " + win + " Return");
    ASSERT_TRUE(sent_line("put Frame Mem@File@Rename Thumbnail@Single#Mabc,Mnews", Long, from)) << tail(from);
    ASSERT_TRUE(sent_line("put Frame Mem@File@Rename Thumbnail@Single#Sabc,Snews", Long, from)) << tail(from);
    EXPECT_TRUE(switcher_frame()) << tail(from);
}

} // namespace
