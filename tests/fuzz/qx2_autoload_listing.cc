// The readers of the power-on auto load's store listings: the folder
// listing of FMEMFOL, the still files its searches report and the ends of
// those searches, and the register-file name rule the category searches
// parse with. Every input is cut into lines; the first character of a line
// chooses the reader, the rest is its text:
//   D  a folder listing entry        L  the end of the folder listing
//   F  a found still file            E  the end of a still search
//   C  a category search's found file (effects of SWR1, macros of the panel)
//   N  a still path parsed and built back
//   R  a store path parsed by the name rule (the next byte the row)
// Nothing may crash or read past a buffer; the folder list stays within
// its 40 entries of safe names, the still list stays sorted by name, every
// pair built names the store and the switcher.
#include "qx2/framemem/fmctrl.h"
#include "qx2/framemem/framemem.h"
#include "qx2/framemem/pc_fm2_autoload.h"
#include "qx2/framemem/pc_fm2_backup.h"
#include "qx2/pages/file/file_names.h"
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
    DevRecord &v = DEV_Vqe[0];
    std::snprintf(v.hostname, sizeof v.hostname, "VQE001D001");
    DEV_MyVqe[0] = &v;
    SYS_MyVqeMax = 1;
    SYS_MyVqe1 = 0;
    DevRecord &p = DEV_Pnl[0];
    std::snprintf(p.hostname, sizeof p.hostname, "PNL001D001");
    DEV_MyPnl[0] = &p;
    SYS_MyPnlMax = 1;
    SYS_FmemV6 = 1;
    SYS_FmemRegMax = 100;
}

const char *tail(const char *name) { return name[0] ? name + 1 : name; }

void check_state()
{
    int folders = autoload::folder_count();
    if (folders < 0 || folders > AUTOLOAD_FOLDERS)
        std::abort();
    for (int f = 1; f < folders; f++) {
        const char *n = autoload::folder_name(f);
        if (!n || !n[0] || std::strlen(n) > 15 || !fmbackup::safe_name(n) || std::strchr(n, '/'))
            std::abort();
    }
    for (int k = 0; k < autoload::still_count(); k++) {
        const AutoLoadStill *s = autoload::still(k);
        if (!s || std::strlen(s->name) > 15 || (s->name[0] != 'M' && s->name[0] != 'S') || !fmbackup::safe_name(s->name))
            std::abort();
        if (s->main_reg < -1 || s->sub_reg < -1 || (s->main_reg < 0 && s->sub_reg < 0))
            std::abort();
        if (s->folder < 0 || s->folder >= AUTOLOAD_FOLDERS)
            std::abort();
        if (k > 0 && std::strcmp(tail(autoload::still(k - 1)->name), tail(s->name)) > 0)
            std::abort();
    }
    for (const XferNode *n = autoload::list_exist(); n; n = n->next)
        if (std::strncmp(n->source, "MYHOST:", 7) || !std::strchr(n->destination, ':') || std::strchr(n->source, '\n') ||
            std::strchr(n->source, ','))
            std::abort();
}

void name_rule(const std::string &text)
{
    if (text.empty())
        return;
    int row = static_cast<unsigned char>(text[0]) % 41;
    char path[300];
    std::snprintf(path, sizeof path, "%s", text.c_str() + 1);
    RegisterFileInfo info{};
    RegionGrp = row;
    if (name2info(path, &info) != 0)
        return;
    if (info.number < 0 || info.group < 0 || info.group > 7 || info.column < 0 || info.host < 0 ||
        std::strlen(info.name) > 15)
        std::abort();
    char name[64];
    for (int store = 0; store < 4; store++)
        if (info2name(&info, name, store, "SYSTEM", sizeof name) == 0 && std::strlen(name) >= sizeof name)
            std::abort();
}

void still_name(const std::string &text)
{
    AutoLoadStill r{};
    if (autoload::autoload_fmem_name2info(text.c_str(), &r) != 0)
        return;
    if (std::strlen(r.name) > 15 || (r.main_reg < 0 && r.sub_reg < 0))
        std::abort();
    char name[160];
    if (autoload::autoload_fmem_info2name(&r, name, 0, sizeof name) == 0 && !std::strchr(name, ':'))
        std::abort();
    char small[16];
    if (autoload::autoload_fmem_info2name(&r, small, 1, sizeof small) == 0)
        std::abort(); // a store path never fits 16 bytes
}

// One line of the input handed to the reader its first character names.
void deliver(const std::string &line)
{
    if (line.empty())
        return;
    std::string rest = line.substr(1);
    switch (line[0]) {
    case 'D':
        autoload::autoload_framemem_result(0, 0, rest.c_str(), "Jan. 5.2009 12:34");
        break;
    case 'L':
        autoload::autoload_framemem_result(0, 0, nullptr, nullptr);
        break;
    case 'F':
        AutoLoadFind_Tally(rest.c_str());
        break;
    case 'E':
        AutoLoadFindEnd_Tally();
        break;
    case 'C':
        autoload::find_effect_tly(0, 1, rest.c_str(), nullptr);
        autoload::find_macro_tly(0, 0, rest.c_str(), nullptr);
        break;
    case 'N':
        still_name(rest);
        break;
    case 'R':
        name_rule(rest);
        break;
    default:
        break;
    }
    check_state();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setup();
    Extended_Capacity = size % 2;
    autoload::reset();
    autoload::autoload_framemem();
    const std::string input(reinterpret_cast<const char *>(data), size);
    for (size_t at = 0; at <= input.size();) {
        size_t end = input.find('\n', at);
        if (end == std::string::npos)
            end = input.size();
        deliver(input.substr(at, end - at));
        at = end + 1;
    }
    autoload::reset();
    File_Reset();
    Net_Reset();
    return 0;
}
