// Alternative select, draw and tally callbacks that button definition rows
// may name in place of the ordinary ones: pull-down tabs, key priority,
// bank-relative jumps, transport icons, the light mark, the favourite
// colours, combined disable rules and the corner-pinning and split-mode
// knob tables.
#pragma once

#include "qx2/objects/objects.h"

int bt_sel_normal_nextver(ButtonEntry *b);
int bt_drw_normal_nextver(ButtonEntry *b);

int bt_sel_tab(ButtonEntry *b);
int bt_drw_tab(ButtonEntry *b);
int bt_tly_tab(ButtonEntry *b, int k, const char *path, const char *value);

int bt_sel_keypriority(ButtonEntry *b);
int bt_drw_keypriority(ButtonEntry *b);
int bt_tly_keypriority(ButtonEntry *b, int k, const char *path, const char *value);

int bt_sel_jmptokeypriority(ButtonEntry *b);
int bt_sel_submask_ptnsel(ButtonEntry *b);

int bt_drw_clip_playrec(ButtonEntry *b);
int bt_drw_clip_record(ButtonEntry *b);
int bt_drw_menu_macro_playrec(ButtonEntry *b);
int bt_drw_normal_light(ButtonEntry *b);
int bt_drw_sbus_remote(ButtonEntry *b);
int bt_drw_color_select(ButtonEntry *b);

int bt_tly_keydrop(ButtonEntry *b, int k, const char *path, const char *value);
int bt_tly_edgeadj(ButtonEntry *b, int k, const char *path, const char *value);
int bt_tly_graphic(ButtonEntry *b, int k, const char *path, const char *value);
int bt_tly_trans_vqewipeadj(ButtonEntry *b, int k, const char *path, const char *value);
int bt_tly_globaleffect_shadow_source(ButtonEntry *b, int k, const char *path, const char *value);
int bt_tly_edge(ButtonEntry *b, int k, const char *path, const char *value);
int bt_tly_lightptnbar(ButtonEntry *b, int k, const char *path, const char *value);
int bt_tly_freeze(ButtonEntry *b, int k, const char *path, const char *value);
int bt_tly_vqewipe_trans(ButtonEntry *b, int k, const char *path, const char *value);
int bt_tly_vqewipe_size(ButtonEntry *b, int k, const char *path, const char *value);
int bt_tly_corner_pinning(ButtonEntry *b, int k, const char *path, const char *value);

int bt_sel_pageturn_splitmode(ButtonEntry *b);
int bt_sel_roll_splitmode(ButtonEntry *b);

// One list of the pull-down tabs: its name (the tab's first path), columns,
// rows and the items row by row ("" an empty cell).
struct PullDownRow {
    const char *name;
    int32_t columns, rows;
    const char *item[32];
};
extern const PullDownRow PullDown[12];

// Corner pinning: on or off, and the corner selected (0 top left, 1 top
// right, 2 bottom left, 3 bottom right, 4 all). Kept across pages.
extern int bpin, sel;

// Lights 1 to 3 of the lighting menus active.
extern int GL_LightActive[3];

// Colour of favourites shortcut button id in the current group: 0 an empty
// slot, 8 a menu-macro shortcut, else the slot's colour index.
int get_now_btn_color(int id);
