// The panel's eight GPI outputs: the action tables by source and trigger,
// the port notification, the display names and the put of Action Set; the
// GPI Output page (7325.3) that edits them.
#pragma once

#include "qx2/pages/engsetup/devif/gpi_input.h"

#include <cstddef>
#include <cstdint>

// One output action; a row of kind -1 ends the table.
struct GpiOutputActionRow {
    int32_t kind;
    char name[64]; // "?" stands for an entered number
    int32_t target;
    int32_t numkind; // 0 none, 2 key snapshot number, 9 preference number
    int32_t shown;
};
static_assert(sizeof(GpiOutputActionRow) == 80);

// One GPI output port as the page keeps it.
struct GpiOutputPort {
    char number[4];   // "1" to "8"
    uint32_t trigger; // 0 NOP, 1 Status, 2 _RISING, 3 _FALLING, 4 _ANY, 255 not received yet
    const GpiOutputActionRow *row;
    const GpiOutputActionRow *table;
    int32_t value;   // register or preference number, 0 none
    char pulse[4];   // pulse width in decimal, "0" none
    uint32_t timing; // 0 "F1", 1 "F2", 2 "-", 255 not received yet
    char name[64];
};

// A shown row of the output action list.
struct GpiOutActionEntry {
    char number[4];
    const GpiOutputActionRow *row;
};

extern const GpiOutputActionRow OUT_SCU_NoAct[], OUT_SCU_ME1_notStatus[], OUT_SCU_ME1_Status[], OUT_SCU_ME2_notStatus[],
    OUT_SCU_ME2_Status[], OUT_SCU_ME3_notStatus[], OUT_SCU_ME3_Status[], OUT_SCU_PP_notStatus[], OUT_SCU_PP_Status[],
    OUT_SCU_CMN_notStatus[], OUT_SCU_CMN_Status[];

extern GpiOutputPort PnlGpiOut[8], TmpPnlGpiOut;
extern GpiOutActionEntry PnlGpiOutAct[22];
extern const KnobDef *PnlGpiOutNowKnob;
extern const char *const PnlGpiOutTrigStr[5];
extern const char *const PnlGpiOutTimingStr[3];
inline constexpr const char *kGpiOutSourceNames[5] = {"M/E-1", "M/E-2", "M/E-3", "P/P", "Common"};

// The table of a stored action, none when no table fits.
const GpiOutputActionRow *panel_devinterface_gpioutput_get_actlist(uint32_t trigger, int32_t kind, int32_t target);
// The table of source s (0-4) for the trigger: Status the second of the pair.
const GpiOutputActionRow *panel_devinterface_gpioutput_table_of(int s, uint32_t trigger);
// The source (0-4) whose pair holds table, -1 for none.
int panel_devinterface_gpioutput_source_of(const GpiOutputActionRow *table);
void panel_devinterface_gpioutput_set_actname(GpiOutputPort &port);
// Stores a port notification into ports; the port index 0-7 or -1.
int panel_devinterface_gpioutput_tlyset(const char *path, const char *value, GpiOutputPort *ports);
// The put line of Action Set for the editing copy with the action-list
// cursor at cursor, or the missing items; 0 with the line, -1 with the
// items.
int panel_devinterface_gpioutput_putline(GpiOutputPort &tmp, int cursor, char *out, size_t size);

extern const ButtonDef bt_engsetup_panel_devinterface_gpioutput[];
extern const ListDef ls_engsetup_panel_devinterface_gpioutput[];
extern const KnobDef nb_engsetup_panel_devinterface_gpioutput_noreg[], nb_engsetup_panel_devinterface_gpioutput_reg[],
    nb_engsetup_panel_devinterface_gpioutput_noreg_st[], nb_engsetup_panel_devinterface_gpioutput_reg_st[],
    nb_engsetup_panel_devinterface_gpioutput_noreg_any[], nb_engsetup_panel_devinterface_gpioutput_reg_any[];
extern const PageProcDef pc_engsetup_panel_devinterface_gpioutput;

int pc_engsetup_panel_devinterface_gpioutput_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_devinterface_gpioutput_create(int on);

// Back to the start-up state (tests).
void GpiOutput_Reset();

inline constexpr PageTable PageRow_PnlGpiOutput = {
    0x73250003, {"Engineering Setup", "Panel", "Device Interface", "GPI Output"},
    {{OBJ_BA, &base_sub, 0x73250000}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 5},
     {OBJ_LS, ls_engsetup_panel_devinterface_gpioutput, 0}, {OBJ_BT, bt_engsetup_panel_devinterface_gpioutput, 0},
     {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_engsetup_panel_devinterface_gpioutput, 0}},
    0,
};
