// Constant registers, the last marks and the device constants. The ten
// constant registers, the user bits and the last five marks are scratch-pad
// registers (1-16) shown in a pop-up opened with CNS-R, while which the pad
// keys edit the selected register. Every device also keeps one stored pad
// value of its own (STORE CNST, RECAL CNST), in memory only.
#pragma once

#include <cstdint>

#include "zekmain/key_common/scrpad.h"

enum _REG_INDEX : uint8_t {
    REG_SCRPAD = 0,
    REG_CONST_1 = 1,
    REG_CONST_10 = 10,
    REG_USERS_BITS = 11,
    REG_LAST_MARK_1 = 12,
    REG_LAST_MARK_5 = 16,
    REG_MAX = 17,
};

// Pages of the pop-up.
enum : int { CONST_REG_PAGE_CONST = 0, CONST_REG_PAGE_LAST_MARK = 1, CONST_REG_PAGE_OTHER = 2 };

inline constexpr int DEV_CNST_MAX = 73;
extern _SCRPAD_DATA DevCnstReg[DEV_CNST_MAX];

// The CNS-R key.
void keycode_const_reg();
// A key while the pop-up is open; answers the key the DM console goes on
// with (0 none).
uint16_t keycode_const_reg_main(uint16_t key);
// Selects the register the pad keys edit; 0 closes the pop-up. Answers 1,
// or 0 for an index above 17, which is refused.
int keycode_const_reg_set_index(int index);
int keycode_const_reg_get_index();
int keycode_const_reg_get_page();
void keycode_const_reg_cursor_up();
void keycode_const_reg_cursor_down();
void keycode_const_reg_toggle_page();
void keycode_const_reg_top_end_exe(uint16_t key);
// A marked device's timecode (-1 none) becomes the newest last mark.
void keycode_const_reg_last_mark(int32_t id, uint32_t hmsf);
// The panel's mark-constant message.
void keycode_const_reg_mark_const(int32_t id, uint32_t hmsf, uint32_t users_bits);
// STORE CNST and RECAL CNST of the monitored device.
void keycode_store_const_exe(_SCRPAD_DATA *pad, int32_t id);
void keycode_recal_const_exe(_SCRPAD_DATA *pad, int32_t id);
int dev_cnst_chk_str_char(uint8_t ch);
int dev_cnst_logid_chk(int32_t id);
// TRUE when the register holds nothing.
int dev_cnst_scrpad_chk(const _SCRPAD_DATA *pad);
// Back to the start: pop-up closed, register 1 on the constants page, no
// device constants.
void keycode_const_reg_reset();
