// Render control of the editor screen: the record of dirty flags that the
// triggers set, the render pass that calls the renderers of what is flagged
// once per main-loop pass, and the flush rectangles pushed to the display.
#pragma once

#include <cstdint>

#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if_dm_data.h"

// Holds the shared state of the screen renderers and the calls that work on it. A trigger marks a
// part of an area as dirty in DSP_IF_DATA, and dsp_if_ctrl_main runs the renderers of the marked
// parts. The renderers register the rectangles they have touched through dsp_if_set_flsh_rect, so
// flushing has to follow drawing. The areas keep separate flag words in the one record, while the
// edit screens take turns in the union of the base area.
typedef uint8_t UBYTE;
typedef uint16_t UWORD;
typedef uint32_t ULONG;

// The values count up from 0, so they are positions and not masks. ORing two of them names a third
// area: base 1 | dialogue 2 gives 3, the scroll area.
enum _DSP_IF_MAIN_FLG : UINT {
    DSP_IF_MAIN_IMDT_AREA = 0,
    DSP_IF_MAIN_BASE_AREA = 1,
    DSP_IF_MAIN_DLG_AREA = 2,
    DSP_IF_MAIN_SCRL_AREA = 3,
    DSP_IF_MAIN_FUNC_AREA = 4,
    DSP_IF_MAIN_CURSOR_AREA = 5,
    DSP_IF_MAIN_POPUP_AREA = 6,
    DSP_IF_MAIN_ALL_AREA = 7,
};

enum _DSP_IF_IMDT_FLG : UINT {
    DSP_IF_IMDT_CNTDN_TIMER = 0,
    DSP_IF_IMDT_STAT = 1,
    DSP_IF_IMDT_POS = 2,
    DSP_IF_IMDT_SCRL = 3,
    // Count of the parts above and not a part itself; a new part goes before it and moves it up.
    // The other MAX values work the same way.
    DSP_IF_IMDT_MAX = 4,
};

enum _DSP_IF_SCRL_FLG : UINT {
    DSP_IF_SCRL_EVTCLR = 0,
    DSP_IF_SCRL_BASE = 1,
    DSP_IF_SCRL_UNMNTREEL = 2,
    DSP_IF_SCRL_DRCTSETREEL = 3,
    DSP_IF_SCRL_DMCEVT = 4,
    DSP_IF_SCRL_SWEVT = 5,
    DSP_IF_SCRL_MXEVT = 6,
    DSP_IF_SCRL_SYSERR = 7,
    DSP_IF_SCRL_MAX = 8,
};

enum _DSP_IF_DLG_FLG : UINT {
    DSP_IF_DLG_TITLE = 0,
    DSP_IF_DLG_FSTMSG = 1,
    DSP_IF_DLG_ERRMSG = 2,
    DSP_IF_DLG_SNDMSG = 3,
    DSP_IF_DLG_SCRPD = 4,
    DSP_IF_DLG_TXTPD = 5,
    DSP_IF_DLG_PFINF = 6,
    DSP_IF_DLG_MAX = 7,
};

// The value for all parts comes first here, as 0, while the area numbers above have theirs last,
// as 7.
enum _DSP_IF_POPUP_FLG : UINT {
    DSP_IF_POPUP_ALL = 0,
    DSP_IF_POPUP_TBC = 1,
    DSP_IF_POPUP_FCM = 2,
    DSP_IF_POPUP_MAX = 3,
};

// Flush areas have a numbering of their own and cannot be swapped with the main area numbers: the
// scroll area is 3 there and 4 here. The cursor area has no entry, and the edit and TC areas exist
// only here.
enum _DSP_IF_FLSH_NUM : UINT {
    DSP_IF_FLSH_POPUP_AREA = 0,
    DSP_IF_FLSH_IMDT_AREA = 1,
    DSP_IF_FLSH_EDT_AREA = 2,
    DSP_IF_FLSH_TC_AREA = 3,
    DSP_IF_FLSH_SCRL_AREA = 4,
    DSP_IF_FLSH_DLG_AREA = 5,
    DSP_IF_FLSH_FUNC_AREA = 6,
    DSP_IF_FLSH_MAX = 7,
};

