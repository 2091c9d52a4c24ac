// GPI track, key events and speed (DMC) events of the auto-edit plan: each
// event of the checked edit becomes a time relative to the start of the
// executed part, events outside the executed window are dropped, and the
// rest is laid out in wire form. The speed events are registered per source
// while the plan is built and sent with its burst.
#include "zekmain/auto_ex/ax_track.h"

#include <cstdio>
#include <cstring>

#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/auto_ex/ax_track_local.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"

using namespace ax_track;

namespace {

// Capacity of the registration table below; a source beyond it is reported and left out.
constexpr int DMC_SRC_MAX = 36;
constexpr uint8_t DMC_IDX_VPROC = 100; // registered for its video-process table alone
constexpr size_t GPI_ENTRY = sizeof(ZEK_GPI_EVT_DATA);
// Four bytes of time, then region, key and transition.
constexpr size_t KEYEVT_ENTRY = 7;
constexpr size_t DMC_HEAD = 25; // id, video-process table, event count
// One byte of type, then four bytes each of time and speed.
constexpr size_t DMC_ENTRY = 9;

// Speed-event registration, kept from the plan's building to its sending.
uint8_t DmcEvtCnt;
// Pointers into the checked edit, not copies: its DC_DATA must stay alive and unchanged until
// ax_send_dmc_ev has run.
const DC_SRC *DmcEvtData[DMC_SRC_MAX];
// Index of the first speed event to send for the source in the same slot, or DMC_IDX_VPROC.
uint8_t DmcEvtIdx[DMC_SRC_MAX];
// The source whose event times are moved by DmcEvtShiftDur when sent. LOGID_PGM_MAX means that no
// source is shifted.
uint32_t DmcEvtBRoll = LOGID_PGM_MAX;
int32_t DmcEvtShiftDur;

void dmc_reset()
{
    DmcEvtCnt = 0;
    for (int i = 0; i < DMC_SRC_MAX; ++i) {
        DmcEvtData[i] = nullptr;
        DmcEvtIdx[i] = 0;
    }
    DmcEvtBRoll = LOGID_PGM_MAX;
    DmcEvtShiftDur = 0;
}

// The time of an event from its reference point, relative to the recorder
// in point; false when the event is dropped.
bool ref_time(uint8_t ref_point, const TCDUR &rel, bool tape_ok, const TCDUR &tape, int32_t rd,
              const AX_SRC_DATA *src, int32_t *t)
{
    // With a record duration of 250, a relative time of -50 gives 200 from point 3 and stays -50
    // from point 2. Point 1 needs a tape time the caller could resolve; an unknown point drops the
    // event.
    switch (ref_point) {
    case 1:
        if (!tape_ok)
            return false;
        *t = tape.tcfield;
        return true;
    case 2:
        *t = rel.tcfield;
        return true;
    case 3:
        *t = rel.tcfield + rd;
        return true;
    case 4:
        *t = rel.tcfield + src->trans_start;
        return true;
    default:
        return false;
    }
}

// The executed window ends a minute after the out point, and not later than
// the post-roll; a positive split-out moves both limits.
bool in_window(int32_t t, int32_t rd, const DC_DATA *dc, const AX_SRC_DATA *src)
{
    TCDUR post{};
    zek_init_get_post_roll_time(init_of(src), &post);
    int32_t grow = 0;
    if (dc->bkg.split.info[1].dur > 0)
        grow = dc->bkg.split.info[1].dur;
    // Sums are 64-bit so that a long record duration cannot overflow. With rd 500, a minute of
    // 3600, a post-roll of 300 and a split-out of 20 the limits are 4120 and 820: an event at 820
    // stays, one at 821 goes.
    const int64_t lim_min = int64_t(rd) + one_minute() + grow;
    const int64_t lim_post = int64_t(rd) + post.tcfield + grow;
    return t <= lim_min && t <= lim_post;
}

// The time relative to the start of the executed part; false when dropped.
// A GPI event of any other part is dropped before minus one minute, a key
// event is moved to it.
bool part_time(const AX_SRC_DATA *src, int32_t rd, bool gpi, int32_t *t, uint32_t *repeat)
{
    const int32_t minute = one_minute();
    switch (src->part) {
    case AX_PART_IN:
        break;
    // The transition and out parts drop what lies before their start, rebase the rest to zero and
    // return here, so ax_offset_ref_time is not applied to them.
    case AX_PART_TRANS:
        if (*t < src->trans_start)
            return false;
        *t -= src->trans_start;
        return true;
    case AX_PART_OUT:
        if (*t < rd)
            return false;
        *t -= rd;
        return true;
    default:
        if (gpi && *t < -minute)
            return false;
        break;
    }
    // Reached by the in part and by the parts of the default case. An event exactly at minus one
    // minute is caught too and loses its repeat count; key events pass no repeat pointer.
    if (*t <= -minute) {
        *t = -minute;
        if (repeat != nullptr)
            *repeat = 0;
    }
    *t = ax_offset_ref_time(*t, src);
    return true;
}

// Registers one source from its first speed event at or after the
// threshold, or for its video-process table alone; *out is set when it was
// registered with events.
int ax_make_dmc_ev_src_info(const DC_SRC *s, AX_SRC_DATA *src, int32_t threshold, int *out)
{
    *out = 0;
    const uint32_t id = s->id;
    if (!present(*s) || id == dc_of(src)->bkg.rec.id)
        return 0;
    // Sources P1 to P12 get no speed events in a switcher preview or when their sync grade is 5.
    if (id >= LOGID_P1 && id <= LOGID_P12) {
        if (src->edit == AX_EDIT_SW_PVW || zek_auxsetup_get_sync_grade(aux_of(src), static_cast<int32_t>(id)) == 5)
            return 0;
    }
    if (id >= LOGID_VQE1 && id <= LOGID_VQE8 && ax_chk_vqe_eff_ev() != 1)
        return 0;
    // Stays at this value when no event reaches the threshold; the source is then worth
    // registering only for a valid video-process table.
    uint8_t idx = DMC_IDX_VPROC;
    // The list ends at the first undefined type. With events at -30, -10 and 20 and a threshold of
    // -15, index 1 is chosen, and sending later starts there.
    for (uint8_t i = 0; i < DM_EVT_MAX; ++i) {
        if (s->dmcevt[i].type == DM_DMCEVT_TYP_UNDEF)
            break;
        if (s->dmcevt[i].time >= threshold) {
            idx = i;
            break;
        }
    }
    if (idx == DMC_IDX_VPROC && s->vproc.valid == 0)
        return 0;
    if (DmcEvtCnt >= DMC_SRC_MAX) {
        std::fprintf(stderr, "[ax_make_dmc_ev_src_info] more than 36 sources, id %d left out\n", static_cast<int>(id));
        return 0;
    }
    DmcEvtData[DmcEvtCnt] = s;
    DmcEvtIdx[DmcEvtCnt] = idx;
    ++DmcEvtCnt;
    src->evt_bit |= AX_EVT_DMC;
    // The return value says that the source was registered at all, *out that it has events.
    // Callers need both: the first decides the B roll shift, the second the part.
    if (idx != DMC_IDX_VPROC)
        *out = 1;
    return 1;
}

} // namespace

