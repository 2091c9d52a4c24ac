// End to end inside a private network namespace: qx2 on the still recall
// page with the whole stack below it. Forty registers stored at once are
// fetched with at most thirty thumbnails in flight and fill the grid
// (compared with tests/qx2/refs/grid.png, written with PANEL_WRITE_REFS=1);
// a card touched and recalled reaches the switcher as its recall message;
// a burst of bad lines leaves the loop ticking.
#include "tests/support/bytes.h"
#include "tests/qx2/support/fmem_netns_stack.h"

#include "tests/qx2/support/menu_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using pages_kit::Reg;
using namespace testsupport;

// The grid of the still recall page: 5 x 3 cards of 68 x 56 from (110, 327)
// at a pitch of 80 x 66, with the pair's back card 6, 4 further and the
// selection frame around them.
constexpr xmenu_stack::Rect Grid{106, 323, 507, 522};
constexpr int RecallX = 644, RecallY = 480;

// Card k's middle on the first page of the grid.
int card_x(int k) { return 110 + 80 * (k % 5) + 34; }
int card_y(int k) { return 327 + 66 * (k / 5) + 28; }

// Forty still registers: abc, five pairs and plain stills; none ends in four
// digits.
std::vector<Reg> forty()
{
    std::vector<Reg> regs = {{1, "Mabc"}};
    for (int p = 0; p < 5; p++) {
        regs.push_back({2 + 2 * p, "Mpair" + std::to_string(p)});
        regs.push_back({3 + 2 * p, "Spair" + std::to_string(p)});
    }
    for (int n = 12; n <= 40; n++) {
        char name[16];
        std::snprintf(name, sizeof name, "Mst%02d", n);
        regs.push_back({n, name});
    }
    return regs;
}

class FrameMemoryNetns : public fmem_netns_stack::Road {
protected:
    // The still recall page shown with the registers' names known to the
    // switcher; the thumbnails of `with_files` registers lie in its file
    // store.
    void recall_page(const std::vector<Reg> &regs, int with_files)
    {
        for (int n = 1; n <= with_files; n++) {
            char name[32];
            std::snprintf(name, sizeof name, "/FILES/FMEM_%03d.SFT", n);
            root.write("/ftp" + std::string(name), fmem_netns_stack::thumbnail_file(n));
        }
        ASSERT_NO_FATAL_FAILURE(teach_registers(256, regs));
        ASSERT_NO_FATAL_FAILURE(start_menu());
        ASSERT_NO_FATAL_FAILURE(configure_menu());
        size_t from = sent_size();
        ASSERT_TRUE(inject({"Page#2511.0"}));
        ASSERT_TRUE(sent_line("add Info@Operation Setup Data@Direct Recall", Long, from)) << tail(from);
        ASSERT_TRUE(lines_drawn());
    }
    // Stores the registers at once and waits until qx2 has asked the
    // switcher for each name.
    void store(const std::vector<Reg> &regs)
    {
        std::vector<int> numbers;
        for (const Reg &r : regs)
            numbers.push_back(r.number);
        size_t from = sent_size();
        ASSERT_TRUE(report_stored(numbers));
        for (int n : numbers)
            ASSERT_TRUE(sent_line("put 16@Frame Mem@Status@File Name Sense#" + std::to_string(n), Long, from))
                << tail(from);
        // The switcher's answers reach qx2.
        for (const Reg &r : regs)
            ASSERT_TRUE(wait_until(
                [&] {
                    return answers().find("16@Frame Mem@Status@File Name Sense#" + std::to_string(r.number) + ",01," +
                                          r.name + "\r\n") != std::string::npos;
                },
                Long))
                << r.name << "\n" << tail(from);
    }
    // The grid once it stops changing.
    menu_kit::Shot stable_grid()
    {
        menu_kit::Shot prev = shot("2511_00");
        for (int i = 0; i < 30 && prev; i++) {
            menu_kit::Shot s = shot("2511_00");
            if (!s)
                break;
            if (differing(prev, s, Grid) == 0)
                return s;
            prev = std::move(s);
        }
        return prev;
    }
    int bmp_files() const
    {
        int n = 0;
        for (int r = 1; r <= 40; r++) {
            char name[64];
            std::snprintf(name, sizeof name, "/var/tmp/FrameMemory/FM_%04d.BMP", r);
            n += root.exists(name);
        }
        return n;
    }
};

