// The Frame Mem branch of the switcher tree: still registers, the eight
// frame-memory outputs FM1-FM8, the two frame-memory processors, their
// status, recall, reposition, lock and file rows, the processors' freeze,
// composite and frame-to-field edits, clips, folders and animations, the
// external disk and recorders, and the client masks of the branch's
// asynchronous events.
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

// Edit@Freeze.
extern const CmdString_t FrameMemV02H01_tbl[];     // Freeze
extern const CmdString_t FrameMemV02H01C01_tbl[];  // Freeze Enable, Ext Clip Enable, Edit Enable
extern const CmdString_t FrameMemV02H01C11_tbl[];  // Video Process
extern const CmdString_t FrameMemV02H01C1101_tbl[]; // Video Gain
extern const CmdString_t FrameMemV02H01C1102_tbl[]; // Y Gain
extern const CmdString_t FrameMemV02H01C1103_tbl[]; // C Gain
extern const CmdString_t FrameMemV02H01C1104_tbl[]; // Hue Delay
extern const CmdString_t FrameMemV02H01C1105_tbl[]; // Black Level
extern const CmdString_t FrameMemV02H01C1106_tbl[]; // Unity
extern const CmdString_t FrameMemV02H01C12_tbl[];  // Box Mask
extern const CmdString_t FrameMemV02H01C1201_tbl[]; // Top
extern const CmdString_t FrameMemV02H01C1202_tbl[]; // Left
extern const CmdString_t FrameMemV02H01C1203_tbl[]; // Right
extern const CmdString_t FrameMemV02H01C1204_tbl[]; // Bottom
extern const CmdString_t FrameMemV02H01C21_tbl[];  // Freeze@Freeze
extern const CmdString_t FrameMemV02H01C2101_tbl[]; // Frame, Field, Off
extern const CmdString_t FrameMemV02H01C2102_tbl[]; // Undo
extern const CmdString_t FrameMemV02H01C22_tbl[];  // Store
// Edit@Composite.
extern const CmdString_t FrameMemV02H02_tbl[];       // Composite
extern const CmdString_t FrameMemV02H02C03_tbl[];    // Frgd Color
extern const CmdString_t FrameMemV02H02C0301_tbl[];  // Lum, Sat
extern const CmdString_t FrameMemV02H02C0302_tbl[];  // Hue
extern const CmdString_t FrameMemV02H02C0303_tbl[];  // PROCn@Luminance, Saturation, Hue
extern const CmdString_t FrameMemV02H02C04_tbl[];    // Bkgd Black
extern const CmdString_t FrameMemV02H02C05_tbl[];    // Input Adjust
extern const CmdString_t FrameMemV02H02C06_tbl[];    // Pattern Adjust
extern const CmdString_t FrameMemV02H02C0601_tbl[];  // Pattern Select
extern const CmdString_t FrameMemV02H02C0602_tbl[];  // Multi
extern const CmdString_t FrameMemV02H02C0603_tbl[];  // Position
extern const CmdString_t FrameMemV02H02C0604_tbl[];  // Aspect
extern const CmdString_t FrameMemV02H02C0605_tbl[];  // Rotation Angle
extern const CmdString_t FrameMemV02H02C11_tbl[];    // Type
extern const CmdString_t FrameMemV02H02C1101_tbl[];  // Ptrn Key
extern const CmdString_t FrameMemV02H02C1102_tbl[];  // Ext Key
extern const CmdString_t FrameMemV02H02C110201_tbl[]; // Key Clip
extern const CmdString_t FrameMemV02H02C110202_tbl[]; // Key Gain
extern const CmdString_t FrameMemV02H02C1103_tbl[];  // Mix
extern const CmdString_t FrameMemV02H02C110301_tbl[]; // Mix Rate
// Edit@Frame to Field Conv.
extern const CmdString_t FrameMemV02H03_tbl[];     // Frame to Field Conv
extern const CmdString_t FrameMemV02H03C01_tbl[];  // Convert
extern const CmdString_t FrameMemV02H03C0101_tbl[]; // Field1, Field2
extern const CmdString_t FrameMemV02H03C02_tbl[];  // Undo
extern const CmdString_t FrameMemV02H03C03_tbl[];  // Status

// Animation.
extern const CmdString_t FrameMemV05H01_tbl[];    // Record, Stop, Name
extern const CmdString_t FrameMemV05H01C01_tbl[]; // Record@Record, Record@Stop
extern const CmdString_t FrameMemV05H01C02_tbl[]; // Record@Name
extern const CmdString_t FrameMemV05H02_tbl[];    // Append, Create, Clip Data
extern const CmdString_t FrameMemV05H02C01_tbl[]; // FM1-FM8

// External HDD.
extern const CmdString_t FrameMemV06H02C01_tbl[];   // Partition Name 1-15
extern const CmdString_t FrameMemV06H02C02_tbl[];   // Directory Info 1-15
extern const CmdString_t FrameMemV06H02C03_tbl[];   // Directory Name 1-15
extern const CmdString_t FrameMemV06H02C0301_tbl[]; // Directory Name@p@1
extern const CmdString_t FrameMemV06H02C04_tbl[];   // File Num 1-15
extern const CmdString_t FrameMemV06H02C0401_tbl[]; // File Num@p@0, 1

