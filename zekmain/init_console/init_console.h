// Initial-settings console: its pages, sub-dialogs and state, the calls the
// key road, the display and the other consoles make, and the calls between
// the console core (main, system, execution, EDL, initialize, handle-file
// and clear-EDL pages) and its assignment, GPI, menu-display, palette and
// colour pages.
#pragma once

#include <cstdint>

#include "zekmain/PNL/zek_init_data.h"

// Page of the console.
enum _INIT_FUNC_MODE : int {
    INIT_FUNC_MODE_SELECT_PARAM = 0,
    INIT_FUNC_MODE_SYSTEM = 1,
    INIT_FUNC_MODE_EXE = 2,
    INIT_FUNC_MODE_EDL = 3,
    INIT_FUNC_MODE_ASSIGN1 = 4,
    INIT_FUNC_MODE_ASSIGN2 = 5,
    INIT_FUNC_MODE_ASSIGN3 = 6,
    INIT_FUNC_MODE_GPI = 7,
    INIT_FUNC_MODE_HNDL_FILE = 8,
    INIT_FUNC_MODE_INITIALIZE = 9,
    INIT_FUNC_MODE_CLR_EDL = 10,
    INIT_FUNC_MODE_MENUDISP = 11,
    INIT_FUNC_MODE_ASSIGN_KEY = 12,
    INIT_FUNC_MODE_PALETTE = 13,
    INIT_FUNC_MODE_COLOR = 14,
    INIT_FUNC_MODE_MAX = 15,
};

// Sub-dialog of a page.
enum _INIT_DLG_MODE : int {
    INIT_DLG_MODE_OFF = 0,
    INIT_DLG_MODE_ASSIGN_LOGID = 1,
    INIT_DLG_MODE_ASSIGN_SWER_NUM = 2,
    INIT_DLG_MODE_ASSIGN_MIXER_XPT = 3,
    INIT_DLG_MODE_ASSIGN_INPUT_DLY = 4,
    INIT_DLG_MODE_ASSIGN_OUTPUT_DLY = 5,
    INIT_DLG_MODE_ASSIGN_OFFSET_TIME = 6,
    INIT_DLG_MODE_ASSIGN_SAME_LIST = 7,
    INIT_DLG_MODE_ASSIGN_XJL_REEL = 8,
    INIT_DLG_MODE_GPI_REACTION = 9,
    INIT_DLG_MODE_GPI_PORT_NAME = 10,
    INIT_DLG_MODE_INIT_SEL1 = 11,
    INIT_DLG_MODE_INIT_SEL2 = 12,
    INIT_DLG_MODE_HNDL_FILE_SEL = 13,
    INIT_DLG_MODE_HNDL_FILE_SAVE_HDD = 14,
    INIT_DLG_MODE_HNDL_FILE_SAVE_USB = 15,
    INIT_DLG_MODE_PALETTE_SELECT = 16,
    INIT_DLG_MODE_PALETTE_EDIT = 17,
    INIT_DLG_MODE_MAX = 18,
};

// ---- console core ----------------------------------------------------------
void keycode_initmod(uint16_t keycode);
void keycode_initmod_init();
void keycode_initmod_funcmod_select_param(uint16_t keycode);
void keycode_initmod_return_exe();
void keycode_initmod_cancel_exe();
void keycode_initmod_set_funcmod(int page);
int keycode_initmod_get_funcmod();
void keycode_initmod_set_dlgmod(int dlg);
int keycode_initmod_get_dlgmod();
void keycode_initmod_set_init_position(int row);
int keycode_initmod_get_init_position();
_ZEK_INIT_DATA *keycode_initmod_get_work_init_data();
void keycode_initmod_set_cons(int cons_mode);
// ENTER of a page: moves or takes the scratch pad as the value under the
// cursor; n is the page's number of rows.
void keycode_initmod_enter_exe(int n);
// UP/DOWN with wrap over n rows, and TOP/END.
void keycode_initmod_position_exe(uint16_t keycode, int n);
void keycode_initmod_position_top_end_exe(uint16_t keycode, int last);

// ---- assignment and GPI pages ---------------------------------------------
void keycode_initmod_funcmod_assign(uint16_t keycode);
void keycode_initmod_funcmod_gpi(uint16_t keycode);
int keycode_initmod_cnv_port(int position, int func_mode);
int keycode_initmod_chk_multi_rec(int32_t id, int port);

// ---- menu-display, palette and colour pages --------------------------------
void keycode_initmod_funcmod_menudisp(uint16_t keycode);
void keycode_initmod_funcmod_plt_sel(uint16_t keycode);
void keycode_initmod_funcmod_plt_edt(uint16_t keycode);
void keycode_initmod_funcmod_color(uint16_t keycode);
int keycode_initmod_chk_col_popup();
void keycode_initmod_clr_plt_num();
