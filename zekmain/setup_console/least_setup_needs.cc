// Small forms of the file-console services and the setup-page cursor redraw
// that the setup console calls (see least_setup_needs.h).
#include "zekmain/setup_console/least_setup_needs.h"

#include <cstdio>

#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/neighbours/file_services.h"
#include "zekmain/neighbours/stand_in_trace.h"
#include "zekmain/setup_console/setup_console.h"

#define LEAST_FORM __attribute__((weak))

LEAST_FORM void file_set_name_backup_cur() { stand_in_note("file_set_name_backup_cur"); }

LEAST_FORM void file_sys_main(int dlg_mode, int device)
{
    stand_in_note("file_sys_main %d %d", dlg_mode, device);
    keycode_set_cons_mode(CONS_MODE_FILE);
    keycode_set_dlg_mode(dlg_mode);
    keycode_set_dlg_step(device == 1 ? DLG_STEP_SCAN_USB : DLG_STEP_SCAN_DIR_FR_DEV);
    pause_pfkey();
}

LEAST_FORM int file_sys_scan_req_usb()
{
    stand_in_note("file_sys_scan_req_usb");
    if (floReqScanDir(0xF003, "/mnt/usb/", 7) != 0) {
        fprintf(stderr, "%s: request error.\n", "file_sys_scan_req_usb");
        return 0;
    }
    return 1;
}

LEAST_FORM void file_sys_scan_exec_usb(int dlg_mode, int error)
{
    stand_in_note("file_sys_scan_exec_usb %d %d", dlg_mode, error);
    if (error != 0) {
        fprintf(stderr, "%s: request error %d.\n", "file_sys_scan_exec_usb", error);
        return;
    }
    keycode_set_cons_mode(CONS_MODE_FILE);
    keycode_set_dlg_mode(dlg_mode);
    keycode_set_dlg_step(DLG_STEP_SCAN_USB);
    pause_pfkey();
}

LEAST_FORM void keycode_file_mod_disp_trigger() { stand_in_note("keycode_file_mod_disp_trigger"); }

LEAST_FORM void floAbortScanUsb() { stand_in_note("floAbortScanUsb"); }

LEAST_FORM void disp_setup_cursor()
{
    switch (keycode_stupmod_get_funcmod()) {
    case SETUP_FUNC_MODE_CTRL_PNL: dsp_if_kbd_trg(1); break;
    case SETUP_FUNC_MODE_AUD_INSERT_KEY: dsp_if_audio_trg(1); break;
    case SETUP_FUNC_MODE_SWER_CTRL: dsp_if_swer_trg(1); break;
    case SETUP_FUNC_MODE_MIXER_CTRL: dsp_if_mixer_trg(1); break;
    case SETUP_FUNC_MODE_SUPER_IMPOSE: dsp_if_super_trg(1); break;
    case SETUP_FUNC_MODE_VTR_CONST: dsp_if_vtr_trg(1); break;
    case SETUP_FUNC_MODE_VQE_CTRL: dsp_if_vqe_trg(1); break;
    default: break;
    }
}
