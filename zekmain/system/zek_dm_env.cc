// The edit model reads the settings records, the system data and the source
// selection, and reaches the LAST X ring, the list's edit numbers, the
// screen and the register directories, through a table of hooks; at
// start-up the editor fills every hook with its own functions.
#include "zekmain/system/zek_dm_env.h"

#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/auto_rec_console/auto_rec_log.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_env.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/init_console/init_send.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_const_reg.h"
#include "zekmain/edit_console/keycode_vproc.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/edit_console/keycode_swvp.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"
#include "zekmain/edit_console/keycode_sync_time.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/edit_console/keycode_rclseg.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/system/zek_sys.h"

namespace {

// Handed over by address at the end of zekDmEnvInit; static storage keeps it valid for the whole
// run.
DM_ENV env;

// Asks for the current record at each call instead of keeping a pointer, so the hooks below read
// whichever record is current when the edit model calls them.
const _ZEK_INIT_DATA *init() { return zek_init_get_cur_init_data(); }

int e_frame_rate() { return g_zek_frame_rate; }
uint8_t e_decision_base() { return zek_init_get_decision_base(init()); }
uint8_t e_edit_point_data() { return zek_init_get_edit_point_data(init()); }
uint8_t e_field_editing() { return zek_init_get_field_editing(init()); }
// The hooks carry device IDs as uint32_t while the settings functions take int32_t; this wrapper
// and its neighbours exist for that cast and for supplying the record.
uint8_t e_port_number(uint32_t id) { return zek_init_get_port_number(init(), static_cast<int32_t>(id)); }
void e_offset_time(TCPOS *out, uint8_t row) { zek_init_get_offset_time(init(), out, row); }
uint16_t e_swtchr_xpt(uint32_t id) { return zek_init_get_swtchr_xpt(init(), static_cast<int32_t>(id)); }
uint16_t e_mixer_xpt(uint32_t id) { return zek_init_get_mixer_xpt(init(), static_cast<int32_t>(id)); }
void e_show_start_time(TCPOS *out) { zek_init_get_show_start_time(init(), out); }
_ZEK_AUXSETUP_DATA *e_auxsetup_cur() { return zek_auxsetup_get_cur_auxsetup_data(); }
// The hook has no size argument, so dst must have room for whatever zek_auxsetup_get_reel_name
// writes.
void e_get_reel(const _ZEK_AUXSETUP_DATA *aux, uint8_t *dst, uint32_t id)
{
    zek_auxsetup_get_reel_name(aux, reinterpret_cast<char *>(dst), static_cast<int32_t>(id));
}
void e_set_reel(_ZEK_AUXSETUP_DATA *aux, const uint8_t *name, uint32_t id)
{
    // Reads exactly 7 bytes from name, so the caller must supply that many even for a short reel
    // name. The eighth byte of text stays 0, which ends the string when all 7 are used: a name
    // field filled with ABCDEFG arrives as that text and nothing more.
    char text[8] = {};
    std::memcpy(text, name, 7);
    zek_auxsetup_set_reel_name(aux, text, static_cast<int32_t>(id));
}
uint8_t e_tc_type(uint32_t id) { return sys_data_get_tc_type(static_cast<int32_t>(id)); }
const uint32_t *e_src_sel_map() { return src_sel_get_srcdata(); }
// The hook takes no argument; the page drawn is the one current at the time of the call.
void e_disp_dm_main() { disp_dm_main(dm_get_cur_dmdata()); }
// The total time is counted only for recorder R, whose reel is the master
// recorder reel the list layer looks the lowest recorder time up by.
int e_rec_min(const uint8_t *, TCPOS *out) { return lo_GetTCRecMin(out); }

} // namespace

// Builds the table and installs it. zek_main calls this before the start-up stages, since those
// already work on edit data.
void zekDmEnvInit()
{
    // The copy comes first so that a hook not assigned below keeps the entry of dm_env_standin()
    // instead of being null. Moved further down, it would undo the assignments made before it.
    env = *dm_env_standin();
    env.frame_rate = e_frame_rate;
    env.decision_base = e_decision_base;
    env.edit_point_data = e_edit_point_data;
    env.field_editing = e_field_editing;
    env.port_number = e_port_number;
    env.offset_time = e_offset_time;
    env.swtchr_xpt = e_swtchr_xpt;
    env.mixer_xpt = e_mixer_xpt;
    env.show_start_time = e_show_start_time;
    env.auxsetup_cur = e_auxsetup_cur;
    env.auxsetup_get_reel_name = e_get_reel;
    env.auxsetup_set_reel_name = e_set_reel;
    // Functions whose signature already fits the hook go in directly; the e_ wrappers are for
    // those that need a cast, a record or another argument order.
    env.set_reel_name = set_reel_name;
    env.sys_data_get_tc_type = e_tc_type;
    env.sys_data_update_dev_tc_type = sys_data_update_dev_tc_type;
    env.src_sel_map = e_src_sel_map;
    env.keycode_const_reg_get_index = keycode_const_reg_get_index;
    env.keycode_const_reg_set_index = keycode_const_reg_set_index;
    env.writeInitialSpeed = writeInitialSpeed;
    env.lo_GetEditNumberNew = lo_GetEditNumberNew;
    // Goes through e_rec_min, which drops the reel argument of the hook and asks the list layer
    // for its lowest recorder time.
    env.lo_GetTCRecMin = e_rec_min;
    env.auto_rec_log_clr_popup = auto_rec_log_clr_popup;
    env.last_x_buf_store = last_x_buf_store;
    env.last_x_buf_unlock = last_x_buf_unlock;
    env.disp_up_scrl_layout = disp_up_scrl_layout;
    env.disp_dm_main = e_disp_dm_main;
    env.reg_file_make_full_path = reg_file_make_full_path;
    env.reg_file_chk = reg_file_chk;
    env.reg_file_del = reg_file_del;
    env.reg_file_copy = reg_file_copy;
    env.reg_file_move = reg_file_move;
    env.reg_file_swap = reg_file_swap;
    env.reg_file_del_ip = reg_file_del_ip;
    // Comes last, so the edit model is given a complete table. A new hook has to be assigned above
    // this line.
    dm_env_set(&env);
}
