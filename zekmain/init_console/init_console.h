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

// Part of the record the initialize page resets.
enum INIT_DEF_ITEM : int {
    INIT_DEF_ITEM_NONE = 0,
    INIT_DEF_ITEM_SYSTEM = 1,
    INIT_DEF_ITEM_EXECUTION = 2,
    INIT_DEF_ITEM_EDL = 3,
    INIT_DEF_ITEM_ASSIGN1 = 4,
    INIT_DEF_ITEM_ASSIGN2 = 5,
    INIT_DEF_ITEM_ASSIGN3 = 6,
    INIT_DEF_ITEM_GPI = 7,
    INIT_DEF_ITEM_AUX = 8,
    INIT_DEF_ITEM_PFKEY = 9,
    INIT_DEF_ITEM_MENUDISP = 10,
    INIT_DEF_ITEM_ASIGNKEY = 11,
    INIT_DEF_ITEM_ALL = 12,
};

// Parts of the record a handle file can hold: bit n of the save area.
enum INIT_DATA_ITEM : int {
    INIT_DATA_ITEM_SYSTEM = 0,
    INIT_DATA_ITEM_EXECUTION = 1,
    INIT_DATA_ITEM_EDL = 2,
    INIT_DATA_ITEM_ASSIGN1 = 3,
    INIT_DATA_ITEM_ASSIGN2 = 4,
    INIT_DATA_ITEM_ASSIGN3 = 5,
    INIT_DATA_ITEM_GPI = 6,
    INIT_DATA_ITEM_AUX = 7,
    INIT_DATA_ITEM_PFKEY = 8,
    INIT_DATA_ITEM_MENUDISP = 9,
    INIT_DATA_ITEM_ASIGNKEY = 10,
    INIT_DATA_ITEM_MAX = 11,
};

// What a handle-file save writes: the parts chosen (Area, bit per
// INIT_DATA_ITEM) and the function-key page of the save dialog.
struct INIT_HNDL_FILE_SAVE_MNG {
    uint32_t Area;
    uint8_t FunckeyPage;
};

// Rows of the system, execution and EDL pages.
constexpr int INIT_SYS_POS_NUM = 9;
constexpr int INIT_EXE_POS_NUM = 9;
constexpr int INIT_EDL_POS_NUM = 14;
constexpr int INIT_POS_MAX = 14;

// ---- console state ---------------------------------------------------------
// The work copy every page edits; the function-key page (0 or 1) of the
// main page; the item chosen on the initialize page; the handle-file save.
// The page, sub-dialog and cursor row are reached through the calls below.
extern _ZEK_INIT_DATA init_work_data;
extern uint8_t init_main_funckey_page;
extern int init_def_item;
extern INIT_HNDL_FILE_SAVE_MNG HndlfileSaveMng;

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
// The page shown (the same as keycode_initmod_get_funcmod; read by the
// programmable function keys).
int keycode_initmod_get_func_mode();
// Function-key row of the main page (by its function-key page and whether
// the project dialog is open).
uint32_t keycode_initmod_get_disp_funckey_init_main();
// Sends a record's reaction time, device assignment and every keyboard
// assignment (after a handle file was loaded into it).
void keycode_initmod_send_parameter(const _ZEK_INIT_DATA *record);
// Item chosen on the initialize page (0 outside its sub-dialogs).
int keycode_initmod_get_def_item();
void keycode_initmod_set_def_item(int item);
// The handle-file save: the parts chosen (bit per INIT_DATA_ITEM) and the
// function-key page of its dialog.
uint32_t *keycode_initmod_hndl_file_save_area_get();
int keycode_initmod_hndl_file_save_funckey_page();
// Entry of the start-up when a keyboard connects: prepares the console,
// opens the dialog and step given and hands the main page func_key.
void keycode_initmod_enter(int dlg_mode, int step, uint16_t func_key);

struct _SCRPAD_DATA;

// ---- steps of the main, system, execution, EDL, initialize, handle-file and
// clear-EDL pages ------------------------------------------------------------
void keycode_initmod_funcmod_system(uint16_t keycode);
void keycode_initmod_funcmod_exe(uint16_t keycode);
void keycode_initmod_funcmod_edl(uint16_t keycode);
void keycode_initmod_funcmod_initialize(uint16_t keycode);
void keycode_initmod_funcmod_hndl_file(uint16_t keycode);
void keycode_initmod_hndl_file_save_step(uint16_t keycode);
void keycode_initmod_hndl_file_save();
// Bit 0-10 toggles one part; 11 selects all parts, or none when all were.
void keycode_initmod_hndl_file_save_area_set(int bit);
int keycode_initmod_hndl_file_save_area_exist();
// "ALL STOP": the item under the cursor takes its next value.
void keycode_initmod_all_stop_exe();
// ENTER of the system page's value rows: 0 stored, else the entry-error
// message (1); -1 when nothing was done.
int keycode_initmod_enter_exe_show_start_time(_SCRPAD_DATA *pad);
int keycode_initmod_enter_exe_pre_post_time(_SCRPAD_DATA *pad, int row);
int keycode_initmod_enter_exe_rct_time(_SCRPAD_DATA *pad);
// "F7"-"F9" on the user-bits row: today's date as eight digits in the pad.
void keycode_initmod_date_info_exe(uint16_t keycode);
// A number 0-99 as two ASCII digits (-1 and "00" outside), one digit 0-9
// as its ASCII character ('0' outside).
int keycode_initmod_conv_2_num_asc(int num, char *out);
char keycode_initmod_conv_num_asc(int num);
// Clearing the EDL: "STORE" on the clear-EDL page starts it, the internal
// key code 0xF023 finishes it.
void keycode_initmod_pre_edl_clear();
void keycode_initmod_edl_clear();

