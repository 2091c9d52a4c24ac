// The file areas of the FM2 object (thumbnail grids of stills and clips
// with their scroll bars) and its folder strips: creation, geometry,
// scrolling, the wheel, drawing every tick, touches and the selection
// helpers the Frame Memory pages call.
#include "qx2/framemem/a_fm2_local.h"

#include "qx2/draw/scrollbar.h"
#include "qx2/draw/tdl.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/text.h"

#include <cstring>

namespace fm2 {

// Slots fill from the front and File_area_num counts them, so loops bounded by the count use the
// pointers without a null check. Touches, scrolling and list changes mostly set redraw flags,
// which area_tick turns into pixels on its next pass.
FileArea *File_area[2] = {};
int File_area_num = 0;
// Filled from the front in the same way. The strips are drawn by folder_tick and freed by
// FM2_DestoryFolderAreaALL.
FolderArea *Folder_area[2] = {};
int Folder_area_num = 0;

namespace {

constexpr uint32_t kBackClip = 0x899A57, kBackStill = 0x505050;
constexpr int kFolderX = 115, kFolderW = 60, kFolderH = 46, kFolderPitch = 70, kMoreX = 620;
// Also the paging step: a strip starts at position 0 or 7, so its two pages reach 14 positions,
// enough for the 12 that folder_count lets through.
constexpr int kFoldersShown = 7;

// Returns null for a missing list and for an index outside 0 to shown - 1. Callers depend on this
// both for cells past the end of the list and for a selected index that points at nothing.
FileListItem *item(const FileList *l, int i)
{
    if (!l || !l->items || i < 0 || i >= l->shown)
        return nullptr;
    return l->items[i];
}

// The half a card shows in front: sub when show-sub is set or the item has
// no main half.
int shown_half(const FileList *l, int i)
{
    // 1 stands for the sub half and 0 for the main half; an index without an item also gives 0.
    const FileListItem *it = item(l, i);
    return it && (it->show_sub || !FM2_IsFileListMain(l, i)) ? 1 : 0;
}

// Only the area in slot 0 can match. The count test keeps a null area from matching an empty slot
// 0.
bool field_view(const FileArea *a) { return word(7) && File_area_num > 0 && File_area[0] == a; }

// The selected-channel output as a list item's kind and name; false when
// the channel shows neither a still nor a clip.
bool out_item(int *clip, char *name, int size)
{
    const FMOutEntry &o = Out[Select];
    if (shows_still(Select)) {
        *clip = 0;
        // The first character of the output's name is skipped before it is compared with list
        // names. The test for an empty name keeps the copy from starting beyond the terminator.
        ktr_strncpy(name, o.name[0] ? o.name + 1 : "", static_cast<unsigned>(size));
        return true;
    }
    if (shows_clip(Select)) {
        char frame[8];
        *clip = 1;
        // The frame part is split off and dropped; only the name is compared with the list. A
        // failed split makes the whole result false, although *clip is already set by then.
        return FMCtrl_DivClipName(o.name, name, frame, size, sizeof frame) == 0;
    }
    return false;
}

// A negative count becomes 0, which draws an empty strip, and anything above 12 is cut so that two
// pages are enough.
int folder_count()
{
    int n = FMCtrl_GetFolderNum();
    return n < 0 ? 0 : n > 12 ? 12 : n;
}

// Paints the cells whose item has its redraw flag set and runs the press countdowns of visible
// items. An area whose cells is still 0 has not been through FM2_DispFileArea and is skipped.
void draw_area(FileArea *a, int ms)
{
    FileList *l = a->list;
    if (!l || a->cells <= 0)
        return;
    // Kept in a local because the list's flag is cleared below, while the cell loop still has to
    // know that this is a full redraw.
    bool all = l->redraw_all != 0;
    if (all) {
        // The request goes to every shown item, not just the visible ones; a flag outside the
        // window stays set until its cell is walked.
        for (int i = 0; i < l->shown; i++)
            if (FileListItem *it = item(l, i))
                it->redraw = 1;
        l->redraw_all = 0;
    }
    int m = a->frame_w;
    for (int k = 0; k < a->cells; k++) {
        int x = cell_left(a, k), y = cell_top(a, k), i = a->first + k;
        FileListItem *it = item(l, i);
        if (!it) {
            // Cells past the end of the list are blacked only on a full redraw, for instance after
            // a scroll. On other ticks there is nothing new to erase.
            if (all)
                clear_cell(a, x, y);
            continue;
        }
        // When the time runs out, redraw is set before the test below, so the card is drawn
        // released in this same tick.
        if (it->countdown > 0) {
            it->countdown -= ms;
            if (it->countdown <= 0) {
                it->countdown = 0;
                it->redraw = 1;
            }
        }
        if (!it->redraw)
            continue;
        it->redraw = 0;
        // Erases the whole cell, including the offset of the second half and the frame_w margin,
        // so an old selection frame or rear card does not remain when the halves swap.
        TDL_FillRectS(x - m, y - m, x + a->pair_x + a->card_w - 1 + m, y + a->pair_y + a->card_h - 1 + m, kBlack);
        bool pair = FM2_IsFileListPair(l, i) != 0;
        if (pair) {
            // The rear card takes the place the front one leaves: with show_sub it lies at the
            // cell's origin and the front is shifted by pair_x and pair_y, otherwise the other way
            // round.
            int bx = it->show_sub ? x : x + a->pair_x, by = it->show_sub ? y : y + a->pair_y;
            TDL_FillRectS(bx, by, bx + a->card_w - 1, by + a->card_h - 1, it->clip ? kBackClip : kBackStill);
        }
        int half = shown_half(l, i);
        // An item that has only a sub half is not shifted; its card stays at the cell's origin.
        bool front_sub = it->show_sub && FM2_IsFileListMain(l, i);
        int fx = front_sub ? x + a->pair_x : x, fy = front_sub ? y + a->pair_y : y;
        if (it->selected) {
            // The selection frame is a filled rectangle, so it must be painted before the card;
            // painted afterwards it would hide the card. Cyan marks the item at l->selected, amber
            // any other selected one.
            int sx = it->show_sub ? x + a->pair_x : x, sy = it->show_sub ? y + a->pair_y : y;
            TDL_FillRectS(sx - m, sy - m, sx + a->card_w - 1 + m, sy + a->card_h - 1 + m,
                          i == l->selected ? kCyan : kAmber);
        }
        SDL_Surface *pic = it->countdown > 0 ? (it->clip ? G_FMCLIP_down : G_FMSTILL_down)
                                             : (it->clip ? G_FMCLIP_up : G_FMSTILL_up);
        // 0 is unselected, 1 the list's current item, 2 another selected item; draw_card turns
        // these into white, cyan and amber names.
        int sel = !it->selected ? 0 : i == l->selected ? 1 : 2;
        draw_card(a, fx, fy, pic, it->countdown > 0, sel, FM2_GetFileListRegId(l, i, half),
                  FM2_GetFileListName(l, i));
        if (it->clip) {
            // The badges move one pixel with a pressed card, as the picture and name do in
            // draw_card.
            int s = it->countdown > 0 ? 1 : 0;
            int nx = fx + a->name_x + s, ny = fy + a->name_y + s;
            if (FMCtrl_IsClipExtended(it->index)) {
                TDL_FillRectAS(nx + 49, ny - 36, nx + 58, ny - 25, kBlack, 128);
                TDL_SymbolS(nx + 50, ny - 35, "E", 3, kGreen);
            }
            if (FMCtrl_GetClipAncillary(it->index) == 1) {
                TDL_FillRectAS(nx + 49, ny - 21, nx + 58, ny - 10, kBlack, 128);
                TDL_SymbolS(nx + 50, ny - 20, "A", 3, kAmber);
            }
        }
        TDL_UpdateRect(x - m, y - m, x + a->pair_x + a->card_w - 1 + m, y + a->pair_y + a->card_h - 1 + m);
    }
}

// Paints one page of the strip and its More button in full, then updates the screen once for all
// of it.
void draw_folders(FolderArea *f)
{
    f->redraw = 0;
    int count = folder_count();
    for (int k = 0; k < kFoldersShown; k++) {
        int p = f->first + k, x = f->x + f->pitch * k, y = f->y;
        // Places past the last folder are blanked, which matters on the second page: with 12
        // folders and first at 7, k = 5 gives position 12, so the last two places stay empty.
        if (p >= count) {
            TDL_FillRectS(x, y, x + f->width, y + f->height, kStripBg);
            continue;
        }
        bool on = p == f->selected;
        put_clipped(x, y, on ? G_PSELm_on : G_PSELm_off, x, y, x + f->width, y + f->height);
        TDL_SymbolBS(x + 5, y + 8, 50, 40, FMCtrl_GetFolderName(p), 3, on ? kBlack : kWhite, 0);
        // amber starts as -1, which no position equals, so a new strip has no underline.
        if (p == f->amber) {
            TDL_LineHS(x + 5, y + 38, 48, kAmber);
            TDL_LineHS(x + 5, y + 39, 48, 0xC86E05);
            TDL_LineHS(x + 5, y + 40, 48, kAmber);
        }
    }
    int mx = f->more_x, y = f->y;
    // Up to seven folders fit on one page and the button is blanked. folder_touch uses the same
    // limit, so an invisible button does not react.
    if (count < 8) {
        TDL_FillRectS(mx, y, mx + 60, y + 46, kStripBg);
    } else {
        bool pressed = f->more_countdown > 0;
        int s = pressed ? 1 : 0;
        put_clipped(mx + s, y + s, pressed ? G_PSELm_on : G_PSELm_off, mx, y, mx + 60, y + 46);
        TDL_SymbolS(mx + 9 + s, y + 18 + s, f->first ? "More <" : "More >", 3, kAmber);
    }
    TDL_UpdateRect(114, y - 1, 681, y + 47);
}

// Strips hold positions, not folder numbers: selected, amber and first are all compared in this
// unit.
int position_of(int folder) { return FMCtrl_GetIsFolderIdx(folder); }

} // namespace

// Compares pointers only and does not read through area, so a pointer that is not in the table is
// turned down without being dereferenced.
bool area_registered(const FileArea *area)
{
    for (int i = 0; i < File_area_num; i++)
        if (area && File_area[i] == area)
            return true;
    return false;
}

// Cells are numbered row by row: with 5 columns, cell 7 is column 2 of row 1. The columns test
// avoids a division by zero in an area whose geometry is not yet filled in.
int cell_left(const FileArea *a, int k) { return a->columns > 0 ? (k % a->columns) * a->pitch_x + a->left : a->left; }

int cell_top(const FileArea *a, int k) { return a->columns > 0 ? (k / a->columns) * a->pitch_y + a->top : a->top; }

// Covers the card at the cell's origin with both edges included; the margin and the shifted half
// of a pair lie outside it.
bool in_card(const FileArea *a, int left, int top, int x, int y)
{
    return x >= left && x <= left + a->card_w - 1 && y >= top && y <= top + a->card_h - 1;
}

// Keeps first within the list and passes the position to the scroll bar in rows. With 23 items, 5
// columns and 3 rows, last is 22 / 5 - 3 + 1 = 2, so first goes no higher than 10 and the bar is
// told of 5 rows.
void clamp_first(FileArea *a)
{
    int n = a->columns, r = a->rows, s = a->list ? a->list->shown : 0;
    if (n < 1)
        return;
    int last = (s - 1) / n - r + 1;
    if (a->first > n * last)
        a->first = n * last;
    // Must come second: a list shorter than the page gives a negative last. Four items in 3 rows
    // of 5 give last = -2 and first = -10, which is brought back to 0 here.
    if (a->first < 0)
        a->first = 0;
    SB_SetPosition(a->sb_index, a->first / n, r, (s - 1) / n + 1);
}

// Blacks the same rectangle that draw_area clears for a card, so nothing of the card is left, and
// updates the screen itself.
void clear_cell(const FileArea *a, int x, int y)
{
    int m = a->frame_w;
    int x2 = x + a->pair_x + a->card_w - 1 + m, y2 = y + a->pair_y + a->card_h - 1 + m;
    TDL_FillRectS(x - m, y - m, x2, y2, kBlack);
    TDL_UpdateRect(x - m, y - m, x2, y2);
}

void draw_card(const FileArea *a, int x, int y, SDL_Surface *pic, int pressed, int selected_kind, int reg,
               const char *name)
{
    int s = pressed ? 1 : 0;
    put_clipped(x, y, pic, x, y, x + a->card_w - 1, y + a->card_h - 1);
    int bx = x + a->pic_x + s, by = y + a->pic_y + s;
    TDL_FillRectS(bx, by, bx + a->pic_w - 1, by + a->pic_h - 1, kBlack);
    // A negative register, or one without a thumbnail, leaves the black box standing.
    SDL_Surface *t = reg >= 0 ? FMCtrl2_GetThumbnailMulti(reg, 1) : nullptr;
    // Centres the thumbnail. One larger than the box gets a negative offset, such as (60 - 64) / 2
    // = -2, and the clip rectangle cuts both sides.
    if (t)
        put_clipped(bx + (a->pic_w - t->w) / 2, by + (a->pic_h - t->h) / 2, t, bx, by, bx + a->pic_w - 1,
                    by + a->pic_h - 1);
    uint32_t colour = selected_kind == 1 ? kCyan : selected_kind == 2 ? kAmber : kWhite;
    TDL_SymbolWAddS(x + a->name_x + s, y + a->name_y + s, a->card_w - a->name_x - 1, name ? name : "", "..", 3,
                    colour);
}

void area_tick(int ms)
{
    for (int i = 0; i < File_area_num; i++)
        draw_area(File_area[i], ms);
}

// Returns 1 for a hit on a card place even when no item is there, and 0 when no card place was
// hit. The press is only marked here; the list's selection is left to whoever handles the message.
int area_touch(int x, int y)
{
    for (int i = 0; i < File_area_num; i++) {
        FileArea *a = File_area[i];
        for (int k = 0; k < a->cells; k++) {
            if (!in_card(a, cell_left(a, k), cell_top(a, k), x, y))
                continue;
            if (FileListItem *it = item(a->list, a->first + k)) {
                it->countdown = kPressMs;
                it->redraw = 1;
                SendMessage(LMSG_FMREGSEL, MsgArg(a), a->first + k, 0, 0);
            }
            return 1;
        }
    }
    return 0;
}

// Kind 0 sets the row absolutely, kinds 1 and 2 add a signed number of rows, and other kinds are
// ignored.
void area_scroll_one(FileArea *a, intptr_t kind, intptr_t value)
{
    if (!a || a->columns < 1)
        return;
    int n = a->columns, old = a->first;
    long v = static_cast<long>(value);
    // Bounded before the multiplication: with at most 1000 cells in a displayed area, the product
    // stays within 100 million and fits an int. The real limit is set by clamp_first.
    if (v > 100000 || v < -100000)
        v = v > 0 ? 100000 : -100000;
    // The thumb reports the row it stands on counted from 0, the position
    // the area itself gives the bar (first / columns).
    if (kind == 0)
        a->first = static_cast<int>(v * n);
    else if (kind == 1 || kind == 2)
        a->first += static_cast<int>(v * n);
    else
        return;
    clamp_first(a);
    // Compared after clamping, so scrolling on at either end does not repaint the page.
    if (a->first != old && a->list)
        a->list->redraw_all = 1;
}

void area_scroll(intptr_t kind, intptr_t bar, intptr_t value)
{
    for (int i = 0; i < File_area_num; i++)
        if (File_area[i]->sb_index == bar)
            area_scroll_one(File_area[i], kind, value);
}

// index is a register id when what is 1 and a clip index when it is 2; other values do nothing.
void area_model_change(intptr_t index, intptr_t what)
{
    for (int i = 0; i < File_area_num; i++) {
        if (what == 1)
            FM2_DispFileAreaRegId(File_area[i], static_cast<int>(index));
        else if (what == 2)
            FM2_DispFileAreaClip(File_area[i], static_cast<int>(index));
    }
}

void folder_tick(int ms)
{
    for (int i = 0; i < Folder_area_num; i++) {
        FolderArea *f = Folder_area[i];
        if (f->more_countdown > 0) {
            f->more_countdown -= ms;
            if (f->more_countdown <= 0) {
                f->more_countdown = 0;
                // The page turns when the press time ends, not at the touch, so the button is seen
                // pressed first. first only swaps between 0 and 7.
                f->first = f->first ? 0 : kFoldersShown;
                f->redraw = 1;
            }
        }
        if (f->redraw)
            draw_folders(f);
    }
}

// Returns 1 when a button place was hit, even if nothing happens. Buttons are 60 wide at a pitch
// of 70, so from 115 the first reaches 174, the next begins at 185, and the gap between them
// returns 0.
int folder_touch(int x, int y)
{
    for (int i = 0; i < Folder_area_num; i++) {
        FolderArea *f = Folder_area[i];
        if (y < f->y || y > f->y + kFolderH - 1)
            continue;
        if (x >= f->more_x && x <= f->more_x + 59) {
            if (folder_count() > kFoldersShown) {
                f->more_countdown = kPressMs;
                f->redraw = 1;
            }
            return 1;
        }
        for (int k = 0; k < kFoldersShown; k++) {
            int x0 = f->x + f->pitch * k;
            if (x < x0 || x > x0 + 59)
                continue;
            int p = f->first + k;
            if (p >= folder_count())
                return 1;
            f->redraw = 1;
            // Touching the folder already selected only repaints the strip; the message goes out
            // only on a change.
            if (p != f->selected) {
                f->selected = p;
                SendMessage(LMSG_FMFOLDERCHANGE, MsgArg(f), p, 0, 0);
            }
            return 1;
        }
    }
    return 0;
}

// Only forgets the pointers and counts; the memory is freed by the two DestoryALL functions.
void area_reset()
{
    for (FileArea *&a : File_area)
        a = nullptr;
    File_area_num = 0;
    for (FolderArea *&f : Folder_area)
        f = nullptr;
    Folder_area_num = 0;
}

} // namespace fm2

