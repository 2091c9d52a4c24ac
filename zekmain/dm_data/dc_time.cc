// Edit timing: completing the DM points of one id, and the timing step that
// makes the recorder and the sources of the DC record agree by effect.
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data_if.h"

namespace {

// Guards the tcdata index: ids from LOGID_MAX upward have no entry there, so the dc_clc_*
// functions and dc_tc return before touching the record.
constexpr bool id_ok(uint32_t id) { return id < LOGID_MAX; }
// Tests the marks in set_map, not the value, so a known duration of 0 still counts as a duration.
bool has_dur(const DC_SRC &s) { return s.time.set_map & DC_MASK_DUR; }
bool known_in(const DC_SRC &s) { return s.time.set_map & DC_MASK_IN; }
bool known_point(const DC_SRC &s) { return s.time.set_map & DC_MASK_POINT; }
bool same_id(const DC_SRC &a, const DC_SRC &b) { return a.id == b.id; }

// Speed in thousandths, 1000 being normal play. A stored speed counts when validflag is exactly 1.
// The id must already have passed id_ok.
int32_t dm_speed(const DM_DATA *dm, uint32_t id) {
    const DMCDATA &d = dm->tcdata[id].dmcdata;
    return d.validflag == 1 ? d.dmcspeed : 1000;
}

// Keeps the low 32 bits, so a sum past the range wraps round: 2147483648 becomes -2147483648.
int32_t wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

}  // namespace

// --------------------------------------------------------- speed conversion
int dc_cvt_dmc_dur(int32_t *result, int32_t value, int32_t num, int32_t den) {
    // dc_clc_tc_dur can pass a speed of 0 as the denominator; the answer is then 0 with a return
    // of 0 instead of a division by zero.
    if (den == 0) {
        *result = 0;
        return 0;
    }
    const int64_t v = value, n = num, d = den;
    // Dividing first keeps the products within 64 bits. 101 fields at 500/1000 give 500 * 0 +
    // 50500 / 1000 = 50, truncated toward zero.
    int64_t r = n * (v / d) + (n * (v % d)) / d;
    // An odd field count moves one step toward zero, which leaves whole frames of two fields: 51
    // becomes 50 and -51 becomes -50.
    if (r % 2 != 0) r += r > 0 ? -1 : 1;
    *result = wrap(r);
    return 1;
}

// Computes position + (a - b). The sum is built in a local, so result keeps its old value on
// failure and may be the same object as position.
int dc_clc_offset(TCPOS *result, const TCPOS *position, const TCPOS *a, const TCPOS *b) {
    TCDUR diff{};
    if (TcSubPosPos(&diff, a, b) < 0) return 0;
    TCPOS sum{};
    if (TcAddPosDur(&sum, position, &diff) != 0) return 0;
    *result = sum;
    return 1;
}

// ------------------------------------------------ completing the DM points
void dc_clc_tc_out(DM_DATA *dm, uint32_t id) {
    if (!id_ok(id)) return;
    TCDATA &t = dm->tcdata[id];
    TCDUR tape = t.duration.dur;
    // Turns the recorder-time duration into tape travelled at the clip's speed: 100 fields at
    // speed 500 cover 50 fields of tape.
    dc_cvt_dmc_dur(&tape.tcfield, t.duration.dur.tcfield, dm_speed(dm, id), 1000);
    TCPOS out{};
    if (TcSetDurNorm(&tape) < 0 || TcAddPosDur(&out, &t.inpoint.pos, &tape) != 0) return;
    t.outpoint.pos = out;
    // The imaginary mark lets dc_tc tell this derived point from an entered one and discard it
    // before the next derivation.
    t.outpoint.stat = DM_TCSTAT_IMAGINARY;
}

void dc_clc_tc_in(DM_DATA *dm, uint32_t id) {
    if (!id_ok(id)) return;
    TCDATA &t = dm->tcdata[id];
    TCDUR tape = t.duration.dur;
    dc_cvt_dmc_dur(&tape.tcfield, t.duration.dur.tcfield, dm_speed(dm, id), 1000);
    TCPOS in{};
    // Steps back from the out point by the tape travelled. If either call fails, the old in point
    // and its stat stay as they were.
    if (TcSetDurNorm(&tape) < 0 || TcSubPosDur(&in, &t.outpoint.pos, &tape) != 0) return;
    t.inpoint.pos = in;
    t.inpoint.stat = DM_TCSTAT_IMAGINARY;
}

