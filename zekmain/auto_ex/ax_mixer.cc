// Audio-mixer share of the auto-edit plan: the before and track data (with
// the monitor-mode steps), the learn data of the mixer events and the
// non-stop entries.
#include <cstdio>
#include <cstring>

#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/auto_ex/ax_swer.h"
#include "zekmain/auto_ex/ax_swer_local.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"

namespace {

// Fills the mixer's before, track and learn data in the plan and sends non-stop edits down the
// pipe in batches. The two builders of before and track data pass mixer_gate; mixer_data then sets
// the DM data that crosspoint lookups read, builds both parts and resets it. The setup's control
// value decides how much is built, and monitoring adds the cue-up, preroll and monitor-mode
// entries. Valid flags are raised here but not cleared, so the plan must arrive with them at zero.
enum : uint8_t { EFF_MIX = 2, EFF_NAM = 5, EFF_MAN = 6, EFF_FADE_IN = 12, EFF_FADE_OUT = 18 };

// Effects with an automatic mixer transition.
bool has_mixer_tran(uint8_t eff) { return (eff >= EFF_MIX && eff <= EFF_NAM) || eff == EFF_FADE_IN || eff == EFF_FADE_OUT; }

uint8_t control(const AX_SRC_DATA *src) { return zek_setup_get_mixer_control(ax_swer_setup(src)); }
bool monitoring_on(const AX_SRC_DATA *src) { return zek_setup_get_mixer_monitoring(ax_swer_setup(src)) != 0; }
// LOGID_PGM_MAX in the audio slot means that the sound follows the picture rolls. With a real id
// one source feeds the whole edit, so no mixer transition is set up.
bool separate_audio(const DC_DATA *dc) { return dc->bkg.audio.id != LOGID_PGM_MAX; }

// 1 when the mixer's before and track data are to be built.
int mixer_gate(const AX_SRC_DATA *src, const char *who)
{
    if (src == nullptr || src->p_dc == nullptr) {
        std::fprintf(stderr, "[%s] no source record\n", who);
        return 0;
    }
    const uint8_t ctl = control(src);
    // Controls 1 and 3 build nothing, 2 and 4 build only with monitoring on, and 0 and 5 pass. A
    // value such as 6 gets through the first two tests and is refused by the range test.
    if (ctl == 1 || ctl == 3)
        return 0;
    if ((ctl == 2 || ctl == 4) && !monitoring_on(src))
        return 0;
    if (ctl > 5) {
        std::fprintf(stderr, "[%s] control %u out of range\n", who, ctl);
        return 0;
    }
    return 1;
}

void put_xpt(uint8_t *valid, uint8_t *field, uint16_t xpt)
{
    // 0xFFFF means no crosspoint; flag and field then both stay as they were.
    if (xpt == 0xFFFF)
        return;
    *valid = 1;
    ax_put_be16(field, xpt);
}

void mixer_data(AX_DATA *plan, AX_SRC_DATA *src, DM_DATA *dm)
{
    // ax_get_mx_xpt reads temporary crosspoints through this shared pointer, so it has to be set
    // before the before data is built. The reset at the end keeps later lookups from using this
    // edit's data.
    ax_swer_set_edit_dm(dm);
    ax_create_mixer_before_data(plan, src);
    if (src->edit != AX_EDIT_RVW)
        ax_create_mixer_track_data(plan, src, dm);
    ax_swer_set_edit_dm(nullptr);
}

// Switch-in (which 0) or switch-out (which 1) list of the monitor modes.
void mon_mode_list(AX_DATA *plan, AX_SRC_DATA *src, uint32_t word, int which, AX_MIXER_MON_BUF *buf)
{
    const DC_SPLIT &sp = src->p_dc->bkg.split;
    const DC_SPLIT_INF &inf = sp.info[which];
    // Out-side times count from the end of the recording: with rec_dur 300, a single split of -20
    // puts the entry at 280 and no split puts it at 300.
    const int32_t base = which == 0 ? 0 : src->rec_dur;
    buf->cnt = 0;
    if (sp.base == 1 || (inf.type != 3 && inf.type != 4)) {
        buf->word[0] = word;
        buf->time[0] = base;
        buf->cnt = 1;
    } else if (inf.type == 3) {
        buf->word[0] = word;
        buf->time[0] = base + inf.dur;
        buf->cnt = 1;
    } else {
        ax_mixer_make_mon_mode_buf(plan, src, word, which, buf);
    }
}

} // namespace