// ENTER on an assignment page and in the palette editor. Their handlers pass
// ENTER to keycode_initmod_enter_exe, which moves by calling the page's own
// handler with DOWN (0x103E) when the pad is empty (and in the logical-ID
// and same-list columns), and otherwise asks the page to take the pad:
// the functions below store the pad's value into the cell (component) under
// the cursor and return 0, or return the entry-error message (1 "ENTRY
// ERROR, INVALID TIME", 2 "ENTRY ERROR, OUT OF RANGE") and store nothing,
// or return -1 when they did nothing at all (the pad is kept, no error).
// keycode_initmod_enter_exe then shows the error (the pad keeps its digits)
// or resets the pad, and after a stored assignment cell moves down.
int keycode_initmod_enter_exe_assign(_SCRPAD_DATA *pad);
int keycode_initmod_enter_exe_plt(_SCRPAD_DATA *pad);

// Record setters of the system, execution and EDL pages: each stores one
// item of the record and marks the item's row of its page for redraw.
void init_dtb_set_show_start_time(_ZEK_INIT_DATA *rec, const TCPOS *pos);
void init_dtb_set_pre_roll_time(_ZEK_INIT_DATA *rec, const TCDUR *dur);
void init_dtb_set_post_roll_time(_ZEK_INIT_DATA *rec, const TCDUR *dur);
void init_dtb_set_reaction_time(_ZEK_INIT_DATA *rec, int value);
void init_dtb_set_user_bit(_ZEK_INIT_DATA *rec, uint32_t bits);
void init_dtb_set_frame_ctrl_mode(_ZEK_INIT_DATA *rec, int value);
void init_dtb_set_decision_base(_ZEK_INIT_DATA *rec, int value);
void init_dtb_set_field_editing(_ZEK_INIT_DATA *rec, int value);
void init_dtb_set_cf_learn(_ZEK_INIT_DATA *rec, int value);
void init_dtb_set_skip_rec(_ZEK_INIT_DATA *rec, int value);
void init_dtb_set_cont_rec(_ZEK_INIT_DATA *rec, int value);
void init_dtb_set_live_prvw(_ZEK_INIT_DATA *rec, int value);
void init_dtb_set_bkgd_rec(_ZEK_INIT_DATA *rec, int value);
void init_dtb_set_butt_edit(_ZEK_INIT_DATA *rec, int value);
void init_dtb_set_nonstop_rec(_ZEK_INIT_DATA *rec, int value);
void init_dtb_set_vtr_release(_ZEK_INIT_DATA *rec, int value);
void init_dtb_set_a_roll_release_mode(_ZEK_INIT_DATA *rec, int value);
void init_dtb_set_pre_cueup_mod(_ZEK_INIT_DATA *rec, int value);
void init_dtb_set_edl_ripple_mod(_ZEK_INIT_DATA *rec, int value);
void init_dtb_set_edl_auto_cleanup(_ZEK_INIT_DATA *rec, int value);
void init_dtb_set_edl_auto_renumber(_ZEK_INIT_DATA *rec, int value);
void init_dtb_set_edl_disp_rec_edt(_ZEK_INIT_DATA *rec, int value);
void init_dtb_set_edl_str_new_edt_by_fs(_ZEK_INIT_DATA *rec, int value);
void init_dtb_set_edl_new_edt_str_pos(_ZEK_INIT_DATA *rec, int value);
void init_dtb_set_edl_scroll_follow_edt(_ZEK_INIT_DATA *rec, int value);
void init_dtb_set_edl_direct_set_reel(_ZEK_INIT_DATA *rec, int value);
void init_dtb_set_edl_qck_edt_mod(_ZEK_INIT_DATA *rec, int value);
void init_dtb_set_edl_master_sub_src_str(_ZEK_INIT_DATA *rec, int value);
void init_dtb_set_edl_auto_time_track(_ZEK_INIT_DATA *rec, int value);
void init_dtb_set_edl_file_name_disp_scrl(_ZEK_INIT_DATA *rec, int value);
void init_dtb_set_edl_pull_down(_ZEK_INIT_DATA *rec, int value);
void init_dtb_set_edl_last_page_str_mod(_ZEK_INIT_DATA *rec, int value);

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
