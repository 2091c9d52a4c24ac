// Accessors of the DM record: header fields, edit mode, C-roll sets, recorder,
// time track, the timecode copy of a recalled segment, effect data.
#include "zekmain/dm_data/dm_data_if.h"

#include <cstring>

#include "zekmain/dm_data/dm_env.h"

namespace {
// Guards the per-id arrays and the C-roll bit sets. The argument is unsigned, so a negative id
// converted to it becomes huge and is refused too.
constexpr bool id_ok(uint32_t id) { return id < LOGID_MAX; }
constexpr uint8_t kFrameRateDefault = TC_TYPE_30D;
// Checks the frame rate from the environment before using it as a timecode type: 1 to 4 pass,
// while 0 or 5 gives TC_TYPE_30D.
uint8_t rate() {
    int r = dm_env()->frame_rate();
    return r >= 1 && r <= 4 ? static_cast<uint8_t>(r) : kFrameRateDefault;
}
}  // namespace

// ------------------------------------------------------------- header data
uint16_t dm_get_editnum(const DM_DATA *dm) { return dm->editnum; }
void dm_set_editnum(DM_DATA *dm, uint16_t num) { dm->editnum = num; }
uint8_t dm_get_dmbase(const DM_DATA *dm) { return dm->dmbase; }
void dm_set_dmbase(DM_DATA *dm, uint8_t base) { dm->dmbase = base; }
// Flips bit 0 only, so it swaps 0 and 1; a base of 2 would become 3.
void dm_toggle_dmbase(DM_DATA *dm) { dm->dmbase ^= 1; }
uint8_t dm_get_effbase(const DM_DATA *dm) { return dm->effbase; }
void dm_set_effbase(DM_DATA *dm, uint8_t base) { dm->effbase = base; }
uint8_t dm_get_prerd(const DM_DATA *dm) { return dm->preread; }
void dm_set_prerd(DM_DATA *dm, uint8_t prerd) { dm->preread = prerd; }

// Merges rather than copies. A source of 2 arrives as 1, 0 and 1 arrive unchanged, but a
// destination already at 2 is not lowered by a source of 1. A source of 0 still resets it.
void dm_copy_prerd(DM_DATA *dst, const DM_DATA *src) {
    if (dst->preread == 2 && src->preread == 1) return;
    dst->preread = src->preread == 2 ? 1 : src->preread;
}

uint32_t dm_get_edittag(const DM_DATA *dm) { return dm->edittag; }
// Changes one bit and leaves the other edit tags as they were; the setters below are thin wrappers
// around it.
static void tag(DM_DATA *dm, uint32_t bit, int on) {
    if (on)
        dm->edittag |= bit;
    else
        dm->edittag &= ~bit;
}
void dm_set_recflag(DM_DATA *dm, int on) { tag(dm, DM_EDITTAG_RECORDED, on); }
void dm_set_recall_page(DM_DATA *dm, int on) { tag(dm, DM_EDITTAG_RECALL, on); }
void dm_set_ip_mod(DM_DATA *dm, int on) { tag(dm, DM_EDITTAG_IP_MOD, on); }
void dm_set_eff_send(DM_DATA *dm) { tag(dm, DM_EDITTAG_EFF_SEND, 1); }
void dm_clr_eff_send(DM_DATA *dm) { tag(dm, DM_EDITTAG_EFF_SEND, 0); }
void dm_set_swvp_send(DM_DATA *dm) { tag(dm, DM_EDITTAG_SWVP_SEND, 1); }
void dm_clr_swvp_send(DM_DATA *dm) { tag(dm, DM_EDITTAG_SWVP_SEND, 0); }
void dm_set_swvp_r_send(DM_DATA *dm) { tag(dm, DM_EDITTAG_SWVP_R_SEND, 1); }
void dm_clr_swvp_r_send(DM_DATA *dm) { tag(dm, DM_EDITTAG_SWVP_R_SEND, 0); }

