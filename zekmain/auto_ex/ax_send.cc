// The message burst of an auto-edit plan (AID 0x2006), its non-stop and
// manual-record forms, the register transfer after it, and the debug
// printers of the switcher and mixer records.
#include <cstdio>
#include <cstring>

#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/auto_ex/ax_swer.h"
#include "zekmain/auto_ex/ax_track.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/netif/pip_send.h"

namespace {

constexpr uint16_t AX_KEY_REG_TRANSFER = 0xF00F; // runs the register transfer

const uint8_t *bytes_of(const void *p) { return static_cast<const uint8_t *>(p); }

// The sender whose lines are written (the burst, its non-stop form or the
// manual record).
const char *Ax_Sender = "ax_send_data";

// A length that fits its group's buffer, else the group is not sent.
bool ax_len_ok(uint32_t len, size_t room, const char *what)
{
    // Every group with a stored length passes through here before its bytes are handed on. A
    // length equal to the buffer is accepted; one byte more drops that group alone and the burst
    // goes on. The length comes from the record itself, so without this test a bad value would
    // read past the end of msg or data. The test also runs before the callers cast the length to
    // int.
    if (len <= room)
        return true;
    std::fprintf(stderr, "[%s] %s length %u above %zu, not sent\n", Ax_Sender, what, len, room);
    return false;
}

void ax_note_fail(int result, const char *what)
{
    // Takes the result of a pipe send and treats just negative values as failure. It prints and
    // returns nothing, so a lost group does not stop the ones after it and the caller still
    // reaches its end message.
    if (result < 0)
        std::fprintf(stderr, "[%s] %s not sent\n", Ax_Sender, what);
}

// The groups between the system data and the register transfer; the
// non-stop burst adds its switcher and mixer entries after the tracks.
void ax_send_groups(AX_DATA *plan, const NS_REC_INF *ns)
{
    // The mask is copied once, so all groups of one burst are chosen from the same flags. It is a
    // shared variable: ax_send_man_rec_data clears a bit in it, and ax_send_event_post_proc reads
    // it again for itself.
    const uint16_t mask = Ax_Data_Send_F;
    if (mask & AX_SEND_SWER) {
        ax_note_fail(pclPipSendAxSwerBefore(bytes_of(&plan->ax_swer_before_data)), "switcher before");
        ax_note_fail(pclPipSendAxSwerTrack(bytes_of(&plan->ax_swer_track_data)), "switcher track");
        // A null ns means an ordinary burst. With a record, the entries follow directly after the
        // track data they extend, and the same is done for the mixer below.
        if (ns != nullptr) {
            // Scratch for building the entry message, static so that it stays off the stack. It is
            // shared by all calls, so two bursts must not run at the same time. Ax_Sender sets the
            // same limit.
            static uint8_t work[151 * sizeof(NS_REC_SWER_DATA)];
            ax_note_fail(ax_snd_swer_ns_data(ns, work), "non-stop switcher entries");
        }
        // Learn data needs two conditions: the switcher bit of the mask, tested above, and the
        // learn bit in the plan's own event bits. A plan marked for learn sends nothing here while
        // AX_SEND_SWER is off.
        if ((plan->ax_evt_bit & AX_EVT_SWER_LRN) &&
            ax_len_ok(plan->ax_swer_learn_data.len, sizeof(plan->ax_swer_learn_data.msg), "switcher learn"))
            ax_note_fail(pclPipSendAxSwerLearn(plan->ax_swer_learn_data.msg,
                                               static_cast<int>(plan->ax_swer_learn_data.len)),
                         "switcher learn");
        // Video process and corrector data are nested under the switcher bit too, so setting
        // AX_SEND_SWER_VP or AX_SEND_CCR alone has no effect.
        if ((mask & AX_SEND_SWER_VP) &&
            ax_len_ok(plan->ax_swer_vp_data.len, sizeof(plan->ax_swer_vp_data.msg), "video process"))
            ax_note_fail(pclPipSendAxSwerVp(plan->ax_swer_vp_data.msg, static_cast<int>(plan->ax_swer_vp_data.len)),
                         "video process");
        if (mask & AX_SEND_CCR)
            ax_note_fail(pclPipSendAxCcrLearn(plan->ax_swer_ccr_data.p_data), "corrector learn");
    }
    // The mixer groups mirror the switcher ones: before data, track data, non-stop entries, then
    // learn data if the plan's event bits ask for it.
    if (mask & AX_SEND_MIXER) {
        ax_note_fail(pclPipSendAxMixerBefore(bytes_of(&plan->ax_mixer_before_data)), "mixer before");
        // 309 bytes: the track record and the nine bytes behind it.
        ax_note_fail(pclPipSendAxMixerTrack(bytes_of(&plan->ax_mixer_track_data)), "mixer track");
        if (ns != nullptr) {
            static uint8_t work[201 * sizeof(NS_REC_MIXER_DATA)];
            ax_note_fail(ax_snd_mixer_ns_data(ns, work), "non-stop mixer entries");
        }
        if ((plan->ax_evt_bit & AX_EVT_MIXER_LRN) &&
            ax_len_ok(plan->ax_mixer_learn_data.len, sizeof(plan->ax_mixer_learn_data.msg), "mixer learn"))
            ax_note_fail(pclPipSendAxMixerLearn(plan->ax_mixer_learn_data.msg,
                                                static_cast<int>(plan->ax_mixer_learn_data.len)),
                         "mixer learn");
    }
    // From here to the key events each group has its own mask bit and its own stored length. They
    // do not depend on one another, so one that is too long or fails to go out leaves the rest
    // untouched.
    if ((mask & AX_SEND_DEV) &&
        ax_len_ok(plan->ax_dev_track_data.len, sizeof(plan->ax_dev_track_data.data), "device track"))
        ax_note_fail(pclPipSendAxDevTrack(plan->ax_dev_track_data.data, static_cast<int>(plan->ax_dev_track_data.len)),
                     "device track");
    if ((mask & AX_SEND_GPI) &&
        ax_len_ok(plan->ax_gpi_track_data.len, sizeof(plan->ax_gpi_track_data.data), "GPI track"))
        ax_note_fail(pclPipSendAxGpiTrack(plan->ax_gpi_track_data.data, static_cast<int>(plan->ax_gpi_track_data.len)),
                     "GPI track");
    if ((mask & AX_SEND_KF) &&
        ax_len_ok(plan->ax_kf_track_data.len, sizeof(plan->ax_kf_track_data.data), "key-frame track"))
        ax_note_fail(pclPipSendAxKFTrack(plan->ax_kf_track_data.data, static_cast<int>(plan->ax_kf_track_data.len)),
                     "key-frame track");
    if ((mask & AX_SEND_FM) &&
        ax_len_ok(plan->ax_fm_track_data.len, sizeof(plan->ax_fm_track_data.data), "frame-memory track"))
        ax_note_fail(pclPipSendAxFMTrack(plan->ax_fm_track_data.data, static_cast<int>(plan->ax_fm_track_data.len)),
                     "frame-memory track");
    if ((mask & AX_SEND_KEYEVT) &&
        ax_len_ok(plan->ax_keyevt_data.len, sizeof(plan->ax_keyevt_data.data), "key events"))
        ax_note_fail(pclPipSendAxKeyEvt(plan->ax_keyevt_data.data, static_cast<int>(plan->ax_keyevt_data.len)),
                     "key events");
    // Three different bits lead to one call, because a single register transfer covers switcher
    // events, key-frame events and the ss registers together. The callee looks at the bits again
    // to see which parts to fill.
    if (mask & (AX_SEND_SWER_EV | AX_SEND_KF_EV | AX_SEND_SWER_SS))
        ax_send_event_post_proc(plan);
    // Speed events are chosen by the plan's event bits alone and take no data from the plan here.
    // The mask plays no part.
    if (plan->ax_evt_bit & AX_EVT_DMC)
        ax_note_fail(ax_send_dmc_ev(), "speed events");
    const ZEK_AX_KF_EVNT &kf = plan->ax_kf_event_data;
    // Key-frame recalls go out one of two ways. With AX_SEND_KF_EV set they were already put into
    // the register transfer above, so sending them here as well would recall them twice. With the
    // bit clear they go out as a message, provided there is at least one.
    if ((plan->ax_evt_bit & AX_EVT_KF_RCL) && !(mask & AX_SEND_KF_EV) && kf.cnt != 0) {
        // More than 20 events are refused as a whole, not cut short: 20 are sent, 21 give only the
        // message. The register transfer path treats the same count differently and takes the
        // first 20.
        if (kf.cnt > 20) {
            std::fprintf(stderr, "[%s] %u key-frame events above 20, not sent\n", Ax_Sender, kf.cnt);
        } else {
            // The numbers are held byte-swapped: they go out low byte first.
            ax_note_fail(pclPipSendAxKFEvent(kf.cnt, kf.id, kf.num), "key-frame events");
        }
    }
}

} // namespace

