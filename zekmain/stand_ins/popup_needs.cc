// Stand-ins for what the pop-up windows need from parts of the editor not
// built yet (see popup_needs.h). The video-process, sync-play and aux-setup
// dialogs of the key consoles replace them.
#include "zekmain/stand_ins/popup_needs.h"

#include "common/stand_in.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/key_common/src_mon_sel.h"

namespace {

LEAST_POPUP_STATE state;
bool ready = false;

void ensure_ready()
{
    if (!ready)
        least_popup_reset();
}

// The items of the video-process pop-up: four HD items, a blank line, four
// SD items.
constexpr VPROC_CTRL vproc_ctrl[VPROC_ITEM_MAX] = {
    {0, 2, 16384, dm_get_vproc_hdy},  {0, 3, 16384, dm_get_vproc_hdpb},  {0, 4, 16384, dm_get_vproc_hdpr},
    {1, 5, 0, dm_get_vproc_hdstup},   {0, 7, 16384, dm_get_vproc_video}, {0, 8, 16384, dm_get_vproc_chroma},
    {1, 9, 0, dm_get_vproc_hue},      {1, 10, 0, dm_get_vproc_stup},
};

} // namespace

PANEL_STAND_IN const VPROC_CTRL *vproc_get_ctrl() { return vproc_ctrl; }

PANEL_STAND_IN int vproc_get_cursor()
{
    ensure_ready();
    return state.vproc_cursor;
}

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
