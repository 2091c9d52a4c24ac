// The animation and field views of the FM2 object, drawn in the geometry
// of the page's first file area: animations (stills of one folder that
// share a five-character stem, one per row, with a main and a sub card),
// the knobs and scroll bar that choose the row and the frame, and the
// field view's cards of single registers.
#include "qx2/framemem/a_fm2_local.h"

#include "qx2/draw/scrollbar.h"
#include "qx2/draw/tdl.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

namespace fm2 {

// Owns Ani_max lines, each with its own separately allocated frames array;
// FM2_AnimationDestoryData frees both levels.
AniLine *Ani = nullptr;
// Ani_topline is the line drawn in the first row, Ani_lineID the one that knob 3 and the
// frame-stepping calls act on. They agree after a scroll, but a touch moves only Ani_lineID.
int Ani_max = 0, Ani_topline = 0, Ani_lineID = 0, Ani_redraw_all = 0;

namespace {

constexpr int kStem = 5;
// Shared by all calls of reg_name, so a returned name lasts only until the next call. It holds the
// prefix letter, up to 11 characters of the name and the terminator; snprintf cuts off the rest.
char RegName[13];

// Null while the page has no file area, so callers test the result before using any geometry.
FileArea *first_area() { return File_area_num > 0 ? File_area[0] : nullptr; }

// The guard for current_still and knob3_for, which index Ani and its frames unchecked. It also
// rejects whatever Ani_lineID still holds after the lines were freed.
bool valid_line(int l) { return l >= 0 && l < Ani_max && Ani && Ani[l].count > 0; }

int current_still(int l) { return Ani[l].frames[Ani[l].current].still; }

bool has_half(int still, int side) { return side ? FMCtrl_IsStillSub(still) != 0 : FMCtrl_IsStillMain(still) != 0; }

// "M" or "S" (by side) and the name of the line's first still.
const char *reg_name(int l, int side)
{
    // Takes the first frame, not the current one, so the name sent for a line stays the same
    // however far the animation is stepped. A first still "SHOT_1" gives "MSHOT_1" or "SSHOT_1".
    const char *name = FMCtrl_GetStillName(Ani[l].frames[0].still);
    std::snprintf(RegName, sizeof RegName, side ? "S%s" : "M%s", name ? name : "");
    return RegName;
}

void send_sel(int l, int side) { SendMessage(LMSG_FMREGSEL, l, side, MsgArg(reg_name(l, side)), 0); }

void knob3_for(int l)
{
    const AniLine &a = Ani[l];
    // The range comes from the first and last frames in list order, so it spans the line only if
    // the numbers rise along it.
    NB_SetMinMax(3, a.frames[0].number, a.frames[a.count - 1].number);
    NB_SetVar(3, a.frames[a.current].number);
}

void set_scroll()
{
    if (FileArea *a = first_area())
        SB_SetPosition(a->sb_index, Ani_topline, 2, Ani_max + 1);
}

// The decimal value of a name's characters from the sixth on: its leading
// digits (after an optional "-"); large runs stay large.
long frame_number(const char *name)
{
    // The name must have at least kStem characters, or this points past its terminator. With
    // exactly five it points at the terminator and the result is 0; "SHOT_012" gives 12.
    const char *p = name + kStem;
    bool negative = *p == '-';
    if (negative)
        p++;
    long v = 0;
    // Once v reaches 100000000 further digits are skipped, so it never exceeds 999999999 and
    // cannot overflow even a 32-bit long.
    for (; *p >= '0' && *p <= '9'; p++)
        v = v < 100000000 ? v * 10 + (*p - '0') : v;
    return negative ? -v : v;
}

bool takes_part(int k, int folder)
{
    const StillEntry *s = FMCtrl_GetStill(k);
    if (!s || FMCtrl_IsStillExtended(k) || s->folder != folder)
        return false;
    // In pair mode only stills that form a pair are listed.
    return !Pair || FMCtrl_IsStillPair(k);
}

// Still j belongs to the animation whose first still is named first.
bool belongs(const char *name, const char *first)
{
    if (std::strncmp(name, first, kStem) != 0)
        return false;
    // "SHOT_1" and "SHOT_22" belong together, but "SHOT_" and "SHOT_1" do not, as one has nothing
    // after the stem. Names of five characters or fewer match only when they are identical.
    size_t a = std::strlen(name), b = std::strlen(first);
    return a == b || (a > kStem && b > kStem);
}

// Appends a line of the n stills; false when memory ran out.
bool close_line(const int *stills, int n)
{
    auto *frames = static_cast<AniFrame *>(GDL_Malloc(sizeof(AniFrame) * static_cast<size_t>(n)));
    // Ani is replaced only after both allocations succeed, so a failure here does not lose the
    // pointer to the lines already built.
    auto *lines = frames ? static_cast<AniLine *>(GDL_Realloc(Ani, sizeof(AniLine) * static_cast<size_t>(Ani_max + 1)))
                         : nullptr;
    if (!lines) {
        GDL_Free(frames);
        return false;
    }
    Ani = lines;
    char first[16];
    ktr_strncpy(first, FMCtrl_GetStillName(stills[0]), sizeof first);
    // Decided by the first still for the whole line; with a shorter name all frames keep number 0.
    bool numbered = std::strlen(first) >= kStem;
    for (int i = 0; i < n; i++) {
        frames[i].still = stills[i];
        long v = 0;
        if (numbered) {
            char name[16];
            ktr_strncpy(name, FMCtrl_GetStillName(stills[i]), sizeof name);
            v = std::strlen(name) >= kStem ? frame_number(name) : 0;
            // A number outside 0 to 999, or a 0 after the first frame, is replaced by the previous
            // number plus one, and by 0 for the first frame. "SHOT_7", "SHOT_x", "SHOT_2000"
            // become 7, 8, 9.
            if (v >= 1000 || v < 0 || (i > 0 && v == 0))
                v = i == 0 ? 0 : frames[i - 1].number + 1;
        }
        frames[i].number = static_cast<int32_t>(v);
    }
    AniLine &l = Ani[Ani_max++];
    // The enlarged array's new slot is reset first, so that the current frame, selection flags and
    // countdowns do not start from leftover memory.
    l = {};
    l.count = n;
    l.frames = frames;
    return true;
}

void move_top(int top, bool from_scroll)
{
    // Without lines the clamp below could give -1 as the top line.
    if (Ani_max < 1)
        return;
    Ani_topline = top < 0 ? 0 : top > Ani_max - 1 ? Ani_max - 1 : top;
    set_scroll();
    // Knob 1 counts from 1, Ani_topline from 0. The knob is written only when the scroll bar
    // caused the move; when the knob itself was turned it already has the position.
    if (from_scroll)
        NB_SetVar(1, Ani_topline + 1);
    Ani_lineID = Ani_topline;
    if (!valid_line(Ani_lineID))
        return;
    knob3_for(Ani_lineID);
    // Announces the main half if the still has one, otherwise the sub half.
    send_sel(Ani_lineID, has_half(current_still(Ani_lineID), 0) ? 0 : 1);
    Ani_redraw_all = 1;
}

int ani_cell_x(const FileArea *a, int side) { return a->left + side * a->pitch_x; }
// Cells are counted two to a row here, main then sub, so row 3 takes its top from cell 6.
int ani_cell_y(const FileArea *a, int row) { return cell_top(a, 2 * row); }

void draw_half(const FileArea *a, int l, int side, int x, int y)
{
    const AniLine &line = Ani[l];
    int s = current_still(l);
    // Nothing is drawn for a missing half; ani_tick has already blacked out its place.
    if (!has_half(s, side))
        return;
    int m = a->frame_w;
    bool selected = side ? line.sub_sel : line.main_sel;
    bool pressed = (side ? line.sub_count : line.main_count) > 0;
    // The frame is a filled rectangle m pixels larger on each side, so it has to be drawn before
    // the card that covers its middle.
    if (selected)
        TDL_FillRectS(x - m, y - m, x + a->card_w - 1 + m, y + a->card_h - 1 + m, kCyan);
    draw_card(a, x, y, pressed ? G_FMSTILL_down : G_FMSTILL_up, pressed, selected ? 1 : 0,
              FMCtrl_GetStillRegId(s, side), FMCtrl_GetStillName(s));
}

void run_down(int &count, uint8_t &redraw, int ms)
{
    // A countdown already at 0 leaves redraw alone, so an idle card is not repainted on each tick.
    // With 60 ms ticks 150 goes to 90, 30 and then 0, and only the last step asks for a redraw.
    if (count <= 0)
        return;
    count -= ms;
    if (count <= 0) {
        count = 0;
        redraw = 1;
    }
}

} // namespace

void ani_set(int old_pair, int new_pair)
{
    if (!valid_line(Ani_lineID))
        return;
    AniLine &line = Ani[Ani_lineID];
    int s = current_still(Ani_lineID), side;
    // A change of pair mode only announces the line again. With equal arguments the line also
    // becomes selected: the main half, joined by the sub half in pair mode, or the sub half alone
    // if there is no main.
    if (old_pair != new_pair) {
        side = has_half(s, 0) ? 0 : 1;
    } else if (has_half(s, 0)) {
        line.main_sel = 1;
        if (Pair)
            line.sub_sel = 1;
        side = 0;
    } else {
        line.sub_sel = 1;
        side = 1;
    }
    line.redraw = 1;
    send_sel(Ani_lineID, side);
}

void ani_tick(int ms)
{
    const FileArea *a = first_area();
    if (!a)
        return;
    // Kept in a local because the flag is cleared before the rows are drawn, and empty rows still
    // need to know about it.
    bool all = Ani_redraw_all != 0;
    if (all) {
        for (int l = 0; l < Ani_max; l++)
            Ani[l].redraw = 1;
        Ani_redraw_all = 0;
    }
    for (int i = 0; i < a->rows; i++) {
        int l = Ani_topline + i;
        int xm = ani_cell_x(a, 0), xs = ani_cell_x(a, 1), y = ani_cell_y(a, i);
        if (!valid_line(l)) {
            // Empty rows are blanked only on a full redraw, which move_top and
            // FM2_AnimationSetData request whenever the rows shift.
            if (all) {
                clear_cell(a, xm, y);
                clear_cell(a, xs, y);
            }
            continue;
        }
        AniLine &line = Ani[l];
        // Runs before the redraw test, so a press that ends in this tick is painted up at once.
        // Lines outside the visible rows are not counted down.
        run_down(line.main_count, line.redraw, ms);
        run_down(line.sub_count, line.redraw, ms);
        if (!line.redraw)
            continue;
        line.redraw = 0;
        int m = a->frame_w;
        for (int side = 0; side < 2; side++) {
            int x = side ? xs : xm;
            // The erased area also reaches pair_x and pair_y beyond the card, and the border on
            // all sides, so that the old frame goes too.
            int x2 = x + a->pair_x + a->card_w - 1 + m, y2 = y + a->pair_y + a->card_h - 1 + m;
            TDL_FillRectS(x - m, y - m, x2, y2, kBlack);
            draw_half(a, l, side, x, y);
            TDL_UpdateRect(x - m, y - m, x2, y2);
        }
    }
}

int ani_touch(int x, int y)
{
    const FileArea *a = first_area();
    if (!a)
        return 0;
    for (int k = 0; k < 2 * a->rows; k++) {
        // Cell k is row k / 2 and side k % 2: cell 5 is the sub card of the third row.
        int side = k % 2;
        if (!in_card(a, ani_cell_x(a, side), ani_cell_y(a, k / 2), x, y))
            continue;
        int l = Ani_topline + k / 2;
        if (!valid_line(l) || !has_half(current_still(l), side))
            return 1;
        AniLine &line = Ani[l];
        (side ? line.sub_count : line.main_count) = kPressMs;
        line.redraw = 1;
        knob3_for(l);
        Ani_lineID = l;
        // The touch starts the pressed look and makes the line current but leaves the selection
        // flags alone; FM2_SetAniSelect is the call that sets them from outside.
        send_sel(l, side);
        return 1;
    }
    return 0;
}

void ani_knob(intptr_t knob, intptr_t value)
{
    if (knob != 1 || Ani_max < 1)
        return;
    long v = static_cast<long>(value);
    move_top(v > 100000 ? 100000 : v < -100000 ? -100000 : static_cast<int>(v) - 1, false);
}

void ani_scroll(intptr_t kind, intptr_t value)
{
    if (Ani_max < 1)
        return;
    long v = static_cast<long>(value);
    v = v > 100000 ? 100000 : v < -100000 ? -100000 : v;
    if (kind == 0) // the thumb's row, counted from 0 as the bar counts
        move_top(static_cast<int>(v), true);
    else if (kind == 1 || kind == 2)
        move_top(Ani_topline + static_cast<int>(v), true);
}

void ani_model_change(intptr_t reg)
{
    const FileArea *a = first_area();
    // A negative register means none, so letting it through would match halves that have no
    // register.
    if (!a || reg < 0)
        return;
    for (int i = 0; i < a->rows; i++) {
        int l = Ani_topline + i;
        if (!valid_line(l))
            continue;
        int s = current_still(l);
        // Only the current still of each visible line is compared, as no other frame is on the
        // screen.
        if (FMCtrl_GetStillRegId(s, 0) == reg || FMCtrl_GetStillRegId(s, 1) == reg)
            Ani[l].redraw = 1;
    }
}

void field_tick(int ms)
{
    FileArea *a = first_area();
    if (!a || !a->list || a->cells <= 0)
        return;
    FileList *l = a->list;
    bool all = l->redraw_all != 0;
    if (all) {
        for (int i = 0; i < l->shown && l->items; i++)
            l->items[i]->redraw = 1;
        l->redraw_all = 0;
    }
    int m = a->frame_w;
    for (int k = 0; k < a->cells; k++) {
        int x = cell_left(a, k), y = cell_top(a, k), i = a->first + k;
        FileListItem *it = l->items && i >= 0 && i < l->shown ? l->items[i] : nullptr;
        int reg = it ? FMCtrl_GetStillRegId(it->index, it->show_sub ? 1 : 0) : -1;
        // An item without a register in the half it shows is treated like an empty cell.
        if (!it || reg < 0) {
            if (all)
                clear_cell(a, x, y);
            continue;
        }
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
        int x2 = x + a->card_w - 1 + m, y2 = y + a->card_h - 1 + m;
        TDL_FillRectS(x - m, y - m, x2, y2, kBlack);
        // 0 is unselected, 1 the list's current item (cyan), 2 another selected item (amber).
        int sel = !it->selected ? 0 : i == l->selected ? 1 : 2;
        if (sel)
            TDL_FillRectS(x - m, y - m, x2, y2, sel == 1 ? kCyan : kAmber);
        bool pressed = it->countdown > 0;
        draw_card(a, x, y, pressed ? G_FMSTILL_down : G_FMSTILL_up, pressed, sel, reg, FM2_GetFileListName(l, i));
        TDL_UpdateRect(x - m, y - m, x2, y2);
    }
}

int field_touch(int x, int y)
{
    FileArea *a = first_area();
    if (!a || !a->list)
        return 0;
    FileList *l = a->list;
    for (int k = 0; k < a->cells; k++) {
        if (!in_card(a, cell_left(a, k), cell_top(a, k), x, y))
            continue;
        // The touched cell is turned into a list index the same way as in field_tick, so the two
        // must stay in step.
        int i = a->first + k;
        FileListItem *it = l->items && i >= 0 && i < l->shown ? l->items[i] : nullptr;
        if (!it)
            return 1;
        int reg = FMCtrl_GetStillRegId(it->index, it->show_sub ? 1 : 0);
        if (reg < 0)
            return 1;
        it->countdown = kPressMs;
        it->redraw = 1;
        const char *name = FMCtrl2_GetRegNameMulti(reg);
        SendMessage(LMSG_FMREGSEL, i, reg, MsgArg(name ? name : ""), 0);
        return 1;
    }
    return 0;
}

void ani_reset()
{
    // Only forgets the lines; freeing them is the work of FM2_AnimationDestoryData.
    Ani = nullptr;
    Ani_max = Ani_topline = Ani_lineID = Ani_redraw_all = 0;
}

} // namespace fm2

