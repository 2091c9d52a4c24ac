// Stand-ins for what the pop-up windows need from parts of the editor not
// built yet (see popup_needs.h). The sync-play and aux-setup dialogs of the
// key consoles replace them.
#include "zekmain/stand_ins/popup_needs.h"

#include "common/stand_in.h"
#include "zekmain/key_common/src_mon_sel.h"

namespace {

LEAST_POPUP_STATE state;
bool ready = false;

void ensure_ready()
{
    if (!ready)
        least_popup_reset();
}

} // namespace

PANEL_STAND_IN int32_t sync_play_get_dur(int32_t id)
{
    ensure_ready();
    return id >= 0 && id <= 12 ? state.sync_play_dur[id] : INT32_MIN;
}

PANEL_STAND_IN int32_t keycode_auxsetup_get_tmpxpt_lgid()
{
    int32_t sel = mon_sel_get_mondata();
    if ((sel >= 0 && sel <= 20) || sel == 72)
        return sel;
    if (sel == 73)
        return 0;
    return 78;
}

LEAST_POPUP_STATE *least_popup_state()
{
    ensure_ready();
    return &state;
}

void least_popup_reset()
{
    ready = true;
    state = LEAST_POPUP_STATE{};
    for (int32_t &d : state.sync_play_dur)
        d = INT32_MIN;
}
