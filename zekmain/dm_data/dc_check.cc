// The decision check: the DM record is checked into the DC record in sixteen
// steps, with the result cached per record and check option.
#include <cstddef>
#include <cstring>

#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_env.h"

// Builds the DC record of one edit from its DM record: source slots with their times and events,
// key, transition, GPI and keyer events, recorder copies, total time and status bits.
// decision_check_force runs the steps in a fixed order, because later steps read the slots, the
// edtsrc set and the edt_sts bits that earlier ones left. The check also writes to the DM record,
// in its time-code types, key delay and added-source sets. decision_check reuses a valid result
// made with the same option. The pre_dck functions settle which of in, out and duration gives way
// after an entry.
DC_DATA Dc_Data;

namespace {

// Bound of the per-source arrays, tested before an id is used as an index.
constexpr bool id_ok(uint32_t id) { return id < LOGID_MAX; }
bool known_in(const DC_SRC &s) { return s.time.set_map & DC_MASK_IN; }
bool known_out(const DC_SRC &s) { return s.time.set_map & DC_MASK_OUT; }
bool has_dur(const DC_SRC &s) { return s.time.set_map & DC_MASK_DUR; }
// An imaginary value is present but does not count as entered, so it does not make the pre_dck
// functions drop anything.
bool entered(uint8_t stat) { return stat != DM_TCSTAT_INVALID && stat != DM_TCSTAT_IMAGINARY; }

uint8_t ms_of(const DM_DATA *dm, uint32_t id) {
    // The master/slave data is asked for in these two id ranges; other ids get 0.
    if (id <= LOGID_P12 || (id >= LOGID_UNMNT1 && id <= LOGID_UNMNT21)) return dm_get_ms_data(dm, id);
    return 0;
}

void set_dmcevent(DM_DATA *dm, DC_SRC &s) {
    const uint32_t id = s.id;
    if (!id_ok(id)) return;
    const DMCEVTDATA &d = dm->dmcevt[id];
    // The register number is taken even when the event list itself is switched off by a non-zero
    // enbl.
    if (id >= LOGID_PP && id <= LOGID_VQE8) s.regno = d.regno;
    if (d.enbl != 0) return;
    // The count is clamped, so a bad count cannot run past the array. With cnt 3, events 0 to 2
    // are copied and event 3 is cleared as the end mark.
    const uint32_t n = d.cnt <= DM_EVT_MAX ? d.cnt : uint32_t{DM_EVT_MAX};
    std::memcpy(s.dmcevt, d.dmc, n * sizeof(DMCEVT));
    // The list ends at the first empty event; what lies after it is not read.
    if (n < DM_EVT_MAX) std::memset(&s.dmcevt[n], 0, sizeof(DMCEVT));
}

void set_vproc(DM_DATA *dm, DC_SRC &s) {
    const VPROCDATA *v = id_ok(s.id) ? dm_get_vproc(dm, s.id) : nullptr;
    // The low byte of valid decides; without it the slot keeps its cleared vproc.
    if (v && (v->valid & 0xFF)) s.vproc = *v;
}

void set_swvp(DM_DATA *dm, DC_DATA *dc, DC_SRC &s) {
    if (!id_ok(s.id) || !dm_chk_swvp(dm, s.id)) return;
    s.swvp = dm->swvp[s.id];
    // One source slot with this data is enough to raise the bit for the whole edit.
    dc->edt_sts |= DC_STS_SWVP;
}

void set_tmpxpt(DM_DATA *dm, DC_SRC &s) {
    if (id_ok(s.id)) s.tmpxpt = dm->tmpxpt[s.id];
}

// The four event copies of a source slot.
void set_events(DM_DATA *dm, DC_DATA *dc, DC_SRC &s) {
    set_dmcevent(dm, s);
    set_vproc(dm, s);
    set_swvp(dm, dc, s);
    set_tmpxpt(dm, s);
}

void set_tc(DM_DATA *dm, uint32_t id, DC_SRC &s) {
    const TCDATA &t = dm->tcdata[id];
    DC_TIME &tm = s.time;
    // The in point speaks for the type of all three values, which works because dc_tc_typ has
    // brought them to one type before the slot is filled.
    tm.tctype = t.inpoint.pos.tctype;
    if (t.inpoint.stat != DM_TCSTAT_INVALID) {
        tm.in = t.inpoint.pos.tcfield;
        tm.in_type = t.inpoint.field;
        // Bits are added to set_map, so the slot must have been cleared beforehand. An imaginary
        // value is copied like a set one and told apart by its bit alone.
        tm.set_map |= t.inpoint.stat == DM_TCSTAT_IMAGINARY ? DC_IMG_IN : DC_SET_IN;
    }
    if (t.outpoint.stat != DM_TCSTAT_INVALID) {
        tm.out = t.outpoint.pos.tcfield;
        tm.out_type = t.outpoint.field;
        tm.set_map |= t.outpoint.stat == DM_TCSTAT_IMAGINARY ? DC_IMG_OUT : DC_SET_OUT;
    }
    if (t.duration.stat != DM_TCSTAT_INVALID) {
        tm.dur = t.duration.dur.tcfield;
        tm.set_map |= t.duration.stat == DM_TCSTAT_IMAGINARY ? DC_IMG_DUR : DC_SET_DUR;
    }
    if (t.dmcdata.validflag == 1) {
        tm.dmc = t.dmcdata.dmcspeed;
        tm.dmctype = t.dmcdata.dmc_type;
        tm.set_map |= DC_SET_DMC;
    } else {
        // The default speed leaves DC_SET_DMC off, which tells it from an entered 1000.
        tm.dmc = 1000;
    }
}

void set_src(DM_DATA *dm, uint32_t id, DC_SRC &s) {
    std::memcpy(s.reel, dm->tcreel[id], 7);
    // The seven copied characters may fill the field without an end mark, and dc_ccr and
    // dc_total_time use the reel as text.
    s.reel[7] = 0;
    std::memcpy(s.devfile, dm->devfile[id], 23);
    s.devfile[23] = 0;
    if (const FMFILEDATA *f = dm_get_valid_fmfiledata(dm, id)) s.fmfile = *f;
    set_tc(dm, id, s);
}

void fill_slot(DM_DATA *dm, DC_DATA *dc, DC_SRC &s, LOGID id, bool events) {
    // The slot id has eight bits, so a larger id becomes LOGID_PGM_MAX instead of being cut to
    // some other source's number. The set functions below read s.id, so it must be stored before
    // they run.
    s.id = static_cast<uint8_t>(id < 255 ? id : LOGID_PGM_MAX);
    // edtsrc collects each source that gets a slot; later steps use it to avoid adding a source
    // twice and to accept event sources.
    dm_idset_on(dc->bkg.edtsrc, s.id);
    s.ms = ms_of(dm, s.id);
    if (events)
        set_events(dm, dc, s);
    else
        set_tmpxpt(dm, s);
}

}  // namespace

