// Register files, register transfers and the panel's register commands:
// what these modules share among themselves and with their tests.
#pragma once

#include <cstdint>

#include "zekmain/file_utility/flo_if.h"
#include "zekmain/netif/pip_send.h"

// The panel's answer to a register command (host order, as the editor link
// hands it over).
#pragma pack(push, 1)
struct REG_RCV_REC {
    uint16_t cmd;
    uint16_t regnum;
    uint32_t sel[3];
    uint8_t type;
};
#pragma pack(pop)
static_assert(sizeof(REG_RCV_REC) == 17);

// One register command towards the panel and its answer.
struct REG_CTL_DTB {
    uint32_t req_lid[3];
    uint32_t ret_lid[3];
    uint16_t num;
    uint16_t key;
};

// Logical-id sets: bit id % 32 of word id / 32.
inline bool reg_lgid_in(const uint32_t *set, uint32_t id) { return id < 96 && ((set[id / 32] >> (id % 32)) & 1u); }
inline void reg_lgid_on(uint32_t *set, uint32_t id)
{
    if (id < 96)
        set[id / 32] |= 1u << (id % 32);
}
inline void reg_lgid_off(uint32_t *set, uint32_t id)
{
    if (id < 96)
        set[id / 32] &= ~(1u << (id % 32));
}

// Register directories.
int reg_file_chk_eff(const char *dir);

// Transfer state (file_reg_xfer.cc).
enum : uint32_t { REG_LGID_NONE = 78 };
_FloRegTransfer *reg_xfer_param();
uint32_t (*reg_xfer_trgt())[3];
uint32_t (*reg_xfer_err())[3];
uint32_t (*reg_xfer_uid())[FLO_REG_LGID_MAX];
uint32_t (*reg_xfer_ss_regno())[4];
uint32_t (*reg_xfer_ss_uid())[FLO_REG_REG_MAX];
int *reg_xfer_res_cnt();
const char *reg_xfer_dir_path();

// What a register load has put into the processors.
struct FILE_REG_KF_EVNT {
    uint16_t reg;
    uint32_t rgn[3];
};
struct FILE_REG_AX_SEND {
    uint32_t flag; // bit 0 switcher data, bit 1 key-frame data
    _AX_SWER_EVENT_DATA swer_ev;
    FILE_REG_KF_EVNT kf_ev;
};
FILE_REG_AX_SEND *reg_xfer_ax_send();
// 1 while any kind of the transfer record is in use.
inline int reg_xfer_pending()
{
    const _FloRegTransfer *p = reg_xfer_param();
    return (p->lgid[0] != nullptr || p->lgid[1] != nullptr || p->lgid[2] != nullptr) ? 1 : 0;
}

// The transfer set-up functions and checks.
void file_transfer_ip_init();
int file_transfer_eff_init(_DM_DATA *edit, int skip_existing);
void file_transfer_ssstr_init(uint32_t regions, uint32_t reg);
void file_transfer_ssrcl_init(uint32_t regions, const uint32_t (*reg_sets)[4], int with_ip);
void file_transfer_iprcl_init();
int store_chk_lgid(const uint32_t *panel_set, int kind, int mark);
int file_transfer_chk_req(int kind);
int file_transfer_chk_reqbit(int kind);
uint32_t reg_file_cnv_uid(const uint32_t *set, const uint32_t *table, uint32_t line_id);
uint32_t reg_file_cnv_uidbit(const uint32_t *set, uint32_t line_id, uint32_t *reg, int *end);
int rcl_reg_post_proc();
// The dialog step a register load interrupted; restored when the load ends.
extern int Rcl_Reg_Bkup_Dlg_Step;

// Panel register commands (file_reg_panel.cc).
REG_CTL_DTB *reg_ctl_record(int type, int command); // type 0 switcher, 1 key frame; command 0 store, 1 recall, 2 delete
