// File screen of the editor: the directory, project and memory-card device
// lists of the file dialogs with their title, sort marker, cursor, comment
// and scanning notice, and the file daemon's result codes on the dialog
// error line.
#pragma once

#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if.h"

// Parts of the file screen, in drawing order.
enum _DSP_IF_FILE_FLG : UINT {
    DSP_IF_FILE_TITLE = 0,
    DSP_IF_FILE_DATA = 1,
    DSP_IF_FILE_CURSOR = 2,
    DSP_IF_FILE_COMMENT = 3,
    DSP_IF_FILE_USBSCAN = 4,
    DSP_IF_FILE_MAX = 5,
};

// Column headers of the lists.
enum { DISP_FILE_TITLE_PROJ = 0, DISP_FILE_TITLE_EDL = 1, DISP_FILE_TITLE_USB = 2, DISP_FILE_TITLE_FILE = 3 };
extern const char *const Disp_File_Title[4];

// Screen makers: the file screen for a dialog mode and step (title of the
// served mode in the file-operation mode; title, list and cursor marked,
// function keys drawn again), the device list and the bare file screen
// (title marked).
void disp_cur_file_main(int mode, int step);
void disp_file_usb_main();
void disp_file_main();

// Part marks.
void disp_file_title();
void disp_file_usb_data();
void disp_file_dir_data();
void disp_file_cursor();
void disp_file_comment();

// Dialog title of a system-file dialog letter 'C'-'H'; 0 for others.
int disp_file_dlg_title(int letter);

// A file daemon result on the dialog error line: its text for 1-42 (the
// file module's result table), else INTERNAL ERROR, codes 43-45 included.
void disp_file_err_res(int status, int beep);

// The dialog mode and step the file screen serves (the file operation's own
// in the file-operation mode).
void dsp_if_file_get_dlg(int *mode, int *step);
// Directory kind of a dialog mode: 8 project list, 9 EDL list, 5 text
// files, 7 others.
int dsp_if_file_get_dir_type(int mode);

// Renderer: the marked parts, each cleared first.
typedef void (*DSP_FILE_FUNC)(const DISP_LAYOUT_COL *layout, int clear);
extern const DSP_FILE_FUNC DspFileFunc[DSP_IF_FILE_MAX];
void dsp_if_file_main(DSP_IF_DATA *data);
void dsp_if_file_title(const DISP_LAYOUT_COL *layout, int clear);
void dsp_if_file_data(const DISP_LAYOUT_COL *layout, int clear);
void dsp_if_file_cursor(const DISP_LAYOUT_COL *layout, int clear);
void dsp_if_file_comment(const DISP_LAYOUT_COL *layout, int clear);
void dsp_if_file_usbscan(const DISP_LAYOUT_COL *layout, int clear);