// ------------------------------------------------------------------ step 1
void dc_set_edt_tag(DM_DATA *dm, DC_DATA *dc) { dc->edt_tag = dm->edittag & DM_EDITTAG_RECORDED; }

void dc_set_note(DM_DATA *dm, DC_DATA *dc) {
    const uint8_t rows = dm->note.row_cnt <= DM_NOTE_ROW_MAX ? dm->note.row_cnt : uint8_t{DM_NOTE_ROW_MAX};
    // With no rows the note stays cleared and DC_STS_NOTE stays off.
    if (rows == 0) return;
    dc->note.line = rows;
    std::memcpy(dc->note.data, dm->note.data, rows * DM_NOTE_COL_MAX);
    dc->edt_sts |= DC_STS_NOTE;
}

void dc_set_edt_mod(DM_DATA *dm, DC_DATA *dc) {
    DC_EMD &e = dc->emd;
    // First edit is tested before assemble and wins if both are set; both take video and all
    // sixteen audio channels.
    if (dm_check_editmode(dm, DM_EDITMODE_1STEDIT)) {
        e.type = 3, e.v_map = 1, e.a_map = 0xFFFF;
    } else if (dm_check_editmode(dm, DM_EDITMODE_ASSEMBLE)) {
        e.type = 2, e.v_map = 1, e.a_map = 0xFFFF;
    } else {
        e.v_map = dm_check_editmode(dm, DM_EDITMODE_VIDEO) ? 1 : 0;
        e.a_map = 0;
        // Audio channel i + 1 becomes bit i: video with channels 1 and 3 gives v_map 1, a_map
        // 0x0005 and type 1. With no track chosen the type is 0.
        for (uint32_t i = 0; i < 16; i++)
            if (dm_check_editmode(dm, DM_EDITMODE_AUDIO1 + i)) e.a_map |= 1u << i;
        e.type = (e.v_map || e.a_map) ? 1 : 0;
    }
}