// Screen members: each starts with its flag word.
struct _DSP_IF_SYS_DATA { UINT sys_main_flg; };
struct _DSP_IF_EXC_DATA { UINT exc_main_flg; };
struct _DSP_IF_EDL_DATA { UINT edl_main_flg; };
// One word of slot bits per list column, after the flag word. The lengths 9, 9 and 4 are written
// out because dsp_if_asgn.h, which has the item counts, includes this header. They must stay equal
// to DSP_IF_ASGN1_ITEM_MAX (pages 1 and 2) and DSP_IF_ASGN3_ITEM_MAX.
struct _DSP_IF_ASGN1_DATA { UINT asgn1_main_flg; UINT asgn1_port_flg[9]; };
struct _DSP_IF_ASGN2_DATA { UINT asgn2_main_flg; UINT asgn2_port_flg[9]; };
struct _DSP_IF_ASGN3_DATA { UINT asgn3_main_flg; UINT asgn3_port_flg[4]; };
struct _DSP_IF_GPI_DATA { UINT gpi_main_flg; UINT gpi_port_flg[7]; };
struct _DSP_IF_MENUDSP_DATA { UINT menudsp_main_flg; };
struct _DSP_IF_COLDM_DATA { UINT coldm_main_flg; };
struct _DSP_IF_COLPLT_DATA { UINT colplt_main_flg; };
struct _DSP_IF_ASGNKEY_DATA { UINT asgnkey_main_flg; };
struct _DSP_IF_KBD_DATA { UINT kbd_main_flg; };
struct _DSP_IF_AUDIO_DATA { UINT audio_main_flg; };
struct _DSP_IF_SW_DATA { UINT sw_main_flg; };
struct _DSP_IF_MX_DATA { UINT mx_main_flg; };
struct _DSP_IF_SUPER_DATA { UINT super_main_flg; };
struct _DSP_IF_VQE_DATA { UINT vqe_main_flg; };
struct _DSP_IF_VTR_DATA { UINT vtr_main_flg; };
struct _DSP_IF_FILE_DATA { UINT file_main_flg; };
struct _DSP_IF_PGMPF_DATA { UINT pgmpf_main_flg; };
struct _DSP_IF_FULLSCRL_DATA { UINT fullscrl_main_flg; };
struct _DSP_IF_FLIST_DATA { UINT flist_main_flg; };

// All screens share this storage, so only the flags of the screen now shown mean anything. Setting
// a flag through another member overwrites the bits of the current one.
union _DSP_IF_BASE_DATA {
    _DSP_IF_DM_DATA dm;
    _DSP_IF_SYS_DATA sys;
    _DSP_IF_EXC_DATA exc;
    _DSP_IF_EDL_DATA edl;
    _DSP_IF_ASGN1_DATA asgn1;
    _DSP_IF_ASGN2_DATA asgn2;
    _DSP_IF_ASGN3_DATA asgn3;
    _DSP_IF_GPI_DATA gpi;
    _DSP_IF_MENUDSP_DATA menudsp;
    _DSP_IF_COLDM_DATA coldm;
    _DSP_IF_COLPLT_DATA colplt;
    _DSP_IF_ASGNKEY_DATA asgnkey;
    _DSP_IF_KBD_DATA keyboard;
    _DSP_IF_AUDIO_DATA audio;
    _DSP_IF_SW_DATA swer;
    _DSP_IF_MX_DATA mixer;
    _DSP_IF_SUPER_DATA super;
    _DSP_IF_VQE_DATA vqe;
    _DSP_IF_VTR_DATA vtr;
    _DSP_IF_FILE_DATA file;
    _DSP_IF_PGMPF_DATA pgmpf;
    _DSP_IF_FULLSCRL_DATA fullscrl;
    _DSP_IF_FLIST_DATA flist;
};

struct _DSP_IF_IMDT_DATA { UINT imdt_main_flg; };
struct _DSP_IF_SCRL_DATA {
    UINT scrl_main_flg;
    UINT syserrno;
    UBYTE syserr;
};
struct _DSP_IF_DLG_DATA {
    UINT dlg_main_flg;
    ULONG dlg_prog_fnshd;
    ULONG dlg_prog_total;
};
struct _DSP_IF_FUNC_DATA { UINT func_main_flg; };
struct _DSP_IF_CURSOR_DATA { UINT cursor_main_flg; };
struct _DSP_IF_POPUP_DATA {
    UINT popup_main_flg;
    UBYTE popup_tbc_data;
    UWORD popup_fcm_data;
};
// A rectangle in character cells, not pixels: the assignment cursor, a single character, registers
// a width and height of 1.
struct _DSP_IF_FLSH_DATA {
    BOOL flsh;
    UINT line;
    UINT col;
    UINT width;
    UINT height;
};

