// File areas and folder strips of the FM2 object: creation limits,
// scrolling and its clamping, the selection helpers, touches, the wheel,
// the drawing of cards and of the strip.
#include "qx2/draw/scrollbar.h"
#include "qx2/draw/tdl.h"
#include "qx2/framemem/a_fm2_local.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "tests/qx2/support/fm2_kit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace fm2_kit;

constexpr uint32_t StillRecall = 0x25110000, FileMove = 0x25440000, StillFreeze = 0x25120000;
constexpr uint32_t Cyan = 0x00DDD4, Amber = 0xE48B1B, White = 0xFFFFFF, Bg = 0x100E18;

std::string still(int n)
{
    char t[16];
    std::snprintf(t, sizeof t, "S%04d", n);
    return t;
}

// The layout most pages use, with the Still Recall page's grid.
void still_recall_layout(FileArea *a)
{
    a->card_w = 68, a->card_h = 56;
    a->pitch_x = 80, a->pitch_y = 66;
    a->pic_w = 56, a->pic_h = 32, a->pic_x = 5, a->pic_y = 3;
    a->name_x = 5, a->name_y = 40;
    a->pair_x = 6, a->pair_y = 4;
    a->frame_w = 2;
    a->sb_index = 1, a->sb_x = 545, a->sb_y = 327, a->sb_height = 190;
    a->columns = 5, a->rows = 3;
    a->left = 110, a->top = 327;
}

class Fm2Area : public Fm2Test {
protected:
    // n main stills named M0001 ... in the default folder.
    void stills(int n)
    {
        bank(256);
        for (int i = 1; i <= n; i++)
            reg(i, "M" + still(i).substr(1));
        sent();
    }
    // A grid of the stills (type 1) or clips (0) of folder 0.
    FileArea *grid(int type = 1)
    {
        FileArea *a = FM2_CreateFileArea();
        EXPECT_NE(a, nullptr);
        if (!a)
            return nullptr;
        still_recall_layout(a);
        FM2_InitFileListFolder(a->list, type, 0, 0);
        EXPECT_EQ(FM2_DispFileArea(a), 0);
        return a;
    }
    static FileListItem &item(FileArea *a, int i) { return *a->list->items[i]; }
    static void scroll(int kind, int bar, int value) { SendMessage(LMSG_SBSEL, kind, bar, value, 0); }
};

TEST_F(Fm2Area, AtMostTwoAreasAndTwoStrips)
{
    show(fm_fmem2_file_move, FileMove, {"Frame Memory", "File", "Move"});
    Log_SetLevel(3);
    FileArea *a = FM2_CreateFileArea(), *b = FM2_CreateFileArea();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a->list, nullptr);
    EXPECT_EQ(a->first, 0);
    EXPECT_EQ(FM2_CreateFileArea(), nullptr);
    EXPECT_NE(log().find("a third file area refused"), std::string::npos);
    FolderArea *f = FM2_CreateFolderArea(80, 0), *g = FM2_CreateFolderArea(400, 0);
    ASSERT_NE(f, nullptr);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(FM2_CreateFolderArea(480, 0), nullptr);
    EXPECT_EQ(f->x, 115);
    EXPECT_EQ(f->y, 80);
    EXPECT_EQ(f->width, 60);
    EXPECT_EQ(f->height, 46);
    EXPECT_EQ(f->pitch, 70);
    EXPECT_EQ(f->more_x, 620);
    EXPECT_EQ(f->amber, -1);
    EXPECT_EQ(f->selected, 0);
    // An area that was not made here is refused.
    FileArea stray{};
    still_recall_layout(&stray);
    EXPECT_EQ(FM2_DispFileArea(&stray), -1);
    // A grid without cells is refused.
    EXPECT_EQ(FM2_DispFileArea(a), -1);
    still_recall_layout(a);
    EXPECT_EQ(FM2_DispFileArea(a), 0);
    EXPECT_EQ(a->cells, 15);
    EXPECT_EQ(FM2_GetFileAreaThumbLeft(a, 7), 110 + 2 * 80);
    EXPECT_EQ(FM2_GetFileAreaThumbTop(a, 7), 327 + 66);
    ScrollBarRecord sb = SB_GetInfo(1);
    EXPECT_EQ(sb.in_use, 1);
    EXPECT_EQ(sb.x, 545);
    EXPECT_EQ(sb.height, 190);
    FM2_DestoryFileAreaALL();
    FM2_DestoryFolderAreaALL();
    EXPECT_EQ(fm2::File_area_num, 0);
    EXPECT_EQ(fm2::Folder_area_num, 0);
    EXPECT_NE(FM2_CreateFileArea(), nullptr);
    EXPECT_NE(FM2_CreateFolderArea(80, 0), nullptr);
}

