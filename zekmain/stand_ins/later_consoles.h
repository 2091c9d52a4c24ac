// Entry points of the consoles built after the DM console core that the key
// map, the dialog-mode table and the DM console's dialogs reach: the
// consoles' own headers, and the handlers whose consoles declare them
// nowhere else.
#pragma once

#include <cstdint>

#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/pgmpf_console/pgmpf.h" // keycode_pgmpf_init

struct _DM_DATA;

// ---- direct keys of the key map --------------------------------------------
#include "zekmain/edit_console/keycode_auxsetup.h" // the AUX SETUP dialog
#include "zekmain/edit_console/keycode_live_edit.h" // the LIVE EDIT dialog
#include "zekmain/frec_console/frec_console.h" // the clip and disk-recorder records
#include "zekmain/edit_console/keycode_rclseg.h" // the recall-segment dialog
void keycode_dmmod_swer_event();
void keycode_dmmod_mixer_event();
void keycode_dmmod_keyevt();
void keycode_dmmod_gpi();
#include "zekmain/edit_console/keycode_const_reg.h" // CNS-R and the constant-register pop-up
#include "zekmain/edit_console/keycode_sync_time.h" // the SYNC TIME dialog and AUX > SYNC TIME
// The list functions the list-management main dialog opens:
// zekmain/edit_console/keycode_lm.h.

// ---- step machines of the dialog-mode table --------------------------------
void keycode_dlgmod_swer_event(uint16_t key);
void keycode_dlgmod_mixer_event(uint16_t key);
#include "zekmain/edit_console/keycode_split.h" // the split dialog
#include "zekmain/edit_console/keycode_reel_ccr.h" // the REEL > CCR sub-dialog
void keycode_dlgmod_gpi(uint16_t key);
#include "zekmain/edit_console/keycode_note.h" // the note dialog
#include "zekmain/fullscrl_console/fullscrl_console.h" // the scroll search dialog
#include "zekmain/edit_console/keycode_track_menu.h" // the TRACK MENU dialogs
#include "zekmain/edit_console/keycode_sync_play.h" // FRAME BUMP and the sync-play offsets
void keycode_dlgmod_keyevt(uint16_t key);

// ---- reached from the reel and DMC event dialogs ---------------------------
#include "zekmain/edit_console/keycode_vproc.h" // video-process steps

// ---- services --------------------------------------------------------------
#include "zekmain/edit_console/keycode_swvp.h" // snd_swvp_trigger
#include "zekmain/fly_edit_console/fly_edit.h" // fly_edit_exec_end, fly_edit_exec_rec_off, the fly-edit backup
int lm_insert_execute();
#include "zekmain/flist_console/flist_console.h" // flist_dlg_init
#include "zekmain/man_rec_console/man_rec_console.h" // man_rec_init_stat
void sw_evt_set_dlg(int ctrl);
void mx_evt_set_dlg(int ctrl);