// -------------------------------------------------------------------- GPI

int ax_create_gpi_track_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (plan == nullptr || src == nullptr)
        return 0;
    AX_GPI_TRACK_DATA &g = plan->ax_gpi_track_data;
    g.len = 0;
    std::memset(g.data, 0, sizeof g.data);
    const DC_DATA *dc = dc_of(src);
    const _ZEK_INIT_DATA *init = init_of(src);
    const int32_t rd = rec_dur(dc);
    int n = 0;
    for (uint8_t port = 0; port < DM_GPI_PORT_MAX; ++port) {
        const DC_GPI_PORT &p = dc->gpi.port[port];
        // A non-zero exec_ctrl takes the whole port out of the plan.
        if (p.exec_ctrl != 0)
            continue;
        // Twice the port's time, taken off each event after the window and part checks. With a
        // port time of 3, an event at 100 goes out as 94 with a dly of 6, and one at 0 as -6.
        const int32_t rct = zek_init_get_gpi_rct_time(init, port) * 2;
        for (int e = 0; e < DM_GPI_EVT_MAX; ++e) {
            const DC_GPI_EVENT &ev = p.event[e];
            TCDUR tape{};
            const bool tape_ok = ev.ref_point == 1 && dc_get_gpi_r_tape_time(&tape, dc, &ev) == 1;
            int32_t t = 0;
            if (!ref_time(ev.ref_point, ev.rel_time, tape_ok, tape, rd, src, &t) || !in_window(t, rd, dc, src))
                continue;
            uint32_t repeat = ev.repeat;
            if (!part_time(src, rd, true, &t, &repeat))
                continue;
            t -= rct;
            // A full track ends the build; the entries already written stay valid and are counted
            // in the result.
            if (g.len + GPI_ENTRY > sizeof g.data) {
                std::fprintf(stderr, "[ax_create_gpi_track_data] GPI track full, port %d left out\n", port + 1);
                return n;
            }
            ZEK_GPI_EVT_DATA d{};
            d.port = static_cast<uint8_t>(port + 1);
            // Counts of 0 and 1 both go out as 0, and anything above 255 is held at 255 to fit the
            // byte.
            d.repeat = repeat > 1 ? static_cast<uint8_t>(repeat > 255 ? 255 : repeat) : 0;
            d.dly = static_cast<uint8_t>(rct & 0xFF);
            ax_put_be32(d.time, static_cast<uint32_t>(t));
            ax_put_be32(d.interval, static_cast<uint32_t>(ev.interval));
            std::memcpy(g.data + g.len, &d, GPI_ENTRY);
            g.len += GPI_ENTRY;
            ++n;
        }
    }
    return n;
}

