// Getters of the checked edit, reference times of events, the write-back of
// derived in points, and the one-code verdict on whether an edit is complete.
#include <cstdio>

#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data_if.h"

namespace {
bool known_in(const DC_SRC &s) { return s.time.set_map & DC_MASK_IN; }
// True with either in or out known, which is all the verdict code asks of the recorder.
bool known_point(const DC_SRC &s) { return s.time.set_map & DC_MASK_POINT; }
bool has_dur(const DC_SRC &s) { return s.time.set_map & DC_MASK_DUR; }
}  // namespace

// Callers share one global record, so a later check changes what this pointer shows.
DC_DATA *dc_get_cur_dcdata() { return &Dc_Data; }
uint8_t dc_get_rec_tctype(const DC_DATA *dc) { return dc->bkg.rec.time.tctype; }
int32_t dc_get_rec_dur(const DC_DATA *dc) { return dc->bkg.rec.time.dur; }
int32_t dc_get_aroll_dur(const DC_DATA *dc) { return dc->bkg.aroll.time.dur; }
int32_t dc_get_broll_dur(const DC_DATA *dc) { return dc->bkg.broll.time.dur; }
uint8_t dc_get_eff_type(const DC_DATA *dc) { return dc->bkg.eff_typ; }
uint8_t dc_get_key_type(const DC_DATA *dc) { return dc->bkg.key.type; }
// Points into the record, so writes through it change the checked edit itself.
DC_EMD *dc_get_edit_mode(DC_DATA *dc) { return &dc->emd; }
uint16_t dc_get_wipe_ptrn(const DC_DATA *dc) { return dc->bkg.tran.ptrn; }
uint8_t dc_get_wipe_dir(const DC_DATA *dc) { return dc->bkg.tran.dir; }
uint8_t dc_get_tran_point(const DC_DATA *dc) { return dc->bkg.tran.point; }
int32_t dc_get_tran_rate(const DC_DATA *dc) { return dc->bkg.tran.rate; }
uint8_t dc_get_tran_mode(const DC_DATA *dc) { return dc->bkg.tran.mode; }
int32_t dc_get_key_dly(const DC_DATA *dc) { return dc->bkg.key.delay; }
int dc_get_ax_possible(const DC_DATA *dc) { return dc->edt_sts & DC_STS_EXEC ? 1 : 0; }
// Clears the valid mark and leaves DC_STS_EXEC alone, so dc_get_ax_possible still gives the same
// answer afterwards.
void dc_reset_dc_exec(DC_DATA *dc) { dc->edt_sts &= ~DC_STS_VALID; }
const uint8_t *dc_get_reg_name(const DC_DATA *dc) { return dc->event.reg[0] ? dc->event.reg : nullptr; }

// The main slots come first, in a fixed order, then the C source. The result points into the
// record and is null when the id isn't part of the edit.
const char *dc_get_dev_file_name(const DC_DATA *dc, uint32_t id) {
    const DC_BKG &b = dc->bkg;
    const DC_SRC *slots[4] = {&b.rec, &b.aroll, &b.broll, &b.audio};
    for (const DC_SRC *s : slots)
        if (s->id == id && id != LOGID_PGM_MAX) return s->devfile;
    // The range test must come first because the id is the index; the stored id then tells whether
    // the entry is in use.
    if (id < LOGID_MAX && b.croll[id].id == id) return b.croll[id].devfile;
    return nullptr;
}

int32_t dc_get_efftype_trans_start(const DC_DATA *dc) {
    const uint8_t kind = dc_get_eff_typ(dc);
    return kind >= 13 && kind <= 18 ? dc->bkg.tran.start2 : dc->bkg.tran.start;
}

int dc_is_broll_src(const DC_DATA *dc, uint32_t id) {
    const DC_BKG &b = dc->bkg;
    // An empty B roll slot holds LOGID_PGM_MAX, so an equal id alone proves nothing.
    if (id != b.broll.id || id == LOGID_PGM_MAX) return 0;
    if (b.eff_typ >= DM_EFF_MIX && b.eff_typ <= DM_EFF_NAM) return 1;
    // In a key edit the B roll counts only for key types up to DM_KEY_WIPE_IN.
    return b.eff_typ == DM_EFF_KEY && b.key.type <= DM_KEY_WIPE_IN ? 1 : 0;
}

