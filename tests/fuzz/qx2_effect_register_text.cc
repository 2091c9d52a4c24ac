// The effect register reports: each input line is a list notification of
// the effect registers (taken by the register cache), and its value is
// parsed into the rows of the Effect pages and of the wipe banks. A text
// fills its row whole or leaves it; no row outside its table is written;
// every text of a row stays terminated.
//
// Input: a mode byte (bit 0 regions chosen), then lines separated by '\n':
// "<digit>:<value>" sends the value on the list path of that region (the
// table below), any other line is a notification "path#value".
#include "qx2/pages/effect/effect_model.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/text.h"
#include "tests/fuzz/qx2_page_fuzz.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

using qx2fuzz::check;
using qx2fuzz::terminated;

const char *const kRegions[10] = {"M/E-1", "P/P Sub", "User8", "VQE1", "VQE8",
                                  "Dev1",  "Dev12",   "P-Bus", "GPI",  "MACRO"};

void check_rows(const effreg::EffectListRow *rows, int n)
{
    for (int i = 0; i < n; i++) {
        const effreg::EffectListRow &r = rows[i];
        check(terminated(r.name, sizeof r.name) && terminated(r.status, sizeof r.status));
        check(terminated(r.dissolve, sizeof r.dissolve));
    }
}

// Parses value into a copy of the rows with a guard row on each side.
void into_rows(const char *value, int lowest, int highest, int (*allregion)(int, uint8_t *))
{
    static effreg::EffectListRow rows[effreg::EFFXXX_ROWS + 2];
    std::memset(rows, 0x33, sizeof rows);
    effreg::EffectListRow guard;
    std::memset(&guard, 0x33, sizeof guard);
    int i = effreg::effect_setdata_in(value, rows + 1, lowest, highest, allregion);
    check(i >= -1 && i < effreg::EFFXXX_ROWS);
    check(!std::memcmp(&rows[0], &guard, sizeof guard));
    check(!std::memcmp(&rows[effreg::EFFXXX_ROWS + 1], &guard, sizeof guard));
    if (i >= 0)
        check_rows(rows + 1 + i, 1);
}

void one_line(const std::string &line)
{
    std::string path, value;
    int region = -1;
    if (line.size() >= 2 && line[0] >= '0' && line[0] <= '9' && line[1] == ':') {
        region = effreg::effect_region_by_name(kRegions[line[0] - '0']);
        path = std::string("Effect@Effect@Attribute@List@") + kRegions[line[0] - '0'];
        value = line.substr(2);
    } else {
        size_t hash = line.find('#');
        path = line.substr(0, hash);
        value = hash == std::string::npos ? std::string() : line.substr(hash + 1);
    }
    RegisterProc(MSG_COMMAND, MsgArg(path.c_str()), MsgArg(value.c_str()), Hash(path.c_str()), 0);
    effreg::EffectText t;
    if (effreg::effect_text_parse(value.c_str(), 1, 399, &t) == 0) {
        check(t.number >= 1 && t.number <= 399);
        check(terminated(t.name, sizeof t.name) && std::strlen(t.name) <= 11);
    }
    into_rows(value.c_str(), 1, 99, Register_Exist_Effect_AllRegion);
    into_rows(value.c_str(), 101, 199, Register_Exist_Eff100_AllRegion);
    into_rows(value.c_str(), 301, 399, Register_Exist_Eff300_AllRegion);
    // The rows of the Effect pages from what the cache kept of the region.
    for (int i = 0; region >= 0 && i < effreg::EFFXXX_ROWS; i++)
        if (const char *kept = Register_Tally_Effect(region, i)) {
            int row = effreg::effect_setdata(kept, effreg::EffectC);
            check(row == -1 || row == i);
        }
    check_rows(effreg::EffectC, effreg::EFFECT_ROWS);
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
    effreg::Region_Count = data[0] & 1;
    qx2fuzz::for_each_line(data, size, 1, one_line);
    Register_ResetCache();
    effreg::EffectModel_Reset();
    return 0;
}
