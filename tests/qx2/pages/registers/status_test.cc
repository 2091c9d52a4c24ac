// The snapshot status page 6300: grid geometry, selection by touch and
// knob, the commands of Lock, Copy To, Delete and Rename on every region
// that holds the register, the busy rule, refused notifications and the
// picture of the grid with its detail row.
#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/pages/registers/snapshot.h"
#include "qx2/pages/registers/snapshot_status.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace win_kit {
// The fixture owns these two for the length of a test: SetUp turns the fake clock on at 100000,
// TearDown turns it off, and window_key moves the time forward by hand.
extern bool FakeClock;
extern uint32_t FakeNow;
} // namespace win_kit

namespace {

// Builds the notification line of one region, so list("M/E-1", "5,FIVE,,,30,,n") reports register
// 5 of M/E-1. The value has seven comma-separated fields: the number comes first, then the name,
// then a mark such as L for locked or E for empty.
std::string list(const char *region, const std::string &value)
{
    return std::string("Snapshot@Snapshot@Attribute@") + region + "@List#" + value;
}

// Runs the page inside the test process. The register cache and the snapshot state are globals
// that outlive a test, so they are reset on both sides of it. Tests usually feed the cache with
// notify(list(...)), open the page, act through touch, knob or press, and read the result from
// puts() and the page's globals.
class RegisterStatus : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        pages_kit::PageTest::SetUp();
        Register_ResetCache();
        Snapshot_ResetState();
        win_kit::FakeClock = true;
        win_kit::FakeNow = 100000;
    }
    void TearDown() override
    {
        win_kit::FakeClock = false;
        pages_kit::PageTest::TearDown();
        Register_ResetCache();
        Snapshot_ResetState();
    }
    // Builds the page and runs one tick, then drops the lines sent while opening, so that a later
    // puts() holds only what the test itself caused. It may be called again within a test to
    // reopen the page.
    void open_status()
    {
        row = PageRow_SnapshotStatus;
        open_row(row);
        tick();
        sent();
    }
    static void touch(int x, int y) { lmsg(MSG_TOUCHDOWN, x, y); }
    // Number box 1 carries the register number, counting from 1, while SnapshotStatusSel counts
    // from 0: knob(37) gives selection 36.
    static void knob(int v) { lmsg(LMSG_KNOBVAR, 1, v); }
    // Touches the key of the open window and lets its flash end.
    static void window_key(int code)
    {
        // The key list ends at the first row whose code is not positive. Key positions are
        // relative to the window, so the touch adds the window's origin and lands 2 pixels inside
        // the key.
        for (WindowKeyRow *r = Window_Keys(); r && r->code > 0; r++)
            if (r->code == code) {
                WindowProc(MSG_TOUCHDOWN, WinX + r->x + 2, WinY + r->y + 2, 0, 0);
                for (int i = 0; i < 3; i++) {
                    // Time stands still under the fake clock unless it is moved here. Three ticks
                    // 200 apart let 600 units pass for the flash.
                    win_kit::FakeNow += 200;
                    WindowProc(MSG_TICK, 0, 0, 0, 0);
                }
                return;
            }
        // Reached only when no key of the open window has this code. The failure is not fatal, so
        // the test goes on and later checks may fail as a consequence.
        ADD_FAILURE() << "no window key " << std::hex << code;
    }
    // Returns the put lines sent since the last call and drops other traffic. Reading empties the
    // record, so a second call with nothing done in between returns an empty list.
    std::vector<std::string> puts()
    {
        std::vector<std::string> out;
        for (const std::string &l : sent())
            if (l.rfind("put ", 0) == 0)
                out.push_back(l);
        return out;
    }
    PageTable row{};
};

// ---- geometry

