// System data of the plan (timing, windows, recorder in point), the
// non-stop system entries and the non-stop source record.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/auto_ex/ax_swer.h"
#include "zekmain/auto_ex/ax_track.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/system/zek_sys.h"

namespace {

// Fills the timing part of a plan and sends its non-stop counterpart. ax_create_sys_data combines
// the preroll, postroll, split offsets and recorder in point with two kinds of time window: the
// recoff windows, where -1 means none, and the edtmod window, which stays 0 unless the plan
// records. The window functions count in fields from the edit's in point, and the recoff values
// are moved later by the lead of a negative first split. File-record plans get the same block
// without windows. Non-stop runs use compact entries sent in batches, and ns_rec_make_src_data
// prepares the source table for their search.
constexpr int AX_NS_SYS_BATCH = 91; // entries of one 0x8101 message

// Number of fields in one second for the given timecode type.
int32_t ax_sec(uint8_t type) { return TcGetInfField(TCINF_01S, type); }

// The other split types count as no split in the lead and length helpers.
bool ax_split_set(const DC_SPLIT_INF &s) { return s.type == 3 || s.type == 4; }

// Timecode type of the recording device; the system type for ids without a
// device.
uint8_t ax_dev_tc_type(uint32_t id)
{
    if (id > LOGID_R4)
        return static_cast<uint8_t>(g_zek_frame_rate);
    return static_cast<uint8_t>(sys_data_get_dev_tc_type(static_cast<int32_t>(id)) & 0xFF);
}

int32_t ax_init_preroll(const AX_SRC_DATA *src)
{
    TCDUR d{};
    zek_init_get_pre_roll_time(src->p_init, &d);
    return d.tcfield;
}

int32_t ax_init_postroll(const AX_SRC_DATA *src)
{
    TCDUR d{};
    zek_init_get_post_roll_time(src->p_init, &d);
    return d.tcfield;
}

// Lead of a negative first split (kind 3 or 4), else 0.
int32_t ax_split_in_lead(const DC_DATA *dc)
{
    const DC_SPLIT_INF &s = dc->bkg.split.info[0];
    return ax_split_set(s) && s.dur < 0 ? -s.dur : 0;
}

// A positive second split (kind 3 or 4), else 0.
int32_t ax_split_out_len(const DC_DATA *dc)
{
    const DC_SPLIT_INF &s = dc->bkg.split.info[1];
    return ax_split_set(s) && s.dur > 0 ? s.dur : 0;
}

void ax_put(uint8_t *p, int32_t v) { ax_put_be32(p, static_cast<uint32_t>(v)); }

bool ax_sys_src_ok(const AX_DATA *plan, const AX_SRC_DATA *src, const char *who)
{
    if (plan == nullptr || src == nullptr || src->p_dc == nullptr || src->p_init == nullptr) {
        std::fprintf(stderr, "[%s] no plan or source record\n", who);
        return false;
    }
    return true;
}

} // namespace

// ---- split values and windows --------------------------------------------------

void ax_get_split_in_offset(const AX_SRC_DATA *src, int32_t *lead, int32_t *length)
{
    // The lead comes from a negative common duration, the length from the longest positive audio
    // delay. Both can be set at once: type 4 with dur -5 and an enabled channel at 12 gives lead 5
    // and length 12. Without a source record both are 0.
    int32_t l = 0, p = 0;
    if (src != nullptr && src->p_dc != nullptr) {
        const DC_DATA *dc = src->p_dc;
        const DC_SPLIT_INF &s = dc->bkg.split.info[0];
        l = ax_split_in_lead(dc);
        if (s.type == 3 && s.dur > 0) {
            p = s.dur;
        } else if (s.type == 4) {
            // Starting from 0 means negative channel values never shorten the length.
            for (int ch = 0; ch < DM_SPLIT_AUDIO_MAX; ++ch)
                if ((dc->emd.a_map >> ch) & 1u)
                    p = std::max(p, s.m_dur[ch]);
        }
    }
    if (lead != nullptr)
        *lead = l;
    if (length != nullptr)
        *length = p;
}

