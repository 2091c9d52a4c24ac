// End to end inside a private network namespace: qx2 on the Field Invert
// page 2517.0 with the whole stack below it. Two stills' cards touched and
// Field Invert pressed reach the switcher as the bank's bitmap message.
#include "tests/qx2/support/fmem_netns_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pages_kit::Reg;
using namespace testsupport;

// The field view's grid: 6 x 4 cards of 68 x 56 from (114, 150) at a pitch
// of 84 x 70; Field Invert at 112,448.
int card_x(int k) { return 114 + 84 * (k % 6) + 34; }
int card_y(int k) { return 150 + 70 * (k / 6) + 28; }
constexpr int FieldInvertX = 154, FieldInvertY = 480;

class FieldInvertNetns : public fmem_netns_stack::Road {};

TEST_F(FieldInvertNetns, MarkedStillsReachTheSwitcherAsTheBanksBitmap)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("FieldInvertNetns.MarkedStillsReachTheSwitcherAsTheBanksBitmap");
    // abc as a pair on registers 1 and 2, def on register 10.
    const std::vector<Reg> regs = {{1, "Mabc"}, {2, "Sabc"}, {10, "Mdef"}};
    ASSERT_NO_FATAL_FAILURE(teach_registers(256, regs));
    ASSERT_NO_FATAL_FAILURE(start_menu());
    ASSERT_NO_FATAL_FAILURE(configure_menu());
    // The page is there for a switcher of the eight-channel kinds on a
    // format above 720p.
    ASSERT_TRUE(inject({"Engineering Setup@System@Install@License@Model Code ID@SWR1#xxxxxKTR6444A",
                        "Engineering Setup@System@Format@Video Format@SWR1#29.97/59.94,1080i"}));
    std::vector<int> numbers;
    for (const Reg &r : regs)
        numbers.push_back(r.number);
    size_t from = sent_size();
    ASSERT_TRUE(report_stored(numbers));
    for (const Reg &r : regs)
        ASSERT_TRUE(wait_until(
            [&] {
                return answers().find("16@Frame Mem@Status@File Name Sense#" + std::to_string(r.number) + ",01," +
                                      r.name + "\r\n") != std::string::npos;
            },
            Long))
            << r.name << "\n" << tail(from);
    from = sent_size();
    ASSERT_TRUE(inject({"Page#2517.0"}));
    ASSERT_TRUE(sent_line("add Frame Mem@Recall@Field Invert", Long, from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    // abc's sub card (register 2) and def's main card (register 10).
    click(card_x(1), card_y(1));
    ASSERT_TRUE(sent_line("put Frame Mem@Recall@Recall Thumbnail@FM1#Sabc", Long, from)) << tail(from);
    click(card_x(2), card_y(2));
    ASSERT_TRUE(sent_line("put Frame Mem@Recall@Recall Thumbnail@FM1#Mdef", Long, from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    sim->clear_received();
    from = sent_size();
    click(FieldInvertX, FieldInvertY);
    // Registers 1 and 9 from 0: bits 1 of byte 0 and 1 of byte 1.
    EXPECT_TRUE(sent_line("put Frame Mem@Recall@Field Invert#0002020000000000000000000000000000", Long, from))
        << tail(from);
    procsim::Bytes want;
    ASSERT_TRUE(procsim::parse_hex("01 03 17 20 88 20 00 00 00 00 02 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
                                   &want));
    EXPECT_TRUE(switchers_got(want, Long)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

} // namespace
