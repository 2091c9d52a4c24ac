// List object: up to four scrolling tables of a page with a header row,
// a scroll bar, single or multiple selection and a display status per
// cell. The page fills the cells; touches come back as local messages.
#include "qx2/objects/objects.h"
#include "qx2/objects/ls_status.h"
#include "qx2/objects/places.h"

#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/runtime/dispatch.h"

#include <algorithm>
#include <cstring>

namespace {

// These sizes fix the tables inside ListEntry, so a list reserves 144,000 cells however few it
// shows. The field count says how many rows are in use and is held at kRows or below.
constexpr int kRows = 12000, kCols = 12;

struct ListEntry {
    int32_t id, columns, rows, x, y;
    const char *caption[kCols];
    int32_t width[kCols], group[kCols], hdis[kCols];
    int32_t split, single, report_only, scroll_top, scroll_bottom, block;
    // Pointers to the caller's strings, with no copy made here. The strings have to stay valid
    // while the list shows them, and a change to their bytes appears after a redraw is requested.
    const char *text[kRows][kCols];
    int32_t count;
    // With split off, select_row marks all twelve columns, so column 0 can answer for the row.
    // With split on it marks split_col alone, and that column has to be asked instead.
    uint8_t sel[kRows][kCols];
    uint8_t status[kRows][kCols];
    // top is the first row in view and cursor the last row chosen. split_col is the column that
    // selection works on while split is set.
    int32_t top, cursor, split_col;
    int32_t redraw;
    int32_t ms_x1, ms_y1, ms_x2, ms_y2, ms_redraw, ms;
    int32_t all_x1, all_y1, all_x2, all_y2, all_redraw, all;
    int32_t x1, y1, x2, y2;
};

// Used entries are packed from the front, and the first id of zero or less ends the walk in find
// and in the loops below. A gap would hide the lists behind it.
ListEntry List[4];
// Shared by the four lists: while set, draw_list paints selected cells as unselected though their
// marks remain. A touch or a scroll bar message resets it.
int NowLineDisable = 0;
uint32_t sdl_clock() { return SDL_GetTicks(); }
uint32_t LastTouch = 0, LastRelease = 0;
// The value a touch paints. It is chosen at touch down and kept for the drag that follows, so
// sweeping over mixed rows sets them alike instead of flipping them one by one.
int Toggle = 0;

ListEntry *find(int id)
{
    for (int i = 0; i < 4 && List[i].id > 0; i++)
        if (List[i].id == id)
            return &List[i];
    return nullptr;
}

int total_width(const ListEntry &l)
{
    int w = 0;
    for (int c = 0; c < l.columns; c++)
        w += l.width[c];
    return w;
}

// Tells whether a separator belongs at the right edge of col. Group sizes are laid end to end and
// a size of zero or less counts as one column: sizes 2, 3, 0 end groups at columns 1, 4 and 5. The
// last column in use ends a group whatever the sizes say.
bool group_end(const ListEntry &l, int col)
{
    int64_t acc = 0;
    for (int g = 0; g < kCols; g++) {
        int s = l.group[g] > 0 ? l.group[g] : 1;
        acc += s;
        if (col == acc - 1)
            return true;
        if (acc > col)
            return col == l.columns - 1;
    }
    return col == l.columns - 1;
}

void clear_sel(ListEntry &l) { std::memset(l.sel, 0, sizeof l.sel); }

// In split mode the other columns of the row keep their marks, so a caller that wants a lone cell
// lit clears first. Rows outside the table are ignored.
void select_row(ListEntry &l, int row, int v)
{
    if (row < 0 || row >= kRows)
        return;
    if (l.split)
        l.sel[row][l.split_col] = static_cast<uint8_t>(v);
    else
        for (int c = 0; c < kCols; c++)
            l.sel[row][c] = static_cast<uint8_t>(v);
}

// Keeps the last page full: 30 entries in 10 rows allow a top of at most 20. With 5 entries the
// limit would be -5, so the second test brings it to 0.
int clamp_top(const ListEntry &l, int top)
{
    if (top > l.count - l.rows)
        top = l.count - l.rows;
    return top < 0 ? 0 : top;
}

// The common selection step; 0 when it changed something.
int set_selection(ListEntry &l, int row, int col, int v)
{
    // A negative row stands for the cursor and a negative column for split_col, which lets callers
    // re-apply the current selection without knowing where it is.
    if (row < 0)
        row = l.cursor;
    if (row < 0 || row >= kRows)
        return 1;
    int c = col < 0 ? l.split_col : col;
    if (c >= kCols)
        c = kCols - 1;
    // In split mode column 0 acts as a label: touching it addresses the cell in split_col of the
    // same row.
    int cur = l.split ? l.sel[row][c > 0 ? c : l.split_col] : l.sel[row][0];
    if (cur == v)
        return 1;
    // Outside multiple selection a mark can be moved but not removed, so a request for 0 is
    // refused with 2. Otherwise the old marks go before the new one is set.
    if (!l.ms) {
        if (v == 0)
            return 2;
        clear_sel(l);
    }
    if (l.split && col > 0) {
        l.split_col = col;
        l.sel[row][col] = static_cast<uint8_t>(v);
    } else {
        select_row(l, row, v);
    }
    // Block mode reduces the marks to one unbroken run, the one that holds the touched row. With 3
    // to 5 marked, adding 6 gives 3 to 6, while adding 8 leaves 8 alone. Unmarking 4 splits the
    // run and row 4 lies in neither part, so the first part, row 3, survives.
    if (l.block && l.ms) {
        int sc = l.split ? l.split_col : 0;
        int start = -1, end = -1, fs = -1, fe = -1;
        for (int r = 0; r < l.count; r++) {
            if (!l.sel[r][sc])
                continue;
            int s = r;
            while (r + 1 < l.count && l.sel[r + 1][sc])
                r++;
            if (fs < 0)
                fs = s, fe = r;
            if (row >= s && row <= r)
                start = s, end = r;
        }
        if (start < 0)
            start = fs, end = fe;
        clear_sel(l);
        // When the last mark was just removed no run exists and start is still -1; the test on r
        // then skips the loop.
        for (int r = start; r >= 0 && r <= end; r++)
            select_row(l, r, 1);
    }
    // The view scrolls just far enough to show the row: with 10 rows and top 0, choosing row 12
    // moves top to 3.
    l.cursor = row;
    if (row < l.top)
        l.top = row;
    else if (row > l.top + l.rows - 1)
        l.top = row - l.rows + 1;
    l.redraw = 1;
    // A change by hand means the ALL button no longer describes the selection, so it is released
    // and repainted.
    l.all = 0;
    l.all_redraw = 1;
    return 0;
}

void draw_icon(const char *t, int cx, int top, int w, uint32_t colour, bool selected)
{
    int b = w < 30 ? cx + 2 : cx;
    // Both helpers take inclusive end points relative to the cell, hence the + 1: H(5, 9, 16) is
    // five pixels long.
    auto H = [&](int x1, int x2, int y) { TDL_LineHS(b + x1, top + y, x2 - x1 + 1, colour); };
    auto V = [&](int x, int y1, int y2) { TDL_LineVS(b + x, top + y1, y2 - y1 + 1, colour); };
    if (!std::strcmp(t, "_RISING")) {
        H(5, 9, 16), H(22, 26, 16), V(10, 4, 16), V(22, 4, 16), H(10, 21, 4);
    } else if (!std::strcmp(t, "_FALLING")) {
        H(5, 9, 4), H(22, 26, 4), V(10, 4, 16), V(22, 4, 16), H(10, 21, 16);
    } else if (!std::strcmp(t, "_ANY")) {
        H(5, 9, 4), H(22, 26, 4), H(5, 9, 16), H(22, 26, 16);
        for (int i = 0; i < 12; i++) {
            H(10 + i, 10 + i, 4 + i);
            H(10 + i, 10 + i, 16 - i);
        }
    } else if (!std::strcmp(t, "_LEVEL")) {
        H(5, 15, 16), H(16, 26, 4), V(16, 4, 16);
    } else if (!std::strcmp(t, "_OP_Lock")) {
        TDL_PutS(b + 8, top + 2, GFX_Get(selected ? "Lock_Off_List_Rev" : "Lock_Off_List"));
    } else if (!std::strcmp(t, "_CL_Lock")) {
        // For a selected cell draw_list passes colour 0 unless the status is 1, so the colour is
        // what tells the reversed lock from the grey one here.
        TDL_PutS(b + 10, top + 2, GFX_Get(!selected ? "Lock_On_List" : colour == 0 ? "Lock_On_List_Rev" : "Lock_On_List_Gry"));
    } else if (!std::strcmp(t, "_ROUNDCHECK")) {
        TDL_PutS(b + 2, top + 2, GFX_Get(selected ? "Round_List_Rev" : "Round_List"));
    } else {
        return;
    }
}

// Must name the same strings as draw_icon. A name known here but not there would leave the cell
// blank; one known there but not here would be printed as text.
bool is_icon(const char *t)
{
    static const char *const k[] = {"_RISING", "_FALLING", "_ANY", "_LEVEL", "_OP_Lock", "_CL_Lock", "_ROUNDCHECK"};
    for (const char *n : k)
        if (!std::strcmp(n, t))
            return true;
    return false;
}

void draw_list(ListEntry &l)
{
    int W = total_width(l);
    int cx = l.x;
    for (int c = 0; c < l.columns; c++) {
        int w = l.width[c];
        TDL_FillRectS(cx, l.y, cx + w - 1, l.y + 21, 0x003241);
        if (group_end(l, c))
            TDL_LineVS(cx + w - 1, l.y, 22, 0x00141E);
        uint32_t col = (l.split && c == l.split_col) ? 0x00FFFF : l.hdis[c] ? 0x787878 : 0xB4FFC8;
        TDL_SymbolWS(cx + (w >= 30 ? 4 : 2), l.y + 5, w, l.caption[c] ? l.caption[c] : "", 3, col);
        cx += w;
    }
    for (int v = 0; v < l.rows; v++) {
        // LS_SetTopLine accepts large values, so the sum is formed in 64 bits. Rows at or past
        // count are painted as empty background and their cells are not read.
        int64_t row64 = static_cast<int64_t>(l.top) + v;
        int top = l.y + 22 * (v + 1);
        if (row64 >= l.count) {
            TDL_FillRectS(l.x, top, l.x + W - 1, top + 21, 0x005A6E);
        } else {
            int row = static_cast<int>(row64);
            cx = l.x;
            for (int c = 0; c < l.columns; c++) {
                int w = l.width[c];
                int st = l.status[row][c];
                bool selected = l.sel[row][c] && !NowLineDisable;
                uint32_t fill, colour;
                if (!selected) {
                    fill = (st == 4 || st == 5) ? 0x14323C : 0x005A6E;
                    // Statuses 4 and 5 reuse the text colours of 0 and 1 on a darker ground. A
                    // value of 6 or more is looked up as 0, which keeps the index inside the
                    // table.
                    static constexpr uint32_t kText[6] = {0xFFFFFF, 0x787878, 0xFF0000, 0xFFFF00, 0xFFFFFF, 0x787878};
                    // In split mode the label of the cursor row takes the same colour as the
                    // caption of split_col, so row and column together point at the current cell.
                    colour = (l.split && c == 0 && row == l.cursor) ? 0x00FFFF : kText[st < 6 ? st : 0];
                } else {
                    static constexpr uint32_t kFill[6] = {0x00C8F0, 0x8C8C8C, 0xF00000, 0xA0E632, 0x00C8F0, 0x8C8C8C};
                    fill = kFill[st < 6 ? st : 0];
                    colour = st == 1 ? 0x505050 : 0x000000;
                }
                TDL_FillRectS(cx, top, cx + w - 1, top + 21, fill);
                const char *t = l.text[row][c];
                if (t && t[0] == '_' && is_icon(t))
                    draw_icon(t, cx, top, w, colour, selected);
                else if (t)
                    TDL_SymbolWS(cx + (w >= 30 ? 4 : 2), top + 5, w - 4, t, 3, colour);
                if (group_end(l, c)) {
                    if (!selected) {
                        TDL_LineVS(cx + w - 2, top, 22, 0x003246);
                        TDL_LineVS(cx + w - 1, top, 22, 0x328CA0);
                    } else {
                        TDL_LineVS(cx + w - 1, top, 22, 0x005A6E);
                    }
                }
                cx += w;
            }
        }
        TDL_LineHS(l.x, top, W, 0x146E82);
        TDL_LineHS(l.x, top + 21, W, 0x00465A);
    }
    // LS_Create makes no scroll bar for a list that is both single and report-only, so there is
    // none to move.
    if (!(l.single && l.report_only))
        SB_SetPositionRedraw(l.id - 1, l.top, l.rows, l.count);
    TDL_UpdateRect(l.x, l.y, l.x + W, l.y + 22 * l.rows + 22);
    l.redraw = 0;
}

// The flags are dropped even when a list has no such button, so a request does not linger. A
// pressed button shifts its label by one pixel.
void draw_buttons(ListEntry &l)
{
    if (l.ms_redraw && !l.single && !l.report_only) {
        TDL_PutS(l.ms_x1, l.ms_y1, GFX_Get(l.ms ? "LST_on" : "LST_off"));
        const char *cap = l.block ? "Block" : "Plural";
        int d = l.ms ? 1 : 0, bx = l.block ? 1 : 0;
        TDL_SymbolS(l.ms_x1 + 7 + d + bx, l.ms_y1 + 12 + d, cap, 2, 0xFFFFFF);
        TDL_UpdateRect(l.ms_x1, l.ms_y1, l.ms_x2, l.ms_y2);
    }
    l.ms_redraw = 0;
    if (l.all_redraw && ((!l.single && !l.report_only) || (l.block && l.report_only))) {
        TDL_PutS(l.all_x1, l.all_y1, GFX_Get(l.all ? "LST_on" : "LST_off"));
        int d = l.all ? 1 : 0;
        TDL_SymbolS(l.all_x1 + 11 + d, l.all_y1 + 12 + d, "ALL", 2, 0xFFFFFF);
        TDL_UpdateRect(l.all_x1, l.all_y1, l.all_x2, l.all_y2);
    }
    l.all_redraw = 0;
}

// Finds the cell under a point below the header; a point 50 pixels under l.y gives (50 - 22) / 22
// = 1, the second visible row. The row may lie past the data, so callers compare it with count.
// Capping it at kRows still fails that comparison.
bool cell_at(const ListEntry &l, int x, int y, int *row, int *col)
{
    if (y < l.y + 22 || y > l.y + 22 * (l.rows + 1) - 1 || x < l.x)
        return false;
    int cx = l.x;
    for (int c = 0; c < l.columns; c++) {
        if (x < cx + l.width[c]) {
            int64_t r = static_cast<int64_t>(l.top) + (y - l.y - 22) / 22;
            *row = r < kRows ? static_cast<int>(r) : kRows;
            *col = c;
            return true;
        }
        cx += l.width[c];
    }
    return false;
}

// Leaving multiple selection drops the marks and keeps just the cursor row, so the list returns to
// one selected line.
void set_ms(ListEntry &l, int on)
{
    l.ms = on;
    if (!on) {
        l.all = 0;
        clear_sel(l);
        select_row(l, l.cursor, 1);
    }
    l.ms_redraw = l.all_redraw = l.redraw = 1;
}

// Switching ALL on also switches multiple selection on, since single selection could not hold the
// result. Switching it off empties the selection but leaves ms set. A block list that is
// report-only changes just the button state, and its marks stay as they are.
void set_all(ListEntry &l, int on)
{
    l.all = on;
    if (on)
        l.ms = 1;
    if (!(l.block && l.report_only)) {
        clear_sel(l);
        if (on)
            for (int r = 0; r < l.count; r++)
                select_row(l, r, 1);
    }
    l.ms_redraw = l.all_redraw = l.redraw = 1;
}

bool inside(int x, int y, int x1, int y1, int x2, int y2) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }

} // namespace

