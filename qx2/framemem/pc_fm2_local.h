// State and routines that every Frame Memory page of the second frame-memory
// generation shares: the grid and folder strip of the page shown, the folder
// and channel the operator chose last, and the status row, knob and file
// list helpers built on them.
#pragma once

#include "qx2/framemem/a_fm2.h"

namespace pcfm2 {

// The page's thumbnail grid with its file list; the page's folder strip.
// Both exist only while a page that made them is shown (null otherwise).
extern FileArea *File_area;
extern FolderArea *Folder_area;
// Id of the folder shown; kept from page to page.
extern int Folder_id;
// Frame-memory channel 0-7 the pages work on and its processor (Select & 1).
extern int Select;
extern int Proc;
// Lamp of the Ancillary Enable button of the clip ancillary page.
extern int Ancillary_onoff;

// The grid values every thumbnail page uses: cards, pitch, picture box,
// name, pair offset and selection frame.
int set_file_area_common(FileArea *area);
// id when that folder exists, else the first folder's id.
int init_folder_id(int id);
// A new file list of Folder_id for the grid: type 0 clips, 1 stills, 2 both.
int init_recall_file_list(int type);
// Selects the first file (none in an empty list), scrolls to it and
// refreshes knobs and status row.
int init_selected_idx();
// Knob 1 (file number), knob 3 (clip frame) and the status row from the
// grid's selection.
int manage_recall_selected_rec();
// Row 0 of list 1: number, name, pair, extended, ancillary, duration.
int disp_status_ls();
// Hook the still pages call first when they are built.
int set_still_hf();

// The grid's file list, null without a grid.
FileList *area_list();
// The selected file of the grid's list, -1 when none.
int selected_index();
// The channel a recall addresses (FM1 = 1) and its pair flag: in pair mode
// the odd channel of the selected pair with flag 1, else the selected
// channel with flag 0.
int recall_channel(int *pair_flag);

// Frees the areas this module holds and forgets them (page destruction).
void free_areas();
// Back to the state at program start (tests), for the shared part and the
// recall pages.
void reset_shared();
void reset_recall();

} // namespace pcfm2
