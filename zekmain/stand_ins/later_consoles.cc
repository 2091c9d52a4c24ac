// Stand-ins for the consoles and dialogs that come after the DM console core
// and that the key map, the dialog-mode table and the DM console's dialogs
// already reach (later_consoles.h): switcher events, time track, video process,
// aux setup, clip and disk-recorder record, file list and the memory-card
// file screen. Each key handler leaves the key alone and notes it as not
// built yet; each service answers its neutral value. The consoles bring the
// real definitions when they are built.
#include "zekmain/stand_ins/later_consoles.h"

#include "common/stand_in.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_dmmod_int.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/stand_ins/stand_in_trace.h"

namespace {
void later(const char *name) { keycode_dmmod_not_built(name, keycode_dmmod_get_cur_key()); }
} // namespace

PANEL_STAND_IN void keycode_dmmod_track_menu() { later("keycode_dmmod_track_menu"); }
PANEL_STAND_IN void shrtcut_action_trk() { later("shrtcut_action_trk"); }
PANEL_STAND_IN void shrtcut_auto_trk() { later("shrtcut_auto_trk"); }
PANEL_STAND_IN void shrtcut_ply_trk() { later("shrtcut_ply_trk"); }
PANEL_STAND_IN void shrtcut_rec_trk() { later("shrtcut_rec_trk"); }
PANEL_STAND_IN void shrtcut_scrl_trk() { later("shrtcut_scrl_trk"); }

PANEL_STAND_IN void keycode_dlgmod_track_menu(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_track_menu", k); }
PANEL_STAND_IN void keycode_dlgmod_auto_track(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_auto_track", k); }
PANEL_STAND_IN void keycode_dlgmod_rec_track(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_rec_track", k); }
PANEL_STAND_IN void keycode_dlgmod_play_track(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_play_track", k); }

PANEL_STAND_IN void auto_track_step_set_reel(int32_t id) { stand_in_note("auto_track_step_set_reel %d", id); }
PANEL_STAND_IN void rec_track_step_set_reel(int32_t id) { stand_in_note("rec_track_step_set_reel %d", id); }
PANEL_STAND_IN void ply_track_step_set_reel(int32_t id) { stand_in_note("ply_track_step_set_reel %d", id); }