// A null table closes the scroll bars and returns 1. Otherwise up to four definitions are read,
// ending early at an id of zero or less.
int LS_Create(const void *def, intptr_t)
{
    const auto *t = static_cast<const ListDef *>(def);
    if (!t) {
        for (int i = 0; i < 4; i++)
            if (List[i].id > 0)
                CloseScrollBar(List[i].id - 1);
        return 1;
    }
    int n = 0;
    for (; n < 4 && t[n].id > 0; n++) {
        const ListDef &d = t[n];
        ListEntry &l = List[n];
        // Clears cells, marks and scroll position left by the previous page, so the fields not set
        // below start at zero.
        std::memset(&l, 0, sizeof l);
        l.id = d.id;
        l.columns = d.columns < 1 ? 1 : d.columns > kCols ? kCols : d.columns;
        l.rows = d.rows < 0 ? 0 : d.rows;
        l.x = d.x, l.y = d.y;
        for (int c = 0; c < kCols; c++) {
            l.caption[c] = d.caption[c];
            l.width[c] = d.width[c];
            l.group[c] = d.group[c];
        }
        l.split = d.split, l.single = d.single, l.report_only = d.report_only;
        l.scroll_top = d.scroll_top, l.scroll_bottom = d.scroll_bottom, l.block = d.block;
        l.split_col = 1;
        // The cursor is 0 after the clear, so marking row 0 makes the highlight agree with it from
        // the start.
        if (!l.report_only && l.single)
            select_row(l, 0, 1);
        l.redraw = 1;
        // A report-only list that is not single starts in multiple selection, and no Plural button
        // is drawn to change that. Its scroll arrows therefore move the view and not a cursor.
        l.ms = !l.single && l.report_only;
        int W = total_width(l);
        l.x1 = l.x, l.y1 = l.y, l.x2 = l.x + W - 1, l.y2 = l.y + 22 * (l.rows + 1) - 1;
        // The buttons sit under the table, counted from its right edge. With x 100, W 400 and
        // scroll_bottom 500, the first spans 390 to 437 and ALL 450 to 497, both from y 505 to
        // 539.
        l.ms_x1 = l.x + W - 110, l.ms_y1 = l.scroll_bottom + 5, l.ms_x2 = l.x + W - 63, l.ms_y2 = l.scroll_bottom + 39;
        l.all_x1 = l.x + W - 50, l.all_y1 = l.scroll_bottom + 5, l.all_x2 = l.x + W - 3, l.all_y2 = l.scroll_bottom + 39;
        l.ms_redraw = l.all_redraw = 1;
        // List ids 1 to 4 own scroll bars 0 to 3; LMSG_SBSEL adds the 1 back to find the list.
        if (!(l.single && l.report_only) && l.id >= 1 && l.id <= 4)
            CreateScrollBar(l.id - 1, l.x + W + 2, l.scroll_top, l.scroll_bottom - l.scroll_top);
    }
    if (n < 4)
        List[n].id = 0;
    NowLineDisable = 0;
    return 0;
}

