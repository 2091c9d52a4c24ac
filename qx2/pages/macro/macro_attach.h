// The macro attachment page (5421.0): which macro register is attached to
// which button of the control panel. The panel reports each attachment as
// a block code and two button codes; the page names them, keeps the list
// sorted by panel area and clears all attachments on request.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"

#include <cstddef>
#include <cstdint>

inline constexpr int ATTACH_BLOCKS = 54;
inline constexpr int ATTACH_MAX = 999;
inline constexpr int ATTACH_AREAS = 6;

struct AttachBlockRow {
    int32_t code;
    uint8_t group, kind;
    const char *name;
};
// One row of a button name table; text2 is the second text of the tables
// that have two (keyer bus / other, P/P / other). A row with code 0xFFFF
// ends a table.
struct AttachNameRow {
    uint16_t code;
    const char *text, *text2;
};

struct AttachEntry {
    uint8_t block;
    uint8_t group;
    char block_name[21];
    uint16_t code1, code2;
    char button_name[49];
    uint8_t reg; // 1 to 250; 0 a free entry
    char reg_name[11];
    char mode[7];
};

extern const AttachBlockRow BlockTable[ATTACH_BLOCKS];
extern const AttachNameRow XptButton1Table[], XptButton2Table[], XptButton3Table[], XptButton4Table[],
    TransButton1Table[], TransButton2Table[], TransButton3Table[], TransButton4Table[], TransButton5Table[],
    KeyframeButton2Table[], KeyPadButton2Table[], JoystickButton1Table[], JoystickButton2Table[],
    UtilityButton2Table[], KeyPadButton1Table[], KeyPadButton3Table[];
extern const int XptButton1Table_Rows, XptButton3Table_Rows, XptButton4Table_Rows, TransButton3Table_Rows,
    UtilityButton2Table_Rows, KeyPadButton1Table_Rows;

extern AttachEntry *AttachCode;
extern AttachEntry AttachCodeTmp;
extern AttachEntry *AttachPtr[ATTACH_MAX];
extern int AttachListN, AttachListSel, AttachButton, Attach_Redraw, Attach_RedrawOn, Attach_AllClear_PaneID;
extern int N_PP, N_ME1, N_ME2, N_ME3, N_AUX, N_OTHERS;
extern int TOP_PP, TOP_ME1, TOP_ME2, TOP_ME3, TOP_AUX, TOP_OTHERS;
extern const char *const BlockSelect[ATTACH_AREAS];

extern const ListDef ls_macro_attach_attach[];
extern const ButtonDef bt_macro_attach_attach[];
extern const KnobDef nb_macro_attach_attach[];
extern const PageProcDef pc_macro_attach_attach;
extern TabDef hf_macro_attach[];
extern ColumnDef vf_macro[];

int pc_macro_attach_attach_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_macro_attach_attach_create(int on);
// Names the entry being decoded (AttachCodeTmp): 0, or -1 when a code is
// unknown.
int attach_set_name(AttachEntry *e);
// Takes one "Macro@Attachment@List" value: 0 taken, -1 dropped.
int attach_take(const char *value);

inline constexpr PageTable PageRow_MacroAttachment = {
    0x54210000,
    {"Macro", "Attachment", "Attachment"},
    {{OBJ_BA, &base_main, 0},
     {OBJ_VF, vf_macro, 2},
     {OBJ_HF, hf_macro_attach, 1},
     {OBJ_LS, ls_macro_attach_attach, 0},
     {OBJ_BT, bt_macro_attach_attach, 0},
     {OBJ_NB, nb_macro_attach_attach, 0},
     {OBJ_PC, &pc_macro_attach_attach, 0}},
    0,
};