// Sends one complete burst: start, system data, the groups the mask selects, end. The result tells
// only whether the burst was opened. It is -1 for a null plan or when start or system data fails,
// and 0 otherwise, even if single groups were lost; those show up just as printed lines.
int ax_send_data(AX_DATA *plan)
{
    Ax_Sender = "ax_send_data";
    if (plan == nullptr) {
        std::fprintf(stderr, "[ax_send_data] no plan\n");
        return -1;
    }
    // The order matters: system data is tried only after the start message went out, and no group
    // is sent unless both succeeded.
    if (pclPipSendAxStart() < 0 || pclPipSendAxSysData(bytes_of(&plan->ax_sys_data)) < 0) {
        std::fprintf(stderr, "[ax_send_data] start or system data not sent\n");
        return -1;
    }
    ax_send_groups(plan, nullptr);
    ax_note_fail(pclPipSendAxEnd(), "end");
    return 0;
}

// The non-stop form of ax_send_data, with its own start and end messages around the same groups.
// Here only a failed start gives up. Lost system data is noted and the burst continues, unlike in
// the ordinary burst.
int ax_ns_rec_send_data(NS_REC_INF *ns, AX_DATA *plan)
{
    Ax_Sender = "ax_ns_rec_send_data";
    if (plan == nullptr || ns == nullptr) {
        std::fprintf(stderr, "[ax_ns_rec_send_data] no plan\n");
        return -1;
    }
    if (pclPipSendNSRecStart() < 0) {
        std::fprintf(stderr, "[ax_ns_rec_send_data] non-stop start not sent\n");
        return -1;
    }
    ax_note_fail(pclPipSendAxSysData(bytes_of(&plan->ax_sys_data)), "system data");
    // The non-stop system entries follow the system data and come before any switcher or mixer
    // group. The buffer is static scratch like those in ax_send_groups and is reused by the next
    // call.
    static uint8_t work[91 * sizeof(ZEK_AX_SYS_NS_REC_DATA)];
    ax_note_fail(ax_snd_sys_ns_data(ns, work), "non-stop system entries");
    ax_send_groups(plan, ns);
    ax_note_fail(pclPipSendNSRecEnd(), "non-stop end");
    return 0;
}