// ------------------------------------------------------------ crosspoints

uint16_t ax_get_mx_xpt(const _ZEK_INIT_DATA *init, const DC_SRC *src, uint32_t id)
{
    if (id >= LOGID_PGM_MAX || (src != nullptr && src->id >= LOGID_PGM_MAX))
        return 0xFFFF;
    if (init == nullptr)
        init = zek_init_get_cur_init_data();
    // A temporary crosspoint wins over the init table. It comes from the source record if one is
    // given, else from the edit DM data. The table goes by id, so callers pass the id of the same
    // source.
    uint16_t xpt = src != nullptr ? src->tmpxpt.mixer : dm_get_mixer_tmpxpt(ax_swer_edit_dm(), id);
    if (xpt == 0xFFFF)
        xpt = zek_init_get_mixer_xpt(init, static_cast<int32_t>(id));
    return xpt;
}

void ax_create_mixer_1sted_xpt(AX_DATA *plan, AX_SRC_DATA *src)
{
    AUTO_EX_MIXER_BEFORE_DATA *b = &plan->ax_mixer_before_data;
    put_xpt(&b->first_edit_xpt_valid_f, b->first_edit_xpt, ax_get_mx_xpt(ax_swer_init(src), nullptr, LOGID_BLACK));
    b->mon_mode_first_edit = 0;
}

void ax_create_mixer_cueup_xpt(AX_DATA *plan, AX_SRC_DATA *src)
{
    const DC_DATA *dc = src->p_dc;
    const _ZEK_INIT_DATA *init = ax_swer_init(src);
    uint16_t xpt;
    if (src->edit == AX_EDIT_P_PVW) {
        xpt = ax_get_mx_xpt(init, nullptr, LOGID_BLACK);
    } else {
        const int32_t id = zek_setup_get_mixer_pb_cueup_xpt(ax_swer_setup(src));
        // LOGID_R goes through the recorder's source record, so a temporary crosspoint held there
        // counts.
        xpt = id == LOGID_R ? ax_get_mx_xpt(init, &dc->bkg.rec, dc->bkg.rec.id)
                            : ax_get_mx_xpt(init, nullptr, static_cast<uint32_t>(id));
    }
    AUTO_EX_MIXER_BEFORE_DATA *b = &plan->ax_mixer_before_data;
    put_xpt(&b->cueup_xpt_valid_f, b->cueup_xpt, xpt);
}

void ax_create_mixer_preroll_xpt(AX_DATA *plan, AX_SRC_DATA *src)
{
    const DC_DATA *dc = src->p_dc;
    AUTO_EX_MIXER_BEFORE_DATA *b = &plan->ax_mixer_before_data;
    put_xpt(&b->preroll_xpt_valid_f, b->preroll_xpt, ax_get_mx_xpt(ax_swer_init(src), &dc->bkg.rec, dc->bkg.rec.id));
}

void ax_create_mixer_from_xpt(AX_DATA *plan, AX_SRC_DATA *src)
{
    const DC_DATA *dc = src->p_dc;
    const _ZEK_INIT_DATA *init = ax_swer_init(src);
    uint16_t xpt;
    // The order of the tests matters: a fade-in with its own audio source starts from that source
    // and not from black, while AX_EDIT_R_PVW gives black in each case.
    if (src->edit == AX_EDIT_R_PVW)
        xpt = ax_get_mx_xpt(init, nullptr, LOGID_BLACK);
    else if (separate_audio(dc))
        xpt = ax_get_mx_xpt(init, &dc->bkg.audio, dc->bkg.audio.id);
    else if (dc_get_eff_typ(dc) == EFF_FADE_IN)
        xpt = ax_get_mx_xpt(init, nullptr, LOGID_BLACK);
    else
        xpt = ax_get_mx_xpt(init, &dc->bkg.aroll, dc->bkg.aroll.id);
    AUTO_EX_MIXER_BEFORE_DATA *b = &plan->ax_mixer_before_data;
    put_xpt(&b->from_src_xpt_valid_f, b->from_src_xpt, xpt);
}