// A point from the checked edit goes before the one entered in the DM, since it may have been
// derived. Answers 0 and leaves *out alone when neither has one.
int dc_get_in_point(TCPOS *out, const DC_DATA *dc, const DM_DATA *dm, uint32_t id) {
    const DC_BKG &b = dc->bkg;
    // The last entry is null for an id beyond the C table, so the array isn't indexed out of
    // range; the loop skips it.
    const DC_SRC *slots[5] = {&b.rec, &b.aroll, &b.broll, &b.audio, id < LOGID_MAX ? &b.croll[id] : nullptr};
    for (const DC_SRC *s : slots)
        if (s && s->id == id && id != LOGID_PGM_MAX && known_in(*s)) {
            TcSetPosData(out, s->time.in, s->time.tctype);
            return 1;
        }
    if (id < LOGID_MAX && dm->tcdata[id].inpoint.stat != 0) {
        *out = dm->tcdata[id].inpoint.pos;
        return 1;
    }
    return 0;
}

// Distance of an event at a source's tape time from the recorder in point.
static int r_tape_time(TCDUR *out, const DC_DATA *dc, uint8_t ref_point, uint32_t source, const TCPOS &abs_time) {
    const DC_BKG &b = dc->bkg;
    // Reference point 1 is the one handled here, and without a recorder in point there is nothing
    // to measure from.
    if (ref_point != 1 || !known_in(b.rec) || source == LOGID_PGM_MAX) return 0;
    const DC_SRC *s = nullptr;
    // Recorder time between the recorder's in point and the moment this source starts. It stays 0
    // for sources that start together with the recorder.
    int32_t x = 0;
    if (source == b.rec.id) {
        s = &b.rec;
    } else if (source == b.aroll.id) {
        s = &b.aroll;
    } else if (source == b.broll.id) {
        s = &b.broll;
        if (b.eff_typ == DM_EFF_KEY) {
            // The keyed source starts after the key delay when the key comes in; for the other key
            // types it gets no shift.
            x = b.key.type <= DM_KEY_WIPE_IN ? b.key.delay : 0;
        } else if (b.eff_typ != DM_EFF_MAN) {
            // In the remaining effects the B roll follows the A roll, so the A roll's length is
            // needed. With an A roll of 100, an event 20 fields past the B roll's in point lands
            // at 120 at speed 1000.
            if (!has_dur(b.aroll)) return 0;
            x = b.aroll.time.dur;
        }
    } else if (source == b.audio.id) {
        s = &b.audio;
    } else if (source < LOGID_MAX && b.croll[source].id == source) {
        s = &b.croll[source];
    }
    if (!s || !known_in(*s)) return 0;
    TCPOS abs = abs_time;
    // Two positions can be subtracted only in the same timecode type; if the conversion fails
    // there is no answer.
    if (abs.tctype != s->time.tctype && TcCnvPosType(&abs, s->time.tctype) != 0) return 0;
    TCPOS in{};
    TcSetPosData(&in, s->time.in, s->time.tctype);
    TcSubPosPos(out, &abs, &in);
    // Past the in point the source runs at its own speed, so the distance is scaled by 1000 over
    // dmc. At or before the in point it is taken at normal speed.
    if (out->tcfield > 0) {
        // A speed of zero can't be the divisor. *out has already been written by now, so callers
        // may use it only when the answer is 1.
        if (s->time.dmc == 0) return 0;
        dc_cvt_dmc_dur(&out->tcfield, out->tcfield, 1000, s->time.dmc);
    } else {
        dc_cvt_dmc_dur(&out->tcfield, out->tcfield, 1000, 1000);
    }
    if (x != 0) {
        TCDUR xd{}, sum{};
        TcSetDurData(&xd, x, out->tctype);
        TcAddDurDur(&sum, out, &xd);
        *out = sum;
    }
    return 1;
}

int dc_get_gpi_r_tape_time(TCDUR *out, const DC_DATA *dc, const DC_GPI_EVENT *e) {
    return r_tape_time(out, dc, e->ref_point, e->source, e->abs_time);
}

int dc_get_keyevt_r_tape_time(TCDUR *out, const DC_DATA *dc, const DC_KEYEVT_EVENT *e) {
    return r_tape_time(out, dc, e->ref_point, e->source, e->abs_time);
}

// Writes a derived in point back only when the DM has an out point but no in point; an entered in
// point is not replaced. The id is range checked first because it indexes tcdata.
void dc_set_dm_id_inpos(DM_DATA *dm, const DC_SRC *s) {
    const uint32_t id = s->id;
    if (id >= LOGID_MAX || !known_in(*s)) return;
    TCDATA &t = dm->tcdata[id];
    if (t.inpoint.stat != 0 || t.outpoint.stat == 0) return;
    TcSetPosData(&t.inpoint.pos, s->time.in, s->time.tctype);
    // Once set, a further call for the same id changes nothing, so the first slot with that id
    // decides.
    t.inpoint.stat = DM_TCSTAT_SET;
    dm_set_inpoint_fld(dm, id, s->time.in_type);
}

