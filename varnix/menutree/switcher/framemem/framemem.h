// The Frame Mem branch of the switcher tree: still registers, the eight
// frame-memory outputs FM1-FM8, the two frame-memory processors, their
// status, recall, reposition, lock and file rows, and the client masks of
// the branch's asynchronous events.
#pragma once

#include <cstdint>

#include "varnix/core/cmdtree.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

// The roots below the top menu ("Frame Mem" and "Frame Memory").
extern const CmdString_t FrameMem_tbl[];
extern const CmdString_t FM_tbl[];

// First level below "Frame Mem".
extern const CmdString_t FrameMemV00_tbl[]; // Status
extern const CmdString_t FrameMemV01_tbl[]; // Recall
extern const CmdString_t FrameMemV02_tbl[]; // Edit
extern const CmdString_t FrameMemV03_tbl[]; // Reposition/Lock
extern const CmdString_t FrameMemV04_tbl[]; // File
extern const CmdString_t FrameMemV05_tbl[]; // Animation
extern const CmdString_t FrameMemV06_tbl[]; // External HDD
extern const CmdString_t FrameMemV07_tbl[]; // Clip
extern const CmdString_t FrameMemV08_tbl[]; // Folder
extern const CmdString_t FrameMemV09_tbl[]; // External Device

// Status.
extern const CmdString_t FrameMemV00H00_tbl[];    // Register Status 0-45, 128-173
extern const CmdString_t FrameMemV00H00C01_tbl[]; // FTP Put Info
extern const CmdString_t FrameMemV00H00C02_tbl[]; // FTP Put Reserve
extern const CmdString_t FrameMemV00H00C03_tbl[]; // Folder Status

// Recall.
extern const CmdString_t FrameMemV01H01_tbl[]; // Recall Thumbnail
extern const CmdString_t FrameMemV01H02_tbl[]; // Recall List

// Reposition/Lock.
extern const CmdString_t FrameMemV03H01_tbl[];     // Reposition
extern const CmdString_t FrameMemV03H01C11_tbl[];  // Reposition@Reposition
extern const CmdString_t FrameMemV03H01C1101_tbl[]; // Center
extern const CmdString_t FrameMemV03H01C1102_tbl[]; // Position H
extern const CmdString_t FrameMemV03H01C1103_tbl[]; // Position V
extern const CmdString_t FrameMemV03H02_tbl[];     // Lock
extern const CmdString_t FrameMemV03H02C11_tbl[];  // Lock@Lock

// File.
extern const CmdString_t FrameMemV04H02_tbl[]; // Delete Thumbnail, Delete List
extern const CmdString_t FrameMemV04H03_tbl[]; // Rename Thumbnail, Rename List

// Pair mode of the outputs ("Recall@Recall Thumbnail@Pair") and mask link
// of the processors ("Edit@Freeze@Mask Link") as the mirror holds them: 1
// on, 0 off.
int is_fmem_frz_pairmode();
int is_fmem_masklink();

// Event client masks: add sets the client's bit in mask and remove clears
// it (1 returned: the row's encoder then returns -1 and sends nothing); 0
// for every other verb.
int fmem_event_mask_verb(const char *name, ClientCmdData_t *record, uint32_t *mask);
// Clears client cid's bit in every event mask of the branch (its text
// connection has closed, the index is free for the next client).
int fmem_clear_client_masks(int cid);

// Status.
int ktr_enc_fmem_storemaxsense(ClientCmdData_t *record, CmdData **list);
int ktr_enc_fmem_filenamesense(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fmem_registerstatus(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// Recall.
int ktr_enc_fmem_out_filename(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fmem_out_filename(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_fmem_fieldinvert(ClientCmdData_t *record, CmdData **list);

// Reposition/Lock.
int ktr_enc_fmem_reposition(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fmem_reposition(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_fmem_reposition_center(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fmem_reposition_center(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_fmem_reposition_an(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fmem_reposition_an_h(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_dec_fmem_reposition_an_v(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_fmem_lock(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fmem_lock(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// File.
int ktr_enc_fmem_delete(ClientCmdData_t *record, CmdData **list);
int ktr_enc_fmem_rename(ClientCmdData_t *record, CmdData **list);