int LS_Proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    int x = static_cast<int>(ax), y = static_cast<int>(bx);
    switch (msg) {
    // Painting happens here alone. Other functions raise redraw flags, so several changes between
    // two ticks cost one repaint.
    case MSG_TICK:
        for (int i = 0; i < 4 && List[i].id > 0; i++) {
            if (List[i].redraw)
                draw_list(List[i]);
            draw_buttons(List[i]);
        }
        break;
    case MSG_TOUCHDOWN: {
        NowLineDisable = 0;
        uint32_t now = LS_Clock();
        // A touch within 150 ms of the last release keeps the old Toggle, so a bouncing finger
        // does not undo its own choice: release at 1000 and touch at 1100 repeats the same value.
        // The unsigned subtraction stays right when the clock wraps.
        bool fresh = now - LastRelease > 150;
        LastTouch = now;
        for (int i = 0; i < 4 && List[i].id > 0; i++) {
            ListEntry &l = List[i];
            int row, col;
            if (cell_at(l, x, y, &row, &col) && row < l.count) {
                if (fresh)
                    Toggle = l.split ? !l.sel[row][col > 0 ? col : l.split_col] : !l.sel[row][0];
                // A report-only list tells the page which cell was touched and leaves its own
                // marks alone. Other lists report when the selection really changed.
                if (l.report_only)
                    SendMessage(LMSG_LISTSEL, l.id, row, col, 0);
                else if (set_selection(l, row, col, Toggle) == 0)
                    SendMessage(LMSG_LISTSEL, l.id, row, col, 0);
            }
        }
        for (int i = 0; i < 4 && List[i].id > 0; i++) {
            ListEntry &l = List[i];
            bool plain = !l.single && !l.report_only;
            if (plain && inside(x, y, l.ms_x1, l.ms_y1, l.ms_x2, l.ms_y2)) {
                set_ms(l, !l.ms);
                SendMessage(LMSG_LISTFLASH, l.id, 0, 0, 0);
            } else if ((plain || (l.block && l.report_only)) && inside(x, y, l.all_x1, l.all_y1, l.all_x2, l.all_y2)) {
                set_all(l, !l.all);
                SendMessage(LMSG_LISTFLASH, l.id, 0, 0, 0);
            }
        }
        // Sent after the selection messages, and also for touches on the header or on empty rows.
        for (int i = 0; i < 4 && List[i].id > 0; i++)
            if (inside(x, y, List[i].x1, List[i].y1, List[i].x2, List[i].y2))
                SendMessage(LMSG_LISTAREASEL, List[i].id, 0, 0, 0);
        break;
    }
    case MSG_TOUCHUP: LastRelease = LS_Clock(); break;
    case MSG_DRAG:
        if (!cx)
            break;
        for (int i = 0; i < 4 && List[i].id > 0; i++) {
            ListEntry &l = List[i];
            int row, col;
            if (l.report_only || !l.ms || !cell_at(l, x, y, &row, &col) || row >= l.count)
                continue;
            // Staying on a cell repeats the same value, which set_selection turns down, so the
            // page is not flooded with messages during a drag.
            if (set_selection(l, row, col, Toggle) == 0)
                SendMessage(LMSG_LISTSEL, l.id, row, col, 0);
        }
        break;
    case LMSG_SBSEL: {
        NowLineDisable = 0;
        ListEntry *lp = find(static_cast<int>(bx) + 1);
        if (!lp)
            break;
        ListEntry &l = *lp;
        // With ax 0 the bar gives a position in cx; 1 steps up and other values step down. A
        // position is centred: with 9 rows, position 20 puts top at 16, within the limits of
        // clamp_top.
        if (ax == 0) {
            int pos = static_cast<int>(cx);
            pos = pos > l.count - 1 ? l.count - 1 : pos;
            pos = pos < 0 ? 0 : pos;
            l.top = clamp_top(l, pos - l.rows / 2);
            if (!l.ms) {
                l.cursor = pos;
                if (l.count > 0 && set_selection(l, pos, -1, 1) == 0)
                    SendMessage(LMSG_LISTSEL, l.id, pos, l.split_col, 0);
            }
            l.redraw = 1;
        } else if (l.count > 0) {
            int step = ax == 1 ? -1 : 1;
            if (l.ms) {
                l.top = clamp_top(l, l.top + step);
            } else {
                int old = l.cursor, row = old + step;
                row = row < 0 ? 0 : row > l.count - 1 ? l.count - 1 : row;
                // Keeps two rows of context around the cursor. With 10 rows and top 0, stepping
                // down to row 8 sets top to 1, leaving rows 9 and 10 visible below. In very short
                // tables that margin would push the row out of view, which the next two tests
                // correct.
                if (row < l.top + 2)
                    l.top = row - 2;
                else if (row >= l.top + l.rows - 2)
                    l.top = row - l.rows + 3;
                if (row > l.top + l.rows - 1)
                    l.top = row - l.rows + 1;
                if (row < l.top)
                    l.top = row;
                l.top = clamp_top(l, l.top);
                for (int c = 0; c < kCols; c++)
                    l.sel[old][c] = 0;
                l.cursor = row;
                select_row(l, row, 1);
                // Goes out even when the cursor was already at the end of the list and did not
                // move.
                SendMessage(LMSG_LISTSEL, l.id, row, l.split_col, 0);
            }
            l.redraw = 1;
        }
        break;
    }
    default: break;
    }
    return 0;
}

