// Searches and the EDL image on a full internal list (10 MiB, 10240 cells,
// edits 1 .. 9999): reverse searches from the last edit that find nothing,
// and the save and restore of the whole list.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "zekmain/lm/lm_jobs.h"

namespace {

// The 10485760 bytes divide into 10240 cells of 1024 bytes. The list restored into gets the same
// size as the source, so a full image fits.
constexpr size_t kListBytes = 10u * 1024 * 1024;
constexpr int32_t kT0 = 2160000;

// Edits 1 .. 9999, 240 of them with an extra cell, filling all 10239 cells.
struct Full {
    std::vector<uint8_t> buf = std::vector<uint8_t>(kListBytes);
    // Members are initialised in declaration order, so buf has to stay above this pointer into its
    // storage.
    lm_edit_data *l = lm_initEditList(buf.data(), buf.size());
    Full() {
        lm_list_info *h = reinterpret_cast<lm_list_info *>(l);
        for (uint16_t no = 1; no <= LM_EDITNO_MAX; no++) {
            uint32_t c = 0;
            // Two cells each for edits 1 to 240 and one each for the other 9759 make 480 + 9759 =
            // 10239.
            if (lm_makeNode(l, no <= 240 ? 2 : 1, &c) != 0) break;
            lm_insAfter(l, h->listTail, c, c, 1);
            lm_basis b{};
            b.editNumber = no;
            b.tcType = TC_TYPE_30ND;
            b.inpoint = kT0 + 600 * no;
            b.outpoint = b.inpoint + 600;
            std::memcpy(b.reelName, "RL00", 5);
            l[c].blockType[0] = LM_BLK_BASIS;
            std::memcpy(l[c].block[0], &b, sizeof(b));
            lm_aroll a{};
            a.arollTimeInpoint = 1000;
            a.arollTimeOutpoint = 1600;
            a.arollTcType = TC_TYPE_30ND;
            std::memcpy(a.t.reelName, "RL01", 5);
            l[c].blockType[1] = LM_BLK_AROLL;
            std::memcpy(l[c].block[1], &a, sizeof(a));
        }
    }
};

// Built on the first call and shared from then on. The benchmarks fetch it before their timed
// loops, so the fill is not measured.
Full &full() {
    static Full f;
    return f;
}

void BM_ReverseTimecodeSearch(benchmark::State &state) {
    lm_edit_data *l = full().l;
    TCPOS t{};
    // No edit covers 5000: the A-roll times run from 1000 to 1600 and the record times start at
    // 2160600. The reel NONE is on no edit either.
    t.tcfield = 5000;
    t.tctype = TC_TYPE_30ND;
    for (auto _ : state) {
        // Puts the position back on the last edit, so that each search starts from the same place.
        lm_gotoBottomEdit(l);
        benchmark::DoNotOptimize(lm_getEditNoByTCRev(l, "NONE", &t));
    }
    state.SetItemsProcessed(state.iterations() * LM_EDITNO_MAX);
}
BENCHMARK(BM_ReverseTimecodeSearch)->Unit(benchmark::kMillisecond);

void BM_ReverseReelSearch(benchmark::State &state) {
    lm_edit_data *l = full().l;
    for (auto _ : state) {
        lm_gotoBottomEdit(l);
        benchmark::DoNotOptimize(lm_getEditNoByReelRev(l, "NONE"));
    }
    state.SetItemsProcessed(state.iterations() * LM_EDITNO_MAX);
}
BENCHMARK(BM_ReverseReelSearch)->Unit(benchmark::kMillisecond);

void BM_SaveAndRestoreFullList(benchmark::State &state) {
    lm_edit_data *l = full().l;
    std::vector<uint8_t> other(kListBytes);
    // A second list takes the restored image, which leaves the shared one untouched as the source
    // of every save.
    lm_edit_data *m = lm_initEditList(other.data(), other.size());
    FILE *f = std::tmpfile();
    if (f == nullptr) {
        state.SkipWithError("no temporary file");
        return;
    }
    for (auto _ : state) {
        std::rewind(f);
        if (lm_saveEDLImage(l, f) != 0) state.SkipWithError("save failed");
        // The stream changes from writing to reading here, which needs a reposition, and the
        // restore has to start at the first byte.
        std::rewind(f);
        if (lm_restoreEDLImage(m, f) != 0) state.SkipWithError("restore failed");
    }
    std::fclose(f);
    // Counts the list size once for the save and once for the restore, 20971520 bytes an
    // iteration.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(2 * kListBytes));
}
BENCHMARK(BM_SaveAndRestoreFullList)->Unit(benchmark::kMillisecond);

}  // namespace
