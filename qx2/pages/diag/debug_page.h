// The page-table row of the engineering service page (page 9999): the
// title bar, the buttons of the debug object, the debug object itself and
// the page's own procedure (the reboot question).
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"

// Buttons of the debug object (type 4 momentary, type 1 toggle).
extern const ButtonDef bt_page9999[];
extern const PageProcDef pc_page9999;

// A constant expression, so that the page table that copies it stays
// constant-initialized (nothing runs before main to fill it).
inline constexpr PageTable PageRow_Debug = {
    0x99990000,
    {"Tarq Engineering Menu"},
    {{OBJ_BA, &base_main, 0}, {OBJ_BT, bt_page9999, 0}, {OBJ_DEBUG, nullptr, 0}, {OBJ_PC, &pc_page9999, 0}},
    0,
};
