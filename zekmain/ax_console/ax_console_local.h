// What the auto execution console's two files share, and what its tests
// drive directly: the follow-up after a stop, the key tables and the
// error table.
#pragma once

#include <cstdint>

#include "zekmain/ax_console/ax_console.h"

// Stop reasons of pclPipSendAxStop.
constexpr uint8_t AX_STOP_REASON_STOP = 0;
constexpr uint8_t AX_STOP_REASON_PAUSE = 2;
constexpr uint8_t AX_STOP_REASON_ALL_STOP = 3;

// Key codes the console handles.
enum : uint16_t {
    AX_KEY_RET = 0x100F,
    AX_KEY_PREVIEW = 0x1010,
    AX_KEY_P_PVW = 0x1011,
    AX_KEY_R_PVW = 0x1012,
    AX_KEY_REVIEW = 0x1014,
    AX_KEY_VIDEO = 0x1016,
    AX_KEY_AUDIO = 0x1017,
    AX_KEY_VQE = 0x1025,
    AX_KEY_KF = 0x1026,
    AX_KEY_FM = 0x1027,
    AX_KEY_AUX_SOURCE = 0x1028,
    AX_KEY_COLOR = 0x1029,
    AX_KEY_ALL_STOP = 0x1039,
    AX_KEY_F1 = 0x1053,
    AX_KEY_F2 = 0x1054,
    AX_KEY_F3 = 0x1055,
    AX_KEY_F9 = 0x105B,
    AX_KEY_F10 = 0x105C,
    AX_KEY_REC_ON_OFF = 0x1063,
    AX_KEY_SWPVW = 0x1092,
    AX_KEY_AUTO_REC = 0x1093,
    AX_KEY_AN = 0x1097,
    AX_KEY_OUT = 0x109D,
    AX_KEY_REC = 0x1113,
    AX_KEY_TRANS = 0x111D,
};

// The dialog mode and step of the running execution and the follow-up the
// panel's stopped answer starts.
extern uint32_t Key_Cur_Dlg_Mode;
extern uint32_t Key_Cur_Dlg_Step;
extern uint32_t Key_Next_Dlg_Mode;
extern uint32_t Key_Next_Dlg_Step;

// Next mode of a keycode_ctrl_ax row that takes the mode it is given.
constexpr uint32_t AX_NEXT_MODE_GIVEN = 0xFFFFFFFFu;
struct AX_CTRL_KEY_ROW {
    uint16_t key;
    uint32_t next_mode;
    uint32_t next_step;
    uint8_t reason;
};
// The row of an execution key; null for other keys.
const AX_CTRL_KEY_ROW *ax_ctrl_key_row(uint16_t key);

// How the live-preview key sorter treats a key.
enum AX_MOD_EDIT_KIND : int { AX_MOD_EDIT_DMMOD = 0, AX_MOD_EDIT_IGNORE = 1, AX_MOD_EDIT_EXEC = 2, AX_MOD_EDIT_FKEY = 3 };
AX_MOD_EDIT_KIND ax_mod_edit_kind(uint16_t key);

// Execution key to stop request: 1 when the request was sent.
int keycode_ctrl_ax(uint16_t key, uint32_t mode);
void keycode_mod_edit(uint16_t key, int dlg_mode, int cont);
void keycode_dlgmod_pvw(uint16_t key, int dlg_mode, int cont);
void keycode_dlgmod_rec(uint16_t key, uint32_t ax_mode);
void keycode_dlgmod_rvw(uint16_t key);
void rec_edtmod_ovrrd(uint16_t key);
void rec_edtmod_snd_edtmod(uint32_t *copy, const uint32_t *word);

// One row of the answer-error table.
struct AX_ERR_ROW {
    int code;
    uint32_t msg;      // dialog error message index
    uint8_t ends;      // 1: the execution ends (with a beep)
    uint8_t ids;       // 1: the ids of the error bitmap follow the message
    uint8_t ctrl_off;  // 1: dialog control off (continuing errors)
};
// The row of an error code (the "any other" row for unknown codes); the
// message index is resolved for codes 10 and 11 from the bitmap and the
// dialog mode.
AX_ERR_ROW ax_console_err_row(int code, int dlg_mode);

const uint32_t *ax_console_get_war_lgid(); // three words
// Back to the start-up state (tests).
void ax_console_reset();
