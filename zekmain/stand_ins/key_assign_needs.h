// Stand-ins for what the keyboard picture of the key-assignment screen reads
// from the key-assignment console, not built yet (key_assign_needs.cc): the
// keyboard model and key state shown, the function under the list cursor,
// the settings record edited and how many keys hold a key code. The
// key-assignment console replaces them.
#pragma once

#include <cstdint>

#include "zekmain/PNL/zek_init_data.h"

// What the console shows, set by tests: keyboard model (0 or 1), key state
// (0-3), the key code of the function under the list cursor, and the record
// edited (null: the initial-settings console's work copy).
struct ASN_KEY_STAND_IN {
    int keyboard;
    int state;
    uint16_t lst_keycode;
    _ZEK_INIT_DATA *p_init;
};
extern ASN_KEY_STAND_IN g_asn_key_stand_in;

int get_asn_key_dtb_keyboard();
int get_asn_key_dtb_state();
uint16_t get_asn_key_lst_keycode();
_ZEK_INIT_DATA *get_asn_key_dtb_pointer();
// How many keys of the keyboard shown, over its four states, hold the code.
int get_asn_key_count(uint16_t code);
