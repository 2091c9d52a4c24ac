// Key codes per second through the DM console on a list of 9,999 edits. The
// keys arrive as key messages at the editor's key receiver, so the whole key
// road runs (pre-processing, the key layer, the DM console's dispatcher and
// dialogs, the decision check, post-processing), and what a key posts to the
// internal pipe is read back as the main loop would. Three scripts: stepping
// through the list (BS and FS), recalling edits by number (RECAL, digits,
// ENTER, RET) and composing a cut that the full list refuses ("EDIT# REACHED
// UPPER LIMIT"). For comparison the same recalls straight through the list
// layer, and the ratio of the two.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <poll.h>
#include <vector>

#include "bench/zekmain/edl_bench_list.h"
#include "bench/zekmain/editor_bench.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/resume/zek_resume.h"
#include "zekmain/system/zek_main.h"
#include "zekmain/system/zek_sys.h"

namespace {

constexpr uint32_t kEdits = 9999;
constexpr uint16_t K_RECAL = 0x100B;
constexpr uint16_t K_BS = 0x100C;
constexpr uint16_t K_FS = 0x100D;
constexpr uint16_t K_RET = 0x100F;
constexpr uint16_t K_CUT = 0x1018;
constexpr uint16_t K_RECORDER = 0x101E;
constexpr uint16_t K_P1 = 0x101F;
constexpr uint16_t K_ENTER = 0x102A;
constexpr uint16_t K_SET_IN = 0x1041;
constexpr uint16_t K_SET_DUR = 0x104A;
constexpr uint16_t K_STORE = 0x1104;
constexpr uint16_t kDigit[10] = {0x1049, 0x1044, 0x1048, 0x104D, 0x1043, 0x1047, 0x104C, 0x1042, 0x1046, 0x104B};

using Keys = std::vector<uint16_t>;
using zekbench::count_keys;

void digits(Keys &k, const char *text)
{
    for (const char *c = text; *c; ++c)
        k.push_back(kDigit[*c - '0']);
}

// The editor with its links on a socket pair and a pipe, below a temporary
// board root, and the list of 9,999 edits as its internal list.
class Editor : zekbench::EditorBase {
public:
    Editor() : zekbench::EditorBase("/tmp/zekk1benchXXXXXX")
    {
        if (!made())
            return;
        zekResumeReset();
        ok_ = zekResumeRead() == 0;
        g_zek_init_step = ZEK_INIT_STEP_ALL;
        // The recorder on port 0 and P1 on port 1, ready, with their reels.
        zekbench::ready_device(LOGID_R1, 0, SERIAL_PORT_VTR, "REC1");
        zekbench::ready_device(LOGID_P1, 1, SERIAL_PORT_VTR, "T0001");
        dm_cons_reset();
        keycode_set_cons_mode(CONS_MODE_DM);
        list_ = edlbench::build(buf_, kEdits);
        lo_intUseEdl(list_);
        ok_ = ok_ && lo_get_edt_cnt() == static_cast<int32_t>(kEdits);
        // The new page after the last edit: number 10000.
        dm_set_editnum(dm_get_new_page_dmdata(), kEdits + 1);
        dm_set_editnum(dm_get_cur_dmdata(), kEdits + 1);
    }
    ~Editor() { lo_intUseEdl(nullptr); }
    bool ok() const { return ok_; }

