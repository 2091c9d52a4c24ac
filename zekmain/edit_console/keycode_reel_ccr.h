// Colour-correction data of a reel (the REEL > CCR sub-dialog, dialog mode
// 33): learn a colour corrector's settings from the switcher into the DM
// with the reel name, recall them into the switcher, or forget them.
#pragma once

#include <cstdint>

// Settings bytes of one colour corrector, carried without interpretation.
enum : int { REEL_CCR_CTL_SIZE = 288, REEL_CCR_ANSWER_SIZE = 1 + REEL_CCR_CTL_SIZE };

// Opens the sub-dialog for channel `ch` (0 CCR1, 1 CCR2) from the REEL dialog.
void keycode_dmmod_reel_ccr(int ch);
void keycode_dlgmod_reel_ccr(uint16_t key);
// The switcher's learn answer: channel byte and the settings that follow.
void rcv_swccr_data(int length, const uint8_t *data);
uint8_t keycode_dmmod_reel_get_ccr_ch();
void keycode_reel_ccr_reset();
