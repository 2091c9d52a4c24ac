// The EDL engine on a full internal list (10 MiB, 10240 cells): storing edits
// until the store is full, recalling, moving and renumbering over the whole
// list.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "zekmain/lm/lm.h"

namespace {

constexpr size_t kListBytes = 10u * 1024 * 1024;
constexpr int32_t kT0 = 2160000;

uint8_t g_reels[LM_REELLOG_SIZE];

// Edit no runs for 600 units from kT0 + 600 * no on both the recorder and the A-roll, so each edit
// ends where the next begins: edit 1 covers 2160600 to 2161200, and edit 2 starts at 2161200.
std::unique_ptr<DC_DATA> edit(uint16_t no, int notes) {
    auto dc = std::make_unique<DC_DATA>();
    lm_initDC(dc.get());
    dc->edt_num = no;
    dc->bkg.eff_typ = DM_EFF_CUT;
    for (DC_SRC *s : {&dc->bkg.rec, &dc->bkg.aroll}) {
        s->time = {0x40003, kT0 + 600 * no, kT0 + 600 * no + 600, 600, 1000, 0, TC_TYPE_30ND, 0, 0};
        s->tmpxpt = {0xFFFF, 0xFFFF};
    }
    dc->bkg.aroll.id = 1;
    std::snprintf(dc->bkg.rec.reel, 8, "RL00");
    std::snprintf(dc->bkg.aroll.reel, 8, "RL01");
    dc->emd.type = 1;
    dc->note.line = static_cast<uint8_t>(notes);
    for (int i = 0; i < notes; i++) std::snprintf(dc->note.data[i], 61, "note %d", i);
    return dc;
}

// Edits 1 .. 9999: 240 of two cells and the rest of one fill all 10239
// cells of the list.
struct Full {
    // buf must stay declared before l: members are initialised in declaration order and l is set
    // up on buf's storage. Resizing buf later could leave l pointing at freed memory.
    std::vector<uint8_t> buf = std::vector<uint8_t>(kListBytes);
    lm_edit_data *l = lm_initEditList(buf.data(), buf.size());
    std::vector<std::unique_ptr<DC_DATA>> dcs;
    Full() {
        // Seven bytes per reel, so id 1, the A-roll's, has its name RL01 at offset 7.
        for (uint32_t id = 0; id < 73; id++) std::snprintf(reinterpret_cast<char *>(g_reels + 7 * id), 7, "RL%02u", id);
        // Twenty note lines take an edit into a second cell: 240 * 2 + 9759 * 1 = 10239.
        for (uint16_t no = 1; no <= LM_EDITNO_MAX; no++) dcs.push_back(edit(no, no <= 240 ? 20 : 0));
    }
    // Empties the list and stores every edit again, which undoes the moves and renumbering of an
    // earlier benchmark. Gives the free cells left, 0 when full, or -1 as soon as one store fails.
    int fill() {
        lm_clearList(l, static_cast<uint32_t>(kListBytes / LM_CELL_SIZE));
        for (auto &dc : dcs)
            if (lm_storeEdit(l, dc.get(), LM_EDITNO_LAST) != 0) return -1;
        return lm_getFreeListNum(l);
    }
};

Full &full() {
    // Built on the first call, which each benchmark makes before its timed loop, so making the
    // edits is not measured.
    static Full f;
    return f;
}

void BM_StoreToCapacity(benchmark::State &state) {
    Full &f = full();
    for (auto _ : state) {
        // Every cell is taken when the last edit is stored.
        if (f.fill() != 0) state.SkipWithError("the list did not fill");
    }
    state.SetItemsProcessed(state.iterations() * LM_EDITNO_MAX);
}
BENCHMARK(BM_StoreToCapacity)->Unit(benchmark::kMillisecond);

void BM_RecallOverFullList(benchmark::State &state) {
    Full &f = full();
    f.fill();
    auto dc = std::make_unique<DC_DATA>();
    uint16_t no = 1;
    for (auto _ : state) {
        if (lm_recallEdit(f.l, no, g_reels, dc.get()) != 0) state.SkipWithError("recall failed");
        // Wraps within 1 to 9999: 9998 gives 9999, and 9999 gives 1.
        no = static_cast<uint16_t>(no % LM_EDITNO_MAX + 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecallOverFullList);

void BM_MoveHeadToTail(benchmark::State &state) {
    Full &f = full();
    f.fill();
    for (auto _ : state) {
        uint16_t head;
        // Each move puts another edit at the head, so its number is read afresh every pass.
        lm_getEditNo(f.l, reinterpret_cast<lm_list_info *>(f.l)->listHead, &head);
        if (lm_moveEdit(f.l, head, head, 10000) != 0) state.SkipWithError("move failed");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MoveHeadToTail);

void BM_MoveHalfListRun(benchmark::State &state) {
    Full &f = full();
    f.fill();
    lm_AutoRenum(f.l);
    for (auto _ : state) {
        // The second half to the head, then back to the tail.
        if (lm_moveEdit(f.l, 5000, 9999, 0) != 0 || lm_moveEdit(f.l, 5000, 9999, 10000) != 0)
            state.SkipWithError("move failed");
    }
    // 5000 to 9999 is 5000 edits, moved twice per pass.
    state.SetItemsProcessed(state.iterations() * 2 * 5000);
}
BENCHMARK(BM_MoveHalfListRun)->Unit(benchmark::kMicrosecond);

void BM_RenumberFullList(benchmark::State &state) {
    Full &f = full();
    f.fill();
    for (auto _ : state) {
        if (lm_AutoRenum(f.l) != 0 || lm_updateEditNum(f.l, 1, LM_EDITNO_MAX, 1) != 0)
            state.SkipWithError("renumber failed");
    }
    state.SetItemsProcessed(state.iterations() * 2 * LM_EDITNO_MAX);
}
BENCHMARK(BM_RenumberFullList)->Unit(benchmark::kMillisecond);

}  // namespace