// Status 0 opens the manual record and status 1 closes it. If the opening status fails, nothing
// else is sent. Losing a switcher or mixer message between them is only noted. The return value
// therefore covers the two status messages and the null checks, not the groups.
int ax_send_man_rec_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    Ax_Sender = "ax_send_man_rec_data";
    if (plan == nullptr || src == nullptr) {
        std::fprintf(stderr, "[ax_send_man_rec_data] no plan or source record\n");
        return -1;
    }
    if (pclZekSendManRecStat(0) < 0)
        return -1;
    if (Ax_Data_Send_F & AX_SEND_SWER)
        ax_note_fail(pclPipSendAxSwerManRec(), "switcher manual record");
    if (Ax_Data_Send_F & AX_SEND_MIXER)
        ax_note_fail(pclPipSendAxMixerManRec(), "mixer manual record");
    if (Ax_Data_Send_F & AX_SEND_DEV) {
        // Unlike the ordinary burst, which sends a device track already in the plan, this one
        // builds the track right before sending. The length is checked after the build, since it
        // is the builder's result that goes out.
        if (ax_create_dev_man_rec_data(plan, src) &&
            ax_len_ok(plan->ax_dev_track_data.len, sizeof(plan->ax_dev_track_data.data), "device track"))
            ax_note_fail(pclPipSendAxDevTrack(plan->ax_dev_track_data.data,
                                              static_cast<int>(plan->ax_dev_track_data.len)),
                         "manual-record device track");
        else
            Ax_Data_Send_F = static_cast<uint16_t>(Ax_Data_Send_F & ~AX_SEND_DEV);
    }
    return pclZekSendManRecStat(1) < 0 ? -1 : 0;
}

