// The DM screen: its areas and items, the markers with which the rest of the
// editor asks for items to be redrawn, the per-column dirty line sets of the
// timecode area, the render side that draws the whole screen, the marked
// items or one immediate item per pass, and the composer's event-area and
// cursor steps.
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/dsp_if/dsp_if_dm_data.h"

struct _DM_DATA;

// An item renderer: DM render data, area layout, mode (0 the background is
// filled already, 1 clear the item's cells first).
typedef void (*DSP_IF_DM_ITEM_FUNC)(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
// An area renderer: DM render data, mode.
typedef void (*DSP_IF_DM_AREA_FUNC)(DSP_IF_DM_DATA *dm, int mode);

// Item counts of the seven areas, by _DSP_IF_DM_FLG.
extern const UINT DspDmItemCnt[DSP_IF_DM_MAX];
extern const DSP_IF_DM_AREA_FUNC DspDmFunc[DSP_IF_DM_MAX];
extern const DSP_IF_DM_ITEM_FUNC DspDmEdtFunc[DSP_IF_EDT_MAX];
extern const DSP_IF_DM_ITEM_FUNC DspDmIdFunc[DSP_IF_ID_MAX];
extern const DSP_IF_DM_ITEM_FUNC DspDmPosFunc[DSP_IF_POS_MAX];
extern const DSP_IF_DM_ITEM_FUNC DspDmStatFunc[DSP_IF_STAT_MAX];
extern const DSP_IF_DM_ITEM_FUNC DspDmTcFunc[DSP_IF_TC_MAX];
extern const DSP_IF_DM_ITEM_FUNC DspDmSrcFunc[DSP_IF_SRC_MAX];
extern const DSP_IF_DM_ITEM_FUNC DspDmFcmFunc[DSP_IF_FCM_MAX];

// ---- render side (called by the render pass) -------------------------------
void dsp_if_all_dm_main(DSP_IF_DATA *d);
void dsp_if_dm_main(DSP_IF_DATA *d);
void dsp_if_imdt_dm_main(DSP_IF_DATA *d);
void dsp_if_dm_area_edt(DSP_IF_DM_DATA *dm, int mode);
void dsp_if_dm_area_id(DSP_IF_DM_DATA *dm, int mode);
void dsp_if_dm_area_pos(DSP_IF_DM_DATA *dm, int mode);
void dsp_if_dm_area_stat(DSP_IF_DM_DATA *dm, int mode);
void dsp_if_dm_area_tc(DSP_IF_DM_DATA *dm, int mode);
void dsp_if_dm_area_src(DSP_IF_DM_DATA *dm, int mode);
void dsp_if_dm_area_fcm(DSP_IF_DM_DATA *dm, int mode);

// ---- dirty line sets of the timecode area (nothing off the DM screen) ------
void dsp_if_dm_cmn_set_all(UINT set[3]);
void dsp_if_dm_cmn_add(UINT set[3], LOGID id);
void dsp_if_dm_set_all_srcsel();
void dsp_if_dm_add_srcsel(LOGID id);
void dsp_if_dm_set_all_csrc();
void dsp_if_dm_add_csrc(LOGID id);
void dsp_if_dm_set_all_lgid();
void dsp_if_dm_add_lgid(LOGID id);
void dsp_if_dm_set_all_reel();
void dsp_if_dm_add_reel(LOGID id);
void dsp_if_dm_set_all_ms();
void dsp_if_dm_add_ms(LOGID id);
void dsp_if_dm_set_all_pos();
void dsp_if_dm_add_pos(LOGID id);
void dsp_if_dm_set_all_stat();
void dsp_if_dm_add_stat(LOGID id);
void dsp_if_dm_set_all_tc();
void dsp_if_dm_add_tc(LOGID id);
void dsp_if_dm_set_all_spd();
void dsp_if_dm_add_spd(LOGID id);
void dsp_if_dm_set_all_dmcevt();
void dsp_if_dm_add_dmcevt(LOGID id);
void dsp_if_dm_set_all_src();
void dsp_if_dm_add_src(LOGID id);
void dsp_if_dm_set_all_fcm();
void dsp_if_dm_add_fcm(LOGID id);
void dsp_if_dm_set_all_tcparam();
void dsp_if_dm_add_srccol_tcparam(LOGID id);
void dsp_if_dm_add_line_tcparam(LOGID id);
void dsp_if_dm_set_all_tcspc();

// ---- markers (never draw) ---------------------------------------------------
void disp_dm_mark();
void disp_dm_editnum();
void disp_dm_total_time();
void disp_dm_edit_mode();
void disp_dm_base();
void disp_dm_eff_type();
void disp_dm_keyselect();
void disp_dm_rec_src(LOGID id);
void disp_dm_from_src(LOGID id);
void disp_dm_to_src(LOGID id);
void disp_dm_audio_src();
void disp_dm_trans();
void disp_dm_wipe_ptn();
void disp_dm_wipe_dir();
void disp_dm_keydly(const TCDUR *keydly, uint8_t efftype, uint8_t keytype);
void disp_dm_split();
void disp_dm_sw_evt();
void disp_dm_mx_evt();
void disp_dm_ccr();
void disp_dm_swvp();
void disp_dm_key_evt();
void disp_proj();
// 1 when the reel name of logical id 21 (the first unmounted source) is set.
int disp_dm_chck_unmnt_reel(_DM_DATA *dm);
int disp_dm_unmnt_reel(_DM_DATA *dm);
void disp_scrl_area();
void disp_dm_note();
void disp_evt_area();
void disp_clr_evt_area();
void disp_dm_tc_data(_DM_DATA *dm);
void disp_dm_tc_data_line(_DM_DATA *dm, LOGID id);
void disp_dm_multi_rec(_DM_DATA *dm, LOGID id);
// The recorder selection changed: the recorder line of the current edit.
void disp_dm_multi_rec();
void disp_dm_tc_src_col(_DM_DATA *dm_a, _DM_DATA *dm_b);
void disp_dm_tc_src_col_line(_DM_DATA *dm, LOGID id);
void disp_dm_all_src_sel();
void disp_dm_all_c_roll_src();
void disp_dm_src_port(int port);
void disp_dm_src_id(LOGID id);
void disp_dm_rcv_stat_src_id(LOGID id);
void disp_dm_reel(LOGID id);
void disp_dev_cur_time(int32_t id, int imdt);
void disp_dev_status(int32_t id, int imdt);
void disp_dm_all_in_out_dur();
void disp_dm_edit_dur(_DM_DATA *dm);
void disp_dmc_speed(LOGID id);
void disp_dmc_evt_cnt(LOGID id);
void disp_all_src_name();
void disp_src_name(LOGID id);
void disp_frame_control(int32_t id);
// The panel's running time: a signed field count (0x80000000 none).
void disp_dm_running_time(uint32_t value);
void disp_dm_running_time_delete();
void disp_bkgd_rec_editnum();
void disp_mon_mute_channel();
void update_mon_mute_channel(int value);

// ---- edit-mode characters ---------------------------------------------------
// Indexes of the edit-mode strings: first edit, assemble, video, audio, then
// audio channels 1-16 from DISP_DM_STR_EDIT_MODE_AUDIO + 1.
enum : UINT {
    DISP_DM_STR_EDIT_MODE_1STEDIT = 0,
    DISP_DM_STR_EDIT_MODE_ASSEMBLE = 1,
    DISP_DM_STR_EDIT_MODE_VIDEO = 2,
    DISP_DM_STR_EDIT_MODE_AUDIO = 3,
    DISP_DM_STR_EDIT_MODE_MAX = 20,
};
extern const char *const Disp_Dm_Str_Edit_Mode[DISP_DM_STR_EDIT_MODE_MAX];
// The string of an index (taken modulo 256); the empty text past the table.
const char *disp_dm_get_str_edit_mode(UINT index);

// ---- composer steps ----------------------------------------------------------
void disp_cursor();
