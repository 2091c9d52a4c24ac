// Edit errors, edit status and splits of the checked edit.
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data_if.h"

namespace {

bool has_dur(const DC_SRC &s) { return s.time.set_map & DC_MASK_DUR; }
bool known_in(const DC_SRC &s) { return s.time.set_map & DC_MASK_IN; }
bool known_out(const DC_SRC &s) { return s.time.set_map & DC_MASK_OUT; }
bool present(const DC_SRC &s) { return s.id != LOGID_PGM_MAX; }

// A duration of the source's own, not one the timing step assigned.
bool own_dur(const DC_SRC &s) {
    // The assigned bit wins: 0x4 is an own duration, 0x40000004 is not. dc_error uses this so that
    // a source is not blamed for a length that was derived for it.
    return (s.time.set_map & (DC_SET_DUR | DC_IMG_DUR)) && !(s.time.set_map & DC_ASN_DUR);
}

// Adds to the source map, so it has to run after check_src or dc_chk_err_time has assigned that
// map.
void too_short(DC_SRC &s) { s.err_map |= DC_SRCERR_SHORT; }

// Sets the source bit and its summary bit together. dc_status looks at a source map only when the
// summary bit is set, so one without the other would be missed.
void rec_short(DC_DATA *dc) {
    too_short(dc->bkg.rec);
    dc->bkg.err_map |= DC_ERR_REC_TIME;
}

// Time and reel check of one source; `summary` is its bit in the edit map.
void check_src(DC_DATA *dc, DC_SRC &s, bool short_rule, uint32_t summary) {
    // The assignment drops bits from before, which is why the short bit comes after it.
    s.err_map = dc_chk_err_time(&s);
    if (short_rule) too_short(s);
    if (s.err_map) dc->bkg.err_map |= summary;
    // Mount and reel errors go straight into the edit map and leave the source map alone. A source
    // with good times but no reel therefore gets no time summary bit.
    dc->bkg.err_map |= dc_chk_err_reel(&s);
}

}  // namespace

// Two known values of the three should have given the third, so a gap is itself an error. In and
// duration without out (0x5) gives DC_SRCERR_NO_OUT. In and out without duration, or out and
// duration without in, gives DC_SRCERR_INCONSIST.
uint32_t dc_chk_err_time(const DC_SRC *src) {
    const bool in = known_in(*src), out = known_out(*src), dur = has_dur(*src);
    if (in && out && dur) return 0;
    if (!in) return (out && dur) ? DC_SRCERR_INCONSIST : DC_SRCERR_NO_IN;
    // In alone has a code of its own because an open-ended edit may still run with it; see
    // dc_status.
    if (!out && !dur) return DC_SRCERR_IN_ONLY;
    if (dur) return DC_SRCERR_NO_OUT;
    return DC_SRCERR_INCONSIST;
}

uint32_t dc_chk_err_reel(const DC_SRC *src) {
    uint32_t bits = 0;
    if (dm_chk_is_unmnt(src->id)) bits |= DC_ERR_UNMNT;
    if (!src->reel[0]) bits |= DC_ERR_NO_REEL;
    return bits;
}

// The B roll must last at least as long as the transition: 20 against a rate of 30 is too short.
// If the 20 was assigned by the timing step, the recorder is blamed, otherwise the B roll itself.
// Runs after the B roll's own check, which would wipe the short bit.
void dc_chk_trans(DC_DATA *dc) {
    DC_SRC &B = dc->bkg.broll;
    if (!has_dur(B) || B.time.dur >= dc->bkg.tran.rate) return;
    if (B.time.set_map & DC_ASN_DUR) {
        rec_short(dc);
    } else {
        too_short(B);
        dc->bkg.err_map |= DC_ERR_B_TIME;
    }
}

