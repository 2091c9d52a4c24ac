// The SYSTEM SETUP pages drawn from the setup console's work copy: the
// records and the byte value renderer they share, and the SWITCHER CONTROL,
// MIXER CONTROL, SUPERIMPOSE and VQE CONTROL pages, each a table of part
// renderers in the setting-screen scheme (dsp_if_set.h) with its full and
// partial entries.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/dsp_if/dsp_if_set.h"

struct _ZEK_SETUP_DATA;

// The setup records: the one drawn (the setup console's work copy) and the
// current one.
_ZEK_SETUP_DATA *dsp_if_stup_drawn();
_ZEK_SETUP_DATA *dsp_if_stup_cur();
// Drawing at offsets from the layout's line and column without updating the
// screen, and the announcement of a drawn rectangle on the edit area's
// flush.
void dsp_if_stup_flush(const DISP_LAYOUT_COL *layout, UINT line, UINT column, UINT width, UINT height);
void dsp_if_stup_fill(const DISP_LAYOUT_COL *layout, UINT line, UINT column, UINT width, UINT height, UINT colour);
void dsp_if_stup_text(const DISP_LAYOUT_COL *layout, UINT line, UINT column, const char *text, int font,
                      UINT colour);
// Value renderer of a byte item of the setup record at column 41: the
// getter read from both records, the low bytes compared.
void dsp_if_stup_byte(const DISP_LAYOUT_COL *layout, int mode, UINT line, UINT width,
                      uint8_t (*get)(const _ZEK_SETUP_DATA *), const DSP_SET_CODES *codes);

// ---- SWITCHER CONTROL ------------------------------------------------------
enum _DSP_IF_SW_FLG : UINT {
    DSP_IF_SW_TITLE = 0,
    DSP_IF_SW_CURSOR = 1,
    DSP_IF_SW_CTRL = 2,
    DSP_IF_SW_MON = 3,
    DSP_IF_SW_PB_CUEUP_XPT = 4,
    DSP_IF_SW_USED_RGN = 5,
    DSP_IF_SW_USED_PVW = 6,
    DSP_IF_SW_ACTIVE_RGN = 7,
    DSP_IF_SW_SS_TRANSFER = 8,
    DSP_IF_SW_AUTO_EFFECT = 9,
    DSP_IF_SW_AUTO_VIDEO_PROCESS = 10,
    DSP_IF_SW_MAX = 11,
};
extern const DSP_SET_FUNC DspSwFunc[DSP_IF_SW_MAX];
void dsp_if_all_swer_main(DSP_IF_DATA *data);
void dsp_if_swer_main(DSP_IF_DATA *data);
void dsp_if_swer_title(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_swer_cursor(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_swer_ctrl(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_swer_mon(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_swer_pb_cueup_xpt(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_swer_used_rgn(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_swer_used_pvw(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_swer_active_rgn(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_swer_ss_transfer(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_swer_auto_effect(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_swer_auto_video_process(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
// The region list of an active-region map: "UNDEFINED" for 0, else the
// banks, P/P and user regions set (bits 12 and above not shown). `size`
// must hold the longest text (34 bytes with its end).
constexpr size_t DSP_IF_SW_REGION_TEXT = 34;
void dsp_if_swer_region_text(uint32_t map, char *out, size_t size);

// ---- MIXER CONTROL ---------------------------------------------------------
enum _DSP_IF_MX_FLG : UINT {
    DSP_IF_MX_TITLE = 0,
    DSP_IF_MX_CURSOR = 1,
    DSP_IF_MX_CONTROL = 2,
    DSP_IF_MX_MON = 3,
    DSP_IF_MX_PB_CUEUP_XPT = 4,
    DSP_IF_MX_MAX = 5,
};
extern const DSP_SET_FUNC DspMxFunc[DSP_IF_MX_MAX];
void dsp_if_all_mx_main(DSP_IF_DATA *data);
void dsp_if_mx_main(DSP_IF_DATA *data);
void dsp_if_mx_title(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_mx_cursor(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_mx_control(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_mx_mon(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_mx_pb_cueup_xpt(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);

// ---- SUPERIMPOSE -----------------------------------------------------------
enum _DSP_IF_SUPER_FLG : UINT {
    DSP_IF_SUPER_TITLE = 0,
    DSP_IF_SUPER_CURSOR = 1,
    DSP_IF_SUPER_START_UP = 2,
    DSP_IF_SUPER_CHAR_TYPE = 3,
    DSP_IF_SUPER_VER_POS = 4,
    DSP_IF_SUPER_HORI_POS = 5,
    DSP_IF_SUPER_CUT_IN_DISP = 6,
    DSP_IF_SUPER_LAYOUT = 7,
    DSP_IF_SUPER_REC_EE_DELAY = 8,
    DSP_IF_SUPER_MAX = 9,
};
extern const DSP_SET_FUNC DspSuperFunc[DSP_IF_SUPER_MAX];
void dsp_if_all_super_main(DSP_IF_DATA *data);
void dsp_if_super_main(DSP_IF_DATA *data);
void dsp_if_super_title(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_super_cursor(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_super_start_up(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_super_char_type(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_super_ver_pos(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_super_hori_pos(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_super_cut_in_disp(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_super_layout(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_super_rec_ee_delay(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);

// ---- VQE CONTROL -----------------------------------------------------------
enum _DSP_IF_VQE_FLG : UINT {
    DSP_IF_VQE_TITLE = 0,
    DSP_IF_VQE_CURSOR = 1,
    DSP_IF_VQE_CONTROL = 2,
    DSP_IF_VQE_MAX = 3,
};
extern const DSP_SET_FUNC DspVqeFunc[DSP_IF_VQE_MAX];
void dsp_if_all_vqe_main(DSP_IF_DATA *data);
void dsp_if_vqe_main(DSP_IF_DATA *data);
void dsp_if_vqe_title(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_vqe_cursor(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_vqe_control(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