// Tests the upper limits alone. Callers replace negative values by split_col or cursor beforehand.
static bool bad_cell(int column, int row) { return column >= kCols || row >= kRows; }

// A negative column or row means the current one. Writing past the end extends the list: with 3
// entries, a write to row 9 makes count 10, and rows without text between them are drawn blank.
// Returns -1 for an unknown list and -2 for a refused cell.
int LS_SetData(int list, int column, int row, const char *text)
{
    ListEntry *l = find(list);
    if (!l)
        return -1;
    if (column < 0)
        column = l->split_col;
    if (row < 0)
        row = l->cursor;
    // A cell beyond the list's buffer is refused; nothing is written.
    if (bad_cell(column, row))
        return -2;
    l->text[row][column] = text;
    if (l->count < row + 1)
        l->count = row + 1;
    l->redraw = 1;
    return 0;
}

const char *LS_GetData(int list, int column, int row)
{
    ListEntry *l = find(list);
    if (!l)
        return nullptr;
    if (column < 0)
        column = l->split_col;
    if (row < 0)
        row = l->cursor;
    return bad_cell(column, row) ? nullptr : l->text[row][column];
}

int LS_GetNData(int list)
{
    ListEntry *l = find(list);
    return l ? l->count : -1;
}

// Changes the length and nothing else: texts, marks and statuses beyond n stay stored and reappear
// if the list grows again.
int LS_SetNData(int list, int n)
{
    ListEntry *l = find(list);
    if (!l)
        return -1;
    l->count = n < 0 ? 0 : n > kRows ? kRows : n;
    l->redraw = 1;
    return 0;
}

