// The Output sub pages' notification handlers: fuzzed lines handed to the
// open Safe Title, Video Clip or V Blank / Through page on the SDL dummy
// driver (list values, item paths with numbers and suffixes, levels,
// selections, knob values and button presses). Nothing may read or write
// past the output tables; every stored text stays terminated, the cursor
// rows and knob states stay in range. Queued lines are dropped after each
// input.
//
// Input: a selector byte (low two bits: 0 Video Clip, 1 V Blank, 2 Safe
// Title on a KTR-6444, 3 on a KTR-6444G; bits 2-3: 1 dual link, 2 3D mode,
// 3 model 256), then lines separated by '\n'. A line starting with '@' is
// the page path's item (the page path is put in front); "L<row>" selects a
// list row, "K<id>,<value>" turns a knob, "B<item>#<value>" presses a
// LOCAL button of the page; any other line is "path#value" as the daemon
// sends it.
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/swr/outsub/swr_outsub_local.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/fuzz/qx2_page_fuzz.h"

#include <SDL/SDL.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

void set_up()
{
    std::string root = qx2fuzz::make_root();
    qx2fuzz::write_font(root);
    if (chdir(root.c_str()) != 0)
        std::abort();
    qx2fuzz::open_screen(true);
    setupmenu_init();
}

using qx2fuzz::check;

template <size_t N> void terminated(const char (&t)[N]) { check(std::memchr(t, 0, N) != nullptr); }

void check_tables()
{
    using namespace swroutsub;
    for (const OutClipRow &o : OutClip) {
        terminated(o.number), terminated(o.name), terminated(o.white), terminated(o.dark), terminated(o.chroma);
    }
    for (const OutBlankRow &o : OutBlank) {
        terminated(o.number), terminated(o.name), terminated(o.mask), terminated(o.mask2), terminated(o.through);
    }
    for (const SwiOutSafRow &s : SwiOutSafStatus) {
        terminated(s.no), terminated(s.name), terminated(s.box1), terminated(s.box1adj), terminated(s.box1size);
        terminated(s.box2), terminated(s.box2adj), terminated(s.box2size), terminated(s.box2lum);
        terminated(s.cross), terminated(s.grid), terminated(s.gridadj), terminated(s.gridsize);
        terminated(s.safetitle);
        check(s.boxsel >= 0 && s.boxsel <= 2);
    }
    check(OutClip_Subscribed >= 0 && OutClip_Subscribed <= 48);
    check(OutClip_AddedPort >= 1 && OutClip_AddedPort <= 48);
    check(OutClip_Type == 0 || OutClip_Type == 1);
    check(SwitcherOutputVblankNowline >= 0 && SwitcherOutputVblankNowline <= 47);
    check(SwiOutSafNowline >= 0 && SwiOutSafNowline <= 47);
    check(SwiOutSafOldline >= 0 && SwiOutSafOldline <= 47);
    check(SwiOutSafKnobType >= 0 && SwiOutSafKnobType <= 3);
    for (const auto &t : SwiOutSafOldst)
        terminated(t);
}

const char *page_path(int page)
{
    return page == 0   ? "Engineering Setup@Switcher@Output@Video Clip"
           : page == 1 ? "Engineering Setup@Switcher@Output@V Blank/Through"
                       : "Engineering Setup@Switcher@Output@Safe Title";
}

// The integer a knob hands with its value: rounded, and held inside the
// integer range (a value that is not a number gives 0), as the knob
// object does.
intptr_t knob_integer(double v)
{
    if (!(v == v))
        return 0;
    if (v >= 2147483647.0)
        return 2147483647;
    if (v <= -2147483648.0)
        return -2147483647 - 1;
    return std::lround(v);
}

void line(int page, const std::string &l)
{
    char buf[2048];
    if (l.empty())
        return;
    if (l[0] == 'L') {
        int row = std::atoi(l.c_str() + 1);
        LS_SetNowLine(1, row);
        SendMessage(LMSG_LISTSEL, 1, row, 0, 0);
    } else if (l[0] == 'K') {
        int id = std::atoi(l.c_str() + 1);
        const char *c = std::strchr(l.c_str(), ',');
        double v = c ? std::atof(c + 1) : 0;
        SendMessage(LMSG_KNOBVAR, id, knob_integer(v), 1, 0);
        SendMessage(LMSG_KNOBFVAR, id, MsgArg(&v), 1, 0);
    } else if (l[0] == 'B') {
        std::snprintf(buf, sizeof buf, "LOCAL@%s@%s", page_path(page), l.c_str() + 1);
        char *v = std::strchr(buf, '#');
        const char *value = "*";
        if (v) {
            *v = 0;
            value = v + 1;
        }
        SendMessage(LMSG_BTNSEL, MsgArg(buf), MsgArg(value), 0, 0);
    } else {
        if (l[0] == '@')
            std::snprintf(buf, sizeof buf, "%s%s", page_path(page), l.c_str());
        else
            std::snprintf(buf, sizeof buf, "%s", l.c_str());
        char *v = std::strchr(buf, '#');
        const char *value = "";
        if (v) {
            *v = 0;
            value = v + 1;
        }
        SendMessage(MSG_COMMAND, MsgArg(buf), MsgArg(value), Hash(buf), 0);
    }
    SendMessage(MSG_TICK, 10, 0, 0, 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool ready = false;
    if (!ready) {
        set_up();
        ready = true;
    }
    if (size < 1 || size > 8192)
        return 0;
    const int page = data[0] & 3, mode = (data[0] >> 2) & 3;
    static DevRecord swr;
    swr = {};
    swr.model = page == 3 ? 64 : mode == 3 ? 256 : 1;
    swr.active_line = mode == 1 ? 6 : 0;
    DEV_MySwr[0] = &swr;
    SYS_MySwrMax = 1;
    SYS_TargetSwrType = SYS_RefSwrType = swr.model;
    SYS_RefSwrActiveLine = swr.active_line;
    SYS_3DMode = mode == 2 ? 1 : 0;
    swrout::SwitcherOutputNowline = data[0] >> 4;
    static const uint32_t kPages[4] = {0x73330002, 0x73330003, 0x73330004, 0x73330004};
    CreatePage(kPages[page]);
    std::string cur;
    for (size_t i = 1; i < size; i++) {
        if (data[i] == '\n') {
            line(page, cur);
            cur.clear();
        } else if (data[i] != 0) {
            cur += static_cast<char>(data[i]);
        }
    }
    line(page, cur);
    check_tables();
    CreatePage(0x00110000);
    check(swroutsub::OutClip_Subscribed == 0);
    Net_Reset();
    SYS_MySwrMax = 0;
    DEV_MySwr[0] = nullptr;
    return 0;
}