// Bits are only added to the edit map here, so it must start out clear for the result to describe
// this check. The timing step must have run before, since the rules below read the final durations
// and set_map bits.
void dc_error(DC_DATA *dc) {
    DC_BKG &b = dc->bkg;
    DC_SRC &R = b.rec, &A = b.aroll, &B = b.broll;
    if (dc->edt_num > 9999) b.err_map |= DC_ERR_EDITNUM;
    if (b.eff_typ == 0) b.err_map |= DC_ERR_NO_EFF;
    if (dc->emd.type == 0) b.err_map |= DC_ERR_NO_EMD;

    const bool rec_ok = present(R);
    if (!rec_ok) {
        b.err_map |= DC_ERR_NO_REC;
    } else {
        // A negative duration is withdrawn by dropping its bits, and the derived marks of in and
        // out go with it. A map of 0x40003 becomes 0x3, so the check below finds in and out
        // without a duration and reports DC_SRCERR_INCONSIST.
        if (has_dur(R) && R.time.dur < 0) R.time.set_map &= DC_SET_IN | DC_SET_OUT | DC_SET_DMC;
        check_src(dc, R, false, DC_ERR_REC_TIME);
    }

    const uint8_t kind = dc_get_eff_typ(dc);
    // 64-bit copies keep sums such as T + K from overflowing 32 bits.
    const int64_t K = b.key.delay, T = b.tran.rate, Bd = B.time.dur;
    const int64_t Ro = R.time.dur, Ao = A.time.dur, Bo = B.time.dur;
    // Taken after the negative duration was withdrawn, so such a recorder is not also called
    // short.
    const bool r_own = own_dur(R), a_own = own_dur(A), b_own = own_dur(B);
    bool r_short = false, a_short = false, b_short = false;
    switch (kind) {
    case 1:
        a_short = a_own && Ao == 0;
        break;
    case 2: case 3: case 4: case 5:
        // Short only when both rolls have zero length. A B roll shorter than the transition is
        // left to dc_chk_trans.
        b_short = has_dur(A) && has_dur(B) && Ao == 0 && Bo == 0;
        break;
    case 6:
        a_short = a_own && Ao == 0;
        b_short = b_own && Bo == 0;
        break;
    case 7:
        r_short = r_own && Ro < K;
        // The zero test is not covered by the comparison: with a delay K of 0, a zero length would
        // pass Ao < K.
        a_short = a_own && (Ao == 0 || Ao < K);
        break;
    case 8: case 9: case 10: case 11:
        // The recorder and A roll must hold the key delay plus the transition: with K 10 and T 30,
        // 39 is short and 40 is enough. The B roll needs only T, and a B roll length of zero is
        // not counted as short in these kinds.
        r_short = r_own && Ro < T + K;
        a_short = a_own && (Ao == 0 || Ao < T + K);
        b_short = b_own && Bo != 0 && Bo < T;
        break;
    case 12:
        r_short = r_own && Ro < T;
        a_short = a_own && (Ao == 0 || Ao < T);
        b_short = b_own && (Bo == 0 || Bo < T);
        break;
    case 13:
        // The floor is the B roll's length here. Kinds 14 to 17 add the transition, so Bd 100 and
        // T 30 ask for 130.
        r_short = r_own && Ro < Bd;
        a_short = a_own && (Ao == 0 || Ao < Bd);
        break;
    case 14: case 15: case 16: case 17:
        r_short = r_own && Ro < T + Bd;
        a_short = a_own && (Ao == 0 || Ao < T + Bd);
        break;
    case 18:
        r_short = r_own && Ro < T;
        // A zero length is accepted as long as the transition has a length.
        a_short = a_own && Ao == 0 && T == 0;
        b_short = b_own && Bo == 0 && T == 0;
        break;
    default:
        break;
    }
    // Comes after the recorder's check_src, which would otherwise overwrite the short bit. An
    // empty recorder slot already has DC_ERR_NO_REC and gets no time error.
    if (r_short && rec_ok) rec_short(dc);
    if (kind != 0) {
        if (!present(A))
            b.err_map |= DC_ERR_NO_A;
        else
            check_src(dc, A, a_short, DC_ERR_A_TIME);
    }
    if (kind >= 2) {
        if (!present(B))
            b.err_map |= DC_ERR_NO_B;
        else
            check_src(dc, B, b_short, DC_ERR_B_TIME);
        // The presence test keeps two empty slots, which share an id, from counting as the same
        // source.
        if (present(A) && B.id == A.id) b.err_map |= DC_ERR_SAME_AB;
        if (kind <= 5) dc_chk_trans(dc);
    }
    if (present(b.audio)) check_src(dc, b.audio, false, DC_ERR_AUDIO_TIME);
    for (DC_SRC &c : b.croll)
        if (present(c)) check_src(dc, c, false, DC_ERR_C_TIME);
    // Insert edits (type 1) may use the recorder as a source. The A roll needs no presence test,
    // because an empty slot can't equal a recorder that is present.
    if (rec_ok && dc->emd.type != 1 &&
        (A.id == R.id || (present(B) && B.id == R.id) || (present(b.audio) && b.audio.id == R.id)))
        b.err_map |= DC_ERR_REC_IS_SRC;
}

