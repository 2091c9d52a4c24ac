// The panel's eight GPI inputs: the action tables a port can take, the
// table a target and trigger choose, the display names, the port
// notification and the put of Action Set; the Device Interface top page
// (7325.0) and the GPI Input page (7325.1) that edits them.
#pragma once

#include "qx2/pages/engsetup/panel_tabs.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"

#include <cstddef>
#include <cstdint>

// One GPI input port as the page keeps it.
struct GpiInputPort {
    char number[4];   // "1" to "8"
    uint32_t trigger; // 0 NOP, 1 _LEVEL, 2 _RISING, 3 _FALLING, 4 _ANY, 255 not received yet
    int32_t kind;     // action kind; for _LEVEL the kind of the high value
    int32_t value;    // register, effect, macro or preference button number, 0 none
    uint32_t high, low;
    int32_t target;
    int32_t aux; // aux override: aux bus 1-48
    int32_t source; // aux override: source 1-80
    char name[64];
};
static_assert(sizeof(GpiInputPort) == 100);
static_assert(offsetof(GpiInputPort, trigger) == 4 && offsetof(GpiInputPort, target) == 24 &&
              offsetof(GpiInputPort, name) == 36);

// One action of a table; a row of kind -1 ends the table.
struct GpiInputActionRow {
    int32_t kind;
    char name[64]; // "?" stands for an entered number
    int32_t target;
    int32_t numkind; // 0 none, 1 register 1-99, 2 key snapshot 1-4, 5 effect 1-399, 9 prefs 1-16, 10 macro 1-250
    int32_t two;     // takes an aux bus and a source
    int32_t shown;
};
static_assert(sizeof(GpiInputActionRow) == 84);

// A shown row of the current action list.
struct GpiActionEntry {
    char number[4];
    const GpiInputActionRow *row;
};

struct GpiInputSrc {
    char number[4];
    char name[17];
};

constexpr uint32_t GPI_TRIG_NONE = 255;

extern GpiInputActionRow IN_SCU_ME1_notLevel_MP2[], IN_SCU_ME2_notLevel_MP2[], IN_SCU_ME3_notLevel_MP2[],
    IN_SCU_PP_notLevel_MP2[], IN_SCU_CMN_notLevel_rising_falling[], IN_SCU_CMN_notLevel_any_nop[], IN_SCU_CMN_Level[],
    IN_SCU_ME1_Level[], IN_SCU_ME2_Level[], IN_SCU_ME3_Level[], IN_SCU_PP_Level[], IN_SCU_NoAct[];

extern GpiInputPort PnlGpiIn[8], TmpPnlGpiIn;
extern GpiActionEntry PnlGpiInAct[49];
extern GpiInputActionRow *TmpPnlGpiInActList;
extern int PnlGpiInNowLine1, PnlGpiSrcNowNum, PnlGpiAuxNowNum;
extern const KnobDef *PnlGpiInNowKnob;
extern GpiInputSrc PnlGpiInputSrc[81], PnlGpiInputSrcdisp;
extern const char *const PnlGpiInTrigStr[5];
extern char SWRFrame[64], VQE1Frame[64], VQE2Frame[64], SWRLine[64], VQE1Line[64], VQE2Line[64];

// The five targets of the Target buttons, in the order of the editing
// lookup; the group before them holds IN_SCU_NoAct five times.
inline constexpr const char *kGpiTargetNames[5] = {"M/E-1", "M/E-2", "M/E-3", "P/P", "Common/Setup"};