int LS_SetNowLine(int list, int row)
{
    ListEntry *l = find(list);
    if (!l)
        return -1;
    // A negative row removes the marks and hides the highlight, and is told apart by the result 1.
    if (row < 0) {
        clear_sel(*l);
        NowLineDisable = 1;
        l->redraw = 1;
        return 1;
    }
    NowLineDisable = 0;
    row = row > l->count - 1 ? l->count - 1 : row;
    row = row < 0 ? 0 : row;
    // Cursor, top and redraw are set here because set_selection returns early when the row is
    // already marked. In multiple selection the marks are left alone and just the view and cursor
    // move.
    l->cursor = row;
    l->top = clamp_top(*l, row - l->rows / 2);
    l->redraw = 1;
    if (!l->ms)
        set_selection(*l, row, -1, 1);
    return 0;
}

int LS_GetNowLine(int list)
{
    ListEntry *l = find(list);
    return l ? l->cursor : -1;
}

int LS_SetTopLine(int list, int top)
{
    ListEntry *l = find(list);
    if (!l)
        return -1;
    l->top = top < 0 ? 0 : top;
    l->redraw = 1;
    return 0;
}

int LS_GetTopLine(int list)
{
    ListEntry *l = find(list);
    return l ? l->top : -1;
}

int LS_RedrawData(int list)
{
    ListEntry *l = find(list);
    if (!l)
        return -1;
    l->redraw = 1;
    return 0;
}

