// List object and scroll bars: building the lists from their definition
// rows, touches, drags, scroll-bar requests and wheel notches, the LS_
// calls, and what a tick draws (synthetic font: solid glyphs; generated
// pictures). The local messages are caught by a page procedure in the slot
// after the list in a test page row, so they travel the real dispatch.
#include "qx2/draw/gfx.h"
#include "qx2/draw/scrollbar.h"
#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "tests/qx2/support/menu_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Msg {
    int msg;
    intptr_t ax, bx, cx, dx;
    bool operator==(const Msg &o) const
    {
        return msg == o.msg && ax == o.ax && bx == o.bx && cx == o.cx && dx == o.dx;
    }
};
void PrintTo(const Msg &m, std::ostream *os)
{
    *os << std::hex << "{0x" << m.msg << std::dec << ", " << m.ax << ", " << m.bx << ", " << m.cx << ", " << m.dx << "}";
}

// Local messages that reached the page procedure.
std::vector<Msg> Got;
int record(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    if (static_cast<uint32_t>(msg) & 0xF0000000u)
        Got.push_back({msg, ax, bx, cx, dx});
    return 0;
}
const PageProcDef kRecorder = {record, nullptr};

uint32_t Clock = 100000;
uint32_t test_clock() { return Clock; }

Msg sel(int list, int row, int col) { return {LMSG_LISTSEL, list, row, col, 0}; }
Msg sb(int kind, int bar, int pos) { return {LMSG_SBSEL, kind, bar, pos, 0}; }

// A definition row: widths give the column count.
ListDef def(int id, std::vector<int> widths, int rows, int x, int y, int split, int single, int report,
            int block = 0, int scroll_top = -1, int scroll_bottom = -1, std::vector<int> groups = {})
{
    ListDef d{};
    d.id = id;
    d.columns = static_cast<int>(widths.size());
    d.rows = rows;
    d.x = x;
    d.y = y;
    for (size_t c = 0; c < widths.size(); c++) {
        d.caption[c] = "H";
        d.width[c] = widths[c];
    }
    for (int c = 0; c < 12; c++)
        d.group[c] = c < static_cast<int>(groups.size()) ? groups[c] : 999;
    d.split = split;
    d.single = single;
    d.report_only = report;
    d.block = block;
    d.scroll_top = scroll_top < 0 ? y : scroll_top;
    d.scroll_bottom = scroll_bottom < 0 ? y + 300 : scroll_bottom;
    return d;
}

// The standard list: id 1, columns 60/100/100 (W 260) at (110, 100), ten
// rows; scroll bar at x 372 from 100 to 400; multi-select button
// (260,405)-(307,439), ALL button (320,405)-(367,439).
constexpr int kX = 110, kY = 100, kW = 260;
int row_y(int visible_row) { return kY + 22 * (visible_row + 1) + 11; }

class List : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu_kit::reset_runtime();
        Objects_Reset();
        ASSERT_TRUE(menu_kit::link_graphics());
        LS_Clock = test_clock;
        Clock = 100000;
        Got.clear();
        row_ = {};
        row_.id = 0x7F000000;
        row_.slots[0] = {OBJ_LS, nullptr, 0};
        row_.slots[1] = {OBJ_PC, &kRecorder, 0};
        Page = &row_;
        PC_Create(&kRecorder, 0);
        for (int r = 0; r < 200; r++)
            texts_[r] = "R" + std::to_string(r);
    }
    void TearDown() override
    {
        LS_Create(nullptr, 0);
        Objects_Reset();
        GFX_Reset();
        Page = nullptr;
    }
    void create(std::vector<ListDef> rows)
    {
        table_ = std::move(rows);
        table_.push_back(ListDef{});
        ASSERT_EQ(LS_Create(table_.data(), 0), 0);
    }
    // Fills n rows of every column of list with "R<row>".
    void fill(int list, int n, int columns = 3)
    {
        for (int r = 0; r < n; r++)
            for (int c = 0; c < columns; c++)
                LS_SetData(list, c, r, texts_[r % 200].c_str());
    }
    // A touch (down and up) a while after the last release, so that its
    // cell's inverse becomes the value it applies.
    void tap(int x, int y)
    {
        Clock += 1000;
        SendMessage(MSG_TOUCHDOWN, x, y, 0, 0);
        SendMessage(MSG_TOUCHUP, x, y, 0, 0);
    }
    static void tick() { SendMessage(MSG_TICK, 10, 0, 0, 0); }
    std::vector<int> selected_rows(int list)
    {
        std::vector<int> out;
        for (int r = 0; r < LS_GetNData(list); r++)
            if (LS_IsSelected(list, r))
                out.push_back(r);
        return out;
    }
    uint32_t px(int x, int y) const { return screen_.pixel(x, y); }
    // True when the picture stands on the screen with its corner at (x, y).
    bool picture_at(const char *name, int x, int y, int w = 9999, int h = 9999) const
    {
        return menu_kit::picture_at(screen_, name, x, y, w, h);
    }

    menu_kit::Screen screen_;
    PageTable row_{};
    std::vector<ListDef> table_;
    std::string texts_[200];
};

// ---- building

struct ComboCase {
    const char *name;
    int single, report, block;
    bool scroll_bar, ms, row0_selected, ms_button, all_button;
};
const ComboCase kCombos[] = {
    {"single", 1, 0, 0, true, false, true, false, false},
    {"single+report", 1, 1, 0, false, false, false, false, false},
    {"report", 0, 1, 0, true, true, false, false, false},
    {"report+block", 0, 1, 1, true, true, false, false, true},
    {"neither", 0, 0, 0, true, false, false, true, true},
    {"block", 0, 0, 1, true, false, false, true, true},
};

TEST_F(List, CombinationsAtCreation)
{
    for (const ComboCase &c : kCombos) {
        SCOPED_TRACE(c.name);
        TDL_FillRect(0, 0, 799, 599, 0x123456);
        create({def(1, {60, 100, 100}, 10, kX, kY, 0, c.single, c.report, c.block)});
        fill(1, 5);
        EXPECT_EQ(SB[0].in_use, c.scroll_bar ? 1 : 0);
        if (c.scroll_bar) {
            EXPECT_EQ(SB[0].x, kX + kW + 2);
            EXPECT_EQ(SB[0].y, kY);
            EXPECT_EQ(SB[0].height, 300);
        }
        EXPECT_EQ(LS_GetMS(1), c.ms ? 1 : 0);
        EXPECT_EQ(LS_IsSelected(1, 0), c.row0_selected ? 1 : 0);
        EXPECT_EQ(LS_GetSplitSel(1), 1);
        EXPECT_EQ(LS_GetNowLine(1), 0);
        EXPECT_EQ(LS_GetTopLine(1), 0);
        tick();
        EXPECT_EQ(picture_at(c.ms ? "LST_on" : "LST_off", kX + kW - 110, kY + 305, 48, 35), c.ms_button);
        EXPECT_EQ(picture_at("LST_off", kX + kW - 50, kY + 305, 48, 35), c.all_button);
        if (c.ms_button) { // caption at (+7, +12) released, "Block" one further right
            EXPECT_EQ(px(kX + kW - 110 + 7 + c.block + 1, kY + 305 + 12 + 2), 0xFFFFFFu);
        }
        LS_Create(nullptr, 0);
        CloseScrollBarAll();
    }
}

