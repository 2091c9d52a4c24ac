// The keyboard picture of the key-assignment screen (disp_keyboard.cc):
// the keyboard base of the model edited and every key coloured by its
// assignment, drawn with the on-screen keyboard picture.
#pragma once

#include <cstdint>

#include "zekmain/disp/disp_kbd_pic.h"

constexpr int KEYBOARD_STATES = 4;
constexpr int KEYBOARD_SPOT_MAX = 99;
// The key code of INIT, the function that must stay on at least one key.
constexpr uint16_t KEYBOARD_INIT_KEYCODE = 0x1081;
// A key-number table entry of a position that cannot be assigned.
constexpr uint8_t KEYBOARD_NOT_ASSIGNABLE = 255;

// Key spots by key state (shift and control combinations 0-3), 99 entries
// each, a zero `picCode` ending a state's list: model 0 and model 1.
extern const TAG_WDQ_DISPKEYSPOT_INFO dsp_wdq9434_def[KEYBOARD_STATES][KEYBOARD_SPOT_MAX];
extern const TAG_WDQ_DISPKEYSPOT_INFO dsp_wdq6434_def[KEYBOARD_STATES][KEYBOARD_SPOT_MAX];
// Key position -> number of the key in the key-assignment data.
extern const uint8_t num_wdq9434_tbl[KEYBOARD_SPOT_MAX];
extern const uint8_t num_wdq6434_tbl[KEYBOARD_SPOT_MAX];
// The working copy of one state's entries, marked up and drawn.
extern TAG_WDQ_DISPKEYSPOT_INFO dsp_wdq_def[KEYBOARD_SPOT_MAX];

// Draws the keyboard base of the model edited at (271, 33).
void disp_keyboard_all();
// Marks up the key spots of the model and state shown from the key
// assignment and draws them.
void disp_keyboard_button();
