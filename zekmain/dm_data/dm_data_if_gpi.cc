// GPI ports and key events of the DM record.
#include <cstdio>
#include <cstring>

#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_env.h"

namespace {
// Ports and events outside the record are refused here too, so a bad index
// from a caller never reaches memory outside the record.
bool gpi_ok(uint32_t port, uint32_t evt) { return port < DM_GPI_PORT_MAX && evt < DM_GPI_EVT_MAX; }
bool port_ok(uint32_t port) { return port < DM_GPI_PORT_MAX; }
bool key_ok(uint32_t rgn, uint32_t key) { return rgn < DM_KEYEVT_RGN_MAX && key < DM_KEY_MAX; }
bool kev_ok(uint32_t rgn, uint32_t key, uint32_t evt) { return key_ok(rgn, key) && evt < DM_KEYEVT_EVT_MAX; }
uint8_t rate() { return static_cast<uint8_t>(dm_env()->frame_rate()); }
}  // namespace

// -------------------------------------------------------------------- GPI
GPIDATA *dm_get_gpi_port_data(DM_DATA *dm, uint32_t port) { return port_ok(port) ? &dm->gpidata[port] : nullptr; }
void dm_set_gpi_port_data(DM_DATA *dm, uint32_t port, const GPIDATA *data) {
    if (port_ok(port) && data) dm->gpidata[port] = *data;
}
uint8_t dm_get_gpi_port_continue(const DM_DATA *dm, uint32_t port) { return port_ok(port) ? dm->gpidata[port].cont : 0; }
void dm_toggle_gpi_port_continue(DM_DATA *dm, uint32_t port) {
    if (port_ok(port)) dm->gpidata[port].cont = dm->gpidata[port].cont == 1 ? 0 : 1;
}
uint8_t dm_get_gpi_port_enbl(const DM_DATA *dm, uint32_t port) { return port_ok(port) ? dm->gpidata[port].enbl : 0; }
void dm_set_gpi_port_enbl(DM_DATA *dm, uint32_t port, uint8_t enbl) {
    if (port_ok(port)) dm->gpidata[port].enbl = enbl;
}
uint8_t dm_get_gpi_evt_ref_point(const DM_DATA *dm, uint32_t port, uint32_t evt) {
    return gpi_ok(port, evt) ? dm->gpidata[port].gpievt[evt].refpoint : 0;
}
void dm_set_gpi_evt_ref_point(DM_DATA *dm, uint32_t port, uint32_t evt, uint8_t ref) {
    if (gpi_ok(port, evt)) dm->gpidata[port].gpievt[evt].refpoint = ref;
}
TCPOS *dm_get_gpi_evt_tape_time(DM_DATA *dm, uint32_t port, uint32_t evt) {
    return gpi_ok(port, evt) ? &dm->gpidata[port].gpievt[evt].tapetime : nullptr;
}
void dm_set_gpi_evt_tape_time(DM_DATA *dm, uint32_t port, uint32_t evt, const TCPOS *pos) {
    if (gpi_ok(port, evt)) TcSetPosData(&dm->gpidata[port].gpievt[evt].tapetime, pos->tcfield, pos->tctype);
}
LOGID dm_get_gpi_evt_tape_id(const DM_DATA *dm, uint32_t port, uint32_t evt) {
    return gpi_ok(port, evt) ? dm->gpidata[port].gpievt[evt].source : static_cast<LOGID>(LOGID_PGM_MAX);
}
void dm_set_gpi_evt_tape_id(DM_DATA *dm, uint32_t port, uint32_t evt, LOGID id) {
    if (gpi_ok(port, evt)) dm->gpidata[port].gpievt[evt].source = id;
}
TCDUR *dm_get_gpi_evt_ref_time(DM_DATA *dm, uint32_t port, uint32_t evt) {
    return gpi_ok(port, evt) ? &dm->gpidata[port].gpievt[evt].reftime : nullptr;
}
void dm_set_gpi_evt_ref_time(DM_DATA *dm, uint32_t port, uint32_t evt, const TCDUR *dur) {
    if (gpi_ok(port, evt)) TcSetDurData(&dm->gpidata[port].gpievt[evt].reftime, dur->tcfield, dur->tctype);
}
GPIEVT *dm_get_gpi_event_data(DM_DATA *dm, uint32_t port, uint32_t evt) {
    return gpi_ok(port, evt) ? &dm->gpidata[port].gpievt[evt] : nullptr;
}

static bool gpi_checked(const char *fn, uint32_t port, uint32_t evt) {
    if (port >= DM_GPI_PORT_MAX) {
        std::fprintf(stderr, "[%s]:port=%d\n", fn, static_cast<int>(port));
        return false;
    }
    if (evt >= DM_GPI_EVT_MAX) {
        std::fprintf(stderr, "[%s]:event=%d\n", fn, static_cast<int>(evt));
        return false;
    }
    return true;
}

