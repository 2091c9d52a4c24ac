// Sync play: its source record, plan and messages.
#include <cstdio>

#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/auto_ex/ax_exec_local.h"
#include "zekmain/auto_ex/ax_track.h"
#include "zekmain/netif/pip_send.h"

// Builds and sends the plan of a sync play. sync_play_create_data fills the tracks and notes in
// Sync_Play_Send_F which of them hold commands; sync_play_send_data reads that flag later, so it
// must follow the create call for the same plan. The flag is shared by all plans and describes the
// one built last.
uint8_t Sync_Play_Send_F;

namespace {

constexpr uint8_t SYNC_PLAY_DEV = 0x08; // device track
constexpr uint8_t SYNC_PLAY_KF = 0x20;  // key-frame track

} // namespace

void sync_play_create_src_data(AX_SRC_DATA *src)
{
    if (src == nullptr)
        return;
    ax_create_src_data(src, AX_EDIT_SYNC_PLAY);
    src->edit_mode = AX_EMD_INS_VA;
}

int sync_play_create_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    // Cleared before the argument check, so a failed build leaves nothing to send.
    Sync_Play_Send_F = 0;
    if (plan == nullptr || src == nullptr || src->p_dc == nullptr) {
        std::fprintf(stderr, "[sync_play_create_data] no plan or source record\n");
        return -1;
    }
    ax_norm_src_data(src);
    ax_create_sys_data(plan, src);
    if (ax_create_dev_sync_play_data(plan, src))
        Sync_Play_Send_F |= SYNC_PLAY_DEV;
    if (ax_create_kf_sync_play_data(plan, src))
        Sync_Play_Send_F |= SYNC_PLAY_KF;
    // The frame-memory result becomes the answer and has no bit in the send flag.
    return ax_create_fm_sync_play_data(plan, src);
}

// Answers 1 when the device is ready. An error is used for the decision and then cleared, so it
// does not stay in the source record.
int sync_play_chk_dev_status(uint32_t id, AX_SRC_DATA *src)
{
    if (src == nullptr || src->p_dc == nullptr) {
        std::fprintf(stderr, "[sync_play_chk_dev_status] no source record\n");
        return 0;
    }
    ax_err_clear(&src->ax_err);
    ax_set_dev_ready_err(src, id);
    if (src->ax_err.err_stat == AX_ERR_OK) {
        // LOGID_R1 is compared as LOGID_R, so a status for R1 matches a plan that records on
        // LOGID_R.
        const uint32_t rec_id = id == LOGID_R1 ? uint32_t(LOGID_R) : id;
        if (rec_id == src->p_dc->bkg.rec.id) {
            ax_set_rec_vdcp(src, rec_id);
            // LOGID_R stands for the whole recorder group, so R2 to R4 are set up along with it.
            if (rec_id == LOGID_R)
                for (uint32_t r = LOGID_R2; r <= LOGID_R4; ++r)
                    ax_set_rec_vdcp(src, r);
        }
    }
    if (src->ax_err.err_stat == AX_ERR_OK)
        return 1;
    ax_err_clear(&src->ax_err);
    return 0;
}

int sync_play_cnv_part(uint8_t part)
{
    if (part == AX_PART_TRANS)
        return 2;
    if (part == AX_PART_OUT)
        return 1;
    return 0;
}

int sync_play_send_data(AX_DATA *plan)
{
    if (plan == nullptr) {
        std::fprintf(stderr, "[sync_play_send_data] no plan\n");
        return -1;
    }
    // With no track to play, it returns before the start message goes out.
    if (Sync_Play_Send_F == 0)
        return -1;
    if (pclPipSendAxStart() < 0 || pclPipSendAxSysData(reinterpret_cast<const uint8_t *>(&plan->ax_sys_data)) < 0)
        return -1;
    // The length is tested before the send, so a length beyond the track buffer is never read.
    if ((Sync_Play_Send_F & SYNC_PLAY_DEV) &&
        (plan->ax_dev_track_data.len > sizeof(plan->ax_dev_track_data.data) ||
         pclPipSendAxDevTrack(plan->ax_dev_track_data.data, static_cast<int>(plan->ax_dev_track_data.len)) < 0))
        return -1;
    if ((Sync_Play_Send_F & SYNC_PLAY_KF) &&
        (plan->ax_kf_track_data.len > sizeof(plan->ax_kf_track_data.data) ||
         pclPipSendAxKFTrack(plan->ax_kf_track_data.data, static_cast<int>(plan->ax_kf_track_data.len)) < 0))
        return -1;
    return pclPipSendAxEnd();
}
