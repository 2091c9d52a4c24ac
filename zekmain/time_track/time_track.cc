// Time-track arithmetic: offsets scaled by the playback speed, transition
// and key corrections, where a position lies relative to a transition or a
// key, and the three automatic uses (the new page after recording, the TIME
// TRACK key, and the trim that moves time-tracked INs with the recorder).
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/ax_console/ax_console.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_env.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_timing_int.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/sys_data/sys_data.h"

uint8_t Att_Store_Type_Rec = 0;

namespace {

// The recalled edit a manual time track reads.
DM_DATA Tt_Rcl_Dm;

bool scale(int32_t *out, int32_t fields, int32_t mul, int32_t div) { return dc_cvt_dmc_dur(out, fields, mul, div) == 1 || div == 0; }

// A reel name of 7 bytes as a string.
void reel_text(const uint8_t *reel, char *out)
{
    std::memcpy(out, reel, 7);
    out[7] = '\0';
}

bool in_set(const DM_DATA *dm, LOGID id) { return id < LOGID_MAX && dm_get_inpoint_stat(dm, id) != DM_TCSTAT_INVALID; }

bool known(const DC_TIME &t, uint32_t mask) { return (t.set_map & mask) != 0; }

} // namespace

void time_track_set_str_rec() { Att_Store_Type_Rec = 1; }
void time_track_clr_str_rec() { Att_Store_Type_Rec = 0; }

int32_t tt_speed_of(const DM_DATA *dm, LOGID id)
{
    if (id >= LOGID_MAX || !dm_get_dmc_valid_flag(dm, id))
        return 1000;
    return dm_get_dmc_speed(dm, id);
}

int tt_get_dev_pos(uint32_t id, TCPOS *out)
{
    if (id > LOGID_R4 || out == nullptr)
        return 0;
    const ZEK_DEV_CUR_TIME *t = get_dev_cur_time(static_cast<int32_t>(id));
    if (t == nullptr || t->time == 0xFFFFFFFFu)
        return 0;
    const uint32_t hmsf = t->time & 0x3F7F7F3Fu;
    if (t->type > TC_TYPE_MAX || TcChkHMSF(hmsf, t->type) != 0)
        return 0;
    TCPOS p{};
    TcSetPosData(&p, 0, t->type);
    if (TcCnvHMSFPos(&p, hmsf) != 0)
        return 0;
    *out = p;
    return 1;
}

int tt_get_offset(const DM_DATA *dm, LOGID id, const TCPOS *pos, TCDUR *offset)
{
    if (!in_set(dm, id) || pos == nullptr || offset == nullptr)
        return 0;
    TCPOS in = dm->tcdata[id].inpoint.pos;
    if (TcCnvPosType(&in, pos->tctype) != 0)
        return 0;
    TCDUR d{};
    if (TcSubPosPos(&d, pos, &in) < 0)
        return 0;
    int32_t s = 0;
    if (!scale(&s, d.tcfield, 1000, tt_speed_of(dm, id)))
        return 0;
    TcSetDurData(offset, s, d.tctype);
    return 1;
}