void dc_clc_tc_dur(DM_DATA *dm, uint32_t id) {
    if (!id_ok(id)) return;
    TCDATA &t = dm->tcdata[id];
    const int32_t speed = dm_speed(dm, id);
    TCDUR diff{};
    TcSubPosPos(&diff, &t.outpoint.pos, &t.inpoint.pos);
    TCDUR dur = diff;
    if (diff.tcfield != 0) {
        // With the out point before the in point and a speed of 0 no duration fits, so the stored
        // one is left alone.
        if (diff.tcfield < 0 && speed == 0) return;
        // The inverse of the conversion in dc_clc_tc_out: 50 fields of tape at speed 500 last 50 *
        // 1000 / 500 = 100. In reverse play both signs cancel, so -100 at -1000 also gives 100. A
        // positive distance at speed 0 gives 0.
        dc_cvt_dmc_dur(&dur.tcfield, diff.tcfield, 1000, speed);
    } else {
        // A zero recorder duration is never derived.
        if (id == dm->rec) return;
        dur.tcfield = 0;
    }
    // A distance whose sign disagrees with the speed comes out negative and is rejected before
    // anything is stored.
    if (TcSetDurNorm(&dur) < 0 || dur.tcfield < 0) return;
    t.duration.dur = dur;
    t.duration.stat = DM_TCSTAT_IMAGINARY;
}

void dc_tc(DM_DATA *dm, uint32_t id) {
    if (!id_ok(id)) return;
    TCDATA &t = dm->tcdata[id];
    // Values derived earlier are dropped first, so that they cannot pass for entered ones when the
    // missing value is chosen below.
    if (t.inpoint.stat == DM_TCSTAT_IMAGINARY) t.inpoint.stat = DM_TCSTAT_INVALID;
    if (t.outpoint.stat == DM_TCSTAT_IMAGINARY) t.outpoint.stat = DM_TCSTAT_INVALID;
    if (t.duration.stat == DM_TCSTAT_IMAGINARY) t.duration.stat = DM_TCSTAT_INVALID;
    // A missing point takes the field of the other one. If both are missing, the in point copies
    // the out point and the second line changes nothing.
    if (t.inpoint.stat == DM_TCSTAT_INVALID) t.inpoint.field = t.outpoint.field;
    if (t.outpoint.stat == DM_TCSTAT_INVALID) t.outpoint.field = t.inpoint.field;
    const bool in = t.inpoint.stat != 0, out = t.outpoint.stat != 0, dur = t.duration.stat != 0;
    // Two known values give the third. Three known values are left as they are, and fewer than two
    // derive nothing.
    if (in && (out || dur)) {
        if (!dur)
            dc_clc_tc_dur(dm, id);
        else if (!out)
            dc_clc_tc_out(dm, id);
    } else if (!in && out && dur) {
        dc_clc_tc_in(dm, id);
    }
}

// ---------------------------------------------------- assigning durations
static void set_in_time(DC_SRC *slot, const DC_TIME &prev, int32_t threshold) {
    // Holds the in point and moves the out point to in plus the tape length. In 1000, duration 100
    // and dmc 500 give out 1050.
    DC_TIME &t = slot->time;
    // The caller has already cleared the point marks, so the anchoring point must be marked again
    // here.
    t.set_map |= DC_SET_IN;
    int32_t tape = 0;
    dc_cvt_dmc_dur(&tape, t.dur, t.dmc, 1000);
    TCPOS in{}, pos{};
    TCDUR d{};
    TcSetPosData(&in, t.in, t.tctype);
    TcSetDurData(&d, tape, t.tctype);
    if (TcAddPosDur(&pos, &in, &d) != 0) return;
    // A duration below the threshold does not move the out point; its old value stays and gets
    // back just the marks it had before.
    if (t.dur >= threshold) {
        t.out = pos.tcfield;
        t.set_map |= DC_IMG_OUT;
    } else if (prev.set_map & DC_MASK_OUT) {
        t.set_map |= prev.set_map & DC_MASK_OUT;
    }
}

// Mirror of set_in_time: the out point holds and the in point moves. Out 1000, duration 100 and
// dmc 500 give in 950.
static void set_out_time(DC_SRC *slot, const DC_TIME &prev, int32_t threshold) {
    DC_TIME &t = slot->time;
    t.set_map |= DC_SET_OUT;
    int32_t tape = 0;
    dc_cvt_dmc_dur(&tape, t.dur, t.dmc, 1000);
    TCPOS out{}, pos{};
    TCDUR d{};
    TcSetPosData(&out, t.out, t.tctype);
    TcSetDurData(&d, tape, t.tctype);
    if (TcSubPosDur(&pos, &out, &d) != 0) return;
    if (t.dur >= threshold) {
        t.in = pos.tcfield;
        t.set_map |= DC_IMG_IN;
    } else if (prev.set_map & DC_MASK_IN) {
        t.set_map |= prev.set_map & DC_MASK_IN;
    }
}

