// The Snapshot branch of the switcher tree: snapshot, wipe, VQE-wipe and
// key snapshot registers of the switchers, effects-processor and router
// snapshot registers, their register commands, lists and attributes.
#pragma once

#include "varnix/core/cmdtree.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

extern const CmdString_t Snapshot_tbl[];
extern const CmdString_t SnapshotSnapshot_tbl[];
extern const CmdString_t SnapshotSubSnapshot_tbl[];
extern const CmdString_t SnapshotSubSnapshotRegion_tbl[];
extern const CmdString_t SnapshotSnapshotAttrib_tbl[];
extern const CmdString_t SnapshotSnapshotAttribRegion_tbl[];
extern const CmdString_t SnapshotSnapshotAttribRegionKey_tbl[];
extern const CmdString_t SnapshotSnapshotMisc_tbl[];
extern const CmdString_t SnapshotSnapshotMiscRegion_tbl[];
// Clip events of the user regions (their rows come later).
extern const CmdString_t SnapshotSnapshotClipRegion_tbl[];

// ---- register commands ----------------------------------------------------
int ktr_enc_ss_register(ClientCmdData_t *record, CmdData **list);
int ktr_enc_sub_ss_register(ClientCmdData_t *record, CmdData **list);
int ktr_enc_ss_keystorerecall(ClientCmdData_t *record, CmdData **list);
int ktr_enc_ss_wipestorerecall(ClientCmdData_t *record, CmdData **list);
int ktr_enc_ss_storerecall(ClientCmdData_t *record, CmdData **list);
int ktr_enc_sub_ss_currrentreg(ClientCmdData_t *record, CmdData **list);

int ktr_dec_ss_register(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_dec_sub_ss_register(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_dec_ss_keystorerecall(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_dec_ss_wipestorerecall(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_dec_sub_ss_currrentreg(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_dec_ss_storerecall(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_dec_ss_current_register(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// ---- register lists -------------------------------------------------------
int ktr_enc_ss_list(ClientCmdData_t *record, CmdData **list);
int ktr_enc_wipe_ss_list(ClientCmdData_t *record, CmdData **list);
int ktr_enc_vqe_ss_list(ClientCmdData_t *record, CmdData **list);
int ktr_enc_key_ss_list(ClientCmdData_t *record, CmdData **list);
int ktr_enc_ss_wipe_patternattr(ClientCmdData_t *record, CmdData **list);

int ktr_dec_ss_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_dec_wipe_ss_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_dec_vqe_ss_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_dec_key_ss_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_dec_ss_wipe_patternattr(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// The list line of one register (no path, no line end) as the list
// decoders send it; the line's length, or -1 for a register outside the
// caches. Unit 0 is the first switcher.
int ss_snapshot_line(int unit, int region, int reg, char *line, int size);
int ss_bank_line(int unit, int kind, int region, int reg, char *line, int size);
int ss_key_line(int unit, int key_region, int reg, char *line, int size);

// ---- attributes -----------------------------------------------------------
int ktr_enc_ss_attribute(ClientCmdData_t *record, CmdData **list);
int ktr_enc_key_ss_attribute(ClientCmdData_t *record, CmdData **list);
int ktr_dec_ss_attribute(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_dec_key_ss_attribute(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
