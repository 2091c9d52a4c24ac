// Stand-ins for what the key-assignment screen reads of the key-assignment
// console's table, not built yet (key_assign_list_needs.cc): the category
// shown and its function list with the attribute row, the list cursor, and
// the target key with the function it holds. The key-assignment console
// replaces them.
#pragma once

#include <cstdint>

// What the console shows, set by tests.
struct ASN_KEY_LIST_STAND_IN {
    int category;           // 0-5
    int cursor;             // index into the list
    uint16_t list[107];     // key codes, 0xFFFF after the last
    uint8_t attribute[107]; // keys holding each function, 255 after the last
    int keynum;             // target key, 0 none
    uint16_t keycode;       // the function the target key holds
};
extern ASN_KEY_LIST_STAND_IN g_asn_key_list_stand_in;
// Back to an empty list and no target key.
void asn_key_list_stand_in_reset();

int get_asn_key_dtb_category();
int get_asn_key_dtb_cursor();
const uint16_t *get_asn_key_dtb_list();
const uint8_t *get_asn_key_dtb_attribute();
int get_asn_key_dtb_keynum();
uint16_t get_asn_key_dtb_keycode();
