// The scratch pad (numbers typed on the ten-key block, and the constant
// registers that share its record) and the text pad (text typed while the
// keyboard is in text input mode).
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"

struct _SCRPAD_DOT {
    uint8_t dot_data_f;
    uint8_t dot_data;
};

struct _SCRPAD_ATTR {
    int32_t attr_lgid;
    uint8_t attr_tctype;
    uint8_t attr_fld;
};

struct _SCRPAD_DATA {
    uint8_t scr_data[8];
    uint8_t scr_err_stat;
    uint8_t cnt;
    uint8_t sign;
    uint8_t ftc;
    _SCRPAD_DOT dot;
    _SCRPAD_ATTR attr;
};

enum : int { SCRPAD_MAX = 17, SCRPAD_DIGITS = 8 };
enum : uint8_t { SCRPAD_SIGN_NONE = 0, SCRPAD_SIGN_PLUS = 1, SCRPAD_SIGN_MINUS = 2 };

extern _SCRPAD_DATA ScrPadData[SCRPAD_MAX];

_SCRPAD_DATA *scrpad_get_cur_scrdata();
_SCRPAD_DATA *scrpad_get_sel_scrdata(int index);
int keycode_scrpd_proc(uint16_t keycode, int cont);
void scrpad_set_char(_SCRPAD_DATA *pad, int cont, uint8_t ch);
void scrpad_clr1_char(_SCRPAD_DATA *pad);
void scrpad_data_clear(_SCRPAD_DATA *pad);
void scrpad_data_init(_SCRPAD_DATA *pad);
void scrpad_data_all_clear();
void scrpad_scr_data_init(_SCRPAD_DATA *pad);
void scrpad_dot_init(_SCRPAD_DATA *pad);
void scrpad_attr_init(_SCRPAD_DATA *pad);
uint8_t scrpad_get_scr_err_stat(const _SCRPAD_DATA *pad);
void scrpad_set_scr_err_stat(_SCRPAD_DATA *pad, uint8_t state, int message);

uint8_t scrpad_get_cnt(const _SCRPAD_DATA *pad);
void scrpad_cnt_up(_SCRPAD_DATA *pad);
void scrpad_cnt_down(_SCRPAD_DATA *pad);
uint8_t scrpad_get_sign(const _SCRPAD_DATA *pad);
void scrpad_set_sign(_SCRPAD_DATA *pad, int sign);
void scrpad_set_sign_toggle(_SCRPAD_DATA *pad, int sign);
uint8_t scrpad_get_ftc(const _SCRPAD_DATA *pad);
void scrpad_set_ftc(_SCRPAD_DATA *pad, uint8_t ftc);
void scrpad_set_ftc_toggle(_SCRPAD_DATA *pad);
uint8_t scrpad_get_dot_f(const _SCRPAD_DATA *pad);
void scrpad_set_dot_f(_SCRPAD_DATA *pad);
uint8_t scrpad_get_dot_data(const _SCRPAD_DATA *pad);
int32_t scrpad_get_attr_lgid(const _SCRPAD_DATA *pad);
void scrpad_set_attr_lgid(_SCRPAD_DATA *pad, int32_t id);
uint8_t scrpad_get_attr_tctype(const _SCRPAD_DATA *pad);
void scrpad_set_attr_tctype(_SCRPAD_DATA *pad, uint8_t type);
uint8_t scrpad_get_attr_fld(const _SCRPAD_DATA *pad);
void scrpad_set_attr_fld(_SCRPAD_DATA *pad, int f);
void scrpad_set_attr_fld_toggle(_SCRPAD_DATA *pad);
void scrpad_set_attr_fld_def(_SCRPAD_DATA *pad);
_SCRPAD_DATA *scrpad_get_scr_data(_SCRPAD_DATA *pad);
uint8_t scrpad_get_char(const _SCRPAD_DATA *pad, int position);
bool scrpad_chk_attr_set_lgid();
int scrpad_set_mon_id_attr();
bool scrpad_chk_dsb_key(uint16_t keycode);

