// Display state of the editor screen: what is shown and what is wanted
// (screen type, area layout, pop-up, dialog lines, scroll list kind and
// function-key row), its setters, the layout and colour getters that every
// renderer uses, the composer and the screen makers.
#pragma once

#include <cstdint>

struct _ZEK_INIT_DATA;
struct _DM_DATA;

typedef uint32_t UINT;
typedef int32_t BOOL;

// Screen types.
enum _DISP_TYP : UINT {
    DISP_TYP_DM = 0,
    DISP_TYP_INIT_SYS = 1,
    DISP_TYP_INIT_EXC = 2,
    DISP_TYP_INIT_EDL = 3,
    DISP_TYP_INIT_ASGN1 = 4,
    DISP_TYP_INIT_ASGN2 = 5,
    DISP_TYP_INIT_ASGN3 = 6,
    DISP_TYP_INIT_GPI = 7,
    DISP_TYP_INIT_MENUDISP = 8,
    DISP_TYP_INIT_COLOR_DM = 9,
    DISP_TYP_INIT_COLOR_PLT = 10,
    DISP_TYP_INIT_ASSIGN_KEY = 11,
    DISP_TYP_STUP_KEYBOAD = 12,
    DISP_TYP_STUP_AUDIO = 13,
    DISP_TYP_STUP_SWER = 14,
    DISP_TYP_STUP_MIXER = 15,
    DISP_TYP_STUP_SUPER = 16,
    DISP_TYP_STUP_VQE = 17,
    DISP_TYP_STUP_VTR_CONST = 18,
    DISP_TYP_FILE = 19,
    DISP_TYP_PGMPF = 20,
    DISP_TYP_FULLSCRL = 21,
    DISP_TYP_FLIST = 22,
    DISP_TYP_MAX = 23,
};

enum _DISP_SCRL_TYP : UINT {
    DISP_SCRL_TYP_NO = 0,
    DISP_SCRL_TYP_SCRL = 1,
    DISP_SCRL_TYP_NOTE = 2,
    DISP_SCRL_TYP_GPI = 3,
};

enum _DISP_ERR_TYP : UINT {
    DISP_ERR_TYP_NO = 0,
    DISP_ERR_TYP_NORMAL = 1,
    DISP_ERR_TYP_LGID = 2,
    DISP_ERR_TYP_STR = 3,
};

// Values that leave a setting unchanged (the counts of the tables).
constexpr UINT DISP_DLG_TITLE_MAX = 148;
constexpr UINT DISP_DLG_MSG_MAX = 211;
constexpr UINT DISP_DLG_SECOND_MSG_MAX = 64;
constexpr UINT DISP_FUNC_KEY_MAX = 214;
constexpr UINT DISP_ERROR_MSG_MAX = 83; // error index 0..82; 83 = no error
constexpr UINT DISP_POPUP_TYP_MAX = 30;
constexpr UINT DISP_POPUP_TYP_INIT_COLOR = 27;

// The character grid of the editor screen.
constexpr UINT DISP_SCREEN_LINES = 45;
constexpr UINT DISP_SCREEN_COLUMNS = 102;

struct _DISP_LAYOUT_PARA {
    UINT line;
    UINT col;
    UINT width;
    UINT height;
};

struct _DISP_LAYOUT {
    _DISP_LAYOUT_PARA edit;
    _DISP_LAYOUT_PARA tc_id;
    _DISP_LAYOUT_PARA tc_pos;
    _DISP_LAYOUT_PARA tc_stat;
    _DISP_LAYOUT_PARA tc_tc;
    _DISP_LAYOUT_PARA tc_src;
    _DISP_LAYOUT_PARA tc_fcm;
    _DISP_LAYOUT_PARA dlg_title;
    _DISP_LAYOUT_PARA dlg_msg;
    _DISP_LAYOUT_PARA scrl;
    _DISP_LAYOUT_PARA func;
    _DISP_LAYOUT_PARA popup;
};

struct _DISP_POPUP_INFO {
    UINT type;
};