// Needs the error maps complete, so it runs after dc_error and before dc_split.
void dc_status(DM_DATA *dm, DC_DATA *dc) {
    DC_BKG &b = dc->bkg;
    const DC_SRC &R = b.rec, &A = b.aroll, &B = b.broll;
    const uint8_t e = b.eff_typ;
    bool open = false;
    // An open end means the recorder has no duration but the needed in points are known: A roll
    // and recorder for a cut, the B roll as well for mixes, manual edits and keys other than a
    // fade out.
    if (!has_dur(R)) {
        if (e == DM_EFF_CUT)
            open = known_in(A) && known_in(R);
        else if ((e >= DM_EFF_MIX && e <= DM_EFF_MAN) || (e == DM_EFF_KEY && b.key.type != DM_KEY_FADE_OUT))
            open = known_in(B) && known_in(A) && known_in(R);
    }
    if (open) dc->edt_sts |= DC_STS_OPEN_END;
    if (dm->preread != 0 ||
        (present(R) && (R.id == A.id || R.id == B.id || R.id == b.audio.id)))
        dc->edt_sts |= DC_STS_PREREAD;
    if (R.id != LOGID_R) dc->edt_sts |= DC_STS_NOT_R;

    const uint32_t E = b.err_map;
    const uint32_t source_bits = DC_ERR_REC_TIME | DC_ERR_A_TIME | DC_ERR_B_TIME | DC_ERR_AUDIO_TIME | DC_ERR_C_TIME;
    if (E == 0) {
        dc->edt_sts |= DC_STS_STORE | DC_STS_EXEC;
    } else if (E == DC_ERR_EDITNUM) {
        dc->edt_sts |= DC_STS_EXEC;
    } else if (E == DC_ERR_UNMNT) {
        dc->edt_sts |= DC_STS_STORE;
    } else if (!(E & ~(source_bits | DC_ERR_EDITNUM))) {
        // With time errors alone a closed edit gets neither store nor execute.
        if (!open) return;
        // Gathers the source bits behind the summary bits that are set. Recorder and A roll with
        // just an in point give 0x2, so the open edit may execute though it can't be stored. A
        // short source or a missing in point blocks it.
        uint32_t join = 0;
        if (E & DC_ERR_REC_TIME) join |= R.err_map;
        if (E & DC_ERR_A_TIME) join |= A.err_map;
        if (E & DC_ERR_B_TIME) join |= B.err_map;
        if (E & DC_ERR_AUDIO_TIME) join |= b.audio.err_map;
        if (E & DC_ERR_C_TIME)
            for (const DC_SRC &c : b.croll)
                if (present(c)) join |= c.err_map;
        if (!(join & ~(DC_SRCERR_IN_ONLY | DC_SRCERR_INCONSIST))) dc->edt_sts |= DC_STS_EXEC;
    }
}