int tt_calc(const DM_DATA *dm, LOGID id, LOGID base, const TCDUR *offset, TCPOS *pos, uint8_t *fld)
{
    if (id == LOGID_PGM_MAX || !in_set(dm, id) || offset == nullptr || pos == nullptr)
        return 0;
    const int32_t spd = tt_speed_of(dm, id);
    TCPOS p = dm->tcdata[id].inpoint.pos;
    if (TcCnvPosType(&p, static_cast<uint8_t>(sys_data_get_dev_tc_type(static_cast<int32_t>(id)))) != 0)
        return 0;
    int32_t s = 0;
    scale(&s, offset->tcfield, spd, 1000);
    TCDUR d{};
    TcSetDurData(&d, s, p.tctype);
    TCPOS r{};
    if (TcAddPosDur(&r, &p, &d) != 0)
        return 0;
    if (fld != nullptr)
        *fld = dm_get_outpoint_fld(dm, id);
    const uint8_t eff = dm_get_efftype(dm);
    const LOGID from = dm_get_fromsrc(dm);
    const LOGID to = dm_get_tosrc(dm);
    const LOGID rec = dm_get_rec(dm);
    bool correct = false;
    int32_t len = 0;
    if (eff >= DM_EFF_MIX && eff <= DM_EFF_NAM) {
        if (from == LOGID_PGM_MAX || from >= LOGID_MAX || dm_get_dur_stat(dm, from) == DM_TCSTAT_INVALID)
            return 0;
        scale(&len, dm->tcdata[from].duration.dur.tcfield, spd, 1000);
        correct = to != rec && from != rec;
    } else if (eff == DM_EFF_KEY && dm_get_keytype(dm) <= DM_KEY_WIPE_IN) {
        scale(&len, dm->efftype.keydly.tcfield, spd, 1000);
        correct = to != rec;
    }
    if (correct) {
        TCDUR l{};
        TcSetDurData(&l, len, r.tctype);
        TCPOS q{};
        if (id == to) {
            if (TcSubPosDur(&q, &r, &l) != 0)
                return 0;
            r = q;
        }
        if (base == to) {
            if (TcAddPosDur(&q, &r, &l) != 0)
                return 0;
            r = q;
        }
    }
    *pos = r;
    return 1;
}

int tt_chk_pos_trans(const TCPOS *pos, const DM_DATA *dm)
{
    const uint8_t eff = dm_get_efftype(dm);
    const LOGID from = dm_get_fromsrc(dm);
    const LOGID rec = dm_get_rec(dm);
    if (eff < DM_EFF_MIX || eff > DM_EFF_NAM || from >= LOGID_MAX || dm_get_dur_stat(dm, from) == DM_TCSTAT_INVALID ||
        !in_set(dm, rec))
        return 3;
    const TCPOS rin = dm->tcdata[rec].inpoint.pos;
    TCDUR fd = dm->tcdata[from].duration.dur;
    if (from == rec)
        fd.tcfield = 0;
    fd.tctype = rin.tctype;
    TCPOS start{}, end{};
    if (TcAddPosDur(&start, &rin, &fd) != 0)
        return 3;
    TCPOS p = *pos;
    if (TcCnvPosType(&p, rin.tctype) != 0)
        return 3;
    if (TcCmpPosPos(&p, &start) == 4)
        return 0;
    TCDUR tr = dm->efftype.transtime;
    tr.tctype = rin.tctype;
    if (TcAddPosDur(&end, &start, &tr) != 0)
        return 3;
    if (TcCmpPosPos(&p, &end) == 4)
        return 2;
    return 1;
}

int tt_chk_pos_keytrans(const TCPOS *pos, const DM_DATA *dm)
{
    const LOGID rec = dm_get_rec(dm);
    const LOGID to = dm_get_tosrc(dm);
    if (dm_get_efftype(dm) != DM_EFF_KEY || !in_set(dm, rec) || to >= LOGID_MAX ||
        dm_get_dur_stat(dm, to) == DM_TCSTAT_INVALID)
        return 3;
    const TCPOS rin = dm->tcdata[rec].inpoint.pos;
    TCPOS p = *pos;
    if (TcCnvPosType(&p, rin.tctype) != 0)
        return 3;
    TCDUR dd{};
    if (TcSubPosPos(&dd, &p, &rin) < 0)
        return 3;
    const int64_t d = dd.tcfield;
    const int64_t D = dm->tcdata[to].duration.dur.tcfield;
    const int64_t K = dm->efftype.keydly.tcfield;
    const int64_t T = dm->efftype.keytranstime.tcfield;
    const uint8_t kt = dm_get_keytype(dm);
    if (kt == DM_KEY_CUT_IN)
        return d < K ? 0 : (d > K + D ? 1 : 2);
    if (kt >= DM_KEY_MIX_IN && kt <= DM_KEY_WIPE_IN)
        return d < K ? 0 : (d > K + T + D ? 1 : 2);
    if (kt == DM_KEY_CUT_OUT)
        return d > D ? 1 : 2;
    if (kt >= DM_KEY_MIX_OUT && kt <= DM_KEY_WIPE_OUT)
        return d > T + D ? 1 : 2;
    if (kt == DM_KEY_FADE_IN || kt == DM_KEY_FADE_OUT)
        return 2;
    return 3;
}

