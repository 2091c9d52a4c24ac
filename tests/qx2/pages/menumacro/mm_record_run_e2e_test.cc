// End to end: qx2 of this build under Xvfb against the real Varnix and the
// processor simulator. Editing register 1 on the Menu Macro Edit page with
// Auto Insert on, the touches on the Copy/Swap page are recorded event by
// event; Store keeps them in register 1, and Recall & Run replays them:
// the run is announced and the recorded lines reach the switchers again.
#include "tests/procsim/procsim.h"
#include "tests/qx2/support/real_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testsupport;

// The Copy/Swap page: the middle of row r of its lists, its Copy and Undo.
int row_y(int r) { return 76 + 22 * (r + 1) + 11; }
constexpr int kList1X = 150, kList2X = 470;
constexpr int kCopyX = 154, kUndoX = 644, kButtonY = 480;
// The Menu Macro Edit page's Store and the value window's Enter.
constexpr int kStoreX = 546, kStoreY = 480;
constexpr int kEnterX = 400 + 125 + 20, kEnterY = 110 + 310 + 20;
// The Recall & Run page's "Recall & Run" button.
constexpr int kRecallRunX = 448, kRecallRunY = 480;

class MenuMacroWithDaemon : public real_stack::RealStack {
protected:
    MenuMacroWithDaemon() : RealStack("InitialRead=0\n") {}
    void open_page(const char *number, const char *shot_name)
    {
        ASSERT_TRUE(relay.send_to_client(0, std::string("Page#") + number + "\r\n"));
        ASSERT_TRUE(lines_drawn());
        ASSERT_NE(shot(shot_name), nullptr) << "page " << number << " not shown\n" << tail(0);
    }
    bool switchers_got_tail(const procsim::Bytes &end, int ms)
    {
        return sim->wait_received(
            [&](const std::vector<procsim::Frame> &fr) {
                for (const procsim::Frame &f : fr)
                    if (f.link == procsim::PROC_LINK && f.payload.size() >= end.size() &&
                        std::equal(end.begin(), end.end(), f.payload.end() - static_cast<long>(end.size())))
                        return true;
                return false;
            },
            ms);
    }
};

TEST_F(MenuMacroWithDaemon, RecordedTouchesPlayBack)
{
    // The kept copies' folder, as on the board (the root's mkdir only
    // records its arguments).
    root.mkdirs("/mnt/data/Menu_Macro_tmp");
    ASSERT_TRUE(run_qx2(bin_path("qx2")));
    ASSERT_NO_FATAL_FAILURE(wait_started());
    ASSERT_TRUE(lines_drawn());

    // Editing starts on register 1; every touch elsewhere goes into it.
    ASSERT_NO_FATAL_FAILURE(open_page("7144.102", "7144_02"));
    ASSERT_NO_FATAL_FAILURE(open_page("3112.0", "3112_00"));
    click(kList1X, row_y(4));  // M/E-2 Key1
    click(kList2X, row_y(14)); // P/P DSK3
    size_t from = sent_size();
    click(kCopyX, kButtonY);
    ASSERT_TRUE(sent_line("put Copy/Swap@Copy#2,3,18,0,1,20,0", Long, from)) << tail(from);
    from = sent_size();
    click(kUndoX, kButtonY);
    ASSERT_TRUE(sent_line("put Copy/Swap@Undo#true", Long, from)) << tail(from);

    // Store into register 1 (the value window comes preset with it).
    ASSERT_NO_FATAL_FAILURE(open_page("7144.102", "7144_02"));
    ASSERT_TRUE(open_window(kStoreX, kStoreY, xmenu_stack::ValueKeys)) << "Store did not open its window\n" << tail(0);
    click(kEnterX, kEnterY);
    ASSERT_TRUE(wait_until([&] { return root.exists("/mnt/data/Menu_Macro_tmp/mm_reg01.tmp"); }, Long))
        << "register 1 was not kept\n" << tail(0);
    std::string kept = root.read("/mnt/data/Menu_Macro_tmp/mm_reg01.tmp");
    EXPECT_NE(kept.find("Event:put Copy/Swap@Copy#2,3,18,0,1,20,0\n"), std::string::npos) << kept;
    EXPECT_NE(kept.find("Event:put Copy/Swap@Undo#true\n"), std::string::npos) << kept;

    // Recall & Run replays it.
    ASSERT_NO_FATAL_FAILURE(open_page("5431.0", "5431_00"));
    sim->clear_received();
    from = sent_size();
    click(kRecallRunX, kRecallRunY);
    ASSERT_TRUE(sent_line("put Info@Menu Macro@Run#1", Long, from)) << tail(from);
    ASSERT_TRUE(sent_line("put Copy/Swap@Copy#2,3,18,0,1,20,0", Long, from)) << tail(from);
    EXPECT_TRUE(switchers_got_tail({0x83, 0x02, 0x03, 0x12, 0x01, 0x14}, Long)) << tail(from);
    size_t copy_at = line_at("put Copy/Swap@Copy#2,3,18,0,1,20,0", from);
    ASSERT_TRUE(sent_line("put Copy/Swap@Undo#true", Long, copy_at)) << tail(from);
    EXPECT_TRUE(switchers_got_tail({0x83, 0xFF}, Long)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

} // namespace

namespace {

// The register pages' "Menu Macro Edit" opens the edit page, which starts
// editing the register selected there.
TEST_F(MenuMacroWithDaemon, MenuMacroEditButtonOpensTheEditPage)
{
    ASSERT_TRUE(run_qx2(bin_path("qx2")));
    ASSERT_NO_FATAL_FAILURE(wait_started());
    ASSERT_TRUE(lines_drawn());
    ASSERT_NO_FATAL_FAILURE(open_page("5432.0", "5432_00"));
    click(644, 480);
    ASSERT_TRUE(lines_drawn());
    EXPECT_NE(shot("7144_02"), nullptr) << tail(0);
}

} // namespace
