// Self-diagnosis notices: the subscription rows, the sender and the
// formatter of the processors' self-diagnosis items.
#pragma once

#include <cstdint>

#include "varnix/core/cmdtree.h"

struct ClientCmdData_t;
struct CmdData;

inline constexpr int SELFDIAG_SLOTS = 7;
// Clients of each unit slot (0 panel, 1-2 switchers, 3-6 VQE1-VQE4); a bit
// stays set until its client sends another value for the row.
extern uint32_t SelfDiagnosis_cid[SELFDIAG_SLOTS];

// Row encoders of "Info@Self Diagnosis Notice@<unit>" and its "@Ethernet"
// rows (the unit rows carry the slot as num_arg1).
int info_enc_self_diagnosis(ClientCmdData_t *record, CmdData **list);
int info_enc_self_diag_ether(ClientCmdData_t *record, CmdData **list);
// The rows below "Info@Self Diagnosis Notice"
// (varnix/menutree/panel/info_tree.cc).
extern const CmdString_t InfoSelfDiagnosisNotice_tbl[];
// The sender: one notice line for the clients of the unit's slot. 0 when
// the line was built, -1 otherwise.
int send_selfdiagnosis(unsigned type, int host, const unsigned char *data);
// The formatter: the length of the text written to out (0 when none).
int message2data_convert(unsigned kind, const unsigned char *data, char *out);
// Data bytes the formatter reads for a kind (0 for an unknown kind).
int selfdiag_data_need(int kind);
// The switcher's self-diagnosis items.
int ktr_dec_selfdiagnosis(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags);
// Notice kind of a switcher self-diagnosis item (its index byte); 0 for none.
int ktr_selfdiag_type(unsigned item);
