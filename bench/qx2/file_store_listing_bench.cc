// The hard-disk side of the Effect File page (7121) filled from a store
// listing of 10,000 register files, for a panel of four switchers and one
// effects processor: the side's list set up again (its Find and ListDir
// requests written to a loopback peer of our own and read there), the
// daemon's answers to both (the Find's 10,000 file lines in folder order,
// each parsed back into a cell of its row, then its end) dispatched as
// notifications. Beside it, in the same run, a plain sort of the same
// 10,000 names, the least any listing must do. The ratio of the two is
// printed as a counter ("ratio_to_plain_sort").
#include "bench/qx2/support/page_bench.h"
#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/file_names.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kEffect = 0x71210000, kHome = 0x00110000;
constexpr int kFiles = 10000;

// The label the last request line of `verb` carries
// ("put File@Access@<verb>#L<n>,..."), -1 for none.
int label_of(const std::vector<std::string> &lines, const std::string &verb)
{
    int label = -1;
    const std::string head = "put File@Access@" + verb + "#L";
    for (const std::string &l : lines)
        if (l.rfind(head, 0) == 0)
            label = std::atoi(l.c_str() + head.size());
    return label;
}

struct Setup : page_bench::Stage {
    std::vector<std::string> names; // the store paths, without the host
    int rows = 0;
    // The set-up of the other benchmarks, given back by leave().
    DevRecord swr[4] = {}, vqe = {}, *my_swr[8] = {}, *my_vqe = nullptr;
    int swr_max = 0, vqe_max = 0;
    char regist[sizeof GL_RegistDataPath] = {};
    Setup()
    {
        std::copy(DEV_Swr, DEV_Swr + 4, swr);
        vqe = DEV_Vqe[0];
        std::copy(DEV_MySwr, DEV_MySwr + 8, my_swr);
        my_vqe = DEV_MyVqe[0];
        swr_max = SYS_MySwrMax;
        vqe_max = SYS_MyVqeMax;
        ktr_strncpy(regist, GL_RegistDataPath, sizeof regist);
        enter();
        // Every cell of the page's row in each folder that may hold it,
        // register by register, until there are 10,000: a listing walks
        // the folders one after the other. Hosts naming no device of mine
        // give no name.
        RegisterFileInfo info{};
        char name[512];
        rows = file_list_rows(RegionGrp, STORE_HDD);
        for (int host : {0, 1, 2, 3, FILE_HOST_SPECIFIC, FILE_HOST_SPECIFIC + 1, FILE_HOST_SPECIFIC + 2,
                         FILE_HOST_SPECIFIC + 3})
            for (int g = 0; g < 8; g++)
                for (int c = 0; c < 12; c++) {
                    if (PaneRegion_GetGrpID(RegionGrp, g, c) == 0)
                        continue;
                    for (int n = 0; n < rows && static_cast<int>(names.size()) < kFiles; n++) {
                        info = {};
                        info.number = n;
                        info.group = g;
                        info.column = c;
                        info.host = host;
                        std::snprintf(info.name, sizeof info.name, "E%04u%02u%02u", static_cast<unsigned>(n) % 10000u,
                                      static_cast<unsigned>(g) % 100u, static_cast<unsigned>(c) % 100u);
                        if (info2name(&info, name, STORE_HDD, "SYSTEM", sizeof name) != 0)
                            continue;
                        // Only a name that stands for this cell alone: the
                        // panel's own files lie in one folder for every host,
                        // and the second processor's channels in the first's.
                        std::string path = std::strncmp(name, "MYHOST:", 7) ? name : name + 7;
                        RegisterFileInfo back{};
                        ktr_strncpy(name, path.c_str(), sizeof name);
                        if (name2info(name, &back) == 0 && back.number == n && back.group == g &&
                            back.column == c && back.host == host)
                            names.push_back(path);
                    }
                }
        leave();
    }
    // The page open for a panel of four switchers, each with its own
    // device part, and one effects processor: every region's files lie in
    // a generic folder and in the device's own for each.
    void enter()
    {
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "/mnt/data/");
        for (int d = 0; d < 4; d++) {
            DEV_Swr[d].model = swr[0].model;
            std::snprintf(DEV_Swr[d].name, sizeof DEV_Swr[d].name, "SWR%d", d + 1);
            const unsigned u = static_cast<unsigned>(d + 1) % 1000u;
            std::snprintf(DEV_Swr[d].hostname, sizeof DEV_Swr[d].hostname, "SWR%03uD%03u", u, u);
            DEV_MySwr[d] = &DEV_Swr[d];
        }
        SYS_MySwrMax = 4;
        std::snprintf(DEV_Vqe[0].name, sizeof DEV_Vqe[0].name, "VQE1");
        std::snprintf(DEV_Vqe[0].hostname, sizeof DEV_Vqe[0].hostname, "VQE001D001");
        DEV_MyVqe[0] = &DEV_Vqe[0];
        SYS_MyVqeMax = 1;
        CreatePage(kEffect);
        flush_and_read();
    }
    // Back on the Home page with the other benchmarks' set-up.
    void leave()
    {
        CreatePage(kHome);
        flush_and_read();
        std::copy(swr, swr + 4, DEV_Swr);
        DEV_Vqe[0] = vqe;
        std::copy(my_swr, my_swr + 8, DEV_MySwr);
        DEV_MyVqe[0] = my_vqe;
        SYS_MySwrMax = swr_max;
        SYS_MyVqeMax = vqe_max;
        ktr_strncpy(GL_RegistDataPath, regist, sizeof GL_RegistDataPath);
    }
    // The side set up again and the listing answered; the cells listed.
    size_t list_again(int id)
    {
        DevB = STORE_HDD;
        list_init(SIDE_B);
        std::vector<std::string> sent;
        flush_and_read(&sent);
        const int find = label_of(sent, "Find"), dir = label_of(sent, "ListDir");
        answers.clear();
        answers.push_back("File@Access@Find#L" + std::to_string(find) + "," + std::to_string(id));
        for (const std::string &n : names)
            answers.push_back("File@Access@Status#" + std::to_string(id) + "," + n + ",Mon Jan  5 12:34:56 2009");
        answers.push_back("File@Access@Status#" + std::to_string(id) + ",OK");
        if (dir >= 0) {
            answers.push_back("File@Access@ListDir#L" + std::to_string(dir) + "," + std::to_string(id + 1));
            answers.push_back("File@Access@Status#" + std::to_string(id + 1) +
                              ",/mnt/data/user/root/SYSTEM/,Mon Jan  5 12:34:56 2009");
            answers.push_back("File@Access@Status#" + std::to_string(id + 1) + ",OK");
        }
        dispatch_answers();
        size_t cells = 0;
        for (const RegisterFileRow &r : ListB)
            cells += r.cells.size();
        return cells;
    }
};