// The window opens once both the transition and the audio split are over, shifted by the lead.
// With kind 2, an A-roll of 60, rate 30 and transition point 1, the transition ends at 60 + 15 =
// 75; a split length of 90 then wins and gives 90. Without a record the answer is -1, the mark for
// no window.
int32_t ax_create_recoff_start_point(const AX_SRC_DATA *src)
{
    if (src == nullptr || src->p_dc == nullptr)
        return -1;
    const DC_DATA *dc = src->p_dc;
    const uint8_t kind = dc_get_eff_typ(dc);
    const int32_t k = dc_get_key_dly(dc);
    const int32_t r = dc_get_tran_rate(dc);
    // With transition point 1 just half of the transition lies after the reference point, so half
    // the rate is added.
    const int32_t f = dc_get_tran_point(dc) == 1 ? r / 2 : r;
    int32_t a = 0;
    if (kind == 7)
        a = k;
    else if (kind >= 8 && kind <= 11)
        a = k + f;
    else if (kind == 12)
        a = r;
    else if (kind >= 13 && kind <= 18)
        a = dc_get_broll_dur(dc) + f;
    else if (kind >= 2 && kind <= 5)
        a = dc_get_aroll_dur(dc) + f;
    int32_t l = 0, p = 0;
    ax_get_split_in_offset(src, &l, &p);
    return std::max(a, p) + l;
}

// The lead is added because the count starts that much before the in point: duration 300, lead 10
// and out split 20 give 330. A missing record gives -1.
int32_t ax_create_recoff_end_point(const AX_SRC_DATA *src)
{
    if (src == nullptr || src->p_dc == nullptr)
        return -1;
    return src->rec_dur + ax_split_in_lead(src->p_dc) + ax_split_out_len(src->p_dc);
}

// Finds the times when no key transition runs: between key in and key out, and after key out. With
// r 10, k 20, bd 100, a duration of 300 and no split, the windows are 30 to 120 and 130 to 300. It
// answers 1 when it wrote them; on 0 the plan is untouched and the caller writes a single window
// instead.
int ax_create_recoff_keyin_point(const AX_SRC_DATA *src, AX_DATA *plan)
{
    if (src == nullptr || src->p_dc == nullptr || plan == nullptr)
        return 0;
    const DC_DATA *dc = src->p_dc;
    const int32_t r = dc_get_tran_rate(dc);
    int32_t k = dc_get_key_dly(dc);
    // Transition point 1 centres the transition, so it begins half its rate earlier.
    if (dc_get_tran_point(dc) == 1)
        k -= r / 2;
    const int32_t bd = dc_get_broll_dur(dc);
    const int32_t rd = src->rec_dur;
    int32_t l = 0, p = 0;
    ax_get_split_in_offset(src, &l, &p);
    const int32_t e = ax_create_recoff_end_point(src);
    if (r == 0)
        return 0;
    // An open end has no final duration to test, so a key duration is enough; otherwise the record
    // must be long enough to hold the complete key out.
    if (dc->edt_sts & DC_STS_OPEN_END) {
        if (bd == 0)
            return 0;
    } else if (rd < bd + k + r) {
        return 0;
    }
    // The second window stays at -1 when the cases below yield one window.
    int32_t s1, e1, s2 = -1, e2 = -1;
    // Here the audio split outlasts the key in, so it decides the start. With r 10, k 20 and bd
    // 100, a split of 50 opens the first window at 50, one of 125 falls inside the key out and
    // leaves 130 to the end, and one of 200 leaves 200 to the end.
    if (r + k < p) {
        if (p < bd + k) {
            s1 = p + l;
            e1 = bd + k + l;
            s2 = r + bd + k + l;
            e2 = e;
        } else {
            s1 = p < bd + k + r ? r + bd + k + l : p + l;
            e1 = e;
        }
    } else if (r != bd) {
        s1 = r + k + l;
        e1 = bd + k + l;
        s2 = r + bd + k + l;
        e2 = e;
    } else {
        // When r equals bd the first window would start and end at r + k, so just the part after
        // the key out remains.
        s1 = r + bd + k + l;
        e1 = e;
    }
    ZEK_AX_SYS_DATA &sys = plan->ax_sys_data;
    ax_put(sys.recoff_allow_start, s1);
    ax_put(sys.recoff_allow_end, e1);
    ax_put(sys.recoff_allow_2nd_start, s2);
    ax_put(sys.recoff_allow_2nd_end, e2);
    return 1;
}

