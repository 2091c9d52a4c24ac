// The root of the menu tree: unit prefixes, the banks and the top-level
// branches of every menu subsystem.
#include "varnix/core/cmdtree.h"
#include "varnix/core/filexfer.h"
#include "varnix/core/statusreport.h"
#include "varnix/menutree/initread_needs.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/me_tbl.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/panel/panel_tree.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/switcher/framemem/framemem.h"
#include "varnix/menutree/switcher/roots/roots.h"
#include "varnix/menutree/switcher/snapshot/snapshot.h"
#include "varnix/menutree/vqe/vqe_tree.h"
#include "varnix/menutree/tree_rows.h"
#include "varnix/menutree/unit_models.h"

namespace {

constexpr uint32_t HOSTFLAG = 1u << 31;
// The panel's own items (pid 4).
constexpr uint32_t PANEL_ITEMS = commondata(CD_PID, 4);


// An M/E row: its bank in ea, the bank subtree below; with an encoder the
// row answers the default verb.
// The bank roots carry cmd1 0x04 / cmd2 0x20 for their default recall; the
// P/P rows have no encoder and cmd2 0. The initial read walks into the four
// main banks only.
constexpr CmdString_t bank(const char *name, uint8_t ea, bool enc, bool descend = false)
{
    return ktr_row_branch(name, commondata(CD_EA, ea), 0x04, static_cast<uint16_t>(enc ? 0x20 : 0x00), ME1_tbl,
        enc ? ktr_enc_defaultrecall : nullptr, static_cast<uint16_t>(descend ? (IR_SWR1 | IR_SWR2) : 0));
}


} // namespace