Setup &setup()
{
    static Setup s;
    return s;
}

void BM_StoreListingOf10000FilesIntoASide(benchmark::State &state)
{
    Setup &s = setup();
    if (static_cast<int>(s.names.size()) != kFiles) {
        state.SkipWithError("the page's row has fewer than 10,000 store files");
        s.leave();
        return;
    }
    s.enter();
    int id = 1000;
    size_t cells = 0;
    for (auto _ : state) {
        cells = s.list_again(id);
        id += 2;
        benchmark::ClobberMemory();
    }
    // Every file of the listing is a cell of its row.
    if (cells != static_cast<size_t>(kFiles)) {
        state.SkipWithError("the side does not hold every listed file");
        s.leave();
        return;
    }
    state.counters["rows"] = s.rows;
    state.counters["cells"] = static_cast<double>(cells);
    double listing = page_bench::seconds_of([&] { s.list_again(id += 2); }, 5);
    std::vector<std::string> copy;
    double plain = page_bench::seconds_of(
        [&] {
            copy = s.names;
            std::sort(copy.begin(), copy.end());
            benchmark::DoNotOptimize(copy.data());
        },
        5);
    double ratio = plain > 0 ? listing / plain : 0;
    state.counters["ratio_to_plain_sort"] = ratio;
    std::printf("store listing of %d files: %.3f ms, plain sort %.3f ms, ratio %.1f\n", kFiles, listing / 5 * 1e3,
                plain / 5 * 1e3, ratio);
    s.leave();
}
BENCHMARK(BM_StoreListingOf10000FilesIntoASide)->Unit(benchmark::kMillisecond);

} // namespace
