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
