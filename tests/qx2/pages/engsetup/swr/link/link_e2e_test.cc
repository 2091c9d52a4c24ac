// The switcher's Link pages on the real stack: the daemon answers the
// pages' subscriptions with what the switcher reports (a cleared internal
// bus link, a GPI port's linked events, an M/E link), and the pages' puts
// reach the switcher (Clear, Init Link Table after Yes, Select, M/E link
// Clear).
#include "tests/qx2/support/swr_daemon_stack.h"

namespace {

using swr_daemon_stack::SetupStack;

const std::string L = "Engineering Setup@Switcher@Link@";

class LinkPagesWithDaemon : public SetupStack {};

TEST_F(LinkPagesWithDaemon, InternalBusLinkClearAndTheSwitchersAnswer)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7336.1", "add " + L + "Internal Bus Link@Link Bus Assign"));
    // Link 5 (index 4) reported cleared by the switcher reaches the page.
    ASSERT_TRUE(sim->swr_report(1, {0x11, 0x2A}, {4, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(answered(L + "Internal Bus Link@Link Bus Assign#5,0,0,0", answers_from)) << tail(from);
    // Link 5 chosen (fifth row), Clear: the switcher gets the cleared link.
    sim->clear_received();
    click(140, 80 + 22 * 5 + 11);
    ASSERT_TRUE(lines_drawn());
    from = sent_size();
    press(52);
    EXPECT_TRUE(sent_line("put " + L + "Internal Bus Link@Clear#5", Long, from)) << tail(from);
    EXPECT_TRUE(switcher_frame("91 2A 04", "00 00 00 00 00 00 00")) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(LinkPagesWithDaemon, InitLinkTableSendsTheIdentityTableAfterYes)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    size_t from = sent_size();
    ASSERT_NO_FATAL_FAILURE(open("7336.3", "add " + L + "Internal Bus Link@Link Table Assign"));
    sim->clear_received();
    from = sent_size();
    press(54);
    ASSERT_TRUE(lines_drawn());
    EXPECT_EQ(sent().find("put " + L, from), std::string::npos) << "nothing before the answer\n" << tail(from);
    click(200 + 100 + 20, 140 + 248 + 15); // Yes
    for (int m : {1, 64, 128})
        EXPECT_TRUE(sent_line("put " + L + "Internal Bus Link@Link Table Assign#1," + std::to_string(m) + "," +
                                  std::to_string(m),
                              2 * Long, from))
            << m << tail(from);
    size_t count = 0;
    for (size_t at = sent().find("put " + L + "Internal Bus Link@Link Table Assign#", from); at != std::string::npos;
         at = sent().find("put " + L + "Internal Bus Link@Link Table Assign#", at + 1))
        count++;
    EXPECT_EQ(count, 128u);
    EXPECT_TRUE(switcher_frame("B2 00", "00 80")) << "main 128 of table 1\n" << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(LinkPagesWithDaemon, GpiLinkListComesFromTheSwitcherAndSelectReachesIt)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7336.5", "add " + L + "GPI Link@Link Bus Select@1"));
    // Port 1 holds crosspoints 5 and 12 and M/E-1 Cut (8197).
    ASSERT_TRUE(sim->swr_report(1, {0x20, 0x17, 0x10, 0x01},
                                {0, 5, 0, 12, 0x20, 0x05, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(answered(L + "GPI Link@Link List@1#5,12,8197,0,0,0,0,0", answers_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    // Crosspoint 3 (third row of the event list), then Select.
    click(450, 104 + 22 * 3 + 11);
    ASSERT_TRUE(lines_drawn());
    sim->clear_received();
    from = sent_size();
    press(49);
    EXPECT_TRUE(sent_line("put " + L + "GPI Link@Link List@1#3,5,12,8197,0,0,0,0", Long, from)) << tail(from);
    EXPECT_TRUE(switcher_frame("97 10", "00 03 00 05 00 0C 20 05 00 00 00 00 00 00 00 00")) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(LinkPagesWithDaemon, MeLinkFromTheSwitcherAndClear)
{
    ASSERT_TRUE(sim->swr_report(1, {0x20, 0x11, 0x2C, 0x00}, {1, 5, 1}));
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7336.6", "add " + L + "M/E Link@Set@7"));
    EXPECT_TRUE(answered(L + "M/E Link@Set@0#1,5,1", answers_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    sim->clear_received();
    from = sent_size();
    press(54);
    EXPECT_TRUE(sent_line("put " + L + "M/E Link@Set@0#255,255,1", Long, from)) << tail(from);
    EXPECT_TRUE(switcher_frame("91 2C", "FF FF 01")) << tail(from);
    EXPECT_TRUE(qx2.running());
}

} // namespace
