// The smaller Xpt Assign sub pages: Src Name/LCD Color (7322.6), Table
// Copy (7322.8), Name Export (7322.9), Side Flags Button Assign (7322.10)
// and Mixer Xpt Assign (7322.11).
#pragma once

#include "qx2/pages/engsetup/panel_tabs.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/pages/engsetup/xpt/xpt_data.h"
#include "qx2/runtime/page.h"

// ---- Src Name/LCD Color

extern const ListDef ls_engsetup_panel_xptassign_namecolor[];
// The tables are declared without a bound, so code that includes this header cannot take their
// size with sizeof and has to find the end from the contents. The list, button and knob tables in
// xpt_sub.cc close with an end row for this purpose.
extern const ButtonDef bt_engsetup_panel_xptassign_namecolor[];
extern const KnobDef nb_engsetup_panel_xptassign_namecolor[];
extern const PageProcDef pc_engsetup_panel_xptassign_namecolor;
extern int XptSourceNum, XptUPDNameColor;
// The Source@List notification on this page; -1 when refused.
int xptassign_namecolor_src_tly(const char *value);
// The keyboard's OK: names the selected sources.
void xptassign_namecolor_srcname_core(const char *text);
// Page procedures share this signature so that a PageProcDef can hold any of them. The arguments
// are intptr_t because the same slot carries a plain number for one message and a text pointer for
// another.
int pc_engsetup_panel_xptassign_namecolor_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_xptassign_namecolor_create(int on);

// ---- Table Copy

struct SubTableRec {
    // Two digits and the terminator fit here, which covers table numbers up to 14. The name below
    // takes seven characters and its terminator, so "Table14" just fits and one more character
    // would not.
    char number[3];
    char name[8];
};
// The source list is one entry longer than the destination list. Index 14 is valid for SubTableSrc
// but lies past the end of SubTableDst, so a selection in one must not be used unchecked as an
// index into the other.
extern const SubTableRec SubTableSrc[15], SubTableDst[14];
extern int SubTableSrcSelect, SubTableDstSelect, SubTable_Copy_PaneID;
extern const ListDef ls_engsetup_panel_xptassign_copy[];
extern const ButtonDef bt_engsetup_panel_xptassign_copy[];
extern const KnobDef nb_engsetup_panel_xptassign_copy[];
extern const PageProcDef pc_engsetup_panel_xptassign_copy;
int pc_engsetup_panel_xptassign_copy_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_xptassign_copy_create(int on);

// ---- Name Export

extern int StationID;
// Holds at most three characters plus the terminator.
extern char statidbuf[4];
extern const ListDef ls_engsetup_panel_xptassign_nameexport[];
extern const ButtonDef bt_engsetup_panel_xptassign_nameexport[];
extern const KnobDef nb_engsetup_panel_xptassign_nameexport[];
extern const PageProcDef pc_engsetup_panel_xptassign_nameexport;
int pc_engsetup_panel_xptassign_nameexport_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_xptassign_nameexport_create(int on);

// ---- Side Flags Button Assign

extern const ButtonDef bt_engsetup_panel_xptassign_sideflagsassign[];
extern const PageProcDef pc_engsetup_panel_xptassign_sideflagsassign;
void sideflagsassign_buttons();
int pc_engsetup_panel_xptassign_sideflagsassign_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_xptassign_sideflagsassign_create(int on);

// ---- Mixer Xpt Assign

extern int MixerXptNoSelect;
extern const ListDef ls_engsetup_panel_xptassign_mixerxptassign[];
extern const ButtonDef bt_engsetup_panel_xptassign_mixerxptassign[];
extern const KnobDef nb_engsetup_panel_xptassign_mixerxptassign[];
extern const PageProcDef pc_engsetup_panel_xptassign_mixerxptassign;
int pc_engsetup_panel_xptassign_mixerxptassign_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_xptassign_mixerxptassign_create(int on);

// Fills in what the list-bearing pages share: base page 0x73220000, the two tab strips and the
// first three path names. The list, button and knob arguments are arrays and become pointers by
// themselves, while pc is a single object whose address the macro takes, so pass it without an
// ampersand.
#define XPT_SUB_ROW(id, name, ls, bt, nb, pc)                                                                     \
    PageTable                                                                                                      \
    {                                                                                                              \
        id, {"Engineering Setup", "Panel", "Xpt Assign", name},                                                    \
            {{OBJ_BA, &base_sub, 0x73220000}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 2},          \
             {OBJ_LS, ls, 0}, {OBJ_BT, bt, 0}, {OBJ_NB, nb, 0}, {OBJ_PC, &pc, 0}},                                 \
            0,                                                                                                     \
    }

// The low half of the id spells the sub page number in decimal digits: 7322.6 is 0x73220006, and
// 7322.10 is 0x73220010 rather than 0x7322000A. Jump buttons name a page by the same digits, as
// "#73220006" does. Being inline, the row is one object however many sources include the header.
inline constexpr PageTable PageRow_PnlXptSrcNameColor =
    XPT_SUB_ROW(0x73220006, "Src Name/LCD Color", ls_engsetup_panel_xptassign_namecolor,
                bt_engsetup_panel_xptassign_namecolor, nb_engsetup_panel_xptassign_namecolor,
                pc_engsetup_panel_xptassign_namecolor);
inline constexpr PageTable PageRow_PnlXptTableCopy =
    XPT_SUB_ROW(0x73220008, "Table Copy", ls_engsetup_panel_xptassign_copy, bt_engsetup_panel_xptassign_copy,
                nb_engsetup_panel_xptassign_copy, pc_engsetup_panel_xptassign_copy);
inline constexpr PageTable PageRow_PnlXptNameExport =
    XPT_SUB_ROW(0x73220009, "Name Export", ls_engsetup_panel_xptassign_nameexport,
                bt_engsetup_panel_xptassign_nameexport, NB_Non, pc_engsetup_panel_xptassign_nameexport);
// Written out by hand because the macro puts an OBJ_LS entry in each row and this page has no list
// table. It therefore has six object entries where the macro rows have seven.
inline constexpr PageTable PageRow_PnlXptSideFlagsButtonAssign = {
    0x73220010, {"Engineering Setup", "Panel", "Xpt Assign", "Side Flags Button Assign"},
    {{OBJ_BA, &base_sub, 0x73220000}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 2},
     {OBJ_BT, bt_engsetup_panel_xptassign_sideflagsassign, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_engsetup_panel_xptassign_sideflagsassign, 0}},
    0,
};
inline constexpr PageTable PageRow_PnlXptMixerXptAssign =
    XPT_SUB_ROW(0x73220011, "Mixer Xpt Assign", ls_engsetup_panel_xptassign_mixerxptassign,
                bt_engsetup_panel_xptassign_mixerxptassign, nb_engsetup_panel_xptassign_mixerxptassign,
                pc_engsetup_panel_xptassign_mixerxptassign);
#undef XPT_SUB_ROW