using namespace fm2;

// The block comes zeroed and is registered at once, but with cells at 0 it neither draws nor takes
// touches. The caller fills in the geometry and then calls FM2_DispFileArea.
FileArea *FM2_CreateFileArea()
{
    if (File_area_num >= 2) {
        Log_Output(3, LOGMOD_FMEM, "FM2: a third file area refused");
        return nullptr;
    }
    auto *a = static_cast<FileArea *>(GDL_Calloc(1, sizeof(FileArea)));
    if (!a)
        return nullptr;
    a->list = FM2_CreateFileList();
    // Without a list the area is given back before it is registered, so every registered area
    // starts out with a list.
    if (!a->list) {
        GDL_Free(a);
        return nullptr;
    }
    a->first = 0;
    File_area[File_area_num++] = a;
    return a;
}

int FM2_DispFileArea(FileArea *area)
{
    if (!area_registered(area))
        return -1;
    // Both counts are tested before the product, otherwise two negative ones would multiply to an
    // acceptable number.
    if (area->columns < 1 || area->rows < 1 || area->columns * area->rows > 1000) {
        Log_Output(3, LOGMOD_FMEM, "FM2: file area of %d x %d cells refused", area->columns, area->rows);
        return -1;
    }
    area->cells = area->columns * area->rows;
    CreateScrollBar(area->sb_index, area->sb_x, area->sb_y, area->sb_height);
    // Must follow CreateScrollBar, because clamp_first sets the position of that bar.
    clamp_first(area);
    return 0;
}