int ax_create_gpi_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (plan == nullptr || src == nullptr)
        return 0;
    // These two kinds carry no GPI events; the zero length empties the track left by an earlier
    // plan.
    if (src->edit == AX_EDIT_R_PVW || src->edit == AX_EDIT_RVW) {
        plan->ax_gpi_track_data.len = 0;
        return 0;
    }
    return ax_create_gpi_track_data(plan, src) > 0 ? 1 : 0;
}

// -------------------------------------------------------------- key events

int ax_chk_keyevt(const AX_SRC_DATA *src)
{
    if (src == nullptr)
        return 0;
    // Recording and the listed previews carry key events, every other kind does not.
    switch (src->edit) {
    case AX_EDIT_REC:
    case AX_EDIT_PVW:
    case AX_EDIT_P_PVW:
    case AX_EDIT_SW_PVW:
        return 1;
    default:
        return 0;
    }
}

// Builds the block whatever the edit kind is; ax_chk_keyevt is the separate test for that. Returns
// 1 when at least one event was stored.
int ax_create_keyevt_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (plan == nullptr || src == nullptr)
        return 0;
    AX_KEYEVT_DATA &k = plan->ax_keyevt_data;
    k.len = 0;
    std::memset(k.data, 0, sizeof k.data);
    const DC_DATA *dc = dc_of(src);
    const int32_t rd = rec_dur(dc);
    // Entries are counted apart from the length because byte 0 of the block is kept for the count,
    // which is known at the end.
    size_t n = 0;
    for (uint32_t r = 0; r < DM_KEYEVT_RGN_MAX; ++r) {
        for (uint8_t key = 0; key < DM_KEY_MAX; ++key) {
            const DC_KEYEVT_KEYER &kr = dc->key_event.keyer[r][key];
            if (kr.exec_ctrl != 0)
                continue;
            for (int e = 0; e < DM_KEYEVT_EVT_MAX; ++e) {
                const DC_KEYEVT_EVENT &ev = kr.event[e];
                TCDUR tape{};
                const bool tape_ok = ev.ref_point == 1 && dc_get_keyevt_r_tape_time(&tape, dc, &ev) == 1;
                int32_t t = 0;
                if (!ref_time(ev.ref_point, ev.rel_time, tape_ok, tape, rd, src, &t) || !in_window(t, rd, dc, src))
                    continue;
                if (!part_time(src, rd, false, &t, nullptr))
                    continue;
                // The leading 1 is the count byte: the first entry needs 8 bytes, the second 15.
                // An event that does not fit is reported and skipped.
                if (1 + (n + 1) * KEYEVT_ENTRY > sizeof k.data) {
                    std::fprintf(stderr, "[ax_create_keyevt_data] key events full, region %u key %d left out\n",
                                 r, key + 1);
                    continue;
                }
                uint8_t *p = k.data + 1 + n * KEYEVT_ENTRY;
                ax_put_be32(p, static_cast<uint32_t>(t));
                // The region goes out in the panel's numbering, while the key stays zero-based.
                p[4] = key_evt_cnv_pnl_rgn(r);
                p[5] = key;
                p[6] = ev.trans;
                ++n;
            }
        }
    }
    // Without events the length stays 0, so no block holding a bare zero count is produced.
    if (n == 0)
        return 0;
    k.data[0] = static_cast<uint8_t>(n);
    k.len = static_cast<uint32_t>(1 + n * KEYEVT_ENTRY);
    return 1;
}

