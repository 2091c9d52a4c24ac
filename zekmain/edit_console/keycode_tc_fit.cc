// FIT of the SET IN, SET OUT and SET DURATION dialogs: the monitored source
// gets the duration its share of the edit needs and the missing point
// follows from the other one at the source's speed. And the speed fit of the
// variable-speed dialog: the speed at which a source's IN-OUT span fills the
// recorder's duration (or a typed one).
#include <cstring>

#include "zekmain/disp/disp_dm.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_env.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_timing_int.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/sys_data/sys_data.h"

namespace {

// The current record of the fitted source as a check slot (dc_set_time works
// on slots).
DC_SRC Fit_Slot;

bool has_dur(const DC_TIME &t) { return (t.set_map & DC_MASK_DUR) != 0; }

// The test relies on the effect codes from DM_EFF_MIX to DM_EFF_NAM being consecutive.
bool is_transition(uint8_t eff) { return eff >= DM_EFF_MIX && eff <= DM_EFF_NAM; }

// A record that adds nothing: duration 0.
void zero_record(DC_TIME *t)
{
    std::memset(t, 0, sizeof *t);
    t->dur = 0;
    t->dmc = 1000;
    t->set_map = DC_SET_DUR;
}

void negate(DC_TIME *t) { t->dur = -t->dur; }

} // namespace

int tc_data_fit_get_edit_src(const DM_DATA *dm, LOGID id)
{
    if (id == dm_get_rec(dm))
        return 0;
    const uint8_t eff = dm_get_efftype(dm);
    if (eff != DM_EFF_CUT && eff != DM_EFF_MAN) {
        // From is tested ahead of to, so an id that is both counts as the from source. CUT and MAN
        // skip these tests, which makes their sources kind 3 with the whole recorder duration.
        if (id == dm_get_fromsrc(dm))
            return 1;
        if (id == dm_get_tosrc(dm))
            return 2;
    }
    return 3;
}

void tc_fit_make_dm_data(DC_TIME *rec, DM_DATA *dm, LOGID id)
{
    std::memset(rec, 0, sizeof *rec);
    rec->dmc = 1000;
    if (id >= LOGID_MAX)
        return;
    // The type is read from the IN even when that point is invalid, so a record with neither point
    // still carries one.
    rec->tctype = dm_get_inpoint(dm, id)->tctype;
    if (dm_get_inpoint_stat(dm, id) != DM_TCSTAT_INVALID) {
        rec->set_map |= DC_SET_IN;
        rec->in = dm_get_inpoint(dm, id)->tcfield;
        rec->tctype = dm_get_inpoint(dm, id)->tctype;
        rec->in_type = dm_get_inpoint_fld(dm, id);
    }
    if (dm_get_outpoint_stat(dm, id) != DM_TCSTAT_INVALID) {
        rec->set_map |= DC_SET_OUT;
        rec->out = dm_get_outpoint(dm, id)->tcfield;
        if (!(rec->set_map & DC_SET_IN))
            rec->tctype = dm_get_outpoint(dm, id)->tctype;
        rec->out_type = dm_get_outpoint_fld(dm, id);
    }
    if (dm_get_dur_stat(dm, id) != DM_TCSTAT_INVALID) {
        rec->set_map |= DC_SET_DUR;
        rec->dur = dm_get_duration(dm, id)->tcfield;
    } else if (id == dm_get_rec(dm)) {
        // Only the recorder falls back on the check data when the DM holds no duration for it.
        const DC_DATA *dc = dc_get_cur_dcdata();
        if (has_dur(dc->bkg.rec.time)) {
            rec->set_map |= DC_SET_DUR;
            rec->dur = dc_get_rec_dur(dc);
        }
    }
    if (dm_get_dmc_valid_flag(dm, id)) {
        rec->set_map |= DC_SET_DMC;
        rec->dmc = dm_get_dmc_speed(dm, id);
        rec->dmctype = dm_get_dmc_type(dm, id);
    }
}

