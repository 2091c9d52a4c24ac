// Stand-ins for the edit decision model and edit execution, used until
// that subsystem is built; each notes its call. Weak, so that the real
// functions take their place when they are linked in.
#include "zekmain/neighbours/edit_model_services.h"

#include "zekmain/neighbours/stand_in_trace.h"

#define STAND_IN __attribute__((weak))

// The answer comes from the shared g_stand_in record, so whoever sets that field decides what
// callers see.
STAND_IN int ax_console_chk_mark() { return g_stand_in.ax_chk_mark; }
STAND_IN void auto_rec_res_ok() { stand_in_note("auto_rec_res_ok"); }
STAND_IN void auto_rec_res_stop() { stand_in_note("auto_rec_res_stop"); }
STAND_IN void auto_rec_res_err(int code) { stand_in_note("auto_rec_res_err %d", code); }
STAND_IN void bkgd_rec_res_ok() { stand_in_note("bkgd_rec_res_ok"); }
STAND_IN void bkgd_rec_res_stop() { stand_in_note("bkgd_rec_res_stop"); }
STAND_IN void bkgd_rec_res_err(int code) { stand_in_note("bkgd_rec_res_err %d", code); }
STAND_IN void ax_console_res_ok() { stand_in_note("ax_console_res_ok"); }
STAND_IN void ax_console_res_rec_off() { stand_in_note("ax_console_res_rec_off"); }
STAND_IN void ax_console_res_stop() { stand_in_note("ax_console_res_stop"); }
STAND_IN void ax_console_res_err(int code) { stand_in_note("ax_console_res_err %d", code); }
STAND_IN void ns_rec_res_ok(int value) { stand_in_note("ns_rec_res_ok %d", value); }
STAND_IN void rec_res_edtmod_end(int value) { stand_in_note("rec_res_edtmod_end %d", value); }
STAND_IN void fst_ed_rec_end() { stand_in_note("fst_ed_rec_end"); }
// Only the count is traced; the data pointer is never read, so null does no harm here.
STAND_IN void set_rec_off_out_pos(int count, const uint8_t *) { stand_in_note("set_rec_off_out_pos %d", count); }
STAND_IN void init_rec_off_out_pos() { stand_in_note("init_rec_off_out_pos"); }
STAND_IN void ax_console_set_err_lgid(const uint8_t *) { stand_in_note("ax_console_set_err_lgid"); }
STAND_IN void init_war_lgid() { stand_in_note("init_war_lgid"); }
STAND_IN void set_war_lgid(const uint8_t *) { stand_in_note("set_war_lgid"); }
STAND_IN void rec_rcv_edtmod(const uint8_t *) { stand_in_note("rec_rcv_edtmod"); }
STAND_IN void rec_set_mark_pos(int out, const uint32_t *) { stand_in_note("rec_set_mark_pos %d", out); }
STAND_IN void rec_set_mark_spd(const uint32_t *) { stand_in_note("rec_set_mark_spd"); }
// The two popup functions leave no trace, and the check always answers 0.
STAND_IN void auto_rec_log_clr_popup() {}
STAND_IN int auto_rec_log_chk_popup() { return 0; }
// Key 0x1016 with mode 7 and cont 0 is noted as "keycode_axmod 0x1016 7 0".
STAND_IN void keycode_axmod(uint16_t k, int m, int c) { stand_in_note("keycode_axmod 0x%04x %d %d", k, m, c); }
STAND_IN void keycode_auto_rec_mod(uint16_t k, int m, int c)
{
    stand_in_note("keycode_auto_rec_mod 0x%04x %d %d", k, m, c);
}
STAND_IN void keycode_bkgd_rec_mod(uint16_t k, int m, int c)
{
    stand_in_note("keycode_bkgd_rec_mod 0x%04x %d %d", k, m, c);
}
