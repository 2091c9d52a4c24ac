// The auto-edit plan builder and its variants (non-stop, clip and disk
// record), and the send mask.
#include <cstdio>

#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/auto_ex/ax_exec_local.h"
#include "zekmain/auto_ex/ax_swer.h"
#include "zekmain/auto_ex/ax_track.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"

// Turns the edit of an auto execution into the groups of data sent to the devices, one builder
// call per group. The groups are chosen by the bits of Ax_Data_Send_F, which the checks of
// ax_possible.cc set and the builders here read and thin out. So a check has to pass before one of
// the four plan functions runs. Each of those writes the system data, then the switcher and mixer
// stage, then the tracks, with a Kind value picking the variant of a builder. What remains in the
// mask at the end is what may be sent.
uint16_t Ax_Data_Send_F;

namespace {

// A group whose builder produced nothing leaves the burst.
void ax_prune(uint16_t bit, int built)
{
    // Zero alone counts as nothing built. A negative result would keep the bit, so a builder that
    // can fail with -1 has to be tested before its result comes here.
    if (!built)
        Ax_Data_Send_F = static_cast<uint16_t>(Ax_Data_Send_F & ~bit);
}

// Reads the mask as it stands now, so a bit pruned by an earlier step counts as unwanted in later
// ones.
bool ax_want(uint16_t bit) { return (Ax_Data_Send_F & bit) != 0; }

bool ax_plan_args_ok(const AX_DATA *plan, const AX_SRC_DATA *src, const char *who)
{
    // The order matters: src is tested for null before its four references are read.
    if (plan == nullptr || src == nullptr || src->p_dc == nullptr || src->p_setup == nullptr ||
        src->p_init == nullptr || src->p_aux == nullptr) {
        std::fprintf(stderr, "[%s] no plan or source record\n", who);
        return false;
    }
    return true;
}

// Steps 2-6 of every plan: switcher, its events and snapshots, mixer, (the
// non-stop plan's video process,) corrector learn data, then the bitmap of
// the device-control records is cleared.
enum class Kind { Normal, NonStop, ClipRec, DdrRec };

void ax_create_swer_mixer(AX_DATA *plan, AX_SRC_DATA *src, Kind kind)
{
    if (ax_want(AX_SEND_SWER)) {
        if (kind == Kind::ClipRec)
            ax_create_swer_fm_rec_data(plan, src);
        else if (kind == Kind::DdrRec)
            ax_create_swer_vdcp_rec_data(plan, src);
        else
            ax_create_swer_data(plan, src);
    }
    // Events and snapshots have separate bits and are pruned apart: an edit with events but no
    // snapshot data keeps the first group and loses the second.
    if (ax_want(AX_SEND_SWER_EV))
        ax_prune(AX_SEND_SWER_EV, ax_create_swer_ev_data(plan, src));
    if (ax_want(AX_SEND_SWER_SS))
        ax_prune(AX_SEND_SWER_SS, ax_create_swer_ss_data(plan, src));
    if (ax_want(AX_SEND_MIXER)) {
        if (kind == Kind::ClipRec || kind == Kind::DdrRec)
            ax_create_mixer_file_rec_data(plan, src);
        else
            ax_create_mixer_data(plan, src);
    }
    // Other kinds build nothing here, because ax_set_send_mask already calls the video process
    // builders on the plan while deciding this bit. The non-stop check gets no plan, so its
    // entries are made and pruned at this point.
    if (kind == Kind::NonStop && ax_want(AX_SEND_SWER_VP))
        ax_prune(AX_SEND_SWER_VP, ax_create_swer_vp_data(plan, src));
    if (ax_want(AX_SEND_CCR))
        ax_prune(AX_SEND_CCR, ax_create_swer_ccr_data(plan, src));
    // Runs whatever the mask holds, and has to come before ax_create_tracks builds the device
    // track.
    ax_init_lgid_bitmap();
}

// Steps 7-11: device track, GPI, key frames, frame memories, key events,
// effect events, recall events and learn data. -1 when a clip record has
// no room for its recorder entry (nothing of that plan may be sent).
int ax_create_tracks(AX_DATA *plan, AX_SRC_DATA *src, const NS_REC_INF *ns, Kind kind)
{
    if (ax_want(AX_SEND_DEV)) {
        int built;
        switch (kind) {
        case Kind::NonStop:
            built = ax_create_dev_non_stop_data(plan, src, ns);
            break;
        case Kind::ClipRec:
            built = ax_create_dev_clip_rec_data(plan, src);
            break;
        case Kind::DdrRec:
            built = ax_create_dev_ddr_rec_data(plan, src);
            break;
        default:
            built = ax_create_dev_data(plan, src);
            break;
        }
        ax_prune(AX_SEND_DEV, built);
    }
    if (ax_want(AX_SEND_GPI))
        ax_prune(AX_SEND_GPI, ax_create_gpi_data(plan, src));
    if (ax_want(AX_SEND_KF))
        ax_prune(AX_SEND_KF, kind == Kind::NonStop ? ax_create_kf_ns_rec_data(ns, plan, src)
                                                   : ax_create_kf_data(plan, src));
    // A disk record shares the ordinary frame-memory builder; non-stop and clip records have their
    // own.
    if (ax_want(AX_SEND_FM)) {
        int built;
        if (kind == Kind::NonStop)
            built = ax_create_fm_ns_rec_data(ns, plan, src);
        else if (kind == Kind::ClipRec)
            built = ax_create_fm_clip_rec_data(plan, src);
        else
            built = ax_create_fm_data(plan, src);
        // Tested ahead of ax_prune, which would take -1 for a built group. The groups after this
        // one are then left unbuilt.
        if (built < 0)
            return -1;
        ax_prune(AX_SEND_FM, built);
    }
    if (ax_want(AX_SEND_KEYEVT))
        ax_prune(AX_SEND_KEYEVT, ax_create_keyevt_data(plan, src));
    if (ax_want(AX_SEND_KF_EV))
        ax_prune(AX_SEND_KF_EV, ax_create_kf_ev_data(plan, src));
    // The plan gets its own copy of the event bits. The learn steps below clear bits in that copy
    // and leave src->evt_bit as it was.
    plan->ax_evt_bit = src->evt_bit;
    // Recall events go out as 0x8602 unless the effect events use the
    // register transfer; entries left by a dropped effect-event group are
    // not recall events.
    if ((plan->ax_evt_bit & AX_EVT_KF_RCL) && !ax_want(AX_SEND_KF_EV)) {
        // If ax_create_kf_ev_data returned 0, its bit was pruned above and this branch runs, so
        // the count has to restart from zero before recall events are added.
        if (plan->ax_kf_event_data.cnt != 0)
            plan->ax_kf_event_data.cnt = 0;
        ax_create_kf_rcl_ev_data(plan, src);
    }
    if ((plan->ax_evt_bit & AX_EVT_SWER_LRN) && !ax_create_swer_learn_data(plan, src))
        plan->ax_evt_bit &= ~AX_EVT_SWER_LRN;
    if ((plan->ax_evt_bit & AX_EVT_MIXER_LRN) && !ax_create_mixer_learn_data(plan, src))
        plan->ax_evt_bit &= ~AX_EVT_MIXER_LRN;
    return 0;
}

} // namespace

