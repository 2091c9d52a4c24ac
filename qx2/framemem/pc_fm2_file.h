// The Frame Memory pages that work on the stored files and clips, and the
// file selection routines their thumbnail pages share (a run of files,
// Select All, the file to select again after the model changed, find by
// name).
#pragma once

#include "qx2/framemem/a_fm2.h"
#include "qx2/framemem/pc_fm2.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"

#include <cstdint>

extern const ButtonDef bt_fmem2_file_move[], bt_fmem2_file_delete[], bt_fmem2_file_rename[];
extern const ListDef ls_fmem2_file[];
extern const KnobDef nb_fmem2_file_move[], nb_fmem2_file[], nb_fmem2_file_rename[];
extern const PageProcDef pc_fmem2_file_move, pc_fmem2_file_delete, pc_fmem2_file_rename;
extern const ButtonDef bt_fmem2_clip_play[];
extern const KnobDef nb_fmem2_clip_play[];
extern const PageProcDef pc_fmem2_clip_play;
extern const ButtonDef bt_fmem2_clip_record[], bt_fmem2_clip_ancillaryenable[];
extern const ListDef ls_fmem2_clip_record[];
// The Ancillary Enable page's knobs are the Delete page's.
inline constexpr const KnobDef *nb_fmem2_clip_ancillaryenable = nb_fmem2_file;
extern const PageProcDef pc_fmem2_clip_record, pc_fmem2_clip_ancillaryenable;
extern const ButtonDef bt_fmem2_file_autoextraction[];
// The Auto Extraction page's knobs are the Rename page's.
inline constexpr const KnobDef *nb_fmem2_file_autoextraction = nb_fmem2_file_rename;
extern const PageProcDef pc_fmem2_file_autoextraction;

namespace pcfm2 {

// The selection the thumbnail pages of this family share.
extern FileArea *File_area_to;
extern FolderArea *Folder_area_to;
extern int Folder_id_to;
extern int Nb_num_val;
extern int Nb_no_val_to;
extern int Select_all_onoff;
extern char Restore_name[13];
extern uint8_t Restore_file_type;
// First shown file of the grid when the selection was made: the whole
// index, so that lists of more than 127 files come back on the right row.
extern int Restore_top_line;

int set_restore_data_for_file_area();
int file_thumnail_sel(int index);
int num_nb(int value);
int set_select_all_button();
int select_all_button();
int init_select_all_button();
int file_delete_find(int start, int forward, int exact);
int file_delete_find_exec(const char *text);
// The keyboard window's callback form of file_delete_find_exec.
void file_delete_find_keyboard(const char *text);
// The first shown index of the page's grid (0 without one).
int file_area_top();
// Knob 2 back to a run of one: range 1 to the file count (1 when empty).
void reset_num_knob();
// The grid of the family's thumbnail pages: scroll bar `sb` at x 545, five
// columns of `rows` rows from 110,top; null when no area is left.
FileArea *create_file_grid(int sb, int top, int sb_height, int rows);
// The grid of the thumbnail pages of 5 x 5 files and more (scroll bar 1)
// with the folder's files of `type` (0 clips, 2 clips and stills), the
// first selected, a run of one, the selection remembered.
void create_source_grid(int type, int top, int sb_height, int rows);
// A touch on the page's folder strip: the list of `type` built for the
// chosen folder (0), or the page built again after the model re-read the
// folders (ax 0), or a refusal (-1 for both).
int folder_list_chosen(intptr_t area, intptr_t slot, int type);
// Knobs 1 (file), 2 (length of the run) and 3 (frame of the selected clip)
// of the thumbnail pages; 1 when knob 1 chose a file.
int file_list_knob(intptr_t knob, intptr_t v);
// The id of the folder a touch on `strip` chose, -1 (logged) when the strip
// or the slot is not one of the page's.
int chosen_folder(intptr_t area, intptr_t slot, const FolderArea *strip);
// After the model's lists changed: the folder read again, the list of
// `type` built again (the run back to one file when `reset_num`), the
// remembered file selected again, else the first; its index or -1.
int rebuild_and_reselect(int type, int reset_num);
// Opens the find pane with the busy lamp's state.
int open_file_find_pane();
// The find pane's buttons and its closing, as every page with the
// family's Find button handles them.
void file_find_pane_button(intptr_t button);
void file_find_pane_quit(intptr_t pane, intptr_t button);
// The tick's part: the find pane opens again after a search.
void file_find_tick();

int file_move_btn_sel();
int file_move_is_overlap();
int file_move_core();
int delete_button();
int delete_core();
int rename_button();
int rename_core(const char *text);

// What one channel outputs, as the trim decisions see it: the name with
// its channel letter (a clip's letter and clip name, a still's first five
// characters), clip or still, playing, locked; cleared when nothing.
struct PlayStatusEntry {
    char name[8];
    int32_t clip;
    int32_t play;
    int32_t lock;
};
extern int LoopEnable[8];
extern PlayStatusEntry FMPlayStatus[8];
extern char Trim_Caption[2][16];

void refresh_play_status();
// -1 no clip on the channel, 1 start and stop points that trim nothing
// (or everything), 0 points to trim by.
int clip_trim_invalid(int ch);
int clip_trim_play_status(int ch);
int clip_trim_lock_status(int ch);
int clip_trim_sel();
int clip_trim_sel_core();
int clip_trim_send_delcmd(int ch);
int clip_trim_send_recallcmd(int ch);

// Clip Record: per processor the Box Mask and the two record modes as the
// switcher reports them (the modes only for the processor the page records
// with).
struct ClipRecEntry {
    int32_t box_mask;
    int32_t freeze;
    int32_t ext_clip;
};
extern ClipRecEntry ClipRec[2];
extern int ClipRec_RecordEnable;
extern int ClipRec_Clip_onoff, ClipRec_Extclip_onoff;
extern char ClipRec_FileName[12];
extern int ClipRec_FrameNum;

int clip_record_button_status();
int clip_record_start_stop_btn_status();
int clip_record_mode_button(int ext);
int clip_record_sel(int start);
int ancillary_enable_button();

// Auto Extraction: the switcher unit of the job's paths, the system
// operation mode and video format as last notified, the clip to extract,
// the last percentage and the panes of the job.
extern int cmdID;
extern int isDualSimul;
extern int isSupportFormat;
extern char VideoFormatPNLCmd[64];
extern char clip_name[13];
extern int autoExtractPar;
extern int AutoExtract_YesNoPaneID, AutoExtract_ProgPaneID, VTR_PostProgPaneID, AutoExtract_ErrorID;
struct AutoExtractErrorRow {
    int32_t code;
    const char *text;
};
// The switcher's error codes and their texts, ended by code 0.
extern const AutoExtractErrorRow AutoExtractError[];
const char *auto_extract_error_text(int code);
int init_extraction_start_btn(int keep);
int auto_extract_start_button();

// Back to the state at program start (tests).
void reset_file_pages();
void reset_clip_play();
void reset_clip_record();
void reset_auto_extraction();

} // namespace pcfm2

