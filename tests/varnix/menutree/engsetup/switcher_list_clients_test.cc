// The switcher set-up lists write their lines to the queues of exactly the
// clients whose bits are set in the subscription's client mask: bit n is
// client slot n. Emptying those slots leaves no line behind anywhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varnix/support/engsetup_swr_kit.h"
#include "varnix/core/sendqueue.h"

namespace {

using namespace engsetup_swr_kit;

struct ListRow {
    int cmdid;
    std::string path;
};

const ListRow kLists[] = {
    {CMDID_ADD, "Config@M/E Output Assign@List"},
    {CMDID_ADD, "Config@PGM Config@List"},
    {CMDID_ADD, "Config@K-PVW Config@List"},
    {CMDID_READ, "Input@List"},
    {CMDID_READ, "Input@Video Process@List"},
    {CMDID_READ, "Output@Video Clip@List"},
    {CMDID_ADD, "Output@V Blank/Through@List"},
    {CMDID_READ, "Output@Safe Title@List"},
};

// Client masks and the slots they name.
struct MaskRow {
    uint32_t mask;
    std::vector<int> slots;
};

const MaskRow kMasks[] = {
    {1u << 0, {0}},
    {1u << 1, {1}},
    {(1u << 3) | (1u << 30), {3, 30}},
};

void empty_all_slots()
{
    for (int c = 0; c < 32; c++)
        remove_all_client_sendqueue(c);
}

class SwitcherListClientQueues : public testing::Test {
protected:
    void SetUp() override
    {
        reset();
        record();
        empty_all_slots();
    }
    void TearDown() override
    {
        TallyMode = 0;
        empty_all_slots();
        reset();
    }
};

TEST_F(SwitcherListClientQueues, LinesGoToTheSlotsOfTheMaskAndEmptyingThemLeavesNothing)
{
    for (const ListRow &l : kLists) {
        for (const MaskRow &m : kMasks) {
            SCOPED_TRACE(l.path + " mask " + std::to_string(m.mask));
            Walk w = walk(l.cmdid, l.path);
            ASSERT_GE(w.result, 0);
            nb_kit::Subscription s;
            watch(s, w);
            s.entry.cid = m.mask;
            TallyMode = 1;
            value_of(s);
            TallyMode = 0;
            const int lines = client_sendqueue_nodes(m.slots[0]);
            EXPECT_GT(lines, 0);
            for (int c = 0; c < 32; c++) {
                const bool named = std::find(m.slots.begin(), m.slots.end(), c) != m.slots.end();
                EXPECT_EQ(client_sendqueue_nodes(c), named ? lines : 0) << "slot " << c;
            }
            for (int c : m.slots)
                remove_all_client_sendqueue(c);
            for (int c = 0; c < 32; c++)
                EXPECT_EQ(client_sendqueue_nodes(c), 0) << "slot " << c;
        }
    }
}

} // namespace