using namespace fm2;

int FM2_AnimationSetData(int folder)
{
    FM2_AnimationDestoryData();
    int total = FMCtrl_GetStillNum();
    // Room for all stills, so one group can take the whole list without a bounds check.
    int *group = total > 0 ? static_cast<int *>(GDL_Malloc(sizeof(int) * static_cast<size_t>(total))) : nullptr;
    if (total > 0 && !group) {
        std::fputs("alloc error\n", stdout);
    } else {
        int n = 0;
        char first[16] = "";
        for (int k = 0; k < total; k++) {
            if (!takes_part(k, folder))
                continue;
            char name[16];
            ktr_strncpy(name, FMCtrl_GetStillName(k), sizeof name);
            // Each still is compared with the first of the open group only, so a line is a run of
            // neighbours. "SHOT_1", "SHOT_2", "TITLE1", "SHOT_3" give three lines. Stills left out
            // by takes_part do not break a run.
            if (n > 0 && belongs(name, first)) {
                group[n++] = k;
                continue;
            }
            if (n > 0 && !close_line(group, n)) {
                std::fputs("alloc error\n", stdout);
                // Stops the close after the loop from trying the same group again; lines finished
                // before the failure are kept.
                n = 0;
                break;
            }
            n = 0;
            group[n++] = k;
            ktr_strncpy(first, name, sizeof first);
        }
        // The last group has no following still to close it, so it is closed here.
        if (n > 0 && !close_line(group, n))
            std::fputs("alloc error\n", stdout);
    }
    GDL_Free(group);
    Ani_topline = 0;
    Ani_lineID = 0;
    if (Ani_max > 0) {
        NB_SetMinMax(1, 1, Ani_max);
        NB_SetVar(1, 1);
        knob3_for(0);
        NB_SetVar(3, Ani[0].frames[0].number);
        BT_SetDisable(33, 0);
        BT_SetDisable(49, 0);
    } else {
        NB_SetMinMax(1, 1, 1);
        NB_SetVar(1, 1);
        NB_SetMinMax(3, 0, 0);
        NB_SetVar(3, 0);
        BT_SetDisable(33, 1);
        BT_SetDisable(49, 1);
    }
    set_scroll();
    Ani_redraw_all = 1;
    // Equal arguments take the selecting branch, so the first line starts out selected and
    // announced; with no lines nothing happens.
    ani_set(Pair, Pair);
    return 0;
}

