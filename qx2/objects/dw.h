// The wipe group object (kind 11): the effects-processor wipe patterns in
// named groups chosen by tabs, five to a row in a grid that scrolls by
// rows; a touch puts the page's pattern item, its notification marks the
// pattern, brings its group and row into view and opens its knobs.
#pragma once

#include "qx2/objects/objects.h"

#include <cstdint>

struct WipeGroupDef {
    const char *command; // template of the pattern item
    int32_t group[18];   // group ids of tab positions 1 to 18, 0 for an empty tab
};

extern const WipeGroupDef dw_me_key_trans_vqewipeadj_1ch, dw_me_key_trans_vqewipeadj_1ch_e,
    dw_me_key_trans_vqewipeadj_1ch_e_pp, dw_me_key_trans_vqewipeadj_2ch, dw_me_vqewipe_1ch, dw_me_vqewipe_1ch_e,
    dw_me_vqewipe_1ch_e_pp, dw_me_vqewipe_2ch, dw_me_vqewipe_2ch_e, dw_me_vqewipe_3ch;

// One cell of a pattern list: the pattern number (0 empty, negative ends
// the list) and the name of its own knob table (null for none; looked up in
// the knob registry).
struct WipeCell {
    int32_t number;
    const char *knobs;
};
// One group: id (0 or less ends the table), name (lines split by line
// feeds) and pattern list.
struct WipeGroupRow {
    int32_t id;
    const char *name;
    const WipeCell *list;
};
extern const WipeGroupRow VqeWipeGrp[];

// The register bank group of the reference effects processor (0 or 1).
int getVqeCh();

// What the object shows (tests and pages).
struct WipeGroupInfo {
    int32_t exists;
    const char *path;
    int32_t v_num, group_num, group_top, num_per_page;
    int32_t group, topline, select, nb_blank_select;
    int32_t group_redraw, select_redraw, is_scrollbar;
    int32_t tab_id[18], tab_cells[18];
    const char *tab_name[18];
    const int32_t *pushed; // num_per_page entries
};
WipeGroupInfo DW_GetInfo();
// Back to the state at program start (tests).
void DW_ResetState();

// ---- user effects-processor wipe registers of the register cache (the
// register menus fill it; the wipe group shows their names).
int Register_StatusReport(int on);
int Register_Exist_Eff100(int group, int n);
int Register_Exist_Eff200(int group, int n);
int Register_Exist_Eff300(int group, int n);
const char *Register_Name_Eff100(int group, int n);
const char *Register_Name_Eff200(int group, int n);
const char *Register_Name_Eff300(int group, int n);
// Stores register hundred + 1 + n (hundred 100, 200 or 300) of bank group
// group with its name (cut to 11 characters), or removes it for a null
// name; sends LMSG_REGISTER to the page while the report is on. 0, or -1
// for an argument out of range.
int Register_SetEff(int hundred, int group, int n, const char *name);
// Empties the cache and switches the report off.
void Register_ClearEff();