void ax_create_mixer_to_xpt(AX_DATA *plan, AX_SRC_DATA *src)
{
    const DC_DATA *dc = src->p_dc;
    if (separate_audio(dc))
        return;
    const _ZEK_INIT_DATA *init = ax_swer_init(src);
    const uint8_t eff = dc_get_eff_typ(dc);
    uint16_t xpt;
    // In a fade-in the A roll is the incoming source, as black is the from side; in a fade-out
    // black comes in.
    if (eff == EFF_FADE_IN)
        xpt = ax_get_mx_xpt(init, &dc->bkg.aroll, dc->bkg.aroll.id);
    else if (eff == EFF_FADE_OUT)
        xpt = ax_get_mx_xpt(init, nullptr, LOGID_BLACK);
    else
        xpt = ax_get_mx_xpt(init, &dc->bkg.broll, dc->bkg.broll.id);
    AUTO_EX_MIXER_BEFORE_DATA *b = &plan->ax_mixer_before_data;
    put_xpt(&b->to_src_xpt_valid_f, b->to_src_xpt, xpt);
}

void ax_create_mixer_tran_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    AUTO_EX_MIXER_BEFORE_DATA *b = &plan->ax_mixer_before_data;
    const int32_t rate = src->p_dc->bkg.tran.rate;
    // The rate goes out halved, so 60 becomes 30 and 61 also 30. The highest rate that fits into
    // 16 bits is 131071; above it, or below 0, the valid flag is not raised.
    if (rate < 0 || rate / 2 > 0xFFFF) {
        std::fprintf(stderr, "[ax_create_mixer_tran_data] rate %d out of range\n", rate);
        return;
    }
    b->tran_rate_valid_f = 1;
    ax_put_be16(b->tran_rate, static_cast<uint16_t>(rate / 2));
}

void ax_create_mixer_mon_mode_cueup(AX_DATA *plan, AX_SRC_DATA *)
{
    AUTO_EX_MIXER_BEFORE_DATA *b = &plan->ax_mixer_before_data;
    // Mode 0 is a real value, so this flag is what tells it from an unset field.
    b->cueup_mon_mode_valid_f = 1;
    ax_put_be32(b->cueup_mon_mode, 0);
}

void ax_create_mixer_before_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    const DC_DATA *dc = src->p_dc;
    const uint8_t kind = src->edit;
    const uint8_t ctl = control(src);
    AUTO_EX_MIXER_BEFORE_DATA *b = &plan->ax_mixer_before_data;
    if (src->edit_mode == AX_EMD_1STEDIT && kind == AX_EDIT_REC && ctl == 0)
        ax_create_mixer_1sted_xpt(plan, src);
    // Has to stay ahead of the full-control test, or a control that fails that test would lose its
    // monitoring entries.
    if (monitoring_on(src)) {
        ax_create_mixer_cueup_xpt(plan, src);
        if (kind == AX_EDIT_REC || kind == AX_EDIT_PVW || kind == AX_EDIT_R_PVW || kind == AX_EDIT_RVW)
            ax_create_mixer_preroll_xpt(plan, src);
        ax_create_mixer_mon_mode_cueup(plan, src);
    }
    if (!ax_swer_ctl_full(ctl))
        return;
    b->all_clear_valid_f = 1;
    if (kind == AX_EDIT_RVW)
        return;
    // Crosspoints of the edit need control 0. Another control that passes the test above still
    // gets the all-clear and the transition rate.
    if (ctl == 0)
        ax_create_mixer_from_xpt(plan, src);
    if (separate_audio(dc) || kind == AX_EDIT_R_PVW)
        return;
    const uint8_t eff = dc_get_eff_typ(dc);
    if (has_mixer_tran(eff)) {
        if (ctl == 0)
            ax_create_mixer_to_xpt(plan, src);
        ax_create_mixer_tran_data(plan, src);
    } else if (eff == EFF_MAN) {
        // A manual effect gets the target crosspoint but no rate, and ax_create_mixer_track_data
        // gives it no start time either.
        if (ctl == 0)
            ax_create_mixer_to_xpt(plan, src);
    }
}