int32_t scrpad_get_1num(const _SCRPAD_DATA *pad, int position);
int32_t scrpad_get_num(const _SCRPAD_DATA *pad);
int32_t scrpad_get_1hex(const _SCRPAD_DATA *pad, int position);
int32_t scrpad_get_hex(const _SCRPAD_DATA *pad);
int32_t scrpad_get_hmsf(const _SCRPAD_DATA *pad);
int32_t scrpad_get_field_tc_pos(const _SCRPAD_DATA *pad, uint8_t type);
int32_t scrpad_get_field_tc_dur(const _SCRPAD_DATA *pad, uint8_t type);
int32_t scrpad_get_field_frame(const _SCRPAD_DATA *pad, uint8_t type);
int32_t scrpad_get_dur(const _SCRPAD_DATA *pad, uint8_t count_type, uint8_t tc_type);
int scrpad_get_speed(const _SCRPAD_DATA *pad, int32_t *out);
void scrpad_set_bcd(_SCRPAD_DATA *pad, uint32_t value, int fld);
int32_t scrpad_calc_1m(TCDUR *result, TCDUR *base, const _SCRPAD_DATA *pad);
int32_t scrpad_calc_1h(TCDUR *result, TCDUR *base, const _SCRPAD_DATA *pad);
void scrpad_dbg_print();

// Text pad.
enum : int { TXTPAD_LINE_MAX = 64, TXTPAD_LINE_SIZE = 90, TXTPAD_PROHIBIT_SIZE = 20 };

struct _TXTPAD_DATA {
    char data[TXTPAD_LINE_MAX][TXTPAD_LINE_SIZE];
    uint32_t data_cnt_max;
    uint32_t data_line_max;
    uint32_t row;
    uint32_t column;
    char prohibit_char[TXTPAD_PROHIBIT_SIZE];
    char prohibit_ctrl[TXTPAD_PROHIBIT_SIZE];
    uint32_t set_row_cnt;
    uint32_t disp_row;
    bool insert;
};

extern _TXTPAD_DATA Txtpad_Data;
extern int TxtpadUseStat;

int txtpad_set_condition(uint32_t cnt_max, uint32_t line_max, const char *prohibit_char, const char *prohibit_ctrl);
void txtpad_start();
void txtpad_end();
void txtpad_main(uint16_t keycode);
void txtpad_init();
void txtpad_data_init(uint32_t line);
void txtpad_init_enter_mode();
void txtpad_set_insert();
void txtpad_set_insert_with_keycode(uint16_t keycode);
void txtpad_set_data(uint32_t line, const char *text);
void txtpad_get_data(uint32_t line, char *buffer);
char txtpad_get_char(uint32_t line, uint32_t column);
void txtpad_set_data_cnt_max(uint32_t v);
uint32_t txtpad_get_data_cnt_max();
void txtpad_set_data_line_max(uint32_t v);
uint32_t txtpad_get_data_line_max();
void txtpad_set_row(uint32_t v);
uint32_t txtpad_get_row();
void txtpad_set_column(uint32_t v);
uint32_t txtpad_get_column();
void txtpad_set_prohibit_char(const char *list);
const char *txtpad_get_prohibit_char();
void txtpad_set_prohibit_ctrl(const char *list);
const char *txtpad_get_prohibit_ctrl();
void txtpad_set_row_cnt(uint32_t v);
uint32_t txtpad_get_row_cnt();
void txtpad_set_disp_row(uint32_t v);
uint32_t txtpad_get_disp_row();
int txtpad_get_use_stat(uint16_t keycode);
uint32_t txtpad_get_disp_line_cnt();
int txtpad_judge_prohibit_char(uint8_t ch);
int txtpad_judge_prohibit_ctrl(uint8_t ch);
uint8_t txtpad_cnv_char(uint8_t ch);
