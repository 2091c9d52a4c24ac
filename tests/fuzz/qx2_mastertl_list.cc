// The master-timeline list notification: each input line is one list
// value, parsed on its own and applied to the menu's copy of the 99
// registers. A value is taken whole or not at all; every kept name and
// status stays terminated within its field, and nothing outside the 99
// records is written.
//
// Input: lines separated by '\n', each a list value.
#include "qx2/pages/effect/effect_model.h"
#include "qx2/runtime/log.h"
#include "tests/fuzz/qx2_page_fuzz.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

using qx2fuzz::check;
using qx2fuzz::terminated;

void one_line(const std::string &value)
{
    effreg::MasterTimelineRecord before[effreg::MASTERTL_COUNT];
    std::memcpy(before, effreg::Master, sizeof before);
    int n = 0;
    effreg::MasterTimelineRecord r;
    std::memset(&r, 0x5A, sizeof r);
    int parsed = effreg::master_list_parse(value.c_str(), &n, &r);
    if (parsed == 0) {
        check(n >= 1 && n <= effreg::MASTERTL_COUNT);
        check(terminated(r.name, sizeof r.name) && terminated(r.status, sizeof r.status));
        check(std::strlen(r.name) <= 11 && std::strlen(r.status) <= 3);
    }
    int applied = effreg::master_list_tly(value.c_str());
    check(applied == parsed);
    for (int i = 0; i < effreg::MASTERTL_COUNT; i++) {
        if (applied == 0 && i == n - 1) {
            check(!std::memcmp(&effreg::Master[i], &r, sizeof r));
            continue;
        }
        check(!std::memcmp(&effreg::Master[i], &before[i], sizeof before[i]));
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
    qx2fuzz::for_each_line(data, size, 0, one_line);
    return 0;
}