// ---------------------------------------------------------------- edit mode
uint32_t *dm_get_editmode(DM_DATA *dm) { return dm->editmode; }
// The range test comes first because shifting a 32-bit word by 32 or more is undefined.
int dm_check_editmode(const DM_DATA *dm, uint32_t bit) {
    return bit < DM_EDITMODE_MAX && (dm->editmode[0] >> bit) & 1u ? 1 : 0;
}
int dm_exst_editmode(const uint32_t *map) { return map[0] != 0 ? 1 : 0; }
// Keeps first edit and assemble exclusive. The map is emptied when one of them is requested or is
// currently on. From video plus audio 1 (0xC), turning on assemble leaves 0x2; turning on video
// after that leaves 0x4. Video and audio modes add up among themselves.
void dm_set_editmode_on(DM_DATA *dm, uint32_t bit) {
    if (bit >= DM_EDITMODE_MAX) return;
    const uint32_t exclusive = (1u << DM_EDITMODE_1STEDIT) | (1u << DM_EDITMODE_ASSEMBLE);
    if (bit <= DM_EDITMODE_ASSEMBLE || (dm->editmode[0] & exclusive)) dm->editmode[0] = 0;
    dm->editmode[0] |= 1u << bit;
}
// Clearing the last bit leaves an empty map; no default mode takes its place, so callers can test
// with dm_exst_editmode.
void dm_set_editmode_off(DM_DATA *dm, uint32_t bit) {
    if (bit < DM_EDITMODE_MAX) dm->editmode[0] &= ~(1u << bit);
}
void dm_cpy_editmode(const uint32_t *src_map, uint32_t *dst_map) { dst_map[0] = src_map[0]; }

LOGID dm_get_audiosrc(const DM_DATA *dm) { return dm->audiosrc; }
void dm_set_audiosrc(DM_DATA *dm, LOGID id) { dm->audiosrc = id; }

// ------------------------------------------------------------- C-roll sets
static uint32_t *sel_set(DM_DATA *dm, uint8_t one) {
    // Expects a single selector bit. Anything other than DM_CSRC or DM_TMPCSRC lands on mscsrc,
    // which is why callers walk kSels instead of passing a combined mask.
    return one == DM_CSRC ? dm->csrc : one == DM_TMPCSRC ? dm->tmpcsrc : dm->mscsrc;
}
static const uint32_t *sel_set(const DM_DATA *dm, uint8_t one) {
    return one == DM_CSRC ? dm->csrc : one == DM_TMPCSRC ? dm->tmpcsrc : dm->mscsrc;
}
static constexpr uint8_t kSels[3] = {DM_CSRC, DM_TMPCSRC, DM_MSCSRC};

// Returns the union of the selected sets, or an empty set when sel is 0. out is cleared first, so
// it must not be one of the record's own sets.
void dm_get_csrc(const DM_DATA *dm, uint8_t sel, uint32_t *out) {
    out[0] = out[1] = out[2] = 0;
    for (uint8_t s : kSels)
        if (sel & s) dm_get_prt_csrc(sel_set(dm, s), out);
}
// ORs into out without clearing it. dm_get_csrc uses this to accumulate, and dm_merge_csrc to add
// to an existing set.
void dm_get_prt_csrc(const uint32_t *set, uint32_t *out) {
    for (int w = 0; w < 3; w++) out[w] |= set[w];
}
// True as soon as one of the selected sets contains the id; it need not be in all of them.
int dm_chk_csrc(const DM_DATA *dm, uint32_t id, uint8_t sel) {
    if (!id_ok(id)) return 0;
    for (uint8_t s : kSels)
        if ((sel & s) && dm_idset_chk(sel_set(dm, s), id)) return 1;
    return 0;
}
// Id 70, for example, is word 2, bit 6, so the mask is 0x40. An id out of range changes nothing.
void dm_tgl_prt_csrc(uint32_t *set, uint32_t id) {
    if (id_ok(id)) set[id / 32] ^= 1u << (id % 32);
}
// Each selected set is flipped on its own. If the id is in one set and missing from another, the
// two swap states instead of becoming equal.
void dm_tgl_csrc(DM_DATA *dm, uint32_t id, uint8_t sel) {
    for (uint8_t s : kSels)
        if (sel & s) dm_tgl_prt_csrc(sel_set(dm, s), id);
}
void dm_off_csrc(DM_DATA *dm, uint32_t id, uint8_t sel) {
    if (!id_ok(id)) return;
    for (uint8_t s : kSels)
        if (sel & s) dm_idset_off(sel_set(dm, s), id);
}
void dm_clr_csrc(DM_DATA *dm, uint8_t sel) {
    for (uint8_t s : kSels)
        if (sel & s) std::memset(sel_set(dm, s), 0, 3 * sizeof(uint32_t));
}
void dm_cpy_prt_csrc(const uint32_t *src_set, uint32_t *dst_set) {
    for (int w = 0; w < 3; w++) dst_set[w] = src_set[w];
}
// The union is built in a local buffer before anything is written, so source and destination may
// be the same record. Only one destination is written, the first match in the order csrc, tmpcsrc,
// mscsrc, and its old content is replaced.
void dm_cpy_csrc(const DM_DATA *src_dm, uint8_t src_sel, DM_DATA *dst_dm, uint8_t dst_sel) {
    uint32_t u[3];
    dm_get_csrc(src_dm, src_sel, u);
    if (dst_sel & DM_CSRC)
        dm_cpy_prt_csrc(u, dst_dm->csrc);
    else if (dst_sel & DM_TMPCSRC)
        dm_cpy_prt_csrc(u, dst_dm->tmpcsrc);
    else if (dst_sel & DM_MSCSRC)
        dm_cpy_prt_csrc(u, dst_dm->mscsrc);
}
// Adds one set to another within the record and keeps what the destination had. One source is used
// at most: with both other bits in src_sel the one tested first wins. Naming the destination as
// its own source does nothing.
void dm_merge_csrc(DM_DATA *dm, uint8_t dst_sel, uint8_t src_sel) {
    if (dst_sel & DM_CSRC) {
        if (src_sel & DM_TMPCSRC)
            dm_get_prt_csrc(dm->tmpcsrc, dm->csrc);
        else if (src_sel & DM_MSCSRC)
            dm_get_prt_csrc(dm->mscsrc, dm->csrc);
    } else if (dst_sel & DM_TMPCSRC) {
        if (src_sel & DM_CSRC)
            dm_get_prt_csrc(dm->csrc, dm->tmpcsrc);
        else if (src_sel & DM_MSCSRC)
            dm_get_prt_csrc(dm->mscsrc, dm->tmpcsrc);
    } else if (dst_sel & DM_MSCSRC) {
        if (src_sel & DM_CSRC)
            dm_get_prt_csrc(dm->csrc, dm->mscsrc);
        else if (src_sel & DM_TMPCSRC)
            dm_get_prt_csrc(dm->tmpcsrc, dm->mscsrc);
    }
}

