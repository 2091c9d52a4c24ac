// Menu-display, palette and colour pages of the initial-settings console:
// the arrangement of the five screen areas, the pop-up corner and the source
// area's layout and colouring, the colours of the setting pages, the 15
// palette colours, and the palette index of every part of every screen area.
// Everything is edited on the console's work copy.
#pragma once

#include <cstdint>

#include "zekmain/PNL/zek_init_data.h"

// Screen areas of the colour page.
enum INIT_MND_COL_AREA : int {
    INIT_MND_COL_AREA_EDIT = 0,
    INIT_MND_COL_AREA_SOURCE = 1,
    INIT_MND_COL_AREA_DIALOG = 2,
    INIT_MND_COL_AREA_SCROLL = 3,
    INIT_MND_COL_AREA_FUNCTION = 4,
    INIT_MND_COL_AREA_POPUP = 5,
};

// A one-byte item of the record: its getter and setter.
struct ZEK_INIT_COL {
    uint8_t (*get)(const _ZEK_INIT_DATA *rec);
    void (*set)(_ZEK_INIT_DATA *rec, int value);
};

// One block of an area: its character colour and its background colour
// (an empty pair when the block has none).
struct COLOR_ATR {
    ZEK_INIT_COL fnt;
    ZEK_INIT_COL bkg;
};

enum : int { INIT_MND_COL_BLK_MAX = 10, INIT_MND_COL_INF_MAX = 6 };

struct COLOR_INF {
    INIT_MND_COL_AREA aranum;
    int blkmax; // last block
    COLOR_ATR colatr[INIT_MND_COL_BLK_MAX];
};

// State of the palette page.
struct PALETTE_DTB {
    int pltnum;  // selected palette entry 0-14
    int fncmod;  // page, sub-dialog and cursor to return to
    int dlgmod;
    int curpos;
    uint32_t pltrgb[ZEK_INIT_MND_COL_PLT_MAX]; // the colours when the page opened
    uint32_t colrgb;                           // the colour being edited
};

// State of the colour page. crtara 6 and crtblk 10: nothing selected.
struct COLOR_DTB {
    int crtara; // selected entry of p_colinf
    int crtblk; // selected block
    bool popup; // the colour pop-up is open
    int fncmod; // page, sub-dialog and cursor to return to
    int dlgmod;
    int curpos;
    const COLOR_INF *p_colinf[INIT_MND_COL_INF_MAX];
};

enum : int { INIT_MND_COL_ARA_NONE = 6, INIT_MND_COL_BLK_NONE = 10 };

extern PALETTE_DTB palette_dtb;
extern COLOR_DTB color_dtb;

// Area position getters and setters by menu-display row 0-4, and the
// set-menu colours by row 8-12 (entry row - 8).
extern const ZEK_INIT_COL menudisp_funcptr_tbl[5];
extern const ZEK_INIT_COL menudisp_color_tbl[5];

// Block tables: the edit area by SrcCol (0, 1), the source area by
// SrcLayout (0-5), and the other areas.
extern const COLOR_INF col_inf_edit[2];
extern const COLOR_INF col_inf_source[6];
extern const COLOR_INF col_inf_dialog;
extern const COLOR_INF col_inf_scroll;
extern const COLOR_INF col_inf_function;
extern const COLOR_INF col_inf_popup;

// Start values of both pages' state (nothing selected, palette entry 0).
void init_mnd_reset();
// Start-up reset of the palette cursor.
void init_col_plt_num_init();

// For the display.
int keycode_initmod_get_plt_num();
void keycode_initmod_clr_plt_num();
uint32_t keycode_initmod_get_plt_col_rgb();
int keycode_initmod_chk_col_popup();
int keycode_initmod_chk_col_sel(int area, int block);
int keycode_initmod_chk_col_sel_edt_all();
int keycode_initmod_chk_col_sel_edt_mod();
int keycode_initmod_chk_col_sel_edt_err();
int keycode_initmod_chk_col_sel_edt_fm();
int keycode_initmod_chk_col_sel_edt_to();
int keycode_initmod_chk_col_sel_src_all();
int keycode_initmod_chk_col_sel_src_lid();
int keycode_initmod_chk_col_sel_src_pos();
int keycode_initmod_chk_col_sel_src_sts();
int keycode_initmod_chk_col_sel_src_sts_sp();
int keycode_initmod_chk_col_sel_src_tim();
int keycode_initmod_chk_col_sel_src_nam();
int keycode_initmod_chk_col_sel_src_fcm();
int keycode_initmod_chk_col_sel_src_run();
int keycode_initmod_chk_col_sel_src_aud();
int keycode_initmod_chk_col_sel_dlg_all();
int keycode_initmod_chk_col_sel_dlg_sp();
int keycode_initmod_chk_col_sel_dlg_err();
int keycode_initmod_chk_col_sel_scr_all();
int keycode_initmod_chk_col_sel_scr_rcl();
int keycode_initmod_chk_col_sel_scr_crt();
int keycode_initmod_chk_col_sel_fnc_all();
int keycode_initmod_chk_col_sel_fnc_sp();
int keycode_initmod_chk_col_sel_pop_all();
int keycode_initmod_chk_col_sel_pop_sp();

// Steps of the menu-display page.
// Gives the area of row 0-4 screen position pos by swapping with the area
// that holds pos; nothing when no other area holds it.
void keycode_initmod_menudisp_change_layout(int row, int pos);
// Stores palette index idx into the set-menu colour of row 8-12 and redraws
// the page and its function keys.
void keycode_initmod_menudisp_change_color(int row, int idx);

// Steps of the palette page.
void keycode_initmod_set_plt_fnc();
void keycode_initmod_ret_plt_fnc();
// Palette entry n of the work copy.
uint32_t keycode_initmod_get_plt_rgb(int n);
void keycode_initmod_set_plt_rgb(int n, uint32_t rgb);
// Component pos (0 red, 1 green, 2 blue) of a colour, and a colour with that
// component replaced by v (0-255).
int keycode_initmod_get_pos_rgb(uint32_t rgb, int pos);
uint32_t keycode_initmod_set_pos_rgb(uint32_t rgb, int pos, int v);
// The component under the cursor of the colour being edited one lower or
// higher (kept within 0-255); 1 when it changed.
int keycode_initmod_prv_plt_rgb();
int keycode_initmod_nxt_plt_rgb();

// Steps of the colour page.
void keycode_initmod_set_col_fnc();
void keycode_initmod_ret_col_fnc();
// Redraws the area of entry `entry` of p_colinf, block `block` selected
// (10: none).
void keycode_initmod_dsp_col_fnc(int entry, int block);
// Fills p_colinf from the record's area positions, source layout and source
// colouring.
void keycode_initmod_mak_col_inf(const _ZEK_INIT_DATA *rec);
