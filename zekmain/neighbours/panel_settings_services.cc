// Stand-ins for the setup and aux-setup records, the switcher-side
// settings, the system data and the sending of initial data, used until
// they are built. Weak, so that the real functions take their place.
#include "zekmain/neighbours/panel_settings_services.h"

#include <cstring>

#include "zekmain/neighbours/stand_in_trace.h"
#include "zekmain/system/zek_sys.h"

#define STAND_IN __attribute__((weak))

namespace {
// These two integers lend the records distinct addresses and nothing more. The cast pointers must
// not be read through as full records; the getters below ignore them and answer from g_stand_in or
// with fixed values.
int setup_record;
int auxsetup_record;
} // namespace

STAND_IN _ZEK_SETUP_DATA *zek_setup_get_cur_setup_data() { return reinterpret_cast<_ZEK_SETUP_DATA *>(&setup_record); }
STAND_IN _ZEK_AUXSETUP_DATA *zek_auxsetup_get_cur_auxsetup_data()
{
    return reinterpret_cast<_ZEK_AUXSETUP_DATA *>(&auxsetup_record);
}
STAND_IN uint8_t zek_setup_get_error_beep(const _ZEK_SETUP_DATA *) { return static_cast<uint8_t>(g_stand_in.setup_error_beep); }
STAND_IN uint8_t zek_setup_get_mark_beep(const _ZEK_SETUP_DATA *) { return static_cast<uint8_t>(g_stand_in.setup_mark_beep); }
STAND_IN uint8_t zek_setup_get_comp_beep(const _ZEK_SETUP_DATA *) { return static_cast<uint8_t>(g_stand_in.setup_comp_beep); }
STAND_IN uint8_t zek_setup_get_super_startup(const _ZEK_SETUP_DATA *) { return 0; }
// Leaves the TCPOS argument as the caller had it, so after the answer 0 it holds no time from
// here.
STAND_IN int zek_auxsetup_get_sync_time(const _ZEK_AUXSETUP_DATA *, TCPOS *, int32_t) { return 0; }
STAND_IN void zek_auxsetup_get_reel_name(const _ZEK_AUXSETUP_DATA *, char *dst, int32_t id)
{
    // The caller's buffer must hold at least 8 bytes. Clearing them first also ends the name: only
    // the 5 letters of TAPE1 are copied, and the zero after them comes from here. Ids other than 3
    // get an empty name.
    std::memset(dst, 0, 8);
    if (id == 3)
        std::memcpy(dst, "TAPE1", 5);
}
STAND_IN void zek_setup_data_init_all() {}
STAND_IN void zek_setup_time_data_init() {}
STAND_IN void zekKtrInit() {}
STAND_IN void recieve_pip_pnlsetup_setting(int count, const uint8_t *) { stand_in_note("recieve_pip_pnlsetup_setting %d", count); }
STAND_IN void recieve_pip_pnloperation(int count, const uint8_t *) { stand_in_note("recieve_pip_pnloperation %d", count); }
STAND_IN void recieve_pip_dcusetup(int count, const uint8_t *) { stand_in_note("recieve_pip_dcusetup %d", count); }
STAND_IN void pclSspSetupProcess(int bc, const uint8_t *) { stand_in_note("pclSspSetupProcess %d", bc); }
STAND_IN void pclSsp3SetupProcess(int bc, const uint8_t *) { stand_in_note("pclSsp3SetupProcess %d", bc); }
STAND_IN void sys_data_init_tc_type()
{
    // Copies the frame rate of this moment into each entry, so a later change of rate does not
    // reach entries that are already nonzero.
    for (uint8_t &t : g_stand_in.dev_tc_type)
        t = static_cast<uint8_t>(g_zek_frame_rate);
}
STAND_IN void sys_data_set_dev_df(int32_t id, int drop) { stand_in_note("sys_data_set_dev_df %d %d", id, drop); }
STAND_IN void sys_data_set_rec_inhi(int id, int value) { stand_in_note("sys_data_set_rec_inhi %d %d", id, value); }
STAND_IN void sys_data_clr_rec_inhi(int32_t) {}
STAND_IN void sys_data_chk_cf_lrn_sts(int, int) {}
// Only the length is noted; the types held in dev_tc_type stay as they are.
STAND_IN void sys_data_rcv_dev_type(int len, const uint8_t *) { stand_in_note("sys_data_rcv_dev_type %d", len); }
STAND_IN void sys_data_set_cf_lrn_req(int flag) { stand_in_note("sys_data_set_cf_lrn_req %d", flag); }
STAND_IN uint8_t sys_data_get_tc_type(int32_t id)
{
    // Id 0 shares the entry of id 73, so entry 0 is not read here.
    if (id == 0)
        id = 73;
    // Keeps the index within 0 to 76. Ids such as -1 or 77 get the current frame rate instead of
    // an entry.
    if (id < 0 || id > 76)
        return static_cast<uint8_t>(g_zek_frame_rate);
    uint8_t t = g_stand_in.dev_tc_type[id];
    // A zero entry means that no type is set, and the frame rate at the time of the call stands in
    // for it.
    return t ? t : static_cast<uint8_t>(g_zek_frame_rate);
}
STAND_IN void sys_data_send_mon_mute() {}
STAND_IN void zek_init_send_init_data() {}
STAND_IN void zek_setup_send_setup_data() {}
STAND_IN void auxsetup_send_all_data() {}
STAND_IN void send_axstup_all_tc_src() {}
STAND_IN void zek_init_send_init_speed() {}
STAND_IN void zek_init_send_init_request() {}
STAND_IN void zek_init_send_kbd_assign() {}
