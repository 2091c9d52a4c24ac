// Small forms of the console services that the function-key area, the DM
// cursor marks and the initial-condition keys read while those consoles are
// not built yet: the fly-edit record, the audio-insert key page, the
// segment-recall choice, the file-list select mode,
// the initial-condition console's work record, main-menu row, port rows,
// multi-record check, handle-file key page and colour selection, and the
// selection frame of the colour set-up preview. Their state lives in
// g_least_func, which the consoles (and tests) fill in.
#pragma once

#include <cstdint>

#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_logid.h"

struct _ZEK_INIT_DATA;

// Fly-edit record of the live-edit console.
struct _FLY_EDIT_INFO {
    int32_t dlg;      // 29 fly preview, 30 fly record
    int32_t str_err;
    uint32_t trgt[3]; // ids that may be switched in
    LOGID func[10];   // source on F1-F10, 78 none
    LOGID src;        // source on air, 78 none
    uint16_t cnt;
    uint8_t efftype;
    uint8_t rec_off;
    uint8_t edt_inf;
};

typedef struct _LIVE_EDIT_INFO {
    DM_DATA dm;
    void *pAxData;
    _FLY_EDIT_INFO fly;
} LIVE_EDIT_INFO;

struct LeastFuncState {
    int ins_page;                // audio-insert key page 0-2
    uint32_t rclseg_multi_data;  // segments chosen in the multiple recall
    int flist_selmod;            // file-list select mode of the source selection
    int init_funckey_page;       // main-menu key page of the initial-condition console
    int init_proj_dlg;           // the project dialog of the file console is open
    int hndl_file_save_page;     // page of the handle-file save keys
    int col_sel_fnc_all;         // colour page: whole function area selected
    int col_sel_fnc_sp;          // colour page: the F5 cap selected
    _ZEK_INIT_DATA *init_work;   // record being edited; null: the current one
};
extern LeastFuncState g_least_func;
// Back to the start values (page 0, nothing chosen, no fly sources).
void least_func_reset();

// Key consoles.
LIVE_EDIT_INFO *live_edit_get_data();
void live_edit_init_data();
int keycode_get_dlgmod_Insert_Func_Stup_Page();
void keycode_dlgmod_Insert_Func_Stup_Page();
void keycode_init_dlgmod_Insert_Func_Stup_Page();
int keycode_rclseg_chk_multi_data(uint32_t bits);
int src_sel_get_flist_selmod();

// Initial-condition console. The function mode, dialog mode and cursor
// position getters are shared with the dialog area's small forms.
int keycode_initmod_get_funcmod();
int keycode_initmod_get_dlgmod();
int keycode_initmod_get_init_position();
_ZEK_INIT_DATA *keycode_initmod_get_work_init_data();
UINT keycode_initmod_get_disp_funckey_init_main();
int keycode_initmod_cnv_port(int position, int func_mode);
int keycode_initmod_chk_multi_rec(int32_t id, int port);
int keycode_initmod_hndl_file_save_funckey_page();
int keycode_initmod_chk_col_sel_fnc_all();
int keycode_initmod_chk_col_sel_fnc_sp();

// Selection frame of the colour set-up preview around a cell rectangle: top
// inset dy and extra height dh in pixels, frame colour palette index p + 1.
void dsp_if_coldm_colfrm(const DISP_LAYOUT_COL *rect, int dy, int dh, UINT p);
