// The format converter copy page (3121.0): the settings of a block of input
// converters (or output converters) copied onto another block of the same
// length. Offered on switcher types 64, 128 and 256 only.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/operation/pc_copy.h"
#include "qx2/runtime/page.h"

#include <cstdint>

extern TabDef hf_copy_fc[];
extern const ButtonDef bt_copy_fc[];
extern const ListDef ls_copy_fc_xxx[];
extern const KnobDef nb_copy_fc_xxx[];
extern const PageProcDef pc_copy_fc;

// A row the lists show: number text and name.
struct FcDispRow {
    char number[8];
    char name[17];
};
// A switcher output's source: its code and the source table it belongs to.
struct FcOutAssignRow {
    char code[4];
    int table;
};
// An entry of a source table.
struct FcSourceRow {
    char code[4];
    char name[20];
};

constexpr int FC_Outputs = 48;
constexpr int FC_SourceRows = 256;

// 0 input converters, 1 output converters; kept across page changes.
extern int FC_Copy;
extern int FC_ListSel1, FC_ListSel2, FC_ListNum;
// -1 not reported yet, 0 both converters run the same format, 1 they differ.
extern int FC_ListIrregular;
// The switcher outputs (15-22) that converter outputs 1 and 2 feed.
extern int FC_OutAssign_Button[2];
extern int FC_List_Drow, FC_CopyButton_Drow;
extern FcDispRow FC_SwitcherInputStatus[16], FC_SwitcherOutputStatus[4], FC_Selct_list_name[8];
extern FcOutAssignRow FC_OutAssign[FC_Outputs];
extern FcSourceRow FC_OutSource[2][FC_SourceRows];
extern int FC_OutSourceMax[2];

int pc_copy_fc_create(int flag);
int pc_copy_fc_proc(int message, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

// A notification for the page: 0 when it was taken, -1 when it was not for
// the page or was refused (logged).
int copy_fc_tallyset(const char *path, const char *value);

// Back to the state at program start (tests).
void pc_copy_fc_Reset();

inline constexpr PageTable PageRow_CopyFormatConverter = {
    0x31210000, {"Copy/Swap", "Copy", "Format Converter"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_copy, 2}, {OBJ_HF, hf_copy_fc, 1}, {OBJ_BT, bt_copy_fc, 0},
     {OBJ_LS, ls_copy_fc_xxx, 0}, {OBJ_NB, nb_copy_fc_xxx, 0}, {OBJ_PC, &pc_copy_fc, 0}},
    0,
};
