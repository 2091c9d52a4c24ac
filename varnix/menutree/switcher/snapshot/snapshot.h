// The Snapshot branch of the switcher tree: snapshot, wipe, VQE-wipe and
// key snapshot registers of the switchers, effects-processor and router
// snapshot registers, their register commands, lists and attributes.
#pragma once

#include <cstdint>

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
// Clip events of the user regions: User1-User8, then "List" and the
// channels FM1-FM8, then the attributes of a channel.
extern const CmdString_t SnapshotSnapshotClipRegion_tbl[];
extern const CmdString_t SnapshotSnapshotClipSubRegion_tbl[];
extern const CmdString_t SnapshotSnapshotClipEvent_tbl[];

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

// ---- clip events ----------------------------------------------------------
// Channel codes of FM1-FM8 (num_arg2).
inline constexpr int SS_CLIP_CHANNEL1 = 0x6E;
inline constexpr int SS_CLIP_CHANNELS = 8;
// Clip attributes (cmd2 of cmd1 0x08).
enum : uint8_t {
    SS_CLIP_EVENT = 0x10,
    SS_CLIP_AUTOPLAY = 0x11,
    SS_CLIP_LOOP = 0x12,
    SS_CLIP_NAME = 0x13,
    SS_CLIP_STARTTC = 0x14,
    SS_CLIP_STOPTC = 0x15,
};
// Longest clip name (the width it is sent with).
inline constexpr int SS_CLIP_NAME_MAX = 32;
int ktr_enc_ss_clip_attribute(ClientCmdData_t *record, CmdData **list);
int ktr_dec_ss_clip_attribute(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_ss_clip_event_list(ClientCmdData_t *record, CmdData **list);
int ktr_dec_ss_clip_event_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
// The list line of one clip event (no path, no line end): unit 0 is the
// first switcher, user region 5-12, register 1-99, channel 1-8; the line's
// length, or -1 outside the caches.
int ss_clip_event_line(int unit, int region, int reg, int channel, char *line, int size);