struct _DISP_DLG_INFO {
    BOOL ctrl;
    BOOL disp_title;
    BOOL disp_fst_msg;
    BOOL disp_snd_msg;
    BOOL disp_err;
    BOOL disp_err_beep;
    UINT title;
    UINT fst_msg;
    UINT snd_msg;
    UINT err_typ;
    UINT err;
    UINT err_len;
    UINT err_lgid[3];
    char err_str[103];
};

struct _DISP_SCRL_INFO {
    UINT type;
};

struct _DISP_FUNC_INFO {
    BOOL disp;
    UINT type;
};

struct _DISP_INFO {
    BOOL ctrl;
    UINT type;
    _DISP_LAYOUT layout;
    _DISP_POPUP_INFO popup_info;
    _DISP_DLG_INFO dlg_info;
    _DISP_SCRL_INFO scrl_info;
    _DISP_FUNC_INFO func_info;
    _ZEK_INIT_DATA *pInit;
};

// The area handed to every renderer: cells and 0xRRGGBB colours.
typedef struct _DISP_LAYOUT_COL {
    UINT line;
    UINT column;
    UINT width;
    UINT height;
    UINT font_col;
    UINT bkgd_col;
} DISP_LAYOUT_COL;

// [0] shown, [1] wanted.
extern _DISP_INFO Disp_Info[2];

_DISP_INFO *disp_get_cur_info();
_DISP_INFO *disp_get_pre_info();

// Reset, composer, layout updates.
void disp_init_info();
void disp_ctrl_main();
void disp_up_layout();
void disp_up_scrl_layout();
void disp_all_main();

// The settings record whose positions and colours the wanted state uses (the
// current record while none is set).
_ZEK_INIT_DATA *disp_get_init_data();
// Layout builders: the whole layout of the record's screen type, the DM
// layout (colour_dm 1: the colour set-up preview's fixed source and scroll
// heights, without the reduction of the scroll area) and the pop-up's place.
void disp_make_layout(_DISP_INFO *info);
void disp_make_dm_layout(_DISP_INFO *info, int colour_dm);
void disp_make_popup_layout(_DISP_INFO *info);

// Setters and getters of the wanted state.
void disp_set_no_ctrl();
void disp_set_ctrl();
void disp_set_type(UINT argType);
UINT disp_get_type();
void disp_set_popup_info(UINT argType);
UINT disp_get_popup_type();
void disp_set_dlg_ctrl(int argCtrl);
void disp_set_dlg_title(int argTitle);
void disp_set_dlg_msg_fst(int argMsg);
void disp_set_dlg_msg_snd(int argMsg);
void disp_set_dlg_err(int argErr, int argBeep);
void disp_set_dlg_err_lgid(int argErr, const UINT *p_argSrc, int argBeep);
void disp_set_dlg_err_str(int argErr, const char *p_argStr, int argBeep);
void disp_set_dlg_pre_err(int argBeep);
void disp_set_remake_dlg();
void disp_set_scrl_type(UINT argType);
UINT disp_get_scrl_type();
// Selects the function-key row of the next pass (214 keeps the row);
// answers the row asked for.
UINT disp_set_func(UINT argIndex);
UINT disp_get_func();
void disp_set_init_data(_ZEK_INIT_DATA *p_argInit);

_DISP_LAYOUT_PARA *disp_get_edit_layout();
_DISP_LAYOUT_PARA *disp_get_tc_id_layout();
_DISP_LAYOUT_PARA *disp_get_tc_pos_layout();
_DISP_LAYOUT_PARA *disp_get_tc_stat_layout();
_DISP_LAYOUT_PARA *disp_get_tc_tc_layout();
_DISP_LAYOUT_PARA *disp_get_tc_src_layout();
_DISP_LAYOUT_PARA *disp_get_tc_fcm_layout();
_DISP_LAYOUT_PARA *disp_get_dlg_title_layout();
_DISP_LAYOUT_PARA *disp_get_dlg_msg_layout();
_DISP_LAYOUT_PARA *disp_get_scrl_layout();
_DISP_LAYOUT_PARA *disp_get_func_layout();
_DISP_LAYOUT_PARA *disp_get_popup_layout();

int disp_dm_check();
int disp_dm_type_check();
int disp_chk_scrl_area_heightmax();

