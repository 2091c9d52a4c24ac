// The notification and local-button handlers of the M/E key Type,
// Processed Key, Signal Select, Transition and VQE Wipe Adjust pages and of
// the banks' VQE Wipe Modify page, and the rotation table the dispatcher
// fills: fuzzed
// lines handed to the open page on the SDL dummy driver, on a switcher
// model the input picks. Key types, fill, mix pattern, channel states,
// monitor channel and outputs, rotation words and the grey-out flags stay
// in range; the partner paths stay terminated. Queued lines are dropped
// after each input.
//
// Input: a selector byte (low four bits: the page, see kPages, or with bit
// 6 or 7 set the page of kMorePages; bits 4-5: the model, see kModels), then lines separated by '\n': "T<x>,<y>" a
// touch, "L<list>,<row>" a list touch, "K<knob>,<value>" a knob value,
// "B<path>#<value>" a local button, any other line a notification
// "path#value".
#include "qx2/objects/knob_by_number.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/me/me_key.h"
#include "qx2/pages/me/me_key_fillsource.h"
#include "qx2/pages/me/me_key_prockey.h"
#include "qx2/pages/me/me_key_trans.h"
#include "qx2/pages/me/me_vqewipe.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "tests/fuzz/qx2_page_fuzz.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using qx2fuzz::check;
using qx2fuzz::terminated;

constexpr uint32_t kPages[16] = {0x11110000, 0x11110001, 0x12310002, 0x14410000, 0x11150000, 0x12250001,
                                 0x13350002, 0x14450003, 0x11250004, 0x11150005, 0x14150000, 0x13210000,
                                 0x11450001, 0x12150004, 0x14210002, 0x13150005};
constexpr uint32_t kMorePages[16] = {0x11650000, 0x14650000, 0x12650000, 0x11100000, 0x12310003, 0x14410003,
                                     0x11160100, 0x11260200, 0x11360003, 0x14160003, 0x11160001, 0x13650000,
                                     0x12460003, 0x14110000, 0x11210003, 0x13160100};
constexpr int kModels[4] = {1, 64, 256, 1024};

std::string set_up()
{
    std::string root = qx2fuzz::make_root();
    qx2fuzz::write_font(root);
    if (chdir(root.c_str()) != 0)
        std::abort();
    qx2fuzz::open_screen(true);
    // One switcher of this panel, so that the Resizer Process page greys by
    // its active line.
    SYS_FmemV6 = 1;
    DEV_MySwr[0] = &DEV_Swr[0];
    SYS_MySwrMax = 1;
    return root;
}

bool flag(int v) { return v == 0 || v == 1; }

void check_state()
{
    MeKeyTypeView t = me_key_type_view();
    check(t.type >= 0 && t.type < 6 && flag(t.entry) && flag(t.fill) && flag(t.mix_pattern));
    for (int i = 0; i < 6; i++)
        check(flag(t.clean_mode[i]) && flag(t.position[i]));
    for (const char *p : {t.type_cmd, t.clean_mode_cmd, t.position_cmd, t.fill_cmd, t.mix_pattern_cmd})
        check(terminated(p, 1024));
    MeKeyProckeyView v = me_key_prockey_view();
    for (int s : v.vqe)
        check(s >= 0 && s <= 2);
    check(flag(v.override_) && flag(v.monitor_set) && v.monitor >= 0 && v.monitor <= 8);
    check((v.mon_out[0][0] == 0 || v.mon_out[0][0] == 1 || v.mon_out[0][0] == 4) &&
          (v.mon_out[1][0] == 0 || v.mon_out[1][0] == 1 || v.mon_out[1][0] == 4));
    check(flag(v.mon_out[0][1]) && flag(v.mon_out[1][1]));
    check(terminated(v.resizer_cmd, 1024) && terminated(v.combine_cmd, 1024));
    check(flag(v.is_resizer) && flag(v.is_combine) && flag(v.resizer) && flag(v.mosaic) && flag(v.defocus) &&
          flag(v.video_key) && flag(v.dual_rszr_effect) && flag(v.mask) && flag(v.mosaiz_defocus_mode_grayout) &&
          flag(v.mask_grayout));
    for (int i = 0; i < 16; i++)
        check(flag(GL_ProcKeyRotationEnable[i]) && GL_ProcKeyRotationInfo[i] >= 0 && GL_ProcKeyRotationInfo[i] <= 2);
    MeVqewipeModifyView m = me_vqewipe_modify_view();
    check(m.ptn >= 0 && m.ptn <= 3 && m.ch >= 0 && m.ch <= 2 && terminated(m.reg, 16));
    for (int i = 0; i < 4; i++)
        check(flag(m.chsel[i]) && flag(m.posactive[i]) && flag(m.sizeactive[i]) && flag(m.cropactive[i]) &&
              m.posh_select[i] >= -1 && m.posh_select[i] <= 1 && flag(m.nextcrop[i]));
    for (int i = 0; i < 8; i++)
        check(terminated(m.vqe_asp[i], 8));
    check(flag(m.position) && flag(m.size) && flag(m.crop) && flag(m.releffect) && flag(m.relative));
    MeKeyFillsourceView f = me_key_fillsource_view();
    check(f.org[0] >= 0 && f.org[0] <= 128 && f.org[1] >= 0 && f.org[1] <= 128);
    check(f.select >= 0 && f.select <= 128 && f.select_sel >= 0 && f.select_sel <= 128);
    check(f.table >= 0 && f.table <= 14 && flag(f.video_mode) && flag(f.source_key_side));
    for (const char *p : {f.fill_cmd, f.source_cmd, f.mode_cmd})
        check(terminated(p, 1024));
    check(terminated(f.mode, 20));
    MeKeyVqewipeadView w = me_key_vqewipead_view();
    check(w.ptn >= 0 && w.ptn <= 3 && w.ch >= 0 && w.ch <= 2 && w.type >= 0 && w.type <= 2 && terminated(w.reg, 24));
    for (int i = 0; i < 4; i++)
        check(flag(w.chsel[i]) && flag(w.cropactive[i]));
    for (int i = 0; i < 8; i++)
        check(flag(w.edgeactive[i]) && terminated(w.vqe_asp[i], 8));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string root = set_up();
    if (size < 1 || size > 8192)
        return 0;
    SYS_RefSwrType = kModels[(data[0] >> 4) & 3];
    CreatePage((data[0] & 0xC0) ? kMorePages[data[0] & 0x0F] : kPages[data[0] & 0x0F]);
    qx2fuzz::run_touch_lines(data, size, 1, check_state);
    CreatePage(0x00110000);
    check_state();
    Net_Reset();
    return 0;
}