// Gives the slot the duration a + b and refits its points round one anchor. With both points
// known, DC_MASK_OUT in preference anchors the out point, otherwise the in point; with one known,
// that one is the anchor whatever the preference.
void dc_set_dur_time(DC_SRC *slot, int32_t threshold, int32_t a, int32_t b, uint32_t preference, uint32_t mark) {
    DC_TIME &t = slot->time;
    TCDUR nd{};
    TcSetDurData(&nd, wrap(static_cast<int64_t>(a) + b), t.tctype);
    // The old marks must be saved before set_map is cleared, because they decide the anchor and
    // what a short duration may restore.
    DC_TIME prev = t;
    prev.dur = threshold;
    t.set_map &= DC_SET_DMC;
    const int32_t r = TcSetDurNorm(&nd);
    t.dur = nd.tcfield;
    t.set_map |= mark;
    // When normalising fails the duration is still stored and marked, but neither point gets its
    // marks back.
    if (r < 0) return;
    const bool had_in = prev.set_map & DC_MASK_IN, had_out = prev.set_map & DC_MASK_OUT;
    if (preference & DC_MASK_OUT) {
        if (had_out)
            set_out_time(slot, prev, threshold);
        else if (had_in)
            set_in_time(slot, prev, threshold);
    } else {
        if (had_in)
            set_in_time(slot, prev, threshold);
        else if (had_out)
            set_out_time(slot, prev, threshold);
    }
}

// With a threshold of 0, every duration that is not negative recomputes the point opposite the
// anchor.
void dc_set_time(DC_SRC *slot, int32_t a, int32_t b, uint32_t preference, uint32_t mark) {
    dc_set_dur_time(slot, 0, a, b, preference, mark);
}

void dc_set_zero_dur(DC_SRC *slot) {
    DC_TIME &t = slot->time;
    // Derived marks go first, so a point known only by derivation cannot become the anchor. Of the
    // points still marked, the in point wins, and the other is set equal to it.
    t.set_map &= ~(DC_IMG_IN | DC_IMG_OUT | DC_IMG_DUR);
    if (t.set_map & DC_MASK_IN) {
        t.out = t.in;
        t.set_map |= DC_IMG_OUT | DC_SET_IN;
    } else if (t.set_map & DC_MASK_OUT) {
        t.in = t.out;
        t.set_map |= DC_IMG_IN | DC_SET_OUT;
    }
    t.dur = 0;
    t.set_map |= DC_SET_DUR;
}

// ------------------------------------------------------------ effect kind
uint8_t dc_get_eff_typ(const DC_DATA *dc) {
    // Folds effect and key type into one number for dc_time: key type 0 becomes kind 7 and key
    // type 5 becomes kind 12. Anything unrecognised gives 0, for which dc_time does nothing.
    const uint8_t t = dc->bkg.eff_typ;
    if (t >= DM_EFF_CUT && t <= DM_EFF_MAN) return t;
    if (t == DM_EFF_KEY && dc->bkg.key.type <= DM_KEY_FADE_OUT) return static_cast<uint8_t>(7 + dc->bkg.key.type);
    return 0;
}

// ------------------------------------------------------------ transitions
static bool add_rec(const DC_SRC &r, int32_t a, int32_t b, int32_t *out) {
    // Adds in the recorder's timecode type. On failure out is untouched, so callers must not set
    // the matching mark.
    TCPOS p{}, res{};
    TCDUR d{};
    TcSetPosData(&p, a, r.time.tctype);
    TcSetDurData(&d, b, r.time.tctype);
    if (TcAddPosDur(&res, &p, &d) != 0) return false;
    *out = res.tcfield;
    return true;
}

