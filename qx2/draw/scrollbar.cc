// Scroll bars: geometry, drawing of the track and arrows, thumb touches
// and drags, and the repeat of a held arrow.
#include "qx2/draw/scrollbar.h"

#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/runtime/dispatch.h"

#include <cstring>

// Keeps up to four bars as records, each a track between two arrows, and turns touches into
// LMSG_SBSEL messages. Touch handling does not move the thumb itself: the owner answers the
// message by calling SB_SetPosition or SB_SetPositionRedraw. Creating a bar, touching an arrow and
// setting a position only raise redraw flags, which ScrollBarProc acts on at the next tick. The
// repeat countdown and the ignore flag are shared by all bars.
ScrollBarRecord SB[4];

namespace {

int RepeatMs = 0;
// One-shot: the next arrow due for drawing is skipped and clears the flag.
int IgnoreFlag = 0;

// A negative index becomes a huge unsigned value, so one comparison covers both ends.
bool bad(int index) { return static_cast<unsigned>(index) > 3; }

// Thumb ends are computed in 256ths of the list. Position 10, visible 20, total 80 gives 32 and
// 96, which on a 320-pixel span puts the thumb at 40 to 120.
void draw_track(ScrollBarRecord &b)
{
    TDL_FillRectS(b.tr_x1, b.tr_y1, b.tr_x2, b.tr_y2, 0x003241);
    int f = 0, g = 256;
    if (b.total >= 1) {
        // The product is formed in 64 bits so that a long list cannot overflow it.
        f = static_cast<int>(static_cast<int64_t>(b.position) * 256 / b.total);
        g = static_cast<int>((static_cast<int64_t>(b.position) + b.visible) * 256 / b.total);
        f = f < 0 ? 0 : f > 256 ? 256 : f;
        g = g < 0 ? 0 : g > 256 ? 256 : g;
    }
    // 0 and 256 mean that the whole list is visible, or that it is empty; the track then has no
    // thumb.
    if (f != 0 || g != 256) {
        int span = b.tr_y2 - b.tr_y1;
        int o = b.tr_y1 + ((f * span) >> 8);
        int m = b.tr_y1 + ((g * span) >> 8);
        // A very short thumb is widened to 16 rows around its middle, then pushed back inside the
        // track. Ends 100 and 104 become 94 and 109.
        if (m - o <= 14) {
            o = (m + o) / 2 - 8;
            if (o < b.tr_y1)
                o = b.tr_y1;
            m = o + 15;
            if (m >= b.tr_y2) {
                o = b.tr_y2 - 16;
                m = b.tr_y2 - 1;
            }
        }
        TDL_FillRectS(b.tr_x1, o + 1, b.tr_x2 - 1, m - 1, 0x366372);
        TDL_LineHS(b.tr_x1, o, b.tr_x2 - b.tr_x1, 0x648CA0);
        TDL_LineHS(b.tr_x1, m, b.tr_x2 - b.tr_x1, 0x001428);
    }
    TDL_UpdateRect(b.tr_x1, b.tr_y1, b.tr_x2, b.tr_y2);
    b.tr_redraw = 0;
}

void draw_arrow(int x, int y, bool pressed, const char *on, const char *off, int32_t &redraw)
{
    if (!IgnoreFlag)
        TDL_Put(x, y, GFX_Get(pressed ? on : off));
    // The redraw request is cleared even when drawing was skipped, so the arrow is not caught up
    // later.
    IgnoreFlag = 0;
    redraw = 0;
}

void thumb(int index, ScrollBarRecord &b, int y)
{
    b.dragging = 1;
    // A bar made shorter than 82 pixels has no track to divide by: every
    // point of it then stands for the top of the list.
    int span = b.tr_y2 - b.tr_y1;
    int f = span > 0 ? static_cast<int>(((y & 0xFFFFFF) - b.tr_y1) * 256 / span) : 0;
    f = f < 0 ? 0 : f > 256 ? 256 : f;
    int pos = (f * b.total) >> 8;
    if (pos > b.total - 1)
        pos = b.total - 1;
    SendMessage(LMSG_SBSEL, 0, index, pos, 0);
}

bool inside(int x, int y, int x1, int y1, int x2, int y2) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }

} // namespace