// ----------------------------------------------------- recorder, time track
LOGID dm_get_rec(const DM_DATA *dm) { return dm->rec; }
void dm_set_rec(DM_DATA *dm, LOGID id) { dm->rec = id; }
void dm_copy_rec(DM_DATA *dst, const DM_DATA *src) { dst->rec = src->rec; }

TT_DATA *dm_get_time_track(DM_DATA *dm) { return &dm->tt_data; }
// The recorder's in point is the gate: without a valid recorder id or with status 0 the old track
// stays. Once it passes, the positions of all ids are taken, whatever their own status.
void dm_set_time_track_pos(DM_DATA *dm) {
    if (!id_ok(dm->rec) || dm->tcdata[dm->rec].inpoint.stat == 0) return;
    for (uint32_t id = 0; id < LOGID_MAX; id++) dm->tt_data.pos[id] = dm->tcdata[id].inpoint.pos;
}
// An id outside the table reads as 1000 rather than as an error.
int32_t dm_get_time_track_spd(const DM_DATA *dm, uint32_t id) {
    return id_ok(id) ? dm->tt_data.spd[id] : 1000;
}
void dm_set_time_track_spd(DM_DATA *dm, uint32_t id, int32_t spd) {
    if (id_ok(id)) dm->tt_data.spd[id] = spd;
}
void dm_copy_time_track(DM_DATA *dst, const DM_DATA *src) { dst->tt_data = src->tt_data; }

// dst keeps its own effect apart from a marked key delay, which becomes a plain one, and it loses
// its splits. The rest is taken from src; pre-read goes through the merge rule of dm_copy_prerd,
// so it may differ from the source. Only speed 1 triggers writeInitialSpeed.
void dm_copy_timecode(DM_DATA *dst, const DM_DATA *src, int speed) {
    dm_cnv_markkeydly(dst);
    dm_all_init_split_data(dst);
    dm_copy_tcdata(dst, src);
    dm_copy_unmnt_reel(dst, src);
    dm_copy_prerd(dst, src);
    dm_copy_rec(dst, src);
    dm_copy_tmpxpt(dst, src);
    dm_copy_time_track(dst, src);
    dm_copy_ms(dst, src);
    if (speed == 1) dm_env()->writeInitialSpeed();
}

