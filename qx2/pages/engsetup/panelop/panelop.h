// The Operation tab of the panel's Engineering Setup: the Operation page
// (7326.0) with its Effect Mode (7326.2) and Button Tally (7326.9)
// sub-pages, and the sub-pages Vorla Pad Mode (7326.3), Custom Button
// (7326.4) with its two panel-model pages (7326.7, 7326.8), Sensitivity
// (7326.5) with Search Dial (7326.10), and Macro (7326.6). Each shows a
// settings list "Item" / "Setting" filled from the notifications of its
// setting paths.
#pragma once

#include "qx2/pages/engsetup/panel_tabs.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"

#include <cstdint>

// ---- the settings list the pages share
namespace panelop {

// How a row shows its notified value.
enum Shown : int {
    SHOW_VALUE,    // the value, at most `width` characters
    SHOW_ENABLE,   // "Enable" when the value begins with "t", else "Disable"
    SHOW_ONOFF,    // "On" when the value begins with "t", else "Off"
    SHOW_DISABLE_D, // "Disable" when the value begins with "D", else "Enable"
    SHOW_KEYSRC,   // "Key" when the value begins with "K", else "Video & Key"
    SHOW_SBUSNAME, // "S-Bus Type+Num" for "S-Bus Type+No.", else the value
};

// One row of a settings list: its item name, the path whose notification
// feeds it, how the value is shown and whether the notification also
// lights the page's local button of that path ("LOCAL@" path "#" value).
struct Row {
    const char *item;
    const char *path;
    int shown;
    int width;
    int inject;
};

// The text a row shows for value (at most n - 1 characters into out).
void shown_text(const Row &row, const char *value, char *out, int n);

// The shown texts of a page's rows; they stay while the program runs.
inline constexpr int kRows = 8, kText = 48;
using Texts = char[kRows][kText];

// Writes the item names and the shown texts of rows 0..n-1 into list 1.
void list_fill(const Row *rows, int n, Texts &shown);
// A notification: every row whose path is `path` takes the value, shows it
// and, when the row says so, lights the local button. 1 when a row took it.
int list_tly(const Row *rows, int n, Texts &shown, const char *path, const char *value);
// "LOCAL@" path "#" value, dispatched to the page at once.
void inject(const char *path, const char *value);
// "add" or "remove" (verb) of each path, in order.
void subscribe(const char *verb, const char *const *paths, int n);
// On a locked page, disables the buttons of ids (ended by 0).
void lock_buttons(const int *ids);

} // namespace panelop

// The sub-pages of the Operation tab (their shown texts back to empty).
namespace panelop {
void sub_reset();

} // namespace panelop

// ---- button tally state, shared by 7326.0 and 7326.9
extern const char *const tall_key_word[2]; // "Independ", "System"
extern char Tly_ButtonTally[12];
extern char system_tallytype[3];
extern char sel_Tly_ButtonTally[12];
extern char sel_system_tallytype[3];

// ---- Effect Mode state
extern uint16_t rewind1stkf_status; // bit 0 DDR/VTR, 1 MACRO, 2 P-Bus, 3 GPI
extern int kfduration;              // frames, from the DEV1 notification
extern const char *const EffectModeRegion[17];

// The Custom Button page's six Next Trans All flags (Bkgd, Key1-Key4, Key
// Priority).
extern int CustomButtonNextTransAll[6];

// Page procedures and tables.
extern const ListDef ls_engsetup_panel_operation[], ls_engsetup_panel_operation_effectmode[],
    ls_engsetup_panel_operation_vorlapadmode[], ls_engsetup_panel_operation_custombutton[],
    ls_engsetup_panel_operation_custombutton_gxn6444[], ls_engsetup_panel_operation_custombutton_gxn2444[],
    ls_engsetup_panel_operation_sensitivity[], ls_engsetup_panel_operation_sensitivity_search_dial[],
    ls_engsetup_panel_operation_macro[];
extern const ButtonDef bt_engsetup_panel_operation[], bt_engsetup_panel_operation_effectmode[],
    bt_engsetup_panel_operation_button_tally[], bt_engsetup_panel_operation_vorlapadmode[],
    bt_engsetup_panel_operation_custombutton[], bt_engsetup_panel_operation_custombutton_gxn6444[],
    bt_engsetup_panel_operation_custombutton_gxn2444[], bt_engsetup_panel_operation_sensitivity[],
    bt_engsetup_panel_operation_sensitivity_search_dial[], bt_engsetup_panel_operation_macro[];
