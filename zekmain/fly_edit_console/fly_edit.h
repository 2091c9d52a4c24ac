// The fly-edit console (console mode 8): while the panel previews (FLY PVW)
// or records (FLY REC) the composed edit, each switch to another source
// closes the running edit where the switch happened, stores it and opens
// the next edit from there with the new source, by CUT or by MIX.
#pragma once

#include <cstdint>

#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/edit_console/dm_cons.h" // EDIT_STR_DATA

// The run's state.
typedef struct _FLY_EDIT_INFO {
    uint32_t dlg;      // DLG_MODE_FLY_PVW or DLG_MODE_FLY_REC
    uint32_t str_err;  // result of the last failed store, 0 none
    uint32_t trgt[3];  // logical ids the operator may switch to
    LOGID func[10];    // sources on F1-F10
    LOGID src;         // switched to and not yet stored; 78 none
    uint16_t cnt;      // edits stored in this run
    uint8_t efftype;   // transition of the next switch: 1 CUT, 2 MIX
    uint8_t rec_off;   // 1 while a result waits for the switcher's video process
    uint8_t edt_inf;   // bit 0 first switch made, bit 1 the recorder OUT carries over
} FLY_EDIT_INFO;

// What the live-edit dialog prepares before a run: the DM when the live
// edit began, the store record (its pDm the edit now running) and the run.
typedef struct _LIVE_EDIT_INFO {
    DM_DATA dm;
    EDIT_STR_DATA *pAxData;
    FLY_EDIT_INFO fly;
} LIVE_EDIT_INFO;

extern LIVE_EDIT_INFO LiveEditInfo;
// An EDL backup of the fly edits is due.
extern int FlyEdtBkupTrigger;

// The record, and the run back to no sources, no switch and CUT.
LIVE_EDIT_INFO *live_edit_get_data();
void live_edit_init_data();
// Back to no run at all (the record cleared, no backup due).
void fly_edit_reset();

void keycode_fly_edit(uint16_t key, int cont);
// Tries a switch to the source; sends the fly-control message when it goes.
void fly_edit_set_src(LOGID id);
// The panel's report of a switch at a BCD position; 1 when an edit was stored.
int fly_edit_res_stat(uint32_t time);
int fly_edit_res_end();
int fly_edit_res_rec_off();
void fly_edit_res_stop();
void fly_edit_res_err(int code);
void fly_edit_exec_end();
void fly_edit_exec_rec_off();
void fly_edit_mark_tc(int in_out, const uint32_t *map);
void fly_edit_mark_spd(const uint32_t *map);
void fly_edit_mark_splt(int type, int32_t id, uint32_t time);
int fly_edit_edl_backup_trigger();