// The recorder goes first, and other slots with its id are skipped, so a source role of the same
// machine can't supply its in point.
void dc_set_dm_inpos(DM_DATA *dm, const DC_DATA *dc) {
    const DC_BKG &b = dc->bkg;
    if (b.rec.id != LOGID_PGM_MAX) dc_set_dm_id_inpos(dm, &b.rec);
    const DC_SRC *slots[3] = {&b.aroll, &b.broll, &b.audio};
    for (const DC_SRC *s : slots)
        if (s->id != LOGID_PGM_MAX && s->id != b.rec.id) dc_set_dm_id_inpos(dm, s);
    for (const DC_SRC &c : b.croll)
        if (c.id != LOGID_PGM_MAX && c.id != b.rec.id) dc_set_dm_id_inpos(dm, &c);
}

// ------------------------------------------------------- edit-status check
int dc_chk_edit_as_stat(const DC_DATA *dc) {
    const DC_BKG &b = dc->bkg;
    if (b.audio.id != LOGID_PGM_MAX && !known_in(b.audio)) return -1;
    for (const DC_SRC &c : b.croll)
        if (c.id != LOGID_PGM_MAX && !known_in(c)) return -1;
    return 0;
}

namespace {

// One step of the search: the slot to look at and the code to answer if that slot is too short.
struct Probe {
    int slot;  // 0 recorder, 1 A roll, 2 B roll
    uint8_t stat;
};

// The rules for one family of effects. bits are the DC_ERR time bits that make the search
// worthwhile. order beyond count is zero filled and would read as the recorder with code 0, so
// count must match the entries given.
struct Variant {
    uint32_t bits;
    bool needs_b;
    Probe order[3];
    int count;
    bool fade_out;
};

// Looks for an illegal duration in the variant's order; answers whether the
// result was set.
bool find_illegal(DC_CHK_EDIT_DATA *r, const DC_DATA *dc, const Variant &v) {
    const DC_BKG &b = dc->bkg;
    const DC_SRC *slot[3] = {&b.rec, &b.aroll, &b.broll};
    // Lengths are judged only once the needed points are known; otherwise the caller goes on to
    // the split and undefined point codes.
    if (!known_point(b.rec) || !known_in(b.aroll) || (v.needs_b && !known_in(b.broll)) || !(b.err_map & v.bits))
        return false;
    // The first short source in the listed order wins, so the order of the table decides which of
    // several faults is shown.
    for (int i = 0; i < v.count; i++) {
        const DC_SRC &s = *slot[v.order[i].slot];
        if (s.err_map & DC_SRCERR_SHORT) {
            r->stat = v.order[i].stat;
            r->err_lgid = s.id;
            return true;
        }
    }
    // Bit 2 is DC_SRCERR_IN_ONLY: recorder, background and key source all lack an end. The answer
    // concerns no single source, so err_lgid is left alone.
    if (v.fade_out && (b.rec.err_map & 2) && (b.aroll.err_map & 2) && (b.broll.err_map & 2)) {
        r->stat = DC_CHK_EDIT_UNDEF_OUT_POINT;
        return true;
    }
    return false;
}

void run_variant(DC_CHK_EDIT_DATA *r, const DC_DATA *dc, const Variant &v) {
    // A missing audio or C in point outranks the other faults.
    if (dc_chk_edit_as_stat(dc) != 0) {
        r->stat = DC_CHK_EDIT_UNDEF_EDIT_POINT;
        return;
    }
    if (find_illegal(r, dc, v)) return;
    // 0x1E00 is 0x200 + 0x400 + 0x800 + 0x1000, the in, out, equal and over split errors. The open
    // end test after it leaves out the fade out variant, which has its own test in find_illegal.
    if (dc->bkg.err_map & 0x1E00)
        r->stat = DC_CHK_EDIT_ILGL_SPLIT;
    else if (!v.fade_out && (dc->edt_sts & DC_STS_OPEN_END))
        r->stat = DC_CHK_EDIT_UNDEF_OUT_POINT;
    else
        r->stat = DC_CHK_EDIT_UNDEF_EDIT_POINT;
}

// 0x10000 is DC_ERR_A_TIME.
constexpr Variant kCut{0x10000, false, {{1, DC_CHK_EDIT_ILGL_CUT_SRC_DUR}}, 1, false};
// 0x28000 is DC_ERR_REC_TIME | DC_ERR_B_TIME, the two slots probed.
constexpr Variant kAbRoll{0x28000, true, {{0, DC_CHK_EDIT_ILGL_R_DUR}, {2, DC_CHK_EDIT_ILGL_BROLL_DUR}}, 2, false};
// 0x30000 is DC_ERR_A_TIME | DC_ERR_B_TIME; the recorder's length isn't probed.
constexpr Variant kMan{0x30000, true, {{1, DC_CHK_EDIT_ILGL_BGA_DUR}, {2, DC_CHK_EDIT_ILGL_BGB_DUR}}, 2, false};
// 0x38000 is the recorder, A and B time bits together.
constexpr Variant kKeyIn{0x38000, true,
                         {{0, DC_CHK_EDIT_ILGL_R_DUR}, {1, DC_CHK_EDIT_ILGL_BG_DUR}, {2, DC_CHK_EDIT_ILGL_FG_DUR}}, 3,
                         false};
// 0x18000 is the recorder and A time bits. The B roll must have an in point, but its length isn't
// judged.
constexpr Variant kKeyOut{0x18000, true, {{0, DC_CHK_EDIT_ILGL_R_DUR}, {1, DC_CHK_EDIT_ILGL_BG_DUR}}, 2, false};
constexpr Variant kKeyFadeOut{
    0x38000, true, {{0, DC_CHK_EDIT_ILGL_R_DUR}, {1, DC_CHK_EDIT_ILGL_BG_DUR}, {2, DC_CHK_EDIT_ILGL_FG_DUR}}, 3, true};

}  // namespace