TEST_F(Fm2Area, ThirteenStillsInFiveByThreeDoNotScroll)
{
    stills(13);
    show(fm_fmem2_still_recall, StillRecall, {"Frame Memory", "Still", "Recall"});
    FileArea *a = grid();
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->list->shown, 13);
    scroll(0, 1, 3);
    EXPECT_EQ(a->first, 0);
    ScrollBarRecord sb = SB_GetInfo(1);
    EXPECT_EQ(sb.position, 0);
    EXPECT_EQ(sb.visible, 3);
    EXPECT_EQ(sb.total, 3);
    scroll(2, 1, 1);
    EXPECT_EQ(a->first, 0);
    // Another scroll bar's message is not this area's.
    scroll(0, 0, 3);
    EXPECT_EQ(a->first, 0);
}

TEST_F(Fm2Area, ScrollingAndMovingClampToTheLastTopRow)
{
    stills(23); // rows 0-4; the last allowed top row is 2
    show(fm_fmem2_still_recall, StillRecall, {"Frame Memory", "Still", "Recall"});
    FileArea *a = grid();
    ASSERT_NE(a, nullptr);
    a->list->redraw_all = 0;
    scroll(2, 1, 1);
    EXPECT_EQ(a->first, 5);
    EXPECT_EQ(a->list->redraw_all, 1);
    EXPECT_EQ(SB_GetInfo(1).position, 1);
    EXPECT_EQ(SB_GetInfo(1).total, 5);
    scroll(2, 1, 7);
    EXPECT_EQ(a->first, 10);
    a->list->redraw_all = 0;
    scroll(1, 1, 1); // clamped again: no change, no redraw
    EXPECT_EQ(a->first, 10);
    EXPECT_EQ(a->list->redraw_all, 0);
    scroll(1, 1, -1);
    EXPECT_EQ(a->first, 5);
    // The thumb dragged to row 1 (counted from 0, as the bar counts) shows
    // that row at the top, and the bar stays where it was let go.
    scroll(0, 1, 0);
    EXPECT_EQ(a->first, 0);
    scroll(0, 1, 1);
    EXPECT_EQ(a->first, 5);
    EXPECT_EQ(SB_GetInfo(1).position, 1);
    scroll(0, 1, 2);
    EXPECT_EQ(a->first, 10);
    EXPECT_EQ(SB_GetInfo(1).position, 2);
    scroll(0, 1, -4);
    EXPECT_EQ(a->first, 0);
    scroll(7, 1, 2); // not a kind of scroll
    EXPECT_EQ(a->first, 0);
    EXPECT_EQ(FM2_MoveFileArea(a, 12), 0);
    EXPECT_EQ(a->first, 10);
    FM2_MoveFileArea(a, 22);
    EXPECT_EQ(a->first, 10);
    FM2_MoveFileAreaLast(a, 12);
    EXPECT_EQ(a->first, 0);
    FM2_MoveFileAreaLast(a, 20);
    EXPECT_EQ(a->first, 10);
    FM2_MoveFileAreaPage(a, 2);
    EXPECT_EQ(a->first, 5);
    FM2_MoveFileAreaPage(a, -9);
    EXPECT_EQ(a->first, 0);
    EXPECT_EQ(FM2_MoveFileArea(nullptr, 3), -1);
}