namespace {

// Clears N bytes in pieces of 32, which the compiler writes in place (a
// clear of a size between is a string instruction slow to start).
template <size_t N>
void clear_bytes(unsigned char *p) {
    // A size of 70 is cleared as 32, 32 and 6 bytes; a size of 0 writes nothing.
    if constexpr (N > 32) {
        std::memset(p, 0, 32);
        clear_bytes<N - 32>(p + 32);
    } else if constexpr (N > 0) {
        std::memset(p, 0, N);
    }
}

// A source slot as a check starts it: all cleared but its speed-event list,
// of which the events up to and with the first empty one are cleared (the
// readers of the list stop there, and set_dmcevent ends every list it
// copies). The lists are most of the record; clearing them whole on every
// check cost a fifth of it.
void clear_slot(DC_SRC &s) {
    // The slot is cleared in two parts, before and after the event list, so members may be added
    // on either side of dmcevt without a change here.
    constexpr size_t kEvents = offsetof(DC_SRC, dmcevt), kAfter = kEvents + sizeof(DC_SRC::dmcevt);
    auto *p = reinterpret_cast<unsigned char *>(&s);
    clear_bytes<kEvents>(p);
    clear_bytes<sizeof(DC_SRC) - kAfter>(p + kAfter);
    for (DMCEVT &e : s.dmcevt) {
        // The type has to be read before the memset wipes it, or the end of the old list could not
        // be recognised.
        const bool end = e.type == DM_DMCEVT_TYP_UNDEF;
        std::memset(&e, 0, sizeof e);
        if (end) break;
    }
}

// The slots fill the background record up to its key.
static_assert(offsetof(DC_BKG, rec) == 0 && offsetof(DC_BKG, aroll) == sizeof(DC_SRC) &&
              offsetof(DC_BKG, broll) == 2 * sizeof(DC_SRC) && offsetof(DC_BKG, audio) == 3 * sizeof(DC_SRC) &&
              offsetof(DC_BKG, croll) == 4 * sizeof(DC_SRC) &&
              offsetof(DC_BKG, mltrec) == (4 + LOGID_MAX) * sizeof(DC_SRC) &&
              offsetof(DC_BKG, key) == (8 + LOGID_MAX) * sizeof(DC_SRC));
// clear_record works by offset from here on. A member placed between the slots, or between bkg and
// emd, would stay uncleared, and these checks stop the build instead.
static_assert(offsetof(DC_DATA, bkg) == 0 && offsetof(DC_DATA, emd) == sizeof(DC_BKG));

// Clears the record as a check needs it: every byte but the speed events
// after the end of each list.
void clear_record(DC_DATA *dc) {
    DC_BKG &b = dc->bkg;
    clear_slot(b.rec);
    clear_slot(b.aroll);
    clear_slot(b.broll);
    clear_slot(b.audio);
    for (DC_SRC &c : b.croll) clear_slot(c);
    for (DC_SRC &m : b.mltrec) clear_slot(m);
    constexpr size_t kKey = offsetof(DC_BKG, key);
    std::memset(reinterpret_cast<unsigned char *>(&b) + kKey, 0, sizeof(DC_BKG) - kKey);
    // This part holds edt_sts, so the clear also drops DC_STS_VALID and the status bits of the
    // previous check.
    constexpr size_t kRest = offsetof(DC_DATA, emd);
    std::memset(reinterpret_cast<unsigned char *>(dc) + kRest, 0, sizeof(DC_DATA) - kRest);
}

}  // namespace

void dc_init(DM_DATA *dm, DC_DATA *dc) {
    // Must come first: the steps that follow leave fields alone when they have nothing to store
    // and set bits with an or, so both rely on a cleared record.
    clear_record(dc);
    dc->edt_num = dm->editnum;
    dc_set_edt_tag(dm, dc);
    dc_set_note(dm, dc);
    dc_set_edt_mod(dm, dc);
    dc->bkg.eff_typ = dm->efftype.type;
    // Sources that an earlier check added by itself are forgotten; dc_tmpcsrc and dc_mscsrc add
    // them again if the option asks for it.
    dm_clr_csrc(dm, DM_TMPCSRC | DM_MSCSRC);
}

// ------------------------------------------------------------------ step 2
uint8_t dc_chk_tc_typ(DM_DATA *dm, uint32_t id) {
    // The result is the one type shared by the values present. It is 0 when they differ, when none
    // is present or when the type is above TC_TYPE_MAX.
    if (!id_ok(id)) return 0;
    const TCDATA &t = dm->tcdata[id];
    uint8_t common = 0;
    bool any = false;
    const struct { uint8_t stat, type; } v[3] = {{t.inpoint.stat, t.inpoint.pos.tctype},
                                                 {t.outpoint.stat, t.outpoint.pos.tctype},
                                                 {t.duration.stat, t.duration.dur.tctype}};
    for (const auto &x : v) {
        if (x.stat == DM_TCSTAT_INVALID) continue;
        if (!any) {
            common = x.type;
            any = true;
        } else if (x.type != common) {
            return 0;
        }
    }
    return common <= TC_TYPE_MAX ? common : 0;
}

void dc_set_tc_typ(DM_DATA *dm, uint32_t id, uint8_t type) {
    if (!id_ok(id)) return;
    TCDATA &t = dm->tcdata[id];
    // Positions are converted to the new type, and one that cannot be converted has its state set
    // to 0. The duration keeps its field count and changes type only.
    if (t.inpoint.stat != DM_TCSTAT_INVALID && TcCnvPosType(&t.inpoint.pos, type) != 0) t.inpoint.stat = 0;
    if (t.outpoint.stat != DM_TCSTAT_INVALID && TcCnvPosType(&t.outpoint.pos, type) != 0) t.outpoint.stat = 0;
    // The types are set for absent values too, since set_tc reads the in point's type whatever its
    // state.
    t.inpoint.pos.tctype = type;
    t.outpoint.pos.tctype = type;
    t.duration.dur.tctype = type;
}

void dc_tc_typ(DM_DATA *dm, uint32_t id) {
    // A type that the present values agree on is kept here, even if it is not the source's
    // configured one; pre_dck_type is the stricter form that enforces the configured type.
    if (dc_chk_tc_typ(dm, id) == 0) dc_set_tc_typ(dm, id, dm_env()->sys_data_get_tc_type(id));
}

