// The System Config pages (7312.0-7312.2), the Format pages (7313.100, 7313.200) and
// the Aspect pages (7313.1-7313.3) of Engineering Setup, System.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/system/sys_pages.h"
#include "qx2/runtime/page.h"

#include <cstdint>

// Wires the System Config, Format and Aspect pages of Engineering Setup into the page system. The
// externs name the list, button and knob tables and the procedure of these pages, and the
// PageTable rows further down bind them to a page number and a title path, one object per slot. A
// sub page also gives its parent's number in the base slot. The notify functions take a path and a
// value, and their result tells whether the path belonged to that group of pages.
extern const ListDef ls_engsetup_system_sysconf[], ls_engsetup_system_sysconf_4vqe[];
extern const ListDef ls_engsetup_system_sysconf_pnlassign[], ls_engsetup_system_sysconf_pnlassign_4vqe[];
extern const ListDef ls_engsetup_system_sysconf_swrassign[], ls_engsetup_system_sysconf_swrassign_4vqe[];
extern const ButtonDef bt_engsetup_system_sysconf[], bt_engsetup_system_sysconf_pnlassign[];
extern const ButtonDef bt_engsetup_system_sysconf_swrassign[], bt_engsetup_system_sysconf_swrassign_4vqe[];
extern const KnobDef nb_engsetup_system_sysconf_swrassign[];
extern const PageProcDef pc_engsetup_system_sysconf, pc_engsetup_system_sysconf_pnlassign,
    pc_engsetup_system_sysconf_swrassign;
// The notification handlers of the three System Config pages (Setup
// Target on the main page only); which one ran: 0 none, 1 Panel Assign,
// 2 Switcher Assign, 3 System Operation Mode, 4 Setup Target, 5 S-Bus
// Remote, 6 FM data port.
int sysconf_notify(const char *path, const char *value, int main_page);
// The question Execute asks: the long one while an edited data port that
// differs from the reported one reads "Enable".
const char *sysconf_execute_question();

extern const ListDef ls_engsetup_system_format[];
extern const ButtonDef bt_engsetup_system_format[];
extern const KnobDef nb_engsetup_system_format[];
extern const PageProcDef pc_engsetup_system_format;
// Pane ids of the open signal-format, FC Input 1-8 and FC Input 9-16 pop-ups, in that order; -1
// while that pop-up is closed. The answer of a closing pane is matched against them.
extern int Popup_PaneID, Popup_PaneID2, Popup_PaneID3;
extern const ListDef ls_engsetup_system_format2[];
extern const ButtonDef bt_engsetup_system_format2[];
extern const PageProcDef pc_engsetup_system_format2;
// The Format page's tallies; 1 when the path was one of them.
int format_notify(const char *path, const char *value);

extern const ButtonDef bt_engsetup_system_format_aline[], bt_engsetup_system_format_switcher[],
    bt_engsetup_system_format_vqe[];
extern const KnobDef nb_engsetup_system_format_aline[], nb_engsetup_system_format_switcher[],
    nb_engsetup_system_format_vqe[];
extern const PageProcDef pc_engsetup_system_format_aline, pc_engsetup_system_format_switcher,
    pc_engsetup_system_format_vqe;
// The Aspect pages' tallies; 1 when the path was one of them.
int aspect_notify(const char *path, const char *value);

