// User pages of the page jump window: five groups of 28 page buttons kept
// in files on the data disk, their edit mode and colours.
#pragma once

#include <cstddef>
#include <cstdint>

// One slot as kept in memory and, byte for byte, in the group's file.
struct UserPageSlot {
    uint32_t page;         // page id, 0 = empty (little-endian in the file)
    uint8_t button_colour; // 0-7 palette index, above 7 no square
    uint8_t char_colour;   // 0-7 palette index, above 7 white
    char name[18];         // zero-terminated caption, "|" a line break
};
static_assert(sizeof(UserPageSlot) == 24);
static_assert(offsetof(UserPageSlot, button_colour) == 4 && offsetof(UserPageSlot, char_colour) == 5 &&
              offsetof(UserPageSlot, name) == 6);
constexpr size_t kUserPageFileSize = 672;

extern UserPageSlot key_set_data[5][7][4];
extern int GL_TOP_MENU_EXP;
extern int Shortcut_Select[2];
extern int Shortcut_sel_mode;
extern int Shortcut_last_editmode;
extern int Shortcut_last_button;
extern uint8_t user_button_color;
extern int Shortcut_sel_color;
extern int Default_Set_mode;

// Group 1-5; slots: the group's 28 slots in row order. -1 on the RAM disk
// or for a bad group, else 0.
int top_menu_file_save(int group, const UserPageSlot *slots);
int top_menu_file_load(int group, UserPageSlot *slots);
// The keyboard callback of ReName.
int SC_rename_set_exec(const char *name);
// The 672 bytes of a group file into 28 slots (names ended); -1 when size
// is not 672, slots untouched.
int top_menu_file_parse(const uint8_t *data, size_t size, UserPageSlot *slots);
// Back to the start-up state (tests).
void UserPage_Reset();