int tt_pre_err_chk(int *err, const DM_DATA *dm, LOGID id)
{
    int e = 0;
    if (id == LOGID_PGM_MAX || !in_set(dm, id))
        e = 55; // DEFINE REFERENCE POINT
    else if (dm->tcreel[id][0] == 0)
        e = 17; // REEL NOT SET
    else if (!lo_ChkEditExist())
        e = 40; // EDIT NOT FOUND
    if (err != nullptr)
        *err = e;
    return e == 0 ? 1 : 0;
}

int action_pre_err_chk(int *err, const DM_DATA *dm, uint32_t *ids, LOGID *base)
{
    for (uint32_t id = LOGID_AUX1; id <= LOGID_UNMNT21; ++id)
        dm_idset_off(ids, id);
    int n = 0;
    LOGID found = LOGID_PGM_MAX;
    for (uint32_t id = 0; id <= LOGID_FM8; ++id)
        if (dm_idset_chk(ids, id) && in_set(dm, id)) {
            if (n == 0)
                found = id;
            ++n;
        }
    int e = 0;
    if (n == 0)
        e = 55;
    else if (n > 1)
        e = 56; // REFERENCE POINT CONFLICT
    if (err != nullptr)
        *err = e;
    if (e != 0)
        return 0;
    if (base != nullptr)
        *base = found;
    return 1;
}

// ---------------------------------------------------------------- trim
void time_track_trim(DM_DATA *dm)
{
    if (dm == nullptr)
        return;
    const LOGID rec = dm_get_rec(dm);
    if (!in_set(dm, rec))
        return;
    const TCPOS rin = dm->tcdata[rec].inpoint.pos;
    TCPOS ttp = dm->tt_data.pos[rec];
    if (TcCnvPosType(&ttp, rin.tctype) != 0)
        return;
    TCDUR d{};
    if (TcSubPosPos(&d, &rin, &ttp) < 0)
        return;
    for (uint32_t id = 0; id < LOGID_MAX; ++id) {
        if (id == rec)
            continue;
        const uint8_t stat = dm_get_inpoint_stat(dm, id);
        if (stat != DM_TCSTAT_TIMETRACK && stat != DM_TCSTAT_INVISIBLE)
            continue;
        int32_t s = 0;
        scale(&s, d.tcfield, dm_get_time_track_spd(dm, id), 1000);
        TCDUR sd{};
        TcSetDurData(&sd, s, dm->tt_data.pos[id].tctype);
        TCPOS np{};
        if (TcAddPosDur(&np, &dm->tt_data.pos[id], &sd) != 0)
            continue;
        TcSetPosField(dm_get_inpoint(dm, id), np.tcfield);
    }
    decision_check_force(dm, dc_get_cur_dcdata(), 7);
}

// ---------------------------------------------------------------- new page
int att_chk_id(LOGID id)
{
    if (id <= LOGID_AUX8)
        return 1;
    if (id >= LOGID_PP && id <= LOGID_VQE8)
        return zek_init_get_edl_auto_time_track(zek_init_get_cur_init_data()) == 1;
    return 0;
}