int FM2_AnimationDestoryData()
{
    for (int l = 0; l < Ani_max; l++)
        GDL_Free(Ani[l].frames);
    GDL_Free(Ani);
    Ani = nullptr;
    // With the count at 0 a second call does nothing harmful, and valid_line refuses all lines
    // until new data is set.
    Ani_max = 0;
    return 0;
}

int FM2_AnimationViewSel(const char *text)
{
    if (!valid_line(Ani_lineID))
        return -1;
    long v = 0;
    if (!parse_dec(text, &v)) {
        Log_Output(3, LOGMOD_FMEM, "FM2: animation step [%.32s] is no number", text ? text : "");
        return -1;
    }
    AniLine &line = Ani[Ani_lineID];
    int next = line.current + (v >= 0 ? 1 : -1);
    // Stepping stops at either end without wrapping and reports -1.
    if (next < 0 || next >= line.count)
        return -1;
    line.current = next;
    NB_SetVar(3, line.frames[next].number);
    line.redraw = 1;
    return 0;
}

int FM2_AnimationViewInput(int frame)
{
    if (!valid_line(Ani_lineID))
        return -1;
    AniLine &line = Ani[Ani_lineID];
    for (int i = 0; i < line.count; i++)
        if (line.frames[i].number >= frame) {
            line.current = i;
            NB_SetVar(3, line.frames[i].number);
            line.redraw = 1;
            return 0;
        }
    return 0;
}

int FM2_GetAniMax(int line) { return valid_line(line) ? Ani[line].count : 0; }

int FM2_GetAniSelect()
{
    // With several lines selected the lowest one is returned.
    for (int l = 0; l < Ani_max; l++)
        if (Ani[l].main_sel || Ani[l].sub_sel)
            return l;
    return -1;
}

int FM2_SetAniSelect(int line, int side, int value)
{
    if (line < 0 || line >= Ani_max)
        return -1;
    AniLine &l = Ani[line];
    if (!value) {
        l.main_sel = l.sub_sel = 0;
        l.redraw = 1;
        return 0;
    }
    uint8_t v = static_cast<uint8_t>(value ? 1 : 0);
    if (side == 0)
        l.main_sel = v;
    else if (side == 1)
        l.sub_sel = v;
    else
        l.main_sel = l.sub_sel = v;
    return 0;
}
