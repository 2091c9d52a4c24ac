// Where the objects of the shown page lie, for the checks of the pages'
// layout: the buttons in pool order, the lists with their scroll bars and
// selection buttons, the knobs of the knob column.
#pragma once

#include "qx2/objects/objects.h"

#include <cstdint>

// Button i of the page in pool order; null past the last.
const ButtonEntry *BT_GetEntry(int i);

// Where list i of the page (in creation order) lies: the rows with their
// header, the scroll bar with its arrows and the Plural/Block and ALL
// buttons when the list has them.
struct ListPlace {
    int32_t id, rows;
    int32_t x1, y1, x2, y2;
    int32_t bar, bar_x1, bar_y1, bar_x2, bar_y2;
    int32_t plural, ms_x1, ms_y1, ms_x2, ms_y2;
    int32_t all, all_x1, all_y1, all_x2, all_y2;
};
// 0, or -1 past the last list.
int LS_GetPlace(int i, ListPlace *out);

// The knob in slot n (1-5) of the shown layer: its caption and whether it
// holds a value; -1 when the slot is empty.
int NB_GetSlot(int n, const char **caption, int *valid);
