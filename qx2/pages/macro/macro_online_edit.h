// The on-line macro edit page (7142.2): edits a macro register live on the
// panel, which recalls it into its work register and keeps it in macro
// edit mode. The page sends requests and shows what the panel reports:
// the events of the work register (list A) and the pending event recorded
// on the panel (list B).
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/file/file_menu.h"
#include "qx2/runtime/page.h"

#include <cstdint>

inline constexpr int MACRO_REGISTERS = 250;
inline constexpr int ONLINE_EVENTS = 100;     // event 0 (pending) and events 1 to 99
inline constexpr int ONLINE_LINES = 32;       // lines of one event (event line and continuations)
inline constexpr int ONLINE_MODIFY_FLAGS = 104;

// Entry contract, set by the page that opens the editor.
extern int GL_Macro_Online_MacroRegNo; // register 1 to 250
// Names of the macro registers 1 to 250 (the caller's register list).
extern char GL_Macro_Online_MacroRegName[MACRO_REGISTERS][64];
extern int GL_Macro_Online_EditModeEnable;

extern const ListDef ls_macro_online_edit[];
extern const ButtonDef bt_macro_online_edit[];
extern const KnobDef nb_macro_online_edit[];
extern const PageProcDef pc_macro_online_edit;

int pc_macro_online_edit_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_macro_online_edit_create(int on);

namespace macro_online {

struct OnlineLine {
    int number, sub;
    char contents[10];
    char symbol[30];
    char data[256];
};
struct OnlineEvent {
    int used;
    int lines;
    OnlineLine line[ONLINE_LINES];
};

extern OnlineEvent Events[ONLINE_EVENTS];
extern int ListASel, ListAMax;
extern int f_event_range_begin, f_event_range_end, f_event_no, f_event_count, f_remain_cell;
extern char f_macro_modifyflag[ONLINE_MODIFY_FLAGS + 1];
extern int f_macro_insert_mode, f_macro_insert_flag, f_selline_count, f_listb;
extern const char OnlineEditCmd[19][64];

// Takes one "Current Work Register Event Data" value: 0 stored, -1 dropped.
int creat_event_node(const char *value);
// The name shown for register n (1 to 250); "" outside.
const char *register_name(int n);

} // namespace macro_online

inline constexpr PageTable PageRow_MacroOnlineEdit = {
    0x71420002,
    {"File", "Shotbox, Macro", "Macro", "File Edit", "On Line Edit"},
    {{OBJ_BA, &base_file_sub, 0x71420000},
     {OBJ_VF, vf_file, 4},
     {OBJ_HF, hf_file_shotbox, 2},
     {OBJ_LS, ls_macro_online_edit, 0},
     {OBJ_BT, bt_macro_online_edit, 0},
     {OBJ_NB, nb_macro_online_edit, 0},
     {OBJ_PC, &pc_macro_online_edit, 0}},
    0,
};