int FM2_DestoryFileAreaALL()
{
    for (int i = 0; i < File_area_num; i++) {
        // The list goes first, since its pointer is read from the area that is freed next.
        FM2_DestoryFileList(File_area[i]->list);
        GDL_Free(File_area[i]);
        File_area[i] = nullptr;
    }
    File_area_num = 0;
    return 0;
}

int FM2_GetFileAreaThumbLeft(const FileArea *area, int k) { return area ? cell_left(area, k) : 0; }
int FM2_GetFileAreaThumbTop(const FileArea *area, int k) { return area ? cell_top(area, k) : 0; }

namespace {
// Shared end of the move functions: they may pass any first, negative or past the end, because it
// is clamped here. The page is redrawn even if first stays the same.
int move_to(FileArea *area, int first)
{
    if (!area || area->columns < 1)
        return -1;
    area->first = first;
    clamp_first(area);
    if (area->list)
        area->list->redraw_all = 1;
    return 0;
}
} // namespace

// Puts the row of item i at the top: with 5 columns, item 7 gives first = 5. A negative i goes to
// the start.
int FM2_MoveFileArea(FileArea *area, int i)
{
    if (!area || area->columns < 1)
        return -1;
    return move_to(area, (i < 0 ? 0 : i / area->columns) * area->columns);
}

