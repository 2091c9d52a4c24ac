// Effects-processor status and maintenance requests: the self-diagnosis and
// Ethernet reads, operating hours, board configuration, the power-on
// auto-load questions and the all-delete of the snapshot registers.
//
// A menu row names an effects processor by its system-wide number (1-4);
// the request goes to the host (3-6) of this panel's slot that holds that
// number (the connection record of the Engineering Setup tree).
#pragma once

#include <cstdint>

#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/log_modules.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

// The host (3-6) of this panel's slot that holds effects processor number
// (1-4); 0 when no slot holds it, -1 without a connection record.
int vqe_host_of_number(int number);

// Queues the self-diagnosis reads of effects processor host (3-6) on the
// processor queue: items 20, 21 (selector by the slot's processor), 22
// (selectors 0-5), 23 (1, 2), 24 (1, 0x11) and 55. 0, or -1 without a
// connection record or for another host.
int vqe_read_self_diagnosis(int host);
// Queues the Ethernet self-diagnosis read (item 21) of host; as above.
int vqe_read_self_diag_ether(int host);

// Leaf encoder of the operating-hours rows (put and set): "item, hours" as
// hexadecimal tokens, to the processor of num_arg1 & 0x0F minus 2.
int vqe_selfdiag_enc_operation_hours(ClientCmdData_t *record, CmdData **list);

// Leaf pair of the board-configuration rows (read verbs; processor
// num_arg1 & 0x0F); the decoder answers the 16-bit value as "%04X".
int vqe_enc_info_board_config(ClientCmdData_t *record, CmdData **list);
int vqe_dec_info_board_config(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// Leaf encoders of the auto-load rows (processor num_arg1 & 0x0F): add and
// remove enter or leave the client in the slot's client set and send
// nothing (-1); put and set write the value; get, read, initread, assign
// and default answer with one empty message.
int vqe_enc_autoload_exist(ClientCmdData_t *record, CmdData **list);
int vqe_enc_autoload_start(ClientCmdData_t *record, CmdData **list);

// Takes client cid out of every auto-load client set (the client has gone).
void vqe_autoload_clear_client(int cid);

// Queues the all-delete of snapshot registers 1-99 on every channel of the
// effects processors of this panel's mode (the caller has checked the
// verb); 0.
int alldelete_enc_snapshot_vqe(ClientCmdData_t *record);
