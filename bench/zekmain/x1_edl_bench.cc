// Extended EDL text: writing a list of 9,999 edits to a file, and loading
// that file back one edit per step (assemble into an empty list), as the
// file console drives a load.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "zekmain/lm/lm_extraEdl.h"

namespace {

constexpr uint32_t kEdits = 9999;
// Room beyond the edits, as the list's own lm_list_info is read from the start of the same buffer.
constexpr uint32_t kCells = kEdits + 8;
constexpr int32_t kSec = 60;  // fields per second, 30-frame

// Copies n raw bytes, so n must not exceed one block and type must match the record behind rec.
void put_block(lm_edit_data *cell, int slot, uint16_t type, const void *rec, size_t n) {
    cell->blockType[slot] = type;
    std::memcpy(cell->block[slot], rec, n);
}

// A list of kEdits cuts on one recorder reel, each with a note.
lm_edit_data *build(std::vector<uint8_t> &buf) {
    // The list lives inside buf: the returned pointer holds only while the caller keeps the vector
    // alive and unresized.
    buf.assign(static_cast<size_t>(kCells) * LM_CELL_SIZE, 0);
    lm_edit_data *l = lm_initEditList(buf.data(), buf.size());
    for (uint32_t n = 1; n <= kEdits; n++) {
        uint32_t c = 0;
        lm_makeNode(l, 1, &c);
        // Inserting after the current tail keeps the list in edit-number order.
        lm_insAfter(l, reinterpret_cast<lm_list_info *>(l)->listTail, c, c, 1);
        // Edits lie back to back, counted in fields: edit 1 runs from 216000 to 216600, and edit 2
        // starts at 216600.
        const int32_t rec = static_cast<int32_t>(3600 * kSec + (n - 1) * 10 * kSec);
        lm_basis b{};
        b.editNumber = static_cast<uint16_t>(n);
        b.blockNumber = 1;
        b.effectType = 1;
        b.editMode = 0x1C;
        std::memcpy(b.reelName, "REC1", 4);
        b.inpoint = rec;
        b.outpoint = rec + 10 * kSec;
        b.tcType = 1;
        put_block(&l[c], 0, LM_BLK_BASIS, &b, sizeof b);
        lm_aroll a{};
        // A hundred source reel names in turn: edit 99 gets T0099 and edit 100 goes back to T0000.
        std::snprintf(a.t.reelName, sizeof a.t.reelName, "T%04u", n % 100);
        a.recorderTimeInpoint = b.inpoint;
        a.recorderTimeOutpoint = b.outpoint;
        // Source times repeat every 500 edits: edit 1 starts at 432060 and edit 500 at 432000,
        // each lasting 600 fields like the record side.
        a.arollTimeInpoint = 7200 * kSec + (n % 500) * kSec;
        a.arollTimeOutpoint = a.arollTimeInpoint + 10 * kSec;
        a.arollTcType = 1;
        a.arollSpeed = 1000;
        put_block(&l[c], 1, LM_BLK_AROLL, &a, sizeof a);
        lm_note note{};
        note.noteLength = 10;
        std::memcpy(note.noteStrings, "SCENE NOTE", 10);
        put_block(&l[c], 2, LM_BLK_NOTE, &note, sizeof note);
    }
    return l;
}

void BM_WriteExtendedEdl9999(benchmark::State &state) {
    std::vector<uint8_t> buf;
    lm_edit_data *l = build(buf);
    long bytes = 0;
    for (auto _ : state) {
        // A new file for each pass, so that ftell after the dump gives the size of one list;
        // creating and closing it are timed too.
        FILE *f = std::tmpfile();
        if (lm_dumpEDL(l, f, 1, static_cast<int>(kEdits)) != 0) state.SkipWithError("write failed");
        bytes = std::ftell(f);
        std::fclose(f);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.counters["edits_per_s"] = benchmark::Counter(static_cast<double>(kEdits) * state.iterations(),
                                                       benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WriteExtendedEdl9999)->Unit(benchmark::kMillisecond);

void BM_LoadExtendedEdl9999Stepwise(benchmark::State &state) {
    std::vector<uint8_t> src;
    lm_edit_data *l = build(src);
    FILE *f = std::tmpfile();
    if (lm_dumpEDL(l, f, 1, static_cast<int>(kEdits)) != 0) {
        state.SkipWithError("write failed");
        std::fclose(f);
        return;
    }
    std::vector<uint8_t> dst(static_cast<size_t>(kCells) * LM_CELL_SIZE);
    uint32_t loaded = 0;
    for (auto _ : state) {
        // Setting up the list again in the same memory lets each pass assemble into an empty list
        // without timing an allocation.
        lm_edit_data *d = lm_initEditList(dst.data(), dst.size());
        LM_INFO_MNG_ASSEMBLE info{};
        lm_initAssembleLoad_NKF6434(d, f, &info, "REC1");
        // Starts as LM_LOAD_MORE so that the first step is taken; any other result ends the loop,
        // and only LM_LOAD_LAST counts as loaded.
        int r = LM_LOAD_MORE;
        while (r == LM_LOAD_MORE) r = lm_stepAssembleLoad_NKF6434(d, &info);
        if (r != LM_LOAD_LAST) state.SkipWithError("load failed");
        loaded = reinterpret_cast<lm_list_info *>(d)->listLen;
    }
    std::fclose(f);
    state.counters["edits"] = loaded;
    state.counters["edits_per_s"] = benchmark::Counter(static_cast<double>(kEdits) * state.iterations(),
                                                       benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoadExtendedEdl9999Stepwise)->Unit(benchmark::kMillisecond);

}  // namespace