// The transition starts where the A roll ends on the recorder: in 1000, A duration 200 and rate 60
// give start 1200 and end 1260. It needs the final A duration, so kind_ab calls it last.
void dc_set_tran(DC_DATA *dc) {
    DC_BKG &b = dc->bkg;
    DC_TRAN &t = b.tran;
    if (!known_in(b.rec) || !has_dur(b.aroll)) return;
    if (!add_rec(b.rec, b.rec.time.in, b.aroll.time.dur, &t.start)) return;
    // Field type 1 on either side of the join is forced on both, so the outgoing and incoming
    // material change on the same field.
    if (b.aroll.time.out_type == 1 || b.broll.time.in_type == 1) {
        b.aroll.time.out_type = 1;
        b.broll.time.in_type = 1;
        t.fld_type = 1;
    }
    // Start and end are marked separately; if the end cannot be computed, the start stays valid.
    t.set_map |= DC_TRAN_START;
    if (!add_rec(b.rec, t.start, t.rate, &t.end)) return;
    t.set_map |= DC_TRAN_END;
}

void dc_set_key_tran(DC_DATA *dc, uint8_t kind) {
    DC_BKG &b = dc->bkg;
    DC_TRAN &t = b.tran;
    const DC_SRC &r = b.rec, &bb = b.broll;
    const int32_t K = b.key.delay, T = t.rate;
    if (!known_in(r)) return;
    // Places the transition that takes the key off again, beginning one B duration after base.
    auto second = [&](int32_t base) {
        if (!add_rec(r, base, bb.time.dur, &t.start2)) return;
        t.fld_type2 = bb.time.out_type;
        t.set_map |= DC_TRAN_START2;
        if (!add_rec(r, t.start2, T, &t.end2)) return;
        t.set_map |= DC_TRAN_END2;
    };
    if (kind >= 7 && kind <= 11) {
        if (!add_rec(r, r.time.in, K, &t.start)) return;
        t.fld_type = bb.time.in_type;
        t.set_map |= DC_TRAN_START;
        if (!add_rec(r, t.start, T, &t.end)) return;
        t.set_map |= DC_TRAN_END;
        if (has_dur(bb)) {
            bool out_again = true;
            if (has_dur(r)) {
                // The key can leave again if the recorder duration has room for it. Delay 10, key
                // 100 and rate 30 need at least 140 fields; with rate 0 the duration must exceed
                // 110. An unknown recorder duration counts as enough room.
                const int64_t need = static_cast<int64_t>(bb.time.dur) + K;
                out_again = T != 0 ? r.time.dur >= need + T : r.time.dur > need;
            }
            // The base is the delayed start, not the recorder in point, so the key delay is
            // already included.
            if (out_again) second(t.start);
        }
    } else if (kind == 12) {
        t.start = r.time.in;
        t.fld_type = bb.time.in_type;
        t.set_map |= DC_TRAN_START;
        if (!add_rec(r, t.start, T, &t.end)) return;
        t.set_map |= DC_TRAN_END;
    } else if (kind >= 13 && kind <= 18) {
        // These kinds have just the leaving transition, so the B duration counts straight from the
        // recorder in point.
        if (has_dur(bb)) second(r.time.in);
    }
}

// -------------------------------------------------------------- field flags
void dc_chk_fld_typ(DC_DATA *dc, uint8_t *in_flag, uint8_t *out_flag) {
    const DC_SRC &r = dc->bkg.rec;
    // A recorder flag of 1 overrides the source's flag; a recorder flag of 0 leaves the caller's
    // value in place.
    if (r.time.in_type == 1) *in_flag = 1;
    if (r.time.out_type == 1) *out_flag = 1;
}

void dc_set_fld_typ(DC_DATA *dc, uint8_t in_flag, uint8_t out_flag) {
    DC_BKG &b = dc->bkg;
    const uint8_t e = b.eff_typ;
    // Between these two effects the edit begins on A and ends on B, so each source takes one flag.
    // In the branch below, A runs the whole length and takes both.
    if (e >= DM_EFF_MIX && e <= DM_EFF_NAM) {
        b.aroll.time.in_type = in_flag;
        b.broll.time.out_type = out_flag;
    } else if (e == DM_EFF_CUT || e == DM_EFF_MAN || e == DM_EFF_KEY) {
        b.aroll.time.in_type = in_flag;
        b.aroll.time.out_type = out_flag;
    }
    b.rec.time.in_type = in_flag;
    b.rec.time.out_type = out_flag;
    b.audio.time.in_type = b.audio.time.out_type = 0;
    for (DC_SRC &c : b.croll)
        if (c.id != LOGID_PGM_MAX) c.time.in_type = c.time.out_type = 0;
}