// 0 for the kinds that get no speed events, 1 for all others.
int ax_chk_ax_type(uint8_t kind)
{
    return (kind == AX_EDIT_R_PVW || kind == AX_EDIT_RVW || kind == AX_EDIT_SYNC_PLAY) ? 0 : 1;
}

// ------------------------------------------------------------ speed events

void ax_make_dmc_ev_info(AX_SRC_DATA *src)
{
    // Cleared before the checks, so that a refused kind leaves nothing registered and
    // ax_send_dmc_ev cannot send the sources of an earlier plan.
    dmc_reset();
    if (src == nullptr || ax_chk_ax_type(src->edit) == 0)
        return;
    const DC_DATA *dc = dc_of(src);
    const DC_BKG &g = dc->bkg;
    // A negative split-in starts sources before the in point, so their events count from there: a
    // split of -15 gives a threshold of -15, a positive one gives 0.
    const int32_t b = g.split.info[0].dur < 0 ? g.split.info[0].dur : 0;
    int any = 0, out = 0;
    // For effect type 12 the A roll's events count from 0 even with a negative split-in.
    ax_make_dmc_ev_src_info(&g.aroll, src, dc_get_eff_typ(dc) == 12 ? 0 : b, &out);
    any |= out;
    switch (g.eff_typ) {
    case DM_EFF_CUT:
        break;
    case DM_EFF_KEY:
        // For the key-in types the B roll's events are timed from its own start, which comes after
        // the key delay. The threshold is therefore 0 and the delay is added on sending: with a
        // delay of 40, an event at 10 goes out as 50.
        if (g.key.type <= DM_KEY_WIPE_IN) {
            if (ax_make_dmc_ev_src_info(&g.broll, src, 0, &out) == 1) {
                DmcEvtBRoll = g.broll.id;
                DmcEvtShiftDur = g.key.delay;
            }
        } else {
            ax_make_dmc_ev_src_info(&g.broll, src, b, &out);
        }
        any |= out;
        break;
    case DM_EFF_MAN:
        ax_make_dmc_ev_src_info(&g.broll, src, b, &out);
        any |= out;
        break;
    case DM_EFF_MIX:
    case DM_EFF_WIPE:
    case DM_EFF_SMIX:
    case DM_EFF_NAM:
        // The same as for a key-in, but the B roll starts after the A roll's duration.
        if (ax_make_dmc_ev_src_info(&g.broll, src, 0, &out) == 1) {
            DmcEvtBRoll = g.broll.id;
            DmcEvtShiftDur = g.aroll.time.dur;
        }
        any |= out;
        break;
    default:
        break;
    }
    ax_make_dmc_ev_src_info(&g.audio, src, b, &out);
    any |= out;
    for (uint32_t j = 0; j < LOGID_MAX; ++j) {
        // A C roll slot is in use only when it holds its own index as id.
        if (g.croll[j].id != j)
            continue;
        ax_make_dmc_ev_src_info(&g.croll[j], src, b, &out);
        any |= out;
    }
    // Speed events go out with times that are not rebased to a later part, so the edit has to run
    // from the in part. Builders that read src->part must come after this. A source with only a
    // video-process table does not force it.
    if (any)
        src->part = AX_PART_IN;
}

