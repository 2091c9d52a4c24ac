// End to end on the real stack: the processor simulator plays the panel,
// the real Varnix serves the menu text protocol and the real qx2 runs under
// Xvfb. Key Trans Link, Link Matrix Adjust, Link Bus Adjust, M/E Operation
// Inhibit and JS/TB Module read their settings from the panel, and a touch on each puts a new
// setting that reaches the panel and comes back to qx2.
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

const std::string PC = "Engineering Setup@Panel@Config@";

class LinkInhibitPagesWithDaemon : public swr_daemon_stack::SetupStack {
protected:
    // The panel got a write of area `area` and command cmd whose data
    // starts with `data`.
    bool panel_write(uint8_t area, uint16_t cmd, const procsim::Bytes &data)
    {
        procsim::Bytes want = {0x00, area, static_cast<uint8_t>(0x80 | (cmd >> 8)), static_cast<uint8_t>(cmd & 0xFF)};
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
    // What follows `prefix` in the last notification starting with it, at
    // or after `from`.
    std::string answer_of(const std::string &prefix, size_t from)
    {
        const std::string all = answers();
        const size_t at = all.rfind(prefix);
        if (at == std::string::npos || at < from)
            return "";
        const size_t end = all.find("\r\n", at);
        return all.substr(at + prefix.size(), end - at - prefix.size());
    }
};

TEST_F(LinkInhibitPagesWithDaemon, KeyTransLinkTogglesAKeyerOfTheFirstRow)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    const std::string row1 = PC + "Key Trans Link@Key Select@1";
    size_t answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7321.2", "add " + PC + "Key Trans Link@Key Select@16"));
    ASSERT_TRUE(answered_prefix(row1 + "#", answers_from)) << tail(0);
    const unsigned mask = static_cast<unsigned>(std::stoul(answer_of(row1 + "#", answers_from), nullptr, 16));
    // Row 1 is M/E-1's Key1: Key2 toggles bit 1 of its mask.
    char want[16];
    std::snprintf(want, sizeof want, "#%X", (mask & 0xE) ^ 2);
    sim->clear_received();
    size_t from = sent_size();
    answers_from = answers().size();
    click(grid_x(50), grid_y(50));
    ASSERT_TRUE(sent_line("put " + row1 + want, Long, from)) << tail(from);
    EXPECT_TRUE(panel_write(0x0A, 0x1009, {0x01, 0x00, static_cast<uint8_t>((mask & 0xE) ^ 2)})) << tail(from);
    char back[16];
    std::snprintf(back, sizeof back, "#%02X", (mask & 0xE) ^ 2);
    EXPECT_TRUE(answered_prefix(row1 + back, answers_from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(LinkInhibitPagesWithDaemon, LinkMatrixAdjustSetsTheLevelOfTheFirstMatrix)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    const std::string item = PC + "External Bus Link@Ext Link Matrix Assign";
    size_t answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7321.4", "add " + item));
    ASSERT_TRUE(answered_prefix(item + "#1,", answers_from)) << tail(0);
    ASSERT_TRUE(lines_drawn());
    // Matrix 1's source start, destination start and level as reported.
    std::string fields = answer_of(item + "#1,", answers_from);
    fields = fields.substr(0, fields.rfind(','));
    // Level Set with the level knob at its start (1).
    sim->clear_received();
    size_t from = sent_size();
    answers_from = answers().size();
    click(grid_x(51), grid_y(51));
    ASSERT_TRUE(sent_line("put " + item + "#1," + fields + ",1", Long, from)) << tail(from);
    EXPECT_TRUE(panel_write(0x0C, 0x5000, {0x01})) << tail(from);
    EXPECT_TRUE(answered_prefix(item + "#1,", answers_from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(LinkInhibitPagesWithDaemon, LinkBusAdjustSetsTheLinkedDestinationOfTheFirstLink)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    const std::string item = PC + "External Bus Link@Ext Link Bus Assign";
    size_t answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7321.6", "add " + PC + "External Bus Link@Ext Link Matrix Assign"));
    ASSERT_TRUE(answered_prefix(item + "#1,", answers_from)) << tail(0);
    ASSERT_TRUE(lines_drawn());
    // Link 1's matrix and master bus as reported; Linked Dest Set with the
    // Destination list on its first row links offset 1.
    const std::string fields = answer_of(item + "#1,", answers_from);
    const std::string matrix = fields.substr(0, fields.find(','));
    const std::string master = fields.substr(matrix.size() + 1, fields.find(',', matrix.size() + 1) - matrix.size() - 1);
    sim->clear_received();
    size_t from = sent_size();
    answers_from = answers().size();
    click(grid_x(50), grid_y(50));
    ASSERT_TRUE(sent_line("put " + item + "#1," + matrix + "," + master + ",1," + matrix, Long, from)) << tail(from);
    EXPECT_TRUE(panel_write(0x0C, 0x5001, {0x01})) << tail(from);
    EXPECT_TRUE(answered_prefix(item + "#1," + matrix + "," + master + ",1,", answers_from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(LinkInhibitPagesWithDaemon, MeOperationInhibitTogglesKey1OfTheFirstBank)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    const std::string key1 = PC + "M/E Operation Inhibit@M/E-1@Key1";
    size_t answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7321.18", "add " + PC + "M/E Operation Inhibit@P/P Sub@Key4"));
    ASSERT_TRUE(answered_prefix(key1 + "#", answers_from)) << tail(0);
    const bool inhibited = answer_of(key1 + "#", answers_from).rfind("t", 0) == 0;
    ASSERT_TRUE(lines_drawn());
    sim->clear_received();
    size_t from = sent_size();
    answers_from = answers().size();
    // Key1 sits in the second row of the grid, second place.
    click(grid_x(34), grid_y(34));
    ASSERT_TRUE(sent_line("put " + key1 + (inhibited ? "#false" : "#true"), Long, from)) << tail(from);
    EXPECT_TRUE(panel_write(0x0A, 0x1059, {0x01, 0x02})) << tail(from);
    EXPECT_TRUE(answered(key1 + (inhibited ? "#false" : "#true"), answers_from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(LinkInhibitPagesWithDaemon, JsTbModuleTogglesTheFirstChannel)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    const std::string vqe1 = PC + "VQE Ch Inhibit@VQE1";
    size_t answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7321.27", "add " + PC + "VQE Ch Inhibit@VQE8"));
    ASSERT_TRUE(answered_prefix(vqe1 + "#", answers_from)) << tail(0);
    const bool inhibited = answer_of(vqe1 + "#", answers_from).rfind("t", 0) == 0;
    ASSERT_TRUE(lines_drawn());
    sim->clear_received();
    size_t from = sent_size();
    answers_from = answers().size();
    click(grid_x(33), grid_y(33));
    ASSERT_TRUE(sent_line("put " + vqe1 + (inhibited ? "#false" : "#true"), Long, from)) << tail(from);
    EXPECT_TRUE(panel_write(0x0A, 0x106C, {0x00})) << tail(from);
    EXPECT_TRUE(answered(vqe1 + (inhibited ? "#false" : "#true"), answers_from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

} // namespace
