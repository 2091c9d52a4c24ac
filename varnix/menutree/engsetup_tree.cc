// The Engineering Setup menu tree: the top of the "Switcher" branch. Its
// Config, Input and Output tables are in engsetup/menu_engsetup_v03h01.cc
// to _v03h03.cc, the other second-level tables beside them
// (engsetup/menu_engsetup_es2.h); the top of the whole tree is in
// engsetup/menu_engsetup_tree.cc.
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/engsetup/menu_engsetup_es2.h"
#include "varnix/menutree/engsetup/menu_engsetup_swrsetup.h"
#include "varnix/menutree/swr_rows.h"

namespace {

// Commondata: the Engineering Setup target as the switcher of every
// message below a row (sendhostinfo 0x2000).
constexpr uint32_t SETUP_TARGET = commondata(CD_NONE, 0, 0x20000000u);
constexpr uint16_t D_SWR = KTR_DESCEND;

constexpr CmdString_t inner(const char *name, uint32_t cd, const CmdString_t *child, uint16_t descend)
{
    return {name, cd, 0, 0, child, nullptr, nullptr, -1, 0, descend, 0};
}

} // namespace

const CmdString_t EngSetupV03_tbl[] = {
    inner("Config", SETUP_TARGET, EngSetupV03H01_tbl, D_SWR),
    inner("Input", SETUP_TARGET, EngSetupV03H02_tbl, D_SWR),
    inner("Output", SETUP_TARGET, EngSetupV03H03_tbl, D_SWR),
    inner("Transition", SETUP_TARGET, EngSetupV03H04_tbl, D_SWR),
    inner("Key/Wipe", SETUP_TARGET, EngSetupV03H05_tbl, D_SWR),
    inner("Key/Wipe/FM", SETUP_TARGET, EngSetupV03H05_tbl, D_SWR),
    inner("Key/Wipe/FM/CCR", SETUP_TARGET, EngSetupV03H05_tbl, D_SWR),
    inner("Device Interface", SETUP_TARGET, EngSetupV03H07_tbl, D_SWR),
    inner("SDI I/F", SETUP_TARGET, EngSetupV03H0A_tbl, D_SWR),
    inner("Link", commondata(CD_EA, 0x20, 0x20000000u), EngSetupV03H06_tbl, D_SWR),
    KTR_ROW_END,
};