uint32_t dm_get_gpi_rpt_cnt(const DM_DATA *dm, uint32_t port, uint32_t evt) {
    if (!gpi_checked(__func__, port, evt)) return 0;
    return dm->gpidata[port].gpievt[evt].repeat;
}
uint32_t dm_set_gpi_rpt_cnt(DM_DATA *dm, uint32_t port, uint32_t evt, uint32_t count) {
    if (!gpi_checked(__func__, port, evt)) return 0;
    dm->gpidata[port].gpievt[evt].repeat = count == 1 ? 0 : count;
    return dm->gpidata[port].gpievt[evt].repeat;
}
int32_t dm_get_gpi_intvl_time(const DM_DATA *dm, uint32_t port, uint32_t evt) {
    if (!gpi_checked(__func__, port, evt)) return 0;
    return dm->gpidata[port].gpievt[evt].interval;
}
int32_t dm_set_gpi_intvl_time(DM_DATA *dm, uint32_t port, uint32_t evt, int32_t time) {
    if (!gpi_checked(__func__, port, evt)) return 0;
    if (time <= 0 || time >= TcGetInfField(TCINF_10M, rate())) {
        std::fprintf(stderr, "[%s]:time=%ld(%d)\n", __func__, static_cast<long>(time), dm_env()->frame_rate());
        return 0;
    }
    dm->gpidata[port].gpievt[evt].interval = time;
    return time;
}

void dm_init_gpi_event_data(GPIEVT *evt) {
    std::memset(evt, 0, sizeof *evt);
    evt->tapetime.tcfield = -1;
    evt->reftime.tcfield = -1;
    evt->source = LOGID_PGM_MAX;
    evt->interval = dm_one_second();
}
void dm_init_gpi_port_data(GPIDATA *port) {
    port->cont = 0;
    port->enbl = 0;
    for (GPIEVT &e : port->gpievt) dm_init_gpi_event_data(&e);
}
void dm_init_gpi_data(DM_DATA *dm) {
    for (GPIDATA &p : dm->gpidata) dm_init_gpi_port_data(&p);
}
void dm_store_gpi_data(DM_DATA *dm) {
    for (GPIDATA &p : dm->gpidata)
        if (p.cont == 0) dm_init_gpi_port_data(&p);
}
uint32_t dm_count_gpi_event(const DM_DATA *dm) {
    uint32_t n = 0;
    for (const GPIDATA &p : dm->gpidata)
        for (const GPIEVT &e : p.gpievt)
            if (e.refpoint != 0) n++;
    return n;
}
void dm_copy_gpi_data(DM_DATA *dst, const DM_DATA *src) { std::memcpy(dst->gpidata, src->gpidata, sizeof dst->gpidata); }

