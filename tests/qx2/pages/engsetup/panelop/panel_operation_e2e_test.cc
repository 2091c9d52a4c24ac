// End to end on the real stack: the processor simulator plays the panel,
// the real Varnix serves the menu text protocol and the real qx2 runs under
// Xvfb. On the Button Tally page a tally type and Execute put the type,
// then the mode, which the panel stores and reports back; the Operation
// page's Trans Rate Display button reaches the panel; the Macro page's
// Vorla Pad Edit Mode reaches the panel for all four banks.
#include "tests/procsim/procsim.h"
#include "tests/qx2/support/swr_daemon_stack.h"
#include "tests/support/bytes.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace testsupport;

const std::string PO = "Engineering Setup@Panel@Operation";
const std::string BT = PO + "@Button Tally";
const std::string TT = BT + "@Tally Type";

class PanelOperationPagesWithDaemon : public swr_daemon_stack::SetupStack {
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
    // Execute on the Button Tally page: the type's put, then the mode's,
    // in this order after `from`.
    void execute(const std::string &type, const std::string &mode)
    {
        const size_t from = sent_size();
        press(54);
        ASSERT_TRUE(sent_line("put " + TT + "#" + type, Long, from)) << tail(from);
        const size_t at = line_at("put " + TT + "#" + type, from);
        ASSERT_TRUE(sent_line("put " + BT + "#" + mode, Long, at)) << tail(from);
        EXPECT_LT(at, line_at("put " + BT + "#" + mode, from)) << tail(from);
    }
};

TEST_F(PanelOperationPagesWithDaemon, ButtonTallyExecuteSendsTheTypeThenTheMode)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    size_t answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7326.9", "add " + TT));
    // System R3 in force first: R3, Execute.
    sim->clear_received();
    press(35);
    ASSERT_NO_FATAL_FAILURE(execute("R3", "System"));
    EXPECT_TRUE(panel_write(0x000F, {0x04})) << tail(0);
    EXPECT_TRUE(panel_write(0x1027, {0x01})) << tail(0);
    EXPECT_TRUE(answered(TT + "#R3", answers_from)) << tail(0);
    EXPECT_TRUE(answered(BT + "#System", answers_from)) << tail(0);
    ASSERT_TRUE(lines_drawn());
    // R5 under System R3: Execute sends R5, then System.
    sim->clear_received();
    answers_from = answers().size();
    press(49);
    ASSERT_NO_FATAL_FAILURE(execute("R5", "System"));
    EXPECT_TRUE(panel_write(0x000F, {0x08})) << tail(0);
    EXPECT_TRUE(answered(TT + "#R5", answers_from)) << tail(0);
    EXPECT_TRUE(qx2.running());
}

TEST_F(PanelOperationPagesWithDaemon, OperationAndMacroSettingsReachThePanel)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7326", "add " + BT));
    EXPECT_TRUE(sent_line("add " + PO + "@Trans Rate Display", Long, from)) << tail(from);
    sim->clear_received();
    from = sent_size();
    press(20); // Timecode
    ASSERT_TRUE(sent_line("put " + PO + "@Trans Rate Display#Timecode", Long, from)) << tail(from);
    EXPECT_TRUE(panel_write(0x1028, {0x01})) << tail(from);
    EXPECT_TRUE(answered(PO + "@Trans Rate Display#Timecode", answers_from)) << tail(from);

    from = sent_size();
    ASSERT_NO_FATAL_FAILURE(open("7326.6", "add " + PO + "@Macro@Attached Button Indication"));
    sim->clear_received();
    from = sent_size();
    answers_from = answers().size();
    press(20); // Full Editing
    for (const char *bank : {"P/P", "M/E-1", "M/E-2", "M/E-3"})
        EXPECT_TRUE(sent_line("put " + PO + "@Macro@" + bank + "@Vorla Pad Edit Mode#Full Editing", Long, from))
            << bank << tail(from);
    for (uint8_t bank = 0; bank < 4; bank++)
        EXPECT_TRUE(panel_write(0x1049, {bank, 0x01})) << int(bank) << tail(from);
    EXPECT_TRUE(answered(PO + "@Macro@P/P@Vorla Pad Edit Mode#Full Editing", answers_from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

} // namespace
