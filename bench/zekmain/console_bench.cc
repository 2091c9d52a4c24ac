// Key codes per second through the setup and initial-settings consoles: each
// sequence opens the menu from the edit console, chooses a page, changes an
// item and confirms with RET, which writes the resume file (zekresume.dat,
// synchronised and renamed into place) below a temporary board root. The
// keys arrive as PIP key-code messages on the editor link, so the whole
// receiving road runs. For comparison, the resume write alone and the same
// keys without the confirming RET are measured in the same run.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/zekmain/editor_bench.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/resume/zek_resume.h"
#include "zekmain/system/zek_sys.h"

namespace {

constexpr uint16_t K_SETUP = 0x1101;
constexpr uint16_t K_INIT = 0x1081;
constexpr uint16_t K_RET = 0x100F;
constexpr uint16_t K_DOWN = 0x103E;
constexpr uint16_t K_F1 = 0x1053;
constexpr uint16_t K_F2 = 0x1054;

using Keys = std::vector<uint16_t>;

// One sequence per page: open the menu, the page (F1-F7 of the setup
// menu, F1-F3 of the initial settings), change the first and second items,
// confirm.
std::vector<Keys> setup_sequences(bool confirm)
{
    std::vector<Keys> out;
    for (uint16_t page = 0; page < 7; ++page) {
        Keys k = {K_SETUP, uint16_t(K_F1 + page), K_F1, K_DOWN, K_F2};
        if (confirm)
            k.push_back(K_RET);
        out.push_back(k);
    }
    return out;
}

std::vector<Keys> init_sequences(bool confirm)
{
    std::vector<Keys> out;
    for (uint16_t page = 0; page < 3; ++page) {
        Keys k = {K_INIT, uint16_t(K_F1 + page), K_F1, K_DOWN, K_F2};
        if (confirm)
            k.push_back(K_RET);
        out.push_back(k);
    }
    return out;
}

class Editor : zekbench::EditorBase {
public:
    Editor() : zekbench::EditorBase("/tmp/zekconsbenchXXXXXX")
    {
        if (!made())
            return;
        g_zek_init_step = ZEK_INIT_STEP_ALL & ~uint32_t(ZEK_INIT_STEP_DONE);
        zekResumeReset();
        ok_ = zekResumeRead() == 0;
        keycode_set_cons_mode(CONS_MODE_DM);
    }
    bool ok() const { return ok_; }
    std::string resume_path() const { return root_ + "/data//zekresume.dat"; }

    // One key as the panel sends it; then what the editor sent back is
    // drained and its internal messages are read.
    void key(uint16_t code)
    {
        uint8_t f[13] = {0, 11, 0, PCL_PID_PIP, 0, 7, 0x20, 0x01, uint8_t(code >> 8), uint8_t(code), 0, 0, 0};
        pclDecode(f, sizeof(f));
        drain_link();
    }
    // Back to the edit console with no dialog open.
    void home()
    {
        keycode_common_reset();
        keycode_set_cons_mode(CONS_MODE_DM);
    }

private:
    bool ok_ = false;
};

void run_sequences(benchmark::State &state, const std::vector<Keys> &seqs)
{
    Editor ed;
    if (!ed.ok()) {
        state.SkipWithError("the resume file could not be made");
        return;
    }
    int64_t keys = 0;
    for (auto _ : state) {
        for (const Keys &s : seqs) {
            for (uint16_t k : s)
                ed.key(k);
            ed.home();
            keys += int64_t(s.size());
        }
    }
    zekbench::count_keys(state, keys);
}

void BM_SetupPagesConfirmed(benchmark::State &state) { run_sequences(state, setup_sequences(true)); }
BENCHMARK(BM_SetupPagesConfirmed)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SetupPagesUnconfirmed(benchmark::State &state) { run_sequences(state, setup_sequences(false)); }
BENCHMARK(BM_SetupPagesUnconfirmed)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_InitPagesConfirmed(benchmark::State &state) { run_sequences(state, init_sequences(true)); }
BENCHMARK(BM_InitPagesConfirmed)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_InitPagesUnconfirmed(benchmark::State &state) { run_sequences(state, init_sequences(false)); }
BENCHMARK(BM_InitPagesUnconfirmed)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The limit the confirmed sequences run against: one resume-file write.
void BM_ResumeWriteAlone(benchmark::State &state)
{
    Editor ed;
    if (!ed.ok()) {
        state.SkipWithError("the resume file could not be made");
        return;
    }
    for (auto _ : state)
        zekResumeWriteSetup();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ResumeWriteAlone)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
