// Stand-ins for what the DM screen reads from parts of the editor not built
// yet (see dm_screen_needs.h): the key-assignment console's check of an
// assigned key code. The key-assignment console replaces it.
#include "zekmain/stand_ins/dm_screen_needs.h"

#include "common/stand_in.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/system/zek_sys.h"

PANEL_STAND_IN int chk_asn_key_set_keycode(uint16_t keycode)
{
    if (g_zek_kbd_id < 0 || g_zek_kbd_id >= ZEK_KBD_TYPE_MAX || keycode == 0xFFFF)
        return 0;
    const _ZEK_INIT_DATA *rec = zek_init_get_cur_init_data();
    auto kbd = static_cast<uint8_t>(g_zek_kbd_id);
    for (uint8_t layer = 0; layer < ZEK_KEY_LAYER_MAX; ++layer)
        for (uint8_t key = 1; key <= ZEK_KEY_NUM_MAX; ++key)
            if (zek_init_get_key_data(rec, kbd, layer, key) == keycode)
                return 1;
    return 0;
}