// The two results are signed parts for a plain sum: b is negative when a share has to come off the
// recorder's duration. With a recorder duration of 100 and a to source of 30, the from source gets
// a = 100 and b = -30, thus 70.
int tc_fit_get_dm_data(DM_DATA *dm, const DC_DATA *dc, LOGID id, int kind, DC_TIME *cur, DC_TIME *a, DC_TIME *b)
{
    tc_fit_make_dm_data(cur, dm, id);
    const DC_TIME &A = dc->bkg.aroll.time;
    const DC_TIME &B = dc->bkg.broll.time;
    const DC_TIME &R = dc->bkg.rec.time;
    const uint8_t eff = dm_get_efftype(dm);
    const uint8_t kt = dm_get_keytype(dm);
    const int32_t ktt = dm_get_keytrans(dm)->tcfield;
    const int32_t kd = dm_get_keydly(dm)->tcfield;
    // Paths that need a single part never touch b again, so it must already be a valid duration of
    // 0.
    zero_record(b);
    if (kind == 2 && !is_transition(eff) && eff != DM_EFF_KEY)
        kind = 3;
    switch (kind) {
    case 0:
        *a = A;
        if (eff == DM_EFF_CUT || eff == DM_EFF_MAN)
            return has_dur(A) ? 0 : -1;
        if (eff == DM_EFF_KEY) {
            if (!has_dur(A))
                return -1;
            // With a fade-out key the recorder's duration is the source plus the key transition:
            // 80 and 20 make 100. Other key types use the source's duration unchanged.
            if (kt == DM_KEY_FADE_OUT) {
                TCDUR s{}, t{}, r{};
                TcSetDurData(&s, A.dur, A.tctype);
                TcSetDurData(&t, ktt, A.tctype);
                if (TcAddDurDur(&r, &s, &t) < 0)
                    return -1;
                a->dur = r.tcfield;
            }
            return 0;
        }
        if (is_transition(eff)) {
            *b = B;
            return has_dur(B) && dm_get_dur_stat(dm, dm_get_fromsrc(dm)) != DM_TCSTAT_INVALID ? 0 : -1;
        }
        return 0;
    case 1:
        if (!has_dur(R))
            return -1;
        *a = R;
        if (eff == DM_EFF_KEY) {
            if (kt == DM_KEY_FADE_OUT) {
                // This reverses the sum of case 0. A transition as long as the recorder's duration
                // leaves 0, which tc_fit_judge_dur accepts for a source; a longer one is refused
                // here.
                if (R.dur < ktt)
                    return -1;
                a->dur = R.dur - ktt;
            }
            return 0;
        }
        if (!has_dur(B))
            return -1;
        *b = B;
        negate(b);
        return 0;
    case 2:
        if (!has_dur(R))
            return -1;
        *a = R;
        if (eff == DM_EFF_KEY) {
            // The key delay is taken off for types up to DM_KEY_WIPE_IN, the key transition for
            // the out types, and nothing for the rest. A recorder duration of 100 with a delay of
            // 20 leaves 80.
            int32_t sub = 0;
            if (kt <= DM_KEY_WIPE_IN)
                sub = kd;
            else if (kt >= DM_KEY_MIX_OUT && kt <= DM_KEY_FADE_OUT)
                sub = ktt;
            if (R.dur < sub)
                return -1;
            a->dur = R.dur - sub;
            return 0;
        }
        // Without a from-source duration the to source's share is unknown.
        if (!has_dur(A))
            return -1;
        *b = A;
        negate(b);
        return 0;
    default:
        if (!has_dur(R))
            return -1;
        *a = R;
        return 0;
    }
}

int tc_fit_judge_dur(int32_t dur, int kind)
{
    if (dur < 0)
        return -1;
    // A source may end up with no length, for example when the other one takes all 100 of a 100
    // edit, but a recorder without length is refused.
    if (dur == 0 && kind == 0)
        return -1;
    return 0;
}

int tc_fit_judge_last_x(const DC_TIME *rec, int32_t old_value, int which)
{
    switch (which) {
    case 0:
        return rec->in != old_value;
    case 1:
        return rec->out != old_value;
    default:
        return rec->dur != old_value;
    }
}

void tc_fit_set_dm_data(DM_DATA *dm, LOGID id, const DC_TIME *rec, int which, int in_first)
{
    TCPOS p{};
    TcSetPosData(&p, rec->in, rec->tctype);
    dm_set_inpoint(dm, id, &p);
    TcSetPosData(&p, rec->out, rec->tctype);
    dm_set_outpoint(dm, id, &p);
    TCDUR d{};
    // The duration is typed by the current frame rate, while both points keep the record's own
    // timecode type.
    TcSetDurData(&d, rec->dur, static_cast<uint8_t>(dm_env()->frame_rate()));
    dm_set_duration(dm, id, &d);
    if (which == 0 || which == 1) {
        dm_set_inpoint_stat(dm, id, DM_TCSTAT_SET);
        dm_set_outpoint_stat(dm, id, DM_TCSTAT_SET);
        dm_set_dur_stat(dm, id, DM_TCSTAT_IMAGINARY);
    } else {
        dm_set_dur_stat(dm, id, DM_TCSTAT_SET);
        // The point that served as anchor stays SET and the computed one becomes IMAGINARY. If the
        // statuses are unchanged at the next duration fit, in_first then picks the same anchor
        // again.
        dm_set_inpoint_stat(dm, id, in_first ? DM_TCSTAT_SET : DM_TCSTAT_IMAGINARY);
        dm_set_outpoint_stat(dm, id, in_first ? DM_TCSTAT_IMAGINARY : DM_TCSTAT_SET);
    }
}