// The later of two limits: the end of the in split and the start of the out split. An open end has
// no out limit, which leaves s2 at 0.
int32_t ax_create_edtmod_start_point(const AX_SRC_DATA *src)
{
    if (src == nullptr || src->p_dc == nullptr)
        return 0;
    const DC_DATA *dc = src->p_dc;
    const DC_SPLIT_INF &in = dc->bkg.split.info[0];
    const DC_SPLIT_INF &out = dc->bkg.split.info[1];
    const int32_t rd = src->rec_dur;
    int32_t s1 = 0;
    if (in.type == 3 && in.dur > 0) {
        s1 = in.dur;
    } else if (in.type == 4) {
        // The flag lets the first channel set the value even if it is negative: channels at -8 and
        // -3 give -3, which the final maximum with s2 can still raise.
        bool any = false;
        const uint32_t chans = in.m_map & dc->emd.a_map;
        for (int ch = 0; ch < DM_SPLIT_AUDIO_MAX; ++ch) {
            if ((chans >> ch & 1u) == 0)
                continue;
            s1 = any ? std::max(s1, in.m_dur[ch]) : in.m_dur[ch];
            any = true;
        }
    }
    int32_t s2 = 0;
    if ((dc->edt_sts & DC_STS_OPEN_END) == 0) {
        if (out.type == 3) {
            // A negative out split pulls the limit back, while a positive one leaves it at the
            // duration: 300 with -20 gives 280, with +20 gives 300.
            s2 = rd + std::min(out.dur, 0);
        } else if (out.type == 4) {
            // Takes the latest channel that still ends before the common limit. With duration 300,
            // a common value of 20 and channels at 20 and 12, the 12 wins and s2 is 312. With a
            // common value of 0 or less, channels at -30 and -10 give 290; if no channel
            // qualifies, s2 is 0.
            const int32_t limit = std::max(out.dur, 0);
            int32_t best = out.dur > 0 ? 0 : -rd;
            const uint32_t chans = out.m_map & dc->emd.a_map;
            for (int ch = 0; ch < DM_SPLIT_AUDIO_MAX; ++ch) {
                if ((chans >> ch & 1u) == 0)
                    continue;
                const int32_t m = out.m_dur[ch];
                if (m < limit && m > best)
                    best = m;
            }
            s2 = rd + best;
        }
    }
    return std::max(s1, s2);
}

// A positive out split extends the end unless the end is open, where the record duration is used
// as it is.
int32_t ax_create_edtmod_end_point(const AX_SRC_DATA *src)
{
    if (src == nullptr || src->p_dc == nullptr)
        return 0;
    const DC_DATA *dc = src->p_dc;
    int32_t end = src->rec_dur;
    if ((dc->edt_sts & DC_STS_OPEN_END) == 0)
        end += ax_split_out_len(dc);
    return end;
}

// ---- system data -------------------------------------------------------------------