TEST_F(List, NullTableClosesScrollBarsAndKeepsEntries)
{
    create({def(1, {60, 100, 100}, 10, kX, kY, 0, 1, 0), def(2, {100}, 5, 500, 100, 0, 1, 0)});
    fill(1, 3);
    EXPECT_EQ(SB[0].in_use, 1);
    EXPECT_EQ(SB[1].in_use, 1);
    EXPECT_EQ(LS_Create(nullptr, 0), 1);
    EXPECT_EQ(SB[0].in_use, 0);
    EXPECT_EQ(SB[1].in_use, 0);
    EXPECT_EQ(LS_GetNData(1), 3);
    // A new table with one list ends the walk after it.
    create({def(2, {100}, 5, 500, 100, 0, 1, 0)});
    EXPECT_EQ(LS_GetNData(1), -1);
    EXPECT_EQ(LS_GetNData(2), 0);
}

// ---- touches

TEST_F(List, SingleSelectTouches)
{
    create({def(1, {60, 100, 100}, 10, kX, kY, 0, 1, 0)});
    fill(1, 20);
    // The selected row sends nothing.
    tap(kX + 70, row_y(0));
    EXPECT_EQ(Got, std::vector<Msg>{Msg({LMSG_LISTAREASEL, 1, 0, 0, 0})});
    Got.clear();
    // Another row moves the selection.
    tap(kX + 70, row_y(4));
    EXPECT_EQ(Got, (std::vector<Msg>{sel(1, 4, 1), {LMSG_LISTAREASEL, 1, 0, 0, 0}}));
    EXPECT_EQ(selected_rows(1), std::vector<int>{4});
    EXPECT_EQ(LS_GetNowLine(1), 4);
    EXPECT_EQ(LS_GetSelected(1), 4);
    // The header row is no cell; a row beyond the rows in use is no cell.
    Got.clear();
    tap(kX + 70, kY + 5);
    tap(kX + 70, row_y(9) + 10 * 22); // below the list
    LS_SetNData(1, 6);
    tap(kX + 70, row_y(8));
    EXPECT_EQ(Got, (std::vector<Msg>{{LMSG_LISTAREASEL, 1, 0, 0, 0}, {LMSG_LISTAREASEL, 1, 0, 0, 0}}));
    EXPECT_EQ(LS_GetNowLine(1), 4);
}

TEST_F(List, SplitModeTouches)
{
    create({def(1, {60, 60, 60, 60, 60}, 10, kX, kY, 1, 1, 0)});
    fill(1, 10, 5);
    EXPECT_EQ(LS_GetSplitSel(1), 1);
    EXPECT_EQ(LS_IsSelected(1, 0), 1);
    // Column 3 of the selected row becomes the split column.
    tap(kX + 3 * 60 + 10, row_y(0));
    EXPECT_EQ(Got.at(0), sel(1, 0, 3));
    EXPECT_EQ(LS_GetSplitSel(1), 3);
    EXPECT_EQ(LS_IsSelected(1, 0), 1);
    // Column 0 keeps the split column.
    Got.clear();
    tap(kX + 10, row_y(2));
    EXPECT_EQ(Got.at(0), sel(1, 2, 0));
    EXPECT_EQ(LS_GetSplitSel(1), 3);
    EXPECT_EQ(selected_rows(1), std::vector<int>{2});
}

TEST_F(List, MultiSelectDragPaints)
{
    create({def(1, {60, 100, 100}, 10, kX, kY, 0, 0, 0)});
    fill(1, 20);
    LS_SetMS(1, 1);
    LS_SetSelected(1, 0, 0);
    Clock += 1000;
    SendMessage(MSG_TOUCHDOWN, kX + 70, row_y(2), 0, 0);
    for (int r = 3; r <= 6; r++)
        SendMessage(MSG_DRAG, kX + 70, row_y(r), 1, 0);
    SendMessage(MSG_TOUCHUP, kX + 70, row_y(6), 0, 0);
    EXPECT_EQ(selected_rows(1), (std::vector<int>{2, 3, 4, 5, 6}));
    std::vector<Msg> sels;
    for (const Msg &m : Got)
        if (m.msg == LMSG_LISTSEL)
            sels.push_back(m);
    EXPECT_EQ(sels, (std::vector<Msg>{sel(1, 2, 1), sel(1, 3, 1), sel(1, 4, 1), sel(1, 5, 1), sel(1, 6, 1)}));
    // Dragging without the left button selects nothing.
    SendMessage(MSG_DRAG, kX + 70, row_y(8), 0, 0);
    EXPECT_FALSE(LS_IsSelected(1, 8));
    // Touching a selected row first deselects the rows passed.
    Clock += 1000;
    SendMessage(MSG_TOUCHDOWN, kX + 70, row_y(3), 0, 0);
    SendMessage(MSG_DRAG, kX + 70, row_y(4), 1, 0);
    SendMessage(MSG_DRAG, kX + 70, row_y(5), 1, 0);
    SendMessage(MSG_TOUCHUP, kX + 70, row_y(5), 0, 0);
    EXPECT_EQ(selected_rows(1), (std::vector<int>{2, 6}));
}

// A touch within 150 ms of the last release applies the previous value.
TEST_F(List, QuickTouchKeepsTheToggleValue)
{
    create({def(1, {60, 100, 100}, 10, kX, kY, 0, 0, 0)});
    fill(1, 20);
    LS_SetMS(1, 1);
    LS_SetSelected(1, 0, 0);
    LS_SetSelected(1, 2, 1);
    tap(kX + 70, row_y(5)); // value 1
    EXPECT_EQ(selected_rows(1), (std::vector<int>{2, 5}));
    Clock += 100;
    Got.clear();
    SendMessage(MSG_TOUCHDOWN, kX + 70, row_y(2), 0, 0);
    SendMessage(MSG_TOUCHUP, kX + 70, row_y(2), 0, 0);
    EXPECT_EQ(selected_rows(1), (std::vector<int>{2, 5}));
    EXPECT_EQ(Got, std::vector<Msg>{Msg({LMSG_LISTAREASEL, 1, 0, 0, 0})});
    Clock += 151;
    SendMessage(MSG_TOUCHDOWN, kX + 70, row_y(2), 0, 0);
    EXPECT_EQ(selected_rows(1), std::vector<int>{5});
}