void tc_data_fit(int which)
{
    DM_DATA *dm = dm_get_cur_dmdata();
    DC_DATA *dc = dc_get_cur_dcdata();
    const int32_t mon = mon_sel_get_mondata();
    // Every refusal on the way clears ok, so all of them leave through the one error exit below.
    // The id is a mere placeholder while ok is false.
    bool ok = mon >= 0 && mon < static_cast<int32_t>(LOGID_MAX) && which >= 0 && which <= 2;
    LOGID id = ok ? static_cast<LOGID>(mon) : LOGID_PGM_MAX;
    int kind = 3;
    int in_first = 0;
    int32_t old_value = 0;
    if (ok) {
        for (uint32_t i = 0; i < LOGID_MAX; ++i)
            dc_set_tc_typ(dm, i, static_cast<uint8_t>(sys_data_get_dev_tc_type(static_cast<int32_t>(i))));
        dc_reset_dc_exec(dc); // the timecode types may have changed
        // This has to follow the new types and the reset, and precede tc_fit_get_dm_data, which
        // reads the durations in dc->bkg.
        decision_check(dm, dc, 7);
        kind = tc_data_fit_get_edit_src(dm, id);
        const uint8_t in_stat = dm_get_inpoint_stat(dm, id);
        const uint8_t out_stat = dm_get_outpoint_stat(dm, id);
        uint32_t keep = 0;
        // The point that is not being fitted is the anchor: a new IN is counted back from a valid
        // OUT, and a new OUT forward from a valid IN.
        if (which == 0) {
            ok = out_stat != DM_TCSTAT_INVALID;
            keep = DC_SET_OUT;
            old_value = dm_get_inpoint(dm, id)->tcfield;
        } else if (which == 1) {
            ok = in_stat != DM_TCSTAT_INVALID;
            keep = DC_SET_IN;
            old_value = dm_get_outpoint(dm, id)->tcfield;
        } else {
            ok = in_stat != DM_TCSTAT_INVALID || out_stat != DM_TCSTAT_INVALID;
            // An imaginary IN was itself derived, so it does not qualify as the anchor and OUT is
            // kept instead.
            in_first = in_stat != DM_TCSTAT_INVALID && in_stat != DM_TCSTAT_IMAGINARY;
            keep = in_first ? DC_SET_IN : DC_SET_OUT;
            old_value = dm_get_duration(dm, id)->tcfield;
        }
        DC_TIME a{}, b{};
        std::memset(&Fit_Slot, 0, sizeof Fit_Slot);
        if (ok && tc_fit_get_dm_data(dm, dc, id, kind, &Fit_Slot.time, &a, &b) != 0)
            ok = false;
        if (ok) {
            // Only the anchor and the speed stay marked as given. If the old duration or the
            // opposite point kept its bit, the item to be derived would already count as set.
            Fit_Slot.time.set_map &= keep | DC_SET_DMC;
            dc_set_time(&Fit_Slot, a.dur, b.dur, 0, DC_ASN_DUR);
            // The image bit of the opposite point shows that dc_set_time derived it. Without that
            // bit the record would still hold the old point, so the fit is refused.
            const uint32_t want = keep == DC_SET_IN ? DC_IMG_OUT : DC_IMG_IN;
            if (tc_fit_judge_dur(Fit_Slot.time.dur, kind) != 0 || !(Fit_Slot.time.set_map & want))
                ok = false;
        }
    }
    // Nothing has written the DM's points or duration up to here, so a refusal has nothing to roll
    // back.
    if (!ok) {
        alarmKeyboardBuzzer_ERROR();
        disp_dm_all_in_out_dur();
        return;
    }
    // The store comes before the write, while the DM still holds the old values, and is skipped
    // when the fit changes nothing.
    if (tc_fit_judge_last_x(&Fit_Slot.time, old_value, which))
        last_x_buf_store();
    tc_fit_set_dm_data(dm, id, &Fit_Slot.time, which, in_first);
    if (dm_chk_ms_en(dm, id))
        sync_tc_ms(dm, id, 1);
    last_x_buf_unlock();
    time_track_trim(dm);
    disp_dm_all_in_out_dur();
    keycode_set_focus_init();
    keycode_init_dlg();
    alarmKeyboardBuzzer_MARK();
}

// ---------------------------------------------------------------- speed fit
int32_t tc_speed_fit_calc(int32_t base, int32_t src_dur, int32_t unit)
{
    if (base == 0)
        return 0;
    // Working in double keeps large durations from overflowing 32 bits. A source of 50 over a base
    // of 100 with unit 1000 gives 500, half speed.
    const double v = static_cast<double>(src_dur) / static_cast<double>(base) * static_cast<double>(unit);
    // Out-of-range values are clamped first because casting them to int32_t would be undefined.
    if (v > 2147483647.0 || v < -2147483648.0)
        return v > 0 ? 0x7FFFFFFF : static_cast<int32_t>(0x80000000u);
    // The cast drops the fraction: a source of 100 over a base of 300 gives 333.
    return static_cast<int32_t>(v);
}

