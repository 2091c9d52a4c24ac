// End to end: the test binary run as the menu program under Xvfb with the
// snapshot status page in the page table, fed by a stand-in daemon on
// loopback. The daemon's snapshot lists reach the register cache, a touch
// at (180,170) selects register 10 (its Lock goes out with the bit of
// M/E-1), and Copy To of register 5, held in M/E-1 and User3, sends one
// Copy line per region. On the shotbox Move page, moving 1-3 to 2-4 sends
// the store and rename series; the daemon's model takes it and reports
// the registers again, and the page works on the reported state.
#include "qx2/pages/registers/regops_master_shotbox.h"
#include "qx2/pages/registers/snapshot_status.h"
#include "tests/qx2/support/master_kit.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/page.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/xvfb_stub_stack.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

void install_status_row()
{
    for (PageTable *row = PageTableRows + 1; row->id != 0xFFFFFFFF; row++)
        if (row->id == 0x99990000)
            *row = PageRow_SnapshotStatus;
        else if (row->id == 0x77770000)
            *row = PageRow_ShotboxMove;
}

__attribute__((constructor)) void run_as_qx2_with_status_page(int argc, char **argv, char **)
{
    if (!std::getenv("REG_STATUS_RUN_AS_QX2"))
        return;
    install_status_row();
    std::exit(qx2_main(argc, argv));
}

class StatusEndToEnd : public xvfb_stub_stack::XvfbStub {
protected:
    void SetUp() override
    {
        XvfbStub::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        start_qx2(menu_kit::self_path(), {{"REG_STATUS_RUN_AS_QX2", "1"}});
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(wait_started());
        ASSERT_TRUE(lines_drawn());
    }
};

TEST_F(StatusEndToEnd, GridTouchSelectsAndCopyToSendsOneLinePerRegion)
{
    mark_now();
    say({"Page#6300.0"});
    // The page is built: the Top Menu List has given way to the Snapshot
    // top menu.
    ASSERT_TRUE(has("set TopMenu#Snapshot\n")) << text.substr(mark);
    say({
        "Snapshot@Snapshot@Attribute@M/E-1@List#5,FIVE,,,30,,n",
        "Snapshot@Snapshot@Attribute@User3@List#5,FIVE,,,30,,n",
        "Snapshot@Snapshot@Attribute@M/E-1@List#10,TEN,,,30,,n",
    });
    ASSERT_TRUE(lines_drawn());
    ASSERT_NE(shot("6300_00"), nullptr) << "no shot of page 6300";

    // Register 10 at (180,170), then Lock.
    mark_now();
    click(180, 170);
    click(150, 480);
    EXPECT_TRUE(has("put Snapshot@Snapshot@Lock#2,10,10\n")) << text.substr(mark);
    // The answer ends the busy state.
    say({"Snapshot@Snapshot@Attribute@M/E-1@List#10,TEN,L,,30,,n"});
    ASSERT_TRUE(lines_drawn());

    // Register 5 (column 0, row 5) as the source, register 20 (column 2,
    // row 0) as the target.
    mark_now();
    click(130, 300);
    click(250, 480);
    click(240, 172);
    click(350, 480);
    EXPECT_TRUE(has("put Snapshot@Snapshot@Copy#2,5,5,2,20,false\n")) << text.substr(mark);
    EXPECT_TRUE(has("put Snapshot@Snapshot@Copy#40,5,5,40,20,false\n")) << text.substr(mark);
}

TEST_F(StatusEndToEnd, ShotboxMoveOneToThreeOntoTwoToFour)
{
    master_kit::ShotboxModel model;
    const char *names[] = {"", "A", "B", "C", "D"};
    for (int n = 1; n <= 4; n++) {
        model.reg[n].name = names[n];
        model.reg[n].entry[n] = "S00" + std::to_string(n);
    }
    const master_kit::ShotboxModel before = model;
    mark_now();
    say({"Page#6414.0"});
    ASSERT_TRUE(has("read Shotbox@Register@Store/Recall@List\n")) << text.substr(mark);
    std::vector<std::string> lists;
    for (int n = 1; n <= 4; n++)
        lists.push_back(model.list_line(n));
    say(lists);
    ASSERT_TRUE(lines_drawn());
    // Run length 3 (knob 3 up by 2), target register 2 (knob 2 up by 1).
    say({"Panel@Common@Knob2#2", "Panel@Common@Knob1#1"});
    ASSERT_TRUE(lines_drawn());
    mark_now();
    click(150, 480);
    const std::string last = "put Shotbox@Register@Rename@Rename#1,1\n";
    ASSERT_TRUE(has(last)) << text.substr(mark);
    std::vector<std::string> sent;
    size_t from = mark;
    for (size_t nl; (nl = text.find('\n', from)) != std::string::npos; from = nl + 1) {
        std::string l = text.substr(from, nl - from);
        if (l.rfind("put Shotbox@Register@", 0) == 0)
            sent.push_back(l);
        if (l + "\n" == last)
            break;
    }
    ASSERT_EQ(sent.size(), 8u);
    EXPECT_EQ(sent[0].rfind("put Shotbox@Register@Store/Recall@Edit@Store#4,", 0), 0u) << sent[0];
    for (const std::string &l : sent)
        ASSERT_TRUE(model.apply(l)) << l;
    EXPECT_TRUE(model.reg[1].empty());
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(model.reg[2 + i], before.reg[1 + i]) << 2 + i;
    // The daemon reports the registers as they are now; a second move of
    // 2-4 to 10-12 carries the reported data of the former 1-3.
    lists.clear();
    for (int n = 1; n <= 4; n++)
        lists.push_back(model.list_line(n));
    say(lists);
    ASSERT_TRUE(lines_drawn());
    say({"Panel@Common@Knob0#1", "Panel@Common@Knob1#8"});
    ASSERT_TRUE(lines_drawn());
    mark_now();
    click(150, 480);
    EXPECT_TRUE(has("put Shotbox@Register@Store/Recall@Edit@Store#10,false,,S001" + std::string(38, ',') + "\n"))
        << text.substr(mark);
    EXPECT_TRUE(has("put Shotbox@Register@Rename@Rename#10,A\n")) << text.substr(mark);
}

} // namespace