// ------------------------------------------------------------------ splits
void dc_set_split_type(DC_DATA *dc, int side, int32_t duration) {
    DC_SPLIT_INF &s = dc->bkg.split.info[side];
    const DC_EMD &e = dc->emd;
    uint8_t type;
    if (e.type == 0) {
        type = 1;
    } else if (e.type == 1) {
        // The counterpart of the split base: video when the base is 1, otherwise audio. An insert
        // that doesn't edit the counterpart gets type 1, which the split check ignores.
        const uint32_t other = dc->bkg.split.base == 1 ? e.v_map : e.a_map;
        type = other ? 3 : 1;
    } else if (e.type <= 3) {
        type = 3;
    } else {
        // An unknown edit mode stores nothing, so the type stays 0 as dc_set_split left it.
        return;
    }
    s.dur = duration;
    s.type = type;
}

void dc_set_multi_split_dur(DM_DATA *dm, DC_DATA *dc, int side) {
    if (dc->bkg.split.base != 0) return;
    DC_SPLIT_INF &s = dc->bkg.split.info[side];
    const uint32_t a_map = dc->emd.a_map;
    bool first = true;
    // The governing length over the edited channels: the smallest for an in split, the largest for
    // an out split. In lengths 10 and 25 give 10; out lengths -10 and -25 give -10. An edited
    // channel without a length counts as 0.
    int32_t gov = 0;
    for (int i = 0; i < DM_SPLIT_AUDIO_MAX; i++) {
        const int32_t v = dm->splitdata[side].multi_dur[i].tcfield;
        if (v != 0) {
            s.m_dur[i] = v;
            s.m_map |= 1u << i;
        }
        // Lengths of unedited channels are stored above but have no say in the governing one.
        if (!((a_map >> i) & 1u)) continue;
        if (first || (side == 0 ? v < gov : v > gov)) gov = v;
        first = false;
    }
    if (s.m_map == 0) return;
    s.dur = gov;
    // Type 4 needs at least one channel that is both edited and has a length. With type 2 the
    // governing length is 0.
    s.type = (s.m_map & a_map) ? 4 : 2;
}

// Turns the distance from the source's point to the mark into a recorder duration, positive when
// the mark lies later. Answers 1 for a usable length, else 0 with *out at zero.
int dc_mrk_split_dur(const DC_DATA *dc, int32_t *out, const TCPOS *mark, int32_t point, int32_t speed) {
    *out = 0;
    const uint8_t rtype = dc->bkg.rec.time.tctype;
    TCPOS p{};
    // The point is given the mark's timecode type so that the subtraction works on one type.
    TcSetPosData(&p, point, mark->tctype);
    TCDUR diff{};
    TcSubPosPos(&diff, mark, &p);
    int32_t r = 0;
    dc_cvt_dmc_dur(&r, diff.tcfield, 1000, speed);
    // Odd field counts are raised to an even one: 7 becomes 8 and -7 becomes -6. The remainder of
    // a negative odd number is -1, so the test must be against 0 and not for 1.
    if (r % 2 != 0) r += 1;
    TCDUR d{};
    TcSetDurData(&d, r, rtype);
    if (TcSetDurNorm(&d) < 0) return 0;
    const int32_t minute = TcGetInfField(TCINF_01M, rtype);
    // No split at all and splits of a minute or more, in either direction, are refused.
    if (d.tcfield == 0 || d.tcfield >= minute || d.tcfield <= -minute) return 0;
    *out = d.tcfield;
    return 1;
}

static void mark_side(DM_DATA *dm, DC_DATA *dc, int side, const DC_SRC *src, bool at_in) {
    if (!src) return;
    int32_t d = 0;
    const int32_t point = at_in ? src->time.in : src->time.out;
    if (!dc_mrk_split_dur(dc, &d, &dm->splitdata[side].markpos, point, src->time.dmc)) return;
    dc_set_split_type(dc, side, d);
    // The result is written back into the DM in the recorder's timecode type, so this step changes
    // its input as well as the DC record.
    dm->splitdata[side].single_dur.tcfield = d;
    dm->splitdata[side].single_dur.tctype = dc->bkg.rec.time.tctype;
}

