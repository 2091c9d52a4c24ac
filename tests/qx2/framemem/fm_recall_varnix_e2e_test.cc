// End to end: the older frame memory's recall pages through the real
// Varnix and the processor simulator, on a system whose switcher does not
// report the newer frame memory. The switcher's stored stills reach the
// Recall Thumbnail grid through the daemon's status rows; a touched card's
// recall reaches the switcher, whose echo comes back; the page's output-pair
// button selects the pair at the switcher; the Recall List recalls its row.
#include "tests/procsim/procsim.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/real_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace testsupport;

const std::string R = "Frame Mem@Recall@Recall Thumbnail";

class OlderFrameMemoryWithDaemon : public real_stack::RealStack {
protected:
    OlderFrameMemoryWithDaemon() : RealStack("LogInitLevel=1\nInitialRead=0\n") {}
    void sim_options(procsim::Options &o) override { o.swr_function_list[1] &= static_cast<uint8_t>(~0x01); }

    void start_qx2()
    {
        ASSERT_TRUE(run_qx2(bin_path("qx2")));
        ASSERT_NO_FATAL_FAILURE(wait_started());
        xdo("mousemove --window " + win + " 795 595");
        ASSERT_TRUE(sent_line("add 16@Frame Mem@Status@Max Register", Long, 0)) << tail(0);
        ASSERT_TRUE(lines_drawn());
    }
    // The switcher reports its bank size, the stills' names and the block
    // of stored registers; qx2 asks for each name and gets it.
    void store(const std::vector<std::pair<int, std::string>> &regs)
    {
        ASSERT_TRUE(sim->swr_report(1, {0x14, 0x01, 0x84}, {0x00, 0x20}));
        procsim::Bytes stored(16, 0);
        for (const auto &[n, name] : regs) {
            procsim::Bytes value(10, 0);
            value[0] = 0x01;
            for (size_t i = 0; i < name.size() && i < 9; i++)
                value[1 + i] = static_cast<uint8_t>(name[i]);
            ASSERT_TRUE(sim->swr_report(1, {0x14, 0x00, 0x81, 0x00, static_cast<uint8_t>(n)}, value));
            stored[static_cast<size_t>((n - 1) / 8)] |= static_cast<uint8_t>(1u << ((n - 1) % 8));
        }
        size_t from = sent_size();
        ASSERT_TRUE(sim->swr_report(1, {0x14, 0x00, 0x80, 0x00}, stored));
        for (const auto &[n, name] : regs)
            ASSERT_TRUE(wait_until(
                [&] {
                    return answers().find("16@Frame Mem@Status@File Name Sense#" + std::to_string(n) + ",01," + name) !=
                           std::string::npos;
                },
                Long))
                << name << "\n" << tail(from);
    }
    void open_page(const std::string &page)
    {
        size_t from = sent_size();
        ASSERT_TRUE(relay.send_to_client(0, "Page#" + page + "\r\n"));
        ASSERT_TRUE(sent_line("add " + R + "@Select", Long, from)) << tail(from);
        ASSERT_TRUE(lines_drawn());
    }
    bool told(const std::string &line, size_t from)
    {
        return wait_until([&] { return answers().find(line, from) != std::string::npos; }, Long);
    }
    // A switcher frame (class 3) arrived since the last clear.
    bool switcher_frame()
    {
        return sim->wait_received(
            [](const std::vector<procsim::Frame> &fr) {
                for (const procsim::Frame &f : fr)
                    if (f.link == procsim::PROC_LINK && f.payload.size() >= 3 && f.payload[1] == 3)
                        return true;
                return false;
            },
            Long);
    }
};

TEST_F(OlderFrameMemoryWithDaemon, ThumbnailTouchRecallsAndThePairButtonSelects)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    ASSERT_NO_FATAL_FAILURE(store({{1, "Mabc"}, {2, "Sabc"}, {3, "Mxyz"}}));
    ASSERT_NO_FATAL_FAILURE(open_page("2111.0"));
    // The daemon answers the object's reads of the outputs and the selection.
    EXPECT_TRUE(told(R + "@Select#", 0)) << tail(0);
    EXPECT_TRUE(told(R + "@FM1#", 0)) << tail(0);

    // The first card (abc, main) recalled onto FM1: the switcher gets it and
    // its echo comes back.
    sim->clear_received();
    size_t from = sent_size(), told_from = answers().size();
    click(150, 320);
    ASSERT_TRUE(sent_line("put " + R + "@FM1#Mabc", Long, from)) << tail(from);
    EXPECT_TRUE(switcher_frame()) << tail(from);
    EXPECT_TRUE(told(R + "@FM1#Mabc", told_from)) << tail(from);

    // FM5&6: the page button asks the switcher for the pair.
    sim->clear_received();
    from = sent_size();
    told_from = answers().size();
    click(504 + 42, 184 + 32);
    ASSERT_TRUE(sent_line("put " + R + "@Select#FM5&6", Long, from)) << tail(from);
    EXPECT_TRUE(switcher_frame()) << tail(from);
    EXPECT_TRUE(told(R + "@Select#FM5&6", told_from)) << tail(from);
    // The sub card of abc now goes to FM5.
    from = sent_size();
    click(280, 320);
    EXPECT_TRUE(sent_line("put " + R + "@FM5#Sabc", Long, from)) << tail(from);
}

TEST_F(OlderFrameMemoryWithDaemon, ListRecallPutsTheChosenRow)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    ASSERT_NO_FATAL_FAILURE(store({{1, "Mabc"}, {2, "Sabc"}, {3, "Mxyz"}}));
    ASSERT_NO_FATAL_FAILURE(open_page("2112.0"));
    // Row 2 (xyz) of the list, then Recall.
    click(238 + 30, 270 + 22 * 2 + 11);
    ASSERT_TRUE(lines_drawn());
    sim->clear_received();
    size_t from = sent_size();
    click(112 + 42, 448 + 32);
    EXPECT_TRUE(sent_line("put " + R + "@FM1#Mxyz", Long, from)) << tail(from);
    EXPECT_TRUE(switcher_frame()) << tail(from);
}

} // namespace
