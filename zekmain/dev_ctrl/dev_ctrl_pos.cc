// Positions of a device for go to and cue-up (in, out, transition, scratch
// pad) and for the sync play. R1-R4 are looked up as the recorder R; the
// DC source of an id is the recorder, A roll, B roll, audio or C-roll entry
// with that id. Each function answers 1 with a position, 0 without one.
#include "zekmain/dev_ctrl/dev_ctrl.h"

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/dev_ctrl/dev_ctrl_local.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/sys_data/sys_data.h"

namespace {

uint32_t dm_id(uint32_t id) { return id >= LOGID_R1 && id <= LOGID_R4 ? uint32_t(LOGID_R) : id; }

bool recorder_id(uint32_t id) { return id == LOGID_R || (id >= LOGID_R1 && id <= LOGID_R4); }

void set_none(TCPOS *out)
{
    out->tcfield = -1;
    out->tctype = 0;
}

int32_t dur_of(const DC_SRC &s) { return (s.time.set_map & DC_MASK_DUR) ? s.time.dur : 0; }

// A position moved by fields (positive or negative) in its own type.
int move(TCPOS *pos, int32_t fields)
{
    TCDUR d{};
    TcSetDurData(&d, fields, pos->tctype);
    TCPOS r{};
    if (TcAddPosDur(&r, pos, &d) != 0)
        return 0;
    *pos = r;
    return 1;
}

// A record-time duration as the distance on the source's tape: scaled by
// the source's variable speed when one is set.
int32_t tape_dur(DM_DATA *dm, uint32_t id, int32_t d)
{
    if (dm == nullptr || id >= LOGID_MAX || dm_get_dmc_valid_flag(dm, id) != 1)
        return d;
    int32_t t = 0;
    dc_cvt_dmc_dur(&t, d, dm_get_dmc_speed(dm, id), 1000);
    return t;
}

int src_in(TCPOS *out, const DC_SRC *s)
{
    if (!(s->time.set_map & DC_MASK_IN))
        return 0;
    TcSetPosData(out, s->time.in, s->time.tctype);
    return 1;
}

int src_out(TCPOS *out, const DC_SRC *s)
{
    if (!(s->time.set_map & DC_MASK_OUT))
        return 0;
    TcSetPosData(out, s->time.out, s->time.tctype);
    return 1;
}

// In or out point of a device: the DC source's point, or the DM's point when
// the id has no DC source.
int point(TCPOS *out, uint32_t id, DM_DATA *dm, DC_DATA *dc, bool in)
{
    const uint32_t lid = dm_id(id);
    const DC_SRC *s = dc != nullptr ? dev_ctrl_chk_lid(dc, lid) : nullptr;
    if (s != nullptr)
        return in ? src_in(out, s) : src_out(out, s);
    if (dm == nullptr || lid >= LOGID_MAX)
        return 0;
    const uint8_t stat = in ? dm_get_inpoint_stat(dm, lid) : dm_get_outpoint_stat(dm, lid);
    if (stat == DM_TCSTAT_INVALID)
        return 0;
    *out = in ? *dm_get_inpoint(dm, lid) : *dm_get_outpoint(dm, lid);
    return out->tcfield >= 0 ? 1 : 0;
}

// The answer of a position function: 1 with a position, 0 (and -1) without.
int answer(TCPOS *out, int ok)
{
    if (!ok || out->tcfield < 0) {
        set_none(out);
        return 0;
    }
    return 1;
}

} // namespace

const DC_SRC *dev_ctrl_chk_lid(const DC_DATA *dc, uint32_t id)
{
    if (dc == nullptr || id >= LOGID_MAX)
        return nullptr;
    const DC_BKG &b = dc->bkg;
    for (const DC_SRC *s : {&b.rec, &b.aroll, &b.broll, &b.audio})
        if (s->id == id)
            return s;
    if (b.croll[id].id == id)
        return &b.croll[id];
    return nullptr;
}

