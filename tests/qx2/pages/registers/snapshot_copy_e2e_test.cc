// End to end: the test binary run as the menu program under Xvfb, its text
// link on loopback to a scripted peer. The snapshot Copy page (6323) is
// installed in place of a test row; the run starts with list 1 on "M/E-1"
// and list 2 on "M/E-2" (the regions a previous visit would have left).
// The peer reports the switcher and the two register lists, turns the "To
// Reg" and "Num" knobs, and the test touches row 1 of list 1, "W/o Name"
// and "Copy" on the window: the copy line reaches the peer.
#include "qx2/pages/registers/snapshot.h"
#include "qx2/pages/registers/snapshot_ops.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/regionpane.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/xvfb_stub_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <utility>
#include <string>

namespace {

using namespace testsupport;

void install_copy_row()
{
    for (PageTable *row = PageTableRows + 1; row->id != 0xFFFFFFFF; row++)
        if (row->id == 0x99990000) {
            *row = PageRow_SnapshotCopy;
            return;
        }
}

__attribute__((constructor)) void run_as_qx2_with_snapshot_copy(int argc, char **argv, char **)
{
    const char *how = std::getenv("SNAPSHOT_COPY_RUN_AS_QX2");
    if (!how)
        return;
    install_copy_row();
    if (!std::strcmp(how, "preset")) {
        SnapshotRegion1 = 0; // "M/E-1"
        SnapshotRegion2 = 1; // "M/E-2"
    }
    std::exit(qx2_main(argc, argv));
}

// Centre of the button of selector id `id` in the single-select region
// selector of the snapshot pages, as the pane lays it out.
std::pair<int, int> region_button(int id)
{
    constexpr int kGroup = 27, kColumns = 8, kRows = 4;
    RegionTables_Reset();
    const PaneChoice *b = RegionBtn[kGroup].buttons;
    int w = 64 * kColumns + 26, h = 44 * kRows + 26;
    int px = 400 - w / 2, py = 220 - h / 2;
    for (int i = 0; b[i].id >= 0; i++)
        if (b[i].id == id)
            return {px + 15 + 64 * (i % kColumns) + 30, py + 15 + 44 * (i / kColumns) + 20};
    return {-1, -1};
}

class SnapCopyEndToEnd : public xvfb_stub_stack::XvfbStub {
protected:
    virtual const char *how() const { return "preset"; }
    void SetUp() override
    {
        XvfbStub::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        start_qx2(menu_kit::self_path(), {{"SNAPSHOT_COPY_RUN_AS_QX2", how()}});
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(wait_started());
        ASSERT_TRUE(lines_drawn());
        ASSERT_NO_FATAL_FAILURE(target_switcher("KTR6444G"));
        ASSERT_TRUE(lines_read());
    }
};

TEST_F(SnapCopyEndToEnd, CopyLineReachesThePeer)
{
    mark_now();
    say({"Page#6323.0"});
    ASSERT_TRUE(has("add Snapshot@Snapshot@MP2 Auto Correct\n")) << text.substr(mark);
    say({"Snapshot@Snapshot@Attribute@M/E-1@List#12,OPEN,,,30,,n", "Snapshot@Snapshot@Attribute@M/E-2@List#10,TEN,,,,,"});
    ASSERT_TRUE(lines_read());
    // "To Reg" 1 -> 10, "Num" 1 -> 3: the panel's knobs report their turns.
    say({"Panel@Common@Knob1#9", "Panel@Common@Knob2#2"});
    ASSERT_TRUE(lines_read());
    ASSERT_TRUE(lines_drawn());
    // Row 1 of list 1 (the list's first row under its header), then
    // "W/o Name" and "Copy".
    mark_now();
    click(120, 150 + 22 + 10);
    ASSERT_TRUE(lines_drawn());
    click(252, 480);
    ASSERT_TRUE(lines_drawn());
    click(154, 480);
    EXPECT_TRUE(has("put Snapshot@Snapshot@Copy#2,1,3,4,10,true\n")) << text.substr(mark);
}

// The same from a fresh start: both lists on "M/E-1", list 2 changed to
// "M/E-2" in the region selector by a touch.
class SnapCopyEndToEndPane : public SnapCopyEndToEnd {
protected:
    const char *how() const override { return "fresh"; }
};

TEST_F(SnapCopyEndToEndPane, RegionFromTheSelectorThenCopy)
{
    mark_now();
    say({"Page#6323.0"});
    ASSERT_TRUE(has("add Snapshot@Snapshot@MP2 Auto Correct\n")) << text.substr(mark);
    ASSERT_TRUE(has("read Snapshot@Snapshot@Attribute@M/E-1@List\n")) << text.substr(mark);
    ASSERT_TRUE(lines_drawn());
    auto [x, y] = region_button(258);
    ASSERT_GT(x, 0);
    mark_now();
    click(470, 107); // region button 2
    ASSERT_TRUE(lines_drawn());
    click(x, y);
    ASSERT_TRUE(has("read Snapshot@Snapshot@Attribute@M/E-2@List\n")) << text.substr(mark);
    say({"Snapshot@Snapshot@Attribute@M/E-1@List#12,OPEN,,,30,,n", "Snapshot@Snapshot@Attribute@M/E-2@List#10,TEN,,,,,"});
    ASSERT_TRUE(lines_read());
    say({"Panel@Common@Knob1#9", "Panel@Common@Knob2#2"});
    ASSERT_TRUE(lines_read());
    ASSERT_TRUE(lines_drawn());
    mark_now();
    click(120, 150 + 22 + 10);
    ASSERT_TRUE(lines_drawn());
    click(252, 480);
    ASSERT_TRUE(lines_drawn());
    click(154, 480);
    EXPECT_TRUE(has("put Snapshot@Snapshot@Copy#2,1,3,4,10,true\n")) << text.substr(mark);
}

} // namespace
