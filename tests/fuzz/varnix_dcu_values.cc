// Every leaf below "Engineering Setup@DCU", "@DCU1", "@DCU2",
// "Engineering Setup@Switcher@Device Interface" and "Option@Setup@DCU",
// "@DCU1", "@DCU2", reached through the real text parser and tree walk
// with a fuzzed verb and value text. Every queued panel and switcher frame
// is checked (its count fits its frame) and, when the input asks, comes
// back as the unit's report into its mirror; a notification pass then runs
// the decoders of every subscription. Verbs 10 and 11 (first and last
// reference) are run on the walked record directly. The GPI checks of the
// DCU and of the switcher also run on numbers taken from the input bytes.
// Every part of the daemon the leaves touch goes back to its start-up
// state between inputs.
//
// Input: a verb byte, a flags byte (bit 0 tally mode, bit 1 echo the
// messages as reports, bit 2 a second client subscribes first, bit 3 the
// panel in dual simultaneous operation, bit 4 switcher 1 dual processor),
// then the text "path#value": a path that names no collected leaf picks one
// by its hash, so every input reaches a leaf.
#include "tests/fuzz/varnix_leaves_fuzz.h"
#include "tests/varnix/support/mirror_kit.h"
#include "varnix/codecs/pnl_dec.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/engsetup/menu_engsetup_dcu.h"
#include "varnix/menutree/panel/sram.h"
#include "varnix/menutree/swr_system_reads.h"
#include "tests/fuzz/fuzz_guard.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Paths;



// This panel's record: switchers 1 and 2, effects processors 1-4.
void panel_record(bool dual)
{
    PnlBuf[PNL_IPADDR_ITEM + 3 + 3] = 1;
    sys_dec_syscon_tally(1, 1, 1);
    sys_dec_syscon_tally(1, 2, 2);
    for (unsigned d = 17; d <= 20; d++)
        sys_dec_syscon_tally(1, d, d - 16);
    PnlBuf[24 + 3] = dual ? 2 : 0;
}

void init()
{
    fuzzguard::root_with({"/var/tmp", "/var/log2", "/tmp", "/mnt/data", "/etc"});
    Log_SetLevel(10);
    for (const char *name : {"Engineering Setup@DCU", "Engineering Setup@DCU1", "Engineering Setup@DCU2",
                             "Engineering Setup@Switcher@Device Interface", "Option@Setup@DCU", "Option@Setup@DCU1",
                             "Option@Setup@DCU2"}) {
        const CmdString_t *r = leavesfuzz::row_of(name);
        if (r == nullptr)
            continue;
        if (r->encfunc != nullptr)
            Paths.push_back(name);
        leavesfuzz::collect(r->child, name, 1, Paths);
    }
    if (Paths.empty())
        abort();
}

void reset(uint8_t flags)
{
    mirror_kit::reset_daemon();
    InitInfo.ReadTallyDataInterval = 0;
    menu_encdec_init();
    panel_record((flags & 8) != 0);
    std::vector<uint8_t> list(32 + 6 + 32, 0);
    uint8_t head[6] = {1, 3, 35, 0x20, 0x10, 0x11};
    memcpy(list.data(), head, sizeof head);
    list[6 + 3] = (flags & 16) ? 0x04 : 0x00;
    ktr_bridgefunc_bufaccess(WR_DATA, list.data());
    TallyMode = 0;
}




} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool ready = false;
    if (!ready) {
        init();
        ready = true;
    }
    if (size < 2)
        return 0;
    uint8_t flags = data[1];
    reset(flags);
    {
        unsigned f[8];
        for (size_t i = 0; i < 8; i++)
            f[i] = 2 + 2 * i + 1 < size ? static_cast<unsigned>((data[2 + 2 * i] << 8) | data[3 + 2 * i]) : 0;
        dcu_check_gpiinassign(f[0] & 0xFF, f[1] & 0xFF, f[2], f[3], f[4]);
        dcu_check_gpioutassign(f[0] & 0xFF, f[1] & 0xFF, f[2], f[3], f[4], f[5], f[6]);
        dcu_check_fcaction(f[0], f[1]);
        unsigned a[4] = {f[0] & 0xFF, f[1] & 0xFF, f[2] & 0xFF, f[3] & 0xFF};
        ktr_check_swr_gpiaction((f[4] & 1) ? 3 : 1, a);
        ktr_check_swr_gpipulse(f[5] & 0xFF, f[6] & 0xFF, f[7] & 0xFF);
    }
    const char *verb = leavesfuzz::Verbs[data[0] % (sizeof leavesfuzz::Verbs / sizeof leavesfuzz::Verbs[0])];
    TallyMode = flags & 1;
    leavesfuzz::run(Paths, verb, flags, data + 2, size - 2, leavesfuzz::check_and_echo);
    return 0;
}
