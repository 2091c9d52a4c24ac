// Stand-ins for the key-console services that the list pop-ups and the list
// screens read (see list_screen_needs.h). The GPI and key-event dialogs, the
// split dialog, the list-management console, the file-list console and the
// PF-key console replace them.
#include "zekmain/stand_ins/list_screen_needs.h"

#include "common/stand_in.h"

LeastListState g_least_list;

namespace {
bool ready = false;
void ensure_ready()
{
    if (!ready)
        least_list_reset();
}
} // namespace

void least_list_reset()
{
    ready = true;
    g_least_list = LeastListState{};
    g_least_list.mlt_first = 0;
    g_least_list.mlt_last = 3;
    g_least_list.gaplist.start.tcfield = -1;
    g_least_list.gaplist.end.tcfield = -1;
    g_least_list.qtrace.Result_EditCnt = -1;
}

PANEL_STAND_IN int keycode_gpi_get_gpi_port_focus()
{
    ensure_ready();
    return g_least_list.gpi_port_focus;
}
PANEL_STAND_IN int keycode_gpi_get_gpi_event_focus()
{
    ensure_ready();
    return g_least_list.gpi_event_focus;
}
PANEL_STAND_IN void key_evt_get_focus(uint8_t *a, uint8_t *b, uint8_t *c)
{
    ensure_ready();
    *a = g_least_list.keyevt_focus[0];
    *b = g_least_list.keyevt_focus[1];
    *c = g_least_list.keyevt_focus[2];
}

PANEL_STAND_IN int split_get_start_mlt_ch()
{
    ensure_ready();
    return g_least_list.mlt_first;
}
PANEL_STAND_IN int split_get_end_mlt_ch()
{
    ensure_ready();
    return g_least_list.mlt_last;
}
PANEL_STAND_IN int keycode_get_mlt_audio_cur()
{
    ensure_ready();
    return g_least_list.mlt_cur;
}

PANEL_STAND_IN LM_REELSUM_INFO *lm_reelsum_info_get()
{
    ensure_ready();
    return g_least_list.reelsum_shown ? &g_least_list.reelsum : nullptr;
}
PANEL_STAND_IN LM_GAPLIST_MNG *lm_gaplist_get_mng()
{
    ensure_ready();
    return &g_least_list.gaplist;
}
PANEL_STAND_IN LM_QTRACE_MNG *lm_qtrace_mng_get()
{
    ensure_ready();
    return &g_least_list.qtrace;
}
