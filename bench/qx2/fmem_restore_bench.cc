// The restore maps of two switchers built from full control tables (5667
// stored registers each, names shuffled between the two backups), beside
// the plain build that compares every register of one table with every
// register of the other, in the same run: the ratio of the two is printed
// as a counter ("ratio_to_plain_build", below 1 when the build is faster).
#include "qx2/framemem/pc_fm2_backup.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

using fmbackup::CtrlTable;
using fmbackup::kEntries;
using fmbackup::kUnmapped;

struct Tables {
    std::unique_ptr<CtrlTable> t1 = std::make_unique<CtrlTable>(), t2 = std::make_unique<CtrlTable>();
};

void put(CtrlTable &t, int i, const char *name)
{
    uint8_t *p = t.bytes + 4 + 13 * static_cast<size_t>(i);
    std::memset(p, 0, 13);
    std::memcpy(p, name, std::strlen(name) < 9 ? std::strlen(name) : 9);
    p[12] = 1;
}

// Every register stored: pairs of M and S names; the second backup holds
// the same names at other registers (a fixed permutation), every 50th name
// only in one of them.
Tables &tables()
{
    static Tables t = [] {
        Tables x;
        std::memset(x.t1->bytes, 0, sizeof x.t1->bytes);
        std::memset(x.t2->bytes, 0, sizeof x.t2->bytes);
        for (int i = 0; i < kEntries; i++) {
            char name[16];
            std::snprintf(name, sizeof name, "%c%07d", i % 2 ? 'S' : 'M', i / 2);
            put(*x.t1, i, name);
            int j = static_cast<int>((static_cast<long>(i) * 2503 + 17) % kEntries);
            if (i % 50 == 0)
                std::snprintf(name, sizeof name, "Xonly%04d", i % 10000);
            put(*x.t2, j, name);
        }
        return x;
    }();
    return t;
}

// The plain build: for every register, a walk over the whole other table.
void plain_build(const CtrlTable &t1, const CtrlTable &t2, int32_t *m1, int32_t *m2)
{
    for (int i = 0; i < kEntries; i++) {
        m1[i] = kUnmapped;
        m2[i] = kUnmapped;
        char a[10], b[10];
        if (fmbackup::ctrl_stored(t1, i)) {
            fmbackup::ctrl_name(t1, i, a);
            for (int j = 0; j < kEntries; j++) {
                if (!fmbackup::ctrl_stored(t2, j))
                    continue;
                fmbackup::ctrl_name(t2, j, b);
                if (!std::strncmp(a, b, 9)) {
                    m1[i] = i;
                    break;
                }
            }
        }
        if (fmbackup::ctrl_stored(t2, i)) {
            fmbackup::ctrl_name(t2, i, a);
            for (int j = 0; j < kEntries; j++) {
                if (!fmbackup::ctrl_stored(t1, j))
                    continue;
                fmbackup::ctrl_name(t1, j, b);
                if (!std::strncmp(a, b, 9)) {
                    m2[i] = j;
                    break;
                }
            }
        }
    }
}

double seconds_of(const std::function<void()> &fn, int rounds)
{
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; i++)
        fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_TwoSwitcherRestoreMaps(benchmark::State &state)
{
    Tables &t = tables();
    std::vector<int32_t> m1(kEntries), m2(kEntries), p1(kEntries), p2(kEntries);
    for (auto _ : state) {
        fmbackup::build_dual(*t.t1, *t.t2, m1.data(), m2.data());
        benchmark::DoNotOptimize(m1.data());
        benchmark::DoNotOptimize(m2.data());
    }
    // The plain build in the same run, which must give the same maps.
    double build = seconds_of([&] { fmbackup::build_dual(*t.t1, *t.t2, m1.data(), m2.data()); }, 5);
    double plain = seconds_of([&] { plain_build(*t.t1, *t.t2, p1.data(), p2.data()); }, 5);
    if (m1 != p1 || m2 != p2)
        state.SkipWithError("the maps differ from the plain build");
    double ratio = plain > 0 ? build / plain : 0;
    state.counters["ratio_to_plain_build"] = ratio;
    std::printf("two-switcher restore maps: %.3f ms, plain build %.3f ms, ratio %.4f\n", build / 5 * 1e3,
                plain / 5 * 1e3, ratio);
}
BENCHMARK(BM_TwoSwitcherRestoreMaps)->Unit(benchmark::kMillisecond);

} // namespace
