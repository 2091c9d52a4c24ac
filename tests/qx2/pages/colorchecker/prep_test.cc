// What the Global Effect, user-page, palette and colour checker work shares
// with the rest of the menu program: the colour checker's page row and the
// entry field redraw the palette uses.
#include "qx2/pages/colorchecker/colorchecker.h"
#include "qx2/runtime/page.h"
#include "tests/qx2/support/win_kit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

class Prep : public win_kit::WinTest {};

TEST_F(Prep, ColorCheckerPageIsInThePageTableAndNotAUserPage)
{
    PageTable *row = SearchPageTable(0x77770000);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->path[0], "Background Color Checker");
    EXPECT_EQ(row->slots[4].kind, OBJ_PC);
    EXPECT_EQ(row->slots[4].def, &pc_bg_colorchecker);
    EXPECT_EQ(IsUserPages(0x77770000), 0);
}

// The field shows what was written into Input as soon as it is redrawn.
TEST_F(Prep, EntryFieldRedrawShowsANewValueAtOnce)
{
    EXPECT_EQ(Window_RedrawField(), -1);
    ASSERT_EQ(CreateWindow(2, "Saturation", "0", "100", 0, nullptr), 0);
    auto field_pixels = [this] {
        std::vector<uint32_t> v;
        for (int y = WinY + 74; y < WinY + 114; y++)
            for (int x = WinX + 17; x < WinX + 217; x++)
                v.push_back(px(x, y));
        return v;
    };
    Input[0] = 0; // an empty field (the test font draws a space as a block)
    ASSERT_EQ(Window_RedrawField(), 0);
    tick();
    std::vector<uint32_t> blank = field_pixels();
    std::snprintf(Input, 12, "%11.2f", 42.5);
    ASSERT_EQ(Window_RedrawField(), 0);
    tick();
    EXPECT_NE(field_pixels(), blank);
    EXPECT_EQ(field(), "      42.50");
    Window_Reset();
    EXPECT_EQ(Window_RedrawField(), -1);
}

} // namespace