// ------------------------------------------------------------ timing step
namespace {

// kEnt goes back to a source whose own duration was used, kAsn to those that merely follow
// another.
constexpr uint32_t kAsn = DC_ASN_DUR, kEnt = DC_SET_DUR;

// Passes no preference, so the in point is the anchor when both points are known.
void assign(DC_SRC &x, int64_t d, uint32_t mark = kAsn) { dc_set_time(&x, wrap(d), 0, 0, mark); }

void zero_b_if_point_only(DC_SRC &b) {
    if (!has_dur(b) && known_point(b)) dc_set_zero_dur(&b);
}

void kind_cut(DC_BKG &b) {
    DC_SRC &R = b.rec, &A = b.aroll;
    // The recorder's duration outranks the source's. With neither known, nothing changes.
    if (has_dur(R)) {
        assign(A, R.time.dur);
    } else if (has_dur(A)) {
        assign(R, A.time.dur);
        // Normalising can alter the recorder's length, so the result is written back to A to make
        // both agree.
        assign(A, R.time.dur, kEnt);
    }
}

// The first known duration in the order recorder, A, B drives the others. When a source drives,
// both sources are assigned again from the recorder's final duration.
void kind_man_fade_in(DC_BKG &b) {
    DC_SRC &R = b.rec, &A = b.aroll, &B = b.broll;
    if (has_dur(R)) {
        assign(A, R.time.dur);
        assign(B, R.time.dur);
    } else if (has_dur(A)) {
        assign(R, A.time.dur);
        assign(B, A.time.dur);
        assign(A, R.time.dur, kEnt);
        assign(B, R.time.dur);
    } else if (has_dur(B)) {
        assign(R, B.time.dur);
        assign(A, B.time.dur);
        assign(A, R.time.dur);
        assign(B, R.time.dur, kEnt);
    }
}

void kind_ab(DC_DATA *dc, uint8_t *in_flag, uint8_t *out_flag) {
    DC_BKG &b = dc->bkg;
    DC_SRC &R = b.rec, &A = b.aroll, &B = b.broll;
    const int32_t T = b.tran.rate;
    // When B is the recorder's own material, its out point is the anchor and the in point gives
    // way.
    const uint32_t pref = same_id(R, B) ? uint32_t{DC_MASK_OUT} : 0u;
    if (has_dur(A)) {
        if (same_id(R, A)) dc_set_zero_dur(&A);
    } else {
        // Without a duration or a point on A there is nothing to start from; the transition is not
        // set and both flags stay at the caller's 0.
        if (!known_point(A)) return;
        dc_set_zero_dur(&A);
    }
    if (has_dur(R)) {
        // B gets what A leaves of the recorder: 300 - 200 = 100. If that is shorter than the
        // transition rate, the point opposite B's anchor is not recomputed.
        dc_set_dur_time(&B, T, R.time.dur, wrap(-static_cast<int64_t>(A.time.dur)), pref, kAsn);
        if (has_dur(B)) assign(A, static_cast<int64_t>(R.time.dur) - B.time.dur, kEnt);
    } else if (has_dur(B)) {
        assign(R, static_cast<int64_t>(A.time.dur) + B.time.dur);
        if (same_id(R, A)) {
            // The recorder has just received its new times, so A copies them before shrinking to
            // zero length at one of its points.
            A.time = R.time;
            dc_set_zero_dur(&A);
        }
        assign(A, static_cast<int64_t>(R.time.dur) - B.time.dur, kEnt);
        dc_set_dur_time(&B, T, R.time.dur, wrap(-static_cast<int64_t>(A.time.dur)), pref, kEnt);
    }
    dc_set_tran(dc);
    *in_flag = A.time.in_type;
    *out_flag = B.time.out_type;
}

void kind_key_in(DC_BKG &b, uint8_t kind) {
    DC_SRC &R = b.rec, &A = b.aroll, &B = b.broll;
    const int64_t K = b.key.delay, T = b.tran.rate;
    // Room needed besides the key's own length: the delay, plus the transition for every kind but
    // 7.
    const int64_t L = kind == 7 ? K : K + T;
    const int32_t thr = kind == 7 ? 0 : static_cast<int32_t>(T);
    auto place = [&](int64_t D) {
        if (same_id(R, B)) {
            dc_set_dur_time(&B, thr, wrap(D), wrap(-K), DC_MASK_OUT, kAsn);
        } else if (has_dur(B) && B.time.dur != 0) {
            // A key that fits keeps its duration; otherwise it runs to the end of the edit. Delay
            // 10, rate 30 and key 100 need 140, so at D = 120 the key becomes 120 - 10 = 110, and
            // at D = 150 it stays 100.
            if (D < B.time.dur + L) dc_set_dur_time(&B, thr, wrap(D), wrap(-K), 0, kAsn);
        } else {
            dc_set_dur_time(&B, thr, wrap(D), wrap(-K), 0, kAsn);
        }
    };
    if (has_dur(R)) {
        assign(A, R.time.dur);
        place(R.time.dur);
    } else if (has_dur(A)) {
        assign(R, A.time.dur);
        place(A.time.dur);
        assign(A, R.time.dur, kEnt);
        // B is placed a second time because the recorder's final duration may differ from the one
        // A proposed.
        place(R.time.dur);
    }
}

void kind_key_cut_out(DC_BKG &b) {
    DC_SRC &R = b.rec, &A = b.aroll, &B = b.broll;
    if (has_dur(R)) {
        assign(A, R.time.dur);
    } else if (has_dur(A)) {
        assign(R, A.time.dur);
        zero_b_if_point_only(B);
        assign(A, R.time.dur, kEnt);
    }
    // B never follows the recorder here: it keeps its own duration, or becomes zero length if just
    // a point is known.
    zero_b_if_point_only(B);
}

void kind_key_out(DC_BKG &b) {
    DC_SRC &R = b.rec, &A = b.aroll, &B = b.broll;
    if (has_dur(R)) {
        assign(A, R.time.dur);
        if (same_id(R, B))
            dc_set_zero_dur(&B);
        else
            zero_b_if_point_only(B);
    } else if (has_dur(A)) {
        assign(R, A.time.dur);
        if (same_id(R, B)) {
            // Takes the recorder's freshly assigned times, so that B collapses onto a recorder
            // point and not onto its own old one.
            B.time = R.time;
            dc_set_zero_dur(&B);
        } else {
            zero_b_if_point_only(B);
        }
        assign(A, R.time.dur, kEnt);
        zero_b_if_point_only(B);
    } else {
        zero_b_if_point_only(B);
    }
}

void kind_key_fade_out(DC_BKG &b) {
    DC_SRC &R = b.rec, &A = b.aroll, &B = b.broll;
    const int64_t T = b.tran.rate;
    if (has_dur(R)) {
        // Both sources run one transition shorter than the edit: recorder 300 and rate 30 give 270
        // each. In the branches below a driving source of 270 gives a recorder duration of 300.
        assign(A, R.time.dur - T);
        assign(B, R.time.dur - T);
    } else if (has_dur(A)) {
        assign(R, A.time.dur + T);
        assign(B, A.time.dur);
        assign(A, R.time.dur - T, kEnt);
        assign(B, R.time.dur - T);
    } else if (has_dur(B)) {
        assign(R, B.time.dur + T);
        assign(A, B.time.dur);
        assign(A, R.time.dur - T);
        assign(B, R.time.dur - T, kEnt);
    }
}

}  // namespace

