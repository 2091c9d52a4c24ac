// Switcher Config section: the Config page, PGM Config and K-PVW Config,
// and the Key/Wipe/FM/CCR pages with Show Key and Key Auto Drop.
#pragma once

#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"

#include <cstdint>

namespace swrcnf {
// Bank names in bank-index order: "M/E-1", "M/E-2", "M/E-3", "P/P".
extern const char *const SwcnfOutTable[4];
// The Config pages' output assignment (not the runtime's ::SwcnfOut).
struct SwcnfOutRow {
    char name[8];
    char out[6][8]; // Out1..Out6, at most 7 characters
};
static_assert(sizeof(SwcnfOutRow) == 56);
extern SwcnfOutRow SwcnfOut[4];
// M/E Config mode of each bank as last notified (bank-index order).
extern char MEConfig[4][16];
// Fills SwcnfOut from an output-list value like the Config page but
// without the "PVW1" rule and without redrawing; 0, or -1 when refused.
int swcnf_list_set(const char *value);
} // namespace swrcnf

void SwrConfig_Reset();

extern const ListDef ls_engsetup_switcher_config[];
extern const ButtonDef bt_engsetup_switcher_config_mp2[];
extern const KnobDef nb_engsetup_switcher_config[];
extern const PageProcDef pc_engsetup_switcher_config;

extern const ListDef ls_engsetup_switcher_config_pgm_mp2[];
extern const ButtonDef bt_engsetup_switcher_config_pgm1[], bt_engsetup_switcher_config_pgm2[],
    bt_engsetup_switcher_config_pgm3[];
extern const KnobDef nb_engsetup_switcher_config_pgm[], nb_engsetup_switcher_config_pgm_bkgd[];
extern const PageProcDef pc_engsetup_switcher_config_pgm;

extern const ListDef ls_engsetup_switcher_config_kpvw[];
extern const ButtonDef bt_engsetup_switcher_config_kpvw1[], bt_engsetup_switcher_config_kpvw2[],
    bt_engsetup_switcher_config_kpvw3[];
extern const KnobDef nb_engsetup_switcher_config_kpvw[], nb_engsetup_switcher_config_kpvw_bkgd[];
extern const PageProcDef pc_engsetup_switcher_config_kpvw;

extern const ListDef ls_engsetup_switcher_keywipe[];
extern const ButtonDef bt_engsetup_switcher_keywipe[];
extern const KnobDef nb_engsetup_switcher_keywipe[], nb_engsetup_switcher_keywipe_wipeedge[];
extern const PageProcDef pc_engsetup_switcher_keywipe;
extern const ButtonDef bt_engsetup_switcher_keywipe_showkey[];
extern const KnobDef nb_engsetup_switcher_keywipe_showkey_holdtime[];
extern const PageProcDef pc_engsetup_switcher_keywipefm_showkey;
extern const ButtonDef bt_engsetup_switcher_keywipe_dskautodrop[];
extern const PageProcDef pc_engsetup_switcher_keywipefm_dskautodrop;

inline constexpr PageTable PageRow_SwrConfig = {
    0x73310000, {"Engineering Setup", "Switcher", "Config"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 1},
     {OBJ_LS, ls_engsetup_switcher_config, 0}, {OBJ_BT, bt_non, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_engsetup_switcher_config, 0}},
    0,
};
inline constexpr PageTable PageRow_SwrPgmConfig = {
    0x73310102, {"Engineering Setup", "Switcher", "Config", "PGM Config"},
    {{OBJ_BA, &base_sub, 0x73310000}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 1},
     {OBJ_LS, ls_engsetup_switcher_config_pgm_mp2, 0}, {OBJ_BT, bt_non, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_engsetup_switcher_config_pgm, 0}},
    0,
};
inline constexpr PageTable PageRow_SwrKpvwConfig = {
    0x73310003, {"Engineering Setup", "Switcher", "Config", "K-PVW Config"},
    {{OBJ_BA, &base_sub, 0x73310000}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 1},
     {OBJ_LS, ls_engsetup_switcher_config_kpvw, 0}, {OBJ_BT, bt_non, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_engsetup_switcher_config_kpvw, 0}},
    0,
};
inline constexpr PageTable PageRow_SwrKeyWipe = {
    0x73350000, {"Engineering Setup", "Switcher", "Key/Wipe/FM/CCR"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 5},
     {OBJ_LS, ls_engsetup_switcher_keywipe, 0}, {OBJ_BT, bt_engsetup_switcher_keywipe, 0},
     {OBJ_NB, nb_engsetup_switcher_keywipe, 0}, {OBJ_PC, &pc_engsetup_switcher_keywipe, 0}},
    0,
};
inline constexpr PageTable PageRow_SwrShowKey = {
    0x73350001, {"Engineering Setup", "Switcher", "Key/Wipe/FM/CCR", "Show Key"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 5},
     {OBJ_BT, bt_engsetup_switcher_keywipe_showkey, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_engsetup_switcher_keywipefm_showkey, 0}},
    0,
};
inline constexpr PageTable PageRow_SwrKeyAutoDrop = {
    0x73350002, {"Engineering Setup", "Switcher", "Key/Wipe/FM/CCR", "Key Auto Drop"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 5},
     {OBJ_BT, bt_engsetup_switcher_keywipe_dskautodrop, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_engsetup_switcher_keywipefm_dskautodrop, 0}},
    0,
};

// The Config sub pages (M/E Output Assign, User1-8 Config and the others).
#include "qx2/pages/engsetup/swr/config/swr_config_sub.h"
