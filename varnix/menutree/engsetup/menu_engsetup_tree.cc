// Engineering Setup, Setup and Option@Setup branches: the top rows of the tree.
//
// Word 7 of an inner row (descflags) names the units whose initial read
// descends into it; word 6 of a leaf (readflags) the units that read it,
// with the index bits of an indexed leaf.
#include "varnix/menutree/engsetup/menu_engsetup_common.h"


namespace {

// Initial-read masks: the panel, both switchers, the panel and both
// switchers, every unit.
constexpr uint16_t D_PANEL = IR_PANEL;
constexpr uint16_t D_SWR = IR_SWR1 | IR_SWR2;
constexpr uint16_t D_PANEL_SWR = IR_PANEL | IR_SWR1 | IR_SWR2;
constexpr uint16_t D_ALL = 0x7F;
// Both switchers, one index from 1.
constexpr uint16_t R_SWR_INDEX1 = IR_SWR1 | IR_SWR2 | IR_LOOP | IR_LOOPARG1 | IR_LOOP1FROM1;

// Commondata: the switcher's set-up region (pid 3, ea 0x20), the panel's
// system and panel setup area (aid 0x0A), the Engineering Setup target as
// the switcher of the messages (sendhostinfo 0x2000).
constexpr uint32_t SWR_SETUP = commondata(CD_EA, 0x20);
constexpr uint32_t PANEL_SETUP = commondata(CD_AID, 0x0A);
constexpr uint32_t SETUP_TARGET = commondata(CD_NONE, 0, 0x20000000u);

constexpr CmdString_t inner(const char *name, uint32_t cd, const CmdString_t *child, uint16_t descend)
{
    return {name, cd, 0, 0, child, nullptr, nullptr, -1, 0, descend, 0};
}
constexpr CmdString_t End{nullptr, 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0};

// "Setup@Panel@Xpt Assign".
constexpr CmdString_t SetupV02H01_tbl[] = {
    {"Select", SWR_SETUP, 0x30, 0x00, nullptr, ktr_enc_setupxptassign, nullptr, -1, R_SWR_INDEX1, 0, 0},
    End,
};
// "Setup@Panel".
constexpr CmdString_t SetupV02_tbl[] = {
    inner("Xpt Assign", SETUP_TARGET, SetupV02H01_tbl, D_SWR),
    End,
};
// "Setup@Switcher@Output": the switcher outputs' encoder comes with the
// switcher output setup.
constexpr CmdString_t SetupV03H01_tbl[] = {
    {"Select", SWR_SETUP, 0x34, 0xB3, nullptr, nullptr, nullptr, -1, R_SWR_INDEX1, 0, 0},
    End,
};
// "Setup@Switcher".
constexpr CmdString_t SetupV03_tbl[] = {
    inner("Output", SETUP_TARGET, SetupV03H01_tbl, D_SWR),
    End,
};

} // namespace

// "Engineering Setup@System".
const CmdString_t EngSetupV01_tbl[] = {
    inner("Network Config", 0, EngSetupV01H01_tbl, 0),
    inner("System Config", 0, EngSetupV01H02_tbl, D_ALL),
    inner("Format", 0, EngSetupV01H03_tbl, D_ALL),
    inner("Start Up", 0, EngSetupV01H04_tbl, D_ALL),
    inner("Initialize", 0, EngSetupV01H05_tbl, 0),
    inner("Install", 0, EngSetupV01H06_tbl, D_ALL),
    inner("Maintenance", 0, EngSetupV01H07_tbl, 0),
    End,
};

// "Engineering Setup@Panel".
const CmdString_t EngSetupV02_tbl[] = {
    inner("Config", PANEL_SETUP, EngSetupV02H01_tbl, D_PANEL),
    inner("Xpt Assign", SWR_SETUP, EngSetupV02H02_tbl, D_PANEL_SWR),
    inner("Operation", PANEL_SETUP, EngSetupOperation_tbl, D_ALL),
    End,
};

// "Engineering Setup".
const CmdString_t EngSetup_tbl[] = {
    inner("System", 0, EngSetupV01_tbl, D_ALL),
    inner("Panel", 0, EngSetupV02_tbl, D_ALL),
    inner("Switcher", SWR_SETUP, EngSetupV03_tbl, D_SWR),
    End,
};

// "Setup": the switcher start-up modes, crosspoint and output assignments
// of the operator's setup menu.
const CmdString_t Setup_tbl[] = {
    inner("System", 0, SetupV01_tbl, D_SWR),
    inner("Panel", 0, SetupV02_tbl, D_SWR),
    inner("Switcher", 0, SetupV03_tbl, D_SWR),
    End,
};

// "Option@Setup": the terse numeric command form of the panel setup tables.
const CmdString_t CommandSetup_tbl[] = {
    inner("Xpt", 0, CommandSetupXpt_tbl, D_PANEL),
    End,
};
