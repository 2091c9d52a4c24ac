// List and editor pop-ups of the editor screen: GPI events and their
// attributes, the constant registers, the multiple audio split, the
// timecode calculator, the PF-key list, the reel summary, the gap list, the
// quick trace, the auto-record log, the initial-condition colour sample,
// the key events and the frame-memory file settings. Each drawing function
// gets the pop-up area and clears it first; positions are relative to it.
#pragma once

#include "zekmain/PNL/timecode.h"
#include "zekmain/disp/disp_info.h"

struct _SCRPAD_DATA;

// Texts of the list pop-ups.
extern const char DispPopupGpiDsblStr[2][8];  // 7 blanks, "DISABLE"
extern const char DispPopupGpiContStr[2][9];  // 8 blanks, "CONTINUE"
extern const char *const DispPopupCnsrStr[2];  // page lines of the constant registers
extern const char *const DispPopupMltSplitIndex[3];  // IN only, OUT only, both
extern const char *const DispPopupTcCalIndex[4];  // type labels
extern const char *const DispPopupTcCalOperator[5];
extern const char DispPopupReelSumHeader[];
extern const char *const DispPopupQTraceStr[5];
extern const char *const DispPopupAutoRecLog[2];
extern const char *const DispPopupKeyEvtTransStr[2];

// Reel-summary rows per page: the height of the reel-summary pop-up less 3.
int disp_popup_reelsum_get_page_line();

// One constant register's text on line n of the pop-up (register 1-16).
void disp_popup_cnsr_data(const DISP_LAYOUT_COL *layout, _SCRPAD_DATA *reg, int n);

// Split text of a duration in fields: 6 blanks for 0, else "A" (negative)
// or "D" (positive) and SS:FF of the magnitude (dst 7 bytes).
void disp_popup_make_split_dur(char *dst, const TCDUR *dur);

void disp_popup_gpi_main(const DISP_LAYOUT_COL *layout);
void disp_popup_attr_gpi_main(const DISP_LAYOUT_COL *layout);
void disp_popup_cnsr_main(const DISP_LAYOUT_COL *layout);
void disp_popup_cnsr_lst_m_main(const DISP_LAYOUT_COL *layout);
void disp_popup_mlt_split_main(const DISP_LAYOUT_COL *layout, UINT kind);
void disp_popup_tc_calc_main(const DISP_LAYOUT_COL *layout);
void disp_popup_pf_key_main(const DISP_LAYOUT_COL *layout);
void disp_popup_lm_reelsum_main(const DISP_LAYOUT_COL *layout);
void disp_popup_lm_gaplist_main(const DISP_LAYOUT_COL *layout);
void disp_popup_lm_qtrace_main(const DISP_LAYOUT_COL *layout);
void disp_popup_auto_rec_log_main(const DISP_LAYOUT_COL *layout);
void disp_popup_coldm_main(const DISP_LAYOUT_COL *layout);
void disp_popup_keyevt_main(const DISP_LAYOUT_COL *layout);
void disp_popup_fm_flist_main(const DISP_LAYOUT_COL *layout);
