// Register, snapshot, macro and menu-macro services in the minimal form the
// runtime calls.
#pragma once

#include "qx2/pages/menumacro/menumacro.h"
#include "qx2/pages/menumacro/mm_pages.h"

#include <cstdint>

int RegisterProc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int shortcut_menu_group_name_tally(int group, const char *name);
int shortcut_menu_data_tally(int group, const char *value);
int Register_InitCommand();
int Register_InitCommand_MP2();
int Register_InitCommand_FmemV6();
int Register_DeathCommand();
// Favourites of the user top menu: free shortcut slots of the current
// group (15 slots) and storing the page shown as a shortcut.
int add_faverite_set_data_area();
int add_favorite_put_shortcut_set();

// User top-menu editor, least form: assigns a page / menu-macro register
// 0x01-0x99 (two decimal digits as hexadecimal nibbles) to the selected
// shortcut button and sends it.
int edit_put_shortcut_page_set(uint32_t page);
int edit_put_shortcut_macro_set(int number);