// ------------------------------------------------------------- key events
KEYEVTDATA *dm_get_keyevt_data(DM_DATA *dm, uint32_t rgn, uint32_t key) {
    return key_ok(rgn, key) ? &dm->keyevt[rgn][key] : nullptr;
}
void dm_set_keyevt_data(DM_DATA *dm, uint32_t rgn, uint32_t key, const KEYEVTDATA *data) {
    if (key_ok(rgn, key) && data) dm->keyevt[rgn][key] = *data;
}
uint8_t dm_get_keyevt_continue(const DM_DATA *dm, uint32_t rgn, uint32_t key) {
    return key_ok(rgn, key) ? dm->keyevt[rgn][key].cont : 0;
}
void dm_tgl_keyevt_continue(DM_DATA *dm, uint32_t rgn, uint32_t key) {
    if (key_ok(rgn, key)) dm->keyevt[rgn][key].cont ^= 1;
}
uint8_t dm_get_keyevt_enable(const DM_DATA *dm, uint32_t rgn, uint32_t key) {
    return key_ok(rgn, key) ? dm->keyevt[rgn][key].enbl : 0;
}
void dm_set_keyevt_enable(DM_DATA *dm, uint32_t rgn, uint32_t key, uint8_t enbl) {
    if (key_ok(rgn, key)) dm->keyevt[rgn][key].enbl = enbl;
}
void dm_set_keyevt_all_enable(DM_DATA *dm, uint8_t enbl) {
    for (auto &r : dm->keyevt)
        for (KEYEVTDATA &k : r) k.enbl = enbl;
}
KEYEVT *dm_get_keyevt_evt_data(DM_DATA *dm, uint32_t rgn, uint32_t key, uint32_t evt) {
    return kev_ok(rgn, key, evt) ? &dm->keyevt[rgn][key].evt[evt] : nullptr;
}
uint8_t dm_get_keyevt_evt_ref_point(const DM_DATA *dm, uint32_t rgn, uint32_t key, uint32_t evt) {
    return kev_ok(rgn, key, evt) ? dm->keyevt[rgn][key].evt[evt].refpoint : 0;
}
void dm_set_keyevt_evt_ref_point(DM_DATA *dm, uint32_t rgn, uint32_t key, uint32_t evt, uint8_t ref) {
    if (kev_ok(rgn, key, evt)) dm->keyevt[rgn][key].evt[evt].refpoint = ref;
}
uint8_t dm_get_keyevt_evt_trans(const DM_DATA *dm, uint32_t rgn, uint32_t key, uint32_t evt) {
    return kev_ok(rgn, key, evt) ? dm->keyevt[rgn][key].evt[evt].trans : 0;
}
void dm_tgl_keyevt_evt_trans(DM_DATA *dm, uint32_t rgn, uint32_t key, uint32_t evt) {
    if (kev_ok(rgn, key, evt)) dm->keyevt[rgn][key].evt[evt].trans ^= 1;
}
void dm_clr_keyevt_evt_trans(DM_DATA *dm, uint32_t rgn, uint32_t key, uint32_t evt) {
    if (kev_ok(rgn, key, evt)) dm->keyevt[rgn][key].evt[evt].trans = 0;
}
TCPOS *dm_get_keyevt_evt_tape_time(DM_DATA *dm, uint32_t rgn, uint32_t key, uint32_t evt) {
    return kev_ok(rgn, key, evt) ? &dm->keyevt[rgn][key].evt[evt].tapetime : nullptr;
}
void dm_set_keyevt_evt_tape_time(DM_DATA *dm, uint32_t rgn, uint32_t key, uint32_t evt, const TCPOS *pos) {
    if (kev_ok(rgn, key, evt)) TcSetPosData(&dm->keyevt[rgn][key].evt[evt].tapetime, pos->tcfield, pos->tctype);
}
TCDUR *dm_get_keyevt_evt_ref_time(DM_DATA *dm, uint32_t rgn, uint32_t key, uint32_t evt) {
    return kev_ok(rgn, key, evt) ? &dm->keyevt[rgn][key].evt[evt].reftime : nullptr;
}
void dm_set_keyevt_evt_ref_time(DM_DATA *dm, uint32_t rgn, uint32_t key, uint32_t evt, const TCDUR *dur) {
    if (kev_ok(rgn, key, evt)) TcSetDurData(&dm->keyevt[rgn][key].evt[evt].reftime, dur->tcfield, dur->tctype);
}
LOGID dm_get_keyevt_evt_tape_id(const DM_DATA *dm, uint32_t rgn, uint32_t key, uint32_t evt) {
    return kev_ok(rgn, key, evt) ? dm->keyevt[rgn][key].evt[evt].source : static_cast<LOGID>(LOGID_PGM_MAX);
}
void dm_set_keyevt_evt_tape_id(DM_DATA *dm, uint32_t rgn, uint32_t key, uint32_t evt, LOGID id) {
    if (kev_ok(rgn, key, evt)) dm->keyevt[rgn][key].evt[evt].source = id;
}
void dm_init_keyevt_evt_data(KEYEVT *evt) {
    std::memset(evt, 0, sizeof *evt);
    evt->tapetime.tcfield = -1;
    evt->reftime.tcfield = -1;
    evt->source = LOGID_PGM_MAX;
}
void dm_init_keyevt_data(KEYEVTDATA *data) {
    data->cont = 0;
    data->enbl = 0;
    for (KEYEVT &e : data->evt) dm_init_keyevt_evt_data(&e);
}
void dm_all_init_keyevt_data(DM_DATA *dm) {
    for (auto &r : dm->keyevt)
        for (KEYEVTDATA &k : r) dm_init_keyevt_data(&k);
}
void dm_store_keyevt_data(DM_DATA *dm) {
    for (auto &r : dm->keyevt)
        for (KEYEVTDATA &k : r)
            if (k.cont == 0) dm_init_keyevt_data(&k);
}
void dm_copy_keyevt_data(DM_DATA *dst, const DM_DATA *src) { std::memcpy(dst->keyevt, src->keyevt, sizeof dst->keyevt); }
int dm_chk_keyevt_exist(const DM_DATA *dm, uint8_t *out) {
    int any = 0;
    for (uint32_t r = 0; r < DM_KEYEVT_RGN_MAX; r++) {
        out[r] = 0;
        for (uint32_t k = 0; k < DM_KEY_MAX; k++)
            for (const KEYEVT &e : dm->keyevt[r][k].evt)
                if (e.refpoint != 0) {
                    out[r] |= static_cast<uint8_t>(1u << k);
                    any = 1;
                }
    }
    return any;
}