// Gathers what the register transfer needs, hands it over and then starts the transfer by key
// code. A part whose mask bit is off is passed as zero or null, so leftovers in the plan's event
// data are not transferred.
void ax_send_event_post_proc(AX_DATA *plan)
{
    if (plan == nullptr)
        return;
    const uint16_t mask = Ax_Data_Send_F;
    const _AX_SWER_EVENT_DATA &ev = plan->ax_swer_event_data;
    const uint32_t ip_rgn = (mask & AX_SEND_SWER_EV) ? ev.ip_rgn : 0;
    const uint32_t ss_rgn = (mask & AX_SEND_SWER_SS) ? ev.ss_rgn : 0;
    const uint32_t(*ss_reg)[4] = (mask & AX_SEND_SWER_SS) ? ev.ss_reg : nullptr;
    uint32_t kf[3] = {0, 0, 0};
    const uint32_t *kf_set = nullptr;
    if (mask & AX_SEND_KF_EV) {
        const ZEK_AX_KF_EVNT &k = plan->ax_kf_event_data;
        // The count is limited to 20 before it is used as an index, so a count of 25 takes the
        // first 20 ids.
        const int n = k.cnt > 20 ? 20 : k.cnt;
        for (int i = 0; i < n; ++i)
            if (k.id[i] <= LOGID_R4)
                kf[k.id[i] / 32] |= 1u << (k.id[i] % 32);
        // Null says that no key-frame set was asked for. With the bit on, the set is passed even
        // when no id made it in.
        kf_set = kf;
    }
    // The regions and sets must be in place before the key code goes out, because that key code is
    // what runs the transfer using them.
    file_transfer_reg_init(ip_rgn, ss_rgn, ss_reg, kf_set);
    pclIntPipSendKeyCode(AX_KEY_REG_TRANSFER);
    disp_set_no_ctrl();
}

// ---- debug printers ------------------------------------------------------------

namespace {

// The printers share one column layout. Single bytes are plain numbers, while the wider fields are
// byte arrays in big-endian order and must be put together before printing: bytes 0x12 0x34 show
// as 0x1234.
void pr8(const char *name, uint8_t v) { std::printf("  %-28s : %u\n", name, v); }
void pr16(const char *name, const uint8_t *p) { std::printf("  %-28s : 0x%04x\n", name, ax_get_be16(p)); }
void pr32(const char *name, const uint8_t *p)
{
    // Shown as signed because these fields carry reference times, which can lie before the edit's
    // zero point: bytes FF FF FF FE print as -2.
    std::printf("  %-28s : %d\n", name, static_cast<int32_t>(ax_get_be32(p)));
}
void prmode(const char *name, const uint8_t *p) { std::printf("  %-28s : 0x%08x\n", name, ax_get_be32(p)); }

} // namespace

