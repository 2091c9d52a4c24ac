// Modal panes: the place of a pull-down's items and of the pane, the
// pop-up's choices (the current one, a disabled one, Cancel), the scroll
// limit of a message text and two stacked panes.
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "tests/qx2/support/menu_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The local messages the page receives: {msg, ax, bx}.
std::vector<std::vector<intptr_t>> PaneGot;

int pane_record(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (static_cast<unsigned>(msg) >= 0x10000000u)
        PaneGot.push_back({msg, ax, bx});
    return 0;
}
const PageProcDef kPaneRecorder = {pane_record, nullptr};
PageTable PanePage{};

// The entry of a message pane's record that holds its first visible line.
constexpr int kPaneFirstLine = 2;

class Panes : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu_kit::reset_runtime();
        menu_kit::load_graphics();
        PaneGot.clear();
        PanePage = {};
        PanePage.slots[0] = {OBJ_PC, &kPaneRecorder, 0};
        Page = &PanePage;
        PC_Create(&kPaneRecorder, 0);
    }
    void TearDown() override
    {
        PC_Create(nullptr, 0);
        Page = nullptr;
        menu_kit::reset_runtime();
    }
    static void ticks(int n)
    {
        for (int i = 0; i < n; i++)
            SendMessage(MSG_TICK, 50, 0, 0, 0);
    }
    // A touch inside a button of the pane, then time for it to act.
    static void touch(const PaneNode *p, const PaneButton &b)
    {
        SendMessage(MSG_TOUCHDOWN, p->x + b.x + 1, p->y + b.y + 1, 1, 0);
        SendMessage(MSG_TOUCHUP, p->x + b.x + 1, p->y + b.y + 1, 0, 0);
        ticks(6);
    }
    static const PaneButton *button(const PaneNode *p, int id)
    {
        for (const PaneButton *b = p->buttons; b && b->id >= 0; b++)
            if (b->id == id)
                return b;
        return nullptr;
    }
    static int count(int msg)
    {
        return static_cast<int>(std::count_if(PaneGot.begin(), PaneGot.end(), [&](const auto &m) { return m[0] == msg; }));
    }
    // The outcome the pane with this id closed with, or -1 while none came.
    static intptr_t outcome(int id)
    {
        for (const auto &m : PaneGot)
            if (m[0] == LMSG_PANEQUIT && m[1] == id)
                return m[2];
        return -1;
    }
    menu_kit::Screen scr;
};

std::vector<PaneChoice> pane_choices(int n)
{
    static char names[40][16];
    std::vector<PaneChoice> rows;
    for (int i = 0; i < n; i++) {
        std::snprintf(names[i], sizeof names[i], "C%d", i + 1);
        rows.push_back({i + 1, names[i], 0});
    }
    rows.push_back({-1, nullptr, 0});
    return rows;
}

// Items go down 42 pixels at a time while the next top stays at 465 or
// above it, then on in a column 92 pixels to the right.
TEST_F(Panes, PullDownWrapsToASecondColumn)
{
    std::vector<PaneChoice> rows = pane_choices(12);
    int id = PanePullDown_Create(rows.data(), 100, 130);
    const PaneNode *p = Pane_Find(id);
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 12; i++) {
        const int column = i / 8, line = i % 8;
        EXPECT_EQ(p->buttons[i].x, 15 + 92 * column) << i;
        EXPECT_EQ(p->buttons[i].y, 15 + 42 * line) << i;
    }
    EXPECT_EQ(p->buttons[7].y + 130, 439); // the last top of the first column
    EXPECT_EQ(p->x, 100);
    EXPECT_EQ(p->w, p->buttons[11].x2 + 15);
    EXPECT_EQ(p->h, p->buttons[7].y2 + 15);
}

// A pull-down that would reach past x 700 moves left so that it and its
// shadow end there; one that fits stays where it was asked for.
TEST_F(Panes, PullDownMovesLeftToEndAt700)
{
    std::vector<PaneChoice> rows = pane_choices(3);
    int id = PanePullDown_Create(rows.data(), 600, 200);
    const PaneNode *p = Pane_Find(id);
    ASSERT_NE(p, nullptr);
    EXPECT_LT(p->x, 600);
    EXPECT_EQ(p->x + p->w + 9, 700);
    EXPECT_EQ(p->y, 200);
    Pane_Quit(id);
    id = PanePullDown_Create(rows.data(), 500, 200);
    p = Pane_Find(id);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->x, 500);
    EXPECT_LE(p->x + p->w + 9, 700);
}

