// Stand-ins for the key consoles not built yet that the key road, the panel
// link and the execution consoles call (key_consoles.cc): the DM pre- and
// post-steps, the console handlers, marks, the constant registers and the
// answers of the secondary consoles. Each console's own header replaces its
// part of this one when the console is built.
#pragma once

#include "zekmain/edit_console/dm_cons.h"

#include <cstdint>

#include "zekmain/PNL/timecode.h"

struct _DM_DATA;
struct _SCRPAD_DATA;

#include "zekmain/pgmpf_console/pgmpf.h" // keycode_pgmpf_mod
void keycode_asnkey_main(const uint8_t *msg);
#include "zekmain/man_rec_console/man_rec_console.h" // keycode_man_rec, marks and reports
#include "zekmain/fullscrl_console/fullscrl_console.h" // the full-scroll console, scroll keys and shuttle
#include "zekmain/flist_console/flist_console.h" // keycode_flist_mod, flist_dlg_ret
#include "zekmain/flist_console/flist_data.h"    // the file-list messages and loaded names
#include "zekmain/fly_edit_console/fly_edit.h" // keycode_fly_edit, marks, reports and results
#include "zekmain/frec_console/frec_console.h" // keycode_file_rec, the results and answers of the file records
#include "zekmain/edit_console/keycode_sync_play.h" // frame_bump_post_proc, sync_play_end
#include "zekmain/edit_console/keycode_const_reg.h" // the constant registers, marks and device constants
#include "zekmain/stand_ins/list_screen_needs.h" // GPI and key-event focus
#include "zekmain/edit_console/keycode_vproc.h" // dial and reply of the video-process adjust
#include "zekmain/edit_console/keycode_split.h" // split_set_mark_data, mlt_splt_popup_line_set
int sw_evt_markin(int *changed, const uint32_t *map, int *err);
int mx_evt_markin(int *changed, const uint32_t *map, int *err);
#include "zekmain/edit_console/keycode_swvp.h" // rcv_swvp_data
#include "zekmain/edit_console/keycode_reel_ccr.h" // rcv_swccr_data, keycode_dmmod_reel_get_ccr_ch
// Aux-setup dialogs, timecode calculator, reel dialog and device file list.
#include "zekmain/edit_console/keycode_sync_time.h" // keycode_auxsetup_cnv_sync_time
#include "zekmain/edit_console/keycode_auxsetup.h" // the panel's timecode sources and the DMC ranges
#include "zekmain/edit_console/keycode_rclseg.h" // keycode_rclseg_chk_en_clr_key
// What the execution consoles (auto execution, auto record) use of the edit
// console's note dialog and automatic renumbering.
#include "zekmain/edit_console/keycode_note.h" // keycode_note_chk_pause
// exec_auto_renumber: zekmain/edit_console/keycode_lm.h.
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lmmod.h" // keycode_lmmod
