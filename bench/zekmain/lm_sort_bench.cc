// The four stepwise sorts of a list of 9,999 edits in shuffled order: edit
// number and B mode (merge passes), timecode and C mode (insertion chain),
// each from the initialising call through the relinking last step. The
// timecode and C-mode sorts are also timed against walking the insertion
// chain key by key over the same list, which gives the same order (both
// timed by the thread's processor time).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "bench/zekmain/thread_clock.h"
#include "zekmain/lm/lm_advclean_int.h"

namespace {

constexpr size_t kListBytes = 10u * 1024 * 1024;
constexpr int32_t kT0 = 2160000;

// Keeps one shuffled list in pristine and sorts a copy of it in work. The list links are cell
// indices, not addresses, so a plain byte copy is a working list. The constructor only points l at
// work and does not fill it, so reset() must run before l is first used.
struct Shuffled {
    std::vector<uint8_t> pristine = std::vector<uint8_t>(kListBytes);
    std::vector<uint8_t> work = std::vector<uint8_t>(kListBytes);
    lm_edit_data *l = nullptr;
    Shuffled() {
        lm_edit_data *p = lm_initEditList(pristine.data(), pristine.size());
        std::vector<uint16_t> order;
        for (uint16_t n = 1; n <= LM_EDITNO_MAX; n++) order.push_back(n);
        // The fixed seed repeats the same list from run to run with the same library. The slots
        // and reels below draw from this generator too, so an added or moved draw changes the data
        // that follows.
        std::mt19937 rng(9999);
        std::shuffle(order.begin(), order.end(), rng);
        auto dc = std::make_unique<DC_DATA>();
        for (uint16_t no : order) {
            lm_initDC(dc.get());
            dc->edt_num = no;
            dc->bkg.eff_typ = DM_EFF_CUT;
            // 9999 edits share 5000 possible slots, so some start times must repeat and the sorts
            // meet equal keys. Slot 3, for example, gives 2160180 to 2160240.
            const int32_t slot = static_cast<int32_t>(rng() % 5000);
            for (DC_SRC *s : {&dc->bkg.rec, &dc->bkg.aroll}) {
                s->time = {0x40003, kT0 + 60 * slot, kT0 + 60 * slot + 60, 60, 1000, 0, TC_TYPE_30ND, 0, 0};
                s->tmpxpt = {0xFFFF, 0xFFFF};
            }
            dc->bkg.aroll.id = 1;
            std::snprintf(dc->bkg.rec.reel, 8, "RL00");
            std::snprintf(dc->bkg.aroll.reel, 8, "RL%02u", static_cast<unsigned>(1 + rng() % 20));
            dc->emd.type = 1;
            dc->emd.v_map = 1;
            // Storing at the tail keeps the list in the shuffled order instead of the order of the
            // edit numbers.
            if (lm_storeEdit(p, dc.get(), LM_EDITNO_LAST) != 0) break;
        }
        l = reinterpret_cast<lm_edit_data *>(work.data());
    }
    void reset() { std::memcpy(work.data(), pristine.data(), kListBytes); }
};

// The list is built on the first call, which both benchmarks make ahead of their loops.
Shuffled &shuffled() {
    static Shuffled s;
    return s;
}

// The values serve as benchmark arguments and as indices into the names tables, and chain_sort
// passes them on to lm_sort_insert, so their order cannot be changed alone.
enum Kind { kEditNo, kTC, kBmode, kCmode };

// Runs one complete sort: the initialising call sets the buffer size and the number of steps, the
// caller's buffer is attached, and steps follow until finishSteps reaches totalSteps. The first
// nonzero result ends it and is returned. The buffer belongs to the caller, so later rounds can
// reuse its memory.
int sort_once(lm_edit_data *l, Kind k, std::vector<uint8_t> &buf) {
    lm_sort_info info{};
    int r;
    switch (k) {
    case kEditNo: r = lm_initSortEDLByEditNo(l, &info); break;
    // RL00 is the record reel of every edit in the shuffled list. The steps below must be given
    // the same reel as this call.
    case kTC: r = lm_initSortEDLByTC(l, &info, "RL00"); break;
    case kBmode: r = lm_initSortEDLByBmode(l, &info); break;
    default: r = lm_initSortEDLByCmode(l, &info); break;
    }
    if (r != 0) return r;
    buf.resize(info.buffSize);
    // Taken after the resize, which may move the storage.
    info.pSortBuff = buf.data();
    while (info.finishSteps < info.totalSteps) {
        switch (k) {
        case kEditNo: r = lm_stepSortEDLByEditNo(l, &info); break;
        case kTC: r = lm_stepSortEDLByTC(l, &info, "RL00"); break;
        case kBmode: r = lm_stepSortEDLByBmode(l, &info); break;
        default: r = lm_stepSortEDLByCmode(l, &info); break;
        }
        if (r != 0) return r;
    }
    return 0;
}

void BM_Sort(benchmark::State &state) {
    Shuffled &s = shuffled();
    const Kind k = static_cast<Kind>(state.range(0));
    std::vector<uint8_t> buf;
    for (auto _ : state) {
        // A finished sort leaves the list in order, so each round needs a fresh shuffled copy. The
        // pause keeps that 10 MiB copy out of the result.
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
        if (sort_once(s.l, k, buf) != 0) state.SkipWithError("sort failed");
    }
    state.SetItemsProcessed(state.iterations() * lm_getListNum(s.l));
    static const char *names[] = {"edit number", "timecode", "B mode", "C mode"};
    state.SetLabel(names[k]);
}
BENCHMARK(BM_Sort)->Arg(kEditNo)->Arg(kTC)->Arg(kBmode)->Arg(kCmode)->Unit(benchmark::kMillisecond);

// Gives the list cell that a key stands for, and is handed to lm_sort_sortEDL as a callback. The
// buffer holds the keys followed by two 16-bit indices per key, so the key size is the share per
// key less 4 bytes: with 20 bytes per key it would be 16. This fits both key types, provided the
// cell number is their first four bytes.
uint32_t key_cell(const lm_sort_info *info, uint16_t key) {
    const size_t size = info->buffSize / info->sortListLen - 2 * sizeof(uint16_t);
    uint32_t cell;
    std::memcpy(&cell, static_cast<const uint8_t *>(info->pSortBuff) + key * size, sizeof cell);
    return cell;
}

// Timecode (by RL00) or C mode by the insertion chain alone: every key built,
// then inserted one by one by walking the chain, the list relinked.
int chain_sort(lm_edit_data *l, Kind k, std::vector<uint8_t> &buf) {
    lm_sort_info info{};
    if ((k == kTC ? lm_initSortEDLByTC(l, &info, "RL00") : lm_initSortEDLByCmode(l, &info)) != 0) return -1;
    buf.resize(info.buffSize);
    info.pSortBuff = buf.data();
    const uint32_t n = info.sortListLen;
    const size_t size = k == kTC ? sizeof(lm_sort_tc) : sizeof(lm_sort_cmode);
    // The two index arrays of n entries each lie directly behind the n keys, the layout key_cell
    // relies on.
    info.pSortIndexSrc = reinterpret_cast<uint16_t *>(buf.data() + n * size);
    info.pSortIndexDst = info.pSortIndexSrc + n;
    uint32_t c = reinterpret_cast<lm_list_info *>(l)->listHead;
    // Key i belongs to the i-th edit in list order, so the key numbers also record the order
    // before the sort.
    for (uint32_t i = 0; i < n; i++, c = l[c].nextEDIT) {
        if (k == kTC) {
            lm_sort_tc key{};
            if (lm_sort_getKeyTC(l, c, "RL00", &key) != 0) return -1;
            std::memcpy(buf.data() + i * size, &key, size);
        } else {
            lm_sort_cmode key{};
            if (lm_sort_getKeyCmode(l, c, &key) != 0) return -1;
            std::memcpy(buf.data() + i * size, &key, size);
        }
    }
    // Key 0 starts the chain as its only member, which is why the inserting begins at 1. Each
    // entry of pSortIndexSrc names the key before it, and 0xFFFF marks the front; no key number
    // reaches that value.
    info.sortTail = 0;
    info.pSortIndexSrc[0] = 0xFFFF;
    for (uint32_t i = 1; i < n; i++)
        if (lm_sort_insert(l, &info, k, static_cast<uint16_t>(i), i) != 0) return -1;
    uint16_t key = info.sortTail;
    // The chain runs from last to first, so the order is filled in from the back. For the order 2,
    // 0, 1 the tail is 1, and the entries written are [2] = 1, [1] = 0, [0] = 2. Counting by i
    // stops the loop before the end mark is used as an index.
    for (uint32_t i = n; i-- > 0; key = info.pSortIndexSrc[key]) info.pSortIndexDst[i] = key;
    return lm_sort_sortEDL(l, &info, key_cell);
}

// Lists the edit numbers in link order, from the head until a link of 0. Comparing two such lists
// shows whether two sorts agree.
std::vector<uint16_t> numbers(lm_edit_data *l) {
    std::vector<uint16_t> v;
    uint32_t c = reinterpret_cast<lm_list_info *>(l)->listHead;
    for (; c != 0; c = l[c].nextEDIT) {
        uint16_t no = 0;
        lm_getEditNo(l, c, &no);
        v.push_back(no);
    }
    return v;
}

void BM_SortAgainstChain(benchmark::State &state) {
    Shuffled &s = shuffled();
    const Kind k = static_cast<Kind>(state.range(0));
    std::vector<uint8_t> buf;
    using clock = benchclock::ThreadClock;
    clock::duration sorting{}, walking{};
    for (auto _ : state) {
        // The resets and the number lists fall outside the clock readings. The benchmark's own
        // time still includes them, so the counters are the figures to compare.
        s.reset();
        const auto t0 = clock::now();
        const int r = sort_once(s.l, k, buf);
        const auto t1 = clock::now();
        // Has to be taken before the next reset, which overwrites the sorted list.
        const std::vector<uint16_t> sorted = numbers(s.l);
        s.reset();
        const auto t2 = clock::now();
        const int rc = chain_sort(s.l, k, buf);
        const auto t3 = clock::now();
        if (r != 0 || rc != 0) state.SkipWithError("sort failed");
        // Edits with equal keys must match in order too, so this also compares how the two ways
        // settle ties.
        if (sorted != numbers(s.l)) state.SkipWithError("the orders differ");
        sorting += t1 - t0;
        walking += t3 - t2;
    }
    // Turns a total in nanoseconds into milliseconds per round: 30,000,000 ns over 3 rounds is 10
    // ms.
    const double ms = 1e-6 / static_cast<double>(state.iterations());
    const double sortMs = std::chrono::duration<double, std::nano>(sorting).count() * ms;
    const double chainMs = std::chrono::duration<double, std::nano>(walking).count() * ms;
    state.counters["sort_ms"] = sortMs;
    state.counters["chain_ms"] = chainMs;
    state.counters["chain_over_sort"] = sortMs > 0 ? chainMs / sortMs : 0;
    static const char *names[] = {"edit number", "timecode", "B mode", "C mode"};
    state.SetLabel(names[k]);
    std::printf("%s sort of 9,999 edits: %.2f ms, the chain walked key by key %.2f ms (%.1fx)\n", names[k], sortMs,
                chainMs, sortMs > 0 ? chainMs / sortMs : 0);
}
// Only these two kinds fit, since chain_sort treats everything other than kTC as C mode.
BENCHMARK(BM_SortAgainstChain)->Arg(kTC)->Arg(kCmode)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