// A field of hexadecimal digits with or without "0x", within 32 bits.
bool gpi_hex_field(const char *s, uint32_t *out);
// Shows or hides the "Simul" level action by the target switcher's model.
void panel_devinterface_gpiinput_simul_shown();
// The table of target t (0-4) for trigger trig, none above 4.
GpiInputActionRow *panel_devinterface_gpiinput_table_of(int t, uint32_t trig);
// The table of the group holding `table` for trigger trig, none when
// `table` is in no group.
GpiInputActionRow *panel_devinterface_gpiinput_group_table(const GpiInputActionRow *table, uint32_t trig);
// The target (0-4) whose group holds `table`, -1 for none (IN_SCU_NoAct).
int panel_devinterface_gpiinput_target_of(const GpiInputActionRow *table);
// Target button t (0-4): its tally, and the table of that target for the
// editing copy's trigger; none while no trigger is chosen.
GpiInputActionRow *panel_devinterface_gpiinput_trgtbtnsel(int t);
// Trigger Type button ("NOP", "_LEVEL", "_RISING", "_FALLING", "_ANY"):
// the editing copy takes the trigger and the tally is lit; the table of
// the current table's group for it, none outside the groups.
GpiInputActionRow *panel_devinterface_gpiinput_trigbtnsel(const char *value);
GpiInputActionRow *panel_devinterface_gpiinput_get_actlist(uint32_t trigger, int32_t kind, int32_t target);
// First shown row of that kind and target, else the end row; none
// without a table.
const GpiInputActionRow *panel_devinterface_gpiinput_get_actpoint(int32_t kind, int32_t target,
                                                                  const GpiInputActionRow *table);
void panel_devinterface_gpiinput_set_actname(GpiInputPort &port, const GpiInputActionRow *row,
                                             const GpiInputActionRow *table);
int32_t panel_devinterface_gpiinput_get_formatid_or_aspid(uint32_t code);
// Stores a port notification into ports; the port index 0-7 or -1.
int panel_devinterface_gpiinput_tlyset(const char *path, const char *value, GpiInputPort *ports);
// Stores a format-list notification; 0 when a unit took it, else -1.
int panel_devinterface_gpiinput_format_tlyset(const char *path, const char *value);
uint32_t panel_devinterface_gpiinput_get_format_core(const char *line, const char *frame);
uint32_t panel_devinterface_gpiinput_get_format(const GpiInputPort &port);
// Stores a source-list notification; the source number or -1.
int panel_devinterface_gpiinput_srctly(const char *value);
// The put line of Action Set for port (0-7) and the action row, or the
// missing items ("Target, Trigger Type"); 0 with the line, -1 with the
// missing items.
int panel_devinterface_gpiinput_putline(int port, const GpiInputPort &tmp, const GpiInputActionRow *row, char *out,
                                        size_t size);
// Action names that stay unset on the largest switchers.
extern const char *const KTR_6444X_Nothing_str[10];

extern const ButtonDef bt_engsetup_panel_devinterface[], bt_engsetup_panel_devinterface_gpiinput[];
extern const ListDef ls_engsetup_panel_devinterface_gpiinput[];
extern const KnobDef nb_engsetup_panel_devinterface_gpiinput_noreg[], nb_engsetup_panel_devinterface_gpiinput_reg[],
    nb_engsetup_panel_devinterface_gpiinput_prefs[], nb_engsetup_panel_devinterface_gpiinput_aux[];
extern const PageProcDef pc_engsetup_panel_devinterface, pc_engsetup_panel_devinterface_gpiinput;

int pc_engsetup_panel_devinterface_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_devinterface_create(int on);
int pc_engsetup_panel_devinterface_gpiinput_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_devinterface_gpiinput_create(int on);

// Back to the start-up state (tests).
void GpiInput_Reset();

inline constexpr PageTable PageRow_PnlDevInterface = {
    0x73250000, {"Engineering Setup", "Panel", "Device Interface"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 5},
     {OBJ_BT, bt_engsetup_panel_devinterface, 0}, {OBJ_PC, &pc_engsetup_panel_devinterface, 0}},
    0,
};
inline constexpr PageTable PageRow_PnlGpiInput = {
    0x73250001, {"Engineering Setup", "Panel", "Device Interface", "GPI Input"},
    {{OBJ_BA, &base_sub, 0x73250000}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 5},
     {OBJ_LS, ls_engsetup_panel_devinterface_gpiinput, 0}, {OBJ_BT, bt_engsetup_panel_devinterface_gpiinput, 0},
     {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_engsetup_panel_devinterface_gpiinput, 0}},
    0,
};
