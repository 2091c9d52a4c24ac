// Key-frame share of the auto-edit plan: the control commands of the
// key-frame targets (switcher regions and effects processors) that take part
// in an edit, the effect register events and the register recall events,
// and the setup tests that decide whether effect events may run at all.
#include "zekmain/auto_ex/ax_track.h"

#include <cstdio>
#include <cstring>

#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/auto_ex/ax_track_local.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"

using namespace ax_track;

namespace {

// Fills two parts of the plan: a track of commands that place targets when the plan starts, and a
// list of register events. Track builders clear the track, then derive a shift and an offset per
// target from split, transition and duration, or take positions from the non-stop plan or sync
// play. Commands pass through ax_make_src_data to ax_set_cmd, whose done set gives a target used
// in several roles one command, from the role that succeeds first. Both event builders clear and
// refill one event record, so the later call decides what it holds.
constexpr uint8_t KF_CMD_MAX = 20;
constexpr uint8_t KF_EVT_MAX = 20;
constexpr uint16_t KF_EFF_REG = 99;

// Effect kinds of the checked edit (dc_get_eff_typ).
constexpr uint8_t KIND_KEY_FADE_IN = 12;
constexpr uint8_t KIND_KEY_FADE_OUT = 18;
// The two ranges do not overlap, and the fades close them: kind 12 passes key_in_kind and kind 18
// passes key_out_kind.
bool key_in_kind(uint8_t k) { return k >= 7 && k <= 12; }
bool key_out_kind(uint8_t k) { return k >= 13 && k <= 18; }

// One key-frame track being built.
struct KfBuild {
    AX_DATA *plan;
    const AX_SRC_DATA *src;
    const DC_DATA *dc;
    // One bit per target id, zeroed with each new KfBuild, so it holds for one build and not for
    // the plan.
    uint32_t done[3]; // targets already written
};

// The highest key-frame target: the effects processors only with their
// effect events allowed.
uint32_t last_target() { return ax_chk_vqe_eff_ev() ? LOGID_VQE8 : LOGID_USR8; }

TCPOS pos_of(int32_t field, uint8_t type)
{
    TCPOS p{};
    TcSetPosData(&p, field, type);
    return p;
}
TCPOS in_of(const DC_SRC &s) { return pos_of(s.time.in, s.time.tctype); }
TCPOS out_of(const DC_SRC &s) { return pos_of(s.time.out, s.time.tctype); }

// The DMC flag and speed a source runs at (normal speed without a DMC).
uint8_t dmc_flag(const DC_SRC &s) { return (s.time.set_map & DC_SET_DMC) ? 1 : 0; }
int32_t dmc_speed(const DC_SRC &s) { return dmc_flag(s) ? s.time.dmc : 1000; }

// The in-side split duration of a single or multi split in effect, else 0.
int32_t split_e(const DC_DATA *dc)
{
    // info[0] is the in side. A multi split also uses the common dur here, and any type other than
    // 3 or 4 counts as no split, whatever dur holds.
    const DC_SPLIT_INF &in = dc->bkg.split.info[0];
    return (in.type == 3 || in.type == 4) ? in.dur : 0;
}

// The lead of a negative split-in as the system data carries it.
int32_t in_offset_dur(const AX_DATA *plan)
{
    // Stored big-endian in the plan, so the system data must be filled in before a builder places
    // audio or C-roll sources.
    return static_cast<int32_t>(ax_get_be32(plan->ax_sys_data.in_offset_dur));
}

// An empty track still has length 1, for the leading count byte, which is zero.
void kf_track_clear(AX_DATA *plan)
{
    plan->ax_kf_track_data.len = 1;
    std::memset(plan->ax_kf_track_data.data, 0, sizeof plan->ax_kf_track_data.data);
}

// Appends one command, counts it and marks its target done.
void ax_set_cmd(KfBuild &b, const ZEK_AX_KF_CTRL &cmd)
{
    AX_KF_TRACK_DATA &t = b.plan->ax_kf_track_data;
    // Byte 0 holds the count and the records follow without gaps. With n = 2 the new record goes
    // to 1 + 2 * sizeof(ZEK_AX_KF_CTRL) and len then covers three records. A command that does not
    // fit is dropped and its target stays unmarked.
    const uint8_t n = t.data[0];
    if (n >= KF_CMD_MAX) {
        std::fprintf(stderr, "[ax_set_cmd] key-frame track full, id %u left out\n", cmd.lgid);
        return;
    }
    std::memcpy(t.data + 1 + n * sizeof(ZEK_AX_KF_CTRL), &cmd, sizeof cmd);
    t.data[0] = static_cast<uint8_t>(n + 1);
    t.len = 1 + (n + 1u) * sizeof(ZEK_AX_KF_CTRL);
    dm_idset_on(b.done, cmd.lgid);
}

// One command: the target stands at P - D when the plan starts (D scaled by
// the speed first) and waits `offset` fields.
int ax_make_src_data(KfBuild &b, uint32_t id, uint8_t flag, int32_t speed, const TCPOS &pos, int32_t offset,
                     int32_t shift)
{
    // A positive shift puts the target before P and a negative one after it: at normal speed, P =
    // 1000 gives 970 with shift 30 and 1090 with shift -90. Only the shift is scaled by the speed;
    // the offset is passed on as it is.
    int32_t d = shift;
    if (d != 0 && speed != 1000)
        dc_cvt_dmc_dur(&d, shift, speed, 1000);
    TCDUR dd{};
    TcSetDurData(&dd, d, pos.tctype);
    TCPOS p{};
    // A failed subtraction adds nothing and leaves the target unmarked, so a later role of the
    // same target can still supply a command.
    if (TcSubPosDur(&p, &pos, &dd) != 0)
        return 0;
    ZEK_AX_KF_CTRL c{};
    c.lgid = static_cast<uint8_t>(id);
    c.ctrl_mode = flag;
    c.tc_type = p.tctype;
    ax_put_be32(c.pos, static_cast<uint32_t>(p.tcfield));
    ax_put_be32(c.offset, static_cast<uint32_t>(offset));
    ax_put_be32(c.spd, static_cast<uint32_t>(speed));
    ax_set_cmd(b, c);
    return 1;
}

// A source at a position with a shift, no offset, at its own speed.
int plain(KfBuild &b, const DC_SRC &s, const TCPOS &pos, int32_t shift)
{
    return ax_make_src_data(b, s.id, dmc_flag(s), dmc_speed(s), pos, 0, shift);
}

// Has to be evaluated right before each command, because an earlier command of the same build may
// have marked the id.
bool wanted(const KfBuild &b, const DC_SRC &s) { return present(s) && ax_chk_kf_ctrl_id(s.id, b.done) == 1; }

// An A roll (or a roll treated as one) at its in point with the split-in.
int ax_make_aroll_src(KfBuild &b, const DC_SRC &s, bool flag)
{
    const DC_DATA *dc = b.dc;
    const int32_t e = split_e(dc);
    const uint8_t base = dc->bkg.split.base;
    const bool no_audio = !present(dc->bkg.audio);
    const bool is_audio = dc->bkg.audio.id == s.id;
    int32_t offset = 0, shift = 0;
    // With e = -30 the target either stands 30 fields ahead of its in point and runs at once
    // (shift 30), or stands at the in point and waits 30 fields (offset 30). The flag, the split
    // base and the audio source choose between them.
    if (e < 0) {
        if (flag && (base != 0 || is_audio || no_audio))
            shift = -e;
        else
            offset = -e;
    } else if (e > 0 && base == 1 && !no_audio && !is_audio) {
        // With e = 20 the target stands 20 fields past its in point and waits 20 fields, so from
        // field 20 on it is where an unsplit source would be at normal speed.
        offset = e;
        shift = -e;
    }
    return ax_make_src_data(b, s.id, dmc_flag(s), dmc_speed(s), in_of(s), offset, shift);
}

// The B roll waits for the transition, then starts at its in point.
int ax_make_broll_src(KfBuild &b, const DC_SRC &s)
{
    const DC_DATA *dc = b.dc;
    const int32_t t = b.src->trans_start;
    const int32_t e = split_e(dc);
    const uint8_t base = dc->bkg.split.base;
    // Offset plus shift is the field at which the B roll reaches its in point. The branches below
    // keep that sum at t, or at t - e for a negative split: t = 60 and e = -20 give 80.
    int32_t offset = e < 0 ? t - e : t, shift = 0;
    // A B roll that also supplies the audio trades waiting for shift, so that it runs earlier.
    // With t = 60, e = -20 gives offset 20 and shift 60 for a nonzero base, but offset 0 and shift
    // 80 for base 0; e = 25 with base 0 gives 25 and 35. A base-0 split of t or more keeps the
    // plain wait.
    if (dc->bkg.audio.id == s.id) {
        if (e < 0) {
            if (base != 0) {
                offset = -e;
                shift = t;
            } else {
                offset = 0;
                shift = t - e;
            }
        } else if (e == 0 || base != 0) {
            offset = 0;
            shift = t;
        } else if (e < t) {
            offset = e;
            shift = t - e;
        }
    }
    return ax_make_src_data(b, s.id, dmc_flag(s), dmc_speed(s), in_of(s), offset, shift);
}

// With a nonzero base the audio source waits at its in point for the lead; with base 0 it starts
// that far ahead of the in point and runs at once.
int ax_make_audio_src(KfBuild &b, const DC_SRC &s)
{
    const int32_t lead = in_offset_dur(b.plan);
    if (b.dc->bkg.split.base != 0)
        return ax_make_src_data(b, s.id, dmc_flag(s), dmc_speed(s), in_of(s), lead, 0);
    return ax_make_src_data(b, s.id, dmc_flag(s), dmc_speed(s), in_of(s), 0, lead);
}

// Runs ahead by the lead whatever the split base, where the audio source may have to wait.
int ax_make_croll_src(KfBuild &b, const DC_SRC &s)
{
    return ax_make_src_data(b, s.id, dmc_flag(s), dmc_speed(s), in_of(s), 0, in_offset_dur(b.plan));
}

// The C-roll sources that can be key-frame targets, in id order.
template <typename F> void each_croll(KfBuild &b, F &&f)
{
    // A slot is in use when it holds its own index as id. The loop goes up to LOGID_VQE8 whatever
    // the setup; wanted drops the effects processors when their events are off.
    for (uint32_t i = LOGID_PP; i <= LOGID_VQE8; ++i) {
        const DC_SRC &c = b.dc->bkg.croll[i];
        if (c.id == i && wanted(b, c))
            f(c);
    }
}

// From the in point: the B roll as a B roll (A/B roll edits) or as an A roll.
void ax_make_kf_in(KfBuild &b, bool abroll)
{
    // The order A roll, B roll, audio, C roll is a priority: a device that is both A roll and
    // audio source gets the A-roll command. The other part routines keep the same order.
    const DC_BKG &g = b.dc->bkg;
    if (wanted(b, g.aroll))
        ax_make_aroll_src(b, g.aroll, true);
    if (wanted(b, g.broll)) {
        if (abroll)
            ax_make_broll_src(b, g.broll);
        else
            ax_make_aroll_src(b, g.broll, true);
    }
    if (wanted(b, g.audio))
        ax_make_audio_src(b, g.audio);
    each_croll(b, [&](const DC_SRC &c) { ax_make_croll_src(b, c); });
}

// From the transition: the sources that continue stand later by the A roll.
void ax_make_kf_trans(KfBuild &b)
{
    const DC_BKG &g = b.dc->bkg;
    // With an A roll of 90 fields, audio and C roll stand at in + 90 (shift -90), the place they
    // reach at normal speed by the transition. The B roll only begins there, so it stands at its
    // in point.
    const int32_t a = g.aroll.time.dur;
    if (wanted(b, g.aroll))
        plain(b, g.aroll, out_of(g.aroll), 0);
    if (wanted(b, g.broll))
        plain(b, g.broll, in_of(g.broll), 0);
    if (wanted(b, g.audio))
        plain(b, g.audio, in_of(g.audio), -a);
    each_croll(b, [&](const DC_SRC &c) { plain(b, c, in_of(c), -a); });
}

// From the out point.
void ax_make_kf_out(KfBuild &b, bool abroll)
{
    const DC_BKG &g = b.dc->bkg;
    // In an A/B roll edit the A roll stands past its out point by the B-roll duration, as if it
    // had kept running; for a cut it stays at the out point.
    if (wanted(b, g.aroll))
        plain(b, g.aroll, out_of(g.aroll), abroll ? -g.broll.time.dur : 0);
    if (wanted(b, g.broll))
        plain(b, g.broll, out_of(g.broll), 0);
    if (wanted(b, g.audio))
        plain(b, g.audio, out_of(g.audio), 0);
    each_croll(b, [&](const DC_SRC &c) { plain(b, c, out_of(c), 0); });
}

// Kind 12 passes false to ax_make_aroll_src, so a negative split makes the A roll wait even where
// other kinds start it early. The B roll waits for the transition in kinds 7 to 12 and otherwise
// starts like an A roll.
void ax_make_kf_key_in(KfBuild &b)
{
    const DC_BKG &g = b.dc->bkg;
    const uint8_t kind = dc_get_eff_typ(b.dc);
    if (wanted(b, g.aroll))
        ax_make_aroll_src(b, g.aroll, kind != KIND_KEY_FADE_IN);
    if (wanted(b, g.broll)) {
        if (key_in_kind(kind))
            ax_make_broll_src(b, g.broll);
        else
            ax_make_aroll_src(b, g.broll, true);
    }
    if (wanted(b, g.audio))
        ax_make_audio_src(b, g.audio);
    each_croll(b, [&](const DC_SRC &c) { ax_make_croll_src(b, c); });
}

// Sources that ran from the start stand at in + t. For a key-out that includes the B roll; in
// other kinds it stands at its in point.
void ax_make_kf_key_trans(KfBuild &b)
{
    const DC_BKG &g = b.dc->bkg;
    const uint8_t kind = dc_get_eff_typ(b.dc);
    const int32_t t = b.src->trans_start;
    if (wanted(b, g.aroll))
        plain(b, g.aroll, in_of(g.aroll), -t);
    if (wanted(b, g.broll))
        plain(b, g.broll, in_of(g.broll), key_out_kind(kind) ? -t : 0);
    if (wanted(b, g.audio))
        plain(b, g.audio, in_of(g.audio), -t);
    each_croll(b, [&](const DC_SRC &c) { plain(b, c, in_of(c), -t); });
}

// The B roll is placed from its in point, not its out point. With rd = 300 and delay = 60, kinds 7
// to 11 give in + 240, because the key came in 60 fields late; other kinds give in + 300.
void ax_make_kf_key_out(KfBuild &b)
{
    const DC_BKG &g = b.dc->bkg;
    const uint8_t kind = dc_get_eff_typ(b.dc);
    const int32_t rd = b.src->rec_dur;
    if (wanted(b, g.aroll))
        plain(b, g.aroll, out_of(g.aroll), kind == KIND_KEY_FADE_OUT ? -g.tran.rate : 0);
    if (wanted(b, g.broll))
        plain(b, g.broll, in_of(g.broll), (kind >= 7 && kind <= 11) ? -(rd - g.key.delay) : -rd);
    if (wanted(b, g.audio))
        plain(b, g.audio, out_of(g.audio), 0);
    each_croll(b, [&](const DC_SRC &c) { plain(b, c, out_of(c), 0); });
}

// A transition part has no case of its own here and is handled like the in part.
void ax_make_kf_cut(KfBuild &b)
{
    if (b.src->part == AX_PART_OUT)
        ax_make_kf_out(b, false);
    else
        ax_make_kf_in(b, false);
}

void ax_make_kf_abroll(KfBuild &b)
{
    if (b.src->part == AX_PART_TRANS)
        ax_make_kf_trans(b);
    else if (b.src->part == AX_PART_OUT)
        ax_make_kf_out(b, true);
    else
        ax_make_kf_in(b, true);
}

// The key routines measure from trans_start and rec_dur, where the A/B roll routines use the roll
// durations.
void ax_make_kf_key(KfBuild &b)
{
    if (b.src->part == AX_PART_TRANS)
        ax_make_kf_key_trans(b);
    else if (b.src->part == AX_PART_OUT)
        ax_make_kf_key_out(b);
    else
        ax_make_kf_key_in(b);
}

int kf_result(const AX_DATA *plan) { return plan->ax_kf_track_data.data[0] != 0 ? 1 : 0; }

// The targets of the edit among first..last: its C-roll sources and the
// recorder, A roll, B roll (not for a cut) and audio source.
void ax_make_eff_reg_trgt(uint32_t *map, const DC_DATA *dc, uint32_t first, uint32_t last)
{
    const DC_BKG &g = dc->bkg;
    for (uint32_t id = first; id <= last && id < LOGID_MAX; ++id) {
        // A C-roll slot counts here as soon as its id is not LOGID_PGM_MAX, a looser test than the
        // one in each_croll.
        const bool used = g.croll[id].id != LOGID_PGM_MAX || g.rec.id == id || g.aroll.id == id ||
                          (g.eff_typ != DM_EFF_CUT && g.broll.id == id) || g.audio.id == id;
        if (used)
            dm_idset_on(map, id);
    }
}

// A second call with the same id is refused, so the first register number stays. Numbers are
// stored byte-swapped, and a reader has to swap them back.
bool kf_evt_add(ZEK_AX_KF_EVNT &e, uint32_t id, uint16_t regno, const char *func)
{
    for (uint8_t i = 0; i < e.cnt; ++i)
        if (e.id[i] == id)
            return false;
    if (e.cnt >= KF_EVT_MAX) {
        std::fprintf(stderr, "[%s] key-frame events full, id %u left out\n", func, id);
        return false;
    }
    e.id[e.cnt] = static_cast<uint8_t>(id);
    e.num[e.cnt] = swap16(regno);
    ++e.cnt;
    return true;
}

// A register recall is allowed for a switcher target with switcher effect
// events and for an effects processor with effects-processor effect events.
bool recall_allowed(uint32_t id)
{
    if (id >= LOGID_PP && id <= LOGID_USR8)
        return ax_chk_swer_eff_ev() == 1;
    if (id >= LOGID_VQE1 && id <= LOGID_VQE8)
        return ax_chk_vqe_eff_ev() == 1;
    return false;
}

// A register number outside 1 to 99 gives the source no recall event.
void ax_make_kf_rcl_src(ZEK_AX_KF_EVNT &e, const DC_SRC &s)
{
    if (!present(s) || s.regno < 1 || s.regno > 99 || !recall_allowed(s.id))
        return;
    kf_evt_add(e, s.id, s.regno, "ax_create_kf_rcl_ev_data");
}

} // namespace