inline constexpr PageTable PageRow_Fmem2FileMove = {
    0x25440000, {"Frame Memory", "File", "Move"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem2, 4}, {OBJ_HF, hf_fmem2_file, 4},
     {OBJ_BT, bt_fmem2_file_move, 0}, {OBJ_NB, nb_fmem2_file_move, 0},
     {OBJ_FM2, fm_fmem2_file_move, 0}, {OBJ_PC, &pc_fmem2_file_move, 0}},
    0,
};
inline constexpr PageTable PageRow_Fmem2FileDelete = {
    0x25450000, {"Frame Memory", "File", "Delete"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem2, 4}, {OBJ_HF, hf_fmem2_file, 5},
     {OBJ_BT, bt_fmem2_file_delete, 0}, {OBJ_LS, ls_fmem2_file, 0}, {OBJ_NB, nb_fmem2_file, 0},
     {OBJ_FM2, fm_fmem2_file_delete, 0}, {OBJ_PC, &pc_fmem2_file_delete, 0}},
    0,
};
inline constexpr PageTable PageRow_Fmem2FileRename = {
    0x25460000, {"Frame Memory", "File", "Rename"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem2, 4}, {OBJ_HF, hf_fmem2_file, 6},
     {OBJ_BT, bt_fmem2_file_rename, 0}, {OBJ_LS, ls_fmem2_file, 0}, {OBJ_NB, nb_fmem2_file_rename, 0},
     {OBJ_FM2, fm_fmem2_file_rename, 0}, {OBJ_PC, &pc_fmem2_file_rename, 0}},
    0,
};
inline constexpr PageTable PageRow_Fmem2ClipPlay = {
    0x25220000, {"Frame Memory", "Clip", "Play"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem2, 2}, {OBJ_HF, hf_fmem2_clip, 2},
     {OBJ_BT, bt_fmem2_clip_play, 0}, {OBJ_NB, nb_fmem2_clip_play, 0},
     {OBJ_FM2, fm_fmem2_clip_play, 0}, {OBJ_PC, &pc_fmem2_clip_play, 0}},
    0,
};
inline constexpr PageTable PageRow_Fmem2ClipRecord = {
    0x25230000, {"Frame Memory", "Clip", "Record"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem2, 2}, {OBJ_HF, hf_fmem2_clip, 3},
     {OBJ_BT, bt_fmem2_clip_record, 0}, {OBJ_LS, ls_fmem2_clip_record, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_FM2, fm_fmem2_clip_record, 0}, {OBJ_PC, &pc_fmem2_clip_record, 0}},
    0,
};
inline constexpr PageTable PageRow_Fmem2ClipAncillaryEnable = {
    0x25250000, {"Frame Memory", "Clip", "Ancillary Enable"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem2, 2}, {OBJ_HF, hf_fmem2_clip, 5},
     {OBJ_BT, bt_fmem2_clip_ancillaryenable, 0}, {OBJ_LS, ls_fmem2_file, 0},
     {OBJ_NB, nb_fmem2_clip_ancillaryenable, 0}, {OBJ_FM2, fm_fmem2_clip_ancillaryenable, 0},
     {OBJ_PC, &pc_fmem2_clip_ancillaryenable, 0}},
    0,
};
inline constexpr PageTable PageRow_Fmem2FileAutoExtraction = {
    0x25420000, {"Frame Memory", "File", "Auto Extraction"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem2, 4}, {OBJ_HF, hf_fmem2_file, 2},
     {OBJ_BT, bt_fmem2_file_autoextraction, 0}, {OBJ_LS, ls_fmem2_file, 0},
     {OBJ_NB, nb_fmem2_file_autoextraction, 0}, {OBJ_FM2, fm_fmem2_clip_ancillaryenable, 0},
     {OBJ_PC, &pc_fmem2_file_autoextraction, 0}},
    0,
};
