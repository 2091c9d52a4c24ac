// Stand-ins for the editor's key consoles not built yet, as the key road,
// the panel link and the execution consoles reach them: the secondary
// consoles (programmable function keys, key assignment, manual record, full
// scroll, device file list, fly edit, file record), the
// DM console's dialogs that come later (constant registers, GPI, key and switcher
// events, split, video process, aux setup,
// multi-split) and the clip and disk-recorder records. The console handlers
// note and report each key they get; the other services note their call and
// answer from g_stand_in. Each console brings its real functions when it is
// built, and its stand-ins here are deleted.
#include "zekmain/stand_ins/key_consoles.h"

#include <cstdio>
#include <cstring>

#include "common/stand_in.h"
#include "zekmain/auto_rec_console/auto_rec_console.h"
#include "zekmain/ax_console/ax_console.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/setup_console/setup_console.h"
#include "zekmain/stand_ins/stand_in_trace.h"
#include "zekmain/system/zek_sys.h"

namespace {
void handler_got(const char *name, uint16_t k, int m, int c)
{
    stand_in_note("%s 0x%04x %d %d", name, k, m, c);
    fprintf(stderr, "%s: key 0x%04x, dialog %d, cont %d\n", name, k, m, c);
    for (int i = 0; i < g_stand_in.handler_sets_beep; ++i)
        keycode_edl_op_set_beep();
}
} // namespace

PANEL_STAND_IN void keycode_fullscrl_mod(uint16_t k, int m, int c) { handler_got("keycode_fullscrl_mod", k, m, c); }
PANEL_STAND_IN void keycode_scroll(uint16_t k) { stand_in_note("keycode_scroll 0x%04x", k); }
PANEL_STAND_IN void fullscrl_rcv_shtl(int v) { stand_in_note("fullscrl_rcv_shtl %d", v); }
PANEL_STAND_IN void fullscrl_rcv_init_shtl() { stand_in_note("fullscrl_rcv_init_shtl"); }
PANEL_STAND_IN void rcv_swccr_data(int len, const uint8_t *) { stand_in_note("rcv_swccr_data %d", len); }
PANEL_STAND_IN void fullscrl_ret() {}
PANEL_STAND_IN void keycode_auxsetup_cnv_sync_time(int32_t id, uint8_t type)
{
    stand_in_note("keycode_auxsetup_cnv_sync_time %d %d", id, type);
}

// ---- what the execution consoles use of the edit console ----------------------