    // One key message (AID 0x2001: code, device 0), then the internal pipe
    // read dry and what the editor sent to the panel drained.
    void key(uint16_t code)
    {
        uint8_t d[5] = {uint8_t(code >> 8), uint8_t(code), 0, 0, 0};
        recieve_pip_zek2001(7, d);
        for (int n = 0; n < 1000 && g_zek_intpip_fd[0] >= 0; ++n) {
            pollfd p{g_zek_intpip_fd[0], POLLIN, 0};
            if (poll(&p, 1, 0) <= 0 || !(p.revents & POLLIN) || zekIntIfReceive() != 0)
                break;
        }
        drain_link();
    }
    void keys(const Keys &k)
    {
        for (uint16_t c : k)
            key(c);
    }
    // Back to the new page with no dialog open.
    void home()
    {
        keycode_init_dlg();
        scrpad_data_all_clear();
        key(K_RET);
    }

private:
    bool ok_ = false;
    std::vector<uint8_t> buf_;
    lm_edit_data *list_ = nullptr;
};

// BS from the new page through the last hundred edits, then FS back.
void BM_StepBsFs(benchmark::State &state)
{
    Editor ed;
    if (!ed.ok()) {
        state.SkipWithError("the editor or its list could not be made");
        return;
    }
    const int steps = static_cast<int>(state.range(0));
    int64_t keys = 0;
    for (auto _ : state) {
        for (int i = 0; i < steps; ++i)
            ed.key(K_BS);
        for (int i = 0; i < steps; ++i)
            ed.key(K_FS);
        keys += 2 * steps;
    }
    count_keys(state, keys);
}
BENCHMARK(BM_StepBsFs)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// Numbers spread over the whole list.
std::vector<uint16_t> recall_numbers()
{
    std::vector<uint16_t> v;
    for (uint32_t n = 1; n <= kEdits; n += 997)
        v.push_back(static_cast<uint16_t>(n));
    v.push_back(static_cast<uint16_t>(kEdits));
    return v;
}

Keys recall_script(uint16_t n)
{
    Keys k = {K_RECAL};
    char text[8];
    std::snprintf(text, sizeof text, "%u", unsigned(n));
    digits(k, text);
    k.push_back(K_ENTER);
    k.push_back(K_RET);
    return k;
}

void BM_RecallByNumber(benchmark::State &state)
{
    Editor ed;
    if (!ed.ok()) {
        state.SkipWithError("the editor or its list could not be made");
        return;
    }
    std::vector<Keys> scripts;
    for (uint16_t n : recall_numbers())
        scripts.push_back(recall_script(n));
    // The script recalls: without its RET the edit stays in the DM.
    Keys probe = recall_script(5000);
    probe.pop_back();
    ed.keys(probe);
    if (dm_get_editnum(dm_get_cur_dmdata()) != 5000) {
        state.SkipWithError("RECAL 5000 ENTER did not recall edit 5000");
        return;
    }
    ed.key(K_RET);
    int64_t keys = 0;
    for (auto _ : state) {
        for (const Keys &s : scripts) {
            ed.keys(s);
            keys += int64_t(s.size());
        }
    }
    count_keys(state, keys);
}
BENCHMARK(BM_RecallByNumber)->Unit(benchmark::kMillisecond)->UseRealTime();

// A cut composed from the keyboard and stored; the full list refuses it.
void BM_ComposeRefusedAtLimit(benchmark::State &state)
{
    Editor ed;
    if (!ed.ok()) {
        state.SkipWithError("the editor or its list could not be made");
        return;
    }
    Keys s = {K_CUT, K_P1};
    digits(s, "01000000");
    s.push_back(K_SET_IN);
    s.push_back(K_RECORDER);
    digits(s, "01000000");
    s.push_back(K_SET_IN);
    digits(s, "00001000");
    s.push_back(K_SET_DUR);
    s.push_back(K_STORE);
    int64_t keys = 0;
    int shown = 0;
    for (auto _ : state) {
        ed.keys(s);
        state.PauseTiming();
        const _DISP_DLG_INFO &d = disp_get_cur_info()->dlg_info;
        shown = d.disp_err ? static_cast<int>(d.err) : 0;
        if (lo_get_edt_cnt() != static_cast<int32_t>(kEdits)) {
            state.SkipWithError("the full list took another edit");
            break;
        }
        if (shown != 38) {
            state.SkipWithError("the store was not refused with EDIT# REACHED UPPER LIMIT");
            break;
        }
        ed.home();
        state.ResumeTiming();
        keys += int64_t(s.size());
    }
    count_keys(state, keys);
    // The error the store left on the dialog's error line (38: "EDIT#
    // REACHED UPPER LIMIT").
    state.counters["error_shown"] = shown;
}
BENCHMARK(BM_ComposeRefusedAtLimit)->Unit(benchmark::kMillisecond)->UseRealTime();

// The limit the recall script runs against: the same recalls straight
// through the list layer.
void BM_RecallDirect(benchmark::State &state)
{
    Editor ed;
    if (!ed.ok()) {
        state.SkipWithError("the editor or its list could not be made");
        return;
    }
    const std::vector<uint16_t> nums = recall_numbers();
    DM_DATA *work = dm_get_tmp_dmdata();
    int64_t n = 0;
    for (auto _ : state) {
        for (uint16_t num : nums)
            benchmark::DoNotOptimize(lo_RecallEditNumber(num, work));
        n += int64_t(nums.size());
    }
    state.SetItemsProcessed(n);
    state.counters["recalls/s"] = benchmark::Counter(double(n), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RecallDirect)->Unit(benchmark::kMillisecond)->UseRealTime();

// Both in one run: the time of a recall by keys over the time of the same
// recall straight through the list layer.
void BM_RecallRatio(benchmark::State &state)
{
    Editor ed;
    if (!ed.ok()) {
        state.SkipWithError("the editor or its list could not be made");
        return;
    }
    const std::vector<uint16_t> nums = recall_numbers();
    std::vector<Keys> scripts;
    for (uint16_t n : nums)
        scripts.push_back(recall_script(n));
    DM_DATA *work = dm_get_tmp_dmdata();
    using clock = std::chrono::steady_clock;
    clock::duration by_keys{}, direct{};
    for (auto _ : state) {
        const auto t0 = clock::now();
        for (const Keys &s : scripts)
            ed.keys(s);
        const auto t1 = clock::now();
        for (uint16_t num : nums)
            benchmark::DoNotOptimize(lo_RecallEditNumber(num, work));
        const auto t2 = clock::now();
        by_keys += t1 - t0;
        direct += t2 - t1;
    }
    const double ratio = direct.count() > 0 ? double(by_keys.count()) / double(direct.count()) : 0.0;
    state.counters["keys_over_direct"] = ratio;
    std::printf("recall by keys / straight through the list layer: %.1f\n", ratio);
}
BENCHMARK(BM_RecallRatio)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
