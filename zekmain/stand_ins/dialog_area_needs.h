// Stand-ins for the console services that the dialog area reads while those
// consoles are not built yet (dialog_area_needs.cc): the time-track and
// file-list records, and the
// multi-audio, clean-up and crosspoint choices of the
// DM console's and the list-management dialogs. Their state lives in
// g_least_dlg, which tests fill in. The time-track, file-list and
// list-management consoles replace them, each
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

// The clip and disk-recorder record settings: zekmain/frec_console/frec_console.h.
#include "zekmain/frec_console/frec_console.h"

// The file-list records: zekmain/flist_console/flist_data.h.
#include "zekmain/flist_console/flist_data.h"

// State the stand-ins answer with.
struct LeastDlgState {
    TIME_TRACK_MNG track;
};
extern LeastDlgState g_least_dlg;
// Back to the start values (unset numbers, no source, nothing selected).
void least_dlg_reset();

// Key consoles.
#include "zekmain/edit_console/keycode_split.h" // keycode_get_sel_mlt_audio_ch
#include "zekmain/edit_console/keycode_reel_ccr.h" // keycode_dmmod_reel_get_ccr_ch
TIME_TRACK_MNG *track_menu_get_mng_data();
// lm_get_frm_mode, lm_get_tmp_xpt_dev: zekmain/edit_console/keycode_lm.h;
// lm_advclnup_selectfunc_get, lm_advclnup_autoclnup_get and
// lmmod_get_advclnup_exec_mode: zekmain/edit_console/lm_console/lmmod.h.
