// Master Timeline Lock, Copy, Move, Swap, Delete and Rename pages: the
// range selection and the commands they send.
#include "qx2/draw/window.h"
#include "qx2/draw/window_kinds.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/effect/effect_pages.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/pane.h"
#include "tests/qx2/pages/effect/effect_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace effreg;
using effreg::Master;
using effreg::MasterEdit;
using effreg::MasterListNum;
using effreg::MasterListSel;
using effreg::MasterWOName;
using effreg::master_list_tly;
using effect_kit::master_value;

// Each test opens a page, turns its knobs, presses a button and compares the put lines that
// result. Knob 1 gives the first register, knob 2 the destination and knob 3 the count, so a range
// ends at first + count - 1. Registers count from 1 on the knobs and in the commands, but
// MasterListSel counts from 0. Selection, count and the W/o Name flag are globals that outlive a
// page. Reading puts() uses up the lines it returns, so a later check sees just what was sent
// since.
class MasterTimelineOps : public effect_kit::MasterTimelineFixture {};


TEST_F(MasterTimelineOps, RangeStaysInsideTheNinetyNineRegisters)
{
    // With a count of 10, choosing index 95 would run past register 99, so the start falls back to
    // 99 - 10 = 89, shown as register 90, and the last selected row is 98. A count of 99 leaves 0
    // as the only start.
    open_page(PageRow_EffectMasterTLLock);
    knob(3, 10);
    lmsg(LMSG_LISTSEL, 1, 95);
    EXPECT_EQ(MasterListSel, 89);
    EXPECT_EQ(NB_GetVar(1), 90);
    EXPECT_TRUE(LS_IsSelected(1, 89));
    EXPECT_TRUE(LS_IsSelected(1, 98));
    knob(3, 99);
    EXPECT_EQ(MasterListSel, 0);
    EXPECT_EQ(NB_GetVar(1), 1);
    // A count of 100 is refused and the former 99 stays.
    knob(3, 100);
    EXPECT_EQ(MasterListNum, 99);
    lmsg(LMSG_LISTSEL, 1, 99);
    EXPECT_EQ(MasterListSel, 0);
}

TEST_F(MasterTimelineOps, LockTakesTheFirstRegistersState)
{
    // Register 3 is locked and 4 is not. The lamp shows the state of the first register, and the
    // press sends its opposite to the whole range 3 to 5, one line per register, whatever each
    // one's own state is.
    seed(master_value(3, "C", "", "L"));
    seed(master_value(4, "D", "", ""));
    open_page(PageRow_EffectMasterTLLock);
    knob(1, 3);
    knob(3, 3);
    EXPECT_EQ(BT_GetLamp(49), 1);
    sent();
    press("LOCAL@Effect@Master Timeline@Lock@Lock");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Master Timeline@Lock#3,false",
                                                "put Effect@Master Timeline@Lock#4,false",
                                                "put Effect@Master Timeline@Lock#5,false"}));
    knob(1, 4);
    EXPECT_EQ(BT_GetLamp(49), 0);
    press("LOCAL@Effect@Master Timeline@Lock@Lock");
    EXPECT_EQ(puts().front(), "put Effect@Master Timeline@Lock#4,true");
    // The lamp follows the list notification.
    knob(3, 1);
    // The range is now register 4 alone, and this report lights the lamp without another press.
    list(master_value(4, "D", "", "L"));
    EXPECT_EQ(BT_GetLamp(49), 1);
}

TEST_F(MasterTimelineOps, CopyMoveSwapSendOneCommand)
{
    struct Row {
        const PageTable *page;
        const char *button, *line;
        int woname;
    } rows[] = {
        {&PageRow_EffectMasterTLCopy, "LOCAL@Effect@Master Timeline@Copy@Copy", "put Effect@Master Timeline@Copy#10,14,30,false", 0},
        {&PageRow_EffectMasterTLMove, "LOCAL@Effect@Master Timeline@Move@Move", "put Effect@Master Timeline@Move#10,14,30,true", 1},
        {&PageRow_EffectMasterTLSwap, "LOCAL@Effect@Master Timeline@Swap@Swap", "put Effect@Master Timeline@Swap#10,14,30,false", 0},
    };
    // Unlike Lock, the whole range goes in one line: first 10, last 10 + 5 - 1 = 14, destination
    // 30, then the W/o Name flag.
    for (const Row &r : rows) {
        SCOPED_TRACE(r.line);
        // Set for each row, as the global would otherwise keep the value of the row before.
        MasterWOName = r.woname;
        open_page(*r.page);
        knob(3, 5);
        knob(1, 10);
        knob(2, 30);
        sent();
        press(r.button);
        EXPECT_EQ(puts(), (std::vector<std::string>{r.line}));
    }
}

