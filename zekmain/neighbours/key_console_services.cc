// Stand-ins for the editor's key consoles, used until they are built. The
// console handlers note and report each key they get. Weak, so that the
// real functions take their place when they are linked in.
#include "zekmain/neighbours/key_console_services.h"

#include <cstdio>
#include <cstring>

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
#include "zekmain/neighbours/stand_in_trace.h"
#include "zekmain/setup_console/setup_console.h"
#include "zekmain/system/zek_sys.h"

// Gives the key road, the device replies and the execution consoles something to call, in a form
// whose answers can be set beforehand. Keys are traced by handler_got, and keycode_dmmod then
// routes a few of them to device control or to the setup and initial-settings consoles. Replies
// and mark calls mostly leave a note and return values from g_stand_in, while the execution part
// reads g_least_exec_cons. Preview and review go through start_exec, which sets the ax mode and
// step and then the console mode. The two mark readers at the end fetch real device data and write
// their output only on success.
#define STAND_IN __attribute__((weak))

namespace {
void handler_got(const char *name, uint16_t k, int m, int c)
{
    stand_in_note("%s 0x%04x %d %d", name, k, m, c);
    fprintf(stderr, "%s: key 0x%04x, dialog %d, cont %d\n", name, k, m, c);
    // handler_sets_beep is a count and not a flag: 2 asks for the beep twice, and 0 or less not at
    // all.
    for (int i = 0; i < g_stand_in.handler_sets_beep; ++i)
        keycode_edl_op_set_beep();
}
} // namespace