// The row names no list of its own: two tables, plain and _4vqe, are declared above and ls_non
// holds the slot, so the one that applies has to be put up apart from this row.
inline constexpr PageTable PageRow_SysConfig = {
    0x73120000, {"Engineering Setup", "System", "System Config"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 1}, {OBJ_HF, hf_engsetup_system, 2},
     {OBJ_LS, ls_non, 0}, {OBJ_BT, bt_engsetup_system_sysconf, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_engsetup_system_sysconf, 0}},
    0,
};
// The last value of the base slot is the parent's page number, so it has to follow
// PageRow_SysConfig if that number changes.
inline constexpr PageTable PageRow_SysConfigPnlAssign = {
    0x73120001, {"Engineering Setup", "System", "System Config", "Panel Assign"},
    {{OBJ_BA, &base_sub, 0x73120000}, {OBJ_VF, vf_engsetup, 1}, {OBJ_HF, hf_engsetup_system, 2},
     {OBJ_LS, ls_non, 0}, {OBJ_BT, bt_engsetup_system_sysconf_pnlassign, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_engsetup_system_sysconf_pnlassign, 0}},
    0,
};
// The buttons exist in two tables here as well, so bt_non holds their slot too; the single knob
// table stays in the row.
inline constexpr PageTable PageRow_SysConfigSwrAssign = {
    0x73120002, {"Engineering Setup", "System", "System Config", "Switcher Assign"},
    {{OBJ_BA, &base_sub, 0x73120000}, {OBJ_VF, vf_engsetup, 1}, {OBJ_HF, hf_engsetup_system, 2},
     {OBJ_LS, ls_non, 0}, {OBJ_BT, bt_non, 0}, {OBJ_NB, nb_engsetup_system_sysconf_swrassign, 0},
     {OBJ_PC, &pc_engsetup_system_sysconf_swrassign, 0}},
    0,
};
// List, buttons and knob are fixed in this row. The page number must equal what page_id() in
// sys_format.cc returns while Fc is false, because the setup lock is asked about that number.
inline constexpr PageTable PageRow_SysFormat = {
    0x73130100, {"Engineering Setup", "System", "Format"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 1}, {OBJ_HF, hf_engsetup_system, 3},
     {OBJ_LS, ls_engsetup_system_format, 0}, {OBJ_BT, bt_engsetup_system_format, 0},
     {OBJ_NB, nb_engsetup_system_format, 0}, {OBJ_PC, &pc_engsetup_system_format, 0}},
    0,
};
// Has the same titles and the same knob table as the plain Format page; number, list, buttons and
// procedure differ. page_id() returns this number while Fc is true.
inline constexpr PageTable PageRow_SysFormat2 = {
    0x73130200, {"Engineering Setup", "System", "Format"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 1}, {OBJ_HF, hf_engsetup_system, 3},
     {OBJ_LS, ls_engsetup_system_format2, 0}, {OBJ_BT, bt_engsetup_system_format2, 0},
     {OBJ_NB, nb_engsetup_system_format, 0}, {OBJ_PC, &pc_engsetup_system_format2, 0}},
    0,
};
// This number also appears as text in the Aspect button of both Format button tables, "#73130001",
// so the two must change together.
inline constexpr PageTable PageRow_SysAspect = {
    0x73130001, {"Engineering Setup", "System", "Format", "Aspect"},
    {{OBJ_BA, &base_sub, 0x73130000}, {OBJ_VF, vf_engsetup, 1}, {OBJ_HF, hf_engsetup_system, 3},
     {OBJ_LS, ls_non, 0}, {OBJ_BT, bt_engsetup_system_format_aline, 0},
     {OBJ_NB, nb_engsetup_system_format_aline, 0}, {OBJ_PC, &pc_engsetup_system_format_aline, 0}},
    0,
};
// Its parent is the Aspect page, 0x73130001, not Format, which makes it one title deeper.
inline constexpr PageTable PageRow_SysSwitcherAspect = {
    0x73130002, {"Engineering Setup", "System", "Format", "Aspect", "Switcher Aspect"},
    {{OBJ_BA, &base_sub, 0x73130001}, {OBJ_VF, vf_engsetup, 1}, {OBJ_HF, hf_engsetup_system, 3},
     {OBJ_LS, ls_non, 0}, {OBJ_BT, bt_engsetup_system_format_switcher, 0},
     {OBJ_NB, nb_engsetup_system_format_switcher, 0}, {OBJ_PC, &pc_engsetup_system_format_switcher, 0}},
    0,
};
inline constexpr PageTable PageRow_SysVqeAspect = {
    0x73130003, {"Engineering Setup", "System", "Format", "Aspect", "VQE Aspect"},
    {{OBJ_BA, &base_sub, 0x73130001}, {OBJ_VF, vf_engsetup, 1}, {OBJ_HF, hf_engsetup_system, 3},
     {OBJ_LS, ls_non, 0}, {OBJ_BT, bt_engsetup_system_format_vqe, 0},
     {OBJ_NB, nb_engsetup_system_format_vqe, 0}, {OBJ_PC, &pc_engsetup_system_format_vqe, 0}},
    0,
};