// The recorder and R1-R4 move by their port's offset time less R1's.
int dev_ctrl_get_rpos(TCPOS *pos, uint32_t id)
{
    if (!recorder_id(id))
        return 1;
    const _ZEK_INIT_DATA *init = zek_init_get_cur_init_data();
    const uint8_t port_r1 = zek_init_get_port_number(init, LOGID_R1);
    const uint8_t port = zek_init_get_port_number(init, static_cast<int32_t>(id));
    if (port_r1 >= ZEK_INIT_PORT_MAX || port >= ZEK_INIT_PORT_MAX) {
        set_none(pos);
        return 0;
    }
    TCPOS off_r1{}, off{};
    zek_init_get_offset_time(init, &off_r1, port_r1);
    zek_init_get_offset_time(init, &off, port);
    if (TcCnvPosType(&off_r1, pos->tctype) < 0 || TcCnvPosType(&off, pos->tctype) < 0) {
        set_none(pos);
        return 0;
    }
    if (!move(pos, off.tcfield - off_r1.tcfield)) {
        set_none(pos);
        return 0;
    }
    return 1;
}

int dev_ctrl_get_inpos(TCPOS *out, uint32_t id, DM_DATA *dm, DC_DATA *dc)
{
    if (!point(out, id, dm, dc, true))
        return answer(out, 0);
    return answer(out, dev_ctrl_get_rpos(out, id));
}

int dev_ctrl_get_outpos(TCPOS *out, uint32_t id, DM_DATA *dm, DC_DATA *dc)
{
    if (!point(out, id, dm, dc, false))
        return answer(out, 0);
    return answer(out, dev_ctrl_get_rpos(out, id));
}

// Transition of a mix, wipe, S-mix, NAM or MAN: the A roll leaves at its out
// point, the B roll enters at its in point, the other sources are at their
// in point plus the A roll's duration; half the transition earlier when the
// transition point is its middle.
int dev_ctrl_get_abroll_transpos(TCPOS *out, uint32_t id, DM_DATA *dm, DC_DATA *dc)
{
    const uint32_t lid = dm_id(id);
    const DC_SRC *s = dev_ctrl_chk_lid(dc, lid);
    if (s == nullptr || dm == nullptr)
        return answer(out, 0);
    const DC_BKG &b = dc->bkg;
    const int32_t half = dm_get_effbase(dm) == 1 ? dm_get_trans(dm)->tcfield / 2 : 0;
    int ok;
    if (lid == b.aroll.id && b.aroll.id != b.rec.id) {
        ok = src_out(out, &b.aroll);
    } else if (lid == b.broll.id && b.broll.id != b.rec.id) {
        ok = src_in(out, &b.broll);
    } else {
        ok = src_in(out, s) && move(out, dur_of(b.aroll));
    }
    if (!ok || !move(out, -half))
        return answer(out, 0);
    return answer(out, dev_ctrl_get_rpos(out, id));
}

// Transition of a key: key in at the key delay, key out at the end of the
// key source's duration, FADE IN at the in points, FADE OUT at the out points
// (the other sources a key transition earlier). The record-time durations
// are taken to each source's tape at its variable speed.
int dev_ctrl_get_key_transpos(TCPOS *out, uint32_t id, DM_DATA *dm, DC_DATA *dc)
{
    const uint32_t lid = dm_id(id);
    const DC_SRC *s = dev_ctrl_chk_lid(dc, lid);
    if (s == nullptr || dm == nullptr)
        return answer(out, 0);
    const DC_BKG &b = dc->bkg;
    const bool is_a = lid == b.aroll.id && b.aroll.id != b.rec.id;
    const bool is_b = lid == b.broll.id && b.broll.id != b.rec.id;
    const uint8_t kt = dm_get_keytype(dm);
    int ok;
    if (kt <= DM_KEY_WIPE_IN) {
        ok = src_in(out, s) && (is_b || move(out, tape_dur(dm, lid, dm_get_keydly(dm)->tcfield)));
    } else if (kt == DM_KEY_FADE_IN) {
        ok = src_in(out, s);
    } else if (kt <= DM_KEY_WIPE_OUT) {
        ok = src_in(out, s) && (is_b || move(out, tape_dur(dm, lid, dur_of(b.broll))));
    } else if (kt == DM_KEY_FADE_OUT) {
        ok = src_out(out, s) &&
             (is_a || is_b || move(out, -tape_dur(dm, lid, dm_get_keytrans(dm)->tcfield)));
    } else {
        ok = 0;
    }
    return answer(out, ok);
}

