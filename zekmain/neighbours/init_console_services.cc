// Stand-ins for the initial-settings and setup consoles and the menu-display
// pages, used until they are built. Weak, so that the real functions take
// their place.
#include "zekmain/neighbours/init_console_services.h"

#include <cstdio>

#include "zekmain/key_common/keycode.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/neighbours/stand_in_trace.h"

// Keeps the initial-settings and setup consoles callable while almost every call leaves just a
// note or nothing at all. Console state changes in two places, keycode_initmod_enter and
// keycode_initmod_set_cons, and the two main key handlers also print their key to stderr. The edit
// console's keycode_dmmod drives several of these calls, so their order is decided there.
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
    // Console mode, dialog mode and step are set together, so the console opens on the dialog the
    // caller asked for. func_key goes no further than the note.
    keycode_set_cons_mode(CONS_MODE_INIT);
    keycode_set_dlg_mode(dlg_mode);
    keycode_set_dlg_step(step);
}
STAND_IN void init_col_plt_num_init() {}
STAND_IN void zek_setup_send_setup_data() {}
STAND_IN void keycode_stupmod_send_full_ee_off(int32_t id) { stand_in_note("keycode_stupmod_send_full_ee_off %d", id); }
// Read from g_stand_in at each call, so a changed value shows at the next one.
STAND_IN int keycode_initmod_get_func_mode() { return g_stand_in.init_func_mode; }

// Calls between the parts of the initial-settings console and from the DM
// console into the setup and initial-settings consoles.
STAND_IN void keycode_initmod_init() { stand_in_note("keycode_initmod_init"); }
// keycode_dmmod sends each key here while its dialog mode is DLG_MODE_INITIAL. This form does not
// leave that mode, so keys keep coming until other code changes it.
STAND_IN void keycode_initmod_funcmod_select_param(uint16_t k) { stand_in_note("keycode_initmod_funcmod_select_param 0x%04x", k); }
STAND_IN void keycode_initmod_return_exe() { stand_in_note("keycode_initmod_return_exe"); }
STAND_IN void keycode_initmod_cancel_exe() { stand_in_note("keycode_initmod_cancel_exe"); }
STAND_IN void keycode_initmod_set_funcmod(int page) { stand_in_note("keycode_initmod_set_funcmod %d", page); }
STAND_IN void keycode_initmod_set_dlgmod(int dlg) { stand_in_note("keycode_initmod_set_dlgmod %d", dlg); }
STAND_IN void keycode_initmod_set_init_position(int row) { stand_in_note("keycode_initmod_set_init_position %d", row); }
// Changes the real console mode and leaves no note of its own, unlike its neighbours.
STAND_IN void keycode_initmod_set_cons(int mode) { keycode_set_cons_mode(mode); }
STAND_IN void keycode_initmod_enter_exe(int n) { stand_in_note("keycode_initmod_enter_exe %d", n); }
STAND_IN void keycode_initmod_position_exe(uint16_t k, int n) { stand_in_note("keycode_initmod_position_exe 0x%04x %d", k, n); }
STAND_IN void keycode_initmod_position_top_end_exe(uint16_t k, int last)
{
    stand_in_note("keycode_initmod_position_top_end_exe 0x%04x %d", k, last);
}
STAND_IN void keycode_initmod_funcmod_assign(uint16_t k) { stand_in_note("keycode_initmod_funcmod_assign 0x%04x", k); }
STAND_IN void keycode_initmod_funcmod_gpi(uint16_t k) { stand_in_note("keycode_initmod_funcmod_gpi 0x%04x", k); }
STAND_IN void keycode_initmod_funcmod_menudisp(uint16_t k) { stand_in_note("keycode_initmod_funcmod_menudisp 0x%04x", k); }
STAND_IN void keycode_initmod_funcmod_plt_sel(uint16_t k) { stand_in_note("keycode_initmod_funcmod_plt_sel 0x%04x", k); }
STAND_IN void keycode_initmod_funcmod_plt_edt(uint16_t k) { stand_in_note("keycode_initmod_funcmod_plt_edt 0x%04x", k); }
STAND_IN void keycode_initmod_funcmod_color(uint16_t k) { stand_in_note("keycode_initmod_funcmod_color 0x%04x", k); }
STAND_IN void keycode_initmod_clr_plt_num() {}
STAND_IN void keycode_stupmod_init() { stand_in_note("keycode_stupmod_init"); }
// Receives the keys of the setup dialog except 0x1101, which keycode_dmmod keeps for itself to
// open the main page again.
STAND_IN void keycode_funcmod_select_param(uint16_t k) { stand_in_note("keycode_funcmod_select_param 0x%04x", k); }
// keycode_dmmod calls this after keycode_stupmod_init, with page 3 for key 0x1052, 4 for 0x10D2
// and 7 for 0x1172.
STAND_IN void keycode_stupmod_set_funcmod(int page) { stand_in_note("keycode_stupmod_set_funcmod %d", page); }