TEST_F(List, BlockListKeepsOneRun)
{
    struct Row {
        int touch;
        std::vector<int> after;
    } rows[] = {{5, {2, 3, 4, 5}}, {9, {9}}, {3, {2}}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.touch);
        create({def(1, {60, 100, 100}, 12, kX, kY, 0, 0, 0, 1)});
        fill(1, 20);
        LS_SetMS(1, 1);
        LS_SetSelected(1, 0, 0);
        for (int s = 2; s <= 4; s++)
            LS_SetSelected(1, s, 1);
        tap(kX + 70, row_y(r.touch));
        EXPECT_EQ(selected_rows(1), r.after);
    }
}

TEST_F(List, ReportOnlyReportsWithoutSelecting)
{
    create({def(1, {60, 100, 100}, 10, kX, kY, 0, 1, 1)});
    fill(1, 10);
    tap(kX + 170, row_y(3));
    EXPECT_EQ(Got, (std::vector<Msg>{sel(1, 3, 2), {LMSG_LISTAREASEL, 1, 0, 0, 0}}));
    EXPECT_EQ(selected_rows(1), std::vector<int>{});
    // Report-only lists paint nothing by dragging.
    SendMessage(MSG_TOUCHDOWN, kX + 70, row_y(3), 0, 0);
    SendMessage(MSG_DRAG, kX + 70, row_y(4), 1, 0);
    EXPECT_EQ(selected_rows(1), std::vector<int>{});
}

TEST_F(List, MultiSelectAndAllButtons)
{
    create({def(1, {60, 100, 100}, 10, kX, kY, 0, 0, 0)});
    fill(1, 8);
    LS_SetNowLine(1, 3);
    EXPECT_EQ(selected_rows(1), std::vector<int>{3});
    const int ms_x = kX + kW - 100, all_x = kX + kW - 40, by = kY + 320;
    tap(ms_x, by);
    EXPECT_EQ(Got, std::vector<Msg>{Msg({LMSG_LISTFLASH, 1, 0, 0, 0})});
    EXPECT_EQ(LS_GetMS(1), 1);
    tick();
    EXPECT_TRUE(picture_at("LST_on", kX + kW - 110, kY + 305, 48, 35));
    EXPECT_EQ(px(kX + kW - 110 + 8 + 1, kY + 305 + 13 + 2), 0xFFFFFFu); // "Plural" at (+8, +13)
    tap(all_x, by);
    EXPECT_EQ(LS_GetALL(1), 1);
    EXPECT_EQ(selected_rows(1), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    tick();
    EXPECT_TRUE(picture_at("LST_on", kX + kW - 50, kY + 305, 48, 35));
    EXPECT_EQ(px(kX + kW - 50 + 12 + 1, kY + 305 + 13 + 2), 0xFFFFFFu); // "ALL" at (+12, +13)
    // A user's selection change clears ALL.
    tap(kX + 70, row_y(5));
    EXPECT_EQ(LS_GetALL(1), 0);
    EXPECT_EQ(selected_rows(1), (std::vector<int>{0, 1, 2, 3, 4, 6, 7}));
    tap(all_x, by); // on
    tap(all_x, by); // off clears every selection
    EXPECT_EQ(LS_GetALL(1), 0);
    EXPECT_EQ(LS_GetMS(1), 1);
    EXPECT_EQ(selected_rows(1), std::vector<int>{});
    // Multi-select off selects the cursor row again.
    tap(ms_x, by);
    EXPECT_EQ(LS_GetMS(1), 0);
    EXPECT_EQ(selected_rows(1), std::vector<int>{LS_GetNowLine(1)});
}

// Block and report only: the ALL button flags ALL and leaves the selection
// to the page.
TEST_F(List, ReportOnlyBlockAllButton)
{
    create({def(1, {60, 100, 100}, 10, kX, kY, 0, 0, 1, 1)});
    fill(1, 8);
    LS_SetSelected(1, 2, 1);
    tap(kX + kW - 40, kY + 320);
    EXPECT_EQ(Got, std::vector<Msg>{Msg({LMSG_LISTFLASH, 1, 0, 0, 0})});
    EXPECT_EQ(LS_GetALL(1), 1);
    EXPECT_EQ(selected_rows(1), std::vector<int>{2});
    Got.clear();
    tap(kX + kW - 100, kY + 320); // no multi-select button here
    EXPECT_TRUE(Got.empty());
}

TEST_F(List, AreaMessageForTheHeaderAndOnlyInsideTheList)
{
    create({def(1, {60, 100, 100}, 10, kX, kY, 0, 1, 0), def(2, {100}, 5, 500, 100, 0, 1, 0)});
    tap(kX, kY);
    tap(kX + kW - 1, kY + 22 * 11 - 1);
    tap(kX + kW, kY);
    tap(550, 100 + 22 * 6);
    EXPECT_EQ(Got, (std::vector<Msg>{{LMSG_LISTAREASEL, 1, 0, 0, 0}, {LMSG_LISTAREASEL, 1, 0, 0, 0}}));
}

// ---- scroll-bar requests and wheel notches

TEST_F(List, EmptyListArrowsDoNothingAndRowsAreBands)
{
    create({def(1, {60, 100, 100}, 10, kX, kY, 0, 1, 0)});
    tick();
    for (int y : {SB[0].up_y1 + 5, SB[0].dw_y1 + 5}) {
        SendMessage(MSG_TOUCHDOWN, SB[0].x + 5, y, 0, 0);
        SendMessage(MSG_TOUCHUP, SB[0].x + 5, y, 0, 0);
    }
    EXPECT_EQ(Got, (std::vector<Msg>{sb(1, 0, -1), sb(2, 0, 1)}));
    EXPECT_EQ(LS_GetTopLine(1), 0);
    EXPECT_EQ(LS_GetNowLine(1), 0);
    for (int v = 0; v < 10; v++)
        for (int x : {kX, kX + 59, kX + 60, kX + kW - 1})
            EXPECT_EQ(px(x, row_y(v)), 0x005A6Eu) << v << " " << x;
}

TEST_F(List, ThumbTouchMovesTheView)
{
    create({def(1, {60, 100, 100}, 10, kX, kY, 0, 1, 0)});
    fill(1, 100);
    tick(); // the list tells its bar the count
    // The very bottom of the track asks for the last row, never the count.
    SendMessage(MSG_TOUCHDOWN, SB[0].x + 5, SB[0].tr_y2, 0, 0);
    SendMessage(MSG_TOUCHUP, SB[0].x + 5, SB[0].tr_y2, 0, 0);
    // The list's answer reaches the page before the bar's request does.
    EXPECT_EQ(Got, (std::vector<Msg>{sel(1, 99, 1), sb(0, 0, 99)}));
    EXPECT_EQ(LS_GetTopLine(1), 90);
    EXPECT_EQ(LS_GetNowLine(1), 99);
    EXPECT_EQ(selected_rows(1), std::vector<int>{99});
    // The middle: position 49, top 44.
    Got.clear();
    int mid = SB[0].tr_y1 + (SB[0].tr_y2 - SB[0].tr_y1) / 2;
    SendMessage(MSG_TOUCHDOWN, SB[0].x + 5, mid, 0, 0);
    SendMessage(MSG_TOUCHUP, SB[0].x + 5, mid, 0, 0);
    EXPECT_EQ(Got, (std::vector<Msg>{sel(1, 49, 1), sb(0, 0, 49)}));
    EXPECT_EQ(LS_GetTopLine(1), 44);
    // The bar is told the new view at the next tick.
    tick();
    EXPECT_EQ(SB[0].position, 44);
    EXPECT_EQ(SB[0].visible, 10);
    EXPECT_EQ(SB[0].total, 100);
}

TEST_F(List, ArrowsInSingleSelectKeepAMargin)
{
    struct Row {
        int cursor, top, kind;
        int new_cursor, new_top;
    } rows[] = {
        {7, 0, 2, 8, 1},    // at top + visible - 2: top = row - visible + 3
        {5, 0, 2, 6, 0},    // inside the margins: top stays
        {1, 0, 1, 0, 0},    // row - 2 kept at 0
        {10, 8, 1, 9, 7},   // above top + 2: top = row - 2
        {99, 90, 2, 99, 90} // the last row stays
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.cursor);
        create({def(1, {60, 100, 100}, 10, kX, kY, 0, 1, 0)});
        fill(1, 100);
        LS_SetNowLine(1, r.cursor);
        LS_SetTopLine(1, r.top);
        Got.clear();
        SendMessage(LMSG_SBSEL, r.kind, 0, r.kind == 1 ? -1 : 1, 0);
        EXPECT_EQ(LS_GetNowLine(1), r.new_cursor);
        EXPECT_EQ(LS_GetTopLine(1), r.new_top);
        EXPECT_EQ(selected_rows(1), std::vector<int>{r.new_cursor});
        ASSERT_EQ(Got.size(), 2u);
        EXPECT_EQ(Got[0], sel(1, r.new_cursor, 1));
    }
}

