// Sync jog: the base device the panel is told about and the panel's
// sync-jog selection.
#include "zekmain/dev_ctrl/dev_ctrl.h"

#include "zekmain/dev_ctrl/dev_ctrl_local.h"
#include "zekmain/dm_data/dm_logid.h"

namespace {
int32_t Zek_Sync_Jog_Bs = LOGID_PGM_MAX;
} // namespace

void sync_jog_reset() { Zek_Sync_Jog_Bs = LOGID_PGM_MAX; }

int32_t sync_jog_get_bs_id() { return Zek_Sync_Jog_Bs; }
void sync_jog_set_bs_id(int32_t) {}
void sync_jog_get_tg_id(uint32_t *) {}
void sync_jog_get_other_id(uint32_t *) {}
void sync_jog_set_tg_id(const uint32_t *, const uint32_t *) {}
int sync_jog_snd_bs(int32_t, const uint32_t *) { return 0; }
void sync_jog_send_bs(int32_t) {}
void sync_jog_rcv_bs(int) {}
void sync_jog_rcv_tg(const uint8_t *, const uint8_t *) {}
int32_t sync_jog_cnv_src_sel(int32_t id) { return id; }