void dc_tc_inf(DM_DATA *dm, DC_DATA *dc) {
    DC_BKG &b = dc->bkg;
    // The recorder slot takes just the tmpxpt copy, not the speed, vproc and swvp data of a
    // source.
    fill_slot(dm, dc, b.rec, dm->rec, false);
    fill_slot(dm, dc, b.aroll, dm->efftype.fromsrc, true);
    // The effects from mix to key have a second source. For others the id must be set to none by
    // hand, because the cleared value 0 would be matched as a real source in the loop below.
    if (dm->efftype.type >= DM_EFF_MIX && dm->efftype.type <= DM_EFF_KEY) {
        fill_slot(dm, dc, b.broll, dm->efftype.tosrc, true);
    } else {
        b.broll.id = LOGID_PGM_MAX;
        b.broll.ms = 0;
    }
    fill_slot(dm, dc, b.audio, dm->audiosrc, true);
    for (uint32_t i = 0; i < LOGID_MAX; i++) {
        // Type first, then dc_tc, then the copy by set_src, so that the slots receive the times as
        // these two calls leave them.
        dc_tc_typ(dm, i);
        dc_tc(dm, i);
        // One source can sit in several slots, for instance as A roll and audio, and each of them
        // gets its own copy of the times.
        DC_SRC *slots[4] = {&b.rec, &b.aroll, &b.broll, &b.audio};
        for (DC_SRC *s : slots)
            if (s->id == i) set_src(dm, i, *s);
        // A chosen C-roll source that already has one of the main slots is left out. This is why
        // those slots are filled before the loop starts.
        if (dm_idset_chk(dm->csrc, i) && !dm_idset_chk(b.edtsrc, i)) {
            fill_slot(dm, dc, b.croll[i], i, true);
            set_src(dm, i, b.croll[i]);
        } else {
            b.croll[i].id = LOGID_PGM_MAX;
            b.croll[i].ms = 0;
        }
    }
}

// ------------------------------------------------------------------ step 3
void dc_key(DM_DATA *dm, DC_DATA *dc) {
    if (dm->efftype.type != DM_EFF_KEY) return;
    DC_KEY &k = dc->bkg.key;
    k.type = dm->efftype.keytype;
    k.sel = dm->efftype.keysel;
    // Key types above DM_KEY_WIPE_IN take no delay, and the delay in the DM record is left as it
    // was.
    if (k.type > DM_KEY_WIPE_IN) return;
    // Without a mark source the entered delay holds. With one, the delay is worked out from the
    // mark, and stays 0 if the mark source is not the A roll or its in point is unknown.
    if (dm->efftype.markkeysrc == LOGID_PGM_MAX) {
        k.delay = dm->efftype.keydly.tcfield;
    } else {
        const DC_SRC &a = dc->bkg.aroll;
        k.delay = 0;
        if (dm->efftype.markkeysrc == a.id && known_in(a)) {
            const int32_t mark = dm->efftype.markkeypos.tcfield;
            const int32_t speed = a.time.dmc;
            int32_t d = 0;
            bool ok = false;
            // The distance is made positive for either direction: in 100, mark 160 at speed 500
            // passes 60 and 500, and in 160, mark 100 at speed -500 passes the same. A mark on the
            // wrong side of the in point, or on it, leaves the delay 0.
            if (speed >= 0 && a.time.in < mark) {
                ok = dc_cvt_dmc_dur(&d, mark - a.time.in, 1000, speed) != 0;
            } else if (speed < 0 && mark < a.time.in) {
                ok = dc_cvt_dmc_dur(&d, a.time.in - mark, 1000, -speed) != 0;
            }
            // A delay that reaches the TCINF_01M limit in the recorder's time-code type is
            // dropped, not cut down to the limit.
            if (ok && d < TcGetInfField(TCINF_01M, dc->bkg.rec.time.tctype)) k.delay = d;
        }
    }
    // The result goes back into the DM record, so a check can change the delay stored there.
    dm->efftype.keydly.tcfield = k.delay;
}

