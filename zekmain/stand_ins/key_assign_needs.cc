// Stand-ins for what the keyboard picture reads from the key-assignment
// console, not built yet (see key_assign_needs.h). The key-assignment
// console replaces them.
#include "zekmain/stand_ins/key_assign_needs.h"

#include "common/stand_in.h"
#include "zekmain/init_console/init_console.h"

// Answers from one global record, except that the key count is worked out afresh by scanning the
// settings record the pointer getter selects, so it follows a change of keyboard or record.
ASN_KEY_STAND_IN g_asn_key_stand_in = {0, 0, 0xFFFF, nullptr};

PANEL_STAND_IN int get_asn_key_dtb_keyboard() { return g_asn_key_stand_in.keyboard; }
PANEL_STAND_IN int get_asn_key_dtb_state() { return g_asn_key_stand_in.state; }
PANEL_STAND_IN uint16_t get_asn_key_lst_keycode() { return g_asn_key_stand_in.lst_keycode; }
PANEL_STAND_IN _ZEK_INIT_DATA *get_asn_key_dtb_pointer()
{
    return g_asn_key_stand_in.p_init ? g_asn_key_stand_in.p_init : keycode_initmod_get_work_init_data();
}
PANEL_STAND_IN int get_asn_key_count(uint16_t code)
{
    int kbd = get_asn_key_dtb_keyboard();
    // The range is tested before the cast to uint8_t below, which would turn 256 into keyboard 0.
    if (kbd < 0 || kbd >= ZEK_KBD_TYPE_MAX)
        return 0;
    const _ZEK_INIT_DATA *rec = get_asn_key_dtb_pointer();
    int n = 0;
    // Layers run from 0 but keys from 1; a code held by one key on two layers adds 2.
    for (uint8_t layer = 0; layer < ZEK_KEY_LAYER_MAX; ++layer)
        for (uint8_t key = 1; key <= ZEK_KEY_NUM_MAX; ++key)
            if (zek_init_get_key_data(rec, static_cast<uint8_t>(kbd), layer, key) == code)
                n++;
    return n;
}