// ------------------------------------------------------------ track data

void ax_create_mixer_tran_start(AX_DATA *plan, AX_SRC_DATA *src)
{
    const DC_DATA *dc = src->p_dc;
    if (separate_audio(dc))
        return;
    // What counts is the point where the A roll changes: its in point for a fade-in, its out point
    // otherwise. If that is a second field, the start moves one field later, so 120 becomes 121.
    const uint8_t second = dc_get_eff_typ(dc) == EFF_FADE_IN ? dc->bkg.aroll.time.in_type : dc->bkg.aroll.time.out_type;
    int32_t t = ax_offset_ref_time(src->trans_start, src);
    if (second == ZEK_INIT_TCFLD_2ND)
        t += 1;
    AUTO_EX_MIXER_TRACK_DATA *tr = &plan->ax_mixer_track_data;
    tr->tran_start_valid_f = 1;
    ax_put_be32(tr->tran_start_ref_time, static_cast<uint32_t>(t));
}

// Audio 1 sits in bit 31 and audio 16 in bit 16, so audio 1 and 3 together give 0xA0000000.
// First-edit and assemble modes set all 32 bits without asking the DM data.
uint32_t ax_mixer_edit_word(const AX_SRC_DATA *src, const DM_DATA *dm)
{
    if (src->edit_mode == AX_EMD_1STEDIT || src->edit_mode == AX_EMD_ASSEMBLE)
        return 0xFFFFFFFFu;
    uint32_t w = 0;
    for (uint32_t i = 0; i < 16; ++i)
        if (dm_check_editmode(dm, DM_EDITMODE_AUDIO1 + i))
            w |= 1u << (31 - i);
    return w;
}

// Builds a list sorted by time with one entry per distinct time, so at most 16. Channels 1 to 3
// with times 10, 0 and 10 give 0x40000000 at 0 and 0xA0000000 at 10 on the in side. Only the upper
// 16 bits of the word are looked at.
int ax_mixer_make_mon_mode_buf(AX_DATA *, AX_SRC_DATA *src, uint32_t word, int which, AX_MIXER_MON_BUF *buf)
{
    buf->cnt = 0;
    if (which != 0 && which != 1)
        return 0;
    const DC_SPLIT_INF &inf = src->p_dc->bkg.split.info[which];
    const int32_t base = which == 0 ? 0 : src->rec_dur;
    for (int i = 0; i < 16; ++i) {
        const uint32_t bit = 1u << (31 - i);
        if (!(word & bit))
            continue;
        const int32_t t = base + inf.m_dur[i];
        int at = 0;
        while (at < buf->cnt && buf->time[at] < t)
            ++at;
        if (at < buf->cnt && buf->time[at] == t) {
            buf->word[at] |= bit;
            continue;
        }
        // Moves from the end down, so that no entry is overwritten before it has been copied.
        for (int j = buf->cnt; j > at; --j) {
            buf->word[j] = buf->word[j - 1];
            buf->time[j] = buf->time[j - 1];
        }
        buf->word[at] = bit;
        buf->time[at] = t;
        ++buf->cnt;
    }
    return buf->cnt;
}

