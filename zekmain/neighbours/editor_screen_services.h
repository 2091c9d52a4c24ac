// What the start-up, the panel link and the key road use of the editor
// screen: opening the display, composing it, and the flags and lines that
// the handlers set.
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"

int disp_init();
void disp_cyclic(int phase);
void dsp_if_ctrl_main();
void disp_ctrl_main();
void disp_set_ctrl();
void disp_set_no_ctrl();
void disp_set_dlg_ctrl(int value);
void disp_set_dlg_err(int message, int flag);
unsigned disp_set_func(unsigned row);
void disp_gpi_scroll_exit();
void disp_dev_status(int32_t id, int now);
void disp_dev_cur_time(int32_t id, int now);
void disp_dm_running_time(uint32_t value);
void update_mon_mute_channel(int value);
void disp_dm_scroll_dial(int value);
void disp_dm_scroll_set_dial_pos(int value);
void disp_gpi_scroll_dial(int value);
void disp_init_info();
void clr_scroll_data();
void disp_dmg_init();
void disp_up_scrl_layout();
void disp_dm_make_tcinfo();
void disp_dm_main(void *edit);
void disp_clr_string();
void dsp_if_init_data();
int get_scroll_source(char *reel, TCPOS *pos, uint8_t *fld);
// The system-error line of the screen data.
void dsp_if_set_syserr(uint8_t index, int value);
uint8_t dsp_if_get_syserr_index();
int dsp_if_get_syserr_value();
extern int g_dmg_hidden;
// Text-grid drawing of the start-up line.
void EGL_TextFillRect(int column, int row, int width, int height, int fg, int bg);
void EGL_TextPut(int column, int row, const char *text);
void dsp_if_scrl_trg(int part);
void dsp_if_dlg_trg(int part);
// Lines and areas the settings and key layers redraw.
void disp_frame_control(int32_t id);
void disp_frame_control_popup_line(int32_t id);
void disp_gpi_scroll_update_sw_gpi_out();
int disp_dm_check();
int disp_get_scrl_layout();
void disp_dm_multi_rec();
void disp_dm_tcinfo_add_pop(int32_t id);
void disp_dm_all_src_sel();
void disp_set_remake_dlg();
void disp_txtpd_area();
int disp_get_popup_type();
void disp_set_popup_info(unsigned type);
void disp_popup();
void disp_set_dlg_title(int message);
void disp_set_dlg_msg_fst(int message);
void disp_set_dlg_msg_snd(int message);