void dc_chk_edit_stat_cut(DC_CHK_EDIT_DATA *r, const DC_DATA *dc) { run_variant(r, dc, kCut); }
void dc_chk_edit_stat_abroll(DC_CHK_EDIT_DATA *r, const DC_DATA *dc) { run_variant(r, dc, kAbRoll); }
void dc_chk_edit_stat_man(DC_CHK_EDIT_DATA *r, const DC_DATA *dc) { run_variant(r, dc, kMan); }
void dc_chk_edit_stat_key_in(DC_CHK_EDIT_DATA *r, const DC_DATA *dc) { run_variant(r, dc, kKeyIn); }
void dc_chk_edit_stat_key_out(DC_CHK_EDIT_DATA *r, const DC_DATA *dc) { run_variant(r, dc, kKeyOut); }
// The fade in shares the table of the other key-in effects; kind 12 just has its own entry point.
void dc_chk_edit_stat_key_fade_in(DC_CHK_EDIT_DATA *r, const DC_DATA *dc) { run_variant(r, dc, kKeyIn); }
void dc_chk_edit_stat_key_fade_out(DC_CHK_EDIT_DATA *r, const DC_DATA *dc) { run_variant(r, dc, kKeyFadeOut); }

// The execute bit settles the matter first, so an open edit that may run is reported as OK even
// with time errors left. This needs dc_status and dc_split to have run.
void dc_chk_edit_stat(DC_CHK_EDIT_DATA *r, const DC_DATA *dc) {
    if (dc->edt_sts & DC_STS_EXEC) {
        r->stat = DC_CHK_EDIT_OK;
        r->err_lgid = LOGID_PGM_MAX;
        return;
    }
    const uint8_t kind = dc_get_eff_typ(dc);
    if (kind == 1)
        dc_chk_edit_stat_cut(r, dc);
    else if (kind >= 2 && kind <= 5)
        dc_chk_edit_stat_abroll(r, dc);
    else if (kind == 6)
        dc_chk_edit_stat_man(r, dc);
    else if (kind >= 7 && kind <= 11)
        dc_chk_edit_stat_key_in(r, dc);
    else if (kind == 12)
        dc_chk_edit_stat_key_fade_in(r, dc);
    else if (kind >= 13 && kind <= 17)
        dc_chk_edit_stat_key_out(r, dc);
    else if (kind == 18)
        dc_chk_edit_stat_key_fade_out(r, dc);
    else {
        // Reached for kind 0, an edit without a usable effect, and for kinds above 18.
        r->stat = DC_CHK_EDIT_MAX;
        r->err_lgid = LOGID_PGM_MAX;
    }
}

void dc_dbg_print(const DC_DATA *dc) {
    std::printf("/********** Decision Check Data **********/\n");
    // The casts make the arguments match the long formats, whatever type uint32_t is on the
    // platform.
    std::printf("Edit Status : %lx\n", static_cast<unsigned long>(dc->edt_sts));
    std::printf("Bkg Error Map : %lx\n\n", static_cast<unsigned long>(dc->bkg.err_map));
    const struct { const char *title; const DC_SRC *s; } rows[3] = {
        {"/** R **/\n", &dc->bkg.rec}, {"/** A Roll **/\n", &dc->bkg.aroll}, {"/** B Roll **/\n", &dc->bkg.broll}};
    for (const auto &row : rows) {
        std::printf("%s", row.title);
        std::printf("ID : %d\n", row.s->id);
        std::printf("Error Map : %lx\n", static_cast<unsigned long>(row.s->err_map));
        std::printf("In / Out / Dur / Set Map : %ld / %ld / %ld / %lx\n", static_cast<long>(row.s->time.in),
                    static_cast<long>(row.s->time.out), static_cast<long>(row.s->time.dur),
                    static_cast<unsigned long>(row.s->time.set_map));
    }
    std::printf("/********** Decision Check Data **********/\n");
}
