// The file list of a disk recorder brought up to date from the panel: with
// the file-list console open on P1, UPDATE is pressed, the panel's 1,000
// file records (AID 0x200B, 0x8001) come in over the editor link and are
// appended one by one to the temporary list file, and the panel's end of
// the update (0x8000) makes the console put the new list file in place,
// read it back, sort it and show it. Measured in the order by number and in
// the order by name. Receiving is timed on the wall clock (the list file
// is written synchronously, record by record) and on the thread's
// processor time. Beside it, in the same run, the same 1,000 records
// written to a list file plainly (one write and one fsync, so the file is
// as safely on disk), read back and sorted with std::sort, and the ratio of
// the two; and the console's opening against that plain read and sort.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/zekmain/editor_bench.h"
#include "bench/zekmain/thread_clock.h"
#include "common/panel_env.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/resume/zek_resume.h"
#include "zekmain/system/zek_sys.h"

namespace {

constexpr int kFiles = 1000;
constexpr uint8_t kPort = 1;
constexpr uint16_t K_F1 = 0x1053; // UPDATE on the disk-recorder list

using Bytes = std::vector<uint8_t>;
using Clock = std::chrono::steady_clock;

// One PIP message framed as the panel link carries it.
void put_frame(Bytes &out, uint16_t aid, const Bytes &data)
{
    const size_t n = data.size();
    const uint8_t head[8] = {uint8_t((n + 6) >> 8), uint8_t(n + 6), 0,           PCL_PID_PIP,
                             uint8_t((n + 2) >> 8), uint8_t(n + 2), uint8_t(aid >> 8), uint8_t(aid)};
    out.insert(out.end(), head, head + sizeof head);
    out.insert(out.end(), data.begin(), data.end());
}

// The 1,000 files of the recorder in the order the panel sends them:
// numbers 1 to 1,000 shuffled, names of random capitals in another order.
struct Files {
    std::vector<uint16_t> no;
    std::vector<std::string> name;
    Bytes records; // the 0x8001 frames
    Bytes end;     // the 0x8000 frame: update complete
    Files()
    {
        std::mt19937 rng(1000);
        for (int i = 1; i <= kFiles; ++i)
            no.push_back(static_cast<uint16_t>(i));
        std::shuffle(no.begin(), no.end(), rng);
        for (int i = 0; i < kFiles; ++i) {
            std::string s = "CLIP ";
            for (int k = 0; k < 8; ++k)
                s += char('A' + rng() % 26);
            name.push_back(s);
        }
        for (int i = 0; i < kFiles; ++i) {
            const uint32_t len = 0x00100000u + static_cast<uint32_t>(i);
            Bytes d = {0x80, 0x01, uint8_t(LOGID_P1), uint8_t(no[i] >> 8), uint8_t(no[i]), 0, 0, uint8_t(len >> 24),
                       uint8_t(len >> 16), uint8_t(len >> 8), uint8_t(len)};
            Bytes nm(23, ' ');
            std::memcpy(nm.data(), name[i].data(), name[i].size());
            d.insert(d.end(), nm.begin(), nm.end());
            put_frame(records, 0x200B, d);
        }
        put_frame(end, 0x200B, {0x80, 0x00, uint8_t(LOGID_P1), 0});
    }
};

const Files &files()
{
    static Files f;
    return f;
}

// The editor below a temporary board root, the file-list console open on P1
// (a disk recorder on port 1 with its reel) in the sort order asked.
class Editor : zekbench::EditorBase {
public:
    explicit Editor(int order) : zekbench::EditorBase("/tmp/zekflistbenchXXXXXX")
    {
        if (!made())
            return;
        zekResumeReset();
        if (zekResumeRead() != 0)
            return;
        std::error_code ec;
        std::filesystem::create_directories(
            panel_path(std::string(g_zek_data_dir) + g_zek_system_dir + g_zek_vdcp_list_dir), ec);
        g_zek_init_step = ZEK_INIT_STEP_ALL;
        zekbench::ready_device(LOGID_P1, kPort, SERIAL_PORT_VDCP, "DDR1");
        dm_cons_reset();
        keycode_set_cons_mode(CONS_MODE_DM);
        flist_data_reset();
        flist_set_sort_order(order);
        ok_ = flist_dlg_init(LOGID_P1) == 1;
    }
    ~Editor()
    {
        keycode_set_cons_mode(CONS_MODE_DM);
        keycode_init_dlg();
        flist_data_reset();
    }
    bool ok() const { return ok_; }