TEST_F(Fm2Area, NamesAndTheChannelOutputSelectItems)
{
    stills(23);
    show(fm_fmem2_still_recall, StillRecall, {"Frame Memory", "Still", "Recall"});
    FileArea *a = grid();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(FM2_MoveFileAreaName(a, "0021", 0, -1), 20);
    EXPECT_EQ(a->list->selected, 20);
    EXPECT_EQ(item(a, 20).selected, 1);
    EXPECT_EQ(a->first, 10);
    EXPECT_EQ(FM2_MoveFileAreaName(a, "0021", 1, -1), -1); // no clip of that name
    EXPECT_EQ(FM2_MoveFileAreaName(a, "0003", 0, 0), 2);   // within the kept page
    EXPECT_EQ(a->first, 0);
    EXPECT_EQ(item(a, 20).selected, 0);
    EXPECT_EQ(FM2_MoveFileAreaName(a, "0017", 0, 0), 16); // outside it
    EXPECT_EQ(a->first, 10);
    EXPECT_EQ(FM2_MoveFileAreaName(a, "nothing", 0, 0), -1);
    EXPECT_EQ(a->list->selected, 16);
    // The selected channel's output.
    EXPECT_EQ(FM2_MoveFileAreaProc(a), -1);
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#M0006");
    EXPECT_EQ(FM2_MoveFileAreaProc(a), 5);
    EXPECT_EQ(a->first, 5);
    FM2_SetFileListSelect(a->list, 9, 1, 0);
    FM2_SetFileAreaProc(a);
    for (int i = 0; i < a->list->shown; i++)
        EXPECT_EQ(item(a, i).selected, i == 5 ? 1 : 0) << i;
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#Black");
    FM2_SetFileAreaProc(a);
    EXPECT_EQ(item(a, 5).selected, 0);
}

TEST_F(Fm2Area, TouchSendsTheItemAndFlashesItsCard)
{
    stills(7);
    show(fm_fmem2_still_recall, StillRecall, {"Frame Memory", "Still", "Recall"});
    FileArea *a = grid();
    ASSERT_NE(a, nullptr);
    tick(10);
    EXPECT_TRUE(menu_kit::picture_at(screen, "FMSTILL_up", 110 + 80, 327, 68, 3));
    touch(110 + 80 + 30, 327 + 20); // cell 1
    LocalMsg m = last(LMSG_FMREGSEL);
    EXPECT_EQ(m.ax, MsgArg(a));
    EXPECT_EQ(m.bx, 1);
    EXPECT_EQ(item(a, 1).countdown, 150);
    EXPECT_EQ(a->list->selected, -1); // the page decides what a touch selects
    tick(10);
    EXPECT_TRUE(menu_kit::picture_at(screen, "FMSTILL_down", 110 + 80, 327, 68, 3));
    tick(140);
    EXPECT_TRUE(menu_kit::picture_at(screen, "FMSTILL_up", 110 + 80, 327, 68, 3));
    Messages.clear();
    touch(110 + 80 + 70, 327 + 20);  // between the cards
    touch(110 + 2 * 80 + 10, 327 + 66 + 20); // cell 7: no item
    touch(110 + 10, 327 + 3 * 66 + 10);      // below the grid
    EXPECT_EQ(count(LMSG_FMREGSEL), 0);
    // On a page without word 5 the cards take no touch.
    show(fm_fmem2_still_freeze, StillFreeze, {"Frame Memory", "Still", "Freeze/Store"});
    touch(110 + 80 + 30, 327 + 20);
    EXPECT_EQ(count(LMSG_FMREGSEL), 0);
}