int32_t tc_get_base_dur_fit_speed_scr(DM_DATA *dm)
{
    const _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    if (scrpad_get_sign(pad) == SCRPAD_SIGN_MINUS)
        return -1;
    TCDUR base{}, d{};
    // This zero duration only tells the pad conversion which timecode type to use. The recorder's
    // device type steps in when its duration has none.
    TcSetDurData(&base, 0, dm_get_duration(dm, dm_get_rec(dm))->tctype);
    if (base.tctype == TC_TYPE_UNDEF)
        base.tctype = static_cast<uint8_t>(sys_data_get_dev_tc_type(static_cast<int32_t>(dm_get_rec(dm))));
    if (dm_lib_create_set_dur_data(&d, &base, pad) < 0 || d.tcfield < 0)
        return -1;
    return d.tcfield;
}

int32_t tc_get_base_dur_fit_speed_rec(DM_DATA *dm, LOGID id, int32_t rec_dur)
{
    const LOGID from = dm_get_fromsrc(dm);
    const LOGID to = dm_get_tosrc(dm);
    if (from == LOGID_PGM_MAX || to == LOGID_PGM_MAX)
        return rec_dur;
    const uint8_t eff = dm_get_efftype(dm);
    if (is_transition(eff)) {
        if (id == from) {
            if (dm_get_dur_stat(dm, to) == DM_TCSTAT_INVALID)
                return rec_dur;
            const int32_t td = dm_get_duration(dm, to)->tcfield;
            // A to source that covers the whole recorder duration leaves 0 here, which
            // tc_speed_fit turns into speed 0 and not into a refusal.
            return td < rec_dur ? rec_dur - td : 0;
        }
        if (id == to) {
            if (dm_get_dur_stat(dm, from) == DM_TCSTAT_INVALID)
                return rec_dur;
            const int32_t fd = dm_get_duration(dm, from)->tcfield;
            // The to source needs something left over: a from source of 100 in a 100 edit gives
            // -1, one of 70 gives 30.
            return fd < rec_dur ? rec_dur - fd : -1;
        }
        return rec_dur;
    }
    if (eff == DM_EFF_KEY) {
        const uint8_t kt = dm_get_keytype(dm);
        const int32_t ktt = dm_get_keytrans(dm)->tcfield;
        if (id == from) {
            if (kt != DM_KEY_FADE_OUT)
                return rec_dur;
            return rec_dur < ktt ? -1 : rec_dur - ktt;
        }
        // In a key edit each id other than the from source gets here, not just the to source.
        int32_t sub = 0;
        if (kt <= DM_KEY_WIPE_IN)
            sub = dm_get_keydly(dm)->tcfield;
        else if (kt >= DM_KEY_MIX_OUT && kt <= DM_KEY_FADE_OUT)
            sub = ktt;
        return rec_dur < sub ? -1 : rec_dur - sub;
    }
    return rec_dur;
}

int32_t tc_get_base_dur_fit_speed(DM_DATA *dm, LOGID id)
{
    // A typed duration is used as it stands, with no transition or key share taken off.
    if (scrpad_get_cnt(scrpad_get_cur_scrdata()) != 0)
        return tc_get_base_dur_fit_speed_scr(dm);
    const LOGID rec = dm_get_rec(dm);
    if (dm_get_dur_stat(dm, rec) == DM_TCSTAT_INVALID)
        return -1;
    return tc_get_base_dur_fit_speed_rec(dm, id, dm_get_duration(dm, rec)->tcfield);
}

int32_t tc_speed_fit(LOGID id)
{
    DM_DATA *dm = dm_get_cur_dmdata();
    if (id >= LOGID_MAX || dm_get_inpoint_stat(dm, id) == DM_TCSTAT_INVALID ||
        dm_get_outpoint_stat(dm, id) == DM_TCSTAT_INVALID)
        return -1;
    TCDUR src{};
    dm_get_init_spd_dur(dm, id, &src);
    if (src.tcfield == 0)
        return -1;
    const int32_t base = tc_get_base_dur_fit_speed(dm, id);
    // A negative base means there is no duration to fill. A base of 0 is a valid answer that skips
    // both the division and the range check.
    if (base < 0)
        return -1;
    if (base == 0)
        return 0;
    const int32_t speed = tc_speed_fit_calc(base, src.tcfield, 1000);
    if (dmc_speed_err_chk(speed, 0) != 0)
        return -1;
    return speed;
}