TEST_F(List, ArrowsInMultiSelectMoveOnlyTheTop)
{
    create({def(1, {60, 100, 100}, 10, kX, kY, 0, 0, 0)});
    fill(1, 15);
    LS_SetMS(1, 1);
    for (int i = 0; i < 8; i++)
        SendMessage(LMSG_SBSEL, 2, 0, 1, 0);
    EXPECT_EQ(LS_GetTopLine(1), 5);
    EXPECT_EQ(LS_GetNowLine(1), 0);
    SendMessage(LMSG_SBSEL, 1, 0, -1, 0);
    EXPECT_EQ(LS_GetTopLine(1), 4);
    // Only the list whose scroll bar asked moves.
    SendMessage(LMSG_SBSEL, 1, 1, -1, 0);
    EXPECT_EQ(LS_GetTopLine(1), 4);
}

TEST_F(List, WheelNotches)
{
    create({def(1, {60, 100, 100}, 10, kX, kY, 0, 1, 0), def(2, {100}, 5, 500, 100, 0, 1, 1)});
    struct Row {
        int x, y, button, ret, nx, ny;
    } rows[] = {
        {kX + 5, kY + 5, 4, 1, 372, 100},     // inside the list: the up arrow
        {kX + 5, kY + 5, 5, 1, 372, 399},     // down: the down arrow's bottom
        {372 + 45, 399, 4, 1, 372, 100},      // inside the bar
        {372 + 46, 200, 4, 0, 372 + 46, 200}, // beside it
        {550, 120, 4, 0, 550, 120},           // the list without a scroll bar ignores it
    };
    for (const Row &r : rows) {
        int16_t x = static_cast<int16_t>(r.x), y = static_cast<int16_t>(r.y);
        EXPECT_EQ(LS_ConvPosForWheel(&x, &y, r.button), r.ret) << r.x << "," << r.y;
        EXPECT_EQ(x, r.nx);
        EXPECT_EQ(y, r.ny);
    }
    EXPECT_EQ(SB[1].in_use, 0);
}

// ---- calls

TEST_F(List, NoListAnswers)
{
    create({def(1, {60, 100, 100}, 10, kX, kY, 0, 1, 0)});
    const int n = 3;
    EXPECT_EQ(LS_SetData(n, 0, 0, "x"), -1);
    EXPECT_EQ(LS_GetData(n, 0, 0), nullptr);
    EXPECT_EQ(LS_GetNData(n), -1);
    EXPECT_EQ(LS_SetNData(n, 1), -1);
    EXPECT_EQ(LS_SetNowLine(n, 0), -1);
    EXPECT_EQ(LS_GetNowLine(n), -1);
    EXPECT_EQ(LS_SetTopLine(n, 0), -1);
    EXPECT_EQ(LS_GetTopLine(n), -1);
    EXPECT_EQ(LS_RedrawData(n), -1);
    EXPECT_EQ(LS_ClearData(n), -1);
    EXPECT_EQ(LS_SetSplit(n, 1), -1);
    EXPECT_EQ(LS_SetSplitSel(n, 1), -1);
    EXPECT_EQ(LS_GetSplitSel(n), -1);
    EXPECT_EQ(LS_IsSelected(n, 0), 0);
    EXPECT_EQ(LS_GetSelected(n), -2);
    EXPECT_EQ(LS_SetSelected(n, 0, 1), -1);
    EXPECT_EQ(LS_ChangeSelByStr(n, "x"), -1);
    EXPECT_EQ(LS_SetFromN(n, 0, 1, 0), -1);
    EXPECT_EQ(LS_SetStatus(n, 0, 0, 1), -1);
    EXPECT_EQ(LS_SetHStatus(n, 0, 1), -1);
    EXPECT_EQ(LS_SetVStatus(n, 0, 1), -1);
    EXPECT_EQ(LS_HeaderDisable(n, 0, 1), -1);
    EXPECT_EQ(LS_SetHeadStr(n, 0, "x"), -1);
    EXPECT_EQ(LS_SetGrouplin(n, 0, 1), -1);
    EXPECT_EQ(LS_GetMS(n), 0);
    EXPECT_EQ(LS_GetALL(n), 0);
    EXPECT_EQ(LS_SetMS(n, 1), -1);
    EXPECT_EQ(LS_SetALL(n, 1), -1);
    // Out of range rows and columns.
    EXPECT_EQ(LS_SetSelected(1, 0, 1), -2); // no rows in use yet
    EXPECT_EQ(LS_SetStatus(1, 12, 0, 1), -2);
    EXPECT_EQ(LS_SetStatus(1, 0, -1, 1), -2);
    EXPECT_EQ(LS_SetHStatus(1, 12000, 1), -2);
    EXPECT_EQ(LS_SetVStatus(1, -1, 1), -2);
    EXPECT_EQ(LS_HeaderDisable(1, 12, 1), -2);
    EXPECT_EQ(LS_SetHeadStr(1, -1, "x"), -2);
    EXPECT_EQ(LS_SetGrouplin(1, 12, 1), -2);
    EXPECT_EQ(LS_GetSelected(1), -1);
}

