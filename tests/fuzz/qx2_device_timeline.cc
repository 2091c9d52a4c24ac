// The notification and local-message handlers of the Device menu's GPI and
// P-Bus timeline pages and their rewind-action sub-pages: fuzzed lines
// handed to the open page on a software screen. Entry numbers, kinds,
// numbers and names of any shape and size, name paths of any panel, any
// control mode, list rows and knob values out of range: nothing may write
// past a row table, every text stays terminated, every selection and
// chosen number stays in its range. Queued command lines are dropped after
// each input.
//
// Input: a page byte (bits 0-1: 5311.0, 5311.1, 5321.0, 5321.1; bits 2-3
// this panel's number 1-4), then lines as qx2_page_fuzz.h reads them.
#include "qx2/pages/operation/pc_device_gpitl.h"
#include "qx2/pages/operation/pc_device_pbustl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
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

void check_gpi(const GpiTLOutRow *out, const GpiTLDevRow *dev, const int32_t *port, int out_sel, int dev_sel,
               int knob)
{
    for (int o = 0; o < GPITL_OUTPUTS; o++)
        check(terminated(out[o].no, sizeof out[o].no) && terminated(out[o].text, sizeof out[o].text) &&
              terminated(out[o].kind, sizeof out[o].kind));
    for (int k = 0; k < GPITL_KINDS; k++)
        check(terminated(dev[k].no, sizeof dev[k].no) && terminated(dev[k].caption, sizeof dev[k].caption));
    check(out_sel >= 0 && out_sel < GPITL_OUTPUTS && dev_sel >= 0 && dev_sel < GPITL_KINDS && knob >= 0 &&
          knob < GPITL_KINDS);
    check(port[1] >= 0 && port[1] <= 8 && port[2] >= 0 && port[2] <= 50);
}

void check_pbus(const PbusTLDevRow *dev, const PbusTLActRow *act, const int32_t *number, const char *name,
                int32_t mode, int dev_sel, int act_sel, int knob)
{
    for (int r = 0; r < PBUSTL_IDS; r++)
        check(terminated(dev[r].id, sizeof dev[r].id) && terminated(dev[r].name, sizeof dev[r].name) &&
              terminated(dev[r].text, sizeof dev[r].text) && terminated(dev[r].kind, sizeof dev[r].kind));
    for (int k = 0; k < PBUSTL_KINDS; k++)
        check(terminated(act[k].no, sizeof act[k].no) && terminated(act[k].caption, sizeof act[k].caption));
    check(terminated(name, 10) && (mode == 0 || mode == 1));
    check(dev_sel >= 0 && dev_sel < PBUSTL_IDS && act_sel >= 0 && act_sel < PBUSTL_KINDS && knob >= 0 &&
          knob < PBUSTL_KINDS);
    check(number[1] >= 0 && number[1] <= 250 && number[2] >= 0 && number[2] <= 250 && number[3] >= 0 &&
          number[3] <= 15);
}

void check_state()
{
    check_gpi(GpiTL_Out, GpiTL_Dev, GpiTL_DevPort, GpiTL_OutSel, GpiTL_DevSel, GpiTL_Knob);
    check_gpi(GpiTL_Rwact_Out, GpiTL_Rwact_Dev, GpiTL_Rwact_DevPort, GpiTL_Rwact_OutSel, GpiTL_Rwact_DevSel,
              GpiTL_Rwact_Knob);
    check_pbus(PbusTL_Dev, PbusTL_Act, PbusTL_ActPort, PbusCTL_name, PbusCTL_mode, PbusTL_DevSel, PbusTL_ActSel,
               PbusTL_Knob);
    check_pbus(RwAct_Dev, RwAct_Act, RwAct_ActPort, RwActCTL_name, RwActCTL_mode, RwAct_DevSel, RwAct_ActSel,
               RwAct_Knob);
}

constexpr uint32_t kPages[4] = {0x53110000, 0x53110001, 0x53210000, 0x53210001};
uint8_t OpenPick = 0xFF;

void open_page(uint8_t pick)
{
    pick &= 0x0F;
    if (pick == OpenPick)
        return;
    OpenPick = pick;
    SYS_MyPnl = 1 + ((pick >> 2) & 3);
    CreatePage(0x00110000);
    CreatePage(kPages[pick & 3]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string root = set_up();
    if (size < 1)
        return 0;
    open_page(data[0]);
    qx2fuzz::run_page_lines(data, size, 1, check_state);
    return 0;
}
