// The VQE Wipe menu's pattern tabs with their pattern modifiers, its
// Edge/Direction tab and the Remove From Begin pages of the banks and of
// the keys' VQE Wipe Adjust: fuzzed lines handed to the open page on the
// SDL dummy driver, on a switcher model and layer the input picks. Channel
// counts, the current channel, the selection and edge flags stay in range,
// the prefixes and the pattern text stay terminated. Queued lines are
// dropped after each input.
//
// Input: a selector byte (low four bits: the page, see kPages; bits 4-5:
// the model, see kModels; bit 6: the sub wipe off), then lines separated by
// '\n': "T<x>,<y>" a touch, "L<list>,<row>" a list touch, "K<knob>,<value>"
// a knob value, "B<path>#<value>" a local button, "O<id>" the button that
// owns the knob column, "D<id>" a knob default recall, "C<id>" a knob
// column built, any other line a notification "path#value".
#include "qx2/objects/objects.h"
#include "qx2/pages/me/me_key_trans.h"
#include "qx2/pages/me/me_vqewipe.h"
#include "qx2/pages/me/me_vqewipe_pages.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "tests/fuzz/qx2_page_fuzz.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using qx2fuzz::check;
using qx2fuzz::terminated;

constexpr uint32_t kPages[16] = {0x11610000, 0x12620000, 0x13630000, 0x14640000, 0x11640000, 0x12650001,
                                 0x14650001, 0x11160007, 0x14460007, 0x13620000, 0x11630000, 0x15640000,
                                 0x16620000, 0x17650001, 0x18630000, 0x11650000};
constexpr int kModels[4] = {1, 64, 256, 1024};

std::string set_up()
{
    std::string root = qx2fuzz::make_root();
    qx2fuzz::write_font(root);
    if (chdir(root.c_str()) != 0)
        std::abort();
    qx2fuzz::open_screen(true);
    SYS_FmemV6 = 1;
    return root;
}

bool flag(int v) { return v == 0 || v == 1; }

void check_state()
{
    const char *p = me_vqewipe_ptnmodifier_pattern();
    check(terminated(p, 8) && terminated(me_vqewipe_ptnmodifier_reg(), 16));
    if (*p) {
        long n = std::strtol(p, nullptr, 10);
        check(n >= 1 && n <= 9999 && n != 1000);
    }
    MeVqewipeEdgeDirView e = me_vqewipe_edgedirection_view();
    check(e.ptn >= 0 && e.ptn <= 3 && e.ch >= 0 && e.ch <= 2 && e.type >= 0 && e.type <= 2 && flag(e.ptnlimit) &&
          terminated(e.reg, 16));
    for (int i = 0; i < 4; i++)
        check(flag(e.chsel[i]));
    for (int i = 0; i < 8; i++)
        check(flag(e.active[i]));
    check(flag(e.border[0]) && flag(e.border[1]) && flag(e.assign[0]) && flag(e.assign[1]));
    MeVqewipeModifyView m = me_vqewipe_modify_view();
    check(m.ptn >= 0 && m.ptn <= 3 && m.ch >= 0 && m.ch <= 2 && terminated(m.reg, 16));
    for (int i = 0; i < 4; i++)
        check(flag(m.chsel[i]));
    MeKeyVqewipeadView w = me_key_vqewipead_view();
    check(w.ptn >= 0 && w.ptn <= 3 && w.ch >= 0 && w.ch <= 2 && terminated(w.reg, 24));
    for (int i = 0; i < 4; i++)
        check(flag(w.chsel[i]));
}

void run(const std::string &line)
{
    if (!line.empty() && (line[0] == 'O' || line[0] == 'D' || line[0] == 'C')) {
        int id = std::atoi(line.c_str() + 1);
        if (line[0] == 'O')
            BT_SetKnobAssign(id);
        else
            SendMessage(line[0] == 'D' ? LMSG_KNOBDEFAULT : LMSG_KNOBCREATE, id, 0, 0, 0);
        return;
    }
    qx2fuzz::run_touch_or_line(line);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string root = set_up();
    if (size < 1 || size > 8192)
        return 0;
    SYS_RefSwrType = kModels[(data[0] >> 4) & 3];
    SYS_DWSubEnable = (data[0] & 0x40) ? 0 : 1;
    CreatePage(kPages[data[0] & 0x0F]);
    qx2fuzz::for_each_line(data, size, 1, [](const std::string &line) {
        run(line);
        SendMessage(MSG_TICK, 10, 0, 0, 0);
        check_state();
    });
    CreatePage(0x00110000);
    check_state();
    Net_Reset();
    return 0;
}