extern const CmdString_t Topmenu_tbl[];
const CmdString_t Topmenu_tbl[] = {
    ktr_row_node("0", commondata(CD_HOSTINFO, 0, HOSTFLAG), Topmenu_tbl),
    ktr_row_node("1", commondata(CD_HOSTINFO, 1, HOSTFLAG), Topmenu_tbl),
    ktr_row_node("2", commondata(CD_HOSTINFO, 2, HOSTFLAG), Topmenu_tbl),
    ktr_row_node("3", commondata(CD_HOSTINFO, 3, HOSTFLAG), Topmenu_tbl),
    ktr_row_node("4", commondata(CD_HOSTINFO, 4, HOSTFLAG), Topmenu_tbl),
    ktr_row_node("5", commondata(CD_HOSTINFO, 5, HOSTFLAG), Topmenu_tbl),
    ktr_row_node("6", commondata(CD_HOSTINFO, 6, HOSTFLAG), Topmenu_tbl),
    ktr_row_node("7", commondata(CD_HOSTINFO, 7, HOSTFLAG), Topmenu_tbl),
    ktr_row_node("8", commondata(CD_HOSTINFO, 8, HOSTFLAG), Topmenu_tbl),
    ktr_row_node("9", commondata(CD_HOSTINFO, 9, HOSTFLAG), Topmenu_tbl),
    ktr_row_node("10", commondata(CD_HOSTINFO, 10, HOSTFLAG), Topmenu_tbl),
    ktr_row_node("11", commondata(CD_HOSTINFO, 11, HOSTFLAG), Topmenu_tbl),
    ktr_row_node("12", commondata(CD_HOSTINFO, 12, HOSTFLAG), Topmenu_tbl),
    ktr_row_node("13", commondata(CD_HOSTINFO, 13, HOSTFLAG), Topmenu_tbl),
    ktr_row_node("14", commondata(CD_HOSTINFO, 14, HOSTFLAG), Topmenu_tbl),
    ktr_row_node("15", commondata(CD_HOSTINFO, 15, HOSTFLAG), Topmenu_tbl),
    ktr_row_node("16", commondata(CD_HOSTINFO, 16, 0), Topmenu_tbl),
    ktr_row_node("32", commondata(CD_HOSTINFO, 32, 0), Topmenu_tbl),
    ktr_row_node("48", commondata(CD_HOSTINFO, 48, 0), Topmenu_tbl),
    bank("M/E-1", 1, true, true),
    bank("M/E-2", 2, true, true),
    bank("M/E-3", 3, true, true),
    bank("PGM/PST", 0, true, true),
    bank("P/P", 0, false),
    // The effects-processor tree: the initial read descends for the panel
    // (its Status branch) and the four effects processors.
    {"VQE", 0, 0, 0, Vqe_tbl, nullptr, nullptr, -1, 0, IR_PANEL | IR_VQEALL, 0},
    {"Global Effect", 0, 0, 0, GlobalEffect_tbl, nullptr, nullptr, -1, 0, IR_VQEALL, 0},
    {"Color Bkgd", commondata(CD_PID, 3), 0x04, 0x09, CB_tbl, ktr_enc_defaultrecall, nullptr, -1, 0, 0, 0},
    // Frame memory: "Frame Memory" leads to a table whose one row does nothing.
    {"Frame Memory", commondata(CD_PID, 3), 0, 0, FM_tbl, nullptr, nullptr, -1, 0, 0, 0},
    ktr_row_node("File", 0, File_tbl),
    // "Panel" and "TopMenu" open the same table; "TopMenu" by itself is the
    // panel's page-switch leaf.
    {"Panel", 0, 0, 0, Panel_tbl, nullptr, nullptr, -1, 0, IR_PANEL, 0},
    {"TopMenu", commondata(CD_AID, 5), 0, 0, Panel_tbl, pnl_enc_topmenu, pnl_dec_topmenu, -1, IR_PANEL, 0, 0},
    {"Setup", 0, 0, 0, Setup_tbl, nullptr, nullptr, -1, 0, IR_SWR1 | IR_SWR2, 0},
    {"Engineering Setup", 0, 0, 0, EngSetup_tbl, nullptr, nullptr, -1, 0, 0x7F, 0},
    // Info: the panel's initial read does not descend; the menu adds the
    // info items it needs (the crosspoint button count among them) at its
    // start, and each add asks the panel.
    {"Info", 0, 0, 0, Info_tbl, nullptr, nullptr, -1, 0, 0, 0},
    // Shotbox: panel items (aid 13); the panel's initial read walks into it.
    {"Shotbox", commondata(CD_AID, 13), 0, 0, Shotbox_tbl, nullptr, nullptr, -1, 0, IR_PANEL, 0},
    // Snapshot: the region selector sets the processor kind 3 and the snapshot region code.
    {"Snapshot", commondata(CD_EA, 0x21), 0, 0, Snapshot_tbl, nullptr, nullptr, -1, 0, 0, 0},
    {"SignalFormat", 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0},
    {"ScreenAspect", 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0},
    // Option: the panel reads its Setup tables.
    {"Option", 0, 0, 0, HiddenOption_tbl, nullptr, nullptr, -1, 0, IR_PANEL, 0},
    {"null", 0, 0, 0, nullptr, ktr_enc_nop, nullptr, -1, 0, 0, 0},
    {"Key Frame", 0, 0, 0, KeyFrame_tbl, nullptr, nullptr, -1, 0, 0x7E, 0},
    {"Frame Mem", commondata(CD_PID, 3), 0, 0, FrameMem_tbl, nullptr, nullptr, -1, 0, IR_SWR1 | IR_SWR2, 0},
    {"CCR", commondata(CD_PID, 3), 0x04, 0x0D, CCR_tbl, ktr_enc_defaultrecall, nullptr, -1, 0, 0, 0},
    {"Misc", commondata(CD_PID, 3), 0, 0, Misc_tbl, nullptr, nullptr, -1, 0, 0, 0},
    {"Aux/Mon", commondata(CD_PID, 3), 0, 0, AuxMon_tbl, nullptr, nullptr, -1, 0, 0, 0},
    {"Effect", commondata(CD_PID, 4), 0, 0, Effect_tbl, nullptr, nullptr, -1, 0, 0, 0},
    {"Device", PANEL_ITEMS, 0, 0, Device_tbl, nullptr, nullptr, -1, 0, 0, 0},
    {"Copy Swap", commondata(CD_PID, 3), 0, 0, CopySwap_tbl, nullptr, nullptr, -1, 0, 0, 0},
    {"Copy/Swap", commondata(CD_PID, 3), 0, 0, CopySwap_tbl, nullptr, nullptr, -1, 0, 0, 0},
    {"Macro", PANEL_ITEMS, 0, 0, Macro_tbl, nullptr, nullptr, -1, 0, 0, 0},
    {"MACRO", PANEL_ITEMS, 0, 0, Macro_tbl, nullptr, nullptr, -1, 0, 0, 0},
    {"MCRO", PANEL_ITEMS, 0, 0, Macro_tbl, nullptr, nullptr, -1, 0, 0, 0},
    {"Default", commondata(CD_EA, 0x20), 0, 0, Default_tbl, nullptr, nullptr, -1, 0, 0, 0},
    ktr_row_node("Register", 0, Register_tbl),
    bank("M/E-1 SUB", 5, true),
    bank("M/E-2 SUB", 6, true),
    bank("M/E-3 SUB", 7, true),
    bank("PGM/PST SUB", 4, true),
    bank("P/P SUB", 4, false),
    bank("M/E-1 BOTH", 0x71, true),
    bank("M/E-2 BOTH", 0x72, true),
    bank("M/E-3 BOTH", 0x73, true),
    bank("PGM/PST BOTH", 0x70, true),
    bank("P/P BOTH", 0x70, false),
    {"Router", PANEL_ITEMS, 0, 0, Router_tbl, nullptr, nullptr, -1, 0, IR_PANEL, 0},
    // The switchers' circuit boards as the settings give them.
    ktr_row_node("INFORMATION", 0, Information_tbl),
    {nullptr, 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0},
};
static_assert(sizeof(Topmenu_tbl) / sizeof(Topmenu_tbl[0]) == 67);
