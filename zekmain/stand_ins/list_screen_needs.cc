// Stand-ins for the key-console services that the list pop-ups and the list
// screens read (see list_screen_needs.h). The
// list-management console, the file-list console and the PF-key console
// replace them.
#include "zekmain/stand_ins/list_screen_needs.h"

#include <cstdio>
#include <cstring>

#include "common/stand_in.h"
#include "zekmain/stand_ins/dialog_area_needs.h"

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
    g_least_list.pgmpf.pInit = zek_init_get_cur_init_data();
    g_least_list.pgmpf.pf_dsp.ast_line = -1;
    g_least_list.pgmpf.pf_dsp.cur_line = -1;
    g_least_list.pgmpf.pf_dsp.cur_col = -1;
}



namespace {
bool same_clip(const char *name)
{
    return name && g_least_list.cur_clip[0] != '\0' &&
           std::strncmp(name, g_least_list.cur_clip, sizeof g_least_list.cur_clip) == 0;
}
} // namespace

PANEL_STAND_IN int vdcp_chk_cur_name(int port, const char *name)
{
    ensure_ready();
    return port == g_least_list.cur_clip_port && same_clip(name) ? 1 : 0;
}
PANEL_STAND_IN int fm_chk_cur_name(const char *name, uint16_t attr)
{
    ensure_ready();
    return attr == g_least_list.cur_clip_attr && same_clip(name) ? 1 : 0;
}
PANEL_STAND_IN void fm_get_dsp_name(char *name, uint16_t attr)
{
    if (name && (attr & 1))
        std::strcat(name, "(S)");
}
PANEL_STAND_IN void vdcp_clr_chg_cur_name()
{
    ensure_ready();
    ++g_least_list.vdcp_chg_clears;
}
PANEL_STAND_IN void fm_clr_chg_cur_name()
{
    ensure_ready();
    ++g_least_list.fm_chg_clears;
}
PANEL_STAND_IN int flist_get_cur_data(FLIST_DATA *out)
{
    const FLIST_DATA_CTRL *c = flist_get_data_ctrl();
    if (!out || !c || !c->lst.pData || c->cur == 0 || c->cur > c->lst.cnt)
        return 0;
    *out = c->lst.pData[c->cur - 1];
    return 1;
}

PANEL_STAND_IN PGMPF_CTRL *pgmpf_get_ctrl()
{
    ensure_ready();
    return &g_least_list.pgmpf;
}

PANEL_STAND_IN int pgmpf_get_step_line(int step) { return step == 100 ? 20 : step / 5 + 1; }

PANEL_STAND_IN void pgmpf_err(const char *name, int number)
{
    const PGMPF_CTRL *c = pgmpf_get_ctrl();
    const PGMPF_DSP_DATA &d = c->pf_dsp;
    std::fprintf(stderr, "[%s(%d)]:%s %s %d %d %d %d %d %d %d %d %d\n", name, number, c->insrt ? "INS" : "N_INS",
                 c->text ? "TXT" : "FNC", d.top_pf_no, d.top_pf_step, d.end_pf_no, d.end_pf_step, d.dsp_line,
                 d.ast_line, d.cur_line, d.cur_col, c->pf_no);
}