// ------------------------------------------------------------------ step 4
void dc_tran(DM_DATA *dm, DC_DATA *dc) {
    DC_TRAN &t = dc->bkg.tran;
    const EFFTYPE &e = dm->efftype;
    static constexpr uint8_t kByEffect[8] = {0, 0, 1, 2, 4, 3, 0, 0};
    static constexpr uint8_t kByKey[12] = {0, 1, 3, 4, 2, 1, 0, 1, 3, 4, 2, 1};
    if (e.type == DM_EFF_KEY) {
        // An unknown key type falls back to entry 0 rather than reading past the table.
        t.type = kByKey[e.keytype < 12 ? e.keytype : 0];
    } else if (e.type >= DM_EFF_MIX && e.type <= DM_EFF_NAM) {
        t.type = kByEffect[e.type];
    } else {
        // Other effects have no transition: tran stays cleared and DC_TRAN_RATE stays off.
        return;
    }
    t.point = dm->effbase;
    if (e.type == DM_EFF_KEY) {
        const uint32_t sel = e.keysel & 3u;
        if (e.keytype != DM_KEY_CUT_IN && e.keytype != DM_KEY_CUT_OUT) t.rate = e.keytranstime.tcfield;
        // The low two bits of keysel pick one bit in each map: selection 2 gives mode 8 and lever
        // 64, and a fade adds bit 0 for mode 9. A cut keeps the cleared rate of 0, yet
        // DC_TRAN_RATE is still set below.
        t.mode = static_cast<uint8_t>(1u << (sel + 1));
        if (e.keytype == DM_KEY_FADE_IN || e.keytype == DM_KEY_FADE_OUT) t.mode |= 1;
        t.lever = static_cast<uint8_t>(1u << (sel + 4));
    } else {
        t.rate = e.transtime.tcfield;
        t.mode = 1;
    }
    t.set_map |= DC_TRAN_RATE;
    // Type 2 comes from both tables, so an effect and a key of this type both take pattern and
    // direction from wipeparam.
    if (t.type == 2) {
        t.ptrn = e.wipeparam.pattern;
        t.dir = e.wipeparam.direction;
    }
}

// -------------------------------------------------------- steps 6 and 7
void dc_addcsrc(DM_DATA *dm, DC_DATA *dc, uint32_t id) {
    if (!id_ok(id)) return;
    DC_SRC &c = dc->bkg.croll[id];
    // dc_tc_inf has marked the unused slot with LOGID_PGM_MAX; it must be empty again because
    // set_tc adds its bits to set_map.
    std::memset(&c, 0, sizeof c);
    fill_slot(dm, dc, c, id, true);
    set_src(dm, id, c);
    // The source joins after dc_time has run, so the recorder's duration is handed to it here.
    if (has_dur(dc->bkg.rec)) dc_set_time(&c, dc->bkg.rec.time.dur, 0, 0, DC_ASN_DUR);
}

void dc_tmpcsrc(DM_DATA *dm, DC_DATA *dc) {
    const uint32_t *sel = dm_env()->src_sel_map();
    if (!sel) return;
    const bool rec_dur = has_dur(dc->bkg.rec);
    for (uint32_t id = 0; id < LOGID_MAX; id++) {
        if (dm_idset_chk(dc->bkg.edtsrc, id) || !dm_idset_chk(sel, id)) continue;
        const TCDATA &t = dm->tcdata[id];
        // An in point is enough to bring a selected source in. An out point alone counts only when
        // the recorder's duration is known.
        if (t.inpoint.stat != 0 || (t.outpoint.stat != 0 && rec_dur)) {
            dc_addcsrc(dm, dc, id);
            dm_idset_on(dm->tmpcsrc, id);
        }
    }
}

void dc_mscsrc(DM_DATA *dm, DC_DATA *dc) {
    bool master = false;
    // The whole set is searched for a master before any source is added. Sources added by
    // dc_tmpcsrc are in edtsrc too, so one of them can be the master.
    for (uint32_t id = 0; id <= LOGID_UNMNT21; id++)
        if (dm_idset_chk(dc->bkg.edtsrc, id) && dm_get_ms_data(dm, id) == 1) master = true;
    if (!master) return;
    for (uint32_t id = 0; id <= LOGID_UNMNT21; id++) {
        // Sources already in the edit are skipped, which keeps their filled slots from being
        // cleared by dc_addcsrc.
        if (dm_idset_chk(dc->bkg.edtsrc, id) || !dm_chk_ms_en(dm, id)) continue;
        dc_addcsrc(dm, dc, id);
        dm_idset_on(dm->mscsrc, id);
    }
}

// ------------------------------------------------------------------ step 8
namespace {

// Reference position of a GPI or key event; false when it has none.
bool event_reference(DM_DATA *dm, DC_DATA *dc, uint8_t ref, LOGID source, const TCPOS &tape, const TCDUR &reftime,
                     TCPOS *abs, TCDUR *rel, uint8_t *fld) {
    const DC_SRC &r = dc->bkg.rec;
    switch (ref) {
    case 1:
        // Reference 1 is a tape time on a source, so that source must take part in the edit. The
        // position is then complete in itself and the relative time is zero.
        if (source >= LOGID_MAX || source == LOGID_BLACK || !dm_idset_chk(dc->bkg.edtsrc, source)) return false;
        *abs = tape;
        TcSetDurData(rel, 0, tape.tctype);
        *fld = 0;
        return true;
    case 2:
        // References 2, 3 and 4 count from the recorder's in point, its out point and the
        // transition start. Each fails while that time is unknown, and the event is then dropped
        // by the caller.
        if (!known_in(r)) return false;
        TcSetPosData(abs, r.time.in, r.time.tctype);
        *rel = reftime;
        *fld = r.time.in_type;
        return true;
    case 3:
        if (!known_out(r)) return false;
        TcSetPosData(abs, r.time.out, r.time.tctype);
        *rel = reftime;
        *fld = r.time.out_type;
        return true;
    case 4:
        if (!(dc->bkg.tran.set_map & DC_TRAN_START)) return false;
        TcSetPosData(abs, dc_get_efftype_trans_start(dc), r.time.tctype);
        *rel = reftime;
        *fld = dc->bkg.tran.fld_type;
        return true;
    default:
        return false;
    }
}

// The reference and relative time of a GPI or key event; false when it has
// no reference or the two do not add up to a position.
bool event_timing(DM_DATA *dm, DC_DATA *dc, uint8_t ref, LOGID source, const TCPOS &tape, const TCDUR &reftime,
                  TCPOS *abs, TCDUR *rel, uint8_t *fld) {
    TCPOS sum{};
    // The sum is thrown away; the addition serves as a test that the position can be reached.
    return event_reference(dm, dc, ref, source, tape, reftime, abs, rel, fld) && TcAddPosDur(&sum, abs, rel) == 0;
}

}  // namespace