void att_set_new_page_inpos(DM_DATA *dm, LOGID id, const TCPOS *pos, uint8_t fld)
{
    if (id >= LOGID_MAX || pos == nullptr)
        return;
    TCPOS rp{};
    bool reported = false;
    const uint32_t o = get_rec_off_out_pos(id);
    const int32_t rs = get_rec_off_dmc_speed(id);
    if (o != AX_OUT_POINT_NONE) {
        const uint8_t type = dm_get_inpoint(dm, id)->tctype;
        TcSetPosData(&rp, 0, type);
        const uint32_t hmsf = o & 0x3F7F7F3Fu;
        if (type <= TC_TYPE_MAX && TcChkHMSF(hmsf, type) == 0 && TcCnvHMSFPos(&rp, hmsf) == 0)
            reported = rs != AX_OUT_SPEED_NONE;
    }
    const int32_t speed = reported ? rs : tt_speed_of(dm, id);
    DMCDATA nd{};
    if (speed >= -1000 && speed <= 3000) {
        nd.validflag = 1;
        nd.dmcspeed = speed;
    } else {
        nd.validflag = 0;
        nd.dmcspeed = 1000;
    }
    const bool butt = zek_init_get_butt_edit(zek_init_get_cur_init_data()) == 1 &&
                      keycode_get_cons_mode() != CONS_MODE_FLYEDT;
    const uint8_t taken_stat = butt ? DM_TCSTAT_TIMETRACK : DM_TCSTAT_SET;
    if (dm_dmcevt_chk_spd_evt(dm, id) && !(Att_Store_Type_Rec && !reported)) {
        if (reported) {
            dm_set_inpoint(dm, id, &rp);
            dm_set_inpoint_fld(dm, id, fld);
            dm_set_inpoint_stat(dm, id, taken_stat);
            dm_set_dmc_data(dm, id, &nd);
        } else {
            dm_clr_inpoint(dm, id);
            dm_clr_dmc_data(dm, id);
        }
        return;
    }
    const bool had_dmc = dm_get_dmc_valid_flag(dm, id) == 1;
    dm_set_inpoint(dm, id, reported ? &rp : pos);
    dm_set_inpoint_fld(dm, id, fld);
    if (reported) {
        dm_set_inpoint_stat(dm, id, taken_stat);
    } else {
        dm_set_inpoint_stat(dm, id, DM_TCSTAT_TIMETRACK);
        dm_set_time_track_spd(dm, id, speed);
    }
    if (had_dmc)
        dm_set_dmc_data(dm, id, &nd);
}

namespace {

// The point `pt` (in or out field count) of a check slot as a position of its type.
TCPOS slot_pos(const DC_SRC &s, int32_t count)
{
    TCPOS p{};
    TcSetPosData(&p, count, s.time.tctype);
    return p;
}

// in + recorder duration x speed / 1000 (truncated) - less, as a position.
bool slot_in_plus(const DC_SRC &s, int32_t rec_dur, int32_t less, TCPOS *out)
{
    const int64_t add = static_cast<int64_t>(rec_dur) * s.time.dmc / 1000 - less;
    TCDUR d{};
    TcSetDurData(&d, static_cast<int32_t>(add), s.time.tctype);
    TCPOS in = slot_pos(s, s.time.in);
    return TcAddPosDur(out, &in, &d) == 0;
}

void att_from_out(DM_DATA *dm, const DC_SRC &s)
{
    if (s.id >= LOGID_MAX || !att_chk_id(s.id) || !known(s.time, DC_MASK_OUT))
        return;
    const TCPOS p = slot_pos(s, s.time.out);
    att_set_new_page_inpos(dm, s.id, &p, s.time.out_type);
}

} // namespace

