// The clip-event page (6321.2): frame-memory ownership, the stored clip
// event beside the current clip, the points and the Set lines.
#include "qx2/pages/registers/regcache.h"
#include "qx2/pages/registers/snapshot.h"
#include "qx2/pages/registers/snapshot_clipevent.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/pages_kit.h"

#include <string>
#include <vector>

namespace {

class ClipEvent : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        pages_kit::PageTest::SetUp();
        Register_ResetCache();
        ClipEvent_ResetState();
        SnapshotListSel1 = 0;
        SYS_MySwrMax = 0;
        row = PageRow_SnapshotClipEvent;
        open_row(row);
        tick();
        sent();
    }
    void TearDown() override
    {
        pages_kit::PageTest::TearDown();
        Register_ResetCache();
        ClipEvent_ResetState();
    }
    static void user(int n, const std::string &codes)
    {
        notify("Engineering Setup@Switcher@Config@User1-8 Config@User" + std::to_string(n) + "#" + codes);
    }
    // A clip of `frames` frames on the main channel, named "M<name>NNNN".
    static void clip(const std::string &name, int frames)
    {
        bank(512);
        std::vector<pages_kit::Reg> regs;
        for (int i = 1; i <= frames; i++) {
            char digits[16];
            std::snprintf(digits, sizeof digits, "%04d", i);
            regs.push_back({i, "M" + name + digits});
        }
        store(regs);
    }
    // The clip on the output of frame memory fm (first byte with bit 7).
    static void out_clip(int fm, const std::string &regname)
    {
        std::string v = regname;
        v[0] = static_cast<char>(static_cast<unsigned char>(v[0]) | 0x80);
        notify("Frame Mem@Recall@Recall Thumbnail@FM" + std::to_string(fm) + "#" + v);
    }
    static std::string cell(int list, int row)
    {
        const char *t = LS_GetData(list, 1, row);
        return t ? t : "(null)";
    }
    static int disabled(int id)
    {
        const ButtonEntry *b = BT_Find(id);
        return b ? b->disable[7] : -1;
    }
    PageTable row{};
};

// The page is a sub-page of the Attribute page (6321): its frame names
// that page as the one it belongs under.
TEST(ClipEventRow, FrameNamesTheAttributePage)
{
    EXPECT_EQ(PageRow_SnapshotClipEvent.id, 0x63210002u);
    EXPECT_EQ(PageRow_SnapshotClipEvent.slots[0].kind, OBJ_BA);
    EXPECT_EQ(PageRow_SnapshotClipEvent.slots[0].arg, 0x63210000);
}

TEST_F(ClipEvent, Subscriptions)
{
    row = PageRow_SnapshotClipEvent;
    open_row(row);
    std::vector<std::string> got = sent();
    // The removal lines of the page left, then the subscriptions of the new one.
    std::vector<std::string> adds;
    for (const std::string &l : got)
        if (l.rfind("add Engineering Setup@Switcher@Config@User1-8", 0) == 0 || l.rfind("add Frame Mem@", 0) == 0)
            adds.push_back(l);
    ASSERT_EQ(adds.size(), 8u + 1 + 40 + 4);
    EXPECT_EQ(adds[0], "add Engineering Setup@Switcher@Config@User1-8 Config@User1");
    EXPECT_EQ(adds[7], "add Engineering Setup@Switcher@Config@User1-8 Config@User8");
    EXPECT_EQ(adds[8], "add Frame Mem@Recall@Recall Thumbnail@Select");
    EXPECT_EQ(adds[9], "add Frame Mem@Recall@Recall Thumbnail@FM1");
    EXPECT_EQ(adds[10], "add Frame Mem@Clip@Recall@FM1");
    EXPECT_EQ(adds[11], "add Frame Mem@Clip@Loop@FM1");
    EXPECT_EQ(adds[12], "add Frame Mem@Clip@Start TC@FM1");
    EXPECT_EQ(adds[13], "add Frame Mem@Clip@Stop TC@FM1");
    EXPECT_EQ(adds[48], "add Frame Mem@Clip@Stop TC@FM8");
    EXPECT_EQ(adds[49], "add Frame Mem@Clip@Pair@FM1&2");
    EXPECT_EQ(adds[52], "add Frame Mem@Clip@Pair@FM7&8");
    EXPECT_EQ(StatusReport, 1);
}

