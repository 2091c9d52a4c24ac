// Frame-memory track of the auto-edit plan: one command per frame memory
// that plays in the edit (which clip, from where, after which delay and
// until when), the recorder entry of a clip record, and the non-stop and
// sync-play forms.
#include "zekmain/auto_ex/ax_track.h"

#include <cstdio>
#include <cstring>

#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/auto_ex/ax_track_local.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/frec_console/frec_console.h"

using namespace ax_track;

namespace {

constexpr int FM_CMD_MAX = 8;
constexpr size_t FM_CMD_LEN = sizeof(AX_FM_CMD);

// The track being built.
struct FmBuild {
    AX_FM_TRACK_DATA *t;
    const AX_SRC_DATA *src;
    const DC_DATA *dc;
    const NS_REC_INF *ns;
    int32_t r; // reference out, computed once
    uint32_t used[3];
    int count;
};

// How one source's delay D and start position P are found.
enum FmRule : uint8_t {
    FM_NONE,      // D 0, P its in point
    FM_IN_A,      // A roll from the in point, with the split-in
    FM_IN_AUDIO,  // audio source from the in point
    FM_IN_C,      // C roll from the in point
    FM_FADE_A,    // A roll of a key fade in
    FM_IN_B_A,    // B roll waiting for the A roll's duration
    FM_IN_B_K,    // B roll waiting for the key delay
    FM_OUT,       // P + record duration
    FM_PLUS_A,    // P + A roll duration
    FM_PLUS_B,    // P + B roll duration
    FM_PLUS_K,    // P + key delay
    FM_PLUS_RD_K, // P + record duration - key delay
    FM_SKIP,      // no command
};

// A builder: the rules of the A roll, B roll, audio source and C rolls.
struct FmBuilder {
    const char *name;
    FmRule a, b, audio, c;
};

constexpr FmBuilder set_fm_cutman_in{"set_fm_cutman_in", FM_IN_A, FM_IN_A, FM_IN_AUDIO, FM_IN_C};
constexpr FmBuilder set_fm_cutman_out{"set_fm_cutman_out", FM_OUT, FM_OUT, FM_OUT, FM_OUT};
constexpr FmBuilder set_fm_abroll_in{"set_fm_abroll_in", FM_IN_A, FM_IN_B_A, FM_IN_AUDIO, FM_IN_C};
constexpr FmBuilder set_fm_abroll_tran{"set_fm_abroll_tran", FM_PLUS_A, FM_NONE, FM_PLUS_A, FM_PLUS_A};
constexpr FmBuilder set_fm_abroll_out{"set_fm_abroll_out", FM_OUT, FM_PLUS_B, FM_OUT, FM_OUT};
constexpr FmBuilder set_fm_key_cutin_in{"set_fm_key_cutin_in", FM_IN_A, FM_IN_B_K, FM_IN_AUDIO, FM_IN_C};
constexpr FmBuilder set_fm_key_cutin_tran{"set_fm_key_cutin_tran", FM_PLUS_K, FM_NONE, FM_PLUS_K, FM_PLUS_K};
constexpr FmBuilder set_fm_key_cutin_out{"set_fm_key_cutin_out", FM_OUT, FM_PLUS_RD_K, FM_OUT, FM_OUT};
constexpr FmBuilder set_fm_key_fadein_in{"set_fm_key_fadein_in", FM_FADE_A, FM_IN_B_K, FM_IN_AUDIO, FM_IN_C};
constexpr FmBuilder set_fm_key_fadein_tran{"set_fm_key_fadein_tran", FM_NONE, FM_NONE, FM_NONE, FM_NONE};
constexpr FmBuilder set_fm_key_cutout_tran{"set_fm_key_cutout_tran", FM_PLUS_B, FM_PLUS_B, FM_PLUS_B, FM_PLUS_B};

// The builders of the parts in, transition and out (none: nothing).
struct FmChooser {
    const FmBuilder *part[3];
};
constexpr FmChooser set_fm_cutman{{&set_fm_cutman_in, nullptr, &set_fm_cutman_out}};
constexpr FmChooser set_fm_abroll{{&set_fm_abroll_in, &set_fm_abroll_tran, &set_fm_abroll_out}};
constexpr FmChooser set_fm_key_cutin{{&set_fm_key_cutin_in, &set_fm_key_cutin_tran, &set_fm_key_cutin_out}};
constexpr FmChooser set_fm_key_mixin = set_fm_key_cutin;
constexpr FmChooser set_fm_key_fadein{{&set_fm_key_fadein_in, &set_fm_key_fadein_tran, &set_fm_cutman_out}};
constexpr FmChooser set_fm_key_cutout{{&set_fm_cutman_in, &set_fm_key_cutout_tran, &set_fm_cutman_out}};
constexpr FmChooser set_fm_key_mixout = set_fm_key_cutout;
constexpr FmChooser set_fm_key_fadeout = set_fm_key_cutout;

// The chooser of the edit's effect (key effects by key type).
const FmChooser *fm_chooser(const DC_DATA *dc)
{
    switch (dc->bkg.eff_typ) {
    case DM_EFF_CUT:
    case DM_EFF_MAN:
        return &set_fm_cutman;
    case DM_EFF_MIX:
    case DM_EFF_WIPE:
    case DM_EFF_SMIX:
    case DM_EFF_NAM:
        return &set_fm_abroll;
    case DM_EFF_KEY:
        switch (dc->bkg.key.type) {
        case DM_KEY_CUT_IN:
            return &set_fm_key_cutin;
        case DM_KEY_MIX_IN:
        case DM_KEY_NAM_IN:
        case DM_KEY_SMIX_IN:
        case DM_KEY_WIPE_IN:
            return &set_fm_key_mixin;
        case DM_KEY_FADE_IN:
            return &set_fm_key_fadein;
        case DM_KEY_CUT_OUT:
            return &set_fm_key_cutout;
        case DM_KEY_MIX_OUT:
        case DM_KEY_NAM_OUT:
        case DM_KEY_SMIX_OUT:
        case DM_KEY_WIPE_OUT:
            return &set_fm_key_mixout;
        case DM_KEY_FADE_OUT:
            return &set_fm_key_fadeout;
        default:
            return nullptr;
        }
    default:
        return nullptr;
    }
}

// Status of a command from the clip's device file name and attributes.
uint8_t get_fm_cmd_sts(const char *devfile, const FMFILEDATA &f)
{
    if (devfile[0] == 0)
        return 0;
    uint8_t s = (f.attr & 0x4) ? 3 : 1;
    if (f.attr & 0x1)
        s |= 0x4;
    if (f.attr & 0x2)
        s |= 0x8;
    if (f.attr & 0x8)
        s |= 0x30;
    if (f.dur != -1)
        s |= 0x40;
    return s;
}

// How long the clips run.
int32_t get_fm_ref_out(const AX_SRC_DATA *src, const DC_DATA *dc)
{
    if (open_end(dc))
        return ten_hours();
    const DC_BKG &g = dc->bkg;
    const int32_t rd = g.rec.time.dur;
    const int32_t s1 = split_in(dc) && g.split.info[0].dur < 0 ? -g.split.info[0].dur : 0;
    const int32_t s2 = split_out(dc) && g.split.info[1].dur > 0 ? g.split.info[1].dur : 0;
    if (src->part == AX_PART_OUT)
        return s2;
    if (src->part == AX_PART_TRANS) {
        if (g.eff_typ >= DM_EFF_MIX && g.eff_typ <= DM_EFF_NAM)
            return rd + s2 - g.aroll.time.dur;
        if (g.eff_typ == DM_EFF_KEY) {
            if (g.key.type <= DM_KEY_WIPE_IN)
                return rd + s2 - g.key.delay;
            if (g.key.type == DM_KEY_FADE_IN)
                return rd + s2;
            return rd + s2 - g.broll.time.dur;
        }
    }
    return rd + s1 + s2;
}

bool chk_fm_lid(const FmBuild &b, uint32_t id) { return frame_memory(id) && !dm_idset_chk(b.used, id); }

void fm_track_clear(AX_FM_TRACK_DATA *t)
{
    t->len = 0;
    std::memset(t->data, 0, sizeof t->data);
}

// Writes one command; 32, or 0 when the track is full.
int fm_put(FmBuild &b, const AX_FM_CMD &cmd, const char *func)
{
    if (b.count >= FM_CMD_MAX) {
        std::fprintf(stderr, "[%s] frame-memory track full, id %u left out\n", func, cmd.lgid);
        return 0;
    }
    std::memcpy(b.t->data + size_t(b.count) * FM_CMD_LEN, &cmd, FM_CMD_LEN);
    ++b.count;
    b.t->len = static_cast<uint32_t>(size_t(b.count) * FM_CMD_LEN);
    dm_idset_on(b.used, cmd.lgid);
    return static_cast<int>(FM_CMD_LEN);
}

void fm_name(uint8_t *out, const char *name, size_t max)
{
    for (size_t i = 0; i < 9 && i < max && name[i] != 0; ++i)
        out[i] = static_cast<uint8_t>(name[i]);
}

// One command from a source: delay D, reference out R, start position P.
int set_fm_cmd_src(FmBuild &b, int32_t d, int32_t r, int32_t p, const DC_SRC &s, const char *func)
{
    AX_FM_CMD c{};
    c.lgid = s.id;
    c.sts = get_fm_cmd_sts(s.devfile, s.fmfile);
    fm_name(c.name, s.devfile, sizeof s.devfile);
    c.tc_type = s.time.tctype;
    ax_put_be32(c.delay, static_cast<uint32_t>(d));
    ax_put_be32(c.ref_out, static_cast<uint32_t>(r));
    ax_put_be32(c.pos, static_cast<uint32_t>(p));
    ax_put_be32(c.in, static_cast<uint32_t>(s.time.in));
    ax_put_be32(c.dur, static_cast<uint32_t>(s.devfile[0] != 0 ? s.fmfile.dur : -1));
    return fm_put(b, c, func);
}

// The split-in rules apply only when a split-in is marked.
void fm_rule_in_a(const FmBuild &b, const DC_SRC &s, int32_t &d, int32_t &p)
{
    if (!split_in(b.dc))
        return;
    const DC_BKG &g = b.dc->bkg;
    const int32_t e = g.split.info[0].dur;
    const bool sep = present(g.audio) && g.audio.id != s.id;
    if (e < 0) {
        if (g.split.base == 1 || !sep)
            p += e;
        else
            d += -e;
    } else if (g.split.base == 1 && sep) {
        d += e;
        p += e;
    }
}

void fm_rule_in_audio(const FmBuild &b, int32_t &d, int32_t &p)
{
    if (!split_in(b.dc))
        return;
    const DC_BKG &g = b.dc->bkg;
    const int32_t e = g.split.info[0].dur;
    if (g.split.base != 0) {
        if (e < 0)
            d += -e;
    } else {
        p += e;
        if (e >= 0)
            d += e;
    }
}

void fm_rule_in_c(const FmBuild &b, int32_t &p)
{
    if (split_in(b.dc) && b.dc->bkg.split.info[0].dur < 0)
        p += b.dc->bkg.split.info[0].dur;
}

void fm_rule_fade_a(const FmBuild &b, const DC_SRC &s, int32_t &d, int32_t &p)
{
    if (!split_in(b.dc))
        return;
    const DC_BKG &g = b.dc->bkg;
    const int32_t e = g.split.info[0].dur;
    const bool sep = present(g.audio) && g.audio.id != s.id;
    if (e < 0) {
        d += -e;
    } else if (g.split.base == 1 && sep) {
        d += e;
        p += e;
    }
}

// The B roll waits X fields (the A roll's duration or the key delay).
void fm_rule_in_b(const FmBuild &b, const DC_SRC &s, int32_t x, int32_t &d, int32_t &p)
{
    const DC_BKG &g = b.dc->bkg;
    const bool marked = split_in(b.dc);
    const int32_t e = marked ? g.split.info[0].dur : 0;
    const uint8_t base = g.split.base;
    if (g.audio.id == s.id) {
        if (!marked) {
            p -= x;
        } else if (e < 0) {
            if (base != 0) {
                d += -e;
                p -= x;
            } else {
                p += e - x;
            }
        } else if (base != 0) {
            p -= x;
        } else if (e < x) {
            p += e - x;
            d += e;
        } else {
            d += x;
        }
    } else {
        d += x;
        if (marked && e < 0)
            d += -e;
    }
}

// D and P of one source by its rule; false for no command.
bool fm_apply(const FmBuild &b, FmRule rule, const DC_SRC &s, int32_t &d, int32_t &p)
{
    const DC_BKG &g = b.dc->bkg;
    const int32_t rd = rec_dur(b.dc);
    switch (rule) {
    case FM_NONE:
        break;
    case FM_IN_A:
        fm_rule_in_a(b, s, d, p);
        break;
    case FM_IN_AUDIO:
        fm_rule_in_audio(b, d, p);
        break;
    case FM_IN_C:
        fm_rule_in_c(b, p);
        break;
    case FM_FADE_A:
        fm_rule_fade_a(b, s, d, p);
        break;
    case FM_IN_B_A:
        fm_rule_in_b(b, s, g.aroll.time.dur, d, p);
        break;
    case FM_IN_B_K:
        fm_rule_in_b(b, s, g.key.delay, d, p);
        break;
    case FM_OUT:
        p += rd;
        break;
    case FM_PLUS_A:
        p += g.aroll.time.dur;
        break;
    case FM_PLUS_B:
        p += g.broll.time.dur;
        break;
    case FM_PLUS_K:
        p += g.key.delay;
        break;
    case FM_PLUS_RD_K:
        p += rd - g.key.delay;
        break;
    case FM_SKIP:
        return false;
    }
    return true;
}

void fm_source(FmBuild &b, const FmBuilder &f, FmRule rule, const DC_SRC &s)
{
    if (!present(s) || !chk_fm_lid(b, s.id))
        return;
    int32_t d = 0;
    int32_t p = s.time.in;
    if (!fm_apply(b, rule, s, d, p))
        return;
    // The start position stays on the clip's timecode day.
    TCPOS pos{};
    TcSetPosData(&pos, p, s.time.tctype);
    if (TcSetPosNorm(&pos) != 0) {
        std::fprintf(stderr, "[%s] start position of id %u out of range\n", f.name, s.id);
        return;
    }
    set_fm_cmd_src(b, d, b.r, pos.tcfield, s, f.name);
}

// The frame memories of a non-stop record that its first edit does not use.
void fm_ns_sources(FmBuild &b, const char *func)
{
    if (b.ns == nullptr)
        return;
    for (uint32_t id = LOGID_FM1; id <= LOGID_FM8; ++id) {
        const TCPOS &in = b.ns->inpos[id];
        if (!chk_fm_lid(b, id) || in.tcfield == -1)
            continue;
        char file[24];
        std::memcpy(file, b.ns->devfile[id], sizeof file);
        file[sizeof file - 1] = 0;
        AX_FM_CMD c{};
        c.lgid = static_cast<uint8_t>(id);
        c.sts = get_fm_cmd_sts(file, b.ns->fmfile[id]);
        fm_name(c.name, file, sizeof file);
        c.tc_type = in.tctype;
        ax_put_be32(c.delay, static_cast<uint32_t>(b.ns->offset[id]));
        ax_put_be32(c.ref_out, static_cast<uint32_t>(b.r));
        ax_put_be32(c.pos, static_cast<uint32_t>(in.tcfield));
        ax_put_be32(c.in, static_cast<uint32_t>(in.tcfield));
        ax_put_be32(c.dur, static_cast<uint32_t>(b.ns->fmfile[id].dur));
        fm_put(b, c, func);
    }
}

// Runs one builder over the A roll, B roll, audio source and C rolls.
void fm_build(FmBuild &b, const FmBuilder &f)
{
    const DC_BKG &g = b.dc->bkg;
    fm_source(b, f, f.a, g.aroll);
    fm_source(b, f, f.b, g.broll);
    fm_source(b, f, f.audio, g.audio);
    for (const DC_SRC &c : g.croll)
        fm_source(b, f, f.c, c);
    fm_ns_sources(b, f.name);
}

FmBuild fm_begin(AX_DATA *plan, const AX_SRC_DATA *src, const NS_REC_INF *ns)
{
    FmBuild b{&plan->ax_fm_track_data, src, dc_of(src), ns, 0, {}, 0};
    fm_track_clear(b.t);
    b.r = get_fm_ref_out(src, b.dc);
    return b;
}

// The commands of the edit's effect and part.
void fm_commands(FmBuild &b)
{
    const FmChooser *ch = fm_chooser(b.dc);
    if (ch == nullptr || b.src->part > AX_PART_OUT)
        return;
    const FmBuilder *f = ch->part[b.src->part];
    if (f != nullptr)
        fm_build(b, *f);
}

// The recorder entry of a clip record.
int set_fm_recorder(FmBuild &b)
{
    const FM_CLIP_REC_DATA *clip = fm_clip_get_rec_data();
    const DC_SRC &rec = b.dc->bkg.rec;
    AX_FM_CMD c{};
    c.lgid = clip->src;
    c.sts = clip->clip_type != 0 ? 0xA2 : 0x82;
    fm_name(c.name, clip->name, sizeof clip->name);
    c.tc_type = rec.time.tctype;
    ax_put_be32(c.ref_out, static_cast<uint32_t>(b.r));
    ax_put_be32(c.pos, static_cast<uint32_t>(rec.time.in));
    ax_put_be32(c.in, static_cast<uint32_t>(rec.time.in));
    ax_put_be32(c.dur, static_cast<uint32_t>(open_end(b.dc) ? rec.time.in : rec.time.out));
    return fm_put(b, c, "set_fm_recorder");
}

// The DC's recorder duration for a non-stop record: all its edits together.
int32_t set_fm_tmp_dc_data(DC_DATA *dc, const NS_REC_INF *ns)
{
    const int32_t saved = dc->bkg.rec.time.dur;
    int64_t sum = 0;
    const uint16_t cnt = ns->cnt < 9999 ? ns->cnt : 9999;
    for (uint16_t k = 0; k < cnt; ++k)
        sum += ns->inf[k].rdur;
    dc->bkg.rec.time.dur = static_cast<int32_t>(sum);
    return saved;
}

// A selected frame memory of a sync play at its position: no clip, no
// delay, no reference out.
void set_fm_sync_play(FmBuild &b, AX_SRC_DATA *src, uint32_t id, int which)
{
    if (!chk_fm_lid(b, id) || sync_play_chk_dev_status(id, src) != 1)
        return;
    TCPOS p{};
    TcSetPosData(&p, -1, 0);
    if (Dev_Ctrl_Get_Sync[which](&p, id, dm_get_cur_dmdata(), dc_of(src)) != 1 || p.tcfield == -1)
        return;
    AX_FM_CMD c{};
    c.lgid = static_cast<uint8_t>(id);
    c.tc_type = p.tctype;
    ax_put_be32(c.pos, static_cast<uint32_t>(p.tcfield));
    ax_put_be32(c.in, static_cast<uint32_t>(p.tcfield));
    fm_put(b, c, "set_fm_sync_play");
}

} // namespace