int CreateScrollBar(int index, int x, int y, int height)
{
    if (bad(index))
        return -1;
    ScrollBarRecord &b = SB[index];
    // Clearing the record drops the old position and any held state when an index is reused.
    b = {};
    b.in_use = 1;
    b.x = x;
    b.y = y;
    b.height = height;
    b.up_x1 = x, b.up_y1 = y, b.up_x2 = x + 40, b.up_y2 = y + 39;
    b.dw_x1 = x, b.dw_y1 = y + height - 40, b.dw_x2 = x + 45, b.dw_y2 = y + height - 1;
    // The arrows take 40 rows at each end: height 400 leaves the track rows 40 to 359, relative to
    // y.
    b.tr_x1 = x, b.tr_y1 = y + 40, b.tr_x2 = x + 45, b.tr_y2 = y + height - 41;
    b.up_redraw = b.dw_redraw = b.tr_redraw = 1;
    return 0;
}

int CloseScrollBar(int index)
{
    if (bad(index))
        return -1;
    // Nothing is erased; whoever closes the bar repaints the area.
    SB[index].in_use = 0;
    return 0;
}

int CloseScrollBarAll()
{
    for (auto &b : SB)
        b.in_use = 0;
    return 0;
}

int SB_SetPosition(int index, int position, int visible, int total)
{
    if (bad(index))
        return -1;
    SB[index].position = position;
    SB[index].visible = visible;
    SB[index].total = total;
    SB[index].tr_redraw = 1;
    return 0;
}

int SB_SetPositionRedraw(int index, int position, int visible, int total)
{
    if (SB_SetPosition(index, position, visible, total) < 0)
        return -1;
    if (SB[index].in_use)
        draw_track(SB[index]);
    return 0;
}

ScrollBarRecord SB_GetInfo(int index) { return bad(index) ? ScrollBarRecord{} : SB[index]; }

int SB_IgnoreRedraw(int flag)
{
    IgnoreFlag = flag;
    return 0;
}

int ScrollBarProc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    for (int i = 0; i < 4; i++) {
        ScrollBarRecord &b = SB[i];
        if (!b.in_use)
            continue;
        int x = static_cast<int>(ax), y = static_cast<int>(bx);
        switch (msg) {
        case MSG_TICK:
            if (b.tr_redraw)
                draw_track(b);
            if (b.up_redraw)
                draw_arrow(b.up_x1, b.up_y1, b.up_pressed, "SB_up_on", "SB_up_off", b.up_redraw);
            if (b.dw_redraw)
                draw_arrow(b.dw_x1, b.dw_y1, b.dw_pressed, "SB_dw_on", "SB_dw_off", b.dw_redraw);
            RepeatMs -= static_cast<int>(ax);
            if (RepeatMs <= 0) {
                if (b.up_pressed)
                    SendMessage(LMSG_SBSEL, 1, i, -1, 0);
                if (b.dw_pressed)
                    SendMessage(LMSG_SBSEL, 2, i, 1, 0);
                RepeatMs = 50;
            }
            break;
        case MSG_TOUCHDOWN:
            if (inside(x, y, b.tr_x1, b.tr_y1, b.tr_x2, b.tr_y2)) {
                thumb(i, b, y);
            } else if (inside(x, y, b.up_x1, b.up_y1, b.up_x2, b.up_y2)) {
                b.up_pressed = b.up_redraw = 1;
                SendMessage(LMSG_SBSEL, 1, i, -1, 0);
            } else if (inside(x, y, b.dw_x1, b.dw_y1, b.dw_x2, b.dw_y2)) {
                b.dw_pressed = b.dw_redraw = 1;
                SendMessage(LMSG_SBSEL, 2, i, 1, 0);
            }
            // The first repeat waits 300 and later ones 50, so a short tap gives a single step.
            RepeatMs = 300;
            break;
        case MSG_TOUCHUP:
            // Release applies wherever the finger is, so sliding off an arrow does not leave it
            // pressed.
            b.dragging = b.up_pressed = b.dw_pressed = 0;
            b.up_redraw = b.dw_redraw = b.tr_redraw = 1;
            break;
        case MSG_DRAG:
            // Only a drag that began on this bar's track counts; y may leave the track because
            // thumb clamps it.
            if (cx && b.dragging)
                thumb(i, b, y);
            break;
        default: break;
        }
    }
    return 0;
}

void SB_Reset()
{
    std::memset(SB, 0, sizeof SB);
    RepeatMs = 0;
    IgnoreFlag = 0;
}
