// The aux-setup values the panel must know: the timecode source of each VTR
// port and the variable-speed (DMC) limits of each source, sent after an
// operator change or all at once; and the panel's reports of a port's
// timecode source, taken back into the aux-setup record.
#include <cstdio>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/resume/zek_resume.h"
#include "zekmain/system/zek_sys.h"

namespace {

constexpr uint8_t NO_PORT = 255;
constexpr int32_t NO_ID = 78;
constexpr int32_t ID_R1 = 73;
constexpr int32_t ID_R4 = 76;
constexpr uint8_t TC_SRC_NONE = 6;
constexpr int DCU_PORTS = 30;
constexpr int SET_IDS = 73; // logical ids 0-72 of the 3-word bit set a system file names

// One DMC record: id, mask and at most four 32-bit values.
constexpr int DMC_RECORD_MAX = 2 + 4 * 4;
// The ids of the all-ranges message, in their order.
constexpr struct {
    int32_t first;
    int32_t last;
} kDmcIds[] = {{0, 12}, {42, 45}, {54, 61}};

_ZekKtrSerialPortSetting *port_setting(int port)
{
    if (port < 0 || port >= ZEK_KTR_SERIAL_MAX)
        return nullptr;
    return zekKtrGetSerialPortSetting(port);
}

void put_be32(uint8_t *p, int32_t v)
{
    const auto u = static_cast<uint32_t>(v);
    p[0] = static_cast<uint8_t>(u >> 24);
    p[1] = static_cast<uint8_t>(u >> 16);
    p[2] = static_cast<uint8_t>(u >> 8);
    p[3] = static_cast<uint8_t>(u);
}

// 1 with the value, 0 for a source without a DMC range.
typedef int (*DmcGet)(const _ZEK_AUXSETUP_DATA *, int32_t, int32_t *);
constexpr struct {
    uint8_t bit;
    DmcGet get;
} kDmcValues[] = {
    {AUXSETUP_DMC_REV, zek_auxsetup_get_dmcrange_rev},
    {AUXSETUP_DMC_FWD, zek_auxsetup_get_dmcrange_fwd},
    {AUXSETUP_DMC_SLOW, zek_auxsetup_get_dmcrange_slow},
    {AUXSETUP_DMC_SCAN, zek_auxsetup_get_dmcrange_scan},
};

// The record of `id` with the values in `mask` at `out`; its length, 0 when
// the source has no DMC range.
int dmc_record(uint8_t *out, const _ZEK_AUXSETUP_DATA *aux, int32_t id, uint8_t mask)
{
    if (aux == nullptr || zek_auxsetup_get_dmc_range_indx(id) == 255)
        return 0;
    out[0] = static_cast<uint8_t>(id);
    out[1] = mask;
    int n = 2;
    for (const auto &v : kDmcValues) {
        if (!(mask & v.bit))
            continue;
        int32_t value = 0;
        if (!v.get(aux, id, &value))
            return 0;
        put_be32(out + n, value);
        n += 4;
    }
    return n;
}

void send_one_limit(const _ZEK_AUXSETUP_DATA *aux, int32_t id, uint8_t bit)
{
    uint8_t rec[DMC_RECORD_MAX];
    const int n = dmc_record(rec, aux, id, bit);
    if (n > 0)
        pclPipSendAuxsetupDmcRange(n, rec);
}

// The VTR's reported source taken into the record, the AUX dialog's
// TC SOURCE step recomposed, and the source's current time refreshed once
// the editor runs.
void take_port_tc_src(int port, uint8_t value)
{
    const _ZekKtrSerialPortSetting *s = port_setting(port);
    if (s != nullptr && s->type == SERIAL_PORT_VTR) {
        zek_auxsetup_set_port_tc_source(zek_auxsetup_get_cur_auxsetup_data(), value, static_cast<uint8_t>(port));
        zekResumeWriteAuxsetup();
    }
    if (keycode_get_dlg_mode() == DLG_MODE_AUXSETUP && keycode_get_dlg_step() == DLG_STEP_AUXSETUP_TC_SOURCE)
        disp_ctrl_main();
    if (!(g_zek_init_step & ZEK_INIT_STEP_DONE))
        return;
    const int32_t id = zek_init_get_logical_id(zek_init_get_cur_init_data(), port);
    if (id >= 0 && id <= 12) {
        disp_dev_cur_time(id, 1);
        return;
    }
    if (id < ID_R1 || id > ID_R4)
        return;
    const int32_t shown = multi_rec_in_use() ? multi_rec_get_lgid() : ID_R1;
    if (id == shown)
        disp_dev_cur_time(id, 1);
}

} // namespace

