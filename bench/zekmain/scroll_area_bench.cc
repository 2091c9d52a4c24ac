// The scroll area of the DM screen drawn at its full height on SDL's dummy
// video driver with the generated fonts: the EDL list from a ring of
// prepared lines, and the GPI event list with every port in use and eight
// events each. Each is timed in the same run against its floor, the same
// row texts drawn with their backgrounds by the drawing layer alone, and
// the ratio is printed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "bench/zekmain/screen_bench.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/disp/disp_scrl_gpi.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dsp_if/dsp_if_scrl.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/system/zek_sys.h"

namespace {

using clock_type = std::chrono::steady_clock;

bool open_area(benchmark::State &state, DISP_LAYOUT_COL *col)
{
    if (!zekbench::open_screen(state))
        return false;
    disp_get_layout_col_scrl(col);
    if (disp_chk_scrl_area_heightmax() != 1) {
        state.SkipWithError("the scroll area is not at its full height");
        return false;
    }
    return true;
}

// The floor: every row's text drawn with its background, nothing else.
void draw_rows(const DISP_LAYOUT_COL &col, char rows[][DSP_SCRL_MSG_LEN])
{
    for (UINT r = 0; r < col.height; r++)
        EGL_TextFillRectS(static_cast<int>(col.line + r), static_cast<int>(col.column), rows[r], 0, col.font_col,
                          static_cast<int>(col.width), col.bkgd_col, EGL_ALIGN_LEFT, 0);
}

// The full scroll pass and its floor, each iteration, and the ratio.
void time_against_floor(benchmark::State &state, const char *what, const DISP_LAYOUT_COL &col,
                        char rows[][DSP_SCRL_MSG_LEN])
{
    DSP_IF_DATA *d = dsp_if_get_data();
    clock_type::duration area{}, floor{};
    for (auto _ : state) {
        const auto t0 = clock_type::now();
        dsp_if_all_scrl_main(d);
        const auto t1 = clock_type::now();
        draw_rows(col, rows);
        const auto t2 = clock_type::now();
        area += t1 - t0;
        floor += t2 - t1;
    }
    const double ratio = floor.count() > 0 ? double(area.count()) / double(floor.count()) : 0.0;
    state.counters["rows"] = col.height;
    state.counters["area_over_rows_alone"] = ratio;
    std::printf("%s, %u rows: scroll area / its row texts drawn alone: %.2f\n", what, col.height, ratio);
}

void BM_EdlListFullHeight(benchmark::State &state)
{
    DISP_LAYOUT_COL col{};
    if (!open_area(state, &col))
        return;
    disp_set_scrl_type(DISP_SCRL_TYP_SCRL);
    DSP_SCRL_BUF *b = disp_dm_get_scrl_data();
    static char rows[DSP_SCRL_RING][DSP_SCRL_MSG_LEN];
    for (int i = 0; i < DSP_SCRL_RING; i++) {
        DSP_SCRL_MSG &m = b->msg[i];
        std::memset(&m, 0, sizeof m);
        m.typ = DSP_SCRL_MSG_TYP_ARL;
        m.pos = i;
        std::snprintf(m.buf, sizeof m.buf, " %04d  RL%02d     V     C       10:%02d:00:00 10:%02d:05:00 01:00:%02d:00 01:00:%02d:00",
                      i + 1, i % 8, i % 60, i % 60, i % 60, (i + 5) % 60);
        std::memcpy(rows[i], m.buf, sizeof rows[i]);
    }
    b->top = 0;
    b->cur.pos = static_cast<INT>(col.height / 2);
    b->crtpos = 3;
    time_against_floor(state, "EDL list", col, rows);
    EGL_Quit();
}
BENCHMARK(BM_EdlListFullHeight)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_GpiListFullHeight(benchmark::State &state)
{
    DISP_LAYOUT_COL col{};
    if (!open_area(state, &col))
        return;
    for (int port = 0; port < ZEK_KTR_EDITOR_GPIOUT_MAX; port++) {
        g_zek_ktr_editor_gpiout_setting[static_cast<size_t>(port)] = 1 + port;
        g_zek_ktr_gpiout_setting[static_cast<size_t>(1 + port)].setting.slot = 1;
        g_zek_ktr_gpiout_setting[static_cast<size_t>(1 + port)].target = static_cast<uint8_t>(g_zek_unit_id);
    }
    DM_DATA *dm = dm_get_cur_dmdata();
    for (uint32_t port = 0; port < DM_GPI_PORT_MAX; port++) {
        dm_set_gpi_port_enbl(dm, port, 1);
        for (uint32_t evt = 0; evt < DM_GPI_EVT_MAX; evt++) {
            dm_set_gpi_evt_ref_point(dm, port, evt, static_cast<uint8_t>(2 + evt % 3));
            TCDUR ref{};
            TcSetPosData(&ref, static_cast<int32_t>(evt * 30), static_cast<uint8_t>(g_zek_frame_rate));
            dm_set_gpi_evt_ref_time(dm, port, evt, &ref);
            dm_set_gpi_rpt_cnt(dm, port, evt, 5);
            dm_set_gpi_intvl_time(dm, port, evt, 60);
        }
    }
    disp_gpi_scroll_get_mng()->cursor = {16, 4};
    disp_set_scrl_type(DISP_SCRL_TYP_GPI);
    // The rows as the list lays them out, for the floor.
    static char rows[GPI_SCRL_LINE_MAX][DSP_SCRL_MSG_LEN];
    INT up = 0, lo = 0;
    disp_gpi_scroll_get_up_lo_area_height(col.height, &up, &lo);
    GPI_SCRL_DISP disp;
    disp_gpi_scroll_get_scrl_disp(&disp, up, lo);
    int prev = GPI_SCRL_PORT_NONE;
    for (UINT r = 0; r < col.height && r < GPI_SCRL_LINE_MAX; r++) {
        char text[160];
        disp_gpi_scroll_make_line(text, sizeof text, &disp.line[r], prev);
        prev = disp.line[r].port;
        std::snprintf(rows[r], sizeof rows[r], "  %.*s", static_cast<int>(sizeof rows[r]) - 3, text);
    }
    time_against_floor(state, "GPI list", col, rows);
    EGL_Quit();
}
BENCHMARK(BM_GpiListFullHeight)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