extern const PageProcDef pc_engsetup_panel_operation, pc_engsetup_panel_operation_effectmode,
    pc_engsetup_panel_operation_button_tally, pc_engsetup_panel_operation_vorlapadmode,
    pc_engsetup_panel_operation_custombutton, pc_engsetup_panel_operation_custombutton_gxn6444,
    pc_engsetup_panel_operation_custombutton_gxn2444, pc_engsetup_panel_operation_sensitivity,
    pc_engsetup_panel_operation_sensitivity_search_dial, pc_engsetup_panel_operation_macro;

int pc_engsetup_panel_operation_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_operation_create(int on);
int pc_engsetup_panel_operation_effectmode_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_operation_effectmode_create(int on);
int pc_engsetup_panel_operation_button_tally_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_operation_button_tally_create(int on);

// The Default KF Duration entry's OK: a time code, or "T" and a signed
// time code added to the last reported duration; puts the result for the
// 17 regions.
void effectmode_kfduration_core(const void *value);

// Back to the start-up state (tests).
void PanelOperation_Reset();

inline constexpr PageTable PageRow_PnlOperation = {
    0x73260000, {"Engineering Setup", "Panel", "Operation"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 6},
     {OBJ_LS, ls_engsetup_panel_operation, 0}, {OBJ_BT, bt_engsetup_panel_operation, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_engsetup_panel_operation, 0}},
    0,
};

// A sub-page of the Operation tab: base_sub back to parent.
#define PANELOP_SUB(id, parent, ls, bt, pc, ...)                                                                    \
    PageTable                                                                                                      \
    {                                                                                                              \
        id, {"Engineering Setup", "Panel", "Operation", __VA_ARGS__},                                              \
            {{OBJ_BA, &base_sub, parent}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 6},               \
             {OBJ_LS, ls, 0}, {OBJ_BT, bt, 0}, {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc, 0}},                             \
            0,                                                                                                     \
    }

inline constexpr PageTable PageRow_PnlOperationEffectMode =
    PANELOP_SUB(0x73260002, 0x73260000, ls_engsetup_panel_operation_effectmode, bt_engsetup_panel_operation_effectmode,
                pc_engsetup_panel_operation_effectmode, "Effect Mode");
inline constexpr PageTable PageRow_PnlOperationButtonTally =
    PANELOP_SUB(0x73260009, 0x73260000, ls_non, bt_engsetup_panel_operation_button_tally,
                pc_engsetup_panel_operation_button_tally, "Button Tally");
inline constexpr PageTable PageRow_PnlOperationVorlaPadMode =
    PANELOP_SUB(0x73260003, 0x73260000, ls_engsetup_panel_operation_vorlapadmode,
                bt_engsetup_panel_operation_vorlapadmode, pc_engsetup_panel_operation_vorlapadmode, "Vorla Pad Mode");
inline constexpr PageTable PageRow_PnlOperationCustomButton =
    PANELOP_SUB(0x73260004, 0x73260000, ls_engsetup_panel_operation_custombutton,
                bt_engsetup_panel_operation_custombutton, pc_engsetup_panel_operation_custombutton, "Custom Button");
inline constexpr PageTable PageRow_PnlOperationCustomButtonGxn6444 =
    PANELOP_SUB(0x73260007, 0x73260004, ls_engsetup_panel_operation_custombutton_gxn6444,
                bt_engsetup_panel_operation_custombutton_gxn6444, pc_engsetup_panel_operation_custombutton_gxn6444,
                "Custom Button", "GXN-8444/6444");
inline constexpr PageTable PageRow_PnlOperationCustomButtonGxn2444 =
    PANELOP_SUB(0x73260008, 0x73260004, ls_engsetup_panel_operation_custombutton_gxn2444,
                bt_engsetup_panel_operation_custombutton_gxn2444, pc_engsetup_panel_operation_custombutton_gxn2444,
                "Custom Button", "GXN-2444 Button");
inline constexpr PageTable PageRow_PnlOperationSensitivity =
    PANELOP_SUB(0x73260005, 0x73260000, ls_engsetup_panel_operation_sensitivity,
                bt_engsetup_panel_operation_sensitivity, pc_engsetup_panel_operation_sensitivity, "Sensitivity");
inline constexpr PageTable PageRow_PnlOperationSearchDial =
    PANELOP_SUB(0x73260010, 0x73260005, ls_engsetup_panel_operation_sensitivity_search_dial,
                bt_engsetup_panel_operation_sensitivity_search_dial,
                pc_engsetup_panel_operation_sensitivity_search_dial, "Sensitivity", "Search Dial");
inline constexpr PageTable PageRow_PnlOperationMacro =
    PANELOP_SUB(0x73260006, 0x73260000, ls_engsetup_panel_operation_macro, bt_engsetup_panel_operation_macro,
                pc_engsetup_panel_operation_macro, "Macro");
#undef PANELOP_SUB