// ---------------------------------------------------------------- effect
uint8_t dm_get_efftype(const DM_DATA *dm) { return dm->efftype.type; }
void dm_set_efftype(DM_DATA *dm, uint8_t type) { dm->efftype.type = type; }
uint8_t dm_get_keytype(const DM_DATA *dm) { return dm->efftype.keytype; }
void dm_set_keytype(DM_DATA *dm, uint8_t type) { dm->efftype.keytype = type; }
uint8_t dm_get_keysel(const DM_DATA *dm) { return dm->efftype.keysel; }
void dm_set_keysel(DM_DATA *dm, uint8_t sel) { dm->efftype.keysel = sel; }
LOGID dm_get_fromsrc(const DM_DATA *dm) { return dm->efftype.fromsrc; }
void dm_set_fromsrc(DM_DATA *dm, LOGID id) { dm->efftype.fromsrc = id; }
LOGID dm_get_tosrc(const DM_DATA *dm) { return dm->efftype.tosrc; }
void dm_set_tosrc(DM_DATA *dm, LOGID id) { dm->efftype.tosrc = id; }
LOGID dm_get_fgsrc(const DM_DATA *dm) { return dm->efftype.fgsrc; }
void dm_set_fgsrc(DM_DATA *dm, LOGID id) { dm->efftype.fgsrc = id; }
TCDUR *dm_get_trans(DM_DATA *dm) { return &dm->efftype.transtime; }
// Passes on field count and timecode type together, since a duration needs both.
void dm_set_trans(DM_DATA *dm, const TCDUR *d) { TcSetDurData(&dm->efftype.transtime, d->tcfield, d->tctype); }
TCDUR *dm_get_keytrans(DM_DATA *dm) { return &dm->efftype.keytranstime; }
void dm_set_keytrans(DM_DATA *dm, const TCDUR *d) {
    TcSetDurData(&dm->efftype.keytranstime, d->tcfield, d->tctype);
}
TCDUR *dm_get_keydly(DM_DATA *dm) { return &dm->efftype.keydly; }
void dm_set_keydly(DM_DATA *dm, const TCDUR *d) { TcSetDurData(&dm->efftype.keydly, d->tcfield, d->tctype); }

// Cut keys are left out because they have no transition. A mix-in key gives 1; a cut-in key, or a
// plain mix effect, gives 0.
int dm_chk_keytrans(const DM_DATA *dm) {
    const EFFTYPE &e = dm->efftype;
    return e.type == DM_EFF_KEY && e.keytype != DM_KEY_CUT_IN && e.keytype != DM_KEY_CUT_OUT ? 1 : 0;
}
// A range test on the order of the DM_KEY_ values: cut, mix, NAM, SMIX and wipe in (0 to 4) may
// have a delay, while fade in (5) and the out keys may not.
int dm_chk_keydly(const DM_DATA *dm) {
    return dm->efftype.type == DM_EFF_KEY && dm->efftype.keytype <= DM_KEY_WIPE_IN ? 1 : 0;
}
int dm_chk_keywipe(const DM_DATA *dm) {
    const EFFTYPE &e = dm->efftype;
    return e.type == DM_EFF_KEY && (e.keytype == DM_KEY_WIPE_IN || e.keytype == DM_KEY_WIPE_OUT) ? 1 : 0;
}
void dm_get_markkeydly(const DM_DATA *dm, LOGID *src_out, TCPOS *pos_out) {
    *src_out = dm->efftype.markkeysrc;
    *pos_out = dm->efftype.markkeypos;
}
// Stores the mark only; keydly is not recalculated here.
void dm_set_markkeydly(DM_DATA *dm, LOGID src, const TCPOS *pos) {
    dm->efftype.markkeysrc = src;
    TcSetPosData(&dm->efftype.markkeypos, pos->tcfield, pos->tctype);
}
// Resets delay and mark together, so that no mark outlives the delay it belongs to. The position
// -1 goes with the "no mark" id, and both timecodes take the current system rate.
void dm_clr_keydly(DM_DATA *dm) {
    TcSetDurData(&dm->efftype.keydly, 0, rate());
    dm->efftype.markkeysrc = LOGID_PGM_MAX;
    TcSetPosData(&dm->efftype.markkeypos, -1, rate());
}
// A delay without a mark is left untouched.
void dm_clr_markkeydly(DM_DATA *dm) {
    if (dm->efftype.markkeysrc != LOGID_PGM_MAX) dm_clr_keydly(dm);
}
// Turns a marked delay into a plain one: the length stays, the mark goes. The duration must be
// saved first because dm_clr_keydly zeroes it. It is put back only if the current effect may have
// a key delay, otherwise it stays 0.
void dm_cnv_markkeydly(DM_DATA *dm) {
    if (dm->efftype.markkeysrc == LOGID_PGM_MAX) return;
    TCDUR old = dm->efftype.keydly;
    dm_clr_keydly(dm);
    if (dm_chk_keydly(dm)) dm->efftype.keydly = old;
}
uint8_t dm_get_wipedir(const DM_DATA *dm) { return dm->efftype.wipeparam.direction; }
void dm_set_wipedir(DM_DATA *dm, uint8_t dir) { dm->efftype.wipeparam.direction = dir; }
uint16_t dm_get_wipeptn(const DM_DATA *dm) { return dm->efftype.wipeparam.pattern; }
void dm_set_wipeptn(DM_DATA *dm, uint16_t ptn) { dm->efftype.wipeparam.pattern = ptn; }
void dm_cpy_effdata(const DM_DATA *src_dm, DM_DATA *dst_dm) { dst_dm->efftype = src_dm->efftype; }