typedef struct _DSP_IF_DATA {
    UINT dsp_main_flg;
    _DSP_IF_BASE_DATA base_data;
    _DSP_IF_IMDT_DATA imdt_data;
    _DSP_IF_SCRL_DATA scrl_data;
    _DSP_IF_DLG_DATA dlg_data;
    _DSP_IF_FUNC_DATA func_data;
    _DSP_IF_CURSOR_DATA cursor_data;
    _DSP_IF_POPUP_DATA popup_data;
    // Indexed by _DSP_IF_FLSH_NUM. There is one record per area, although a renderer may register
    // several rectangles for the same area in one pass.
    _DSP_IF_FLSH_DATA flsh[DSP_IF_FLSH_MAX];
} DSP_IF_DATA;

// A one-line DM text to clip against the open pop-up.
typedef struct _DSP_IF_ADJST_POP {
    UINT line;
    UINT column;
    UINT width;
    UINT height;
    char str[256];
} DSP_IF_ADJST_POP;

extern DSP_IF_DATA DspIfData;

DSP_IF_DATA *dsp_if_get_data();
void dsp_if_init_data();
void dsp_if_pst_all_dsp();

// Triggers.
void dsp_if_all_dsp_trg();
void dsp_if_sys_trg(UINT part);
void dsp_if_exc_trg(UINT part);
void dsp_if_edl_trg(UINT part);
// The part is a value of the page's own part enum. The port matters for the list columns, whose
// flags are kept per slot; title and cursor have no slot bits.
void dsp_if_asgn1_trg(UINT part, UINT port);
void dsp_if_asgn2_trg(UINT part, UINT port);
void dsp_if_asgn3_trg(UINT part, UINT port);
void dsp_if_gpi_trg(UINT part, UINT gpi);
void dsp_if_menudsp_trg(UINT part);
void dsp_if_coldm_trg(UINT part);
void dsp_if_colplt_trg(UINT part);
void dsp_if_asgnkey_trg(UINT part);
void dsp_if_kbd_trg(UINT part);
void dsp_if_audio_trg(UINT part);
void dsp_if_swer_trg(UINT part);
void dsp_if_mixer_trg(UINT part);
void dsp_if_super_trg(UINT part);
void dsp_if_vqe_trg(UINT part);
void dsp_if_vtr_trg(UINT part);
void dsp_if_file_trg(UINT part);
void dsp_if_pgmpf_trg(UINT part);
void dsp_if_fullscrl_trg(UINT part);
void dsp_if_flist_trg(UINT part);
int dsp_if_chk_dm_trg(UINT area, UINT part);
void dsp_if_dm_trg(UINT area, UINT part);
void dsp_if_imdt_trg(UINT part);
void dsp_if_scrl_trg(int part);
void dsp_if_dlg_trg(int part);
void dsp_if_func_trg();
void dsp_if_cursor_trg();
void dsp_if_popup_trg(UINT part);

// System error shown on the scroll area's last line.
void dsp_if_set_syserr(uint8_t index, int value);
uint8_t dsp_if_get_syserr_index();
int dsp_if_get_syserr_value();

// Pass and flush.
void dsp_if_ctrl_main();
// The position is given vertical first (line, col) but the size horizontal first (width, height).
// The assignment title passes 100, 38 for 100 columns by 38 lines.
void dsp_if_set_flsh_rect(UINT area, UINT line, UINT col, UINT width, UINT height);
void dsp_if_part_flsh();
void dsp_if_all_flsh();
int dsp_if_chk_flsh();
_DSP_IF_FLSH_DATA *dsp_if_get_flsh_data(UINT area);
// The text is passed as writable and the pop-up layout as read-only, so a caller that needs the
// unclipped text afterwards should keep its own copy.
int dsp_if_adjst_popup_area(DSP_IF_ADJST_POP *text, const DISP_LAYOUT_COL *popup);
void dsp_if_adjst_str(char *str, int skip, int keep, int flag);

// Background fills of a full redraw for the wanted screen type.
void dsp_if_all_fill(UINT type);
