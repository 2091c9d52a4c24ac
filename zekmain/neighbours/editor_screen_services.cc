// Stand-ins for the parts of the editor screen not built yet: they keep only
// the flags the handlers set.
// Weak, so that the real functions take their place when they are linked in.
#include "zekmain/neighbours/editor_screen_services.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "zekmain/key_common/keycode.h"
#include "zekmain/neighbours/stand_in_trace.h"

#define STAND_IN __attribute__((weak))

int g_dmg_hidden = 0;

namespace {
bool no_ctrl = false;
uint8_t syserr_index = 0;
int syserr_value = 0;
} // namespace

STAND_IN void dsp_if_ctrl_main() {}
STAND_IN void disp_ctrl_main()
{
    if (no_ctrl) {
        no_ctrl = false;
        return;
    }
    stand_in_note("disp_ctrl_main");
}
STAND_IN void disp_set_ctrl() { no_ctrl = false; }
STAND_IN void disp_set_no_ctrl() { no_ctrl = true; }
STAND_IN void disp_set_dlg_ctrl(int) {}
STAND_IN void disp_set_dlg_err(int message, int flag)
{
    stand_in_note("disp_set_dlg_err %d %d", message, flag);
    if (flag == 1 && message != 0)
        alarmKeyboardBuzzer_ERROR();
}
STAND_IN void disp_set_func(UINT) {}
STAND_IN void disp_gpi_scroll_exit() { stand_in_note("disp_gpi_scroll_exit"); }
STAND_IN void disp_dev_status(int32_t id, int) { stand_in_note("disp_dev_status %d", id); }
STAND_IN void disp_dev_cur_time(int32_t id, int) { stand_in_note("disp_dev_cur_time %d", id); }
STAND_IN void disp_dm_running_time(uint32_t value) { stand_in_note("disp_dm_running_time %u", value); }
STAND_IN void update_mon_mute_channel(int value) { stand_in_note("update_mon_mute_channel %d", value); }
STAND_IN void disp_dm_scroll_dial(int value) { stand_in_note("disp_dm_scroll_dial %d", value); }
STAND_IN void disp_dm_scroll_set_dial_pos(int value) { stand_in_note("disp_dm_scroll_set_dial_pos %d", value); }
STAND_IN void disp_gpi_scroll_dial(int value) { stand_in_note("disp_gpi_scroll_dial %d", value); }
STAND_IN void disp_init_info() {}
STAND_IN void clr_scroll_data() {}
STAND_IN void disp_dmg_init() {}
STAND_IN void disp_up_scrl_layout() {}
STAND_IN void disp_dm_make_tcinfo() {}
STAND_IN void disp_dm_main(_DM_DATA *) {}
STAND_IN void disp_clr_string() {}
STAND_IN void dsp_if_init_data()
{
    syserr_index = 0;
    syserr_value = 0;
}
STAND_IN int get_scroll_source(char *reel, TCPOS *pos, uint8_t *fld)
{
    if (!g_stand_in.scroll_source)
        return 0;
    snprintf(reel, 8, "%s", "TAPE1");
    pos->tcfield = 0;
    pos->tctype = 1;
    *fld = 1;
    return 1;
}
STAND_IN void dsp_if_set_syserr(uint8_t index, int value)
{
    syserr_index = index;
    syserr_value = value;
}
STAND_IN uint8_t dsp_if_get_syserr_index() { return syserr_index; }
STAND_IN int dsp_if_get_syserr_value() { return syserr_value; }
STAND_IN int EGL_TextFillRect(int, int, const char *, int, uint32_t, int, uint32_t, int, int) { return 0; }
STAND_IN void dsp_if_scrl_trg(int part) { stand_in_note("dsp_if_scrl_trg %d", part); }
STAND_IN void dsp_if_dlg_trg(int part) { stand_in_note("dsp_if_dlg_trg %d", part); }
STAND_IN void disp_frame_control(int32_t id) { stand_in_note("disp_frame_control %d", id); }
STAND_IN void disp_frame_control_popup_line(int32_t id) { stand_in_note("disp_frame_control_popup_line %d", id); }
STAND_IN void disp_gpi_scroll_update_sw_gpi_out() { stand_in_note("disp_gpi_scroll_update_sw_gpi_out"); }
STAND_IN int disp_dm_check() { return g_stand_in.dm_check; }
STAND_IN _DISP_LAYOUT_PARA *disp_get_scrl_layout()
{
    static _DISP_LAYOUT_PARA para;
    para.height = static_cast<UINT>(g_stand_in.scrl_layout);
    return &para;
}
STAND_IN void disp_dm_multi_rec() { stand_in_note("disp_dm_multi_rec"); }
STAND_IN void disp_dm_tcinfo_add_pop(int32_t id) { stand_in_note("disp_dm_tcinfo_add_pop %d", id); }
STAND_IN void disp_dm_all_src_sel() {}
STAND_IN void disp_set_remake_dlg() { stand_in_note("disp_set_remake_dlg"); }
STAND_IN void disp_txtpd_area() {}
STAND_IN UINT disp_get_popup_type() { return static_cast<UINT>(g_stand_in.popup_type); }
STAND_IN void disp_set_popup_info(UINT type)
{
    stand_in_note("disp_set_popup_info %u", type);
    g_stand_in.popup_type = static_cast<int>(type);
}
STAND_IN void disp_popup() { stand_in_note("disp_popup"); }
STAND_IN void disp_set_dlg_title(int m) { stand_in_note("disp_set_dlg_title %d", m); }
STAND_IN void disp_set_dlg_msg_fst(int m) { stand_in_note("disp_set_dlg_msg_fst %d", m); }
STAND_IN void disp_set_dlg_msg_snd(int m) { stand_in_note("disp_set_dlg_msg_snd %d", m); }
