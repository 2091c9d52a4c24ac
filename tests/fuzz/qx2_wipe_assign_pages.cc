// The DEV/PBUS effect register pages, the banks' Misc Key Assign page and
// the Wipe pages with page code (Main Pattern, Edge/Direction, Main
// Modify): fuzzed lines handed to the open page on the SDL dummy driver, on
// a switcher model the input picks. The selection stays within registers
// 1-250, the regions within the table, the key-assign table within its 24
// entries in key order, its texts terminated. Queued lines are dropped
// after each input.
//
// Input: a selector byte (low four bits: the page, see kPages; bits 4-5:
// the model, see kModels), then lines separated by '\n': "T<x>,<y>" a
// touch, "L<list>,<row>" a list touch, "K<knob>,<value>" a knob value,
// "B<path>#<value>" a local button, any other line a notification
// "path#value".
#include "qx2/objects/objects.h"
#include "qx2/pages/effect/effect_dp.h"
#include "qx2/pages/me/me_misc_keyassign.h"
#include "qx2/pages/me/me_wipe.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "tests/fuzz/qx2_page_fuzz.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using qx2fuzz::check;
using qx2fuzz::terminated;

constexpr uint32_t kPages[16] = {0x62620000, 0x62630000, 0x62640000, 0x62650000, 0x62660000, 0x62670000,
                                 0x11750000, 0x12750000, 0x14750000, 0x11510000, 0x12540000, 0x13550000,
                                 0x16550000, 0x17540000, 0x14550001, 0x11540001};
constexpr int kModels[4] = {1, 64, 256, 1024};

std::string set_up()
{
    std::string root = qx2fuzz::open_root_screen();
    DEV_MySwr[0] = &DEV_Swr[0];
    SYS_MySwrMax = 1;
    return root;
}

bool row(int v) { return v >= 0 && v < effreg::EFFECT_EX_ROWS; }
bool region(int v) { return v >= 0 && v < effreg::EFFECT_REGION_COUNT; }

void check_state()
{
    using namespace effreg;
    check(EffectExListNum >= 1 && EffectExListNum <= EFFECT_EX_ROWS);
    check(row(EffectExListSelC));
    check(row(EffectExListSelA) && row(EffectExListSelB));
    check(region(EffectExRegionA) && region(EffectExRegionB) && region(EffectExRegionC));
    check(Region_Count >= 0 && Region_Count <= EFFECT_REGION_COUNT);
    using namespace keyassign;
    check(SwcnfPgmMax >= 0 && SwcnfPgmMax <= PGM_ENTRIES);
    for (int i = 0; i < SwcnfPgmMax; i++) {
        const PgmEntry &e = SwcnfPgm[i];
        check(terminated(e.name, 16) && terminated(e.mode, 16) && e.sort_key >= 1 && e.sort_key <= 39);
        for (const char *k : e.key)
            check(terminated(k, 8));
        if (i > 0)
            check(SwcnfPgm[i - 1].sort_key <= e.sort_key);
    }
    for (int p = 0; p < 4; p++)
        check(terminated(key_assign_list_wk.out[p], 10) && terminated(key_assign_list_wk.bkgd[p], 16));
    for (int8_t f : key_assign_list_wk.not_mp2)
        check(f == 0 || f == 1);
    check(Recall_ME_Conf == 0 || Recall_ME_Conf == 1);
    check(terminated(WipeReg, 16) && (InvertTypeEntry == 0 || InvertTypeEntry == 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string root = set_up();
    if (size < 1 || size > 8192)
        return 0;
    SYS_RefSwrType = kModels[(data[0] >> 4) & 3];
    CreatePage(kPages[data[0] & 0x0F]);
    qx2fuzz::run_touch_lines(data, size, 1, check_state);
    CreatePage(0x00110000);
    check_state();
    Net_Reset();
    return 0;
}