void ax_create_sys_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (!ax_sys_src_ok(plan, src, "ax_create_sys_data"))
        return;
    const DC_DATA *dc = src->p_dc;
    ZEK_AX_SYS_DATA &sys = plan->ax_sys_data;
    const uint8_t rate = static_cast<uint8_t>(g_zek_frame_rate);
    const int32_t s1 = ax_sec(rate);
    const bool recording = src->edit == AX_EDIT_REC;
    sys.tctype = rate;
    sys.rec_tctype = src->edit_mode == AX_EMD_1STEDIT ? rate : ax_dev_tc_type(dc->bkg.rec.id);
    // Sent as 2 for a first edit, 1 for an assemble and 0 for the other modes.
    sys.edit_mode = src->edit_mode == AX_EMD_1STEDIT ? 2 : src->edit_mode == AX_EMD_ASSEMBLE ? 1 : 0;
    // A switcher preview has a fixed two-second preroll; the other plans take it from the initial
    // settings.
    ax_put(sys.preroll, src->edit == AX_EDIT_SW_PVW ? 2 * s1 : ax_init_preroll(src));
    int32_t post;
    // First edits and assembles use fixed times, one second for a review and two otherwise. The
    // other modes use one second when recording and the initial settings when not.
    if (src->edit_mode == AX_EMD_1STEDIT || src->edit_mode == AX_EMD_ASSEMBLE)
        post = src->edit == AX_EDIT_RVW ? s1 : 2 * s1;
    else
        post = recording ? s1 : ax_init_postroll(src);
    ax_put(sys.postroll, post);
    ax_put(sys.in_offset_dur, ax_split_in_lead(dc));
    // The test relies on the order of the mode values: those from AX_EMD_INS_VA upward send an out
    // offset.
    const bool insert = src->edit_mode >= AX_EMD_INS_VA;
    ax_put(sys.out_offset_dur, insert ? ax_split_out_len(dc) : 0);
    ax_put(sys.rec_dur, src->rec_dur);
    ax_put(sys.trans_start, src->trans_start);
    ax_put_be32(sys.ub, src->usrs_bit);
    sys.ax_exec_type = src->edit;
    sys.ax_exec_part = src->part;
    sys.preread = (dc->edt_sts & DC_STS_PREREAD) ? 1 : 0;
    ax_put(sys.rec_inpos, dc->bkg.rec.time.in);
    // The bit is added to the event field and not cleared here, so the plan has to be zeroed
    // before it is built.
    if (recording && (ax_get_rec_op() & 1u))
        sys.event |= AX_SYS_EVT_REC_OP;
    // Both windows are closed first, because the single-window case below writes just the first
    // pair.
    ax_put(sys.recoff_allow_start, -1);
    ax_put(sys.recoff_allow_end, -1);
    ax_put(sys.recoff_allow_2nd_start, -1);
    ax_put(sys.recoff_allow_2nd_end, -1);
    const uint8_t kind = dc_get_eff_typ(dc);
    // Kinds 8 to 11 try the key windows first and fall back to the single window when that
    // function answers 0.
    if (!(kind >= 8 && kind <= 11 && ax_create_recoff_keyin_point(src, plan))) {
        ax_put(sys.recoff_allow_start, ax_create_recoff_start_point(src));
        ax_put(sys.recoff_allow_end, ax_create_recoff_end_point(src));
    }
    // Plans that do not record send a 0 to 0 window; for a recording the times are moved to the
    // reference time and by the recorder's output delay.
    int32_t es = 0, ee = 0;
    if (recording) {
        const int32_t dly = get_init_out_dly(src, dc->bkg.rec.id);
        es = ax_offset_ref_time(ax_create_edtmod_start_point(src), src) + dly;
        ee = ax_offset_ref_time(ax_create_edtmod_end_point(src), src) + dly;
    }
    ax_put(sys.edtmod_allow_start, es);
    ax_put(sys.edtmod_allow_end, ee);
}

