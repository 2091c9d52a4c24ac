// Temporary timecode sources of the device ports ("CTL/TC") and the source
// shown for a device.
#include "zekmain/dev_ctrl/dev_ctrl.h"

#include <array>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/dev_ctrl/dev_ctrl_local.h"

namespace {
constexpr int TMP_TC_PORTS = 60;
constexpr uint8_t TMP_TC_NONE = 5;
std::array<uint8_t, TMP_TC_PORTS> tmp_tc_src = [] {
    std::array<uint8_t, TMP_TC_PORTS> a{};
    a.fill(TMP_TC_NONE);
    return a;
}();
} // namespace

void tmp_tc_src_reset() { tmp_tc_src.fill(TMP_TC_NONE); }

void set_tmp_tc_src(int port, uint8_t source)
{
    if (port < 0 || port >= TMP_TC_PORTS)
        return;
    tmp_tc_src[size_t(port)] = source;
}

uint8_t get_tmp_tc_src(int port)
{
    if (port < 0 || port >= TMP_TC_PORTS)
        return TMP_TC_NONE;
    return tmp_tc_src[size_t(port)];
}

// The temporary source of the id's port; 255 when none is set.
uint8_t get_crt_tmp_tc_src(int32_t id)
{
    const uint8_t port = zek_init_get_port_number(zek_init_get_cur_init_data(), id);
    const uint8_t s = get_tmp_tc_src(port);
    return s == TMP_TC_NONE ? 255 : s;
}

uint8_t get_aux_tmp_tc_src(const _ZEK_AUXSETUP_DATA *, int32_t) { return 6; }
void dev_ctrl_tmp_tc_src(const uint32_t *) {}
int tgl_tmp_tc_src(uint32_t, uint8_t *) { return 0; }
void rcv_tmp_tc_src(int, const uint8_t *) {}
void clr_tmp_tc_src(int) {}
void tmp_tc_set_pst_proc(int) {}
