// The notification readers of the DDR/VTR pages: the timecode and speed
// words of the device notifications, the serial-port notifications and the
// ten-key window's timecode results, fuzzed lines handed to the open
// Cueup&Play, Timeline or Rewind Action page on a software screen. Every
// text must stay terminated within its field, the port and device numbers
// within their ranges; nothing may write past the device or port tables.
// Queued command lines are dropped after each input.
//
// Input: a page byte (0 Cueup&Play, 1 Timeline, 2 Rewind Action; modulo
// 3), then lines as qx2_page_fuzz.h reads them, where a line "S<text>",
// "P<text>" or "D<text>" hands <text> to the page's Start TC, Stop TC or
// (Cueup&Play) Delay result handler as the window would.
#include "qx2/pages/operation/pc_device_vtr_timeline.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "tests/fuzz/qx2_page_fuzz.h"

#include <cstdint>
#include <string>

namespace {

using qx2fuzz::check;
using qx2fuzz::terminated;

std::string set_up()
{
    std::string root = qx2fuzz::make_root();
    qx2fuzz::open_screen(false);
    return root;
}

#define TERM(f) terminated(f, sizeof f)

void check_rows(const VtrTimelineRow *rows, const SerialPortRecord *ports)
{
    for (int d = 0; d < VTR_DEVICES; d++) {
        const VtrTimelineRow &r = rows[d];
        check(TERM(r.device) && TERM(r.reg) && TERM(r.keyframe) && TERM(r.action) && TERM(r.mode) &&
              TERM(r.port_name) && TERM(r.current) && TERM(r.status) && TERM(r.file_name) && TERM(r.start) &&
              TERM(r.stop) && TERM(r.speed) && TERM(r.current_file) && TERM(r.device_type));
        for (const auto &det : r.detail)
            check(TERM(det));
        // (Rows of a page not opened yet are all zero.)
        check((r.region == 28 + d || r.region == 0) &&
              ((r.port >= 0 && r.port < VTR_SERIAL_PORTS) || r.port == VTR_NO_PORT));
    }
    for (int i = 0; i < VTR_SERIAL_PORTS; i++) {
        const SerialPortRecord &p = ports[i];
        check(TERM(p.device_type) && TERM(p.port_name) && p.scu >= 0 && p.scu <= 3);
        check((p.device >= 1 && p.device <= VTR_DEVICES) || p.device == VTR_NO_PORT || p.device == 0);
    }
}

void check_state()
{
    for (const VtrRow &r : Vtr)
        check(TERM(r.device) && TERM(r.reg) && TERM(r.status) && TERM(r.current) && TERM(r.start) && TERM(r.stop) &&
              TERM(r.delay) && TERM(r.mode));
    for (const auto &m : CmdMode)
        check(TERM(m));
    check_rows(VtrTimeline, SerialPortInfo);
    check_rows(VtrTimelineRwact, SerialPortInfoRwact);
    for (int s : {VtrSelect, VtrTimelineSelect, VtrTimelineRwactSelect, SelectDevNo})
        check(s >= 0 && s < VTR_DEVICES);
    for (int32_t v : {VtrTimelineVariable, VtrTimelineRwactVariable}) {
        uint32_t w = static_cast<uint32_t>(v);
        check((w & 0xFF000000u) == 0);
    }
}

constexpr uint32_t kPages[3] = {0x53310000, 0x53320000, 0x53320001};
int Open = -1;

void entered(int page, char kind, const char *text)
{
    using Core = void (*)(const void *);
    static constexpr Core kStart[3] = {vtr_starttc_sel_core, ddrvtr_timeline_starttc_sel_core,
                                       ddrvtr_timeline_rwact_starttc_sel_core};
    static constexpr Core kStop[3] = {vtr_stoptc_sel_core, ddrvtr_timeline_stoptc_sel_core,
                                      ddrvtr_timeline_rwact_stoptc_sel_core};
    if (kind == 'S')
        kStart[page](text);
    else if (kind == 'P')
        kStop[page](text);
    else if (page == 0)
        vtr_delay_sel_core(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string root = set_up();
    if (size < 1)
        return 0;
    int page = data[0] % 3;
    if (page != Open) {
        Open = page;
        CreatePage(0x00110000);
        CreatePage(kPages[page]);
    }
    qx2fuzz::for_each_line(data, size, 1, [page](const std::string &line) {
        if (!line.empty() && (line[0] == 'S' || line[0] == 'P' || line[0] == 'D'))
            entered(page, line[0], line.c_str() + 1);
        else
            qx2fuzz::run_line(line);
        SendMessage(MSG_TICK, 10, 0, 0, 0);
        check_state();
    });
    Net_Reset();
    return 0;
}