    // Frames from the panel written to the link, whole frames of up to
    // 16 KiB at a time, each batch read by the editor's link receiver until
    // nothing waits; then its internal messages run and what it sent back
    // is drained.
    void from_panel(const Bytes &frames)
    {
        size_t at = 0;
        while (at < frames.size()) {
            size_t end = at;
            while (end < frames.size()) {
                const size_t len = size_t(frames[end] << 8 | frames[end + 1]) + 2;
                if (end > at && end + len - at > 16384)
                    break;
                end += len;
            }
            for (size_t sent = at; sent < end;) {
                const ssize_t w = send(far_, frames.data() + sent, end - sent, 0);
                if (w <= 0)
                    return;
                sent += static_cast<size_t>(w);
            }
            at = end;
            receive();
        }
    }
    void key(uint16_t code)
    {
        from_panel(key_frame(code));
    }

private:
    static Bytes key_frame(uint16_t code)
    {
        Bytes f;
        put_frame(f, 0x2001, {uint8_t(code >> 8), uint8_t(code), 0, 0, 0});
        return f;
    }
    void receive()
    {
        while (zekNetIfReceive() == 0) {
        }
        for (int n = 0; n < 1000 && g_zek_intpip_fd[0] >= 0; ++n) {
            pollfd p{g_zek_intpip_fd[0], POLLIN, 0};
            if (poll(&p, 1, 0) <= 0 || !(p.revents & POLLIN) || zekIntIfReceive() != 0)
                break;
        }
        drain_link();
    }

    bool ok_ = false;
};

// The list in memory in the order the console shows it.
std::vector<std::string> shown_names()
{
    std::vector<std::string> v;
    const FLIST_DSP_CTRL &l = flist_get_data_ctrl()->lst;
    for (int i = 0; i < l.cnt; ++i)
        v.push_back(l.pData[i].name);
    return v;
}

// The plain way: the records in the list file's layout written with one
// write and one fsync, read back with one read and sorted with std::sort.
// The names in the order they end in; the time of the read and sort is
// added to `read_sort`.
std::vector<std::string> plain_round(const std::string &dir, int order, Clock::duration &read_sort)
{
    const Files &f = files();
    std::vector<uint8_t> file(2 + sizeof(FLIST_VDCP_DATA) * kFiles);
    const uint16_t cnt = kFiles;
    std::memcpy(file.data(), &cnt, sizeof cnt);
    for (int i = 0; i < kFiles; ++i) {
        FLIST_VDCP_DATA r{};
        r.no = f.no[i];
        r.len = 0x00100000u + static_cast<uint32_t>(i);
        std::memcpy(r.name, f.name[i].data(), f.name[i].size());
        std::memcpy(file.data() + 2 + sizeof r * i, &r, sizeof r);
    }
    const std::string tmp = dir + "PLAIN_TMP_LIST", path = dir + "PLAIN_LIST";
    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0664);
    if (fd < 0)
        return {};
    const bool wrote = write(fd, file.data(), file.size()) == static_cast<ssize_t>(file.size()) && fsync(fd) == 0;
    close(fd);
    if (!wrote || std::rename(tmp.c_str(), path.c_str()) != 0)
        return {};
    const auto t0 = Clock::now();
    std::vector<uint8_t> back(file.size());
    fd = open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return {};
    const bool read_all = read(fd, back.data(), back.size()) == static_cast<ssize_t>(back.size());
    close(fd);
    if (!read_all)
        return {};
    std::vector<FLIST_VDCP_DATA> recs(kFiles);
    std::memcpy(recs.data(), back.data() + 2, sizeof(FLIST_VDCP_DATA) * kFiles);
    if (order == FLIST_SRT_ORD_A_Z)
        std::sort(recs.begin(), recs.end(),
                  [](const FLIST_VDCP_DATA &a, const FLIST_VDCP_DATA &b) { return std::strcmp(a.name, b.name) < 0; });
    else
        std::sort(recs.begin(), recs.end(), [](const FLIST_VDCP_DATA &a, const FLIST_VDCP_DATA &b) { return a.no < b.no; });
    read_sort += Clock::now() - t0;
    std::vector<std::string> names;
    for (const FLIST_VDCP_DATA &r : recs)
        names.push_back(r.name);
    return names;
}