TEST_F(List, DataCellsAndDefaults)
{
    create({def(1, {60, 100, 100}, 10, kX, kY, 1, 1, 0)});
    const char *a = "alpha", *b = "beta";
    EXPECT_EQ(LS_SetData(1, 0, 4, a), 0);
    EXPECT_EQ(LS_GetNData(1), 5);
    EXPECT_EQ(LS_GetData(1, 0, 4), a); // the pointer, not a copy
    LS_SetNowLine(1, 4);
    EXPECT_EQ(LS_SetData(1, -1, -1, b), 0); // split column of the cursor row
    EXPECT_EQ(LS_GetData(1, 1, 4), b);
    EXPECT_EQ(LS_GetData(1, -1, -1), b);
    EXPECT_EQ(LS_SetData(1, 0, 2, a), 0);
    EXPECT_EQ(LS_GetNData(1), 5); // never lowered by a write
    EXPECT_EQ(LS_SetNData(1, 3), 0);
    EXPECT_EQ(LS_GetNData(1), 3);
}

// The buffer holds 12000 rows of 12 columns: writes beyond it are refused,
// a count beyond it is cut, and a view far down draws only on the screen.
TEST_F(List, LongerThanTheBuffer)
{
    create({def(1, {60, 100, 100}, 10, kX, kY, 0, 1, 0)});
    EXPECT_EQ(LS_SetData(1, 0, 11999, "last"), 0);
    EXPECT_EQ(LS_GetNData(1), 12000);
    EXPECT_EQ(LS_SetData(1, 0, 12000, "x"), -2);
    EXPECT_EQ(LS_SetData(1, 12, 0, "x"), -2);
    EXPECT_EQ(LS_GetNData(1), 12000);
    EXPECT_EQ(LS_GetData(1, 0, 12000), nullptr);
    EXPECT_EQ(LS_GetData(1, 12, 0), nullptr);
    EXPECT_STREQ(LS_GetData(1, 0, 11999), "last");
    EXPECT_EQ(LS_SetNData(1, 20000), 0);
    EXPECT_EQ(LS_GetNData(1), 12000);
    LS_SetNowLine(1, 50000);
    EXPECT_EQ(LS_GetNowLine(1), 11999);
    EXPECT_EQ(LS_GetTopLine(1), 11990);
    LS_SetTopLine(1, 11995);
    tick();
    EXPECT_EQ(px(kX + 5, row_y(9)), 0x005A6Eu); // row 12004: an empty band
    LS_SetTopLine(1, INT_MAX);
    tick();
    EXPECT_EQ(px(kX + 5, row_y(0)), 0x005A6Eu);
    Clock += 1000;
    SendMessage(MSG_TOUCHDOWN, kX + 70, row_y(3), 0, 0);
    EXPECT_EQ(LS_GetNowLine(1), 11999);
    // Thumb and arrows at the end of a full buffer.
    SendMessage(LMSG_SBSEL, 0, 0, 99999, 0);
    EXPECT_EQ(LS_GetNowLine(1), 11999);
    SendMessage(LMSG_SBSEL, 2, 0, 1, 0);
    EXPECT_EQ(LS_GetNowLine(1), 11999);
    EXPECT_EQ(LS_GetTopLine(1), 11990);
    EXPECT_EQ(LS_SetFromN(1, 11998, INT_MAX, 0), 0);
    EXPECT_EQ(LS_IsSelected(1, 11998), 1);
    EXPECT_EQ(LS_IsSelected(1, 11999), 1);
}

TEST_F(List, SetNowLine)
{
    create({def(1, {60, 100, 100}, 10, kX, kY, 0, 1, 0)});
    fill(1, 100);
    struct Row {
        int row, ret, cursor, top;
    } rows[] = {{50, 0, 50, 45}, {3, 0, 3, 0}, {97, 0, 97, 90}, {200, 0, 99, 90}};
    for (const Row &r : rows) {
        EXPECT_EQ(LS_SetNowLine(1, r.row), r.ret);
        EXPECT_EQ(LS_GetNowLine(1), r.cursor);
        EXPECT_EQ(LS_GetTopLine(1), r.top);
        EXPECT_EQ(selected_rows(1), std::vector<int>{r.cursor});
    }
    EXPECT_EQ(LS_SetNowLine(1, -1), 1);
    EXPECT_EQ(selected_rows(1), std::vector<int>{});
}

// A negative row hides the selection highlight of every list until the
// next touch.
TEST_F(List, NowLineDisableHidesEveryHighlight)
{
    create({def(1, {60, 100, 100}, 10, kX, kY, 0, 1, 0), def(2, {100}, 5, 500, 100, 0, 1, 0)});
    fill(1, 5);
    LS_SetData(2, 0, 0, "A");
    LS_SetData(2, 0, 1, "B");
    tick();
    EXPECT_EQ(px(590, 100 + 22 + 11), 0x00C8F0u); // list 2 row 0 selected
    EXPECT_EQ(LS_SetNowLine(1, -1), 1);
    LS_RedrawData(2);
    tick();
    EXPECT_EQ(px(590, 100 + 22 + 11), 0x005A6Eu);
    EXPECT_EQ(LS_IsSelected(2, 0), 1); // hidden, not cleared
    tap(5, 5);
    LS_RedrawData(2);
    tick();
    EXPECT_EQ(px(590, 100 + 22 + 11), 0x00C8F0u);
    // A scroll-bar request ends it too, whichever bar asked.
    LS_SetNowLine(1, -1);
    SendMessage(LMSG_SBSEL, 1, 3, -1, 0);
    LS_RedrawData(2);
    tick();
    EXPECT_EQ(px(590, 100 + 22 + 11), 0x00C8F0u);
}

TEST_F(List, SetFromN)
{
    struct Row {
        int from, n, mode;
        int top;
        std::vector<int> rows;
    } rows[] = {
        {20, 3, 1, 18, {20, 21, 22}},
        {20, 3, 0, 7, {20, 21, 22}},
        {20, 3, 2, 15, {20, 21, 22}},
        {20, 3, 3, 16, {20, 21, 22}},
        {98, 5, 1, 90, {98, 99}},
        {-2, 4, 1, 0, {0, 1}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.from * 10 + r.mode);
        create({def(1, {60, 100, 100}, 10, kX, kY, 0, 1, 0)});
        fill(1, 100);
        LS_SetTopLine(1, 7);
        EXPECT_EQ(LS_SetFromN(1, r.from, r.n, r.mode), 0);
        EXPECT_EQ(LS_GetTopLine(1), r.top);
        EXPECT_EQ(selected_rows(1), r.rows);
    }
}

