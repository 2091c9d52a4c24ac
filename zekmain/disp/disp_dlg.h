// Dialog area of the editor screen: the two-line band with the dialog title,
// the first and second messages and the error line, the programmable-key
// status field and the scratch-pad / text-pad field.
//
// The builder derives title and messages from the console's dialog mode and
// step while the dialog is in automatic mode; the marker compares what was
// set this pass and asks for the changed parts; the part drawers compose the
// texts (edit numbers, timecodes, reel names, progress bars, the
// initial-condition and setup prompts) and draw them; the renderer serves
// the marked parts once per render pass.
#pragma once

#include <cstdint>

#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dsp_if/dsp_if.h"

// Size of the buffers the texts are composed in.
constexpr int DISP_DLG_STR_SIZE = 1024;
// Size of an edit-mode text (18 columns and the font switches).
constexpr int DISP_DM_EDIT_MODE_STR_SIZE = 32;
// Cells of the clean-up progress bars; DispDmPrgrsCnt before the first bar.
constexpr int DISP_DLG_PRGRS_CELLS = 20;
constexpr UBYTE DISP_DLG_PRGRS_NONE = 255;
// Text drawn for an error line longer than the title span.
constexpr int DISP_DLG_ERR_LONG_WIDTH = 101;
// Width of the programmable-key status field.
constexpr int DISP_DLG_PFINF_WIDTH = 14;
// Advanced clean-up functions (0 separate .. 4 pull up; 5 the automatic run).
constexpr int DISP_LM_ADVCLNUP_EXEC_NUM = 5;
constexpr int DISP_INIT_DATA_ITEM_NUM = 11;
constexpr int DISP_SETUP_DATA_ITEM_NUM = 7;

// Field of the field-edit list-modify messages.
enum _DISP_DLG_MSG_FIELD : UINT {
    DISP_DLG_MSG_FIELD_IN_F2_F1 = 0,
    DISP_DLG_MSG_FIELD_IN_F1_F2 = 1,
    DISP_DLG_MSG_FIELD_OUT_F2_F1 = 2,
    DISP_DLG_MSG_FIELD_OUT_F1_F2 = 3,
    DISP_DLG_MSG_FIELD_MAX = 4,
};

// Number of progress cells last drawn (DISP_DLG_PRGRS_NONE: none yet).
extern UBYTE DispDmPrgrsCnt;

// Title of the effect-type title by effect type 0..7.
extern const UINT Disp_Eff_Dlg_Title[8];
extern const char *const Disp_LmAdvclnupExec_Mark[DISP_LM_ADVCLNUP_EXEC_NUM];
extern const char *const Disp_LmAdvclnupExec_Name[DISP_LM_ADVCLNUP_EXEC_NUM];
extern const char *const Disp_Dlg_Msg_Field[DISP_DLG_MSG_FIELD_MAX];
extern const char *const Disp_InitDataItemNameShort[DISP_INIT_DATA_ITEM_NUM];
extern const char *const Disp_SetupDataItemNameShort[DISP_SETUP_DATA_ITEM_NUM];

// ---- builder and marker (run by the composer) ---------------------------------
void disp_make_dlg(_DISP_INFO *wanted);
void disp_dlg(_DISP_INFO *wanted, _DISP_INFO *shown);
void disp_pfkey_inf(_DISP_INFO *wanted);

// ---- progress (run by the consoles around long jobs) -------------------------
void disp_progress_dlg(UINT title_req, UINT fst_msg, UINT snd_msg);
void disp_clnup_prog_init();
void disp_dlg_clnup_prog(ULONG finished, ULONG total);
void disp_dlg_advclnup_progress_init(UBYTE mode);
void disp_dlg_advclnup_progress(UBYTE mode, ULONG finished, ULONG total);

// ---- text makers ---------------------------------------------------------------
// Edit-mode text of an edit-mode bit set (dst DISP_DM_EDIT_MODE_STR_SIZE
// bytes); 1 when the text ends in font 2.
int disp_dm_make_edit_mode(char *dst, UINT *mode_bits);
// The texts of the wanted dialog lines (dst DISP_DLG_STR_SIZE bytes). Each
// returns 1 when there is something to draw and 0 when the part draws
// nothing; the title also says whether it is drawn in red.
int disp_dlg_make_title(char *dst, UINT title, int *red);
int disp_dlg_make_fst_msg(char *dst, UINT msg);
int disp_dlg_make_snd_msg(char *dst, UINT msg);
// The error text of a dialog record; returns its length.
UINT disp_dlg_make_err_msg(char *dst, const _DISP_DLG_INFO *dlg);

// ---- part drawers: 1 when drawn, 0 when nothing was drawn ----------------------
int disp_dlg_title(DISP_LAYOUT_COL *layout);
int disp_dlg_fst_msg(DISP_LAYOUT_COL *layout);
int disp_dlg_snd_msg(DISP_LAYOUT_COL *layout);
int disp_dlg_err_msg(DISP_LAYOUT_COL *layout);

// ---- renderer (run by the render pass) -----------------------------------------
typedef void (*DSP_IF_DLG_FUNC)(_DSP_IF_DLG_DATA *data);
extern const DSP_IF_DLG_FUNC DspDlgFunc[DSP_IF_DLG_MAX];
void dsp_if_dlg_main(_DSP_IF_DLG_DATA *data);
void dsp_if_dlg_title(_DSP_IF_DLG_DATA *data);
void dsp_if_dlg_fstmsg(_DSP_IF_DLG_DATA *data);
void dsp_if_dlg_errmsg(_DSP_IF_DLG_DATA *data);
void dsp_if_dlg_sndmsg(_DSP_IF_DLG_DATA *data);
void dsp_if_dlg_scrpd(_DSP_IF_DLG_DATA *data);
void dsp_if_dlg_txtpd(_DSP_IF_DLG_DATA *data);
void dsp_if_dlg_pfinf(_DSP_IF_DLG_DATA *data);
