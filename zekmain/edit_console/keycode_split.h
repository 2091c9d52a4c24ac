// Audio splits of the edit being composed (the SPLIT dialog, dialog modes
// 13 split in and 14 split out): one duration for all audio, a duration per
// audio channel (multi split, 16 channels) or a point marked on a source,
// on the audio or the video base; the split marks from the panel and the
// channel cursor of the multi-split pop-up, and the conversion of a split
// to the other base.
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"

struct _DM_DATA;
struct _DC_DATA;

// Dialog state: the side last used (13 or 14), the edit number the channel
// cursor holds for, the cursor (0 all channels, 1-16 one channel) and the
// pop-up size (0-3: channels 1-4, 1-8, 1-12 or 1-16).
extern int Key_Dlg_Mode_Split;
extern uint16_t Mlt_Splt_Ad_Edit_Num;
extern int Mlt_Splt_Ad_Cur;
extern int Mlt_Splt_Popup_line;

void keycode_dmmod_split();
void keycode_dlgmod_split(uint16_t key, int cont);
void keycode_dlgmod_split_ENTER();

// A split mark from the panel: mark type 3 split in, 4 split out; the
// panel's packed HH:MM:SS:FF (0xFFFFFFFF none). -1 when the mark is
// invalid, else 0; *applied 1 when the mark was taken.
int split_set_mark_data(int type, int32_t id, uint32_t time, int *applied);
// The mark's timecode as a position in the source's timecode type; -1 when
// it is no timecode.
int split_chk_mark_data(int32_t id, uint32_t time, TCPOS *pos);

// For the screen.
int keycode_get_mlt_audio_cur();
int keycode_get_sel_mlt_audio_ch();
int split_get_start_mlt_ch();
int split_get_end_mlt_ch();
int split_get_dlg_mode();
// The pop-up size from the resume data (values above 3 ignored).
void mlt_splt_popup_line_set(int line);
void split_set_mlt_audio_edit_num(uint16_t number);
uint16_t split_get_mlt_audio_edit_num();
// 1 when any channel of the side has a duration other than 0.
int split_chk_mlt_audio_data(_DM_DATA *dm, int side);

void split_bkup_dlg_mode(int mode);
void split_swap_base();
void split_chg_in_out();
void split_chg_adv_delay();
void split_data_off();
void split_chg_mlt_all();
void split_sel_line();
void mul_splt_popup_disp_set_info();
void split_date_all_off();
int split_set_split_dur(int side, int step);
int split_set_mlt_all_split_dur(int side, int step);
int split_set_mlt_split_dur(int side, int step, int ch);
// The scratch pad as a split duration: `direction` gives advance or delay,
// `base` the value a signed entry adjusts. -1 when the pad holds no time.
int split_make_set_dur(TCDUR *out, const TCDUR *direction, const TCDUR *base, int step);
void split_sel_audio_ch(uint16_t key);
int split_get_dlg_step();
void split_set_dlg_step(int step);

// CONV BASE: the edit described anew on the other decision base. The points
// of each side that has a split move by its duration, the split turns its
// sign, a marked split point moves with it and the base is toggled. Works on
// copies of the DM and its check, which take their place only when every
// step succeeded: 0, or -1 with the reason on the error line.
int split_conv_base(_DM_DATA *dm, _DC_DATA *dc);
// 0 when the conversion is possible, 1 when no auto edit is possible (the
// sources that prevent it are on the error line), 2 when the timing does not
// allow it.
int split_conv_base_chk_err(_DC_DATA *dc);
int split_conv_base_chk_abroll_err(const _DC_DATA *dc);
int split_conv_base_chk_key_err(const _DC_DATA *dc);
// The steps of a side (0 in, 1 out) on the copies: the points moved, one
// point, the mark, and the check's point of the mark source.
int split_conv_base_pos(_DM_DATA *dm, _DC_DATA *dc, int side);
int split_conv_base_calc_dm_pos(_DM_DATA *dm, uint32_t id, int side, int32_t dur);
int split_conv_base_calc_mark_pos(_DM_DATA *dm, const _DC_DATA *dc, int side, int32_t dur);
int split_conv_get_dc_inout(const _DC_DATA *dc, uint32_t id, int side, TCPOS *point);