// Empties the cells but keeps layout, captions, split and multiple selection, so the page can
// refill the same list.
int LS_ClearData(int list)
{
    ListEntry *l = find(list);
    if (!l)
        return -1;
    std::memset(l->text, 0, sizeof l->text);
    clear_sel(*l);
    std::memset(l->status, 0, sizeof l->status);
    l->count = l->top = l->cursor = l->all = 0;
    l->redraw = l->ms_redraw = l->all_redraw = 1;
    return 0;
}

int LS_SetSplit(int list, int split)
{
    ListEntry *l = find(list);
    if (!l)
        return -1;
    l->split = split;
    l->redraw = 1;
    // Without this, a row marked in full would already count as selected in split_col,
    // set_selection would return early, and the whole row would stay lit.
    if (!l->ms)
        clear_sel(*l);
    set_selection(*l, -1, -1, 1);
    return 0;
}

int LS_SetSplitSel(int list, int column)
{
    ListEntry *l = find(list);
    if (!l)
        return -1;
    if (column >= 0 && column < kCols)
        l->split_col = column;
    l->redraw = 1;
    set_selection(*l, -1, -1, 1);
    return 0;
}

int LS_GetSplitSel(int list)
{
    ListEntry *l = find(list);
    return l ? l->split_col : -1;
}