// Prints every field whether or not its valid flag is set, so a crosspoint means something only
// when the flag printed before it is 1. A null record prints nothing.
void ax_dbg_print_swer_before_data(const AX_SWER_BEFORE_DATA *d)
{
    if (d == nullptr)
        return;
    std::printf("/** Switcher Before Data **/\n");
    pr8("frst_ed_pvw_xpt_valid_f", d->frst_ed_pvw_xpt_valid_f);
    pr16("frst_ed_pvw_xpt", d->frst_ed_pvw_xpt);
    pr8("frst_ed_usd_xpt_valid_f", d->frst_ed_usd_xpt_valid_f);
    pr8("frst_ed_usd_xpt_bank", d->frst_ed_usd_xpt_bank);
    pr16("frst_ed_usd_xpt", d->frst_ed_usd_xpt);
    pr8("cueup_xpt_valid_f", d->cueup_xpt_valid_f);
    pr8("cueup_xpt_bank", d->cueup_xpt_bank);
    pr8("cueup_xpt_bus", d->cueup_xpt_bus);
    pr16("cueup_xpt", d->cueup_xpt);
    pr8("preroll_xpt_valid_f", d->preroll_xpt_valid_f);
    pr8("preroll_xpt_bank", d->preroll_xpt_bank);
    pr8("preroll_xpt_bus", d->preroll_xpt_bus);
    pr16("preroll_xpt", d->preroll_xpt);
    pr8("from_src_valid_f", d->from_src_valid_f);
    pr8("from_src_bank", d->from_src_bank);
    pr16("from_src_xpt", d->from_src_xpt);
    pr8("to_src_valid_f", d->to_src_valid_f);
    pr8("to_src_bank", d->to_src_bank);
    pr16("to_src_xpt", d->to_src_xpt);
    pr8("key_src_valid_f", d->key_src_valid_f);
    pr8("key_src_bank", d->key_src_bank);
    pr8("key_src_bus", d->key_src_bus);
    pr16("key_src_xpt", d->key_src_xpt);
    pr8("all_stop_valid", d->all_stop_valid);
    pr8("all_stop_bank", d->all_stop_bank);
    std::printf("  %-28s : %u %u %u %u\n", "all_stop_stat", d->all_stop_stat[0], d->all_stop_stat[1],
                d->all_stop_stat[2], d->all_stop_stat[3]);
    pr8("tran_valid_f", d->tran_valid_f);
    pr8("tran_mode", d->tran_mode);
    pr8("tran_type", d->tran_type);
    pr16("wipe_ptrn", d->wipe_ptrn);
    pr8("wipe_dirc", d->wipe_dirc);
    pr8("key_ctrl_valid", d->key_ctrl_valid);
    pr8("key_ctrl_func", d->key_ctrl_func);
    pr8("key_ctrl_stat", d->key_ctrl_stat);
    // The index is the corrector number, 0 or 1, as get_ccr_num returns it.
    for (int k = 0; k < 2; ++k) {
        std::printf("  ccr[%d] %-21s : %u\n", k, "xpt_valid_f", d->ccr[k].xpt_valid_f);
        std::printf("  ccr[%d] %-21s : %u\n", k, "xpt_bus", d->ccr[k].xpt_bus);
        std::printf("  ccr[%d] %-21s : 0x%04x\n", k, "xpt_num", ax_get_be16(d->ccr[k].xpt_num));
    }
    pr8("fm_src_valid_f", d->fm_src_valid_f);
    pr8("fm_src_bank", d->fm_src_bank);
    pr16("fm_src_xpt", d->fm_src_xpt);
}