// Touching the choice already selected keeps the pane open and sends
// nothing; a disabled choice does not react; Cancel closes with 0; another
// choice closes with its id.
TEST_F(Panes, PopupChoices)
{
    int id = PanePopup_Create(0, 2); // the formats, "720P/50" selected
    PaneNode *p = Pane_Find(id);
    ASSERT_NE(p, nullptr);
    ticks(2);
    touch(p, p->buttons[2]);
    EXPECT_TRUE(Pane_Exist(id));
    EXPECT_EQ(count(LMSG_PANEBTNSEL), 0);
    ASSERT_EQ(PanePopup_BtnDisable(id, 6), 0);
    touch(p, *button(p, 6));
    EXPECT_TRUE(Pane_Exist(id));
    EXPECT_EQ(outcome(id), -1);
    touch(p, *button(p, 5));
    EXPECT_FALSE(Pane_Exist(id));
    EXPECT_EQ(outcome(id), 5);

    id = PanePopup_Create(0, -1);
    p = Pane_Find(id);
    ASSERT_NE(p, nullptr);
    ticks(2);
    const PaneButton *cancel = button(p, 32769);
    ASSERT_NE(cancel, nullptr);
    touch(p, *cancel);
    EXPECT_FALSE(Pane_Exist(id));
    EXPECT_EQ(outcome(id), 0);
}

// A message of 20 lines shows 11 at a time: it scrolls down to line 9 and
// no further, and back up to line 0. One of 11 lines does not scroll.
TEST_F(Panes, MessageScrollsToItsLastLines)
{
    std::string text;
    for (int i = 1; i <= 20; i++)
        text += "Line " + std::to_string(i) + (i < 20 ? "\n" : "");
    int id = PaneMessage_Create("Info", 0, text.c_str());
    PaneNode *p = Pane_Find(id);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->f[kPaneFirstLine], 0);
    for (int i = 0; i < 15; i++)
        SendMessage(LMSG_PANEBTNSEL, 3, 0, 0, 0);
    EXPECT_EQ(p->f[kPaneFirstLine], 9);
    for (int i = 0; i < 15; i++)
        SendMessage(LMSG_PANEBTNSEL, 2, 0, 0, 0);
    EXPECT_EQ(p->f[kPaneFirstLine], 0);
    Pane_Quit(id);

    text.clear();
    for (int i = 1; i <= 11; i++)
        text += "Line " + std::to_string(i) + (i < 11 ? "\n" : "");
    id = PaneMessage_Create("Info", 0, text.c_str());
    p = Pane_Find(id);
    ASSERT_NE(p, nullptr);
    SendMessage(LMSG_PANEBTNSEL, 3, 0, 0, 0);
    EXPECT_EQ(p->f[kPaneFirstLine], 0);
}

// Two stacked panes: only the upper one takes touches; once it has gone,
// the lower one takes them again.
TEST_F(Panes, LowerPaneTakesTouchesAfterTheUpperCloses)
{
    int lower = PaneMessage_Create("Info", 0, "Lower");
    int upper = PaneYesNo_Create("Question", 1, "Upper?");
    const PaneNode *l = Pane_Find(lower), *u = Pane_Find(upper);
    ASSERT_NE(l, nullptr);
    ASSERT_NE(u, nullptr);
    ticks(2);
    const PaneButton *ok = button(l, 1);
    ASSERT_NE(ok, nullptr);
    // A point of the lower pane's OK that no button of the upper pane holds.
    int px = -1, py = l->y + ok->y + 2;
    for (int x = l->x + ok->x; x <= l->x + ok->x2 && px < 0; x++) {
        bool free = true;
        for (const PaneButton *b = u->buttons; b && b->id >= 0; b++)
            if (b->id && x >= u->x + b->x && x <= u->x + b->x2 && py >= u->y + b->y && py <= u->y + b->y2)
                free = false;
        if (free)
            px = x;
    }
    ASSERT_GE(px, 0);
    SendMessage(MSG_TOUCHDOWN, px, py, 1, 0);
    SendMessage(MSG_TOUCHUP, px, py, 0, 0);
    ticks(6);
    EXPECT_TRUE(Pane_Exist(lower));
    EXPECT_TRUE(Pane_Exist(upper));
    EXPECT_EQ(Pane_Quit(upper), 0);
    EXPECT_EQ(Pane_GetActiveID(), lower);
    SendMessage(MSG_TOUCHDOWN, px, py, 1, 0);
    SendMessage(MSG_TOUCHUP, px, py, 0, 0);
    ticks(6);
    EXPECT_FALSE(Pane_Exist(lower));
    EXPECT_EQ(outcome(lower), 1);
    EXPECT_EQ(outcome(upper), -1); // closed by the program: no outcome
}

} // namespace