int LS_IsSelected(int list, int row)
{
    ListEntry *l = find(list);
    if (!l || row < 0 || row >= l->count)
        return 0;
    return l->sel[row][l->split ? l->split_col : 0];
}

// Returns the topmost marked row, -1 when nothing is marked and -2 when the list does not exist.
int LS_GetSelected(int list)
{
    ListEntry *l = find(list);
    if (!l)
        return -2;
    for (int r = 0; r < l->count; r++)
        if (l->sel[r][l->split ? l->split_col : 0])
            return r;
    return -1;
}

// Writes the marks directly: other rows stay marked, block runs are not joined, cursor and view do
// not move and no message is sent.
int LS_SetSelected(int list, int row, int value)
{
    ListEntry *l = find(list);
    if (!l)
        return -1;
    if (row < 0 || row >= l->count)
        return -2;
    for (int c = 0; c < kCols; c++)
        l->sel[row][c] = static_cast<uint8_t>(value);
    l->redraw = 1;
    return 0;
}

// Compares the first column and takes the first match. Without a match, or in multiple selection,
// the selection stays as it was.
int LS_ChangeSelByStr(int list, const char *text)
{
    ListEntry *l = find(list);
    if (!l)
        return -1;
    if (l->ms || !text)
        return 0;
    for (int r = 0; r < l->count; r++)
        if (l->text[r][0] && !std::strcmp(l->text[r][0], text)) {
            set_selection(*l, r, -1, 1);
            break;
        }
    return 0;
}

// Marks rows from up to from + n, cut to the data, then places the view. With from 10, n 4, 9 rows
// and 100 entries, mode 1 gives top 8 (two rows above), mode 2 gives 7 (two rows below the last),
// 0 keeps top and other modes centre row 10 with top 6.
int LS_SetFromN(int list, int from, int n, int mode)
{
    ListEntry *l = find(list);
    if (!l)
        return -1;
    clear_sel(*l);
    int64_t end = std::min<int64_t>(static_cast<int64_t>(from) + n, l->count);
    for (int64_t r = std::max(from, 0); r < end; r++)
        for (int c = 0; c < kCols; c++)
            l->sel[r][c] = 1;
    int top = l->top;
    if (mode == 1)
        top = from - 2;
    else if (mode == 2)
        top = from + n - l->rows + 2;
    else if (mode != 0)
        top = from - static_cast<int>(l->rows * 0.5 - 0.5);
    l->top = clamp_top(*l, top);
    l->redraw = 1;
    return 0;
}

int LS_SetStatus(int list, int column, int row, int status)
{
    ListEntry *l = find(list);
    if (!l)
        return -1;
    // Checked against the table and not against count, so a status may be set before the row has
    // text.
    if (column < 0 || column >= kCols || row < 0 || row >= kRows)
        return -2;
    l->status[row][column] = static_cast<uint8_t>(status);
    l->redraw = 1;
    return 0;
}

int LS_GetStatus(int list, int column, int row)
{
    ListEntry *l = find(list);
    if (!l || column < 0 || column >= kCols || row < 0 || row >= kRows)
        return -1;
    return l->status[row][column];
}

int LS_SetHStatus(int list, int row, int status)
{
    ListEntry *l = find(list);
    if (!l)
        return -1;
    if (row < 0 || row >= kRows)
        return -2;
    for (int c = 0; c < kCols; c++)
        l->status[row][c] = static_cast<uint8_t>(status);
    l->redraw = 1;
    return 0;
}

int LS_SetVStatus(int list, int column, int status)
{
    ListEntry *l = find(list);
    if (!l)
        return -1;
    if (column < 0 || column >= kCols)
        return -2;
    // Covers the rows in use now; rows added later keep their own status. The caption turns grey
    // for status 1 and back to normal for the others.
    for (int r = 0; r < l->count; r++)
        l->status[r][column] = static_cast<uint8_t>(status);
    l->hdis[column] = status == 1;
    l->redraw = 1;
    return 0;
}

