// Switcher events of the auto-edit plan: the initial-position register, the
// snapshot registers, the learn data of the switcher events, the video
// process of the sources and the colour-corrector learn data.
#include <cstdio>
#include <cstring>

#include "zekmain/auto_ex/ax_swer.h"
#include "zekmain/auto_ex/ax_swer_local.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/file_utility/flo_if.h"

namespace {

// The full path of the edit's register directory: the DM's register path,
// or the one the decision check copied when the DM has none.
bool reg_full_path(const AX_SRC_DATA *src, char *out, uint32_t size, const char *who)
{
    // The DM's path wins; the name held by the decision data is only a fallback, so the two may
    // differ without notice.
    const uint8_t *name = dm_get_reg_path(ax_swer_edit_dm());
    if (name == nullptr)
        name = dc_get_reg_name(src->p_dc);
    if (name == nullptr) {
        std::fprintf(stderr, "[%s] no register path\n", who);
        return false;
    }
    // The name is taken as a fixed field of 16 bytes that may fill it completely, so the copy adds
    // its own terminator in the 17th byte.
    char dir[17];
    std::memcpy(dir, name, 16);
    dir[16] = 0;
    // An empty result string is how a failed lookup shows, which is why the first byte is tested
    // rather than a return value.
    reg_file_make_full_path(out, size, dir);
    if (out[0] == 0) {
        std::fprintf(stderr, "[%s] register path %s not found\n", who, dir);
        return false;
    }
    return true;
}

uint32_t active_region(const AX_SRC_DATA *src) { return zek_setup_get_active_region(ax_swer_setup(src)); }

bool usable(const AX_DATA *plan, const AX_SRC_DATA *src, const char *who)
{
    if (plan == nullptr || src == nullptr || src->p_dc == nullptr) {
        std::fprintf(stderr, "[%s] no plan or source record\n", who);
        return false;
    }
    return true;
}

// A source that takes part in the video process: a source id and any of the
// six switcher video-process bits.
bool has_swvp(const DC_SRC *s) { return s->id < LOGID_PGM_MAX && (s->swvp.valid & 0x3F) != 0; }

// The recorder gets its own (neutral) entry when it is none of the sources.
bool rec_is_no_source(const DC_DATA *dc)
{
    // The recorder needs an entry of its own only when no source entry would carry the same id; an
    // id of LOGID_PGM_MAX or above gets none.
    const DC_BKG &b = dc->bkg;
    if (b.rec.id >= LOGID_PGM_MAX)
        return false;
    if (b.rec.id == b.aroll.id || b.rec.id == b.audio.id)
        return false;
    // On a cut the B-roll is not sent by ax_create_swer_vp_data, so a recorder that equals the
    // B-roll still counts as being no source there.
    return dc_get_eff_typ(dc) == DM_EFF_CUT || b.rec.id != b.broll.id;
}

} // namespace

// ------------------------------------------------------------ IP register

int ax_create_swer_ev_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (!usable(plan, src, "ax_create_swer_ev_data"))
        return 0;
    const DC_DATA *dc = src->p_dc;
    // Bit 0 of the event map asks for the initial-position register; bit 2, tested in
    // ax_create_swer_ss_data, asks for snapshots.
    if (!(dc->event.map & 1))
        return 0;
    const uint32_t act = active_region(src);
    // Bitmap of logical ids, 32 to a word: id 37 sets bit 5 of ids[1]. Each active region is
    // turned into its id first, since the register file is masked by id and not by region number.
    uint32_t ids[3] = {0, 0, 0};
    for (uint32_t r = 0; r < 12; ++r) {
        if (!((act >> r) & 1))
            continue;
        const uint32_t id = dm_swevt_cnv_lgid_actrgn(r);
        if (id < LOGID_PGM_MAX)
            ids[id / 32] |= 1u << (id % 32);
    }
    char path[1024];
    if (!reg_full_path(src, path, sizeof(path), "ax_create_swer_ev_data"))
        return 0;
    // The file is masked before the plan is touched, so a failure leaves the event type and the
    // system event bits as they were.
    if (!file_mask_ip_reg_file(ids, path))
        return 0;
    _AX_SWER_EVENT_DATA *ev = &plan->ax_swer_event_data;
    ev->type |= 1;
    ev->ip_rgn = act;
    ev->ip_reg = 99;
    plan->ax_sys_data.event |= AX_SYS_EVT_SWER;
    return 1;
}