STAND_IN void keycode_dmmod_pre_proc(_DM_DATA *) { stand_in_note("keycode_dmmod_pre_proc"); }
STAND_IN void keycode_dmmod_post_proc(_DM_DATA *) { stand_in_note("keycode_dmmod_post_proc"); }
STAND_IN void keycode_pgmpf_mod(const uint8_t *) { stand_in_note("keycode_pgmpf_mod"); }
STAND_IN void keycode_asnkey_main(const uint8_t *) { stand_in_note("keycode_asnkey_main"); }
// The dialog mode is tested before the key, so an open dialog takes keys that would otherwise have
// their own case below. The key is traced first, whichever way it then goes.
STAND_IN void keycode_dmmod(uint16_t k, int m, int c)
{
    handler_got("keycode_dmmod", k, m, c);
    // Until the edit console is built, this stand-in is the least form of
    // its device-control keys: the timer-set dialog takes every key, and
    // GO TO, PREROL, EFV, CTL/TC, the go-to targets and T-SET go to device
    // control.
    if (m == DLG_MODE_TSET) {
        // The return keeps the key from being acted on twice. In this dialog 0x1015 is sent as
        // timer input and does not reach dev_ctrl_man_ctrl.
        dev_ctrl_tset_send(k);
        return;
    }
    // The setup and initial-settings menus open from the edit console, and
    // their main pages run inside it.
    if (m == DLG_MODE_INITIAL) {
        // No key is excepted here, so 0x1101 does not switch from the initial-settings menu to
        // setup.
        keycode_initmod_funcmod_select_param(k);
        return;
    }
    // 0x1101 is let through to its case in the switch, so pressing SETUP inside the setup dialog
    // runs keycode_stupmod_init and shows the main page again.
    if (m == DLG_MODE_SETUP && k != 0x1101) {
        keycode_funcmod_select_param(k);
        return;
    }
    switch (k) {
    case 0x1015: // GO TO
    case 0x1115: // PREROL
    case 0x1094: // EFV
    case 0x113F: // CTL/TC
        // The key itself is passed on, which lets one call serve all four cases.
        dev_ctrl_man_ctrl(k, 1);
        break;
    case 0x101D: // SCRPD
        // The target is named by a dialog step constant, but the dialog step itself is not
        // changed.
        dev_ctrl_set_trgt(DLG_STEP_SCRPD);
        break;
    case 0x109D: // OUT
        dev_ctrl_set_trgt(DLG_STEP_OUT);
        break;
    case 0x111D: // TRANS
        dev_ctrl_set_trgt(DLG_STEP_TRANS);
        break;
    case 0x10C7: // T-SET
        dev_ctrl_tset();
        break;
    case 0x1081: // INIT
        keycode_initmod_init();
        // The console mode stays as it is. The next key is meant to arrive with this dialog mode
        // in m and so take the DLG_MODE_INITIAL branch above.
        keycode_set_dlg_mode(DLG_MODE_INITIAL);
        keycode_set_dlg_step(DLG_STEP_INIT);
        break;
    case 0x1101: // SETUP
        keycode_stupmod_init();
        keycode_set_dlg_mode(DLG_MODE_SETUP);
        disp_set_func(89);
        break;
    case 0x1052: // SWER CTRL
    case 0x10D2: // MIXER CTRL
    case 0x1172: // VQE CTRL
        // Unlike SETUP above, these keys leave the edit console by changing the console mode, and
        // the dialog mode is not touched here.
        keycode_set_cons_mode(CONS_MODE_STUP);
        keycode_stupmod_init();
        // The page is set after the init, so the choice made here has the last word. Key 0x1052
        // gives 3, 0x10D2 gives 4 and 0x1172 falls to the last arm, 7. A further case label added
        // to this group would also get 7 unless the expression is extended.
        keycode_stupmod_set_funcmod(k == 0x1052 ? 3 : k == 0x10D2 ? 4 : 7);
        break;
    default:
        break;
    }
}
STAND_IN void keycode_man_rec(uint16_t k, int m, int c) { handler_got("keycode_man_rec", k, m, c); }
STAND_IN void keycode_lmmod(uint16_t k, int m, int c) { handler_got("keycode_lmmod", k, m, c); }
STAND_IN void keycode_fullscrl_mod(uint16_t k, int m, int c) { handler_got("keycode_fullscrl_mod", k, m, c); }
STAND_IN void keycode_flist_mod(uint16_t k, int m, int c) { handler_got("keycode_flist_mod", k, m, c); }
// This console is given no dialog mode, so -1 fills that place in the trace; keycode_file_rec does
// the same.
STAND_IN void keycode_fly_edit(uint16_t k, int c) { handler_got("keycode_fly_edit", k, -1, c); }
STAND_IN void keycode_file_rec(uint16_t k, int c) { handler_got("keycode_file_rec", k, -1, c); }
STAND_IN void keycode_scroll(uint16_t k) { stand_in_note("keycode_scroll 0x%04x", k); }
STAND_IN void ms_ctrl_pre_dm_up(_DM_DATA *) {}
STAND_IN void sync_ms_tc(int m, int s) { stand_in_note("sync_ms_tc %d %d", m, s); }
STAND_IN void frec_restore_disp_rec_id(int m) { stand_in_note("frec_restore_disp_rec_id %d", m); }
STAND_IN void frame_bump_post_proc(int m) { stand_in_note("frame_bump_post_proc %d", m); }
STAND_IN int keycode_const_reg_get_index() { return g_stand_in.const_reg_index; }
STAND_IN void keycode_const_reg_set_index(int index)
{
    stand_in_note("keycode_const_reg_set_index %d", index);
    // Accepts 0 to 17. With 18 or -1 the earlier index stays, although the note above has already
    // recorded the refused value.
    if (index >= 0 && index <= 17)
        g_stand_in.const_reg_index = index;
}
STAND_IN int keycode_const_reg_get_page() { return g_stand_in.const_reg_page; }
STAND_IN void keycode_recal_const_exe(_SCRPAD_DATA *, int32_t id) { stand_in_note("keycode_recal_const_exe %d", id); }
STAND_IN void keycode_store_const_exe(_SCRPAD_DATA *, int32_t id) { stand_in_note("keycode_store_const_exe %d", id); }
STAND_IN void keycode_const_reg_last_mark(int32_t id, uint32_t time)
{
    stand_in_note("keycode_const_reg_last_mark %d 0x%08x", id, time);
}
STAND_IN void keycode_const_reg_mark_const(int32_t id, uint32_t time, uint32_t ub)
{
    stand_in_note("keycode_const_reg_mark_const %d 0x%08x 0x%08x", id, time, ub);
}
STAND_IN int keycode_gpi_get_gpi_port_focus() { return 0; }
STAND_IN int keycode_gpi_get_gpi_event_focus() { return 0; }
// Writes through all three pointers without a test, so each must be valid.
STAND_IN void key_evt_get_focus(uint8_t *a, uint8_t *b, uint8_t *c)
{
    *a = 0;
    *b = 0;
    *c = 0;
}
STAND_IN int lm_gaplist_chk_list() { return 0; }
STAND_IN void fullscrl_rcv_shtl(int v) { stand_in_note("fullscrl_rcv_shtl %d", v); }
STAND_IN void fullscrl_rcv_init_shtl() { stand_in_note("fullscrl_rcv_init_shtl"); }
STAND_IN int vproc_chk_dlg()
{
    int s = keycode_get_dlg_step();
    // The range test includes both ends and relies on the vproc steps being numbered in one
    // unbroken run. A step constant placed between the two would count as a vproc dialog too.
    return s >= DLG_STEP_VPROC_MAIN && s <= DLG_STEP_VPROC_LRNNING;
}
STAND_IN void vproc_adjst_dial(int v) { stand_in_note("vproc_adjst_dial %d", v); }
STAND_IN void vproc_rcv_data(const uint8_t *) { stand_in_note("vproc_rcv_data"); }
// Reads three words of map, so the caller must supply at least that many. The answer does not
// depend on them: both the result and *changed come from g_stand_in.
STAND_IN int keycode_set_dm_tcdata(int io, int, int *changed, const uint32_t *map)
{
    stand_in_note("keycode_set_dm_tcdata %d 0x%08x 0x%08x 0x%08x", io, map[0], map[1], map[2]);
    *changed = g_stand_in.set_dm_tc_changed;
    return g_stand_in.set_dm_tc_result;
}
// Shares its result and changed values with keycode_set_dm_tcdata and split_set_mark_data, so one
// setting steers all three.
STAND_IN int keycode_set_dm_dmcdata(int, int *changed, const uint32_t *map)
{
    stand_in_note("keycode_set_dm_dmcdata 0x%08x 0x%08x 0x%08x", map[0], map[1], map[2]);
    *changed = g_stand_in.set_dm_tc_changed;
    return g_stand_in.set_dm_tc_result;
}
STAND_IN int split_set_mark_data(int type, int32_t id, uint32_t time, int *changed)
{
    stand_in_note("split_set_mark_data %d %d 0x%08x", type, id, time);
    *changed = g_stand_in.set_dm_tc_changed;
    return g_stand_in.set_dm_tc_result;
}
// Has its own pair of values, so a key delay mark can be made to answer differently from the time
// code marks.
STAND_IN int mark_keydly_setdata(int32_t id, uint32_t time, int *changed)
{
    stand_in_note("mark_keydly_setdata %d 0x%08x", id, time);
    *changed = g_stand_in.keydly_changed;
    return g_stand_in.keydly_result;
}
// Only *changed can be steered; the return is 0 in each of the event mark calls. The last pointer
// is not written, so the caller's value there stays as it was.
STAND_IN int dmc_evt_markin(int *changed, const uint32_t *, int *)
{
    stand_in_note("dmc_evt_markin");
    *changed = g_stand_in.set_dm_tc_changed;
    return 0;
}
STAND_IN int dmc_evt_markspd(int *changed, const uint32_t *)
{
    stand_in_note("dmc_evt_markspd");
    *changed = g_stand_in.set_dm_tc_changed;
    return 0;
}
STAND_IN int sw_evt_markin(int *changed, const uint32_t *, int *)
{
    stand_in_note("sw_evt_markin");
    *changed = g_stand_in.set_dm_tc_changed;
    return 0;
}
STAND_IN int mx_evt_markin(int *changed, const uint32_t *, int *)
{
    stand_in_note("mx_evt_markin");
    *changed = g_stand_in.set_dm_tc_changed;
    return 0;
}
STAND_IN void fly_edit_mark_tc(int io, const uint32_t *) { stand_in_note("fly_edit_mark_tc %d", io); }
STAND_IN void fly_edit_mark_spd(const uint32_t *) { stand_in_note("fly_edit_mark_spd"); }
STAND_IN void fly_edit_mark_splt(int type, int32_t id, uint32_t) { stand_in_note("fly_edit_mark_splt %d %d", type, id); }
STAND_IN void make_sync_cursor_data(_DM_DATA *) { stand_in_note("make_sync_cursor_data"); }
// Singles out one id: with man_rec_exclude at 3, id 3 gives 1 and every other id gives 0.
STAND_IN int man_rec_chk_markid(int32_t id) { return id == g_stand_in.man_rec_exclude ? 1 : 0; }
// Reads the first byte for the note, so d must point to at least one.
STAND_IN void man_rec_rcv_stat(const uint8_t *d) { stand_in_note("man_rec_rcv_stat %d", d[0]); }
STAND_IN void sync_play_end(const uint8_t *) { stand_in_note("sync_play_end"); }
// Answers 1 whatever value arrives, as do the end and rec-off replies below; the stop and error
// replies return nothing.
STAND_IN int fly_edit_res_stat(uint32_t v) { stand_in_note("fly_edit_res_stat %u", v); return 1; }
STAND_IN int fly_edit_res_end() { stand_in_note("fly_edit_res_end"); return 1; }
STAND_IN int fly_edit_res_rec_off() { stand_in_note("fly_edit_res_rec_off"); return 1; }
STAND_IN void fly_edit_res_stop() { stand_in_note("fly_edit_res_stop"); }
STAND_IN void fly_edit_res_err(int code) { stand_in_note("fly_edit_res_err %d", code); }
STAND_IN void frec_res_ok() { stand_in_note("frec_res_ok"); }
STAND_IN void frec_res_stop() { stand_in_note("frec_res_stop"); }
STAND_IN void frec_res_err(int code) { stand_in_note("frec_res_err %d", code); }
STAND_IN void rcv_swvp_data(int len, const uint8_t *) { stand_in_note("rcv_swvp_data %d", len); }
STAND_IN void rcv_swccr_data(int len, const uint8_t *) { stand_in_note("rcv_swccr_data %d", len); }
STAND_IN void dev_rcv_flist_ctrl(int id, int ctl) { stand_in_note("dev_rcv_flist_ctrl %d %d", id, ctl); }
STAND_IN void dev_rcv_fopn_ctrl(int id, int ctl) { stand_in_note("dev_rcv_fopn_ctrl %d %d", id, ctl); }
STAND_IN void dev_wr_flist_data(uint8_t len, const uint8_t *) { stand_in_note("dev_wr_flist_data %d", len); }
STAND_IN void dev_rcv_cur_name(const uint8_t *) { stand_in_note("dev_rcv_cur_name"); }
STAND_IN void fm_clip_rcv_dlg_inf(int kind, const uint8_t *) { stand_in_note("fm_clip_rcv_dlg_inf %d", kind); }
STAND_IN void fm_clip_rcv_pre_chk(int kind, const uint8_t *) { stand_in_note("fm_clip_rcv_pre_chk %d", kind); }
STAND_IN void fm_clip_rcv_fmbrd(const uint8_t *) { stand_in_note("fm_clip_rcv_fmbrd"); }
STAND_IN void vdcp_ddr_rcv_pre_chk(int kind, const uint8_t *) { stand_in_note("vdcp_ddr_rcv_pre_chk %d", kind); }
STAND_IN void vdcp_ddr_rcv_disk_remain(const uint8_t *) { stand_in_note("vdcp_ddr_rcv_disk_remain"); }
STAND_IN void fullscrl_ret() {}
STAND_IN void flist_dlg_ret() {}
// Sets its step bit at once, with no name read. The OR leaves the other bits of g_zek_scan_step
// alone, so this and fm_init_read_cur_name can run in either order.
STAND_IN void vdcp_init_read_cur_name() { g_zek_scan_step |= ZEK_SCAN_VDCP_NAME; }
STAND_IN void fm_init_read_cur_name() { g_zek_scan_step |= ZEK_SCAN_FM_NAME; }
STAND_IN void keycode_auxsetup_cnv_sync_time(int32_t id, uint8_t type)
{
    stand_in_note("keycode_auxsetup_cnv_sync_time %d %d", id, type);
}
STAND_IN void chg_zek_ctrl_axstup_tc_src(int entry) { stand_in_note("chg_zek_ctrl_axstup_tc_src %d", entry); }
STAND_IN void rcv_axstup_tc_src(int entry, uint8_t source) { stand_in_note("rcv_axstup_tc_src %d %d", entry, source); }
STAND_IN void keycode_dlgmod_tc_calculation(uint16_t k) { stand_in_note("keycode_dlgmod_tc_calculation 0x%04x", k); }
STAND_IN int keycode_rclseg_chk_en_clr_key() { return g_stand_in.rclseg_clr_key; }
STAND_IN void flist_set_sort_order(int order) { stand_in_note("flist_set_sort_order %d", order); }
STAND_IN void mlt_splt_popup_line_set(int line) { stand_in_note("mlt_splt_popup_line_set %d", line); }
STAND_IN void auxsetup_send_all_data() {}
STAND_IN void send_axstup_all_tc_src() {}