// Puts the row of item i at the bottom: with 5 columns and 3 rows, item 17 is in row 3, so first =
// 5 * 4 - 15 = 5 and items 5 to 19 are shown.
int FM2_MoveFileAreaLast(FileArea *area, int i)
{
    if (!area || area->columns < 1)
        return -1;
    return move_to(area, area->columns * ((i < 0 ? 0 : i / area->columns) + 1) - area->cells);
}

// Rows count from 1 here, so row 1 gives first = 0.
int FM2_MoveFileAreaPage(FileArea *area, int row)
{
    if (!area || area->columns < 1)
        return -1;
    if (row < -100000 || row > 100000)
        row = row < 0 ? -100000 : 100000;
    return move_to(area, (row - 1) * area->columns);
}

// Selects the first item with this kind and name and returns its index. When none matches it
// returns -1 and changes neither the selection nor the position.
int FM2_MoveFileAreaName(FileArea *area, const char *name, int clip, int keep)
{
    if (!area || !area->list || !name)
        return -1;
    FileList *l = area->list;
    int found = -1;
    for (int i = 0; i < l->shown && found < 0; i++) {
        const FileListItem *it = item(l, i);
        if (it && it->clip == (clip ? 1 : 0) && !std::strcmp(FM2_GetFileListName(l, i), name))
            found = i;
    }
    if (found < 0)
        return -1;
    // The old mark is cleared before the new one is set, so finding the same item again leaves it
    // selected.
    if (FileListItem *old = item(l, l->selected)) {
        old->selected = 0;
        old->redraw = 1;
    }
    FM2_MoveFileArea(area, found);
    l->selected = found;
    FileListItem *it = item(l, found);
    it->selected = 1;
    it->redraw = 1;
    // keep is a wanted first index. If the item is also visible from there, the page goes back to
    // it and does not jump; a negative keep switches this off.
    if (keep >= 0 && found >= keep && found <= keep + area->cells - 1)
        move_to(area, keep);
    return found;
}