TEST_F(FrameMemoryNetns, FortyRegistersStoredAtOnceNeverHaveMoreThanThirtyThumbnailFetchesInFlightAndFillTheGrid)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside(
            "FrameMemoryNetns.FortyRegistersStoredAtOnceNeverHaveMoreThanThirtyThumbnailFetchesInFlightAndFillTheGrid");
    const std::vector<Reg> regs = forty();
    ASSERT_NO_FATAL_FAILURE(recall_page(regs, 40));
    ASSERT_NO_FATAL_FAILURE(store(regs));
    // Every thumbnail comes: forty GET lines at the processor CPU and forty
    // pictures on the panel. Forty FTP fetches take a while.
    EXPECT_TRUE(wait_until([&] { return cpu.gets().size() >= 40 && bmp_files() == 40; }, 8 * Long))
        << cpu.gets().size() << " gets, " << bmp_files() << " pictures\n" << tail(menu_started);
    // The thumbnail files asked for (the processor CPU also answers the
    // other files the panel reads, such as its version file).
    std::vector<std::string> gets, others;
    for (const std::string &g : cpu.gets())
        (g.find("FMEM_") != std::string::npos && g.find(".SFT") != std::string::npos ? gets : others).push_back(g);
    std::sort(gets.begin(), gets.end());
    gets.erase(std::unique(gets.begin(), gets.end()), gets.end());
    EXPECT_EQ(gets.size(), 40u) << ::testing::PrintToString(gets);
    for (int n = 1; n <= 40; n++) {
        char name[16];
        std::snprintf(name, sizeof name, "FMEM_%03d.SFT", n);
        EXPECT_TRUE(std::binary_search(gets.begin(), gets.end(), std::string(name))) << name;
    }
    RecordProperty("other_files", ::testing::PrintToString(others));
    std::vector<int> in_flight = thumb_getting();
    ASSERT_GE(in_flight.size(), 40u) << "qx2's log lacks its fetch lines";
    EXPECT_LE(*std::max_element(in_flight.begin(), in_flight.end()), 30);
    EXPECT_GT(*std::max_element(in_flight.begin(), in_flight.end()), 1) << "the fetches never overlapped";

    // The grid once the last thumbnail is drawn: two shots in a row alike.
    ASSERT_TRUE(lines_drawn());
    menu_kit::Shot stable = stable_grid();
    ASSERT_NE(stable, nullptr);
    EXPECT_EQ(pages_kit::ref_diff(stable.get(), Grid.x1, Grid.y1, Grid.x2, Grid.y2, "grid"), 0)
        << "the grid differs from tests/qx2/refs/grid.png";
}

TEST_F(FrameMemoryNetns, CardTouchedAndRecalledReachesTheSwitcherAsItsRecallMessage)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("FrameMemoryNetns.CardTouchedAndRecalledReachesTheSwitcherAsItsRecallMessage");
    const std::vector<Reg> regs = {{1, "Maaa"}, {2, "Mabc"}, {3, "Mzz"}};
    ASSERT_NO_FATAL_FAILURE(recall_page(regs, 0));
    ASSERT_NO_FATAL_FAILURE(store(regs));
    ASSERT_TRUE(lines_drawn());
    // FM2 (the right box of the first output pair), then the card and Recall.
    click(110 + 132 + 60, 150 + 40);
    click(card_x(1), card_y(1));
    sim->clear_received();
    size_t from = sent_size();
    click(RecallX, RecallY);
    EXPECT_TRUE(sent_line("put Frame Mem@Recall@Recall Thumbnail@FM2#Mabc", Long, from)) << tail(from);
    procsim::Bytes want;
    ASSERT_TRUE(procsim::parse_hex("01 03 0E 15 A0 01 00 00 4D 61 62 63 00 00 00 00 00", &want));
    EXPECT_TRUE(switchers_got(want, Long)) << tail(from);
}

TEST_F(FrameMemoryNetns, BurstOfBadLinesLeavesTheLoopTickingAndTheCardsAnswering)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("FrameMemoryNetns.BurstOfBadLinesLeavesTheLoopTickingAndTheCardsAnswering");
    const std::vector<Reg> regs = {{1, "Maaa"}, {2, "Mabc"}, {3, "Mzz"}};
    ASSERT_NO_FATAL_FAILURE(recall_page(regs, 0));
    ASSERT_NO_FATAL_FAILURE(store(regs));
    ASSERT_TRUE(lines_drawn());
    menu_kit::Shot before = shot("2511_00");
    ASSERT_NE(before, nullptr);
    std::vector<std::string> bad = {
        "16@Frame Mem@Status@Register Status@0#XYZ",
        "16@Frame Mem@Status@Register Status@999#" + std::string(32, 'F'),
        "16@Frame Mem@Status@File Name Sense#abc",
        "16@Frame Mem@Status@File Name Sense#5,0G,Mtoolongname",
        "16@Frame Mem@Status@File Name Sense#99999,01,Mx",
        "16@Frame Mem@Status@Max Register#999999",
        "16@Frame Mem@Status@Folder Name Sense#77,x,1",
        "16@Frame Mem@Status@Folder Status@0#ZZ",
        "Frame Mem@Recall@Recall Thumbnail@FM9#Mabc",
        "Frame Mem@Recall@Recall Thumbnail@Select#FM9&10",
        "Frame Mem@Clip@Recall@FM1#1",
        "Info@Operation Setup Data@Direct Recall#maybe",
        "Info@Operation Setup Data@Direct Recall#",
        "File@Frame Memory@Status#x,OK",
        "File@Transfer@Status#,",
        "FILEXFER@Transfer Route#1",
        "Page#zzzz",
        "no value at all",
        "#",
        testsupport::concat({std::string(2000, 'A'), "#", std::string(500, 'B')}),
    };
    for (int round = 0; round < 20; round++)
        ASSERT_TRUE(inject(bad));
    ASSERT_TRUE(lines_drawn());
    EXPECT_TRUE(qx2.running());
    // A touch on the second card still selects it: its frame is drawn in
    // the selection colour.
    click(card_x(1), card_y(1));
    menu_kit::Shot after = shot_until(
        [&](const menu_kit::Shot &s) {
            int x = 110 + 80 - 2, y = 327 - 2;
            return menu_kit::surface_rgb(s.get(), x, y + 20) == 0x00DDD4;
        },
        "2511_00");
    EXPECT_NE(after, nullptr) << "the touched card was not selected after the burst\n" << tail(menu_started);
    // And Recall still sends.
    size_t from = sent_size();
    click(RecallX, RecallY);
    EXPECT_TRUE(sent_line("put Frame Mem@Recall@Recall Thumbnail@FM1#Mabc", Long, from)) << tail(from);
}

} // namespace