void dc_mrk_split_in(DM_DATA *dm, DC_DATA *dc) {
    const DC_BKG &b = dc->bkg;
    const LOGID m = dm->splitdata[0].marksrc;
    const DC_SRC *src = nullptr;
    // The recorder is tried first and wins if it shares its id with a roll. The B roll may carry
    // an in mark only in a manual edit.
    if (m == b.rec.id && present(b.rec))
        src = &b.rec;
    else if (m == b.aroll.id && present(b.aroll))
        src = &b.aroll;
    else if (b.eff_typ == DM_EFF_MAN && m == b.broll.id && present(b.broll))
        src = &b.broll;
    if (src && known_in(*src)) mark_side(dm, dc, 0, src, true);
}

void dc_mrk_split_out(DM_DATA *dm, DC_DATA *dc) {
    const DC_BKG &b = dc->bkg;
    const LOGID m = dm->splitdata[1].marksrc;
    const uint8_t e = b.eff_typ;
    const DC_SRC *src = nullptr;
    // The out point is part of the match here: a recorder without one is passed over and a roll
    // with the same id may still be found. For the in mark the point is tested only after the
    // choice.
    if (m == b.rec.id && present(b.rec) && known_out(b.rec))
        src = &b.rec;
    else if (m == b.aroll.id && present(b.aroll) && known_out(b.aroll) &&
             (e == DM_EFF_CUT || e == DM_EFF_MAN || e == DM_EFF_KEY))
        src = &b.aroll;
    else if (m == b.broll.id && present(b.broll) && known_out(b.broll) && e != DM_EFF_KEY)
        src = &b.broll;
    mark_side(dm, dc, 1, src, false);
}

void dc_chk_split_err(DC_DATA *dc) {
    // An open end has no recorder duration to measure the splits against.
    if (dc->edt_sts & DC_STS_OPEN_END) return;
    const DC_SPLIT_INF &in = dc->bkg.split.info[0], &out = dc->bkg.split.info[1];
    const int64_t R = dc->bkg.rec.time.dur;
    const uint32_t a_map = dc->emd.a_map;
    uint32_t &E = dc->bkg.err_map;
    auto edited = [&](int i) { return (a_map >> i) & 1u; };

    if (in.type == 3) {
        // An equal length is already an error, since nothing of the edit would remain: with R 100,
        // 99 passes and 100 fails.
        if (in.dur >= R) {
            E |= DC_ERR_IN_SPLIT;
            return;
        }
    } else if (in.type == 4) {
        if (in.dur >= R) {
            E |= DC_ERR_IN_SPLIT | DC_ERR_IN_MSPLIT;
            return;
        }
        // The governing length is the smallest, so a longer channel can still fail alone. With R
        // 20, channels of 10 and 25 raise only DC_ERR_IN_MSPLIT.
        for (int i = 0; i < DM_SPLIT_AUDIO_MAX; i++)
            if (edited(i) && in.m_dur[i] >= R) E |= DC_ERR_IN_MSPLIT;
    }
    if (out.type == 3) {
        // Widened before the sign change, because the lowest 32-bit value has no positive
        // counterpart.
        if (-static_cast<int64_t>(out.dur) >= R) {
            E |= DC_ERR_OUT_SPLIT;
            return;
        }
    } else if (out.type == 4) {
        if (-static_cast<int64_t>(out.dur) >= R) {
            E |= DC_ERR_OUT_SPLIT | DC_ERR_OUT_MSPLIT;
            return;
        }
        for (int i = 0; i < DM_SPLIT_AUDIO_MAX; i++)
            if (edited(i) && -static_cast<int64_t>(out.m_dur[i]) >= R) E |= DC_ERR_OUT_MSPLIT;
    }
    const bool in_split = in.type == 3 || in.type == 4, out_split = out.type == 3 || out.type == 4;
    if (!in_split || !out_split) return;
    // Both splits together must leave part of the edit: in 20 and out -30 make 50. R 50 then gives
    // DC_ERR_SPLIT_EQ and R 40 DC_ERR_SPLIT_OVER.
    const int64_t span = static_cast<int64_t>(in.dur) - out.dur;
    const uint32_t multi = (in.type == 4 ? uint32_t{DC_ERR_IN_MSPLIT} : 0u) | (out.type == 4 ? uint32_t{DC_ERR_OUT_MSPLIT} : 0u);
    if (R < span) {
        E |= DC_ERR_SPLIT_OVER | multi;
    } else if (R == span) {
        E |= DC_ERR_SPLIT_EQ | multi;
    } else if (multi) {
        for (int i = 0; i < DM_SPLIT_AUDIO_MAX; i++) {
            if (!edited(i)) continue;
            // A side with a single split uses its one length for all channels, so a single in can
            // be weighed against a multi out channel by channel.
            const int64_t din = in.type == 4 ? in.m_dur[i] : in.dur;
            const int64_t dout = out.type == 4 ? out.m_dur[i] : out.dur;
            if (din - dout >= R) {
                E |= multi;
                break;
            }
        }
    }
}