int FM2_MoveFileAreaProc(FileArea *area)
{
    int clip = 0;
    char name[16];
    if (!area || !out_item(&clip, name, sizeof name))
        return -1;
    return FM2_MoveFileAreaName(area, name, clip, -1);
}

// Marks the matching items without moving the page or touching l->selected, so a match elsewhere
// gets the amber frame. With no still or clip on the output, all marks are cleared.
int FM2_SetFileAreaProc(FileArea *area)
{
    if (!area || !area->list)
        return -1;
    int clip = 0;
    char name[16];
    bool any = out_item(&clip, name, sizeof name);
    FileList *l = area->list;
    for (int i = 0; i < l->shown; i++) {
        FileListItem *it = item(l, i);
        if (!it)
            continue;
        // any must be tested first, because name may hold nothing usable when out_item fails.
        uint8_t want = any && it->clip == clip && !std::strcmp(FM2_GetFileListName(l, i), name) ? 1 : 0;
        if (it->selected != want) {
            it->selected = want;
            it->redraw = 1;
        }
    }
    return 0;
}

// Looks only at the visible cells and compares the register each one shows. In the field view that
// register comes straight from the item's index and show_sub.
int FM2_DispFileAreaRegId(FileArea *area, int reg)
{
    if (!area || !area->list || reg < 0)
        return -1;
    FileList *l = area->list;
    bool field = field_view(area);
    for (int k = 0; k < area->cells; k++) {
        int i = area->first + k;
        FileListItem *it = item(l, i);
        if (!it)
            break;
        int half = field ? it->show_sub : shown_half(l, i);
        int r = field ? FMCtrl_GetStillRegId(it->index, it->show_sub) : FM2_GetFileListRegId(l, i, half);
        if (r == reg)
            it->redraw = 1;
    }
    return 0;
}