// ------------------------------------------------------------------ checks

int ax_chk_eff_ev() { return zek_setup_get_auto_effect_data(zek_setup_get_cur_setup_data()) != 0 ? 1 : 0; }

// Needs both the setup choice and the editor enable; control values 1, 2 and those above 5 turn
// the events off in either case.
int ax_chk_swer_eff_ev()
{
    const uint8_t c = zek_setup_get_swer_control(zek_setup_get_cur_setup_data());
    const bool ctrl = c == 0 || c == 3 || c == 4 || c == 5;
    return ctrl && zekKtrGetEditorEnable() != 0 ? 1 : 0;
}

// Decides more than events: last_target uses it too, so with a nonzero control no effects
// processor gets a track command.
int ax_chk_vqe_eff_ev() { return zek_setup_get_vqe_control(zek_setup_get_cur_setup_data()) == 0 ? 1 : 0; }

// Bit 0 stands for the switcher and bit 1 for the effects processors, so 3 means both.
int ax_chk_swer_vqe_eff_ev() { return ax_chk_swer_eff_ev() | (ax_chk_vqe_eff_ev() << 1); }

int ax_get_swer_vqe_eff_lgid(uint32_t *first, uint32_t *last)
{
    const int both = ax_chk_swer_vqe_eff_ev();
    // With result 0 both outputs hold LOGID_PGM_MAX, which is no usable range, so callers have to
    // test the result first.
    uint32_t f = LOGID_PGM_MAX, l = LOGID_PGM_MAX;
    switch (both) {
    case 1:
        f = LOGID_PP;
        l = LOGID_USR8;
        break;
    case 2:
        f = LOGID_VQE1;
        l = LOGID_VQE8;
        break;
    case 3:
        f = LOGID_PP;
        l = LOGID_VQE8;
        break;
    default:
        break;
    }
    if (first != nullptr)
        *first = f;
    if (last != nullptr)
        *last = l;
    return both;
}

