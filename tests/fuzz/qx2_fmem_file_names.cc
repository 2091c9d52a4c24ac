// The frame-memory File module's readers of store listings: the name
// parser, the filing of found files, the index lists built at the end of a
// listing and the folder listing. Every input is cut into lines; the first
// character of a line chooses the reader, the rest is its text:
//   F  a found file of side A          E  the end of side A's listing
//   N  a store path parsed and built back in every store
//   D  a folder listing entry          L  the end of the folder listing
//   Q  the free-number and duplicate queries (next bytes the arguments)
// Nothing may crash or read past a buffer; the found list stays sorted by
// name without letter and holds only safe names of 15 characters; the index
// lists point into the found list; the folder list keeps "DEFAULT" first
// and at most 40 safe names.
#include "qx2/framemem/file.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/pages/file/fmem_file_lists.h"
#include "qx2/pages/file/fmem_file_names.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using namespace fmem;

void setup()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Log_SetLevel(10);
    RegionTables_Reset();
    std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "/mnt/data/");
    std::snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "/mnt/usb/usb0/");
    for (int i = 0; i < 2; i++) {
        DevRecord &d = DEV_Swr[i];
        std::snprintf(d.name, sizeof d.name, "SWR%d", i + 1);
        std::snprintf(d.hostname, sizeof d.hostname, "SWR001D00%d", i + 1);
        DEV_MySwr[i] = &d;
    }
    SYS_MySwrMax = 2;
    PaneRegion_InitID(FMEM_ROW);
    SYS_FmemV6 = 1;
    SYS_FmemRegMax = 200;
}

bool safe(const char *s) { return listed_name_safe(s) != 0; }

void check_state()
{
    const std::vector<FmemFoundEntry> &base = ListBase[0];
    for (size_t k = 0; k < base.size(); k++) {
        const FmemFoundEntry &e = base[k];
        if (std::strlen(e.name) > 15 || std::strlen(e.date) > 19 || !safe(e.name))
            std::abort();
        if (e.bank < 0 || e.bank > 1 || e.main < -1 || e.sub < -1 || e.main >= FMEM_REG_LIMIT || e.sub >= FMEM_REG_LIMIT)
            std::abort();
        if (k > 0 && std::strcmp(base[k - 1].name + 1, e.name + 1) > 0)
            std::abort();
        if (e.second && (std::strlen(e.second->name) > 15 || (e.second->host & 0xFF) == 0))
            std::abort();
    }
    for (const std::vector<FmemIndexEntry> *list : {&ListStill[0], &ListClip[0], &ListExtClip[0], &ListAll[0]})
        for (const FmemIndexEntry &x : *list)
            if (x.first < 0 || x.first >= static_cast<int>(base.size()) || x.count < 1)
                std::abort();
    if (FolListHDDMax[0] < 0 || FolListHDDMax[0] > FOLLIST_MAX)
        std::abort();
    for (int f = 1; f < FolListHDDMax[0]; f++) {
        const char *n = FolListHDD[0][f].name;
        if (!n[0] || std::strlen(n) > 15 || !safe(n) || std::strchr(n, '/'))
            std::abort();
    }
}

void name_both_ways(const std::string &text)
{
    char path[512];
    std::snprintf(path, sizeof path, "%s", text.c_str());
    FmemFileInfo info{};
    if (fmem::name2info(path, &info) != 0)
        return;
    if (info.number < 0 || info.number >= FMEM_REG_LIMIT || std::strlen(info.name) > 15 || info.host < 0)
        std::abort();
    char name[128];
    for (int store = 0; store < 4; store++)
        if (fmem::info2name(&info, name, store, "SYSTEM", 0, sizeof name) == 0 && std::strlen(name) >= sizeof name)
            std::abort();
    char small[12];
    if (fmem::info2name(&info, small, STORE_HDD, "SYSTEM", 0, sizeof small) == 0 && std::strlen(small) >= sizeof small)
        std::abort();
}

void queries(const std::string &text)
{
    int a = text.size() > 0 ? static_cast<unsigned char>(text[0]) : 0;
    int b = text.size() > 1 ? static_cast<unsigned char>(text[1]) : 0;
    const int sw[2] = {a & 1, (a >> 1) & 1};
    int r = get_regfile_empty(0, b - 20, a & 4 ? 1 : 0, (a >> 3) & 1);
    if (r < -1 || r >= SYS_FmemRegMax)
        std::abort();
    std::string name = text.size() > 2 ? text.substr(2) : "";
    get_stillfile_multi(0, b - 3, a - 100, name.c_str(), sw);
    get_allfile_multi(0, b, a, name.c_str(), sw);
    get_clipfile_multi(0, a & 1, b - 2, name.c_str(), sw);
}

void deliver(const std::string &line)
{
    if (line.empty())
        return;
    std::string rest = line.substr(1);
    switch (line[0]) {
    case 'F': fmem::find_tly(rest.c_str(), "01.02.2026 10:00", 0); break;
    case 'E': find_end_tly(0); break;
    case 'N': name_both_ways(rest); break;
    case 'D': follist_result(0, STORE_HDD, rest.c_str(), "01.02.2026 10:00"); break;
    case 'L': follist_result(0, STORE_HDD, nullptr, nullptr); break;
    case 'Q': queries(rest); break;
    default: break;
    }
    check_state();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setup();
    lists_Reset();
    set_file_type(static_cast<int>(size % 4));
    DevA = STORE_HDD;
    get_follist_hdd(0, "SYSTEM");
    const std::string input(reinterpret_cast<const char *>(data), size);
    for (size_t at = 0; at <= input.size();) {
        size_t end = input.find('\n', at);
        if (end == std::string::npos)
            end = input.size();
        deliver(input.substr(at, end - at));
        at = end + 1;
    }
    lists_Reset();
    File_Reset();
    Net_Reset();
    DevA = STORE_REGISTER;
    return 0;
}