// ------------------------------------------------------------ snapshots

int ax_create_swer_ss_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (!usable(plan, src, "ax_create_swer_ss_data"))
        return 0;
    const DC_DATA *dc = src->p_dc;
    if (!(dc->event.map & 4))
        return 0;
    char path[1024];
    if (!reg_full_path(src, path, sizeof(path), "ax_create_swer_ss_data"))
        return 0;
    const uint32_t act = active_region(src);
    _AX_SWER_EVENT_DATA *ev = &plan->ax_swer_event_data;
    int counted = 0;
    // Transitions share the list with snapshots and are stepped over; the first entry of any other
    // type ends the list.
    for (int i = 0; i < AX_SWER_EVT_MAX; ++i) {
        const SWEVT &e = dc->sw_event[i];
        if (e.type == DM_SWEVT_TYP_TRANS)
            continue;
        if (e.type != DM_SWEVT_TYP_SS)
            break;
        const uint32_t regno = e.evt.ss.regno;
        if (regno < 1 || regno > 99) {
            std::fprintf(stderr, "[ax_create_swer_ss_data] snapshot %u out of range\n", regno);
            continue;
        }
        // Register numbers start at 1 but bits at 0: number 33 is word 1, bit 0, and the highest,
        // 99, is word 3, bit 2. Each region therefore needs four words.
        const uint32_t word = (regno - 1) / 32, bit = 1u << ((regno - 1) % 32);
        uint32_t kept = 0;
        const uint32_t rgns = e.evt.ss.rgn & act & 0xFFF;
        for (uint32_t r = 0; r < 12; ++r) {
            if (!((rgns >> r) & 1))
                continue;
            // A region is kept only if the register file really holds this snapshot for it, so one
            // event may end up with fewer regions than it names.
            if (reg_file_chk_one_ss(path, r, regno)) {
                ev->ss_reg[r][word] |= bit;
                kept |= 1u << r;
            }
        }
        if (kept != 0) {
            ev->ss_rgn |= kept;
            ++counted;
        }
    }
    // Register and region bits are set only together with a kept region, so this early return
    // leaves the plan unchanged.
    if (counted == 0)
        return 0;
    // OR keeps the bit that ax_create_swer_ev_data may have set for the initial position.
    ev->type |= 2;
    plan->ax_sys_data.event |= AX_SYS_EVT_SWER;
    return 1;
}

// ------------------------------------------------------------ learn data

int ax_create_swer_learn_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (!usable(plan, src, "ax_create_swer_learn_data"))
        return 0;
    const DC_DATA *dc = src->p_dc;
    const uint32_t act = active_region(src);
    AX_SWER_LEARN_DATA *ld = &plan->ax_swer_learn_data;
    // Byte 0 is reserved for the entry count, which is known only after the loop.
    uint8_t *p = ld->msg + 1;
    uint32_t n = 0;
    for (int i = 0; i < AX_SWER_EVT_MAX && n < AX_SWER_EVT_MAX; ++i) {
        const SWEVT &e = dc->sw_event[i];
        if (e.type == DM_SWEVT_TYP_TRANS) {
            if (!chk_act_rgn_id(act, e.evt.trans.rgn))
                continue;
            *p++ = 1;
            p = set_htonl_msg(p, static_cast<uint32_t>(e.time));
            *p++ = e.evt.trans.rgn;
            *p++ = static_cast<uint8_t>(e.evt.trans.type);
            // The rate is halved and sent as BCD digits: 60 becomes 30, and so does 61, because
            // the division drops the remainder.
            ax_put_be16(p, ax_create_convert_bcd(static_cast<uint32_t>(e.evt.trans.rate / 2)));
            p += 2;
        } else if (e.type == DM_SWEVT_TYP_SS) {
            // The 12 region bits are split over two bytes: bits 4-11 form the first, while in the
            // second bit 3 moves to bit 0 and bits 0-2 move to bits 1-3. Regions 0x01A give 0x01
            // and 0x05.
            const uint32_t shared = e.evt.ss.rgn & act & 0xFFF;
            if (shared == 0)
                continue;
            *p++ = 2;
            p = set_htonl_msg(p, static_cast<uint32_t>(e.time));
            *p++ = static_cast<uint8_t>(shared >> 4);
            *p++ = static_cast<uint8_t>(((shared >> 3) & 1) | ((shared & 7) << 1));
            // The snapshot number goes out in plain binary, unlike the BCD rate of a transition.
            // Both kinds of entry have fields of the same widths, which the length computed after
            // the loop relies on.
            ax_put_be16(p, e.evt.ss.regno);
            p += 2;
        } else {
            break;
        }
        ++n;
    }
    if (n == 0)
        return 0;
    ld->msg[0] = static_cast<uint8_t>(n);
    ld->len = 1 + AX_SWER_LEARN_ENTRY * n;
    return 1;
}

