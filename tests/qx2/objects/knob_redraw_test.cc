// A knob slot drawn again shows only what it shows now: a new value, or an
// empty slot where a knob was, leaves nothing of the earlier text behind.
#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "tests/qx2/support/menu_kit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

int slot_top(int n) { return 45 + 82 * n; }

class KnobRedraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu_kit::reset_runtime();
        Objects_Reset();
        ASSERT_TRUE(menu_kit::link_graphics(true));
    }
    void TearDown() override
    {
        NB_Create(nullptr, 0);
        Objects_Reset();
        menu_kit::reset_runtime();
    }
    static void tick() { NB_Proc(MSG_TICK, 10, 0, 0, 0); }
    // The screen as the base frame leaves it under the knob column.
    static void fresh_screen() { TDL_FillRect(0, 0, 799, 599, 0x45425B); }
    std::vector<uint32_t> slot(int n) const
    {
        std::vector<uint32_t> out;
        for (int y = slot_top(n); y < slot_top(n) + 80; y++)
            for (int x = 706; x <= 799; x++)
                out.push_back(screen.pixel(x, y));
        return out;
    }
    menu_kit::Screen screen;
};

TEST_F(KnobRedraw, NewValueReplacesTheOldText)
{
    struct Case {
        const char *what;
        int format;
        double first, second, before, after;
    } cases[] = {
        {"clip level outside its range, then entered", 2, 90, 109.02, -7.31, 100},
        {"one digit after another", 16, 0, 9, 1, 9},
        {"long text, then short", 16, -999, 999, -888, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const KnobDef table[] = {{2, "Level", c.format, c.first, c.second, "LOCAL@Level", 10},
                                 {-1, nullptr, 0, 0, 0, nullptr, 0}};
        // What the slot shows when it draws the new value first.
        fresh_screen();
        NB_Create(table, MsgArg(""));
        tick();
        NB_SetVar(2, c.after);
        tick();
        const std::vector<uint32_t> once = slot(2);
        // The old value drawn first, then the new one.
        fresh_screen();
        NB_Create(table, MsgArg(""));
        tick();
        NB_SetVar(2, c.before);
        tick();
        ASSERT_NE(slot(2), once);
        NB_SetVar(2, c.after);
        tick();
        EXPECT_EQ(slot(2), once);
    }
}

TEST_F(KnobRedraw, RemovedKnobLeavesAnEmptySlot)
{
    const KnobDef three[] = {{1, "A", 16, 0, 999, "LOCAL@A", 10}, {3, "C", 16, 0, 999, "LOCAL@C", 10},
                             {-1, nullptr, 0, 0, 0, nullptr, 0}};
    const KnobDef one[] = {{1, "A", 16, 0, 999, "LOCAL@A", 10}, {-1, nullptr, 0, 0, 0, nullptr, 0}};
    fresh_screen();
    NB_Create(one, MsgArg(""));
    tick();
    const std::vector<uint32_t> empty = slot(3);

    fresh_screen();
    NB_Create(three, MsgArg(""));
    tick();
    NB_SetVar(3, 777);
    tick();
    ASSERT_NE(slot(3), empty);
    NB_Create(one, MsgArg(""));
    tick();
    EXPECT_EQ(slot(3), empty) << "a new column";
    NB_Create(three, MsgArg(""));
    tick();
    NB_SetVar(3, 777);
    tick();
    EXPECT_EQ(NB_PopTable(), 0);
    EXPECT_EQ(slot(3), empty) << "the last knob taken off";
}

} // namespace
