// End to end on the real stack: the processor simulator plays the panel,
// the real Varnix serves the menu text protocol and the real qx2 runs under
// Xvfb. The Xpt Assign page's table and audio-follow settings, the
// Prefs/Utility page's button assignments, the GPI Input page's ports and
// the Panel Config page's bank rows are read from the panel, and a touch on the pages puts a new setting that
// reaches the panel and comes back to qx2.
#include "tests/procsim/procsim.h"
#include "tests/qx2/support/swr_daemon_stack.h"
#include "tests/support/bytes.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace testsupport;
using swr_daemon_stack::grid_x;
using swr_daemon_stack::grid_y;

const std::string XA = "Engineering Setup@Panel@Xpt Assign@";
const std::string PU = "Engineering Setup@Panel@Prefs/Utility@";
const std::string PC = "Engineering Setup@Panel@Config@";
const std::string GI = "Engineering Setup@Panel@Device Interface@GPI Input@";

class PanelSetupPagesWithDaemon : public swr_daemon_stack::SetupStack {
protected:
    // The panel got a setup write (area 0x0A) of command cmd whose data
    // starts with `data`.
    bool panel_write(uint16_t cmd, const procsim::Bytes &data)
    {
        procsim::Bytes want = {0x00, 0x0A, static_cast<uint8_t>(0x80 | (cmd >> 8)), static_cast<uint8_t>(cmd & 0xFF)};
        testsupport::append(want, data);
        return sim->wait_received(
            [&](const std::vector<procsim::Frame> &fr) {
                for (const auto &f : fr)
                    if (f.link == procsim::PANEL_LINK &&
                        std::search(f.payload.begin(), f.payload.end(), want.begin(), want.end()) != f.payload.end())
                        return true;
                return false;
            },
            Long);
    }
};

TEST_F(PanelSetupPagesWithDaemon, XptAssignReadsTheTablesAndTableAssignSetReachesThePanel)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7322", "add " + XA + "Audio Follow"));
    EXPECT_TRUE(sent_line("add " + XA + "Table Assign", Long, from)) << tail(from);
    // The panel's tables of every bank come back: all on Main.
    EXPECT_TRUE(answered(XA + "Table Assign#M/E-1,Main", answers_from)) << tail(from);
    EXPECT_TRUE(answered_prefix(XA + "Audio Follow#", answers_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    // Table Assign Set with the first bank and table selected puts M/E-1
    // on Main (the panel's block 1, table 0); the panel gets it and reports
    // it back.
    sim->clear_received();
    from = sent_size();
    answers_from = answers().size();
    click(grid_x(36), grid_y(36));
    ASSERT_TRUE(sent_line("put " + XA + "Table Assign#M/E-1,Main", Long, from)) << tail(from);
    EXPECT_TRUE(panel_write(0x1002, {0x01, 0x00})) << tail(from);
    EXPECT_TRUE(answered(XA + "Table Assign#M/E-1,Main", answers_from)) << tail(from);
    // Audio Follow on M/E-1.
    from = sent_size();
    click(grid_x(38), grid_y(38));
    EXPECT_TRUE(sent_line("put " + XA + "Audio Follow#M/E-1", Long, from)) << tail(from);
    EXPECT_TRUE(panel_write(0x1065, {})) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(PanelSetupPagesWithDaemon, PrefsUtilityReadsTheButtonsAndActionSetReachesThePanel)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7324", "add " + PU + "Set@15"));
    EXPECT_TRUE(sent_line("add Engineering Setup@Switcher@Output@Assign", Long, from)) << tail(from);
    EXPECT_TRUE(answered_prefix(PU + "Set@0#", answers_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    // Macro Recall shows the macro list with register 1 under the cursor;
    // Action Set puts it on button 1, which the panel stores.
    sim->clear_received();
    from = sent_size();
    answers_from = answers().size();
    click(grid_x(35), grid_y(35));
    ASSERT_TRUE(lines_drawn());
    click(grid_x(37), grid_y(37));
    ASSERT_TRUE(sent_line("put " + PU + "Set@0#3,1", Long, from)) << tail(from);
    EXPECT_TRUE(panel_write(0x1035, {0x00})) << tail(from);
    EXPECT_TRUE(answered(PU + "Set@0#3,1", answers_from)) << tail(from);
    // Clear takes it away again.
    from = sent_size();
    answers_from = answers().size();
    click(grid_x(38), grid_y(38));
    ASSERT_TRUE(sent_line("put " + PU + "Set@0#0,0", Long, from)) << tail(from);
    EXPECT_TRUE(answered(PU + "Set@0#0,0", answers_from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(PanelSetupPagesWithDaemon, GpiInputReadsThePortsAndActionSetReachesThePanel)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7325.1", "add " + GI + "8"));
    EXPECT_TRUE(sent_line("read Engineering Setup@Panel@Xpt Assign@Source@List", Long, from)) << tail(from);
    // The panel's ports never written: no operation, no action.
    EXPECT_TRUE(answered(GI + "1#0x00,0x0000,0x0000,0x0000", answers_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    // _RISING, then Common/Setup, the sixth action ("KF Run"), Action Set:
    // port 1 gets the key-frame run, which the panel stores and reports.
    from = sent_size();
    answers_from = answers().size();
    press(49);
    ASSERT_TRUE(lines_drawn());
    press(37);
    ASSERT_TRUE(lines_drawn());
    click(546, 76 + 22 * 6 + 11);
    ASSERT_TRUE(lines_drawn());
    press(38);
    ASSERT_TRUE(sent_line("put " + GI + "1#0x02,0x0009,0x0000,0x0000", Long, from)) << tail(from);
    EXPECT_TRUE(answered(GI + "1#0x02,0x0009,0x0000,0x0000", answers_from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(PanelSetupPagesWithDaemon, PanelConfigReadsTheRowsAndAnAssignmentReachesThePanel)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7321", "read " + PC + "MP2 Main/Sub Assign@Main/Sub Assign@4th Row"));
    EXPECT_TRUE(sent_line("add " + PC + "M/E Operation@P/P", Long, from)) << tail(from);
    EXPECT_TRUE(answered_prefix(PC + "M/E Assign@1st Row#", answers_from)) << tail(from);
    EXPECT_TRUE(answered_prefix(PC + "M/E Operation@M/E-1#", answers_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    // M/E3 on the first row (the cursor row): the panel gets it and
    // reports it back.
    from = sent_size();
    answers_from = answers().size();
    press(19);
    ASSERT_TRUE(sent_line("put " + PC + "M/E Assign@1st Row#M/E-3", Long, from)) << tail(from);
    EXPECT_TRUE(answered(PC + "M/E Assign@1st Row#M/E-3", answers_from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

} // namespace
