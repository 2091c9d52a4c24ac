// The console services that the dialog area reads (the time-track and
// file-list records, the multi-audio, clean-up and crosspoint choices of
// the DM console's and the list-management dialogs), gathered from the
// consoles' own headers.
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

// The time-track record: zekmain/edit_console/keycode_track_menu.h.
#include "zekmain/edit_console/keycode_track_menu.h"

// The clip and disk-recorder record settings: zekmain/frec_console/frec_console.h.
#include "zekmain/frec_console/frec_console.h"

// The file-list records: zekmain/flist_console/flist_data.h.
#include "zekmain/flist_console/flist_data.h"

// The time-track record back to its start values (no edit found, no source,
// no position), as the screens expect it before a track ran.
void least_dlg_reset();

// Key consoles.
#include "zekmain/edit_console/keycode_split.h" // keycode_get_sel_mlt_audio_ch
#include "zekmain/edit_console/keycode_reel_ccr.h" // keycode_dmmod_reel_get_ccr_ch
// lm_get_frm_mode, lm_get_tmp_xpt_dev: zekmain/edit_console/keycode_lm.h;
// lm_advclnup_selectfunc_get, lm_advclnup_autoclnup_get and
// lmmod_get_advclnup_exec_mode: zekmain/edit_console/lm_console/lmmod.h.