// ---- what the execution consoles use of the edit console ----------------------

LeastExecConsState g_least_exec_cons;

namespace {
// One shared record with static storage. rvw_get_bkup_dmdata hands out its address, so that call
// does not return null, each caller sees the others' writes, and nobody may free it.
DM_DATA Rvw_Bkup_Dm_Data;

// The audio channel keys "A1"-"A16" in channel order.
constexpr uint16_t audio_ch_keys[16] = {0x1142, 0x1143, 0x1144, 0x1146, 0x1147, 0x1148, 0x114C, 0x114D,
                                        0x1150, 0x1151, 0x1152, 0x1153, 0x1154, 0x1155, 0x1156, 0x1157};

// An execution started by the edit console: ax mode and console mode 4.
void start_exec(uint32_t mode, uint32_t step)
{
    // Mode and step are in place before the console mode switches, so the execution console does
    // not become current with the values of an earlier run.
    keycode_set_cur_ax_mode(mode, step);
    keycode_set_cons_mode(CONS_MODE_AUTOEXEC);
}

uint32_t exec_step()
{
    int step = keycode_get_dlg_step();
    // A step outside the range from IN to OUT becomes IN, even when it lies beyond OUT, so this is
    // a default and not a clamp to the nearer end. It relies on the constants between the two
    // being exactly the steps an execution may start from.
    return (step >= DLG_STEP_IN && step <= DLG_STEP_OUT) ? uint32_t(step) : uint32_t(DLG_STEP_IN);
}
} // namespace

