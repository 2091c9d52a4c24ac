// The Engineering Setup menu tree: the top of the "Switcher" branch. Its
// Config, Input and Output tables are in engsetup/menu_engsetup_v03h01.cc
// to _v03h03.cc, the other second-level tables beside them
// (engsetup/menu_engsetup_es2.h); the top of the whole tree is in
// engsetup/menu_engsetup_tree.cc.
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/engsetup/menu_engsetup_es2.h"
#include "varnix/menutree/engsetup/menu_engsetup_swrsetup.h"
#include "varnix/menutree/tree_rows.h"

namespace {

// Commondata: the Engineering Setup target as the switcher of every
// message below a row (sendhostinfo 0x2000).
constexpr uint32_t SETUP_TARGET = commondata(CD_NONE, 0, 0x20000000u);
constexpr uint16_t D_SWR = KTR_DESCEND;


} // namespace

const CmdString_t EngSetupV03_tbl[] = {
    ktr_row_node("Config", SETUP_TARGET, EngSetupV03H01_tbl, D_SWR),
    ktr_row_node("Input", SETUP_TARGET, EngSetupV03H02_tbl, D_SWR),
    ktr_row_node("Output", SETUP_TARGET, EngSetupV03H03_tbl, D_SWR),
    ktr_row_node("Transition", SETUP_TARGET, EngSetupV03H04_tbl, D_SWR),
    ktr_row_node("Key/Wipe", SETUP_TARGET, EngSetupV03H05_tbl, D_SWR),
    ktr_row_node("Key/Wipe/FM", SETUP_TARGET, EngSetupV03H05_tbl, D_SWR),
    ktr_row_node("Key/Wipe/FM/CCR", SETUP_TARGET, EngSetupV03H05_tbl, D_SWR),
    ktr_row_node("Device Interface", SETUP_TARGET, EngSetupV03H07_tbl, D_SWR),
    ktr_row_node("SDI I/F", SETUP_TARGET, EngSetupV03H0A_tbl, D_SWR),
    ktr_row_node("Link", commondata(CD_EA, 0x20, 0x20000000u), EngSetupV03H06_tbl, D_SWR),
    KTR_ROW_END,
};