// A null done set excludes nothing, and then the id range alone decides.
int ax_chk_kf_ctrl_id(uint32_t id, const uint32_t *done)
{
    if (id < LOGID_PP || id > last_target())
        return 0;
    return done != nullptr && dm_idset_chk(done, id) ? 0 : 1;
}

void ax_make_kf_rcl_ev_info(AX_SRC_DATA *src)
{
    if (src == nullptr)
        return;
    if (src->edit == AX_EDIT_R_PVW || src->edit == AX_EDIT_RVW || src->edit == AX_EDIT_SYNC_PLAY)
        return;
    src->evt_bit |= AX_EVT_KF_RCL;
}

// ---------------------------------------------------------------- builders

int ax_create_kf_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (plan == nullptr || src == nullptr)
        return 0;
    // Cleared before the edit type is tested, so a refused edit leaves an empty track and not the
    // commands of the previous one.
    kf_track_clear(plan);
    if (src->edit == AX_EDIT_R_PVW || src->edit == AX_EDIT_RVW)
        return 0;
    KfBuild b{plan, src, dc_of(src), {}};
    // A manual effect shares the cut routine, so its B roll starts with the edit. An effect type
    // not listed leaves the track empty and the result 0.
    switch (b.dc->bkg.eff_typ) {
    case DM_EFF_CUT:
    case DM_EFF_MAN:
        ax_make_kf_cut(b);
        break;
    case DM_EFF_KEY:
        ax_make_kf_key(b);
        break;
    case DM_EFF_MIX:
    case DM_EFF_WIPE:
    case DM_EFF_SMIX:
    case DM_EFF_NAM:
        ax_make_kf_abroll(b);
        break;
    default:
        break;
    }
    return kf_result(plan);
}

