// Module state of the file console shared by its screens (file operations,
// list and log saving) and by the tests.
#pragma once

#include "zekmain/file_utility/flo_if.h"
#include "zekmain/lm/lm_jobs.h"

extern _FILE_DISP_DIR File_Disp_Dir;

struct FileConsState {
    _FloDirInfo *p_Cur_Dir_Info;
    _FloDirInfo *p_Tmp_Cur_Dir_Info;
    _FloUsbInfo *p_Cur_Usb_Info;
    _FloUsbInfo *p_Tmp_Cur_Usb_Info;
    int cur_usb_pos;        // File_Disp_Cur_Usb_Pos: 1..count, -1 no device
    _FloDirItem parent_dir; // Parent_Dir
    int parent_disp;        // Parent_Dir_Disp_F
    char parent_path[128];  // Parent_Dir_Path
    char follow_name[20];   // File_Disp_Follow_Cur_Name
    char bkup_name[20];     // File_Disp_Bkup_Cur_Name
    int bkup_cur_cursor;    // File_Disp_Bkup_Cur_Cursor
    int bkup_trigger;       // File_Disp_Bkup_Trigger
    int cons_disp;          // File_Cons_Disp
};
extern FileConsState g_file_cons;

// Back to the start values (empty list, no cursor, no scan results kept).
void file_cons_reset();

// Key codes the file screens act on.
enum : uint16_t {
    FILE_KEY_LF = 0x000A,
    FILE_KEY_CR = 0x000D,
    FILE_KEY_RET = 0x100F,
    FILE_KEY_ENTER = 0x102A,
    FILE_KEY_ENTER2 = 0x1051,
    FILE_KEY_ALL_STOP = 0x1039,
    FILE_KEY_UP = 0x103D,
    FILE_KEY_DOWN = 0x103E,
    FILE_KEY_F1 = 0x1053,
    FILE_KEY_F2 = 0x1054,
    FILE_KEY_F3 = 0x1055,
    FILE_KEY_F4 = 0x1056,
    FILE_KEY_F6 = 0x1058,
    FILE_KEY_F10 = 0x105C,
    FILE_KEY_PGUP = 0x10BD,
    FILE_KEY_PGDN = 0x10BE,
    FILE_KEY_TOP = 0x10C2,
    FILE_KEY_END = 0x10C4,
    FILE_KEY_PGUP2 = 0x10CB,
    FILE_KEY_PGDN2 = 0x10CD,
    FILE_KEY_TOP2 = 0x113D,
    FILE_KEY_END2 = 0x113E,
    FILE_KEY_STORE = 0x1104,
};

// Answers of file_scan_usb / file_scan_dir.
enum : int {
    FILE_SCAN_DONE = 0,
    FILE_SCAN_FAILED = 1,
    FILE_SCAN_CANCELLED = 2,
    FILE_SCAN_RUNNING = 3,
    FILE_SCAN_OTHER_KEY = 4,
};

// Error messages of the editor screen's table the file screens show.
enum : int {
    FILE_ERR_MSG_STORE_EDIT_NUM = 38,
    FILE_ERR_MSG_MEMORY_FULL = 39,
    FILE_ERR_MSG_FRAME_RATE = 43,
    FILE_ERR_MSG_FILE_FORMAT = 45,
    FILE_ERR_MSG_UNKNOWN = 48,
    FILE_ERR_MSG_INTERNAL = 49,
    FILE_ERR_MSG_CANNOT_DIR_MAKE = 59,
};

// The parent entry is part of the list (decided from the dialog).
int file_parent_dir_shown();
// The error-line text of an EDL-engine or EDL-format error code.
int file_err_lm_msg(int code);


// The result text table of the file daemon (code and text).
struct FileResultRow {
    int code;
    const char *text;
};
extern const FileResultRow ResultTable[];
extern const int ResultTableCount;

// The list save record.
struct _FILE_LMLIST_MNG {
    char filename[13];
    void *pResList;
};
extern _FILE_LMLIST_MNG FileLmListMng;

// File operations dialog: the dialog it was started from and its progress.
struct FileOpState {
    int bkup_mode;     // File_Op_Bkup_Dlg_Mode
    int bkup_step;     // File_Op_Bkup_Dlg_Step
    int rescan_step;   // File_ReScan_Step
    int beep;          // File_Op_Beep_Flag
    int exec_step;     // the delete step that started the running delete
    char old_name[33]; // entry deleted or renamed
    char new_name[33]; // new name of a rename
};
extern FileOpState g_file_op;
// Back to the dialog the operation was started from.
void file_op_back_dlg();

// Text-pad restrictions for file names.
extern const char File_Name_Prohibit_Char[];
extern const char File_Name_Prohibit_Ctrl[];