void ax_create_mixer_mon_mode_edit(AX_DATA *plan, AX_SRC_DATA *src, const DM_DATA *dm)
{
    const DC_DATA *dc = src->p_dc;
    const uint32_t w = ax_mixer_edit_word(src, dm);
    AX_MIXER_MON_BUF in{}, out{};
    mon_mode_list(plan, src, w, 0, &in);
    // Only the insert modes switch channels back at the out point; in other modes the out list
    // stays empty and the channels stay on.
    if (src->edit_mode == AX_EMD_INS_VA || src->edit_mode == AX_EMD_INS_V || src->edit_mode == AX_EMD_INS_A)
        mon_mode_list(plan, src, w, 1, &out);
    const int32_t a = ax_offset_ref_time(0, src);
    // Moves just the entries that lie exactly on the edit point. Adding one field cannot break the
    // time order that the merge below relies on.
    if (dc->bkg.rec.time.in_type == ZEK_INIT_TCFLD_2ND)
        for (int i = 0; i < in.cnt; ++i)
            if (in.time[i] == 0)
                in.time[i] = 1;
    if (dc->bkg.rec.time.out_type == ZEK_INIT_TCFLD_2ND)
        for (int i = 0; i < out.cnt; ++i)
            if (out.time[i] == src->rec_dur)
                out.time[i] = src->rec_dur + 1;
    AUTO_EX_MIXER_TRACK_DATA *tr = &plan->ax_mixer_track_data;
    // m is the running state, and each step stores it whole, not the change. In word 0xC0000000 at
    // 0 with out words 0x80000000 at 300 and 0x40000000 at 310 gives 0xC0000000, 0x40000000 and 0.
    uint32_t m = 0;
    int i = 0, o = 0;
    // Each list has at most 16 entries, so 32 steps are enough for both.
    for (int step = 0; step < 32; ++step) {
        const bool has_i = i < in.cnt, has_o = o < out.cnt;
        if (!has_i && !has_o)
            break;
        int32_t t;
        if (has_i && (!has_o || in.time[i] < out.time[o])) {
            m |= in.word[i];
            t = in.time[i++];
        } else if (has_o && (!has_i || out.time[o] < in.time[i])) {
            m &= ~out.word[o];
            t = out.time[o++];
        } else {
            // At equal times the out word is applied last, so a channel in both words ends up off.
            m = (m | in.word[i]) & ~out.word[o];
            t = in.time[i];
            ++i;
            ++o;
        }
        tr->edit_mon_mode_valid_f[step] = 1;
        ax_put_be32(tr->edit_mon_mode[step], m);
        ax_put_be32(tr->edit_mon_mode_ref_time[step], static_cast<uint32_t>(t + a));
    }
}

void ax_create_mixer_track_data(AX_DATA *plan, AX_SRC_DATA *src, const DM_DATA *dm)
{
    const DC_DATA *dc = src->p_dc;
    if (ax_swer_ctl_full(control(src)) && has_mixer_tran(dc_get_eff_typ(dc)) && src->edit != AX_EDIT_R_PVW)
        ax_create_mixer_tran_start(plan, src);
    // Comes after the transition start, so a recording without pre-read still gets that time but
    // no monitor-mode steps.
    if (src->edit == AX_EDIT_REC && !(dc->edt_sts & DC_STS_PREREAD))
        return;
    if (monitoring_on(src))
        ax_create_mixer_mon_mode_edit(plan, src, dm);
}

// ------------------------------------------------------------ builders

void ax_create_mixer_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (plan == nullptr || !mixer_gate(src, "ax_create_mixer_data"))
        return;
    mixer_data(plan, src, dm_get_cur_dmdata());
}

// File recording brings its own DM data, used for the temporary crosspoints as well as for the
// edit word.
void ax_create_mixer_file_rec_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (plan == nullptr || !mixer_gate(src, "ax_create_mixer_file_rec_data"))
        return;
    mixer_data(plan, src, ax_swer_file_rec_dm());
}

// ------------------------------------------------------------ learn data

int ax_create_mixer_learn_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (plan == nullptr || src == nullptr || src->p_dc == nullptr) {
        std::fprintf(stderr, "[ax_create_mixer_learn_data] no plan or source record\n");
        return 0;
    }
    const DC_DATA *dc = src->p_dc;
    AX_MIXER_LEARN_DATA *ld = &plan->ax_mixer_learn_data;
    // Byte 0 is kept for the count, which is known only after the loop. Both entry forms hold a
    // type byte, the time and three more bytes, so len follows from n alone; the zero after a
    // register number fills up the shorter form.
    uint8_t *p = ld->msg + 1;
    uint32_t n = 0;
    for (int i = 0; i < AX_SWER_EVT_MAX && n < AX_SWER_EVT_MAX; ++i) {
        const MXEVT &e = dc->mx_event[i];
        if (e.type == DM_MXEVT_TYP_TRANS) {
            *p++ = 1;
            p = set_htonl_msg(p, static_cast<uint32_t>(e.time));
            *p++ = mx_evt_cnv_trans_ch(e.evt.trans.ch);
            ax_put_be16(p, static_cast<uint16_t>(e.evt.trans.rate / 2));
            p += 2;
        } else if (e.type == DM_MXEVT_TYP_RCL) {
            *p++ = 2;
            p = set_htonl_msg(p, static_cast<uint32_t>(e.time));
            ax_put_be16(p, e.evt.rcl.regno);
            p += 2;
            *p++ = 0;
        } else {
            // The first event of another type ends the list, so events have to be stored without
            // gaps from index 0.
            break;
        }
        ++n;
    }
    if (n == 0)
        return 0;
    ld->msg[0] = static_cast<uint8_t>(n);
    ld->len = 1 + AX_MIXER_LEARN_ENTRY * n;
    return 1;
}

