// The key-assignment console (console mode 12): the operator picks an
// editor function from a categorised list and presses the physical key that
// is to give it. Each assignment goes into the initial-settings console's
// work copy and to the panel at once; RET keeps the work copy, CANCEL
// throws it away.
#pragma once

#include <array>
#include <cstdint>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/netif/pcl.h"

enum : int {
    ASN_KEY_CATEGORY_MAX = 6,
    ASN_KEY_LIST_MAX = 106,
    ASN_KEY_COLUMN = 15, // positions of one column of the list
};

// The console's state: keyboard model and state shown, the category and
// cursor of the list, how many keys give each function (255 for an empty
// position), the target key's message (key number 0: none) and the record
// edited.
typedef struct _ASN_KEY_DTB {
    uint8_t keyboard;
    uint8_t state;
    uint8_t category;
    uint8_t cursor;
    uint8_t attribute[ASN_KEY_CATEGORY_MAX][ASN_KEY_LIST_MAX];
    _ZEK_PIP_KBD_KEYCODE target;
    _ZEK_INIT_DATA *p_init;
} ASN_KEY_DTB;

extern ASN_KEY_DTB asn_key_dtb;
// The functions of each category in list order, 0xFFFF after the last.
extern const std::array<std::array<uint16_t, ASN_KEY_LIST_MAX>, ASN_KEY_CATEGORY_MAX> asn_key_lst;

// Opens the console from the initial settings' ASSIGN KEY page.
void keycode_asnkey_init();
// A key message (_ZEK_PIP_KBD_KEYCODE) in console mode 12.
void keycode_asnkey_main(const uint8_t *p_argMsg);

// What the screen reads.
int get_asn_key_dtb_keyboard();
int get_asn_key_dtb_state();
int get_asn_key_dtb_category();
int get_asn_key_dtb_cursor();
const uint8_t *get_asn_key_dtb_attribute();
uint16_t get_asn_key_dtb_keycode();
int get_asn_key_dtb_keynum();
int get_asn_key_dtb_keysts();
_ZEK_INIT_DATA *get_asn_key_dtb_pointer();
const uint16_t *get_asn_key_dtb_list();
uint16_t get_asn_key_lst_keycode();
// How many keys of the edited keyboard, in all four states, give the code.
int get_asn_key_count(uint16_t argKey);
// 1 when a key (any state) of the connected keyboard gives the code in the
// settings in force.
int chk_asn_key_set_keycode(uint16_t argKey);
