// Recording the composed edit into a file: a clip in one of the switcher's
// frame memories (CLIP REC, dialog mode 101) or a file on a VDCP disk
// recorder (DDR REC, dialog mode 102). The dialogs pick the device, read
// what it can take, take the name on the text pad, let the panel check the
// name and the space, and then run the record as an automatic edit in the
// file-record console (console mode 15) until the panel's result.
#pragma once

#include <cstdint>

#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"

// Clip-record settings of the frame-memory record dialog.
typedef struct _FM_CLIP_REC_DATA {
    uint8_t clip_type; // 0 CLIP, 1 EXT CLIP, 255 not chosen
    uint8_t src;       // 62-69, 78 none
    char name[5];
    char def_name[5];
    uint32_t free_dur[2]; // fields, all ones unknown
} FM_CLIP_REC_DATA;

// Record settings of the disk-recorder record dialog.
typedef struct _VDCP_DDR_REC_DATA {
    uint8_t src; // 0-12, 78 none
    char name[24];
    uint32_t name_len;    // 8 or 23
    uint32_t disk_remain; // fields, all ones unknown
} VDCP_DDR_REC_DATA;

// Answers of the panel received in a waiting step (bit 1 the first, bit 2
// the second).
extern uint32_t FmClipDlgInfStep;
extern uint32_t FmClipPreChkStep;
extern uint32_t VdcpDdrPreChkStep;

// Both records back to "nothing chosen".
void frec_reset();

// ---- clip record --------------------------------------------------------------
void fm_clip_init_dlg();
void fm_clip_shrtcut_rec();
void keycode_dlgmod_clip_rec(uint16_t key);
// 1 when the recording was started.
int fm_clip_rec_start();
// Shows the frame memory being recorded as the recorder.
void fm_clip_disp_fm_rec();
void fm_clip_rcv_fmbrd(const uint8_t *data);
void fm_clip_rcv_dlg_inf(int answer, const uint8_t *data);
void fm_clip_rcv_pre_chk(int answer, const uint8_t *data);
FM_CLIP_REC_DATA *fm_clip_get_rec_data();
// The frame memory of the clip record (62-69), else 78.
uint32_t fm_clip_get_rec_src_id();
// The clip name from the typed line: its first 4 characters, the ones a
// file name cannot hold as '_', NUL-filled.
void fm_clip_set_name(const char *line, char out[5]);
// DM adjustments of a file record; 1 when anything changed.
int fm_clip_dmdata_remake(DM_DATA *dm, const DC_DATA *dc);
int fm_clip_dmdata_adddur(DM_DATA *dm, const DC_DATA *dc);

// ---- disk-recorder record -----------------------------------------------------
void vdcp_ddr_init_dlg();
void vdcp_ddr_shrtcut_rec();
void keycode_dlgmod_ddr_rec(uint16_t key);
int vdcp_ddr_rec_start();
void vdcp_ddr_disp_ddr_rec();
void vdcp_ddr_rcv_disk_remain(const uint8_t *data);
void vdcp_ddr_rcv_pre_chk(int answer, const uint8_t *data);
VDCP_DDR_REC_DATA *vdcp_ddr_get_rec_data();
// 1 for a logical id 0-12 set up as a VDCP disk recorder of type 2.
int vdcp_ddr_chk_rec_dev(int32_t id);
void vdcp_ddr_set_name(const char *line, uint32_t len, char out[24]);
int vdcp_ddr_dmdata_remake(DM_DATA *dm, const DC_DATA *dc);

// ---- file-record console ------------------------------------------------------
void keycode_file_rec(uint16_t key, int cont);
// 1 while the DM console is in force (the TMP-R dialog offers the records).
int frec_chk_dlg_vld();
// After a key: a record dialog that was left gives the source area the
// DM's recorder back.
void frec_restore_disp_rec_id(int dlg_mode);
void frec_res_ok();
void frec_res_stop();
void frec_res_err(int code);