int ax_chk_mix_lrn_exe(const AX_SRC_DATA *src)
{
    if (src == nullptr || src->p_dc == nullptr)
        return 0;
    // A range test over the enum order: an edit type placed between these two would be refused as
    // well.
    if (src->edit >= AX_EDIT_R_PVW && src->edit <= AX_EDIT_SYNC_PLAY)
        return 0;
    if (!ax_swer_ctl_evt(control(src)))
        return 0;
    // The first event is enough to decide, because ax_create_mixer_learn_data stops there if it is
    // of neither type.
    const uint8_t first = src->p_dc->mx_event[0].type;
    return first == DM_MXEVT_TYP_TRANS || first == DM_MXEVT_TYP_RCL ? 1 : 0;
}

// ------------------------------------------------------------ non-stop

int ax_snd_mixer_ns_data(const NS_REC_INF *ns, uint8_t *work)
{
    if (ns == nullptr) {
        std::fprintf(stderr, "[ax_snd_mixer_ns_data] no non-stop plan\n");
        return -1;
    }
    if (zek_setup_get_mixer_control(zek_setup_get_cur_setup_data()) != 0)
        return 0;
    if (ns->edtmd.type == 1 && (ns->edtmd.a_map & 0xFFFF) == 0)
        return 0;
    uint8_t own[AX_NS_MIXER_BATCH * sizeof(NS_REC_MIXER_DATA)];
    // A work buffer from the caller must have room for AX_NS_MIXER_BATCH entries.
    uint8_t *buf = work != nullptr ? work : own;
    int cnt = ns->cnt;
    const int max = static_cast<int>(sizeof(ns->inf) / sizeof(ns->inf[0]));
    if (cnt > max) {
        std::fprintf(stderr, "[ax_snd_mixer_ns_data] %d edits, %d sent\n", cnt, max);
        cnt = max;
    }
    int result = 0;
    int n = 0;
    for (int k = 0; k < cnt; ++k) {
        const NS_REC_EDT_INF &inf = ns->inf[k];
        NS_REC_MIXER_DATA e{};
        if (inf.edtinf & 0x04) {
            e.data_f |= 0x01;
            e.frm_xpt = inf.mxxpt[0];
        }
        // Bit 0x10 rules out the to crosspoint: edtinf 0x0C gives data_f 0x03 with both
        // crosspoints, while 0x1C gives 0x05 with the from crosspoint alone.
        if ((inf.edtinf & 0x08) && !(inf.edtinf & 0x10)) {
            e.data_f |= 0x02;
            e.to_xpt = inf.mxxpt[1];
        }
        if (inf.edtinf & 0x10)
            e.data_f |= 0x04;
        std::memcpy(buf + n * sizeof(e), &e, sizeof(e));
        // A full batch goes out at once and the buffer is reused. A failure ends the loop, but the
        // batches before it have already been sent.
        if (++n == AX_NS_MIXER_BATCH) {
            result = pclPipSendNSRecMixer(buf, n);
            if (result == -1)
                return -1;
            n = 0;
        }
    }
    // With an exact multiple of the batch size nothing is left here, and the result of the last
    // full batch stands.
    if (n > 0)
        result = pclPipSendNSRecMixer(buf, n);
    return result;
}