// ---------------------------------------------------------------- splits
static bool side_ok(int n) { return n == 0 || n == 1; }

// n picks one of the two split records and other values are ignored. Zeroing is not enough for the
// mark, since 0 is a usable id and position, so both get their "no mark" values afterwards.
void dm_init_split_data(DM_DATA *dm, int n) {
    if (!side_ok(n)) return;
    std::memset(&dm->splitdata[n], 0, sizeof dm->splitdata[n]);
    dm->splitdata[n].marksrc = LOGID_PGM_MAX;
    dm->splitdata[n].markpos.tcfield = -1;
}
// Zeroes only the length; status, timecode type, channel durations and mark survive.
void dm_init_split_set_data(DM_DATA *dm, int n) {
    if (side_ok(n)) dm->splitdata[n].single_dur.tcfield = 0;
}
void dm_init_mlt_split_set_data(DM_DATA *dm, int n, int ch) {
    if (side_ok(n) && ch >= 0 && ch < DM_SPLIT_AUDIO_MAX) dm->splitdata[n].multi_dur[ch].tcfield = 0;
}
// Drops the mark but keeps the durations and status.
void dm_init_split_mark_data(DM_DATA *dm, int n) {
    if (!side_ok(n)) return;
    dm->splitdata[n].marksrc = LOGID_PGM_MAX;
    dm->splitdata[n].markpos.tcfield = -1;
}
// A base above 1 reads the video slot, which keeps the index inside the two-element array.
uint8_t dm_get_split_data_stat(const DM_DATA *dm, int n) {
    if (!side_ok(n)) return 0;
    return dm->splitdata[n].splitdatastat[dm->dmbase > 1 ? 0 : dm->dmbase];
}
void dm_set_split_data_stat(DM_DATA *dm, int n, uint8_t stat) {
    if (!side_ok(n)) return;
    uint8_t *s = dm->splitdata[n].splitdatastat;
    // Status 1 and 2 are shared by both bases, so they are written to both slots even from the
    // video base. With base 0, a status of 2 gives {2, 2}, while 3 changes slot 0 only.
    const bool both = stat == 1 || stat == 2;
    if (dm->dmbase == 1) {
        // The audio base writes both slots whatever the status is.
        s[0] = s[1] = stat;
    } else if (dm->dmbase == 0) {
        s[0] = stat;
        if (both) s[1] = stat;
    } else if (both) {
        s[1] = stat;
    }
}
// Points into the record, so writes through it change the edit. It is null when n is not 0 or 1.
TCDUR *dm_get_split_dur(DM_DATA *dm, int n) { return side_ok(n) ? &dm->splitdata[n].single_dur : nullptr; }
void dm_set_split_dur(DM_DATA *dm, int n, const TCDUR *d) {
    if (side_ok(n)) TcSetDurData(&dm->splitdata[n].single_dur, d->tcfield, d->tctype);
}
// Null for a bad side as well as for a channel outside 0 to 15, so callers must check before using
// it.
TCDUR *dm_get_mlt_split_dur(DM_DATA *dm, int n, int ch) {
    return side_ok(n) && ch >= 0 && ch < DM_SPLIT_AUDIO_MAX ? &dm->splitdata[n].multi_dur[ch] : nullptr;
}
void dm_set_mlt_split_dur(DM_DATA *dm, int n, int ch, const TCDUR *d) {
    if (side_ok(n) && ch >= 0 && ch < DM_SPLIT_AUDIO_MAX)
        TcSetDurData(&dm->splitdata[n].multi_dur[ch], d->tcfield, d->tctype);
}
LOGID dm_get_mark_split_src(const DM_DATA *dm, int n) {
    // A bad side looks the same as a side without a mark.
    return side_ok(n) ? dm->splitdata[n].marksrc : static_cast<LOGID>(LOGID_PGM_MAX);
}
void dm_set_mark_split_src(DM_DATA *dm, int n, LOGID id) {
    if (side_ok(n)) dm->splitdata[n].marksrc = id;
}
TCPOS *dm_get_mark_split_pos(DM_DATA *dm, int n) { return side_ok(n) ? &dm->splitdata[n].markpos : nullptr; }
void dm_set_mark_split_pos(DM_DATA *dm, int n, const TCPOS *p) {
    if (side_ok(n)) TcSetPosData(&dm->splitdata[n].markpos, p->tcfield, p->tctype);
}
void dm_all_init_split_data(DM_DATA *dm) {
    dm_init_split_data(dm, 0);
    dm_init_split_data(dm, 1);
}

