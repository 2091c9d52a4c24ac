// Small forms of the services of the editor's file subsystem and screen
// that the setup console calls and that are not built yet: loading and
// saving a setup file through the file console, the memory-card scan, and
// the cursor redraw of a setup page. All are weak, so that the file
// subsystem's and the screen's own functions take their place when they are
// linked in; the initial-settings console keeps the same small forms of the
// file ones, and both behave alike.
#pragma once

#include <cstdint>

// Remembers the file screen's current entry and cursor.
void file_set_name_backup_cur();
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
// Tells the display that the file dialog ends.
void keycode_file_mod_disp_trigger();
// Drops the running memory-card scan.
void floAbortScanUsb();

// Provided by the editor screen and the file subsystem.
int file_proj_get_dlg();
void disp_stup_funckey(uint8_t func_mode, uint8_t position, uint8_t sub);
// Marks the cursor item (item 1) of the setup page shown (pages 1-7).
void disp_setup_cursor();
