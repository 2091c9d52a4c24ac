// Empty forms of the Switcher Config section (Config, PGM Config, K-PVW
// Config, Key/Wipe/FM/CCR, Show Key, Key Auto Drop): every table holds only
// its end row and every page procedure does nothing, so the rows open blank
// until the pages are written. The bank names and the shared state are
// final.
#include "qx2/pages/engsetup/swr/config/swr_config.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr ListDef kListEnd = {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0};
constexpr ButtonDef kButtonEnd = {0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, {}, 0, 0};
constexpr KnobDef kKnobEnd = {-1, nullptr, 0, 0, 0, nullptr, 0};

// Empty form: takes no message.
int empty_proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
// Empty form: builds nothing, removes nothing.
int empty_create(int) { return 0; }

} // namespace

namespace swrcnf {

const char *const SwcnfOutTable[4] = {"M/E-1", "M/E-2", "M/E-3", "P/P"};
SwcnfOutRow SwcnfOut[4];
char MEConfig[4][16];

// Empty form: refuses every value and leaves SwcnfOut as it is.
int swcnf_list_set(const char *) { return -1; }

} // namespace swrcnf

void SwrConfig_Reset()
{
    std::memset(swrcnf::SwcnfOut, 0, sizeof swrcnf::SwcnfOut);
    std::memset(swrcnf::MEConfig, 0, sizeof swrcnf::MEConfig);
}

const ListDef ls_engsetup_switcher_config[] = {kListEnd};
const ButtonDef bt_engsetup_switcher_config_mp2[] = {kButtonEnd};
const KnobDef nb_engsetup_switcher_config[] = {kKnobEnd};
const PageProcDef pc_engsetup_switcher_config = {empty_proc, empty_create};

const ListDef ls_engsetup_switcher_config_pgm_mp2[] = {kListEnd};
const ButtonDef bt_engsetup_switcher_config_pgm1[] = {kButtonEnd};
const ButtonDef bt_engsetup_switcher_config_pgm2[] = {kButtonEnd};
const ButtonDef bt_engsetup_switcher_config_pgm3[] = {kButtonEnd};
const KnobDef nb_engsetup_switcher_config_pgm[] = {kKnobEnd};
const KnobDef nb_engsetup_switcher_config_pgm_bkgd[] = {kKnobEnd};
const PageProcDef pc_engsetup_switcher_config_pgm = {empty_proc, empty_create};

const ListDef ls_engsetup_switcher_config_kpvw[] = {kListEnd};
const ButtonDef bt_engsetup_switcher_config_kpvw1[] = {kButtonEnd};
const ButtonDef bt_engsetup_switcher_config_kpvw2[] = {kButtonEnd};
const ButtonDef bt_engsetup_switcher_config_kpvw3[] = {kButtonEnd};
const KnobDef nb_engsetup_switcher_config_kpvw[] = {kKnobEnd};
const KnobDef nb_engsetup_switcher_config_kpvw_bkgd[] = {kKnobEnd};
const PageProcDef pc_engsetup_switcher_config_kpvw = {empty_proc, empty_create};

const ListDef ls_engsetup_switcher_keywipe[] = {kListEnd};
const ButtonDef bt_engsetup_switcher_keywipe[] = {kButtonEnd};
const KnobDef nb_engsetup_switcher_keywipe[] = {kKnobEnd};
const KnobDef nb_engsetup_switcher_keywipe_wipeedge[] = {kKnobEnd};
const PageProcDef pc_engsetup_switcher_keywipe = {empty_proc, empty_create};
const ButtonDef bt_engsetup_switcher_keywipe_showkey[] = {kButtonEnd};
const KnobDef nb_engsetup_switcher_keywipe_showkey_holdtime[] = {kKnobEnd};
const PageProcDef pc_engsetup_switcher_keywipefm_showkey = {empty_proc, empty_create};
const ButtonDef bt_engsetup_switcher_keywipe_dskautodrop[] = {kButtonEnd};
const PageProcDef pc_engsetup_switcher_keywipefm_dskautodrop = {empty_proc, empty_create};
