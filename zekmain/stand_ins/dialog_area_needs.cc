// The time-track record at its start values (dialog_area_needs.h).
#include "zekmain/stand_ins/dialog_area_needs.h"

#include <cstring>

void least_dlg_reset()
{
    TIME_TRACK_MNG *t = track_menu_get_mng_data();
    std::memset(t, 0, sizeof(*t));
    t->srch_dm.editnum = 0xFFFF;
    t->base_id = LOGID_PGM_MAX;
    t->set_id = LOGID_PGM_MAX;
    TcSetPosData(&t->set_pos, -1, 0);
}
