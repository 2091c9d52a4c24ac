// The file console's screens for the editor's system files: the setup file
// and the initial-condition file (initial settings with the aux setup),
// loaded from and saved to the hard disk or a memory card through the file
// daemon. A load reads the file into scratch records, holds every value to
// its limits (file_sys_chk.h) and only then takes the records over.
#pragma once

#include <cstdint>
#include <cstdio>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"

// The work record of one load or save.
struct _FILE_SYS_INFO {
    FILE *p_Fp;                   // the open work file
    _ZEK_INIT_DATA init;          // scratch copies filled from the file
    _ZEK_AUXSETUP_DATA aux;
    _ZEK_SETUP_DATA stup;
    _ZEK_INIT_DATA *p_init;       // the current records taking part, or null
    _ZEK_AUXSETUP_DATA *p_aux;
    _ZEK_SETUP_DATA *p_stup;
    char time[30];                // date, model and version texts of the file
    char model[30];
    char ver[30];
};

// The logical ids whose time-code source came from the loaded file.
extern uint32_t File_Load_TcSrc[3];

// Opens the system-file screen of dlg_mode: device 1 asks for the memory
// card list, any other value lists the hard disk's user folder.
void file_sys_main(int dlg_mode, int device);
// Asks for the memory card list and marks the card as the device: 1 when the
// request went out, 0 after a request error (its dialog shown).
int file_sys_scan_req_usb();
// Enters the memory card screen after the card list was asked for with the
// given request status.
void file_sys_scan_exec_usb(int dlg_mode, int req_status);
// The file console's key handlers of the load and the save modes.
int file_load_sys(uint16_t key, int, int dlg_mode);
int file_save_sys(uint16_t key, int, int dlg_mode);
// Leaves the screen for the console that opened it.
void file_sys_abort(int dlg_mode);
// Takes the loaded records over: checks them against the current ones, sends
// them to the panel and copies them into the current records; the resume
// files and the rest follow in file_load_sys_post_proc.
void file_load_sys_take_over(_FILE_SYS_INFO *info);
