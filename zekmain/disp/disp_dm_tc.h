// Timecode area of the DM screen: which device has which line (the on
// sources and the pop-up sources of the aux-setup settings), the source
// colours, the label state that keeps the logical-id labels from being drawn
// again unchanged, the blinking labels, the countdown value, and the item
// renderers of the six columns with their text makers.
#pragma once

#include <cstdint>

#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/dsp_if/dsp_if_dm_data.h"

struct _DM_DATA;

constexpr UINT DISP_TC_ID_MAX = 73;        // logical ids that can have a line
constexpr UINT DISP_TC_SRC_LINE_MAX = 22;  // source lines
constexpr UINT DISP_TC_LINE_MAX = 23;      // recorder line and source lines
constexpr UINT DISP_TC_NO_POS = 0xFFFFFFFF; // "no slot", "no line"
constexpr LOGID DISP_TC_NO_ID = 78;

// One part of the line table: part 0 the on sources, part 1 the pop-up ones.
typedef struct _DISP_TC_INFO_PART {
    UINT pos[DISP_TC_ID_MAX];        // slot of each logical id, -1 absent
    LOGID src[DISP_TC_SRC_LINE_MAX]; // id in each slot, 78 empty
    UINT insert_pos;
} DISP_TC_INFO_PART;

typedef struct _DISP_TC_INFO {
    DISP_TC_INFO_PART part[2];
    UINT disp_pos[DISP_TC_ID_MAX];   // line index of each id, -1 none
    LOGID disp_src[DISP_TC_LINE_MAX]; // id on each line index, 78 empty
} DISP_TC_INFO;
static_assert(sizeof(DISP_TC_INFO) == 1152, "the line table is 1152 bytes");

extern DISP_TC_INFO Disp_Tc_Info;
extern const DISP_TC_INFO_PART Disp_Tc_Part_Info_Def;

// ---- line assignment -------------------------------------------------------
void disp_dm_make_tcinfo();
void disp_dm_make_on();
void disp_dm_make_pop();
void disp_dm_make_disp_data();
void disp_dm_tcinfo_add_pop(int32_t id);
void disp_dm_get_src_cnt(UINT *on, UINT *pop);
// Screen line of an id (the recorders 73-76 as the recorder line), -1 when
// it has no line.
int disp_dm_tc_get_src_line(LOGID id);
// The id of line index k (0 the recorder), 78 for k of 23 and above.
LOGID disp_dm_tc_get_src_id(UINT index);
// From/to source colour of an id; colour left as given otherwise.
void disp_dm_tc_get_src_col(_DM_DATA *dm, LOGID id, UINT *colour);
// 1 on the DM screen when the id (73-76 as 0) has a line.
int disp_dm_tc_chk_disp(LOGID id);
// Number of used line indexes (the recorder's included).
UINT disp_dm_tc_get_line_cnt();

// ---- label state -----------------------------------------------------------
typedef struct _DSP_TCDM_ID_INF {
    uint8_t blnk_stat; // 0 unknown, 1 drawn steady, 2 drawn blinking
    UINT line;
    UINT font_col;
} DSP_TCDM_ID_INF;

constexpr int DSP_TCDM_INF_MAX = 17; // R, P1-P12, R1-R4
typedef struct _DSP_TCDM_INF {
    DSP_TCDM_ID_INF id[DSP_TCDM_INF_MAX];
} DSP_TCDM_INF;
extern DSP_TCDM_INF TcdmInf;

void dsp_if_dm_init_tcdm_inf();
void dsp_if_dm_clr_all_tcdm_id_inf();
void dsp_if_dm_clr_tcdm_id_inf(LOGID id);
// 0 when the label need not be drawn (drawn already so), else 1.
int dsp_lgid_chk(LOGID id, UINT line, int attribute, UINT colour);
void dsp_lgid_data_up(LOGID id, UINT line, int attribute, UINT colour);

// ---- blinking labels -------------------------------------------------------
int disp_chk_blink_id(LOGID id);
int disp_chk_blink_sync_id(LOGID id);
int disp_chk_blink_tcsrc_id(LOGID id);

// ---- countdown, monitor mute, status texts ----------------------------------
constexpr int32_t DISP_TC_RUNNING_TIME_NONE = INT32_MIN; // 0x80000000
extern int32_t Disp_Tc_Running_Time;
// Clears the running-time value (no redraw).
void disp_dm_running_time_init();

typedef struct _DSP_MONMUTE_DTB {
    const char *str;
    uint16_t keycode;
    uint8_t mask;
} DSP_MONMUTE_DTB;
constexpr int DSP_MONMUTE_MAX = 8;
extern const DSP_MONMUTE_DTB dsp_monmute_dtb[DSP_MONMUTE_MAX];

constexpr int DSP_DEV_STAT_STR_MAX = 46;
extern const char *const DspDevStatStr[DSP_DEV_STAT_STR_MAX];

// ---- text makers (each writes a terminated text into a buffer of at least
// DSP_IF_DM_TXT_SIZE bytes) ----------------------------------------------------
constexpr int DSP_IF_DM_TXT_SIZE = 32;
void dsp_if_dm_make_pos_str(char *dst, LOGID id);
void dsp_if_dm_make_stat_str(char *dst, LOGID id, UINT *colour);
// IN (in_out 0) or OUT (1): text, mark and whether the box is reversed.
void dsp_if_dm_make_tc_pos(char *dst, _DM_DATA *dm, LOGID id, int in_out, int *reverse);
int dsp_if_dm_make_tc_stat(char *dst, _DM_DATA *dm, LOGID id, int in_out);
void dsp_if_dm_make_tc_dur(char *dst, _DM_DATA *dm, LOGID id);
void dsp_if_dm_make_dmc_spd(char *dst, _DM_DATA *dm, LOGID id);
void dsp_if_dm_make_dmcevtcnt(char *dst, _DM_DATA *dm, LOGID id);
void dsp_if_dm_make_srcname(char *dst, _DM_DATA *dm, LOGID id);
void dsp_if_dm_make_fcm(char *dst, LOGID id);
// 0: nothing to draw (negative value of a minute or more); 1: dst holds the
// text; 2: no value (dst holds the frame line).
int dsp_if_dm_make_runtime(char *dst, int32_t value);

// ---- item renderers (DM render data, area layout, mode 0 background
// filled / 1 clear first) --------------------------------------------------------
void dsp_if_dm_id_toplbl(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_leftlbl(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_id_endlbl(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_srcsel(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_csrc(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_lgid(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_reel(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_ms(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_pfinf(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_pos_toplbl(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_pos_endlbl(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_pos(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode, int imdt);
void dsp_if_dm_stat_toplbl(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_stat_endlbl(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_stat(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode, int imdt);
void dsp_if_dm_tc_toplbl(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_tc_endlbl(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_tc(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_edtdur(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_dmcspd(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_dmcevt(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
// The countdown draws at the run-time layout whatever col says; imdt 1
// flushes into the immediate area.
void dsp_if_dm_runtime(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode, int imdt);
void dsp_if_dm_bkgdrecedtnum(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_src_toplbl(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_src_endlbl(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_src(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_monmute(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_fcm_toplbl(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_rightlbl(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_fcm_endlbl(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_fcm(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);

// Spacing: clear the lines below the last used one (mode 1 only).
void dsp_if_dm_id_spc(const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_pos_spc(const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_stat_spc(const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_tc_spc(const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_src_spc(const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_fcm_spc(const DISP_LAYOUT_COL *col, int mode);