TEST_F(Fm2Area, CardsOfPairsClipsAndSelections)
{
    bank(256);
    notify("Frame Mem@Status@Extended Capacity#1");
    reg(1, "MPAIR");
    reg(2, "SPAIR");
    reg(3, "MMAIN");
    reg(4, "SSUB");
    reg(5, "MCLP0001");
    reg(6, "MCLP0002");
    reg(0x4000 + 1, "MEXT0001");
    reg(0x4000 + 2, "MEXT0002");
    notify("Frame Mem@Clip@Ancillary Playback Enable#0,MCLP,1");
    thumbnail(3, 0x2060C0);
    sent();
    show(fm_fmem2_file_move, FileMove, {"Frame Memory", "File", "Move"});
    FileArea *s = grid(1), *c = FM2_CreateFileArea();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(c, nullptr);
    still_recall_layout(c);
    c->top = 100;
    c->sb_index = 2;
    FM2_InitFileListFolder(c->list, 0, 0, 0);
    ASSERT_EQ(FM2_DispFileArea(c), 0);
    // Stills by name: CLP0001, CLP0002, MAIN, PAIR, SUB (the extended
    // clip's stills are left out).
    ASSERT_EQ(s->list->shown, 5);
    ASSERT_STREQ(FM2_GetFileListName(s->list, 3), "PAIR");
    ASSERT_EQ(c->list->shown, 2); // CLP, EXT
    FM2_SetFileListSelect(s->list, 3, 1, 0);  // PAIR: selected
    FM2_SetFileListSelect2(s->list, 2, 1, 1); // MAIN: selected, the selected index
    FM2_SetFileListPair(s->list, 3, 1);       // showing its sub half in front
    tick(10);
    auto cell = [](int k) { return 110 + 80 * k; };
    // MAIN: a cyan frame, its thumbnail centred, a cyan name.
    EXPECT_EQ(px(cell(2) - 2, 327 - 2), Cyan);
    EXPECT_EQ(px(cell(2) + 67 + 2, 327 + 55 + 2), Cyan);
    EXPECT_EQ(px(cell(2) + 5 + 20, 327 + 3 + 20), 0x2060C0u);
    EXPECT_EQ(px(cell(2) + 5, 327 + 3), White);
    EXPECT_TRUE(text_at(cell(2) + 5, 327 + 40, "MAIN", 3, Cyan, px(cell(2) + 4, 327 + 40)));
    // PAIR with its sub half in front: the back card at the cell's corner,
    // the amber frame and the front card at the pair offset.
    EXPECT_EQ(px(cell(3) + 1, 327 + 1), 0x505050u);
    EXPECT_EQ(px(cell(3) + 6 - 2, 327 + 4 + 30), Amber);
    EXPECT_TRUE(menu_kit::picture_at(screen, "FMSTILL_up", cell(3) + 6, 327 + 4, 68, 3));
    // SUB (no main half): front at the cell's corner, no back card.
    EXPECT_TRUE(menu_kit::picture_at(screen, "FMSTILL_up", cell(4), 327, 68, 3));
    EXPECT_EQ(px(cell(4) + 6 + 67, 327 + 4 + 55), 0u);
    // Clips: E over the extended one, A over the ancillary one.
    EXPECT_TRUE(menu_kit::picture_at(screen, "FMCLIP_up", 110, 100, 68, 3));
    int nx = 110 + 5, ny = 100 + 40;
    EXPECT_TRUE(text_at(nx + 50, ny - 20, "A", 3, Amber, px(nx + 49, ny - 21)));
    EXPECT_EQ(pixels(nx + 49, ny - 36, nx + 58, ny - 25, 0x00FF00), 0);
    nx += 80;
    EXPECT_TRUE(text_at(nx + 50, ny - 35, "E", 3, 0x00FF00, px(nx + 49, ny - 36)));
    EXPECT_EQ(pixels(nx + 49, ny - 21, nx + 58, ny - 10, Amber), 0);
    // Cells past the last item are cleared only in a redraw-all pass.
    TDL_FillRectS(cell(0), 393, cell(0) + 60, 393 + 50, 0x123456); // cell 5
    tick(10);
    EXPECT_EQ(px(cell(0) + 20, 400), 0x123456u);
    s->list->redraw_all = 1;
    tick(10);
    EXPECT_EQ(px(cell(0) + 20, 400), 0u);
    // Redraw marks of the model's changes.
    item(s, 2).redraw = 0;
    FM2_DispFileAreaRegId(s, 2); // MAIN is register index 2
    EXPECT_EQ(item(s, 2).redraw, 1);
    item(s, 3).redraw = 0;
    FM2_DispFileAreaRegId(s, 0); // PAIR shows its sub half (index 1) in front
    EXPECT_EQ(item(s, 3).redraw, 0);
    FM2_DispFileAreaRegId(s, 1);
    EXPECT_EQ(item(s, 3).redraw, 1);
    item(c, 0).redraw = 0;
    FM2_DispFileAreaClip(c, 0);
    EXPECT_EQ(item(c, 0).redraw, 1);
}

