// The backup ring on a full internal EDL: the backup that follows a
// changing key (slot file and number file), and one undo with its redo.
// For comparison the same run writes the list's image bytes with plain
// stdio into a file of the same folder, the limit a backup can reach.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/lm/lm.h"
#include "zekmain/system/zek_sys.h"

namespace {

constexpr int32_t kSec = 60;
constexpr int32_t kT0 = 2160000;

// A full internal EDL in a data directory of its own, once per run.
struct FullList {
    std::string dir;
    size_t image_bytes = 0;
    int edits = 0;
    FullList()
    {
        char tmpl[] = "/tmp/lobackupbenchXXXXXX";
        if (!mkdtemp(tmpl))
            std::abort();
        dir = tmpl;
        unsetenv("PANEL_ROOT");
        std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s/", dir.c_str());
        if (lo_intInit() != 0)
            std::abort();
        lm_edit_data *l = lo_intGetEdl();
        auto dc = std::make_unique<DC_DATA>();
        for (uint16_t n = 1; n <= 9999; ++n) {
            *dc = DC_DATA{};
            lm_initDC(dc.get());
            dc->edt_num = n;
            dc->edt_sts = 3;
            dc->bkg.eff_typ = DM_EFF_CUT;
            dc->bkg.rec.id = 0;
            std::snprintf(dc->bkg.rec.reel, sizeof(dc->bkg.rec.reel), "%s", "RL00");
            dc->bkg.rec.time.in = kT0 + n * 10 * kSec;
            dc->bkg.rec.time.dur = 10 * kSec;
            dc->bkg.rec.time.out = dc->bkg.rec.time.in + 10 * kSec;
            dc->bkg.rec.time.tctype = 1;
            dc->emd.type = 1;
            dc->emd.v_map = 1;
            if (lm_storeEdit(l, dc.get(), LM_EDITNO_LAST) != 0)
                break;
            ++edits;
        }
        const lm_list_info *h = reinterpret_cast<const lm_list_info *>(l);
        image_bytes = sizeof(lm_list_info) + static_cast<size_t>(h->EDLsize - 1 - h->freeLen) * LM_CELL_SIZE;
        lo_intBackupTrigger();
        lo_intBackup();
        // The plain write of the same bytes, for the ratio.
        std::vector<char> bytes(image_bytes, 'x');
        const std::string path = dir + "/plain";
        const auto t0 = std::chrono::steady_clock::now();
        for (int k = 0; k < 5; ++k) {
            if (FILE *fp = std::fopen(path.c_str(), "wb")) {
                std::fwrite(bytes.data(), 1, bytes.size(), fp);
                std::fclose(fp);
            }
        }
        plain_ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() / 5;
    }
    ~FullList()
    {
        lo_intDisableHDD();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    double plain_ns = 1;
};

FullList &full()
{
    static FullList f;
    return f;
}

void BM_BackupAfterChangingKey(benchmark::State &state)
{
    FullList &f = full();
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        lo_intBackupTrigger();
        if (lo_intBackup() != 0)
            state.SkipWithError("backup failed");
    }
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    state.counters["edits"] = f.edits;
    // Time of one backup over the time of one plain write of its bytes.
    state.counters["x_plain_write"] = ns / static_cast<double>(state.iterations() ? state.iterations() : 1) / f.plain_ns;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.image_bytes));
}
BENCHMARK(BM_BackupAfterChangingKey)->Unit(benchmark::kMillisecond);

void BM_PlainWriteOfTheImageBytes(benchmark::State &state)
{
    FullList &f = full();
    std::vector<char> bytes(f.image_bytes, 'x');
    const std::string path = f.dir + "/plain";
    for (auto _ : state) {
        FILE *fp = std::fopen(path.c_str(), "wb");
        if (fp == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), fp) != bytes.size())
            state.SkipWithError("write failed");
        if (fp != nullptr)
            std::fclose(fp);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.image_bytes));
}
BENCHMARK(BM_PlainWriteOfTheImageBytes)->Unit(benchmark::kMillisecond);

void BM_UndoThenRedo(benchmark::State &state)
{
    full();
    static DM_DATA dm, np;
    for (auto _ : state) {
        if (lo_intUndo(&dm, &np) != 0 || lo_intRedo(&dm, &np) != 0)
            state.SkipWithError("undo or redo failed");
    }
}
BENCHMARK(BM_UndoThenRedo)->Unit(benchmark::kMillisecond);

} // namespace