// Writes exactly 23 bytes, multi-byte values big-endian and signed ones as their two's complement
// bits. A null table gives all zeros.
void ax_cvt_dmc_vproc_dtb(const VPROCDATA *vp, uint8_t *out)
{
    if (out == nullptr)
        return;
    std::memset(out, 0, 23);
    if (vp == nullptr)
        return;
    ax_put_be16(out + 0, vp->valid);
    ax_put_be16(out + 2, static_cast<uint16_t>(vp->video));
    ax_put_be16(out + 4, static_cast<uint16_t>(vp->chroma));
    out[6] = static_cast<uint8_t>(vp->stup);
    out[7] = static_cast<uint8_t>(vp->h);
    ax_put_be16(out + 8, static_cast<uint16_t>(vp->sc));
    out[10] = static_cast<uint8_t>(vp->hue);
    ax_put_be16(out + 11, static_cast<uint16_t>(vp->hdy));
    ax_put_be16(out + 13, static_cast<uint16_t>(vp->hdpb));
    ax_put_be16(out + 15, static_cast<uint16_t>(vp->hdpr));
    ax_put_be16(out + 17, static_cast<uint16_t>(vp->hdfn));
    ax_put_be16(out + 19, static_cast<uint16_t>(vp->hdsy));
    ax_put_be16(out + 21, static_cast<uint16_t>(vp->hdstup));
}

// Sends one message per registered source, in the order of registration. Returns -1 at the first
// failed send, leaving the remaining sources unsent; the registration itself is kept.
int ax_send_dmc_ev()
{
    uint8_t msg[DMC_HEAD + DMC_ENTRY * DM_EVT_MAX];
    for (int k = 0; k < DmcEvtCnt; ++k) {
        const DC_SRC *s = DmcEvtData[k];
        if (s == nullptr)
            continue;
        std::memset(msg, 0, sizeof msg);
        msg[0] = s->id == LOGID_R ? static_cast<uint8_t>(LOGID_R1) : s->id;
        ax_cvt_dmc_vproc_dtb(&s->vproc, msg + 1);
        // Compared with the source's own id, not with the id put in the message, which may have
        // been changed from R to R1.
        const int32_t shift = s->id == DmcEvtBRoll ? DmcEvtShiftDur : 0;
        size_t n = 0;
        // A source registered for its table alone skips the events and goes out as the bare
        // 25-byte head with a count of 0.
        if (DmcEvtIdx[k] != DMC_IDX_VPROC) {
            // From the chosen index on, events are sent up to the first undefined type without
            // testing the threshold again.
            for (int i = DmcEvtIdx[k]; i < DM_EVT_MAX && s->dmcevt[i].type != DM_DMCEVT_TYP_UNDEF; ++i) {
                uint8_t *p = msg + DMC_HEAD + n * DMC_ENTRY;
                p[0] = s->dmcevt[i].type;
                ax_put_be32(p + 1, static_cast<uint32_t>(s->dmcevt[i].time + shift));
                ax_put_be32(p + 5, static_cast<uint32_t>(s->dmcevt[i].spd));
                ++n;
            }
            if (n == 0)
                continue;
        }
        // Last byte of the head, behind the id and the 23 table bytes. Just the filled entries are
        // sent: two events make 25 + 18 = 43 bytes.
        msg[24] = static_cast<uint8_t>(n);
        if (pclPipSendAxDmcEvt(msg, static_cast<int>(DMC_HEAD + n * DMC_ENTRY)) != 0) {
            std::fprintf(stderr, "[ax_send_dmc_ev] send failed, id %u\n", msg[0]);
            return -1;
        }
    }
    return 0;
}

// Drops the speed-event registration, the state this code keeps between calls.
void ax_track_reset() { dmc_reset(); }