void send_axstup_tc_src(int32_t id, uint8_t value)
{
    const uint8_t port = zek_init_get_port_number(zek_init_get_cur_init_data(), id);
    if (port == NO_PORT || value > 3)
        return;
    const _ZekKtrSerialPortSetting *s = port_setting(port);
    if (s == nullptr || s->type != SERIAL_PORT_VTR || !s->zek_enable)
        return;
    const uint8_t data[4] = {0xB2, static_cast<uint8_t>(port < DCU_PORTS ? 0x01 : 0x11),
                             static_cast<uint8_t>(port % DCU_PORTS + 1), value};
    if (pclPipSend(4, PIP_AID_DCUSETUP, data) != 0)
        std::fprintf(stderr, "[%s]:tc src send error\n", "send_axstup_tc_src");
    uint32_t map[3] = {0, 0, 0};
    const int32_t bit = id == 0 ? ID_R1 : id;
    map[bit / 32] |= 1u << (bit % 32);
    pclPipSendCurTimeRead(map);
}

void send_axstup_all_tc_src()
{
    _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    for (int32_t id = 1; id <= 12; ++id)
        send_axstup_tc_src(id, zek_auxsetup_get_tc_src(aux, id));
    for (int32_t id = ID_R1; id <= ID_R4; ++id)
        send_axstup_tc_src(id, zek_auxsetup_get_tc_src(aux, id));
}

void send_axstup_sel_tc_src(const uint32_t set[3])
{
    if (set == nullptr)
        return;
    // The set names logical ids (those whose source came from a loaded
    // file); each goes out on the port its device is assigned to.
    _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    for (int32_t id = 0; id < SET_IDS; ++id) {
        if (!(set[id / 32] & (1u << (id % 32))))
            continue;
        send_axstup_tc_src(id, zek_auxsetup_get_tc_src(aux, id));
    }
}

void chg_id_axstup_tc_src()
{
    _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    const uint8_t src = zek_auxsetup_get_tc_src(aux, ID_R1);
    if (src == TC_SRC_NONE)
        return;
    for (int32_t id = ID_R1 + 1; id <= ID_R4; ++id) {
        zek_auxsetup_set_tc_src(aux, src, id);
        send_axstup_tc_src(id, src);
    }
    zekResumeWriteAuxsetup();
}

void rcv_axstup_tc_src(int entry, uint8_t source)
{
    if (entry < 0 || entry >= ZEK_KTR_SERIAL_MAX)
        return;
    take_port_tc_src(entry, source);
}

void chg_zek_ctrl_axstup_tc_src(int entry)
{
    const _ZekKtrSerialPortSetting *s = port_setting(entry);
    if (s == nullptr)
        return;
    if (s->zek_enable) {
        take_port_tc_src(entry, s->SetupVTR.VTRTcSource);
        return;
    }
    if (keycode_get_dlg_mode() == DLG_MODE_AUXSETUP && keycode_get_dlg_step() == DLG_STEP_AUXSETUP_TC_SOURCE)
        disp_ctrl_main();
}

uint8_t keycode_auxsetup_get_tc_source_panel(int port)
{
    const _ZekKtrSerialPortSetting *s = port_setting(port);
    if (s == nullptr || s->type != SERIAL_PORT_VTR)
        return TC_SRC_NONE;
    return s->SetupVTR.VTRTcSource;
}

void auxsetup_send_all_data(const _ZEK_AUXSETUP_DATA *aux) { auxsetup_send_all_dmc_range(aux); }

void auxsetup_send_all_dmc_range(const _ZEK_AUXSETUP_DATA *aux)
{
    constexpr uint8_t all = AUXSETUP_DMC_REV | AUXSETUP_DMC_FWD | AUXSETUP_DMC_SLOW | AUXSETUP_DMC_SCAN;
    uint8_t buf[25 * DMC_RECORD_MAX];
    int n = 0;
    for (const auto &r : kDmcIds)
        for (int32_t id = r.first; id <= r.last; ++id)
            n += dmc_record(buf + n, aux, id, all);
    if (n > 0)
        pclPipSendAuxsetupDmcRange(n, buf);
}

void auxsetup_send_rev(const _ZEK_AUXSETUP_DATA *aux, int32_t id) { send_one_limit(aux, id, AUXSETUP_DMC_REV); }
void auxsetup_send_fwd(const _ZEK_AUXSETUP_DATA *aux, int32_t id) { send_one_limit(aux, id, AUXSETUP_DMC_FWD); }
void auxsetup_send_slow(const _ZEK_AUXSETUP_DATA *aux, int32_t id) { send_one_limit(aux, id, AUXSETUP_DMC_SLOW); }
void auxsetup_send_scan(const _ZEK_AUXSETUP_DATA *aux, int32_t id) { send_one_limit(aux, id, AUXSETUP_DMC_SCAN); }
