// Initial-condition menu: its function-key rows by console state, the cursor
// part of its screens, its dialog texts and the tables that pick them, and
// the device-type names of the assignment screens.
#pragma once

#include <cstdint>

// Function modes of the initial-condition console.
enum _DISP_INIT_FUNC_MODE : int {
    DISP_INIT_FUNC_MAIN = 0,
    DISP_INIT_FUNC_SYSTEM = 1,
    DISP_INIT_FUNC_EXECUTION = 2,
    DISP_INIT_FUNC_EDL = 3,
    DISP_INIT_FUNC_ASSIGN1 = 4,
    DISP_INIT_FUNC_ASSIGN2 = 5,
    DISP_INIT_FUNC_ASSIGN3 = 6,
    DISP_INIT_FUNC_GPI = 7,
    DISP_INIT_FUNC_HNDL_FILE = 8,
    DISP_INIT_FUNC_DEFAULT = 9,
    DISP_INIT_FUNC_CLEAR_EDL = 10,
    DISP_INIT_FUNC_MENUDISP = 11,
    DISP_INIT_FUNC_ASSIGN_KEY = 12,
    DISP_INIT_FUNC_PALETTE = 13,
    DISP_INIT_FUNC_COLOR = 14,
};

constexpr int DISP_INIT_SYS_POS_NUM = 9;
constexpr int DISP_INIT_EXE_POS_NUM = 9;
constexpr int DISP_INIT_EDL_POS_NUM = 14;
constexpr int DISP_INIT_MENUDISP_POS_NUM = 14;
constexpr int DISP_INIT_DLG_MODE_NUM = 18;
constexpr int DISP_INIT_DEF_ITEM_NUM = 13;
constexpr int DISP_INIT_DLG_MSG_NUM = 10;
constexpr int DISP_INIT_DLG_SECOND_MSG_NUM = 30;
constexpr int DISP_INIT_DEVTYPE_STR_SIZE = 9; // longest name and a zero

extern const uint8_t DispInitCnvSysPosFuncKeyIndex[DISP_INIT_SYS_POS_NUM];
extern const uint8_t DispInitCnvExePosFuncKeyIndex[DISP_INIT_EXE_POS_NUM];
extern const uint8_t DispInitCnvEdlPosFuncKeyIndex[DISP_INIT_EDL_POS_NUM];
extern const uint8_t DispInitCnvMenudispPosFuncKeyIndex[DISP_INIT_MENUDISP_POS_NUM];
extern const uint8_t DispInitCnvSysPosDlgSecondMsgIndex[DISP_INIT_SYS_POS_NUM];
extern const uint8_t DispInitCnvExePosDlgSecondMsgIndex[DISP_INIT_EXE_POS_NUM];
extern const uint8_t DispInitCnvMenudispPosDlgSecondMsgIndex[DISP_INIT_MENUDISP_POS_NUM];
extern const uint8_t DispInitCnvDlgModeDlgSecondMsgIndex[DISP_INIT_DLG_MODE_NUM];
extern const uint8_t DispInitDefCnvItemDlgSecondMsgIndex[DISP_INIT_DEF_ITEM_NUM];
extern const char *const DispInitDlgMsg[DISP_INIT_DLG_MSG_NUM];
extern const char *const DispInitDlgSecondMsg[DISP_INIT_DLG_SECOND_MSG_NUM];

// Sets the function-key row of the initial-condition screen of a mode.
void disp_init_funckey(int func_mode);
// The row of the logical-id column at an assignment port (62..67).
unsigned disp_init_funckey_multi_rec(int port);
// Marks the cursor part of the screen of the console's function mode.
void disp_init_cursor();
// First dialog message of a function mode.
const char *disp_init_get_dlg_msg_str(int func_mode);
// Second dialog message by number; the empty text outside the table.
const char *disp_init_get_dlg_second_msg_str(int index);

// Table entries by the low byte of index; an index outside the table gives
// 0 (the blank message or row 0).
uint8_t disp_init_def_sys_pos_dlg_second_msg_index(int index);
uint8_t disp_init_def_exe_pos_dlg_second_msg_index(int index);
uint8_t disp_init_def_menudisp_pos_dlg_second_msg_index(int index);
uint8_t disp_init_def_dlgmod_dlg_second_msg_index(int index);
uint8_t disp_init_def_item_dlg_second_msg_index(int index);
uint8_t disp_init_def_sys_pos_func_index(int index);
uint8_t disp_init_def_exe_pos_func_index(int index);
uint8_t disp_init_def_edl_pos_func_index(int index);
uint8_t disp_init_def_menudisp_pos_func_index(int index);

// Device-type name (DISP_INIT_DEVTYPE_STR_SIZE bytes): 2 "VTR", 3 "DDR RK7L",
// 4 "DDR VDCP", 6 "MIXER", any other type the empty text.
void disp_init_make_devtype_str(char *dst, int devtype);
