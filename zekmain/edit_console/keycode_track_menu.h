// The TRACK MENU: in points of the edit being composed derived from a
// reference source, from the devices' positions (ACTION), from the edit
// under the scroll cursor (SCROLL), or from an earlier edit found by
// timecode (AUTO, RECORDER, PLAYER), source by source. Dialog modes 83-86
// of the DM console and their shortcut keys.
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_logid.h"

// The track control record; the dialog area reads it for the second
// message line of the track dialogs.
typedef struct _TIME_TRACK_MNG {
    DM_DATA srch_dm;    // the edit found by the search (a copy of the DM before)
    DM_DATA *p_cur_dm;  // the edit being composed
    LOGID base_id;      // reference source
    LOGID set_id;       // source proposed next (78 none)
    uint8_t set_reel[7]; // reel of set_id when it is an unmounted reel
    TCPOS set_pos;      // proposed in point of set_id (field count -1 none)
    TCDUR offset_dur;   // offset of the reference at normal speed
    uint8_t set_fld;    // out-point field of set_id in srch_dm
    int set_cnt;        // sources set in this run (ACTION: failures)
} TIME_TRACK_MNG;

TIME_TRACK_MNG *track_menu_get_mng_data();

// Keys of the DM console.
void keycode_dmmod_track_menu();
void shrtcut_action_trk();
void shrtcut_scrl_trk();
void shrtcut_auto_trk();
void shrtcut_rec_trk();
void shrtcut_ply_trk();

// Step machines of dialog modes 83-86.
void keycode_dlgmod_track_menu(uint16_t key);
void keycode_dlgmod_auto_track(uint16_t key);
void keycode_dlgmod_rec_track(uint16_t key);
void keycode_dlgmod_play_track(uint16_t key);

// A source key while a track asks for a source to mount a reel on.
void auto_track_step_set_reel(int32_t id);
void rec_track_step_set_reel(int32_t id);
void ply_track_step_set_reel(int32_t id);

// The next source of the found edit that RECORDER and AUTO propose: step
// 341 (an unmounted reel, copied to set_reel) or 342, 0 when none is left,
// -1 when its position cannot be computed.
int rec_track_get_next_step(TIME_TRACK_MNG *t);

// The functions behind the menu: 0 done, else the error number to show
// (SCROLL: -1 for a silent failure).
int action_track_exec();
int scroll_track_exec();
