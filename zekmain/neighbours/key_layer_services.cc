// Stand-ins for the scratch pad and text pad, the programmable function
// keys and the source and monitor selection, used until they are built.
// Weak, so that the real functions take their place.
#include "zekmain/neighbours/key_layer_services.h"

#include "zekmain/neighbours/stand_in_trace.h"
#include "zekmain/system/zek_sys.h"

#define STAND_IN __attribute__((weak))

struct ZEK_SCRPAD {
    int dummy;
};

namespace {
ZEK_SCRPAD pad;
} // namespace

// Every call hands out the same pad, so the scratch pad functions below can ignore the pointer
// they get.
STAND_IN ZEK_SCRPAD *scrpad_get_cur_scrdata() { return &pad; }
STAND_IN void scrpad_init_all() {}
STAND_IN void scrpad_data_clr(ZEK_SCRPAD *) { stand_in_note("scrpad_data_clr"); }
STAND_IN void scrpad_set_bcd(ZEK_SCRPAD *, uint32_t v, int fld) { stand_in_note("scrpad_set_bcd 0x%08x %d", v, fld); }
STAND_IN void scrpad_set_sign(ZEK_SCRPAD *, int sign) { stand_in_note("scrpad_set_sign %d", sign); }
STAND_IN void scrpad_set_attr_lgid(ZEK_SCRPAD *, int32_t id) { stand_in_note("scrpad_set_attr_lgid %d", id); }
STAND_IN void scrpad_set_attr_tctype(ZEK_SCRPAD *, uint8_t t) { stand_in_note("scrpad_set_attr_tctype %d", t); }
STAND_IN int keycode_scrpd_proc(uint16_t k, int c)
{
    // The key is noted before the answer is given, so the trace shows it even when scrpd_take says
    // the key was not taken.
    stand_in_note("keycode_scrpd_proc 0x%04x %d", k, c);
    return g_stand_in.scrpd_take;
}
STAND_IN void txtpad_main(uint16_t k) { stand_in_note("txtpad_main 0x%04x", k); }
// Key 0xF016 is answered with 0 even while the text pad is in use: with txtpad_in_use set, 0xF016
// gives 0 and 0xF017 gives 1.
STAND_IN int txtpad_get_use_stat(uint16_t k) { return (g_stand_in.txtpad_in_use && k != 0xF016) ? 1 : 0; }
STAND_IN void txtpad_end() {}
STAND_IN int stop_pfkey(const uint8_t *) { return g_stand_in.pfkey_stop; }
STAND_IN void start_pfkey(const uint8_t *) { stand_in_note("start_pfkey"); }
STAND_IN int keycode_pfkey(uint16_t k, uint8_t device)
{
    stand_in_note("keycode_pfkey 0x%04x %d", k, device);
    return g_stand_in.pfkey_take;
}
STAND_IN void pfkey_end_all() {}
STAND_IN int32_t mon_sel_get_mondata()
{
    int32_t m = g_stand_in.mon_sel;
    // Ids 73 to 76 read back as 0, while 72 and 77 pass unchanged. The stored selection keeps its
    // real value.
    return (m >= 73 && m <= 76) ? 0 : m;
}
// Skips the mapping to 0: a stored 74 is answered as 74 here and as 0 by mon_sel_get_mondata.
STAND_IN int32_t mon_sel_get_multi_mondata() { return g_stand_in.mon_sel; }
STAND_IN void mon_sel_set_mondata(int32_t id, int flag)
{
    stand_in_note("mon_sel_set_mondata %d %d", id, flag);
    // Stored as given, since the mapping is done on reading. mon_sel_recv_mondata, by contrast,
    // notes its id and leaves the selection as it was.
    g_stand_in.mon_sel = id;
}
STAND_IN void mon_sel_recv_mondata(int32_t id) { stand_in_note("mon_sel_recv_mondata %d", id); }
STAND_IN void src_sel_add_lgid(int32_t id, int keep) { stand_in_note("src_sel_add_lgid %d %d", id, keep); }
STAND_IN void src_mon_sel_init() {}
STAND_IN void src_sel_send() {}
STAND_IN void mon_sel_send_without_swmx() {}
STAND_IN int32_t multi_rec_get_lgid() { return g_stand_in.multi_rec; }
STAND_IN void multi_rec_set_lgid(int32_t id) { g_stand_in.multi_rec = id; }