void auto_time_track(DM_DATA *dm, DC_DATA *dc)
{
    if (dm == nullptr || dc == nullptr)
        return;
    for (uint32_t id = 0; id < LOGID_MAX; ++id)
        if (dm_get_inpoint_stat(dm, id) == DM_TCSTAT_TIMETRACK)
            dm_set_inpoint_stat(dm, id, DM_TCSTAT_SET);
    const DC_BKG &b = dc->bkg;
    const uint8_t eff = b.eff_typ;
    const uint8_t kt = b.key.type;
    for (uint32_t i = 0; i < LOGID_MAX; ++i)
        if (b.croll[i].id == i)
            att_from_out(dm, b.croll[i]);
    att_from_out(dm, b.audio);
    // A roll.
    if (b.aroll.id < LOGID_MAX && att_chk_id(b.aroll.id)) {
        const bool by_rec = (eff >= DM_EFF_MIX && eff <= DM_EFF_NAM) || (eff == DM_EFF_KEY && kt == DM_KEY_FADE_OUT);
        if (by_rec) {
            TCPOS p{};
            if (known(b.aroll.time, DC_MASK_IN) && known(b.rec.time, DC_MASK_DUR) &&
                slot_in_plus(b.aroll, b.rec.time.dur, 0, &p))
                att_set_new_page_inpos(dm, b.aroll.id, &p, b.rec.time.out_type);
        } else {
            att_from_out(dm, b.aroll);
        }
    }
    // B roll.
    if (eff != DM_EFF_CUT && b.broll.id < LOGID_MAX && att_chk_id(b.broll.id)) {
        if (eff == DM_EFF_KEY) {
            int32_t less = 0;
            if (kt <= DM_KEY_WIPE_IN)
                less = static_cast<int32_t>(static_cast<int64_t>(b.key.delay) * b.broll.time.dmc / 1000);
            TCPOS p{};
            if (known(b.broll.time, DC_MASK_IN) && known(b.rec.time, DC_MASK_DUR) &&
                slot_in_plus(b.broll, b.rec.time.dur, less, &p))
                att_set_new_page_inpos(dm, b.broll.id, &p, b.rec.time.out_type);
        } else {
            att_from_out(dm, b.broll);
        }
    }
    // Recorder.
    if (b.rec.id < LOGID_MAX && known(b.rec.time, DC_MASK_OUT)) {
        const TCPOS p = slot_pos(b.rec, b.rec.time.out);
        dm_set_inpoint(dm, b.rec.id, &p);
        dm_set_inpoint_fld(dm, b.rec.id, b.rec.time.out_type);
        dm_set_inpoint_stat(dm, b.rec.id, DM_TCSTAT_SET);
    }
    LOGID ref = LOGID_PGM_MAX;
    for (uint32_t id = 0; id <= 11 && ref == LOGID_PGM_MAX; ++id)
        if (dm_chk_ms_en(dm, id))
            ref = id;
    sync_tc_ms(dm, ref, 1);
    dm_set_time_track_pos(dm);
}

