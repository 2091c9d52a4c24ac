// The track control record of the TRACK MENU back to the state the screens
// expect before any track ran: no edit found (edit number 0xFFFF), no
// reference, no proposed source and no proposed position. Shared by the
// screen tests and the screen fuzz target, which draw the track dialogs'
// message lines from whatever the record holds.
#pragma once

#include <cstring>

#include "zekmain/PNL/timecode.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/edit_console/keycode_track_menu.h"

namespace track_mng_kit {

inline void clear()
{
    TIME_TRACK_MNG *t = track_menu_get_mng_data();
    std::memset(t, 0, sizeof(*t));
    t->srch_dm.editnum = 0xFFFF;
    t->base_id = LOGID_PGM_MAX;
    t->set_id = LOGID_PGM_MAX;
    TcSetPosData(&t->set_pos, -1, 0);
}

} // namespace track_mng_kit