TEST_F(Fm2Area, WheelOverTheStillRecallGridTurnsIntoArrowTouches)
{
    stills(23);
    show(fm_fmem2_still_recall, StillRecall, {"Frame Memory", "Still", "Recall"});
    FileArea *a = grid();
    ASSERT_NE(a, nullptr);
    int16_t x = 300, y = 400;
    EXPECT_EQ(FM2_ConvPosForWheel(&x, &y, 5), 1);
    EXPECT_EQ(x, 545);
    EXPECT_EQ(y, 327 + 190 - 1);
    SendMessage(MSG_TOUCHDOWN, x, y, 0, 0);
    SendMessage(MSG_TOUCHUP, x, y, 0, 0);
    EXPECT_EQ(a->first, 5);
    x = 590, y = 327;
    EXPECT_EQ(FM2_ConvPosForWheel(&x, &y, 4), 1);
    EXPECT_EQ(x, 545);
    EXPECT_EQ(y, 327);
    SendMessage(MSG_TOUCHDOWN, x, y, 0, 0);
    SendMessage(MSG_TOUCHUP, x, y, 0, 0);
    EXPECT_EQ(a->first, 0);
    for (auto [px_, py_] : {std::pair<int, int>{109, 400}, {300, 326}, {591, 400}, {300, 517}}) {
        x = static_cast<int16_t>(px_), y = static_cast<int16_t>(py_);
        EXPECT_EQ(FM2_ConvPosForWheel(&x, &y, 4), 0) << px_ << "," << py_;
        EXPECT_EQ(x, px_);
        EXPECT_EQ(y, py_);
    }
    EXPECT_EQ(FM2_ConvPosForWheel(nullptr, &y, 4), 0);
}