// All fields are printed regardless of their valid flags, as in the before data. A rate is
// binary-coded decimal, so its hex form reads as the decimal value: 0x0030 means 30.
void ax_dbg_print_swer_track_data(const AX_SWER_TRACK_DATA *d)
{
    if (d == nullptr)
        return;
    std::printf("/** Switcher Track Data **/\n");
    pr8("from_src_valid_f", d->from_src_valid_f);
    pr8("from_src_bank", d->from_src_bank);
    pr8("from_src_bus", d->from_src_bus);
    pr16("from_src_xpt", d->from_src_xpt);
    pr32("from_src_ref_time", d->from_src_ref_time);
    pr8("postroll_valid_f", d->postroll_valid_f);
    pr16("postroll_xpt", d->postroll_xpt);
    pr32("postroll_ref_time", d->postroll_ref_time);
    pr8("auto_tran_valid_f", d->auto_tran_valid_f);
    pr8("auto_tran_bank", d->auto_tran_bank);
    pr16("auto_tran_rate", d->auto_tran_rate);
    pr32("auto_tran_ref_time", d->auto_tran_ref_time);
    pr8("auto_tran_2nd_valid_f", d->auto_tran_2nd_valid_f);
    pr8("auto_tran_2nd_bank", d->auto_tran_2nd_bank);
    pr16("auto_tran_2nd_rate", d->auto_tran_2nd_rate);
    pr32("auto_tran_2nd_ref_time", d->auto_tran_2nd_ref_time);
}

void ax_dbg_print_mixer_before_data(const AUTO_EX_MIXER_BEFORE_DATA *d)
{
    if (d == nullptr)
        return;
    std::printf("/** Mixer Before Data **/\n");
    pr8("first_edit_xpt_valid_f", d->first_edit_xpt_valid_f);
    pr16("first_edit_xpt", d->first_edit_xpt);
    pr8("mon_mode_first_edit", d->mon_mode_first_edit);
    pr8("cueup_xpt_valid_f", d->cueup_xpt_valid_f);
    pr16("cueup_xpt", d->cueup_xpt);
    pr8("preroll_xpt_valid_f", d->preroll_xpt_valid_f);
    pr16("preroll_xpt", d->preroll_xpt);
    pr8("from_src_xpt_valid_f", d->from_src_xpt_valid_f);
    pr16("from_src_xpt", d->from_src_xpt);
    pr8("to_src_xpt_valid_f", d->to_src_xpt_valid_f);
    pr16("to_src_xpt", d->to_src_xpt);
    pr8("tran_rate_valid_f", d->tran_rate_valid_f);
    pr16("tran_rate", d->tran_rate);
    pr8("all_clear_valid_f", d->all_clear_valid_f);
    pr8("cueup_mon_mode_valid_f", d->cueup_mon_mode_valid_f);
    prmode("cueup_mon_mode", d->cueup_mon_mode);
    pr8("preroll_mon_mode_valid_f", d->preroll_mon_mode_valid_f);
    prmode("preroll_mon_mode", d->preroll_mon_mode);
}

void ax_dbg_print_mixer_track_data(const AUTO_EX_MIXER_TRACK_DATA *d)
{
    if (d == nullptr)
        return;
    std::printf("/** Mixer Track Data **/\n");
    pr8("post_roll_xpt_valid_f", d->post_roll_xpt_valid_f);
    pr16("post_roll_xpt", d->post_roll_xpt);
    pr32("post_roll_xpt_ref_time", d->post_roll_xpt_ref_time);
    pr8("tran_start_valid_f", d->tran_start_valid_f);
    pr32("tran_start_ref_time", d->tran_start_ref_time);
    // Of the 32 monitor-mode slots only the valid ones are printed, which keeps the output short.
    // The number in brackets is the slot, so gaps are normal.
    for (int i = 0; i < 32; ++i) {
        if (d->edit_mon_mode_valid_f[i] == 0)
            continue;
        std::printf("  edit_mon_mode[%2d]            : 0x%08x at %d\n", i, ax_get_be32(d->edit_mon_mode[i]),
                    static_cast<int32_t>(ax_get_be32(d->edit_mon_mode_ref_time[i])));
    }
}
