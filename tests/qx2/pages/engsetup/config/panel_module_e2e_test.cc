// End to end on the real stack: the processor simulator plays the panel,
// the real Varnix serves the menu text protocol and the real qx2 runs under
// Xvfb. The MP2 Main/Sub Assign page reads the Panel Config rows and puts a
// bank and the Util 2 Inhibit switch; the Compact Key Module Assign page
// subscribes the key units and modules and puts a pair for the selected
// module; the Vorla Pad Module, Xpt Module and Compact Key Transition
// Module pages put a function; each setting reaches the panel and comes
// back to qx2.
#include "tests/procsim/procsim.h"
#include "tests/qx2/support/swr_daemon_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testsupport;
using swr_daemon_stack::grid_x;
using swr_daemon_stack::grid_y;

const std::string PC = "Engineering Setup@Panel@Config@";
const std::string CK = PC + "Compact Key Module Assign@";

class PanelModulePagesWithDaemon : public swr_daemon_stack::SetupStack {};

TEST_F(PanelModulePagesWithDaemon, Mp2MainSubAssignReadsTheRowsAndPutsReachThePanel)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7321.11", "read " + PC + "MP2 Main/Sub Assign@Main/Sub Assign@4th Row"));
    EXPECT_TRUE(sent_line("add " + PC + "M/E Operation@P/P", Long, from)) << tail(from);
    EXPECT_TRUE(answered_prefix(PC + "M/E Assign@1st Row#", answers_from)) << tail(from);
    EXPECT_TRUE(answered_prefix(PC + "MP2 Main/Sub Assign@Main/Sub Assign@1st Row#", answers_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    // M/E2 on the cursor row: the panel reports it back.
    from = sent_size();
    answers_from = answers().size();
    press(18);
    ASSERT_TRUE(sent_line("put " + PC + "M/E Assign@1st Row#M/E-2", Long, from)) << tail(from);
    EXPECT_TRUE(answered(PC + "M/E Assign@1st Row#M/E-2", answers_from)) << tail(from);
    // Util 2 Inhibit, a plain toggle.
    from = sent_size();
    answers_from = answers().size();
    press(38);
    ASSERT_TRUE(sent_line("put " + PC + "MP2 Main/Sub Assign@Util 2 Inhibit#true", Long, from)) << tail(from);
    EXPECT_TRUE(answered(PC + "MP2 Main/Sub Assign@Util 2 Inhibit#true", answers_from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(PanelModulePagesWithDaemon, CompactKeyModuleAssignPutsAPairThatComesBack)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7321.15", "read " + PC + "M/E Assign@4th Row"));
    EXPECT_TRUE(sent_line("add " + CK + "KY Unit Config@6", Long, from)) << tail(from);
    EXPECT_TRUE(sent_line("add " + CK + "Module Assign@63", Long, from)) << tail(from);
    EXPECT_TRUE(answered_prefix(CK + "KY Unit Config@0#", answers_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    // With no module fitted the selection stays on the first module of the
    // last extension port: "DSK3,4" puts its pair, and the panel reports it.
    from = sent_size();
    answers_from = answers().size();
    press(50);
    ASSERT_TRUE(sent_line("put " + CK + "Module Assign@60#PP Key3,PP Key4", Long, from)) << tail(from);
    EXPECT_TRUE(answered(CK + "Module Assign@60#PP Key3,PP Key4", answers_from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(PanelModulePagesWithDaemon, VorlaPadAndXptModulePutsComeBack)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    const std::string VP = PC + "Program Button@Vorla Pad Module@UNDO Button Assign@0";
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7321.10", "add " + VP));
    EXPECT_TRUE(answered(VP + "#UNDO", answers_from)) << tail(from);
    from = sent_size();
    answers_from = answers().size();
    press(18);
    ASSERT_TRUE(sent_line("put " + VP + "#MACRO", Long, from)) << tail(from);
    EXPECT_TRUE(answered(VP + "#MACRO", answers_from)) << tail(from);

    const std::string XM = PC + "Program Button@Xpt Module@Macro@";
    from = sent_size();
    answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7321.12", "add " + XM + "3"));
    EXPECT_TRUE(answered(XM + "1#Pre Mcro/Post Mcro", answers_from)) << tail(from);
    // "Inhibit Set" for the cursor row, M/E-1 (bank 1).
    from = sent_size();
    answers_from = answers().size();
    press(21);
    ASSERT_TRUE(sent_line("put " + XM + "1#Inhibit Set", Long, from)) << tail(from);
    EXPECT_TRUE(answered(XM + "1#Inhibit Set", answers_from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(PanelModulePagesWithDaemon, CompactKeyTransitionSetComesBack)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    const std::string CT = PC + "Program Button@Compact Key Transition Module@";
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7321.25", "add " + CT + "27@7"));
    EXPECT_TRUE(answered(CT + "00@0#MIX", answers_from)) << tail(from);
    // Set: key 0 of module 00 with the first function, WIPE.
    from = sent_size();
    answers_from = answers().size();
    press(49);
    ASSERT_TRUE(sent_line("put " + CT + "00@0#WIPE", Long, from)) << tail(from);
    EXPECT_TRUE(answered(CT + "00@0#WIPE", answers_from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

} // namespace