// Clip.
extern const CmdString_t FrameMemV07H01_tbl[]; // Pair: FM1&2 - FM7&8
extern const CmdString_t FrameMemV07H02_tbl[]; // Recall
extern const CmdString_t FrameMemV07H03_tbl[]; // Loop
extern const CmdString_t FrameMemV07H04_tbl[]; // Play: outputs and pairs
extern const CmdString_t FrameMemV07H05_tbl[]; // Out Time
extern const CmdString_t FrameMemV07H06_tbl[]; // Rec
extern const CmdString_t FrameMemV07H07_tbl[]; // Rec Name
extern const CmdString_t FrameMemV07H08_tbl[]; // Rec Len
extern const CmdString_t FrameMemV07H09_tbl[]; // Start TC
extern const CmdString_t FrameMemV07H10_tbl[]; // Stop TC
extern const CmdString_t FrameMemV07H11_tbl[]; // Auto Extract: Start, Cancel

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

// Edit (fmem_edit.cc).
int ktr_enc_fmem_enable(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fmem_enable(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_fmem_videoprocess(ClientCmdData_t *record, CmdData **list);
int ktr_enc_fmem_videoprocess_an(ClientCmdData_t *record, CmdData **list);
int ktr_enc_fmem_videoprocess_default(ClientCmdData_t *record, CmdData **list);
int ktr_enc_fmem_boxmask(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fmem_boxmask(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_fmem_boxmask_an(ClientCmdData_t *record, CmdData **list);
int ktr_enc_fmem_vkmode_an(ClientCmdData_t *record, CmdData **list);
int ktr_enc_fmem_matte_an(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fmem_matte_an(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_fmem_freeze(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fmem_freeze(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_fmem_freezeundo(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fmem_freezeundo(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_fmem_store(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fmem_store(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_fmem_storev3(ClientCmdData_t *record, CmdData **list);
int ktr_enc_fmem_bkgdblack(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fmem_bkgdblack(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_fmem_type(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fmem_type(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_fmem_pattern(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fmem_pattern(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_fmem_multi(ClientCmdData_t *record, CmdData **list);
int ktr_enc_fmem_byte_std(ClientCmdData_t *record, CmdData **list);
int ktr_enc_fmem_filedconv(ClientCmdData_t *record, CmdData **list);

// Clip and Animation (fmem_clip.cc).
int ktr_enc_fmem_clippair(ClientCmdData_t *record, CmdData **list);
int ktr_enc_fmem_cliprecall(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fmem_cliprecall(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_fmem_cliploop(ClientCmdData_t *record, CmdData **list);
int ktr_enc_fmem_clipplay(ClientCmdData_t *record, CmdData **list);
int ktr_enc_fmem_clipouttime(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fmem_clipouttime(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_fmem_clipstarttc(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fmem_clipstarttc(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_fmem_cliprec(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fmem_cliprec(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_fmem_cliprecname(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fmem_cliprecname(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_fmem_clipreclen(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fmem_clipreclen(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_fmem_clipdelete(ClientCmdData_t *record, CmdData **list);
int ktr_enc_fmem_cliprename(ClientCmdData_t *record, CmdData **list);
int ktr_enc_fmem_ancillaryplaybackenable(ClientCmdData_t *record, CmdData **list);
int ktr_enc_fmem_internaltable(ClientCmdData_t *record, CmdData **list);
int ktr_enc_fmem_anioperation(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fmem_anioperation(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_fmem_anifilename(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fmem_anifilename(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_fmem_createclipdata(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fmem_createclipdata(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// Folder, folder status and folder names (fmem_folder.cc).
int ktr_enc_fmem_folderrename(ClientCmdData_t *record, CmdData **list);
int ktr_enc_fmem_folderdelete(ClientCmdData_t *record, CmdData **list);
int ktr_enc_fmem_foldermovestill(ClientCmdData_t *record, CmdData **list);
int ktr_enc_fmem_foldermoveclip(ClientCmdData_t *record, CmdData **list);
int ktr_enc_fmem_freesefolderset(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fmem_folderstatus(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_fmem_foldernamesense(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fmem_foldernamesense(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// External HDD, External Device, FTP notices, auto extract
// (fmem_external.cc).
int ktr_enc_fmem_hddevent(ClientCmdData_t *record, CmdData **list);
int ktr_enc_fmem_autoextract(ClientCmdData_t *record, CmdData **list);
int ktr_enc_fmem_vtrevent(ClientCmdData_t *record, CmdData **list);
int ktr_enc_fmem_hdddirectoryname(ClientCmdData_t *record, CmdData **list);
int ktr_enc_fmem_hddfilenum(ClientCmdData_t *record, CmdData **list);
int ktr_enc_fmem_ftpputinfo(ClientCmdData_t *record, CmdData **list);
int ktr_enc_fmem_ftpputreserve(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fmem_hddmodelname(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_dec_fmem_hddname(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_dec_fmem_fmvtrfilename(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