// ----------------------------------------------------------- master / sub
uint32_t dm_adjst_ms_id(uint32_t id) {
    // Ids 0 to 12 map to themselves.
    if (id <= LOGID_P12) return id;
    // Closes the gap in the id range: id 21 becomes entry 13 and id 41 becomes entry 33, the last
    // one.
    if (id >= LOGID_UNMNT1 && id <= LOGID_UNMNT21) return id - 8;
    return LOGID_PGM_MAX;
}
// Returns the raw byte, disable bit included; 0 stands for no setting as well as for an id without
// an entry.
uint8_t dm_get_ms_data(const DM_DATA *dm, uint32_t id) {
    uint32_t e = dm_adjst_ms_id(id);
    return e < DM_MS_MAX ? dm->ms.data[e] : 0;
}
void dm_set_ms_data(DM_DATA *dm, uint32_t id, uint8_t value) {
    uint32_t e = dm_adjst_ms_id(id);
    if (e < DM_MS_MAX) dm->ms.data[e] = value;
}
// The whole byte is compared, so a disabled entry such as 0x81 fails although its setting is 1.
int dm_chk_ms_en(const DM_DATA *dm, uint32_t id) {
    uint8_t v = dm_get_ms_data(dm, id);
    return v == 1 || v == 2 ? 1 : 0;
}
// Flips bit 7 and keeps the setting, so 0x01 becomes 0x81 and later returns to 0x01. An entry with
// no setting is left alone. The id serves directly as index because 0 to 12 map to themselves.
void dm_tgl_ms_en_dis(DM_DATA *dm, uint32_t id) {
    if (id > LOGID_P12) return;
    if (dm->ms.data[id] & 0x7F) dm->ms.data[id] ^= 0x80;
}
// One disabled entry is enough to make the call enable everything; only if none is disabled does
// it disable them all. Settings 0x01, 0x82, 0x00 become 0x01, 0x02, 0x00, and a second call gives
// 0x81, 0x82, 0x00.
void dm_all_tgl_ms_en_dis(DM_DATA *dm) {
    bool any_disabled = false;
    for (uint32_t e = 0; e <= LOGID_P12; e++)
        if ((dm->ms.data[e] & 0x7F) && (dm->ms.data[e] & 0x80)) any_disabled = true;
    // The decision is complete before this loop changes anything, so all entries end up in the
    // same state.
    for (uint32_t e = 0; e <= LOGID_P12; e++) {
        // Entries without a setting must not pick up the disable bit.
        if (!(dm->ms.data[e] & 0x7F)) continue;
        if (any_disabled)
            dm->ms.data[e] &= 0x7F;
        else
            dm->ms.data[e] |= 0x80;
    }
}
void dm_all_clr_ms(DM_DATA *dm) { std::memset(&dm->ms, 0, sizeof dm->ms); }
void dm_copy_ms(DM_DATA *dst, const DM_DATA *src) { dst->ms = src->ms; }

// ------------------------------------------------------------------ notes
NOTEDATA *dm_get_note(DM_DATA *dm) { return dm ? &dm->note : nullptr; }
void dm_copy_note(DM_DATA *dst, const DM_DATA *src) { dst->note = src->note; }

// -------------------------------------------------------------------- CCR
static bool ch_ok(int ch) { return ch == 0 || ch == 1; }
// Compares at most 7 bytes and stops at a zero, so full-length names without a terminator work
// too.
static bool reel_eq(const uint8_t *a, const uint8_t *b) { return std::strncmp((const char *)a, (const char *)b, 7) == 0; }