TEST_F(Fm2Area, TwelveFoldersWithTheSelectionOnTheSecondPage)
{
    show(fm_fmem2_still_recall, StillRecall, {"Frame Memory", "Still", "Recall"});
    std::vector<std::pair<int, std::string>> list;
    for (int id = 1; id <= 11; id++) {
        char name[8];
        std::snprintf(name, sizeof name, "F%02d", id);
        list.push_back({id, name});
    }
    folders(list);
    Messages.clear();
    ASSERT_EQ(FMCtrl_GetFolderNum(), 12);
    ASSERT_EQ(FMCtrl_GetFolderIdx(9), 9);
    FolderArea *f = FM2_CreateFolderArea(80, 9);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->selected, 9);
    EXPECT_EQ(f->first, 7);
    tick(10);
    EXPECT_TRUE(menu_kit::picture_at(screen, "PSELm_off", 115, 80, 60, 3));    // position 7
    EXPECT_TRUE(menu_kit::picture_at(screen, "PSELm_on", 115 + 140, 80, 60, 3)); // position 9
    EXPECT_EQ(px(115 + 5 * 70 + 1, 81), Bg);
    EXPECT_EQ(px(115 + 6 * 70 + 59, 80 + 45), Bg);
    EXPECT_TRUE(text_at(620 + 9, 80 + 18, "More <", 3, Amber, px(620 + 8, 80 + 18)));
    // The folder names, wrapped in their boxes.
    EXPECT_TRUE(text_at(115 + 5, 80 + 8, "F07", 3, White, px(115 + 4, 80 + 8)));
    EXPECT_TRUE(text_at(115 + 140 + 5, 80 + 8, "F09", 3, 0, px(115 + 140 + 4, 80 + 8)));
    // More flips to the first seven once its press has run out.
    touch(620 + 20, 80 + 20);
    tick(10);
    EXPECT_TRUE(menu_kit::picture_at(screen, "PSELm_on", 621, 81, 60, 3));
    EXPECT_EQ(f->first, 7);
    tick(150);
    EXPECT_EQ(f->first, 0);
    EXPECT_TRUE(text_at(620 + 9, 80 + 18, "More >", 3, Amber, px(620 + 8, 80 + 18)));
    EXPECT_TRUE(text_at(115 + 5, 80 + 8, "Default.", 3, White, px(115 + 4, 80 + 8)));
    // A folder touched: the message with its position.
    touch(115 + 2 * 70 + 30, 80 + 30);
    LocalMsg m = last(LMSG_FMFOLDERCHANGE);
    EXPECT_EQ(m.ax, MsgArg(f));
    EXPECT_EQ(m.bx, 2);
    EXPECT_EQ(f->selected, 2);
    touch(115 + 2 * 70 + 30, 80 + 30); // the selected one: no message
    EXPECT_EQ(count(LMSG_FMFOLDERCHANGE), 1);
    touch(115 + 2 * 70 + 62, 80 + 30); // the gap
    touch(115 + 30, 80 + 46);          // below
    EXPECT_EQ(count(LMSG_FMFOLDERCHANGE), 1);
    // The amber underline.
    EXPECT_EQ(FM2_SetFolderAreaAmber(f, 3), 3);
    tick(10);
    EXPECT_EQ(px(115 + 3 * 70 + 5, 80 + 38), Amber);
    EXPECT_EQ(px(115 + 3 * 70 + 52, 80 + 39), 0xC86E05u);
    EXPECT_EQ(px(115 + 3 * 70 + 5, 80 + 40), Amber);
    EXPECT_EQ(px(115 + 3 * 70 + 53, 80 + 38), px(115 + 3 * 70 + 53, 80 + 37));
    EXPECT_EQ(FM2_SetFolderAreaSelect(f, 11), 11);
    EXPECT_EQ(f->first, 7);
    EXPECT_EQ(FM2_SetFolderAreaSelect(f, 77), -1);
}

TEST_F(Fm2Area, SevenFoldersOrFewerHaveNoMoreButton)
{
    show(fm_fmem2_still_recall, StillRecall, {"Frame Memory", "Still", "Recall"});
    folders({{1, "Clips"}, {2, "Logos"}});
    Messages.clear();
    FolderArea *f = FM2_CreateFolderArea(80, 2);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->selected, 2);
    EXPECT_EQ(f->first, 0);
    tick(10);
    EXPECT_EQ(pixels(620, 80, 680, 126, Bg), 61 * 47);
    EXPECT_EQ(px(115 + 3 * 70 + 30, 100), Bg);
    touch(620 + 20, 80 + 20);
    EXPECT_EQ(f->more_countdown, 0);
    touch(115 + 3 * 70 + 30, 100); // past the last folder
    EXPECT_EQ(count(LMSG_FMFOLDERCHANGE), 0);
    EXPECT_EQ(f->selected, 2);
    // Strips are drawn on any FM2 page, whatever its row says.
    show(fm_fmem2_still_freeze, StillFreeze, {"Frame Memory", "Still", "Freeze/Store"});
    FM2_DestoryFolderAreaALL();
    f = FM2_CreateFolderArea(400, 1);
    tick(10);
    EXPECT_TRUE(menu_kit::picture_at(screen, "PSELm_on", 115 + 70, 400, 60, 3));
    touch(115 + 30, 420);
    EXPECT_EQ(last(LMSG_FMFOLDERCHANGE).bx, 0);
}

} // namespace
