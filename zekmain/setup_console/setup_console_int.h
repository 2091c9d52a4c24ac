// Inside the setup console: its state and the keys and helpers its pages
// share.
#pragma once

#include <cstdint>

#include "zekmain/setup_console/setup_console.h"

// Keys the setup console reads.
enum : uint16_t {
    STUP_KEY_RET = 0x100F,
    STUP_KEY_ENTER = 0x102A,
    STUP_KEY_ENTER2 = 0x1051,
    STUP_KEY_ALL_STOP = 0x1039,
    STUP_KEY_LEFT = 0x103C,
    STUP_KEY_UP = 0x103D,
    STUP_KEY_DOWN = 0x103E,
    STUP_KEY_RIGHT = 0x1040,
    STUP_KEY_F1 = 0x1053,
    STUP_KEY_F2 = 0x1054,
    STUP_KEY_F3 = 0x1055,
    STUP_KEY_F4 = 0x1056,
    STUP_KEY_F5 = 0x1057,
    STUP_KEY_F6 = 0x1058,
    STUP_KEY_F7 = 0x1059,
    STUP_KEY_F8 = 0x105A,
    STUP_KEY_F9 = 0x105B,
    STUP_KEY_F10 = 0x105C,
    STUP_KEY_LEFT_END = 0x10BC,
    STUP_KEY_LEFT_END2 = 0x113C,
    STUP_KEY_RIGHT_END = 0x10C0,
    STUP_KEY_RIGHT_END2 = 0x1140,
    STUP_KEY_TOP = 0x10C2,
    STUP_KEY_TOP2 = 0x113D,
    STUP_KEY_END = 0x10C4,
    STUP_KEY_END2 = 0x113E,
    STUP_KEY_STORE = 0x1104,
};

// Function key number 1-10 of a key, 0 for any other key.
inline int setup_fkey_num(uint16_t keycode)
{
    return keycode >= STUP_KEY_F1 && keycode <= STUP_KEY_F10 ? keycode - STUP_KEY_F1 + 1 : 0;
}

inline bool setup_is_enter(uint16_t keycode) { return keycode == STUP_KEY_ENTER || keycode == STUP_KEY_ENTER2; }

// The console state (one instance).
extern _ZEK_SETUP_DATA setup_work_data;
extern _SETUP_FUNC_MODE setup_func_mode;
extern _SETUP_DLG_MODE setup_dlg_mode;
extern int32_t setup_position;
extern uint8_t setup_function_page;
extern uint8_t setup_page_number;
extern VTR_CONST_BUF setup_vtr_const_buf;
extern uint8_t setup_monitoring;
extern uint8_t setup_monitoring_flag;

// The initial-settings console, which F10 on the main page opens.
void keycode_initmod_init();

// Last row of a page whose rows do not change (page 6 depends on the set).
int setup_last_row(int page);

// Cursor keys shared by the parameter pages: ENTER and DOWN one row down,
// UP one row up (both wrapping), TOP row 0, END the last row. RET confirms
// and F10 cancels. Returns 1 when the key was one of them.
int setup_common_key(uint16_t keycode, int last_row);
// Moves the cursor to row n and redraws it.
void setup_move_cursor(int row);
void setup_cursor_down(int last_row);
