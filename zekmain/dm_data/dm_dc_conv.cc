// A recalled edit (its DC record) converted back into the edit record, so
// that the operator can change and record it again. The DC of the edit
// recalled last is kept in Rcl_Ed_Dc.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_env.h"
#include "zekmain/dm_data/dm_lib.h"

namespace {

uint8_t frame_rate() { return static_cast<uint8_t>(dm_env()->frame_rate()); }

// Types a bare field count by the editor's current frame rate. The transition, key and split times
// of the DC need this, as they bring no timecode type of their own.
void set_dur(TCDUR *d, int32_t fields) { TcSetDurData(d, fields, frame_rate()); }

// The timecodes of one id from its DC source record, or cleared without one.
void conv_times(DM_DATA *dm, uint32_t k, const DC_SRC *s)
{
    TCDATA &t = dm->tcdata[k];
    if (s == nullptr) {
        t.inpoint.stat = t.outpoint.stat = t.duration.stat = 0;
        t.inpoint.field = t.outpoint.field = 0;
        TcSetPosData(&t.inpoint.pos, -1, 0);
        TcSetPosData(&t.outpoint.pos, -1, 0);
        TcSetDurData(&t.duration.dur, -1, 0);
        t.dmcdata.validflag = 0;
        t.dmcdata.dmc_type = 0;
        t.dmcdata.dmcspeed = 1000;
        return;
    }
    const DC_TIME &tm = s->time;
    t.inpoint.stat = t.outpoint.stat = t.duration.stat = DM_TCSTAT_SET;
    TcSetPosData(&t.inpoint.pos, tm.in, tm.tctype);
    TcSetPosData(&t.outpoint.pos, tm.out, tm.tctype);
    TcSetDurData(&t.duration.dur, tm.dur, tm.tctype);
    t.inpoint.field = tm.in_type;
    t.outpoint.field = tm.out_type;
    if (tm.set_map & DC_SET_DMC) {
        t.dmcdata.validflag = 1;
        t.dmcdata.dmc_type = tm.dmctype;
        t.dmcdata.dmcspeed = tm.dmc;
    } else {
        t.dmcdata.validflag = 0;
        t.dmcdata.dmc_type = 0;
        t.dmcdata.dmcspeed = 1000;
    }
    // Only ids that dm_chk_is_unmnt accepts take their reel name from the DC; the rest keep the
    // name already in the record. dm_dc_conv_tc clears the unmounted names beforehand.
    if (dm_chk_is_unmnt(k))
        std::memcpy(dm->tcreel[k], s->reel, sizeof dm->tcreel[k]);
}

// The record s must be the one whose id equals k: device file and FM data are stored under k, but
// the four steps at the end store under s->id. dm_dc_conv_tc picks s by that match.
void conv_source(DM_DATA *dm, uint32_t k, const DC_SRC *s)
{
    dm_cpy_dev_file(dm->devfile[k], reinterpret_cast<const uint8_t *>(s->devfile));
    if (dm->devfile[k][0] != 0) {
        FMFILEDATA *fm = dm_get_fmfiledata(dm, k);
        if (fm != nullptr)
            dm_cpy_fmfiledata(fm, &s->fmfile);
    }
    dm_dc_conv_dmcevt(dm, s);
    dm_dc_conv_vproc(dm, s);
    dm_dc_conv_swvp(dm, s);
    dm_dc_conv_tmpxpt(dm, s);
}

// The first record with this id wins, the recorder's before the A-roll, B-roll, audio and C-roll.
// An id found in none of them gives 0.
uint8_t ms_of(const DC_DATA *dc, uint32_t id)
{
    const DC_BKG &b = dc->bkg;
    for (const DC_SRC *s : {&b.rec, &b.aroll, &b.broll, &b.audio})
        if (s->id == id)
            return s->ms;
    // The C-roll table is indexed by id, and an entry counts only when it holds its own index:
    // croll[5] is used for id 5 only if croll[5].id is 5.
    if (id < LOGID_MAX && b.croll[id].id == id)
        return b.croll[id].ms;
    return 0;
}

} // namespace

// ---------------------------------------------------------------- steps

void dm_dc_conv_prerd(DM_DATA *dm, const DC_DATA *dc) { dm->preread = (dc->edt_sts & DC_STS_PREREAD) ? 1 : 0; }

void dm_dc_conv_edittag(DM_DATA *dm, const DC_DATA *dc)
{
    dm->edittag = (dm->edittag & ~(DM_EDITTAG_RECORDED | DM_EDITTAG_IP_MOD | DM_EDITTAG_EFF_SEND |
                                   DM_EDITTAG_SWVP_SEND | DM_EDITTAG_SWVP_R_SEND)) |
                  (dc->edt_tag & DM_EDITTAG_RECORDED);
}