int LS_HeaderDisable(int list, int column, int disabled)
{
    ListEntry *l = find(list);
    if (!l)
        return -1;
    if (column < 0 || column >= kCols)
        return -2;
    l->hdis[column] = disabled != 0;
    l->redraw = 1;
    return 0;
}

int LS_SetHeadStr(int list, int column, const char *text)
{
    ListEntry *l = find(list);
    if (!l)
        return -1;
    if (column < 0 || column >= kCols)
        return -2;
    l->caption[column] = text;
    l->redraw = 1;
    return 0;
}

const char *LS_GetHeadStr(int list, int column)
{
    ListEntry *l = find(list);
    if (!l || column < 0 || column >= kCols)
        return nullptr;
    return l->caption[column];
}

int LS_SetGrouplin(int list, int column, int size)
{
    ListEntry *l = find(list);
    if (!l)
        return -1;
    if (column < 0 || column >= kCols)
        return -2;
    // The index counts groups, not columns: with size 2 at index 0, index 1 describes the group
    // that starts at column 2.
    l->group[column] = size;
    l->redraw = 1;
    return 0;
}

int LS_GetMS(int list)
{
    ListEntry *l = find(list);
    return l ? l->ms : 0;
}

int LS_GetALL(int list)
{
    ListEntry *l = find(list);
    return l ? l->all : 0;
}

int LS_SetMS(int list, int on)
{
    ListEntry *l = find(list);
    if (!l)
        return -1;
    set_ms(*l, on);
    return 0;
}

int LS_SetALL(int list, int on)
{
    ListEntry *l = find(list);
    if (!l)
        return -1;
    set_all(*l, on);
    return 0;
}

// Turns a wheel step over a list or its bar into a position on the bar: the upper corner for
// button 4, the lower one otherwise. Returns 1 when the point was replaced, 0 when it is left
// untouched.
int LS_ConvPosForWheel(int16_t *x, int16_t *y, int button)
{
    for (int i = 0; i < 4 && List[i].id > 0; i++) {
        ListEntry &l = List[i];
        if (l.single && l.report_only)
            continue;
        ScrollBarRecord sb = SB_GetInfo(l.id - 1);
        if (inside(*x, *y, l.x1, l.y1, l.x2, l.y2) || inside(*x, *y, sb.up_x1, sb.up_y1, sb.dw_x2, sb.dw_y2)) {
            *x = static_cast<int16_t>(sb.up_x1);
            *y = static_cast<int16_t>(button == 4 ? sb.up_y1 : sb.dw_y2);
            return 1;
        }
    }
    return 0;
}

// Here i is the place in the page's table, not the list id. Entries up to i are checked in turn,
// since data behind the end mark may be left from an earlier page.
int LS_GetPlace(int i, ListPlace *out)
{
    if (i < 0 || i >= 4 || !out)
        return -1;
    for (int j = 0; j <= i; j++)
        if (List[j].id <= 0)
            return -1;
    const ListEntry &l = List[i];
    *out = {};
    out->id = l.id;
    out->rows = l.rows;
    out->x1 = l.x1, out->y1 = l.y1, out->x2 = l.x2, out->y2 = l.y2;
    out->bar = !(l.single && l.report_only);
    if (out->bar) {
        ScrollBarRecord sb = SB_GetInfo(l.id - 1);
        out->bar_x1 = sb.up_x1, out->bar_y1 = sb.up_y1, out->bar_x2 = sb.dw_x2, out->bar_y2 = sb.dw_y2;
    }
    // These two conditions repeat those in draw_buttons and the touch handler; a change to one has
    // to be made in the others, or the reported buttons will not match what is shown.
    out->plural = !l.single && !l.report_only;
    out->all = out->plural || (l.block && l.report_only);
    out->ms_x1 = l.ms_x1, out->ms_y1 = l.ms_y1, out->ms_x2 = l.ms_x2, out->ms_y2 = l.ms_y2;
    out->all_x1 = l.all_x1, out->all_y1 = l.all_y1, out->all_x2 = l.all_x2, out->all_y2 = l.all_y2;
    return 0;
}

// A replaceable clock in milliseconds, read for the bounce test at touch and release.
// LS_ResetState puts the SDL one back.
uint32_t (*LS_Clock)() = sdl_clock;

void LS_ResetState()
{
    LS_Clock = sdl_clock;
    std::memset(List, 0, sizeof List);
    NowLineDisable = 0;
    Toggle = 0;
    LastRelease = LastTouch = 0;
}
