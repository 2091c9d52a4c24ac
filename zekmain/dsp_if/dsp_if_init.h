// The initial-condition pages that are plain lists of items: SYSTEM,
// EXECUTION, EDL and MENU DISPLAY, each a table of part renderers in the
// setting-screen scheme (dsp_if_set.h) with its full and partial entries.
#pragma once

#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/dsp_if/dsp_if_set.h"

// ---- SYSTEM ----------------------------------------------------------------
enum _DSP_IF_SYS_FLG : UINT {
    // The places run from 0 without gaps, and the renderers below are declared in the same order.
    // A new item goes before DSP_IF_SYS_MAX and needs its renderer at the matching place in
    // DspSysFunc.
    DSP_IF_SYS_TITLE = 0,
    // Title and cursor take places 0 and 1 on each of the four pages; the settings start at 2.
    DSP_IF_SYS_CURSOR = 1,
    DSP_IF_SYS_SSTIME = 2,
    DSP_IF_SYS_PRETIME = 3,
    DSP_IF_SYS_PSTTIME = 4,
    DSP_IF_SYS_REACTIONTIME = 5,
    DSP_IF_SYS_UB = 6,
    DSP_IF_SYS_FCM = 7,
    DSP_IF_SYS_DCBASE = 8,
    DSP_IF_SYS_FLD = 9,
    DSP_IF_SYS_CFLRN = 10,
    // The count, not an item: the highest place is 10, so the table has eleven entries.
    DSP_IF_SYS_MAX = 11,
};
// The length is part of the declared type, so a definition with another length does not compile
// where this header is included. Too few initialisers do compile and leave null pointers at the
// end.
extern const DSP_SET_FUNC DspSysFunc[DSP_IF_SYS_MAX];
// The two entries take the render record as a whole, whereas the part renderers below get a flag
// pointer, the layout and the mode.
void dsp_if_all_sys_main(DSP_IF_DATA *data);
void dsp_if_sys_main(DSP_IF_DATA *data);
// The signatures have to fit DSP_SET_FUNC exactly, or the functions cannot stand in the table.
void dsp_if_sys_title(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_sys_cursor(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_sys_sstime(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_sys_pretime(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_sys_psttime(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_sys_reactiontime(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_sys_ub(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_sys_fcm(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_sys_dcbase(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_sys_fld(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_sys_cflrn(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);

// ---- EXECUTION -------------------------------------------------------------
enum _DSP_IF_EXC_FLG : UINT {
    // Numbering starts again at 0, so a place has a meaning only together with its own table: 2 is
    // SKIP_REC here but SSTIME on the SYSTEM page.
    DSP_IF_EXC_TITLE = 0,
    DSP_IF_EXC_CURSOR = 1,
    DSP_IF_EXC_SKIP_REC = 2,
    DSP_IF_EXC_CONT_REC = 3,
    DSP_IF_EXC_LIVE_PRVW = 4,
    DSP_IF_EXC_BKGD_REC = 5,
    DSP_IF_EXC_BUTT_EDIT = 6,
    DSP_IF_EXC_NONSTOP_REC = 7,
    DSP_IF_EXC_VTR_RELEASE = 8,
    DSP_IF_EXC_A_ROLL_RELEASE = 9,
    DSP_IF_EXC_PRECUEUP = 10,
    // Equal to DSP_IF_SYS_MAX only by coincidence of length; the compiler would not notice if one
    // count were used for the other table.
    DSP_IF_EXC_MAX = 11,
};
extern const DSP_SET_FUNC DspExcFunc[DSP_IF_EXC_MAX];
void dsp_if_all_exc_main(DSP_IF_DATA *data);
void dsp_if_exc_main(DSP_IF_DATA *data);
void dsp_if_exc_title(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_exc_cursor(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_exc_skip_rec(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_exc_cont_rec(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_exc_live_prvw(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_exc_bkgd_rec(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_exc_butt_edit(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_exc_nonstop_rec(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
// Spelled differently from DSP_IF_EXC_VTR_RELEASE; the definition and the table entry have to use
// the name as declared here.
void dsp_if_exc_vtr_rerease(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
// Written with capitals, unlike its neighbours, and C++ names are case-sensitive.
void dsp_if_exc_A_Roll_release(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_exc_precueup(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);

// ---- EDL -------------------------------------------------------------------
enum _DSP_IF_EDL_FLG : UINT {
    // The longest of the four lists. Inserting an item in the middle shifts the places after it,
    // so the table has to be shifted in the same way.
    DSP_IF_EDL_TITLE = 0,
    DSP_IF_EDL_CURSOR = 1,
    DSP_IF_EDL_RPL = 2,
    DSP_IF_EDL_CLNUP = 3,
    DSP_IF_EDL_RENUM = 4,
    DSP_IF_EDL_DSPRECEDT = 5,
    DSP_IF_EDL_FSSTR = 6,
    DSP_IF_EDL_STRPOS = 7,
    DSP_IF_EDL_SCRLFOLLOWEDT = 8,
    DSP_IF_EDL_DRCTSETREEL = 9,
    DSP_IF_EDL_QEM = 10,
    DSP_IF_EDL_MSSTR = 11,
    DSP_IF_EDL_VQEKFATT = 12,
    DSP_IF_EDL_DSPFILE = 13,
    DSP_IF_EDL_PULLDOWN = 14,
    DSP_IF_EDL_LASTPAGESTORE = 15,
    // Sixteen places, 0 to 15, with the two fixed ones leaving fourteen settings.
    DSP_IF_EDL_MAX = 16,
};
// Declared extern because a const object at namespace scope would otherwise be private to the
// source file that defines it.
extern const DSP_SET_FUNC DspEdlFunc[DSP_IF_EDL_MAX];
void dsp_if_all_edl_main(DSP_IF_DATA *data);
void dsp_if_edl_main(DSP_IF_DATA *data);
// Declared in the order of the enumerators above, which makes it easy to check the table against
// both lists.
void dsp_if_edl_title(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_edl_cursor(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_edl_rpl(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_edl_clnup(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_edl_renum(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_edl_dsprecedt(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_edl_fsstr(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_edl_strpos(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_edl_scrlfollowedt(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_edl_drctsetreel(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_edl_qem(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_edl_msstr(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_edl_vqekfatt(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_edl_dspfile(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_edl_pulldown(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_edl_lastpagestore(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);

// ---- MENU DISPLAY ----------------------------------------------------------
enum _DSP_IF_MENUDSP_FLG : UINT {
    // An unscoped enumeration puts its names into the surrounding scope, so the MENUDSP prefix is
    // what keeps TITLE and CURSOR apart from those of the other pages.
    DSP_IF_MENUDSP_TITLE = 0,
    DSP_IF_MENUDSP_CURSOR = 1,
    DSP_IF_MENUDSP_EDITPOS = 2,
    DSP_IF_MENUDSP_SRCPOS = 3,
    DSP_IF_MENUDSP_DLGPOS = 4,
    DSP_IF_MENUDSP_SCRLPOS = 5,
    DSP_IF_MENUDSP_FUNCPOS = 6,
    DSP_IF_MENUDSP_POPUPPOS = 7,
    DSP_IF_MENUDSP_SRCLAYOUT = 8,
    DSP_IF_MENUDSP_SRCCOL = 9,
    // CHARCOL1 to CHARCOL4 take four separate places, 10 to 13, so each has its own entry in the
    // table.
    DSP_IF_MENUDSP_CHARCOL1 = 10,
    DSP_IF_MENUDSP_CHARCOL2 = 11,
    DSP_IF_MENUDSP_CHARCOL3 = 12,
    DSP_IF_MENUDSP_CHARCOL4 = 13,
    // Fourteen places, of which twelve are settings.
    DSP_IF_MENUDSP_MAX = 14,
};
extern const DSP_SET_FUNC DspMenudspFunc[DSP_IF_MENUDSP_MAX];
void dsp_if_all_menudsp_main(DSP_IF_DATA *data);
void dsp_if_menudsp_main(DSP_IF_DATA *data);
void dsp_if_menudsp_title(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_menudsp_cursor(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_menudsp_editpos(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_menudsp_srcpos(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_menudsp_dlgpos(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_menudsp_scrlpos(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_menudsp_funcpos(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_menudsp_popuppos(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_menudsp_srclayout(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_menudsp_srccol(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
// One function per number, since a part renderer receives no item index that could tell the four
// apart.
void dsp_if_menudsp_charcol1(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_menudsp_charcol2(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_menudsp_charcol3(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_menudsp_charcol4(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