void dc_time(DC_DATA *dc) {
    const uint8_t kind = dc_get_eff_typ(dc);
    if (kind == 0) return;
    DC_BKG &b = dc->bkg;
    uint8_t in_flag = 0, out_flag = 0;
    if (kind == 1) {
        kind_cut(b);
    } else if (kind == 6 || kind == 12) {
        kind_man_fade_in(b);
    } else if (kind >= 2 && kind <= 5) {
        kind_ab(dc, &in_flag, &out_flag);
    } else if (kind >= 7 && kind <= 11) {
        kind_key_in(b, kind);
    } else if (kind == 13) {
        kind_key_cut_out(b);
    } else if (kind >= 14 && kind <= 17) {
        kind_key_out(b);
    } else if (kind == 18) {
        kind_key_fade_out(b);
    }
    // Runs after the kind functions because it reads the final recorder and B durations.
    if (kind >= 7) dc_set_key_tran(dc, kind);
    if (kind < 2 || kind > 5) {
        in_flag = b.aroll.time.in_type;
        out_flag = b.aroll.time.out_type;
    }
    // Audio and the C rolls follow the recorder's settled duration, so this must come after the
    // kind functions; unused slots hold LOGID_PGM_MAX.
    if (has_dur(b.rec)) {
        if (b.audio.id != LOGID_PGM_MAX) assign(b.audio, b.rec.time.dur);
        for (DC_SRC &c : b.croll)
            if (c.id != LOGID_PGM_MAX) assign(c, b.rec.time.dur);
    }
    // The recorder's own field types must be read before dc_set_fld_typ overwrites them with the
    // final flags.
    dc_chk_fld_typ(dc, &in_flag, &out_flag);
    dc_set_fld_typ(dc, in_flag, out_flag);
}
