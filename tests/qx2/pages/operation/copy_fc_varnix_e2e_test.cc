// End to end: the format converter copy page through the real Varnix and
// the processor simulator. SWR1, a KTR-6444G with its first converter
// board, is the panel's switcher; the page subscribes to the switcher's
// output sources and assignments and reads the panel's crosspoint inputs,
// which the daemon answers; a destination row touched in the right-hand
// list and the Copy button send the copy of input converter 1 onto 2,
// which reaches the switcher, and Undo follows it there.
#include "tests/qx2/support/swr_daemon_stack.h"

namespace {

using swr_daemon_stack::SetupStack;

const std::string CMD = "Copy/Swap@Format Converter@";

class FcCopyWithDaemon : public SetupStack {};

TEST_F(FcCopyWithDaemon, CopyAndUndoReachTheSwitcher)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {10}));
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("3121.0", "add Engineering Setup@Switcher@Output@Assign"));
    EXPECT_NE(line_at("add " + CMD + "Format@SWR1", from), std::string::npos) << tail(from);
    EXPECT_NE(line_at("read Engineering Setup@Panel@Xpt Assign@Source@List", from), std::string::npos) << tail(from);
    EXPECT_TRUE(answered_prefix("Engineering Setup@Panel@Xpt Assign@Source@List#1,", answers_from)) << tail(from);
    EXPECT_TRUE(answered_prefix("Engineering Setup@Switcher@Output@Source#", answers_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());

    // Input 2 as the destination (second row of the right-hand list), then
    // Copy: converter 1 onto converter 2.
    sim->clear_received();
    from = sent_size();
    click(420 + 40, 76 + 22 * 2 + 11);
    ASSERT_TRUE(lines_drawn());
    press(49);
    EXPECT_TRUE(sent_line("put " + CMD + "Copy In#1,1,2", Long, from)) << tail(from);
    EXPECT_TRUE(switcher_frame()) << tail(from);

    sim->clear_received();
    from = sent_size();
    ASSERT_TRUE(lines_drawn());
    press(54);
    EXPECT_TRUE(sent_line("put " + CMD + "Undo#255", Long, from)) << tail(from);
    EXPECT_TRUE(switcher_frame()) << tail(from);

    from = sent_size();
    ASSERT_TRUE(tell({"Page#0011.0"}));
    EXPECT_TRUE(sent_line("remove Engineering Setup@Switcher@Output@FC Adjust@Output Assign@1", Long, from))
        << tail(from);
    EXPECT_TRUE(qx2.running());
}

} // namespace
