// Small forms of the console and edit-execution services that the
// dialog area reads while those subsystems are not built yet: the list and
// recall dialog records, the time-track, clip-record and disk-recorder
// record data, the clean-up and crosspoint choices of the list dialogs, and
// the scratch-pad and text-pad field drawers. Each keeps its state in
// g_least_dlg, which the consoles (and tests) fill in.
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/auto_ex/ax_exec.h" // ax_get_rec_op
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_lib.h" // dm_save_buf_get_dmdata
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/file_utility/flo_if.h" // the file console and register transfers

struct _SCRPAD_DATA;

// Edit-number data of the list dialogs. `new_num` holds the number the list
// dialogs call "new" (a reserved word here).
typedef struct _EDIT_NUM_DATA {
    uint16_t start;
    uint16_t end;
    uint16_t after;
    uint16_t new_num;
    uint8_t field;
    uint8_t old_reel[7];
    uint8_t new_reel[7];
    uint32_t old_editmode;
    uint32_t new_editmode;
    TCPOS old_time;
    TCPOS new_time;
    char merge_trgt_path[4095];
} EDIT_NUM_DATA;

// Ripple data of the delete, correct and list dialogs.
typedef struct _RPL_DATA {
    uint8_t rpl_flag; // 0 ripple the list, 1 ripple off, 2 no ripple needed
    uint16_t rpl_start;
    uint16_t rpl_end;
    TCPOS rpl_in;
    TCPOS rpl_out;
    char rpl_reel[7];
    TCDUR rpl_shift;
} RPL_DATA;

// Recall dialog data.
typedef struct _RCL_DATA {
    LOGID lgid;
    TCPOS tc;
    char Rcl_Text_Data[90];
} RCL_DATA;

// Time-track state.
typedef struct _TIME_TRACK_MNG {
    DM_DATA srch_dm;
    DM_DATA *p_cur_dm;
    LOGID base_id;
    LOGID set_id;
    uint8_t set_reel[7];
    TCPOS set_pos;
    TCDUR offset_dur;
    uint8_t set_fld;
    int set_cnt;
} TIME_TRACK_MNG;

// Clip-record settings of the frame-memory record dialog.
typedef struct _FM_CLIP_REC_DATA {
    uint8_t clip_type; // 0 CLIP, 1 EXT CLIP, 255 not chosen
    uint8_t src;
    char name[5];
    char def_name[5];
    uint32_t free_dur[2]; // fields, all ones unknown
} FM_CLIP_REC_DATA;

// Record settings of the disk-recorder record dialog.
typedef struct _VDCP_DDR_REC_DATA {
    uint8_t src;
    char name[24];
    uint32_t name_len;
    uint32_t disk_remain; // fields, all ones unknown
} VDCP_DDR_REC_DATA;

// File-list control (the part the dialog area reads).
typedef struct _FLIST_DATA_CTRL {
    uint8_t order;
    LOGID id;
    LOGID same_list;
    uint16_t top;
    uint16_t end;
    uint16_t cur;
} FLIST_DATA_CTRL;

// State the small forms answer with.
struct LeastDlgState {
    int sel_mlt_audio_ch;
    uint8_t reel_ccr_ch;
    uint8_t frm_mode;
    uint8_t tmp_xpt_dev;
    uint8_t advclnup_selectfunc;
    uint32_t advclnup_autoclnup;
    uint32_t advclnup_exec_mode;
    EDIT_NUM_DATA edit_num;
    RPL_DATA rpl;
    RCL_DATA rcl;
    TIME_TRACK_MNG track;
    FM_CLIP_REC_DATA clip;
    VDCP_DDR_REC_DATA ddr;
    FLIST_DATA_CTRL flist;
};
extern LeastDlgState g_least_dlg;
// Back to the start values (unset numbers, no source, nothing selected).
void least_dlg_reset();

// Key consoles.
int keycode_get_sel_mlt_audio_ch();
uint8_t keycode_dmmod_reel_get_ccr_ch();
EDIT_NUM_DATA *edl_get_edit_num_data();
RPL_DATA *edl_get_ripple_data();
RCL_DATA *dm_recall_get_rcl_data();
TIME_TRACK_MNG *track_menu_get_mng_data();
FM_CLIP_REC_DATA *fm_clip_get_rec_data();
VDCP_DDR_REC_DATA *vdcp_ddr_get_rec_data();
FLIST_DATA_CTRL *flist_get_data_ctrl();
int flist_chk_lgid(LOGID id);
int frec_chk_dlg_vld();
uint8_t lm_get_frm_mode();
uint8_t lm_get_tmp_xpt_dev();
uint8_t lm_advclnup_selectfunc_get();
uint32_t *lm_advclnup_autoclnup_get();
uint32_t lmmod_get_advclnup_exec_mode();

// Edit execution: the auto record console's counts (auto_rec_console.h).
int auto_rec_get_proc_edit();
int auto_rec_get_total_edit();

// Scratch-pad and text-pad field of the dialog area.
void disp_scrpd(DISP_LAYOUT_COL *layout, _SCRPAD_DATA *reg);
void disp_txtpd(DISP_LAYOUT_COL *layout);