STAND_IN void keycode_dmmod_pvw(int flag, int kind)
{
    stand_in_note("keycode_dmmod_pvw %d %d", flag, kind);
    // Kinds 1 to 3 map onto three consecutive modes from DLG_MODE_MS_PVW, so kind 2 gives
    // DLG_MODE_MS_PVW + 1. The order of those constants must be kept. Any other kind is noted and
    // starts nothing.
    if (kind >= 1 && kind <= 3)
        start_exec(DLG_MODE_MS_PVW + uint32_t(kind - 1), exec_step());
}
STAND_IN void keycode_dmmod_swpvw()
{
    stand_in_note("keycode_dmmod_swpvw");
    // Starts from IN whatever the current dialog step, unlike the other previews and the review.
    start_exec(DLG_MODE_SW_PVW, DLG_STEP_IN);
}
STAND_IN void keycode_dmmod_rvw(int flag, int kind)
{
    stand_in_note("keycode_dmmod_rvw %d %d", flag, kind);
    // flag and kind reach only the note; each call starts the same review mode.
    start_exec(DLG_MODE_RVW, exec_step());
}
STAND_IN void keycode_dmmod_pre_sel_rec()
{
    stand_in_note("keycode_dmmod_pre_sel_rec");
    // Opens a dialog and no more: the console mode stays and no execution starts until later
    // input. keycode_dmmod_auto_rec works the same way.
    keycode_set_dlg_mode(DLG_MODE_REC_SELECT);
    keycode_set_dlg_step(DLG_STEP_REC_SELECT_ON);
}
STAND_IN void keycode_dmmod_auto_rec()
{
    stand_in_note("keycode_dmmod_auto_rec");
    keycode_set_dlg_mode(DLG_MODE_AUTO_REC);
    keycode_set_dlg_step(DLG_STEP_AUTO_REC_START);
}
STAND_IN void keycode_dlgmod_auto_rec_editnum_ENTER()
{
    stand_in_note("keycode_dlgmod_auto_rec_editnum_ENTER");
    auto_rec_cnt_srch_init();
}
STAND_IN void keycode_dmmod_EditMode(uint16_t keycode)
{
    stand_in_note("keycode_dmmod_EditMode 0x%04x", keycode);
    // The toggles below act on the current record in place, so there is nothing to write back.
    DM_DATA *dm = dm_get_cur_dmdata();
    if (keycode == 0x1016) {
        dm_lib_set_editmode_toggle(dm, DM_EDITMODE_VIDEO);
        return;
    }
    for (uint32_t ch = 0; ch < 16; ++ch)
        if (audio_ch_keys[ch] == keycode)
            dm_lib_set_editmode_toggle(dm, DM_EDITMODE_AUDIO1 + ch);
}
STAND_IN void keycode_dlgmod_Insert_Func(uint16_t k) { stand_in_note("keycode_dlgmod_Insert_Func 0x%04x", k); }
STAND_IN void keycode_dmmod_srcsel_vqe()
{
    stand_in_note("keycode_dmmod_srcsel_vqe");
    keycode_set_dlg_src(DLG_SRC_VQE);
}
STAND_IN void keycode_dmmod_srcsel_kf()
{
    stand_in_note("keycode_dmmod_srcsel_kf");
    keycode_set_dlg_src(DLG_SRC_KF);
}
STAND_IN void keycode_dmmod_srcsel_fm()
{
    stand_in_note("keycode_dmmod_srcsel_fm");
    keycode_set_dlg_src(DLG_SRC_FM);
}
STAND_IN void keycode_dmmod_srcsel_aux()
{
    stand_in_note("keycode_dmmod_srcsel_aux");
    keycode_set_dlg_src(DLG_SRC_AUX);
}
STAND_IN void keycode_dmmod_srcsel_cb()
{
    stand_in_note("keycode_dmmod_srcsel_cb");
    keycode_set_dlg_src(DLG_SRC_COL);
}
STAND_IN int src_sel_main(uint16_t k, int c)
{
    stand_in_note("src_sel_main 0x%04x %d", k, c);
    // The answer is set beforehand in g_least_exec_cons and does not depend on the key.
    return g_least_exec_cons.src_sel_taken;
}
STAND_IN void keycode_dmmod_Reel()
{
    stand_in_note("keycode_dmmod_Reel");
    keycode_set_dlg_mode(DLG_MODE_REEL);
}
STAND_IN void keycode_dlgmod_Reel(uint16_t k)
{
    stand_in_note("keycode_dlgmod_Reel 0x%04x", k);
    // Unless reel_dlg_open is set, the first key closes the dialog, whatever key it is. Setting it
    // keeps the dialog open over several keys.
    if (!g_least_exec_cons.reel_dlg_open)
        keycode_init_dlg();
}
STAND_IN void keycode_dmmod_reel_CR()
{
    stand_in_note("keycode_dmmod_reel_CR");
    keycode_init_dlg();
}
STAND_IN void drct_set_reel(int32_t id) { stand_in_note("drct_set_reel %d", id); }
STAND_IN void drct_set_reel_set_dlg(int m, int s)
{
    stand_in_note("drct_set_reel_set_dlg %d %d", m, s);
    // The mode and step passed in are noted but not applied.
    keycode_set_dlg_mode(DLG_MODE_DRCT_SET_REEL);
}
STAND_IN int keycode_note_chk_pause(const _DM_DATA *dm)
{
    // The null test must come first, and without a row there is no text to compare.
    if (dm == nullptr || dm->note.row_cnt == 0)
        return 0;
    // Compares five bytes of the first row only, so this is a prefix test that minds case: "PAUSE
    // 10" matches, "pause" does not, and a PAUSE in a later row is not seen.
    return std::memcmp(dm->note.data[0], "PAUSE", 5) == 0 ? 1 : 0;
}
STAND_IN void event_set_dlg(int flag) { stand_in_note("event_set_dlg %d", flag); }
STAND_IN void exec_auto_renumber(uint16_t *num)
{
    stand_in_note("exec_auto_renumber %u", num ? unsigned(*num) : 0u);
    // A renumber_to of 0 means the edit number is kept. With 120 there, a caller's 7 becomes 120.
    if (num != nullptr && g_least_exec_cons.renumber_to != 0)
        *num = uint16_t(g_least_exec_cons.renumber_to);
}
STAND_IN void dm_recall_set_last_rec_edtnum(uint16_t num)
{
    stand_in_note("dm_recall_set_last_rec_edtnum %u", unsigned(num));
    // Kept only so that dm_recall_get_last_rec_edtnum can return it.
    g_least_exec_cons.last_rec_edtnum = num;
}
STAND_IN uint16_t dm_recall_get_last_rec_edtnum() { return g_least_exec_cons.last_rec_edtnum; }
STAND_IN void dm_recall_post_process(_DM_DATA *, int flag) { stand_in_note("dm_recall_post_process %d", flag); }
STAND_IN void dm_recall_chk_frame_rate(_DM_DATA *) { stand_in_note("dm_recall_chk_frame_rate"); }
STAND_IN void dm_recall_unmnt(_DM_DATA *) { stand_in_note("dm_recall_unmnt"); }
STAND_IN int rec_backup_check_data() { return g_least_exec_cons.rec_backup_due; }
STAND_IN _DM_DATA *rvw_get_bkup_dmdata() { return &Rvw_Bkup_Dm_Data; }
STAND_IN void dmc_evt_rstr_rcl_no() { stand_in_note("dmc_evt_rstr_rcl_no"); }
STAND_IN void dmc_evt_auto_eff_num(_DM_DATA *) { stand_in_note("dmc_evt_auto_eff_num"); }
STAND_IN void time_track_set_str_rec() { stand_in_note("time_track_set_str_rec"); }
STAND_IN void time_track_clr_str_rec() { stand_in_note("time_track_clr_str_rec"); }
STAND_IN int keycode_make_mark_data(uint32_t id, TCPOS *out)
{
    uint32_t bcd = get_dev_mark_data(int32_t(id));
    const ZEK_DEV_CUR_TIME *t = get_dev_cur_time(int32_t(id));
    // All ones marks the absence of a mark, so it must be caught before the mask below turns it
    // into something that looks like a time.
    if (bcd == 0xFFFFFFFFu || t == nullptr || out == nullptr)
        return -1;
    // The conversion works on a local copy, so *out keeps its old content when it fails.
    TCPOS p{};
    // Set before the conversion, which receives the time code type through p.
    p.tctype = t->type;
    // The mask drops the top two bits of the first and last bytes and the top bit of the middle
    // two, leaving pure BCD digits. For example 0x41D2B3A5 becomes 0x01523325.
    if (TcCnvHMSFPos(&p, bcd & 0x3F7F7F3Fu) != 0)
        return -1;
    *out = p;
    return 0;
}
STAND_IN int getMarkData_speed(uint32_t id, int32_t *speed)
{
    int32_t s = get_dev_mark_speed_data(int32_t(id));
    // The largest int32_t stands for no speed mark, so 0 and negative speeds pass as real values.
    // On failure *speed is not written.
    if (s == 0x7FFFFFFF || speed == nullptr)
        return -1;
    *speed = s;
    return 0;
}
