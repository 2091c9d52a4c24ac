// The long list jobs through the list-management console on a list of 9,999
// edits of two seconds each (five and a half hours of recorder time, so that
// no time comparison wraps): CLEAN UP of the first 300 edits (CLEAN UP
// compares every pair of its range, one pair per pass: 44,850 passes; the
// whole list would be near 50 million), SORT by edit number and the GAP LIST
// of the video track over the whole list,
// each started from its dialog and then run step by step as the main loop
// runs it, every continuation key read back from the internal pipe and
// passed through the key road. For comparison the same jobs straight
// through the list layer in the same run, and the ratio of the two. Every
// run starts from a fresh copy of the same list.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <poll.h>
#include <vector>

#include "bench/zekmain/edl_bench_list.h"
#include "bench/zekmain/editor_bench.h"
#include "common/panel_env.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/system/zek_main.h"
#include "zekmain/system/zek_sys.h"

namespace {

constexpr uint32_t kEdits = 9999;
constexpr int32_t kEditSeconds = 2;
constexpr uint16_t kCleanUpLast = 300;
using clock_type = std::chrono::steady_clock;

class Editor : zekbench::EditorBase {
public:
    Editor() : zekbench::EditorBase("/tmp/zeklmbenchXXXXXX")
    {
        if (!made())
            return;
        g_zek_init_step = ZEK_INIT_STEP_ALL;
        dm_cons_reset();
        keycode_set_cons_mode(CONS_MODE_DM);
        zek_auxsetup_set_reel_name(zek_auxsetup_get_cur_auxsetup_data(), "REC1", 0);
        edlbench::build(tpl_, kEdits, kEditSeconds);
        work_ = tpl_;
        std::error_code ec;
        std::filesystem::create_directories(root_ + "/data/LM_LIST", ec);
        ok_ = lm_init_result_file("/data/LM_LIST/") == 1;
        fresh();
        ok_ = ok_ && lo_get_edt_cnt() == static_cast<int32_t>(kEdits);
    }
    ~Editor()
    {
        lo_intUseEdl(nullptr);
        lm_close_result_file();
    }
    bool ok() const { return ok_; }

