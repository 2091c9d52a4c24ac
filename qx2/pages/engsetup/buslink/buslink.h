// External bus links: an outside router follows the switcher's master
// buses. A link ties a master bus to a destination of a router matrix; a
// link table per matrix says which router source follows each main
// crosspoint. The data, name tables, display rules and notification
// handlers here are shared by the External Bus Link page (7321.3) and its
// adjust pages; this file also holds the External Bus Link page's tables.
#pragma once

#include "qx2/pages/engsetup/panel_tabs.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"

// Every value as the daemon reports it, in 64-character texts.
struct BusLinkRecord {
    char link[64];
    char matrix[64];
    char master[64];
    char linked[64];
    char fifth[64];
};
struct LinkMatrixRecord {
    char matrix[64];
    char src_start[64];
    char dst_start[64];
    char level[64];
};
struct LinkTableEntry {
    char number[64];
    int video;
    int key;
    char source[64];
};
struct NameRow {
    char number[64];
    char name[64];
};

extern BusLinkRecord Buslink_LinkSt[64];
extern LinkMatrixRecord Buslink_Matrix[8];
extern LinkTableEntry Buslink_Xptassign[128];
extern NameRow Buslink_MasterBusName[128];
extern NameRow Buslink_SrcName[1024];
extern NameRow Buslink_DstName[1024];
extern NameRow Buslink_Xptsrc[128];
extern const char *const PanConExtPagepath;
extern int PanConExtNowline;
extern char Dmatrix[64][64];
extern const char *const Blank, *const Bar, *const Undef;

// 1 when text starts with a digit; *v gets its decimal value.
int buslink_isnum(const char *text, long *v);
// The name tables from the program-wide bus names.
void buslink_names_fill();
// Router source / destination of offset o in matrix m (texts as numbers):
// the name row's number or name, nullptr when there is none.
const char *buslink_get_srcno(const char *o, const char *m);
const char *buslink_get_srcname(const char *o, const char *m);
const char *buslink_get_dstno(const char *o, const char *m);
const char *buslink_get_dstname(const char *o, const char *m);
// "1"-"128" the row's name, "0" "Undefined", else nullptr.
const char *buslink_get_masterbusname(const char *number);
// Link n (1-64), or -1 when the path is not the item or the value is bad.
int buslink_busassign_tallyset(const char *path, const char *value);
// Matrix m - 1 (0-7), or -1.
int buslink_matrixassign_tallyset(const char *path, const char *value);
// Shows link `index` (0-63) in row `row` of list `list`.
void buslink_link_listdisp(int list, int index, int row);

// The name tables filled and the link numbers "1"-"64" written into the
// link records, as every page of the family does when it is created.
void buslink_tables_fill();
// "add" or "remove" (verb) of the Bus Assign, Matrix Assign and Xpt Table
// Assign items, each when its flag is set.
void buslink_items(const char *verb, bool bus, bool matrix, bool table);
// 1 for a notification the pages leave alone (local and knob paths).
int buslink_foreign(const char *path);

// Every record back to its start-up state (tests).
void Buslink_Reset();

extern const ListDef ls_engsetup_panel_config_extbuslink[];
extern const ButtonDef bt_engsetup_panel_config_extbuslink[];
extern const KnobDef nb_engsetup_panel_config_extbuslink[], nb_engsetup_panel_config_extbuslink2[];
extern const PageProcDef pc_engsetup_panel_config_extbuslink;
int pc_engsetup_panel_config_extbuslink_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_config_extbuslink_create(int on);

inline constexpr PageTable PageRow_PnlExtBusLink = {
    0x73210003, {"Engineering Setup", "Panel", "Config", "Link/Program Button", "External Bus Link"},
    {{OBJ_BA, &base_sub, 0x73210000}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 1},
     {OBJ_LS, ls_engsetup_panel_config_extbuslink, 0}, {OBJ_BT, bt_engsetup_panel_config_extbuslink, 0},
     {OBJ_PC, &pc_engsetup_panel_config_extbuslink, 0}},
    0,
};
