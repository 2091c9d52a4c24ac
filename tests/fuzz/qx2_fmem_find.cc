// The frame-memory Find's handlers of store results: the found files of a
// searched folder and the end of its find, over a side whose folders,
// shown folder and rows the input makes. Every input is cut into lines;
// the first character chooses the step, the rest is its text:
//   D  a folder of the side's store        G  the shown folder's name
//   S  a file of the shown folder          L  the shown folder's listing ends
//   W  a whole-name search for the text    <  "< Prev"   >  "Next >"
//   F  a result of the running find        E  the running find ends
//   T  the file type (the next byte)
// Nothing may crash or read past a buffer; the searched folder stays within
// the side's folder list, the matching row within the find list, the
// cursor within the side's rows; a search ends after each folder was
// searched at most twice (whole name, then part of the name).
#include "qx2/framemem/file.h"
#include "qx2/framemem/framemem.h"
#include "qx2/pages/file/fmem_file_find.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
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
    for (int i = 0; i < 2; i++) {
        DevRecord &d = DEV_Swr[i];
        std::snprintf(d.name, sizeof d.name, "SWR%d", i + 1);
        std::snprintf(d.hostname, sizeof d.hostname, "SWR001D00%d", i + 1);
        DEV_MySwr[i] = &d;
    }
    SYS_MySwrMax = 2;
    PaneRegion_InitID(FMEM_ROW);
    // Switcher 1 the reference, switcher 2 selected.
    for (PaneChoice *b = RegionBtn[FMEM_ROW].buttons; b && b->id >= 0; b++)
        b->state = b == RegionBtn[FMEM_ROW].buttons ? 2 : 1;
    SYS_FmemV6 = 1;
    SYS_FmemRegMax = 200;
}

void check_state()
{
    if (Find_FolListIdx < 0 || Find_FolListIdx > FolListHDDMax[0])
        std::abort();
    if (FindList_FindIdx < -1 || FindList_FindIdx >= static_cast<int>(FindList.size()))
        std::abort();
    if (FindListMax != static_cast<int>(FindList.size()) && FindListMax != 0)
        std::abort();
    int rows = static_cast<int>(fmem::ListA.size());
    if (ListMaxA != rows || ListSelA < 0 || (rows > 0 && ListSelA >= rows))
        std::abort();
    for (const FmemIndexEntry &x : FindListStill)
        if (x.first < 0 || x.first >= static_cast<int>(FindListBase.size()))
            std::abort();
}

// Every find the search still starts ends without results; it must come
// to its end.
void drain()
{
    int finds = 0;
    while (Find_FileFindID >= 0) {
        if (++finds > 2 * FOLLIST_MAX + 2)
            std::abort();
        find_find_end_tly();
        check_state();
    }
}

void deliver(const std::string &line)
{
    if (line.empty())
        return;
    std::string rest = line.substr(1);
    switch (line[0]) {
    case 'D': follist_result(0, STORE_HDD, ("/mnt/data/user/root/SYSTEM/FMEMFOL/" + rest + "/").c_str(), ""); break;
    case 'G': std::snprintf(FolA, sizeof FolA, "%s", rest.c_str()); break;
    case 'S': fmem::find_tly(rest.c_str(), "01.02.2026 10:00", 0); break;
    case 'L': find_end_tly(0); break;
    case 'W': fmem_find_exec(rest.c_str()); break;
    case '<': fmem_find_exec2(0); break;
    case '>': fmem_find_exec2(1); break;
    case 'F': find_find_tly(rest.c_str(), "01.02.2026 10:00"); break;
    case 'E': find_find_end_tly(); break;
    case 'T': set_file_type(rest.empty() ? 0 : static_cast<unsigned char>(rest[0]) % 4); break;
    default: break;
    }
    check_state();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setup();
    lists_Reset();
    find_Reset();
    file_lists_Reset();
    DevA = STORE_HDD;
    DevA_OLD = STORE_HDD;
    get_follist_hdd(0, "SYSTEM");
    GL_FM_Find_Str[0] = 0;
    const std::string input(reinterpret_cast<const char *>(data), size);
    for (size_t at = 0; at <= input.size();) {
        size_t end = input.find('\n', at);
        if (end == std::string::npos)
            end = input.size();
        deliver(input.substr(at, end - at));
        at = end + 1;
    }
    drain();
    find_Reset();
    lists_Reset();
    file_lists_Reset();
    Pane_Reset();
    File_Reset();
    Net_Reset();
    GL_FM_Find_Str[0] = 0;
    GL_FM_Find_Window = GL_FM_Find_Indicator = GL_FM_Find_PaneID = 0;
    DevA = STORE_REGISTER;
    return 0;
}
