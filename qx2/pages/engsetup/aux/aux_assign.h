// The Aux Assign tab of the Panel folder: the Aux Assign page (7323.0), which
// gives each of the 128 aux delegation buttons its bus, and the router-mode
// pages behind it: RTR Mode Setting (7323.1), Source Table Assign (7323.2),
// Table Assign (7323.3) and Level Button Assign (7323.4). Every setting lives
// in the daemon; the pages show it from the notifications and change it
// with puts.
#pragma once

#include "qx2/pages/engsetup/panel_tabs.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"

#include <cstddef>
#include <cstdint>

// ---- Aux Assign (7323.0)
struct AuxAssignRec {
    char number[4];
    char bus[17];
    int32_t inhibit;
};
struct AuxSourceRec {
    char number[4];
    char bus[17];
    int32_t unavailable;
};
extern AuxAssignRec AuxAssign[128];
extern AuxSourceRec AuxSource[256];
extern int AuxSourceMax, AuxAssignSelect;

void auxassign_list(const char *value);
void auxassign_buslist(const char *name);
void auxassign_inhibit_tly(const char *value);
void auxassign_set();
void auxassign_inhibit_sel();
void auxassign_bus_buttons(int row);

extern const ListDef ls_engsetup_panel_auxassign[];
extern const ButtonDef bt_engsetup_panel_auxassign[];
extern const KnobDef nb_engsetup_panel_auxassign[];
extern const PageProcDef pc_engsetup_panel_auxassign;
int pc_engsetup_panel_auxassign_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_auxassign_create(int on);

// ---- RTR Mode Setting (7323.1) and Source Table Assign (7323.2)
struct RtrAssignRec {
    char number[4];
    char dest[17];
    char table[3];
    char ss[8];
    int32_t dest_index;
    int32_t inhibit;
};
// A router destination or source as the router lists it.
struct RtrNameRec {
    char number[6];
    char name[17];
};
struct RtrSrcTblRec {
    char number[3];
    char xpt_shift[17];
    char ex_xpt_shift[17];
};
extern RtrAssignRec RtrAssign[128];
extern int RtrDestMax, RtrAssignListSel, RtrDestListSel, RtrSrcTblValue, RtrKnobNum;
extern RtrSrcTblRec RtrSrcTbl[5];
extern int RtrSrcTblSelNo;

void auxassign_rtrdestlist(const char *name);
void auxassign_rtrdestassign(const char *value);
void auxassign_rtrtableset_tly(const char *value);
void auxassign_rtrssenable_tly(const char *value);
void rtrassign_destassign_set();
void rtrassign_destinhibit_set();
void rtrassign_srctable_set();
void rtrassign_rtrssenable_set();
void rtrassign_destassignlistsel(int row);
void rtrassign_knob_destassign(int v);
void rtrassign_srctblsel(int table);
void rtrassign_srctbllistsel(int row);

extern const ListDef ls_engsetup_panel_auxassign_rtrmodeset[];
extern const ButtonDef bt_engsetup_panel_auxassign_rtrmodeset[];
extern const KnobDef nb_engsetup_panel_auxassign_rtrmodeset[];
extern const KnobDef nb_engsetup_panel_auxassign_rtrmodeset_sourcetable[];
extern const PageProcDef pc_engsetup_panel_auxassign_rtrmodeset;
int pc_engsetup_panel_auxassign_rtrmodeset_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_auxassign_rtrmodeset_create(int on);

extern const ListDef ls_engsetup_panel_auxassign_rtrmodeset_sourcetableassign[];
extern const ButtonDef bt_engsetup_panel_auxassign_rtrmodeset_sourcetableassign[];
extern const PageProcDef pc_engsetup_panel_auxassign_rtrmodeset_sourcetableassign;
int pc_engsetup_panel_auxassign_rtrmodeset_sourcetableassign_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx,
                                                                  intptr_t dx);
int pc_engsetup_panel_auxassign_rtrmodeset_sourcetableassign_create(int on);

// ---- Table Assign (7323.3) and Level Button Assign (7323.4)
struct TblAssignRec {
    char number[4];
    char source[17];
    int32_t source_index;
    int32_t inhibit;
};
struct RtrLvlBtnRec {
    char number[4];
    char level[8][4];
    int32_t mask;
};
extern TblAssignRec TblAssign[5][128];
extern RtrNameRec RtrSource[1024];
extern int RtrSourceMax, TblAssignListSel, RtrSourceListSel, RtrSrcTblSelect;
extern RtrLvlBtnRec RtrLvlBtnAssign[4];
extern int LblBtnAssignListSel;

void auxassign_rtrsrclist(const char *name);
void auxassign_rtrsrcassign(const char *value);
void auxassign_rtrsrcassinlist(const char *value);
void rtrassign_srcassign_set();
void rtrassign_srcinhibit_set();
void rtrassign_srctblsel_2(int n);
void auxassign_levelbuttonassign_list();
void auxassign_rtrlevel_set(int bit);

