// CCR menu: the switcher's two colour correctors (regions 0x16 and 0x17).
// The mask rows address mask 1 or 2 of a corrector by adding num_arg1 (0
// mask 1, 1 mask 2) to cmd1: 0x41 + m byte items, 0x51 + m 16-bit items,
// 0x53 + m box edges.
#pragma once

#include <cstdint>

#include "varnix/core/cmdtree.h"
#include "varnix/core/log_modules.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

inline constexpr uint8_t KTR_EA_CCR1 = 0x16;
inline constexpr uint8_t KTR_EA_CCR2 = 0x17;

// Mask byte items (source, position, aspect, rotation, invert type).
int ktr_enc_ccr_mask_byte(ClientCmdData_t *record, CmdData **list);
// Mask 16-bit items (multi, aspect, angle, speed, size, soft, box edges).
int ktr_enc_ccr_mask_short(ClientCmdData_t *record, CmdData **list);
// Pos H (num_arg2 0) and Pos V (num_arg2 1) of a mask: one item of two
// 16-bit values, the absolute mark on cmd2.
int ktr_enc_ccr_position_an(ClientCmdData_t *record, CmdData **list);
// One message per entry of cmd2list (n entries), each with cmd1 +
// num_arg1 and the same value; the result of the last entry.
int ktr_enc_ccr_byte_multiple_cmd2(ClientCmdData_t *record, CmdData **list, const uint8_t *cmd2list, int n);
// Multi of a mask: the byte multiple encoder over {0x22, 0x23}.
int ktr_enc_ccr_multi(ClientCmdData_t *record, CmdData **list);
// Mask pattern number: four BCD digits (0-9999).
int ktr_enc_ccr_pattern(ClientCmdData_t *record, CmdData **list);
int ktr_dec_ccr_pattern(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
// Spot auto start (16/31): only "true", sent as 2.
int ktr_enc_ccr_autostart(ClientCmdData_t *record, CmdData **list);
int ktr_dec_ccr_autostart(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// The tables below CCR_tbl.
extern const CmdString_t CCRV01_tbl[];
extern const CmdString_t CCRV01H0204_tbl[];
extern const CmdString_t CCRV01H020301_tbl[];