// Differs from the normal block in that the recorder is passed in, the postroll is 0 and no window
// is opened. The recorder's timecode type is set early because the in point below may be computed
// from it.
void ax_create_sys_file_rec_data(AX_DATA *plan, AX_SRC_DATA *src, uint32_t rec_id)
{
    if (!ax_sys_src_ok(plan, src, "ax_create_sys_file_rec_data"))
        return;
    const DC_DATA *dc = src->p_dc;
    ZEK_AX_SYS_DATA &sys = plan->ax_sys_data;
    sys.tctype = static_cast<uint8_t>(g_zek_frame_rate);
    sys.rec_tctype = ax_dev_tc_type(rec_id);
    sys.edit_mode = 0;
    sys.ax_exec_type = AX_EDIT_FILE_REC;
    sys.ax_exec_part = src->part;
    sys.preread = (dc->edt_sts & DC_STS_PREREAD) ? 1 : 0;
    ax_put(sys.preroll, ax_init_preroll(src));
    ax_put(sys.postroll, 0);
    ax_put(sys.rec_dur, src->rec_dur);
    ax_put(sys.in_offset_dur, ax_split_in_lead(dc));
    ax_put(sys.out_offset_dur, ax_split_out_len(dc));
    ax_put(sys.trans_start, src->trans_start);
    ax_put_be32(sys.ub, src->usrs_bit);
    ax_put(sys.recoff_allow_start, -1);
    ax_put(sys.recoff_allow_end, -1);
    ax_put(sys.recoff_allow_2nd_start, -1);
    ax_put(sys.recoff_allow_2nd_end, -1);
    ax_put(sys.edtmod_allow_start, 0);
    ax_put(sys.edtmod_allow_end, 0);
    int32_t in = dc->bkg.rec.time.in;
    // A frame memory gets a fixed in point of one hour, six times ten minutes, in place of the
    // edit's own.
    if (rec_id >= LOGID_FM1 && rec_id <= LOGID_FM8)
        in = 6 * TcGetInfField(TCINF_10M, sys.rec_tctype);
    ax_put(sys.rec_inpos, in);
}

// ---- non-stop record ---------------------------------------------------------------

int ax_snd_sys_ns_data(const NS_REC_INF *ns, uint8_t *work)
{
    if (ns == nullptr || work == nullptr) {
        std::fprintf(stderr, "[ax_snd_sys_ns_data] no non-stop plan or work buffer\n");
        return -1;
    }
    if (ns->cnt == 0) {
        std::fprintf(stderr, "[ax_snd_sys_ns_data] non-stop plan without edits\n");
        return -1;
    }
    // A count above the array size is cut to it and reported, so the loop stays inside the plan.
    const int cnt = std::min<int>(ns->cnt, static_cast<int>(sizeof(ns->inf) / sizeof(ns->inf[0])));
    if (cnt != ns->cnt)
        std::fprintf(stderr, "[ax_snd_sys_ns_data] %u edits, only %d kept\n", ns->cnt, cnt);
    int n = 0;
    for (int k = 0; k < cnt; ++k) {
        const NS_REC_EDT_INF &e = ns->inf[k];
        // The work buffer must hold AX_NS_SYS_BATCH entries and is reused after each message: 200
        // edits go out as 91, 91 and 18.
        uint8_t *p = work + n * static_cast<int>(sizeof(ZEK_AX_SYS_NS_REC_DATA));
        // Effect types 1 and 6 carry no transition, shown by 0xFFFF for the half rate and -1 for
        // the duration.
        const bool no_tran = e.efftype == 1 || e.efftype == 6;
        ax_put_be16(p, no_tran ? 0xFFFF : ax_create_convert_bcd(e.rate / 2u));
        ax_put(p + 2, e.rdur);
        ax_put(p + 6, no_tran ? -1 : e.adur);
        if (++n == AX_NS_SYS_BATCH) {
            if (pclPipSendNSRecSysData(work, n) < 0)
                return -1;
            n = 0;
        }
    }
    if (n > 0 && pclPipSendNSRecSysData(work, n) < 0)
        return -1;
    return 0;
}

// Cleared first because the option bits are added one by one: 1 for skip, 2 for continuous. The
// reel names are pointers into the current auxiliary setup, not copies, so later changes there
// show through.
int ns_rec_make_src_data(NS_REC_SRC *rec)
{
    if (rec == nullptr)
        return 0;
    std::memset(rec, 0, sizeof(*rec));
    const _ZEK_INIT_DATA *init = zek_init_get_cur_init_data();
    const _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    for (int32_t id = 0; id < static_cast<int32_t>(LOGID_MAX); ++id) {
        rec->pReel[id] = &aux->reel_info[id].reel_name[0];
        rec->swxpt[id] = zek_init_get_swtchr_xpt(init, id);
        rec->mxxpt[id] = zek_init_get_mixer_xpt(init, id);
    }
    if (zek_init_get_skip_rec(init) == 1)
        rec->option |= 0x1;
    if (zek_init_get_cont_rec(init) == 1)
        rec->option |= 0x2;
    return 1;
}