TEST(StatusGrid, CellsSitByTensAndUnits)
{
    // The tens digit picks the column and the units digit the row: x1 = 120 + 58 * tens and y1 =
    // 165 + 26 * units, with x2 and y2 50 and 20 further on. For 37 that is 120 + 174 = 294 and
    // 165 + 182 = 347.
    struct Row {
        int n, x1, y1, x2, y2;
    } rows[] = {
        {37, 294, 347, 344, 367}, {10, 178, 165, 228, 185}, {1, 120, 191, 170, 211}, {99, 642, 399, 692, 419},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.n);
        int x1, y1, x2, y2;
        ASSERT_EQ(snapshot_status_cell_rect(r.n, &x1, &y1, &x2, &y2), 0);
        EXPECT_EQ(x1, r.x1);
        EXPECT_EQ(y1, r.y1);
        EXPECT_EQ(x2, r.x2);
        EXPECT_EQ(y2, r.y2);
        EXPECT_EQ(snapshot_status_cell_at(r.x1, r.y1), r.n);
        EXPECT_EQ(snapshot_status_cell_at(r.x2, r.y2), r.n); // bounds inclusive
    }
    int x1, y1, x2, y2;
    EXPECT_EQ(snapshot_status_cell_rect(0, &x1, &y1, &x2, &y2), -1);
    EXPECT_EQ(snapshot_status_cell_rect(100, &x1, &y1, &x2, &y2), -1);
}

TEST(StatusGrid, TouchesOutsideEveryCellFindNoRegister)
{
    // 125,170 lies where register 0 would be, which has no cell. 171,191 is one pixel right of
    // register 1, whose cell ends at x 170, and 119,191 is one pixel left of it.
    struct Row {
        int x, y, n;
    } rows[] = {{125, 170, 0}, {180, 170, 10}, {171, 191, 0}, {119, 191, 0}, {0, 0, 0}, {799, 599, 0}, {-5, 300, 0}};
    for (const Row &r : rows)
        EXPECT_EQ(snapshot_status_cell_at(r.x, r.y), r.n) << r.x << "," << r.y;
}

// ---- page

TEST_F(RegisterStatus, TouchAt180_170SelectsRegister10AndSetsTheKnob)
{
    open_status();
    EXPECT_EQ(SnapshotStatusSel, 0);
    touch(180, 170);
    EXPECT_EQ(SnapshotStatusSel, 9);
    EXPECT_EQ(NB_GetVar(1), 10);
    touch(125, 170); // register 0 has no cell
    EXPECT_EQ(SnapshotStatusSel, 9);
    EXPECT_NE(log().find("touch 125,170 on no register"), std::string::npos);
    knob(37);
    EXPECT_EQ(SnapshotStatusSel, 36);
    // 100 is beyond the last register, so the selection stays on 37.
    knob(100);
    EXPECT_EQ(SnapshotStatusSel, 36);
}

TEST_F(RegisterStatus, TableIsBuiltFromTheCacheInRegionOrder)
{
    // User3 reports first on purpose: the entry must still take its name and first region from
    // M/E-1, which shows that region order decides and not order of arrival.
    notify(list("User3", "5,USERFIVE,,,30,,n"));
    notify(list("M/E-1", "5,MEFIVE,,,30,,n"));
    notify(list("M/E-2", "7,SEVEN,L,,30,,n"));
    notify(list("VQE1", "8,VQELONGNAMEXYZ,,,30,,n"));
    open_status();
    const SnapshotStatusEntry &e5 = Snapshot_Status[4];
    EXPECT_EQ(e5.empty, 0);
    EXPECT_EQ(e5.first_region, 0);
    EXPECT_STREQ(e5.name, "MEFIVE");
    EXPECT_EQ(e5.locked, 0);
    EXPECT_EQ(Snapshot_Status[6].locked, 1);
    EXPECT_EQ(Snapshot_Status[6].first_region, 1);
    // The table keeps 11 characters of a name, so XYZ is cut off.
    EXPECT_STREQ(Snapshot_Status[7].name, "VQELONGNAME");
    EXPECT_EQ(Snapshot_Status[8].empty, 1);
    // A register that no region holds gets its own number as its name; index 8 is register 9.
    EXPECT_STREQ(Snapshot_Status[8].name, "9");
    // 0x42 is 0x02 for M/E-1 plus 0x40 for User3. These bits are not the first_region index, which
    // is 0 for M/E-1. The commands carry the same masks in hex without a prefix.
    EXPECT_EQ(snapshot_status_bitmap(5), 0x42u);
}

