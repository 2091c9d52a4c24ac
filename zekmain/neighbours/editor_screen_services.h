// What the start-up, the panel link and the key road use of the editor
// screen: opening the display, composing it, and the flags and lines that
// the handlers set.
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/lib/egl/egl.h"

void disp_gpi_scroll_exit();
void disp_dev_status(int32_t id, int now);
void disp_dev_cur_time(int32_t id, int now);
void disp_dm_running_time(uint32_t value);
void update_mon_mute_channel(int value);
void disp_dm_scroll_dial(int value);
void disp_dm_scroll_set_dial_pos(int value);
void disp_gpi_scroll_dial(int value);
void clr_scroll_data();
void disp_dmg_init();
void disp_dm_make_tcinfo();
void disp_clr_string();
int get_scroll_source(char *reel, TCPOS *pos, uint8_t *fld);
extern int g_dmg_hidden;
// Lines and areas the settings and key layers redraw.
void disp_frame_control(int32_t id);
void disp_frame_control_popup_line(int32_t id);
void disp_gpi_scroll_update_sw_gpi_out();
void disp_dm_multi_rec();
void disp_dm_tcinfo_add_pop(int32_t id);
void disp_dm_all_src_sel();
void disp_txtpd_area();
void disp_popup();