    // The list as it was built, the DM console with no dialog open.
    void fresh()
    {
        std::memcpy(work_.data(), tpl_.data(), tpl_.size());
        lo_intUseEdl(reinterpret_cast<lm_edit_data *>(work_.data()));
        keycode_set_cons_mode(CONS_MODE_DM);
        keycode_init_dlg();
    }
    // The main loop's passes: each continuation key read from the internal
    // pipe and run through the key road, until the job leaves console mode
    // 9. The number of passes.
    int64_t run()
    {
        int64_t passes = 0;
        while (g_zek_intpip_fd[0] >= 0) {
            pollfd p{g_zek_intpip_fd[0], POLLIN, 0};
            if (poll(&p, 1, 0) <= 0 || !(p.revents & POLLIN) || zekIntIfReceive() != 0)
                break;
            ++passes;
            drain_link();
        }
        return passes;
    }

private:
    bool ok_ = false;
    std::vector<uint8_t> tpl_;
    std::vector<uint8_t> work_;
};

struct Job {
    const char *name;
    void (*start)();                // opens the dialog and starts the job
    bool (*direct)();               // the same job through the list layer
    bool (*finished)();             // the job ran to its end (no engine failure)
};

void start_clnup()
{
    EDIT_NUM_DATA *e = edl_get_edit_num_data();
    e->start = 1;
    e->end = kCleanUpLast;
    keycode_set_dlg_mode(DLG_MODE_LM_CLNUP);
    keycode_set_dlg_step(DLG_STEP_LM_CLNUP_MAIN);
    keycode_dlgmod_lm_clnup(0x1104);
}
bool clnup_finished()
{
    uint32_t total = 0, done = 0;
    lo_ModStatCleanUp(&total, &done);
    return total != 0 && done == total;
}
bool direct_clnup()
{
    if (!lo_ModInitCleanUp(1, kCleanUpLast))
        return false;
    uint32_t total = 0, done = 0;
    int code = 0;
    do {
        if (!lo_ModStepCleanUp(&code))
            return false;
        lo_ModStatCleanUp(&total, &done);
    } while (done != total);
    lo_intBackupTrigger();
    return true;
}

void start_sort()
{
    keycode_set_dlg_mode(DLG_MODE_LM_SORT);
    keycode_set_dlg_step(DLG_STEP_LM_SORT_EDIT_NUM);
    keycode_dlgmod_lm_sort(0x1104);
}
bool direct_sort() { return lo_ModSortEditNumber() == 1; }
bool sort_finished() { return lo_get_edt_cnt() == static_cast<int32_t>(kEdits) && lo_CvtPosNum(0) == 1; }

void start_gap()
{
    keycode_set_dlg_mode(DLG_MODE_LM_GAP);
    keycode_set_dlg_step(DLG_STEP_LM_GAP_SEL_FUNC);
    keycode_dlgmod_lm_gaplist(0x1053); // V
}
bool direct_gap()
{
    lm_gap_list *g = lm_gaplist_work();
    std::memset(g, 0, sizeof *g);
    if (lo_GapList_init(g, 1u << 2) != 0)
        return false;
    int err = 0;
    int r = 2;
    while (r == 2)
        r = lo_GapList_step(g, &err);
    lm_write_gaplist(nullptr, 1);
    return r == 1;
}

bool gap_finished()
{
    const lm_gap_list *g = lm_gaplist_get_lst();
    return lm_gaplist_chk_list() != 0 && g != nullptr && g->numsOfEdits == kEdits && g->curEditNum == g->numsOfEdits;
}

void run_job(benchmark::State &state, const Job &job)
{
    Editor ed;
    if (!ed.ok()) {
        state.SkipWithError("the editor or its list could not be made");
        return;
    }
    clock_type::duration console{}, direct{};
    int64_t passes = 0;
    for (auto _ : state) {
        ed.fresh();
        auto t0 = clock_type::now();
        job.start();
        passes += ed.run();
        auto t1 = clock_type::now();
        if (keycode_get_cons_mode() != CONS_MODE_DM) {
            state.SkipWithError("the job did not end");
            break;
        }
        if (!job.finished()) {
            state.SkipWithError("the job through the console stopped before its end");
            break;
        }
        console += t1 - t0;
        ed.fresh();
        t0 = clock_type::now();
        const bool ok = job.direct();
        t1 = clock_type::now();
        if (!ok) {
            state.SkipWithError("the job failed through the list layer");
            break;
        }
        direct += t1 - t0;
    }
    const double ms_console = std::chrono::duration<double, std::milli>(console).count();
    const double ms_direct = std::chrono::duration<double, std::milli>(direct).count();
    const double n = state.iterations() ? double(state.iterations()) : 1.0;
    const double ratio = ms_direct > 0 ? ms_console / ms_direct : 0.0;
    state.counters["console_ms"] = ms_console / n;
    state.counters["direct_ms"] = ms_direct / n;
    state.counters["passes"] = double(passes) / n;
    state.counters["console_over_direct"] = ratio;
    std::printf("%s: through the console %.2f ms, straight %.2f ms, ratio %.2f, %.0f passes\n", job.name,
                ms_console / n, ms_direct / n, ratio, double(passes) / n);
}

void BM_CleanUpThroughConsole(benchmark::State &state) { run_job(state, {"CLEAN UP", start_clnup, direct_clnup, clnup_finished}); }
BENCHMARK(BM_CleanUpThroughConsole)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SortThroughConsole(benchmark::State &state) { run_job(state, {"SORT", start_sort, direct_sort, sort_finished}); }
BENCHMARK(BM_SortThroughConsole)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GapListThroughConsole(benchmark::State &state) { run_job(state, {"GAP LIST", start_gap, direct_gap, gap_finished}); }
BENCHMARK(BM_GapListThroughConsole)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