void dc_gpi(DM_DATA *dm, DC_DATA *dc) {
    bool any = false;
    for (uint32_t p = 0; p < DM_GPI_PORT_MAX; p++) {
        const GPIDATA &g = dm->gpidata[p];
        DC_GPI_PORT &o = dc->gpi.port[p];
        o.data_ctrl = g.cont;
        o.exec_ctrl = g.enbl;
        // A switched-off port keeps its two control values, and its events stay cleared.
        if (o.exec_ctrl == 1) continue;
        for (uint32_t e = 0; e < DM_GPI_EVT_MAX; e++) {
            const GPIEVT &ge = g.gpievt[e];
            DC_GPI_EVENT &de = o.event[e];
            de.source = LOGID_PGM_MAX;
            de.ref_point = ge.refpoint;
            TCPOS abs{};
            TCDUR rel{};
            uint8_t fld = 0;
            bool ok = event_timing(dm, dc, ge.refpoint, ge.source, ge.tapetime, ge.reftime, &abs, &rel, &fld);
            if (ok && ge.refpoint == 1) {
                // dc_get_gpi_r_tape_time takes the event itself, so source and tape time have to
                // be stored before the call. Any result but 1 voids the event.
                de.source = ge.source;
                de.abs_time = abs;
                TCDUR tmp{};
                ok = dc_get_gpi_r_tape_time(&tmp, dc, &de) == 1;
            }
            if (!ok) {
                // A failed event is marked with reference point 0 and no source, and the loop goes
                // on, so one bad event does not cost the others.
                de.ref_point = 0;
                de.source = LOGID_PGM_MAX;
                continue;
            }
            de.abs_time = abs;
            de.rel_time = rel;
            de.fld_type = fld;
            // A repeat of 0 or 1 leaves repeat and interval at 0.
            if (ge.repeat > 1) {
                de.repeat = ge.repeat;
                de.interval = ge.interval;
            }
            any = true;
        }
    }
    if (any) dc->edt_sts |= DC_STS_GPI;
}

void dc_keyevt(DM_DATA *dm, DC_DATA *dc) {
    bool any = false;
    for (uint32_t r = 0; r < DM_KEYEVT_RGN_MAX; r++)
        for (uint32_t k = 0; k < DM_KEY_MAX; k++) {
            // The events of each region and keyer go through the same reference tests as those of
            // a GPI port.
            const KEYEVTDATA &d = dm->keyevt[r][k];
            DC_KEYEVT_KEYER &o = dc->key_event.keyer[r][k];
            o.data_ctrl = d.cont;
            o.exec_ctrl = d.enbl;
            if (o.exec_ctrl == 1) continue;
            for (uint32_t e = 0; e < DM_KEYEVT_EVT_MAX; e++) {
                const KEYEVT &ke = d.evt[e];
                DC_KEYEVT_EVENT &de = o.event[e];
                de.source = LOGID_PGM_MAX;
                de.ref_point = ke.refpoint;
                TCPOS abs{};
                TCDUR rel{};
                uint8_t fld = 0;
                bool ok = event_timing(dm, dc, ke.refpoint, ke.source, ke.tapetime, ke.reftime, &abs, &rel, &fld);
                if (ok && ke.refpoint == 1) {
                    // Stored ahead of the call for the same reason as in dc_gpi; the relative time
                    // is filled in once the event is accepted.
                    de.source = ke.source;
                    de.abs_time = abs;
                    TCDUR tmp{};
                    ok = dc_get_keyevt_r_tape_time(&tmp, dc, &de) == 1;
                }
                if (!ok) {
                    de.ref_point = 0;
                    de.source = LOGID_PGM_MAX;
                    continue;
                }
                de.abs_time = abs;
                de.rel_time = rel;
                de.fld_type = fld;
                de.trans = ke.trans;
                any = true;
            }
        }
    if (any) dc->edt_sts |= DC_STS_KEYEVT;
}

