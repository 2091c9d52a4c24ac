// Engineering Setup, Setup and Option@Setup branches: the top rows of the tree.
//
// Word 7 of an inner row (descflags) names the units whose initial read
// descends into it; word 6 of a leaf (readflags) the units that read it,
// with the index bits of an indexed leaf.
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/engsetup/menu_engsetup_es2.h"
#include "varnix/menutree/tree_rows.h"


namespace {

// Initial-read masks: the panel, both switchers, the panel and both
// switchers, every unit.
constexpr uint16_t D_PANEL = IR_PANEL;
constexpr uint16_t D_SWR = IR_SWR1 | IR_SWR2;
constexpr uint16_t D_PANEL_SWR = IR_PANEL | IR_SWR1 | IR_SWR2;
constexpr uint16_t D_ALL = 0x7F;
// The four effects processors.
constexpr uint16_t D_VQE = 0x78;
// Both switchers, one index from 1.
constexpr uint16_t R_SWR_INDEX1 = IR_SWR1 | IR_SWR2 | IR_LOOP | IR_LOOPARG1 | IR_LOOP1FROM1;

// Commondata: the switcher's set-up region (pid 3, ea 0x20), the panel's
// system and panel setup area (aid 0x0A), the Engineering Setup target as
// the switcher of the messages (sendhostinfo 0x2000).
constexpr uint32_t SWR_SETUP = commondata(CD_EA, 0x20);
constexpr uint32_t PANEL_SETUP = commondata(CD_AID, 0x0A);
constexpr uint32_t SETUP_TARGET = commondata(CD_NONE, 0, 0x20000000u);


// "Setup@Panel@Xpt Assign".
constexpr CmdString_t SetupV02H01_tbl[] = {
    {"Select", SWR_SETUP, 0x30, 0x00, nullptr, ktr_enc_setupxptassign, nullptr, -1, R_SWR_INDEX1, 0, 0},
    KTR_ROW_END,
};
// "Setup@Panel".
constexpr CmdString_t SetupV02_tbl[] = {
    ktr_row_node("Xpt Assign", SETUP_TARGET, SetupV02H01_tbl, D_SWR),
    KTR_ROW_END,
};
// "Setup@Switcher".
constexpr CmdString_t SetupV03_tbl[] = {
    ktr_row_node("Output", SETUP_TARGET, SetupV03H01_tbl, D_SWR),
    KTR_ROW_END,
};

} // namespace

// "Engineering Setup@System".
const CmdString_t EngSetupV01_tbl[] = {
    ktr_row_node("Network Config", 0, EngSetupV01H01_tbl),
    ktr_row_node("System Config", 0, EngSetupV01H02_tbl, D_ALL),
    ktr_row_node("Format", 0, EngSetupV01H03_tbl, D_ALL),
    ktr_row_node("Start Up", 0, EngSetupV01H04_tbl, D_ALL),
    ktr_row_node("Initialize", 0, EngSetupV01H05_tbl),
    ktr_row_node("Install", 0, EngSetupV01H06_tbl, D_ALL),
    ktr_row_node("Maintenance", 0, EngSetupV01H07_tbl),
    KTR_ROW_END,
};

// "Engineering Setup@Panel".
const CmdString_t EngSetupV02_tbl[] = {
    ktr_row_node("Config", PANEL_SETUP, EngSetupV02H01_tbl, D_PANEL),
    ktr_row_node("Xpt Assign", SWR_SETUP, EngSetupV02H02_tbl, D_PANEL_SWR),
    ktr_row_node("Aux Assign", PANEL_SETUP, EngSetupV02H03_tbl, D_PANEL),
    ktr_row_node("Prefs/Utility", 0, EngSetupV02H04_tbl, D_PANEL),
    ktr_row_node("Device Interface", PANEL_SETUP, EngSetupV02H05_tbl, D_PANEL),
    ktr_row_node("Operation", PANEL_SETUP, EngSetupV02H06_tbl, D_ALL),
    ktr_row_node("Maintenance", PANEL_SETUP, EngSetupV02H07_tbl, D_PANEL),
    KTR_ROW_END,
};

// "Engineering Setup@Router/Tally".
const CmdString_t EngSetupV06_tbl[] = {
    ktr_row_node("Router", 0, EngSetupV06H01_tbl, D_PANEL),
    ktr_row_node("Group Tally", 0, EngSetupV06H02_tbl, D_PANEL),
    ktr_row_node("Wiring", 0, EngSetupV06H03_tbl),
    ktr_row_node("Tally Enable", 0, EngSetupV06H04_tbl),
    ktr_row_node("Tally Copy", 0, EngSetupV06H05_tbl),
    ktr_row_node("Parallel Tally", 0, EngSetupV06H06_tbl),
    ktr_row_node("Paralell Tally", 0, EngSetupV06H06_tbl),
    ktr_row_node("Serial Tally", 0, EngSetupV06H07_tbl, D_PANEL),
    KTR_ROW_END,
};

// "Engineering Setup".
const CmdString_t EngSetup_tbl[] = {
    ktr_row_node("System", 0, EngSetupV01_tbl, D_ALL),
    ktr_row_node("Panel", 0, EngSetupV02_tbl, D_ALL),
    ktr_row_node("Switcher", SWR_SETUP, EngSetupV03_tbl, D_SWR),
    ktr_row_node("VQE", 0, EngSetupV04_tbl, D_VQE),
    ktr_row_node("DCU", 0, EngSetupV05_01_tbl, D_PANEL),
    ktr_row_node("DCU1", 0, EngSetupV05_02_tbl, D_PANEL),
    ktr_row_node("DCU2", 0, EngSetupV05_03_tbl, D_PANEL),
    ktr_row_node("Router/Tally", 0, EngSetupV06_tbl, D_PANEL),
    KTR_ROW_END,
};

// "Setup": the switcher start-up modes, crosspoint and output assignments
// of the operator's setup menu.
const CmdString_t Setup_tbl[] = {
    ktr_row_node("System", 0, SetupV01_tbl, D_SWR),
    ktr_row_node("Panel", 0, SetupV02_tbl, D_SWR),
    ktr_row_node("Switcher", 0, SetupV03_tbl, D_SWR),
    KTR_ROW_END,
};

// "Option@Setup": the terse numeric command form of the panel setup tables.
const CmdString_t CommandSetup_tbl[] = {
    ktr_row_node("Xpt", 0, CommandSetupXpt_tbl, D_PANEL),
    ktr_row_node("Aux", 0, CommandSetupAux_tbl, D_PANEL),
    ktr_row_node("Tally", 0, CommandSetupTally_tbl, D_PANEL),
    ktr_row_node("ParaTally", 0, CommandSetupParaTally_tbl, D_PANEL),
    ktr_row_node("DCU", 0, CommandSetupDcu_tbl),
    ktr_row_node("DCU1", 0, CommandSetupDcu1_tbl),
    ktr_row_node("DCU2", 0, CommandSetupDcu2_tbl),
    ktr_row_node("SerialTally", commondata(CD_AID, 0x0C), CommandSetupSerialTally_tbl, D_PANEL),
    ktr_row_node("Router", commondata(CD_AID, 0x0C), CommandSetupRouter_tbl),
    KTR_ROW_END,
};
