// Scroll search and the full-screen scroll console (console mode 13): moves
// the EDL scroll view to an edit found by number, last recorded, lowest or
// highest number, recorder timecode, reel name or note keyword, with ENTER
// repeating a search from the edit found last; the shuttle dial scrolls the
// full screen; RET goes back to the DM console.
#pragma once

#include <cstdint>

#include "zekmain/disp/disp_scrl.h"

struct _DM_DATA;

enum : uint8_t { FULLSCRL_DIAL_NONE = 0, FULLSCRL_DIAL_JOG = 17, FULLSCRL_DIAL_SHTL = 18 };
// Shuttle positions below this either way do not scroll.
inline constexpr int FULLSCRL_SHTL_MIN = 3;
// The internal shuttle key.
inline constexpr uint16_t FULLSCRL_KEY_SHTL = 0xF016;

void keycode_fullscrl_mod(uint16_t argKey, int argDlgMode, int argCont);
void fullscrl_main(uint16_t argKey);
void fullscrl_tc_main(uint16_t argKey);
void fullscrl_tc_rep_main(uint16_t argKey);
void fullscrl_reel_main(uint16_t argKey);
void fullscrl_reel_rep_main(uint16_t argKey);
void fullscrl_note_main(uint16_t argKey);
void fullscrl_note_rep_main(uint16_t argKey);
void fullscrl_ret();

void scrl_srch_bkup_scrl_type();
SCROLL_TYPE scrl_srch_get_bkup_scrl_type();
void scrl_srch_set_dial_mode(uint8_t argMode);
void scrl_srch_init_dm();
_DM_DATA *scrl_srch_get_dm();

// The panel's dial: switched to shuttle, and each shuttle position.
void fullscrl_rcv_init_shtl();
void fullscrl_rcv_shtl(int argPos);

// The scroll keys of every console mode, and the scroll search dialog of
// the DM console (dialog mode 42).
void keycode_scroll(uint16_t key);
void keycode_dlgmod_scrlsrch(uint16_t key);

// State seen by tests and the screen.
uint8_t fullscrl_get_dial_mode();
int16_t fullscrl_get_dial_pos();
uint16_t fullscrl_get_snd_int_key();
void fullscrl_reset();