int ax_create_fm_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (plan == nullptr || src == nullptr)
        return 0;
    FmBuild b = fm_begin(plan, src, nullptr);
    if (src->edit == AX_EDIT_R_PVW || src->edit == AX_EDIT_RVW || src->edit == AX_EDIT_SYNC_PLAY)
        return 0;
    fm_commands(b);
    return b.count > 0 ? 1 : 0;
}

int ax_create_fm_clip_rec_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (plan == nullptr || src == nullptr)
        return 0;
    FmBuild b = fm_begin(plan, src, nullptr);
    fm_commands(b);
    if (b.count >= FM_CMD_MAX) {
        std::fprintf(stderr, "[ax_create_fm_clip_rec_data] no room for the recorder entry\n");
        fm_track_clear(b.t);
        return -1;
    }
    set_fm_recorder(b);
    return 1;
}

int ax_create_fm_ns_rec_data(const NS_REC_INF *ns, AX_DATA *plan, AX_SRC_DATA *src)
{
    if (plan == nullptr || src == nullptr)
        return 0;
    DC_DATA *dc = dc_of(src);
    int32_t saved = 0;
    if (ns != nullptr)
        saved = set_fm_tmp_dc_data(dc, ns);
    FmBuild b = fm_begin(plan, src, ns);
    switch (dc->bkg.eff_typ) {
    case DM_EFF_CUT:
    case DM_EFF_MAN:
        fm_build(b, set_fm_cutman_in);
        break;
    case DM_EFF_MIX:
    case DM_EFF_WIPE:
    case DM_EFF_SMIX:
    case DM_EFF_NAM:
        fm_build(b, set_fm_abroll_in);
        break;
    default:
        break;
    }
    if (ns != nullptr)
        dc->bkg.rec.time.dur = saved;
    return b.count > 0 ? 1 : 0;
}

int ax_create_fm_sync_play_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (plan == nullptr || src == nullptr)
        return 0;
    FmBuild b = fm_begin(plan, src, nullptr);
    const int which = sync_play_cnv_part(src->part);
    if (which < 0 || which > 3)
        return 0;
    const uint32_t *sel = src_sel_get_srcdata();
    for (uint32_t id = LOGID_FM1; id <= LOGID_FM8; ++id)
        if (dm_idset_chk(sel, id))
            set_fm_sync_play(b, src, id, which);
    return b.count > 0 ? 1 : 0;
}
