// Stand-ins for the console services that the dialog area reads while those
// consoles are not built yet (dialog_area_needs.cc): the time-track,
// clip-record, disk-recorder record and file-list records, and the
// multi-audio, reel colour-correction, clean-up and crosspoint choices of the
// DM console's and the list-management dialogs. Their state lives in
// g_least_dlg, which tests fill in. The time-track, frame-memory clip-record,
// disk-recorder, file-list and list-management consoles replace them, each
// with its own header.
#pragma once

#include "zekmain/edit_console/dm_cons.h"

#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/auto_ex/ax_exec.h" // ax_get_rec_op
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_lib.h" // dm_save_buf_get_dmdata
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/file_utility/flo_if.h" // the file console and register transfers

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

// One clip of a device file list (36 bytes): clip number, length (four BCD
// bytes hours to frames from the most significant byte down for a disk
// recorder, fields for a frame memory), name, attribute and board.
typedef struct _FLIST_DATA {
    uint16_t no;
    uint32_t len;
    char name[24];
    uint16_t attr;
    uint8_t board;
} FLIST_DATA;
static_assert(sizeof(FLIST_DATA) == 36, "file-list entry is 36 bytes");

// The list read from the device: 0 disk-recorder list, 1 frame-memory list;
// mode bit 0 shows durations.
typedef struct _FLIST_LST {
    uint8_t type;
    uint8_t mode;
    uint8_t order;
    uint8_t port;
    uint16_t cnt;
    FLIST_DATA *pData;
} FLIST_LST;

// File-list control: sort order, device, first shown entry (0 = the list
// starts at its top banner), last shown line (written by the screen),
// cursor, the column that places the sort marker, the list.
typedef struct _FLIST_DATA_CTRL {
    uint8_t order;
    LOGID id;
    LOGID same_list;
    uint16_t top;
    uint16_t end;
    uint16_t cur;
    DISP_LAYOUT_COL dsp;
    FLIST_LST lst;
    uint8_t dial;
    uint8_t init;
} FLIST_DATA_CTRL;

// State the stand-ins answer with.
struct LeastDlgState {
    uint8_t reel_ccr_ch;
    TIME_TRACK_MNG track;
    FM_CLIP_REC_DATA clip;
    VDCP_DDR_REC_DATA ddr;
    FLIST_DATA_CTRL flist;
};
extern LeastDlgState g_least_dlg;
// Back to the start values (unset numbers, no source, nothing selected).
void least_dlg_reset();

// Key consoles.
#include "zekmain/edit_console/keycode_split.h" // keycode_get_sel_mlt_audio_ch
uint8_t keycode_dmmod_reel_get_ccr_ch();
TIME_TRACK_MNG *track_menu_get_mng_data();
FM_CLIP_REC_DATA *fm_clip_get_rec_data();
VDCP_DDR_REC_DATA *vdcp_ddr_get_rec_data();
FLIST_DATA_CTRL *flist_get_data_ctrl();
int flist_chk_lgid(LOGID id);
int frec_chk_dlg_vld();
// lm_get_frm_mode, lm_get_tmp_xpt_dev: zekmain/edit_console/keycode_lm.h;
// lm_advclnup_selectfunc_get, lm_advclnup_autoclnup_get and
// lmmod_get_advclnup_exec_mode: zekmain/edit_console/lm_console/lmmod.h.
