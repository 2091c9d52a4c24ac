// The banks' Wipe and VQE Wipe Snapshot pages and the Effect status page:
// fuzzed lines handed to the open page on the SDL dummy driver. Register
// records, the selected button, the modes, the current pattern and the
// status table stay in range and their texts terminated; the status page's
// selection and From/To stay register numbers. Queued lines are dropped
// after each input.
//
// Input: a selector byte (low four bits: the page, see kPages; bit 4: the
// bank's layer assignment in Multi Program 2 operation; bit 5: the SUB
// layer's VQE wipe switch), then lines separated by '\n': "T<x>,<y>" a
// touch, "K<knob>,<value>" a knob value, "B<path>#<value>" a local
// button, any other line a notification "path#value" (register lists of
// the Effect menu reach the register cache and through it the page).
#include "qx2/draw/window.h"
#include "qx2/pages/effect/effect_model.h"
#include "qx2/pages/effect/effect_status.h"
#include "qx2/pages/me/me_wipess.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "tests/fuzz/qx2_page_fuzz.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using qx2fuzz::check;
using qx2fuzz::terminated;

constexpr uint32_t kPages[16] = {0x11570000, 0x12570000, 0x13570000, 0x14570000, 0x15570000, 0x18570000,
                                 0x11670000, 0x12670000, 0x14670000, 0x15670000, 0x17670000, 0x18670000,
                                 0x62000000, 0x62000000, 0x16570000, 0x16670000};

std::string set_up()
{
    std::string root = qx2fuzz::make_root();
    qx2fuzz::write_font(root);
    if (chdir(root.c_str()) != 0)
        std::abort();
    qx2fuzz::open_screen(true);
    return root;
}

bool flag(int v) { return v == 0 || v == 1; }

void check_page(bool vqe)
{
    WipeSSView v = wipess_view(vqe);
    for (const char *p : {v.pattern_path, v.attr_path, v.list_path, v.current_path})
        check(terminated(p, 1024));
    check(flag(v.store) && flag(v.del) && !(v.store && v.del) && flag(v.redraw));
    check(v.selected >= -1 && v.selected <= 9);
    if (!vqe)
        check(v.current >= 0 && v.current <= 4000);
    for (int i = 0; i < 10; i++) {
        const WipeSSRegInfo &r = v.reg[i];
        check(terminated(r.name, 12) && terminated(r.status, 4) && r.flash >= 0 && r.flash <= 150);
        check(r.number == 0 || r.number == WIPEVQE_BTN_TO_REG[i]);
        if (!vqe)
            check(r.pattern >= -1 && r.pattern <= 4000);
    }
}

void check_state()
{
    check_page(false);
    check_page(true);
    check(terminated(WipeVQE_RegName, 16) && flag(WipeVQE_Name_Display));
    check(WipeVQE_ReadDelay >= 0 && WipeVQE_ReadDelay <= 100);
    using namespace effstatus;
    check(EffectStatusSel >= 0 && EffectStatusSel < EFFECT_STATUS_COUNT);
    check(EffectFromBuf >= 0 && EffectFromBuf <= EFFECT_STATUS_COUNT);
    check(EffectToBuf >= 0 && EffectToBuf <= EFFECT_STATUS_COUNT);
    check(terminated(EffectFromStr, 128) && terminated(EffectToStr, 128));
    for (const EffectStatusEntry &e : EffectStatus) {
        check(terminated(e.name, 12) && terminated(e.first_name, 24));
        check(e.first_index >= 0 && e.first_index < effreg::EFFECT_REGION_COUNT);
        check(flag(e.locked) && flag(e.empty));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string root = set_up();
    if (size < 1 || size > 8192)
        return 0;
    multiprogram2_me[1] = multiprogram2_me[2] = 1;
    GL_MEAssign[0] = 1;
    GL_MEAssign[1] = 2;
    GL_MainSubAssign[0] = (data[0] >> 4) & 1;
    GL_MainSubAssign[1] = 1 - GL_MainSubAssign[0];
    SYS_DWSubEnable = (data[0] >> 5) & 1;
    CreatePage(kPages[data[0] & 0x0F]);
    qx2fuzz::run_touch_lines(data, size, 1, check_state);
    if (GetWindow())
        CloseWindow();
    CreatePage(0x00110000);
    check_state();
    Net_Reset();
    return 0;
}