TEST_F(RegisterStatus, CopyToOfASourceHeldInTwoRegionsSendsOneCopyPerRegion)
{
    notify(list("M/E-1", "5,FIVE,,,30,,n"));
    notify(list("User3", "5,FIVE,,,30,,n"));
    open_status();
    knob(5);
    press("LOCAL@Snapshot@Copy@From");
    tick();
    EXPECT_EQ(SnapshotFromBuf, 5);
    EXPECT_STREQ(SnapshotFromStr, "From 5\nFIVE");
    knob(20);
    tick();
    EXPECT_STREQ(SnapshotToStr, "To 20\n--------");
    // The Status_..._Bt values are 0 when the button can be used and 1 when it is disabled.
    EXPECT_EQ(Status_To_Bt, 0);
    press("LOCAL@Snapshot@Copy@To");
    // Each line names a single region as both source and target, so a register stays within its
    // region when copied. The combined mask 42 is not sent.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Copy#2,5,5,2,20,false",
                                                "put Snapshot@Snapshot@Copy#40,5,5,40,20,false"}));
    EXPECT_EQ(SnapshotStatusProc, 1);
    EXPECT_EQ(SnapshotFromBuf, 5); // the source stays
    // Busy: the grid, buttons and knob are ignored.
    touch(180, 170);
    knob(30);
    press("LOCAL@Snapshot@Lock@Lock");
    // 19 is register 20, chosen before the copy; neither the touch on 10 nor the knob at 30 moved
    // it.
    EXPECT_EQ(SnapshotStatusSel, 19);
    EXPECT_TRUE(puts().empty());
    // The next list notification ends it.
    notify(list("M/E-1", "20,FIVE,,,30,,n"));
    EXPECT_EQ(SnapshotStatusProc, 0);
    touch(180, 170);
    EXPECT_EQ(SnapshotStatusSel, 9);
}

TEST_F(RegisterStatus, CopyToWithoutNameUsesTheSnapshotPagesFlag)
{
    notify(list("RTR", "3,RT,,,30,,n"));
    SnapshotWOName = 1;
    open_status();
    knob(3);
    press("LOCAL@Snapshot@Copy@From");
    knob(4);
    press("LOCAL@Snapshot@Copy@To");
    // The last field turns true with SnapshotWOName set. 100000 is the hex mask of RTR.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Copy#100000,3,3,100000,4,true"}));
}

// A Copy To whose source no region holds any more sends nothing; the page
// must not wait for an answer that never comes.
TEST_F(RegisterStatus, CopyToThatSendsNothingLeavesTheGridUsable)
{
    notify(list("M/E-1", "5,FIVE,,,30,,n"));
    open_status();
    knob(5);
    press("LOCAL@Snapshot@Copy@From");
    // The E mark empties register 5 after it became the source, so the page still remembers a
    // source that has no region left to copy from.
    notify(list("M/E-1", "5,FIVE,E,,30,,n")); // deleted elsewhere
    knob(20);
    press("LOCAL@Snapshot@Copy@To");
    EXPECT_TRUE(puts().empty());
    EXPECT_EQ(SnapshotStatusProc, 0);
    EXPECT_NE(log().find("copy of register 5 sent nothing"), std::string::npos);
    touch(180, 170);
    EXPECT_EQ(SnapshotStatusSel, 9);
}

TEST_F(RegisterStatus, SelectingTheSourceAsTargetDisablesTo)
{
    notify(list("M/E-1", "5,FIVE,,,30,,n"));
    open_status();
    knob(5);
    press("LOCAL@Snapshot@Copy@From");
    tick();
    EXPECT_STREQ(SnapshotToStr, "To 5\nFIVE");
    EXPECT_EQ(Status_To_Bt, 1);
}

TEST_F(RegisterStatus, LockUsesTheBitsOfEveryRegionThatHoldsTheRegister)
{
    // One locked region is enough to make the button unlock; it locks only when no region holds a
    // lock. Unlike Copy, a single line covers both regions: 2 for M/E-1 plus 4 for M/E-2 gives 6.
    struct Row {
        const char *mark1, *mark2;
        const char *line;
    } rows[] = {
        {"L", "", "put Snapshot@Snapshot@UnLock#6,7,7"},
        {"", "", "put Snapshot@Snapshot@Lock#6,7,7"},
        {"", "L", "put Snapshot@Snapshot@UnLock#6,7,7"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.line);
        Register_ResetCache();
        notify(list("M/E-1", std::string("7,SEVEN,") + r.mark1 + ",,30,,n"));
        notify(list("M/E-2", std::string("7,SEVEN,") + r.mark2 + ",,30,,n"));
        open_status();
        knob(7);
        press("LOCAL@Snapshot@Lock@Lock");
        EXPECT_EQ(puts(), (std::vector<std::string>{r.line}));
        EXPECT_EQ(SnapshotStatusProc, 1);
        // Builds another page before the next round resets the cache and reports new marks.
        CreatePage(0x00110000);
    }
}