extern const ListDef ls_engsetup_panel_auxassign_rtrmodeset_sourcetableassign_tableassign[];
extern const ButtonDef bt_engsetup_panel_auxassign_rtrmodeset_sourcetableassign_tableassign[];
extern const KnobDef nb_engsetup_panel_auxassign_rtrmodeset_sourcetableassign_tableassign[];
extern const PageProcDef pc_engsetup_panel_auxassign_rtrmodeset_sourcetableassign_tableassign;
int pc_engsetup_panel_auxassign_rtrmodeset_sourcetableassign_tableassign_proc(int msg, intptr_t ax, intptr_t bx,
                                                                              intptr_t cx, intptr_t dx);
int pc_engsetup_panel_auxassign_rtrmodeset_sourcetableassign_tableassign_create(int on);

extern const ListDef ls_engsetup_panel_auxassign_rtrmodeset_lvlbtnassign[];
extern const ButtonDef bt_engsetup_panel_auxassign_rtrmodeset_lvlbtnassign[];
extern const PageProcDef pc_engsetup_panel_auxassign_rtrmodeset_lvlbtnassign;
int pc_engsetup_panel_auxassign_rtrmodeset_lvlbtnassign_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx,
                                                             intptr_t dx);
int pc_engsetup_panel_auxassign_rtrmodeset_lvlbtnassign_create(int on);

// ---- shared by the pages of the tab
namespace auxpage {
// A whole decimal field within lo..hi; false for anything else (empty,
// signs, trailing characters, out of range).
bool field_num(const char *text, int lo, int hi, int *out);
// Copies value into buf and splits it at the commas into exactly n fields;
// false (logged with the page's name) for another count or an over-long
// value.
bool split_exact(const char *page, const char *value, char *buf, size_t size, char **f, int n);
// One name of a streamed router list: "KILL" empties it (returns -1 with
// *max 0), a name already listed keeps its row, a new name takes row *max
// (refused past 1023, -2); the row's number text and its name cut to 16
// characters are stored. Returns the row.
int namelist_put(RtrNameRec *rows, int *max, const char *name, const char *page);
} // namespace auxpage

// Back to the start-up state (tests).
void AuxPages_Reset();

inline constexpr PageTable PageRow_PnlAuxAssign = {
    0x73230000, {"Engineering Setup", "Panel", "Aux Assign"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 3},
     {OBJ_LS, ls_engsetup_panel_auxassign, 0}, {OBJ_BT, bt_engsetup_panel_auxassign, 0},
     {OBJ_NB, nb_engsetup_panel_auxassign, 0}, {OBJ_PC, &pc_engsetup_panel_auxassign, 0}},
    0,
};
inline constexpr PageTable PageRow_PnlRtrModeSetting = {
    0x73230001, {"Engineering Setup", "Panel", "Aux Assign", "RTR Mode Setting"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 3},
     {OBJ_LS, ls_engsetup_panel_auxassign_rtrmodeset, 0}, {OBJ_BT, bt_engsetup_panel_auxassign_rtrmodeset, 0},
     {OBJ_NB, nb_engsetup_panel_auxassign_rtrmodeset, 0}, {OBJ_PC, &pc_engsetup_panel_auxassign_rtrmodeset, 0}},
    0,
};
inline constexpr PageTable PageRow_PnlRtrSourceTableAssign = {
    0x73230002, {"Engineering Setup", "Panel", "Aux Assign", "RTR Mode Setting", "Source Table Assign"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 3},
     {OBJ_LS, ls_engsetup_panel_auxassign_rtrmodeset_sourcetableassign, 0},
     {OBJ_BT, bt_engsetup_panel_auxassign_rtrmodeset_sourcetableassign, 0},
     {OBJ_PC, &pc_engsetup_panel_auxassign_rtrmodeset_sourcetableassign, 0}},
    0,
};
inline constexpr PageTable PageRow_PnlRtrTableAssign = {
    0x73230003,
    {"Engineering Setup", "Panel", "Aux Assign", "RTR Mode Setting", "Source Table Assign", "Table Assign"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 3},
     {OBJ_LS, ls_engsetup_panel_auxassign_rtrmodeset_sourcetableassign_tableassign, 0},
     {OBJ_BT, bt_engsetup_panel_auxassign_rtrmodeset_sourcetableassign_tableassign, 0},
     {OBJ_NB, nb_engsetup_panel_auxassign_rtrmodeset_sourcetableassign_tableassign, 0},
     {OBJ_PC, &pc_engsetup_panel_auxassign_rtrmodeset_sourcetableassign_tableassign, 0}},
    0,
};
inline constexpr PageTable PageRow_PnlRtrLevelButtonAssign = {
    0x73230004, {"Engineering Setup", "Panel", "Aux Assign", "RTR Mode Setting", "Level Button Assign"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 3},
     {OBJ_LS, ls_engsetup_panel_auxassign_rtrmodeset_lvlbtnassign, 0},
     {OBJ_BT, bt_engsetup_panel_auxassign_rtrmodeset_lvlbtnassign, 0},
     {OBJ_PC, &pc_engsetup_panel_auxassign_rtrmodeset_lvlbtnassign, 0}},
    0,
};
