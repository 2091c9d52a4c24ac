// Directory listings per second: a status file of 200 directories and 2000
// files as the file daemon writes it is read into a scan result (a folder
// shows at most 198 directories), and the file console builds its list from
// it in each of the four sort orders (an exchange sort, as the list has
// always sorted). For comparison the same items are ordered with std::sort
// in the same run.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "zekmain/file_utility/file_cons_int.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/system/zek_sys.h"

namespace {

constexpr int kDirs = 200;
constexpr int kFiles = 2000;
constexpr uint32_t kId = 0x12340001;
constexpr const char *kDir = "/mnt/data/user/root/BENCH/";

// A temporary board root with the status file of one listing.
struct Listing {
    std::string root;
    std::string text;
    std::string status;

    Listing()
    {
        char tmpl[] = "/tmp/fs1benchXXXXXX";
        if (!mkdtemp(tmpl))
            std::abort();
        root = tmpl;
        std::filesystem::create_directories(root + "/var/tmp");
        setenv("PANEL_ROOT", root.c_str(), 1);
        static const char *const kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
        static const char *const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        char line[256];
        // Names and times in a scrambled order so that every sort has work.
        for (int i = 0; i < kDirs; i++) {
            int k = (i * 7919) % kDirs;
            std::snprintf(line, sizeof(line), "%sDIR%04d/,%s %s %02d %02d:%02d:%02d %d\n", kDir, k, kDays[k % 7],
                          kMonths[k % 12], 1 + k % 28, k % 24, k % 60, k % 60, 2000 + k % 20);
            text += line;
        }
        for (int i = 0; i < kFiles; i++) {
            int k = (i * 7919) % kFiles;
            std::snprintf(line, sizeof(line), "%sF%05d.EDL,%s %s %02d %02d:%02d:%02d %d\n", kDir, k, kDays[k % 7],
                          kMonths[k % 12], 1 + k % 28, k % 24, (k / 7) % 60, k % 60, 2000 + k % 20);
            text += line;
        }
        char name[64];
        std::snprintf(name, sizeof(name), "/var/tmp/%08X.status", kId);
        status = root + name;
    }
    ~Listing() { std::filesystem::remove_all(root); }

    void write_status() const
    {
        int fd = open(status.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            std::abort();
        close(fd);
    }
};

Listing &listing()
{
    static Listing l;
    return l;
}

// The link counts as up with the listing's reply received.
struct LinkUp {
    int far = -1;
    LinkUp()
    {
        int sv[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, sv) != 0)
            std::abort();
        g_zek_if_tolm_fd = sv[0];
        far = sv[1];
    }
    ~LinkUp()
    {
        close(g_zek_if_tolm_fd);
        g_zek_if_tolm_fd = -1;
        close(far);
    }
};

void pending_listing()
{
    g_FloProcInfo.reqCode = FloReqCodeScanDir;
    g_FloProcInfo.resStatus = FloResDoneOk;
    g_FloProcInfo.tolm_uniq_id = kId;
    g_FloProcInfo.reqType = FloFileTypeEdl;
    std::snprintf(g_FloProcInfo.path, sizeof(g_FloProcInfo.path), "%s", kDir);
}

_FloDirInfo *read_listing()
{
    pending_listing();
    listing().write_status();
    int err = 0;
    _FloDirInfo *info = nullptr;
    // A folder lists at most 198 of its directories; every file is listed.
    if (floResScanDir(&err, &info) != FloResDoneOk || !info || info->parts[0].num < kDirs - 2 ||
        info->parts[1].num != kFiles)
        std::abort();
    return info;
}

// Status file to scan result.
void BM_ReadListing(benchmark::State &state)
{
    LinkUp link;
    for (auto _ : state) {
        state.PauseTiming();
        pending_listing();
        listing().write_status();
        state.ResumeTiming();
        int err = 0;
        _FloDirInfo *info = nullptr;
        floResScanDir(&err, &info);
        benchmark::DoNotOptimize(info);
        floFreeDir(&info);
    }
    state.SetItemsProcessed(state.iterations() * (kDirs + kFiles));
}
BENCHMARK(BM_ReadListing);

// Status file to scan result to the list in all four orders.
void BM_ReadAndSortListing(benchmark::State &state)
{
    LinkUp link;
    File_Disp_Dir.type = 2;
    for (auto _ : state) {
        state.PauseTiming();
        pending_listing();
        listing().write_status();
        state.ResumeTiming();
        int err = 0;
        _FloDirInfo *info = nullptr;
        floResScanDir(&err, &info);
        g_file_cons.p_Cur_Dir_Info = info;
        for (int order = 0; order < 4; order++)
            benchmark::DoNotOptimize(file_make_file_disp_data(order));
        g_file_cons.p_Cur_Dir_Info = nullptr;
        floFreeDir(&info);
    }
    state.SetItemsProcessed(state.iterations() * (kDirs + kFiles));
}
BENCHMARK(BM_ReadAndSortListing);

// The list built from the scan result in one order (items shuffled back
// before each pass).
void BM_SortList(benchmark::State &state)
{
    LinkUp link;
    _FloDirInfo *info = read_listing();
    std::vector<_FloDirItem> dirs(info->parts[0].items, info->parts[0].items + info->parts[0].num);
    std::vector<_FloDirItem> files(info->parts[1].items, info->parts[1].items + kFiles);
    File_Disp_Dir.type = 2;
    g_file_cons.p_Cur_Dir_Info = info;
    int order = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(dirs.begin(), dirs.end(), info->parts[0].items);
        std::copy(files.begin(), files.end(), info->parts[1].items);
        state.ResumeTiming();
        benchmark::DoNotOptimize(file_make_file_disp_data(order));
    }
    g_file_cons.p_Cur_Dir_Info = nullptr;
    floFreeDir(&info);
    state.SetItemsProcessed(state.iterations() * (kDirs + kFiles));
}
BENCHMARK(BM_SortList)->DenseRange(0, 3);

// Peer: the same items ordered by std::sort with the same keys.
void BM_SortPeer(benchmark::State &state)
{
    LinkUp link;
    _FloDirInfo *info = read_listing();
    std::vector<_FloDirItem> dirs(info->parts[0].items, info->parts[0].items + info->parts[0].num);
    std::vector<_FloDirItem> files(info->parts[1].items, info->parts[1].items + kFiles);
    floFreeDir(&info);
    int order = static_cast<int>(state.range(0));
    auto before = [order](const _FloDirItem &a, const _FloDirItem &b) {
        int n = std::strncmp(a.name, b.name, sizeof(a.name));
        int t = std::strncmp(a.time, b.time, sizeof(a.time));
        switch (order) {
        case 0: return n < 0;
        case 1: return n > 0;
        case 2: return t < 0 || (t == 0 && n < 0);
        default: return t > 0 || (t == 0 && n > 0);
        }
    };
    std::vector<_FloDirItem> d, f;
    for (auto _ : state) {
        state.PauseTiming();
        d = dirs;
        f = files;
        state.ResumeTiming();
        std::sort(d.begin(), d.end(), before);
        std::sort(f.begin(), f.end(), before);
        benchmark::DoNotOptimize(d.data());
        benchmark::DoNotOptimize(f.data());
    }
    state.SetItemsProcessed(state.iterations() * (kDirs + kFiles));
}
BENCHMARK(BM_SortPeer)->DenseRange(0, 3);

} // namespace
