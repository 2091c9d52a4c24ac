// The all-delete commands of the switchers' snapshot, wipe snapshot,
// VQE-wipe snapshot and key snapshot registers (Register@All Delete), and
// the hooks through which the panel's router snapshot reports reach the
// router region of the snapshot caches.
#pragma once

#include "varnix/core/cmdtree.h"

// Register@All Delete and the root row's table (the rows "Effect",
// "Shotbox" and "Macro" send the panel's all-delete sequences,
// panel/effect_reg.h).
extern const CmdString_t AllDelete_tbl[];
extern const CmdString_t Register_tbl[];

// Each queues its delete-all blocks (a 2-byte length, then the 11-byte
// switcher message) on the normal send queue and builds no list; host 1,
// or 128 in dual simultaneous or dual-processor operation. num_arg1
// nonzero (the "MP2" rows) takes in the Sub regions.
int alldelete_enc_snapshot_swr(ClientCmdData_t *record);
// Leaf encoders: -1 unless a put or set of "true".
int alldelete_enc_wipesnapshot(ClientCmdData_t *record, CmdData **list);
int alldelete_enc_vqewipesnapshot(ClientCmdData_t *record, CmdData **list);
int alldelete_enc_keysnapshot(ClientCmdData_t *record, CmdData **list);

// Router snapshot register reg (1-99) as the panel reports it, written to
// unit 1 of the router region of the snapshot caches with the register's
// changed byte. Registers below 1 are not cached (0).
int pnl_rtr_ss_reg_label(int reg, const unsigned char *label);
int pnl_rtr_ss_register_status(int reg, unsigned value);
int pnl_rtr_ss_lock_attrib(int reg, unsigned value);
// button: the destination 0-127; aux (the auxiliary module) is not used.
int pnl_rtr_ss_xpt_attrib(int reg, int aux, int button, unsigned value);
