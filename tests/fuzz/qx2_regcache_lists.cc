// The register cache's list parsers: every input line is handed to
// RegisterProc as a notification, and its value to the master-snapshot and
// shotbox parsers. Nothing may read or write past the cache's arrays or a
// work buffer; every kept name stays terminated within its field, every
// flag 0 or 1. The cache is emptied (texts freed) after each input.
//
// Input: a mode byte (bit 0 dual-processor dual link, bit 1 the report
// on), then lines separated by '\n': "<digit>:<value>" sends the value on
// the list path of that number (the table below), any other line is a
// notification "path#value".
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/fuzz/qx2_page_fuzz.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

const char *const kPaths[10] = {
    "Effect@Effect@Attribute@List@VQE3",
    "Effect@Effect@Attribute@List@Dev5",
    "Snapshot@Snapshot@Attribute@M/E-1@List",
    "Snapshot@Wipe Snapshot@P/P Sub@List",
    "Snapshot@VQE Snapshot@M/E-2@List",
    "Snapshot@Key Snapshot@Attribute@P/P@Key4@List",
    "Effect@Master Timeline@Store/Recall@List",
    "Snapshot@Master Snapshot@Store/Recall@List",
    "Shotbox@Register@Store/Recall@List",
    "Snapshot@Snapshot@Clip Event@User8@List",
};

using qx2fuzz::check;
using qx2fuzz::terminated;

void check_entry(const RegisterCacheEntry &e)
{
    check(e.exist == 0 || e.exist == 1);
    check(e.lock == 0 || e.lock == 1);
    check(terminated(e.name, sizeof e.name));
}

template <size_t R, size_t N> void check_array(const RegisterCacheEntry (&a)[R][N])
{
    for (const auto &row : a)
        for (const auto &e : row)
            check_entry(e);
}

void check_cache()
{
    check_array(RegEffect);
    check_array(RegEff100);
    check_array(RegEff200);
    check_array(RegEff300);
    check_array(RegSnapshot);
    check_array(RegWipeSS);
    check_array(RegVQESS);
    check_array(RegKeySS);
    check_array(RegShotbox);
    check_array(RegMacro);
    for (const auto &u : SSClipEvent)
        for (const auto &f : u)
            for (const auto &c : f) {
                check(c.event == 0 || c.event == 1);
                check(c.auto_play == 0 || c.auto_play == 1);
                check(c.loop == 0 || c.loop == 1);
                check(terminated(c.name, sizeof c.name));
            }
}

void one_line(const std::string &line)
{
    std::string path, value;
    if (line.size() >= 2 && line[0] >= '0' && line[0] <= '9' && line[1] == ':') {
        path = kPaths[line[0] - '0'];
        value = line.substr(2);
    } else {
        size_t hash = line.find('#');
        path = line.substr(0, hash);
        value = hash == std::string::npos ? std::string() : line.substr(hash + 1);
    }
    RegisterProc(MSG_COMMAND, MsgArg(path.c_str()), MsgArg(value.c_str()), Hash(path.c_str()), 0);
    MasterListValue m;
    if (RegisterList_ParseMaster(value.c_str(), &m) == 0) {
        check(m.number >= 1 && m.number <= 99);
        check(terminated(m.name, sizeof m.name) && terminated(m.empty, sizeof m.empty) && terminated(m.lock, sizeof m.lock));
    }
    ShotboxListValue s;
    if (RegisterList_ParseShotbox(value.c_str(), &s) == 0) {
        check(s.number >= 1 && s.number <= 99);
        check(terminated(s.name, sizeof s.name) && terminated(s.mark, sizeof s.mark));
        for (const auto &e : s.entry)
            check(terminated(e, sizeof e));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool ready = false;
    if (!ready) {
        qx2fuzz::make_root();
        Log_SetLevel(9);
        ready = true;
    }
    if (size < 1)
        return 0;
    std::memset(&DEV_Swr[0], 0, sizeof DEV_Swr[0]);
    DEV_Swr[0].funclist[26] = 1;
    DEV_Swr[0].funclist[31] = data[0] & 1;
    DEV_MySwr[0] = &DEV_Swr[0];
    SYS_MySwrMax = data[0] & 1;
    Register_StatusReport(data[0] & 2 ? 1 : 0);
    qx2fuzz::for_each_line(data, size, 1, one_line);
    check_cache();
    Register_ResetCache();
    return 0;
}
