// The four vertical scroll bars that lists place beside themselves. A bar
// only shows a position and turns touches into LMSG_SBSEL requests; its
// owner keeps the list's top line and tells the bar the new position.
#pragma once

#include <cstdint>

struct ScrollBarRecord {
    int32_t in_use;
    int32_t x, y, height;
    int32_t position, visible, total;
    int32_t up_x1, up_y1, up_x2, up_y2, up_pressed, up_redraw;
    int32_t dw_x1, dw_y1, dw_x2, dw_y2, dw_pressed, dw_redraw;
    int32_t tr_x1, tr_y1, tr_x2, tr_y2, dragging, tr_redraw;
};

extern ScrollBarRecord SB[4];

int CreateScrollBar(int index, int x, int y, int height);
int CloseScrollBar(int index);
int CloseScrollBarAll();
int SB_SetPosition(int index, int position, int visible, int total);
int SB_SetPositionRedraw(int index, int position, int visible, int total);
ScrollBarRecord SB_GetInfo(int index);
int SB_IgnoreRedraw(int flag);
int ScrollBarProc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
// Back to the state at program start (tests).
void SB_Reset();
