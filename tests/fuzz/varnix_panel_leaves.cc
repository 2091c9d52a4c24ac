// Every leaf below the Panel, TopMenu, Info, Register, Macro, Router and
// Device roots, the effect registers (Effect@Effect), the panel transfers
// (File@Download@ControlPanel, File@Upload@ControlPanel) and the network
// configuration (Engineering Setup@System@Network Config), reached through
// the real text parser and tree walk with a fuzzed verb and value text.
// The panel messages a line queued are checked (their counts fit their
// frames) and, when the input asks, come back as the panel's reports into
// the mirror; a notification pass then runs the decoders of every
// subscription. Verbs 10 and 11 (first and last reference) are run on the
// walked record directly, as the daemon core runs them. Transfer requests
// write their request files below a temporary PANEL_ROOT made once; every
// part of the daemon the leaves touch goes back to its start-up state
// between inputs.
//
// Input: a verb byte, a flags byte (bit 0 tally mode, bit 1 echo the
// panel messages as reports, bit 2 a second client subscribes first, bit 3
// panel link closed), then the text "path#value": a path that names no
// collected leaf picks one by its hash, so every input reaches a leaf.
#include "tests/fuzz/varnix_leaves_fuzz.h"
#include "tests/varnix/support/mirror_kit.h"
#include "varnix/codecs/pnl_dec.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/filexfer.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/sockset.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/panel/assign.h"
#include "varnix/menutree/panel/effect_reg.h"
#include "varnix/menutree/panel/paneltransfer.h"
#include "varnix/menutree/panel/sram.h"
#include "varnix/menutree/swr_system_reads.h"
#include "tests/fuzz/fuzz_guard.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Paths;
std::string RequestDir;



// This panel's record: switchers 1 and 2, effects processors 1-4.
void panel_record()
{
    PnlBuf[PNL_IPADDR_ITEM + 3 + 3] = 1;
    sys_dec_syscon_tally(1, 1, 1);
    sys_dec_syscon_tally(1, 2, 2);
    for (unsigned d = 17; d <= 20; d++)
        sys_dec_syscon_tally(1, d, d - 16);
}

void init()
{
    RequestDir = fuzzguard::root_with({"/var/tmp", "/var/log2", "/tmp"}) + "/var/tmp";
    Log_SetLevel(10);
    for (const char *name : {"Panel", "TopMenu", "Info", "Register", "Macro", "Router", "Device", "Effect@Effect",
                             "File@Download@ControlPanel", "File@Upload@ControlPanel",
                             "Engineering Setup@System@Network Config"}) {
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

// Every part the leaves touch back to its start-up state.
void reset()
{
    mirror_kit::reset_daemon();
    InitInfo.ReadTallyDataInterval = 0;
    pnl_sram_init();
    effect_reg_reset();
    pnl_assign_reset();
    pnl_transfer_reset();
    netconf_reset();
    filexfer_clear();
    panel_record();
    TallyMode = 0;
    std::error_code ec;
    for (const auto &e : std::filesystem::directory_iterator(RequestDir, ec))
        std::filesystem::remove_all(e.path(), ec);
}


// Each queued panel frame's message count fits its frame; with echo the
// message comes back as the panel's report (write bit clear).
void check_and_echo(bool echo)
{
    std::vector<std::vector<unsigned char>> reports;
    for (SendQueue_t *q = Panelsendqueue; q != nullptr; q = q->next) {
        if (q->length < 2 + 4)
            continue;
        const unsigned char *m = q->buf + 2;
        int len = q->length - 2;
        if (((q->buf[0] << 8) | q->buf[1]) != len)
            abort();
        if (m[0] == 0 && m[1] == CLASS_PANEL && ((m[2] << 8) | m[3]) + 4 != len)
            abort();
        if (echo && m[0] == 0 && m[1] == CLASS_PANEL && len >= 8) {
            reports.emplace_back(m, m + len);
            reports.back()[6] &= 0x7F;
        }
    }
    remove_all_panel_sendqueue();
    for (auto &r : reports) {
        // Room for what a read appends behind the message.
        r.resize(r.size() + 64, 0);
        panel_bridgefunc_bufaccess(WR_DATA, r.data());
    }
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
    reset();
    const char *verb = leavesfuzz::Verbs[data[0] % (sizeof leavesfuzz::Verbs / sizeof leavesfuzz::Verbs[0])];
    uint8_t flags = data[1];
    TallyMode = flags & 1;
    if (flags & 8)
        procstatus_pnl = 0;
    leavesfuzz::run(Paths, verb, flags, data + 2, size - 2, check_and_echo);
    return 0;
}
