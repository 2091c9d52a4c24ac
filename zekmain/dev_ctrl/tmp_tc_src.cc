// Temporary timecode sources of the device ports ("CTL/TC"): a VTR reading
// LTC, LTC:VITC or VITC is switched to its control-track timer (CTL) and
// back; the panel confirms each source (AID 0x2008, 0x80 0x08 pairs of id
// and source). Also the source shown for a device.
#include "zekmain/dev_ctrl/dev_ctrl.h"

#include <array>
#include <cstdio>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/dev_ctrl/dev_ctrl_local.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/sys_data/sys_data.h"

namespace {

constexpr int TMP_TC_PORTS = 60;
// Timecode sources: 0 LTC, 1 LTC:VITC, 2 CTL, 3 VITC, 4 LIVE, 5 none, 6 no VTR.
constexpr uint8_t TC_SRC_LTC = 0, TC_SRC_LTC_VITC = 1, TC_SRC_CTL = 2, TC_SRC_VITC = 3, TC_SRC_NONE = 5,
                  TC_SRC_NO_VTR = 6;

std::array<uint8_t, TMP_TC_PORTS> tmp_tc_src = [] {
    std::array<uint8_t, TMP_TC_PORTS> a{};
    a.fill(TC_SRC_NONE);
    return a;
}();

bool reads_timecode(uint8_t s) { return s == TC_SRC_LTC || s == TC_SRC_LTC_VITC || s == TC_SRC_VITC; }

uint8_t port_of(int32_t id) { return zek_init_get_port_number(zek_init_get_cur_init_data(), id); }

bool bit(const uint32_t *map, uint32_t id) { return id < 96 && ((map[id / 32] >> (id % 32)) & 1u); }

// The aux-setup source of a port, read as the setup's getter reads it (a
// stored value above VITC counts as LTC).
uint8_t aux_source(const _ZEK_AUXSETUP_DATA *aux, uint8_t port)
{
    if (port >= ZEK_AUX_PORT_MAX)
        return TC_SRC_NO_VTR;
    const uint8_t s = aux->tc_source[port];
    return s <= TC_SRC_VITC ? s : TC_SRC_LTC;
}

} // namespace

void tmp_tc_src_reset() { tmp_tc_src.fill(TC_SRC_NONE); }

void set_tmp_tc_src(int port, uint8_t source)
{
    if (port < 0 || port >= TMP_TC_PORTS)
        return;
    tmp_tc_src[size_t(port)] = source;
    disp_dm_src_port(port);
}

uint8_t get_tmp_tc_src(int port)
{
    if (port < 0 || port >= TMP_TC_PORTS)
        return TC_SRC_NONE;
    return tmp_tc_src[size_t(port)];
}

// The temporary source of the id's port as the screen asks for it: 255 when
// none is set.
uint8_t get_crt_tmp_tc_src(int32_t id)
{
    const uint8_t s = get_tmp_tc_src(port_of(id));
    return s == TC_SRC_NONE ? 255 : s;
}

// The source shown for a device: 6 without a VTR port, else the temporary
// source or, without one, the aux-setup source.
uint8_t get_aux_tmp_tc_src(const _ZEK_AUXSETUP_DATA *aux, int32_t id)
{
    const uint8_t port = port_of(id);
    if (aux == nullptr || port >= TMP_TC_PORTS)
        return TC_SRC_NO_VTR;
    const _ZekKtrSerialPortSetting *s = zekKtrGetSerialPortSetting(port);
    if (s == nullptr || s->type != SERIAL_PORT_VTR)
        return TC_SRC_NO_VTR;
    const uint8_t t = get_tmp_tc_src(port);
    return t != TC_SRC_NONE ? t : aux_source(aux, port);
}

// The next source of a device reading timecode: CTL, and from CTL back to
// its aux-setup source. Any other device loses its temporary source.
int tgl_tmp_tc_src(uint32_t id, uint8_t *out)
{
    const uint8_t port = port_of(static_cast<int32_t>(id));
    if (port >= TMP_TC_PORTS)
        return 0;
    const uint8_t aux = aux_source(zek_auxsetup_get_cur_auxsetup_data(), port);
    if (reads_timecode(aux)) {
        uint8_t cur = get_tmp_tc_src(port);
        if (cur == TC_SRC_NONE)
            cur = aux;
        if (cur == TC_SRC_CTL) {
            *out = aux;
            return 1;
        }
        if (reads_timecode(cur)) {
            *out = TC_SRC_CTL;
            return 1;
        }
    }
    set_tmp_tc_src(port, TC_SRC_NONE);
    return 0;
}

void dev_ctrl_tmp_tc_src(const uint32_t *srcsel)
{
    if (srcsel == nullptr)
        return;
    uint8_t pairs[2 * 16];
    int len = 0;
    for (uint32_t id = LOGID_P1; id <= LOGID_R4; ++id) {
        if (!bit(srcsel, id) || (id > LOGID_P12 && id < LOGID_R1))
            continue;
        uint8_t s = 0;
        if (tgl_tmp_tc_src(id, &s)) {
            pairs[len++] = static_cast<uint8_t>(id);
            pairs[len++] = s;
        }
    }
    for (uint32_t id = 0; id <= LOGID_R4; ++id)
        if (bit(srcsel, id))
            sys_data_set_cf_lrn_ctl(static_cast<int32_t>(id));
    if (len > 0)
        pclPipSendDevCtrlTmpTcSrc(len, pairs);
}

// The panel's sources: whole pairs of id and source only; an id above 76, an
// id without a port and a source above 5 are left out.
void rcv_tmp_tc_src(int count, const uint8_t *pairs)
{
    static const char *func = "rcv_tmp_tc_src";
    if (count <= 0 || pairs == nullptr)
        return;
    if (count % 2 != 0)
        std::fprintf(stderr, "[%s] odd length %d: last byte left out\n", func, count);
    for (int i = 0; i + 1 < count; i += 2) {
        const uint8_t id = pairs[i];
        const uint8_t src = pairs[i + 1];
        if (id > LOGID_R4) {
            std::fprintf(stderr, "[%s] id %d out of range\n", func, id);
            continue;
        }
        const uint8_t port = port_of(id);
        if (port >= TMP_TC_PORTS) {
            std::fprintf(stderr, "[%s] id %d has no port\n", func, id);
            continue;
        }
        if (src > TC_SRC_NONE) {
            std::fprintf(stderr, "[%s] id %d: source %d out of range\n", func, id, src);
            continue;
        }
        set_tmp_tc_src(port, src);
    }
}

void clr_tmp_tc_src(int port)
{
    if (port < 0 || port >= TMP_TC_PORTS)
        return;
    set_tmp_tc_src(port, TC_SRC_NONE);
    tmp_tc_set_pst_proc(port);
}

// The panel takes the aux-setup source of the port's device again.
void tmp_tc_set_pst_proc(int port)
{
    if (port < 0 || port >= TMP_TC_PORTS)
        return;
    const int32_t id = zek_init_get_logical_id(zek_init_get_cur_init_data(), port);
    if (id < int32_t(LOGID_P1) || id > int32_t(LOGID_R4))
        return;
    const uint8_t src = aux_source(zek_auxsetup_get_cur_auxsetup_data(), static_cast<uint8_t>(port));
    if (src > TC_SRC_VITC)
        return;
    const uint8_t pair[2] = {static_cast<uint8_t>(id), src};
    pclPipSendDevCtrlTmpTcSrc(2, pair);
}