// User 2 listing codes 110 and 113 owns FM1 and FM4 and releases what it
// had before; other users keep theirs; user 9 is ignored.
TEST_F(ClipEvent, Ownership)
{
    user(2, "115");
    user(3, "111");
    EXPECT_EQ(CE_FMUserReg[5], 2);
    user(2, "110,5,113,999");
    user(9, "112");
    std::vector<int> want = {2, 3, 0, 2, 0, 0, 0, 0};
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(CE_FMUserReg[i], want[static_cast<size_t>(i)]) << "FM" << i + 1;
}

// Without an owned frame memory nothing is selected, list 1 is empty and
// the three buttons are disabled.
TEST_F(ClipEvent, NothingOwned)
{
    tick();
    EXPECT_EQ(CE_Fm_Sel, 0);
    for (int r = 0; r < 7; r++)
        EXPECT_EQ(cell(1, r), "") << r;
    EXPECT_EQ(disabled(49), 1);
    EXPECT_EQ(disabled(50), 1);
    EXPECT_EQ(disabled(52), 1);
    // A touch on an unowned frame memory selects nothing.
    lmsg(MSG_TOUCHDOWN, 115 + 30, 140);
    tick();
    EXPECT_EQ(CE_Fm_Sel, 0);
}

// The selection follows the lowest owned frame memory; a touch selects an
// owned one, strictly inside its button.
TEST_F(ClipEvent, Selection)
{
    user(3, "112,114");
    tick();
    EXPECT_EQ(CE_Fm_Sel, 3);
    EXPECT_EQ(CE_Regin_sel, 2);
    EXPECT_EQ(CE_SnapshotRegion, 10);
    lmsg(MSG_TOUCHDOWN, 371, 140); // on the left edge of FM5: outside
    tick();
    EXPECT_EQ(CE_Fm_Sel, 3);
    lmsg(MSG_TOUCHDOWN, 400, 140);
    tick();
    EXPECT_EQ(CE_Fm_Sel, 5);
    lmsg(LMSG_KNOBVAR, 1, 12);
    EXPECT_EQ(SnapshotListSel1, 11);
    EXPECT_EQ(CE_ReginNo_sel, 11);
    lmsg(LMSG_KNOBVAR, 1, 100);
    EXPECT_EQ(CE_ReginNo_sel, 11);
}

// A stop point of 500 for a clip of 300 frames is stored as 299; points
// with field 0 of 0 are undefined; other kinds change nothing.
TEST_F(ClipEvent, Points)
{
    clip("LONG", 300);
    out_clip(1, "MLONG0001");
    EXPECT_STREQ(CE_Out[0].type, "Clp");
    EXPECT_STREQ(CE_Out[0].name, "MLONG0001");
    EXPECT_EQ(CE_ClipStatus[0].frames, 300);
    notify("Frame Mem@Clip@Stop TC@FM1#4,500");
    EXPECT_EQ(CE_ClipStatus[0].stop, 299);
    notify("Frame Mem@Clip@Start TC@FM1#4,20,x");
    EXPECT_EQ(CE_ClipStatus[0].start, 20);
    notify("Frame Mem@Clip@Start TC@FM1#2,40");
    EXPECT_EQ(CE_ClipStatus[0].start, 20);
    notify("Frame Mem@Clip@Start TC@FM1#0");
    EXPECT_EQ(CE_ClipStatus[0].start, -1);
    notify("Frame Mem@Clip@Start TC@FM9#4,1");
    notify("Frame Mem@Recall@Recall Thumbnail@FM2#Blk");
    EXPECT_STREQ(CE_Out[1].type, "Blk");
    EXPECT_EQ(CE_ClipStatus[1].start, -1);
    notify("Frame Mem@Recall@Recall Thumbnail@FM2#Mstill");
    EXPECT_STREQ(CE_Out[1].type, "Fil");
}