// The map is built from nothing, so no mode of the edit held before survives. Type 1 with v_map 1
// and a_map 0x5 gives the video bit and the bits AUDIO1 and AUDIO1 + 2. A type outside 1 to 3
// gives an empty map.
void dm_dc_conv_edit_mode(DM_DATA *dm, const DC_DATA *dc)
{
    uint32_t map = 0;
    switch (dc->emd.type) {
    case 1:
        if (dc->emd.v_map & 1u)
            map |= 1u << DM_EDITMODE_VIDEO;
        for (uint32_t k = 0; k < 16; ++k)
            if ((dc->emd.a_map >> k) & 1u)
                map |= 1u << (DM_EDITMODE_AUDIO1 + k);
        break;
    case 2:
        map = 1u << DM_EDITMODE_ASSEMBLE;
        break;
    case 3:
        map = 1u << DM_EDITMODE_1STEDIT;
        break;
    default:
        break;
    }
    dm->editmode[0] = map;
}

void dm_dc_conv_eff_type(DM_DATA *dm, const DC_DATA *dc)
{
    const DC_BKG &b = dc->bkg;
    EFFTYPE &e = dm->efftype;
    e.type = b.eff_typ;
    e.fromsrc = b.aroll.id;
    // Has to come before the switch, which stores a delay only for a key that has one; an old
    // delay would otherwise stay in a cut or mix.
    dm_clr_keydly(dm);
    switch (e.type) {
    case DM_EFF_CUT:
        e.tosrc = LOGID_PGM_MAX;
        break;
    case DM_EFF_WIPE:
        e.wipeparam.pattern = b.tran.ptrn;
        e.wipeparam.direction = b.tran.dir;
        [[fallthrough]];
    case DM_EFF_MIX:
    case DM_EFF_SMIX:
    case DM_EFF_NAM:
        set_dur(&e.transtime, b.tran.rate);
        e.tosrc = b.broll.id;
        break;
    case DM_EFF_MAN:
        e.tosrc = b.broll.id;
        break;
    case DM_EFF_KEY:
        e.tosrc = b.broll.id;
        e.keytype = b.key.type;
        e.keysel = b.key.sel;
        // The three key checks are given nothing but dm, so type, keytype and keysel must be
        // stored before them. The DC has one transition rate, which for a key goes to keytranstime
        // instead of transtime.
        if (dm_chk_keytrans(dm))
            set_dur(&e.keytranstime, b.tran.rate);
        if (dm_chk_keydly(dm))
            set_dur(&e.keydly, b.key.delay);
        if (dm_chk_keywipe(dm)) {
            e.wipeparam.pattern = b.tran.ptrn;
            e.wipeparam.direction = b.tran.dir;
        }
        break;
    default:
        break;
    }
}

// Timecodes, device files, FM data and the per-source records of every id:
// its A-roll, B-roll, audio or C-roll record (in that order), the recorder's
// record overriding for the recorder id.
void dm_dc_conv_tc(DM_DATA *dm, const DC_DATA *dc)
{
    const DC_BKG &b = dc->bkg;
    // The loop fills in sources only for ids that have a record in the DC, so the old ones are
    // cleared first and can't mix with the recalled ones.
    dm_clr_csrc(dm, DM_CSRC | DM_TMPCSRC | DM_MSCSRC);
    dm_clr_unmnt_reel(dm);
    dm_all_clr_dev_file(dm);
    dm_all_clr_fmfiledata(dm);
    dm_dmcevt_all_clr(dm);
    dm_clr_all_vproc(dm);
    dm_clr_all_swvp(dm);
    dm_clr_all_tmpxpt(dm);
    for (uint32_t k = 0; k < LOGID_MAX; ++k) {
        const DC_SRC *s = nullptr;
        // An id in several roles takes the first match: a source that is both A-roll and audio
        // gets the A-roll record. An id with one of these roles is not put in the C-source set.
        if (b.aroll.id == k)
            s = &b.aroll;
        else if (b.broll.id == k)
            s = &b.broll;
        else if (b.audio.id == k)
            s = &b.audio;
        else if (b.croll[k].id == k) {
            s = &b.croll[k];
            // Toggling amounts to switching on here, because the set was emptied above and each id
            // is visited once.
            dm_tgl_csrc(dm, k, DM_CSRC);
        }
        if (s != nullptr)
            conv_source(dm, k, s);
        // Only device file, tmpxpt and times are overridden. If rec.id and aroll.id are both 3, id
        // 3 keeps the DMC events of the A-roll record but gets the recorder's in, out and
        // duration.
        if (b.rec.id == k) {
            dm_cpy_dev_file(dm->devfile[k], reinterpret_cast<const uint8_t *>(b.rec.devfile));
            dm_dc_conv_tmpxpt(dm, &b.rec);
            s = &b.rec;
        }
        conv_times(dm, k, s);
    }
}

void dm_dc_conv_split_data(SPLITDATA *split, const DC_SPLIT_INF *info)
{
    // A type not listed below leaves both status bytes 0. The 1 and 3 in splitdatastat[0] stand
    // for one duration and one per audio channel, as in dm_recalc_split_data.
    std::memset(split, 0, sizeof *split);
    switch (info->type) {
    case 1:
    case 3:
        split->splitdatastat[0] = 1;
        split->splitdatastat[1] = 1;
        set_dur(&split->single_dur, info->dur);
        break;
    case 2:
    case 4:
        split->splitdatastat[0] = 3;
        split->splitdatastat[1] = 1;
        for (int ch = 0; ch < DM_SPLIT_AUDIO_MAX; ++ch)
            set_dur(&split->multi_dur[ch], info->m_dur[ch]);
        break;
    default:
        break;
    }
    // After the memset these would read as source 0 and time 0, both valid values, so the absence
    // of a mark is written out.
    split->marksrc = LOGID_PGM_MAX;
    split->markpos.tcfield = -1;
}

void dm_dc_conv_split(DM_DATA *dm, const DC_DATA *dc)
{
    dm_dc_conv_split_data(&dm->splitdata[0], &dc->bkg.split.info[0]);
    dm_dc_conv_split_data(&dm->splitdata[1], &dc->bkg.split.info[1]);
}

void dm_dc_conv_swevt(DM_DATA *dm, const DC_DATA *dc)
{
    SWEVTDATA &d = dm->swevt;
    std::memset(&d, 0, sizeof d);
    uint32_t n = 0;
    // The bound is tested before the entry is read, so a full list needs no end mark. Two events
    // followed by an undefined one give a count of 2, and entries after the gap are not copied.
    while (n < DM_EVT_MAX && dc->sw_event[n].type != DM_SWEVT_TYP_UNDEF) {
        d.swer[n] = dc->sw_event[n];
        ++n;
    }
    d.cnt = static_cast<uint8_t>(n);
    d.enbl = 0;
}

void dm_dc_conv_mxevt(DM_DATA *dm, const DC_DATA *dc)
{
    MXEVTDATA &d = dm->mxevt;
    std::memset(&d, 0, sizeof d);
    uint32_t n = 0;
    while (n < DM_EVT_MAX && dc->mx_event[n].type != DM_MXEVT_TYP_UNDEF) {
        d.mixer[n] = dc->mx_event[n];
        ++n;
    }
    d.cnt = static_cast<uint8_t>(n);
    d.enbl = 0;
}

void dm_dc_conv_evt(DM_DATA *dm, const DC_DATA *dc)
{
    dm_clr_evt(dm, 0x7);
    dm_set_evt(dm, dc->event.map & 0x7);
    dm_set_reg_path(dm, dc_get_reg_name(dc));
    dm_dc_conv_swevt(dm, dc);
    dm_dc_conv_mxevt(dm, dc);
}

void dm_dc_conv_dmcevt(DM_DATA *dm, const DC_SRC *src)
{
    const uint32_t id = src->id;
    if (id >= LOGID_MAX)
        return;
    DMCEVTDATA &d = dm->dmcevt[id];
    uint32_t n = 0;
    // The target is not zeroed here, unlike the switcher and mixer lists. Entries from cnt on keep
    // their old contents; on the way through dm_dc_conv_tc they have been cleared before.
    while (n < DM_EVT_MAX && src->dmcevt[n].type != DM_DMCEVT_TYP_UNDEF) {
        d.dmc[n] = src->dmcevt[n];
        ++n;
    }
    d.cnt = static_cast<uint8_t>(n);
    if (id >= LOGID_PP && id <= LOGID_VQE8)
        d.regno = src->regno;
}

void dm_dc_conv_vproc(DM_DATA *dm, const DC_SRC *src)
{
    VPROCDATA *v = dm_get_vproc(dm, src->id);
    if (v != nullptr)
        *v = src->vproc;
}

void dm_dc_conv_swvp(DM_DATA *dm, const DC_SRC *src)
{
    SWVPDATA *v = dm_get_swvp(dm, src->id);
    if (v != nullptr)
        dm_set_swvp(&src->swvp, v);
}

void dm_dc_conv_tmpxpt(DM_DATA *dm, const DC_SRC *src)
{
    if (src->id < LOGID_MAX)
        dm->tmpxpt[src->id] = src->tmpxpt;
}

void dm_dc_conv_gpi(DM_DATA *dm, const DC_DATA *dc)
{
    for (uint32_t p = 0; p < DM_GPI_PORT_MAX; ++p) {
        const DC_GPI_PORT &dp = dc->gpi.port[p];
        GPIDATA &g = dm->gpidata[p];
        g.cont = dp.data_ctrl;
        g.enbl = dp.exec_ctrl;
        for (uint32_t e = 0; e < DM_GPI_EVT_MAX; ++e) {
            const DC_GPI_EVENT &de = dp.event[e];
            GPIEVT &ge = g.gpievt[e];
            ge.refpoint = de.ref_point;
            ge.tapetime = de.abs_time;
            ge.reftime = de.rel_time;
            // The source is used only with reference point 1. Otherwise LOGID_PGM_MAX goes in,
            // whatever id the DC holds.
            ge.source = de.ref_point == 1 ? de.source : uint32_t(LOGID_PGM_MAX);
            // Counts of 0 and 1 both mean no repeat and become 0, with one second as the interval.
            // A count of 3 stays 3 and keeps its own interval.
            if (de.repeat < 2) {
                ge.repeat = 0;
                ge.interval = dm_one_second();
            } else {
                ge.repeat = de.repeat;
                ge.interval = de.interval;
            }
        }
    }
}

void dm_dc_conv_note(DM_DATA *dm, const DC_DATA *dc)
{
    std::memset(&dm->note, 0, sizeof dm->note);
    const uint32_t rows = dc->note.line < uint32_t(DM_NOTE_ROW_MAX) ? dc->note.line : uint32_t(DM_NOTE_ROW_MAX);
    dm->note.row_cnt = static_cast<uint8_t>(rows);
    for (uint32_t r = 0; r < rows; ++r)
        std::memcpy(dm->note.data[r], dc->note.data[r], DM_NOTE_COL_MAX);
}

void dm_dc_conv_ms(DM_DATA *dm, const DC_DATA *dc)
{
    // Each id visited is written, so one without a record in the DC gets 0 and no old value stays.
    // Ids between P12 and the first unmounted one are left alone.
    for (uint32_t id = 0; id <= LOGID_UNMNT21; ++id) {
        if (id > LOGID_P12 && id < LOGID_UNMNT1)
            continue;
        dm_set_ms_data(dm, id, ms_of(dc, id));
    }
}

void dm_dc_conv_ccr(DM_DATA *dm, const DC_DATA *dc) { dm->ccrdata = dc->ccrdata; }

int dm_dc_conv_keyevt(DM_DATA *dm, const DC_DATA *dc)
{
    if (dm == nullptr || dc == nullptr)
        return -1;
    for (uint32_t r = 0; r < DM_KEYEVT_RGN_MAX; ++r) {
        for (uint32_t k = 0; k < DM_KEY_MAX; ++k) {
            const DC_KEYEVT_KEYER &dk = dc->key_event.keyer[r][k];
            KEYEVTDATA &d = dm->keyevt[r][k];
            d.cont = dk.data_ctrl;
            d.enbl = dk.exec_ctrl;
            for (uint32_t e = 0; e < DM_KEYEVT_EVT_MAX; ++e) {
                const DC_KEYEVT_EVENT &de = dk.event[e];
                KEYEVT &ke = d.evt[e];
                ke.refpoint = de.ref_point;
                ke.trans = de.trans;
                ke.tapetime = de.abs_time;
                ke.reftime = de.rel_time;
                ke.source = de.ref_point == 1 ? de.source : uint32_t(LOGID_PGM_MAX);
            }
        }
    }
    return 0;
}

// ---------------------------------------------------------------- conversion

int dm_dc_conv(DM_DATA *dm, const DC_DATA *dc)
{
    if (dm == nullptr || dc == nullptr) {
        std::fprintf(stderr, "[dm_dc_conv] no record to convert\n");
        return -1;
    }
    // rcl_ed_get_buf hands out this very buffer, so a caller can pass it back in, and memcpy must
    // not be given overlapping areas.
    if (dc != &Rcl_Ed_Dc)
        std::memcpy(&Rcl_Ed_Dc, dc, sizeof Rcl_Ed_Dc);
    dm->editnum = static_cast<uint16_t>(dc->edt_num & 0xFFFFu);
    dm->dmbase = dc->bkg.split.base;
    dm->effbase = dc->bkg.tran.point;
    dm_dc_conv_prerd(dm, dc);
    dm_dc_conv_edittag(dm, dc);
    dm_dc_conv_edit_mode(dm, dc);
    dm_dc_conv_eff_type(dm, dc);
    dm->audiosrc = dc->bkg.audio.id;
    dm->rec = dc->bkg.rec.id;
    dm_dc_conv_tc(dm, dc);
    dm_dc_conv_split(dm, dc);
    dm_dc_conv_evt(dm, dc);
    dm_dc_conv_gpi(dm, dc);
    dm_dc_conv_note(dm, dc);
    dm_dc_conv_ms(dm, dc);
    dm_dc_conv_ccr(dm, dc);
    return dm_dc_conv_keyevt(dm, dc);
}

DC_DATA *rcl_ed_get_buf() { return &Rcl_Ed_Dc; }