int ax_create_kf_ns_rec_data(const NS_REC_INF *ns, AX_DATA *plan, AX_SRC_DATA *src)
{
    if (plan == nullptr || src == nullptr)
        return 0;
    kf_track_clear(plan);
    KfBuild b{plan, src, dc_of(src), {}};
    const uint8_t eff = b.dc->bkg.eff_typ;
    // The edit's own sources go first, from the in point whatever part src names. Their done bits
    // keep the loop below from adding a second command for them.
    ax_make_kf_in(b, eff != DM_EFF_CUT && eff != DM_EFF_MAN);
    if (ns != nullptr) {
        for (uint32_t id = LOGID_PP; id <= last_target(); ++id) {
            // Field -1 marks an id without a position in the non-stop plan.
            if (dm_idset_chk(b.done, id) || ns->inpos[id].tcfield == -1)
                continue;
            ax_make_src_data(b, id, 0, 1000, ns->inpos[id], ns->offset[id], 0);
        }
    }
    return kf_result(plan);
}

int ax_create_kf_sync_play_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (plan == nullptr || src == nullptr)
        return 0;
    kf_track_clear(plan);
    KfBuild b{plan, src, dc_of(src), {}};
    const int which = sync_play_cnv_part(src->part);
    // The value indexes Dev_Ctrl_Get_Sync, so it must lie within 0 to 3 before the loop starts.
    if (which < 0 || which > 3)
        return 0;
    const uint32_t *sel = src_sel_get_srcdata();
    DM_DATA *dm = dm_get_cur_dmdata();
    for (uint32_t id = LOGID_PP; id <= last_target(); ++id) {
        if (!dm_idset_chk(sel, id) || ax_chk_kf_ctrl_id(id, b.done) != 1 || sync_play_chk_dev_status(id, src) != 1)
            continue;
        TCPOS p{};
        // Preset to -1, so that a handler that reports success without storing a position is still
        // skipped.
        TcSetPosData(&p, -1, 0);
        if (Dev_Ctrl_Get_Sync[which](&p, id, dm, dc_of(src)) != 1 || p.tcfield == -1)
            continue;
        const uint8_t flag = dm_get_dmc_valid_flag(dm, id) == 1 ? 1 : 0;
        ax_make_src_data(b, id, flag, flag ? dm_get_dmc_speed(dm, id) : 1000, p, 0, 0);
    }
    return kf_result(plan);
}