TEST_F(RegisterStatus, ButtonsFollowTheSelectedRegister)
{
    notify(list("M/E-1", "5,FIVE,,,30,,n"));
    notify(list("M/E-1", "6,SIX,L,,30,,n"));
    open_status();
    // Register 4 is empty, so nothing can be done with it. Register 6 is locked: it can be
    // unlocked or copied from, but not deleted or renamed.
    struct Row {
        int n, lock, from, del, ren;
    } rows[] = {{4, 1, 1, 1, 1}, {5, 0, 0, 0, 0}, {6, 0, 0, 1, 1}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.n);
        knob(r.n);
        tick();
        EXPECT_EQ(Status_Lock_Bt, r.lock);
        EXPECT_EQ(Status_From_Bt, r.from);
        EXPECT_EQ(Status_Delete_Bt, r.del);
        EXPECT_EQ(Status_Rename_Bt, r.ren);
        EXPECT_EQ(Status_To_Bt, 1); // no source
        EXPECT_EQ(BT_GetLamp(49), r.n == 6 ? 1 : 0); // the Lock lamp follows the selection
        EXPECT_STREQ(SnapshotFromStr, "From --\n--------");
        EXPECT_STREQ(SnapshotToStr, "To --\n--------");
    }
}

TEST_F(RegisterStatus, DeletingTheCopySourceClearsSourceAndTarget)
{
    notify(list("M/E-1", "5,FIVE,,,30,,n"));
    notify(list("VQE2", "5,FIVE,,,30,,n"));
    open_status();
    knob(5);
    press("LOCAL@Snapshot@Copy@From");
    press("LOCAL@Snapshot@Delete@Delete");
    ASSERT_EQ(GetWindow(), 5);
    // Key 0x10 of window 5 confirms the deletion; the next test uses 0x20 to cancel. The put goes
    // out only after this key.
    window_key(0x10);
    // Hex 2002 joins 2000 for VQE2 and 2 for M/E-1.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Delete#2002,5,5"}));
    EXPECT_EQ(SnapshotFromBuf, 0);
    EXPECT_EQ(SnapshotToBuf, 0);
    // The source and target numbers are cleared at once, but the text on the buttons is rebuilt by
    // the tick.
    tick();
    EXPECT_STREQ(SnapshotFromStr, "From --\n--------");
    EXPECT_EQ(SnapshotStatusProc, 1);
}

TEST_F(RegisterStatus, CancelledDeleteSendsNothingAndStaysIdle)
{
    notify(list("M/E-1", "5,FIVE,,,30,,n"));
    open_status();
    knob(5);
    press("LOCAL@Snapshot@Delete@Delete");
    ASSERT_EQ(GetWindow(), 5);
    window_key(0x20);
    EXPECT_TRUE(puts().empty());
    EXPECT_EQ(SnapshotStatusProc, 0);
}

TEST_F(RegisterStatus, RenameSendsTheCleanedName)
{
    notify(list("M/E-1", "5,FIVE,,,30,,n"));
    notify(list("User1", "5,FIVE,,,30,,n"));
    open_status();
    knob(5);
    press("LOCAL@Snapshot@Rename@Rename");
    ASSERT_EQ(GetWindow(), 3);
    // The input window opens with the current name, so confirming with 0xE00 without typing sends
    // FIVE again. The mask 12 is hex 10 for User1 plus 2 for M/E-1.
    EXPECT_STREQ(Input, "FIVE");
    window_key(0xE00);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Rename#12,5,FIVE"}));
    EXPECT_EQ(SnapshotStatusProc, 1);
}

