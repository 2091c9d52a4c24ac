// The two readers of outside text on the System Maintenance page: the df
// output behind the disk usage (any bytes: no second line, long lines,
// long fields, tabs, NUL bytes) and the replies of the USB refresh request
// (any lines: wrong field counts, indexes outside 0-31 or not numbers,
// sizes of any size, long device and mount texts). The df fields stay
// terminated within 16 bytes; the card table keeps 32 terminated entries
// and a count 0-32; the list, the Mount Point knobs and the cursor follow
// it on the next tick without reading past it.
//
// Input: a mode byte, then the rest. Mode bit 0 clear: the rest is the df
// output. Bit 0 set: the open page (7317.0) gets each line of the rest as
// a USB refresh reply, or, for a line "L<list>,<row>" or "K<knob>,<value>",
// as a list touch or knob value (qx2_page_fuzz.h), and a tick after each.
#include "qx2/pages/engsetup/system/sys_pages.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "tests/fuzz/qx2_page_fuzz.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

std::string set_up()
{
    std::string root = qx2fuzz::make_root({"/var", "/var/tmp", "/var/log", "/etc"});
    qx2fuzz::open_screen(false);
    setupmenu_init();
    return root;
}

using qx2fuzz::check;
using qx2fuzz::terminated;

void df_output(const uint8_t *data, size_t size)
{
    char s[16], u[16], f[16];
    std::memset(s, 'x', sizeof s);
    std::memset(u, 'x', sizeof u);
    std::memset(f, 'x', sizeof f);
    const int n = sysmainte::df_fields(reinterpret_cast<const char *>(data), size, s, u, f);
    check(n >= 0 && n <= 3);
    for (const char *t : {s, u, f})
        check(terminated(t, 16) && t[0] != 0);
    check(n >= 1 || !std::strcmp(s, "--"));
    check(n >= 2 || !std::strcmp(u, "--"));
    check(n >= 3 || !std::strcmp(f, "--"));
}

void check_cards()
{
    using namespace sysmainte;
    check(DiskFormatMax >= 0 && DiskFormatMax <= 32);
    for (const DiskEntry &d : DiskFormat)
        check(terminated(d.device, sizeof d.device) && terminated(d.size, sizeof d.size) &&
              terminated(d.used, sizeof d.used) && terminated(d.free, sizeof d.free) &&
              terminated(d.mount, sizeof d.mount));
}

bool Opened = false;

void usb_replies(const uint8_t *data, size_t size)
{
    if (!Opened) {
        CreatePage(0x73170000);
        Opened = true;
    }
    sysmainte::reset();
    qx2fuzz::for_each_line(data, size, 0, [](const std::string &line) {
        if (!line.empty() && (line[0] == 'L' || line[0] == 'K'))
            qx2fuzz::run_line(line);
        else
            sysmainte::usb_refresh_reply(line.c_str());
        check_cards();
        SendMessage(MSG_TICK, 10, 0, 0, 0);
        check_cards();
    });
    Net_Reset();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string root = set_up();
    if (size < 1)
        return 0;
    if (data[0] & 1)
        usb_replies(data + 1, size - 1);
    else
        df_output(data + 1, size - 1);
    return 0;
}