// Searches the whole list and flags the first item of this clip, so one off the page is painted
// when it comes into view. While word(6) or word(7) is set it does nothing and returns 0.
int FM2_DispFileAreaClip(FileArea *area, int clip)
{
    if (!area || !area->list)
        return -1;
    if (word(6) || word(7))
        return 0;
    FileList *l = area->list;
    for (int i = 0; i < l->shown; i++) {
        FileListItem *it = item(l, i);
        if (it && it->clip && it->index == clip) {
            it->redraw = 1;
            break;
        }
    }
    return 0;
}

int FM2_ConvPosForWheel(int16_t *x, int16_t *y, int button)
{
    if (!x || !y || !Awake)
        return 0;
    for (int i = 0; i < File_area_num; i++) {
        const FileArea *a = File_area[i];
        // The region runs from the area's left edge to 45 pixels past the bar's left edge, so the
        // wheel works over the cards as well as over the bar.
        if (*x >= a->left && *x <= a->sb_x + 45 && *y >= a->top && *y <= a->sb_y + a->sb_height - 1) {
            *x = static_cast<int16_t>(a->sb_x);
            *y = static_cast<int16_t>(button == 4 ? a->sb_y : a->sb_y + a->sb_height - 1);
            // The position now lies on the bar: button 4 gives its top end, any other button its
            // bottom end.
            return 1;
        }
    }
    return 0;
}