// ---------------------------------------------------------------- TIME TRACK
void manual_time_track(DM_DATA *dm, const uint32_t *ids)
{
    if (dm == nullptr || ids == nullptr || dm_get_rec(dm) != LOGID_R)
        return;
    uint8_t rreel[7];
    zek_auxsetup_get_reel_name(zek_auxsetup_get_cur_auxsetup_data(), reinterpret_cast<char *>(rreel), LOGID_R);
    if (rreel[0] == 0)
        return;
    char rec_reel[8];
    reel_text(rreel, rec_reel);
    const LOGID rec = LOGID_R;
    const uint8_t rstat = dm_get_inpoint_stat(dm, rec);
    const bool butt = zek_init_get_butt_edit(zek_init_get_cur_init_data()) != 0;
    bool have_ref = false;
    TCPOS ref{};
    if (rstat == DM_TCSTAT_INVALID && !(dm_get_edittag(dm) & DM_EDITTAG_RECALL) && butt) {
        if (!tt_get_dev_pos(rec, &ref))
            return;
        have_ref = true;
    }
    if ((rstat == DM_TCSTAT_INVALID || rstat == DM_TCSTAT_INVISIBLE) && !have_ref) {
        if (lo_RecallRecReelName(dm, rec_reel, &Tt_Rcl_Dm) != 0)
            return;
        const LOGID rr = dm_get_rec(&Tt_Rcl_Dm) < LOGID_MAX ? dm_get_rec(&Tt_Rcl_Dm) : LOGID_R;
        ref = Tt_Rcl_Dm.tcdata[rr].outpoint.pos;
        have_ref = true;
    }
    if (have_ref) {
        last_x_buf_store();
        pre_dck_in(dm, rec);
        if (rstat == DM_TCSTAT_INVALID)
            dm_set_inpoint_fld(dm, rec, 0);
        dm_set_inpoint(dm, rec, &ref);
        dm_set_inpoint_stat(dm, rec, DM_TCSTAT_TIMETRACK);
    }
    LOGID first_set = LOGID_PGM_MAX;
    for (uint32_t id = 1; id < LOGID_MAX; ++id) {
        if (!dm_idset_chk(ids, id) && dm_get_inpoint_stat(dm, id) != DM_TCSTAT_TIMETRACK)
            continue;
        dc_set_tc_typ(dm, id, static_cast<uint8_t>(sys_data_get_dev_tc_type(static_cast<int32_t>(id))));
        uint8_t sreel[7];
        zek_auxsetup_get_reel_name(zek_auxsetup_get_cur_auxsetup_data(), reinterpret_cast<char *>(sreel),
                                   static_cast<int32_t>(id));
        if (sreel[0] == 0)
            continue;
        char src_reel[8];
        reel_text(sreel, src_reel);
        if (lo_RecallTimeTrack(dm, rec_reel, src_reel, &Tt_Rcl_Dm) != 0)
            continue;
        const uint8_t eff = dm_get_efftype(&Tt_Rcl_Dm);
        if (eff < DM_EFF_CUT || eff > DM_EFF_KEY)
            continue;
        LOGID sid = dm_get_lgid_for_reel(&Tt_Rcl_Dm, sreel);
        if (sid >= LOGID_MAX)
            sid = id;
        const LOGID rr = dm_get_rec(&Tt_Rcl_Dm) < LOGID_MAX ? dm_get_rec(&Tt_Rcl_Dm) : LOGID_R;
        TCPOS rec_pt{}, src_pt{};
        const bool use_in = eff == DM_EFF_KEY || ((eff >= DM_EFF_MIX && eff <= DM_EFF_NAM) && sid == dm_get_fromsrc(&Tt_Rcl_Dm));
        if (use_in) {
            rec_pt = Tt_Rcl_Dm.tcdata[rr].inpoint.pos;
            src_pt = Tt_Rcl_Dm.tcdata[sid].inpoint.pos;
            if (eff == DM_EFF_KEY && dm_get_keytype(&Tt_Rcl_Dm) <= DM_KEY_WIPE_IN && sid == dm_get_tosrc(&Tt_Rcl_Dm)) {
                TCDUR kd = Tt_Rcl_Dm.efftype.keydly;
                kd.tctype = rec_pt.tctype;
                TCPOS q{};
                if (TcAddPosDur(&q, &rec_pt, &kd) != 0)
                    continue;
                rec_pt = q;
            }
        } else {
            rec_pt = Tt_Rcl_Dm.tcdata[rr].outpoint.pos;
            src_pt = Tt_Rcl_Dm.tcdata[sid].outpoint.pos;
        }
        const int32_t spd = dm_get_dmc_valid_flag(&Tt_Rcl_Dm, sid) ? dm_get_dmc_speed(&Tt_Rcl_Dm, sid) : 1000;
        TCPOS rin = dm->tcdata[rec].inpoint.pos;
        if (TcCnvPosType(&rec_pt, rin.tctype) != 0)
            continue;
        TCDUR d{};
        if (TcSubPosPos(&d, &rin, &rec_pt) < 0)
            continue;
        int32_t s = 0;
        scale(&s, d.tcfield, spd, 1000);
        TCDUR sd{};
        TcSetDurData(&sd, s, src_pt.tctype);
        TCPOS np{};
        if (TcAddPosDur(&np, &src_pt, &sd) != 0)
            continue;
        const uint8_t stat = dm_get_inpoint_stat(dm, id);
        if (stat != DM_TCSTAT_TIMETRACK)
            last_x_buf_store();
        pre_dck_in(dm, id);
        if (stat == DM_TCSTAT_INVALID)
            dm_set_inpoint_fld(dm, id, 0);
        TcCnvPosType(&np, dm_get_inpoint(dm, id)->tctype);
        dm_set_inpoint(dm, id, &np);
        dm_set_inpoint_stat(dm, id, DM_TCSTAT_TIMETRACK);
        dm_set_time_track_spd(dm, id, spd);
        if (first_set == LOGID_PGM_MAX && dm_chk_ms_en(dm, id))
            first_set = id;
    }
    dc_reset_dc_exec(dc_get_cur_dcdata());
    decision_check(dm, dc_get_cur_dcdata(), 7);
    const LOGID ref_id = dm_chk_ms_en(dm, rec) ? rec : first_set;
    if (sync_tc_ms(dm, ref_id, 1) == -1)
        disp_dm_all_in_out_dur();
    dm_set_time_track_pos(dm);
    keycode_init_dlg();
    last_x_buf_unlock();
}
