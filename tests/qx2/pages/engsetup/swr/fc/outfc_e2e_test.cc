// The output converter pages on the real stack: the output FC Adjust page
// sets itself up from the switcher's FC Signal Format answer, subscribes
// the FC outputs' items and sends Default with the FC output numbered from
// 16; FC Output Assign moves FC outputs 1 and 2 to outputs 17 and 18 and
// follows the switcher's answer; Simple P/P Re-Entry Assign subscribes its
// rows and follows a re-entry row the switcher reports.
#include "tests/qx2/support/swr_daemon_stack.h"

namespace {

using swr_daemon_stack::SetupStack;

const std::string ES = "Engineering Setup@Switcher@";

class OutputConvertersWithDaemon : public SetupStack {};

TEST_F(OutputConvertersWithDaemon, FcAdjustSetsUpFromTheSwitcherAndDefaultReachesIt)
{
    // Board 1 at 1080i/59.94 on a 480i/59.94 system: up-conversion.
    ASSERT_TRUE(sim->swr_report(1, {0x20, 0x1A, 0x16}, {0, 1, 0, 0, 1, 0, 4, 1, 0}));
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {10, 13, 11}));
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7333.6", "read " + ES + "Input@FC Adjust@FC Signal Format"));
    EXPECT_TRUE(answered(ES + "Input@FC Adjust@FC Signal Format#0,1,0,0,1,0,4,1,0", answers_from)) << tail(from);
    ASSERT_TRUE(sent_line("add " + ES + "Output@FC Adjust@Convert Mode@0", Long, from)) << tail(from);
    EXPECT_TRUE(sent_line("add " + ES + "Output@FC Adjust@H/V@3", Long, from)) << tail(from);
    EXPECT_TRUE(sent_line("add " + ES + "Output@FC Adjust@Output Assign@1", Long, from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    // FC output 2 chosen in the list (second row below the header), then
    // Default: the converters number it 17.
    sim->clear_received();
    from = sent_size();
    click(140, 120 + 22 * 2 + 11);
    ASSERT_TRUE(lines_drawn());
    press(18);
    EXPECT_TRUE(sent_line("put " + ES + "Output@FC Adjust@Default#17", Long, from)) << tail(from);
    EXPECT_TRUE(switcher_frame("20 9A 18", "11")) << tail(from);
    // Leaving the page takes the subscriptions back.
    from = sent_size();
    ASSERT_TRUE(tell({"Page#7333.0"}));
    EXPECT_TRUE(sent_line("remove " + ES + "Output@FC Adjust@H/V@3", Long, from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(OutputConvertersWithDaemon, FcOutputAssignMovesFcOutputsOneAndTwo)
{
    ASSERT_TRUE(sim->swr_report(1, {0x20, 0x1A, 0x17, 0x00}, {0x00}));
    ASSERT_TRUE(sim->swr_report(1, {0x20, 0x1A, 0x17, 0x01}, {0x01}));
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {10, 13, 11}));
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7333.7", "add " + ES + "Output@FC Adjust@Output Assign@1"));
    EXPECT_TRUE(sent_line("add " + ES + "Output@Source", Long, from)) << tail(from);
    EXPECT_TRUE(answered(ES + "Output@FC Adjust@Output Assign@1#1", answers_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    sim->clear_received();
    from = sent_size();
    answers_from = answers().size();
    press(50); // "Out# 17-22"
    EXPECT_TRUE(sent_line("put " + ES + "Output@FC Adjust@Output Assign@0#2", Long, from)) << tail(from);
    EXPECT_TRUE(sent_line("put " + ES + "Output@FC Adjust@Output Assign@1#3", Long, from)) << tail(from);
    EXPECT_TRUE(switcher_frame("20 9A 17 00", "02")) << tail(from);
    EXPECT_TRUE(switcher_frame("20 9A 17 01", "03")) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(OutputConvertersWithDaemon, ReEntryAssignSubscribesItsRowsAndFollowsTheSwitcher)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR8444", {4, 0}));
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7333.8", "add " + ES + "Output@ReEntryAssign@23"));
    EXPECT_TRUE(sent_line("add " + ES + "Output@ReEntryAssign@0", Long, from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    // Output 3 re-enters on primary 7, as the switcher reports it.
    ASSERT_TRUE(sim->swr_report(1, {0x20, 0x3E, 0x02}, {0x07}));
    EXPECT_TRUE(answered(ES + "Output@ReEntryAssign@2#7", answers_from)) << tail(from);
    // Set and Clear stay disabled on an output without a P/P bus output:
    // a touch on Set sends nothing.
    ASSERT_TRUE(lines_drawn());
    from = sent_size();
    press(51);
    ASSERT_TRUE(lines_drawn());
    EXPECT_EQ(sent().find("put " + ES + "Output@ReEntryAssign@", from), std::string::npos) << tail(from);
    EXPECT_TRUE(qx2.running());
}

} // namespace