TEST_F(MasterTimelineOps, CopyAndSwapDisabledAsTheirRangesSay)
{
    struct Row {
        const PageTable *page;
        int from, to, n, disabled;
    } rows[] = {
        {&PageRow_EffectMasterTLCopy, 10, 10, 5, 1}, {&PageRow_EffectMasterTLCopy, 10, 11, 5, 0},
        {&PageRow_EffectMasterTLMove, 10, 10, 1, 1}, {&PageRow_EffectMasterTLMove, 10, 11, 5, 0},
        {&PageRow_EffectMasterTLSwap, 10, 14, 5, 1}, {&PageRow_EffectMasterTLSwap, 10, 15, 5, 0},
        {&PageRow_EffectMasterTLSwap, 15, 10, 5, 0}, {&PageRow_EffectMasterTLSwap, 14, 10, 5, 1},
    };
    // Copy and Move are disabled when source and destination are equal, but may overlap. Swap
    // needs separate ranges: 10-14 and 14-18 share register 14, while 10-14 and 15-19 do not, in
    // either direction.
    for (const Row &r : rows) {
        // Packs the row into one number for the failure text: 10, 14 and 5 give 10145.
        SCOPED_TRACE(r.from * 1000 + r.to * 10 + r.n);
        open_page(*r.page);
        knob(3, r.n);
        knob(1, r.from);
        knob(2, r.to);
        EXPECT_EQ(disabled(49), r.disabled);
    }
}

TEST_F(MasterTimelineOps, WithoutNameIsSharedByCopyMoveAndSwap)
{
    open_page(PageRow_EffectMasterTLCopy);
    press("LOCAL@Effect@Master Timeline@Copy@W/o Name");
    EXPECT_EQ(MasterWOName, 1);
    EXPECT_EQ(BT_GetLamp(50), 1);
    open_page(PageRow_EffectMasterTLMove);
    EXPECT_EQ(BT_GetLamp(50), 1);
}

TEST_F(MasterTimelineOps, DeleteAsksFirst)
{
    open_page(PageRow_EffectMasterTLDelete);
    knob(1, 20);
    knob(3, 3);
    press("LOCAL@Effect@Master Timeline@Delete@Delete");
    ASSERT_EQ(GetWindow(), 5);
    EXPECT_STREQ(popup::Caption, "Master Timeline Delete");
    window_key(0x20); // No
    EXPECT_TRUE(puts().empty());
    press("LOCAL@Effect@Master Timeline@Delete@Delete");
    window_key(0x10);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Master Timeline@Delete#20,22"}));
    // A panel knob turned while the window is open: Yes takes the range then.
    press("LOCAL@Effect@Master Timeline@Delete@Delete");
    // The count of 3 still holds, so the range becomes 30 to 32 instead of 20 to 22.
    knob(1, 30);
    window_key(0x10);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Master Timeline@Delete#30,32"}));
}

TEST_F(MasterTimelineOps, RenameSendsTheCleanedNameOrNothing)
{
    // The input takes the first eight characters of this ten-character name.
    seed(master_value(8, "EIGHTEIGHT", "", ""));
    open_page(PageRow_EffectMasterTLRename);
    knob(1, 8);
    press("LOCAL@Effect@Master Timeline@Rename@Rename");
    ASSERT_EQ(GetWindow(), 3);
    EXPECT_STREQ(Input, "EIGHTEIG");
    window_key(0xE00);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Master Timeline@Rename#8,EIGHTEIG"}));
    press("LOCAL@Effect@Master Timeline@Rename@Rename");
    // Cleaning removes both control characters, so the name is empty and a log entry takes the
    // place of the command.
    std::strcpy(Input, "\x01\x02");
    window_key(0xE00);
    EXPECT_TRUE(puts().empty());
    EXPECT_NE(log().find("nothing left of the name"), std::string::npos);
}

} // namespace
