// Stand-ins for the services of other parts of the editor that the
// initial-settings console calls and that are not built yet
// (init_console_needs.cc): the key consoles (the key-assignment console's
// entry, the aux-setup dialog's recorder timecode sources) and the file
// console (the system-file dialogs and the memory-card scan, which the setup
// console uses too).
#pragma once

#include "zekmain/edit_console/dm_cons.h"

#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/file_utility/flo_if.h" // the file console's display trigger, card-scan abort, entry backup
#include "zekmain/list_operation/lo.h" // the internal EDL: lo_ChkEditExist, lo_DeleteEditAll, lo_intInit
#include "zekmain/dm_data/dm_lib.h" // the new page recalled, a position from the scratch pad

struct _ZEK_INIT_DATA;

// Key consoles.
void keycode_asnkey_init();
void chg_id_axstup_tc_src();

// File console (the setup console uses these too).
// Opens the file console's system-file dialog in dlg_mode on the hard disk
// (device 0, the folder scan step) or the memory card (device 1, the
// memory-card scan step); programmable-function-key playback pauses.
void file_sys_main(int dlg_mode, int device);
// Asks for a memory-card scan: 1 when the request went out, else 0 (and
// "file_sys_scan_req_usb: request error." on standard error).
int file_sys_scan_req_usb();
// With error 0: the file console in dlg_mode at the memory-card scan step,
// programmable-function-key playback paused.
void file_sys_scan_exec_usb(int dlg_mode, int error);