CCRDATA *dm_get_ccrdata(DM_DATA *dm) { return &dm->ccrdata; }
// The channel is checked before it is used as a shift count.
int dm_chk_ccr_valid(const DM_DATA *dm, int ch) { return ch_ok(ch) && (dm->ccrdata.valid >> ch) & 1 ? 1 : 0; }
void dm_set_ccr_valid(DM_DATA *dm, int ch) {
    if (ch_ok(ch)) dm->ccrdata.valid |= static_cast<uint8_t>(1u << ch);
}
// Only the valid bit goes; the reel name and control data stay in memory. Ask dm_chk_ccr_valid
// before relying on them.
void dm_clr_ccr_valid(DM_DATA *dm, int ch) {
    if (ch_ok(ch)) dm->ccrdata.valid &= static_cast<uint8_t>(~(1u << ch));
}
CCRCH *dm_get_ccr_data(DM_DATA *dm, int ch) { return ch_ok(ch) ? &dm->ccrdata.ccr[ch] : nullptr; }
uint8_t *dm_get_ccr_reel(DM_DATA *dm, int ch) { return ch_ok(ch) ? dm->ccrdata.ccr[ch].reel : nullptr; }
uint8_t *dm_get_ccr_ctldata(DM_DATA *dm, int ch) { return ch_ok(ch) ? dm->ccrdata.ccr[ch].ctldata : nullptr; }
// A stale name in an invalid channel does not match.
int dm_chk_ccr_reel(const DM_DATA *dm, int ch, const uint8_t *reel) {
    return dm_chk_ccr_valid(dm, ch) && reel_eq(dm->ccrdata.ccr[ch].reel, reel) ? 1 : 0;
}
// Stops at the first match, which suffices because dm_set_ccr_reel_ctldata never leaves the same
// reel valid in both channels.
void dm_clr_ccr_reel(DM_DATA *dm, const uint8_t *reel) {
    for (int ch = 0; ch < 2; ch++)
        if (dm_chk_ccr_reel(dm, ch, reel)) {
            dm_clr_ccr_valid(dm, ch);
            return;
        }
}
void dm_set_ccr_reel_ctldata(DM_DATA *dm, int ch, const uint8_t *reel, const uint8_t *ctl) {
    if (!ch_ok(ch)) return;
    // Must come before the valid bit is set. If this same channel already holds the reel, clearing
    // afterwards would invalidate the new data; if the other channel holds it, that copy is
    // dropped.
    dm_clr_ccr_reel(dm, reel);
    dm_set_ccr_valid(dm, ch);
    CCRCH &c = dm->ccrdata.ccr[ch];
    // The name is wiped before the copy, so reel must not point into this channel's own buffer.
    std::memset(c.reel, 0, sizeof c.reel);
    // A 7-character name fills the field and leaves no terminator.
    std::strncpy((char *)c.reel, (const char *)reel, 7);
    // Reads the full 288 bytes, so the caller's buffer must be at least that long.
    std::memcpy(c.ctldata, ctl, sizeof c.ctldata);
}
void dm_clr_all_ccrdata(DM_DATA *dm) { std::memset(&dm->ccrdata, 0, sizeof dm->ccrdata); }
void dm_copy_ccrdata(DM_DATA *dst, const DM_DATA *src) { dst->ccrdata = src->ccrdata; }

// ------------------------------------------------- temporary crosspoints
TMPXPT *dm_get_tmpxpt(DM_DATA *dm, uint32_t id) { return id_ok(id) ? &dm->tmpxpt[id] : nullptr; }
// An id out of range reads as 0xFFFF, the same as no temporary crosspoint.
uint16_t dm_get_swer_tmpxpt(const DM_DATA *dm, uint32_t id) { return id_ok(id) ? dm->tmpxpt[id].swer : 0xFFFF; }
uint16_t dm_get_mixer_tmpxpt(const DM_DATA *dm, uint32_t id) { return id_ok(id) ? dm->tmpxpt[id].mixer : 0xFFFF; }
// Keeps only a deviation from the regular crosspoint: if xpt equals what the environment reports
// for this id, the entry becomes 0xFFFF. The comparison is made now and is not repeated if the
// regular crosspoint changes later.
void dm_set_swer_tmpxpt(DM_DATA *dm, uint32_t id, uint16_t xpt) {
    if (!id_ok(id)) return;
    dm->tmpxpt[id].swer = xpt == dm_env()->swtchr_xpt(id) ? 0xFFFF : xpt;
}
// Same rule as for the switcher, but measured against the mixer's crosspoint.
void dm_set_mixer_tmpxpt(DM_DATA *dm, uint32_t id, uint16_t xpt) {
    if (!id_ok(id)) return;
    dm->tmpxpt[id].mixer = xpt == dm_env()->mixer_xpt(id) ? 0xFFFF : xpt;
}
void dm_clr_tmpxpt(DM_DATA *dm, uint32_t id) {
    if (!id_ok(id)) return;
    dm->tmpxpt[id].swer = 0xFFFF;
    dm->tmpxpt[id].mixer = 0xFFFF;
}
void dm_clr_all_swer_tmpxpt(DM_DATA *dm) {
    // Zero would be taken as a crosspoint number, so the table is filled with 0xFFFF instead of
    // being zeroed.
    for (TMPXPT &t : dm->tmpxpt) t.swer = 0xFFFF;
}
void dm_clr_all_mixer_tmpxpt(DM_DATA *dm) {
    for (TMPXPT &t : dm->tmpxpt) t.mixer = 0xFFFF;
}
void dm_clr_all_tmpxpt(DM_DATA *dm) {
    dm_clr_all_swer_tmpxpt(dm);
    dm_clr_all_mixer_tmpxpt(dm);
}
void dm_copy_tmpxpt(DM_DATA *dst, const DM_DATA *src) { std::memcpy(dst->tmpxpt, src->tmpxpt, sizeof dst->tmpxpt); }

