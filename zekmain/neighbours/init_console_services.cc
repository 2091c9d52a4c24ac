// Stand-ins for the initial-settings and setup consoles and the menu-display
// pages, used until they are built. Weak, so that the real functions take
// their place.
#include "zekmain/neighbours/init_console_services.h"

#include <cstdio>

#include "zekmain/key_common/keycode.h"
#include "zekmain/neighbours/stand_in_trace.h"

#define STAND_IN __attribute__((weak))

STAND_IN void keycode_initmod_rdy_multi_rec(_ZEK_INIT_DATA *, int) {}
STAND_IN int keycode_initmod_chk_col_popup() { return 0; }
STAND_IN void keycode_stupmod(uint16_t k)
{
    stand_in_note("keycode_stupmod 0x%04x", k);
    fprintf(stderr, "%s: key 0x%04x\n", "keycode_stupmod", k);
}
STAND_IN void keycode_initmod(uint16_t k)
{
    stand_in_note("keycode_initmod 0x%04x", k);
    fprintf(stderr, "%s: key 0x%04x\n", "keycode_initmod", k);
}
STAND_IN void keycode_initmod_enter(int dlg_mode, int step, uint16_t func_key)
{
    stand_in_note("keycode_initmod_enter %d %d 0x%04x", dlg_mode, step, func_key);
    keycode_set_cons_mode(CONS_MODE_INIT);
    keycode_set_dlg_mode(dlg_mode);
    keycode_set_dlg_step(step);
}
STAND_IN void init_col_plt_num_init() {}
STAND_IN void zek_setup_send_setup_data() {}
STAND_IN void keycode_stupmod_send_full_ee_off(int32_t id) { stand_in_note("keycode_stupmod_send_full_ee_off %d", id); }
STAND_IN int keycode_initmod_get_func_mode() { return g_stand_in.init_func_mode; }
