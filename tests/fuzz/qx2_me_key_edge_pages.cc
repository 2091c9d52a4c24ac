// The notification, touch and local-button handlers of the M/E key Edge
// pages (Edge, Matte Adjust, Zabton Adjust, Key Delay Mode), the Main
// Mask, Sub Mask and Video Process pages and the "HSL to RGB" page:
// fuzzed lines handed to the open page on the SDL dummy driver, on a
// switcher model the input picks. The Edge flags, the zabton pattern and
// the colour page's flags stay in range, its values finite, the path texts
// terminated, and leaving the colour page puts only numbers. Queued lines
// are dropped after each input.
//
// Input: a selector byte (low four bits: the page, see kPages; bits 4-5:
// the model, see kModels), then lines separated by '\n': "T<x>,<y>" a
// touch, "L<list>,<row>" a list touch, "K<knob>,<value>" a knob value,
// "B<path>#<value>" a local button, any other line a notification
// "path#value".
#include "qx2/objects/objects.h"
#include "qx2/pages/me/me_colbkgd.h"
#include "qx2/pages/me/me_key_edge.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "tests/fuzz/qx2_page_fuzz.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using qx2fuzz::check;
using qx2fuzz::terminated;

constexpr uint32_t kPages[16] = {0x11120000, 0x12220001, 0x13320001, 0x14420003, 0x11120004, 0x12130000,
                                 0x13130001, 0x14240000, 0x11370000, 0x88880000, 0x14120000, 0x12420003,
                                 0x11140000, 0x13420002, 0x88880000, 0x14320001};
constexpr int kModels[4] = {1, 64, 256, 1024};

std::string set_up()
{
    std::string root = qx2fuzz::open_root_screen();
    return root;
}

bool flag(int v) { return v == 0 || v == 1; }

void check_state()
{
    MeKeyEdgeView e = me_key_edge_view();
    check(flag(e.fine_key_active) && flag(e.emboss_active) && e.zabton_ptn >= 0 && e.zabton_ptn <= 2);
    for (const char *p : {e.edge_cmd, e.fine_key_cmd, e.zabton_ptn_cmd})
        check(terminated(p, 1024));
    ColBkgdView c = colbkgd_view();
    for (int i = 0; i < 3; i++)
        check(flag(c.received[i]) && std::isfinite(c.value[i]) && std::isfinite(c.entry[i]));
    check(flag(c.redraw) && (c.ret_hd == 0 || c.ret_hd == -1) && (c.ret_sd == 0 || c.ret_sd == -1));
    check(c.col <= 0xFFFFFE && c.col2 <= 0xFFFFFE);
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
