// The keyboard picture of the key-assignment screen (see disp_keyboard.h).
#include "zekmain/disp/disp_keyboard.h"

#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/assignkey_console/assignkey.h"

TAG_WDQ_DISPKEYSPOT_INFO dsp_wdq_def[KEYBOARD_SPOT_MAX];

namespace {

constexpr int kBaseX = 271, kBaseY = 33;
enum { kLookNormal = 0, kLookSelected = 1, kLookFixed = 2, kLookUnassigned = 3 };

} // namespace

// Has to succeed before disp_keyboard_button, which draws at the base position and with the layout
// set here.
void disp_keyboard_all() { gu_dispKeyboardBase(get_asn_key_dtb_keyboard(), kBaseX, kBaseY); }

void disp_keyboard_button()
{
    int model = get_asn_key_dtb_keyboard();
    int state = get_asn_key_dtb_state();
    const TAG_WDQ_DISPKEYSPOT_INFO(*spots)[KEYBOARD_SPOT_MAX];
    const uint8_t *numbers;
    if (model == 0) {
        spots = dsp_wdq9434_def;
        numbers = num_wdq9434_tbl;
    } else if (model == 1) {
        spots = dsp_wdq6434_def;
        numbers = num_wdq6434_tbl;
    } else {
        return;
    }
    if (state < 0 || state >= KEYBOARD_STATES)
        return;
    // The spot tables are constant and the looks are overwritten below, so marking starts from a
    // fresh copy on each call.
    std::memcpy(dsp_wdq_def, spots[state], sizeof dsp_wdq_def);

    uint16_t selected = get_asn_key_lst_keycode();
    const _ZEK_INIT_DATA *rec = get_asn_key_dtb_pointer();
    for (int i = 0; i < KEYBOARD_SPOT_MAX && dsp_wdq_def[i].picCode != 0; i++) {
        TAG_WDQ_DISPKEYSPOT_INFO &e = dsp_wdq_def[i];
        if (e.keyCode < 0 || e.keyCode >= KEYBOARD_SPOT_MAX)
            continue;
        uint8_t n = numbers[e.keyCode];
        if (n == KEYBOARD_NOT_ASSIGNABLE)
            continue;
        uint16_t code = zek_init_get_key_data(rec, static_cast<uint8_t>(model), static_cast<uint8_t>(state), n);
        // INIT is handled first, so its look is recomputed even where the table says fixed; other
        // fixed entries keep their look.
        if (code == KEYBOARD_INIT_KEYCODE) {
            // With a count of 1 the INIT key shows as fixed; with 2 each shows as normal or
            // selected.
            if (get_asn_key_count(KEYBOARD_INIT_KEYCODE) > 1)
                e.iMode = selected == KEYBOARD_INIT_KEYCODE ? kLookSelected : kLookNormal;
            else
                e.iMode = kLookFixed;
        } else if (e.iMode != kLookFixed) {
            // Tested before the comparison, so a key without a function shows as unassigned even
            // if the selected code is also 0xFFFF.
            if (code == 0xFFFF)
                e.iMode = kLookUnassigned;
            else
                e.iMode = code == selected ? kLookSelected : kLookNormal;
        }
    }
    gu_dispKeyElementsSpot(dsp_wdq_def);
}