// With the pair FM1&2 on, FM2's list and Set use FM1's loop and points.
TEST_F(ClipEvent, PairSet)
{
    user(1, "110,111");
    clip("ABC", 10);
    out_clip(2, "MABC0001");
    notify("Frame Mem@Clip@Pair@FM1&2#true");
    notify("Frame Mem@Clip@Loop@FM1#x,1");
    notify("Frame Mem@Clip@Loop@FM2#x,0");
    notify("Frame Mem@Clip@Start TC@FM1#4,2");
    notify("Frame Mem@Clip@Stop TC@FM1#0");
    lmsg(MSG_TOUCHDOWN, 179 + 30, 140);
    tick();
    ASSERT_EQ(CE_Fm_Sel, 2);
    EXPECT_EQ(disabled(52), 0);
    EXPECT_EQ(cell(2, 5), "On");
    EXPECT_EQ(cell(2, 2), "ABC");
    sent();
    press("LOCAL@Snapshot@Attribute@Frame Memory@Set");
    std::vector<std::string> want = {
        "put Snapshot@Snapshot@Clip Event@User1@FM2@Name#1,MABC0001",
        "put Snapshot@Snapshot@Clip Event@User1@FM2@Event#1,On",
        "put Snapshot@Snapshot@Clip Event@User1@FM2@AutoPlay#1,Off",
        "put Snapshot@Snapshot@Clip Event@User1@FM2@Loop#1,On",
        "put Snapshot@Snapshot@Clip Event@User1@FM2@StartTc#1,On",
        "put Snapshot@Snapshot@Clip Event@User1@FM2@StopTc#1,Off",
    };
    EXPECT_EQ(sent(), want);
    // Pair off: FM2's own loop and points.
    notify("Frame Mem@Clip@Pair@FM1&2#false");
    press("LOCAL@Snapshot@Attribute@Frame Memory@Set");
    std::vector<std::string> got = sent();
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[3], "put Snapshot@Snapshot@Clip Event@User1@FM2@Loop#1,Off");
    EXPECT_EQ(got[4], "put Snapshot@Snapshot@Clip Event@User1@FM2@StartTc#1,Off");
}

// The stored clip event: a clip no longer in the frame memory shows its
// name with the unknown duration; both points undefined read "Undefined"
// eight blanks apart; the switches toggle the stored flags.
TEST_F(ClipEvent, StoredEvent)
{
    user(4, "110");
    notify("Snapshot@Snapshot@Clip Event@User4@List#FM1,1,ON,OFF,ON,MGONE0001,0,0");
    tick();
    ASSERT_EQ(CE_Fm_Sel, 1);
    EXPECT_EQ(cell(1, 2), "GONE");
    EXPECT_EQ(cell(1, 4), "--:--:--:--");
    EXPECT_EQ(cell(1, 3), "");
    EXPECT_EQ(cell(1, 5), "On");
    EXPECT_EQ(cell(1, 6), "Off");
    EXPECT_EQ(disabled(49), 0);
    EXPECT_EQ(disabled(52), 1);
    sent();
    press("LOCAL@Snapshot@Attribute@Frame Memory@Clip Event");
    press("LOCAL@Snapshot@Attribute@Frame Memory@Auto Play");
    EXPECT_EQ(sent(), (std::vector<std::string>{"put Snapshot@Snapshot@Clip Event@User4@FM1@Event#1,Off",
                                                "put Snapshot@Snapshot@Clip Event@User4@FM1@AutoPlay#1,On"}));
    // A clip in the model, no points.
    clip("KEPT", 5);
    notify("Snapshot@Snapshot@Clip Event@User4@List#FM1,1,ON,ON,OFF,MKEPT0001,-1,-1");
    tick();
    EXPECT_EQ(cell(1, 2), "KEPT");
    EXPECT_EQ(cell(1, 3), "Undefined        Undefined");
    EXPECT_EQ(cell(1, 6), "On");
}

} // namespace