TEST_F(List, SelectionCalls)
{
    create({def(1, {60, 100, 100}, 10, kX, kY, 1, 0, 0)});
    fill(1, 6);
    // Split mode: ALL selects only the split column.
    LS_SetALL(1, 1);
    EXPECT_EQ(LS_GetMS(1), 1);
    EXPECT_EQ(selected_rows(1), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    LS_SetSplitSel(1, 2);
    EXPECT_EQ(LS_IsSelected(1, 3), 0);
    LS_SetALL(1, 0);
    EXPECT_EQ(selected_rows(1), std::vector<int>{});
    // Multi-select off: the cursor row alone.
    LS_SetNowLine(1, 4);
    LS_SetMS(1, 0);
    EXPECT_EQ(LS_GetMS(1), 0);
    EXPECT_EQ(LS_GetALL(1), 0);
    EXPECT_EQ(selected_rows(1), std::vector<int>{4});
    // By the text of column 0.
    EXPECT_EQ(LS_ChangeSelByStr(1, "R2"), 0);
    EXPECT_EQ(selected_rows(1), std::vector<int>{2});
    EXPECT_EQ(LS_GetNowLine(1), 2);
    EXPECT_EQ(LS_ChangeSelByStr(1, "none"), 0);
    EXPECT_EQ(selected_rows(1), std::vector<int>{2});
    // SetSelected writes every column.
    EXPECT_EQ(LS_SetSelected(1, 5, 1), 0);
    EXPECT_EQ(LS_GetSelected(1), 2);
    EXPECT_EQ(LS_IsSelected(1, 5), 1);
    // In multi-select mode ChangeSelByStr does nothing.
    LS_SetMS(1, 1);
    std::vector<int> before = selected_rows(1);
    LS_ChangeSelByStr(1, "R3");
    EXPECT_EQ(selected_rows(1), before);
    // Split off in single mode clears and selects the cursor row.
    LS_SetMS(1, 0);
    LS_SetSplit(1, 0);
    EXPECT_EQ(selected_rows(1), std::vector<int>{LS_GetNowLine(1)});
    // ClearData keeps split and multi-select.
    LS_SetMS(1, 1);
    LS_SetStatus(1, 0, 1, 2);
    EXPECT_EQ(LS_ClearData(1), 0);
    EXPECT_EQ(LS_GetNData(1), 0);
    EXPECT_EQ(LS_GetNowLine(1), 0);
    EXPECT_EQ(LS_GetTopLine(1), 0);
    EXPECT_EQ(LS_GetMS(1), 1);
    EXPECT_EQ(LS_GetData(1, 0, 1), nullptr);
    LS_SetNData(1, 3);
    EXPECT_EQ(selected_rows(1), std::vector<int>{});
}

// ---- drawing

struct CellCase {
    int status;
    bool selected;
    uint32_t fill, text;
};
const CellCase kCells[] = {
    {0, false, 0x005A6E, 0xFFFFFF}, {1, false, 0x005A6E, 0x787878}, {2, false, 0x005A6E, 0xFF0000},
    {3, false, 0x005A6E, 0xFFFF00}, {4, false, 0x14323C, 0xFFFFFF}, {5, false, 0x14323C, 0x787878},
    {0, true, 0x00C8F0, 0x000000},  {1, true, 0x8C8C8C, 0x505050},  {2, true, 0xF00000, 0x000000},
    {3, true, 0xA0E632, 0x000000},  {4, true, 0x00C8F0, 0x000000},  {5, true, 0x8C8C8C, 0x000000},
};

TEST_F(List, CellColoursByStatus)
{
    // Column 0 is a group of its own; columns 1 and 2 one group.
    create({def(1, {60, 100, 100}, 12, kX, kY, 0, 0, 0, 0, -1, -1, {1, 999})});
    LS_SetMS(1, 1);
    for (int i = 0; i < 12; i++) {
        LS_SetData(1, 0, i, "A");
        LS_SetData(1, 1, i, "A");
        LS_SetHStatus(1, i, kCells[i].status);
    }
    LS_SetSelected(1, 0, 0);
    for (int i = 0; i < 12; i++)
        LS_SetSelected(1, i, kCells[i].selected);
    tick();
    for (int i = 0; i < 12; i++) {
        const CellCase &c = kCells[i];
        SCOPED_TRACE(i);
        int top = kY + 22 * (i + 1);
        EXPECT_EQ(px(kX + 40, top + 10), c.fill);
        EXPECT_EQ(px(kX + 5, top + 8), c.text);
        EXPECT_EQ(px(kX + 1, top), 0x146E82u);
        EXPECT_EQ(px(kX + 1, top + 21), 0x00465Au);
        if (c.selected) {
            EXPECT_EQ(px(kX + 59, top + 10), 0x005A6Eu);
            EXPECT_EQ(px(kX + 58, top + 10), c.fill);
        } else {
            EXPECT_EQ(px(kX + 58, top + 10), 0x003246u);
            EXPECT_EQ(px(kX + 59, top + 10), 0x328CA0u);
        }
        EXPECT_EQ(px(kX + 159, top + 10), c.fill); // column 1 ends no group
    }
}

TEST_F(List, HeaderAndCursorColours)
{
    create({def(1, {60, 100, 20}, 5, kX, kY, 1, 1, 0, 0, -1, -1, {1, 999})});
    fill(1, 3);
    LS_HeaderDisable(1, 2, 1);
    LS_SetNowLine(1, 1);
    tick();
    EXPECT_EQ(px(kX + 40, kY + 3), 0x003241u);
    EXPECT_EQ(px(kX + 59, kY + 3), 0x00141Eu);  // separator after group 1
    EXPECT_EQ(px(kX + 159, kY + 3), 0x003241u); // no separator inside a group
    EXPECT_EQ(px(kX + 179, kY + 3), 0x00141Eu); // nor after the last column
    EXPECT_EQ(px(kX + 5, kY + 7), 0xB4FFC8u);
    EXPECT_EQ(px(kX + 65, kY + 7), 0x00FFFFu);  // split column
    EXPECT_EQ(px(kX + 163, kY + 7), 0x787878u); // disabled, narrow: at cx + 2
    // Column 0 of the cursor row in split mode is cyan; others white.
    EXPECT_EQ(px(kX + 5, kY + 44 + 8), 0x00FFFFu);
    EXPECT_EQ(px(kX + 5, kY + 22 + 8), 0xFFFFFFu);
    // The vertical status disables the header exactly for status 1.
    LS_SetVStatus(1, 0, 1);
    tick();
    EXPECT_EQ(px(kX + 5, kY + 7), 0x787878u);
    EXPECT_EQ(px(kX + 5, kY + 22 + 8), 0x787878u);
    LS_SetVStatus(1, 0, 2);
    tick();
    EXPECT_EQ(px(kX + 5, kY + 7), 0xB4FFC8u);
}

TEST_F(List, Icons)
{
    create({def(1, {60, 100, 100}, 11, kX, kY, 0, 0, 0)});
    LS_SetMS(1, 1);
    const char *icons[] = {"_RISING",   "_FALLING", "_LEVEL",   "_OP_Lock", "_OP_Lock", "_ROUNDCHECK",
                           "_CL_Lock", "_CL_Lock", "_CL_Lock", "_ANY",     "_UNKNOWN"};
    for (int r = 0; r < 11; r++)
        LS_SetData(1, 0, r, icons[r]);
    LS_SetSelected(1, 0, 0);
    for (int r : {4, 7, 8})
        LS_SetSelected(1, r, 1);
    LS_SetStatus(1, 0, 7, 1); // grey text on a selected cell
    tick();
    auto top = [](int r) { return kY + 22 * (r + 1); };
    // Rising: high line at +4 from +10 to +21, low at +16.
    EXPECT_EQ(px(kX + 15, top(0) + 4), 0xFFFFFFu);
    EXPECT_EQ(px(kX + 7, top(0) + 16), 0xFFFFFFu);
    EXPECT_EQ(px(kX + 7, top(0) + 4), 0x005A6Eu);
    // Falling: the other way round.
    EXPECT_EQ(px(kX + 15, top(1) + 16), 0xFFFFFFu);
    EXPECT_EQ(px(kX + 7, top(1) + 4), 0xFFFFFFu);
    // Level: low to +15, vertical at +16, high from +16.
    EXPECT_EQ(px(kX + 10, top(2) + 16), 0xFFFFFFu);
    EXPECT_EQ(px(kX + 16, top(2) + 10), 0xFFFFFFu);
    EXPECT_EQ(px(kX + 20, top(2) + 4), 0xFFFFFFu);
    EXPECT_TRUE(picture_at("Lock_Off_List", kX + 8, top(3) + 2, 50, 19));
    EXPECT_TRUE(picture_at("Lock_Off_List_Rev", kX + 8, top(4) + 2, 50, 19));
    EXPECT_TRUE(picture_at("Round_List", kX + 2, top(5) + 2, 50, 19));
    EXPECT_TRUE(picture_at("Lock_On_List", kX + 10, top(6) + 2, 50, 19));
    EXPECT_TRUE(picture_at("Lock_On_List_Gry", kX + 10, top(7) + 2, 50, 19));
    EXPECT_TRUE(picture_at("Lock_On_List_Rev", kX + 10, top(8) + 2, 50, 19));
    // Any: both levels at the ends and a cross between.
    EXPECT_EQ(px(kX + 7, top(9) + 4), 0xFFFFFFu);
    EXPECT_EQ(px(kX + 7, top(9) + 16), 0xFFFFFFu);
    EXPECT_EQ(px(kX + 24, top(9) + 4), 0xFFFFFFu);
    EXPECT_EQ(px(kX + 15, top(9) + 9), 0xFFFFFFu);
    EXPECT_EQ(px(kX + 15, top(9) + 11), 0xFFFFFFu);
    // An unknown "_" name is text.
    EXPECT_EQ(px(kX + 5, top(10) + 8), 0xFFFFFFu);
}

// ---- scroll bars

class ScrollBar : public List {
protected:
    // Bar 0 at x 500, y 100, 300 tall: track (500,140)-(545,359).
    void SetUp() override
    {
        List::SetUp();
        row_.slots[0] = {OBJ_PC, &kRecorder, 0};
        row_.slots[1] = {};
        ASSERT_EQ(CreateScrollBar(0, 500, 100, 300), 0);
    }
    static void proc(int msg, int ax, int bx = 0, int cx = 0) { ScrollBarProc(msg, ax, bx, cx, 0); }
    // One pixel where the two pictures differ (relative to the corner).
    static bool differ(const char *a, const char *b, int *dx, int *dy)
    {
        SDL_Surface *p = GFX_Get(a), *q = GFX_Get(b);
        if (!p || !q)
            return false;
        for (int y = 0; y < std::min(p->h, q->h); y++)
            for (int x = 0; x < std::min(p->w, q->w); x++)
                if (menu_kit::surface_rgb(p, x, y) != menu_kit::surface_rgb(q, x, y)) {
                    *dx = x;
                    *dy = y;
                    return true;
                }
        return false;
    }
};

TEST_F(ScrollBar, GeometryAndBadIndexes)
{
    const ScrollBarRecord b = SB_GetInfo(0);
    EXPECT_EQ(b.in_use, 1);
    EXPECT_EQ((std::vector<int>{b.up_x1, b.up_y1, b.up_x2, b.up_y2}), (std::vector<int>{500, 100, 540, 139}));
    EXPECT_EQ((std::vector<int>{b.dw_x1, b.dw_y1, b.dw_x2, b.dw_y2}), (std::vector<int>{500, 360, 545, 399}));
    EXPECT_EQ((std::vector<int>{b.tr_x1, b.tr_y1, b.tr_x2, b.tr_y2}), (std::vector<int>{500, 140, 545, 359}));
    EXPECT_EQ((std::vector<int>{b.position, b.visible, b.total}), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ((std::vector<int>{b.up_redraw, b.dw_redraw, b.tr_redraw}), (std::vector<int>{1, 1, 1}));
    for (int i : {4, -1}) {
        EXPECT_EQ(CreateScrollBar(i, 0, 0, 100), -1);
        EXPECT_EQ(CloseScrollBar(i), -1);
        EXPECT_EQ(SB_SetPosition(i, 0, 0, 0), -1);
        EXPECT_EQ(SB_SetPositionRedraw(i, 0, 0, 0), -1);
    }
    EXPECT_EQ(CloseScrollBar(0), 0);
    EXPECT_EQ(SB[0].in_use, 0);
    proc(MSG_TOUCHDOWN, 510, 110);
    EXPECT_TRUE(Got.empty());
    EXPECT_EQ(CreateScrollBar(3, 10, 10, 100), 0);
    EXPECT_EQ(CloseScrollBarAll(), 0);
    EXPECT_EQ(SB[3].in_use, 0);
}

struct TrackCase {
    const char *name;
    int position, visible, total;
    int top, bottom; // thumb lines, -1: no thumb
};
const TrackCase kTracks[] = {
    {"empty", 0, 0, 0, -1, -1},
    {"all visible", 0, 10, 5, -1, -1},
    {"quarter", 25, 50, 100, 140 + 54, 140 + 164},
    {"short thumb", 500, 1, 1000, 140 + 101, 140 + 116},
    {"short at the bottom", 999, 1, 1000, 359 - 16, 359 - 1},
    {"short at the top", 0, 1, 1000, 140, 155},
};

TEST_F(ScrollBar, TrackDrawing)
{
    for (const TrackCase &c : kTracks) {
        SCOPED_TRACE(c.name);
        TDL_FillRect(0, 0, 799, 599, 0x123456);
        EXPECT_EQ(SB_SetPositionRedraw(0, c.position, c.visible, c.total), 0);
        EXPECT_EQ(SB[0].tr_redraw, 0);
        for (int y = 140; y <= 359; y++) {
            uint32_t want = 0x003241;
            if (y == c.top)
                want = 0x648CA0;
            else if (y == c.bottom)
                want = 0x001428;
            else if (y > c.top && y < c.bottom)
                want = 0x366372;
            ASSERT_EQ(px(520, y), want) << y;
        }
        if (c.top >= 0) {
            EXPECT_EQ(px(544, c.top + 1), 0x366372u);
            EXPECT_EQ(px(545, c.top + 1), 0x003241u); // the fill stops at x2 - 1
            EXPECT_EQ(px(544, c.top), 0x648CA0u);
            EXPECT_EQ(px(545, c.top), 0x003241u); // lines are x2 - x1 long
        }
        EXPECT_EQ(px(520, 139), 0x123456u);
        EXPECT_EQ(px(520, 360), 0x123456u);
    }
    // SB_SetPosition only marks; the next tick draws.
    TDL_FillRect(0, 0, 799, 599, 0x123456);
    SB_SetPosition(0, 25, 50, 100);
    EXPECT_EQ(px(520, 250), 0x123456u);
    proc(MSG_TICK, 10);
    EXPECT_EQ(px(520, 250), 0x366372u);
    // A closed bar is not drawn at once.
    CloseScrollBar(0);
    TDL_FillRect(0, 0, 799, 599, 0x123456);
    SB_SetPositionRedraw(0, 25, 50, 100);
    EXPECT_EQ(px(520, 250), 0x123456u);
}

TEST_F(ScrollBar, ThumbTouchAndDrag)
{
    SB_SetPosition(0, 0, 10, 100);
    struct Row {
        int y, pos;
    } rows[] = {{140, 0}, {359, 99}, {249, 49}};
    for (const Row &r : rows) {
        Got.clear();
        proc(MSG_TOUCHDOWN, 520, r.y);
        proc(MSG_TOUCHUP, 520, r.y);
        EXPECT_EQ(Got, std::vector<Msg>{sb(0, 0, r.pos)}) << r.y;
    }
    Got.clear();
    proc(MSG_TOUCHDOWN, 520, 140);
    proc(MSG_DRAG, 520, 359, 1);
    proc(MSG_DRAG, 520, 100, 1); // above the track: limited to 0
    proc(MSG_DRAG, 520, 0x1000000 + 359, 1); // only the low 24 bits count
    proc(MSG_DRAG, 520, 249, 0); // without the button
    proc(MSG_TOUCHUP, 520, 249);
    proc(MSG_DRAG, 520, 249, 1); // after the release
    EXPECT_EQ(Got, (std::vector<Msg>{sb(0, 0, 0), sb(0, 0, 99), sb(0, 0, 0), sb(0, 0, 99)}));
}

TEST_F(ScrollBar, ShortBarDoesNotDivideByZero)
{
    ASSERT_EQ(CreateScrollBar(1, 600, 100, 81), 0);
    SB_SetPosition(1, 0, 1, 10);
    proc(MSG_TOUCHDOWN, 610, 140);
    EXPECT_EQ(Got, std::vector<Msg>{sb(0, 1, 0)});
}

TEST_F(ScrollBar, HeldArrowRepeats)
{
    proc(MSG_TOUCHDOWN, 510, 380);
    EXPECT_EQ(Got, std::vector<Msg>{sb(2, 0, 1)});
    std::vector<int> sent_at; // tick numbers (10 ms each) that sent
    for (int t = 1; t <= 45; t++) {
        size_t before = Got.size();
        proc(MSG_TICK, 10);
        if (Got.size() > before)
            sent_at.push_back(t);
    }
    EXPECT_EQ(sent_at, (std::vector<int>{30, 35, 40, 45}));
    proc(MSG_TOUCHUP, 510, 380);
    size_t n = Got.size();
    for (int t = 0; t < 40; t++)
        proc(MSG_TICK, 10);
    EXPECT_EQ(Got.size(), n);
    for (const Msg &m : Got)
        EXPECT_EQ(m, sb(2, 0, 1));
}

TEST_F(ScrollBar, UpArrowTouchArea)
{
    struct Row {
        int x, y;
        bool hit;
    } rows[] = {{500, 100, true}, {540, 139, true}, {541, 120, false}, {545, 120, false}, {499, 120, false}};
    for (const Row &r : rows) {
        Got.clear();
        proc(MSG_TOUCHDOWN, r.x, r.y);
        proc(MSG_TOUCHUP, r.x, r.y);
        EXPECT_EQ(Got.size(), r.hit ? 1u : 0u) << r.x << "," << r.y;
        if (r.hit) {
            EXPECT_EQ(Got[0], sb(1, 0, -1));
        }
    }
    // The down arrow is 46 wide.
    Got.clear();
    proc(MSG_TOUCHDOWN, 545, 399);
    EXPECT_EQ(Got, std::vector<Msg>{sb(2, 0, 1)});
}

TEST_F(ScrollBar, ArrowPicturesAndIgnoreRedraw)
{
    int dx = 0, dy = 0;
    ASSERT_TRUE(differ("SB_up_on", "SB_up_off", &dx, &dy));
    proc(MSG_TICK, 10);
    EXPECT_TRUE(picture_at("SB_up_off", 500, 100));
    EXPECT_TRUE(picture_at("SB_dw_off", 500, 360));
    // Pressed and drawn pressed.
    proc(MSG_TOUCHDOWN, 510, 110);
    proc(MSG_TICK, 10);
    EXPECT_TRUE(picture_at("SB_up_on", 500, 100));
    proc(MSG_TOUCHUP, 510, 110);
    proc(MSG_TICK, 10);
    EXPECT_TRUE(picture_at("SB_up_off", 500, 100));
    // A synthetic touch after SB_IgnoreRedraw(1): the message goes, the
    // arrow is not drawn pressed, and the next redraw draws normally.
    Got.clear();
    SB_IgnoreRedraw(1);
    proc(MSG_TOUCHDOWN, 510, 110);
    EXPECT_EQ(Got, std::vector<Msg>{sb(1, 0, -1)});
    proc(MSG_TICK, 10);
    EXPECT_EQ(px(500 + dx, 100 + dy), menu_kit::surface_rgb(GFX_Get("SB_up_off"), dx, dy));
    proc(MSG_TOUCHUP, 510, 110);
    proc(MSG_TOUCHDOWN, 510, 110);
    proc(MSG_TICK, 10);
    EXPECT_TRUE(picture_at("SB_up_on", 500, 100));
}

} // namespace