FolderArea *FM2_CreateFolderArea(int y, int folder)
{
    if (Folder_area_num >= 2) {
        Log_Output(3, LOGMOD_FMEM, "FM2: a third folder strip refused");
        return nullptr;
    }
    auto *f = static_cast<FolderArea *>(GDL_Calloc(1, sizeof(FolderArea)));
    if (!f)
        return nullptr;
    f->x = kFolderX;
    f->y = y;
    f->selected = position_of(folder);
    // Opens the page that holds the selected folder: position 6 is still on the first, 7 starts
    // the second.
    f->first = f->selected > 6 ? kFoldersShown : 0;
    f->more_countdown = 0;
    f->redraw = 1;
    f->width = kFolderW;
    f->height = kFolderH;
    f->pitch = kFolderPitch;
    f->more_x = kMoreX;
    f->amber = -1;
    Folder_area[Folder_area_num++] = f;
    return f;
}

// Takes a folder number but returns its position. Unlike a touch it sends no message, so a handler
// of the change may call it without starting another.
int FM2_SetFolderAreaSelect(FolderArea *area, int folder)
{
    if (!area)
        return -1;
    area->selected = position_of(folder);
    area->first = area->selected > 6 ? kFoldersShown : 0;
    area->redraw = 1;
    return area->selected;
}

int FM2_SetFolderAreaAmber(FolderArea *area, int folder)
{
    if (!area)
        return -1;
    area->amber = position_of(folder);
    area->redraw = 1;
    return area->amber;
}

int FM2_DestoryFolderAreaALL()
{
    for (int i = 0; i < Folder_area_num; i++) {
        GDL_Free(Folder_area[i]);
        Folder_area[i] = nullptr;
    }
    Folder_area_num = 0;
    return 0;
}
