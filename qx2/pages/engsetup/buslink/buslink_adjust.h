// The adjust pages below the External Bus Link page: Link Matrix Adjust
// (7321.4) sets each router matrix's source start, destination start and
// level; Link Table Adjust (7321.5) which router source follows each main
// crosspoint in the matrix of the chosen link; Link Bus Adjust (7321.6)
// the master bus and the linked destination of one link. They keep the
// records of buslink.h.
#pragma once

#include "qx2/pages/engsetup/buslink/buslink.h"

// List 1 of Link Table Adjust and Link Bus Adjust: the one link shown, in
// the columns of the External Bus Link list.
inline constexpr ListDef BuslinkLinkRowList = {.id = 1, .columns = 5, .rows = 1, .x = 100, .y = 80,
                                               .caption = {"Link", "Master Bus", "Matrix", "Linked", "Destination"},
                                               .width = {50, 160, 60, 60, 160}, .single = 1, .report_only = 1};

extern int CurrentMatrix1, TmpMatrixLevel1, PanConExtMatNowline2, PanConExtMatNowline3;
extern int CurrentLink1, CurrentMatrix2, PanConExtMatTabNowline2, PanConExtMatTabNowline3;
extern int CurrentLink2, CurrentMatrix3, PanConExtLinNowline2, PanConExtLinNowline3, LinkedDestSet;
extern int InternalBusGrayoutInf[128];

// The signal name of main index n (0-127) on Link Table Adjust: the key
// source for a link whose master bus is a key source bus (*key = 1), else
// the video source (*key = 0); "Undefined" for none. A main without a
// video or key source (*key = -1) leaves the column header as it is.
const char *panel_config_extbuslink_linkmatrixadj_linktableadj_get_signalname(int n, int *key);
// Internal Bus list of Link Bus Adjust from the master-bus names (cut,
// greyed or left empty by the switcher type and the Multi Program 2 banks).
void panel_config_extbuslink_linkbusadj_internalbus_listdisp();
// Master Bus Set disabled on a greyed Internal Bus row (unless locked).
void panel_config_extbuslink_linkbusadj_buttondisp();
// Destination list of Link Bus Adjust for the shown link's matrix.
void panel_config_extbuslink_linkbusadj_dst_listdisp();

// Page state back to the start-up values (tests).
void BuslinkAdjust_Reset();

extern const ListDef ls_engsetup_panel_config_extbuslink_linkmatrixadj[];
extern const ButtonDef bt_engsetup_panel_config_extbuslink_linkmatrixadj[];
extern const KnobDef nb_engsetup_panel_config_extbuslink_linkmatrixadj[];
extern const PageProcDef pc_engsetup_panel_config_extbuslink_linkmatrixadj;
int pc_engsetup_panel_config_extbuslink_linkmatrixadj_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx,
                                                          intptr_t dx);
int pc_engsetup_panel_config_extbuslink_linkmatrixadj_create(int on);

extern const ListDef ls_engsetup_panel_config_extbuslink_linkmatrixadj_linktableadj[];
extern const ButtonDef bt_engsetup_panel_config_extbuslink_linkmatrixadj_linktableadj[];
extern const KnobDef nb_engsetup_panel_config_extbuslink_linkmatrixadj_linktableadj[];
extern const PageProcDef pc_engsetup_panel_config_extbuslink_linkmatrixadj_linktableadj;
int pc_engsetup_panel_config_extbuslink_linkmatrixadj_linktableadj_proc(int msg, intptr_t ax, intptr_t bx,
                                                                       intptr_t cx, intptr_t dx);
int pc_engsetup_panel_config_extbuslink_linkmatrixadj_linktableadj_create(int on);

extern const ListDef ls_engsetup_panel_config_extbuslink_linkbusadj[];
extern const ButtonDef bt_engsetup_panel_config_extbuslink_linkbusadj[];
extern const KnobDef nb_engsetup_panel_config_extbuslink_linkbusadj[];
extern const PageProcDef pc_engsetup_panel_config_extbuslink_linkbusadj;
int pc_engsetup_panel_config_extbuslink_linkbusadj_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_config_extbuslink_linkbusadj_create(int on);

inline constexpr PageTable PageRow_PnlLinkMatrixAdjust = {
    0x73210004,
    {"Engineering Setup", "Panel", "Config", "Link/Program Button", "External Bus Link", "Link Matrix Adjust"},
    {{OBJ_BA, &base_sub, 0x73210003}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 1},
     {OBJ_LS, ls_engsetup_panel_config_extbuslink_linkmatrixadj, 0},
     {OBJ_BT, bt_engsetup_panel_config_extbuslink_linkmatrixadj, 0},
     {OBJ_NB, nb_engsetup_panel_config_extbuslink_linkmatrixadj, 0},
     {OBJ_PC, &pc_engsetup_panel_config_extbuslink_linkmatrixadj, 0}},
    0,
};
inline constexpr PageTable PageRow_PnlLinkTableAdjust = {
    0x73210005,
    {"Engineering Setup", "Panel", "Config", "Link/Program Button", "External Bus Link", "Link Matrix Adjust",
     "Link Table Adjust"},
    {{OBJ_BA, &base_sub, 0x73210004}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 1},
     {OBJ_LS, ls_engsetup_panel_config_extbuslink_linkmatrixadj_linktableadj, 0},
     {OBJ_BT, bt_engsetup_panel_config_extbuslink_linkmatrixadj_linktableadj, 0},
     {OBJ_NB, nb_engsetup_panel_config_extbuslink_linkmatrixadj_linktableadj, 0},
     {OBJ_PC, &pc_engsetup_panel_config_extbuslink_linkmatrixadj_linktableadj, 0}},
    0,
};
inline constexpr PageTable PageRow_PnlLinkBusAdjust = {
    0x73210006,
    {"Engineering Setup", "Panel", "Config", "Link/Program Button", "External Bus Link", "Link Bus Adjust"},
    {{OBJ_BA, &base_sub, 0x73210003}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 1},
     {OBJ_LS, ls_engsetup_panel_config_extbuslink_linkbusadj, 0},
     {OBJ_BT, bt_engsetup_panel_config_extbuslink_linkbusadj, 0},
     {OBJ_NB, nb_engsetup_panel_config_extbuslink_linkbusadj, 0},
     {OBJ_PC, &pc_engsetup_panel_config_extbuslink_linkbusadj, 0}},
    0,
};