int ax_chk_swr_lrn_exe(const AX_SRC_DATA *src)
{
    if (src == nullptr || src->p_dc == nullptr)
        return 0;
    // These three edit kinds are refused before any event is looked at.
    if (src->edit == AX_EDIT_R_PVW || src->edit == AX_EDIT_RVW || src->edit == AX_EDIT_SYNC_PLAY)
        return 0;
    if (!ax_chk_swer_ev())
        return 0;
    const DC_DATA *dc = src->p_dc;
    // An initial-position request is enough by itself; the event list is then not searched.
    if (dc->event.map & 1)
        return 1;
    const uint32_t act = active_region(src);
    // Applies the same region tests as ax_create_swer_learn_data, so a hit here is an event that
    // function would put into its message.
    for (int i = 0; i < AX_SWER_EVT_MAX; ++i) {
        const SWEVT &e = dc->sw_event[i];
        if (e.type == DM_SWEVT_TYP_TRANS) {
            if (chk_act_rgn_id(act, e.evt.trans.rgn))
                return 1;
        } else if (e.type == DM_SWEVT_TYP_SS) {
            if (e.evt.ss.rgn & act & 0xFFF)
                return 1;
        } else {
            break;
        }
    }
    return 0;
}

// ------------------------------------------------------------ video process

uint16_t ax_set_swvp_xpt(const _ZEK_INIT_DATA *init, const DC_SRC *src) { return ax_get_sw_xpt(init, src, src->id); }

uint8_t *ax_set_rec_swvp_data(uint8_t *p, const _ZEK_INIT_DATA *init, const DC_SRC *rec)
{
    // Everything but the id and crosspoint stays zero, the enable byte included, which makes the
    // entry neutral.
    std::memset(p, 0, AX_SWER_VP_ENTRY);
    p[0] = rec->id;
    ax_put_be16(p + 1, ax_set_swvp_xpt(init, rec));
    return p + AX_SWER_VP_ENTRY;
}

uint8_t *ax_set_swvp_data(uint8_t *p, const _ZEK_INIT_DATA *init, const DC_SRC *src)
{
    // Fills 14 bytes without a bounds check; the caller must make sure that a whole entry still
    // fits.
    const SWVPDATA &v = src->swvp;
    p[0] = src->id;
    ax_put_be16(p + 1, ax_set_swvp_xpt(init, src));
    p[3] = v.enbl;
    ax_put_be16(p + 4, v.v_gain);
    ax_put_be16(p + 6, v.y_gain);
    ax_put_be16(p + 8, v.c_gain);
    ax_put_be16(p + 10, v.black);
    ax_put_be16(p + 12, v.hue);
    return p + AX_SWER_VP_ENTRY;
}

