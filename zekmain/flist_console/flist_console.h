// The file-list console (console mode 14): the file list of one disk
// recorder or frame memory, its update from the panel, sort, load or recall
// of the file under the cursor, and the frame-memory playback options.
#pragma once

#include <cstdint>

#include "zekmain/dm_data/dm_logid.h"

// Where leaving the console returns to.
enum { FLIST_RET_REEL = 0, FLIST_RET_FM_GROUP = 4 };

// Opens the console for a device; 0 (not opened) unless the DM console is in
// force and the device has a list.
int flist_dlg_init(int32_t id);
void keycode_flist_mod(uint16_t key, int dlg_mode, int cont);
void flist_dlg_ret();

// Replies of the panel.
void vdcp_rcv_flist_ctrl(LOGID id, int status);
void fm_rcv_flist_ctrl(LOGID id, int status);
void vdcp_rcv_fopn_ctrl(LOGID id, int status);
void fm_rcv_fopn_ctrl(LOGID id, int status);

// Cursor moves (algorithm of the list keys): n entries down for positive,
// up for negative n; 1 when anything was redrawn.
int flist_up_dn(int n);
// Sets the sort order, sorts the list and returns to the main step.
void flist_sort_set(int order);
// Stop time of the open frame memory from the scratch pad / its position.
int flist_fm_set_stop();
int flist_fm_mark_stop();
// Dial receivers (the panel's dial messages are not routed here).
void flist_rcv_jog(int pos);
void flist_rcv_shtl(int pos);
void flist_rcv_init_shtl();
void flist_shtl_rep();

int flist_get_main_func_page();
const char *flist_get_ctrl_name();
