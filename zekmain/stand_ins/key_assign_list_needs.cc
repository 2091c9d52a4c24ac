// Stand-ins for the key-assignment console's table as the key-assignment
// screen reads it (see key_assign_list_needs.h).
#include "zekmain/stand_ins/key_assign_list_needs.h"

#include "common/stand_in.h"

// One global record answers every getter; the list and attribute getters hand out pointers into
// it, so a reset or a later write shows through pointers already held.
ASN_KEY_LIST_STAND_IN g_asn_key_list_stand_in = {0, 0, {0xFFFF}, {255}, 0, 0xFFFF};

void asn_key_list_stand_in_reset()
{
    ASN_KEY_LIST_STAND_IN &s = g_asn_key_list_stand_in;
    s = ASN_KEY_LIST_STAND_IN{};
    // Value-initialising leaves zeros, and 0 is not an end mark, so both arrays are filled to
    // their last entry with 0xFFFF and 255.
    for (uint16_t &c : s.list)
        c = 0xFFFF;
    for (uint8_t &a : s.attribute)
        a = 255;
    s.keycode = 0xFFFF;
}

PANEL_STAND_IN int get_asn_key_dtb_category() { return g_asn_key_list_stand_in.category; }
PANEL_STAND_IN int get_asn_key_dtb_cursor() { return g_asn_key_list_stand_in.cursor; }
PANEL_STAND_IN const uint16_t *get_asn_key_dtb_list() { return g_asn_key_list_stand_in.list; }
PANEL_STAND_IN const uint8_t *get_asn_key_dtb_attribute() { return g_asn_key_list_stand_in.attribute; }
PANEL_STAND_IN int get_asn_key_dtb_keynum() { return g_asn_key_list_stand_in.keynum; }
PANEL_STAND_IN uint16_t get_asn_key_dtb_keycode() { return g_asn_key_list_stand_in.keycode; }
