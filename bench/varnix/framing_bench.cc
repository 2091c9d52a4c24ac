// Line and frame cutting of the receive paths, in MB/s, each beside a plain
// baseline in the same run (a memchr line scan; a bare count-and-skip frame
// walk) with the ratio as a counter.
#include "varnix/core/recv.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Stops once fewer than 200 bytes would stay free. A line is far shorter than that (24 bytes for i
// = 0), so the text fits RECVBUF_SIZE and ends on a complete line.
std::string make_lines()
{
    std::string s;
    for (int i = 0; s.size() < RECVBUF_SIZE - 200; i++)
        s += "put 16@ME1@Key" + std::to_string(i % 4) + "@Clip#" + std::to_string(i) + "\r\n";
    return s;
}

std::vector<unsigned char> make_frames()
{
    std::vector<unsigned char> v;
    // The first two bytes are a big-endian length that leaves itself out: 9 here for 11 bytes in
    // all, 7 below for 9. A changed payload needs its length changed too, or the walk loses step.
    const unsigned char vd[] = {0x00, 0x09, 0x00, 0x04, 0x00, 0x05, 0x00, 0x0B, 0x80, 0x00, 0x01};
    const unsigned char sw[] = {0x00, 0x07, 0x01, 0x03, 0x04, 0x00, 0x11, 0x00, 0x05};
    while (v.size() < RECVBUF_SIZE - 32) {
        v.insert(v.end(), std::begin(vd), std::end(vd));
        v.insert(v.end(), std::begin(sw), std::end(sw));
    }
    return v;
}

int count_line(char *line, int) { return line[0] != '\0'; }
// The comma makes the result 0 whatever n is; the length goes into the long behind c.
int count_frame(int n, unsigned char *, void *c) { return *static_cast<long *>(c) += n, 0; }

size_t memchr_lines(const char *p, size_t n)
{
    size_t lines = 0;
    const char *end = p + n;
    while (p < end) {
        const char *nl = static_cast<const char *>(memchr(p, '\n', static_cast<size_t>(end - p)));
        if (!nl)
            break;
        lines++;
        p = nl + 1;
    }
    return lines;
}

long plain_frames(const unsigned char *p, size_t n)
{
    long sum = 0;
    size_t pos = 0;
    // pos never passes n, because a frame is skipped only when it fits whole, so the unsigned
    // subtraction cannot wrap. One pair from make_frames moves pos by 11 and then 9, and adds 9 +
    // 7 = 16 to sum.
    while (n - pos > 2) {
        size_t len = (static_cast<size_t>(p[pos]) << 8) | p[pos + 1];
        if (n - pos < len + 2)
            break;
        sum += static_cast<long>(len);
        pos += len + 2;
    }
    return sum;
}

template <class F> double mbps(size_t bytes, F f)
{
    const int runs = 2000;
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; i++)
        f();
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // Decimal megabytes: 50,000 bytes over 2000 runs in 0.1 s give 1000 MB/s.
    return static_cast<double>(bytes) * runs / s / 1e6;
}

void BM_LineCutting(benchmark::State &state)
{
    std::string src = make_lines();
    std::vector<char> buf(RECVBUF_SIZE + 1);
    for (auto _ : state) {
        memcpy(buf.data(), src.data(), src.size());
        benchmark::DoNotOptimize(text_cut_lines(buf.data(), src.size(), count_line, 0));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * src.size()));
    // The counters come from these fixed runs, not from the state loop, so both sides are timed by
    // the same code. Each side also pays for the same memcpy, which pulls the ratio towards 1;
    // above 1 means text_cut_lines had the higher throughput.
    double ours = mbps(src.size(), [&] {
        memcpy(buf.data(), src.data(), src.size());
        benchmark::DoNotOptimize(text_cut_lines(buf.data(), src.size(), count_line, 0));
    });
    double base = mbps(src.size(), [&] {
        memcpy(buf.data(), src.data(), src.size());
        benchmark::DoNotOptimize(memchr_lines(buf.data(), src.size()));
    });
    state.counters["MBps"] = ours;
    state.counters["memchr_MBps"] = base;
    state.counters["ratio"] = ours / base;
}
BENCHMARK(BM_LineCutting);

void BM_FrameCutting(benchmark::State &state)
{
    std::vector<unsigned char> src = make_frames();
    std::vector<unsigned char> buf(src);
    // Runs on through the state loop and the mbps runs without a reset, so it is no per-pass
    // total.
    long sum = 0;
    for (auto _ : state) {
        memcpy(buf.data(), src.data(), src.size());
        benchmark::DoNotOptimize(stream_cut_frames(buf.data(), buf.size(), 0, count_frame, &sum, nullptr));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * src.size()));
    double ours = mbps(src.size(), [&] {
        memcpy(buf.data(), src.data(), src.size());
        benchmark::DoNotOptimize(stream_cut_frames(buf.data(), buf.size(), 0, count_frame, &sum, nullptr));
    });
    double base = mbps(src.size(), [&] {
        memcpy(buf.data(), src.data(), src.size());
        benchmark::DoNotOptimize(plain_frames(buf.data(), buf.size()));
    });
    state.counters["MBps"] = ours;
    state.counters["plain_MBps"] = base;
    state.counters["ratio"] = ours / base;
}
BENCHMARK(BM_FrameCutting);

} // namespace
