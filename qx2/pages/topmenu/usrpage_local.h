// Internals of the user pages shared by the data, the drawing and the page
// jump window's user-page mode.
#pragma once

#include "qx2/pages/topmenu/topmenu.h"

#include <cstdint>

namespace usrpage {

constexpr int kGroups = 5;
constexpr int kSlots = 28;
constexpr int kNameMax = 17; // characters of a name; the 18th byte ends it

// The slots of group 1-5 in row order; null for any other group.
UserPageSlot *group_slots(int group);
// Slot 0-27 of group 1-5; null outside.
UserPageSlot *slot_at(int group, int index);
// The caption Set gives a page: "%04X" of the main number when the lowest
// four bits of the id are 0, else "%4X.%X" of main number and low byte.
void set_name(uint32_t page, char out[18]);
// Groups 1-5 from their files (a group whose file is missing or bad keeps
// its slots).
void load_all();

// Edit actions on slot index of group g; each saves the group. 0, -1 for a
// bad group or slot.
int slot_set(int group, int index);
int slot_delete(int group, int index);
int slot_colour(int group, int index);
// ReName: opens the keyboard window on the slot's name.
int slot_rename(int group, int index);

} // namespace usrpage

struct WindowKeyRow;

namespace usrpage {

// Mode key 0-6 of the column left of the grid at screen point x, y; -1.
int mode_key_at(int x, int y);
// Palette key at x, y: 0-7 button colours, 8-15 character colours, 16 the
// Default key; -1 elsewhere.
int palette_key_at(int x, int y);
// Palette colour 0-7 as RGB for the current signal format.
uint32_t palette_rgb(int index);
// The left side of the page jump window in user-page mode: grid panel,
// mode column and its keys (marks nothing; the caller marks the keys).
void draw_left_side();
// One grid key of a user group: the slot's picture, colour square and name.
void draw_slot_key(const WindowKeyRow &r, const UserPageSlot &s);
// The palette of user colours over the grid.
void draw_palette();
// Slot of the open group for a grid key code 0x1RC; null when none.
UserPageSlot *slot_of_code(int group, int code);

} // namespace usrpage
