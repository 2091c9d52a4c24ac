// The Home menu's own pages: the Top Menu List (0011) and the favourites
// (0021 Shortcut, 0022 Group Edit, 0023 Button Edit, 0023.1 Menu Macro Set):
// ten groups of fifteen shortcut buttons kept in the panel's operation setup
// data. The local tables change only when the panel's notification comes
// back; every write goes out as a put line.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"

#include <cstddef>
#include <cstdint>

constexpr int FAV_GROUPS = 10;
constexpr int FAV_SLOTS = 15;
constexpr int FAV_NAME_MAX = 24; // characters of a group or shortcut name

struct ShortcutSlot {
    int32_t kind;    // 0 page shortcut, 1 menu-macro shortcut
    uint32_t target; // page id, or register number in two hexadecimal digits; 0 empty
    char id_text[8]; // what stands above the button
    int32_t colour;  // colour index 0-7
    char name[FAV_NAME_MAX + 1];
};

extern ShortcutSlot util_pages[FAV_GROUPS][FAV_SLOTS];
extern char unit_group_name[FAV_GROUPS][FAV_NAME_MAX + 1];
extern int unit_groups_idx;  // current group 0-9
extern int page_select_idx;  // selected slot of Button Edit 0-14
extern const char def_group_name[];

// The menu-macro services the favourites call: run a register (1-99), stop
// the run, the register's name or its default name, its state (0 empty,
// 1 stored, 2 stored and locked) and the preparation of the register table
// for display. They are the menu-macro store's (FavMacroStore); tests put
// their own in. A null entry acts as an empty, unnamed register that nothing
// runs or stops.
struct FavoriteMacros {
    int (*run)(int reg);
    int (*stop)();
    int (*name)(int reg, char *out, size_t size);
    int (*state)(int reg);
    int (*prepare)();
};
extern FavoriteMacros FavMacro;
extern const FavoriteMacros FavMacroStore;

// Notification parsers; group 1-10. 0 taken, -1 ignored.
int shortcut_menu_group_name_tally(int group, const char *value);
int shortcut_menu_data_tally(int group, const char *value);

// The id text of a shortcut (kind, target) into out[8].
void shortcut_id_text(int kind, uint32_t target, char out[8]);
// Register number of a menu-macro target: low digit plus ten times the
// digit above it.
int shortcut_macro_register(uint32_t target);
// "|" into a line break (mode 0), a blank (mode 1) or dropped (other).
void conv_bar_to_ret(int mode, const char *source, char *destination, size_t size);
// The page name of a page id for a shortcut caption ("" when none).
void page_to_name(uint32_t page, char *buffer, size_t size);
// Default name of group index 0-9: "Group Name|#" and the group number.
void default_group_name(int group, char *out, size_t size);

// Colour of button 1-15 of the current group: 0 empty, 8 menu macro, else
// the colour index.
int get_now_btn_color(int id);

// The writes (group number 1-10, slot number 1-15).
void put_group_name(int group, const char *name);
void put_shortcut(int group, int slot, int kind, uint32_t target, int colour, const char *name);

// The page-jump window's services.
int add_favorite_put_shortcut_set();
int add_faverite_set_data_area();
int edit_put_shortcut_page_set(uint32_t page);
int edit_put_shortcut_macro_set(int target);
int edit_put_shortcut_macro_clear();

// Page objects and procedures.
extern ColumnDef vf_home[];
extern TabDef hf_favorites[];
extern const ButtonDef bt_user_top_menu[], bt_user_util_shortcut[], bt_user_util_group[], bt_user_util_page[],
    bt_user_util_macro[];
extern const ListDef ls_user_util_macro[];
extern const KnobDef nb_user_util_macro[];
extern const PageProcDef pc_user_top_menu, pc_user_util_shortcut, pc_user_util_group, pc_user_util_page,
    pc_user_util_macro;

int pc_user_top_menu_create(int flag);
int pc_user_top_menu_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_user_util_shortcut_create(int flag);
int pc_user_util_shortcut_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_user_util_group_create(int flag);
int pc_user_util_group_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_user_util_page_create(int flag);
int pc_user_util_page_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_user_util_macro_create(int flag);
int pc_user_util_macro_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

// The Top Menu List's button at screen point x, y (borders included):
// 0-27, -1 elsewhere; its top menu name ("" for an empty one).
int top_menu_button_at(int x, int y);
const char *top_menu_name(int button);
// Group button 0-9 of the favourites at x, y (borders included), -1.
int favorite_group_at(int x, int y);
// Slot 0-14 of the Button Edit page at x, y, -1.
int favorite_edit_slot_at(int x, int y);
// The text of the Group Name Clear question for a group name.
void group_clear_text(const char *name, char *out, size_t size);

// Back to the state at program start (tests).
void Favorites_Reset();

inline constexpr PageTable PageRow_UserTopMenu = {
    0x00110000u, {"Home", "Top Menu List"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_home, 1}, {OBJ_BT, bt_user_top_menu, 0}, {OBJ_PC, &pc_user_top_menu, 0}},
    0,
};
inline constexpr PageTable PageRow_UserUtilShortcut = {
    0x00210000u, {"Home", "Favorites", "Shortcut"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_home, 2}, {OBJ_HF, hf_favorites, 1}, {OBJ_BT, bt_user_util_shortcut, 0},
     {OBJ_PC, &pc_user_util_shortcut, 0}},
    0,
};
inline constexpr PageTable PageRow_UserUtilGroup = {
    0x00220000u, {"Home", "Favorites", "Group Edit"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_home, 2}, {OBJ_HF, hf_favorites, 2}, {OBJ_BT, bt_user_util_group, 0},
     {OBJ_PC, &pc_user_util_group, 0}},
    0,
};
inline constexpr PageTable PageRow_UserUtilPage = {
    0x00230000u, {"Home", "Favorites", "Button Edit"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_home, 2}, {OBJ_HF, hf_favorites, 3}, {OBJ_BT, bt_user_util_page, 0},
     {OBJ_PC, &pc_user_util_page, 0}},
    0,
};
inline constexpr PageTable PageRow_UserUtilMacro = {
    0x00230001u, {"Home", "Favorites", "Button Edit", "Menu Macro Set"},
    {{OBJ_BA, &base_sub, 0}, {OBJ_LS, ls_user_util_macro, 0}, {OBJ_BT, bt_user_util_macro, 0},
     {OBJ_NB, nb_user_util_macro, 0}, {OBJ_PC, &pc_user_util_macro, 0}},
    0,
};