TEST_F(RegisterStatus, RefusedNotificationsChangeNothingButEndTheBusyState)
{
    notify(list("M/E-1", "5,FIVE,,,30,,n"));
    open_status();
    knob(5);
    press("LOCAL@Snapshot@Lock@Lock");
    ASSERT_EQ(SnapshotStatusProc, 1);
    SnapshotStatusEntry before[SNAPSHOT_STATUS_COUNT];
    // A bytewise copy of the whole table, so a change to any entry shows up, not only one to the
    // register named in the refused line.
    std::memcpy(before, Snapshot_Status, sizeof before);
    struct Row {
        const char *region, *value;
        const char *logged;
    } rows[] = {
        {"M/E-1", "6,SIX,,,30,n", "6 fields"},
        {"M/E-1", "100,HUNDRED,,,30,,n", "register 100"},
        {"M/E-1", "0,ZERO,,,30,,n", "register 0"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.value);
        notify(list(r.region, r.value));
        EXPECT_EQ(std::memcmp(before, Snapshot_Status, sizeof before), 0);
        EXPECT_NE(log().find(r.logged), std::string::npos);
    }
    // Checked once after all three lines, so it does not tell which of them ended the busy state.
    EXPECT_EQ(SnapshotStatusProc, 0);
}

TEST_F(RegisterStatus, OpeningAgainStartsIdleWithoutSourceOnRegister1)
{
    notify(list("M/E-1", "5,FIVE,,,30,,n"));
    open_status();
    knob(5);
    press("LOCAL@Snapshot@Copy@From");
    press("LOCAL@Snapshot@Lock@Lock");
    // The page is reopened while a Lock is unanswered and a source is set; neither may carry over
    // into the new page.
    open_status();
    EXPECT_EQ(SnapshotStatusSel, 0);
    EXPECT_EQ(SnapshotStatusProc, 0);
    EXPECT_EQ(SnapshotFromBuf, 0);
    EXPECT_EQ(NB_GetVar(1), 1);
}

// A register held only in M/E-2 Sub shows "ME2S" at slot 2 (x 428) and
// nothing at the Sub slot (x 438 + 36 = 474 would be the Sub's place).
TEST_F(RegisterStatus, SubOnlyRegisterShowsTheMainAbbreviationWithS)
{
    notify(list("M/E-2 Sub", "4,SUBFOUR,,,30,,n"));
    open_status();
    knob(4);
    tick();
    auto white_in = [](int x1, int x2) {
        int n = 0;
        for (int y = 103; y < 116; y++)
            for (int x = x1; x < x2; x++) {
                uint8_t r, g, b;
                uint32_t p = 0;
                // The pitch is the length of a screen line in bytes and may include padding, so
                // the line offset uses it and not the width. Copying BytesPerPixel bytes into a
                // zeroed value works for several pixel sizes.
                std::memcpy(&p, static_cast<uint8_t *>(Screen->pixels) + y * Screen->pitch + x * Screen->format->BytesPerPixel,
                            Screen->format->BytesPerPixel);
                SDL_GetRGB(p, Screen->format, &r, &g, &b);
                n += r == 0xFF && g == 0xFF && b == 0xFF;
            }
        return n;
    };
    // Text must appear in the slot itself, while the columns to its left and right stay free of
    // white.
    EXPECT_GT(white_in(428, 460), 0);
    EXPECT_EQ(white_in(330, 428), 0);
    EXPECT_EQ(white_in(462, 640), 0);
}

// The grid with its detail row: registers in every state and the
// selected one, compared with tests/qx2/refs/status.png
// (PANEL_WRITE_REFS=1 writes it).
TEST_F(RegisterStatus, GridWithDetailRowMatchesReference)
{
    // Register 1 is the one selected on opening, so the detail row has five regions to show, one
    // of them locked. The others add a locked cell, a name longer than 11 characters and a
    // register held only in a Sub region, in the last cell.
    notify(list("M/E-1", "1,OPENING,,,30,,n"));
    notify(list("M/E-1 Sub", "1,OPENING,,,30,,n"));
    notify(list("User3", "1,OPENING,L,,30,,n"));
    notify(list("VQE2", "1,OPENING,,,30,,n"));
    notify(list("RTR", "1,OPENING,,,30,,n"));
    notify(list("M/E-2", "12,LOCKED,L,,30,,n"));
    notify(list("P/P", "37,NEWS LONG NAME,,,30,,n"));
    notify(list("M/E-2 Sub", "99,LAST,,,30,,n"));
    open_status();
    tick();
    EXPECT_EQ(pages_kit::ref_diff(Screen, 100, 80, 700, 425, "status"), 0)
        << "the status grid differs from tests/qx2/refs/status.png";
}

} // namespace