// Screen makers.
void disp_dm_main(_DM_DATA *dm);
void disp_full_scrl(int full);
void disp_init_branch(int mode, int full);
void disp_init_system();
void disp_init_exec();
void disp_init_edl();
void disp_init_asgn1();
void disp_init_asgn2();
void disp_init_asgn3();
void disp_init_gpi();
void disp_init_menudisp();
void disp_init_color_dm();
void disp_init_color_plt();
void disp_init_asgnkey();
void disp_stup_branch(int mode, int full);
void disp_stup_keyboard();
void disp_stup_audio();
void disp_stup_swer();
void disp_stup_mixer();
void disp_stup_super();
void disp_stup_vqe();
void disp_stup_vtr_const();

// Area getters.
void disp_get_layout_col_dlg_title(DISP_LAYOUT_COL *col);
void disp_get_layout_col_dlg_msg(DISP_LAYOUT_COL *col);
void disp_get_layout_col_popup(DISP_LAYOUT_COL *col);
void disp_get_layout_col_func(DISP_LAYOUT_COL *col);
void disp_get_layout_col_edt_area(DISP_LAYOUT_COL *col);
void disp_get_layout_col_edt_mod_red(DISP_LAYOUT_COL *col);
void disp_get_layout_col_tc_id(DISP_LAYOUT_COL *col);
void disp_get_layout_col_tc_pos(DISP_LAYOUT_COL *col);
void disp_get_layout_col_tc_stat(DISP_LAYOUT_COL *col);
void disp_get_layout_col_tc_tc(DISP_LAYOUT_COL *col);
void disp_get_layout_col_tc_src(DISP_LAYOUT_COL *col);
void disp_get_layout_col_tc_fcm(DISP_LAYOUT_COL *col);
void disp_get_layout_col_tc_area(DISP_LAYOUT_COL col[6]);
void disp_get_layout_col_scrl(DISP_LAYOUT_COL *col);
void disp_get_layout_col_fullscrl_edtarea(DISP_LAYOUT_COL *col);
void disp_get_layout_col_flist(DISP_LAYOUT_COL *col);
void disp_get_layout_col_scrpd(DISP_LAYOUT_COL *col);
void disp_get_layout_col_sys_err(DISP_LAYOUT_COL *col);
void disp_get_layout_col_run_time(DISP_LAYOUT_COL *col);
void disp_get_layout_col_bkgdrec_num(DISP_LAYOUT_COL *col);
void disp_get_layout_col_aud_mon(DISP_LAYOUT_COL *col);

// Colour getters: return the colour and store it where a pointer is given.
UINT disp_get_col_set_def_char(DISP_LAYOUT_COL *col);
UINT disp_get_col_set_chg_char(DISP_LAYOUT_COL *col);
UINT disp_get_col_set_red_char(DISP_LAYOUT_COL *col);
UINT disp_get_col_set_gray_char(DISP_LAYOUT_COL *col);
UINT disp_get_col_set_def_char_font_col(UINT *col);
UINT disp_get_col_set_chg_char_font_col(UINT *col);
UINT disp_get_col_set_red_char_font_col(UINT *col);
UINT disp_get_col_set_gray_char_font_col(UINT *col);
UINT disp_get_col_set_bkgd_col(UINT *col);
UINT disp_get_bkgd_col_scrl_cur_edt(UINT *col);
UINT disp_get_font_col_scrl_cur_edt(UINT *col);
UINT disp_get_font_col_scrl_cur_char(UINT *col);
UINT disp_get_font_col_dlg_red_title(UINT *col);
UINT disp_get_font_col_dlg_err_msg(UINT *col);
UINT disp_get_font_col_gray_popup(UINT *col);
UINT disp_get_font_col_yellow_func(UINT *col);
UINT disp_get_font_col_edt_err_gph(UINT *col);
UINT disp_get_font_col_frm_src_col(UINT *col);
UINT disp_get_font_col_to_src_col(UINT *col);
UINT disp_get_font_col_tc_title(UINT *col);
UINT disp_get_font_col_tc_normal_stat(UINT *col);
UINT disp_get_font_col_tc_red_stat(UINT *col);
UINT disp_get_font_col_tc_run_time(UINT *col);
UINT disp_get_col_plt_num(UINT index);