// ----------------------------------------------------------------- step 12
void dc_multi_rec(DM_DATA *dm, DC_DATA *dc) {
    const DM_ENV *env = dm_env();
    DC_BKG &b = dc->bkg;
    for (DC_SRC &m : b.mltrec) m.id = LOGID_PGM_MAX;
    // The plain recorder R uses the port of R1.
    const uint32_t rec_dev = b.rec.id == LOGID_R ? static_cast<uint32_t>(LOGID_R1) : b.rec.id;
    const uint8_t port = env->port_number(rec_dev);
    if (port == 255) return;
    // In this case slot 0 gets an unchanged copy of the recorder, and no time offsets are applied.
    if (dc->edt_sts & DC_STS_NOT_R) {
        b.mltrec[0] = b.rec;
        return;
    }
    TCPOS roff{};
    env->offset_time(&roff, port);
    if (TcCnvPosType(&roff, b.rec.time.tctype) != 0) return;
    int copies = 0;
    for (uint32_t k = 0; k < 4; k++) {
        const uint8_t p = env->port_number(LOGID_R1 + k);
        if (p == 255) continue;
        TCPOS off{};
        env->offset_time(&off, p);
        if (TcCnvPosType(&off, b.rec.time.tctype) != 0) continue;
        TCDUR diff{};
        // Each recorder's times are shifted by the difference between its offset and the main
        // recorder's. With offsets 100 and 130, an in point of 1000 becomes 1030.
        TcSetDurData(&diff, off.tcfield - roff.tcfield, b.rec.time.tctype);
        DC_SRC copy = b.rec;
        TCPOS pt{}, res{};
        if (known_in(b.rec)) {
            TcSetPosData(&pt, b.rec.time.in, b.rec.time.tctype);
            // The copy is stored only once both times have worked out, so a recorder skipped here
            // keeps the id none set at the start.
            if (TcAddPosDur(&res, &pt, &diff) != 0) continue;
            copy.time.in = res.tcfield;
        }
        if (known_out(b.rec)) {
            TcSetPosData(&pt, b.rec.time.out, b.rec.time.tctype);
            if (TcAddPosDur(&res, &pt, &diff) != 0) continue;
            copy.time.out = res.tcfield;
        }
        copy.id = static_cast<uint8_t>(LOGID_R1 + k);
        b.mltrec[k] = copy;
        copies++;
    }
    // When the record slot holds R or one of R1 to R4, that recorder is itself among the copies,
    // so a count of 1 is an ordinary recording.
    if (copies > 1) dc->edt_sts |= DC_STS_MULTI_REC;
}

// ----------------------------------------------------------------- step 13
void dc_total_time(DM_DATA *dm, DC_DATA *dc) {
    const DM_ENV *env = dm_env();
    const DC_SRC &r = dc->bkg.rec;
    if ((dc->edt_sts & DC_STS_NOT_R) || !known_in(r)) return;
    TCPOS start{};
    env->show_start_time(&start);
    // A start of -1 means none is set, and the smallest record time found for this reel is used
    // instead. If there is none, the total keeps status 0.
    if (start.tcfield == -1) {
        if (env->lo_GetTCRecMin(reinterpret_cast<const uint8_t *>(r.reel), &start) != 1) return;
    }
    const uint8_t rate = static_cast<uint8_t>(env->frame_rate());
    TCPOS in{};
    TcSetPosData(&in, r.time.in, r.time.tctype);
    // Both times are brought to the same type before they are subtracted: start 1000 and in 1600
    // give a total of 600. An in point before the start gives no total.
    if (TcCnvPosType(&start, rate) != 0 || TcCnvPosType(&in, rate) != 0) return;
    if (in.tcfield < start.tcfield) return;
    TcSetDurData(&dc->total.time, in.tcfield - start.tcfield, rate);
    dc->total.status = 1;
}

// ----------------------------------------------------------------- step 14
void dc_event(DM_DATA *dm, DC_DATA *dc) {
    const uint32_t valid = dm->event.valid;
    const bool sw_in_force = dm->swevt.enbl == 0;
    const uint32_t sw_cnt = dm->swevt.cnt <= DM_EVT_MAX ? dm->swevt.cnt : uint32_t{DM_EVT_MAX};
    if ((valid & 1) && sw_in_force) dc->event.map |= 1;
    if (valid & 2) dc->event.map |= 2;
    // The switcher events are copied whenever the list is in force, even if bit 0 of valid is off.
    if (sw_in_force) std::memcpy(dc->sw_event, dm->swevt.swer, sw_cnt * sizeof(SWEVT));
    if (valid & 4) {
        // The first event that is not a TRANS decides: TRANS, TRANS, SS sets bit 4 of the map,
        // while another type ahead of the SS does not.
        for (uint32_t i = 0; i < sw_cnt; i++) {
            if (dm->swevt.swer[i].type == DM_SWEVT_TYP_TRANS) continue;
            if (dm->swevt.swer[i].type == DM_SWEVT_TYP_SS) dc->event.map |= 4;
            break;
        }
    }
    if (dm->mxevt.enbl == 0) {
        const uint32_t mx_cnt = dm->mxevt.cnt <= DM_EVT_MAX ? dm->mxevt.cnt : uint32_t{DM_EVT_MAX};
        std::memcpy(dc->mx_event, dm->mxevt.mixer, mx_cnt * sizeof(MXEVT));
    }
    // Comes last because it tests the finished map; with no bit set, the register paths stay
    // cleared.
    if (dm_get_reg_path(dm) && dc->event.map != 0) std::memcpy(dc->event.reg, dm->event.path, 16);
}