double ms(std::chrono::nanoseconds d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_FileListUpdateAndOpen(benchmark::State &state)
{
    const int order = static_cast<int>(state.range(0));
    const Files &f = files();
    Editor ed(order);
    if (!ed.ok()) {
        state.SkipWithError("the file-list console did not open on P1");
        return;
    }
    const std::string dir = panel_path(std::string(g_zek_data_dir) + g_zek_system_dir + g_zek_vdcp_list_dir);
    Clock::duration receiving{}, opening{}, plain{}, plain_read_sort{};
    benchclock::ThreadClock::duration receiving_cpu{};
    std::vector<std::string> sorted, expected;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const auto c0 = benchclock::ThreadClock::now();
        ed.key(K_F1);
        ed.from_panel(f.records);
        const auto c1 = benchclock::ThreadClock::now();
        const auto t1 = Clock::now();
        ed.from_panel(f.end);
        const auto t2 = Clock::now();
        expected = plain_round(dir, order, plain_read_sort);
        const auto t3 = Clock::now();
        receiving += t1 - t0;
        receiving_cpu += c1 - c0;
        opening += t2 - t1;
        plain += t3 - t2;
        state.PauseTiming();
        sorted = shown_names();
        state.ResumeTiming();
    }
    if (sorted.size() != size_t(kFiles) || sorted != expected) {
        state.SkipWithError("the console's list is not the 1,000 records in order");
        return;
    }
    const double n = static_cast<double>(state.iterations());
    const double recv_cpu_ms = ms(receiving_cpu) / n;
    const double recv_ms = ms(receiving) / n, open_ms = ms(opening) / n, plain_ms = ms(plain) / n;
    const double ratio = plain_ms > 0 ? (recv_ms + open_ms) / plain_ms : 0;
    const double read_sort_ms = ms(plain_read_sort) / n;
    const double open_ratio = read_sort_ms > 0 ? open_ms / read_sort_ms : 0;
    state.counters["receive_ms"] = recv_ms;
    state.counters["receive_cpu_ms"] = recv_cpu_ms;
    state.counters["open_ms"] = open_ms;
    state.counters["plain_ms"] = plain_ms;
    state.counters["console_over_plain"] = ratio;
    state.counters["plain_read_sort_ms"] = read_sort_ms;
    state.counters["open_over_read_sort"] = open_ratio;
    const char *label = order == FLIST_SRT_ORD_A_Z ? "by name" : "by number";
    state.SetLabel(label);
    std::printf("1,000 file records %s: received %.2f ms (processor %.2f ms), list opened sorted %.2f ms; "
                "written plainly, read and std::sort %.3f ms (%.0fx); the opening against the plain read and "
                "std::sort %.3f ms (%.1fx)\n",
                label, recv_ms, recv_cpu_ms, open_ms, plain_ms, ratio, read_sort_ms, open_ratio);
}
BENCHMARK(BM_FileListUpdateAndOpen)
    ->Arg(FLIST_SRT_ORD_ASC)
    ->Arg(FLIST_SRT_ORD_A_Z)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace
