// Whole-record operations on the edit record: edit modes, scratch-pad
// entries, splits after an early stop, the new-page edit and its recall,
// OPEN END.
#include "zekmain/dm_data/dm_lib.h"

#include <cstdio>
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_env.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"

namespace {

constexpr uint32_t AUDIO_BITS = 0x7FFF8u; // edit-mode bits 3-18
constexpr int DLG_STEP_MS_FIRST = 29;    // master/sub dialog steps
constexpr int DLG_STEP_MS_LAST = 30;

uint8_t frame_rate() { return static_cast<uint8_t>(dm_env()->frame_rate()); }

bool butt_edit_on() { return zek_init_get_butt_edit(zek_init_get_cur_init_data()) == 1; }

// The LAST X set is stored before an operation changes timecodes: in the
// master/sub dialog through its own store, which keeps its copy of the edit.
void store_last_x()
{
    const int step = keycode_get_dlg_step();
    if (step == DLG_STEP_MS_FIRST || step == DLG_STEP_MS_LAST)
        ms_last_x_buf_store();
    else
        dm_env()->last_x_buf_store();
}

bool in_csrc_sets(const DM_DATA *dm, uint32_t id)
{
    return dm_chk_csrc(dm, id, DM_CSRC | DM_TMPCSRC | DM_MSCSRC) != 0;
}

} // namespace

// ---------------------------------------------------------------- edit modes

void dm_lib_set_editmode_toggle(DM_DATA *dm, uint32_t bit)
{
    if (dm_check_editmode(dm, bit))
        dm_set_editmode_off(dm, bit);
    else
        dm_set_editmode_on(dm, bit);
}

void dm_lib_set_editmode_or(DM_DATA *dm, uint32_t map) { dm_get_editmode(dm)[0] |= map; }
void dm_lib_set_editmode_xor(DM_DATA *dm, uint32_t map) { dm_get_editmode(dm)[0] ^= map; }
int dm_lib_editmode_audio_search(uint32_t map) { return (map & AUDIO_BITS) ? 1 : 0; }

// Replaces the audio bits of the target and keeps its other bits. A source of 0x9 and a target of
// 0x12 give 0xA: bit 3 comes from the source, bit 1 stays, and the target's own bit 4 goes.
void dm_lib_editmode_audio_copy(uint32_t src_map, uint32_t *dst_map)
{
    if (dst_map != nullptr)
        *dst_map = (*dst_map & ~AUDIO_BITS) | (src_map & AUDIO_BITS);
}

void dm_lib_editmode_audio_delete(uint32_t *map)
{
    if (map != nullptr)
        *map &= ~AUDIO_BITS;
}

// ---------------------------------------------------------------- scratch pad

int dm_lib_create_set_pos_data(TCPOS *out, uint8_t *out_fld, const TCPOS *base, const _SCRPAD_DATA *pad)
{
    const uint8_t type = base->tctype;
    if (scrpad_get_cnt(pad) == 0) {
        TcSetPosData(out, -1, type);
        return 0;
    }
    const uint8_t sign = scrpad_get_sign(pad);
    int32_t v;
    if (scrpad_get_cnt(pad) == 2 || scrpad_get_ftc(pad) == 1)
        v = scrpad_get_field_frame(pad, type);
    else if (sign != SCRPAD_SIGN_NONE)
        v = scrpad_get_field_tc_dur(pad, frame_rate());
    else
        v = scrpad_get_field_tc_pos(pad, type);
    if (v < 0)
        return -1;
    uint8_t fld;
    int32_t answer;
    if (sign != SCRPAD_SIGN_NONE) {
        TCDUR d{};
        TcSetDurData(&d, v, type);
        answer = sign == SCRPAD_SIGN_MINUS ? TcSubPosDur(out, base, &d) : TcAddPosDur(out, base, &d);
        fld = 2;
    } else {
        TcSetPosData(out, v, type);
        fld = scrpad_get_attr_fld(pad);
        answer = 0;
    }
    if (out_fld != nullptr)
        *out_fld = fld;
    return answer;
}

// Unlike the position version, a failed entry does write to out, as -1 with the conflict type. A
// signed entry is added to or taken from base; an unsigned one replaces it and is then normalised.
int dm_lib_create_set_dur_data(TCDUR *out, const TCDUR *base, const _SCRPAD_DATA *pad)
{
    const int32_t v = scrpad_get_dur(pad, base->tctype, frame_rate());
    if (v < 0) {
        TcSetDurData(out, -1, TC_TYPE_CONFLICT);
        return -1;
    }
    TCDUR d{};
    TcSetDurData(&d, v, base->tctype);
    switch (scrpad_get_sign(pad)) {
    case SCRPAD_SIGN_MINUS:
        return TcSubDurDur(out, base, &d);
    case SCRPAD_SIGN_PLUS:
        return TcAddDurDur(out, base, &d);
    default:
        TcSetDurData(out, v, base->tctype);
        return TcSetDurNorm(out);
    }
}

// ---------------------------------------------------------------- splits

int dm_chk_mark_split_lgid(const DM_DATA *dm, int out_side, uint32_t id)
{
    if (id == dm->rec)
        return 0;
    const EFFTYPE &e = dm->efftype;
    switch (e.type) {
    case DM_EFF_CUT:
    case DM_EFF_KEY:
        return id == e.fromsrc ? 0 : -1;
    case DM_EFF_MAN:
        return id == e.fromsrc || id == e.tosrc ? 0 : -1;
    case DM_EFF_MIX:
    case DM_EFF_WIPE:
    case DM_EFF_SMIX:
    case DM_EFF_NAM:
        return id == (out_side ? e.tosrc : e.fromsrc) ? 0 : -1;
    default:
        return -1;
    }
}

// d runs from the recorded out point to the new position and is negative when that is earlier. The
// split duration counts from the out point too: -30 with d -10 becomes -20, while -5 would lie
// after the new end, so the split is removed. A positive d becomes the split duration itself.
// Returns 0 for a positive d, otherwise 1.
int dm_recalc_set_split_data(DM_DATA *dm, const TCDUR *d)
{
    TCDUR *dur = dm_get_split_dur(dm, 1);
    if (d->tcfield > 0) {
        TcSetDurData(dur, d->tcfield, d->tctype);
        return 0;
    }
    if (dur->tcfield < d->tcfield)
        dur->tcfield -= d->tcfield;
    else
        dm_init_split_data(dm, 1);
    return 1;
}

int dm_recalc_mark_split_data(DM_DATA *dm, const TCPOS *r, const TCDUR *d)
{
    static const char *func = "dm_recalc_mark_split_data";
    TCPOS *mark = dm_get_mark_split_pos(dm, 1);
    if (d->tcfield > 0) {
        TCPOS p{};
        if (TcAddPosDur(&p, r, d) == 0)
            *mark = p;
        return 0;
    }
    TCPOS m = *mark;
    const int32_t cr = TcCnvPosType(&m, r->tctype);
    if (cr < 0) {
        std::fprintf(stderr, "[%s]:tc type conv err = %d\n", func, cr);
        return 1;
    }
    TCDUR md{};
    const int32_t sr = TcSubPosPos(&md, &m, r);
    if (sr < 0) {
        std::fprintf(stderr, "[%s]:tc sub err = %d\n", func, sr);
        return 1;
    }
    // A mark at or after the new position no longer lies before the end of the edit, so the split
    // goes. An earlier mark is an absolute position and needs no change.
    if (md.tcfield >= d->tcfield)
        dm_init_split_data(dm, 1);
    return 1;
}

// Each channel is adjusted on its own. With d -10, durations of -30, -10 and -5 become -20, 0 and
// 0. With d 10, a duration of 30 is cut to 10 and one of 4 stays. If each channel ends at 0 the
// split is removed.
int dm_recalc_mlt_split_data(DM_DATA *dm, const TCDUR *d)
{
    int answer;
    if (d->tcfield <= 0) {
        for (int ch = 0; ch < DM_SPLIT_AUDIO_MAX; ++ch) {
            TCDUR *x = dm_get_mlt_split_dur(dm, 1, ch);
            x->tcfield = x->tcfield < d->tcfield ? x->tcfield - d->tcfield : 0;
        }
        answer = 1;
    } else {
        for (int ch = 0; ch < DM_SPLIT_AUDIO_MAX; ++ch) {
            TCDUR *x = dm_get_mlt_split_dur(dm, 1, ch);
            if (x->tcfield > d->tcfield)
                x->tcfield = d->tcfield;
        }
        answer = 0;
    }
    bool all_zero = true;
    for (int ch = 0; ch < DM_SPLIT_AUDIO_MAX; ++ch)
        all_zero = all_zero && dm_get_mlt_split_dur(dm, 1, ch)->tcfield == 0;
    if (all_zero)
        dm_init_split_data(dm, 1);
    return answer;
}

int dm_recalc_split_data(DM_DATA *dm, const TCPOS *pos)
{
    static const char *func = "dm_recalc_split_data";
    const uint8_t stat = dm_get_split_data_stat(dm, 1);
    if (stat == 0)
        return 1;
    const DC_DATA *dc = dc_get_cur_dcdata();
    // An OPEN END edit has no set out point to measure from, so its split is removed before the
    // recorded out time is used.
    if (dc->edt_sts & DC_STS_OPEN_END) {
        dm_init_split_data(dm, 1);
        return 1;
    }
    TCPOS r{};
    TcSetPosData(&r, dc->bkg.rec.time.out, dc->bkg.rec.time.tctype);
    // The subtraction needs both positions in the same type, here that of pos. The conversion
    // works on the local r, so the DC record keeps its own type.
    const int32_t cr = TcCnvPosType(&r, pos->tctype);
    if (cr < 0) {
        std::fprintf(stderr, "[%s]:tc type conv err = %d\n", func, cr);
        return 1;
    }
    TCDUR d{};
    const int32_t sr = TcSubPosPos(&d, pos, &r);
    if (sr < 0) {
        std::fprintf(stderr, "[%s]:tc sub err = %d\n", func, sr);
        return 1;
    }
    switch (stat) {
    case 1:
        return dm_recalc_set_split_data(dm, &d);
    case 2:
        return dm_recalc_mark_split_data(dm, &r, &d);
    case 3:
        return dm_recalc_mlt_split_data(dm, &d);
    default:
        return 1;
    }
}

// ---------------------------------------------------------------- new page

void dm_make_new_page_edit(DM_DATA *dm, DC_DATA *dc)
{
    const DM_ENV *env = dm_env();
    dm->editnum = static_cast<uint16_t>(env->lo_GetEditNumberNew());
    dm->dmbase = env->decision_base();
    dm->effbase = env->edit_point_data();
    if (dm->preread != 2)
        dm->preread = 0;
    dm->edittag = 0;
    if (dm->editmode[0] & (1u << DM_EDITMODE_1STEDIT))
        dm->editmode[0] = (dm->editmode[0] & ~(1u << DM_EDITMODE_1STEDIT)) | (1u << DM_EDITMODE_ASSEMBLE);

    const bool not_r = (dc->edt_sts & DC_STS_NOT_R) != 0;
    EFFTYPE &e = dm->efftype;
    // The new edit goes on from what the last one ended with: the B-roll after a mix or wipe, the
    // A-roll after a key. If the last edit was not recorded on R, its recorder becomes the from
    // source instead. A manual effect keeps sources and recorder. The range test relies on the
    // numeric order of the effect values.
    if (dc->bkg.eff_typ != DM_EFF_MAN) {
        if (dc->bkg.eff_typ >= DM_EFF_MIX && dc->bkg.eff_typ <= DM_EFF_NAM) {
            e.fromsrc = dc->bkg.broll.id;
            e.type = DM_EFF_CUT;
        } else if (dc->bkg.eff_typ == DM_EFF_KEY) {
            e.fromsrc = dc->bkg.aroll.id;
            e.type = DM_EFF_CUT;
        }
        if (not_r)
            e.fromsrc = dc->bkg.rec.id;
        dm->rec = LOGID_R;
        e.tosrc = LOGID_PGM_MAX;
    }
    dm_clr_keydly(dm);
    dm_cpy_csrc(dm_get_cur_dmdata(), DM_CSRC, dm, DM_CSRC);

    // The loop below gives time-tracked in points their final state and clears the out points, so
    // the tracking has to run before it.
    auto_time_track(dm, dc);

    const bool butt = butt_edit_on() && keycode_get_cons_mode() != CONS_MODE_FLYEDT;
    for (uint32_t id = 0; id < LOGID_MAX; ++id) {
        TCDATA &t = dm->tcdata[id];
        if (not_r) {
            if (t.inpoint.stat == DM_TCSTAT_TIMETRACK)
                t.inpoint.stat = DM_TCSTAT_SET;
        } else if (butt) {
            // The else matters: an in point just made invisible must not reach the second test in
            // the same pass, which would make it invalid.
            if (t.inpoint.stat == DM_TCSTAT_TIMETRACK)
                t.inpoint.stat = DM_TCSTAT_INVISIBLE;
            else if (t.inpoint.stat == DM_TCSTAT_INVISIBLE)
                t.inpoint.stat = DM_TCSTAT_INVALID;
        }
        if (t.inpoint.stat == DM_TCSTAT_IMAGINARY)
            t.inpoint.stat = DM_TCSTAT_SET;
        t.outpoint.stat = 0;
        t.outpoint.field = 0;
        TcSetPosData(&t.outpoint.pos, -1, 0);
        t.duration.stat = 0;
        TcSetDurData(&t.duration.dur, -1, 0);
    }
    if (butt && !not_r && dm->rec < LOGID_MAX && dm->tcdata[dm->rec].inpoint.stat != DM_TCSTAT_INVALID)
        dm->tcdata[dm->rec].inpoint.stat = DM_TCSTAT_INVISIBLE;

    if (dm->rec < LOGID_MAX)
        dm_clr_dmc_data(dm, dm->rec);
    dm_all_init_split_data(dm);
    dm_store_gpi_data(dm);
    std::memset(&dm->note, 0, sizeof dm->note);
    dm_clr_evt(dm, 0x7);
    dm_set_reg_path(dm, nullptr);
    dm_dmcevt_all_clr(dm);
    dm_clr_all_vproc(dm);
    dm_clr_all_swvp(dm);
    dm_swevt_all_clr(dm);
    dm_mxevt_all_clr(dm);
    dm_store_keyevt_data(dm);
    dm_store_fmfiledata(dm);
}

// In flags, 0x1 empties the new page after use, 0x4 redraws, 0x8 resets the dialog and 0x10 keeps
// the LAST X ring. A new page numbered 0xFFFF is empty, and the call then does nothing.
void dm_new_page_recall(int flags)
{
    DM_DATA *np = dm_get_new_page_dmdata();
    if (dm_get_editnum(np) == 0xFFFF)
        return;
    DM_DATA *dm = dm_get_cur_dmdata();
    // The current reels go into the new page first, because the copy replaces the current edit and
    // would bring back older names.
    std::memcpy(np->tcreel, dm->tcreel, sizeof np->tcreel);
    dm_copy_dmdata(dm, np);
    dm_clr_unmnt_reel(dm);
    if (flags & 0x1)
        dm_init_new_page_dmdata();
    if (!(flags & 0x10))
        last_x_buf_init();
    const DM_ENV *env = dm_env();
    env->writeInitialSpeed();
    env->disp_up_scrl_layout();
    decision_check_force(dm, dc_get_cur_dcdata(), 7);
    if (flags & 0x8)
        keycode_init_dlg();
    env->keycode_const_reg_set_index(0);
    if (flags & 0x4)
        env->disp_dm_main();
    // The recalled page becomes the work copy, so the next preview is compared with it and not
    // with the edit it replaced.
    last_edit_buf_rcl_edt();
}

// Goes on from a recalled edit that was recorded on R: the recorded out point becomes the new in
// point of R.
void dm_tt_new_page_edit(DM_DATA *dm, DC_DATA *dc)
{
    if (!(dm_get_edittag(dm_get_cur_dmdata()) & DM_EDITTAG_RECALL))
        return;
    if ((dc->edt_sts & DC_STS_NOT_R) || dm->rec != LOGID_R)
        return;
    const DC_TIME &rt = dc->bkg.rec.time;
    TCPOS p{};
    // Read before dc_reset_dc_exec and decision_check, because rt refers into the same dc that
    // both are given.
    TcSetPosData(&p, rt.out, rt.tctype);
    dm_set_inpoint(dm, LOGID_R, &p);
    dm_set_inpoint_stat(dm, LOGID_R, DM_TCSTAT_SET);
    dm_set_inpoint_fld(dm, LOGID_R, rt.out_type);
    pre_dck_in(dm, LOGID_R);
    dc_reset_dc_exec(dc);
    decision_check(dm, dc, 7);
    time_track_trim(dm);
    sync_tc_ms(dm, LOGID_R, 0);
}

// ---------------------------------------------------------------- whole record

void dm_conv_dev_tctype(DM_DATA *dm)
{
    const DM_ENV *env = dm_env();
    for (uint32_t id = 0; id < LOGID_MAX; ++id)
        dc_set_tc_typ(dm, id, env->sys_data_get_tc_type(id));
}

int dm_chk_is_pre_read(const DM_DATA *dm, uint32_t id)
{
    if (id == LOGID_PGM_MAX)
        return 0;
    const EFFTYPE &e = dm->efftype;
    if (id == e.fromsrc)
        return 1;
    if (id == e.tosrc && e.type >= DM_EFF_MIX && e.type <= DM_EFF_KEY)
        return 1;
    if (id == dm->audiosrc)
        return 1;
    return dm->preread == 1 || dm->preread == 2 ? 1 : 0;
}

void lgid_sel_player(uint32_t *set)
{
    if (set == nullptr)
        return;
    set[0] = 0x1FFFu; // R, P1-P12
    set[1] = 0;
    set[2] = 0;
}

// ---------------------------------------------------------------- OPEN END

void dm_open_end_init(DM_DATA *dm, uint32_t id)
{
    if (id >= LOGID_MAX)
        return;
    TCDATA &t = dm->tcdata[id];
    if (t.inpoint.stat == DM_TCSTAT_IMAGINARY)
        t.inpoint.stat = DM_TCSTAT_SET;
    // Only the status is cleared; the stored time stays. A second call for the same id changes
    // nothing, so dm_open_end can reach one source through several roles.
    t.outpoint.stat = 0;
    t.duration.stat = 0;
}

void dm_open_end(DM_DATA *dm)
{
    const EFFTYPE &e = dm->efftype;
    if (e.type < DM_EFF_CUT || e.type > DM_EFF_KEY)
        return;
    // The changes go to a copy, so that the comparison below can tell whether there was anything
    // to open. e refers to dm, which stays as it was until the copy back.
    static DM_DATA c;
    dm_copy_dmdata(&c, dm);
    dm_open_end_init(&c, c.rec);
    uint32_t left_alone = LOGID_PGM_MAX;
    switch (e.type) {
    case DM_EFF_CUT:
        dm_open_end_init(&c, e.fromsrc);
        break;
    case DM_EFF_KEY:
        if (e.keytype != DM_KEY_FADE_OUT) {
            dm_open_end_init(&c, e.fromsrc);
            dm_open_end_init(&c, e.tosrc);
        }
        break;
    case DM_EFF_MAN:
        dm_open_end_init(&c, e.fromsrc);
        dm_open_end_init(&c, e.tosrc);
        break;
    default: // mix, wipe, S-mix, NAM: the from source keeps its out point
        dm_open_end_init(&c, e.tosrc);
        left_alone = e.fromsrc;
        break;
    }
    // left_alone keeps the from source of a transition from being opened through its role as audio
    // or C-source. For other effects it is LOGID_PGM_MAX and excludes no source.
    if (c.audiosrc < LOGID_MAX && c.audiosrc != left_alone)
        dm_open_end_init(&c, c.audiosrc);
    for (uint32_t id = 0; id < LOGID_MAX; ++id)
        if (id != left_alone && in_csrc_sets(&c, id))
            dm_open_end_init(&c, id);
    // The LAST X set is taken from the current edit, so it has to be stored before dm is
    // overwritten. Storing locks the ring, and the unlock lets the next operation store a set of
    // its own.
    if (std::memcmp(c.tcdata, dm->tcdata, sizeof c.tcdata) != 0) {
        store_last_x();
        dm_env()->last_x_buf_unlock();
        dm_copy_dmdata(dm, &c);
    }
    dm_conv_dev_tctype(dm);
    disp_dm_all_in_out_dur();
}

void dm_from_open_end(DM_DATA *dm)
{
    const EFFTYPE &e = dm->efftype;
    if (e.fromsrc >= LOGID_MAX || dm->tcdata[e.fromsrc].outpoint.stat == DM_TCSTAT_INVALID)
        return;
    if (e.type == DM_EFF_CUT || e.type == DM_EFF_MAN || e.type == DM_EFF_KEY)
        return;
    store_last_x();
    dm_env()->last_x_buf_unlock();
    dm_open_end_init(dm, e.fromsrc);
    dm_conv_dev_tctype(dm);
    disp_dm_all_in_out_dur();
}

void dm_open_end_branch(DM_DATA *dm, int from_only)
{
    // dm_open_end would still open the recorder, audio and C-sources of a fade-out key, so that
    // effect is turned away here for both ways.
    if (dm->efftype.type == DM_EFF_KEY && dm->efftype.keytype == DM_KEY_FADE_OUT)
        return;
    if (from_only)
        dm_from_open_end(dm);
    else
        dm_open_end(dm);
}