int ax_create_swer_vp_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (!usable(plan, src, "ax_create_swer_vp_data"))
        return 0;
    DM_DATA *dm = ax_swer_edit_dm();
    // Once the list has been marked as sent for this edit, further calls build nothing and leave
    // the message alone.
    if (dm_get_edittag(dm) & DM_EDITTAG_SWVP_SEND)
        return 0;
    const DC_DATA *dc = src->p_dc;
    const _ZEK_INIT_DATA *init = ax_swer_init(src);
    AX_SWER_VP_DATA *vp = &plan->ax_swer_vp_data;
    std::memset(vp, 0, sizeof(*vp));
    const uint32_t room = sizeof(vp->msg) / AX_SWER_VP_ENTRY;
    uint32_t n = 0;
    int left_out = 0;
    uint8_t *p = vp->msg;
    // The recorder goes in first, ahead of any source that could fill the list.
    if (rec_is_no_source(dc)) {
        p = ax_set_rec_swvp_data(p, init, &dc->bkg.rec);
        ++n;
    }
    auto one = [&](const DC_SRC *s) {
        if (!has_swvp(s))
            return;
        // Sources beyond the last whole entry are counted, not written, and reported once after
        // the loop.
        if (n >= room) {
            ++left_out;
            return;
        }
        p = ax_set_swvp_data(p, init, s);
        ++n;
    };
    one(&dc->bkg.aroll);
    if (dc_get_eff_typ(dc) != DM_EFF_CUT)
        one(&dc->bkg.broll);
    one(&dc->bkg.audio);
    // A C-roll slot is in use only when its id equals its own index.
    for (uint32_t i = 0; i < LOGID_MAX; ++i)
        if (dc->bkg.croll[i].id == i)
            one(&dc->bkg.croll[i]);
    if (left_out > 0)
        std::fprintf(stderr, "[ax_create_swer_vp_data] video process list full, %d sources left out\n", left_out);
    if (n == 0)
        return 0;
    vp->len = n * AX_SWER_VP_ENTRY;
    // This list already covers the recorder, so both marks are set and ax_create_rec_swer_vp_data
    // then has nothing to do. That function sets only the recorder mark, so a full list can still
    // follow it.
    dm_set_swvp_send(dm);
    dm_set_swvp_r_send(dm);
    return 1;
}

int ax_create_rec_swer_vp_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (!usable(plan, src, "ax_create_rec_swer_vp_data"))
        return 0;
    DM_DATA *dm = ax_swer_edit_dm();
    if (dm_get_edittag(dm) & DM_EDITTAG_SWVP_R_SEND)
        return 0;
    const DC_DATA *dc = src->p_dc;
    if (!rec_is_no_source(dc))
        return 0;
    AX_SWER_VP_DATA *vp = &plan->ax_swer_vp_data;
    // The message is shared with ax_create_swer_vp_data; whatever it held is replaced by the
    // single recorder entry.
    std::memset(vp, 0, sizeof(*vp));
    ax_set_rec_swvp_data(vp->msg, ax_swer_init(src), &dc->bkg.rec);
    vp->len = AX_SWER_VP_ENTRY;
    dm_set_swvp_r_send(dm);
    return 1;
}

// ------------------------------------------------------------ correctors

int get_swer_ccr_data(const DC_DATA *dc, const DC_SRC *src, uint8_t claimed)
{
    // The result 2 means no channel. An empty reel is turned away here, as it would otherwise
    // match a corrector whose reel is empty too.
    if (src->id >= LOGID_PGM_MAX || src->reel[0] == 0)
        return 2;
    for (int k = 0; k < 2; ++k) {
        // A channel serves one source: with the same reel on both channels, a second source of
        // that reel gets channel 1; otherwise it gets none.
        if (((claimed >> k) & 1) || !((dc->ccrdata.valid >> k) & 1))
            continue;
        if (std::strncmp(reinterpret_cast<const char *>(dc->ccrdata.ccr[k].reel), src->reel, 7) == 0)
            return k;
    }
    return 2;
}

int ax_create_swer_ccr_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (!usable(plan, src, "ax_create_swer_ccr_data"))
        return 0;
    const DC_DATA *dc = src->p_dc;
    AX_SWER_CCR_DATA *cd = &plan->ax_swer_ccr_data;
    // Cleared first so that a channel no source claims does not keep the pointer of an earlier
    // edit.
    cd->p_data[0] = cd->p_data[1] = nullptr;
    uint8_t claimed = 0;
    auto one = [&](const DC_SRC *s) {
        const int k = get_swer_ccr_data(dc, s, claimed);
        if (k > 1)
            return;
        claimed = static_cast<uint8_t>(claimed | 1u << k);
        // The plan takes a pointer, not a copy, so the control data must stay in place for as long
        // as the plan is used.
        cd->p_data[k] = dc->ccrdata.ccr[k].ctldata;
    };
    // The order decides who gets a channel when several sources carry the same reel: the first one
    // asked wins.
    one(&dc->bkg.aroll);
    one(&dc->bkg.broll);
    one(&dc->bkg.audio);
    for (const DC_SRC &c : dc->bkg.croll)
        one(&c);
    return claimed != 0 ? 1 : 0;
}