void dc_set_split_sts(DC_DATA *dc) {
    const uint32_t split_errs = DC_ERR_IN_SPLIT | DC_ERR_OUT_SPLIT | DC_ERR_SPLIT_EQ | DC_ERR_SPLIT_OVER |
                                DC_ERR_IN_MSPLIT | DC_ERR_OUT_MSPLIT;
    if (dc->bkg.err_map & split_errs) {
        // A split error overrides the rights dc_status gave, and no split status bits are set.
        dc->edt_sts &= ~(DC_STS_STORE | DC_STS_EXEC | DC_STS_OPEN_END);
        return;
    }
    const DC_SPLIT_INF &in = dc->bkg.split.info[0], &out = dc->bkg.split.info[1];
    if (in.type == 3) dc->edt_sts |= DC_STS_IN_SPLIT;
    if (in.type == 4) dc->edt_sts |= DC_STS_IN_MSPLIT;
    // Without an end there is no out split to report; the in split still counts.
    if (!(dc->edt_sts & DC_STS_OPEN_END)) {
        if (out.type == 3) dc->edt_sts |= DC_STS_OUT_SPLIT;
        if (out.type == 4) dc->edt_sts |= DC_STS_OUT_MSPLIT;
    }
}

// A single split entered as a duration: stored when it is not zero.
void dc_set_split_dur(DM_DATA *dm, DC_DATA *dc, int side) {
    const int32_t d = dm->splitdata[side].single_dur.tcfield;
    if (d != 0) dc_set_split_type(dc, side, d);
}

// One side (0 in, 1 out) of the split, by the DM split status of that side.
void dc_set_split(DM_DATA *dm, DC_DATA *dc, int side) {
    if (side != 0 && side != 1) return;
    // Clears the type first, so a side whose split is absent or refused below ends as type 0 and
    // is ignored by the check.
    dc->bkg.split.info[side].type = 0;
    switch (dm_get_split_data_stat(dm, side)) {
    case 1:
        dc_set_split_dur(dm, dc, side);
        break;
    case 2:
        if (side == 0)
            dc_mrk_split_in(dm, dc);
        else
            dc_mrk_split_out(dm, dc);
        break;
    case 3:
        dc_set_multi_split_dur(dm, dc, side);
        break;
    default:
        break;
    }
}

// The order is fixed: both sides read the base, the error check weighs the two sides against each
// other, and the status step reads the error bits.
void dc_split(DM_DATA *dm, DC_DATA *dc) {
    dc->bkg.split.base = dm->dmbase;
    dc_set_split(dm, dc, 0);
    dc_set_split(dm, dc, 1);
    dc_chk_split_err(dc);
    dc_set_split_sts(dc);
}