int ax_create_kf_ev_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (plan == nullptr || src == nullptr)
        return 0;
    ZEK_AX_KF_EVNT &e = plan->ax_kf_event_data;
    std::memset(&e, 0, sizeof e);
    const DC_DATA *dc = dc_of(src);
    if (!(dc->event.map & 0x2))
        return 0;
    uint32_t first = LOGID_PGM_MAX, last = LOGID_PGM_MAX;
    if (ax_get_swer_vqe_eff_lgid(&first, &last) == 0)
        return 0;
    uint32_t map[3] = {};
    ax_make_eff_reg_trgt(map, dc, first, last);
    // The files lie in the edit's register directory.
    const char *name = reinterpret_cast<const char *>(dc_get_reg_name(dc));
    if (name == nullptr)
        return 0;
    char path[1024];
    reg_file_make_full_path(path, sizeof path, name);
    if (path[0] == 0 || file_mask_eff_reg_file(map, path) == 0)
        return 0;
    for (uint32_t id = first; id <= last; ++id)
        if (dm_idset_chk(map, id))
            kf_evt_add(e, id, KF_EFF_REG, "ax_create_kf_ev_data");
    const EDIT_STR_DATA *str = edl_get_edit_str_data();
    const DM_DATA *dm = str != nullptr && str->pDm != nullptr ? str->pDm : dm_get_cur_dmdata();
    // With the send tag set, the event list stays filled but the system flag is not raised and the
    // result is 0. Callers have to go by these and not by the event count.
    if (dm_get_edittag(dm) & DM_EDITTAG_EFF_SEND)
        return 0;
    plan->ax_sys_data.event |= AX_SYS_EVT_KF;
    return 1;
}

int ax_create_kf_rcl_ev_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (plan == nullptr || src == nullptr)
        return 0;
    ZEK_AX_KF_EVNT &e = plan->ax_kf_event_data;
    std::memset(&e, 0, sizeof e);
    const DC_BKG &g = dc_of(src)->bkg;
    // The call order decides between roles: a device that is both A roll and audio source recalls
    // the A roll's register.
    ax_make_kf_rcl_src(e, g.aroll);
    ax_make_kf_rcl_src(e, g.broll);
    ax_make_kf_rcl_src(e, g.audio);
    for (uint32_t i = LOGID_PP; i <= LOGID_VQE8; ++i)
        if (g.croll[i].id == i)
            ax_make_kf_rcl_src(e, g.croll[i]);
    // Without entries the system flag is left as it was, neither raised nor cleared.
    if (e.cnt == 0)
        return 0;
    plan->ax_sys_data.event |= AX_SYS_EVT_KF;
    return 1;
}