int dev_ctrl_get_transpos(TCPOS *out, uint32_t id, DM_DATA *dm, DC_DATA *dc)
{
    if (dc == nullptr || dm == nullptr)
        return answer(out, 0);
    if (dm_get_efftype(dm) == DM_EFF_KEY)
        return dev_ctrl_get_key_transpos(out, id, dm, dc);
    return dev_ctrl_get_abroll_transpos(out, id, dm, dc);
}

// A position typed on the scratch pad: with a sign an offset from the
// device's in point (frames in frame mode, else a timecode duration), without
// one a time of the device's timecode type. A decimal point gives nothing.
int dev_ctrl_get_scrpdpos(TCPOS *out, uint32_t id, DM_DATA *dm, DC_DATA *dc)
{
    if (dc == nullptr)
        return answer(out, 0);
    const _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    if (pad == nullptr || scrpad_get_cnt(pad) == 0 || scrpad_get_dot_f(pad))
        return answer(out, 0);
    const uint8_t type = static_cast<uint8_t>(sys_data_get_dev_tc_type(static_cast<int32_t>(id)));
    const bool frames = scrpad_get_ftc(pad) == 1;
    const uint8_t sign = scrpad_get_sign(pad);
    if (sign != SCRPAD_SIGN_NONE) {
        const int32_t v = frames ? scrpad_get_field_frame(pad, type) : scrpad_get_field_tc_dur(pad, type);
        if (v < 0 || !point(out, id, dm, dc, true))
            return answer(out, 0);
        if (!move(out, sign == SCRPAD_SIGN_MINUS ? -v : v))
            return answer(out, 0);
    } else {
        const int32_t v = frames ? scrpad_get_field_frame(pad, type) : scrpad_get_field_tc_pos(pad, type);
        if (v < 0)
            return answer(out, 0);
        TcSetPosData(out, v, type);
    }
    return answer(out, dev_ctrl_get_rpos(out, id));
}

// Sync play: with a transition the B roll starts an A-roll duration earlier
// and the A roll ends a B-roll duration later.
int dev_ctrl_get_sync_inpos(TCPOS *out, uint32_t id, DM_DATA *dm, DC_DATA *dc)
{
    if (!dev_ctrl_get_inpos(out, id, dm, dc))
        return 0;
    if (dc != nullptr && dc->bkg.tran.type != 0 && dm_id(id) == dc->bkg.broll.id &&
        !move(out, -dur_of(dc->bkg.aroll)))
        return answer(out, 0);
    return 1;
}

int dev_ctrl_get_sync_outpos(TCPOS *out, uint32_t id, DM_DATA *dm, DC_DATA *dc)
{
    if (!dev_ctrl_get_outpos(out, id, dm, dc))
        return 0;
    if (dc != nullptr && dc->bkg.tran.type != 0 && dm_id(id) == dc->bkg.aroll.id &&
        !move(out, dur_of(dc->bkg.broll)))
        return answer(out, 0);
    return 1;
}

const DEV_CTRL_GET_POS Dev_Ctrl_Get_GoTo[4] = {
    dev_ctrl_get_inpos,
    dev_ctrl_get_outpos,
    dev_ctrl_get_transpos,
    dev_ctrl_get_scrpdpos,
};
const DEV_CTRL_GET_POS Dev_Ctrl_Get_Sync[4] = {
    dev_ctrl_get_sync_inpos,
    dev_ctrl_get_sync_outpos,
    dev_ctrl_get_transpos,
    dev_ctrl_get_scrpdpos,
};