// ----------------------------------------------------------------- step 15
void dc_ccr(DM_DATA *dm, DC_DATA *dc) {
    DC_BKG &b = dc->bkg;
    auto take = [&](const DC_SRC &s) {
        // An empty reel name is refused, as it would match a CCR channel whose name is empty too.
        if (s.id == LOGID_PGM_MAX || !s.reel[0]) return;
        for (int ch = 0; ch < 2; ch++) {
            // Each channel goes to the first source that matches its reel, and each source takes
            // at most one. If A and B roll share a reel loaded on both channels, A gets channel 0
            // and B gets channel 1.
            if (!dm_chk_ccr_valid(dm, ch) || (dc->ccrdata.valid >> ch) & 1) continue;
            if (std::strncmp(reinterpret_cast<const char *>(dm->ccrdata.ccr[ch].reel), s.reel, 7) != 0) continue;
            dc->ccrdata.ccr[ch] = dm->ccrdata.ccr[ch];
            dc->ccrdata.valid |= static_cast<uint8_t>(1u << ch);
            return;
        }
    };
    take(b.aroll);
    take(b.broll);
    take(b.audio);
    for (const DC_SRC &c : b.croll) take(c);
}

// -------------------------------------------------------------- the check
void decision_check_force(DM_DATA *dm, DC_DATA *dc, uint8_t option) {
    dc_init(dm, dc);
    dc_tc_inf(dm, dc);
    dc_key(dm, dc);
    dc_tran(dm, dc);
    dc_time(dc);
    // The added sources come after dc_time, because they take over the recorder's duration, and
    // before dc_gpi and dc_keyevt, which accept a tape-time source only if it is in edtsrc.
    if (option & 2) dc_tmpcsrc(dm, dc);
    if (option & 4) dc_mscsrc(dm, dc);
    dc_gpi(dm, dc);
    dc_error(dc);
    dc_status(dm, dc);
    dc_split(dm, dc);
    dc_multi_rec(dm, dc);
    dc_total_time(dm, dc);
    dc_event(dm, dc);
    dc_ccr(dm, dc);
    dc_keyevt(dm, dc);
    dc->chk_opt = option;
}

void decision_check(DM_DATA *dm, DC_DATA *dc, uint8_t option) {
    // The test looks at dc and the option alone. After a change to dm, DC_STS_VALID must be
    // cleared or the check forced, or the old result stays in use.
    if ((dc->edt_sts & DC_STS_VALID) && dc->chk_opt == option) return;
    decision_check_force(dm, dc, option);
    // Set after the run, since clear_record wipes the bit at its start.
    dc->edt_sts |= DC_STS_VALID;
}

// ------------------------------------------------- after an operator entry
static void pre_dck_type(DM_DATA *dm, uint32_t id) {
    const uint8_t t = dm_env()->sys_data_get_tc_type(id);
    if (dc_chk_tc_typ(dm, id) != t) dc_set_tc_typ(dm, id, t);
}

void pre_dck_in(DM_DATA *dm, uint32_t id) {
    if (!id_ok(id)) return;
    TCDATA &t = dm->tcdata[id];
    // In, out and duration cannot all be free. A new in point keeps an entered out point and drops
    // the duration; with just one of them entered, nothing is dropped.
    if (entered(t.outpoint.stat) && entered(t.duration.stat)) t.duration.stat = DM_TCSTAT_INVALID;
    pre_dck_type(dm, id);
}
void pre_dck_out(DM_DATA *dm, uint32_t id) {
    if (!id_ok(id)) return;
    TCDATA &t = dm->tcdata[id];
    // Mirror case of pre_dck_in: the in point stays and the duration gives way.
    if (entered(t.inpoint.stat) && entered(t.duration.stat)) t.duration.stat = DM_TCSTAT_INVALID;
    pre_dck_type(dm, id);
}
void pre_dck_dur(DM_DATA *dm, uint32_t id) {
    if (!id_ok(id)) return;
    TCDATA &t = dm->tcdata[id];
    // A new duration keeps the in point. The out point is marked imaginary rather than invalid, so
    // a value remains, but entered no longer counts it.
    if (entered(t.inpoint.stat) && entered(t.outpoint.stat)) t.outpoint.stat = DM_TCSTAT_IMAGINARY;
    pre_dck_type(dm, id);
}
void pre_dck_dmc(DM_DATA *dm, uint32_t id) {
    if (!id_ok(id)) return;
    TCDATA &t = dm->tcdata[id];
    // A new speed changes how the duration relates to the two points, so it is dropped when all
    // three were entered; with fewer, the entries stand.
    if (entered(t.inpoint.stat) && entered(t.outpoint.stat) && entered(t.duration.stat))
        t.duration.stat = DM_TCSTAT_INVALID;
    pre_dck_type(dm, id);
}
