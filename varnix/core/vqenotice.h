// Activity lamps of the effects processors' video-function groups: the
// last state reported per group and the notice lines to subscribers.
#pragma once

#include <cstdint>

#include "varnix/core/cmdtree.h"

struct ClientCmdData_t;
struct CmdData;

inline constexpr int VF_GROUPS = 7;
inline constexpr int VF_MAX_ITEMS = 20;

// One item of a group: the address table and index of its row.
struct VqeActItem {
    uint8_t table; // 0 VqePB_ID0_tbl, 1 VqePB_ID1_tbl, 2 VqeUS_tbl
    uint8_t index;
};
struct VqeActGroup {
    int32_t state; // -1 not yet reported, 0 off, 1 on
    const char *name;
    int count;
    VqeActItem items[VF_MAX_ITEMS];
};
extern VqeActGroup VqeActBuf[VF_GROUPS];

int info_enc_vf_vqe_edge(ClientCmdData_t *record, CmdData **list);
int info_enc_vf_vqe_video_modify(ClientCmdData_t *record, CmdData **list);
int info_enc_vf_vqe_freeze(ClientCmdData_t *record, CmdData **list);
int info_enc_vf_vqe_non_linear(ClientCmdData_t *record, CmdData **list);
int info_enc_vf_vqe_light_trail(ClientCmdData_t *record, CmdData **list);
int info_enc_vf_vqe_input_output(ClientCmdData_t *record, CmdData **list);
int info_enc_vf_vqe_enhanced_video_modify(ClientCmdData_t *record, CmdData **list);

int vqe_dec_vf_vqe_edge();
int vqe_dec_vf_vqe_video_modify();
int vqe_dec_vf_vqe_freeze();
int vqe_dec_vf_vqe_non_linear();
int vqe_dec_vf_vqe_light_trail();
int vqe_dec_vf_vqe_input_output();
int vqe_dec_vf_vqe_enhanced_video_modify();
// The seven evaluators in group order (after a channel change).
int vqe_dec_vf_vqe_change_all();

// The rows below "Info@Active Indicator" ("VQE" and its seven groups;
// varnix/menutree/panel/info_tree.cc).
extern const CmdString_t InfoActiveIndicator_tbl[];

// Last states back to "not yet reported" (tests).
void vqe_vf_reset();