// ------------------------------------------------------- FM file data
FMFILEDATA *dm_get_fmfiledata(DM_DATA *dm, uint32_t id) {
    // Null for ids outside the FM range; the accessors below turn that into a default value or a
    // no-op.
    return id >= LOGID_FM1 && id <= LOGID_FM8 ? &dm->fmfiledata[id - LOGID_FM1] : nullptr;
}
FMFILEDATA *dm_get_valid_fmfiledata(DM_DATA *dm, uint32_t id) {
    FMFILEDATA *e = dm_get_fmfiledata(dm, id);
    // The null test has to come first: it also proves that the id is a valid index for devfile.
    return e && dm->devfile[id][0] ? e : nullptr;
}
// The board number is kept on purpose of the other resets too: they all go through this function.
void dm_clr_fmfiledata(FMFILEDATA *e) {
    e->attr = 0;
    e->dur = -1;
}
// A null source clears attributes and duration but leaves dst's board as it was.
void dm_cpy_fmfiledata(FMFILEDATA *dst, const FMFILEDATA *src) {
    if (!src) {
        dm_clr_fmfiledata(dst);
        return;
    }
    *dst = *src;
    // Loop and duration count only together with bit 2. An attr of 0x9 is stored as 0x1 with
    // duration -1, while 0xC keeps both.
    if (!(dst->attr & 0x4)) {
        dst->attr &= static_cast<uint16_t>(~0x8u);
        dst->dur = -1;
    }
}
void dm_all_clr_fmfiledata(DM_DATA *dm) {
    for (FMFILEDATA &e : dm->fmfiledata) dm_clr_fmfiledata(&e);
}
uint16_t dm_get_fmfiledata_attr(DM_DATA *dm, uint32_t id) {
    FMFILEDATA *e = dm_get_fmfiledata(dm, id);
    return e ? e->attr : 0;
}
void dm_set_fmfiledata_attr(DM_DATA *dm, uint32_t id, uint16_t attr) {
    if (FMFILEDATA *e = dm_get_fmfiledata(dm, id)) e->attr = attr;
}
uint8_t dm_get_fmfiledata_board(DM_DATA *dm, uint32_t id) {
    FMFILEDATA *e = dm_get_fmfiledata(dm, id);
    return e ? e->board : 0;
}
void dm_set_fmfiledata_board(DM_DATA *dm, uint32_t id, uint8_t board) {
    if (FMFILEDATA *e = dm_get_fmfiledata(dm, id)) e->board = board;
}
// Looks at the loop bit alone, without checking bit 2.
int dm_get_fmfiledata_loop(DM_DATA *dm, uint32_t id) {
    FMFILEDATA *e = dm_get_fmfiledata(dm, id);
    return e && (e->attr & 0x8) ? 1 : 0;
}
// Works even when bit 2 is off, but the loop bit then disappears at the next dm_store_fmfiledata
// or dm_cpy_fmfiledata.
void dm_tgl_fmfiledata_loop(DM_DATA *dm, uint32_t id) {
    if (FMFILEDATA *e = dm_get_fmfiledata(dm, id)) e->attr ^= 0x8;
}
// -1 means no duration and is also the answer for an id outside the FM range.
int32_t dm_get_fmfiledata_dur(DM_DATA *dm, uint32_t id) {
    FMFILEDATA *e = dm_get_fmfiledata(dm, id);
    return e ? e->dur : -1;
}
void dm_set_fmfiledata_dur(DM_DATA *dm, uint32_t id, int32_t dur) {
    if (FMFILEDATA *e = dm_get_fmfiledata(dm, id)) e->dur = dur;
}
void dm_clr_fmfiledata_dur(DM_DATA *dm, uint32_t id) { dm_set_fmfiledata_dur(dm, id, -1); }
// Tidies the FM entries in place. Those without a file are cleared, and those with a file but
// without bit 2 lose loop and duration, the same rule as in dm_cpy_fmfiledata. Entries with a file
// and bit 2 are left as they are.
void dm_store_fmfiledata(DM_DATA *dm) {
    for (uint32_t id = LOGID_FM1; id <= LOGID_FM8; id++) {
        FMFILEDATA *e = &dm->fmfiledata[id - LOGID_FM1];
        // An empty name, seen by its first byte, means no file.
        if (!dm->devfile[id][0]) {
            dm_clr_fmfiledata(e);
        } else if (!(e->attr & 0x4)) {
            e->attr &= static_cast<uint16_t>(~0x8u);
            e->dur = -1;
        }
    }
}
