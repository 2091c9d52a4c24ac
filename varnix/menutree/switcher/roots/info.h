// Info rows that talk to one switcher: the power-on auto load handshake,
// the board-existence settings and the operation-hour counters of the
// switcher's self-diagnosis; and the requests that queue a switcher's
// self-diagnosis reads.
#pragma once

#include "varnix/core/cmdtree.h"
#include "varnix/core/log_modules.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

// Info@Auto Load@Data Exist@SWR1/SWR2 (10/0B) and Info@Auto Load@Start@
// SWR1/SWR2 (10/0C), num_arg1 0x31/0x32. add and remove keep the client in
// the switcher's auto-load mask and send nothing (-1); put and set answer
// the switcher, with the host of the row's switcher and no fan-out.
int ktr_enc_autoload_exist(ClientCmdData_t *record, CmdData **list);
int ktr_enc_autoload_start(ClientCmdData_t *record, CmdData **list);
// Forgets a client that has left: clears bit cid of the four auto-load
// client masks.
void swr_autoload_clear_client(int cid);

// Info@Board Config@Board Exist Set@SWR1/SWR2 (num_arg1 1, 2)@EEPROM/Auto
// Scan (num_arg2 0, 1), item 1B/0A: a 32-bit value from hexadecimal text.
int ktr_enc_info_board_config(ClientCmdData_t *record, CmdData **list);
// The four value bytes as eight hexadecimal digits.
int ktr_dec_info_board_config(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// Info@Self Diagnosis Notice@<switcher>@Set@PSU Operation Hours (1B/03),
// @Fan Operation Hours (1B/04): two hexadecimal numbers, the item and the
// hours.
int selfdiag_enc_operation_hours(ClientCmdData_t *record, CmdData **list);

// Queues the self-diagnosis reads of switcher host (1 or 2) when it has
// the V6.00 command set; 0.
int swr_read_self_diagnosis(int host);
// Queues the Ethernet self-diagnosis reads of switcher host (1 or 2) when
// it has the V6.00 command set; 0.
int swr_read_self_diag_ether(int host);

// The number of self-diagnosis reads swr_read_self_diagnosis queues.
inline constexpr int SWR_SELFDIAG_READS = 161;