// Shifts a reference time for an in part whose first split is of type 3 or 4 with a negative
// duration. With time 100 and dur -15 the result is 100 - (-15) = 115. Other parts, split types,
// durations of zero or more and a missing record give the time back unchanged.
int32_t ax_offset_ref_time(int32_t time, const AX_SRC_DATA *src)
{
    if (src == nullptr || src->p_dc == nullptr || src->part != AX_PART_IN)
        return time;
    const DC_SPLIT_INF &s = src->p_dc->bkg.split.info[0];
    if ((s.type == 3 || s.type == 4) && s.dur < 0)
        return time - s.dur;
    return time;
}

void ax_create_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (!ax_plan_args_ok(plan, src, "ax_create_data"))
        return;
    // Called on this path before any builder reads the source record; the three record variants
    // below do not make this call.
    ax_norm_src_data(src);
    ax_create_sys_data(plan, src);
    ax_create_swer_mixer(plan, src, Kind::Normal);
    ax_create_tracks(plan, src, nullptr, Kind::Normal);
}

void ax_ns_rec_create_data(NS_REC_INF *ns, AX_DATA *plan, AX_SRC_DATA *src)
{
    if (!ax_plan_args_ok(plan, src, "ax_ns_rec_create_data"))
        return;
    if (ns == nullptr) {
        std::fprintf(stderr, "[ax_ns_rec_create_data] no non-stop plan\n");
        return;
    }
    ax_create_sys_data(plan, src);
    ax_create_swer_mixer(plan, src, Kind::NonStop);
    ax_create_tracks(plan, src, ns, Kind::NonStop);
}

int ax_clip_rec_create_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (!ax_plan_args_ok(plan, src, "ax_clip_rec_create_data"))
        return -1;
    const uint32_t fm_id = fm_clip_get_rec_src_id();
    // Both ends are valid, FM1 to FM8. An id outside is refused before any builder has touched the
    // plan.
    if (fm_id < LOGID_FM1 || fm_id > LOGID_FM8) {
        std::fprintf(stderr, "[ax_clip_rec_create_data] no recording frame memory (%u)\n", fm_id);
        ax_err_clear(&src->ax_err);
        src->ax_err.err_stat = DISP_ERROR_MSG_UNKNOWN;
        Ax_Data_Send_F = 0;
        return -1;
    }
    ax_create_sys_file_rec_data(plan, src, fm_id);
    ax_create_swer_mixer(plan, src, Kind::ClipRec);
    if (ax_create_tracks(plan, src, nullptr, Kind::ClipRec) < 0) {
        // The sources took every frame-memory command: the clip would be
        // played without being recorded. Refused; nothing is sent.
        std::fprintf(stderr, "[ax_clip_rec_create_data] no room for the recorder entry of FM%u\n",
                     fm_id - LOGID_FM1 + 1);
        ax_err_clear(&src->ax_err);
        ax_err_set(&src->ax_err, DISP_ERROR_MSG_UNKNOWN, fm_id);
        // Groups built so far still have their bits set, so the whole mask is dropped along with
        // the plan.
        Ax_Data_Send_F = 0;
        return -1;
    }
    return 0;
}

// The caller names the recorder here, where the clip record asks for its frame memory. System and
// mixer data come from the same file-record builders as the clip record, while the switcher and
// device track have disk versions.
void ax_ddr_rec_create_data(AX_DATA *plan, AX_SRC_DATA *src, uint32_t rec_id)
{
    if (!ax_plan_args_ok(plan, src, "ax_ddr_rec_create_data"))
        return;
    ax_create_sys_file_rec_data(plan, src, rec_id);
    ax_create_swer_mixer(plan, src, Kind::DdrRec);
    ax_create_tracks(plan, src, nullptr, Kind::DdrRec);
}

// Clears the state shared between runs: the send mask, the recorder operation, the device-control
// bitmap and the sync play flag. After it, a check has to set the mask again before a plan has any
// group to build.
void ax_exec_reset()
{
    Ax_Data_Send_F = 0;
    Ax_Rec_Op = 0;
    ax_init_lgid_bitmap();
    Sync_Play_Send_F = 0;
}
